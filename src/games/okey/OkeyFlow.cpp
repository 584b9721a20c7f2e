// The OKEY turn flow: the play step (the SHOW offer, the pile run out, the computer seats, the
// online time-out), the gather step that deals the next deal, the turn clock, and the deal end with
// its points, its box and the table kit's end of a deal or a game.
#include <algorithm>

#include "app/YESNO.h"
#include "games/okey/Okey.h"
#include "platform/Log.h"

namespace {
using table::U;

const CRect kOkeyNoticeRect(628, 475, 780, 505);
const CRect kOkeyClockRect(676, 475, 732, 505);
} // namespace

// ---- what is due ---------------------------------------------------------------------------------

bool COKEY::AnyPersonSeat() const {
    for (int s = 2; s <= okey::kSeats; ++s)
        if (m_SeatPerson[U(s)]) return true;
    return false;
}

bool COKEY::TurnClockRuns() const {
    return m_Online && !m_Watching && (!m_TableCreator || AnyPersonSeat());
}

int COKEY::ShowOfferSlot() const {
    if (m_discardsThisDeal >= 4 || m_SeatOnTurn != 1 || m_Phase != 1 || m_busy || m_showOffered ||
        m_ownFinish.due)
        return -1;
    if (!m_mustDraw[0] && m_discardsThisDeal != 0) return -1;
    for (int c = 0; c < okey::kColumns; ++c)
        for (int r = 0; r < okey::kRows; ++r)
            if (m_rack[1][r][c] == m_indicator) return okey::SlotCode(r, c);
    return -1;
}

bool COKEY::PileOutDue() const {
    return m_Phase < 2 && okey::IsSeat(m_SeatOnTurn) && m_mustDraw[U(m_SeatOnTurn - 1)] &&
           TakeableStack() < 0;
}

unsigned COKEY::StepsWithWork() const {
    if (m_bRetired) return 0;
    if (m_Online) return kPlayWork | kGatherWork;
    if (m_Phase == 3) return kGatherWork;
    if (m_Phase != 1 || m_busy) return 0;
    // Seat 1's own move waits for the mouse; only the SHOW question, a stale pile count or the
    // pile run out have work for the step then.
    if (m_SeatOnTurn != 1 || m_pileDirty || ShowOfferSlot() >= 0 || PileOutDue()) return kPlayWork;
    return 0;
}

// ---- the steps -----------------------------------------------------------------------------------

bool COKEY::OfferShow() {
    const int slot = ShowOfferSlot();
    if (slot < 0) return false;
    m_showOffered = true;
    m_busy = true;
    PlayTileSound(1201);
    const bool yes = RunBox(Tr("You have a SHOW. Will you Display It?"), true) == IDOK;
    // The box may have waited through other steps: the tile is shown only if it is still there.
    if (yes && m_Phase == 1 && RackAt(1, slot) == m_indicator) DisplayShow(1, slot);
    m_busy = false;
    return true;
}

bool COKEY::TimeOut() {
    // The own finish on its way has made the turn's move.
    if (m_Phase != 1 || m_SeatOnTurn != 1 || m_TurnCountdown > 0 || !TurnClockRuns() || m_ownFinish.due)
        return false;
    ++m_TimeoutCount;
    if (m_TimeoutCount >= m_TimeoutLimit) {
        if (m_pView) m_pView->LeaveTableOnTimeout();
        return true;
    }
    AutoMove();
    return false;
}

void COKEY::PlayStep() {
    if (m_Phase <= 0 || m_busy || m_bRetired) return;
    if (m_pileDirty) {
        m_pileLeft = 0;
        for (int k = 0; k < okey::kStacks; ++k)
            m_pileLeft += m_stackCount[U(k)];
        m_pileDirty = false;
    }
    const auto pileOut = [this] {
        // A person's own discard that ran the pile out ends the deal once it is back in its place.
        if (m_pileLeft != 0 || !PileOutDue() || OwnMovesOnTheirWay()) return false;
        ScoreDeal(1, 1, okey::kEndPileOut);
        return true;
    };
    if (!m_Online) {
        if (OfferShow() || pileOut()) return;
        if (m_SeatOnTurn != 1 && m_Phase < 2) ComputerTurn(m_SeatOnTurn);
        return;
    }
    if (!m_TableCreator) {
        if (!m_Watching && (OfferShow() || TimeOut())) return;
        pileOut();
        return;
    }
    if (OfferShow() || pileOut()) return;
    const int seat = m_SeatOnTurn;
    if (seat >= 2 && seat <= okey::kSeats && !m_SeatPerson[U(seat)] && m_Phase < 2) {
        ComputerTurn(seat);
        if (m_bRetired) return;
    }
    TimeOut();
}

void COKEY::GatherStep() {
    if (m_Phase != 3 || m_bRetired) return;
    if (!m_Online) {
        NewDeal();
        return;
    }
    if (!m_TableCreator) return;
    for (int s = 2; s <= okey::kSeats; ++s)
        if (!m_bSeatReady[U(s)]) return;
    // Each person must say ready again after this deal.
    for (int s = 2; s <= okey::kSeats; ++s)
        if (m_SeatPerson[U(s)]) m_bSeatReady[U(s)] = false;
    NewDeal();
    SendDealMessages();
    SendHands();
    if (m_pView)
        if (auto dc = m_pView->GetDC()) DrawSeatNames(dc.get());
    m_TurnCountdown = 4 * m_TurnLimit;
}

