// Betting actions, the streets, the blinds and the buy-in of the poker table. Every amount that
// moves is whole cents, so stacks, bets and the pot always add up.
#include "games/poker/Poker.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace {
using table::U;
std::string Seat(int seat) {
    return std::to_string(seat);
}
} // namespace

bool CPoker::SendsFor(int seat) const {
    // The host's time-out move came through the server: nobody sends it on.
    if (!m_Online || m_PlayingTimeOut) return false;
    if (m_TableCreator) return seat == 1 || !m_SeatIsHuman[U(seat)];
    return seat == 1 && !m_Watching;
}

void CPoker::SendGame(const std::string& text) {
    if (m_pView) m_pView->SendGame(text);
}

namespace {
// What a betting move of the own seat changes before it is back: the turn, the seats' chips and
// flags, the blinds' stage, the buttons, the label and the chips in flight.
auto OwnMoveState(CPoker& t) {
    return std::tie(
        t.m_Phase, t.m_SeatOnTurn, t.m_LastActor, t.m_Dealer, t.m_HighestBet, t.m_Pot, t.m_SmallBlindPosted,
        t.m_BigBlindPosted, t.m_BigBlindSeat, t.m_StepReady, t.m_BlindsDone, t.m_ActionTaken,
        t.m_StreetComplete, t.m_ComputerMayAct, t.m_WaitingSeats, t.m_WaitingCount, t.m_SeatState, t.m_Stack,
        t.m_Bet, t.m_HandContribution, t.m_HasActed, t.m_CanAct, t.m_HoldsCards, t.m_ActionLog,
        t.m_ActionCount, t.m_OfferAllIn, t.m_OfferBetRaise, t.m_OfferCallCheck, t.m_OfferFold,
        t.m_OfferShowMuck, t.m_OfferSmallBlind, t.m_OfferBigBlind, t.m_OfferEnterBigBlind, t.m_OfferImBack,
        t.m_SliderEnabled, t.m_AwaitingBuyIn, t.m_ActionLabelShown, t.m_ActionLabelSeat, t.m_ActionLabel,
        t.m_ActionLabelAmount, t.m_ChipLayout, t.m_ChipStackPos, t.m_ChipsMoving, t.m_MovingBetSeat,
        t.m_ChipMoveX, t.m_ChipMoveY, t.m_ChipStepX, t.m_ChipStepY, t.m_ChipTarget, t.m_TurnCountdown);
}
} // namespace

void CPoker::KeepBeforeOwnMove(int seat) {
    if (SendsFor(seat) && !m_TableCreator) m_OwnMoves.Keep(OwnMoveState(*this), m_Phase, m_HighestBet);
}

void CPoker::SendMove(int seat, const std::string& text) {
    if (!SendsFor(seat)) return;
    if (!m_TableCreator) m_OwnMoves.Sent();
    SendGame(text);
}

bool CPoker::TakeBackOwnMove(int phase, float highest) {
    if (m_TableCreator || m_Watching || !m_OwnMoves.TakeBack(phase, poker::Cents(highest))) return false;
    Log("own move taken back");
    BuildChipPile(m_Bet[1], 1, m_BigBlind);
    // The server keeps the stack he has as the table has it.
    SendGame("$|e|" + FormatMoney(m_Stack[1]));
    InvalidateRect(poker::kTableRect, true);
    return true;
}

void CPoker::OwnMoveBack(const std::string& action) {
    // One that was not on its way is a copy this client sent beside its own move: nobody else's
    // business, so not reported.
    if (m_OwnMoves.CameBack() == table::OwnMoves::Back::None) Log("own action back unasked: " + action);
}

void CPoker::ClearOffers() {
    m_OfferAllIn = m_OfferBetRaise = m_OfferCallCheck = m_OfferFold = m_OfferShowMuck = 0;
    m_OfferSmallBlind = m_OfferBigBlind = m_OfferEnterBigBlind = m_OfferImBack = 0;
    m_SliderEnabled = false;
}

