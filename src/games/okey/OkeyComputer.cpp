// The OKEY computer: the SHOW, the choice of a plan (melds, seven pairs, the one-colour run), each
// plan's take and discard or finish, and the search for the fewest tiles left outside melds.
#include "games/okey/Okey.h"

#include "games/okey/OkeyLeftoverCache.h"

#include <algorithm>

namespace {
using okey::kWild;
using table::U;

using OkeyHand = std::array<int, 15>;
using OkeyDead = std::array<int, okey::kTiles>;

int OkeyCountIf(const int* v, int n, int value) {
    int k = 0;
    for (int i = 0; i < n; ++i)
        k += v[i] == value ? 1 : 0;
    return k;
}
int OkeyCountEither(const int* v, int n, int a, int b) {
    int k = 0;
    for (int i = 0; i < n; ++i)
        k += (v[i] == a || v[i] == b) ? 1 : 0;
    return k;
}
// Tiles of a number other than the two codes a and b.
int OkeyCountNumber(const int* v, int n, int number, int a, int b) {
    int k = 0;
    for (int i = 0; i < n; ++i)
        k += (v[i] != kWild && okey::Number(v[i]) == number && v[i] != a && v[i] != b) ? 1 : 0;
    return k;
}

// The terms both must be tied to: what the dead and the held tiles leave of a pair of tiles.
struct OkeyTileCounts {
    const int* dead;
    int deadCount;
    const int* held;
    int heldCount;
    int Number(int number, int a, int b) const {
        return OkeyCountNumber(dead, deadCount, number, a, b) +
               OkeyCountNumber(held, heldCount, number, a, b);
    }
    int Either(int a, int b) const {
        return OkeyCountEither(dead, deadCount, a, b) + OkeyCountEither(held, heldCount, a, b);
    }
    int One(int a) const { return OkeyCountIf(dead, deadCount, a) + OkeyCountIf(held, heldCount, a); }
};

bool OkeySameNumber(int a, int b) {
    return a != kWild && b != kWild && a != b && okey::Number(a) == okey::Number(b);
}

OkeyTileCounts OkeyCountsOf(const okey::SeatView& v) {
    return {v.dead.data(), v.gone, v.hand.data(), v.held};
}
} // namespace

// ---- the seat's view -------------------------------------------------------------------------------

int COKEY::HandOf(int seat, std::array<int, 15>& hand) const {
    int n = 0;
    for (int c = 0; c < okey::kColumns; ++c)
        for (int r = 0; r < okey::kRows; ++r)
            if (m_rack[seat][r][c] != 0 && n < 15) hand[U(n++)] = WorkingValue(m_rack[seat][r][c]);
    std::sort(hand.begin(), hand.begin() + n);
    return n;
}

int COKEY::DeadTiles(int seat, std::array<int, okey::kTiles>& dead) const {
    int n = 0;
    const int previous = okey::PreviousSeat(seat);
    for (int p = 1; p <= okey::kSeats; ++p) {
        int count = m_discardCount[U(p - 1)];
        if (p == previous && m_mustDraw[U(seat - 1)] && count > 0) --count;
        for (int i = 0; i < count && n < okey::kTiles - 1; ++i)
            dead[U(n++)] = WorkingValue(m_discard[p - 1][i]);
    }
    dead[U(n++)] = m_indicator;
    std::sort(dead.begin(), dead.begin() + n);
    return n;
}

int COKEY::PileCount() const {
    int n = 0;
    for (int k = 0; k < okey::kStacks - 1; ++k)
        n += m_stackCount[U(k)];
    return n;
}

okey::SeatView COKEY::ViewOf(int seat) const {
    okey::SeatView v;
    v.held = HandOf(seat, v.hand);
    v.gone = DeadTiles(seat, v.dead);
    return v;
}

int COKEY::TakeTerm(const okey::SeatView& v, int x, int t) {
    const OkeyTileCounts counts = OkeyCountsOf(v);
    int score = 0;
    if (OkeySameNumber(x, t)) score += 4 - counts.Number(okey::Number(t), x, t);
    if (x == t + 1) score += 4 - counts.Either(x + 1, t - 1);
    if (x == t - 1) score += 4 - counts.Either(x - 1, t + 1);
    return score;
}

