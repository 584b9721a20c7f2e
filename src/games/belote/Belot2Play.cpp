// The two-player play around the local player: the auction step with his bidding box and the bids
// from the table, which of his cards the rules allow, his presses, playing his card (with the
// Belote and announcement questions), the timer-3 play step and the automatic and timed plays.
#include <memory>
#include <string>

#include "app/InfoBar.h"
#include "games/belote/Belot2Players.h"
#include "online/OnlineText.h"
#include "platform/DC.h"
#include "platform/Shell.h"

namespace {
using table::U;
int Other(int seat) {
    return seat == 1 ? 2 : 1;
}
// The plain suit 1..4 of a contract code, 0 for a trump of a suit contract or no card.
int SuitOf(int code) {
    if (code > 10 && code < 49 && code % 10 != 0 && code % 10 != 9) return code / 10;
    return 0;
}
bool IsTrump(int code) {
    return code > 100 && code <= 108;
}
} // namespace

// ---- the auction -------------------------------------------------------------------------------------

void CBelot2Players::InvalidateBidLabel(int seat, int height) {
    if (seat != 1 && seat != 2) return;
    const CPoint p = m_BalloonPos[U(seat)];
    InvalidateTable(CRect(p.x, p.y, p.x + 150, p.y + height), true);
}

void CBelot2Players::ShowBid(int code) {
    m_TurnCountdown = m_TurnLimit;
    if (m_Online && code > 0) m_Passes = 0;
    const int seat = m_Bidder;
    if (seat == 1 || seat == 2) ShowBidLabel(seat, code, "center");
    m_Bidder = Other(seat);
}

void CBelot2Players::MakeComputerBid(int seat) {
    if (seat != 2) return;
    const int code = ChooseComputerBid();
    ShowBidLabel(2, code, "center");
    m_Bidder = 1;
}

bool CBelot2Players::TakeReceivedBid(int seat) {
    const int bid = TakeQueuedBid(seat);
    if (bid < 0) return false;
    EnterBid(seat, bid);
    ShowBid(bid);
    return true;
}

void CBelot2Players::LocalBiddingTurn() {
    InvalidateBidLabel(2, 50);
    TakeLocalBid();
}

void CBelot2Players::EndBidding() {
    if (m_Online && !m_TableCreator && m_Bidder == 2)
        InvalidateBidLabel(1, 25);
    else if (m_Bidder == 1)
        InvalidateBidLabel(2, 50);
    m_Phase = 3;
    m_DealRestPending = true;
    if (m_SoundOn == 1) m_Sound.PlayEffect("deal", false);
}

void CBelot2Players::AllPassed() {
    if (m_Online && !m_TableCreator && m_Bidder == 2)
        InvalidateBidLabel(1, 25);
    else if (m_Bidder == 1)
        InvalidateBidLabel(2, 50);
    const int dealer = m_FirstPlayer == 2 ? 2 : 1;
    // The dealer's marker stands left of the dealer's name plate.
    const CPoint n = m_NamePos[U(dealer)];
    InvalidateTable(CRect(n.x - 20, n.y, n.x, n.y + 20), true);
    auto repaintSlots = [&](int first, int last) {
        for (int i = first; i <= last; ++i) {
            const CPoint p = m_HomePos[U(i)];
            InvalidateTable(CRect(p.x, p.y, p.x + m_CardWidth, p.y + m_CardHeight), true);
        }
    };
    if (m_LocalGame) {
        NewDeal();
        repaintSlots(1, 5);
        repaintSlots(9, 13);
        return;
    }
    m_Phase = 6;
    repaintSlots(1, 5);
    repaintSlots(9, 13);
    if (m_TableCreator) return;
    repaintSlots(17, 21);
    if (!m_Watching) SendGame("R");
}

