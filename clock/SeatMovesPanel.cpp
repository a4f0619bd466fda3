/*
 * Shows the director the seating step that comes next and carries it out when asked. refresh()
 * rebuilds the whole panel from Seating each time TournamentSeats reports a change, showing a
 * pending break ahead of pending moves. confirm() chooses in the same order, so the button acts on
 * the step on screen. The only choice held in the panel itself is the player selected in the mover
 * list.
 */
#include "SeatMovesPanel.h"

#include <algorithm>

#include "Alerts.h"
#include "Seating.h"
#include "TournamentSeats.h"
#include "ui_SeatMovesPanel.h"

SeatMovesPanel::SeatMovesPanel(TournamentSeats& seats, QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::SeatMovesPanel>())
    , m_seats(seats)
{
    m_ui->setupUi(this);
    connect(m_ui->confirmButton, &QPushButton::clicked, this, [this] { confirm(); });
    connect(m_ui->undoMoveButton, &QPushButton::clicked, this, [this] { undoMove(); });
    connect(&m_seats, &TournamentSeats::changed, this, [this] { refresh(); });
    // The changed signal reports later changes only, so the first state has to be fetched here.
    refresh();
}

// Defined here because unique_ptr needs the complete Ui type to delete it, and the header only
// declares that type.
SeatMovesPanel::~SeatMovesPanel() = default;

void SeatMovesPanel::refresh()
{
    const Seating& seating = m_seats.seating();
    // Cleared before the branches below, which return early and fill only what they show. The
    // selected mover is lost too, so the list starts again at the lowest taken seat.
    m_ui->mover->clear();
    m_ui->breakSeats->clear();
    m_ui->breakSeats->setVisible(false);
    m_ui->undoMoveButton->setEnabled(seating.canUndoMove());
    if (const auto& pending = seating.pendingBreak()) {
        m_ui->instruction->setText(
            Seating::breakText(pending->table) +
            (pending->finalTable ? tr(": the final table forms.") : tr(".")));
        // In seat order at the breaking table, as the director calls them up.
        QList<SeatChange> changes = pending->seats;
        std::sort(changes.begin(), changes.end(),
                  [](const SeatChange& a, const SeatChange& b) { return a.from.seat < b.from.seat; });
        QStringList lines;
        for (const SeatChange& change : changes)
            lines.append(tr("Seat %1 · %2 → Table %3, seat %4")
                             .arg(QString::number(change.from.seat), seating.displayName(change.entry),
                                  QString::number(change.to.table), QString::number(change.to.seat)));
        showBreakSeats(lines);
        m_ui->mover->setVisible(false);
        m_ui->moverLabel->setVisible(false);
        m_ui->confirmButton->setEnabled(true);
        m_ui->confirmButton->setText(tr("&Confirm Break"));
        return;
    }
    m_ui->confirmButton->setText(tr("&Confirm Move"));
    if (seating.pendingMoves().isEmpty()) {
        m_ui->instruction->setText(seating.finalTable() ? tr("The final table plays.")
                                                        : tr("The tables are even."));
        m_ui->mover->setVisible(false);
        m_ui->moverLabel->setVisible(false);
        m_ui->confirmButton->setEnabled(false);
        return;
    }
    // One move is offered at a time and the rest are only counted: with three pending, the text
    // ends in "(then 2 more)".
    const PendingMove& move = seating.pendingMoves().first();
    QString text = Seating::moveText(move.fromTable, move.to);
    if (seating.pendingMoves().size() > 1)
        text += tr(" (then %1 more)").arg(seating.pendingMoves().size() - 1);
    m_ui->instruction->setText(text);
    m_ui->mover->setVisible(true);
    m_ui->moverLabel->setVisible(true);
    // The entry number travels as the item's data, where confirm() reads it. Empty seats give
    // occupant 0 and are skipped.
    for (const TableSpec& table : seating.tables())
        if (table.number == move.fromTable)
            for (int s = 1; s <= table.seats; ++s)
                if (const int entry = seating.occupant({table.number, s}))
                    m_ui->mover->addItem(
                        tr("Seat %1 · %2").arg(QString::number(s), seating.displayName(entry)), entry);
    m_ui->confirmButton->setEnabled(m_ui->mover->count() > 0);
}

// Down columns, in seat order, so that a table of ten takes four lines of the clock page and not ten.
void SeatMovesPanel::showBreakSeats(const QStringList& lines)
{
    // Ten lines take 3 columns and (10 + 2) / 3 = 4 rows; eight take 2 columns and 4 rows. The row
    // count is rounded up so that no line is left over.
    const qsizetype columns = lines.size() <= 4 ? 1 : lines.size() <= 8 ? 2 : 3;
    const qsizetype rows = (lines.size() + columns - 1) / columns;
    QString table = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\">");
    for (qsizetype row = 0; row < rows; ++row) {
        table += QStringLiteral("<tr>");
        for (qsizetype column = 0; column < columns; ++column) {
            const qsizetype index = column * rows + row;
            // The label text is HTML, so a player's name has to be escaped or its < and & would be
            // read as markup.
            table += QStringLiteral("<td style=\"padding-right: 28px;\">%1</td>")
                         .arg(index < lines.size() ? lines[index].toHtmlEscaped() : QString());
        }
        table += QStringLiteral("</tr>");
    }
    table += QStringLiteral("</table>");
    m_ui->breakSeats->setText(table);
    // A screen reader reads the seats in their order, one to a line.
    m_ui->breakSeats->setAccessibleName(lines.join(u'\n'));
    m_ui->breakSeats->setVisible(true);
}

bool SeatMovesPanel::confirm()
{
    const Seating& seating = m_seats.seating();
    QString refusal;
    bool done = false;
    // The break goes first, as in refresh(). A move is confirmed by its id, which Seating refuses
    // once that move has been dropped.
    if (seating.pendingBreak())
        done = m_seats.confirmBreak(&refusal);
    else if (!seating.pendingMoves().isEmpty())
        done = m_seats.confirmMove(seating.pendingMoves().first().id, m_ui->mover->currentData().toInt(), &refusal);
    else
        return false;
    if (!done)
        platform::runAlertPanel(tr("Move Not Made"), refusal, tr("OK"));
    return done;
}

bool SeatMovesPanel::undoMove()
{
    QString refusal;
    if (m_seats.undoLastMove(&refusal))
        return true;
    platform::runAlertPanel(tr("Move Not Undone"), refusal, tr("OK"));
    return false;
}
