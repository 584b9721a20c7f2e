// The timer steps of a Schnapsen deal: dealing, the exchange and the draws, closing each trick,
// gathering it, the host's next online deal and the turn clock.
#include "games/santase/Santase.h"
#include "games/table/Flight.h"
#include "platform/Log.h"

namespace {
using table::U;
} // namespace

unsigned CSantase::StepsWithWork() const {
    if (!m_LocalGame && !m_Online) return 0;
    const auto either = [](int v, int a, int b) { return v == a || v == b; };
    const bool exchange = (either(m_ExchangeState, 1, 2) || either(m_ExchangeState, 10, 20)) && m_Phase == 2;
    const bool draw = (either(m_DrawState, 1, 2) || either(m_DrawState, 10, 20)) && m_TricksPlayed < 7;
    const bool block = m_Moving || m_Dealing || exchange || draw ||
                       (m_TrickWinner == 0 && m_TableCard[1] != 0 && m_TableCard[2] != 0) ||
                       (m_TableCreator || m_LocalGame ? m_Phase < 2 : m_Phase == 1);
    const bool blockRuns = m_LocalGame ? !m_DealOver : !m_TableCreator || !m_DealOver;
    unsigned work = 0;
    if (blockRuns && block) work |= kFlowWork;
    // The host's next deal once both are ready; a watcher's moves that came while it was busy.
    if (m_Online && m_TableCreator && m_DealOver && (m_SeatReady[2] || !m_SeatPerson[2]) && m_SeatReady[1] &&
        m_Phase > 0)
        work |= kFlowWork;
    if (m_Online && m_Watching && !m_DealOver && HasMessage()) work |= kFlowWork;
    if (!m_DealOver && m_TrickWinner > 0) work |= kGatherWork;
    // Online the cards and the own turn's clock come from the table at any time.
    if (m_Online) return work | kPlayWork;
    if (!m_DealOver) {
        const bool ends = m_DlgRezultat.m_nDealPoints1 > 65 || m_DlgRezultat.m_nDealPoints2 > 65 || m_HandSize == 0;
        const bool play = (m_Phase == 2 || m_Phase == 3) && m_TrickWinner == 0 && m_HandSize > 0;
        if (ends || (play && m_SeatOnTurn == 2 && m_TableCard[2] == 0) ||
            (play && m_SeatOnTurn == 1 && m_TableCard[1] == 0 && m_AutoRelease))
            work |= kPlayWork;
    }
    return work;
}

void CSantase::GameFlowStep() {
    if (!m_LocalGame && !m_Online) return;
    const bool movingBefore = m_Moving;
    if (m_LocalGame) {
        if (!m_DealOver) FlowBlock();
    } else {
        HostNextDeal();
        if (!m_TableCreator || !m_DealOver) FlowBlock();
    }
    // A move that started or ended goes on at once.
    if (m_Moving != movingBefore) {
        if (m_LocalGame) {
            if (!m_DealOver) FlowBlock();
        } else if (!m_TableCreator || !m_DealOver) {
            FlowBlock();
        }
    }
    // A watcher takes the moves that came while its table was busy as soon as it is free: one a
    // card-release tick would leave it ever further behind the players, and their next deal would
    // cut its own short.
    if (m_Online && m_Watching && !m_DealOver && HasMessage()) PlayStep();
}

