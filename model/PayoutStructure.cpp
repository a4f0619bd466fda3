#include "PayoutStructure.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <numeric>

namespace {
// Hand-made tables for small fields, in hundredths of a percent.
const QList<QList<int>> SmallTables = {
    {10000},
    {6500, 3500},
    {5000, 3000, 2000},
    {4500, 2700, 1700, 1100},
    {4000, 2500, 1600, 1100, 800},
    {3600, 2300, 1500, 1100, 850, 650},
    {3400, 2150, 1450, 1050, 800, 650, 500},
    {3200, 2000, 1400, 1050, 800, 650, 500, 400},
    {3000, 1900, 1350, 1000, 800, 650, 500, 450, 350},
    {2900, 1800, 1300, 1000, 800, 650, 500, 400, 350, 300},
};

// Beyond ten places the shares fall as 1 / (place + 0.5): about 27 % to first of 11 places, 17 % of 50.
QList<int> curve(int places)
{
    QList<double> weights;
    for (int i = 1; i <= places; ++i)
        weights.append(1.0 / (i + 0.5));
    const double sum = std::accumulate(weights.cbegin(), weights.cend(), 0.0);
    QList<int> shares;
    int given = 0;
    for (double w : weights) {
        shares.append(int(std::floor(w / sum * PayoutStructure::Whole)));
        given += shares.last();
    }
    shares.first() += PayoutStructure::Whole - given;
    return shares;
}
} // namespace

int PayoutStructure::standardPlaces(int entries)
{
    if (entries <= 6)
        return 1;
    if (entries <= 10)
        return 2;
    // A tenth of the field, rounded up, never fewer than three places nor more than the most paid.
    return int(std::clamp<qint64>((qint64(entries) + 9) / 10, 3, MaxPlaces));
}

QList<int> PayoutStructure::standardPercentages(int entries)
{
    const int places = standardPlaces(entries);
    return places <= SmallTables.size() ? SmallTables[places - 1] : curve(places);
}

QList<qint64> PayoutStructure::amounts(qint64 pool, const QList<int>& percentages, qint64 unit)
{
    if (percentages.isEmpty())
        return {};
    QList<qint64> result(percentages.size(), 0);
    const qint64 total = std::accumulate(percentages.cbegin(), percentages.cend(), qint64(0),
                                         [](qint64 sum, int p) { return sum + std::max(0, p); });
    if (pool <= 0 || total <= 0) {
        result.first() = std::max<qint64>(0, pool);
        return result;
    }
    unit = std::max<qint64>(1, unit);
    qint64 given = 0;
    for (qsizetype i = 1; i < percentages.size(); ++i) {
        // 128 bits: a pool near the 64-bit limit times a share must not overflow.
        const __int128 exact = __int128(pool) * std::max(0, percentages[i]) / total;
        result[i] = qint64(exact / unit * unit);
        given += result[i];
    }
    result.first() = pool - given;
    return result;
}

QString PayoutStructure::ordinal(int place)
{
    // Each language has its own rule: the English one picks among four endings, French writes 1er but 21e.
    if (place == 1)
        return QCoreApplication::translate("PayoutStructure", "1st");
    const int lastTwo = place % 100;
    const int last = place % 10;
    const char* pattern = (lastTwo >= 11 && lastTwo <= 13) ? QT_TRANSLATE_NOOP("PayoutStructure", "%1th")
                          : last == 1                      ? QT_TRANSLATE_NOOP("PayoutStructure", "%1st")
                          : last == 2                      ? QT_TRANSLATE_NOOP("PayoutStructure", "%1nd")
                          : last == 3                      ? QT_TRANSLATE_NOOP("PayoutStructure", "%1rd")
                                                           : QT_TRANSLATE_NOOP("PayoutStructure", "%1th");
    return QCoreApplication::translate("PayoutStructure", pattern).arg(place);
}
