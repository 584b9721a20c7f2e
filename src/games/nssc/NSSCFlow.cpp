// Ludo's game end and turn flow: the winner's box, the record and the New Game question; the play
// step's computer turns, lapses and seat 1's time rule online; the host's next game; the turn clock.
#include "app/INFO.h"
#include "app/Main.h"
#include "common/GameFacts.h"
#include "dialogs/GameStatistics.h"
#include "games/nssc/NSSC.h"
#include "platform/Log.h"
#include "platform/System.h"

namespace {
using table::U;
using namespace nssc;

const CRect kLudoFlowNoticeRect(648, 475, 790, 505);
const CRect kLudoFlowClockRect(676, 475, 732, 505);
} // namespace

// ---- the game end --------------------------------------------------------------------------------

void CNSSC::GameOver(int w) {
    if (m_bRetired) return;
    m_Phase = 2;
    // The place is the one the game ended with, whatever arrives while the boxes are up.
    const int place = GetPlace(1);
    const bool won = w == 1;
    // A person's own last move can cross the host's time-out step for his seat: the host's table,
    // taken in while a box is up, then goes on with the game, and so does this client.
    const int tables = m_hostsTablesTaken;
    const auto overturned = [&] { return m_hostsTablesTaken != tables && !HasFinished(w); };
    {
        CINFO box;
        box.SetText(Tr("The game profit2") + " " + (IsPlayer(w) ? m_Name[U(w)] : std::string()));
        RunDialog(box);
    }
    if (m_bRetired || m_Watching || overturned()) return;
    const std::string record = StatisticsLine(platform::System().UtcSeconds(), place, won);
    if (m_Online) SendGame(won ? std::string("$|n|1") : "$|n|" + std::to_string(place));
    AppendStatisticsEntry(std::string(gamefacts::GameOf("NSSC").statisticsKey), record);
    const bool yes = RunBox(Tr("New Game"), true) == IDOK;
    if (m_bRetired || overturned()) return;
    if (!yes) {
        // The view only retires this object (it goes at its next tick); every caller returns at once.
        m_bRetired = true;
        if (m_pView) {
            if (m_Online)
                m_pView->LeaveTable();
            else
                m_pView->OnSelectGame();
        }
        return;
    }
    if (!m_Online) {
        NewGame();
    } else {
        m_Phase = 3;
        if (!m_TableCreator) SendGame("R");
    }
    if (m_pView) m_pView->InvalidateTableRect(CRect(0, 0, kTableWidth, kTableHeight), false);
}

int CNSSC::GetPlace(int player) {
    ComputeRemainingDistances();
    if (!IsPlayer(player)) return 1;
    int place = 1;
    for (int q = 1; q <= kPlayers; ++q)
        if (q != player && m_remaining[U(q - 1)] < m_remaining[U(player - 1)]) ++place;
    return place;
}

std::string CNSSC::StatisticsLine(std::int64_t utcSeconds, int place, bool won) const {
    SeatNames names;
    for (int s = 1; s <= kPlayers; ++s)
        names[U(s)] = table::CleanName(m_Name[U(s)]);
    return StatisticsEntry(LocalStatisticsTime(utcSeconds), LudoRecord(names, place, won));
}

// ---- the turn flow -------------------------------------------------------------------------------

bool CNSSC::AnyPersonSeat() const {
    for (int s = 2; s <= kPlayers; ++s)
        if (m_SeatPerson[U(s)]) return true;
    return false;
}

bool CNSSC::TurnClockRuns() const {
    return m_Online && !m_Watching && (AnyPersonSeat() || !m_TableCreator);
}

void CNSSC::PassUnplayableTurn() {
    if (!m_throwPending || !IsPlayer(m_SeatOnTurn) || HasMovablePiece(m_SeatOnTurn)) return;
    m_throwPending = false;
    m_dieValue = 0;
    InvalidateDieAround(m_SeatOnTurn);
    if (m_lastThrow != 6 && !HasFinished(m_SeatOnTurn)) m_SeatOnTurn = NextSeat(m_SeatOnTurn);
    InvalidateDieAround(m_SeatOnTurn);
}

bool CNSSC::CountMissedTurn() {
    ++m_TimeoutCount;
    if (m_TimeoutCount < m_TimeoutLimit) return false;
    m_bRetired = true;
    if (m_pView) m_pView->LeaveTableOnTimeout();
    return true;
}

bool CNSSC::LocalTimeRule() {
    if (m_SeatOnTurn != 1) return false;
    const bool timeUp = m_TurnCountdown <= 0;
    if (m_throwPending) {
        if (!timeUp) return false;
        if (CountMissedTurn()) return true;
        AutoMove(1);
        return m_bRetired;
    }
    if (!m_AutoDiceThrow && !timeUp) return false;
    if (timeUp && CountMissedTurn()) return true;
    ThrowDice(-1);
    return false;
}

bool CNSSC::ComputerSeatSteps() {
    const int seat = m_SeatOnTurn;
    if (seat >= 2 && seat <= kPlayers && m_throwPending) {
        ComputerMove(seat);
        // The move may have ended the game: its boxes have run, perhaps a new game or a retirement.
        if (m_bRetired || m_Phase != 1) return false;
    }
    const int next = m_SeatOnTurn;
    if (next >= 2 && next <= kPlayers && !m_throwPending && !HasFinished(next)) {
        // Online only the host throws, and only for a computer seat.
        if (m_Online && m_SeatPerson[U(next)]) return true;
        ThrowDice(-1);
    }
    return true;
}

