// The two-player computer: its bids on fixed hands, its card choosers on fixed deals, and a seeded
// run of whole deals in which every card it chooses must be one the rules allow.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <random>
#include <vector>

#include "games/belote/Belot2Players.h"
#include "tests/support/Index.h"

namespace {

// Deal code (suit * 10 + 3..8 for 9 10 J Q K A) -> contract code, as the deal re-codes the hands.
int Recode(int deal, int contract) {
    const int suit = deal / 10, index = deal % 10;
    static constexpr int kPlain[9] = {0, 0, 0, 3, 7, 4, 5, 6, 8};
    static constexpr int kTrump[9] = {0, 0, 0, 7, 5, 8, 3, 4, 6};
    if (contract == 6) return suit * 10 + kTrump[index];
    if (contract == suit) return 100 + kTrump[index];
    return suit * 10 + kPlain[index];
}

class Belote2Computer : public ::testing::Test {
protected:
    void SetUp() override {
        g.m_SoundOn = 0;
        g.m_LocalGame = true;
        g.m_PlayerCount = 2;
        g.m_Name[1] = "Ann";
        g.m_Name[2] = "Computer2";
    }
    // Seat 2's six cards seen in the bidding (slots 9..14, deal codes).
    void BiddingHand(const std::vector<int>& cards, int leader) {
        g.m_Hand = {};
        int slot = 9;
        for (int c : cards)
            g.m_Hand[U(slot++)] = c;
        g.m_Leader = leader;
    }
    void Standing(int contract, int declarer, int doubledBy = 0) {
        g.m_Contract = contract;
        g.m_DeclarerSeat = declarer;
        g.m_BidMade = {};
        if (contract > 0) g.m_BidMade[U(declarer)][U(contract)] = true;
        g.m_DoubledBy = doubledBy;
        g.m_RedoubledBy = 0;
        g.m_Passes = 0;
    }
    // A deal in play: hands in deal codes, re-coded under the contract; undealt cards stay.
    void Deal(int contract, const std::vector<int>& seat1, const std::vector<int>& seat2,
              const std::vector<int>& undealt) {
        g.m_Hand = {};
        g.m_Contract = contract;
        g.m_Phase = 5;
        int slot = 1;
        for (int c : seat1)
            g.m_Hand[U(slot++)] = Recode(c, contract);
        slot = 9;
        for (int c : seat2)
            g.m_Hand[U(slot++)] = Recode(c, contract);
        slot = 17;
        for (int c : undealt)
            g.m_Hand[U(slot++)] = c;
        g.m_Trick = 8 - static_cast<int>(seat2.size());
        g.m_OpponentVoid = {};
        g.m_OpponentLowMark = {};
        g.m_OpponentHighMark = {200, 200, 200, 200, 200};
    }
    void Leads(int seat, int ledDeal = 0) {
        g.m_Leader = seat;
        g.m_SeatOnTurn = 2;
        g.m_LedCard = ledDeal == 0 ? 0 : Recode(ledDeal, g.m_Contract);
    }
    int Chosen() {
        const int slot = g.ChooseComputerCardSlot();
        return slot >= 9 && slot <= 16 ? g.m_Hand[U(slot)] : -1;
    }

