// The seat draw, a knock-out with its balance check and the breaking of a table, timed at 1,000
// entries at 100 tables and 10,000 at 1,000. Run on demand: build/bin/bench_seating [rounds=20]
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "RandomSource.h"
#include "Seating.h"

namespace {

// The slowest of `rounds` runs, in milliseconds.
double slowest(int rounds, const std::function<void()>& prepare, const std::function<void()>& work)
{
    double worst = 0;
    for (int i = 0; i < rounds; ++i) {
        prepare();
        QElapsedTimer timer;
        timer.start();
        work();
        worst = std::max(worst, timer.nsecsElapsed() / 1e6);
    }
    return worst;
}

bool run(QTextStream& out, int entries, double targetMs, int rounds)
{
    platform::SeededRandom random(2026);
    Seating seating(random);
    for (int i = 0; i < entries; ++i)
        seating.addEntry(QStringLiteral("Player %1").arg(i + 1));
    seating.setTables(Seating::defaultTables(entries));
    quint32 seed = 1;

    const double draw = slowest(
        rounds, [] {}, [&] { seating.draw(seed++); });

    // One knock-out at the first table, each round from a fresh draw, so that each one asks for a move.
    const double knockout = slowest(
        rounds, [&] { seating.draw(seed++); },
        [&] {
            for (int s = 1; s <= Seating::DefaultSeatsPerTable; ++s)
                if (const int e = seating.occupant({1, s})) {
                    seating.knockOut(e);
                    break;
                }
        });

    // The knock-out after which the field fits in one table fewer, the break it proposes, and its confirmation.
    int last = 0;
    const double breaking = slowest(
        rounds,
        [&] {
            seating.draw(seed++);
            while (!seating.pendingBreak()) {
                const QList<TableCount> tables = seating.tablesInPlay();
                const int table = tables[int(random.bounded(quint32(tables.size())))].table;
                for (int s = 1; s <= Seating::DefaultSeatsPerTable; ++s)
                    if (const int e = seating.occupant({table, s})) {
                        seating.knockOut(e);
                        last = e;
                        break;
                    }
            }
            seating.undoKnockOut();
        },
        [&] {
            seating.knockOut(last);
            seating.confirmBreak();
        });

    bool ok = true;
    for (const auto& [name, ms] : {std::pair{"draw", draw}, {"knock-out", knockout}, {"break", breaking}}) {
        const bool pass = ms < targetMs;
        ok = ok && pass;
        out << entries << " entries at " << entries / Seating::DefaultSeatsPerTable << " tables, " << name << ": "
            << QString::number(ms, 'f', 2) << " ms (target < " << targetMs << " ms) " << (pass ? "PASS" : "FAIL")
            << Qt::endl;
    }
    return ok;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    QTextStream out(stdout);
    const bool small = run(out, 1000, 5, rounds);
    const bool large = run(out, 10000, 50, rounds);
    return small && large ? 0 : 1;
}
