#include "games/poker/PokerEval7.h"

#include <bit>
#include <mutex>

#include "games/poker/PokerTables.h"

namespace poker {
namespace seven {

Tables gTables;
std::atomic<bool> gBuilt{false};

void Build() {
    static std::mutex mutex;
    const std::lock_guard<std::mutex> lock(mutex);
    if (gBuilt.load(std::memory_order_relaxed)) return;
    Tables& t = gTables;
    for (int r = 2; r <= 14; ++r)
        for (int s = 1; s <= 4; ++s) {
            t.packed[s * 100 + r] = kRankKey[r - 2] | std::uint64_t{1} << (32 + 4 * (s - 1));
            t.bit[s * 100 + r] = std::uint64_t{1} << (16 * (s - 1) + r - 2);
        }
    fast::ForEachRankMultiset(
        7,
        [](const int* count, void* table) {
            std::uint32_t key = 0;
            for (int r = 2; r <= 14; ++r)
                key += static_cast<std::uint32_t>(count[r]) * kRankKey[r - 2];
            static_cast<Tables*>(table)->value[Slot(key)] = fast::ValueFromCounts(count);
        },
        &t);
    for (unsigned mask = 0; mask < 8192; ++mask)
        t.flush[mask] = std::popcount(mask) >= 5 ? fast::FlushMaskValue(mask) : 0;
    gBuilt.store(true, std::memory_order_release);
}

HandValue FlushValue(const Tables& t, std::uint32_t flushBits, const int* cards) {
    const int suit = (__builtin_ctz(flushBits) >> 2) + 1;
    unsigned mask = 0;
    for (int i = 0; i < 7; ++i)
        if (cards[i] / 100 == suit) mask |= 1u << (cards[i] % 100 - 2);
    return t.flush[mask];
}

} // namespace seven
} // namespace poker