void CPoker::MoveChipsToBet(int seat, float amount) {
    float a = poker::Cents(amount);
    if (m_Stack[U(seat)] < a) a = m_Stack[U(seat)];
    if (a < 0) a = 0;
    m_HandContribution[U(seat)] = poker::Cents(static_cast<double>(m_HandContribution[U(seat)]) + a);
    FlyBetChips(seat, a);
    m_Bet[U(seat)] = poker::Cents(static_cast<double>(m_Bet[U(seat)]) + a);
    m_Stack[U(seat)] = poker::Cents(static_cast<double>(m_Stack[U(seat)]) - a);
    if (m_Online && seat == 1 && (m_TableCreator || !m_Watching)) SendGame("$|e|" + FormatMoney(m_Stack[1]));
    if (m_Stack[U(seat)] <= 0.001f) m_CanAct[U(seat)] = false;
    const CPoint t = m_BetLabelPos[U(seat)];
    InvalidateRect(CRect(t.x, t.y, t.x + 50, t.y + 25), true);
}

void CPoker::RecordAction(int seat, int kind, float amount) {
    auto& log = m_ActionLog[U(seat)];
    if (static_cast<int>(log.size()) >= poker::kActionRecords) return;
    const int inBlinds = m_SmallBlind > 0 ? static_cast<int>(std::trunc(amount / m_SmallBlind + 1e-4f)) : 0;
    log.push_back({m_Phase / 2 * 10 + kind, kind == 1 || kind == 2 ? 0 : inBlinds});
    m_ActionCount[U(seat)] = static_cast<int>(log.size());
}

namespace {
// The label shown beside a seat: remembered for every repaint, drawn at once where there is a window.
void ShowLabel(CPoker& t, int seat, int code, float amount) {
    t.m_ActionLabelShown = true;
    t.m_ActionLabelSeat = seat;
    t.m_ActionLabel = code;
    t.m_ActionLabelAmount = amount;
    if (t.m_pView && t.m_pView->IsWindow())
        if (std::unique_ptr<CDC> dc = t.m_pView->GetTableDC())
            t.ShowActionLabel(dc.get(), seat, code, amount);
    t.Log(std::to_string(seat) + " " + poker::ActionLabelText(code, amount));
}

void ClearOldLabel(CPoker& t) {
    const int s = t.m_LastActor;
    if (s < 1 || s > 10) return;
    const CPoint p = t.m_ActionLabelPos[U(s)];
    t.InvalidateRect(CRect(p.x, p.y, p.x + 140, p.y + 25), true);
}

void Reopen(CPoker& t) {
    for (int s = 1; s <= t.m_PlayerCount; ++s)
        if (t.m_CanAct[U(s)]) t.m_HasActed[U(s)] = false;
}
} // namespace

void CPoker::Fold(int seat) {
    KeepBeforeOwnMove(seat);
    RecordAction(seat, 1, 0);
    SendMove(seat, "$|f|6|" + Seat(seat));
    ClearOldLabel(*this);
    m_HoldsCards[U(seat)] = false;
    m_CanAct[U(seat)] = false;
    m_HasActed[U(seat)] = true;
    RearmTimer(CGameHost::kPlayTimer);
    m_ActionTaken = true;
    const bool big = m_OpenCards == 1 || m_SeatOnTurn == 1;
    const CPoint first = m_CardTarget[U(FirstHoleSlot(seat))], last = m_CardTarget[U(LastHoleSlot(seat))];
    InvalidateRect(
        CRect(first.x, first.y, last.x + (big ? 57 : 40), (IsOmaha() ? last.y : first.y) + (big ? 80 : 56)),
        true);
    ShowLabel(*this, seat, 1, 0);
}

void CPoker::Check(int seat) {
    KeepBeforeOwnMove(seat);
    RecordAction(seat, 2, 0);
    SendMove(seat, "$|f|7|" + Seat(seat));
    ClearOldLabel(*this);
    RearmTimer(CGameHost::kPlayTimer);
    m_ActionTaken = true;
    m_HasActed[U(seat)] = true;
    ShowLabel(*this, seat, 2, 0);
}

void CPoker::Call(int seat) {
    KeepBeforeOwnMove(seat);
    ClearOldLabel(*this);
    // What this seat owes, capped by its stack (the seat on turn's AmountToCall).
    const float owed = poker::Cents(static_cast<double>(m_HighestBet) - m_Bet[U(seat)]);
    const float a = std::max(0.0f, owed < m_Stack[U(seat)] ? owed : m_Stack[U(seat)]);
    MoveChipsToBet(seat, a);
    if (m_Stack[U(seat)] <= poker::Cents(static_cast<double>(m_HighestBet) - m_Bet[U(seat)]))
        m_CanAct[U(seat)] = false;
    SendMove(seat, "$|g|4|" + FormatMoney(a) + "|" + Seat(seat));
    RecordAction(seat, 3, a);
    RearmTimer(CGameHost::kPlayTimer);
    m_ActionTaken = true;
    m_HasActed[U(seat)] = true;
    ShowLabel(*this, seat, 3, a);
    PlayEffect("coins");
}

