// A Draw Poker hand as it runs: the two timer steps, the ante, sitting out and coming back, the
// deal, the betting actions and turns, the chip flights, the draw, and the showdown with the pot
// award and the end of the hand.
#include "games/drawpoker/DrawPoker.h"

#include <algorithm>
#include <cmath>

#include "app/YESNO.h"
#include "platform/Dialog.h"

using namespace drawpoker;

namespace {
using table::U;
std::string Money(double amount) {
    return FormatMoney(static_cast<float>(amount));
}
std::string HandText(const CDrawPoker::Hand& h) {
    std::string t;
    for (int k = 1; k <= 5; ++k)
        t += (k > 1 ? " " : "") + std::to_string(h[U(k)]);
    return t;
}
} // namespace

// ---- the timer steps -------------------------------------------------------------------------------

void CDrawPoker::GameFlowStep() {
    if (!m_localGame) return;
    if (!m_Moving && m_drawing) DiscardStep();
    if (m_Moving) {
        const int item = m_MoveItem;
        const CPoint old = m_ItemPos[U(item)];
        StepMove(!m_dealing);
        const CPoint now = m_ItemPos[U(item)];
        Invalidate(CRect(old.x, old.y, old.x + m_CardWidth, old.y + m_CardHeight), false);
        Invalidate(CRect(now.x, now.y, now.x + m_CardWidth, now.y + m_CardHeight), false);
        if (!m_dealing && !m_Moving) InvalidateActionPanel(false);
    }
    if (m_dealing && !m_Moving && !m_chipsFlying) {
        const int slot = NextCardToDeal();
        StartMove(m_ItemPos[U(slot)], m_itemTarget[U(slot)], slot);
        const CPoint t = m_itemTarget[U(slot)];
        Invalidate(CRect(t.x - 2, t.y - 4, t.x + m_CardWidth, t.y + m_CardHeight), false);
    }
    if (m_chipsFlying) {
        const int pile = m_flyingPile;
        const CPoint old = m_chipPos[U(pile)];
        PileFlightStep();
        const CPoint now = m_chipPos[U(pile)];
        InvalidatePileArea(pile, now.x, now.y);
        InvalidatePileArea(pile, old.x, old.y);
        InvalidatePileArea(m_SeatOnTurn, now.x, now.y);
        InvalidatePileArea(m_SeatOnTurn, old.x, old.y);
    }
    if ((m_Phase == 3 || m_Phase == 6) && !m_chipsFlying) {
        if (m_collectQueueLen > 0)
            StartBetFlight(m_collectQueue[0]);
        else if (m_Phase == 3)
            StartDraw();
        else
            StartShowdown();
    }
}

void CDrawPoker::BiddingStep() {
    if (!m_localGame) return;
    auto onTurn = [this] { return U(m_SeatOnTurn); };
    auto computer = [&] { return m_seatControl[onTurn()] == 2; };
    if (m_Phase == 0 && m_seatState[onTurn()] == 3 && !m_antePaid[onTurn()] && computer() &&
        m_stack[onTurn()] > m_ante && NothingMoves() && PlayingSeats() >= 2)
        ComputerPaysAnte();
    if (m_Phase == 8 && m_payoutSeat == 0) PotAwardStep();
    if (m_Phase == 2 && computer() && NothingMoves()) ComputerBet(m_SeatOnTurn);
    if (m_Phase == 5 && computer() && NothingMoves()) ComputerBet(m_SeatOnTurn);
    if (m_Phase == 7 && NothingMoves() && IsUnbeaten(m_SeatOnTurn)) ShowCards(m_SeatOnTurn);
    if (m_Phase == 7 && computer() && NothingMoves() && !IsUnbeaten(m_SeatOnTurn)) ComputerMuck(m_SeatOnTurn);
    if (!m_drawing && m_Phase == 4 && NothingMoves() && computer()) ComputerDeclareDraw(m_SeatOnTurn);
}

unsigned CDrawPoker::StepsWithWork() const {
    if (!m_localGame) return 0;
    unsigned work = 0;
    if (m_Moving || m_chipsFlying || m_dealing || m_drawing || m_Phase == 3 || m_Phase == 6)
        work |= kFlowWork;
    const int t = m_SeatOnTurn;
    const bool computer = t >= 1 && t <= m_PlayerCount && m_seatControl[U(t)] == 2;
    // Seat 1's own turns wait for a click; an unbeaten hand of seat 1 shows by itself.
    // A table waiting in the ante for a second player has nothing to step.
    const bool computerAnte = computer && m_Phase == 0 && m_seatState[U(t)] == 3 && !m_antePaid[U(t)] &&
                              m_stack[U(t)] > m_ante && PlayingSeats() >= 2;
    if (m_Phase == 8 || (m_Phase == 7 && (computer || IsUnbeaten(t))) || computerAnte ||
        (computer && (m_Phase == 2 || m_Phase == 4 || m_Phase == 5)))
        work |= kBiddingWork;
    return work;
}

