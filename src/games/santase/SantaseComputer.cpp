// The computer's Schnapsen card: an ordered list of rules for leading and for answering, with the
// talon open and with it closed or used up. It reads the whole table.
#include <algorithm>

#include "games/santase/Santase.h"

namespace {
using santase::InSuit;
using table::U;
} // namespace

bool CSantase::IsInTalon(int card) const {
    if (card == 0) return false;
    for (int s = 13; s <= 24; ++s)
        if (m_Hand[U(s)] == card) return true;
    return false;
}

bool CSantase::IsCardUnplayed(int card) const {
    if (card == 0) return false;
    for (int s = 1; s <= 24; ++s)
        if (m_Hand[U(s)] == card) return true;
    return false;
}

bool CSantase::IsMasterCard(int card, int seat) const {
    const int other = 3 - seat;
    int top;
    if (card > 100 && card <= 106) top = 106;
    else if (card > 10 && card < 50 && card % 10 >= 1 && card % 10 <= 6) top = card / 10 * 10 + 6;
    else return true;
    for (int c = card + 1; c <= top; ++c) {
        if (HasCard(c, other)) return false;
        if (m_Phase == 2)
            for (int s = 13; s <= 23; ++s)
                if (m_Hand[U(s)] == c) return false;
    }
    return true;
}

int CSantase::CheapestPlainCard(int seat) const {
    static constexpr int kOrder[20] = {41, 31, 21, 11, 12, 22, 32, 42, 43, 33, 23, 13, 14, 24, 34, 44, 45, 35, 25, 15};
    for (int c : kOrder)
        if (HasCard(c, seat)) return c;
    return 0;
}

int CSantase::HighestOfSuit(int seat, int suit) const {
    const int first = seat == 2 ? 7 : 1;
    int best = 0;
    for (int s = first; s < first + std::clamp(m_HandSize, 0, 6); ++s) {
        const int c = m_Hand[U(s)];
        if (suit == m_Contract ? c > 100 : InSuit(c, suit)) best = std::max(best, c);
    }
    return best;
}

int CSantase::LowestOfSuit(int seat, int suit) const {
    const int first = seat == 2 ? 7 : 1;
    int best = 0;
    for (int s = first; s < first + std::clamp(m_HandSize, 0, 6); ++s) {
        const int c = m_Hand[U(s)];
        if ((suit == m_Contract ? c > 100 : InSuit(c, suit)) && (best == 0 || c < best)) best = c;
    }
    return best;
}

int CSantase::FindMarriageQueen(int seat) const {
    if (m_TricksPlayed < 1) return 0;
    if (HasCard(103, seat) && HasCard(104, seat)) return 103;
    for (int s = 1; s <= 4; ++s)
        if (HasCard(s * 10 + 3, seat) && HasCard(s * 10 + 4, seat)) return s * 10 + 3;
    return 0;
}

CSantase::TrumpRun CSantase::SureTrumpRun(int seat) const {
    TrumpRun r;
    const int hiT = HighestOfSuit(seat, m_Contract);
    if (hiT == 0 || !IsMasterCard(hiT, seat)) return r;
    const int M = FindMarriageQueen(seat);
    r.exists = true;
    r.sum = (M == 103 ? 40 : M != 0 ? 20 : 0) + santase::CardPoints(hiT);
    r.count = 1;
    bool jumped = false;
    for (int c = hiT - 1; c >= hiT - 5 && c >= 101; --c) {
        if (HasCard(c, seat)) {
            r.sum += santase::CardPoints(c);
            if (!jumped) ++r.count;
            continue;
        }
        if (!jumped && !IsCardUnplayed(c) && c - 1 >= 101 && HasCard(c - 1, seat)) {
            jumped = true;
            r.sum += santase::CardPoints(c - 1);
            ++r.count;
            --c; // the card below the gap is counted already
            continue;
        }
        break;
    }
    return r;
}

int CSantase::ChooseCard(int seat) {
    const int card = ChooseCardCode(seat);
    return FindCardSlot(card, seat);
}

