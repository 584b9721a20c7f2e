#include "app/Random.h"

namespace rnd {

std::mt19937& Engine() {
    static std::mt19937 engine{std::random_device{}()};
    return engine;
}

void Seed(std::uint32_t seed) { Engine().seed(seed); }

int Below(int n) {
    if (n < 1) return 0;
    return std::uniform_int_distribution<int>(0, n - 1)(Engine());
}

} // namespace rnd
