// Ludo over seeded local games with the computer on every seat (seat 1 played by the same
// computer): its time per decision (the scores of the four pieces and the choice), median, 99th
// percentile and the slowest in microseconds, and whole games per second of four computers (each
// game's end and its record in the settings file included, the next game started by the New Game
// answer).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "app/Random.h"
#include "app/YESNO.h"
#include "bench/BenchKit.h"
#include "bench/BenchMain.h"
#include "games/nssc/NSSC.h"
#include "platform/Types.h"
#include "platform/testkit/TestKit.h"

namespace {

using benchkit::Clock;
using benchkit::Report;
using benchkit::Since;

class LudoGames {
public:
    explicit LudoGames(unsigned seed) {
        rnd::Seed(seed);
        m_G = std::make_unique<CNSSC>();
        m_G->m_SoundOn = 0;
        m_G->m_RunDialog = [this](CDialog& d) {
            if (dynamic_cast<CYESNO*>(&d)) ++m_Games;
            return IDOK;
        };
        m_G->StartLocalGame();
    }

    // One whole game; each computer decision's time goes to `moves` when given.
    void PlayGame(std::vector<double>* moves) {
        CNSSC& g = *m_G;
        const int games = m_Games;
        for (int step = 0; step < 20000 && m_Games == games; ++step) {
            if (!g.m_throwPending) {
                g.ThrowDice(-1);
            } else if (!g.HasMovablePiece(g.m_SeatOnTurn)) {
                g.PassUnplayableTurn();
            } else {
                // The decision alone: the move that follows may end the game with its boxes and record.
                const int seat = g.m_SeatOnTurn;
                const auto t0 = Clock::now();
                const int piece = g.ChoosePiece(seat);
                if (moves) moves->push_back(Since(t0));
                g.MovePiece(piece, seat, -1);
            }
        }
    }

private:
    std::unique_ptr<CNSSC> m_G;
    int m_Games = 0;
};

void ComputerMove(benchmark::State& state) {
    testkit::TempSettings settings;
    LudoGames games(3301);
    std::vector<double> us;
    for (auto _ : state)
        games.PlayGame(&us);
    Report(state, us);
}

void GamesPerSecond(benchmark::State& state) {
    testkit::TempSettings settings;
    LudoGames games(3302);
    for (auto _ : state)
        games.PlayGame(nullptr);
    state.counters["games_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

BENCHMARK(ComputerMove)->Unit(benchmark::kMicrosecond);
BENCHMARK(GamesPerSecond)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return benchkit::Main(argc, argv, false);
}