// ---- the ante -------------------------------------------------------------------------------------

void CDrawPoker::PayAnte(int seat) {
    if (seat < 1 || seat > m_PlayerCount) return;
    InvalidateLabel(m_lastActor);
    LaunchChips(seat, static_cast<float>(m_ante));
    m_stack[U(seat)] -= m_ante;
    m_antePaid[U(seat)] = true;
    m_anteFlying = true;
    ShowActionLabel(seat, 1, 0);
    const CPoint b = m_betTextPos[U(seat)];
    Invalidate(CRect(b.x, b.y, b.x + 50, b.y + 25), true);
    m_inHand[U(seat)] = true;
    PlaySound("coins");
    Log("seat " + std::to_string(seat) + " ante");
}

void CDrawPoker::ComputerPaysAnte() {
    PayAnte(m_SeatOnTurn);
}

void CDrawPoker::SitOut(int seat) {
    if (seat < 1 || seat > m_PlayerCount) return;
    m_seatState[U(seat)] = 1;
    m_inHand[U(seat)] = false;
    InvalidateLabel(m_lastActor);
    ShowActionLabel(seat, 2, 0);
    Log("seat " + std::to_string(seat) + " sits out");
    NextAntePayer();
    if (seat == 1) InvalidateActionPanel(true);
}

void CDrawPoker::ComeBack(int seat) {
    if (seat < 1 || seat > m_PlayerCount || m_seatState[U(seat)] != 1) return;
    m_seatState[U(seat)] = PlayingSeats() <= 1 ? 3 : 2;
    Log("seat " + std::to_string(seat) + " comes back");
    // Only the ante round has a payer to find; during a hand the turn belongs to the betting.
    if (m_Phase == 0) NextAntePayer();
    if (seat == 1) InvalidateActionPanel(true);
    InvalidateHighlight(seat);
    const CPoint b = m_betTextPos[U(seat)];
    Invalidate(CRect(b.x, b.y, b.x + 50, b.y + 25), true);
}

void CDrawPoker::NextAntePayer() {
    const int old = m_SeatOnTurn;
    m_lastActor = m_SeatOnTurn;
    int found = 0;
    for (int s = NextSeat(m_dealer), n = 0; n < m_PlayerCount; s = NextSeat(s), ++n)
        if (m_seatState[U(s)] == 3 && !m_antePaid[U(s)] && m_stack[U(s)] > m_ante) {
            found = s;
            break;
        }
    PassTurn(old, found, &CDrawPoker::StartDeal);
}

void CDrawPoker::PassTurn(int old, int found, void (CDrawPoker::*otherwise)()) {
    if (found)
        m_SeatOnTurn = found;
    else
        (this->*otherwise)();
    InvalidateHighlight(old);
    InvalidateHighlight(m_SeatOnTurn);
    if (old == 1 || m_SeatOnTurn == 1) InvalidateActionPanel(true);
}

void CDrawPoker::StartDeal() {
    if (m_Phase == 0) {
        const int oldDealer = m_dealer, oldTurn = m_SeatOnTurn;
        if (m_seatState[U(m_dealer)] != 3)
            for (int s = NextSeat(m_dealer), n = 0; n < m_PlayerCount; s = NextSeat(s), ++n)
                if (m_seatState[U(s)] == 3) {
                    m_dealer = s;
                    break;
                }
        for (int s = NextSeat(m_dealer), n = 0; n < m_PlayerCount; s = NextSeat(s), ++n)
            if (m_seatState[U(s)] == 3) {
                m_SeatOnTurn = s;
                break;
            }
        int payers = 0;
        for (int s = 1; s <= m_PlayerCount; ++s)
            if (m_antePaid[U(s)]) ++payers;
        if (payers > 1) {
            m_dealing = true;
            PlaySound("deal");
            Log("deal");
        }
        m_labelOn = false;
        InvalidateLabel(m_lastActor);
        InvalidateHighlight(m_SeatOnTurn);
        InvalidateHighlight(oldTurn);
        InvalidateHighlight(oldDealer);
        const CPoint d = m_seatPos[U(m_dealer)];
        Invalidate(CRect(d.x - 7, d.y - 4,
                         d.x - 7 + m_activePanelPicture.m_Width + 15 + m_dealerPicture.m_Width,
                         d.y - 4 + std::max(m_activePanelPicture.m_Height, m_dealerPicture.m_Height + 7)),
                   true);
        m_handDealt = true;
    }
    InvalidateActionPanel(true);
}

