// Poker hand evaluation: seven-card evaluations per second (random hands from a prepared pool, and
// every seven-card hand of the deck walked as the estimators walk their lists), and each win-chance
// estimator at its largest list, fast and literal (the literal forms are the tests' oracle).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "games/poker/PokerEval.h"
#include "games/poker/PokerEval7.h"
#include "games/poker/PokerTables.h"

namespace {

using namespace poker;

std::vector<int> Deck(unsigned seed) {
    std::vector<int> deck;
    for (int s = 1; s <= 4; ++s)
        for (int r = 2; r <= 14; ++r)
            deck.push_back(s * 100 + r);
    std::mt19937 rng(seed);
    std::shuffle(deck.begin(), deck.end(), rng);
    return deck;
}

// Shuffled decks prepared before the timing, so a benchmark times only the estimate.
const std::vector<std::vector<int>>& Decks() {
    static const std::vector<std::vector<int>> decks = [] {
        std::vector<std::vector<int>> out;
        for (unsigned seed = 1; seed <= 64; ++seed)
            out.push_back(Deck(seed));
        return out;
    }();
    return decks;
}

// Random seven-card hands, one after the other, prepared before the timing.
const std::vector<int>& RandomPool() {
    static const std::vector<int> pool = [] {
        std::vector<int> out;
        std::mt19937 rng(1);
        for (int h = 0; h < (1 << 16); ++h) {
            const auto deck = Deck(static_cast<unsigned>(rng()));
            out.insert(out.end(), deck.begin(), deck.begin() + 7);
        }
        return out;
    }();
    return pool;
}

// The evaluator of the showdowns (Evaluate7), its strength (what the estimators compare, one lookup
// fewer), and the fast tables' seven-card lookup it replaced, kept as the baseline: all on the same
// hands in one run. The card keys' sum alone bounds what any evaluator can do with these hands.
enum class Form { kValue, kStrength, kBaseline, kKeySum };
// One pass over the pool in one form; out of line, so every form's loop is compiled alike.
template <Form F> [[gnu::noinline]] std::uint32_t RandomPass(const std::vector<int>& pool) {
    const int hands = static_cast<int>(pool.size() / 7);
    const fast::Tables& old = fast::GetTables();
    const seven::Tables& n = seven::Get();
    std::uint32_t sum = 0;
    for (int h = 0; h < hands; ++h) {
        const int* seven = &pool[static_cast<std::size_t>(h) * 7];
        if constexpr (F == Form::kBaseline) {
            const std::uint64_t packed = old.packed[seven[0]] + old.packed[seven[1]] + old.packed[seven[2]] +
                                         old.packed[seven[3]] + old.packed[seven[4]] + old.packed[seven[5]] +
                                         old.packed[seven[6]];
            sum += old.Value7(packed, seven);
        } else if constexpr (F == Form::kKeySum) {
            const std::uint64_t* p = n.packed;
            const seven::Codes k = seven::ReadCodes(seven);
            const unsigned* c = k.c;
            sum += static_cast<std::uint32_t>(p[c[0]] + p[c[1]] + p[c[2]] + p[c[3]] + p[c[4]] + p[c[5]] + p[c[6]]);
        } else if constexpr (F == Form::kStrength) {
            sum += seven::StrengthOf(n, seven);
        } else {
            sum += seven::Value(n, seven); // Evaluate7 with the tables taken once, as the baseline's
        }
    }
    return sum;
}
template <Form F> void Evaluate7Random(benchmark::State& state) {
    const std::vector<int>& pool = RandomPool();
    std::uint32_t sum = 0;
    for (auto _ : state) {
        sum += RandomPass<F>(pool);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(pool.size() / 7));
}
BENCHMARK(Evaluate7Random<Form::kValue>)->Name("Evaluate7Random")->Unit(benchmark::kMillisecond);
BENCHMARK(Evaluate7Random<Form::kStrength>)->Name("Evaluate7RandomStrength")->Unit(benchmark::kMillisecond);
BENCHMARK(Evaluate7Random<Form::kBaseline>)->Name("Evaluate7RandomBaseline")->Unit(benchmark::kMillisecond);
BENCHMARK(Evaluate7Random<Form::kKeySum>)->Name("Evaluate7RandomKeySumOnly")->Unit(benchmark::kMillisecond);

// The forms pass by pass in turns (the order rotating), each timed apart: on a loaded machine the
// load then weighs on every form alike, where separate runs move their ratios by a third. Counters:
// each form's rate (M/s) and its ratio to the baseline over the whole run.
void Evaluate7RandomInTurns(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const std::vector<int>& pool = RandomPool();
    constexpr int kForms = 4;
    std::uint32_t (*const pass[kForms])(const std::vector<int>&) = {
        RandomPass<Form::kBaseline>, RandomPass<Form::kValue>, RandomPass<Form::kStrength>,
        RandomPass<Form::kKeySum>};
    double seconds[kForms] = {};
    long long passes = 0;
    std::uint32_t sum = 0;
    for (auto _ : state) {
        for (int i = 0; i < kForms; ++i) {
            const int f = static_cast<int>((i + passes) % kForms);
            const auto start = Clock::now();
            sum += pass[f](pool);
            benchmark::DoNotOptimize(sum);
            seconds[f] += std::chrono::duration<double>(Clock::now() - start).count();
        }
        ++passes;
    }
    const double hands = static_cast<double>(passes) * static_cast<double>(pool.size() / 7);
    const char* names[kForms] = {"baseline", "value", "strength", "keysum"};
    for (int f = 0; f < kForms; ++f) {
        state.counters[std::string(names[f]) + "_M/s"] = hands / seconds[f] / 1e6;
        if (f != 0) state.counters[std::string(names[f]) + "_ratio"] = seconds[0] / seconds[f];
    }
}
BENCHMARK(Evaluate7RandomInTurns)->Unit(benchmark::kMillisecond)->MinTime(2.0);

enum class Walk { kEvaluator, kBaseline, kCheck };
struct WalkKeys {
    std::array<fast::CardKeys, 52> keys;
    std::array<seven::Card, 52> cards;
    std::array<int, 52> codes;
    WalkKeys() {
        const fast::Tables& t = fast::GetTables();
        const seven::Tables& n = seven::Get();
        for (std::size_t c = 0; c < 52; ++c) {
            codes[c] = static_cast<int>(c / 13 + 1) * 100 + static_cast<int>(c % 13) + 2;
            keys[c] = t.card[codes[c]];
            cards[c] = seven::CardOf(n, codes[c]);
        }
    }
};
struct WalkCount {
    long long hands = 0;
    long long mismatches = 0;
    std::uint32_t sum = 0;
};
// The hands whose two lowest cards are a and b (deck order), every form alike.
template <Walk Mode> [[gnu::noinline]] void WalkFrom(const WalkKeys& w, int a, int b, WalkCount& out) {
    const fast::Tables& t = fast::GetTables();
    const seven::Tables& n = seven::Get();
    const auto& keys = w.keys;
    const auto& cards = w.cards;
    const auto& codes = w.codes;
    std::uint32_t sum = 0;
    long long hands = 0, mismatches = 0;
    for (int c = b + 1; c < 52; ++c)
        for (int d = c + 1; d < 52; ++d)
            for (int e = d + 1; e < 52; ++e) {
                const auto& ka = keys[a];
                const auto& kb = keys[b];
                const auto& kc = keys[c];
                const auto& kd = keys[d];
                const auto& ke = keys[e];
                const std::uint32_t r5 = ka.rank + kb.rank + kc.rank + kd.rank + ke.rank;
                const std::uint32_t s5 = ka.suit + kb.suit + kc.suit + kd.suit + ke.suit;
                const std::uint64_t b5 = ka.bit | kb.bit | kc.bit | kd.bit | ke.bit;
                seven::Sum n5;
                for (const int x : {a, b, c, d, e})
                    n5 = seven::Add(n5, cards[static_cast<std::size_t>(x)]);
                for (int f = e + 1; f < 52; ++f) {
                    const auto& kf = keys[f];
                    const seven::Sum n6 = seven::Add(n5, cards[static_cast<std::size_t>(f)]);
                    for (int g = f + 1; g < 52; ++g) {
                        const auto& kg = keys[g];
                        if constexpr (Mode == Walk::kEvaluator) {
                            sum += seven::StrengthOf(n, seven::Add(n6, cards[static_cast<std::size_t>(g)]));
                        } else {
                            const HandValue old =
                                t.Value7(r5 + kf.rank + kg.rank, s5 + kf.suit + kg.suit, b5 | kf.bit | kg.bit);
                            sum += old;
                            if constexpr (Mode == Walk::kCheck) {
                                const int seven[7] = {codes[a], codes[b], codes[c], codes[d],
                                                      codes[e], codes[f], codes[g]};
                                const seven::Sum s7 = seven::Add(n, n6, codes[g]);
                                const seven::Strength strength = seven::StrengthOf(n, s7);
                                mismatches += old != Evaluate7(seven);
                                mismatches += old != seven::Value(n, s7);
                                mismatches += strength != seven::StrengthOf(n, seven);
                                mismatches += strength >= n.strengths || n.value[strength] != old;
                            }
                        }
                    }
                    hands += 51 - f;
                }
            }
    out.sum += sum;
    out.hands += hands;
    out.mismatches += mismatches;
}

// All C(52, 7) hands, the card keys summed as the enumerations sum them (five cards fixed, two
// varying), the evaluator in the estimators' form (strengths). Check: the evaluator's values against
// the baseline on every hand, and its strengths in the values' order (mismatches are counted).
template <Walk Mode> void Evaluate7AllHands(benchmark::State& state) {
    const WalkKeys w;
    const seven::Tables& n = seven::Get();
    WalkCount count;
    for (auto _ : state) {
        count.hands = 0;
        for (int a = 0; a < 52; ++a)
            for (int b = a + 1; b < 52; ++b)
                WalkFrom<Mode>(w, a, b, count);
        benchmark::DoNotOptimize(count.sum);
    }
    state.SetItemsProcessed(state.iterations() * count.hands);
    if constexpr (Mode == Walk::kCheck) {
        // Strengths order as values only if the values by strength strictly ascend.
        long long mismatches = count.mismatches;
        for (int i = 1; i < n.strengths; ++i)
            mismatches += n.value[i - 1] >= n.value[i];
        state.counters["hands"] = static_cast<double>(count.hands);
        state.counters["mismatches"] = static_cast<double>(mismatches);
        if (mismatches != 0 || count.hands != 133784560)
            state.SkipWithError("the evaluator differs from the baseline");
    }
}
// The walk in turns, as the random hands: for each pair of lowest cards, the evaluator and the
// baseline one after the other (the order alternating), each timed apart.
void Evaluate7AllHandsInTurns(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const WalkKeys w;
    double seconds[2] = {};
    WalkCount count[2];
    int turn = 0;
    for (auto _ : state) {
        for (int a = 0; a < 52; ++a)
            for (int b = a + 1; b < 52; ++b, ++turn)
                for (int i = 0; i < 2; ++i) {
                    const int f = (i + turn) % 2;
                    const auto start = Clock::now();
                    if (f == 0)
                        WalkFrom<Walk::kBaseline>(w, a, b, count[0]);
                    else
                        WalkFrom<Walk::kEvaluator>(w, a, b, count[1]);
                    seconds[f] += std::chrono::duration<double>(Clock::now() - start).count();
                }
        benchmark::DoNotOptimize(count[0].sum + count[1].sum);
    }
    state.counters["baseline_M/s"] = static_cast<double>(count[0].hands) / seconds[0] / 1e6;
    state.counters["strength_M/s"] = static_cast<double>(count[1].hands) / seconds[1] / 1e6;
    state.counters["strength_ratio"] = seconds[0] / seconds[1];
}
BENCHMARK(Evaluate7AllHandsInTurns)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Evaluate7AllHands<Walk::kEvaluator>)
    ->Name("Evaluate7AllHands")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
