// Whole local Draw Poker games through the table object, the computer on seats 2..n and seat 1
// played by clicks on its buttons, cards and slider (its choices the computer's rules), driven by
// calling the table's steps directly. Checked all along: the money on the table is always the
// seats' start, each hand is the 52 cards once and no card is ever in two places, a seat below the
// limit leaves and is never dealt in again, actions come in turn; the game ends when seat 1 runs
// out (the question: a fresh game or the game selection). A few seeds' games are pinned whole.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "DrawPokerFixture.h"
#include "app/Random.h"
#include "dialogs/IgraPoker.h"
#include "dialogs/IzborNaIgra.h"
#include "dialogs/StartDialog.h"
#include "games/drawpoker/DrawPoker.h"
#include "platform/App.h"
#include "platform/Profile.h"
#include "platform/Types.h"
#include "platform/testkit/TestKit.h"
#include "res/Resources.h"
#include "tests/games/pins/DrawPokerPins.h"
#include "tests/support/Index.h"
#include "tests/support/Pins.h"
#include "tests/view/FrameFixture.h"

namespace {

constexpr long kStepLimit = 3000000;

// Seat 1's turn, done with the mouse: the computer's choice for the seat, clicked.
void PersonActs(CDrawPoker& g) {
    auto click = [&](CPoint p) { g.OnLButtonDown(p); };
    auto spot = [&](int s) { return g.ButtonRect(s).CenterPoint(); };
    if (g.CanPayAnte()) return click(spot(1));
    if (g.CanChangeCards()) {
        for (int k = 1; k <= 5; ++k)
            if ((g.m_computerDraw[1][U(k)] != 0) != g.m_drawMark[U(k)])
                click(CPoint(g.m_ItemPos[U(k)].x + 10, g.m_ItemPos[U(k)].y + 40));
        return click(spot(0));
    }
    if (g.CanShowCards()) return click(spot(CDrawPoker::HandStrength(g.SeatHand(1)) >= 92 ? 1 : 2));
    if (!g.IsMyBettingTurn()) return;
    int n = 0;
    for (int s = 1; s <= g.m_PlayerCount; ++s)
        if (g.m_inHand[U(s)]) ++n;
    const double h = g.m_currentBet, t = h - g.m_roundBet[1];
    const auto a = CDrawPoker::ComputerChoice(g.BetLevel(1), n, rnd::Below(100), h, t, g.m_chipUnit);
    using C = CDrawPoker::Choice;
    C choice = a.choice;
    if ((choice == C::Bet && !g.CanBet()) || (choice == C::Raise && !g.CanRaise())) choice = C::Call;
    switch (choice) {
    case C::Fold:
        return click(spot(g.CanFold() ? 5 : 2));
    case C::Check:
        return click(spot(4));
    case C::Call:
        return click(spot(g.CanCall() ? 4 : 1));
    case C::Bet:
    case C::Raise: {
        const double want = (a.low + rnd::Below(a.high - a.low + 1)) * g.m_chipUnit;
        const CRect up = g.PictureRect(g.m_sliderRightPicture, g.m_sliderRightPos);
        // The right arrow's picture (a table without pictures: the step it makes).
        for (int i = 0; i < 200 && g.CanAdjustBet() && g.m_sliderAmount < want - 0.001; ++i)
            if (up.IsRectEmpty())
                g.SliderStepUp();
            else
                click(up.CenterPoint());
        return click(spot(3));
    }
    }
}

struct GameRun {
    std::vector<std::string> transcript;
    std::vector<std::string> faults;
    int hands = 0, restarts = 0, questions = 0, leaves = 0, showdowns = 0, draws = 0;
    bool stalled = false, alone = false, selection = false;
};

// The table as the log tells it.
struct Model {
    int players = 0;
    std::array<bool, 7> out{};
    std::vector<std::string>* faults = nullptr;
    void Fault(const std::string& what) {
        if (faults->size() < 20) faults->push_back(what);
    }
    void OnLine(const std::string& line, const CDrawPoker& g, GameRun& run) {
        int a = 0;
        if (line == "restart") {
            out = {};
            ++run.restarts;
        } else if (line.rfind("hand ", 0) == 0) {
            ++run.hands;
            // Every seat below the limit has left; a seat out stays out.
            for (int s = 1; s <= players; ++s) {
                if (g.m_stack[U(s)] < 100 && !out[U(s)])
                    Fault("seat " + std::to_string(s) + " below the limit plays on");
                if (out[U(s)] && g.m_seatState[U(s)] != 0) Fault("seat " + std::to_string(s) + " came back");
            }
        } else if (line.rfind("cards ", 0) == 0) {
            std::set<int> cards;
            for (std::size_t p = 6; p < line.size();) {
                cards.insert(std::stoi(line.substr(p)));
                p = line.find(' ', p);
                if (p == std::string::npos) break;
                ++p;
            }
            bool natural = cards.size() == 52;
            for (int c : cards)
                if (c / 100 < 1 || c / 100 > 4 || c % 100 < 2 || c % 100 > 14) natural = false;
            if (!natural) Fault("a deck that is not the 52 cards once");
        } else if (std::sscanf(line.c_str(), "seat %d", &a) == 1 &&
                   line.find(" leaves the game") != std::string::npos) {
            out[U(a)] = true;
            ++run.leaves;
        } else if (std::sscanf(line.c_str(), "seat %d", &a) == 1) {
            if (out[U(a)]) Fault("a seat out of the game acts: " + line);
            const bool betting =
                line.find(" folds") != std::string::npos || line.find(" checks") != std::string::npos ||
                line.find(" calls") != std::string::npos || line.find(" bets") != std::string::npos ||
                line.find(" raises") != std::string::npos || line.find(" ante") != std::string::npos ||
                line.find(" changes") != std::string::npos || line.find(" shows") != std::string::npos ||
                line.find(" mucks") != std::string::npos;
            if (betting && g.m_SeatOnTurn != a)
                Fault("seat " + std::to_string(a) + " acted out of turn: " + line);
            if (line.find(" shows") != std::string::npos) ++run.showdowns;
            if (line.find(" changes") != std::string::npos) ++run.draws;
        }
    }
};

void CheckTable(const CDrawPoker& g, Model& m, double expected) {
    if (std::abs(g.MoneyOnTable() - expected) > 0.01)
        m.Fault("money on the table " + std::to_string(g.MoneyOnTable()) + " in phase " +
                std::to_string(g.m_Phase));
    std::set<int> seen;
    for (int slot = 1; slot <= 52; ++slot) {
        const int c = g.m_cardCode[U(slot)];
        if (c != 0 && !seen.insert(c).second) m.Fault("card " + std::to_string(c) + " twice");
    }
    for (int s = 1; s <= g.m_PlayerCount; ++s)
        if (g.m_stack[U(s)] < -0.0001) m.Fault("a negative stack");
}

// Stacks other than 1000 are set before the first ante: short games that reach their end.
GameRun PlayGame(unsigned seed, int choice, int hands, bool restart, int ratio = 4, double stack = 1000) {
    rnd::Seed(seed);
    CDrawPoker g;
    GameRun run;
    Model m;
    m.players = choice + 2;
    m.faults = &run.faults;
    g.m_Log = [&](const std::string& line) {
        run.transcript.push_back(line);
        m.OnLine(line, g, run);
    };
    g.m_RunBox = [&](const std::string&) {
        ++run.questions;
        return restart ? IDOK : IDCANCEL;
    };
    g.StartLocalGame(choice);
    for (int seat = 1; seat <= g.m_PlayerCount; ++seat)
        g.m_stack[U(seat)] = stack;
    for (long step = 0;; ++step) {
        if (step == kStepLimit) {
            run.stalled = true;
            break;
        }
        if (run.hands > hands || g.m_selectGameChosen) break;
        // Every computer out: seat 1 alone waits for an opponent that never comes.
        if (g.m_Phase == 0 && g.PlayingSeats() == 1 && !g.m_chipsFlying && !g.m_Moving) {
            run.alone = true;
            break;
        }
        g.GameFlowStep();
        if (step % ratio == 0) {
            g.BiddingStep();
            PersonActs(g);
        }
        if (step % 4 == 0) CheckTable(g, m, (run.restarts > 0 ? 1000.0 : stack) * g.m_PlayerCount);
    }
    run.selection = g.m_selectGameChosen;
    return run;
}

class DrawPokerGame : public ::testing::Test {
protected:
    void SetUp() override { testkit::ResetAll(); }
};

TEST_F(DrawPokerGame, SeededGamesKeepTheMoneyAndTheCardsAtEveryTableSize) {
    for (const int choice : {0, 2, 4}) {
        const GameRun run = PlayGame(20261217u + static_cast<unsigned>(choice), choice, 60, true);
        SCOPED_TRACE("players " + std::to_string(choice + 2));
        ASSERT_FALSE(run.stalled) << "after " << run.hands << " hands";
        ASSERT_TRUE(run.faults.empty()) << run.faults.front();
        EXPECT_TRUE(run.hands > 60 || run.alone) << run.hands;
        EXPECT_GT(run.showdowns, 10);
        EXPECT_GT(run.draws, 20);
    }
}

TEST_F(DrawPokerGame, SeatsBelowTheLimitLeaveAndTheGameEndsOrStartsAgain) {
    // Games from short stacks: computers go out, and seat 1 out of money is asked once a game.
    int leaves = 0, questions = 0, restarts = 0, selections = 0, alone = 0;
    for (unsigned seed = 1; seed <= 6; ++seed) {
        const bool restart = seed % 2 == 1;
        const GameRun run = PlayGame(seed * 7919u, seed % 3 * 2, 150, restart, 4, 130);
        ASSERT_FALSE(run.stalled) << "seed " << seed;
        ASSERT_TRUE(run.faults.empty()) << "seed " << seed << ": " << run.faults.front();
        leaves += run.leaves;
        questions += run.questions;
        restarts += run.restarts;
        selections += run.selection;
        alone += run.alone;
        if (!restart) {
            EXPECT_EQ(run.restarts, 0);
        }
        EXPECT_EQ(run.selection, !restart && run.questions > 0);
    }
    EXPECT_GT(leaves, 6);
    EXPECT_GT(questions, 0);
    EXPECT_GT(restarts + selections + alone, 0);
}

TEST_F(DrawPokerGame, APersonLeftAloneAtTheTableIsAskedForAnotherGame) {
    for (const int answer : {IDOK, IDCANCEL}) {
        rnd::Seed(5);
        CDrawPoker g;
        std::vector<std::string> asked;
        g.m_RunBox = [&](const std::string& text) {
            asked.push_back(text);
            return answer;
        };
        g.StartLocalGame(2);
        for (int seat = 2; seat <= 4; ++seat) g.m_stack[static_cast<std::size_t>(seat)] = 40;
        g.EndHand();
        SCOPED_TRACE(answer == IDOK ? "yes" : "no");
        EXPECT_EQ(asked, std::vector<std::string>{"You win\nNew Game"});
        EXPECT_EQ(g.m_selectGameChosen, answer != IDOK);
        if (answer == IDOK) {
            EXPECT_EQ(g.PlayingSeats(), 4);
            EXPECT_DOUBLE_EQ(g.m_stack[4], 1000.0);
        }
    }
}

TEST_F(DrawPokerGame, OneSeedPlaysTheSameGameAtAnyPace) {
    const GameRun base = PlayGame(77u, 2, 6, true, 4);
    ASSERT_FALSE(base.transcript.empty());
    for (const int ratio : {1, 9, 30}) {
        const GameRun again = PlayGame(77u, 2, 6, true, ratio);
        EXPECT_EQ(again.transcript, base.transcript) << "ratio " << ratio;
    }
}

TEST_F(DrawPokerGame, SeededGamesArePinned) {
    for (const Pin& p : kDrawPokerPins) { // the option: the start dialog's player choice
        const GameRun run = PlayGame(p.seed, p.option, 3, true);
        std::string text;
        for (const std::string& line : run.transcript)
            text += line + "\n";
        ExpectPinned("Draw Poker seed " + std::to_string(p.seed), text, p.transcript);
    }
}

// ---- the hand's turns in small ------------------------------------------------------------------

// A two-seat table started with every step run until seat 1's ante turn (or the first betting).
struct SmallTable {
    CDrawPoker g;
    std::vector<std::string> log;
    explicit SmallTable(unsigned seed, int choice = 0) {
        rnd::Seed(seed);
        g.m_Log = [&](const std::string& line) { log.push_back(line); };
        g.m_RunBox = [](const std::string&) { return IDOK; };
        g.StartLocalGame(choice);
    }
    // Runs the steps until the test holds (false after a limit).
    template <class Until> bool RunUntil(Until until, long limit = 200000) {
        for (long i = 0; i < limit; ++i) {
            if (until()) return true;
            g.GameFlowStep();
            if (i % 4 == 0) g.BiddingStep();
        }
        return until();
    }
};

TEST_F(DrawPokerGame, TheSeatThatSitsOutIsNotDealtAndComingBackResumesTheTable) {
    SmallTable t(5);
    CDrawPoker& g = t.g;
    ASSERT_TRUE(t.RunUntil([&] { return g.CanPayAnte(); }));
    g.OnLButtonDown(g.ButtonRect(2).CenterPoint()); // Sit Out
    EXPECT_EQ(g.m_seatState[1], 1);
    // With one seat playing nothing is dealt (the computer does not even pay): the table waits.
    t.RunUntil([] { return false; }, 4000);
    EXPECT_EQ(g.m_Phase, 0);
    EXPECT_FALSE(g.m_dealing);
    EXPECT_TRUE(g.IsSittingOut());
    for (int slot = 1; slot <= 10; ++slot)
        EXPECT_EQ(g.m_ItemPos[U(slot)], g.m_itemTarget[0]) << slot;
    // Back with only one other seat playing: at once, and the ante round goes on with seat 1.
    g.OnLButtonDown(g.ButtonRect(0).CenterPoint());
    EXPECT_EQ(g.m_seatState[1], 3);
    ASSERT_TRUE(t.RunUntil([&] { return g.CanPayAnte(); }));
    g.OnLButtonDown(g.ButtonRect(1).CenterPoint());
    ASSERT_TRUE(t.RunUntil([&] { return g.m_Phase == 2; }));
    for (int slot = 1; slot <= 10; ++slot)
        EXPECT_EQ(g.m_ItemPos[U(slot)], g.m_itemTarget[U(slot)]) << slot;
    EXPECT_DOUBLE_EQ(g.m_pot, 2.0);
}

TEST_F(DrawPokerGame, ATableWaitingForSeatOneHasNoStepToRun) {
    SmallTable t(5);
    CDrawPoker& g = t.g;
    EXPECT_NE(g.StepsWithWork(), 0u);
    ASSERT_TRUE(t.RunUntil([&] { return g.CanPayAnte(); }));
    EXPECT_EQ(g.StepsWithWork(), 0u); // seat 1's ante
    g.OnLButtonDown(g.ButtonRect(1).CenterPoint());
    EXPECT_NE(g.StepsWithWork() & CGameEntry::kFlowWork, 0u);
    ASSERT_TRUE(t.RunUntil([&] { return g.IsMyBettingTurn(); })); // a computer never folds seat 1 out
    EXPECT_EQ(g.StepsWithWork(), 0u);
    // Sitting out with one computer left: the ante waits for seat 1 and nothing runs.
    SmallTable w(5);
    ASSERT_TRUE(w.RunUntil([&] { return w.g.CanPayAnte(); }));
    w.g.SitOut(1);
    w.RunUntil([] { return false; }, 2000);
    EXPECT_EQ(w.g.StepsWithWork(), 0u);
}

TEST_F(DrawPokerGame, ComingBackAtABusyTablePlaysFromTheNextHand) {
    SmallTable t(11, 2);
    CDrawPoker& g = t.g;
    ASSERT_TRUE(t.RunUntil([&] { return g.CanPayAnte(); }));
    g.SitOut(1);
    ASSERT_TRUE(t.RunUntil([&] { return g.m_Phase == 2; }));
    EXPECT_FALSE(g.m_inHand[1]);
    EXPECT_EQ(g.m_ItemPos[1], g.m_itemTarget[0]);
    g.ComeBack(1);
    EXPECT_EQ(g.m_seatState[1], 2);
    const int hand = g.m_handNumber;
    ASSERT_TRUE(t.RunUntil([&] { return g.m_handNumber > hand; }));
    EXPECT_EQ(g.m_seatState[1], 3);
    EXPECT_TRUE(g.m_inHand[1]);
}

TEST_F(DrawPokerGame, AllCheckingEndsTheRoundAtTheOpenerAndABetMustBeMatched) {
    SmallTable t(3, 2);
    CDrawPoker& g = t.g;
    g.m_seatControl.fill(1); // every seat played here by hand
    ASSERT_TRUE(t.RunUntil([&] {
        if (g.m_Phase == 0 && g.NothingMoves() && !g.m_dealing && !g.m_antePaid[U(g.m_SeatOnTurn)])
            g.PayAnte(g.m_SeatOnTurn);
        return g.m_Phase == 2 && g.NothingMoves();
    }));
    const int opener = g.m_SeatOnTurn;
    EXPECT_EQ(opener, g.NextSeat(g.m_dealer));
    g.Check(g.m_SeatOnTurn);
    g.Check(g.m_SeatOnTurn);
    g.Bet(g.m_SeatOnTurn, 5);
    const int bettor = g.m_lastActor;
    // The bet after checks takes the round past its opener until every seat has matched it.
    int calls = 0;
    while (g.m_Phase == 2 && calls < 5)
        g.Call(g.m_SeatOnTurn), ++calls;
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(g.m_Phase, 3);
    EXPECT_EQ(g.m_collectQueueLen, 4);
    (void)bettor;
    // The second round: everybody checks round to the opener.
    ASSERT_TRUE(t.RunUntil([&] {
        if (g.m_Phase == 4 && !g.m_drawing && g.NothingMoves()) g.DeclareDraw({});
        return g.m_Phase == 5 && g.NothingMoves();
    }));
    EXPECT_EQ(g.m_SeatOnTurn, g.NextSeat(g.m_dealer));
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(g.m_Phase, 5);
        g.Check(g.m_SeatOnTurn);
    }
    EXPECT_EQ(g.m_Phase, 6);
}

