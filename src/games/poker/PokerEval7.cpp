#include "games/poker/PokerEval7.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <mutex>
#include <vector>

#include "games/poker/PokerTables.h"

namespace poker {
namespace seven {

Tables gTables;
std::atomic<bool> gBuilt{false};

namespace {

struct Multisets {
    std::vector<std::uint32_t> slot;
    std::vector<HandValue> value;
};

// The distinct values met, by open addressing (a few thousand in 16,384 places; no value is zero).
class ValueSet {
public:
    std::uint32_t Place(HandValue v) const {
        std::uint32_t i = (v * 0x9E3779B1u) >> 18;
        while (key_[i] != 0 && key_[i] != v)
            i = (i + 1) & (kSize - 1);
        return i;
    }
    void Insert(HandValue v) {
        const std::uint32_t i = Place(v);
        if (key_[i] == 0) {
            key_[i] = v;
            list_.push_back(v);
        }
    }
    std::vector<HandValue>& List() { return list_; }
    void SetStrength(HandValue v, Strength s) { strength_[Place(v)] = s; }
    Strength StrengthOf(HandValue v) const { return strength_[Place(v)]; }

private:
    static constexpr std::uint32_t kSize = 16384;
    std::vector<HandValue> key_ = std::vector<HandValue>(kSize, 0);
    std::vector<Strength> strength_ = std::vector<Strength>(kSize, 0);
    std::vector<HandValue> list_;
};

} // namespace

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
    Multisets sets;
    sets.slot.reserve(49205);
    sets.value.reserve(49205);
    fast::ForEachRankMultiset(
        7,
        [](const int* count, void* context) {
            std::uint32_t key = 0;
            for (int r = 2; r <= 14; ++r)
                key += static_cast<std::uint32_t>(count[r]) * kRankKey[r - 2];
            auto* out = static_cast<Multisets*>(context);
            out->slot.push_back(Slot(key));
            out->value.push_back(fast::ValueFromCounts(count));
        },
        &sets);
    HandValue flushValue[8192];
    for (unsigned mask = 0; mask < 8192; ++mask)
        flushValue[mask] = std::popcount(mask) >= 5 ? fast::FlushMaskValue(mask) : 0;

    // Every value seven cards can make, ascending: a value's strength is its place in the list.
    ValueSet set;
    for (const HandValue v : sets.value)
        set.Insert(v);
    for (unsigned mask = 0; mask < 8192; ++mask)
        if (flushValue[mask] != 0) set.Insert(flushValue[mask]);
    std::vector<HandValue>& values = set.List();
    // Seven cards make a subset of the five-card values; anything more is a broken value table.
    if (values.size() > static_cast<std::size_t>(kMaxStrengths)) std::abort();
    std::sort(values.begin(), values.end());
    for (std::size_t i = 0; i < values.size(); ++i) {
        t.value[i] = values[i];
        set.SetStrength(values[i], static_cast<Strength>(i));
    }
    t.strengths = static_cast<int>(values.size());
    std::fill(std::begin(t.strength), std::end(t.strength), Strength{0});
    for (std::size_t i = 0; i < sets.slot.size(); ++i)
        t.strength[sets.slot[i]] = set.StrengthOf(sets.value[i]);
    for (unsigned mask = 0; mask < 8192; ++mask)
        t.flush[mask] = flushValue[mask] != 0 ? set.StrengthOf(flushValue[mask]) : Strength{0};
    gBuilt.store(true, std::memory_order_release);
}

} // namespace seven
} // namespace poker
