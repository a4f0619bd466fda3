/*
 * Drives a tournament clock through a fixed structure of 16 levels and checks what it tells the
 * room about chips to colour up and about the expected end. Time stands still unless a test moves
 * the fake source, and levels mostly pass by skipping. init() builds the clock anew for each test,
 * begin() starts the tournament and pass() moves it on; the tests then take a snapshot, turn it
 * into the room's texts or the spoken sentence, and compare. Edits made directly to the levels are
 * made known to the clock with levelsEdited().
 */
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <memory>

#include "Announcer.h"
#include "FakeTimeSource.h"
#include "LevelDataContainer.h"
#include "RoomTexts.h"
#include "TournamentClock.h"

using namespace std::chrono;

namespace {
// 25/50 to 5000/10000 in 20-minute levels, a break after every third; 25s, 100s and 500s.
LevelDataContainer structure()
{
    LevelDataContainer levels(QStringLiteral("Chips"));
    const QList<int> smalls = {25, 50, 75, 100, 200, 300, 400, 500, 600, 800, 1000, 1500, 2000, 3000, 4000, 5000};
    // Level i + 1 gets the break flag when its number divides by three: i = 2 is level 3, 75/150,
    // followed by the first break. The last break comes after level 15.
    for (qsizetype i = 0; i < smalls.size(); ++i)
        levels.addRowWithSmallBlind(smalls[i], 2 * smalls[i], 0, (i + 1) % 3 == 0 ? 1 : 0, 20);
    // The fifth figures add up to the stack that begin() passes: 8 × 25 + 18 × 100 + 16 × 500 =
    // 200 + 1800 + 8000 = 10000.
    levels.setChipSet(ChipSet({{25, "#2e7d32", "green", 400, 8, {}},
                               {100, "#111111", "black", 1000, 18, {}},
                               {500, "#6a1b9a", "purple", 400, 16, {}}}));
    return levels;
}
} // namespace

class TestChipsClock : public QObject {
    Q_OBJECT
private slots:
    void init();
    void colourUpAtItsBreak_data();
    void colourUpAtItsBreak();
    void colourUpPlacedByTheDirector();
    void expectedEndMoves();
    void expectedEndOnTheRoomsDisplaysOnlyWhenTurnedOn();
    void noChipsNoColourUp();

private:
    void begin(int players = 40)
    {
        m_clock->beginTournament(m_levels, players, 10000);
    }
    // Through the given number of levels and breaks from the start of the current element.
    void pass(int elements)
    {
        for (int i = 0; i < elements; ++i)
            m_clock->skipRoundClick();
    }

    FakeTimeSource m_time;
    LevelDataContainer m_levels;
    std::unique_ptr<TournamentClock> m_clock;
    bool m_inRoom = false;
};

void TestChipsClock::init()
{
    QLocale::setDefault(QLocale::c());
    m_time = FakeTimeSource();
    m_levels = structure();
    m_inRoom = false;
    m_clock = std::make_unique<TournamentClock>(m_time);
    // The provider captures this, so it reads m_inRoom each time it is asked, and a test can
    // change the flag after the clock is built.
    m_clock->setSettingsProvider([this] {
        ClockSettings settings;
        settings.breakLength = minutes(10);
        settings.expectedEndInRoom = m_inRoom;
        return settings;
    });
}

void TestChipsClock::colourUpAtItsBreak_data()
{
    QTest::addColumn<int>("skips");
    QTest::addColumn<QString>("colourUp");

    // The 25s pay nothing after level 3 (75/150); the break after it is the first.
    QTest::newRow("level 3") << 2 << QString();
    // Skips count breaks too: from level 1, two lead to level 3, the third to the break, the
    // fourth to level 4 and the seventh to the break after level 6.
    QTest::newRow("the break after level 3") << 3 << QStringLiteral("Colour up the 25s (green)");
    QTest::newRow("level 4") << 4 << QString();
    QTest::newRow("the break after level 6") << 7 << QString();
}

void TestChipsClock::colourUpAtItsBreak()
{
    QFETCH(int, skips);
    QFETCH(QString, colourUp);
    begin();
    // Set up after begin(), so the spy holds only what the skips start. Each row skips at least
    // twice, so last() has something to return.
    QSignalSpy started(m_clock.get(), &TournamentClock::elementStarted);
    pass(skips);
    const RoundData data = m_clock->snapshot();
    QCOMPARE(RoomTexts(data).text(RoomField::ColourUp), colourUp);
    const QString spoken = Announcer::elementSentence(started.last().at(0).value<RoundData>(), false);
    QCOMPARE(spoken.contains(QStringLiteral("Colour up the twenty-five chips, green.")), !colourUp.isEmpty());
    if (!colourUp.isEmpty()) {
        QCOMPARE(data.raceInto, 100);
        QCOMPARE(RoomTexts(data).text(RoomField::ChipRace),
                 QStringLiteral("4 × 25 make a 100; a table's leftovers worth 50 or more make one more 100, no "
                                "player gets two, nobody is raced out."));
    } else {
        QVERIFY(!RoomTexts(data).has(RoomField::ChipRace));
    }
}