TEST_F(DrawPokerGame, AnOpenerWhoFoldsWithNothingBetDoesNotStallTheRound) {
    SmallTable t(3, 2);
    CDrawPoker& g = t.g;
    g.m_seatControl.fill(1);
    ASSERT_TRUE(t.RunUntil([&] {
        if (g.m_Phase == 0 && g.NothingMoves() && !g.m_dealing && !g.m_antePaid[U(g.m_SeatOnTurn)])
            g.PayAnte(g.m_SeatOnTurn);
        return g.m_Phase == 2 && g.NothingMoves();
    }));
    g.Fold(g.m_SeatOnTurn);
    for (int i = 0; i < 3 && g.m_Phase == 2; ++i)
        g.Check(g.m_SeatOnTurn);
    EXPECT_EQ(g.m_Phase, 3); // three checks after the fold end the round
}

TEST_F(DrawPokerGame, FoldsDownToOneSeatSkipTheDrawAndPayItThePot) {
    SmallTable t(9, 2);
    CDrawPoker& g = t.g;
    g.m_seatControl.fill(1);
    ASSERT_TRUE(t.RunUntil([&] {
        if (g.m_Phase == 0 && g.NothingMoves() && !g.m_dealing && !g.m_antePaid[U(g.m_SeatOnTurn)])
            g.PayAnte(g.m_SeatOnTurn);
        return g.m_Phase == 2 && g.NothingMoves();
    }));
    const int bettor = g.m_SeatOnTurn;
    const double before = g.m_stack[U(bettor)];
    g.Bet(bettor, 10);
    for (int i = 0; i < 3; ++i)
        g.Fold(g.m_SeatOnTurn);
    EXPECT_EQ(g.m_Phase, 6);
    ASSERT_TRUE(t.RunUntil([&] { return g.m_Phase == 0; }));
    EXPECT_TRUE(std::find(t.log.begin(), t.log.end(), "seat " + std::to_string(bettor) + " wins 14.00") !=
                t.log.end());
    EXPECT_NEAR(g.m_stack[U(bettor)], before - 10 + 14, 1e-6);
    for (const std::string& line : t.log)
        EXPECT_EQ(line.find("changes"), std::string::npos) << line;
}

