#pragma once
// What the decision benchmarks share: the clock and the counters a run of timed decisions reports.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace benchkit {

using Clock = std::chrono::steady_clock;

// Microseconds since `t0`.
inline double Since(Clock::time_point t0) {
    return std::chrono::duration<double, std::micro>(Clock::now() - t0).count();
}

// The times of a run's decisions as counters: median, 99th percentile, the slowest and how many.
inline void Report(benchmark::State& state, std::vector<double>& us) {
    if (us.empty()) return;
    std::sort(us.begin(), us.end());
    state.counters["median_us"] = us[us.size() / 2];
    state.counters["p99_us"] = us[std::min(us.size() - 1, us.size() * 99 / 100)];
    state.counters["max_us"] = us.back();
    state.counters["decisions"] = static_cast<double>(us.size());
}

} // namespace benchkit
