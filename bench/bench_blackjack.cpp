// The Black Jack computer's decision time per bet, per insurance answer and per play (median and
// 99th percentile of the single decisions, microseconds), over seeded games through the table
// object's steps; and whole rounds per second of such a table, seats 2..5 the computer's and seat 1
// scripted with the computer's own rules through the members its buttons call.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <memory>
#include <vector>

#include "bench/BenchKit.h"
#include "bench/BenchMain.h"
#include "app/Random.h"
#include "games/blackjack/BlackJack.h"
#include "platform/testkit/TestKit.h"
#include "res/Resources.h"

namespace {

using Clock = std::chrono::steady_clock;
std::size_t U(int i) {
    return static_cast<std::size_t>(i);
}

using benchkit::Report;

// Seat 1's turn with the computer's rules (its bet a fixed 10.00).
void SeatOneActs(CBlackJack& g) {
    if (g.CanBetNow()) return g.PlaceBet(1, 10);
    if (g.CanInsureNow()) return g.ComputerInsurance(1);
    if (g.CanPlayNow()) g.ComputerPlay(1, g.m_currentHand);
}

enum class Kind { Bet, Insurance, Play, Count };

// What the computer on turn decides in the next BiddingStep, if anything.
Kind PendingDecision(const CBlackJack& g) {
    const int t = g.m_SeatOnTurn;
    if (t < 2 || t > g.m_PlayerCount || g.m_seatState[U(t)] != 3 || g.SomethingMoves()) return Kind::Count;
    if (g.m_Phase == 0 && !g.m_hasBet[U(t)] && !g.m_noStakeRound) return Kind::Bet;
    if (g.m_Phase == 1) return Kind::Insurance;
    if (g.m_Phase == 2) return Kind::Play;
    return Kind::Count;
}

// A table that plays on for ever: when the computers have lost everything, a fresh table.
class Table {
public:
    explicit Table(unsigned seed) {
        rnd::Seed(seed);
        Start();
    }
    void Play(int rounds, Kind kind, std::vector<double>* us) {
        const int target = m_rounds + rounds;
        while (m_rounds < target) {
            const unsigned work = m_g->StepsWithWork();
            if (work & CGameEntry::kFlowWork) m_g->GameFlowStep();
            const Kind pending = PendingDecision(*m_g);
            const auto t0 = Clock::now();
            if (work & CGameEntry::kBiddingWork) m_g->BiddingStep();
            if (us && pending == kind && (work & CGameEntry::kBiddingWork))
                us->push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
            SeatOneActs(*m_g);
            // The computers have lost everything (or the dealer holds it all): a fresh table.
            bool computers = false;
            for (int s = 2; s <= m_g->m_PlayerCount; ++s)
                computers = computers || m_g->m_seatState[U(s)] != 0;
            if (!computers || (m_g->StepsWithWork() == 0 && !m_g->CanBetNow() && !m_g->CanInsureNow() &&
                               !m_g->CanPlayNow()))
                Start();
        }
    }

private:
    void Start() {
        m_g = std::make_unique<CBlackJack>();
        m_g->m_Log = [this](const std::string& line) {
            if (line == "end") ++m_rounds;
        };
        m_g->StartLocalGame(4);
        m_g->m_SoundOn = 0;
    }
    std::unique_ptr<CBlackJack> m_g;
    int m_rounds = 0;
};

void Decision(benchmark::State& state, Kind kind) {
    Table table(2026);
    std::vector<double> us;
    for (auto _ : state)
        table.Play(1, kind, &us);
    Report(state, us);
}
BENCHMARK_CAPTURE(Decision, bet, Kind::Bet)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Decision, insurance, Kind::Insurance)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK_CAPTURE(Decision, play, Kind::Play)->Unit(benchmark::kMicrosecond);

void RoundsWithSeatOneScripted(benchmark::State& state) {
    Table table(2027);
    for (auto _ : state)
        table.Play(1, Kind::Count, nullptr);
    state.counters["rounds_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(RoundsWithSeatOneScripted)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return benchkit::Main(argc, argv, true);
}