TEST_F(DrawPokerGame, ThreeEqualBestHandsSplitThePotLowestSeatFirst) {
    CDrawPoker g;
    g.StartLocalGame(2);
    for (int s = 1; s <= 4; ++s)
        g.m_stack[U(s)] = 500;
    drawpokertest::Deal(g, 1, "Ah Kh 9c 5d 3s");
    drawpokertest::Deal(g, 2, "2c 3d 4h 6s 8c");
    drawpokertest::Deal(g, 3, "Ad Kd 9h 5s 3c");
    drawpokertest::Deal(g, 4, "As Ks 9d 5c 3d");
    g.m_inHand.fill(true);
    g.m_pot = 10;
    g.m_Phase = 8;
    std::vector<std::pair<int, double>> paid;
    while (g.m_Phase == 8) {
        const double pot = g.m_pot;
        g.PotAwardStep();
        if (g.m_payoutSeat) paid.emplace_back(g.m_payoutSeat, pot - g.m_pot);
        while (g.m_chipsFlying)
            g.PileFlightStep();
    }
    ASSERT_EQ(paid.size(), 3u);
    EXPECT_EQ(paid[0].first, 1);
    EXPECT_EQ(paid[1].first, 3);
    EXPECT_EQ(paid[2].first, 4);
    EXPECT_NEAR(paid[0].second, 10.0 / 3, 1e-9);
    EXPECT_NEAR(paid[1].second, 10.0 / 3, 1e-9);
    EXPECT_NEAR(paid[0].second + paid[1].second + paid[2].second, 10.0, 1e-9);
    EXPECT_NEAR(g.m_stack[2], 500, 1e-9);
}

