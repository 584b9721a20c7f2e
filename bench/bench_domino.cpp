// Domino over seeded local deals with a computer on every seat (seat 0 laid by the same computer):
// the computer's time per lay, its choice and the lay together (median, 99th percentile and the
// slowest, microseconds), at two and four seats with either set, and whole deals per second of
// four computers with the 0-9 set.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "app/Random.h"
#include "bench/BenchKit.h"
#include "bench/BenchMain.h"
#include "games/domino/Domino.h"
#include "platform/testkit/TestKit.h"

namespace {

using benchkit::Clock;
using benchkit::Report;
using benchkit::Since;

// A local table whose every seat the computer plays; a deal runs to its end and the next is dealt
// (no result box, no score: only the turns are measured).
class DominoDeals {
public:
    DominoDeals(int players, int set, unsigned seed) {
        rnd::Seed(seed);
        if (players == 4)
            m_D = std::make_unique<CDomino4Players>(set);
        else
            m_D = std::make_unique<CDomino2Players>(set);
        m_D->m_SoundOn = 0;
        m_D->m_bLocal = true;
        m_D->StartLocalGame();
    }

    // One whole deal; each lay's time goes to `lays` when given.
    void PlayDeal(std::vector<double>* lays) {
        CDomino& d = *m_D;
        while (!d.IsRoundOver()) {
            const int seat = d.m_SeatOnTurn;
            if (d.HasPlayableTile(seat)) {
                const auto t0 = Clock::now();
                const int emptied = d.ComputerTurn(seat);
                if (lays) lays->push_back(Since(t0));
                if (emptied == 0) d.AdvanceTurn();
            } else {
                if (d.BoneyardNotEmpty()) d.DrawForTurn(seat);
                d.AdvanceTurn();
            }
        }
        d.NextDeal();
    }

private:
    std::unique_ptr<CDomino> m_D;
};

void ComputerLay(benchmark::State& state, int players, int set) {
    testkit::TempSettings settings;
    DominoDeals deals(players, set, 2031);
    std::vector<double> us;
    for (auto _ : state)
        deals.PlayDeal(&us);
    Report(state, us);
}

void DealsPerSecond(benchmark::State& state, int players, int set) {
    testkit::TempSettings settings;
    DominoDeals deals(players, set, 2032);
    for (auto _ : state)
        deals.PlayDeal(nullptr);
    state.counters["deals_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// ---- the rows: seats and set (0 the 0-6 set, 1 the 0-9 set) --------------------------------------
BENCHMARK_CAPTURE(ComputerLay, two_06, 2, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ComputerLay, two_09, 2, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ComputerLay, four_06, 4, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ComputerLay, four_09, 4, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DealsPerSecond, four_09, 4, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DealsPerSecond, four_06, 4, 0)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return benchkit::Main(argc, argv, false);
}
