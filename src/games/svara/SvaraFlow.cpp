// The timer steps and the hand cycle: ante turns, the deal, collection, showdown, payout, the svara
// (a tie replayed for the pot) and the seats that run out of money.
#include <cmath>
#include <cstdlib>
#include <string>

#include "app/YESNO.h"
#include "games/svara/Svara.h"
#include "platform/Log.h"

namespace {
using table::U;
} // namespace

// ---- counts -----------------------------------------------------------------------------------------

int CSvara::CountSeatsInPlay() const {
    int count = 0;
    for (int s = 1; s <= m_PlayerCount; ++s)
        if ((m_seatState[U(s)] != 0 && m_seatState[U(s)] != 1) || m_seatChanged[U(s)]) ++count;
    return count;
}

int CSvara::CountPersonSeats() const {
    int count = 0;
    for (int s = 2; s <= m_PlayerCount; ++s)
        if (m_Name[U(s)] != table::ComputerName(s) || m_seatChanged[U(s)]) ++count;
    return count;
}

bool CSvara::IsClockAlarmTime() const {
    return m_TableCreator && m_stakesSet && m_phase == -1 && CountPersonSeats() == m_PlayerCount - 1;
}

int CSvara::CountPlaying() const {
    int count = 0;
    for (int s = 1; s <= m_PlayerCount; ++s)
        if (m_seatState[U(s)] == 3) ++count;
    return count;
}

int CSvara::CountPaid() const {
    int count = 0;
    for (int s = 1; s <= m_PlayerCount; ++s)
        if (m_paid[U(s)]) ++count;
    return count;
}

double CSvara::ChipsOnTable() const {
    double total = m_pot + m_payoutAmount + (m_antePending ? m_ante : 0.0f);
    for (int s = 1; s <= m_PlayerCount; ++s)
        total += static_cast<double>(m_money[U(s)]) + m_bet[U(s)];
    return total;
}

// ---- the hand cycle ---------------------------------------------------------------------------------

int CSvara::NextAnteSeat() const {
    // The first unpaid seat after the dealer that can pay the ante.
    for (int k = 1, s = NextSeat(m_dealer); k <= m_PlayerCount; ++k, s = NextSeat(s))
        if (m_seatState[U(s)] == 3 && !m_paid[U(s)] && m_money[U(s)] > m_ante) return s;
    return 0;
}

void CSvara::PassAnteTurn() {
    const int former = m_SeatOnTurn;
    m_lastActor = former;
    const int next = NextAnteSeat();
    if (next > 0)
        m_SeatOnTurn = next;
    else
        StartDeal();
    RepaintNamePlate(former);
    RepaintNamePlate(m_SeatOnTurn);
    if (former == 1 || m_SeatOnTurn == 1) RepaintBetPanel(true);
}

void CSvara::StartDeal() {
    if (m_phase != 0) return;
    const int n = m_PlayerCount;
    const int oldTurn = m_SeatOnTurn, oldDealer = m_dealer;
    if (m_dealer < 1 || m_seatState[U(m_dealer)] != 3)
        for (int k = 1, s = NextSeat(m_dealer); k < n; ++k, s = NextSeat(s))
            if (m_seatState[U(s)] == 3) {
                m_dealer = s;
                break;
            }
    for (int k = 1, s = NextSeat(m_dealer); k <= n; ++k, s = NextSeat(s))
        if (m_seatState[U(s)] == 3) {
            m_SeatOnTurn = s;
            break;
        }
    const int playing = CountPlaying(), paid = CountPaid();
    if (playing < 2 && paid >= 1) {
        EndBetting();
    } else if (paid > 1) {
        m_dealing = true;
        PlayEffect("deal");
        std::string line = "deal dealer " + std::to_string(m_dealer);
        for (int s = 1; s <= n; ++s)
            if (m_inHand[U(s)])
                line += " | " + std::to_string(s) + ": " + std::to_string(m_cardCode[U(3 * s - 2)]) + " " +
                        std::to_string(m_cardCode[U(3 * s - 1)]) + " " + std::to_string(m_cardCode[U(3 * s)]);
        Log(line);
    }
    m_labelShown = false;
    RepaintLabelArea(m_lastActor);
    RepaintNamePlate(m_SeatOnTurn);
    RepaintNamePlate(m_dealer);
    RepaintNamePlate(oldTurn);
    RepaintNamePlate(oldDealer);
    m_dealerShown = true;
    RepaintBetPanel(true);
}

