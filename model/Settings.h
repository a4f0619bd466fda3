#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QFlags>
#include <QList>
#include <QString>

#include <functional>

#include "PropertyList.h"
#include "TournamentMoney.h"

// Which of the two sounds (and volumes) a control or a request is about.
enum class SoundKind { Round, Break };

// One setting: one key of the settings file. Also a bit of a set of settings (what changed, what a
// file holds).
enum class Setting : quint32 {
    BreakLength = 1u << 0,
    PlaySounds = 1u << 1,
    RoundVolume = 1u << 2,
    BreakVolume = 1u << 3,
    RoundSound = 1u << 4,
    BreakSound = 1u << 5,
    TimerVersion = 1u << 6,
    LiveView = 1u << 7,
    LiveViewPort = 1u << 8,
    SpeakAnnouncements = 1u << 9,
    SpeechEngine = 1u << 10,
    SpeechVoice = 1u << 11,
    SpeechRate = 1u << 12,
    SpeechVolume = 1u << 13,
    WarningMinutes = 1u << 14,
    Currency = 1u << 15,
    PayoutRounding = 1u << 16,
    TournamentMoney = 1u << 17,
    RoomViewNames = 1u << 18,
    Language = 1u << 19,
    RemoteControl = 1u << 20,
    RemoteDevices = 1u << 21,
    ExpectedEndInRoom = 1u << 22,
};
Q_DECLARE_FLAGS(SettingSet, Setting)
Q_DECLARE_OPERATORS_FOR_FLAGS(SettingSet)

// A phone paired as the director's remote. Only a hash of its token is kept: whoever reads the settings
// file cannot use it to control the clock.
struct RemoteDevice {
    int number = 0;       // given once, never reused: the first is "Phone 1"
    QString name;         // as the director named it; empty until then, and shown as the app names it ("Phone 1")
    QByteArray tokenHash; // SHA-256 of the token, 32 bytes
    QDateTime paired;     // UTC
    QDateTime lastUsed;   // UTC; invalid before its first command
    bool operator==(const RemoteDevice&) const = default;
};

// The user's settings, typed. Read from and written to the settings file through the table of keys in
// Settings.cpp (name, type, default, validation); nothing else knows the keys.
struct Settings {
    static constexpr int MinBreakLength = 1;
    static constexpr int MaxVolume = 100;
    static constexpr int MinSpeechRate = -10;
    static constexpr int MaxSpeechRate = 10;
    static constexpr int DefaultLiveViewPort = 8765;
    static constexpr qint64 MaxPayoutRounding = 1000000;
    // The warnings before the end of a level, in minutes; 0 is off.
    static constexpr int WarningChoices[] = {0, 1, 2, 5};

    struct Speech {
        bool speak = false;
        QString engine; // empty: the first engine installed
        QString voice;  // empty: the engine's default voice
        int rate = 0;   // MinSpeechRate to MaxSpeechRate
        int volume = 100;
        int warningMinutes = 1; // one of WarningChoices
        bool operator==(const Speech&) const = default;
    };

    int breakLength = 5; // minutes
    bool playSounds = true;
    int roundVolume = 100;
    int breakVolume = 100;
    QString roundSound; // full paths
    QString breakSound;
    bool liveView = false;
    int liveViewPort = DefaultLiveViewPort;
    // The players' names on the room view's seats and in Find my seat; off: entry numbers only.
    bool roomViewNames = false;
    bool expectedEndInRoom = false; // the room's displays show the expected end, not only the clock page
    Speech speech;
    QString currency; // an ISO 4217 code; empty for the system locale's own
    qint64 payoutRounding = 1;
    // The money settings of the last tournament set up, the defaults of the next one (rounding unit 1:
    // the rounding is a preference of its own).
    TournamentMoney tournamentMoney;
    // The language of the windows and the voice, from the next start: a code of platform::languages(), or
    // empty for the system's.
    QString language;
    // Paired phones may control the clock over the room view.
    bool remoteControl = false;
    QList<RemoteDevice> remoteDevices;

    // The settings of a new settings file.
    static Settings defaults();
    // The settings in which this and other differ.
    SettingSet differences(const Settings& other) const;
    bool operator==(const Settings&) const = default;
};

// A value of the settings file that could not be used: what the file holds, why it cannot be used,
// and what is used instead.
struct SettingsProblem {
    Setting setting;
    QString key;
    platform::Reason label;  // the setting as the preferences name it
    platform::Reason found;  // the file's value as the user would recognise it: "0", a dictionary, ...
    platform::Reason reason; // "is not a whole number of minutes, 1 or more"
    platform::Reason used;   // the value used instead, as the file would hold it
    QString file;            // for a sound file that does not exist: its path
    // One sentence for the user (its text) and the log (its English).
    platform::Reason sentence() const;
    bool operator==(const SettingsProblem&) const = default;
};

namespace settingsfile {

// Whether a sound file is there to be played.
using SoundCheck = std::function<bool(const QString& path)>;

struct Reading {
    Settings settings;
    SettingSet present; // the settings the file holds a key for
    QList<SettingsProblem> problems;
};

// The settings a readable settings file gives: missing keys filled in, unusable values replaced and
// told. Keys of no setting are left alone.
Reading read(const platform::PlistDict& file, const SoundCheck& soundExists);
// Puts the given settings into the file's dictionary, each in the type the file keeps it in; the other
// keys stay as they are, in their places.
void write(platform::PlistDict& file, const Settings& settings, SettingSet which);
// Every setting.
SettingSet all();
// The key of a setting in the file.
QString key(Setting setting);

} // namespace settingsfile
