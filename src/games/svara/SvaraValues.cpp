// Hand values: one number 8..34 for three cards; the higher wins, equal highest values tie.
#include <algorithm>

#include "games/svara/Svara.h"

namespace {
constexpr int kWild = 107; // the seven of suit 1

int Points(int card) {
    const int rank = card % 100;
    if (rank == 14) return 11;
    if (rank >= 10) return 10;
    return rank;
}

int ThreeOfAKind(int rank) {
    switch (rank) {
    case 7:
        return 34;
    case 8:
        return 24;
    case 9:
        return 27;
    case 14:
        return 33;
    default:
        return 30;
    }
}

// The wild seven with a pair of this rank.
int WildWithPair(int rank) {
    switch (rank) {
    case 8:
        return 27;
    case 9:
        return 29;
    case 14:
        return 33;
    default:
        return 31;
    }
}
} // namespace

int CSvara::HandValueOf(const int cards[3]) {
    std::array<int, 3> c{cards[0], cards[1], cards[2]};
    // A seat without three cards (not dealt in, or folded) has no value.
    for (const int card : c)
        if (!svara::IsSvaraCard(card)) return 0;
    std::sort(c.begin(), c.end());
    const auto rank = [](int card) { return card % 100; };
    const auto suit = [](int card) { return card / 100; };
    const int a = c[0], b = c[1], d = c[2];
    if (rank(a) == rank(b) && rank(b) == rank(d)) return ThreeOfAKind(rank(a));
    if (a == kWild) {
        if (rank(b) == rank(d)) return WildWithPair(rank(b));
        if (suit(b) == suit(d)) return 11 + Points(b) + Points(d);
        if (rank(b) == 7 || rank(d) == 7) return 23;
        if (rank(b) == 14 || rank(d) == 14) return 22;
        if (rank(b) >= 10 || rank(d) >= 10) return 21;
        return 20;
    }
    const int sevens = (rank(a) == 7) + (rank(b) == 7) + (rank(d) == 7);
    if (sevens == 2) return 23;
    const int aces = (rank(a) == 14) + (rank(b) == 14) + (rank(d) == 14);
    if (aces == 2) return 22;
    if (suit(a) == suit(b) && suit(b) == suit(d)) return Points(a) + Points(b) + Points(d);
    if (suit(a) != suit(b) && suit(b) != suit(d) && suit(a) != suit(d))
        return std::max({Points(a), Points(b), Points(d)});
    if (suit(a) == suit(b)) return Points(a) + Points(b);
    if (suit(b) == suit(d)) return Points(b) + Points(d);
    return Points(a) + Points(d);
}

int CSvara::HandValue(int seat) const {
    if (seat < 1 || seat > 10) return 0;
    const int cards[3] = {m_cardCode[static_cast<std::size_t>(3 * seat - 2)],
                          m_cardCode[static_cast<std::size_t>(3 * seat - 1)],
                          m_cardCode[static_cast<std::size_t>(3 * seat)]};
    return HandValueOf(cards);
}
