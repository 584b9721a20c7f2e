// The Hold'em decision's frame (quantities, big pots, the short-stack gate, dispatch, the fallback)
// and its pre-flop tree.
#include <algorithm>
#include <cstddef>
#include <vector>

#include "app/Random.h"
#include "games/poker/PokerComputer.h"

namespace poker {

namespace {

using table::U;

class Engine final : public RandSource {
public:
    int Rand() override { return rnd::Below(32768); }
};

float Units(RandSource& rand, int k, int m, float bigBlind) {
    return static_cast<float>(rand.Rand() % k + m) * bigBlind;
}

bool Level(float highestBet, float ownBet) {
    return highestBet - 0.0001f < ownBet && highestBet > ownBet - 0.0001f;
}
bool Facing(float highestBet, float ownBet) {
    return highestBet - 0.0001f > ownBet;
}

// ---- the pre-flop responses

enum class Kind : unsigned char { AllIn, Raise, Passive, Fold };

// One line of a response: r in lo..hi (heads-up: huLo..huHi) does `kind`; a raise is R(k, m) and,
// with a cap, happens only while ownBet < cap big blinds (else the passive action).
struct Line {
    Kind kind;
    int lo, hi, huLo, huHi;
    int k = 0, m = 0, cap = 0;
};

struct Response {
    std::vector<Line> lines;
    bool alwaysFold = false; // folds without drawing r
};

Line AllInOn(int lo, int hi) {
    return {Kind::AllIn, lo, hi, lo, hi};
}
Line RaiseOn(int k, int m, int lo, int hi, int huLo, int huHi, int cap) {
    return {Kind::Raise, lo, hi, huLo, huHi, k, m, cap};
}
Line RaiseOn(int k, int m, int lo, int hi, int cap) {
    return RaiseOn(k, m, lo, hi, lo, hi, cap);
}
Line PassiveOn(int lo, int hi) {
    return {Kind::Passive, lo, hi, lo, hi};
}
Line Rest() {
    return PassiveOn(0, 99);
}
Line FoldOn(int lo, int hi) {
    return {Kind::Fold, lo, hi, lo, hi};
}
Response AlwaysFold() {
    return {{}, true};
}

PokerDecision Respond(const Response& resp, const DecisionQuantities& q, bool level, RandSource& rand) {
    const PokerDecision passive = Act(level ? PokerAction::Check : PokerAction::Call);
    if (resp.alwaysFold) return Act(PokerAction::Fold);
    const bool hu = q.seatsInHand == 2;
    const int r = Roll(rand);
    for (const Line& l : resp.lines) {
        const int lo = hu ? l.huLo : l.lo;
        const int hi = hu ? l.huHi : l.hi;
        if (r < lo || r > hi) continue;
        switch (l.kind) {
        case Kind::AllIn:
            return Act(PokerAction::AllIn);
        case Kind::Raise:
            if (l.cap > 0 && !(q.ownBet < static_cast<float>(l.cap) * q.bigBlind)) return passive;
            return Act(PokerAction::Raise, Units(rand, l.k, l.m, q.bigBlind));
        case Kind::Passive:
            return passive;
        case Kind::Fold:
            return Act(PokerAction::Fold);
        }
    }
    return passive;
}

// The yardstick rungs z, a, b, c, d, e.
enum Rung { kZ, kA, kB, kC, kD, kE };

bool WithinRung(Rung rung, const DecisionQuantities& q, float avg) {
    const float bb = q.bigBlind;
    const float t = q.toCall;
    const float own = q.ownBet;
    switch (rung) {
    case kZ:
        return t <= q.smallBlind + 0.0001f || t <= avg / 20 || t <= own / 10;
    case kA:
        return t <= 1 * bb + 0.0001f || t <= avg / 10 || t <= own / 5;
    case kB:
        return t <= 2 * bb + 0.0001f || t <= avg / 5 || t <= own / 2.5f;
    case kC:
        return t <= 5 * bb + 0.0001f || t <= avg / 2 || t <= own;
    case kD:
        return t <= 10 * bb + 0.0001f || t <= avg || t <= 2 * own;
    case kE:
        return t <= 20 * bb + 0.0001f || t <= 2 * avg || t <= 3 * own;
    }
    return false;
}

struct PreflopBand {
    double lower;
    Response level;
    std::vector<std::pair<Rung, Response>> ladder;
    Response beyond;
};

// GCC 12 at -O2 and above reports the braced temporaries' vectors below as maybe used uninitialized
// in their destructors (a false positive of its inlining); the tables are built once.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
const std::vector<PreflopBand>& PreflopBands() {
    static const std::vector<PreflopBand> bands = [] {
        std::vector<PreflopBand> b;
        // 0.6 to 0.65, cap 15 everywhere.
        b.push_back(
            {0.6,
             {{AllInOn(0, 1), RaiseOn(10, 5, 2, 19, 15), RaiseOn(5, 2, 20, 49, 15), Rest()}},
             {{kB,
               {{AllInOn(0, 1), RaiseOn(9, 4, 2, 19, 2, 39, 15), RaiseOn(5, 2, 20, 49, 40, 79, 15), Rest()}}},
              {kC,
               {{AllInOn(0, 0), RaiseOn(9, 4, 1, 14, 1, 19, 15), RaiseOn(5, 2, 15, 29, 20, 49, 15), Rest()}}},
              {kD,
               {{AllInOn(0, 0), RaiseOn(9, 4, 1, 7, 1, 19, 15), RaiseOn(6, 3, 8, 14, 20, 29, 15), Rest()}}},
              {kE,
               {{RaiseOn(9, 4, 0, 4, 0, 9, 15), RaiseOn(6, 3, 5, 9, 10, 19, 15), PassiveOn(0, 75),
                 FoldOn(76, 99)}}}},
             {{PassiveOn(0, 50), FoldOn(51, 99)}}});
        // 0.55 to 0.6: level cap 12, facing cap 15.
        b.push_back({0.55,
                     {{RaiseOn(9, 5, 0, 14, 0, 29, 12), RaiseOn(6, 1, 15, 34, 30, 59, 12), Rest()}},
                     {{kA, {{RaiseOn(9, 4, 0, 14, 0, 29, 15), RaiseOn(6, 1, 15, 34, 30, 59, 15), Rest()}}},
                      {kB, {{RaiseOn(9, 4, 0, 9, 0, 19, 15), RaiseOn(6, 1, 10, 19, 20, 39, 15), Rest()}}},
                      {kC,
                       {{RaiseOn(9, 4, 0, 4, 0, 9, 15), RaiseOn(6, 3, 5, 9, 10, 19, 15), PassiveOn(0, 75),
                         FoldOn(76, 99)}}},
                      {kD, {{RaiseOn(5, 2, 0, 4, 0, 9, 15), PassiveOn(0, 50), FoldOn(51, 99)}}},
                      {kE, {{PassiveOn(0, 15), FoldOn(16, 99)}}}},
                     {{PassiveOn(0, 5), FoldOn(6, 99)}}});
        // 0.5 to 0.55.
        b.push_back({0.5,
                     {{RaiseOn(10, 10, 0, 2, 0), RaiseOn(9, 4, 3, 9, 3, 14, 10),
                       RaiseOn(6, 1, 10, 21, 15, 44, 10), Rest()}},
                     {{kA, {{RaiseOn(9, 4, 0, 6, 0, 12, 10), RaiseOn(6, 1, 7, 14, 13, 29, 5), Rest()}}},
                      {kB, {{RaiseOn(6, 3, 0, 7, 0, 13, 5), PassiveOn(0, 80), FoldOn(81, 99)}}},
                      {kC, {{RaiseOn(6, 3, 0, 2, 0, 9, 5), PassiveOn(0, 50), FoldOn(51, 99)}}},
                      {kD, {{PassiveOn(0, 15), FoldOn(16, 99)}}},
                      {kE, {{PassiveOn(0, 5), FoldOn(6, 99)}}}},
                     AlwaysFold()});
        // 0.45 to 0.5: facing raises cap 5.
        b.push_back({0.45,
                     {{RaiseOn(10, 10, 0, 0, 0), RaiseOn(6, 1, 1, 13, 1, 29, 10), Rest()}},
                     {{kZ, {{RaiseOn(6, 1, 0, 8, 0, 19, 5), Rest()}}},
                      {kA, {{RaiseOn(6, 3, 0, 5, 0, 10, 5), PassiveOn(0, 90), FoldOn(91, 99)}}},
                      {kB, {{RaiseOn(6, 1, 0, 2, 0, 5, 5), PassiveOn(0, 60), FoldOn(61, 99)}}},
                      {kC, {{PassiveOn(0, 30), FoldOn(31, 99)}}},
                      {kD, {{PassiveOn(0, 4), FoldOn(5, 99)}}}},
                     AlwaysFold()});
        // 0.4 to 0.45.
        b.push_back({0.4,
                     {{RaiseOn(5, 5, 0, 1, 0), RaiseOn(6, 1, 2, 6, 2, 14, 5), Rest()}},
                     {{kZ, {{RaiseOn(6, 1, 0, 3, 0, 8, 5), Rest()}}},
                      {kA, {{RaiseOn(6, 3, 0, 2, 0, 5, 5), PassiveOn(0, 65), FoldOn(66, 99)}}},
                      {kB, {{RaiseOn(6, 1, 0, 0, 0, 2, 5), PassiveOn(0, 35), FoldOn(36, 99)}}},
                      {kC, {{PassiveOn(0, 10), FoldOn(11, 99)}}},
                      {kD, {{PassiveOn(0, 1), FoldOn(2, 99)}}}},
                     AlwaysFold()});
        // 0.35 to 0.4.
        b.push_back({0.35,
                     {{RaiseOn(5, 5, 0, 0, 0), RaiseOn(6, 3, 1, 3, 1, 7, 5), Rest()}},
                     {{kZ, {{RaiseOn(6, 3, 0, 2, 0, 5, 5), PassiveOn(0, 80), FoldOn(81, 99)}}},
                      {kA, {{RaiseOn(6, 3, 0, 1, 0, 3, 5), PassiveOn(0, 40), FoldOn(41, 99)}}},
                      {kB, {{PassiveOn(0, 18), FoldOn(19, 99)}}},
                      {kC, {{PassiveOn(0, 3), FoldOn(4, 99)}}}},
                     AlwaysFold()});
        // Below 0.35.
        b.push_back({-1,
                     {{RaiseOn(6, 3, 0, 1, 0, 3, 5), Rest()}},
                     {{kZ, {{RaiseOn(6, 3, 0, 1, 0, 3, 5), PassiveOn(0, 60), FoldOn(61, 99)}}},
                      {kA, {{RaiseOn(6, 3, 0, 0, 0, 1, 5), PassiveOn(0, 27), FoldOn(28, 99)}}},
                      {kB, {{PassiveOn(0, 10), FoldOn(11, 99)}}},
                      {kC, {{PassiveOn(0, 1), FoldOn(2, 99)}}}},
                     AlwaysFold()});
        return b;
    }();
    return bands;
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

// Bands 0.7 and 0.65: all in on r <= allInTop, raise while r < raiseBelow (and ownBet < cap).
PokerDecision TopBand(const DecisionQuantities& q, bool level, int allInTop, int cap, int raiseBelow,
                      RandSource& rand) {
    const int r = Roll(rand);
    if (r <= allInTop) return Act(PokerAction::AllIn);
    if (q.ownBet < static_cast<float>(cap) * q.bigBlind && r < raiseBelow) {
        if (q.roundBetsTotal < 70 * q.bigBlind) return Act(PokerAction::Raise, Units(rand, 5, 1, q.bigBlind));
        return Act(PokerAction::Raise, Units(rand, 10, 4, q.bigBlind));
    }
    return Act(level ? PokerAction::Check : PokerAction::Call);
}

// The quantities that every street reads, computed before the big-pot branch.
DecisionQuantities FirstQuantities(const PokerTableState& t, int seat, double winChance) {
    DecisionQuantities q;
    q.street = t.phase / 2;
    q.stakeClass = StakeClass(t.bigBlind);
    q.winChance = winChance;
    q.bigBlind = t.bigBlind;
    q.smallBlind = t.smallBlind;
    q.potAmount = t.pot;
    const int n = std::clamp(t.seatCount, 0, kSeatSlots - 1);
    for (int s = 1; s <= n; ++s) {
        q.roundBetsTotal += t.roundBet[U(s)];
        q.highestBet = std::max(q.highestBet, t.roundBet[U(s)]);
    }
    q.ownBet = t.roundBet[U(seat)];
    int inHand = 0;
    for (int s = 0; s <= n; ++s)
        if (t.inHand[U(s)]) ++inHand;
    q.seatsInHand = std::max(inHand, 1);
    q.potShareWhole = static_cast<int>(t.pot / static_cast<float>(q.seatsInHand));
    q.toCall = q.highestBet - q.ownBet;
    return q;
}

void LaterQuantities(const PokerTableState& t, int seat, DecisionQuantities& q, RandSource& rand) {
    q.potShare = q.potAmount / static_cast<float>(q.seatsInHand);
    const int n = std::clamp(t.seatCount, 0, kSeatSlots - 1);
    q.matchedCount = 0;
    for (int s = 1; s <= n; ++s) {
        const float bet = t.roundBet[U(s)];
        if (t.canAct[U(s)] && q.highestBet - q.smallBlind < bet && bet < q.highestBet + 0.001f)
            ++q.matchedCount;
    }
    q.unmatchedCount = q.seatsInHand - q.matchedCount;
    q.decisionRoll = Roll(rand);
    q.opponentAggression = 0;
    for (int s = 1; s <= n; ++s) {
        const int level = AggressionLevel(t.actionHistory[U(s)], q.street);
        if (s != seat && t.inHand[U(s)]) q.opponentAggression = std::max(q.opponentAggression, level);
    }
}

} // namespace

RandSource& EngineRand() {
    static Engine engine;
    return engine;
}

int StakeClass(float bigBlind) {
    int c = 0;
    if (bigBlind >= 0.02f) c = 3;
    if (bigBlind >= 0.1f) c = 7;
    if (bigBlind >= 1) c = 12;
    if (bigBlind >= 10) c = 18;
    if (bigBlind >= 100) c = 14;
    if (bigBlind >= 1000) c = 27;
    return c;
}

int AggressionLevel(const std::vector<ActionRecord>& records, int street) {
    int level = 0;
    const auto atLeast = [&level](int v) { level = std::max(level, v); };
    for (const ActionRecord& rec : records) {
        std::array<int, 5> a{};
        const int kind = rec.code % 10;
        const int recStreet = rec.code / 10;
        if (kind >= 4 && kind <= 6 && recStreet >= 1 && recStreet <= 4) a[U(recStreet)] = rec.amount;
        if (a[1] > 0) atLeast(1);
        if (a[1] > 10) atLeast(2);
        if (a[1] > 50) atLeast(3);
        if (street > 1) level = level > 2 ? level - 2 : 0;
        if (a[2] > 0) atLeast(1);
        if (a[2] > 20) atLeast(2);
        if (a[2] > 100) atLeast(3);
        if (street > 2) level = level > 1 ? level - 1 : 0;
        if (a[3] > 0) atLeast(1);
        if (a[3] > 20) atLeast(2);
        if (a[3] > 100) atLeast(3);
        if (street > 3) level = level > 1 ? level - 1 : 0;
        if (a[4] > 0) atLeast(1);
        if (a[4] > 30) atLeast(2);
        if (a[4] > 150) atLeast(3);
    }
    return level;
}

void RollBigPotFactors(float bigBlind, std::array<double, kSeatSlots>& bigPotFactor, RandSource& rand) {
    double scale = 1.0;
    if (bigBlind < 0.05f)
        scale = 0.1;
    else if (bigBlind < 0.2f)
        scale = 0.2;
    else if (bigBlind < 2)
        scale = 0.4;
    else if (bigBlind < 20)
        scale = 0.6;
    else if (bigBlind < 200)
        scale = 0.8;
    for (double& f : bigPotFactor)
        f = (rand.Rand() % 100) * 0.01 * scale;
}

bool IsBigPot(float amount, float bigBlind, double bigPotFactor) {
    const double ratio = amount / (41.0 * bigBlind) * bigPotFactor;
    return ratio > 1;
}

bool IsSureWinChance(int street, int percent) {
    switch (street) {
    case 1:
        return percent >= 62;
    case 2:
        return percent >= 67;
    case 3:
        return percent >= 62;
    case 4:
        return percent >= 57;
    default:
        return false;
    }
}

PokerDecision PlaySureWin(double winChance, int street, float bigBlind, RandSource& rand) {
    const bool pre = street == 1;
    int strength = 0;
    if (winChance > (pre ? 0.7 : 0.8))
        strength = 3;
    else if (winChance > (pre ? 0.55 : 0.65))
        strength = 2;
    else if (winChance > (pre ? 0.45 : 0.5))
        strength = 1;
    switch (strength) {
    case 3:
        return Act(PokerAction::Raise, Units(rand, 20, 10, bigBlind));
    case 2:
        return Act(PokerAction::Raise, Units(rand, 8, 5, bigBlind));
    case 1:
        return Act(PokerAction::Raise, Units(rand, 5, 2, bigBlind));
    default:
        return Act(PokerAction::Call);
    }
}

PokerDecision PlaySureLose(float amountToCall, float bigBlind, RandSource& rand) {
    const float units = amountToCall / bigBlind;
    if (units > 2) return Act(PokerAction::Fold);
    if (units > 1) return Act(rand.Rand() % 2 == 1 ? PokerAction::Fold : PokerAction::Call);
    return Act(PokerAction::Call);
}

PokerDecision HoldemPreflopDecision(const DecisionQuantities& q, RandSource& rand) {
    const bool level = Level(q.highestBet, q.ownBet);
    const bool facing = Facing(q.highestBet, q.ownBet);
    if (!level && !facing) return {};
    if (q.winChance >= 0.7) return TopBand(q, level, 3, 30, 90, rand);
    if (q.winChance >= 0.65) return TopBand(q, level, 1, 20, 70, rand);
    for (const PreflopBand& band : PreflopBands()) {
        if (q.winChance < band.lower) continue;
        if (level) return Respond(band.level, q, true, rand);
        const float avg = q.roundBetsTotal / static_cast<float>(q.seatsInHand);
        for (const auto& [rung, resp] : band.ladder)
            if (WithinRung(rung, q, avg)) return Respond(resp, q, false, rand);
        return Respond(band.beyond, q, false, rand);
    }
    return {};
}

PokerDecision HoldemDecision(const PokerTableState& t, int seat, const SeatEstimate& estimate,
                             RandSource& rand) {
    if (seat < 1 || seat >= kSeatSlots) return {};
    if (t.phase != 2 && t.phase != 4 && t.phase != 6 && t.phase != 8) return {};
    DecisionQuantities q = FirstQuantities(t, seat, estimate.value);
    const float stack = t.stack[U(seat)];
    if (Facing(q.highestBet, q.ownBet) && IsBigPot(t.pot / static_cast<float>(q.seatsInHand) + q.highestBet,
                                                   t.bigBlind, t.bigPotFactor[U(seat)])) {
        if (estimate.holdsBestHand && IsSureWinChance(q.street, static_cast<int>(q.winChance * 100)))
            return PlaySureWin(q.winChance, q.street, t.bigBlind, rand);
        return PlaySureLose(std::min(q.highestBet - q.ownBet, stack), t.bigBlind, rand);
    }
    const bool treeRuns =
        stack > 4 * t.bigBlind + 0.001f &&
        stack > static_cast<float>(static_cast<int>(static_cast<float>(q.potShareWhole) + q.ownBet) / 6);
    if (!treeRuns) return Act(PokerAction::AllIn);
    switch (q.street) {
    case 1:
        return HoldemPreflopDecision(q, rand);
    case 2:
        LaterQuantities(t, seat, q, rand);
        return HoldemFlopDecision(q, rand);
    case 3:
        LaterQuantities(t, seat, q, rand);
        return HoldemTurnDecision(q, rand);
    case 4:
        LaterQuantities(t, seat, q, rand);
        return HoldemRiverDecision(q, rand);
    default:
        return {};
    }
}

PokerDecision Fallback(const PokerTableState& t, int seat) {
    if (seat < 1 || seat >= kSeatSlots) return Act(PokerAction::Check);
    return Act(t.betToMatch > t.roundBet[U(seat)] ? PokerAction::Call : PokerAction::Check);
}

PokerDecision DecideTurn(const PokerTableState& t, int seat, const SeatEstimate& estimate, RandSource& rand) {
    PokerDecision d;
    if (t.gameId == "PokerOmaha") {
        if (t.phase == 2)
            d = OmahaPreflopDecision(t, seat, estimate.value, rand);
        else if (t.phase == 4 || t.phase == 6 || t.phase == 8)
            d = OmahaPostflopDecision(t, seat, estimate.value, rand);
    } else if (t.gameId == "Poker") {
        d = HoldemDecision(t, seat, estimate, rand);
    }
    if (d.action == PokerAction::None) d = Fallback(t, seat);
    return d;
}

} // namespace poker