void CPoker::AllIn(int seat) {
    KeepBeforeOwnMove(seat);
    ClearOldLabel(*this);
    const float total = poker::Cents(static_cast<double>(m_Stack[U(seat)]) + m_Bet[U(seat)]);
    if (m_HighestBet < total) {
        m_HighestBet = total;
        Reopen(*this);
    }
    const float a = m_Stack[U(seat)];
    MoveChipsToBet(seat, a);
    SendMove(seat, "$|g|2|" + FormatMoney(a) + "|" + Seat(seat));
    RecordAction(seat, 6, a);
    m_CanAct[U(seat)] = false;
    m_HasActed[U(seat)] = true;
    RearmTimer(CGameHost::kPlayTimer);
    m_ActionTaken = true;
    ShowLabel(*this, seat, 4, a);
    PlayEffect("coins");
}

void CPoker::Bet(int seat, float amount) {
    KeepBeforeOwnMove(seat);
    ClearOldLabel(*this);
    float a = poker::Cents(std::max(amount, 0.0f));
    if (m_Stack[U(seat)] < a) a = m_Stack[U(seat)];
    MoveChipsToBet(seat, a);
    SendMove(seat, "$|g|3|" + FormatMoney(a) + "|" + Seat(seat));
    RecordAction(seat, 4, a);
    Reopen(*this);
    m_HasActed[U(seat)] = true;
    if (m_Stack[U(seat)] <= 0.001f) m_CanAct[U(seat)] = false;
    // A bet opens the round; it never lowers what the others must match.
    m_HighestBet = std::max(m_HighestBet, m_Bet[U(seat)]);
    RearmTimer(CGameHost::kPlayTimer);
    m_ActionTaken = true;
    ShowLabel(*this, seat, 5, a);
    PlayEffect("coins");
}

void CPoker::Raise(int seat, float raiseBy) {
    KeepBeforeOwnMove(seat);
    const double room = static_cast<double>(m_Stack[U(seat)]) + m_Bet[U(seat)];
    if (m_HighestBet + 0.001 > room) {
        Call(seat);
        return;
    }
    ClearOldLabel(*this);
    float by = poker::Cents(std::max(raiseBy, 0.0f));
    if (by + static_cast<double>(m_HighestBet) - m_Bet[U(seat)] > m_Stack[U(seat)])
        by = poker::Cents(room - m_HighestBet);
    const float put = poker::Cents(static_cast<double>(by) + m_HighestBet - m_Bet[U(seat)]);
    MoveChipsToBet(seat, put);
    SendMove(seat, "$|g|5|" + FormatMoney(by) + "|" + Seat(seat));
    RecordAction(seat, 5, put);
    Reopen(*this);
    m_HasActed[U(seat)] = true;
    if (m_Stack[U(seat)] <= 0.001f) m_CanAct[U(seat)] = false;
    m_HighestBet = m_Bet[U(seat)];
    RearmTimer(CGameHost::kPlayTimer);
    m_ActionTaken = true;
    ShowLabel(*this, seat, 6, by);
    PlayEffect("coins");
}

bool CPoker::IsBettingRoundOver() const {
    int n = 0, m = 0, last = 0;
    for (int s = 1; s <= m_PlayerCount; ++s) {
        if (!m_HasActed[U(s)] && m_SeatState[U(s)] == 3) {
            ++n;
            last = s;
        }
        if (m_CanAct[U(s)]) ++m;
    }
    if (n >= 2) return false;
    if (n == 0 || m == 0) return true;
    return m == 1 && m_Bet[U(last)] >= m_HighestBet - 0.001f;
}

