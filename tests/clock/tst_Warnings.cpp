/*
 * Runs the assembled clock in a ClockFixture and checks two things a room notices: the colour of
 * the time left and the announcements it hears. The first test steps the clock to a chosen second,
 * then compares text, drawn pixels and badge on both the clock page and a display window. The
 * second follows the recorded speech across two levels, then turns it off in the preferences and
 * expects silence. The order is fixed: settings and levels go in before begin(), and steps() then
 * moves the time.
 */
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "Children.h"
#include "ClockFixture.h"
#include "ClockBoard.h"
#include "ClockPage.h"
#include "DisplayController.h"
#include "DisplayWindows.h"
#include "FitLabel.h"
#include "MainWindow.h"
#include "PreferencesController.h"
#include "Settings.h"
#include "SettingsKeys.h"
#include "SetupController.h"
#include "Sound.h"
#include "Speech.h"
#include "TournamentClock.h"
#include "TourneyController.h"
#include "Urgency.h"
#include "Varnello.h"

using platform::SoundRecorder;
using platform::SpeechRecorder;

namespace {
// How many pixels of the label, as drawn, have exactly this colour.
int pixelsOf(QWidget* label, const QString& color)
{
    // RGB32 gives one opaque 32-bit value per pixel, so a pixel compares directly with
    // QColor::rgb(). Letter edges blended with the background don't match and aren't counted.
    const QImage image = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb wanted = QColor(color).rgb();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            count += line[x] == wanted;
    }
    return count;
}

// Does nothing unless the environment variable names a folder. A failed QVERIFY here returns from
// this helper only, but still marks the running test as failed.
void saveShot(QWidget* widget, const QString& name)
{
    const QString shots = qEnvironmentVariable("VARNELLO_SCREENSHOT_DIR");
    if (!shots.isEmpty())
        QVERIFY(widget->grab().save(QDir(shots).filePath(name)));
}
} // namespace

// The time left as the room sees it, on the real clock page and a display window, and the spoken
// announcements as the assembled app makes them.
class WarningsTest final : public QObject {
    Q_OBJECT
private slots:
    void timeLeftColours_data();
    void timeLeftColours();
    void announcementsFollowThePreferences();
};

// Seconds count from the start: level one runs to 120, the break to 420, and then level two
// begins. The row at 415 thus shows 420 - 415 = 5 seconds.
void WarningsTest::timeLeftColours_data()
{
    QTest::addColumn<int>("seconds"); // into the tournament: a level of 2 minutes, then a break of 5
    QTest::addColumn<bool>("pause");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("color");
    QTest::addColumn<QString>("badge");

    QTest::newRow("61 s: calm") << 59 << false << "1:01"
                                << "#ffffff"
                                << "";
    // Amber starts at exactly 60 seconds left, so this row and the one at 61 hold the limit from
    // both sides; 11 and 10 do the same for red.
    QTest::newRow("60 s: amber") << 60 << false << "1:00"
                                 << "#ff9a1f"
                                 << "";
    QTest::newRow("11 s: amber") << 109 << false << "0:11"
                                 << "#ff9a1f"
                                 << "";
    QTest::newRow("10 s: red") << 110 << false << "0:10"
                               << "#ff5546"
                               << "";
    QTest::newRow("1 s: red") << 119 << false << "0:01"
                              << "#ff5546"
                              << "";
    QTest::newRow("break") << 120 << false << "5:00"
                           << "#5ee39b"
                           << "BREAK";
    QTest::newRow("last seconds of a break stay green") << 415 << false << "0:05"
                                                        << "#5ee39b"
                                                        << "BREAK";
    QTest::newRow("paused") << 30 << true << "1:30"
                            << "#9aa5b4"
                            << "PAUSED";
    // Paused wins over the last seconds: five seconds left would be red while running, but a
    // paused clock is grey.
    QTest::newRow("paused in the last seconds") << 115 << true << "0:05"
                                                << "#9aa5b4"
                                                << "PAUSED";
    // The pause also replaces the break's badge and green: 420 - 200 = 220 seconds, shown as 3:40
    // under PAUSED.
    QTest::newRow("paused in a break") << 200 << true << "3:40"
                                       << "#9aa5b4"
                                       << "PAUSED";
    QTest::newRow("next level: calm again") << 420 << false << "2:00"
                                            << "#ffffff"
                                            << "";
}

