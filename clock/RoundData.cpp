/*
 * Rounds the remaining times up to whole seconds for display.
 */
#include "RoundData.h"

using namespace std::chrono;

namespace {
// 1 ms gives 1 s; -1500 ms gives 0, not -1 s.
seconds roundedUp(milliseconds time)
{
    return time <= milliseconds::zero() ? seconds::zero() : ceil<seconds>(time);
}
} // namespace

seconds RoundData::shownTimeLeft() const
{
    return roundedUp(timeLeft);
}

std::optional<seconds> RoundData::shownNextBreak() const
{
    if (!nextBreak)
        return std::nullopt;
    return roundedUp(*nextBreak);
}
