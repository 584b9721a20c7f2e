#pragma once
// The fast evaluator's tables, built once on first use and shared by the estimators.
//
// A hand's ranks are summed as base-5 digits (rank r adds 5^(r-2)), which is unique for every
// multiset of up to four cards a rank; a perfect hash (row displacement over a multiplicative
// mix) maps the sums of all seven-card and all five-card multisets into small dense tables. The
// suits are summed as four-bit counters, so a flush shows as a counter of five or more; each
// suit's ranks are a 13-bit mask that indexes the flush tables.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace poker {

using HandValue = std::uint32_t;

namespace fast {

struct CardKeys {
    std::uint32_t rank = 0; // 5^(rank-2)
    std::uint32_t suit = 0; // 1 << 4 * (suit-1)
    std::uint64_t bit = 0;  // 1 << 16 * (suit-1) + rank-2
};

// Any suit counter of five or more, as a nonzero mask (bit 4s+3 for suit s+1).
inline std::uint32_t FlushBits(std::uint32_t suitSum) {
    return (suitSum + 0x3333u) & 0x8888u;
}
inline int FlushShift(std::uint32_t flushBits) {
    return (__builtin_ctz(flushBits) >> 2) * 16;
}

class PerfectHash {
public:
    // Keys distinct; 2^rowBits rows; the table is the power of two at least 1.15 times the keys.
    void Build(const std::vector<std::uint32_t>& keys, int rowBits);
    std::uint32_t Slot(std::uint32_t key) const {
        const std::uint64_t h = std::uint64_t{key} * mix_;
        return (static_cast<std::uint32_t>(h >> 16) + offset_[h >> rowShift_]) & mask_;
    }
    std::uint32_t Size() const { return mask_ + 1; }
    std::uint64_t Mix() const { return mix_; }
    std::uint16_t Offset(std::size_t row) const { return offset_[row]; }

private:
    std::uint64_t mix_ = 0;
    std::vector<std::uint16_t> offset_;
    int rowShift_ = 63;
    std::uint32_t mask_ = 0;
};

// Packed judgement of the Hold'em enumeration: category << 24 | the tie-break key; kStraightSeen
// marks a seven-card rank multiset in which the opponent's straight windows hold.
constexpr std::uint32_t kStraightSeen = 0x80000000u;
constexpr std::uint32_t kJudgeMask = 0x7FFFFFFFu;

struct Tables {
    CardKeys card[415]{}; // by code; zero for a non-card
    // By code: the rank key in the low 32 bits, the suit counter above it, so one sum per hand.
    std::uint64_t packed[415]{};
    PerfectHash hash7;
    PerfectHash hash5;
    std::vector<HandValue> value7;     // non-flush seven-card multisets
    std::vector<HandValue> value5;     // non-flush five-card multisets
    std::vector<std::uint32_t> judge7; // the opponent's counting classification, non-flush
    std::vector<std::int16_t> combo5;  // the Omaha quick score, non-flush
    HandValue flushValue[8192]{};      // best flush or straight flush of a suit's ranks (5+ bits)
    std::uint32_t flushJudge[8192]{};  // 5 << 24 | the top five ranks of a suit's ranks
    std::int16_t comboFlush[8192]{};   // the quick score of five cards of one suit

    HandValue Value7(std::uint32_t rankSum, std::uint32_t suitSum, std::uint64_t bits) const {
        if (const std::uint32_t f = FlushBits(suitSum)) return flushValue[(bits >> FlushShift(f)) & 0x1FFF];
        return value7[hash7.Slot(rankSum)];
    }
    // Seven cards from the packed sum; a flush (one hand in thirty) reads the cards again for its
    // suit's ranks, out of line so the common path stays short.
    HandValue Value7(std::uint64_t packedSum, const int* seven) const {
        if (const std::uint32_t f = FlushBits(static_cast<std::uint32_t>(packedSum >> 32))) [[unlikely]]
            return FlushValue7(f, seven);
        return value7[hash7.Slot(static_cast<std::uint32_t>(packedSum))];
    }
    __attribute__((noinline)) HandValue FlushValue7(std::uint32_t flushBits, const int* seven) const;
    HandValue Value5(std::uint32_t rankSum, std::uint32_t suitSum, std::uint64_t bits) const {
        if (const std::uint32_t f = FlushBits(suitSum)) return flushValue[(bits >> FlushShift(f)) & 0x1FFF];
        return value5[hash5.Slot(rankSum)];
    }
};

// Built on first use (a few tens of milliseconds), then shared.
const Tables* BuildTables();
inline const Tables& GetTables() {
    static const Tables* const tables = BuildTables();
    return *tables;
}

// The best five-card value of a multiset of five or seven ranks (count by rank 2..14) that holds
// no flush, and of a suit's ranks (bit r-2 for rank r, five or more bits) as a flush.
HandValue ValueFromCounts(const int* count);
HandValue FlushMaskValue(unsigned mask);
// Each multiset of `size` ranks, at most four of a rank, as counts by rank 2..14, and its key.
void ForEachRankMultiset(int size, void (*visit)(const int* count, void* context), void* context);
std::uint32_t RankSum(const int* count);

// The judgement key of the literal tie-breaks from a side's seven cards and its classification.
std::uint32_t JudgeKey(int category, const int* rankCount, int straightLow, int straightFlushLow,
                       int flushTopRanks);

} // namespace fast
} // namespace poker