BENCHMARK(Evaluate7AllHands<Walk::kBaseline>)
    ->Name("Evaluate7AllHandsBaseline")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
BENCHMARK(Evaluate7AllHands<Walk::kCheck>)
    ->Name("Evaluate7ExactOnEveryHand")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// The first evaluation builds the tables.
void Evaluate7TableBuild(benchmark::State& state) {
    for (auto _ : state) {
        seven::gBuilt.store(false);
        seven::Build();
    }
    state.counters["bytes"] = static_cast<double>(sizeof(seven::Tables));
}
BENCHMARK(Evaluate7TableBuild)->Unit(benchmark::kMillisecond)->Iterations(5);

// The Hold'em flop: 47 unseen cards (a big blind below 0.02 leaves the whole deck in the list).
template <bool Literal> void HoldemFlop(benchmark::State& state) {
    std::size_t next = 0;
    for (auto _ : state) {
        const auto& deck = Decks()[next++ % Decks().size()];
        const PokerHand hand{0, deck[0], deck[1], deck[2], deck[3], deck[4]};
        int w = 0, t = 0, l = 0;
        if (Literal)
            literal::HoldemFlopEquity(&deck[5], 47, hand, w, t, l);
        else
            HoldemFlopEquity(&deck[5], 47, hand, w, t, l);
        benchmark::DoNotOptimize(w);
    }
    state.SetItemsProcessed(state.iterations() * 1081 * 990); // deals judged
}
BENCHMARK(HoldemFlop<false>)->Name("HoldemFlop47")->Unit(benchmark::kMillisecond);
BENCHMARK(HoldemFlop<true>)->Name("HoldemFlop47Literal")->Unit(benchmark::kMillisecond)->Iterations(5);

