#pragma once

#include <QString>

#include <chrono>

#include "ChipSet.h"
#include "LevelDataContainer.h"

// What the director asks the assistant for: the field, the chips and the time the room has.
struct PlanRequest {
    int players = 0;
    qint64 startingStack = 0;
    ChipSet chips; // none: blinds are rounded as if every whole number could be paid
    std::chrono::minutes length{0};
    int levelMinutes = 0;
    int breakEvery = 0; // a break after every this many levels; 0: none
    std::chrono::minutes breakLength{0};
    int anteFrom = 0; // 1-based level from which an ante is played; 0: none
    bool bigBlindAnte = false;
};

// The structure made for a request, with its chips and ante kind, and what the end estimate makes of it.
struct Plan {
    LevelDataContainer levels;
    std::chrono::minutes expected{0}; // the expected length
    double growth = 0;                // the big blind's growth a level before rounding
    int startingDepth = 0;            // the starting stack in first-level big blinds
    bool fits = false;                // within a tenth of the asked length
    // When the request cannot be met: what was made instead and what would meet it. When nothing can be
    // made: why.
    QString advice;
};

// Builds a whole structure from a request: the big blind grows smoothly (MinGrowth to MaxGrowth a
// level), rounded to blinds the chips in play can pay; breaks at the chosen interval; the smallest
// chip leaves at the break where the small blind reaches two of the next chip; antes from the chosen
// level. The growth and the starting depth are chosen so the expected length meets the asked one.
class StructurePlan final {
public:
    static constexpr double MinGrowth = 1.2;
    static constexpr double MaxGrowth = 1.5;
    static constexpr int MaxLevels = 80;
    static constexpr int MinLevels = 5; // a structure ending sooner is no structure

    static Plan make(const PlanRequest& request);

    // The structure for one growth and depth (the first big blind is the stack over the depth).
    static LevelDataContainer build(const PlanRequest& request, double growth, int depth);
    // Its expected length, and how many levels are played until then.
    static std::chrono::minutes expectedLength(const PlanRequest& request, const LevelDataContainer& levels,
                                               int* levelsPlayed = nullptr);
};
