// Domino rules without a view: the set's order, deal counts, which tiles fit, how a lay is turned
// and what a refused lay leaves, who wins a finished deal, the end a drop lands on, the hand
// slots of long hands, the computer's score terms and choice, and whole seeded deals between
// computer seats.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "FakeGameHost.h"
#include "app/Random.h"
#include "games/domino/Domino.h"
#include "platform/Profile.h"

namespace {

using domino::HandTile;
using domino::MoveCandidate;
using domino::TileFace;

struct Pips {
    int a, b;
};

// A host that also keeps the diagnostics sent to the server.
class DominoHost : public FakeGameHost {
public:
    DominoHost() : FakeGameHost("Domino2") {}
    std::vector<std::string> reports;
    void ReportToServer(const std::string& text) override { reports.push_back(text); }
};

std::unique_ptr<CDomino> MakeDomino(int players, int set) {
    std::unique_ptr<CDomino> d;
    if (players == 2) {
        auto t = std::make_unique<CDomino2Players>(set);
        t->m_bLocal = true;
        t->InitSeats();
        d = std::move(t);
    } else if (players == 3) {
        auto t = std::make_unique<CDomino3Players>(set);
        t->m_bLocal = true;
        t->InitSeats();
        d = std::move(t);
    } else {
        auto t = std::make_unique<CDomino4Players>(set);
        t->m_bLocal = true;
        t->InitSeats();
        d = std::move(t);
    }
    return d;
}

// A table laid out by hand from a full boneyard: the line from the left end, then each seat's hand.
std::unique_ptr<CDomino> MakePosition(int players, int set, const std::vector<Pips>& line,
                                      const std::vector<std::vector<Pips>>& hands, int turn) {
    auto d = MakeDomino(players, set);
    d->ResetTable();
    for (const Pips& t : line)
        EXPECT_TRUE(d->AppendFromBoneyard(t.a, t.b)) << t.a << t.b;
    for (std::size_t s = 0; s < hands.size(); ++s)
        for (const Pips& t : hands[s])
            EXPECT_TRUE(d->TakeFromBoneyard(static_cast<int>(s), t.a, t.b)) << t.a << t.b;
    d->m_SeatOnTurn = turn;
    return d;
}

std::vector<Pips> HandOf(const CDomino& d, int seat) {
    std::vector<Pips> out;
    for (int i = 0; i < d.m_nHandCount[static_cast<std::size_t>(seat)]; ++i)
        out.push_back({d.m_Hand[static_cast<std::size_t>(seat)][static_cast<std::size_t>(i)].a,
                       d.m_Hand[static_cast<std::size_t>(seat)][static_cast<std::size_t>(i)].b});
    return out;
}

std::string LineText(const CDomino& d) {
    std::string s;
    for (int k = 0; k < d.m_nLineCount; ++k)
        s += std::to_string(d.m_Line[static_cast<std::size_t>(k)].a) +
             std::to_string(d.m_Line[static_cast<std::size_t>(k)].b) + " ";
    return s;
}

// Everything a refused move must leave alone.
std::string TableText(const CDomino& d) {
    std::string s = LineText(d) + "|" + std::to_string(d.m_nLeftEnd) + std::to_string(d.m_nRightEnd) + "|";
    for (int seat = 0; seat < d.m_PlayerCount; ++seat) {
        for (const Pips& t : HandOf(d, seat))
            s += std::to_string(t.a) + std::to_string(t.b) + " ";
        s += "/" + std::to_string(d.m_nLastPlayMark[static_cast<std::size_t>(seat)]) + "|";
    }
    for (int r = 0; r < d.m_nBoneyardCount; ++r)
        s += std::to_string(d.m_Boneyard[static_cast<std::size_t>(r)].a) +
             std::to_string(d.m_Boneyard[static_cast<std::size_t>(r)].b);
    return s + "|" + std::to_string(d.m_SeatOnTurn) + "|" + std::to_string(d.m_TurnCountdown);
}

bool ShowsPip(int a, int b, int pip) {
    return a == pip || b == pip;
}

// ---- the set, the deal ----------------------------------------------------------------------------

TEST(DominoSet, BuildSetRunsEachLowPipThroughTheHigherOnes) {
    struct Case {
        int range, size;
        std::vector<std::pair<int, Pips>> spots;
    };
    const std::vector<Case> cases{
        {7,
         28,
         {{0, {0, 0}}, {1, {0, 1}}, {6, {0, 6}}, {7, {1, 1}}, {12, {1, 6}}, {13, {2, 2}}, {27, {6, 6}}}},
        {10, 55, {{0, {0, 0}}, {9, {0, 9}}, {10, {1, 1}}, {19, {2, 2}}, {53, {8, 9}}, {54, {9, 9}}}},
    };
    for (const Case& c : cases) {
        auto d = MakeDomino(2, 0);
        d->m_nBoneyardCount = 0;
        d->BuildSet(c.range);
        ASSERT_EQ(d->m_nBoneyardCount, c.size) << c.range;
        for (const auto& [i, t] : c.spots)
            EXPECT_EQ(d->m_Boneyard[static_cast<std::size_t>(i)], (TileFace{t.a, t.b}))
                << c.range << " entry " << i;
        for (int i = 1; i < c.size; ++i) {
            const TileFace p = d->m_Boneyard[static_cast<std::size_t>(i - 1)],
                           q = d->m_Boneyard[static_cast<std::size_t>(i)];
            EXPECT_LE(q.a, q.b);
            EXPECT_TRUE(p.a < q.a || (p.a == q.a && p.b < q.b)) << c.range << " entry " << i;
        }
    }
}

TEST(DominoSet, EveryDealGivesSixTilesASeatAndOneToTheLine) {
    struct Case {
        int players, set, boneyard;
    };
    const std::vector<Case> cases{{2, 0, 15}, {3, 0, 9}, {4, 0, 3}, {2, 1, 42}, {3, 1, 36}, {4, 1, 30}};
    for (const Case& c : cases) {
        rnd::Seed(11);
        auto d = MakeDomino(c.players, c.set);
        d->m_nStarter = c.players - 1;
        d->NewDeal();
        for (int s = 0; s < c.players; ++s)
            EXPECT_EQ(d->m_nHandCount[static_cast<std::size_t>(s)], 6) << c.players << "/" << c.set;
        EXPECT_EQ(d->m_nLineCount, 1);
        EXPECT_EQ(d->m_nBoneyardCount, c.boneyard) << c.players << "/" << c.set;
        // The start tile lies as it lay in the boneyard.
        EXPECT_LE(d->m_Line[0].a, d->m_Line[0].b);
        EXPECT_EQ(d->m_nLeftEnd, d->m_Line[0].a);
        EXPECT_EQ(d->m_nRightEnd, d->m_Line[0].b);
        EXPECT_EQ(d->m_SeatOnTurn, c.players - 1);
        EXPECT_EQ(d->m_nFirstSeat, c.players - 1);
        EXPECT_TRUE(d->TableConsistent());
    }
}

TEST(DominoSet, OneSeedDealsOneTable) {
    auto dealt = [](std::uint32_t seed) {
        rnd::Seed(seed);
        auto d = MakeDomino(4, 1);
        d->NewDeal();
        return std::to_string(d->m_SeatOnTurn) + TableText(*d);
    };
    EXPECT_EQ(dealt(5), dealt(5));
    EXPECT_NE(dealt(5), dealt(6));
}

TEST(DominoSet, NamedTilesComeOnlyFromTheBoneyard) {
    auto d = MakeDomino(2, 0);
    d->ResetTable();
    // Held the way the boneyard keeps it.
    ASSERT_TRUE(d->TakeFromBoneyard(1, 6, 0));
    EXPECT_EQ(HandOf(*d, 1)[0].a, 0);
    EXPECT_EQ(HandOf(*d, 1)[0].b, 6);
    // On the line as named.
    ASSERT_TRUE(d->AppendFromBoneyard(5, 3));
    EXPECT_EQ(LineText(*d), "53 ");
    const std::string before = TableText(*d);
    struct Bad {
        int seat, a, b;
    };
    for (const Bad& bad :
         std::vector<Bad>{{0, 6, 0}, {0, 3, 5}, {0, 7, 1}, {0, -1, 0}, {0, 9, 9}, {2, 1, 1}, {-1, 1, 1}})
        EXPECT_FALSE(d->TakeFromBoneyard(bad.seat, bad.a, bad.b)) << bad.seat << ":" << bad.a << bad.b;
    EXPECT_FALSE(d->AppendFromBoneyard(0, 6));
    EXPECT_FALSE(d->AppendFromBoneyard(4, 12));
    EXPECT_EQ(TableText(*d), before);
    // An empty boneyard: a draw changes nothing, not even the clock.
    d->m_nBoneyardCount = 0;
    d->m_Online = true;
    d->m_TurnCountdown = 4;
    const std::string empty = TableText(*d);
    d->DrawFromBoneyard(0, false);
    d->LayRandomStartTile();
    EXPECT_EQ(TableText(*d), empty);
}

TEST(DominoSet, TablesStartWithTheirSeatsAndAnOpeningSeat) {
    platform::WriteProfileString(platform::kOptions, "Name[1]", "Ann");
    platform::WriteProfileString(platform::kOptions, "Name[3]", "Cid");
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
        rnd::Seed(seed);
        CDomino2Players two(0);
        two.StartLocalGame();
        EXPECT_EQ(two.m_nPipRange, 7);
        EXPECT_EQ(two.m_Name[1], "Ann");
        EXPECT_EQ(two.m_Name[2], "Computer2");
        EXPECT_TRUE(two.m_SeatOnTurn == 0 || two.m_SeatOnTurn == 1);
        CDomino3Players three(1);
        three.StartLocalGame();
        EXPECT_EQ(three.m_nPipRange, 10);
        EXPECT_EQ(three.m_Name[3], "Cid");
        EXPECT_TRUE(three.m_SeatOnTurn >= 0 && three.m_SeatOnTurn < 3);
        CDomino4Players four(1);
        four.StartLocalGame();
        EXPECT_EQ(four.m_Name[3], "Cid");
        EXPECT_EQ(four.m_Name[4], "Computer4");
        EXPECT_TRUE(four.m_SeatOnTurn >= 0 && four.m_SeatOnTurn < 4);
        EXPECT_EQ(four.m_NamePos[4], CPoint(142, 259));
    }
    // A client of an online table waits for the host's deal to know who is on turn.
    CDomino4Players client(1);
    client.m_Name[1] = "Bo";
    client.StartOnline(false);
    EXPECT_EQ(client.m_SeatOnTurn, -1);
    EXPECT_EQ(client.m_Name[1], "Bo");
    EXPECT_EQ(client.m_nBoneyardCount, 55);
}

