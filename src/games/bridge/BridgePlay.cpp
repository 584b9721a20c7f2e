// The card play: legality, playing a card, the trick, and the discard both computer players use.
#include <algorithm>
#include <iterator>

#include "games/bridge/BridgeEngine.h"

using bridge::NextSeat;
using bridge::Partner;
using bridge::SameSide;
using bridge::SideOf;

void BridgeEngine::SetHands(const int* cards52) {
    m_hand[0] = 0;
    for (int seat = 0; seat < 4; ++seat) {
        int* first = m_hand + seat * 13 + 1;
        std::copy(cards52 + seat * 13, cards52 + seat * 13 + 13, first);
        std::sort(first, first + 13);
    }
    std::copy(m_hand, m_hand + 53, m_dealRecord);
}

void BridgeEngine::StartPlay() {
    m_declarer = FindDeclarer();
    if (m_declarer == 0) {
        ReportFault("play started without a contract");
        return;
    }
    m_trickLeader = m_seatOnTurn = NextSeat(m_declarer);
    if (m_strain >= 1 && m_strain <= 4)
        for (int slot = 1; slot <= 52; ++slot)
            if (m_hand[slot] / 100 == m_strain)
                m_hand[slot] = m_hand[slot] % 100 + 500;
    m_tricksPlayed = 0;
    m_cardsPlayed = 0;
    m_trickCard1 = m_trickCard2 = m_trickCard3 = m_trickCard4 = 0;
    for (int& c : m_tableCard)
        c = 0;
    for (int& w : m_trickWinnerSide)
        w = 0;
    m_trickFullPause = false;
    m_phase = 4;
}

bool BridgeEngine::HasSuit(int suitBase, int seat) const {
    if (seat < 1 || seat > 4)
        return false;
    for (int slot = (seat - 1) * 13 + 1; slot <= seat * 13; ++slot)
        if (m_hand[slot] > 0 && m_hand[slot] - m_hand[slot] % 100 == suitBase)
            return true;
    return false;
}

bool BridgeEngine::IsLegalCard(int slot, int seat) const {
    if (seat < 1 || seat > 4 || slot < (seat - 1) * 13 + 1 || slot > seat * 13)
        return false;
    const int card = m_hand[slot];
    if (card == 0)
        return false;
    if (m_trickCard1 == 0)
        return true;
    const int led = m_trickCard1 / 100;
    if (HasSuit(led * 100, seat))
        return card / 100 == led;
    return true;
}

int BridgeEngine::FindCardSlot(int code) const {
    for (int slot = 0; slot <= 52; ++slot)
        if (m_hand[slot] == code)
            return slot;
    return 0;
}

bool BridgeEngine::PlayCardByCode(int code, int seat) {
    if (code <= 0 || seat < 1 || seat > 4)
        return false;
    for (int slot = (seat - 1) * 13 + 1; slot <= seat * 13; ++slot)
        if (m_hand[slot] == code) {
            if (!IsLegalCard(slot, seat))
                return false;
            const int before = m_cardsPlayed;
            PlayCard(slot);
            return m_cardsPlayed != before;
        }
    return false;
}

int BridgeEngine::TrickWinner() const {
    // Highest trump, else highest card of the led suit.
    const int led = m_trickCard1 / 100;
    int best = 0, winner = 0;
    for (int seat = 1; seat <= 4; ++seat) {
        const int c = m_tableCard[seat];
        const int s = c / 100;
        if ((s == led || s == 5) && c > best) {
            best = c;
            winner = seat;
        }
    }
    return winner ? winner : 1;
}

void BridgeEngine::RemoveCardFromHand(int slot) {
    if (slot < 1 || slot > 52)
        return;
    const int last = ((slot - 1) / 13 + 1) * 13;
    for (int i = slot; i < last; ++i)
        m_hand[i] = m_hand[i + 1];
    m_hand[last] = 0;
}

