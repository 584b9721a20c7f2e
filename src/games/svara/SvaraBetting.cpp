// The ante and blind stage and the open betting: the actions of the seats and the turn passing.
#include <cmath>
#include <tuple>

#include "games/svara/Svara.h"

namespace {
using table::U;
bool Same(float a, float b) {
    return std::fabs(a - b) < 0.0001f;
}
} // namespace

bool CSvara::SendsFor(int seat) const {
    if (!m_Online || m_replaying || seat < 1 || seat > m_PlayerCount) return false;
    if (m_TableCreator) return seat == 1 || !m_seatRemote[U(seat)];
    return seat == 1 && !m_Watching;
}

void CSvara::SendGame(const std::string& text) {
    if (m_view) m_view->SendGame(text);
}

namespace {
// What a move of the own seat changes before it is back: the turn and the phase, the seats' money
// and flags, the cards a fold takes away, the stake to match, the label, the slider, the chips in
// flight and those queued for the pot.
auto OwnMoveState(CSvara& t) {
    return std::tie(t.m_phase, t.m_SeatOnTurn, t.m_lastActor, t.m_dealer, t.m_seatState, t.m_money, t.m_bet,
                    t.m_handTotal, t.m_paid, t.m_inHand, t.m_handValue, t.m_raises, t.m_cardCode, t.m_faceUp,
                    t.m_blind, t.m_toCall, t.m_pot, t.m_antePending, t.m_dealing, t.m_chipsMoving,
                    t.m_chipsSeat, t.m_collectSeats, t.m_collectCount, t.m_collecting, t.m_inHandCount,
                    t.m_labelShown, t.m_labelSeat, t.m_labelAction, t.m_labelAmount, t.m_sliderShown,
                    t.m_sliderAmount, t.m_sliderSteps, t.m_sliderIndex, t.m_sliderKnob, t.m_sliderStops,
                    t.m_chipPiles, t.m_pileCurrent, t.m_flightX, t.m_flightY, t.m_flightStepX,
                    t.m_flightStepY, t.m_flightTarget, t.m_TurnCountdown, t.m_dealerShown);
}
} // namespace

void CSvara::KeepBeforeOwnMove(int seat) {
    if (SendsFor(seat) && !m_TableCreator) m_ownMoves.Keep(OwnMoveState(*this), m_phase, TurnAmount(m_phase));
}

void CSvara::SendMove(int seat, const std::string& text) {
    if (!SendsFor(seat)) return;
    if (!m_TableCreator) m_ownMoves.Sent();
    SendGame(text);
}

bool CSvara::TakeBackOwnMove(int phase, float amount) {
    if (m_TableCreator || m_Watching || !m_ownMoves.TakeBack(phase, amount)) return false;
    Log("own move taken back");
    // The server keeps the stack he has as the table has it.
    SendGame("$e|" + FormatMoney(m_money[1]));
    InvalidateRect(svara::kTableRect, true);
    return true;
}

// ---- the ante stage -------------------------------------------------------------------------------

void CSvara::PayAnte(int seat) {
    if (seat < 1 || seat > m_PlayerCount) return;
    // No payment passes a seat's chips: a seat that cannot pay the ante never gets in.
    if (m_money[U(seat)] + 0.0001f < m_ante) return;
    KeepBeforeOwnMove(seat);
    SendMove(seat, "$|f|0|" + std::to_string(seat));
    RepaintLabelArea(m_lastActor);
    MoveChipsFromSeat(seat, m_ante);
    m_money[U(seat)] -= m_ante;
    m_paid[U(seat)] = true;
    m_antePending = true;
    DrawActionLabel(nullptr, seat, 1, 0);
    const CPoint p = m_pileStackPoint[U(seat)];
    InvalidateRect(CRect(p.x, p.y, p.x + 50, p.y + 25), false);
    m_inHand[U(seat)] = true;
    PlayEffect("coins");
    Log("ante " + std::to_string(seat) + " " + FormatMoney(m_ante));
}

