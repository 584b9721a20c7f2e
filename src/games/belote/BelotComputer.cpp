// The four-player computer's lead, master-card, trump and discard choices. Each is an ordered list of
// tests over the seat's hand and the cards still in play; the first match wins.
#include <algorithm>

#include "games/belote/Belot.h"

namespace {
constexpr int Card(int suit, int index) { return suit * 10 + index; }
} // namespace

// The slot of the first card of `suit` with index 1..maxIndex in the seat's remaining hand, 0 when none.
int CBelot::FirstSlotOfSuitBelow(int seat, int suit, int maxIndex) const {
    if (seat < 1 || seat > 4) return 0;
    const int first = 8 * seat - 7, last = 8 * seat - std::max(0, std::min(m_Trick, 8));
    for (int i = first; i <= last; ++i) {
        const int c = m_Hand[static_cast<std::size_t>(i)];
        if (c >= Card(suit, 1) && c <= Card(suit, maxIndex)) return i;
    }
    return 0;
}

// The seat holds `card` with `lower` beside it: every code strictly between the two is in no hand.
bool CBelot::HoldsBacked(int seat, int card, int lower) const {
    if (!PlayerHasCard(card, seat, true) || !PlayerHasCard(lower, seat, true)) return false;
    for (int c = lower + 1; c < card; ++c)
        if (IsCardInHands(c)) return false;
    return true;
}

int CBelot::ChooseLeadSlot(int seat) {
    if (m_PlayerCount != 4 || seat < 1 || seat > 4) return 0;
    const int p = seat;
    auto holds = [&](int c) { return PlayerHasCard(c, p, true); };
    auto out = [&](int c) { return IsCardInHands(c); };
    auto slot = [&](int c) { return FindCardSlot(c, p); };
    // Held `top` backed by the next lower held card of the suit, indices down to 1.
    auto backedDown = [&](int s, int top) {
        for (int k = top - 1; k >= 1; --k)
            if (HoldsBacked(p, Card(s, top), Card(s, k))) return true;
        return false;
    };

    if (m_Contract >= 1 && m_Contract <= 4) {
        const int next = p % 4 + 1, previous = (p + 2) % 4 + 1;
        const auto c = static_cast<std::size_t>(m_Contract);
        for (int s = 1; s <= 4; ++s)
            if (CountSuit(s, p) == 1 && holds(Card(s, 7)) && out(Card(s, 8))) return slot(Card(s, 7));
        const bool opponentsBid = m_BidMade[static_cast<std::size_t>(next)][c] ||
                                  m_BidMade[static_cast<std::size_t>(previous)][c];
        if (opponentsBid || m_Trick >= 6)
            for (int s = 1; s <= 4; ++s)
                if (holds(Card(s, 8)) && (holds(Card(s, 7)) || backedDown(s, 8))) return slot(Card(s, 8));
        for (int s = 1; s <= 4; ++s)
            if (CountSuit(s, p) == 1 && holds(Card(s, 6)) && (out(Card(s, 8)) || out(Card(s, 7))))
                return slot(Card(s, 6));
        for (int s = 1; s <= 4; ++s)
            if (CountSuit(s, p) == 1 && holds(Card(s, 5)) && (out(Card(s, 8)) || out(Card(s, 7)) || out(Card(s, 6))))
                return slot(Card(s, 5));
        for (int s = 1; s <= 4; ++s)
            if (CountSuit(s, p) == 1 && holds(Card(s, 4)) &&
                (out(Card(s, 8)) || out(Card(s, 7)) || out(Card(s, 6)) || out(Card(s, 5))))
                return slot(Card(s, 4));
        // Tens, kings, queens and jacks led with their next lower card beside them.
        for (int top : {7, 6, 5, 4})
            for (int s = 1; s <= 4; ++s) {
                if (CountSuit(s, p) <= 1 || !holds(Card(s, top))) continue;
                bool lowerAllGone = top <= 5;  // queens and jacks also go when nothing lower is left
                for (int k = 1; k < top && lowerAllGone; ++k) lowerAllGone = !out(Card(s, k));
                if (lowerAllGone || backedDown(s, top)) return slot(Card(s, top));
            }
        for (int s = 1; s <= 4; ++s)
            if (s != m_Contract && CountSuit(s, p) > 0) return slot(LastCardOfSuit(p, s));
        return 0;
    }
    if (m_Contract == 5 || m_Contract == 6)
        for (int index : {7, 6, 5, 4, 3})
            for (int s = 1; s <= 4; ++s)
                if (CountSuit(s, p) == 1 && holds(Card(s, index)) && !IsMasterCard(Card(s, index)))
                    return slot(Card(s, index));
    return 0;
}

