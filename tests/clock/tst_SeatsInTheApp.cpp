#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include "Alerts.h"
#include "ClockFixture.h"
#include "ClockPage.h"
#include "KnockoutPanel.h"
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
#include "ui_KnockoutPanel.h"
#include "ui_PlayersPage.h"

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
    page.ui()->entryCount->setValue(entries);
    page.ui()->setEntryCountButton->click();
    page.ui()->defaultTablesButton->click();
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
    panel.ui()->searchField->setText(QString::number(entry));
    QTest::keyClick(panel.ui()->searchField, Qt::Key_Return);
    return entry;
}

void TestSeatsInTheApp::knockOutsByEntryToTheFinalTable()
{
    drawAndBegin(27);
    const Seating& seating = f->app().seats().seating();
    QLabel* moves = f->clockPage().findChild<QLabel*>(QStringLiteral("seatMovesLine"));
    QVERIFY(moves);
    QAction* confirm = f->action(QStringLiteral("actionConfirmMove"));
    QVERIFY(!confirm->isEnabled());

    // 9, 9, 9: two knock-outs at table 1 leave 7, 9, 9 and a move waits.
    knockOutAt(1);
    QCOMPARE(f->engine().snapshot().playersRemaining, 26);
    knockOutAt(1);
    QCOMPARE(seating.pendingMoves().size(), 1);
    const PendingMove move = seating.pendingMoves().first();
    const QString text = Seating::moveText(move.fromTable, move.to);
    QCOMPARE(moves->text(), text);
    QVERIFY(!moves->isHidden());
    QTRY_VERIFY2(platform::SpeechRecorder::spokenTexts().contains(text),
                 qPrintable(platform::SpeechRecorder::spokenTexts().join(" / ")));
    QVERIFY(confirm->isEnabled());
    if (!qEnvironmentVariableIsEmpty("VARNELLO_SHOTS")) {
        f->app().mainWindow().resize(1280, 800);
        f->app().mainWindow().show();
        f->app().mainWindow().grab().save(qEnvironmentVariable("VARNELLO_SHOTS") + QStringLiteral("/clock-moves.png"));
    }
    confirm->trigger();
    QVERIFY(!seating.hasProposal());
    QVERIFY(moves->isHidden());

    // Down to ten: the tables break to the final table, every break confirmed with the one key.
    while (f->engine().snapshot().playersRemaining > 10) {
        knockOutAt(seating.tablesInPlay().first().table);
        while (seating.hasProposal())
            confirm->trigger();
    }
    QCOMPARE(seating.tablesInPlay().size(), 1);
    QTRY_VERIFY(platform::SpeechRecorder::spokenTexts().contains(
        QStringLiteral("The final table forms at table %1.").arg(seating.tablesInPlay().first().table)));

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
    knockOutAt(1);
    knockOutAt(1);
    const QString chart = seatingreports::chartCsv(f->app().seats().seating());
    const QStringList instructions = f->app().seats().seating().instructions();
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
    QCOMPARE(f->app().seats().seating().knockouts().size(), 2);
    QCOMPARE(f->engine().snapshot().playersRemaining, 13);
}

QTEST_MAIN(TestSeatsInTheApp)
#include "tst_SeatsInTheApp.moc"
