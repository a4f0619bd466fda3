/*
 * Works out when each chip leaves play and which levels the remaining chips cannot pay, all in the
 * constructor; the queries afterwards only read the result. The three steps build on each other
 * and must keep their order: propose finds a break for each smaller chip, place turns the
 * proposals and the director's choices into m_colourUps, and check tests each level against
 * inPlayAt, which reads m_colourUps. With no denominations the constructor stops early, the lists
 * stay empty and the queries answer with nothing or 0.
 */
#include "ChipSchedule.h"

#include <QLocale>

#include <algorithm>

#include "ChipAmounts.h"
#include "LevelDataContainer.h"
#include "Reason.h"

using platform::because;

namespace {
struct Amount {
    platform::Reason what; // "small blind %1": %1 is the amount
    int value;
};

// Blinds come before the ante, so check reports an unpayable blind first. Blinds are listed even
// when 0, which is why callers test the value themselves.
QList<Amount> amountsAt(const LevelDataContainer& levels, int level)
{
    QList<Amount> amounts{{because("ChipSchedule", "small blind %1"), levels.getSmallBlindAt(level)},
                          {because("ChipSchedule", "big blind %1"), levels.getBigBlindAt(level)}};
    if (levels.getAnteAt(level) > 0)
        amounts.append({because("ChipSchedule", "ante %1"), levels.getAnteAt(level)});
    return amounts;
}

// A break is played after a level only when another level follows it.
bool breakAfter(const LevelDataContainer& levels, int level)
{
    return level >= 0 && level + 1 < levels.numberOfLevels() && levels.getBreakAt(level) != 0;
}
} // namespace

ChipSchedule::ChipSchedule(const LevelDataContainer& levels)
    : m_denominations(levels.chipSet().denominations())
{
    if (m_denominations.isEmpty())
        return;
    propose(levels);
    place(levels);
    check(levels);
}

// Looks at the levels alone: a director's choice for one chip does not shift the proposals for the
// others.
void ChipSchedule::propose(const LevelDataContainer& levels)
{
    const int n = levels.numberOfLevels();
    int earliest = 0;
    for (qsizetype k = 0; k + 1 < m_denominations.size(); ++k) {
        const QList<int> larger = m_denominations.mid(k + 1);
        // -1 means no level needs this chip; it may then go at the first break that earliest
        // allows.
        int lastNeeding = -1;
        for (int i = 0; i < n; ++i)
            for (const Amount& amount : amountsAt(levels, i))
                if (amount.value > 0 && !chipamounts::payable(amount.value, larger))
                    lastNeeding = i;
        // With lastNeeding 5 and the next break after index 7, at runs 5, 6, 7 and the chip goes
        // after 7.
        int at = std::max(earliest, lastNeeding);
        while (at < n && !breakAfter(levels, at))
            ++at;
        if (at >= n)
            return; // this chip and every larger one stay to the end
        m_proposals.append({m_denominations[k], at});
        // The next larger chip may share this break but not precede it.
        earliest = at;
    }
}

void ChipSchedule::place(const LevelDataContainer& levels)
{
    const int n = levels.numberOfLevels();
    for (int value : std::as_const(m_denominations)) {
        const Chip* chip = levels.chipSet().chipOf(value);
        if (chip && chip->colourUpAfter) {
            // The chip set counts levels from 1, the schedule from 0: 6 becomes 5, and the 0 for
            // never becomes -1.
            const int after = *chip->colourUpAfter - 1;
            // Never, or after a level that is gone (or the last one, after which nothing is played).
            if (after < 0 || after + 1 >= n)
                continue;
            m_colourUps.append({value, after, false, breakAfter(levels, after)});
        } else if (const std::optional<int> proposal = proposedAfter(value)) {
            // propose settles only where breakAfter holds, so a proposed colour-up has its break
            // without asking again.
            m_colourUps.append({value, *proposal, true, true});
        }
    }
    // Chips were added smallest first, and the stable sort keeps that order among those leaving
    // after the same level.
    std::stable_sort(m_colourUps.begin(), m_colourUps.end(),
                     [](const ColourUp& a, const ColourUp& b) { return a.afterLevel < b.afterLevel; });
}

void ChipSchedule::check(const LevelDataContainer& levels)
{
    const int n = levels.numberOfLevels();
    m_problems.resize(n);
    for (int i = 0; i < n; ++i) {
        const QList<int> inPlay = inPlayAt(i);
        for (const Amount& amount : amountsAt(levels, i)) {
            if (amount.value <= 0 || chipamounts::payable(amount.value, inPlay))
                continue;
            const platform::Reason what = amount.what.with({QLocale().toString(amount.value)});
            // The chip that would pay it, if one has left play already.
            for (const ColourUp& up : std::as_const(m_colourUps)) {
                // A chip is still in play during the level it leaves after, so only earlier
                // colour-ups count as gone.
                if (up.afterLevel >= i)
                    continue;
                // Departed chips are put back one at a time; if no single one makes the amount
                // payable, the general message below is used.
                QList<int> with = inPlay;
                with.append(up.chipValue);
                if (chipamounts::payable(amount.value, with)) {
                    m_problems[i] = because("ChipSchedule", "%1 needs %2, raced off after level %3")
                                        .with({what, ChipSet::plural(up.chipValue), QString::number(up.afterLevel + 1)})
                                        .text();
                    break;
                }
            }
            if (m_problems[i].isEmpty())
                m_problems[i] = because("ChipSchedule", "%1 cannot be made from %2")
                                    .with({what, chipamounts::listed(inPlay)})
                                    .text();
            // One problem per level is kept: the first amount that fails.
            break;
        }
    }
}

QList<ColourUp> ChipSchedule::colourUpsAfter(int level) const
{
    QList<ColourUp> result;
    for (const ColourUp& up : m_colourUps)
        if (up.afterLevel == level)
            result.append(up);
    return result;
}

std::optional<int> ChipSchedule::proposedAfter(int chipValue) const
{
    for (const auto& [value, level] : m_proposals)
        if (value == chipValue)
            return level;
    return std::nullopt;
}

QList<int> ChipSchedule::inPlayAt(int level) const
{
    QList<int> inPlay = m_denominations;
    for (const ColourUp& up : m_colourUps)
        if (up.afterLevel < level)
            inPlay.removeAll(up.chipValue);
    return inPlay;
}

QString ChipSchedule::problemAt(int level) const
{
    return m_problems.value(level);
}

int ChipSchedule::raceInto(int level) const
{
    // Asks for the level after, because the leaving chips still count as in play during the level
    // itself.
    const QList<int> after = inPlayAt(level + 1);
    return after.isEmpty() ? 0 : after.first();
}
