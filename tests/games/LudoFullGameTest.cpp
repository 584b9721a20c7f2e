// Whole seeded local Ludo games on the play step, the computer on seats 2 to 4 and seat 1 by the
// automatic throw and the time-out's move. Every step is followed by a model of the rules kept
// here: each throw, lapse and move is read off the table and held to the model, which checks that
// the 16 codes stay valid, no two players share a track square, a capture sends every piece there
// to its own yard place, a finished piece never moves again, a 6 keeps the seat and any other
// throw passes it, and the game ends with the winner's box and one record exactly when the first
// player has four pieces finished. A few seeds are pinned.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "FakeGameHost.h"
#include "app/INFO.h"
#include "app/Main.h"
#include "app/Random.h"
#include "app/YESNO.h"
#include "games/nssc/NSSC.h"
#include "platform/Profile.h"
#include "platform/testkit/TestKit.h"
#include "tests/games/pins/LudoPins.h"
#include "tests/support/Pins.h"

namespace {

using LfgCodes = std::array<std::array<int, 5>, 5>;

struct LfgState {
    LfgCodes pos{};
    int seat = 0, die = 0, lastThrow = 0, phase = 0;
    bool pending = false;
};

LfgState LfgRead(const CNSSC& g) {
    LfgState s;
    for (int p = 1; p <= 4; ++p)
        for (int k = 1; k <= 4; ++k)
            s.pos[static_cast<std::size_t>(p)][static_cast<std::size_t>(k)] = g.m_pos[p][k];
    s.seat = g.m_SeatOnTurn;
    s.die = g.m_dieValue;
    s.lastThrow = g.m_lastThrow;
    s.phase = g.m_Phase;
    s.pending = g.m_throwPending;
    return s;
}

int& LfgAt(LfgCodes& c, int p, int k) {
    return c[static_cast<std::size_t>(p)][static_cast<std::size_t>(k)];
}
int LfgAt(const LfgCodes& c, int p, int k) {
    return c[static_cast<std::size_t>(p)][static_cast<std::size_t>(k)];
}

// The rules as this test reads them, independently of the game's own code.
bool LfgMovable(int c, int d) {
    if (c > 200) return d == 6;
    if (c >= 0 && c < 56) return true;
    return c % 10 + d <= 6;
}
bool LfgAnyMovable(const LfgCodes& c, int p, int d) {
    for (int k = 1; k <= 4; ++k)
        if (LfgMovable(LfgAt(c, p, k), d)) return true;
    return false;
}
bool LfgFinished(const LfgCodes& c, int p) {
    for (int k = 1; k <= 4; ++k)
        if (LfgAt(c, p, k) < 100 + 10 * p + 6 || LfgAt(c, p, k) > 100 + 10 * p + 9) return false;
    return true;
}
int LfgTarget(int c, int p, int k, int d) {
    const int start = 14 * (p - 1);
    if (c > 200) return start;
    if (c < 56) {
        const int t = (c - start + 56) % 56;
        if (t + d <= 55) return (c + d) % 56;
        const int j = t + d - 55;
        return j < 6 ? 100 + 10 * p + j : 100 + 10 * p + k + 5;
    }
    return c % 10 + d < 6 ? c + d : 100 + 10 * p + k + 5;
}
int LfgNext(int s) {
    return s % 4 + 1;
}

void LfgCheckTable(const CNSSC& g, const LfgCodes& c) {
    EXPECT_TRUE(g.TableConsistent());
    for (int p = 1; p <= 4; ++p)
        for (int k = 1; k <= 4; ++k) {
            const int x = LfgAt(c, p, k);
            const bool valid = (x >= 0 && x < 56) || (x >= 100 + 10 * p + 1 && x <= 100 + 10 * p + 9) ||
                               x == 200 + 10 * p + k;
            EXPECT_TRUE(valid) << "player " << p << " piece " << k << " code " << x;
            if (x < 0 || x >= 56) continue;
            for (int q = p + 1; q <= 4; ++q)
                for (int i = 1; i <= 4; ++i) {
                    EXPECT_NE(LfgAt(c, q, i), x) << "players " << p << " and " << q << " share square " << x;
                }
        }
}

struct LfgRun {
    std::string transcript;
    int moves = 0, captures = 0, lapses = 0, winner = 0;
};

// Which players' pieces are finished: a piece finished stays where it is.
void LfgCheckFinishedStay(const LfgCodes& before, const LfgCodes& after) {
    for (int p = 1; p <= 4; ++p)
        for (int k = 1; k <= 4; ++k) {
            const int c = LfgAt(before, p, k);
            if (c > 100 && c < 200 && c % 10 >= 6) {
                EXPECT_EQ(LfgAt(after, p, k), c) << "a finished piece moved";
            }
        }
}

// The model's turn: the pass of an unusable throw, a move read off the table, the next throw. The
// transcript has a token a throw: the seat, ":", the value, then the piece moved ("x" and the
// number of pieces sent back) or "-" for a lapse.
class LfgModel {
public:
    LfgState s;
    LfgRun run;
    bool over = false;
    int tokens = 0;

