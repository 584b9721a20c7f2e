// The hand names at the showdown: the name of each category and the order the five cards are shown
// in, and where the name and the cards go beside a seat.
#include <gtest/gtest.h>

#include <string>

#include "PokerCards.h"
#include "games/poker/PokerEval.h"
#include "games/poker/PokerHandNameDraw.h"
#include "platform/DC.h"

namespace pokernames {

using namespace poker;

TEST(PokerHandNames, NameAndDisplayOrderOfEveryCategory) {
    struct Row {
        const char* hand;
        const char* name;
        const char* shown;
    };
    const Row rows[] = {
        {"Ah 3h 5h 2h 4h", "Straight Flush", "5h 4h 3h 2h Ah"},
        {"9d Kd Qd Jd Td", "Straight Flush", "Kd Qd Jd Td 9d"},
        {"7c 7h 2d 7s 7d", "Four of a kind", "7s 7h 7d 7c 2d"},
        {"4c Qd 4s Qh 4d", "Full house", "4s 4d 4c Qd Qh"},
        {"2c 9c Kc 4c Jc", "Flush", "Kc Jc 9c 4c 2c"},
        {"3d Ac 5h 2s 4c", "Straight", "5h 4c 3d 2s Ac"},
        {"Jd 8c 8h Ks 8s", "Three of a kind", "8s 8h 8c Ks Jd"},
        {"5c Ad 9h 5s 9c", "Two pair", "9h 9c 5s 5c Ad"},
        {"Tc 3d Th Qs 6c", "One pair", "Th Tc Qs 6c 3d"},
        {"Ad 3c 9h Js 6c", "Ace high", "Ad Js 9h 6c 3c"},
        {"Kd 3c 9h Js 6c", "King high", "Kd Js 9h 6c 3c"},
        {"Qd 3c 9h Js 6c", "Queen high", "Qd Js 9h 6c 3c"},
        {"2d 3c 9h Js 6c", "Jack high", "Js 9h 6c 3c 2d"},
        {"2d 3c 9h Ts 6c", "Ten high", "Ts 9h 6c 3c 2d"},
        {"2d 3c 9h 8s 6c", "Nine high", "9h 8s 6c 3c 2d"},
        {"2d 3c 7h 8s 6c", "", "8s 7h 6c 3c 2d"},
        {"2d 3c 7h 5s 4c", "", "7h 5s 4c 3c 2d"},
    };
    for (const Row& row : rows) {
        PokerHand hand = pokertest::Hand(row.hand);
        EXPECT_EQ(HandName(hand), row.name) << row.hand;
        EXPECT_EQ(pokertest::Text(hand, 5), row.shown) << row.hand;
    }
}

TEST(PokerHandNames, RankLabels) {
    EXPECT_EQ(RankLabel(2), "2");
    EXPECT_EQ(RankLabel(10), "10");
    EXPECT_EQ(RankLabel(11), "J");
    EXPECT_EQ(RankLabel(12), "Q");
    EXPECT_EQ(RankLabel(13), "K");
    EXPECT_EQ(RankLabel(14), "A");
}

TEST(PokerHandNames, PlaceBesideTheSeatAndInsideTheTable) {
    // Seats in the upper part (y up to 100) get the name below their place, the others above.
    EXPECT_EQ(HandNamePosition(300, 100).y, 190);
    EXPECT_EQ(HandNamePosition(300, 101).y, 28);
    EXPECT_EQ(HandNamePosition(300, 101).x, 293);
    struct Row {
        int x, strip, total, offset;
    };
    const Row rows[] = {
        {100, 120, 100, 10},                       // centred
        {100, 120, 131, -5},                       // wider than the strip: centred over it (integer halving)
        {29, 120, 131, 0},                         // near the left edge never left of x
        {30, 120, 131, -5},  {601, 120, 131, -13}, // near the right edge doubled and 3 more to the left
        {600, 120, 131, -5}, {601, 120, 100, 10},
    };
    for (const Row& row : rows)
        EXPECT_EQ(HandCardsOffset(row.x, row.strip, row.total), row.offset) << row.x;
}

bool InkedOnWhite(const CDC& dc, const CRect& r) {
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            if (dc.GetPixel(x, y) != RGB(255, 255, 255)) return true;
    return false;
}

TEST(PokerHandNames, DrawnAboveALowSeatAndNeverLeftOfTheTableEdge) {
    CPicture suits[5];
    // A seat at the left edge, low on the table: the name goes above it; in a strip too narrow the
    // name is centred past the edge but the cards under it start at x.
    CMemoryDC dc(800, 600);
    dc.SelectFont(CFont("Arial", -11));
    DrawHandName(&dc, "Poker", pokertest::Hand("Ah Kh Qh Jh Th 2c 3d"), 10, 300, 20, suits, RGB(0, 0, 0));
    const HandNamePlace place = HandNamePosition(10, 300);
    const int nameHeight = dc.GetTextExtent("Straight Flush").cy;
    EXPECT_TRUE(InkedOnWhite(dc, CRect(0, place.y, place.x, place.y + nameHeight)));
    EXPECT_TRUE(
        InkedOnWhite(dc, CRect(place.x, place.y + nameHeight, place.x + 100, place.y + 2 * nameHeight)));
    EXPECT_FALSE(InkedOnWhite(dc, CRect(0, place.y + nameHeight, place.x, 600)));
    EXPECT_FALSE(InkedOnWhite(dc, CRect(0, 300, 800, 600)));
    // A seat near the top: the name under it.
    CMemoryDC top(800, 600);
    top.SelectFont(CFont("Arial", -11));
    DrawHandName(&top, "PokerOmaha", pokertest::Hand("Ah Kh 2c 3d Qh Jh Th 9s 8s"), 300, 50, 120, suits,
                 RGB(0, 0, 0));
    EXPECT_TRUE(InkedOnWhite(top, CRect(293, 140, 413, 170)));
    EXPECT_FALSE(InkedOnWhite(top, CRect(0, 0, 800, 140)));
}

} // namespace pokernames
