/*
 * Counts the rebuys and add-ons of a tournament and turns them into prize pool figures. The
 * settings in m_money decide whether one may be taken, while undoing asks only for a count above
 * zero. The saved dictionary carries settings and counts together, and fromDictionary restores the
 * counts without asking the settings again.
 */
#include "MoneyLedger.h"

#include <algorithm>
#include <limits>

using platform::PlistDict;
using platform::PlistValue;

namespace {
const QString SettingsKey = QStringLiteral("Settings");
const QString RebuyCountKey = QStringLiteral("Rebuys");
const QString AddOnCountKey = QStringLiteral("AddOns");

int count(const PlistDict& dict, const QString& key)
{
    const PlistValue* value = dict.find(key);
    if (!value || value->type() != PlistValue::Type::Integer)
        return 0;
    // Clamped in 64 bits before the cast: -3 becomes 0, and 5000000000 becomes 2147483647 instead
    // of wrapping.
    return int(std::clamp<qint64>(value->toInt64(), 0, std::numeric_limits<int>::max()));
}
} // namespace

bool MoneyLedger::addRebuy(int level)
{
    // The second test keeps the increment below from overflowing a signed int.
    if (!m_money.rebuyOpen(level) || m_rebuys == std::numeric_limits<int>::max())
        return false;
    ++m_rebuys;
    return true;
}

bool MoneyLedger::addAddOn(int level, bool onBreak)
{
    if (!m_money.addOnOpen(level, onBreak) || m_addOns == std::numeric_limits<int>::max())
        return false;
    ++m_addOns;
    return true;
}

bool MoneyLedger::undoRebuy()
{
    if (m_rebuys == 0)
        return false;
    --m_rebuys;
    return true;
}

bool MoneyLedger::undoAddOn()
{
    if (m_addOns == 0)
        return false;
    --m_addOns;
    return true;
}

PrizePool MoneyLedger::figures(int entries, qint64 startingStack, int playersRemaining) const
{
    // Entries, stack and remaining players come from the caller at each call; the ledger stores
    // none of them.
    return PrizePool::compute(m_money, MoneyCounts{entries, m_rebuys, m_addOns}, startingStack, playersRemaining);
}

PlistDict MoneyLedger::toDictionary() const
{
    PlistDict dict;
    dict.insert(SettingsKey, m_money.toDictionary());
    dict.insert(RebuyCountKey, m_rebuys);
    dict.insert(AddOnCountKey, m_addOns);
    return dict;
}

std::optional<MoneyLedger> MoneyLedger::fromDictionary(const PlistDict& dict)
{
    const PlistValue* money = dict.find(SettingsKey);
    if (!money || !money->isDict())
        return std::nullopt;
    MoneyLedger ledger(TournamentMoney::fromDictionary(money->toDict()));
    ledger.m_rebuys = count(dict, RebuyCountKey);
    ledger.m_addOns = count(dict, AddOnCountKey);
    return ledger;
}