void CPoker::AdvanceTurn() {
    const int n = m_PlayerCount;
    // The blinds never end a round: the betting opens once the hole cards are out.
    const bool betting = m_Phase == 2 || m_Phase == 4 || m_Phase == 6 || m_Phase == 8;
    if (!betting || !IsBettingRoundOver()) {
        m_ActionTaken = false;
        const int p = m_SeatOnTurn >= 1 && m_SeatOnTurn <= n ? m_SeatOnTurn : n;
        const CPoint lp = m_ActionLabelPos[U(p)];
        InvalidateRect(CRect(lp.x, lp.y, lp.x + 140, lp.y + 25), true);
        m_LastActor = p;
        int s = p;
        for (int k = 0; k < n; ++k) {
            s = s % n + 1;
            const bool plays = m_CanAct[U(s)] && m_SeatState[U(s)] == 3;
            const bool waits = m_SeatState[U(s)] == 2 && m_Phase == 0 && m_SmallBlindPosted;
            if (plays || waits) break;
            if (k == n - 1) s = p;
        }
        m_SeatOnTurn = s;
        if (m_AwaitingBuyIn != 1) m_TurnCountdown = m_TurnLimit;
        m_StreetComplete = false;
        InvalidateButtons();
        InvalidateSeat(p);
        InvalidateSeat(s);
        m_OfferBetRaise = m_HighestBet < 0.001f ? 1 : 2;
        if (m_OfferCallCheck > 0) m_OfferCallCheck = m_Bet[U(s)] >= m_HighestBet - 0.001f ? 2 : 1;
        if (m_HighestBet - m_Bet[U(s)] < m_Stack[U(s)] - 0.001f) {
            m_OfferAllIn = 1;
        } else {
            m_OfferBetRaise = 0;
            m_SliderEnabled = false;
            m_OfferAllIn = 0;
        }
        ResetSlider(s, 1);
        m_ComputerMayAct = true;
    } else {
        m_StreetComplete = true;
        if (!m_Watching) {
            InvalidateButtons();
            InvalidateSeat(m_SeatOnTurn);
        }
        StartGathering();
    }
    if (const int sole = SoleSeatInHand(); sole > 0 && m_Phase < 20 && m_Phase != 0) EndHandUncontested(sole);
    if (m_SeatOnTurn == 1 && m_Stack[1] < 0.001f) {
        m_OfferCallCheck = 0;
        m_OfferFold = 0;
    }
}

void CPoker::NextTurn() {
    AdvanceTurn();
}

void CPoker::NextStreet() {
    const int n = m_PlayerCount;
    m_ActionLabelShown = false;
    InvalidateRect(CRect(m_PotPos.x, m_PotPos.y, m_PotPos.x + 70, m_PotPos.y + 35), true);
    const int p = m_SeatOnTurn;
    if (m_Phase == 2 || m_Phase == 4 || m_Phase == 6 || m_Phase == 8) {
        const bool showdown = m_Phase == 8;
        for (int k = 0; k < n; ++k) {
            const int s = (m_Dealer + k) % n + 1;
            if (showdown ? m_HoldsCards[U(s)] : m_CanAct[U(s)]) m_SeatOnTurn = s;
        }
    }
    if (p >= 1 && p <= n) {
        const CPoint lp = m_ActionLabelPos[U(p)];
        InvalidateRect(CRect(lp.x, lp.y, lp.x + 140, lp.y + 25), true);
        InvalidateSeat(p);
    }
    InvalidateButtons();
    if (m_Phase == 2 || m_Phase == 4 || m_Phase == 6 || m_Phase == 8) {
        for (int s = 1; s <= n; ++s)
            if (m_CanAct[U(s)]) m_HasActed[U(s)] = false;
        m_HighestBet = 0;
        if (m_Phase == 8) {
            m_Phase = 9;
        } else {
            ++m_Phase;
            m_Dealing = true;
            PlayEffect("deal");
        }
        Log("street " + std::to_string(m_Phase));
    } else if (m_Phase == 20) {
        m_Phase = 21;
        m_GatheringBets = false;
    }
    if (m_SeatOnTurn == 1 && m_Stack[1] < 0.001f) {
        m_OfferCallCheck = 0;
        m_OfferFold = 0;
        if (m_AwaitingBuyIn != 1) ResetTurnClock();
    }
}

// ---- blinds ------------------------------------------------------------------------------------

namespace {
// The one offer of a blind step for the local user.
void OfferBlindChoice(CPoker& t, int& offer) {
    t.ClearOffers();
    offer = 1;
    if (t.m_AwaitingBuyIn != 1) t.m_TurnCountdown = t.m_TurnLimit;
    t.m_AwaitingBuyIn = 0;
    t.InvalidateButtons();
}
} // namespace

