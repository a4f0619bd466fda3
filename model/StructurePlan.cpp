/*
 * Searches for a blind structure whose estimated length comes close to the length a request asks
 * for. make() rejects unusable requests, then bestFor() runs through pairs of growth and starting
 * depth; for each pair build() lays out the levels and expectedLength() estimates how long they
 * last. The pair with the smallest relative error wins. When even that misses by more than a
 * tenth, make() repeats the whole search with other level lengths to find one it can advise. The
 * only state kept between calls is the constant table of easy blinds.
 */
#include "StructurePlan.h"

#include <QLocale>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

#include "ChipAmounts.h"
#include "EndEstimate.h"
#include "Reason.h"

using namespace std::chrono;

namespace {
// Blinds a room reads easily: 1, 1.2, 1.5, 1.6, 2, 2.5, 3, 4, 5, 6, 8 times a power of ten.
const QList<qint64>& niceValues()
{
    // Built once, in ascending order, which both loops over it rely on. The steps are tenths, so
    // 12 stands for 1.2: at power 1 it gives no whole number and is dropped, at power 10 it gives
    // 12. The last value is 800,000,000.
    static const QList<qint64> values = [] {
        QList<qint64> v;
        constexpr std::array<int, 11> steps = {10, 12, 15, 16, 20, 25, 30, 40, 50, 60, 80};
        for (qint64 power = 1; power <= 100'000'000; power *= 10)
            for (int step : steps)
                if (step * power % 10 == 0)
                    v.append(step * power / 10);
        return v;
    }();
    return values;
}

bool payable(qint64 amount, const QList<int>& inPlay)
{
    // An empty list means no chip set was given, so every amount counts as payable.
    return inPlay.isEmpty() || chipamounts::payable(amount, inPlay);
}

// The easy big blind nearest the target whose half the chips in play pay too, growing 1.2 to 1.5 times
// from the last one where such a blind exists, else the least one above it.
std::optional<qint64> bigBlindNear(double target, qint64 above, const QList<int>& inPlay)
{
    // best is the nearest blind within the growth limits, least the first usable one above the
    // last blind. With no chip set, 2 is followed by 4: the limits allow 2.4 to 3, and 3 is odd,
    // so only least is found.
    std::optional<qint64> best;
    std::optional<qint64> least;
    double bestDistance = 0;
    for (qint64 bb : niceValues()) {
        if (bb <= above || bb % 2 != 0 || !payable(bb, inPlay) || !payable(bb / 2, inPlay))
            continue;
        if (!least)
            least = bb;
        // The first level has no blind before it, so any size will do. The 1e-9 keeps a blind that
        // lies exactly on a limit, such as 120 after 100, from being lost to floating-point
        // rounding.
        const bool smooth = above == 0 || (double(bb) >= StructurePlan::MinGrowth * double(above) - 1e-9 &&
                                           double(bb) <= StructurePlan::MaxGrowth * double(above) + 1e-9);
        if (!smooth)
            continue;
        // Distance is measured as a ratio, not in chips: for a target of 110, 120 (a factor of
        // 1.09) is nearer than 100 (a factor of 1.10). On a tie the smaller blind stays.
        const double distance = std::abs(std::log(double(bb) / target));
        if (!best || distance < bestDistance) {
            best = bb;
            bestDistance = distance;
        }
    }
    return best ? best : least;
}

// An ante of about an eighth of the big blind, never below the smallest chip in play.
qint64 classicAnte(qint64 bigBlind, const QList<int>& inPlay)
{
    qint64 ante = 0;
    for (qint64 v : niceValues()) {
        // The values ascend, so the last payable one before the limit is the largest. A big blind
        // of 200 gives 25; with 25 as the smallest chip, 100 has a limit of 12.5, finds nothing
        // and falls back to 25 below.
        if (double(v) > double(bigBlind) / 8.0)
            break;
        if (payable(v, inPlay))
            ante = v;
    }
    if (ante == 0)
        ante = inPlay.isEmpty() ? 1 : inPlay.first();
    return ante;
}

QString hoursAndMinutes(minutes length)
{
    // Negative lengths show as 0:00; 95 minutes show as 1:35.
    const qint64 m = std::max<qint64>(0, length.count());
    return QStringLiteral("%1:%2").arg(m / 60).arg(m % 60, 2, 10, QLatin1Char('0'));
}

// The best plan so far and its relative error; the huge starting error lets the first candidate
// replace it.
struct Attempt {
    Plan plan;
    double error = 1e9;
};

Attempt bestFor(const PlanRequest& request)
{
    // Deep stacks first; shallower or deeper ones only when the growth alone cannot meet the time.
    constexpr std::array<int, 7> depths = {100, 75, 125, 50, 150, 200, 40};
    Attempt best;
    // Used as a divisor below, so the length must be above 0; make() checks that before it calls.
    const double asked = double(request.length.count());
    for (int depth : depths) {
        // 31 growths from 1.20 to 1.50. Only a strictly smaller error replaces the best, so on a
        // tie the earlier depth and the slower growth stay.
        for (int step = 0; step <= 30; ++step) {
            const double growth = StructurePlan::MinGrowth + step * 0.01;
            LevelDataContainer levels = StructurePlan::build(request, growth, depth);
            int played = 0;
            const minutes expected = StructurePlan::expectedLength(request, levels, &played);
            // The error is a share of the asked length: 270 minutes expected for 240 asked gives
            // 0.125. The 1.0 added for too few levels puts a candidate beyond the 0.10 that make()
            // accepts, yet leaves it usable if nothing better turns up.
            double error = std::abs(double(expected.count()) - asked) / asked;
            if (played < StructurePlan::MinLevels)
                error += 1.0; // over almost before it began
            if (error < best.error) {
                best.error = error;
                best.plan.levels = std::move(levels);
                best.plan.expected = expected;
                best.plan.growth = growth;
                best.plan.startingDepth = depth;
            }
        }
        // Checked only after a depth's whole range of growths, so the best growth of that depth is
        // kept. Between 0.05 and 0.10 the plan would already fit, but the other depths still get
        // their chance.
        if (best.error <= 0.05)
            break;
    }
    return best;
}
} // namespace

