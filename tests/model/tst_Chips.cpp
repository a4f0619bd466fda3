/*
 * Checks the chip side of a tournament: how chip sets are stored with presets, when small chips
 * are raced off, whether a case holds enough of them, and which level structures can be planned
 * for them. Most tests are tables of rows, with structure(), chips() and roomCase() building the
 * input. A ChipSchedule is turned into short texts by colourUpsOf() and problemsOf(), so that one
 * comparison covers a whole schedule. The planner's result goes through the same schedule, which
 * ties the two parts together. The expected texts depend on the default locale, which is set once
 * before the tests.
 */
#include <QTest>

#include "ChipAmounts.h"
#include "ChipRace.h"
#include "ChipSchedule.h"
#include "ChipSetCheck.h"
#include "LevelDataContainer.h"
#include "LogCapture.h"
#include "PresetsFile.h"
#include "PropertyList.h"
#include "StructurePlan.h"
#include "TournamentMoney.h"

using namespace std::chrono;
using platform::PlistDict;
using platform::PlistValue;

// Lets these types be stored in a QVariant, and so be used as columns of test data and read back
// with QFETCH.
Q_DECLARE_METATYPE(ChipSet)
Q_DECLARE_METATYPE(LevelDataContainer)
Q_DECLARE_METATYPE(QList<RaceSeat>)
Q_DECLARE_METATYPE(QList<bool>)

namespace {
// One level in short form. The defaults let a row name only its blinds, so {75, 150, 0, true} has
// to spell out the ante of 0 to reach the break.
struct Row {
    int small;
    int big;
    int ante = 0;
    bool breakAfter = false;
};

// The chip set is stored inside the levels, so a ChipSchedule needs no second argument. Without
// one the set is empty, which stands for a structure that does not use chips.
LevelDataContainer structure(const QList<Row>& rows, const ChipSet& chips = {})
{
    LevelDataContainer levels(QStringLiteral("Test"));
    for (const Row& row : rows)
        levels.addRowWithSmallBlind(row.small, row.big, row.ante, row.breakAfter ? 1 : 0, 20);
    levels.setChipSet(chips);
    return levels;
}

// Makes a set from the values alone, with colours that repeat after six chips. The second list
// gives the level, counted from 1, after which a chip is raced off: no value leaves the choice to
// the schedule, and 0 means that the chip is not raced off.
ChipSet chips(const QList<int>& values, const QList<std::optional<int>>& colourUps = {})
{
    static const QStringList colours = {"#2e7d32", "#111111", "#6a1b9a", "#f9a825", "#c62828", "#1565c0"};
    QList<Chip> list;
    for (qsizetype i = 0; i < values.size(); ++i) {
        Chip chip{values[i], colours[i % colours.size()], QStringLiteral("colour%1").arg(i), 500, 0, std::nullopt};
        // value() gives an empty optional past the end of the list, so a test names only as many
        // entries as it needs.
        chip.colourUpAfter = colourUps.value(i);
        list.append(chip);
    }
    return ChipSet(list);
}

// The case of the try-out: 25/100/500/1,000/5,000, a stack of 10,000 (8, 18, 8, 4 and none).
ChipSet roomCase()
{
    // The last number of each chip is its count in a starting stack: 8 x 25 + 18 x 100 + 8 x 500 +
    // 4 x 1,000 = 200 + 1,800 + 4,000 + 4,000 = 10,000. Several expected values below are worked
    // out from these counts.
    return ChipSet({{25, "#2e7d32", "green", 400, 8, {}},
                    {100, "#111111", "black", 1000, 18, {}},
                    {500, "#6a1b9a", "purple", 400, 8, {}},
                    {1000, "#f9a825", "yellow", 200, 4, {}},
                    {5000, "#c62828", "red", 100, 0, {}}});
}

// Writes each colour-up as value@level, with the level counted from 1 although afterLevel counts
// from 0. Only the unusual is spelled out: "25@1 placed no break" was set by hand and falls where
// no break is, while a plain "25@3" was proposed and falls at a break.
QString colourUpsOf(const ChipSchedule& schedule)
{
    QStringList parts;
    for (const ColourUp& up : schedule.colourUps())
        parts << QStringLiteral("%1@%2%3%4")
                     .arg(up.chipValue)
                     .arg(up.afterLevel + 1)
                     .arg(up.proposed ? "" : " placed")
                     .arg(up.atBreak ? "" : " no break");
    return parts.join(QStringLiteral(", "));
}

// Leaves out the levels without a problem, so an empty list means that each level can be paid with
// the chips in play. The levels are numbered from 1 here too.
QStringList problemsOf(const LevelDataContainer& levels, const ChipSchedule& schedule)
{
    QStringList problems;
    for (int i = 0; i < levels.numberOfLevels(); ++i)
        if (!schedule.problemAt(i).isEmpty())
            problems << QStringLiteral("%1: %2").arg(i + 1).arg(schedule.problemAt(i));
    return problems;
}

// Breaks follow levels 3 and 5. The small blind of 75 in level 3 is the last amount that needs a
// 25, so the 25s can go at the first of the two.
const QList<Row> Classic = {{25, 50}, {50, 100}, {75, 150, 0, true}, {100, 200}, {200, 400, 0, true}, {300, 600}};
} // namespace

