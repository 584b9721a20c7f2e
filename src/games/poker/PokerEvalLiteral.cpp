// The five-card evaluator and the best-hand choice, step by step: the hand names depend on which
// five cards these pick, and the tests hold the fast evaluator to their order.
#include "games/poker/PokerEquityLiteral.h"

namespace poker {

bool IsCardCode(int code) {
    const int suit = CardSuit(code);
    const int rank = CardRank(code);
    return suit >= 1 && suit <= 4 && rank >= 2 && rank <= 14;
}

bool IsWholeDeck(const int* slots53) {
    std::uint64_t seen = 0;
    for (int slot = 1; slot <= 52; ++slot) {
        const int code = slots53[slot];
        if (!IsCardCode(code)) return false;
        const std::uint64_t bit = std::uint64_t{1} << ((CardSuit(code) - 1) * 13 + CardRank(code) - 2);
        if (seen & bit) return false;
        seen |= bit;
    }
    return true;
}

bool DistinctCards(const int* a, int na, const int* b, int nb, const int* c, int nc) {
    std::uint64_t seen = 0;
    const int* groups[3] = {a, b, c};
    const int counts[3] = {na, nb, nc};
    for (int g = 0; g < 3; ++g)
        for (int i = 0; i < counts[g]; ++i) {
            const int code = groups[g][i];
            if (!IsCardCode(code)) return false;
            const std::uint64_t bit = std::uint64_t{1} << ((CardSuit(code) - 1) * 13 + CardRank(code) - 2);
            if (seen & bit) return false;
            seen |= bit;
        }
    return true;
}

namespace {

// The exchange sort of the rules: ranks descending (by whole code when byCode).
void SortFive(const PokerHand& hand, int out[6], bool byCode) {
    for (int i = 1; i <= 5; ++i)
        out[i] = hand[i];
    for (int i = 1; i <= 4; ++i)
        for (int j = i + 1; j <= 5; ++j) {
            const int a = byCode ? out[i] : CardRank(out[i]);
            const int b = byCode ? out[j] : CardRank(out[j]);
            if (a < b) {
                const int t = out[i];
                out[i] = out[j];
                out[j] = t;
            }
        }
}

struct Ranks {
    int r[6];
};

Ranks SortedRanks(const PokerHand& hand) {
    int s[6];
    SortFive(hand, s, false);
    Ranks out{};
    for (int i = 1; i <= 5; ++i)
        out.r[i] = CardRank(s[i]);
    return out;
}

bool SameSuit(const PokerHand& hand) {
    const int suit = CardSuit(hand[1]);
    for (int i = 2; i <= 5; ++i)
        if (CardSuit(hand[i]) != suit) return false;
    return true;
}

bool IsWheel(const int* r) {
    return r[1] == 14 && r[2] == 5 && r[3] == 4 && r[4] == 3 && r[5] == 2;
}

} // namespace

int StraightFlushHigh(const PokerHand& hand) {
    if (!SameSuit(hand)) return 0;
    int s[6];
    SortFive(hand, s, true);
    int r[6];
    for (int i = 1; i <= 5; ++i)
        r[i] = CardRank(s[i]);
    if (IsWheel(r)) return 5;
    for (int i = 2; i <= 5; ++i)
        if (s[i] != s[1] - (i - 1)) return 0;
    return r[1];
}

int FourOfAKindScore(const PokerHand& hand) {
    const auto [r] = SortedRanks(hand);
    if (r[1] == r[2] && r[2] == r[3] && r[3] == r[4]) return r[1] * 100 + r[5];
    if (r[2] == r[3] && r[3] == r[4] && r[4] == r[5]) return r[5] * 100 + r[1];
    return 0;
}

int FullHouseScore(const PokerHand& hand) {
    const auto [r] = SortedRanks(hand);
    if (r[1] == r[2] && r[2] == r[3] && r[4] == r[5]) return r[1] * 100 + r[5];
    if (r[3] == r[4] && r[4] == r[5] && r[1] == r[2]) return r[5] * 100 + r[1];
    return 0;
}

int IsFlush(const PokerHand& hand) {
    return SameSuit(hand) ? 1 : 0;
}

int StraightHigh(const PokerHand& hand) {
    const auto [r] = SortedRanks(hand);
    if (IsWheel(r)) return 5;
    for (int i = 2; i <= 5; ++i)
        if (r[i] != r[1] + 1 - i) return 0;
    return r[1];
}

int ThreeOfAKindScore(const PokerHand& hand) {
    const auto [r] = SortedRanks(hand);
    if (r[1] == r[2] && r[2] == r[3]) return r[1] * 10000 + r[4] * 100 + r[5];
    if (r[2] == r[3] && r[3] == r[4]) return r[2] * 10000 + r[1] * 100 + r[5];
    if (r[3] == r[4] && r[4] == r[5]) return r[3] * 10000 + r[1] * 100 + r[2];
    return 0;
}

int TwoPairScore(const PokerHand& hand) {
    const auto [r] = SortedRanks(hand);
    if (r[1] == r[2] && r[3] == r[4]) return r[1] * 10000 + r[3] * 100 + r[5];
    if (r[1] == r[2] && r[4] == r[5]) return r[1] * 10000 + r[4] * 100 + r[3];
    if (r[2] == r[3] && r[4] == r[5]) return r[2] * 10000 + r[4] * 100 + r[1];
    return 0;
}

int OnePairScore(const PokerHand& hand) {
    const auto [r] = SortedRanks(hand);
    if (r[1] == r[2]) return r[1] * 1000000 + r[3] * 10000 + r[4] * 100 + r[5];
    if (r[2] == r[3]) return r[2] * 1000000 + r[1] * 10000 + r[4] * 100 + r[5];
    if (r[3] == r[4]) return r[3] * 1000000 + r[1] * 10000 + r[2] * 100 + r[5];
    if (r[4] == r[5]) return r[4] * 1000000 + r[1] * 10000 + r[2] * 100 + r[3];
    return 0;
}

int CompareHighCards(const PokerHand& first, const PokerHand& second) {
    const auto a = SortedRanks(first);
    const auto b = SortedRanks(second);
    for (int i = 1; i <= 5; ++i) {
        if (a.r[i] > b.r[i]) return 1;
        if (a.r[i] < b.r[i]) return 2;
    }
    return 3;
}

int CompareHands(const PokerHand& first, const PokerHand& second) {
    using Score = int (*)(const PokerHand&);
    static constexpr Score kSteps[] = {StraightFlushHigh, FourOfAKindScore,  FullHouseScore, IsFlush,
                                       StraightHigh,      ThreeOfAKindScore, TwoPairScore,   OnePairScore};
    for (int step = 0; step < 8; ++step) {
        const int a = kSteps[step](first);
        const int b = kSteps[step](second);
        if (a > b) return 1;
        if (b > a) return 2;
        if (a >= 1) return step == 3 ? CompareHighCards(first, second) : 3;
    }
    return CompareHighCards(first, second);
}

void BestHand(std::string_view gameId, const PokerHand& cards, PokerHand& best) {
    if (gameId == "PokerOmaha") {
        best[0] = cards[0];
        best[1] = cards[1];
        best[2] = cards[2];
        best[3] = cards[5];
        best[4] = cards[6];
        best[5] = cards[7];
        for (int i = 1; i <= 3; ++i)
            for (int j = i + 1; j <= 4; ++j)
                for (int k = 5; k <= 7; ++k)
                    for (int l = k + 1; l <= 8; ++l)
                        for (int m = l + 1; m <= 9; ++m) {
                            const PokerHand candidate{0, cards[i], cards[j], cards[k], cards[l], cards[m]};
                            if (CompareHands(best, candidate) == 2)
                                for (int c = 1; c <= 5; ++c)
                                    best[c] = candidate[c];
                        }
    } else if (gameId == "Poker") {
        for (int c = 1; c <= 5; ++c)
            best[c] = cards[c];
        for (int i = 1; i <= 6; ++i)
            for (int j = i + 1; j <= 7; ++j) {
                PokerHand candidate{};
                int n = 0;
                for (int c = 1; c <= 7; ++c)
                    if (c != i && c != j) candidate[++n] = cards[c];
                if (CompareHands(best, candidate) == 2)
                    for (int c = 1; c <= 5; ++c)
                        best[c] = candidate[c];
            }
    }
}

} // namespace poker
