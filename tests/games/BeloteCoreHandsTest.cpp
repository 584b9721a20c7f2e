// The read-only questions about the hands and the trick on the table.
#include <gtest/gtest.h>

#include "games/BeloteCoreFixture.h"

namespace {

class BeloteHands : public BeloteCoreTest {
protected:
    void SetUp() override {
        BeloteCoreTest::SetUp();
        // Hearts (3) are trumps. Seat 1: clubs 9 J A, diamonds 7 K, trumps 8 Q J.
        game->m_Contract = 3;
        Hand(1, {13, 14, 18, 21, 26, 102, 103, 108});
        // Seat 2: clubs 10 (7 in plain order), spades 7 8, trumps K 9.
        Hand(2, {17, 41, 42, 104, 107});
        // Seat 3: nothing but trumps 7 A.
        Hand(3, {101, 106});
        Hand(4, {});
    }
};

TEST_F(BeloteHands, SuitCountsAndFirstAndLastCards) {
    const struct {
        int suit, seat, count, first, last;
    } cases[] = {
        {1, 1, 3, 13, 18},   {2, 1, 2, 21, 26}, {3, 1, 3, 102, 108}, {4, 1, 0, 0, 0},
        {3, 2, 2, 104, 107}, {4, 2, 2, 41, 42}, {3, 3, 2, 101, 106}, {1, 3, 0, 0, 0},
        {3, 4, 0, 0, 0},     {5, 1, 0, 0, 0},   {6, 1, 0, 0, 0},     {0, 1, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("suit " + std::to_string(c.suit) + " seat " + std::to_string(c.seat));
        EXPECT_EQ(game->CountSuit(c.suit, c.seat), c.count);
        EXPECT_EQ(game->FirstCardOfSuit(c.seat, c.suit), c.first);
        EXPECT_EQ(game->LastCardOfSuit(c.seat, c.suit), c.last);
    }
    // Seat 0 counts every slot.
    EXPECT_EQ(game->CountSuit(3, 0), 7);
    EXPECT_EQ(game->CountSuit(1, 0), 4);

    // A played trick hides the seat's last slot from the remaining hand.
    game->m_Trick = 1;
    EXPECT_EQ(game->CountSuit(3, 1), 2);
    EXPECT_EQ(game->LastCardOfSuit(1, 3), 103);
    EXPECT_EQ(game->CountSuit(3, 0), 7);

    // Under all trumps suit 3 is a plain range: seat 1's trump codes do not count.
    game->m_Trick = 0;
    game->m_Contract = 6;
    EXPECT_EQ(game->CountSuit(3, 1), 0);
    EXPECT_EQ(game->FirstCardOfSuit(1, 3), 0);
}

TEST_F(BeloteHands, CardSlotsAndTheWeakestCard) {
    EXPECT_EQ(game->FindCardSlot(26, 1), 5);
    EXPECT_EQ(game->FindCardSlot(107, 2), 13);
    EXPECT_EQ(game->FindCardSlot(48, 2), 9); // not held: the seat's first slot
    EXPECT_EQ(game->FindCardSlot(48, 4), 25);

    const struct {
        int seat, weakestSlot, weakestPlain;
    } cases[] = {
        {1, 4, 21},   // the diamond seven (index 1) before the clubs nine
        {2, 10, 41},  // spades seven
        {3, 17, 0},   // trumps only: the seven of trumps, and no plain card
        {4, 25, 0},   // empty hand: the first slot
    };
    for (const auto& c : cases) {
        EXPECT_EQ(game->FindWeakestCardSlot(c.seat), c.weakestSlot) << c.seat;
        EXPECT_EQ(game->FindWeakestCard(c.seat), c.weakestPlain) << c.seat;
    }
    // Within one strength index: slot order for the slot, spades first for the card.
    Hand(4, {12, 32, 42});
    EXPECT_EQ(game->FindWeakestCardSlot(4), 25);
    EXPECT_EQ(game->FindWeakestCard(4), 42);
    // Trumps only: 101/102 first, then from the queen up.
    Hand(4, {105, 103, 108});
    EXPECT_EQ(game->FindWeakestCardSlot(4), 26);
}

TEST_F(BeloteHands, CardsHeldAndStillInPlay) {
    // The bidding hand is the first five slots.
    EXPECT_TRUE(game->PlayerHasCard(26, 1, false));
    EXPECT_FALSE(game->PlayerHasCard(102, 1, false));
    EXPECT_TRUE(game->PlayerHasCard(102, 1, true));
    EXPECT_FALSE(game->PlayerHasCard(0, 4, true));
    EXPECT_FALSE(game->PlayerHasCard(13, 5, true));

    HandSlot(30) = 48;
    EXPECT_TRUE(game->IsCardInHands(48));
    game->m_PlayerCount = 3;
    EXPECT_FALSE(game->IsCardInHands(48));
    EXPECT_TRUE(game->IsCardInHands(101));
    game->m_PlayerCount = 2;
    EXPECT_FALSE(game->IsCardInHands(101));
    game->m_PlayerCount = 5;
    EXPECT_FALSE(game->IsCardInHands(13));
}

TEST_F(BeloteHands, MasterCards) {
    const struct {
        int card;
        bool noHigher, master;
        int led, second, third;
    } cases[] = {
        {18, true, true, 0, 0, 0},     // clubs ace
        {14, false, false, 0, 0, 0},   // clubs jack: the ten (17) and the ace are out
        {17, false, false, 0, 0, 0},   // clubs ten: the asker's own ace counts
        {42, true, true, 0, 0, 0},     // spades eight: nothing higher anywhere
        {42, true, false, 0, 46, 0},   // ... but a higher spade is on the table
        {26, true, true, 48, 0, 0},    // a spade on the table is another suit
        {108, true, true, 0, 0, 0},    // the trump jack
        {107, false, false, 0, 0, 0},  // the trump nine while the jack is out
        {106, false, false, 0, 0, 0},
        {5, true, true, 0, 0, 0},      // no suit group
    };
    for (const auto& c : cases) {
        game->m_LedCard = c.led;
        game->m_TrickCard2 = c.second;
        game->m_TrickCard3 = c.third;
        EXPECT_EQ(game->NoHigherCardInHands(c.card), c.noHigher) << c.card;
        EXPECT_EQ(game->IsMasterCard(c.card), c.master) << c.card;
    }
    // Plain cards on the table never beat a trump; a higher trump does.
    Hand(1, {102});
    Hand(2, {});
    Hand(3, {});
    game->m_LedCard = 48;
    game->m_TrickCard2 = 0;
    EXPECT_TRUE(game->IsMasterCard(102));
    game->m_TrickCard3 = 105;
    EXPECT_FALSE(game->IsMasterCard(102));
}

TEST_F(BeloteHands, BeloteCards) {
    // Suit contract: queen and king of trumps in one hand.
    Hand(2, {17, 103, 104});
    EXPECT_TRUE(game->IsBeloteCard(103, 2));
    EXPECT_TRUE(game->IsBeloteCard(104, 2));
    EXPECT_FALSE(game->IsBeloteCard(103, 1)); // seat 1 has no trump king
    Hand(3, {15, 16});
    EXPECT_FALSE(game->IsBeloteCard(15, 3));  // a plain queen and king

    // All trumps: hearts queen 33 and king 34, held by seat 4.
    game->m_Contract = 6;
    Hand(4, {33, 34, 21});
    game->m_Leader = 4;
    game->m_LedCard = 0;
    EXPECT_TRUE(game->IsBeloteCard(33, 4));
    game->m_Leader = 1;
    game->m_LedCard = 21;                      // diamonds led
    EXPECT_FALSE(game->IsBeloteCard(33, 4));
    game->m_LedCard = 38;                      // hearts led
    EXPECT_TRUE(game->IsBeloteCard(34, 4));
    EXPECT_FALSE(game->IsBeloteCard(21, 4));

    game->m_Contract = 5;
    game->m_Leader = 4;
    EXPECT_FALSE(game->IsBeloteCard(33, 4));
    EXPECT_FALSE(game->IsBeloteCard(103, 9));
}

} // namespace