void WarningsTest::timeLeftColours()
{
    QFETCH(int, seconds);
    QFETCH(bool, pause);
    QFETCH(QString, time);
    QFETCH(QString, color);
    QFETCH(QString, badge);

    // The 1 in the first level puts a break after it, and BreakLength makes that break five
    // minutes long; the last number of a level is its minutes.
    ClockFixture f({{settings::BreakLength, QStringLiteral("5")}});
    f.setLevels({{100, 200, 0, 1, 2}, {200, 400, 0, 0, 2}});
    f.setPlayers(10, 1000);
    f.app().mainWindow().resize(1100, 760);
    f.app().mainWindow().show();
    f.begin();
    DisplayController* display = f.displays().spawn();
    f.steps(seconds);
    // Pausing comes after the steps, since the clock must first reach the row's second.
    if (pause)
        f.engine().pauseResumeTournament();

    QCOMPARE(f.clockPage().findChild<FitLabel*>("tabTimeTextField")->text(), time);
    QVERIFY2(pixelsOf(f.clockPage().findChild<FitLabel*>("tabTimeTextField"), color) > 500, qPrintable(color));
    QCOMPARE(f.clockPage().findChild<FitLabel*>("tabStateBadge")->text(), badge);
    if (!badge.isEmpty())
        QVERIFY(pixelsOf(f.clockPage().findChild<FitLabel*>("tabStateBadge"), color) > 500); // the badge's own block of colour
    QCOMPARE(urgencyColor(f.clockPage().board().shownUrgency()), color);

    QCOMPARE(display->content()->findChild<FitLabel*>("tabTimeTextField")->text(), time);
    QVERIFY2(pixelsOf(display->content()->findChild<FitLabel*>("tabTimeTextField"), color) > 500, qPrintable(color));
    QCOMPARE(display->content()->findChild<FitLabel*>("tabStateBadge")->text(), badge);

    // Cuts the row's name at the colon, so "60 s: amber" becomes "60 s". "paused in a break" has
    // no colon, stays whole and saves no picture.
    const QString tag = QString::fromLatin1(QTest::currentDataTag()).section(QLatin1Char(':'), 0, 0);
    if (tag == QLatin1String("60 s") || tag == QLatin1String("10 s") || tag == QLatin1String("paused") ||
        tag == QLatin1String("break")) {
        saveShot(&f.app().mainWindow(), QStringLiteral("clock-%1.png").arg(tag.section(QLatin1Char(' '), 0, 1)));
        saveShot(display->displayWindow(), QStringLiteral("display-%1.png").arg(tag.section(QLatin1Char(' '), 0, 1)));
    }
}

void WarningsTest::announcementsFollowThePreferences()
{
    ClockFixture f({{settings::SpeakAnnouncements, 1},
                    {settings::WarningMinutes, 1},
                    {settings::SpeechVoice, QStringLiteral("Bob")},
                    {settings::SpeechEngine, QStringLiteral("test")}});
    f.setLevels({{100, 200, 0, 0, 2}, {200, 400, 50, 0, 2}, {300, 600, 75, 0, 2}});
    f.begin();
    // The whole list is compared, so an extra announcement at the start would fail too.
    QTRY_COMPARE(SpeechRecorder::spokenTexts(), QStringList{"Level one. Small blind one hundred, big blind two hundred."});
    QCOMPARE(SpeechRecorder::spoken().first().options.voice, QStringLiteral("Bob"));
    QCOMPARE(SoundRecorder::played().size(), 1); // the level's sound, which the speech waits for

    // Level one lasts 120 seconds; after 60 of them the one-minute warning is due.
    f.steps(60);
    QTRY_COMPARE(SpeechRecorder::spokenTexts().last(), QStringLiteral("One minute left in this level."));
    f.steps(60);
    QTRY_COMPARE(SpeechRecorder::spokenTexts().last(),
                 QStringLiteral("Level two. Small blind two hundred, big blind four hundred. Ante fifty."));

    // Turned off in the preferences: silent from the moment the panel closes.
    PreferencesController& prefs = f.setup().preferences();
    prefs.editPrefs();
    child<QCheckBox>(prefs.prefsPanel(), "speakAnnouncementsButton")->setChecked(false);
    child<QDialogButtonBox>(prefs.prefsPanel(), "buttonBox")->button(QDialogButtonBox::Close)->click();
    // Taken after the panel closes, as the count that must not grow.
    const int said = int(SpeechRecorder::spoken().size());
    // These 120 seconds cross both a one-minute warning and the start of level three, two moments
    // that would speak if announcements were still on.
    f.steps(120);
    QCoreApplication::processEvents();
    // Shows that the clock did reach level three; without this, a stopped clock would pass as
    // silence.
    QCOMPARE(f.field(QStringLiteral("tabCurBlindsLevel")), QStringLiteral("300/600"));
    QCOMPARE(SpeechRecorder::spoken().size(), said);
}

QTEST_MAIN(WarningsTest)
#include "tst_Warnings.moc"
