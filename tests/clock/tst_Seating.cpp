/*
 * Checks how players are seated: the random draw, late entries, the moves and breaks that keep
 * tables even, finishing places, undo, saving and restoring, and the import and export of names.
 * Most tests go through a Seating built on a seeded random source, where entries and tables come
 * first, then the draw, and then knock-outs and confirmations. Changes to the tables lead to
 * proposals, and nobody moves until one is confirmed. Short texts stand for tables, player counts
 * and steps, and small parsers turn them into values. After many steps checkSeatsSound() compares
 * the seats with the entries.
 */
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

#include "EntryImport.h"
#include "LevelDataContainer.h"
#include "RandomSource.h"
#include "Seating.h"
#include "SeatingReports.h"
#include "TournamentState.h"

namespace {

// "12:10 14:10/3,7 15:9": tables 12, 14 and 15, with 10, 10 and 9 seats; seats 3 and 7 of table 14 closed.
QList<TableSpec> tablesFrom(const QString& text)
{
    // Empty text gives an empty list, which tablesRefused() uses. Otherwise each part needs a
    // colon, and the closed seats after the slash may be left out.
    QList<TableSpec> tables;
    for (const QString& part : text.split(u' ', Qt::SkipEmptyParts)) {
        const QStringList numberAndRest = part.split(u':');
        const QStringList seatsAndClosed = numberAndRest[1].split(u'/');
        TableSpec tableSpec{numberAndRest[0].toInt(), seatsAndClosed[0].toInt(), {}};
        if (seatsAndClosed.size() > 1)
            for (const QString& seat : seatsAndClosed[1].split(u','))
                tableSpec.closedSeats.append(seat.toInt());
        tables.append(tableSpec);
    }
    return tables;
}

// "1:9/10 2:4/10": table 1 with 9 players and 10 open seats, table 2 with 4 of 10.
QList<TableCount> countsFrom(const QString& text)
{
    // Each part needs both the colon and the slash. The last figure counts open seats, so a table
    // of 10 with two seats closed is written with 8.
    QList<TableCount> counts;
    for (const QString& part : text.split(u' ', Qt::SkipEmptyParts)) {
        const QStringList a = part.split(u':');
        const QStringList b = a[1].split(u'/');
        counts.append({a[0].toInt(), b[0].toInt(), b[1].toInt()});
    }
    return counts;
}

// Turns a proposal into text that a data row can hold, such as "none", "break 2 final" or "move
// 1>3 2>3". The moves keep their order, so a row fixes the sequence as well as the tables.
QString describe(const SeatingProposal& proposal)
{
    switch (proposal.kind) {
    case SeatingProposal::Kind::None:
        return QStringLiteral("none");
    case SeatingProposal::Kind::Break:
        return QStringLiteral("break %1%2")
            .arg(QString::number(proposal.breakTable), proposal.finalTable ? QStringLiteral(" final") : QString());
    case SeatingProposal::Kind::Balance: {
        QStringList moves;
        for (const TableMove& move : proposal.moves)
            moves.append(QStringLiteral("%1>%2").arg(move.fromTable).arg(move.toTable));
        return QStringLiteral("move ") + moves.join(u' ');
    }
    }
    return {};
}

// Adds entries without names. Numbers are given from 1 upwards, which is why tests can speak of
// entry 4 without keeping what addEntry() returned.
void addEntries(Seating& seating, int count)
{
    for (int i = 0; i < count; ++i)
        seating.addEntry();
}

// Every entry still in sits exactly once, never at a closed seat or at a broken table.
void checkSeatsSound(const Seating& seating)
{
    // Walks over each seat of each table, closed and broken ones included, and asks who sits
    // there. Looking from the seats is what reveals one entry at two places, which asking each
    // entry for its seat would not.
    QSet<int> seen;
    for (const TableSpec& table : seating.tables())
        for (int s = 1; s <= table.seats; ++s) {
            const int entry = seating.occupant({table.number, s});
            // Entry numbers start at 1, so 0 means that the seat is empty.
            if (!entry)
                continue;
            QVERIFY2(!seen.contains(entry), qPrintable(QStringLiteral("entry %1 sits twice").arg(entry)));
            seen.insert(entry);
            QVERIFY(!table.closedSeats.contains(s));
            QVERIFY(!seating.isBroken(table.number));
            QVERIFY(!seating.entry(entry)->out);
            // Seat to entry and entry to seat must agree in both directions.
            QCOMPARE(seating.seatOf(entry), (Seat{table.number, s}));
        }
    // The walk cannot see an entry that is still in but has no seat. The count finds it, so after
    // the draw a late entry must be seated before this check is called.
    if (seating.drawn())
        QCOMPARE(seen.size(), seating.activeCount());
}

// Players per table in the order of tablesInPlay(). Tables where nobody sits are left out: 27
// players drawn with four tables available give 9, 9, 9.
QList<int> sizes(const Seating& seating)
{
    QList<int> counts;
    for (const TableCount& table : seating.tablesInPlay())
        counts.append(table.players);
    return counts;
}

// The chart as one text, so that comparing two strings compares two whole seatings.
QString chartOf(const Seating& seating)
{
    return seatingreports::chartCsv(seating);
}

} // namespace

// Each test builds its own Seating and random source, so the slots share no state and can run
// alone or in any order. The fixed seeds make a failure come back on the next run.
class TestSeating : public QObject {
    Q_OBJECT
private slots:
    // Sets the default locale for the whole run, so that text formatted with it does not depend on
    // the settings of the machine.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void defaultTables_data();
    void defaultTables();
    void tablesRefused_data();
    void tablesRefused();
    void draw_data();
    void draw();
    void drawWithTooFewSeats();
    void lateEntriesGoToAShortestTable();
    void tablesChangedAfterTheDraw_data();
    void tablesChangedAfterTheDraw();
    void aTableAddedDuringPlayJoinsTheBalancing();
    void proposals_data();
    void proposals();
    void movesAndBreaksDownToTheFinalTable();
    void pendingMovesKeepTheirSeats();
    void undoMoveAndBreak();
    void finishingPlaces_data();
    void finishingPlaces();
    void undoKnockOutRestoresTheSeat();
    void closingATakenSeat();
    void removingAnEntryWaitsForTheDirector();
    void names();
    void savedAndRestored();
    void damagedSeatsRefused_data();
    void damagedSeatsRefused();
    void savedTournamentKeepsTheSeats();
    void importNames_data();
    void importNames();
    void csvFields_data();
    void csvFields();
};

// Tables have 10 seats, and their number is the players divided by 10, rounded up: 10 players need
// one table, 11 need two and 27 need three. Nobody at all still gives one table.
void TestSeating::defaultTables_data()
{
    QTest::addColumn<int>("players");
    QTest::addColumn<int>("tables");
    QTest::newRow("nobody yet") << 0 << 1;
    QTest::newRow("one table") << 9 << 1;
    QTest::newRow("a full table") << 10 << 1;
    QTest::newRow("one more") << 11 << 2;
    QTest::newRow("27") << 27 << 3;
    QTest::newRow("1000") << 1000 << 100;
}

void TestSeating::defaultTables()
{
    QFETCH(int, players);
    QFETCH(int, tables);
    const QList<TableSpec> specs = Seating::defaultTables(players);
    QCOMPARE(specs.size(), tables);
    for (int i = 0; i < specs.size(); ++i) {
        QCOMPARE(specs[i].number, i + 1);
        QCOMPARE(specs[i].seats, 10);
    }
}

