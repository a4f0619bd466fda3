#pragma once

#include <QList>
#include <QString>
#include <QTemporaryDir>

#include <memory>

#include "PropertyList.h"

class ClockPage;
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
// alerts and sounds scripted. The clock is advanced by calling its tick.
class ClockFixture final {
public:
    // The settings file the app starts from: the defaults with sounds on, then the overrides.
    explicit ClockFixture(const SettingsOverrides& settings = {});
    ~ClockFixture();

    Varnello& app() const { return *m_app; }
    TourneyController& clock() const;
    SetupController& setup() const;
    ClockPage& clockPage() const;

    void setLevels(const QList<TestLevel>& levels);
    void setPlayers(int players, int stack);
    void begin();
    void ticks(int count);
    void steps(int wholeSeconds) { ticks(10 * wholeSeconds); }

    // The text of a clock field, by its object name.
    QString field(const QString& objectName) const;
    QLabel* label(const QString& objectName) const;
    QString roundData(const QString& key) const;

private:
    QTemporaryDir m_preferences;
    std::unique_ptr<Varnello> m_app;
};
