// Clock accuracy and cost, run on demand (not by ctest). See bench/README.md.
#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>
#include <thread>
#include <vector>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

#include "Alerts.h"
#include "Children.h"
#include "ClockPage.h"
#include "FakeTimeSource.h"
#include "FitLabel.h"
#include "LevelDataContainer.h"
#include "MainWindow.h"
#include "Paths.h"
#include "PropertyList.h"
#include "Settings.h"
#include "SetupController.h"
#include "SetupPage.h"
#include "TimeSource.h"
#include "TournamentClock.h"
#include "TourneyController.h"
#include "Varnello.h"

using namespace std::chrono;
using Phase = RoundData::Phase;

namespace {

// Plays a tournament structure through the clock and compares what the clock reports with an ideal
// timetable computed from the same structure. schedule() lays levels and breaks end to end, and
// elementAt() finds the one that a given time since Begin falls in. simulated() steps the clock by
// hand on a fake time source, while Watch makes the comparison from the signals of a clock running
// in an event loop. Watch ignores updates until its begin is set, so each run has to work out the
// true start first. Exit codes are 0 for a pass, 1 for a missed target and 2 for wrong arguments.
struct Element {
    Phase phase;
    int level;
    nanoseconds start;
    nanoseconds length;
};

// The ideal schedule of a structure: every element starts when the one before ends.
std::vector<Element> schedule(const LevelDataContainer& levels, minutes breakLength)
{
    std::vector<Element> result;
    nanoseconds at{0};
    // With 20-minute levels, a break after every fourth and 15-minute breaks, levels 0 to 3 start
    // at 0, 20, 40 and 60 min, the break at 80 and level 4 at 95.
    for (int i = 0; i < levels.numberOfLevels(); ++i) {
        const nanoseconds length = minutes(levels.getTimeAt(i));
        result.push_back({Phase::Level, i, at, length});
        at += length;
        // A break flagged on the last level is dropped, since no level follows it.
        if (levels.getBreakAt(i) && i + 1 < levels.numberOfLevels()) {
            // A break carries the index of the level before it; the checks compare this index with
            // the clock's currentRound.
            result.push_back({Phase::Break, i, at, breakLength});
            at += breakLength;
        }
    }
    return result;
}

// Each element owns its start but not its end, so a boundary moment belongs to the element that
// begins there. The result points into the vector, which must stay alive and unchanged; it is null
// before the start and once the schedule has run out.
const Element* elementAt(const std::vector<Element>& elements, nanoseconds sinceBegin)
{
    for (const Element& e : elements)
        if (sinceBegin >= e.start && sinceBegin < e.start + e.length)
            return &e;
    return nullptr;
}

double secondsOf(nanoseconds d)
{
    return duration<double>(d).count();
}

// With breakEvery 4 the rows at index 3, 7, 11 and so on get a break; 0 gives none, and is tested
// first because the remainder by zero is undefined.
LevelDataContainer structure(int levelCount, int levelMinutes, int breakEvery)
{
    LevelDataContainer levels(QStringLiteral("Bench"));
    for (int i = 0; i < levelCount; ++i)
        levels.addRowWithSmallBlind(25 * (i + 1), 50 * (i + 1), 0, qint8(breakEvery > 0 && (i + 1) % breakEvery == 0),
                                    levelMinutes);
    return levels;
}

ClockSettings benchSettings(minutes breakLength)
{
    ClockSettings settings;
    settings.breakLength = breakLength;
    return settings;
}

// An 8-hour tournament on the fake clock: the wake-ups come late by a random amount, now and then
// the machine stalls for up to 20 minutes. Every update is checked against the ideal schedule.
int simulated(double hoursToRun)
{
    FakeTimeSource time;
    const minutes breakLength(15);
    // 40 levels of 20 min and 9 breaks of 15 min make 935 min, about 15.6 h, so the default 8
    // hours end well inside the schedule.
    const LevelDataContainer levels = structure(40, 20, 4);
    const std::vector<Element> ideal = schedule(levels, breakLength);
    TournamentClock clock(time);
    clock.setSettingsProvider([&] { return benchSettings(breakLength); });

    nanoseconds worstLeft{0}, worstStart{0}, worstShown{0};
    long updates = 0, transitions = 0, wrongElement = 0, wakeUps = 0;
    // Set before the slot below is connected, so that an elementStarted sent from within
    // beginTournament() already has a start to be measured from.
    nanoseconds begin = time.monotonicNow();
    QObject::connect(&clock, &TournamentClock::elementStarted, [&](const RoundData& data, bool) {
        ++transitions;
        // Works back from the update to the start of the element: the moment of the update less
        // the part already played. For level 4, an update at 95:02 with 19:58 of 20:00 left gives
        // 95:02 - 0:02 = 95:00.
        const nanoseconds start = data.at - (nanoseconds(data.elementLength) - nanoseconds(data.timeLeft)) - begin;
        // The extra nanosecond lets a start that is 1 ns early still find its own element;
        // otherwise it would be measured against the start of the element before.
        const Element* e = elementAt(ideal, start + nanoseconds(1));
        if (!e)
            return;
        worstStart = std::max(worstStart, nanoseconds(std::abs((start - e->start).count())));
    });
    clock.beginTournament(levels, 100, 10000);
    begin = time.monotonicNow();

    // A fixed seed repeats the same delays from run to run, so results can be compared.
    std::mt19937 random(13);
    std::uniform_int_distribution<int> lateMs(0, 40);
    // Both ends are included, so a stall has one chance in 20001 at each wake-up.
    std::uniform_int_distribution<int> stallChance(0, 20000);
    std::uniform_int_distribution<int> stallSeconds(1, 1200);
    const nanoseconds end = begin + duration_cast<nanoseconds>(duration<double, std::ratio<3600>>(hoursToRun));
    while (time.monotonicNow() < end && clock.tourneyInSession()) {
        // No event loop runs here, so the wake timer cannot fire by itself. It is only asked for
        // the interval the clock chose, and the updateCountDown() call below takes the place of
        // its timeout.
        nanoseconds wait = milliseconds(clock.wakeTimer().interval()) + milliseconds(lateMs(random));
        if (stallChance(random) == 0)
            wait += seconds(stallSeconds(random));
        time.advance(wait);
        ++wakeUps;
        clock.updateCountDown();
        ++updates;
        const RoundData data = clock.snapshot();
        // The time of the snapshot itself is used, so the comparison holds for the moment the data
        // describes.
        const nanoseconds since = data.at - begin;
        const Element* e = elementAt(ideal, since);
        // Past the end of the schedule there is nothing to compare; the clock must then be in
        // Phase::Over, or the update counts as wrong.
        if (!e) {
            wrongElement += data.phase != Phase::Over;
            continue;
        }
        if (e->phase != data.phase || e->level != data.currentRound) {
            ++wrongElement;
            continue;
        }
        const nanoseconds trueLeft = e->start + e->length - since;
        worstLeft = std::max(worstLeft, nanoseconds(std::abs((nanoseconds(data.timeLeft) - trueLeft).count())));
        // The expected figure is rounded up to whole seconds: with 12.3 s truly left, 13 should be
        // shown.
        worstShown = std::max(
            worstShown, nanoseconds(std::abs((nanoseconds(data.shownTimeLeft()) - ceil<seconds>(trueLeft)).count())));
    }
    const double simulatedSeconds = secondsOf(time.monotonicNow() - begin);
    std::printf("simulated: %.2f h, %ld updates, %ld transitions, %.2f wake-ups per simulated second\n",
                simulatedSeconds / 3600, updates, transitions, wakeUps / simulatedSeconds);
    std::printf("  time left error at an update: max %.6f s   shown second error: max %.0f s\n", secondsOf(worstLeft),
                secondsOf(worstShown));
    std::printf("  schedule error (element starts vs. ideal): max %.6f s   updates in the wrong element: %ld\n",
                secondsOf(worstStart), wrongElement);
    // The schedule error must be exactly zero, because late wake-ups may delay an update but must
    // not shift the start of an element. The shown second error is printed but does not decide the
    // result.
    const bool ok = worstLeft <= milliseconds(100) && worstStart == nanoseconds::zero() && wrongElement == 0;
    std::printf("  %s\n", ok ? "PASS (error <= 0.1 s, schedule error 0)" : "FAIL");
    return ok ? 0 : 1;
}

// Keeps every core busy while it lives.
class Load {
public:
    // threads: 0 for none, -1 for one per core.
    explicit Load(int threads)
    {
        if (threads == 0)
            return;
        // hardware_concurrency() may return 0 when the number of cores is unknown, so at least one
        // thread is started.
        const unsigned n = threads > 0 ? unsigned(threads) : std::max(1u, std::thread::hardware_concurrency());
        for (unsigned i = 0; i < n; ++i)
            m_threads.emplace_back([this] {
                // volatile keeps the compiler from removing a loop whose result nobody reads.
                volatile double x = 1;
                while (!m_stop.load(std::memory_order_relaxed))
                    x = std::sqrt(x + 1.0);
            });
        std::printf("load: %zu busy threads\n", m_threads.size());
    }
    ~Load()
    {
        // The flag must be set before the joins, or the threads would spin on and join() would not
        // return.
        m_stop = true;
        for (std::thread& t : m_threads)
            t.join();
    }

private:
    std::atomic<bool> m_stop{false};
    std::vector<std::thread> m_threads;
};

// User and system time of the whole process, all its threads included, so callers take the
// difference of two readings.
double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Watches a running clock on the real time source: at every change of the shown second, how far the
// time left is from the truth and how late the figure changed.
struct Watch {
    // Not owned; must point to a schedule that outlives the watch before begin is set.
    const std::vector<Element>* ideal = nullptr;
    // Zero means that the start is not known yet, and check() then does nothing.
    nanoseconds begin{0};
    nanoseconds worstLeft{0};
    nanoseconds worstLate{0};
    double lateSum = 0;
    long changes = 0;
    long wakeUps = 0;
    long wrongElement = 0;

