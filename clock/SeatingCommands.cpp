/*
 * Links the seats of a tournament to the main window: it adds the Players tab, the table-move
 * panel on the clock page and a Players menu, and hands the clock's commands their knock-out, undo
 * and add-entry handlers. User actions go to TournamentSeats, and its changed signal brings
 * control back to refresh(), which sets from the Seating what is visible and enabled. Clock states
 * arrive through showState(), which keeps whether a session is running. When the tournament ends,
 * the finishing list is filled first and only then are the seats started over.
 */
#include "SeatingCommands.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>

#include "AddEntryPanel.h"
#include "Alerts.h"
#include "ClockCommands.h"
#include "ClockPage.h"
#include "FinishingListDialog.h"
#include "KnockoutPanel.h"
#include "MainWindow.h"
#include "MoneyFormat.h"
#include "PlayersPage.h"
#include "SeatMovesPanel.h"
#include "Seating.h"
#include "SetupController.h"
#include "TournamentClock.h"
#include "TournamentSeats.h"

namespace {
QAction* newAction(QObject* parent, const char* name, const QString& text, const QKeySequence& key)
{
    auto* action = new QAction(text, parent);
    action->setObjectName(QLatin1String(name));
    action->setShortcut(key);
    return action;
}
} // namespace

// The two panels and the finishing list are given as builders, not objects. The lambdas run later
// and read m_seats and m_window then, so both references must outlive this object.
SeatingCommands::SeatingCommands(MainWindow& window, ClockPage& clockPage, ClockCommands& commands,
                                 SetupController& setup, TournamentClock& engine, TournamentSeats& seats,
                                 QObject* parent)
    : QObject(parent)
    , m_window(window)
    , m_setup(setup)
    , m_engine(engine)
    , m_seats(seats)
    , m_knockoutPanel([this] {
        auto* panel = new KnockoutPanel(m_seats.seating(), &m_window);
        connect(panel, &KnockoutPanel::knockOutChosen, this, [this](int entry) { knockOutChosen(entry); });
        return panel;
    })
    , m_addEntryPanel([this] {
        auto* panel = new AddEntryPanel(m_seats.seating(), &m_window);
        connect(panel, &AddEntryPanel::newEntryChosen, this, [this](const QString& name) { lateEntry(name); });
        connect(panel, &AddEntryPanel::reEntryChosen, this, [this](int entry) { reEnter(entry); });
        return panel;
    })
    , m_finishingList([this] { return new FinishingListDialog(&m_window); })
{
    m_playersPage = new PlayersPage(seats);
    m_playersPage->setObjectName(QStringLiteral("playersPage"));
    // Scrolled rather than widening the main window beyond what the clock needs.
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("playersTab"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // The scroll area takes ownership of the page here, so m_playersPage stays valid only as long
    // as the tab does.
    scroll->setWidget(m_playersPage);
    m_playersTab = scroll;
    // Right after Setup: the players are entered and seated before the clock runs.
    window.addPageAfterSetup(scroll, tr("Players"));

    // The moves waiting show on the board, as on every display; here is the panel to confirm them.
    m_movesPanel = new SeatMovesPanel(seats, &clockPage);
    // Hidden until refresh() finds a proposed move or break waiting.
    m_movesPanel->hide();
    clockPage.addStatusLine(m_movesPanel);

    m_drawSeats = newAction(&window, "actionDrawSeats", tr("Draw Seats"), QKeySequence(QStringLiteral("Ctrl+Shift+D")));
    m_confirmMove =
        newAction(&window, "actionConfirmMove", tr("Confirm Table Move"), QKeySequence(QStringLiteral("Ctrl+M")));
    m_undoMove =
        newAction(&window, "actionUndoMove", tr("Undo Table Move"), QKeySequence(QStringLiteral("Ctrl+Shift+M")));
    m_showFinishingList = newAction(&window, "actionFinishingList", tr("Finishing List…"), QKeySequence());
    m_showPlayers = newAction(&window, "actionShowPlayers", tr("Players"), QKeySequence(QStringLiteral("Ctrl+3")));
    // A menu of their own, beside the clock's Tournament menu.
    auto* menu = new QMenu(tr("&Players"), &window);
    menu->setObjectName(QStringLiteral("playersMenu"));
    menu->addAction(m_showPlayers);
    menu->addAction(m_drawSeats);
    menu->addSeparator();
    menu->addAction(m_confirmMove);
    menu->addAction(m_undoMove);
    menu->addSeparator();
    menu->addAction(m_showFinishingList);
    QMenuBar* bar = window.menuBar();
    // The View menu is found by object name because its title may be translated. If there is none,
    // viewMenu stays null and insertMenu() puts the Players menu at the end of the bar.
    QAction* viewMenu = nullptr;
    for (QAction* top : bar->actions())
        if (top->menu() && top->menu()->objectName() == QStringLiteral("viewMenu"))
            viewMenu = top;
    bar->insertMenu(viewMenu, menu);
    // A shortcut that lives only in a menu stops working while the menu bar is hidden. Adding the
    // actions to the window itself keeps the keys alive then.
    for (QAction* action : {m_drawSeats, m_confirmMove, m_undoMove, m_showFinishingList, m_showPlayers})
        window.addAction(action);

    connect(m_drawSeats, &QAction::triggered, this, [this] {
        m_window.tabView()->setCurrentWidget(m_playersTab);
        m_playersPage->drawSeats();
    });
    connect(m_confirmMove, &QAction::triggered, this, [this] { m_movesPanel->confirm(); });
    connect(m_undoMove, &QAction::triggered, this, [this] { m_movesPanel->undoMove(); });
    connect(m_showFinishingList, &QAction::triggered, this, [this] {
        // After the end the list shows the tournament just played.
        if (m_seats.seating().knockouts().isEmpty() && finishingListKept()) {
            m_finishingList->show();
            m_finishingList->raise();
            return;
        }
        openFinishingList();
    });
    connect(m_showPlayers, &QAction::triggered, this, [this] { m_window.tabView()->setCurrentWidget(m_playersTab); });
    connect(m_playersPage, &PlayersPage::reEntryRequested, this, [this](int entry) {
        if (m_inSession)
            m_addEntryPanel->presentReEntry(entry);
    });

    // The handlers come in the order knock out, undo knock-out, add entry. Each returns false,
    // having done nothing, when the tournament is not run by entry. True means the command was
    // taken up here, even if the undo is then refused with an alert.
    commands.setEntryCommands(
        [this] {
            if (!m_seats.byEntry())
                return false;
            m_knockoutPanel->present();
            return true;
        },
        [this] {
            if (!m_seats.byEntry())
                return false;
            undoKnockOut();
            return true;
        },
        [this] {
            if (!m_seats.byEntry())
                return false;
            m_addEntryPanel->present();
            return true;
        });

    connect(&m_seats, &TournamentSeats::changed, this, [this] { refresh(); });
    connect(&m_engine, &TournamentClock::stateChanged, this, [this](const RoundData& data) { showState(data); });
    connect(&m_engine, &TournamentClock::tournamentEnded, this, [this] {
        if (!m_seats.byEntry())
            return;
        // Must come before startOver(), which clears the knock-outs that the list is filled from.
        openFinishingList();
        // The result stays in the finishing list; the players are ready for the next tournament. Without a
        // knock-out nothing was decided, and the draw stands for a fresh start.
        if (!m_seats.seating().knockouts().isEmpty())
            m_seats.startOver();
    });
    showState(m_engine.snapshot());
    refresh();
}

SeatingCommands::~SeatingCommands() = default;

void SeatingCommands::showState(const RoundData& data)
{
    const bool session = data.inSession();
    // The page is told only when the session starts or ends, not at each state the clock reports.
    // m_inSession has to be set before refresh(), which reads it.
    if (session != m_inSession)
        m_playersPage->setTournamentRunning(session);
    m_inSession = session;
    refresh();
}

// The list of the tournament just played, kept after its end (none while the dialog was never built).
bool SeatingCommands::finishingListKept() const
{
    // ifBuilt() gives null instead of building the dialog, so asking whether a result is kept does
    // not create one.
    const FinishingListDialog* list = m_finishingList.ifBuilt();
    return list && !list->rows().isEmpty();
}

void SeatingCommands::refresh()
{
    const Seating& seating = m_seats.seating();
    m_movesPanel->setVisible(seating.hasProposal());
    m_confirmMove->setEnabled(seating.hasProposal());
    m_undoMove->setEnabled(seating.canUndoMove());
    m_showFinishingList->setEnabled(!seating.knockouts().isEmpty() || finishingListKept());
    // Drawing is shut off during a session, because a new draw would move players who are already
    // seated.
    m_drawSeats->setEnabled(!m_inSession && !seating.entries().isEmpty());
    // Before the start the entries are the players of the tournament about to begin.
    if (!m_inSession && !seating.entries().isEmpty())
        m_setup.showPlayers(int(seating.entries().size()));
}

void SeatingCommands::knockOutChosen(int entry)
{
    const QString name = m_seats.seating().displayName(entry);
    // The result is the finishing place: with nine players left the entry finishes ninth and
    // nothing more is said. Zero means the knock-out was refused.
    const int place = m_seats.knockOut(entry);
    if (!place)
        platform::runAlertPanel(tr("Not Knocked Out"),
                                tr("%1 is not in the tournament any more, or is the last player left.").arg(name),
                                tr("OK"));
}

void SeatingCommands::undoKnockOut()
{
    QString refusal;
    if (!m_seats.undoKnockOut(&refusal))
        platform::runAlertPanel(tr("Knock-Out Not Undone"), refusal, tr("OK"));
}

void SeatingCommands::lateEntry(const QString& name)
{
    const int entry = m_seats.lateEntry(name);
    if (!entry) {
        tellNoFreeSeat();
        return;
    }
    tellSeat(entry);
}

void SeatingCommands::reEnter(int outEntry)
{
    const int entry = m_seats.reEnter(outEntry);
    if (!entry) {
        // Zero alone does not say why the re-entry failed. Only if the old entry exists and is
        // still out can the lack of a seat be the cause; otherwise there is nobody to buy back in
        // and no alert appears. The pointer is tested before its out flag is read.
        if (m_seats.seating().entry(outEntry) && m_seats.seating().entry(outEntry)->out)
            tellNoFreeSeat();
        return;
    }
    tellSeat(entry);
}

void SeatingCommands::tellNoFreeSeat()
{
    platform::runAlertPanel(tr("No Free Seat"),
                            tr("Every open seat is taken or held for a table move. Add a table or open a closed "
                               "seat on the Players tab, then add the entry again."),
                            tr("OK"));
}

// Says nothing when the entry has no seat, since an unseated entry gives table 0, seat 0, which is
// not valid. The number must be that of an existing entry.
void SeatingCommands::tellSeat(int entry)
{
    const Seating& seating = m_seats.seating();
    const Seat seat = seating.seatOf(entry);
    if (!seat.isValid())
        return;
    const SeatEntry* seated = seating.entry(entry);
    const QString where = tr("table %1, seat %2").arg(QString::number(seat.table), QString::number(seat.seat));
    QString message;
    // Tested before the name, because a re-entry may have a name too. If unnamed entry 7 buys back
    // in as 24, the text begins "Entry 7 re-enters as entry 24". Passing all values in one arg()
    // call matters: a typed name containing "%2" is then left as it is, where chained calls would
    // replace it.
    if (seated->reEntryOf)
        message = tr("%1 re-enters as entry %2 and sits at %3.")
                      .arg(seating.displayName(seated->reEntryOf), QString::number(entry), where);
    else if (seated->name.isEmpty())
        message = tr("Entry %1 sits at %2. Type a name for it on the Players tab if you have one.")
                      .arg(QString::number(entry), where);
    else
        message = tr("%1 (entry %2) sits at %3.").arg(seated->name, QString::number(entry), where);
    platform::runAlertPanel(tr("Entry %1 Seated").arg(entry), message, tr("OK"));
}

// Fills the list afresh from the current seats each time. Without prize money it gets an empty
// payout list. raise() brings the dialog forward when it is already open behind the window.
void SeatingCommands::openFinishingList()
{
    const RoundData data = m_engine.snapshot();
    m_finishingList->setPlaces(m_seats.seating(), data.hasMoney ? data.payouts : QList<qint64>(),
                               MoneyFormat(data.currency));
    m_finishingList->show();
    m_finishingList->raise();
}