void CSantase::FlowBlock() {
    const auto cardRect = [this](int slot) {
        const CPoint p = m_ItemPos[U(slot)];
        return CRect(p.x, p.y, p.x + m_CardWidth, p.y + m_CardHeight);
    };

    // a. The exchange of the trump nine: the nine goes under the talon, the trump card to the hand.
    if ((m_ExchangeState == 1 || m_ExchangeState == 2) && !m_Moving && m_Phase == 2) {
        const int seat = m_ExchangeState;
        const int slot = FindCardSlot(101, seat);
        if (m_Hand[U(slot)] == 101 && m_Hand[24] != 0) {
            m_ExchangeState *= 10;
            CPicture* nine = m_SlotPicture[U(slot)];
            m_ItemPos[U(slot)] = m_HomePos[U(slot)];
            RemoveCard(slot);
            InvalidateHand(seat);
            const int last = seat == 1 ? 6 : 12;
            m_Hand[U(last)] = m_Hand[24];
            m_SlotPicture[U(last)] = m_SlotPicture[24];
            m_Hand[24] = 101;
            m_SlotPicture[24] = nine;
            m_ItemPos[U(last)] = santase::kTrumpHome;
            StartMove(m_ItemPos[U(last)], m_HomePos[U(last)], last);
        } else {
            m_ExchangeState = 0;
        }
    }
    // b. Exchange done.
    if ((m_ExchangeState == 10 || m_ExchangeState == 20) && !m_Moving && m_Phase == 2) {
        const int seat = m_ExchangeState / 10;
        SortHand(seat == 1 ? 11 : 12);
        InvalidateHand(seat);
        m_ExchangeState = 0;
    }
    // c. The second seat draws.
    if ((m_DrawState == 1 || m_DrawState == 2) && !m_Moving && m_TricksPlayed < 7 && m_Phase == 2) {
        const int first = m_DrawState;
        m_DrawState *= 10;
        SortHand(first == 1 ? 11 : 12);
        InvalidateHand(first);
        const int last = first == 1 ? 12 : 6;
        if (m_TricksPlayed < 6) {
            m_Hand[U(last)] = m_Hand[13];
            m_SlotPicture[U(last)] = m_SlotPicture[13];
            m_ItemPos[U(last)] = m_ItemPos[13];
        } else {
            m_Hand[U(last)] = m_Hand[24];
            m_SlotPicture[U(last)] = m_SlotPicture[24];
            m_ItemPos[U(last)] = m_ItemPos[24];
            m_Hand[24] = 0;
            m_Phase = 3;
            InvalidateCard(0);
        }
        StartMove(m_ItemPos[U(last)], m_HomePos[U(last)], last);
        if (m_TricksPlayed == 6) InvalidateTable(cardRect(24), false);
        else SortHand(2);
    }
    // d. Draw done.
    if ((m_DrawState == 10 || m_DrawState == 20) && !m_Moving && m_TricksPlayed < 7) {
        SortHand(m_DrawState == 10 ? 12 : 11);
        InvalidateHand(m_DrawState == 10 ? 2 : 1);
        m_DrawState = 0;
    }
    // e. Both cards down: the trick is decided.
    if (m_TrickWinner == 0 && !m_Moving && m_TableCard[1] != 0 && m_TableCard[2] != 0) {
        if (m_BalloonSeat != 0) {
            m_BalloonSeat = m_BalloonKind = 0;
            for (int s = 1; s <= 2; ++s) {
                const CPoint b = m_BalloonPos[U(s)];
                InvalidateTable(CRect(b.x, b.y, b.x + 190, b.y + 25), false);
            }
        }
        m_TrickWinner = DecideTrick();
        if (m_Phase == 3 || m_ClosedBy != 0) --m_HandSize;
        InvalidateScores();
        if (m_TricksPlayed >= 1 && m_TricksPlayed <= 12) m_TrickWinnerHistory[U(m_TricksPlayed)] = m_TrickWinner;
        m_NoTrick[U(m_TrickWinner)] = false;
        const CPoint a = m_ArrowPos[U(m_TrickWinner)];
        InvalidateTable(CRect(a.x - 2, a.y - 2, a.x + 34, a.y + 34), false);
        RearmTimer(CGameHost::kGatherTimer);
    }
    // f. One step of the moving card.
    table::StepFlight(*this, !m_Dealing, [this](const CRect& r) { InvalidateTable(r, false); });
    // g. Dealing.
    if (m_Dealing && !m_Moving && m_Phase < 2) {
        const int slot = NextDealSlot();
        StartMove(m_ItemPos[U(slot)], m_HomePos[U(slot)], slot);
        if (!m_Dealing) InvalidateCard(24);
    }
    // h. Start of play.
    if (!m_Dealing && !m_Moving && (m_TableCreator || m_LocalGame ? m_Phase < 2 : m_Phase == 1)) {
        m_Phase = 2;
        SortHand(0);
        DrawWholeTable();
        if (m_TableCreator) m_TurnCountdown = m_TurnLimit;
        if (m_pView) m_pView->Invalidate(false);
        RearmTimer(CGameHost::kPlayTimer);
    }
}