int COKEY::PairTerm(const okey::SeatView& v, int a, int b) {
    const OkeyTileCounts counts = OkeyCountsOf(v);
    int score = 0;
    if (OkeySameNumber(a, b)) score += 4 - counts.Number(okey::Number(a), a, b);
    if (a == b + 1) score += (okey::Number(b) == 1 ? 2 : 4) - counts.Either(a + 1, b - 1);
    if (a == b - 1) score += (okey::Number(a) == 1 ? 2 : 4) - counts.Either(a - 1, b + 1);
    if (a == b + 2) score += 2 - counts.One(a - 1);
    if (a == b - 2) score += 2 - counts.One(a + 1);
    return score;
}

int COKEY::RecordScore(const okey::SeatView& v, const okey::LeftoverRecord& r) {
    const int m = std::min(r[0], 15);
    int score = 0;
    for (int i = 1; i <= m; ++i)
        for (int j = i + 1; j <= m; ++j)
            score += PairTerm(v, r[U(i)], r[U(j)]);
    return score;
}

int COKEY::KeepTerm(const okey::SeatView& v, int x, int y) {
    const OkeyTileCounts counts = OkeyCountsOf(v);
    int value = 0;
    if (OkeySameNumber(x, y)) value += 4 - counts.Number(okey::Number(x), x, y);
    if (x == y + 1) value += 4 - counts.Either(x + 1, y - 1);
    if (x == y - 1) value += 4 - counts.Either(x - 1, y + 1);
    if (x == y + 2) value += 2 - counts.One(x - 1);
    if (x == y - 2) value += 2 - counts.One(x + 1);
    return value;
}

int COKEY::KeepValue(const okey::SeatView& v, const okey::LeftoverRecord& r, int i) {
    const int m = std::min(r[0], 15);
    const int x = r[U(i)];
    if (x == kWild) return 1000;
    for (int k = 1; k < i; ++k)
        if (r[U(k)] == x) return 0;
    int value = 0;
    for (int j = 1; j <= m; ++j)
        value += KeepTerm(v, x, r[U(j)]);
    return value;
}

int COKEY::SlotOfValue(int seat, int v) const {
    for (int c = 0; c < okey::kColumns; ++c)
        for (int r = 0; r < okey::kRows; ++r)
            if (m_rack[seat][r][c] != 0 && WorkingValue(m_rack[seat][r][c]) == v) return okey::SlotCode(r, c);
    return -1;
}

int COKEY::FirstTileSlot(int seat) const {
    for (int c = 0; c < okey::kColumns; ++c)
        for (int r = 0; r < okey::kRows; ++r)
            if (m_rack[seat][r][c] != 0) return okey::SlotCode(r, c);
    return -1;
}

void COKEY::MoveRowDown(int seat) {
    for (int c = 0; c < okey::kColumns; ++c) {
        if (m_rack[seat][0][c] == 0) continue;
        const int to = FirstEmptyColumn(seat, 1);
        if (to < 0) return;
        MoveRackTile(c, okey::SlotCode(1, to), seat);
    }
}

void COKEY::ComputerTake(int seat, bool fromDiscard) {
    const int column = FirstEmptyColumn(seat, 0);
    if (column < 0) return;
    if (!fromDiscard) {
        const int k = TakeableStack();
        if (k >= 0) {
            TakeTile(k, seat, column);
            return;
        }
    }
    if (m_discardCount[U(okey::PreviousSeat(seat) - 1)] > 0) TakeTile(okey::kFromDiscard, seat, column);
}

// ---- the turn and the plan -------------------------------------------------------------------------

void COKEY::ComputerTurn(int seat) {
    if (!okey::IsSeat(seat)) return;
    if (m_discardsThisDeal < 4 && !m_showOffered && !m_busy && m_Phase == 1 &&
        (m_mustDraw[U(seat - 1)] || m_discardsThisDeal == 0)) {
        for (int c = 0; c < okey::kColumns && !m_showOffered; ++c)
            for (int r = 0; r < okey::kRows; ++r)
                if (m_rack[seat][r][c] == m_indicator) {
                    m_showOffered = true;
                    m_busy = true;
                    PlayTileSound(1201);
                    DisplayShow(seat, okey::SlotCode(r, c));
                    m_busy = false;
                    break;
                }
    }
    const int plan = ChooseStrategy(seat);
    if (plan == okey::kPlanNormal)
        PlayNormal(seat);
    else if (plan == okey::kPlanPairs)
        PlayPairs(seat);
    else
        PlayArranged(seat, plan - okey::kPlanArranged);
}