// Numbers start at 1 and a table has from 1 to 30 seats, so 0 and 31 are the nearest values
// outside. The message is a part of the refusal that names what was wrong.
void TestSeating::tablesRefused_data()
{
    QTest::addColumn<QString>("tables");
    QTest::addColumn<QString>("message");
    QTest::newRow("a number twice") << "12:10 14:10 12:9"
                                    << "Table 12 is listed twice";
    QTest::newRow("number 0") << "0:10"
                              << "Table number 0 is not a number from 1";
    QTest::newRow("no seats") << "3:0"
                              << "Table 3 has 0 seats";
    QTest::newRow("too many seats") << "3:31"
                                    << "Table 3 has 31 seats";
    QTest::newRow("no table") << ""
                              << "at least one table";
}

void TestSeating::tablesRefused()
{
    QFETCH(QString, tables);
    QFETCH(QString, message);
    platform::SeededRandom random(1);
    Seating seating(random);
    // setTables() returns an empty text when it accepts the tables and the reason when it does
    // not. This valid list goes in first so that the refusal has something to leave untouched.
    QVERIFY(seating.setTables(tablesFrom(QStringLiteral("1:10"))).isEmpty());
    const QString refusal = seating.setTables(tablesFrom(tables));
    QVERIFY2(refusal.contains(message), qPrintable(refusal));
    QCOMPARE(seating.tableNumbers(), QList<int>{1}); // the tables before stay
}

// The sizes are given in ascending order, because which table gets the extra player is left to the
// draw.
void TestSeating::draw_data()
{
    QTest::addColumn<int>("entries");
    QTest::addColumn<QString>("tables");
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<QList<int>>("expectedSizes"); // sorted; empty: differing by at most one
    QTest::newRow("27 at three tables of 10") << 27 << "1:10 2:10 3:10" << 7u << QList<int>{9, 9, 9};
    QTest::newRow("28 at three tables of 10") << 28 << "1:10 2:10 3:10" << 8u << QList<int>{9, 9, 10};
    QTest::newRow("room numbers") << 23 << "12:10 14:10 15:9" << 9u << QList<int>{7, 8, 8};
    // The open seats are 7, 10 and 9. Eight at each table would be even, but table 1 takes no more
    // than 7, so the other 17 players split into 8 and 9.
    QTest::newRow("closed seats") << 24 << "1:10/1,2,3 2:10 3:10/10" << 10u << QList<int>{7, 8, 9};
    QTest::newRow("tables not needed stay empty") << 27 << "1:10 2:10 3:10 4:10" << 16u << QList<int>{9, 9, 9};
    // Table 1 has four open seats and the other two must take the remaining 20, so they are full.
    QTest::newRow("closed seats bind") << 24 << "1:10/1,2,3,4,5,6 2:10 3:10" << 11u << QList<int>{4, 10, 10};
    QTest::newRow("every seat") << 20 << "1:10 2:10" << 12u << QList<int>{10, 10};
    // Two players are not spread over two tables: both sit at one and the other tables stay empty.
    QTest::newRow("more tables than players") << 2 << "1:10 2:10 3:10" << 13u << QList<int>{2};
    // No text for the tables means the default ones. 1000 players fill 100 tables, and 995 leave
    // five of them with 9, so the sizes differ by at most one.
    QTest::newRow("1000 at 100 tables") << 1000 << "" << 14u << QList<int>{};
    QTest::newRow("995 at 100 tables") << 995 << "" << 15u << QList<int>{};
}

void TestSeating::draw()
{
    QFETCH(int, entries);
    QFETCH(QString, tables);
    QFETCH(quint32, seed);
    QFETCH(QList<int>, expectedSizes);
    platform::SeededRandom random(seed);
    Seating seating(random);
    addEntries(seating, entries);
    const QList<TableSpec> specs = tables.isEmpty() ? Seating::defaultTables(entries) : tablesFrom(tables);
    QVERIFY(seating.setTables(specs).isEmpty());
    const Seating::DrawResult result = seating.draw(seed);
    QVERIFY2(result.ok, qPrintable(result.message));
    QCOMPARE(seating.drawSeed(), seed);
    checkSeatsSound(seating);
    QList<int> counts = sizes(seating);
    std::sort(counts.begin(), counts.end());
    if (expectedSizes.isEmpty())
        QVERIFY(counts.last() - counts.first() <= 1);
    else
        QCOMPARE(counts, expectedSizes);
    // A fresh draw must be even already. A proposal here would send players to new seats as soon
    // as they had sat down.
    QVERIFY(!seating.hasProposal());

    // The same seed gives the same draw; another seed another one.
    platform::SeededRandom otherRandom(seed + 100);
    // Its random source has another seed, yet the chart must be the same: the draw follows the
    // seed passed to draw(), which is what lets it be repeated from drawSeed().
    Seating again(otherRandom);
    addEntries(again, entries);
    QVERIFY(again.setTables(specs).isEmpty());
    QVERIFY(again.draw(seed).ok);
    QCOMPARE(chartOf(again), chartOf(seating));
    // With two entries another seed could easily give the same seats, so that row leaves out the
    // comparison. The others draw a second time on the same object, which replaces the first draw.
    if (entries > 3) {
        QVERIFY(again.draw(seed + 1).ok);
        QVERIFY(chartOf(again) != chartOf(seating));
    }
}

void TestSeating::drawWithTooFewSeats()
{
    platform::SeededRandom random(3);
    Seating seating(random);
    addEntries(seating, 23);
    // Table 2 has two seats closed, so there are 18 open seats for 23 entries and 5 are missing.
    QVERIFY(seating.setTables(tablesFrom(QStringLiteral("1:10 2:10/1,2"))).isEmpty());
    const Seating::DrawResult result = seating.draw(5);
    QVERIFY(!result.ok);
    QCOMPARE(result.missingSeats, 5);
    QVERIFY2(result.message.contains(QStringLiteral("5 more seats are needed")), qPrintable(result.message));
    // A draw that fails seats nobody, instead of filling the seats there are.
    QVERIFY(!seating.drawn());
    for (const SeatEntry& entry : seating.entries())
        QVERIFY(!seating.seatOf(entry.number).isValid());
}

void TestSeating::lateEntriesGoToAShortestTable()
{
    platform::SeededRandom random(21);
    Seating seating(random);
    addEntries(seating, 25);
    QVERIFY(seating.setTables(tablesFrom(QStringLiteral("1:10 2:10 3:10"))).isEmpty());
    QVERIFY(seating.draw(4).ok);
    // 9, 8, 8: a late entry sits at one of the two tables of 8, never at the table of 9.
    QList<int> tablesTaken;
    // Each round takes the smallest number of players before the entry and expects one more at the
    // table it was given. From 9, 8, 8 this leads to 9, 9, 8 in some order and then to 9, 9, 9.
    for (int i = 0; i < 2; ++i) {
        const int before9 = seating.tablesInPlay().size();
        QCOMPARE(before9, 3);
        int fewest = 99;
        for (const TableCount& t : seating.tablesInPlay())
            fewest = std::min(fewest, t.players);
        // addEntry() gives a number but no seat; seatEntry() finds the seat and returns it.
        const int late = seating.addEntry();
        const Seat seat = seating.seatEntry(late);
        QVERIFY(seat.isValid());
        QCOMPARE(seating.playersAt(seat.table), fewest + 1);
        tablesTaken.append(seat.table);
        checkSeatsSound(seating);
    }
    QCOMPARE(sizes(seating), (QList<int>{9, 9, 9}));
    // Full tables: the next late entry opens a table not yet in play, and finds no seat when there is none.
    QVERIFY(seating.setTables(tablesFrom(QStringLiteral("1:2 2:2"))).isEmpty());
    // Clearing the entries also starts the numbers again at 1, as the calls with 3, 4 and 5 below
    // rely on.
    seating.clearEntries();
    addEntries(seating, 2);
    QVERIFY(seating.draw(1).ok);
    QCOMPARE(seating.tablesInPlay().size(), 1); // table 2 would break at once
    // Entries 1 and 2 fill table 1. Entry 3 opens table 2, entry 4 takes its second seat, and
    // entry 5 finds all four seats taken and gets an invalid one.
    addEntries(seating, 3);
    QCOMPARE(seating.seatEntry(3).table, 2);
    QVERIFY(seating.seatEntry(4).isValid());
    QVERIFY(!seating.seatEntry(5).isValid());
}

