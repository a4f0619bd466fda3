/*
 * Drives the whole application through its widgets and checks the money figures it shows: prize
 * pool, chips, rebuys, add-ons and payouts. Each test gets a new fixture, sets levels and players,
 * begins a tournament, then works menu actions and buttons while steps() moves the clock on. The
 * results are read back as formatted text from the clock page, a display window or the setup tab,
 * so the checks cover calculation and wording together. The order matters: money is typed before
 * begin(), and rebuys and add-ons are open for part of the evening.
 */
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include <memory>

#include "Alerts.h"
#include "Children.h"
#include "ClockFixture.h"
#include "ClockPage.h"
#include "DisplayController.h"
#include "DisplayWindows.h"
#include "FileBytes.h"
#include "MainWindow.h"
#include "MoneyPanel.h"
#include "MoneySetup.h"
#include "Paths.h"
#include "SetupController.h"
#include "SetupPage.h"
#include "TournamentClock.h"
#include "TourneyController.h"
#include "TournamentState.h"
#include "Varnello.h"

namespace {
// QSpinBox::setValue() does not emit editingFinished(), which Qt sends when a user leaves the box
// or presses Enter. It is emitted by hand so that slots waiting for the end of an edit run too.
void type(QSpinBox* box, int value)
{
    box->setValue(value);
    emit box->editingFinished();
}

// What the money row shows, in one comparable line.
QString moneyRow(const MoneyPanel* panel)
{
    // The order of the names fixes the order of the figures in the expected strings: pool, chips,
    // rebuys, add-ons, payouts. Each label must exist under its object name, since the result of
    // findChild() is dereferenced unchecked.
    QStringList texts;
    for (const char* name : {"prizePoolText", "chipsInPlayText", "rebuysText", "addOnsText", "payoutsText"})
        texts << panel->findChild<QLabel*>(QLatin1String(name))->text();
    return texts.join(QStringLiteral(" | "));
}
} // namespace

class TestMoneyClock : public QObject {
    Q_OBJECT
private slots:
    void init();
    // Qt Test calls this after each test function, a failed one included, so no tournament runs on
    // into the next test.
    void cleanup() { f.reset(); }

    void anEveningOfRebuysAndAddOns();
    void freezeOutShowsNoMoney();
    void moneyEditedDuringTheTournament();
    void moneyResumesAfterACrash();
    void setupSummaryFollowsTheTournament();

private:
    // The setup a new user makes: 20 to enter, rebuys of 20 up to level 4, an add-on of 20 at the first break.
    void setUpRebuyTournament(int players);
    // Looks the panel up again at each call instead of keeping a pointer, so it still works after
    // restart() in the crash test.
    MoneyPanel* clockMoney() const { return f->clockPage().findChild<MoneyPanel*>("moneyPanel"); }

    std::unique_ptr<ClockFixture> f;
};

