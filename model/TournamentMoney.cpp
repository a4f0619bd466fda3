/*
 * Converts a tournament's money settings to and from a property-list dictionary and tells when
 * rebuys and the add-on are open. Reading is tolerant: each number passes through amount(), which
 * level() and flag() build on, so a missing or mistyped entry falls back and a negative one
 * becomes 0. The payout table is taken as a whole or not at all. The level questions compare a
 * 0-based level with stored 1-based ones.
 */
#include "TournamentMoney.h"

#include <algorithm>

#include "PayoutStructure.h"

using platform::PlistArray;
using platform::PlistDict;
using platform::PlistValue;

// Writing and reading share these keys. If one changes, values saved under the old text read as
// missing.
const QString TournamentMoney::BuyInKey = QStringLiteral("BuyIn");
const QString TournamentMoney::FeeKey = QStringLiteral("Fee");
const QString TournamentMoney::RebuysKey = QStringLiteral("Rebuys");
const QString TournamentMoney::RebuyPriceKey = QStringLiteral("RebuyPrice");
const QString TournamentMoney::RebuyChipsKey = QStringLiteral("RebuyChips");
const QString TournamentMoney::RebuyLastLevelKey = QStringLiteral("RebuyLastLevel");
const QString TournamentMoney::AddOnKey = QStringLiteral("AddOn");
const QString TournamentMoney::AddOnPriceKey = QStringLiteral("AddOnPrice");
const QString TournamentMoney::AddOnChipsKey = QStringLiteral("AddOnChips");
const QString TournamentMoney::AddOnBreakLevelKey = QStringLiteral("AddOnBreakLevel");
const QString TournamentMoney::GuaranteeKey = QStringLiteral("Guarantee");
const QString TournamentMoney::PayoutsKey = QStringLiteral("Payouts");
const QString TournamentMoney::RoundingKey = QStringLiteral("PayoutRounding");

namespace {
// Only numbers count; a text or a list under a money key is as good as missing.
qint64 amount(const PlistDict& dict, const QString& key, qint64 missing)
{
    const PlistValue* value = dict.find(key);
    if (!value || !value->isNumber())
        return missing;
    // A real number is clamped before the cast, since converting a double outside the 64-bit range
    // is undefined. Fractions are cut off: 12.9 reads as 12.
    return std::max<qint64>(0, value->type() == PlistValue::Type::Real
                                   ? qint64(std::clamp(value->toDouble(), 0.0, 9e18))
                                   : value->toInt64());
}

int level(const PlistDict& dict, const QString& key)
{
    // Capped while still 64 bits wide, so a huge number cannot wrap when narrowed to int.
    return int(std::min<qint64>(amount(dict, key, 0), 100000));
}

bool flag(const PlistDict& dict, const QString& key)
{
    return amount(dict, key, 0) != 0;
}
} // namespace

PlistDict TournamentMoney::toDictionary() const
{
    PlistDict dict;
    dict.insert(BuyInKey, buyIn);
    dict.insert(FeeKey, fee);
    // Written as 1 or 0 because flag() accepts only numbers.
    dict.insert(RebuysKey, rebuysAllowed ? 1 : 0);
    dict.insert(RebuyPriceKey, rebuyPrice);
    dict.insert(RebuyChipsKey, rebuyChips);
    dict.insert(RebuyLastLevelKey, rebuyLastLevel);
    dict.insert(AddOnKey, addOnAllowed ? 1 : 0);
    dict.insert(AddOnPriceKey, addOnPrice);
    dict.insert(AddOnChipsKey, addOnChips);
    dict.insert(AddOnBreakLevelKey, addOnBreakLevel);
    dict.insert(GuaranteeKey, guarantee);
    // An empty list is written as an empty array. Reading finds no positive share in it and leaves
    // the list empty, so the standard structure survives a save.
    PlistArray percentages;
    for (int p : payoutPercentages)
        percentages.append(p);
    dict.insert(PayoutsKey, percentages);
    dict.insert(RoundingKey, roundingUnit);
    return dict;
}

TournamentMoney TournamentMoney::fromDictionary(const PlistDict& dict)
{
    TournamentMoney money;
    money.buyIn = amount(dict, BuyInKey, 0);
    money.fee = amount(dict, FeeKey, 0);
    money.rebuysAllowed = flag(dict, RebuysKey);
    money.rebuyPrice = amount(dict, RebuyPriceKey, 0);
    money.rebuyChips = amount(dict, RebuyChipsKey, 0);
    money.rebuyLastLevel = level(dict, RebuyLastLevelKey);
    money.addOnAllowed = flag(dict, AddOnKey);
    money.addOnPrice = amount(dict, AddOnPriceKey, 0);
    money.addOnChips = amount(dict, AddOnChipsKey, 0);
    money.addOnBreakLevel = level(dict, AddOnBreakLevelKey);
    money.guarantee = amount(dict, GuaranteeKey, 0);
    // The unit is at least 1, since payouts are rounded to multiples of it and 0 has none.
    money.roundingUnit = std::max<qint64>(1, amount(dict, RoundingKey, 1));
    // A table that cannot be a payout (a negative share, nothing at all, more places than are ever paid)
    // falls back to the standard one.
    if (const PlistValue* payouts = dict.find(PayoutsKey); payouts && payouts->isArray()) {
        const PlistArray& list = payouts->toArray();
        QList<int> percentages;
        // One bad entry rejects the whole list, because skipping it would move the later shares up
        // a place. Shares are hundredths of a percent, so 10000 is the full pool and 50% is 5000.
        // Their sum is not checked here.
        bool usable = list.size() <= PayoutStructure::MaxPlaces;
        for (qsizetype i = 0; usable && i < list.size(); ++i) {
            usable = list[i].isNumber() && list[i].toInt64() >= 0 && list[i].toInt64() <= 10000;
            if (usable)
                percentages.append(int(list[i].toInt64()));
        }
        if (usable && std::any_of(percentages.cbegin(), percentages.cend(), [](int p) { return p > 0; }))
            money.payoutPercentages = percentages;
    }
    return money;
}

bool TournamentMoney::hasMoney() const
{
    // The fee alone does not count, as it never enters the pool. Rebuy and add-on prices count
    // only while they are allowed.
    return buyIn > 0 || guarantee > 0 || (rebuysAllowed && rebuyPrice > 0) || (addOnAllowed && addOnPrice > 0);
}

bool TournamentMoney::rebuyOpen(int level) const
{
    // level is 0-based and rebuyLastLevel 1-based, so "less than" includes the last level: with 6,
    // indexes 0 to 5 are open. The break after level 6 also passes 5 and stays open. A last level
    // of 0 allows none.
    return rebuysAllowed && level >= 0 && level < rebuyLastLevel;
}

bool TournamentMoney::addOnOpen(int level, bool onBreak) const
{
    // Without the check for 1, an unset break level of 0 would match the first level in play. With
    // a break level of 4, the add-on is open in the break that passes 3 and in play at index 4.
    if (!addOnAllowed || addOnBreakLevel < 1)
        return false;
    // The break follows level addOnBreakLevel (0-based addOnBreakLevel - 1); the level after it is addOnBreakLevel.
    return onBreak ? level == addOnBreakLevel - 1 : level == addOnBreakLevel;
}