void CPoker::SmallBlindStep() {
    const int s = m_SeatOnTurn;
    if (s < 1 || s > m_PlayerCount) return;
    if ((m_SeatState[U(s)] == 2 || m_SeatState[U(s)] == 3) && m_SeatKind[U(s)] == 1)
        OfferBlindChoice(*this, m_OfferSmallBlind);
    if (m_SeatKind[U(s)] == 2) {
        PostSmallBlind(s);
        InvalidateButtons();
    }
}

void CPoker::BigBlindStep() {
    const int s = m_SeatOnTurn;
    if (s < 1 || s > m_PlayerCount) return;
    if ((m_SeatState[U(s)] == 2 || m_SeatState[U(s)] == 3) && m_SeatKind[U(s)] == 1)
        OfferBlindChoice(*this, m_OfferBigBlind);
    if (m_SeatKind[U(s)] == 2) {
        PostBigBlind(s);
        InvalidateButtons();
    }
}

void CPoker::LateBigBlindStep() {
    const int s = m_SeatOnTurn;
    if (s < 1 || s > m_PlayerCount) return;
    if ((m_SeatState[U(s)] == 2 || m_SeatState[U(s)] == 3) && m_SeatKind[U(s)] == 1)
        OfferBlindChoice(*this, m_OfferEnterBigBlind);
    if (m_SeatKind[U(s)] == 2) {
        WaitForBigBlind(s);
        InvalidateButtons();
    }
}

namespace {
void DropFirstWaiting(CPoker& t) {
    if (t.m_WaitingCount <= 0) return;
    for (int i = 0; i + 1 < t.m_WaitingCount && i + 1 < kSeatSlots; ++i)
        t.m_WaitingSeats[U(i)] = t.m_WaitingSeats[U(i + 1)];
    --t.m_WaitingCount;
    t.m_WaitingSeats[U(t.m_WaitingCount)] = 0;
}
} // namespace

void CPoker::PostSmallBlind(int seat) {
    KeepBeforeOwnMove(seat);
    ClearOldLabel(*this);
    MoveChipsToBet(seat, m_SmallBlind);
    if (m_Stack[U(seat)] <= 0.001f) {
        m_CanAct[U(seat)] = false;
        m_HasActed[U(seat)] = true;
    }
    m_HighestBet = m_Bet[U(seat)];
    m_SmallBlindPosted = true;
    m_OfferSmallBlind = 0;
    SendMove(seat, "$|f|0|" + Seat(seat));
    m_SeatState[U(seat)] = 3;
    const float posted = m_Bet[U(seat)];
    AdvanceTurn();
    m_StepReady = true;
    ShowLabel(*this, seat, 7, posted);
    PlayEffect("coins");
}

void CPoker::PostBigBlind(int seat) {
    KeepBeforeOwnMove(seat);
    ClearOldLabel(*this);
    MoveChipsToBet(seat, m_BigBlind);
    if (m_Stack[U(seat)] <= 0.001f) {
        m_CanAct[U(seat)] = false;
        m_HasActed[U(seat)] = true;
    }
    if (m_HighestBet < m_Bet[U(seat)]) m_HighestBet = m_Bet[U(seat)];
    if (!m_BigBlindPosted) m_BigBlindSeat = seat;
    m_BigBlindPosted = true;
    SendMove(seat, "$|f|1|" + Seat(seat));
    m_SeatState[U(seat)] = 3;
    const float posted = m_Bet[U(seat)];
    AdvanceTurn();
    m_StepReady = true;
    m_OfferBigBlind = 0;
    m_OfferEnterBigBlind = 0;
    DropFirstWaiting(*this);
    ShowLabel(*this, seat, 8, posted);
    PlayEffect("coins");
}

void CPoker::WaitForBigBlind(int seat) {
    KeepBeforeOwnMove(seat);
    m_SeatState[U(seat)] = 2;
    m_StepReady = true;
    if (seat == 1) m_OfferEnterBigBlind = 0;
    DropFirstWaiting(*this);
    SendMove(seat, "$|f|2|" + Seat(seat));
    Log(Seat(seat) + " waits for the big blind");
}

