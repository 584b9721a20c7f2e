// OKEY rules without a view: the okey of an indicator, the deal, takes, discards and rack moves
// with their refusals, the rack reader row by row, finished racks, the SHOW, the deal's points, the
// places, the winner and the record line, and the sheet's history.
#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "OkeyFixture.h"
#include "app/Random.h"

namespace {
using okeytest::OkeySnapshot;
using okeytest::OkeyTable;
using okeytest::W;

TEST(OkeyTiles, TheOkeyFollowsTheIndicatorAndTheOneFollowsTheThirteen) {
    EXPECT_EQ(okey::OkeyOf(213), 201);
    EXPECT_EQ(okey::OkeyOf(412), 413);
    EXPECT_EQ(okey::OkeyOf(105), 106);
    // What a message may name: the 106 codes, marked or not, and nothing else.
    for (int v : {101, 113, 413, 500, 1101, 1413, 1500})
        EXPECT_TRUE(okey::IsSentTileCode(v)) << v;
    for (int v : {0, 100, 114, 501, 514, 1000, 1114, 2101, -101, 600})
        EXPECT_FALSE(okey::IsSentTileCode(v)) << v;
    OkeyTable t(105);
    // The okey is wild, a false joker plays the okey's tile, a mark never counts.
    EXPECT_EQ(t.game->WorkingValue(106), W);
    EXPECT_EQ(t.game->WorkingValue(1106), W);
    EXPECT_EQ(t.game->WorkingValue(500), 106);
    EXPECT_EQ(t.game->WorkingValue(1500), 106);
    EXPECT_EQ(t.game->WorkingValue(1307), 307);
    EXPECT_EQ(t.game->WorkingValue(0), 0);
}

// ---- the deal --------------------------------------------------------------------------------------

TEST(OkeyDeal, EveryDealHoldsEachTileOnceWithTheStarterOnFifteen) {
    OkeyTable t;
    COKEY& g = *t.game;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        rnd::Seed(seed);
        const int before = g.m_SeatOnTurn;
        g.NewDeal();
        const int starter = g.m_SeatOnTurn;
        // The seat on turn moves on to start the deal.
        EXPECT_EQ(starter, before % 4 + 1) << seed;
        ASSERT_TRUE(g.TilesConsistent()) << seed;
        EXPECT_NE(g.m_indicator, 500);
        EXPECT_EQ(g.m_Phase, 1);
        EXPECT_EQ(g.m_stackCount[0], 3);
        for (int k = 1; k < 10; ++k)
            EXPECT_EQ(g.m_stackCount[static_cast<std::size_t>(k)], 5);
        for (int s = 1; s <= 4; ++s) {
            EXPECT_EQ(g.TilesInRack(s), s == starter ? 15 : 14) << seed;
            EXPECT_EQ(g.m_mustDiscard[static_cast<std::size_t>(s - 1)], s == starter);
            for (int c = 0; c < 17; ++c) {
                EXPECT_EQ(g.m_rack[s][1][c], 0);
                if (c >= 14 && !(c == 14 && s == starter)) {
                    EXPECT_EQ(g.m_rack[s][0][c], 0);
                }
                const int v = g.m_rack[s][0][c];
                // Every okey of seat 1 is marked, nothing else anywhere.
                if (v != 0) {
                    EXPECT_EQ(v >= 1000, s == 1 && v % 1000 == g.Okey()) << seed << " " << v;
                }
            }
        }
    }
}

TEST(OkeyDeal, TheNextDealStartsAfterTheSeatThatEndedThisOne) {
    OkeyTable t;
    COKEY& g = *t.game;
    rnd::Seed(3);
    g.NewDeal();
    const int starter = g.m_SeatOnTurn;
    // Two seats on, the seat on turn finishes: the seat after it starts, not the one after the starter.
    const int finisher = (starter + 1) % 4 + 1;
    g.m_SeatOnTurn = finisher;
    g.TakeDealPoints(finisher, 0, okey::kEndPileOut);
    g.NewDeal();
    EXPECT_EQ(g.m_SeatOnTurn, finisher % 4 + 1);
    EXPECT_NE(g.m_SeatOnTurn, starter % 4 + 1);
}

