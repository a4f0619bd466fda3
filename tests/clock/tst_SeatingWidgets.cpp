/*
 * Drives the seating widgets the way a director would, with clicks, typed text and edited cells,
 * and checks the outcome in the seating model as well as on the screen. Seats are drawn from a
 * seeded random source, while alerts, file dialogs and printing go through scripts. Those scripts
 * hand out answers queued beforehand and keep what was shown, so an answer has to be queued before
 * the click that needs it. Most tests work on the players page; the knock-out search, the moves
 * panel and the finishing list are built inside their own tests on the same seating.
 */
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

#include <memory>

#include "Children.h"
#include "FakeTimeSource.h"
#include "FinishingListDialog.h"
#include "KnockoutPanel.h"
#include "MoneyFormat.h"
#include "PlayersPage.h"
#include "RandomSource.h"
#include "ScriptedSeams.h"
#include "SeatMovesPanel.h"
#include "TournamentClock.h"
#include "TournamentSeats.h"

namespace {
// Gives an empty array when the file cannot be opened, so a file that was not written fails the
// content check that follows instead of needing a check of its own.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Joins title and message as "title: message", so one search covers both. With no alert shown the
// result is empty and a search for a text in it fails; the same string then serves as the failure
// message.
QString lastAlert()
{
    const QList<platform::AlertRecord> shown = platform::AlertScript::shown();
    return shown.isEmpty() ? QString() : shown.last().title + QStringLiteral(": ") + shown.last().message;
}
} // namespace

// Qt Test runs the private slots in the order they are declared. A slot ending in _data fills the
// table of rows for the test of the same name, which then runs once per row. The tests share
// nothing but the members below, and these are made anew around each run.
class TestSeatingWidgets : public QObject {
    Q_OBJECT
private slots:
    // Fixed before the first test, so that texts formatted by the default locale do not change
    // with the settings of the machine.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    // Qt Test calls init before and cleanup after each test function, and for a data-driven test
    // around each row, so one row's entries and tables do not reach the next.
    void init();
    void cleanup();

    void entriesWithAndWithoutNames();
    void importNames_data();
    void importNames();
    void tablesFollowTheEntriesUntilChosen_data();
    void tablesFollowTheEntriesUntilChosen();
    void tablesAsTheRoomNumbersThem_data();
    void tablesAsTheRoomNumbersThem();
    void closingATakenSeatAsksFirst();
    void drawPrintAndExportTheChart();
    void drawWithTooFewSeats();
    void knockOutSearch_data();
    void knockOutSearch();
    void movesConfirmedDownToTheFinalTable();
    void finishingList();

private:
    void addEntries(int count);

    // Declared in the order they are built: the clock takes the time source, the seats take the
    // clock and the random source, the page takes the seats. Keep the order if a member is added.
    std::unique_ptr<ScriptedSeams> m_seams;
    std::unique_ptr<FakeTimeSource> m_time;
    std::unique_ptr<TournamentClock> m_clock;
    std::unique_ptr<platform::SeededRandom> m_random;
    std::unique_ptr<TournamentSeats> m_seats;
    std::unique_ptr<PlayersPage> m_page;
};

void TestSeatingWidgets::init()
{
    m_seams = std::make_unique<ScriptedSeams>();
    m_time = std::make_unique<FakeTimeSource>();
    m_clock = std::make_unique<TournamentClock>(*m_time);
    // The seed is fixed, but the tests do not count on particular seats: they ask the seating who
    // sits where and go on from that.
    m_random = std::make_unique<platform::SeededRandom>(42);
    m_seats = std::make_unique<TournamentSeats>(*m_clock, *m_random);
    m_page = std::make_unique<PlayersPage>(*m_seats);
    m_page->resize(1100, 700);
    m_page->show();
}

// Takes the objects down in the reverse of the order init built them, so none outlives an object
// it was made from.
void TestSeatingWidgets::cleanup()
{
    m_page.reset();
    m_seats.reset();
    m_random.reset();
    m_clock.reset();
    m_time.reset();
    m_seams.reset();
}

