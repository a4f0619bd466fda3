#pragma once

#include <QObject>

#include <functional>

#include "RoundData.h"
#include "TournamentMoney.h"

class ClockFullScreen;
class DisplayWindows;
class MainWindow;
class QAction;
class TournamentClock;
class TourneyController;

// Every command of the clock and the tournament, as the actions of the main window's menus: what
// each does, its shortcuts, and when it can act, from the engine's state. The clock page's buttons
// show these same actions, so a button and its menu item can never disagree.
class ClockCommands final : public QObject {
    Q_OBJECT
public:
    ClockCommands(MainWindow& window, TourneyController& director, TournamentClock& engine, DisplayWindows& displays,
                  ClockFullScreen& fullScreen, QObject* parent = nullptr);

    // Whether the tournament about to begin (or being played) counts rebuys and add-ons.
    void setMoneySource(std::function<TournamentMoney()> money);

    QAction* beginOrEnd() const { return m_beginOrEnd; }
    QAction* pauseResume() const { return m_pauseResume; }
    QAction* startAtLevel() const { return m_startAtLevel; }
    QAction* setTimeLeft() const { return m_setTimeLeft; }
    QAction* nextLevel() const { return m_nextLevel; }
    QAction* previousLevel() const { return m_previousLevel; }
    QAction* knockOut() const { return m_knockOut; }
    QAction* undoKnockOut() const { return m_undoKnockOut; }
    QAction* addEntry() const { return m_addEntry; }
    QAction* addMinute() const { return m_addMinute; }
    QAction* takeMinute() const { return m_takeMinute; }
    QAction* addRebuy() const { return m_addRebuy; }
    QAction* undoRebuy() const { return m_undoRebuy; }
    QAction* addAddOn() const { return m_addAddOn; }
    QAction* undoAddOn() const { return m_undoAddOn; }
    QAction* newDisplayWindow() const { return m_newDisplayWindow; }
    QAction* fullScreen() const { return m_fullScreen; }
    QAction* showClock() const { return m_showClock; }

    // Knock Out, Undo Knock Out and Add Entry by entry: each handler answers whether it took the command;
    // when it did not (a tournament without entries) the clock counts as before.
    void setEntryCommands(std::function<bool()> knockOut, std::function<bool()> undoKnockOut,
                          std::function<bool()> addEntry);

    // The tournament's money settings changed: the rebuy and add-on commands follow.
    void moneyChanged();

signals:
    // Whether the rebuy and add-on commands belong to the tournament at all.
    void moneyCommandsShown(bool rebuys, bool addOns);

private:
    QAction* take(const char* name) const;
    void showState(const RoundData& data, bool first);
    void showFullScreen(bool on);

    MainWindow& m_window;
    TournamentClock& m_engine;
    std::function<TournamentMoney()> m_money;
    std::function<bool()> m_knockOutByEntry;
    std::function<bool()> m_undoKnockOutByEntry;
    std::function<bool()> m_addEntryByEntry;
    RoundData m_shown;
    QAction* m_beginOrEnd;
    QAction* m_pauseResume;
    QAction* m_startAtLevel;
    QAction* m_setTimeLeft;
    QAction* m_nextLevel;
    QAction* m_previousLevel;
    QAction* m_knockOut;
    QAction* m_undoKnockOut;
    QAction* m_addEntry;
    QAction* m_addMinute;
    QAction* m_takeMinute;
    QAction* m_addRebuy;
    QAction* m_undoRebuy;
    QAction* m_addAddOn;
    QAction* m_undoAddOn;
    QAction* m_newDisplayWindow;
    QAction* m_fullScreen;
    QAction* m_showClock;
};
