// What a field of any size costs: Begin, every second's update and the memory, run on demand (not by
// ctest). See bench/README.md.
#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QSpinBox>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <limits>
#include <memory>
#include <vector>

#include "Alerts.h"
#include "FakeTimeSource.h"
#include "LevelDataContainer.h"
#include "MainWindow.h"
#include "Paths.h"
#include "TournamentClock.h"
#include "TournamentLimits.h"
#include "Varnello.h"

using namespace std::chrono;

namespace {

constexpr int MostInt = std::numeric_limits<int>::max();
constexpr double BeginTargetMs = 50;
constexpr double MemoryTargetMb = 100;
// A second's update may not grow with the field: at most this far above the 10-player one (the machine
// is shared, and longer figures take a little longer to draw).
bool sameCost(double ms, double reference)
{
    return ms <= reference * 1.5 + 0.1;
}

LevelDataContainer structure()
{
    LevelDataContainer levels(QStringLiteral("Bench"));
    for (int i = 0; i < 20; ++i)
        levels.addRowWithSmallBlind(25 * (i + 1), 50 * (i + 1), 0, qint8(i % 4 == 3), 20);
    return levels;
}

// A tournament for money, with rebuys: the figures the clock shows every second.
TournamentMoney money()
{
    TournamentMoney money;
    money.buyIn = 100;
    money.fee = 10;
    money.rebuysAllowed = true;
    money.rebuyPrice = 100;
    money.rebuyChips = 5000;
    money.rebuyLastLevel = 4;
    return money;
}

double megabytes(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').first().toDouble() / 1024;
    return 0;
}

double msSince(const QElapsedTimer& timer)
{
    return timer.nsecsElapsed() / 1e6;
}

struct Seconds {
    double median = 0;
    double worst = 0;
};

// `count` seconds of the clock, each timed from the time source's step to the last view drawn.
template <typename Step>
Seconds timeSeconds(FakeTimeSource& time, TournamentClock& clock, int count, Step afterUpdate)
{
    std::vector<double> each;
    for (int i = 0; i < count; ++i) {
        time.advance(seconds(1));
        QElapsedTimer took;
        took.start();
        clock.updateCountDown();
        afterUpdate();
        each.push_back(msSince(took));
    }
    std::sort(each.begin(), each.end());
    return Seconds{each[each.size() / 2], each.back()};
}

// The engine alone, for fields from 10 players to beyond the most the clock counts.
int engine()
{
    const LevelDataContainer levels = structure();
    std::printf("engine: Begin and a second's update (median of 600, and the worst) by the players entered\n");
    std::printf("  %12s %10s %10s %12s %12s %8s\n", "players", "counted", "begin ms", "second ms", "worst ms",
                "places");
    double reference = -1;
    bool ok = true;
    for (int players : {10, 1000, 100000, TournamentLimits::MaxPlayers, MostInt}) {
        FakeTimeSource time;
        TournamentClock clock(time);
        clock.setSettingsProvider([] {
            ClockSettings settings;
            settings.breakLength = minutes(10);
            return settings;
        });
        TournamentStart start;
        start.players = players;
        start.startingStack = 10000;
        start.money = MoneyLedger(money());
        QElapsedTimer took;
        took.start();
        clock.beginTournament(levels, start);
        const double begin = msSince(took);
        const Seconds second = timeSeconds(time, clock, 600, [&] { clock.snapshot(); });
        const RoundData data = clock.snapshot();
        std::printf("  %12d %10d %10.3f %12.4f %12.4f %8lld\n", players, data.playersTotal, begin, second.median,
                    second.worst, qlonglong(data.payouts.size()));
        if (reference < 0)
            reference = second.median;
        ok = ok && begin < BeginTargetMs && sameCost(second.median, reference);
    }
    std::printf("  peak memory %.1f MB\n", megabytes("VmHWM:"));
    std::printf("  %s\n", ok ? "PASS (Begin under 50 ms; a second costs the same for every field)" : "FAIL");
    return ok ? 0 : 1;
}

// The real app's assembly on a time source of its own: the players typed in the setup tab, Begin pressed.
struct App {
    QTemporaryDir preferences;
    FakeTimeSource time;
    std::unique_ptr<Varnello> app;

