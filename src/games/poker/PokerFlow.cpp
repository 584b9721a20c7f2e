// The poker table's timer steps (the flow, the betting turns, the showdown's pause, the end of the
// hand, the turn clock), the chip flights and the end of a game.
#include "games/poker/Poker.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/Log.h"
#include "platform/Shell.h"

namespace {
using poker::IsBettingPhase;
using table::U;
} // namespace

// ---- counts ------------------------------------------------------------------------------------

int CPoker::CountHumanSeats() const {
    int count = 0;
    for (int s = 2; s <= m_PlayerCount; ++s)
        if (m_Name[U(s)] != table::ComputerName(s) || m_JoinPending[U(s)]) ++count;
    return count;
}

int CPoker::CountSeatsWithChips() const {
    int count = 0;
    for (int s = 1; s <= m_PlayerCount; ++s)
        if (m_Stack[U(s)] > 0) ++count;
    return count;
}

int CPoker::CountPlayingSeats() const {
    int count = 0;
    for (int s = 1; s <= m_PlayerCount; ++s)
        if (m_SeatState[U(s)] == 2 || m_SeatState[U(s)] == 3) ++count;
    return count;
}

int CPoker::PlayingSeatPair() const {
    int packed = 0, factor = 1;
    for (int s = 1; s <= m_PlayerCount; ++s)
        if (m_SeatState[U(s)] == 2 || m_SeatState[U(s)] == 3) {
            packed += s * factor;
            factor = factor < 10000 ? factor * 100 : factor; // two seats are all a caller reads
        }
    return packed;
}

int CPoker::CountSeatsInGame() const {
    int count = 0;
    for (int s = 1; s <= m_PlayerCount; ++s)
        if ((m_SeatState[U(s)] != 0 && m_SeatState[U(s)] != 1) || m_JoinPending[U(s)]) ++count;
    return count;
}

double CPoker::ChipsOnTable() const {
    long long cents = 0;
    for (int s = 1; s <= m_PlayerCount; ++s)
        cents += std::llround(m_Stack[U(s)] * 100.0) + std::llround(m_Bet[U(s)] * 100.0);
    cents += std::llround(m_Pot * 100.0);
    if (m_PayoutSeat > 0) cents += std::llround(m_PayoutAmount * 100.0);
    return static_cast<double>(cents) / 100.0;
}

// ---- the flow step -------------------------------------------------------------------------------

namespace {
// The seat's blind answer is taken on this machine (else it comes from the message queue).
bool AnswersHere(const CPoker& t, int seat) {
    if (t.m_Local) return true;
    if (t.m_TableCreator) return seat == 1 || !t.m_SeatIsHuman[U(seat)];
    return seat == 1 && !t.m_Watching;
}

// The blind stage (BlindStage, called by the flow step) would act at this step: each of its
// stages as it tests them. It waits (false) while a seat's blind is asked of this machine's person
// or of another machine, until the answer or a queued action comes.
bool BlindStageMayAct(const CPoker& t) {
    if (!t.m_Queue.slot.empty()) return true;
    const bool posted = t.m_SmallBlindPosted && t.m_BigBlindPosted;
    if (posted && !t.m_ChipsMoving && t.m_BlindsDone && t.m_WaitingCount == 0) return true; // the deal
    if (!t.m_StepReady) return false;
    const int playing = t.CountPlayingSeats();
    const int seat = t.m_SeatOnTurn;
    if (!t.m_SmallBlindPosted)
        return (seat == t.m_Dealer && playing > 2) || (playing > 1 && AnswersHere(t, seat));
    if (!t.m_BigBlindPosted) return !t.m_ChipsMoving && (playing < 2 || AnswersHere(t, seat));
    if (!t.m_ChipsMoving && !t.m_BlindsDone && t.m_WaitingCount == 0) return true;
    return t.m_WaitingCount > 0 && (seat != t.m_WaitingSeats[0] || AnswersHere(t, t.m_WaitingSeats[0]));
}
} // namespace

int CPoker::QueuedActionFor(int seat) const {
    for (std::size_t i = 0; i < m_Queue.slot.size(); ++i) {
        ParsedAction a;
        if (ReadQueuedAction(m_Queue.slot[i], a) && a.seat == seat) return static_cast<int>(i);
    }
    return -1;
}

void CPoker::RefuseQueuedAction(int index, const std::string& why) {
    if (index < 0 || static_cast<std::size_t>(index) >= m_Queue.slot.size()) return;
    const auto at = m_Queue.slot.begin() + index;
    ReportGameMessage("Poker action " + table::Quoted(*at) + " refused: " + why);
    m_Queue.slot.erase(at);
}

void CPoker::DropQueuedActions() {
    // Every one was reported at its turn if it was refused; these never met one.
    for (const std::string& left : m_Queue.slot)
        ReportGameMessage("Poker action " + table::Quoted(left) + " refused: its seat was not on turn");
    ClearMessages();
}

bool CPoker::TakeQueuedBlind(const std::string& codes) {
    const int seat = m_SeatOnTurn;
    if (seat < 1 || seat > m_PlayerCount || m_HasActed[U(seat)]) return false;
    const int at = QueuedActionFor(seat);
    if (at < 0) return false;
    ParsedAction a;
    ReadQueuedAction(m_Queue.slot[U(at)], a);
    const char code = a.action;
    if (a.timedOut) {
        if (codes.find(code) == std::string::npos || !TimeOutFits(code, a.phase, a.amount)) {
            RefuseQueuedAction(at, "a time-out for a turn that is over");
            return false;
        }
        m_Queue.slot.erase(m_Queue.slot.begin() + at);
        PlayTimeOut(seat, code);
        return true;
    }
    if (codes.find(code) == std::string::npos || a.hasAmount) {
        RefuseQueuedAction(at, "not offered at the blinds");
        return false;
    }
    m_Queue.slot.erase(m_Queue.slot.begin() + at);
    if (m_TableCreator && m_SeatIsHuman[U(seat)]) m_SeatClock.PersonActed(seat);
    m_StepReady = false;
    switch (code) {
    case '0':
        PostSmallBlind(seat);
        break;
    case '1':
        PostBigBlind(seat);
        break;
    case '2':
        WaitForBigBlind(seat);
        break;
    default:
        SitOut(seat);
        break;
    }
    return true;
}