// The count is the total wanted, not a number to add: addEntries(2) with four entries on the list
// is a reduction, and the page asks before making it.
void TestSeatingWidgets::addEntries(int count)
{
    child<QSpinBox>(*m_page, "entryCount")->setValue(count);
    child<QPushButton>(*m_page, "setEntryCountButton")->click();
}

void TestSeatingWidgets::entriesWithAndWithoutNames()
{
    addEntries(3);
    QCOMPARE(child<QTableWidget>(*m_page, "entriesTable")->rowCount(), 3);
    child<QLineEdit>(*m_page, "entryName")->setText(QStringLiteral("Zoë 李"));
    QTest::keyClick(child<QLineEdit>(*m_page, "entryName"), Qt::Key_Return);
    QCOMPARE(child<QTableWidget>(*m_page, "entriesTable")->rowCount(), 4);
    // A new entry goes to the end of the list, so the fourth is in row 3; column 1 holds the name.
    // The name mixes scripts to show that it comes through unchanged.
    QCOMPARE(child<QTableWidget>(*m_page, "entriesTable")->item(3, 1)->text(), QStringLiteral("Zoë 李"));
    QVERIFY(child<QLineEdit>(*m_page, "entryName")->text().isEmpty());

    // Renaming in the list; an empty name is refused with a message.
    child<QTableWidget>(*m_page, "entriesTable")->item(0, 1)->setText(QStringLiteral("Anna"));
    // Rows count from 0 and entries from 1, so row 0 is entry 1.
    QCOMPARE(m_seats->seating().displayName(1), QStringLiteral("Anna"));
    // Two spaces count as an empty name. The refusal must also put the old name back into the
    // cell, or the list would show something the seating does not hold.
    child<QTableWidget>(*m_page, "entriesTable")->item(0, 1)->setText(QStringLiteral("  "));
    QVERIFY2(lastAlert().contains(QStringLiteral("cannot be empty")), qPrintable(lastAlert()));
    QCOMPARE(child<QTableWidget>(*m_page, "entriesTable")->item(0, 1)->text(), QStringLiteral("Anna"));

    // Fewer entries asks first.
    platform::AlertScript::answer({0});
    addEntries(2);
    // Answer 0 declined the reduction, so all four entries are still there.
    QCOMPARE(m_seats->seating().entries().size(), 4);
    // Answer 1 accepts, and the same request now brings the list down to two.
    platform::AlertScript::answer({1});
    addEntries(2);
    QCOMPARE(m_seats->seating().entries().size(), 2);

    child<QTableWidget>(*m_page, "entriesTable")->selectRow(1);
    child<QPushButton>(*m_page, "removeEntryButton")->click();
    QCOMPARE(m_seats->seating().entries().size(), 1);
    QCOMPARE(child<QLabel>(*m_page, "entriesSummary")->text(), QStringLiteral("1 entries, 1 in"));

    // Once the tournament runs, the list can no longer be changed by adding, removing or importing
    // names from this page.
    m_page->setTournamentRunning(true);
    QVERIFY(!child<QPushButton>(*m_page, "addEntryButton")->isEnabled());
    QVERIFY(!child<QPushButton>(*m_page, "removeEntryButton")->isEnabled());
    QVERIFY(!child<QPushButton>(*m_page, "importNamesButton")->isEnabled());
}

void TestSeatingWidgets::importNames_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("alert");
    // The header line and the seat column must not end up as names. Four entries are waiting and
    // the file has three names, so the last entry stays nameless.
    QTest::newRow("csv") << "players.csv" << QByteArray("Seat,Name\n1,Anna\n2,Bob\n3,Cleo\n")
                         << QStringList{"Anna", "Bob", "Cleo", ""} << "";
    // The length is given because the bytes contain zeros; without it the array would end at the
    // first zero, after four bytes. The file is refused whole: no entry gets a name.
    QTest::newRow("a spreadsheet") << "players.xlsx" << QByteArray("PK\x03\x04\0\0", 6) << QStringList{"", "", "", ""}
                                   << "not plain text";
}

