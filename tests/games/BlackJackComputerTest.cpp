// The Black Jack computer player's rules, pinned row by row: its play for pairs, hard and soft
// totals against every dealer's card, its bet from two draws of the engine, and its insurance by the
// tens and faces in sight.
#include <gtest/gtest.h>

#include "BlackJackFixture.h"
#include "platform/testkit/TestKit.h"

using namespace bjtest;

namespace {

class BlackJackComputer : public ::testing::Test {
protected:
    void SetUp() override { testkit::ResetAll(); }
};

char Letter(blackjack::Play p) {
    switch (p) {
    case blackjack::Play::Hit:
        return 'H';
    case blackjack::Play::Stand:
        return 'S';
    case blackjack::Play::Double:
        return 'D';
    case blackjack::Play::Split:
        return 'P';
    }
    return '?';
}

// The row of a hand against the dealer's 2, 3, ..., 9, ten, jack, queen, king and ace.
std::string Row(const std::vector<std::string>& cards, bool pairAllowed) {
    std::vector<int> codes;
    for (const std::string& c : cards)
        codes.push_back(Card(c));
    const int n = static_cast<int>(codes.size());
    const auto total = CBlackJack::HandValue(codes.data(), n, false, false);
    std::string row;
    for (const int u : {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14})
        row += Letter(CBlackJack::PlayChoice(codes.data(), n, total, pairAllowed, u));
    return row;
}

TEST_F(BlackJackComputer, PlayAgainstEveryDealersCard) {
    struct Case {
        const char* name;
        std::vector<std::string> cards;
        bool pairAllowed;
        const char* row; // 2..9, T, J, Q, K, A
    };
    const Case cases[] = {
        {"aces", {"AS", "AH"}, true, "PPPPPPPPPPPPP"},
        {"tens", {"TS", "TH"}, true, "SSSSSSSSSSSSS"},
        {"kings", {"KS", "KH"}, true, "SSSSSSSSSSSSS"},
        {"nines", {"9S", "9H"}, true, "PPPPPSPPSSSSS"},
        {"eights", {"8S", "8H"}, true, "PPPPPPPPPPPPP"},
        {"sevens", {"7S", "7H"}, true, "PPPPPPHHHHHHH"},
        {"sixes", {"6S", "6H"}, true, "PPPPPHHHHHHHH"},
        {"fives", {"5S", "5H"}, true, "DDDDDDDDHHHHH"},
        {"fours", {"4S", "4H"}, true, "HHHPPHHHHHHHH"},
        {"threes", {"3S", "3H"}, true, "PPPPPPHHHHHHH"},
        {"twos", {"2S", "2H"}, true, "PPPPPPHHHHHHH"},
        {"eights after a split", {"8S", "8H"}, false, "SSSSSHHHHHHHH"},
        {"aces after a split", {"AS", "AH"}, false, "HHHHHHHHHHHHH"},
        {"ten and king (no pair)", {"TS", "KH"}, true, "SSSSSSSSSSSSS"},
        {"blackjack", {"AS", "KH"}, false, "SSSSSSSSSSSSS"},
        {"hard 21", {"7S", "7H", "7D"}, false, "SSSSSSSSSSSSS"},
        {"hard 17", {"TS", "7H"}, false, "SSSSSSSSSSSSS"},
        {"hard 16", {"TS", "6H"}, false, "SSSSSHHHHHHHH"},
        {"hard 13", {"TS", "3H"}, false, "SSSSSHHHHHHHH"},
        {"hard 12", {"TS", "2H"}, false, "HHSSSHHHHHHHH"},
        {"hard 11", {"5S", "6H"}, false, "DDDDDDDDDDDDH"},
        {"hard 11 of three", {"2S", "3H", "6C"}, false, "HHHHHHHHHHHHH"},
        {"hard 10", {"4S", "6H"}, false, "DDDDDDDDHHHHH"},
        {"hard 9", {"5S", "4H"}, false, "HDDDDHHHHHHHH"},
        {"hard 9 of three", {"2S", "3H", "4C"}, false, "HHHHHHHHHHHHH"},
        {"hard 8", {"5S", "3H"}, false, "HHHHHHHHHHHHH"},
        {"hard 5", {"2S", "3H"}, false, "HHHHHHHHHHHHH"},
        {"soft 20", {"AS", "9H"}, false, "SSSSSSSSSSSSS"},
        {"soft 19", {"AS", "8H"}, false, "SSSSSSSSSSSSS"},
        {"soft 18", {"AS", "7H"}, false, "SSSSSSSHHHHHH"},
        {"soft 17", {"AS", "6H"}, false, "HHHHHHHHHHHHH"},
        {"soft 13", {"AS", "2H"}, false, "HHHHHHHHHHHHH"},
        {"soft 18 of three", {"AS", "2H", "5C"}, false, "SSSSSSSHHHHHH"},
        {"ace and five and five: 21", {"AS", "5H", "5C"}, false, "SSSSSSSSSSSSS"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Row(c.cards, c.pairAllowed), c.row) << c.name;
}

TEST_F(BlackJackComputer, TheBetTakesBothDrawsAndSitsOutOnATwentieth) {
    EXPECT_EQ(CBlackJack::BetChoice(0, 57), 0);
    EXPECT_EQ(CBlackJack::BetChoice(1, 57), 57);
    EXPECT_EQ(CBlackJack::BetChoice(19, 100), 100);
    int sat = 0, bet = 0;
    for (unsigned seed = 1; seed <= 400 && (sat < 2 || bet < 40); ++seed) {
        Table t;
        t.ByHand();
        rnd::Seed(seed);
        const int r1 = rnd::Below(20), r2 = rnd::Below(100) + 1, r3 = rnd::Below(1000);
        rnd::Seed(seed);
        t.g.ComputerBet(1);
        EXPECT_EQ(rnd::Below(1000), r3) << "two draws per bet, seed " << seed;
        if (r1 == 0) {
            ++sat;
            EXPECT_EQ(t.g.m_seatState[1], 1);
            EXPECT_FLOAT_EQ(t.g.m_stakes[1][0], 0);
        } else {
            ++bet;
            EXPECT_FLOAT_EQ(t.g.m_stakes[1][0], static_cast<float>(r2));
            EXPECT_FLOAT_EQ(t.g.m_money[1], 1000.0f - static_cast<float>(r2));
        }
    }
    EXPECT_GE(sat, 2);
    EXPECT_GE(bet, 40);
}

TEST_F(BlackJackComputer, InsuranceByTheTensAndFacesInSight) {
    struct Case {
        std::vector<std::vector<std::string>> hands; // seats 1..5, first hands
        int tens;
        bool insures;
    };
    const Case cases[] = {
        {{{"TS", "KH"}, {"9S", "8D"}, {}, {}, {}}, 2, true},
        {{{"TS", "KH"}, {"QS", "8D"}, {}, {}, {}}, 3, false},
        {{{"AS", "AH"}, {"AD", "8D"}, {"2C", "3C"}, {}, {}}, 0, true},
        {{{"JS", "2H", "KD"}, {"9S", "QD"}, {}, {}, {}}, 2, true}, // only the first two cards count
        {{{"JS", "2H"}, {"9S", "QD"}, {"TC", "5C"}, {}, {"KC", "KD"}}, 5, false},
    };
    for (const Case& c : cases) {
        Table t;
        t.ByHand();
        CBlackJack& g = t.g;
        for (int s = 1; s <= 5; ++s) {
            const auto& h = c.hands[U(s - 1)];
            for (std::size_t i = 0; i < h.size(); ++i)
                g.m_cards[U(s)][0][i] = Card(h[i]);
            g.m_cardCount[U(s)][0] = static_cast<int>(h.size());
        }
        g.m_cards[0][0][0] = Card("AS"); // the dealer's card is not counted
        g.m_cardCount[0][0] = 1;
        EXPECT_EQ(g.TensInSight(), c.tens);
        EXPECT_EQ(CBlackJack::TakesInsurance(c.tens), c.insures);
        g.m_Phase = 1;
        g.m_SeatOnTurn = 1;
        g.m_inRound[1] = true;
        g.m_stakes[1][0] = 10;
        g.m_money[1] = 990;
        g.ComputerInsurance(1);
        EXPECT_FLOAT_EQ(g.m_stakes[1][2], c.insures ? 5.0f : 0.0f) << c.tens;
    }
}

} // namespace
