#include <QJsonObject>
#include <QLocale>
#include <QTest>

#include "RoundData.h"
#include "RoomTexts.h"
#include "RoundJson.h"

using namespace std::chrono;
using namespace std::chrono_literals;

namespace {
RoundData levelData()
{
    RoundData data;
    data.phase = RoundData::Phase::Level;
    data.running = true;
    data.currentRound = 1;
    data.timeLeft = 581000ms;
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
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void aRunningLevel()
    {
        const QJsonObject json = roundJson(levelData(), 1000s);
        QCOMPARE(json.value("phase").toString(), QStringLiteral("level"));
        QCOMPARE(json.value("level").toInt(), 2);
        QCOMPARE(json.value("timeLeftMs").toDouble(), 581000.0);
        QCOMPARE(json.value("nextBreakMs").toDouble(), 581000.0);
        QCOMPARE(json.value("elementLengthS").toDouble(), 900.0);
        QCOMPARE(json.value("revision").toDouble(), 57.0);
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
        QTest::newRow("running, sent 1.5 s later") << running << nanoseconds(1001500ms) << 579500.0 << 579500.0;
        QTest::newRow("running, long after the end") << running << nanoseconds(2000s) << 0.0 << 0.0;
        QTest::newRow("paused does not count") << paused << nanoseconds(1100s) << 581000.0 << 581000.0;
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
        QVERIFY(json.value("nextBreakMs").isNull());
        QVERIFY(json.value("next").isNull());
        QCOMPARE(json.value("texts").toObject().value("Break").toString(), roomtexts::NoBreakLeft);
        QCOMPARE(json.value("texts").toObject().value("NextLevels").toString(), QString());
    }

    // Not begun, every field is sent, as a fresh clock shows it: a page that showed an earlier
    // tournament keeps nothing of it.
    void notBegunCarriesEveryField()
    {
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
        QTest::newRow("over") << int(RoundData::Phase::Over) << "over" << roomtexts::overTitle();
    }
    void thePhases()
    {
        QFETCH(int, phase);
        QFETCH(QString, name);
        QFETCH(QString, level);
        RoundData data = levelData();
        data.phase = RoundData::Phase(phase);
        const QJsonObject json = roundJson(data, data.at);
        QCOMPARE(json.value("phase").toString(), name);
        QCOMPARE(json.value("texts").toObject().value("Level").toString(), level);
    }
};

QTEST_GUILESS_MAIN(TestRoundJson)
#include "tst_RoundJson.moc"
