#pragma once
// The flying-card step: the moving item (CMain's m_Moving, m_MoveItem) goes one step, and the
// card-sized rectangles it left and reached are repainted.
#include <array>
#include <cstddef>
#include <functional>

#include "platform/Geometry.h"

class CMain;

namespace table {

// One step of the flight, when one is under way; `withSound` plays the landing sound. `repaint`
// gets table rectangles (the game's own invalidation). True when the card landed in this step.
bool StepFlight(CMain& game, bool withSound, const std::function<void(const CRect&)>& repaint);

// A copy of a table, taken before a person's own move goes out, to go back to should the server
// put the host's time-out move for his seat first: one list of members serves both ways. `Keep`
// reads a member into the copy, or (`back`) writes it back from it.
struct Keep {
    bool back = false;
    template <class T>
    void operator()(T& copy, T& live) const {
        if (back) live = copy;
        else copy = live;
    }
    // A member array into a std::array of the copy, element by element (arrays of arrays too).
    template <class C, class L, std::size_t N>
    void operator()(std::array<C, N>& copy, L (&live)[N]) const {
        for (std::size_t i = 0; i < N; ++i)
            (*this)(copy[i], live[i]);
    }
};
// The flight under way with it (CMain's m_Moving, m_MoveItem and its course).
struct FlightCopy {
    bool moving = false;
    int item = 0;
    float x = 0, y = 0, stepX = 0, stepY = 0;
    CPoint target;
};
void KeepFlight(FlightCopy& copy, CMain& game, Keep keep);

} // namespace table
