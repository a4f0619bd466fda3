#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QRadioButton>
#include <QTableWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include <algorithm>

#include "Children.h"
#include "AddEntryPanel.h"
#include "Alerts.h"
#include "ClockBoard.h"
#include "ClockFixture.h"
#include "ClockPage.h"
#include "DisplayController.h"
#include "DisplayWindows.h"
#include "FinishingListDialog.h"
#include "SetupController.h"
#include "SetupPage.h"
#include "TourneyController.h"
#include "KnockoutPanel.h"
#include "NumberWords.h"
#include "MainWindow.h"
#include "PlayersPage.h"
#include "Seating.h"
#include "SeatingCommands.h"
#include "SeatingReports.h"
#include "SettingsKeys.h"
#include "Speech.h"
#include "TournamentClock.h"
#include "TournamentSeats.h"
#include "TournamentState.h"
#include "Varnello.h"
#include "TournamentMoney.h"

// The players and seats as the whole app plays them: the Players tab, the clock's commands by entry,
// the moves on the clock page and in the voice, the saved tournament.
class TestSeatsInTheApp : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void init();
    void cleanup() { f.reset(); }

    void knockOutsByEntryToTheFinalTable();
    void countsOnlyPlayStaysAsItWas();
    void seatsResumedAfterACrash();
    void addEntryByEntry_data();
    void addEntryByEntry();
    void aTableAddedDuringPlay();
    void theNextTournamentStartsWithTheSamePlayers();

private:
    // Entries on the Players tab, seats drawn, the tournament begun.
    void drawAndBegin(int entries);
    // Knocks out, through the clock's Knock Out command and the search panel, the first player of the table.
    int knockOutAt(int table);

    std::unique_ptr<ClockFixture> f;
};

void TestSeatsInTheApp::init()
{
    f = std::make_unique<ClockFixture>(SettingsOverrides{{settings::SpeakAnnouncements, 1}});
    f->setLevels({{10, 20, 0, 0, 20}, {20, 40, 0, 0, 20}});
}

void TestSeatsInTheApp::drawAndBegin(int entries)
{
    PlayersPage& page = f->app().seatingCommands().playersPage();
    child<QSpinBox>(page, "entryCount")->setValue(entries);
    child<QPushButton>(page, "setEntryCountButton")->click();
    child<QPushButton>(page, "defaultTablesButton")->click();
    f->action(QStringLiteral("actionDrawSeats"))->trigger();
    QVERIFY(f->app().seats().seating().drawn());
    f->setPlayers(entries, 1000);
    f->begin();
    QCOMPARE(f->engine().snapshot().playersTotal, entries);
}

int TestSeatsInTheApp::knockOutAt(int table)
{
    const Seating& seating = f->app().seats().seating();
    int entry = 0;
    for (int s = 1; !entry && s <= 10; ++s)
        entry = seating.occupant({table, s});
    f->action(QStringLiteral("actionKnockOut"))->trigger();
    KnockoutPanel& panel = f->app().seatingCommands().knockoutPanel();
    child<QLineEdit>(panel, "searchField")->setText(QString::number(entry));
    QTest::keyClick(child<QLineEdit>(panel, "searchField"), Qt::Key_Return);
    return entry;
}

