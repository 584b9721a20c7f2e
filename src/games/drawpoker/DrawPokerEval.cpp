// Five-card hands: one test per category, the comparison the showdown and the award use, the
// order a seat's cards are shown in, and the names of the hands.
#include <algorithm>

#include "games/drawpoker/DrawPoker.h"

#include "common/TrKey.h"

using drawpoker::Rank;
using drawpoker::Suit;

namespace {
using Hand = CDrawPoker::Hand;

using table::U;

// The five ranks, highest first.
std::array<int, 5> SortedRanks(const Hand& h) {
    std::array<int, 5> r{};
    for (int k = 0; k < 5; ++k)
        r[U(k)] = Rank(h[U(k + 1)]);
    std::sort(r.begin(), r.end(), std::greater<>());
    return r;
}

bool IsWheel(const std::array<int, 5>& r) {
    return r[0] == 14 && r[1] == 5 && r[2] == 4 && r[3] == 3 && r[4] == 2;
}

// The cards grouped for showing: the largest group first, then the higher rank, then the higher
// card code (spades, hearts, diamonds, clubs).
void GroupOrder(Hand& h) {
    std::array<int, 5> c{};
    for (int k = 0; k < 5; ++k)
        c[U(k)] = h[U(k + 1)];
    auto count = [&](int rank) {
        return static_cast<int>(std::count_if(c.begin(), c.end(), [&](int x) { return Rank(x) == rank; }));
    };
    std::array<int, 5> n{};
    for (int k = 0; k < 5; ++k)
        n[U(k)] = count(Rank(c[U(k)]));
    std::array<int, 5> idx{0, 1, 2, 3, 4};
    std::stable_sort(idx.begin(), idx.end(), [&](int a, int b) {
        if (n[U(a)] != n[U(b)]) return n[U(a)] > n[U(b)];
        if (Rank(c[U(a)]) != Rank(c[U(b)])) return Rank(c[U(a)]) > Rank(c[U(b)]);
        return c[U(a)] > c[U(b)];
    });
    for (int k = 0; k < 5; ++k)
        h[U(k + 1)] = c[U(idx[U(k)])];
    h[0] = 0;
}

// Highest rank first, the higher code first among equal ranks.
void RankOrder(Hand& h) {
    std::sort(h.begin() + 1, h.end(),
              [](int a, int b) { return Rank(a) != Rank(b) ? Rank(a) > Rank(b) : a > b; });
    h[0] = 0;
}

// A straight from its top rank down, the ace last in A-5-4-3-2.
void StraightOrder(Hand& h, int top) {
    Hand out{};
    for (int i = 0; i < 5; ++i) {
        int want = top - i;
        if (want == 1) want = 14;
        for (int k = 1; k <= 5; ++k)
            if (Rank(h[U(k)]) == want) {
                out[U(i + 1)] = h[U(k)];
                break;
            }
    }
    h = out;
}
} // namespace

int CDrawPoker::StraightFlushValue(const Hand& h) {
    std::array<int, 5> c{};
    for (int k = 0; k < 5; ++k)
        c[U(k)] = h[U(k + 1)];
    std::sort(c.begin(), c.end(), std::greater<>());
    for (int k = 1; k < 5; ++k)
        if (Suit(c[U(k)]) != Suit(c[0])) return 0;
    if (Rank(c[0]) == 14 && Rank(c[1]) == 5 && Rank(c[2]) == 4 && Rank(c[3]) == 3 && Rank(c[4]) == 2)
        return 5;
    for (int k = 1; k < 5; ++k)
        if (c[U(k)] != c[0] - k) return 0;
    return Rank(c[0]);
}

int CDrawPoker::FourOfAKindValue(const Hand& h) {
    const auto r = SortedRanks(h);
    if (r[0] == r[1] && r[1] == r[2] && r[2] == r[3]) return r[0] * 100 + r[4];
    if (r[1] == r[2] && r[2] == r[3] && r[3] == r[4]) return r[4] * 100 + r[0];
    return 0;
}

int CDrawPoker::FullHouseValue(const Hand& h) {
    const auto r = SortedRanks(h);
    if (r[0] == r[1] && r[1] == r[2] && r[3] == r[4]) return r[0] * 100 + r[4];
    if (r[2] == r[3] && r[3] == r[4] && r[0] == r[1]) return r[4] * 100 + r[0];
    return 0;
}

int CDrawPoker::FlushValue(const Hand& h) {
    for (int k = 2; k <= 5; ++k)
        if (Suit(h[U(k)]) != Suit(h[1])) return 0;
    return 1;
}

