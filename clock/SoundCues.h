#pragma once

#include <QObject>

#include <functional>

struct ClockSettings;
class TournamentClock;

// Plays the sound the clock asks for at the start of a level or a break, and readies the players of
// those sounds beforehand so the first one does not stall the window.
class SoundCues final : public QObject {
    Q_OBJECT
public:
    SoundCues(TournamentClock& engine, std::function<ClockSettings()> settings, QObject* parent = nullptr);

    void prepare() const;

private:
    std::function<ClockSettings()> m_settings;
};