// ---- fits, lays ---------------------------------------------------------------------------------

TEST(DominoRules, MarkPlayableTilesByTheEndsATileShows) {
    struct Case {
        int left, right;
        Pips tile;
        int playable;
    };
    const std::vector<Case> cases{
        {4, 1, {1, 6}, 2}, {4, 1, {4, 4}, 1}, {4, 1, {1, 4}, 3}, {4, 1, {2, 3}, 0},
        {6, 6, {2, 6}, 3}, {2, 5, {2, 5}, 3}, {2, 5, {5, 5}, 2}, {0, 9, {0, 0}, 1},
    };
    for (const Case& c : cases) {
        auto d = MakeDomino(2, 1);
        d->m_Line[0] = {c.left, c.right};
        d->m_nLineCount = 1;
        d->m_nLeftEnd = c.left;
        d->m_nRightEnd = c.right;
        d->m_Hand[0][0] = {c.tile.a, c.tile.b, -1};
        d->m_nHandCount[0] = 1;
        d->MarkPlayableTiles(0);
        EXPECT_EQ(d->m_Hand[0][0].playable, c.playable) << c.left << c.right << " " << c.tile.a << c.tile.b;
        EXPECT_EQ(d->CanPlayTileAt(0, 0, 1), c.playable == 1 || c.playable == 3);
        EXPECT_EQ(d->CanPlayTileAt(0, 0, 2), c.playable == 2 || c.playable == 3);
        for (int end : {0, 3, -1})
            EXPECT_FALSE(d->CanPlayTileAt(0, 0, end));
        EXPECT_FALSE(d->CanPlayTileAt(0, 1, 1));
        EXPECT_FALSE(d->CanPlayTileAt(0, -1, 1));
    }
}