    void check(const RoundData& data)
    {
        if (begin == nanoseconds::zero())
            return; // the round data of the Begin click itself, before the start is known
        // Read here rather than taken from data.at, so a delay between the snapshot and this slot
        // counts in the lateness.
        const nanoseconds now = platform::systemTimeSource().monotonicNow();
        const nanoseconds since = now - begin;
        const Element* e = elementAt(*ideal, since);
        if (!e || !data.inSession())
            return;
        if (e->phase != data.phase || e->level != data.currentRound) {
            ++wrongElement;
            return;
        }
        const nanoseconds trueLeft = e->start + e->length - since;
        // Ages the reported time left to the present: 5.0 s left in data taken 0.1 s ago is 4.9 s
        // now.
        const nanoseconds shownLeft = nanoseconds(data.timeLeft) - (now - data.at);
        worstLeft = std::max(worstLeft, nanoseconds(std::abs((shownLeft - trueLeft).count())));
        // The figure now shown became true when the time left fell to it (or the element began).
        const nanoseconds late = std::min(nanoseconds(data.shownTimeLeft()), e->length) - trueLeft;
        // With 10 s shown and 9.97 s truly left, the figure is 0.03 s late. Only values under one
        // second enter the maximum, the mean and the count.
        if (late < seconds(1)) {
            worstLate = std::max(worstLate, late);
            lateSum += secondsOf(late);
            ++changes;
        }
    }
    void print(double wallSeconds) const
    {
        std::printf("  time left error: max %.4f s   shown figure late: max %.4f s, mean %.4f s over %ld changes\n",
                    secondsOf(worstLeft), secondsOf(worstLate), changes ? lateSum / changes : 0.0, changes);
        std::printf("  wake-ups of the clock: %.2f per second   updates in the wrong element: %ld\n",
                    wakeUps / wallSeconds, wrongElement);
    }
    bool ok() const { return worstLeft <= milliseconds(100) && worstLate <= milliseconds(100) && wrongElement == 0; }
};

// Waits in an event loop instead of sleeping, so the clock's timer and its signals go on working
// meanwhile. Fractions are kept to the millisecond: 3.2 becomes 3200 ms.
void runFor(double wallSeconds)
{
    QEventLoop loop;
    QTimer::singleShot(int(wallSeconds * 1000), &loop, &QEventLoop::quit);
    loop.exec();
}

// The engine on the machine's clock for a while, optionally with every core loaded.
int realtime(double wallSeconds, int load)
{
    const minutes breakLength(1);
    // One-minute elements make the clock change level or break every minute. 200 levels and 66
    // breaks last 266 min; updates after that are not checked.
    const LevelDataContainer levels = structure(200, 1, 3);
    const std::vector<Element> ideal = schedule(levels, breakLength);
    TournamentClock clock(platform::systemTimeSource());
    clock.setSettingsProvider([&] { return benchSettings(breakLength); });
    Watch watch;
    watch.ideal = &ideal;
    QObject::connect(&clock.wakeTimer(), &QTimer::timeout, [&] { ++watch.wakeUps; });
    QObject::connect(&clock, &TournamentClock::roundDataChanged, [&](const RoundData& data) { watch.check(data); });
    Load busy(load);
    // A provisional start, so that updates sent during beginTournament() are checked too; it is
    // replaced right after the call.
    watch.begin = platform::systemTimeSource().monotonicNow();
    clock.beginTournament(levels, 10, 1000);
    // The true start according to the clock: the time of the snapshot less the part of the first
    // level already played. The minute here must match the level length given to structure()
    // above.
    watch.begin = clock.snapshot().at - (nanoseconds(minutes(1)) - nanoseconds(clock.snapshot().timeLeft));
    const double cpuBefore = cpuSeconds();
    runFor(wallSeconds);
    std::printf("realtime: %.0f s%s, levels of 1 min with 1-min breaks\n", wallSeconds, load ? " under load" : "");
    watch.print(wallSeconds);
    // cpuSeconds() covers the whole process, so under load the busy threads would drown the
    // clock's own share.
    if (!load)
        std::printf("  CPU of the engine alone: %.3f %% of a core\n", 100 * (cpuSeconds() - cpuBefore) / wallSeconds);
    std::printf("  %s\n", watch.ok() ? "PASS (error <= 0.1 s)" : "FAIL");
    return watch.ok() ? 0 : 1;
}

// A preferences directory of its own, so the benchmark never touches the user's files; sounds on or off.
struct BenchPreferences {
    // Deletes the directory when destroyed, so this object has to outlive whatever uses the files.
    QTemporaryDir directory;
    explicit BenchPreferences(bool sounds)
    {
        platform::setPreferencesDirectory(directory.path());
        platform::PlistDict dict;
        // Everything but the sounds stays at its default, so runs do not depend on the settings of
        // the machine.
        Settings chosen = Settings::defaults();
        chosen.playSounds = sounds;
        settingsfile::write(dict, chosen, settingsfile::all());
        platform::writePropertyList(platform::settingsFilePath(), platform::PlistValue(dict));
    }
};

// The real app's assembly, with its clock page shown: a tournament begun with the Begin button.
struct RealApp {
    // Declared before app on purpose: members are built in order and destroyed in reverse, so the
    // directory and settings are ready before Varnello is built and removed only after it is gone.
    BenchPreferences preferences;
    Varnello app;
    std::vector<Element> ideal;
    Watch watch;

