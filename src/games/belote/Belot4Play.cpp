// The four-player play around the local player: which of his cards the rules allow, his presses
// and keys, playing his card (with the Belote and announcement questions), the timer-3 play step,
// the automatic and timed plays and the played-cards record.
#include <memory>
#include <string>

#include "games/belote/Belot4Players.h"
#include "online/OnlineText.h"
#include "platform/DC.h"
#include "platform/Shell.h"

namespace {
using belot::Group;
using belot::IsSeat;
using table::U;
} // namespace

// ---- the rules of play -----------------------------------------------------------------------------

bool CBelot4Players::IsSeatPartnerWinning(int seat) const {
    if (!IsSeat(seat) || !IsSeat(m_Leader)) return false;
    const int cards[4] = {m_LedCard, m_TrickCard2, m_TrickCard3, m_TrickCard4};
    if (cards[0] == 0) return true;
    const int led = Group(cards[0]);
    int best = 0;
    for (int k = 1; k < 4 && cards[k] != 0; ++k) {
        const int c = cards[k], top = cards[best];
        const bool beats = Group(c) == 10 ? (Group(top) != 10 || c > top)
                                          : (Group(c) == led && Group(top) == led && c > top);
        if (beats) best = k;
    }
    const int winner = (m_Leader - 1 + best) % 4 + 1;
    const int partner = (seat + 1) % 4 + 1;
    return winner == partner;
}

bool CBelot4Players::IsPartnerWinning() const {
    return IsSeatPartnerWinning(m_SeatOnTurn);
}

bool CBelot4Players::IsCardAllowedFor(int seat, int slot) const {
    if (!IsSeat(seat) || slot < 8 * seat - 7 || slot > 8 * seat) return false;
    const int card = m_Hand[U(slot)];
    if (Group(card) == 0) return false;
    if (m_Leader == seat || m_LedCard == 0) return true;
    const int ledGroup = Group(m_LedCard);
    // The cards on the table before this seat's, in the order of play.
    const int before = (seat - m_Leader + 4) % 4;
    const int played[3] = {m_LedCard, m_TrickCard2, m_TrickCard3};
    auto highestOnTable = [&](int group) {
        int top = 0;
        for (int k = 0; k < before && k < 3; ++k)
            if (Group(played[k]) == group && played[k] > top) top = played[k];
        return top;
    };
    auto holds = [&](auto pred) {
        for (int i = 8 * seat - 7; i <= 8 * seat; ++i)
            if (Group(m_Hand[U(i)]) != 0 && pred(m_Hand[U(i)])) return true;
        return false;
    };
    const int group = Group(card);
    if (group != ledGroup && holds([&](int c) { return Group(c) == ledGroup; })) return false;
    if (m_Contract == belot::kNoTrumps) return true;
    if (m_Contract == belot::kAllTrumps || ledGroup == 10) {
        if (group != ledGroup) return true;
        const int top = highestOnTable(ledGroup);
        return !(card < top && holds([&](int c) { return Group(c) == ledGroup && c > top; }));
    }
    if (m_Contract < 1 || m_Contract > 4 || group == ledGroup) return true;
    // Void in a plain suit led under a suit contract.
    if (IsSeatPartnerWinning(seat)) return true; // never so while the partner has not played
    const int topTrump = highestOnTable(10);
    if (topTrump == 0) return group == 10 || !holds([](int c) { return Group(c) == 10; });
    if (!holds([&](int c) { return Group(c) == 10 && c > topTrump; })) return true;
    return group == 10 && card > topTrump;
}

// ---- presses and keys ------------------------------------------------------------------------------

void CBelot4Players::OnLButtonDown(CPoint p) {
    PressTable(p, 25, true);
}

void CBelot4Players::PlayOwnCard(int slot) {
    if (m_LocalGame)
        PlayCard(slot);
    else if (m_Online)
        PlayOwnCardOnline(slot);
}

// ---- the local player's card -----------------------------------------------------------------------