TEST(DominoRules, PlayTileTurnsTheMatchingPipToTheLine) {
    struct Case {
        Pips held;
        int end;
        std::string line;
        int left, right;
    };
    // The line is (3,5) alone.
    const std::vector<Case> cases{
        {{1, 3}, 1, "13 35 ", 1, 5}, {{3, 6}, 1, "63 35 ", 6, 5}, {{2, 5}, 2, "35 52 ", 3, 2},
        {{5, 6}, 2, "35 56 ", 3, 6}, {{3, 3}, 1, "33 35 ", 3, 5}, {{5, 5}, 2, "35 55 ", 3, 5},
    };
    for (const Case& c : cases) {
        auto d = MakePosition(2, 0, {{3, 5}}, {{{0, 0}, c.held, {6, 6}}, {{1, 1}}}, 0);
        ASSERT_TRUE(d->PlayTile(0, 1, c.end)) << c.held.a << c.held.b;
        EXPECT_EQ(LineText(*d), c.line);
        EXPECT_EQ(d->m_nLeftEnd, c.left);
        EXPECT_EQ(d->m_nRightEnd, c.right);
        // The later tiles move down in order; the mark is the line's new length.
        ASSERT_EQ(d->m_nHandCount[0], 2);
        EXPECT_EQ(HandOf(*d, 0)[1].a, 6);
        EXPECT_EQ(d->m_nLastPlayMark[0], 2);
        EXPECT_EQ(d->m_nLastPlayMark[1], 55);
        EXPECT_TRUE(d->TableConsistent());
    }
}

