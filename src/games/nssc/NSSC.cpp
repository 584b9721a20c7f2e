// The Ludo object: construction, the table's set-up, the reset every game starts with, the next
// game, the boxes.
#include "games/nssc/NSSC.h"

#include "app/PlenvoApp.h"
#include "games/table/GameEnd.h"
#include "platform/Dialog.h"
#include "platform/Log.h"
#include "platform/Profile.h"

namespace {
using table::U;
using namespace nssc;

std::string LudoTitle() {
    return std::string("Morvanti Games: ") + GetVersionText() + " " + CMain::Tr("Ludo") + " ";
}

// The track: two lanes of six squares an arm and the square at each arm's end, clockwise from
// player 1's start square.
constexpr std::array<CPoint, kTrack> kLudoTrack{{
    {614, 301}, {585, 301}, {556, 301}, {527, 301}, {498, 301}, {469, 301}, {469, 335}, {436, 335},
    {436, 364}, {436, 393}, {436, 422}, {436, 451}, {436, 480}, {394, 480}, {353, 480}, {353, 451},
    {353, 422}, {353, 393}, {353, 364}, {353, 335}, {319, 335}, {319, 302}, {290, 302}, {261, 302},
    {232, 302}, {203, 302}, {174, 302}, {174, 260}, {174, 219}, {203, 219}, {232, 219}, {261, 219},
    {290, 219}, {319, 219}, {319, 185}, {352, 185}, {352, 156}, {352, 127}, {352, 98},  {352, 69},
    {352, 40},  {394, 40},  {435, 40},  {435, 69},  {435, 98},  {435, 127}, {435, 156}, {435, 185},
    {469, 185}, {469, 219}, {498, 219}, {527, 219}, {556, 219}, {585, 219}, {614, 219}, {614, 260},
}};
// Home squares 1..5, then finish slots 6..9, by player.
constexpr CPoint kLudoHome[kPlayers][9] = {
    {{585, 260}, {556, 260}, {527, 260}, {498, 260}, {469, 260}, {439, 260}, {414, 260}, {439, 235}, {439, 285}},
    {{394, 451}, {394, 422}, {394, 393}, {394, 364}, {394, 335}, {394, 305}, {394, 280}, {369, 305}, {419, 305}},
    {{203, 260}, {232, 260}, {261, 260}, {290, 260}, {319, 260}, {349, 260}, {374, 260}, {349, 235}, {349, 285}},
    {{394, 69}, {394, 98}, {394, 127}, {394, 156}, {394, 185}, {394, 215}, {394, 240}, {369, 215}, {419, 215}},
};
constexpr CPoint kLudoYard[kPlayers][kPieces] = {
    {{588, 432}, {550, 432}, {550, 470}, {588, 470}},
    {{238, 432}, {200, 432}, {200, 470}, {238, 470}},
    {{238, 48}, {200, 48}, {200, 86}, {238, 86}},
    {{588, 48}, {550, 48}, {550, 86}, {588, 86}},
};
constexpr std::array<CPoint, kPlayers> kLudoDice{{{500, 400}, {300, 400}, {300, 100}, {500, 100}}};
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
    m_trackPoint = kLudoTrack;
    for (int p = 1; p <= kPlayers; ++p)
        for (int j = 1; j <= 9; ++j)
            m_homePoint[p][j] = kLudoHome[p - 1][j - 1];
    CreateGdiObjects();
    m_PlayerCount = kPlayers;
    m_ExtraTimeUsed = 0;
    m_Pause.clear();
    for (int p = 1; p <= kPlayers; ++p)
        for (int k = 1; k <= kPieces; ++k) {
            m_yardPoint[p][k] = kLudoYard[p - 1][k - 1];
            m_piecePoint[p][k] = m_yardPoint[p][k];
        }
    for (int s = 1; s <= kPlayers; ++s)
        m_dicePoint[U(s)] = kLudoDice[U(s - 1)];
    m_lastThrow = 6;
    if (!m_Online) {
        const std::string player = m_pView ? m_pView->GetDefaultPlayerName() : std::string("Player1");
        m_Name[1] = table::CleanName(platform::GetOptionString("Name[1]", player));
        if (m_Name[1].empty()) m_Name[1] = "Player1";
        for (int s = 2; s <= kPlayers; ++s) {
            const std::string computer = "Computer" + std::to_string(s);
            m_Name[U(s)] = table::CleanName(platform::GetOptionString("Name[" + std::to_string(s) + "]", computer));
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
        if (!m_Watching) SendGame("$|y");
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
    platform::Log("ludo", text);
    if (m_pView) m_pView->ReportToServer(text);
}

int CNSSC::RunDialog(CDialog& dialog) {
    return m_RunDialog ? m_RunDialog(dialog) : dialog.DoModal();
}

int CNSSC::RunBox(const std::string& text, bool question) {
    return table::RunTextBox(text, question, [this](CDialog& box) { return RunDialog(box); });
}
