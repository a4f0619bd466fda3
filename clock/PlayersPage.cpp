/*
 * Lets the director edit entries, tables, closed seats and balancing rules, draw the seats and
 * print or export the chart. The handlers change the Seating inside TournamentSeats and then call
 * notifyChanged(); refresh(), connected to the changed signal, fills the widgets from the seating
 * again, which also puts back whatever was refused. While it fills them m_filling is set, so that
 * the widgets' own change signals are not taken for edits. m_running locks what must not change
 * during play, and m_tablesChosen keeps the tables from following the number of entries once the
 * director has set them himself.
 */
#include "PlayersPage.h"

#include <QDir>
#include <QHeaderView>
#include <QTextDocument>

#include "Alerts.h"
#include "EntryImport.h"
#include "FileDialogs.h"
#include "Seating.h"
#include "SeatingDocuments.h"
#include "SeatingReports.h"
#include "TournamentSeats.h"
#include "ui_PlayersPage.h"

namespace {
// Column positions in the two tables; they must agree with the columns laid out in the form.
enum EntryColumn { EntryNumber, EntryName, EntryTable, EntrySeat, EntryStatus };
enum TableColumn { TableNumber, TableSeats, TableClosed };

// A new table item is editable unless told otherwise, so read-only is the default here and editing
// has to be asked for. The table that receives the cell owns it.
QTableWidgetItem* item(const QString& text, bool editable = false)
{
    auto* cell = new QTableWidgetItem(text);
    if (!editable)
        cell->setFlags(cell->flags() & ~Qt::ItemIsEditable);
    return cell;
}

// "3, 7" -> {3, 7}; false when something in it is not a seat number.
bool seatList(const QString& text, QList<int>& seats)
{
    // Commas, semicolons and white space separate in any mixture, and empty text is a valid empty
    // list. Also reads the table numbers of the breaking order.
    for (const QString& part : text.split(QRegularExpression(QStringLiteral("[,;\\s]+")), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int seat = part.toInt(&ok);
        // Numbers before the bad one are already in the list: "3, x" returns false with 3 in it.
        // Callers must not use the list after false.
        if (!ok || seat < 1)
            return false;
        seats.append(seat);
    }
    return true;
}

// Writes the form that seatList() reads, so a cell nobody changed reads back as the same list.
QString seatText(const QList<int>& seats)
{
    QStringList parts;
    for (int seat : seats)
        parts.append(QString::number(seat));
    return parts.join(QStringLiteral(", "));
}
} // namespace

PlayersPage::PlayersPage(TournamentSeats& seats, QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::PlayersPage>())
    , m_seats(seats)
{
    m_ui->setupUi(this);
    for (int column : {EntryNumber, EntryTable, EntrySeat})
        m_ui->entriesTable->horizontalHeader()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    m_ui->entriesTable->horizontalHeader()->setSectionResizeMode(EntryName, QHeaderView::Stretch);
    m_ui->entriesTable->verticalHeader()->hide();
    m_ui->tablesTable->verticalHeader()->hide();
    m_ui->tablesTable->horizontalHeader()->setSectionResizeMode(TableClosed, QHeaderView::Stretch);
    m_ui->seatingChart->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);