void CPoker::BlindStage() {
    const int playing = CountPlayingSeats();
    const int onTurn = m_SeatOnTurn;
    // 1. With more than two seats the small blind sits after the dealer.
    if (!m_SmallBlindPosted && m_StepReady && m_SeatOnTurn == m_Dealer && playing > 2) AdvanceTurn();
    const bool fromQueue =
        m_SeatOnTurn >= 1 && m_SeatOnTurn <= m_PlayerCount && !AnswersHere(*this, m_SeatOnTurn);
    // 2. The small blind.
    if (!m_SmallBlindPosted && m_StepReady && playing > 1) {
        if (!fromQueue) {
            m_StepReady = false;
            SmallBlindStep();
        } else {
            TakeQueuedBlind("03");
        }
    }
    // 3. The big blind; a hand that is left with one seat goes to its end.
    if (m_SmallBlindPosted && !m_BigBlindPosted && !m_ChipsMoving && m_StepReady) {
        if (CountPlayingSeats() < 2) {
            ExcludeNonPlayingSeats();
            m_Phase = 8;
            StartGathering();
            return;
        }
        if (AnswersHere(*this, m_SeatOnTurn)) {
            m_StepReady = false;
            BigBlindStep();
        } else {
            TakeQueuedBlind("123");
        }
    }
    // 4. The seats waiting to come in.
    if (m_SmallBlindPosted && m_BigBlindPosted && !m_ChipsMoving && m_StepReady && !m_BlindsDone &&
        m_WaitingCount == 0) {
        m_BlindsDone = true;
        if (m_Local || m_PlayerCount > 2) QueueLateBigBlinds();
    }
    // 5. Late big blinds, one seat after the other.
    for (int guard = 0; m_WaitingCount > 0 && m_StepReady && guard < kSeatSlots; ++guard) {
        const int prev = m_SeatOnTurn;
        m_SeatOnTurn = m_WaitingSeats[0];
        InvalidateSeat(prev);
        InvalidateSeat(m_SeatOnTurn);
        if (m_Online) InvalidateButtons();
        if (!AnswersHere(*this, m_SeatOnTurn)) break;
        m_StepReady = false;
        LateBigBlindStep();
    }
    // 6. The answers of remote waiting seats.
    if (m_Online && m_WaitingCount > 0)
        for (int s = m_TableCreator ? 2 : 1; s <= m_PlayerCount; ++s) {
            // Away from the host every seat but the own is answered there: a computer's too, which
            // waits where a person who had sat out left it to the host's computer.
            const bool remote = m_TableCreator ? m_SeatIsHuman[U(s)] : (s != 1 || m_Watching);
            if (!remote || m_SeatState[U(s)] != 2) continue;
            TakeQueuedBlind("123");
            return;
        }
    // 7. The deal of the hole cards.
    if (m_SmallBlindPosted && m_BigBlindPosted && !m_ChipsMoving && m_BlindsDone && m_WaitingCount == 0 &&
        m_Phase == 0) {
        const int prev = m_SeatOnTurn;
        m_SeatOnTurn = FirstToActPreflop();
        InvalidateSeat(prev);
        InvalidateSeat(m_SeatOnTurn);
        SetUpPreflopButtons();
        ExcludeNonPlayingSeats();
        m_Dealing = true;
        PlayEffect("deal");
        std::string line = "deal dealer " + std::to_string(m_Dealer);
        for (int s = 1; s <= m_PlayerCount; ++s) {
            if (!m_HoldsCards[U(s)]) continue;
            line += " |";
            for (int slot = FirstHoleSlot(s); slot <= LastHoleSlot(s); ++slot)
                line += " " + std::to_string(m_Hand[U(slot)]);
        }
        Log(line);
    }
    (void)onTurn;
}

