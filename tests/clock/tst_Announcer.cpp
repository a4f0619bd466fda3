/*
 * Plays short tournaments on a fake time source and compares the sentences the announcer speaks
 * with an expected list. Each data row supplies levels, a break length, announcer options and a
 * script; run() turns the script into clock calls, the announcer reacts to the clock, and the
 * speech recorder collects the result. Levels, settings and options have to be in place before the
 * script's "b" step begins the tournament. Time moves only when a script step advances it, so
 * hours of play take no real waiting.
 */
#include <QCoreApplication>
#include <QTest>

#include <chrono>

#include "Announcer.h"
#include "FakeTimeSource.h"
#include "LevelDataContainer.h"
#include "Speech.h"
#include "TournamentClock.h"

using namespace std::chrono;
using platform::SpeechRecorder;

namespace {
// One row of the level table, in the argument order of addRowWithSmallBlind. A breakAfter of 1
// puts a break behind the level; how long that break lasts comes from the settings, not from the
// row.
struct Level {
    int small;
    int big;
    int ante;
    int breakAfter;
    int minutes;
};
} // namespace

// Declared ahead of the test class so that both types can serve as data columns and be read back
// with QFETCH.
Q_DECLARE_METATYPE(QList<Level>)
Q_DECLARE_METATYPE(Announcer::Options)

// The engine on a fake time source, the announcer listening, and the speech seam recording what is said.
class AnnouncerTest final : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void whatIsSaid_data();
    void whatIsSaid();
    void saidWithTheChosenVoice();
    void newOptionsTakeEffectAtOnce();

private:
    // The script: "b" begin, "sN" N seconds in one-second steps, "tN" a stall of N seconds in one go,
    // "n" next level, "p" previous level, "z" pause or resume, "e" end.
    void run(const QString& script);

    // Declared before the clock that refers to it, so it is destroyed after it. It is not reset
    // between data rows: every new clock starts from whatever time the earlier rows reached.
    FakeTimeSource m_time;
    std::unique_ptr<TournamentClock> m_clock;
    std::unique_ptr<Announcer> m_announcer;
    LevelDataContainer m_levels{QStringLiteral("Test")};
};

// Runs before every data row, so clock and announcer start fresh each time. The level table is a
// plain member that outlives the row and must be emptied, or the levels of the previous row would
// be played as well.
void AnnouncerTest::init()
{
    SpeechRecorder::enable();
    m_clock = std::make_unique<TournamentClock>(m_time);
    m_announcer = std::make_unique<Announcer>(*m_clock);
    m_levels.clearData();
}

void AnnouncerTest::cleanup()
{
    // The announcer goes first because it was built on the clock.
    m_announcer.reset();
    m_clock.reset();
    SpeechRecorder::disable();
}

void AnnouncerTest::run(const QString& script)
{
    for (const QString& step : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // The number behind the letter: "s600" gives 600, while a bare "b" gives 0, which the
        // steps without a count ignore.
        const int count = step.mid(1).toInt();
        switch (step.at(0).toLatin1()) {
        case 'b':
            m_clock->beginTournament(m_levels, 10, 1000);
            break;
        case 's':
            // The clock is updated after each single second, so it sees every remaining time on
            // the way, including the exact second at which a warning is due.
            for (int i = 0; i < count; ++i) {
                m_time.advance(1s);
                m_clock->updateCountDown();
                // Between seconds the loop runs, as it does in the app.
                QCoreApplication::processEvents();
            }
            break;
        case 't':
            // One update has to cover the whole jump, so level ends and warning times inside it
            // are passed without an update of their own.
            m_time.advance(seconds(count));
            m_clock->updateCountDown();
            break;
        case 'n':
            m_clock->skipRoundClick();
            break;
        case 'p':
            m_clock->previousRoundClick();
            break;
        case 'z':
            m_clock->pauseResumeTournament();
            break;
        case 'e':
            m_clock->endTournament();
            break;
        default:
            QFAIL(qPrintable(QStringLiteral("unknown step %1").arg(step)));
        }
        // Work that the step left in the event loop is done before the next step, or before the
        // caller compares what was said.
        QCoreApplication::processEvents();
    }
}