int CDrawPoker::NextCardToDeal() {
    for (int k = 1; k <= 5; ++k)
        for (int s = NextSeat(m_dealer), n = 0; n < m_PlayerCount; s = NextSeat(s), ++n) {
            if (m_seatState[U(s)] != 3 || !m_inHand[U(s)]) continue;
            const int slot = FirstSlot(s) + k - 1;
            if (m_cardCode[U(slot)] != 0 && m_ItemPos[U(slot)] == m_itemTarget[0]) return slot;
        }
    m_dealing = false;
    if (m_drawing) {
        m_drawing = false;
        NextDrawer();
    } else {
        StartFirstBetting();
    }
    return 0;
}

void CDrawPoker::StartFirstBetting() {
    m_Phase = 2;
    const CPoint c = m_itemTarget[1];
    Invalidate(CRect(c.x, c.y, c.x + 100, c.y + 100), true);
    InvalidateActionPanel(true);
    for (int s = 1; s <= m_PlayerCount; ++s)
        SortHandForDisplay(s);
    BindCardPictures();
    ChooseComputerDraws();
    if (m_SeatOnTurn == 1 && m_stack[1] >= m_minBet + 0.001) InitBetSlider(1);
    InvalidateAll(true);
    m_roundOpener = m_SeatOnTurn;
    m_openerFolded = false;
    for (int s = 1; s <= m_PlayerCount; ++s)
        if (m_inHand[U(s)]) Log("seat " + std::to_string(s) + " holds " + HandText(SeatHand(s)));
}

// ---- bets and turns -------------------------------------------------------------------------------

void CDrawPoker::PutChips(int seat, float amount) {
    m_handBet[U(seat)] += amount;
    LaunchChips(seat, amount);
    m_roundBet[U(seat)] += amount;
    m_stack[U(seat)] -= amount;
    const CPoint b = m_betTextPos[U(seat)];
    Invalidate(CRect(b.x, b.y, b.x + 50, b.y + 25), true);
    if (amount > 0) PlaySound("coins");
}

void CDrawPoker::NextBettingTurn() {
    m_lastActor = m_SeatOnTurn;
    const int old = m_SeatOnTurn;
    for (int s = NextSeat(old), n = 0; n < m_PlayerCount - 1; s = NextSeat(s), ++n)
        if (m_inHand[U(s)] && m_seatState[U(s)] == 3) {
            m_SeatOnTurn = s;
            break;
        }
    InvalidateHighlight(old);
    InvalidateHighlight(m_SeatOnTurn);
    if (m_SeatOnTurn == 1) InitBetSlider(1);
    m_seatsLeft = 0;
    for (int s = 1; s <= m_PlayerCount; ++s)
        if (m_inHand[U(s)] && m_seatState[U(s)] == 3) ++m_seatsLeft;
    // An opener that folded with nothing bet hands the opening on: the round then ends when the
    // turn comes back to the seat after it, not never.
    bool openerArrived = m_SeatOnTurn == m_roundOpener;
    if (m_openerFolded) {
        m_roundOpener = m_SeatOnTurn;
        m_openerFolded = false;
        openerArrived = false;
    }
    if (m_seatsLeft == 1) {
        EndSecondRound();
    } else {
        const bool matched = m_roundBet[U(m_SeatOnTurn)] > m_currentBet - 0.001 && m_currentBet > 0.001;
        const bool allChecked = openerArrived && m_currentBet < 0.001;
        if (matched || allChecked) {
            if (m_Phase == 2)
                EndFirstBetting();
            else if (m_Phase == 5)
                EndSecondRound();
        }
    }
    if (m_SeatOnTurn == 1 || old == 1) InvalidateActionPanel(true);
}

void CDrawPoker::EndFirstBetting() {
    QueueBetsToPot();
    m_labelOn = false;
    m_Phase = 3;
    InvalidateLabel(m_SeatOnTurn);
    const int old = m_SeatOnTurn;
    m_SeatOnTurn = FirstInHandAfterDealer();
    InvalidateHighlight(old);
    InvalidateHighlight(m_SeatOnTurn);
    BeginDrawTurns();
}

