// The backgammon game's flow: the start of a local or online table and of each game, the host's
// next game, the end of a game with the "3 in 1" match score and the statistics, and the give-up.
#include <string>
#include <vector>

#include "app/OK.h"
#include "app/PlenvoApp.h"
#include "app/YESNO.h"
#include "dialogs/GameStatistics.h"
#include "games/GameHost.h"
#include "games/tabla/Tabla.h"
#include "games/table/TableKit.h"
#include "online/ChatBar.h"
#include "platform/Profile.h"
#include "platform/System.h"
#include "platform/Types.h"

namespace {

const char* TablaVariantTitle(int variant) {
    return variant == 1 ? "Backgammon - Tapa" : variant == 2 ? "Backgammon - Gulbara" : "Backgammon";
}

} // namespace

// ---- starts -------------------------------------------------------------------------------------

void CTabla::StartLocalGame() {
    m_LocalGame = true;
    m_Online = false;
    m_WaitingFlag = false;
    LoadBoardImages(platform::GetOptionInt("board", 1));
    LoadPoolImages(platform::GetOptionInt("pools", 1));
    NewGame();
    // A ";" or a "<" in a local name would split or forge a statistics record.
    for (int s = 1; s <= 2; ++s) {
        const std::string clean = table::CleanName(m_Name[static_cast<std::size_t>(s)]);
        m_Name[static_cast<std::size_t>(s)] =
            clean.empty() ? (s == 1 ? std::string("Player1") : "Computer2") : clean;
    }
    LoadDiceImages(platform::GetOptionInt("dice", 1));
    StartGame();
}

void CTabla::StartOnline(bool host) {
    m_TableCreator = host;
    m_Online = true;
    m_LocalGame = false;
    if (m_BoardPicture.m_Width == 0) {
        LoadBoardImages(platform::GetOptionInt("board", 1));
        LoadPoolImages(platform::GetOptionInt("pools", 1));
        LoadDiceImages(platform::GetOptionInt("dice", 1));
    }
    if (host) {
        StartGame();
        m_WaitingFlag = false;
        // The seats are settled now: a watcher who came while the host chose them learns who sits.
        m_StateWatchers.SendEach([this](int n) { SendGame("$|d|" + std::to_string(n) + "|" + GameState(false)); });
    } else {
        m_WaitingFlag = true;
    }
    SetTurnTime(22);
}

void CTabla::StartGame() {
    if (m_ThreeInOne) m_Variant = m_Variant == 0 ? 2 : m_Variant == 1 ? 0 : 1;
    if (m_LocalGame) m_GameOver = false;
    m_MovedThisRoll = false;
    m_GulbaraExtraTurn = false;
    m_CompletedRolls = 0;
    m_Starter = m_Starter == 1 ? 2 : 1;
    m_SeatOnTurn = m_Starter;
    if (m_LocalGame || (m_Online && m_TableCreator)) m_TurnArrow = m_SeatOnTurn == 2 ? 2 : 3;
    m_RepaintRequested = false;
    m_DiceRolled = false;
    m_SelectedChecker = -1;
    m_Dice = {6, 6};
    m_Moves = {0, 0, 0, 0};
    SetStartPositions();
    if (m_ThreeInOne)
        m_Title = std::string("Morvanti Games: ") + GetVersionText() + " " + ThreeInOneName() + " (" +
                  Tr(TablaVariantTitle(m_Variant)) + ")";
    if (m_Online) {
        // The host's table for this seat is no new game: the server hears of none.
        if (!m_Watching && !m_TakingHostsTable) SendGame("$|y");
        m_GameBegun = false;
    }
    for (std::size_t s = 1; s <= 2; ++s)
        if (m_MatchNames[s].empty()) m_MatchNames[s] = m_Name[s];
}

void CTabla::StartNewMatch() {
    if (m_ThreeInOne) {
        m_Variant = 1;
        m_MatchScores = {0, 0};
    }
    StartGame();
    m_PauseUsed = false;
    m_PauseText.clear();
    m_MatchNames[1] = m_Name[1];
    m_MatchNames[2] = m_Name[2];
}

void CTabla::SendGameBegun() {
    SendGame("L");
}

