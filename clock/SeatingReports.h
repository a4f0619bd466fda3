#pragma once

#include <QList>
#include <QString>

#include <optional>

class Seating;

// The seating chart and the finishing list, as the director prints or exports them.
namespace seatingreports {

struct ChartSeat {
    int seat = 0;
    int entry = 0; // 0: nobody
    QString name;
    bool closed = false;
};
struct ChartTable {
    int table = 0;
    QList<ChartSeat> seats;
};
// Table by table, seat by seat; broken tables left out.
QList<ChartTable> chart(const Seating& seating);
// "Table,Seat,Entry,Name", a row per open seat.
QString chartCsv(const Seating& seating);

struct FinishingRow {
    int place = 0;
    int entry = 0;
    QString name;                // as the screen and the printed list name the player ("Entry 12" without a name)
    QString typedName;           // the entry's own name, empty without one: what the CSV file holds
    std::optional<qint64> prize; // paid places only
};
// payouts: the amount per place, first place first.
QList<FinishingRow> finishingList(const Seating& seating, const QList<qint64>& payouts);
// "Place,Entry,Name,Prize"; the name as typed (none for an entry without one), the prize as a plain number.
QString finishingCsv(const QList<FinishingRow>& rows);

} // namespace seatingreports
