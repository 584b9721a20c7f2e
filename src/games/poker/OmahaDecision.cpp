// The Omaha computer decisions: before the flop over the seat's strength, after it over the fifth
// power of its win fraction.
#include <algorithm>
#include <cstddef>

#include "games/poker/PokerComputer.h"

namespace poker {

namespace {

using table::U;

// What both decisions read of the table's bets.
struct Bets {
    float bb = 1, sb = 0.5f;
    float total = 0; // B: the round's bets
    float high = 0;  // H
    float own = 0;
    int inHand = 1; // N
    float toCall = 0;
    bool facing = false;
};

Bets ReadBets(const PokerTableState& t, int seat) {
    Bets b;
    b.bb = t.bigBlind;
    b.sb = t.smallBlind;
    const int n = std::clamp(t.seatCount, 0, kSeatSlots - 1);
    int inHand = 0;
    for (int s = 1; s <= n; ++s) {
        b.total += t.roundBet[U(s)];
        b.high = std::max(b.high, t.roundBet[U(s)]);
        if (t.inHand[U(s)]) ++inHand;
    }
    b.own = t.roundBet[U(seat)];
    b.inHand = std::max(inHand, 1);
    b.toCall = b.high - b.own;
    b.facing = b.own < b.high - 0.0001f;
    return b;
}

// a to b big blinds: a + draw % (b - a + 1).
float Between(RandSource& rand, int a, int b, float bb) {
    return static_cast<float>(a + rand.Rand() % (b - a + 1)) * bb;
}

PokerDecision RaiseBetween(RandSource& rand, int a, int b, float bb) {
    return Act(PokerAction::Raise, Between(rand, a, b, bb));
}

// Bet while nobody has bet, else raise.
PokerDecision OpenBetween(RandSource& rand, int a, int b, const Bets& x) {
    return Act(x.high < 0.001f ? PokerAction::Bet : PokerAction::Raise, Between(rand, a, b, x.bb));
}

// ---- before the flop

struct Gate {
    int c, a, b;
};

struct Preflop {
    const Bets& x;
    int r = 0;
    RandSource& rand;

