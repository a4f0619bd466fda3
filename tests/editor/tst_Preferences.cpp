/*
 * Tests the preferences panel together with the settings store, the settings file, the sounds and
 * the speech. Most tests put a file in place or leave it out, call loaded() to imitate a start,
 * work the panel's widgets and then close it, since closing is what saves; a second loaded() plays
 * the next start. Sounds, speech, file dialogs and alerts go through recorders and scripts that a
 * test sets up beforehand and reads afterwards. The recorders are shared by the whole process, so
 * the order of setting up, loading and showing the panel matters.
 */
#include <QAction>
#include <QAudioOutput>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMediaPlayer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

#include "Alerts.h"
#include "AudioActivity.h"
#include "Children.h"
#include "FailingWrites.h"
#include "FileBytes.h"
#include "FileDialogs.h"
#include "Languages.h"
#include "LogCapture.h"
#include "MainWindow.h"
#include "Paths.h"
#include "PreferencesController.h"
#include "ScriptedSeams.h"
#include "Settings.h"
#include "SettingsKeys.h"
#include "SettingsStore.h"
#include "SetupController.h"
#include "Sound.h"
#include "Speech.h"
#include "SpeechPreferences.h"
#include "Varnello.h"
#include "WholeNumberField.h"

using platform::AlertScript;
using platform::FileDialogScript;
using platform::PlistDict;
using platform::PlistValue;
using platform::SoundRecorder;
using platform::SpeechRecorder;

// These types are used as columns of test data, which travel as QVariant values and therefore need
// to be known to the meta-type system.
Q_DECLARE_METATYPE(FailingWrites::Kind)
Q_DECLARE_METATYPE(platform::PlistDict)
Q_DECLARE_METATYPE(Settings::Speech)
Q_DECLARE_METATYPE(platform::SpokenSentence)
using EngineVoices = QList<QPair<QString, QStringList>>;

namespace {
// Nine entries in fact: the seven for version, sounds, volumes and break length, and two for the
// live view. The values differ from those of a first start (a break of 5, volumes of 100, port
// 8765), so a value that got lost on the way shows. The break length is text while the volumes are
// numbers, and one sound name contains a %1.
PlistDict sevenKeys()
{
    PlistDict dict;
    dict.insert(QStringLiteral("TimerVersion"), QStringLiteral("0.17"));
    dict.insert(QStringLiteral("BreakSound"), QStringLiteral("/sounds/Sub marine.aiff"));
    dict.insert(QStringLiteral("RoundSound"), QStringLiteral("/sounds/50% %1 Ping.aiff"));
    dict.insert(QStringLiteral("BreakVolume"), 70);
    dict.insert(QStringLiteral("RoundVolume"), 30);
    dict.insert(QStringLiteral("PlaySounds"), 1);
    dict.insert(QStringLiteral("BreakLength"), QStringLiteral("12"));
    dict.insert(QStringLiteral("LiveView"), 0);
    dict.insert(QStringLiteral("LiveViewPort"), 9090);
    return dict;
}

// The announcement keys every write adds, at their defaults.
PlistDict withSpeech(PlistDict dict, const Settings::Speech& speech = {})
{
    // Stored as the number 1 or 0, not as a boolean, which the comparison of types in
    // sameEntries() would tell apart.
    dict.insert(settings::SpeakAnnouncements, speech.speak ? 1 : 0);
    dict.insert(settings::SpeechEngine, speech.engine);
    dict.insert(settings::SpeechVoice, speech.voice);
    dict.insert(settings::SpeechRate, speech.rate);
    dict.insert(settings::SpeechVolume, speech.volume);
    dict.insert(settings::WarningMinutes, speech.warningMinutes);
    return dict;
}

// The settings in the file's form, the sounds as the full paths the clock plays.
PlistDict heldSettings(const Settings& settings)
{
    PlistDict dict;
    // write() fills in the entries as the file has them; the two sounds are replaced afterwards,
    // so these inserts must come second.
    settingsfile::write(dict, settings, settingsfile::all());
    dict.insert(settings::RoundSound, settings.roundSound);
    dict.insert(settings::BreakSound, settings.breakSound);
    return dict;
}

// The same keys with the same values (and types), in any order.
bool sameEntries(const PlistDict& a, const PlistDict& b)
{
    // With equal sizes it is enough to look up the entries of one side in the other. Without this
    // check, extra entries in b would go unnoticed.
    if (a.size() != b.size())
        return false;
    for (const auto& [key, value] : a.entries())
        if (!b.find(key) || !(*b.find(key) == value))
            return false;
    return true;
}

Settings::Speech speechOf(const PlistDict& file)
{
    // Reads the file's entries by the same code as a start does, so numbers given as text or out
    // of range come out as the app would use them.
    return settingsfile::read(file, {}).settings.speech;
}



// Takes the dictionary by value and returns the changed copy, so calls can be nested to change
// several keys of one row without touching the original.
PlistDict with(PlistDict dict, const QString& key, const PlistValue& value)
{
    dict.insert(key, value);
    return dict;
}

PlistDict without(PlistDict dict, const QString& key)
{
    dict.remove(key);
    return dict;
}

// What the panel shows, in one comparable line.
QString panelState(const QWidget* form)
{
    // The values go in with one call of arg(), which replaces the markers in a single pass. With a
    // chain of calls, the %1 in the sound name "50% %1 Ping" would itself be taken for a marker.
    // Slider and spin box of a volume are both listed, so a pair that has come apart is seen.
    return QStringLiteral("length=%1 play=%2 round=%3/%4 break=%5/%6 sounds=%7|%8")
        .arg(child<QLineEdit>(form, "breakLength")->text(),
             child<QCheckBox>(form, "playSoundsButton")->isChecked() ? QStringLiteral("on") : QStringLiteral("off"),
             QString::number(child<QSlider>(form, "roundVolumeSlider")->value()),
             QString::number(child<QSpinBox>(form, "volumeAdjustRound")->value()),
             QString::number(child<QSlider>(form, "breakVolumeSlider")->value()),
             QString::number(child<QSpinBox>(form, "volumeAdjustBreak")->value()),
             child<QLineEdit>(form, "roundSoundText")->text(), child<QLineEdit>(form, "breakSoundText")->text());
}
// The announcement controls, in one comparable line.
QString speechState(const QWidget* form)
{
    // The voice and the warning are given as the text in the menus, so the marks and engine names
    // added to a voice are compared as well.
    return QStringLiteral("speak=%1 voice=%2 rate=%3 volume=%4 warning=%5")
        .arg(child<QCheckBox>(form, "speakAnnouncementsButton")->isChecked() ? QStringLiteral("on")
                                                                             : QStringLiteral("off"),
             child<QComboBox>(form, "speechVoiceMenu")->currentText(),
             QString::number(child<QSlider>(form, "speechRateSlider")->value()),
             QString::number(child<QSlider>(form, "speechVolumeSlider")->value()),
             child<QComboBox>(form, "warningMenu")->currentText());
}

QList<QWidget*> speechControls(const QWidget* form)
{
    // These controls are enabled or disabled together, depending on whether speech is possible at
    // all. The tests loop over them and name the one that is wrong.
    return {child<QCheckBox>(form, "speakAnnouncementsButton"), child<QComboBox>(form, "speechVoiceMenu"),
            child<QPushButton>(form, "testVoiceButton"),        child<QSlider>(form, "speechRateSlider"),
            child<QSlider>(form, "speechVolumeSlider"),         child<QComboBox>(form, "warningMenu")};
}

// Rate, volume and warning are taken as property list values and not as int, so that a row can
// also give text or a dictionary. The rest comes from sevenKeys().
PlistDict speechFile(int speak, const QString& engine, const QString& voice, const PlistValue& rate,
                     const PlistValue& volume, const PlistValue& warning)
{
    PlistDict dict = sevenKeys();
    dict.insert(QStringLiteral("SpeakAnnouncements"), speak);
    dict.insert(QStringLiteral("SpeechEngine"), engine);
    dict.insert(QStringLiteral("SpeechVoice"), voice);
    dict.insert(QStringLiteral("SpeechRate"), rate);
    dict.insert(QStringLiteral("SpeechVolume"), volume);
    dict.insert(QStringLiteral("WarningMinutes"), warning);
    return dict;
}
} // namespace

class TestPreferences : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void firstStart();
    void loadFromFile_data();
    void loadFromFile();
    void closingWritesSevenKeys_data();
    void closingWritesSevenKeys();
    void fileValuesAreKeptUntilThePanelCloses_data();
    void fileValuesAreKeptUntilThePanelCloses();
    void liveViewSettings_data();
    void liveViewSettings();
    void breakLengthTakesWholeMinutes_data();
    void breakLengthTakesWholeMinutes();
    void failedWriteIsReported_data();
    void failedWriteIsReported();
    void browseCancelledChangesNothing();
    void previewPlaysNewChoiceAtOnce();
    void volumeFieldsFollowSliders();
    void defaultSoundsPlayToTheEnd_data();
    void defaultSoundsPlayToTheEnd();
    void menuOpensPanelAndClockSeesSettings();
    void speechSettingsAreShownAndKept_data();
    void speechSettingsAreShownAndKept();
    void speechChoicesReachTheFile();
    void missingSpeechDisablesTheControls_data();
    void missingSpeechDisablesTheControls();
    void missingVoiceIsToldAndKept();
    void testVoiceSpeaksWithThePanelsChoices();
    void voicesOfTheRoomsLanguage_data();
    void voicesOfTheRoomsLanguage();
    void speechWaitsForTheRealSoundToEnd();
    void unheardSpeechIsTold_data();
    void unheardSpeechIsTold();
    void builtWhenFirstAskedFor();

