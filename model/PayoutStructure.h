#pragma once

#include <QList>
#include <QString>

// Payout tables: the share of each place in hundredths of a percent (10000 is the whole pool), first place first.
class PayoutStructure final {
public:
    static constexpr int Whole = 10000;
    // The most places a table pays. The standard shares still give the last of them at least 0.01 %,
    // and a table typed by hand fits in it too.
    static constexpr int MaxPlaces = 1000;

    // The usual structure for a field of this many entries: one place up to 6 entries, two up to 10,
    // three up to 30, then a tenth of the field up to MaxPlaces, with falling shares that add up to Whole.
    static QList<int> standardPercentages(int entries);
    static int standardPlaces(int entries);

    // The pool shared by the percentages (taken relative to their sum), each place rounded down to a
    // multiple of unit, the remainder to first place: the amounts always add up to the pool.
    static QList<qint64> amounts(qint64 pool, const QList<int>& percentages, qint64 unit);

    // A place as written beside its amount: 1st, 2nd, 3rd, 4th, 11th, 21st.
    static QString ordinal(int place);
};