// Two entries exist without names: the imported names go to them first, then make new entries.
void TestSeatingWidgets::importNames()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, names);
    QFETCH(QString, alert);
    addEntries(2);
    m_seats->seating().addEntry(); // one more, to see that imported names fill the nameless first
    m_seats->seating().addEntry();
    // The last two entries went straight into the seating and not through the page, so the change
    // is announced here before the page is used. There are now four nameless entries.
    m_seats->notifyChanged();
    const QString path = m_seams->filePath(fileName);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    // Queued before the click, because the click is what asks for the file.
    platform::FileDialogScript::answer({path});
    child<QPushButton>(*m_page, "importNamesButton")->click();
    QStringList got;
    for (const SeatEntry& entry : m_seats->seating().entries())
        got.append(entry.name);
    QCOMPARE(got, names);
    // A good import has to be silent. A refused one must name the file as well as the reason.
    if (alert.isEmpty())
        QVERIFY(platform::AlertScript::shown().isEmpty());
    else
        QVERIFY2(lastAlert().contains(alert) && lastAlert().contains(fileName), qPrintable(lastAlert()));
}

void TestSeatingWidgets::tablesFollowTheEntriesUntilChosen_data()
{
    QTest::addColumn<QString>("steps"); // count:N, import:N names, type:Name, remove:N (the first N rows), add (a table),
                                        // number:R:N (row R gets table number N), fewest
    QTest::addColumn<QString>("tables");
    // 27 entries at ten seats a table need three tables, since two would hold 20.
    QTest::newRow("a count") << "count:27" << "1:10 2:10 3:10";
    QTest::newRow("names imported") << "import:27" << "1:10 2:10 3:10";
    // Ten entries fill one table exactly; the eleventh brings the second.
    QTest::newRow("one more typed") << "count:10 type:Zoë" << "1:10 2:10";
    // 27 less 12 leaves 15, which fit at two tables, so the third goes away again.
    QTest::newRow("entries removed") << "count:27 remove:12" << "1:10 2:10";
    // 27 entries would take three tables, but after the director has added one the list stays at
    // the two it then had.
    QTest::newRow("a table added by the director stays") << "add count:27" << "1:10 2:10";
    // 14 entries give two tables, and row 1 becomes table 14. Changing a number counts as the
    // director's own choice too: 30 entries would need three tables, yet the two stay.
    QTest::newRow("room numbers stay") << "count:14 number:1:14 count:30" << "1:10 14:10";
    // Adding a table stops the list from following the entries; "fewest" lets it follow again, so
    // 31 entries end at four tables.
    QTest::newRow("fewest tables follows again") << "add count:27 fewest count:31" << "1:10 2:10 3:10 4:10";
}

// Until the director sets tables of his own, the tables are the fewest of 10 seats that take the entries,
// however the entries come; his own tables are never changed behind his back.
void TestSeatingWidgets::tablesFollowTheEntriesUntilChosen()
{
    QFETCH(QString, steps);
    QFETCH(QString, tables);
    // Steps are split at spaces and their parts at colons, so a name in a script can contain
    // neither. A word that matches none of the tests below is taken as "fewest".
    for (const QString& step : steps.split(u' ')) {
        const QStringList parts = step.split(u':');
        if (parts[0] == QLatin1String("count")) {
            addEntries(parts[1].toInt());
        } else if (parts[0] == QLatin1String("import")) {
            QStringList names;
            for (int i = 0; i < parts[1].toInt(); ++i)
                names << QStringLiteral("Player %1").arg(i + 1);
            const QString path = m_seams->filePath(QStringLiteral("names.txt"));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(names.join(u'\n').toUtf8());
            file.close();
            platform::FileDialogScript::answer({path});
            child<QPushButton>(*m_page, "importNamesButton")->click();
        } else if (parts[0] == QLatin1String("type")) {
            child<QLineEdit>(*m_page, "entryName")->setText(parts[1]);
            QTest::keyClick(child<QLineEdit>(*m_page, "entryName"), Qt::Key_Return);
        } else if (parts[0] == QLatin1String("remove")) {
            // In MultiSelection mode selecting a row toggles it, so the selection is emptied
            // first: a row still selected from before would otherwise drop out.
            child<QTableWidget>(*m_page, "entriesTable")->clearSelection();
            // In the table's default mode each selectRow would replace the one before and leave
            // just the last row selected.
            child<QTableWidget>(*m_page, "entriesTable")->setSelectionMode(QAbstractItemView::MultiSelection);
            for (int row = 0; row < parts[1].toInt(); ++row)
                child<QTableWidget>(*m_page, "entriesTable")->selectRow(row);
            child<QPushButton>(*m_page, "removeEntryButton")->click();
        } else if (parts[0] == QLatin1String("add")) {
            child<QPushButton>(*m_page, "addTableButton")->click();
        } else if (parts[0] == QLatin1String("number")) {
            // Column 0 is the table's number; setting the cell's text stands for the director's
            // edit.
            child<QTableWidget>(*m_page, "tablesTable")->item(parts[1].toInt(), 0)->setText(parts[2]);
        } else {
            child<QPushButton>(*m_page, "defaultTablesButton")->click();
        }
    }
    QStringList got;
    // Written as number:seats, as in the data rows, so "1:10 14:10" means table 1 and table 14
    // with ten seats each.
    for (const TableSpec& table : m_seats->seating().tables())
        got << QStringLiteral("%1:%2").arg(table.number).arg(table.seats);
    QCOMPARE(got.join(u' '), tables);
    // No alert may have come up in the whole script, so none of the steps asks a question or is
    // refused.
    QVERIFY2(platform::AlertScript::shown().isEmpty(), qPrintable(lastAlert()));
}