private:
    // A store and its panel, loaded as the app loads them; the store lasts until the test ends.
    std::unique_ptr<PreferencesController> loaded();
    // The store of the latest loaded(). After a second start in the same test this is no longer
    // the store the first panel works with.
    SettingsStore& lastStore() const { return *m_stores.back(); }
    static void closePanel(PreferencesController& prefs);

    std::unique_ptr<ScriptedSeams> m_dir;
    // Held through pointers: when a second store is added the vector may move its elements, but
    // the store that an earlier panel refers to stays where it is.
    std::vector<std::unique_ptr<SettingsStore>> m_stores;
};

void TestPreferences::initTestCase()
{
    // Numbers are written and read the same way on machines with other regional settings. The
    // typed "1,500" needs a locale with the comma as its group separator.
    QLocale::setDefault(QLocale::c());
}

void TestPreferences::init()
{
    // The blanks, the percent sign, the %1 and the ampersand have a meaning in text templates or
    // widget labels, so a path shown in an alert must come through them unchanged.
    m_dir = std::make_unique<ScriptedSeams>(QStringLiteral("prefs 50% %1 &"));
    QVERIFY(m_dir->isValid());
}

void TestPreferences::cleanup()
{
    QCOMPARE(AlertScript::pendingAnswers(), 0);
    // The panels are local to the tests and are gone already, so the stores can go now, and the
    // seams with their directory last.
    m_stores.clear();
    m_dir.reset();
}

std::unique_ptr<PreferencesController> TestPreferences::loaded()
{
    m_stores.push_back(std::make_unique<SettingsStore>(platform::settingsFilePath()));
    // The check is in place before loadPrefs(), so that it is there when the sounds from the file
    // are taken up. It goes through the platform layer, where the recorder can decide whether
    // files are looked at.
    m_stores.back()->setSoundCheck([](const QString& path) { return platform::soundFileExists(path); });
    // Without a parent window; menuOpensPanelAndClockSeesSettings() covers the panel that belongs
    // to the main window.
    auto prefs = std::make_unique<PreferencesController>(*m_stores.back(), nullptr);
    prefs->loadPrefs();
    return prefs;
}

void TestPreferences::closePanel(PreferencesController& prefs)
{
    // Opening first makes the click on Close a real closing of a visible panel. A panel that is
    // already open stays usable for this too.
    prefs.editPrefs();
    child<QDialogButtonBox>(prefs.prefsPanel(), "buttonBox")->button(QDialogButtonBox::Close)->click();
}

void TestPreferences::firstStart()
{
    auto prefs = loaded();
    QCOMPARE(lastStore().path(), platform::settingsFilePath());
    // Without a file, sounds are on, with Glass for the rounds and Blow for the breaks. A file
    // that merely lacks these keys gives other values, see loadFromFile_data().
    QCOMPARE(panelState(prefs->prefsPanel()),
             QStringLiteral("length=5 play=on round=100/100 break=100/100 sounds=Glass|Blow"));
    QCOMPARE(prefs->roundSound(), platform::defaultSoundPath(QStringLiteral("Glass")));
    QCOMPARE(prefs->breakSound(), platform::defaultSoundPath(QStringLiteral("Blow")));
    // The order of the keys is compared as well. The money keys are missing from the list because
    // they are at their defaults.
    QCOMPARE(heldSettings(prefs->settings()).keys(),
             (QStringList{"BreakLength", "PlaySounds", "RoundVolume", "BreakVolume", "RoundSound", "BreakSound",
                          "TimerVersion", "LiveView", "LiveViewPort", "SpeakAnnouncements", "SpeechEngine",
                          "SpeechVoice", "SpeechRate", "SpeechVolume", "WarningMinutes"}));
    QCOMPARE(heldSettings(prefs->settings()).find(QStringLiteral("BreakLength"))->type(), PlistValue::Type::String);
    // Looking for settings must not create the file or leave anything else in the directory.
    QVERIFY(QDir(m_dir->path()).isEmpty());
    QVERIFY(AlertScript::shown().isEmpty());
}

void TestPreferences::loadFromFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<PlistDict>("settings"); // the keys checked in the held settings
    QTest::addColumn<QString>("reason");     // in the alert that the file could not be read; empty: no alert

    // Gives the bytes of a dictionary as the app would write it. They are made through a file of
    // their own, as writePropertyList() works on a path, and loadFromFile() can then compare the
    // settings file byte for byte.
    auto xml = [](const PlistDict& dict) {
        QTemporaryDir dir;
        platform::writePropertyList(dir.filePath(QStringLiteral("s.plist")), PlistValue(dict));
        return readAll(dir.filePath(QStringLiteral("s.plist")));
    };
    const QString blow = platform::defaultSoundPath(QStringLiteral("Blow"));
    const QString glass = platform::defaultSoundPath(QStringLiteral("Glass"));
    PlistDict onlyVersion;
    onlyVersion.insert(QStringLiteral("TimerVersion"), QStringLiteral("0.17"));

    // A readable file without our keys is not a first start: sounds are off, and Blow and Glass
    // change places.
    QTest::newRow("only TimerVersion") << xml(onlyVersion)
                                       << "length=5 play=off round=100/100 break=100/100 sounds=Blow|Glass"
                                       << with(with(PlistDict{}, "RoundSound", blow), "BreakSound", glass) << QString();
    QTest::newRow("empty dictionary") << xml(PlistDict{})
                                      << "length=5 play=off round=100/100 break=100/100 sounds=Blow|Glass"
                                      << with(with(PlistDict{}, "BreakLength", "5"), "PlaySounds", 0) << QString();
    // Here nothing could be read, so the values of a first start hold, sounds on and Glass for the
    // rounds, and an alert tells why. The next row is a valid property list that fails in the same
    // way because its top is an array.
    QTest::newRow("not a property list") << QByteArray("garbage\n")
                                         << "length=5 play=on round=100/100 break=100/100 sounds=Glass|Blow"
                                         << with(with(PlistDict{}, "RoundSound", glass), "BreakSound", blow)
                                         << "The file is not a valid property list";
    QTest::newRow("array at the top") << QByteArray("<?xml version=\"1.0\"?><plist version=\"1.0\"><array/></plist>")
                                      << "length=5 play=on round=100/100 break=100/100 sounds=Glass|Blow"
                                      << PlistDict{} << "of the type array where a dictionary was expected";
    QTest::newRow("all seven") << xml(sevenKeys())
                               << "length=12 play=on round=30/30 break=70/70 sounds=50% %1 Ping|Sub marine"
                               << sevenKeys() << QString();
    // The number is accepted and becomes the text "10", as the break length is held as text.
    QTest::newRow("number under BreakLength")
        << xml(with(sevenKeys(), "BreakLength", 10))
        << "length=10 play=on round=30/30 break=70/70 sounds=50% %1 Ping|Sub marine"
        << with(PlistDict{}, "BreakLength", "10") << QString();
    QTest::newRow("break length that is no whole number")
        << xml(with(sevenKeys(), "BreakLength", "10 min"))
        << "length=5 play=on round=30/30 break=70/70 sounds=50% %1 Ping|Sub marine"
        << with(PlistDict{}, "BreakLength", "5") << QString();
    QTest::newRow("break length of 0") << xml(with(sevenKeys(), "BreakLength", "0"))
                                       << "length=5 play=on round=30/30 break=70/70 sounds=50% %1 Ping|Sub marine"
                                       << with(PlistDict{}, "BreakLength", "5") << QString();
    // A sound of the wrong type is treated like a missing one: Blow for the rounds, and in the
    // next row Glass for the breaks. The other sound keeps its choice.
    QTest::newRow("number under RoundSound")
        << xml(with(sevenKeys(), "RoundSound", 5)) << "length=12 play=on round=30/30 break=70/70 sounds=Blow|Sub marine"
        << with(PlistDict{}, "RoundSound", blow) << QString();
    QTest::newRow("array under BreakSound") << xml(with(sevenKeys(), "BreakSound", platform::PlistArray{1}))
                                            << "length=12 play=on round=30/30 break=70/70 sounds=50% %1 Ping|Glass"
                                            << with(PlistDict{}, "BreakSound", glass) << QString();
    // Text that is a number counts as that number, and 150.7 is brought down to the highest
    // volume, 100.
    QTest::newRow("volumes as text, reals and out of range")
        << xml(with(with(sevenKeys(), "RoundVolume", "40"), "BreakVolume", 150.7))
        << "length=12 play=on round=40/40 break=100/100 sounds=50% %1 Ping|Sub marine"
        << with(PlistDict{}, "RoundVolume", 40) << QString();
    // A dictionary cannot give a volume, so it is 100, while a boolean is accepted in place of the
    // number 1.
    QTest::newRow("dictionary under a volume, boolean play")
        << xml(with(with(sevenKeys(), "RoundVolume", PlistDict{}), "PlaySounds", true))
        << "length=12 play=on round=100/100 break=70/70 sounds=50% %1 Ping|Sub marine"
        << with(PlistDict{}, "RoundVolume", 100) << QString();
    QTest::newRow("missing volumes and play")
        << xml(without(without(without(sevenKeys(), "RoundVolume"), "BreakVolume"), "PlaySounds"))
        << "length=12 play=off round=100/100 break=100/100 sounds=50% %1 Ping|Sub marine"
        << with(with(with(PlistDict{}, "RoundVolume", 100), "BreakVolume", 100), "PlaySounds", 0) << QString();
}