// The card to play (0: the seat's first slot, its lowest card).
int CSantase::ChooseCardCode(int seat) const {
    const int S = seat, O = 3 - seat;
    const int points = seat == 2 ? m_DlgRezultat.m_nDealPoints2 : m_DlgRezultat.m_nDealPoints1;
    const int trump = m_Contract;
    const int D = CheapestPlainCard(S);
    const int hiT = HighestOfSuit(S, trump), loT = LowestOfSuit(S, trump);
    const int M = FindMarriageQueen(S);
    const int mv = M == 103 ? 40 : M != 0 ? 20 : 0;
    const int nT = CountSuit(trump, S), nO = CountSuit(trump, O);
    (void)nT;
    const auto pts = [](int c) { return c == 0 ? 0 : santase::CardPoints(c); };
    const auto holds = [this, S](int c) { return HasCard(c, S); };
    const auto played = [this](int c) { return !IsCardUnplayed(c); };
    const auto hi = [this, S](int s) { return HighestOfSuit(S, s); };
    const auto lo = [this, S](int s) { return LowestOfSuit(S, s); };
    const auto orFirst = [](int c) { return c; }; // 0 plays the first slot

    if (m_TrickLeader == S) {
        const TrumpRun r = SureTrumpRun(S);
        const bool run = r.exists;
        const int sum = r.sum, count = r.count;
        if (m_Phase == 2) {
            if (run && points + sum > 65) return hiT;
            if (M != 0) return M;
            if (D == 0) return orFirst(0);
            const bool queenWithKing = D % 10 == 3 && D < 100 && holds(D + 1);
            if (!queenWithKing) return D;
            static constexpr int kRows[4][6] = {
                {23, 33, 43, 24, 34, 44}, {13, 33, 43, 14, 34, 44}, {23, 13, 43, 24, 14, 44}, {23, 33, 13, 24, 34, 14}};
            const int* row = kRows[D / 10 - 1];
            for (int k = 0; k < 6; ++k) {
                const int c = row[k];
                const int partner = c % 10 == 3 ? c + 1 : c - 1;
                if (holds(c) && played(partner)) return c;
            }
            if (m_TricksPlayed < 2) {
                for (int a : {16, 26, 36, 46})
                    if (holds(a)) return a;
                return D;
            }
            return D;
        }
        if (run && points + sum > 65) return hiT;
        if (M != 0) return M;
        if (run && nO >= 1 && nO <= count) {
            bool sideMaster = false;
            for (int s = 1; s <= 4; ++s)
                if (s != trump && IsMasterCard(hi(s), S)) sideMaster = true;
            if (sideMaster) return hiT;
        }
        for (int s = 1; s <= 4; ++s) {
            if (s == trump) continue;
            bool master = false;
            for (int j = 2; j <= 6; ++j)
                if (holds(s * 10 + j) && IsMasterCard(s * 10 + j, S)) master = true;
            if (master && CountSuit(s, O) > 0) return hi(s);
        }
        return D;
    }

    const int L = m_LedCard;
    if (m_Phase == 2) {
        if (L > 100) return D;
        const int s = L / 10;
        const int n = s * 10 + 1, j = s * 10 + 2, q = s * 10 + 3, k = s * 10 + 4, t = s * 10 + 5, a = s * 10 + 6;
        const int his = hi(s);
        const int V = points + mv + pts(L);
        if (hiT != 0 && V + pts(hiT) >= 66) return hiT;
        if (his > L && V + pts(his) > 65) return his;
        if (hiT != 0 && IsMasterCard(hiT, S) && his > L && V + pts(his) + pts(hiT) > 65) return hiT;
        if (s == 1 && his > L) {
            if (his != 13 && his != 14) return his;
            if (holds(12) && L == 11) return 12;
            if (his == 13 && played(14)) return 13;
            if (his == 14 && played(13)) return 14;
        }
        if (L == t || L == a) {
            if (m_Hand[24] == 102 && holds(101)) return 101;
            if (points + pts(L) > 65 && holds(101)) return 101;
            if (holds(103) && !played(104) && points + pts(L) > 23 && holds(101)) return 101;
            if (holds(103) && !played(104) && hiT != 0 && IsMasterCard(hiT, S) && points + pts(L) > 23 - pts(hiT) &&
                holds(101))
                return 101;
            for (int c : {102, 106, 105})
                if (holds(c)) return c;
            if (holds(104) && played(103)) return 104;
            if (holds(103) && played(104)) return 103;
        }
        if (his < L && D != 0) return D;
        if (his > L) {
            if (his != q && his != k) return his;
            if (holds(j) && L == n) return !played(q) && !played(k) ? j : his;
            switch (s) {
            case 1:
                if (his == 13 && !played(14)) return 13;
                if (his == 14 && !played(13)) return 14;
                break;
            case 2:
                if (his == 23 && played(24)) return 23;
                if (his == 24 && played(23)) return 24;
                break;
            case 3:
                if (his == 33 && !played(34)) return 33;
                if (his == 34 && !played(33)) return 34;
                break;
            default:
                if (his == 43 && played(44)) return 43;
                if (his == 44 && played(43)) return 44;
                break;
            }
            if (his == q && HasCard(k, O)) return q;
            if (his == k && HasCard(q, O)) return k;
            if (D != 0 && D / 10 != s && (D % 10 == 3 || D % 10 == 4)) {
                const int partner = D % 10 == 3 ? D + 1 : D - 1;
                if (IsInTalon(partner) || holds(partner)) return his;
            }
        }
        return D;
    }

    // Talon closed or used up: follow, head and trump as the rules demand.
    if (L < 100) {
        const int s = L / 10;
        const int his = hi(s);
        if (his == 0) {
            if (hiT != 0 && points + pts(hiT) + pts(L) >= 66) return hiT;
            if (s <= 3 && CountSuit(trump, S) == 2 && !IsMasterCard(hiT, S)) return hiT;
            return loT;
        }
        if (his > L) return his;
        return lo(s);
    }
    if (hiT != 0) {
        if (IsMasterCard(hiT, S) && loT > L) return loT;
        if (hiT < L) return loT;
        return hiT;
    }
    return D;
}
