#include "EndEstimate.h"

#include <QList>

#include <algorithm>

#include "LevelDataContainer.h"

using namespace std::chrono;

namespace {
// How much of "blinds and antes × minutes" one stage of the tournament takes, and at how many players
// a hand's antes are counted.
struct Stage {
    double need = 0;
    int seated = EndEstimate::Seats;
};

double pressure(const LevelDataContainer& levels, int level, int seated)
{
    const double ante = levels.getAnteAt(level);
    return double(levels.getSmallBlindAt(level)) + double(levels.getBigBlindAt(level)) +
           (levels.bigBlindAnte() ? ante : ante * seated);
}

// Above a full table players go out across many tables, as a whole (the count of tables falls with the
// field); at the last table one by one.
QList<Stage> stages(int players, double chips)
{
    QList<Stage> result;
    const int seats = EndEstimate::Seats;
    if (players > seats)
        result.append({seats * chips / EndEstimate::Rate * (1.0 / seats - 1.0 / players), seats});
    for (int m = std::min(players, seats); m >= 2; --m)
        result.append({chips / (EndEstimate::Rate * m), m});
    return result;
}

constexpr double MaxMinutes = 60.0 * 24 * 30;
} // namespace

std::optional<EndForecast> EndEstimate::forecast(const LevelDataContainer& levels, const EndPosition& position,
                                                 seconds breakLength)
{
    const int n = levels.numberOfLevels();
    if (position.playersLeft <= 1)
        return EndForecast{};
    if (n == 0 || position.chipsInPlay <= 0)
        return std::nullopt;
    const QList<Stage> toPlay = stages(position.playersLeft, double(position.chipsInPlay));
    qsizetype stage = 0;
    double need = toPlay[0].need;
    double minutes = 0;
    int level = std::clamp(position.level, 0, n - 1);
    double left = std::max<qint64>(0, position.timeLeft.count()) / 60.0;
    if (position.onBreak) {
        minutes += left;
        if (level + 1 >= n)
            return std::nullopt;
        ++level;
        left = levels.getTimeAt(level);
    }
    while (minutes < MaxMinutes) {
        const bool last = level + 1 >= n;
        const double planned = left; // the level's own time left; the last level is taken to go on
        if (last)
            left = MaxMinutes;
        while (left > 0) {
            const double p = pressure(levels, level, toPlay[stage].seated);
            if (p <= 0)
                break;
            const double take = need / p;
            if (take > left) {
                need -= p * left;
                minutes += left;
                left = 0;
                break;
            }
            minutes += take;
            left -= take;
            if (++stage == toPlay.size()) {
                EndForecast result;
                result.remaining = seconds(qint64(minutes * 60.0 + 0.5));
                result.beyondLastLevel = last && MaxMinutes - left > planned;
                return result;
            }
            need = toPlay[stage].need;
        }
        if (last)
            return std::nullopt;
        if (levels.getBreakAt(level) != 0)
            minutes += breakLength.count() / 60.0;
        ++level;
        left = std::max(0, levels.getTimeAt(level));
    }
    return std::nullopt;
}

QString EndEstimate::explanation()
{
    return QStringLiteral(
        "Expected end: players go out faster as the blinds and antes of a hand grow against the average "
        "stack (about one knock-out a minute per table when they equal it). The estimate plays the levels "
        "to come, breaks included, against the players left and the chips in play.");
}