void TestPreferences::loadFromFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, panel);
    QFETCH(PlistDict, settings);
    QFETCH(QString, reason);

    // Written before the store is made, since loaded() stands for the start that reads it. The raw
    // bytes allow for files that no property list writer would produce.
    QVERIFY(writeBytes(platform::settingsFilePath(), bytes));

    auto prefs = loaded();
    if (reason.isEmpty()) {
        QCOMPARE(AlertScript::shown().size(), 0);
    } else {
        QCOMPARE(AlertScript::shown().size(), 1);
        const platform::AlertRecord alert = AlertScript::shown().first();
        QCOMPARE(alert.title, QStringLiteral("Settings not read"));
        QVERIFY2(alert.message.contains(platform::settingsFilePath()), qPrintable(alert.message));
        QVERIFY2(alert.message.contains(reason), qPrintable(alert.message));
    }
    QCOMPARE(panelState(prefs->prefsPanel()), panel);
    const PlistDict inForce = heldSettings(prefs->settings());
    // Just the keys named in the row are compared, so a row lists what it is about and leaves the
    // rest to the panel text.
    for (const auto& [key, value] : settings.entries()) {
        // Looked up first and checked for null, so that a missing key fails with its name instead
        // of crashing the test run.
        const PlistValue* held = inForce.find(key);
        QVERIFY2(held, qPrintable(key));
        QVERIFY2(*held == value, qPrintable(key + QStringLiteral(": ") + held->toString()));
    }
    // The two getters must agree with the settings the clock uses, including where a fallback
    // sound has been put in.
    QCOMPARE(prefs->roundSound(), heldSettings(prefs->settings()).find(QStringLiteral("RoundSound"))->toString());
    QCOMPARE(prefs->breakSound(), heldSettings(prefs->settings()).find(QStringLiteral("BreakSound"))->toString());
    QCOMPARE(readAll(platform::settingsFilePath()), bytes); // read only, never rewritten at start
}

void TestPreferences::closingWritesSevenKeys_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Close button") << "button";
    QTest::newRow("Escape key") << "escape";
    QTest::newRow("window close") << "window";
}

void TestPreferences::closingWritesSevenKeys()
{
    QFETCH(QString, how);
    auto prefs = loaded();
    const QWidget* form = prefs->prefsPanel();
    prefs->editPrefs();
    QVERIFY(prefs->prefsPanel()->isVisible());
    QVERIFY(!prefs->prefsPanel()->isModal());

    child<QLineEdit>(form, "breakLength")->setText(QStringLiteral("12"));
    child<QCheckBox>(form, "playSoundsButton")->setChecked(true);
    // One volume is set by its slider and the other by its number field, so both ways of entering
    // a volume are carried through to the file.
    child<QSlider>(form, "roundVolumeSlider")->setValue(30);
    child<QSpinBox>(form, "volumeAdjustBreak")->setValue(70);
    child<QSpinBox>(form, "liveViewPort")->setValue(9090);
    // The answers are used up in the order of the clicks: the first for the rounds, the second for
    // the breaks. They have to be there before a button opens its dialog.
    FileDialogScript::answer({QStringLiteral("/sounds/50% %1 Ping.aiff"), QStringLiteral("/sounds/Sub marine.aiff")});
    child<QPushButton>(form, "soundForRoundsButton")->click();
    child<QPushButton>(form, "soundForBreaksButton")->click();
    // Nothing is saved while the panel is open, however much has been changed in it.
    QVERIFY(!QFile::exists(platform::settingsFilePath()));

    // Made after the edits, so it counts what the closing alone causes. A way of closing that
    // saved twice, say once for the button and once for the window, would give 2.
    QSignalSpy changed(&lastStore(), &SettingsStore::changed);
    if (how == QLatin1String("button"))
        child<QDialogButtonBox>(form, "buttonBox")->button(QDialogButtonBox::Close)->click();
    else if (how == QLatin1String("escape"))
        QTest::keyClick(prefs->prefsPanel(), Qt::Key_Escape);
    else
        prefs->prefsPanel()->close();
    QVERIFY(!prefs->prefsPanel()->isVisible());
    QCOMPARE(changed.count(), 1);

    const auto written = platform::readDictionary(platform::settingsFilePath());
    QVERIFY(written);
    // The sizes are compared too, so this also shows that no money key is written while the money
    // is at its defaults.
    QVERIFY(sameEntries(*written, withSpeech(sevenKeys())));
    QCOMPARE(written->find(QStringLiteral("BreakLength"))->type(), PlistValue::Type::String);
    QCOMPARE(written->find(QStringLiteral("TimerVersion"))->type(), PlistValue::Type::String);
    QCOMPARE(written->find(QStringLiteral("PlaySounds"))->type(), PlistValue::Type::Integer);
    QVERIFY(sameEntries(heldSettings(prefs->settings()), withSpeech(sevenKeys())));

    auto next = loaded();
    // The first panel is still there with its widgets, so the panel of the next start can be
    // compared directly with what was on the screen at closing.
    QCOMPARE(panelState(next->prefsPanel()), panelState(form));
    QCOMPARE(panelState(next->prefsPanel()),
             QStringLiteral("length=12 play=on round=30/30 break=70/70 sounds=50% %1 Ping|Sub marine"));
    QVERIFY(AlertScript::shown().isEmpty());
}

void TestPreferences::fileValuesAreKeptUntilThePanelCloses_data()
{
    QTest::addColumn<PlistDict>("file");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QStringList>("unusable"); // the keys whose values cannot be used, in the table's order

    // One entry for each kind of value another program might have stored, nested ones included.
    // The 3.0 must not turn into the integer 3, and the data holds a zero byte, which is why its
    // length is given.
    PlistDict others;
    others.insert(QStringLiteral("LastRun"), PlistValue::date(788918400.0));
    others.insert(QStringLiteral("Bookmark"), PlistValue::data(QByteArray("\x00\x01\xff\r\n", 5)));
    others.insert(QStringLiteral("Archive"), PlistValue::uid(7));
    others.insert(QStringLiteral("Ratio"), 0.25);
    others.insert(QStringLiteral("Whole real"), 3.0);
    others.insert(QStringLiteral("Enabled"), true);
    PlistDict window;
    window.insert(QStringLiteral("Frame"), platform::PlistArray{10, 20.5, platform::PlistArray{PlistValue::date(0.0)}});
    window.insert(QStringLiteral("Zoomed"), false);
    others.insert(QStringLiteral("Window"), window);
    // Adds the foreign entries behind ours. Their names differ from our keys, so none of the
    // values under test is replaced.
    const auto withOthers = [&others](PlistDict dict) {
        for (const auto& [key, value] : others.entries())
            dict.insert(key, value);
        return dict;
    };

    // Reads like an empty dictionary. A key that is missing is not a problem to report, so the
    // list is empty.
    QTest::newRow("another program's keys only")
        << others << "length=5 play=off round=100/100 break=100/100 sounds=Blow|Glass" << QStringList{};
    QTest::newRow("ours beside another program's") << withOthers(sevenKeys())
                                                   << "length=12 play=on round=30/30 break=70/70 sounds=50% %1 "
                                                      "Ping|Sub marine"
                                                   << QStringList{};
    // Nine of our keys stay usable beside the broken ones or are replaced here; BreakVolume, for
    // one, is left alone and still shows 70. SpeechVoice, Currency and TournamentMoney are not in
    // sevenKeys() and are added just to be wrong.
    PlistDict wrongTypes = sevenKeys();
    wrongTypes.insert(settings::BreakLength, PlistDict{});
    wrongTypes.insert(settings::PlaySounds, QStringLiteral("yes"));
    wrongTypes.insert(settings::RoundVolume, PlistValue::date(0.0));
    wrongTypes.insert(settings::RoundSound, 5);
    wrongTypes.insert(settings::LiveViewPort, PlistValue::data("8080"));
    wrongTypes.insert(settings::SpeechVoice, platform::PlistArray{});
    wrongTypes.insert(settings::Currency, 978);
    wrongTypes.insert(settings::TournamentMoney, QStringLiteral("100 a head"));
    QTest::newRow("of the wrong type") << withOthers(wrongTypes)
                                       << "length=5 play=off round=100/100 break=70/70 sounds=Blow|Sub marine"
                                       << QStringList{"BreakLength", "PlaySounds", "RoundVolume", "RoundSound",
                                                      "LiveViewPort", "SpeechVoice", "Currency", "TournamentMoney"};
    // The break volume of 150 is shown as 100 but still counts as unusable, because the file does
    // not hold what is in force. A warning of 3 minutes is not one of the choices offered.
    PlistDict outOfRange = sevenKeys();
    outOfRange.insert(settings::BreakLength, QStringLiteral("0"));
    outOfRange.insert(settings::BreakVolume, 150);
    outOfRange.insert(settings::LiveViewPort, 70000);
    outOfRange.insert(settings::SpeechRate, 99);
    outOfRange.insert(settings::WarningMinutes, 3);
    outOfRange.insert(settings::PayoutRounding, 0);
    QTest::newRow("out of range") << withOthers(outOfRange)
                                  << "length=5 play=on round=30/30 break=100/100 sounds=50% %1 Ping|Sub marine"
                                  << QStringList{"BreakLength", "BreakVolume", "LiveViewPort", "SpeechRate",
                                                 "WarningMinutes", "PayoutRounding"};
}