int COKEY::ChooseStrategy(int seat) {
    OkeyHand hand{};
    OkeyDead dead{};
    const int n = HandOf(seat, hand);
    const int nd = DeadTiles(seat, dead);
    const int wilds = OkeyCountIf(hand.data(), n, kWild);
    int pairs = 0;
    for (int i = 0; i + 1 < n; ++i)
        pairs += (hand[U(i)] == hand[U(i + 1)] && hand[U(i)] != kWild) ? 1 : 0;
    const int pile = PileCount();
    for (int c = 1; c <= 4; ++c) {
        int spread = OkeyCountIf(hand.data(), n, c * 100 + 1);
        for (int number = 2; number <= 13; ++number)
            spread += OkeyCountIf(hand.data(), n, c * 100 + number) > 0 ? 1 : 0;
        if (spread < 9) continue;
        int open = 0, scarce = 0, lost = 0;
        for (int number = 2; number <= 13; ++number) {
            if (OkeyCountIf(hand.data(), n, c * 100 + number) > 0) continue;
            const int gone = OkeyCountIf(dead.data(), nd, c * 100 + number);
            if (gone == 0)
                ++open;
            else if (gone == 1)
                ++scarce;
            else
                ++lost;
        }
        const int heldOnes = OkeyCountIf(hand.data(), n, c * 100 + 1);
        const int deadOnes = OkeyCountIf(dead.data(), nd, c * 100 + 1);
        if (heldOnes == 0) {
            if (deadOnes == 0)
                scarce += 2;
            else if (deadOnes == 1)
                ++scarce, ++lost;
            else
                lost += 2;
        } else if (heldOnes == 1) {
            if (deadOnes == 0)
                ++scarce;
            else
                ++lost;
        }
        if (lost > wilds) continue;
        const int cost = open + 2 * scarce + 3 * (lost - wilds);
        if (cost <= 1 || (cost == 2 && pile >= 5) || (cost == 3 && pile >= 15) || (cost == 4 && pile >= 25) ||
            (cost == 5 && pile >= 35))
            return okey::kPlanArranged + c;
    }
    if (pairs >= 3) {
        const int value = 3 * wilds + 2 * pairs;
        if (value >= 13 || (value >= 12 && pile >= 5) || (value >= 11 && pile >= 20) ||
            (value >= 10 && pile >= 30) || (value >= 9 && pile >= 39))
            return okey::kPlanPairs;
    }
    return okey::kPlanNormal;
}

// ---- the one-colour run ----------------------------------------------------------------------------

void COKEY::PlayArranged(int seat, int colour) {
    OkeyHand hand{};
    const int n = HandOf(seat, hand);
    const int wilds = OkeyCountIf(hand.data(), n, kWild);
    auto have = [&](int number) { return OkeyCountIf(hand.data(), n, colour * 100 + number); };
    const int previous = okey::PreviousSeat(seat);
    if (m_mustDraw[U(seat - 1)]) {
        const int count = m_discardCount[U(previous - 1)];
        bool take = false;
        if (count > 0) {
            const int top = WorkingValue(m_discard[previous - 1][count - 1]);
            take = top == Okey() || (top != kWild && okey::Colour(top) == colour &&
                                     (okey::Number(top) == 1 || have(okey::Number(top)) == 0));
        }
        ComputerTake(seat, take);
        return;
    }
    if (!m_mustDiscard[U(seat - 1)]) return;
    int need = 2 - have(1);
    for (int number = 2; number <= 13; ++number)
        need += have(number) == 0 ? 1 : 0;
    if (need <= wilds) {
        MoveRowDown(seat);
        bool firstOne = true;
        for (int k = 0; k < okey::kColumns; ++k) {
            const int v = WorkingValue(m_rack[seat][1][k]);
            if (v == 0 || v == kWild || okey::Colour(v) != colour) continue;
            int to = okey::Number(v);
            if (to == 1) {
                to = firstOne ? 1 : 14;
                if (m_rack[seat][0][to] == 0) firstOne = false;
            }
            if (m_rack[seat][0][to] == 0) MoveRackTile(okey::SlotCode(1, k), to, seat);
        }
        for (int to = 1; to <= 14; ++to) {
            if (m_rack[seat][0][to] != 0) continue;
            for (int k = 0; k < okey::kColumns; ++k)
                if (m_rack[seat][1][k] != 0 && WorkingValue(m_rack[seat][1][k]) == kWild) {
                    MoveRackTile(okey::SlotCode(1, k), to, seat);
                    break;
                }
        }
        int last = -1;
        for (int k = 0; k < okey::kColumns && last < 0; ++k)
            if (m_rack[seat][1][k] != 0) last = okey::SlotCode(1, k);
        DeclareFinish(seat, last >= 0 ? last : FirstTileSlot(seat), okey::kEndArranged);
        return;
    }
    for (int c = 0; c < okey::kColumns; ++c)
        for (int r = 0; r < okey::kRows; ++r) {
            const int v = WorkingValue(m_rack[seat][r][c]);
            if (v == 0 || v == kWild) continue;
            if (okey::Colour(v) != colour || (okey::Number(v) != 1 && have(okey::Number(v)) >= 2)) {
                DiscardTile(okey::SlotCode(r, c), seat);
                return;
            }
        }
    // Never reached with 15 tiles (a rack without a spare tile finishes), kept so a seat never stalls.
    DiscardTile(FirstTileSlot(seat), seat);
}