void CSvara::EndBetting() {
    QueueBetsForCollection();
    m_labelShown = false;
    m_phase = 3;
    m_sliderShown = false;
    Log("end of betting, pot " + FormatMoney(m_pot));
}

void CSvara::QueueBetsForCollection() {
    const int n = m_PlayerCount;
    m_collectCount = 0;
    for (int k = 0; k < n; ++k) {
        const int s = (m_dealer + k) % n + 1;
        if (m_bet[U(s)] > 0 && m_collectCount < kSeatSlots) m_collectSeats[U(m_collectCount++)] = s;
    }
}

void CSvara::StartBetCollection(int seat) {
    m_collecting = true;
    StartChipFlight(m_pileCurrent[U(seat)], CPoint(m_potPoint.x - 30, m_potPoint.y + 34), seat);
}

void CSvara::FindWinners() {
    int best = 0;
    for (int s = 1; s <= m_PlayerCount; ++s)
        if (m_inHand[U(s)] && m_handValue[U(s)] > best) best = m_handValue[U(s)];
    m_winnerCount = 0;
    for (int s = 1; s <= m_PlayerCount; ++s) {
        m_isWinner[U(s)] = false;
        if (m_inHand[U(s)] && m_handValue[U(s)] == best) {
            m_winners[U(m_winnerCount++)] = s;
            m_isWinner[U(s)] = true;
        }
    }
}

void CSvara::Showdown() {
    m_phase = 4;
    FindWinners();
    m_inHandCount = 0;
    for (int s = 1; s <= m_PlayerCount; ++s)
        if (m_inHand[U(s)]) ++m_inHandCount;
    std::string line = "showdown";
    for (int s = 1; s <= m_PlayerCount; ++s)
        if (m_inHand[U(s)]) line += " " + std::to_string(s) + "=" + std::to_string(m_handValue[U(s)]);
    line += " winners";
    for (int k = 0; k < m_winnerCount; ++k)
        line += " " + std::to_string(m_winners[U(k)]);
    Log(line);
    if (m_inHandCount == 1) {
        PayOut();
        return;
    }
    m_phase = 5;
    for (int k = 1; k <= 30; ++k)
        m_faceUp[U(k)] = true;
    InvalidateRect(svara::kTableRect, false);
    if (m_view) m_view->RearmSpeedTimer(CGameHost::kGatherTimer);
}

void CSvara::PayOut() {
    m_phase = 6;
    if (m_winnerCount < 2) {
        if (m_winnerCount < 1) {
            // Nobody to pay (cannot happen in a dealt hand): the pot stays for the next one.
            m_handOver = true;
            return;
        }
        m_winnerCount = 1;
        const int seat = m_winners[0];
        const float amount = m_pot;
        PayWinner(amount, seat);
        m_pot -= amount;
        m_payoutSeat = seat;
        m_payoutAmount = amount;
        Log("pot " + FormatMoney(amount) + " to " + std::to_string(seat));
        return;
    }
    // A svara: the tied winners play again for the pot; the others may buy in at their share.
    RemoveBrokePlayers();
    if (m_phase != 6 || m_leftTable) return; // the table restarted or went away
    for (int s = 1; s <= m_PlayerCount; ++s)
        m_paid[U(s)] = m_isWinner[U(s)];
    m_ante = m_pot / static_cast<float>(m_winnerCount);
    Log("svara, ante " + FormatMoney(m_ante));
    if (m_Online) {
        // Every client settles the tie itself; the host deals the next hand once they all have.
        if (!m_TableCreator && !m_Watching) SendGame("$|j");
        // (A client may settle before the host: its "$|j" can already be here.)
        if (m_TableCreator) m_waitingTieReady = true;
    }
    NewHand();
}