int COKEY::CountedSeat() const {
    if (!m_Online || !m_TableCreator || m_Watching || m_bRetired) return 0;
    if (m_Phase == 3) {
        // The next deal waits for every person's word that he is ready: a silent one is counted too.
        for (int s = 2; s <= okey::kSeats; ++s)
            if (m_SeatPerson[U(s)] && !m_bSeatReady[U(s)]) return s;
        return 0;
    }
    if (DealOverHere()) return 0;
    const int seat = m_SeatOnTurn;
    return seat >= 2 && seat <= okey::kSeats && m_SeatPerson[U(seat)] ? seat : 0;
}

std::string COKEY::TimeOutMoveText(int seat) const {
    if (!okey::IsSeat(seat) || seat != m_SeatOnTurn || m_Phase != 1) return {};
    const std::string s = std::to_string(seat);
    if (m_mustDraw[U(seat - 1)]) {
        const int k = TakeableStack();
        for (int r = 0; r < okey::kRows && k >= 0; ++r)
            if (const int c = FirstEmptyColumn(seat, r); c >= 0)
                return "$|r|" + s + "|" + std::to_string(k) + "|" + std::to_string(okey::SlotCode(r, c));
        return {};
    }
    if (!m_mustDiscard[U(seat - 1)]) return {};
    // As the seat's own time-out discards: never the okey while another tile is left.
    const int wild = Okey();
    for (bool okeys : {false, true})
        for (int r = 0; r < okey::kRows; ++r)
            for (int c = 0; c < okey::kColumns; ++c) {
                const int v = m_rack[seat][r][c] % okey::kMarked;
                if (v != 0 && (v == wild) == okeys)
                    return "$|u|" + s + "|" + std::to_string(okey::SlotCode(r, c));
            }
    return {};
}

void COKEY::TimeOutSeat(int seat, int count) {
    if (seat != CountedSeat() || m_Phase == 3) return;
    const std::string text = TimeOutMoveText(seat);
    if (text.empty()) return;
    // Taken here too only when the server's order brings it back: the seat's own move may come first.
    SendGame(text);
}

void COKEY::RemoveSeat(int seat) {
    if (seat != CountedSeat()) return;
    // The server takes him off the table; its word that he left reaches everybody in one order, and
    // the host's computer plays the seat on from there.
    SendGame(table::LastTimeOutRemoval("okey", seat, m_Name[U(seat)]));
}

void COKEY::TurnClockTick() {
    if (m_Online && m_TableCreator && !m_Watching) {
        // The host counts a person's turn too, beyond its limit; a pause and the first turn of a
        // deal stretch it.
        const int limit = std::max(4 * m_TurnLimit, m_TurnCountdown);
        m_SeatClock.Configure(limit, m_TimeoutLimit);
        // After a deal the table waits for his ready.
        m_SeatClock.Count(CountedSeat(), m_Phase == 3 ? limit : 0);
        m_SeatClock.Tick(*this);
    }
    if (!TurnClockRuns()) return;
    if (m_pView && !m_Pause.empty()) m_pView->InvalidateTableRect(kOkeyNoticeRect, false);
    if (m_TurnCountdown > 0) --m_TurnCountdown;
    if (m_TurnCountdown == 5 && m_Phase == 1 && m_SeatOnTurn == 1) PlayTileSound(1113);
    if (m_pView) m_pView->InvalidateTableRect(kOkeyClockRect, false);
}

// ---- the deal end --------------------------------------------------------------------------------

table::DealEnd COKEY::ScoreDeal(int seat, int slot, int kind) {
    // The first deal's mark goes by the points the deal began with.
    if (m_Online && !m_Watching && StartMarkDue()) {
        SendTableText("L");
        SetStartMarkSent();
    }
    const std::string text = TakeDealPoints(seat, slot, kind);
    if (m_Watching) {
        // A watcher follows: the sheet and the winner's box, nothing sent, nothing asked.
        m_watchedDealOpen = true;
        m_watchedWinner.clear();
        if (!text.empty()) RunNotice(text);
        SettleWatchedDeal();
        if (!m_watchedWinner.empty()) {
            const std::string winner = m_watchedWinner;
            m_watchedWinner.clear();
            RunBox(winner, false);
        }
        return table::DealEnd::NextDeal;
    }
    if (!text.empty()) RunNotice(text);
    const table::DealEnd end = table::EndDeal(*this, m_pView, *this);
    if (end == table::DealEnd::Retired) {
        // The view retires this object: nothing of it may run any more, the callers return.
        m_bRetired = true;
        return end;
    }
    m_Phase = 3;
    if (m_Online && !m_TableCreator) SendGame("R");
    if (m_pView) m_pView->InvalidateTableRect(CRect(0, 0, okey::kTableWidth, okey::kTableHeight), true);
    return end;
}

void COKEY::SettleWatchedDeal() {
    if (!m_watchedDealOpen) return;
    m_watchedDealOpen = false;
    RepaintScores();
    BookDeal();
    if (GameOver()) {
        bool won = false;
        m_watchedWinner = WinnerText(won);
        if (*std::min_element(m_score.begin(), m_score.end()) < 1) m_score.fill(okey::kStartPoints);
    }
}

void COKEY::ShowScoredDeal() {
    // The deal's box has told the points already; the table's point boxes follow them.
    RepaintScores();
}

void COKEY::DealGoesOn() {
    // The next deal comes from the gather step once the deal end is done (online, on the host's word).
}
