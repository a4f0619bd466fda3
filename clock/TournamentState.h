#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <memory>
#include <optional>

#include "LevelDataContainer.h"
#include "MoneyLedger.h"
#include "PropertyList.h"
#include "RoundData.h"

class QThread;
class Seating;
class TournamentClock;
struct TournamentStart;

// A running tournament as kept on disk, so that it survives a crash, a restart or a flat battery.
// The time left is anchored to the wall time of the save: monotonic time means nothing after a restart.
struct SavedTournament {
    LevelDataContainer structure;
    int level = 0;
    bool onBreak = false;
    std::chrono::milliseconds timeLeft{0};
    bool running = false;
    int playersRemaining = 0;
    int playersTotal = 0;
    qint64 startingStack = 0;
    // The money settings with the rebuys and add-ons taken; a file from before money has none.
    MoneyLedger money;
    QString currency;
    // The entries, tables, seats, knock-outs and pending moves, as Seating::toDictionary writes them;
    // none for a tournament played by counts only, and in files from before seats.
    std::optional<platform::PlistDict> seating;
    QDateTime savedAtUtc;

    static constexpr int Version = 1;

    static SavedTournament capture(const TournamentClock& clock, const QDateTime& wallNowUtc,
                                   const Seating* seating = nullptr);
    platform::PlistDict toDictionary() const;
    // Nothing, with the reason, when the dictionary is not a tournament this version can resume.
    static std::optional<SavedTournament> fromDictionary(const platform::PlistDict& dict, platform::Reason* reason);

    // The wall time since the save, never negative (the clock of the machine may have been set back).
    std::chrono::milliseconds timeAway(const QDateTime& wallNowUtc) const;
    // Where to begin again: a running tournament counts the time away unless asked to resume paused.
    TournamentStart resumeStart(const QDateTime& wallNowUtc, bool countTimeAway) const;
};

// The state file: written atomically, read with every value checked, set aside when unreadable.
namespace tournamentstate {

struct ReadResult {
    enum class Status { None, Readable, Unreadable };
    Status status = Status::None;
    SavedTournament tournament;
    platform::Reason reason; // why it is unreadable
};

ReadResult read(const QString& path);
platform::WriteResult write(const QString& path, const SavedTournament& tournament);
// Renames an unreadable state file beside itself; returns the new path, empty when that failed.
QString setAside(const QString& path, const QDateTime& wallNowUtc);
bool remove(const QString& path);

} // namespace tournamentstate

// Keeps the state file of the engine's tournament up to date: at every change of state, every 30 s
// while it runs and when the recorder goes (the app quits); the end of the tournament removes it.
// The state is taken on the GUI thread at once; the file is written by a thread of its own, so the window
// never waits for the disk. Writes and the removal follow one another in the order asked for; of those
// waiting behind the one under way only the newest is done, as it holds the latest state. Going, the
// recorder waits until the last of them is on disk.
class TournamentRecorder final : public QObject {
    Q_OBJECT
public:
    TournamentRecorder(TournamentClock& clock, QString path, QObject* parent = nullptr);
    ~TournamentRecorder() override;

    void saveNow();
    // Returns once the file holds what was last saved (or is removed, when the tournament ended).
    void finishWrites();
    // The seats saved with the tournament; they must outlive the recorder.
    void setSeating(const Seating* seating) { m_seating = seating; }
    const QString& path() const { return m_path; }
    const QTimer& saveTimer() const { return m_timer; }
    static constexpr std::chrono::seconds SaveInterval{30};

signals:
    // The first of a row of failed writes; the next success starts a new row.
    void saveFailed(const QString& path, const QString& error); // error in the language the app speaks

private:
    struct Write;
    void onStateChanged(const RoundData& data);
    void queue(std::shared_ptr<Write> write);
    void start(std::shared_ptr<Write> write);
    void writeEnded();
    void report(const Write& write);

    TournamentClock& m_clock;
    QString m_path;
    const Seating* m_seating = nullptr;
    QTimer m_timer;
    bool m_failing = false;
    QThread* m_thread = nullptr;
    std::shared_ptr<Write> m_running; // what the thread does
    std::shared_ptr<Write> m_next;    // what follows it
};