void CTabla::GameFlowStep(CGameHost* view) {
    CGameHost* host = view ? view : m_View;
    if (m_LocalGame) {
        if (!m_RepaintRequested) {
            m_RepaintRequested = true;
            m_GameOver = false;
            m_WaitingFlag = false;
            if (host) host->Invalidate(false);
        }
        return;
    }
    if (!m_Online) return;
    if (m_TableCreator && m_GameOver && !(m_OpponentHuman && !m_OpponentReady) && m_EndDone) {
        if (m_OpponentHuman) m_OpponentReady = false;
        m_EndDone = false;
        if (m_ThreeInOne && m_MatchScores[0] < 7 && m_MatchScores[1] < 7)
            StartGame();
        else
            StartNewMatch();
        if (m_OpponentHuman || m_WatchersPresent) SendFirstPlayer();
        m_GameOver = false;
        m_WaitingFlag = false;
        m_TurnCountdown = m_TurnLimit;
    }
    if (!m_RepaintRequested) {
        m_RepaintRequested = true;
        if (host) host->Invalidate(false);
    }
}

unsigned CTabla::StepsWithWork() const {
    if (m_Retired) return 0;
    unsigned work = 0;
    if (!m_RepaintRequested || (m_Online && m_TableCreator && m_GameOver)) work |= kFlowWork;
    // The board that waits for the local player's roll by hand sleeps; everything else plays on.
    const bool waitsForRoll = m_SeatOnTurn == 1 && !m_DiceRolled &&
                              (m_WaitingFlag || platform::GetOptionInt("automatic_td", 0) == 0);
    if (!waitsForRoll && !(m_LocalGame && m_GameOver)) work |= kPlayWork;
    return work;
}

// ---- the end of a game --------------------------------------------------------------------------

const char* CTabla::StatisticsKeyOf(bool threeInOne, int variant) {
    if (threeInOne) return "Backgammon 3 in 1";
    return variant == 1 ? "Backgammon - Tapa" : variant == 2 ? "Backgammon - Gulbara" : "Tabla";
}

std::string CTabla::StatisticsLine(std::int64_t utcSeconds, int ours, int theirs, bool won) const {
    SeatNames names;
    names[1] = table::CleanName(m_Name[1]);
    names[2] = table::CleanName(m_Name[2]);
    const StatisticsRecord record = BackgammonRecord(names, ours, theirs, won, TranslatedStatisticsWords());
    return StatisticsEntry(LocalStatisticsTime(utcSeconds), record);
}

int CTabla::RunDialog(CDialog& dialog) {
    return table::RunGameBox(*this, m_RunDialog, dialog);
}

int CTabla::RunBox(const std::string& text, bool question) {
    return table::RunTextBox(text, question, [this](CDialog& box) { return RunDialog(box); });
}