class TestChips : public QObject {
    Q_OBJECT
private slots:
    // The C locale writes numbers without group separators, so the expected texts say 10000 and
    // not 10,000.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void presetsWithoutChipsKeepTheirBytes();
    void chipsTravelWithThePreset();
    void unknownSixthKeyStillRefused();
    void levelsAgainstTheChips_data();
    void levelsAgainstTheChips();
    void problemsOfAChipSet_data();
    void problemsOfAChipSet();
    void caseSupply_data();
    void caseSupply();
    void race_data();
    void race();
    void plan_data();
    void plan();
    void planThatCannotMeetTheTime_data();
    void planThatCannotMeetTheTime();
};

// Takes built-in presets through the whole way: dictionary, XML, parsed again, checked, loaded and
// written once more. Equal bytes at the end show that an empty chip set leaves no trace in the
// file.
void TestChips::presetsWithoutChipsKeepTheirBytes()
{
    PlistDict file = presets::dictionaryFromPresets({LevelDataContainer::builtin2550(), LevelDataContainer::builtinT1000()});
    const QByteArray before = platform::toXmlPropertyList(PlistValue(file));
    const auto read = platform::parsePropertyList(before);
    QVERIFY(read && read.value->isDict());
    QVERIFY(presets::isValidPresets(&read.value->toDict()));
    const QList<LevelDataContainer> loaded = presets::presetsFromDictionary(read.value->toDict());
    for (const LevelDataContainer& preset : loaded)
        QVERIFY(preset.chipSet().isEmpty());
    QCOMPARE(platform::toXmlPropertyList(PlistValue(presets::dictionaryFromPresets(loaded))), before);
}

void TestChips::chipsTravelWithThePreset()
{
    // The three chips cover the three states of a colour-up: left to the schedule, placed after
    // level 4, and switched off. Each must come back from the file as it was.
    LevelDataContainer levels = structure(Classic, chips({25, 100, 500}, {std::nullopt, 4, 0}));
    levels.setBigBlindAnte(true);
    levels.setName(QStringLiteral("With chips"));
    const QByteArray bytes = platform::toXmlPropertyList(PlistValue(presets::dictionaryFromPresets({levels})));
    const auto read = platform::parsePropertyList(bytes);
    QVERIFY(read && presets::isValidPresets(&read.value->toDict()));
    const LevelDataContainer back = presets::presetsFromDictionary(read.value->toDict()).first();
    QCOMPARE(back.chipSet(), levels.chipSet());
    QVERIFY(back.bigBlindAnte());
    QCOMPARE(back.getBigBlindAt(5), 600);
    // The five arrays are as a reader that knows nothing of chips expects them.
    const PlistDict& dict = read.value->toDict().entries().first().second.toDict();
    // Looks at the first five keys only, as the chips may follow them but must not stand between
    // them.
    QCOMPARE(dict.keys().mid(0, 5), (QStringList{"Small Blinds", "Big Blinds", "Antes", "Breaks", "Times"}));
    // An unusable chip set is read as none; the levels stay.
    PlistDict broken = dict;
    // Replaces the value under the existing key, so the chip set is the only thing wrong with this
    // dictionary.
    broken.insert(LevelDataContainer::ChipsKey, PlistValue(QStringLiteral("not chips")));
    PlistDict file;
    file.insert(QStringLiteral("Broken"), PlistValue(broken));
    QVERIFY(presets::isValidPresets(&file));
    const LevelDataContainer kept = presets::presetsFromDictionary(file).first();
    QVERIFY(kept.chipSet().isEmpty());
    QCOMPARE(kept.numberOfLevels(), 6);
}