void CPoker::GameFlowStep() {
    if (!m_Local && !m_Online) return;
    const int n = m_PlayerCount;
    // The blinds.
    // (An own blind on its way: the stage goes on once it is back in the server's order.)
    if (m_Phase == 0 && !m_Dealing && !m_Moving && m_HandReady == 1 &&
        (m_Local || m_TableCreator || m_MessageSeen) && !m_OwnMoves.OnTheirWay())
        BlindStage();
    // The card in the air.
    if (m_Moving) {
        const int slot = m_MoveItem;
        const CPoint old = m_ItemPos[U(slot)];
        StepMove(!m_Dealing);
        const CPoint now = m_ItemPos[U(slot)];
        InvalidateRect(CRect(old.x, old.y, old.x + m_CardWidth, old.y + m_CardHeight), false);
        InvalidateRect(CRect(now.x, now.y, now.x + m_CardWidth, now.y + m_CardHeight), false);
    }
    // The next card of the deal.
    if (m_Dealing && !m_Moving && !m_ChipsMoving) {
        if (const int slot = NextCardToDeal(); slot > 0) {
            const CPoint to = m_CardTarget[U(slot)];
            StartMove(m_ItemPos[U(slot)], to, slot);
            m_ItemPos[U(slot)] = to;
            InvalidateRect(CRect(to.x - 2, to.y - 4, to.x + m_CardWidth, to.y + m_CardHeight), false);
        }
    }
    // Chips in the air.
    if (m_ChipsMoving) {
        const int place = m_MovingBetSeat;
        const CPoint old = m_ChipStackPos[U(place)];
        ChipFlightStep();
        InvalidateChipArea(place, old.x, old.y);
        const CPoint now = m_ChipStackPos[U(place)];
        InvalidateChipArea(m_SeatOnTurn, now.x, now.y);
    }
    // The bets of a finished street into the pot, then the next street.
    if (m_GatheringBets && !m_GatherMoving && !m_ChipsMoving && (m_Phase <= 8 || m_Phase == 20)) {
        if (m_GatherCount > 0) {
            StartGatherFlight(m_GatherQueue[0]);
        } else {
            m_GatheringBets = false;
            NextStreet();
        }
    }
    // The showdown.
    if (m_Phase == 9) {
        if (const int sole = SoleSeatInHand(); sole > 0) {
            // Nobody to show against: the pot goes to the one seat left.
            EndHandUncontested(sole);
            return;
        }
        CollectSeatCards();
        std::string board = "board";
        for (int k = 0; k < 5; ++k)
            board += " " + std::to_string(m_Hand[U(FirstBoardSlot() + k)]);
        Log(board);
        BuildShowdownOrder();
        m_ShowIndex = 0;
        m_Phase = 10;
        const CPoint p = m_CardTarget[1];
        InvalidateRect(CRect(p.x - 25, p.y - 40, p.x + 100, p.y + 130), true);
    }
    if (m_Phase == 10 && m_ShowReady && m_ShowTicks > 2) {
        if (m_ShowIndex < n) {
            const ShowdownEntry e = m_ShowdownOrder[U(m_ShowIndex)];
            m_SeatOnTurn = e.seat;
            if (e.status == 2) {
                RearmTimer(CGameHost::kPlayTimer);
                m_ShowReady = false;
                MuckCards(e.seat);
            } else if (e.status == 1) {
                m_ShowTicks = 0;
                ShowCards(e.seat);
            }
            ++m_ShowIndex;
        }
        if (m_ShowIndex >= n && m_ShowReady) m_Phase = 11;
    }
    if (m_Phase == 11) {
        RankHands();
        SplitPot();
        m_PaidCount = 0;
        m_Phase = 12;
    }
    if (m_Phase == 12 && !m_ChipsMoving) {
        if (m_PaidCount < n + 1) {
            bool handled = false;
            for (int rank = 0; rank <= n && !m_ChipsMoving; ++rank)
                for (int s = 0; s <= n && !m_ChipsMoving; ++s)
                    if (m_PayoutOrder[U(s)] == rank) {
                        handled = true;
                        ++m_PaidCount;
                        m_PayoutOrder[U(s)] = -2;
                        if (m_Winnings[U(s)] > 0.0005f) AwardChips(m_Winnings[U(s)], s);
                    }
            if (!handled)
                for (int s = 1; s <= n; ++s)
                    if (m_PayoutOrder[U(s)] == -1) {
                        ++m_PaidCount;
                        m_PayoutOrder[U(s)] = -2;
                    }
        }
        if (m_PaidCount >= n + 1 && !m_ChipsMoving) {
            m_TurnCountdown = 10;
            m_Phase = 50;
            if (m_Online) InvalidateButtons();
            SetTimerMs(CGameHost::kGatherTimer, 10000);
            Log("hand over");
            TakeHeldSeatLists();
        }
    }
}

unsigned CPoker::StepsWithWork() const {
    // Online, actions and hands arrive at any time: the betting, showing and gathering steps stay
    // awake; the flow step (a 16 ms timer) only while something moves, the showdown runs or the
    // blind stage can act (a received action is queued for it).
    if (m_Online) {
        unsigned work = kBiddingWork | kPlayWork | kGatherWork;
        if (m_Moving || m_ChipsMoving || m_Dealing || m_GatheringBets || (m_Phase >= 9 && m_Phase <= 12))
            work |= kFlowWork;
        if (m_Phase == 0 && m_HandReady == 1 && (m_TableCreator || m_MessageSeen) && BlindStageMayAct(*this))
            work |= kFlowWork;
        return work;
    }
    if (!m_Local || m_Phase == -2) return 0;
    unsigned work = 0;
    if (m_Moving || m_ChipsMoving || m_Dealing || m_GatheringBets) work |= kFlowWork;
    // The blind stage asks its next question (nothing while the user is asked).
    // (A table whose user sits out alone with one other seat waits for "I'm Back".)
    if (m_Phase == 0 && m_HandReady == 1 && m_StepReady && (m_SmallBlindPosted || CountPlayingSeats() > 1))
        work |= kFlowWork;
    if (m_Phase >= 9 && m_Phase <= 12) work |= kFlowWork;
    if (m_Phase == 10 && m_ShowTicks < 3) work |= kPlayWork;
    if ((m_ActionTaken && m_Phase < 9) || m_Phase == 21 || m_Phase == 27 || m_Phase == 23)
        work |= kBiddingWork;
    const int s = m_SeatOnTurn;
    const bool decides =
        s >= 1 && s <= m_PlayerCount && (m_SeatKind[U(s)] == 2 || !m_CanAct[U(s)] || !m_HoldsCards[U(s)]);
    if (IsBettingPhase(m_Phase) && m_ComputerMayAct && decides) work |= kBiddingWork;
    if (m_Phase == 50) work |= kGatherWork;
    return work;
}

// ---- the betting turns ---------------------------------------------------------------------------

poker::PokerTableState CPoker::TableStateFor() const {
    poker::PokerTableState t;
    t.gameId = m_GameId;
    t.phase = m_Phase;
    t.seatCount = m_PlayerCount;
    t.bigBlind = m_BigBlind;
    t.smallBlind = m_SmallBlind;
    std::copy(m_Hand.begin(), m_Hand.end(), t.cards.begin());
    t.pot = m_Pot;
    t.betToMatch = m_HighestBet;
    for (int s = 0; s < kSeatSlots; ++s) {
        t.stack[U(s)] = m_Stack[U(s)];
        t.roundBet[U(s)] = m_Bet[U(s)];
        t.inHand[U(s)] = m_HoldsCards[U(s)] ? 1 : 0;
        t.canAct[U(s)] = m_CanAct[U(s)] ? 1 : 0;
        t.seatState[U(s)] = m_SeatState[U(s)];
        t.actionHistory[U(s)] = m_ActionLog[U(s)];
        t.bigPotFactor[U(s)] = m_RandomFactor[U(s)];
        std::copy(m_SeatCards[U(s)].begin(), m_SeatCards[U(s)].end(), t.handCards[U(s)].begin());
    }
    t.omahaDeckTrim = IsOmaha() ? m_OmahaSampleK : 0;
    return t;
}

