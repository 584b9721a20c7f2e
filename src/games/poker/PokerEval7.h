#pragma once
// The seven-card evaluator of the showdowns and the river estimate: a sum of card keys and one or
// two lookups per hand, in the fast evaluator's value order (equal to fast::Tables::Value7).
//
// Every card adds a packed key: its rank key (PokerEval7Keys.h) in the low 32 bits and a four-bit
// counter of its suit above it, so a flush shows as a counter of five or more. The 49,205 rank
// multisets of seven cards map to slots of their own by key + offset[key >> shift], the offsets
// computed by the build; the keys add without mixing, so hands that differ in one card's suit share
// a slot and an enumeration stays in the cache. A flush reads its suit's 13-bit rank mask in a table
// of its own. The values sit in static storage and are filled on the first evaluation (a few
// milliseconds), never at start-up.
#include <atomic>
#include <cstdint>

#include "games/poker/PokerEval7Keys.h"

namespace poker {

using HandValue = std::uint32_t;

namespace seven {

#include "PokerEval7Offsets.inc"

// The sum of seven cards' keys, and of their suit masks (bit 16 * (suit-1) + rank-2) for a flush.
struct Sum {
    std::uint64_t packed = 0;
    std::uint64_t bits = 0;
};

struct Tables {
    std::uint64_t packed[415]; // by card code; zero for a non-card
    std::uint64_t bit[415];
    HandValue value[kSlots]; // non-flush rank multisets
    HandValue flush[8192];   // the best flush or straight flush of a suit's ranks (5+ bits)
};

extern Tables gTables;
extern std::atomic<bool> gBuilt;
void Build();

inline const Tables& Get() {
    if (!gBuilt.load(std::memory_order_acquire)) [[unlikely]]
        Build();
    return gTables;
}

// Any suit counter of five or more, as a nonzero mask (bit 4s+3 for suit s+1).
inline std::uint32_t FlushBits(std::uint64_t packed) {
    return (static_cast<std::uint32_t>(packed >> 32) + 0x3333u) & 0x8888u;
}

inline std::uint32_t Slot(std::uint32_t key) {
    return key + static_cast<std::uint32_t>(kOffset[key >> kRowShift]);
}

// A flush (one hand in thirty) reads the cards again for its suit's ranks, out of line.
__attribute__((noinline)) HandValue FlushValue(const Tables& t, std::uint32_t flushBits, const int* cards);

inline HandValue Value(const Tables& t, const int* cards) {
    const std::uint64_t sum = t.packed[cards[0]] + t.packed[cards[1]] + t.packed[cards[2]] + t.packed[cards[3]] +
                              t.packed[cards[4]] + t.packed[cards[5]] + t.packed[cards[6]];
    if (const std::uint32_t f = FlushBits(sum)) [[unlikely]]
        return FlushValue(t, f, cards);
    return t.value[Slot(static_cast<std::uint32_t>(sum))];
}

// Incremental: the keys of five fixed cards summed once, two more added per hand.
inline Sum Add(const Tables& t, Sum sum, int code) {
    return {sum.packed + t.packed[code], sum.bits | t.bit[code]};
}
inline HandValue Value(const Tables& t, Sum sum) {
    if (const std::uint32_t f = FlushBits(sum.packed)) [[unlikely]]
        return t.flush[(sum.bits >> ((__builtin_ctz(f) >> 2) * 16)) & 0x1FFF];
    return t.value[Slot(static_cast<std::uint32_t>(sum.packed))];
}

} // namespace seven
} // namespace poker
