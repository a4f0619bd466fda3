/*
 * Runs the settings store against real property list files in a temporary directory. Tests put a
 * file there, load a store from it, and check the typed settings, the problems reported and what a
 * later write leaves on disk. The load() helper replaces the store with a new one reading the same
 * path, which stands for the next start of the app. A reference from an earlier load() is
 * therefore dead after the next call, and values needed across it must be copied first.
 */
#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "FailingWrites.h"
#include "FileBytes.h"
#include "Paths.h"
#include "PropertyList.h"
#include "Settings.h"
#include "SettingsKeys.h"
#include "SettingsStore.h"

using platform::PlistArray;
using platform::PlistDict;
using platform::PlistValue;

// Needed for dictionaries to travel through the QTest data tables as QVariant.
Q_DECLARE_METATYPE(platform::PlistDict)

namespace {
// The typed settings in one comparable line.
QString describe(const Settings& s)
{
    // Sound paths are shown relative to the system sounds directory, so expected lines hold
    // wherever that lies. One arg() call takes the values together, so a % in a voice name is not
    // filled in by a later one. Empty text leaves its slashes standing: "speech=off///0/100/1" is
    // speech off, no engine, no voice, rate 0, volume 100 and a warning at 1 minute.
    return QStringLiteral("length=%1 play=%2 volumes=%3/%4 sounds=%5|%6 live=%7:%8 speech=%9/%10/%11/%12/%13/%14 "
                          "money=%15/%16/%17")
        .arg(QString::number(s.breakLength), s.playSounds ? QStringLiteral("on") : QStringLiteral("off"),
             QString::number(s.roundVolume), QString::number(s.breakVolume),
             QDir(platform::systemSoundsDirectory()).relativeFilePath(s.roundSound),
             QDir(platform::systemSoundsDirectory()).relativeFilePath(s.breakSound),
             s.liveView ? QStringLiteral("on") : QStringLiteral("off"), QString::number(s.liveViewPort),
             s.speech.speak ? QStringLiteral("on") : QStringLiteral("off"), s.speech.engine, s.speech.voice,
             QString::number(s.speech.rate), QString::number(s.speech.volume),
             QString::number(s.speech.warningMinutes), s.currency, QString::number(s.payoutRounding),
             QString::number(s.tournamentMoney.buyIn));
}

// The dictionary is taken by value, so calls can be nested and the one passed in stays as it was.
PlistDict with(PlistDict dict, const QString& key, const PlistValue& value)
{
    dict.insert(key, value);
    return dict;
}

// The settings when there is no readable file, and also those of the defaults dictionary. They
// differ from a readable file that lacks the keys, which gives sounds off and Blow.wav|Glass.wav,
// as the first row of typedValues shows.
const QString Fresh = QStringLiteral("length=5 play=on volumes=100/100 sounds=Glass.wav|Blow.wav live=off:8765 "
                                     "speech=off///0/100/1 money=/1/0");
} // namespace

class TestSettings : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void typedValues_data();
    void typedValues();
    void newFileIsWrittenWhole_data();
    void newFileIsWrittenWhole();
    void unreadableFileIsKeptBeforeTheFirstWrite();
    void failedChangeIsWrittenWithTheNext();
    void changesAreTold();
    void pairedPhonesAreKeptByTheirHash();
    void roomViewNamesAreInTheFileOnlyWhenOn_data();
    void roomViewNamesAreInTheFileOnlyWhenOn();

private:
    SettingsStore& load();

    // Members are destroyed in reverse order, so even without cleanup() the store would go before
    // its directory.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<SettingsStore> m_store;
};

void TestSettings::init()
{
    // A new directory for each test and data row, so no settings file carries over from the one
    // before. The preferences directory has to be set before settingsFilePath() is asked for.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    platform::setPreferencesDirectory(m_dir->path());
}

void TestSettings::cleanup()
{
    // The store goes first, while the directory holding its file still exists.
    m_store.reset();
    m_dir.reset();
}

SettingsStore& TestSettings::load()
{
    // Assigning here destroys the previous store. The sound check is set before load(), because
    // loading is when a sound that is gone gets replaced and reported.
    m_store = std::make_unique<SettingsStore>(platform::settingsFilePath());
    // A sound is there when it is one of the app's own.
    m_store->setSoundCheck([](const QString& path) { return path.startsWith(platform::systemSoundsDirectory()); });
    m_store->load();
    return *m_store;
}