void CPoker::ComputerAct(int seat) {
    if (seat < 1 || seat > m_PlayerCount) return;
    const poker::PokerDecision d = poker::ComputerTurn(TableStateFor(), seat);
    const bool level = m_Bet[U(seat)] >= m_HighestBet - 0.001f;
    const float amount = poker::Cents(d.amount);
    switch (d.action) {
    case poker::PokerAction::Fold:
        Fold(seat);
        break;
    // A check that owes chips is a call; a bet or raise of nothing is a check or a call.
    case poker::PokerAction::Check:
        level ? Check(seat) : Call(seat);
        break;
    case poker::PokerAction::Call:
        Call(seat);
        break;
    case poker::PokerAction::AllIn:
        AllIn(seat);
        break;
    case poker::PokerAction::Bet:
    case poker::PokerAction::Raise:
        if (amount < 0.005f)
            level ? Check(seat) : Call(seat);
        else if (m_HighestBet > 0.001f)
            Raise(seat, amount);
        else
            Bet(seat, amount);
        break;
    default:
        m_ComputerMayAct = true;
        break; // no decision: asked again at the next tick
    }
}

void CPoker::ReplayQueuedAction() {
    const int seat = m_SeatOnTurn;
    const bool onTurn = seat >= 1 && seat <= m_PlayerCount && !m_HasActed[U(seat)];
    const bool firstWaiting = m_WaitingCount > 0 && m_WaitingSeats[0] == seat;
    const int at = onTurn ? QueuedActionFor(seat) : -1;
    if (at < 0) {
        // The first seat waiting to come in may wait for the big blind out of its turn.
        const int waiter = m_WaitingCount > 0 ? m_WaitingSeats[0] : 0;
        const int w = waiter > 0 ? QueuedActionFor(waiter) : -1;
        ParsedAction a;
        if (w >= 0 && ReadQueuedAction(m_Queue.slot[U(w)], a) && a.action == '2' && !a.hasAmount &&
            !a.timedOut) {
            m_Queue.slot.erase(m_Queue.slot.begin() + w);
            m_StepReady = false;
            WaitForBigBlind(waiter);
        }
        return;
    }
    ParsedAction a;
    ReadQueuedAction(m_Queue.slot[U(at)], a);
    if (a.timedOut) {
        if (!TimeOutFits(a.action, a.phase, a.amount)) {
            RefuseQueuedAction(at, "a time-out for a turn that is over");
            return;
        }
        m_Queue.slot.erase(m_Queue.slot.begin() + at);
        PlayTimeOut(seat, a.action);
        return;
    }
    const char code = a.action;
    const float value = poker::Cents(a.amount);
    const std::size_t u = U(seat);
    const bool facing = m_HighestBet > m_Bet[u] + 0.005f;
    // Only what the seat's buttons offer: a check only with nothing to call, a bet only into an
    // unopened round, a raise only of an opened one.
    std::string refused;
    if (!a.hasAmount) {
        if (code == '7' && facing)
            refused = "a check facing a bet";
        else if (code != '6' && code != '7' && !(code == '2' && firstWaiting))
            refused = "not offered";
    } else if (code == '3' && (m_HighestBet >= 0.005f || value < 0.005f)) {
        refused = "a bet into an opened round";
    } else if (code == '5' && (m_HighestBet < 0.005f || value < 0.005f)) {
        refused = "a raise of an unopened round";
    } else if (code != '2' && code != '3' && code != '4' && code != '5') {
        refused = "not offered";
    }
    if (!refused.empty()) {
        RefuseQueuedAction(at, refused);
        return;
    }
    m_Queue.slot.erase(m_Queue.slot.begin() + at);
    if (!a.hasAmount) {
        if (code == '2') {
            m_StepReady = false;
            WaitForBigBlind(seat);
        } else if (code == '6') {
            Fold(seat);
        } else {
            Check(seat);
        }
    } else if (code == '2') {
        AllIn(seat);
    } else if (code == '3') {
        Bet(seat, value);
    } else if (code == '4') {
        Call(seat);
    } else {
        Raise(seat, value);
    }
    m_ComputerMayAct = false;
    // The seat's person acted by himself: the host's count of his time-outs starts again.
    if (m_TableCreator && m_SeatIsHuman[u]) m_SeatClock.PersonActed(seat);
}

