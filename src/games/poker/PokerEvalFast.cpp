// The fast evaluator: tables built once from the rank multisets and suit masks, then a sum of card
// keys and one or two lookups per hand.
#include <algorithm>
#include <bit>

#include "games/poker/PokerEquityLiteral.h"
#include "games/poker/PokerTables.h"

namespace poker {
namespace fast {

void PerfectHash::Build(const std::vector<std::uint32_t>& keys, int rowBits) {
    std::uint32_t size = 1;
    while (size < keys.size() + keys.size() / 7 + 1)
        size <<= 1;
    mask_ = size - 1;
    rowShift_ = 64 - rowBits;
    const std::size_t rows = std::size_t{1} << rowBits;
    // A fixed sequence of odd mixers: the first under which every row's keys fall in distinct
    // columns and every row finds a place wins, so the tables are the same on every run.
    std::uint64_t mix = 0x9E3779B97F4A7C15ull;
    for (;;) {
        std::vector<std::vector<std::uint32_t>> byRow(rows);
        for (const std::uint32_t key : keys) {
            const std::uint64_t h = std::uint64_t{key} * mix;
            byRow[h >> rowShift_].push_back(static_cast<std::uint32_t>(h >> 16) & mask_);
        }
        std::vector<std::size_t> order(rows);
        for (std::size_t r = 0; r < rows; ++r)
            order[r] = r;
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t a, std::size_t b) { return byRow[a].size() > byRow[b].size(); });
        std::vector<std::uint8_t> used(size, 0);
        std::vector<std::uint16_t> offset(rows, 0);
        bool ok = true;
        for (const std::size_t r : order) {
            auto& cols = byRow[r];
            if (cols.empty()) break;
            std::sort(cols.begin(), cols.end());
            if (std::adjacent_find(cols.begin(), cols.end()) != cols.end()) {
                ok = false;
                break;
            }
            bool placed = false;
            for (std::uint32_t d = 0; d < size && !placed; ++d) {
                placed = std::all_of(cols.begin(), cols.end(),
                                     [&](std::uint32_t c) { return !used[(c + d) & mask_]; });
                if (placed) {
                    for (const std::uint32_t c : cols)
                        used[(c + d) & mask_] = 1;
                    offset[r] = static_cast<std::uint16_t>(d);
                }
            }
            if (!placed) {
                ok = false;
                break;
            }
        }
        if (ok) {
            mix_ = mix;
            offset_ = std::move(offset);
            return;
        }
        mix += 0x2545F4914F6CDD1Dull * 2; // stays odd
    }
}

namespace {

std::uint32_t Pack(std::initializer_list<int> ranks) {
    std::uint32_t v = 0;
    int shift = 16;
    for (const int r : ranks) {
        v |= static_cast<std::uint32_t>(r) << shift;
        shift -= 4;
    }
    return v;
}

// The highest straight among the ranks of the mask (bit r-2 for rank r): its top rank, 5 for the
// wheel, 0 for none.
int StraightTop(unsigned mask) {
    for (int top = 14; top >= 6; --top) {
        const unsigned run = 0x1Fu << (top - 6);
        if ((mask & run) == run) return top;
    }
    const unsigned wheel = (1u << 12) | 0xFu;
    return (mask & wheel) == wheel ? 5 : 0;
}

} // namespace

HandValue ValueFromCounts(const int* count) {
    unsigned present = 0;
    for (int r = 2; r <= 14; ++r)
        if (count[r] > 0) present |= 1u << (r - 2);
    // The highest ranks with at least `least` cards, skipping the given ones.
    auto top = [&](int least, int skip1, int skip2, int want, int* out) {
        int n = 0;
        for (int r = 14; r >= 2 && n < want; --r)
            if (count[r] >= least && r != skip1 && r != skip2) out[n++] = r;
        return n;
    };
    int q[1]{}, t[1]{}, p[2]{}, k[5]{};
    if (top(4, 0, 0, 1, q)) {
        top(1, q[0], 0, 1, k);
        return (7u << 20) | Pack({q[0], k[0]});
    }
    if (top(3, 0, 0, 1, t) && top(2, t[0], 0, 1, p)) return (6u << 20) | Pack({t[0], p[0]});
    if (const int high = StraightTop(present)) return (4u << 20) | Pack({high});
    if (top(3, 0, 0, 1, t)) {
        top(1, t[0], 0, 2, k);
        return (3u << 20) | Pack({t[0], k[0], k[1]});
    }
    if (top(2, 0, 0, 2, p) == 2) {
        top(1, p[0], p[1], 1, k);
        return (2u << 20) | Pack({p[0], p[1], k[0]});
    }
    if (top(2, 0, 0, 1, p)) {
        top(1, p[0], 0, 3, k);
        return (1u << 20) | Pack({p[0], k[0], k[1], k[2]});
    }
    top(1, 0, 0, 5, k);
    return Pack({k[0], k[1], k[2], k[3], k[4]});
}