    connect(m_ui->addEntryButton, &QPushButton::clicked, this, [this] { addEntry(); });
    connect(m_ui->entryName, &QLineEdit::returnPressed, this, [this] { addEntry(); });
    connect(m_ui->setEntryCountButton, &QPushButton::clicked, this,
            [this] { setEntryCount(m_ui->entryCount->value()); });
    connect(m_ui->importNamesButton, &QPushButton::clicked, this, [this] { importNames(); });
    connect(m_ui->removeEntryButton, &QPushButton::clicked, this, [this] { removeSelectedEntries(); });
    // chosenReEntry() gives 0 when the selection cannot re-enter, and then nothing is requested.
    connect(m_ui->reEnterButton, &QPushButton::clicked, this, [this] {
        if (const int entry = chosenReEntry())
            emit reEntryRequested(entry);
    });
    connect(m_ui->entriesTable, &QTableWidget::itemSelectionChanged, this,
            [this] { m_ui->reEnterButton->setEnabled(m_running && chosenReEntry()); });
    connect(m_ui->entriesTable, &QTableWidget::cellChanged, this,
            [this](int row, int column) { onEntryEdited(row, column); });
    connect(m_ui->tablesTable, &QTableWidget::cellChanged, this, [this] { onTableEdited(); });
    connect(m_ui->addTableButton, &QPushButton::clicked, this, [this] { addTable(); });
    connect(m_ui->removeTableButton, &QPushButton::clicked, this, [this] { removeTable(); });
    connect(m_ui->defaultTablesButton, &QPushButton::clicked, this, [this] { defaultTables(); });
    connect(m_ui->drawSeatsButton, &QPushButton::clicked, this, [this] { drawSeats(); });
    connect(m_ui->printChartButton, &QPushButton::clicked, this, [this] { printChart(); });
    connect(m_ui->saveChartPdfButton, &QPushButton::clicked, this, [this] { saveChartPdf(); });
    connect(m_ui->exportChartCsvButton, &QPushButton::clicked, this, [this] { exportChartCsv(); });
    // These signals also fire when fillRules() sets the widgets; applyRules() ignores them while
    // m_filling is set.
    connect(m_ui->allowedDifference, &QComboBox::currentIndexChanged, this, [this] { applyRules(); });
    connect(m_ui->strictFromTables, &QSpinBox::valueChanged, this, [this] { applyRules(); });
    connect(m_ui->tieRule, &QComboBox::currentIndexChanged, this, [this] { applyRules(); });
    connect(m_ui->idealPerTable, &QSpinBox::valueChanged, this, [this] { applyRules(); });
    // Waits for the end of editing, as a half-typed list would be refused with an alert.
    connect(m_ui->breakingOrder, &QLineEdit::editingFinished, this, [this] { applyRules(); });
    connect(&m_seats, &TournamentSeats::changed, this, [this] { refresh(); });

    // The page starts with at least the default tables for no entries; this comes before refresh()
    // so that they are shown.
    if (m_seats.seating().tables().isEmpty())
        m_seats.seating().setTables(Seating::defaultTables(0));
    refresh();
}

PlayersPage::~PlayersPage() = default;

// Locks the list of entries during play. The names in the table stay editable, as correcting one
// moves nobody.
void PlayersPage::setTournamentRunning(bool running)
{
    m_running = running;
    m_ui->setEntryCountButton->setEnabled(!running);
    m_ui->entryCount->setEnabled(!running);
    m_ui->importNamesButton->setEnabled(!running);
    m_ui->removeEntryButton->setEnabled(!running);
    m_ui->addEntryButton->setEnabled(!running);
    m_ui->entryName->setEnabled(!running);
    // Tables can still be added during play, and one nobody sits at changed or removed: the seats stay.
    m_ui->defaultTablesButton->setEnabled(!running);
    // Which table rows can be edited, and whether seats can be drawn or an entry re-entered,
    // depends on m_running too.
    refresh();
}

void PlayersPage::refresh()
{
    // Filling cells and rule widgets emits the same signals as typing. Without the flag the
    // handlers would read half-filled tables and write them back to the seating.
    m_filling = true;
    fillEntries();
    fillTables();
    fillChart();
    fillRules();
    m_filling = false;
    const Seating& seating = m_seats.seating();
    // tr() puts the number of entries in for %n; %1 is left for arg() and takes those still in.
    m_ui->entriesSummary->setText(
        tr("%n entries, %1 in", nullptr, int(seating.entries().size())).arg(seating.activeCount()));
    const bool drawn = seating.drawn();
    m_ui->printChartButton->setEnabled(drawn);
    m_ui->saveChartPdfButton->setEnabled(drawn);
    m_ui->exportChartCsvButton->setEnabled(drawn);
    m_ui->drawSeatsButton->setEnabled(!seating.entries().isEmpty() && !m_running);
    // Set here as well as on a new selection: a knockout or a re-entry changes the answer while
    // the same row stays selected.
    m_ui->reEnterButton->setEnabled(m_running && chosenReEntry());
}

