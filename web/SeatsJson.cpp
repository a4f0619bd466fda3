/*
 * Builds a JSON snapshot of a drawn seating: the seats of each table, then the waiting break and
 * single moves, then the final-table flag. It only reads the seating and keeps nothing between
 * calls. Before the draw the object stays empty, without even the "tables" key, so a reader has to
 * allow for that.
 */
#include "SeatsJson.h"

#include <QJsonArray>

#include "Seating.h"
#include "SeatingReports.h"

QJsonObject seatsJson(const Seating& seating, bool showNames)
{
    QJsonObject json;
    if (!seating.drawn())
        return json;
    QJsonArray tables;
    for (const seatingreports::ChartTable& table : seatingreports::chart(seating)) {
        QJsonArray seats;
        for (const seatingreports::ChartSeat& seat : table.seats) {
            // Closed seats are left out altogether, while a free one stays in the list with its
            // number alone.
            if (seat.closed)
                continue;
            QJsonObject place{{QStringLiteral("seat"), seat.seat}};
            // Entry 0 marks a free seat. An entry number the seating cannot look up is still sent,
            // just without a name.
            if (seat.entry) {
                place.insert(QStringLiteral("entry"), seat.entry);
                const SeatEntry* entry = seating.entry(seat.entry);
                if (showNames && entry && !entry->name.isEmpty())
                    place.insert(QStringLiteral("name"), entry->name);
            }
            seats.append(place);
        }
        tables.append(QJsonObject{{QStringLiteral("table"), table.table}, {QStringLiteral("seats"), seats}});
    }
    json.insert(QStringLiteral("tables"), tables);

    QJsonArray moves;
    if (const auto& pending = seating.pendingBreak()) {
        // Each seat of the breaking table with the seat drawn for its player.
        QJsonArray seats;
        for (const SeatChange& change : pending->seats)
            seats.append(QJsonObject{{QStringLiteral("from"), change.from.seat},
                                     {QStringLiteral("table"), change.to.table},
                                     {QStringLiteral("seat"), change.to.seat}});
        // Here "from" inside "seats" is a seat number at the breaking table; in the single moves
        // below, "from" is a table number. The "breaking" key tells the two shapes apart.
        moves.append(QJsonObject{{QStringLiteral("breaking"), pending->table},
                                 {QStringLiteral("text"), Seating::breakText(pending->table)},
                                 {QStringLiteral("seats"), seats}});
    }
    for (const PendingMove& move : seating.pendingMoves())
        moves.append(QJsonObject{{QStringLiteral("from"), move.fromTable},
                                 {QStringLiteral("table"), move.to.table},
                                 {QStringLiteral("seat"), move.to.seat},
                                 {QStringLiteral("text"), Seating::moveText(move.fromTable, move.to)}});
    json.insert(QStringLiteral("moves"), moves);
    json.insert(QStringLiteral("finalTable"), seating.finalTable());
    return json;
}
