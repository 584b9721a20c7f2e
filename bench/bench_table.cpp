// Frame time of the table's own drawing: the background with its panels, name plates, rating bars
// and a chat balloon, into an offscreen surface of the large layout; the whole repaint of the view
// with a dealt four-player Belote table (the paint path of the program, median and p99); and the
// cost of a new table object.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "bench/BenchMain.h"
#include "app/Main.h"
#include "app/Random.h"
#include "games/belote/Belot4Players.h"
#include "platform/DC.h"
#include "platform/Profile.h"
#include "platform/testkit/TestKit.h"
#include "view/PlenvoView.h"

namespace {

void TableFrame(benchmark::State& state) {
    CMain table;
    table.LoadSkin();
    table.m_PlayerCount = 4;
    for (int s = 1; s <= 4; ++s) {
        table.m_Name[static_cast<std::size_t>(s)] = s == 1 ? "Player1" : "Computer" + std::to_string(s);
        table.m_Rating[static_cast<std::size_t>(s)] = 20 * s;
    }
    CMemoryDC dc(1024, 740);
    for (auto _ : state) {
        table.DrawTableBackground(&dc);
        table.DrawSeatNames(&dc);
        table.DrawRatingBars(&dc);
        table.DrawTextLines(&dc, 2, "Good game :) see you (y)");
        benchmark::DoNotOptimize(dc.GetPixel(512, 370));
    }
}
BENCHMARK(TableFrame)->Unit(benchmark::kMicrosecond);

// The view's repaint (OnPaint: the green around the table, then OnDraw with the game) of a local
// four-player Belote deal whose cards all lie in the hands, at the large layout (1024 x 740).
void DealtTableRepaint(benchmark::State& state) {
    platform::WriteProfileInt("Options", "ekran", 2);
    auto view = std::make_unique<CPlenvoView>();
    if (!view->CreateChild(nullptr, CRect(0, 0, 1024, 740), 1)) {
        state.SkipWithError("no view");
        return;
    }
    view->m_FirstTickDone = true;
    rnd::Seed(3);
    auto owned = std::make_unique<CBelot4Players>();
    CBelot4Players& g = *owned;
    g.SetView(view.get());
    view->SetGame("Belot4", std::move(owned));
    g.m_SoundOn = 0;
    view->StartLocalGame(0);
    g.m_AnimationStep = 1000;
    // The first five cards each, then the contract as if bid, and the last three.
    for (int k = 0; k < 100000 && g.m_Phase != 2; ++k) g.GameFlowStep();
    g.m_Contract = 3;
    g.m_Phase = 3;
    g.m_DealRestPending = true;
    for (int k = 0; k < 100000 && (g.m_Phase != 5 || g.m_Moving); ++k) g.GameFlowStep();
    if (g.m_Phase != 5) state.SkipWithError("the deal did not finish");

    CMemoryDC dc(1024, 740);
    std::vector<double> us;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        view->OnPaint(dc);
        us.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
        benchmark::DoNotOptimize(dc.GetPixel(512, 370));
    }
    if (!us.empty()) {
        std::sort(us.begin(), us.end());
        state.counters["median_us"] = us[us.size() / 2];
        state.counters["p99_us"] = us[std::min(us.size() - 1, us.size() * 99 / 100)];
    }
    view->ClearGame();
    view->DestroyWindow();
}
BENCHMARK(DealtTableRepaint)->Unit(benchmark::kMicrosecond);

// What a new game object costs once the program runs: every CMain loads the same emoticons, frames
// and panels, which the first one decoded for the whole process.
void NewTableObject(benchmark::State& state) {
    CMain first;
    first.LoadSkin();
    for (auto _ : state) {
        CMain table;
        table.LoadSkin();
        benchmark::DoNotOptimize(table.m_SkinPicture.m_Width);
    }
}
BENCHMARK(NewTableObject)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return benchkit::Main(argc, argv, false);
}