void CPoker::BiddingStep() {
    if (m_Moving || (!m_Local && !m_Online)) return;
    TakeOwnTimeOut();
    // 1. The turn passes once the action's chips have landed, and an own action is back from the
    // server: the host's time-out move for the seat may come before it. (The showdown passes its
    // turns itself.)
    if (m_ActionTaken && !m_ChipsMoving && m_Phase < 9 && !m_OwnMoves.OnTheirWay()) AdvanceTurn();
    // 2.-4. An uncontested pot: the commission, the pot, the winner's cards.
    if (m_Phase == 21 && !m_GatheringBets) {
        m_Phase = 27;
        InvalidateSeat(m_SeatOnTurn);
        m_SeatOnTurn = m_SoleWinner;
        AwardChips(poker::Cents(static_cast<double>(m_Pot) * m_CommissionPercent / 100.0), 0);
    }
    if (m_Phase == 27 && !m_ChipsMoving) {
        m_Phase = 22;
        AwardChips(m_Pot, m_SeatOnTurn);
    }
    if (m_Phase == 23) {
        MuckCards(m_SeatOnTurn);
        InvalidateButtons();
        Log("hand over");
        TakeHeldSeatLists();
    }
    // 5. The decision of the seat on turn.
    if (!IsBettingPhase(m_Phase) || m_ChipsMoving || !m_ComputerMayAct) return;
    const int seat = m_SeatOnTurn;
    if (seat < 1 || seat > m_PlayerCount) return;
    // A street after the flop's that opens with nothing to bet (everybody else all in) ends here:
    // whether the lone seat gets a turn must not hang on whether a tick fell in the deal before
    // it, or the tables part ways (one waits for a move the host never makes).
    const bool nothingToBet = m_Phase > 2 && IsBettingRoundOver();
    if (!m_CanAct[U(seat)] || !m_HoldsCards[U(seat)] || nothingToBet) {
        // All in or out of the hand: nothing to decide, the turn moves on.
        m_ComputerMayAct = false;
        m_ActionTaken = true;
        return;
    }
    if (m_Local) {
        if (m_SeatKind[U(seat)] == 2) {
            m_ComputerMayAct = false;
            ComputerAct(seat);
        }
    } else if (m_TableCreator) {
        if (seat != 1 && !m_SeatIsHuman[U(seat)]) {
            m_ComputerMayAct = false;
            ComputerAct(seat);
        } else if (m_SeatIsHuman[U(seat)]) {
            ReplayQueuedAction();
        }
    } else if (seat != 1 || m_Watching) {
        ReplayQueuedAction();
    }
}

void CPoker::PlayStep() {
    if (m_ShowTicks < 3) ++m_ShowTicks;
}

// ---- the turn clock ------------------------------------------------------------------------------

bool CPoker::IsTurnClockRunning() const {
    if (m_Phase > 49) return true;
    if (CountHumanSeats() == 0 && m_TableCreator) return false;
    const bool onTurn = m_SeatOnTurn == 1;
    if (m_Phase == 0 && (m_OfferSmallBlind == 1 || m_OfferBigBlind == 1) && onTurn) return true;
    if (onTurn && m_OfferEnterBigBlind == 1 && m_PlayerCount > 2 && m_WaitingCount > 0 &&
        m_WaitingSeats[0] == 1 && m_SeatState[1] == 2 && m_SeatKind[1] == 1)
        return true;
    if (m_AwaitingBuyIn == 1 && ((m_SeatState[1] == 4 && m_Stack[1] < 0.001f) || !m_TableCreator))
        return true;
    if (m_TableCreator && m_CanStartTable && m_Phase == -1 && OtherSeatsAllPersons() &&
        CountSeatsWithChips() == m_PlayerCount)
        return true;
    if (onTurn && !m_StreetComplete && m_Phase != 3 && m_Phase != 5 && m_Phase != 7 && m_Phase < 9 &&
        (m_OfferFold == 1 || m_OfferBetRaise > 0 || m_OfferCallCheck > 0 || m_OfferAllIn == 1))
        return true;
    return false;
}

void CPoker::ResetTurnClock() {
    m_TurnCountdown = m_Stack[1] < 0.001f ? m_TurnLimit : 0;
}

void CPoker::TurnClockTick() {
    if (m_Online && m_TableCreator && !m_Watching) {
        // The host counts a person's turn too, beyond its limit; a new kind of wait counts afresh.
        int wait = 0;
        const int seat = CountedSeat(&wait);
        if (wait != m_CountedWait) {
            m_SeatClock.Follow(0);
            m_CountedWait = wait;
        }
        m_SeatClock.Configure(m_TurnLimit);
        // After a hand the table waits for his word, or for a sitting-out person to come back.
        m_SeatClock.Count(seat, wait == 3 ? m_HandPause : wait == 4 ? m_TurnLimit : 0);
        m_SeatClock.Tick(*this);
    }
    if (m_Watching || m_Moving) return;
    if (m_Phase < 50 && (m_Local || (m_TableCreator && CountHumanSeats() == 0))) return;
    if (m_TurnCountdown > 0) --m_TurnCountdown;
    const CPoint c = m_TurnClockPos;
    if (m_TurnClockDrawn) {
        InvalidateRect(CRect(c.x - 24, c.y - 11, c.x + 32, c.y + 19), true);
        m_TurnClockDrawn = false;
    }
    if (!IsTurnClockRunning()) return;
    if (m_TurnCountdown == 5 && m_SoundOn == 1) m_Sound.Play(1113, "center", 0, 0);
    if (m_TurnCountdown == 0) {
        const bool onTurn = m_SeatOnTurn == 1;
        if (onTurn && m_OfferEnterBigBlind == 1 && m_PlayerCount > 2 && m_WaitingCount > 0 &&
            m_WaitingSeats[0] == 1 && m_SeatState[1] == 2 && m_SeatKind[1] == 1 && !m_HasActed[1]) {
            WaitForBigBlind(1);
        } else if (onTurn && m_Phase == 0 && (m_OfferSmallBlind == 1 || m_OfferBigBlind == 1) &&
                   !m_HasActed[1]) {
            SitOut(1);
        } else if (onTurn && IsBettingPhase(m_Phase) && !m_Moving && !m_ChipsMoving && !m_ActionTaken &&
                   m_SeatKind[1] == 1 && !m_StreetComplete && !m_HasActed[1] && m_OfferFold == 1) {
            Fold(1);
        } else {
            if (m_TableCreator && m_CanStartTable && m_Phase == -1 && OtherSeatsAllPersons() &&
                CountSeatsWithChips() == m_PlayerCount)
                SendSeatMessages();
            else if (m_AwaitingBuyIn == 1 &&
                     ((m_SeatState[1] == 4 && m_Stack[1] < 0.001f) || !m_TableCreator))
                BuyIn(1, m_SliderAmount);
        }
    }
    InvalidateRect(CRect(c.x - 24, c.y - 11, c.x + 32, c.y + 25), true);
}