void CSvara::RemoveBrokePlayers() {
    for (int s = 1; s <= m_PlayerCount; ++s) {
        if (m_isWinner[U(s)] || m_money[U(s)] >= m_minMoney) continue;
        if (m_seatState[U(s)] != 0) Log("out " + std::to_string(s));
        m_seatState[U(s)] = 0;
        m_controller[U(s)] = 1;
        m_seatPresent[U(s)] = false;
        AskMoneyOut(s);
        if (m_leftTable) return;
    }
}

void CSvara::AskMoneyOut(int seat) {
    if (m_moneyQuestionAsked || seat != 1) return;
    m_moneyQuestionAsked = true;
    AskNewTable(Tr("You don't have enought money to continue playing on that table.Do you want "
                   "to start another game?"));
}

bool CSvara::PersonAlone() const {
    if (m_seatState[1] == 0) return false;
    for (int s = 2; s <= m_PlayerCount; ++s)
        if (m_seatState[U(s)] != 0) return false;
    return true;
}

void CSvara::AskNewTable(const std::string& question) {
    m_moneyQuestionOpen = true;
    const int answer = RunBox(question, true);
    m_moneyQuestionOpen = false;
    if (answer == IDYES) {
        RestartLocalGame();
        InvalidateRect(svara::kTableRect, false);
    } else {
        m_leftTable = true;
        if (m_view) m_view->OnSelectGame(); // retires this table; nothing of it runs after this
    }
}

void CSvara::RestartLocalGame() {
    const int n = m_PlayerCount;
    for (int s = 1; s <= n; ++s)
        m_seatPresent[U(s)] = true;
    if (m_local) {
        m_moneyQuestionAsked = false;
        m_ante = m_baseStake;
        for (int s = 1; s <= n; ++s) {
            m_money[U(s)] = 1000.0f;
            m_paid[U(s)] = false;
            m_seatState[U(s)] = 3;
            m_controller[U(s)] = 2;
        }
        m_controller[1] = 1;
        m_handNumber = 1;
        m_pot = 0;
        m_potChips.fill(0.0);
        m_SeatOnTurn = m_dealer = RandomSeat(n);
        m_lastActor = m_SeatOnTurn == 1 ? n : m_SeatOnTurn - 1;
    }
    Log("restart");
    NewHand();
}

void CSvara::LandChipFlight() {
    if (m_antePending) {
        MovePileToPot(svara::kFlyingPile);
        m_pot += m_ante;
        m_antePending = false;
        PassAnteTurn();
    }
    if (m_collecting) {
        const int seat = m_collectCount > 0 ? m_collectSeats[0] : 0;
        if (seat > 0) {
            MovePileToPot(seat);
            m_pot += m_bet[U(seat)];
            m_bet[U(seat)] = 0;
        }
        m_collecting = false;
        if (m_collectCount > 0) --m_collectCount;
        for (int k = 0; k < m_collectCount; ++k)
            m_collectSeats[U(k)] = m_collectSeats[U(k + 1)];
    }
    if (m_payoutSeat > 0 || m_payoutAmount > 0) {
        const int seat = m_payoutSeat;
        if (seat >= 1 && seat <= m_PlayerCount) {
            m_money[U(seat)] += m_payoutAmount;
            if (m_Online && seat == 1 && (m_TableCreator || !m_Watching))
                SendGame("$e|" + FormatMoney(m_money[1]));
            const CPoint p = m_seatPos[U(seat)];
            InvalidateRect(CRect(p.x - 20, p.y - 25, p.x + 100, p.y + 40), false);
        } else {
            m_pot += m_payoutAmount; // no seat to take it: it stays in the pot
        }
        m_payoutSeat = 0;
        m_payoutAmount = 0;
        m_handOver = true;
        Log("hand over");
    }
    if (m_SeatOnTurn == 1) RepaintBetPanel(true);
}

