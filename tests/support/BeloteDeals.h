#pragma once
// Seeded whole deals of Belote played outside a view, for the tests and the benchmarks of the
// computer's choices.
#include <algorithm>
#include <cstddef>
#include <vector>

#include "app/Random.h"
#include "games/belote/Belot.h"
#include "tests/support/Index.h"

namespace beloteDeals {

// The pack in deal codes, suit by suit: in each suit the cards from `lowest` up (1: all 32, 3: the
// 24 from the nine).
inline std::vector<int> PackInOrder(int lowest) {
    std::vector<int> pack;
    for (int s = 1; s <= 4; ++s)
        for (int i = lowest; i <= 8; ++i) pack.push_back(s * 10 + i);
    return pack;
}

// The pack shuffled by rnd::Shuffle.
inline std::vector<int> ShuffledPack(int lowest) {
    std::vector<int> pack = PackInOrder(lowest);
    rnd::Shuffle(pack.begin(), pack.end());
    return pack;
}

// Eight cards to each of `seats` from the start of the pack, recoded for the contract (none
// recodes nothing) and sorted.
inline void DealSortedHands(CBelot& g, const std::vector<int>& pack, int seats, int contract) {
    for (int p = 1; p <= seats; ++p) {
        std::vector<int> hand(pack.begin() + 8 * (p - 1), pack.begin() + 8 * p);
        for (int& c : hand) c = belot::RecodeDealCard(c, contract);
        std::sort(hand.begin(), hand.end());
        for (int i = 0; i < 8; ++i) g.m_Hand[U(8 * p - 7 + i)] = hand[U(i)];
    }
}

// The seat that takes the trick on the table: the highest trump, else the highest card of the led suit.
inline int TrickWinner(const CBelot& g, int leader, int seats) {
    int best = leader, bestCard = g.m_TableCard[U(leader)];
    for (int p = 1; p <= seats; ++p) {
        const int c = g.m_TableCard[U(p)];
        const bool beats = c > 100 ? (bestCard < 100 || c > bestCard)
                                   : (bestCard < 100 && c / 10 == bestCard / 10 && c > bestCard);
        if (beats) best = p, bestCard = c;
    }
    return best;
}

// The trick's `k`-th card (0 the led one).
inline int& TrickPlace(CBelot& g, int k) {
    return k == 0 ? g.m_LedCard : k == 1 ? g.m_TrickCard2 : k == 2 ? g.m_TrickCard3 : g.m_TrickCard4;
}

} // namespace beloteDeals