// ---- seven pairs -----------------------------------------------------------------------------------

void COKEY::PlayPairs(int seat) {
    OkeyHand hand{};
    OkeyDead dead{};
    const int n = HandOf(seat, hand);
    const int nd = DeadTiles(seat, dead);
    const int wilds = OkeyCountIf(hand.data(), n, kWild);
    std::array<int, 15> pairList{};
    int pairs = 0;
    for (int i = 0; i + 1 < n; ++i)
        if (hand[U(i)] == hand[U(i + 1)] && hand[U(i)] != kWild) pairList[U(pairs++)] = hand[U(i)];
    const int previous = okey::PreviousSeat(seat);
    if (m_mustDraw[U(seat - 1)]) {
        const int count = m_discardCount[U(previous - 1)];
        bool take = false;
        if (count > 0) {
            const int top = WorkingValue(m_discard[previous - 1][count - 1]);
            take = top == kWild || OkeyCountIf(hand.data(), n, top) > 0;
        }
        ComputerTake(seat, take);
        return;
    }
    if (!m_mustDiscard[U(seat - 1)]) return;
    auto inRowOne = [&](int k, bool wild) {
        const int v = WorkingValue(m_rack[seat][1][k]);
        return v != 0 && (v == kWild) == wild;
    };
    if (pairs + wilds >= 7) {
        MoveRowDown(seat);
        for (int i = 0; i < pairs && 2 * i + 1 < okey::kColumns; ++i) {
            int placed = 0;
            for (int k = 0; k < okey::kColumns && placed < 2; ++k)
                if (m_rack[seat][1][k] != 0 && WorkingValue(m_rack[seat][1][k]) == pairList[U(i)] &&
                    m_rack[seat][0][2 * i + placed] == 0)
                    MoveRackTile(okey::SlotCode(1, k), 2 * i + placed++, seat);
        }
        // Only into an empty column: a filled one keeps its tile and the tile stays in row 1.
        auto moveInto = [&](int k, int to) {
            if (m_rack[seat][0][to] == 0) MoveRackTile(okey::SlotCode(1, k), to, seat);
        };
        bool oneWildPlaced = false, oneTilePlaced = false;
        for (int k = 0; k < okey::kColumns; ++k) {
            if (wilds >= 2) {
                if (inRowOne(k, true))
                    moveInto(k, m_rack[seat][0][10] == 0 ? 10 : 12);
                else if (inRowOne(k, false))
                    moveInto(k, m_rack[seat][0][11] == 0 ? 11 : 13);
            } else if (wilds == 1) {
                if (inRowOne(k, true) && !oneWildPlaced) {
                    oneWildPlaced = true;
                    moveInto(k, 12);
                } else if (inRowOne(k, false) && !oneTilePlaced) {
                    oneTilePlaced = true;
                    moveInto(k, 13);
                }
            }
        }
        int last = -1;
        for (int k = 0; k < okey::kColumns && last < 0; ++k)
            if (m_rack[seat][1][k] != 0) last = okey::SlotCode(1, k);
        DeclareFinish(seat, last >= 0 ? last : FirstTileSlot(seat), okey::kEndPairs);
        return;
    }
    for (int c = 0; c < okey::kColumns; ++c)
        for (int d = 0; d < nd; ++d) {
            if (dead[U(d)] == kWild) continue;
            for (int r = 0; r < okey::kRows; ++r)
                if (m_rack[seat][r][c] != 0 && WorkingValue(m_rack[seat][r][c]) == dead[U(d)]) {
                    DiscardTile(okey::SlotCode(r, c), seat);
                    return;
                }
        }
    for (int r = 0; r < okey::kRows; ++r)
        for (int c = 0; c < okey::kColumns; ++c) {
            const int v = WorkingValue(m_rack[seat][r][c]);
            if (v == 0 || v == kWild || OkeyCountIf(pairList.data(), pairs, v) > 0) continue;
            DiscardTile(okey::SlotCode(r, c), seat);
            return;
        }
    DiscardTile(FirstTileSlot(seat), seat);
}