void AnnouncerTest::whatIsSaid_data()
{
    QTest::addColumn<QList<Level>>("levels");
    QTest::addColumn<int>("breakMinutes");
    QTest::addColumn<Announcer::Options>("options");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("said");

    const QList<Level> tenMinutes = {{100, 200, 0, 0, 10}, {200, 400, 25, 0, 10}};
    const QList<Level> withBreak = {{1500, 3000, 0, 1, 1}, {25000, 50000, 5000, 0, 1}};
    const Announcer::Options on{true, minutes(0), {}};
    // The parameter hides the minutes type inside the lambda, hence the fully qualified name.
    const auto warning = [](int minutes) { return Announcer::Options{true, std::chrono::minutes(minutes), {}}; };
    const QString level1 = QStringLiteral("Level one. Small blind one hundred, big blind two hundred.");
    const QString level2 = QStringLiteral("Level two. Small blind two hundred, big blind four hundred. Ante twenty-five.");

    QTest::newRow("begin, ante 0") << tenMinutes << 5 << on << "b" << QStringList{level1};
    QTest::newRow("next level, with ante") << tenMinutes << 5 << on << "b s600" << QStringList{level1, level2};
    QTest::newRow("thousands") << withBreak << 10 << on << "b"
                               << QStringList{"Level one. Small blind one thousand five hundred, big blind three thousand."};
    QTest::newRow("break") << withBreak << 10 << on << "b s60"
                           << QStringList{"Level one. Small blind one thousand five hundred, big blind three thousand.",
                                          "Break, ten minutes."};
    QTest::newRow("end of the break")
        << withBreak << 10 << on << "b s60 s600"
        << QStringList{"Level one. Small blind one thousand five hundred, big blind three thousand.", "Break, ten minutes.",
                       "The break is over. Level two. Small blind twenty-five thousand, big blind fifty thousand. Ante five "
                       "thousand."};
    // Skipping out of a break leads to the same sentence as letting it run out.
    QTest::newRow("break skipped") << withBreak << 10 << on << "b s60 n"
                                   << QStringList{"Level one. Small blind one thousand five hundred, big blind three thousand.",
                                                  "Break, ten minutes.",
                                                  "The break is over. Level two. Small blind twenty-five "
                                                  "thousand, big blind fifty thousand. Ante five thousand."};
    QTest::newRow("warning off") << tenMinutes << 5 << warning(0) << "b s599" << QStringList{level1};
    // After 539 of 600 seconds 61 are left, one too many for the warning; the next row stops at
    // 540, with exactly 60 left.
    QTest::newRow("1 minute: not a second early") << tenMinutes << 5 << warning(1) << "b s539" << QStringList{level1};
    QTest::newRow("1 minute") << tenMinutes << 5 << warning(1) << "b s540"
                              << QStringList{level1, "One minute left in this level."};
    QTest::newRow("2 minutes") << tenMinutes << 5 << warning(2) << "b s480"
                               << QStringList{level1, "Two minutes left in this level."};
    // The second warning comes at 900 seconds in all, 300 into level two, which shows that the
    // warning is due again in each level.
    QTest::newRow("5 minutes, every level")
        << tenMinutes << 5 << warning(5) << "b s300 s600"
        << QStringList{level1, "Five minutes left in this level.", level2, "Five minutes left in this level."};
    // The level lasts exactly as long as the warning time, and this too counts as too short: no
    // warning follows the opening sentence, even with one second left.
    QTest::newRow("no warning in a level shorter than it")
        << withBreak << 1 << warning(1) << "b s59"
        << QStringList{"Level one. Small blind one thousand five hundred, big blind three thousand."};
    QTest::newRow("the end") << tenMinutes << 5 << on << "b s1200"
                             << QStringList{level1, level2, "The tournament is over."};
    QTest::newRow("ended by the director")
        << tenMinutes << 5 << on << "b s1 e" << QStringList{level1, "The tournament is over."};
    QTest::newRow("previous and next") << tenMinutes << 5 << on << "b s1 n s1 p" << QStringList{level1, level2, level1};
    QTest::newRow("paused: nothing said") << tenMinutes << 5 << warning(1) << "b z s600" << QStringList{level1};
    QTest::newRow("speech off") << tenMinutes << 5 << Announcer::Options{false, minutes(1), {}} << "b s1200"
                                << QStringList{};

    const QList<Level> oneMinute = {{10, 20, 0, 0, 1}, {20, 40, 0, 0, 1},  {30, 60, 0, 0, 1},
                                    {40, 80, 5, 0, 1}, {50, 100, 5, 0, 1}, {60, 120, 10, 0, 1}};
    // 210 seconds are three full levels and 30 seconds of the fourth. Levels two and three are
    // over by then and stay unsaid.
    QTest::newRow("stall over several levels")
        << oneMinute << 5 << on << "b t210"
        << QStringList{"Level one. Small blind ten, big blind twenty.", "Level four. Small blind forty, big blind eighty. Ante five."};
    // Two levels of 600 seconds end at 1200, so 1260 lies one minute into the break. The warnings
    // due at 300 and 900 seconds are out of date and dropped.
    QTest::newRow("stall past a warning and into a break")
        << QList<Level>{{10, 20, 0, 0, 10}, {20, 40, 0, 1, 10}, {30, 60, 0, 0, 10}} << 15 << warning(5) << "b t1260"
        << QStringList{"Level one. Small blind ten, big blind twenty.", "Break, fifteen minutes."};
    QTest::newRow("stall past the end") << oneMinute << 5 << on << "b t3600"
                                        << QStringList{"Level one. Small blind ten, big blind twenty.", "The tournament is over."};
}

