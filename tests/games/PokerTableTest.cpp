// The poker table's rules without its flow: the betting actions, the blinds and the buy-in, the
// deal order, the pot pile, the showdown's side pots and split pots, and the end of a hand with
// seats that ran out of chips.
#include <gtest/gtest.h>

#include <numeric>

#include "tests/games/PokerFixture.h"

namespace {
using namespace pokertest;

// A local table set to the betting of a street: every seat in play with 100 chips, nothing bet yet.
struct Table {
    CPoker g;
    explicit Table(int seats, const char* id = "Poker") : g(id) {
        rnd::Seed(5);
        g.m_SoundOn = 0;
        g.StartLocalGame(seats - 2);
        g.m_AwaitingBuyIn = 0;
        for (int s = 1; s <= seats; ++s) {
            g.m_Stack[U(s)] = 100;
            g.m_SeatState[U(s)] = 3;
            g.m_InGame[U(s)] = g.m_HoldsCards[U(s)] = g.m_CanAct[U(s)] = true;
            g.m_HasActed[U(s)] = false;
        }
        g.m_Phase = 2;
        g.m_Dealer = 1;
        g.m_SeatOnTurn = 2;
    }
    void Bets(std::initializer_list<float> bets) {
        int s = 1;
        for (const float b : bets) {
            g.m_Bet[U(s)] = b;
            g.m_HandContribution[U(s)] = b;
            ++s;
        }
        g.m_HighestBet = *std::max_element(bets.begin(), bets.end());
    }
    poker::ActionRecord Last(int seat) const { return g.m_ActionLog[U(seat)].back(); }
};

TEST(PokerBetting, ARaiseThatCannotGoBeyondTheBetIsACall) {
    Table t(3);
    t.Bets({0, 0, 5});
    t.g.m_Stack[2] = 5;
    t.g.Raise(2, 10);
    EXPECT_EQ(t.g.m_Bet[2], 5);
    EXPECT_EQ(t.g.m_Stack[2], 0);
    EXPECT_EQ(t.g.m_HighestBet, 5);
    EXPECT_FALSE(t.g.m_CanAct[2]);
    EXPECT_EQ(t.Last(2).code, 13);
    EXPECT_EQ(t.Last(2).amount, 10);
    EXPECT_EQ(t.g.m_ActionLabel, 3);
}

TEST(PokerBetting, ARaiseBeyondTheStackIsCutToIt) {
    Table t(3);
    t.Bets({0, 2, 4});
    t.g.m_Stack[2] = 20;
    t.g.Raise(2, 50);
    EXPECT_EQ(t.g.m_Stack[2], 0);
    EXPECT_EQ(t.g.m_Bet[2], 22);
    EXPECT_EQ(t.g.m_HighestBet, 22);
    EXPECT_FALSE(t.g.m_CanAct[2]);
    EXPECT_EQ(t.g.m_ActionLabel, 6);
    EXPECT_FLOAT_EQ(t.g.m_ActionLabelAmount, 18); // the raise over the bet, not what went in
    EXPECT_EQ(t.Last(2).code, 15);
    EXPECT_EQ(t.Last(2).amount, 40);
}

TEST(PokerBetting, AShortCallPutsTheStackInAndLeavesTheBet) {
    Table t(3);
    t.Bets({10, 0, 4});
    t.g.m_SeatOnTurn = 3;
    t.g.m_Stack[3] = 3;
    EXPECT_FLOAT_EQ(t.g.AmountToCall(), 3);
    t.g.Call(3);
    EXPECT_EQ(t.g.m_Bet[3], 7);
    EXPECT_EQ(t.g.m_Stack[3], 0);
    EXPECT_EQ(t.g.m_HighestBet, 10);
    EXPECT_FALSE(t.g.m_CanAct[3]);
    EXPECT_EQ(t.Last(3).code, 13);
    EXPECT_EQ(t.Last(3).amount, 6);
}

TEST(PokerBetting, AmountToCallIsCappedByTheStack) {
    struct Case {
        float stack, expected;
    };
    for (const Case c : {Case{3, 3}, Case{8, 6}, Case{6, 6}}) {
        Table t(2);
        t.Bets({10, 4});
        t.g.m_Stack[2] = c.stack;
        EXPECT_FLOAT_EQ(t.g.AmountToCall(), c.expected) << c.stack;
    }
}

TEST(PokerBetting, AnAllInReopensTheBettingOnlyBeyondTheBet) {
    {
        Table t(3);
        t.Bets({10, 10, 0});
        t.g.m_HasActed[1] = t.g.m_HasActed[2] = true;
        t.g.m_Stack[3] = 5;
        t.g.AllIn(3);
        EXPECT_EQ(t.g.m_HighestBet, 10);
        EXPECT_TRUE(t.g.m_HasActed[1]);
        EXPECT_TRUE(t.g.m_HasActed[2]);
        EXPECT_FALSE(t.g.m_CanAct[3]);
    }
    {
        Table t(3);
        t.Bets({10, 10, 0});
        t.g.m_HasActed[1] = t.g.m_HasActed[2] = true;
        t.g.m_Stack[3] = 30;
        t.g.m_Phase = 8;
        t.g.AllIn(3);
        EXPECT_EQ(t.g.m_HighestBet, 30);
        EXPECT_FALSE(t.g.m_HasActed[1]);
        EXPECT_FALSE(t.g.m_HasActed[2]);
        EXPECT_TRUE(t.g.m_HasActed[3]);
        EXPECT_EQ(t.Last(3).code, 46);
        EXPECT_EQ(t.Last(3).amount, 60);
    }
}

TEST(PokerBetting, ActionsAreRecordedByStreetAndSmallBlinds) {
    Table t(2);
    t.Bets({1, 0});
    t.g.Raise(2, 2); // puts in 3 before the flop
    EXPECT_EQ(t.Last(2).code, 15);
    EXPECT_EQ(t.Last(2).amount, 6);
    t.g.m_Phase = 4;
    t.g.Check(1);
    t.g.Fold(2);
    EXPECT_EQ(t.Last(1).code, 22);
    EXPECT_EQ(t.Last(1).amount, 0);
    EXPECT_EQ(t.Last(2).code, 21);
    EXPECT_EQ(t.g.m_ActionCount[2], 2);
}

TEST(PokerBetting, ABetNeverLowersTheBetToMatch) {
    Table t(3);
    t.Bets({0, 0, 6});
    t.g.Bet(2, 2);
    EXPECT_EQ(t.g.m_HighestBet, 6);
    EXPECT_FALSE(t.g.m_HasActed[3]);
}

TEST(PokerBetting, TheRoundEndsWhenTheLastSeatToActHasMatchedTheAllIns) {
    Table t(3);
    t.Bets({40, 40, 40});
    t.g.m_CanAct[2] = t.g.m_CanAct[3] = false;
    t.g.m_HasActed[2] = t.g.m_HasActed[3] = true;
    EXPECT_TRUE(t.g.IsBettingRoundOver());
    t.g.m_Bet[1] = 30;
    EXPECT_FALSE(t.g.IsBettingRoundOver());
}

TEST(PokerBetting, TheTurnPassesToTheNextSeatThatCanAct) {
    Table t(4);
    t.g.m_CanAct[3] = false; // all in
    t.g.m_SeatOnTurn = 2;
    t.g.Check(2);
    t.g.AdvanceTurn();
    EXPECT_EQ(t.g.m_SeatOnTurn, 4);
    EXPECT_EQ(t.g.m_LastActor, 2);
    EXPECT_FALSE(t.g.m_ActionTaken);
    EXPECT_TRUE(t.g.m_ComputerMayAct);
}

TEST(PokerBetting, TheLastFoldEndsTheHandUncontested) {
    Table t(2);
    t.g.m_Phase = 4;
    t.Bets({5, 0});
    t.g.m_SeatOnTurn = 2;
    t.g.Fold(2);
    t.g.AdvanceTurn();
    EXPECT_EQ(t.g.m_Phase, 20);
    EXPECT_EQ(t.g.m_SoleWinner, 1);
    EXPECT_TRUE(t.g.m_GatheringBets);
}

TEST(PokerBetting, OnlineActionsGoOutForTheSeatsThisClientPlays) {
    SendingHost host;
    Table t(3);
    t.g.SetView(&host);
    t.g.m_Local = false;
    t.g.m_Online = true;
    t.g.m_TableCreator = true;
    t.g.m_SeatIsHuman[3] = true;
    t.Bets({0, 0, 2});
    t.g.Call(2); // a computer seat: the host sends for it
    t.g.Fold(3); // a person's seat: that person's client sends
    t.g.Raise(1, 4);
    EXPECT_EQ(host.sent, (std::vector<std::string>{"$|g|4|2.00|2", "$|e|94.00", "$|g|5|4.00|1"}));
    host.sent.clear();
    t.g.m_TableCreator = false;
    t.g.m_Watching = true;
    t.g.Check(1);
    EXPECT_TRUE(host.sent.empty());
}

// ---- blinds, buy-in, seats ------------------------------------------------------------------

TEST(PokerBlinds, TheStakeSetsTheBuyInAndTheCommission) {
    struct Case {
        float bigBlind, maxBuyIn, commission;
    };
    const Case cases[] = {{0.02f, 4, 0},    {0.1f, 20, 0},      {0.5f, 20, 0},    {1, 200, 0},
                          {10, 2000, 2.5f}, {100, 20000, 1.5f}, {1000, 200000, 0}};
    SendingHost host;
    host.shared.m_PokerCommission10 = 2.5f;
    host.shared.m_PokerCommission100 = 1.5f;
    Table t(2);
    t.g.SetView(&host);
    for (const Case& c : cases) {
        t.g.SetBlinds(c.bigBlind, 5000);
        EXPECT_FLOAT_EQ(t.g.m_MaxBuyIn, c.maxBuyIn) << c.bigBlind; // 0.5 keeps the last stake's limits
        EXPECT_FLOAT_EQ(t.g.m_MinBuyIn, c.maxBuyIn / 2);
        EXPECT_FLOAT_EQ(t.g.m_SmallBlind, c.bigBlind / 2);
        EXPECT_FLOAT_EQ(t.g.m_CommissionPercent, c.commission);
        EXPECT_FLOAT_EQ(t.g.m_AccountChips[1], 5000);
    }
}

TEST(PokerBlinds, AShortStackPostsWhatItHasAndCannotAct) {
    Table t(3);
    t.g.m_Phase = 0;
    t.g.m_Stack[2] = 0.3f;
    t.g.PostSmallBlind(2);
    EXPECT_FLOAT_EQ(t.g.m_Bet[2], 0.3f);
    EXPECT_FLOAT_EQ(t.g.m_HighestBet, 0.3f);
    EXPECT_FALSE(t.g.m_CanAct[2]);
    EXPECT_TRUE(t.g.m_HasActed[2]);
    EXPECT_EQ(t.g.m_SeatOnTurn, 3);
    t.g.PostBigBlind(3);
    EXPECT_EQ(t.g.m_HighestBet, 1);
    EXPECT_EQ(t.g.m_BigBlindSeat, 3);
    EXPECT_EQ(t.g.m_SeatOnTurn, 1);
    EXPECT_TRUE(t.g.m_ActionLog[2].empty()) << "blinds write no record";
}

TEST(PokerBlinds, WhenOneOfTwoSeatsSitsOutTheOtherDealsAndIsOnTurn) {
    Table t(2);
    t.g.m_Phase = 0;
    t.g.m_Dealer = t.g.m_SeatOnTurn = 1;
    t.g.SitOut(1);
    EXPECT_EQ(t.g.m_SeatState[1], 1);
    EXPECT_EQ(t.g.m_Dealer, 2);
    EXPECT_EQ(t.g.m_SeatOnTurn, 2);
    EXPECT_EQ(t.g.m_OfferImBack, 1);
    t.g.ImBack(1);
    EXPECT_EQ(t.g.m_SeatState[1], 2);
    EXPECT_EQ(t.g.m_OfferImBack, 0);
}

TEST(PokerBlinds, WaitingSeatsPlayWhenTheLastPlayingSeatSitsOut) {
    Table t(3);
    t.g.m_Phase = 0;
    t.g.m_SeatState[2] = t.g.m_SeatState[3] = 2;
    t.g.SitOut(1);
    EXPECT_EQ(t.g.m_SeatState[2], 3);
    EXPECT_EQ(t.g.m_SeatState[3], 3);
}

TEST(PokerBlinds, AComputerNeverPostsALateBigBlind) {
    Table t(4);
    t.g.m_Phase = 0;
    t.g.m_SeatState[3] = 2;
    t.g.m_Dealer = 1;
    t.g.QueueLateBigBlinds();
    ASSERT_EQ(t.g.m_WaitingCount, 1);
    t.g.m_SeatOnTurn = 3;
    t.g.LateBigBlindStep();
    EXPECT_EQ(t.g.m_SeatState[3], 2);
    EXPECT_EQ(t.g.m_WaitingCount, 0);
    EXPECT_EQ(t.g.m_Bet[3], 0);
}

TEST(PokerBlinds, ABuyInBeforeTheFirstDealPlaysAtOnceAndLaterWaitsForTheNextHand) {
    Table t(3);
    t.g.m_Phase = -1;
    t.g.m_SeatState[1] = 4;
    t.g.m_Stack[1] = 0;
    t.g.m_AccountChips[1] = 300;
    t.g.m_AwaitingBuyIn = 1;
    t.g.BuyIn(1, 150);
    EXPECT_EQ(t.g.m_SeatState[1], 3);
    EXPECT_EQ(t.g.m_Phase, 0);
    EXPECT_EQ(t.g.m_Stack[1], 150);
    EXPECT_EQ(t.g.m_AccountChips[1], 150);
    EXPECT_EQ(t.g.m_AwaitingBuyIn, 0);
    t.g.m_Phase = 4;
    t.g.m_SeatState[2] = 4;
    t.g.BuyIn(2, 100);
    EXPECT_EQ(t.g.m_SeatState[2], 5);
    t.g.NewHand();
    EXPECT_EQ(t.g.m_SeatState[2], 2);
}

TEST(PokerBlinds, AfterTheFlopBettingTheTurnStartsAfterTheDealer) {
    Table t(4);
    t.g.m_Dealer = 2;
    t.g.m_CanAct[2] = false;
    t.g.m_ActionTaken = true;
    t.g.NextStreet();
    EXPECT_EQ(t.g.m_Phase, 3);
    EXPECT_TRUE(t.g.m_Dealing);
    EXPECT_EQ(t.g.m_SeatOnTurn, 1); // the last seat that can act, counting from the dealer's left
    t.g.AdvanceTurn();
    EXPECT_EQ(t.g.m_SeatOnTurn, 3);
}

// ---- the deck and the deal ------------------------------------------------------------------

std::vector<int> DealPass(CPoker& g, int* phaseChangeAt) {
    std::vector<int> slots;
    const int from = g.m_Phase;
    for (int i = 0; i < 60 && g.m_Dealing; ++i) {
        const int slot = g.NextCardToDeal();
        if (slot == 0) break;
        slots.push_back(slot);
        g.m_ItemPos[U(slot)] = g.m_CardTarget[U(slot)];
        if (g.m_Phase != from && *phaseChangeAt == 0) *phaseChangeAt = slot;
    }
    return slots;
}

TEST(PokerDeal, HoleCardsGoRoundFromTheDealersLeftAndTheBoardOpensEachStreet) {
    struct Case {
        const char* id;
        int seats, dealer, waitingSeat;
        std::vector<int> hole;
        int opensAt;
    };
    const Case cases[] = {
        {"Poker", 3, 2, 0, {5, 1, 3, 6, 2, 4}, 4},
        {"Poker", 3, 2, 3, {1, 3, 2, 4}, 4}, // a waiting seat is dealt nothing
        {"PokerOmaha", 2, 1, 0, {5, 1, 6, 2, 7, 3, 8, 4}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " " + std::to_string(c.seats));
        Table t(c.seats, c.id);
        t.g.NewHand();
        t.g.m_Phase = 0;
        t.g.m_Dealer = c.dealer;
        if (c.waitingSeat) t.g.m_SeatState[U(c.waitingSeat)] = 2;
        t.g.m_Dealing = true;
        int opened = 0;
        EXPECT_EQ(DealPass(t.g, &opened), c.hole);
        EXPECT_EQ(opened, c.opensAt);
        EXPECT_EQ(t.g.m_Phase, 2);
        EXPECT_FALSE(t.g.m_Dealing);
        const int b = t.g.FirstBoardSlot();
        const int streets[][3] = {{3, 4, 3}, {5, 6, 1}, {7, 8, 1}};
        for (const auto& st : streets) {
            t.g.m_Phase = st[0];
            t.g.m_Dealing = true;
            int changed = 0;
            const std::vector<int> got = DealPass(t.g, &changed);
            ASSERT_EQ(static_cast<int>(got.size()), st[2]);
            EXPECT_EQ(t.g.m_Phase, st[1]);
            EXPECT_EQ(changed, got.back()) << "the street's betting opens with its last card";
            EXPECT_EQ(got.back(), b + (st[0] == 3 ? 2 : st[0] == 5 ? 3 : 4));
        }
    }
}

TEST(PokerDeal, TheShuffleGivesEachCardOnceAndOneSeedOneDeck) {
    Table t(10);
    std::array<int, 53> first{};
    for (int round = 0; round < 2; ++round) {
        rnd::Seed(99);
        t.g.ShuffleDeck();
        EXPECT_TRUE(poker::IsWholeDeck(t.g.m_Hand.data()));
        if (round == 0) first = t.g.m_Hand;
    }
    EXPECT_EQ(t.g.m_Hand, first);
    // The evaluation lists follow the deck: seat 3's hole cards and the board.
    EXPECT_EQ(t.g.m_SeatCards[3][1], t.g.m_Hand[5]);
    EXPECT_EQ(t.g.m_SeatCards[3][7], t.g.m_Hand[25]);
}

TEST(PokerDeal, TheTableSetUpSeatsTheUserAndTheComputers) {
    for (const int choice : {0, 4, 8}) {
        rnd::Seed(3);
        CPoker g;
        g.StartLocalGame(choice);
        const int n = choice + 2;
        EXPECT_EQ(g.m_PlayerCount, n);
        EXPECT_EQ(g.m_SeatKind[1], 1);
        EXPECT_EQ(g.m_Stack[1], 0);
        EXPECT_EQ(g.m_AccountChips[1], 100000);
        for (int s = 2; s <= n; ++s) {
            EXPECT_EQ(g.m_SeatKind[U(s)], 2);
            EXPECT_EQ(g.m_Stack[U(s)], 150);
        }
        EXPECT_EQ(g.m_Phase, -1);
        EXPECT_EQ(g.m_SeatState[1], 4);
        EXPECT_EQ(g.m_AwaitingBuyIn, 1);
        EXPECT_EQ(g.m_HandNumber, 2);
        EXPECT_TRUE(poker::IsWholeDeck(g.m_Hand.data()));
        EXPECT_EQ(g.m_CardTarget[U(2 * n + 1)], CPoint(350, 210));
        EXPECT_EQ(g.m_CardTarget[U(2 * n + 5)], CPoint(582, 210));
    }
    CPokerOmaha omaha;
    omaha.StartLocalGame(1);
    EXPECT_EQ(omaha.FirstBoardSlot(), 13);
    EXPECT_EQ(omaha.m_CardTarget[0], CPoint(0, 70));
}

TEST(PokerPot, ThePilesChipsAreSplitGreedilyThenBrokenForSmallStakes) {
    Table t(2);
    t.g.m_BigBlind = 0.1f;
    t.g.SetPot(7.30f);
    std::map<double, int> count;
    int chips = 0;
    for (const double c : t.g.m_PotChips)
        if (c > 0) ++count[c], ++chips;
    EXPECT_EQ(chips, 50);
    EXPECT_EQ(count[0.25], 24);
    EXPECT_EQ(count[0.05], 26);
    EXPECT_FLOAT_EQ(t.g.m_Pot, 7.30f);
    t.g.SetPot(0);
    EXPECT_EQ(std::count_if(t.g.m_PotChips.begin(), t.g.m_PotChips.end(), [](double c) { return c > 0; }), 0);
}

// ---- the showdown -----------------------------------------------------------------------------

struct Split {
    std::vector<float> putIn;
    std::vector<int> rank; // -1 out of the hand
    float commissionPercent;
    std::vector<float> won;
    float house;
};

TEST(PokerShowdown, SidePotsGoToTheBestHandThatReachedThemAndAddUp) {
    const Split cases[] = {
        // The best hand put in least: it wins its layer from each; the tie shares the rest.
        {{10, 40, 40}, {1, 2, 2}, 0, {30, 30, 30}, 0},
        {{50, 50}, {1, 1}, 0, {50, 50}, 0},
        // Three all ins of different sizes, best hand shortest: each layer to the best that reached it.
        {{20, 50, 100}, {1, 2, 3}, 0, {60, 60, 50}, 0},
        // An all in that nobody matched gets its excess back.
        {{100, 50}, {2, 1}, 0, {50, 100}, 0},
        // Odd cents go to the last of the winners (the one who put in most, else the later seat).
        {{0.33f, 0.33f, 0.33f, 0.02f}, {1, 1, 1, -1}, 0, {0.33f, 0.33f, 0.35f, 0}, 0},
        {{0.5f, 0.5f, 0.01f}, {1, 1, -1}, 0, {0.5f, 0.51f, 0}, 0},
        {{0.6f, 0.5f, 0.01f}, {1, 1, -1}, 0, {0.61f, 0.5f, 0}, 0},
        // A folded seat's chips go to the winners; commission in whole cents, rounded down.
        {{5.25f, 5.25f, 2}, {1, 2, -1}, 2.5f, {12.19f, 0, 0}, 0.31f},
        {{0.2f, 0.19f}, {1, 2}, 2.5f, {0.39f, 0}, 0},
        {{4, 4, 4, 4}, {1, 1, 2, -1}, 0, {8, 8, 0, 0}, 0},
    };
    for (const Split& c : cases) {
        const int n = static_cast<int>(c.putIn.size());
        SCOPED_TRACE(::testing::PrintToString(c.putIn));
        Table t(std::max(n, 2));
        t.g.m_PlayerCount = n;
        t.g.m_CommissionPercent = c.commissionPercent;
        t.g.m_PayoutOrder.fill(-1);
        t.g.m_PayoutOrder[0] = 0;
        long long pot = 0;
        for (int s = 1; s <= n; ++s) {
            t.g.m_HandContribution[U(s)] = c.putIn[U(s - 1)];
            t.g.m_PayoutOrder[U(s)] = c.rank[U(s - 1)];
            pot += Cents(c.putIn[U(s - 1)]);
        }
        t.g.SplitPot();
        long long paid = Cents(t.g.m_Winnings[0]);
        for (int s = 1; s <= n; ++s) {
            EXPECT_EQ(Cents(t.g.m_Winnings[U(s)]), Cents(c.won[U(s - 1)])) << "seat " << s;
            paid += Cents(t.g.m_Winnings[U(s)]);
        }
        EXPECT_EQ(Cents(t.g.m_Winnings[0]), Cents(c.house));
        EXPECT_EQ(paid, pot) << "the shares and the commission are the pot";
    }
}

// Every client numbers the seats from its own (the host and the watchers in the table's numbering),
// yet all must pay the same seat the same cents: ties of what was put in are broken in the table's
// seat order at each of them.
TEST(PokerShowdown, EveryClientPaysTheSameShareToEachSeatWhateverItsNumbering) {
    constexpr int n = 6;
    // In the table's numbering.
    const Split cases[] = {
        // Two equal winners and an odd cent: the later seat of the table takes it.
        {{50, 0.01f, 20, 50, 0, 0}, {1, -1, 2, 1, -1, -1}, 0, {60, 0, 0, 60.01f, 0, 0}, 0},
        // Three tie over two layers, each with odd cents; the next rank takes what they did not reach.
        {{10.01f, 30, 30, 30.02f, 5, 0.01f},
         {1, 1, 1, 2, -1, -1},
         0,
         {15.01f, 44.99f, 45.02f, 0.02f, 0, 0},
         0},
        // Ties at two ranks, both with an odd cent, and commission on every share.
        {{7.78f, 7.78f, 7.78f, 3.33f, 3.33f, 0.04f},
         {2, 3, 2, 1, 1, -1},
         2.5f,
         {6.51f, 0, 6.52f, 8.14f, 8.15f, 0},
         0.72f},
        // Chips no hand reached go to the first of the table's seats that put in most.
        {{5, 5, 0, 0, 0, 10}, {2, 1, -1, -1, -1, -1}, 0, {5, 15, 0, 0, 0, 0}, 0},
    };
    for (const Split& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.putIn));
        for (int own = 1; own <= n; ++own) {
            SCOPED_TRACE("the client at the table's seat " + std::to_string(own));
            Table t(n);
            t.g.m_CommissionPercent = c.commissionPercent;
            for (int s = 1; s <= n; ++s)
                t.g.m_HandContribution[U(s)] = c.putIn[U(s - 1)];
            // A person seated at `own` sees the table from it, and ranks the hands in his numbering.
            t.g.SeeTableFrom(own);
            const auto tableSeat = [&](int s) { return (s - 1 + own - 1) % n + 1; };
            t.g.m_PayoutOrder.fill(-1);
            t.g.m_PayoutOrder[0] = 0;
            for (int s = 1; s <= n; ++s)
                t.g.m_PayoutOrder[U(s)] = c.rank[U(tableSeat(s) - 1)];
            t.g.SplitPot();
            for (int s = 1; s <= n; ++s)
                EXPECT_EQ(Cents(t.g.m_Winnings[U(s)]), Cents(c.won[U(tableSeat(s) - 1)]))
                    << "table seat " << tableSeat(s);
            EXPECT_EQ(Cents(t.g.m_Winnings[0]), Cents(c.house));
        }
    }
}