// ---- the timer steps ----------------------------------------------------------------------------------

void CSvara::GameFlowStep() {
    // An own move on its way: the table goes on once it is back in the server's order, as the
    // host's time-out move for the seat may come before it.
    if (m_moneyQuestionOpen || m_ownMoves.OnTheirWay()) return;
    if (m_Moving) {
        const int item = m_MoveItem;
        const CPoint old = m_ItemPos[U(item)];
        StepMove(!m_dealing);
        const CPoint now = m_ItemPos[U(item)];
        InvalidateRect(CRect(old.x, old.y, old.x + m_CardWidth, old.y + m_CardHeight), false);
        InvalidateRect(CRect(now.x, now.y, now.x + m_CardWidth, now.y + m_CardHeight), false);
        if (!m_Moving && !m_dealing) RepaintBetPanel(false);
    }
    if (m_dealing && !m_Moving && !m_chipsMoving) {
        const int slot = NextCardToDeal();
        const CPoint to = m_itemTarget[U(slot)];
        StartMove(m_ItemPos[U(slot)], to, slot);
        m_ItemPos[U(slot)] = to;
        InvalidateRect(CRect(to.x - 2, to.y - 4, to.x + m_CardWidth, to.y + m_CardHeight), false);
    }
    if (m_chipsMoving) {
        const int pile = m_chipsSeat;
        const CPoint old = m_pileCurrent[U(pile)];
        StepChipFlight();
        const CPoint now = m_pileCurrent[U(pile)];
        RepaintPileArea(pile, now.x, now.y);
        RepaintPileArea(pile, old.x, old.y);
        RepaintPileArea(m_SeatOnTurn, now.x, now.y);
        RepaintPileArea(m_SeatOnTurn, old.x, old.y);
    }
    if (m_phase == 3 && !m_chipsMoving) {
        if (m_collectCount == 0)
            Showdown();
        else
            StartBetCollection(m_collectSeats[0]);
    }
}

bool CSvara::ComputerOnTurn() const {
    const int s = m_SeatOnTurn;
    if (s < 1 || s > m_PlayerCount) return false;
    if (m_local) return m_controller[U(s)] == 2;
    if (m_TableCreator) return !m_seatRemote[U(s)] && m_controller[U(s)] == 2;
    return s == 1 && m_controller[1] == 2;
}

