#pragma once

#include <QObject>
#include <QPointer>

#include <memory>

#include "AddEntryPanel.h"
#include "BuiltOnFirstUse.h"
#include "FinishingListDialog.h"
#include "KnockoutPanel.h"
#include "RoundData.h"

class ClockCommands;
class ClockPage;
class MainWindow;
class PlayersPage;
class QAction;
class SeatMovesPanel;
class SetupController;
class TournamentClock;
class TournamentSeats;

// The players' commands in the main window: the Players tab, Tournament > Draw Seats, knock-outs and
// late entries and re-entries by entry (the plain counts stay for a tournament without entries), the table moves
// to confirm (one key) with their panel on the clock page, and the finishing list at the end.
class SeatingCommands final : public QObject {
    Q_OBJECT
public:
    SeatingCommands(MainWindow& window, ClockPage& clockPage, ClockCommands& commands, SetupController& setup,
                    TournamentClock& engine, TournamentSeats& seats, QObject* parent = nullptr);
    ~SeatingCommands() override;

    PlayersPage& playersPage() const { return *m_playersPage; }
    // The dialogs are built when first asked for.
    KnockoutPanel& knockoutPanel() { return *m_knockoutPanel; }
    AddEntryPanel& addEntryPanel() { return *m_addEntryPanel; }
    SeatMovesPanel& movesPanel() const { return *m_movesPanel; }
    FinishingListDialog& finishingList() { return *m_finishingList; }
    QAction* drawSeats() const { return m_drawSeats; }
    QAction* confirmMove() const { return m_confirmMove; }
    QAction* undoMove() const { return m_undoMove; }
    QAction* showFinishingList() const { return m_showFinishingList; }
    QAction* showPlayers() const { return m_showPlayers; }

    void openFinishingList();

private:
    void knockOutChosen(int entry);
    void lateEntry(const QString& name);
    void reEnter(int outEntry);
    // Tells the director where the entry sits, for the seat card.
    void tellSeat(int entry);
    void tellNoFreeSeat();
    void undoKnockOut();
    void refresh();
    bool finishingListKept() const;
    void showState(const RoundData& data);

    MainWindow& m_window;
    SetupController& m_setup;
    TournamentClock& m_engine;
    TournamentSeats& m_seats;
    PlayersPage* m_playersPage; // owned by the tab view, in m_playersTab
    QWidget* m_playersTab;
    BuiltOnFirstUse<KnockoutPanel> m_knockoutPanel;
    BuiltOnFirstUse<AddEntryPanel> m_addEntryPanel;
    SeatMovesPanel* m_movesPanel; // owned by the clock page
    BuiltOnFirstUse<FinishingListDialog> m_finishingList;
    QAction* m_drawSeats;
    QAction* m_confirmMove;
    QAction* m_undoMove;
    QAction* m_showFinishingList;
    QAction* m_showPlayers;
    bool m_inSession = false;
};
