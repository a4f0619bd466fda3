/*
 * Joins the window's actions to the objects that carry them out, and keeps their texts, tips and
 * enabled state in step with the tournament. The actions are looked up by object name during
 * construction, so the window must have created them by then. Afterwards both the engine's
 * roundDataChanged and moneyChanged() lead to showState(), which remembers the data it last
 * showed. Knock-outs, their undo and new entries go first to the functions given by
 * setEntryCommands(), and to the engine's plain count if those decline.
 */
#include "ClockCommands.h"

#include <QAction>
#include <QApplication>

#include "ClockFullScreen.h"
#include "DisplayWindows.h"
#include "MainWindow.h"
#include "Resources.h"
#include "TournamentClock.h"
#include "TourneyController.h"

// take() reads m_window while the actions are being initialised, so m_window has to be declared
// before them in the class.
ClockCommands::ClockCommands(MainWindow& window, TourneyController& director, TournamentClock& engine,
                             DisplayWindows& displays, ClockFullScreen& fullScreen, QObject* parent)
    : QObject(parent)
    , m_window(window)
    , m_engine(engine)
    , m_beginOrEnd(take("beginTournamentMenuItem"))
    , m_pauseResume(take("actionPauseResume"))
    , m_startAtLevel(take("actionStartAtLevel"))
    , m_setTimeLeft(take("actionSetTimeLeft"))
    , m_nextLevel(take("actionNextLevel"))
    , m_previousLevel(take("actionPreviousLevel"))
    , m_knockOut(take("actionKnockOut"))
    , m_undoKnockOut(take("actionUndoKnockout"))
    , m_addEntry(take("actionAddEntry"))
    , m_addMinute(take("actionAddMinute"))
    , m_takeMinute(take("actionTakeMinute"))
    , m_addRebuy(take("actionAddRebuy"))
    , m_undoRebuy(take("actionUndoRebuy"))
    , m_addAddOn(take("actionAddAddOn"))
    , m_undoAddOn(take("actionUndoAddOn"))
    , m_newDisplayWindow(take("actionNewDisplayWindow"))
    , m_fullScreen(take("actionFullScreen"))
    , m_showClock(take("actionShowClock"))
{
    using namespace std::chrono_literals;
    // What a button shows where the menu's wording is too long for it, and what its tip explains.
    struct Look {
        QAction* action;
        QString buttonText;
        QString toolTip;
    };
    const QList<Look> looks = {
        {m_beginOrEnd, {}, tr("Begin the tournament, or end the one that is running")},
        {m_previousLevel, {}, tr("Go back one level")},
        {m_nextLevel, {}, tr("End the current level or break now")},
        {m_takeMinute, tr("\u22121 Min"), tr("One minute less on the current level or break")},
        {m_addMinute, tr("+1 Min"), tr("One minute more on the current level or break")},
        {m_fullScreen, {}, tr("Fill the main screen with the clock (Esc leaves)")},
        {m_knockOut, tr("Knock Out"), tr("One player fewer")},
        {m_undoKnockOut, {}, tr("Bring back the player knocked out last")},
        {m_addEntry, {}, tr("A late registration or a re-entry: one more player in the tournament")},
        {m_newDisplayWindow, {}, tr("Open another window that shows this clock")},
    };
    for (const Look& look : looks) {
        // Without a text of its own the button keeps the one Qt derives from the menu text, less
        // its ampersand and dots.
        if (!look.buttonText.isEmpty())
            look.action->setIconText(look.buttonText);
        look.action->setToolTip(look.toolTip);
    }
    // The menu says the key; the button shows only the icon.
    m_pauseResume->setIconVisibleInMenu(false);
    // Ctrl+= and Ctrl++ both, wherever the plus sits on the keyboard.
    m_addMinute->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Equal), QKeySequence(Qt::CTRL | Qt::Key_Plus)});

    // Space pauses the clock; on the focused Begin button it would otherwise start a new tournament over the
    // one just ended.
    m_beginOrEnd->setProperty(MyWindow::NotBySpace, true);
    connect(m_beginOrEnd, &QAction::triggered, &director, [&director] { director.beginTournament(EndMode::Confirm); });
    connect(m_pauseResume, &QAction::triggered, &director, [&director] { director.playOrPause(); });
    connect(m_startAtLevel, &QAction::triggered, &director, [&director] { director.startAtLevel(); });
    connect(m_setTimeLeft, &QAction::triggered, &director, [&director] { director.setTimeLeft(); });
    connect(m_nextLevel, &QAction::triggered, &director, [&director] { director.skipLevel(); });
    connect(m_previousLevel, &QAction::triggered, &engine, [&engine] { engine.previousRoundClick(); });
    connect(m_knockOut, &QAction::triggered, &engine, [this, &engine] {
        // True from the function means the command has been dealt with, and the engine must not
        // count the player a second time. With no function set, or on false, only the number of
        // players changes. Undo and Add Entry below follow the same rule.
        if (!m_knockOutByEntry || !m_knockOutByEntry())
            engine.knockoutPlayer();
    });
    connect(m_undoKnockOut, &QAction::triggered, &engine, [this, &engine] {
        if (!m_undoKnockOutByEntry || !m_undoKnockOutByEntry())
            engine.undoKnockout();
    });
    connect(m_addEntry, &QAction::triggered, &engine, [this, &engine] {
        if (!m_addEntryByEntry || !m_addEntryByEntry())
            engine.addEntry();
    });
    connect(m_addMinute, &QAction::triggered, &engine, [&engine] { engine.addTime(1min); });
    connect(m_takeMinute, &QAction::triggered, &engine, [&engine] { engine.addTime(-1min); });
    connect(m_addRebuy, &QAction::triggered, &engine, [&engine] { engine.addRebuy(); });
    connect(m_undoRebuy, &QAction::triggered, &engine, [&engine] { engine.undoRebuy(); });
    connect(m_addAddOn, &QAction::triggered, &engine, [&engine] { engine.addAddOn(); });
    connect(m_undoAddOn, &QAction::triggered, &engine, [&engine] { engine.undoAddOn(); });
    connect(m_newDisplayWindow, &QAction::triggered, &displays, [&displays] { displays.spawn(); });
    // Given in a display window (its keys, or the menu of a global menu bar), the command is that window's.
    connect(m_fullScreen, &QAction::triggered, &fullScreen, [&fullScreen, &displays] {
        if (!displays.toggleFullScreenOf(QApplication::activeWindow()))
            fullScreen.toggle();
    });
    // The text follows the signal and not the trigger, so it is also right when full screen is
    // left by another way than this action.
    connect(&fullScreen, &ClockFullScreen::changed, this, [this](bool on) { showFullScreen(on); });

    connect(&engine, &TournamentClock::roundDataChanged, this,
            [this](const RoundData& data) { showState(data, false); });
    showFullScreen(false);
    // The signal reports changes only, so the first state is fetched here. The true forces text
    // and icon to be set, since m_shown still holds default data that could equal the snapshot.
    // Nobody can be connected to moneyCommandsShown yet; a later moneyChanged() sends it again.
    showState(engine.snapshot(), true);
}

