// Decision time of the Hold'em and Omaha computer players over seeded dealt tables. PokerDecision
// times the betting decision alone (the estimate given, as the table's estimators would hand it
// over) over every street, both variants, 2 to 10 seats and a spread of bets; the PokerTurn
// benchmarks time a whole computer turn, estimators included, one per variant and street. Each
// reports the median and the 99th percentile of the single decisions (microseconds).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <numeric>
#include <vector>

#include "bench/BenchKit.h"
#include "app/Random.h"
#include "games/poker/PokerComputer.h"

namespace {

using Clock = std::chrono::steady_clock;
using poker::PokerTableState;
std::size_t U(int i) {
    return static_cast<std::size_t>(i);
}

using benchkit::Since;

using benchkit::Report;

int Code(int k) {
    return ((k - 1) / 13 + 1) * 100 + (k - 1) % 13 + 2;
}

// A table from the engine's current state: a shuffled deck (Hold'em two and Omaha four hole cards
// per seat, the board after them), stacks, a pot and the round's bets; seat 1 acts.
PokerTableState Deal(bool omaha, int seats, int phase) {
    PokerTableState t;
    t.gameId = omaha ? "PokerOmaha" : "Poker";
    t.phase = phase;
    t.seatCount = seats;
    const int bbChoice = rnd::Below(4);
    t.bigBlind = bbChoice == 0 ? 0.02f : bbChoice == 1 ? 1.0f : bbChoice == 2 ? 10.0f : 200.0f;
    t.smallBlind = t.bigBlind / 2;
    t.omahaDeckTrim = 2;
    std::vector<int> deck(52);
    std::iota(deck.begin(), deck.end(), 1);
    rnd::Shuffle(deck.begin(), deck.end());
    for (int slot = 1; slot <= 52; ++slot)
        t.cards[U(slot)] = Code(deck[U(slot - 1)]);
    const int hole = omaha ? 4 : 2;
    const int board = hole * seats + 1;
    const int dealt = phase == 2 ? 0 : phase == 4 ? 3 : phase == 6 ? 4 : 5;
    float high = 0;
    for (int s = 1; s <= seats; ++s) {
        t.stack[U(s)] = static_cast<float>(5 + rnd::Below(300)) * t.bigBlind;
        const bool in = s == 1 || rnd::Below(4) != 0;
        t.inHand[U(s)] = in ? 1 : 0;
        t.canAct[U(s)] = in ? 1 : 0;
        t.seatState[U(s)] = 3;
        const int kind = rnd::Below(5);
        t.roundBet[U(s)] = kind < 2 ? 0 : static_cast<float>(rnd::Below(kind == 4 ? 60 : 6) + 1) * t.bigBlind;
        high = std::max(high, t.roundBet[U(s)]);
        for (int i = 1; i <= hole && !omaha; ++i)
            t.handCards[U(s)][U(i)] = t.cards[U(hole * (s - 1) + i)];
        for (int i = 0; i < dealt && !omaha; ++i)
            t.handCards[U(s)][U(3 + i)] = t.cards[U(board + i)];
        t.actionHistory[U(s)].push_back({rnd::Below(8), static_cast<int>(t.roundBet[U(s)])});
    }
    t.betToMatch = high;
    t.pot = static_cast<float>(rnd::Below(200)) * t.bigBlind;
    poker::RollBigPotFactors(t.bigBlind, t.bigPotFactor, poker::EngineRand());
    return t;
}

struct Situation {
    PokerTableState table;
    poker::SeatEstimate estimate;
};

// The estimate as the estimators could return it: a win fraction, or an Omaha pre-flop strength.
poker::SeatEstimate AnyEstimate(const PokerTableState& t) {
    poker::SeatEstimate e;
    const bool omahaPreflop = t.gameId == "PokerOmaha" && t.phase == 2;
    e.value = omahaPreflop ? rnd::Below(2501) / 100.0 : rnd::Below(10001) / 10000.0;
    e.holdsBestHand = rnd::Below(3) == 0;
    return e;
}

void PokerDecision(benchmark::State& state) {
    rnd::Seed(2026);
    std::vector<Situation> situations;
    for (bool omaha : {false, true})
        for (int seats = 2; seats <= 10; ++seats)
            for (int phase : {2, 4, 6, 8})
                for (int i = 0; i < 60; ++i) {
                    PokerTableState t = Deal(omaha, seats, phase);
                    const poker::SeatEstimate e = AnyEstimate(t);
                    situations.push_back({std::move(t), e});
                }
    std::vector<double> us;
    for (auto _ : state) {
        for (const Situation& s : situations) {
            const auto t0 = Clock::now();
            const poker::PokerDecision d = poker::DecideTurn(s.table, 1, s.estimate, poker::EngineRand());
            us.push_back(Since(t0));
            benchmark::DoNotOptimize(d);
        }
    }
    Report(state, us);
}
BENCHMARK(PokerDecision)->Unit(benchmark::kMicrosecond);

// A whole computer turn, estimators included: range(0) 0 Hold'em, 1 Omaha; range(1) the phase.
void PokerTurn(benchmark::State& state) {
    const bool omaha = state.range(0) != 0;
    const int phase = static_cast<int>(state.range(1));
    rnd::Seed(static_cast<unsigned>(17 + phase + (omaha ? 100 : 0)));
    std::vector<double> us;
    int deal = 0;
    for (auto _ : state) {
        const int seats = 2 + deal++ % 9;
        const PokerTableState t = Deal(omaha, seats, phase);
        const auto t0 = Clock::now();
        const poker::PokerDecision d = poker::ComputerTurn(t, 1);
        us.push_back(Since(t0));
        benchmark::DoNotOptimize(d);
    }
    Report(state, us);
}
BENCHMARK(PokerTurn)
    ->ArgNames({"omaha", "phase"})
    ->ArgsProduct({{0, 1}, {2, 4, 6, 8}})
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
