#include "Varnello.h"

#include <QKeySequence>
#include <QLabel>
#include <QLocale>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

#include "AboutBox.h"
#include "Alerts.h"
#include "Announcer.h"
#include "ClockCommands.h"
#include "ClockFullScreen.h"
#include "ClockPage.h"
#include "Languages.h"
#include "DisplayWindows.h"
#include "LevelAssistant.h"
#include "LiveViewController.h"
#include "Log.h"
#include "MainWindow.h"
#include "MenuShortcuts.h"
#include "MoneySetup.h"
#include "PageWarmUp.h"
#include "Paths.h"
#include "PreferencesController.h"
#include "RandomSource.h"
#include "RemoteCommands.h"
#include "RemoteController.h"
#include "ResumeOffer.h"
#include "RoundJson.h"
#include "ScreenSaverGuard.h"
#include "SpokenText.h"
#include "SeatingCommands.h"
#include "SeatsJson.h"
#include "Settings.h"
#include "SettingsStore.h"
#include "SetupController.h"
#include "SetupPage.h"
#include "SizeHintGate.h"
#include "Sound.h"
#include "SoundCues.h"
#include "TimeSource.h"
#include "TournamentClock.h"
#include "TournamentSeats.h"
#include "TournamentState.h"
#include "TourneyController.h"

namespace {
Announcer::Options announcerOptions(const Settings& settings)
{
    const Settings::Speech& speech = settings.speech;
    // Spoken in the language of the windows, where the engine has a voice for it.
    const platform::SpeechOptions voice{speech.engine, speech.voice, speech.rate, speech.volume,
                                        platform::languageInUse()};
    return {speech.speak, std::chrono::minutes(speech.warningMinutes), voice};
}

// What the clock takes from the settings, read afresh at every transition.
ClockSettings clockSettings(const Settings& settings)
{
    ClockSettings result;
    result.breakLength = std::chrono::minutes(settings.breakLength);
    result.expectedEndInRoom = settings.expectedEndInRoom;
    return result;
}
} // namespace

Varnello::Varnello(QObject* parent)
    : Varnello(platform::systemTimeSource(), parent)
{
}