void CPoker::SitOut(int seat) {
    KeepBeforeOwnMove(seat);
    const int n = m_PlayerCount;
    int a = 0, b = 0;
    if (CountPlayingSeats() == 2) {
        const int pair = PlayingSeatPair();
        a = pair % 100;
        b = pair / 100;
    }
    const int onTurn = m_SeatOnTurn;
    m_SeatState[U(seat)] = 1;
    bool anyPlaying = false, anyWaiting = false;
    for (int s = 1; s <= n; ++s) {
        anyPlaying = anyPlaying || m_SeatState[U(s)] == 3;
        anyWaiting = anyWaiting || m_SeatState[U(s)] == 2;
    }
    if (!anyPlaying && anyWaiting)
        for (int s = 1; s <= n; ++s)
            if (m_SeatState[U(s)] == 2) m_SeatState[U(s)] = 3;
    m_StepReady = true;
    if (m_WaitingCount < 1)
        AdvanceTurn();
    else
        DropFirstWaiting(*this);
    if (n == 2) {
        m_SeatOnTurn = m_Dealer = seat % 2 + 1;
        InvalidateSeat(1);
        InvalidateSeat(2);
        m_WaitingCount = 0;
    }
    if (CountPlayingSeats() < 2 && a > 0) {
        if (onTurn == a)
            m_SeatOnTurn = m_Dealer = b;
        else if (onTurn == b)
            m_SeatOnTurn = m_Dealer = a;
        InvalidateSeat(a);
        InvalidateSeat(b);
        m_WaitingCount = 0;
    }
    if (seat == 1) {
        ShowImBackButton();
    } else if (n == 2 || CountPlayingSeats() < 2) {
        m_OfferBetRaise = 0;
        m_SliderEnabled = false;
        m_OfferAllIn = 0;
    }
    SendMove(seat, "$|f|3|" + Seat(seat));
    const CPoint p = m_SeatPos[U(seat)];
    InvalidateRect(CRect(p.x, p.y + 16, p.x + 50, p.y + 41), true);
    Log(Seat(seat) + " sits out");
}

void CPoker::ShowImBackButton() {
    ClearOffers();
    m_OfferImBack = 1;
    if (m_AwaitingBuyIn != 1) m_TurnCountdown = m_TurnLimit;
    if (m_ShownAtEnd) ResetTurnClock();
    m_AwaitingBuyIn = 0;
    InvalidateButtons();
    InvalidateSeatAmount(1);
}

void CPoker::ImBack(int seat) {
    m_SeatState[U(seat)] = 2;
    if (seat == 1) {
        m_OfferImBack = 0;
        InvalidateButtons();
    }
    if (m_Online && m_PlayerCount == 2) {
        if (seat == 2 && m_SeatState[1] == 2) m_SeatState[2] = 3;
        if (seat == 1 && m_SeatState[2] == 2) m_SeatState[1] = 3;
    }
    if (SendsFor(seat)) SendGame("$|h");
    InvalidateSeatAmount(seat);
    Log(Seat(seat) + " is back");
}

void CPoker::BuyIn(int seat, float amount) {
    if (seat < 1 || seat > m_PlayerCount) return;
    const float a = poker::Cents(std::max(amount, 0.0f));
    if (m_Phase == -1) {
        m_SeatState[U(seat)] = 3;
        if (m_Local) m_Phase = 0;
    } else {
        int out = 0;
        for (int s = 1; s <= m_PlayerCount; ++s)
            if (m_SeatState[U(s)] == 4 || m_SeatState[U(s)] == 0) ++out;
        m_SeatState[U(seat)] = m_PlayerCount - out < 2 ? 2 : 5;
    }
    m_AccountChips[U(seat)] = poker::Cents(static_cast<double>(m_AccountChips[U(seat)]) - a);
    m_Stack[U(seat)] = poker::Cents(static_cast<double>(m_Stack[U(seat)]) + a);
    if (seat == 1) m_AwaitingBuyIn = 0;
    m_InGame[U(seat)] = true;
    const CPoint p = m_SeatPos[U(seat)];
    InvalidateRect(CRect(p.x, p.y + 16, p.x + 80, p.y + 34), true);
    if (m_Online && seat == 1 && (m_TableCreator || m_HasSeat)) {
        SendGame("$|d|" + FormatMoney(a));
        if (m_TableCreator && m_Phase == -1) m_CanStartTable = true;
        if (!m_TableCreator && m_Newcomer) {
            m_Newcomer = false;
            // In the pause the end-of-hand step confirms: a second "j" would let the host skip
            // waiting for this client at the end of the next hand.
            if (m_Phase != 50) SendGame("$|j");
        }
    }
    InvalidateButtons();
    if (seat == 1 || (m_Phase == -1 && CountSeatsWithChips() == m_PlayerCount)) {
        m_TurnCountdown = m_TurnLimit;
        if (m_ShownAtEnd) ResetTurnClock();
    }
    Log(Seat(seat) + " buys in " + FormatMoney(a));
    if (m_SoundOn == 1) m_Sound.PlayEffect("buyin", true);
}