LevelDataContainer StructurePlan::build(const PlanRequest& request, double growth, int depth)
{
    LevelDataContainer levels;
    levels.setChipSet(request.chips);
    levels.setBigBlindAnte(request.bigBlindAnte);
    QList<int> inPlay = request.chips.denominations();
    const qint64 total = qint64(std::max(1, request.players)) * std::max<qint64>(1, request.startingStack);
    // The unrounded big blind: a stack of 10,000 at depth 100 starts at 100. It is never below 2,
    // the smallest blind with a whole half.
    double target = std::max(2.0, double(request.startingStack) / depth);
    qint64 bigBlind = 0;
    for (int i = 0; i < MaxLevels; ++i) {
        // i is 0-based: with a break every 4 levels, the first level after a break is i = 4, the
        // fifth. Chips leave only there, and the last one always stays. With 25, 100 and 500 in
        // play, the 25 goes once the target reaches 400, a small blind of 200.
        const bool afterBreak = i > 0 && request.breakEvery > 0 && i % request.breakEvery == 0;
        if (afterBreak)
            while (inPlay.size() >= 2 && target / 2.0 >= 2.0 * inPlay[1])
                inPlay.removeFirst();
        const std::optional<qint64> bb = bigBlindNear(target, bigBlind, inPlay);
        // The structure ends where no larger payable blind is left; the limit keeps the casts to
        // int below in range.
        if (!bb || *bb > std::numeric_limits<int>::max() / 2)
            break;
        bigBlind = *bb;
        qint64 ante = 0;
        if (request.anteFrom > 0 && i + 1 >= request.anteFrom)
            ante = request.bigBlindAnte ? bigBlind : classicAnte(bigBlind, inPlay);
        const bool breakAfter = request.breakEvery > 0 && (i + 1) % request.breakEvery == 0;
        levels.addRowWithSmallBlind(int(bigBlind / 2), int(bigBlind), int(ante), breakAfter ? 1 : 0,
                                    request.levelMinutes);
        // One big blind now covers all the chips in the tournament, so later levels would serve no
        // purpose.
        if (bigBlind >= total)
            break;
        // The unrounded target grows, not the rounded blind, so rounding errors don't add up from
        // level to level.
        target *= growth;
    }
    // Stays 0 if there is no estimate; then the first three levels are kept.
    int played = 0;
    expectedLength(request, levels, &played);
    // A few levels beyond the expected end, in case the room plays slower than the estimate.
    QList<int> beyond;
    // With 12 levels played, indexes 0 to 14 stay and deletion starts at 15.
    for (int i = played + 3; i < levels.numberOfLevels(); ++i)
        beyond.append(i);
    levels.deleteRows(beyond);
    // No level follows the last one, so a break after it would lead nowhere.
    if (levels.numberOfLevels() > 0)
        levels.setBreakAt(levels.numberOfLevels() - 1, 0);
    return levels;
}

