// The computer players: which cards to change, a hand's strength on a scale of 0 to 100, the
// strength expected after the planned draw, the betting level and the betting choice.
#include <algorithm>

#include "app/Random.h"
#include "games/drawpoker/DrawPoker.h"

using namespace drawpoker;

namespace {
using Hand = CDrawPoker::Hand;
std::size_t U(int i) {
    return static_cast<std::size_t>(i);
}
} // namespace

void CDrawPoker::ChooseComputerDraws() {
    for (int s = 1; s <= m_PlayerCount; ++s) {
        m_computerDraw[U(s)] = {};
        if (m_inHand[U(s)]) ChooseCardsToChange(SeatHand(s), m_computerDraw[U(s)]);
    }
}

void CDrawPoker::ChooseCardsToChange(const Hand& h, std::array<int, 6>& flags) {
    flags = {};
    auto r = [&](int k) { return Rank(h[U(k)]); };
    auto s = [&](int k) { return Suit(h[U(k)]); };
    if (StraightFlushValue(h)) return;
    if (FourOfAKindValue(h)) {
        flags[5] = 1;
        return;
    }
    if (FullHouseValue(h) || FlushValue(h) || StraightValue(h)) return;
    if (ThreeOfAKindValue(h)) {
        flags[4] = flags[5] = 1;
        return;
    }
    if (TwoPairValue(h)) {
        flags[5] = 1;
        if (r(3) <= 7 && rnd::Below(10) <= 2) flags[3] = flags[4] = 1;
        return;
    }
    if (OnePairValue(h) == 0) {
        for (int suit = 1; suit <= 4; ++suit) {
            int n = 0, other = 0;
            for (int k = 1; k <= 5; ++k)
                if (s(k) == suit)
                    ++n;
                else
                    other = k;
            if (n == 4) {
                flags[U(other)] = 1;
                return;
            }
        }
        if (r(1) == r(2) + 1 && r(1) == r(3) + 2 && r(1) == r(4) + 3 && r(1) != 14) {
            flags[5] = 1;
            return;
        }
        if (rnd::Below(10) < 4 && r(2) >= 12) {
            flags[3] = flags[4] = flags[5] = 1;
            return;
        }
        flags[2] = flags[3] = flags[4] = flags[5] = 1;
        return;
    }
    // One pair: cards 1 and 2 the pair, 3 to 5 the kickers from high to low.
    const bool kickersSuited = s(3) == s(4) && s(4) == s(5);
    if (r(1) < 8 && kickersSuited && (s(1) == s(3) || s(2) == s(3)) && r(3) >= 12 && rnd::Below(10) < 4) {
        flags[s(1) == s(3) ? 2 : 1] = 1;
        return;
    }
    if (rnd::Below(10) < 4 && r(1) < 7 && r(3) == 14) {
        flags[4] = flags[5] = 1;
        return;
    }
    flags[3] = flags[4] = flags[5] = 1;
}

namespace {
// The strength of five ranks (any order) and whether they are of one suit: the scale of
// HandStrength, which the draw's average calls tens of thousands of times.
double StrengthOfRanks(std::array<int, 5> r, bool flush) {
    // Highest first; a sorting network, as five values need no more.
    const auto order = [&r](int a, int b) {
        if (r[U(a)] < r[U(b)]) std::swap(r[U(a)], r[U(b)]);
    };
    order(0, 1), order(3, 4), order(2, 4), order(2, 3), order(1, 4), order(0, 3), order(0, 2), order(1, 3),
        order(1, 2);
    int straightTop = 0;
    if (r[0] == 14 && r[1] == 5 && r[2] == 4 && r[3] == 3 && r[4] == 2)
        straightTop = 5;
    else if (r[1] == r[0] - 1 && r[2] == r[0] - 2 && r[3] == r[0] - 3 && r[4] == r[0] - 4)
        straightTop = r[0];
    if (flush && straightTop) return 100.0;
    // Groups: ranks with their counts, the largest group first, then the higher rank.
    int four = 0, three = 0, pairHigh = 0, pairLow = 0;
    std::array<int, 5> single{};
    int singles = 0;
    for (int k = 0; k < 5;) {
        int n = 1;
        while (k + n < 5 && r[U(k + n)] == r[U(k)])
            ++n;
        if (n == 4)
            four = r[U(k)];
        else if (n == 3)
            three = r[U(k)];
        else if (n == 2)
            (pairHigh ? pairLow : pairHigh) = r[U(k)];
        else
            single[U(singles++)] = r[U(k)];
        k += n;
    }
    if (four) return 99.97 + 0.027 * (four - 1) / 13.0;
    if (three && pairHigh) return 99.83 + 0.14 * (three - 1) / 13.0;
    if (flush) return 99.63 + 0.2 * r[0] / 13.0;
    if (straightTop) return 99.24 + 0.39 * (straightTop - 1) / 13.0;
    if (three) return 97.13 + 2.11 * (three - 1) / 13.0;
    if (pairLow) return 92.28 + 4.75 * (pairHigh - 1) / 13.0;
    if (pairHigh) return 50.1 + 42.3 * ((pairHigh - 1) * 13 + (single[0] - 1)) / 170.0;
    const double v = r[0] * 13 + r[1];
    return 50.1 * (v / 170.0) * (v / 170.0);
}

} // namespace