TEST(OkeyDeal, OneSeedDealsOneTableAndAJoinedClientWaitsForTheHost) {
    auto deal = [](std::uint32_t seed) {
        OkeyTable t;
        rnd::Seed(seed);
        t.game->SetUpPlayers();
        t.game->NewDeal();
        return OkeySnapshot(*t.game).values;
    };
    EXPECT_EQ(deal(7), deal(7));
    EXPECT_NE(deal(7), deal(8));

    OkeyTable joined;
    COKEY& g = *joined.game;
    g.m_bLocal = false;
    g.m_Online = true;
    g.m_TableCreator = false;
    g.m_Watching = true;
    joined.host.sent.clear();
    g.NewDeal();
    EXPECT_EQ(g.m_Phase, 0);
    EXPECT_EQ(g.TilesInRack(1) + g.m_stackCount[0] + g.m_indicator, 0);
    // A watcher says nothing of the deal; a seated client tells the server it is ready for it.
    EXPECT_TRUE(joined.host.sent.empty());
    g.m_Watching = false;
    g.NewDeal();
    EXPECT_EQ(joined.host.sent, std::vector<std::string>{"$|y"});
}

TEST(OkeyDeal, ANewGameStartsEverySeatAndTheSheetAtTwenty) {
    OkeyTable t;
    COKEY& g = *t.game;
    g.m_score = {3, -2, 11, 7};
    g.RecordHistory();
    g.m_ExtraTimeUsed = 1;
    g.m_Name[2] = "Newcomer";
    g.NewGame();
    EXPECT_EQ(g.m_score, (std::array<int, 4>{20, 20, 20, 20}));
    for (int s = 1; s <= 4; ++s) {
        EXPECT_EQ(g.m_resultDlg.m_nTotals[s], 20);
        EXPECT_EQ(g.m_resultDlg.m_nScores[s][0], CResultOKEY::kEmpty);
    }
    EXPECT_EQ(g.m_ExtraTimeUsed, 0);
    EXPECT_EQ(g.m_StartName[2], "Newcomer");
}

// ---- takes, discards, rack moves ----------------------------------------------------------------------

TEST(OkeyMoves, TakesComeFromTheStackOrThePreviousPileAndMarkSeatOnesOkey) {
    OkeyTable t(205); // okey 206
    COKEY& g = *t.game;
    t.Stack(0, {101, 206});
    t.Pile(4, {307, 206});
    t.Pile(1, {412});
    t.Turn(1, true);
    ASSERT_TRUE(g.TakeTile(10, 1, 3));
    EXPECT_EQ(g.m_rack[1][0][3], 1206);
    EXPECT_EQ(g.m_discardCount[3], 1);
    EXPECT_TRUE(g.m_mustDiscard[0]);
    EXPECT_FALSE(g.m_mustDraw[0]);
    // The previous seat's pile and both turn markers are repainted.
    const CPoint mark1 = g.m_seatMarkPos[0], mark4 = g.m_seatMarkPos[3];
    EXPECT_TRUE(t.host.Painted(CRect(mark1.x - 20, mark1.y - 30, mark1.x + 20, mark1.y + 30)));
    EXPECT_TRUE(t.host.Painted(CRect(mark4.x - 20, mark4.y - 30, mark4.x + 20, mark4.y + 30)));

    // The mark goes with a discard; the turn passes on.
    ASSERT_TRUE(g.DiscardTile(3, 1));
    EXPECT_EQ(g.m_discard[0][1], 206);
    EXPECT_EQ(g.m_SeatOnTurn, 2);
    EXPECT_TRUE(g.m_mustDraw[1]);
    EXPECT_EQ(g.m_discardsThisDeal, 1);
    // Seat 2 takes from seat 1's pile; a computer seat's okey stays plain.
    ASSERT_TRUE(g.TakeTile(10, 2, 104));
    EXPECT_EQ(g.m_rack[2][1][4], 206);
    ASSERT_TRUE(g.DiscardTile(104, 2));
    ASSERT_TRUE(g.TakeTile(0, 3, 0));
    EXPECT_EQ(g.m_rack[3][0][0], 206);
    EXPECT_EQ(g.m_stackCount[0], 1);
    EXPECT_EQ(g.m_stack[0][1], 0);
    ASSERT_TRUE(g.DiscardTile(0, 3));
    EXPECT_EQ(g.m_SeatOnTurn, 4);
    ASSERT_TRUE(g.TakeTile(10, 4, 0)); // seat 4 from seat 3's pile
    ASSERT_TRUE(g.DiscardTile(0, 4));
    EXPECT_EQ(g.m_SeatOnTurn, 1);
}

