// The poker table's timer steps: the deal card by card, the showdown's pace, the pay-out, the
// uncontested pot, all-in hands that run the board out, and the turn clock of a local table.
#include <gtest/gtest.h>

#include <functional>

#include "tests/games/PokerFixture.h"

namespace {
using namespace pokertest;

struct Flow {
    SendingHost host;
    CPoker g;
    std::vector<std::string> log;
    explicit Flow(int seats, const char* id = "Poker", unsigned seed = 8) : g(id) {
        rnd::Seed(seed);
        g.m_SoundOn = 0;
        g.SetView(&host);
        g.m_Log = [this](const std::string& line) { log.push_back(line); };
        g.m_RunBox = [](const std::string&, bool question) { return question ? IDNO : IDOK; };
        g.StartLocalGame(seats - 2);
        g.BuyIn(1, 200);
    }
    // Runs the steps (six flow ticks to one of the others) until `done`, looked at after each step;
    // false when it never came.
    bool RunUntil(const std::function<bool()>& done, bool seatOne = true, long limit = 200000) {
        for (long step = 0; step < limit; ++step) {
            if (done()) return true;
            g.GameFlowStep();
            if (step % 6 != 0) continue;
            for (const auto& run : std::initializer_list<std::function<void()>>{
                     [&] { g.BiddingStep(); }, [&] { g.PlayStep(); }, [&] { seatOne&& PlaySeatOne(g, 200); },
                     [&] { g.GatherStep(); }}) {
                if (done()) return true;
                run();
            }
        }
        return done();
    }
    int Index(const std::string& line) const {
        for (std::size_t i = 0; i < log.size(); ++i)
            if (log[i] == line) return static_cast<int>(i);
        return -1;
    }
};

TEST(PokerFlow, OneCardFliesAtATimeAndTheBettingOpensWithTheLastHoleCard) {
    Flow f(4);
    int started = 0;
    int openedWith = 0;
    int last = 0;
    for (long step = 0; step < 20000 && f.g.m_Phase <= 2; ++step) {
        const int phase = f.g.m_Phase;
        f.g.GameFlowStep();
        if (f.g.m_Moving && f.g.m_MoveItem != last) {
            // A card starts only once the one before it has landed.
            if (last > 0) {
                EXPECT_EQ(f.g.m_ItemPos[U(last)], f.g.m_CardTarget[U(last)]);
            }
            ++started;
            last = f.g.m_MoveItem;
        }
        if (phase == 0 && f.g.m_Phase == 2) openedWith = f.g.m_MoveItem;
        if (f.g.m_Phase == 2 && !f.g.m_Moving) break;
        if (step % 6 == 0) {
            f.g.BiddingStep();
            PlaySeatOne(f.g, 200);
        }
    }
    EXPECT_EQ(started, 8);
    EXPECT_EQ(openedWith, 2 * f.g.m_Dealer) << "the dealer's second card opens the betting in the air";
}

// A showdown of two seats set up by hand: seat 1 a pair of aces, seat 2 a pair of kings.
struct Showdown : Flow {
    Showdown() : Flow(2) {
        int slot = 1;
        for (const int c : {114, 214, 113, 213, 302, 305, 307, 409, 411})
            g.m_Hand[U(slot++)] = c;
        for (int k = 1; k <= 9; ++k)
            g.m_ItemPos[U(k)] = g.m_CardTarget[U(k)];
        g.m_Stack[1] = 100;
        g.m_Stack[2] = 100;
        g.m_AccountChips[1] = 0;
        g.m_HandContribution[1] = g.m_HandContribution[2] = 20;
        g.m_Pot = 40;
        g.m_Bet.fill(0);
        g.m_HoldsCards[1] = g.m_HoldsCards[2] = true;
        g.m_Dealer = 2;
        g.m_Phase = 9;
        g.m_ActionTaken = false;
        log.clear();
        host.timers.clear();
    }
};

TEST(PokerFlow, AShownHandHoldsTheShowdownForThreePlaySteps) {
    Showdown f;
    f.g.GameFlowStep();
    EXPECT_EQ(f.g.m_Phase, 10);
    ASSERT_EQ(f.log.size(), 2u);
    EXPECT_EQ(f.log[1], "1 shows 114 214 One pair");
    EXPECT_EQ(f.g.m_ShowTicks, 0);
    for (int i = 0; i < 50; ++i)
        f.g.GameFlowStep();
    EXPECT_EQ(f.g.m_ShowIndex, 1) << "seat 2 waits for the play steps";
    f.g.PlayStep();
    f.g.PlayStep();
    f.g.GameFlowStep();
    EXPECT_EQ(f.g.m_ShowIndex, 1);
    f.g.PlayStep();
    f.g.GameFlowStep();
    // Seat 2 is beaten and put in no more: it mucks, and the pot goes to seat 1 uncontested.
    EXPECT_EQ(f.log[2], "2 mucks");
    EXPECT_FALSE(f.g.m_HoldsCards[2]);
}

TEST(PokerFlow, TheCommissionFliesFirstThenEachShareAndTheHandPausesTenSeconds) {
    Showdown f;
    f.g.m_Hand[3] = 112; // seat 2 king high against seat 1's aces, with a side pot of its own
    f.g.m_HandContribution[2] = 60;
    f.g.m_Pot = 80;
    f.g.m_Stack[2] = 60;
    f.g.m_CommissionPercent = 2.5f;
    f.g.m_Dealer = 1; // seat 2 shows first, seat 1 beats it
    const long long before = Cents(f.g.ChipsOnTable());
    ASSERT_TRUE(f.RunUntil([&] { return f.g.m_Phase == 50; }, false));
    // Seat 1 wins the main pot of 40; seat 2 gets its 40 beyond it back.
    // The commission is taken from every share, seat 2's own chips coming back included.
    EXPECT_GE(f.Index("commission 2.00"), 0);
    EXPECT_LT(f.Index("commission 2.00"), f.Index("1 wins 39.00"));
    EXPECT_LT(f.Index("1 wins 39.00"), f.Index("2 wins 39.00"));
    EXPECT_EQ(f.g.m_Stack[1], 139);
    EXPECT_EQ(f.g.m_Stack[2], 99);
    EXPECT_EQ(Cents(f.g.ChipsOnTable()), before - 200);
    EXPECT_EQ(f.g.m_TurnCountdown, 10);
    EXPECT_EQ(f.host.timers.back(), "4@10000");
    EXPECT_TRUE(f.g.m_CardShown[1]);
    EXPECT_TRUE(f.g.m_CardShown[3]);
}

TEST(PokerFlow, AnUncontestedPotGoesToTheLastSeatWithoutShowingOrPausing) {
    Flow f(3);
    ASSERT_TRUE(f.RunUntil([&] { return f.g.m_Phase == 2 && !f.g.m_Moving; }));
    const long long before = Counted(f.g);
    // Everybody folds to the seat on turn's left.
    int folds = 0;
    ASSERT_TRUE(f.RunUntil(
        [&] {
            if (f.g.m_Phase == 2 && f.g.m_ComputerMayAct && !f.g.m_ChipsMoving && folds < 2) {
                f.g.m_ComputerMayAct = false;
                f.g.Fold(f.g.m_SeatOnTurn);
                ++folds;
            }
            return f.g.m_Phase == 50;
        },
        false));
    EXPECT_EQ(Counted(f.g), before);
    const int winner = f.g.m_SoleWinner;
    ASSERT_GT(winner, 0);
    EXPECT_GE(f.Index("commission 0.00"), 0);
    EXPECT_LT(f.Index("commission 0.00"), f.Index(std::to_string(winner) + " mucks"));
    EXPECT_FALSE(f.g.m_CardShown[U(f.g.FirstHoleSlot(winner))]);
    for (const std::string& t : f.host.timers)
        EXPECT_NE(t, "4@10000") << "no showdown pause";
}

TEST(PokerFlow, AllInSeatsRunTheBoardOutWithoutActing) {
    Flow f(2, "PokerOmaha");
    ASSERT_TRUE(f.RunUntil([&] { return f.g.m_Phase == 2 && !f.g.m_Moving; }));
    f.g.m_SeatKind[2] = 1; // both seats go all in by hand
    const long long before = Counted(f.g);
    f.log.clear();
    ASSERT_TRUE(f.RunUntil(
        [&] {
            if (f.g.m_Phase == 2 && f.g.m_ComputerMayAct && !f.g.m_ChipsMoving &&
                f.g.m_CanAct[U(f.g.m_SeatOnTurn)]) {
                f.g.m_ComputerMayAct = false;
                f.g.AllIn(f.g.m_SeatOnTurn);
            }
            return f.g.m_Phase == 50;
        },
        false));
    std::vector<std::string> streets;
    for (const std::string& line : f.log)
        if (line.rfind("street", 0) == 0 || line.find("All In") != std::string::npos) streets.push_back(line);
    ASSERT_EQ(streets.size(), 6u);
    EXPECT_EQ(streets[2], "street 3");
    EXPECT_EQ(streets[5], "street 9");
    EXPECT_EQ(Counted(f.g), before);
    EXPECT_GE(f.Index("hand over"), 0);
}

TEST(PokerFlow, ALocalTurnClockCountsOnlyInThePauseAfterAHand) {
    Flow f(2);
    ASSERT_TRUE(f.RunUntil([&] { return f.g.m_Phase == 2 && !f.g.m_Moving; }));
    f.g.m_TurnCountdown = 7;
    f.g.TurnClockTick();
    EXPECT_EQ(f.g.m_TurnCountdown, 7);
    f.g.m_Phase = 50;
    f.g.TurnClockTick();
    EXPECT_EQ(f.g.m_TurnCountdown, 6);
}

TEST(PokerFlow, ASeatThatSitsOutOfItsBigBlindLeavesAHandWithNoCardsThatEndsAtOnce) {
    Flow f(2);
    f.g.m_Dealer = f.g.m_SeatOnTurn = 2; // seat 2 posts the small blind, seat 1 is asked for the big
    const long long before = Counted(f.g);
    bool satOut = false;
    ASSERT_TRUE(f.RunUntil(
        [&] {
            if (f.g.m_SeatOnTurn == 1 && f.g.m_OfferBigBlind == 1) {
                f.g.SitOut(1);
                satOut = true;
            }
            return satOut && f.g.m_Phase == 50;
        },
        false));
    EXPECT_EQ(f.Index("street 3"), -1) << "no betting";
    for (int slot = 1; slot <= 52; ++slot)
        EXPECT_TRUE(f.g.IsUndealt(slot)) << slot;
    EXPECT_EQ(Counted(f.g), before);
    EXPECT_EQ(f.g.m_SeatState[1], 1);
    EXPECT_EQ(f.g.m_OfferImBack, 1);
}

// The host replays what a person's client sent: only for the seat on turn that has not acted, a
// call at the amount the table computes, and a wait for the big blind of the first waiting seat
// whoever is on turn.
TEST(PokerFlow, TheHostReplaysAPersonsActionsOnlyInTurn) {
    Flow f(4);
    CPoker& g = f.g;
    g.m_Local = false;
    g.m_Online = true;
    g.m_TableCreator = true;
    g.m_SeatIsHuman[3] = g.m_SeatIsHuman[4] = true;
    for (int s = 1; s <= 4; ++s) {
        g.m_Stack[U(s)] = 100;
        g.m_SeatState[U(s)] = 3;
        g.m_HoldsCards[U(s)] = g.m_CanAct[U(s)] = g.m_InGame[U(s)] = true;
        g.m_HasActed[U(s)] = false;
        g.m_Bet[U(s)] = 0;
    }
    g.m_Bet[2] = 4;
    g.m_HighestBet = 4;
    g.m_Phase = 2;
    g.m_Moving = g.m_ChipsMoving = false;
    g.m_ActionTaken = false;
    g.m_SeatOnTurn = 3;
    g.m_ComputerMayAct = true;
    g.ClearMessages();
    g.QueueMessage("60404"); // seat 4 folds before its turn: it waits for its turn
    g.BiddingStep();
    EXPECT_TRUE(g.m_HoldsCards[4]);
    EXPECT_EQ(g.m_Queue.slot.size(), 1u);
    g.ClearMessages();
    g.QueueMessage("4030399.00"); // a call: the table's amount, not the message's
    g.BiddingStep();
    EXPECT_EQ(g.m_Bet[3], 4);
    EXPECT_EQ(g.m_Stack[3], 96);
    EXPECT_FALSE(g.m_ComputerMayAct);
    EXPECT_TRUE(g.m_Queue.slot.empty());
    // The first waiting seat's wait for the big blind is taken whoever is on turn.
    g.m_Phase = 0;
    g.m_SeatState[4] = 2;
    g.m_WaitingSeats[0] = 4;
    g.m_WaitingCount = 1;
    g.m_ComputerMayAct = true;
    g.m_ActionTaken = false;
    g.m_ChipsMoving = false; // the call's chips have landed
    g.QueueMessage("20404");
    g.m_Phase = 2;
    g.BiddingStep();
    EXPECT_EQ(g.m_WaitingCount, 0);
    EXPECT_TRUE(g.m_Queue.slot.empty());
    EXPECT_TRUE(g.m_ComputerMayAct) << "the seat on turn still decides";
}

// With everybody else all in, a street after the flop has nothing to bet for the lone seat that
// owes nothing: every table ends it alike, however its ticks fell during the deal, and waits for
// no move the host never sends; one that owes a call still decides.
TEST(PokerFlow, AStreetWithNothingToBetEndsWithoutATurn) {
    for (const float highest : {0.0f, 10.0f}) {
        Flow f(4);
        CPoker& g = f.g;
        g.m_Local = false;
        g.m_Online = true;
        for (int s = 1; s <= 4; ++s) {
            g.m_Stack[U(s)] = s == 4 ? 100.0f : 0.0f;
            g.m_SeatState[U(s)] = 3;
            g.m_HoldsCards[U(s)] = g.m_InGame[U(s)] = true;
            g.m_CanAct[U(s)] = s == 4;
            g.m_HasActed[U(s)] = s != 4;
            g.m_Bet[U(s)] = 0;
        }
        g.m_Bet[2] = highest; // an all-in raise on this street, or none
        g.m_HighestBet = highest;
        g.m_Phase = 8;
        g.m_Moving = g.m_ChipsMoving = false;
        g.m_ActionTaken = false; // a tick in the deal passed the turn already
        g.m_SeatOnTurn = 4;
        g.m_ComputerMayAct = true;
        g.ClearMessages();
        g.BiddingStep();
        SCOPED_TRACE(highest);
        EXPECT_EQ(g.m_ActionTaken, highest < 1.0f);
        EXPECT_EQ(g.m_ComputerMayAct, highest > 1.0f);
        if (highest < 1.0f) {
            g.BiddingStep();
            EXPECT_TRUE(g.m_StreetComplete);
        }
    }
}

} // namespace
