#pragma once

// Limits shared by every part that takes a tournament's counts: the setup fields, the clock and the
// reader of a saved tournament. A count beyond them is refused where it is typed or read, and never
// reaches the figures, so none of them grows with a number nobody plays.
struct TournamentLimits {
    // Far beyond any field a room clock serves; entries times the largest stack still fit in 64 bits.
    static constexpr int MaxPlayers = 1'000'000;
};
