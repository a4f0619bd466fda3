/*
 * Checks a blind structure held as five parallel columns (small blinds, big blinds, antes, breaks,
 * times) together with its name. Most tests build a short structure with withSmallBlinds, edit one
 * row or cascade a change down the rows, then read a whole column back with column and compare it
 * as a list. The data-driven tests pair a _data slot, which fills the table, with the slot of the
 * same name, which runs once per row of it. No container is shared between tests, so they can run
 * in any order.
 */
#include <QTest>

#include "LevelDataContainer.h"

Q_DECLARE_METATYPE(QList<int>)

namespace {
// Gives each row a big blind of twice the small one, no ante, no break and 15 minutes. Tests that
// expect 2 * small in the big blind column depend on this ratio.
LevelDataContainer withSmallBlinds(const QList<int>& smallBlinds)
{
    LevelDataContainer levels(QStringLiteral("Test"));
    for (int small : smallBlinds)
        levels.addRowWithSmallBlind(small, 2 * small, 0, 0, 15);
    return levels;
}

// Takes the getter as a pointer to member, so one helper serves small blinds, big blinds and antes
// alike. Comparing the returned list checks the row count and the order along with the values.
QList<int> column(const LevelDataContainer& levels, int (LevelDataContainer::*getter)(int) const)
{
    QList<int> values;
    for (int i = 0; i < levels.numberOfLevels(); ++i)
        values.append((levels.*getter)(i));
    return values;
}
} // namespace

class TestLevelDataContainer : public QObject {
    Q_OBJECT
private slots:
    void newContainerIsEmpty();
    void builtinStructures_data();
    void builtinStructures();
    void newRowFromLast_data();
    void newRowFromLast();
    void newRowKeepsAnteAndDurationDropsBreak();
    void settersRespectTheRows_data();
    void settersRespectTheRows();
    void deleteRow_data();
    void deleteRow();
    void anteCascade();
    void smallBlindCascade_data();
    void smallBlindCascade();
    void packagedDictIsOneDictionaryRefilled();
    void copiesAndNames();
};

void TestLevelDataContainer::newContainerIsEmpty()
{
    LevelDataContainer levels;
    QCOMPARE(levels.numberOfLevels(), 0);
    QCOMPARE(levels.getName(), QString());
    const auto& dict = levels.packagedDict();
    // The comparison is of ordered lists, so the order of the keys is fixed here as well as their
    // names.
    QCOMPARE(dict.keys(), (QStringList{"Small Blinds", "Big Blinds", "Antes", "Breaks", "Times"}));
    // An empty structure still has an array under each key, so a reader of the dictionary finds an
    // empty column and not a missing one.
    for (const auto& [key, value] : dict.entries())
        QVERIFY2(value.isArray() && value.toArray().isEmpty(), qPrintable(key));
    // Setting the times must not create rows where there are none.
    levels.setAllTimesTo(20);
    QCOMPARE(levels.numberOfLevels(), 0);
}

void TestLevelDataContainer::builtinStructures_data()
{
    QTest::addColumn<bool>("t1000");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<int>>("smallBlinds");

    QTest::newRow("T1000") << true << "Builtin T1000 Blinds"
                           << QList<int>{10,  20,  30,  40,  60,  80,  100, 120, 160,
                                         200, 250, 300, 350, 400, 500, 600, 700, 1000};
    QTest::newRow("25/50") << false << "Builtin 25/50 Blinds"
                           << QList<int>{25,  50,  75,   100,  150,  200,  300,  400,  500,
                                         600, 800, 1000, 1500, 2000, 2500, 3000, 3500, 4000};
}

void TestLevelDataContainer::builtinStructures()
{
    QFETCH(bool, t1000);
    QFETCH(QList<int>, smallBlinds);
    LevelDataContainer levels = t1000 ? LevelDataContainer::builtinT1000() : LevelDataContainer::builtin2550();
    // QTEST compares with the "name" column of the current data row directly, which is why that
    // column is not fetched above.
    QTEST(levels.getName(), "name");
    QCOMPARE(levels.numberOfLevels(), 18);
    QCOMPARE(column(levels, &LevelDataContainer::getSmallBlindAt), smallBlinds);
    for (int i = 0; i < 18; ++i) {
        QCOMPARE(levels.getBigBlindAt(i), 2 * smallBlinds[i]);
        QCOMPARE(levels.getAnteAt(i), 0);
        QCOMPARE(levels.getBreakAt(i), 0);
        QCOMPARE(levels.getTimeAt(i), 15);
    }
    // Resetting an edited structure gives the table back whole.
    levels.addRowWithSmallBlind(1, 2, 3, 1, 4);
    // The name is changed along with the rows, so the reset has to restore both.
    levels.setName("Edited");
    t1000 ? levels.setToT1000Builtin() : levels.setTo2550Builtin();
    QTEST(levels.getName(), "name");
    QCOMPARE(column(levels, &LevelDataContainer::getSmallBlindAt), smallBlinds);
}

