// The Svara rules as the table applies them: hand values, the new hand and the deal order, the
// ante turn, the blind stage, the open betting with its limit, collection, the showdown, the svara
// (a tie replayed for the pot) and the seats that run out of money.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "tests/games/SvaraFixture.h"

namespace {
using namespace svaratest;

int Value(int a, int b, int c) {
    const int cards[3] = {a, b, c};
    return CSvara::HandValueOf(cards);
}

TEST(SvaraValues, NamedHands) {
    struct Case {
        int a, b, c, value;
    };
    const Case cases[] = {
        {107, 207, 307, 34}, {108, 208, 308, 24},       {109, 209, 309, 27},
        {112, 212, 412, 30}, {114, 214, 314, 33},       {107, 208, 308, 27},
        {107, 209, 409, 29}, {107, 211, 311, 31},       {107, 214, 414, 33}, // wild with a pair
        {107, 210, 214, 32}, {107, 108, 114, 30},       {107, 309, 308, 28}, // wild with a suit
        {107, 207, 310, 23}, {107, 214, 310, 22},       {107, 213, 309, 21},
        {107, 209, 308, 20},                                                // wild, unmatched
        {207, 307, 414, 23}, {214, 314, 107 + 300, 22},                     // two sevens, two aces
        {214, 213, 212, 31}, {307, 308, 309, 24},                           // one suit
        {110, 211, 312, 10}, {208, 307, 409, 9},        {208, 308, 407, 8}, // three suits
        {210, 214, 309, 21}, {108, 109, 310, 17},                           // two of a suit
    };
    for (const Case& c : cases)
        EXPECT_EQ(Value(c.a, c.b, c.c), c.value) << c.a << " " << c.b << " " << c.c;
}

TEST(SvaraValues, EveryHandInEveryOrderMatchesTheDistribution) {
    std::map<int, int> counts;
    for (int i = 1; i <= 32; ++i)
        for (int j = i + 1; j <= 32; ++j)
            for (int k = j + 1; k <= 32; ++k) {
                std::array<int, 3> c{svara::CardOfIndex(i), svara::CardOfIndex(j), svara::CardOfIndex(k)};
                const int v = Value(c[0], c[1], c[2]);
                ++counts[v];
                std::sort(c.begin(), c.end());
                do {
                    ASSERT_EQ(Value(c[0], c[1], c[2]), v);
                } while (std::next_permutation(c.begin(), c.end()));
            }
    const std::map<int, int> want{{8, 9},    {9, 51},   {10, 1104}, {11, 540}, {15, 63},  {16, 63},
                                  {17, 345}, {18, 426}, {19, 453},  {20, 651}, {21, 492}, {22, 234},
                                  {23, 147}, {24, 7},   {25, 12},   {26, 18},  {27, 50},  {28, 56},
                                  {29, 65},  {30, 68},  {31, 76},   {32, 16},  {33, 10},  {34, 4}};
    EXPECT_EQ(counts, want);
}

TEST(SvaraValues, ASeatWithoutThreeCardsHasNoValue) {
    Table t;
    t.Deal({{107, 207, 307}, {0, 0, 0}}, 1, 1);
    EXPECT_EQ(t.g.HandValue(1), 34);
    EXPECT_EQ(t.g.HandValue(2), 0);
}

TEST(SvaraHand, LocalSetUpAndTheFirstHand) {
    rnd::Seed(3);
    Table t(2);
    EXPECT_FLOAT_EQ(t.g.m_baseStake, 1);
    EXPECT_FLOAT_EQ(t.g.m_buyIn, 100);
    EXPECT_FLOAT_EQ(t.g.m_minMoney, 100);
    EXPECT_FLOAT_EQ(t.g.m_money[1], 1000);
    EXPECT_FLOAT_EQ(t.g.m_money[2], 1000);
    EXPECT_EQ(t.g.m_handNumber, 2);
    EXPECT_EQ(t.g.m_phase, 0);
    // The first dealer and seat on turn were one seat; the hand moved the dealer on by one and
    // gave the ante turn to its left, the first dealer again.
    EXPECT_NE(t.g.m_SeatOnTurn, t.g.m_dealer);
    std::set<int> codes(t.g.m_cardCode.begin() + 1, t.g.m_cardCode.begin() + 33);
    EXPECT_EQ(codes.size(), 32u);
    EXPECT_EQ(*codes.begin(), 107);
    EXPECT_EQ(*codes.rbegin(), 414);
}

TEST(SvaraHand, DealOrderFromTheDealersLeft) {
    Table t(4);
    t.g.m_dealer = 3;
    for (int s = 1; s <= 4; ++s)
        t.g.m_inHand[U(s)] = true, t.g.m_seatState[U(s)] = 3;
    for (int k = 0; k < svara::kSlots; ++k)
        t.g.m_ItemPos[U(k)] = t.g.m_itemTarget[0];
    std::vector<int> order;
    for (int i = 0; i < 13; ++i) {
        const int slot = t.g.NextCardToDeal();
        order.push_back(slot);
        if (slot > 0) t.g.m_ItemPos[U(slot)] = t.g.m_itemTarget[U(slot)];
    }
    EXPECT_EQ(order, (std::vector<int>{10, 1, 4, 7, 11, 2, 5, 8, 12, 3, 6, 9, 0}));
    EXPECT_EQ(t.g.m_phase, 1); // the blind stage began
    EXPECT_FALSE(t.g.m_dealing);
}

TEST(SvaraHand, AnteTurnPassesOverSeatsThatCannotPay) {
    Table t(4);
    t.g.m_phase = 0;
    t.g.m_dealer = 4;
    t.g.m_paid.fill(false);
    t.g.m_money[1] = 1.0f;  // exactly the ante
    t.g.m_money[2] = 1.01f; // a little more
    t.g.PassAnteTurn();
    EXPECT_EQ(t.g.m_SeatOnTurn, 2);
    // Nobody can pay: the deal starts with the seats that did.
    t.g.m_paid[2] = t.g.m_paid[3] = t.g.m_paid[4] = true;
    t.g.m_inHand[2] = t.g.m_inHand[3] = t.g.m_inHand[4] = true;
    t.g.PassAnteTurn();
    EXPECT_TRUE(t.g.m_dealing);
    EXPECT_TRUE(t.g.m_dealerShown);
}

TEST(SvaraHand, OneSeatLeftAfterTheAntesTakesThePot) {
    Table t(4);
    t.g.m_phase = 0;
    t.g.m_paid.fill(false);
    t.g.m_inHand.fill(false);
    t.g.m_pot = 0;
    t.g.m_dealer = 4;
    t.g.m_SeatOnTurn = 1;
    t.g.PayAnte(1);
    t.Land();
    EXPECT_FLOAT_EQ(t.g.m_pot, 1);
    EXPECT_EQ(t.g.m_SeatOnTurn, 2);
    t.g.SitOut(2);
    t.g.SitOut(3);
    t.g.SitOut(4);
    EXPECT_EQ(t.g.m_phase, 3); // straight to collection, no deal
    t.g.GameFlowStep();        // nothing to collect: the showdown pays the only seat
    EXPECT_EQ(t.g.m_phase, 6);
    t.Land();
    EXPECT_FLOAT_EQ(t.g.m_money[1], 1000);
    EXPECT_TRUE(t.g.m_handOver);
}

TEST(SvaraHand, TheDealerWhoSitsOutPassesTheButton) {
    Table t(4);
    t.g.m_phase = 0;
    t.g.m_dealer = 2;
    t.g.m_seatState[2] = 1;
    t.g.m_paid.fill(true);
    t.g.StartDeal();
    EXPECT_EQ(t.g.m_dealer, 3);
    EXPECT_EQ(t.g.m_SeatOnTurn, 4);
}

// The blind stage: A bets 1, B doubles to 2, C to 4, A to 8 paying 7; 16 would pass the cap of 10.
TEST(SvaraBlind, DoublesToTheCap) {
    Table t(4);
    t.Deal({{107, 108, 109}, {207, 208, 209}, {307, 308, 309}}, 3, 1);
    t.g.m_Online = true;
    t.g.m_TableCreator = true;
    t.g.m_seatState[4] = 1;
    t.g.StartBlindStage();
    ASSERT_EQ(t.g.m_SeatOnTurn, 1);
    const float before = t.g.m_money[1];
    t.g.BetBlind(1, 1);
    t.Land();
    EXPECT_EQ(t.g.m_SeatOnTurn, 2);
    t.g.BetBlind(2, 2);
    t.Land();
    t.g.BetBlind(3, 4);
    t.Land();
    t.host.sent.clear();
    t.g.BetBlind(1, 8);
    t.Land();
    EXPECT_FLOAT_EQ(before - t.g.m_money[1], 8);
    EXPECT_EQ(t.g.m_labelAction, 4);
    EXPECT_FLOAT_EQ(t.g.m_labelAmount, 7);
    EXPECT_EQ(t.host.sent, (std::vector<std::string>{"$e|" + FormatMoney(before - 8), "$|g|3|8.00|1"}));
    EXPECT_EQ(t.g.m_phase, 2);
    EXPECT_EQ(t.g.m_SeatOnTurn, 2);
    EXPECT_FLOAT_EQ(t.g.m_toCall, 8);
}

TEST(SvaraBlind, SkippedOrDeclined) {
    Table t(4);
    t.Deal({{107, 108, 109}, {207, 208, 209}}, 2, 1);
    t.g.m_money[3] = 0.5f; // the first seat after the dealer cannot pay the least blind
    t.g.m_inHand[3] = true;
    t.g.StartBlindStage();
    EXPECT_EQ(t.g.m_phase, 2);
    EXPECT_EQ(t.g.m_SeatOnTurn, 3);
    EXPECT_FLOAT_EQ(t.g.m_toCall, 0);

    Table d(4);
    d.Deal({{107, 108, 109}, {207, 208, 209}, {307, 308, 309}}, 3, 1);
    d.g.StartBlindStage();
    d.g.BetBlind(1, 3);
    d.Land();
    d.g.DeclineBlind(2);
    EXPECT_EQ(d.g.m_phase, 2);
    EXPECT_EQ(d.g.m_SeatOnTurn, 2);
    EXPECT_FLOAT_EQ(d.g.m_toCall, 3);
    EXPECT_EQ(d.g.m_handValue[1], 28); // the values are known from the open betting on
}

struct SvaraBetting : ::testing::Test {
    Table t{4};
    void Open(float toCall, float blind = 0) {
        t.Deal({{107, 108, 109}, {207, 208, 209}, {307, 308, 309}}, 3, 1);
        t.g.m_phase = 2;
        t.g.m_blind = blind;
        t.g.m_toCall = toCall;
        t.g.m_Online = true;
        t.g.m_TableCreator = true;
    }
};

TEST_F(SvaraBetting, ARaiseStopsAtTheLimit) {
    Open(95);
    t.g.m_bet[1] = 95;
    t.host.sent.clear();
    t.g.Raise(1, 10);
    ASSERT_FALSE(t.host.sent.empty());
    EXPECT_EQ(t.host.sent.front(), "$|g|5|10.00|1"); // the amount as asked
    EXPECT_FLOAT_EQ(t.g.m_toCall, 100);
    EXPECT_FLOAT_EQ(t.g.m_bet[1], 100);
    EXPECT_FLOAT_EQ(t.g.m_labelAmount, 5);
    // At the limit a raise is a call, with the call's message.
    t.Land();
    t.host.sent.clear();
    t.g.Raise(2, 10);
    EXPECT_EQ(t.host.sent.back(), "$|g|4|0.00|2");
    EXPECT_FLOAT_EQ(t.g.m_bet[2], 100);
    EXPECT_EQ(t.g.m_labelAction, 7);
}

TEST_F(SvaraBetting, ABetCalledEndsWhenTheTurnReachesTheBettor) {
    Open(0);
    t.g.Bet(1, 3);
    t.Land();
    t.g.Call(2);
    t.Land();
    EXPECT_EQ(t.g.m_phase, 2);
    t.g.Fold(3);
    EXPECT_EQ(t.g.m_phase, 3);
    EXPECT_EQ(t.g.m_inHandCount, 2);
    EXPECT_EQ(t.g.m_cardCode[7], 0); // the folded cards are thrown away
}

TEST_F(SvaraBetting, AFoldToOneEndsAtOnce) {
    Open(0);
    t.g.m_inHand[3] = false;
    t.g.Fold(1);
    EXPECT_EQ(t.g.m_phase, 3);
    EXPECT_EQ(t.g.m_inHandCount, 1);
}

TEST_F(SvaraBetting, TheCallMessageCarriesZero) {
    Open(7.5f);
    t.host.sent.clear();
    t.g.Call(1);
    EXPECT_EQ(t.host.sent, (std::vector<std::string>{"$|g|4|0.00|1", "$e|" + FormatMoney(992.5f)}));
}

TEST_F(SvaraBetting, NoPaymentPassesTheChips) {
    Open(50);
    t.g.m_money[1] = 20;
    t.g.Call(1); // cut to the chips
    t.Land();
    EXPECT_FLOAT_EQ(t.g.m_money[1], 0);
    EXPECT_FLOAT_EQ(t.g.m_bet[1], 20);
    t.g.m_money[2] = 30;
    t.g.Raise(2, 40); // a raise the chips cannot carry past the call is a call, cut to the chips
    t.Land();
    EXPECT_FLOAT_EQ(t.g.m_money[2], 0);
    EXPECT_FLOAT_EQ(t.g.m_toCall, 50);
    t.g.Call(3);
    t.Land();
    // Seat 1 holds nothing and owes 30: it is passed over, keeps its cards and may win the pot.
    EXPECT_EQ(t.g.m_phase, 3);
    EXPECT_TRUE(t.g.m_inHand[1]);
    for (int s = 1; s <= 4; ++s)
        EXPECT_GE(t.g.m_money[U(s)], 0);
}

TEST_F(SvaraBetting, TheThreeActionLimitHidesTheRaiseSlider) {
    Open(10, 1);
    t.g.m_money[1] = 500;
    t.g.m_raises[1] = 2;
    EXPECT_TRUE(t.g.RaiseSliderOffered());
    t.g.m_raises[1] = 3;
    EXPECT_FALSE(t.g.RaiseSliderOffered());
}

// A client replays each other seat's actions at that seat's turns, in the order it sent them,
// whatever came between from the other seats; one its turn does not offer is reported and dropped.
TEST(SvaraQueue, EachSeatsActionsWaitForItsTurnAndTheUnofferedGo) {
    Table t(4);
    t.Deal({{107, 108, 109}, {207, 208, 209}, {307, 308, 309}, {407, 408, 409}}, 4, 1);
    t.g.m_local = false;
    t.g.m_Online = true;
    t.g.m_phase = 2;
    t.g.m_toCall = 0;
    for (int s = 2; s <= 4; ++s)
        t.g.m_seatRemote[U(s)] = true, t.g.m_controller[U(s)] = 3;
    auto& q = t.g.m_Queue.slot;
    // Seat 4's fold and seat 3's ante of the past and bet came before seat 2's call.
    q = {"604", "003", "3032.00", "402"};
    for (int i = 0; i < 3; ++i)
        t.g.BiddingStep(); // seat 1 on turn (its buttons): nothing is his
    EXPECT_EQ(q.size(), 4u);
    t.g.Bet(1, 2);
    EXPECT_EQ(t.g.m_ownMoves.CameBack(), table::OwnMoves::Back::Taken); // from the server
    t.Land();
    ASSERT_EQ(t.g.m_SeatOnTurn, 2);
    t.g.BiddingStep(); // seat 2 calls
    t.Land();
    EXPECT_FLOAT_EQ(t.g.m_bet[2], 2);
    EXPECT_EQ(t.g.m_SeatOnTurn, 3);
    t.g.BiddingStep(); // the ante goes; a "bet" with a bet to match calls
    t.Land();
    EXPECT_FLOAT_EQ(t.g.m_bet[3], 2);
    EXPECT_EQ(q, (std::vector<std::string>{"604"}));
    EXPECT_EQ(t.g.m_SeatOnTurn, 4);
    t.g.BiddingStep();
    EXPECT_TRUE(q.empty());
    EXPECT_EQ(t.g.m_phase, 3);
    EXPECT_FALSE(t.g.m_inHand[4]);
}

TEST(SvaraCollection, BetsGoFromTheDealersLeftWithTheDealerLast) {
    Table t(10);
    t.g.m_bet.fill(0);
    t.g.m_bet[2] = t.g.m_bet[5] = t.g.m_bet[7] = 1;
    t.g.m_dealer = 5;
    t.g.EndBetting();
    ASSERT_EQ(t.g.m_collectCount, 3);
    EXPECT_EQ(t.g.m_collectSeats[0], 7);
    EXPECT_EQ(t.g.m_collectSeats[1], 2);
    EXPECT_EQ(t.g.m_collectSeats[2], 5);
    EXPECT_EQ(t.g.m_phase, 3);
}

TEST(SvaraShowdown, TiedWinnersPlayAgainForThePot) {
    Table t(4);
    t.Deal({{107, 211, 311}, {111, 411, 214}, {208, 309, 410}}, 3, 1);
    t.g.m_inHand[4] = false;
    t.g.m_paid[4] = false;
    for (int s = 1; s <= 3; ++s)
        t.g.m_handValue[U(s)] = t.g.HandValue(s);
    ASSERT_EQ(t.g.m_handValue[1], 31);
    ASSERT_EQ(t.g.m_handValue[3], 10);
    t.g.m_handValue[2] = 31; // two 31s and a 10
    t.g.m_pot = 24;
    t.g.m_phase = 3;
    t.g.m_collectCount = 0;
    t.g.GameFlowStep();
    EXPECT_EQ(t.g.m_phase, 5);
    EXPECT_EQ(t.g.m_winnerCount, 2);
    EXPECT_EQ(t.g.m_winners[0], 1);
    EXPECT_EQ(t.g.m_winners[1], 2);
    EXPECT_TRUE(std::find(t.host.timers.begin(), t.host.timers.end(), "4@speed") != t.host.timers.end());
    t.g.GatherStep(); // the svara: a new hand at once, the pot kept
    EXPECT_EQ(t.g.m_phase, 0);
    EXPECT_FLOAT_EQ(t.g.m_pot, 24);
    EXPECT_FLOAT_EQ(t.g.m_ante, 12);
    EXPECT_TRUE(t.g.m_inHand[1] && t.g.m_inHand[2]);
    EXPECT_FALSE(t.g.m_inHand[3] || t.g.m_inHand[4]);
    // The ante turn goes to a seat that did not tie; paying 12 gets it in.
    const int joiner = t.g.m_SeatOnTurn;
    ASSERT_TRUE(joiner == 3 || joiner == 4);
    t.g.PayAnte(joiner);
    t.Land();
    EXPECT_FLOAT_EQ(t.g.m_pot, 36);
    EXPECT_TRUE(t.g.m_inHand[U(joiner)]);
}

// Online, every client settles a tie itself and reports "$|j"; the host's new hand waits for every
// person's report (its computers do not act) and then goes out with the decks and the dealer.
TEST(SvaraShowdown, TheHostDealsTheSvaraOnceEveryPersonHasSettled) {
    Table t(4);
    t.Deal({{107, 211, 311}, {111, 411, 214}, {208, 309, 410}, {108, 209, 310}}, 3, 1);
    t.g.m_local = false;
    t.g.m_Online = true;
    t.g.m_TableCreator = true;
    t.g.m_stakesSet = true;
    t.g.m_seatRemote[3] = true;
    t.g.m_controller[3] = 3;
    t.g.m_SeatActive[3] = 1;
    t.g.m_SeatDone[3] = true; // its report came before the host settled
    for (int s = 1; s <= 4; ++s)
        t.g.m_handValue[U(s)] = 20;
    t.g.m_handValue[2] = t.g.m_handValue[4] = 31;
    t.g.m_pot = 40;
    t.g.m_phase = 3; // nothing left to collect: the showdown, then the payout
    t.g.m_collectCount = 0;
    t.g.GameFlowStep();
    t.g.GatherStep();
    EXPECT_EQ(t.g.m_phase, 0);
    EXPECT_FLOAT_EQ(t.g.m_ante, 20);
    // The report was here: the decks and the dealer go out at once.
    const auto dealt = [&] {
        for (const std::string& m : t.host.sent)
            if (m.rfind("$|i|", 0) == 0) return true;
        return false;
    };
    EXPECT_TRUE(dealt());
    EXPECT_FALSE(t.g.m_SeatDone[3]);

    // A second tie before the person has settled: the host's computers wait, nothing is dealt.
    t.host.sent.clear();
    t.Deal({{107, 211, 311}, {111, 411, 214}, {208, 309, 410}, {108, 209, 310}}, 3, 1);
    t.g.m_seatState[3] = 3;
    for (int s = 1; s <= 4; ++s)
        t.g.m_handValue[U(s)] = s % 2 ? 31 : 20; // seats 1 and 3 tie
    t.g.m_phase = 3;                             // nothing left to collect: the showdown, then the payout
    t.g.m_collectCount = 0;
    t.g.GameFlowStep();
    t.g.GatherStep();
    ASSERT_EQ(t.g.m_phase, 0);
    const int onTurn = t.g.m_SeatOnTurn;
    for (int i = 0; i < 5; ++i)
        t.g.BiddingStep(), t.g.GatherStep();
    ASSERT_TRUE(onTurn == 2 || onTurn == 4);
    EXPECT_FALSE(dealt());
    EXPECT_EQ(t.g.m_SeatOnTurn, onTurn);
    EXPECT_FALSE(t.g.m_paid[U(onTurn)] || t.g.m_seatState[U(onTurn)] == 1);
    t.g.SetSeatReady(3, true);
    t.g.GatherStep();
    EXPECT_TRUE(dealt());
    t.g.BiddingStep(); // now the computer on turn decides
    EXPECT_TRUE(t.g.m_paid[U(onTurn)] || t.g.m_seatState[U(onTurn)] == 1);
}

TEST(SvaraMoneyOut, ASeatBelowTheTableMinimumLeaves) {
    Table t(4);
    t.g.m_isWinner.fill(false);
    t.g.m_money[3] = 99.5f;
    t.g.m_money[4] = 50;
    t.g.m_isWinner[4] = true; // a tied winner stays whatever it holds
    t.g.RemoveBrokePlayers();
    EXPECT_EQ(t.g.m_seatState[3], 0);
    EXPECT_EQ(t.g.m_controller[3], 1);
    EXPECT_FALSE(t.g.m_seatPresent[3]);
    EXPECT_EQ(t.g.m_seatState[4], 3);
}

TEST(SvaraMoneyOut, YesRestartsTheTable) {
    Table t(4);
    int asked = 0;
    t.g.m_RunBox = [&](const std::string& text, bool question) {
        ++asked;
        EXPECT_TRUE(question);
        EXPECT_NE(text.find("enough money"), std::string::npos);
        // While the question is open the steps do nothing.
        const int hand = t.g.m_handNumber;
        t.g.GameFlowStep();
        t.g.BiddingStep();
        t.g.GatherStep();
        EXPECT_EQ(t.g.m_handNumber, hand);
        return IDYES;
    };
    t.g.m_money[1] = 10;
    t.g.m_money[2] = 5000;
    t.g.m_handOver = true;
    t.g.m_phase = 6;
    t.g.GatherStep();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(t.g.m_handNumber, 2); // restarted once: hand counter back at 1, one new hand
    for (int s = 1; s <= 4; ++s)
        EXPECT_FLOAT_EQ(t.g.m_money[U(s)], 1000);
    EXPECT_EQ(t.g.m_phase, 0);
    EXPECT_FALSE(t.g.m_moneyQuestionAsked);
}

// At an online host a "Yes" starts the next hand on the spot; that hand goes out to the clients like
// any other, once.
TEST(SvaraMoneyOut, YesAtTheHostDealsOneHandToTheClients) {
    Table t(4);
    t.g.m_local = false;
    t.g.m_Online = true;
    t.g.m_TableCreator = true;
    t.g.m_stakesSet = true;
    t.g.m_money[1] = 10;
    t.g.m_paid.fill(true);
    t.g.m_isWinner.fill(false);
    t.g.m_handOver = true;
    t.g.m_phase = 6;
    const int hand = t.g.m_handNumber;
    t.g.GatherStep();
    EXPECT_EQ(t.g.m_handNumber, hand + 1);
    EXPECT_EQ(t.g.m_seatState[1], 0); // online the person's seat stays out
    EXPECT_EQ(std::count_if(t.host.sent.begin(), t.host.sent.end(),
                            [](const std::string& m) { return m.rfind("$|i|", 0) == 0; }),
              1);
    for (int s = 1; s <= 4; ++s)
        EXPECT_FALSE(t.g.m_inHand[U(s)]) << "nobody is in before paying the ante";
}

TEST(SvaraMoneyOut, NoLeavesTheTableWithoutAnotherHand) {
    Table t(4);
    t.g.m_RunBox = [](const std::string&, bool) { return IDNO; };
    t.g.m_money[1] = 10;
    t.g.m_handOver = true;
    t.g.m_phase = 6;
    const int hand = t.g.m_handNumber;
    t.g.GatherStep();
    EXPECT_EQ(t.host.selections, 1);
    EXPECT_EQ(t.g.m_handNumber, hand);
    EXPECT_EQ(t.g.StepsWithWork(), 0u);
    t.g.GatherStep();
    EXPECT_EQ(t.host.selections, 1); // asked once
}

// A local table whose computers have all gone broke would wait for ever for an ante: the person is
// told and asked for another game.
TEST(SvaraMoneyOut, APersonLeftAloneIsAskedForAnotherGame) {
    for (const int answer : {IDYES, IDNO}) {
        SCOPED_TRACE(answer == IDYES ? "yes" : "no");
        Table t(4);
        std::vector<std::string> asked;
        t.g.m_RunBox = [&](const std::string& text, bool question) {
            EXPECT_TRUE(question);
            asked.push_back(text);
            return answer;
        };
        t.g.m_isWinner.fill(false);
        for (int s = 2; s <= 4; ++s)
            t.g.m_money[U(s)] = 50;
        t.g.m_handOver = true;
        t.g.m_phase = 6;
        const int hand = t.g.m_handNumber;
        t.g.GatherStep();
        EXPECT_EQ(asked, std::vector<std::string>{"You win\nNew Game"});
        if (answer == IDYES) {
            EXPECT_EQ(t.g.m_handNumber, 2); // restarted: one new hand
            for (int s = 1; s <= 4; ++s) {
                EXPECT_FLOAT_EQ(t.g.m_money[U(s)], 1000);
                EXPECT_EQ(t.g.m_seatState[U(s)], 3);
            }
        } else {
            EXPECT_EQ(t.host.selections, 1);
            EXPECT_EQ(t.g.m_handNumber, hand);
            EXPECT_EQ(t.g.StepsWithWork(), 0u);
        }
    }
}

// Online the flow step (the 16 ms timer) runs only while cards or chips move, the deal runs or the
// showdown is settled; the other steps stay awake for what the table sends.
TEST(SvaraOnlineSteps, TheFlowStepSleepsAtATurnWithNothingMoving) {
    struct Case {
        const char* what;
        bool moving, chips, dealing;
        int phase;
        bool flow;
    };
    const Case cases[] = {
        {"a betting turn", false, false, false, 2, false}, {"the ante", false, false, false, 0, false},
        {"a card moving", true, false, false, 2, true},    {"chips moving", false, true, false, 2, true},
        {"the deal", false, false, true, 1, true},         {"the showdown", false, false, false, 3, true},
    };
    for (const Case& c : cases) {
        Table t(4);
        t.g.m_Online = true;
        t.g.m_local = false;
        t.g.m_Moving = c.moving;
        t.g.m_chipsMoving = c.chips;
        t.g.m_dealing = c.dealing;
        t.g.m_phase = c.phase;
        const unsigned work = t.g.StepsWithWork();
        EXPECT_EQ((work & CGameEntry::kFlowWork) != 0, c.flow) << c.what;
        EXPECT_EQ(work & ~CGameEntry::kFlowWork, CGameEntry::kBiddingWork | CGameEntry::kPlayWork | CGameEntry::kGatherWork)
            << c.what;
    }
}

} // namespace