void TestSeatsInTheApp::knockOutsByEntryToTheFinalTable()
{
    drawAndBegin(27);
    const Seating& seating = f->app().seats().seating();
    // The room reads the moves on the clock's board and on every display window alike.
    DisplayController* display = f->displays().spawn();
    const auto shown = [&] {
        const QStringList onClock = f->clockPage().board().tableMoveTexts();
        return onClock == display->board().tableMoveTexts() ? onClock : QStringList{QStringLiteral("differs")};
    };
    QAction* confirm = f->action(QStringLiteral("actionConfirmMove"));
    QVERIFY(!confirm->isEnabled());

    // 9, 9, 9: two knock-outs at table 1 leave 7, 9, 9 and a move waits.
    knockOutAt(1);
    QCOMPARE(f->engine().snapshot().playersRemaining, 26);
    knockOutAt(1);
    QCOMPARE(seating.pendingMoves().size(), 1);
    const PendingMove move = seating.pendingMoves().first();
    const QString text = Seating::moveText(move.fromTable, move.to);
    QCOMPARE(shown(), QStringList{text});
    // Said in words: an arrow is for the eye, a voice reads it out as "right arrow".
    const QString said = QStringLiteral("A player from table %1 moves to table %2, seat %3.")
                             .arg(spoken::numberInWords(move.fromTable), spoken::numberInWords(move.to.table),
                                  spoken::numberInWords(move.to.seat));
    QTRY_VERIFY2(platform::SpeechRecorder::spokenTexts().contains(said),
                 qPrintable(platform::SpeechRecorder::spokenTexts().join(" / ")));
    QVERIFY(confirm->isEnabled());
    if (!qEnvironmentVariableIsEmpty("VARNELLO_SHOTS")) {
        f->app().mainWindow().resize(1280, 800);
        f->app().mainWindow().show();
        f->app().mainWindow().grab().save(qEnvironmentVariable("VARNELLO_SHOTS") + QStringLiteral("/clock-moves.png"));
    }
    confirm->trigger();
    QVERIFY(!seating.hasProposal());
    QCOMPARE(shown(), QStringList());

    // Down to ten: the tables break to the final table, every break confirmed with the one key.
    while (f->engine().snapshot().playersRemaining > 10) {
        knockOutAt(seating.tablesInPlay().first().table);
        if (const auto& breaking = seating.pendingBreak()) {
            QTRY_VERIFY(platform::SpeechRecorder::spokenTexts().contains(
                QStringLiteral("Table %1 is breaking.").arg(spoken::numberInWords(breaking->table))));
            // The breaking table first, then a seat for each of its players, until the break is made.
            const QStringList lines = shown();
            QCOMPARE(lines.first(), Seating::breakText(breaking->table));
            const QString seats = lines.mid(1).join(u' ');
            for (const SeatChange& change : breaking->seats)
                QVERIFY2(seats.contains(QStringLiteral("Seat %1 → Table %2, seat %3")
                                            .arg(change.from.seat)
                                            .arg(change.to.table)
                                            .arg(change.to.seat)),
                         qPrintable(lines.join(u'\n')));
        }
        while (seating.hasProposal())
            confirm->trigger();
        QCOMPARE(shown(), QStringList());
    }
    QCOMPARE(seating.tablesInPlay().size(), 1);
    QTRY_VERIFY(platform::SpeechRecorder::spokenTexts().contains(
        QStringLiteral("The final table forms at table %1.").arg(spoken::numberInWords(seating.tablesInPlay().first().table))));

    // At a full final table Undo Knock Out asks for the break to be undone first; then the player is back.
    const int last = seating.knockouts().last().entry;
    platform::AlertScript::clear();
    f->action(QStringLiteral("actionUndoKnockout"))->trigger();
    QCOMPARE(platform::AlertScript::shown().size(), 1);
    QVERIFY(platform::AlertScript::shown().first().message.contains(QStringLiteral("undo the last table move")));
    QCOMPARE(f->engine().snapshot().playersRemaining, 10);
    f->action(QStringLiteral("actionUndoMove"))->trigger();
    QCOMPARE(seating.tablesInPlay().size(), 2);
    f->action(QStringLiteral("actionUndoKnockout"))->trigger();
    QCOMPARE(f->engine().snapshot().playersRemaining, 11);
    QVERIFY(seating.seatOf(last).isValid());
}

void TestSeatsInTheApp::countsOnlyPlayStaysAsItWas()
{
    f->setPlayers(9, 1000);
    f->begin();
    f->action(QStringLiteral("actionKnockOut"))->trigger();
    QCOMPARE(f->engine().snapshot().playersRemaining, 8);
    QVERIFY(!f->app().seatingCommands().knockoutPanel().isVisible());
    f->action(QStringLiteral("actionAddEntry"))->trigger();
    QCOMPARE(f->engine().snapshot().playersTotal, 10);
}