// Twenty players are drawn in each row. They fill two tables of 10, so where a third table is
// listed it is the empty one that may be changed or removed.
void TestSeating::tablesChangedAfterTheDraw_data()
{
    QTest::addColumn<QString>("tables");
    QTest::addColumn<QString>("change"); // "add 3:10", "change 3 21:8/2" (table 3 becomes 21 with 8 seats, seat 2
                                         // closed), "remove 3"
    QTest::addColumn<QString>("refusal"); // a part of it; empty: done
    QTest::addColumn<QString>("after");   // the tables afterwards

    QTest::newRow("a table added") << "1:10 2:10" << "add 3:10" << "" << "1:10 2:10 3:10";
    QTest::newRow("a room number added") << "12:10 14:10" << "add 15:9/9" << "" << "12:10 14:10 15:9/9";
    QTest::newRow("a number taken") << "1:10 2:10" << "add 2:10" << "listed twice" << "1:10 2:10";
    QTest::newRow("too many seats") << "1:10 2:10" << "add 3:31" << "from 1 to 30 seats" << "1:10 2:10";
    QTest::newRow("number 0") << "1:10 2:10" << "add 0:10" << "not a number from 1" << "1:10 2:10";
    QTest::newRow("the empty table renumbered") << "1:10 2:10 3:10" << "change 3 21:8/2" << ""
                                                << "1:10 2:10 21:8/2";
    QTest::newRow("to a number taken") << "1:10 2:10 3:10" << "change 3 2:10" << "listed twice" << "1:10 2:10 3:10";
    QTest::newRow("a table with players") << "1:10 2:10 3:10" << "change 1 5:10" << "has players"
                                          << "1:10 2:10 3:10";
    QTest::newRow("no such table") << "1:10 2:10" << "change 7 8:10" << "no table 7" << "1:10 2:10";
    QTest::newRow("the empty table removed") << "1:10 2:10 3:10" << "remove 3" << "" << "1:10 2:10";
    QTest::newRow("a table with players kept") << "1:10 2:10 3:10" << "remove 2" << "has players" << "1:10 2:10 3:10";
}

// After the draw a table can be added, and one nobody sits at changed, without anybody changing seats.
void TestSeating::tablesChangedAfterTheDraw()
{
    QFETCH(QString, tables);
    QFETCH(QString, change);
    QFETCH(QString, refusal);
    QFETCH(QString, after);
    platform::SeededRandom random(3);
    Seating seating(random);
    addEntries(seating, 20);
    QVERIFY(seating.setTables(tablesFrom(tables)).isEmpty());
    QVERIFY(seating.draw(5).ok);
    const QString chart = chartOf(seating);
    // Kept by entry number, so that the seats can be compared one by one even after a change that
    // adds or renumbers a table.
    QHash<int, Seat> seats;
    for (const SeatEntry& entry : seating.entries())
        seats.insert(entry.number, seating.seatOf(entry.number));

    // The first word picks the call. For a change, the second word is the present number of the
    // table and the third describes what it becomes.
    const QStringList words = change.split(u' ');
    const QString answer = words[0] == QLatin1String("add")      ? seating.addTable(tablesFrom(words[1]).first())
                           : words[0] == QLatin1String("remove") ? seating.removeEmptyTable(words[1].toInt())
                                                                 : seating.changeEmptyTable(words[1].toInt(),
                                                                                            tablesFrom(words[2]).first());
    QVERIFY2(refusal.isEmpty() ? answer.isEmpty() : answer.contains(refusal), qPrintable(answer));
    // Holds for refusals too: there the expected tables are the ones from the beginning.
    QCOMPARE(seating.tables(), tablesFrom(after));
    QVERIFY(seating.drawn());
    for (const SeatEntry& entry : seating.entries())
        QCOMPARE(seating.seatOf(entry.number), seats.value(entry.number));
    // After a change that was made, the seats were compared entry by entry above. After a refusal
    // the whole chart has to be the same.
    if (!refusal.isEmpty())
        QCOMPARE(chartOf(seating), chart);
    // An empty table does not count as in play, so adding one does not by itself ask anybody to
    // move.
    QVERIFY(!seating.hasProposal());
    checkSeatsSound(seating);
}

// Full tables and a late entry: the director adds a table, the late entry sits there, and the moves that
// even the tables fill it; saved and restored, the added table is still there.
void TestSeating::aTableAddedDuringPlayJoinsTheBalancing()
{
    platform::SeededRandom random(8);
    Seating seating(random);
    addEntries(seating, 20);
    QVERIFY(seating.setTables(tablesFrom(QStringLiteral("1:10 2:10"))).isEmpty());
    QVERIFY(seating.draw(2).ok);
    const int late = seating.addEntry();
    // All 20 seats are taken, so the 21st entry stays without one until a table is added.
    QVERIFY(!seating.seatEntry(late).isValid());
    QVERIFY(seating.addTable({3, 10, {}}).isEmpty());
    QCOMPARE(sizes(seating), (QList<int>{10, 10}));
    QCOMPARE(seating.seatEntry(late).table, 3);
    QCOMPARE(sizes(seating), (QList<int>{10, 10, 1}));
    // With 21 players at three tables each should have 7. The new table has one, so six moves are
    // asked for, all of them to table 3.
    QCOMPARE(seating.pendingMoves().size(), 6);
    for (const PendingMove& move : seating.pendingMoves())
        QCOMPARE(move.to.table, 3);

    // Restored with the six moves still open, so pending instructions are shown to be part of what
    // is saved.
    Seating restored(random);
    QVERIFY(restored.restore(seating.toDictionary()));
    QCOMPARE(chartOf(restored), chartOf(seating));
    QCOMPARE(restored.instructions(), seating.instructions());

    // The first pending move is fetched again in each round, because confirming one changes the
    // list. The search for a mover has no upper limit and relies on somebody sitting at the table
    // to be left.
    while (!seating.pendingMoves().isEmpty()) {
        const PendingMove move = seating.pendingMoves().first();
        int mover = 0;
        for (int s = 1; !mover; ++s)
            mover = seating.occupant({move.fromTable, s});
        QVERIFY(seating.confirmMove(move.id, mover));
    }
    QCOMPARE(sizes(seating), (QList<int>{7, 7, 7}));
    checkSeatsSound(seating);
}