void TestLevelDataContainer::newRowFromLast_data()
{
    QTest::addColumn<QList<int>>("smallBlinds");
    QTest::addColumn<int>("newSmall");
    QTest::addColumn<int>("newBig");

    // The new small blind repeats the last step: 20 + (20 - 10) = 30, with a big blind of 60.
    QTest::newRow("10, 20") << QList<int>{10, 20} << 30 << 60;
    // With no earlier row to take a step from, 25 goes to 50.
    QTest::newRow("a single 25") << QList<int>{25} << 50 << 100;
    // The step may be negative: 80 + (80 - 100) = 60.
    QTest::newRow("falling 100, 80") << QList<int>{100, 80} << 60 << 120;
    QTest::newRow("equal") << QList<int>{40, 40} << 40 << 80;
}

void TestLevelDataContainer::newRowFromLast()
{
    QFETCH(QList<int>, smallBlinds);
    LevelDataContainer levels = withSmallBlinds(smallBlinds);
    levels.addNewRowFromLast();
    QCOMPARE(levels.numberOfLevels(), smallBlinds.size() + 1);
    const int last = levels.numberOfLevels() - 1;
    QTEST(levels.getSmallBlindAt(last), "newSmall");
    QTEST(levels.getBigBlindAt(last), "newBig");
}

// A break belongs to the one level it was set on, so the copied row starts without it, while ante
// 5 and 20 minutes carry over.
void TestLevelDataContainer::newRowKeepsAnteAndDurationDropsBreak()
{
    LevelDataContainer levels;
    levels.addRowWithSmallBlind(25, 50, 5, 1, 20);
    levels.addNewRowFromLast();
    QCOMPARE(levels.getSmallBlindAt(1), 50);
    QCOMPARE(levels.getBigBlindAt(1), 100);
    QCOMPARE(levels.getAnteAt(1), 5);
    QCOMPARE(levels.getBreakAt(1), 0);
    QCOMPARE(levels.getTimeAt(1), 20);
}

void TestLevelDataContainer::settersRespectTheRows_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("first") << 0 << true;
    QTest::newRow("last") << 2 << true;
    QTest::newRow("one past the end") << 3 << false;
    QTest::newRow("negative") << -1 << false;
}

void TestLevelDataContainer::settersRespectTheRows()
{
    QFETCH(int, index);
    QFETCH(bool, accepted);
    LevelDataContainer levels = withSmallBlinds({10, 20, 30});
    // A snapshot to compare with after the setters have run.
    const LevelDataContainer before = levels;
    QCOMPARE(levels.setSmallBlindAt(index, 7), accepted);
    QCOMPARE(levels.setBigBlindAt(index, 8), accepted);
    QCOMPARE(levels.setAnteAt(index, 9), accepted);
    QCOMPARE(levels.setBreakAt(index, 1), accepted);
    QCOMPARE(levels.setTimeAt(index, 11), accepted);
    // The ante written above must survive this call at its own row, so the cascade may touch only
    // later rows.
    QCOMPARE(levels.setAntesAfter(index, 999), accepted);
    QCOMPARE(levels.numberOfLevels(), 3);
    if (!accepted) {
        // Comparing the dictionaries covers all five columns at once. The temporary copy lives
        // until the comparison is done, so the reference it hands out stays valid that long.
        QCOMPARE(levels.packagedDict(), LevelDataContainer(before).packagedDict());
        return;
    }
    QCOMPARE(levels.getSmallBlindAt(index), 7);
    // Setting the small blind leaves the big blind to the caller.
    QCOMPARE(levels.getBigBlindAt(index), 8);
    QCOMPARE(levels.getAnteAt(index), 9);
    QCOMPARE(levels.getBreakAt(index), 1);
    QCOMPARE(levels.getTimeAt(index), 11);
    for (int other = 0; other < 3; ++other)
        if (other != index)
            QCOMPARE(levels.getSmallBlindAt(other), before.getSmallBlindAt(other));
}

void TestLevelDataContainer::deleteRow_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QList<int>>("remaining");

    QTest::newRow("first") << 0 << QList<int>{20, 30};
    QTest::newRow("last") << 2 << QList<int>{10, 20};
    // An index outside the rows is ignored and leaves the structure as it was.
    QTest::newRow("one past the end") << 3 << QList<int>{10, 20, 30};
    QTest::newRow("negative") << -1 << QList<int>{10, 20, 30};
}

void TestLevelDataContainer::deleteRow()
{
    QFETCH(int, index);
    QFETCH(QList<int>, remaining);
    LevelDataContainer levels = withSmallBlinds({10, 20, 30});
    // The ante marks the row with small blind 20, so the test can follow that row after the others
    // shift.
    levels.setAnteAt(1, 5);
    levels.deleteRow(index);
    QCOMPARE(column(levels, &LevelDataContainer::getSmallBlindAt), remaining);
    // All five columns move together.
    for (int i = 0; i < levels.numberOfLevels(); ++i) {
        QCOMPARE(levels.getBigBlindAt(i), 2 * remaining[i]);
        // With row 0 deleted the ante of 5 must sit at index 0; with row 2 deleted it stays at
        // index 1.
        QCOMPARE(levels.getAnteAt(i), remaining[i] == 20 ? 5 : 0);
    }
}

