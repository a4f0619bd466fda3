#include "ChipAmounts.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <limits>
#include <numeric>
#include <queue>

#include "ChipSet.h"
#include "Reason.h"

namespace chipamounts {

namespace {
// Above this many remainders the shortest-path table would cost more than it is worth; such sets
// are checked by their common divisor alone.
constexpr qint64 MaxResidues = 1 << 20;
} // namespace

bool payable(qint64 amount, const QList<int>& denominations)
{
    if (amount == 0)
        return true;
    if (amount < 0)
        return false;
    QList<qint64> values;
    for (int d : denominations)
        if (d > 0)
            values.append(d);
    if (values.isEmpty())
        return false;
    qint64 divisor = 0;
    for (qint64 v : values)
        divisor = std::gcd(divisor, v);
    if (amount % divisor != 0)
        return false;
    for (qint64& v : values)
        v /= divisor;
    amount /= divisor;
    const qint64 smallest = *std::min_element(values.begin(), values.end());
    if (smallest == 1)
        return true;
    if (smallest > MaxResidues)
        return true;
    // The least amount that can be made for each remainder modulo the smallest chip: an amount can be
    // made exactly when it is at least the least one of its remainder.
    constexpr qint64 Unreached = std::numeric_limits<qint64>::max();
    QList<qint64> least(smallest, Unreached);
    least[0] = 0;
    using Entry = std::pair<qint64, qint64>; // amount, remainder
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> queue;
    queue.push({0, 0});
    while (!queue.empty()) {
        const auto [reached, remainder] = queue.top();
        queue.pop();
        if (reached != least[remainder])
            continue;
        for (qint64 v : values) {
            const qint64 next = reached + v;
            const qint64 r = next % smallest;
            if (next < least[r]) {
                least[r] = next;
                queue.push({next, r});
            }
        }
    }
    const qint64 needed = least[amount % smallest];
    return needed != Unreached && amount >= needed;
}

QString listed(const QList<int>& denominations)
{
    QStringList names;
    for (int d : denominations)
        names << ChipSet::plural(d);
    if (names.size() <= 1)
        return names.join(QString());
    const QString last = names.takeLast();
    return platform::because("ChipAmounts", "%1 and %2").with({names.join(QStringLiteral(", ")), last}).text();
}

} // namespace chipamounts