// Another program's keys, of every type, survive every write; a value that could not be used is marked in
// the panel and stays in the file as it was until the user closes the preferences.
void TestPreferences::fileValuesAreKeptUntilThePanelCloses()
{
    QFETCH(PlistDict, file);
    QFETCH(QString, panel);
    QFETCH(QStringList, unusable);
    QVERIFY(platform::writePropertyList(platform::settingsFilePath(), PlistValue(file)).ok);
    // Starts before the settings are loaded, as the problems are written to the log during
    // loading.
    LogCapture log;
    auto prefs = loaded();
    const QWidget* form = prefs->prefsPanel();
    QCOMPARE(panelState(form), panel);
    QStringList found;
    for (const SettingsProblem& problem : lastStore().problems())
        found << problem.key;
    QCOMPARE(found, unusable);
    // Shown first, because isVisible() is false for the parts of a window that is not on the
    // screen.
    prefs->editPrefs();
    QCOMPARE(child<QGroupBox>(form, "settingsProblemBox")->isVisible(), !unusable.isEmpty());
    for (const SettingsProblem& problem : lastStore().problems()) {
        // The panel shows the sentence in the language of the app, the log has it in English. It
        // must be there exactly once, so loading and building the panel may not both log it.
        QVERIFY2(child<QLabel>(form, "settingsProblemText")->text().contains(problem.sentence().text()),
                 qPrintable(problem.sentence().text()));
        QCOMPARE(log.lines().count(problem.sentence().english()), 1);
    }
    const QList<QWidget*> marked = prefs->prefsPanel()->findChildren<QWidget*>();
    // A widget without this property returns an invalid value, which counts as false, so the
    // children can be counted without knowing which of them belong to settings.
    const qsizetype markedCount = std::count_if(marked.cbegin(), marked.cend(), [](const QWidget* widget) {
        return widget->property("unusableSetting").toBool();
    });
    // Every unusable value but the money of the setup tab has its control marked.
    QCOMPARE(markedCount, unusable.size() - unusable.count(QStringLiteral("TournamentMoney")));
    // Takes a picture of the panel when the environment names a directory for it; otherwise the
    // test goes on without one. Blanks in the row's name become hyphens in the file name.
    if (const QString shots = qEnvironmentVariable("VARNELLO_SCREENSHOT_DIR"); !shots.isEmpty())
        QVERIFY(prefs->prefsPanel()->grab().save(
            QDir(shots).filePath(QStringLiteral("preferences-unusable-%1.png").arg(QTest::currentDataTag()).replace(u' ', u'-'))));

    // A change from elsewhere (the setup tab's money) writes that change and nothing else.
    Settings changed = prefs->settings();
    changed.tournamentMoney.buyIn = 50;
    QVERIFY(lastStore().change(changed).ok);
    auto written = platform::readDictionary(platform::settingsFilePath());
    QVERIFY(written);
    // The money key is new in most rows and then comes last; where the file already had it, with
    // an unusable value, the list of keys stays as it was.
    QCOMPARE(written->keys(), file.contains(settings::TournamentMoney)
                                  ? file.keys()
                                  : file.keys() + QStringList{settings::TournamentMoney});
    // The unusable values are among those compared here: they are still in the file in their old
    // form.
    for (const auto& [key, value] : file.entries())
        if (key != settings::TournamentMoney)
            QVERIFY2(*written->find(key) == value, qPrintable(key));
    QCOMPARE(TournamentMoney::fromDictionary(written->find(settings::TournamentMoney)->toDict()).buyIn, 50);

    // Closing the preferences saves what the panel shows, in place of the unusable values.
    closePanel(*prefs);
    QVERIFY(lastStore().problems().isEmpty());
    QVERIFY(child<QGroupBox>(form, "settingsProblemBox")->isHidden());
    written = platform::readDictionary(platform::settingsFilePath());
    QVERIFY(written);
    // The three money keys are not among the defaults, as they are written only when they differ
    // from theirs, so they are added by name to tell our entries from foreign ones.
    const QStringList ours = settings::defaults().keys() +
                             QStringList{settings::Currency, settings::PayoutRounding, settings::TournamentMoney};
    for (const auto& [key, value] : file.entries())
        if (!ours.contains(key))
            QVERIFY2(written->contains(key) && *written->find(key) == value, qPrintable(key));
    // An unusable value is either replaced or its key is gone, as for a currency at its default.
    // The tournament money is left out because the change of the buy-in above has already replaced
    // it.
    for (const QString& key : unusable)
        if (key != settings::TournamentMoney && written->contains(key))
            QVERIFY2(!(*written->find(key) == *file.find(key)), qPrintable(key));
    auto next = loaded();
    // What the panel showed in place of the unusable values is now what the file says, so the next
    // start looks the same and has nothing to report.
    QCOMPARE(panelState(next->prefsPanel()), panel);
    QVERIFY(lastStore().problems().isEmpty());
}

void TestPreferences::liveViewSettings_data()
{
    QTest::addColumn<PlistDict>("file"); // the settings file
    QTest::addColumn<bool>("on");
    QTest::addColumn<int>("port");
    // Without the keys the live view is off and the port is 8765, which is also what the rows with
    // an unusable port fall back to.
    QTest::newRow("neither key") << without(without(sevenKeys(), "LiveView"), "LiveViewPort") << false << 8765;
    QTest::newRow("on, own port") << with(with(sevenKeys(), "LiveView", 1), "LiveViewPort", 9191) << true << 9191;
    QTest::newRow("numbers as text") << with(with(sevenKeys(), "LiveView", "1"), "LiveViewPort", "8080") << true
                                     << 8080;
    QTest::newRow("port 0") << with(sevenKeys(), "LiveViewPort", 0) << false << 8765;
    // Each key is judged for itself: the live view stays on although its port of 70000 cannot be
    // used. In the last row it is the other way round, and the port of 9090 is kept.
    QTest::newRow("port too big") << with(with(sevenKeys(), "LiveView", 1), "LiveViewPort", 70000) << true << 8765;
    QTest::newRow("port not a number") << with(sevenKeys(), "LiveViewPort", "abc") << false << 8765;
    QTest::newRow("a dictionary") << with(sevenKeys(), "LiveView", PlistDict{}) << false << 9090;
}

void TestPreferences::liveViewSettings()
{
    QFETCH(PlistDict, file);
    QFETCH(bool, on);
    QFETCH(int, port);
    QVERIFY(platform::writePropertyList(platform::settingsFilePath(), PlistValue(file)).ok);
    auto prefs = loaded();
    QCOMPARE(child<QCheckBox>(prefs->prefsPanel(), "liveViewButton")->isChecked(), on);
    QCOMPARE(child<QSpinBox>(prefs->prefsPanel(), "liveViewPort")->value(), port);
    QCOMPARE(heldSettings(prefs->settings()).find(QStringLiteral("LiveView"))->toInt(), on ? 1 : 0);
    QCOMPARE(heldSettings(prefs->settings()).find(QStringLiteral("LiveViewPort"))->toInt(), port);

    // Kept by every later write, as numbers.
    child<QCheckBox>(prefs->prefsPanel(), "liveViewButton")->setChecked(!on);
    closePanel(*prefs);
    const auto written = platform::readDictionary(platform::settingsFilePath());
    QCOMPARE(written->find(QStringLiteral("LiveView"))->type(), PlistValue::Type::Integer);
    QCOMPARE(written->find(QStringLiteral("LiveView"))->toInt(), on ? 0 : 1);
    QCOMPARE(written->find(QStringLiteral("LiveViewPort"))->type(), PlistValue::Type::Integer);
    QCOMPARE(written->find(QStringLiteral("LiveViewPort"))->toInt(), port);
}

void TestPreferences::breakLengthTakesWholeMinutes_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored"); // the break length was 12 before
    QTest::addColumn<bool>("refused");

    QTest::newRow("whole minutes") << "20"
                                   << "20" << false;
    // Blanks around the number are ignored and the comma is read as a group separator, so 1,500 is
    // stored as 1500.
    QTest::newRow("with spaces and a group separator") << " 1,500 "
                                                       << "1500" << false;
    QTest::newRow("text") << "abc"
                          << "12" << true;
    QTest::newRow("number and unit") << "10 min"
                                     << "12" << true;
    QTest::newRow("nothing") << ""
                             << "12" << true;
    QTest::newRow("fraction") << "7.5"
                              << "12" << true;
    QTest::newRow("zero") << "0"
                          << "12" << true;
    QTest::newRow("negative") << "-3"
                              << "12" << true;
    // Not refused but brought down to 2147483647, the largest 32-bit int.
    QTest::newRow("beyond the range") << "99999999999"
                                      << "2147483647" << false;
}