int CSantase::NextDealSlot() {
    if (!m_Dealing) return 1;
    static constexpr int kOrder1[12] = {1, 2, 3, 7, 8, 9, 4, 5, 6, 10, 11, 12};
    static constexpr int kOrder2[12] = {7, 8, 9, 1, 2, 3, 10, 11, 12, 4, 5, 6};
    const int* order = m_Dealer == 2 ? kOrder2 : kOrder1;
    for (int k = 0; k < 12; ++k) {
        if (k == 11) {
            m_Dealing = false;
            m_Phase = 1;
        }
        if (m_ItemPos[U(order[k])] == santase::kTalonHome) return order[k];
    }
    m_TurnCountdown = m_TurnLimit;
    return 1;
}

void CSantase::GatherStep() {
    if (!m_LocalGame && !m_Online) return;
    if (m_DealOver || m_TrickWinner <= 0) return;
    FinishTrick();
    RearmTimer(CGameHost::kPlayTimer);
    for (int s = 1; s <= 2; ++s) {
        const CPoint a = m_ArrowPos[U(s)];
        InvalidateTable(CRect(a.x - 2, a.y - 2, a.x + 34, a.y + 34), false);
    }
    InvalidateCard(33);
    InvalidateCard(34);
    // The other client says it is ready, unless the scoring left the table.
    if (EndOfDealTest() && m_Online && !m_TableCreator && m_pView && !m_pView->CurrentGameId().empty()) {
        if (HasMessage()) ClearMessages();
        if (!m_Watching) SendGame("R");
    }
}

bool CSantase::DealEnds() const {
    return m_DlgRezultat.m_nDealPoints1 > 65 || m_DlgRezultat.m_nDealPoints2 > 65 || m_HandSize == 0;
}

bool CSantase::EndOfDealTest() {
    // Ended here by an own move still on its way: the host's time-out card may come first.
    if (DealEnds() && OwnMoveOnItsWay()) return false;
    if (DealEnds()) {
        m_DealOver = true;
        InvalidateTable(CRect(0, 0, 700, 550), false);
        ScoreDeal();
        return true;
    }
    return false;
}

void CSantase::FinishTrick() {
    m_TrickLeader = m_SeatOnTurn = m_TrickWinner;
    if (m_Phase == 2 && m_Hand[13] != 0) {
        const int slot = m_TrickWinner == 1 ? 6 : 12;
        m_Hand[U(slot)] = m_Hand[13];
        m_SlotPicture[U(slot)] = m_SlotPicture[13];
        m_ItemPos[U(slot)] = m_ItemPos[13];
        m_DrawState = m_TrickWinner;
        StartMove(m_ItemPos[U(slot)], m_HomePos[U(slot)], slot);
        if (m_TricksPlayed == 5) {
            const CPoint t = m_ItemPos[0];
            InvalidateTable(CRect(t.x - 1, t.y - 2, t.x + m_CardWidth, t.y + m_CardHeight), false);
        }
        if (m_TricksPlayed < 6) SortHand(2);
        else m_Hand[13] = 0; // the last face-down card is gone: it must not count as still unplayed
    }
    m_TrickWinner = 0;
    m_TableCard[1] = m_TableCard[2] = 0;
    m_LedCard = m_SecondCard = 0;
    m_TurnCountdown = m_TurnLimit;
}

void CSantase::NewGame() {
    m_StartReported = false;
    m_DlgRezultat.m_nGamePoints1 = m_DlgRezultat.m_nGamePoints2 = 0;
    m_ExtraTimeUsed = 0;
    m_Pause.clear();
    NewDeal();
    m_SavedName[2] = m_Name[2];
}

void CSantase::SendDealMessages() { SendGame(std::string("$|b|") + (m_SeatOnTurn == 2 ? "1" : "2")); }

void CSantase::SendHands() {
    m_SeatReady[2] = false;
    // A new deal: nothing the other seat sent before it belongs to it (its clients drop it alike).
    ClearMessages();
    for (int s = 7; s <= 12; ++s) SendGame("$|c|" + IntToStr(m_Hand[U(s)]));
    for (int s = 1; s <= 6; ++s) SendGame("$|c|" + IntToStr(m_Hand[U(s)]));
    for (int s = 13; s <= 24; ++s) SendGame("$|c|" + IntToStr(m_Hand[U(s)]));
}

