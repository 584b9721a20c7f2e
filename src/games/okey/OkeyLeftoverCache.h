#pragma once
// What the computer's leftover search remembers of the tile sets it has searched. The search of a
// set meets its leaves in a fixed order whatever was found before, and a leaf is recorded only
// while it is no larger than every leaf met before it; so the leaves of a set that are no larger
// than every earlier leaf of that same set, replayed in order, record exactly what searching the
// set again would. Everything is allocated once with the game; when a table fills it starts again.
#include <array>
#include <cstdint>

namespace okey {

struct LeftoverCache {
    // A leaf: its size (kZeroLeaf: the set was used up whole), then its tiles.
    static constexpr std::int16_t kZeroLeaf = -1;
    using Leaf = std::array<std::int16_t, 16>;
    static constexpr int kSlots = 4096;
    static constexpr int kArena = 32768;
    static constexpr int kTrace = 16384;
    static constexpr int kFrames = 16;
    static constexpr int kMaxListed = 512; // longer lists are searched again, not kept

    struct Entry {
        std::array<std::int16_t, 15> key{};
        std::int8_t size = 0; // 0: free slot
        bool zero = false;    // a leaf of no tiles: the set splits whole
        int first = 0, count = 0;
    };
    struct Frame {
        int traceStart = 0;
        int smallest = 99;
        unsigned overflows = 0;
    };

    std::array<Entry, kSlots> slots{};
    int used = 0;
    std::array<Leaf, kArena> arena{};
    int arenaUsed = 0;
    std::array<Leaf, kTrace> trace{};
    int traceUsed = 0;
    unsigned overflows = 0;
    std::array<Frame, kFrames> frames{};
    int depth = 0;
    // The search ran out of frames or trace: nothing of the sets it is in is kept.
    int tooDeep = 0;

    static unsigned Hash(const int* t, int n) {
        unsigned h = static_cast<unsigned>(n);
        for (int i = 0; i < n; ++i)
            h = h * 1000003u + static_cast<unsigned>(t[i]);
        return h;
    }
    static bool Same(const Entry& e, const int* t, int n) {
        if (e.size != n) return false;
        for (int i = 0; i < n; ++i)
            if (e.key[static_cast<std::size_t>(i)] != t[i]) return false;
        return true;
    }
    // The slot of a set, or of the free slot where it goes.
    Entry& SlotOf(const int* t, int n) {
        unsigned i = Hash(t, n) % kSlots;
        while (slots[i].size != 0 && !Same(slots[i], t, n))
            i = (i + 1) % kSlots;
        return slots[i];
    }
    const Entry* Find(const int* t, int n) {
        const Entry& e = SlotOf(t, n);
        return e.size != 0 ? &e : nullptr;
    }
    void Clear() {
        for (Entry& e : slots)
            e.size = 0;
        used = 0;
        arenaUsed = 0;
    }

    void Begin() {
        if (depth >= kFrames) {
            ++tooDeep;
            return;
        }
        frames[static_cast<std::size_t>(depth++)] = {traceUsed, 99, overflows};
    }
    // A leaf met by the search, into the innermost set's trace.
    void Met(const int* t, int n, bool zero) {
        if (depth == 0) return;
        Frame& f = frames[static_cast<std::size_t>(depth - 1)];
        const int size = zero ? 0 : n;
        if (size > f.smallest) return;
        f.smallest = size;
        if (traceUsed >= kTrace) {
            ++overflows;
            return;
        }
        Leaf& leaf = trace[static_cast<std::size_t>(traceUsed++)];
        leaf[0] = zero ? kZeroLeaf : static_cast<std::int16_t>(n);
        for (int i = 0; i < n && i < 15; ++i)
            leaf[static_cast<std::size_t>(i + 1)] = static_cast<std::int16_t>(t[i]);
    }
    // The set's search is over: `whole` when it ran to its end (not stopped at a finish).
    void End(const int* t, int n, bool whole) {
        if (tooDeep > 0) {
            --tooDeep;
            return;
        }
        const Frame f = frames[static_cast<std::size_t>(--depth)];
        const int listed = traceUsed - f.traceStart;
        if (whole && f.overflows == overflows && listed <= kMaxListed) Keep(t, n, f.traceStart, listed);
        // What the enclosing set keeps of these: the leaves no larger than every earlier one of it.
        if (depth == 0) {
            traceUsed = 0;
            return;
        }
        Frame& outer = frames[static_cast<std::size_t>(depth - 1)];
        int kept = f.traceStart;
        for (int k = f.traceStart; k < traceUsed; ++k) {
            const Leaf& leaf = trace[static_cast<std::size_t>(k)];
            const int size = leaf[0] == kZeroLeaf ? 0 : leaf[0];
            if (size > outer.smallest) continue;
            outer.smallest = size;
            trace[static_cast<std::size_t>(kept++)] = leaf;
        }
        traceUsed = kept;
    }
    void Keep(const int* t, int n, int start, int count) {
        if (used * 4 >= kSlots * 3 || arenaUsed + count > kArena) Clear();
        Entry& e = SlotOf(t, n);
        if (e.size != 0) return;
        e.size = static_cast<std::int8_t>(n);
        for (int i = 0; i < n; ++i)
            e.key[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(t[i]);
        e.first = arenaUsed;
        e.count = count;
        e.zero = false;
        for (int k = 0; k < count; ++k) {
            const Leaf& leaf = trace[static_cast<std::size_t>(start + k)];
            e.zero = e.zero || leaf[0] == kZeroLeaf || leaf[0] == 0;
            arena[static_cast<std::size_t>(arenaUsed++)] = leaf;
        }
        ++used;
    }
};

} // namespace okey
