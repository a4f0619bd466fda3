#include "ChipSetCheck.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>

#include "TournamentMoney.h"

QStringList chipSetProblems(const ChipSet& chips, qint64 startingStack)
{
    QStringList problems;
    const QLocale locale;
    for (qsizetype i = 0; i < chips.chips().size(); ++i) {
        const Chip& chip = chips.chips()[i];
        if (chip.value <= 0)
            problems << QStringLiteral("The chip in row %1 has no value: give it one above 0, or remove it.")
                            .arg(i + 1);
    }
    for (qsizetype i = 0; i < chips.chips().size(); ++i) {
        const Chip& chip = chips.chips()[i];
        if (chip.colour.isEmpty())
            continue;
        for (qsizetype j = 0; j < i; ++j) {
            const Chip& earlier = chips.chips()[j];
            if (earlier.colour.trimmed().compare(chip.colour.trimmed(), Qt::CaseInsensitive) == 0) {
                const QString colour = earlier.name.isEmpty() ? earlier.colour : earlier.name;
                problems << QStringLiteral("The %1 and the %2 have the same colour (%3): give each chip a colour "
                                           "of its own, so the room can tell them apart.")
                                .arg(ChipSet::plural(earlier.value), ChipSet::plural(chip.value), colour);
                break;
            }
        }
    }
    const qint64 made = chips.stackValue();
    if (made != startingStack && startingStack > 0)
        problems << QStringLiteral("The chips of a starting stack add up to %1, not %2: change how many of each "
                                   "a player gets, or the starting stack.")
                        .arg(locale.toString(made), locale.toString(startingStack));
    return problems;
}

ChipSupply::ChipSupply(const ChipSet& chips, const TournamentMoney& money)
    : m_chips(chips)
{
    const qint64 stack = chips.stackValue();
    // Rebuys and add-ons are counted as the stack's chips scaled to their size, rounded up.
    double extra = 0;
    QStringList counted;
    if (stack > 0 && money.rebuysAllowed && money.rebuyChips > 0) {
        extra += double(money.rebuyChips) / double(stack);
        counted << QStringLiteral("a rebuy");
    }
    if (stack > 0 && money.addOnAllowed && money.addOnChips > 0) {
        extra += double(money.addOnChips) / double(stack);
        counted << QStringLiteral("the add-on");
    }
    if (!counted.isEmpty())
        m_counted = QStringLiteral(" (each with %1)").arg(counted.join(QStringLiteral(" and ")));
    for (const Chip& chip : chips.chips()) {
        const qint64 own = std::max(0, chip.perPlayer);
        m_perPlayer.append(own + qint64(std::ceil(double(own) * extra - 1e-9)));
    }
}

int ChipSupply::playersServed() const
{
    qint64 served = std::numeric_limits<int>::max();
    bool any = false;
    for (qsizetype i = 0; i < m_perPlayer.size(); ++i) {
        if (m_perPlayer[i] <= 0 || m_chips.chips()[i].value <= 0)
            continue;
        any = true;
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
    const QString enough = QStringLiteral("enough chips for %1 players%2")
                               .arg(locale.toString(served), m_counted);
    if (players <= served) {
        return QStringLiteral("The case holds ") + enough + QLatin1Char('.');
    }
    QStringList missing;
    for (qsizetype i = 0; i < m_perPlayer.size(); ++i) {
        const Chip& chip = m_chips.chips()[i];
        const qint64 short_ = m_perPlayer[i] * players - std::max(0, chip.inCase);
        if (chip.value > 0 && short_ > 0)
            missing << QStringLiteral("%1 more %2").arg(locale.toString(short_), ChipSet::plural(chip.value));
    }
    QString first = enough;
    first[0] = first[0].toUpper();
    return QStringLiteral("%1; %2 players need %3.")
        .arg(first, locale.toString(players), missing.join(QStringLiteral(", ")));
}
