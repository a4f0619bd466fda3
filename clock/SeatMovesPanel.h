#pragma once

#include <QWidget>

#include <memory>

class TournamentSeats;

namespace Ui {
class SeatMovesPanel;
}

// What the rules ask of the director now: the next move (the player moving is the director's choice,
// the one due in the big blind next) or the table breaking with every player's new seat; Confirm does
// it, Undo Move takes the last one back.
class SeatMovesPanel final : public QWidget {
    Q_OBJECT
public:
    explicit SeatMovesPanel(TournamentSeats& seats, QWidget* parent = nullptr);
    ~SeatMovesPanel() override;

    // Confirms the move or break shown. False (with an alert) when it cannot be made.
    bool confirm();
    bool undoMove();

private:
    void refresh();
    void showBreakSeats(const QStringList& lines);

    std::unique_ptr<Ui::SeatMovesPanel> m_ui;
    TournamentSeats& m_seats;
};