void TestChipsClock::colourUpPlacedByTheDirector()
{
    // Moved to after level 2, where no break is: told as level 3 begins. Level 3 then cannot be paid,
    // which the setup tab says; the clock still tells the room.
    m_levels.setChipSet([] {
        ChipSet chips = structure().chipSet();
        chips.chips()[0].colourUpAfter = 2;
        return chips;
    }());
    begin();
    pass(2);
    // Rounds count from 0 here, so 2 is level 3.
    QCOMPARE(m_clock->snapshot().currentRound, 2);
    QCOMPARE(RoomTexts(m_clock->snapshot()).text(RoomField::ColourUp), QStringLiteral("Colour up the 25s (green)"));
    pass(1);
    QVERIFY(m_clock->snapshot().onBreak());
    QVERIFY(!RoomTexts(m_clock->snapshot()).has(RoomField::ColourUp));

    // Levels deleted during the tournament: a colour-up after a level that is gone never comes.
    m_levels.deleteRows({3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
    // Rows count from 0, so levels 1 to 3 are left, and the break now running is the one after
    // level 3. The container was changed directly, so the clock has to be told.
    m_clock->levelsEdited();
    QVERIFY(!RoomTexts(m_clock->snapshot()).has(RoomField::ColourUp));
}

void TestChipsClock::expectedEndMoves()
{
    begin();
    const QDateTime atStart = m_clock->snapshot().expectedEnd;
    QVERIFY(atStart.isValid());
    const qint64 length = m_time.wallNowUtc().secsTo(atStart);
    // The whole structure lasts 16 × 20 + 5 × 10 = 370 minutes, a little over six hours, so an end
    // within the levels stays below the upper bound.
    QVERIFY2(length > 3 * 3600 && length < 7 * 3600, qPrintable(QString::number(length)));
    QVERIFY(!m_clock->snapshot().expectedEndBeyondLastLevel);

    // A level passes on the clock: time passes and nobody went out, so the end is later.
    m_time.advance(minutes(20));
    // No event loop turns here, so the countdown is brought up to date by hand after the fake time
    // has moved.
    m_clock->updateCountDown();
    const QDateTime afterALevel = m_clock->snapshot().expectedEnd;
    QVERIFY2(afterALevel > atStart, qPrintable(afterALevel.toString(Qt::ISODate)));

    // Players go out: sooner.
    for (int i = 0; i < 20; ++i)
        m_clock->knockoutPlayer();
    const QDateTime afterKnockouts = m_clock->snapshot().expectedEnd;
    QVERIFY2(afterKnockouts < afterALevel, qPrintable(afterKnockouts.toString(Qt::ISODate)));

    // Paused, the end moves with the wall clock.
    m_clock->pauseResumeTournament();
    m_time.advance(minutes(15));
    m_clock->updateCountDown();
    QCOMPARE(m_clock->snapshot().expectedEnd, afterKnockouts.addSecs(15 * 60));

    // Two players left, ten levels and breaks later: the end is near.
    m_clock->pauseResumeTournament();
    // 40 players less 20 less 18 leaves 2. The knock-out further down leaves one, and the expected
    // end is then the present moment.
    for (int i = 0; i < 18; ++i)
        m_clock->knockoutPlayer();
    pass(10);
    const RoundData late = m_clock->snapshot();
    QVERIFY(late.expectedEnd.isValid());
    QVERIFY(late.expectedEnd < afterKnockouts.addSecs(15 * 60));
    QVERIFY2(m_time.wallNowUtc().secsTo(late.expectedEnd) < 2 * 3600,
             qPrintable(QString::number(m_time.wallNowUtc().secsTo(late.expectedEnd))));
    m_clock->knockoutPlayer();
    QCOMPARE(m_clock->snapshot().expectedEnd, m_time.wallNowUtc());
}

void TestChipsClock::expectedEndOnTheRoomsDisplaysOnlyWhenTurnedOn()
{
    m_time.setWallNowUtc(QDateTime(QDate(2026, 3, 14), QTime(19, 2), Qt::LocalTime).toUTC());
    begin();
    const RoundData data = m_clock->snapshot();
    const QString text = RoomTexts(data, RoomTexts::Reader::Director).text(RoomField::ExpectedEnd);
    // To the nearest five minutes.
    QVERIFY2(QRegularExpression(QStringLiteral("^Expected end about [0-2][0-9]:[0-5][05]$")).match(text).hasMatch(),
             qPrintable(text));
    // With no reader given, the same snapshot yields no expected end, neither as a field nor in
    // the dictionary.
    QVERIFY(!RoomTexts(data).has(RoomField::ExpectedEnd));
    QVERIFY(!RoomTexts(data).toDictionary().contains(QStringLiteral("ExpectedEnd")));

    m_inRoom = true;
    // Neither the time nor the players have changed, so the room must now read the very text the
    // director had.
    m_clock->levelsEdited();
    QCOMPARE(RoomTexts(m_clock->snapshot()).text(RoomField::ExpectedEnd), text);
}

void TestChipsClock::noChipsNoColourUp()
{
    m_levels.setChipSet({});
    begin();
    // The third skip reaches the break at which the 25s would be coloured up, so their absence
    // comes from the empty chip set.
    pass(3);
    const RoundData data = m_clock->snapshot();
    QVERIFY(data.onBreak());
    QVERIFY(data.colourUps.isEmpty());
    QVERIFY(!RoomTexts(data).has(RoomField::ColourUp));
    QCOMPARE(Announcer::elementSentence(data, false), QStringLiteral("Break, ten minutes."));
}

QTEST_GUILESS_MAIN(TestChipsClock)
#include "tst_ChipsClock.moc"
