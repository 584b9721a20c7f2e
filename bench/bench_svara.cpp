// The Svara computer's decision time per ante, blind and bet (median and 99th percentile of the
// single decisions, microseconds; a bet counts every opposing hand for its win chances), over seeded
// ten-seat games through the table object's steps; and whole hands per second of such a table with
// the computer on every seat. A table down to one seat starts afresh.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <memory>
#include <vector>

#include "bench/BenchKit.h"
#include "bench/BenchMain.h"
#include "app/Random.h"
#include "games/svara/Svara.h"
#include "platform/Types.h"
#include "platform/testkit/TestKit.h"
#include "res/Resources.h"

namespace {

using Clock = std::chrono::steady_clock;
std::size_t U(int i) {
    return static_cast<std::size_t>(i);
}

using benchkit::Report;

enum class Kind { Ante, Blind, Bet, Count };

// What the computer on turn decides in the next BiddingStep, if anything.
Kind PendingDecision(const CSvara& g) {
    const int t = g.m_SeatOnTurn;
    if (!g.ComputerOnTurn() || g.m_Moving || g.m_chipsMoving) return Kind::Count;
    if (g.m_phase == 0 && g.m_seatState[U(t)] == 3 && !g.m_paid[U(t)] && g.m_money[U(t)] > g.m_ante &&
        g.CountPlaying() > 1)
        return Kind::Ante;
    if (g.m_phase == 1) return Kind::Blind;
    if (g.m_phase == 2 && g.m_inHand[U(t)]) return Kind::Bet;
    return Kind::Count;
}

// A ten-seat local table of computers that plays on for ever.
class Table {
public:
    explicit Table(unsigned seed) {
        rnd::Seed(seed);
        Start();
    }
    // Runs the steps until `hands` more hands are over; times each decision of `kind` into `us`.
    void Play(int hands, Kind kind, std::vector<double>* us) {
        const int target = m_hands + hands;
        while (m_hands < target) {
            if (m_restart) Start();
            m_g->GameFlowStep();
            // The decision the bidding step would take now, timed alone (the bidding step may go
            // on to the next seat's decision in the same tick).
            const Kind pending = PendingDecision(*m_g);
            const int seat = m_g->m_SeatOnTurn;
            const auto t0 = Clock::now();
            if (pending == Kind::Ante)
                m_g->ComputerAnte(seat);
            else if (pending == Kind::Blind)
                m_g->ComputerBlind(seat);
            else if (pending == Kind::Bet)
                m_g->ComputerBet(seat);
            if (us && pending == kind)
                us->push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
            m_g->BiddingStep();
            m_g->GatherStep();
            // The table starts again by itself once seat 1 is out of money, and gives that seat back
            // to the person.
            if (m_g->m_seatState[1] != 0) m_g->m_controller[1] = 2;
            if (m_g->m_phase == 0 && m_g->CountPlaying() < 2 && m_g->CountPaid() == 0) m_restart = true;
        }
    }

private:
    void Start() {
        m_g = std::make_unique<CSvara>();
        m_g->m_SoundOn = 0;
        m_g->m_Log = [this](const std::string& line) {
            if (line == "hand over" || line.rfind("svara", 0) == 0) ++m_hands;
        };
        m_g->m_RunBox = [](const std::string&, bool) { return IDYES; };
        m_g->StartLocalGame(8);
        m_g->m_controller[1] = 2; // the computer plays seat 1 too
        m_restart = false;
    }
    std::unique_ptr<CSvara> m_g;
    int m_hands = 0;
    bool m_restart = false;
};

void Decision(benchmark::State& state, Kind kind) {
    Table table(2026);
    std::vector<double> us;
    for (auto _ : state)
        table.Play(1, kind, &us);
    Report(state, us);
}
BENCHMARK_CAPTURE(Decision, ante, Kind::Ante)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Decision, blind, Kind::Blind)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Decision, bet, Kind::Bet)->Unit(benchmark::kMicrosecond);

// WinChances alone, for the seat on turn of a dealt ten-seat hand.
void WinChancesAlone(benchmark::State& state) {
    rnd::Seed(7);
    CSvara g;
    g.m_SoundOn = 0;
    g.StartLocalGame(8);
    for (int s = 1; s <= 10; ++s)
        g.m_inHand[U(s)] = true;
    float win = 0, tie = 0, lose = 0;
    for (auto _ : state) {
        g.WinChances(3, &win, &tie, &lose);
        benchmark::DoNotOptimize(win);
    }
}
BENCHMARK(WinChancesAlone)->Unit(benchmark::kMicrosecond);

void HandsOfTenSeats(benchmark::State& state) {
    Table table(2027);
    for (auto _ : state)
        table.Play(1, Kind::Count, nullptr);
    state.counters["hands_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(HandsOfTenSeats)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return benchkit::Main(argc, argv, true);
}