// ---- the host's clock of a person's seat ------------------------------------------------------------

int CPoker::CountedSeat(int* wait) const {
    if (wait) *wait = 0;
    if (!m_Online || !m_TableCreator || m_Watching) return 0;
    const int n = m_PlayerCount;
    // A table left with one seat that plays waits for a sitting-out person to come back.
    const auto sittingOut = [&]() {
        for (int s = 2; s <= n; ++s)
            if (m_SeatIsHuman[U(s)] && m_SeatState[U(s)] == 1) {
                if (wait) *wait = 4;
                return s;
            }
        return 0;
    };
    if (m_Phase == 50) {
        // The next hand waits for every person's word that he is ready: a silent one is counted too.
        for (int s = 2; s <= n; ++s)
            if (m_SeatIsHuman[U(s)] && !m_SeatDone[U(s)]) {
                if (wait) *wait = 3;
                return s;
            }
        return CountSeatsInGame() > 1 ? 0 : sittingOut();
    }
    if (m_Phase == 0 && m_HandReady == 1 && !m_SmallBlindPosted && CountPlayingSeats() < 2)
        return sittingOut();
    const int seat = m_SeatOnTurn;
    if (seat < 2 || seat > n || !m_SeatIsHuman[U(seat)] || m_HasActed[U(seat)]) return 0;
    if (m_Phase == 0) {
        const bool waiting = m_WaitingCount > 0 && m_WaitingSeats[0] == seat;
        if (m_HandReady != 1 || m_Dealing || (m_SmallBlindPosted && m_BigBlindPosted && !waiting)) return 0;
        if (wait) *wait = 2;
        return seat;
    }
    if (!IsBettingPhase(m_Phase) || m_Dealing || m_StreetComplete || m_ActionTaken || !m_CanAct[U(seat)] ||
        !m_HoldsCards[U(seat)])
        return 0;
    if (wait) *wait = 1;
    return seat;
}

std::string CPoker::TimeOutMoveText(int seat) const {
    int wait = 0;
    if (seat != CountedSeat(&wait) || (wait != 1 && wait != 2)) return {};
    // What his own program does at its time-out: it folds a bet turn, sits out a blind and waits
    // for the big blind where it was waiting to come in.
    char code = '6';
    if (wait == 2)
        code = m_WaitingCount > 0 && m_WaitingSeats[0] == seat && m_SeatState[U(seat)] == 2 ? '2' : '3';
    return "$|m|" + std::to_string(seat) + "|" + code + "|" + std::to_string(m_Phase) + "|" +
           table::Money(m_HighestBet);
}

void CPoker::TimeOutSeat(int seat, int count) {
    const std::string move = TimeOutMoveText(seat);
    if (!move.empty()) SendGame(move);
}

void CPoker::RemoveSeat(int seat) {
    if (seat != CountedSeat()) return;
    // The server takes him off the table; its word that he left reaches everybody in one order, and
    // the host's computer plays the seat on from there.
    SendGame(table::LastTimeOutRemoval("poker", seat, m_Name[U(seat)]));
}

bool CPoker::TimeOutFits(char code, int phase, float highest) const {
    // The turn it was made for: the street, and the bet every seat must match, which only grows
    // from one turn of a seat to its next in a street.
    if (phase != m_Phase || std::fabs(poker::Cents(highest) - m_HighestBet) > 0.005f) return false;
    return IsBettingPhase(phase) ? code == '6' : phase == 0 && (code == '2' || code == '3');
}

void CPoker::PlayTimeOut(int seat, char code) {
    Log(std::to_string(seat) + " timed out");
    m_PlayingTimeOut = true;
    if (code == '6') {
        Fold(seat);
    } else {
        m_StepReady = false;
        code == '2' ? WaitForBigBlind(seat) : SitOut(seat);
    }
    m_PlayingTimeOut = false;
    m_ComputerMayAct = false;
    if (m_TableCreator) m_SeatClock.Restart();
}

void CPoker::TakeOwnTimeOut() {
    if (!m_Online || m_TableCreator || m_Watching || m_SeatOnTurn != 1 || m_HasActed[1]) return;
    const int at = QueuedActionFor(1);
    ParsedAction a;
    if (at < 0 || !ReadQueuedAction(m_Queue.slot[U(at)], a) || !a.timedOut) return;
    // Judged at his own turn on his table, as every other table judges it at that seat's turn.
    const bool blind =
        m_Phase == 0 && (m_OfferSmallBlind == 1 || m_OfferBigBlind == 1 || m_OfferEnterBigBlind == 1);
    const bool bet = IsBettingPhase(m_Phase) && !m_Moving && !m_ChipsMoving && !m_ActionTaken &&
                     !m_StreetComplete && m_OfferFold == 1 && m_CanAct[1] && m_HoldsCards[1];
    if (!blind && !bet) return;
    if (!TimeOutFits(a.action, a.phase, a.amount)) {
        RefuseQueuedAction(at, "a time-out for a turn that is over");
        return;
    }
    m_Queue.slot.erase(m_Queue.slot.begin() + at);
    PlayTimeOut(1, a.action);
}

// ---- the end of a hand and of a game ----------------------------------------------------------