void BridgeEngine::PlayCard(int slot) {
    if (slot < 1 || slot > 52) {
        ReportFault("card slot " + std::to_string(slot) + " out of range");
        return;
    }
    const int seat = (slot - 1) / 13 + 1;
    if (m_trickCard4 != 0 || m_tricksPlayed >= 13 || m_trickLeader < 1 || seat != m_seatOnTurn) {
        ReportFault("seat " + std::to_string(seat) + " may not play now");
        return;
    }
    if (m_hand[slot] == 0) {
        int found = 0;
        for (int s = (seat - 1) * 13 + 1; s <= seat * 13 && !found; ++s)
            if (IsLegalCard(s, seat))
                found = s;
        if (!found) {
            ReportFault("seat " + std::to_string(seat) + " has no card to play");
            return;
        }
        slot = found;
    }
    const int card = m_hand[slot];
    OnCardPlaying(seat, card);
    const int leader = m_trickLeader;
    m_tableCard[seat] = card;
    switch ((seat - leader + 4) % 4) {
    case 0: m_trickCard1 = card; break;
    case 1: m_trickCard2 = card; break;
    case 2: m_trickCard3 = card; break;
    default: m_trickCard4 = card; break;
    }
    if (NextSeat(seat) == leader) {
        const int w = TrickWinner();
        ++m_tricksPlayed;
        m_trickWinnerSide[m_tricksPlayed] = SideOf(w);
        m_seatOnTurn = m_trickLeader = w;
        m_trickFullPause = true;
    } else {
        m_seatOnTurn = NextSeat(seat);
    }
    RemoveCardFromHand(slot);
    ++m_cardsPlayed;
    OnCardPlayed(seat, slot, card);
    RestartTurnClock();
}

void BridgeEngine::ClearTrick() {
    m_trickCard1 = m_trickCard2 = m_trickCard3 = m_trickCard4 = 0;
    for (int& c : m_tableCard)
        c = 0;
}

int BridgeEngine::WonBy(int side) const {
    int n = 0;
    for (int t = 1; t <= m_tricksPlayed && t <= 13; ++t)
        if (m_trickWinnerSide[t] == side)
            ++n;
    return n;
}

bool BridgeEngine::PlayLowest(int seat, int suit, const RemainingCardTable& t) {
    if (suit < 1 || suit > 5)
        return false;
    for (int pos = 13; pos >= 1; --pos)
        if (t.list[suit][pos].card != 0 && t.list[suit][pos].seat == seat && PlayCardByCode(t.list[suit][pos].card, seat))
            return true;
    return false;
}

bool BridgeEngine::PlayHighest(int seat, int suit, const RemainingCardTable& t) {
    if (suit < 1 || suit > 5)
        return false;
    for (int pos = 1; pos <= 13; ++pos)
        if (t.list[suit][pos].card != 0 && t.list[suit][pos].seat == seat && PlayCardByCode(t.list[suit][pos].card, seat))
            return true;
    return false;
}

bool BridgeEngine::PlayLowestAbove(int seat, int suit, int x, const RemainingCardTable& t) {
    if (suit < 1 || suit > 5)
        return false;
    for (int pos = 13; pos >= 1; --pos) {
        const auto& e = t.list[suit][pos];
        if (e.card != 0 && e.seat == seat && e.card > x && PlayCardByCode(e.card, seat))
            return true;
    }
    return false;
}

bool BridgeEngine::PlayFirstCard(int seat) {
    const int before = m_cardsPlayed;
    PlayCard((seat - 1) * 13 + 1);
    return m_cardsPlayed != before;
}

void BridgeEngine::ComputerPlayCard(int seat) {
    if (seat < 1 || seat > 4)
        return;
    if (m_dummy < 1 || m_dummy > 4) {
        ReportFault("computer play without a dummy");
        return;
    }
    const int before = m_cardsPlayed;
    if (SameSide(seat, m_dummy))
        DeclarerPlayCard(seat);
    else
        DefenderPlayCard(seat);
    if (m_cardsPlayed == before && m_strain >= 1 && m_strain <= 5) {
        // Every list ends in a card; should one not, the seat still plays rather than stall.
        ReportFault("no rule played a card for seat " + std::to_string(seat));
        for (int slot = (seat - 1) * 13 + 1; slot <= seat * 13; ++slot)
            if (PlayCardByCode(m_hand[slot], seat))
                break;
    }
}

