/*
 * Checks how a RoundData snapshot becomes the JSON object and the display texts of the room view.
 * levelData() gives one consistent snapshot of a running level; a test copies it, changes the few
 * fields it is about, hands it to roundJson() together with the moment of sending, and compares
 * the result key by key. Two tests build RoomTexts directly, for texts that depend on the locale
 * or on the last level. The default QLocale is state shared by the tests, so a test that changes
 * it has to put it back.
 */
#include <QJsonObject>
#include <QLocale>
#include <QTest>

#include "RoundData.h"
#include "RoomTexts.h"
#include "RoundJson.h"

using namespace std::chrono;
using namespace std::chrono_literals;

namespace {
// The figures agree with each other, so expected values can be worked out by hand: 581000 ms is 9
// min 41 s, shown as 9:41, and 120 stacks of 20000 over 118 players left make 20338 once the
// fraction is dropped. currentRound counts from zero, so 1 comes out as level 2 and "Round 2".
// Many expectations below depend on these numbers; change them together.
RoundData levelData()
{
    RoundData data;
    data.phase = RoundData::Phase::Level;
    data.running = true;
    data.currentRound = 1;
    data.timeLeft = 581000ms;
    // timeLeft and nextBreak hold as of this instant. roundJson() gets a second instant and takes
    // the difference off while the clock runs.
    data.at = 1000s;
    data.elementLength = 900s;
    data.nextBreak = 581000ms;
    data.hasLevel = true;
    data.smallBlind = 200;
    data.bigBlind = 400;
    data.ante = 50;
    data.hasNextLevel = true;
    data.nextSmallBlind = 300;
    data.nextBigBlind = 600;
    data.nextAnte = 75;
    data.playersRemaining = 118;
    data.playersTotal = 120;
    data.startingStack = 20000;
    data.averageStack = 20338;
    data.revision = 57;
    return data;
}
} // namespace

// What the room view sends for a round data: the time as of the moment of sending, and nulls
// where there is nothing to show.
class TestRoundJson final : public QObject {
    Q_OBJECT

private slots:
    // Grouped figures such as 20,338 follow the default locale, so it is fixed once here;
    // otherwise the expected texts would depend on the machine's settings.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void aRunningLevel()
    {
        // The moment of sending equals data.at, so nothing has elapsed and both times come through
        // unchanged.
        const QJsonObject json = roundJson(levelData(), 1000s);
        QCOMPARE(json.value("phase").toString(), QStringLiteral("level"));
        QCOMPARE(json.value("level").toInt(), 2);
        QCOMPARE(json.value("timeLeftMs").toDouble(), 581000.0);
        QCOMPARE(json.value("nextBreakMs").toDouble(), 581000.0);
        QCOMPARE(json.value("elementLengthS").toDouble(), 900.0);
        QCOMPARE(json.value("revision").toDouble(), 57.0);
        // The extra parentheses keep the commas of the initializer list from being read as further
        // macro arguments. Comparing the whole object also fails on a key too many, which single
        // lookups would miss.
        QCOMPARE(json.value("blinds").toObject(), (QJsonObject{{"smallBlind", 200}, {"bigBlind", 400}, {"ante", 50}}));
        QCOMPARE(json.value("next").toObject(), (QJsonObject{{"smallBlind", 300}, {"bigBlind", 600}, {"ante", 75}}));
        QCOMPARE(json.value("texts").toObject(), (QJsonObject{{"Players", "118/120"},
                                                              {"Break", "9:41"},
                                                              {"LevelTime", "9:41"},
                                                              {"Stack", "20,338"},
                                                              {"Level", "Round 2 Time Remaining"},
                                                              {"Ante", "50"},
                                                              {"Blinds", "200/400"},
                                                              {"NextLevels", "300/600"}}));
        // The room sees the average, never the starting stack or anything else.
        QVERIFY(!json.contains("startingStack"));
    }

