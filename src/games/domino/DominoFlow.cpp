// The domino turn flow: one action a timer step for the seat on turn (wait for the person, lay or
// draw for the computer, draw one or pass), the turn clock, the deal end with its score, the
// match end and its record, and the next deal and match.
#include <algorithm>
#include <string>
#include <vector>

#include "app/Main.h"
#include "app/OK.h"
#include "app/YESNO.h"
#include "common/GameFacts.h"
#include "dialogs/GameStatistics.h"
#include "games/domino/Domino.h"
#include "games/table/GameEnd.h"
#include "platform/Log.h"
#include "platform/MessageBox.h"

namespace {
using table::U;

constexpr int kDominoMatchTarget = 7;

std::string DominoJoinedScores(const std::array<int, domino::kSeats>& score, int seats, const char* sep) {
    std::string s;
    for (int k = 0; k < seats && k < domino::kSeats; ++k) {
        if (k) s += sep;
        s += std::to_string(score[U(k)]);
    }
    return s;
}
} // namespace

// ---- shared steps -------------------------------------------------------------------------------

void CDomino::AdvanceTurn() {
    if (m_PlayerCount <= 0) return;
    m_SeatOnTurn = (m_SeatOnTurn + 1) % m_PlayerCount;
    if (!m_pView) return;
    const auto arrow = [this](int entry) {
        const CPoint p = m_NamePos[U(entry)];
        m_pView->InvalidateTableRect(CRect(p.x - 20, p.y, p.x, p.y + 15), true);
    };
    arrow(m_SeatOnTurn + 1);
    arrow(m_SeatOnTurn == 0 ? m_PlayerCount : m_SeatOnTurn);
}

void CDomino::DrawForTurn(int seat) {
    DrawFromBoneyard(seat, false);
    if (m_SoundOn == 1) m_Sound.Play(0, "center", 0, 0);
}

bool CDomino::AnyPersonSeat() const {
    for (int s = 1; s < m_PlayerCount && s < domino::kSeats; ++s)
        if (m_bSeatHuman[U(s)] || m_bSeatJoined[U(s + 1)]) return true;
    return false;
}

bool CDomino::HostTellsComputerPass() const {
    return m_Online && m_TableCreator && (AnyPersonSeat() || m_bWatchersPresent);
}

bool CDomino::NextDealMayStart() const {
    if (!m_bDealEndDone) return false;
    for (int s = 1; s < m_PlayerCount && s < domino::kSeats; ++s)
        if (m_bSeatHuman[U(s)] && !m_bSeatReady[U(s)]) return false;
    return true;
}

void CDomino::StartHostDeal() {
    TakeWaitingSeats();
    for (int s = 1; s < m_PlayerCount && s < domino::kSeats; ++s)
        if (m_bSeatHuman[U(s)]) m_bSeatReady[U(s)] = false;
    m_bDealEndDone = false;
    bool matchOver = false;
    for (int s = 0; s < m_PlayerCount && s < domino::kSeats; ++s)
        matchOver = matchOver || m_nScore[U(s)] >= kDominoMatchTarget;
    if (matchOver)
        NewMatch();
    else
        NextDeal();
    bool tell = false;
    for (int s = 1; s < m_PlayerCount && s < domino::kSeats; ++s)
        tell = tell || m_bSeatHuman[U(s)];
    if (m_PlayerCount == 2) tell = tell || m_bWatchersPresent;
    if (tell) {
        SendHands();
        SendDealMessages();
    }
    if (m_pView)
        if (auto dc = m_pView->GetDC()) DrawSeatNames(dc.get());
    m_bDealEnding = false;
    m_TurnCountdown = m_TurnLimit;
}

void CDomino::ClearForHostDeal() {
    for (int k = 0; k < domino::kListedSlots; ++k)
        m_CurPos[U(k)] = m_HomePos[0][U(k)];
    m_nHandCount.fill(0);
    m_nLineCount = 0;
    m_nBoneyardCount = 0;
    BuildSet(m_nPipRange);
}