void CPoker::GatherStep() {
    if (m_Moving || m_ResultBoxOpen) return;
    if (m_Phase != 50 || m_ChipsMoving) return;
    SettleHeldBuyIns();
    const int n = m_PlayerCount;
    int result = 0;
    // The own seat may stand at 4 already without ever having been offered the buy-in (a deck
    // that came while its stack was empty): it is settled like a seat that has just run out.
    const bool ownUnoffered = m_Online && !m_Watching && !m_Newcomer && m_SeatKind[1] == 1 &&
                              m_SeatState[1] == 4 && m_AwaitingBuyIn != 1;
    for (int s = 1; s <= n; ++s) {
        const bool settled = m_SeatState[U(s)] == 4 && !(s == 1 && ownUnoffered);
        if (m_Stack[U(s)] >= 0.005f || settled || m_SeatState[U(s)] == 0) continue;
        if (m_SeatKind[U(s)] == 3) {
            m_SeatState[U(s)] = 4;
        } else if (m_SeatKind[U(s)] == 2) {
            // The computer leaves; the seat is free for a person.
            m_InGame[U(s)] = false;
            m_SeatState[U(s)] = 0;
            m_SeatKind[U(s)] = 3;
            Log(std::to_string(s) + " leaves");
        } else if (m_AccountChips[U(s)] < m_MinBuyIn - 0.001f) {
            result = 2;
            m_InGame[U(s)] = false;
            m_SeatState[U(s)] = 0;
            m_SeatKind[U(s)] = 3;
        } else {
            m_SeatState[U(s)] = 4;
            if (m_Local || m_TableCreator || (!m_Newcomer && !m_Watching)) {
                OfferBuyIn();
                if (!m_Local && !m_TableCreator) m_AwaitingBuyIn = 1;
            }
            if (m_Local) m_Phase = -1;
        }
    }
    bool othersGone = true;
    for (int s = 2; s <= n; ++s)
        othersGone = othersGone && m_SeatState[U(s)] == 0;
    if (othersGone && result == 0) result = 1;
    if (m_Local) {
        if (result == 0) {
            RearmTimer(CGameHost::kGatherTimer);
            NewHand();
            return;
        }
        m_Phase = -2;
        ShowGameResult(result); // may replace the table: nothing of it is touched after this
        return;
    }
    if (!m_TableCreator) {
        if (m_SeatState[1] != 4) {
            RearmTimer(CGameHost::kGatherTimer);
            DropQueuedActions();
            if (!m_Watching) SendGame("$|j");
            m_Phase = 51;
            InvalidateButtons();
        }
        if (result) ShowGameResult(result);
        return;
    }
    bool remoteReady = true;
    for (int s = 2; s <= n; ++s)
        remoteReady = remoteReady && (!m_SeatIsHuman[U(s)] || m_SeatDone[U(s)]);
    if (remoteReady && m_SeatState[1] != 4 && CountSeatsInGame() > 1) {
        DropQueuedActions();
        SendStacks();
        SendSeatStates();
        bool still = true;
        for (int s = 2; s <= n; ++s)
            still = still && (!m_SeatIsHuman[U(s)] || m_SeatDone[U(s)]);
        if (still) {
            for (int s = 2; s <= n; ++s)
                if (m_SeatIsHuman[U(s)]) m_SeatDone[U(s)] = false;
            RearmTimer(CGameHost::kGatherTimer);
            NewHand();
            SendHands();
            SendDealMessages();
        }
    }
    if (result) ShowGameResult(result);
}

void CPoker::ReadyForNextHand() {
    m_ShownAtEnd = true;
    m_ClockAfterHand = true;
    GatherStep();
    GatherStep();
    RearmTimer(CGameHost::kGatherTimer);
    ResetTurnClock();
    InvalidateButtons();
}

bool CPoker::CanShowCards() const {
    int above = 0;
    for (int s = 1; s <= m_PlayerCount; ++s)
        if (m_SeatState[U(s)] > 2) ++above;
    return above >= 2 && m_Phase == 50 && m_Online && !m_ShownAtEnd && m_SeatState[1] == 3 && !m_Watching;
}

void CPoker::ShowGameResult(int result) {
    const std::string text = Tr(result == 1 ? "You win" : "You lose");
    Log(result == 1 ? "game won" : "game lost");
    if (m_Online) {
        if (result == 2) platform::OpenWebPage(Tr("registration_online"));
        m_ResultBoxOpen = true;
        RunBox(text, false);
        m_ResultBoxOpen = false;
        return;
    }
    if (m_GameEndShown) return;
    m_GameEndShown = true;
    m_ResultBoxOpen = true;
    const int shown = RunBox(text, false);
    if (shown != IDOK) {
        m_ResultBoxOpen = false;
        return;
    }
    const int again = RunBox(Tr("Do you want to play another game?"), true);
    m_ResultBoxOpen = false;
    if (again == IDYES) {
        RestartLocalGame();
        InvalidateRect(poker::kTableRect, true);
    } else if (m_pView) {
        m_pView->OnSelectGame(); // deletes this table
    }
}

// ---- the chip flights ---------------------------------------------------------------------------

void CPoker::FlyBetChips(int seat, float amount) {
    BuildChipPile(amount, 11, m_BigBlind);
    m_ChipStackPos[11] = m_CardTarget[U(FirstHoleSlot(seat))];
    StartChipFlight(m_ChipStackPos[11], m_BetPos[U(seat)], 11);
}

namespace {
int ChipStep(const CPoker& t) {
    return std::max(1, static_cast<int>(std::trunc(t.m_AnimationStep * t.m_ChipSpeed)));
}
} // namespace

void CPoker::StartChipFlight(CPoint from, CPoint to, int place) {
    if (place < 0 || place >= poker::kChipPlaces) return;
    m_ChipMoveX = m_ChipStackPos[U(place)].x;
    m_ChipMoveY = m_ChipStackPos[U(place)].y;
    m_ChipTarget = to;
    m_MovingBetSeat = place;
    m_ChipsMoving = true;
    const int step = ChipStep(*this);
    const double dx = to.x - from.x, dy = to.y - from.y;
    const double longer = std::max(std::fabs(dx), std::fabs(dy));
    if (longer < 1) {
        m_ChipStepX = m_ChipStepY = 0;
        return;
    }
    // The longer axis moves `step` a tick, the other its share.
    m_ChipStepX = dx * step / longer;
    m_ChipStepY = dy * step / longer;
}