void CBelot4Players::PlayOwnCardOnline(int slot) {
    if (m_Watching) return;
    m_TurnCountdown = m_TurnLimit;
    if (m_SeatOnTurn != 1 || slot < 1 || slot > 8 || m_Hand[U(slot)] == 0 || m_TableCard[1] != 0) return;
    m_OwnCardTimedOut = false;
    const OwnCardCopy before = CopyBeforeOwnCard();
    PlayCard(slot);
    // Not played after all: the deal ended under a dialog, or the host's time-out card came.
    if (m_TableCard[1] == 0 || m_OwnCardTimedOut) return;
    JudgeBeforeOwnMove(false, 1);
    if (m_TableCreator) {
        if (!m_SeatPerson[2]) RearmTimer(CGameHost::kPlayTimer);
        SendGame(CardText('k', slot));
    } else {
        SendGame(CardText('l', slot));
        OwnCardSent(before);
    }
}

void CBelot4Players::ApplyHandKnowledge(int seat, int card, bool leadRule) {
    if (!IsSeat(seat)) return;
    const auto p = U(seat);
    const int group = Group(card);
    if (leadRule && m_Leader == seat && (m_Contract == belot::kNoTrumps || m_Contract == belot::kAllTrumps) &&
        group >= 1 && group <= 4 && card % 10 >= 1 && card % 10 <= 6) {
        const int top = LastCardOfSuit(seat, group);
        if (top != 0 && top != card && IsMasterCard(top)) m_SuitShown[p][U(group)] = true;
    }
    if (m_Leader == seat) return;
    const int led = Group(m_LedCard);
    if (led >= 1 && led <= 4 && group != led) m_KnownVoid[p][U(led)] = true;
    if (led == 10 && group != 10 && m_Contract >= 1 && m_Contract <= 4) m_KnownVoid[p][U(m_Contract)] = true;
    if (m_Leader != 4) return;
    // A lower card under a led one while no other lower card of the suit is left out: the last one.
    auto onlyLowerLeft = [&](int base, int k) {
        for (int i = 1; i < k; ++i)
            if (base + i != card && IsCardInHands(base + i)) return false;
        return true;
    };
    if (m_Contract == belot::kAllTrumps && led >= 1 && led <= 4) {
        const int k = m_LedCard % 10;
        if (k >= 2 && k <= 5 && group == led && card % 10 < k && onlyLowerLeft(led * 10, k))
            m_KnownVoid[p][U(led)] = true;
    }
    if (m_Contract >= 1 && m_Contract <= 4 && m_LedCard >= 102 && m_LedCard <= 104) {
        const int k = m_LedCard - 100;
        if (group == 10 && card - 100 < k && onlyLowerLeft(100, k)) m_KnownVoid[p][U(m_Contract)] = true;
    }
}

void CBelot4Players::PlayCard(int slot) {
    if (slot < 1 || slot > 8 || m_Hand[U(slot)] == 0) return;
    const int c = m_Hand[U(slot)];
    RecordPlayedCard(slot);
    std::unique_ptr<CDC> dc = TableDC();
    const int trick = m_Trick >= 0 && m_Trick < 8 ? m_Trick : 0;

    AskBeloteAtCard(c, trick, m_SeatOnTurn, dc.get());

    if (m_Trick == 0) {
        if (IsSeat(m_FirstPlayer)) {
            const CPoint n = m_NamePos[U(m_FirstPlayer)];
            InvalidateTable(CRect(n.x - 20, n.y, n.x, n.y + 15), true);
        }
        DeclareFirstTrickAnnouncements(IsSeat(m_SeatOnTurn) ? m_SeatOnTurn : 1, dc.get());
    }
    // The dialogs ran their own message loop: a new deal may have come in meanwhile.
    if (m_Hand[U(slot)] != c || m_Phase < 5 || m_TableCard[1] != 0) return;

    switch (m_Leader) {
    case 1:
        m_LedCard = c;
        break;
    case 4:
        m_TrickCard2 = c;
        break;
    case 3:
        m_TrickCard3 = c;
        break;
    case 2:
        m_TrickCard4 = c;
        break;
    default:
        break;
    }
    m_TableCard[1] = c;
    m_ItemPos[33] = m_ItemPos[U(slot)];
    m_SlotPicture[33] = m_SlotPicture[U(slot)];
    StartMove(m_ItemPos[U(slot)], m_HomePos[33], 33);
    if (m_Leader != 2) m_SeatOnTurn = 2;
    if (m_LocalGame) RearmTimer(CGameHost::kPlayTimer);
    ApplyHandKnowledge(1, c, true);
    RemoveCard(slot);
    InvalidateHand(1);
    dc.reset();
    if (m_pView) m_pView->UpdateHoverCursor();
}

