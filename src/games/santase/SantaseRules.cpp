// The rules of a Schnapsen trick: the hand order, which card may be played, who takes a trick and
// what it carries, marriages, and the hand queries.
#include <algorithm>
#include <utility>

#include "games/santase/Santase.h"

namespace {
using santase::InSuit;
using table::U;
int SuitOf(int card) { return card > 100 ? 0 : card / 10; }
} // namespace

namespace santase {
std::array<int, 3> DealGamePoints(int p1, int p2, int closedBy, bool noTrick1, bool noTrick2) {
    std::array<int, 3> g{};
    if (p1 <= 65 && p2 <= 65) {
        if (closedBy == 1) g[2] = 3;
        else if (closedBy == 2) g[1] = 3;
    } else if (p1 > 65) {
        g[1] = noTrick2 || closedBy == 2 ? 3 : p2 < 33 ? 2 : 1;
    } else {
        g[2] = noTrick1 || closedBy == 1 ? 3 : p1 < 33 ? 2 : 1;
    }
    return g;
}
} // namespace santase

bool CSantase::IsCardAllowedFor(int seat, int slot) const {
    const int first = seat == 2 ? 7 : 1;
    if (slot < first || slot >= first + 6) return false;
    const int c = m_Hand[U(slot)];
    if (c == 0) return false;
    if (m_Phase == 2 || m_TrickLeader == seat) return true;
    const int led = m_LedCard;
    bool trump = false, trumpAbove = false, suit = false, suitAbove = false;
    for (int s = first; s < first + 6; ++s) {
        const int h = m_Hand[U(s)];
        if (h > 100) {
            trump = true;
            if (h > led) trumpAbove = true;
        }
        if (led < 100 && InSuit(h, SuitOf(led))) {
            suit = true;
            if (h > led) suitAbove = true;
        }
    }
    if (led > 100) {
        if (c < 100 && trump) return false;
        if (c > 100 && c < led && trumpAbove) return false;
        return true;
    }
    const bool follows = InSuit(c, SuitOf(led));
    if (!follows && suit) return false;
    if (!follows && c < 100 && trump) return false;
    if (follows && c < led && suitAbove) return false;
    return true;
}

bool CSantase::IsValidCard(int slot) const {
    if (m_Phase < 2 || m_Moving || m_SeatOnTurn != 1) return false;
    if (slot < 1 || slot > 6 || m_Hand[U(slot)] == 0) return false;
    if (m_Phase == 2 || m_TrickLeader == 1) return true;
    if (m_TableCard[1] != 0) return false;
    return IsCardAllowedFor(1, slot);
}

void CSantase::SortHand(int mode) {
    const auto sortSlots = [this](int first) {
        for (int pass = 0; pass < 6; ++pass)
            for (int i = first; i < first + 5; ++i)
                if (m_Hand[U(i)] > m_Hand[U(i + 1)] && m_Hand[U(i + 1)] != 0) {
                    std::swap(m_Hand[U(i)], m_Hand[U(i + 1)]);
                    std::swap(m_SlotPicture[U(i)], m_SlotPicture[U(i + 1)]);
                }
    };
    switch (mode) {
    case 0:
        for (int s = 1; s <= 24; ++s) m_Hand[U(s)] = RecodeCard(m_Hand[U(s)]);
        sortSlots(1);
        sortSlots(7);
        break;
    case 11: sortSlots(1); break;
    case 12: sortSlots(7); break;
    case 2: {
        int n = 24 - 2 * m_TricksPlayed;
        if (m_DrawState == 1 || m_DrawState == 2) ++n;
        n = std::clamp(n, 13, 24);
        for (int s = 13; s < n; ++s) {
            m_Hand[U(s)] = m_Hand[U(s + 1)];
            m_SlotPicture[U(s)] = m_SlotPicture[U(s + 1)];
        }
        for (int s = n; s <= 23; ++s) m_Hand[U(s)] = 0;
        break;
    }
    default: break;
    }
}

int CSantase::DecideTrick() {
    ++m_TricksPlayed;
    const int a = m_TableCard[1], b = m_TableCard[2];
    int value = CardPoints(a) + CardPoints(b);
    if (m_TricksPlayed == 12) value += 11;
    int winner;
    if (a > 100 || b > 100) {
        winner = a > b ? 1 : 2;
    } else {
        const int suit = SuitOf(m_LedCard);
        const bool fa = InSuit(a, suit), fb = InSuit(b, suit);
        if (fa && fb) winner = a > b ? 1 : 2;
        else winner = fa ? 1 : 2;
    }
    Points(winner) += value;
    return winner;
}

int CSantase::MarriageValue(int card, int seat) const {
    if (m_TrickLeader != seat || m_TricksPlayed < 1) return 0;
    const int j = card % 10;
    if (card > 106 || card < 11 || (j != 3 && j != 4)) return 0;
    const int partner = j == 3 ? card + 1 : card - 1;
    if (!HasCard(partner, seat)) return 0;
    return card > 100 ? 2 : 1;
}

bool CSantase::HasTrump(int seat) const {
    const int first = seat == 2 ? 7 : 1;
    for (int s = first; s < first + std::clamp(m_HandSize, 0, 6); ++s)
        if (m_Hand[U(s)] > 100) return true;
    return false;
}

bool CSantase::HasTrumpNine(int seat) const { return HasCard(101, seat); }

bool CSantase::HasCard(int card, int seat) const {
    if (card == 0) return false;
    const int first = seat == 2 ? 7 : 1;
    for (int s = first; s < first + std::clamp(m_HandSize, 0, 6); ++s)
        if (m_Hand[U(s)] == card) return true;
    return false;
}

int CSantase::CountSuit(int suit, int seat) const {
    const int first = seat == 2 ? 7 : 1;
    int n = 0;
    for (int s = first; s < first + std::clamp(m_HandSize, 0, 6); ++s) {
        const int c = m_Hand[U(s)];
        if (suit == m_Contract ? c > 100 : InSuit(c, suit)) ++n;
    }
    return n;
}

bool CSantase::MayExchange(int seat) const {
    return m_Phase == 2 && m_TrickLeader == seat && m_TricksPlayed >= 1 && m_TricksPlayed <= 4 &&
           HasTrumpNine(seat) && m_Hand[24] != 0;
}

bool CSantase::MayClose(int seat) const {
    return m_Phase == 2 && m_TrickLeader == seat && m_TricksPlayed >= 1 && m_TricksPlayed <= 4 &&
           !HasTrumpNine(seat);
}