int CBelot::ChooseAllTrumpsLeadSlot(int seat, int partner) {
    (void)partner;  // no rule reads it
    if (m_PlayerCount != 4 || m_Contract != 6 || seat < 1 || seat > 4) return 0;
    const int p = seat;
    auto holds = [&](int c) { return PlayerHasCard(c, p, true); };
    auto out = [&](int c) { return IsCardInHands(c); };
    auto shown = [&](int s, int slot) {
        m_SuitShown[static_cast<std::size_t>(p)][static_cast<std::size_t>(s)] = true;
        return slot;
    };
    const int queen = 3, king = 4, ten = 5, ace = 6, nine = 7, jack = 8;
    for (int s = 1; s <= 4; ++s)
        if (holds(Card(s, nine)) && CountSuit(s, p) > 2 && out(Card(s, jack)) && !holds(Card(s, jack)))
            return shown(s, holds(Card(s, queen)) && holds(Card(s, king)) ? FindCardSlot(Card(s, queen), p)
                                                                           : FindCardSlot(FirstCardOfSuit(p, s), p));
    for (int s = 1; s <= 4; ++s)
        if (holds(Card(s, nine)) && out(Card(s, jack)) && !holds(Card(s, jack)))
            if (const int slot = FirstSlotOfSuitBelow(p, s, 6)) return shown(s, slot);
    for (int s = 1; s <= 4; ++s)
        if (holds(Card(s, ace)) && (out(Card(s, jack)) || out(Card(s, nine))) && !holds(Card(s, jack)) &&
            !holds(Card(s, nine)))
            if (const int slot = FirstSlotOfSuitBelow(p, s, 5)) return shown(s, slot);
    for (int pass = 0; pass < 2; ++pass)
        for (int s = 1; s <= 4; ++s) {
            const int n = CountSuit(s, p);
            const bool countFits = pass == 0 ? (n == 3 || n == 4) : n == 2;
            if (holds(Card(s, jack)) && CountSuit(s, 0) > 6 && countFits && !holds(Card(s, nine)))
                if (const int slot = FirstSlotOfSuitBelow(p, s, 5)) return shown(s, slot);
        }
    for (int s = 1; s <= 4; ++s)
        if (holds(Card(s, ten)) && (out(Card(s, jack)) || out(Card(s, nine)) || out(Card(s, ace))) &&
            !holds(Card(s, jack)) && !holds(Card(s, nine)) && !holds(Card(s, ace)))
            if (const int slot = FirstSlotOfSuitBelow(p, s, 4)) return shown(s, slot);
    return 0;
}

int CBelot::FindMasterCardSlot(int seat, int next, int partner, int previous) {
    (void)partner;  // no rule reads it
    if (seat < 1 || seat > 4 || m_Leader < 1 || m_Leader > 4) return 0;
    const int p = seat, t = m_Contract >= 1 && m_Contract <= 4 ? m_Contract : 0;
    auto slotOf = [&](int c) {
        const int first = 8 * p - 7, last = 8 * p - std::max(0, std::min(m_Trick, 8));
        for (int i = first; i <= last; ++i)
            if (m_Hand[static_cast<std::size_t>(i)] == c) return i;
        return 0;
    };
    auto voidOf = [&](int s, int st) {
        return s >= 1 && s <= 4 && st >= 1 && st <= 4 &&
               m_KnownVoid[static_cast<std::size_t>(s)][static_cast<std::size_t>(st)];
    };
    const int place = (p - m_Leader + 4) % 4 + 1;
    if (place == 1) {
        for (int k = 8; k >= 1; --k)
            for (int s = 1; s <= 4; ++s) {
                if (s == t) continue;
                const int c = Card(s, k), slot = slotOf(c);
                if (slot == 0 || (k != 8 && !IsMasterCard(c))) continue;
                if (CountSuit(s, next) == 0 && CountSuit(t, next) != 0) continue;
                if (CountSuit(s, previous) == 0 && CountSuit(t, previous) != 0) continue;
                return slot;
            }
        return 0;
    }
    const int led = m_LedCard;
    if (led <= 10 || led >= 50) return 0;  // nothing led, or a trump
    if (place == 3 && m_TrickCard2 > 100) return 0;
    if (place == 4 && m_TrickCard3 > 100) return 0;
    const int s = led / 10;
    const bool nextMayTrump = !voidOf(next, s) || voidOf(next, t);
    for (int k = 8; k >= 2; --k) {
        const int c = Card(s, k), slot = slotOf(c);
        if (slot == 0) continue;
        bool passes = false;
        if (place == 4) passes = k == 8 || IsMasterCard(c);
        else if (k == 8) passes = nextMayTrump;
        else if (k >= 5) passes = IsMasterCard(c) && nextMayTrump;
        else passes = IsMasterCard(c);
        if (passes) return slot;
    }
    return 0;
}