Varnello::Varnello(platform::TimeSource& time, QObject* parent)
    : QObject(parent)
    , m_settings(std::make_unique<SettingsStore>(platform::settingsFilePath()))
    , m_mainWindow(std::make_unique<MainWindow>())
{
    m_settings->setSoundCheck([](const QString& path) { return platform::soundFileExists(path); });
    const auto command = [this](const char* name) { return m_mainWindow->findChild<QAction*>(QLatin1String(name)); };
    m_setupPage = new SetupPage;
    // Built in its tab, so its style sheet is worked out once.
    m_clockPage = new ClockPage(m_mainWindow->clockTab());
    m_mainWindow->setPages(m_setupPage, m_clockPage);
    // A new figure on the clock repaints only itself, not the whole window around it.
    new SizeHintGate(m_mainWindow->tabView());
    // Begin shows the clock page at once: it is readied while the director works on the setup.
    new PageWarmUp(*m_mainWindow->tabView(), *m_clockPage->parentWidget());

    m_setupController = std::make_unique<SetupController>(*m_settings, *m_setupPage, m_mainWindow.get());
    // The engine is the one source of the round data; the clock page, the display windows and every
    // later view subscribe to it.
    m_tournamentClock = std::make_unique<TournamentClock>(time);
    m_tournamentClock->setSettingsProvider([this] { return clockSettings(m_settings->settings()); });
    m_tourneyController = std::make_unique<TourneyController>(*m_mainWindow, *m_setupController, *m_tournamentClock);
    m_clockFullScreen = std::make_unique<ClockFullScreen>(*m_mainWindow, *m_clockPage, *m_tournamentClock);
    m_displayWindows = std::make_unique<DisplayWindows>(*m_mainWindow, *m_clockPage, *m_setupController,
                                                        *m_tournamentClock, *m_clockFullScreen);
    m_clockCommands = std::make_unique<ClockCommands>(*m_mainWindow, *m_tourneyController, *m_tournamentClock,
                                                      *m_displayWindows, *m_clockFullScreen);
    m_resumeOffer = std::make_unique<ResumeOffer>(*m_tourneyController, *m_setupController, *m_tournamentClock);
    m_soundCues = std::make_unique<SoundCues>(*m_tournamentClock, *m_settings);
    m_screenSaverGuard = std::make_unique<ScreenSaverGuard>(*m_tournamentClock);
    m_clockPage->bindCommands(*m_clockCommands);
    m_clockPage->showRoundData(m_tournamentClock->snapshot());
    connect(m_tournamentClock.get(), &TournamentClock::roundDataChanged, m_clockPage, [this](const RoundData& data) {
        m_clockPage->showRoundData(data);
        m_clockPage->showRunning(data.running);
    });
    connect(m_clockCommands.get(), &ClockCommands::moneyCommandsShown, m_clockPage,
            [this](bool rebuys, bool addOns) { m_clockPage->showMoneyControls(rebuys, addOns); });
    m_clockCommands->setMoneySource([this] { return m_setupController->getTournamentMoney(); });
    connect(&m_setupController->moneySetup(), &MoneySetup::moneyChanged, m_clockCommands.get(),
            [this] { m_clockCommands->moneyChanged(); });
    m_tournamentRecorder =
        std::make_unique<TournamentRecorder>(*m_tournamentClock, platform::tournamentStateFilePath());
    connect(m_tournamentRecorder.get(), &TournamentRecorder::saveFailed, this,
            [](const QString& path, const QString& error) {
                platform::runAlertPanel(
                    tr("Tournament Not Saved"),
                    tr("The running tournament could not be saved to “%1”: %2. The clock keeps running, "
                                   "but if Varnello stops now the tournament cannot be resumed. Free some disk space "
                                   "or check the folder's permissions.")
                        .arg(path, error),
                    tr("OK"));
            });
    // The players and their seats beside the clock: saved with it, resumed with it, spoken by the voice.
    m_seats = std::make_unique<TournamentSeats>(*m_tournamentClock, platform::systemRandom());
    m_seatingCommands = std::make_unique<SeatingCommands>(*m_mainWindow, *m_clockPage, *m_clockCommands,
                                                          *m_setupController, *m_tournamentClock, *m_seats);
    m_tournamentRecorder->setSeating(&m_seats->seating());
    connect(m_seats.get(), &TournamentSeats::changed, m_tournamentRecorder.get(), [this] {
        if (m_tournamentClock->tourneyInSession())
            m_tournamentRecorder->saveNow();
    });
    connect(m_resumeOffer.get(), &ResumeOffer::resuming, m_seats.get(), [this](const SavedTournament& saved) {
        if (saved.seating)
            m_seats->restore(*saved.seating);
    });
    m_mainWindow->setDelegate(m_clockFullScreen.get());
    // The expected end shown or hidden on the room's displays: at once, paused or not.
    connect(m_settings.get(), &SettingsStore::changed, m_tournamentClock.get(), [this](SettingSet which) {
        if (which & Setting::ExpectedEndInRoom)
            m_tournamentClock->levelsEdited();
    });
    // Speech is one more subscriber to the engine; it hears of new settings when the preferences close.
    m_announcer = std::make_unique<Announcer>(*m_tournamentClock);
    connect(m_settings.get(), &SettingsStore::changed, m_announcer.get(), [this](SettingSet which) {
        if (which & (Setting::SpeakAnnouncements | Setting::SpeechEngine | Setting::SpeechVoice | Setting::SpeechRate |
                     Setting::SpeechVolume | Setting::WarningMinutes))
            m_announcer->setOptions(announcerOptions(m_settings->settings()));
    });
    connect(m_seats.get(), &TournamentSeats::proposed, m_announcer.get(),
            [this](const QList<SeatInstruction>& instructions) {
                for (const SeatInstruction& told : instructions)
                    m_announcer->say([told](const platform::SpeechWording& wording) {
                        return told.breakingTable
                                   ? spoken::tableBreaking(told.breakingTable, wording)
                                   : spoken::playerMoves(told.fromTable, told.to.table, told.to.seat, wording);
                    });
            });
    connect(m_seats.get(), &TournamentSeats::finalTableFormed, m_announcer.get(),
            [this](int table) {
                m_announcer->say([table](const platform::SpeechWording& wording) {
                    return spoken::finalTableFormed(table, wording);
                });
            });

    connect(command("actionAbout"), &QAction::triggered, this, [this] { showAboutBox(m_mainWindow.get()); });
    // The platform's own shortcut for preferences where it has one.
    const QKeySequence preferencesKey(QKeySequence::Preferences);
    QAction* preferences = command("actionPreferences");
    preferences->setShortcut(preferencesKey.isEmpty() ? QKeySequence(QStringLiteral("Ctrl+,")) : preferencesKey);
    preferences->setMenuRole(QAction::PreferencesRole);
    connect(preferences, &QAction::triggered, m_setupController.get(),
            [this] { m_setupController->preferences().editPrefs(); });

    // The level table's commands, for the keyboard as well as the buttons below the table.
    connect(command("actionAddLevel"), &QAction::triggered, m_setupController.get(),
            [this] { m_setupController->addLevel(); });
    connect(command("actionDeleteLevels"), &QAction::triggered, m_setupController.get(),
            [this] { m_setupController->deleteLevel(); });
    connect(command("actionSuggestLevels"), &QAction::triggered, m_setupController.get(),
            [this] { m_setupController->levelAssistant().suggestBlindLevels(); });

    // The tournament can be begun (and ended) from where players and stack are entered.
    m_setupPage->setBeginCommand(m_clockCommands->beginOrEnd());

    // Quit, Ctrl+Q and the close box all ask here first.
    m_mainWindow->addQuitCheck(m_setupController.get(), [this] { return m_setupController->canQuit(); });
    // Settings changed in an open preferences panel are kept as closing the panel keeps them.
    m_mainWindow->addQuitCheck(m_setupController.get(), [this] {
        m_setupController->preferences().closePanel();
        return true;
    });
    connect(m_setupController.get(), &SetupController::presetsAlteredChanged, m_mainWindow.get(),
            &QWidget::setWindowModified);

    m_setupController->setup();
    m_setupController->fillPresetsMenu(*m_mainWindow->presetsMenu());
    // In full screen the menu bar hides with the rest of the chrome; its shortcuts must keep working.
    new MenuShortcuts(*m_mainWindow, *m_mainWindow->menuBar(), m_mainWindow.get());
    m_announcer->setOptions(announcerOptions(m_settings->settings()));
    connectLiveView(time);
    connectRemote(time);
    connectSoundStatus();
    // The form's minimum keeps the clock readable; with wider fonts the window may not become narrower
    // than the controls' labels need, or their text is cut off.
    m_mainWindow->setMinimumWidth(std::max(m_mainWindow->minimumWidth(), m_mainWindow->minimumSizeHint().width()));
}

