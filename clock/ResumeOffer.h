#pragma once

#include <QObject>
#include <QString>

class SetupController;
class TournamentClock;
class TourneyController;
struct SavedTournament;

// At start-up: offers to resume the tournament the state file holds, and sets an unreadable one aside.
class ResumeOffer final : public QObject {
    Q_OBJECT
public:
    ResumeOffer(TourneyController& director, SetupController& setup, TournamentClock& engine,
                QObject* parent = nullptr);

    void offer(const QString& stateFilePath);

signals:
    // The tournament about to be taken up again, before its clock starts: what else it kept (its seats) goes back now.
    void resuming(const SavedTournament& saved);

private:
    void resume(const SavedTournament& saved, bool countTimeAway);

    TourneyController& m_director;
    SetupController& m_setup;
    TournamentClock& m_engine;
};