// One row for each rule of propose(), which works on counts alone and needs no Seating. With the
// default of one allowed, 9, 9, 8 is even, while 9, 9, 7 is not.
void TestSeating::proposals_data()
{
    QTest::addColumn<QString>("tables");
    QTest::addColumn<int>("allowed");
    QTest::addColumn<int>("strictFrom");
    QTest::addColumn<int>("ideal");
    QTest::addColumn<QList<int>>("breakingOrder");
    QTest::addColumn<bool>("highestFirst");
    QTest::addColumn<QString>("expected");

    const QList<int> none;
    QTest::newRow("even") << "1:9/10 2:9/10 3:8/10" << 1 << 0 << 0 << none << false << "none";
    QTest::newRow("one too many") << "1:9/10 2:9/10 3:7/10" << 1 << 0 << 0 << none << false << "move 1>3";
    QTest::newRow("tie: highest first") << "1:9/10 2:9/10 3:7/10" << 1 << 0 << 0 << none << true << "move 2>3";
    // From 10, 10, 6 the first move gives 9, 10, 7 and the second 9, 9, 8, where the difference is
    // one and the moves stop.
    QTest::newRow("two moves") << "1:10/10 2:10/10 3:6/10" << 1 << 0 << 0 << none << false << "move 1>3 2>3";
    QTest::newRow("two allowed") << "1:9/10 2:9/10 3:7/10" << 2 << 0 << 0 << none << false << "none";
    QTest::newRow("two allowed, three apart") << "1:10/10 2:9/10 3:7/10" << 2 << 0 << 0 << none << false << "move 1>3";
    // strictFrom 3 narrows the two allowed to one as soon as three tables are left. With the four
    // tables of the next row, 9 against 7 is still accepted.
    QTest::newRow("strict at three tables") << "1:9/10 2:9/10 3:7/10" << 2 << 3 << 0 << none << false << "move 1>3";
    QTest::newRow("two allowed above four tables")
        << "1:9/10 2:9/10 3:7/10 4:9/10" << 2 << 3 << 0 << none << false << "none";
    // Table 2 is the shortest, but its six seats are taken, so it can neither receive a player nor
    // make the others uneven. What counts is 9 against 8.
    QTest::newRow("a full short table takes nobody") << "1:9/10 2:6/6 3:8/10" << 1 << 0 << 0 << none << false << "none";
    // The 20 players fit at the other two tables of 10, so a table breaks instead of being
    // balanced. Without a breaking order it is the one with the highest number.
    QTest::newRow("fits one fewer: highest breaks")
        << "1:7/10 2:7/10 3:6/10" << 1 << 0 << 0 << none << false << "break 3";
    QTest::newRow("one player too many to break") << "1:7/10 2:7/10 3:7/10" << 1 << 0 << 0 << none << false << "none";
    // An ideal of 9 counts two tables as 18 places. 19 players are too many for that, and the 18
    // of the next row fit.
    QTest::newRow("ideal of 9 breaks later") << "1:7/10 2:6/10 3:6/10" << 1 << 0 << 9 << none << false << "none";
    QTest::newRow("ideal of 9") << "1:6/10 2:6/10 3:6/10" << 1 << 0 << 9 << none << false << "break 3";
    // The order given decides before the table numbers do: 14 breaks although 15 is higher. When
    // 14 is no longer in play, the next in the list, 12, is taken.
    QTest::newRow("breaking order") << "12:5/10 14:5/10 15:5/10" << 1 << 0 << 0 << QList<int>{14, 12} << false
                                    << "break 14";
    QTest::newRow("breaking order: a broken table skipped")
        << "12:5/10 15:5/10 16:5/10" << 1 << 0 << 0 << QList<int>{14, 12} << false << "break 12";
    // Without table 3 there are 16 open seats for 17 players, so it must stay and is filled
    // instead: 8, 8, 1 becomes 7, 8, 2, then 7, 7, 3, then 6, 7, 4 and at last 6, 6, 5.
    QTest::newRow("closed seats keep a table")
        << "1:8/8 2:8/8 3:1/10" << 1 << 0 << 0 << none << false << "move 1>3 2>3 1>3 2>3";
    // One more open seat at table 2 makes 17 for 17 players, and table 3 can break.
    QTest::newRow("closed seats make room") << "1:8/8 2:8/9 3:1/10" << 1 << 0 << 0 << none << false << "break 3";
    // When one table will be left, the break is marked as leading to the final table. It takes 10
    // players or fewer here, so 11 stay at two tables.
    QTest::newRow("final table") << "1:6/10 2:4/10" << 1 << 0 << 0 << none << false << "break 2 final";
    QTest::newRow("two tables of one") << "1:1/10 2:1/10" << 1 << 0 << 0 << none << false << "break 2 final";
    QTest::newRow("eleven at two tables") << "1:6/10 2:5/10" << 1 << 0 << 0 << none << false << "none";
    QTest::newRow("one table") << "1:3/10" << 1 << 0 << 0 << none << false << "none";
}

void TestSeating::proposals()
{
    QFETCH(QString, tables);
    QFETCH(int, allowed);
    QFETCH(int, strictFrom);
    QFETCH(int, ideal);
    QFETCH(QList<int>, breakingOrder);
    QFETCH(bool, highestFirst);
    QFETCH(QString, expected);
    BalanceRules rules;
    rules.allowedDifference = allowed;
    rules.strictFromTables = strictFrom;
    rules.idealPerTable = ideal;
    rules.breakingOrder = breakingOrder;
    rules.tie = highestFirst ? BalanceRules::Tie::HighestNumber : BalanceRules::Tie::LowestNumber;
    QCOMPARE(describe(seatingrules::propose(countsFrom(tables), rules)), expected);
    // Each row also sends its rules through a dictionary and back, so that a field forgotten in
    // saving shows up here.
    QCOMPARE(BalanceRules::fromDictionary(rules.toDictionary()), rules);
}