TEST(OkeyMoves, ARefusedMoveChangesNothingAndIsReported) {
    struct Case {
        const char* what;
        bool (*move)(COKEY&);
    };
    const Case cases[] = {
        {"seat 0", [](COKEY& g) { return g.TakeTile(0, 0, 5); }},
        {"seat 5", [](COKEY& g) { return g.TakeTile(0, 5, 5); }},
        {"source 11", [](COKEY& g) { return g.TakeTile(11, 1, 5); }},
        {"source -1", [](COKEY& g) { return g.TakeTile(-1, 1, 5); }},
        {"slot 17", [](COKEY& g) { return g.TakeTile(0, 1, 17); }},
        {"slot 200", [](COKEY& g) { return g.TakeTile(0, 1, 200); }},
        {"slot -1", [](COKEY& g) { return g.TakeTile(0, 1, -1); }},
        {"filled slot", [](COKEY& g) { return g.TakeTile(0, 1, 0); }},
        {"empty stack", [](COKEY& g) { return g.TakeTile(2, 1, 5); }},
        {"empty pile",
         [](COKEY& g) {
             g.m_discardCount[3] = 0;
             g.m_discard[3][0] = 0;
             g.m_discard[3][1] = 0;
             return g.TakeTile(10, 1, 5);
         }},
        {"take out of turn", [](COKEY& g) { return g.TakeTile(0, 2, 5); }},
        {"discard before the take", [](COKEY& g) { return g.DiscardTile(0, 1); }},
        {"take after the deal",
         [](COKEY& g) {
             g.m_Phase = 2;
             return g.TakeTile(0, 1, 5);
         }},
        {"discard an empty slot",
         [](COKEY& g) {
             g.m_mustDraw[0] = false;
             g.m_mustDiscard[0] = true;
             return g.DiscardTile(9, 1);
         }},
        {"discard onto a full pile",
         [](COKEY& g) {
             g.m_mustDraw[0] = false;
             g.m_mustDiscard[0] = true;
             for (int i = 0; i < 50; ++i)
                 g.m_discard[0][i] = 101;
             g.m_discardCount[0] = 50;
             return g.DiscardTile(0, 1);
         }},
        {"move from an empty slot", [](COKEY& g) { return g.MoveRackTile(9, 10, 1); }},
        {"move onto a tile", [](COKEY& g) { return g.MoveRackTile(0, 1, 1); }},
        {"move to slot 117", [](COKEY& g) { return g.MoveRackTile(0, 117, 1); }},
        {"move at seat 7", [](COKEY& g) { return g.MoveRackTile(0, 5, 7); }},
        {"finish type 4", [](COKEY& g) { return g.DeclareFinish(1, 0, 4); }},
        {"finish on an empty slot", [](COKEY& g) { return g.DeclareFinish(1, 9, 1); }},
    };
    for (const Case& c : cases) {
        OkeyTable t;
        COKEY& g = *t.game;
        t.Row(1, 0, {101, 102, 103});
        t.Stack(0, {301});
        t.Pile(4, {307, 308});
        t.Turn(1, true);
        c.move(g); // the case's own set-up first
        const OkeySnapshot before(g);
        t.host.reports.clear();
        EXPECT_FALSE(c.move(g)) << c.what;
        EXPECT_TRUE(OkeySnapshot(g) == before) << c.what;
        EXPECT_EQ(t.host.reports.size(), 1u) << c.what;
        EXPECT_TRUE(t.host.sent.empty()) << c.what;
    }
}

