// The random numbers behind every deal: bounded numbers and shuffles are uniform, each seat is
// drawn equally often, and one seed gives the same numbers on every standard library.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <numeric>
#include <vector>

#include "app/Main.h"
#include "app/Random.h"

namespace {

// Pearson's statistic of counts that should all be `expected`.
double ChiSquare(const std::vector<int>& counts, double expected) {
    double x = 0;
    for (const int c : counts) x += (c - expected) * (c - expected) / expected;
    return x;
}

// The value a chi-square statistic of `df` degrees of freedom exceeds once in a thousand
// (Wilson and Hilferty's approximation).
double OneInAThousand(int df) {
    const double k = df, z = 3.09;
    const double t = 1 - 2 / (9 * k) + z * std::sqrt(2 / (9 * k));
    return k * t * t * t;
}

TEST(RandomNumbers, BoundedNumbersAreUniform) {
    rnd::Seed(20261217);
    for (const int n : {2, 3, 7, 10, 36, 100}) {
        SCOPED_TRACE(n);
        const int perValue = 2000;
        std::vector<int> counts(static_cast<std::size_t>(n));
        for (int i = 0; i < n * perValue; ++i) {
            const int v = rnd::Below(n);
            ASSERT_GE(v, 0);
            ASSERT_LT(v, n);
            ++counts[static_cast<std::size_t>(v)];
        }
        EXPECT_LT(ChiSquare(counts, perValue), OneInAThousand(n - 1));
    }
}

// 2^32 is 2 2/3 times this bound: a plain modulo of the raw draw would give the lowest third of
// the values three chances in eight, where they own one third of the range.
TEST(RandomNumbers, ABoundNearTheEnginesRangeIsNotFavouredLow) {
    rnd::Seed(5);
    constexpr int kBound = 1610612736; // 1.5 * 2^30
    constexpr int kThird = 536870912;  // kBound / 3
    const int draws = 30000;
    int low = 0;
    for (int i = 0; i < draws; ++i) low += rnd::Below(kBound) < kThird ? 1 : 0;
    EXPECT_NEAR(static_cast<double>(low) / draws, 1.0 / 3, 0.015); // a plain modulo: 0.375
}

TEST(RandomNumbers, EveryOrderOfASmallSetIsEquallyLikely) {
    rnd::Seed(99);
    for (const int size : {2, 3, 4, 5}) {
        SCOPED_TRACE(size);
        std::vector<int> start(static_cast<std::size_t>(size));
        std::iota(start.begin(), start.end(), 0);
        std::map<std::vector<int>, int> seen;
        int orders = 1;
        for (int k = 2; k <= size; ++k) orders *= k;
        const int perOrder = 400;
        for (int i = 0; i < orders * perOrder; ++i) {
            std::vector<int> v = start;
            rnd::Shuffle(v.begin(), v.end());
            ++seen[v];
        }
        ASSERT_EQ(static_cast<int>(seen.size()), orders); // every order came, and only orders of the set
        std::vector<int> counts;
        for (const auto& [order, count] : seen) counts.push_back(count);
        EXPECT_LT(ChiSquare(counts, perOrder), OneInAThousand(orders - 1));
    }
    // An empty or one-element range is left alone and draws nothing.
    std::vector<int> none, one{7};
    rnd::Seed(1);
    rnd::Shuffle(none.begin(), none.end());
    rnd::Shuffle(one.begin(), one.end());
    EXPECT_EQ(one, std::vector<int>{7});
    const int next = rnd::Below(1000);
    rnd::Seed(1);
    EXPECT_EQ(rnd::Below(1000), next);
}

TEST(RandomNumbers, RandomSeatGivesEverySeatAnEqualShare) {
    rnd::Seed(314);
    auto m = std::make_unique<CMain>();
    for (int n = 1; n <= 10; ++n) {
        SCOPED_TRACE(n);
        const int perSeat = 1500;
        std::vector<int> counts(static_cast<std::size_t>(n));
        for (int i = 0; i < n * perSeat; ++i) {
            const int s = m->RandomSeat(n);
            ASSERT_GE(s, 1);
            ASSERT_LE(s, n);
            ++counts[static_cast<std::size_t>(s - 1)];
        }
        if (n > 1) {
            EXPECT_LT(ChiSquare(counts, perSeat), OneInAThousand(n - 1));
        }
    }
}

// The engine's raw sequence is fixed by the language; what is built on it is ours, so these
// values are the same everywhere. A change here changes every seeded deal.
TEST(RandomNumbers, OneSeedGivesTheseNumbersEverywhere) {
    rnd::Seed(5489);
    for (int i = 1; i < 10000; ++i) rnd::Engine()();
    EXPECT_EQ(rnd::Engine()(), 4123659995u); // the language's own check of the engine

    rnd::Seed(2024);
    std::vector<int> below;
    for (const int n : {2, 3, 10, 24, 32, 52, 100, 32767}) below.push_back(rnd::Below(n));
    EXPECT_EQ(below, (std::vector<int>{0, 2, 4, 8, 27, 48, 50, 2552}));

    rnd::Seed(7);
    std::vector<int> pack(24);
    std::iota(pack.begin(), pack.end(), 1);
    rnd::Shuffle(pack.begin(), pack.end());
    EXPECT_EQ(pack, (std::vector<int>{15, 14, 23, 1, 24, 7, 19, 17, 5, 3, 8, 21, 6, 11, 12, 13, 10, 18, 20, 4, 9, 2,
                                   22, 16}));
}

} // namespace
