// Whole seeded local OKEY games on the turn flow, the computer on every seat (seat 1's marks
// stripped before its turns). Each step is read before and after: the 106 tiles lie once across
// racks, stacks, piles and the indicator; racks hold 14 tiles, 15 while their seat must discard or
// has finished; a turn takes one tile from the lowest non-empty stack or the top of the previous
// seat's pile and discards one tile of its rack, or finishes; the points change only by a SHOW, a
// finish or the pile run out; every finish is confirmed by a partition of the rack of its declared
// kind found here independently; a game ends at 0 points with one record. A few seeds are pinned.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "app/Main.h"
#include "app/Random.h"
#include "app/YESNO.h"
#include "platform/Profile.h"
#include "platform/testkit/TestKit.h"
#include "tests/games/OkeyFixture.h"
#include "tests/games/pins/OkeyPins.h"
#include "tests/support/Pins.h"

namespace {

std::size_t OfgU(int i) {
    return static_cast<std::size_t>(i);
}

// The table as the test reads it, tiles in plain codes.
struct OfgTable {
    std::array<std::vector<int>, 5> racks;
    std::array<std::vector<int>, okey::kStacks> stacks;
    std::array<std::vector<int>, okey::kSeats> piles;
    std::array<int, okey::kSeats> score{};
    std::array<bool, okey::kSeats> mustDraw{}, mustDiscard{};
    int indicator = 0, seat = 0, phase = 0, endKind = 0, endSeat = 0, discards = 0;
    bool showOffered = false, retired = false;
    std::vector<int> misplaced; // tiles off the usable slots
};

OfgTable OfgRead(const COKEY& g) {
    OfgTable t;
    for (int s = 0; s <= okey::kSeats; ++s)
        for (int r = 0; r < okey::kRows; ++r)
            for (int c = 0; c < okey::kRackColumns; ++c) {
                const int v = g.m_rack[s][r][c];
                if (v == 0) continue;
                if (s == 0 || c >= okey::kColumns || (s != 1 && v >= okey::kMarked))
                    t.misplaced.push_back(v);
                else
                    t.racks[OfgU(s)].push_back(v % okey::kMarked);
            }
    for (int k = 0; k < okey::kStacks; ++k)
        for (int j = 0; j < g.m_stackCount[OfgU(k)] && j < okey::kStackDepth; ++j)
            t.stacks[OfgU(k)].push_back(g.m_stack[k][j]);
    for (int p = 0; p < okey::kSeats; ++p)
        for (int i = 0; i < g.m_discardCount[OfgU(p)] && i < okey::kPileSize; ++i)
            t.piles[OfgU(p)].push_back(g.m_discard[p][i]);
    t.score = g.m_score;
    t.mustDraw = g.m_mustDraw;
    t.mustDiscard = g.m_mustDiscard;
    t.indicator = g.m_indicator;
    t.seat = g.m_SeatOnTurn;
    t.phase = g.m_Phase;
    t.endKind = g.m_endKind;
    t.endSeat = g.m_endSeat;
    t.discards = g.m_discardsThisDeal;
    t.showOffered = g.m_showOffered;
    t.retired = g.m_bRetired;
    return t;
}

std::vector<int> OfgSorted(std::vector<int> v) {
    std::sort(v.begin(), v.end());
    return v;
}

// Every code twice, the false jokers included, once each across the table.
void OfgCheckTiles(const OfgTable& t) {
    std::map<int, int> seen;
    const auto add = [&](int v) { ++seen[v]; };
    for (const auto& r : t.racks)
        std::for_each(r.begin(), r.end(), add);
    for (const auto& s : t.stacks)
        std::for_each(s.begin(), s.end(), add);
    for (const auto& p : t.piles)
        std::for_each(p.begin(), p.end(), add);
    add(t.indicator);
    EXPECT_TRUE(t.misplaced.empty()) << "a tile off the usable slots";
    std::map<int, int> want;
    for (int colour = 1; colour <= 4; ++colour)
        for (int number = 1; number <= 13; ++number)
            want[colour * 100 + number] = 2;
    want[okey::kFalseJoker] = 2;
    EXPECT_EQ(seen, want) << "every tile once";
}

// ---- an independent reading of a finished rack: a partition of its 14 tiles ----------------------

struct OfgHand {
    std::map<int, int> plain; // colour * 100 + number -> count
    int wilds = 0;
};

OfgHand OfgHandOf(const std::vector<int>& tiles, int okeyCode) {
    OfgHand h;
    for (int v : tiles) {
        if (v == okeyCode)
            ++h.wilds;
        else
            ++h.plain[v == okey::kFalseJoker ? okeyCode : v];
    }
    return h;
}

// Melds of three or more: runs of one colour (the 1 also after the 13) and groups of one number in
// different colours; wilds stand in for any tile. The lowest plain tile left goes into every meld
// shape it fits, a place filled from the hand where it can be (a wild is never the better choice).
bool OfgMelds(OfgHand& h) {
    auto it = std::find_if(h.plain.begin(), h.plain.end(), [](const auto& e) { return e.second > 0; });
    if (it == h.plain.end()) return h.wilds == 0 || h.wilds >= 3;
    const int first = it->first;
    const int colour = first / 100, number = first % 100;
    // The meld's other tiles as codes; true when the rest then splits.
    const auto tryMeld = [&](const std::vector<int>& others) {
        std::vector<int> used;
        int wildsUsed = 0;
        for (int code : others) {
            if (h.plain[code] > 0) {
                --h.plain[code];
                used.push_back(code);
            } else {
                ++wildsUsed;
            }
        }
        bool found = false;
        if (wildsUsed <= h.wilds) {
            h.wilds -= wildsUsed;
            found = OfgMelds(h);
            h.wilds += wildsUsed;
        }
        for (int code : used)
            ++h.plain[code];
        return found;
    };
    --h.plain[first];
    bool ok = false;
    // Runs low..high (14: the 1 after the 13), the tile at `place`.
    const auto runs = [&](int place) {
        for (int low = 1; !ok && low <= place; ++low)
            for (int high = std::max(low + 2, place); !ok && high <= 14; ++high) {
                std::vector<int> others;
                for (int n = low; n <= high; ++n)
                    if (n != place) others.push_back(colour * 100 + (n == 14 ? 1 : n));
                ok = tryMeld(others);
            }
    };
    runs(number);
    if (number == 1) runs(14);
    for (int mask = 0; !ok && mask < 16; ++mask) {
        if (mask & (1 << (colour - 1))) continue;
        std::vector<int> others;
        for (int c = 1; c <= 4; ++c)
            if (mask & (1 << (c - 1))) others.push_back(c * 100 + number);
        const int size = static_cast<int>(others.size()) + 1;
        for (int extra = 0; !ok && extra + size <= 4; ++extra) {
            if (extra + size < 3) continue;
            const int had = h.wilds;
            if (extra > had) break;
            h.wilds -= extra;
            ok = tryMeld(others);
            h.wilds = had;
        }
    }
    ++h.plain[first];
    return ok;
}

bool OfgPairs(const OfgHand& h) {
    int pairs = 0, singles = 0;
    for (const auto& [code, n] : h.plain) {
        pairs += n / 2;
        singles += n % 2;
    }
    return singles <= h.wilds && pairs + singles + (h.wilds - singles) / 2 == 7;
}

bool OfgArranged(const OfgHand& h) {
    for (int colour = 1; colour <= 4; ++colour) {
        int missing = 0;
        for (int n = 1; n <= 13; ++n) {
            const auto it = h.plain.find(colour * 100 + n);
            const int have = it == h.plain.end() ? 0 : it->second;
            const int need = n == 1 ? 2 : 1;
            if (have > need) missing = 100;
            missing += std::max(0, need - have);
        }
        int others = 0;
        for (const auto& [code, n] : h.plain)
            others += code / 100 != colour ? n : 0;
        if (others == 0 && missing == h.wilds) return true;
    }
    return false;
}

bool OfgFinishHolds(const std::vector<int>& tiles, int okeyCode, int kind) {
    OfgHand h = OfgHandOf(tiles, okeyCode);
    if (kind == okey::kEndMelds) return OfgMelds(h);
    if (kind == okey::kEndPairs) return OfgPairs(h);
    return kind == okey::kEndArranged && OfgArranged(h);
}

TEST(OkeyPartition, TheIndependentReaderKnowsEachKind) {
    const int ok = 402; // the okey of indicator 401: wild
    struct Case {
        std::vector<int> tiles;
        int kind;
        bool holds;
    };
    const Case cases[] = {
        {{101, 102, 103, 104, 201, 301, 401, 210, 213, 201, 305, 306, 307, 308}, okey::kEndMelds, false},
        {{101, 102, 103, 104, 201, 301, 101, 212, 213, 211, 305, 306, 307, 308}, okey::kEndMelds, true},
        // 12-13-1 wraps; a wild completes a group.
        {{112, 113, 101, 205, 305, 402, 309, 310, 311, 312, 207, 208, 209, 210}, okey::kEndMelds, true},
        // 13-1-2 does not.
        {{113, 101, 102, 205, 305, 105, 309, 310, 311, 312, 207, 208, 209, 210}, okey::kEndMelds, false},
        {{101, 101, 202, 202, 303, 303, 404, 404, 105, 105, 206, 206, 307, 402}, okey::kEndPairs, true},
        {{101, 101, 202, 202, 303, 303, 404, 404, 105, 105, 206, 206, 307, 308}, okey::kEndPairs, false},
        {{101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 101}, okey::kEndArranged, true},
        {{101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 402, 113, 101}, okey::kEndArranged, true},
        {{101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 201}, okey::kEndArranged, false},
        // The false joker stands for the okey's own code.
        {{101, 102, 103, 104, 201, 301, 401, 500, 403, 404, 305, 306, 307, 308}, okey::kEndMelds, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.tiles));
        EXPECT_EQ(OfgFinishHolds(c.tiles, ok, c.kind), c.holds);
    }
}