TEST_F(DrawPokerGame, SeatOneOutOfMoneyIsAskedOnceYesRestartsNoSelects) {
    for (const int answer : {IDOK, IDCANCEL}) {
        CDrawPoker g;
        int asked = 0;
        g.m_RunBox = [&](const std::string&) {
            ++asked;
            return answer;
        };
        g.StartLocalGame(2);
        g.m_stack[1] = 99.5;
        g.m_stack[3] = 50;
        g.EndHand();
        EXPECT_EQ(asked, 1);
        if (answer == IDOK) {
            for (int s = 1; s <= 4; ++s) {
                EXPECT_EQ(g.m_stack[U(s)], 1000.0) << s;
                EXPECT_EQ(g.m_seatState[U(s)], 3) << s;
            }
            EXPECT_EQ(g.m_seatControl[1], 1);
            EXPECT_EQ(g.m_seatControl[2], 2);
            EXPECT_EQ(g.m_Phase, 0);
            EXPECT_FALSE(g.m_selectGameChosen);
        } else {
            EXPECT_TRUE(g.m_selectGameChosen);
            EXPECT_EQ(g.m_seatState[1], 0);
            EXPECT_EQ(g.m_Phase, 9); // no new hand on a table that is handed back
        }
    }
    // A computer seat below the limit only leaves, while others stay at the table.
    CDrawPoker g;
    int asked = 0;
    g.m_RunBox = [&](const std::string&) { return ++asked, IDOK; };
    g.StartLocalGame(2);
    g.m_stack[2] = 99.99;
    g.EndHand();
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(g.m_seatState[2], 0);
    EXPECT_EQ(g.m_Phase, 0);
}

