// The card-play primitives: legality, playing by code, the trick and its winner, the weak-suit
// discard.
#include "BridgeFixture.h"

namespace {

class BridgePlay : public ::testing::Test {
protected:
    TestBridge b;
    void SetUp() override {
        b.Position(5, 3, 1, {"SA S2 HK D2", "SK S3 H2 C2", "SQ S4 HA D3", "SJ S5 H3 C3"}, 9, 5);
    }
};

TEST_F(BridgePlay, OnLeadEveryHeldCardIsLegalAndAnEmptySlotIsNot) {
    EXPECT_TRUE(b.IsLegalCard(1, 1));
    EXPECT_TRUE(b.IsLegalCard(4, 1));
    EXPECT_FALSE(b.IsLegalCard(5, 1));
    EXPECT_FALSE(b.IsLegalCard(14, 1)); // another seat's slot
}

TEST_F(BridgePlay, AFollowerMustFollowSuitWhenItCan) {
    b.Trick(4, {b.Card("S5")});
    for (int slot = 1; slot <= 4; ++slot)
        EXPECT_EQ(b.IsLegalCard(slot, 1), b.m_hand[slot] / 100 == 4) << slot;
    b.Trick(1, {b.Card("C4")});
    for (int slot = 14; slot <= 17; ++slot)
        EXPECT_EQ(b.IsLegalCard(slot, 2), b.m_hand[slot] / 100 == 1);
    b.SetSeat(2, "TA S3 H2 D9");
    b.Trick(1, {b.Card("C4")}); // void: anything, a trump too
    for (int slot = 14; slot <= 17; ++slot)
        EXPECT_TRUE(b.IsLegalCard(slot, 2));
}

TEST_F(BridgePlay, PlayCardByCodeRefusesWhatTheSeatCannotPlay) {
    EXPECT_FALSE(b.PlayCardByCode(b.Card("SK"), 1));
    EXPECT_FALSE(b.PlayCardByCode(0, 1));
    b.Trick(4, {b.Card("S5")});
    EXPECT_FALSE(b.PlayCardByCode(b.Card("HK"), 1));
    EXPECT_EQ(b.m_trickCard2, 0);
    EXPECT_TRUE(b.PlayCardByCode(b.Card("S2"), 1));
    EXPECT_EQ(b.m_trickCard2, b.Card("S2"));
    EXPECT_EQ(b.m_hand[3], b.Card("SA")); // the hand closed up: SA moved down one slot
    EXPECT_EQ(b.m_hand[4], 0);
    EXPECT_EQ(b.m_seatOnTurn, 2);
}

TEST_F(BridgePlay, TheTrickGoesToTheHighestTrumpElseTheHighestOfTheLedSuit) {
    b.m_hand[14] = 0;
    b.Trick(1, {b.Card("S2"), b.Card("SK"), b.Card("HA"), b.Card("S5")});
    EXPECT_EQ(b.TrickWinner(), 2);
    b.Trick(1, {b.Card("S2"), b.Card("SK"), b.Card("T2"), b.Card("S5")});
    EXPECT_EQ(b.TrickWinner(), 3);
    b.Trick(3, {b.Card("H2"), b.Card("SA"), b.Card("SK"), b.Card("H3")});
    EXPECT_EQ(b.TrickWinner(), 2); // seat 2's H3 is the only heart above the led one
}

TEST_F(BridgePlay, TheFourthCardCompletesTheTrickForTheWinner) {
    b.Trick(1, {});
    EXPECT_TRUE(b.PlayCardByCode(b.Card("S2"), 1));
    EXPECT_TRUE(b.PlayCardByCode(b.Card("S3"), 2));
    EXPECT_TRUE(b.PlayCardByCode(b.Card("SQ"), 3));
    EXPECT_TRUE(b.PlayCardByCode(b.Card("S5"), 4));
    EXPECT_EQ(b.m_tricksPlayed, 10);
    EXPECT_EQ(b.m_trickWinnerSide[10], 1);
    EXPECT_EQ(b.m_seatOnTurn, 3);
    EXPECT_EQ(b.m_trickLeader, 3);
    EXPECT_FALSE(b.PlayCardByCode(b.Card("S4"), 3)); // the full trick waits to be cleared
    EXPECT_EQ(b.reports.size(), 1u);
    b.ClearTrick();
    EXPECT_TRUE(b.PlayCardByCode(b.Card("HA"), 3));
}

TEST_F(BridgePlay, AnEmptySlotPlaysTheFirstLegalCardAndAnEmptyHandNothing) {
    b.Trick(4, {b.Card("S5")});
    b.PlayCard(13);
    EXPECT_EQ(b.m_trickCard2, b.Card("S2"));
    b.Trick(4, {b.Card("S5")});
    for (int slot = 1; slot <= 13; ++slot)
        b.m_hand[slot] = 0;
    b.PlayCard(13);
    EXPECT_EQ(b.m_trickCard2, 0);
    EXPECT_EQ(b.reports.size(), 1u);
    b.PlayCard(20); // not seat 2's turn
    EXPECT_EQ(b.reports.size(), 2u);
}

TEST_F(BridgePlay, StartPlayRecodesTheTrumpsAndGivesTheLeadToTheDeclarersLeft) {
    TestBridge t;
    t.Calls(2, {"1S", "P", "P", "P"});
    t.SetSeat(1, "SA S2 HK D2");
    t.StartPlay();
    EXPECT_EQ(t.m_phase, 4);
    EXPECT_EQ(t.m_seatOnTurn, 3);
    EXPECT_EQ(t.m_hand[4], 514);
    EXPECT_EQ(t.m_hand[3], 502);
    EXPECT_EQ(t.m_hand[2], t.Card("HK"));
}

// Scores by the weak-suit table, for the seat's lowest card's place in its suit.
TEST(BridgeWeakSuit, ScoresFollowTheRowOfTheSeatsLowestCard) {
    TestBridge b;
    // Clubs: 7 out, seat 1's singleton ace heads them (middle band, first place).
    // Diamonds: 4 out, seat 1's king second under the partner's ace (narrow band, o = 0).
    // Hearts: 6 out, seat 1's queen third under two opponents' cards (middle, o = 2), m > q.
    b.Position(5, 3, 2,
               {"CA DK HQ S2 S3", "CK CQ DQ HA H5", "C2 DA S4 S5 S6", "CJ CT C9 HK H4 H3"}, 7, 3);
    EXPECT_EQ(b.WeakSuitScore(1, 1), 58);
    EXPECT_EQ(b.WeakSuitScore(1, 2), 40);
    EXPECT_EQ(b.WeakSuitScore(1, 3), 5 + 1 - (6 - 1 - 0) / 2);
    // Spades: seat 1's S3 S2 below the partner's three (middle band, below the fourth place).
    EXPECT_EQ(b.WeakSuitScore(1, 4), 5);
    EXPECT_EQ(b.WeakSuitScore(1, 5), 3000);
    b.Contract(1, 3, 2); // a suit contract: fewer than three cards cost 5
    EXPECT_EQ(b.WeakSuitScore(1, 2), 35);
    b.SetSeat(1, "CA HQ S2 S3");
    EXPECT_EQ(b.WeakSuitScore(1, 2), 10000);
}

TEST(BridgeWeakSuit, TheDiscardComesFromTheLowestScoreTiesToTheLowerSuit) {
    TestBridge b;
    // Seat 1 void in spades: clubs and diamonds both small under the opponents' tops.
    b.Position(5, 3, 2, {"C2 D2 HA", "S5 CA DA", "S4 CK DK", "SA HK H2"}, 10, 3);
    EXPECT_EQ(b.WeakSuitScore(1, 1), b.WeakSuitScore(1, 2));
    EXPECT_EQ(b.Choose(4, {"SA"}), b.Card("C2"));
    TestBridge t;
    t.Position(2, 3, 2, {"T3 T2", "S5 CA", "S4 CK", "SA H2"}, 11, 3);
    EXPECT_EQ(t.Choose(4, {"SA"}), t.Card("T2")); // only trumps left: the lowest
}

TEST(BridgeComputerPlay, TheDummysSideChoosesTheList) {
    TestBridge b;
    b.Position(5, 3, 4, {"S2", "SA", "S3", "SK"}, 12, 6);
    b.m_dummy = 4;
    b.Trick(2, {});
    b.ComputerPlayCard(2); // declarer's side: plays its only card
    EXPECT_EQ(b.Played(2), b.Card("SA"));
    TestBridge t;
    t.Position(5, 3, 3, {"S2", "SA", "S3", "SK"}, 12, 6);
    t.Trick(2, {});
    t.ComputerPlayCard(2); // dummy in seat 1: the defenders' play
    EXPECT_EQ(t.Played(2), t.Card("SA"));
    t.ComputerPlayCard(9);
    EXPECT_EQ(t.m_trickCard2, 0);
}

} // namespace

namespace {
TEST(BridgeWeakSuit, NineCardsOutCountAsTheMiddleBand) {
    TestBridge b;
    b.Position(5, 3, 2, {"CA H2", "CK CQ CJ C9 H3", "H4 H5", "CT C8 C7 C6 H6"}, 8, 3);
    // First place: 58 in the middle band (60 if wide), then 1 - (9 - 1) / 2 for the longer holding.
    EXPECT_EQ(b.WeakSuitScore(1, 1), 58 + 1 - 4);
}
} // namespace