void CSvara::SitOut(int seat) {
    if (seat < 1 || seat > m_PlayerCount) return;
    KeepBeforeOwnMove(seat);
    m_seatState[U(seat)] = 1;
    RepaintLabelArea(m_lastActor);
    DrawActionLabel(nullptr, seat, 2, 0);
    PassAnteTurn();
    if (seat == 1) RepaintBetPanel(true);
    SendMove(seat, "$|f|3|" + std::to_string(seat));
    Log("sit out " + std::to_string(seat));
}

void CSvara::ComeBack(int seat) {
    if (seat < 1 || seat > m_PlayerCount) return;
    m_seatState[U(seat)] = CountPlaying() <= 1 ? 3 : 2;
    // The ante turn is worked out again only while antes are paid: later in the hand a search for
    // an unpaid seat would take the turn away from the betting.
    if (m_phase == 0) PassAnteTurn();
    if (seat == 1) RepaintBetPanel(true);
    RepaintNamePlate(seat);
    const CPoint p = m_pileStackPoint[U(seat)];
    InvalidateRect(CRect(p.x, p.y, p.x + 50, p.y + 25), false);
    Log("back " + std::to_string(seat) + " state " + std::to_string(m_seatState[U(seat)]));
}

// ---- the blind stage ------------------------------------------------------------------------------

void CSvara::StartBlindStage() {
    m_phase = 1;
    // The first blind turn: the first seat after the dealer that plays and holds cards.
    for (int k = 1, s = NextSeat(m_dealer); k <= m_PlayerCount; ++k, s = NextSeat(s))
        if (m_seatState[U(s)] == 3 && m_inHand[U(s)]) {
            m_SeatOnTurn = s;
            break;
        }
    if (m_SeatOnTurn == 1) SetupBlindSlider(1);
    RepaintNamePlate(m_SeatOnTurn);
    Log("blind stage turn " + std::to_string(m_SeatOnTurn));
    if (m_money[U(m_SeatOnTurn)] < m_blindUnit - 0.001f) StartOpenBetting();
}

void CSvara::BetBlind(int seat, float amount) {
    if (seat < 1 || seat > m_PlayerCount) return;
    KeepBeforeOwnMove(seat);
    RepaintLabelArea(m_lastActor);
    const bool first = m_blind <= 0.001f;
    float paid = first ? amount : amount - m_bet[U(seat)];
    // No payment passes a seat's chips: the blind is cut to what the seat holds.
    if (paid > m_money[U(seat)]) {
        paid = m_money[U(seat)];
        amount = first ? paid : paid + m_bet[U(seat)];
    }
    if (paid < 0) paid = 0;
    PutMoneyIn(seat, paid);
    SendMove(seat, "$|g|3|" + FormatMoney(amount) + "|" + std::to_string(seat));
    DrawActionLabel(nullptr, seat, first ? 3 : 4, paid);
    m_blind = amount;
    Log((first ? "blind " : "double ") + std::to_string(seat) + " " + FormatMoney(amount));
    NextBlindTurn();
    const float onTurn = m_money[U(m_SeatOnTurn)];
    if (onTurn < 2 * m_blind - 0.001f || 2 * m_blind > m_blindCapFactor * m_buyIn + 0.001f)
        StartOpenBetting();
}

void CSvara::NextBlindTurn() {
    const int former = m_SeatOnTurn;
    m_lastActor = former;
    for (int k = 1, s = NextSeat(former); k <= m_PlayerCount; ++k, s = NextSeat(s))
        if (m_inHand[U(s)] && m_seatState[U(s)] == 3) {
            m_SeatOnTurn = s;
            break;
        }
    RepaintNamePlate(former);
    RepaintNamePlate(m_SeatOnTurn);
    if (former == 1) m_sliderShown = false;
    if (m_SeatOnTurn == 1) {
        if (m_blind < 0.001f)
            SetupBlindSlider(1);
        else
            m_sliderAmount = 2 * m_blind;
    }
    if (former == 1 || m_SeatOnTurn == 1) RepaintBetPanel(true);
}

