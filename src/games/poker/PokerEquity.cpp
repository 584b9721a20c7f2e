// The Hold'em win-chance enumerations, fast: each side's judgement is one packed number (category,
// then the rules' tie-break key), so a deal costs a sum of card keys and a table lookup. The
// opponent's counting classification of every seven-card rank multiset is in the tables; only a
// flush together with a straight window needs the cards' order (the straight-flush windows read
// positions) and is classified literally.
#include "games/poker/PokerEquityLiteral.h"
#include "games/poker/PokerTables.h"

namespace poker {

namespace {

// The seat's own judgement from its seven cards.
std::uint32_t OwnJudgement(const fast::Tables& t, const int* seven) {
    std::uint32_t r = 0, s = 0;
    std::uint64_t b = 0;
    int count[15]{};
    for (int i = 0; i < 7; ++i) {
        const fast::CardKeys& k = t.card[seven[i]];
        r += k.rank;
        s += k.suit;
        b |= k.bit;
        ++count[CardRank(seven[i])];
    }
    const HandValue v = t.Value7(r, s, b);
    const int category = HandCategory(v);
    const int high = static_cast<int>(v >> 16 & 15);
    return fast::JudgeKey(category, count, high - 4, high - 4, static_cast<int>(v & 0xFFFFF));
}

// The opponent holding a flush: the top five of its suit, or the straight-flush windows when a
// straight window holds too. Those read positions: the five shared cards come sorted as
// rank * 8 + place (equal ranks keep their order), the opponent's two cards go in after them.
std::uint32_t FlushJudgement(const fast::Tables& t, std::uint32_t rankSum, std::uint32_t flushBits,
                             std::uint64_t bits, const int* sevenInOrder, const int* sharedSorted) {
    const std::uint32_t suited = t.flushJudge[(bits >> fast::FlushShift(flushBits)) & 0x1FFF];
    if (!(t.judge7[t.hash7.Slot(rankSum)] & fast::kStraightSeen)) return suited;
    const int suit = (__builtin_ctz(flushBits) >> 2) + 1;
    int key[7];
    for (int i = 0; i < 5; ++i)
        key[i] = sharedSorted[i];
    for (int i = 5; i < 7; ++i) {
        const int k = CardRank(sevenInOrder[i]) * 8 + i;
        int j = i;
        for (; j > 0 && key[j - 1] > k; --j)
            key[j] = key[j - 1];
        key[j] = k;
    }
    int q[8] = {0};
    for (int i = 0; i < 7; ++i) {
        const int card = sevenInOrder[key[i] & 7];
        q[i + 1] = CardSuit(card) == suit ? CardRank(card) : 0;
    }
    int low = 0;
    if (literal::StraightWindows(q, low)) return 8u << 24 | static_cast<std::uint32_t>(low);
    return suited;
}

struct Keys {
    std::uint32_t rank[52];
    std::uint32_t suit[52];
    std::uint64_t bit[52];
    int code[52];
};

// Own seven = hole cards, board and the completions (one or two list cards); the opponent's seven =
// board, completions and every pair of the other list cards.
void Enumerate(const int* list, int n, const int* hole, const int* board, int boardCount, bool twoToCome,
               int& wins, int& ties, int& losses) {
    if (n < 0 || n > 52 || !DistinctCards(list, n, hole, 2, board, boardCount)) return;
    const fast::Tables& t = fast::GetTables();
    std::uint32_t boardRank = 0, boardSuit = 0;
    std::uint64_t boardBits = 0;
    for (int c = 0; c < boardCount; ++c) {
        const fast::CardKeys& k = t.card[board[c]];
        boardRank += k.rank;
        boardSuit += k.suit;
        boardBits |= k.bit;
    }
    long long win = 0, loss = 0, all = 0;
    Keys rest;
    const auto judge = [&](int i, int j) {
        int own[7] = {hole[0], hole[1]};
        int opp[7];
        int o = 2, b = 0;
        for (int c = 0; c < boardCount; ++c)
            own[o++] = opp[b++] = board[c];
        own[o++] = opp[b++] = list[i];
        if (j >= 0) own[o++] = opp[b++] = list[j];
        const std::uint32_t mine = OwnJudgement(t, own);
        int shared[5];
        for (int c = 0; c < 5; ++c) {
            const int k = CardRank(opp[c]) * 8 + c;
            int x = c;
            for (; x > 0 && shared[x - 1] > k; --x)
                shared[x] = shared[x - 1];
            shared[x] = k;
        }
        std::uint32_t baseRank = boardRank + t.card[list[i]].rank;
        std::uint32_t baseSuit = boardSuit + t.card[list[i]].suit;
        std::uint64_t baseBits = boardBits | t.card[list[i]].bit;
        if (j >= 0) {
            baseRank += t.card[list[j]].rank;
            baseSuit += t.card[list[j]].suit;
            baseBits |= t.card[list[j]].bit;
        }
        int m = 0;
        for (int c = 0; c < n; ++c) {
            if (c == i || c == j) continue;
            const fast::CardKeys& k = t.card[list[c]];
            rest.rank[m] = k.rank;
            rest.suit[m] = k.suit;
            rest.bit[m] = k.bit;
            rest.code[m] = list[c];
            ++m;
        }
        for (int k = 0; k < m; ++k) {
            const std::uint32_t r1 = baseRank + rest.rank[k];
            const std::uint32_t s1 = baseSuit + rest.suit[k];
            for (int l = k + 1; l < m; ++l) {
                const std::uint32_t r = r1 + rest.rank[l];
                const std::uint32_t s = s1 + rest.suit[l];
                std::uint32_t theirs;
                if (const std::uint32_t f = fast::FlushBits(s)) {
                    opp[b] = rest.code[k];
                    opp[b + 1] = rest.code[l];
                    theirs = FlushJudgement(t, r, f, baseBits | rest.bit[k] | rest.bit[l], opp, shared);
                } else {
                    theirs = t.judge7[t.hash7.Slot(r)] & fast::kJudgeMask;
                }
                win += mine > theirs;
                loss += mine < theirs;
            }
            all += m - 1 - k;
        }
    };
    for (int i = 0; i < n; ++i) {
        if (!twoToCome) {
            judge(i, -1);
            continue;
        }
        for (int j = i + 1; j < n; ++j)
            judge(i, j);
    }
    wins += static_cast<int>(win);
    losses += static_cast<int>(loss);
    ties += static_cast<int>(all - win - loss);
}

} // namespace

void HoldemFlopEquity(const int* list, int n, const PokerHand& hand, int& wins, int& ties, int& losses) {
    const int hole[2] = {hand[1], hand[2]};
    const int board[3] = {hand[3], hand[4], hand[5]};
    Enumerate(list, n, hole, board, 3, true, wins, ties, losses);
}

void HoldemTurnEquity(const int* list, int n, const PokerHand& hand, int& wins, int& ties, int& losses) {
    const int hole[2] = {hand[1], hand[2]};
    const int board[4] = {hand[3], hand[4], hand[5], hand[6]};
    Enumerate(list, n, hole, board, 4, false, wins, ties, losses);
}

void HoldemRiverEquity(const int* list, int n, const PokerHand& hand, int& wins, int& ties, int& losses) {
    const int hole[2] = {hand[1], hand[2]};
    const int board[5] = {hand[3], hand[4], hand[5], hand[6], hand[7]};
    if (n < 0 || n > 52 || !DistinctCards(list, n, hole, 2, board, 5)) return;
    const seven::Tables& t = seven::Get();
    const int own[7] = {hole[0], hole[1], board[0], board[1], board[2], board[3], board[4]};
    // Strengths order as the values do, one lookup fewer per hand.
    const seven::Strength mine = seven::StrengthOf(t, own);
    seven::Sum boardSum;
    for (const int code : board)
        boardSum = seven::Add(t, boardSum, code);
    seven::Card keys[52];
    for (int i = 0; i < n; ++i)
        keys[i] = seven::CardOf(t, list[i]);
    for (int i = 0; i < n; ++i) {
        const seven::Sum withA = seven::Add(boardSum, keys[i]);
        for (int j = i + 1; j < n; ++j) {
            const seven::Strength theirs = seven::StrengthOf(t, seven::Add(withA, keys[j]));
            if (mine > theirs)
                ++wins;
            else if (mine < theirs)
                ++losses;
            else
                ++ties;
        }
    }
}

} // namespace poker
