// Backgammon over seeded local games, a computer on seat 2 and random legal moves on seat 1:
// player 1's legal moves at each of its moves (the both-dice sequences and every movable checker's
// targets), each computer's step per move (median, 99th percentile and the slowest, microseconds),
// the Classic computer's step on doubles from spread positions (its largest searches), and whole
// games per second. A variant's rows are one line each in the registrations below.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <memory>
#include <utility>
#include <vector>

#include "app/Random.h"
#include "bench/BenchKit.h"
#include "bench/BenchMain.h"
#include "games/tabla/Tabla.h"
#include "platform/testkit/TestKit.h"

namespace {

using Clock = std::chrono::steady_clock;
using benchkit::Report;
using benchkit::Since;

std::size_t BenchIx(int i) {
    return static_cast<std::size_t>(i);
}

// A local game of one variant that starts afresh once won (or stuck past a bound of steps).
class TablaGames {
public:
    TablaGames(int variant, unsigned seed) : m_Variant(variant) {
        rnd::Seed(seed);
        Start();
    }
    // Plays until `games` more games are over; times player 1's legal-move scan into `moves` and
    // the computer's steps into `choices`.
    void Play(int games, std::vector<double>* moves, std::vector<double>* choices) {
        const int target = m_Games + games;
        while (m_Games < target) {
            CTabla& t = *m_T;
            if (t.HasWon(1) || t.HasWon(2) || ++m_Steps > 20000) {
                ++m_Games;
                Start();
                continue;
            }
            if (!t.m_DiceRolled) {
                t.RollDice(-1);
                continue;
            }
            if (t.m_SeatOnTurn == 2) {
                const auto moves = t.m_Moves;
                const bool double_ = t.m_Dice[0] == t.m_Dice[1];
                const auto t0 = Clock::now();
                t.ComputerPlay();
                // The winning move also books the game (records, boxes): not the computer's choice.
                if (choices && (!m_DoublesOnly || double_) && !t.HasWon(2)) choices->push_back(Since(t0));
                // A computer that made no move passes, so that a variant without one still runs.
                if (t.m_SeatOnTurn == 2 && t.m_DiceRolled && t.m_Moves == moves) {
                    t.EndRollBlocked(2);
                    ++m_Stalls;
                }
                continue;
            }
            const auto t0 = Clock::now();
            ListPlayerMoves();
            if (moves) moves->push_back(Since(t0));
            PlayRandomMove();
        }
    }

private:
    void Start() {
        m_T = std::make_unique<CTabla>(m_Variant);
        m_T->m_LocalGame = true;
        m_T->m_SoundOn = 0;
        // The end-of-game boxes answer at once (No to "New Game": the bench starts the next one).
        m_T->m_RunDialog = [](CDialog&) { return IDCANCEL; };
        m_T->NewGame();
        m_T->SetStartPositions();
        m_Steps = 0;
    }
    // What the mouse offers player 1 now: the sequences of the roll and each checker's targets.
    void ListPlayerMoves() {
        CTabla& t = *m_T;
        m_Options.clear();
        if (m_Variant == 1)
            t.GenerateTapaMoves();
        else if (m_Variant == 2)
            t.GenerateGulbaraMoves();
        else
            t.GenerateClassicMoves();
        for (int c = 0; c < 15; ++c) {
            if (!t.CanMoveChecker(c)) continue;
            t.LegalTargets(c);
            for (int i = 0; i < t.m_nTargetsDistinctCount; ++i)
                if (t.m_TargetsDistinct[BenchIx(i)] >= 0)
                    m_Options.push_back({c, t.m_TargetsDistinct[BenchIx(i)]});
        }
    }
    void PlayRandomMove() {
        CTabla& t = *m_T;
        while (!m_Options.empty()) {
            const std::size_t pick = BenchIx(rnd::Below(static_cast<int>(m_Options.size())));
            const auto [c, to] = m_Options[pick];
            m_Options.erase(m_Options.begin() + static_cast<std::ptrdiff_t>(pick));
            const CRect& r = t.m_PointRects[BenchIx(to >= 0 && to <= 23 ? to : 24)];
            if (t.DropChecker(c, r.left + 1, r.top + 1)) return;
        }
        t.EndRollBlocked(1);
    }
    int m_Variant;
    std::unique_ptr<CTabla> m_T;
    std::vector<std::pair<int, int>> m_Options;
    int m_Games = 0;
    int m_Steps = 0;

public:
    int m_Stalls = 0;
    bool m_DoublesOnly = false; // time only the steps that play a double
};

void PlayerMoves(benchmark::State& state, int variant) {
    testkit::TempSettings settings;
    TablaGames games(variant, 2026);
    std::vector<double> us;
    for (auto _ : state)
        games.Play(1, &us, nullptr);
    Report(state, us);
}

void ComputerChoice(benchmark::State& state, int variant, bool doublesOnly) {
    testkit::TempSettings settings;
    TablaGames games(variant, 2027);
    games.m_DoublesOnly = doublesOnly;
    std::vector<double> us;
    for (auto _ : state)
        games.Play(1, nullptr, &us);
    Report(state, us);
    state.counters["stalls"] = games.m_Stalls;
}

void GamesPerSecond(benchmark::State& state, int variant) {
    testkit::TempSettings settings;
    TablaGames games(variant, 2028);
    for (auto _ : state)
        games.Play(1, nullptr, nullptr);
    state.counters["games_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// The Classic computer's first step of a double (the whole four-dice search) on seeded positions
// whose checkers lie spread over the board, every double in turn, and fifteen blots on 1-1.
void ClassicDoublesSpread(benchmark::State& state) {
    testkit::TempSettings settings;
    rnd::Seed(2029);
    CTabla t(0);
    t.m_LocalGame = true;
    t.m_SoundOn = 0;
    t.NewGame();
    std::vector<double> us;
    auto place = [&](const std::array<int, 30>& where) {
        std::array<int, 28> used{};
        for (int c = 0; c < 30; ++c) {
            const int p = where[BenchIx(c)];
            const int slot = used[BenchIx(p)]++;
            t.m_CheckerPos[BenchIx(c)] = t.m_SlotPositions[p][slot % 8][slot / 8];
        }
        t.m_CheckerDrawPos = t.m_CheckerPos;
    };
    int round = 0;
    for (auto _ : state) {
        std::array<int, 30> where{};
        if (round % 7 == 6) {
            for (int c = 0; c < 15; ++c) {
                where[BenchIx(c)] = 23;
                where[BenchIx(15 + c)] = 1 + c;
            }
        } else {
            // Player 2 one or two to a point, player 1 on points player 2 leaves free.
            std::array<int, 24> owner{}, count{};
            for (int c = 15; c < 30; ++c) {
                int p = 0;
                do {
                    p = rnd::Below(24);
                } while (owner[BenchIx(p)] == 1 || count[BenchIx(p)] >= 2);
                owner[BenchIx(p)] = 2;
                ++count[BenchIx(p)];
                where[BenchIx(c)] = p;
            }
            for (int c = 0; c < 15; ++c) {
                int p = 0;
                do {
                    p = rnd::Below(24);
                } while (owner[BenchIx(p)] == 2);
                owner[BenchIx(p)] = 1;
                where[BenchIx(c)] = p;
            }
        }
        place(where);
        const int face = round % 7 == 6 ? 1 : round % 6 + 1;
        ++round;
        t.m_Dice = {face, face};
        t.m_Moves = {face, face, face, face};
        t.m_DiceRolled = true;
        t.m_SeatOnTurn = 2;
        const auto t0 = Clock::now();
        t.ComputerPlayClassic();
        us.push_back(Since(t0));
    }
    Report(state, us);
}

// ---- the rows: a variant is a line each (0 Classic, 1 Tapa, 2 Gulbara) ----------------------------
BENCHMARK_CAPTURE(PlayerMoves, classic, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PlayerMoves, tapa, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PlayerMoves, gulbara, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ComputerChoice, classic, 0, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ComputerChoice, tapa, 1, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ComputerChoice, gulbara, 2, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ComputerChoice, classic_doubles, 0, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ComputerChoice, tapa_doubles, 1, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ComputerChoice, gulbara_doubles, 2, true)->Unit(benchmark::kMicrosecond);
BENCHMARK(ClassicDoublesSpread)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(GamesPerSecond, classic, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(GamesPerSecond, tapa, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(GamesPerSecond, gulbara, 2)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return benchkit::Main(argc, argv, false);
}