void TestPreferences::breakLengthTakesWholeMinutes()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(bool, refused);
    QVERIFY(platform::writePropertyList(platform::settingsFilePath(), PlistValue(sevenKeys())).ok);
    auto prefs = loaded();
    QLineEdit* field = child<QLineEdit>(prefs->prefsPanel(), "breakLength");
    prefs->editPrefs();
    // The field is emptied first, since the file has put 12 into it. In the row that types
    // nothing, this leaves it empty, which is refused.
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, typed);
    // What cannot be used is marked as it is typed.
    QCOMPARE(numberField::value(field).has_value(), !refused);
    QCOMPARE(field->toolTip().startsWith(QStringLiteral("Type the length of a break")), refused);

    // An answer is queued just for the rows that expect an alert; in the others it would be left
    // over and fail cleanup().
    AlertScript::answer(refused ? QList<int>{1} : QList<int>{});
    closePanel(*prefs);
    QCOMPARE(AlertScript::shown().size(), refused ? 1 : 0);
    if (refused) {
        QCOMPARE(AlertScript::shown().first().title, QStringLiteral("Break length not changed"));
        // The alert quotes the text as it was typed, so the row with an empty field looks for a
        // pair of quotes with nothing between them.
        QVERIFY(AlertScript::shown().first().message.contains(QStringLiteral("\"%1\"").arg(typed)));
    }
    const auto written = platform::readDictionary(platform::settingsFilePath());
    QVERIFY(written);
    const PlistValue* length = written->find(QStringLiteral("BreakLength"));
    QVERIFY(length);
    QCOMPARE(length->type(), PlistValue::Type::String);
    // After a refusal this is the earlier 12. The field is set back to it as well, so the panel
    // does not go on showing a text that was not taken.
    QCOMPARE(length->toString(), stored);
    QCOMPARE(heldSettings(prefs->settings()).find(QStringLiteral("BreakLength"))->toString(), stored);
    QCOMPARE(field->text(), stored);
}

void TestPreferences::failedWriteIsReported_data()
{
    QTest::addColumn<FailingWrites::Kind>("kind");
    QTest::newRow("read-only directory") << FailingWrites::Kind::ReadOnlyDirectory;
    QTest::newRow("file size limit") << FailingWrites::Kind::FileSizeLimit;
}

void TestPreferences::failedWriteIsReported()
{
    QFETCH(FailingWrites::Kind, kind);
    // A user with administrator rights can write to a read-only directory, so the failure has to
    // be tried out first.
    if (!FailingWrites::works(kind))
        QSKIP("a read-only directory does not stop this user from writing");
    QVERIFY(platform::writePropertyList(platform::settingsFilePath(), PlistValue(sevenKeys())).ok);
    // The bytes are kept so that the old file can be proved untouched, not merely still readable.
    const QByteArray before = readAll(platform::settingsFilePath());
    auto prefs = loaded();
    child<QLineEdit>(prefs->prefsPanel(), "breakLength")->setText(QStringLiteral("20"));

    AlertScript::answer({1});
    {
        // The block limits the failure to the closing of the panel, so that the checks after it
        // can look at the directory under normal conditions.
        FailingWrites failing(kind, m_dir->path());
        closePanel(*prefs);
    }
    QCOMPARE(AlertScript::shown().size(), 1);
    const QString message = AlertScript::shown().first().message;
    QVERIFY2(message.contains(platform::settingsFilePath()), qPrintable(message));
    const QString reason =
        kind == FailingWrites::Kind::FileSizeLimit ? QStringLiteral("too large") : QStringLiteral("ermission denied");
    QVERIFY2(message.contains(reason, Qt::CaseInsensitive), qPrintable(message));
    QCOMPARE(readAll(platform::settingsFilePath()), before);
    // No half-written or temporary file may be left beside the old one.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{"Varnello.plist"});
    // The new settings still hold for this run.
    QCOMPARE(heldSettings(prefs->settings()).find(QStringLiteral("BreakLength"))->toString(), QStringLiteral("20"));
}

void TestPreferences::browseCancelledChangesNothing()
{
    auto prefs = loaded();
    const QString before = panelState(prefs->prefsPanel());
    // An empty path is what a cancelled dialog returns. Two are needed, one for each button.
    FileDialogScript::answer({QString(), QString()});
    child<QPushButton>(prefs->prefsPanel(), "soundForRoundsButton")->click();
    child<QPushButton>(prefs->prefsPanel(), "soundForBreaksButton")->click();
    QCOMPARE(panelState(prefs->prefsPanel()), before);
    QCOMPARE(prefs->roundSound(), platform::defaultSoundPath(QStringLiteral("Glass")));
    QCOMPARE(prefs->breakSound(), platform::defaultSoundPath(QStringLiteral("Blow")));
    // With the default sounds chosen, both dialogs open in the directory of the system's sounds.
    QCOMPARE(FileDialogScript::startDirectories(),
             (QStringList{platform::systemSoundsDirectory(), platform::systemSoundsDirectory()}));
    QVERIFY(platform::playableSoundFilters().first().contains(QStringLiteral("*.wav")));
    QVERIFY(SoundRecorder::played().isEmpty());
}

void TestPreferences::previewPlaysNewChoiceAtOnce()
{
    auto prefs = loaded();
    // Taken before the choice, so that it can be shown later that the clock still has it while the
    // panel plays the new one.
    const QString oldBreak = prefs->breakSound();
    const QString ping = QStringLiteral("/sounds/Ping.aiff");
    FileDialogScript::answer({ping});
    child<QPushButton>(prefs->prefsPanel(), "soundForBreaksButton")->click();
    // The field shows the name without directory and ending; the preview below needs the full
    // path.
    QCOMPARE(child<QLineEdit>(prefs->prefsPanel(), "breakSoundText")->text(), QStringLiteral("Ping"));
    child<QSlider>(prefs->prefsPanel(), "breakVolumeSlider")->setValue(40);
    child<QSlider>(prefs->prefsPanel(), "roundVolumeSlider")->setValue(25);

    // The break is played first and the round second, and the recorder must list them in that
    // order. Both use the volumes now on the sliders, 40 and 25, which have not been saved.
    child<QPushButton>(prefs->prefsPanel(), "previewBreakButton")->click();
    child<QPushButton>(prefs->prefsPanel(), "previewRoundButton")->click();
    QCOMPARE(SoundRecorder::played(),
             (QList<platform::PlayedSound>{{ping, 40}, {platform::defaultSoundPath(QStringLiteral("Glass")), 25}}));
    // The clock keeps the old choice until the panel closes.
    QCOMPARE(heldSettings(prefs->settings()).find(QStringLiteral("BreakSound"))->toString(), oldBreak);
    closePanel(*prefs);
    QCOMPARE(heldSettings(prefs->settings()).find(QStringLiteral("BreakSound"))->toString(), ping);
    QCOMPARE(heldSettings(prefs->settings()).find(QStringLiteral("BreakVolume"))->toInt(), 40);
}

void TestPreferences::volumeFieldsFollowSliders()
{
    auto prefs = loaded();
    const QWidget* form = prefs->prefsPanel();
    // The pairs must follow each other in both directions without touching the other pair: the
    // slider leads here, and the number field does for the break volume below.
    child<QSlider>(form, "roundVolumeSlider")->setValue(35);
    QCOMPARE(child<QSpinBox>(form, "volumeAdjustRound")->value(), 35);
    QCOMPARE(child<QSpinBox>(form, "volumeAdjustBreak")->value(), 100);
    QCOMPARE(child<QSlider>(form, "breakVolumeSlider")->value(), 100);
    child<QSpinBox>(form, "volumeAdjustBreak")->setValue(5);
    QCOMPARE(child<QSlider>(form, "breakVolumeSlider")->value(), 5);
    QCOMPARE(child<QSlider>(form, "roundVolumeSlider")->value(), 35);
    QCOMPARE(child<QSlider>(form, "roundVolumeSlider")->maximum(), 100);
    QCOMPARE(child<QSpinBox>(form, "volumeAdjustRound")->maximum(), 100);
}

void TestPreferences::defaultSoundsPlayToTheEnd_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("minimumMs");
    QTest::addColumn<int>("maximumMs");
    // The bounds are in milliseconds. They are wide enough for small differences between decoders
    // and still notice a sound that is cut short or mixed up with the other.
    QTest::newRow("Glass") << "Glass" << 500 << 1600;
    QTest::newRow("Blow") << "Blow" << 1800 << 3500;
}

void TestPreferences::defaultSoundsPlayToTheEnd()
{
    QFETCH(QString, name);
    QFETCH(int, minimumMs);
    QFETCH(int, maximumMs);
    const QString path = platform::defaultSoundPath(name);
    QVERIFY2(QFile::exists(path), qPrintable(path));

    QMediaPlayer player;
    QAudioOutput output;
    // Silent, but the player still runs through the sound as usual.
    output.setVolume(0);
    player.setAudioOutput(&output);
    player.setSource(QUrl::fromLocalFile(path));
    // Loading goes on in the background, and the duration can be relied on only once it has
    // finished.
    QTRY_VERIFY(player.mediaStatus() == QMediaPlayer::LoadedMedia);
    QVERIFY2(player.duration() >= minimumMs && player.duration() <= maximumMs,
             qPrintable(QString::number(player.duration())));
    // Play the last tenth of a second only: the end must be reached without error.
    player.setPosition(player.duration() - 100);
    player.play();
    QTRY_COMPARE_WITH_TIMEOUT(player.mediaStatus(), QMediaPlayer::EndOfMedia, 3000);
    QCOMPARE(player.error(), QMediaPlayer::NoError);
}

