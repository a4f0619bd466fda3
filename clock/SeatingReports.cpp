/*
 * Flattens a Seating into plain rows, which the printed pages and the CSV exports both build on.
 * The chart's CSV text is made from the same table list as the printed chart, so both leave out
 * broken tables. The finishing list is first joined with the payouts, and its rows are then turned
 * into CSV in a separate step.
 */
#include "SeatingReports.h"

#include "EntryImport.h"
#include "Seating.h"

namespace seatingreports {

QList<ChartTable> chart(const Seating& seating)
{
    QList<ChartTable> tables;
    for (const TableSpec& tableSpec : seating.tables()) {
        if (seating.isBroken(tableSpec.number))
            continue;
        ChartTable table{tableSpec.number, {}};
        // Seats are numbered from 1, so the last one is tableSpec.seats itself. Closed seats are
        // listed too, with their flag set, and it is up to the reader of the list to show or skip
        // them.
        for (int s = 1; s <= tableSpec.seats; ++s) {
            const Seat seat{tableSpec.number, s};
            const int entry = seating.occupant(seat);
            table.seats.append({s, entry, entry ? seating.displayName(entry) : QString(), seating.isClosed(seat)});
        }
        tables.append(table);
    }
    return tables;
}

QString chartCsv(const Seating& seating)
{
    QString text =
        csv::row({QStringLiteral("Table"), QStringLiteral("Seat"), QStringLiteral("Entry"), QStringLiteral("Name")});
    for (const ChartTable& table : chart(seating))
        for (const ChartSeat& seat : table.seats) {
            // Unlike the printed chart, the CSV has no row for a closed seat; an open seat without
            // a player keeps its row, with entry and name empty.
            if (seat.closed)
                continue;
            const SeatEntry* entry = seat.entry ? seating.entry(seat.entry) : nullptr;
            text += csv::row({QString::number(table.table), QString::number(seat.seat),
                              seat.entry ? QString::number(seat.entry) : QString(), entry ? entry->name : QString()});
        }
    return text;
}

QList<FinishingRow> finishingList(const Seating& seating, const QList<qint64>& payouts)
{
    QList<FinishingRow> rows;
    for (const FinishingPlace& place : seating.finishingOrder()) {
        const SeatEntry* entry = seating.entry(place.entry);
        FinishingRow row{place.place, place.entry, seating.displayName(place.entry), entry ? entry->name : QString(),
                         std::nullopt};
        // Places count from 1 and the list from 0: with three payouts, place 3 gets payouts[2] and
        // place 4 stays without a prize. The lower bound keeps a place of 0 from reading index -1.
        if (place.place >= 1 && place.place <= payouts.size())
            row.prize = payouts[place.place - 1];
        rows.append(row);
    }
    return rows;
}

QString finishingCsv(const QList<FinishingRow>& rows)
{
    QString text =
        csv::row({QStringLiteral("Place"), QStringLiteral("Entry"), QStringLiteral("Name"), QStringLiteral("Prize")});
    // Uses typedName, so a player without a name has an empty field here, not the "Entry 12" of
    // the printed list.
    for (const FinishingRow& row : rows)
        text += csv::row({QString::number(row.place), QString::number(row.entry), row.typedName,
                          row.prize ? QString::number(*row.prize) : QString()});
    return text;
}

} // namespace seatingreports