// 27 players at three tables of 10 down to the final table, every step as a director makes it.
void TestSeating::movesAndBreaksDownToTheFinalTable()
{
    platform::SeededRandom random(27);
    Seating seating(random);
    addEntries(seating, 27);
    // The default for 27 players is three tables of 10, drawn with 9 at each.
    QVERIFY(seating.setTables(Seating::defaultTables(27)).isEmpty());
    QVERIFY(seating.draw(2027).ok);

    int finalTableAt = 0;
    int movesMade = 0;
    int breaks = 0;
    // The number of players falls by one in each round, since knockOut() must accept its victim,
    // so the loop ends with the last player.
    while (seating.activeCount() > 1) {
        // Knock out the first player of the lowest-numbered table in play: the tables go uneven.
        const TableCount first = seating.tablesInPlay().first();
        int victim = 0;
        for (int s = 1; !victim && s <= 10; ++s)
            victim = seating.occupant({first.table, s});
        // Taken before the knock-out, because the place won is the number of players still in at
        // that moment: the first of 27 to go finishes 27th.
        const int remaining = seating.activeCount();
        QCOMPARE(seating.knockOut(victim), remaining);
        checkSeatsSound(seating);
        // Confirming one step can leave or bring up another, so the proposals are worked through
        // until none is left before the next knock-out.
        while (seating.hasProposal()) {
            if (seating.pendingBreak()) {
                // A copy, because its table number and the final-table mark are still needed after
                // confirmBreak() has dealt with the pending break.
                const PendingBreak pending = *seating.pendingBreak();
                QCOMPARE(seating.instructions().first(), Seating::breakText(pending.table));
                // The break has a seat ready for each player of the table, so nobody is left
                // standing when it is confirmed.
                QCOMPARE(pending.seats.size(), seating.playersAt(pending.table));
                QVERIFY(seating.confirmBreak());
                QVERIFY(seating.isBroken(pending.table));
                ++breaks;
                if (pending.finalTable)
                    finalTableAt = seating.activeCount();
            } else {
                const PendingMove move = seating.pendingMoves().first();
                QCOMPARE(seating.instructions().first(), Seating::moveText(move.fromTable, move.to));
                // The director names the player due in the big blind; any player of another table is refused.
                int wrong = 0;
                int right = 0;
                // Goes through all entries and keeps the last match of each kind: one player at
                // the table named by the move and one who sits elsewhere.
                for (const SeatEntry& e : seating.entries()) {
                    if (e.out)
                        continue;
                    if (seating.seatOf(e.number).table == move.fromTable)
                        right = e.number;
                    else
                        wrong = e.number;
                }
                QString refusal;
                // A refusal must leave the move open, as the same id is confirmed with the right
                // player just below.
                QVERIFY(!seating.confirmMove(move.id, wrong, &refusal));
                QVERIFY(refusal.contains(QStringLiteral("does not sit at table")));
                QVERIFY(seating.confirmMove(move.id, right));
                QCOMPARE(seating.seatOf(right), move.to);
                ++movesMade;
            }
            checkSeatsSound(seating);
        }
        // With no proposal left the tables may differ by one player at most, which is the rule
        // that the default settings ask for.
        const QList<int> counts = sizes(seating);
        QVERIFY(*std::max_element(counts.begin(), counts.end()) - *std::min_element(counts.begin(), counts.end()) <= 1);
        QCOMPARE(seating.finalTable(), counts.size() == 1);
    }
    QVERIFY(movesMade > 0);
    // Going from three tables to one takes two breaks, the first once 20 players fit at two tables
    // and the second once 10 fit at one.
    QCOMPARE(breaks, 2);
    QCOMPARE(finalTableAt, 10); // 10 players fit at one table of 10
    // The finishing order includes the player still in, so 26 knock-outs make a list of 27.
    QCOMPARE(seating.finishingOrder().size(), 27);
}

void TestSeating::pendingMovesKeepTheirSeats()
{
    platform::SeededRandom random(5);
    Seating seating(random);
    addEntries(seating, 36);
    // Without table 4 there would be 32 seats. Never fewer than 33 players are in during this
    // test, so no table breaks and the moves can be looked at alone.
    QVERIFY(seating.setTables(tablesFrom(QStringLiteral("1:10 2:10 3:12 4:12"))).isEmpty());
    QVERIFY(seating.draw(77).ok);
    // 9, 9, 9, 9: two knock-outs at table 4 leave 9, 9, 9, 7.
    const auto knockOutAt = [&seating](int table) {
        // Knocks out the player at the lowest taken seat of the table and returns the place, or 0
        // if nobody sits there. Twelve is the size of the largest tables here.
        for (int s = 1; s <= 12; ++s)
            if (const int e = seating.occupant({table, s}))
                return seating.knockOut(e);
        return 0;
    };
    QCOMPARE(sizes(seating), (QList<int>{9, 9, 9, 9}));
    // The first knock-out gives 9, 9, 9, 8, which is still even. The second gives 7 at table 4 and
    // asks for one move, from table 1 as the lowest of those with 9.
    knockOutAt(4);
    QVERIFY(!seating.hasProposal());
    knockOutAt(4);
    QCOMPARE(seating.pendingMoves().size(), 1);
    const PendingMove move = seating.pendingMoves().first();
    QCOMPARE(move.fromTable, 1);
    QCOMPARE(move.to.table, 4);
    // A knock-out elsewhere keeps the move as the room was told it.
    knockOutAt(3);
    // The tables are now 9, 9, 8, 7, still two apart. The move keeps its id and its seat, because
    // a player may already be on the way.
    QCOMPARE(seating.pendingMoves().size(), 1);
    QCOMPARE(seating.pendingMoves().first().id, move.id);
    QCOMPARE(seating.pendingMoves().first().to, move.to);
    // A late entry never takes the seat kept for the move; afterwards the tables are even and the move goes.
    const int late = seating.addEntry();
    const Seat seat = seating.seatEntry(late);
    QVERIFY(seat.isValid());
    QVERIFY(seat != move.to);
    // Table 4 has the fewest players, so the late entry goes there. That makes 9, 9, 8, 8, and the
    // move has lost its reason.
    QCOMPARE(seat.table, 4);
    QVERIFY(!seating.hasProposal());
    QString refusal;
    // The id belongs to a move that has been dropped. It is refused even though the player named
    // does sit at table 1.
    QVERIFY(!seating.confirmMove(move.id, seating.occupant({1, 1}), &refusal));
    QVERIFY(refusal.contains(QStringLiteral("no longer needed")));
}

void TestSeating::undoMoveAndBreak()
{
    platform::SeededRandom random(8);
    Seating seating(random);
    addEntries(seating, 15);
    QVERIFY(seating.setTables(tablesFrom(QStringLiteral("1:10 2:10"))).isEmpty());
    QVERIFY(seating.draw(8).ok);
    const QString drawn = chartOf(seating);
    // 8 and 7: two knock-outs at the table of 7 leave 8 and 5, and a move is proposed.
    for (int i = 0; i < 2; ++i) {
        // Picks the shorter table each time, so both knock-outs hit the same one: 8 and 7 become 8
        // and 6, then 8 and 5.
        const int table = seating.playersAt(1) < seating.playersAt(2) ? 1 : 2;
        for (int s = 1; s <= 10; ++s)
            if (const int e = seating.occupant({table, s})) {
                seating.knockOut(e);
                break;
            }
    }
    QCOMPARE(seating.pendingMoves().size(), 1);
    // Copied before it is confirmed, as its tables are still needed to compare the seats
    // afterwards. One move is enough, since 8 and 5 become 7 and 6.
    const PendingMove move = seating.pendingMoves().first();
    int mover = 0;
    for (int s = 1; !mover; ++s)
        mover = seating.occupant({move.fromTable, s});
    // Remembered so that the undo can be held to the very seat, not just to the table.
    const Seat from = seating.seatOf(mover);
    QVERIFY(seating.confirmMove(move.id, mover));
    QVERIFY(!seating.hasProposal());
    QVERIFY(seating.canUndoMove());
    QVERIFY(seating.undoLastMove());
    QCOMPARE(seating.seatOf(mover), from);
    QCOMPARE(seating.pendingMoves().size(), 1); // asked for again

    // Down to 10: the table breaks; undone, everybody is back and the break is proposed again.
    while (seating.activeCount() > 10)
        for (int s = 1; s <= 10; ++s)
            if (const int e = seating.occupant({1, s})) {
                seating.knockOut(e);
                break;
            }
    // Ten players fit at one table of 10, so a break takes the place of any move.
    QVERIFY(seating.pendingBreak());
    // The state just before the break is what the undo must bring back, with everybody in their
    // own seats.
    const QString beforeBreak = chartOf(seating);
    QVERIFY(seating.confirmBreak());
    QVERIFY(seating.finalTable());
    QVERIFY(seating.undoLastMove());
    QCOMPARE(chartOf(seating), beforeBreak);
    QVERIFY(!seating.finalTable());
    QVERIFY(seating.pendingBreak());
    // The knock-outs have changed the chart since the draw. If the text were the same at any time,
    // the comparison after the undo would prove nothing.
    QVERIFY(drawn != beforeBreak);
}