// ---- the whole games ----------------------------------------------------------------------------

int OfgFaults() {
    return ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
}

// The points a step may take: a SHOW (the others lose 1 down to 2), then a deal's end.
std::array<int, okey::kSeats> OfgExpectedScore(const COKEY& g, const OfgTable& pre, const OfgTable& post) {
    std::array<int, okey::kSeats> want = pre.score;
    if (post.showOffered && !pre.showOffered && pre.phase == 1)
        for (int s = 1; s <= okey::kSeats; ++s)
            if (s != pre.seat && want[OfgU(s - 1)] >= 3) --want[OfgU(s - 1)];
    if (pre.phase == 1 && post.phase >= 2) {
        if (post.endKind == okey::kEndPileOut) {
            for (int& p : want)
                --p;
        } else {
            const int tile = g.RackTile(post.endSeat, g.m_endSlot) % okey::kMarked;
            const int loss = COKEY::FinishLoss(post.endKind, tile == g.Okey());
            for (int s = 1; s <= okey::kSeats; ++s)
                if (s != post.endSeat) want[OfgU(s - 1)] -= loss;
        }
    }
    return want;
}

struct OfgRun {
    std::string transcript;
    int deals = 0, finishes = 0, shows = 0;
};

// Checks one play step of the seat on turn and writes it: "<seat><d|s><discard>", "<seat>!<kind>" for a
// finish, "=" for the pile run out.
void OfgCheckTurn(const COKEY& g, const OfgTable& pre, const OfgTable& post, OfgRun& run) {
    const int s = pre.seat;
    ASSERT_TRUE(okey::IsSeat(s));
    const auto score = OfgExpectedScore(g, pre, post);
    EXPECT_EQ(post.score, score) << "points change only by the rules";
    if (post.showOffered && !pre.showOffered) {
        ++run.shows;
        run.transcript += "^";
    }
    if (post.phase >= 2 && post.endKind == okey::kEndPileOut) {
        EXPECT_TRUE(pre.mustDraw[OfgU(s - 1)]);
        for (const auto& st : pre.stacks)
            EXPECT_TRUE(st.empty()) << "the pile runs out only when every stack is empty";
        EXPECT_EQ(post.racks, pre.racks);
        run.transcript += "=";
        return;
    }
    // What the seat took: the top of the lowest non-empty stack, or of the previous seat's pile.
    int taken = 0;
    char from = '-';
    int lowest = -1;
    for (int k = 0; k < okey::kStacks && lowest < 0; ++k)
        if (!pre.stacks[OfgU(k)].empty()) lowest = k;
    for (int k = 0; k < okey::kStacks; ++k) {
        const auto& a = pre.stacks[OfgU(k)];
        const auto& b = post.stacks[OfgU(k)];
        if (a == b) continue;
        EXPECT_EQ(k, lowest) << "only the lowest non-empty stack shrinks";
        ASSERT_EQ(b.size() + 1, a.size());
        EXPECT_TRUE(std::equal(b.begin(), b.end(), a.begin()));
        EXPECT_EQ(taken, 0) << "one take a turn";
        taken = a.back();
        from = 's';
    }
    const int prev = okey::PreviousSeat(s) - 1;
    const auto& pa = pre.piles[OfgU(prev)];
    const auto& pb = post.piles[OfgU(prev)];
    if (pa != pb) {
        ASSERT_EQ(pb.size() + 1, pa.size()) << "a take from the previous pile takes its top";
        EXPECT_EQ(taken, 0) << "one take a turn";
        taken = pa.back();
        from = 'd';
    }
    for (int p = 0; p < okey::kSeats; ++p)
        if (p != prev && p != s - 1) {
            EXPECT_EQ(pre.piles[OfgU(p)], post.piles[OfgU(p)]);
        }
    EXPECT_EQ(taken != 0, pre.mustDraw[OfgU(s - 1)]) << "a seat takes exactly when it must";
    std::vector<int> held = pre.racks[OfgU(s)];
    if (taken) held.push_back(taken);
    if (post.phase >= 2) {
        ASSERT_EQ(post.endSeat, s);
        EXPECT_EQ(OfgSorted(post.racks[OfgU(s)]), OfgSorted(held)) << "a finish keeps its tile in the rack";
        // The rack less the finishing tile: 14 tiles of the declared kind.
        std::vector<int> rest = post.racks[OfgU(s)];
        const int last = g.RackTile(s, g.m_endSlot) % okey::kMarked;
        const auto at = std::find(rest.begin(), rest.end(), last);
        ASSERT_NE(at, rest.end());
        rest.erase(at);
        EXPECT_TRUE(OfgFinishHolds(rest, g.Okey(), post.endKind))
            << "kind " << post.endKind << " " << testing::PrintToString(OfgSorted(rest)) << " okey "
            << g.Okey();
        ++run.finishes;
        if (taken) run.transcript += from;
        run.transcript += "!" + std::to_string(post.endKind);
        return;
    }
    for (int o = 1; o <= okey::kSeats; ++o)
        if (o != s) {
            EXPECT_EQ(post.racks[OfgU(o)], pre.racks[OfgU(o)]) << "a turn moves its own rack only";
        }
    const auto& own = post.piles[OfgU(s - 1)];
    const std::size_t before = pre.piles[OfgU(s - 1)].size();
    if (own.size() == before) {
        // The take alone: the seat discards at its next step.
        EXPECT_NE(taken, 0) << "every step of the seat on turn moves a tile";
        EXPECT_EQ(OfgSorted(post.racks[OfgU(s)]), OfgSorted(held));
        EXPECT_EQ(post.seat, s);
        EXPECT_TRUE(post.mustDiscard[OfgU(s - 1)]);
        run.transcript += from;
        return;
    }
    ASSERT_EQ(own.size(), before + 1) << "one discard a turn";
    const int discarded = own.back();
    const auto at = std::find(held.begin(), held.end(), discarded);
    ASSERT_NE(at, held.end()) << "the discard comes from the rack";
    held.erase(at);
    EXPECT_EQ(OfgSorted(post.racks[OfgU(s)]), OfgSorted(held));
    EXPECT_EQ(post.seat, okey::NextSeat(s));
    EXPECT_TRUE(post.mustDraw[OfgU(post.seat - 1)]);
    EXPECT_FALSE(post.mustDiscard[OfgU(s - 1)]);
    EXPECT_EQ(post.discards, pre.discards + 1);
    if (taken) run.transcript += from;
    run.transcript += std::to_string(discarded) + " ";
}