// ---- normal play -----------------------------------------------------------------------------------

void COKEY::PlayNormal(int seat) {
    const okey::SeatView view = ViewOf(seat);
    const auto& hand = view.hand;
    const int n = view.held;
    const int previous = okey::PreviousSeat(seat);
    if (m_mustDraw[U(seat - 1)]) {
        std::array<int, 16> work{};
        std::copy(hand.begin(), hand.begin() + n, work.begin());
        Best() = 20;
        FindLeftovers(work.data(), n);
        const int bestA = Best();
        const int recordsA = m_leftoverSetCount;
        std::copy(m_leftoverSets.begin(), m_leftoverSets.begin() + recordsA, m_leftoverCopy.begin());
        const int count = m_discardCount[U(previous - 1)];
        if (count == 0) {
            ComputerTake(seat, false);
            return;
        }
        const int t = WorkingValue(m_discard[previous - 1][count - 1]);
        std::copy(hand.begin(), hand.begin() + n, work.begin());
        work[U(n)] = t;
        Best() = 20;
        FindLeftovers(work.data(), n + 1);
        if (t == kWild || Best() <= bestA) {
            ComputerTake(seat, true);
            return;
        }
        for (int r = 0; r < recordsA; ++r) {
            const auto& record = m_leftoverCopy[U(r)];
            for (int i = 1; i <= record[0] && i < 16; ++i) {
                if (TakeTerm(view, record[U(i)], t) >= 4) {
                    ComputerTake(seat, true);
                    return;
                }
            }
        }
        ComputerTake(seat, false);
        return;
    }
    if (!m_mustDiscard[U(seat - 1)]) return;

    // A finish: the okey tried first as the tile laid down, then every tile in hand order.
    std::array<int, 30> candidates{};
    int nc = 0;
    for (int i = 0; i < n; ++i)
        if (hand[U(i)] == kWild) candidates[U(nc++)] = kWild;
    for (int i = 0; i < n; ++i)
        candidates[U(nc++)] = hand[U(i)];
    for (int ci = 0; ci < nc; ++ci) {
        const int candidate = candidates[U(ci)];
        std::array<int, 16> rest{};
        int nr = 0;
        bool skipped = false;
        for (int i = 0; i < n; ++i) {
            if (!skipped && hand[U(i)] == candidate) {
                skipped = true;
                continue;
            }
            rest[U(nr++)] = hand[U(i)];
        }
        m_finishMeldCount = 0;
        Best() = 20;
        m_stopAtFinish = true;
        FindLeftovers(rest.data(), nr);
        m_stopAtFinish = false;
        if (Best() != 0) continue;
        MoveRowDown(seat);
        for (int k = 0; k < okey::kColumns; ++k)
            for (int j = 0; j < m_finishMeldCount && j < okey::kFinishMeldValues; ++j) {
                if (m_rack[seat][1][k] == 0 || m_rack[seat][0][j] != 0) continue;
                if (WorkingValue(m_rack[seat][1][k]) == m_finishMelds[U(j)])
                    MoveRackTile(okey::SlotCode(1, k), j, seat);
            }
        int slot = -1;
        for (int k = 0; k < okey::kColumns && slot < 0; ++k)
            if (m_rack[seat][1][k] != 0 && WorkingValue(m_rack[seat][1][k]) == candidate)
                slot = okey::SlotCode(1, k);
        if (slot < 0)
            for (int k = 0; k < okey::kColumns && slot < 0; ++k)
                if (m_rack[seat][1][k] != 0) slot = okey::SlotCode(1, k);
        DeclareFinish(seat, slot >= 0 ? slot : FirstTileSlot(seat), okey::kEndMelds);
        return;
    }

    std::array<int, 16> work{};
    std::copy(hand.begin(), hand.begin() + n, work.begin());
    Best() = 20;
    FindLeftovers(work.data(), n);
    int chosen = 0;
    int bestScore = 0;
    for (int r = 0; r < m_leftoverSetCount; ++r) {
        const int score = RecordScore(view, m_leftoverSets[U(r)]);
        if (score > bestScore) {
            bestScore = score;
            chosen = r;
        }
    }
    const auto& record = m_leftoverSets[U(chosen)];
    const int m = std::min(record[0], 15);
    int lowest = -1;
    int lowestValue = 0;
    for (int i = 1; i <= m; ++i) {
        const int value = KeepValue(view, record, i);
        if (lowest < 0 || value < lowestValue) {
            lowest = i;
            lowestValue = value;
        }
    }
    int slot = lowest > 0 ? SlotOfValue(seat, record[U(lowest)]) : -1;
    if (slot < 0) slot = FirstTileSlot(seat);
    DiscardTile(slot, seat);
}

