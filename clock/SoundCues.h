#pragma once

#include <QObject>
#include <QString>

class SettingsStore;
class TournamentClock;
struct RoundData;
struct Settings;

// The sounds of the clock: the round sound when a level starts, the break sound when a break starts, each at its
// own volume, as the settings say. It readies the players of those sounds when they are chosen, so the first one
// does not stall the window.
class SoundCues final : public QObject {
    Q_OBJECT
public:
    SoundCues(TournamentClock& engine, const SettingsStore& settings, QObject* parent = nullptr);

    void prepare() const;

    // The sound file a started level or break calls for, and its volume; an empty path when none is to sound.
    struct Cue {
        QString path;
        int volume = 100;
    };
    static Cue cueFor(const RoundData& started, const Settings& settings);

private:
    const SettingsStore& m_settings;
};