// Cards for a Hold'em table of three: hole cards by seat, then the board.
void SetCards(CPoker& g, std::initializer_list<int> cards) {
    int slot = 1;
    for (const int c : cards)
        g.m_Hand[U(slot++)] = c;
    g.CollectSeatCards();
}

TEST(PokerShowdown, EqualHandsShareARankAndABeatenSeatThatPutInNoMoreMucks) {
    Table t(3);
    t.g.m_Dealer = 3;
    // The board's straight for everybody: one rank.
    SetCards(t.g, {202, 303, 203, 402, 302, 403, 105, 206, 307, 408, 109});
    t.g.RankHands();
    EXPECT_EQ(t.g.m_PayoutOrder[1], 1);
    EXPECT_EQ(t.g.m_PayoutOrder[2], 1);
    EXPECT_EQ(t.g.m_PayoutOrder[3], 1);
    EXPECT_EQ(t.g.ShownHandName(2), "Straight");
    // Seat 1 a pair of queens; seats 2 and 3 the same four-to-eight straight.
    SetCards(t.g, {412, 212, 304, 203, 404, 302, 105, 206, 307, 408, 113});
    t.g.RankHands();
    EXPECT_EQ(t.g.m_PayoutOrder[2], 1);
    EXPECT_EQ(t.g.m_PayoutOrder[3], 1);
    EXPECT_EQ(t.g.m_PayoutOrder[1], 2);
    for (int s = 1; s <= 3; ++s)
        t.g.m_HandContribution[U(s)] = 10;
    t.g.BuildShowdownOrder();
    // From the dealer's left: seat 1 shows first, seat 2 beats it, seat 3 ties seat 2.
    EXPECT_EQ(t.g.m_ShowdownOrder[0].seat, 1);
    EXPECT_EQ(t.g.m_ShowdownOrder[0].status, 1);
    EXPECT_EQ(t.g.m_ShowdownOrder[1].status, 1);
    EXPECT_EQ(t.g.m_ShowdownOrder[2].status, 1);
    t.g.m_Dealer = 1; // seat 2 first, then seat 3, then seat 1, beaten, with no more in: it mucks
    t.g.BuildShowdownOrder();
    EXPECT_EQ(t.g.m_ShowdownOrder[2].seat, 1);
    EXPECT_EQ(t.g.m_ShowdownOrder[2].status, 2);
    t.g.m_HandContribution[1] = 30; // it has a side pot to win: it shows
    t.g.BuildShowdownOrder();
    EXPECT_EQ(t.g.m_ShowdownOrder[2].status, 1);
}