Varnello::~Varnello()
{
    // Saved now, while the seats it saves with the tournament are still here.
    m_tournamentRecorder.reset();
    m_mainWindow->setDelegate(nullptr);
}

void Varnello::offerToResumeTournament()
{
    m_resumeOffer->offer(m_tournamentRecorder->path());
}

void Varnello::connectLiveView(platform::TimeSource& time)
{
    m_liveView = std::make_unique<LiveViewController>(m_mainWindow.get());
    LiveServer& server = m_liveView->server();
    // One more subscriber to the engine: each change becomes one message for all viewers.
    server.setStateSource([this, &time] { return roomState(m_tournamentClock->snapshot(), time.monotonicNow()); });
    connect(m_tournamentClock.get(), &TournamentClock::roundDataChanged, m_liveView.get(),
            [this, &time](const RoundData& data) {
                if (m_liveView->server().viewerCount() > 0)
                    m_liveView->server().publish(roomState(data, time.monotonicNow()));
            });
    const auto publishSeats = [this, &time] {
        if (m_liveView->server().viewerCount() > 0)
            m_liveView->server().publish(roomState(m_tournamentClock->snapshot(), time.monotonicNow()));
    };
    connect(m_seats.get(), &TournamentSeats::changed, m_liveView.get(), publishSeats);
    // Names shown or hidden: the room sees it at once, not with the next change of seats.
    connect(m_settings.get(), &SettingsStore::changed, m_liveView.get(), [publishSeats](SettingSet which) {
        if (which & Setting::RoomViewNames)
            publishSeats();
    });

    // While it serves, the clock page says where and to how many.
    m_liveViewStatus = new QLabel(m_clockPage);
    m_liveViewStatus->setObjectName(QStringLiteral("liveViewStatus"));
    m_liveViewStatus->setAccessibleName(tr("Room view"));
    m_liveViewStatus->setAlignment(Qt::AlignCenter);
    m_liveViewStatus->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_liveViewStatus->setStyleSheet(QStringLiteral("color: #8a97a8; font-size: 11pt; padding: 2px;"));
    m_liveViewStatus->hide();
    m_clockPage->addStatusLine(m_liveViewStatus);
    connect(m_liveView.get(), &LiveViewController::statusChanged, m_liveViewStatus, [this](const QString& line) {
        m_liveViewStatus->setText(line);
        m_liveViewStatus->setVisible(!line.isEmpty());
    });

    connect(m_mainWindow->findChild<QAction*>(QStringLiteral("actionRoomView")), &QAction::triggered, m_liveView.get(),
            [this] { m_liveView->showRoomView(); });
    connect(m_settings.get(), &SettingsStore::changed, m_liveView.get(), [this](SettingSet which) {
        if (which & (Setting::LiveView | Setting::LiveViewPort))
            applyLiveViewSettings();
    });
    // The Room View window's switch is the preference's.
    connect(m_liveView.get(), &LiveViewController::servingRequested, m_settings.get(), [this](bool on) {
        Settings settings = m_settings->settings();
        settings.liveView = on;
        m_settings->change(settings);
        // Started by --serve while the setting says off: the switch still stops it.
        if (m_liveView->isServing() != on)
            m_liveView->setServing(on, quint16(std::clamp(settings.liveViewPort, 1, 65535)));
    });
    applyLiveViewSettings();
}