// The unknown key comes on top of a valid set of chips. Unlike the unusable chip set in the test
// above, which is dropped, it makes the whole file invalid.
void TestChips::unknownSixthKeyStillRefused()
{
    LevelDataContainer levels = structure(Classic, chips({25, 100}));
    PlistDict dict = levels.dictionary();
    dict.insert(QStringLiteral("Colours"), PlistValue(platform::PlistArray{}));
    PlistDict file;
    file.insert(QStringLiteral("Six"), PlistValue(dict));
    // Has to exist before the check runs, or the line that the check logs would not be captured.
    LogCapture log;
    QVERIFY(!presets::isValidPresets(&file));
    QVERIFY(log.lines().contains(QStringLiteral("Invalid presets file, insufficient information for Six")));
}

// Each row gives a structure, the colour-ups expected for it in the form of colourUpsOf(), and the
// levels whose amounts cannot be paid.
void TestChips::levelsAgainstTheChips_data()
{
    QTest::addColumn<LevelDataContainer>("levels");
    QTest::addColumn<QString>("colourUps");
    QTest::addColumn<QStringList>("problems");

    QTest::newRow("no chip set") << structure({{30, 60}, {40, 80, 0, true}, {50, 100}}) << QString() << QStringList();
    QTest::newRow("25s go at the first break no level needs them after")
        << structure(Classic, chips({25, 100, 500})) << QStringLiteral("25@3") << QStringList();
    // Each chip goes at the first break after which no amount needs it: 100/200 needs no 25s,
    // 500/1,000 no 100s and 1,000/2,000 no 500s. The 1,000s are the highest chip and stay.
    QTest::newRow("100s go once the 25s are gone, 500s never")
        << structure({{25, 50, 0, true}, {100, 200, 0, true}, {500, 1000, 0, true}, {1000, 2000}},
                     chips({25, 100, 500, 1000}))
        << QStringLiteral("25@1, 100@2, 500@3") << QStringList();
    // Level 2 is the last to need 25s, but the only flag is on level 3, after which nothing is
    // played. So there is no place for the race, and none is proposed.
    QTest::newRow("a break flag on the last level is no break")
        << structure({{25, 50}, {75, 150}, {100, 200, 0, true}}, chips({25, 100})) << QString() << QStringList();
    // A level reports a single problem. The big blind of 150 in level 3 cannot be paid without 25s
    // either, but only the small blind is named. From level 4 on, 100s are enough.
    QTest::newRow("moved before a level that needs them")
        << structure(Classic, chips({25, 100, 500}, {1}))
        << QStringLiteral("25@1 placed no break")
        << QStringList{QStringLiteral("2: small blind 50 needs 25s, raced off after level 1"),
                       QStringLiteral("3: small blind 75 needs 25s, raced off after level 1")};
    // The blinds of level 7 can be paid with 100s, so only its ante of 75 shows that the race came
    // too early.
    QTest::newRow("an ante after the race")
        << structure({{25, 50}, {50, 100}, {75, 150}, {100, 200}, {150, 300}, {200, 400, 0, true}, {200, 400, 75}},
                     chips({25, 100, 500}, {6}))
        << QStringLiteral("25@6 placed") << QStringList{QStringLiteral("7: ante 75 needs 25s, raced off after level 6")};
    QTest::newRow("removed by the director") << structure(Classic, chips({25, 100, 500}, {0})) << QString()
                                             << QStringList();
    // Classic has six levels, so a 9 points past its end. The colour-up is dropped without a
    // problem, and the schedule does not fall back to its own proposal after level 3.
    QTest::newRow("placed after a level deleted meanwhile")
        << structure(Classic, chips({25, 100, 500}, {9})) << QString() << QStringList();
    QTest::newRow("placed after the last level") << structure(Classic, chips({25, 100, 500}, {6})) << QString()
                                                 << QStringList();
    // An amount that cannot be paid even with the 25s in play is reported as such, and does not
    // keep the 25s from going at the break after that level.
    QTest::newRow("a blind no chip makes")
        << structure({{25, 50}, {30, 60, 0, true}, {100, 200}}, chips({25, 100}))
        << QStringLiteral("25@2") << QStringList{QStringLiteral("2: small blind 30 cannot be made from 25s and 100s")};
    // Here 400 and 700 are no sum of 300s and 500s, although the big blinds are: 800 is 300 + 500,
    // and 1,400 is 3 x 300 + 500. A check by divisibility alone would get this wrong.
    QTest::newRow("chips that are not multiples of each other")
        << structure({{300, 600}, {400, 800, 0, true}, {700, 1400}}, chips({300, 500}))
        << QString() << QStringList{QStringLiteral("2: small blind 400 cannot be made from 300s and 500s"),
                                    QStringLiteral("3: small blind 700 cannot be made from 300s and 500s")};
}