void CDrawPoker::BeforeAction(int seat, int kind, float amount) {
    InvalidateLabel(m_lastActor);
    ShowActionLabel(seat, kind, amount);
    InvalidateLabel(m_SeatOnTurn);
}

void CDrawPoker::Fold(int seat) {
    if (seat < 1 || seat > m_PlayerCount) return;
    BeforeAction(seat, 5, 0);
    m_inHand[U(seat)] = false;
    for (int k = 0; k < 5; ++k)
        m_cardCode[U(FirstSlot(seat) + k)] = 0;
    InvalidateSeatCards(seat);
    if (seat == m_roundOpener && m_currentBet < 0.001) m_openerFolded = true;
    Log("seat " + std::to_string(seat) + " folds");
    NextBettingTurn();
}

void CDrawPoker::Check(int seat) {
    if (seat < 1 || seat > m_PlayerCount) return;
    const double owed = std::max(0.0, m_currentBet - m_roundBet[U(seat)]);
    PutChips(seat, static_cast<float>(std::min(owed, std::max(0.0, m_stack[U(seat)]))));
    BeforeAction(seat, 9, 0);
    Log("seat " + std::to_string(seat) + " checks");
    NextBettingTurn();
}

void CDrawPoker::Call(int seat) {
    if (seat < 1 || seat > m_PlayerCount) return;
    double amount = m_currentBet - m_roundBet[U(seat)];
    amount = std::max(0.0, std::min(amount, m_stack[U(seat)]));
    PutChips(seat, static_cast<float>(amount));
    BeforeAction(seat, 7, 0);
    Log("seat " + std::to_string(seat) + " calls " + Money(amount));
    NextBettingTurn();
}

void CDrawPoker::Bet(int seat, float amount) {
    if (seat < 1 || seat > m_PlayerCount) return;
    // A bet never takes more than the stack holds.
    const double stack = std::max(0.0, m_stack[U(seat)]);
    if (amount > stack) amount = static_cast<float>(stack);
    if (amount < 0.001f) {
        Check(seat);
        return;
    }
    m_raiseTotal[U(seat)] += amount;
    PutChips(seat, amount);
    m_currentBet = amount;
    BeforeAction(seat, 6, amount);
    Log("seat " + std::to_string(seat) + " bets " + Money(amount));
    NextBettingTurn();
}

void CDrawPoker::Raise(int seat, float amount) {
    if (seat < 1 || seat > m_PlayerCount) return;
    const double h = m_currentBet, l = m_betLimit;
    if (h + 0.001 > l) {
        Call(seat);
        return;
    }
    m_raiseTotal[U(seat)] += amount;
    if (amount + h > l + 0.001) amount = static_cast<float>(l - h);
    // A raise never takes more than the stack holds; one the stack cannot make is a call.
    const double owed = h - m_roundBet[U(seat)];
    if (owed + amount > m_stack[U(seat)] + 0.0001) amount = static_cast<float>(m_stack[U(seat)] - owed);
    if (amount < 0.001f) {
        Call(seat);
        return;
    }
    PutChips(seat, static_cast<float>(amount + owed));
    m_currentBet = h + amount;
    BeforeAction(seat, 8, amount);
    Log("seat " + std::to_string(seat) + " raises " + Money(amount));
    NextBettingTurn();
}

// ---- chip flights ---------------------------------------------------------------------------------

void CDrawPoker::LaunchChips(int seat, float amount) {
    SplitIntoStacks(amount, m_pileChips[kFlyingPile], amount);
    const CPoint from = m_itemTarget[U(FirstSlot(seat))];
    m_chipPos[kFlyingPile] = from;
    const CPoint to = m_Phase == 0 ? m_potPos : m_chipHome[U(seat)];
    StartPileFlight(from.x, from.y, to.x, to.y, kFlyingPile);
}