// A place is the number of players still in at the knock-out. With six entries, k3 k5 k1 gives the
// places 6, 5 and 4, and no prize, as three places are paid.
void TestSeating::finishingPlaces_data()
{
    QTest::addColumn<QString>("steps");    // k3: knock out entry 3; u: undo knock-out; r3: entry 3 re-enters
    QTest::addColumn<QString>("expected"); // place:entry:prize, best first
    // Six entries pay 300, 200, 100 to the first three places.
    QTest::newRow("knock-outs") << "k3 k5 k1"
                                << "4:1:- 5:5:- 6:3:-";
    // The undo puts entry 5 back in, so entry 1 is the next to leave five players and takes place
    // 5.
    QTest::newRow("undo") << "k3 k5 u k1"
                          << "5:1:- 6:3:-";
    QTest::newRow("to the end") << "k3 k5 k1 k6 k2"
                                << "1:4:300 2:2:200 3:6:100 4:1:- 5:5:- 6:3:-";
    // Entry 3 comes back as entry 7, so six are in again and entry 5 finishes sixth. The first
    // exit of entry 3 no longer holds a place in the list.
    QTest::newRow("re-entry") << "k3 r3 k5"
                              << "6:5:-";
    QTest::newRow("re-entry to the end") << "k3 r3 k5 k7 k1 k2 k4"
                                         << "1:6:300 2:4:200 3:2:100 4:1:- 5:7:- 6:5:-";
    // Entry 3 has already come back under another number, so its knock-out stays. Six are in, and
    // entry 1 finishes sixth.
    QTest::newRow("undo refused after a re-entry") << "k3 r3 u k1"
                                                   << "6:1:-";
}

void TestSeating::finishingPlaces()
{
    QFETCH(QString, steps);
    QFETCH(QString, expected);
    platform::SeededRandom random(6);
    Seating seating(random);
    addEntries(seating, 6);
    QVERIFY(seating.setTables(tablesFrom(QStringLiteral("1:10"))).isEmpty());
    QVERIFY(seating.draw(1).ok);
    for (const QString& step : steps.split(u' ')) {
        // The letter names the step and the rest is the entry. The u has no number, so this gives
        // 0, which the undo does not use.
        const int entry = step.mid(1).toInt();
        if (step.startsWith(u'k'))
            QVERIFY(seating.knockOut(entry) > 0);
        else if (step.startsWith(u'r'))
            QVERIFY(seating.reEnter(entry) > 0);
        else
            seating.undoKnockOut();
        checkSeatsSound(seating);
    }
    QStringList got;
    // The prizes are listed from the first place on. A row beyond them has no prize and is written
    // with a dash.
    for (const seatingreports::FinishingRow& row : seatingreports::finishingList(seating, {300, 200, 100}))
        got.append(QStringLiteral("%1:%2:%3")
                       .arg(QString::number(row.place), QString::number(row.entry),
                            row.prize ? QString::number(*row.prize) : QStringLiteral("-")));
    QCOMPARE(got.join(u' '), expected);
    // The last player cannot be knocked out.
    if (seating.activeCount() == 1)
        QCOMPARE(seating.knockOut(seating.finishingOrder().first().entry), 0);
}

void TestSeating::undoKnockOutRestoresTheSeat()
{
    platform::SeededRandom random(2);
    Seating seating(random);
    addEntries(seating, 12);
    QVERIFY(seating.setTables(tablesFrom(QStringLiteral("1:10 2:10"))).isEmpty());
    QVERIFY(seating.draw(3).ok);
    // Remembered before the knock-out, because an entry that is out no longer has a seat.
    const Seat seat = seating.seatOf(4);
    QCOMPARE(seating.knockOut(4), 12);
    QVERIFY(!seating.seatOf(4).isValid());
    QCOMPARE(seating.occupant(seat), 0);
    // Returns the entry that came back. Its seat is still free, so it gets the same one.
    QCOMPARE(seating.undoKnockOut(), 4);
    QCOMPARE(seating.seatOf(4), seat);
    // Taken meanwhile by a late entry: another seat, and nobody sits twice.
    QCOMPARE(seating.knockOut(4), 12);
    // Late entries are added until one of them is given the seat left by entry 4. Which one it is
    // depends on the random source, and the second condition ends the loop when the tables are
    // full.
    int late = 0;
    do {
        late = seating.addEntry();
        seating.seatEntry(late);
    } while (seating.seatOf(late) != seat && seating.openSeats() > seating.activeCount());
    QCOMPARE(seating.seatOf(late), seat);
    // The seat is taken now, so the undo finds another one and does not push the late entry out.
    QCOMPARE(seating.undoKnockOut(), 4);
    QVERIFY(seating.seatOf(4).isValid());
    QVERIFY(seating.seatOf(4) != seat);
    checkSeatsSound(seating);
    QString refusal;
    // Both knock-outs have been undone, so there is nothing left to take back: the result is 0 and
    // the reason goes into the text.
    QCOMPARE(seating.undoKnockOut(&refusal), 0);
    QVERIFY(refusal.contains(QStringLiteral("Nobody")));
}

void TestSeating::closingATakenSeat()
{
    platform::SeededRandom random(4);
    Seating seating(random);
    addEntries(seating, 8);
    // Eight players at two tables of 5 sit four and four, so table 1 has exactly one free seat for
    // this test.
    QVERIFY(seating.setTables(tablesFrom(QStringLiteral("1:5 2:5"))).isEmpty());
    QVERIFY(seating.draw(4).ok);
    Seat taken;
    Seat free;
    // Goes over the five seats of table 1 and sorts each into one of the two variables. At the end
    // free is the empty seat and taken the last one with a player.
    for (int s = 1; s <= 5; ++s)
        (seating.occupant({1, s}) ? taken : free) = Seat{1, s};
    QCOMPARE(seating.setSeatClosed(free, true), Seating::CloseResult::Done);
    QVERIFY(seating.isClosed(free));
    const int sitting = seating.occupant(taken);
    // Closing a seat with somebody in it is refused at first, so that nobody is moved without
    // being asked.
    QCOMPARE(seating.setSeatClosed(taken, true), Seating::CloseResult::Taken);
    QCOMPARE(seating.occupant(taken), sitting);
    // The third argument allows the player to be moved. Table 1 then has three open seats, all
    // taken, so the player goes to the last free seat at table 2.
    QCOMPARE(seating.setSeatClosed(taken, true, true), Seating::CloseResult::Done);
    QVERIFY(seating.isClosed(taken));
    QVERIFY(seating.seatOf(sitting).isValid());
    QVERIFY(seating.seatOf(sitting) != taken);
    checkSeatsSound(seating);
    // Neither a table that is not listed nor a seat beyond the size of its table can be closed:
    // table 3 does not exist and table 1 ends at seat 5.
    QCOMPARE(seating.setSeatClosed({3, 1}, true), Seating::CloseResult::NoSuchSeat);
    QCOMPARE(seating.setSeatClosed({1, 6}, true), Seating::CloseResult::NoSuchSeat);
}