void TestSeatsInTheApp::seatsResumedAfterACrash()
{
    drawAndBegin(15);
    // Two out at the table of seven: a player of the table of eight has to move, and the move waits.
    const QList<TableCount> tables = f->app().seats().seating().tablesInPlay();
    const int shortTable = std::min_element(tables.cbegin(), tables.cend(), [](const TableCount& a, const TableCount& b) {
                               return a.players < b.players;
                           })->table;
    knockOutAt(shortTable);
    knockOutAt(shortTable);
    const QString chart = seatingreports::chartCsv(f->app().seats().seating());
    const QStringList instructions = f->app().seats().seating().instructions();
    // The file is written beside the clock: what the disk holds once the last write is done.
    f->app().tournamentRecorder().finishWrites();
    const tournamentstate::ReadResult saved = tournamentstate::read(f->app().tournamentRecorder().path());
    QCOMPARE(saved.status, tournamentstate::ReadResult::Status::Readable);
    QVERIFY(saved.tournament.seating);

    // As after kill -9: the file as it was, a new app, the resume offer answered.
    f->restart();
    QVERIFY(f->app().seats().seating().entries().isEmpty());
    platform::AlertScript::answer({1});
    f->app().offerToResumeTournament();
    QVERIFY(f->engine().tourneyInSession());
    QCOMPARE(seatingreports::chartCsv(f->app().seats().seating()), chart);
    QCOMPARE(f->app().seats().seating().instructions(), instructions);
    QCOMPARE(instructions.size(), 1);
    // The move waiting is on the board again.
    QCOMPARE(f->clockPage().board().tableMoveTexts(), instructions);
    QCOMPARE(f->app().seats().seating().knockouts().size(), 2);
    QCOMPARE(f->engine().snapshot().playersRemaining, 13);
}

void TestSeatsInTheApp::addEntryByEntry_data()
{
    QTest::addColumn<QString>("script"); // n: a new entry, n=Name: with a name, r: re-entry of the last one out
                                         // through Add Entry, t: re-entry of the first one out from the Players tab
    QTest::addColumn<QStringList>("told"); // each alert: its title, a colon and a part of its message
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("remaining");
    QTest::addColumn<QString>("lastEntry"); // the last entry's name and what it re-enters for

    // 15 players on two tables of eight seats, one knocked out at each: 13 in, three seats free.
    QTest::newRow("a new entry without a name")
        << "n" << QStringList{"Entry 16 Seated:Entry 16 sits at table"} << 16 << 14 << "/0";
    QTest::newRow("a new entry with a name")
        << QString::fromUtf8("n=Zoë") << QStringList{QString::fromUtf8("Entry 16 Seated:Zoë (entry 16) sits at table")}
        << 16 << 14 << QString::fromUtf8("Zoë/0");
    QTest::newRow("the last one out re-enters")
        << "r" << QStringList{"Entry 16 Seated:re-enters as entry 16 and sits at table"} << 16 << 14 << "second/2";
    QTest::newRow("the first one out re-enters from the Players tab")
        << "t" << QStringList{"Entry 16 Seated:re-enters as entry 16"} << 16 << 14 << "first/1";
    QTest::newRow("both re-enter, then nobody can")
        << "r t" << QStringList{"Entry 16 Seated:", "Entry 17 Seated:"} << 17 << 15 << "first/1";
    QTest::newRow("every seat taken: the re-entry waits")
        << "n n n r" << QStringList{"Entry 16 Seated:", "Entry 17 Seated:", "Entry 18 Seated:", "No Free Seat:Add a table"}
        << 18 << 16 << "/0";
}