void CDrawPoker::StartPileFlight(int fromX, int fromY, int toX, int toY, int pile) {
    if (pile < 0 || pile >= kPiles) return;
    m_flightX = static_cast<float>(m_chipPos[U(pile)].x);
    m_flightY = static_cast<float>(m_chipPos[U(pile)].y);
    m_flightTarget = CPoint(toX, toY);
    m_flyingPile = pile;
    m_chipsFlying = true;
    const int c = std::max(1, static_cast<int>(m_AnimationStep * m_chipSpeedFactor));
    m_flightReach = c;
    const double dx = toX - fromX, dy = toY - fromY;
    const double ax = std::abs(dx), ay = std::abs(dy);
    m_flightStepX = m_flightStepY = 0;
    if (ax == 0 && ay == 0) return;
    if (ax >= ay) {
        m_flightStepX = static_cast<float>(dx > 0 ? c : -c);
        m_flightStepY = static_cast<float>(c * dy / ax);
    } else {
        m_flightStepY = static_cast<float>(dy > 0 ? c : -c);
        m_flightStepX = static_cast<float>(c * dx / ay);
    }
}

void CDrawPoker::PileFlightStep() {
    const int pile = m_flyingPile;
    m_flightX += m_flightStepX;
    m_flightY += m_flightStepY;
    CPoint& pos = m_chipPos[U(pile)];
    pos = CPoint(static_cast<int>(m_flightX), static_cast<int>(m_flightY));
    const int reach = m_flightReach + 1;
    if (std::abs(pos.x - m_flightTarget.x) >= reach || std::abs(pos.y - m_flightTarget.y) >= reach) return;

    m_chipsFlying = false;
    if (pile >= 1 && pile <= m_PlayerCount) {
        const CPoint b = m_betTextPos[U(pile)];
        Invalidate(CRect(b.x, b.y, b.x + 50, b.y + 25), false);
    }
    pos = m_chipHome[U(pile)];
    for (const int seat : {m_lastActor, m_SeatOnTurn}) {
        if (seat < 1 || seat > m_PlayerCount) continue;
        SplitIntoStacks(m_roundBet[U(seat)], m_pileChips[U(seat)], static_cast<float>(m_chipUnit));
        InvalidatePileArea(seat, m_chipPos[U(seat)].x, m_chipPos[U(seat)].y);
    }
    if (m_anteFlying) {
        CollectPileIntoPot(kFlyingPile);
        m_anteFlying = false;
        NextAntePayer();
    }
    if (m_collectFlying) {
        if (m_collectQueueLen > 0) {
            CollectPileIntoPot(m_collectQueue[0]);
            for (int i = 1; i < m_collectQueueLen; ++i)
                m_collectQueue[U(i - 1)] = m_collectQueue[U(i)];
            --m_collectQueueLen;
        }
        m_collectFlying = false;
    }
    if (m_payoutSeat > 0) {
        m_stack[U(m_payoutSeat)] += m_payoutAmount;
        const CPoint a = m_seatPos[U(m_payoutSeat)];
        Invalidate(CRect(a.x - 20, a.y - 25, a.x + 100, a.y + 40), true);
        m_payoutSeat = 0;
        m_payoutAmount = 0;
    }
    if (m_SeatOnTurn == 1) InvalidateActionPanel(true);
}

void CDrawPoker::InvalidatePileArea(int seat, int x, int y) {
    if (seat >= 1 && seat <= 3)
        Invalidate(CRect(x - 35, y - 35, x + 72, y + 35), false);
    else if (seat == 4)
        Invalidate(CRect(x - 34, y - 35, x + 49, y + 65), false);
    else if (seat == 5 || seat == 6)
        Invalidate(CRect(x - 44, y - 35, x + 57, y + 47), false);
}

void CDrawPoker::InvalidateActionPanel(bool erase) {
    const CPoint a = kActionPanelAt;
    Invalidate(CRect(a.x, a.y, a.x + m_panelPicture.m_Width, a.y + m_panelPicture.m_Height), erase);
}

// ---- the draw -------------------------------------------------------------------------------------

int CDrawPoker::FirstInHandAfterDealer() const {
    for (int s = NextSeat(m_dealer), n = 0; n < m_PlayerCount; s = NextSeat(s), ++n)
        if (m_inHand[U(s)]) return s;
    return m_SeatOnTurn;
}

void CDrawPoker::QueueBetsToPot() {
    for (int s = NextSeat(m_dealer), n = 0; n < m_PlayerCount; s = NextSeat(s), ++n)
        if (m_roundBet[U(s)] > 0 && m_collectQueueLen < static_cast<int>(m_collectQueue.size()))
            m_collectQueue[U(m_collectQueueLen++)] = s;
}

void CDrawPoker::StartBetFlight(int seat) {
    m_collectFlying = true;
    const CPoint from = m_chipPos[U(seat)];
    StartPileFlight(from.x, from.y, m_potPos.x - 30, m_potPos.y + 34, seat);
}