void TestSeating::removingAnEntryWaitsForTheDirector()
{
    platform::SeededRandom random(9);
    Seating seating(random);
    addEntries(seating, 14);
    QVERIFY(seating.setTables(tablesFrom(QStringLiteral("1:10 2:10"))).isEmpty());
    QVERIFY(seating.draw(9).ok);
    // The numbers are collected before anything is removed, so the later steps do not depend on
    // who still sits where.
    QList<int> atTable1;
    for (int s = 1; s <= 10; ++s)
        if (const int e = seating.occupant({1, s}))
            atTable1.append(e);
    QVERIFY(atTable1.size() >= 3);
    // Fourteen players were drawn seven and seven. Removing two at table 1 leaves 5 and 7, which
    // asks for a move from table 2 but does not make it.
    QVERIFY(seating.removeEntry(atTable1[0]));
    QVERIFY(seating.removeEntry(atTable1[1]));
    // A removed entry is gone altogether, unlike one knocked out, which stays in the list.
    QVERIFY(!seating.entry(atTable1[0]));
    // 3 and 5: a move is proposed, nobody moved yet.
    QCOMPARE(seating.pendingMoves().size(), 1);
    QCOMPARE(seating.pendingMoves().first().fromTable, 2);
    QCOMPARE(sizes(seating), (QList<int>{5, 7}));
    seating.knockOut(atTable1[2]);
    QVERIFY(!seating.removeEntry(atTable1[2])); // out: it keeps its place
}

void TestSeating::names()
{
    platform::SeededRandom random(1);
    Seating seating(random);
    // Spaces around a name are cut off. Anna and anna count as the same name, so both are shown
    // with their number, while an entry without a name is shown by its number alone.
    const int anna = seating.addEntry(QStringLiteral("  Anna  "));
    const int bare = seating.addEntry();
    const int other = seating.addEntry(QStringLiteral("anna"));
    const int zoe = seating.addEntry(QStringLiteral("Zoë 李"));
    QCOMPARE(seating.displayName(anna), QStringLiteral("Anna (#1)"));
    QCOMPARE(seating.displayName(other), QStringLiteral("anna (#3)"));
    QCOMPARE(seating.displayName(bare), QStringLiteral("Entry 2"));
    QCOMPARE(seating.displayName(zoe), QStringLiteral("Zoë 李"));
    // A name of nothing but spaces is refused, and so is an entry that does not exist.
    QVERIFY(!seating.renameEntry(zoe, QStringLiteral("   ")));
    QVERIFY(!seating.renameEntry(99, QStringLiteral("Bob")));
    // Once the other has a new name, Anna is the only one and loses the number.
    QVERIFY(seating.renameEntry(other, QStringLiteral("Bea")));
    QCOMPARE(seating.displayName(anna), QStringLiteral("Anna"));
    QVERIFY(seating.removeEntry(bare));
    // Entries 1, 3 and 4 are left, so the next number is 5. The gap at 2 is not filled, as that
    // number may already be on somebody's slip.
    QCOMPARE(seating.addEntry(), 5); // numbers are never given twice while the higher ones exist
}

void TestSeating::savedAndRestored()
{
    platform::SeededRandom random(11);
    Seating seating(random);
    // Every third entry has no name, so both kinds go through saving and restoring.
    for (int i = 0; i < 25; ++i)
        seating.addEntry(i % 3 ? QStringLiteral("Player %1").arg(i) : QString());
    QVERIFY(seating.setTables(tablesFrom(QStringLiteral("12:10 14:10/4 15:10"))).isEmpty());
    BalanceRules rules;
    // A rule that differs from the default, because a restore that forgot the rules would
    // otherwise go unnoticed.
    rules.breakingOrder = {12};
    seating.setRules(rules);
    QVERIFY(seating.draw(99).ok);
    // Knocks players out at table 15 until five are left there, while the other tables keep
    // theirs. That leaves moves pending for the file to hold.
    for (int s = 1; s <= 10; ++s)
        if (const int e = seating.occupant({15, s}); e && seating.playersAt(15) > 5)
            seating.knockOut(e);
    // The re-entry adds an entry linked to an earlier knock-out, one more thing that has to
    // survive the restore.
    QVERIFY(seating.reEnter(seating.knockouts().first().entry) > 0);
    QVERIFY(!seating.pendingMoves().isEmpty());

    // A different random source, so whatever is the same afterwards must have come from the
    // dictionary.
    platform::SeededRandom otherRandom(12);
    Seating restored(otherRandom);
    platform::Reason reason;
    QVERIFY2(restored.restore(seating.toDictionary(), &reason), qPrintable(reason.english()));
    QCOMPARE(chartOf(restored), chartOf(seating));
    QCOMPARE(restored.instructions(), seating.instructions());
    QCOMPARE(restored.rules(), seating.rules());
    QCOMPARE(restored.drawSeed(), 99u);
    QCOMPARE(restored.activeCount(), seating.activeCount());
    QCOMPARE(restored.finishingOrder().size(), seating.finishingOrder().size());
    // Saving the restored seating must give the same dictionary again, which covers fields that
    // the checks above do not name.
    QCOMPARE(restored.toDictionary(), seating.toDictionary());
    // The moves made can still be undone after the restart.
    const PendingMove move = restored.pendingMoves().first();
    int mover = 0;
    for (int s = 1; !mover; ++s)
        mover = restored.occupant({move.fromTable, s});
    QVERIFY(restored.confirmMove(move.id, mover));
    // The move is made, saved and restored once more before the undo, so the way back must be in
    // the dictionary and not just in memory.
    Seating again(otherRandom);
    QVERIFY(again.restore(restored.toDictionary()));
    QVERIFY(again.undoLastMove());
}

// Each word picks one kind of damage made in damagedSeatsRefused(), and the reason is the part of
// the refusal that tells the kinds apart.
void TestSeating::damagedSeatsRefused_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no entries") << "no entries"
                                << "missing";
    QTest::newRow("entries out of order") << "order"
                                          << "not in order";
    QTest::newRow("a table twice") << "table twice"
                                   << "table is damaged";
    QTest::newRow("an entry at two seats") << "sits twice"
                                           << "cannot sit there";
    QTest::newRow("an unknown entry seated") << "unknown"
                                             << "cannot sit there";
}

void TestSeating::damagedSeatsRefused()
{
    QFETCH(QString, damage);
    QFETCH(QString, reason);
    platform::SeededRandom random(1);
    Seating seating(random);
    addEntries(seating, 4);
    QVERIFY(seating.setTables(tablesFrom(QStringLiteral("1:4 2:4"))).isEmpty());
    QVERIFY(seating.draw(1).ok);
    platform::PlistDict dict = seating.toDictionary();
    // These are copies taken out of the dictionary. A change to them has no effect until they are
    // inserted again, from the seats to the table, to the tables, to the dictionary.
    platform::PlistArray entries = dict.find(QStringLiteral("Entries"))->toArray();
    platform::PlistArray tables = dict.find(QStringLiteral("Tables"))->toArray();
    platform::PlistArray seats = tables[0].toDict().find(QStringLiteral("Seats"))->toArray();
    if (damage == u"no entries") {
        dict.remove(QStringLiteral("Entries"));
    } else if (damage == u"order") {
        entries.swapItemsAt(0, 1);
        dict.insert(QStringLiteral("Entries"), entries);
    } else if (damage == u"table twice") {
        // The same table added a second time gives a list with one number twice.
        tables.append(tables[0]);
        dict.insert(QStringLiteral("Tables"), tables);
    } else {
        // Entry 77 does not exist, as four were added. For the other damage the seat gets an entry
        // from one of the first two seats of table 2.
        seats[0] = damage == u"unknown"       ? 77
                   : seating.occupant({2, 1}) ? seating.occupant({2, 1})
                                              : seating.occupant({2, 2});
        // A 0 would merely mean an empty seat. When neither of those seats is taken, entry 1 is
        // written here instead.
        if (!seats[0].toInt())
            seats[0] = 1;
        platform::PlistDict table = tables[0].toDict();
        table.insert(QStringLiteral("Seats"), seats);
        tables[0] = table;
        dict.insert(QStringLiteral("Tables"), tables);
    }
    platform::SeededRandom otherRandom(2);
    Seating restored(otherRandom);
    // Gives the object something to lose, so that a restore failing halfway would be seen below.
    restored.addEntry(QStringLiteral("kept"));
    platform::Reason why;
    QVERIFY(!restored.restore(dict, &why));
    QVERIFY2(why.english().contains(reason), qPrintable(why.english()));
    QCOMPARE(restored.entries().size(), 1); // nothing changed
}