// Add Entry with entries asks which: a new entry (a name if there is one) or a player knocked out buying
// back in. Either is one more entry for the clock and the money, seated at one of the shortest tables.
void TestSeatsInTheApp::addEntryByEntry()
{
    QFETCH(QString, script);
    QFETCH(QStringList, told);
    QFETCH(int, entries);
    QFETCH(int, remaining);
    QFETCH(QString, lastEntry);
    Seating& seating = f->app().seats().seating();
    PlayersPage& page = f->app().seatingCommands().playersPage();
    child<QSpinBox>(page, "entryCount")->setValue(15);
    child<QPushButton>(page, "setEntryCountButton")->click();
    seating.setTables({{1, 8, {}}, {2, 8, {}}});
    f->action(QStringLiteral("actionDrawSeats"))->trigger();
    f->setPlayers(15, 1000);
    f->begin();
    TournamentMoney money;
    money.buyIn = 100;
    f->engine().setTournamentMoney(money);
    const int first = knockOutAt(1);
    const int second = knockOutAt(2);
    seating.renameEntry(first, QStringLiteral("first"));
    seating.renameEntry(second, QStringLiteral("second"));
    f->app().seats().notifyChanged();
    QCOMPARE(seating.activeCount(), 13);

    AddEntryPanel& panel = f->app().seatingCommands().addEntryPanel();
    platform::AlertScript::clear();
    for (const QString& step : script.split(u' ')) {
        if (step.startsWith(u'n') || step == u'r') {
            f->action(QStringLiteral("actionAddEntry"))->trigger();
            QVERIFY(panel.isVisible());
            QVERIFY(child<QRadioButton>(panel, "newEntryChoice")->isChecked());
            if (step == u'r') {
                QVERIFY(child<QRadioButton>(panel, "reEntryChoice")->isEnabled());
                QCOMPARE(child<QComboBox>(panel, "outEntries")->currentData().toInt(), AddEntryPanel::mayReEnter(seating).first());
                child<QRadioButton>(panel, "reEntryChoice")->click();
                if (!qEnvironmentVariableIsEmpty("VARNELLO_SHOTS"))
                    panel.grab().save(qEnvironmentVariable("VARNELLO_SHOTS") + QStringLiteral("/add-entry.png"));
            } else if (step.startsWith(QStringLiteral("n="))) {
                child<QLineEdit>(panel, "newName")->setText(step.mid(2));
            }
        } else {
            QTableWidget* list = child<QTableWidget>(page, "entriesTable");
            for (int row = 0; row < list->rowCount(); ++row)
                if (list->item(row, 0)->text() == QString::number(first))
                    list->selectRow(row);
            QVERIFY(child<QPushButton>(page, "reEnterButton")->isEnabled());
            child<QPushButton>(page, "reEnterButton")->click();
            QVERIFY(panel.isVisible());
            QVERIFY(child<QRadioButton>(panel, "reEntryChoice")->isChecked());
            QCOMPARE(child<QComboBox>(panel, "outEntries")->currentData().toInt(), first);
        }
        child<QDialogButtonBox>(panel, "buttons")->findChild<QPushButton*>(QStringLiteral("addEntryButton"))->click();
        QVERIFY(!panel.isVisible());
    }

    QStringList shown;
    for (const auto& alert : platform::AlertScript::shown())
        shown << alert.title + u':' + alert.message;
    QCOMPARE(shown.size(), told.size());
    for (qsizetype i = 0; i < told.size(); ++i) {
        const QString title = told[i].section(u':', 0, 0);
        const QString part = told[i].section(u':', 1);
        QVERIFY2(shown[i].startsWith(title + u':') && shown[i].contains(part), qPrintable(shown[i]));
    }
    QCOMPARE(int(seating.entries().size()), entries);
    QCOMPARE(seating.activeCount(), remaining);
    const RoundData data = f->engine().snapshot();
    QCOMPARE(data.playersTotal, entries);
    QCOMPARE(data.playersRemaining, remaining);
    QCOMPARE(data.prizePool, 100 * entries); // a re-entry pays as any entry does
    const SeatEntry& last = seating.entries().last();
    QCOMPARE(last.name + u'/' + QString::number(last.reEntryOf == first ? 1 : last.reEntryOf == second ? 2 : 0),
             lastEntry);

    // Everybody in has a seat, at tables that stay even; nobody re-entered twice; nobody else may now.
    QList<int> counts;
    for (const TableCount& table : seating.tablesInPlay())
        counts << table.players;
    QVERIFY2(*std::max_element(counts.begin(), counts.end()) - *std::min_element(counts.begin(), counts.end()) <= 1,
             qPrintable(QStringLiteral("%1 / %2").arg(counts.first()).arg(counts.last())));
    for (const SeatEntry& entry : seating.entries())
        QCOMPARE(seating.seatOf(entry.number).isValid(), !entry.out);
    for (int out : AddEntryPanel::mayReEnter(seating))
        QVERIFY(seating.entry(out)->out);
    const int reEntered = int(std::count_if(seating.knockouts().begin(), seating.knockouts().end(),
                                            [](const Knockout& k) { return k.reEnteredAs != 0; }));
    QCOMPARE(int(AddEntryPanel::mayReEnter(seating).size()), 2 - reEntered);
    if (reEntered == 2) {
        f->action(QStringLiteral("actionAddEntry"))->trigger();
        QVERIFY(!child<QRadioButton>(panel, "reEntryChoice")->isEnabled());
        QVERIFY(!child<QLabel>(panel, "reEntryHint")->isHidden());
        panel.reject();
    }
}