    // Passes when the seat is in for c big blinds, or on a roll above a (b heads-up).
    bool Passes(Gate g) const {
        return x.own >= static_cast<float>(g.c) * x.bb || r > (x.inHand == 2 ? g.b : g.a);
    }
    PokerDecision Raise(int a, int b) const { return RaiseBetween(rand, a, b, x.bb); }
    PokerDecision CallBelow(int limit) const {
        return Act(r < limit ? PokerAction::Call : PokerAction::Fold);
    }
};

// The facing tiers T0 to T5.
bool InTier(int tier, const Bets& x) {
    const float d = x.toCall;
    const float avg = x.total / static_cast<float>(x.inHand);
    const float own = x.own;
    switch (tier) {
    case 0:
        return d <= x.sb + 0.0001f || d <= avg / 20 || d <= own / 10;
    case 1:
        return d <= x.bb + 0.0001f || d <= avg / 10 || d <= own / 5;
    case 2:
        return d <= 2 * x.bb + 0.0001f || d <= avg / 5 || d <= own / 2.5f;
    case 3:
        return d <= 5 * x.bb + 0.0001f || d <= avg / 2 || d <= own;
    case 4:
        return d <= 10 * x.bb + 0.0001f || d <= avg || d <= 2 * own;
    case 5:
        return d <= 20 * x.bb + 0.0001f || d <= 2 * avg || d <= 3 * own;
    default:
        return false;
    }
}

// The first of the band's tiers that holds, or -1 (none).
int FirstTier(std::initializer_list<int> tiers, const Bets& x) {
    for (int t : tiers)
        if (InTier(t, x)) return t;
    return -1;
}

PokerDecision TopBands(const Bets& x, RandSource& rand, int allInBelow, int passiveOwn, int passiveFrom) {
    const int r = Roll(rand);
    if (r < allInBelow) return Act(PokerAction::AllIn);
    if (x.own >= static_cast<float>(passiveOwn) * x.bb || r >= passiveFrom)
        return Act(x.facing ? PokerAction::Call : PokerAction::Check);
    if (x.total >= 70 * x.bb) return RaiseBetween(rand, 4, 13, x.bb);
    return RaiseBetween(rand, 1, 5, x.bb);
}

// Band 3 facing: the all-in draw, two gates with their raises, then the call.
PokerDecision TwoGates(const Preflop& p, int allInBelow, Gate g1, int a1, int b1, Gate g2, int a2, int b2,
                       int callBelow) {
    if (p.r < allInBelow) return Act(PokerAction::AllIn);
    if (!p.Passes(g1)) return p.Raise(a1, b1);
    if (!p.Passes(g2)) return p.Raise(a2, b2);
    return callBelow < 0 ? Act(PokerAction::Call) : p.CallBelow(callBelow);
}

} // namespace

PokerDecision OmahaPreflopDecision(const PokerTableState& t, int seat, double strength, RandSource& rand) {
    if (seat < 1 || seat >= kSeatSlots) return {};
    const float s = static_cast<float>(strength);
    const Bets x = ReadBets(t, seat);
    const int k =
        static_cast<int>(static_cast<float>(static_cast<int>(t.pot / static_cast<float>(x.inHand))) + x.own);
    const float stack = t.stack[U(seat)];
    if (stack <= 4 * x.bb + 0.001f || stack <= static_cast<float>(k / 6)) return Act(PokerAction::AllIn);

    if (s >= 18) return TopBands(x, rand, 4, 30, 90);
    if (s >= 15.5f) return TopBands(x, rand, 2, 20, 70);

    // The tier first, then r, drawn only by a response that reads it.
    if (s >= 13) {
        const int tier = x.facing ? FirstTier({2, 3, 4, 5}, x) : -1;
        Preflop p{x, Roll(rand), rand};
        if (!x.facing) {
            if (p.r < 1) return Act(PokerAction::AllIn);
            const bool inFor12 = x.own >= 12 * x.bb;
            if (inFor12 || p.r > 19) return inFor12 || p.r > 49 ? Act(PokerAction::Check) : p.Raise(2, 6);
            return p.Raise(5, 14);
        }
        switch (tier) {
        case 2:
            return TwoGates(p, 2, {12, 19, 39}, 4, 12, {12, 49, 79}, 2, 6, -1);
        case 3:
            return TwoGates(p, 1, {12, 14, 19}, 4, 12, {12, 29, 49}, 2, 6, -1);
        case 4:
            return TwoGates(p, 1, {12, 7, 19}, 4, 12, {12, 14, 29}, 3, 8, -1);
        case 5:
            return TwoGates(p, 0, {10, 4, 9}, 4, 12, {10, 9, 19}, 3, 8, 61);
        default:
            return p.CallBelow(41);
        }
    }
    if (s >= 10.5f) {
        const int tier = x.facing ? FirstTier({1, 2, 3, 4, 5}, x) : -1;
        if (x.facing && tier < 0) return Act(PokerAction::Fold);
        Preflop p{x, Roll(rand), rand};
        if (!x.facing) {
            if (p.r < 3 && x.inHand < 4) return p.Raise(15, 29);
            if (!p.Passes({8, 9, 14})) return p.Raise(4, 12);
            return p.Passes({8, 21, 44}) ? Act(PokerAction::Check) : p.Raise(1, 6);
        }
        switch (tier) {
        case 1:
            return TwoGates(p, 0, {7, 6, 12}, 4, 12, {4, 14, 24}, 1, 6, -1);
        case 2:
            return p.Passes({5, 7, 13}) ? p.CallBelow(71) : p.Raise(3, 8);
        case 3:
            return p.Passes({5, 2, 9}) ? p.CallBelow(41) : p.Raise(3, 8);
        case 4:
            return p.CallBelow(16);
        default:
            return p.CallBelow(5);
        }
    }
    if (s >= 8) {
        const int tier = x.facing ? FirstTier({0, 1, 2, 3, 4}, x) : -1;
        if (x.facing && tier < 0) return Act(PokerAction::Fold);
        Preflop p{x, Roll(rand), rand};
        if (!x.facing) {
            if (p.r < 2) return p.Raise(5, 9);
            return p.Passes({5, 6, 14}) ? Act(PokerAction::Check) : p.Raise(1, 6);
        }
        switch (tier) {
        case 0:
            return p.Passes({5, 3, 8}) ? Act(PokerAction::Call) : p.Raise(1, 6);
        case 1:
            return p.Passes({5, 2, 5}) ? p.CallBelow(66) : p.Raise(3, 8);
        case 2:
            return p.Passes({5, 0, 2}) ? p.CallBelow(36) : p.Raise(1, 6);
        case 3:
            return p.CallBelow(11);
        default:
            return p.CallBelow(2);
        }
    }
    const int tier = x.facing ? FirstTier({0, 1, 2, 3}, x) : -1;
    if (x.facing && tier < 0) return Act(PokerAction::Fold);
    Preflop p{x, Roll(rand), rand};
    if (!x.facing) return p.Passes({5, 1, 3}) ? Act(PokerAction::Check) : p.Raise(3, 8);
    switch (tier) {
    case 0:
        return p.Passes({5, 1, 3}) ? p.CallBelow(71) : p.Raise(5, 10);
    case 1:
        return p.Passes({5, 0, 1}) ? p.CallBelow(34) : p.Raise(5, 10);
    case 2:
        return p.CallBelow(11);
    default:
        return p.CallBelow(2);
    }
}

PokerDecision OmahaPostflopDecision(const PokerTableState& t, int seat, double winFraction,
                                    RandSource& rand) {
    if (seat < 1 || seat >= kSeatSlots) return {};
    const float e = static_cast<float>(winFraction);
    const float E = e * e * e * e * e;
    const Bets x = ReadBets(t, seat);
    const float bb = x.bb;
    const float q = t.pot / static_cast<float>(x.inHand);
    const float qq = x.own + q; // Q'
    const int n = std::clamp(t.seatCount, 0, kSeatSlots - 1);
    int matched = 0;
    for (int s = 1; s <= n; ++s) {
        const float bet = t.roundBet[U(s)];
        if (t.canAct[U(s)] && x.high - x.sb < bet && bet < x.high + 0.001f) ++matched;
    }
    const bool o1 = x.inHand - matched == 1;
    const int r = Roll(rand);
    const float d = x.toCall;
    const int N = x.inHand;
    const auto call = [] { return Act(PokerAction::Call); };
    const auto fold = [] { return Act(PokerAction::Fold); };
    const auto check = [] { return Act(PokerAction::Check); };
    const auto open = [&](int a, int b) { return OpenBetween(rand, a, b, x); };
    const auto raise = [&](int a, int b) { return RaiseBetween(rand, a, b, bb); };
    // Call when r < a, or r < c with O = 1; else fold.
    const auto callOr = [&](int a, int c) { return r < a || (c >= 0 && r < c && o1) ? call() : fold(); };

    int band = 9;
    const float lowers[] = {0.9f, 0.8f, 0.7f, 0.6f, 0.5f, 0.4f, 0.3f, 0.2f};
    for (int i = 0; i < 8; ++i)
        if (E >= lowers[i]) {
            band = i + 1;
            break;
        }

    if (!x.facing) {
        if (band <= 4) {
            struct Level {
                int first;
                int a1, b1;
                int second, a2, b2;
                int checkAbove, checkHigh;
                int a2s, b2s;
                int three, a3, b3;
                int ao, bo;
            };
            static constexpr Level rows[] = {
                {11, 0, 0, 13, 7, 21, 86, 30, 4, 15, 46, 5, 24, 5, 14},
                {7, 15, 34, 13, 6, 17, 86, 20, 4, 13, 46, 5, 19, 3, 9},
                {5, 15, 34, 9, 6, 17, 66, 20, 4, 15, 31, 5, 19, 2, 8},
                {6, 4, 12, -1, 0, 0, 50, 15, 3, 8, 13, 2, 8, 2, 7},
            };
            const Level& l = rows[band - 1];
            if (r < l.first) {
                if (band == 1)
                    return x.high >= 0.001f ? raise(20, 49)
                                            : Act(PokerAction::Bet, Between(rand, 30, 59, bb));
                return open(l.a1, l.b1);
            }
            if (r < l.second) return open(l.a2, l.b2);
            if (r > l.checkAbove || x.high >= static_cast<float>(l.checkHigh) * bb) return check();
            if (N == 2) return open(l.a2s, l.b2s);
            if (N == 3 && r < l.three) return open(l.a3, l.b3);
            return open(l.ao, l.bo);
        }
        struct Level {
            int first, a1, b1, next, a2, b2, three, a3, b3;
        };
        static constexpr Level rows[] = {
            {5, 4, 12, 34, 2, 7, 10, 2, 8}, {5, 3, 10, 26, 2, 5, 8, 2, 6}, {4, 3, 7, 19, 2, 5, 7, 2, 6},
            {2, 2, 6, 11, 1, 4, 5, 1, 5},   {-1, 2, 6, 8, 1, 3, 4, 1, 4},
        };
        const Level& l = rows[band - 5];
        if (band == 9 ? r == 1 : r < l.first) return open(l.a1, l.b1);
        if (r < l.next) {
            if (N == 2) return open(l.a2, l.b2);
            if (N == 3 && r < l.three) return open(l.a3, l.b3);
        }
        return check();
    }

    switch (band) {
    case 1:
        if (d <= qq / 2 || d <= 5 * bb) return r <= 65 && x.own < 50 * bb ? raise(5, 14) : call();
        if (d <= qq || d <= 10 * bb) return r <= 65 && x.own < 50 * bb ? raise(4, 11) : call();
        if (d <= 2 * qq || d <= 20 * bb) return r < 51 ? raise(4, 11) : call();
        if (d <= 5 * qq || d <= 50 * bb) return r < 21 ? raise(5, 14) : call();
        if (r < 31) return raise(10, 29);
        return r < 81 || o1 ? call() : fold();
    case 2:
        if (d <= qq / 2 || d <= 5 * bb) return r <= 65 && x.own < 30 * bb ? raise(5, 14) : call();
        if (d <= qq || d <= 10 * bb) return r < 51 ? raise(4, 11) : call();
        if (d <= 2 * qq || d <= 20 * bb) return r < 36 ? raise(4, 11) : call();
        if (d <= 5 * qq || d <= 50 * bb) return r < 21 ? raise(5, 14) : callOr(61, 81);
        return r < 21 ? raise(5, 14) : callOr(41, 61);
    case 3: {
        const bool large = (d > 2 * bb && d > qq / 5) || x.own >= 10 * bb;
        if (!large) return r < 45 ? raise(3, 7) : call();
        if (d <= qq / 2 || d <= 5 * bb) return r < 36 ? raise(2, 6) : call();
        if (d <= qq || d <= 10 * bb) return r < 21 ? raise(4, 11) : callOr(61, 86);
        if (d <= 2 * qq || d <= 20 * bb) return r < 11 ? raise(4, 11) : callOr(16, 31);
        if (d <= 5 * qq || d <= 50 * bb) return r < 4 ? raise(5, 14) : callOr(9, 16);
        return r < 3 ? raise(5, 14) : callOr(7, 11);
    }
    case 4: {
        const bool large = (d > 2 * bb && d > qq / 5) || x.own >= 10 * bb;
        if (d <= bb / 2 || d <= qq / 20) return r < 30 ? raise(2, 6) : call();
        if (!large) return r < 25 ? raise(2, 6) : call();
        if (d <= qq / 2) return r < 26 ? raise(2, 6) : callOr(51, 81);
        if (d <= qq) return r < 9 ? raise(2, 6) : callOr(26, 41);
        if (d <= 2 * qq) return callOr(7, 13);
        return fold();
    }
    case 5: {
        const bool large = (d > 2 * bb && d > qq / 5) || x.own >= 8 * bb;
        if (d <= bb / 2 || d <= qq / 20) return r < 15 ? raise(1, 5) : call();
        if (!large) return r < 15 ? raise(1, 5) : call();
        if (d <= qq / 2) return r < 21 ? raise(1, 4) : callOr(-1, 36);
        if (d <= qq) return callOr(9, 21);
        if (d <= 2 * qq) return callOr(4, 8);
        return fold();
    }
    case 6:
        if (d <= bb / 2 || d <= x.own + q / 20) return r < 10 ? raise(1, 4) : call();
        if ((d <= 2 * bb || d <= x.own + q / 5) && x.own < 5 * bb)
            return r < 10 ? raise(1, 4) : callOr(75, -1);
        if (d <= x.own + q / 2) return r < 11 ? raise(1, 4) : callOr(16, 21);
        if (d <= x.own + q) return callOr(5, 10);
        return fold();
    default: {
        // Bands 7, 8 and 9.
        struct Low {
            int t, raiseBelow, callBelow, callO1, f3Below, f3O1;
        };
        static constexpr Low lows[] = {{49, 6, 11, 19, 4, 8}, {24, 4, 8, 13, 2, 4}, {9, 2, 5, 8, -1, -1}};
        const Low& l = lows[band - 7];
        const bool large = (d > 2 * bb && d > x.own + q / 5) || r > l.t;
        if (d <= bb / 2 || d <= x.own + q / 20) return call();
        if (!large) return call();
        if (d <= x.own + q / 2) return r < l.raiseBelow ? raise(1, 4) : callOr(l.callBelow, l.callO1);
        if (d <= x.own + q) return l.f3Below < 0 ? fold() : callOr(l.f3Below, l.f3O1);
        return fold();
    }
    }
}

} // namespace poker
