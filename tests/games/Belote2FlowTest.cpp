// The two-player deal from the shuffle to the end of the game: the 24-card deal, dealing order,
// sorting and re-coding, settling tricks and their points, what the computer learns from a trick,
// the timer-1 and timer-4 steps, the turn clock, the end-of-game rule with its statistics entry,
// and a "No" to a new game from inside the game's own step.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/OK.h"
#include "app/Random.h"
#include "dialogs/DlgORezultat.h"
#include "dialogs/DlgRezultatB2P.h"
#include "dialogs/GameStatistics.h"
#include "dialogs/IzborNaIgra.h"
#include "games/BeloteHeldMoves.h"
#include "games/belote/Belot2Players.h"
#include "platform/Profile.h"
#include "platform/testkit/TestKit.h"
#include "res/Resources.h"
#include "tests/games/GameEndFixture.h"
#include "tests/view/FrameFixture.h"
#include "view/PlenvoView.h"

namespace {

class Belote2Flow : public ::testing::Test {
protected:
    void SetUp() override {
        res::RegisterAll();
        game.m_LocalGame = true;
        game.SetupGame();
        game.m_Name[1] = "Ann";
        game.m_Name[2] = "Bob";
    }
    CBelot2Players game;
};

std::set<int> PackSet() {
    std::set<int> pack;
    for (int suit = 1; suit <= 4; ++suit)
        for (int i = 3; i <= 8; ++i) pack.insert(suit * 10 + i);
    return pack;
}

TEST_F(Belote2Flow, ALocalStartDealsThe24CardPackAndTheSameSeedDealsTheSame) {
    std::array<int, 33> first{};
    for (int round = 0; round < 2; ++round) {
        rnd::Seed(42);
        CBelot2Players g;
        g.StartLocalGame();
        EXPECT_EQ(g.m_PlayerCount, 2);
        EXPECT_EQ(g.m_Phase, 0);
        EXPECT_TRUE(g.m_DealFirstPending);
        EXPECT_TRUE(g.m_FirstPlayer == 1 || g.m_FirstPlayer == 2);
        EXPECT_EQ(g.m_Bidder, g.m_FirstPlayer);
        std::set<int> dealt(g.m_Hand.begin() + 1, g.m_Hand.begin() + 25);
        EXPECT_EQ(dealt, PackSet());
        for (int i = 25; i <= 32; ++i) EXPECT_EQ(g.m_Hand[i], 0);
        for (int i = 0; i <= 24; ++i) EXPECT_EQ(g.m_ItemPos[i], CBelot2Players::kDeckPos);
        EXPECT_EQ(g.m_HomePos[9], CPoint(505, 22));
        EXPECT_EQ(g.m_HomePos[8], CPoint(566, 418));
        EXPECT_EQ(g.m_HomePos[34], CPoint(360, 170));
        if (round == 0) first = g.m_Hand;
        else EXPECT_EQ(g.m_Hand, first);

        // The dealer changes at every deal; the computer's knowledge starts afresh.
        const int dealer = g.m_FirstPlayer;
        g.m_OpponentVoid[3] = true;
        g.m_OpponentHighMark[2] = 30;
        g.NewDeal();
        EXPECT_EQ(g.m_FirstPlayer, 3 - dealer);
        EXPECT_FALSE(g.m_OpponentVoid[3]);
        EXPECT_EQ(g.m_OpponentHighMark[2], 200);
    }
}

TEST_F(Belote2Flow, DealingOrderFromEitherDealer) {
    const std::vector<int> firstPacket[3] = {{}, {1, 2, 3, 9, 10, 11, 4, 5, 12, 13}, {9, 10, 11, 1, 2, 3, 12, 13, 4, 5}};
    const std::vector<int> secondPacket[3] = {{}, {6, 7, 8, 14, 15, 16}, {14, 15, 16, 6, 7, 8}};
    for (int dealer = 1; dealer <= 2; ++dealer) {
        SCOPED_TRACE(dealer);
        for (int i = 0; i <= 24; ++i) game.m_ItemPos[i] = CBelot2Players::kDeckPos;
        game.m_FirstPlayer = dealer;
        game.m_Phase = 0;
        game.m_DealFirstPending = true;
        const auto packet = [&](bool& pending) {
            std::vector<int> order;
            while (pending) {
                const int slot = game.NextDealSlot();
                if (slot == 0) break;
                order.push_back(slot);
                game.m_ItemPos[slot] = game.m_HomePos[slot];
            }
            return order;
        };
        EXPECT_EQ(packet(game.m_DealFirstPending), firstPacket[dealer]);
        EXPECT_EQ(game.m_Phase, 1);
        game.m_DealRestPending = true;
        EXPECT_EQ(packet(game.m_DealRestPending), secondPacket[dealer]);
        EXPECT_EQ(game.m_Phase, 4);
    }
    game.m_FirstPlayer = 3;
    game.m_DealFirstPending = true;
    EXPECT_EQ(game.NextDealSlot(), 0);
}

TEST_F(Belote2Flow, TheFlowStepDealsBothPacketsSortsAndRecodes) {
    rnd::Seed(5);
    game.NewDeal();
    const int undealt = game.m_Hand[17];
    for (int k = 0; k < 100000 && game.m_Phase != 2; ++k) game.GameFlowStep();
    ASSERT_EQ(game.m_Phase, 2);
    for (int first : {1, 9}) {
        EXPECT_TRUE(std::is_sorted(game.m_Hand.begin() + first, game.m_Hand.begin() + first + 5));
        for (int i = first; i < first + 5; ++i) EXPECT_EQ(game.m_ItemPos[i], game.m_HomePos[i]);
        for (int i = first + 5; i < first + 8; ++i) EXPECT_EQ(game.m_ItemPos[i], CBelot2Players::kDeckPos);
    }

    game.m_Contract = 3;
    game.m_Phase = 3;
    game.m_DealRestPending = true;
    for (int k = 0; k < 100000 && game.m_Phase != 5; ++k) game.GameFlowStep();
    ASSERT_EQ(game.m_Phase, 5);
    std::set<int> codes;
    for (int first : {1, 9}) {
        EXPECT_TRUE(std::is_sorted(game.m_Hand.begin() + first, game.m_Hand.begin() + first + 8));
        for (int i = first; i < first + 8; ++i) {
            EXPECT_EQ(game.m_ItemPos[i], game.m_HomePos[i]);
            EXPECT_TRUE(game.m_Hand[i] > 100 || game.m_Hand[i] / 10 != 3) << game.m_Hand[i];
            codes.insert(game.m_Hand[i]);
        }
    }
    EXPECT_EQ(codes.size(), 16u);
    EXPECT_EQ(game.m_Hand[17], undealt); // the undealt cards never fly and keep their codes
    EXPECT_EQ(game.m_ItemPos[17], CBelot2Players::kDeckPos);
}

TEST_F(Belote2Flow, ContractCodesOfThe24CardPack) {
    struct Case {
        int contract, card, code;
    } cases[] = {
        {3, 33, 107}, {3, 34, 105}, {3, 35, 108}, {3, 38, 106}, {3, 13, 13}, {3, 14, 17}, {5, 25, 24},
        {6, 43, 47},  {6, 45, 48},  {3, 11, 0},   {3, 32, 0},   {3, 49, 0},  {0, 33, 0},  {7, 33, 0},
    };
    for (const Case& c : cases) {
        game.m_Contract = c.contract;
        EXPECT_EQ(game.ContractCode(c.card), c.code) << c.contract << " " << c.card;
    }
}

TEST_F(Belote2Flow, SettlingATrick) {
    struct Case {
        const char* what;
        int contract, trick, led, c1, c2;
        int winner, points1, points2;
    } cases[] = {
        {"the higher card of the led suit", 1, 0, 36, 33, 36, 2, 0, 4},
        {"seat 1 takes with the ace", 1, 0, 34, 38, 34, 1, 13, 0},
        {"another plain suit loses", 1, 0, 23, 48, 23, 2, 0, 11},
        {"a trump beats the led suit", 1, 0, 38, 103, 38, 1, 14, 0},
        {"the higher trump", 1, 0, 108, 108, 107, 1, 34, 0},
        {"no trumps: ace and ten of the led suit", 5, 0, 47, 47, 48, 2, 0, 42},
        {"the eighth trick's bonus under no trumps", 5, 7, 47, 47, 48, 2, 0, 62},
        {"the eighth trick's bonus in a suit", 2, 7, 13, 13, 14, 2, 0, 12},
        {"all trumps: the jack above the nine", 6, 0, 27, 27, 28, 2, 0, 34},
        {"no rule decides: seat 1 without points", 1, 0, 0, 33, 34, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game.m_Contract = c.contract;
        game.m_Trick = c.trick;
        game.m_LedCard = c.led;
        game.m_TableCard = {0, c.c1, c.c2, 0, 0};
        game.m_DlgRezultat.m_nPoints1 = game.m_DlgRezultat.m_nPoints2 = 0;
        EXPECT_EQ(game.EvaluateTrick(), c.winner);
        EXPECT_EQ(game.m_Trick, c.trick + 1);
        EXPECT_EQ(game.m_DlgRezultat.m_nPoints1, c.points1);
        EXPECT_EQ(game.m_DlgRezultat.m_nPoints2, c.points2);
    }
}

// The points of a card counted from the card itself, for the trick total below.
int PointsOf(int code, int contract) {
    const int i = code % 10;
    const bool trump = code > 100 || contract == 6;
    if (contract == 5) return std::array<int, 9>{0, 0, 0, 0, 4, 6, 8, 20, 22}[static_cast<std::size_t>(i)];
    if (trump) return std::array<int, 9>{0, 0, 0, 3, 4, 10, 11, 14, 20}[static_cast<std::size_t>(i)];
    return std::array<int, 9>{0, 0, 0, 0, 2, 3, 4, 10, 11}[static_cast<std::size_t>(i)];
}

TEST_F(Belote2Flow, TheTricksOfADealAddUpToTheirSixteenCardsAndTheLastTrick) {
    for (int contract = 1; contract <= 6; ++contract) {
        SCOPED_TRACE(contract);
        rnd::Seed(static_cast<unsigned>(contract));
        game.NewDeal();
        game.m_Contract = contract;
        game.SortHands(true);
        int expected = contract == 5 ? 20 : 10;
        for (int i = 1; i <= 16; ++i) expected += PointsOf(game.m_Hand[i], contract);
        // Seat 1 leads its cards in slot order, seat 2 answers in slot order.
        for (int t = 1; t <= 8; ++t) {
            game.m_LedCard = game.m_Hand[t];
            game.m_TableCard = {0, game.m_Hand[t], game.m_Hand[8 + t], 0, 0};
            const int w = game.EvaluateTrick();
            EXPECT_TRUE(w == 1 || w == 2);
        }
        EXPECT_EQ(game.m_Trick, 8);
        EXPECT_EQ(game.m_DlgRezultat.m_nPoints1 + game.m_DlgRezultat.m_nPoints2, expected);
    }
}

TEST_F(Belote2Flow, WhatSeat2LearnsFromATrick) {
    struct Case {
        const char* what;
        int contract, leader, winner, led, second;
        int voidSuit;          // 0 none
        int lowSuit, low, high; // lowSuit 0: no mark
    } cases[] = {
        {"seat 1 answers a heart with a losing club", 4, 2, 2, 38, 13, 3, 1, 11, 200},
        {"seat 1 stays under in the suit", 4, 2, 2, 37, 34, 0, 3, 32, 35},
        {"trumps are read in the trump suit", 3, 2, 2, 108, 105, 0, 3, 33, 36},
        {"a trick seat 1 won tells nothing", 4, 2, 1, 34, 38, 0, 0, 0, 0},
        {"after seat 1's lead the second card is seat 2's own", 4, 1, 2, 38, 103, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game.NewDeal();
        game.m_Contract = c.contract;
        game.m_Leader = c.leader;
        game.m_TrickWinner = c.winner;
        game.m_LedCard = c.led;
        game.m_TrickCard2 = c.second;
        game.m_TableCard = {0, 1, 1, 0, 0};
        game.m_Belote[2][1] = 1;
        game.m_TurnCountdown = 3;
        game.ResetTrick();
        for (int s = 1; s <= 4; ++s) {
            EXPECT_EQ(game.m_OpponentVoid[s], s == c.voidSuit) << s;
            EXPECT_EQ(game.m_OpponentLowMark[s], s == c.lowSuit ? c.low : 0) << s;
            EXPECT_EQ(game.m_OpponentHighMark[s], s == c.lowSuit && c.high ? c.high : 200) << s;
        }
        EXPECT_EQ(game.m_Leader, c.winner);
        EXPECT_EQ(game.m_SeatOnTurn, c.winner);
        EXPECT_EQ(game.m_TrickWinner, 0);
        EXPECT_EQ(game.m_TableCard[1] + game.m_TableCard[2] + game.m_LedCard + game.m_TrickCard2, 0);
        EXPECT_EQ(game.m_Belote[2][1], 0);
        EXPECT_EQ(game.m_TurnCountdown, game.m_TurnLimit);
    }
}

TEST_F(Belote2Flow, ATrickIsSettledOnceTheSecondCardHasLandedAndGatheredToItsWinner) {
    game.m_Phase = 5;
    game.m_Contract = 3;
    game.m_LedCard = 13;
    game.m_TableCard = {0, 13, 14, 0, 0};
    game.m_Hand[1] = 15;
    const CPoint home = game.m_HomePos[34];
    game.m_ItemPos[34] = CPoint(home.x, home.y - 1);
    game.StartMove(game.m_ItemPos[34], home, 34);
    game.GameFlowStep(); // the card lands in this step: not settled yet
    EXPECT_EQ(game.m_TrickWinner, 0);
    game.GameFlowStep();
    EXPECT_EQ(game.m_TrickWinner, 2);
    EXPECT_FALSE(game.m_NoTrick2);
    EXPECT_TRUE(game.m_NoTrick1);
    EXPECT_EQ(game.m_TrickWinnerOf[1], 2);
    game.GameFlowStep();
    EXPECT_EQ(game.m_Trick, 1); // once

    game.GatherStep();
    EXPECT_EQ(game.m_TrickWinner, 0);
    EXPECT_EQ(game.m_SeatOnTurn, 2);
    EXPECT_TRUE(testkit::Script().opened.empty()); // a card is left: the deal goes on
}

TEST_F(Belote2Flow, TheLastGatheringScoresTheDealAndDealsAgain) {
    game.m_Phase = 5;
    game.m_Contract = 3;
    game.m_BidMade[1][3] = true;
    game.m_Trick = 8;
    game.m_TrickWinner = 2;
    game.m_FirstPlayer = 1;
    game.m_DlgRezultat.m_nPoints1 = 90;
    game.m_DlgRezultat.m_nPoints2 = 72;
    game.m_NoTrick1 = game.m_NoTrick2 = false;
    testkit::Script().Press(CDlgRezultatB2P::IDD, IDOK);
    testkit::Script().Press(CDlgORezultat::IDD, IDOK);
    game.GatherStep();
    EXPECT_EQ(testkit::Script().opened, (std::vector<int>{CDlgRezultatB2P::IDD, CDlgORezultat::IDD}));
    EXPECT_EQ(game.m_DlgResult.m_nTotal1, 9);
    EXPECT_EQ(game.m_DlgResult.m_nTotal2, 7);
    EXPECT_EQ(game.m_FirstPlayer, 2); // the next deal has begun
    EXPECT_EQ(game.m_Phase, 0);
    EXPECT_EQ(game.m_DlgRezultat.m_nPoints1, 0);
}

// ---- an online table ------------------------------------------------------------------------

class Belote2Online : public Belote2Flow {
protected:
    void SetUp() override {
        Belote2Flow::SetUp();
        game.m_LocalGame = false;
        game.m_Online = true;
        game.m_Phase = 5;
        game.m_Contract = 3;
        game.m_BidMade[1][3] = true;
        game.m_Trick = 8;
        game.m_TrickWinner = 1;
        game.m_NoTrick1 = game.m_NoTrick2 = false;
        game.m_RunDialog = [this](CDialog& d) {
            shown.push_back(d.TemplateId());
            return IDOK;
        };
    }
    std::vector<int> shown;
};

TEST_F(Belote2Online, EveryClientEndsTheDealWithItsOwnHandAndDropsWhatWasHeldBack) {
    struct Case {
        bool host, watching;
        std::size_t shown;
    } cases[] = {{true, false, 2}, {false, false, 2}, {false, true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.host << c.watching);
        shown.clear();
        game.m_TableCreator = c.host;
        game.m_Watching = c.watching;
        game.m_Phase = 5;
        game.m_TrickWinner = 1;
        game.m_Hand[12] = 31; // seat 2's card: not this client's business
        HoldFromMover(game, "3");
        HoldBidFromMover(game, "1");
        game.GatherStep();
        EXPECT_EQ(game.m_Phase, 6);
        EXPECT_FALSE(game.HasMessage());
        EXPECT_FALSE(game.HasMessage2());
        EXPECT_EQ(shown.size(), c.shown);
    }
}

TEST_F(Belote2Online, TheHostDealsAgainWhenSeat2IsReadyAndSeatsTheWaitingPerson) {
    game.m_TableCreator = true;
    game.m_Phase = 6;
    game.m_FirstPlayer = 2;
    game.m_SeatPerson[2] = true;
    game.m_SeatReady[2] = false;
    game.GameFlowStep();
    EXPECT_EQ(game.m_FirstPlayer, 2); // seat 2 is not ready yet
    game.m_SeatReady[2] = true;
    game.GameFlowStep();
    EXPECT_EQ(game.m_FirstPlayer, 1);
    EXPECT_FALSE(game.m_SeatReady[2]); // a person says again when ready
    EXPECT_TRUE(game.m_DealFirstPending);

    // A person waiting for the computer's seat takes it when the deal is booked.
    game.m_SeatPerson[2] = false;
    game.m_SeatWaiting[2] = true;
    game.m_WaitingName[2] = "Dora";
    game.m_ShowInfo[2] = true;
    game.m_DlgRezultat.m_nResult1 = 9;
    game.BeginScoring(); // as the deal's own scoring does
    game.EndOfDeal();
    EXPECT_EQ(game.m_Phase, 6);
    EXPECT_EQ(game.m_Name[2], "Dora");
    EXPECT_TRUE(game.m_SeatPerson[2]);
    EXPECT_TRUE(game.m_SeatReady[2]);
    EXPECT_FALSE(game.m_ShowInfo[2]);
    EXPECT_FALSE(game.m_SeatWaiting[2]);
    EXPECT_EQ(game.m_WaitingName[2], "");
    EXPECT_TRUE(game.m_FirstCardSent);
}

TEST_F(Belote2Flow, TheTurnClockRunsWhereAPersonPlaysOrWaits) {
    ExpectTheHostsClockRunsOnlyForAWaitingPerson(game, 2);
    game.m_SeatWaiting[2] = false;
    game.m_SeatPerson[2] = true;
    game.TurnClockTick();
    EXPECT_EQ(game.m_TurnCountdown, 8);

    ExpectAPlayersClockStopsAtNothingAndAWatchersStands(game);
}

TEST_F(Belote2Flow, TheTurnClockEndsTheResultBoxesThatWaitForThePlayer) {
    game.m_LocalGame = false;
    game.m_Online = true;
    game.m_TurnLimit = 30;
    game.m_Phase = 7;
    game.m_Contract = 3;
    game.m_BidMade[1][3] = true;
    ScoreUnderTheTurnClock(game, CDlgRezultatB2P::IDD);
    EXPECT_EQ(game.m_TurnCountdown, 30);
    EXPECT_EQ(testkit::Script().opened, (std::vector<int>{CDlgRezultatB2P::IDD, CDlgORezultat::IDD}));
    EXPECT_TRUE(testkit::Script().abandoned.empty());
}

// ---- the end of the game -------------------------------------------------------------------

class Belote2GameEnd : public Belote2Flow {
protected:
    // Prior deals, then the deal just scored; answers every box, Yes or No to a new game.
    void Finish(const std::vector<std::array<int, 2>>& prior, int g1, int g2, bool capot, bool newGame) {
        ScoreTwoSides(game, prior, g1, g2, capot);
        AnswerGameEndBoxes(boxes, newGame);
        game.EndOfDeal();
    }
    std::vector<std::string> boxes;
};

TEST_F(Belote2GameEnd, TheGameIsPlayedTo151NeverEndingOnACapotOrEvenTotals) {
    const std::vector<TwoSidesEnd> cases = {
        {"150 against 140 goes on", {{140, 130}}, 10, 10, false, {}, 0, 0, ""},
        {"151 against 150: seat 1 wins", {{140, 150}}, 11, 0, false, {"The game is won by Ann"}, 1, 0,
         "Ann against Bob scoring : 151 - 150w;"},
        {"140 against 151: seat 2 wins", {{140, 140}}, 0, 11, false, {"The game is won by Bob"}, 0, 1,
         "Ann against Bob scoring : 140 - 151l;"},
        {"160 against 160: one more deal", {{150, 150}}, 10, 10, false,
         {"The score is even. There will be one more deal."}, 0, 0, ""},
        {"151 against 150 after a capot: one more deal", {{126, 150}}, 25, 0, true,
         {"You can't end the game with capot."}, 0, 0, ""},
    };
    ExpectTwoSidesEnds(
        game, "Belot2", cases, boxes, [this](const TwoSidesEnd& c) { Finish(c.prior, c.g1, c.g2, c.capot, true); },
        [this](bool over) {
            if (over)
                EXPECT_EQ(game.m_StartName[2], "Bob");
            else
                EXPECT_EQ(game.m_DlgResult.FirstFreeSlot(), 2);
        });
}

TEST_F(Belote2GameEnd, ALongGameEndsByItsTrueTotals) {
    // Deals past the thirtieth still count: even totals above 151 are broken by the next deal.
    std::vector<std::array<int, 2>> prior(40, {4, 4});
    Finish(prior, 10, 0, false, false);
    EXPECT_EQ(game.m_DlgResult.m_nTotal1, 170);
    EXPECT_EQ(game.m_DlgResult.m_nTotal2, 160);
    EXPECT_EQ(boxes, std::vector<std::string>{"The game is won by Ann"});
    EXPECT_EQ(game.m_DlgResult.m_nWon, 1);

    boxes.clear();
    std::vector<std::array<int, 2>> thirty(30, {5, 5});
    Finish(thirty, 0, 3, false, false);
    EXPECT_EQ(game.m_DlgResult.m_nTotal2, 153);
    EXPECT_EQ(boxes, std::vector<std::string>{"The game is won by Bob"});
}

TEST_F(Belote2GameEnd, TheStatisticsEntryAndAWatcher) {
    const std::int64_t at = 1773306300; // 12 March 2026, 09:05 UTC
    game.m_DlgResult.m_nTotal1 = 151;
    game.m_DlgResult.m_nTotal2 = 150;
    EXPECT_EQ(game.StatisticsText(at),
              StatisticsTimeStamp(LocalStatisticsTime(at)) + " Ann against Bob scoring : 151 - 150w;");
    game.m_DlgResult.m_nTotal2 = 152;
    EXPECT_EQ(game.StatisticsText(at).substr(game.StatisticsText(at).size() - 2), "l;");

    game.m_Watching = true;
    game.m_DlgResult.ClearScores();
    game.EndOfDeal();
    EXPECT_EQ(game.m_DlgResult.FirstFreeSlot(), 0);
    EXPECT_TRUE(testkit::Script().opened.empty());
}

TEST_F(Belote2GameEnd, ANewGameClearsTheGameButNotTheWins) {
    game.m_DlgResult.AddDeal(100, 60);
    game.m_DlgResult.m_nWon = 2;
    game.m_CarriedPoints = 8;
    game.m_PauseUsed = true;
    game.m_FirstCardSent = true;
    game.m_Announce[1] = {3, 0};
    game.m_Name[2] = "Cleo";
    game.ResetMatch();
    EXPECT_EQ(game.m_DlgResult.m_nTotal1, 0);
    EXPECT_EQ(game.m_DlgResult.FirstFreeSlot(), 0);
    EXPECT_EQ(game.m_DlgResult.m_nWon, 2);
    EXPECT_EQ(game.m_CarriedPoints, 0);
    EXPECT_FALSE(game.m_PauseUsed);
    EXPECT_FALSE(game.m_FirstCardSent);
    EXPECT_EQ(game.m_Announce[1][0], 0);
    EXPECT_EQ(game.m_StartName[2], "Cleo");
    EXPECT_EQ(game.m_Phase, 0); // a local game deals at once
}

// ---- in the view ---------------------------------------------------------------------------

class Belote2InView : public GameInView {};

TEST_F(Belote2InView, NoToANewGameRetiresTheGameUntilTheNextSafeTick) {
    auto* game = LocalGameInView<CBelot2Players>(view, "Belot2");
    ASSERT_NE(game, nullptr);
    // The last trick of a deal that ends the game has just been settled.
    game->m_Phase = 5;
    game->m_Contract = 3;
    game->m_BidMade[1][3] = true;
    game->m_Trick = 8;
    game->m_TrickWinner = 1;
    game->m_SeatOnTurn = 1;
    game->m_NoTrick1 = game->m_NoTrick2 = false;
    game->m_DlgRezultat.m_nPoints1 = 100;
    game->m_DlgRezultat.m_nPoints2 = 62;
    game->m_DlgResult.AddDeal(150, 20);
    ExpectNoRetiresTheGameUntilTheNextSafeTick(view, {CDlgRezultatB2P::IDD, CDlgORezultat::IDD, res::IDD_OK}, [&] {
        EXPECT_EQ(game->m_DlgResult.m_nTotal1, 160);
        EXPECT_EQ(game->m_DlgResult.m_nWon, 1);
    });
}

TEST_F(Belote2InView, TheStepsSetTheViewsTimersAgainFromTheSpeedsReadAtThatMoment) {
    auto* game = LocalGameInView<CBelot2Players>(view, "Belot2");
    ASSERT_NE(game, nullptr);
    ExpectStepsReadTheSpeeds(view, *game, {0, 33, 34, 0, 0}, 33, 13);
}

} // namespace