// The number of the selected entry if it can re-enter, otherwise 0. It needs exactly one selected
// row.
int PlayersPage::chosenReEntry() const
{
    const QList<QModelIndex> rows = m_ui->entriesTable->selectionModel()->selectedRows();
    if (rows.size() != 1)
        return 0;
    const int number = m_ui->entriesTable->item(rows.first().row(), EntryNumber)->data(Qt::UserRole).toInt();
    // A knockout serves for one re-entry. Entry 5, knocked out with reEnteredAs 0, gives 5; once
    // it has come back as entry 31 it gives 0, and entry 31 has to be knocked out before it can be
    // chosen in turn.
    for (const Knockout& knockout : m_seats.seating().knockouts())
        if (knockout.entry == number && !knockout.reEnteredAs)
            return number;
    return 0;
}

void PlayersPage::fillEntries()
{
    const Seating& seating = m_seats.seating();
    QTableWidget* table = m_ui->entriesTable;
    // Rows left over from a longer list go; in the others setItem() replaces and deletes the old
    // cells.
    table->setRowCount(int(seating.entries().size()));
    int row = 0;
    for (const SeatEntry& entry : seating.entries()) {
        const Seat seat = seating.seatOf(entry.number);
        QTableWidgetItem* number = item(QString::number(entry.number));
        // The handlers find the entry of a row through this number, never through the row's
        // position.
        number->setData(Qt::UserRole, entry.number);
        table->setItem(row, EntryNumber, number);
        // The name is the only cell of an entry that can be edited, and onEntryEdited() relies on
        // that.
        table->setItem(row, EntryName, item(entry.name, true));
        table->setItem(row, EntryTable, item(seat.isValid() ? QString::number(seat.table) : QString()));
        table->setItem(row, EntrySeat, item(seat.isValid() ? QString::number(seat.seat) : QString()));
        QString status;
        // An entry that is out shows its place, or the number it came back under. An entry still
        // in shows a status only if it is itself a re-entry, so the two rows of one player point
        // at each other.
        if (entry.out) {
            for (const Knockout& knockout : seating.knockouts())
                if (knockout.entry == entry.number)
                    status = knockout.reEnteredAs ? tr("re-entered as %1").arg(knockout.reEnteredAs)
                                                  : tr("out, place %1").arg(knockout.place);
        } else if (entry.reEntryOf) {
            status = tr("re-entry of %1").arg(entry.reEntryOf);
        }
        table->setItem(row, EntryStatus, item(status));
        ++row;
    }
}

void PlayersPage::fillTables()
{
    const Seating& seating = m_seats.seating();
    QTableWidget* table = m_ui->tablesTable;
    const QList<TableSpec> specs = seating.tables();
    table->setRowCount(int(specs.size()));
    for (int row = 0; row < specs.size(); ++row) {
        // A broken table has no players either, but it does not count as empty: it must not be
        // changed or removed like an unused one.
        const bool empty = !seating.isBroken(specs[row].number) && seating.playersAt(specs[row].number) == 0;
        // During play only a table nobody sits at can get a new number or size, and only once
        // seats are drawn. onTableEdited() makes the same distinction when it applies the edit.
        const bool editable = !m_running || (seating.drawn() && empty);
        table->setItem(row, TableNumber, item(QString::number(specs[row].number), editable));
        table->setItem(row, TableSeats, item(QString::number(specs[row].seats), editable));
        QString closed = seatText(specs[row].closedSeats);
        // The word takes the place of the closed seats and cannot be edited. onTableEdited() must
        // therefore not parse this cell.
        if (seating.isBroken(specs[row].number))
            closed = tr("broken");
        // Closed seats stay editable during play even at a table with players, since closing a
        // seat need not undo the draw.
        table->setItem(row, TableClosed, item(closed, !seating.isBroken(specs[row].number)));
    }
}