QAction* ClockCommands::take(const char* name) const
{
    // The name must match the action's object name exactly. The assertion is checked only in
    // builds that have assertions on, so rename in both places together.
    auto* action = m_window.findChild<QAction*>(QLatin1String(name));
    Q_ASSERT(action);
    return action;
}

void ClockCommands::setMoneySource(std::function<TournamentMoney()> money)
{
    m_money = std::move(money);
    // Refreshes at once, as the tips and moneyCommandsShown depend on the new source.
    moneyChanged();
}

void ClockCommands::setEntryCommands(std::function<bool()> knockOut, std::function<bool()> undoKnockOut,
                                     std::function<bool()> addEntry)
{
    // No refresh is needed: which commands are enabled depends on the round data alone, not on
    // these functions.
    m_knockOutByEntry = std::move(knockOut);
    m_undoKnockOutByEntry = std::move(undoKnockOut);
    m_addEntryByEntry = std::move(addEntry);
}

void ClockCommands::moneyChanged()
{
    // The money can change while the round data stays the same, so the current snapshot is shown
    // again.
    showState(m_engine.snapshot(), false);
}

// A command is usable exactly when it can act now, so the menus and the buttons say what can be done.
void ClockCommands::showState(const RoundData& data, bool first)
{
    const bool session = data.inSession();
    // Text, icon and tip of these two depend only on session and running, so they are left alone
    // on the other updates, such as a clock that merely counts down.
    if (first || session != m_shown.inSession() || data.running != m_shown.running) {
        m_beginOrEnd->setText(session ? tr("End Tournament") : tr("Begin Tournament"));
        m_pauseResume->setIcon(resources::imageNamed(data.running ? QStringLiteral("pause") : QStringLiteral("play")));
        m_pauseResume->setToolTip(!session       ? tr("Begin a new tournament (asks first)")
                                  : data.running ? tr("Pause the clock (Space)")
                                                 : tr("Resume the clock (Space)"));
    }
    // Has to follow the comparison above, which needs the data shown before.
    m_shown = data;
    // Pause/Resume is not switched here: outside a session it offers to begin a tournament.
    m_setTimeLeft->setEnabled(session);
    // Both level steps need a running clock; a pause greys them, while the time can still be
    // changed.
    m_nextLevel->setEnabled(session && data.running);
    m_previousLevel->setEnabled(session && data.running);
    // With two players left one can still go out; the last one cannot.
    m_knockOut->setEnabled(session && data.playersRemaining > 1);
    // With 39 of 40 left there is one to bring back, with 40 of 40 none.
    m_undoKnockOut->setEnabled(session && data.playersRemaining < data.playersTotal);
    m_addEntry->setEnabled(session);
    m_addMinute->setEnabled(session);
    m_takeMinute->setEnabled(session);
    // Rebuys in their period, the add-on at its break; an undo while there is one to take back.
    m_addRebuy->setEnabled(session && data.rebuyOpen);
    // Does not ask for rebuyOpen, so a rebuy can still be taken back after its period has closed.
    m_undoRebuy->setEnabled(session && data.rebuys > 0);
    m_addAddOn->setEnabled(session && data.addOnOpen);
    m_undoAddOn->setEnabled(session && data.addOns > 0);
    // Until a source is set, default values stand in for the money.
    const TournamentMoney money = m_money ? m_money() : TournamentMoney();
    // A greyed button says why: its period is over, or not there yet.
    const int level = data.currentRound + 1;
    // The plain tip also serves when there is no session or rebuys are not allowed, as there is
    // then no period to name.
    m_addRebuy->setToolTip(!session || data.rebuyOpen || !money.rebuysAllowed
                               ? tr("Add a rebuy")
                               : tr("The rebuy period ended after level %1.").arg(money.rebuyLastLevel));
    // With the add-on at the break after level 4, a closed add-on reads "is offered" up to and
    // including level 4 and "was offered" from level 5.
    m_addAddOn->setToolTip(!session || data.addOnOpen || !money.addOnAllowed ? tr("Add an add-on")
                           : level <= money.addOnBreakLevel
                               ? tr("The add-on is offered at the break after level %1.").arg(money.addOnBreakLevel)
                               : tr("The add-on was offered at the break after level %1.").arg(money.addOnBreakLevel));
    // Rebuys or add-ons already counted keep their commands in view even if the settings no longer
    // allow them, so that they can still be undone.
    emit moneyCommandsShown(money.rebuysAllowed || data.rebuys > 0, money.addOnAllowed || data.addOns > 0);
}

void ClockCommands::showFullScreen(bool on)
{
    // The text names what the next trigger does, not the present state.
    m_fullScreen->setText(on ? tr("Leave Full Screen") : tr("Full Screen"));
}