TEST(OkeyMoves, MovesGoToTheTableOnlyWhereSomeoneMustSeeThem) {
    struct Case {
        bool host, watching, person2, watchers;
        int seat;
        bool sent;
    };
    const Case cases[] = {
        {false, false, false, false, 1, true},  // a joined player's own move
        {false, false, false, false, 2, false}, // never another seat's
        {false, true, false, false, 1, false},  // a watcher sends nothing
        {true, false, false, false, 1, false},  // a host alone with computers
        {true, false, false, false, 3, false},
        {true, false, false, true, 3, true},  // ...unless a watcher follows
        {true, false, true, false, 3, true},  // or a person sits
        {true, false, true, false, 2, false}, // but never for the person's seat
        {true, false, true, false, 1, true},
    };
    for (const Case& c : cases) {
        OkeyTable t;
        COKEY& g = *t.game;
        g.m_Online = true;
        g.m_bLocal = false;
        g.m_TableCreator = c.host;
        g.m_Watching = c.watching;
        g.m_SeatPerson[2] = c.person2;
        g.m_bWatchersPresent = c.watchers;
        g.m_TurnLimit = 10;
        t.Stack(0, {301});
        t.Row(c.seat, 0, {101});
        t.Turn(c.seat, true);
        ASSERT_TRUE(g.TakeTile(0, c.seat, 105));
        ASSERT_TRUE(g.MoveRackTile(105, 7, c.seat));
        ASSERT_TRUE(g.DiscardTile(0, c.seat));
        const std::vector<std::string> want =
            c.sent ? std::vector<std::string>{"$|l|0|105", "$|m|105|7|" + std::to_string(c.seat), "$|k|0"}
                   : std::vector<std::string>{};
        EXPECT_EQ(t.host.sent, want) << c.host << c.watching << c.person2 << c.watchers << c.seat;
    }
}

TEST(OkeyMoves, TheClockGivesFortySecondsUpToTheFourthDiscardAndThirtyAfter) {
    OkeyTable t;
    COKEY& g = *t.game;
    g.m_Online = true;
    g.m_bLocal = false;
    g.m_TableCreator = true;
    g.m_TurnLimit = 10;
    for (int i = 0; i < 6; ++i)
        t.Stack(i + 1, {101 + i, 201 + i});
    t.Row(1, 0, {301, 302, 303, 304, 305, 306});
    std::vector<int> clocks;
    for (int i = 0; i < 6; ++i) {
        const int seat = g.m_SeatOnTurn;
        t.game->m_mustDraw[static_cast<std::size_t>(seat - 1)] = true;
        ASSERT_TRUE(g.TakeTile(g.TakeableStack(), seat, 10));
        clocks.push_back(g.m_TurnCountdown);
        ASSERT_TRUE(g.DiscardTile(10, seat));
        clocks.push_back(g.m_TurnCountdown);
    }
    // The fourth discard is counted after its clock: it still gives forty.
    EXPECT_EQ(clocks, (std::vector<int>{40, 40, 40, 40, 40, 40, 40, 40, 30, 30, 30, 30}));
}

// ---- the rack reader -------------------------------------------------------------------------------