void PlayersPage::fillChart()
{
    const Seating& seating = m_seats.seating();
    QTreeWidget* tree = m_ui->seatingChart;
    tree->clear();
    // The tree is already cleared, so no chart of an earlier draw remains.
    if (!seating.drawn()) {
        m_ui->drawStatus->setText(tr("No seats drawn yet."));
        return;
    }
    for (const seatingreports::ChartTable& table : seatingreports::chart(seating)) {
        int players = 0;
        for (const seatingreports::ChartSeat& seat : table.seats)
            players += seat.entry ? 1 : 0;
        // Given the tree as parent, the item adds itself and belongs to the tree; the seats below
        // belong to their table in the same way.
        auto* top = new QTreeWidgetItem(
            tree, {tr("Table %1").arg(table.table), tr("%n player(s)", nullptr, players)});
        // The tests run in this order for a reason: a closed seat shows only that, and seat.entry
        // is tested before the entry is looked up, as an empty seat has 0 there. Entry 17 with a
        // name reads "17 · name"; an entry without one and an empty seat show the text the chart
        // supplies.
        for (const seatingreports::ChartSeat& seat : table.seats)
            new QTreeWidgetItem(top, {tr("Seat %1").arg(seat.seat),
                                      seat.closed ? tr("closed")
                                      : seat.entry && !seating.entry(seat.entry)->name.isEmpty()
                                          ? QStringLiteral("%1 · %2").arg(QString::number(seat.entry), seat.name)
                                          : seat.name});
    }
    tree->expandAll();
    QString status = tr("Seats drawn (draw %1).").arg(seating.drawSeed());
    // Two instructions A and B are added to the status as "To do: A; B."
    const QStringList instructions = seating.instructions();
    if (!instructions.isEmpty())
        status += tr(" To do: ") + instructions.join(QStringLiteral("; ")) + u'.';
    m_ui->drawStatus->setText(status);
}

void PlayersPage::fillRules()
{
    const BalanceRules& rules = m_seats.seating().rules();
    // The box has two choices: index 1 stands for a difference of 2, index 0 for 1. applyRules()
    // maps them back, so both places must change together; the same holds for the tie rule.
    m_ui->allowedDifference->setCurrentIndex(rules.allowedDifference == 2 ? 1 : 0);
    m_ui->strictFromTables->setValue(rules.strictFromTables);
    // The number of tables from which the strict rule holds can be set only while a difference of
    // 2 is allowed.
    m_ui->strictFromTables->setEnabled(rules.allowedDifference == 2);
    m_ui->tieRule->setCurrentIndex(rules.tie == BalanceRules::Tie::HighestNumber ? 1 : 0);
    m_ui->idealPerTable->setValue(rules.idealPerTable);
    m_ui->breakingOrder->setText(seatText(rules.breakingOrder));
}

void PlayersPage::applyRules()
{
    if (m_filling)
        return;
    // Built from scratch out of the widgets, not from the current rules. A rule added later needs
    // a widget or a line here, or each edit would set it back to its default.
    BalanceRules rules;
    rules.allowedDifference = m_ui->allowedDifference->currentIndex() == 1 ? 2 : 1;
    rules.strictFromTables = m_ui->strictFromTables->value();
    rules.tie = m_ui->tieRule->currentIndex() == 1 ? BalanceRules::Tie::HighestNumber : BalanceRules::Tie::LowestNumber;
    rules.idealPerTable = m_ui->idealPerTable->value();
    QList<int> order;
    if (!seatList(m_ui->breakingOrder->text(), order)) {
        platform::runAlertPanel(tr("Breaking Order Not Changed"),
                                tr("“%1” is not a list of table numbers. Type the tables in the order "
                                               "they break, for example 15, 12.")
                                    .arg(m_ui->breakingOrder->text()),
                                tr("OK"));
        // Overwrites the part of the list read before the mistake. Only the breaking order falls
        // back; the other rules are still applied.
        order = m_seats.seating().rules().breakingOrder;
    }
    rules.breakingOrder = order;
    // Leaving the breaking order field ends up here even when nothing was typed, and equal rules
    // are not announced as a change. The refresh still tidies the text: "15 12" becomes "15, 12",
    // and a refused list gives way to the order in force.
    if (rules == m_seats.seating().rules()) {
        refresh();
        return;
    }
    m_seats.seating().setRules(rules);
    m_seats.notifyChanged();
}