void TestLevelDataContainer::anteCascade()
{
    LevelDataContainer levels = withSmallBlinds({10, 20, 30, 40, 60, 80});
    levels.setAnteAt(3, 25);
    // The later rows take the ante stored at row 3, which is 25; the 999 passed in does not show
    // up in the result.
    QVERIFY(levels.setAntesAfter(3, 999));
    QCOMPARE(column(levels, &LevelDataContainer::getAnteAt), (QList<int>{0, 0, 0, 25, 25, 25}));
    // The last level has nothing after it.
    levels.setAnteAt(5, 50);
    // Having no later rows is still a success, since the index itself is valid.
    QVERIFY(levels.setAntesAfter(5, 50));
    QCOMPARE(column(levels, &LevelDataContainer::getAnteAt), (QList<int>{0, 0, 0, 25, 25, 50}));
}

void TestLevelDataContainer::smallBlindCascade_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("value");
    QTest::addColumn<QList<int>>("smallBlinds");
    QTest::addColumn<QList<int>>("bigBlinds");

    // The step is the new value less the level before it, 50 - 20 = 30, giving 80 and 110 after
    // it.
    QTest::newRow("level 2 set to 50") << 2 << 50 << QList<int>{10, 20, 50, 80, 110}
                                       << QList<int>{20, 40, 100, 160, 220};
    // Here the step is 5 - 10 = -5, and the values run on through 0 into negatives without being
    // clamped.
    QTest::newRow("negative step") << 1 << 5 << QList<int>{10, 5, 0, -5, -10} << QList<int>{20, 10, 0, -10, -20};
    QTest::newRow("last level") << 4 << 70 << QList<int>{10, 20, 30, 40, 70} << QList<int>{20, 40, 60, 80, 140};
}

void TestLevelDataContainer::smallBlindCascade()
{
    QFETCH(int, index);
    QFETCH(int, value);
    LevelDataContainer levels = withSmallBlinds({10, 20, 30, 40, 60});
    // As the level table does it: set the level, then cascade from it.
    levels.setSmallBlindAt(index, value);
    levels.setBigBlindAt(index, 2 * value);
    // The cascade rewrites the big blinds of the later rows too; the edited row's own big blind
    // was set by the caller just before.
    QVERIFY(levels.setSmallBlindsAfter(index, value));
    QTEST(column(levels, &LevelDataContainer::getSmallBlindAt), "smallBlinds");
    QTEST(column(levels, &LevelDataContainer::getBigBlindAt), "bigBlinds");
}

void TestLevelDataContainer::packagedDictIsOneDictionaryRefilled()
{
    LevelDataContainer levels = withSmallBlinds({10, 20});
    const platform::PlistDict& first = levels.packagedDict();
    QCOMPARE(first.find("Small Blinds")->toArray().size(), 2);
    levels.addNewRowFromLast();
    const platform::PlistDict& second = levels.packagedDict();
    // The same object is refilled, so a reference kept from an earlier call shows the new contents
    // after the next one. A caller that needs the old contents must copy them.
    QCOMPARE(&first, &second);
    QCOMPARE(first.find("Small Blinds")->toArray().size(), 3);
    QCOMPARE(first.find("Big Blinds")->toArray().last().toInt(), 60);
    // Refilling must replace the columns, not add to them or reorder the keys.
    QCOMPARE(first.keys(), (QStringList{"Small Blinds", "Big Blinds", "Antes", "Breaks", "Times"}));

    // The dictionary form carries the whole structure.
    const LevelDataContainer rebuilt(first, QStringLiteral("Rebuilt"));
    QCOMPARE(column(rebuilt, &LevelDataContainer::getSmallBlindAt), (QList<int>{10, 20, 30}));
    QCOMPARE(rebuilt.getName(), "Rebuilt");
}

void TestLevelDataContainer::copiesAndNames()
{
    LevelDataContainer levels = withSmallBlinds({10, 20, 30});
    // Held as a value, so the later rename must not reach it.
    const QString handedOut = levels.getName();
    levels.setName(QStringLiteral("Renamed"));
    QCOMPARE(handedOut, "Test");
    QCOMPARE(levels.getName(), "Renamed");

    LevelDataContainer copy;
    copy.setEqualTo(levels);
    QCOMPARE(copy.getName(), "Renamed");
    QCOMPARE(copy.packagedDict(), levels.packagedDict());
    // Editing the copy must leave its source alone, so the two may not share rows.
    copy.setSmallBlindAt(0, 99);
    QCOMPARE(levels.getSmallBlindAt(0), 10);

    copy.clearData();
    QCOMPARE(copy.numberOfLevels(), 0);
    QCOMPARE(copy.getName(), QString());
}

// Runs without a GUI application. The moc include that follows is needed because the Q_OBJECT
// class is declared in this source file.
QTEST_GUILESS_MAIN(TestLevelDataContainer)
#include "tst_LevelDataContainer.moc"
