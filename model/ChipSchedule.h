#pragma once

#include <QList>
#include <QString>

#include <optional>

class LevelDataContainer;

// A denomination leaving play at the break after a level.
struct ColourUp {
    int chipValue = 0;
    int afterLevel = 0;    // 0-based
    bool proposed = true;  // false: the director placed it
    bool atBreak = true;   // false: no break follows that level (the director's choice); done as the next begins
    bool operator==(const ColourUp&) const = default;
};

// When each chip of a structure's chip set leaves play, and which levels cannot be paid with the
// chips still in play. A chip is proposed to go at the first break after which no blind and no ante
// needs it, never before a smaller chip and never the largest; the director's choice in the chip set
// overrides the proposal. Without a chip set there is nothing to check and nothing to colour up.
class ChipSchedule final {
public:
    explicit ChipSchedule(const LevelDataContainer& levels);

    // The colour-ups that happen, in the order of their levels (then of their chips).
    const QList<ColourUp>& colourUps() const { return m_colourUps; }
    // Those after the given level.
    QList<ColourUp> colourUpsAfter(int level) const;
    // The proposal for a chip, whatever the director chose: the 0-based level, or none.
    std::optional<int> proposedAfter(int chipValue) const;
    // The chips in play during a level, smallest first.
    QList<int> inPlayAt(int level) const;
    // Why a level cannot be paid with the chips in play ("ante 75 needs 25s, raced off after level 6"),
    // or nothing.
    QString problemAt(int level) const;
    // The chip the others go up into when the given ones leave after a level: the smallest left in play.
    int raceInto(int level) const;

private:
    void propose(const LevelDataContainer& levels);
    void place(const LevelDataContainer& levels);
    void check(const LevelDataContainer& levels);

    QList<int> m_denominations;
    QList<std::pair<int, int>> m_proposals; // chip value, 0-based level
    QList<ColourUp> m_colourUps;
    QList<QString> m_problems; // per level
};