// ---- the end of a hand --------------------------------------------------------------------------

struct EndOfHand {
    Table t{3};
    SendingHost host;
    std::vector<std::string> boxes;
    int answer = IDNO;
    EndOfHand() {
        t.g.SetView(&host);
        t.g.m_RunBox = [this](const std::string& text, bool question) {
            boxes.push_back(text);
            return question ? answer : IDOK;
        };
        t.g.m_Phase = 50;
        t.g.m_AccountChips[1] = 500;
    }
};

TEST(PokerEndOfHand, ComputersOutOfChipsLeaveAndTheHandGoesOn) {
    EndOfHand e;
    e.t.g.m_Stack[2] = 0.004f; // counts as empty
    e.t.g.m_Stack[3] = 0.005f;
    e.t.g.GatherStep();
    EXPECT_EQ(e.t.g.m_SeatState[2], 0);
    EXPECT_EQ(e.t.g.m_SeatKind[2], 3);
    EXPECT_FALSE(e.t.g.m_InGame[2]);
    EXPECT_EQ(e.t.g.m_SeatState[3], 3);
    EXPECT_EQ(e.t.g.m_Phase, 0) << "the next hand";
    EXPECT_TRUE(e.boxes.empty());
    // The empty seat is dealt nothing.
    e.t.g.m_Dealer = 3;
    e.t.g.m_Dealing = true;
    int opened = 0;
    EXPECT_EQ(DealPass(e.t.g, &opened), (std::vector<int>{1, 5, 2, 6}));
}