// The master card worth cashing from the seat's place in the trick: the same ordered tests, aces
// first (the suit-contract card choice asks by this name).
int CBelot::FindCheapestMasterCardSlot(int seat, int next, int partner, int previous) {
    return FindMasterCardSlot(seat, next, partner, previous);
}

int CBelot::ChooseTrumpCard(int seat) {
    if (m_Contract < 1 || m_Contract > 4 || seat < 1 || seat > 4) return 0;
    const int p = seat, n = CountSuit(m_Contract, p);
    if (n == 1) return FirstCardOfSuit(p, m_Contract);
    if (n == 2) {
        const int top = LastCardOfSuit(p, m_Contract);
        return IsMasterCard(top) ? 0 : top;
    }
    if (n < 3) return 0;
    auto holds = [&](int c) { return PlayerHasCard(c, p, true); };
    // A trump backed by a lower one (the eight at the lowest), every trump between them gone.
    auto backed = [&](int top) {
        for (int lower = top - 1; lower >= 102; --lower)
            if (HoldsBacked(p, top, lower)) return true;
        return false;
    };
    if (!holds(108) && backed(107)) return 107;
    if (backed(106)) return 106;
    if (backed(105)) return 105;
    if (holds(104) && (holds(103) || holds(102))) return 104;
    return 0;
}

int CBelot::ChooseDiscardSlot(int seat) {
    if (m_PlayerCount != 4 || seat < 1 || seat > 4) return 0;
    const int p = seat;
    enum Cond { None, NotMaster, BottomBelow, LongNotMaster };
    struct Line {
        int top;
        Cond cond;
        int below;
    };
    static constexpr Line kNoTrumpLines[] = {
        {1, NotMaster, 0},     {2, NotMaster, 0},   {8, BottomBelow, 3}, {3, NotMaster, 0}, {8, BottomBelow, 4},
        {4, NotMaster, 0},     {8, BottomBelow, 5}, {5, NotMaster, 0},   {8, BottomBelow, 6}, {6, LongNotMaster, 0},
        {6, NotMaster, 0},     {8, BottomBelow, 7}, {7, LongNotMaster, 0}, {7, NotMaster, 0}, {8, BottomBelow, 8}};
    static constexpr Line kSuitLines[] = {
        {1, None, 0},        {2, None, 0},      {3, None, 0},        {8, BottomBelow, 4},
        {4, None, 0},        {8, BottomBelow, 5}, {5, None, 0},      {8, BottomBelow, 6},
        {6, NotMaster, 0},   {8, BottomBelow, 7}, {7, NotMaster, 0}, {8, BottomBelow, 8}};
    const bool suitContract = m_Contract >= 1 && m_Contract <= 4;
    if (!suitContract && m_Contract != 5 && m_Contract != 6) return 0;
    const Line* lines = suitContract ? kSuitLines : kNoTrumpLines;
    const int count = suitContract ? 12 : 15;
    for (int l = 0; l < count; ++l)
        for (int s = 1; s <= 4; ++s) {
            const int top = LastCardOfSuit(p, s);
            if (top == 0 || top > 100 || top % 10 != lines[l].top) continue;
            const int bottom = FirstCardOfSuit(p, s);
            bool match = false;
            switch (lines[l].cond) {
            case None: match = true; break;
            case NotMaster: match = !IsMasterCard(top); break;
            case BottomBelow: match = bottom % 10 < lines[l].below; break;
            case LongNotMaster: match = CountSuit(s, p) > 2 && !IsMasterCard(top); break;
            }
            if (match) return FindCardSlot(bottom, p);
        }
    return 0;
}