void TestSeatingWidgets::tablesAsTheRoomNumbersThem_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("tables");
    QTest::addColumn<QString>("alert");
    // The one accepted edit: the second row becomes table 14. The three below are refused and must
    // leave tables 1 and 2 as they were.
    QTest::newRow("room number") << 1 << 0 << "14" << QList<int>{1, 14} << "";
    QTest::newRow("a number twice") << 1 << 0 << "1" << QList<int>{1, 2} << "Table 1 is listed twice";
    QTest::newRow("not a number") << 0 << 0 << "twelve" << QList<int>{1, 2} << "whole numbers";
    // Column 2 lists the closed seats. Table 1 has ten seats, so 11 is beyond it.
    QTest::newRow("closed seat beyond the table") << 0 << 2 << "11" << QList<int>{1, 2} << "are not seats of table 1";
}

void TestSeatingWidgets::tablesAsTheRoomNumbersThem()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(QList<int>, tables);
    QFETCH(QString, alert);
    // 14 entries make two tables, which gives the data its rows 0 and 1.
    addEntries(14);
    child<QPushButton>(*m_page, "defaultTablesButton")->click();
    QCOMPARE(child<QTableWidget>(*m_page, "tablesTable")->rowCount(), 2);
    child<QTableWidget>(*m_page, "tablesTable")->item(row, column)->setText(text);
    QCOMPARE(m_seats->seating().tableNumbers(), tables);
    // The cell must agree with the seating after a refusal too: typing 1 as the second table's
    // number leaves it showing 2 again.
    QCOMPARE(child<QTableWidget>(*m_page, "tablesTable")->item(1, 0)->text(), QString::number(tables[1]));
    if (alert.isEmpty())
        QVERIFY(platform::AlertScript::shown().isEmpty());
    else
        QVERIFY2(lastAlert().contains(alert), qPrintable(lastAlert()));
}

void TestSeatingWidgets::closingATakenSeatAsksFirst()
{
    // Eight players at one table of ten leave two seats free, so whoever loses a seat has another
    // to go to.
    addEntries(8);
    child<QPushButton>(*m_page, "drawSeatsButton")->click();
    QVERIFY(m_seats->seating().drawn());
    int taken = 1;
    // The occupant of an empty seat is 0. With two of the ten seats empty, the search ends at seat
    // 3 at the latest.
    while (!m_seats->seating().occupant({1, taken}))
        ++taken;
    const int sitting = m_seats->seating().occupant({1, taken});
    // Answer 0 keeps the seat open, and the typed number has to disappear from the cell, as
    // nothing was closed.
    platform::AlertScript::answer({0});
    child<QTableWidget>(*m_page, "tablesTable")->item(0, 2)->setText(QString::number(taken));
    QVERIFY2(lastAlert().contains(QStringLiteral("is taken by Entry %1").arg(sitting)), qPrintable(lastAlert()));
    QVERIFY(!m_seats->seating().isClosed({1, taken}));
    QCOMPARE(child<QTableWidget>(*m_page, "tablesTable")->item(0, 2)->text(), QString());
    // Answer 1 closes the seat. The player who sat there must get another valid seat and not be
    // left standing.
    platform::AlertScript::answer({1});
    child<QTableWidget>(*m_page, "tablesTable")->item(0, 2)->setText(QString::number(taken));
    QVERIFY(m_seats->seating().isClosed({1, taken}));
    QVERIFY(m_seats->seating().seatOf(sitting).isValid());
    QVERIFY(m_seats->seating().seatOf(sitting).seat != taken);
}

