#include "RoundData.h"

#include <QLocale>

#include "MoneyFormat.h"
#include "PayoutStructure.h"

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
    // Chip totals are grouped as the money beside them is (3,600,000 beside $120,000).
    const QLocale locale;
    dict.insert(QStringLiteral("Stack"), locale.toString(averageStack));
    dict.insert(QStringLiteral("Level"), level);
    dict.insert(QStringLiteral("Ante"), ante);
    dict.insert(QStringLiteral("Blinds"), hasLevel ? pair(smallBlind, bigBlind) : QString());
    dict.insert(QStringLiteral("NextLevels"), hasNextLevel ? pair(nextSmallBlind, nextBigBlind) : QString());
    if (hasMoney) {
        dict.insert(QStringLiteral("PrizePool"), MoneyFormat(currency).format(prizePool));
        dict.insert(QStringLiteral("Payouts"), payoutsText());
        dict.insert(QStringLiteral("PlacesPaid"), locale.toString(payouts.size()));
        dict.insert(QStringLiteral("ChipsInPlay"), locale.toString(chipsInPlay));
        dict.insert(QStringLiteral("Rebuys"), locale.toString(rebuys));
        dict.insert(QStringLiteral("AddOns"), locale.toString(addOns));
    }
    return dict;
}

QString RoundData::payoutsText(int places) const
{
    const MoneyFormat format(currency);
    QStringList parts;
    for (qsizetype i = 0; i < payouts.size() && i < places; ++i)
        parts << QStringLiteral("%1 %2").arg(PayoutStructure::ordinal(int(i) + 1), format.format(payouts[i]));
    if (payouts.size() > places)
        parts << QStringLiteral("%1 paid").arg(QLocale().toString(payouts.size()));
    return parts.join(QStringLiteral(" \u00B7 "));
}
