/*
 * Checks a chip set for entry mistakes and works out how many players the chip case can serve.
 * chipSetProblems collects finished sentences in a fixed order: missing values, shared colours,
 * then the stack total. ChipSupply computes the chips one player takes once, in its constructor,
 * and playersServed and summary both work from that list, whose positions match the rows of its
 * own copy of the chip set.
 */
#include "ChipSetCheck.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>

#include "Reason.h"
#include "TournamentMoney.h"

using platform::because;

QStringList chipSetProblems(const ChipSet& chips, qint64 startingStack)
{
    QStringList problems;
    const QLocale locale;
    for (qsizetype i = 0; i < chips.chips().size(); ++i) {
        const Chip& chip = chips.chips()[i];
        if (chip.value <= 0)
            problems << because("ChipSetCheck", "The chip in row %1 has no value: give it one above 0, or remove it.")
                            .with({QString::number(i + 1)})
                            .text();
    }
    for (qsizetype i = 0; i < chips.chips().size(); ++i) {
        const Chip& chip = chips.chips()[i];
        // Without this, two chips with no colour entered would count as having the same one.
        if (chip.colour.isEmpty())
            continue;
        // Each row is compared with earlier rows only and stops at the first match, so three chips
        // of one colour give two sentences, both naming the first.
        for (qsizetype j = 0; j < i; ++j) {
            const Chip& earlier = chips.chips()[j];
            if (earlier.colour.trimmed().compare(chip.colour.trimmed(), Qt::CaseInsensitive) == 0) {
                const QString colour = earlier.name.isEmpty() ? earlier.colour : earlier.name;
                problems << because("ChipSetCheck", "The %1 and the %2 have the same colour (%3): give each chip a "
                                                    "colour of its own, so the room can tell them apart.")
                                .with({ChipSet::plural(earlier.value), ChipSet::plural(chip.value), colour})
                                .text();
                break;
            }
        }
    }
    const qint64 made = chips.stackValue();
    // A starting stack of 0 or less is not compared at all.
    if (made != startingStack && startingStack > 0)
        problems << because("ChipSetCheck", "The chips of a starting stack add up to %1, not %2: change how many of "
                                            "each a player gets, or the starting stack.")
                        .with({locale.toString(made), locale.toString(startingStack)})
                        .text();
    return problems;
}

ChipSupply::ChipSupply(const ChipSet& chips, const TournamentMoney& money)
    : m_chips(chips)
{
    const qint64 stack = chips.stackValue();
    // Rebuys and add-ons are counted as the stack's chips scaled to their size, rounded up.
    double extra = 0;
    // Requiring a positive stack here keeps the divisions below from dividing by zero.
    const bool rebuy = stack > 0 && money.rebuysAllowed && money.rebuyChips > 0;
    const bool addOn = stack > 0 && money.addOnAllowed && money.addOnChips > 0;
    if (rebuy)
        extra += double(money.rebuyChips) / double(stack);
    if (addOn)
        extra += double(money.addOnChips) / double(stack);
    if (rebuy && addOn)
        m_counted = because("ChipSetCheck", " (each with a rebuy and the add-on)").text();
    else if (rebuy)
        m_counted = because("ChipSetCheck", " (each with a rebuy)").text();
    else if (addOn)
        m_counted = because("ChipSetCheck", " (each with the add-on)").text();
    for (const Chip& chip : chips.chips()) {
        const qint64 own = std::max(0, chip.perPlayer);
        // Five chips at an extra share of 0.5 need 2.5 more, rounded up to 3, so 8 in all. The
        // 1e-9 absorbs floating-point noise: a stack of 10,000 with a rebuy of 1,000 and an add-on
        // of 2,000 gives a sum just above 0.3, and ten chips would otherwise take 4 more instead
        // of 3.
        m_perPlayer.append(own + qint64(std::ceil(double(own) * extra - 1e-9)));
    }
}

int ChipSupply::playersServed() const
{
    qint64 served = std::numeric_limits<int>::max();
    bool any = false;
    for (qsizetype i = 0; i < m_perPlayer.size(); ++i) {
        // Chips no player takes set no limit, and skipping them also avoids a division by zero.
        if (m_perPlayer[i] <= 0 || m_chips.chips()[i].value <= 0)
            continue;
        any = true;
        // The scarcest chip decides: 300 in the case at 8 each serve 37, 100 at 12 each serve 8,
        // so the result is 8.
        served = std::min<qint64>(served, std::max(0, m_chips.chips()[i].inCase) / m_perPlayer[i]);
    }
    return any ? int(served) : -1;
}

QString ChipSupply::summary(int players) const
{
    const int served = playersServed();
    if (served < 0)
        return {};
    const QLocale locale;
    if (players <= served) {
        return because("ChipSetCheck", "The case holds enough chips for %1 players%2.")
            .with({locale.toString(served), m_counted})
            .text();
    }
    QStringList missing;
    for (qsizetype i = 0; i < m_perPlayer.size(); ++i) {
        const Chip& chip = m_chips.chips()[i];
        // With 300 in the case, 8 each and 40 players, 320 are needed and 20 are missing. A chip
        // nobody takes comes out at 0 or below and is left out.
        const qint64 short_ = m_perPlayer[i] * players - std::max(0, chip.inCase);
        if (chip.value > 0 && short_ > 0)
            missing << because("ChipSetCheck", "%1 more %2")
                           .with({locale.toString(short_), ChipSet::plural(chip.value)})
                           .text();
    }
    return because("ChipSetCheck", "Enough chips for %1 players%2; %3 players need %4.")
        .with({locale.toString(served), m_counted, locale.toString(players), missing.join(QStringLiteral(", "))})
        .text();
}