void TestPreferences::menuOpensPanelAndClockSeesSettings()
{
    // The file has to be there before the app is made, since the app reads it at its start.
    QVERIFY(platform::writePropertyList(platform::settingsFilePath(), PlistValue(sevenKeys())).ok);
    Varnello app;
    SetupController& setup = app.setupController();
    QVERIFY(sameEntries(heldSettings(setup.settings()), withSpeech(sevenKeys())));
    // The addresses are compared: the setup hands out the store's own settings and not a copy,
    // which would go stale at the next change.
    QCOMPARE(&setup.settings(), &app.settings().settings());

    QAction* action = app.mainWindow().findChild<QAction*>("actionPreferences");
    QCOMPARE(action->text(), QStringLiteral("Preferences…"));
    QVERIFY(!action->shortcut().isEmpty());
    action->trigger();
    QDialog* panel = setup.preferences().prefsPanel();
    QVERIFY(panel->isVisible());
    // The panel belongs to the main window when it is opened by the app.
    QCOMPARE(panel->parentWidget(), &app.mainWindow());

    child<QCheckBox>(setup.preferences().prefsPanel(), "playSoundsButton")->setChecked(false);
    // Closing the window is enough for the clock to see the change; no further step takes it over.
    panel->close();
    QCOMPARE(heldSettings(setup.settings()).find(QStringLiteral("PlaySounds"))->toInt(), 0);
}

void TestPreferences::speechSettingsAreShownAndKept_data()
{
    QTest::addColumn<PlistDict>("file"); // empty: no settings file
    QTest::addColumn<QString>("panel");
    QTest::addColumn<Settings::Speech>("kept");

    QTest::newRow("first start: off, one minute")
        << PlistDict{} << "speak=off voice=Default voice rate=0 volume=100 warning=1 minute before the end of a level"
        << Settings::Speech{};
    QTest::newRow("stored choices")
        << speechFile(1, "test", "Bob", -4, 60, 5)
        << "speak=on voice=Bob rate=-4 volume=60 warning=5 minutes before the end of a level"
        << Settings::Speech{true, "test", "Bob", -4, 60, 5};
    QTest::newRow("warning off") << speechFile(1, "test", "Alice", 0, 100, 0)
                                 << "speak=on voice=Alice rate=0 volume=100 warning=Off"
                                 << Settings::Speech{true, "test", "Alice", 0, 100, 0};
    // Numbers out of range are moved to the nearest end, 99 to 10 and -5 to 0. A warning of 3
    // minutes has no such end and falls back to 1 minute.
    QTest::newRow("out of range and of the wrong type")
        << speechFile(1, "test", "Bob", 99, -5, 3)
        << "speak=on voice=Bob rate=10 volume=0 warning=1 minute before the end of a level"
        << Settings::Speech{true, "test", "Bob", 10, 0, 1};
    // Numbers given as text are used as numbers; a dictionary cannot be used, so the warning is 1
    // minute.
    QTest::newRow("text numbers, dictionary warning")
        << speechFile(1, "test", "Bob", "-2", "35", PlistDict{})
        << "speak=on voice=Bob rate=-2 volume=35 warning=1 minute before the end of a level"
        << Settings::Speech{true, "test", "Bob", -2, 35, 1};
}

void TestPreferences::speechSettingsAreShownAndKept()
{
    QFETCH(PlistDict, file);
    QFETCH(QString, panel);
    QFETCH(Settings::Speech, kept);
    if (!file.isEmpty())
        QVERIFY(platform::writePropertyList(platform::settingsFilePath(), PlistValue(file)).ok);

    auto prefs = loaded();
    // Compared before the panel is shown. The stored voice is already in the menu then, although
    // the engine has not yet said which voices it has.
    QCOMPARE(speechState(prefs->prefsPanel()), panel);
    QVERIFY(child<QLabel>(prefs->prefsPanel(), "speechStatus")->isHidden());
    for (QWidget* control : speechControls(prefs->prefsPanel()))
        QVERIFY2(control->isEnabled(), qPrintable(control->objectName()));
    QVERIFY(prefs->settings().speech == kept);
    const QString shots = qEnvironmentVariable("VARNELLO_SCREENSHOT_DIR");
    if (!shots.isEmpty()) {
        prefs->editPrefs();
        QVERIFY(prefs->prefsPanel()->grab().save(QDir(shots).filePath(QStringLiteral("preferences.png"))));
    }

    // Closing writes them; the next start shows them again.
    closePanel(*prefs);
    // Compared as settings and not as entries, because rows with text or out-of-range numbers are
    // written back in corrected form.
    QVERIFY(speechOf(*platform::readDictionary(platform::settingsFilePath())) == kept);
    // The temporary controller lives until the end of the whole comparison, so its panel can be
    // read within it.
    QCOMPARE(speechState(loaded()->prefsPanel()), panel);
}

void TestPreferences::speechChoicesReachTheFile()
{
    auto prefs = loaded();
    const QWidget* form = prefs->prefsPanel();
    prefs->editPrefs();
    // The voices arrive some time after the panel is shown. Choosing Alice before that would do
    // nothing, as setCurrentText() ignores a text that is not in the menu.
    QTRY_COMPARE(child<QComboBox>(form, "speechVoiceMenu")->count(), 3); // default, Alice, Bob
    child<QCheckBox>(form, "speakAnnouncementsButton")->setChecked(true);
    child<QComboBox>(form, "speechVoiceMenu")->setCurrentText(QStringLiteral("Alice"));
    child<QSlider>(form, "speechRateSlider")->setValue(3);
    child<QSlider>(form, "speechVolumeSlider")->setValue(80);
    // The menu begins with Off, followed by 1 minute, so index 2 is the 2 minutes expected below.
    child<QComboBox>(form, "warningMenu")->setCurrentIndex(2);
    QVERIFY(!prefs->settings().speech.speak); // the clock sees it only on closing
    closePanel(*prefs);

    // The engine "test" was not chosen separately: it is stored along with the voice, which
    // belongs to it.
    const Settings::Speech expected{true, "test", "Alice", 3, 80, 2};
    QVERIFY(prefs->settings().speech == expected);
    const auto written = platform::readDictionary(platform::settingsFilePath());
    QVERIFY(speechOf(*written) == expected);
    QCOMPARE(written->find(QStringLiteral("SpeakAnnouncements"))->type(), PlistValue::Type::Integer);
    // A later write of the other settings keeps them.
    auto next = loaded();
    child<QLineEdit>(next->prefsPanel(), "breakLength")->setText(QStringLiteral("7"));
    closePanel(*next);
    QVERIFY(speechOf(*platform::readDictionary(platform::settingsFilePath())) == expected);
}

void TestPreferences::missingSpeechDisablesTheControls_data()
{
    QTest::addColumn<EngineVoices>("engines");
    QTest::addColumn<QString>("message");
    // Two different cases: no engine at all, and an engine that is there but has an empty list of
    // voices. They need different advice, so each has a message of its own.
    QTest::newRow("no engine") << EngineVoices{}
                               << "No speech engine is installed, so announcements cannot be spoken. Install the "
                                  "packages qt6-speech-speechd-plugin and speech-dispatcher-espeak-ng (or "
                                  "qt6-speech-flite-plugin), then start Varnello again.";
    QTest::newRow("engine without voices")
        << EngineVoices{{QStringLiteral("flite"), {}}}
        << "The speech engine flite offers no voice it can speak with, so announcements cannot be spoken. Reinstall "
           "the engine (for flite, the package qt6-speech-flite-plugin), then start Varnello again.";
}

void TestPreferences::missingSpeechDisablesTheControls()
{
    QFETCH(EngineVoices, engines);
    QFETCH(QString, message);
    // Set before the panel exists, so that it finds these engines when it starts to look for
    // voices.
    SpeechRecorder::setEngines(engines);
    // Speech is on and has a voice, rate and volume of its own, so there is something to lose when
    // the panel is closed without an engine.
    const PlistDict file = speechFile(1, "flite", "slt", 2, 70, 2);
    QVERIFY(platform::writePropertyList(platform::settingsFilePath(), PlistValue(file)).ok);

    auto prefs = loaded();
    prefs->editPrefs();
    // The message comes only after the engines have been asked, which follows the showing of the
    // panel.
    QTRY_VERIFY(child<QLabel>(prefs->prefsPanel(), "speechStatus")->isVisible());
    QTRY_COMPARE(child<QLabel>(prefs->prefsPanel(), "speechStatus")->text(), message);
    QVERIFY(child<QLabel>(prefs->prefsPanel(), "speechEngineLine")->isHidden());
    const QString shots = qEnvironmentVariable("VARNELLO_SCREENSHOT_DIR");
    if (!shots.isEmpty())
        QVERIFY(prefs->prefsPanel()->grab().save(QDir(shots).filePath(QStringLiteral("preferences-no-speech.png"))));
    for (QWidget* control : speechControls(prefs->prefsPanel()))
        QVERIFY2(!control->isEnabled(), qPrintable(control->objectName()));
    // Nothing stored is lost on a computer without speech.
    closePanel(*prefs);
    // The whole file is compared: the disabled controls must not be saved as if the user had
    // turned speech off or picked the default voice.
    QVERIFY(*platform::readDictionary(platform::settingsFilePath()) == file);
}