void TestSeatingWidgets::drawPrintAndExportTheChart()
{
    addEntries(27);
    // A name with characters that mean something in HTML. It must come out on paper and in the CSV
    // file just as typed.
    child<QTableWidget>(*m_page, "entriesTable")->item(0, 1)->setText(QStringLiteral("Anna <b>&"));
    child<QPushButton>(*m_page, "defaultTablesButton")->click();
    // There is nothing to print before a draw.
    QVERIFY(!child<QPushButton>(*m_page, "printChartButton")->isEnabled());
    child<QPushButton>(*m_page, "drawSeatsButton")->click();
    QVERIFY(platform::AlertScript::shown().isEmpty());
    QCOMPARE(child<QTreeWidget>(*m_page, "seatingChart")->topLevelItemCount(), 3);
    for (int t = 0; t < 3; ++t) {
        // The chart has a line for each seat, taken or not: ten lines at a table where nine sit,
        // as 27 players spread evenly over three tables.
        QCOMPARE(child<QTreeWidget>(*m_page, "seatingChart")->topLevelItem(t)->childCount(), 10);
        QCOMPARE(child<QTreeWidget>(*m_page, "seatingChart")->topLevelItem(t)->text(1), QStringLiteral("9 players"));
    }
    QVERIFY(child<QLabel>(*m_page, "drawStatus")->text().contains(QStringLiteral("draw %1").arg(m_seats->seating().drawSeed())));
    // A picture is saved only when the variable is set; its value is the directory the file goes
    // to.
    if (!qEnvironmentVariableIsEmpty("VARNELLO_SHOTS"))
        m_page->grab().save(qEnvironmentVariable("VARNELLO_SHOTS") + QStringLiteral("/players.png"));

    child<QPushButton>(*m_page, "printChartButton")->click();
    QCOMPARE(platform::PrintScript::titles(), QStringList{QStringLiteral("Seating Chart")});
    const QString printed = platform::PrintScript::texts().first();
    QVERIFY(printed.contains(QStringLiteral("Table 3")));
    QVERIFY(printed.contains(QStringLiteral("Anna <b>&")));

    const QString pdf = m_seams->filePath(QStringLiteral("chart.pdf"));
    platform::FileDialogScript::answer({pdf});
    child<QPushButton>(*m_page, "saveChartPdfButton")->click();
    QVERIFY(contents(pdf).startsWith("%PDF-"));
    // Three tables of ten on one A4 page, to pin on the wall.
    QVERIFY2(contents(pdf).contains("/Count 1\n"), contents(pdf).mid(contents(pdf).indexOf("/Count"), 12).constData());
    // The printed chart carries the number of the draw, the same one the page shows in its status.
    QVERIFY(printed.contains(QStringLiteral("27 players at 3 tables · draw %1").arg(m_seats->seating().drawSeed())));

    const QString csvPath = m_seams->filePath(QStringLiteral("chart.csv"));
    platform::FileDialogScript::answer({csvPath});
    child<QPushButton>(*m_page, "exportChartCsvButton")->click();
    const QString csv = QString::fromUtf8(contents(csvPath));
    QVERIFY(csv.startsWith(QStringLiteral("Table,Seat,Entry,Name\r\n")));
    // One header line and 3 times 10 seats make 31, so the three empty seats have their lines too.
    QCOMPARE(csv.count(u'\n'), 31); // the header and every seat
    // Table and seat depend on the draw, so the check starts at the entry number, which is 1 for
    // the first row.
    QVERIFY(csv.contains(QStringLiteral(",1,Anna <b>&\r\n")));

    // A file that cannot be written is told, with its path.
    platform::FileDialogScript::answer({m_seams->path()});
    // The path answered is m_seams->path() itself and not a file under it, so the save has to
    // fail.
    child<QPushButton>(*m_page, "exportChartCsvButton")->click();
    QVERIFY2(lastAlert().contains(QStringLiteral("could not be saved to “%1”").arg(m_seams->path())),
             qPrintable(lastAlert()));

    // A second draw asks first.
    const QString chart = seatingreports::chartCsv(m_seats->seating());
    // With the question declined, the draw must change nothing. Comparing the whole chart as CSV
    // catches even a single player who moved.
    platform::AlertScript::answer({0});
    child<QPushButton>(*m_page, "drawSeatsButton")->click();
    QCOMPARE(seatingreports::chartCsv(m_seats->seating()), chart);
}