    explicit RealApp(bool sounds)
        : preferences(sounds)
    {
        // A reference to the app's own structure, so the change below reaches the tournament
        // without going through the table.
        LevelDataContainer& levels = app.setupController().getMyLevels();
        levels.setEqualTo(structure(30, 15, 4));
        // Uses the break length from the app's settings, which keeps the ideal schedule in step
        // with what its clock will play.
        ideal = schedule(levels, minutes(app.setupController().settings().breakLength));
        // This pointer and the slots below refer to this very object, so a RealApp must stay where
        // it was built and not be copied or moved.
        watch.ideal = &ideal;
        child<QLineEdit>(app.setupPage(), "numberOfPlayers")->setText(QStringLiteral("40"));
        child<QLineEdit>(app.setupPage(), "initialStack")->setText(QStringLiteral("5000"));
        app.mainWindow().resize(1280, 800);
        app.mainWindow().show();
        QObject::connect(&app.tournamentClock().wakeTimer(), &QTimer::timeout, [this] { ++watch.wakeUps; });
        QObject::connect(&app.tournamentClock(), &TournamentClock::roundDataChanged,
                         [this](const RoundData& data) { watch.check(data); });
    }
    double begin()
    {
        QElapsedTimer took;
        took.start();
        // click() runs directly connected slots before it returns, so the measured time is how
        // long the press holds the window.
        app.clockPage().findChild<QToolButton*>("beginTournamentButton")->click();
        const double ms = took.nsecsElapsed() / 1e6;
        const RoundData data = app.tournamentClock().snapshot();
        // Until this line the watch skips its checks. With 14:59 of a 15:00 level left, the start
        // lies one second before the snapshot.
        watch.begin = data.at - (nanoseconds(data.elementLength) - nanoseconds(data.timeLeft));
        return ms;
    }
};

// Begin Tournament with sounds on, once the app is up (the players are ready by then).
// Cold: at once, before the app had a moment to ready its sound players (as it was before they were).
int beginLatency(bool cold)
{
    RealApp real(true);
    if (!cold)
        runFor(1.0);
    const double ms = real.begin();
    std::printf("begin%s: Begin Tournament with sounds on answered in %.2f ms\n", cold ? " --cold" : "", ms);
    return ms < 16 ? 0 : 1;
}

// The real app's assembly stopped for 10 s by SIGSTOP, as a suspended laptop or a hung disk would.
int sigstop(double stopSeconds)
{
    RealApp real(false);
    real.begin();
    runFor(2.0);
    // Taken before the fork, because the parent may run on briefly until the signal arrives. The
    // loop below therefore waits until the full stop time has passed on the monotonic clock, which
    // goes on while the process is stopped.
    const nanoseconds before = platform::systemTimeSource().monotonicNow();
    const pid_t self = getpid();
    // A stopped process cannot wake itself, so a child sends both signals. It leaves with _exit(),
    // which skips the exit handlers and buffered output it inherited from the parent.
    if (fork() == 0) {
        kill(self, SIGSTOP);
        usleep(useconds_t(stopSeconds * 1e6));
        kill(self, SIGCONT);
        _exit(0);
    }
    // Nothing runs here until the process is continued.
    while (secondsOf(platform::systemTimeSource().monotonicNow() - before) < stopSeconds)
        runFor(0.05);
    real.watch.worstLeft = {};
    real.watch.worstLate = {};
    RoundData first;
    QEventLoop loop;
    // The loop is the context object, so the connection ends with it. The wait has no time limit
    // and needs a running clock that sends a further update.
    QObject::connect(&real.app.tournamentClock(), &TournamentClock::roundDataChanged, &loop, [&](const RoundData& d) {
        first = d;
        loop.quit();
    });
    loop.exec();
    const nanoseconds stopped = platform::systemTimeSource().monotonicNow() - before;
    const nanoseconds since = platform::systemTimeSource().monotonicNow() - real.watch.begin;
    const Element* e = elementAt(real.ideal, since);
    // Past the end of the schedule the true time left is taken as zero.
    const nanoseconds trueLeft = e ? e->start + e->length - since : nanoseconds::zero();
    const double error = std::abs(
        secondsOf(nanoseconds(first.timeLeft) - (platform::systemTimeSource().monotonicNow() - first.at) - trueLeft));
    const QString shown = real.app.clockPage().findChild<FitLabel*>("tabTimeTextField")->text();
    std::printf("sigstop: stopped for %.2f s; the first update after it shows %s, time left %.3f s, truth %.3f s, "
                "error %.4f s\n",
                secondsOf(stopped), qPrintable(shown), duration<double>(first.timeLeft).count(), secondsOf(trueLeft),
                error);
    std::printf("  %s\n", error <= 0.1 ? "PASS (within 0.1 s of the truth)" : "FAIL");
    return error <= 0.1 ? 0 : 1;
}

// Wake-ups and CPU of the real app's assembly while the clock page shows a running tournament.
int cpu(double wallSeconds)
{
    RealApp real(false);
    real.begin();
    runFor(1.0);
    // Wake-ups during the first second, while the window settles, are not counted.
    real.watch.wakeUps = 0;
    const double before = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    runFor(wallSeconds);
    // The time really spent, not the time asked for, is the divisor for both rates.
    const double elapsed = wall.nsecsElapsed() / 1e9;
    const double percent = 100 * (cpuSeconds() - before) / elapsed;
    std::printf("cpu: %.0f s with the clock page shown (platform %s)\n", elapsed,
                qPrintable(QGuiApplication::platformName()));
    real.watch.print(elapsed);
    std::printf("  CPU of the app: %.3f %% of a core\n", percent);
    // Only the wake-ups decide the result, at most 2 per second; the CPU share is just reported.
    return real.watch.wakeUps / elapsed <= 2 ? 0 : 1;
}

// kill -9 in the middle of a level, then a new start: run twice on the same directory (see README).
int crash(const QString& directory)
{
    platform::setPreferencesDirectory(directory);
    // Has to be asked before the app is built and a tournament begun: a state file left by an
    // earlier run is what marks this one as the second.
    const bool second = QFileInfo::exists(platform::tournamentStateFilePath());
    Varnello app;
    app.mainWindow().show();
    if (!second) {
        child<QLineEdit>(app.setupPage(), "numberOfPlayers")->setText(QStringLiteral("30"));
        app.clockPage().findChild<QToolButton*>("beginTournamentButton")->click();
        runFor(3.2);
        // Changes the player count just before the kill, so the second run's output shows whether
        // a late change survived.
        app.tournamentClock().knockoutPlayer();
        std::printf("crash: round %s, %s left, players %s; now kill -9\n",
                    qPrintable(app.clockPage().findChild<FitLabel*>("tabRoundInfo")->text()),
                    qPrintable(app.clockPage().findChild<FitLabel*>("tabTimeTextField")->text()),
                    qPrintable(app.clockPage().findChild<FitLabel*>("tabPlayersRemaining")->text()));
        // SIGKILL leaves no chance to flush, so text still in the buffer would be lost, above all
        // when the output goes to a pipe.
        std::fflush(stdout);
        // Cannot be caught and runs no destructors, so what follows is reached only by the second
        // run.
        raise(SIGKILL);
    }
    platform::AlertScript::enable();
    // The answer is queued before the question comes up, as nobody is there to press a button.
    platform::AlertScript::answer({1});
    app.offerToResumeTournament();
    for (const platform::AlertRecord& alert : platform::AlertScript::shown())
        std::printf("crash: asked \"%s\": %s -> Resume\n", qPrintable(alert.title), qPrintable(alert.message));
    std::printf("crash: resumed at %s, %s left, players %s\n", qPrintable(app.clockPage().findChild<FitLabel*>("tabRoundInfo")->text()),
                qPrintable(app.clockPage().findChild<FitLabel*>("tabTimeTextField")->text()),
                qPrintable(app.clockPage().findChild<FitLabel*>("tabPlayersRemaining")->text()));
    app.tournamentClock().endTournament();
    return 0;
}

void usage()
{
    std::printf("usage: bench_clock simulated [hours=8]\n"
                "       bench_clock realtime [seconds=600] [--load | --load=threads]\n"
                "       bench_clock sigstop [seconds=10]\n"
                "       bench_clock cpu [seconds=60]\n"
                "       bench_clock begin [--cold]\n"
                "       bench_clock crash <directory>   (twice)\n");
}
} // namespace

