#include "RoundData.h"

using namespace std::chrono;

const QString RoundData::NoBreakLeft = QStringLiteral("\u2014");
const QString RoundData::OverTitle = QStringLiteral("Tournament Over");

namespace {
seconds roundedUp(milliseconds time)
{
    return time <= milliseconds::zero() ? seconds::zero() : ceil<seconds>(time);
}

QString pair(int a, int b)
{
    return QStringLiteral("%1/%2").arg(QString::number(a), QString::number(b));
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

QString RoundData::minutesAndSeconds(seconds time)
{
    const qint64 total = std::max<qint64>(0, time.count());
    return QStringLiteral("%1:%2").arg(QString::number(total / 60), QString::number(total % 60).rightJustified(2, '0'));
}

platform::PlistDict RoundData::toDictionary() const
{
    platform::PlistDict dict;
    if (phase == Phase::NotBegun)
        return dict;
    const std::optional<seconds> breakIn = shownNextBreak();
    QString level;
    switch (phase) {
    case Phase::Break:
        level = QStringLiteral("Break Time Remaining");
        break;
    case Phase::Over:
        level = OverTitle;
        break;
    default:
        level = QStringLiteral("Round %1 Time Remaining").arg(currentRound + 1);
        break;
    }
    dict.insert(QStringLiteral("Players"), pair(playersRemaining, playersTotal));
    dict.insert(QStringLiteral("Break"), breakIn ? minutesAndSeconds(*breakIn) : NoBreakLeft);
    dict.insert(QStringLiteral("LevelTime"), minutesAndSeconds(shownTimeLeft()));
    dict.insert(QStringLiteral("Stack"), QString::number(averageStack));
    dict.insert(QStringLiteral("Level"), level);
    dict.insert(QStringLiteral("Ante"), ante);
    dict.insert(QStringLiteral("Blinds"), hasLevel ? pair(smallBlind, bigBlind) : QString());
    dict.insert(QStringLiteral("NextLevels"), hasNextLevel ? pair(nextSmallBlind, nextBigBlind) : QString());
    return dict;
}
