// The three-player play around the local player: the auction step and his bidding box, which of
// his cards the rules allow, his presses, playing his card (with the Belote and announcement
// questions), the timer-3 play step and the played-cards record. Every client enters the same bids
// and cards in the same turn order, so what arrives from the table is held to the rule the local
// box and the local card check apply: what one client refuses, all refuse.
#include <memory>
#include <string>

#include "app/InfoBar.h"
#include "games/belote/Belot3Players.h"
#include "online/OnlineText.h"
#include "platform/DC.h"
#include "platform/Shell.h"

namespace {
using belot::Group;
using table::U;
} // namespace

// ---- the auction ---------------------------------------------------------------------------------

bool CBelot3Players::TakeReceivedBid(int seat) {
    const int bid = TakeQueuedBid(seat);
    if (bid < 0) return false;
    EnterBid(seat, bid);
    ShowBid(seat, bid);
    return true;
}

void CBelot3Players::ShowBid(int seat, int code) {
    m_TurnCountdown = m_TurnLimit;
    if (m_Online && code > 0) m_Passes = 0;
    ShowBidLabel(seat, code, "center");
    m_Bidder = belot3::NextSeat(m_Bidder);
}

void CBelot3Players::ComputerBid(int seat) {
    if (!belot3::IsSeat(seat)) return;
    const int code = ChooseBid(seat);
    ShowBidLabel(seat, code, "center");
    m_Bidder = belot3::NextSeat(m_Bidder);
}

void CBelot3Players::InvalidateBidLabel(int seat, int height) {
    if (!belot3::IsSeat(seat)) return;
    const CPoint p = m_BalloonPos[U(seat)];
    InvalidateTable(CRect(p.x, p.y, p.x + 150, p.y + height), false);
}

void CBelot3Players::InvalidateFirstRound() {
    for (int seat = 1; seat <= 3; ++seat)
        for (int i = 8 * seat - 7; i <= 8 * seat - 3; ++i) {
            const CPoint p = m_HomePos[U(i)];
            InvalidateTable(CRect(p.x, p.y, p.x + m_CardWidth, p.y + m_CardHeight), true);
        }
}

void CBelot3Players::EndAuction() {
    InvalidateBidLabel(belot3::PreviousSeat(m_Bidder), 50);
    m_Phase = 3;
    m_DealRestPending = true;
    if (m_SoundOn == 1) m_Sound.PlayEffect("deal", false);
}

void CBelot3Players::LocalBiddingTurn() {
    InvalidateBidLabel(3, 50);
    TakeLocalBid();
}

void CBelot3Players::BiddingStep() {
    if (m_Moving) return;
    if (m_Phase != 2 || m_DealFirstPending || m_DealRestPending) return;
    const CPoint mark = belot3::IsSeat(m_FirstPlayer) ? m_ArrowPos[U(m_FirstPlayer)] : CPoint();

    if (m_LocalGame) {
        if (m_Passes >= 3) {
            InvalidateBidLabel(belot3::PreviousSeat(m_Bidder), 50);
            InvalidateTable(CRect(mark.x, mark.y, mark.x + 20, mark.y + 20), true);
            NewDeal();
            InvalidateFirstRound();
        } else if (m_Passes == 2 && m_Contract > 0) {
            EndAuction();
        } else if (m_Bidder == 1) {
            LocalBiddingTurn();
        } else if (m_Bidder == 2 || m_Bidder == 3) {
            if (m_Bidder == 3) InvalidateBidLabel(2, 50);
            ComputerBid(m_Bidder);
        }
        return;
    }
    if (!m_Online) return;

    if (m_Passes >= 3) {
        InvalidateBidLabel(belot3::PreviousSeat(m_Bidder), 50);
        InvalidateTable(CRect(mark.x, mark.y, mark.x + 20, mark.y + 20), true);
        m_Phase = 6;
        InvalidateFirstRound();
        if (belot3::IsSeat(m_FirstPlayer)) {
            const CPoint n = m_NamePos[U(m_FirstPlayer)];
            InvalidateTable(CRect(n.x - 20, n.y, n.x, n.y + 15), true);
        }
        const CPoint d = m_HomePos[0];
        InvalidateTable(CRect(d.x - 2, d.y - 4, d.x + m_CardWidth, d.y + m_CardHeight), true);
        if (!m_TableCreator && !m_Watching) SendGame("R");
        return;
    }
    if (m_Passes == 2 && m_Contract > 0) {
        EndAuction();
        return;
    }
    if (m_TableCreator) {
        if (m_Bidder == 1) {
            LocalBiddingTurn();
            return;
        }
        if (!belot3::IsSeat(m_Bidder)) return;
        const int seat = m_Bidder;
        if (m_SeatPerson[U(seat)]) {
            if (HasMessage2()) TakeReceivedBid(seat);
            return;
        }
        if (seat == 3) InvalidateBidLabel(2, 25);
        if (HasMessage2()) {
            // The person who held the seat bid before leaving it: the others have entered that
            // bid by the same rule, so it is entered here too.
            ReportToServer("Obiaviavane ot izliazal Client PL" + IntToStr(seat) + " LU:" + m_StartName[U(seat)]);
            TakeReceivedBid(seat);
            return;
        }
        const int bid = ChooseBid(seat);
        JudgeBeforeOwnMove(true, seat);
        SendGame("$|m|" + IntToStr(bid));
        ShowBid(seat, bid);
        return;
    }
    if (m_Bidder == 1) {
        if (m_Watching) {
            if (HasMessage2() && TakeReceivedBid(1)) InvalidateBidLabel(3, 25);
        } else if (!HasMessage2() || !TakeReceivedBid(1)) {
            // The host's pass for this seat, should it have come before the own bid.
            LocalBiddingTurn();
        }
        return;
    }
    if (belot3::IsSeat(m_Bidder) && HasMessage2()) {
        InvalidateBidLabel(belot3::PreviousSeat(m_Bidder), 25);
        TakeReceivedBid(m_Bidder);
    }
}

