// The Ludo object: construction, the table's set-up, the reset every game starts with, the next
// game, the boxes.
#include "games/nssc/NSSC.h"

#include "app/PlenvoApp.h"
#include "games/nssc/LudoBoard.h"
#include "games/table/GameEnd.h"
#include "games/table/Reports.h"
#include "platform/Dialog.h"
#include "platform/Log.h"
#include "platform/Profile.h"

namespace {
using table::U;
using namespace nssc;

std::string LudoTitle() {
    return std::string("Morvanti Games: ") + GetVersionText() + " " + CMain::Tr("Ludo") + " ";
}

constexpr std::array<CPoint, kPlayers> kLudoNamePos{{{650, 465}, {50, 465}, {50, 85}, {650, 85}}};
constexpr std::array<CPoint, kPlayers> kLudoSpeechPos{{{645, 455}, {50, 455}, {50, 75}, {645, 75}}};
} // namespace

CNSSC::CNSSC() {
    m_lastThrow = 6;
    m_dieValue = 0;
    m_throwPending = false;
    m_SeatOnTurn = 0;
    m_boardColour = 1;
    for (int s = 2; s <= kPlayers; ++s)
        m_SeatPerson[U(s)] = false;
    m_TableCreator = false;
    m_Phase = 0;
    m_draggedPiece = 0;
    for (int p = 1; p <= kPlayers; ++p)
        for (int k = 1; k <= kPieces; ++k)
            m_pos[p][k] = YardCode(p, k);
    m_Title = LudoTitle();
}

CNSSC::~CNSSC() = default;

void CNSSC::StartLocalGame() {
    m_bLocal = true;
    m_Online = false;
    SetUpPlayers();
    ResetForNewGame();
}

void CNSSC::StartOnline(bool host) {
    m_TableCreator = host;
    m_Online = true;
    m_bLocal = false;
    SetUpPlayers();
    ResetForNewGame();
    SetTurnTime(kTurnSeconds);
}

void CNSSC::SetUpPlayers() {
    m_bLSent = false;
    m_pickUpPoint = CPoint(-1, -1);
    m_targetCode = -1;
    m_draggedPiece = 0;
    for (auto& player : m_finishTaken)
        for (int& slot : player)
            slot = 0;
    m_trackPoint = board::kTrack;
    for (int p = 1; p <= kPlayers; ++p)
        for (int j = 1; j <= 9; ++j)
            m_homePoint[p][j] = board::kHome[p - 1][j - 1];
    CreateGdiObjects();
    m_PlayerCount = kPlayers;
    m_ExtraTimeUsed = 0;
    m_Pause.clear();
    for (int p = 1; p <= kPlayers; ++p)
        for (int k = 1; k <= kPieces; ++k) {
            m_yardPoint[p][k] = board::kYard[p - 1][k - 1];
            m_piecePoint[p][k] = m_yardPoint[p][k];
        }
    for (int s = 1; s <= kPlayers; ++s)
        m_dicePoint[U(s)] = board::kDice[U(s - 1)];
    m_lastThrow = 6;
    if (!m_Online) {
        const std::string player = m_pView ? m_pView->GetDefaultPlayerName() : std::string("Player1");
        m_Name[1] = table::CleanName(platform::GetOptionString("Name[1]", player));
        if (m_Name[1].empty()) m_Name[1] = "Player1";
        for (int s = 2; s <= kPlayers; ++s) {
            const std::string computer = "Computer" + std::to_string(s);
            m_Name[U(s)] =
                table::CleanName(platform::GetOptionString("Name[" + std::to_string(s) + "]", computer));
            if (m_Name[U(s)].empty()) m_Name[U(s)] = computer;
        }
    }
    for (int s = 1; s <= kPlayers; ++s) {
        m_NamePos[U(s)] = kLudoNamePos[U(s - 1)];
        m_BalloonPos[U(s)] = kLudoSpeechPos[U(s - 1)];
    }
    // The reset moves the starter on by one, so the first game starts with a seat drawn from 1..4.
    if (!m_Online || m_TableCreator) {
        m_SeatOnTurn = Random(m_PlayerCount);
        m_nStarter = m_SeatOnTurn + 1;
    }
    LoadPictures(1);
    for (int s = 2; s <= kPlayers; ++s)
        m_bSeatReady[U(s)] = !m_SeatPerson[U(s)];
}

void CNSSC::ResetForNewGame() {
    m_nStarter = m_nStarter >= kPlayers ? 1 : m_nStarter + 1;
    if (!m_Online || m_TableCreator) {
        m_Phase = 1;
        m_SeatOnTurn = m_nStarter;
    }
    if (m_pView) m_pView->Invalidate(false);
    m_pickUpPoint = CPoint(-1, -1);
    m_targetCode = -1;
    m_draggedPiece = 0;
    for (auto& player : m_finishTaken)
        for (int& slot : player)
            slot = 0;
    for (int p = 1; p <= kPlayers; ++p)
        for (int k = 1; k <= kPieces; ++k) {
            m_pos[p][k] = YardCode(p, k);
            m_piecePoint[p][k] = m_yardPoint[p][k];
        }
    m_lastThrow = 6;
    m_dieValue = 0;
    m_throwPending = false;
    if (m_Online) {
        // The host's table for this seat is no new game: the server hears of none.
        if (!m_Watching && !m_takingHostsTable) SendGame("$|y");
        m_bLSent = false;
    }
    for (int s = 1; s <= kPlayers; ++s)
        if (m_StartName[U(s)].empty()) m_StartName[U(s)] = m_Name[U(s)];
}

void CNSSC::NewGame() {
    m_bLSent = false;
    ResetForNewGame();
    m_ExtraTimeUsed = 0;
    m_Pause.clear();
    for (int s = 1; s <= kPlayers; ++s)
        m_StartName[U(s)] = m_Name[U(s)];
}

void CNSSC::RepaintNamePanels() {
    if (!m_pView) return;
    for (int s = 1; s <= m_PlayerCount && s <= kPlayers; ++s) {
        const CPoint p = m_NamePos[U(s)];
        m_pView->InvalidateTableRect(CRect(p.x - 2, p.y - 2, p.x + 120, p.y + 20), true);
    }
}

void CNSSC::SendGame(const std::string& msg) {
    if (m_pView) m_pView->SendGame(msg);
}

void CNSSC::Report(const std::string& what) {
    ReportGameMessage(ReportTag() + what);
}

void CNSSC::ReportGameMessage(const std::string& text) {
    table::Report(m_pView, "ludo", text);
}

int CNSSC::RunDialog(CDialog& dialog) {
    return table::RunGameBox(*this, m_RunDialog, dialog);
}

int CNSSC::RunBox(const std::string& text, bool question) {
    return table::RunTextBox(text, question, [this](CDialog& box) { return RunDialog(box); });
}