void TestSettings::typedValues_data()
{
    QTest::addColumn<PlistDict>("file");
    QTest::addColumn<QString>("typed");
    // Keys expected in problems(), in that order. A key that is merely missing takes its default
    // and is not a problem.
    QTest::addColumn<QStringList>("unusable");

    const PlistDict none;
    QTest::newRow("every key missing") << none
                                       << "length=5 play=off volumes=100/100 sounds=Blow.wav|Glass.wav "
                                          "live=off:8765 speech=off///0/100/1 money=/1/0"
                                       << QStringList{};
    QTest::newRow("a new file's") << settings::defaults() << Fresh << QStringList{};
    // Numbers may come as integers, reals without a fraction or text, with spaces around it
    // allowed: " 35 " reads as 35, 70.0 as 70 and "1" as on.
    QTest::newRow("numbers spelt otherwise")
        << with(with(with(with(with(none, "BreakLength", 10), "RoundVolume", "40"), "BreakVolume", 70.0),
                     "LiveView", "1"),
                "SpeechVolume", QStringLiteral(" 35 "))
        << "length=10 play=off volumes=40/70 sounds=Blow.wav|Glass.wav live=on:8765 speech=off///0/35/1 money=/1/0"
        << QStringList{};
    // The comma is a group separator, so "1,500" is 1500. A sound given without a directory is
    // accepted and found among the app's own.
    QTest::newRow("group separator, boolean, bare sound name")
        << with(with(with(none, "BreakLength", "1,500"), "PlaySounds", true), "RoundSound", "Blow.wav")
        << "length=1500 play=on volumes=100/100 sounds=Blow.wav|Glass.wav live=off:8765 speech=off///0/100/1 "
           "money=/1/0"
        << QStringList{};
    // These values are pulled to the nearest limit but still reported: -99 becomes -10, 101
    // becomes 100 and 5000000 becomes 1000000. SpeechRate goes in before RoundVolume yet is listed
    // after it, so problems do not follow the order of the file.
    QTest::newRow("out of range, held at the ends")
        << with(with(with(none, "SpeechRate", -99), "RoundVolume", 101), "PayoutRounding", 5000000)
        << "length=5 play=off volumes=100/100 sounds=Blow.wav|Glass.wav live=off:8765 speech=off///-10/100/1 "
           "money=/1000000/0"
        << QStringList{"RoundVolume", "SpeechRate", "PayoutRounding"};
    // These settings are not pulled to a limit; a bad value gives way to the default: -3 minutes
    // becomes 5, port 0 becomes 8765 and a warning at 4 becomes 1.
    QTest::newRow("out of range, the default instead")
        << with(with(with(none, "BreakLength", "-3"), "LiveViewPort", 0), "WarningMinutes", 4)
        << "length=5 play=off volumes=100/100 sounds=Blow.wav|Glass.wav live=off:8765 speech=off///0/100/1 "
           "money=/1/0"
        << QStringList{"BreakLength", "LiveViewPort", "WarningMinutes"};
    // 7.5 is not rounded but replaced by 5. A break sound that is gone falls back to Blow.wav,
    // although a missing BreakSound key gives Glass.wav.
    QTest::newRow("a fraction, a sound that is gone")
        << with(with(none, "BreakLength", 7.5), "BreakSound", "/media/usb/Gong.wav")
        << "length=5 play=off volumes=100/100 sounds=Blow.wav|Blow.wav live=off:8765 speech=off///0/100/1 money=/1/0"
        << QStringList{"BreakLength", "BreakSound"};
    // The buy-in lies in a dictionary of its own under TournamentMoney. The currency is trimmed
    // and put in capitals, " eur " to EUR.
    PlistDict money;
    money.insert(QStringLiteral("BuyIn"), 20);
    QTest::newRow("money and currency")
        << with(with(with(none, "Currency", " eur "), "PayoutRounding", 5), "TournamentMoney", money)
        << "length=5 play=off volumes=100/100 sounds=Blow.wav|Glass.wav live=off:8765 speech=off///0/100/1 "
           "money=EUR/5/20"
        << QStringList{};
    // A value of the wrong kind is replaced by the default and reported, whether it is text for a
    // switch, a number for a name or raw data for a name.
    QTest::newRow("text where numbers belong and the other way")
        << with(with(with(none, "PlaySounds", "loud"), "SpeechEngine", 3), "SpeechVoice", PlistValue::data("Bob"))
        << "length=5 play=off volumes=100/100 sounds=Blow.wav|Glass.wav live=off:8765 speech=off///0/100/1 money=/1/0"
        << QStringList{"PlaySounds", "SpeechEngine", "SpeechVoice"};
}