TEST(OkeyReader, RowsSplitIntoMeldsAsTheGreedyReaderReadsThem) {
    struct Row {
        const char* what;
        std::vector<int> values;
        bool melds;
    };
    const Row rows[] = {
        {"empty row", {}, true},
        {"12 13 1 rises", {112, 113, 101}, true},
        {"13 1 2 does not", {113, 101, 102}, false},
        {"1 13 12 falls", {101, 113, 112}, true},
        {"2 1 13 does not", {102, 101, 113}, false},
        {"11 12 13 1", {311, 312, 313, 301}, true},
        {"1 to 13 and 1 falling",
         {401, 413, 412, 411, 410, 409, 408, 407, 406, 405, 404, 403, 402, 401},
         true},
        {"a group of three colours", {105, 205, 305}, true},
        {"a group with one code twice", {105, 205, 105}, false},
        {"a group of four", {105, 205, 305, 405}, true},
        {"a fifth after a group of four stands alone", {105, 205, 305, 405, 205}, false},
        {"a group of four then a run", {105, 205, 305, 405, 305, 306, 307}, true},
        {"melds side by side", {101, 102, 103, 207, 307, 407}, true},
        {"melds apart", {0, 101, 102, 103, 0, 0, 207, 307, 407}, true},
        {"no meld across a gap", {101, 102, 0, 103}, false},
        {"a pair alone", {101, 102}, false},
        {"wild wild and any tile", {W, W, 309}, true},
        {"wild wild 5 6 reads 3 4 5 6", {W, W, 105, 106}, true},
        {"wild wild 12 falls as 1 13 12", {W, W, 212, 211}, true},
        {"wild before a 1 starts nothing", {W, 101, 102, 103}, false},
        {"wild in a group", {105, W, 305}, true},
        {"wild in a run", {105, W, 107, 108}, true},
        {"wild as the 13 of 12 13 1", {212, W, 201}, true},
        {"wild as the 13 of 1 13 12", {201, W, 212}, true},
        {"a group first rejects 5 W W 8 9", {105, W, W, 108, 109}, false},
        {"9 8 W W 5 falls", {109, 108, W, W, 105}, true},
        {"colours must agree in a run", {101, 102, 203}, false},
        {"a run of four and a group", {101, 102, 103, 104, 0, 313, 413, 113}, true},
    };
    for (const Row& r : rows) {
        std::array<int, 17> v{};
        for (std::size_t i = 0; i < r.values.size(); ++i)
            v[i] = r.values[i];
        EXPECT_EQ(COKEY::IsMeldSequence(v.data(), 17), r.melds) << r.what;
    }
}

TEST(OkeyReader, FinishedRacksAreReadByKind) {
    // Indicator 205: the 206 is wild, a false joker plays the 206.
    const std::vector<int> rising{101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 101};
    std::vector<int> falling{0, 0, 101, 113, 112, 111, 110, 109, 108, 107, 106, 105, 104, 103, 102, 101};
    std::vector<int> wildFirst = rising;
    wildFirst[0] = 206;
    struct Rack {
        const char* what;
        std::vector<int> row0, row1;
        int excluded;
        int kind;
    };
    const std::vector<int> pairs{101, 101, 203, 203, 305, 305, 407, 407, 109, 109, 211, 211, 313, 313};
    std::vector<int> pairsWithOkey = pairs;
    pairsWithOkey[13] = 206;
    std::vector<int> pairsToFifteen{0, 0};
    pairsToFifteen.insert(pairsToFifteen.end(), pairs.begin(), pairs.end());
    const Rack racks[] = {
        {"arranged rising", rising, {}, -1, 3},
        {"arranged falling from column 2", falling, {}, -1, 3},
        {"arranged in row 1 with the finishing tile in row 0", {408}, rising, 0, 3},
        {"arranged starting on a wild", wildFirst, {}, -1, 3},
        {"arranged split over the rows is melds",
         {101, 102, 103, 104, 105, 106, 107},
         {108, 109, 110, 111, 112, 113, 101},
         -1,
         1},
        {"arranged with a gap is melds",
         {101, 102, 103, 104, 105, 106, 107, 0, 108, 109, 110, 111, 112, 113, 101},
         {},
         -1,
         1},
        {"seven pairs along a row", pairs, {}, -1, 2},
        {"seven pairs ending in column 15", pairsToFifteen, {}, -1, 2},
        {"a pair of a tile and the okey", pairsWithOkey, {}, -1, 2},
        {"pairs in columns", {101, 203, 305, 407, 109, 211, 313}, {101, 203, 305, 407, 109, 211, 313}, -1, 2},
        {"the finishing tile left out",
         {101, 102, 103, 0, 207, 307, 407, 0, 310, 311, 312},
         {412, 413, 401, 0, 111, 211, 311, 0, 405},
         108,
         1},
        {"marked tiles read plain and a marked okey wild",
         {1101, 1102, 1206, 0, 207, 307, 407, 0, 310, 311, 312},
         {412, 413, 401, 0, 111, 211, 311},
         -1,
         1},
        {"a false joker plays the okey's tile", {204, 205, 500, 0, 1500, 206, 306}, {}, -1, 1},
        {"one loose tile",
         {101, 102, 103, 0, 207, 307, 407, 0, 310, 311, 312},
         {412, 413, 401, 0, 111, 211, 311, 0, 405},
         -1,
         0},
        {"a pair short of a partner", {101, 101, 203}, {}, -1, 0},
    };
    for (const Rack& r : racks) {
        OkeyTable t(205);
        t.Row(1, 0, r.row0);
        t.Row(1, 1, r.row1);
        EXPECT_EQ(t.game->CheckRack(1, r.excluded), r.kind) << r.what;
    }
}