// Paired phones run the clock through the same commands as the menus; the clock page says what each did.
void Varnello::connectRemote(platform::TimeSource& time)
{
    m_remoteCommands = std::make_unique<RemoteCommands>(*m_clockCommands, *m_tourneyController, *m_tournamentClock,
                                                        *m_seats);
    m_remote = std::make_unique<RemoteController>(*m_liveView, platform::systemSecrets(), time, m_mainWindow.get());
    RemoteHub& hub = m_remote->hub();
    hub.setHandler([this](int device, const QJsonObject& command) {
        return m_remoteCommands->apply(m_remote->deviceName(device), command);
    });
    hub.publish(m_remoteCommands->state());
    connect(m_remoteCommands.get(), &RemoteCommands::stateChanged, &hub,
            [this] { m_remote->hub().publish(m_remoteCommands->state()); });
    connect(&hub, &RemoteHub::refused, this, [this](int device, const QString& reason) {
        platform::logLine(QStringLiteral("Remote: refused for %1: %2")
                              .arg(device ? m_remote->deviceName(device) : QStringLiteral("an unpaired device"), reason));
    });

    m_remoteStatus = new QLabel(m_clockPage);
    m_remoteStatus->setObjectName(QStringLiteral("remoteStatus"));
    m_remoteStatus->setAccessibleName(QStringLiteral("Remote"));
    m_remoteStatus->setAlignment(Qt::AlignCenter);
    m_remoteStatus->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_remoteStatus->setStyleSheet(QStringLiteral("color: #8ec5ff; font-size: 11pt; padding: 2px;"));
    m_remoteStatus->hide();
    m_clockPage->addStatusLine(m_remoteStatus);
    connect(m_remoteCommands.get(), &RemoteCommands::applied, m_remoteStatus, [this](const QString& line) {
        m_remoteStatus->setText(QStringLiteral("%1 (%2)").arg(
            line, QLocale().toString(QTime::currentTime(), QLocale::ShortFormat)));
        m_remoteStatus->show();
    });

    // The paired phones live in the settings, by the hash of their tokens only.
    RemoteDevices& devices = m_remote->devices();
    devices.setDevices(m_settings->settings().remoteDevices);
    connect(&devices, &RemoteDevices::devicesChanged, m_settings.get(), [this] {
        Settings settings = m_settings->settings();
        settings.remoteDevices = m_remote->devices().devices();
        m_settings->change(settings);
    });
    connect(m_settings.get(), &SettingsStore::changed, m_remote.get(), [this](SettingSet which) {
        if (which & Setting::RemoteControl)
            m_remote->setEnabled(m_settings->settings().remoteControl);
    });
    // Turned on from the pairing window, the room view it needs comes on with it.
    connect(m_remote.get(), &RemoteController::enableRequested, m_settings.get(), [this](bool on) {
        Settings settings = m_settings->settings();
        settings.remoteControl = on;
        // Serving already (perhaps by --serve on another port), the room view is left as it is.
        if (on && !m_liveView->isServing())
            settings.liveView = true;
        m_settings->change(settings);
    });
    connect(m_mainWindow->findChild<QAction*>(QStringLiteral("actionPairRemote")), &QAction::triggered,
            m_remote.get(), [this] { m_remote->showPairing(); });
    connect(m_liveView.get(), &LiveViewController::statusChanged, m_remote.get(), [this] {
        m_remote->refresh();
    });
    m_remote->setEnabled(m_settings->settings().remoteControl);
}

