#pragma once
// Whole seeded OKEY games, pinned: a line per deal as the full-game test writes it (the starting
// seat, the indicator, each turn as seat, "s" or "d" for a take from a stack or the previous pile
// and the tile discarded, "^" for a SHOW, "!" and the kind for a finish, "=" for the pile run out,
// then the points).
struct OkeyPin {
    unsigned seed;
    const char* transcript;
};

inline constexpr OkeyPin kOkeyPins[] = {
    {3, ""},
};