TEST(DominoRules, ALayThatNamesNoFittingTileChangesNothing) {
    struct Case {
        int seat, index, end;
    };
    // Seat 0 holds (0,0), (1,3), (6,6) against ends 3 and 5.
    const std::vector<Case> cases{{0, 0, 1}, {0, 2, 2},  {0, -1, 1}, {0, 3, 1}, {0, 40, 2},
                                  {0, 1, 0}, {0, 1, 3},  {0, 1, -2}, {0, 1, 2}, {1, 1, 1},
                                  {2, 0, 1}, {-1, 0, 1}, {7, 0, 1}};
    for (const Case& c : cases) {
        DominoHost host;
        auto d = MakePosition(2, 0, {{3, 5}}, {{{0, 0}, {1, 3}, {6, 6}}, {{1, 1}}}, 0);
        d->SetView(&host);
        d->m_Online = true;
        d->m_TurnCountdown = 3;
        const std::string before = TableText(*d);
        EXPECT_FALSE(d->PlayTile(c.seat, c.index, c.end)) << c.seat << "," << c.index << "," << c.end;
        EXPECT_FALSE(d->PlayTileWithSound(c.seat, c.index + 1, c.end));
        EXPECT_EQ(TableText(*d), before);
        EXPECT_TRUE(host.sent.empty());
        EXPECT_TRUE(host.timers.empty());
        EXPECT_EQ(host.reports, (std::vector<std::string>{"!prov()", "!prov()"}));
    }
    // Before the deal's first tile there are no ends to match, whatever the ends held last.
    auto d = MakePosition(2, 0, {}, {{{0, 0}}, {}}, 0);
    d->m_nLeftEnd = d->m_nRightEnd = 0;
    EXPECT_FALSE(d->PlayTile(0, 0, 1));
    EXPECT_EQ(d->m_nLineCount, 0);
    EXPECT_EQ(d->m_nHandCount[0], 1);
}

TEST(DominoRules, LaysAndDrawsGoToTheTableWhenSomeoneElseMustSeeThem) {
    struct Case {
        int seat;
        bool host, watchers, person1, watching;
        bool sent;
    };
    const std::vector<Case> cases{
        {0, true, false, false, false, false}, // a host alone with its computer
        {0, true, true, false, false, true},
        {0, true, false, true, false, true},
        {0, false, false, false, false, true},
        {1, true, false, false, false, true}, // the host tells its computer's moves
        {1, true, false, true, false, false}, // never a person's
        {1, false, false, true, false, false},
        {0, false, true, true, true, false}, // a watcher sends nothing
    };
    for (const Case& c : cases) {
        DominoHost host;
        auto d = MakePosition(2, 0, {{3, 5}}, {{{0, 0}, {1, 3}}, {{2, 2}, {5, 6}}}, c.seat);
        d->SetView(&host);
        d->m_Online = true;
        d->m_TableCreator = c.host;
        d->m_bWatchersPresent = c.watchers;
        d->m_bSeatHuman[1] = c.person1;
        d->m_Watching = c.watching;
        d->m_TurnCountdown = 2;
        ASSERT_TRUE(d->PlayTile(c.seat, 1, c.seat == 0 ? 1 : 2));
        const std::string lay = c.seat == 0 ? "$|l|1|1" : "$|l|1|2";
        EXPECT_EQ(host.sent, c.sent ? std::vector<std::string>{lay} : std::vector<std::string>{})
            << c.seat << c.host << c.watchers << c.person1 << c.watching;
        EXPECT_EQ(d->m_TurnCountdown, c.watching ? 2 : 15);
        // The next play step comes a lay's pause later.
        EXPECT_EQ(host.timers, std::vector<std::string>{"3@1500"});
        host.sent.clear();
        d->m_TurnCountdown = 2;
        const int drawn = d->m_nHandCount[static_cast<std::size_t>(c.seat)];
        d->DrawFromBoneyard(c.seat, false);
        ASSERT_EQ(d->m_nHandCount[static_cast<std::size_t>(c.seat)], drawn + 1);
        const auto& t = d->m_Hand[static_cast<std::size_t>(c.seat)][static_cast<std::size_t>(drawn)];
        const std::string draw = "$|k|" + std::to_string(t.a) + "|" + std::to_string(t.b);
        EXPECT_EQ(host.sent, c.sent ? std::vector<std::string>{draw} : std::vector<std::string>{});
        EXPECT_EQ(d->m_TurnCountdown, c.watching ? 2 : 15);
        // Dealt tiles are never told.
        host.sent.clear();
        d->DrawFromBoneyard(c.seat, true);
        EXPECT_TRUE(host.sent.empty());
    }
}