namespace {

std::uint32_t TopFiveRanks(unsigned mask) {
    int k[5]{};
    int n = 0;
    for (int r = 14; r >= 2 && n < 5; --r)
        if (mask & (1u << (r - 2))) k[n++] = r;
    return Pack({k[0], k[1], k[2], k[3], k[4]});
}

// Cards of the given ranks (ascending), suits dealt round so no suit gets five.
void Representative(const int* count, int* cards, int& n) {
    n = 0;
    for (int r = 2; r <= 14; ++r)
        for (int c = 0; c < count[r]; ++c) {
            cards[n] = (n % 4 + 1) * 100 + r;
            ++n;
        }
}

template <class Visit> void ForEachMultiset(int size, Visit visit) {
    int count[15]{};
    auto rec = [&](auto& self, int rank, int left) -> void {
        if (rank > 14) {
            if (left == 0) visit(count);
            return;
        }
        for (int c = 0; c <= 4 && c <= left; ++c) {
            count[rank] = c;
            self(self, rank + 1, left - c);
        }
        count[rank] = 0;
    };
    rec(rec, 2, size);
}

} // namespace

std::uint32_t RankSum(const int* count) {
    std::uint32_t sum = 0;
    std::uint32_t power = 1;
    for (int r = 2; r <= 14; ++r, power *= 5)
        sum += static_cast<std::uint32_t>(count[r]) * power;
    return sum;
}

void ForEachRankMultiset(int size, void (*visit)(const int* count, void* context), void* context) {
    ForEachMultiset(size, [&](const int* count) { visit(count, context); });
}

HandValue FlushMaskValue(unsigned mask) {
    const int high = StraightTop(mask);
    return high ? (8u << 20) | Pack({high}) : (5u << 20) | TopFiveRanks(mask);
}

const Tables* BuildTables() {
    auto* t = new Tables;
    std::uint32_t power = 1;
    for (int r = 2; r <= 14; ++r, power *= 5)
        for (int s = 1; s <= 4; ++s) {
            CardKeys& k = t->card[s * 100 + r];
            k.rank = power;
            k.suit = 1u << (4 * (s - 1));
            k.bit = std::uint64_t{1} << (16 * (s - 1) + r - 2);
            t->packed[s * 100 + r] = k.rank | std::uint64_t{k.suit} << 32;
        }

    std::vector<std::uint32_t> keys;
    ForEachMultiset(7, [&](const int* count) { keys.push_back(RankSum(count)); });
    t->hash7.Build(keys, 14);
    t->value7.assign(t->hash7.Size(), 0);
    t->judge7.assign(t->hash7.Size(), 0);
    ForEachMultiset(7, [&](const int* count) {
        const std::uint32_t slot = t->hash7.Slot(RankSum(count));
        t->value7[slot] = ValueFromCounts(count);
        int cards[7];
        int n = 0;
        Representative(count, cards, n);
        literal::SevenInfo info = literal::SortSeven(cards);
        literal::ClassifyOpponent(info);
        t->judge7[slot] =
            JudgeKey(info.category, info.rankCount, info.straightLow, info.straightFlushLow, 0) |
            (info.straight ? kStraightSeen : 0);
    });

    keys.clear();
    ForEachMultiset(5, [&](const int* count) { keys.push_back(RankSum(count)); });
    t->hash5.Build(keys, 11);
    t->value5.assign(t->hash5.Size(), 0);
    t->combo5.assign(t->hash5.Size(), 0);
    ForEachMultiset(5, [&](const int* count) {
        const std::uint32_t slot = t->hash5.Slot(RankSum(count));
        t->value5[slot] = ValueFromCounts(count);
        int six[6]{};
        int n = 0;
        Representative(count, six + 1, n);
        t->combo5[slot] = static_cast<std::int16_t>(OmahaComboScore(six));
    });

    for (unsigned mask = 0; mask < 8192; ++mask) {
        const int bits = std::popcount(mask);
        if (bits < 5) continue;
        t->flushValue[mask] = FlushMaskValue(mask);
        t->flushJudge[mask] = (5u << 24) | TopFiveRanks(mask);
        if (bits == 5) {
            int six[6]{};
            int n = 1;
            for (int r = 2; r <= 14; ++r)
                if (mask & (1u << (r - 2))) six[n++] = 300 + r;
            t->comboFlush[mask] = static_cast<std::int16_t>(OmahaComboScore(six));
        }
    }
    return t;
}