// ---- the SHOW, the finish, the points -------------------------------------------------------------

TEST(OkeyPoints, AShowTakesAPointFromEverySeatWithThreeOrMore) {
    struct Case {
        int seat;
        std::array<int, 4> before, after;
    };
    const Case cases[] = {
        {1, {20, 3, 2, 1}, {20, 2, 2, 1}},
        {1, {5, 20, 20, 20}, {5, 19, 19, 19}},
        {3, {20, 2, 20, 3}, {19, 2, 20, 2}},
    };
    for (const Case& c : cases) {
        OkeyTable t;
        COKEY& g = *t.game;
        g.m_score = c.before;
        g.DisplayShow(c.seat, 4);
        EXPECT_EQ(g.m_score, c.after) << c.seat;
        // A notice with its text above the button, whoever showed.
        const std::string notice =
            c.seat == 1
                ? CMain::Tr("You displayed a SHOW \n Points of other players are reduced by 1")
                : "A SHOW was displayed by P" + std::to_string(c.seat) + ". Your points are reduced by 1";
        EXPECT_EQ(t.boxes, std::vector<std::string>{"info: " + notice}) << c.seat;
        for (int s = 1; s <= 4; ++s)
            EXPECT_EQ(g.m_resultDlg.m_nScores[s][0], c.after[static_cast<std::size_t>(s - 1)]);
    }
}

TEST(OkeyPoints, AShowAndAFinishTellTheTable) {
    OkeyTable t(205);
    COKEY& g = *t.game;
    g.m_Online = true;
    g.m_bLocal = false;
    g.m_TableCreator = false;
    t.Row(1, 0, {205, 101});
    g.DisplayShow(1, 0);
    EXPECT_EQ(t.host.sent, (std::vector<std::string>{"$|j|0", "X|20 : 19 : 19 : 19"}));
    t.host.sent.clear();
    g.DisplayShow(2, 3); // another client's show is not told again
    EXPECT_EQ(t.host.sent, (std::vector<std::string>{"X|19 : 19 : 18 : 18"}));
    t.host.sent.clear();
    ASSERT_TRUE(g.DeclareFinish(1, 1, 1));
    // The finish, then, once it is back from the server, the deal end's score line and a client's
    // ready.
    EXPECT_EQ(t.host.sent, (std::vector<std::string>{"$|o|1|1"}));
    g.FinishOwnDeal();
    EXPECT_EQ(t.host.sent, (std::vector<std::string>{"$|o|1|1", "X|19 : 17 : 16 : 16", "R"}));
}