void PlayersPage::addEntry()
{
    // The button is disabled during play, but the rule is kept here too and does not depend on the
    // widgets.
    if (m_running)
        return;
    m_seats.seating().addEntry(m_ui->entryName->text());
    m_ui->entryName->clear();
    // Before the announcement, so that entries and tables change in one step for those who listen.
    followEntries();
    m_seats.notifyChanged();
    // Comes last, as the new row is not in the table until it has been filled again.
    m_ui->entriesTable->scrollToBottom();
}

void PlayersPage::setEntryCount(int count)
{
    if (m_running)
        return;
    Seating& seating = m_seats.seating();
    // Going from 30 entries to 27 asks before dropping 3. The first button of the alert answers 1;
    // anything else leaves the entries as they are.
    if (seating.entries().size() > count) {
        const int drop = int(seating.entries().size()) - count;
        if (platform::runAlertPanel(
                tr("Fewer Entries"),
                tr("This removes the last %n entries, with their names and seats.", nullptr, drop),
                tr("Remove"), tr("Cancel")) != 1)
            return;
        // Takes entries from the end, looking up the last one afresh each time because the list
        // shrinks.
        while (seating.entries().size() > count)
            seating.removeEntry(seating.entries().last().number);
    }
    while (seating.entries().size() < count)
        seating.addEntry();
    followEntries();
    m_seats.notifyChanged();
}

void PlayersPage::importNames()
{
    if (m_running)
        return;
    const QString path = platform::chooseOpenFile(
        this, tr("Import Names"), QDir::homePath(),
        {tr("Lists of names (*.txt *.csv *.tsv)"), tr("All files (*)")});
    // An empty path means the director cancelled.
    if (path.isEmpty())
        return;
    const entryimport::Result result = entryimport::readFile(path);
    if (!result.ok) {
        platform::runAlertPanel(tr("Names Not Imported"), result.message, tr("OK"));
        return;
    }
    Seating& seating = m_seats.seating();
    // Entries still without a name take the names first, in order; the rest become new entries.
    qsizetype next = 0;
    // Walks over a copy, since renaming changes the list in the seating. With entries 1 and 3
    // nameless and the names A, B and C, entry 1 becomes A, entry 3 becomes B, and C is left for a
    // new entry.
    for (const SeatEntry& entry : QList<SeatEntry>(seating.entries()))
        if (entry.name.isEmpty() && next < result.names.size())
            seating.renameEntry(entry.number, result.names[next++]);
    // Goes on with the first name not yet used and ends at the first one the seating refuses; the
    // entries added before it stay.
    for (; next < result.names.size(); ++next)
        if (!seating.addEntry(result.names[next]))
            break;
    followEntries();
    m_seats.notifyChanged();
}

void PlayersPage::removeSelectedEntries()
{
    if (m_running)
        return;
    // The entry numbers are collected before anything is removed, because rows and cells are
    // replaced when the table is filled again.
    QList<int> numbers;
    for (const QModelIndex& index : m_ui->entriesTable->selectionModel()->selectedRows())
        numbers.append(m_ui->entriesTable->item(index.row(), EntryNumber)->data(Qt::UserRole).toInt());
    if (numbers.isEmpty())
        return;
    // Only seated entries make the removal worth a question; entries without a seat go at once.
    const bool seated =
        std::any_of(numbers.begin(), numbers.end(), [this](int n) { return m_seats.seating().seatOf(n).isValid(); });
    if (seated && platform::runAlertPanel(tr("Remove Entries"),
                                          tr("%1 of the entries chosen have a seat. Removing them frees "
                                                         "their seats; moves that even the tables are proposed for "
                                                         "you to confirm.")
                                              .arg(numbers.size()),
                                          tr("Remove"), tr("Cancel")) != 1)
        return;
    for (int number : numbers)
        m_seats.seating().removeEntry(number);
    followEntries();
    m_seats.notifyChanged();
}