void TestChips::levelsAgainstTheChips()
{
    QFETCH(LevelDataContainer, levels);
    QFETCH(QString, colourUps);
    QFETCH(QStringList, problems);
    const ChipSchedule schedule(levels);
    QCOMPARE(colourUpsOf(schedule), colourUps);
    QCOMPARE(problemsOf(levels, schedule), problems);
}

void TestChips::problemsOfAChipSet_data()
{
    QTest::addColumn<ChipSet>("set");
    QTest::addColumn<qint64>("stack");
    QTest::addColumn<QStringList>("problems");

    QTest::newRow("sound") << roomCase() << qint64(10000) << QStringList();
    ChipSet zero = roomCase();
    zero.chips()[2].value = 0;
    // Without the 500s, 8 x 500 = 4,000 is missing from the stack. Asking for 6,000 instead of
    // 10,000 keeps the sum right, so the missing value is the only problem reported.
    QTest::newRow("a chip of 0")
        << zero << qint64(6000)
        << QStringList{QStringLiteral("The chip in row 3 has no value: give it one above 0, or remove it.")};
    ChipSet twice = roomCase();
    // The same colour as the 25s, but in capitals, so the comparison must not depend on the case
    // of the hex digits.
    twice.chips()[3].colour = QStringLiteral("#2E7D32");
    QTest::newRow("a colour twice") << twice << qint64(10000)
                                    << QStringList{QStringLiteral(
                                           "The 25s and the 1000s have the same colour (green): give each chip a "
                                           "colour of its own, so the room can tell them apart.")};
    QTest::newRow("a make-up short of the stack")
        << roomCase() << qint64(12000)
        << QStringList{QStringLiteral("The chips of a starting stack add up to 10000, not 12000: change how many "
                                      "of each a player gets, or the starting stack.")};
}

void TestChips::problemsOfAChipSet()
{
    QFETCH(ChipSet, set);
    QFETCH(qint64, stack);
    QFETCH(QStringList, problems);
    QCOMPARE(chipSetProblems(set, stack), problems);
}

void TestChips::caseSupply_data()
{
    QTest::addColumn<int>("hundreds");
    QTest::addColumn<bool>("rebuys");
    QTest::addColumn<int>("players");
    QTest::addColumn<QString>("summary");

    // A stack takes 18 of the 100s, and 1512 / 18 = 84.
    QTest::newRow("enough") << 1512 << false << 40 << QStringLiteral("The case holds enough chips for 84 players.");
    // 90 players need 90 x 18 = 1620 of the 100s, which is 108 more than the case holds.
    QTest::newRow("short of 100s")
        << 1512 << false << 90 << QStringLiteral("Enough chips for 84 players; 90 players need 108 more 100s.");
    // The rebuy is as large as the stack, so each player takes up 2 x 18 = 36 of the 100s, and
    // 1512 / 36 = 42.
    QTest::newRow("with a rebuy each")
        << 1512 << true << 40 << QStringLiteral("The case holds enough chips for 42 players (each with a rebuy).");
}

void TestChips::caseSupply()
{
    QFETCH(int, hundreds);
    QFETCH(bool, rebuys);
    QFETCH(int, players);
    QFETCH(QString, summary);
    ChipSet set = roomCase();
    // Gives the case plenty of each chip, after which only the 100s are cut to the number in the
    // row. That makes them the one limit on the number of players.
    for (Chip& chip : set.chips())
        chip.inCase = 100000;
    set.chips()[1].inCase = hundreds;
    TournamentMoney money;
    money.rebuysAllowed = rebuys;
    money.rebuyChips = 10000;
    QCOMPARE(ChipSupply(set, money).summary(players), summary);
}

