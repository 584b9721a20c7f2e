#pragma once
// The main of a benchmark that builds the program's tables: Qt's offscreen test application first
// (and the dialog templates, for the tables that open boxes), then the benchmarks.
#include <benchmark/benchmark.h>

#include "platform/testkit/TestKit.h"
#include "res/Resources.h"

namespace benchkit {

inline int Main(int argc, char** argv, bool withDialogs) {
    testkit::InitTestApplication(argc, argv);
    if (withDialogs) res::RegisterAll();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace benchkit
