#include "app/Random.h"

namespace rnd {

std::mt19937& Engine() {
    static std::mt19937 engine{std::random_device{}()};
    return engine;
}

void Seed(std::uint32_t seed) { Engine().seed(seed); }

int Below(int n) {
    if (n < 1) return 0;
    const auto bound = static_cast<std::uint32_t>(n);
    // 2^32 mod n: the lowest raw values that a plain modulo would give one chance too many.
    const std::uint32_t skip = (0u - bound) % bound;
    for (;;) {
        const auto raw = static_cast<std::uint32_t>(Engine()());
        if (raw >= skip) return static_cast<int>(raw % bound);
    }
}

} // namespace rnd