void PlayersPage::onEntryEdited(int row, int column)
{
    // Besides the filling itself, this leaves out the cells that cannot be edited by hand.
    if (m_filling || column != EntryName)
        return;
    const int number = m_ui->entriesTable->item(row, EntryNumber)->data(Qt::UserRole).toInt();
    const QString name = m_ui->entriesTable->item(row, EntryName)->text();
    if (!m_seats.seating().renameEntry(number, name))
        platform::runAlertPanel(
            tr("Name Not Changed"),
            tr("An entry's name cannot be empty. Type a name for entry %1.").arg(number),
            tr("OK"));
    // Also runs after a refusal: the cell still holds the empty text, and filling the table again
    // brings the old name back.
    m_seats.notifyChanged();
}

// Replaces the whole list of tables, which costs the seat draw if there is one. Changes that can
// keep the draw must be handled before this is called, as onTableEdited(), addTable() and
// removeTable() do. True means the new tables are in force.
bool PlayersPage::applyTables(const QList<TableSpec>& specs)
{
    Seating& seating = m_seats.seating();
    if (seating.drawn() &&
        platform::runAlertPanel(tr("Change Tables"),
                                tr("Changing the tables takes back the seat draw: everybody will need "
                                               "a seat again. Draw the seats again afterwards."),
                                tr("Change Tables"), tr("Cancel")) != 1) {
        // Puts the cells back as they were, since the edit that led here is still showing in them.
        refresh();
        return false;
    }
    // An empty text means the tables were accepted; otherwise it is the reason to show. The page
    // is refreshed in both cases, so refused values do not stay in the cells.
    const QString refusal = seating.setTables(specs);
    if (!refusal.isEmpty())
        platform::runAlertPanel(tr("Tables Not Changed"), refusal, tr("OK"));
    m_seats.notifyChanged();
    return refusal.isEmpty();
}

// Keeps the default tables in step with the number of active entries while nobody has chosen
// tables, play has not begun and no seats are drawn. After a draw a new set of tables would cost
// everybody his seat. It announces nothing itself; the callers call notifyChanged() afterwards.
void PlayersPage::followEntries()
{
    Seating& seating = m_seats.seating();
    if (m_tablesChosen || m_running || seating.drawn())
        return;
    const QList<TableSpec> fewest = Seating::defaultTables(seating.activeCount());
    if (seating.tables() != fewest)
        seating.setTables(fewest);
}