void TestSeatingWidgets::drawWithTooFewSeats()
{
    addEntries(12);
    // Twelve entries brought two tables; with one gone there are ten seats, two too few.
    child<QPushButton>(*m_page, "removeTableButton")->click(); // the director wants one table of 10
    child<QPushButton>(*m_page, "drawSeatsButton")->click();
    QVERIFY2(lastAlert().contains(QStringLiteral("2 more seats are needed")), qPrintable(lastAlert()));
    // The draw is refused as a whole: nobody is seated for now and the chart stays empty.
    QVERIFY(!m_seats->seating().drawn());
    QCOMPARE(child<QTreeWidget>(*m_page, "seatingChart")->topLevelItemCount(), 0);
}

void TestSeatingWidgets::knockOutSearch_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("first"); // the name of the first match; empty: no match
    QTest::addColumn<int>("count");
    QTest::newRow("everybody") << ""
                               << "Anna" << 5;
    // Case does not matter: "bo" finds Bob. A name that starts with the text comes before one that
    // has it further on.
    QTest::newRow("start of a name") << "bo"
                                     << "Bob" << 2; // Bob, then Jim Bond
    QTest::newRow("inside a name") << "ond"
                                   << "Jim Bond" << 1;
    // A number is looked up as an entry number; Cleo was the third added.
    QTest::newRow("entry number") << "3"
                                  << "Cleo" << 1;
    QTest::newRow("nobody") << "xyz"
                            << "" << 0;
}

void TestSeatingWidgets::knockOutSearch()
{
    QFETCH(QString, query);
    QFETCH(QString, first);
    QFETCH(int, count);
    Seating& seating = m_seats->seating();
    for (const char* name : {"Anna", "Bob", "Cleo", "Jim Bond", "Dora"})
        seating.addEntry(QString::fromUtf8(name));
    // The draw gives the entries their seats, which the search by table and seat further down
    // needs.
    m_seats->draw();
    KnockoutPanel panel(seating);
    panel.present();
    QTest::keyClicks(child<QLineEdit>(panel, "searchField"), query);
    const QList<int> matches = panel.matches();
    QCOMPARE(matches.size(), count);
    // The row without matches ends here, as what follows needs a first match.
    if (!count)
        return;
    QCOMPARE(seating.entry(matches.first())->name, first);

    // By table and seat, and Return knocks out the one shown first.
    const Seat seat = seating.seatOf(matches.first());
    // Typed as table-seat, such as 1-4, replacing the earlier query. A seat holds one player, so
    // exactly one match is expected.
    child<QLineEdit>(panel, "searchField")->setText(QStringLiteral("%1-%2").arg(seat.table).arg(seat.seat));
    QCOMPARE(panel.matches(), QList<int>{matches.first()});
    int chosen = 0;
    // The panel reports the choice through this signal; the test keeps the entry number it
    // carries.
    connect(&panel, &KnockoutPanel::knockOutChosen, this, [&chosen](int entry) { chosen = entry; });
    QTest::keyClick(child<QLineEdit>(panel, "searchField"), Qt::Key_Return);
    QCOMPARE(chosen, matches.first());
    QVERIFY(!panel.isVisible());
}

