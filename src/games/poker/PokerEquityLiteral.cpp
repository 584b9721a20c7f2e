// The win-chance enumerations exactly as the rules read them, one deal at a time: the oracle that
// the fast forms are held to. The Hold'em opponent is classified by counting ranks and suits over
// its seven cards sorted by rank (equal ranks keep their order), with the rules' own straight
// windows and tie-breaks.
#include "games/poker/PokerEquityLiteral.h"

#include <algorithm>

namespace poker {
namespace literal {

SevenInfo SortSeven(const int* seven) {
    SevenInfo info{};
    for (int i = 0; i < 7; ++i)
        info.sorted[i + 1] = seven[i];
    // Stable insertion sort by rank, ascending.
    for (int i = 2; i <= 7; ++i) {
        const int card = info.sorted[i];
        int j = i - 1;
        while (j >= 1 && CardRank(info.sorted[j]) > CardRank(card)) {
            info.sorted[j + 1] = info.sorted[j];
            --j;
        }
        info.sorted[j + 1] = card;
    }
    for (int i = 1; i <= 7; ++i) {
        ++info.rankCount[CardRank(info.sorted[i])];
        ++info.suitCount[CardSuit(info.sorted[i])];
    }
    return info;
}

namespace {

bool Among(int value, const int* p, int from, int to) {
    for (int i = from; i <= to; ++i)
        if (p[i] == value) return true;
    return false;
}

} // namespace

bool StraightWindows(const int* p, int& low) {
    bool found = false;
    if (p[1] == 2 && p[7] == 14 && Among(3, p, 2, 4) && Among(4, p, 3, 5) && Among(5, p, 4, 6)) {
        found = true;
        low = std::max(low, 1);
    }
    if (Among(p[1] + 1, p, 2, 4) && Among(p[1] + 2, p, 3, 5) && Among(p[1] + 3, p, 4, 6) &&
        Among(p[1] + 4, p, 5, 7)) {
        found = true;
        low = std::max(low, p[1]);
    }
    if (Among(p[2] + 1, p, 3, 4) && Among(p[2] + 2, p, 4, 5) && Among(p[2] + 3, p, 5, 6) &&
        Among(p[2] + 4, p, 6, 7)) {
        found = true;
        low = std::max(low, p[2]);
    }
    if (p[4] == p[3] + 1 && p[5] == p[3] + 2 && p[6] == p[3] + 3 && p[7] == p[3] + 4) {
        found = true;
        low = std::max(low, p[3]);
    }
    return found;
}

void ClassifyOpponent(SevenInfo& info) {
    int category = 0;
    for (int r = 2; r <= 14; ++r) {
        const int c = info.rankCount[r];
        if (c == 2) {
            if (category == 3)
                category = 6;
            else if (category == 1)
                category = 2;
            else
                category = std::max(category, 1);
        } else if (c == 3) {
            if (category >= 1 && category <= 3)
                category = 6;
            else
                category = std::max(category, 3);
        } else if (c == 4) {
            category = std::max(category, 7);
        }
    }
    int p[8]{};
    for (int i = 1; i <= 7; ++i)
        p[i] = CardRank(info.sorted[i]);
    int low = 0;
    const bool straight = StraightWindows(p, low);
    info.straight = straight;
    if (straight) {
        category = std::max(category, 4);
        info.straightLow = low;
    }
    int flushSuit = 0;
    for (int s = 1; s <= 4; ++s)
        if (info.suitCount[s] >= 5) flushSuit = s;
    if (flushSuit) category = std::max(category, 5);
    if (straight && flushSuit) {
        int q[8]{};
        for (int i = 1; i <= 7; ++i)
            q[i] = CardSuit(info.sorted[i]) == flushSuit ? CardRank(info.sorted[i]) : 0;
        int sfLow = 0;
        if (StraightWindows(q, sfLow)) {
            category = 8;
            info.straightFlushLow = sfLow;
        }
    }
    info.category = category;
}

void ClassifyOwn(SevenInfo& info, const int* seven) {
    PokerHand cards{};
    for (int i = 0; i < 7; ++i)
        cards[i + 1] = seven[i];
    PokerHand best{};
    BestHand("Poker", cards, best);
    int category = 0;
    if (OnePairScore(best) > 0) category = 1;
    if (TwoPairScore(best) > 0) category = 2;
    if (ThreeOfAKindScore(best) > 0) category = 3;
    if (const int high = StraightHigh(best); high > 0) {
        category = 4;
        info.straightLow = high - 4;
    }
    if (IsFlush(best) > 0) category = 5;
    if (FullHouseScore(best) > 0) category = 6;
    if (FourOfAKindScore(best) > 0) category = 7;
    if (const int high = StraightFlushHigh(best); high > 0) {
        category = 8;
        info.straightFlushLow = high - 4;
    }
    info.category = category;
}

namespace {

// First r from 14 down to 3 at which own meets ownTest and the opponent oppFails, or the reverse:
// 1 win, -1 loss, 0 none.
template <class Holds, class Lacks>
int FirstRank(const SevenInfo& own, const SevenInfo& opp, Holds holds, Lacks lacks) {
    for (int r = 14; r >= 3; --r) {
        if (holds(own.rankCount[r]) && lacks(opp.rankCount[r])) return 1;
        if (holds(opp.rankCount[r]) && lacks(own.rankCount[r])) return -1;
    }
    return 0;
}

int Compare(int a, int b) {
    return a > b ? 1 : a < b ? -1 : 0;
}

// Up to five cards of the side's five-or-more suit, from position 7 down.
int FlushCards(const SevenInfo& info, int out[5]) {
    int suit = 0;
    for (int s = 1; s <= 4; ++s)
        if (info.suitCount[s] >= 5) suit = s;
    int n = 0;
    for (int i = 7; i >= 1 && n < 5; --i)
        if (CardSuit(info.sorted[i]) == suit) out[n++] = info.sorted[i];
    return n;
}

} // namespace

int TieBreak(const SevenInfo& own, const SevenInfo& opp) {
    auto is = [](int n) { return [n](int c) { return c == n; }; };
    auto below = [](int n) { return [n](int c) { return c < n; }; };
    auto atLeast = [](int n) { return [n](int c) { return c >= n; }; };
    switch (own.category) {
    case 0:
        for (int i = 7; i >= 3; --i)
            if (const int d = Compare(CardRank(own.sorted[i]), CardRank(opp.sorted[i]))) return d;
        return 0;
    case 1:
    case 2:
        if (const int d = FirstRank(own, opp, is(2), below(2))) return d;
        return FirstRank(own, opp, is(1), is(0));
    case 3:
        if (const int d = FirstRank(own, opp, is(3), below(3))) return d;
        return FirstRank(own, opp, atLeast(1), is(0));
    case 4:
        return Compare(own.straightLow, opp.straightLow);
    case 5: {
        int a[5]{}, b[5]{};
        const int na = FlushCards(own, a);
        const int nb = FlushCards(opp, b);
        for (int i = 0; i < std::min(na, nb); ++i)
            if (const int d = Compare(a[i], b[i])) return d;
        return 0;
    }
    case 6:
        if (const int d = FirstRank(own, opp, is(3), below(3))) return d;
        return FirstRank(own, opp, atLeast(2), below(2));
    case 7:
        if (const int d = FirstRank(own, opp, is(4), below(4))) return d;
        return FirstRank(own, opp, atLeast(1), is(0));
    default:
        return Compare(own.straightFlushLow, opp.straightFlushLow);
    }
}

int JudgeHoldem(const int* own7, const int* opp7) {
    SevenInfo own = SortSeven(own7);
    ClassifyOwn(own, own7);
    SevenInfo opp = SortSeven(opp7);
    ClassifyOpponent(opp);
    if (own.category != opp.category) return own.category > opp.category ? 1 : -1;
    return TieBreak(own, opp);
}

namespace {

void Count(int result, int& wins, int& ties, int& losses) {
    if (result > 0)
        ++wins;
    else if (result < 0)
        ++losses;
    else
        ++ties;
}

// Own seven = hole cards, board and the completions; opponents = board, completions and a pair.
void Enumerate(const int* list, int n, const int* hole, const int* board, int boardCount, int toCome,
               int& wins, int& ties, int& losses) {
    if (n < 0 || n > 52 || !DistinctCards(list, n, hole, 2, board, boardCount)) return;
    const auto judgeAll = [&](int i, int j) {
        int own[7];
        int opp[7];
        int o = 0;
        own[o++] = hole[0];
        own[o++] = hole[1];
        int b = 0;
        for (int c = 0; c < boardCount; ++c) {
            own[o++] = board[c];
            opp[b++] = board[c];
        }
        own[o++] = list[i];
        opp[b++] = list[i];
        if (j >= 0) {
            own[o++] = list[j];
            opp[b++] = list[j];
        }
        SevenInfo mine = SortSeven(own);
        ClassifyOwn(mine, own);
        for (int k = 0; k < n; ++k) {
            if (k == i || k == j) continue;
            for (int l = k + 1; l < n; ++l) {
                if (l == i || l == j) continue;
                opp[b] = list[k];
                opp[b + 1] = list[l];
                SevenInfo theirs = SortSeven(opp);
                ClassifyOpponent(theirs);
                const int result = mine.category != theirs.category
                                       ? (mine.category > theirs.category ? 1 : -1)
                                       : TieBreak(mine, theirs);
                Count(result, wins, ties, losses);
            }
        }
    };
    for (int i = 0; i < n; ++i) {
        if (toCome == 1) {
            judgeAll(i, -1);
            continue;
        }
        for (int j = i + 1; j < n; ++j)
            judgeAll(i, j);
    }
}

} // namespace

void HoldemFlopEquity(const int* list, int n, const PokerHand& hand, int& wins, int& ties, int& losses) {
    const int hole[2] = {hand[1], hand[2]};
    const int board[3] = {hand[3], hand[4], hand[5]};
    Enumerate(list, n, hole, board, 3, 2, wins, ties, losses);
}

void HoldemTurnEquity(const int* list, int n, const PokerHand& hand, int& wins, int& ties, int& losses) {
    const int hole[2] = {hand[1], hand[2]};
    const int board[4] = {hand[3], hand[4], hand[5], hand[6]};
    Enumerate(list, n, hole, board, 4, 1, wins, ties, losses);
}

void HoldemRiverEquity(const int* list, int n, const PokerHand& hand, int& wins, int& ties, int& losses) {
    if (n < 0 || n > 52 || !DistinctCards(list, n, &hand[1], 7)) return;
    PokerHand own{};
    BestHand("Poker", hand, own);
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j) {
            const PokerHand cards{0, list[i], list[j], hand[3], hand[4], hand[5], hand[6], hand[7]};
            PokerHand other{};
            BestHand("Poker", cards, other);
            const int result = CompareHands(own, other);
            if (result == 1)
                ++wins;
            else if (result == 2)
                ++losses;
            else
                ++ties;
        }
}

} // namespace literal
} // namespace poker
