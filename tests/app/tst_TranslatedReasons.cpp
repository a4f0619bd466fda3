#include <QDir>
#include <QLabel>
#include <QTest>

#include <memory>

#include "Alerts.h"
#include "Children.h"
#include "ClockPage.h"
#include "FileBytes.h"
#include "Languages.h"
#include "LogCapture.h"
#include "Paths.h"
#include "PreferencesController.h"
#include "ScriptedSeams.h"
#include "SetupController.h"
#include "Sound.h"
#include "Varnello.h"

using platform::AlertScript;

namespace {
// A binary presets file that lost its last bytes: the table that says where its objects are is gone.
QByteArray cutOffBinaryPresets()
{
    return QByteArray("bplist00\xD1\x01\x02", 11);
}
} // namespace

// Why a file could not be read or a sound cannot be heard is said below the windows, in the files' and the
// sound's own code; under a translation the whole message the user reads is in that language, while the log
// keeps the English a bug report quotes.
class TestTranslatedReasons : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void reasonsAreInTheAppsLanguage_data();
    void reasonsAreInTheAppsLanguage();

private:
    std::unique_ptr<ScriptedSeams> m_seams;
};

void TestTranslatedReasons::initTestCase()
{
    QCOMPARE(platform::useLanguage(QStringLiteral("de")), QStringLiteral("de"));
}

void TestTranslatedReasons::init()
{
    m_seams = std::make_unique<ScriptedSeams>();
    QVERIFY(m_seams->isValid());
}

void TestTranslatedReasons::cleanup()
{
    QCOMPARE(AlertScript::pendingAnswers(), 0);
    m_seams.reset();
}

void TestTranslatedReasons::cleanupTestCase()
{
    platform::useLanguage(QStringLiteral("en"));
    QLocale::setDefault(QLocale::c());
}

void TestTranslatedReasons::reasonsAreInTheAppsLanguage_data()
{
    QTest::addColumn<QString>("file");     // "presets", "settings" or none
    QTest::addColumn<QByteArray>("bytes"); // of the file; empty: a folder stands at its path
    QTest::addColumn<QString>("shownIn");  // "alert", or the object name of the label that says it
    QTest::addColumn<QString>("german");   // all the user reads (%1: the file's path)
    QTest::addColumn<QString>("logged");   // the line the log keeps, in English; empty: none expected

    QTest::newRow("damaged presets file")
        << "presets" << cutOffBinaryPresets() << "alert"
        << "Die Presets-Datei %1 war ungültig, oder beim Zugriff trat ein Fehler auf.  Datei mit den "
           "Standardeinstellungen überschreiben?\n\nDie Datei ist eine beschädigte binäre Property-Liste: sie ist "
           "abgeschnitten."
        << QString();
    QTest::newRow("presets file that is a folder")
        << "presets" << QByteArray() << "alert"
        << "Die Presets-Datei %1 war ungültig, oder beim Zugriff trat ein Fehler auf.  Datei mit den "
           "Standardeinstellungen überschreiben?\n\nDie Datei ist ein Ordner, ein Gerät oder eine benannte Pipe, "
           "keine gewöhnliche Datei, und wurde daher nicht gelesen."
        << QString();
    QTest::newRow("settings file cut off in a tag")
        << "settings" << QByteArray("<plist><dict><key") << "alert"
        << "Die Einstellungsdatei %1 konnte nicht gelesen werden. Die Datei ist keine gültige Property-Liste: die "
           "Datei endet innerhalb eines Tags (Zeile 1, Spalte 18).  Varnello verwendet die Standardeinstellungen und "
           "lässt die Datei unverändert, bis es seine Einstellungen das nächste Mal speichert; dann legt es eine "
           "Kopie der Datei daneben."
        << "The settings file %1 could not be read: The file is not a valid property list: the file ends inside a "
           "tag (line 1, column 18).";
    QTest::newRow("settings value that cannot be used")
        << "settings" << QByteArray("<plist><dict><key>RoundVolume</key><string>loud</string></dict></plist>")
        << "settingsProblemText"
        << "Die Einstellung „Lautstärke des Klangs für eine neue Stufe“ (RoundVolume) in der Einstellungsdatei ist "
           "„loud“; dieser Wert ist keine Lautstärke von 0 bis 100. Stattdessen wird 100 verwendet.\nDie "
           "Einstellungsdatei behält diese Werte, bis Sie die Einstellungen schließen; dabei werden die hier "
           "gezeigten Einstellungen gespeichert."
        << "The volume of the new-level sound setting (RoundVolume) in the settings file is “loud”, which is not a "
           "volume from 0 to 100; 100 is used instead.";
    QTest::newRow("no audio output")
        << QString() << QByteArray() << "soundStatus"
        << "Klänge können nicht abgespielt werden: es wurde keine Audioausgabe gefunden: kein Soundserver "
           "(PulseAudio oder PipeWire) antwortet und keine Soundkarte ist vorhanden. Starten Sie den Soundserver "
           "oder schließen Sie ein Audiogerät an und starten Sie Varnello dann neu."
        << "Sounds cannot be played on this computer: no audio output was found: no sound server (PulseAudio or "
           "PipeWire) answers and no sound card is there. Start the sound server or connect a sound device, then "
           "start Varnello again.";
}

void TestTranslatedReasons::reasonsAreInTheAppsLanguage()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shownIn);
    QFETCH(QString, german);
    QFETCH(QString, logged);

    QString path;
    if (!file.isEmpty()) {
        path = file == QLatin1String("presets") ? platform::presetsFilePath() : platform::settingsFilePath();
        if (bytes.isEmpty())
            QVERIFY(QDir().mkpath(path));
        else
            QVERIFY(writeBytes(path, bytes));
    }
    const bool alert = shownIn == QLatin1String("alert");
    // "No" keeps the presets file as it is; the settings alert has one button.
    if (alert)
        AlertScript::answer({file == QLatin1String("presets") ? 0 : 1});
    LogCapture log;
    Varnello app;
    QString shown;
    if (alert) {
        const QList<platform::AlertRecord> alerts = AlertScript::shown();
        QCOMPARE(alerts.size(), 1);
        shown = alerts[0].message;
    } else if (shownIn == QLatin1String("soundStatus")) {
        platform::SoundRecorder::setNoAudioOutput();
        platform::playSound(platform::defaultSoundPath(QStringLiteral("Glass")));
        shown = child<QLabel>(&app.clockPage(), "soundStatus")->text();
    } else {
        PreferencesController& preferences = app.setupController().preferences();
        preferences.editPrefs();
        shown = child<QLabel>(preferences.prefsPanel(), qPrintable(shownIn))->text();
        preferences.prefsPanel()->close();
    }
    QCOMPARE(shown, german.contains(u"%1") ? german.arg(path) : german);
    if (!logged.isEmpty())
        QVERIFY2(log.lines().contains(logged.contains(u"%1") ? logged.arg(path) : logged),
                 qPrintable(log.lines().join(u'\n')));
}

QTEST_MAIN(TestTranslatedReasons)
#include "tst_TranslatedReasons.moc"