// ---- the rules of play ---------------------------------------------------------------------------

bool CBelot3Players::IsCardAllowedFor(int seat, int slot) const {
    if (!belot3::IsSeat(seat) || slot < 8 * seat - 7 || slot > 8 * seat) return false;
    const int card = m_Hand[U(slot)];
    const int group = Group(card);
    if (group == 0) return false;
    if (!belot3::IsSeat(m_Leader) || m_Leader == seat || m_LedCard == 0) return true;
    const bool third = belot3::NextSeat(seat) == m_Leader;
    const int led = m_LedCard, second = third ? m_TrickCard2 : 0;
    const int ledGroup = Group(led);
    auto holds = [&](auto pred) {
        for (int i = 8 * seat - 7; i <= 8 * seat; ++i)
            if (Group(m_Hand[U(i)]) != 0 && pred(m_Hand[U(i)])) return true;
        return false;
    };
    auto ofLed = [&](int c) { return Group(c) == ledGroup; };
    if (group != ledGroup && holds(ofLed)) return false;
    if (m_Contract == belot::kNoTrumps) return true;

    if (m_Contract == belot::kAllTrumps || ledGroup == 10) {
        if (group != ledGroup) return true;
        // Beat the highest card of the led group on the table when able.
        const int top = Group(second) == ledGroup && second > led ? second : led;
        return !(card < top && holds([&](int c) { return ofLed(c) && c > top; }));
    }
    if (m_Contract < 1 || m_Contract > 4 || group == ledGroup) return true;
    // Void in the plain suit led under a suit contract.
    auto trump = [](int c) { return Group(c) == 10; };
    if (group == 10) return true;
    if (!third || !trump(second)) return !holds(trump);
    return !holds([&](int c) { return trump(c) && c > second; });
}

// ---- presses and keys ----------------------------------------------------------------------------

void CBelot3Players::OnLButtonDown(CPoint p) {
    PressTable(p, 20, true);
}

void CBelot3Players::PlayOwnCard(int slot) {
    if (m_LocalGame)
        PlayCard(slot);
    else if (m_Online)
        PlayPlayerCard(slot);
}

// ---- the local player's card ---------------------------------------------------------------------

void CBelot3Players::ShowSeatAnnouncements(int seat, CDC* dc) {
    if (!belot3::IsSeat(seat)) return;
    const auto s = U(seat);
    auto kind = [](int code) {
        if (code >= 1 && code <= 6) return 1;
        if (code >= 11 && code <= 15) return 2;
        if (code >= 31 && code <= 36) return 3;
        return 0;
    };
    const int a = m_Announce[s][0], b = m_Announce[s][1];
    if (a > 0 && b > 0 && m_AnnounceShown[s][0] && m_AnnounceShown[s][1] && kind(a) != 0 && kind(a) == kind(b)) {
        ShowAnnouncement(seat, kind(a) == 1 ? 7 : kind(a) == 2 ? 16 : 37, 0, dc, true);
        return;
    }
    for (int k = 0; k < 2; ++k)
        if (m_Announce[s][U(k)] > 0 && m_AnnounceShown[s][U(k)]) ShowAnnouncement(seat, m_Announce[s][U(k)], k, dc, true);
}

