// Frame time of the table's own drawing: the background with its panels, name plates, rating bars
// and a chat balloon, into an offscreen surface of the large layout; and the cost of a new table
// object.
#include <benchmark/benchmark.h>

#include "app/Main.h"
#include "platform/DC.h"
#include "platform/testkit/TestKit.h"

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
    testkit::InitTestApplication(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