TEST(PokerEndOfHand, AUserOutOfChipsBuysInAgainWhileTheAccountAllows) {
    EndOfHand e;
    e.t.g.m_Stack[1] = 0;
    e.t.g.m_AccountChips[1] = e.t.g.m_MinBuyIn - 0.001f; // just enough
    e.t.g.GatherStep();
    EXPECT_EQ(e.t.g.m_SeatState[1], 4);
    EXPECT_EQ(e.t.g.m_AwaitingBuyIn, 1);
    EXPECT_EQ(e.t.g.m_Phase, -1);
    EXPECT_TRUE(e.boxes.empty());
}

TEST(PokerEndOfHand, TheGameEndsWhenTheUserCannotBuyInOrEveryComputerHasLeft) {
    {
        EndOfHand e;
        e.t.g.m_Stack[1] = 0;
        e.t.g.m_AccountChips[1] = 50;
        e.t.g.GatherStep();
        EXPECT_EQ(e.t.g.m_Phase, -2);
        EXPECT_EQ(e.boxes, (std::vector<std::string>{"You lose", "Do you want to play another game?"}));
        EXPECT_EQ(e.host.selections, 1) << "a no goes back to the game selection";
        e.t.g.GatherStep(); // the table idles behind the result
        EXPECT_EQ(e.boxes.size(), 2u);
    }
    {
        EndOfHand e;
        e.answer = IDYES;
        e.t.g.m_Stack[2] = e.t.g.m_Stack[3] = 0;
        e.t.g.m_Stack[1] = 300;
        e.t.g.GatherStep();
        EXPECT_EQ(e.boxes.front(), "You win");
        // Another game at the same table: the computers have their chips again, the user buys in.
        EXPECT_EQ(e.t.g.m_Phase, -1);
        EXPECT_EQ(e.t.g.m_Stack[2], 150);
        EXPECT_EQ(e.t.g.m_SeatKind[3], 2);
        EXPECT_EQ(e.t.g.m_SeatState[1], 4);
        EXPECT_EQ(e.t.g.m_HandNumber, 2);
        EXPECT_EQ(e.host.selections, 0);
    }
}

} // namespace
