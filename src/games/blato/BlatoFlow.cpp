// The Sergeant Major flow: the timer-1 step (deal animation, card moves, a completed trick, the
// end of the deal animation, the host's next online deal), the turn clock, the deal order, the
// trick winner, sorting and the trump coding.
#include <utility>

#include "games/blato/Blato.h"
#include "games/table/Flight.h"
#include "platform/Log.h"

namespace {
using table::U;
} // namespace

std::array<int, 52> CBlato::DealOrder() const {
    std::array<int, 52> order{};
    const int d = m_Dealer >= 1 && m_Dealer <= 3 ? m_Dealer : 1;
    std::size_t k = 0;
    for (int n = 1; n <= 16; ++n)
        for (int seat = d, i = 0; i < 3; ++i, seat = blato::NextSeat(seat)) order[k++] = (seat - 1) * 16 + n;
    for (int slot = 49; slot <= 52; ++slot) order[k++] = slot;
    return order;
}

int CBlato::NextCardToDeal() {
    const std::array<int, 52> order = DealOrder();
    const CPoint deck = m_HomePos[0];
    for (std::size_t i = 0; i < 51; ++i) {
        if (i == 20) m_DeckImage = 2;
        if (i == 40) m_DeckImage = 1;
        if (m_ItemPos[U(order[i])] == deck) return order[i];
    }
    m_Dealing = false;
    m_Phase = 1;
    m_TurnCountdown = m_TurnLimit;
    return m_ItemPos[52] == deck ? 52 : 0;
}

void CBlato::HostDeal(bool redeal) {
    for (int s = 2; s <= 3; ++s)
        if (m_SeatPerson[U(s)]) m_SeatReady[U(s)] = false;
    m_Dealing = true;
    NewDeal(redeal);
    SendDealMessages();
    SendHands();
    if (m_pView && m_pView->IsWindow())
        if (std::unique_ptr<CDC> dc = m_pView->GetTableDC()) {
            DrawSeatNames(dc.get());
        }
    InvalidateAll(true);
    InvalidateBalances();
    m_TurnCountdown = m_TurnLimit;
}

unsigned CBlato::StepsWithWork() const {
    const bool allDown = m_TableCard[1] > 0 && m_TableCard[2] > 0 && m_TableCard[3] > 0;
    unsigned work = 0;
    // Flow: the host's next deal once both are ready, a full trick, a flying card, the deal.
    if ((m_Online && m_TableCreator && m_Phase == 6 && m_SeatReady[2] && m_SeatReady[3]) ||
        (m_TrickWinner == 0 && allDown) || m_Moving ||
        (m_Dealing && m_Phase < 2 && m_Phase != -15 && m_Phase != -10) || (!m_Dealing && m_Phase == 1))
        work |= kFlowWork;
    if (m_TrickWinner > 0 && (m_Local || m_Online)) work |= kGatherWork;
    // Online the announcements, draws, cards and the own turn's clock come from the table at any time.
    if (m_Online) return work | kBiddingWork | kPlayWork;
    if (!m_Local) return work;
    // The quota balloons, the dealer's turn, the talon, the redeal, the draws, the announcement.
    const bool free = m_Phase != -15 && m_Phase != -10;
    if ((m_Phase == 2 && m_BidStep == 0) || ((m_BidStep == 1 || m_BidStep == 2) && free) || m_Phase == -10 ||
        (m_Phase == -15 && m_AnnouncePending) || (!m_Dealing && m_Phase == 3 && m_BidStep == 0))
        work |= kBiddingWork;
    const bool play = m_Phase > 4 && m_TrickWinner < 1 && m_TricksPlayed < 16;
    const int seat = m_SeatOnTurn;
    if (play && ((!allDown && (seat == 2 || seat == 3)) || (seat == 1 && m_TableCard[1] == 0 && m_AutoRelease)))
        work |= kPlayWork;
    return work;
}