bool CSvara::ApplyQueuedAction() {
    // Each seat's actions are taken at its own turns in the order it sent them. A client's own moves
    // leave before it hears what the others sent meanwhile, so only each sender's own order is the
    // same at every client: an action is never judged by when it arrived, only at its seat's turn.
    const int onTurn = m_SeatOnTurn;
    if (m_dealing || m_awaitingDealer || onTurn < 1 || onTurn > m_PlayerCount) return false;
    auto& queue = m_Queue.slot;
    for (std::size_t i = 0; i < queue.size();) {
        const std::string text = queue[i];
        const auto drop = [&](const std::string& why) {
            queue.erase(queue.begin() + static_cast<std::ptrdiff_t>(i));
            ReportGameMessage("Svara queued action " + why + ": " + text);
        };
        if (text.size() > 5 && text[0] == 't') {
            // The host's time-out move: "t", the code, the seat in two digits, the phase, the
            // amount its turn stood at; taken only at that turn.
            const auto seat = table::WholeNumber(text.substr(2, 2), 1, m_PlayerCount);
            if (!seat) {
                drop("seat out of range");
                continue;
            }
            if (*seat != onTurn) {
                ++i;
                continue;
            }
            const char code = text[1];
            const int phase = text[4] - '0';
            const auto amount = table::ParseAmount(text.substr(5));
            const bool fits = phase == m_phase && amount && std::fabs(*amount - TurnAmount(phase)) < 0.005f &&
                              code == (phase == 0   ? '3'
                                       : phase == 1 ? '1'
                                                    : '6') &&
                              (phase == 0 ? !m_paid[U(onTurn)] : m_inHand[U(onTurn)]);
            if (!fits) {
                drop("a time-out for a turn that is over");
                continue;
            }
            queue.erase(queue.begin() + static_cast<std::ptrdiff_t>(i));
            Log("time-out " + std::to_string(onTurn));
            // Nobody sends it on: it came from the host through the server.
            m_replaying = true;
            if (code == '3')
                SitOut(onTurn);
            else if (code == '1')
                DeclineBlind(onTurn);
            else
                Fold(onTurn);
            m_replaying = false;
            if (m_TableCreator) m_SeatClock.Restart();
            return true;
        }
        if (text.size() < 3 || text[1] < '0' || text[1] > '9' || text[2] < '0' || text[2] > '9') {
            drop("unreadable");
            continue;
        }
        const int seat = (text[1] - '0') * 10 + (text[2] - '0');
        if (seat < 1 || seat > m_PlayerCount) {
            drop("seat out of range");
            continue;
        }
        if (seat != onTurn) {
            ++i; // for that seat's own turn
            continue;
        }
        const char code = text[0];
        const std::string amountText = text.substr(3);
        float amount = 0;
        if (!amountText.empty()) {
            char* end = nullptr;
            const double v = std::strtod(amountText.c_str(), &end);
            if (end == amountText.c_str() || *end != '\0' || !(v >= 0) || v > 1e9) {
                drop("bad amount");
                continue;
            }
            amount = static_cast<float>(v);
        }
        const bool withAmount = !amountText.empty();
        // The phases in which the action is offered.
        int firstPhase = -1, lastPhase = -1;
        if ((code == '0' || code == '3') && !withAmount)
            firstPhase = lastPhase = 0;
        else if (code == '1' && !withAmount)
            firstPhase = lastPhase = 1;
        else if (code == '3' && withAmount)
            firstPhase = 1, lastPhase = 2;
        else if ((code == '5' && withAmount) || (code == '6' && !withAmount) || code == '4')
            firstPhase = lastPhase = 2;
        if (lastPhase < 0) {
            drop("unknown");
            continue;
        }
        if (m_phase < firstPhase || m_phase > lastPhase) {
            drop("not offered in phase " + std::to_string(m_phase));
            continue;
        }
        if (m_phase >= 1 && !m_inHand[U(seat)]) {
            drop("seat not in the hand");
            continue;
        }
        if (m_phase == 0 && m_paid[U(seat)]) {
            drop("seat already paid");
            continue;
        }
        queue.erase(queue.begin() + static_cast<std::ptrdiff_t>(i));
        // The seat's person acted by himself: the host's count of his time-outs starts again.
        if (m_TableCreator && m_seatRemote[U(seat)]) m_SeatClock.PersonActed(seat);
        // A seat this client plays now (a person's that became a computer's, or the old host's
        // computer at his heir) plays what was sent for it first; the others have it already.
        m_replaying = SendsFor(seat);
        switch (m_phase) {
        case 0:
            if (code == '0')
                PayAnte(seat);
            else
                SitOut(seat);
            break;
        case 1:
            if (code == '1')
                DeclineBlind(seat);
            else
                BetBlind(seat, amount);
            break;
        default:
            if (code == '6')
                Fold(seat);
            else if (code == '3')
                Bet(seat, amount);
            else if (code == '4')
                Call(seat);
            else
                Raise(seat, amount);
            break;
        }
        m_replaying = false;
        return true;
    }
    return false;
}

