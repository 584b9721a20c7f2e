// Whole hands per second of a ten-seat local Hold'em and Omaha table with the computer on every
// seat (seat 1's buttons given the computer's choices), through the table object's steps, the
// estimators and the chip and card flights included. A game that ends starts afresh.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/BenchMain.h"
#include "app/Random.h"
#include "games/poker/Poker.h"
#include "platform/Types.h"
#include "platform/testkit/TestKit.h"
#include "res/Resources.h"
#include "tests/games/PokerFixture.h"

namespace {

class Table {
public:
    int tables = 0; // a game over starts a fresh one
    Table(std::string gameId, unsigned seed) : m_id(std::move(gameId)) {
        rnd::Seed(seed);
        Start();
    }
    void PlayHand() {
        const int target = m_hands + 1;
        for (long step = 0; m_hands < target; ++step) {
            if (m_ended) Start();
            m_g->GameFlowStep();
            m_g->BiddingStep();
            m_g->PlayStep();
            pokertest::PlaySeatOne(*m_g, 200);
            m_g->GatherStep();
            // A game over, or one that no longer deals (it should not happen): a fresh table.
            if (m_g->m_Phase == -2 || step % 4000000 == 3999999) m_ended = true;
        }
    }

private:
    void Start() {
        m_g = std::make_unique<CPoker>(m_id);
        m_g->m_SoundOn = 0;
        m_g->m_Log = [this](const std::string& line) {
            if (line == "hand over") ++m_hands;
        };
        m_g->m_RunBox = [this](const std::string&, bool question) {
            m_ended = true;
            return question ? IDNO : IDOK;
        };
        m_g->StartLocalGame(8); // ten seats
        m_g->SetBlinds(1, 100000);
        m_ended = false;
        ++tables;
    }
    std::string m_id;
    std::unique_ptr<CPoker> m_g;
    int m_hands = 0;
    bool m_ended = false;
};

void HandsOfTenComputers(benchmark::State& state, const char* gameId) {
    Table table(gameId, 2026);
    for (auto _ : state)
        table.PlayHand();
    state.counters["hands_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["tables"] = table.tables;
}
BENCHMARK_CAPTURE(HandsOfTenComputers, holdem, "Poker")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HandsOfTenComputers, omaha, "PokerOmaha")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return benchkit::Main(argc, argv, true);
}