// ---- the play step -----------------------------------------------------------------------------------

void CBelot4Players::TakeRemoteCard(CardSource form) {
    const int t = form == CardSource::Watcher ? 1 : m_SeatOnTurn;
    if (!IsSeat(t)) return;
    const std::optional<std::string> taken = TakeQueuedCard(t);
    if (!taken) return;
    const int slot = CheckReceivedCard(t, *taken, form == CardSource::Host, IsPersonSeat(t));
    if (slot == 0) return;
    m_TurnCountdown = m_TurnLimit;
    if (form == CardSource::Watcher) {
        m_ItemPos[33] = m_ItemPos[U(slot)];
        m_SlotPicture[33] = m_SlotPicture[U(slot)];
        PlayCard(slot); // records, shows, moves and removes it as the player's own

        return;
    }
    std::unique_ptr<CDC> dc = TableDC();
    const int c = PlaceReceivedCard(t, slot, dc.get());
    const auto ts = U(t);
    if (form == CardSource::Host && t != m_Leader) ApplyHandKnowledge(t, c, false);
    if (m_Trick == 0)
        for (int j = 0; j < 2; ++j) {
            if (m_Announce[ts][U(j)] <= 0) continue;
            if (m_AnnounceShown[ts][U(j)])
                ShowDeclaredAnnouncement(t, j, dc.get());
            else
                m_Announce[ts][U(j)] = 0;
        }
    StartMove(m_ItemPos[U(slot)], m_HomePos[U(32 + t)], 32 + t);
    if (form == CardSource::Host && (t == 4 || (t == 2 && !m_SeatPerson[3]) || (t == 3 && !m_SeatPerson[4])))
        RearmTimer(CGameHost::kPlayTimer);
    InvalidateHand(t);
    switch ((t - m_Leader + 4) % 4) {
    case 0:
        m_LedCard = c;
        break;
    case 1:
        m_TrickCard2 = c;
        break;
    case 2:
        m_TrickCard3 = c;
        break;
    default:
        m_TrickCard4 = c;
        break;
    }
    RemoveCard(slot);
    if (m_TableCard[1] == 0 || m_TableCard[2] == 0 || m_TableCard[3] == 0 || m_TableCard[4] == 0)
        m_SeatOnTurn = t % 4 + 1;
}

void CBelot4Players::PlayStep() {
    RunPlayStep(false);
}

// ---- automatic and timed plays ------------------------------------------------------------------------