void CSvara::BiddingStep() {
    if (m_moneyQuestionOpen || m_leftTable || m_ownMoves.OnTheirWay()) return;
    if (m_Online && m_TableCreator && m_waitingTieReady) return;
    const int s = m_SeatOnTurn;
    if (s < 1 || s > m_PlayerCount) return;
    const bool still = !m_chipsMoving && !m_Moving;
    // A person may pay his ante while nobody else plays (the hand then ends uncontested): every
    // other table takes it too; only a computer waits for company.
    if (m_phase == 0 && m_seatState[U(s)] == 3 && !m_paid[U(s)] && m_money[U(s)] > m_ante && still) {
        if (m_local || !ApplyQueuedAction()) {
            if (CountPlaying() > 1 && ComputerOnTurn()) ComputerAnte(s);
        }
    }
    if ((m_phase == 0 || m_phase == 1) && CountPlaying() < 2 && CountPaid() >= 1) EndBetting();
    if (m_phase == 1 && !m_chipsMoving && !m_Moving) {
        if (m_local || !ApplyQueuedAction()) {
            if (ComputerOnTurn()) ComputerBlind(m_SeatOnTurn);
        }
    }
    if (m_phase == 2 && !m_chipsMoving && !m_Moving) {
        if ((m_local || !ApplyQueuedAction()) && ComputerOnTurn()) {
            if (m_inHand[U(m_SeatOnTurn)]) ComputerBet(m_SeatOnTurn);
        }
    }
}

void CSvara::GatherStep() {
    if (m_moneyQuestionOpen || m_leftTable) return;
    if (m_phase == 5) {
        PayOut();
        if (m_Online && !m_TableCreator) return;
    }
    if (m_Online && m_TableCreator && m_waitingTieReady && AllActiveSeatsDone()) {
        m_waitingTieReady = false;
        for (int s = 2; s <= m_PlayerCount; ++s)
            if (m_seatRemote[U(s)]) m_SeatDone[U(s)] = false;
        SendHands();
        SendDealMessages();
    }
    if (!m_handOver) return;
    // The paid flags and the ante are the next hand's before the seats out of money are asked: a
    // "Yes" there restarts the table with a hand of its own.
    const auto endHand = [this] {
        for (int s = 1; s <= m_PlayerCount; ++s)
            m_paid[U(s)] = false;
        m_ante = m_baseStake;
        RemoveBrokePlayers();
    };
    if (m_local) {
        endHand();
        if (m_leftTable || !m_handOver) return; // left, or restarted with a hand of its own
        if (PersonAlone()) {
            // Every computer has gone broke: another hand would wait for an ante nobody else pays.
            Log("seat 1 alone");
            AskNewTable(Tr("You win") + "\n" + Tr("New Game"));
            if (m_leftTable || !m_handOver) return;
        }
        NewHand();
        return;
    }
    if (m_phase != 6) return;
    if (m_TableCreator) {
        if (!AllActiveSeatsDone() || CountSeatsInPlay() <= 1) return;
        SendSeatMoney();
        AdmitWaitingPlayers();
        endHand();
        if (m_leftTable) return;
        for (int s = 2; s <= m_PlayerCount; ++s)
            if (m_seatRemote[U(s)]) m_SeatDone[U(s)] = false;
        if (m_view) m_view->RearmSpeedTimer(CGameHost::kGatherTimer);
        if (m_handOver) NewHand(); // else a restart has started it
        SendHands();
        SendDealMessages();
        return;
    }
    m_phase = 7;
    endHand();
    if (m_leftTable) return;
    if (!m_Watching) SendGame("$|j");
}

void CSvara::TurnClockTick() {
    if (m_Online && m_TableCreator && !m_Watching) {
        // The host counts a person's turn, beyond its limit; a new kind of wait counts afresh.
        int wait = 0;
        const int seat = CountedSeat(&wait);
        if (wait != m_CountedWait) {
            m_SeatClock.Follow(0);
            m_CountedWait = wait;
        }
        m_SeatClock.Configure(m_TurnLimit);
        // After a hand (or a svara) the table waits for his word, or for a sitting-out person to
        // come back.
        m_SeatClock.Count(seat, wait == 3 || wait == 4 ? m_TurnLimit : 0);
        m_SeatClock.Tick(*this);
    }
    if (m_Watching || m_Moving || !m_Online) return;
    if (m_TableCreator && CountPersonSeats() == 0) return;
    if (m_TurnCountdown > 0) --m_TurnCountdown;
    if (IsClockAlarmTime() && m_TurnCountdown == 5 && m_SoundOn == 1) m_Sound.Play(1113, "center", 0, 0);
}