    void timeAsOfSending_data()
    {
        QTest::addColumn<RoundData>("data");
        QTest::addColumn<nanoseconds>("now");
        QTest::addColumn<double>("timeLeft");
        QTest::addColumn<double>("nextBreak");
        const RoundData running = levelData();
        RoundData paused = levelData();
        paused.running = false;
        QTest::newRow("running, sent at once") << running << nanoseconds(1000s) << 581000.0 << 581000.0;
        // 1.5 s have passed since the snapshot, so 581000 - 1500 = 579500 ms remain.
        QTest::newRow("running, sent 1.5 s later") << running << nanoseconds(1001500ms) << 579500.0 << 579500.0;
        // 1000 s have passed but only 581 s were left: the result stops at zero instead of going
        // negative.
        QTest::newRow("running, long after the end") << running << nanoseconds(2000s) << 0.0 << 0.0;
        // The 100 s since the snapshot are not taken off, because running is false.
        QTest::newRow("paused does not count") << paused << nanoseconds(1100s) << 581000.0 << 581000.0;
        // A moment 1 s before the snapshot adds nothing: the result is 581000 ms, not 582000.
        QTest::newRow("an instant before the snapshot") << running << nanoseconds(999s) << 581000.0 << 581000.0;
    }
    void timeAsOfSending()
    {
        QFETCH(RoundData, data);
        QFETCH(nanoseconds, now);
        QFETCH(double, timeLeft);
        QFETCH(double, nextBreak);
        const QJsonObject json = roundJson(data, now);
        QCOMPARE(json.value("timeLeftMs").toDouble(), timeLeft);
        QCOMPARE(json.value("nextBreakMs").toDouble(), nextBreak);
        QCOMPARE(json.value("running").toBool(), data.running);
    }

    void nothingLeftIsNull()
    {
        RoundData data = levelData();
        data.nextBreak.reset();
        data.hasNextLevel = false;
        const QJsonObject json = roundJson(data, data.at);
        // An absent key would give an undefined value, for which isNull() is false, so these two
        // checks demand that the key is sent with an explicit null.
        QVERIFY(json.value("nextBreakMs").isNull());
        QVERIFY(json.value("next").isNull());
        QCOMPARE(json.value("texts").toObject().value("Break").toString(), roomtexts::NoBreakLeft);
        QCOMPARE(json.value("texts").toObject().value("NextLevels").toString(), QStringLiteral("Last level"));
    }

