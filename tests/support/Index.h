#pragma once
// The tests index the program's std::vector and std::array with the int seats and slots it deals in.
#include <cstddef>

inline constexpr std::size_t U(int i) {
    return static_cast<std::size_t>(i);
}
