// The Omaha computer decisions, row by row on scripted random numbers: before the flop over the
// seat's strength (the short stack, the six bands, the facing tiers, the gates and their heads-up
// thresholds) and after it over the fifth power of the win fraction (the nine bands, the lines with
// nothing to call, the facing rows and their large-bet tests). Bets, stacks and pots are given in big
// blinds; the table's big blind is 2.
#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "PokerComputerFixture.h"
#include "tests/support/Index.h"

namespace omahadecision {

using namespace pokertest;
using poker::PokerTableState;

// An Omaha table: seat 1 acts with bets[0]; the last `folded` seats are out of the hand (their bets
// still stand in the round); every seat in the hand can act.
PokerTableState Omaha(int phase, const std::vector<float>& bets, int folded, float stack, float pot) {
    PokerTableState t;
    t.gameId = "PokerOmaha";
    t.phase = phase;
    t.seatCount = static_cast<int>(bets.size());
    t.bigBlind = kBB;
    t.smallBlind = kBB / 2;
    t.pot = pot * kBB;
    for (int s = 1; s <= t.seatCount; ++s) {
        const bool in = s <= t.seatCount - folded;
        t.roundBet[U(s)] = bets[U(s - 1)] * kBB;
        t.stack[U(s)] = (s == 1 ? stack : 150) * kBB;
        t.inHand[U(s)] = in ? 1 : 0;
        t.canAct[U(s)] = in ? 1 : 0;
        t.seatState[U(s)] = in ? 3 : 0;
    }
    return t;
}

std::vector<int> Lead(int roll) {
    return roll >= 0 ? std::vector<int>{roll} : std::vector<int>{};
}

// ---- before the flop

constexpr double kBand1 = 20, kBand2 = 16, kBand3 = 14, kBand4 = 11, kBand5 = 9, kBand6 = 5;
constexpr int kNoDraw = -1;

struct PreflopCase {
    const char* rule;
    double strength;
    std::vector<float> bets; // seat 1 first
    int roll;                // kNoDraw: the rule draws nothing
    Want want;
    int folded = 0;
    float stack = 150;
    float pot = 0;
};

void RunPreflop(const std::vector<PreflopCase>& cases) {
    for (const PreflopCase& c : cases) {
        const PokerTableState t = Omaha(2, c.bets, c.folded, c.stack, c.pot);
        ExpectDecision(
            c.rule, [&](poker::RandSource& r) { return poker::OmahaPreflopDecision(t, 1, c.strength, r); },
            Lead(c.roll), c.want, kBB);
    }
}

const std::vector<float> kLevel4 = {0, 0, 0, 0};
const std::vector<float> kLevel3 = {0, 0, 0};
const std::vector<float> kLevel2 = {0, 0};

// Facing a bet of `d` big blinds from nothing in, four seats in the hand.
std::vector<float> Facing(float d) {
    return {0, d, 0, 0};
}
std::vector<float> FacingHeadsUp(float d) {
    return {0, d};
}

TEST(OmahaPreflopDecision, ShortStackGoesAllInFirst) {
    RunPreflop({
        {"a stack of 4 big blinds (and a hair) goes all in", kBand6, kLevel4, kNoDraw, AllIn(), 0, 4.0004f},
        {"a stack just over 4 big blinds + 0.001 plays on", kBand1, kLevel4, 95, Check(), 0, 4.001f},
        {"the short stack goes all in facing a bet too", kBand1, Facing(2), kNoDraw, AllIn(), 0, 3},
        {"a stack at a sixth of the pot per player goes all in", kBand1, kLevel4, kNoDraw, AllIn(), 0, 5,
         120},
        {"the sixth is an integer division of whole money", kBand1, kLevel4, 95, Check(), 0, 5.05f, 123},
        {"the seat's own bet adds to the pot per player",
         kBand1,
         {12, 12, 12, 12},
         kNoDraw,
         AllIn(),
         0,
         4.5f,
         60},
        {"without it the same stack plays on", kBand1, kLevel4, 95, Check(), 0, 4.5f, 60},
    });
}

TEST(OmahaPreflopDecision, StrengthBandBoundsBelongToTheHigherBand) {
    RunPreflop({
        {"18 is band 1: r 3 goes all in", 18, kLevel4, 3, AllIn()},
        {"just below 18 is band 2: r 3 raises", 17.99, kLevel4, 3, RaiseAB(1, 5)},
        {"15.5 is band 2: r 1 goes all in", 15.5, kLevel4, 1, AllIn()},
        {"just below 15.5 is band 3: r 1 raises 5 to 14", 15.49, kLevel4, 1, RaiseAB(5, 14)},
        {"13 is band 3: r 0 goes all in", 13, kLevel4, 0, AllIn()},
        {"just below 13 is band 4: r 0 fails the first gate", 12.99, kLevel4, 0, RaiseAB(4, 12)},
        {"10.5 is band 4: r 0 fails the first gate", 10.5, kLevel4, 0, RaiseAB(4, 12)},
        {"just below 10.5 is band 5: r 0 raises 5 to 9", 10.49, kLevel4, 0, RaiseAB(5, 9)},
        {"8 is band 5: r 0 raises 5 to 9", 8, kLevel4, 0, RaiseAB(5, 9)},
        {"just below 8 is band 6: r 0 fails the gate", 7.99, kLevel4, 0, RaiseAB(3, 8)},
    });
}

TEST(OmahaPreflopDecision, TopBandsAllInPassiveOrRaise) {
    const std::vector<float> seventy = {10, 10, 10, 10, 10, 10, 10};
    const std::vector<float> underSeventy = {10, 10, 10, 10, 10, 10, 9.5f};
    RunPreflop({
        {"band 1: r 0 goes all in", kBand1, kLevel4, 0, AllIn()},
        {"band 1: r 3 goes all in", kBand1, kLevel4, 3, AllIn()},
        {"band 1: r 4 raises 1 to 5", kBand1, kLevel4, 4, RaiseAB(1, 5)},
        {"band 1: r 89 raises 1 to 5", kBand1, kLevel4, 89, RaiseAB(1, 5)},
        {"band 1: r 90 checks when level", kBand1, kLevel4, 90, Check()},
        {"band 1: r 99 checks when level", kBand1, kLevel4, 99, Check()},
        {"band 1: r 90 calls facing a bet", kBand1, Facing(3), 90, Call()},
        {"band 1: in for 30 big blinds checks from r 4", kBand1, {30, 30, 30}, 4, Check()},
        {"band 1: in for 30 big blinds still goes all in on r 3", kBand1, {30, 30, 30}, 3, AllIn()},
        {"band 1: in for 29.5 big blinds raises 4 to 13 over 70 in bets",
         kBand1,
         {29.5f, 29.5f, 29.5f},
         4,
         RaiseAB(4, 13)},
        {"band 1: bets of 70 big blinds raise 4 to 13", kBand1, seventy, 50, RaiseAB(4, 13)},
        {"band 1: bets just under 70 big blinds raise 1 to 5", kBand1, underSeventy, 50, RaiseAB(1, 5)},
        {"band 1: facing a bet raises the same way", kBand1, Facing(3), 4, RaiseAB(1, 5)},
        {"band 2: r 1 goes all in", kBand2, kLevel4, 1, AllIn()},
        {"band 2: r 2 raises 1 to 5", kBand2, kLevel4, 2, RaiseAB(1, 5)},
        {"band 2: r 69 raises 1 to 5", kBand2, kLevel4, 69, RaiseAB(1, 5)},
        {"band 2: r 70 checks when level", kBand2, kLevel4, 70, Check()},
        {"band 2: r 70 calls facing a bet", kBand2, Facing(3), 70, Call()},
        {"band 2: in for 20 big blinds checks from r 2", kBand2, {20, 20, 20, 20}, 2, Check()},
        {"band 2: bets of 70 big blinds raise 4 to 13", kBand2, seventy, 2, RaiseAB(4, 13)},
    });
}

TEST(OmahaPreflopDecision, Band3Level) {
    RunPreflop({
        {"r 0 goes all in", kBand3, kLevel4, 0, AllIn()},
        {"r 1 raises 5 to 14", kBand3, kLevel4, 1, RaiseAB(5, 14)},
        {"r 19 raises 5 to 14", kBand3, kLevel4, 19, RaiseAB(5, 14)},
        {"r 20 raises 2 to 6", kBand3, kLevel4, 20, RaiseAB(2, 6)},
        {"r 49 raises 2 to 6", kBand3, kLevel4, 49, RaiseAB(2, 6)},
        {"r 50 checks", kBand3, kLevel4, 50, Check()},
        {"in for 12 big blinds checks on r 1", kBand3, {12, 12, 12}, 1, Check()},
        {"in for 12 big blinds still goes all in on r 0", kBand3, {12, 12, 12}, 0, AllIn()},
        {"heads-up makes no difference: r 20 raises 2 to 6", kBand3, kLevel2, 20, RaiseAB(2, 6)},
        {"heads-up makes no difference: r 50 checks", kBand3, kLevel2, 50, Check()},
    });
}

TEST(OmahaPreflopDecision, Band3Facing) {
    RunPreflop({
        {"T2: r 1 goes all in", kBand3, Facing(2), 1, AllIn()},
        {"T2: r 2 fails gate 1 and raises 4 to 12", kBand3, Facing(2), 2, RaiseAB(4, 12)},
        {"T2: r 19 fails gate 1", kBand3, Facing(2), 19, RaiseAB(4, 12)},
        {"T2: r 20 fails gate 2 and raises 2 to 6", kBand3, Facing(2), 20, RaiseAB(2, 6)},
        {"T2: r 49 fails gate 2", kBand3, Facing(2), 49, RaiseAB(2, 6)},
        {"T2: r 50 passes both gates and calls", kBand3, Facing(2), 50, Call()},
        {"T2 heads-up: r 39 fails gate 1", kBand3, FacingHeadsUp(2), 39, RaiseAB(4, 12)},
        {"T2 heads-up: r 40 fails gate 2", kBand3, FacingHeadsUp(2), 40, RaiseAB(2, 6)},
        {"T2 heads-up: r 79 fails gate 2", kBand3, FacingHeadsUp(2), 79, RaiseAB(2, 6)},
        {"T2 heads-up: r 80 calls", kBand3, FacingHeadsUp(2), 80, Call()},
        {"T2: in for 12 big blinds both gates pass", kBand3, {12, 14, 0, 0}, 2, Call()},
        {"T2: in for 12 big blinds r 1 still goes all in", kBand3, {12, 14, 0, 0}, 1, AllIn()},
        {"2 big blinds to call is T2: r 15 fails T2's gate 1", kBand3, Facing(2), 15, RaiseAB(4, 12)},
        {"just over 2 big blinds is T3: r 15 fails T3's gate 2", kBand3, Facing(2.0005f), 15, RaiseAB(2, 6)},
        {"T3: r 0 goes all in", kBand3, Facing(5), 0, AllIn()},
        {"T3: r 1 fails gate 1", kBand3, Facing(5), 1, RaiseAB(4, 12)},
        {"T3: r 14 fails gate 1", kBand3, Facing(5), 14, RaiseAB(4, 12)},
        {"T3: r 15 fails gate 2", kBand3, Facing(5), 15, RaiseAB(2, 6)},
        {"T3: r 29 fails gate 2", kBand3, Facing(5), 29, RaiseAB(2, 6)},
        {"T3: r 30 calls", kBand3, Facing(5), 30, Call()},
        {"T3 heads-up: r 19 fails gate 1", kBand3, FacingHeadsUp(5), 19, RaiseAB(4, 12)},
        {"T3 heads-up: r 49 fails gate 2", kBand3, FacingHeadsUp(5), 49, RaiseAB(2, 6)},
        {"T3 heads-up: r 50 calls", kBand3, FacingHeadsUp(5), 50, Call()},
        {"T4: r 0 goes all in", kBand3, Facing(10), 0, AllIn()},
        {"T4: r 7 fails gate 1", kBand3, Facing(10), 7, RaiseAB(4, 12)},
        {"T4: r 8 fails gate 2 and raises 3 to 8", kBand3, Facing(10), 8, RaiseAB(3, 8)},
        {"T4: r 14 fails gate 2", kBand3, Facing(10), 14, RaiseAB(3, 8)},
        {"T4: r 15 calls", kBand3, Facing(10), 15, Call()},
        {"T4 heads-up: r 19 fails gate 1", kBand3, FacingHeadsUp(10), 19, RaiseAB(4, 12)},
        {"T4 heads-up: r 29 fails gate 2", kBand3, FacingHeadsUp(10), 29, RaiseAB(3, 8)},
        {"T4 heads-up: r 30 calls", kBand3, FacingHeadsUp(10), 30, Call()},
        {"T5 never goes all in: r 0 fails gate 1", kBand3, Facing(20), 0, RaiseAB(4, 12)},
        {"T5: r 4 fails gate 1", kBand3, Facing(20), 4, RaiseAB(4, 12)},
        {"T5: r 5 fails gate 2 and raises 3 to 8", kBand3, Facing(20), 5, RaiseAB(3, 8)},
        {"T5: r 9 fails gate 2", kBand3, Facing(20), 9, RaiseAB(3, 8)},
        {"T5: r 10 calls", kBand3, Facing(20), 10, Call()},
        {"T5: r 60 calls", kBand3, Facing(20), 60, Call()},
        {"T5: r 61 folds", kBand3, Facing(20), 61, Fold()},
        {"T5 heads-up: r 9 fails gate 1", kBand3, FacingHeadsUp(20), 9, RaiseAB(4, 12)},
        {"T5 heads-up: r 19 fails gate 2", kBand3, FacingHeadsUp(20), 19, RaiseAB(3, 8)},
        {"T5 heads-up: r 20 calls", kBand3, FacingHeadsUp(20), 20, Call()},
        {"T5 through the own-bet limit, gates pass from 10 big blinds in", kBand3, {10, 35, 0, 0}, 0, Call()},
        {"no tier: r 40 calls", kBand3, Facing(20.01f), 40, Call()},
        {"no tier: r 41 folds", kBand3, Facing(20.01f), 41, Fold()},
    });
}

TEST(OmahaPreflopDecision, TiersReadTheBetsPerPlayerInTheHand) {
    // Ten seats, eight folded after betting 6 big blinds: A = 54 / 2 = 27, so 6 to call is within
    // A / 2 (T3); with the folded seats' bets at nothing A is 3 and 6 to call is T4.
    const std::vector<float> folded = {0, 6, 6, 6, 6, 6, 6, 6, 6, 6};
    const std::vector<float> quiet = {0, 6, 0, 0, 0, 0, 0, 0, 0, 0};
    RunPreflop({
        {"bets per player put 6 to call in T3: r 30 fails T3's gate 2", kBand3, folded, 30, RaiseAB(2, 6), 8},
        {"without them it is T4: r 30 passes T4's gate 2", kBand3, quiet, 30, Call(), 8},
    });
}

TEST(OmahaPreflopDecision, Band4Level) {
    RunPreflop({
        {"r 2 with three players raises 15 to 29", kBand4, kLevel3, 2, RaiseAB(15, 29)},
        {"r 2 with four players fails the first gate", kBand4, kLevel4, 2, RaiseAB(4, 12)},
        {"r 3 with three players fails the first gate", kBand4, kLevel3, 3, RaiseAB(4, 12)},
        {"r 9 fails the first gate", kBand4, kLevel3, 9, RaiseAB(4, 12)},
        {"r 10 fails the second gate and raises 1 to 6", kBand4, kLevel3, 10, RaiseAB(1, 6)},
        {"r 21 fails the second gate", kBand4, kLevel3, 21, RaiseAB(1, 6)},
        {"r 22 checks", kBand4, kLevel3, 22, Check()},
        {"heads-up: r 2 raises 15 to 29", kBand4, kLevel2, 2, RaiseAB(15, 29)},
        {"heads-up: r 14 fails the first gate", kBand4, kLevel2, 14, RaiseAB(4, 12)},
        {"heads-up: r 15 fails the second gate", kBand4, kLevel2, 15, RaiseAB(1, 6)},
        {"heads-up: r 44 fails the second gate", kBand4, kLevel2, 44, RaiseAB(1, 6)},
        {"heads-up: r 45 checks", kBand4, kLevel2, 45, Check()},
        {"in for 8 big blinds both gates pass", kBand4, {8, 8, 8, 8}, 3, Check()},
    });
}

TEST(OmahaPreflopDecision, Band4Facing) {
    RunPreflop({
        {"T1: r 6 fails gate 1 and raises 4 to 12", kBand4, Facing(1), 6, RaiseAB(4, 12)},
        {"T1: r 7 fails gate 2 and raises 1 to 6", kBand4, Facing(1), 7, RaiseAB(1, 6)},
        {"T1: r 14 fails gate 2", kBand4, Facing(1), 14, RaiseAB(1, 6)},
        {"T1: r 15 calls", kBand4, Facing(1), 15, Call()},
        {"T1 heads-up: r 12 fails gate 1", kBand4, FacingHeadsUp(1), 12, RaiseAB(4, 12)},
        {"T1 heads-up: r 24 fails gate 2", kBand4, FacingHeadsUp(1), 24, RaiseAB(1, 6)},
        {"T1 heads-up: r 25 calls", kBand4, FacingHeadsUp(1), 25, Call()},
        {"T1: in for 4 big blinds passes gate 2 only", kBand4, {4, 5, 0, 0}, 6, RaiseAB(4, 12)},
        {"T1: in for 4 big blinds, r 7 calls", kBand4, {4, 5, 0, 0}, 7, Call()},
        {"T1: in for 7 big blinds passes both gates", kBand4, {7, 8, 0, 0}, 0, Call()},
        {"T2: r 7 fails the gate and raises 3 to 8", kBand4, Facing(2), 7, RaiseAB(3, 8)},
        {"T2: r 8 calls", kBand4, Facing(2), 8, Call()},
        {"T2: r 70 calls", kBand4, Facing(2), 70, Call()},
        {"T2: r 71 folds", kBand4, Facing(2), 71, Fold()},
        {"T2 heads-up: r 13 fails the gate", kBand4, FacingHeadsUp(2), 13, RaiseAB(3, 8)},
        {"T2: in for 5 big blinds the gate passes", kBand4, {5, 7, 0, 0}, 0, Call()},
        {"T3: r 2 fails the gate", kBand4, Facing(5), 2, RaiseAB(3, 8)},
        {"T3: r 3 calls", kBand4, Facing(5), 3, Call()},
        {"T3: r 40 calls", kBand4, Facing(5), 40, Call()},
        {"T3: r 41 folds", kBand4, Facing(5), 41, Fold()},
        {"T3 heads-up: r 9 fails the gate", kBand4, FacingHeadsUp(5), 9, RaiseAB(3, 8)},
        {"T4: r 15 calls", kBand4, Facing(10), 15, Call()},
        {"T4: r 16 folds", kBand4, Facing(10), 16, Fold()},
        {"T5: r 4 calls", kBand4, Facing(20), 4, Call()},
        {"T5: r 5 folds", kBand4, Facing(20), 5, Fold()},
        {"no tier folds without a draw", kBand4, Facing(20.01f), kNoDraw, Fold()},
    });
}

TEST(OmahaPreflopDecision, Band5) {
    RunPreflop({
        {"level: r 0 raises 5 to 9", kBand5, kLevel4, 0, RaiseAB(5, 9)},
        {"level: r 1 raises 5 to 9", kBand5, kLevel4, 1, RaiseAB(5, 9)},
        {"level: r 2 fails the gate and raises 1 to 6", kBand5, kLevel4, 2, RaiseAB(1, 6)},
        {"level: r 6 fails the gate", kBand5, kLevel4, 6, RaiseAB(1, 6)},
        {"level: r 7 checks", kBand5, kLevel4, 7, Check()},
        {"level heads-up: r 14 fails the gate", kBand5, kLevel2, 14, RaiseAB(1, 6)},
        {"level heads-up: r 15 checks", kBand5, kLevel2, 15, Check()},
        {"level: in for 5 big blinds checks", kBand5, {5, 5, 5}, 2, Check()},
        {"T0: r 3 fails the gate and raises 1 to 6", kBand5, Facing(0.5f), 3, RaiseAB(1, 6)},
        {"T0: r 4 calls", kBand5, Facing(0.5f), 4, Call()},
        {"T0: r 99 calls", kBand5, Facing(0.5f), 99, Call()},
        {"T0 heads-up: r 8 fails the gate", kBand5, FacingHeadsUp(0.5f), 8, RaiseAB(1, 6)},
        {"T1: r 2 fails the gate and raises 3 to 8", kBand5, Facing(1), 2, RaiseAB(3, 8)},
        {"T1: r 3 calls", kBand5, Facing(1), 3, Call()},
        {"T1: r 65 calls", kBand5, Facing(1), 65, Call()},
        {"T1: r 66 folds", kBand5, Facing(1), 66, Fold()},
        {"T1 heads-up: r 5 fails the gate", kBand5, FacingHeadsUp(1), 5, RaiseAB(3, 8)},
        {"T2: r 0 fails the gate and raises 1 to 6", kBand5, Facing(2), 0, RaiseAB(1, 6)},
        {"T2: r 1 calls", kBand5, Facing(2), 1, Call()},
        {"T2: r 35 calls", kBand5, Facing(2), 35, Call()},
        {"T2: r 36 folds", kBand5, Facing(2), 36, Fold()},
        {"T2 heads-up: r 2 fails the gate", kBand5, FacingHeadsUp(2), 2, RaiseAB(1, 6)},
        {"T2: in for 5 big blinds the gate passes", kBand5, {5, 7, 0, 0}, 0, Call()},
        {"T3: r 10 calls", kBand5, Facing(5), 10, Call()},
        {"T3: r 11 folds", kBand5, Facing(5), 11, Fold()},
        {"T4: r 1 calls", kBand5, Facing(10), 1, Call()},
        {"T4: r 2 folds", kBand5, Facing(10), 2, Fold()},
        {"no tier folds without a draw", kBand5, Facing(10.01f), kNoDraw, Fold()},
    });
}

TEST(OmahaPreflopDecision, Band6) {
    RunPreflop({
        {"level: r 1 fails the gate and raises 3 to 8", kBand6, kLevel4, 1, RaiseAB(3, 8)},
        {"level: r 2 checks", kBand6, kLevel4, 2, Check()},
        {"level heads-up: r 3 fails the gate", kBand6, kLevel2, 3, RaiseAB(3, 8)},
        {"level heads-up: r 4 checks", kBand6, kLevel2, 4, Check()},
        {"level: in for 5 big blinds checks", kBand6, {5, 5, 5, 5}, 0, Check()},
        {"T0: r 1 fails the gate and raises 5 to 10", kBand6, Facing(0.5f), 1, RaiseAB(5, 10)},
        {"T0: r 2 calls", kBand6, Facing(0.5f), 2, Call()},
        {"T0: r 70 calls", kBand6, Facing(0.5f), 70, Call()},
        {"T0: r 71 folds", kBand6, Facing(0.5f), 71, Fold()},
        {"T0 heads-up: r 3 fails the gate", kBand6, FacingHeadsUp(0.5f), 3, RaiseAB(5, 10)},
        {"T1: r 0 fails the gate and raises 5 to 10", kBand6, Facing(1), 0, RaiseAB(5, 10)},
        {"T1: r 1 calls", kBand6, Facing(1), 1, Call()},
        {"T1: r 33 calls", kBand6, Facing(1), 33, Call()},
        {"T1: r 34 folds", kBand6, Facing(1), 34, Fold()},
        {"T1 heads-up: r 1 fails the gate", kBand6, FacingHeadsUp(1), 1, RaiseAB(5, 10)},
        {"T2: r 10 calls", kBand6, Facing(2), 10, Call()},
        {"T2: r 11 folds", kBand6, Facing(2), 11, Fold()},
        {"T3: r 1 calls", kBand6, Facing(5), 1, Call()},
        {"T3: r 2 folds", kBand6, Facing(5), 2, Fold()},
        {"no tier folds without a draw", kBand6, Facing(5.01f), kNoDraw, Fold()},
        {"a bet within 0.0001 of the seat's is level", kBand6, {5, 5.00004f, 0, 0}, 0, Check()},
    });
}

// ---- after the flop

constexpr double kE1 = 0.99, kE2 = 0.97, kE3 = 0.95, kE4 = 0.92, kE5 = 0.89, kE6 = 0.85, kE7 = 0.8,
                 kE8 = 0.75, kE9 = 0.7;

struct PostflopCase {
    const char* rule;
    double win;
    float own, high, pot; // big blinds; seat 2 holds the highest bet
    int roll;
    Want want;
    int seats = 4;
    bool othersMatched = false; // seats 3 on match the highest bet too: O = 1 for a seat facing it
};

void RunPostflop(const std::vector<PostflopCase>& cases) {
    for (const PostflopCase& c : cases) {
        std::vector<float> bets = {c.own, c.high};
        for (int s = 3; s <= c.seats; ++s)
            bets.push_back(c.othersMatched ? c.high : 0);
        for (int phase : {4, 6, 8}) {
            const PokerTableState t = Omaha(phase, bets, 0, 150, c.pot);
            ExpectDecision(
                std::string(c.rule) + " (phase " + std::to_string(phase) + ")",
                [&](poker::RandSource& r) { return poker::OmahaPostflopDecision(t, 1, c.win, r); }, {c.roll},
                c.want, kBB);
        }
    }
}

TEST(OmahaPostflopDecision, BandsReadTheFifthPower) {
    RunPostflop({
        {"0.98 is band 1: r 0 bets 30 to 59", 0.98, 0, 0, 0, 0, BetAB(30, 59)},
        {"0.95 is band 3: r 5 bets 6 to 17", 0.95, 0, 0, 0, 5, BetAB(6, 17)},
        {"0.8 is band 7: r 3 bets 3 to 7", 0.8, 0, 0, 0, 3, BetAB(3, 7)},
        {"0.7248 is band 8: r 0 bets 2 to 6", 0.7248, 0, 0, 0, 0, BetAB(2, 6)},
        {"0.7247 is band 9: r 0 checks", 0.7247, 0, 0, 0, 0, Check()},
    });
}

TEST(OmahaPostflopDecision, LevelBands1To4) {
    RunPostflop({
        {"band 1: r 0 bets 30 to 59 when nobody bet", kE1, 0, 0, 0, 0, BetAB(30, 59)},
        {"band 1: r 10 bets 30 to 59", kE1, 0, 0, 0, 10, BetAB(30, 59)},
        {"band 1: r 0 raises 20 to 49 when a bet stands level", kE1, 5, 5, 0, 0, RaiseAB(20, 49)},
        {"band 1: r 11 bets 7 to 21", kE1, 0, 0, 0, 11, BetAB(7, 21)},
        {"band 1: r 12 raises 7 to 21 over a level bet", kE1, 5, 5, 0, 12, RaiseAB(7, 21)},
        {"band 1: r 13 with four players bets 5 to 14", kE1, 0, 0, 0, 13, BetAB(5, 14)},
        {"band 1: r 86 bets 5 to 14", kE1, 0, 0, 0, 86, BetAB(5, 14)},
        {"band 1: r 87 checks", kE1, 0, 0, 0, 87, Check()},
        {"band 1: a level bet of 30 big blinds checks", kE1, 30, 30, 0, 13, Check()},
        {"band 1: a level bet of 29.5 big blinds raises 5 to 14", kE1, 29.5f, 29.5f, 0, 13, RaiseAB(5, 14)},
        {"band 1: heads-up bets 4 to 15", kE1, 0, 0, 0, 13, BetAB(4, 15), 2},
        {"band 1: three players, r 45 bets 5 to 24", kE1, 0, 0, 0, 45, BetAB(5, 24), 3},
        {"band 1: three players, r 46 bets 5 to 14", kE1, 0, 0, 0, 46, BetAB(5, 14), 3},
        {"band 2: r 6 bets 15 to 34", kE2, 0, 0, 0, 6, BetAB(15, 34)},
        {"band 2: r 6 raises 15 to 34 over a level bet", kE2, 2, 2, 0, 6, RaiseAB(15, 34)},
        {"band 2: r 7 bets 6 to 17", kE2, 0, 0, 0, 7, BetAB(6, 17)},
        {"band 2: r 12 bets 6 to 17", kE2, 0, 0, 0, 12, BetAB(6, 17)},
        {"band 2: r 13 with four players bets 3 to 9", kE2, 0, 0, 0, 13, BetAB(3, 9)},
        {"band 2: r 86 bets 3 to 9", kE2, 0, 0, 0, 86, BetAB(3, 9)},
        {"band 2: r 87 checks", kE2, 0, 0, 0, 87, Check()},
        {"band 2: a level bet of 20 big blinds checks", kE2, 20, 20, 0, 13, Check()},
        {"band 2: heads-up bets 4 to 13", kE2, 0, 0, 0, 13, BetAB(4, 13), 2},
        {"band 2: three players, r 45 bets 5 to 19", kE2, 0, 0, 0, 45, BetAB(5, 19), 3},
        {"band 2: three players, r 46 bets 3 to 9", kE2, 0, 0, 0, 46, BetAB(3, 9), 3},
        {"band 3: r 4 bets 15 to 34", kE3, 0, 0, 0, 4, BetAB(15, 34)},
        {"band 3: r 5 bets 6 to 17", kE3, 0, 0, 0, 5, BetAB(6, 17)},
        {"band 3: r 8 bets 6 to 17", kE3, 0, 0, 0, 8, BetAB(6, 17)},
        {"band 3: r 9 with four players bets 2 to 8", kE3, 0, 0, 0, 9, BetAB(2, 8)},
        {"band 3: r 66 bets 2 to 8", kE3, 0, 0, 0, 66, BetAB(2, 8)},
        {"band 3: r 67 checks", kE3, 0, 0, 0, 67, Check()},
        {"band 3: a level bet of 20 big blinds checks", kE3, 20, 20, 0, 9, Check()},
        {"band 3: heads-up bets 4 to 15", kE3, 0, 0, 0, 9, BetAB(4, 15), 2},
        {"band 3: three players, r 30 bets 5 to 19", kE3, 0, 0, 0, 30, BetAB(5, 19), 3},
        {"band 3: three players, r 31 bets 2 to 8", kE3, 0, 0, 0, 31, BetAB(2, 8), 3},
        {"band 4: r 5 bets 4 to 12", kE4, 0, 0, 0, 5, BetAB(4, 12)},
        {"band 4: r 6 with four players bets 2 to 7", kE4, 0, 0, 0, 6, BetAB(2, 7)},
        {"band 4: r 50 bets 2 to 7", kE4, 0, 0, 0, 50, BetAB(2, 7)},
        {"band 4: r 51 checks", kE4, 0, 0, 0, 51, Check()},
        {"band 4: a level bet of 15 big blinds checks", kE4, 15, 15, 0, 6, Check()},
        {"band 4: a level bet of 14.5 big blinds raises 2 to 7", kE4, 14.5f, 14.5f, 0, 6, RaiseAB(2, 7)},
        {"band 4: heads-up bets 3 to 8", kE4, 0, 0, 0, 6, BetAB(3, 8), 2},
        {"band 4: three players, r 12 bets 2 to 8", kE4, 0, 0, 0, 12, BetAB(2, 8), 3},
        {"band 4: three players, r 13 bets 2 to 7", kE4, 0, 0, 0, 13, BetAB(2, 7), 3},
    });
}

TEST(OmahaPostflopDecision, LevelBands5To9) {
    RunPostflop({
        {"band 5: r 4 bets 4 to 12", kE5, 0, 0, 0, 4, BetAB(4, 12)},
        {"band 5: r 4 raises 4 to 12 over a level bet", kE5, 3, 3, 0, 4, RaiseAB(4, 12)},
        {"band 5: r 5 with four players checks", kE5, 0, 0, 0, 5, Check()},
        {"band 5: heads-up r 5 bets 2 to 7", kE5, 0, 0, 0, 5, BetAB(2, 7), 2},
        {"band 5: heads-up r 33 bets 2 to 7", kE5, 0, 0, 0, 33, BetAB(2, 7), 2},
        {"band 5: heads-up r 34 checks", kE5, 0, 0, 0, 34, Check(), 2},
        {"band 5: three players, r 9 bets 2 to 8", kE5, 0, 0, 0, 9, BetAB(2, 8), 3},
        {"band 5: three players, r 10 checks", kE5, 0, 0, 0, 10, Check(), 3},
        {"band 6: r 4 bets 3 to 10", kE6, 0, 0, 0, 4, BetAB(3, 10)},
        {"band 6: r 5 with four players checks", kE6, 0, 0, 0, 5, Check()},
        {"band 6: heads-up r 5 bets 2 to 5", kE6, 0, 0, 0, 5, BetAB(2, 5), 2},
        {"band 6: heads-up r 25 bets 2 to 5", kE6, 0, 0, 0, 25, BetAB(2, 5), 2},
        {"band 6: heads-up r 26 checks", kE6, 0, 0, 0, 26, Check(), 2},
        {"band 6: three players, r 7 bets 2 to 6", kE6, 0, 0, 0, 7, BetAB(2, 6), 3},
        {"band 6: three players, r 8 checks", kE6, 0, 0, 0, 8, Check(), 3},
        {"band 7: r 3 bets 3 to 7", kE7, 0, 0, 0, 3, BetAB(3, 7)},
        {"band 7: r 4 with four players checks", kE7, 0, 0, 0, 4, Check()},
        {"band 7: heads-up r 4 bets 2 to 5", kE7, 0, 0, 0, 4, BetAB(2, 5), 2},
        {"band 7: heads-up r 18 bets 2 to 5", kE7, 0, 0, 0, 18, BetAB(2, 5), 2},
        {"band 7: heads-up r 19 checks", kE7, 0, 0, 0, 19, Check(), 2},
        {"band 7: three players, r 6 bets 2 to 6", kE7, 0, 0, 0, 6, BetAB(2, 6), 3},
        {"band 7: three players, r 7 checks", kE7, 0, 0, 0, 7, Check(), 3},
        {"band 8: r 1 bets 2 to 6", kE8, 0, 0, 0, 1, BetAB(2, 6)},
        {"band 8: r 2 with four players checks", kE8, 0, 0, 0, 2, Check()},
        {"band 8: heads-up r 2 bets 1 to 4", kE8, 0, 0, 0, 2, BetAB(1, 4), 2},
        {"band 8: heads-up r 10 bets 1 to 4", kE8, 0, 0, 0, 10, BetAB(1, 4), 2},
        {"band 8: heads-up r 11 checks", kE8, 0, 0, 0, 11, Check(), 2},
        {"band 8: three players, r 4 bets 1 to 5", kE8, 0, 0, 0, 4, BetAB(1, 5), 3},
        {"band 8: three players, r 5 checks", kE8, 0, 0, 0, 5, Check(), 3},
        {"band 9: r 1 exactly bets 2 to 6", kE9, 0, 0, 0, 1, BetAB(2, 6)},
        {"band 9: r 1 raises 2 to 6 over a level bet", kE9, 1, 1, 0, 1, RaiseAB(2, 6)},
        {"band 9: r 0 with four players checks", kE9, 0, 0, 0, 0, Check()},
        {"band 9: heads-up r 0 goes on to bet 1 to 3", kE9, 0, 0, 0, 0, BetAB(1, 3), 2},
        {"band 9: heads-up r 7 bets 1 to 3", kE9, 0, 0, 0, 7, BetAB(1, 3), 2},
        {"band 9: heads-up r 8 checks", kE9, 0, 0, 0, 8, Check(), 2},
        {"band 9: three players, r 3 bets 1 to 4", kE9, 0, 0, 0, 3, BetAB(1, 4), 3},
        {"band 9: three players, r 4 checks", kE9, 0, 0, 0, 4, Check(), 3},
    });
}

TEST(OmahaPostflopDecision, FacingBands1And2) {
    RunPostflop({
        {"band 1 F1: r 65 raises 5 to 14", kE1, 0, 5, 0, 65, RaiseAB(5, 14)},
        {"band 1 F1: r 66 calls", kE1, 0, 5, 0, 66, Call()},
        {"band 1 F1: in for 50 big blinds calls", kE1, 50, 55, 0, 0, Call()},
        {"band 1 F1: in for 49.5 big blinds raises", kE1, 49.5f, 54.5f, 0, 0, RaiseAB(5, 14)},
        {"band 1 F1 reads half the pot share: r 30 raises 5 to 14", kE1, 0, 50, 400, 30, RaiseAB(5, 14)},
        {"band 1 F2: r 65 raises 4 to 11", kE1, 0, 6, 0, 65, RaiseAB(4, 11)},
        {"band 1 F2: r 66 calls", kE1, 0, 10, 0, 66, Call()},
        {"band 1 F1 measures against own plus the share: in for 50, 10 to call calls", kE1, 50, 60, 0, 0,
         Call()},
        {"band 1 F3: r 50 raises 4 to 11", kE1, 0, 20, 0, 50, RaiseAB(4, 11)},
        {"band 1 F3: r 51 calls", kE1, 0, 20, 0, 51, Call()},
        {"band 1 F4: r 20 raises 5 to 14", kE1, 0, 50, 0, 20, RaiseAB(5, 14)},
        {"band 1 F4: r 21 calls", kE1, 0, 50, 0, 21, Call()},
        {"band 1 F4: r 30 calls", kE1, 0, 50, 0, 30, Call()},
        {"band 1 none: r 30 raises 10 to 29", kE1, 0, 51, 0, 30, RaiseAB(10, 29)},
        {"band 1 none: r 31 calls", kE1, 0, 51, 0, 31, Call()},
        {"band 1 none: r 80 calls", kE1, 0, 51, 0, 80, Call()},
        {"band 1 none: r 81 folds", kE1, 0, 51, 0, 81, Fold()},
        {"band 1 none: O = 1 calls on r 81", kE1, 0, 51, 0, 81, Call(), 4, true},
        {"band 1 none: O = 1 calls on r 99", kE1, 0, 51, 0, 99, Call(), 4, true},
        {"band 1 none: heads-up is O = 1", kE1, 0, 51, 0, 99, Call(), 2},
        {"band 2 F1: r 65 raises 5 to 14", kE2, 0, 5, 0, 65, RaiseAB(5, 14)},
        {"band 2 F1: r 66 calls", kE2, 0, 5, 0, 66, Call()},
        {"band 2 F1: in for 30 big blinds calls", kE2, 30, 35, 0, 0, Call()},
        {"band 2 F1: in for 29.5 big blinds raises", kE2, 29.5f, 34.5f, 0, 0, RaiseAB(5, 14)},
        {"band 2 F2: r 50 raises 4 to 11", kE2, 0, 10, 0, 50, RaiseAB(4, 11)},
        {"band 2 F2: r 51 calls", kE2, 0, 10, 0, 51, Call()},
        {"band 2 F2: in for 30 big blinds still raises", kE2, 30, 46, 0, 0, RaiseAB(4, 11)},
        {"band 2 F3: r 35 raises 4 to 11", kE2, 0, 20, 0, 35, RaiseAB(4, 11)},
        {"band 2 F3: r 36 calls", kE2, 0, 20, 0, 36, Call()},
        {"band 2 F4: r 20 raises 5 to 14", kE2, 0, 50, 0, 20, RaiseAB(5, 14)},
        {"band 2 F4: r 60 calls", kE2, 0, 50, 0, 60, Call()},
        {"band 2 F4: r 61 folds", kE2, 0, 50, 0, 61, Fold()},
        {"band 2 F4: O = 1, r 80 calls", kE2, 0, 50, 0, 80, Call(), 4, true},
        {"band 2 F4: O = 1, r 81 folds", kE2, 0, 50, 0, 81, Fold(), 4, true},
        {"band 2 none: r 20 raises 5 to 14", kE2, 0, 51, 0, 20, RaiseAB(5, 14)},
        {"band 2 none: r 40 calls", kE2, 0, 51, 0, 40, Call()},
        {"band 2 none: r 41 folds", kE2, 0, 51, 0, 41, Fold()},
        {"band 2 none: O = 1, r 60 calls", kE2, 0, 51, 0, 60, Call(), 4, true},
        {"band 2 none: O = 1, r 61 folds", kE2, 0, 51, 0, 61, Fold(), 4, true},
    });
}

TEST(OmahaPostflopDecision, FacingBands3And4) {
    RunPostflop({
        {"band 3 S: a small bet, r 44 raises 3 to 7", kE3, 0, 2, 0, 44, RaiseAB(3, 7)},
        {"band 3 S: r 45 calls", kE3, 0, 2, 0, 45, Call()},
        {"band 3 S: within a fifth of the share, r 40 raises 3 to 7", kE3, 0, 3, 60, 40, RaiseAB(3, 7)},
        {"band 3 F1: beyond it, r 40 calls", kE3, 0, 3, 0, 40, Call()},
        {"band 3 L: in for 10 big blinds the bet is large", kE3, 10, 11, 0, 40, Call()},
        {"band 3 L: in for 9.5 big blinds it is not", kE3, 9.5f, 10.5f, 0, 40, RaiseAB(3, 7)},
        {"band 3 F1: r 35 raises 2 to 6", kE3, 0, 5, 0, 35, RaiseAB(2, 6)},
        {"band 3 F1: r 36 calls", kE3, 0, 5, 0, 36, Call()},
        {"band 3 F2: r 20 raises 4 to 11", kE3, 0, 10, 0, 20, RaiseAB(4, 11)},
        {"band 3 F2: r 60 calls", kE3, 0, 10, 0, 60, Call()},
        {"band 3 F2: r 61 folds", kE3, 0, 10, 0, 61, Fold()},
        {"band 3 F2: O = 1, r 85 calls", kE3, 0, 10, 0, 85, Call(), 4, true},
        {"band 3 F2: O = 1, r 86 folds", kE3, 0, 10, 0, 86, Fold(), 4, true},
        {"band 3 F3: r 10 raises 4 to 11", kE3, 0, 20, 0, 10, RaiseAB(4, 11)},
        {"band 3 F3: r 15 calls", kE3, 0, 20, 0, 15, Call()},
        {"band 3 F3: r 16 folds", kE3, 0, 20, 0, 16, Fold()},
        {"band 3 F3: O = 1, r 30 calls", kE3, 0, 20, 0, 30, Call(), 4, true},
        {"band 3 F3: O = 1, r 31 folds", kE3, 0, 20, 0, 31, Fold(), 4, true},
        {"band 3 F4: r 3 raises 5 to 14", kE3, 0, 50, 0, 3, RaiseAB(5, 14)},
        {"band 3 F4: r 8 calls", kE3, 0, 50, 0, 8, Call()},
        {"band 3 F4: r 9 folds", kE3, 0, 50, 0, 9, Fold()},
        {"band 3 F4: O = 1, r 15 calls", kE3, 0, 50, 0, 15, Call(), 4, true},
        {"band 3 F4: O = 1, r 16 folds", kE3, 0, 50, 0, 16, Fold(), 4, true},
        {"band 3 none: r 2 raises 5 to 14", kE3, 0, 51, 0, 2, RaiseAB(5, 14)},
        {"band 3 none: r 6 calls", kE3, 0, 51, 0, 6, Call()},
        {"band 3 none: r 7 folds", kE3, 0, 51, 0, 7, Fold()},
        {"band 3 none: O = 1, r 10 calls", kE3, 0, 51, 0, 10, Call(), 4, true},
        {"band 3 none: O = 1, r 11 folds", kE3, 0, 51, 0, 11, Fold(), 4, true},
        {"band 4 T: half a big blind, r 29 raises 2 to 6", kE4, 0, 0.5f, 0, 29, RaiseAB(2, 6)},
        {"band 4 T: r 30 calls", kE4, 0, 0.5f, 0, 30, Call()},
        {"band 4 T: a twentieth of the share, r 29 raises 2 to 6", kE4, 0, 1, 80, 29, RaiseAB(2, 6)},
        {"band 4 S: beyond it, r 29 calls", kE4, 0, 1, 0, 29, Call()},
        {"band 4 S: r 24 raises 2 to 6", kE4, 0, 2, 0, 24, RaiseAB(2, 6)},
        {"band 4 S: r 25 calls", kE4, 0, 2, 0, 25, Call()},
        {"band 4 F1: r 25 raises 2 to 6", kE4, 0, 5, 40, 25, RaiseAB(2, 6)},
        {"band 4 F1: r 50 calls", kE4, 0, 5, 40, 50, Call()},
        {"band 4 F1: r 51 folds", kE4, 0, 5, 40, 51, Fold()},
        {"band 4 F1: O = 1, r 80 calls", kE4, 0, 5, 40, 80, Call(), 4, true},
        {"band 4 F1: O = 1, r 81 folds", kE4, 0, 5, 40, 81, Fold(), 4, true},
        {"band 4 F2: r 8 raises 2 to 6", kE4, 0, 10, 40, 8, RaiseAB(2, 6)},
        {"band 4 F2: r 25 calls", kE4, 0, 10, 40, 25, Call()},
        {"band 4 F2: r 26 folds", kE4, 0, 10, 40, 26, Fold()},
        {"band 4 F2: O = 1, r 40 calls", kE4, 0, 10, 40, 40, Call(), 4, true},
        {"band 4 F2: O = 1, r 41 folds", kE4, 0, 10, 40, 41, Fold(), 4, true},
        {"band 4 F3 never raises: r 0 calls", kE4, 0, 20, 40, 0, Call()},
        {"band 4 F3: r 6 calls", kE4, 0, 20, 40, 6, Call()},
        {"band 4 F3: r 7 folds", kE4, 0, 20, 40, 7, Fold()},
        {"band 4 F3: O = 1, r 12 calls", kE4, 0, 20, 40, 12, Call(), 4, true},
        {"band 4 F3: O = 1, r 13 folds", kE4, 0, 20, 40, 13, Fold(), 4, true},
        {"band 4 none folds", kE4, 0, 21, 40, 0, Fold()},
        {"band 4 none folds with O = 1", kE4, 0, 21, 40, 0, Fold(), 4, true},
    });
}

TEST(OmahaPostflopDecision, FacingBands5And6) {
    RunPostflop({
        {"band 5 T: r 14 raises 1 to 5", kE5, 0, 0.5f, 0, 14, RaiseAB(1, 5)},
        {"band 5 T: r 15 calls", kE5, 0, 0.5f, 0, 15, Call()},
        {"band 5 S: r 14 raises 1 to 5", kE5, 0, 2, 0, 14, RaiseAB(1, 5)},
        {"band 5 S: r 15 calls", kE5, 0, 2, 0, 15, Call()},
        {"band 5 L5: in for 8 big blinds, F1 raises on r 20", kE5, 8, 9, 0, 20, RaiseAB(1, 4)},
        {"band 5 L5: in for 7.5 big blinds, S calls on r 20", kE5, 7.5f, 8.5f, 0, 20, Call()},
        {"band 3's large-bet test starts at 10 big blinds in: in for 9, S raises on r 40", kE3, 9, 10, 0, 40,
         RaiseAB(3, 7)},
        {"band 5 F1: r 20 raises 1 to 4", kE5, 0, 5, 40, 20, RaiseAB(1, 4)},
        {"band 5 F1: r 21 folds", kE5, 0, 5, 40, 21, Fold()},
        {"band 5 F1: r 0 raises", kE5, 0, 5, 40, 0, RaiseAB(1, 4)},
        {"band 5 F1: O = 1, r 21 calls", kE5, 0, 5, 40, 21, Call(), 4, true},
        {"band 5 F1: O = 1, r 35 calls", kE5, 0, 5, 40, 35, Call(), 4, true},
        {"band 5 F1: O = 1, r 36 folds", kE5, 0, 5, 40, 36, Fold(), 4, true},
        {"band 5 F2 never raises: r 0 calls", kE5, 0, 10, 40, 0, Call()},
        {"band 5 F2: r 8 calls", kE5, 0, 10, 40, 8, Call()},
        {"band 5 F2: r 9 folds", kE5, 0, 10, 40, 9, Fold()},
        {"band 5 F2: O = 1, r 20 calls", kE5, 0, 10, 40, 20, Call(), 4, true},
        {"band 5 F2: O = 1, r 21 folds", kE5, 0, 10, 40, 21, Fold(), 4, true},
        {"band 5 F3: r 3 calls", kE5, 0, 20, 40, 3, Call()},
        {"band 5 F3: r 4 folds", kE5, 0, 20, 40, 4, Fold()},
        {"band 5 F3: O = 1, r 7 calls", kE5, 0, 20, 40, 7, Call(), 4, true},
        {"band 5 F3: O = 1, r 8 folds", kE5, 0, 20, 40, 8, Fold(), 4, true},
        {"band 5 none folds", kE5, 0, 21, 40, 0, Fold(), 4, true},
        {"band 6 T: half a big blind, r 9 raises 1 to 4", kE6, 0, 0.5f, 0, 9, RaiseAB(1, 4)},
        {"band 6 T: r 10 calls", kE6, 0, 0.5f, 0, 10, Call()},
        {"band 6 T reads own plus a twentieth of the share: r 80 calls", kE6, 4, 8, 0, 80, Call()},
        {"band 6 T: r 9 raises 1 to 4", kE6, 4, 8, 0, 9, RaiseAB(1, 4)},
        {"band 6 F1: r 9 raises 1 to 4", kE6, 0, 2, 0, 9, RaiseAB(1, 4)},
        {"band 6 F1: r 74 calls", kE6, 0, 2, 0, 74, Call()},
        {"band 6 F1: r 75 folds", kE6, 0, 2, 0, 75, Fold()},
        {"band 6 F1 reads own plus a fifth of the share: r 20 calls", kE6, 4.5f, 12.5f, 80, 20, Call()},
        {"band 6 F1 ends at 5 big blinds in: F2 folds on r 20", kE6, 5, 13, 80, 20, Fold()},
        {"band 6 F2: r 10 raises 1 to 4", kE6, 0, 10, 80, 10, RaiseAB(1, 4)},
        {"band 6 F2: r 15 calls", kE6, 0, 10, 80, 15, Call()},
        {"band 6 F2: r 16 folds", kE6, 0, 10, 80, 16, Fold()},
        {"band 6 F2: O = 1, r 20 calls", kE6, 0, 10, 80, 20, Call(), 4, true},
        {"band 6 F2: O = 1, r 21 folds", kE6, 0, 10, 80, 21, Fold(), 4, true},
        {"band 6 F3 never raises: r 0 calls", kE6, 0, 20, 80, 0, Call()},
        {"band 6 F3: r 4 calls", kE6, 0, 20, 80, 4, Call()},
        {"band 6 F3: r 5 folds", kE6, 0, 20, 80, 5, Fold()},
        {"band 6 F3: O = 1, r 9 calls", kE6, 0, 20, 80, 9, Call(), 4, true},
        {"band 6 F3: O = 1, r 10 folds", kE6, 0, 20, 80, 10, Fold(), 4, true},
        {"band 6 none folds", kE6, 0, 21, 80, 0, Fold(), 4, true},
    });
}

TEST(OmahaPostflopDecision, FacingBands7To9) {
    RunPostflop({
        {"band 7 T calls on any roll", kE7, 0, 0.5f, 0, 99, Call()},
        {"band 9 T calls on any roll", kE9, 0, 0.5f, 0, 0, Call()},
        {"band 7 S: r 49 is not large and calls", kE7, 0, 2, 0, 49, Call()},
        {"band 7 Lt: r 50 is large, no row holds and it folds", kE7, 0, 2, 0, 50, Fold()},
        {"band 8 S: r 24 calls", kE8, 0, 2, 0, 24, Call()},
        {"band 8 Lt: r 25 folds", kE8, 0, 2, 0, 25, Fold()},
        {"band 9 S: r 9 calls", kE9, 0, 2, 0, 9, Call()},
        {"band 9 Lt: r 10 folds", kE9, 0, 2, 0, 10, Fold()},
        {"band 7 S: within own plus a fifth of the share, r 40 calls", kE7, 0, 4, 80, 40, Call()},
        {"band 7 Lt: beyond it, r 40 folds", kE7, 0, 4, 0, 40, Fold()},
        {"band 7 F2: r 5 raises 1 to 4", kE7, 0, 10, 80, 5, RaiseAB(1, 4)},
        {"band 7 F2: r 10 calls", kE7, 0, 10, 80, 10, Call()},
        {"band 7 F2: r 11 folds", kE7, 0, 10, 80, 11, Fold()},
        {"band 7 F2: O = 1, r 18 calls", kE7, 0, 10, 80, 18, Call(), 4, true},
        {"band 7 F2: O = 1, r 19 folds", kE7, 0, 10, 80, 19, Fold(), 4, true},
        {"band 7 F3: r 3 calls", kE7, 0, 20, 80, 3, Call()},
        {"band 7 F3: r 4 folds", kE7, 0, 20, 80, 4, Fold()},
        {"band 7 F3: O = 1, r 7 calls", kE7, 0, 20, 80, 7, Call(), 4, true},
        {"band 7 F3: O = 1, r 8 folds", kE7, 0, 20, 80, 8, Fold(), 4, true},
        {"band 8 F2: r 3 raises 1 to 4", kE8, 0, 10, 80, 3, RaiseAB(1, 4)},
        {"band 8 F2: r 7 calls", kE8, 0, 10, 80, 7, Call()},
        {"band 8 F2: r 8 folds", kE8, 0, 10, 80, 8, Fold()},
        {"band 8 F2: O = 1, r 12 calls", kE8, 0, 10, 80, 12, Call(), 4, true},
        {"band 8 F2: O = 1, r 13 folds", kE8, 0, 10, 80, 13, Fold(), 4, true},
        {"band 8 F3: r 1 calls", kE8, 0, 20, 80, 1, Call()},
        {"band 8 F3: r 2 folds", kE8, 0, 20, 80, 2, Fold()},
        {"band 8 F3: O = 1, r 3 calls", kE8, 0, 20, 80, 3, Call(), 4, true},
        {"band 8 F3: O = 1, r 4 folds", kE8, 0, 20, 80, 4, Fold(), 4, true},
        {"band 9 F2: r 1 raises 1 to 4", kE9, 0, 10, 80, 1, RaiseAB(1, 4)},
        {"band 9 F2: r 4 calls", kE9, 0, 10, 80, 4, Call()},
        {"band 9 F2: r 5 folds", kE9, 0, 10, 80, 5, Fold()},
        {"band 9 F2: O = 1, r 7 calls", kE9, 0, 10, 80, 7, Call(), 4, true},
        {"band 9 F2: O = 1, r 8 folds", kE9, 0, 10, 80, 8, Fold(), 4, true},
        {"band 9 F3 folds", kE9, 0, 20, 80, 0, Fold(), 4, true},
        {"band 7 none folds", kE7, 0, 21, 80, 0, Fold(), 4, true},
    });
}

TEST(OmahaPostflopDecision, MatchedSeatsMustBeAbleToAct) {
    // O counts the seats in the hand that have not matched the highest bet or can no longer act: a
    // matched seat that is all in (cannot act) keeps O above 1.
    std::vector<float> bets = {0, 51, 51, 51};
    PokerTableState t = Omaha(6, bets, 0, 150, 0);
    ExpectDecision(
        "every other seat matched and able: O = 1 calls on r 81",
        [&](poker::RandSource& r) { return poker::OmahaPostflopDecision(t, 1, kE1, r); }, {81}, Call(), kBB);
    t.canAct[3] = 0;
    ExpectDecision(
        "a matched seat that cannot act: O = 2 folds on r 81",
        [&](poker::RandSource& r) { return poker::OmahaPostflopDecision(t, 1, kE1, r); }, {81}, Fold(), kBB);
    t.canAct[3] = 1;
    t.roundBet[3] = 51 * kBB - kBB / 2; // half a big blind short is not matched
    ExpectDecision(
        "a seat half a big blind short: O = 2 folds on r 81",
        [&](poker::RandSource& r) { return poker::OmahaPostflopDecision(t, 1, kE1, r); }, {81}, Fold(), kBB);
    t.roundBet[3] = 51 * kBB - kBB / 4; // within half a big blind counts as matched
    ExpectDecision(
        "a seat less than half a big blind short: O = 1 calls on r 81",
        [&](poker::RandSource& r) { return poker::OmahaPostflopDecision(t, 1, kE1, r); }, {81}, Call(), kBB);
}

} // namespace omahadecision