TEST(OkeyPoints, TheLossTableWithTheOkeyFinish) {
    EXPECT_EQ(COKEY::FinishLoss(1, false), 2);
    EXPECT_EQ(COKEY::FinishLoss(1, true), 4);
    EXPECT_EQ(COKEY::FinishLoss(2, false), 8);
    EXPECT_EQ(COKEY::FinishLoss(2, true), 12);
    EXPECT_EQ(COKEY::FinishLoss(3, false), 16);
    EXPECT_EQ(COKEY::FinishLoss(3, true), 20);

    struct Case {
        int seat, kind, tile;
        std::array<int, 4> after;
        std::string box;
    };
    const Case cases[] = {
        {1,
         1,
         206,
         {20, 16, 16, 16},
         "You finished the game normally with OKAY \n Points of other players are reduced by 4"},
        {1,
         1,
         500,
         {20, 18, 18, 18},
         "You finished the game normally \n Points of other players are reduced by 2"},
        {1,
         1,
         1206,
         {20, 16, 16, 16},
         "You finished the game normally with OKAY \n Points of other players are reduced by 4"},
        {1,
         3,
         101,
         {20, 4, 4, 4},
         "You finished the game with arranged \n Points of other players are reduced by 16"},
        {3, 2, 101, {12, 12, 20, 12}, "P3 finished the game with doubles \n Your points are reduced by 8"},
        {2,
         2,
         206,
         {8, 20, 8, 8},
         "P2 finished the game with doubles with OKAY \n Your points are reduced by 12"},
        {4, 1, 206, {16, 16, 16, 20}, "P4 finished the game normally with OKAY \n Your points are reduced by 4"},
        {4,
         3,
         206,
         {0, 0, 0, 20},
         "P4 finished the game with arranged with OKAY \n Your points are reduced by 20"},
        {1, 4, 0, {19, 19, 19, 19}, "The Tiles Finished! \n Your Points are reduced by 1."},
    };
    for (const Case& c : cases) {
        OkeyTable t(205);
        COKEY& g = *t.game;
        t.Row(c.seat, 1, {0, 0, c.tile});
        const std::string box = g.TakeDealPoints(c.seat, c.kind == 4 ? 1 : 102, c.kind);
        EXPECT_EQ(g.m_score, c.after) << c.seat << " " << c.kind;
        EXPECT_EQ(box, c.box);
        EXPECT_EQ(g.m_Phase, 2);
        EXPECT_EQ(g.m_endKind, c.kind);
        EXPECT_EQ(g.m_endSeat, c.seat);
    }
}

TEST(OkeyPoints, PlacesShareTiesAndTheWinnerBoxNamesEveryFirst) {
    const std::string one = CMain::Tr("The game profit2"), many = CMain::Tr("The game profit"),
                      andWord = CMain::Tr("and");
    struct Case {
        std::array<int, 4> points;
        std::array<int, 4> places;
        std::string winner;
        bool won;
    };
    const Case cases[] = {
        {{12, 4, -2, 8}, {1, 3, 4, 2}, one + " P1", true},
        {{4, 12, 12, 0}, {3, 1, 1, 4}, many + " P2 " + andWord + " P3", false},
        {{9, 1, 9, 9}, {1, 4, 1, 1}, many + " P1 " + andWord + " P3 " + andWord + " P4", true},
    };
    for (const Case& c : cases) {
        OkeyTable t;
        COKEY& g = *t.game;
        g.m_score = c.points;
        for (int s = 1; s <= 4; ++s)
            EXPECT_EQ(g.SeatPlace(s), c.places[static_cast<std::size_t>(s - 1)]);
        bool won = false;
        EXPECT_EQ(g.WinnerText(won), c.winner);
        EXPECT_EQ(won, c.won);
        EXPECT_EQ(g.WinnerMark(won), std::to_string(c.places[0]));
    }
}

TEST(OkeyPoints, TheRecordLineAtAFixedTime) {
    OkeyTable t;
    COKEY& g = *t.game;
    g.m_Name[2] = "Bad|Name;";
    g.m_score = {7, 7, -1, 3};
    std::tm at{};
    at.tm_mday = 3;
    at.tm_mon = 1;
    at.tm_year = 126;
    at.tm_hour = 23;
    at.tm_min = 5;
    at.tm_isdst = -1;
    const std::int64_t when = std::mktime(&at);
    EXPECT_EQ(g.StatisticsLine(when), "<03.02.2026 23:05> P1, BadName, P3, P4 scoring - 7 : 7 : -1 : 3w;");
    g.m_score = {6, 7, -1, 3};
    EXPECT_EQ(g.StatisticsLine(when).substr(18), " P1, BadName, P3, P4 scoring - 6 : 7 : -1 : 3l;");
    EXPECT_EQ(g.ScoreLine(), "6 : 7 : -1 : 3");
    EXPECT_EQ(g.StatisticsKey(), "OKEY");
}

