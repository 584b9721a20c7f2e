#pragma once
// The process-wide random numbers: one engine, seeded from the system unless a test seeds it.
#include <cstdint>
#include <random>

namespace rnd {
std::mt19937& Engine();
void Seed(std::uint32_t seed);
// A uniform integer from 0 to n - 1 (0 when n < 1).
int Below(int n);
} // namespace rnd