void CDrawPoker::StartDraw() {
    m_Phase = 4;
    InvalidateActionPanel(true);
}

void CDrawPoker::BeginDrawTurns() {
    for (int s = 0; s <= m_PlayerCount; ++s)
        m_mustDraw[U(s)] = s >= 1 && m_inHand[U(s)] && m_seatState[U(s)] == 3;
}

bool CDrawPoker::IsMarkingCards() const {
    return m_Phase == 4 && m_mustDraw[1];
}

int CDrawPoker::MarkCardAt(int x, int y) {
    for (int pos = 5; pos >= 1; --pos) {
        const int slot = pos;
        if (m_cardCode[U(slot)] == 0) continue;
        const CPoint a = m_ItemPos[U(slot)];
        if (x > a.x && x < a.x + m_CardWidth && y > a.y && y < a.y + m_CardHeight) {
            ToggleDrawMark(pos);
            return pos;
        }
    }
    return 0;
}

void CDrawPoker::ToggleDrawMark(int position) {
    if (position < 1 || position > 5) return;
    m_drawMark[U(position)] = !m_drawMark[U(position)];
    const CPoint a = m_ItemPos[U(position)];
    Invalidate(CRect(a.x, a.y - 5, a.x + m_CardWidth, a.y + m_CardHeight), true);
    InvalidateActionPanel(true);
}

void CDrawPoker::OnChangeCards() {
    std::array<int, 6> flags{};
    for (int k = 1; k <= 5; ++k)
        flags[U(k)] = m_drawMark[U(k)] ? 1 : 0;
    m_drawMark.fill(false);
    DeclareDraw(flags);
}

void CDrawPoker::ComputerDeclareDraw(int seat) {
    if (seat < 1 || seat > m_PlayerCount) return;
    DeclareDraw(m_computerDraw[U(seat)]);
}

void CDrawPoker::DeclareDraw(const std::array<int, 6>& flags) {
    const int t = m_SeatOnTurn;
    int n = 0;
    for (int k = 1; k <= 5; ++k)
        if (flags[U(k)]) ++n;
    m_cardsDrawn[U(t)] = n;
    for (int k = 1; k <= 5; ++k)
        m_discardPending[U(k)] = m_replacePending[U(k)] = flags[U(k)] ? 1 : 0;
    m_mustDraw[U(t)] = false;
    m_drawing = true;
    ShowActionLabel(t, n == 0 ? 10 : 11, static_cast<float>(n));
    InvalidateLabel(m_lastActor);
    Log("seat " + std::to_string(t) + " changes " + std::to_string(n));
}

void CDrawPoker::DiscardStep() {
    // Once the replacements are being dealt there is nothing left to discard.
    if (m_dealing) return;
    const int t = m_SeatOnTurn;
    for (int k = 1; k <= 5; ++k) {
        if (!m_discardPending[U(k)]) continue;
        const int slot = FirstSlot(t) + k - 1;
        StartMove(m_ItemPos[U(slot)], m_itemTarget[0], slot);
        m_discardPending[U(k)] = 0;
        return;
    }
    ReplaceDiscards();
}

void CDrawPoker::ReplaceDiscards() {
    const int t = m_SeatOnTurn;
    for (int k = 1; k <= 5; ++k)
        if (m_replacePending[U(k)]) {
            ReplaceCard(FirstSlot(t) + k - 1);
            m_replacePending[U(k)] = 0;
        }
    BindCardPictures();
    m_dealing = true;
    PlaySound("deal");
}

void CDrawPoker::ReplaceCard(int slot) {
    const int top = 5 * m_PlayerCount + 1;
    if (slot < 1 || slot >= top || top > 52) return;
    const int card = m_cardCode[U(top)];
    for (int i = top; i < 52; ++i)
        m_cardCode[U(i)] = m_cardCode[U(i + 1)];
    m_cardCode[52] = m_cardCode[U(slot)];
    m_cardCode[U(slot)] = card;
}

void CDrawPoker::NextDrawer() {
    const int t = m_SeatOnTurn;
    SortHandForDisplay(t);
    BindCardPictures();
    InvalidateSeatCards(t);
    if (m_cardsDrawn[U(t)] > 0) Log("seat " + std::to_string(t) + " holds " + HandText(SeatHand(t)));
    m_lastActor = t;
    int found = 0;
    for (int s = NextSeat(m_dealer), n = 0; n < m_PlayerCount; s = NextSeat(s), ++n)
        if (m_mustDraw[U(s)] && m_seatState[U(s)] == 3) {
            found = s;
            break;
        }
    if (found)
        m_SeatOnTurn = found;
    else
        StartSecondRound();
    InvalidateLabel(t);
    InvalidateLabel(m_SeatOnTurn);
    InvalidateHighlight(t);
    InvalidateHighlight(m_SeatOnTurn);
    if (t == 1 || m_SeatOnTurn == 1) InvalidateActionPanel(true);
}