void CTabla::EndGame(int reason) {
    if (m_GameOver || m_Retired) return;
    m_EndDone = false;
    m_GameOver = true;
    const std::string result = GetResultText(reason);
    // The result text decides who won, so the record and the score never disagree with it.
    const bool seat1Won = result[0] != '0';
    const int points = GetResultPoints(reason);
    const std::size_t winner = seat1Won ? 0 : 1;
    bool leave = false;
    // The guest's own last move can cross the host's time-out step for his seat: the host's table,
    // taken in while a box is up, then goes on with the game, and so does this client.
    const int tables = m_HostsTablesTaken;
    const int starter = m_Starter;
    const auto overturned = [&] {
        if (m_HostsTablesTaken == tables || HasWon(1) || HasWon(2)) return false;
        m_Starter = starter;
        m_EndDone = true;
        return true;
    };

    if (m_Watching) {
        if (m_ThreeInOne) m_MatchScores[winner] += points;
    } else {
        m_GameBegun = false;
        if (m_Online) m_WaitingFlag = true;
        bool gameDecided = true;
        int ours = result[0] - '0', theirs = result[4] - '0';
        if (m_ThreeInOne) {
            m_MatchScores[winner] += points;
            m_Starter = seat1Won ? 2 : 1;
            RunBox(Tr("scoring") + " : " + IntToStr(m_MatchScores[0]) + " - " + IntToStr(m_MatchScores[1]),
                   false);
            if (overturned()) return;
            if (m_MatchScores[0] < 7 && m_MatchScores[1] < 7) {
                gameDecided = false;
                if (m_Online) {
                    SendGame("X|" + IntToStr(m_MatchScores[0]) + " : " + IntToStr(m_MatchScores[1]));
                } else {
                    StartGame();
                    m_RepaintRequested = false;
                }
            } else {
                ours = m_MatchScores[0];
                theirs = m_MatchScores[1];
            }
        }
        if (gameDecided) {
            const std::string line = StatisticsLine(platform::System().UtcSeconds(), ours, theirs, seat1Won);
            const std::string shown = IntToStr(ours) + " : " + IntToStr(theirs);
            RunBox(Tr("The game profit2") + " " + m_Name[seat1Won ? 1 : 2], false);
            if (overturned()) return;
            // The server hears the result once no table of the host's can have taken it back.
            if (m_Online) SendGame(std::string("$|n|") + (seat1Won ? "1|" : "0|") + shown);
            AppendStatisticsEntry(StatisticsKeyOf(m_ThreeInOne, m_Variant), line);
            const bool yes = RunBox(Tr("New Game"), true) == IDOK;
            if (overturned()) return;
            if (yes) {
                if (m_Online) {
                    if (m_ThreeInOne) SendGame("X|0 : 0");
                } else {
                    StartNewMatch();
                    m_RepaintRequested = false;
                }
            } else {
                // The view retires this object; nothing of it may run on.
                m_Retired = true;
                if (!m_Online) {
                    if (m_View) m_View->OnSelectGame();
                    return;
                }
                if (m_View) m_View->LeaveTable();
                leave = true;
            }
        }
        if (!leave) {
            if (m_Online && m_TableCreator) m_WaitingFlag = false;
            m_TurnCountdown = m_TurnLimit;
        }
    }
    if (m_Online && !m_TableCreator && !m_Watching && m_View && !m_View->CurrentGameId().empty()) {
        if (HasMessage()) {
            m_View->ReportToServer("Ostanalo saobshtenie" + GetQueuedText());
            ClearMessages();
        }
        SendGame("$|e");
    }
    m_EndDone = true;
}

// ---- giving up ----------------------------------------------------------------------------------

bool CTabla::CanSurrender() {
    const int pip1 = GetPipCount(1), pip2 = GetPipCount(2);
    if (m_Starter == 0 || m_SeatOnTurn == 0 || m_WaitingFlag || m_GameOver || m_Retired) return false;
    if (m_Watching) return false;
    if (!m_Online || (m_TableCreator && !m_OpponentHuman)) return true;
    const int off1 = CountCheckers(26, 1);
    if (m_Variant == 2) return off1 > 0 && pip1 > 28 * pip2;
    for (int p = 0; p < 24; ++p)
        if (CountCheckers(p, 2) > 0 && HasContactAt(2, p)) return false;
    if (off1 == 0) return false;
    if (pip1 > 8 * pip2) return true;
    const int off2 = CountCheckers(27, 2);
    return 15 - off1 > 2 * (15 - off2) && pip1 > pip2;
}

void CTabla::Surrender() {
    const bool againstPerson = m_Online && (!m_TableCreator || m_OpponentHuman);
    if (againstPerson && m_View && m_View->Helper()) {
        // An old client at the table, seated or watching, would not understand the give-up.
        const CMain& shared = *m_View->Helper();
        std::vector<std::string> names{m_Name[2]};
        if (const CChatBar* bar = m_View->ChatBar())
            for (int i = 0; i < bar->m_lstWatchers.GetCount(); ++i)
                names.push_back(bar->m_lstWatchers.GetText(i));
        for (const std::string& name : names) {
            if (shared.GetPlayerNumberField(name) >= 480) continue;
            std::string text = Tr("You cannot use this button because the (username) is playing with an "
                                  "older version of the game.");
            const std::string mark = "(username)";
            if (const std::size_t at = text.find(mark); at != std::string::npos)
                text.replace(at, mark.size(), name);
            RunBox(text, false);
            return;
        }
    }
    m_WaitingFlag = true;
    if (RunBox(Tr("Are you sure you want to surrender? A loss will be recorded."), true) != IDOK) {
        m_WaitingFlag = false;
        return;
    }
    if (m_Online) SendGame("$|a");
    // The watchers hear every give-up from the host.
    if (m_Online && m_TableCreator && m_WatchersPresent) SendGame("$|w|1");
    EndGame(1);
}