void CSvara::DeclineBlind(int seat) {
    KeepBeforeOwnMove(seat);
    SendMove(seat, "$|f|1|" + std::to_string(seat));
    Log("no blind " + std::to_string(seat));
    StartOpenBetting();
}

void CSvara::StartOpenBetting() {
    m_phase = 2;
    for (int k = 1; k <= 3; ++k)
        m_faceUp[U(k)] = true;
    InvalidateRect(
        CRect(m_localCardPoint.x, m_localCardPoint.y, m_localCardPoint.x + 100, m_localCardPoint.y + 100),
        true);
    for (int s = 1; s <= m_PlayerCount; ++s)
        if (m_seatState[U(s)] == 3) m_handValue[U(s)] = HandValue(s);
    m_toCall = m_blind;
    if (m_SeatOnTurn == 1) {
        const float k = m_money[1];
        if (k < m_minBet + 0.001f || k < 2 * m_blind + 0.001f)
            m_sliderShown = false;
        else
            SetupRaiseSlider(1);
    }
    for (int s = 1; s <= m_PlayerCount; ++s)
        if (m_controller[U(s)] == 2 && m_seatState[U(s)] == 1) ComeBack(s);
    InvalidateRect(svara::kTableRect, true);
    Log("betting turn " + std::to_string(m_SeatOnTurn) + " to match " + FormatMoney(m_toCall));
}

// ---- the open betting -----------------------------------------------------------------------------

void CSvara::PutMoneyIn(int seat, float amount) {
    m_handTotal[U(seat)] += amount;
    MoveChipsFromSeat(seat, amount);
    m_bet[U(seat)] += amount;
    m_money[U(seat)] -= amount;
    if (m_Online && seat == 1 && (m_TableCreator || !m_Watching)) SendGame("$e|" + FormatMoney(m_money[1]));
    const CPoint p = m_pileStackPoint[U(seat)];
    InvalidateRect(CRect(p.x, p.y, p.x + 50, p.y + 25), false);
    PlayEffect("coins");
}

void CSvara::Fold(int seat) {
    if (seat < 1 || seat > m_PlayerCount) return;
    KeepBeforeOwnMove(seat);
    SendMove(seat, "$|f|6|" + std::to_string(seat));
    RepaintLabelArea(m_lastActor);
    m_inHand[U(seat)] = false;
    for (int k = 3 * seat - 2; k <= 3 * seat; ++k)
        m_cardCode[U(k)] = 0;
    DrawActionLabel(nullptr, seat, 5, 0);
    RepaintLabelArea(seat);
    const CPoint c = m_itemTarget[U(3 * seat - 2)];
    InvalidateRect(CRect(c.x - 5, c.y - 5, c.x + 110, c.y + m_CardHeight + 5), true);
    Log("fold " + std::to_string(seat));
    NextBettingTurn();
}

void CSvara::Call(int seat) {
    if (seat < 1 || seat > m_PlayerCount) return;
    KeepBeforeOwnMove(seat);
    SendMove(seat, "$|g|4|" + FormatMoney(CallMessageAmount()) + "|" + std::to_string(seat));
    RepaintLabelArea(m_lastActor);
    // A call by a seat that holds less than the amount to match is cut to its chips.
    float amount = m_toCall - m_bet[U(seat)];
    if (amount > m_money[U(seat)]) amount = m_money[U(seat)];
    if (amount < 0) amount = 0;
    PutMoneyIn(seat, amount);
    ++m_raises[U(seat)];
    DrawActionLabel(nullptr, seat, 7, 0);
    RepaintLabelArea(seat);
    Log("call " + std::to_string(seat) + " " + FormatMoney(amount));
    NextBettingTurn();
}