void TestSeating::savedTournamentKeepsTheSeats()
{
    platform::SeededRandom random(3);
    Seating seating(random);
    addEntries(seating, 9);
    QVERIFY(seating.setTables(Seating::defaultTables(9)).isEmpty());
    QVERIFY(seating.draw(3).ok);
    // Leaves 8 of 9 players in, the same figures as are put into the saved tournament below.
    seating.knockOut(2);

    SavedTournament saved;
    saved.structure = LevelDataContainer(QStringLiteral("Quick"));
    saved.structure.addRowWithSmallBlind(25, 50, 0, 0, 15);
    saved.playersTotal = 9;
    saved.playersRemaining = 8;
    saved.savedAtUtc = QDateTime(QDate(2026, 12, 21), QTime(5, 0), Qt::UTC);
    // The seats travel as a dictionary inside the state of the clock, so the clock's file does not
    // need to know how they are built.
    saved.seating = seating.toDictionary();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("state.plist"));
    QVERIFY(tournamentstate::write(path, saved).ok);
    const tournamentstate::ReadResult read = tournamentstate::read(path);
    QCOMPARE(read.status, tournamentstate::ReadResult::Status::Readable);
    QVERIFY(read.tournament.seating);
    Seating restored(random);
    QVERIFY(restored.restore(*read.tournament.seating));
    QCOMPARE(chartOf(restored), chartOf(seating));

    // A file from before seats reads as before; damaged seats are left out, the clock kept.
    saved.seating.reset();
    // With no seating the file must still be readable, and the field comes back empty rather than
    // as an empty seating.
    QVERIFY(tournamentstate::write(path, saved).ok);
    QVERIFY(!tournamentstate::read(path).tournament.seating);
    platform::PlistDict dict = saved.toDictionary();
    dict.insert(QStringLiteral("Seating"), platform::PlistDict());
    // Expects this exact warning: QTest fails the test if it does not appear, so the text here has
    // to change together with the message.
    QTest::ignoreMessage(QtWarningMsg, "the saved seats are left out: its entries or tables are missing");
    platform::Reason reason;
    // Damaged seats do not spoil the rest: the tournament is returned without a seating, and the
    // reason is there to explain a failure of this check.
    const std::optional<SavedTournament> damaged = SavedTournament::fromDictionary(dict, &reason);
    QVERIFY2(damaged, qPrintable(reason.english()));
    QVERIFY(!damaged->seating);
    QCOMPARE(damaged->playersRemaining, 8);
}

void TestSeating::importNames_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("message");
    const QStringList none;
    // Lines may end in either way, blank lines are skipped and spaces around a name are cut off.
    QTest::newRow("one per line") << QByteArray("Anna\r\n\r\n  Bob  \nZoë 李\n") << "names.txt"
                                  << QStringList{"Anna", "Bob", "Zoë 李"} << "";
    // In a plain text file a comma belongs to the name. The same bytes in a csv file would be
    // split into columns.
    QTest::newRow("names with commas, not csv")
        << QByteArray("Smith, John\nDoe, Jane\n") << "names.txt" << QStringList{"Smith, John", "Doe, Jane"} << "";
    // The file begins with a UTF-8 byte order mark, which must not become part of the first
    // heading. The row without a name is skipped, a quoted comma stays in the name, and doubled
    // quotes become single ones.
    QTest::newRow("csv with a name column")
        << QByteArray("\xEF\xBB\xBFNumber,Name,Email\n1,Anna,a@x\n2,\"Smith, John\",j@x\n3,,\n4,\"Say \"\"Hi\"\"\",\n")
        << "players.csv" << QStringList{"Anna", "Smith, John", "Say \"Hi\""} << "";
    // The separator is a semicolon here and a tab in the next row, and the column may be headed
    // Player as well as Name, in small letters too.
    QTest::newRow("semicolons, Player column")
        << QByteArray("Seat;Player\n1;Anna\n2;Bob\n") << "export.csv" << QStringList{"Anna", "Bob"} << "";
    QTest::newRow("tabs") << QByteArray("name\tchips\nAnna\t100\n") << "list.tsv" << QStringList{"Anna"} << "";
    // Without a heading it knows, the import refuses the file instead of guessing which column
    // holds the names.
    QTest::newRow("csv without a name column")
        << QByteArray("First,Last\nAnna,Lee\n") << "players.csv" << none << "has no column headed “Name”";
    // The length is given because the data contains zero bytes, at which the bare literal would
    // end.
    QTest::newRow("binary") << QByteArray("PK\x03\x04\0\0\x14", 7) << "players.xlsx" << none << "not plain text";
    // The byte E9 begins a longer sequence in UTF-8, and a line end cannot continue it, so the
    // bytes are not valid.
    QTest::newRow("not UTF-8") << QByteArray("Ren\xE9\n") << "names.txt" << none << "not plain text";
    QTest::newRow("empty") << QByteArray("\n \n") << "names.txt" << none << "holds no names";
    // 300 letters in one line are over the limit of 200 for a name.
    QTest::newRow("a line far too long") << QByteArray(300, 'a') << "names.txt" << none << "longer than 200";
}

void TestSeating::importNames()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, fileName);
    QFETCH(QStringList, names);
    QFETCH(QString, message);
    const entryimport::Result result = entryimport::parse(bytes, fileName);
    // An empty message in the row stands for a successful import, so this one column also says
    // which result is expected.
    QCOMPARE(result.ok, message.isEmpty());
    QCOMPARE(result.names, names);
    // Any text contains the empty one, so this check has weight in the rows that expect a refusal.
    // There the message must also name the file.
    QVERIFY2(result.message.contains(message), qPrintable(result.message));
    if (!message.isEmpty())
        QVERIFY(result.message.contains(fileName));
}

// A field is put in quotes when it contains a comma or a quote, and quotes inside it are doubled.
// Text without either stays as it is.
void TestSeating::csvFields_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("field");
    QTest::newRow("plain") << "Anna"
                           << "Anna";
    QTest::newRow("comma") << "Smith, John"
                           << "\"Smith, John\"";
    QTest::newRow("quote") << "Say \"Hi\""
                           << "\"Say \"\"Hi\"\"\"";
    // An apostrophe goes in front of text beginning with = or +, so that a spreadsheet shows it
    // and does not calculate it. The quotes are added around the result, so the apostrophe stands
    // inside them.
    QTest::newRow("formula") << "=HYPERLINK(\"x\")"
                             << "\"'=HYPERLINK(\"\"x\"\")\"";
    QTest::newRow("plus") << "+1"
                          << "'+1";
    QTest::newRow("empty") << ""
                           << "";
}

void TestSeating::csvFields()
{
    QFETCH(QString, text);
    QFETCH(QString, field);
    QCOMPARE(csv::field(text), field);
}

// Nothing here shows a window, so a QCoreApplication is enough and the test can run without a
// display.
QTEST_GUILESS_MAIN(TestSeating)
#include "tst_Seating.moc"
