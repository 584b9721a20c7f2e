// Decision time of the Schnapsen and Sergeant Major computers over seeded whole deals: each card
// the computer chooses (Schnapsen: chosen and played through the game's play step; Sergeant Major:
// the choice under a trump or without one) and each Sergeant Major announcement. Each benchmark
// reports the median and the 99th percentile of the single decisions (microseconds).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <memory>
#include <vector>

#include "bench/BenchKit.h"
#include "bench/BenchMain.h"
#include "app/Random.h"
#include "games/blato/Blato.h"
#include "games/santase/Santase.h"
#include "platform/Dialog.h"
#include "platform/testkit/TestKit.h"
#include "res/Resources.h"

namespace {

using Clock = std::chrono::steady_clock;
std::size_t U(int i) { return static_cast<std::size_t>(i); }

using benchkit::Since;

using benchkit::Report;

// One local Schnapsen game from `seed`, the computer's choice on both seats, stepped as the view
// would; every card choice is timed.
void PlaySchnapsenGame(unsigned seed, std::vector<double>& us) {
    rnd::Seed(seed);
    auto g = std::make_unique<CSantase>();
    g->m_SoundOn = 0;
    bool over = false;
    g->m_RunDialog = [&](CDialog& d) -> int {
        if (d.TemplateId() == res::IDD_YESNO) {
            over = true;
            return IDCANCEL;
        }
        return IDOK;
    };
    g->StartLocalGame();
    g->m_AnimationStep = 1000;
    for (long steps = 0; !over && steps < 2000000; ++steps) {
        g->GameFlowStep();
        if (g->m_Moving || g->m_Phase < 2) continue;
        if (g->m_TrickWinner > 0) {
            g->GatherStep();
            continue;
        }
        if (g->m_DrawState != 0 || g->m_ExchangeState != 0) continue;
        const int seat = g->m_SeatOnTurn;
        if (g->m_TableCard[U(seat)] != 0) continue;
        if (seat == 1) {
            if (g->MayExchange(1)) {
                g->StartExchange(1);
                continue;
            }
            const auto t0 = Clock::now();
            const int slot = g->ChooseCard(1);
            us.push_back(Since(t0));
            g->PlayCard(slot);
        } else {
            const auto t0 = Clock::now();
            g->PlayStep();
            if (g->m_TableCard[2] != 0) us.push_back(Since(t0));
        }
    }
}

void SchnapsenCard(benchmark::State& state) {
    std::vector<double> us;
    unsigned seed = 1;
    for (auto _ : state) PlaySchnapsenGame(seed++, us);
    Report(state, us);
}
BENCHMARK(SchnapsenCard)->Unit(benchmark::kMillisecond);

// Sergeant Major: a seeded pack dealt to the three seats, then sixteen tricks in which every seat
// plays the computer's choice (timed) under the deal's trump, 5 for none.
int BlatoCode(int plain, int trump) {
    return trump >= 1 && trump <= 4 && plain / 100 == trump ? 1000 + plain % 100 : plain;
}
int BlatoSuit(int code, int trump) {
    return code >= 1000 ? trump : code / 100;
}

void PlayBlatoDeal(CBlato& g, int deal, std::vector<double>& cards, std::vector<double>& announcements) {
    std::vector<int> pack;
    for (int s = 1; s <= 4; ++s)
        for (int r = 2; r <= 14; ++r) pack.push_back(s * 100 + r);
    for (int i = 51; i > 0; --i) std::swap(pack[U(i)], pack[U(rnd::Below(i + 1))]);

    // The announcement of each seat on the dealt hand.
    g.m_Contract = 0;
    g.m_AnnounceUsed = {};
    for (int seat = 1; seat <= 3; ++seat) {
        std::vector<int> hand(pack.begin() + 16 * (seat - 1), pack.begin() + 16 * seat);
        std::sort(hand.begin(), hand.end());
        g.m_Hand.fill(0);
        for (std::size_t i = 0; i < hand.size(); ++i) g.m_Hand[U((seat - 1) * 16 + 1) + i] = hand[i];
        g.m_TricksPlayed = 0;
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(g.ChooseAnnouncement(seat));
        announcements.push_back(Since(t0));
    }

    const int trump = deal % 5 + 1;
    g.m_Contract = trump;
    g.m_Hand.fill(0);
    g.m_SeatVoid = {};
    g.m_SuitCards = {};
    g.m_SuitCardCount = {};
    for (int seat = 1; seat <= 3; ++seat) {
        std::vector<int> hand;
        for (int i = 16 * (seat - 1); i < 16 * seat; ++i) hand.push_back(BlatoCode(pack[U(i)], trump));
        std::sort(hand.begin(), hand.end());
        for (std::size_t i = 0; i < hand.size(); ++i) g.m_Hand[U((seat - 1) * 16 + 1) + i] = hand[i];
    }
    for (int i = 0; i < 4; ++i) g.m_Hand[U(49 + i)] = BlatoCode(pack[U(48 + i)], trump);
    g.m_TricksPlayed = 0;
    int leader = deal % 3 + 1;
    for (int trick = 0; trick < 16; ++trick) {
        g.m_TrickLeader = leader;
        g.m_TableCard = {};
        g.m_LedCard = g.m_SecondCard = g.m_ThirdCard = 0;
        std::array<int, 4> played{};
        for (int k = 0; k < 3; ++k) {
            const int seat = (leader - 1 + k) % 3 + 1;
            g.m_SeatOnTurn = seat;
            const auto t0 = Clock::now();
            int slot = trump <= 4 ? g.ComputerCardTrumps(seat, trump) : g.ComputerCardNoTrumps(seat);
            cards.push_back(Since(t0));
            const int first = (seat - 1) * 16 + 1, end = first + 15 - g.m_TricksPlayed;
            if (slot < first || slot > end || g.m_Hand[U(slot)] == 0) slot = first;
            const int card = g.m_Hand[U(slot)];
            played[U(seat)] = card;
            (k == 0 ? g.m_LedCard : k == 1 ? g.m_SecondCard : g.m_ThirdCard) = card;
            g.m_TableCard[U(seat)] = card;
            for (int i = slot; i < end; ++i) g.m_Hand[U(i)] = g.m_Hand[U(i + 1)];
            g.m_Hand[U(end)] = 0;
        }
        int winner = leader;
        for (int seat = 1; seat <= 3; ++seat) {
            const int c = played[U(seat)], w = played[U(winner)];
            const int cs = BlatoSuit(c, trump), ws = BlatoSuit(w, trump);
            if ((cs == ws && c > w) || (cs == trump && ws != trump)) winner = seat;
            const int led = BlatoSuit(g.m_LedCard, trump);
            if (cs != led && led >= 1 && led <= 4) g.m_SeatVoid[U(seat)][U(led)] = true;
        }
        ++g.m_TricksPlayed;
        leader = winner;
    }
}

void SergeantMajorCardAndAnnouncement(benchmark::State& state) {
    std::vector<double> cards, announcements;
    rnd::Seed(7);
    CBlato g(15);
    int deal = 0;
    for (auto _ : state) PlayBlatoDeal(g, deal++, cards, announcements);
    Report(state, cards);
    if (!announcements.empty()) {
        std::sort(announcements.begin(), announcements.end());
        state.counters["announce_median_us"] = announcements[announcements.size() / 2];
        state.counters["announce_p99_us"] =
            announcements[std::min(announcements.size() - 1, announcements.size() * 99 / 100)];
    }
}
BENCHMARK(SergeantMajorCardAndAnnouncement)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return benchkit::Main(argc, argv, true);
}