void TestSettings::typedValues()
{
    QFETCH(PlistDict, file);
    QFETCH(QString, typed);
    QFETCH(QStringList, unusable);
    // Written directly, not through a store, so values a store would not write itself can reach
    // the reader.
    QVERIFY(platform::writePropertyList(platform::settingsFilePath(), PlistValue(file)).ok);
    const QByteArray before = readAll(platform::settingsFilePath());
    SettingsStore& store = load();
    QCOMPARE(describe(store.settings()), typed);
    QStringList found;
    for (const SettingsProblem& problem : store.problems()) {
        found << problem.key;
        // The sentence shown to the user has to quote the value that was found, not just name the
        // setting.
        QVERIFY2(problem.sentence().english().contains(problem.found.english()),
                 qPrintable(problem.sentence().english()));
    }
    QCOMPARE(found, unusable);
    QCOMPARE(readAll(platform::settingsFilePath()), before); // reading never writes

    // Written whole, the settings read back as they were, with nothing left to replace.
    QVERIFY(store.replaceAll(store.settings()).ok);
    // A copy, because the load() on the next line destroys the store that the reference points to.
    const Settings written = store.settings();
    SettingsStore& again = load();
    QCOMPARE(describe(again.settings()), describe(written));
    QVERIFY(again.problems().isEmpty());
}

void TestSettings::newFileIsWrittenWhole_data()
{
    QTest::addColumn<bool>("haveFile");
    QTest::addColumn<QString>("afterMoneyEdit");
    // The buy-in is the one setting edited, so just that part of the line may differ from a new
    // file's. QString(Fresh) makes a copy, as replace() changes the string it is called on.
    QTest::newRow("no settings file yet: sounds on")
        << false << QString(Fresh).replace(QStringLiteral("money=/1/0"), QStringLiteral("money=/1/30"));
    QTest::newRow("a file that chose sounds off keeps its choice")
        << true
        << QString(Fresh)
               .replace(QStringLiteral("play=on"), QStringLiteral("play=off"))
               .replace(QStringLiteral("money=/1/0"), QStringLiteral("money=/1/30"));
}

// The first write of a new settings file holds every setting, so the next start reads what this one used.
void TestSettings::newFileIsWrittenWhole()
{
    QFETCH(bool, haveFile);
    QFETCH(QString, afterMoneyEdit);
    if (haveFile)
        QVERIFY(platform::writePropertyList(platform::settingsFilePath(),
                                            PlistValue(with(settings::defaults(), settings::PlaySounds, 0)))
                    .ok);
    // The edit starts from what was loaded and touches the buy-in alone. If change() wrote no more
    // than that, the next load would take the missing keys as play=off and Blow.wav|Glass.wav, and
    // the comparison below would fail.
    Settings changed = load().settings();
    changed.tournamentMoney.buyIn = 30;
    QVERIFY(m_store->change(changed).ok);
    QCOMPARE(describe(load().settings()), afterMoneyEdit);
}

void TestSettings::unreadableFileIsKeptBeforeTheFirstWrite()
{
    QVERIFY(writeBytes(platform::settingsFilePath(), "not a property list"));
    // Built without the helper, because the text returned by load() is checked here and the helper
    // drops it.
    m_store = std::make_unique<SettingsStore>(platform::settingsFilePath());
    QVERIFY(m_store->load().english().contains(QStringLiteral("not a valid property list")));
    QCOMPARE(describe(m_store->settings()), Fresh);
    // Loading leaves the damaged file as it is; it is moved aside when the first change is
    // written.
    QCOMPARE(readAll(platform::settingsFilePath()), QByteArray("not a property list"));

    Settings changed = m_store->settings();
    changed.breakLength = 12;
    QVERIFY(m_store->change(changed).ok);
    // The name put aside ends in a part that can vary, so it is matched by pattern. Exactly one
    // such file may exist, still holding the original bytes.
    const QStringList aside =
        QDir(m_dir->path()).entryList({QStringLiteral("Varnello.plist.unreadable-*")}, QDir::Files);
    QCOMPARE(aside.size(), 1);
    QCOMPARE(readAll(QDir(m_dir->path()).filePath(aside.first())), QByteArray("not a property list"));
    // The new file under the usual name is complete: the break length is 12 and the rest is as in
    // a fresh start.
    QCOMPARE(describe(load().settings()), QString(Fresh).replace(QStringLiteral("length=5"), QStringLiteral("length=12")));
}