double CDrawPoker::HandStrength(const Hand& h) {
    std::array<int, 5> r{};
    bool flush = true;
    for (int k = 0; k < 5; ++k) {
        r[U(k)] = Rank(h[U(k + 1)]);
        if (Suit(h[U(k + 1)]) != Suit(h[1])) flush = false;
    }
    return StrengthOfRanks(r, flush);
}

std::vector<int> CDrawPoker::UnseenCards(int seat) const {
    std::vector<int> unseen;
    const int own = FirstSlot(seat);
    const int most = 47 - 5 * m_computerLevel;
    for (int slot = 52; slot >= 1; --slot) {
        if (slot >= own && slot < own + 5) continue;
        if (m_cardCode[U(slot)] == 0) continue;
        if (static_cast<int>(unseen.size()) <= most) unseen.push_back(m_cardCode[U(slot)]);
    }
    return unseen;
}

double CDrawPoker::ExpectedStrength(int seat) const {
    if (seat < 1 || seat > m_PlayerCount) return 0;
    const Hand hand = SeatHand(seat);
    const auto& plan = m_computerDraw[U(seat)];
    std::array<int, 5> at{};
    int n = 0;
    for (int k = 1; k <= 5; ++k)
        if (plan[U(k)]) at[U(n++)] = k;
    if (n == 0 || m_Phase == 5) return HandStrength(hand);
    if (n == 5) return 50.0;
    const std::vector<int> unseen = UnseenCards(seat);
    // The same hand, plan and sample give the same average: a turn asks again only after a change.
    std::vector<int> key = unseen;
    key.insert(key.end(), hand.begin() + 1, hand.end());
    key.insert(key.end(), plan.begin() + 1, plan.end());
    if (m_expectedKey[U(seat)] == key) return m_expectedValue[U(seat)];

    const int m = static_cast<int>(unseen.size());
    std::vector<int> rank(unseen.size()), suit(unseen.size());
    for (int i = 0; i < m; ++i)
        rank[U(i)] = Rank(unseen[U(i)]), suit[U(i)] = Suit(unseen[U(i)]);
    // The kept cards fill the last places; the drawn ones come first, in plan order.
    std::array<int, 5> r{};
    int keptSuit = 0; // the suit all kept cards share, -1 when they differ
    for (int k = 1, j = n; k <= 5; ++k)
        if (!plan[U(k)]) {
            r[U(j++)] = Rank(hand[U(k)]);
            const int su = Suit(hand[U(k)]);
            keptSuit = keptSuit == 0 ? su : keptSuit == su ? su : -1;
        }
    double sum = 0;
    long count = 0;
    std::array<int, 4> pick{};
    // Every set of n different unseen cards once, in list order.
    auto visit = [&](auto&& self, int depth, int from) -> void {
        if (depth == n) {
            int flushSuit = keptSuit;
            for (int i = 0; i < n; ++i) {
                r[U(i)] = rank[U(pick[U(i)])];
                const int su = suit[U(pick[U(i)])];
                flushSuit = flushSuit == 0 ? su : flushSuit == su ? su : -1;
            }
            sum += StrengthOfRanks(r, flushSuit > 0);
            ++count;
            return;
        }
        for (int i = from; i < m; ++i) {
            pick[U(depth)] = i;
            self(self, depth + 1, i + 1);
        }
    };
    visit(visit, 0, 0);
    const double value = count > 0 ? sum / static_cast<double>(count) : HandStrength(hand);
    m_expectedKey[U(seat)] = std::move(key);
    m_expectedValue[U(seat)] = value;
    return value;
}

int CDrawPoker::BaseLevel(double s) {
    if (s < 65) return 0;
    if (s < 70) return 1;
    if (s < 82) return 2;
    if (s < 90) return 3;
    if (s < 96) return 4;
    if (s < 99) return 5;
    return 6;
}

double CDrawPoker::OpponentEstimate(int cardsDrawn, double raiseTotal, double firstRoundBet,
                                    double betLimit) {
    double k = 0, b = 0;
    switch (cardsDrawn) {
    case 0:
        k = 1.5, b = 98;
        break;
    case 1:
        k = 3, b = 94;
        break;
    case 2:
        k = 6, b = 93;
        break;
    case 3:
        k = 20, b = 70;
        break;
    default:
        return 0;
    }
    return ((4 * raiseTotal + firstRoundBet) / betLimit) * k + b;
}

int CDrawPoker::BetLevel(int seat) const {
    const double s = ExpectedStrength(seat);
    int level = BaseLevel(s);
    if (m_Phase != 5) return level;
    double most = 0;
    for (int i = 1; i <= m_PlayerCount; ++i) {
        if (i == seat || !m_inHand[U(i)]) continue;
        most = std::max(
            most, OpponentEstimate(m_cardsDrawn[U(i)], m_raiseTotal[U(i)], m_firstRoundBet, m_betLimit));
    }
    level += most <= s ? 1 : -1;
    if (m_seesAll[U(seat)]) {
        bool stronger = false;
        for (int i = 1; i <= m_PlayerCount; ++i)
            if (i != seat && m_inHand[U(i)] && ExpectedStrength(i) > s) stronger = true;
        level += stronger ? -2 : 2;
    }
    return std::clamp(level, 0, 6);
}