void TestMoneyClock::init()
{
    // The expected texts group digits with commas, as in 27,000, so the default locale is fixed
    // rather than taken from the machine.
    f = std::make_unique<ClockFixture>();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

// Types the money settings into the setup page as a user would, so they reach the clock by way of
// the page's own signals. Call it before begin().
void TestMoneyClock::setUpRebuyTournament(int players)
{
    // Levels of 1 minute with the first break after level 4.
    f->setLevels({{25, 50, 0, 0, 1},
                  {50, 100, 0, 0, 1},
                  {75, 150, 0, 0, 1},
                  {100, 200, 0, 1, 1},
                  {150, 300, 0, 0, 1},
                  {200, 400, 0, 1, 1},
                  {300, 600, 0, 0, 1}});
    f->setPlayers(players, 1000);
    const QWidget* page = &f->setup().page();
    type(child<QSpinBox>(page, "buyIn"), 20);
    child<QCheckBox>(page, "rebuysAllowed")->setChecked(true);
    type(child<QSpinBox>(page, "rebuyPrice"), 20);
    type(child<QSpinBox>(page, "rebuyChips"), 1000);
    type(child<QSpinBox>(page, "rebuyLastLevel"), 4);
    child<QCheckBox>(page, "addOnAllowed")->setChecked(true);
    type(child<QSpinBox>(page, "addOnPrice"), 20);
    type(child<QSpinBox>(page, "addOnChips"), 1500);
    // Counts levels from 1 and has to name a level with a break after it: the fourth row above,
    // whose fourth value is 1.
    type(child<QSpinBox>(page, "addOnBreakLevel"), 4);
}

// Follows one tournament from the setup to its end, checking at each stage which commands are open
// and that the figures match a calculation by hand.
void TestMoneyClock::anEveningOfRebuysAndAddOns()
{
    setUpRebuyTournament(27);
    QVERIFY(!f->app().mainWindow().findChild<QAction*>("actionAddRebuy")->isEnabled());
    f->begin();

    // isVisibleTo() asks whether the panel would show if the page did, so the check does not
    // depend on a window being on screen.
    QVERIFY(clockMoney()->isVisibleTo(&f->clockPage()));
    // 27 entries of 20 make 540, split 50, 30 and 20 %: 270, 162 and 108. The chips are 27 x 1000.
    QCOMPARE(moneyRow(clockMoney()),
             QStringLiteral("$540 | 27,000 | 0 | 0 | 1st $270 \u00B7 2nd $162 \u00B7 3rd $108"));
    QVERIFY(f->clockPage().findChild<QToolButton*>("rebuyButton")->isEnabled());
    QVERIFY(!f->clockPage().findChild<QToolButton*>("addOnButton")->isEnabled());
    QCOMPARE(f->clockPage().findChild<QToolButton*>("addOnButton")->toolTip(),
             QStringLiteral("The add-on is offered at the break after level 4. The arrow offers the undo."));
    QVERIFY(!f->app().mainWindow().findChild<QAction*>("actionUndoRebuy")->isEnabled());

    // Nine rebuys over the first four levels, from the menu and from the button.
    for (int level = 0; level < 4; ++level) {
        // Three rebuys in the first level and two in each of the next three make 3 + 2 + 2 + 2 =
        // 9. Even values of i use the menu action and odd ones the button, so both ways must add
        // to the same count.
        for (int i = 0; i < (level == 0 ? 3 : 2); ++i)
            (i % 2 ? static_cast<void>(f->clockPage().findChild<QToolButton*>("rebuyButton")->click()) : f->app().mainWindow().findChild<QAction*>("actionAddRebuy")->trigger());
        // 60 steps play one level of a minute, so the fourth pass ends at the break.
        f->steps(60);
    }
    QCOMPARE(f->roundData(QStringLiteral("Level")), QStringLiteral("Break Time Remaining"));
    QCOMPARE(f->roundData(QStringLiteral("Rebuys")), QStringLiteral("9"));
    // A mistaken tenth is taken back from the button's menu.
    f->app().mainWindow().findChild<QAction*>("actionAddRebuy")->trigger();
    // The button's menu holds the very action of the main window, not a second one like it; the
    // lists compare pointers.
    QCOMPARE(f->clockPage().findChild<QToolButton*>("rebuyButton")->menu()->actions(), QList<QAction*>{f->app().mainWindow().findChild<QAction*>("actionUndoRebuy")});
    f->clockPage().findChild<QToolButton*>("rebuyButton")->menu()->actions().first()->trigger();
    // This also shows that the break after level 4 still takes rebuys: had the tenth been refused,
    // the undo would have left 8.
    QCOMPARE(f->roundData(QStringLiteral("Rebuys")), QStringLiteral("9"));

    QVERIFY(f->clockPage().findChild<QToolButton*>("addOnButton")->isEnabled());
    for (int i = 0; i < 14; ++i)
        f->clockPage().findChild<QToolButton*>("addOnButton")->click();
    for (int i = 0; i < 7; ++i)
        f->app().mainWindow().findChild<QAction*>("actionKnockOut")->trigger();
    // The break takes 300 steps; the one extra step makes sure that level 5 has begun.
    f->steps(5 * 60 + 1);
    QCOMPARE(f->roundData(QStringLiteral("Level")), QStringLiteral("Round 5 Time Remaining"));
    // The undo has to stay within reach after the rebuy period, because a miscount may be noticed
    // late.
    QVERIFY(!f->clockPage().findChild<QToolButton*>("rebuyButton")->menu()->actions().isEmpty());
    QVERIFY(!f->app().mainWindow().findChild<QAction*>("actionAddRebuy")->isEnabled());
    // The greyed button says why.
    QCOMPARE(f->clockPage().findChild<QToolButton*>("rebuyButton")->toolTip(),
             QStringLiteral("The rebuy period ended after level 4. The arrow offers the undo."));
    // The add-on stays open through the level after its break, so level 5 still takes one.
    QVERIFY(f->app().mainWindow().findChild<QAction*>("actionAddAddOn")->isEnabled());

    // What the director computes by hand: 27 x 20 + 9 x 20 + 14 x 20 = 1000; 3 places of 50, 30 and 20 %;
    // 27 x 1000 + 9 x 1000 + 14 x 1500 = 57000 chips among the 20 players left, 2850 each.
    QCOMPARE(moneyRow(clockMoney()),
             QStringLiteral("$1,000 | 57,000 | 9 | 14 | 1st $500 \u00B7 2nd $300 \u00B7 3rd $200"));
    QCOMPARE(f->field(QStringLiteral("tabAverageStack")), QStringLiteral("2,850"));
    QCOMPARE(f->field(QStringLiteral("tabPlayersRemaining")), QStringLiteral("20/27"));

    // A display window shows the same figures, and follows the next change.
    DisplayController* display = f->displays().spawn();
    // The window is opened after all these changes, so it must fill itself from the current state
    // and not wait for the next change.
    QCOMPARE(moneyRow(display->content()->findChild<MoneyPanel*>("moneyPanel")), moneyRow(clockMoney()));
    f->app().mainWindow().findChild<QAction*>("actionUndoAddOn")->trigger();
    // One add-on less takes 20 from the pool and 1500 from the chips: 980 and 55,500. The payouts
    // are split anew from 980.
    QCOMPARE(moneyRow(display->content()->findChild<MoneyPanel*>("moneyPanel")),
             QStringLiteral("$980 | 55,500 | 9 | 13 | 1st $490 \u00B7 2nd $294 \u00B7 3rd $196"));

    // Another minute leads into level 6, where the add-on closes while its undo stays open.
    f->steps(60);
    QVERIFY(!f->app().mainWindow().findChild<QAction*>("actionAddAddOn")->isEnabled());
    QVERIFY(f->app().mainWindow().findChild<QAction*>("actionUndoAddOn")->isEnabled());
    // With a tournament running, this call ends it. The undo commands close then, but the last
    // prize pool stays on show.
    f->clock().beginTournament(EndMode::Immediately);
    QVERIFY(!f->app().mainWindow().findChild<QAction*>("actionUndoAddOn")->isEnabled());
    QVERIFY(!f->clockPage().findChild<QToolButton*>("addOnButton")->isEnabled());
    QCOMPARE(f->roundData(QStringLiteral("PrizePool")), QStringLiteral("$980"));
}

// Without money settings the panel and both buttons are hidden, while the average stack, which
// needs no prices, is still shown.
void TestMoneyClock::freezeOutShowsNoMoney()
{
    f->setLevels({{}, {}});
    f->setPlayers(9, 1500);
    f->begin();
    QVERIFY(!clockMoney()->isVisibleTo(&f->clockPage()));
    QVERIFY(!f->clockPage().findChild<QToolButton*>("rebuyButton")->isVisibleTo(&f->clockPage()));
    QVERIFY(!f->clockPage().findChild<QToolButton*>("addOnButton")->isVisibleTo(&f->clockPage()));
    QVERIFY(!f->app().mainWindow().findChild<QAction*>("actionAddRebuy")->isEnabled());
    QCOMPARE(f->field(QStringLiteral("tabAverageStack")), QStringLiteral("1,500"));
}

// Settings changed on the setup page reach the running tournament at once and leave the counts
// alone.
void TestMoneyClock::moneyEditedDuringTheTournament()
{
    setUpRebuyTournament(10);
    f->begin();
    f->app().mainWindow().findChild<QAction*>("actionAddRebuy")->trigger();
    const QWidget* page = &f->setup().page();
    // The director forgot the guarantee: it shows at once, and the rebuy stays counted.
    type(child<QSpinBox>(page, "guarantee"), 1000);
    // Ten entries and one rebuy bring in 220, so the guarantee lifts the pool to 1000. Ten entries
    // pay two places, 65 and 35 %.
    QCOMPARE(moneyRow(clockMoney()), QStringLiteral("$1,000 | 11,000 | 1 | 0 | 1st $650 \u00B7 2nd $350"));
    child<QCheckBox>(page, "rebuysAllowed")->setChecked(false);
    QVERIFY(!f->app().mainWindow().findChild<QAction*>("actionAddRebuy")->isEnabled());
    // Turning rebuys off stops new ones, but the one already counted can still be taken back.
    QVERIFY(f->app().mainWindow().findChild<QAction*>("actionUndoRebuy")->isEnabled());
}

// Killed mid-tournament and started again: the rebuys, add-ons and settings come back with the clock.
void TestMoneyClock::moneyResumesAfterACrash()
{
    setUpRebuyTournament(12);
    f->begin();
    for (int i = 0; i < 3; ++i)
        f->app().mainWindow().findChild<QAction*>("actionAddRebuy")->trigger();
    // Four levels of 60 seconds and ten seconds more: the clock is in the break, where the add-on
    // is open.
    f->steps(4 * 60 + 10);
    f->app().mainWindow().findChild<QAction*>("actionAddAddOn")->trigger();
    const QString before = moneyRow(clockMoney());
    // 12 buy-ins, 3 rebuys and 1 add-on of 20 each make 320. The chips are 12,000 + 3,000 + 1,500.
    QCOMPARE(before, QStringLiteral("$320 | 16,500 | 3 | 1 | 1st $160 \u00B7 2nd $96 \u00B7 3rd $64"));

    // Writes must be finished before the file is read, so that the bytes include the add-on just
    // made.
    f->app().tournamentRecorder().finishWrites();
    const QByteArray lastWritten = readAll(platform::tournamentStateFilePath());
    QVERIFY(!lastWritten.isEmpty());
    // A crash is imitated in steps: end and restart in good order, put back the bytes written in
    // mid-tournament, then restart again so that the application finds the file a killed run would
    // have left.
    f->app().tournamentClock().endTournament();
    f->restart();
    QVERIFY(writeBytes(platform::tournamentStateFilePath(), lastWritten));
    f->restart();
    // A fresh start shows other money on the setup tab; the saved tournament brings its own back.
    f->setup().moneySetup().setMoney(TournamentMoney{});
    // The answer has to be waiting before the offer is made, since the offer asks its question at
    // once.
    platform::AlertScript::answer({1});
    f->app().offerToResumeTournament();
    QVERIFY(f->engine().tourneyInSession());
    QCOMPARE(moneyRow(clockMoney()), before);
    QCOMPARE(child<QSpinBox>(f->setup().page(), "rebuyChips")->value(), 1000);
    QVERIFY(child<QCheckBox>(f->setup().page(), "addOnAllowed")->isChecked());
    // The resumed count must be live and not merely displayed: the undo takes 3 to 2, and the pool
    // below falls from 320 to 300.
    f->app().mainWindow().findChild<QAction*>("actionUndoRebuy")->trigger();
    QCOMPARE(f->roundData(QStringLiteral("Rebuys")), QStringLiteral("2"));
    QVERIFY2(child<QLabel>(f->setup().page(), "payoutsSummary")
                 ->text()
                 .contains(QStringLiteral("12 entries, 2 rebuys, 1 add-on: prize pool $300,")),
             qPrintable(child<QLabel>(f->setup().page(), "payoutsSummary")->text()));
}

// During a tournament the setup tab's summary is that tournament's, rebuys and late entries included,
// as the clock shows it; after the end it previews the next tournament again.
void TestMoneyClock::setupSummaryFollowsTheTournament()
{
    setUpRebuyTournament(10);
    f->setup().moneySetup().setPreferences(MoneyFormat(), 1); // in dollars, as the clock's figures are
    // The label is looked up once and read again at each stage, so it must be updated in place.
    const QLabel* summary = child<QLabel>(f->setup().page(), "payoutsSummary");
    // Before the start this is a preview: 10 x 20 = 200, split 65 and 35 %.
    QCOMPARE(summary->text(),
             QStringLiteral("10 entries: prize pool $200, 2 places paid (standard payouts): $130, $70"));
    f->begin();
    for (int i = 0; i < 3; ++i)
        f->app().mainWindow().findChild<QAction*>("actionAddRebuy")->trigger();
    QCOMPARE(f->roundData(QStringLiteral("PrizePool")), QStringLiteral("$260"));
    QCOMPARE(summary->text(), QStringLiteral("The tournament being played: 10 entries, 3 rebuys, 0 add-ons: prize pool "
                                             "$260, 2 places paid (standard payouts): $169, $91"));
    // The late entry makes 11 + 3 = 14 payments of 20, or 280. The eleventh entry also brings a
    // third paid place.
    f->clockPage().findChild<QToolButton*>("addEntryButton")->click();
    QCOMPARE(f->roundData(QStringLiteral("PrizePool")), QStringLiteral("$280"));
    QVERIFY2(summary->text().contains(QStringLiteral("11 entries, 3 rebuys, 0 add-ons: prize pool $280, 3 places")),
             qPrintable(summary->text()));
    f->clock().beginTournament(EndMode::Immediately);
    // The preview drops the 3 rebuys but keeps the late entry: 11 x 20 = 220, split into 110, 66
    // and 44.
    QCOMPARE(summary->text(),
             QStringLiteral("11 entries: prize pool $220, 3 places paid (standard payouts): $110, $66, $44"));
}

// Widgets need a QApplication, which this macro creates. The moc file is included because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestMoneyClock)
#include "tst_MoneyClock.moc"