int CDomino::RunDialog(CDialog& dialog) {
    return table::RunGameBox(*this, m_RunDialog, dialog);
}

// ---- the deal end (the table kit's hooks) -------------------------------------------------------

table::DealEnd CDomino::EndScoredDeal() {
    if (m_Watching) {
        InvalidateScoreArea();
        return table::DealEnd::NextDeal;
    }
    m_bDealEndDone = false;
    m_bScoring = true;
    m_TurnCountdown = m_TurnLimit;
    const table::DealEnd end = table::EndDeal(*this, m_pView, *this);
    // After a no the game is retired: the table is no longer driven.
    if (end == table::DealEnd::Retired) return end;
    m_bDealEndDone = true;
    m_bScoring = false;
    m_TurnCountdown = m_TurnLimit;
    InvalidateScoreArea();
    return end;
}

bool CDomino::StartMarkDue() const {
    if (m_bLSent) return false;
    for (int s = 0; s < m_PlayerCount && s < domino::kSeats; ++s)
        if (m_nScore[U(s)] != 0) return false;
    return true;
}

void CDomino::BookDeal() {
    m_nLastDealWinner = DealWinner();
    if (m_nLastDealWinner >= 0 && m_nLastDealWinner < domino::kSeats) ++m_nScore[U(m_nLastDealWinner)];
    m_nReadyWait = GetDialogTimeout() * (GameOver() ? 3 : 1);
}

std::string CDomino::ScoreLine() const {
    return DominoJoinedScores(m_nScore, m_PlayerCount, " : ");
}

std::string CDomino::ZeroScoreLine() const {
    return DominoJoinedScores({}, m_PlayerCount, " : ");
}

void CDomino::ShowScoredDeal() {
    // The table behind the box shows the score the box tells.
    InvalidateScoreArea();
    RunBox(Tr("scoring") + " : " + DominoJoinedScores(m_nScore, m_PlayerCount, " - "), false);
}

bool CDomino::GameOver() {
    for (int s = 0; s < m_PlayerCount && s < domino::kSeats; ++s)
        if (m_nScore[U(s)] >= kDominoMatchTarget) return true;
    return false;
}

void CDomino::DealGoesOn() {
    // Online the host's flow deals when every seat is ready; the others follow its messages.
    if (m_bLocal) NextDeal();
}

std::string CDomino::StatisticsKey() const {
    return std::string(gamefacts::GameOf(m_PlayerCount == 4 ? "Domino4" : "Domino2").statisticsKey);
}

std::string CDomino::StatisticsLine(std::int64_t utcSeconds) const {
    SeatNames names;
    std::vector<int> scores;
    for (int s = 0; s < m_PlayerCount && s < domino::kSeats; ++s) {
        names[U(s + 1)] = m_Name[U(s + 1)];
        scores.push_back(m_nScore[U(s)]);
    }
    StatisticsRecord record;
    ScoredStatisticsRecord(StatisticsKey(), names, scores, TranslatedStatisticsWords(), record);
    return StatisticsEntry(LocalStatisticsTime(utcSeconds), record);
}

std::string CDomino::WinnerText(bool& won) const {
    won = true;
    for (int s = 1; s < m_PlayerCount && s < domino::kSeats; ++s)
        won = won && m_nScore[0] > m_nScore[U(s)];
    int nameSeat = 0;
    if (!won) nameSeat = m_PlayerCount == 2 ? 1 : std::max(m_nLastDealWinner, 0);
    return Tr("The game profit2") + " " + m_Name[U(nameSeat + 1)];
}

int CDomino::RunBox(const std::string& text, bool question) {
    return table::RunTextBox(text, question, [this](CDialog& box) { return RunDialog(box); });
}

