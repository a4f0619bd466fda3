#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "ChipSet.h"

struct TournamentMoney;

// What is wrong with a chip set as the director entered it: a chip of no value, a colour used twice,
// a starting stack its chips do not add up to. Each a sentence that says what to do; the structure
// stays usable whatever they say.
QStringList chipSetProblems(const ChipSet& chips, qint64 startingStack);

// Whether the case holds the chips for a field: every player's stack, and with rebuys or an add-on one
// of each per player, made of the stack's chips in the same shares.
class ChipSupply final {
public:
    ChipSupply(const ChipSet& chips, const TournamentMoney& money);

    // How many chips of each value one player takes, in the order of the set.
    const QList<qint64>& perPlayer() const { return m_perPlayer; }
    // The most players the case serves; -1 when the stack is made of no chips.
    int playersServed() const;
    // "Enough chips for 84 players; 90 players need 60 more 100s." or, when they fit,
    // "The case holds enough chips for 84 players."; empty without a make-up.
    QString summary(int players) const;

private:
    ChipSet m_chips;
    QList<qint64> m_perPlayer;
    QString m_counted; // " (each with a rebuy and the add-on)"
};
