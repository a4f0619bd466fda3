#pragma once

#include <QObject>

#include <memory>

class ClockPage;
class MainWindow;
class SetupController;
class SetupPage;
class TournamentClock;
class TourneyController;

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
    TourneyController& tourneyController() const { return *m_tourneyController; }
    TournamentClock& tournamentClock() const { return *m_tournamentClock; }

private:
    std::unique_ptr<MainWindow> m_mainWindow;
    SetupPage* m_setupPage = nullptr; // owned by the main window
    ClockPage* m_clockPage = nullptr; // owned by the main window
    std::unique_ptr<SetupController> m_setupController;
    std::unique_ptr<TournamentClock> m_tournamentClock;
    std::unique_ptr<TourneyController> m_tourneyController;
};
