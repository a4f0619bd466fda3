#pragma once

#include <QJsonObject>
#include <QObject>

#include <chrono>
#include <memory>

class Announcer;
struct RoundData;
class ClockCommands;
class ClockFullScreen;
class ClockPage;
class DisplayWindows;
class ResumeOffer;
class ScreenSaverGuard;
class SoundCues;
class LiveViewController;
class RemoteCommands;
class RemoteController;
class MainWindow;
class QLabel;
class SeatingCommands;
class SettingsStore;
class SetupController;
class SetupPage;
class TournamentClock;
class TournamentRecorder;
class TourneyController;
class TournamentSeats;

namespace platform {
class TimeSource;
}

// The assembled application: the main window with its two tabs and the two controllers wired.
class Varnello final : public QObject {
    Q_OBJECT
public:
    // Tests pass a time source of their own; the app runs on the machine's clocks.
    explicit Varnello(QObject* parent = nullptr);
    explicit Varnello(platform::TimeSource& time, QObject* parent = nullptr);
    ~Varnello() override;

    MainWindow& mainWindow() const { return *m_mainWindow; }
    SetupPage& setupPage() const { return *m_setupPage; }
    ClockPage& clockPage() const { return *m_clockPage; }
    SetupController& setupController() const { return *m_setupController; }
    SettingsStore& settings() const { return *m_settings; }
    TourneyController& tourneyController() const { return *m_tourneyController; }
    ClockCommands& clockCommands() const { return *m_clockCommands; }
    ClockFullScreen& clockFullScreen() const { return *m_clockFullScreen; }
    DisplayWindows& displayWindows() const { return *m_displayWindows; }
    TournamentClock& tournamentClock() const { return *m_tournamentClock; }
    Announcer& announcer() const { return *m_announcer; }
    TournamentRecorder& tournamentRecorder() const { return *m_tournamentRecorder; }
    TournamentSeats& seats() const { return *m_seats; }
    SeatingCommands& seatingCommands() const { return *m_seatingCommands; }
    LiveViewController& liveView() const { return *m_liveView; }
    RemoteController& remote() const { return *m_remote; }
    RemoteCommands& remoteCommands() const { return *m_remoteCommands; }

    // --serve[=PORT]: the room view on for this run, whatever the settings say, until the
    // preferences change it.
    void serveFromCommandLine(quint16 port);

    // Once the main window shows: offers to resume a tournament left running by the last run.
    void offerToResumeTournament();

private:
    QJsonObject roomState(const RoundData& data, std::chrono::nanoseconds now) const;

    std::unique_ptr<SettingsStore> m_settings; // read by everything below, so made first and gone last
    std::unique_ptr<MainWindow> m_mainWindow;
    SetupPage* m_setupPage = nullptr; // owned by the main window
    ClockPage* m_clockPage = nullptr; // owned by the main window
    std::unique_ptr<SetupController> m_setupController;
    std::unique_ptr<TournamentClock> m_tournamentClock;
    std::unique_ptr<TournamentRecorder> m_tournamentRecorder; // saves before the clock and the levels go
    std::unique_ptr<TourneyController> m_tourneyController;
    std::unique_ptr<ClockFullScreen> m_clockFullScreen;
    std::unique_ptr<DisplayWindows> m_displayWindows;
    std::unique_ptr<ClockCommands> m_clockCommands;
    std::unique_ptr<ResumeOffer> m_resumeOffer;
    std::unique_ptr<SoundCues> m_soundCues;
    std::unique_ptr<ScreenSaverGuard> m_screenSaverGuard;
    std::unique_ptr<Announcer> m_announcer;
    std::unique_ptr<TournamentSeats> m_seats;
    std::unique_ptr<SeatingCommands> m_seatingCommands;
    std::unique_ptr<LiveViewController> m_liveView;
    QLabel* m_liveViewStatus = nullptr; // owned by the clock page
    std::unique_ptr<RemoteCommands> m_remoteCommands;
    std::unique_ptr<RemoteController> m_remote; // its hub goes before the server and the commands it feeds
    QLabel* m_remoteStatus = nullptr; // owned by the clock page

    void connectLiveView(platform::TimeSource& time);
    void connectRemote(platform::TimeSource& time);
    void connectSoundStatus();
    void applyLiveViewSettings();
};