void CSantase::HostNextDeal() {
    if (!m_TableCreator || !m_DealOver) return;
    if (!(m_SeatReady[2] || !m_SeatPerson[2]) || !m_SeatReady[1] || m_Phase <= 0) return;
    if (m_SeatPerson[2]) m_SeatReady[2] = false;
    m_SeatReady[1] = false;
    m_Dealing = true;
    if (m_DlgRezultat.m_nGamePoints1 < santase::kGameTarget && m_DlgRezultat.m_nGamePoints2 < santase::kGameTarget)
        NewDeal();
    else
        NewGame();
    InvalidateScores();
    if (m_SeatPerson[2] || m_WatchersPresent) {
        SendDealMessages();
        SendHands();
    }
    if (m_pView && m_pView->IsWindow())
        if (std::unique_ptr<CDC> dc = m_pView->GetTableDC()) {
            DrawSeatNames(dc.get());
        }
    m_DealOver = false;
    m_TurnCountdown = m_TurnLimit;
}

int CSantase::CountedSeat() const {
    if (!m_Online || !m_TableCreator || m_Watching || !m_SeatPerson[2]) return 0;
    // After a deal the next one waits for his ready: a silent person is counted too.
    if (m_DealOver) return m_Phase > 0 && !m_SeatReady[2] ? 2 : 0;
    const bool play = m_Phase == 2 || m_Phase == 3;
    return play && !m_Dealing && m_SeatOnTurn == 2 && m_TrickWinner == 0 && m_TableCard[2] == 0 && m_HandSize > 0
               ? 2
               : 0;
}

int CSantase::ReadyWait() const {
    // His deal result closes with the turn's limit; at a game's end the winner box and the New
    // Game question follow, 15 seconds each.
    const bool over = m_DlgRezultat.m_nGamePoints1 >= santase::kGameTarget ||
                      m_DlgRezultat.m_nGamePoints2 >= santase::kGameTarget;
    return m_TurnLimit + (over ? 2 * GetDialogTimeout() : 0);
}

void CSantase::TimeOutSeat(int seat, int count) {
    if (seat != 2 || CountedSeat() != 2 || m_DealOver) return;
    // The seat's own time-out: the first card its rules allow. It is taken here too only where
    // the server's order puts it among the seat's own moves.
    for (int slot = 7; slot <= 12; ++slot) {
        if (m_Hand[U(slot)] == 0 || !IsCardAllowedFor(2, slot)) continue;
        SendGame("$|e|2|" + IntToStr(CardsPlayed()) + "|" + IntToStr(m_Hand[U(slot)]));
        return;
    }
}

void CSantase::RemoveSeat(int seat) {
    if (seat != 2 || !m_SeatPerson[2]) return;
    // The server takes him off the table; its word that he left reaches everybody in one order, and
    // the host's computer plays the seat on from there.
    SendGame(table::LastTimeOutRemoval("santase", 2, m_Name[2]));
}

void CSantase::TurnClockTick() {
    if (m_Online && m_TableCreator && !m_Watching) {
        m_SeatClock.Configure(m_TurnLimit, m_TimeoutLimit);
        // A pause stretches the turn.
        if (m_TurnCountdown > m_TurnLimit) m_SeatClock.Pause(m_TurnCountdown);
        m_SeatClock.Count(CountedSeat(), m_DealOver ? ReadyWait() : 0);
        m_SeatClock.Tick(*this);
    }
    if (m_Watching || !m_Online) return;
    if (m_TableCreator && !m_SeatPerson[2] && !m_SeatTakeover[2]) return;
    if (m_TurnCountdown > 0) --m_TurnCountdown;
    if (!m_Pause.empty()) InvalidateTable(CRect(628, 475, 780, 505), false);
    if (m_TurnCountdown == 5 && m_SeatOnTurn == 1 && (m_Phase == 2 || m_Phase == 3) && m_TrickWinner == 0 &&
        m_TableCard[1] == 0 && !m_Moving && !m_DealOver && m_SoundOn == 1)
        m_Sound.Play(1113, "center", m_Stereo, m_Voice[1]);
    InvalidateTable(CRect(676, 475, 732, 505), false);
    if (m_DealOver && m_Phase > 1 && m_TurnCountdown == 0 && m_DealResultOpen) {
        m_DlgRezultat.Close();
        m_TurnCountdown = m_TurnLimit;
    }
}