// Reads the whole table, whichever cell was edited, and then applies the mildest change that will
// do: empty tables one by one, then closed seats one by one, and only for a new number or size of
// another table the full replacement that takes back the draw.
void PlayersPage::onTableEdited()
{
    if (m_filling)
        return;
    // From now on followEntries() leaves the tables alone, until defaultTables() hands them back
    // to it.
    m_tablesChosen = true;
    Seating& seating = m_seats.seating();
    // Row i belongs to current[i], because fillTables() writes the rows in this order; the
    // comparisons below depend on it.
    QList<TableSpec> current = seating.tables();
    QList<TableSpec> specs;
    for (int row = 0; row < m_ui->tablesTable->rowCount(); ++row) {
        TableSpec tableSpec;
        bool numberOk = false;
        bool seatsOk = false;
        tableSpec.number = m_ui->tablesTable->item(row, TableNumber)->text().trimmed().toInt(&numberOk);
        tableSpec.seats = m_ui->tablesTable->item(row, TableSeats)->text().trimmed().toInt(&seatsOk);
        const QString closed = m_ui->tablesTable->item(row, TableClosed)->text();
        // The cell of a broken table holds the word "broken", which is no list of seats, so its
        // closed seats come from the seating.
        if (row < current.size() && seating.isBroken(current[row].number))
            tableSpec.closedSeats = current[row].closedSeats;
        else if (!seatList(closed, tableSpec.closedSeats) || std::any_of(tableSpec.closedSeats.begin(), tableSpec.closedSeats.end(),
                                                                    [&tableSpec](int seat) { return seat > tableSpec.seats; })) {
            platform::runAlertPanel(tr("Tables Not Changed"),
                                    tr("“%1” are not seats of table %2: type seat numbers from 1 to %3, "
                                                   "for example 3, 7.")
                                        .arg(closed, QString::number(tableSpec.number), QString::number(tableSpec.seats)),
                                    tr("OK"));
            // Nothing has been applied yet at this point; the refresh only restores the cells.
            refresh();
            return;
        }
        if (!numberOk || !seatsOk) {
            platform::runAlertPanel(tr("Tables Not Changed"),
                                    tr("A table's number and its seats are whole numbers, "
                                                   "for example table 12 with 10 seats."),
                                    tr("OK"));
            refresh();
            return;
        }
        specs.append(tableSpec);
    }
    // Once the seats are drawn a table nobody sits at changes on its own; the seats stay as drawn.
    if (seating.drawn() && specs.size() == current.size()) {
        for (qsizetype i = 0; i < specs.size(); ++i) {
            // The same test as in fillTables(): a broken table is not an empty one.
            const bool empty = !seating.isBroken(current[i].number) && seating.playersAt(current[i].number) == 0;
            if (!empty || specs[i] == current[i])
                continue;
            // Looked up by its old number, as the edit may have changed the number itself.
            const QString refusal = seating.changeEmptyTable(current[i].number, specs[i]);
            if (!refusal.isEmpty()) {
                platform::runAlertPanel(tr("Tables Not Changed"), refusal, tr("OK"));
                refresh();
                return;
            }
        }
        // Read again so that the changes just made no longer count as differences. Otherwise an
        // empty table cut from 10 seats to 8 would fall through to applyTables() and put the whole
        // draw in question.
        current = seating.tables();
    }
    // Only closed seats changed: the draw stands, and a taken seat is closed only when the director says so.
    bool onlyClosed = specs.size() == current.size();
    for (qsizetype i = 0; onlyClosed && i < specs.size(); ++i)
        onlyClosed = specs[i].number == current[i].number && specs[i].seats == current[i].seats;
    // A number or a size still differs, so the draw cannot simply stand. applyTables() asks,
    // applies and announces the change itself.
    if (!onlyClosed) {
        applyTables(specs);
        return;
    }
    for (qsizetype i = 0; i < specs.size(); ++i) {
        // Compares the wanted state with the present one seat by seat. If table 4 goes from closed
        // seats 3 to 3, 7, only seat 7 differs and is closed; taking the 3 out again would open
        // seat 3 by the same path.
        for (int seat = 1; seat <= specs[i].seats; ++seat) {
            const bool closed = specs[i].closedSeats.contains(seat);
            const Seat where{specs[i].number, seat};
            if (closed == seating.isClosed(where))
                continue;
            // Tried without force first. If somebody sits there the answer is Taken, and only a
            // yes repeats the call with the last argument true. After a no the seat stays open,
            // and the refresh takes its number out of the cell again.
            if (seating.setSeatClosed(where, closed) == Seating::CloseResult::Taken) {
                const int sitting = seating.occupant(where);
                if (platform::runAlertPanel(
                        tr("Close a Taken Seat"),
                        tr("Seat %1 at table %2 is taken by %3. Close it and give %3 "
                                       "another seat?")
                            .arg(QString::number(seat), QString::number(specs[i].number), seating.displayName(sitting)),
                        tr("Close Seat"), tr("Cancel")) == 1)
                    seating.setSeatClosed(where, true, true);
            }
        }
    }
    m_seats.notifyChanged();
}