void CNSSC::PlayStep() {
    if (m_Phase != 1 || m_bRetired) return;
    if (m_bLocal) {
        PassUnplayableTurn();
        if (m_SeatOnTurn == 1 && !m_throwPending && m_AutoDiceThrow) ThrowDice(-1);
        ComputerSeatSteps();
        return;
    }
    if (!m_Online) return;
    if (m_TableCreator) {
        PassUnplayableTurn();
        if (m_SeatOnTurn == 1 && LocalTimeRule()) return;
        if (m_bRetired || m_Phase != 1) return;
        const int seat = m_SeatOnTurn;
        if (seat >= 2 && seat <= kPlayers && !m_SeatPerson[U(seat)]) ComputerSeatSteps();
        return;
    }
    PassUnplayableTurn();
    if (m_Watching) return;
    if (m_SeatOnTurn == 1) LocalTimeRule();
}

void CNSSC::GameFlowStep() {
    if (m_bRetired || m_Phase != 3 || !m_Online || !m_TableCreator) return;
    for (int s = 2; s <= kPlayers; ++s)
        if (!m_bSeatReady[U(s)]) return;
    // Each person says ready again after this game; a computer seat always is.
    for (int s = 2; s <= kPlayers; ++s)
        if (m_SeatPerson[U(s)]) m_bSeatReady[U(s)] = false;
    NewGame();
    SendDealMessages();
    if (m_pView)
        if (auto dc = m_pView->GetTableDC()) DrawSeatNames(dc.get());
    m_TurnCountdown = m_TurnLimit;
}

int CNSSC::CountedSeat() const {
    if (!m_Online || !m_TableCreator || m_Watching || m_bRetired) return 0;
    if (m_Phase == 2 || m_Phase == 3) {
        // The next game waits for every person's ready: a silent one is counted too.
        for (int s = 2; s <= kPlayers; ++s)
            if (m_SeatPerson[U(s)] && !m_bSeatReady[U(s)]) return s;
        return 0;
    }
    if (m_Phase != 1) return 0;
    const int seat = m_SeatOnTurn;
    return seat >= 2 && seat <= kPlayers && m_SeatPerson[U(seat)] ? seat : 0;
}

int CNSSC::ReadyWait() {
    return 2 * GetDialogTimeout();
}

void CNSSC::TimeOutSeat(int seat, int count) {
    if (seat != CountedSeat() || m_Phase != 1) return;
    // As the seat's own time-out plays: a throw where none waits, else the first piece that moves.
    if (!m_throwPending) {
        const int die = Random(6) + 1;
        SendGame("$|u|" + std::to_string(seat) + "|" + std::to_string(die));
        ThrowDice(die);
    } else {
        bool moved = false;
        for (int k = 1; k <= kPieces && !moved; ++k)
            if (CanMovePiece(seat, k)) {
                SendGame("$|v|" + std::to_string(k) + "|" + std::to_string(k + 5) + "|" +
                         std::to_string(seat));
                MovePiece(k, seat, k + 5);
                moved = true;
            }
        // A throw nobody can use lapses at the play step.
        if (!moved) PassUnplayableTurn();
    }
    // His own throw or move may be on its way, made on a table the host's step has left: he gets
    // the host's table (and again after any of it that the host takes).
    m_seatTables.TimedOut(seat);
}

void CNSSC::RemoveSeat(int seat) {
    if (!IsPlayer(seat) || !m_SeatPerson[U(seat)]) return;
    // The server takes him off the table; its word that he left gives the seat to the computer,
    // which plays the turn on from where it stands.
    SendGame(table::LastTimeOutRemoval("nssc", seat, m_Name[U(seat)]));
}

void CNSSC::TurnClockTick() {
    if (m_Online && m_TableCreator && !m_Watching && !m_bRetired) {
        m_SeatClock.Configure(m_TurnLimit, m_TimeoutLimit);
        m_SeatClock.Count(CountedSeat(), m_Phase == 1 ? 0 : ReadyWait());
        // A pause stretches the turn.
        if (m_TurnCountdown > m_TurnLimit) m_SeatClock.Pause(m_TurnCountdown);
        m_SeatClock.Tick(*this);
    }
    if (m_bRetired || !TurnClockRuns()) return;
    if (m_pView && !m_Pause.empty()) m_pView->InvalidateTableRect(kLudoFlowNoticeRect, false);
    if (m_TurnCountdown > 0) --m_TurnCountdown;
    if (m_TurnCountdown == 5 && m_Phase == 1 && m_SeatOnTurn == 1 && m_SoundOn == 1)
        m_Sound.Play(1113, "center", 0, 0);
    if (m_pView) m_pView->InvalidateTableRect(kLudoFlowClockRect, false);
}

unsigned CNSSC::StepsWithWork() const {
    if (m_bRetired) return 0;
    if (m_Online) return m_Phase == 3 && m_TableCreator ? kPlayWork | kFlowWork : unsigned{kPlayWork};
    if (!m_bLocal || m_Phase != 1) return 0;
    if (m_SeatOnTurn != 1) return kPlayWork;
    // Seat 1 waits for its own click: a throw to make, or a usable throw to move.
    if (m_throwPending) return HasMovablePiece(1) ? 0u : unsigned{kPlayWork};
    return m_AutoDiceThrow ? unsigned{kPlayWork} : 0u;
}
