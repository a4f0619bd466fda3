#pragma once

#include <QList>
#include <QString>

#include "PropertyList.h"

// What a tournament costs and pays: the buy-in and fee per entry, rebuys, an add-on, a guaranteed prize
// pool and the payout percentages. Money is in whole units of the currency; levels are 1-based as shown.
struct TournamentMoney {
    qint64 buyIn = 0; // per entry, into the prize pool
    qint64 fee = 0;   // per entry, kept by the house, never in the pool

    bool rebuysAllowed = false;
    qint64 rebuyPrice = 0;
    qint64 rebuyChips = 0;
    int rebuyLastLevel = 0; // rebuys up to and including this level, and the break after it

    bool addOnAllowed = false;
    qint64 addOnPrice = 0;
    qint64 addOnChips = 0;
    int addOnBreakLevel = 0; // offered at the break after this level, and during the level after that break

    qint64 guarantee = 0; // the prize pool is at least this much; 0 for none

    // Hundredths of a percent per place, first place first. Empty: the standard structure for the entries.
    QList<int> payoutPercentages;
    // Payouts are rounded down to multiples of this; the remainder goes to first place.
    qint64 roundingUnit = 1;

    // The keys of the dictionary form, kept in the settings file and the saved tournament.
    static const QString BuyInKey;
    static const QString FeeKey;
    static const QString RebuysKey;
    static const QString RebuyPriceKey;
    static const QString RebuyChipsKey;
    static const QString RebuyLastLevelKey;
    static const QString AddOnKey;
    static const QString AddOnPriceKey;
    static const QString AddOnChipsKey;
    static const QString AddOnBreakLevelKey;
    static const QString GuaranteeKey;
    static const QString PayoutsKey;
    static const QString RoundingKey;

    platform::PlistDict toDictionary() const;
    // Reads what toDictionary wrote. Missing or unusable values keep their defaults; amounts never go below 0.
    static TournamentMoney fromDictionary(const platform::PlistDict& dict);

    // Whether a rebuy or the add-on may be taken now. level: the 0-based level being played, or the level a
    // running break follows.
    bool rebuyOpen(int level) const;
    // Whether there is money to show at all: a tournament played for nothing has no prize pool.
    bool hasMoney() const;
    bool addOnOpen(int level, bool onBreak) const;

    bool operator==(const TournamentMoney&) const = default;
};