minutes StructurePlan::expectedLength(const PlanRequest& request, const LevelDataContainer& levels, int* levelsPlayed)
{
    // Both early returns leave levelsPlayed untouched, so callers set it to 0 first.
    if (levels.numberOfLevels() == 0)
        return minutes(0);
    EndPosition start;
    // The forecast starts at the first moment of play: the full first level left, everybody seated
    // and every starting stack in play.
    start.timeLeft = seconds(qint64(levels.getTimeAt(0)) * 60);
    start.playersLeft = request.players;
    start.chipsInPlay = qint64(request.players) * request.startingStack;
    const std::optional<EndForecast> forecast = EndEstimate::forecast(levels, start, request.breakLength);
    if (!forecast)
        return minutes(0);
    // The cast truncates, so the added 30 seconds round to the nearest minute: 89:40 becomes 90,
    // 89:20 stays 89.
    const minutes expected = duration_cast<minutes>(forecast->remaining + seconds(30));
    if (levelsPlayed) {
        // The level being played when the estimate ends.
        qint64 elapsed = 0;
        int level = 0;
        // Break time counts too. With 20-minute levels, a 10-minute break after the fourth and 95
        // minutes expected, level 5 starts at 90 and ends at 110, so 5 levels are played. An end
        // that falls within the break also counts the level after it.
        for (; level < levels.numberOfLevels(); ++level) {
            elapsed += levels.getTimeAt(level);
            if (elapsed >= expected.count())
                break;
            if (levels.getBreakAt(level) != 0)
                elapsed += request.breakLength.count();
        }
        *levelsPlayed = level + 1;
    }
    return expected;
}

Plan StructurePlan::make(const PlanRequest& request)
{
    Plan plan;
    if (request.players < 2 || request.startingStack <= 0 || request.levelMinutes <= 0 || request.length.count() <= 0) {
        plan.advice = platform::because("StructurePlan", "Give the players (2 or more), the starting stack, the length "
                                                         "the room has and the level length, each above 0.")
                          .text();
        return plan;
    }
    Attempt best = bestFor(request);
    plan = best.plan;
    plan.fits = best.error <= 0.10;
    if (plan.fits)
        return plan;
    const bool tooShort = plan.expected > request.length;
    // What would meet the time: the level length nearest the asked one that does.
    std::optional<int> instead;
    // Nearest first: the first that fits is the answer.
    QList<int> lengths = {10, 12, 15, 20, 25, 30, 40, 45, 60, 75, 90};
    // For 20-minute levels the order begins 20, 15, 25, 12, 10, 30.
    std::stable_sort(lengths.begin(), lengths.end(), [&request](int a, int b) {
        return std::abs(a - request.levelMinutes) < std::abs(b - request.levelMinutes);
    });
    for (int minutesPerLevel : std::as_const(lengths)) {
        // Only shorter levels can help when the plan lasts too long, and only longer ones when it
        // ends too early. Each length left costs a full search.
        if (minutesPerLevel == request.levelMinutes || (tooShort != (minutesPerLevel < request.levelMinutes)))
            continue;
        PlanRequest other = request;
        other.levelMinutes = minutesPerLevel;
        if (bestFor(other).error <= 0.10) {
            instead = minutesPerLevel;
            break;
        }
    }
    const QLocale locale;
    const QString asked = hoursAndMinutes(request.length);
    // Both texts number their placeholders alike, because one list of arguments fills whichever is
    // chosen. Keep %1 to %6 in step with that list.
    const platform::Reason outcome =
        tooShort ? platform::because("StructurePlan",
                                     "%1 is too short for %2 players with %3 chips each and %4-minute levels: the "
                                     "quickest smooth structure (the big blind growing at most %5× a level) lasts "
                                     "about %6. It is shown below.")
                 : platform::because("StructurePlan",
                                     "%1 is more than %2 players with %3 chips each need with %4-minute levels: the "
                                     "slowest smooth structure (the big blind growing at least %5× a level) lasts "
                                     "about %6. It is shown below.");
    const platform::Reason next =
        instead ? platform::because("StructurePlan", " For about %1, use %2-minute levels.")
                      .with({asked, QString::number(*instead)})
        : tooShort
            ? platform::because("StructurePlan", " For a shorter tournament, plan fewer players or shorter levels.")
            : platform::because("StructurePlan", " For a longer tournament, plan longer levels or more players.");
    plan.advice = outcome
                      .with({asked, locale.toString(request.players), locale.toString(request.startingStack),
                             QString::number(request.levelMinutes),
                             locale.toString(tooShort ? MaxGrowth : MinGrowth, 'f', 1), hoursAndMinutes(plan.expected)})
                      .text() +
                  next.text();
    return plan;
}
