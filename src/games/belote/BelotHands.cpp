// Read-only questions about the hands and the trick on the table, for the computer players, the
// card checks and the announcements.
#include <algorithm>

#include "games/belote/Belot.h"

namespace {

bool InPlainSuit(int code, int suit) { return code > suit * 10 && code < suit * 10 + 10; }

// The suit group of a code: 1..4 plain, 100 the trumps, 0 none.
int GroupOf(int code) {
    if (code > 100 && code <= 108) return 100;
    if (code > 10 && code < 50 && code % 10 != 0) return code / 10;
    return 0;
}

} // namespace

namespace {
// The slots of a seat's remaining hand: first .. last (8p-7 .. 8p - tricks played).
struct Range {
    int first, last;
};
Range Remaining(int seat, int trick) {
    const int first = 8 * seat - 7;
    return {first, 8 * seat - std::max(0, std::min(trick, 8))};
}
using belot::IsSeat;
} // namespace

int CBelot::CountSuit(int suit, int seat) const {
    if (suit < 1 || suit > 4) return 0;
    int first = 1, last = 32;
    if (seat != 0) {
        if (!IsSeat(seat)) return 0;
        const Range r = Remaining(seat, m_Trick);
        first = r.first;
        last = r.last;
    }
    int n = 0;
    for (int i = first; i <= last; ++i) {
        const int c = m_Hand[static_cast<std::size_t>(i)];
        if (suit == m_Contract ? c > 100 : InPlainSuit(c, suit)) ++n;
    }
    return n;
}

int CBelot::FirstCardOfSuit(int seat, int suit) const {
    if (suit < 1 || suit > 4 || !IsSeat(seat)) return 0;
    const Range r = Remaining(seat, m_Trick);
    if (suit == m_Contract)
        for (int i = r.first; i <= r.last; ++i)
            if (m_Hand[static_cast<std::size_t>(i)] > 100) return m_Hand[static_cast<std::size_t>(i)];
    for (int i = r.first; i <= r.last; ++i)
        if (InPlainSuit(m_Hand[static_cast<std::size_t>(i)], suit)) return m_Hand[static_cast<std::size_t>(i)];
    return 0;
}

int CBelot::LastCardOfSuit(int seat, int suit) const {
    if (suit < 1 || suit > 4 || !IsSeat(seat)) return 0;
    const Range r = Remaining(seat, m_Trick);
    if (suit == m_Contract)
        for (int i = r.last; i >= r.first; --i)
            if (m_Hand[static_cast<std::size_t>(i)] > 100) return m_Hand[static_cast<std::size_t>(i)];
    for (int i = r.last; i >= r.first; --i)
        if (InPlainSuit(m_Hand[static_cast<std::size_t>(i)], suit)) return m_Hand[static_cast<std::size_t>(i)];
    return 0;
}

int CBelot::FindCardSlot(int card, int seat) const {
    if (!IsSeat(seat)) return 1;
    const Range r = Remaining(seat, m_Trick);
    for (int i = r.first; i <= r.last; ++i)
        if (m_Hand[static_cast<std::size_t>(i)] == card) return i;
    return r.first;
}

int CBelot::FindWeakestCardSlot(int seat) const {
    if (!IsSeat(seat)) return 1;
    const Range r = Remaining(seat, m_Trick);
    auto hand = [&](int i) { return m_Hand[static_cast<std::size_t>(i)]; };
    for (int index = 1; index <= 8; ++index)
        for (int i = r.first; i <= r.last; ++i)
            if (hand(i) > 10 && hand(i) < 50 && hand(i) % 10 == index) return i;
    for (int i = r.first; i <= r.last; ++i)
        if (hand(i) == 101 || hand(i) == 102) return i;
    for (int t = 103; t <= 108; ++t)
        for (int i = r.first; i <= r.last; ++i)
            if (hand(i) == t) return i;
    return r.first;
}

int CBelot::FindWeakestCard(int seat) const {
    if (!IsSeat(seat)) return 0;
    const Range r = Remaining(seat, m_Trick);
    for (int index = 1; index <= 8; ++index)
        for (int suit = 4; suit >= 1; --suit)
            for (int i = r.first; i <= r.last; ++i)
                if (m_Hand[static_cast<std::size_t>(i)] == suit * 10 + index) return suit * 10 + index;
    return 0;
}

bool CBelot::PlayerHasCard(int card, int seat, bool wholeHand) const {
    if (!IsSeat(seat) || card == 0) return false;
    const int first = 8 * seat - 7;
    const int last = wholeHand ? 8 * seat : 8 * seat - 3;
    for (int i = first; i <= last; ++i)
        if (m_Hand[static_cast<std::size_t>(i)] == card) return true;
    return false;
}

bool CBelot::IsCardInHands(int card) const {
    int last = 0;
    switch (m_PlayerCount) {
    case 4: last = 32; break;
    case 3: last = 24; break;
    case 2: last = 16; break;
    default: return false;
    }
    if (card == 0) return false;
    for (int i = 1; i <= last; ++i)
        if (m_Hand[static_cast<std::size_t>(i)] == card) return true;
    return false;
}

bool CBelot::NoHigherCardInHands(int card) const {
    const int group = GroupOf(card);
    if (group == 0) return true;
    const int top = group == 100 ? 109 : group * 10 + 10;
    for (int i = 1; i <= 32; ++i) {
        const int c = m_Hand[static_cast<std::size_t>(i)];
        if (c > card && c < top) return false;
    }
    return true;
}

bool CBelot::IsMasterCard(int card) const {
    if (!NoHigherCardInHands(card)) return false;
    const int group = GroupOf(card);
    if (group == 0) return true;
    for (int t : {m_LedCard, m_TrickCard2, m_TrickCard3})
        if (GroupOf(t) == group && t > card) return false;
    return true;
}

bool CBelot::IsBeloteCard(int card, int seat) const {
    if (!IsSeat(seat)) return false;
    const Range r = Remaining(seat, m_Trick);
    auto holds = [&](int c) {
        for (int i = r.first; i <= r.last; ++i)
            if (m_Hand[static_cast<std::size_t>(i)] == c) return true;
        return false;
    };
    if (m_Contract >= 1 && m_Contract <= 4) return (card == 103 && holds(104)) || (card == 104 && holds(103));
    if (m_Contract == 6) {
        const int suit = GroupOf(card);
        if (suit < 1 || suit > 4) return false;
        if (seat != m_Leader && GroupOf(m_LedCard) != suit) return false;
        return (card == suit * 10 + 3 && holds(suit * 10 + 4)) || (card == suit * 10 + 4 && holds(suit * 10 + 3));
    }
    return false;
}
