#pragma once
// Cards for the poker tests written as text: "Ah" the ace of hearts, "Tc" the ten of clubs.
#include <sstream>
#include <string>
#include <vector>

#include "games/poker/PokerEval.h"

namespace pokertest {

inline int Card(const std::string& text) {
    static const std::string ranks = "23456789TJQKA";
    static const std::string suits = "cdhs";
    const auto r = ranks.find(text.at(0));
    const auto s = suits.find(text.at(1));
    return static_cast<int>(s + 1) * 100 + static_cast<int>(r + 2);
}

// "Ah Kd 2c" as codes.
inline std::vector<int> Cards(const std::string& text) {
    std::vector<int> out;
    std::istringstream in(text);
    std::string one;
    while (in >> one)
        out.push_back(Card(one));
    return out;
}

// A PokerHand counted from 1.
inline poker::PokerHand Hand(const std::string& text) {
    poker::PokerHand hand{};
    const auto cards = Cards(text);
    for (std::size_t i = 0; i < cards.size() && i < 9; ++i)
        hand[i + 1] = cards[i];
    return hand;
}

inline std::string Text(int code) {
    static const std::string ranks = "23456789TJQKA";
    static const std::string suits = "cdhs";
    return std::string(1, ranks[code % 100 - 2]) + suits[code / 100 - 1];
}

// The cards hand[1..n] as text.
inline std::string Text(const poker::PokerHand& hand, int n) {
    std::string out;
    for (int i = 1; i <= n; ++i)
        out += (i > 1 ? " " : "") + Text(hand[i]);
    return out;
}

} // namespace pokertest