// ---- the deal's outcome -------------------------------------------------------------------------

TEST(DominoRules, DealWinnerIsTheEmptyHandElseTheFewestTilesThenTheLatestLay) {
    struct Case {
        std::vector<int> counts, marks;
        int boneyard;
        bool fit; // seat 0 holds a tile that fits
        int winner;
    };
    const std::vector<Case> cases{
        {{3, 2, 2}, {5, 6, 9}, 0, false, 2},    // equal counts: the later lay
        {{3, 2, 2}, {55, 55, 55}, 0, false, 1}, // no lay since the game began: the lower seat
        {{2, 2}, {10, 55}, 0, false, 1},        // a seat that never laid beats one that did
        {{2, 2}, {12, 12}, 0, false, 0},        {{4, 1, 2, 1}, {30, 8, 40, 9}, 0, false, 3},
        {{3, 0, 2}, {1, 1, 1}, 5, true, 1}, // an empty hand ends the deal whatever else is on
        {{3, 2}, {5, 6}, 1, false, -1},     // one tile left to draw
        {{3, 2}, {5, 6}, 0, true, -1},      // a seat can still lay
    };
    for (const Case& c : cases) {
        const int players = static_cast<int>(c.counts.size());
        auto d = MakeDomino(players, 1);
        d->m_nLineCount = 1;
        d->m_Line[0] = {0, 0};
        d->m_nLeftEnd = d->m_nRightEnd = 0;
        d->m_nBoneyardCount = c.boneyard;
        for (int s = 0; s < players; ++s) {
            const auto seat = static_cast<std::size_t>(s);
            d->m_nHandCount[seat] = c.counts[seat];
            d->m_nLastPlayMark[seat] = c.marks[seat];
            for (int i = 0; i < c.counts[seat]; ++i)
                d->m_Hand[seat][static_cast<std::size_t>(i)] = {s + 1, i + 1, 0};
        }
        if (c.fit) d->m_Hand[0][0] = {0, 5, 0};
        EXPECT_EQ(d->DealWinner(), c.winner) << ::testing::PrintToString(c.counts);
        EXPECT_EQ(d->IsRoundOver(), c.winner >= 0);
    }
}

TEST(DominoRules, ADroppedTileGoesToTheNearerEndThatItFits) {
    struct Case {
        std::vector<Pips> line;
        Pips held;
        CPoint drop;
        int end;
    };
    // Entry 0 lies at (240, 210), entry k further right by 25; row two starts at (240, 240).
    const std::vector<Case> cases{
        {{{3, 3}}, {3, 4}, {600, 400}, 1},                 // one tile: both ends measured alike, a tie
        {{{1, 3}, {3, 5}, {5, 1}}, {1, 6}, {300, 215}, 2}, // fits both, nearer the right
        {{{1, 3}, {3, 5}, {5, 1}}, {1, 6}, {265, 210}, 1}, // fits both, equal distance: the left
        {{{2, 3}, {3, 5}, {5, 6}}, {6, 6}, {230, 210}, 2}, // fits the right only, dropped at the left
        {{{2, 3}, {3, 5}, {5, 6}}, {0, 2}, {300, 210}, 1}, // fits the left only, dropped at the right
        {{{2, 3}, {3, 5}, {5, 6}}, {0, 4}, {290, 210}, 0}, // fits neither
    };
    for (const Case& c : cases) {
        auto d = MakePosition(2, 0, c.line, {{c.held}, {}}, 0);
        EXPECT_EQ(d->DropEnd(0, c.drop), c.end)
            << c.held.a << c.held.b << " at " << c.drop.x << "," << c.drop.y;
    }
    auto d = MakePosition(2, 0, {}, {{{1, 1}}, {}}, 0);
    EXPECT_EQ(d->NearerEnd({700, 500}), 1);
}

// ---- hand slots ---------------------------------------------------------------------------------