// 27 players, knock-outs until the tables are uneven, each move confirmed with the player the
// director names, down to the final table.
void TestSeatingWidgets::movesConfirmedDownToTheFinalTable()
{
    Seating& seating = m_seats->seating();
    for (int i = 0; i < 27; ++i)
        seating.addEntry();
    // The entries were added to the seating directly, so the tables are set here as well: three of
    // ten seats for 27 players.
    seating.setTables(Seating::defaultTables(27));
    m_seats->draw();
    SeatMovesPanel panel(*m_seats);
    panel.show();
    QStringList heard;
    // Collects the text of what is proposed along the way; the checks after the loop look for the
    // breaks and a move in it.
    connect(m_seats.get(), &TournamentSeats::proposed, this, [&heard](const QList<SeatInstruction>& instructions) {
        for (const SeatInstruction& instruction : instructions)
            heard += Seating::text(instruction);
    });
    int finalTable = 0;
    connect(m_seats.get(), &TournamentSeats::finalTableFormed, this, [&finalTable](int table) { finalTable = table; });
    QVERIFY(!child<QPushButton>(panel, "confirmButton")->isEnabled());
    QCOMPARE(child<QLabel>(panel, "instruction")->text(), QStringLiteral("The tables are even."));

    int moves = 0;
    // Ten players fit at one table, so the loop stops there, after 17 knock-outs.
    while (seating.activeCount() > 10) {
        int victim = 0;
        // Takes the lowest taken seat of the first table in play. Losing players at one end is
        // what makes the tables uneven and brings moves; a table in play has a player, so the
        // search ends.
        for (int s = 1; !victim; ++s)
            victim = seating.occupant({seating.tablesInPlay().first().table, s});
        m_seats->knockOut(victim);
        // A knock-out may call for more than one confirmation. They are all made before the next
        // player goes out.
        while (seating.hasProposal()) {
            QVERIFY(child<QPushButton>(panel, "confirmButton")->isEnabled());
            if (!seating.pendingBreak()) {
                // Copied, not referred to, because confirming changes the list of pending moves
                // and the move is still needed afterwards.
                const PendingMove move = seating.pendingMoves().first();
                QVERIFY(child<QLabel>(panel, "instruction")->text().startsWith(Seating::moveText(move.fromTable, move.to)));
                QCOMPARE(child<QComboBox>(panel, "mover")->count(), seating.playersAt(move.fromTable));
                // The last player offered, rather than whoever the panel has preselected, to show
                // that the one the director names is the one who moves.
                child<QComboBox>(panel, "mover")->setCurrentIndex(child<QComboBox>(panel, "mover")->count() - 1);
                // The item carries the entry number, so the player can be followed to the new seat
                // after the confirmation.
                const int mover = child<QComboBox>(panel, "mover")->currentData().toInt();
                QTest::mouseClick(child<QPushButton>(panel, "confirmButton"), Qt::LeftButton);
                QCOMPARE(seating.seatOf(mover), move.to);
                ++moves;
            } else {
                QVERIFY(child<QLabel>(panel, "instruction")->text().startsWith(Seating::breakText(seating.pendingBreak()->table)));
                // Every player of the breaking table, in seat order, with the seat he goes to.
                QLabel* seats = child<QLabel>(panel, "breakSeats");
                // The accessible name holds the seats one to a line, which makes it easier to
                // check than the columns shown on the label.
                const QStringList lines = seats->accessibleName().split(u'\n');
                QCOMPARE(lines.size(), seating.pendingBreak()->seats.size());
                // In columns: the clock keeps its room while a table of up to twelve breaks, even in the
                // smallest window.
                const int height = seats->heightForWidth(880);
                QVERIFY2(height < 5 * QFontMetrics(seats->font()).lineSpacing(), qPrintable(QString::number(height)));
                // Starts below the lowest seat; each line must then have a higher seat than the
                // one before, which proves the order and rules out doubles.
                int lastSeat = 0;
                for (const QString& line : lines) {
                    // The second word of the line: "Seat 4 · ..." gives 4.
                    const int seat = line.section(u' ', 1, 1).toInt();
                    QVERIFY2(line.startsWith(QStringLiteral("Seat ")) && seat > lastSeat, qPrintable(line));
                    lastSeat = seat;
                    // Until the break is confirmed its players still sit at their old seats, so
                    // the seat in the line leads to the entry and, from there, to the change
                    // proposed for it.
                    const int entry = seating.occupant({seating.pendingBreak()->table, seat});
                    const auto change = std::find_if(seating.pendingBreak()->seats.begin(),
                                                     seating.pendingBreak()->seats.end(),
                                                     [entry](const SeatChange& c) { return c.entry == entry; });
                    QCOMPARE(line, QStringLiteral("Seat %1 · %2 → Table %3, seat %4")
                                       .arg(seat)
                                       .arg(seating.displayName(entry))
                                       .arg(change->to.table)
                                       .arg(change->to.seat));
                }
                child<QPushButton>(panel, "confirmButton")->click();
            }
        }
    }
    // Makes sure that the branch for single moves ran at all; otherwise its checks would have
    // passed unseen.
    QVERIFY(moves > 0);
    QCOMPARE(finalTable, seating.tablesInPlay().first().table);
    QCOMPARE(child<QLabel>(panel, "instruction")->text(), QStringLiteral("The final table plays."));
    // Table 3 breaks first and table 2 after it, each announced while it was still a proposal.
    QVERIFY(heard.contains(QStringLiteral("Table 3 is breaking")));
    QVERIFY(heard.contains(QStringLiteral("Table 2 is breaking")));
    QVERIFY(std::any_of(heard.begin(), heard.end(), [](const QString& line) { return line.contains(u'→'); }));

    // Undo takes the final table's break back; the break is asked for again.
    child<QPushButton>(panel, "undoMoveButton")->click();
    // The break waits once more for its confirmation, and the ten players are back at two tables.
    QVERIFY(seating.pendingBreak());
    QCOMPARE(seating.tablesInPlay().size(), 2);
}

