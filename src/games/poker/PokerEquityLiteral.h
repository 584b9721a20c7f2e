#pragma once
// The steps of the literal Hold'em enumeration, open to the tests and the fast form's tables.
#include "games/poker/PokerEval.h"

namespace poker {

// Valid codes, no card twice in the groups together (what every enumeration checks first).
bool DistinctCards(const int* a, int na, const int* b = nullptr, int nb = 0, const int* c = nullptr,
                   int nc = 0);

namespace literal {

// Seven cards sorted by rank ascending (sorted[1..7], equal ranks in their given order), with rank
// counts (2..14) and suit counts (1..4), and what the classification found.
struct SevenInfo {
    int sorted[8]{};
    int rankCount[15]{};
    int suitCount[5]{};
    int category = 0;      // 0 high card .. 8 straight flush
    bool straight = false; // a straight window held (the opponent's classification)
    int straightLow = 0;
    int straightFlushLow = 0;
};
SevenInfo SortSeven(const int* seven);
// The rules' four straight windows over p[1..7] (the wheel, and runs from p1, p2 and p3): true when
// one holds, low raised to the highest first rank found (the wheel's to 1).
bool StraightWindows(const int* p, int& low);
// The opponent's category by counting ranks and suits and by the straight windows.
void ClassifyOpponent(SevenInfo& info);
// The seat's own category, from the best five cards of the seven.
void ClassifyOwn(SevenInfo& info, const int* seven);
// Equal categories: 1 own wins, -1 loses, 0 tie.
int TieBreak(const SevenInfo& own, const SevenInfo& opp);
// One deal: own seven against the opponent's seven (in the enumeration's order).
int JudgeHoldem(const int* own7, const int* opp7);

} // namespace literal
} // namespace poker