// A change whose write failed is written by the next write that works, not lost behind it.
void TestSettings::failedChangeIsWrittenWithTheNext()
{
    QVERIFY(platform::writePropertyList(platform::settingsFilePath(), PlistValue(settings::defaults())).ok);
    SettingsStore& store = load();
    QSignalSpy failed(&store, &SettingsStore::writeFailed);
    Settings changed = store.settings();
    changed.breakLength = 9;
    {
        // The block limits how long writes fail: the guard is gone at its end, before the change
        // that has to succeed.
        FailingWrites failing(FailingWrites::Kind::FileSizeLimit, m_dir->path());
        QVERIFY(!store.change(changed).ok);
    }
    // The failure is told twice over, by the result of change() and by one signal carrying the
    // path of the file.
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.first().at(0).toString(), platform::settingsFilePath());
    QCOMPARE(store.settings().breakLength, 9); // in force for this run all the same
    // The store already holds 9 in memory, so this change differs from it in the buy-in alone.
    // Writing just that difference would lose the 9, which is why both values are read back from
    // disk.
    changed.tournamentMoney.buyIn = 10;
    QVERIFY(store.change(changed).ok);
    QCOMPARE(load().settings().breakLength, 9);
    QCOMPARE(m_store->settings().tournamentMoney.buyIn, 10);
}

void TestSettings::changesAreTold()
{
    SettingsStore& store = load();
    QSignalSpy changed(&store, &SettingsStore::changed);
    Settings settings = store.settings();
    // Success of the write and news of a change are separate matters: equal settings are still
    // written, but no signal follows.
    QVERIFY(store.replaceAll(settings).ok); // written, but nothing changed
    QCOMPARE(changed.count(), 0);
    settings.liveViewPort = 9000;
    settings.speech.voice = QStringLiteral("Bob");
    // Two settings altered in one call give one signal, whose set names exactly those two.
    QVERIFY(store.replaceAll(settings).ok);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().at(0).value<SettingSet>(), SettingSet(Setting::LiveViewPort | Setting::SpeechVoice));
}


// A paired phone is kept by the SHA-256 of its token; one the file cannot give a whole hash for is
// dropped (and must pair again), never guessed at.
void TestSettings::pairedPhonesAreKeptByTheirHash()
{
    SettingsStore& store = load();
    // With no file yet, remote control is off and no phone is paired.
    QVERIFY(!store.settings().remoteControl);
    QVERIFY(store.settings().remoteDevices.isEmpty());
    Settings settings = store.settings();
    settings.remoteControl = true;
    const QDateTime when(QDate(2026, 3, 14), QTime(18, 5, 9), Qt::UTC);
    // Numbers 1 and 3 leave a gap that must survive, so phones are not renumbered. The first has
    // an empty last time and the second one 90 seconds after pairing, which covers both cases. The
    // hashes are 32 bytes, the length of a SHA-256.
    settings.remoteDevices = {{1, QStringLiteral("Phone 1"), QByteArray(32, '\x01'), when, {}},
                              {3, QStringLiteral("Table 9 \u2665 %1"), QByteArray(32, '\xfe'), when, when.addSecs(90)}};
    QVERIFY(store.change(settings).ok);
    SettingsStore& again = load();
    QVERIFY(again.problems().isEmpty());
    QVERIFY(again.settings().remoteControl);
    QCOMPARE(again.settings().remoteDevices, settings.remoteDevices);
    // Reads the raw file as well, since a round trip through the store would not show how the hash
    // is stored: it has to be data, not text.
    const auto file = platform::readPropertyList(platform::settingsFilePath());
    QVERIFY(file);
    const PlistArray devices = file->toDict().find(QStringLiteral("RemoteDevices"))->toArray();
    QCOMPARE(devices.size(), 2);
    QCOMPARE(devices.first().toDict().find(QStringLiteral("TokenSHA256"))->type(), PlistValue::Type::Data);

    // Half a hash, 16 bytes where 32 are needed. The entry below it has a full one and lacks a
    // name, which is allowed.
    PlistDict shortHash;
    shortHash.insert(QStringLiteral("Number"), 2);
    shortHash.insert(QStringLiteral("TokenSHA256"), PlistValue::data(QByteArray(16, 'a')));
    PlistDict good;
    good.insert(QStringLiteral("Number"), 4);
    good.insert(QStringLiteral("TokenSHA256"), PlistValue::data(QByteArray(32, 'b')));
    // Of the three entries the short hash and the bare text are dropped, and number 4 stays
    // although it comes after them.
    QVERIFY(platform::writePropertyList(platform::settingsFilePath(),
                                        PlistValue(with(PlistDict(), QStringLiteral("RemoteDevices"),
                                                        PlistArray{shortHash, "Phone", good})))
                .ok);
    SettingsStore& mixed = load();
    QCOMPARE(mixed.settings().remoteDevices.size(), 1);
    QCOMPARE(mixed.settings().remoteDevices.first().number, 4);
    // Without a name of the director's it keeps none: the app names it in its own language.
    QCOMPARE(mixed.settings().remoteDevices.first().name, QString());
    // Two entries were dropped, yet there is one problem, because it is reported for the key as a
    // whole.
    QCOMPARE(mixed.problems().size(), 1);
    QCOMPARE(mixed.problems().first().key, QStringLiteral("RemoteDevices"));
}