void CDomino::RestartMatch() {
    if (m_bLocal) {
        NewMatch();
        return;
    }
    // Online the next match goes on through the host's next deal.
    m_nScore.fill(0);
}

// ---- two players --------------------------------------------------------------------------------

void CDomino2Players::NextDeal() {
    m_nStarter = m_nStarter == 0 ? 1 : 0;
    NewDeal();
    for (std::size_t k = 1; k <= 2; ++k)
        if (m_strMatchName[k].empty()) m_strMatchName[k] = m_Name[k];
}

void CDomino::StartMatchOver() {
    NextDeal();
    m_bPauseUsed = 0;
    m_strPausedBy.clear();
    m_nScore.fill(0);
}

void CDomino::DealEndStep(bool hostDealsAtOnce) {
    if (!m_bScoring && !m_bDealEnding) {
        m_bDealEnding = true;
        if (EndScoredDeal() == table::DealEnd::Retired) return;
        if (!m_Online) return;
        if (m_pView) m_pView->Invalidate(false);
        if (!m_TableCreator) {
            ClearForHostDeal();
            if (!m_Watching && m_pView && !m_pView->CurrentGameId().empty()) SendGame("R");
        } else if (hostDealsAtOnce && NextDealMayStart()) {
            StartHostDeal();
        }
    } else if (m_bDealEnding && m_Online && m_TableCreator && NextDealMayStart()) {
        StartHostDeal();
    }
}

void CDomino::ComputerSeatTurn(int seat, const char* pass) {
    if (HasPlayableTile(seat)) {
        if (ComputerTurn(seat) == 0) AdvanceTurn();
    } else {
        if (BoneyardNotEmpty())
            DrawForTurn(seat);
        else if (HostTellsComputerPass())
            SendGame(pass);
        AdvanceTurn();
    }
    RepaintHand(seat);
}

void CDomino2Players::NewMatch() {
    StartMatchOver();
    m_strMatchName[1] = m_Name[1];
    m_strMatchName[2] = m_Name[2];
}

table::DealEnd CDomino2Players::EndDeal() {
    return EndScoredDeal();
}

void CDomino2Players::PlayStep() {
    // The host's time-out move is taken where the server's order puts it: nothing before it.
    if (m_SeatOnTurn < 0 || m_nTimeOutsOnTheirWay > 0) return;
    if (IsRoundOver()) {
        if (!OwnMoveOnItsWay()) DealEndStep(true);
        return;
    }
    const auto computerSeat1 = [this] { ComputerSeatTurn(1, "$|m"); };
    const auto drawForSeat0 = [this] {
        DrawForTurn(0);
        AdvanceTurn();
        RepaintHand(0);
    };
    const auto timeout = [this] {
        ++m_TimeoutCount;
        if (m_TimeoutCount >= m_TimeoutLimit) {
            if (m_pView) m_pView->LeaveTableOnTimeout();
            return;
        }
        AutoPlayFirstTile(0);
        AdvanceTurn();
        RepaintHand(0);
    };
    if (m_bLocal) {
        if (m_SeatOnTurn == 0) {
            if (HasPlayableTile(0)) return;
            if (BoneyardNotEmpty()) DrawForTurn(0);
            AdvanceTurn();
            RepaintHand(0);
        } else if (m_SeatOnTurn == 1) {
            computerSeat1();
        }
        return;
    }
    if (!m_Online) return;
    if (m_TableCreator) {
        if (m_SeatOnTurn == 0) {
            if (HasPlayableTile(0)) {
                if (m_TurnCountdown <= 0 && m_bSeatHuman[1]) timeout();
            } else if (BoneyardNotEmpty()) {
                drawForSeat0();
            } else {
                SendGame("$|m");
                AdvanceTurn();
            }
        } else if (m_SeatOnTurn == 1 && !m_bSeatHuman[1]) {
            computerSeat1();
        }
        return;
    }
    if (m_SeatOnTurn != 0 || m_Watching) return;
    if (HasPlayableTile(0)) {
        if (m_TurnCountdown <= 0) timeout();
    } else if (BoneyardNotEmpty()) {
        drawForSeat0();
    } else {
        SendGame("$|m");
        AdvanceTurn();
    }
}

