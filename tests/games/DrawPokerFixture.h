#pragma once
// Draw Poker hands written as text ("Ah Kd 2c Tc 9s"), and a table set up for a hand without a view.
#include <string>

#include "PokerCards.h"
#include "games/drawpoker/DrawPoker.h"

namespace drawpokertest {

inline CDrawPoker::Hand Hand(const std::string& text) {
    CDrawPoker::Hand h{};
    const auto cards = pokertest::Cards(text);
    for (std::size_t i = 0; i < cards.size() && i < 5; ++i)
        h[i + 1] = cards[i];
    return h;
}

inline std::string Text(const CDrawPoker::Hand& h) {
    std::string out;
    for (int i = 1; i <= 5; ++i)
        out += (i > 1 ? " " : "") +
               (h[static_cast<std::size_t>(i)] ? pokertest::Text(h[static_cast<std::size_t>(i)]) : "--");
    return out;
}

// Gives the seat the five cards in its slots.
inline void Deal(CDrawPoker& g, int seat, const std::string& text) {
    const CDrawPoker::Hand h = Hand(text);
    for (int k = 1; k <= 5; ++k)
        g.m_cardCode[static_cast<std::size_t>(CDrawPoker::FirstSlot(seat) + k - 1)] =
            h[static_cast<std::size_t>(k)];
}

} // namespace drawpokertest
