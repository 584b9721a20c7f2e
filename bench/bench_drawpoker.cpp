// The Draw Poker computer's decision time per ante, per draw and per bet in each betting round
// (median and 99th percentile of the single decisions, microseconds; a first-round bet with a
// four-card draw planned is the slowest, its expected strength counting every four unseen cards),
// over seeded six-seat games through the table object's steps; and whole hands per second of such a
// table, seats 2..n the computer's and seat 1 scripted with the computer's own choices.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <memory>
#include <vector>

#include "bench/BenchKit.h"
#include "bench/BenchMain.h"
#include "app/Random.h"
#include "games/drawpoker/DrawPoker.h"
#include "platform/Types.h"
#include "platform/testkit/TestKit.h"
#include "res/Resources.h"

namespace {

using Clock = std::chrono::steady_clock;
std::size_t U(int i) {
    return static_cast<std::size_t>(i);
}

using benchkit::Report;

// Seat 1's turn as its buttons would give it, with the computer's choices (no clicks: the table's
// own actions, so that the benchmark needs no pictures).
void SeatOneActs(CDrawPoker& g) {
    if (g.m_SeatOnTurn != 1 || !g.NothingMoves()) return;
    if (g.CanPayAnte()) return g.PayAnte(1);
    if (g.CanChangeCards()) return g.DeclareDraw(g.m_computerDraw[1]);
    if (g.CanShowCards()) {
        if (CDrawPoker::HandStrength(g.SeatHand(1)) >= 92)
            g.ShowCards(1);
        else
            g.MuckCards(1);
        return;
    }
    if (g.IsMyBettingTurn()) g.ComputerBet(1);
}

enum class Kind { Ante, Draw, FirstBet, FirstBetFourCardDraw, SecondBet, Count };

// What the computer on turn decides in the next BiddingStep, if anything.
Kind PendingDecision(const CDrawPoker& g) {
    const int t = g.m_SeatOnTurn;
    if (t < 1 || t > g.m_PlayerCount || g.m_seatControl[U(t)] != 2 || !g.NothingMoves()) return Kind::Count;
    if (g.m_Phase == 0 && g.m_seatState[U(t)] == 3 && !g.m_antePaid[U(t)] && g.m_stack[U(t)] > g.m_ante &&
        g.PlayingSeats() >= 2)
        return Kind::Ante;
    if (g.m_Phase == 4 && !g.m_drawing) return Kind::Draw;
    if (g.m_Phase == 5) return Kind::SecondBet;
    if (g.m_Phase == 2) {
        int n = 0;
        for (int k = 1; k <= 5; ++k)
            if (g.m_computerDraw[U(t)][U(k)]) ++n;
        return n == 4 ? Kind::FirstBetFourCardDraw : Kind::FirstBet;
    }
    return Kind::Count;
}

// A six-seat local table that plays on for ever: a game that ends starts afresh.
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
            const Kind pending = PendingDecision(*m_g);
            const auto t0 = Clock::now();
            m_g->BiddingStep();
            if (us && pending == kind)
                us->push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
            SeatOneActs(*m_g);
            // Seat 1 alone, or the game over: a fresh table.
            if (m_g->m_selectGameChosen ||
                (m_g->m_Phase == 0 && m_g->PlayingSeats() == 1 && m_g->NothingMoves()))
                m_restart = true;
        }
    }

private:
    void Start() {
        m_g = std::make_unique<CDrawPoker>();
        m_g->m_SoundOn = 0;
        m_g->m_Log = [this](const std::string& line) {
            if (line.rfind("hand ", 0) == 0) ++m_hands;
        };
        m_g->m_RunBox = [](const std::string&) { return IDOK; };
        m_g->StartLocalGame(4);
        m_restart = false;
    }
    std::unique_ptr<CDrawPoker> m_g;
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
BENCHMARK_CAPTURE(Decision, draw, Kind::Draw)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Decision, first_bet, Kind::FirstBet)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Decision, first_bet_four_card_draw, Kind::FirstBetFourCardDraw)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(2.0);
BENCHMARK_CAPTURE(Decision, second_bet, Kind::SecondBet)->Unit(benchmark::kMicrosecond);

void HandsOfSixSeats(benchmark::State& state) {
    Table table(2027);
    for (auto _ : state)
        table.Play(1, Kind::Count, nullptr);
    state.counters["hands_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(HandsOfSixSeats)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return benchkit::Main(argc, argv, true);
}