template <bool Literal> void HoldemTurn(benchmark::State& state) {
    std::size_t next = 0;
    for (auto _ : state) {
        const auto& deck = Decks()[next++ % Decks().size()];
        const PokerHand hand{0, deck[0], deck[1], deck[2], deck[3], deck[4], deck[5]};
        int w = 0, t = 0, l = 0;
        if (Literal)
            literal::HoldemTurnEquity(&deck[6], 46, hand, w, t, l);
        else
            HoldemTurnEquity(&deck[6], 46, hand, w, t, l);
        benchmark::DoNotOptimize(w);
    }
}
BENCHMARK(HoldemTurn<false>)->Name("HoldemTurn46")->Unit(benchmark::kMillisecond);
BENCHMARK(HoldemTurn<true>)->Name("HoldemTurn46Literal")->Unit(benchmark::kMillisecond)->Iterations(5);

template <bool Literal> void HoldemRiver(benchmark::State& state) {
    std::size_t next = 0;
    for (auto _ : state) {
        const auto& deck = Decks()[next++ % Decks().size()];
        const PokerHand hand{0, deck[0], deck[1], deck[2], deck[3], deck[4], deck[5], deck[6]};
        int w = 0, t = 0, l = 0;
        if (Literal)
            literal::HoldemRiverEquity(&deck[7], 45, hand, w, t, l);
        else
            HoldemRiverEquity(&deck[7], 45, hand, w, t, l);
        benchmark::DoNotOptimize(w);
    }
    state.SetItemsProcessed(state.iterations() * 45 * 44 / 2); // the opponents' seven-card hands
}
BENCHMARK(HoldemRiver<false>)->Name("HoldemRiver45")->Unit(benchmark::kMicrosecond);
BENCHMARK(HoldemRiver<true>)->Name("HoldemRiver45Literal")->Unit(benchmark::kMillisecond)->Iterations(5);

