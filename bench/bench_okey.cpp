// OKEY over seeded local deals with the computer on every seat (seat 1 played by the same
// computer): its time per take and per discard (the finish included), median, 99th percentile
// and the slowest in microseconds, and whole deals per second of four computers.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "app/Random.h"
#include "bench/BenchKit.h"
#include "bench/BenchMain.h"
#include "games/okey/Okey.h"
#include "platform/Types.h"
#include "platform/testkit/TestKit.h"

namespace {

using benchkit::Clock;
using benchkit::Report;
using benchkit::Since;

// A local table whose every seat the computer plays; a deal runs to its finish or to the empty
// pile, and the next is dealt (its boxes answered at once; only the turns are measured).
class OkeyDeals {
public:
    explicit OkeyDeals(unsigned seed) {
        rnd::Seed(seed);
        m_G = std::make_unique<COKEY>();
        m_G->m_SoundOn = 0;
        m_G->m_RunDialog = [](CDialog&) { return IDOK; };
        m_G->StartLocalGame();
    }

    // One whole deal; each move's time goes to `takes` or `discards` when given.
    void PlayDeal(std::vector<double>* takes, std::vector<double>* discards) {
        COKEY& g = *m_G;
        for (int step = 0; step < 400 && g.m_Phase == 1; ++step) {
            const int seat = g.m_SeatOnTurn;
            const bool take = g.m_mustDraw[static_cast<std::size_t>(seat - 1)];
            if (take && g.TakeableStack() < 0) {
                g.ScoreDeal(1, 1, okey::kEndPileOut);
                break;
            }
            const auto t0 = Clock::now();
            g.ComputerTurn(seat);
            std::vector<double>* to = take ? takes : discards;
            if (to) to->push_back(Since(t0));
        }
        if (*std::min_element(g.m_score.begin(), g.m_score.end()) <= 0) g.NewGame();
        g.NewDeal();
    }

private:
    std::unique_ptr<COKEY> m_G;
};

void ComputerMove(benchmark::State& state, bool take) {
    testkit::TempSettings settings;
    OkeyDeals deals(2041);
    std::vector<double> us;
    for (auto _ : state)
        deals.PlayDeal(take ? &us : nullptr, take ? nullptr : &us);
    Report(state, us);
}

void DealsPerSecond(benchmark::State& state) {
    testkit::TempSettings settings;
    OkeyDeals deals(2042);
    for (auto _ : state)
        deals.PlayDeal(nullptr, nullptr);
    state.counters["deals_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

BENCHMARK_CAPTURE(ComputerMove, take, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ComputerMove, discard, false)->Unit(benchmark::kMicrosecond);
BENCHMARK(DealsPerSecond)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return benchkit::Main(argc, argv, false);
}