// A seat is its count of 25s and the worth of its other chips. Four 25s are exchanged for a 100
// directly; what is left over at all seats is added up, rounded to whole 100s and raced for.
void TestChips::race_data()
{
    QTest::addColumn<QList<RaceSeat>>("seats");
    QTest::addColumn<QList<int>>("exchanged");
    QTest::addColumn<QList<bool>>("wins");
    QTest::addColumn<int>("raced");

    // 25s into 100s.
    QTest::newRow("whole exchanges only") << QList<RaceSeat>{{4, 900}, {8, 0}} << QList<int>{1, 2}
                                          << QList<bool>{false, false} << 0;
    // The seats have 3 + 1 + 2 = 6 chips left over, worth 150. That is one and a half 100s,
    // rounded up to 2, and they go to the seats with 3 and 2 left over.
    QTest::newRow("half a chip left over makes one more")
        << QList<RaceSeat>{{3, 900}, {1, 900}, {2, 900}} << QList<int>{0, 0, 0} << QList<bool>{true, false, true}
        << 2;
    QTest::newRow("less than half makes none") << QList<RaceSeat>{{1, 900}, {0, 900}, {4, 900}}
                                               << QList<int>{0, 0, 1} << QList<bool>{false, false, false} << 0;
    // The four odd chips make one 100. The second seat has more of them, but the first has nothing
    // else and would be out, so it gets the chip.
    QTest::newRow("nobody is raced out")
        << QList<RaceSeat>{{1, 0}, {3, 900}} << QList<int>{0, 0} << QList<bool>{true, false} << 1;
    // Nine chips are worth 225, which gives two 100s. All seats are level with 3 each, and the
    // earlier ones win.
    QTest::newRow("no player gets two")
        << QList<RaceSeat>{{3, 900}, {3, 900}, {3, 900}} << QList<int>{0, 0, 0} << QList<bool>{true, true, false}
        << 2;
    QTest::newRow("a table with nothing left over") << QList<RaceSeat>{{0, 500}, {0, 800}} << QList<int>{0, 0}
                                                    << QList<bool>{false, false} << 0;
}

void TestChips::race()
{
    QFETCH(QList<RaceSeat>, seats);
    QFETCH(QList<int>, exchanged);
    QFETCH(QList<bool>, wins);
    QFETCH(int, raced);
    const RaceOutcome outcome = chipRace(seats, 25, 100);
    QCOMPARE(outcome.exchanged, exchanged);
    QCOMPARE(outcome.wins, wins);
    QCOMPARE(outcome.raced, raced);
}

void TestChips::plan_data()
{
    QTest::addColumn<int>("players");
    QTest::addColumn<qint64>("stack");
    QTest::addColumn<int>("hours");
    QTest::addColumn<int>("levelMinutes");

    QTest::newRow("40 players, 4 hours, 20-minute levels") << 40 << qint64(10000) << 4 << 20;
    QTest::newRow("40 players, 5 hours, 20-minute levels") << 40 << qint64(10000) << 5 << 20;
    QTest::newRow("a table of 9, 2 hours") << 9 << qint64(5000) << 2 << 15;
    QTest::newRow("100 players, 8 hours, 30-minute levels") << 100 << qint64(20000) << 8 << 30;
    QTest::newRow("250 players, 8 hours") << 250 << qint64(25000) << 8 << 30;
    QTest::newRow("20 players, 3 hours, 15-minute levels") << 20 << qint64(5000) << 3 << 15;
}

