// The three-player deal from the shuffle to the end of the game: the start, the dealing order,
// re-coding and sorting, trick points and takers, the trick records, the timer-1 step, the turn
// clock, the end-of-game rule with its statistics entry, and a "No" to a new game.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "app/OK.h"
#include "app/Random.h"
#include "dialogs/DlgNaddavane.h"
#include "dialogs/DlgORezultat.h"
#include "dialogs/DlgRezultatB3P.h"
#include "dialogs/GameStatistics.h"
#include "dialogs/IzborNaIgra.h"
#include "games/belote/Belot3Players.h"
#include "platform/Profile.h"
#include "platform/testkit/TestKit.h"
#include "res/Resources.h"
#include "tests/games/GameEndFixture.h"
#include "tests/view/FrameFixture.h"
#include "view/PlenvoView.h"

namespace {

class Belote3Flow : public ::testing::Test {
protected:
    void SetUp() override {
        res::RegisterAll();
        testkit::Script().Clear();
        game.m_LocalGame = true;
        game.SetupGame();
        for (int s = 1; s <= 3; ++s) game.m_Name[s] = std::string(1, static_cast<char>('A' + s - 1));
    }
    void AllOnDeck() {
        for (int i = 0; i <= 35; ++i) game.m_ItemPos[i] = CBelot3Players::kDeckPos;
    }
    void Table(int contract, int leader, int c1, int c2, int c3) {
        game.m_Contract = contract;
        game.m_Leader = leader;
        game.m_TableCard = {0, c1, c2, c3, 0};
        const int p2 = leader % 3 + 1, p3 = p2 % 3 + 1;
        game.m_LedCard = game.m_TableCard[leader];
        game.m_TrickCard2 = game.m_TableCard[p2];
        game.m_TrickCard3 = game.m_TableCard[p3];
    }
    CBelot3Players game;
};

TEST_F(Belote3Flow, ALocalStartDealsTwentyFourCardsFromTheSeatAfterTheDrawnOne) {
    platform::WriteProfileString("Options", "Name[3]", "Computer3");
    rnd::Seed(5);
    CBelot3Players g;
    g.StartLocalGame();
    EXPECT_EQ(g.m_PlayerCount, 3);
    EXPECT_EQ(g.m_Name[3], "Computer3");
    EXPECT_EQ(g.m_Phase, 0);
    EXPECT_TRUE(g.m_DealFirstPending);
    EXPECT_EQ(g.m_Bidder, g.m_FirstPlayer);
    std::set<int> cards;
    for (int i = 1; i <= 24; ++i) cards.insert(g.m_Hand[i]);
    std::set<int> pack;
    for (int suit = 1; suit <= 4; ++suit)
        for (int k = 3; k <= 8; ++k) pack.insert(suit * 10 + k);
    EXPECT_EQ(cards, pack);
    for (int i = 25; i <= 32; ++i) EXPECT_EQ(g.m_Hand[i], 0);

    // The first hand goes round 1, 2, 3, 1.
    for (int f : {1, 2, 3}) {
        g.m_FirstPlayer = f;
        g.NewDeal();
        EXPECT_EQ(g.m_FirstPlayer, f % 3 + 1);
    }
    // One seed, one deal.
    rnd::Seed(9);
    g.NewDeal();
    const auto first = g.m_Hand;
    g.m_FirstPlayer = 3;
    rnd::Seed(9);
    g.NewDeal();
    EXPECT_EQ(g.m_Hand, first);
}

TEST_F(Belote3Flow, AClientOrAWatcherWaitsForTheHostsCards) {
    CBelot3Players client;
    client.StartOnline(false);
    for (int i = 1; i <= 24; ++i) EXPECT_EQ(client.m_Hand[i], 0);
    EXPECT_FALSE(client.m_DealFirstPending);
    EXPECT_EQ(client.m_TurnLimit, 25);
    EXPECT_EQ(client.m_TurnCountdown, 25);
}

TEST_F(Belote3Flow, DealingOrderDeckAndPhases) {
    const std::vector<int> expected[4] = {
        {},
        {1, 2, 3, 9, 10, 11, 17, 18, 19, 4, 5, 12, 13, 20, 21, 6, 7, 8, 14, 15, 16, 22, 23, 24},
        {9, 10, 11, 17, 18, 19, 1, 2, 3, 12, 13, 20, 21, 4, 5, 14, 15, 16, 22, 23, 24, 6, 7, 8},
        {17, 18, 19, 1, 2, 3, 9, 10, 11, 20, 21, 4, 5, 12, 13, 22, 23, 24, 6, 7, 8, 14, 15, 16},
    };
    for (int f = 1; f <= 3; ++f) {
        SCOPED_TRACE(f);
        game.m_FirstPlayer = f;
        AllOnDeck();
        game.m_Phase = 0;
        game.m_DeckLayers = 3;
        game.m_DealFirstPending = true;
        std::vector<int> order, layers;
        for (int k = 0; k < 15; ++k) {
            const int slot = game.LayoutCards();
            order.push_back(slot);
            layers.push_back(game.m_DeckLayers);
            game.m_ItemPos[slot] = game.m_HomePos[slot];
            EXPECT_EQ(game.m_Phase, k == 14 ? 1 : 0);
        }
        EXPECT_FALSE(game.m_DealFirstPending);
        EXPECT_EQ(layers[11], 3);
        EXPECT_EQ(layers[12], 2);
        EXPECT_EQ(game.LayoutCards(), 0);
        game.m_Phase = 3;
        game.m_DealRestPending = true;
        for (int k = 0; k < 9; ++k) {
            const int slot = game.LayoutCards();
            order.push_back(slot);
            layers.push_back(game.m_DeckLayers);
            game.m_ItemPos[slot] = game.m_HomePos[slot];
        }
        EXPECT_EQ(game.m_Phase, 4);
        EXPECT_EQ(layers[15 + 5], 2);
        EXPECT_EQ(layers[15 + 6], 1);
        EXPECT_EQ(order, expected[f]);
    }
    game.m_FirstPlayer = 0;
    game.m_DealFirstPending = true;
    EXPECT_EQ(game.LayoutCards(), 0);
}

TEST_F(Belote3Flow, ContractCodesAndSorting) {
    struct Case {
        int contract, card, code;
    } cases[] = {{3, 33, 107}, {3, 14, 17}, {6, 15, 18}, {5, 45, 44}, {3, 0, 0}, {0, 33, 0}, {3, 107, 0}, {3, 12, 0}};
    for (const Case& c : cases) {
        game.m_Contract = c.contract;
        EXPECT_EQ(game.ContractCardCode(c.card), c.code) << c.contract << " " << c.card;
    }
    // Hearts: the trumps at the right end of each hand, pictures along with their cards.
    game.m_Contract = 3;
    const int hand[8] = {38, 13, 33, 48, 27, 36, 14, 35};
    for (int i = 0; i < 8; ++i) {
        game.m_Hand[1 + i] = hand[i];
        game.m_SlotPicture[1 + i] = &game.m_CardPicture[1 + i];
    }
    game.SortHands(1);
    const std::vector<int> sorted(game.m_Hand.begin() + 1, game.m_Hand.begin() + 9);
    EXPECT_EQ(sorted, (std::vector<int>{13, 17, 26, 48, 103, 106, 107, 108}));
    EXPECT_EQ(game.m_SlotPicture[8], &game.m_CardPicture[8]); // the jack of hearts, 35
}

TEST_F(Belote3Flow, TrickPointsAndTakers) {
    struct Case {
        const char* what;
        int contract, trick, leader, c1, c2, c3;
        int taker, points;
    } cases[] = {
        {"a trump takes the ace", 3, 0, 1, 48, 47, 104, 3, 25},
        {"the last trick under no trumps", 5, 7, 2, 33, 18, 27, 2, 62},
        {"all trumps: the jack of the led suit", 6, 0, 1, 18, 17, 26, 1, 45},
        {"the highest of the led suit", 1, 0, 2, 27, 26, 46, 1, 10 + 4 + 4},
        {"the higher of two trumps", 2, 0, 3, 108, 107, 38, 1, 20 + 14 + 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Table(c.contract, c.leader, c.c1, c.c2, c.c3);
        game.m_Trick = c.trick;
        game.m_DlgRezultat.m_nPoints1 = game.m_DlgRezultat.m_nPoints2 = game.m_DlgRezultat.m_nPoints3 = 0;
        EXPECT_EQ(game.CountTrickPoints(), c.taker);
        EXPECT_EQ(game.PointsOf(c.taker), c.points);
        EXPECT_EQ(game.m_Trick, c.trick + 1);
    }
}

TEST_F(Belote3Flow, TheTricksOfAWholeDealAddUpByContract) {
    for (int contract = 1; contract <= 6; ++contract) {
        SCOPED_TRACE(contract);
        rnd::Seed(static_cast<unsigned>(contract));
        std::vector<int> pack;
        for (int suit = 1; suit <= 4; ++suit)
            for (int k = 3; k <= 8; ++k) pack.push_back(suit * 10 + k);
        rnd::Shuffle(pack.begin(), pack.end());
        game.m_Contract = contract;
        for (int& c : pack) c = game.ContractCardCode(c);
        game.m_Trick = 0;
        game.m_DlgRezultat.m_nPoints1 = game.m_DlgRezultat.m_nPoints2 = game.m_DlgRezultat.m_nPoints3 = 0;
        for (int t = 0; t < 8; ++t) {
            Table(contract, 1 + t % 3, pack[3 * t], pack[3 * t + 1], pack[3 * t + 2]);
            game.CountTrickPoints();
        }
        const CDlgRezultatB3P& d = game.m_DlgRezultat;
        EXPECT_EQ(d.m_nPoints1 + d.m_nPoints2 + d.m_nPoints3, contract == 5 ? 260 : contract == 6 ? 258 : 162);
    }
}

TEST_F(Belote3Flow, TheFlowStepDealsBiddingThenPlayAndScoresATrickOnlyWhenItHasLanded) {
    rnd::Seed(3);
    game.NewDeal();
    for (int k = 0; k < 200000 && game.m_Phase != 2; ++k) game.GameFlowStep();
    ASSERT_EQ(game.m_Phase, 2);
    for (int s = 1; s <= 3; ++s)
        for (int i = 8 * s - 7; i < 8 * s - 3; ++i) EXPECT_LT(game.m_Hand[i], game.m_Hand[i + 1]);
    game.m_Contract = 4;
    game.m_Phase = 3;
    game.m_DealRestPending = true;
    for (int k = 0; k < 200000 && game.m_Phase != 5; ++k) game.GameFlowStep();
    ASSERT_EQ(game.m_Phase, 5);
    for (int s = 1; s <= 3; ++s) {
        EXPECT_NE(game.m_Hand[8 * s], 0);
        for (int i = 8 * s - 7; i < 8 * s; ++i) EXPECT_LT(game.m_Hand[i], game.m_Hand[i + 1]);
    }

    Table(4, 1, 38, 37, 36);
    game.StartMove(CPoint(0, 0), game.m_HomePos[35], 35);
    game.GameFlowStep();
    EXPECT_EQ(game.m_TrickWinner, 0) << "the third card is still in the air";
    for (int k = 0; k < 10000 && game.m_Moving; ++k) game.GameFlowStep();
    game.GameFlowStep();
    EXPECT_EQ(game.m_TrickWinner, 1);
    EXPECT_EQ(game.m_TrickWinnerOf[1], 1);
    EXPECT_FALSE(game.m_NoTrick1);
    EXPECT_TRUE(game.m_NoTrick2);
}

TEST_F(Belote3Flow, GatheringRecordsWhatTheTrickShowed) {
    struct Case {
        const char* what;
        int contract, leader, c1, c2, c3; // cards by seat
        std::vector<std::array<int, 2>> void_;              // seat, suit
        std::vector<std::array<int, 3>> low, noneAbove;     // seat, suit, card
    } cases[] = {
        {"a heart led under clubs, a diamond and a lower heart", 1, 2, 34, 36, 23, {{3, 3}, {3, 1}},
         {{3, 2, 23}, {1, 3, 34}}, {}},
        {"a trump given for the led suit", 4, 1, 28, 103, 27, {{2, 2}}, {{2, 4, 43}, {3, 2, 27}}, {}},
        {"all trumps: following below", 6, 1, 25, 23, 18, {{3, 2}}, {{2, 2, 23}, {3, 1, 18}}, {{2, 2, 25}}},
        {"trumps led: a plain card and a lower trump", 2, 3, 38, 103, 105, {{1, 2}}, {{1, 3, 38}, {2, 2, 23}}, {{2, 2, 25}}},
        {"no trumps: following below", 5, 1, 48, 43, 47, {}, {{2, 4, 43}, {3, 4, 47}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game.NewDeal();
        Table(c.contract, c.leader, c.c1, c.c2, c.c3);
        game.m_Trick = 1;
        game.m_TrickWinner = 3;
        game.m_Hand[1] = 11; // the deal goes on
        game.GatherStep();
        EXPECT_EQ(game.m_TrickWinner, 0);
        EXPECT_EQ(game.m_Leader, 3);
        EXPECT_EQ(game.m_SeatOnTurn, 3);
        EXPECT_EQ(game.m_TableCard, (std::array<int, 5>{}));
        EXPECT_EQ(game.m_LedCard, 0);
        int voids = 0, lows = 0, above = 0;
        for (int s = 1; s <= 3; ++s)
            for (int suit = 1; suit <= 4; ++suit) {
                voids += game.m_KnownVoid[s][suit];
                lows += game.m_LowCard[s][suit] != 0;
                above += game.m_NoneAbove[s][suit] != 0;
            }
        EXPECT_EQ(voids, static_cast<int>(c.void_.size()));
        EXPECT_EQ(lows, static_cast<int>(c.low.size()));
        EXPECT_EQ(above, static_cast<int>(c.noneAbove.size()));
        for (const auto& v : c.void_) EXPECT_TRUE(game.m_KnownVoid[v[0]][v[1]]) << v[0] << "," << v[1];
        for (const auto& l : c.low) EXPECT_EQ(game.m_LowCard[l[0]][l[1]], l[2]) << l[0] << "," << l[1];
        for (const auto& n : c.noneAbove) EXPECT_EQ(game.m_NoneAbove[n[0]][n[1]], n[2]) << n[0] << "," << n[1];
    }
}

TEST_F(Belote3Flow, TheTurnClockRunsOnlyWhereAPersonPlaysAlong) {
    game.m_LocalGame = false;
    game.m_Online = true;
    game.m_TableCreator = true;
    game.m_TurnCountdown = 20;
    game.TurnClockTick();
    EXPECT_EQ(game.m_TurnCountdown, 20) << "only computers at the host's table";
    game.m_SeatWaiting[3] = true;
    game.TurnClockTick();
    EXPECT_EQ(game.m_TurnCountdown, 19);
    game.m_TableCreator = false;
    game.m_SeatWaiting[3] = false;
    game.TurnClockTick();
    EXPECT_EQ(game.m_TurnCountdown, 18);
    game.m_Watching = true;
    game.TurnClockTick();
    EXPECT_EQ(game.m_TurnCountdown, 18);
}

TEST_F(Belote3Flow, TheTurnClockEndsTheBoxesThatWaitForThePlayer) {
    game.m_LocalGame = false;
    game.m_Online = true;
    game.m_TurnLimit = 25;

    // The bidding box after one pass and no contract: it closes as a pass.
    game.m_Phase = 2;
    game.m_Bidder = 0;
    game.m_Passes = 1;
    testkit::Script().Do(CDlgNaddavane::IDD, TurnClockRunsOut(game));
    game.m_DlgBidding.DoModal();
    EXPECT_EQ(game.m_DlgBidding.m_nBid, -1);
    EXPECT_EQ(game.m_TurnCountdown, 25);

    // The deal result, then the match sheet.
    game.m_Phase = 7;
    game.m_Contract = 3;
    game.m_DeclarerSeat = 1;
    ScoreUnderTheTurnClock(game, CDlgRezultatB3P::IDD);
    EXPECT_EQ(game.m_TurnCountdown, 25);
    EXPECT_EQ(testkit::Script().opened,
              (std::vector<int>{CDlgNaddavane::IDD, CDlgRezultatB3P::IDD, CDlgORezultat::IDD}));
    EXPECT_TRUE(testkit::Script().abandoned.empty());
}

TEST_F(Belote3Flow, TheHostDealsAgainOnceBothOtherSeatsAreReady) {
    game.m_LocalGame = false;
    game.m_Online = true;
    game.m_TableCreator = true;
    game.m_SeatPerson[2] = true;
    game.m_SeatReady[2] = false;
    game.m_SeatReady[3] = true;
    game.m_Phase = 6;
    game.m_FirstPlayer = 3;
    game.GameFlowStep();
    EXPECT_EQ(game.m_Phase, 6) << "the person at seat 2 is not ready yet";
    game.m_SeatReady[2] = true;
    game.GameFlowStep();
    EXPECT_NE(game.m_Phase, 6);
    EXPECT_EQ(game.m_FirstPlayer, 1);
    EXPECT_FALSE(game.m_SeatReady[2]);
    EXPECT_TRUE(game.m_SeatReady[3]);
    EXPECT_TRUE(game.m_DealFirstPending);
    EXPECT_NE(game.m_Hand[24], 0);
}

// ---- the end of the game -------------------------------------------------------------------

class Belote3GameEnd : public Belote3Flow {
protected:
    // Prior deals, then the deal just scored; answers every box, Yes or No to a new game.
    void Finish(const std::vector<std::array<int, 3>>& prior, std::array<int, 3> g, int tricklessSeats,
                bool newGame) {
        game.m_DlgResult.ClearScores();
        for (const auto& d : prior) game.m_DlgResult.AddDeal(d[0], d[1], d[2]);
        game.m_DlgRezultat.m_nResult1 = g[0];
        game.m_DlgRezultat.m_nResult2 = g[1];
        game.m_DlgRezultat.m_nResult3 = g[2];
        game.m_NoTrick1 = tricklessSeats >= 2;
        game.m_NoTrick2 = false;
        game.m_NoTrick3 = tricklessSeats >= 1;
        game.m_FirstPlayer = 1;
        AnswerGameEndBoxes(boxes, newGame, 2);
        game.FinishDeal();
        testkit::Script().Clear();
    }
    std::vector<std::string> boxes;
};

TEST_F(Belote3GameEnd, TheGameIsPlayedTo151NeverEndingOnACapotOrAnEvenTopAbove151) {
    struct Case {
        const char* what;
        std::array<int, 3> before, deal;
        int trickless;
        std::vector<std::string> boxes;
        int won, lost;
        const char* entryEnd; // of the statistics, "" none written
    } cases[] = {
        {"150, 140 and 120: the game goes on", {140, 130, 110}, {10, 10, 10}, 0, {}, 0, 0, ""},
        {"160, 155 and 155: one more deal", {150, 150, 150}, {10, 5, 5}, 0,
         {"The score is even. There will be one more deal."}, 0, 0, ""},
        {"151, 151 and 90: over without a winner", {141, 141, 90}, {10, 10, 0}, 0, {}, 0, 0,
         "A against B against C scoring : 151 - 151 - 90w;"},
        {"seat 2 alone on top", {100, 150, 140}, {2, 5, 3}, 0, {"The game is won by B"}, 0, 1,
         "A against B against C scoring : 102 - 155 - 143l;"},
        {"seat 1 alone on top", {150, 100, 140}, {12, 5, 3}, 1, {"The game is won by A"}, 1, 0,
         "A against B against C scoring : 162 - 105 - 143w;"},
        {"a capot does not end the game", {150, 100, 100}, {20, 0, 0}, 2, {"You can't end the game with capot."}, 0,
         0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        boxes.clear();
        game.m_DlgResult.m_nWon = game.m_DlgResult.m_nLost = 0;
        platform::WriteProfileString("Options", "Belot3", "");
        Finish({c.before}, c.deal, c.trickless, true);
        EXPECT_EQ(boxes, c.boxes);
        EXPECT_EQ(game.m_DlgResult.m_nWon, c.won);
        EXPECT_EQ(game.m_DlgResult.m_nLost, c.lost);
        const std::string stats = platform::GetProfileString("Options", "Belot3", "");
        const std::string end = c.entryEnd;
        EXPECT_TRUE(EndsWith(stats, end)) << stats;
        if (!end.empty()) { // Yes: a new game with an empty sheet
            EXPECT_EQ(game.m_DlgResult.m_nTotal1, 0);
            EXPECT_EQ(game.m_DlgResult.FirstFreeSlot(), 0);
            EXPECT_EQ(game.m_CarriedPoints, 0);
        } else {
            EXPECT_EQ(game.m_DlgResult.m_nTotal1, c.before[0] + c.deal[0]);
        }
        EXPECT_EQ(game.m_FirstPlayer, 2); // a local game deals again in every case
    }
}

TEST_F(Belote3GameEnd, EveryDealCountsSoALongGameEnds) {
    std::vector<std::array<int, 3>> prior(40, {4, 4, 4});
    Finish(prior, {0, 0, 0}, 0, false);
    EXPECT_EQ(game.m_DlgResult.Rows().size(), 41u);
    EXPECT_EQ(game.m_DlgResult.m_nTotal1, 160);
    EXPECT_EQ(boxes, std::vector<std::string>{"The score is even. There will be one more deal."});
    boxes.clear();
    prior.push_back({0, 0, 0});
    Finish(prior, {0, 1, 2}, 0, true);
    EXPECT_EQ(boxes, std::vector<std::string>{"The game is won by C"});
    EXPECT_EQ(game.m_DlgResult.m_nLost, 1);
}

TEST_F(Belote3GameEnd, TheStatisticsEntryCarriesCleanNames) {
    game.m_Name[2] = "B|o;b<?>\t";
    game.m_DlgResult.m_nTotal1 = 120;
    game.m_DlgResult.m_nTotal2 = 151;
    game.m_DlgResult.m_nTotal3 = 30;
    const std::int64_t at = 1'800'000'000;
    EXPECT_EQ(game.StatisticsText(at), StatisticsTimeStamp(LocalStatisticsTime(at)) +
                                           " A against Bob against C scoring : 120 - 151 - 30l;");
    EXPECT_EQ(game.PlaceOfPlayer1(), 2);
    game.m_DlgResult.m_nTotal1 = 151;
    EXPECT_EQ(game.PlaceOfPlayer1(), 1);
}

TEST_F(Belote3GameEnd, TheHostSeatsAWaitingPersonUnderACleanName) {
    game.m_LocalGame = false;
    game.m_Online = true;
    game.m_TableCreator = true;
    game.m_SeatWaiting[3] = true;
    game.m_WaitingName[3] = "eve|1;<x>";
    Finish({{10, 10, 10}}, {1, 2, 3}, 0, true);
    EXPECT_EQ(game.m_Phase, 6);
    EXPECT_EQ(game.m_Name[3], "eve1x");
    EXPECT_TRUE(game.m_SeatPerson[3]);
    EXPECT_TRUE(game.m_SeatReady[3]);
    EXPECT_FALSE(game.m_SeatWaiting[3]);
    EXPECT_EQ(game.m_FirstPlayer, 1) << "online, the host deals from its flow step";
}

TEST_F(Belote3GameEnd, ResetMatchKeepsTheGamesWonAndLost) {
    game.m_DlgResult.AddDeal(50, 60, 70);
    game.m_CarriedPoints = 9;
    game.m_DlgResult.m_nWon = 2;
    game.m_DlgResult.m_nLost = 3;
    game.ResetMatch();
    EXPECT_EQ(game.m_DlgResult.m_nTotal3, 0);
    EXPECT_EQ(game.m_DlgResult.FirstFreeSlot(), 0);
    EXPECT_EQ(game.m_CarriedPoints, 0);
    EXPECT_EQ(game.m_DlgResult.m_nWon, 2);
    EXPECT_EQ(game.m_DlgResult.m_nLost, 3);
}

// ---- a "No" to a new game from inside the game's own step --------------------------------

class Belote3InView : public GameInView {};

TEST_F(Belote3InView, NoToANewGameRetiresTheGameWithoutDeletingItBeneathItsStep) {
    auto* game = LocalGameInView<CBelot3Players>(view, "Belot3");
    ASSERT_NE(game, nullptr);
    // The last trick of a deal that ends the game has just been scored.
    for (int i = 1; i <= 24; ++i) game->m_Hand[i] = 0;
    game->m_Phase = 5;
    game->m_Contract = 3;
    game->m_DeclarerSeat = 1;
    game->m_Trick = 8;
    game->m_TrickWinner = 1;
    game->m_Leader = 1;
    game->m_NoTrick1 = game->m_NoTrick2 = game->m_NoTrick3 = false;
    game->m_DlgRezultat.m_nPoints1 = 100;
    game->m_DlgRezultat.m_nPoints2 = 40;
    game->m_DlgRezultat.m_nPoints3 = 22;
    game->m_DlgResult.AddDeal(150, 20, 20);
    ExpectNoRetiresTheGameUntilTheNextSafeTick(view, {CDlgRezultatB3P::IDD, CDlgORezultat::IDD, res::IDD_OK}, [&] {
        EXPECT_EQ(game->m_DlgResult.m_nTotal1, 160);
        EXPECT_EQ(game->m_DlgResult.m_nWon, 1);
    });
}

} // namespace