TEST(DominoSlots, LongHandsGoOnInFurtherRowsOnTheFelt) {
    struct Case {
        int players, seat;
        std::vector<std::pair<int, CPoint>> spots;
    };
    // A hand across the table cannot grow into the frame, nor over its own name: seat 0's third
    // row stands above its name, the top seat's below its own.
    const std::vector<Case> cases{
        {2, 0, {{0, {340, 445}}, {13, {395, 475}}, {24, {340, 355}}, {34, {65, 355}}, {53, {505, 295}}}},
        {2, 1, {{0, {340, 50}}, {12, {340, 20}}, {24, {340, 140}}, {36, {340, 170}}}},
        {3, 1, {{0, {665, 230}}, {12, {720, 230}}, {24, {610, 230}}}},
        {3, 2, {{0, {340, 60}}, {12, {340, 30}}, {24, {340, 120}}, {36, {340, 150}}}},
        {4, 1, {{0, {670, 230}}, {23, {721, 410}}, {24, {619, 230}}}},
        {4, 3, {{9, {71, 380}}, {10, {75, 80}}, {22, {20, 80}}, {24, {122, 230}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.players) + " players, seat " + std::to_string(c.seat));
        auto d = MakeDomino(c.players, 1);
        const auto& slots = d->m_HomePos[static_cast<std::size_t>(c.seat)];
        for (const auto& [i, p] : c.spots)
            EXPECT_EQ(slots[static_cast<std::size_t>(i)], p) << "slot " << i;
        const CPoint name = d->m_NamePos[static_cast<std::size_t>(c.seat + 1)];
        const bool across = slots[0].x == slots[12].x;
        for (int i = 0; i < domino::kMaxTiles; ++i) {
            const CPoint p = slots[static_cast<std::size_t>(i)];
            EXPECT_TRUE(p.x >= 12 && p.y >= 10 && p.x + 50 <= 775 && p.y + 25 <= 505)
                << "slot " << i << " on the felt";
            for (int j = 0; j < i; ++j)
                EXPECT_NE(slots[static_cast<std::size_t>(j)], p) << "slots " << j << " and " << i;
            if (across && i >= domino::kListedSlots) {
                EXPECT_FALSE(p.x < name.x + 120 && name.x - 23 < p.x + 50 && p.y < name.y + 23 &&
                             name.y - 3 < p.y + 25)
                    << "slot " << i << " over the name";
            }
        }
    }
    auto d = MakeDomino(2, 1);
    EXPECT_EQ(d->m_CurPos, d->m_HomePos[0]);
}

// ---- the computer -------------------------------------------------------------------------------

struct Terms {
    Pips tile;
    int end, index;
    double variety, blocking, twin, followUp;
};

void ExpectTerms(CDomino& d, int seat, const std::vector<Terms>& rows) {
    d.MarkPlayableTiles(seat);
    std::array<MoveCandidate, domino::kMaxCandidates> got{};
    ASSERT_EQ(d.ComputerCandidates(seat, got), static_cast<int>(rows.size()));
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const Terms& r = rows[k];
        const MoveCandidate& c = got[k];
        EXPECT_EQ(c.a, r.tile.a) << "row " << k;
        EXPECT_EQ(c.b, r.tile.b) << "row " << k;
        EXPECT_EQ(c.end, r.end) << "row " << k;
        EXPECT_EQ(c.index, r.index) << "row " << k;
        EXPECT_DOUBLE_EQ(d.ScoreVariety(seat, c), r.variety) << "row " << k;
        EXPECT_DOUBLE_EQ(d.ScoreBlocking(seat, c), r.blocking) << "row " << k;
        EXPECT_DOUBLE_EQ(d.ScoreDouble(seat, c), r.twin) << "row " << k;
        EXPECT_DOUBLE_EQ(d.ScoreFollowUp(seat, c), r.followUp) << "row " << k;
    }
}

const std::vector<Pips> kWorkedOpponent{{0, 0}, {0, 1}, {3, 4}, {4, 4}, {2, 2}, {6, 6}};
const std::vector<Pips> kWorkedComputer{{3, 3}, {5, 6}, {1, 2}};

TEST(DominoComputer, TheWorkedExampleLaysTheDoubleThree) {
    auto d = MakePosition(2, 0, {{3, 5}}, {kWorkedOpponent, kWorkedComputer}, 1);
    ASSERT_EQ(d->m_nBoneyardCount, 18);
    ExpectTerms(
        *d, 1,
        {{{3, 3}, 1, 0, 4.0 / 7, 1 - 10.0 / 24, 0.5, 0.5}, {{5, 6}, 2, 1, 3.0 / 7, 1 - 10.0 / 24, 0.0, 0.5}});
    const domino::ChosenLay lay = d->ChooseComputerMove(1);
    EXPECT_EQ(lay.index, 0);
    EXPECT_EQ(lay.end, 1);
    EXPECT_EQ(d->ComputerTurn(1), 0);
    EXPECT_EQ(LineText(*d), "33 35 ");
    EXPECT_EQ(d->m_nHandCount[1], 2);
}

