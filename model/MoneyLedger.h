#pragma once

#include <optional>

#include "PrizePool.h"
#include "PropertyList.h"
#include "TournamentMoney.h"

// The rebuys and add-ons of one running tournament, taken only while its settings allow them.
class MoneyLedger final {
public:
    MoneyLedger() = default;
    explicit MoneyLedger(const TournamentMoney& money)
        : m_money(money)
    {
    }

    const TournamentMoney& money() const { return m_money; }
    // Changed settings keep the counts taken so far.
    void setMoney(const TournamentMoney& money) { m_money = money; }
    int rebuys() const { return m_rebuys; }
    int addOns() const { return m_addOns; }

    // level: the 0-based level being played, or the one a running break follows. False when not allowed now.
    bool addRebuy(int level);
    bool addAddOn(int level, bool onBreak);
    // Undo takes back the last one at any time, so a mistake can be mended after the period too.
    bool undoRebuy();
    bool undoAddOn();

    PrizePool figures(int entries, qint64 startingStack, int playersRemaining) const;

    // The saved form: the settings under "Settings", the counts under "Rebuys" and "AddOns".
    platform::PlistDict toDictionary() const;
    // Nothing when the dictionary holds no money settings; counts that cannot be counts are 0.
    static std::optional<MoneyLedger> fromDictionary(const platform::PlistDict& dict);

    bool operator==(const MoneyLedger&) const = default;

private:
    TournamentMoney m_money;
    int m_rebuys = 0;
    int m_addOns = 0;
};