void CBelot2Players::BiddingStep() {
    if (m_Moving) return;
    if (m_Phase != 2 || m_DealFirstPending || m_DealRestPending) return;
    if (!m_LocalGame && !m_Online) return;

    if (m_Passes >= 2) {
        AllPassed();
        return;
    }
    if (m_Passes == 1 && m_Contract > 0) {
        EndBidding();
        return;
    }
    if (m_LocalGame) {
        if (m_Bidder == 1)
            LocalBiddingTurn();
        else if (m_Bidder == 2)
            MakeComputerBid(2);
        return;
    }
    if (m_TableCreator) {
        if (m_Bidder == 1) {
            LocalBiddingTurn();
            return;
        }
        if (m_Bidder != 2) return;
        if (m_SeatPerson[2]) {
            if (HasMessage2()) TakeReceivedBid(2);
            return;
        }
        if (HasMessage2()) {
            // The person who held seat 2 bid before leaving it: the table has entered that bid,
            // so it is entered here too, under the same rule.
            ReportToServer("Obiaviavane ot izliazal Client PL2 LU:" + m_StartName[2]);
            TakeReceivedBid(2);
            return;
        }
        const int bid = ChooseComputerBid();
        JudgeBeforeOwnMove(true, 2);
        SendGame("$|m|" + IntToStr(bid));
        ShowBid(bid);
        return;
    }
    if (m_Bidder == 1) {
        if (!m_Watching) {
            // The host's pass for this seat, should it have come before the own bid.
            if (!HasMessage2() || !TakeReceivedBid(1)) LocalBiddingTurn();
        } else if (HasMessage2()) {
            TakeReceivedBid(1);
            InvalidateBidLabel(2, 50);
        }
        return;
    }
    if (m_Bidder == 2 && HasMessage2()) {
        InvalidateBidLabel(1, 25);
        TakeReceivedBid(2);
    }
}

// ---- the rules of play ----------------------------------------------------------------------------

bool CBelot2Players::IsCardAllowedFor(int seat, int slot) const {
    if ((seat != 1 && seat != 2) || slot < 8 * seat - 7 || slot > 8 * seat) return false;
    const int card = m_Hand[U(slot)];
    if (SuitOf(card) == 0 && !IsTrump(card)) return false;
    if (m_Leader == seat || m_LedCard == 0) return true;
    const int led = m_LedCard;
    auto holds = [&](auto pred) {
        for (int i = 8 * seat - 7; i <= 8 * seat; ++i) {
            const int c = m_Hand[U(i)];
            if ((SuitOf(c) != 0 || IsTrump(c)) && pred(c)) return true;
        }
        return false;
    };
    const int ledSuit = SuitOf(led);
    if (m_Contract == belot::kNoTrumps)
        return SuitOf(card) == ledSuit || !holds([&](int c) { return SuitOf(c) == ledSuit; });
    if (m_Contract == belot::kAllTrumps) {
        if (SuitOf(card) != ledSuit) return !holds([&](int c) { return SuitOf(c) == ledSuit; });
        return card > led || !holds([&](int c) { return SuitOf(c) == ledSuit && c > led; });
    }
    if (m_Contract < 1 || m_Contract > 4) return true;
    if (IsTrump(led)) {
        if (!IsTrump(card)) return !holds(IsTrump);
        return card > led || !holds([&](int c) { return IsTrump(c) && c > led; });
    }
    if (IsTrump(card)) return !holds([&](int c) { return SuitOf(c) == ledSuit; });
    if (SuitOf(card) == ledSuit) return true;
    return !holds([&](int c) { return SuitOf(c) == ledSuit || IsTrump(c); });
}

// ---- presses and keys ------------------------------------------------------------------------------

void CBelot2Players::OnLButtonDown(CPoint p) {
    PressTable(p, 20, false);
}

void CBelot2Players::PlayOwnCard(int slot) {
    if (m_LocalGame)
        PlayLocalCard(slot);
    else if (m_Online)
        SendLocalCard(slot);
}

// ---- the local player's card -----------------------------------------------------------------------

void CBelot2Players::PlayLocalCard(int slot, bool ask) {
    if (slot < 1 || slot > 8 || m_Hand[U(slot)] == 0) return;
    const int c = m_Hand[U(slot)];
    RecordPlayedCard(slot);
    std::unique_ptr<CDC> dc = TableDC();
    const int trick = m_Trick >= 0 && m_Trick < 8 ? m_Trick : 0;
    const int onTurn = m_SeatOnTurn == 2 ? 2 : 1;

    if (ask) AskBeloteAtCard(c, trick, onTurn, dc.get());

    if (m_Trick == 0) {
        const int dealer = m_FirstPlayer == 2 ? 2 : 1;
        const CPoint n = m_NamePos[U(dealer)];
        InvalidateTable(CRect(n.x - 20, n.y, n.x, n.y + 15), true);
        if (ask) {
            DeclareFirstTrickAnnouncements(onTurn, dc.get());
        } else {
            m_Announce[1] = {0, 0};
            m_AnnounceShown[1] = {false, false};
        }
    }
    // The dialogs ran their own message loop: a new deal may have come in meanwhile.
    if (m_Hand[U(slot)] != c || m_Phase < 5 || m_TableCard[1] != 0) return;

    m_TableCard[1] = c;
    m_ItemPos[33] = m_ItemPos[U(slot)];
    m_SlotPicture[33] = m_SlotPicture[U(slot)];
    StartMove(m_ItemPos[U(slot)], m_HomePos[33], 33);
    if (m_Leader == 1) {
        m_LedCard = c;
        m_SeatOnTurn = 2;
    } else {
        m_TrickCard2 = c;
    }
    if (m_LocalGame && m_pView) {
                m_pView->RearmSpeedTimer(CGameHost::kPlayTimer);
    }
    InvalidateHand(1);
    RemoveCard(slot);
    dc.reset();
    if (m_pView) m_pView->UpdateHoverCursor();
}

