// The OKEY object: construction, the table's set-up, a new deal with its shuffle, a new game, the
// boxes and the score sheet.
#include "games/okey/Okey.h"
#include "games/table/GameEnd.h"

#include "app/PlenvoApp.h"
#include "games/okey/OkeyLeftoverCache.h"
#include "games/table/Messages.h"
#include "platform/Dialog.h"
#include "platform/Profile.h"

namespace {
using table::U;

std::string OkeyTitle() {
    return std::string("Morvanti Games: ") + GetVersionText() + " " + CMain::Tr("OKEY") + " ";
}

constexpr std::array<CPoint, okey::kSeats> kOkeyDiscardPos{{{695, 380}, {695, 60}, {70, 60}, {70, 380}}};
constexpr std::array<CPoint, okey::kSeats> kOkeyNamePos{{{360, 330}, {630, 240}, {360, 65}, {80, 240}}};
constexpr std::array<CPoint, okey::kSeats> kOkeySpeechPos{{{340, 300}, {610, 210}, {340, 60}, {100, 210}}};
constexpr std::array<CPoint, okey::kSeats> kOkeyScorePos{{{360, 349}, {630, 259}, {360, 84}, {80, 259}}};
constexpr std::array<CPoint, okey::kSeats> kOkeyMarkPos{{{360, 330}, {630, 240}, {360, 80}, {80, 240}}};

CPoint OkeyStackBase(int k) {
    return CPoint(220 + 50 * (k % 5), k < 5 ? 150 : 220);
}
} // namespace

COKEY::COKEY() : m_leftoverCache(std::make_unique<okey::LeftoverCache>()) {
    m_indicator = 0;
    for (int s = 2; s <= okey::kSeats; ++s)
        m_SeatPerson[U(s)] = false;
    m_TableCreator = false;
    m_Phase = 0;
    m_SeatOnTurn = 0;
    ResetPoints();
    m_leftoverSets[0][0] = 20;
    m_Title = OkeyTitle();
}

COKEY::~COKEY() = default;

void COKEY::StartLocalGame() {
    m_bLocal = true;
    m_Online = false;
    SetUpPlayers();
    NewDeal();
}

void COKEY::StartOnline(bool host) {
    m_TableCreator = host;
    m_Online = true;
    m_bLocal = false;
    SetUpPlayers();
    NewDeal();
    SetTurnTime(10);
    m_TurnCountdown = 4 * m_TurnLimit;
}

void COKEY::SetUpPlayers() {
    m_ExtraTimeUsed = 0;
    CreateGdiObjects();
    m_pileLeft = okey::kDealtPile;
    m_leftoverSets[0][0] = 20;
    m_stopAtFinish = false;
    m_endSeat = 0;
    m_showOffered = false;
    m_busy = false;
    m_discardsThisDeal = 0;
    m_PlayerCount = okey::kSeats;
    m_Phase = 0;
    m_picked = -1;
    m_hoverSlot = -1;
    m_bSeatReady[1] = true;
    for (int s = 2; s <= okey::kSeats; ++s)
        m_bSeatReady[U(s)] = !m_SeatPerson[U(s)];
    m_endSlot = 0;
    m_discardPos = kOkeyDiscardPos;
    m_discardHome = kOkeyDiscardPos;
    m_discardCount.fill(0);
    m_finishPos = CPoint(500, 219);
    for (int k = 0; k < okey::kStacks; ++k) {
        const CPoint base = OkeyStackBase(k);
        for (int j = 0; j < okey::kStackDepth; ++j) {
            m_stackPos[k][j] = CPoint(base.x - j, base.y - j);
            m_stackHome[k][j] = m_stackPos[k][j];
        }
        m_stackLabelPos[U(k)] = k < 5 ? CPoint(base.x + 5, base.y - 22) : CPoint(base.x + 5, base.y + 48);
    }
    for (int c = 0; c < okey::kColumns; ++c) {
        m_slotPos[0][c] = m_slotHome[0][c] = CPoint(125 + 31 * c, 380);
        m_slotPos[1][c] = m_slotHome[1][c] = CPoint(125 + 31 * c, 440);
        m_openRowPos[0][c] = CPoint(125 + 31 * c, 110);
        m_openRowPos[1][c] = CPoint(125 + 31 * c, 170);
    }
    m_centrePos = CPoint(350, 230);
    LoadTilePictures();
    m_SeatOnTurn = RandomSeat(m_PlayerCount);
    if (!m_Online) {
        const std::string player = m_pView ? m_pView->GetDefaultPlayerName() : std::string("Player1");
        m_Name[1] = table::CleanName(platform::GetOptionString("Name[1]", player));
        for (int s = 2; s <= okey::kSeats; ++s)
            m_Name[U(s)] = table::CleanName(
                platform::GetOptionString("Name[" + std::to_string(s) + "]", "Computer" + std::to_string(s)));
        if (m_Name[1].empty()) m_Name[1] = "Player1";
        for (int s = 2; s <= okey::kSeats; ++s)
            if (m_Name[U(s)].empty()) m_Name[U(s)] = "Computer" + std::to_string(s);
    }
    for (int s = 1; s <= okey::kSeats; ++s) {
        m_NamePos[U(s)] = kOkeyNamePos[U(s - 1)];
        m_BalloonPos[U(s)] = kOkeySpeechPos[U(s - 1)];
    }
    m_scorePos = kOkeyScorePos;
    m_seatMarkPos = kOkeyMarkPos;
}

