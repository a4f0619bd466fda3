#pragma once

#include <QList>
#include <QString>
#include <QTemporaryDir>

#include <chrono>
#include <memory>

#include "FakeTimeSource.h"
#include "PropertyList.h"

class ClockFullScreen;
class ClockPage;
class DisplayWindows;
class QAction;
class TournamentClock;
class LevelDataContainer;
class QLabel;
class SetupController;
class TourneyController;
class Varnello;

// One level of a test structure.
struct TestLevel {
    int small = 10;
    int big = 20;
    int ante = 0;
    int breakAfter = 0;
    int minutes = 1;
};

using SettingsOverrides = QList<QPair<QString, platform::PlistValue>>;

// The whole application, assembled as at start-up, on a temporary preferences directory, with
// alerts and sounds scripted. The clock runs on a fake time source: time passes only when a test says.
class ClockFixture final {
public:
    // The settings file the app starts from: the defaults with sounds on, then the overrides.
    explicit ClockFixture(const SettingsOverrides& settings = {});
    ~ClockFixture();

    Varnello& app() const { return *m_app; }
    // Quits the app and starts it again on the same preferences directory and clock.
    void restart();
    QString preferencesPath() const { return m_preferences.path(); }
    TourneyController& clock() const;
    TournamentClock& engine() const;
    ClockFullScreen& fullScreen() const;
    DisplayWindows& displays() const;
    // A command of the main window's menus, by its object name.
    QAction* action(const QString& objectName) const;
    SetupController& setup() const;
    ClockPage& clockPage() const;

    void setLevels(const QList<TestLevel>& levels);
    void setPlayers(int players, int stack);
    void begin();
    // Lets time pass in steps of a tenth or a whole second, the clock updating after each, as its timer would.
    void ticks(int count);
    void steps(int wholeSeconds);
    // Lets time pass in one go, as a stalled or suspended machine does, then updates once.
    void stall(std::chrono::nanoseconds duration);
    FakeTimeSource& time() { return m_time; }

    // The text of a clock field, by its object name.
    QString field(const QString& objectName) const;
    QLabel* label(const QString& objectName) const;
    QString roundData(const QString& key) const;

private:
    QTemporaryDir m_preferences;
    FakeTimeSource m_time;
    std::unique_ptr<Varnello> m_app;
};