void TestSettings::roomViewNamesAreInTheFileOnlyWhenOn_data()
{
    QTest::addColumn<PlistDict>("file");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("unusable");
    const PlistDict fresh = settings::defaults();
    // An absent key means hidden and is not reported, unlike the unusable text in the last row.
    QTest::newRow("a file from before the switch") << fresh << false << false;
    QTest::newRow("on") << with(fresh, settings::RoomViewNames, 1) << true << false;
    QTest::newRow("on, as text") << with(fresh, settings::RoomViewNames, "1") << true << false;
    QTest::newRow("off") << with(fresh, settings::RoomViewNames, 0) << false << false;
    QTest::newRow("neither") << with(fresh, settings::RoomViewNames, "everyone") << false << true;
}

// Names reach the room only when the director says so: a file that says nothing, or nothing usable, keeps
// them hidden; off is not written at all, so files read by earlier versions stay as they were.
void TestSettings::roomViewNamesAreInTheFileOnlyWhenOn()
{
    QFETCH(PlistDict, file);
    QFETCH(bool, shown);
    QFETCH(bool, unusable);
    // The rows are built on these defaults, so a key found there would spoil the row in which the
    // file says nothing.
    QVERIFY(settings::defaults().find(settings::RoomViewNames) == nullptr);
    QVERIFY(platform::writePropertyList(platform::settingsFilePath(), PlistValue(file)).ok);
    SettingsStore& store = load();
    QCOMPARE(store.settings().roomViewNames, shown);
    QCOMPARE(store.problems().size(), unusable ? 1 : 0);
    if (unusable)
        QVERIFY2(store.problems().first().sentence().english().contains(
                     QStringLiteral("show player names in the room view")),
                 qPrintable(store.problems().first().sentence().english()));

    // Saves the settings unchanged to see what the store itself writes. A 0 or an unusable
    // "everyone" in the file must be gone afterwards.
    QVERIFY(store.replaceAll(store.settings()).ok);
    const auto written = platform::readPropertyList(platform::settingsFilePath());
    QVERIFY(written);
    const PlistDict dict = written->toDict();
    // A null pointer means the key is absent, and that is the expected outcome in the rows where
    // names are hidden.
    const PlistValue* key = dict.find(settings::RoomViewNames);
    QCOMPARE(key != nullptr, shown);
    if (key)
        QCOMPARE(key->toInt(), 1);

    // Flipping from whichever state the row began with covers switching on as well as off, down to
    // the file read back at the end.
    Settings flipped = store.settings();
    flipped.roomViewNames = !shown;
    // Attached after the save above, so the first signal it records belongs to the flip.
    QSignalSpy changed(&store, &SettingsStore::changed);
    QVERIFY(store.change(flipped).ok);
    QCOMPARE(changed.first().at(0).value<SettingSet>(), SettingSet(Setting::RoomViewNames));
    QCOMPARE(load().settings().roomViewNames, !shown);
}

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_Settings.moc"