void CBelot2Players::SendLocalCard(int slot) {
    if (m_Watching) return;
    m_TurnCountdown = m_TurnLimit;
    if (m_SeatOnTurn != 1 || slot < 1 || slot > 8 || m_Hand[U(slot)] == 0 || m_TableCard[1] != 0) return;
    m_OwnCardTimedOut = false;
    const OwnCardCopy before = CopyBeforeOwnCard();
    PlayLocalCard(slot);
    // Not played after all: the deal ended under a dialog, or the host's time-out card came.
    if (m_TableCard[1] == 0 || m_OwnCardTimedOut) return;
    JudgeBeforeOwnMove(false, 1);
    if (!m_TableCreator) {
        SendGame(CardText('l', slot));
        OwnCardSent(before);
        return;
    }
    if (!m_SeatPerson[2] && m_pView) {
                m_pView->RearmSpeedTimer(CGameHost::kPlayTimer);
    }
    if (m_SeatPerson[2] || m_Watchers) SendGame(CardText('k', slot));
}

// ---- the play step -----------------------------------------------------------------------------------

int CBelot2Players::TakeReceivedCard(int seat) {
    if (seat != 1 && seat != 2) return 0;
    const std::optional<std::string> taken = TakeQueuedCard(seat);
    if (!taken) return 0;
    const std::string& text = *taken;
    const int n = text.size() == 1 && text[0] >= '1' && text[0] <= '8' ? text[0] - '0' : 0;
    const int slot = n == 0 ? 0 : n + 8 * (seat - 1);
    const std::string where = m_TableCreator ? "Server: " : "Client: ";
    const std::string facts = " Hand=" + IntToStr(m_Trick) + "Koi e na red=" + IntToStr(m_SeatOnTurn);
    if (n == 0 || m_Hand[U(slot)] == 0) {
        ReportToServer("Nevalidna Karta " + where + IntToStr(n) + facts);
        return 0;
    }
    // A person's card is held to the rules of play, as his own client held it.
    if (IsPersonSeat(seat) && !IsCardAllowedFor(seat, slot)) {
        ReportToServer("Nedopustima Karta " + where + IntToStr(n) + facts);
        return 0;
    }
    if (!m_TakenTimed) PersonMoved(seat);
    return slot;
}

void CBelot2Players::PlaceOpponentCard(int slot) {
    if (slot < 9 || slot > 16 || m_Hand[U(slot)] == 0) return;
    m_TurnCountdown = m_TurnLimit;
    RecordPlayedCard(slot);
    const int c = m_Hand[U(slot)];
    m_TableCard[2] = c;
    m_ItemPos[34] = m_ItemPos[U(slot)];
    m_SlotPicture[34] = m_SlotPicture[U(slot)];
    std::unique_ptr<CDC> dc = TableDC();
    const int trick = m_Trick >= 0 && m_Trick < 8 ? m_Trick : 0;
    if (IsBeloteCard(c, 2) && (m_TrickBelote[U(trick)] & (1u << 2))) {
        ShowBelote(2, dc.get(), true);
        m_Belote[2][0] += 1;
    }
    if (m_Trick == 0)
        for (int j = 0; j < 2; ++j) {
            if (m_Announce[2][U(j)] <= 0) continue;
            if (m_AnnounceShown[2][U(j)])
                ShowDeclaredAnnouncement(2, j, dc.get());
            else
                m_Announce[2][U(j)] = 0;
        }
    StartMove(m_ItemPos[U(slot)], m_HomePos[34], 34);
    InvalidateHand(2);
    if (m_Leader == 1)
        m_TrickCard2 = c;
    else
        m_LedCard = c;
    RemoveCard(slot);
    if (m_TableCard[1] == 0) m_SeatOnTurn = 1;
}

