// Decision time of the Belote computer for four, three and two players: one bid, and one card
// chosen and played, over seeded deals under every contract. Each benchmark reports the median
// and the 99th percentile of the single decisions (microseconds) besides the time per iteration.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "bench/BenchKit.h"
#include "bench/BenchMain.h"
#include "app/Random.h"
#include "games/belote/Belot2Players.h"
#include "games/belote/Belot3Players.h"
#include "games/belote/Belot4Players.h"
#include "platform/testkit/TestKit.h"
#include "tests/support/BeloteDeals.h"

namespace {

using beloteDeals::TrickPlace;
using beloteDeals::TrickWinner;
using Clock = std::chrono::steady_clock;

void DealCards(CBelot4Players& g, int contract) {
    const std::vector<int> deck = beloteDeals::ShuffledPack(1);
    g.m_Contract = contract;
    g.m_Trick = 0;
    g.m_KnownVoid = {};
    g.m_SuitShown = {};
    g.m_BidMade = {};
    g.m_LeadPlan = {};
    g.m_DoubledBy = g.m_RedoubledBy = g.m_Passes = 0;
    beloteDeals::DealSortedHands(g, deck, 4, contract);
}

using benchkit::Report;

using benchkit::Since;

// Seat 1 plays its first allowed card, untimed, as the trick's `k`-th card.
template <class Game>
void PlayFirstAllowed(Game& g, int k) {
    const int slot = g.FirstAllowedSlot(1);
    const int c = g.m_Hand[U(slot)];
    TrickPlace(g, k) = c;
    g.m_TableCard[1] = c;
    g.RemoveCard(slot);
}

// A deal's eight tricks from `leader`; each card the computer plays is one decision. Seat 1 is the
// computer's too unless `Seat1Untimed`.
template <bool Seat1Untimed, class Game>
void PlayTimedDeal(Game& g, int seats, int leader, std::vector<double>& us) {
    for (int trick = 0; trick < 8; ++trick) {
        g.m_Leader = g.m_SeatOnTurn = leader;
        g.m_TableCard.fill(0);
        for (int k = 0; k < seats; ++k) TrickPlace(g, k) = 0;
        for (int k = 0; k < seats; ++k) {
            const int p = g.m_SeatOnTurn;
            if constexpr (Seat1Untimed) {
                if (p == 1) {
                    PlayFirstAllowed(g, k);
                    if (k < seats - 1) g.m_SeatOnTurn = 2;
                    continue;
                }
            }
            const auto t0 = Clock::now();
            g.ComputerPlayCard(p);
            us.push_back(Since(t0));
        }
        leader = TrickWinner(g, leader, seats);
        g.m_Trick = trick + 1;
    }
}

// One deal's 32 cards, every seat played by the computer; each card is one decision.
void CardDecision(benchmark::State& state) {
    rnd::Seed(2024);
    auto g = std::make_unique<CBelot4Players>();
    g->m_PlayerCount = 4;
    g->m_Phase = 5;
    std::vector<double> us;
    int deal = 0;
    for (auto _ : state) {
        DealCards(*g, deal % 6 + 1);
        const int leader = deal % 4 + 1;
        ++deal;
        PlayTimedDeal<false>(*g, 4, leader, us);
        benchmark::DoNotOptimize(g->m_TableCard);
    }
    Report(state, us);
}
BENCHMARK(CardDecision)->Unit(benchmark::kMicrosecond);

// One auction round: the four seats bid in turn on a fresh deal; each bid is one decision.
void BidDecision(benchmark::State& state) {
    rnd::Seed(2024);
    auto g = std::make_unique<CBelot4Players>();
    g->m_PlayerCount = 4;
    std::vector<double> us;
    int deal = 0;
    for (auto _ : state) {
        DealCards(*g, 0);
        g->m_Leader = deal++ % 4 + 1;
        g->m_LastDealTeam1 = (deal * 37) % 160;
        g->m_LastDealTeam2 = (deal * 53) % 160;
        for (int k = 0; k < 4; ++k) {
            const int seat = (g->m_Leader - 1 + k) % 4 + 1;
            const auto t0 = Clock::now();
            benchmark::DoNotOptimize(g->ChooseComputerBid(seat));
            us.push_back(Since(t0));
        }
    }
    Report(state, us);
}
BENCHMARK(BidDecision)->Unit(benchmark::kMicrosecond);

// The two-player game: 24 cards, 8 to each seat and 8 never dealt.
void DealTwo(CBelot2Players& g, int contract) {
    const std::vector<int> deck = beloteDeals::ShuffledPack(3);
    g.m_Contract = contract;
    g.m_Trick = 0;
    g.m_BidMade = {};
    g.m_DoubledBy = g.m_RedoubledBy = g.m_Passes = 0;
    g.m_OpponentVoid = {};
    g.m_OpponentLowMark = {};
    g.m_OpponentHighMark = {200, 200, 200, 200, 200};
    beloteDeals::DealSortedHands(g, deck, 2, contract);
    for (int i = 0; i < 8; ++i)
        g.m_Hand[U(17 + i)] = deck[U(16 + i)];
}

// One two-player deal: seat 1 plays its first allowed card, each of seat 2's 8 cards is one decision.
void CardDecisionTwoPlayers(benchmark::State& state) {
    rnd::Seed(2024);
    auto g = std::make_unique<CBelot2Players>();
    g->m_PlayerCount = 2;
    g->m_Phase = 5;
    std::vector<double> us;
    int deal = 0;
    for (auto _ : state) {
        DealTwo(*g, deal % 6 + 1);
        int leader = deal++ % 2 + 1;
        for (int trick = 0; trick < 8; ++trick) {
            g->m_Trick = trick;
            g->m_Leader = leader;
            g->m_TableCard.fill(0);
            g->m_LedCard = g->m_TrickCard2 = 0;
            if (leader == 1) PlayFirstAllowed(*g, 0);
            g->m_SeatOnTurn = 2;
            const auto t0 = Clock::now();
            g->ComputerPlayCard(2);
            us.push_back(Since(t0));
            if (leader == 2) PlayFirstAllowed(*g, 1);
            leader = TrickWinner(*g, leader, 2);
        }
        benchmark::DoNotOptimize(g->m_TableCard);
    }
    Report(state, us);
}
BENCHMARK(CardDecisionTwoPlayers)->Unit(benchmark::kMicrosecond);

// The two-player auction: seat 2's bid on a fresh deal, after seat 1's pass or contract.
void BidDecisionTwoPlayers(benchmark::State& state) {
    rnd::Seed(2024);
    auto g = std::make_unique<CBelot2Players>();
    g->m_PlayerCount = 2;
    std::vector<double> us;
    int deal = 0;
    for (auto _ : state) {
        DealTwo(*g, 0);
        g->m_Leader = deal % 2 + 1;
        g->m_DlgRezultat.m_nResult1 = (deal * 37) % 160;
        g->m_DlgRezultat.m_nResult2 = (deal * 53) % 160;
        const int opening = deal++ % 7;
        if (opening > 0) g->EnterBid(1, opening);
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(g->ChooseComputerBid());
        us.push_back(Since(t0));
    }
    Report(state, us);
}
BENCHMARK(BidDecisionTwoPlayers)->Unit(benchmark::kMicrosecond);

// ---- three players: the 24 cards nine to ace ---------------------------------------------------------

void DealCards3(CBelot3Players& g, int contract) {
    const std::vector<int> deck = beloteDeals::ShuffledPack(3);
    g.m_Contract = contract;
    g.m_Trick = 0;
    g.m_KnownVoid = {};
    g.m_BidMade = {};
    g.m_DoubledBy = g.m_RedoubledBy = g.m_Passes = 0;
    g.m_PlayedCards = {};
    beloteDeals::DealSortedHands(g, deck, 3, contract);
}

// One deal's 16 computer cards (seats 2 and 3; seat 1 plays its first allowed card untimed).
void CardDecision3(benchmark::State& state) {
    rnd::Seed(2024);
    auto g = std::make_unique<CBelot3Players>();
    g->m_PlayerCount = 3;
    g->m_Phase = 5;
    std::vector<double> us;
    int deal = 0;
    for (auto _ : state) {
        DealCards3(*g, deal % 6 + 1);
        const int leader = deal % 3 + 1;
        ++deal;
        PlayTimedDeal<true>(*g, 3, leader, us);
        benchmark::DoNotOptimize(g->m_TableCard);
    }
    Report(state, us);
}
BENCHMARK(CardDecision3)->Unit(benchmark::kMicrosecond);

// The two computer seats bid in turn on a fresh deal; each bid is one decision.
void BidDecision3(benchmark::State& state) {
    rnd::Seed(2024);
    auto g = std::make_unique<CBelot3Players>();
    g->m_PlayerCount = 3;
    std::vector<double> us;
    int deal = 0;
    for (auto _ : state) {
        DealCards3(*g, 0);
        g->m_Leader = deal++ % 3 + 1;
        for (int seat = 2; seat <= 3; ++seat) {
            const auto t0 = Clock::now();
            benchmark::DoNotOptimize(g->ChooseBid(seat));
            us.push_back(Since(t0));
        }
    }
    Report(state, us);
}
BENCHMARK(BidDecision3)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return benchkit::Main(argc, argv, false);
}
