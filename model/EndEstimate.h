#pragma once

#include <QString>

#include <chrono>
#include <optional>

class LevelDataContainer;

// Where a tournament stands, for the estimate of its end.
struct EndPosition {
    int level = 0;                  // 0-based; during a break the level it follows
    bool onBreak = false;
    std::chrono::seconds timeLeft{0}; // of the current level or break
    int playersLeft = 0;
    qint64 chipsInPlay = 0;
};

struct EndForecast {
    std::chrono::seconds remaining{0};
    bool beyondLastLevel = false; // the structure runs out first; its last level is taken to go on
};

// When a tournament ends, by the blinds' share of the average stack: each table loses players at a
// rate of Rate knock-outs a minute times the blinds and antes of a hand over the average stack. The
// levels to come are played against the players left and the chips in play, breaks included, until
// one player holds every chip.
class EndEstimate final {
public:
    static constexpr double Rate = 0.95;
    static constexpr int Seats = 9; // players at a full table

    // None when nothing can end it (no blinds left to play).
    static std::optional<EndForecast> forecast(const LevelDataContainer& levels, const EndPosition& position,
                                               std::chrono::seconds breakLength);

    // The setup tab's account of the estimate, one sentence.
    static QString explanation();
};
