// The poker hand evaluator: the category scores, the comparison across and within categories
// (wheels, kickers, flushes), the best-hand choice of Hold'em and Omaha (exactly two hole cards and
// three board cards), and the fast evaluator against the comparison and an independent ranking.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <random>
#include <string>
#include <vector>

#include "PokerCards.h"
#include "games/poker/PokerEval.h"

namespace pokereval {

using namespace poker;
using pokertest::Hand;

TEST(PokerEvaluator, CategoryScoresFollowTheirEncodings) {
    struct Row {
        const char* hand;
        int (*score)(const PokerHand&);
        int expected;
    };
    const Row rows[] = {
        {"Th Jh Qh Kh Ah", StraightFlushHigh, 14},
        {"3c Ac 5c 2c 4c", StraightFlushHigh, 5},
        {"3c Ac 5c 2c 4d", StraightFlushHigh, 0},
        {"9s 9h 9d 9c Kd", FourOfAKindScore, 913},
        {"2s 2h Kd 2d 2c", FourOfAKindScore, 213},
        {"Kh Kd Ks 2c 2d", FullHouseScore, 1302},
        {"2h 2d Ks 2c Kd", FullHouseScore, 213},
        {"2h 9h Kh 4h 7h", IsFlush, 1},
        {"2h 9h Kh 4h 7d", IsFlush, 0},
        {"Ad 5c 4h 3s 2c", StraightHigh, 5},
        {"Td Jc Qh Ks Ac", StraightHigh, 14},
        {"Td Jc Qh Ks Kc", StraightHigh, 0},
        {"7d 7c 7h Ks 2c", ThreeOfAKindScore, 71302},
        {"Ad 7c 7h 7s 2c", ThreeOfAKindScore, 71402},
        {"Ad Kc 2h 2s 2c", ThreeOfAKindScore, 21413},
        {"Ad Ac 9h 9s 2c", TwoPairScore, 140902},
        {"Ad Ac 3h 2s 2c", TwoPairScore, 140203},
        {"Ad 9c 9h 2s 2c", TwoPairScore, 90214},
        {"8d 8c Ah 5s 3c", OnePairScore, 8140503},
        {"Ad Jc 4h 4s 3c", OnePairScore, 4141103},
        {"Ad Kc Qh 9s 7c", OnePairScore, 0},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.score(Hand(row.hand)), row.expected) << row.hand;
}

// One hand of every category, from high card up: every pair is ordered by category whatever the
// ranks (the weakest straight flush above the best four of a kind and so on).
TEST(PokerEvaluator, EveryCategoryBeatsEveryLowerOne) {
    const char* ladder[] = {"Ad Kc Qh Js 9c", "2d 2c 3h 4s 5c", "2d 2c 3h 3s 4c",
                            "2d 2c 2h 3s 4c", "Ad 2c 3h 4s 5c", "2h 3h 4h 5h 7h",
                            "2d 2c 2h 3s 3c", "2d 2c 2h 2s 3c", "Ad 2d 3d 4d 5d"};
    const char* strongest[] = {"Ad Kc Qh Js 9c", "Ad Ac Kh Qs Jc", "Ad Ac Kh Ks Qc",
                               "Ad Ac Ah Ks Qc", "Ad Kc Qh Js Tc", "Ah Kh Qh Jh 9h",
                               "Ad Ac Ah Ks Kc", "Ad Ac Ah As Kc", "Ad Kd Qd Jd Td"};
    for (int hi = 0; hi < 9; ++hi)
        for (int lo = 0; lo < hi; ++lo) {
            EXPECT_EQ(CompareHands(Hand(ladder[hi]), Hand(strongest[lo])), 1)
                << ladder[hi] << " / " << strongest[lo];
            EXPECT_EQ(CompareHands(Hand(strongest[lo]), Hand(ladder[hi])), 2)
                << strongest[lo] << " / " << ladder[hi];
        }
}

TEST(PokerEvaluator, WithinACategoryRanksKickersAndIgnoresSuits) {
    struct Row {
        const char* first;
        const char* second;
        int expected;
    };
    const Row rows[] = {
        {"Ad 2c 3h 4s 5c", "2d 3c 4h 5s 6c", 2}, // the wheel loses to six high
        {"Ad 2d 3d 4d 5d", "2h 3h 4h 5h 6h", 2}, // and as a straight flush too
        {"Ah 9h 5h 4h 2h", "As 8s 7s 6s 4s", 1}, // flushes card by card
        {"Ah 9h 5h 4h 2h", "As 9s 5s 4s 2s", 3}, // equal flushes of two suits tie
        {"Kh Kd Kc Ks 9d", "Kh Kd Kc Ks 8d", 1}, // equal quads: the kicker
        {"Qh Qd Qc 5s 5d", "Qh Qd Qc 4s 4d", 1}, // equal trips: the pair
        {"9h 9d Ac 7s 3d", "9s 9c Ac 7h 2d", 1}, // one pair: the third kicker
        {"9h 9d Ac 7s 3d", "9s 9c Ah 7h 3c", 3}, // identical ranks
        {"Jh Jd 4c 4s Ad", "Js Jc 3h 3c Ah", 1}, // two pair: the lower pair
        {"Jh Jd 4c 4s Ad", "Js Jc 4h 4d Kh", 1}, // then the kicker
        {"Ah Kd 9c 7s 3d", "Ah Kd 9c 7s 2d", 1}, // high cards to the last
    };
    for (const Row& row : rows)
        EXPECT_EQ(CompareHands(Hand(row.first), Hand(row.second)), row.expected)
            << row.first << " / " << row.second;
}

TEST(PokerEvaluator, HoldemBestHandKeepsTheFirstOfEqualHands) {
    // The board's straight plays for both seats: equal best hands.
    PokerHand a{}, b{};
    BestHand("Poker", Hand("2c 3d 8h 9s Tc Jd Qh"), a);
    BestHand("Poker", Hand("2h 4d 8h 9s Tc Jd Qh"), b);
    EXPECT_EQ(CompareHands(a, b), 3);
    EXPECT_EQ(pokertest::Text(a, 5), "8h 9s Tc Jd Qh");
    // Two equal full houses from one seven: the first met, in the fixed order of the subsets, stays.
    PokerHand c{};
    BestHand("Poker", Hand("Kc Kd Ks 2c 2d 2h 9s"), c);
    EXPECT_EQ(pokertest::Text(c, 5), "Kc Kd Ks 2c 2d");
    // Another game id leaves the output alone.
    PokerHand d = Hand("Ac Ad Ah As Kc");
    BestHand("Belot", Hand("2c 3d 8h 9s Tc Jd Qh"), d);
    EXPECT_EQ(pokertest::Text(d, 5), "Ac Ad Ah As Kc");
}

TEST(PokerEvaluator, OmahaPlaysExactlyTwoHoleCardsAndThreeBoardCards) {
    struct Row {
        const char* cards; // four hole cards, then the board
        const char* best;
    };
    const Row rows[] = {
        // Four hearts in the hand and two on the board: no flush.
        {"Ah Kh Qh Jh 2h 3h 9c 9d 5s", "Ah Kh 9c 9d 5s"},
        // Four spades on the board and one in the hand: no flush either.
        {"As Kd 7c 2d 3s 6s 9s Ts Jh", "As Kd 9s Ts Jh"},
        // A board full house does not play: the hand's pair of kings with the board's trips.
        {"Kc Kd 4h 5h 9s 9d 9c 2c 2d", "Kc Kd 9s 9d 9c"},
        // Two hole cards complete the straight that three board cards start.
        {"6c 7d Ac Ad 8h 9s Tc 2d 3h", "6c 7d 8h 9s Tc"},
    };
    for (const Row& row : rows) {
        PokerHand best{};
        BestHand("PokerOmaha", Hand(row.cards), best);
        EXPECT_EQ(pokertest::Text(best, 5), row.best) << row.cards;
        const auto cards = pokertest::Cards(row.cards);
        EXPECT_EQ(EvaluateOmaha(cards.data(), cards.data() + 4), Evaluate5(&best[1])) << row.cards;
    }
}

// An independent ranking of seven cards: a straight flush, then the rank groups ordered by size and
// rank, a flush, a straight, as a number (category, then up to five ranks, four bits each).
std::uint64_t Rank7(const int* seven) {
    int count[15]{};
    int suitCount[5]{};
    unsigned suitRanks[5]{};
    unsigned all = 0;
    for (int i = 0; i < 7; ++i) {
        const int r = seven[i] % 100, s = seven[i] / 100;
        ++count[r];
        ++suitCount[s];
        suitRanks[s] |= 1u << r;
        all |= 1u << r;
    }
    const auto straightTop = [](unsigned ranks) {
        if (ranks & (1u << 14)) ranks |= 1u << 1; // the ace plays low too
        for (int top = 14; top >= 5; --top)
            if (((ranks >> (top - 4)) & 31u) == 31u) return top;
        return 0;
    };
    const auto key = [](int category, std::initializer_list<int> ranks) {
        std::uint64_t k = static_cast<std::uint64_t>(category);
        int n = 0;
        for (const int r : ranks) {
            k = k << 4 | static_cast<std::uint64_t>(r);
            ++n;
        }
        for (; n < 5; ++n)
            k <<= 4;
        return k;
    };
    // Rank groups, biggest first, higher rank first among equal sizes.
    int group[7], size[7], groups = 0;
    for (int r = 14; r >= 2; --r)
        if (count[r]) {
            int at = groups++;
            while (at > 0 && size[at - 1] < count[r]) {
                group[at] = group[at - 1];
                size[at] = size[at - 1];
                --at;
            }
            group[at] = r;
            size[at] = count[r];
        }
    // The highest ranks present other than the given ones.
    const auto others = [&](int a, int b, int want, int* out) {
        int n = 0;
        for (int r = 14; r >= 2 && n < want; --r)
            if (count[r] && r != a && r != b) out[n++] = r;
    };
    int flushSuit = 0;
    for (int s = 1; s <= 4; ++s)
        if (suitCount[s] >= 5) flushSuit = s;
    if (flushSuit)
        if (const int top = straightTop(suitRanks[flushSuit])) return key(8, {top});
    int k[5]{};
    if (size[0] == 4) {
        others(group[0], 0, 1, k);
        return key(7, {group[0], k[0]});
    }
    if (size[0] == 3 && size[1] >= 2) return key(6, {group[0], group[1]});
    if (flushSuit) {
        int n = 0;
        for (int r = 14; r >= 2 && n < 5; --r)
            if (suitRanks[flushSuit] & (1u << r)) k[n++] = r;
        return key(5, {k[0], k[1], k[2], k[3], k[4]});
    }
    if (const int top = straightTop(all)) return key(4, {top});
    if (size[0] == 3) {
        others(group[0], 0, 2, k);
        return key(3, {group[0], k[0], k[1]});
    }
    if (size[0] == 2 && size[1] == 2) {
        others(group[0], group[1], 1, k);
        return key(2, {group[0], group[1], k[0]});
    }
    if (size[0] == 2) {
        others(group[0], 0, 3, k);
        return key(1, {group[0], k[0], k[1], k[2]});
    }
    others(0, 0, 5, k);
    return key(0, {k[0], k[1], k[2], k[3], k[4]});
}

int Order(std::uint64_t a, std::uint64_t b) {
    return a > b ? 1 : a < b ? 2 : 3;
}

std::array<int, 52> Deck() {
    std::array<int, 52> deck{};
    for (int i = 0; i < 52; ++i)
        deck[i] = (i / 13 + 1) * 100 + i % 13 + 2;
    return deck;
}

TEST(PokerEvaluator, FastSevenCardValuesOrderAsAnIndependentRanking) {
    std::mt19937 rng(20261217);
    auto deck = Deck();
    int compared = 0;
    for (int round = 0; round < 100000; ++round) {
        // Two seats sharing a board, and now and then two unrelated hands.
        std::shuffle(deck.begin(), deck.end(), rng);
        int a[7], b[7];
        for (int i = 0; i < 7; ++i) {
            a[i] = deck[i];
            b[i] = round % 4 == 0 ? deck[7 + i] : i < 2 ? deck[7 + i] : deck[i];
        }
        const int expected = Order(Rank7(a), Rank7(b));
        ASSERT_EQ(CompareValues(Evaluate7(a), Evaluate7(b)), expected) << round;
        // The strengths the estimators compare, from the cards and summed card by card.
        const seven::Tables& t = seven::Get();
        seven::Sum sumA, sumB;
        for (int i = 0; i < 7; ++i) {
            sumA = seven::Add(t, sumA, a[i]);
            sumB = seven::Add(t, sumB, b[i]);
        }
        ASSERT_EQ(seven::StrengthOf(t, sumA), seven::StrengthOf(t, a)) << round;
        ASSERT_EQ(seven::Value(t, sumA), Evaluate7(a)) << round;
        ASSERT_EQ(CompareValues(seven::StrengthOf(t, a), seven::StrengthOf(t, sumB)), expected) << round;
        ++compared;
    }
    EXPECT_EQ(compared, 100000);
}

TEST(PokerEvaluator, LiteralBestHandAgreesWithTheFastValues) {
    std::mt19937 rng(7);
    auto deck = Deck();
    for (int round = 0; round < 3000; ++round) {
        std::shuffle(deck.begin(), deck.end(), rng);
        PokerHand seven{}, other{};
        for (int i = 0; i < 7; ++i) {
            seven[i + 1] = deck[i];
            other[i + 1] = i < 2 ? deck[7 + i] : deck[i];
        }
        PokerHand best{}, otherBest{};
        BestHand("Poker", seven, best);
        BestHand("Poker", other, otherBest);
        ASSERT_EQ(Evaluate5(&best[1]), Evaluate7(&seven[1])) << round;
        ASSERT_EQ(CompareHands(best, otherBest), CompareValues(Evaluate7(&seven[1]), Evaluate7(&other[1])))
            << round;
        // Omaha: nine cards, the literal choice against the fast one.
        PokerHand nine{};
        for (int i = 0; i < 9; ++i)
            nine[i + 1] = deck[10 + i];
        PokerHand omaha{};
        BestHand("PokerOmaha", nine, omaha);
        ASSERT_EQ(Evaluate5(&omaha[1]), EvaluateOmaha(&nine[1], &nine[5])) << round;
    }
}

TEST(PokerEvaluator, DeckCheckWantsEveryCodeOnce) {
    std::array<int, 53> slots{};
    const auto deck = Deck();
    for (int i = 0; i < 52; ++i)
        slots[i + 1] = deck[i];
    EXPECT_TRUE(IsWholeDeck(slots.data()));
    auto twice = slots;
    twice[7] = twice[8];
    EXPECT_FALSE(IsWholeDeck(twice.data()));
    for (const int bad : {0, 101, 115, 514, -102, 1402}) {
        auto broken = slots;
        broken[52] = bad;
        EXPECT_FALSE(IsWholeDeck(broken.data())) << bad;
    }
}

} // namespace pokereval