HandValue Tables::FlushValue7(std::uint32_t flushBits, const int* seven) const {
    const int suit = (__builtin_ctz(flushBits) >> 2) + 1;
    unsigned mask = 0;
    for (int i = 0; i < 7; ++i)
        if (seven[i] / 100 == suit) mask |= 1u << (seven[i] % 100 - 2);
    return flushValue[mask];
}

std::uint32_t JudgeKey(int category, const int* rankCount, int straightLow, int straightFlushLow,
                       int flushTopRanks) {
    auto mask = [&](auto holds) {
        std::uint32_t m = 0;
        for (int r = 3; r <= 14; ++r)
            if (holds(rankCount[r])) m |= 1u << (r - 3);
        return m;
    };
    std::uint32_t key = 0;
    switch (category) {
    case 0: {
        unsigned present = 0;
        for (int r = 2; r <= 14; ++r)
            if (rankCount[r] > 0) present |= 1u << (r - 2);
        key = TopFiveRanks(present);
        break;
    }
    case 1:
    case 2:
        key = mask([](int c) { return c == 2; }) << 12 | mask([](int c) { return c == 1; });
        break;
    case 3:
        key = mask([](int c) { return c == 3; }) << 12 | mask([](int c) { return c >= 1; });
        break;
    case 4:
        key = static_cast<std::uint32_t>(straightLow);
        break;
    case 5:
        key = static_cast<std::uint32_t>(flushTopRanks);
        break;
    case 6:
        key = mask([](int c) { return c == 3; }) << 12 | mask([](int c) { return c >= 2; });
        break;
    case 7:
        key = mask([](int c) { return c == 4; }) << 12 | mask([](int c) { return c >= 1; });
        break;
    default:
        key = static_cast<std::uint32_t>(straightFlushLow);
        break;
    }
    return static_cast<std::uint32_t>(category) << 24 | key;
}

} // namespace fast

HandValue Evaluate5(const int* five) {
    const fast::Tables& t = fast::GetTables();
    std::uint32_t r = 0, s = 0;
    std::uint64_t b = 0;
    for (int i = 0; i < 5; ++i) {
        const fast::CardKeys& k = t.card[five[i]];
        r += k.rank;
        s += k.suit;
        b |= k.bit;
    }
    return t.Value5(r, s, b);
}

HandValue EvaluateOmaha(const int* hole4, const int* board5) {
    const fast::Tables& t = fast::GetTables();
    HandValue best = 0;
    for (int a = 0; a < 3; ++a)
        for (int b = a + 1; b < 4; ++b) {
            const fast::CardKeys& ka = t.card[hole4[a]];
            const fast::CardKeys& kb = t.card[hole4[b]];
            for (int x = 0; x < 3; ++x)
                for (int y = x + 1; y < 4; ++y)
                    for (int z = y + 1; z < 5; ++z) {
                        const fast::CardKeys& kx = t.card[board5[x]];
                        const fast::CardKeys& ky = t.card[board5[y]];
                        const fast::CardKeys& kz = t.card[board5[z]];
                        const HandValue v = t.Value5(ka.rank + kb.rank + kx.rank + ky.rank + kz.rank,
                                                     ka.suit + kb.suit + kx.suit + ky.suit + kz.suit,
                                                     ka.bit | kb.bit | kx.bit | ky.bit | kz.bit);
                        best = std::max(best, v);
                    }
        }
    return best;
}

} // namespace poker