void TestPreferences::missingVoiceIsToldAndKept()
{
    // The engine "test" offers Alice and Bob, so Carol stands for a voice that was removed or
    // chosen on another computer.
    const PlistValue file(speechFile(1, "test", "Carol", 0, 100, 1));
    QVERIFY(platform::writePropertyList(platform::settingsFilePath(), file).ok);
    auto prefs = loaded();
    const QWidget* form = prefs->prefsPanel();
    // Not known before the engine has started, which it does once the panel is shown.
    QCOMPARE(child<QComboBox>(form, "speechVoiceMenu")->currentText(), QStringLiteral("Carol"));
    prefs->editPrefs();
    // Once the engine has named its voices, the missing one is marked. The mark is for the menu
    // alone: the file keeps the plain name, as checked after the closing.
    QTRY_COMPARE(child<QComboBox>(form, "speechVoiceMenu")->currentText(), QStringLiteral("Carol (not installed)"));
    QVERIFY(child<QLabel>(form, "speechStatus")->isVisible());
    QCOMPARE(child<QLabel>(form, "speechStatus")->text(),
             QStringLiteral("The voice Carol is not installed on this computer; the default "
                            "voice speaks instead. Choose another voice to replace it."));
    // Unlike a missing engine, a missing voice leaves the controls usable, since the default voice
    // can speak and another can be chosen.
    for (QWidget* control : speechControls(form))
        QVERIFY2(control->isEnabled(), qPrintable(control->objectName()));
    closePanel(*prefs);
    QCOMPARE(speechOf(*platform::readDictionary(platform::settingsFilePath())).voice, QStringLiteral("Carol"));

    auto next = loaded();
    next->editPrefs();
    // Carol is still offered as the fourth entry, so that opening the panel does not replace the
    // stored choice. Choosing Bob clears the message at once, before anything is saved.
    QTRY_COMPARE(child<QComboBox>(next->prefsPanel(), "speechVoiceMenu")->count(), 4); // default, Alice, Bob, Carol
    child<QComboBox>(next->prefsPanel(), "speechVoiceMenu")->setCurrentText(QStringLiteral("Bob"));
    QVERIFY(child<QLabel>(next->prefsPanel(), "speechStatus")->isHidden());
    closePanel(*next);
    QCOMPARE(speechOf(*platform::readDictionary(platform::settingsFilePath())).voice, QStringLiteral("Bob"));
}

void TestPreferences::testVoiceSpeaksWithThePanelsChoices()
{
    auto prefs = loaded();
    const QWidget* form = prefs->prefsPanel();
    prefs->editPrefs();
    QTRY_COMPARE(child<QComboBox>(form, "speechVoiceMenu")->count(), 3);
    // Announcements off: the test still speaks, so the voice can be chosen before turning them on.
    child<QComboBox>(form, "speechVoiceMenu")->setCurrentText(QStringLiteral("Bob"));
    // Neither value has been saved when the button is clicked, so the sentence shows that the test
    // takes them from the controls.
    child<QSlider>(form, "speechRateSlider")->setValue(-5);
    child<QSlider>(form, "speechVolumeSlider")->setValue(30);
    child<QPushButton>(form, "testVoiceButton")->click();
    QTRY_COMPARE(SpeechRecorder::spoken(),
                 (QList<platform::SpokenSentence>{{SpeechPreferences::sampleSentence(), {"test", "Bob", -5, 30}}}));
    // The numbers are spelled out here, as for an engine that is not known to read digits;
    // voicesOfTheRoomsLanguage() has the form with digits.
    QCOMPARE(SpeechPreferences::sampleSentence(),
             QStringLiteral("Level five. Small blind one hundred fifty, big blind three hundred. Ante twenty-five."));
    QVERIFY(SoundRecorder::played().isEmpty());
}

// The app in German: the voices listed are German ones and the sample is German; an engine without a German voice
// lists its English ones, speaks English and says so, with what to install.
void TestPreferences::voicesOfTheRoomsLanguage_data()
{
    QTest::addColumn<QStringList>("germanVoices");
    QTest::addColumn<QStringList>("menu");
    QTest::addColumn<QString>("status");
    QTest::addColumn<platform::SpokenSentence>("sample");
    // With the default voice chosen, the first voice of the language speaks, here Anna. The last
    // part of the expected voice is the language the sentence is spoken in.
    QTest::newRow("German voices") << QStringList{"Anna", "Bernd"} << QStringList{"Standardstimme", "Anna", "Bernd"}
                                   << ""
                                   << platform::SpokenSentence{"Stufe 5. Small Blind 150, Big Blind 300. Ante 25.",
                                                               {"test", "Anna", 0, 100, "de"}};
    // Without a German voice, text and voice change to English together, so that Alice does not
    // read German. The menus and the message stay German.
    QTest::newRow("no German voice")
        << QStringList() << QStringList{"Standardstimme", "Alice", "Bob"}
        << "Die Sprachausgabe test hat keine deutsche Stimme, daher werden die Ansagen auf Englisch gesprochen. Um sie "
           "auf Deutsch zu hören, installieren Sie die Pakete qt6-speech-speechd-plugin und "
           "speech-dispatcher-espeak-ng und starten Sie Varnello dann neu."
        << platform::SpokenSentence{"Level 5. Small blind 150, big blind 300. Ante 25.", {"test", "Alice", 0, 100, "en"}};
}

void TestPreferences::voicesOfTheRoomsLanguage()
{
    QFETCH(QStringList, germanVoices);
    QFETCH(QStringList, menu);
    QFETCH(QString, status);
    QFETCH(platform::SpokenSentence, sample);
    platform::useLanguage(QStringLiteral("de"));
    // The language holds for the whole process. The guard sets it back even if a check returns
    // early, and as it is made before the panel, it does so after the panel has gone.
    const auto english = qScopeGuard([] { platform::useLanguage(QStringLiteral("en")); });
    SpeechRecorder::setVoices(QStringLiteral("test"), QStringLiteral("de"), germanVoices);
    // The sample then has 150 in digits and not in words, which differ from one language to the
    // next.
    SpeechRecorder::setReadsDigits(QStringLiteral("test"), true);
    auto prefs = loaded();
    const QWidget* form = prefs->prefsPanel();
    prefs->editPrefs();
    auto* voices = child<QComboBox>(form, "speechVoiceMenu");
    QTRY_COMPARE(voices->count(), menu.size());
    for (int i = 0; i < menu.size(); ++i)
        QCOMPARE(voices->itemText(i), menu.at(i));
    QCOMPARE(child<QLabel>(form, "speechStatus")->text(), status);
    // The line is shown just when there is something to say, so with German voices it has to be
    // hidden and not merely empty.
    QCOMPARE(child<QLabel>(form, "speechStatus")->isVisible(), !status.isEmpty());
    child<QPushButton>(form, "testVoiceButton")->click();
    QTRY_COMPARE(SpeechRecorder::spoken(), QList<platform::SpokenSentence>{sample});
    closePanel(*prefs);
}

// The real player: the sentence follows the chime's end, well before the wait for a silent player gives up.
void TestPreferences::speechWaitsForTheRealSoundToEnd()
{
    // From here on the real player is used, which reports the end of a sound itself. The sentences
    // still go to the speech recorder.
    SoundRecorder::disable();
    // Twice: the second time the same player plays the sound again.
    for (const QString& sentence : {QStringLiteral("Level two."), QStringLiteral("Level three.")}) {
        QElapsedTimer elapsed;
        elapsed.start();
        // Played at volume 0: nothing is heard, but the sound takes its time and reaches its end.
        platform::playSound(platform::defaultSoundPath(QStringLiteral("Glass")), 0);
        // The sound has to count as playing as soon as playSound() returns. Otherwise the sentence
        // given next would find silence and start over it.
        QVERIFY(!platform::AudioActivity::instance().isQuiet());
        platform::say(sentence);
        // Gives a sentence that does not wait the chance to come out, so that the next check can
        // catch it.
        QCoreApplication::processEvents();
        QVERIFY(!SpeechRecorder::spokenTexts().contains(sentence));
        // How long the player takes to report the end varies with the machine; what matters is that
        // the sentence never starts while the sound is still playing, and that it follows soon after.
        bool spokeOverSound = false;
        // The condition is tried again and again for up to 5 seconds. The flag keeps its value
        // once set, so the verdict comes from the first look that finds the sentence spoken and
        // cannot be covered up by the quiet that follows.
        const bool spoken = QTest::qWaitFor([&] {
            const bool said = SpeechRecorder::spokenTexts().contains(sentence);
            spokeOverSound = spokeOverSound || (said && !platform::AudioActivity::instance().isQuiet());
            return said;
        }, 5000);
        QVERIFY2(spoken, qPrintable(QString::number(elapsed.elapsed())));
        QVERIFY(!spokeOverSound);
        QVERIFY(platform::AudioActivity::instance().isQuiet());
    }
}