void CPoker::ChipFlightStep() {
    if (!m_ChipsMoving) return;
    const int place = m_MovingBetSeat;
    m_ChipMoveX += m_ChipStepX;
    m_ChipMoveY += m_ChipStepY;
    m_ChipStackPos[U(place)] = CPoint(static_cast<int>(m_ChipMoveX), static_cast<int>(m_ChipMoveY));
    const int step = ChipStep(*this);
    const CPoint at = m_ChipStackPos[U(place)], to = m_ChipTarget;
    const auto near = [step](int v, int t) { return v > t - step - 1 && v < t + step + 1; };
    // A flight that has passed its target, or has no way to go, lands too.
    const bool passed = (to.x - m_ChipMoveX) * m_ChipStepX < 0 || (to.y - m_ChipMoveY) * m_ChipStepY < 0;
    const bool still = m_ChipStepX == 0 && m_ChipStepY == 0;
    if (!(near(at.x, to.x) && near(at.y, to.y)) && !passed && !still) return;
    m_ChipsMoving = false;
    const CPoint label = m_BetLabelPos[U(place)];
    InvalidateRect(CRect(label.x, label.y, label.x + 50, label.y + 25), true);
    m_ChipStackPos[U(place)] = m_BetPos[U(place)];
    for (const int s : {m_LastActor, m_SeatOnTurn})
        if (s >= 1 && s <= m_PlayerCount) {
            BuildChipPile(m_Bet[U(s)], s, m_BigBlind);
            InvalidateChipArea(s, m_BetPos[U(s)].x, m_BetPos[U(s)].y);
        }
    if (m_GatherMoving) {
        if (m_GatherCount > 0) GatherIntoPot(m_GatherQueue[0]);
        m_GatherMoving = false;
        m_GatherCount = std::max(0, m_GatherCount - 1);
        for (int i = 0; i + 1 < kSeatSlots; ++i)
            m_GatherQueue[U(i)] = m_GatherQueue[U(i + 1)];
        m_GatherQueue[kSeatSlots - 1] = 0;
    }
    if (m_PayoutSeat > 0) {
        const int s = m_PayoutSeat;
        m_Stack[U(s)] = poker::Cents(static_cast<double>(m_Stack[U(s)]) + m_PayoutAmount);
        if (m_Online && s == 1 && (m_TableCreator || !m_Watching)) SendGame("$|e|" + FormatMoney(m_Stack[1]));
        const CPoint p = m_SeatPos[U(s)];
        InvalidateRect(CRect(p.x - 20, p.y - 25, p.x + 100, p.y + 40), true);
        if (m_Phase == 22) m_Phase = 23;
    }
    m_PayoutSeat = 0;
    m_PayoutAmount = 0;
}

void CPoker::StartGathering() {
    QueueGathering();
    m_GatheringBets = true;
}

void CPoker::QueueGathering() {
    const int n = m_PlayerCount;
    for (int k = 0; k < n; ++k) {
        const int s = (m_Dealer + k) % n + 1;
        if (m_Bet[U(s)] <= 0) continue;
        // A seat already waiting in the queue is not queued twice.
        if (std::find(m_GatherQueue.begin(), m_GatherQueue.begin() + m_GatherCount, s) !=
            m_GatherQueue.begin() + m_GatherCount)
            continue;
        if (m_GatherCount < kSeatSlots) m_GatherQueue[U(m_GatherCount++)] = s;
    }
}

void CPoker::StartGatherFlight(int seat) {
    m_GatherMoving = true;
    StartChipFlight(m_ChipStackPos[U(seat)], CPoint(m_PotPos.x - 30, m_PotPos.y + 34), seat);
}

void CPoker::GatherIntoPot(int seat) {
    if (seat < 1 || seat > m_PlayerCount) return;
    int count = 0;
    while (count < poker::kPotChips && m_PotChips[U(count)] > 0)
        ++count;
    for (auto& column : m_ChipLayout[U(seat)])
        for (double& chip : column) {
            if (chip <= 0) continue;
            if (count < poker::kPotChips)
                m_PotChips[U(count++)] = chip;
            else
                m_PotChips[U(199 + LookRandom(100))] = chip;
            chip = 0;
        }
    m_Pot = poker::Cents(static_cast<double>(m_Pot) + m_Bet[U(seat)]);
    m_Bet[U(seat)] = 0;
    ScatterPotChips();
    InvalidateRect(CRect(m_PotPos.x - 15, m_PotPos.y - 15, m_PotPos.x + 100, m_PotPos.y + 100), true);
}

void CPoker::AwardChips(double amount, int seat) {
    const float a = std::clamp(poker::Cents(amount), 0.0f, m_Pot);
    int count = 0;
    while (count < poker::kPotChips && m_PotChips[U(count)] > 0)
        ++count;
    const int take = m_Pot > 0 ? static_cast<int>(std::trunc(count * a / m_Pot + 0.001)) : 0;
    for (int i = poker::kPotChips - 1, left = take; i >= 0 && left > 0; --i)
        if (m_PotChips[U(i)] > 0) {
            m_PotChips[U(i)] = 0;
            --left;
        }
    m_Pot = poker::Cents(static_cast<double>(m_Pot) - a);
    InvalidateRect(CRect(m_PotPos.x - 20, m_PotPos.y - 20, m_PotPos.x + 110, m_PotPos.y + 110), true);
    BuildChipPile(a, 11, m_BigBlind);
    const CPoint to = seat >= 1 ? m_CardTarget[U(FirstHoleSlot(seat))] : poker::kCommissionCorner;
    m_ChipStackPos[11] = m_PotPos;
    StartChipFlight(m_PotPos, to, 11);
    m_PayoutSeat = seat;
    m_PayoutAmount = a;
    PlayEffect("win_money");
    Log(seat >= 1 ? std::to_string(seat) + " wins " + FormatMoney(a) : "commission " + FormatMoney(a));
}