    void Lapse() {
        run.transcript += "-";
        ++run.lapses;
        s.pending = false;
        s.die = 0;
        if (s.lastThrow != 6 && !LfgFinished(s.pos, s.seat)) s.seat = LfgNext(s.seat);
    }
    // The piece that moved is the one of the seat on turn whose code changed.
    void Move(const CNSSC& g, const LfgState& now, bool lowest) {
        const int p = s.seat;
        int moved = 0;
        for (int k = 1; k <= 4; ++k)
            if (LfgAt(now.pos, p, k) != LfgAt(s.pos, p, k)) {
                EXPECT_EQ(moved, 0) << "one piece a move";
                moved = k;
            }
        ASSERT_NE(moved, 0) << "seat " << p << " moved no piece with a " << s.die;
        const int from = LfgAt(s.pos, p, moved);
        EXPECT_TRUE(LfgMovable(from, s.die)) << "code " << from << " die " << s.die;
        for (int k = 1; lowest && k < moved; ++k) {
            EXPECT_FALSE(LfgMovable(LfgAt(s.pos, p, k), s.die)) << "the time-out moves the lowest piece";
        }
        const int to = LfgTarget(from, p, moved, s.die);
        LfgCodes want = s.pos;
        LfgAt(want, p, moved) = to;
        int captured = 0;
        if (to >= 0 && to < 56)
            for (int q = 1; q <= 4; ++q)
                for (int i = 1; i <= 4; ++i)
                    if (q != p && LfgAt(want, q, i) == to) {
                        LfgAt(want, q, i) = 200 + 10 * q + i;
                        ++captured;
                        EXPECT_EQ(g.m_piecePoint[q][i], g.m_yardPoint[q][i]) << "a captured piece stands in its yard";
                    }
        LfgCheckFinishedStay(s.pos, now.pos);
        EXPECT_EQ(now.pos, want) << "seat " << p << " piece " << moved << " from " << from << " die " << s.die;
        s.pos = want;
        run.transcript += std::to_string(moved);
        if (captured) run.transcript += "x" + std::to_string(captured);
        ++run.moves;
        run.captures += captured;
        s.pending = false;
        s.die = 0;
        if (LfgFinished(s.pos, p)) {
            over = true;
            run.winner = p;
        } else if (s.lastThrow != 6) {
            s.seat = LfgNext(s.seat);
        }
    }
    void Throw(int value) {
        EXPECT_GE(value, 1);
        EXPECT_LE(value, 6);
        if (tokens) run.transcript += tokens % 16 == 0 ? "\n" : " ";
        ++tokens;
        run.transcript += std::to_string(s.seat) + ":" + std::to_string(value);
        s.lastThrow = value;
        s.die = value;
        s.pending = true;
    }
};

int LfgFaults() {
    return ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
}

LfgRun LfgPlayGame(unsigned seed) {
    testkit::ResetAll();
    testkit::TempSettings settings;
    rnd::Seed(seed);
    FakeGameHost host("NSSC");
    CNSSC g;
    g.SetView(&host);
    g.m_SoundOn = 0;
    g.m_AutoDiceThrow = true;
    LfgModel model;
    int infos = 0, questions = 0;
    std::string winnerBox;
    g.m_RunDialog = [&](CDialog& d) {
        if (auto* ask = dynamic_cast<CYESNO*>(&d)) {
            EXPECT_EQ(ask->m_Text, CMain::Tr("New Game"));
            ++questions;
            return IDCANCEL;
        }
        if (auto* info = dynamic_cast<CINFO*>(&d)) {
            ++infos;
            winnerBox = info->m_Text;
            // The box comes when the move that finished the fourth piece is made, not before.
            const LfgState now = LfgRead(g);
            int finishedPlayers = 0;
            for (int p = 1; p <= 4; ++p)
                finishedPlayers += LfgFinished(now.pos, p) ? 1 : 0;
            EXPECT_EQ(finishedPlayers, 1);
            EXPECT_EQ(g.m_Phase, 2);
        }
        return IDOK;
    };
    g.StartLocalGame();
    model.s = LfgRead(g);
    EXPECT_EQ(model.s.phase, 1);
    EXPECT_FALSE(model.s.pending);
    const int faults = LfgFaults();
    for (int step = 0; step < 20000 && !g.m_bRetired && LfgFaults() == faults; ++step) {
        LfgState& m = model.s;
        const bool seatOneMoves = m.seat == 1 && m.pending && LfgAnyMovable(m.pos, 1, m.die);
        if (seatOneMoves) {
            EXPECT_EQ(g.StepsWithWork(), 0u) << "the table sleeps while seat 1 has a move to make";
            g.AutoMove(1);
        } else {
            EXPECT_NE(g.StepsWithWork(), 0u);
            g.PlayStep();
        }
        const LfgState now = LfgRead(g);
        LfgCheckTable(g, now.pos);
        if (seatOneMoves) {
            model.Move(g, now, true);
        } else {
            if (m.pending && !LfgAnyMovable(m.pos, m.seat, m.die)) model.Lapse();
            if (m.seat == 1 && !m.pending) model.Throw(now.lastThrow);
            if (m.seat >= 2 && m.pending) {
                model.Move(g, now, false);
                if (model.over) break;
            }
            if (m.seat >= 2 && !m.pending && !LfgFinished(m.pos, m.seat)) model.Throw(now.lastThrow);
        }
        if (model.over) break;
        EXPECT_EQ(now.pos, m.pos);
        EXPECT_EQ(now.seat, m.seat);
        EXPECT_EQ(now.pending, m.pending);
        EXPECT_EQ(now.die, m.die);
        EXPECT_EQ(now.phase, 1);
    }
    EXPECT_TRUE(model.over) << "the game ended";
    EXPECT_TRUE(g.m_bRetired) << "the no retires the table";
    EXPECT_EQ(host.selections, 1);
    EXPECT_EQ(infos, 1);
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(winnerBox, CMain::Tr("The game profit2") + " " + g.m_Name[static_cast<std::size_t>(model.run.winner)]);
    EXPECT_EQ(g.StepsWithWork(), 0u) << "a retired table sleeps";
    const std::string record = platform::GetOptionString("Ludo", "");
    EXPECT_EQ(std::count(record.begin(), record.end(), ';'), 1) << record;
    const bool won = model.run.winner == 1;
    EXPECT_EQ(record.substr(record.size() - 2), won ? "w;" : "l;") << record;
    model.run.transcript += " W" + std::to_string(model.run.winner) + " " + record.substr(19) + "\n";
    return model.run;
}

// 200 games in blocks of 25, so that the test shards play them side by side.
class LudoFullGames : public ::testing::TestWithParam<unsigned> {};

TEST_P(LudoFullGames, SeededGamesKeepEveryPieceInTheRules) {
    int captures = 0, lapses = 0;
    for (unsigned seed = GetParam() * 25 + 1; seed <= GetParam() * 25 + 25; ++seed) {
        SCOPED_TRACE(seed);
        const LfgRun run = LfgPlayGame(seed);
        captures += run.captures;
        lapses += run.lapses;
        if (LfgFaults() != 0) break;
    }
    // The games reach captures and lapses often enough to have been checked.
    EXPECT_GT(captures, 100);
    EXPECT_GT(lapses, 100);
}

INSTANTIATE_TEST_SUITE_P(LudoBlocks, LudoFullGames, ::testing::Range(0u, 8u));

TEST(LudoFullGame, PinnedSeedsPlayTheSameGame) {
    for (const Pin& pin : kLudoPins) {
        SCOPED_TRACE(pin.seed);
        ExpectPinned("Ludo seed " + std::to_string(pin.seed), LfgPlayGame(pin.seed).transcript, pin.transcript);
    }
}

} // namespace