int CDomino::CountedSeat() {
    if (!m_Online || !m_TableCreator || m_Watching || m_nTimeOutsOnTheirWay > 0) return 0;
    if (IsRoundOver()) {
        // The next deal waits for every person's ready: a silent one is counted too.
        if (!m_bDealEnding) return 0;
        for (int s = 1; s < m_PlayerCount && s < domino::kSeats; ++s)
            if (m_bSeatHuman[U(s)] && !m_bSeatReady[U(s)]) return s + 1;
        return 0;
    }
    const int seat = m_SeatOnTurn;
    const bool person = seat >= 1 && seat < m_PlayerCount && seat < domino::kSeats && m_bSeatHuman[U(seat)];
    return person ? seat + 1 : 0;
}

void CDomino::WatchPersonSeat() {
    if (!m_Online || !m_TableCreator || m_Watching) return;
    m_SeatClock.Configure(m_TurnLimit, m_TimeoutLimit);
    // A pause stretches the turn.
    if (m_TurnCountdown > m_TurnLimit) m_SeatClock.Pause(m_TurnCountdown);
    const int seat = CountedSeat();
    m_SeatClock.Count(seat, seat && IsRoundOver() ? m_nReadyWait : 0);
    m_SeatClock.Tick(*this);
}

void CDomino::TimeOutSeat(int seat, int count) {
    const int s = seat - 1;
    if (CountedSeat() != seat || IsRoundOver()) return;
    // The seat's own time-out move: the first tile that fits (end 1 first), else a draw, else a
    // pass. It is taken here too only where the server's order puts it.
    const std::string named = std::to_string(seat);
    std::string text;
    MarkPlayableTiles(s);
    for (int i = 0; i < m_nHandCount[U(s)] && text.empty(); ++i)
        for (int end = domino::kLeftEnd; end <= domino::kRightEnd && text.empty(); ++end)
            if (CanPlayTileAt(s, i, end))
                text = "$|u|" + named + "|" + std::to_string(i) + "|" + std::to_string(end);
    if (text.empty() && BoneyardNotEmpty()) {
        const domino::TileFace& t = m_Boneyard[U(Random(m_nBoneyardCount))];
        text = "$|v|" + named + "|" + std::to_string(t.a) + "|" + std::to_string(t.b);
    }
    if (text.empty()) text = "$|w|" + named;
    ++m_nTimeOutsOnTheirWay;
    SendGame(text);
}

void CDomino::RemoveSeat(int seat) {
    if (seat < 2 || seat > m_PlayerCount || !m_bSeatHuman[U(seat - 1)]) return;
    // The server's word that he left reaches every client in the same order; the host's computer
    // plays on from there.
    SendGame(table::LastTimeOutRemoval("domino", seat, m_Name[U(seat)]));
}

void CDomino2Players::TurnClockTick() {
    if (!m_Online) return;
    WatchPersonSeat();
    TakePauseNotice();
    if (m_TableCreator && !m_bSeatHuman[1]) return;
    if (m_pView && !m_strPausedBy.empty()) m_pView->InvalidateTableRect(CRect(628, 475, 780, 505), false);
    if (m_TurnCountdown > 0) --m_TurnCountdown;
    if (m_TurnCountdown == 5 && m_SeatOnTurn == 0 && m_SoundOn == 1) m_Sound.Play(1113, "center", 0, 0);
    if (m_pView) m_pView->InvalidateTableRect(CRect(676, 475, 732, 505), false);
}

// ---- three players ------------------------------------------------------------------------------