int CDrawPoker::StraightValue(const Hand& h) {
    const auto r = SortedRanks(h);
    if (IsWheel(r)) return 5;
    for (int k = 1; k < 5; ++k)
        if (r[U(k)] != r[0] - k) return 0;
    return r[0];
}

int CDrawPoker::ThreeOfAKindValue(const Hand& h) {
    const auto r = SortedRanks(h);
    if (r[0] == r[1] && r[1] == r[2]) return r[0] * 10000 + r[3] * 100 + r[4];
    if (r[1] == r[2] && r[2] == r[3]) return r[1] * 10000 + r[0] * 100 + r[4];
    if (r[2] == r[3] && r[3] == r[4]) return r[2] * 10000 + r[0] * 100 + r[1];
    return 0;
}

int CDrawPoker::TwoPairValue(const Hand& h) {
    const auto r = SortedRanks(h);
    if (r[0] == r[1] && r[2] == r[3]) return r[0] * 10000 + r[2] * 100 + r[4];
    if (r[0] == r[1] && r[3] == r[4]) return r[0] * 10000 + r[3] * 100 + r[2];
    if (r[1] == r[2] && r[3] == r[4]) return r[1] * 10000 + r[3] * 100 + r[0];
    return 0;
}

int CDrawPoker::OnePairValue(const Hand& h) {
    const auto r = SortedRanks(h);
    if (r[0] == r[1]) return r[0] * 1000000 + r[2] * 10000 + r[3] * 100 + r[4];
    if (r[1] == r[2]) return r[1] * 1000000 + r[0] * 10000 + r[3] * 100 + r[4];
    if (r[2] == r[3]) return r[2] * 1000000 + r[0] * 10000 + r[1] * 100 + r[4];
    if (r[3] == r[4]) return r[3] * 1000000 + r[0] * 10000 + r[1] * 100 + r[2];
    return 0;
}

int CDrawPoker::CompareHighCards(const Hand& a, const Hand& b) {
    const auto ra = SortedRanks(a), rb = SortedRanks(b);
    for (int k = 0; k < 5; ++k) {
        if (ra[U(k)] > rb[U(k)]) return 1;
        if (ra[U(k)] < rb[U(k)]) return 2;
    }
    return 3;
}

int CDrawPoker::CompareHands(const Hand& a, const Hand& b) {
    using Test = int (*)(const Hand&);
    static constexpr Test kTests[] = {StraightFlushValue, FourOfAKindValue,  FullHouseValue, FlushValue,
                                      StraightValue,      ThreeOfAKindValue, TwoPairValue,   OnePairValue};
    for (const Test test : kTests) {
        const int va = test(a), vb = test(b);
        if (va > vb) return 1;
        if (vb > va) return 2;
        if (va >= 1) return test == FlushValue ? CompareHighCards(a, b) : 3;
    }
    return CompareHighCards(a, b);
}

void CDrawPoker::SortForDisplay(Hand& h) {
    RankOrder(h);
    if (FourOfAKindValue(h) || FullHouseValue(h) || ThreeOfAKindValue(h) || OnePairValue(h)) GroupOrder(h);
}

void CDrawPoker::SortHandForDisplay(int seat) {
    if (seat < 1 || seat > m_PlayerCount) return;
    Hand h = SeatHand(seat);
    SortForDisplay(h);
    for (int k = 1; k <= 5; ++k)
        m_cardCode[U(FirstSlot(seat) + k - 1)] = h[U(k)];
}

std::string CDrawPoker::HandName(Hand& h) {
    h[0] = 0;
    if (const int top = StraightFlushValue(h)) {
        StraightOrder(h, top);
        return TrKey("Straight Flush");
    }
    if (FourOfAKindValue(h)) {
        GroupOrder(h);
        return TrKey("Four of a kind");
    }
    if (FullHouseValue(h)) {
        GroupOrder(h);
        return TrKey("Full house");
    }
    if (FlushValue(h)) {
        RankOrder(h);
        return TrKey("Flush");
    }
    if (const int top = StraightValue(h)) {
        StraightOrder(h, top);
        return TrKey("Straight");
    }
    if (ThreeOfAKindValue(h)) {
        GroupOrder(h);
        return TrKey("Three of a kind");
    }
    if (TwoPairValue(h)) {
        GroupOrder(h);
        return TrKey("Two pair");
    }
    if (OnePairValue(h)) {
        GroupOrder(h);
        return TrKey("One pair");
    }
    RankOrder(h);
    static constexpr auto kHigh = TrKeys("Seven high", "Eight high", "Nine high", "Ten high", "Jack high",
                                         "Queen high", "King high", "Ace high");
    const int top = Rank(h[1]);
    return top >= 7 && top <= 14 ? kHigh[static_cast<std::size_t>(top - 7)] : TrKey("High card");
}
