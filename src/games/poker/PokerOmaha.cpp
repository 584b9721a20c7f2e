// Omaha: the quick pre-flop score and its average over the unseen flops, the card lists the
// estimators draw from the table, and the flop, turn and river win chances (literal and fast).
#include "app/Random.h"
#include "games/poker/PokerEquityLiteral.h"
#include "games/poker/PokerTables.h"

namespace poker {

int OmahaComboScore(const int* six) {
    int c[6];
    for (int i = 1; i <= 5; ++i)
        c[i] = six[i];
    for (int i = 1; i <= 4; ++i)
        for (int j = i + 1; j <= 5; ++j)
            if (CardRank(c[i]) < CardRank(c[j])) {
                const int t = c[i];
                c[i] = c[j];
                c[j] = t;
            }
    const int r1 = CardRank(c[1]), r2 = CardRank(c[2]), r3 = CardRank(c[3]), r4 = CardRank(c[4]),
              r5 = CardRank(c[5]);
    const int suit = CardSuit(c[1]);
    const bool flush =
        CardSuit(c[2]) == suit && CardSuit(c[3]) == suit && CardSuit(c[4]) == suit && CardSuit(c[5]) == suit;
    const bool wheel = r1 == 14 && r2 == 5 && r3 == 4 && r4 == 3 && r5 == 2;
    const bool run = r1 == r2 + 1 && r1 == r3 + 2 && r1 == r4 + 3 && r1 == r5 + 4;
    if (flush && wheel) return 1000;
    if (flush && run) return (r1 - 5) * 100 + 1000;
    if (flush) return (r1 - 5) * 5 + 100;
    if (wheel) return 80;
    if (run) return r1 * 2 + 70;
    if (r1 == r2 && r2 == r3 && r3 == r4) return (r1 - 2) * 10 + 400;
    if (r5 == r2 && r2 == r3 && r3 == r4) return (r5 - 2) * 10 + 400;
    if (r1 == r2 && r2 == r3 && r4 == r5) return r1 * 4 + 142;
    if (r3 == r4 && r4 == r5 && r1 == r2) return r5 * 4 + 142;
    if (r1 == r2 && r2 == r3) return r1 * 2 + 16;
    if (r2 == r3 && r3 == r4) return r2 * 2 + 16;
    if (r3 == r4 && r4 == r5) return r3 * 2 + 16;
    if ((r1 == r2 && r3 == r4) || (r1 == r2 && r4 == r5)) return (r1 - 2) / 2 + 5;
    if (r2 == r3 && r4 == r5) return (r2 - 2) / 2 + 5;
    if (r1 == r2 || r2 == r3 || r3 == r4 || r4 == r5) return (r1 - 2) / 5 + 2;
    if (r1 == 14) return 1;
    return 0;
}

double OmahaAverageScore(const int* hole4, const int* list, int n) {
    if (n < 3 || n > 52 || !DistinctCards(hole4, 4, list, n)) return 0;
    const fast::Tables& t = fast::GetTables();
    struct Pair {
        std::uint32_t rank, suit;
        std::uint64_t bit;
    } pairs[6];
    int p = 0;
    for (int a = 0; a < 3; ++a)
        for (int b = a + 1; b < 4; ++b) {
            const fast::CardKeys& ka = t.card[hole4[a]];
            const fast::CardKeys& kb = t.card[hole4[b]];
            pairs[p++] = {ka.rank + kb.rank, ka.suit + kb.suit, ka.bit | kb.bit};
        }
    long long sum = 0;
    for (int i = 0; i < n - 2; ++i) {
        const fast::CardKeys& ki = t.card[list[i]];
        for (int j = i + 1; j < n - 1; ++j) {
            const fast::CardKeys& kj = t.card[list[j]];
            for (int k = j + 1; k < n; ++k) {
                const fast::CardKeys& kk = t.card[list[k]];
                const std::uint32_t r = ki.rank + kj.rank + kk.rank;
                const std::uint32_t s = ki.suit + kj.suit + kk.suit;
                const std::uint64_t bits = ki.bit | kj.bit | kk.bit;
                int best = 0;
                for (const Pair& h : pairs) {
                    const std::uint32_t f = fast::FlushBits(s + h.suit);
                    const int score = f ? t.comboFlush[((bits | h.bit) >> fast::FlushShift(f)) & 0x1FFF]
                                        : t.combo5[t.hash5.Slot(r + h.rank)];
                    best = score > best ? score : best;
                }
                sum += best;
            }
        }
    }
    const int combos = n * (n - 1) * (n - 2) / 6;
    return static_cast<double>(sum) / combos;
}

namespace literal {

double OmahaAverageScore(const int* hole4, const int* list, int n) {
    if (n < 3 || n > 52 || !DistinctCards(hole4, 4, list, n)) return 0;
    const int combos = n * (n - 1) * (n - 2) / 6;
    double sum = 0;
    for (int i = 0; i <= n - 3; ++i)
        for (int j = i + 1; j <= n - 2; ++j)
            for (int k = j + 1; k <= n - 1; ++k) {
                int best = 0;
                for (int a = 0; a <= 2; ++a)
                    for (int b = a + 1; b <= 3; ++b) {
                        const int six[6] = {0, list[i], list[j], list[k], hole4[a], hole4[b]};
                        const int score = OmahaComboScore(six);
                        if (score > best) best = score;
                    }
                sum += best;
            }
    return sum / combos;
}

} // namespace literal

// ---- the lists drawn from the table

namespace {

bool Live(const OmahaTable& table, int seat) {
    return seat >= 1 && seat <= 10 && table.seatState[seat] == 3 && table.inHand[seat];
}

bool TableValid(const OmahaTable& table, int seat) {
    if (table.seatCount < 2 || table.seatCount > 10 || seat < 1 || seat > table.seatCount) return false;
    return DistinctCards(&table.cards[1], 52);
}

void Hole(const OmahaTable& table, int seat, int* hole) {
    for (int i = 0; i < 4; ++i)
        hole[i] = table.cards[4 * seat - 3 + i];
}

} // namespace

int OmahaPreflopList(const OmahaTable& table, int seat, int length, int* list) {
    const int board = 4 * table.seatCount + 1;
    int n = 0;
    for (int slot = board; slot < board + 5 && n < length; ++slot)
        list[n++] = table.cards[slot];
    for (int slot = 1; slot <= 52 && n < length; ++slot) {
        if (slot >= 4 * seat - 3 && slot <= 4 * seat) continue;
        if (slot >= board && slot < board + 5) continue;
        list[n++] = table.cards[slot];
    }
    return n;
}

int OmahaLaterList(const OmahaTable& table, int seat, int boardDealt, int limit, int* list) {
    const int board = 4 * table.seatCount + 1;
    bool taken[53]{};
    int n = 0;
    for (int slot = 1; slot <= 4 * table.seatCount; ++slot) {
        const int owner = (slot + 3) / 4;
        if (owner != seat && Live(table, owner)) {
            list[n++] = table.cards[slot];
            taken[slot] = true;
        }
    }
    for (int slot = board + boardDealt; slot < board + 5; ++slot) {
        list[n++] = table.cards[slot];
        taken[slot] = true;
    }
    for (int slot = 1; slot <= 51 && n < limit; ++slot) {
        if (taken[slot] || (slot >= 4 * seat - 3 && slot <= 4 * seat)) continue;
        if (slot >= board && slot < board + 5) continue;
        list[n++] = table.cards[slot];
    }
    return n;
}

double OmahaPreflopStrength(const OmahaTable& table, int seat) {
    if (!TableValid(table, seat)) return 0;
    const int k = table.deckTrim;
    const int trim = 3 * k + rnd::Below(2 * k);
    int list[52];
    const int n = OmahaPreflopList(table, seat, 48 - trim, list);
    int hole[4];
    Hole(table, seat, hole);
    return OmahaAverageScore(hole, list, n);
}

double OmahaFlopEquity(const OmahaTable& table, int seat) {
    if (!TableValid(table, seat)) return 0;
    const int k = table.deckTrim;
    const int trim = 6 * k + rnd::Below(4 * k);
    int list[52];
    const int n = OmahaLaterList(table, seat, 3, 45 - trim, list);
    int hole[4];
    Hole(table, seat, hole);
    return OmahaFlopEquityOn(hole, &table.cards[4 * table.seatCount + 1], list, n, table.phase);
}

double OmahaTurnEquity(const OmahaTable& table, int seat) {
    if (!TableValid(table, seat)) return 0;
    const int k = table.deckTrim;
    const int trim = 3 * k + rnd::Below(5 * k);
    int list[52];
    const int n = OmahaLaterList(table, seat, 4, 44 - trim, list);
    int hole[4];
    Hole(table, seat, hole);
    return OmahaTurnEquityOn(hole, &table.cards[4 * table.seatCount + 1], list, n, table.phase);
}

double OmahaRiverEquity(const OmahaTable& table, int seat) {
    if (!TableValid(table, seat)) return 0;
    const int k = table.deckTrim;
    const int trim = 3 * k + rnd::Below(5 * k);
    int list[52];
    const int n = OmahaLaterList(table, seat, 5, 44 - trim, list);
    int hole[4];
    Hole(table, seat, hole);
    return OmahaRiverEquityOn(hole, &table.cards[4 * table.seatCount + 1], list, n, table.phase);
}

// ---- the enumerations

int JudgeOmahaOpponent(const PokerHand& ownBest, const PokerHand& seven) {
    bool equal = false;
    for (int x = 1; x <= 4; ++x)
        for (int y = x + 1; y <= 5; ++y) {
            PokerHand five{};
            int n = 0;
            for (int c = 1; c <= 5; ++c)
                if (c != x && c != y) five[++n] = seven[c];
            five[4] = seven[6];
            five[5] = seven[7];
            const int result = CompareHands(ownBest, five);
            if (result == 2) return -1;
            if (result == 3) equal = true;
        }
    return equal ? 0 : 1;
}

namespace {

double Ratio(long long wins, long long ties, long long losses) {
    const long long all = wins + ties + losses;
    return all > 0 ? static_cast<double>(wins) / static_cast<double>(all) : 0.0;
}

// The three ways the estimators walk the completions of the board, with the given judge of one
// completion (own best from the hole cards and the completed board; the rest of the list for the
// opponents).
template <class Judge>
void ForEachCompletion(const int* board, int dealt, const int* list, int n, Judge judge) {
    int full[5];
    for (int c = 0; c < dealt; ++c)
        full[c] = board[c];
    int rest[52];
    const auto others = [&](int i, int j) {
        int m = 0;
        for (int c = 0; c < n; ++c)
            if (c != i && c != j) rest[m++] = list[c];
        return m;
    };
    if (dealt == 3) {
        for (int i = 0; i < n; ++i)
            for (int j = i + 1; j < n; ++j) {
                full[3] = list[i];
                full[4] = list[j];
                judge(full, rest, others(i, j));
            }
    } else if (dealt == 4) {
        for (int i = 0; i < n; ++i) {
            full[4] = list[i];
            judge(full, rest, others(i, -1));
        }
    } else {
        for (int c = 0; c < n; ++c)
            rest[c] = list[c];
        judge(full, rest, n);
    }
}

double LiteralEquity(const int* hole4, const int* board, int dealt, const int* list, int n, int phase) {
    if (n < 0 || n > 52 || !DistinctCards(hole4, 4, board, dealt, list, n)) return 0;
    int wins = 0, ties = 0, losses = 0;
    ForEachCompletion(board, dealt, list, n, [&](const int* full, const int* rest, int m) {
        const PokerHand cards{0,       hole4[0], hole4[1], hole4[2], hole4[3],
                              full[0], full[1],  full[2],  full[3],  full[4]};
        PokerHand own{};
        BestHand("PokerOmaha", cards, own);
        literal::CountOmahaOpponents(rest, m, full, own, phase, wins, losses, ties);
    });
    return Ratio(wins, ties, losses);
}

double FastEquity(const int* hole4, const int* board, int dealt, const int* list, int n, int phase) {
    if (n < 0 || n > 52 || !DistinctCards(hole4, 4, board, dealt, list, n)) return 0;
    const fast::Tables& t = fast::GetTables();
    long long wins = 0, ties = 0, losses = 0;
    ForEachCompletion(board, dealt, list, n, [&](const int* full, const int* rest, int m) {
        const HandValue own = EvaluateOmaha(hole4, full);
        // The ten three-card parts of the board.
        std::uint32_t tr[10], ts[10];
        std::uint64_t tb[10];
        int p = 0;
        for (int x = 0; x < 3; ++x)
            for (int y = x + 1; y < 4; ++y)
                for (int z = y + 1; z < 5; ++z) {
                    const fast::CardKeys &a = t.card[full[x]], &b = t.card[full[y]], &c = t.card[full[z]];
                    tr[p] = a.rank + b.rank + c.rank;
                    ts[p] = a.suit + b.suit + c.suit;
                    tb[p] = a.bit | b.bit | c.bit;
                    ++p;
                }
        if (phase == 4 && m > 15) m = 15;
        for (int a = 0; a < m; ++a) {
            const fast::CardKeys& ka = t.card[rest[a]];
            for (int b = a + 1; b < m; ++b) {
                const fast::CardKeys& kb = t.card[rest[b]];
                const std::uint32_t r = ka.rank + kb.rank, s = ka.suit + kb.suit;
                const std::uint64_t bits = ka.bit | kb.bit;
                HandValue best = 0;
                for (int q = 0; q < 10; ++q) {
                    const HandValue v = t.Value5(tr[q] + r, ts[q] + s, tb[q] | bits);
                    best = v > best ? v : best;
                }
                wins += own > best;
                losses += own < best;
                ties += own == best;
            }
        }
    });
    return Ratio(wins, ties, losses);
}

} // namespace

void CountOmahaOpponents(const int* list, int m, const int* board5, const PokerHand& ownBest, int phase,
                         int& wins, int& losses, int& ties) {
    if (m < 0 || m > 52 || !DistinctCards(list, m, board5, 5) || !DistinctCards(&ownBest[1], 5)) return;
    const HandValue own = Evaluate5(&ownBest[1]);
    if (phase == 4 && m > 15) m = 15;
    for (int a = 0; a < m; ++a)
        for (int b = a + 1; b < m; ++b) {
            int best[5] = {board5[0], board5[1], board5[2], list[a], list[b]};
            HandValue top = 0;
            for (int x = 0; x < 3; ++x)
                for (int y = x + 1; y < 4; ++y)
                    for (int z = y + 1; z < 5; ++z) {
                        best[0] = board5[x];
                        best[1] = board5[y];
                        best[2] = board5[z];
                        const HandValue v = Evaluate5(best);
                        top = v > top ? v : top;
                    }
            if (own > top)
                ++wins;
            else if (own < top)
                ++losses;
            else
                ++ties;
        }
}

namespace literal {

void CountOmahaOpponents(const int* list, int m, const int* board5, const PokerHand& ownBest, int phase,
                         int& wins, int& losses, int& ties) {
    if (m < 0 || m > 52 || !DistinctCards(list, m, board5, 5) || !DistinctCards(&ownBest[1], 5)) return;
    if (phase == 4 && m > 15) m = 15;
    for (int a = 0; a < m; ++a)
        for (int b = a + 1; b < m; ++b) {
            const PokerHand seven{0, board5[0], board5[1], board5[2], board5[3], board5[4], list[a], list[b]};
            const int result = JudgeOmahaOpponent(ownBest, seven);
            if (result > 0)
                ++wins;
            else if (result < 0)
                ++losses;
            else
                ++ties;
        }
}

double OmahaFlopEquityOn(const int* hole4, const int* board3, const int* list, int n, int phase) {
    return LiteralEquity(hole4, board3, 3, list, n, phase);
}
double OmahaTurnEquityOn(const int* hole4, const int* board4, const int* list, int n, int phase) {
    return LiteralEquity(hole4, board4, 4, list, n, phase);
}
double OmahaRiverEquityOn(const int* hole4, const int* board5, const int* list, int n, int phase) {
    return LiteralEquity(hole4, board5, 5, list, n, phase);
}

} // namespace literal

double OmahaFlopEquityOn(const int* hole4, const int* board3, const int* list, int n, int phase) {
    return FastEquity(hole4, board3, 3, list, n, phase);
}
double OmahaTurnEquityOn(const int* hole4, const int* board4, const int* list, int n, int phase) {
    return FastEquity(hole4, board4, 4, list, n, phase);
}
double OmahaRiverEquityOn(const int* hole4, const int* board5, const int* list, int n, int phase) {
    return FastEquity(hole4, board5, 5, list, n, phase);
}

} // namespace poker