// ---- the search ------------------------------------------------------------------------------------

void COKEY::RecordLeaf(const int* t, int n) {
    if (n < Best()) {
        Best() = n;
        for (int i = 0; i < n && i < 15; ++i)
            m_leftoverSets[0][U(i + 1)] = t[i];
        m_leftoverSetCount = 1;
    }
    // The first records are kept; later leaves of the same size find the table full.
    if (n == Best() && m_leftoverSetCount < okey::kLeftoverRecords) {
        auto& record = m_leftoverSets[U(m_leftoverSetCount++)];
        record[0] = n;
        for (int i = 0; i < n && i < 15; ++i)
            record[U(i + 1)] = t[i];
    }
}

bool COKEY::TryMeld(const int* t, int n, const int* meld, int m, bool& searched) {
    std::array<int, 16> rest; // the first nr places are read
    std::array<bool, 16> used{};
    for (int i = 0; i < m; ++i) {
        bool found = false;
        for (int j = 0; j < n && !found; ++j)
            if (!used[U(j)] && t[j] == meld[i]) used[U(j)] = found = true;
        if (!found) return false;
    }
    int nr = 0;
    for (int j = 0; j < n; ++j)
        if (!used[U(j)]) rest[U(nr++)] = t[j];
    searched = true;
    FindLeftovers(rest.data(), nr);
    if (Best() == 0 && m_stopAtFinish) {
        for (int i = 0; i < m && m_finishMeldCount < okey::kFinishMeldValues; ++i)
            m_finishMelds[U(m_finishMeldCount++)] = meld[i];
        return true;
    }
    return false;
}

void COKEY::EmitLeaf(const int* t, int n, bool zero) {
    if (zero) {
        Best() = 0;
        m_leftoverSetCount = 1;
    } else {
        RecordLeaf(t, n);
    }
    m_leftoverCache->Met(t, n, zero);
}

void COKEY::FindLeftovers(int* t, int n) {
    if (n <= 0) {
        if (n == 0) EmitLeaf(t, 0, true);
        return;
    }
    n = std::min(n, 15);
    if (n <= 2) {
        EmitLeaf(t, n, false);
        return;
    }
    // What a meld leaves of a sorted set is sorted already.
    if (!std::is_sorted(t, t + n)) std::sort(t, t + n);
    okey::LeftoverCache& cache = *m_leftoverCache;
    // A set searched before: its leaves again, unless a finish is wanted and it has one (the
    // finish's melds come from the search itself).
    if (const okey::LeftoverCache::Entry* e = cache.Find(t, n); e && !(m_stopAtFinish && e->zero)) {
        const int first = e->first, count = e->count;
        for (int k = 0; k < count; ++k) {
            const okey::LeftoverCache::Leaf& leaf = cache.arena[U(first + k)];
            std::array<int, 15> tiles; // the first size places are read
            const int size = leaf[0] == okey::LeftoverCache::kZeroLeaf ? 0 : leaf[0];
            for (int i = 0; i < size; ++i)
                tiles[U(i)] = leaf[U(i + 1)];
            EmitLeaf(tiles.data(), size, leaf[0] == okey::LeftoverCache::kZeroLeaf);
        }
        return;
    }
    cache.Begin();
    const bool stopped = SearchLeftovers(t, n);
    cache.End(t, n, !stopped);
}

