#pragma once
// The seven-card evaluator of the showdowns and the river estimate: a sum of card keys and one or
// two lookups per hand, in the fast evaluator's value order (equal to fast::Tables::Value7).
//
// Every card adds a packed key: its rank key (PokerEval7Keys.h) in the low 32 bits and a four-bit
// counter of its suit above it; the sum starts with three in every counter, so a flush (five or
// more of a suit) shows as a counter's top bit. The 49,205 rank multisets of seven cards map to
// slots of their own by key + offset[key >> shift], the offsets computed by the build; the keys add
// without mixing, so hands that differ in one card's suit share a slot and an enumeration stays in
// the cache. A slot holds the hand's strength, its place among the values seven cards can make
// (16 bits, so the table is half the size), and one more lookup gives the value itself; comparing
// two strengths is comparing two values. A flush reads its suit's 13-bit rank mask in a table of its
// own. The tables sit in static storage and are filled on the first evaluation, never at start-up.
#include <atomic>
#include <bit>
#include <cstdint>
#include <cstring>

#include "games/poker/PokerEval7Keys.h"

namespace poker {

using HandValue = std::uint32_t;

namespace seven {

#include "PokerEval7Offsets.inc"

using Strength = std::uint16_t;

// Three in every suit counter: a counter of five or more then has its top bit set.
inline constexpr std::uint64_t kSuitBias = std::uint64_t{0x3333} << 32;
inline constexpr std::uint64_t kFlushBits = std::uint64_t{0x8888} << 32;
// The different values of seven cards (4,824) fit well within a five-card hand's 7,462.
inline constexpr int kMaxStrengths = 7462;

// The sum of cards' keys (suit counters biased), and of their suit masks (bit 16 * (suit-1) +
// rank-2) for a flush.
struct Sum {
    std::uint64_t packed = kSuitBias;
    std::uint64_t bits = 0;
};

// A card's keys: the packed rank key and suit counter, and its bit in the suit masks.
struct Card {
    std::uint64_t packed = 0;
    std::uint64_t bit = 0;
};

struct Tables {
    std::uint64_t packed[415];      // by card code; zero for a non-card
    std::uint64_t bit[415];         // apart, so a hand's sum reads fewer cache lines
    Strength strength[kSlots];      // non-flush rank multisets
    Strength flush[8192];           // the best flush or straight flush of a suit's ranks (5+ bits)
    HandValue value[kMaxStrengths]; // by strength, ascending
    int strengths;                  // how many of them
};

extern Tables gTables;
extern std::atomic<bool> gBuilt;
void Build();

inline const Tables& Get() {
    if (!gBuilt.load(std::memory_order_acquire)) [[unlikely]]
        Build();
    return gTables;
}

inline std::uint32_t Slot(std::uint32_t key) {
    return key + static_cast<std::uint32_t>(kOffset[key >> kRowShift]);
}

// The flushing suit's shift in the suit masks (16 * (suit-1)), from a biased packed sum.
inline int FlushShift(std::uint64_t packed) {
    return (__builtin_ctz(static_cast<std::uint32_t>((packed & kFlushBits) >> 32)) >> 2) * 16;
}

// Seven card codes read two at a time (four loads, not seven): a random hand costs as much as the
// processor can keep of them in flight, and every load it waits on holds a place.
struct Codes {
    unsigned c[7];
};
inline Codes ReadCodes(const int* cards) {
    constexpr int lo = std::endian::native == std::endian::little ? 0 : 32;
    Codes out;
    for (int i = 0; i < 3; ++i) {
        std::uint64_t pair;
        std::memcpy(&pair, cards + 2 * i, sizeof pair);
        out.c[2 * i] = static_cast<std::uint32_t>(pair >> lo);
        out.c[2 * i + 1] = static_cast<std::uint32_t>(pair >> (32 - lo));
    }
    out.c[6] = static_cast<unsigned>(cards[6]);
    return out;
}

// A flush (one hand in thirty) gathers the cards' suit masks, only then, and reads its suit's.
inline Strength FlushStrength(const Tables& t, std::uint64_t packed, const Codes& k) {
    const std::uint64_t* b = t.bit;
    const unsigned* c = k.c;
    const std::uint64_t bits = ((b[c[0]] | b[c[1]]) | (b[c[2]] | b[c[3]])) | ((b[c[4]] | b[c[5]]) | b[c[6]]);
    return t.flush[(bits >> FlushShift(packed)) & 0x1FFF];
}

inline Strength StrengthOf(const Tables& t, const int* cards) {
    const std::uint64_t* p = t.packed;
    const Codes k = ReadCodes(cards);
    const unsigned* c = k.c;
    const std::uint64_t sum =
        ((p[c[0]] + p[c[1]]) + (p[c[2]] + p[c[3]])) + ((p[c[4]] + p[c[5]]) + (p[c[6]] + kSuitBias));
    if (sum & kFlushBits) [[unlikely]]
        return FlushStrength(t, sum, k);
    return t.strength[Slot(static_cast<std::uint32_t>(sum))];
}
inline HandValue Value(const Tables& t, const int* cards) {
    return t.value[StrengthOf(t, cards)];
}

// Incremental: the keys of five fixed cards summed once, two more added per hand; a walk over a
// list of cards may take their keys once (CardOf) and add those.
inline Card CardOf(const Tables& t, int code) {
    return {t.packed[code], t.bit[code]};
}
inline Sum Add(Sum sum, const Card& card) {
    return {sum.packed + card.packed, sum.bits | card.bit};
}
inline Sum Add(const Tables& t, Sum sum, int code) {
    return {sum.packed + t.packed[code], sum.bits | t.bit[code]};
}
inline Strength StrengthOf(const Tables& t, Sum sum) {
    if (sum.packed & kFlushBits) [[unlikely]]
        return t.flush[(sum.bits >> FlushShift(sum.packed)) & 0x1FFF];
    return t.strength[Slot(static_cast<std::uint32_t>(sum.packed))];
}
inline HandValue Value(const Tables& t, Sum sum) {
    return t.value[StrengthOf(t, sum)];
}

} // namespace seven
} // namespace poker
