/*
 * Reads, writes and compares the settings by way of one table, in which a row ties a key of the
 * file to a member of Settings, with a reader, a writer and two starting values. Reading walks the
 * table, lets the row's reader store a usable value or a substitute, and collects a described
 * problem for each substitute. Writing and comparing use the row's writer, where no value means
 * that the key is left out. A new setting therefore needs a row in table(), a name in label() and,
 * where its plain text would mislead, a case in shown().
 */
#include "Settings.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <optional>

#include "Languages.h"
#include "Paths.h"
#include "Reason.h"
#include "WholeNumbers.h"

using platform::because;
using platform::PlistArray;
using platform::PlistDict;
using platform::PlistValue;

namespace {

// A whole number however a file spells it: an integer, a real without a fraction, or text of digits.
std::optional<qint64> wholeNumber(const PlistValue& value)
{
    // Booleans are not numbers here; they end in the default branch, and flag() handles them
    // before it asks this function.
    switch (value.type()) {
    case PlistValue::Type::Integer:
        return value.toInt64();
    case PlistValue::Type::Real: {
        const double real = value.toDouble();
        // Below 1e15 a double holds whole numbers exactly and the cast to qint64 cannot overflow.
        // 5.0 gives 5, while 5.5, infinity and NaN give nothing.
        if (std::isfinite(real) && real == std::trunc(real) && std::abs(real) < 1e15)
            return qint64(real);
        return std::nullopt;
    }
    case PlistValue::Type::String:
        // The C locale makes the result independent of the user's number format. Text is limited
        // to the range of an int, unlike an integer value of the file.
        if (const std::optional<int> number = platform::parseWholeNumber(value.toString().trimmed(), QLocale::c()))
            return *number;
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

// On or off: a boolean, or a number (as such or as text) that is on when it is not 0.
std::optional<bool> flag(const PlistValue& value)
{
    if (value.type() == PlistValue::Type::Boolean)
        return value.toInt() != 0;
    if (const std::optional<qint64> number = wholeNumber(value))
        return *number != 0;
    return std::nullopt;
}

QString soundName(const QString& path)
{
    const QString file = QFileInfo(path).fileName();
    const qsizetype dot = file.lastIndexOf(QLatin1Char('.'));
    // The ending is cut at the last dot, so "a.b.wav" gives "a.b". A dot in first place does not
    // count, or a name such as ".wav" would become empty.
    return dot > 0 ? file.left(dot) : file;
}

// A sound of the app's own folder is kept by its file name, so it is found again after the app has moved.
QString storedSound(const QString& path)
{
    const QFileInfo file(path);
    const QFileInfo folder(platform::systemSoundsDirectory());
    // The plain comparison comes first and needs no folder on disk. The canonical one also
    // recognises a folder reached through a symbolic link. canonicalFilePath is empty for a path
    // that does not exist, so without the isEmpty test two missing folders would count as the
    // same.
    const bool inFolder = file.absolutePath() == folder.absoluteFilePath() ||
                          (!folder.canonicalFilePath().isEmpty() &&
                           QFileInfo(file.absolutePath()).canonicalFilePath() == folder.canonicalFilePath());
    return inFolder ? file.fileName() : path;
}

QString soundPath(const QString& stored)
{
    // The reverse of storedSound: a slash marks a full path, and a bare name is looked up in the
    // sounds folder of the running app.
    return stored.contains(QLatin1Char('/')) ? stored : QDir(platform::systemSoundsDirectory()).filePath(stored);
}

// What a reader reports: nothing when the value is used as it is, else why it is not.
using Problem = std::optional<platform::Reason>;
struct Context {
    // Held by reference, so the check has to outlive the Context; both callers keep it alive for
    // the whole pass over the table.
    const settingsfile::SoundCheck& soundExists;
};

// One key of the settings file.
struct Row {
    Setting setting;
    QString key;
    // The value of a new settings file, and the value taken when a readable file lacks the key.
    PlistValue fresh;
    // It can differ from fresh: PlaySounds is 1 in a new file, but a file without that key is read
    // as 0.
    PlistValue missing;
    // Sets the setting from the file's value. When the value cannot be used, sets what is used instead
    // and says why.
    std::function<Problem(const PlistValue&, Settings&, const Context&)> read;
    // The file's value; nothing when the key is left out at this value.
    std::function<std::optional<PlistValue>(const Settings&)> write;
};

// A whole number from min to max, kept in a member (or a member's member) of Settings. A number out of
// range is held at the nearest end when clamp is set, else the default stands in.
template <typename T>
Row wholeNumberRow(Setting setting, const char* key, T& (*field)(Settings&), T fallback, qint64 min, qint64 max,
                   bool clamp, const platform::Reason& reason, bool asText = false)
{
    // field is one accessor for both directions: read assigns through the reference it returns,
    // and write takes the value from it.
    Row row;
    row.setting = setting;
    row.key = QString::fromLatin1(key);
    // asText affects just the form in which the number is stored. read accepts a number and text
    // alike, so both forms can be read back.
    row.fresh = asText ? PlistValue(QString::number(fallback)) : PlistValue(qint64(fallback));
    row.missing = row.fresh;
    // Captured by copy, since the row outlives the parameters of this function.
    row.read = [=](const PlistValue& value, Settings& settings, const Context&) -> Problem {
        const std::optional<qint64> number = wholeNumber(value);
        if (number && *number >= min && *number <= max) {
            field(settings) = T(*number);
            return std::nullopt;
        }
        // With clamp, a volume of 150 becomes 100. Without it, a port of 70000 becomes the default
        // port. A value that is no number at all gets the fallback in both cases, and the reason
        // is reported even when the number was merely moved to the nearest end.
        field(settings) = number && clamp ? T(std::clamp(*number, min, max)) : fallback;
        return reason;
    };
    row.write = [=](const Settings& settings) -> std::optional<PlistValue> {
        // The accessor takes a non-const Settings, hence the cast; nothing is changed through it
        // here.
        const T value = field(const_cast<Settings&>(settings));
        return asText ? PlistValue(QString::number(value)) : PlistValue(qint64(value));
    };
    return row;
}

Row flagRow(Setting setting, const char* key, bool& (*field)(Settings&), bool fresh, bool missing)
{
    Row row;
    row.setting = setting;
    row.key = QString::fromLatin1(key);
    row.fresh = fresh ? 1 : 0;
    row.missing = missing ? 1 : 0;
    row.read = [=](const PlistValue& value, Settings& settings, const Context&) -> Problem {
        if (const std::optional<bool> on = flag(value)) {
            field(settings) = *on;
            return std::nullopt;
        }
        // An unusable value counts like a missing key, not like a new file: PlaySounds holding a
        // word ends up off, although new settings have it on.
        field(settings) = missing;
        return because("Settings", "is neither 1 (on) nor 0 (off)");
    };
    row.write = [=](const Settings& settings) -> std::optional<PlistValue> {
        return PlistValue(field(const_cast<Settings&>(settings)) ? 1 : 0);
    };
    return row;
}

// Text, left out of the file when empty if omitEmpty is set.
Row textRow(Setting setting, const char* key, QString& (*field)(Settings&), bool omitEmpty,
            QString (*tidy)(const QString&) = nullptr)
{
    Row row;
    row.setting = setting;
    row.key = QString::fromLatin1(key);
    row.fresh = QString();
    row.missing = QString();
    row.read = [=](const PlistValue& value, Settings& settings, const Context&) -> Problem {
        // Numbers are not converted to text: a voice stored as 5 is reported and the field is
        // emptied.
        if (!value.isString()) {
            field(settings).clear();
            return because("Settings", "is not a text");
        }
        // tidy runs on reading alone. For the currency, " eur " becomes "EUR"; write stores the
        // member as it stands.
        field(settings) = tidy ? tidy(value.toString()) : value.toString();
        return std::nullopt;
    };
    row.write = [=](const Settings& settings) -> std::optional<PlistValue> {
        const QString text = field(const_cast<Settings&>(settings));
        // No value makes settingsfile::write remove the key, so emptying the text also clears what
        // the file held before.
        if (omitEmpty && text.isEmpty())
            return std::nullopt;
        return PlistValue(text);
    };
    return row;
}

// A sound file: a full path, or a bare file name in the app's sounds folder. A file that is gone gives
// the kind's own default sound; a file lacking the key gets the other one.
Row soundRow(Setting setting, const char* key, QString& (*field)(Settings&), const QString& own,
             const QString& other)
{
    Row row;
    row.setting = setting;
    row.key = QString::fromLatin1(key);
    // Both starting values go through storedSound, so they have the same form as a value that
    // write produces.
    row.fresh = storedSound(platform::defaultSoundPath(own));
    row.missing = storedSound(platform::defaultSoundPath(other));
    row.read = [=](const PlistValue& value, Settings& settings, const Context& context) -> Problem {
        // A value that names no file is treated like a missing key and gets other, while a named
        // file that is gone gets own further down.
        if (!value.isString() || value.toString().isEmpty()) {
            field(settings) = platform::defaultSoundPath(other);
            return because("Settings", "is not the path of a sound file");
        }
        const QString path = soundPath(value.toString());
        // An empty check accepts whatever path is given. Settings::defaults() depends on this, as
        // it reads the fresh values without a check.
        if (!context.soundExists || context.soundExists(path)) {
            field(settings) = path;
            return std::nullopt;
        }
        field(settings) = platform::defaultSoundPath(own);
        return because("Settings", "is a file that does not exist");
    };
    row.write = [=](const Settings& settings) -> std::optional<PlistValue> {
        return PlistValue(storedSound(field(const_cast<Settings&>(settings))));
    };
    return row;
}

QString currencyCode(const QString& text)
{
    return text.trimmed().toUpper();
}

// The table of keys, in the order a new file lists them.
QList<Row> table()
{
    using S = Settings;
    // The rows are built anew on each call, and the functions below look them up by setting or
    // key, not by position.
    QList<Row> rows;
    // No clamping here: a break length of 0 becomes 5, not the minimum. The value is stored as
    // text, "5".
    rows << wholeNumberRow<int>(
        Setting::BreakLength, "BreakLength", [](S& s) -> int& { return s.breakLength; }, 5, S::MinBreakLength,
        std::numeric_limits<int>::max(), false, because("Settings", "is not a whole number of minutes, 1 or more"),
        true);
    rows << flagRow(Setting::PlaySounds, "PlaySounds", [](S& s) -> bool& { return s.playSounds; }, true, false);
    rows << wholeNumberRow<int>(
        Setting::RoundVolume, "RoundVolume", [](S& s) -> int& { return s.roundVolume; }, S::MaxVolume, 0, S::MaxVolume,
        true, because("Settings", "is not a volume from 0 to 100"));
    rows << wholeNumberRow<int>(
        Setting::BreakVolume, "BreakVolume", [](S& s) -> int& { return s.breakVolume; }, S::MaxVolume, 0, S::MaxVolume,
        true, because("Settings", "is not a volume from 0 to 100"));
    // The two sound rows name the same pair in opposite order. RoundSound starts as Glass in new
    // settings, but a file that lacks the key gets Blow; for BreakSound it is the other way round.
    rows << soundRow(Setting::RoundSound, "RoundSound", [](S& s) -> QString& { return s.roundSound; },
                     QStringLiteral("Glass"), QStringLiteral("Blow"));
    rows << soundRow(Setting::BreakSound, "BreakSound", [](S& s) -> QString& { return s.breakSound; },
                     QStringLiteral("Blow"), QStringLiteral("Glass"));

    // The version of the format: always written as this, never read.
    Row version;
    // missing stays unset, which does no harm because read ignores its argument. As write gives
    // the same text for all settings, differences() never reports this row.
    version.setting = Setting::TimerVersion;
    version.key = QStringLiteral("TimerVersion");
    version.fresh = QStringLiteral("0.17");
    version.read = [](const PlistValue&, Settings&, const Context&) -> Problem { return std::nullopt; };
    version.write = [](const Settings&) -> std::optional<PlistValue> { return PlistValue(QStringLiteral("0.17")); };
    rows << version;

    rows << flagRow(Setting::LiveView, "LiveView", [](S& s) -> bool& { return s.liveView; }, false, false);
    rows << wholeNumberRow<int>(
        Setting::LiveViewPort, "LiveViewPort", [](S& s) -> int& { return s.liveViewPort; }, S::DefaultLiveViewPort, 1,
        65535, false, because("Settings", "is not a port from 1 to 65535"));
    // Left out of the file while off, as a file written before the switch existed says.
    Row names = flagRow(Setting::RoomViewNames, "RoomViewNames", [](S& s) -> bool& { return s.roomViewNames; },
                        false, false);
    // Replacing write alone is enough: a missing key is read as off, so leaving it out while off
    // gives the same setting when the file is read again.
    names.write = [](const Settings& settings) -> std::optional<PlistValue> {
        return settings.roomViewNames ? std::optional<PlistValue>(PlistValue(1)) : std::nullopt;
    };
    rows << names;
    // Left out while off too.
    Row end = flagRow(Setting::ExpectedEndInRoom, "ExpectedEndInRoom",
                      [](S& s) -> bool& { return s.expectedEndInRoom; }, false, false);
    end.write = [](const Settings& settings) -> std::optional<PlistValue> {
        return settings.expectedEndInRoom ? std::optional<PlistValue>(PlistValue(1)) : std::nullopt;
    };
    rows << end;
    rows << flagRow(Setting::SpeakAnnouncements, "SpeakAnnouncements",
                    [](S& s) -> bool& { return s.speech.speak; }, false, false);
    rows << textRow(Setting::SpeechEngine, "SpeechEngine", [](S& s) -> QString& { return s.speech.engine; }, false);
    rows << textRow(Setting::SpeechVoice, "SpeechVoice", [](S& s) -> QString& { return s.speech.voice; }, false);
    rows << wholeNumberRow<int>(
        Setting::SpeechRate, "SpeechRate", [](S& s) -> int& { return s.speech.rate; }, 0, S::MinSpeechRate,
        S::MaxSpeechRate, true, because("Settings", "is not a speaking rate from -10 to 10"));
    rows << wholeNumberRow<int>(
        Setting::SpeechVolume, "SpeechVolume", [](S& s) -> int& { return s.speech.volume; }, S::MaxVolume, 0,
        S::MaxVolume, true, because("Settings", "is not a volume from 0 to 100"));

    // The reason is left empty because the reader below replaces it with its own for both kinds of
    // failure.
    Row warning = wholeNumberRow<int>(Setting::WarningMinutes, "WarningMinutes",
                                      [](S& s) -> int& { return s.speech.warningMinutes; }, 1, 0, 5, false, {});
    // The number reader is copied out before warning.read is replaced, so the new reader can still
    // call it.
    const auto readNumber = warning.read;
    warning.read = [readNumber](const PlistValue& value, Settings& settings, const Context& context) -> Problem {
        const Problem problem = readNumber(value, settings, context);
        const auto& choices = Settings::WarningChoices;
        // The range 0 to 5 still lets 3 and 4 through, so the number is also looked up among the
        // choices. A 3 is first stored by readNumber, then found to be no choice, replaced by 1
        // and reported.
        if (!problem && std::find(std::begin(choices), std::end(choices), settings.speech.warningMinutes) !=
                            std::end(choices))
            return std::nullopt;
        settings.speech.warningMinutes = 1;
        return because("Settings", "is not one of 0 (off), 1, 2 or 5 minutes");
    };
    rows << warning;

    // The money preferences stay out of the file at their defaults.
    rows << textRow(Setting::Currency, "Currency", [](S& s) -> QString& { return s.currency; }, true, currencyCode);
    Row rounding = wholeNumberRow<qint64>(
        Setting::PayoutRounding, "PayoutRounding", [](S& s) -> qint64& { return s.payoutRounding; }, 1, 1,
        S::MaxPayoutRounding, true, because("Settings", "is not a whole unit from 1 to 1000000"));
    const auto writeRounding = rounding.write;
    // A unit of 1 is the value for a missing key, so it can be left out. With any other unit the
    // copied writer stores the number.
    rounding.write = [writeRounding](const Settings& settings) -> std::optional<PlistValue> {
        return settings.payoutRounding == 1 ? std::nullopt : writeRounding(settings);
    };
    rows << rounding;

    Row money;
    money.setting = Setting::TournamentMoney;
    money.key = QStringLiteral("TournamentMoney");
    money.fresh = PlistDict();
    money.missing = money.fresh;
    money.read = [](const PlistValue& value, Settings& settings, const Context&) -> Problem {
        settings.tournamentMoney = TournamentMoney::fromDictionary(value.toDict());
        // The rounding has its own key, PayoutRounding. The unit inside the money settings is held
        // at 1 on reading and on writing, so the dictionary cannot bring in a second, conflicting
        // one.
        settings.tournamentMoney.roundingUnit = 1;
        if (!value.isDict())
            return because("Settings", "is not a dictionary of money settings");
        return std::nullopt;
    };
    money.write = [](const Settings& settings) -> std::optional<PlistValue> {
        if (settings.tournamentMoney == TournamentMoney{})
            return std::nullopt;
        // A copy is changed, because the settings passed in are const and must keep their own
        // unit.
        TournamentMoney stored = settings.tournamentMoney;
        stored.roundingUnit = 1;
        return PlistValue(stored.toDictionary());
    };
    rows << money;

    // Left out of the file while the system's language is used.
    Row language = textRow(Setting::Language, "Language", [](S& s) -> QString& { return s.language; }, true);
    const auto readText = language.read;
    language.read = [readText](const PlistValue& value, Settings& settings, const Context& context) -> Problem {
        const Problem problem = readText(value, settings, context);
        if (problem)
            return problem;
        // Empty text means the system's language and is accepted first. Other text is accepted
        // only if languageFor returns exactly that code, so a near match that leads to a different
        // code is reported and cleared.
        if (settings.language.isEmpty() || platform::languageFor(settings.language).code == settings.language)
            return std::nullopt;
        settings.language.clear();
        return because("Settings", "is not a language Varnello is translated into");
    };
    rows << language;
    // The remote stays out of the file while it is off, as it is for every file before it.
    Row remoteControl =
        flagRow(Setting::RemoteControl, "RemoteControl", [](S& s) -> bool& { return s.remoteControl; }, false, false);
    // As with the room view names, off is stored as a missing key, which the reader takes for off.
    remoteControl.write = [](const Settings& settings) -> std::optional<PlistValue> {
        return settings.remoteControl ? std::optional<PlistValue>(PlistValue(1)) : std::nullopt;
    };
    rows << remoteControl;
    Row remotes;
    remotes.setting = Setting::RemoteDevices;
    remotes.key = QStringLiteral("RemoteDevices");
    remotes.fresh = PlistArray();
    remotes.missing = remotes.fresh;
    remotes.read = [](const PlistValue& value, Settings& settings, const Context&) -> Problem {
        // Cleared before the type is checked, so a value that is not a list leaves no phones
        // behind, and reading into used settings does not add to the old ones.
        settings.remoteDevices.clear();
        if (!value.isArray())
            return because("Settings", "is not a list of paired phones");
        bool unusable = false;
        for (const PlistValue& entry : value.toArray()) {
            const PlistDict& fields = entry.toDict();
            const PlistValue* number = fields.find(QStringLiteral("Number"));
            const PlistValue* name = fields.find(QStringLiteral("Name"));
            const PlistValue* hash = fields.find(QStringLiteral("TokenSHA256"));
            const PlistValue* paired = fields.find(QStringLiteral("Paired"));
            const PlistValue* used = fields.find(QStringLiteral("LastUsed"));
            // A phone whose hash is not a SHA-256 can never match a token: it is left out, not guessed at.
            if (!entry.isDict() || !number || !number->isNumber() || number->toInt64() < 1 ||
                number->toInt64() > std::numeric_limits<int>::max() || !hash ||
                hash->type() != PlistValue::Type::Data || hash->toData().size() != 32) {
                // A bad entry does not spoil the list. Of three phones, one with a hash of 20
                // bytes, the other two are kept and a single problem is reported after the loop,
                // however many were dropped.
                unusable = true;
                continue;
            }
            RemoteDevice device;
            // The number was checked to lie from 1 to the largest int, so the cast loses nothing.
            device.number = int(number->toInt64());
            // The name is not needed for a phone to count: a missing, blank or non-text one
            // becomes empty and the phone stays. A usable name is kept untrimmed.
            device.name = name && name->isString() && !name->toString().trimmed().isEmpty() ? name->toString()
                                                                                             : QString();
            device.tokenHash = hash->toData();
            // A missing date becomes an invalid QDateTime, which write leaves out again.
            device.paired = paired ? paired->toDateTime() : QDateTime();
            device.lastUsed = used ? used->toDateTime() : QDateTime();
            settings.remoteDevices.append(device);
        }
        if (unusable)
            return because("Settings", "holds phones that cannot be used (they are left out and must be paired again)");
        return std::nullopt;
    };
    remotes.write = [](const Settings& settings) -> std::optional<PlistValue> {
        if (settings.remoteDevices.isEmpty())
            return std::nullopt;
        PlistArray devices;
        for (const RemoteDevice& device : settings.remoteDevices) {
            PlistDict fields;
            fields.insert(QStringLiteral("Number"), qint64(device.number));
            fields.insert(QStringLiteral("Name"), device.name);
            // Stored as binary data, since the reader drops a phone whose hash has another type.
            fields.insert(QStringLiteral("TokenSHA256"), PlistValue::data(device.tokenHash));
            if (device.paired.isValid())
                fields.insert(QStringLiteral("Paired"), PlistValue::date(device.paired));
            if (device.lastUsed.isValid())
                fields.insert(QStringLiteral("LastUsed"), PlistValue::date(device.lastUsed));
            devices.append(PlistValue(std::move(fields)));
        }
        return PlistValue(std::move(devices));
    };
    rows << remotes;
    return rows;
}

// A setting as the preferences name it.
platform::Reason label(Setting setting)
{
    // With no default branch a compiler can warn about a setting without a name. A value that
    // matches no case gets an empty reason, which would leave a gap in the sentence shown to the
    // user.
    switch (setting) {
    case Setting::BreakLength:
        return because("Settings", "break length");
    case Setting::PlaySounds:
        return because("Settings", "play sounds");
    case Setting::RoundVolume:
        return because("Settings", "volume of the new-level sound");
    case Setting::BreakVolume:
        return because("Settings", "volume of the break sound");
    case Setting::RoundSound:
        return because("Settings", "sound for a new level");
    case Setting::BreakSound:
        return because("Settings", "sound for a break");
    case Setting::TimerVersion:
        return because("Settings", "version");
    case Setting::LiveView:
        return because("Settings", "room view");
    case Setting::LiveViewPort:
        return because("Settings", "room view port");
    case Setting::RoomViewNames:
        return because("Settings", "show player names in the room view");
    case Setting::ExpectedEndInRoom:
        return because("Settings", "show the expected end on the room's displays");
    case Setting::SpeakAnnouncements:
        return because("Settings", "speak announcements");
    case Setting::SpeechEngine:
        return because("Settings", "speech engine");
    case Setting::SpeechVoice:
        return because("Settings", "voice");
    case Setting::SpeechRate:
        return because("Settings", "speaking rate");
    case Setting::SpeechVolume:
        return because("Settings", "speech volume");
    case Setting::WarningMinutes:
        return because("Settings", "warning before the end of a level");
    case Setting::Currency:
        return because("Settings", "currency");
    case Setting::PayoutRounding:
        return because("Settings", "payout rounding");
    case Setting::TournamentMoney:
        return because("Settings", "buy-in and prizes of the last tournament");
    case Setting::Language:
        return because("Settings", "language");
    case Setting::RemoteControl:
        return because("Settings", "remote control from paired phones");
    case Setting::RemoteDevices:
        return because("Settings", "paired phones");
    }
    return {};
}

// The value used in place of one that could not be, as the preferences show it.
platform::Reason shown(Setting setting, const Settings& settings, const std::optional<PlistValue>& written)
{
    // Called after the row's reader has run, so settings already holds the substitute. The cases
    // here are those whose stored form would say little to a user, such as 1 for on, or whose key
    // may be left out of the file.
    switch (setting) {
    case Setting::PlaySounds:
        return settings.playSounds ? because("Settings", "on") : because("Settings", "off");
    case Setting::LiveView:
        return settings.liveView ? because("Settings", "on") : because("Settings", "off");
    case Setting::RoomViewNames:
        return settings.roomViewNames ? because("Settings", "on") : because("Settings", "off");
    case Setting::ExpectedEndInRoom:
        return settings.expectedEndInRoom ? because("Settings", "on") : because("Settings", "off");
    case Setting::SpeakAnnouncements:
        return settings.speech.speak ? because("Settings", "on") : because("Settings", "off");
    case Setting::RemoteControl:
        return settings.remoteControl ? because("Settings", "on") : because("Settings", "off");
    case Setting::RemoteDevices:
        // The list has already lost its unusable phones, so the count is of those that remain.
        if (settings.remoteDevices.isEmpty())
            return because("Settings", "no paired phones");
        if (settings.remoteDevices.size() == 1)
            return because("Settings", "the one phone that can be used");
        return because("Settings", "the %1 phones that can be used")
            .with({QString::number(settings.remoteDevices.size())});
    case Setting::RoundSound:
        return soundName(settings.roundSound);
    case Setting::BreakSound:
        return soundName(settings.breakSound);
    // It needs a case of its own: a unit of 1 is not written, so the default branch would show
    // "none" instead of 1.
    case Setting::PayoutRounding:
        return QString::number(settings.payoutRounding);
    case Setting::Currency:
        return settings.currency.isEmpty() ? because("Settings", "the system's currency") : settings.currency;
    case Setting::TournamentMoney:
        // The reader reports a problem just for a value that is not a dictionary, so there are no
        // amounts to show here.
        return because("Settings", "no buy-in");
    case Setting::Language:
        return settings.language.isEmpty() ? because("Settings", "the system's language") : settings.language;
    case Setting::SpeechVoice:
        return settings.speech.voice.isEmpty() ? because("Settings", "the default voice") : settings.speech.voice;
    case Setting::SpeechEngine:
        return settings.speech.engine.isEmpty() ? because("Settings", "the first engine installed")
                                                : settings.speech.engine;
    case Setting::WarningMinutes:
        if (settings.speech.warningMinutes == 0)
            return because("Settings", "off");
        if (settings.speech.warningMinutes == 1)
            return because("Settings", "1 minute");
        return because("Settings", "%1 minutes").with({QString::number(settings.speech.warningMinutes)});
    default: {
        // The remaining settings, such as the volumes and the port, are shown as the file would
        // hold them. A key that would be left out, or empty text, is shown as "none".
        const QString text = written ? written->toString() : QString();
        return text.isEmpty() ? because("Settings", "none") : text;
    }
    }
}

// A value of the file as the user would recognise it.
platform::Reason describe(const PlistValue& value)
{
    switch (value.type()) {
    case PlistValue::Type::String:
        // The quotation marks set text apart from a number: the text 5 appears in quotes, the
        // number 5 without.
        return because("Settings", "\u201C%1\u201D").with({value.toString()});
    case PlistValue::Type::Integer:
    case PlistValue::Type::Real:
        return value.toString();
    case PlistValue::Type::Boolean:
        // Shown as the word a property list uses, and therefore not passed through because() for
        // translation.
        return value.toInt() != 0 ? QStringLiteral("true") : QStringLiteral("false");
    case PlistValue::Type::Array:
        return because("Settings", "a list");
    case PlistValue::Type::Dict:
        return because("Settings", "a dictionary");
    default:
        return because("Settings", "a value of the type %1").with({value.typeName()});
    }
}

} // namespace

Settings Settings::defaults()
{
    Settings settings;
    // Left empty so that default sounds are accepted without looking for them on disk. It is a
    // named variable because Context keeps a reference to it.
    const settingsfile::SoundCheck any;
    const Context context{any};
    // The fresh values pass through the same readers as a file, so new settings and a new file
    // cannot drift apart.
    for (const Row& row : table())
        row.read(row.fresh, settings, context);
    return settings;
}

SettingSet Settings::differences(const Settings& other) const
{
    SettingSet changed;
    // Comparing the written forms covers a new row without further code here. Two values that are
    // stored alike count as equal, and one that is left out differs from one that is written.
    for (const Row& row : table())
        if (row.write(*this) != row.write(other))
            changed |= row.setting;
    // The sounds are compared as the clock plays them, not as the file keeps them.
    if (roundSound != other.roundSound)
        changed |= Setting::RoundSound;
    if (breakSound != other.breakSound)
        changed |= Setting::BreakSound;
    return changed;
}

platform::Reason SettingsProblem::sentence() const
{
    // A BreakLength of 0 gives: The break length setting (BreakLength) in the settings file is 0,
    // which is not a whole number of minutes, 1 or more; 5 is used instead. The reasons are worded
    // to follow "which".
    return because("Settings", "The %1 setting (%2) in the settings file is %3, which %4; %5 is used instead.")
        .with({label, key, found, reason, used});
}

namespace settingsfile {

Reading read(const PlistDict& file, const SoundCheck& soundExists)
{
    Reading reading;
    const Context context{soundExists};
    for (const Row& row : table()) {
        const PlistValue* value = file.find(row.key);
        // A missing key is normal and not a problem: its row supplies the value, and the setting
        // stays out of present.
        if (!value) {
            row.read(row.missing, reading.settings, context);
            continue;
        }
        // Set before the value is judged, so present also includes keys whose value could not be
        // used.
        reading.present |= row.setting;
        if (const Problem problem = row.read(*value, reading.settings, context)) {
            // This has to follow row.read, which puts the substitute into reading.settings;
            // earlier it would describe the wrong value.
            const platform::Reason used = shown(row.setting, reading.settings, row.write(reading.settings));
            // Non-empty text in a sound row can fail only because the file is gone. Then the full
            // path that was looked for is handed on; for other problems the path stays empty.
            const bool missingSound = value->isString() && !value->toString().isEmpty() &&
                                      (row.setting == Setting::RoundSound || row.setting == Setting::BreakSound);
            reading.problems.append({row.setting, row.key, label(row.setting), describe(*value), *problem, used,
                                     missingSound ? soundPath(value->toString()) : QString()});
        }
    }
    return reading;
}

void write(PlistDict& file, const Settings& settings, SettingSet which)
{
    for (const Row& row : table()) {
        // Keys outside which keep their value in the file, as do keys the table does not know.
        if (!which.testFlag(row.setting))
            continue;
        // Removing matters as much as inserting: when the remote is switched off its row gives no
        // value, and a key left behind would turn it on again at the next read.
        if (const std::optional<PlistValue> value = row.write(settings))
            file.insert(row.key, *value);
        else
            file.remove(row.key);
    }
}

SettingSet all()
{
    SettingSet every;
    // Built from the table, so a new row is included without a change here.
    for (const Row& row : table())
        every |= row.setting;
    return every;
}

QString key(Setting setting)
{
    for (const Row& row : table())
        if (row.setting == setting)
            return row.key;
    // Reached for a setting without a row; callers get an empty key.
    return {};
}

} // namespace settingsfile