TEST(DominoComputer, BlockingCountsTheRealTilesOutsideTheSeat) {
    // Whether a follower lies in the boneyard or another hand is all one.
    auto d = MakePosition(2, 0, {{3, 5}}, {kWorkedOpponent, kWorkedComputer}, 1);
    ASSERT_TRUE(d->TakeFromBoneyard(0, 3, 6));
    ExpectTerms(
        *d, 1,
        {{{3, 3}, 1, 0, 4.0 / 7, 1 - 10.0 / 24, 0.5, 0.5}, {{5, 6}, 2, 1, 3.0 / 7, 1 - 10.0 / 24, 0.0, 0.5}});
}

TEST(DominoComputer, FixedPositionsPinEachTermAndTheChoice) {
    struct Case {
        const char* name;
        int players;
        std::vector<Pips> line;
        std::vector<std::vector<Pips>> hands;
        int seat;
        std::vector<Terms> rows;
        int index, end;
    };
    const std::vector<Case> cases{
        // Four seats: no follow-up term.
        {"four seats",
         4,
         {{3, 5}},
         {kWorkedOpponent, kWorkedComputer, {}, {}},
         1,
         {{{3, 3}, 1, 0, 4.0 / 7, 1 - 10.0 / 24, 0.5, 0.0}, {{5, 6}, 2, 1, 3.0 / 7, 1 - 10.0 / 24, 0.0, 0.0}},
         0,
         1},
        // A tile that fits both ends and scores alike at both goes to the left end.
        {"both ends alike",
         2,
         {{2, 2}},
         {{{0, 0}}, {{2, 5}, {0, 1}}},
         1,
         {{{2, 5}, 1, 0, 2.0 / 7, 1 - 11.0 / 25, 0.0, 0.0}, {{2, 5}, 2, 0, 2.0 / 7, 1 - 11.0 / 25, 0.0, 0.0}},
         0,
         1},
        // Two tiles alike: the earlier in the hand.
        {"earlier tile",
         2,
         {{1, 1}},
         {{{6, 6}}, {{1, 4}, {1, 5}}},
         1,
         {{{1, 4}, 1, 0, 2.0 / 7, 1 - 10.0 / 25, 0.0, 0.5},
          {{1, 4}, 2, 0, 2.0 / 7, 1 - 10.0 / 25, 0.0, 0.5},
          {{1, 5}, 1, 1, 2.0 / 7, 1 - 10.0 / 25, 0.0, 0.5},
          {{1, 5}, 2, 1, 2.0 / 7, 1 - 10.0 / 25, 0.0, 0.5}},
         0,
         1},
        // A single fitting tile is laid whatever it scores.
        {"single fit",
         2,
         {{2, 3}},
         {{{0, 0}}, {{4, 4}, {1, 2}, {5, 6}}},
         1,
         {{{1, 2}, 1, 1, 3.0 / 7, 1 - 11.0 / 24, 0.0, 0.0}},
         1,
         1},
        // Three seats and the 0-9 set: a tenth a pip of variety, fifty tiles unseen.
        {"the 0-9 set",
         3,
         {{6, 7}, {7, 7}},
         {{{1, 2}}, {{6, 9}, {6, 6}, {0, 0}}, {{8, 8}}},
         1,
         {{{6, 9}, 1, 0, 2.0 / 10, 1 - 16.0 / 50, 0.0, 0.0},
          {{6, 6}, 1, 1, 3.0 / 10, 1 - 15.0 / 50, 0.5, 0.0}},
         1,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto d =
            MakePosition(c.players, c.name == std::string("the 0-9 set") ? 1 : 0, c.line, c.hands, c.seat);
        ExpectTerms(*d, c.seat, c.rows);
        const domino::ChosenLay lay = d->ChooseComputerMove(c.seat);
        EXPECT_EQ(lay.index, c.index);
        EXPECT_EQ(lay.end, c.end);
    }
}

TEST(DominoComputer, TheLastTileEndsTheDealForItsSeat) {
    auto d = MakePosition(4, 0, {{2, 3}}, {{{0, 0}}, {{1, 1}}, {{3, 4}}, {{5, 5}}}, 2);
    EXPECT_EQ(d->ComputerTurn(2), 1);
    EXPECT_EQ(d->m_nHandCount[2], 0);
    EXPECT_TRUE(d->IsRoundOver());
    EXPECT_EQ(d->DealWinner(), 2);
    // A seat without a fit lays nothing.
    auto e = MakePosition(2, 0, {{2, 3}}, {{{0, 0}}, {{1, 1}}}, 1);
    EXPECT_EQ(e->ComputerTurn(1), 0);
    EXPECT_EQ(e->m_nLineCount, 1);
}

// ---- whole deals between computer seats ---------------------------------------------------------

// Plays one deal, every seat a computer, the way the turn flow does: a seat with a fit lays, one
// without draws one tile if it can and passes. Checks the table after every turn; returns the
// transcript.
std::string PlayComputerDeal(CDomino& d) {
    std::string transcript;
    const int players = d.m_PlayerCount;
    int turns = 0;
    while (!d.IsRoundOver()) {
        if (++turns > 1000) {
            ADD_FAILURE() << "the deal does not end";
            break;
        }
        const int seat = d.m_SeatOnTurn;
        const auto s = static_cast<std::size_t>(seat);
        bool fits = false;
        for (int i = 0; i < d.m_nHandCount[s]; ++i) {
            const HandTile& h = d.m_Hand[s][static_cast<std::size_t>(i)];
            fits = fits || ShowsPip(h.a, h.b, d.m_nLeftEnd) || ShowsPip(h.a, h.b, d.m_nRightEnd);
        }
        const int held = d.m_nHandCount[s], line = d.m_nLineCount, boneyard = d.m_nBoneyardCount;
        EXPECT_EQ(d.HasPlayableTile(seat), fits);
        if (fits) {
            const int r = d.ComputerTurn(seat);
            EXPECT_EQ(d.m_nHandCount[s], held - 1);
            EXPECT_EQ(d.m_nLineCount, line + 1);
            EXPECT_EQ(r, d.m_nHandCount[s] == 0 ? 1 : 0);
            transcript += std::to_string(seat) + "L" + std::to_string(d.m_nLeftEnd) +
                          std::to_string(d.m_nRightEnd) + " ";
            if (r == 0) d.m_SeatOnTurn = (seat + 1) % players;
        } else {
            if (d.BoneyardNotEmpty()) d.DrawFromBoneyard(seat, false);
            EXPECT_EQ(d.m_nHandCount[s], held + (boneyard > 0 ? 1 : 0));
            EXPECT_EQ(d.m_nBoneyardCount, boneyard > 0 ? boneyard - 1 : 0);
            EXPECT_EQ(d.m_nLineCount, line);
            transcript += std::to_string(seat) + (boneyard > 0 ? "D " : "P ");
            d.m_SeatOnTurn = (seat + 1) % players;
        }
        if (!d.TableConsistent()) {
            ADD_FAILURE() << "after turn " << turns << ": " << transcript;
            break;
        }
    }
    const int winner = d.DealWinner();
    EXPECT_GE(winner, 0);
    EXPECT_LT(winner, players);
    if (winner >= 0) {
        for (int seat = 0; seat < players; ++seat)
            EXPECT_LE(d.m_nHandCount[static_cast<std::size_t>(winner)],
                      d.m_nHandCount[static_cast<std::size_t>(seat)]);
    }
    return transcript + "W" + std::to_string(winner);
}

TEST(DominoDeals, ComputerSeatsPlaySeededDealsToTheirEnd) {
    int blocked = 0, emptied = 0;
    for (int players = 2; players <= 4; ++players) {
        for (int set = 0; set <= 1; ++set) {
            for (std::uint32_t seed = 1; seed <= 40; ++seed) {
                SCOPED_TRACE(std::to_string(players) + " players, set " + std::to_string(set) + ", seed " +
                             std::to_string(seed));
                rnd::Seed(seed);
                auto d = MakeDomino(players, set);
                // Marks carry over from deal to deal, as in a match.
                for (int deal = 0; deal < 3; ++deal) {
                    d->m_nStarter = (d->m_nStarter + 1) % players;
                    d->NewDeal();
                    ASSERT_TRUE(d->TableConsistent());
                    PlayComputerDeal(*d);
                    bool empty = false;
                    for (int s = 0; s < players; ++s)
                        empty = empty || d->m_nHandCount[static_cast<std::size_t>(s)] == 0;
                    ++(empty ? emptied : blocked);
                }
            }
        }
    }
    // Both ways for a deal to end come up.
    EXPECT_GT(blocked, 0);
    EXPECT_GT(emptied, 0);
}

TEST(DominoDeals, OneSeedPlaysOneDeal) {
    auto play = [](std::uint32_t seed) {
        rnd::Seed(seed);
        auto d = MakeDomino(4, 1);
        d->NewDeal();
        return PlayComputerDeal(*d);
    };
    EXPECT_EQ(play(21), play(21));
    EXPECT_NE(play(21), play(22));
}

} // namespace
