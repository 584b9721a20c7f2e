// The Hold'em flop tree: every opening row of the nine bands by roll and seat count, and every row
// of their tiers of the amount to call (what calls, what raises, where a tier hands on and where the
// last one folds).
#include <gtest/gtest.h>

#include "PokerComputerFixture.h"

namespace {

using namespace pokertest;

// Level with `bet` big blinds standing (0: nobody has bet).
Sit L(double win, float bet, int seats = 4) {
    return {win, bet, bet, 0, seats, 2, 0};
}
// Facing `high` with `own` in, a pot share of `pot`; unmatched 1 when every other seat has matched.
Sit F(double win, float own, float high, float pot, int unmatched = 2, int seats = 4) {
    return {win, own, high, pot, seats, unmatched, 0};
}

void RunFlop(const std::vector<StreetCase>& cases) {
    RunStreetCases(poker::HoldemFlopDecision, 2, cases);
}

TEST(HoldemFlopDecision, OpeningRowsOfTheUpperBands) {
    RunFlop({
        {"0.9 first row: roll 10 bets r%30+30", L(0.95, 0), 10, Bet(30, 30)},
        {"0.9 first row: a standing bet raises r%30+20", L(0.95, 3), 10, Raise(30, 20)},
        {"0.9 exactly takes band 0.9", L(0.9, 0), 10, Bet(30, 30)},
        {"0.9 second row: roll 11 opens r%15+7", L(0.95, 0), 11, Bet(15, 7)},
        {"0.9 second row: roll 12", L(0.95, 3), 12, Raise(15, 7)},
        {"0.9 main, two seats: r%12+4", L(0.95, 0, 2), 13, Bet(12, 4)},
        {"0.9 main, three seats, roll 45: r%20+5", L(0.95, 0, 3), 45, Bet(20, 5)},
        {"0.9 main, three seats, roll 46: otherwise r%10+5", L(0.95, 0, 3), 46, Bet(10, 5)},
        {"0.9 main, four seats, roll 86: r%10+5", L(0.95, 0), 86, Bet(10, 5)},
        {"0.9 main ends at roll 86: 87 checks", L(0.95, 0, 2), 87, Check()},
        {"0.9 a bet of 30 BB stops the main rows", L(0.95, 30, 3), 13, Check()},
        {"0.9 a bet of 30 BB keeps the second row", L(0.95, 30, 3), 12, Raise(15, 7)},
        {"0.8 first row: roll 6 r%20+15", L(0.85, 0), 6, Bet(20, 15)},
        {"0.8 second row: roll 7 r%12+6", L(0.85, 0), 7, Bet(12, 6)},
        {"0.8 main, two seats: r%10+4", L(0.85, 0, 2), 13, Bet(10, 4)},
        {"0.8 main, three seats, roll 45: r%15+5", L(0.85, 0, 3), 45, Bet(15, 5)},
        {"0.8 main, three seats, roll 46: r%7+3", L(0.85, 0, 3), 46, Bet(7, 3)},
        {"0.8 main, roll 87 checks", L(0.85, 0), 87, Check()},
        {"0.8 a bet of 20 BB stops the main rows", L(0.85, 20), 13, Check()},
        {"0.7 first row: roll 4 r%20+15", L(0.75, 0), 4, Bet(20, 15)},
        {"0.7 second row: roll 8 r%12+6", L(0.75, 0), 8, Bet(12, 6)},
        {"0.7 main, two seats: r%12+4", L(0.75, 0, 2), 9, Bet(12, 4)},
        {"0.7 main, three seats, roll 30: r%15+5", L(0.75, 0, 3), 30, Bet(15, 5)},
        {"0.7 main, three seats, roll 31: r%7+2", L(0.75, 0, 3), 31, Bet(7, 2)},
        {"0.7 main, roll 66 opens", L(0.75, 0), 66, Bet(7, 2)},
        {"0.7 main, roll 67 checks", L(0.75, 0), 67, Check()},
        {"0.7 a bet of 20 BB stops the main rows", L(0.75, 20), 9, Check()},
        {"0.6 first row: roll 5 r%9+4", L(0.65, 0), 5, Bet(9, 4)},
        {"0.6 main, two seats: r%6+3", L(0.65, 0, 2), 6, Bet(6, 3)},
        {"0.6 main, three seats, roll 12: r%7+2", L(0.65, 0, 3), 12, Bet(7, 2)},
        {"0.6 main, three seats, roll 13: r%6+2", L(0.65, 0, 3), 13, Bet(6, 2)},
        {"0.6 main, roll 50 opens", L(0.65, 2), 50, Raise(6, 2)},
        {"0.6 main, roll 51 checks", L(0.65, 0), 51, Check()},
        {"0.6 a bet of 15 BB stops the main rows", L(0.65, 15), 6, Check()},
    });
}

TEST(HoldemFlopDecision, OpeningRowsOfTheLowerBands) {
    RunFlop({
        {"0.5 first row: roll 4 r%9+4", L(0.55, 0), 4, Bet(9, 4)},
        {"0.5 main, two seats: r%6+2", L(0.55, 0, 2), 33, Bet(6, 2)},
        {"0.5 main, three seats, roll 9: r%7+2", L(0.55, 0, 3), 9, Bet(7, 2)},
        {"0.5 main, three seats, roll 10 checks", L(0.55, 0, 3), 10, Check()},
        {"0.5 main, four seats, roll 20 checks", L(0.55, 0), 20, Check()},
        {"0.5 main, two seats, roll 34 checks", L(0.55, 0, 2), 34, Check()},
        {"0.4 first row: roll 4 r%8+3", L(0.45, 0), 4, Bet(8, 3)},
        {"0.4 main, two seats: r%4+2", L(0.45, 0, 2), 25, Bet(4, 2)},
        {"0.4 main, three seats, roll 7: r%5+2", L(0.45, 0, 3), 7, Bet(5, 2)},
        {"0.4 main, three seats, roll 8 checks", L(0.45, 0, 3), 8, Check()},
        {"0.4 main, two seats, roll 26 checks", L(0.45, 0, 2), 26, Check()},
        {"0.3 first row: roll 3 r%5+3", L(0.35, 0), 3, Bet(5, 3)},
        {"0.3 main, two seats: r%4+2", L(0.35, 0, 2), 18, Bet(4, 2)},
        {"0.3 main, three seats, roll 6: r%5+2", L(0.35, 0, 3), 6, Bet(5, 2)},
        {"0.3 main, roll 19 checks", L(0.35, 0, 2), 19, Check()},
        {"0.2 exactly: roll 0 takes the first row", L(0.2, 0, 2), 0, Bet(5, 2)},
        {"0.2 main, two seats: r%4+1", L(0.25, 0, 2), 2, Bet(4, 1)},
        {"0.2 main, three seats, roll 4: r%5+1", L(0.25, 0, 3), 4, Bet(5, 1)},
        {"0.2 main, three seats, roll 5 checks", L(0.25, 0, 3), 5, Check()},
        {"0.2 main, roll 11 checks", L(0.25, 0, 2), 11, Check()},
        {"below 0.2: roll 1 opens r%5+2 with any seats", L(0.1, 0, 6), 1, Bet(5, 2)},
        {"below 0.2 (0.1999): roll 0 skips the first row, two seats r%3+1", L(0.1999, 0, 2), 0, Bet(3, 1)},
        {"below 0.2: roll 0, three seats r%4+1", L(0.1, 0, 3), 0, Bet(4, 1)},
        {"below 0.2: roll 0, four seats checks", L(0.1, 0), 0, Check()},
        {"below 0.2: roll 7, two seats", L(0.1, 0, 2), 7, Bet(3, 1)},
        {"below 0.2: roll 8 checks", L(0.1, 0, 2), 8, Check()},
    });
}

TEST(HoldemFlopDecision, FacingTiersOfTheUpperBands) {
    RunFlop({
        {"0.9 t1: roll 65 raises r%10+5", F(0.95, 0, 5, 0), 65, Raise(10, 5)},
        {"0.9 t1: roll 66 calls", F(0.95, 0, 5, 0), 66, Call()},
        {"0.9 t1: own bet of 50 BB calls", F(0.95, 50, 52, 0), 0, Call()},
        {"0.9 t1: toCall exactly B/2", F(0.95, 0, 10, 20), 65, Raise(10, 5)},
        {"0.9 t2: roll 65 raises r%8+4", F(0.95, 0, 10, 0), 65, Raise(8, 4)},
        {"0.9 t2: roll 66 calls", F(0.95, 0, 10, 0), 66, Call()},
        {"0.9 t3: roll 50 raises r%8+4", F(0.95, 0, 20, 0), 50, Raise(8, 4)},
        {"0.9 t3: roll 51 calls", F(0.95, 0, 20, 0), 51, Call()},
        {"0.9 t4: roll 20 raises r%10+5", F(0.95, 0, 50, 0), 20, Raise(10, 5)},
        {"0.9 t4: roll 21 calls", F(0.95, 0, 50, 0), 21, Call()},
        {"0.9 t5: roll 30 raises r%20+10", F(0.95, 0, 60, 0), 30, Raise(20, 10)},
        {"0.9 t5: roll 80 calls", F(0.95, 0, 60, 0), 80, Call()},
        {"0.9 t5: roll 81 folds", F(0.95, 0, 60, 0), 81, Fold()},
        {"0.9 t5: roll 81 calls when the others matched", F(0.95, 0, 60, 0, 1), 81, Call()},
        {"0.8 t1: roll 65 raises r%10+5", F(0.85, 0, 5, 0), 65, Raise(10, 5)},
        {"0.8 t1: own bet of 30 BB calls", F(0.85, 30, 32, 0), 0, Call()},
        {"0.8 t2: roll 50 raises r%8+4", F(0.85, 0, 10, 0), 50, Raise(8, 4)},
        {"0.8 t2: roll 51 calls", F(0.85, 0, 10, 0), 51, Call()},
        {"0.8 t3: roll 35 raises r%8+4", F(0.85, 0, 20, 0), 35, Raise(8, 4)},
        {"0.8 t3: roll 36 calls", F(0.85, 0, 20, 0), 36, Call()},
        {"0.8 t4: roll 20 raises r%10+5", F(0.85, 0, 50, 0), 20, Raise(10, 5)},
        {"0.8 t4: roll 60 calls", F(0.85, 0, 50, 0), 60, Call()},
        {"0.8 t4: roll 70 calls when the others matched", F(0.85, 0, 50, 0, 1), 70, Call()},
        {"0.8 t4: roll 70 otherwise finds nothing in t5 either and folds", F(0.85, 0, 50, 0), 70, Fold()},
        {"0.8 t5: roll 20 raises", F(0.85, 0, 60, 0), 20, Raise(10, 5)},
        {"0.8 t5: roll 40 calls", F(0.85, 0, 60, 0), 40, Call()},
        {"0.8 t5: roll 60 calls when the others matched", F(0.85, 0, 60, 0, 1), 60, Call()},
        {"0.8 t5: roll 41 folds", F(0.85, 0, 60, 0), 41, Fold()},
        {"0.7 t1: roll 44 raises r%5+3", F(0.75, 0, 2, 0), 44, Raise(5, 3)},
        {"0.7 t1: roll 45 calls", F(0.75, 0, 2, 0), 45, Call()},
        {"0.7 t1 needs own bet below 10 BB: t2 raises r%5+2", F(0.75, 10, 12, 0), 30, Raise(5, 2)},
        {"0.7 t2: roll 35 raises r%5+2", F(0.75, 0, 5, 0), 35, Raise(5, 2)},
        {"0.7 t2: roll 36 calls", F(0.75, 0, 5, 0), 36, Call()},
        {"0.7 t3: roll 20 raises r%8+4", F(0.75, 0, 10, 0), 20, Raise(8, 4)},
        {"0.7 t3: roll 60 calls", F(0.75, 0, 10, 0), 60, Call()},
        {"0.7 t3: roll 85 calls when the others matched", F(0.75, 0, 10, 0, 1), 85, Call()},
        {"0.7 t3: roll 61 hands on to the later tiers and folds", F(0.75, 0, 10, 0), 61, Fold()},
        {"0.7 t4: roll 10 raises r%8+4", F(0.75, 0, 20, 0), 10, Raise(8, 4)},
        {"0.7 t4: roll 15 calls", F(0.75, 0, 20, 0), 15, Call()},
        {"0.7 t4: roll 30 calls when the others matched", F(0.75, 0, 20, 0, 1), 30, Call()},
        {"0.7 t5: roll 3 raises r%10+5", F(0.75, 0, 50, 0), 3, Raise(10, 5)},
        {"0.7 t5: roll 8 calls", F(0.75, 0, 50, 0), 8, Call()},
        {"0.7 t5: roll 15 calls when the others matched", F(0.75, 0, 50, 0, 1), 15, Call()},
        {"0.7 t6: roll 2 raises r%10+5", F(0.75, 0, 60, 0), 2, Raise(10, 5)},
        {"0.7 t6: roll 6 calls", F(0.75, 0, 60, 0), 6, Call()},
        {"0.7 t6: roll 10 calls when the others matched", F(0.75, 0, 60, 0, 1), 10, Call()},
        {"0.7 t6: roll 11 folds", F(0.75, 0, 60, 0, 1), 11, Fold()},
    });
}

TEST(HoldemFlopDecision, FacingTiersOfTheMiddleBands) {
    RunFlop({
        {"0.6 t1: roll 29 raises r%5+2", F(0.65, 0, 0.5f, 0), 29, Raise(5, 2)},
        {"0.6 t1: roll 30 calls", F(0.65, 0, 0.5f, 0), 30, Call()},
        {"0.6 t2: roll 24 raises r%5+2", F(0.65, 0, 2, 0), 24, Raise(5, 2)},
        {"0.6 t2: roll 25 calls", F(0.65, 0, 2, 0), 25, Call()},
        {"0.6 t3: roll 25 raises", F(0.65, 0, 5, 10), 25, Raise(5, 2)},
        {"0.6 t3: roll 50 calls", F(0.65, 0, 5, 10), 50, Call()},
        {"0.6 t3: roll 80 calls when the others matched", F(0.65, 0, 5, 10, 1), 80, Call()},
        {"0.6 t3: roll 81 goes through t4 and t5 to fold", F(0.65, 0, 5, 10, 1), 81, Fold()},
        {"0.6 t4: roll 8 raises", F(0.65, 0, 10, 10), 8, Raise(5, 2)},
        {"0.6 t4: roll 25 calls", F(0.65, 0, 10, 10), 25, Call()},
        {"0.6 t4: roll 40 calls when the others matched", F(0.65, 0, 10, 10, 1), 40, Call()},
        {"0.6 t5: roll 6 calls", F(0.65, 0, 20, 10), 6, Call()},
        {"0.6 t5: roll 12 calls when the others matched", F(0.65, 0, 20, 10, 1), 12, Call()},
        {"0.6 t5: roll 13 folds", F(0.65, 0, 20, 10, 1), 13, Fold()},
        {"0.6 beyond 2B folds", F(0.65, 0, 21, 10), 0, Fold()},
        {"0.5 t1: roll 14 raises r%5+1", F(0.55, 0, 0.5f, 0), 14, Raise(5, 1)},
        {"0.5 t1: roll 15 calls", F(0.55, 0, 0.5f, 0), 15, Call()},
        {"0.5 t2: roll 14 raises r%5+1", F(0.55, 0, 2, 0), 14, Raise(5, 1)},
        {"0.5 t2: roll 15 calls", F(0.55, 0, 2, 0), 15, Call()},
        {"0.5 t2 needs own bet below 8 BB: t3 raises r%4+1", F(0.55, 8, 10, 0), 14, Raise(4, 1)},
        {"0.5 t3: roll 20 raises r%4+1", F(0.55, 0, 5, 10), 20, Raise(4, 1)},
        {"0.5 t3: roll 21 calls when the others matched", F(0.55, 0, 5, 10, 1), 21, Call()},
        {"0.5 t3: roll 35 calls when the others matched", F(0.55, 0, 5, 10, 1), 35, Call()},
        {"0.5 t3: roll 21 otherwise tries t4 and t5 and folds", F(0.55, 0, 5, 10), 21, Fold()},
        {"0.5 t4: roll 8 calls", F(0.55, 0, 10, 10), 8, Call()},
        {"0.5 t4: roll 20 calls when the others matched", F(0.55, 0, 10, 10, 1), 20, Call()},
        {"0.5 t4: roll 9 folds", F(0.55, 0, 10, 10), 9, Fold()},
        {"0.5 t5: roll 3 calls", F(0.55, 0, 20, 10), 3, Call()},
        {"0.5 t5: roll 7 calls when the others matched", F(0.55, 0, 20, 10, 1), 7, Call()},
        {"0.5 t5: roll 8 folds", F(0.55, 0, 20, 10, 1), 8, Fold()},
        {"0.4 t1: roll 9 raises r%4+1", F(0.45, 0, 0.5f, 0), 9, Raise(4, 1)},
        {"0.4 t1: roll 10 calls", F(0.45, 0, 0.5f, 0), 10, Call()},
        {"0.4 t2: roll 9 raises", F(0.45, 0, 2, 0), 9, Raise(4, 1)},
        {"0.4 t2: roll 74 calls", F(0.45, 0, 2, 0), 74, Call()},
        {"0.4 t2: roll 80 tries t3 and the rest and folds", F(0.45, 0, 2, 10, 1), 80, Fold()},
        {"0.4 t3 reads ownBet + potShare/2, not B/2", F(0.45, 2, 8.5f, 10), 10, Raise(4, 1)},
        {"0.4 t3: roll 15 calls", F(0.45, 0, 5, 10), 15, Call()},
        {"0.4 t3: roll 20 calls when the others matched", F(0.45, 0, 5, 10, 1), 20, Call()},
        {"0.4 t4: roll 4 calls", F(0.45, 0, 10, 10), 4, Call()},
        {"0.4 t4: roll 9 calls when the others matched", F(0.45, 0, 10, 10, 1), 9, Call()},
        {"0.4 t4: roll 10 folds", F(0.45, 0, 10, 10, 1), 10, Fold()},
    });
}

TEST(HoldemFlopDecision, FacingTiersOfTheLowBands) {
    RunFlop({
        {"0.3 t1 calls on any roll", F(0.35, 0, 0.5f, 0), 99, Call()},
        {"0.3 t2: roll 49 calls", F(0.35, 0, 2, 0), 49, Call()},
        {"0.3 t2: roll 50 skips the tier and folds", F(0.35, 0, 2, 0), 50, Fold()},
        {"0.3 t3: roll 5 raises r%4+1", F(0.35, 0, 5, 10), 5, Raise(4, 1)},
        {"0.3 t3: roll 10 calls", F(0.35, 0, 5, 10), 10, Call()},
        {"0.3 t3: roll 18 calls when the others matched", F(0.35, 0, 5, 10, 1), 18, Call()},
        {"0.3 t4: roll 3 calls", F(0.35, 0, 10, 10), 3, Call()},
        {"0.3 t4: roll 7 calls when the others matched", F(0.35, 0, 10, 10, 1), 7, Call()},
        {"0.3 t4: roll 8 folds", F(0.35, 0, 10, 10, 1), 8, Fold()},
        {"0.2 t2: roll 24 calls", F(0.25, 0, 2, 0), 24, Call()},
        {"0.2 t2: roll 25 folds", F(0.25, 0, 2, 0), 25, Fold()},
        {"0.2 t3: roll 3 raises", F(0.25, 0, 5, 10), 3, Raise(4, 1)},
        {"0.2 t3: roll 7 calls", F(0.25, 0, 5, 10), 7, Call()},
        {"0.2 t3: roll 12 calls when the others matched", F(0.25, 0, 5, 10, 1), 12, Call()},
        {"0.2 t4: roll 1 calls", F(0.25, 0, 10, 10), 1, Call()},
        {"0.2 t4: roll 3 calls when the others matched", F(0.25, 0, 10, 10, 1), 3, Call()},
        {"0.2 t4: roll 2 folds", F(0.25, 0, 10, 10), 2, Fold()},
        {"below 0.2 t2: roll 9 calls", F(0.1, 0, 2, 0), 9, Call()},
        {"below 0.2 t2: roll 10 folds", F(0.1, 0, 2, 0), 10, Fold()},
        {"below 0.2 t3: roll 1 raises", F(0.1, 0, 5, 10), 1, Raise(4, 1)},
        {"below 0.2 t3: roll 4 calls", F(0.1, 0, 5, 10), 4, Call()},
        {"below 0.2 t3: roll 7 calls when the others matched", F(0.1, 0, 5, 10, 1), 7, Call()},
        {"below 0.2 t3: roll 8 has no t4 and folds", F(0.1, 0, 5, 10, 1), 8, Fold()},
        {"below 0.2: one pot folds at once", F(0.1, 0, 10, 10, 1), 0, Fold()},
    });
}

} // namespace
