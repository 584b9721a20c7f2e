#pragma once
// The process-wide random numbers: one engine, seeded from the system unless a test seeds it.
// Bounded numbers and shuffles are built here on the engine's raw output, whose sequence the
// language fixes, and not on the standard distributions or std::shuffle, whose results differ
// between standard libraries: one seed deals the same games everywhere.
#include <cstdint>
#include <iterator>
#include <random>
#include <utility>

namespace rnd {
std::mt19937& Engine();
void Seed(std::uint32_t seed);
// A uniform integer from 0 to n - 1 (0 when n < 1): raw draws that would favour the low values
// are thrown back.
int Below(int n);

// Fisher-Yates over Below: every order of the range equally likely.
template <class It>
void Shuffle(It first, It last) {
    const auto n = static_cast<int>(std::distance(first, last));
    for (int i = n - 1; i > 0; --i) {
        using std::swap;
        swap(first[i], first[Below(i + 1)]);
    }
}
} // namespace rnd