CDrawPoker::ComputerAction CDrawPoker::ComputerChoice(int level, int n, int r, double h, double t, double b) {
    using C = Choice;
    const ComputerAction fold{C::Fold}, check{C::Check}, call{C::Call};
    auto bet = [](int lo, int hi) { return ComputerAction{C::Bet, lo, hi}; };
    auto raise = [](int lo, int hi) { return ComputerAction{C::Raise, lo, hi}; };
    const bool stands = h >= 0.001;
    const float tf = static_cast<float>(t), bf = static_cast<float>(b);
    switch (level) {
    case 0:
        if (stands) return t >= b / 3 ? fold : call;
        return r < 2 && n <= 3 ? bet(5, 9) : check;
    case 1:
        if (stands) {
            if (t < b / 2) return call;
            if (t >= 2 * b || r >= 20) return fold;
            return call;
        }
        return r < 4 && n <= 3 ? bet(5, 9) : check;
    case 2:
        if (stands) {
            if (t < b / 2) return r < 30 ? raise(1, 2) : call;
            if (t < 2 * b && r < 50) return r < 10 ? raise(1, 2) : call;
            if (t < 5 * b && r < 15) return r < 2 ? raise(1, 2) : call;
            return fold;
        }
        if (r < 6 && n <= 3) return bet(5, 9);
        if (r < 40 && n <= 3) return bet(1, 2);
        return check;
    case 3:
        if (stands) {
            if (tf < bf) return r < 15 ? raise(5, 9) : r < 40 ? raise(3, 5) : call;
            if (tf < 2 * bf) return r < 10 ? raise(5, 9) : r < 25 ? raise(3, 4) : call;
            if (tf < 4 * bf && r < 60) return r < 2 ? raise(5, 9) : r < 15 ? raise(3, 5) : call;
            if (tf < 8 * bf && r < 20) return r < 2 ? raise(5, 9) : call;
            return fold;
        }
        if (r < 3 && n <= 3) return bet(10, 19);
        if (r < 12) return bet(7, 13);
        if (r < 30) return bet(4, 7);
        if (r < 70) return bet(1, 2);
        return check;
    case 4:
        if (stands) {
            if (tf < bf) return r < 30 ? raise(5, 9) : r < 60 ? raise(3, 5) : call;
            if (tf < 3 * bf) return r < 20 ? raise(5, 9) : r < 50 ? raise(3, 4) : call;
            if (tf < 6 * bf && r < 90) return r < 12 ? raise(5, 9) : r < 30 ? raise(3, 5) : call;
            if (tf < 12 * bf && r < 20) return r < 10 ? raise(5, 9) : call;
            return r < 25 ? call : fold;
        }
        if (r < 3) return bet(10, 19);
        if (r < 10) return bet(7, 13);
        if (r < 40) return bet(4, 7);
        if (r < 90) return bet(1, 2);
        return check;
    case 5:
        if (stands) {
            if (t >= 15 * b || h >= 60 * b) return call;
            if (r < 30) return raise(3, 5);
            if (r < 60) return raise(5, 9);
            if (r < 80) return raise(7, 13);
            if (r < 90) return raise(10, 19);
            return raise(20, 39);
        }
        if (r < 40) return bet(3, 5);
        if (r < 80) return bet(5, 9);
        if (r < 90) return bet(7, 13);
        if (r < 95) return bet(10, 19);
        return bet(20, 39);
    default:
        if (stands) {
            if (r < 30) return raise(3, 5);
            if (r < 60) return raise(5, 9);
            if (r < 80) return raise(7, 13);
            if (r < 90) return raise(10, 19);
            return raise(20, 39);
        }
        if (r < 30) return bet(3, 5);
        if (r < 60) return bet(5, 9);
        if (r < 80) return bet(7, 13);
        if (r < 90) return bet(10, 19);
        return bet(20, 39);
    }
}

void CDrawPoker::ComputerBet(int seat) {
    if (seat < 1 || seat > m_PlayerCount) return;
    const int level = BetLevel(seat);
    int n = 0;
    for (int s = 1; s <= m_PlayerCount; ++s)
        if (m_inHand[U(s)]) ++n;
    const int r = rnd::Below(100);
    const double h = m_currentBet, t = h - m_roundBet[U(seat)], b = m_chipUnit;
    const ComputerAction a = ComputerChoice(level, n, r, h, t, b);
    auto units = [&] { return static_cast<float>((a.low + rnd::Below(a.high - a.low + 1)) * b); };
    switch (a.choice) {
    case Choice::Fold:
        Fold(seat);
        break;
    case Choice::Check:
        Check(seat);
        break;
    case Choice::Call:
        Call(seat);
        break;
    case Choice::Bet:
        Bet(seat, units());
        break;
    case Choice::Raise:
        Raise(seat, units());
        break;
    }
}
