#pragma once
// The games count seats, slots and cards from 1 in ints; U makes one an array index.
#include <cstddef>

namespace table {

constexpr std::size_t U(int i) {
    return static_cast<std::size_t>(i);
}

} // namespace table
