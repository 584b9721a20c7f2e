// The four-player auction: one step per tick of timer 2, the local player's bidding box, and the
// bids that arrive from the table. Every client enters the same bids in the same turn order, so a
// received bid is held to the rule the bidding box applies: what one client refuses, all refuse.
#include <memory>
#include <string>

#include "app/InfoBar.h"
#include "games/belote/Belot4Players.h"
#include "platform/DC.h"

namespace {
int PreviousSeat(int seat) {
    return seat <= 1 ? 4 : seat - 1;
}
using belot::IsSeat;
} // namespace

bool CBelot4Players::TakeReceivedBid(int seat) {
    const int bid = TakeQueuedBid(seat);
    if (bid < 0) return false;
    EnterBid(seat, bid);
    ShowBid(seat, bid);
    return true;
}

void CBelot4Players::ShowBid(int seat, int code) {
    m_TurnCountdown = m_TurnLimit;
    if (m_Online && code > 0) m_Passes = 0;
    ShowBidLabel(seat, code, m_Bidder == 2 ? "right" : m_Bidder == 4 ? "left" : "center");
    m_Bidder = m_Bidder >= 4 ? 1 : m_Bidder + 1;
}

void CBelot4Players::ShowComputerBid(int seat) {
    const int code = ChooseComputerBid(seat);
    if (code >= belot::kClubs && code <= belot::kAllTrumps) m_DeclarerSeat = seat;
    ShowBidLabel(seat, code, m_Bidder == 2 ? "right" : m_Bidder == 4 ? "left" : "center");
    m_Bidder = m_Bidder >= 4 ? 1 : m_Bidder + 1;
}

void CBelot4Players::MakeComputerBid(int seat) {
    ShowComputerBid(seat);
}

void CBelot4Players::InvalidateBidLabel(int seat) {
    if (!IsSeat(seat)) return;
    const CPoint p = m_BalloonPos[static_cast<std::size_t>(seat)];
    InvalidateTable(CRect(p.x, p.y, p.x + 150, p.y + 25), true);
}

void CBelot4Players::InvalidateDealAreas() {
    for (int i = 1; i <= 32; ++i) {
        const CPoint p = m_HomePos[static_cast<std::size_t>(i)];
        InvalidateTable(CRect(p.x, p.y, p.x + m_CardWidth, p.y + m_CardHeight), true);
    }
    if (IsSeat(m_FirstPlayer)) {
        const CPoint n = m_NamePos[static_cast<std::size_t>(m_FirstPlayer)];
        InvalidateTable(CRect(n.x - 20, n.y, n.x, n.y + 15), true);
    }
    const CPoint d = m_HomePos[0];
    InvalidateTable(CRect(d.x - 2, d.y - 4, d.x + m_CardWidth, d.y + m_CardHeight), true);
}

void CBelot4Players::EndAuction() {
    InvalidateBidLabel(PreviousSeat(m_Bidder));
    m_Phase = 3;
    m_DealRestPending = true;
    if (m_SoundOn == 1) m_Sound.PlayEffect("deal", false);
}

void CBelot4Players::LocalBiddingTurn() {
    const CPoint p4 = m_BalloonPos[4];
    InvalidateTable(CRect(p4.x, p4.y, p4.x + 150, p4.y + 50), true);
    TakeLocalBid();
}

void CBelot4Players::BiddingStep() {
    if (m_Moving) return;
    if (m_Phase != 2 || m_DealFirstPending || m_DealRestPending) return;

    if (m_LocalGame) {
        if (m_Passes >= 4) {
            InvalidateBidLabel(PreviousSeat(m_Bidder));
            InvalidateDealAreas();
            NewDeal();
            InvalidateDealAreas();
        } else if (m_Passes == 3 && m_Contract > 0) {
            EndAuction();
        } else if (m_Bidder == 1) {
            LocalBiddingTurn();
        } else if (m_Bidder >= 2 && m_Bidder <= 4) {
            if (m_Bidder >= 3) InvalidateBidLabel(m_Bidder - 1);
            ShowComputerBid(m_Bidder);
        }
        return;
    }
    if (!m_Online) return;

    if (m_Passes >= 4) {
        InvalidateBidLabel(PreviousSeat(m_Bidder));
        m_Phase = 6;
        if (m_TableCreator) SeatWaitingPlayers();
        InvalidateDealAreas();
        if (!m_TableCreator && !m_Watching) SendGame("R");
        return;
    }
    if (m_Passes == 3 && m_Contract > 0) {
        EndAuction();
        return;
    }
    if (m_TableCreator) {
        if (m_Bidder == 1) {
            LocalBiddingTurn();
            return;
        }
        if (!IsSeat(m_Bidder)) return;
        const int seat = m_Bidder;
        if (m_SeatPerson[static_cast<std::size_t>(seat)]) {
            if (HasMessage2()) TakeReceivedBid(seat);
            return;
        }
        if (HasMessage2()) {
            // The person who held the seat bid before leaving it: the others have entered that bid.
            ReportToServer("Obiaviavane ot izliazal Client PL" + IntToStr(seat) +
                           " LU:" + m_StartName[static_cast<std::size_t>(seat)]);
            TakeReceivedBid(seat);
            return;
        }
        const int bid = ChooseComputerBid(seat);
        if (bid >= belot::kClubs && bid <= belot::kAllTrumps) m_DeclarerSeat = seat;
        JudgeBeforeOwnMove(true, seat);
        SendGame("$|m|" + IntToStr(bid));
        ShowBid(seat, bid);
        return;
    }
    if (m_Bidder == 1) {
        if (m_Watching) {
            if (HasMessage2()) TakeReceivedBid(1);
        } else if (!HasMessage2() || !TakeReceivedBid(1)) {
            // The host's pass for this seat, should it have come before the own bid.
            LocalBiddingTurn();
        }
        return;
    }
    if (IsSeat(m_Bidder) && HasMessage2()) {
        InvalidateBidLabel(m_Bidder - 1);
        TakeReceivedBid(m_Bidder);
    }
}
