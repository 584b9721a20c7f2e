// The Hold'em flop, turn and river trees. Every tree is data read by one small engine: a cell is a
// list of rows tested in order on the decision's roll (the first that holds acts) and what follows
// when none holds; facing a bet, the cells stand in tiers of the amount to call.
#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

#include "games/poker/PokerComputer.h"

namespace poker {

namespace {

enum class Cmp : unsigned char { Le, Lt, Eq };
enum class Do : unsigned char { AllIn, Amount, Call, Check, Fold };
// Any seat count; two seats only; two, or three with the roll within d; the same with another
// amount for three seats.
enum class Seats : unsigned char { Any, Two, TwoOr3, Split };
enum class Then : unsigned char { Call, Fold, Check, Next, Nothing };

// r%k+m big blinds.
struct Amt {
    int k = 0, m = 0;
};
constexpr Amt A(int k, int m) {
    return {k, m};
}

struct Row {
    Cmp cmp = Cmp::Le;
    int bound = 0;
    Do act = Do::Call;
    Amt amt{};
    Amt betAmt{}; // the bet where it differs from the raise (k 0: the same)
    Seats seats = Seats::Any;
    Cmp dCmp = Cmp::Le;
    int d = 0;
    Amt amt3{};
    int orU1 = -1;       // also holds when roll <= orU1 and unmatchedCount = 1
    bool cap200 = false; // only while highestBet < 200 big blinds
    int ownBelow = 0;    // only while ownBet < this many big blinds
    int highBelow = 0;   // only while highestBet < this many big blinds

