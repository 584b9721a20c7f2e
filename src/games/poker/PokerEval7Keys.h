#pragma once
// The seven-card evaluator's rank keys: rank r adds kRankKey[r-2], and for every count of cards up
// to seven (at most four of a rank) the sums of different rank multisets differ. Found by a greedy
// search (each key the smallest above the last that keeps the sums apart), so the largest sum of
// seven cards stays small and near keys land in near slots.
#include <cstddef>
#include <cstdint>

namespace poker::seven {

inline constexpr std::uint32_t kRankKey[13] = {0,     1,     5,      22,     98,     453,    2031,
                                               8698,  22854, 83661,  262349, 636345, 1479181};
inline constexpr std::uint32_t kMaxKey = 4 * 1479181 + 3 * 636345; // four aces and three kings
inline constexpr int kRowShift = 8;
inline constexpr std::size_t kRows = (kMaxKey >> kRowShift) + 1;

} // namespace poker::seven