// Omaha at k = 2: the pre-flop list of 42 cards, the flop's limit of 33, the turn's and river's 38.
template <bool Literal> void OmahaPreflop(benchmark::State& state) {
    std::size_t next = 0;
    for (auto _ : state) {
        const auto& deck = Decks()[next++ % Decks().size()];
        const double v = Literal ? literal::OmahaAverageScore(&deck[0], &deck[4], 42)
                                 : OmahaAverageScore(&deck[0], &deck[4], 42);
        benchmark::DoNotOptimize(v);
    }
}
BENCHMARK(OmahaPreflop<false>)->Name("OmahaPreflop42")->Unit(benchmark::kMillisecond);
BENCHMARK(OmahaPreflop<true>)->Name("OmahaPreflop42Literal")->Unit(benchmark::kMillisecond)->Iterations(5);

template <bool Literal> void OmahaFlop(benchmark::State& state) {
    std::size_t next = 0;
    for (auto _ : state) {
        const auto& deck = Decks()[next++ % Decks().size()];
        const double v = Literal ? literal::OmahaFlopEquityOn(&deck[0], &deck[4], &deck[7], 33, 4)
                                 : OmahaFlopEquityOn(&deck[0], &deck[4], &deck[7], 33, 4);
        benchmark::DoNotOptimize(v);
    }
}
BENCHMARK(OmahaFlop<false>)->Name("OmahaFlop33")->Unit(benchmark::kMillisecond);
BENCHMARK(OmahaFlop<true>)->Name("OmahaFlop33Literal")->Unit(benchmark::kMillisecond)->Iterations(5);

template <bool Literal> void OmahaTurn(benchmark::State& state) {
    std::size_t next = 0;
    for (auto _ : state) {
        const auto& deck = Decks()[next++ % Decks().size()];
        const double v = Literal ? literal::OmahaTurnEquityOn(&deck[0], &deck[4], &deck[8], 38, 6)
                                 : OmahaTurnEquityOn(&deck[0], &deck[4], &deck[8], 38, 6);
        benchmark::DoNotOptimize(v);
    }
}
BENCHMARK(OmahaTurn<false>)->Name("OmahaTurn38")->Unit(benchmark::kMillisecond);
BENCHMARK(OmahaTurn<true>)->Name("OmahaTurn38Literal")->Unit(benchmark::kMillisecond)->Iterations(5);

template <bool Literal> void OmahaRiver(benchmark::State& state) {
    std::size_t next = 0;
    for (auto _ : state) {
        const auto& deck = Decks()[next++ % Decks().size()];
        const double v = Literal ? literal::OmahaRiverEquityOn(&deck[0], &deck[4], &deck[9], 38, 8)
                                 : OmahaRiverEquityOn(&deck[0], &deck[4], &deck[9], 38, 8);
        benchmark::DoNotOptimize(v);
    }
}
BENCHMARK(OmahaRiver<false>)->Name("OmahaRiver38")->Unit(benchmark::kMillisecond);
BENCHMARK(OmahaRiver<true>)->Name("OmahaRiver38Literal")->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

BENCHMARK_MAIN();