void CDomino3Players::NextDeal() {
    m_nStarter = (m_nStarter + 1) % 3;
    NewDeal();
}

void CDomino3Players::EndDeal() {
    if (m_bDealEnding) return;
    m_bDealEnding = true;
    platform::MessageBox(nullptr, Tr("Winner") + ": " + std::to_string(DealWinner()), m_Title, MB_OK);
}

void CDomino3Players::PlayStep() {
    if (IsRoundOver()) {
        EndDeal();
        return;
    }
    if (!m_bLocal || m_SeatOnTurn < 0 || m_SeatOnTurn >= 3) return;
    if (m_SeatOnTurn == 0) {
        if (HasPlayableTile(0)) return;
        if (BoneyardNotEmpty()) DrawForTurn(0);
        AdvanceTurn();
        if (m_pView) m_pView->Invalidate(true);
        return;
    }
    const int seat = m_SeatOnTurn;
    if (!HasPlayableTile(seat)) {
        if (BoneyardNotEmpty()) DrawForTurn(seat);
        AdvanceTurn();
    } else if (ComputerTurn(seat) == 0) {
        AdvanceTurn();
    }
    if (m_pView) m_pView->Invalidate(true);
    if (IsRoundOver()) EndDeal();
}

// ---- four players -------------------------------------------------------------------------------

void CDomino4Players::NextDeal() {
    m_nStarter = (m_nStarter + 1) % domino::kSeats;
    NewDeal();
}

void CDomino4Players::NewMatch() {
    StartMatchOver();
}

table::DealEnd CDomino4Players::EndDeal() {
    return EndScoredDeal();
}

void CDomino4Players::PlayStep() {
    if (m_SeatOnTurn < 0 || m_nTimeOutsOnTheirWay > 0) return;
    if (IsRoundOver()) {
        if (!OwnMoveOnItsWay()) DealEndStep(false);
        return;
    }
    const int seat = m_SeatOnTurn;
    const auto computerSeat = [this, seat] { ComputerSeatTurn(seat, "$|m|"); };
    const auto ownTurn = [this](bool limited) {
        if (HasPlayableTile(0)) {
            // The own turn's expiry lays the first fitting tile; nobody is taken off this table.
            if (limited && m_TurnCountdown <= 0) {
                AutoPlayFirstTile(0);
                AdvanceTurn();
                RepaintHand(0);
            }
        } else if (BoneyardNotEmpty()) {
            DrawForTurn(0);
            AdvanceTurn();
            RepaintHand(0);
        } else {
            SendGame("$|m|");
            AdvanceTurn();
        }
    };
    if (m_bLocal) {
        if (seat == 0) {
            if (HasPlayableTile(0)) return;
            if (BoneyardNotEmpty()) DrawForTurn(0);
            AdvanceTurn();
            RepaintHand(0);
        } else if (seat < domino::kSeats) {
            computerSeat();
        }
        return;
    }
    if (!m_Online || seat >= domino::kSeats) return;
    if (m_TableCreator) {
        if (seat == 0)
            ownTurn(AnyPersonSeat());
        else if (!m_bSeatHuman[U(seat)])
            computerSeat();
        return;
    }
    if (seat != 0 || m_Watching) return;
    ownTurn(true);
}

void CDomino4Players::TurnClockTick() {
    if (!m_Online) return;
    WatchPersonSeat();
    TakePauseNotice();
    if (m_TableCreator && !AnyPersonSeat()) return;
    if (m_pView && !m_strPausedBy.empty()) m_pView->InvalidateTableRect(CRect(628, 475, 780, 505), false);
    if (m_TurnCountdown > 0) --m_TurnCountdown;
    if (m_TurnCountdown == 5 && m_SeatOnTurn == 0 && m_SoundOn == 1) m_Sound.Play(1113, "center", 0, 0);
    if (m_pView) m_pView->InvalidateTableRect(CRect(676, 475, 732, 505), false);
}