    // Every chip count through one formatter, in the default locale: a translation switches it.
    void chipCountsAreGrouped_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("blinds");
        QTest::addColumn<QString>("ante");
        QTest::addColumn<QString>("next");
        QTest::addColumn<QString>("stack");
        QTest::addColumn<QString>("chipsInPlay");
        QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << "150,000/300,000" << "25,000"
                               << "200,000/400,000" << "1,234,567" << "3,600,000";
        QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << "150.000/300.000" << "25.000"
                               << "200.000/400.000" << "1.234.567" << "3.600.000";
        QTest::newRow("C, ungrouped") << QLocale::c() << "150000/300000" << "25000" << "200000/400000" << "1234567"
                                      << "3600000";
    }
    void chipCountsAreGrouped()
    {
        QFETCH(QLocale, locale);
        RoundData data = levelData();
        data.smallBlind = 150000;
        data.bigBlind = 300000;
        data.ante = 25000;
        data.nextSmallBlind = 200000;
        data.nextBigBlind = 400000;
        data.averageStack = 1234567;
        data.hasMoney = true;
        data.chipsInPlay = 3600000;
        // The locale is in force both while RoomTexts is built and while its texts are read, so it
        // does not matter which of the two does the formatting.
        QLocale::setDefault(locale);
        const RoomTexts texts(data);
        const QStringList shown = {texts.text(RoomField::Blinds), texts.text(RoomField::Ante),
                                   texts.text(RoomField::NextBlinds), texts.text(RoomField::AverageStack),
                                   texts.text(RoomField::ChipsInPlay)};
        // Put back before the first QTEST, since a failing QTEST returns from the function at once
        // and later tests would then run under this row's locale.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QTEST(shown[0], "blinds");
        QTEST(shown[1], "ante");
        QTEST(shown[2], "next");
        QTEST(shown[3], "stack");
        QTEST(shown[4], "chipsInPlay");
    }

    // The last level says so; once it is over nothing comes next; before the first tournament there is no next level.
    void nextBlindsAtTheLastLevel_data()
    {
        // The phase travels as an int and is cast back in the test. hasNextLevel is false in all
        // rows, so the text differs by phase alone.
        QTest::addColumn<int>("phase");
        QTest::addColumn<QString>("next");
        QTest::newRow("a level") << int(RoundData::Phase::Level) << "Last level";
        QTest::newRow("the break after it") << int(RoundData::Phase::Break) << "Last level";
        QTest::newRow("over") << int(RoundData::Phase::Over) << "\u2014";
        QTest::newRow("not begun") << int(RoundData::Phase::NotBegun) << "";
    }
    void nextBlindsAtTheLastLevel()
    {
        QFETCH(int, phase);
        RoundData data = levelData();
        data.phase = RoundData::Phase(phase);
        data.hasNextLevel = false;
        QTEST(RoomTexts(data).text(RoomField::NextBlinds), "next");
    }

    // Not begun, every field is sent, as a fresh clock shows it: a page that showed an earlier
    // tournament keeps nothing of it.
    void notBegunCarriesEveryField()
    {
        // The snapshot keeps its 118 players and its blinds of 200/400, yet zeros are expected:
        // the phase decides, not whether the fields happen to be filled. hasMoney is set as well
        // and must add no key to the texts.
        RoundData data = levelData();
        data.phase = RoundData::Phase::NotBegun;
        data.running = false;
        data.hasMoney = true;
        const QJsonObject texts = roundJson(data, data.at).value("texts").toObject();
        QCOMPARE(texts, (QJsonObject{{"Players", "0/0"},
                                    {"Break", "0:00"},
                                    {"LevelTime", "0:00"},
                                    {"Stack", "0"},
                                    {"Level", "No Tournament Running"},
                                    {"Ante", "0"},
                                    {"Blinds", "0/0"},
                                    {"NextLevels", ""}}));
        // keys() returns the names sorted, so equal lists mean the same set of fields as during a
        // level.
        QVERIFY(roundJson(levelData(), data.at).value("texts").toObject().keys() == texts.keys());
    }

    void thePhases_data()
    {
        QTest::addColumn<int>("phase");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("level");
        QTest::newRow("not begun") << int(RoundData::Phase::NotBegun) << "notBegun"
                                   << "No Tournament Running";
        QTest::newRow("level") << int(RoundData::Phase::Level) << "level"
                               << "Round 2 Time Remaining";
        QTest::newRow("break") << int(RoundData::Phase::Break) << "break"
                               << "Break Time Remaining";
        // The title comes from roomtexts itself, so this row checks that it is used, not how it is
        // worded.
        QTest::newRow("over") << int(RoundData::Phase::Over) << "over" << roomtexts::overTitle();
    }
    void thePhases()
    {
        QFETCH(int, phase);
        QFETCH(QString, name);
        QFETCH(QString, level);
        // The other fields stay those of a running level, so name and title have to follow from
        // the phase alone.
        RoundData data = levelData();
        data.phase = RoundData::Phase(phase);
        const QJsonObject json = roundJson(data, data.at);
        QCOMPARE(json.value("phase").toString(), name);
        QCOMPARE(json.value("texts").toObject().value("Level").toString(), level);
    }
};

// A QCoreApplication is enough, as nothing here opens a window. The moc file is included
// afterwards because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestRoundJson)
#include "tst_RoundJson.moc"