// What went wrong is told as it was: an engine that cannot start, one that broke off and said it again, one that
// never got a sentence through; the sounds are never blamed. Each panel says which engine and voice speak.
void TestPreferences::unheardSpeechIsTold_data()
{
    QTest::addColumn<EngineVoices>("engines");
    QTest::addColumn<QString>("voice");
    QTest::addColumn<QString>("cannotStart");
    QTest::addColumn<int>("breakOffs"); // of the whole sample; -1: always
    QTest::addColumn<QString>("brokenSentence");
    QTest::addColumn<QString>("engineLine");
    QTest::addColumn<QString>("status");

    // With flite alone the advice is to install speech-dispatcher; with both engines it is to
    // choose another voice. With two engines the menu also adds the engine's name to a voice, as
    // in "slt (flite)".
    const EngineVoices fliteOnly{{QStringLiteral("flite"), {QStringLiteral("awb"), QStringLiteral("slt")}}};
    const EngineVoices both{{QStringLiteral("speechd"), {QStringLiteral("English (America)")}},
                            {QStringLiteral("flite"), {QStringLiteral("awb"), QStringLiteral("slt")}}};
    const QString ante = QStringLiteral("Ante twenty-five.");
    QTest::newRow("heard") << fliteOnly << "slt" << "" << 0 << ""
                           << "Announcements are spoken by flite with the voice slt." << "";
    QTest::newRow("default voice") << fliteOnly << "" << "" << 0 << ""
                                   << "Announcements are spoken by flite with its default voice, awb." << "";
    // The sample breaks off once and is then said in full, so the message is milder and no
    // sentence is named.
    QTest::newRow("broke off once, then said whole")
        << both << "slt (flite)" << "" << 1 << "" << "Announcements are spoken by flite with the voice slt."
        << "The speech engine flite broke off at first, then said it in full. Choose a voice of speech-dispatcher "
           "above, then press Test Voice.";
    // The sample as a whole breaks off each time, and of its sentences one does too. That one is
    // named, which shows that the sample is tried again in parts.
    QTest::newRow("a sentence never said")
        << fliteOnly << "slt" << "" << -1 << ante << "Announcements are spoken by flite with the voice slt."
        << "The speech engine flite broke off (Audio streaming error) and did not say “Ante twenty-five.”, even "
           "when tried again. Sounds are not affected. The speech-dispatcher engine speaks more steadily: install "
           "the packages qt6-speech-speechd-plugin and speech-dispatcher-espeak-ng, then start Varnello again.";
    QTest::newRow("speech-dispatcher broke off")
        << both << "English (America) (speech-dispatcher)" << "" << -1 << ante
        << "Announcements are spoken by speech-dispatcher with the voice English (America)."
        << "The speech engine speech-dispatcher broke off (Audio streaming error) and did not say “Ante "
           "twenty-five.”, even when tried again. Sounds are not affected. Choose another voice above, then press "
           "Test Voice.";
    // The line about the engine names no voice, because an engine that did not start has not told
    // which it has. The message gives the engine's own reason.
    QTest::newRow("cannot start") << fliteOnly << "Default voice" << "No audio device" << 0 << ""
                                  << "Announcements are spoken by flite."
                                  << "The speech engine flite cannot start: No audio device. The speech-dispatcher "
                                     "engine speaks more steadily: install the packages qt6-speech-speechd-plugin "
                                     "and speech-dispatcher-espeak-ng, then start Varnello again.";
}

void TestPreferences::unheardSpeechIsTold()
{
    QFETCH(EngineVoices, engines);
    QFETCH(QString, voice);
    QFETCH(QString, cannotStart);
    QFETCH(int, breakOffs);
    QFETCH(QString, brokenSentence);
    QFETCH(QString, engineLine);
    QFETCH(QString, status);

    SpeechRecorder::setEngines(engines);
    SpeechRecorder::setCannotStart(cannotStart);
    // The rows with 0 leave the recorder as it is, so their sample goes through at the first
    // attempt.
    if (breakOffs != 0)
        SpeechRecorder::breakOffOn(SpeechPreferences::sampleSentence(), breakOffs);
    if (!brokenSentence.isEmpty())
        SpeechRecorder::breakOffOn(brokenSentence);
    auto prefs = loaded();
    const QWidget* form = prefs->prefsPanel();
    prefs->editPrefs();
    // An engine that cannot start brings no voices to wait for. In the other rows the voice to be
    // chosen must have arrived in the menu.
    if (cannotStart.isEmpty())
        QTRY_VERIFY(child<QComboBox>(form, "speechVoiceMenu")->count() > 1);
    if (!voice.isEmpty())
        child<QComboBox>(form, "speechVoiceMenu")->setCurrentText(voice);
    child<QPushButton>(form, "testVoiceButton")->click();
    // Waits for the first sign of an outcome, be it a spoken sentence or a message. The rows go
    // different ways from here, so there is no single event to wait for.
    QTRY_VERIFY(!SpeechRecorder::spoken().isEmpty() || child<QLabel>(form, "speechStatus")->isVisible());
    if (status.isEmpty()) {
        // Asks for what was heard and not for what was handed to the engine, because a sentence
        // that broke off has been handed over too.
        QTRY_COMPARE(SpeechRecorder::heardTexts(), QStringList{SpeechPreferences::sampleSentence()});
        QVERIFY(child<QLabel>(form, "speechStatus")->isHidden());
    } else {
        QTRY_COMPARE(child<QLabel>(form, "speechStatus")->text(), status);
        QVERIFY(child<QLabel>(form, "speechStatus")->isVisible());
    }
    QCOMPARE(child<QLabel>(form, "speechEngineLine")->text(), engineLine);
    // Speech that failed leaves the controls usable, as another voice or another attempt may help.
    for (QWidget* control : speechControls(form))
        QVERIFY2(control->isEnabled(), qPrintable(control->objectName()));
    const QString shots = qEnvironmentVariable("VARNELLO_SCREENSHOT_DIR");
    if (!shots.isEmpty())
        QVERIFY(prefs->prefsPanel()->grab().save(
            QDir(shots).filePath(QStringLiteral("preferences-speech-%1.png").arg(QTest::currentDataTag()))));

    // A test that works clears the message.
    SpeechRecorder::setCannotStart(QString());
    SpeechRecorder::setEngines(engines);
    if (cannotStart.isEmpty()) {
        SpeechRecorder::breakOffOn(SpeechPreferences::sampleSentence(), 0);
        SpeechRecorder::breakOffOn(brokenSentence, 0);
        SpeechRecorder::clear();
        child<QPushButton>(form, "testVoiceButton")->click();
        // The old message goes with the click itself and must still be gone once the sample has
        // been heard. The row whose engine could not start is left out of this part.
        QVERIFY(child<QLabel>(form, "speechStatus")->isHidden());
        QTRY_COMPARE(SpeechRecorder::heardTexts(), QStringList{SpeechPreferences::sampleSentence()});
        QVERIFY(child<QLabel>(form, "speechStatus")->isHidden());
    }
}

// The panel is built the first time it is asked for, long after the start: it shows the settings in force then
// and what went wrong with the sounds and the voice in the meantime.
void TestPreferences::builtWhenFirstAskedFor()
{
    SpeechRecorder::setEngines({{QStringLiteral("flite"), {QStringLiteral("awb")}}});
    SpeechRecorder::setCannotStart(QStringLiteral("No audio device"));
    // Makes the recorder look for the files, without which the missing sound further down would
    // pass as played.
    SoundRecorder::lookAtFiles(true);
    auto prefs = loaded();

    // Changed through the store while there is no panel yet, so the panel cannot have been told
    // and has to ask for the settings when it is built.
    Settings changed = lastStore().settings();
    changed.liveView = true;
    changed.payoutRounding = 25;
    lastStore().change(changed);
    const QString missing = QDir(m_dir->path()).filePath(QStringLiteral("Gone.wav"));
    platform::playSound(missing, 50);
    QSignalSpy cannotStart(&platform::SpeechStatus::instance(), &platform::SpeechStatus::cannotStart);
    platform::say(QStringLiteral("Level 2."), {QStringLiteral("flite"), QString(), 0, 100, QStringLiteral("en")});
    // The failure has to be over before the panel is opened; otherwise the panel would learn of it
    // by the signal and not from what was kept.
    QTRY_VERIFY(!cannotStart.isEmpty());

    // This is where the panel is built. It must show both changed settings and both problems,
    // although all four are older than the panel.
    prefs->editPrefs();
    const QWidget* form = prefs->prefsPanel();
    QVERIFY(child<QCheckBox>(form, "liveViewButton")->isChecked());
    QCOMPARE(child<QSpinBox>(form, "payoutRounding")->value(), 25);
    QVERIFY(child<QGroupBox>(form, "soundProblemBox")->isVisible());
    QVERIFY(child<QLabel>(form, "soundProblemText")->text().contains(missing));
    QVERIFY(child<QLabel>(form, "speechStatus")->isVisible());
    QVERIFY(child<QLabel>(form, "speechStatus")->text().startsWith(
        QStringLiteral("The speech engine flite cannot start: No audio device.")));
    closePanel(*prefs);
    // Closing saves what the controls show, so controls built with older values would put the
    // change back.
    QCOMPARE(lastStore().settings().payoutRounding, 25);
    QVERIFY(lastStore().settings().liveView);
    // The switch belongs to the recorder and not to this test, so it is turned off for whatever
    // runs next.
    SoundRecorder::lookAtFiles(false);
}

QTEST_MAIN(TestPreferences)
#include "tst_Preferences.moc"