TEST(OkeyPoints, TheSheetKeepsFiftyEntriesAndSkipsTheDealThatEndsTheGame) {
    OkeyTable t;
    COKEY& g = *t.game;
    for (int k = 0; k < 60; ++k) {
        g.m_score = {k, 20, 20, 20 + k};
        g.RecordHistory();
    }
    EXPECT_EQ(g.m_resultDlg.m_nScores[1][49], 49);
    EXPECT_EQ(g.m_resultDlg.m_nScores[4][49], 69);

    OkeyTable end;
    COKEY& e = *end.game;
    e.m_score = {5, 20, 20, 20};
    e.BookDeal();
    EXPECT_FALSE(e.GameOver());
    e.m_score = {0, 20, 20, 20};
    e.BookDeal();
    EXPECT_TRUE(e.GameOver());
    EXPECT_EQ(e.m_resultDlg.m_nScores[1][0], 5);
    EXPECT_EQ(e.m_resultDlg.m_nScores[1][1], CResultOKEY::kEmpty);
    // The first-deal mark waits for every seat above 18.
    e.m_score = {19, 19, 20, 19};
    EXPECT_TRUE(e.StartMarkDue());
    e.m_score = {19, 18, 20, 19};
    EXPECT_FALSE(e.StartMarkDue());
}

TEST(OkeyPoints, TheScoreSheetShowsTheNamesAndPoints) {
    OkeyTable t;
    COKEY& g = *t.game;
    g.m_score = {11, 12, 13, 14};
    g.ShowScoreSheet();
    EXPECT_EQ(t.boxes.size(), 1u);
    EXPECT_EQ(g.m_resultDlg.m_strNames[3], "P3");
    EXPECT_EQ(g.m_resultDlg.Rows()[0], (std::vector<std::string>{"11", "12", "13", "14"}));
}

} // namespace

namespace {
using okeytest::OkeyTable;

TEST(OkeyMoves, TheAutomaticMoveTakesFromTheLowestStackAndKeepsMarkedTilesLast) {
    struct Case {
        const char* what;
        std::vector<int> row0, row1;
        bool take;
        int discarded; // the pile's new tile, or the slot the take filled
    };
    const Case cases[] = {
        {"the take into the first empty column", {101, 0, 102}, {}, true, 1},
        {"an unmarked tile of row 0 first", {1101, 0, 205}, {301}, false, 205},
        {"then one of row 1", {1101, 1102}, {0, 301}, false, 301},
        {"a marked tile only when nothing else is left, row 0 first", {0, 1102}, {1101}, false, 102},
    };
    for (const Case& c : cases) {
        OkeyTable t;
        COKEY& g = *t.game;
        t.Row(1, 0, c.row0);
        t.Row(1, 1, c.row1);
        t.Stack(1, {401, 402});
        t.Turn(1, c.take);
        g.AutoMove();
        if (c.take) {
            EXPECT_EQ(g.m_rack[1][0][c.discarded], 402) << c.what;
            EXPECT_EQ(g.m_stackCount[1], 1);
        } else {
            ASSERT_EQ(g.m_discardCount[0], 1) << c.what;
            EXPECT_EQ(g.m_discard[0][0], c.discarded) << c.what;
        }
    }
    // Nothing while another seat is on turn, a question is open, the deal is over or a tile is held.
    for (int blocked = 0; blocked < 4; ++blocked) {
        OkeyTable t;
        COKEY& g = *t.game;
        t.Row(1, 0, {101});
        t.Stack(0, {401});
        t.Turn(1, true);
        if (blocked == 0) g.m_SeatOnTurn = 2;
        if (blocked == 1) g.m_busy = true;
        if (blocked == 2) g.m_Phase = 2;
        if (blocked == 3) g.m_picked = 0;
        const okeytest::OkeySnapshot before(g);
        g.AutoMove();
        EXPECT_TRUE(okeytest::OkeySnapshot(g) == before) << blocked;
    }
}

} // namespace
