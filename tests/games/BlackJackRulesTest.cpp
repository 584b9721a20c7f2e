// Black Jack rules through the table: hand values, the double and split rules, the chip stacks of
// an amount, the settlement of whole rounds from a laid-out shoe with the money after each chip
// movement, insurance at the money limits, betting and sitting out, and the double and split
// sequences tick by tick with clicks and computer ticks pushed in between.
#include <gtest/gtest.h>

#include <algorithm>

#include "BlackJackFixture.h"
#include "platform/testkit/TestKit.h"

using namespace bjtest;

namespace {

class BlackJackRules : public ::testing::Test {
protected:
    void SetUp() override { testkit::ResetAll(); }
};

std::array<int, 2> Value(const std::vector<std::string>& cards, bool aceStartsOther = false,
                         bool finished = false) {
    std::vector<int> codes;
    for (const std::string& c : cards)
        codes.push_back(Card(c));
    return CBlackJack::HandValue(codes.data(), static_cast<int>(codes.size()), aceStartsOther, finished);
}

TEST_F(BlackJackRules, HandValues) {
    struct Case {
        std::vector<std::string> cards;
        bool aceStartsOther, finished;
        std::array<int, 2> total;
    };
    const Case cases[] = {
        {{"AS", "6H"}, false, false, {7, 17}},
        {{"AS", "6H"}, false, true, {17, 0}},
        {{"AS", "5H", "5D"}, false, false, {21, 0}},
        {{"AS", "AH"}, false, false, {2, 12}},
        {{"AS", "AH", "9C"}, false, false, {21, 0}},
        {{"AS", "KH"}, false, false, {100, 0}},
        {{"KH", "AS"}, false, false, {100, 0}},
        {{"AS", "KH"}, true, false, {21, 0}}, // split aces
        {{"TS", "AH"}, false, false, {100, 0}},
        {{"KH", "QS", "5C"}, false, false, {25, 0}},
        {{"9S", "8C"}, false, false, {17, 0}},
        {{"AS", "2H", "AD"}, false, false, {4, 14}},
        {{"AS", "9H", "AD"}, false, false, {21, 0}},
        {{"AS", "8H"}, false, true, {19, 0}},
        {{"5S", "5H"}, false, false, {10, 0}},
        {{"AS", "AH", "KC"}, false, false, {12, 0}},
        {{"AS"}, false, false, {1, 11}},
        {{"KS"}, false, false, {10, 0}},
    };
    for (const Case& c : cases) {
        std::string name;
        for (const std::string& k : c.cards)
            name += k + " ";
        EXPECT_EQ(Value(c.cards, c.aceStartsOther, c.finished), c.total) << name;
    }
}

TEST_F(BlackJackRules, TheBlackjackRuleLooksAtTheSecondHand) {
    Table t;
    CBlackJack& g = t.g;
    auto hands = [&](const std::vector<std::string>& first, const std::vector<std::string>& second) {
        g.m_cards[2] = {};
        for (std::size_t i = 0; i < first.size(); ++i)
            g.m_cards[2][0][i] = Card(first[i]);
        for (std::size_t i = 0; i < second.size(); ++i)
            g.m_cards[2][1][i] = Card(second[i]);
        g.m_cardCount[2] = {static_cast<int>(first.size()), static_cast<int>(second.size())};
        g.EvaluateHand(2, 0);
        g.EvaluateHand(2, 1);
        return std::array<int, 2>{g.m_handTotal[2][0][0], g.m_handTotal[2][1][0]};
    };
    EXPECT_EQ(hands({"AS", "KH"}, {"AD", "5C"}), (std::array<int, 2>{21, 6})); // split aces
    EXPECT_EQ(hands({"AS", "KH"}, {"AD", "QC"}), (std::array<int, 2>{21, 21}));
    EXPECT_EQ(hands({"TS", "AH"}, {"TD", "AC"}), (std::array<int, 2>{100, 100})); // split tens
    EXPECT_EQ(hands({"KS", "AH"}, {}), (std::array<int, 2>{100, 0}));
}

TEST_F(BlackJackRules, DoubleAndSplitRules) {
    Table t;
    CBlackJack& g = t.g;
    struct Case {
        std::vector<std::string> cards;
        bool split, doubled;
    };
    const Case cases[] = {
        {{"7S", "7H"}, true, false}, {{"TS", "QH"}, false, false}, {{"KS", "KH"}, true, false},
        {{"AS", "8H"}, false, true}, {{"AS", "9H"}, false, true},  {{"5S", "6H"}, false, true},
        {{"4S", "5H"}, false, true}, {{"3S", "5H"}, false, false}, {{"2S", "3H", "5C"}, false, false},
        {{"5S", "5H"}, true, true},  {{"AS", "AH"}, true, false},
    };
    for (const Case& c : cases) {
        g.m_cards[1] = {};
        for (std::size_t i = 0; i < c.cards.size(); ++i)
            g.m_cards[1][0][i] = Card(c.cards[i]);
        g.m_cardCount[1] = {static_cast<int>(c.cards.size()), 0};
        g.m_hasSplit[1] = false;
        g.m_handDone[1] = {false, false};
        g.EvaluateHand(1, 0);
        EXPECT_EQ(g.CanSplit(1), c.split) << c.cards[0] << c.cards[1];
        EXPECT_EQ(g.CanDouble(1, 0), c.doubled) << c.cards[0] << c.cards[1];
        g.m_hasSplit[1] = true; // one split a round
        EXPECT_FALSE(g.CanSplit(1));
    }
}

TEST_F(BlackJackRules, ChipStacksOfAnAmount) {
    using Stack = blackjack::ChipStack;
    struct Case {
        double amount;
        Stack stack;
    };
    const Case cases[] = {
        {36, {{{5, 5, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0}, {25, 0, 0, 0, 0, 0}}}},
        {21, {{{1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 0}, {5, 5, 0, 0, 0, 0}}}},
        {15, {{{5, 5, 5, 0, 0, 0}, {}, {}}}},
        {0.37, {{{0.01, 0.01, 0, 0, 0, 0}, {0.05, 0.05, 0, 0, 0, 0}, {0.25, 0, 0, 0, 0, 0}}}},
        {136, {{{1, 5, 5, 0, 0, 0}, {25, 0, 0, 0, 0, 0}, {100, 0, 0, 0, 0, 0}}}},
        {149, {{{25, 0, 0, 0, 0, 0}, {100, 0, 0, 0, 0, 0}, {}}}}, // the column of eight is not shown
        // One chip broken after another until three columns are needed.
        {100, {{{5, 5, 5, 5, 5, 0}, {5, 5, 5, 5, 5, 0}, {25, 25, 0, 0, 0, 0}}}},
        {0, {}},
    };
    for (const Case& c : cases) {
        Stack s;
        CBlackJack::BuildChipStack(c.amount, s, 1.0f);
        EXPECT_EQ(s, c.stack) << c.amount;
    }
    blackjack::ChipCounts counts{};
    counts[7] = 1; // one 100
    CBlackJack::BreakLargestChip(counts);
    EXPECT_EQ(counts[7], 0);
    EXPECT_EQ(counts[8], 4);
    EXPECT_EQ(CBlackJack::CountChipColumns(counts), 1);
}

// Whole rounds from a laid-out shoe: the settlement's chip movements in order and the money after.
TEST_F(BlackJackRules, SettlementOfWholeRounds) {
    struct Case {
        const char* name;
        std::vector<float> bets;
        std::vector<std::string> shoe;
        std::map<int, std::string> answers;
        std::vector<std::string> settlement; // from "settle" to "end"
        std::vector<float> money;            // seats 1..2 after the round
    };
    const Case cases[] = {
        {"stand on 20 against 20: push",
         {10},
         {"TD", "9C", "KH", "AS"},
         {{1, "S"}},
         {"settle 20", "return 1.0 10.00", "end"},
         {1000, 1000}},
        {"a blackjack is paid 3 to 2",
         {10},
         {"AS", "9C", "KH", "8D"},
         {},
         {"settle 17", "pay 1.0 15.00", "return 1.0 25.00", "end"},
         {1015, 1000}},
        {"insurance against the dealer's blackjack",
         {10},
         {"TD", "AS", "9H", "KC"},
         {{1, "IS"}},
         {"settle 100", "pay 1.3 10.00", "collect 1.0 10.00", "return 1.2 15.00", "end"},
         {1000, 1000}},
        {"the dealer busts with 24: every staked hand wins",
         {10, 20},
         {"AS", "TD", "4C", "KH", "7S", "TC", "KD"},
         {{2, "S"}},
         {"settle 24", "pay 1.0 15.00", "return 1.0 25.00", "pay 2.0 20.00", "return 2.0 40.00", "end"},
         {1015, 1020}},
        {"blackjack against blackjack: push",
         {10},
         {"AS", "AD", "KH", "QC"},
         {{1, "N"}},
         {"settle 100", "return 1.0 10.00", "end"},
         {1000, 1000}},
        {"a split wins its first hand and loses its second",
         {10},
         {"8S", "9C", "8H", "KD", "5C", "8D"},
         {{1, "PSS"}},
         {"settle 17", "pay 1.1 10.00", "collect 1.1 10.00", "return 1.0 20.00", "end"},
         {1000, 1000}},
        {"a double of ace and eight draws an ace: 20",
         {10},
         {"AS", "6C", "8H", "AD", "TC", "7D"},
         {{1, "D"}},
         {"settle 23", "pay 1.0 20.00", "return 1.0 40.00", "end"},
         {1020, 1000}},
        {"a bust sends the stake to the dealer before the dealer plays",
         {10, 10},
         {"TS", "9D", "7C", "6H", "8C", "KD", "2S", "TH"},
         {{1, "H"}, {2, "S"}},
         {"settle 19", "collect 2.0 10.00", "end"},
         {990, 990}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Table t;
        t.ByHand();
        t.answers = c.answers;
        t.PlayRound(c.bets, c.shoe);
        EXPECT_TRUE(t.faults.empty()) << t.faults.front();
        std::vector<std::string> got = t.LogFrom("settle ");
        const auto end = std::find(got.begin(), got.end(), "end");
        if (end != got.end()) got.erase(end + 1, got.end());
        EXPECT_EQ(got, c.settlement);
        EXPECT_FLOAT_EQ(t.g.m_money[1], c.money[0]);
        EXPECT_FLOAT_EQ(t.g.m_money[2], c.money[1]);
        EXPECT_EQ(t.g.m_Phase, 0);
    }
}

TEST_F(BlackJackRules, ABustTakesTheCardsAwayAndPlayWaitsForTheChips) {
    Table t;
    t.ByHand();
    CBlackJack& g = t.g;
    t.Shoe({"TS", "9D", "6C", "KD", "7S"});
    g.PlaceBet(1, 10);
    t.Settle();
    for (int s = 2; s <= 5; ++s)
        g.SitOut(s);
    t.Settle();
    ASSERT_EQ(g.m_Phase, 2);
    g.Hit(1, 0);
    while (g.m_Moving)
        g.GameFlowStep();
    EXPECT_EQ(g.m_cards[1][0][0], 0);
    EXPECT_EQ(g.m_cardCount[1][0], 3);
    EXPECT_TRUE(g.m_chipsInFlight);
    EXPECT_EQ(g.m_Phase, 2); // the dealer waits for the chips
    EXPECT_FALSE(g.CanPlayNow());
    while (g.m_chipsInFlight)
        g.GameFlowStep();
    EXPECT_EQ(g.m_Phase, 3);
    EXPECT_EQ(g.m_stackPoint[1][0], g.m_spotPoint[0][0]); // the lost stake stays on the tray
}

TEST_F(BlackJackRules, InsuranceAtTheMoneyLimits) {
    struct Case {
        float money1, money2; // before the bets of 10.00
        std::vector<int> asked;
    };
    const Case cases[] = {
        {15, 15, {1}}, // exactly half the stake: the first seat may, a later one may not
        {14, 15, {2}}, // 4.00 left is not enough; seat 2 is now the first asked
        {15.5f, 16, {1, 2}},
        {14, 14, {}},
    };
    for (const Case& c : cases) {
        Table t;
        t.ByHand();
        CBlackJack& g = t.g;
        g.m_money[1] = c.money1;
        g.m_money[2] = c.money2;
        t.Shoe({"9S", "9D", "AC", "7S", "7D"});
        g.PlaceBet(1, 10);
        t.Settle();
        g.PlaceBet(2, 10);
        t.Settle();
        for (int s = 3; s <= 5; ++s)
            g.SitOut(s);
        t.Settle();
        std::vector<int> asked;
        while (g.m_Phase == 1 && asked.size() < 5) {
            asked.push_back(g.m_SeatOnTurn);
            g.DeclineInsurance(g.m_SeatOnTurn);
        }
        EXPECT_EQ(asked, c.asked) << c.money1 << " " << c.money2;
        EXPECT_EQ(g.m_Phase, 2);
    }
}

TEST_F(BlackJackRules, BettingAndSittingOut) {
    Table t;
    t.ByHand();
    CBlackJack& g = t.g;
    // A bet above the money is cut to it, and the seat is out from the next round.
    g.m_money[1] = 35.5f;
    g.PlaceBet(1, 80);
    EXPECT_FLOAT_EQ(g.m_money[1], 0);
    EXPECT_FLOAT_EQ(g.m_stakes[1][0], 35.5f);
    // Exactly 1.00 is passed over in the betting.
    g.m_money[2] = 1.0f;
    t.Settle();
    EXPECT_EQ(g.m_SeatOnTurn, 3);
    for (int s = 3; s <= 5; ++s)
        g.SitOut(s);
    EXPECT_TRUE(g.m_dealing);
    g.m_starter = 1;
    g.NewRound();
    EXPECT_EQ(g.m_seatState[1], 0);
    EXPECT_EQ(g.m_seatState[3], 1); // a seat of the test's (kind 1, as the person) stays out
    // ... but as the starter the seat with 1.00 bets first.
    EXPECT_EQ(g.m_starter, 2);
    EXPECT_EQ(g.m_SeatOnTurn, 2);
}

TEST_F(BlackJackRules, EverySeatSittingOutDealsNothingAndIAmBackRestartsTheBetting) {
    Table t;
    CBlackJack& g = t.g;
    g.m_starter = 5;
    g.NewRound(); // seat 1 starts; seats 2..5 are computers
    g.SitOut(1);
    for (int s = 2; s <= 5; ++s) {
        ASSERT_EQ(g.m_SeatOnTurn, s);
        g.SitOut(s);
    }
    EXPECT_TRUE(g.m_noStakeRound);
    for (int i = 0; i < 50; ++i) {
        g.GameFlowStep();
        g.BiddingStep();
    }
    // The person could come back: the table waits in the betting.
    EXPECT_EQ(g.m_Phase, 0);
    EXPECT_FALSE(g.m_dealing);
    EXPECT_EQ(g.m_cardsDealt, 0);
    EXPECT_TRUE(g.CanComeBackNow());
    g.ComeBack(1);
    EXPECT_EQ(g.m_seatState[1], 3); // nobody else plays: at once
    EXPECT_EQ(g.m_SeatOnTurn, 1);
    EXPECT_TRUE(g.CanBetNow());
    EXPECT_EQ(g.StepsWithWork(), 0u);
}

TEST_F(BlackJackRules, EverySeatSittingOutWithThePersonOutOfMoneyGoesOnToTheNextRound) {
    Table t;
    CBlackJack& g = t.g;
    g.m_dealerNet = 1000; // the person's money went to the dealer
    g.m_money[1] = 0;
    g.m_starter = 1;
    g.NewRound();
    EXPECT_EQ(g.m_seatState[1], 0);
    ASSERT_EQ(g.m_SeatOnTurn, 2);
    for (int s = 2; s <= 5; ++s)
        g.SitOut(s);
    EXPECT_TRUE(g.m_noStakeRound);
    const int round = g.m_roundNumber;
    EXPECT_NE(g.StepsWithWork() & CGameEntry::kBiddingWork, 0u);
    g.BiddingStep();
    EXPECT_EQ(g.m_roundNumber, round + 1);
    for (int s = 2; s <= 5; ++s)
        EXPECT_EQ(g.m_seatState[U(s)], 3) << s;
    EXPECT_FALSE(g.m_noStakeRound);
}

// The double and the split, one flow tick at a time; between ticks the person clicks (through the
// gate every button asks) and timer 2 ticks, and neither may act before the sequence is over.
TEST_F(BlackJackRules, DoubleAndSplitSequencesTickByTick) {
    struct Case {
        const char* name;
        std::vector<std::string> shoe;
        char action;
        std::vector<int> steps; // the sequence's steps as the ticks see them
        std::array<int, 2> cards;
        std::array<float, 2> stakes;
    };
    const Case cases[] = {
        {"double", {"5S", "6C", "4H", "9D"}, 'D', {1, 2, 3}, {3, 0}, {20, 0}},
        {"split", {"8S", "6C", "8H", "3D", "KC"}, 'P', {2, 3, 4, 5, 6, 7}, {2, 2}, {10, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Table t;
        t.ByHand();
        CBlackJack& g = t.g;
        g.m_seatKind[2] = 2;
        t.Shoe(c.shoe);
        g.PlaceBet(1, 10);
        t.Settle();
        for (int s = 2; s <= 5; ++s) {
            t.Settle();
            if (g.m_SeatOnTurn == s) g.SitOut(s);
        }
        t.Settle();
        ASSERT_EQ(g.m_Phase, 2);
        ASSERT_TRUE(g.CanPlayNow());
        t.Act(1, c.action);
        std::vector<int> steps;
        int ticks = 0;
        while ((g.m_doubleSequence != 0 || g.m_splitSequence != 0) && ticks < 10000) {
            const int step = (c.action == 'D' ? g.m_doubleSequence : g.m_splitSequence) % 10;
            if (steps.empty() || steps.back() != step) steps.push_back(step);
            EXPECT_FALSE(g.CanPlayNow()) << "tick " << ticks;
            if (g.CanPlayNow()) g.Hit(1, g.m_currentHand); // what a click on Hit would do
            g.BiddingStep();
            g.GameFlowStep();
            ++ticks;
            t.Check();
        }
        EXPECT_EQ(steps, c.steps);
        EXPECT_EQ(g.m_cardCount[1][0], c.cards[0]);
        EXPECT_EQ(g.m_cardCount[1][1], c.cards[1]);
        EXPECT_FLOAT_EQ(g.m_stakes[1][0], c.stakes[0]);
        EXPECT_FLOAT_EQ(g.m_stakes[1][1], c.stakes[1]);
        EXPECT_FLOAT_EQ(g.m_money[1], 1000 - c.stakes[0] - c.stakes[1]);
        EXPECT_TRUE(t.faults.empty()) << t.faults.front();
        if (c.action == 'D') {
            EXPECT_EQ(g.m_handTotal[1][0][0], 18);
            EXPECT_TRUE(g.m_handDone[1][0]);
            EXPECT_EQ(g.m_Phase, 3); // the doubled hand ended the seat's turn
        } else {
            EXPECT_EQ(g.m_handTotal[1][0][0], 11);
            EXPECT_EQ(g.m_handTotal[1][1][0], 18);
            EXPECT_EQ(g.m_currentHand, 0);
            EXPECT_TRUE(g.CanPlayNow());
            EXPECT_EQ(g.m_stackPoint[1][0], g.m_spotPoint[1][1]);
            EXPECT_EQ(g.m_stackPoint[1][1], g.m_spotPoint[1][2]);
        }
    }
}

TEST_F(BlackJackRules, AComputerDoublesAndSplitsOnceWhateverTheTicks) {
    // Seat 2 doubles 5 + 6 against a six and splits eights; timer 2 ticks after every flow tick.
    for (const bool split : {false, true}) {
        Table t(3);
        t.ByHand();
        CBlackJack& g = t.g;
        g.m_seatKind[2] = 2;
        t.Shoe(split ? std::vector<std::string>{"8S", "6C", "8H", "3D", "2C", "TD", "9S"}
                     : std::vector<std::string>{"5S", "6C", "6H", "9D", "TD", "9S"});
        g.SitOut(1);
        t.Settle();
        ASSERT_EQ(g.m_SeatOnTurn, 2);
        g.PlaceBet(2, 10);
        t.Settle();
        for (int s = 3; s <= 5; ++s) {
            t.Settle();
            if (g.m_SeatOnTurn == s) g.SitOut(s);
        }
        const int round = g.m_roundNumber;
        for (int i = 0; i < 20000 && g.m_roundNumber == round; ++i) {
            g.GameFlowStep();
            g.BiddingStep();
            t.Check();
        }
        EXPECT_TRUE(t.faults.empty()) << t.faults.front();
        const auto actions = t.LogFrom("play");
        const auto count = [&](const std::string& what) {
            return std::count_if(actions.begin(), actions.end(),
                                 [&](const std::string& l) { return l.rfind(what, 0) == 0; });
        };
        if (split) {
            // 8 + 3 and 8 + 2 against a six are each doubled: one card each, never a hit.
            EXPECT_EQ(count("split 2"), 1);
            EXPECT_EQ(count("double 2.0"), 1);
            EXPECT_EQ(count("double 2.1"), 1);
            EXPECT_EQ(count("hit 2"), 0);
            EXPECT_EQ(count("card 2.0"), 2);
            EXPECT_EQ(count("card 2.1"), 2);
        } else {
            EXPECT_EQ(count("double 2.0"), 1);
            EXPECT_EQ(count("hit 2"), 0);
            EXPECT_EQ(count("card 2.0"), 1); // the double's single card
        }
    }
}

TEST_F(BlackJackRules, HandLayoutAndCardFlights) {
    Table t;
    CBlackJack& g = t.g;
    struct Case {
        int seat;
        std::array<int, 2> counts;
        int hand;
        CPoint first, second; // targets of the hand's cards 0 and 1
        CPoint last;          // of its last card
    };
    const Case cases[] = {
        {4, {5, 0}, 0, {682, 100}, {682, 109}, {682, 136}}, // spread 38 over four steps: 9 pixels
        {4, {2, 0}, 0, {682, 100}, {682, 120}, {682, 120}},
        {1, {3, 0}, 0, {352, 345}, {352, 325}, {352, 305}}, // the lower seats' cards run upwards
        {1, {2, 2}, 0, {382, 345}, {382, 325}, {382, 325}}, // a split: the first hand right
        {1, {2, 2}, 1, {322, 345}, {322, 325}, {322, 325}},
        {3, {2, 2}, 0, {22, 100}, {22, 120}, {22, 120}}, // ... and for the upper seats left
        {0, {7, 0}, 0, {352, 20}, {352, 40}, {352, 140}},
    };
    for (const Case& c : cases) {
        g.m_cardCount[U(c.seat)] = c.counts;
        g.LayoutHand(c.seat, c.hand);
        const auto& target = g.m_cardTarget[U(c.seat)][U(c.hand)];
        EXPECT_EQ(target[0], c.first) << c.seat << "." << c.hand;
        EXPECT_EQ(target[1], c.second) << c.seat << "." << c.hand;
        EXPECT_EQ(target[U(c.counts[U(c.hand)] - 1)], c.last) << c.seat << "." << c.hand;
    }
    // From the shoe to seat 1: the longer axis moves by the animation speed.
    g.m_cardPoint[1][0][0] = g.m_shoePoint;
    g.StartCardFlight(380, 0, 352, 345, 40);
    EXPECT_FLOAT_EQ(g.m_MoveStepY, 80);
    EXPECT_NEAR(g.m_MoveStepX, -28.0 * 80 / 345, 1e-4);
    int ticks = 0;
    while (g.m_Moving && ticks < 100)
        g.AdvanceCardFlight(), ++ticks;
    EXPECT_EQ(ticks, 4); // 345 pixels at 80, landing within 81
    EXPECT_EQ(g.m_cardPoint[1][0][0], CPoint(352, 345));
    // A flight that starts on its target lands at the first tick.
    g.StartCardFlight(352, 345, 352, 345, 40);
    g.AdvanceCardFlight();
    EXPECT_FALSE(g.m_Moving);
}

TEST_F(BlackJackRules, TheRoundsSounds) {
    Table t;
    t.ByHand();
    CBlackJack& g = t.g;
    g.m_SoundOn = 1;
    testkit::Sounds().played.clear();
    auto count = [](const std::string& effect) {
        int n = 0;
        for (const auto& s : testkit::Sounds().played)
            n += s.path.size() >= effect.size() + 4 && s.path.compare(s.path.size() - effect.size() - 4,
                                                                      std::string::npos, effect + ".wav") == 0
                     ? 1
                     : 0;
        return n;
    };
    t.Shoe({"TS", "9D", "6C", "3D", "8C"});
    g.PlaceBet(1, 10);
    EXPECT_EQ(count("coins"), 2); // the stake's chips, and the bet itself
    t.Settle();
    for (int s = 2; s <= 5; ++s)
        g.SitOut(s);
    EXPECT_EQ(count("deal"), 1);
    t.Settle();
    ASSERT_EQ(g.m_Phase, 2);
    EXPECT_EQ(count("card"), 0); // the initial deal lands silently
    g.Hit(1, 0);
    t.Settle();
    EXPECT_EQ(count("card"), 1);
    g.Stand(1, 0);
    t.Settle(); // the dealer's 9 and 8: 17 against 19
    EXPECT_EQ(count("card"), 2);
    ASSERT_EQ(count("win_money"), 1);
    for (const auto& s : testkit::Sounds().played)
        EXPECT_EQ(s.wait, s.path.find("win_money") != std::string::npos) << s.path;
}

} // namespace