    App()
    {
        platform::setPreferencesDirectory(preferences.path());
        platform::AlertScript::enable();
        app = std::make_unique<Varnello>(time);
        app->mainWindow().resize(1280, 800);
        app->mainWindow().show();
        // Played for money, so the prize pool and payouts are on every board.
        QSpinBox* buyIn = child<QSpinBox>("buyIn");
        buyIn->setValue(100);
        emit buyIn->editingFinished();
        QApplication::processEvents();
    }
    template <typename T>
    T* child(const char* name) const
    {
        return app->mainWindow().findChild<T*>(QString::fromLatin1(name));
    }
    // Types the players and presses Begin; the time until the window is drawn again.
    double begin(const QString& players)
    {
        child<QLineEdit>("numberOfPlayers")->setText(players);
        child<QLineEdit>("initialStack")->setText(QStringLiteral("10000"));
        platform::AlertScript::clear();
        platform::AlertScript::answer({1});
        QElapsedTimer took;
        took.start();
        child<QAbstractButton>("beginFromSetupButton")->click();
        QApplication::processEvents();
        return msSince(took);
    }
    Seconds seconds(int count)
    {
        return timeSeconds(time, app->tournamentClock(), count, [] { QApplication::processEvents(); });
    }
    void end() { app->tournamentClock().endTournament(); }
};

// Fields from 10 players to the most, then the count asked for (typed as given, so it may be refused).
int inTheApp(const QString& asked)
{
    App real;
    QStringList fields = {QStringLiteral("10"), QStringLiteral("1000"), QStringLiteral("100000"),
                          QString::number(TournamentLimits::MaxPlayers)};
    if (!fields.contains(asked))
        fields << asked;
    std::printf("app: players typed, Begin pressed, then 300 seconds (median and worst of a second's update, to the "
                "views drawn)\n");
    std::printf("  %12s %10s %10s %12s %12s %8s\n", "typed", "counted", "begin ms", "second ms", "worst ms", "places");
    bool ok = true;
    double reference = -1;
    for (const QString& players : std::as_const(fields)) {
        const double begin = real.begin(players);
        ok = ok && begin < BeginTargetMs;
        if (!real.app->tournamentClock().tourneyInSession()) {
            const QList<platform::AlertRecord> alerts = platform::AlertScript::shown();
            std::printf("  %12s %10s %10.2f   refused: \"%s\"\n", qPrintable(players), "-", begin,
                        alerts.isEmpty() ? "" : qPrintable(alerts.first().message));
            continue;
        }
        const Seconds second = real.seconds(300);
        const RoundData data = real.app->tournamentClock().snapshot();
        std::printf("  %12s %10d %10.2f %12.3f %12.3f %8lld\n", qPrintable(players), data.playersTotal, begin,
                    second.median, second.worst, qlonglong(data.payouts.size()));
        if (reference < 0)
            reference = second.median;
        ok = ok && sameCost(second.median, reference);
        real.end();
    }
    const double peak = megabytes("VmHWM:");
    std::printf("  memory: %.1f MB now, peak %.1f MB\n", megabytes("VmRSS:"), peak);
    ok = ok && peak < MemoryTargetMb;
    std::printf("  %s\n", ok ? "PASS (Begin under 50 ms, under 100 MB, a second as with 10 players)" : "FAIL");
    return ok ? 0 : 1;
}

void usage()
{
    std::printf("usage: bench_prize_figures engine\n"
                "       bench_prize_figures app [players=2147483647]\n");
}
} // namespace

int main(int argc, char* argv[])
{
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (mode == QStringLiteral("engine")) {
        QCoreApplication app(argc, argv);
        return engine();
    }
    if (mode == QStringLiteral("app")) {
        QApplication app(argc, argv);
        return inTheApp(argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString::number(MostInt));
    }
    usage();
    return 2;
}