// The tables are full and a player arrives: the director adds a table on the Players tab, gives it the
// room's number, and the late entry sits there; nobody else changes seats until the moves that even the
// tables are confirmed, and each of them goes to the new table.
void TestSeatsInTheApp::aTableAddedDuringPlay()
{
    drawAndBegin(20);
    const Seating& seating = f->app().seats().seating();
    QHash<int, Seat> drawn;
    for (const SeatEntry& entry : seating.entries())
        drawn.insert(entry.number, seating.seatOf(entry.number));
    platform::AlertScript::clear();
    AddEntryPanel& panel = f->app().seatingCommands().addEntryPanel();
    QPushButton* add = child<QDialogButtonBox>(panel, "buttons")->findChild<QPushButton*>(QStringLiteral("addEntryButton"));
    f->action(QStringLiteral("actionAddEntry"))->trigger();
    add->click();
    QCOMPARE(platform::AlertScript::shown().size(), 1);
    QCOMPARE(platform::AlertScript::shown().first().title, QStringLiteral("No Free Seat"));
    QCOMPARE(f->engine().snapshot().playersTotal, 20);

    PlayersPage& page = f->app().seatingCommands().playersPage();
    QVERIFY(child<QPushButton>(page, "addTableButton")->isEnabled());
    QVERIFY(!child<QPushButton>(page, "defaultTablesButton")->isEnabled());
    child<QPushButton>(page, "addTableButton")->click();
    QCOMPARE(platform::AlertScript::shown().size(), 1); // nothing to ask: the draw stands
    QCOMPARE(seating.tableNumbers(), (QList<int>{1, 2, 3}));
    QTableWidget* tables = child<QTableWidget>(page, "tablesTable");
    QVERIFY(tables->item(2, 0)->flags() & Qt::ItemIsEditable);
    QVERIFY(!(tables->item(0, 0)->flags() & Qt::ItemIsEditable));
    tables->item(2, 0)->setText(QStringLiteral("21"));
    QCOMPARE(platform::AlertScript::shown().size(), 1);
    QCOMPARE(seating.tableNumbers(), (QList<int>{1, 2, 21}));
    QVERIFY(seating.drawn());
    for (const SeatEntry& entry : seating.entries())
        QCOMPARE(seating.seatOf(entry.number), drawn.value(entry.number));

    f->action(QStringLiteral("actionAddEntry"))->trigger();
    add->click();
    QCOMPARE(platform::AlertScript::shown().size(), 2);
    QVERIFY2(platform::AlertScript::shown().last().message.contains(QStringLiteral("sits at table 21")),
             qPrintable(platform::AlertScript::shown().last().message));
    QCOMPARE(f->engine().snapshot().playersTotal, 21);
    QCOMPARE(seating.pendingMoves().size(), 6);
    QVERIFY(f->clockPage().board().tableMoveTexts().join(u'\n').contains(QStringLiteral("→ Table 21, seat")));
    // With a player there, the table is the room's like any other.
    QVERIFY(!(tables->item(2, 0)->flags() & Qt::ItemIsEditable));
    tables->setCurrentCell(2, 0);
    child<QPushButton>(page, "removeTableButton")->click();
    QCOMPARE(platform::AlertScript::shown().last().title, QStringLiteral("Table Not Removed"));
    QCOMPARE(seating.tableNumbers(), (QList<int>{1, 2, 21}));

    while (seating.hasProposal())
        f->action(QStringLiteral("actionConfirmMove"))->trigger();
    QList<int> counts;
    for (const TableCount& table : seating.tablesInPlay())
        counts << table.players;
    QCOMPARE(counts, (QList<int>{7, 7, 7}));
}