// ---- the host's clock of a person's seat ------------------------------------------------------------

int CSvara::CountedSeat(int* wait) const {
    if (wait) *wait = 0;
    if (!m_Online || !m_TableCreator || m_Watching || m_leftTable || m_moneyQuestionOpen) return 0;
    const int n = m_PlayerCount;
    const auto first = [&](int kind, const auto& waitsFor) {
        for (int s = 2; s <= n; ++s)
            if (m_seatRemote[U(s)] && waitsFor(s)) {
                if (wait) *wait = kind;
                return s;
            }
        return 0;
    };
    // The next hand waits for every person's word that he has settled the hand (or the svara).
    const auto silent = [this](int s) { return m_SeatActive[U(s)] == 1 && !m_SeatDone[U(s)]; };
    const auto sittingOut = [this](int s) { return m_seatState[U(s)] == 1; };
    if (m_waitingTieReady) return first(3, silent);
    if (m_phase == 6 && m_handOver) {
        if (const int s = first(3, silent)) return s;
        return CountSeatsInPlay() <= 1 ? first(4, sittingOut) : 0;
    }
    const int seat = m_SeatOnTurn;
    if (seat < 2 || seat > n || !m_seatRemote[U(seat)] || m_dealing || m_chipsMoving || m_Moving) return 0;
    bool onTurn = false;
    if (m_phase == 0)
        onTurn = m_seatState[U(seat)] == 3 && !m_paid[U(seat)] && m_money[U(seat)] > m_ante;
    else if (m_phase == 1 || m_phase == 2)
        onTurn = m_inHand[U(seat)] && m_seatState[U(seat)] == 3;
    if (!onTurn) return 0;
    if (wait) *wait = 1;
    return seat;
}

float CSvara::TurnAmount(int phase) const {
    return phase == 0 ? m_ante : phase == 1 ? m_blind : m_toCall;
}

std::string CSvara::TimeOutMoveText(int seat) const {
    int wait = 0;
    if (seat != CountedSeat(&wait) || wait != 1) return {};
    const char code = m_phase == 0 ? '3' : m_phase == 1 ? '1' : '6';
    return "$|m|" + std::to_string(seat) + "|" + code + "|" + std::to_string(m_phase) + "|" +
           table::Money(TurnAmount(m_phase));
}

void CSvara::TimeOutSeat(int seat, int count) {
    const std::string move = TimeOutMoveText(seat);
    if (!move.empty()) SendGame(move);
}

void CSvara::RemoveSeat(int seat) {
    if (seat != CountedSeat()) return;
    // The server takes him off the table; its word that he left reaches everybody in one order, and
    // the host's computer plays the seat on from there.
    SendGame(table::LastTimeOutRemoval("svara", seat, m_Name[U(seat)]));
}

unsigned CSvara::StepsWithWork() const {
    // The flow step (a 16 ms timer) moves cards and chips and settles the showdown, nothing else.
    const bool flow = !m_moneyQuestionOpen && (m_Moving || m_chipsMoving || m_dealing || m_phase == 3);
    // Online, actions and hands arrive at any time: the other steps stay awake.
    if (m_Online) return kBiddingWork | kPlayWork | kGatherWork | (flow ? kFlowWork : 0u);
    if (!m_local || m_leftTable || m_moneyQuestionOpen) return 0;
    unsigned work = 0;
    if (flow) work |= kFlowWork;
    if (m_phase >= 0 && m_phase <= 2 && !m_Moving && !m_chipsMoving) {
        if (ComputerOnTurn()) work |= kBiddingWork;
        if (m_phase <= 1 && CountPlaying() < 2 && CountPaid() >= 1) work |= kBiddingWork;
    }
    if (m_phase == 5 || m_handOver) work |= kGatherWork;
    return work;
}
