#pragma once
// Whole seeded backgammon games, pinned: one game per row as the full-game test writes it (the
// opening seat, each roll, each move with "*" for a hit, the passes and the winner).
struct TablaPin {
    unsigned seed;
    int variant;
    const char* transcript;
};

inline constexpr TablaPin kTablaPins[] = {
    {0, 0, nullptr},
};