int BridgeEngine::WeakSuitScore(int seat, int s) const {
    RemainingCardTable t;
    t.Build(m_hand);
    const int partner = Partner(seat);
    const int n = t.length[s];
    const int m = t.Count(s, seat), q = t.Count(s, partner);
    const int w = t.Lowest(s, seat);
    const int pos = t.PositionOfLowest(s, seat);
    const int o = t.OpponentsAbove(s, seat, w);
    // Nine cards still out count as the middle band.
    enum { kNone, kShort, kNarrow, kMiddle, kWide };
    const int band = n >= 10 ? kWide : n >= 5 ? kMiddle : n >= 3 ? kNarrow : n >= 1 ? kShort : kNone;
    const bool more = m > 1;
    int score = 0;
    if (pos == 1) {
        score += band == kWide ? 60 : band == kMiddle ? 58 : band == kNarrow ? 55 : 50;
    } else if (pos == 2) {
        if (o == 0)
            score += band == kWide || band == kMiddle ? 45 : band == kNarrow ? 40 : (m + q > 2 || more) ? 30 : 0;
        else if (o == 1)
            score += band == kWide     ? 35 + (more ? 5 : 0)
                     : band == kMiddle ? 25 + (more ? 5 : 0)
                     : band == kNarrow ? 20 + (more ? 7 : 0)
                                       : 10 + (more ? 5 : 0);
    } else if (pos == 3) {
        if (o == 0)
            score += band == kWide ? 25 : band == kMiddle ? 15 : band == kNarrow ? 5 : 0;
        else if (o == 1)
            score += band == kWide     ? 20 + (more ? 3 : 0)
                     : band == kMiddle ? 10 + (more ? 3 : 0)
                     : band == kNarrow ? (more ? 3 : 0)
                                       : 0;
        else if (o == 2)
            score += band == kWide ? 15 + (more ? 3 : 0) : band == kMiddle ? 5 + (more ? 3 : 0) : 0;
    } else if (pos == 4) {
        if (o == 0)
            score += band == kWide ? 8 : band == kNarrow ? 5 : 0;
        else if (o == 1)
            score += band == kWide ? (more ? 2 : 0) : band == kMiddle ? (more ? 6 : 0) : band == kNarrow ? 3 : 0;
        else if (o == 2)
            score += band == kWide && more ? 5 : 0;
    } else if (pos > 4 && (band == kWide || band == kMiddle)) {
        if (t.list[s][3].seat == seat)
            score += 7;
        if (t.list[s][2].seat == seat)
            score += 12;
        if (t.list[s][1].seat == partner)
            score += band == kWide ? 8 : 5;
    }
    if (m > q) {
        if (t.list[s][3].seat == partner)
            score += 2;
        if (t.list[s][2].seat == partner)
            score += 4;
        if (t.list[s][1].seat == partner)
            score += 7;
        score += m - (n - m - q) / 2;
    }
    if (s <= 4) {
        if (m == 0)
            score = 10000;
        else if (m_strain >= 1 && m_strain <= 4 && m < 3)
            score -= 5;
    } else {
        score += 3000;
    }
    return score;
}

void BridgeEngine::DiscardFromWeakestSuit(int seat) {
    if (seat < 1 || seat > 4)
        return;
    RemainingCardTable t;
    t.Build(m_hand);
    int score[6]{};
    int least = 0;
    for (int s = 1; s <= 5; ++s) {
        score[s] = WeakSuitScore(seat, s);
        if (s == 1 || score[s] < least)
            least = score[s];
    }
    for (int s = 1; s <= 5; ++s)
        if (t.Count(s, seat) > 0 && score[s] <= least && PlayLowest(seat, s, t))
            return;
    // The seat could follow suit after all (not as called): its lowest legal card.
    for (int s = 1; s <= 5; ++s)
        if (PlayLowest(seat, s, t))
            return;
}