// t is sorted (FindLeftovers sorts it): a run's next tile is looked for from where it would stand.
bool COKEY::SearchLeftovers(int* t, int n) {
    const int wilds = OkeyCountIf(t, n, kWild);
    auto among = [&](int v) { return std::binary_search(t, t + n, v); };
    bool found = false;
    // Melds of at least three from the front of a candidate; true when the search is to stop.
    auto tryPrefixes = [&](const int* meld, int len) {
        for (int m = 3; m <= len; ++m)
            if (TryMeld(t, n, meld, m, found)) return true;
        return false;
    };
    constexpr int kRunRoom = 96;
    for (int s = 0; s < n; ++s) {
        if (t[s] == kWild) continue;
        // Only the first len places are ever read.
        std::array<int, kRunRoom> run;
        int len = 1;
        run[0] = t[s];
        int w = wilds;
        for (int pass = 0; pass < 5; ++pass) {
            bool appended = false;
            const bool fromOne = okey::Number(run[0]) == 1;
            const int wrapTo = okey::Colour(run[0]) * 100 + 1;
            int last = run[U(len - 1)];
            int lastNumber = okey::Number(last);
            // Below the tile after the last (or the colour's one, where a thirteen may wrap to it) no
            // tile joins; past both, none joins later in the pass.
            const bool wraps = !fromOne && lastNumber == 13;
            for (int i = static_cast<int>(std::lower_bound(t, t + n, wraps ? wrapTo : last + 1) - t);
                 i < n && len < kRunRoom - 2; ++i) {
                const int y = t[i];
                const bool joins = fromOne ? y == last + 1
                                           : (y == last + 1 && lastNumber != 1) || (lastNumber == 13 && y == wrapTo);
                if (joins) {
                    run[U(len++)] = y;
                    last = y;
                    lastNumber = okey::Number(y);
                    appended = true;
                } else if (y > last + 1 && (fromOne || lastNumber != 13 || y > wrapTo)) {
                    break;
                }
            }
            if (appended || w <= 0 || len >= kRunRoom - 2) continue;
            if (fromOne) {
                run[U(len++)] = last + 1;
                --w;
            } else if (okey::Number(last) != 1 && okey::Number(last) != 13) {
                run[U(len++)] = last + 1;
                --w;
            } else if (okey::Number(last) == 1) {
                for (int k = len; k > 0; --k)
                    run[U(k)] = run[U(k - 1)];
                run[0] = run[1] - 1;
                ++len;
                --w;
            } else {
                run[U(len++)] = okey::Colour(run[0]) * 100 + 1;
                --w;
            }
        }
        for (int k = 0; k < len; ++k)
            if (!among(run[U(k)])) run[U(k)] = kWild;
        int from = 0;
        if (tryPrefixes(run.data(), len)) return true;
        for (int drop = 0; drop < 2 && from < len && run[U(from)] == kWild; ++drop) {
            ++from;
            if (tryPrefixes(run.data() + from, len - from)) return true;
        }
    }
    for (int s = 0; s < n; ++s) {
        const int x = t[s];
        if (x == kWild) continue;
        std::array<int, 4> group{x, 0, 0, 0};
        int size = 1;
        for (int i = 0; i < n && size < 4; ++i) {
            const int y = t[i];
            if (y == kWild || okey::Number(y) != okey::Number(x)) continue;
            bool differs = true;
            for (int k = 0; k < size; ++k)
                differs = differs && group[U(k)] != y;
            if (differs) group[U(size++)] = y;
        }
        for (int k = 0; k < 2 && k < wilds && size < 4; ++k)
            group[U(size++)] = kWild;
        if (tryPrefixes(group.data(), size)) return true;
    }
    if (!found) EmitLeaf(t, n, false);
    return false;
}