void PlayersPage::addTable()
{
    m_tablesChosen = true;
    Seating& seating = m_seats.seating();
    QList<TableSpec> specs = seating.tables();
    // One above the highest number in use: tables 1, 2 and 7 give 8. Gaps are not filled, and
    // without tables it is 1.
    int number = 1;
    for (const TableSpec& tableSpec : specs)
        number = std::max(number, tableSpec.number + 1);
    const TableSpec added{number, Seating::DefaultSeatsPerTable, {}};
    // With no draw to protect, the list is simply replaced, and applyTables() has no reason to
    // ask.
    if (!seating.drawn()) {
        specs.append(added);
        applyTables(specs);
        return;
    }
    // Everybody keeps his seat; the table is used once the others are full, and balanced from then on.
    const QString refusal = seating.addTable(added);
    if (!refusal.isEmpty())
        platform::runAlertPanel(tr("Table Not Added"), refusal, tr("OK"));
    m_seats.notifyChanged();
}

void PlayersPage::removeTable()
{
    Seating& seating = m_seats.seating();
    QList<TableSpec> specs = seating.tables();
    const int row = m_ui->tablesTable->currentRow();
    // The last remaining table cannot be removed.
    if (specs.size() <= 1)
        return;
    m_tablesChosen = true;
    // Without a selected row the last table is meant.
    const int index = row >= 0 && row < specs.size() ? row : int(specs.size()) - 1;
    const int number = specs[index].number;
    // An unused table goes without touching anybody's seat, during play as well. This has to come
    // before the test for running play, which refuses all other tables.
    if (seating.drawn() && !seating.isBroken(number) && seating.playersAt(number) == 0) {
        seating.removeEmptyTable(number);
        m_seats.notifyChanged();
        return;
    }
    if (m_running) {
        platform::runAlertPanel(tr("Table Not Removed"),
                                tr("Table %1 has players or has broken. A table breaks when the others "
                                               "can take its players: confirm the break on the clock page.")
                                    .arg(number),
                                tr("OK"));
        return;
    }
    // Before play even a table with players can go, but through applyTables(), which asks before
    // it takes back the draw.
    specs.removeAt(index);
    applyTables(specs);
}

void PlayersPage::defaultTables()
{
    // Lets followEntries() adjust the tables again as entries come and go.
    m_tablesChosen = false;
    applyTables(Seating::defaultTables(m_seats.seating().activeCount()));
}

void PlayersPage::drawSeats()
{
    Seating& seating = m_seats.seating();
    if (seating.drawn() &&
        platform::runAlertPanel(tr("Draw Seats Again"),
                                tr("The seats are drawn already. A new draw gives everybody a new seat."),
                                tr("Draw Again"), tr("Cancel")) != 1)
        return;
    // Draws through TournamentSeats and not on the Seating directly. No notifyChanged() follows
    // here, so the page relies on draw() to announce the new seats.
    const Seating::DrawResult result = m_seats.draw();
    if (!result.ok)
        platform::runAlertPanel(tr("Seats Not Drawn"), result.message, tr("OK"));
}

void PlayersPage::printChart()
{
    // Built afresh from the seating each time, so paper and PDF show the seats as they are now;
    // refresh() enables the buttons only once seats are drawn.
    const auto document = seatingdocuments::chart(m_seats.seating(), tr("Seating Chart"));
    seatingdocuments::print(this, *document, tr("Seating Chart"));
}

void PlayersPage::saveChartPdf()
{
    const auto document = seatingdocuments::chart(m_seats.seating(), tr("Seating Chart"));
    seatingdocuments::savePdf(this, *document, tr("Save Seating Chart"),
                              QStringLiteral("Seating Chart.pdf"));
}

void PlayersPage::exportChartCsv()
{
    // The title of the dialog is translated, the suggested file name is not.
    seatingdocuments::exportCsv(this, seatingreports::chartCsv(m_seats.seating()),
                                tr("Export Seating Chart"), QStringLiteral("Seating Chart.csv"));
}