// Checks rules that any plan has to keep instead of a fixed list of blinds, so the planner may
// choose other amounts as long as these hold.
void TestChips::plan()
{
    QFETCH(int, players);
    QFETCH(qint64, stack);
    QFETCH(int, hours);
    QFETCH(int, levelMinutes);
    PlanRequest request;
    request.players = players;
    request.startingStack = stack;
    request.chips = roomCase();
    request.length = hours * 60min;
    request.levelMinutes = levelMinutes;
    request.breakEvery = 4;
    request.breakLength = 10min;
    request.anteFrom = 5;
    const Plan plan = StructurePlan::make(request);
    QVERIFY2(plan.fits, qPrintable(plan.advice));
    // Allows 6 minutes for each hour, or a tenth of the length: a plan for 4 hours may be expected
    // to last from 216 to 264 minutes.
    QVERIFY2(std::abs(plan.expected.count() - hours * 60) <= hours * 6,
             qPrintable(QString::number(plan.expected.count())));
    // What the estimate says of the structure is what the plan says.
    QCOMPARE(StructurePlan::expectedLength(request, plan.levels), plan.expected);

    const ChipSchedule schedule(plan.levels);
    QCOMPARE(problemsOf(plan.levels, schedule), QStringList());
    const LevelDataContainer& levels = plan.levels;
    QVERIFY(levels.numberOfLevels() >= StructurePlan::MinLevels);
    for (int i = 0; i < levels.numberOfLevels(); ++i) {
        QCOMPARE(levels.getBigBlindAt(i), 2 * levels.getSmallBlindAt(i));
        QCOMPARE(levels.getTimeAt(i), levelMinutes);
        QCOMPARE(levels.getAnteAt(i) > 0, i + 1 >= 5);
        // With breakEvery at 4, a plan of 8 levels has a break after level 4 only, because nothing
        // follows level 8.
        QCOMPARE(levels.getBreakAt(i) != 0, (i + 1) % 4 == 0 && i + 1 < levels.numberOfLevels());
        if (i > 0) {
            // Smooth, unless the chips in play pay no blind in between (25/50 to 50/100 with 25s).
            const int previous = levels.getBigBlindAt(i - 1);
            const int big = levels.getBigBlindAt(i);
            const double growth = double(big) / previous;
            QVERIFY2(growth >= 1.19, qPrintable(QStringLiteral("level %1: %2").arg(i + 1).arg(growth)));
            // A rise of more than about a half needs a reason: no even amount in between, up to
            // 1.51 times the old big blind, may be payable along with its half. From 50 to 100
            // with 25s, 52 to 74 are tried, and none of them is a multiple of 25. The steps are
            // even because a big blind is twice a whole small blind.
            if (growth > 1.51)
                for (int between = previous + 2; between < big; between += 2)
                    QVERIFY2(double(between) > 1.51 * previous || !chipamounts::payable(between, schedule.inPlayAt(i)) ||
                                 !chipamounts::payable(between / 2, schedule.inPlayAt(i)),
                             qPrintable(QStringLiteral("level %1: %2 skipped").arg(i + 1).arg(between)));
        }
    }
    // Every colour-up at a break of the plan.
    for (const ColourUp& up : schedule.colourUps())
        QVERIFY(up.atBreak && levels.getBreakAt(up.afterLevel) != 0);
    // Without this the loop above would also pass on a plan that has no colour-up at all.
    QVERIFY(!schedule.colourUps().isEmpty());
}

void TestChips::planThatCannotMeetTheTime_data()
{
    QTest::addColumn<int>("minutes");
    QTest::addColumn<QString>("advice");

    QTest::newRow("an hour") << 60
                             << QStringLiteral("1:00 is too short for 40 players with 10,000 chips each and 20-minute levels");
    QTest::newRow("twelve hours")
        << 12 * 60 << QStringLiteral("12:00 is more than 40 players with 10,000 chips each need with 20-minute levels");
}

void TestChips::planThatCannotMeetTheTime()
{
    QFETCH(int, minutes);
    QFETCH(QString, advice);
    // The expected advice writes 10,000 with a separator, which the C locale would leave out. The
    // C locale is put back before the first check, since a failing check returns at once and would
    // leave the US one to later tests.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    PlanRequest request;
    request.players = 40;
    request.startingStack = 10000;
    request.chips = roomCase();
    request.length = std::chrono::minutes(minutes);
    request.levelMinutes = 20;
    request.breakEvery = 4;
    request.breakLength = 10min;
    const Plan plan = StructurePlan::make(request);
    QLocale::setDefault(QLocale::c());
    QVERIFY(!plan.fits);
    // Only the start of the advice is fixed here. The rest describes the structure offered
    // instead, and changes with the planner.
    QVERIFY2(plan.advice.startsWith(advice), qPrintable(plan.advice));
    // What it can do instead is still a whole structure, shown with its length.
    QVERIFY(plan.levels.numberOfLevels() >= StructurePlan::MinLevels);
    QVERIFY(plan.advice.contains(QStringLiteral("lasts about")));
}

QTEST_GUILESS_MAIN(TestChips)
#include "tst_Chips.moc"