void CPoker::OfferBuyIn() {
    ResetSlider(1, 2);
    ClearOffers();
    if (m_Local || m_TableCreator) m_AwaitingBuyIn = 1;
    if (m_Phase >= 0) InvalidateButtons();
    m_TurnCountdown = m_TurnLimit;
    if (m_ShownAtEnd) ResetTurnClock();
}

void CPoker::ClearAutoActions() {
    if (m_Local || m_TableCreator) m_AwaitingBuyIn = 1;
    if (m_HandNumber > 2) InvalidateBetPanel(true);
    m_TurnCountdown = m_TurnLimit;
    if (m_ClockAfterHand) ResetClockAfterHand();
}

void CPoker::QueueLateBigBlinds() {
    const int n = m_PlayerCount;
    m_WaitingCount = 0;
    for (int k = 0; k < n; ++k) {
        const int s = (m_Dealer + k) % n + 1;
        if (m_SeatState[U(s)] == 2) m_WaitingSeats[U(m_WaitingCount++)] = s;
    }
}

int CPoker::FirstToActPreflop() const {
    const int n = m_PlayerCount;
    // A seat that is all in from its blind has nothing to decide: the first that can act opens.
    for (int k = 0; k < n; ++k) {
        const int s = (m_BigBlindSeat + k) % n + 1;
        if (m_SeatState[U(s)] == 3 && m_CanAct[U(s)]) return s;
    }
    return m_BigBlindSeat;
}

void CPoker::SetUpPreflopButtons() {
    const bool wasOpen = m_AwaitingBuyIn == 1;
    if ((m_SeatState[1] == 2 || m_SeatState[1] == 3) && m_SeatKind[1] == 1) {
        m_OfferAllIn = 0;
        m_OfferCallCheck = 1;
        m_OfferBetRaise = 0;
        m_SliderEnabled = false;
        m_OfferFold = 1;
        m_OfferSmallBlind = m_OfferBigBlind = m_OfferEnterBigBlind = m_OfferImBack = 0;
        m_OfferShowMuck = 0;
        m_AwaitingBuyIn = 0;
        if (!wasOpen) m_TurnCountdown = m_TurnLimit;
    }
    const int s = m_SeatOnTurn;
    if (s >= 1 && s <= m_PlayerCount) {
        m_OfferBetRaise = m_HighestBet < 0.001f ? 1 : 2;
        if (m_OfferCallCheck > 0) m_OfferCallCheck = m_Bet[U(s)] >= m_HighestBet - 0.001f ? 2 : 1;
        if (m_HighestBet - m_Bet[U(s)] < m_Stack[U(s)]) {
            m_OfferAllIn = 1;
        } else {
            m_OfferBetRaise = 0;
            m_SliderEnabled = false;
            m_OfferAllIn = 0;
        }
        if (m_AwaitingBuyIn != 1) m_TurnCountdown = m_TurnLimit;
    }
    InvalidateButtons();
}

void CPoker::ExcludeNonPlayingSeats() {
    for (int s = 1; s <= m_PlayerCount; ++s) {
        if (m_SeatState[U(s)] == 0) m_InGame[U(s)] = false;
        if (m_SeatState[U(s)] != 3 || !m_InGame[U(s)]) {
            m_HoldsCards[U(s)] = false;
            m_HasActed[U(s)] = true;
            m_CanAct[U(s)] = false;
        }
    }
}

int CPoker::SoleSeatInHand() const {
    int seat = 0, count = 0;
    for (int s = 1; s <= m_PlayerCount; ++s)
        if (m_HoldsCards[U(s)]) {
            seat = s;
            ++count;
        }
    return count == 1 ? seat : 0;
}