// The evening's second tournament: the finishing list keeps the first one's result, and the same players,
// re-entries aside, are all in again for the next draw and the next knock-outs.
void TestSeatsInTheApp::theNextTournamentStartsWithTheSamePlayers()
{
    drawAndBegin(12);
    Seating& seating = f->app().seats().seating();
    seating.renameEntry(5, QStringLiteral("Anna"));
    const int first = knockOutAt(1);
    f->app().seats().reEnter(first);
    QCOMPARE(seating.entries().size(), 13);
    while (f->engine().snapshot().playersRemaining > 1) {
        knockOutAt(seating.tablesInPlay().first().table);
        while (seating.hasProposal())
            f->action(QStringLiteral("actionConfirmMove"))->trigger();
    }
    const QList<FinishingPlace> result = seating.finishingOrder();
    QCOMPARE(result.size(), 13 - 1); // the knock-out bought back leaves no place
    f->app().tournamentClock().endTournament();

    FinishingListDialog& list = f->app().seatingCommands().finishingList();
    QVERIFY(list.isVisible());
    QCOMPARE(list.rows().size(), result.size());
    QCOMPARE(list.rows().first().place, 1);
    QCOMPARE(list.rows().first().entry, result.first().entry);

    // Ready for the next one: twelve entries in, names kept, nobody out or seated, tables whole.
    QCOMPARE(seating.entries().size(), 12);
    QCOMPARE(seating.activeCount(), 12);
    QVERIFY(seating.knockouts().isEmpty());
    QVERIFY(!seating.drawn());
    QCOMPARE(seating.entry(5)->name, QStringLiteral("Anna"));
    QCOMPARE(seating.tablesInPlay().size(), 2);
    QCOMPARE(f->setup().page().findChild<QLineEdit*>(QStringLiteral("numberOfPlayers"))->text(), QStringLiteral("12"));
    list.hide();
    QAction* showList = f->action(QStringLiteral("actionFinishingList"));
    QVERIFY(showList->isEnabled());
    showList->trigger();
    QVERIFY(list.isVisible());
    QCOMPARE(list.rows().size(), result.size());

    f->action(QStringLiteral("actionDrawSeats"))->trigger();
    QVERIFY(seating.drawn());
    f->begin();
    QCOMPARE(f->engine().snapshot().playersTotal, 12);
    knockOutAt(seating.tablesInPlay().first().table);
    QCOMPARE(f->engine().snapshot().playersRemaining, 11);
    QCOMPARE(seating.activeCount(), 11);
}

QTEST_MAIN(TestSeatsInTheApp)
#include "tst_SeatsInTheApp.moc"