int main(int argc, char* argv[])
{
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    // Falls back when the argument is missing or not a number: in "realtime --load" the second
    // argument is no number, so the run lasts 600 s.
    const auto number = [&](int index, double fallback) {
        bool ok = false;
        const double value = argc > index ? QString::fromLocal8Bit(argv[index]).toDouble(&ok) : 0;
        return ok ? value : fallback;
    };
    // --load: one busy thread per core; --load=N: N of them.
    int load = 0;
    // Starts after the mode. An N that cannot be read becomes 0, which means no load.
    for (int i = 2; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == QStringLiteral("--load"))
            load = -1;
        else if (arg.startsWith(QStringLiteral("--load=")))
            load = arg.mid(7).toInt();
    }
    if (mode == QStringLiteral("simulated")) {
        // The clock's timers need an application object, but no window is shown here, so the core
        // one is enough.
        QCoreApplication app(argc, argv);
        return simulated(number(2, 8));
    }
    if (mode == QStringLiteral("realtime")) {
        QCoreApplication app(argc, argv);
        return realtime(number(2, 600), load);
    }
    if (mode == QStringLiteral("sigstop") || mode == QStringLiteral("cpu") || mode == QStringLiteral("begin") ||
        mode == QStringLiteral("crash")) {

        // These modes build the real windows, and widgets need a QApplication to exist first.
        QApplication app(argc, argv);
        if (mode == QStringLiteral("sigstop"))
            return sigstop(number(2, 10));
        if (mode == QStringLiteral("cpu"))
            return cpu(number(2, 60));
        if (mode == QStringLiteral("crash"))
            return argc > 2 ? crash(QString::fromLocal8Bit(argv[2])) : 2;
        return beginLatency(argc > 2 && QString::fromLocal8Bit(argv[2]) == QStringLiteral("--cold"));
    }
    usage();
    return 2;
}