void CSvara::Bet(int seat, float amount) {
    if (seat < 1 || seat > m_PlayerCount) return;
    KeepBeforeOwnMove(seat);
    // A bet opens the betting only; with something to match the seat calls.
    if (m_toCall >= 0.001f) {
        Call(seat);
        return;
    }
    if (amount > m_money[U(seat)]) amount = m_money[U(seat)];
    if (amount < 0) amount = 0;
    RepaintLabelArea(m_lastActor);
    PutMoneyIn(seat, amount);
    m_toCall = amount;
    ++m_raises[U(seat)];
    DrawActionLabel(nullptr, seat, 6, amount);
    RepaintLabelArea(seat);
    Log("bet " + std::to_string(seat) + " " + FormatMoney(amount));
    NextBettingTurn();
    SendMove(seat, "$|g|3|" + FormatMoney(amount) + "|" + std::to_string(seat));
}

void CSvara::Raise(int seat, float amount) {
    if (seat < 1 || seat > m_PlayerCount) return;
    KeepBeforeOwnMove(seat);
    if (m_buyIn < m_toCall + 0.001f) {
        Call(seat);
        return;
    }
    // A raise that the seat's chips cannot carry past the call is a call (cut to the chips).
    const float most = m_money[U(seat)] + m_bet[U(seat)] - m_toCall;
    if (most < 0.001f || amount < 0.001f) {
        Call(seat);
        return;
    }
    SendMove(seat, "$|g|5|" + FormatMoney(amount) + "|" + std::to_string(seat));
    if (amount + m_toCall > m_buyIn + 0.001f) amount = m_buyIn - m_toCall;
    if (amount > most) amount = most;
    RepaintLabelArea(m_lastActor);
    PutMoneyIn(seat, amount + m_toCall - m_bet[U(seat)]);
    m_toCall += amount;
    ++m_raises[U(seat)];
    DrawActionLabel(nullptr, seat, 8, amount);
    RepaintLabelArea(seat);
    Log("raise " + std::to_string(seat) + " " + FormatMoney(amount) + " to " + FormatMoney(m_toCall));
    NextBettingTurn();
}

bool CSvara::RaiseSliderOffered() const {
    const float c = m_toCall, b = m_blind, k = m_money[1], m = m_bet[1];
    if (c < 0.001f && b < 0.001f && k >= m_minBet + 0.001f) return true;
    if (c < b + 0.001f && c > 0.01f && k >= 2 * b + 0.001f - m) return true;
    return c > 2 * b - 0.001f && c > 0.009f && k + m >= c + 0.001f && m_raises[1] < 3;
}

void CSvara::NextBettingTurn() {
    const int p = m_SeatOnTurn;
    m_lastActor = p;
    // A seat with no chips left cannot act: it is passed over (unless the turn reaching it ends the
    // betting), stays in the hand and may still win the pot.
    const auto canAct = [this](int s) {
        return m_inHand[U(s)] && (m_money[U(s)] > 0.001f || (Same(m_bet[U(s)], m_toCall) && m_toCall > 0));
    };
    int next = 0;
    for (int k = 1, s = NextSeat(p); k <= m_PlayerCount; ++k, s = NextSeat(s))
        if (canAct(s)) {
            next = s;
            break;
        }
    m_SeatOnTurn = next > 0 ? next : p;
    RepaintNamePlate(p);
    RepaintNamePlate(m_SeatOnTurn);
    if (p == 1) m_sliderShown = false;
    if (m_SeatOnTurn == 1) {
        if (RaiseSliderOffered())
            SetupRaiseSlider(1);
        else
            m_sliderShown = false;
    }
    m_inHandCount = 0;
    for (int s = 1; s <= m_PlayerCount; ++s)
        if (m_inHand[U(s)]) ++m_inHandCount;
    const bool matched = Same(m_bet[U(m_SeatOnTurn)], m_toCall) && m_toCall > 0;
    if (matched || m_inHandCount == 1 || next == 0) EndBetting();
    if (p == 1 || m_SeatOnTurn == 1) RepaintBetPanel(true);
}
