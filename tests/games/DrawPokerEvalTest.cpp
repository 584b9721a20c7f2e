// Draw Poker hands: each category's value, the comparison across and within the categories (the
// wheel, kickers, flushes, equal hands of other suits), the display order of a seat's cards and
// the names with their card order.
#include <gtest/gtest.h>

#include <string>

#include "DrawPokerFixture.h"
#include "games/drawpoker/DrawPoker.h"

using drawpokertest::Hand;
using drawpokertest::Text;

namespace {

TEST(DrawPokerEval, EachCategoryTestGivesItsValue) {
    using Test = int (*)(const CDrawPoker::Hand&);
    struct Row {
        const char* hand;
        Test test;
        int expected;
    };
    const Row rows[] = {
        {"Th Jh Qh Kh Ah", CDrawPoker::StraightFlushValue, 14},
        {"3c Ac 5c 2c 4c", CDrawPoker::StraightFlushValue, 5},
        {"9d 8d 7d 6d 5d", CDrawPoker::StraightFlushValue, 9},
        {"3c Ac 5c 2c 4d", CDrawPoker::StraightFlushValue, 0},
        {"Kh Ah 2h 3h 4h", CDrawPoker::StraightFlushValue, 0},
        {"9s 9h 9d 9c Kd", CDrawPoker::FourOfAKindValue, 913},
        {"2s 2h Kd 2d 2c", CDrawPoker::FourOfAKindValue, 213},
        {"Kh Kd Ks 2c 2d", CDrawPoker::FullHouseValue, 1302},
        {"2h 2d Ks 2c Kd", CDrawPoker::FullHouseValue, 213},
        {"2h 9h Kh 4h 7h", CDrawPoker::FlushValue, 1},
        {"2h 9h Kh 4h 7d", CDrawPoker::FlushValue, 0},
        {"Ad 5c 4h 3s 2c", CDrawPoker::StraightValue, 5},
        {"Td Jc Qh Ks Ac", CDrawPoker::StraightValue, 14},
        {"Kd Ac 2h 3s 4c", CDrawPoker::StraightValue, 0},
        {"7d 7c 7h Ks 2c", CDrawPoker::ThreeOfAKindValue, 71302},
        {"Kd 7c 7h 7s 2c", CDrawPoker::ThreeOfAKindValue, 71302},
        {"Kd Qc 7h 7s 7c", CDrawPoker::ThreeOfAKindValue, 71312},
        {"Kd Kc 7h 7s 2c", CDrawPoker::TwoPairValue, 130702},
        {"Kd Kc 9h 7s 7c", CDrawPoker::TwoPairValue, 130709},
        {"Ad Kc Kh 7s 7c", CDrawPoker::TwoPairValue, 130714},
        {"Ad Ac 9h 7s 2c", CDrawPoker::OnePairValue, 14090702},
        {"Ad 9c 9h 7s 2c", CDrawPoker::OnePairValue, 9140702},
        {"Ad Kc 9h 9s 2c", CDrawPoker::OnePairValue, 9141302},
        {"Ad Kc 9h 3s 3c", CDrawPoker::OnePairValue, 3141309},
        {"Ad Kc 9h 4s 3c", CDrawPoker::OnePairValue, 0},
    };
    for (const Row& r : rows)
        EXPECT_EQ(r.test(Hand(r.hand)), r.expected) << r.hand;
}

TEST(DrawPokerEval, HandsCompareByCategoryThenWithinIt) {
    struct Row {
        const char* a;
        const char* b;
        int expected; // 1 a better, 2 b better, 3 equal
    };
    const Row rows[] = {
        // The wheel is the lowest straight and the lowest straight flush; A-K-Q-J-T the highest.
        {"Ad 5c 4h 3s 2c", "6d 5c 4h 3s 2d", 2},
        {"Ad 5c 4h 3s 2c", "Td Jc Qh Ks Ac", 2},
        {"Ah 5h 4h 3h 2h", "6c 5c 4c 3c 2c", 2},
        {"Ah 5h 4h 3h 2h", "Ad Ac Ah As Kd", 1},
        // The higher category decides first.
        {"2h 2d 2s 3c 3d", "Ah Ad Ac Kc Qd", 1},
        {"2h 2d 2s 2c 3d", "Ah Ad Ac Kc Kd", 1},
        {"2h 3h 4h 5h 7h", "Ac Kd Qh Js Tc", 1},
        {"2c 2d 3h 4s 5c", "Ac Kd Qh Js 9c", 1},
        // Flushes card by card; equal ranks tie whatever the suits.
        {"Ah Kh 9h 5h 3h", "Ac Kc 9c 5c 2c", 1},
        {"Ah Kh 9h 5h 3h", "Ac Kc 9c 5c 3c", 3},
        {"Ah Qh 9h 5h 3h", "Kc Qc 9c 5c 4c", 1},
        // Within the pair categories the kickers decide.
        {"Kd Kc 7h 7s 2c", "Kh Ks 7d 7c 3c", 2},
        {"Kd Kc 7h 7s 2c", "Kh Ks 7d 7c 2d", 3},
        {"Kd Kc 7h 7s 2c", "Qh Qs Jd Jc Ac", 1},
        {"9d 9c Ah 7s 2c", "9h 9s Ad 7c 3c", 2},
        {"9d 9c Ah 7s 2c", "9h 9s Ad 7c 2d", 3},
        {"9d 9c Ah 7s 2c", "Th Ts 2d 3c 4d", 2},
        {"7d 7c 7h Ks 2c", "7s 7h 7c Qs Jc", 1}, // not one deck: the kickers count in the value
        // High cards rank by rank.
        {"Ad Kc 9h 4s 3c", "Ah Kd 9s 4c 2c", 1},
        {"Ad Kc 9h 4s 3c", "As Kh 9c 4d 3d", 3},
        {"8d 7c 5h 4s 3c", "8h 7d 5s 4c 2c", 1},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(CDrawPoker::CompareHands(Hand(r.a), Hand(r.b)), r.expected) << r.a << " vs " << r.b;
        const int back = r.expected == 3 ? 3 : 3 - r.expected;
        EXPECT_EQ(CDrawPoker::CompareHands(Hand(r.b), Hand(r.a)), back) << r.b << " vs " << r.a;
    }
}

TEST(DrawPokerEval, DisplayOrderPutsTheCombinationFirst) {
    struct Row {
        const char* hand;
        const char* shown;
    };
    const Row rows[] = {
        {"Ks 7h Kd 7c 2s", "Ks Kd 7h 7c 2s"},
        {"2c 9d 9s 9h 9c", "9s 9h 9d 9c 2c"},
        {"3d Jc 3s Jh 3c", "3s 3d 3c Jh Jc"},
        {"4c Qd 4h 9s 2d", "4h 4c Qd 9s 2d"},
        {"4c Qd 8h 8s 8d", "8s 8h 8d Qd 4c"},
        {"3c Ac 5c 2c 4c", "Ac 5c 4c 3c 2c"}, // the wheel stays in rank order
        {"Ad 5c 4h 3s 2c", "Ad 5c 4h 3s 2c"},
        {"2h 9h Kh 4h 7h", "Kh 9h 7h 4h 2h"},
    };
    for (const Row& r : rows) {
        CDrawPoker::Hand h = Hand(r.hand);
        CDrawPoker::SortForDisplay(h);
        EXPECT_EQ(Text(h), r.shown) << r.hand;
    }
    CDrawPoker g;
    g.m_PlayerCount = 2;
    drawpokertest::Deal(g, 2, "Ks 7h Kd 7c 2s");
    g.SortHandForDisplay(2);
    EXPECT_EQ(Text(g.SeatHand(2)), "Ks Kd 7h 7c 2s");
}

TEST(DrawPokerEval, NamesAndTheNamedOrder) {
    struct Row {
        const char* hand;
        const char* name;
        const char* order;
    };
    const Row rows[] = {
        {"Th Jh Qh Kh Ah", "Straight Flush", "Ah Kh Qh Jh Th"},
        {"3c Ac 5c 2c 4c", "Straight Flush", "5c 4c 3c 2c Ac"},
        {"2c 9d 9s 9h 9c", "Four of a kind", "9s 9h 9d 9c 2c"},
        {"3d Jc 3s Jh 3c", "Full house", "3s 3d 3c Jh Jc"},
        {"2h 9h Kh 4h 7h", "Flush", "Kh 9h 7h 4h 2h"},
        {"Ad 5c 4h 3s 2c", "Straight", "5c 4h 3s 2c Ad"},
        {"9d Tc 8h Js 7c", "Straight", "Js Tc 9d 8h 7c"},
        {"4c Qd 8h 8s 8d", "Three of a kind", "8s 8h 8d Qd 4c"},
        {"Ks 7h Kd 7c 2s", "Two pair", "Ks Kd 7h 7c 2s"},
        {"4c Qd 4h 9s 2d", "One pair", "4h 4c Qd 9s 2d"},
        {"Ad Kc 9h 4s 3c", "Ace high", "Ad Kc 9h 4s 3c"},
        {"Kd Jc 9h 4s 3c", "King high", "Kd Jc 9h 4s 3c"},
        {"9d 7c 5h 4s 3c", "Nine high", "9d 7c 5h 4s 3c"},
        {"8d 7c 5h 4s 3c", "Eight high", "8d 7c 5h 4s 3c"},
        {"7d 5c 4h 3s 2c", "Seven high", "7d 5c 4h 3s 2c"},
    };
    for (const Row& r : rows) {
        CDrawPoker::Hand h = Hand(r.hand);
        h[0] = 77;
        EXPECT_EQ(CDrawPoker::HandName(h), r.name) << r.hand;
        EXPECT_EQ(Text(h), r.order) << r.hand;
        EXPECT_EQ(h[0], 0);
    }
}

} // namespace