// Sounds that cannot be heard at all are said once on the clock page, where the director looks during play.
void Varnello::connectSoundStatus()
{
    auto* status = new QLabel(m_clockPage);
    status->setObjectName(QStringLiteral("soundStatus"));
    status->setAccessibleName(tr("Sounds"));
    status->setAlignment(Qt::AlignCenter);
    status->setWordWrap(true);
    status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    status->setStyleSheet(QStringLiteral("color: #e8b04a; font-size: 11pt; padding: 2px;"));
    status->hide();
    m_clockPage->addStatusLine(status);
    const auto show = [status](const platform::Reason& reason) {
        status->setText(tr("Sounds cannot be played: %1. Start the sound server or connect a sound "
                           "device, then start Varnello again.")
                            .arg(reason.text()));
        status->show();
    };
    connect(&platform::SoundProblems::instance(), &platform::SoundProblems::noAudioOutput, status, show);
    if (!platform::SoundProblems::instance().noAudioOutputReason().isEmpty())
        show(platform::SoundProblems::instance().noAudioOutputReason());
}

// The room's state: the round, and the seats by entry number; names only when the director shows them.
QJsonObject Varnello::roomState(const RoundData& data, std::chrono::nanoseconds now) const
{
    QJsonObject state = roundJson(data, now);
    const QJsonObject seats = seatsJson(m_seats->seating(), m_settings->settings().roomViewNames);
    for (auto it = seats.begin(); it != seats.end(); ++it)
        state.insert(it.key(), it.value());
    return state;
}

void Varnello::applyLiveViewSettings()
{
    const Settings& settings = m_settings->settings();
    m_liveView->setServing(settings.liveView, quint16(std::clamp(settings.liveViewPort, 1, 65535)));
}

void Varnello::serveFromCommandLine(quint16 port)
{
    m_liveView->setServing(true, port);
}