void CBelot3Players::PlayCard(int slot) {
    if (slot < 1 || slot > 8 || m_Hand[U(slot)] == 0) return;
    const int c = m_Hand[U(slot)];
    RecordPlayedCard(slot);
    std::unique_ptr<CDC> dc = TableDC();
    const int trick = m_Trick >= 0 && m_Trick < 8 ? m_Trick : 0;

    AskBeloteAtCard(c, trick, m_SeatOnTurn, dc.get());

    if (m_Trick == 0) {
        if (belot3::IsSeat(m_FirstPlayer)) {
            const CPoint mark = m_ArrowPos[U(m_FirstPlayer)];
            InvalidateTable(CRect(mark.x, mark.y, mark.x + 20, mark.y + 20), true);
        }
        if (m_Watching) {
            const int t = belot3::IsSeat(m_SeatOnTurn) ? m_SeatOnTurn : 1;
            for (int k = 0; k < 2; ++k)
                if (m_Announce[U(t)][U(k)] > 0 && !m_AnnounceShown[U(t)][U(k)]) m_Announce[U(t)][U(k)] = 0;
            ShowSeatAnnouncements(t, dc.get());
        } else if (m_Announce[1][0] > 0 || m_Announce[1][1] > 0) {
            m_DlgAnnounce.SetChoices(false, GetAnnouncementName(m_Announce[1][0]), GetAnnouncementName(m_Announce[1][1]));
            if (m_DlgAnnounce.DoModal() == IDOK) {
                m_AnnounceShown[1][0] = m_DlgAnnounce.m_bAnnounce1 != 0;
                m_AnnounceShown[1][1] = m_DlgAnnounce.m_bAnnounce2 != 0;
                for (int k = 0; k < 2; ++k)
                    if (m_Announce[1][U(k)] <= 0 || !m_AnnounceShown[1][U(k)]) {
                        m_Announce[1][U(k)] = 0;
                        m_AnnounceShown[1][U(k)] = false;
                    }
                ShowSeatAnnouncements(1, dc.get());
                for (int k = 0; k < 2; ++k)
                    if (m_Announce[1][U(k)] > 0) SendDeclaration(false, k);
            } else {
                m_Announce[1] = {0, 0};
                m_AnnounceShown[1] = {false, false};
            }
            m_DlgAnnounce.m_bOpen = false;
        }
    }
    // The boxes ran their own message loop: a new deal may have come in meanwhile.
    if (m_Hand[U(slot)] != c || m_Phase < 5 || m_TableCard[1] != 0) return;

    if (m_Leader == 1)
        m_LedCard = c;
    else if (m_Leader == 2)
        m_TrickCard3 = c;
    else if (m_Leader == 3)
        m_TrickCard2 = c;
    m_TableCard[1] = c;
    m_ItemPos[33] = m_ItemPos[U(slot)];
    m_SlotPicture[33] = m_SlotPicture[U(slot)];
    StartMove(m_ItemPos[33], m_HomePos[33], 33);
    if (m_Leader != 2) m_SeatOnTurn = 2;
    if (m_LocalGame) RearmTimer(CGameHost::kPlayTimer);
    RemoveCard(slot);
    InvalidateHand(1);
    dc.reset();
    if (m_pView) m_pView->UpdateHoverCursor();
}

void CBelot3Players::PlayPlayerCard(int slot) {
    if (m_Watching) return;
    m_TurnCountdown = m_TurnLimit;
    if (m_SeatOnTurn != 1 || slot < 1 || slot > 8 || m_Hand[U(slot)] == 0 || m_TableCard[1] != 0) return;
    m_OwnCardTimedOut = false;
    const OwnCardCopy before = CopyBeforeOwnCard();
    PlayCard(slot);
    // Not played after all: the deal ended under a box, or the host's time-out card came.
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

void CBelot3Players::PlayOnTimeout() {
    for (int slot = 1; slot <= 8; ++slot) {
        if (!IsValidCard(slot) || m_Hand[1] == 0) continue;
        if (m_DlgAnnounce.m_bOpen) {
            m_DlgAnnounce.Close();
            m_TurnCountdown = m_TurnLimit;
        } else {
            PlayPlayerCard(slot);
        }
        return;
    }
}

// ---- the play step -------------------------------------------------------------------------------

void CBelot3Players::TakeRemoteCard(CardSource form) {
    const int t = form == CardSource::Watcher ? 1 : m_SeatOnTurn;
    if (!belot3::IsSeat(t)) return;
    const std::optional<std::string> taken = TakeQueuedCard(t);
    if (!taken) return;
    const int slot = CheckReceivedCard(t, *taken, form == CardSource::Host, IsPersonSeat(t));
    if (slot == 0) return;
    m_TurnCountdown = m_TurnLimit;
    if (form == CardSource::Watcher) {
        PlayCard(slot);
        return;
    }
    std::unique_ptr<CDC> dc = TableDC();
    const int c = PlaceReceivedCard(t, slot, dc.get());
    const auto ts = U(t);
    if (m_Trick == 0) {
        for (int k = 0; k < 2; ++k)
            if (m_Announce[ts][U(k)] > 0 && !m_AnnounceShown[ts][U(k)]) m_Announce[ts][U(k)] = 0;
        ShowSeatAnnouncements(t, dc.get());
    }
    StartMove(m_ItemPos[U(slot)], m_HomePos[U(32 + t)], 32 + t);
    if (form == CardSource::Host && (t == 3 || (t == 2 && !m_SeatPerson[3]))) RearmTimer(CGameHost::kPlayTimer);
    InvalidateHand(t);
    if (t == m_Leader)
        m_LedCard = c;
    else if (t == belot3::NextSeat(m_Leader))
        m_TrickCard2 = c;
    else
        m_TrickCard3 = c;
    RemoveCard(slot);
    if (m_TableCard[1] == 0 || m_TableCard[2] == 0 || m_TableCard[3] == 0) m_SeatOnTurn = belot3::NextSeat(t);
}

void CBelot3Players::PlayStep() {
    RunPlayStep(true);
}