void CBelot4Players::AutoReleaseCard() {
    if (m_DlgAnnounce.m_bOpen) return;
    auto play = [&](int slot) {
        if (IsForcedCard(slot)) PlayOwnCard(slot);
    };
    auto slotOf = [&](int card) { return OwnSlotOf(card); };
    if (m_Trick == 7) {
        play(1);
        return;
    }
    if (m_Leader == 1) return;
    const bool suit = m_Contract >= 1 && m_Contract <= 4;
    const int T = m_Contract;
    auto N = [&](int s) { return CountSuit(s, 1); };
    auto H = [&](int s) { return LastCardOfSuit(1, s); };
    auto below = [&](int s) {
        const int slot = slotOf(H(s));
        return slot > 1 ? m_Hand[U(slot - 1)] : 0;
    };
    const int ledGroup = Group(m_LedCard);
    const bool ledTrump = ledGroup == 10;
    const bool voidLed = ledGroup >= 1 && ledGroup <= 4 && N(ledGroup) == 0;
    auto trump = [](int c) { return c > 100; };

    // Rule 3: a single card of the led suit (or the single trump on a trump lead).
    for (int s = 1; s <= 4; ++s)
        if (ledGroup == s && !(suit && s == T) && N(s) == 1) return play(slotOf(H(s)));
    if (ledTrump && suit && N(T) == 1) return play(slotOf(H(T)));

    // One card beats `top` and the next lower one does not: the higher is forced.
    auto onlyOneBeats = [&](int s, int top) { return N(s) >= 2 && H(s) > top && below(s) < top; };
    if (m_Leader == 4) {
        if (suit && voidLed && N(T) == 1) return play(slotOf(H(T)));
        if (suit && ledTrump && onlyOneBeats(T, m_LedCard)) return play(slotOf(H(T)));
        if (m_Contract == belot::kAllTrumps)
            for (int s = 1; s <= 4; ++s)
                if (ledGroup == s && onlyOneBeats(s, m_LedCard)) return play(slotOf(H(s)));
        return;
    }
    if (m_Leader == 3) {
        if (suit && !IsPartnerWinning() && voidLed) {
            if (trump(m_TrickCard2) && N(T) == 1 && H(T) > m_TrickCard2) return play(slotOf(H(T)));
            if (trump(m_TrickCard2) && onlyOneBeats(T, m_TrickCard2)) return play(slotOf(H(T)));
            if (!trump(m_TrickCard2) && N(T) == 1) return play(slotOf(H(T)));
        }
        if (suit && ledTrump) {
            // The partner's trump lead may stand above the second card: beat the higher of the two.
            const int top = trump(m_TrickCard2) && m_TrickCard2 > m_LedCard ? m_TrickCard2 : m_LedCard;
            if (onlyOneBeats(T, top)) return play(slotOf(H(T)));
        }
        if (m_Contract == belot::kAllTrumps)
            for (int s = 1; s <= 4; ++s) {
                if (ledGroup != s) continue;
                const int top = IsPartnerWinning() ? m_LedCard : m_TrickCard2;
                if (onlyOneBeats(s, top)) return play(slotOf(H(s)));
            }
        return;
    }
    if (m_Leader == 2) {
        if (suit && !IsPartnerWinning() && voidLed) {
            if (trump(m_TrickCard3) && N(T) == 1 && H(T) > m_TrickCard3) return play(slotOf(H(T)));
            if (trump(m_TrickCard3) && onlyOneBeats(T, m_TrickCard3)) return play(slotOf(H(T)));
            if (!trump(m_TrickCard3) && N(T) == 1) return play(slotOf(H(T)));
        }
        if (suit && ledTrump && N(T) >= 2) {
            const int h = H(T), b = below(T);
            if (h > m_LedCard && h > m_TrickCard2 && h > m_TrickCard3 &&
                (b < m_LedCard || b < m_TrickCard2 || b < m_TrickCard3))
                return play(slotOf(h));
        }
        if (m_Contract == belot::kAllTrumps)
            for (int s = 1; s <= 4; ++s) {
                if (ledGroup != s || N(s) < 2) continue;
                const int h = H(s), b = below(s);
                if (IsPartnerWinning()) {
                    if (h > m_TrickCard2 && b < m_TrickCard2) return play(slotOf(h));
                } else if (h > m_LedCard && h > m_TrickCard3 && (b < m_LedCard || b < m_TrickCard3)) {
                    return play(slotOf(h));
                }
            }
    }
}

void CBelot4Players::PlayOnTimeout() {
    for (int slot = 1; slot <= 8; ++slot) {
        if (!IsValidCard(slot) || m_Hand[1] == 0) continue;
        if (m_DlgAnnounce.m_bOpen) {
            m_DlgAnnounce.Close();
            m_TurnCountdown = m_TurnLimit;
        } else {
            PlayOwnCardOnline(slot);
        }
        return;
    }
}