void CDrawPoker::StartSecondRound() {
    m_Phase = 5;
    m_firstRoundBet = m_currentBet;
    for (int s = 1; s <= m_PlayerCount; ++s)
        if (Random(100) < m_computerLevel * m_computerLevel) m_seesAll[U(s)] = true;
    m_currentBet = 0;
    m_SeatOnTurn = FirstInHandAfterDealer();
    InvalidateSeatCards(1);
    InvalidateActionPanel(true);
    if (m_SeatOnTurn == 1) InitBetSlider(1);
    for (int s = 2; s <= m_PlayerCount; ++s)
        if (m_seatControl[U(s)] == 2 && m_seatState[U(s)] == 1) ComeBack(s);
    InvalidateAll(true);
    m_roundOpener = m_SeatOnTurn;
    m_openerFolded = false;
    Log("second round");
}

void CDrawPoker::EndSecondRound() {
    QueueBetsToPot();
    m_labelOn = false;
    m_Phase = 6;
    InvalidateLabel(m_SeatOnTurn);
    const int old = m_SeatOnTurn;
    m_SeatOnTurn = FirstInHandAfterDealer();
    InvalidateLabel(old);
    InvalidateLabel(m_SeatOnTurn);
    InvalidateHighlight(old);
    InvalidateHighlight(m_SeatOnTurn);
}

void CDrawPoker::StartShowdown() {
    m_labelOn = false;
    m_Phase = 7;
    const int old = m_SeatOnTurn;
    m_SeatOnTurn = FirstInHandAfterDealer();
    InvalidateLabel(old);
    InvalidateLabel(m_SeatOnTurn);
    InvalidateHighlight(old);
    InvalidateHighlight(m_SeatOnTurn);
    InvalidateActionPanel(true);
}

// ---- the showdown, the award and the end of the hand ----------------------------------------------

bool CDrawPoker::IsUnbeaten(int seat) const {
    if (seat < 1 || seat > m_PlayerCount) return false;
    const Hand mine = SeatHand(seat);
    for (int i = 1; i <= m_PlayerCount; ++i)
        if (m_hasShown[U(i)] && CompareHands(mine, SeatHand(i)) == 2) return false;
    return true;
}

void CDrawPoker::ShowCards(int seat) {
    if (seat < 1 || seat > m_PlayerCount) return;
    InvalidateLabel(m_lastActor);
    m_hasShown[U(seat)] = true;
    for (int k = 0; k < 5; ++k)
        m_cardFaceUp[U(FirstSlot(seat) + k)] = true;
    InvalidateSeatCards(seat);
    Hand h = SeatHand(seat);
    const std::string name = HandName(h);
    Log("seat " + std::to_string(seat) + " shows " + HandText(SeatHand(seat)) + " " + name);
    NextShowdownSeat();
}

void CDrawPoker::MuckCards(int seat) {
    if (seat < 1 || seat > m_PlayerCount) return;
    InvalidateLabel(m_lastActor);
    m_inHand[U(seat)] = false;
    for (int k = 0; k < 5; ++k)
        m_cardCode[U(FirstSlot(seat) + k)] = 0;
    InvalidateSeatCards(seat);
    ShowActionLabel(seat, 12, 0);
    InvalidateLabel(m_SeatOnTurn);
    Log("seat " + std::to_string(seat) + " mucks");
    NextShowdownSeat();
}

void CDrawPoker::NextShowdownSeat() {
    m_lastActor = m_SeatOnTurn;
    const int old = m_SeatOnTurn;
    int found = 0;
    for (int s = NextSeat(old); s != old; s = NextSeat(s))
        if (m_inHand[U(s)] && !m_hasShown[U(s)] && m_seatState[U(s)] == 3) {
            found = s;
            break;
        }
    PassTurn(old, found, &CDrawPoker::StartPotAward);
}

void CDrawPoker::StartPotAward() {
    m_Phase = 8;
    InvalidateHighlight(m_SeatOnTurn);
}