    Row two() const {
        Row r = *this;
        r.seats = Seats::Two;
        return r;
    }
    Row two3(int dd, Cmp c = Cmp::Le) const {
        Row r = *this;
        r.seats = Seats::TwoOr3;
        r.d = dd;
        r.dCmp = c;
        return r;
    }
    Row split(Amt three, int dd, Cmp c = Cmp::Le) const {
        Row r = two3(dd, c);
        r.seats = Seats::Split;
        r.amt3 = three;
        return r;
    }
    Row u1(int c) const {
        Row r = *this;
        r.orU1 = c;
        return r;
    }
    Row cap() const {
        Row r = *this;
        r.cap200 = true;
        return r;
    }
    Row own(int n) const {
        Row r = *this;
        r.ownBelow = n;
        return r;
    }
    Row high(int n) const {
        Row r = *this;
        r.highBelow = n;
        return r;
    }
    Row bet(Amt b) const {
        Row r = *this;
        r.betAmt = b;
        return r;
    }
};

Row Make(Cmp c, int bound, Do act, Amt amt = {}) {
    Row r;
    r.cmp = c;
    r.bound = bound;
    r.act = act;
    r.amt = amt;
    return r;
}
Row Le(int b, Amt a) {
    return Make(Cmp::Le, b, Do::Amount, a);
}
Row Le(int b, Do act) {
    return Make(Cmp::Le, b, act);
}
Row Lt(int b, Amt a) {
    return Make(Cmp::Lt, b, Do::Amount, a);
}
Row Lt(int b, Do act) {
    return Make(Cmp::Lt, b, act);
}
Row Eq(int v, Amt a) {
    return Make(Cmp::Eq, v, Do::Amount, a);
}
// A row that holds only through its unmatchedCount clause.
Row Never(Do act) {
    return Make(Cmp::Le, -1, act);
}

using Rows = std::vector<Row>;
Rows operator+(Rows a, const Rows& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
// Amount columns read left to right; a bound below 0 is a cell that does not exist.
Rows Cols(std::initializer_list<Amt> amts, std::initializer_list<int> bounds, bool cap = false) {
    Rows rows;
    auto a = amts.begin();
    for (int b : bounds) {
        if (b >= 0) rows.push_back(cap ? Le(b, *a).cap() : Le(b, *a));
        ++a;
    }
    return rows;
}

struct Cell {
    Rows rows;
    Then then = Then::Call;
    bool open = false; // amounts open (Bet while nobody has bet) instead of raising
};
Cell Open(Rows rows, Then then = Then::Check) {
    return {std::move(rows), then, true};
}
Cell Raise(Rows rows, Then then) {
    return {std::move(rows), then, false};
}

enum class Base : unsigned char { None, BB, B, OwnPot };
// base * num / den: BB(1, 2) is half a big blind, B(2, 1) twice B, OwnPot(1, 5) ownBet + potShare / 5.
struct Bound {
    Base base = Base::None;
    int num = 1, den = 1;
};
constexpr Bound BB(int num, int den = 1) {
    return {Base::BB, num, den};
}
constexpr Bound B(int num, int den = 1) {
    return {Base::B, num, den};
}
constexpr Bound OP(int num, int den) {
    return {Base::OwnPot, num, den};
}
constexpr Bound kAny{};

struct Tier {
    Bound x, y;
    Cell cell;
    int ownBelow = 0; // the tier applies only while ownBet < this many big blinds
    int rollMax = -1; // the tier applies only while roll <= this
};

// Bands, and the groups of opponentAggression within a band.
struct Block {
    Cell level;
    std::vector<Tier> facing;
    Then end = Then::Fold; // when toCall is beyond every tier, or the last tier hands on
};

bool RollHolds(Cmp c, int roll, int bound) {
    switch (c) {
    case Cmp::Le:
        return roll <= bound;
    case Cmp::Lt:
        return roll < bound;
    case Cmp::Eq:
        return roll == bound;
    }
    return false;
}

float BoundValue(const Bound& b, const DecisionQuantities& q) {
    const auto scale = [&b](float base) {
        return base * static_cast<float>(b.num) / static_cast<float>(b.den);
    };
    switch (b.base) {
    case Base::BB:
        return scale(q.bigBlind);
    case Base::B:
        return scale(q.ownBet + q.potShare);
    case Base::OwnPot:
        return q.ownBet + scale(q.potShare);
    case Base::None:
        break;
    }
    return 0;
}

bool Applies(const Tier& t, const DecisionQuantities& q) {
    if (t.ownBelow > 0 && !(q.ownBet < static_cast<float>(t.ownBelow) * q.bigBlind)) return false;
    if (t.rollMax >= 0 && q.decisionRoll > t.rollMax) return false;
    if (t.x.base == Base::None && t.y.base == Base::None) return true;
    return (t.x.base != Base::None && q.toCall <= BoundValue(t.x, q)) ||
           (t.y.base != Base::None && q.toCall <= BoundValue(t.y, q));
}

float Draw(RandSource& rand, Amt a, float bigBlind) {
    return static_cast<float>(rand.Rand() % a.k + a.m) * bigBlind;
}

// The row's action when it holds, else None.
PokerDecision TryRow(const Row& row, const DecisionQuantities& q, bool open, RandSource& rand) {
    const int roll = q.decisionRoll;
    const float bb = q.bigBlind;
    bool holds = RollHolds(row.cmp, roll, row.bound);
    if (holds && row.cap200) holds = q.highestBet < 200 * bb;
    if (holds && row.ownBelow > 0) holds = q.ownBet < static_cast<float>(row.ownBelow) * bb;
    if (holds && row.highBelow > 0) holds = q.highestBet < static_cast<float>(row.highBelow) * bb;
    Amt amt = row.amt;
    if (holds) {
        const int n = q.seatsInHand;
        const bool three = n == 3 && RollHolds(row.dCmp, roll, row.d);
        switch (row.seats) {
        case Seats::Any:
            break;
        case Seats::Two:
            holds = n == 2;
            break;
        case Seats::TwoOr3:
            holds = n == 2 || three;
            break;
        case Seats::Split:
            holds = n == 2 || three;
            if (n == 3) amt = row.amt3;
            break;
        }
    }
    if (!holds && row.orU1 >= 0) holds = roll <= row.orU1 && q.unmatchedCount == 1;
    if (!holds) return {};
    switch (row.act) {
    case Do::AllIn:
        return {PokerAction::AllIn, 0};
    case Do::Call:
        return {PokerAction::Call, 0};
    case Do::Check:
        return {PokerAction::Check, 0};
    case Do::Fold:
        return {PokerAction::Fold, 0};
    case Do::Amount:
        break;
    }
    if (open && q.highestBet < 0.001f)
        return {PokerAction::Bet, Draw(rand, row.betAmt.k > 0 ? row.betAmt : amt, bb)};
    return {PokerAction::Raise, Draw(rand, amt, bb)};
}

PokerDecision ThenAction(Then then) {
    switch (then) {
    case Then::Call:
        return {PokerAction::Call, 0};
    case Then::Fold:
        return {PokerAction::Fold, 0};
    case Then::Check:
        return {PokerAction::Check, 0};
    case Then::Next:
    case Then::Nothing:
        break;
    }
    return {};
}

// A cell's rows; `handOn` tells that no row held and the cell says next.
PokerDecision RunCell(const Cell& cell, const DecisionQuantities& q, RandSource& rand, bool& handOn) {
    handOn = false;
    for (const Row& row : cell.rows) {
        const PokerDecision d = TryRow(row, q, cell.open, rand);
        if (d.action != PokerAction::None) return d;
    }
    handOn = cell.then == Then::Next;
    return ThenAction(cell.then);
}

PokerDecision Walk(const std::vector<Tier>& tiers, Then end, const DecisionQuantities& q, RandSource& rand) {
    for (const Tier& tier : tiers) {
        if (!Applies(tier, q)) continue;
        bool handOn = false;
        const PokerDecision d = RunCell(tier.cell, q, rand, handOn);
        if (!handOn) return d;
    }
    return ThenAction(end);
}

PokerDecision RunBlock(const Block& block, const DecisionQuantities& q, RandSource& rand) {
    const bool level = q.highestBet - 0.0001f < q.ownBet && q.highestBet > q.ownBet - 0.0001f;
    const bool facing = q.highestBet - 0.0001f > q.ownBet;
    bool handOn = false;
    if (level) return RunCell(block.level, q, rand, handOn);
    if (facing) return Walk(block.facing, block.end, q, rand);
    return {};
}

Tier T(Bound x, Bound y, Cell cell) {
    return {x, y, std::move(cell)};
}
Tier T(Bound x, Cell cell) {
    return {x, kAny, std::move(cell)};
}
Tier TAny(Cell cell) {
    return {kAny, kAny, std::move(cell)};
}
Tier TOwn(Bound x, Bound y, int ownBelow, Cell cell) {
    return {x, y, std::move(cell), ownBelow};
}
Tier TRoll(Bound x, Bound y, int rollMax, Cell cell) {
    return {x, y, std::move(cell), 0, rollMax};
}

// Band index from the top by the lower bounds, e.g. {0.9, 0.8, ..., 0.2} gives 0 for >= 0.9 and
// bounds.size() for below the last.
std::size_t BandIndex(double winChance, std::initializer_list<double> lowers) {
    std::size_t i = 0;
    for (double lower : lowers) {
        if (winChance >= lower) return i;
        ++i;
    }
    return i;
}

// ---------------------------------------------------------------- flop

const std::vector<Block>& FlopBlocks() {
    static const std::vector<Block> blocks = [] {
        std::vector<Block> b;
        // 0.9
        b.push_back({Open({Le(10, A(30, 20)).bet(A(30, 30)), Le(12, A(15, 7)),
                           Le(86, A(12, 4)).split(A(20, 5), 45).high(30), Le(86, A(10, 5)).high(30)}),
                     {T(B(1, 2), BB(5), Raise({Le(65, A(10, 5)).own(50)}, Then::Call)),
                      T(B(1), BB(10), Raise({Le(65, A(8, 4)).own(50)}, Then::Call)),
                      T(B(2), BB(20), Raise({Le(50, A(8, 4))}, Then::Call)),
                      T(B(5), BB(50), Raise({Le(20, A(10, 5))}, Then::Call)),
                      TAny(Raise({Le(30, A(20, 10)), Le(80, Do::Call).u1(99)}, Then::Fold))}});
        // 0.8
        b.push_back({Open({Le(6, A(20, 15)), Le(12, A(12, 6)), Le(86, A(10, 4)).split(A(15, 5), 45).high(20),
                           Le(86, A(7, 3)).high(20)}),
                     {T(B(1, 2), BB(5), Raise({Le(65, A(10, 5)).own(30)}, Then::Call)),
                      T(B(1), BB(10), Raise({Le(50, A(8, 4))}, Then::Call)),
                      T(B(2), BB(20), Raise({Le(35, A(8, 4))}, Then::Call)),
                      T(B(5), BB(50), Raise({Le(20, A(10, 5)), Le(60, Do::Call).u1(80)}, Then::Next)),
                      TAny(Raise({Le(20, A(10, 5)), Le(40, Do::Call).u1(60)}, Then::Fold))}});
        // 0.7
        b.push_back({Open({Le(4, A(20, 15)), Le(8, A(12, 6)), Le(66, A(12, 4)).split(A(15, 5), 30).high(20),
                           Le(66, A(7, 2)).high(20)}),
                     {TOwn(BB(2), B(1, 5), 10, Raise({Le(44, A(5, 3))}, Then::Call)),
                      T(B(1, 2), BB(5), Raise({Le(35, A(5, 2))}, Then::Call)),
                      T(B(1), BB(10), Raise({Le(20, A(8, 4)), Le(60, Do::Call).u1(85)}, Then::Next)),
                      T(B(2), BB(20), Raise({Le(10, A(8, 4)), Le(15, Do::Call).u1(30)}, Then::Next)),
                      T(B(5), BB(50), Raise({Le(3, A(10, 5)), Le(8, Do::Call).u1(15)}, Then::Next)),
                      TAny(Raise({Le(2, A(10, 5)), Le(6, Do::Call).u1(10)}, Then::Fold))}});
        // 0.6
        b.push_back(
            {Open({Le(5, A(9, 4)), Le(50, A(6, 3)).split(A(7, 2), 12).high(15), Le(50, A(6, 2)).high(15)}),
             {T(BB(1, 2), B(1, 20), Raise({Le(29, A(5, 2))}, Then::Call)),
              TOwn(BB(2), B(1, 5), 10, Raise({Le(24, A(5, 2))}, Then::Call)),
              T(B(1, 2), Raise({Le(25, A(5, 2)), Le(50, Do::Call).u1(80)}, Then::Next)),
              T(B(1), Raise({Le(8, A(5, 2)), Le(25, Do::Call).u1(40)}, Then::Next)),
              T(B(2), Raise({Le(6, Do::Call).u1(12)}, Then::Next)), TAny(Raise({}, Then::Fold))}});
        // 0.5
        b.push_back({Open({Le(4, A(9, 4)), Le(33, A(6, 2)).split(A(7, 2), 9)}),
                     {T(BB(1, 2), B(1, 20), Raise({Le(14, A(5, 1))}, Then::Call)),
                      TOwn(BB(2), B(1, 5), 8, Raise({Le(14, A(5, 1))}, Then::Call)),
                      T(B(1, 2), Raise({Le(20, A(4, 1)), Never(Do::Call).u1(35)}, Then::Next)),
                      T(B(1), Raise({Le(8, Do::Call).u1(20)}, Then::Next)),
                      T(B(2), Raise({Le(3, Do::Call).u1(7)}, Then::Next)), TAny(Raise({}, Then::Fold))}});
        // 0.4
        b.push_back({Open({Le(4, A(8, 3)), Le(25, A(4, 2)).split(A(5, 2), 7)}),
                     {T(BB(1, 2), OP(1, 20), Raise({Le(9, A(4, 1))}, Then::Call)),
                      TOwn(BB(2), OP(1, 5), 5, Raise({Le(9, A(4, 1)), Le(74, Do::Call)}, Then::Next)),
                      T(OP(1, 2), Raise({Le(10, A(4, 1)), Le(15, Do::Call).u1(20)}, Then::Next)),
                      T(B(1), Raise({Le(4, Do::Call).u1(9)}, Then::Next)), TAny(Raise({}, Then::Fold))}});
        // 0.3, 0.2 and below 0.2 share one form.
        struct Low {
            Cell level;
            int L, a, c, d, e, f;
        };
        const Low lows[] = {
            {Open({Le(3, A(5, 3)), Le(18, A(4, 2)).split(A(5, 2), 6)}), 49, 5, 10, 18, 3, 7},
            {Open({Le(1, A(5, 2)), Le(10, A(4, 1)).split(A(5, 1), 4)}), 24, 3, 7, 12, 1, 3},
            {Open({Eq(1, A(5, 2)), Le(7, A(3, 1)).split(A(4, 1), 3)}), 9, 1, 4, 7, -1, -1},
        };
        for (const Low& low : lows) {
            std::vector<Tier> tiers{
                T(BB(1, 2), OP(1, 20), Raise({}, Then::Call)),
                TRoll(BB(2), OP(1, 5), low.L, Raise({}, Then::Call)),
                T(OP(1, 2), Raise({Le(low.a, A(4, 1)), Le(low.c, Do::Call).u1(low.d)}, Then::Next))};
            if (low.e >= 0) tiers.push_back(T(B(1), Raise({Le(low.e, Do::Call).u1(low.f)}, Then::Next)));
            tiers.push_back(TAny(Raise({}, Then::Fold)));
            b.push_back({low.level, std::move(tiers)});
        }
        return b;
    }();
    return blocks;
}

// ---------------------------------------------------------------- turn

// The small-pot rules of the strong bands (level: open; facing: raise).
Cell SmallPot(bool facing, float chipsIn, float bb) {
    if (chipsIn < (facing ? 20 : 15) * bb)
        return {{Le(20, A(1, 1)), Le(40, A(5, 5)), Le(100, A(3, 3))}, Then::Nothing, !facing};
    if (chipsIn < (facing ? 80 : 60) * bb)
        return {{Le(20, A(3, 3)), Le(40, A(15, 15)), Le(100, A(8, 8))}, Then::Nothing, !facing};
    return {{}, Then::Nothing, !facing};
}

constexpr Bound kT1x = BB(2), kT1y = OP(1, 5);
constexpr Bound kT2x = OP(1, 2), kT2y = BB(10);
constexpr Bound kT3x = B(1), kT3y = BB(20);
constexpr Bound kT4x = B(2), kT4y = BB(40);
constexpr Bound kT5x = B(5), kT5y = BB(100);

// Strong turn hands: bands 0.95, 0.9, 0.85, 0.8, each with its groups of opponentAggression.
struct StrongBand {
    int quiet;                 // the small-pot rules need opponentAggression <= quiet
    std::vector<int> groupTop; // group g holds opponentAggression up to groupTop[g]
    std::vector<Block> groups;
};

const std::vector<StrongBand>& TurnStrong() {
    static const std::vector<StrongBand> bands = [] {
        std::vector<StrongBand> out;
        const std::initializer_list<Amt> big = {A(50, 50), A(20, 20), A(15, 15), A(8, 8), A(10, 10)};
        const std::initializer_list<Amt> mid = {A(20, 20), A(10, 10), A(5, 5), A(3, 2), A(50, 50)};
        const std::initializer_list<Amt> low = {A(20, 20), A(10, 10), A(5, 5), A(3, 2)};
        const auto level95 = [&](int allIn, std::initializer_list<int> b, int H, int Tt) {
            Rows rows = Rows{Le(allIn, Do::AllIn)} + Cols(big, b, true);
            if (H >= 0) rows.push_back(Le(H, A(10, 10)).two3(Tt).cap());
            return Open(rows);
        };
        // The raise ladders of tiers 1 to 4; `L` >= 0 calls up to L and hands on above.
        const auto ladder95 = [&](int allIn, std::initializer_list<int> b, int H, int Tt, Then then,
                                  int L = -1) {
            Rows rows = Rows{Le(allIn, Do::AllIn)} + Cols(big, b, true);
            if (H >= 0)
                rows.push_back(Tt >= 0 ? Le(H, A(20, 20)).two3(Tt).cap() : Le(H, A(20, 20)).two().cap());
            if (L >= 0) rows.push_back(Le(L, Do::Call));
            return Raise(rows, L >= 0 ? Then::Next : then);
        };
        const auto ladderMid = [&](std::initializer_list<Amt> cols, std::initializer_list<int> b, int H,
                                   int Tt, int L) {
            Rows rows = Cols(cols, b) + Rows{Le(H, A(10, 5)).two3(Tt)};
            if (L >= 0) rows.push_back(Le(L, Do::Call));
            return Raise(rows, L >= 0 ? Then::Next : Then::Call);
        };
        const auto tiers = [](Cell t1, Cell t2, Cell t3, Cell t4, Cell t5, Cell t6) {
            return std::vector<Tier>{T(kT1x, kT1y, std::move(t1)), T(kT2x, kT2y, std::move(t2)),
                                     T(kT3x, kT3y, std::move(t3)), T(kT4x, kT4y, std::move(t4)),
                                     T(kT5x, kT5y, std::move(t5)), TAny(std::move(t6))};
        };
        const auto t5 = [](int raise, Amt amt, int b, int c) {
            if (b < 0) return Raise({Le(raise, amt)}, Then::Call);
            return Raise({Le(raise, amt), Le(b, Do::Call).u1(c)}, Then::Next);
        };
        const auto t6 = [](int callTop) {
            if (callTop < 0) return Raise({}, Then::Call);
            return Raise({Le(callTop, Do::Call)}, Then::Fold);
        };

        // 0.95: the small-pot rules for every opponentAggression.
        {
            const Cell lv = level95(6, {11, 25, 45, 60, 100}, -1, -1);
            StrongBand band{3, {2, 3}, {}};
            band.groups.push_back({lv, tiers(ladder95(4, {10, 30, 50, 70, 100}, -1, -1, Then::Next),
                                             ladder95(3, {6, 25, 45, 60, 85}, -1, -1, Then::Call),
                                             ladder95(3, {8, 16, 30, 50, 75}, -1, -1, Then::Call),
                                             ladder95(3, {6, 15, 30, 40, 60}, 80, -1, Then::Call),
                                             t5(30, A(30, 30), -1, -1), t6(-1))});
            band.groups.push_back({lv, tiers(ladder95(3, {10, 30, 50, 70, 100}, -1, -1, Then::Next),
                                             ladder95(3, {6, 25, 45, 60, 85}, -1, -1, Then::Call),
                                             ladder95(3, {8, 16, 28, 45, 60}, -1, -1, Then::Call),
                                             ladder95(3, {6, 15, 30, 35, 40}, 70, -1, Then::Call),
                                             t5(10, A(30, 30), -1, -1), t6(-1))});
            out.push_back(std::move(band));
        }
        // 0.9
        {
            StrongBand band{2, {2, 3}, {}};
            band.groups.push_back({level95(4, {8, 25, 45, 60, 90}, 100, 100),
                                   tiers(ladder95(4, {8, 25, 45, 60, 90}, 100, 100, Then::Call),
                                         ladder95(3, {6, 25, 45, 60, 75}, 85, 80, Then::Call),
                                         ladder95(3, {6, 15, 35, 45, 55}, 75, 60, Then::Next, 94),
                                         ladder95(3, {6, 15, 30, 40, 50}, 70, 60, Then::Next, 79),
                                         t5(10, A(30, 30), 50, 70), t6(40))});
            band.groups.push_back({level95(3, {8, 25, 40, 50, 70}, 90, 85),
                                   tiers(ladder95(4, {8, 25, 45, 60, 70}, 100, 100, Then::Call),
                                         ladder95(3, {6, 25, 45, 60, 65}, 85, 80, Then::Next, 94),
                                         ladder95(3, {6, 15, 35, 45, 50}, 65, 60, Then::Next, 84),
                                         ladder95(3, {6, 15, 30, 35, 40}, 50, 60, Then::Next, 69),
                                         t5(10, A(30, 30), 40, 60), t6(30))});
            out.push_back(std::move(band));
        }
        // 0.85 (no all in, no cap)
        {
            const auto lv = [&](std::initializer_list<int> b, int H, int Tt) {
                return Open(Cols(big, b) + Rows{Le(H, A(10, 10)).two3(Tt)});
            };
            StrongBand band{2, {1, 2, 3}, {}};
            band.groups.push_back(
                {lv({5, 22, 40, 60, 80}, 100, 90),
                 tiers(ladderMid(mid, {15, 30, 45, 60, 75}, 100, 90, -1),
                       ladderMid(mid, {12, 24, 36, 60, 72}, 100, 85, -1),
                       ladderMid(mid, {8, 16, 24, 40, 50}, 80, 60, 94),
                       ladderMid(mid, {6, 12, 18, 30, 40}, 50, 50, 79), t5(10, A(20, 20), 40, 60), t6(30))});
            band.groups.push_back(
                {lv({4, 18, 35, 52, 70}, 100, 90),
                 tiers(ladderMid(mid, {15, 30, 45, 60, 75}, 90, 90, -1),
                       ladderMid(mid, {10, 20, 30, 50, 60}, 80, 85, -1),
                       ladderMid(mid, {7, 14, 24, 30, 45}, 65, 60, 84),
                       ladderMid(mid, {6, 12, 18, 24, 30}, 40, 50, 64), t5(8, A(20, 20), 30, 50), t6(20))});
            band.groups.push_back(
                {lv({3, 20, 30, 40, 50}, 90, 75),
                 tiers(ladderMid(mid, {10, 25, 45, 60, 70}, 80, 90, -1),
                       ladderMid(mid, {10, 22, 35, 45, 55}, 70, 85, -1),
                       ladderMid(mid, {7, 14, 25, 34, 40}, 45, 60, 64),
                       ladderMid(mid, {3, 6, 10, 15, 20}, 30, 50, 49), t5(6, A(20, 20), 20, 40), t6(15))});
            out.push_back(std::move(band));
        }
        // 0.8
        {
            const auto lv = [&](std::initializer_list<int> b, int H, int Tt) {
                return Open(Cols(low, b) + Rows{Le(H, A(5, 2)).split(A(6, 2), Tt)});
            };
            StrongBand band{1, {1, 2, 3}, {}};
            band.groups.push_back(
                {lv({15, 30, 45, 70}, 100, 85),
                 tiers(ladderMid(low, {15, 30, 45, 60}, 100, 80, -1),
                       ladderMid(low, {12, 24, 36, 60}, 90, 75, -1),
                       ladderMid(low, {8, 16, 24, 40}, 70, 50, 89),
                       ladderMid(low, {6, 12, 18, 30}, 40, 50, 69), t5(10, A(20, 20), 30, 50), t6(20))});
            band.groups.push_back(
                {lv({12, 24, 36, 60}, 90, 75),
                 tiers(ladderMid(low, {15, 30, 45, 60}, 100, 80, -1),
                       ladderMid(low, {12, 24, 36, 60}, 90, 75, -1),
                       ladderMid(low, {7, 14, 20, 30}, 50, 60, 69),
                       ladderMid(low, {4, 8, 12, 20}, 30, 25, 59), t5(6, A(20, 20), 20, 40), t6(15))});
            band.groups.push_back(
                {lv({8, 16, 24, 40}, 70, 55),
                 tiers(ladderMid(low, {5, 15, 25, 35}, 60, 50, -1),
                       ladderMid(low, {6, 12, 20, 30}, 50, 75, -1),
                       ladderMid(low, {7, 14, 20, 30}, 40, 60, 49),
                       ladderMid(low, {3, 6, 10, 15}, 25, 35, 44), t5(5, A(20, 20), 15, 30), t6(10))});
            out.push_back(std::move(band));
        }
        return out;
    }();
    return bands;
}

std::size_t Group(const std::vector<int>& groupTop, int aggression) {
    std::size_t g = 0;
    while (g + 1 < groupTop.size() && aggression > groupTop[g])
        ++g;
    return g;
}

PokerDecision StrongStreet(const StrongBand& band, const DecisionQuantities& q, RandSource& rand) {
    const bool level = q.highestBet - 0.0001f < q.ownBet && q.highestBet > q.ownBet - 0.0001f;
    const bool facing = q.highestBet - 0.0001f > q.ownBet;
    if (!level && !facing) return {};
    if (q.opponentAggression <= band.quiet) {
        bool handOn = false;
        const PokerDecision d =
            RunCell(SmallPot(facing, q.roundBetsTotal + q.potAmount, q.bigBlind), q, rand, handOn);
        if (d.action != PokerAction::None) return d;
    }
    return RunBlock(band.groups[Group(band.groupTop, q.opponentAggression)], q, rand);
}

// Weaker turn hands: bands 0.7, 0.6, 0.5, 0.4, 0.3 and below 0.3.
struct WeakBand {
    std::vector<int> levelTop; // groups of the nothing-to-call rows
    std::vector<Cell> level;
    std::vector<int> facingTop;
    std::vector<std::vector<Tier>> facing;
    std::vector<Then> end;
};

const std::vector<WeakBand>& TurnWeak() {
    static const std::vector<WeakBand> bands = [] {
        std::vector<WeakBand> out;
        const std::initializer_list<Amt> four = {A(20, 20), A(10, 10), A(5, 5), A(3, 2)};
        const std::initializer_list<Amt> two = {A(10, 10), A(5, 5)};
        const auto lv = [&](std::initializer_list<int> b, int H, int Tt, Amt a2 = A(5, 2), Amt a3 = A(6, 2)) {
            return Open(Cols(four, b) + Rows{Le(H, a2).split(a3, Tt)});
        };
        const auto t0 = [](Cell c) { return T(BB(1, 2), OP(1, 20), std::move(c)); };
        const auto t1 = [](Cell c) { return T(kT1x, kT1y, std::move(c)); };
        const auto t2 = [](Cell c) { return T(kT2x, kT2y, std::move(c)); };
        const auto t3 = [](Cell c) { return T(kT3x, kT3y, std::move(c)); };
        const auto t4 = [](Cell c) { return T(kT4x, kT4y, std::move(c)); };
        const auto t5 = [](Cell c) { return T(kT5x, kT5y, std::move(c)); };
        // Bands 0.7 and 0.6: four columns and one heads-up amount for two and three seats.
        const auto lad4 = [&](Amt hu, std::initializer_list<int> b, int H, int Tt, int L = -1) {
            Rows rows = Cols(four, b) + Rows{Le(H, hu).two3(Tt)};
            if (L >= 0) rows.push_back(Le(L, Do::Call));
            return Raise(rows, L >= 0 ? Then::Next : Then::Call);
        };
        // Bands 0.5 and below: two columns, heads-up r%5+2 with two seats, r%6+2 with three.
        const auto lad2 = [&](bool open, Rows lead, int H, int Tt, int L) {
            Rows rows = lead + Rows{Le(H, A(5, 2)).split(A(6, 2), Tt)};
            if (L >= 0) rows.push_back(Le(L, Do::Call));
            return Cell{rows, L >= 0 ? Then::Next : Then::Call, open};
        };
        const auto roc = [](int raise, Amt amt, int b, int c, bool raiseOnCall = false) {
            return Raise({Le(raise, amt), raiseOnCall ? Le(b, A(6, 2)).u1(c) : Le(b, Do::Call).u1(c)},
                         Then::Next);
        };
        // 0.7
        out.push_back(
            {{1, 2, 3},
             {lv({10, 20, 30, 50}, 90, 70), lv({8, 16, 25, 40}, 80, 60), lv({6, 12, 18, 30}, 60, 45)},
             {1, 2, 3},
             {{t1(lad4(A(10, 5), {10, 20, 30, 50}, 90, 70)), t2(lad4(A(10, 5), {8, 16, 24, 40}, 70, 55)),
               t3(lad4(A(10, 5), {6, 12, 18, 30}, 50, 40, 69)), t4(roc(10, A(15, 15), 15, 30)),
               t5(roc(5, A(20, 20), 10, 15))},
              {t1(lad4(A(10, 5), {7, 14, 21, 35}, 70, 50)), t2(lad4(A(10, 5), {5, 10, 17, 30}, 60, 55)),
               t3(lad4(A(10, 5), {5, 10, 15, 24}, 40, 32, 59)), t4(roc(5, A(15, 15), 10, 20)),
               t5(roc(3, A(20, 20), 6, 10))},
              {t1(lad4(A(10, 5), {5, 10, 15, 20}, 45, 50)), t2(lad4(A(10, 5), {5, 10, 15, 20}, 40, 55)),
               t3(lad4(A(10, 5), {2, 5, 10, 15}, 25, 20, 49)), t4(roc(3, A(15, 15), 6, 12)),
               t5(roc(1, A(20, 20), 3, 6))}},
             {Then::Fold, Then::Fold, Then::Fold}});
        // 0.6
        out.push_back(
            {{1, 2, 3},
             {lv({-1, 10, 20, -1}, 60, 32), lv({-1, 7, 15, -1}, 50, 27), lv({-1, 3, 8, -1}, 25, 14)},
             {1, 2, 3},
             {{t1(lad4(A(9, 2), {-1, 7, 15, -1}, 50, 27)), t2(lad4(A(9, 2), {-1, 5, 10, -1}, 40, 22, 89)),
               t3(lad4(A(9, 2), {-1, 4, 8, -1}, 30, 22, 74)), t4(roc(8, A(15, 15), 12, 25)),
               t5(roc(1, A(20, 20), 10, 20))},
              {t1(lad4(A(9, 2), {-1, 5, 10, -1}, 40, 27)), t2(lad4(A(9, 2), {-1, 4, 8, -1}, 30, 22, 89)),
               t3(lad4(A(9, 2), {-1, 3, 6, -1}, 25, 22, 59)), t4(roc(5, A(15, 15), 8, 17)),
               t5(roc(0, A(20, 20), 7, 15))},
              {t1(lad4(A(9, 2), {-1, 4, 8, -1}, 19, 27)), t2(lad4(A(9, 2), {-1, 2, 5, -1}, 16, 22, 69)),
               t3(lad4(A(9, 2), {-1, 2, 5, -1}, 20, 22, 39)), t4(roc(2, A(15, 15), 4, 6)),
               t5(roc(0, A(20, 20), 2, 4))}},
             {Then::Fold, Then::Fold, Then::Fold}});
        // 0.5: its own nothing-to-call row for every value, shared facing rows for 0 and 1.
        out.push_back(
            {{0, 1, 2, 3},
             {lv({-1, 6, 12, -1}, 50, 27), lv({-1, 4, 9, -1}, 40, 22), lv({-1, 2, 5, -1}, 25, 15, A(6, 2)),
              lv({-1, 0, 1, -1}, 7, 4, A(6, 2))},
             {1, 2, 3},
             {{t0(lad2(false, Cols(two, {6, 12}), 45, 24, -1)),
               t1(lad2(false, Cols(two, {5, 10}), 40, 22, -1)),
               t2(lad2(false, Cols(two, {4, 8}), 30, 16, 79)), t3(roc(8, A(15, 15), 20, 30)),
               t4(roc(4, A(15, 15), 6, 12))},
              {t0(lad2(false, Cols(two, {4, 8}), 30, 16, -1)), t1(lad2(false, Cols(two, {3, 6}), 25, 14, -1)),
               t2(lad2(false, Cols(two, {2, 4}), 18, 16, 64)), t3(roc(5, A(15, 15), 12, 16)),
               t4(roc(2, A(15, 15), 3, 5))},
              {t0(lad2(false, Cols(two, {2, 6}), 20, 13, -1)), t1(lad2(false, Cols(two, {2, 4}), 17, 10, -1)),
               t2(lad2(false, Cols(two, {1, 2}), 14, 12, 54)), t3(roc(2, A(15, 15), 8, 12)),
               t4(roc(1, A(15, 15), 2, 4))}},
             {Then::Fold, Then::Fold, Then::Fold}});
        // 0.4
        out.push_back(
            {{0, 1, 2, 3},
             {lv({-1, 4, 9, -1}, 40, 22), lv({-1, 3, 7, -1}, 30, 17), lv({-1, 1, 3, -1}, 15, 8),
              lv({-1, -1, -1, -1}, 5, 2)},
             {0, 1, 2, 3},
             {{t0(lad2(false, Cols(two, {4, 10}), 40, 22, -1)),
               t1(lad2(false, Cols(two, {3, 7}), 30, 16, 79)), t2(roc(7, A(8, 8), 15, 20)),
               t3(roc(3, A(7, 7), 5, 10)), t4(roc(1, A(6, 6), 3, 6))},
              {t0(lad2(false, Cols(two, {3, 8}), 25, 22, -1)), t1(lad2(false, Cols(two, {2, 5}), 20, 16, 54)),
               t2(roc(3, A(8, 8), 7, 15)), t3(roc(1, A(7, 7), 3, 6)), t4(roc(0, A(6, 6), 1, 3))},
              {t0(lad2(false, Cols(two, {1, 3}), 10, 7, -1)), t1(lad2(false, Cols(two, {0, 3}), 10, 6, 34)),
               t2(roc(1, A(8, 8), 4, 7)), t3(roc(1, A(7, 7), 2, 4))},
              {t0(lad2(false, Cols(two, {1, 5}), 8, 7, -1)), t1(lad2(false, Cols(two, {0, 2}), 5, 6, 14)),
               t2(roc(0, A(8, 8), 2, 4)), t3(roc(0, A(7, 7), 1, 2))}},
             {Then::Fold, Then::Fold, Then::Fold, Then::Fold}});
        // 0.3: the ladders open; with opponentAggression 3 nothing is chosen past tier 1.
        out.push_back(
            {{0, 1, 2, 3},
             {lv({-1, 1, 3, -1}, 20, 13), lv({-1, 0, 1, -1}, 10, 4), lv({-1, -1, -1, -1}, 5, 2),
              lv({-1, -1, -1, -1}, 1, 0)},
             {0, 1, 2, 3},
             {{t0(lad2(true, Cols(two, {1, 3}), 25, 12, -1)), t1(lad2(true, Cols(two, {0, 1}), 15, 9, 65)),
               t2(roc(7, A(6, 2), 20, 25)), t3(roc(12, A(6, 2), 15, 20))},
              {t0(lad2(true, Cols(two, {1, 3}), 20, 12, -1)), t1(lad2(true, Cols(two, {0, 1}), 20, 9, 49)),
               t2(roc(3, A(6, 2), 7, 12)), t3(roc(4, A(6, 2), 6, 10))},
              {t0(lad2(true, {Le(0, A(10, 10)), Eq(2, A(5, 5))}, 12, 12, -1)), t1(lad2(true, {}, 15, 6, 32)),
               t2(roc(2, A(6, 2), 6, 10))},
              {t0(lad2(true, {Eq(2, A(5, 5))}, 7, 5, -1)), t1(lad2(true, {}, 8, 3, 32))}},
             {Then::Fold, Then::Fold, Then::Fold, Then::Nothing}});
        // Below 0.3: tiers 2p and 3p have no big-blind bound.
        {
            WeakBand band{{0, 1, 2, 3},
                          {Open({Eq(1, A(10, 10)), Le(10, A(5, 2)).split(A(6, 2), 8)}),
                           Open({Eq(1, A(10, 10)), Le(7, A(5, 2)).split(A(6, 2), 4)}),
                           Open({Eq(1, A(10, 10)).two()}), Open({})},
                          {0, 1, 2, 3},
                          {},
                          {Then::Fold, Then::Fold, Then::Fold, Then::Fold}};
            const auto p2 = [](Cell c) { return T(OP(1, 2), std::move(c)); };
            const auto p3 = [](Cell c) { return T(B(1), std::move(c)); };
            band.facing.push_back({t0(lad2(true, {Le(1, A(10, 10))}, 10, 8, -1)),
                                   t1(lad2(true, {Eq(1, A(10, 10))}, 7, 4, 49)), p2(roc(3, A(6, 2), 7, 12)),
                                   p3(roc(1, A(6, 2), 3, 5))});
            band.facing.push_back({t0(lad2(true, {Eq(1, A(10, 10))}, 6, 8, -1)),
                                   t1(lad2(true, {Eq(1, A(10, 10))}, 5, 3, 24)),
                                   p2(roc(2, A(6, 2), 4, 6, true))});
            band.facing.push_back({t0(lad2(true, {}, 3, 5, -1)), t1(lad2(true, {Eq(1, A(10, 10))}, 5, 3, 9)),
                                   p2(roc(0, A(6, 2), 2, 4, true))});
            Cell last = lad2(true, {Eq(1, A(10, 10))}, 1, 1, -1);
            last.then = Then::Fold;
            band.facing.push_back({t0(lad2(true, {}, 1, 2, -1)), t1(std::move(last))});
            out.push_back(std::move(band));
        }
        return out;
    }();
    return bands;
}

PokerDecision WeakStreet(const WeakBand& band, const DecisionQuantities& q, RandSource& rand) {
    const bool level = q.highestBet - 0.0001f < q.ownBet && q.highestBet > q.ownBet - 0.0001f;
    const bool facing = q.highestBet - 0.0001f > q.ownBet;
    bool handOn = false;
    if (level) return RunCell(band.level[Group(band.levelTop, q.opponentAggression)], q, rand, handOn);
    if (!facing) return {};
    const std::size_t g = Group(band.facingTop, q.opponentAggression);
    return Walk(band.facing[g], band.end[g], q, rand);
}

// ---------------------------------------------------------------- river

constexpr Bound kR2x = BB(2), kR2y = OP(1, 5);
constexpr Bound kR10x = BB(10), kR10y = OP(1, 2);
constexpr Bound kR20x = BB(20), kR20y = B(1);
constexpr Bound kR40x = BB(40), kR40y = B(2);
constexpr Bound kR100x = BB(100), kR100y = B(5);

Cell RiverTopFacing(float chipsIn, float bb) {
    if (chipsIn < 20 * bb) return Raise({Le(20, A(1, 1)), Le(40, A(5, 5)), Le(100, A(3, 3))}, Then::Nothing);
    if (chipsIn < 80 * bb)
        return Raise({Le(20, A(3, 3)), Le(40, A(15, 15)), Le(100, A(8, 8))}, Then::Nothing);
    if (chipsIn < 200 * bb)
        return Raise({Lt(20, Do::AllIn), Le(40, A(30, 30)), Le(80, A(50, 50)), Le(100, A(100, 100))},
                     Then::Nothing);
    return Raise({Lt(30, Do::AllIn), Le(50, A(50, 50)), Le(80, A(100, 100)), Le(100, A(200, 200))},
                 Then::Nothing);
}

// Strong river hands: 0.98, 0.95, 0.9, 0.85, 0.8.
struct RiverStrongBand {
    int levelQuiet;  // the level small-pot rule needs opponentAggression <= this
    int facingQuiet; // the facing one likewise (-1: band 0.98 decides by chipsIn alone)
    std::vector<int> levelTop;
    std::vector<Cell> level;
    std::vector<int> facingTop;
    std::vector<std::vector<Tier>> facing;
};

const std::vector<RiverStrongBand>& RiverStrong() {
    static const std::vector<RiverStrongBand> bands = [] {
        std::vector<RiverStrongBand> out;
        const auto tiers = [](Cell c2, Cell c10, Cell c20, Cell c40, Cell c100, Cell cAny) {
            return std::vector<Tier>{T(kR2x, kR2y, std::move(c2)),       T(kR10x, kR10y, std::move(c10)),
                                     T(kR20x, kR20y, std::move(c20)),    T(kR40x, kR40y, std::move(c40)),
                                     T(kR100x, kR100y, std::move(c100)), TAny(std::move(cAny))};
        };
        // The opening ladders of the three top bands: all in, then (while highestBet < 200 BB) the sizes.
        const auto topLevel = [](int allIn, int b75, int b50, int b30, int b15, int b10) {
            return Open({Le(allIn, Do::AllIn), Le(b75, A(50, 50)).bet(A(75, 75)).cap(),
                         Le(b50, A(50, 50)).cap(), Le(b30, A(30, 30)).cap(), Le(b15, A(15, 15)).cap(),
                         Le(b10, A(10, 10)).cap()});
        };
        // Bands 0.85 and 0.8, tiers 2 to 40: Raise r%20+20, r%10+10, r%5+5, r%3+2, (r%50+50), the seat
        // row r%10+5, then Call below the limit; else next.
        const auto form = [](std::initializer_list<int> b, int seatRow, int d, int callLimit) {
            Rows rows = Cols({A(20, 20), A(10, 10), A(5, 5), A(3, 2), A(50, 50)}, b) +
                        Rows{Le(seatRow, A(10, 5)).two3(d), Lt(callLimit, Do::Call)};
            return Raise(rows, Then::Next);
        };
        const auto t100 = [](int raise, int a, int c) {
            return Raise({Le(raise, A(20, 20)), Le(a, Do::Call).u1(c)}, Then::Next);
        };
        const auto tAny = [](int call) { return Raise({Le(call, Do::Call)}, Then::Fold); };

        // 0.98
        out.push_back({99, -1, {3}, {topLevel(7, 14, 25, 40, 60, 100)}, {}, {}});
        // 0.95
        {
            RiverStrongBand band{99, 2, {3}, {topLevel(6, 12, 25, 40, 60, 100)}, {2, 3}, {}};
            const auto c = [](Rows rows, Then then) { return Raise(std::move(rows), then); };
            band.facing.push_back(
                tiers(c({Le(4, Do::AllIn), Le(10, A(50, 50)).cap(), Le(30, A(20, 20)).cap(),
                         Le(70, A(15, 15)).cap(), Le(100, A(20, 20)).cap()},
                        Then::Next),
                      c({Le(3, Do::AllIn), Le(6, A(50, 50)).cap(), Le(25, A(20, 20)).cap(),
                         Le(45, A(15, 15)).cap(), Le(60, A(8, 8)).cap(), Le(100, A(10, 10)).cap()},
                        Then::Call),
                      c({Le(3, Do::AllIn), Le(8, A(50, 50)).cap(), Le(16, A(20, 20)).cap(),
                         Le(30, A(15, 15)).cap(), Le(50, A(8, 8)).cap(), Le(75, A(10, 10)).cap()},
                        Then::Call),
                      c({Le(3, Do::AllIn), Le(6, A(100, 100)).cap(), Le(15, A(40, 40)).cap(),
                         Le(30, A(30, 30)).cap(), Le(40, A(15, 15)).cap(), Le(60, A(20, 20)).cap(),
                         Le(80, A(30, 30)).two().cap()},
                        Then::Call),
                      c({Le(50, A(40, 40))}, Then::Call), c({}, Then::Call)));
            band.facing.push_back(
                tiers(c({Le(5, Do::AllIn), Le(15, A(50, 50)).cap(), Le(35, A(20, 20)).cap(),
                         Le(50, A(15, 15)).cap(), Le(65, A(8, 8)).cap(), Le(100, A(10, 10)).cap()},
                        Then::Next),
                      c({Le(6, Do::AllIn), Le(12, A(50, 50)).cap(), Le(40, A(20, 20)).cap(),
                         Le(50, A(15, 15)).cap(), Le(65, A(8, 8)).cap(), Le(90, A(10, 10)).cap()},
                        Then::Call),
                      c({Le(8, Do::AllIn), Le(20, A(50, 50)).cap(), Le(40, A(20, 20)).cap(),
                         Le(60, A(15, 15)).cap(), Le(70, A(8, 8)).cap(), Le(80, A(10, 10)).cap()},
                        Then::Call),
                      c({Le(3, Do::AllIn), Le(6, A(50, 50)).cap(), Le(15, A(30, 30)).cap(),
                         Le(35, A(15, 15)).cap(), Le(40, A(20, 20)).cap(), Le(70, A(25, 25)).two().cap()},
                        Then::Call),
                      c({Le(10, A(40, 40))}, Then::Call), c({}, Then::Call)));
            out.push_back(std::move(band));
        }
        // 0.9
        {
            RiverStrongBand band{
                2,
                2,
                {2, 3},
                {topLevel(4, 8, 20, 35, 60, 100),
                 Open({Le(3, Do::AllIn), Le(6, A(50, 50)).bet(A(75, 75)).cap(), Le(15, A(50, 50)).cap(),
                       Le(30, A(30, 30)).cap(), Le(45, A(15, 15)).cap(), Le(60, A(10, 10)).cap(),
                       Le(80, A(10, 10)).two3(70).cap()})},
                {2, 3},
                {}};
            // Tiers 2 to 40: all in, then capped raises of 50, 20, 15, 8, 10 and the seat row of 20.
            const auto c = [](int allIn, std::initializer_list<int> b, int seatRow, int d,
                              int callBelow = -1) {
                Rows rows = Rows{Le(allIn, Do::AllIn)} +
                            Cols({A(50, 50), A(20, 20), A(15, 15), A(8, 8), A(10, 10)}, b, true) +
                            Rows{Le(seatRow, A(20, 20)).two3(d).cap()};
                if (callBelow >= 0) rows.push_back(Lt(callBelow, Do::Call));
                return Raise(rows, callBelow >= 0 ? Then::Next : Then::Call);
            };
            band.facing.push_back(
                tiers(c(4, {8, 25, 45, 60, 90}, 100, 100), c(3, {6, 25, 45, 60, 75}, 85, 80),
                      c(3, {6, 15, 35, 45, 55}, 75, 60), c(3, {6, 15, 30, 40, 50}, 70, 60),
                      Raise({Le(10, A(30, 30)), Le(80, Do::Call).u1(90)}, Then::Next), tAny(60)));
            band.facing.push_back(
                tiers(c(4, {8, 25, 45, 60, 70}, 100, 100), c(3, {6, 25, 45, 60, 65}, 85, 80),
                      c(3, {6, 15, 35, 45, 50}, 65, 60), c(3, {6, 15, 30, 35, 40}, 50, 60, 95),
                      Raise({Le(10, A(30, 30)), Le(70, Do::Call).u1(90)}, Then::Next), tAny(50)));
            out.push_back(std::move(band));
        }
        // 0.85
        out.push_back({2,
                       2,
                       {1, 2, 3},
                       {Open({Le(5, A(50, 50)), Le(22, A(25, 25)), Le(40, A(15, 15)), Le(60, A(8, 8)),
                              Le(80, A(10, 10)), Le(100, A(10, 10)).split(A(20, 20), 90)}),
                        Open({Le(4, A(50, 50)), Le(18, A(20, 20)), Le(35, A(15, 15)), Le(52, A(8, 8)),
                              Le(70, A(10, 10)), Le(100, A(10, 10)).two3(90)}),
                        Open({Le(3, A(50, 50)), Le(20, A(25, 25)), Le(30, A(20, 20)), Le(40, A(8, 8)),
                              Le(50, A(10, 10)), Le(90, A(10, 10)).two3(75)})},
                       {1, 2, 3},
                       {tiers(form({15, 30, 45, 60, 75}, 100, 90, 100),
                              form({12, 24, 36, 60, 72}, 100, 85, 100), form({8, 16, 24, 40, 50}, 80, 60, 95),
                              form({6, 12, 18, 30, 40}, 50, 50, 80), t100(10, 40, 60), tAny(30)),
                        tiers(form({15, 30, 45, 60, 75}, 90, 90, 100),
                              form({10, 20, 30, 50, 60}, 80, 85, 100), form({7, 14, 24, 30, 45}, 65, 60, 85),
                              form({6, 12, 18, 24, 30}, 40, 50, 65), t100(8, 30, 50), tAny(20)),
                        tiers(form({10, 25, 45, 60, 70}, 80, 90, 100),
                              form({10, 22, 35, 45, 55}, 70, 85, 100), form({7, 14, 25, 34, 40}, 45, 60, 85),
                              form({3, 6, 10, 15, 20}, 30, 50, 70), t100(6, 30, 50), tAny(25))}});
        // 0.8
        out.push_back({1,
                       1,
                       {1, 2, 3},
                       {Open({Le(15, A(25, 25)), Le(30, A(13, 13)), Le(45, A(8, 8)), Le(70, A(10, 10)),
                              Le(100, A(10, 10)).two3(85)}),
                        Open({Le(12, A(20, 20)), Le(24, A(10, 10)), Le(36, A(5, 5)), Le(60, A(3, 5)),
                              Le(90, A(5, 5)).split(A(6, 6), 75)}),
                        Open({Le(8, A(20, 20)), Le(16, A(10, 10)), Le(24, A(5, 5)), Le(40, A(3, 2)),
                              Le(70, A(5, 5)).split(A(6, 6), 55)})},
                       {1, 2, 3},
                       {tiers(form({15, 30, 45, 60, -1}, 100, 80, 100),
                              form({12, 24, 36, 60, -1}, 90, 75, 100), form({8, 16, 24, 40, -1}, 70, 50, 90),
                              form({6, 12, 18, 30, -1}, 40, 50, 70), t100(10, 30, 50), tAny(20)),
                        tiers(form({15, 30, 45, 60, -1}, 100, 80, 100),
                              form({12, 24, 36, 60, -1}, 90, 75, 100), form({7, 14, 20, 30, -1}, 50, 60, 90),
                              form({4, 8, 12, 20, -1}, 30, 25, 80), t100(6, 50, 70), tAny(45)),
                        tiers(form({5, 15, 25, 35, -1}, 60, 50, 100), form({6, 12, 20, 30, -1}, 50, 75, 100),
                              form({7, 14, 20, 30, -1}, 40, 60, 90), form({3, 6, 10, 15, -1}, 25, 35, 70),
                              t100(5, 30, 60), tAny(25))}});
        return out;
    }();
    return bands;
}

PokerDecision RiverStrongStreet(const RiverStrongBand& band, const DecisionQuantities& q, RandSource& rand) {
    const bool level = q.highestBet - 0.0001f < q.ownBet && q.highestBet > q.ownBet - 0.0001f;
    const bool facing = q.highestBet - 0.0001f > q.ownBet;
    const float chipsIn = q.roundBetsTotal + q.potAmount;
    const float bb = q.bigBlind;
    bool handOn = false;
    if (level) {
        if (chipsIn < 60 * bb && q.opponentAggression <= band.levelQuiet)
            return RunCell(SmallPot(false, chipsIn, bb), q, rand, handOn);
        return RunCell(band.level[Group(band.levelTop, q.opponentAggression)], q, rand, handOn);
    }
    if (!facing) return {};
    if (band.facingQuiet < 0) return RunCell(RiverTopFacing(chipsIn, bb), q, rand, handOn);
    if (chipsIn < 80 * bb && q.opponentAggression <= band.facingQuiet)
        return RunCell(RiverTopFacing(chipsIn, bb), q, rand, handOn);
    return Walk(band.facing[Group(band.facingTop, q.opponentAggression)], Then::Fold, q, rand);
}

// Weaker river hands: 0.7, 0.6, 0.5, 0.4, 0.3 and below 0.3 (as the weaker turn bands).
const std::vector<WeakBand>& RiverWeak() {
    static const std::vector<WeakBand> bands = [] {
        std::vector<WeakBand> out;
        const auto th = [](Cell c) { return T(BB(1, 2), OP(1, 20), std::move(c)); };
        const auto t2 = [](Cell c) { return T(kR2x, kR2y, std::move(c)); };
        const auto t10 = [](Cell c) { return T(kR10x, kR10y, std::move(c)); };
        const auto t20 = [](Cell c) { return T(kR20x, kR20y, std::move(c)); };
        const auto t40 = [](Cell c) { return T(kR40x, kR40y, std::move(c)); };
        const auto t100 = [](Cell c) { return T(kR100x, kR100y, std::move(c)); };
        const auto p10 = [](Cell c) { return T(OP(1, 2), std::move(c)); };
        const auto p20 = [](Cell c) { return T(B(1), std::move(c)); };
        const std::initializer_list<Amt> four = {A(20, 20), A(10, 10), A(5, 5), A(3, 2)};
        const std::initializer_list<Amt> two = {A(10, 10), A(5, 5)};
        // A raise tier: the columns, the seat row, then Call below `callBelow` and next (or Call when
        // there is no limit).
        const auto rt = [](bool open, Rows rows, int callBelow = -1) {
            if (callBelow >= 0) rows.push_back(Lt(callBelow, Do::Call));
            return Cell{rows, callBelow >= 0 ? Then::Next : Then::Call, open};
        };
        // A call tier: raise on the lowest rolls, call on a window (wider with unmatchedCount 1).
        const auto ct = [](int raise, Amt amt, int a, int c, Then then, bool raiseOnCall = false) {
            return Raise({Le(raise, amt), raiseOnCall ? Le(a, A(6, 2)).u1(c) : Le(a, Do::Call).u1(c)}, then);
        };
        const auto s52 = [](int b, int d, Cmp dc = Cmp::Le) { return Le(b, A(5, 2)).split(A(6, 2), d, dc); };
        // 0.7
        out.push_back(
            {{1, 2, 3},
             {Open(Cols(four, {10, 20, 30, 50}) + Rows{s52(90, 70)}),
              Open(Cols(four, {8, 16, 25, 40}) + Rows{s52(80, 60)}),
              Open(Cols(four, {6, 12, 18, 30}) + Rows{s52(60, 45)})},
             {1, 2, 3},
             {{t2(rt(false, Cols(four, {15, 30, 45, 60}) + Rows{Le(100, A(10, 5)).two3(80)})),
               t10(rt(false, Cols(four, {12, 24, 36, 60}) + Rows{Le(90, A(10, 5)).two3(75)})),
               t20(rt(false, Cols(four, {6, 12, 18, 30}) + Rows{Le(50, A(10, 5)).two3(40)}, 90)),
               t40(ct(10, A(15, 15), 30, 60, Then::Next)), t100(ct(5, A(20, 20), 25, 45, Then::Fold))},
              {t2(rt(false, Cols(four, {7, 14, 21, 35}) + Rows{Le(70, A(10, 5)).two3(50)})),
               t10(rt(false, Cols(four, {5, 10, 17, 30}) + Rows{Le(60, A(10, 5)).two3(55)})),
               t20(rt(false, Cols(four, {5, 10, 15, 24}) + Rows{Le(40, A(10, 5)).two3(32)}, 80)),
               t40(ct(5, A(15, 15), 20, 40, Then::Next)), t100(ct(3, A(20, 20), 10, 20, Then::Fold))},
              {t2(rt(false, Cols(four, {5, 10, 15, 20}) + Rows{Le(45, A(10, 5)).two3(50)})),
               t10(rt(false, Cols(four, {5, 10, 15, 20}) + Rows{Le(40, A(10, 5)).two3(55)})),
               t20(rt(false, Cols(four, {2, 5, 10, 15}) + Rows{Le(25, A(10, 5)).two3(20)}, 70)),
               t40(ct(3, A(15, 15), 15, 30, Then::Next)), t100(ct(1, A(20, 20), 10, 20, Then::Fold))}},
             {Then::Fold, Then::Fold, Then::Fold}});
        // 0.6
        out.push_back(
            {{1, 2, 3},
             {Open(Cols(two, {12, 25}) + Rows{s52(65, 35)}), Open(Cols(two, {7, 15}) + Rows{s52(50, 27)}),
              Open(Cols(two, {3, 8}) + Rows{s52(25, 14)})},
             {1, 2, 3},
             {{t2(rt(false, Cols(two, {7, 15}) + Rows{Le(50, A(9, 2)).two3(27)})),
               t10(rt(false, Cols(two, {5, 10}) + Rows{Le(40, A(9, 2)).two3(22)}, 90)),
               t20(rt(false, Cols(two, {4, 8}) + Rows{Le(30, A(9, 2)).two3(22)}, 75)),
               t40(ct(8, A(15, 15), 12, 25, Then::Next)), t100(ct(1, A(20, 20), 10, 20, Then::Fold))},
              {t2(rt(false, Cols(two, {5, 10}) + Rows{Le(40, A(9, 2)).two3(27)})),
               t10(rt(false, Cols(two, {4, 8}) + Rows{Le(30, A(9, 2)).two3(22)}, 90)),
               t20(rt(false, Cols(two, {3, 6}) + Rows{Le(25, A(9, 2)).two3(22)}, 60)),
               t40(ct(5, A(15, 15), 8, 17, Then::Next)), t100(ct(0, A(20, 20), 7, 15, Then::Fold))},
              {t2(rt(false, Cols(two, {4, 8}) + Rows{Lt(20, A(9, 2)).two3(27)})),
               t10(rt(false, Cols(two, {2, 5}) + Rows{Le(16, A(9, 2)).two3(22)}, 70)),
               t20(rt(false, Cols(two, {2, 5}) + Rows{Le(20, A(9, 2)).two3(22)}, 40)),
               t40(ct(2, A(15, 15), 4, 6, Then::Next)), t100(ct(0, A(20, 20), 2, 4, Then::Fold))}},
             {Then::Fold, Then::Fold, Then::Fold}});
        // 0.5
        out.push_back(
            {{0, 1, 2, 3},
             {Open(Cols(two, {7, 15}) + Rows{s52(60, 33)}), Open(Cols(two, {5, 11}) + Rows{s52(50, 30)}),
              Open(Cols(two, {3, 7}) + Rows{Le(30, A(6, 2)).split(A(7, 2), 18)}),
              Open(Cols(two, {0, 1}) + Rows{Le(7, A(7, 3)).split(A(8, 2), 4)})},
             {1, 2, 3},
             {{th(rt(false, Cols(two, {6, 12}) + Rows{Le(45, A(9, 2)).two3(24)})),
               t2(rt(false, Cols(two, {5, 10}) + Rows{Le(40, A(9, 2)).two3(22)})),
               t10(rt(false, Cols(two, {4, 8}) + Rows{Le(30, A(9, 2)).two3(16)}, 80)),
               t20(ct(8, A(15, 15), 20, 30, Then::Next)), t40(ct(6, A(15, 15), 7, 14, Then::Fold))},
              {th(rt(false, Cols(two, {4, 8}) + Rows{s52(30, 16)})),
               t2(rt(false, Cols(two, {3, 6}) + Rows{s52(25, 14)})),
               t10(rt(false, Cols(two, {2, 4}) + Rows{s52(18, 16)}, 65)),
               t20(ct(5, A(15, 15), 12, 16, Then::Next)), t40(ct(2, A(15, 15), 3, 5, Then::Fold))},
              {th(rt(false, Cols(two, {2, 6}) + Rows{s52(20, 13)})),
               t2(rt(false, Cols(two, {2, 4}) + Rows{s52(17, 10)})),
               t10(rt(false, Cols(two, {1, 2}) + Rows{s52(14, 12)}, 55)),
               t20(ct(2, A(15, 15), 8, 12, Then::Next)), t40(ct(1, A(15, 15), 2, 4, Then::Fold))}},
             {Then::Fold, Then::Fold, Then::Fold}});
        // 0.4
        out.push_back({{0, 1, 2, 3},
                       {Open(Cols(two, {5, 10}) + Rows{s52(45, 25)}),
                        Open(Cols(two, {4, 9}) + Rows{Le(33, A(5, 2)).split(A(8, 2), 18)}),
                        Open(Cols(two, {1, 3}) + Rows{s52(15, 8)}), Open({s52(5, 2)})},
                       {0, 1, 2, 3},
                       {{th(rt(false, Cols(two, {4, 10}) + Rows{Le(40, A(7, 2)).split(A(8, 2), 22)})),
                         t2(rt(false, Cols(two, {3, 7}) + Rows{s52(30, 20)}, 80)),
                         t10(ct(9, A(8, 8), 18, 30, Then::Next)), t20(ct(5, A(8, 8), 7, 15, Then::Next)),
                         t40(ct(2, A(6, 6), 4, 7, Then::Fold))},
                        {th(rt(false, Cols(two, {4, 10}) + Rows{s52(30, 22)})),
                         t2(rt(false, Cols(two, {3, 6}) + Rows{Le(25, A(7, 2)).split(A(8, 2), 16)}, 60)),
                         t10(ct(4, A(8, 8), 9, 17, Then::Next)), t20(ct(1, A(8, 8), 4, 8, Then::Next)),
                         t40(ct(0, A(7, 7), 1, 3, Then::Fold))},
                        {th(rt(false, Cols(two, {1, 3}) + Rows{s52(10, 7)})),
                         t2(rt(false, Cols(two, {0, 3}) + Rows{s52(10, 6)}, 35)),
                         t10(ct(1, A(8, 8), 4, 7, Then::Next)), t20(ct(1, A(7, 7), 2, 4, Then::Fold))},
                        {th(rt(false, Cols(two, {1, 5}) + Rows{s52(8, 7)})),
                         t2(rt(false, Cols(two, {0, 2}) + Rows{s52(5, 6)}, 15)),
                         t10(ct(0, A(8, 8), 2, 4, Then::Next)), t20(ct(0, A(7, 7), 1, 2, Then::Fold))}},
                       {Then::Fold, Then::Fold, Then::Fold, Then::Fold}});
        // 0.3: tiers ½ and 2 open; with opponentAggression 3 nothing is chosen past its cell.
        out.push_back({{0, 1, 2, 3},
                       {Open(Cols(two, {2, 5}) + Rows{s52(30, 17)}),
                        Open(Cols(two, {1, 3}) + Rows{s52(14, 7, Cmp::Lt)}), Open({s52(5, 3, Cmp::Lt)}),
                        Open({s52(1, 1, Cmp::Lt)})},
                       {0, 1, 2, 3},
                       {{th(rt(true, Cols(two, {2, 4}) + Rows{s52(30, 16)})),
                         t2(rt(true, {Eq(0, A(10, 10)), Eq(1, A(5, 5)), s52(18, 12)}, 80)),
                         t10(ct(10, A(6, 2), 25, 30, Then::Next)), t20(ct(15, A(6, 2), 20, 25, Then::Fold))},
                        {th(rt(true, Cols(two, {2, 4}) + Rows{s52(25, 15)})),
                         t2(rt(true, {Eq(0, A(10, 10)), Eq(1, A(5, 5)), s52(26, 11)}, 50)),
                         t10(ct(3, A(6, 2), 7, 12, Then::Next)), t20(ct(4, A(6, 2), 6, 10, Then::Fold))},
                        {th(rt(true, {Eq(0, A(10, 10)), Eq(2, A(5, 5)), s52(12, 12)})),
                         t2(rt(true, {s52(15, 6)}, 33)), t10(ct(2, A(6, 2), 6, 10, Then::Fold))},
                        {th(rt(true, {Eq(2, A(5, 5)), s52(7, 5)})), t2(rt(true, {s52(8, 3)}, 33))}},
                       {Then::Fold, Then::Fold, Then::Fold, Then::Nothing}});
        // Below 0.3
        {
            WeakBand band{{0, 1, 2, 3},
                          {Open({Eq(1, A(15, 10)), Le(12, A(6, 2)).split(A(8, 2), 9)}),
                           Open({Eq(1, A(20, 10)), Le(5, A(10, 2)).two3(4)}), Open({Eq(1, A(20, 10)).two()}),
                           Open({})},
                          {0, 1, 2, 3},
                          {},
                          {Then::Fold, Then::Fold, Then::Fold, Then::Fold}};
            band.facing.push_back({th(rt(true, {Le(3, A(10, 10)), s52(15, 8)})),
                                   t2(rt(true, {Eq(1, A(10, 10)), s52(10, 4)}, 50)),
                                   p10(ct(3, A(6, 2), 7, 12, Then::Next)),
                                   p20(ct(1, A(6, 2), 4, 6, Then::Fold))});
            band.facing.push_back({th(rt(true, {Eq(1, A(10, 10)), s52(8, 6)})),
                                   t2(rt(true, {Eq(1, A(10, 10)), s52(7, 5)}, 25)),
                                   p10(ct(2, A(6, 2), 4, 6, Then::Fold, true))});
            band.facing.push_back({th(rt(true, {s52(3, 5)})), t2(rt(true, {Eq(1, A(10, 10)), s52(5, 3)}, 10)),
                                   p10(ct(0, A(6, 2), 2, 4, Then::Fold, true))});
            Cell last{{Eq(1, A(10, 10)), Le(1, A(5, 2)).split(A(8, 2), 1)}, Then::Fold, true};
            band.facing.push_back({th(rt(true, {Le(1, A(5, 2)).split(A(6, 2), 2)})), t2(std::move(last))});
            out.push_back(std::move(band));
        }
        return out;
    }();
    return bands;
}

} // namespace

PokerDecision HoldemFlopDecision(const DecisionQuantities& q, RandSource& rand) {
    const std::size_t band = BandIndex(q.winChance, {0.9, 0.8, 0.7, 0.6, 0.5, 0.4, 0.3, 0.2});
    return RunBlock(FlopBlocks()[band], q, rand);
}

PokerDecision HoldemTurnDecision(const DecisionQuantities& q, RandSource& rand) {
    if (q.winChance >= 0.8)
        return StrongStreet(TurnStrong()[BandIndex(q.winChance, {0.95, 0.9, 0.85, 0.8})], q, rand);
    return WeakStreet(TurnWeak()[BandIndex(q.winChance, {0.7, 0.6, 0.5, 0.4, 0.3})], q, rand);
}

PokerDecision HoldemRiverDecision(const DecisionQuantities& q, RandSource& rand) {
    if (q.winChance >= 0.8)
        return RiverStrongStreet(RiverStrong()[BandIndex(q.winChance, {0.98, 0.95, 0.9, 0.85, 0.8})], q,
                                 rand);
    return WeakStreet(RiverWeak()[BandIndex(q.winChance, {0.7, 0.6, 0.5, 0.4, 0.3})], q, rand);
}

} // namespace poker