void OfgCheckRacks(const OfgTable& t) {
    if (t.phase != 1) return;
    for (int s = 1; s <= okey::kSeats; ++s) {
        const std::size_t want = t.mustDiscard[OfgU(s - 1)] ? 15 : 14;
        EXPECT_EQ(t.racks[OfgU(s)].size(), want) << "seat " << s;
    }
}

OfgRun OfgPlayGame(unsigned seed) {
    testkit::ResetAll();
    testkit::TempSettings settings;
    rnd::Seed(seed);
    okeytest::OkeyHost host;
    COKEY g;
    g.SetView(&host);
    g.m_SoundOn = 0;
    int questions = 0;
    g.m_RunDialog = [&](CDialog& d) {
        auto* ask = dynamic_cast<CYESNO*>(&d);
        if (ask && ask->m_Text == CMain::Tr("New Game")) {
            ++questions;
            return IDCANCEL;
        }
        return IDOK;
    };
    g.StartLocalGame();
    OfgRun run;
    const auto dealLine = [&] {
        if (!run.transcript.empty()) run.transcript += "\n";
        run.transcript += std::to_string(g.m_SeatOnTurn) + " [" + std::to_string(g.m_indicator) + "] -";
    };
    dealLine();
    const int faults = OfgFaults();
    for (int step = 0; step < 20000 && !g.m_bRetired && OfgFaults() == faults; ++step) {
        const OfgTable pre = OfgRead(g);
        const bool gather = g.m_Phase == 3;
        if (gather) {
            g.GatherStep();
        } else if (g.m_Phase == 1 && g.m_SeatOnTurn == 1 && !g.PileOutDue()) {
            for (auto& row : g.m_rack[1])
                for (int& v : row)
                    v %= okey::kMarked;
            g.ComputerTurn(1);
        } else {
            g.PlayStep();
        }
        const OfgTable post = OfgRead(g);
        OfgCheckTiles(post);
        OfgCheckRacks(post);
        if (gather) {
            EXPECT_EQ(post.phase, 1) << "a local table deals at once";
            EXPECT_EQ(post.seat, okey::NextSeat(pre.seat)) << "the seat after the one on turn starts";
            EXPECT_EQ(post.score, pre.score);
            ++run.deals;
            dealLine();
            continue;
        }
        if (pre.phase != 1) continue;
        OfgCheckTurn(g, pre, post, run);
        if (post.phase >= 2 || post.retired) {
            run.transcript += " " + g.PointsLine();
            const bool over = std::any_of(post.score.begin(), post.score.end(), [](int p) { return p <= 0; });
            EXPECT_EQ(post.retired, over) << "the game ends at 0 points, with the no";
            if (!over) {
                EXPECT_EQ(post.phase, 3);
            }
        }
    }
    EXPECT_TRUE(g.m_bRetired) << "the game ended";
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(g.StepsWithWork(), 0u) << "a retired table sleeps";
    const std::string record = platform::GetOptionString("OKEY", "");
    EXPECT_EQ(std::count(record.begin(), record.end(), ';'), 1) << record;
    run.transcript += "\n";
    return run;
}