    CBelot2Players g;
};

TEST_F(Belote2Computer, BidsOnFixedHands) {
    // Two clubs, two diamonds, lone J and Q: every strength stays below its threshold.
    BiddingHand({13, 24, 35, 46, 17, 28}, 1);
    Standing(0, 0);
    EXPECT_EQ(g.ChooseComputerBid(), 0);
    EXPECT_EQ(g.m_Passes, 1);

    // Hearts 9 10 J A with two aces: hearts 486 over seat 1's hearts doubles...
    const std::vector<int> hearts = {33, 35, 38, 34, 18, 28};
    BiddingHand(hearts, 1);
    Standing(3, 1);
    EXPECT_EQ(g.ChooseComputerBid(), belot::kDouble);
    EXPECT_EQ(g.m_DoubledBy, 2);
    EXPECT_EQ(g.m_Contract, 3);
    // ...and redoubles seat 1's double of its own hearts.
    BiddingHand(hearts, 1);
    Standing(3, 2, 1);
    EXPECT_EQ(g.ChooseComputerBid(), belot::kRedouble);
    EXPECT_EQ(g.m_RedoubledBy, 2);
    EXPECT_EQ(g.m_DoubledBy, 0);

    // Six hearts with jack and nine, leading: 350 for the shape makes hearts the strongest.
    BiddingHand({33, 34, 35, 36, 37, 38}, 2);
    Standing(0, 0);
    EXPECT_EQ(g.ChooseComputerBid(), belot::kHearts);
    EXPECT_EQ(g.m_Contract, 3);
    EXPECT_EQ(g.m_DeclarerSeat, 2);
    EXPECT_TRUE(g.m_BidMade[2][3]);

    // Over all trumps nothing can be bid; a weak hand neither doubles.
    BiddingHand({13, 24, 35, 46, 17, 28}, 1);
    Standing(6, 1);
    EXPECT_EQ(g.ChooseComputerBid(), 0);
    EXPECT_EQ(g.m_Contract, 6);
}

TEST_F(Belote2Computer, TheComputerNeverDoublesItsOwnContract) {
    BiddingHand({33, 35, 38, 34, 18, 28}, 2);
    Standing(3, 2);
    const int bid = g.ChooseComputerBid();
    EXPECT_NE(bid, belot::kDouble);
    EXPECT_NE(bid, belot::kRedouble);
}

TEST_F(Belote2Computer, ChoosersOnFixedDeals) {
    // No trumps: the 9 of hearts ducks seat 1's queen under the computer's unbeaten ace.
    Deal(5, {14}, {33, 38, 13}, {34, 37});
    Leads(1, 36);
    EXPECT_EQ(Chosen(), Recode(33, 5));

    // All trumps: jack and nine of the led suit, both unbeaten: the jack goes over the queen.
    Deal(6, {13}, {35, 33, 23}, {34, 37});
    Leads(1, 36);
    EXPECT_EQ(Chosen(), Recode(35, 6));

    // Spades: a trump led under the jack: over-trump with it.
    Deal(4, {13}, {45, 46, 23}, {47});
    Leads(1, 44);
    EXPECT_EQ(Chosen(), Recode(45, 4));

    // Spades, no trump out any more: no trump lead; the lone 9 of clubs goes first.
    Deal(4, {35, 36, 15, 16, 23}, {45, 43, 38, 33, 13}, {14, 17, 18, 37, 34, 24, 25, 26});
    Leads(2);
    EXPECT_EQ(Chosen(), Recode(13, 4));

    // One card left: slot 9 whatever the rules chose.
    Deal(4, {35}, {13}, {});
    Leads(2);
    EXPECT_EQ(g.ChooseComputerCardSlot(), 9);
}

TEST_F(Belote2Computer, TheDiscardTakesTheSuitWithTheLowestKeepScore) {
    g.m_Contract = 5;
    std::array<int, 25> s{};
    // Clubs and diamonds alike: the tie goes to clubs; unheld suits are never chosen.
    s[9] = 11;
    s[10] = 21;
    s[1] = 12;
    s[2] = 22;
    EXPECT_EQ(g.ChooseDiscardCard(s), 11);
    // More diamonds unseen: the diamond is worth less to keep.
    s[17] = 23;
    s[18] = 24;
    EXPECT_EQ(g.ChooseDiscardCard(s), 21);
}

// Whole deals with random contracts: seat 1 plays a random allowed card, seat 2 what its chooser
// picks with what the tricks it took showed, and that must always be allowed.
TEST_F(Belote2Computer, EveryChosenCardIsAllowed) {
    std::mt19937 rng(20261217);
    std::vector<int> pack;
    for (int s = 1; s <= 4; ++s)
        for (int i = 3; i <= 8; ++i)
            pack.push_back(s * 10 + i);
    int illegal = 0, chosen = 0;
    for (int deal = 0; deal < 400; ++deal) {
        std::shuffle(pack.begin(), pack.end(), rng);
        const int contract = 1 + deal % 6;
        std::vector<int> one(pack.begin(), pack.begin() + 8), two(pack.begin() + 8, pack.begin() + 16);
        auto byCode = [contract](int a, int b) { return Recode(a, contract) < Recode(b, contract); };
        std::sort(one.begin(), one.end(), byCode);
        std::sort(two.begin(), two.end(), byCode);
        Deal(contract, one, two, std::vector<int>(pack.begin() + 16, pack.end()));
        g.m_Trick = 0;
        int leader = 1 + static_cast<int>(rng() % 2);
        for (int trick = 0; trick < 8; ++trick) {
            int card1 = 0;
            g.m_Trick = trick;
            g.m_Leader = leader;
            g.m_LedCard = 0;
            auto seat1Plays = [&] {
                std::vector<int> ok;
                for (int i = 1; i <= 8; ++i)
                    if (g.IsCardAllowedFor(1, i)) ok.push_back(i);
                ASSERT_FALSE(ok.empty());
                const int slot = ok[rng() % ok.size()];
                if (leader == 1) g.m_LedCard = g.m_Hand[U(slot)];
                card1 = g.m_Hand[U(slot)];
                g.RemoveCard(slot);
            };
            if (leader == 1) seat1Plays();
            g.m_SeatOnTurn = 2;
            const int slot = g.ChooseComputerCardSlot();
            ++chosen;
            if (!g.IsCardAllowedFor(2, slot)) ++illegal;
            ASSERT_TRUE(slot >= 9 && slot <= 16 && g.m_Hand[U(slot)] != 0) << "deal " << deal;
            if (leader == 2) g.m_LedCard = g.m_Hand[U(slot)];
            const int card2 = g.m_Hand[U(slot)];
            g.RemoveCard(slot);
            if (leader == 2) seat1Plays();
            // The trick's winner; what a trick taken by seat 2 shows of seat 1's hand is recorded as
            // the end of a trick records it.
            const int led = leader == 1 ? card1 : card2, second = leader == 1 ? card2 : card1;
            const bool secondWins = second > 100 ? (led < 100 || second > led)
                                                 : (led < 100 && second / 10 == led / 10 && second > led);
            const int winner = secondWins ? 3 - leader : leader;
            if (winner == 2) {
                auto plain = [contract](int c) { return c > 100 ? c % 10 + contract * 10 : c; };
                const int L = plain(led), S = plain(second);
                if (L / 10 != S / 10) {
                    g.m_OpponentVoid[U(L / 10)] = true;
                    g.m_OpponentLowMark[U(S / 10)] = S - 2;
                } else if (S < L) {
                    g.m_OpponentLowMark[U(S / 10)] = S - 2;
                    g.m_OpponentHighMark[U(S / 10)] = L - 2;
                }
            }
            leader = winner;
        }
    }
    EXPECT_EQ(illegal, 0) << "of " << chosen;
}

TEST_F(Belote2Computer, TheComputersCardGoesOnTheTable) {
    Deal(4, {35, 13}, {33, 46, 45}, {});
    Leads(1, 36);
    g.m_TableCard[1] = g.m_LedCard;
    g.ComputerPlayCard(2);
    // Holding hearts it must follow: the 9 of hearts.
    EXPECT_EQ(g.m_TableCard[2], Recode(33, 4));
    EXPECT_EQ(g.m_TrickCard2, Recode(33, 4));
    EXPECT_EQ(g.m_SeatOnTurn, 1);
    EXPECT_EQ(g.m_Hand[9], Recode(46, 4));
    EXPECT_EQ(g.m_Hand[11], 0);
    EXPECT_EQ(g.m_PlayedCards[1], belot::PlainCode(Recode(33, 4), 4));
}

} // namespace