TEST_F(DrawPokerGame, RaisesStopAtTheLimitAndNoBetTakesMoreThanTheStack) {
    CDrawPoker g;
    g.StartLocalGame(0);
    g.m_Phase = 2;
    g.m_inHand[1] = g.m_inHand[2] = true;
    g.m_SeatOnTurn = 2;
    g.m_currentBet = 80;
    g.m_roundBet[1] = 80;
    g.Raise(2, 30);
    EXPECT_DOUBLE_EQ(g.m_currentBet, 100);
    EXPECT_FLOAT_EQ(g.m_roundBet[2], 100);
    EXPECT_DOUBLE_EQ(g.m_raiseTotal[2], 30);
    // At the limit a raise is a call.
    g.m_SeatOnTurn = 1;
    g.Raise(1, 10);
    EXPECT_DOUBLE_EQ(g.m_currentBet, 100);
    EXPECT_FLOAT_EQ(g.m_roundBet[1], 100);

    // A short stack: a raise becomes what the stack holds, a bet too, a call all of it.
    CDrawPoker s;
    s.StartLocalGame(0);
    s.m_Phase = 5;
    s.m_inHand[1] = s.m_inHand[2] = true;
    s.m_stack[2] = 12;
    s.m_SeatOnTurn = 2;
    s.Bet(2, 20);
    EXPECT_DOUBLE_EQ(s.m_stack[2], 0);
    EXPECT_DOUBLE_EQ(s.m_currentBet, 12);
    s.m_stack[1] = 5;
    s.m_SeatOnTurn = 1;
    s.Raise(1, 9);
    EXPECT_DOUBLE_EQ(s.m_stack[1], 0);
    EXPECT_FLOAT_EQ(s.m_roundBet[1], 5);
}