// 200 games in blocks of 25, so that the test shards play them side by side.
class OkeyFullGames : public ::testing::TestWithParam<unsigned> {};

TEST_P(OkeyFullGames, SeededGamesKeepEveryTileAndPointInTheRules) {
    int finishes = 0, shows = 0, deals = 0;
    for (unsigned seed = GetParam() * 25 + 1; seed <= GetParam() * 25 + 25; ++seed) {
        SCOPED_TRACE(seed);
        const OfgRun run = OfgPlayGame(seed);
        finishes += run.finishes;
        shows += run.shows;
        deals += run.deals;
        if (OfgFaults() != 0) break;
    }
    // The games reach the finishes and the SHOW often enough to have been checked.
    EXPECT_GT(finishes, 100);
    EXPECT_GT(shows, 10);
    EXPECT_GT(deals, 100);
}

INSTANTIATE_TEST_SUITE_P(Blocks, OkeyFullGames, ::testing::Range(0u, 8u));

TEST(OkeyFullGame, PinnedSeedsPlayTheSameGame) {
    for (const OkeyPin& pin : kOkeyPins) {
        SCOPED_TRACE(pin.seed);
        ExpectPinned("OKEY seed " + std::to_string(pin.seed), OfgPlayGame(pin.seed).transcript,
                     pin.transcript);
    }
}

} // namespace