void CDrawPoker::PotAwardStep() {
    if (m_pot < 0.001) {
        EndHand();
        return;
    }
    const int w = FindNextWinner();
    // Nobody left to pay: what is left of the pot stays for the next hand rather than vanish.
    if (w == 0) {
        EndHand();
        return;
    }
    const double share = WinnerShare(w);
    if (share > 0.001) PayShare(share, w);
    m_paidOut[U(w)] = true;
}

int CDrawPoker::FindNextWinner() const {
    for (int i = 1; i <= m_PlayerCount; ++i) {
        if (!m_inHand[U(i)] || m_paidOut[U(i)]) continue;
        bool beaten = false;
        for (int j = i + 1; j <= m_PlayerCount && !beaten; ++j)
            if (m_inHand[U(j)] && !m_paidOut[U(j)] && CompareHands(SeatHand(i), SeatHand(j)) == 2)
                beaten = true;
        if (!beaten) return i;
    }
    return 0;
}

double CDrawPoker::WinnerShare(int seat) const {
    int k = 0, ties = 1;
    for (int s = 1; s <= m_PlayerCount; ++s) {
        if (!m_inHand[U(s)] || m_paidOut[U(s)]) continue;
        ++k;
        if (s != seat && CompareHands(SeatHand(seat), SeatHand(s)) == 3) ++ties;
    }
    return k > 1 ? m_pot / ties : m_pot;
}

void CDrawPoker::PayShare(double share, int seat) {
    int c = 0;
    for (double v : m_potChipValue)
        if (v > 0) ++c;
    int n = m_pot > 0 ? static_cast<int>(c * share / m_pot + 0.001) : 0;
    for (int i = kPotPlaces - 1; i >= 0 && n > 0; --i)
        if (m_potChipValue[U(i)] > 0) {
            m_potChipValue[U(i)] = 0;
            --n;
        }
    m_pot -= share;
    Invalidate(CRect(m_potPos.x - 20, m_potPos.y - 20, m_potPos.x + 110, m_potPos.y + 110), true);
    SplitIntoStacks(share, m_pileChips[kFlyingPile], static_cast<float>(m_chipUnit));
    m_chipPos[kFlyingPile] = m_potPos;
    const CPoint to = seat > 0 ? m_itemTarget[U(FirstSlot(seat) + 2)] : CPoint(100, 100);
    StartPileFlight(m_potPos.x, m_potPos.y, to.x, to.y, kFlyingPile);
    m_payoutSeat = seat;
    m_payoutAmount = share;
    PlaySound("win_money");
    Log("seat " + std::to_string(seat) + " wins " + Money(share));
}

void CDrawPoker::EndHand() {
    m_Phase = 9;
    CheckMoney();
    if (m_selectGameChosen) return;
    if (!m_outOfMoneyAsked && PersonAlone()) {
        // Every computer has left: the person has taken the table, and another hand would wait for
        // an ante nobody else can pay.
        Log("seat 1 alone");
        AskAnotherGame(Tr("You win") + "\n" + Tr("New Game"));
        if (m_selectGameChosen || m_Phase != 9) return;
    }
    NewHand();
}

bool CDrawPoker::PersonAlone() const {
    if (m_seatState[1] == 0) return false;
    for (int s = 2; s <= m_PlayerCount; ++s)
        if (m_seatState[U(s)] != 0) return false;
    return true;
}

void CDrawPoker::CheckMoney() {
    for (int s = 1; s <= m_PlayerCount && !m_selectGameChosen; ++s)
        if (m_stack[U(s)] < m_betLimit) {
            if (m_seatState[U(s)] != 0) Log("seat " + std::to_string(s) + " leaves the game");
            m_seatState[U(s)] = 0;
            m_seatControl[U(s)] = 1;
            OutOfMoney(s);
        }
}

void CDrawPoker::OutOfMoney(int seat) {
    if (m_outOfMoneyAsked || seat != 1) return;
    m_outOfMoneyAsked = true;
    AskAnotherGame(Tr(
        "You don't have enought money to continue playing on that table.Do you want to start another game?"));
}

void CDrawPoker::AskAnotherGame(const std::string& text) {
    int answer = IDCANCEL;
    if (m_RunBox) {
        answer = m_RunBox(text);
    } else {
        CYESNO box;
        box.SetText(text);
        answer = box.DoModal();
    }
    if (answer == IDOK) {
        RestartGame();
        InvalidateAll(true);
    } else {
        Log("game selection");
        m_selectGameChosen = true;
        if (m_view) m_view->OnSelectGame();
    }
}