// ---- through the program's own selection ----------------------------------------------------

class DrawPokerWiring : public FrameFixture {
protected:
    void WriteTranslations() override { Translation("english", "\"Title2\": \"x\""); }
    void SetUp() override {
        FrameFixture::SetUp();
        platform::SetMainWindow(frame.get());
        view->m_StartNewVersionNotice = [] {};
        res::RegisterAll();
        testkit::Script().Clear();
    }
    void TearDown() override {
        testkit::Script().Clear();
        platform::SetMainWindow(nullptr);
        FrameFixture::TearDown();
    }
};

// The table whose steps note every tick that came while the step had nothing to do.
class WatchedDrawPoker : public CDrawPoker {
public:
    int idle = 0;
    void Note(unsigned work) {
        if ((StepsWithWork() & work) == 0) ++idle;
    }
    void GameFlowStep() override { Note(kFlowWork), CDrawPoker::GameFlowStep(); }
    void BiddingStep() override { Note(kBiddingWork), CDrawPoker::BiddingStep(); }
    void PlayStep() override { Note(kPlayWork), CDrawPoker::PlayStep(); }
    void GatherStep() override { Note(kGatherWork), CDrawPoker::GatherStep(); }
};

// Poker, the Draw Poker type, a player count, Local Game: the table plays its first hands on the
// view's own timers with seat 1's clicks, and the view runs no step that has nothing to do.
void PlayThroughTheSelection(CPlenvoView* view, int choice) {
    rnd::Seed(5);
    testkit::Script().Press(CIzborNaIgra::IDD, 1085);
    testkit::Script().Do(CIgraPoker::IDD, [choice](CDialog& d) {
        d.ClickControl(CIgraPoker::IDC_DRAW);
        d.ClickControl(startdlg::IDC_PLAYERS_2 + choice);
        d.ClickControl(startdlg::IDC_LOCAL_GAME);
    });
    std::string made;
    view->m_MakeGame = [&](const CPlenvoView::LocalStart& s) -> std::unique_ptr<CGameEntry> {
        made = s.id + "/" + std::to_string(s.players);
        return std::make_unique<WatchedDrawPoker>();
    };
    view->OnSelectGame();
    view->m_MakeGame = nullptr;
    auto* g = view->GameAs<WatchedDrawPoker>();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(made, "DrawPoker/" + std::to_string(choice));
    EXPECT_EQ(view->GameId, "DrawPoker");
    EXPECT_EQ(g->m_view, view);
    EXPECT_EQ(g->m_PlayerCount, choice + 2);
    EXPECT_TRUE(g->m_localGame);
    EXPECT_FALSE(g->m_Online);
    EXPECT_EQ(platform::GetProfileString("Options", "pokerd_players", ""),
              std::to_string(choice + 2) + "/" + std::to_string(choice + 2));
    int hands = 0;
    g->m_Log = [&](const std::string& line) { hands += line.rfind("hand ", 0) == 0; };
    view->UpdateTimers();
    for (int i = 0; i < 400000 && hands < 4; ++i) {
        testkit::Clock().Advance(16);
        const long before = static_cast<long>(g->m_Phase) * 100 + g->m_SeatOnTurn;
        PersonActs(*g);
        if (before != static_cast<long>(g->m_Phase) * 100 + g->m_SeatOnTurn || g->m_chipsFlying ||
            g->m_drawing)
            view->UpdateTimers();
    }
    EXPECT_GE(hands, 4) << "phase " << g->m_Phase << " seat " << g->m_SeatOnTurn;
    EXPECT_EQ(g->idle, 0);
}

TEST_F(DrawPokerWiring, TwoPlayersPlayOnTheViewsTimersWithoutIdleTicks) {
    PlayThroughTheSelection(view, 0);
}
TEST_F(DrawPokerWiring, FourPlayersPlayOnTheViewsTimersWithoutIdleTicks) {
    PlayThroughTheSelection(view, 2);
}
TEST_F(DrawPokerWiring, SixPlayersPlayOnTheViewsTimersWithoutIdleTicks) {
    PlayThroughTheSelection(view, 4);
}

} // namespace