void CBelot2Players::TimedTurn() {
    if (!m_Watching) TimeOwnCard();
}

void CBelot2Players::PlayStep() {
    if (m_Moving) return;
    const bool inPlay = m_Phase >= 5 && m_TrickWinner < 1 && m_Trick < 8;
    const bool seat2May = inPlay && m_SeatOnTurn == 2;
    const bool seat1May = inPlay && m_SeatOnTurn == 1 && m_TableCard[1] == 0;

    if (m_LocalGame) {
        if (seat2May) {
            ComputerPlayCard(2);
            InvalidateHand(2);
        } else if (seat1May && m_AutoRelease && !m_DlgAnnounce.m_bOpen) {
            AutoReleaseCard();
        }
        return;
    }
    if (!m_Online) return;

    if (!m_TableCreator) {
        if (m_Watching && seat1May) {
            if (!HasMessage()) return;
            const int slot = TakeReceivedCard(1);
            if (slot == 0) return;
            m_TurnCountdown = m_TurnLimit;
            PlayLocalCard(slot); // records, shows, moves and removes it as the player's own
            return;
        }
        if (seat2May && m_TableCard[2] == 0) {
            if (!HasMessage()) return;
            const int slot = TakeReceivedCard(2);
            if (slot != 0) PlaceOpponentCard(slot);
            return;
        }
        // The host's time-out card for this seat, should it have come before the own one.
        if (!m_Watching && seat1May && HasMessage()) {
            if (const int slot = TakeReceivedCard(1)) {
                m_TurnCountdown = m_TurnLimit;
                PlayLocalCard(slot, false);
                m_OwnCardTimedOut = true;
                return;
            }
        }
        TimedTurn();
        return;
    }
    if (seat2May && m_TableCard[2] == 0) {
        if (m_SeatPerson[2]) {
            if (!HasMessage()) return;
            const int slot = TakeReceivedCard(2);
            if (slot == 0) return;
            PlaceOpponentCard(slot);
            if (m_pView) {
                                m_pView->RearmSpeedTimer(CGameHost::kPlayTimer);
            }
            return;
        }
        ComputerPlayCard(2);
        InvalidateHand(2);
        return;
    }
    TimedTurn();
}

// ---- automatic and timed plays ------------------------------------------------------------------------

void CBelot2Players::AutoReleaseCard() {
    if (m_DlgAnnounce.m_bOpen) return;
    auto play = [&](int slot) {
        if (IsForcedCard(slot)) PlayOwnCard(slot);
    };
    auto slotOf = [&](int card) { return OwnSlotOf(card); };
    if (m_Trick == 7) {
        play(1);
        return;
    }
    if (m_Leader != 2) return;
    const bool suit = m_Contract >= 1 && m_Contract <= 4;
    const int T = m_Contract;
    auto N = [&](int s) { return CountSuit(s, 1); };
    auto H = [&](int s) { return LastCardOfSuit(1, s); };
    auto below = [&](int s) {
        const int slot = slotOf(H(s));
        return slot > 1 ? m_Hand[U(slot - 1)] : 0;
    };
    const int ledSuit = SuitOf(m_LedCard);
    const bool ledTrump = IsTrump(m_LedCard);
    const bool voidLed = ledSuit != 0 && N(ledSuit) == 0;

    // A single card of the led suit (or the single trump on a trump lead).
    if (ledSuit != 0 && !(suit && ledSuit == T) && N(ledSuit) == 1) return play(slotOf(H(ledSuit)));
    if (ledTrump && suit && N(T) == 1) return play(slotOf(H(T)));

    // One card beats the led one and the next lower does not: the higher is forced.
    auto onlyOneBeats = [&](int s) { return N(s) >= 2 && H(s) > m_LedCard && below(s) < m_LedCard; };
    if (suit && voidLed && N(T) == 1) return play(slotOf(H(T)));
    if (suit && ledTrump && onlyOneBeats(T)) return play(slotOf(H(T)));
    if (m_Contract == belot::kAllTrumps && ledSuit != 0 && onlyOneBeats(ledSuit)) play(slotOf(H(ledSuit)));
}

void CBelot2Players::PlayOnTimeout() {
    for (int slot = 1; slot <= 8; ++slot) {
        if (!IsValidCard(slot)) continue;
        if (m_DlgAnnounce.m_bOpen) {
            m_DlgAnnounce.Close();
            m_TurnCountdown = m_TurnLimit;
        } else {
            SendLocalCard(slot);
        }
        return;
    }
}
