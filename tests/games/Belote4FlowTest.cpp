// The four-player deal from the shuffle to the end of the game: dealing order, sorting and
// re-coding, settling and gathering tricks, the timer-1 step, the turn clock, the end-of-game rule
// with its statistics entry, and a "No" to a new game from inside the game's own step.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/OK.h"
#include "app/Random.h"
#include "dialogs/DlgNaddavane.h"
#include "dialogs/DlgORezultat.h"
#include "dialogs/DlgRezultat.h"
#include "dialogs/GameStatistics.h"
#include "dialogs/IzborNaIgra.h"
#include "games/BeloteHeldMoves.h"
#include "games/belote/Belot4Players.h"
#include "platform/Profile.h"
#include "platform/testkit/TestKit.h"
#include "res/Resources.h"
#include "tests/games/GameEndFixture.h"
#include "tests/view/FrameFixture.h"
#include "view/PlenvoView.h"

namespace {

class Belote4Flow : public ::testing::Test {
protected:
    void SetUp() override {
        res::RegisterAll();
        game.m_LocalGame = true;
        game.SetupGame();
        for (int s = 1; s <= 4; ++s) game.m_Name[s] = std::string(1, static_cast<char>('A' + s - 1));
    }
    // Every slot's card back on the deck, as a new deal leaves them.
    void AllOnDeck() {
        for (int i = 0; i <= 36; ++i) game.m_ItemPos[i] = CBelot4Players::kDeckPos;
    }
    CBelot4Players game;
};

TEST_F(Belote4Flow, TheLayoutOfTheTable) {
    EXPECT_EQ(game.m_HomePos[0], CPoint(230, 180));
    EXPECT_EQ(game.m_HomePos[1], CPoint(167, 418));
    EXPECT_EQ(game.m_HomePos[8], CPoint(566, 418));
    EXPECT_EQ(game.m_HomePos[9], CPoint(710, 275));
    EXPECT_EQ(game.m_HomePos[16], CPoint(710, 100));
    EXPECT_EQ(game.m_HomePos[17], CPoint(505, 22));
    EXPECT_EQ(game.m_HomePos[24], CPoint(225, 22));
    EXPECT_EQ(game.m_HomePos[25], CPoint(22, 100));
    EXPECT_EQ(game.m_HomePos[32], CPoint(22, 275));
    EXPECT_EQ(game.m_HomePos[35], CPoint(360, 170));
    EXPECT_EQ(game.m_NamePos[2], CPoint(608, 259));
    EXPECT_EQ(game.m_ArrowPos[4], CPoint(110, 150));
    EXPECT_EQ(game.m_BeloteLabelPos[3], CPoint(330, 110));
    EXPECT_EQ(game.m_AnnounceLabelPos[4][1], CPoint(206, 230));
    EXPECT_EQ(game.m_BalloonPos[1], CPoint(340, 350));
    EXPECT_EQ(game.m_PlayerCount, 4);
    EXPECT_EQ(game.m_DlgResult.m_nMode, 4);
    EXPECT_EQ(game.m_Name[3], "C");
}

TEST_F(Belote4Flow, ANewDealMovesTheOpeningSeatOnAndShufflesTheSameForTheSameSeed) {
    std::vector<int> first;
    for (int start : {4, 1, 2, 3}) {
        game.m_FirstPlayer = start;
        game.m_TableCard[2] = 105;
        game.m_TrickWinner = 3;
        game.m_Belote[2][1] = 1;
        rnd::Seed(77);
        game.NewDeal();
        EXPECT_EQ(game.m_FirstPlayer, start % 4 + 1);
        EXPECT_EQ(game.m_TableCard[2], 0);
        EXPECT_EQ(game.m_TrickWinner, 0);
        EXPECT_EQ(game.m_Belote[2][1], 0);
        EXPECT_EQ(game.m_ItemPos[17], CBelot4Players::kDeckPos);
        std::vector<int> hand(game.m_Hand.begin() + 1, game.m_Hand.end());
        std::set<int> codes(hand.begin(), hand.end());
        EXPECT_EQ(codes.size(), 32u);
        EXPECT_EQ(*codes.begin(), 11);
        EXPECT_EQ(*codes.rbegin(), 48);
        if (first.empty()) first = hand;
        else EXPECT_EQ(hand, first);
    }
    rnd::Seed(78);
    game.NewDeal();
    EXPECT_NE(std::vector<int>(game.m_Hand.begin() + 1, game.m_Hand.end()), first);
}

TEST_F(Belote4Flow, DealingOrderFromEveryOpeningSeat) {
    struct Case {
        int first;
        std::vector<int> round1, round2;
    } cases[] = {
        {1, {1, 2, 3, 9, 10, 11, 17, 18, 19, 25, 26, 27, 4, 5, 12, 13, 20, 21, 28, 29},
         {6, 7, 8, 14, 15, 16, 22, 23, 24, 30, 31, 32}},
        {2, {9, 10, 11, 17, 18, 19, 25, 26, 27, 1, 2, 3, 12, 13, 20, 21, 28, 29, 4, 5},
         {14, 15, 16, 22, 23, 24, 30, 31, 32, 6, 7, 8}},
        {3, {17, 18, 19, 25, 26, 27, 1, 2, 3, 9, 10, 11, 20, 21, 28, 29, 4, 5, 12, 13},
         {22, 23, 24, 30, 31, 32, 6, 7, 8, 14, 15, 16}},
        {4, {25, 26, 27, 1, 2, 3, 9, 10, 11, 17, 18, 19, 28, 29, 4, 5, 12, 13, 20, 21},
         {30, 31, 32, 6, 7, 8, 14, 15, 16, 22, 23, 24}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        AllOnDeck();
        game.m_FirstPlayer = c.first;
        game.m_Phase = 0;
        game.m_DeckLayers = 3;
        game.m_DealFirstPending = true;
        std::vector<int> dealt;
        for (int k = 0; k < 20; ++k) {
            const int slot = game.NextDealSlot();
            EXPECT_EQ(game.m_DeckLayers, k < 17 ? 3 : 2) << k; // thinner for the last three cards
            dealt.push_back(slot);
            if (slot > 0) game.m_ItemPos[slot] = game.m_HomePos[slot];
            EXPECT_EQ(game.m_Phase, k < 19 ? 0 : 1);
            EXPECT_EQ(game.m_DealFirstPending, k < 19);
        }
        EXPECT_EQ(dealt, c.round1);
        EXPECT_EQ(game.NextDealSlot(), 0);

        game.m_Phase = 3;
        game.m_DealRestPending = true;
        dealt.clear();
        for (int k = 0; k < 12; ++k) {
            const int slot = game.NextDealSlot();
            EXPECT_EQ(game.m_DeckLayers, k < 9 ? 2 : 1) << k;
            dealt.push_back(slot);
            if (slot > 0) game.m_ItemPos[slot] = game.m_HomePos[slot];
        }
        EXPECT_EQ(dealt, c.round2);
        EXPECT_EQ(game.m_Phase, 4);
        EXPECT_FALSE(game.m_DealRestPending);
    }
}

TEST_F(Belote4Flow, AFlagLeftOnAfterEveryCardIsOutEndsTheRound) {
    game.m_FirstPlayer = 2;
    game.m_DealFirstPending = true;
    for (int i = 1; i <= 32; ++i) game.m_ItemPos[i] = game.m_HomePos[i];
    game.m_TurnLimit = 25;
    game.m_TurnCountdown = 4;
    EXPECT_EQ(game.NextDealSlot(), 0);
    EXPECT_FALSE(game.m_DealFirstPending);
    EXPECT_EQ(game.m_Phase, 1);
    EXPECT_EQ(game.m_TurnCountdown, 25);

    game.m_FirstPlayer = 0; // no opening seat: nothing is dealt
    game.m_DealFirstPending = true;
    AllOnDeck();
    EXPECT_EQ(game.NextDealSlot(), 0);
}

TEST_F(Belote4Flow, SortingMovesThePicturesWithTheCards) {
    const int first[5] = {25, 14, 23, 11, 28};
    for (int s = 1; s <= 4; ++s)
        for (int i = 0; i < 5; ++i) {
            game.m_Hand[8 * s - 7 + i] = first[i] + (s == 2 ? 10 : 0) * (i == 1 ? 1 : 0);
            game.m_SlotPicture[8 * s - 7 + i] = &game.m_CardPicture[8 * s - 7 + i];
        }
    const auto pictureOf = [&](int code, int seat) {
        for (int i = 8 * seat - 7; i <= 8 * seat; ++i)
            if (game.m_Hand[i] == code) return game.m_SlotPicture[i];
        return static_cast<CPicture*>(nullptr);
    };
    CPicture* jackOfDiamonds = pictureOf(25, 1);
    game.SortHands(false);
    EXPECT_EQ(std::vector<int>(game.m_Hand.begin() + 1, game.m_Hand.begin() + 9),
              (std::vector<int>{11, 14, 23, 25, 28, 0, 0, 0}));
    EXPECT_EQ(pictureOf(25, 1), jackOfDiamonds);
    EXPECT_EQ(game.m_Hand[10], 23); // seat 2: 11, 23, 24, 25, 28

    // After the contract (diamonds): re-coded, plain suits first, the ten between king and ace,
    // the trumps last with the jack at the end.
    const int full[8] = {25, 14, 23, 11, 28, 46, 24, 17};
    for (int i = 0; i < 8; ++i) {
        game.m_Hand[1 + i] = full[i];
        game.m_SlotPicture[1 + i] = &game.m_CardPicture[1 + i];
    }
    jackOfDiamonds = game.m_SlotPicture[1];
    game.m_Contract = 2;
    game.SortHands(true);
    EXPECT_EQ(std::vector<int>(game.m_Hand.begin() + 1, game.m_Hand.begin() + 9),
              (std::vector<int>{11, 16, 17, 45, 105, 106, 107, 108}));
    EXPECT_EQ(game.m_SlotPicture[8], jackOfDiamonds);
}

TEST_F(Belote4Flow, ContractCodesAndTheirRejects) {
    struct Case {
        int contract, card, code;
    } cases[] = {{2, 25, 108}, {2, 23, 107}, {2, 24, 105}, {2, 14, 17}, {6, 15, 18}, {6, 13, 17},
                 {5, 44, 47},  {1, 18, 106}, {4, 41, 101}, {0, 25, 0},   {7, 25, 0},  {3, 19, 0},
                 {3, 50, 0},   {3, 0, 0}};
    for (const Case& c : cases) {
        game.m_Contract = c.contract;
        EXPECT_EQ(game.ContractCode(c.card), c.code) << c.contract << " " << c.card;
    }
}

TEST_F(Belote4Flow, SettlingATrick) {
    struct Case {
        const char* what;
        int contract, tricksBefore, led;
        int table[5];
        int winner, points;
    } cases[] = {
        {"a single trump wins whatever was led", 3, 0, 14, {0, 14, 18, 101, 17}, 3, 23},
        {"of two trumps the jack wins over the nine", 3, 2, 107, {0, 107, 108, 18, 28}, 2, 56},
        {"all trumps: jack over nine over ace, another suit never wins", 6, 0, 16, {0, 18, 17, 16, 48}, 1, 65},
        {"no trumps: the highest card of the led suit", 5, 0, 21, {0, 21, 28, 47, 27}, 2, 62},
        {"a plain suit under a suit contract", 1, 3, 31, {0, 31, 32, 33, 34}, 4, 2},
        {"the last trick's ten", 1, 7, 31, {0, 31, 32, 33, 34}, 4, 12},
        {"the last trick's twenty under no trumps", 5, 7, 41, {0, 41, 42, 43, 44}, 4, 24},
        {"no led card: seat 1, no points", 3, 0, 0, {0, 14, 15, 16, 17}, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game.m_Contract = c.contract;
        game.m_Trick = c.tricksBefore;
        game.m_LedCard = c.led;
        for (int s = 1; s <= 4; ++s) game.m_TableCard[s] = c.table[s];
        game.m_DlgRezultat.m_nPoints1 = game.m_DlgRezultat.m_nPoints2 = 0;
        EXPECT_EQ(game.EvaluateTrick(), c.winner);
        EXPECT_EQ(game.m_Trick, c.tricksBefore + 1);
        const int won = CBelot4Players::TeamOf(c.winner) == 1 ? game.m_DlgRezultat.m_nPoints1 : game.m_DlgRezultat.m_nPoints2;
        EXPECT_EQ(won, c.points);
        EXPECT_EQ(game.m_DlgRezultat.m_nPoints1 + game.m_DlgRezultat.m_nPoints2, c.points);
    }
}

TEST_F(Belote4Flow, TheTricksOfAWholeDealAddUpByContract) {
    const int total[7] = {0, 162, 162, 162, 162, 260, 258};
    for (int contract = 1; contract <= 6; ++contract)
        for (unsigned seed : {1u, 2u, 3u}) {
            SCOPED_TRACE(std::to_string(contract) + " " + std::to_string(seed));
            rnd::Seed(seed);
            game.Shuffle();
            game.m_Contract = contract;
            for (int i = 1; i <= 32; ++i) game.m_Hand[i] = game.ContractCode(game.m_Hand[i]);
            game.m_Trick = 0;
            game.m_DlgRezultat.m_nPoints1 = game.m_DlgRezultat.m_nPoints2 = 0;
            for (int t = 0; t < 8; ++t) {
                for (int s = 1; s <= 4; ++s) game.m_TableCard[s] = game.m_Hand[8 * s - 7 + t];
                game.m_LedCard = game.m_TableCard[seed % 4 + 1];
                const int w = game.EvaluateTrick();
                EXPECT_GE(w, 1);
                EXPECT_LE(w, 4);
            }
            EXPECT_EQ(game.m_Trick, 8);
            EXPECT_EQ(game.m_DlgRezultat.m_nPoints1 + game.m_DlgRezultat.m_nPoints2, total[contract]);
        }
}

TEST_F(Belote4Flow, TheFlowStepDealsBothRoundsAndSortsTheHands) {
    rnd::Seed(5);
    game.m_FirstPlayer = 2;
    game.Shuffle();
    AllOnDeck();
    game.m_Phase = 0;
    game.m_DealFirstPending = true;
    int ticks = 0;
    while (game.m_Phase != 2 && ticks < 100000) {
        game.GameFlowStep();
        ++ticks;
    }
    ASSERT_EQ(game.m_Phase, 2);
    EXPECT_FALSE(game.m_Moving);
    for (int s = 1; s <= 4; ++s) {
        for (int i = 1; i <= 8; ++i) {
            const int slot = 8 * s - 8 + i;
            EXPECT_EQ(game.m_ItemPos[slot], i <= 5 ? game.m_HomePos[slot] : CBelot4Players::kDeckPos) << slot;
        }
        EXPECT_TRUE(std::is_sorted(game.m_Hand.begin() + 8 * s - 7, game.m_Hand.begin() + 8 * s - 2)) << s;
    }
    EXPECT_EQ(game.m_DeckLayers, 2);

    game.m_Contract = 4;
    game.m_Phase = 3;
    game.m_DealRestPending = true;
    while (game.m_Phase != 5 && ticks < 200000) {
        game.GameFlowStep();
        ++ticks;
    }
    ASSERT_EQ(game.m_Phase, 5);
    EXPECT_EQ(game.m_DeckLayers, 1);
    std::set<int> codes;
    for (int s = 1; s <= 4; ++s) {
        EXPECT_TRUE(std::is_sorted(game.m_Hand.begin() + 8 * s - 7, game.m_Hand.begin() + 8 * s + 1)) << s;
        for (int i = 8 * s - 7; i <= 8 * s; ++i) {
            EXPECT_EQ(game.m_ItemPos[i], game.m_HomePos[i]);
            codes.insert(game.m_Hand[i]);
        }
    }
    EXPECT_EQ(codes.size(), 32u);
    EXPECT_EQ(*codes.rbegin(), 108); // the jack of spades, re-coded as the top trump
}

TEST_F(Belote4Flow, ATrickIsSettledOnceAndGatheredToItsWinner) {
    game.m_Phase = 5;
    game.m_Contract = 3;
    game.m_Leader = 2;
    game.m_LedCard = 28;
    game.m_TableCard = {0, 21, 28, 103, 26};
    for (int i = 1; i <= 32; i += 8) game.m_Hand[i] = 11; // cards are left: no end of deal
    game.m_TurnLimit = 25;
    game.GameFlowStep();
    EXPECT_EQ(game.m_TrickWinner, 3);
    EXPECT_EQ(game.m_Trick, 1);
    EXPECT_EQ(game.m_TrickWinnerOf[1], 3);
    EXPECT_FALSE(game.m_NoTrick1);
    EXPECT_TRUE(game.m_NoTrick2);
    EXPECT_EQ(game.m_DlgRezultat.m_nPoints1, 11 + 3 + 4);
    game.GameFlowStep();
    EXPECT_EQ(game.m_Trick, 1);
    EXPECT_EQ(game.m_DlgRezultat.m_nPoints1, 18);

    game.m_Belote[3][1] = 1;
    game.m_Moving = true;
    game.GatherStep(); // waits for the flying card
    EXPECT_EQ(game.m_TrickWinner, 3);
    game.m_Moving = false;
    game.GatherStep();
    EXPECT_EQ(game.m_TrickWinner, 0);
    EXPECT_EQ(game.m_Leader, 3);
    EXPECT_EQ(game.m_SeatOnTurn, 3);
    EXPECT_EQ(game.m_TableCard, (std::array<int, 5>{0, 0, 0, 0, 0}));
    EXPECT_EQ(game.m_LedCard, 0);
    EXPECT_EQ(game.m_Belote[3][1], 0);
    EXPECT_EQ(game.m_TurnCountdown, 25);
    EXPECT_TRUE(testkit::Script().opened.empty());
    game.GatherStep(); // nothing to gather
    EXPECT_EQ(game.m_Leader, 3);
}

TEST_F(Belote4Flow, TheLastGatheringScoresTheDealAndDealsAgain) {
    game.m_Phase = 5;
    game.m_Contract = 3;
    game.m_DeclarerSeat = 1;
    game.m_Trick = 8;
    game.m_TrickWinner = 2;
    game.m_FirstPlayer = 1;
    game.m_DlgRezultat.m_nPoints1 = 91;
    game.m_DlgRezultat.m_nPoints2 = 71;
    game.m_NoTrick1 = game.m_NoTrick2 = false;
    testkit::Script().Press(CDlgRezultat::IDD, IDOK);
    testkit::Script().Press(CDlgORezultat::IDD, IDOK);
    game.GatherStep();
    EXPECT_EQ(testkit::Script().opened, (std::vector<int>{CDlgRezultat::IDD, CDlgORezultat::IDD}));
    EXPECT_EQ(game.m_DlgResult.m_nTotal1, 9);
    EXPECT_EQ(game.m_DlgResult.m_nTotal2, 7);
    EXPECT_EQ(game.m_FirstPlayer, 2); // the next deal has begun
    EXPECT_EQ(game.m_DlgRezultat.m_nPoints1, 0);
}

// ---- an online table ------------------------------------------------------------------------

class Belote4Online : public Belote4Flow {
protected:
    void SetUp() override {
        Belote4Flow::SetUp();
        game.m_LocalGame = false;
        game.m_Online = true;
        game.m_Phase = 5;
        game.m_Contract = 3;
        game.m_DeclarerSeat = 1;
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

TEST_F(Belote4Online, TheHostEndsTheDealOnlyWhenEveryHandIsEmpty) {
    game.m_TableCreator = true;
    game.m_Hand[12] = 31; // seat 2 still holds a card
    game.GatherStep();
    EXPECT_EQ(game.m_Phase, 5);
    EXPECT_TRUE(shown.empty());

    game.m_Hand[12] = 0;
    game.m_TrickWinner = 1;
    HoldFromMover(game, "3");
    HoldBidFromMover(game, "1");
    game.GatherStep();
    EXPECT_EQ(shown, (std::vector<int>{CDlgRezultat::IDD, CDlgORezultat::IDD}));
    EXPECT_EQ(game.m_Phase, 6); // scored in 7, then waiting for the next deal
    EXPECT_FALSE(game.HasMessage());
    EXPECT_FALSE(game.HasMessage2());
    EXPECT_EQ(game.m_DlgResult.FirstFreeSlot(), 1);
}

TEST_F(Belote4Online, AnotherClientOrAWatcherLooksAtItsOwnHandAndDropsWhatWasHeldBack) {
    for (bool watching : {false, true}) {
        SCOPED_TRACE(watching);
        shown.clear();
        game.m_Watching = watching;
        game.m_Phase = 5;
        game.m_TrickWinner = 2;
        game.m_Hand[12] = 31; // another seat's card: not this client's business
        HoldFromMover(game, "3");
        HoldBidFromMover(game, "1");
        game.GatherStep();
        EXPECT_EQ(game.m_Phase, 6);
        EXPECT_FALSE(game.HasMessage());
        EXPECT_FALSE(game.HasMessage2());
        EXPECT_EQ(shown.size(), watching ? 0u : 2u);
    }
}

TEST_F(Belote4Online, TheHostDealsAgainWhenEverySeatIsReadyAndSeatsTheWaitingPersons) {
    game.m_TableCreator = true;
    game.m_Phase = 6;
    game.m_FirstPlayer = 2;
    game.m_SeatPerson[2] = true;
    game.m_SeatReady = {false, false, false, true, true};
    game.GameFlowStep();
    EXPECT_EQ(game.m_FirstPlayer, 2); // seat 2 is not ready yet

    game.m_SeatReady[2] = true;
    game.GameFlowStep();
    EXPECT_EQ(game.m_FirstPlayer, 3);
    EXPECT_FALSE(game.m_SeatReady[2]); // a person says again when ready
    EXPECT_TRUE(game.m_SeatReady[3]);  // a computer always is
    EXPECT_TRUE(game.m_DealFirstPending);

    game.m_SeatWaiting[4] = true;
    game.m_WaitingName[4] = "Dora";
    game.m_ShowInfo[4] = true;
    game.SeatWaitingPlayers();
    EXPECT_EQ(game.m_Name[4], "Dora");
    EXPECT_TRUE(game.m_SeatPerson[4]);
    EXPECT_TRUE(game.m_SeatReady[4]);
    EXPECT_FALSE(game.m_ShowInfo[4]);
    EXPECT_FALSE(game.m_SeatWaiting[4]);
    EXPECT_EQ(game.m_WaitingName[4], "");
}

// ---- the end of the game -------------------------------------------------------------------

class Belote4GameEnd : public Belote4Flow {
protected:
    // Prior deals, then the deal just scored; answers every box, Yes or No to a new game.
    void Finish(const std::vector<std::array<int, 2>>& prior, int g1, int g2, bool capot, bool newGame) {
        ScoreTwoSides(game, prior, g1, g2, capot);
        AnswerGameEndBoxes(boxes, newGame);
        game.CheckGameEnd();
    }
    std::vector<std::string> boxes;
};

TEST_F(Belote4GameEnd, TheGameIsPlayedTo151NeverEndingOnACapotOrEvenTotals) {
    const std::vector<TwoSidesEnd> cases = {
        {"below 151 the game goes on", {{50, 60}}, 10, 10, false, {}, 0, 0, ""},
        {"151 against 150: seats 1 and 3 win", {{140, 150}}, 11, 0, false, {"The game is won by A and C"}, 1, 0,
         "A and C against B and D scoring : 151 - 150w;"},
        {"140 against 151: seats 2 and 4 win", {{140, 140}}, 0, 11, false, {"The game is won by B and D"}, 0, 1,
         "A and C against B and D scoring : 140 - 151l;"},
        {"even totals: one more deal", {{150, 150}}, 10, 10, false,
         {"The score is even. There will be one more deal."}, 0, 0, ""},
        {"a capot does not end the game", {{140, 100}}, 25, 0, true, {"You can't end the game with capot."}, 0, 0, ""},
    };
    ExpectTwoSidesEnds(game, "Belot4", cases, boxes,
                       [this](const TwoSidesEnd& c) { Finish(c.prior, c.g1, c.g2, c.capot, true); });
}

TEST_F(Belote4GameEnd, ALongGameEndsByItsTrueTotals) {
    // Deals past the thirtieth still count: even totals above 151 are broken by the next deal.
    std::vector<std::array<int, 2>> prior(40, {4, 4});
    Finish(prior, 10, 0, false, false);
    EXPECT_EQ(game.m_DlgResult.m_nTotal1, 170);
    EXPECT_EQ(game.m_DlgResult.m_nTotal2, 160);
    EXPECT_EQ(game.m_DlgResult.Rows().size(), 41u);
    EXPECT_EQ(boxes, std::vector<std::string>{"The game is won by A and C"});
    EXPECT_EQ(game.m_DlgResult.m_nWon, 1);

    boxes.clear();
    std::vector<std::array<int, 2>> thirty(30, {5, 5});
    Finish(thirty, 0, 3, false, false);
    EXPECT_EQ(game.m_DlgResult.m_nTotal2, 153);
    EXPECT_EQ(boxes, std::vector<std::string>{"The game is won by B and D"});
}

TEST_F(Belote4GameEnd, TheStatisticsEntry) {
    game.m_Name[2] = "Bo;b";
    game.m_DlgResult.m_nTotal1 = 151;
    game.m_DlgResult.m_nTotal2 = 150;
    const std::int64_t at = 1'800'000'000;
    EXPECT_EQ(game.StatisticsText(at),
              StatisticsTimeStamp(LocalStatisticsTime(at)) + " A and C against Bob and D scoring : 151 - 150w;");
    game.m_DlgResult.m_nTotal1 = 140;
    game.m_DlgResult.m_nTotal2 = 151;
    const std::string lost = game.StatisticsText(at);
    EXPECT_EQ(lost.substr(lost.size() - 13), ": 140 - 151l;");
}

TEST_F(Belote4GameEnd, AWatcherRecordsNothing) {
    game.m_Online = true;
    game.m_LocalGame = false;
    game.m_Watching = true;
    game.m_DlgRezultat.m_nResult1 = 200;
    game.CheckGameEnd();
    EXPECT_EQ(game.m_DlgResult.FirstFreeSlot(), 0);
    EXPECT_TRUE(testkit::Script().opened.empty());
}

TEST_F(Belote4GameEnd, TheScoreSheetOfTheScoringCommand) {
    game.m_DlgResult.AddDeal(16, 10);
    game.m_Name[4] = "Dee";
    int rows = -1;
    testkit::Script().Do(CDlgORezultat::IDD, [&](CDialog& d) {
        rows = game.m_DlgResult.m_List.GetItemCount();
        game.ShowScoreSheet(); // a second Scoring while it is up opens nothing more
        d.ClickControl(IDOK);
    });
    game.ShowScoreSheet();
    EXPECT_EQ(rows, 1);
    EXPECT_EQ(game.m_DlgResult.m_strNames[4], "Dee");
    EXPECT_EQ(testkit::Script().opened, std::vector<int>{CDlgORezultat::IDD});
}

TEST_F(Belote4GameEnd, ADealThatEndsUnderTheOpenScoreSheetShowsInIt) {
    game.m_DlgResult.AddDeal(16, 10);
    game.m_DlgRezultat.m_nResult1 = 8;
    game.m_DlgRezultat.m_nResult2 = 9;
    int rows = -1;
    testkit::Script().Do(CDlgORezultat::IDD, [&](CDialog& d) {
        game.CheckGameEnd(); // the gathering step, run by a timer under Scoring's loop
        rows = game.m_DlgResult.m_List.GetItemCount();
        d.ClickControl(IDOK);
    });
    game.ShowScoreSheet();
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(game.m_DlgResult.m_nTotal2, 19);
    EXPECT_EQ(testkit::Script().opened, std::vector<int>{CDlgORezultat::IDD});
}

// ---- the turn clock -------------------------------------------------------------------------

TEST_F(Belote4Flow, TheTurnClockRunsOnlyWhereAPersonWaits) {
    ExpectTheHostsClockRunsOnlyForAWaitingPerson(game, 3);

    ExpectAPlayersClockStopsAtNothingAndAWatchersStands(game);
}

TEST_F(Belote4Flow, TheTurnClockEndsTheBoxesThatWaitForThePlayer) {
    game.m_LocalGame = false;
    game.m_Online = true;
    game.m_TurnLimit = 25;

    // The bidding box: no choice, a pass.
    game.m_Phase = 2;
    game.m_Bidder = 0;
    testkit::Script().Do(CDlgNaddavane::IDD, TurnClockRunsOut(game));
    game.m_DlgBidding.DoModal();
    EXPECT_EQ(game.m_DlgBidding.m_nBid, -1);
    EXPECT_EQ(game.m_TurnCountdown, 25);

    // The deal result, then the match sheet.
    game.m_Phase = 7;
    game.m_Contract = 3;
    game.m_DeclarerSeat = 1;
    ScoreUnderTheTurnClock(game, CDlgRezultat::IDD);
    EXPECT_EQ(game.m_TurnCountdown, 25);
    EXPECT_EQ(testkit::Script().opened,
              (std::vector<int>{CDlgNaddavane::IDD, CDlgRezultat::IDD, CDlgORezultat::IDD}));
    EXPECT_TRUE(testkit::Script().abandoned.empty());
}

// ---- a "No" to a new game from inside the game's own step --------------------------------

class Belote4InView : public GameInView {};

TEST_F(Belote4InView, TheStepsSetTheViewsTimersAgainFromTheSpeedsReadAtThatMoment) {
    auto* game = LocalGameInView<CBelot4Players>(view, "Belot4");
    ASSERT_NE(game, nullptr);
    ExpectStepsReadTheSpeeds(view, *game, {0, 31, 32, 33, 34}, 31, 11);
}

TEST_F(Belote4InView, NoToANewGameRetiresTheGameUntilTheNextSafeTick) {
    auto* game = LocalGameInView<CBelot4Players>(view, "Belot4");
    ASSERT_NE(game, nullptr);
    // The last trick of a deal that ends the game has just been settled.
    game->m_Phase = 5;
    game->m_Contract = 3;
    game->m_DeclarerSeat = 1;
    game->m_Trick = 8;
    game->m_TrickWinner = 1;
    game->m_SeatOnTurn = 1;
    game->m_NoTrick1 = game->m_NoTrick2 = false;
    game->m_DlgRezultat.m_nPoints1 = 100;
    game->m_DlgRezultat.m_nPoints2 = 62;
    game->m_DlgResult.AddDeal(150, 20);
    ExpectNoRetiresTheGameUntilTheNextSafeTick(view, {CDlgRezultat::IDD, CDlgORezultat::IDD, res::IDD_OK}, [&] {
        EXPECT_EQ(game->m_DlgResult.m_nTotal1, 160);
        EXPECT_EQ(game->m_DlgResult.m_nWon, 1);
    });
}

} // namespace