void CBlato::GameFlowStep() {
    if (m_Online && m_TableCreator && m_Phase == 6 && m_SeatReady[2] && m_SeatReady[3]) HostDeal(false);

    // A completed trick (one with the own card once that is back: the host's time-out card may
    // have come first).
    if (m_TrickWinner == 0 && !m_Moving && m_TableCard[1] > 0 && m_TableCard[2] > 0 && m_TableCard[3] > 0 &&
        !OwnCardOnItsWayHere()) {
        const int winner = TrickWinner();
        m_TrickWinner = winner;
        InvalidateBalances();
        if (m_TricksPlayed >= 1 && m_TricksPlayed <= 16) m_TrickWinnerHistory[U(m_TricksPlayed)] = winner;
        ++m_Balance[U(winner)];
        const CPoint p = m_ArrowPos[U(winner)];
        Invalidate(CRect(p.x - 4, p.y - 2, p.x + 34, p.y + 34), false);
        Log("trick " + IntToStr(m_TricksPlayed) + " to " + IntToStr(winner));
        SetTimer(CGameHost::kGatherTimer);
    }

    // One animation step.
    // A card that came while this one flew follows as soon as it lands, not a card-release time
    // later: else a watcher falls further behind with every trick, and the next deal sweeps away
    // the last cards it still holds.
    if (table::StepFlight(*this, !m_Dealing, [this](const CRect& r) { Invalidate(r, false); })) PlayQueuedCard();

    // The next card of the deal.
    if (m_Dealing && !m_Moving && m_Phase < 2 && m_Phase != -15 && m_Phase != -10) {
        const int layers = m_DeckImage;
        const int slot = NextCardToDeal();
        const CPoint deck = m_HomePos[0];
        if (layers != m_DeckImage)
            Invalidate(CRect(deck.x - 2, deck.y - 4, deck.x + m_CardWidth, deck.y + m_CardHeight), false);
        if (slot > 0) StartMove(m_ItemPos[U(slot)], m_HomePos[U(slot)], slot);
    }

    // The deal lies on the table.
    if (!m_Dealing && !m_Moving && m_Phase == 1) {
        m_Phase = 2;
        if (m_Online) m_TurnCountdown = m_TurnLimit;
        SortHands(0);
        DrawNow();
        SetTimer(CGameHost::kBiddingTimer);
    }
}

int CBlato::CountedSeat() const {
    if (!m_Online || !m_TableCreator || m_Watching) return 0;
    const auto person = [this](int s) { return s >= 2 && s <= 3 && m_SeatPerson[U(s)]; };
    // The first of the persons the host waits for.
    const auto firstOf = [&](const auto& waitsFor) {
        for (int s = 2; s <= 3; ++s)
            if (person(s) && waitsFor(s)) return s;
        return 0;
    };
    const int seat = m_SeatOnTurn;
    switch (m_Phase) {
    case 5: {
        const bool open = !(m_TableCard[1] > 0 && m_TableCard[2] > 0 && m_TableCard[3] > 0);
        return open && m_TrickWinner < 1 && m_TricksPlayed < 16 && person(seat) && m_TableCard[U(seat)] == 0 ? seat : 0;
    }
    case 3: return !m_Dealing && m_BidStep == 0 && person(m_Dealer) && !HasMessage2() ? m_Dealer : 0;
    case -15:
        // The takers' draws.
        if (m_AnnouncePending || m_Announcement <= 0) return 0;
        return firstOf([this](int s) { return m_PrevBalance[U(s)] > 0 && !m_DrawRequestsKnown[U(s)]; });
    case -10:
        // The dealer's talon exchange, or everybody's ready for the deal after a Pass.
        if (m_Announcement > 0) return person(m_Dealer) && !m_TalonExchangeReceived ? m_Dealer : 0;
        return firstOf([this](int s) { return !m_SeatReady[U(s)]; });
    case 6:
    case 7: return firstOf([this](int s) { return !m_SeatReady[U(s)]; });
    default: return 0;
    }
}

int CBlato::CountedLimit() const {
    // The talon exchange has two turns' time; after a deal the result box closes with the turn's
    // limit, and at a game's end the score sheet, the winner box and the New Game question follow.
    if (m_Phase == -10 && m_Announcement > 0) return 2 * m_TurnLimit;
    if (m_Phase == 6 || m_Phase == 7) return m_TurnLimit + (IsGameOver() ? m_TurnLimit + 2 * GetDialogTimeout() : 0);
    return m_TurnLimit;
}

void CBlato::TimeOutSeat(int seat, int count) {
    if (seat != CountedSeat() || m_Phase != 5) return;
    // The seat's own time-out: the first card the rules allow. It is taken here too only where the
    // server's order puts it among the seats' own cards.
    const int slot = FirstLegalSlot(seat);
    if (slot == 0 || m_Hand[U(slot)] <= 0) return;
    SendGame("$|o|" + IntToStr(seat) + "|" + IntToStr(CardsPlayed()) + "|" + IntToStr(m_Hand[U(slot)]));
}

