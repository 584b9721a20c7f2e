// Monopoly over seeded local games with the computer deciding for every seat (seat 1 through the
// same computer functions, its prompts answered at once): the computer's time per tick of its turn
// (offers answered and made, buildings, redeems, raising money and the throw), median, 99th
// percentile and the slowest in microseconds, and whole games per second of four computers.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "app/Random.h"
#include "bench/BenchKit.h"
#include "bench/BenchMain.h"
#include "games/monopoly/Monopoly.h"
#include "platform/testkit/TestKit.h"

namespace {

using benchkit::Clock;
using benchkit::Report;
using benchkit::Since;

// Some seeded games never end (no rule brings a group split among three seats together); such a
// game is left after this many steps.
constexpr int kBenchMonopolySteps = 20000;

class MonopolyGames {
public:
    explicit MonopolyGames(unsigned seed) { rnd::Seed(seed); }

    // One whole game; each computer tick's time goes to `ticks` when given.
    void PlayGame(std::vector<double>* ticks) {
        auto game = std::make_unique<CMonopoly>();
        CMonopoly& g = *game;
        g.m_SoundOn = 0;
        g.m_RunDialog = [](CDialog&) { return IDCANCEL; };
        g.StartLocalGame();
        int lastTurn = 0;
        for (int step = 0; step < kBenchMonopolySteps && !g.m_bRetired; ++step) {
            const int turn = g.m_SeatOnTurn;
            if (turn == 1) {
                if (lastTurn != 1) g.m_bComputerTurnDone = 0;
                lastTurn = 1;
                PlaySeatOne(g, ticks);
                continue;
            }
            lastTurn = turn;
            const bool decides = g.m_nStepsToGo == 0;
            const auto t0 = Clock::now();
            g.BiddingStep();
            if (ticks && decides) ticks->push_back(Since(t0));
        }
    }

private:
    // Seat 1 as the computer plays it: its offers answered and its business done a tick at a time,
    // then the throw; its prompts answered as a computer would.
    static void PlaySeatOne(CMonopoly& g, std::vector<double>* ticks) {
        const std::size_t one = 1;
        const auto t0 = Clock::now();
        if (g.m_nStepsToGo > 0) {
            g.BiddingStep();
            return;
        }
        if (!g.m_Prompt.Empty() && !g.m_Prompt.IsOffer()) {
            const int code = g.m_Prompt.code;
            int button = g.m_Prompt.Buttons() == 1 ? 1 : 2;
            if (code == 102 || code == 1702 || code == 1802) button = 1;
            if (code == 10002) button = g.m_fMoney[one] > monopoly::Money::Units(800) ? 1 : 2;
            g.AnswerPrompt(button);
            return;
        }
        if (g.OfferCount(1) > 0) {
            g.ComputerAnswerOffers(1);
        } else if (g.m_nJailTurns[one] != 0 || g.m_nMissTurns[one] != 0) {
            g.BiddingStep();
            return;
        } else if (!g.m_bComputerTurnDone) {
            g.ComputerTurn(1);
        } else if (g.m_fMoney[one] < monopoly::Money{}) {
            g.ComputerRaiseMoney(1);
            g.LocalBankruptcyTest();
        } else {
            // The offer prompts of answered offers find nothing and close.
            while (!g.m_Prompt.Empty() && g.m_Prompt.IsOffer())
                g.AnswerPrompt(2);
            if (g.m_Prompt.Empty()) g.LocalThrow();
            return;
        }
        if (ticks) ticks->push_back(Since(t0));
    }
};

void ComputerTick(benchmark::State& state) {
    testkit::TempSettings settings;
    MonopolyGames games(2051);
    std::vector<double> us;
    for (auto _ : state)
        games.PlayGame(&us);
    Report(state, us);
}

void GamesPerSecond(benchmark::State& state) {
    testkit::TempSettings settings;
    MonopolyGames games(2052);
    for (auto _ : state)
        games.PlayGame(nullptr);
    state.counters["games_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

BENCHMARK(ComputerTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(GamesPerSecond)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return benchkit::Main(argc, argv, false);
}