void AnnouncerTest::whatIsSaid()
{
    QFETCH(QList<Level>, levels);
    QFETCH(int, breakMinutes);
    QFETCH(Announcer::Options, options);
    QFETCH(QString, script);
    QFETCH(QStringList, said);

    for (const Level& level : levels)
        m_levels.addRowWithSmallBlind(level.small, level.big, level.ante, qint8(level.breakAfter), level.minutes);
    // The break length reaches the clock through its settings provider, installed before the
    // script begins the tournament.
    m_clock->setSettingsProvider([breakMinutes] {
        ClockSettings settings;
        settings.breakLength = minutes(breakMinutes);
        return settings;
    });
    m_announcer->setOptions(options);
    run(script);
    // The whole list is compared, so a sentence that is missing, extra, repeated or out of order
    // fails the row.
    QCOMPARE(SpeechRecorder::spokenTexts(), said);
}

void AnnouncerTest::saidWithTheChosenVoice()
{
    m_levels.addRowWithSmallBlind(100, 200, 0, 0, 10);
    const platform::SpeechOptions voice{QStringLiteral("test"), QStringLiteral("Bob"), 4, 35};
    m_announcer->setOptions({true, minutes(1), voice});
    run(QStringLiteral("b"));
    // The recorder keeps the voice options along with the text, so this checks that they arrive at
    // the speech seam unchanged.
    QCOMPARE(SpeechRecorder::spoken(), (QList<platform::SpokenSentence>{
                                           {QStringLiteral("Level one. Small blind one hundred, big blind two hundred."), voice}}));
}

// The settings change while a level runs: the new warning counts for it, and switching speech off silences it.
void AnnouncerTest::newOptionsTakeEffectAtOnce()
{
    m_levels.addRowWithSmallBlind(100, 200, 0, 0, 10);
    m_levels.addRowWithSmallBlind(200, 400, 0, 0, 10);
    m_announcer->setOptions({true, minutes(0), {}});
    run(QStringLiteral("b s60"));
    m_announcer->setOptions({true, minutes(2), {}});
    // 60 and 420 seconds make 480 of 600, leaving the two minutes of the warning set in mid-level.
    run(QStringLiteral("s420"));
    QCOMPARE(SpeechRecorder::spokenTexts().last(), QStringLiteral("Two minutes left in this level."));
    m_announcer->setOptions({false, minutes(2), {}});
    run(QStringLiteral("s600"));
    // The last 600 seconds pass the start of level two and end with two minutes left in it.
    // Neither is spoken, so the count stays at the opening sentence and the one warning.
    QCOMPARE(SpeechRecorder::spokenTexts().size(), 2);
}

QTEST_GUILESS_MAIN(AnnouncerTest)
#include "tst_Announcer.moc"