void COKEY::NewDeal() {
    m_Phase = 0;
    m_bLSent = false;
    m_mustDraw.fill(false);
    m_mustDiscard.fill(false);
    for (int r = 0; r < okey::kRows; ++r)
        for (int c = 0; c < okey::kColumns; ++c)
            m_slotPos[r][c] = m_slotHome[r][c];
    for (int k = 0; k < okey::kStacks; ++k) {
        const CPoint base = OkeyStackBase(k);
        for (int j = 0; j < okey::kStackDepth; ++j)
            m_stackPos[k][j] = m_stackHome[k][j] = CPoint(base.x - j, base.y - j);
    }
    for (auto& seat : m_rack)
        for (auto& row : seat)
            for (int& v : row)
                v = 0;
    for (auto& pile : m_discard)
        for (int& v : pile)
            v = 0;
    m_discardCount.fill(0);
    for (auto& stack : m_stack)
        for (int& v : stack)
            v = 0;
    m_stackCount.fill(0);
    m_discardsThisDeal = 0;
    m_pileLeft = okey::kDealtPile;
    m_leftoverSets[0][0] = 20;
    m_stopAtFinish = false;
    m_endSeat = 0;
    m_busy = false;
    m_showOffered = false;
    m_picked = -1;
    m_hoverSlot = -1;
    m_indicator = 0;
    // The seat on turn moves on: after a deal's end that is the seat after the one that ended it.
    if ((m_Online && m_TableCreator) || m_bLocal) {
        m_SeatOnTurn = okey::IsSeat(m_SeatOnTurn) ? okey::NextSeat(m_SeatOnTurn) : 1;
        m_mustDiscard[U(m_SeatOnTurn - 1)] = true;
        ShuffleAndDeal();
        m_Phase = 1;
    }
    if (m_Online) {
        if (!m_Watching) SendGame("$|y");
        m_bLSent = false;
    }
    m_Title = OkeyTitle();
    for (int s = 1; s <= okey::kSeats; ++s)
        if (m_StartName[U(s)].empty()) m_StartName[U(s)] = m_Name[U(s)];
}

void COKEY::ShuffleAndDeal() {
    std::array<int, okey::kTiles> list{};
    int n = 0;
    for (int colour = 1; colour <= 4; ++colour)
        for (int number = 1; number <= 13; ++number) {
            list[U(n++)] = colour * 100 + number;
            list[U(n++)] = colour * 100 + number;
        }
    // Takes a random entry, the later ones moving down.
    auto takeEntry = [&]() {
        const int i = Random(n);
        const int v = list[U(i)];
        for (int k = i; k + 1 < n; ++k)
            list[U(k)] = list[U(k + 1)];
        --n;
        return v;
    };
    m_indicator = takeEntry();
    list[U(n++)] = okey::kFalseJoker;
    list[U(n++)] = okey::kFalseJoker;
    for (int s = 1; s <= okey::kSeats; ++s)
        for (int c = 0; c < 14; ++c)
            m_rack[s][0][c] = takeEntry();
    for (int k = 1; k < okey::kStacks; ++k) {
        for (int j = 0; j < okey::kStackDepth; ++j)
            m_stack[k][j] = takeEntry();
        m_stackCount[U(k)] = okey::kStackDepth;
    }
    for (int j = 0; j < 3; ++j)
        m_stack[0][j] = takeEntry();
    m_stackCount[0] = 3;
    m_rack[m_SeatOnTurn][0][14] = takeEntry();
    const int wild = Okey();
    for (int c = 0; c <= 14; ++c)
        if (m_rack[1][0][c] == wild) m_rack[1][0][c] += okey::kMarked;
    if (m_pView) m_pView->InvalidateTableRect(CRect(0, 0, okey::kTableWidth, okey::kTableHeight), false);
}

void COKEY::ResetPoints() {
    m_score.fill(okey::kStartPoints);
    for (int s = 1; s <= okey::kSeats; ++s)
        m_resultDlg.m_nTotals[s] = okey::kStartPoints;
    for (auto& row : m_resultDlg.m_nScores)
        for (int& v : row)
            v = CResultOKEY::kEmpty;
}

void COKEY::NewGame() {
    m_ExtraTimeUsed = 0;
    m_bLSent = false;
    ResetPoints();
    m_Pause.clear();
    for (int s = 1; s <= okey::kSeats; ++s)
        m_StartName[U(s)] = m_Name[U(s)];
}

void COKEY::ShowScoreSheet() {
    for (int s = 1; s <= okey::kSeats; ++s) {
        m_resultDlg.m_strNames[s] = m_Name[U(s)];
        m_resultDlg.m_nTotals[s] = m_score[U(s - 1)];
    }
    RunDialog(m_resultDlg);
}

int COKEY::RunDialog(CDialog& dialog) {
    return table::RunGameBox(*this, m_RunDialog, dialog);
}

int COKEY::RunBox(const std::string& text, bool question) {
    return table::RunTextBox(text, question, [this](CDialog& box) { return RunDialog(box); });
}

int COKEY::RunNotice(const std::string& text) {
    return table::RunInfoBox(text, [this](CDialog& box) { return RunDialog(box); });
}
