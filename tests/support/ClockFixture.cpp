/*
 * Runs the whole application inside a test, with time and surroundings under the test's control.
 * The constructor writes a settings file into a directory of the fixture's own, switches on the
 * scripted alerts, sounds, speech, inhibitor and network, and then builds the app on a clock that
 * moves when told to. Tests fill in levels and players, begin the tournament, advance time and
 * read labels or room texts back. Those steps share m_app and m_time, so their order matters.
 */
#include "SettingsKeys.h"
#include "ClockFixture.h"
#include "RoomTexts.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTest>

#include "Alerts.h"
#include "Children.h"
#include "ClockFullScreen.h"
#include "ClockPage.h"
#include "DisplayWindows.h"
#include "FileDialogs.h"
#include "Languages.h"
#include "LevelDataContainer.h"
#include "MainWindow.h"
#include "Network.h"
#include "Paths.h"
#include "ScreenInhibitor.h"
#include "Settings.h"
#include "SetupController.h"
#include "SetupPage.h"
#include "Sound.h"
#include "Speech.h"
#include "TournamentClock.h"
#include "TourneyController.h"
#include "Varnello.h"

ClockFixture::ClockFixture(const SettingsOverrides& settings)
{
    // A test run in another language, or one that chose a language, keeps that language's numbers.
    if (qEnvironmentVariableIsEmpty("VARNELLO_TEST_LANGUAGE") && platform::languageInUse() == QLatin1String("en"))
        QLocale::setDefault(QLocale::c());
    platform::setPreferencesDirectory(m_preferences.path());
    // Built up in layers: the defaults, then sound switched on, then the test's own settings last,
    // so that they have the final say.
    platform::PlistDict dict = settings::defaults();
    dict.insert(settings::PlaySounds, 1);
    for (const auto& [key, value] : settings)
        dict.insert(key, value);
    if (!platform::writePropertyList(platform::settingsFilePath(), platform::PlistValue(dict)).ok)
        qFatal("cannot write the test settings file");
    platform::AlertScript::enable();
    platform::SoundRecorder::enable();
    platform::SpeechRecorder::enable();
    platform::InhibitorScript::enable();
    platform::NetworkScript::enable();
    m_app = std::make_unique<Varnello>(m_time);
    // Drops what starting up recorded; a test then sees just what its own steps caused.
    platform::AlertScript::clear();
    platform::SoundRecorder::clear();
    platform::SpeechRecorder::clear();
}

void ClockFixture::restart()
{
    // The old app has to be gone before the new one is built; plain assignment would have both
    // alive at once. Settings directory and time carry over, as when a user starts the program
    // again.
    m_app.reset();
    m_app = std::make_unique<Varnello>(m_time);
    platform::AlertScript::clear();
    platform::SoundRecorder::clear();
}

ClockFixture::~ClockFixture()
{
    m_app.reset();
    platform::AlertScript::disable();
    platform::SoundRecorder::disable();
    platform::SpeechRecorder::disable();
    platform::InhibitorScript::disable();
    platform::NetworkScript::disable();
    platform::FileDialogScript::disable();
    platform::setPreferencesDirectory(QString());
}

TourneyController& ClockFixture::clock() const
{
    return m_app->tourneyController();
}

TournamentClock& ClockFixture::engine() const
{
    return m_app->tournamentClock();
}

ClockFullScreen& ClockFixture::fullScreen() const
{
    return m_app->clockFullScreen();
}

DisplayWindows& ClockFixture::displays() const
{
    return m_app->displayWindows();
}

QAction* ClockFixture::action(const QString& objectName) const
{
    return m_app->mainWindow().findChild<QAction*>(objectName);
}

SetupController& ClockFixture::setup() const
{
    return m_app->setupController();
}

ClockPage& ClockFixture::clockPage() const
{
    return m_app->clockPage();
}

void ClockFixture::setLevels(const QList<TestLevel>& levels)
{
    LevelDataContainer& myLevels = setup().getMyLevels();
    myLevels.clearData();
    myLevels.setName(QStringLiteral("Test"));
    for (const TestLevel& level : levels)
        myLevels.addRowWithSmallBlind(level.small, level.big, level.ante, qint8(level.breakAfter), level.minutes);
}

void ClockFixture::setPlayers(int players, int stack)
{
    const QWidget* page = &setup().page();
    // Typed into the form's own fields, so the values take the same way as a user's input. child()
    // ends the run if a field has been renamed.
    child<QLineEdit>(page, "numberOfPlayers")->setText(QString::number(players));
    child<QLineEdit>(page, "initialStack")->setText(QString::number(stack));
}

void ClockFixture::begin()
{
    clock().beginTournament(EndMode::Confirm);
}

void ClockFixture::ticks(int count)
{
    // Time moves in tenths of a second with an update after each: ticks(10) is one second in ten
    // updates, where steps(1) covers it in one.
    for (int i = 0; i < count; ++i) {
        m_time.advance(std::chrono::milliseconds(100));
        engine().updateCountDown();
    }
}

void ClockFixture::steps(int wholeSeconds)
{
    for (int i = 0; i < wholeSeconds; ++i) {
        m_time.advance(std::chrono::seconds(1));
        engine().updateCountDown();
    }
}

void ClockFixture::stall(std::chrono::nanoseconds duration)
{
    // The whole span passes before a single update, as if the program had been held up, so the
    // countdown must catch up in one go.
    m_time.advance(duration);
    engine().updateCountDown();
}

QLabel* ClockFixture::label(const QString& objectName) const
{
    return clockPage().findChild<QLabel*>(objectName);
}

QString ClockFixture::field(const QString& objectName) const
{
    QLabel* found = label(objectName);
    // A missing label gives a text naming it, so a comparison fails with a clear message instead
    // of a crash.
    return found ? found->text() : QStringLiteral("<no field %1>").arg(objectName);
}

QString ClockFixture::roundData(const QString& key) const
{
    // Built from a fresh snapshot on each call, so a value read before ticks() or steps() does not
    // change afterwards.
    const platform::PlistDict texts = RoomTexts(engine().snapshot()).toDictionary();
    const platform::PlistValue* value = texts.find(key);
    return value ? value->toString() : QStringLiteral("<missing>");
}