void TestSeatingWidgets::finishingList()
{
    Seating& seating = m_seats->seating();
    for (const char* name : {"Anna", "Bob", "Cleo", "Dora"})
        seating.addEntry(QString::fromUtf8(name));
    m_seats->draw();
    // The earliest out gets the last place: Bob (2) is fourth, Dora (4) third, Anna (1) second,
    // and Cleo, still in, is first.
    m_seats->knockOut(2);
    m_seats->knockOut(4);
    m_seats->knockOut(1);
    FinishingListDialog dialog;
    // Two prizes for four places: the first two are paid and the other two have an empty prize.
    dialog.setPlaces(seating, {700, 300}, MoneyFormat(QStringLiteral("USD")));
    QTableWidget* places = child<QTableWidget>(dialog, "places");
    QCOMPARE(places->rowCount(), 4);
    const QStringList first = {places->item(0, 0)->text(), places->item(0, 2)->text(), places->item(0, 3)->text()};
    QCOMPARE(first, (QStringList{"1", "Cleo", "$700"}));
    QCOMPARE(places->item(1, 2)->text(), QStringLiteral("Anna"));
    QCOMPARE(places->item(1, 3)->text(), QStringLiteral("$300"));
    QCOMPARE(places->item(3, 2)->text(), QStringLiteral("Bob"));
    QVERIFY(places->item(3, 3)->text().isEmpty());

    const QString path = m_seams->filePath(QStringLiteral("places.csv"));
    platform::FileDialogScript::answer({path});
    child<QPushButton>(dialog, "exportCsvButton")->click();
    // The file has the bare number where the dialog shows "$700", so a spreadsheet can add it up.
    // An unpaid place keeps its last comma with nothing after it.
    QCOMPARE(QString::fromUtf8(contents(path)),
             QStringLiteral("Place,Entry,Name,Prize\r\n1,3,Cleo,700\r\n2,1,Anna,300\r\n3,4,Dora,\r\n4,2,Bob,\r\n"));
    child<QPushButton>(dialog, "printButton")->click();
    QVERIFY(platform::PrintScript::texts().last().contains(QStringLiteral("$700")));
}

// Supplies main() with an application object, which widgets need. The class with Q_OBJECT is in
// this source file and not in a header, so the generated .moc has to be included after it.
QTEST_MAIN(TestSeatingWidgets)
#include "tst_SeatingWidgets.moc"
