// The Hold'em pre-flop tree, every line of every response: the roll that starts a response, the
// sizes R(k, m) with their own draw, the caps that turn a raise into the passive action, the
// heads-up ranges, and the size classes of the amount to call.
#include <gtest/gtest.h>

#include "PokerComputerFixture.h"

namespace {

using namespace pokertest;

struct PreflopCase {
    const char* rule;
    double win;
    float own, high; // big blinds
    float bets;      // roundBetsTotal in big blinds (0: own + high)
    int seats;
    int roll; // -1: the response draws none
    Want want;
};

void RunPreflop(const std::vector<PreflopCase>& cases) {
    for (const PreflopCase& c : cases) {
        Sit s;
        s.win = c.win;
        s.own = c.own;
        s.high = c.high;
        s.seats = c.seats;
        s.chipsIn = c.bets > 0 ? c.bets : c.own + c.high;
        const DecisionQuantities q = Quantities(s, 1, 0);
        const std::vector<int> lead = c.roll < 0 ? std::vector<int>{} : std::vector<int>{c.roll};
        ExpectDecision(
            c.rule, [&](poker::RandSource& r) { return poker::HoldemPreflopDecision(q, r); }, lead, c.want,
            kBB);
    }
}

TEST(HoldemPreflopDecision, TopBandsGoAllInRaiseOrStayPassive) {
    RunPreflop({
        {"0.7 level: r <= 3 all in", 0.85, 1, 1, 0, 4, 3, AllIn()},
        {"0.7 level: r 4 raises R(5, 1) below 70 BB of bets", 0.85, 1, 1, 0, 4, 4, Raise(5, 1)},
        {"0.7 level: r 89 still raises", 0.85, 1, 1, 0, 4, 89, Raise(5, 1)},
        {"0.7 level: r 90 checks", 0.85, 1, 1, 0, 4, 90, Check()},
        {"0.7 level: 70 BB of bets raise R(10, 4)", 0.85, 1, 1, 70, 4, 4, Raise(10, 4)},
        {"0.7 level: own bet of 30 BB checks", 0.85, 30, 30, 0, 4, 4, Check()},
        {"0.7 level: own bet of 30 BB still goes all in", 0.85, 30, 30, 0, 4, 3, AllIn()},
        {"0.7 facing: r 90 calls", 0.85, 1, 6, 0, 4, 90, Call()},
        {"0.7 facing: r 50 raises", 0.85, 1, 6, 0, 4, 50, Raise(5, 1)},
        {"0.65 facing: r <= 1 all in", 0.67, 1, 3, 0, 4, 1, AllIn()},
        {"0.65 facing: r 2 raises", 0.67, 1, 3, 0, 4, 2, Raise(5, 1)},
        {"0.65 facing: r 69 raises", 0.67, 1, 3, 0, 4, 69, Raise(5, 1)},
        {"0.65 facing: r 70 calls", 0.67, 1, 3, 0, 4, 70, Call()},
        {"0.65 facing: own bet of 20 BB calls", 0.67, 20, 22, 0, 4, 2, Call()},
    });
}

TEST(HoldemPreflopDecision, Band060) {
    RunPreflop({
        {"level: r 1 all in", 0.62, 1, 1, 0, 4, 1, AllIn()},
        {"level: r 2 R(10, 5)", 0.62, 1, 1, 0, 4, 2, Raise(10, 5)},
        {"level: r 19 R(10, 5)", 0.62, 1, 1, 0, 4, 19, Raise(10, 5)},
        {"level: r 20 R(5, 2)", 0.62, 1, 1, 0, 4, 20, Raise(5, 2)},
        {"level: r 49 R(5, 2)", 0.62, 1, 1, 0, 4, 49, Raise(5, 2)},
        {"level: r 50 checks", 0.62, 1, 1, 0, 4, 50, Check()},
        {"level: cap 15 checks the raise rolls", 0.62, 15, 15, 0, 4, 5, Check()},
        {"level: cap 15 keeps the all in", 0.62, 15, 15, 0, 4, 0, AllIn()},
        {"b: toCall exactly 2 BB, r 1 all in", 0.62, 1, 3, 0, 4, 1, AllIn()},
        {"b: r 2 R(9, 4)", 0.62, 1, 3, 0, 4, 2, Raise(9, 4)},
        {"b: r 20 R(5, 2)", 0.62, 1, 3, 0, 4, 20, Raise(5, 2)},
        {"b: r 50 calls", 0.62, 1, 3, 0, 4, 50, Call()},
        {"b heads-up: r 39 R(9, 4)", 0.62, 1, 3, 0, 2, 39, Raise(9, 4)},
        {"b heads-up: r 79 R(5, 2)", 0.62, 1, 3, 0, 2, 79, Raise(5, 2)},
        {"b heads-up: r 80 calls", 0.62, 1, 3, 0, 2, 80, Call()},
        {"b: own bet of 15 BB calls the raise rolls", 0.62, 15, 17, 0, 4, 5, Call()},
        {"b: own bet of 15 BB still goes all in", 0.62, 15, 17, 0, 4, 1, AllIn()},
        {"c: r 0 all in", 0.62, 1, 6, 0, 4, 0, AllIn()},
        {"c: r 14 R(9, 4)", 0.62, 1, 6, 0, 4, 14, Raise(9, 4)},
        {"c: r 15 R(5, 2)", 0.62, 1, 6, 0, 4, 15, Raise(5, 2)},
        {"c: r 30 calls", 0.62, 1, 6, 0, 4, 30, Call()},
        {"c heads-up: r 19 R(9, 4)", 0.62, 1, 6, 0, 2, 19, Raise(9, 4)},
        {"c heads-up: r 49 R(5, 2)", 0.62, 1, 6, 0, 2, 49, Raise(5, 2)},
        {"d: r 7 R(9, 4)", 0.62, 1, 11, 0, 4, 7, Raise(9, 4)},
        {"d: r 8 R(6, 3)", 0.62, 1, 11, 0, 4, 8, Raise(6, 3)},
        {"d: r 15 calls", 0.62, 1, 11, 0, 4, 15, Call()},
        {"d heads-up: r 20 R(6, 3)", 0.62, 1, 11, 0, 2, 20, Raise(6, 3)},
        {"e: r 4 R(9, 4)", 0.62, 1, 21, 0, 4, 4, Raise(9, 4)},
        {"e: r 9 R(6, 3)", 0.62, 1, 21, 0, 4, 9, Raise(6, 3)},
        {"e: r 75 calls", 0.62, 1, 21, 0, 4, 75, Call()},
        {"e: r 76 folds", 0.62, 1, 21, 0, 4, 76, Fold()},
        {"beyond: r 50 calls", 0.62, 1, 41, 0, 4, 50, Call()},
        {"beyond: r 51 folds", 0.62, 1, 41, 0, 4, 51, Fold()},
        {"beyond: no raise on a low roll", 0.62, 1, 41, 0, 4, 0, Call()},
    });
}

TEST(HoldemPreflopDecision, Band055) {
    RunPreflop({
        {"level: r 14 R(9, 5)", 0.57, 1, 1, 0, 4, 14, Raise(9, 5)},
        {"level: r 15 R(6, 1)", 0.57, 1, 1, 0, 4, 15, Raise(6, 1)},
        {"level: r 35 checks", 0.57, 1, 1, 0, 4, 35, Check()},
        {"level heads-up: r 29 R(9, 5)", 0.57, 1, 1, 0, 2, 29, Raise(9, 5)},
        {"level heads-up: r 59 R(6, 1)", 0.57, 1, 1, 0, 2, 59, Raise(6, 1)},
        {"level heads-up: r 60 checks", 0.57, 1, 1, 0, 2, 60, Check()},
        {"level: cap 12 checks", 0.57, 12, 12, 0, 4, 0, Check()},
        {"a: r 14 R(9, 4)", 0.57, 1, 2, 0, 4, 14, Raise(9, 4)},
        {"a: r 34 R(6, 1)", 0.57, 1, 2, 0, 4, 34, Raise(6, 1)},
        {"a: r 35 calls", 0.57, 1, 2, 0, 4, 35, Call()},
        {"a heads-up: r 59 R(6, 1)", 0.57, 1, 2, 0, 2, 59, Raise(6, 1)},
        {"b: r 9 R(9, 4)", 0.57, 1, 3, 0, 4, 9, Raise(9, 4)},
        {"b: r 19 R(6, 1)", 0.57, 1, 3, 0, 4, 19, Raise(6, 1)},
        {"b: r 20 calls", 0.57, 1, 3, 0, 4, 20, Call()},
        {"c: r 4 R(9, 4)", 0.57, 1, 6, 0, 4, 4, Raise(9, 4)},
        {"c: r 9 R(6, 3)", 0.57, 1, 6, 0, 4, 9, Raise(6, 3)},
        {"c: r 75 calls", 0.57, 1, 6, 0, 4, 75, Call()},
        {"c: r 76 folds", 0.57, 1, 6, 0, 4, 76, Fold()},
        {"d: r 4 R(5, 2)", 0.57, 1, 11, 0, 4, 4, Raise(5, 2)},
        {"d heads-up: r 9 R(5, 2)", 0.57, 1, 11, 0, 2, 9, Raise(5, 2)},
        {"d: r 50 calls", 0.57, 1, 11, 0, 4, 50, Call()},
        {"d: r 51 folds", 0.57, 1, 11, 0, 4, 51, Fold()},
        {"e: r 15 calls", 0.57, 1, 21, 0, 4, 15, Call()},
        {"e: r 16 folds", 0.57, 1, 21, 0, 4, 16, Fold()},
        {"beyond: r 5 calls", 0.57, 1, 41, 0, 4, 5, Call()},
        {"beyond: r 6 folds", 0.57, 1, 41, 0, 4, 6, Fold()},
        {"a: own bet of 15 BB calls", 0.57, 15, 16, 0, 4, 0, Call()},
    });
}

TEST(HoldemPreflopDecision, Band050) {
    RunPreflop({
        {"level: r 2 R(10, 10) without cap", 0.52, 10, 10, 0, 4, 2, Raise(10, 10)},
        {"level: r 3 R(9, 4)", 0.52, 1, 1, 0, 4, 3, Raise(9, 4)},
        {"level: r 10 R(6, 1)", 0.52, 1, 1, 0, 4, 10, Raise(6, 1)},
        {"level: r 21 R(6, 1)", 0.52, 1, 1, 0, 4, 21, Raise(6, 1)},
        {"level: r 22 checks", 0.52, 1, 1, 0, 4, 22, Check()},
        {"level heads-up: r 14 R(9, 4)", 0.52, 1, 1, 0, 2, 14, Raise(9, 4)},
        {"level heads-up: r 44 R(6, 1)", 0.52, 1, 1, 0, 2, 44, Raise(6, 1)},
        {"level: cap 10 checks", 0.52, 10, 10, 0, 4, 5, Check()},
        {"a: r 6 R(9, 4)", 0.52, 1, 2, 0, 4, 6, Raise(9, 4)},
        {"a: r 7 R(6, 1)", 0.52, 1, 2, 0, 4, 7, Raise(6, 1)},
        {"a: r 15 calls", 0.52, 1, 2, 0, 4, 15, Call()},
        {"a: own bet of 6 BB: cap 10 raises, cap 5 calls", 0.52, 6, 7, 0, 4, 6, Raise(9, 4)},
        {"a: own bet of 6 BB: the R(6, 1) roll calls", 0.52, 6, 7, 0, 4, 7, Call()},
        {"b: r 7 R(6, 3)", 0.52, 1, 3, 0, 4, 7, Raise(6, 3)},
        {"b heads-up: r 13 R(6, 3)", 0.52, 1, 3, 0, 2, 13, Raise(6, 3)},
        {"b: r 80 calls", 0.52, 1, 3, 0, 4, 80, Call()},
        {"b: r 81 folds", 0.52, 1, 3, 0, 4, 81, Fold()},
        {"c: r 2 R(6, 3)", 0.52, 1, 6, 0, 4, 2, Raise(6, 3)},
        {"c: r 50 calls", 0.52, 1, 6, 0, 4, 50, Call()},
        {"c: r 51 folds", 0.52, 1, 6, 0, 4, 51, Fold()},
        {"d: r 15 calls", 0.52, 1, 11, 0, 4, 15, Call()},
        {"d: r 16 folds", 0.52, 1, 11, 0, 4, 16, Fold()},
        {"e: r 5 calls", 0.52, 1, 21, 0, 4, 5, Call()},
        {"e: r 6 folds", 0.52, 1, 21, 0, 4, 6, Fold()},
        {"beyond folds without a roll", 0.52, 1, 41, 0, 4, -1, Fold()},
    });
}

TEST(HoldemPreflopDecision, Band045And040) {
    RunPreflop({
        {"0.45 level: r 0 R(10, 10) without cap", 0.47, 10, 10, 0, 4, 0, Raise(10, 10)},
        {"0.45 level: r 13 R(6, 1)", 0.47, 1, 1, 0, 4, 13, Raise(6, 1)},
        {"0.45 level: r 14 checks", 0.47, 1, 1, 0, 4, 14, Check()},
        {"0.45 level heads-up: r 29 R(6, 1)", 0.47, 1, 1, 0, 2, 29, Raise(6, 1)},
        {"0.45 level: cap 10 checks", 0.47, 10, 10, 0, 4, 1, Check()},
        {"0.45 z: r 8 R(6, 1)", 0.47, 1, 1.5f, 0, 4, 8, Raise(6, 1)},
        {"0.45 z: r 9 calls", 0.47, 1, 1.5f, 0, 4, 9, Call()},
        {"0.45 z heads-up: r 19 R(6, 1)", 0.47, 1, 1.5f, 0, 2, 19, Raise(6, 1)},
        {"0.45 z: cap 5 calls", 0.47, 5, 5.5f, 0, 4, 0, Call()},
        {"0.45 a: r 5 R(6, 3)", 0.47, 1, 2, 0, 4, 5, Raise(6, 3)},
        {"0.45 a: r 90 calls", 0.47, 1, 2, 0, 4, 90, Call()},
        {"0.45 a: r 91 folds", 0.47, 1, 2, 0, 4, 91, Fold()},
        {"0.45 b: r 2 R(6, 1)", 0.47, 1, 3, 0, 4, 2, Raise(6, 1)},
        {"0.45 b: r 60 calls", 0.47, 1, 3, 0, 4, 60, Call()},
        {"0.45 b: r 61 folds", 0.47, 1, 3, 0, 4, 61, Fold()},
        {"0.45 c: r 30 calls", 0.47, 1, 6, 0, 4, 30, Call()},
        {"0.45 c: r 31 folds", 0.47, 1, 6, 0, 4, 31, Fold()},
        {"0.45 d: r 4 calls", 0.47, 1, 11, 0, 4, 4, Call()},
        {"0.45 d: r 5 folds", 0.47, 1, 11, 0, 4, 5, Fold()},
        {"0.45 beyond folds without a roll", 0.47, 1, 21, 0, 4, -1, Fold()},
        {"0.4 level: r 1 R(5, 5)", 0.42, 1, 1, 0, 4, 1, Raise(5, 5)},
        {"0.4 level: r 2 R(6, 1)", 0.42, 1, 1, 0, 4, 2, Raise(6, 1)},
        {"0.4 level: r 7 checks", 0.42, 1, 1, 0, 4, 7, Check()},
        {"0.4 level heads-up: r 14 R(6, 1)", 0.42, 1, 1, 0, 2, 14, Raise(6, 1)},
        {"0.4 level: cap 5 checks", 0.42, 5, 5, 0, 4, 2, Check()},
        {"0.4 z: r 3 R(6, 1)", 0.42, 1, 1.5f, 0, 4, 3, Raise(6, 1)},
        {"0.4 z: r 4 calls", 0.42, 1, 1.5f, 0, 4, 4, Call()},
        {"0.4 a: r 2 R(6, 3)", 0.42, 1, 2, 0, 4, 2, Raise(6, 3)},
        {"0.4 a: r 65 calls", 0.42, 1, 2, 0, 4, 65, Call()},
        {"0.4 a: r 66 folds", 0.42, 1, 2, 0, 4, 66, Fold()},
        {"0.4 b: r 0 R(6, 1)", 0.42, 1, 3, 0, 4, 0, Raise(6, 1)},
        {"0.4 b heads-up: r 2 R(6, 1)", 0.42, 1, 3, 0, 2, 2, Raise(6, 1)},
        {"0.4 b: r 35 calls", 0.42, 1, 3, 0, 4, 35, Call()},
        {"0.4 b: r 36 folds", 0.42, 1, 3, 0, 4, 36, Fold()},
        {"0.4 c: r 10 calls", 0.42, 1, 6, 0, 4, 10, Call()},
        {"0.4 c: r 11 folds", 0.42, 1, 6, 0, 4, 11, Fold()},
        {"0.4 d: r 1 calls", 0.42, 1, 11, 0, 4, 1, Call()},
        {"0.4 d: r 2 folds", 0.42, 1, 11, 0, 4, 2, Fold()},
        {"0.4 beyond folds without a roll", 0.42, 1, 21, 0, 4, -1, Fold()},
    });
}

TEST(HoldemPreflopDecision, Band035AndBelow) {
    RunPreflop({
        {"0.35 level: r 0 R(5, 5) without cap", 0.37, 5, 5, 0, 4, 0, Raise(5, 5)},
        {"0.35 level: r 3 R(6, 3)", 0.37, 1, 1, 0, 4, 3, Raise(6, 3)},
        {"0.35 level: r 4 checks", 0.37, 1, 1, 0, 4, 4, Check()},
        {"0.35 level heads-up: r 7 R(6, 3)", 0.37, 1, 1, 0, 2, 7, Raise(6, 3)},
        {"0.35 z: r 2 R(6, 3)", 0.37, 1, 1.5f, 0, 4, 2, Raise(6, 3)},
        {"0.35 z: r 80 calls", 0.37, 1, 1.5f, 0, 4, 80, Call()},
        {"0.35 z: r 81 folds", 0.37, 1, 1.5f, 0, 4, 81, Fold()},
        {"0.35 a: r 1 R(6, 3)", 0.37, 1, 2, 0, 4, 1, Raise(6, 3)},
        {"0.35 a heads-up: r 3 R(6, 3)", 0.37, 1, 2, 0, 2, 3, Raise(6, 3)},
        {"0.35 a: r 40 calls", 0.37, 1, 2, 0, 4, 40, Call()},
        {"0.35 a: r 41 folds", 0.37, 1, 2, 0, 4, 41, Fold()},
        {"0.35 b: r 18 calls", 0.37, 1, 3, 0, 4, 18, Call()},
        {"0.35 b: r 19 folds", 0.37, 1, 3, 0, 4, 19, Fold()},
        {"0.35 c: r 3 calls", 0.37, 1, 6, 0, 4, 3, Call()},
        {"0.35 c: r 4 folds", 0.37, 1, 6, 0, 4, 4, Fold()},
        {"0.35 beyond folds without a roll", 0.37, 1, 11, 0, 4, -1, Fold()},
        {"below: level r 1 R(6, 3)", 0.30, 1, 1, 0, 4, 1, Raise(6, 3)},
        {"below: level r 2 checks", 0.30, 1, 1, 0, 4, 2, Check()},
        {"below: level heads-up r 3 R(6, 3)", 0.30, 1, 1, 0, 2, 3, Raise(6, 3)},
        {"below: level cap 5 checks", 0.30, 5, 5, 0, 4, 0, Check()},
        {"below z: r 1 R(6, 3)", 0.30, 1, 1.5f, 0, 4, 1, Raise(6, 3)},
        {"below z: r 60 calls", 0.30, 1, 1.5f, 0, 4, 60, Call()},
        {"below z: r 61 folds", 0.30, 1, 1.5f, 0, 4, 61, Fold()},
        {"below a: r 0 R(6, 3)", 0.30, 1, 2, 0, 4, 0, Raise(6, 3)},
        {"below a heads-up: r 1 R(6, 3)", 0.30, 1, 2, 0, 2, 1, Raise(6, 3)},
        {"below a: r 27 calls", 0.30, 1, 2, 0, 4, 27, Call()},
        {"below a: r 28 folds", 0.30, 1, 2, 0, 4, 28, Fold()},
        {"below b: r 10 calls", 0.30, 1, 3, 0, 4, 10, Call()},
        {"below b: r 11 folds", 0.30, 1, 3, 0, 4, 11, Fold()},
        {"below c: r 1 calls", 0.30, 1, 6, 0, 4, 1, Call()},
        {"below c: r 2 folds", 0.30, 1, 6, 0, 4, 2, Fold()},
        {"below beyond folds without a roll", 0.30, 1, 11, 0, 4, -1, Fold()},
    });
}

TEST(HoldemPreflopDecision, SizeClassesReadAverageAndOwnBet) {
    RunPreflop({
        // toCall 4 BB lies beyond rung b by chips but within it by ownBet / 2.5 (r 1: all in in b only).
        {"b by own bet: toCall <= ownBet / 2.5", 0.62, 10, 14, 0, 4, 1, AllIn()},
        {"the same toCall with ownBet 1 is rung c", 0.62, 1, 5, 0, 4, 1, Raise(9, 4)},
        // 40 BB to call, but twice the average bet (100 BB of bets over 4 seats) is 50: rung e.
        {"e by twice the average bet: r 4 raises", 0.62, 1, 41, 100, 4, 4, Raise(9, 4)},
        {"e by twice the average bet: r 60 calls", 0.62, 1, 41, 100, 4, 60, Call()},
        {"just above 2 BB and the tolerance is rung c", 0.62, 1, 3.01f, 0, 4, 1, Raise(9, 4)},
    });
}

TEST(HoldemPreflopDecision, NeitherLevelNorFacingChoosesNothing) {
    DecisionQuantities q;
    q.winChance = 0.85;
    q.ownBet = 1.0f;
    q.highestBet = 1.0001f;
    ASSERT_EQ(q.highestBet - 0.0001f, q.ownBet);
    ScriptedRand rand({});
    EXPECT_EQ(poker::HoldemPreflopDecision(q, rand).action, PokerAction::None);
    EXPECT_EQ(rand.draws, 0);
}

} // namespace
