// The bridge computer's decision time per call and per card over seeded deals (median and 99th
// percentile of the single decisions, microseconds), and whole local deals per second of the table
// object with the computer on every seat.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <numeric>
#include <vector>

#include "bench/BenchKit.h"
#include "bench/BenchMain.h"
#include "app/Random.h"
#include "dialogs/Bidding_Bridge.h"
#include "games/bridge/Bridge.h"
#include "platform/testkit/TestKit.h"
#include "res/Resources.h"

namespace {

using Clock = std::chrono::steady_clock;

using benchkit::Report;

using benchkit::Since;

// The engine alone, watching, so that the computer may call for seat 1 as well.
class Engine : public BridgeEngine {
public:
    Engine() { m_spectator = true; }
    void Deal(int dealer) {
        std::vector<int> cards(52);
        std::iota(cards.begin(), cards.end(), 0);
        rnd::Shuffle(cards.begin(), cards.end());
        for (int& c : cards)
            c = (c / 13 + 1) * 100 + c % 13 + 2;
        SetHands(cards.data());
        NewAuction(dealer);
        m_phase = 2;
    }
    // The auction, each call timed when `us` is given.
    void Auction(std::vector<double>* us) {
        while (!AuctionOver() && m_bidCount < kMaxCalls) {
            const int seat = m_biddingSeat;
            const auto t0 = Clock::now();
            ComputerBid(seat);
            InferHandFromBids(seat);
            if (us) us->push_back(Since(t0));
        }
    }
};

void CallDecision(benchmark::State& state) {
    rnd::Seed(2026);
    auto e = std::make_unique<Engine>();
    std::vector<double> us;
    int deal = 0;
    for (auto _ : state) {
        e->Deal(deal++ % 4 + 1);
        e->Auction(&us);
        benchmark::DoNotOptimize(e->m_bidCount);
    }
    Report(state, us);
}
BENCHMARK(CallDecision)->Unit(benchmark::kMicrosecond);

// The 52 cards of a deal with a contract, every seat the computer's; each card is one decision.
void CardDecision(benchmark::State& state) {
    rnd::Seed(2026);
    auto e = std::make_unique<Engine>();
    std::vector<double> us;
    int deal = 0;
    for (auto _ : state) {
        do {
            e->Deal(deal++ % 4 + 1);
            e->Auction(nullptr);
        } while (e->m_contract == 0);
        e->StartPlay();
        e->m_phase = 6;
        while (e->m_tricksPlayed < 13) {
            const auto t0 = Clock::now();
            e->ComputerPlayCard(e->m_seatOnTurn);
            us.push_back(Since(t0));
            if (e->m_trickCard4 != 0) {
                e->ClearTrick();
                e->m_trickFullPause = false;
            }
        }
        benchmark::DoNotOptimize(e->m_trickWinnerSide);
    }
    Report(state, us);
}
BENCHMARK(CardDecision)->Unit(benchmark::kMicrosecond);

// Whole local deals through the table object's steps, seat 1 the computer's too.
void DealsOfFourComputers(benchmark::State& state) {
    rnd::Seed(2026);
    CBridge g(static_cast<int>(state.range(0)));
    int deals = 0;
    g.m_Log = [&](const std::string& line) {
        if (line.rfind("hands ", 0) == 0) ++deals;
    };
    g.m_RunDialog = [&](CDialog& d) {
        if (auto* box = dynamic_cast<CBidding_Bridge*>(&d)) {
            const BridgeCall c = g.ChooseBid(1);
            box->m_bPass = c.Code() == 0;
            box->m_bDouble = c.call == 1;
            box->m_bRedouble = c.call == 2;
            box->m_nLevel = c.call == 0 ? c.level : 0;
            box->m_nStrain = c.call == 0 ? c.strain : 0;
        }
        return IDOK;
    };
    g.m_RunBox = [](const std::string&, bool question) { return question ? IDYES : IDOK; };
    g.StartLocalGame();
    for (auto _ : state) {
        const int target = deals + 1;
        while (deals < target) {
            g.GameFlowStep();
            g.BiddingStep();
            g.PlayStep();
            const int seat = g.m_SeatOnTurn;
            if (!g.m_Moving && !g.m_trickFullPause && (g.m_Phase == 4 || g.m_Phase == 6) &&
                g.UserPlaysSeat(seat) && g.m_tableCard[seat] == 0)
                g.ComputerPlayCard(seat);
            g.GatherStep();
        }
    }
    state.counters["deals_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(DealsOfFourComputers)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return benchkit::Main(argc, argv, true);
}