void CBlato::RemoveSeat(int seat) {
    if (seat < 2 || seat > 3 || !m_SeatPerson[U(seat)]) return;
    // The server takes him off the table; its word that he left reaches everybody in one order, and
    // the host's computer plays the seat on from there.
    SendGame(table::LastTimeOutRemoval("blato", seat, m_Name[U(seat)]));
}

void CBlato::TurnClockTick() {
    if (m_Online && m_TableCreator && !m_Watching) {
        m_SeatClock.Configure(m_TurnLimit, m_TimeoutLimit);
        // A pause stretches the turn.
        if (m_TurnCountdown > 2 * m_TurnLimit) m_SeatClock.Pause(m_TurnCountdown);
        // Only the cards are turns: the announcement, the draws, the exchange and the readies are
        // waits for the person's word, the host takes nothing for him.
        m_SeatClock.Count(CountedSeat(), m_Phase == 5 ? 0 : CountedLimit());
        m_SeatClock.Tick(*this);
    }
    if (m_Watching || !m_Online || !PersonInvolved()) return;
    if (!m_Pause.empty()) Invalidate(CRect(656, 473, 780, 505), false);
    if (m_TurnCountdown > 0) --m_TurnCountdown;
    if (m_TurnCountdown == 5 && m_Phase > 2 && !m_Moving && m_SeatOnTurn == 1 && m_SoundOn == 1)
        m_Sound.Play(1113, "center", 0, 0);
    Invalidate(CRect(676, 475, 732, 505), false);
    if (m_TurnCountdown != 0) return;
    if (m_Phase == 3 && m_Dealer == 1 && m_AnnounceDlgShown) {
        m_TurnCountdown = m_TurnLimit;
        m_AnnounceDlg.SelectFirstAllowed();
    } else if (m_Phase == 4 && m_Dealer == 1) {
        m_TurnCountdown = m_TurnLimit;
        OnLButtonUp(CPoint(m_ButtonPos.x + 1, m_ButtonPos.y + 1));
    } else if (m_Phase == -15 && m_GetCardsDlgShown && !m_AnnouncePending) {
        m_GetCardsDlg.Close();
        m_TurnCountdown = m_TurnLimit;
    } else if (m_Phase == 7) {
        if (m_DealResultOpen) m_DealResultDlg.Close();
        else if (m_MatchResultOpen) m_MatchResultDlg.Close();
        m_TurnCountdown = m_TurnLimit;
    }
}

int CBlato::TrickWinner() {
    ++m_TricksPlayed;
    return TrickTaker();
}

int CBlato::TrickTaker() const {
    const auto& t = m_TableCard;
    if (t[1] > 1000 || t[2] > 1000 || t[3] > 1000) {
        for (int s = 1; s <= 3; ++s) {
            const int a = blato::NextSeat(s), b = blato::NextSeat(a);
            if (t[U(s)] > t[U(a)] && t[U(s)] > t[U(b)]) return s;
        }
    }
    const int suit = m_LedCard / 100;
    for (int code = suit * 100 + 14; code >= suit * 100 + 2; --code)
        for (int s = 1; s <= 3; ++s)
            if (t[U(s)] == code) return s;
    return 1;
}

void CBlato::SortHands(int mode) {
    const auto sortBlock = [this](int first, int last) {
        for (int pass = first; pass < last; ++pass)
            for (int i = first; i < last; ++i)
                if (m_Hand[U(i)] > m_Hand[U(i + 1)] && m_Hand[U(i + 1)] != 0) {
                    std::swap(m_Hand[U(i)], m_Hand[U(i + 1)]);
                    std::swap(m_SlotPicture[U(i)], m_SlotPicture[U(i + 1)]);
                }
    };
    if (mode == 2) {
        sortBlock(1, 16);
        return;
    }
    if (mode == 1)
        for (int slot = 1; slot <= 52; ++slot) m_Hand[U(slot)] = ToTrumpCode(m_Hand[U(slot)]);
    sortBlock(1, 16);
    sortBlock(17, 32);
    sortBlock(33, 48);
    if (mode == 1) sortBlock(49, 52);
}

int CBlato::ToTrumpCode(int code) const {
    if (m_Contract >= 1 && m_Contract <= 4) {
        const int low = m_Contract * 100;
        if (code > low && code < low + 100) return code + 1000 - low;
        return code;
    }
    if (m_Contract == 5) return code;
    return 0;
}

void CBlato::InvalidateBalances() {
    Invalidate(CRect(274, 386, 312, 412), true);
    Invalidate(CRect(636, 208, 684, 232), true);
    Invalidate(CRect(274, 136, 312, 157), true);
}
