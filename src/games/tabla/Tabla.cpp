// The backgammon object: construction, the new game with the board's geometry, and the start
// positions of each variant.
#include "games/tabla/Tabla.h"

#include "dialogs/DlgPlayerNames.h"
#include "platform/Profile.h"

CTabla::CTabla(int variant) {
    m_OpponentHuman = false;
    m_ThreeInOne = false;
    m_Variant = variant;
    m_MatchScores = {0, 0};
    // The match opens with Tapa here; its first game start turns it to Classic.
    if (variant == 3) {
        m_ThreeInOne = true;
        m_Variant = 1;
    }
}

void CTabla::NewGame() {
    m_SurrenderButtonPos = CPoint(657, 394);
    m_PauseUsed = false;
    m_PauseText.clear();
    m_GameBegun = false;
    m_PlayerCount = 2;
    m_OpponentReady = !m_OpponentHuman;
    m_EndDone = false;
    m_GameOver = false;

    m_NamePos[1] = CPoint(660, 370);
    m_NamePos[2] = CPoint(660, 130);
    m_PipLabelPositions[1] = CPoint(660, 450);
    m_PipLabelPositions[2] = CPoint(660, 30);
    m_DiceCentres[0] = CPoint(261, 258);
    m_DiceCentres[1] = CPoint(523, 258);
    m_DieSize = 24;
    m_ArrowPos[1] = CPoint(730, 335);
    m_ArrowPos[2] = CPoint(730, 95);
    m_ArrowPos[3] = CPoint(550, 230);

    if (m_LocalGame) {
        m_Name[1] = platform::GetOptionString("Name[1]", CDlgPlayerNames::GetDefaultPlayerName());
        m_Name[2] = platform::GetOptionString("Name[2]", "Computer2");
    }
    // The game start hands the opening roll over once, so seat 1 opens for 5..9.
    if (m_LocalGame || (m_Online && m_TableCreator)) {
        m_Starter = Random(10) < 5 ? 1 : 2;
        m_SeatOnTurn = m_Starter;
    }

    m_BoardDragArea.SetRect(157, 42, 626, 477);
    for (int p = 0; p < 24; ++p) {
        int left = 0, top = 30, bottom = 255;
        if (p < 6)
            left = 144 + 39 * p;
        else if (p < 12)
            left = 406 + 39 * (p - 6);
        else if (p < 18)
            left = 601 - 39 * (p - 12);
        else
            left = 339 - 39 * (p - 18);
        if (p >= 12) {
            top = 260;
            bottom = 488;
        }
        m_PointRects[static_cast<std::size_t>(p)].SetRect(left, top, left + 39, bottom);
    }
    m_PointRects[24].SetRect(-1000, 260, 130, 1000);
    m_PointRects[25].SetRect(-1000, -1000, 130, 255);

    for (int r = 0; r < tabla::kRows; ++r) {
        for (int p = 0; p < 12; ++p) {
            const int x = p < 6 ? 164 + 39 * p : 426 + 39 * (p - 6);
            m_SlotPositions[p][r][0] = CPoint(x, 42 + 27 * r);
            m_SlotPositions[23 - p][r][0] = CPoint(x, 473 - 27 * r);
        }
        m_SlotPositions[24][r][0] = CPoint(114, 42 + 27 * r);
        m_SlotPositions[25][r][0] = CPoint(114, 473 - 27 * r);
        m_SlotPositions[26][r][0] = CPoint(-164, -476 + 27 * r);
        m_SlotPositions[27][r][0] = CPoint(-164, -42 - 27 * r);
        for (int p = 0; p < tabla::kPlaces; ++p) {
            const int shift = p < 26 ? -2 : 2;
            const CPoint& base = m_SlotPositions[p][r][0];
            m_SlotPositions[p][r][1] = CPoint(base.x + shift, base.y + shift);
        }
    }

    // The dice pictures come with the drawing; the set is read here already.
    (void)platform::GetOptionInt("dice", 1);
    m_DiceRolled = false;
    m_RepaintRequested = false;
    m_SelectedChecker = -1;
    m_Dice = {6, 6};
    m_Moves = {0, 0, 0, 0};
    // A board nobody has laid out yet (the host still chooses its seats) stands at the start, so
    // that a watcher who comes now is told a table it can take.
    if (PlaceOfPosition(m_CheckerPos[0], tabla::kPlaces - 1) < 0) SetStartPositions();
}

const std::array<CTabla::StartPlace, tabla::kCheckers>& CTabla::StartPositions(int variant) {
    static const std::array<StartPlace, tabla::kCheckers> classic{{
        {0, 0, 0, 0},   {1, 0, 1, 0},   {2, 11, 0, 0},  {3, 11, 1, 0},  {4, 11, 2, 0},  {5, 11, 3, 0},
        {6, 11, 4, 0},  {7, 16, 0, 0},  {8, 16, 1, 0},  {9, 16, 2, 0},  {10, 18, 0, 0}, {11, 18, 1, 0},
        {12, 18, 2, 0}, {13, 18, 3, 0}, {14, 18, 4, 0}, {15, 23, 1, 0}, {16, 23, 0, 0}, {17, 12, 4, 0},
        {18, 12, 3, 0}, {19, 12, 2, 0}, {20, 12, 1, 0}, {21, 12, 0, 0}, {22, 7, 0, 0},  {23, 7, 1, 0},
        {24, 7, 2, 0},  {25, 5, 0, 0},  {26, 5, 1, 0},  {27, 5, 2, 0},  {28, 5, 3, 0},  {29, 5, 4, 0},
    }};
    static const std::array<StartPlace, tabla::kCheckers> tapa{{
        {0, 0, 0, 0},   {1, 0, 1, 0},   {2, 24, 0, 0},  {3, 24, 1, 0},  {4, 24, 2, 0},  {5, 24, 3, 0},
        {6, 24, 4, 0},  {7, 24, 5, 0},  {8, 24, 6, 0},  {9, 24, 5, 1},  {10, 24, 0, 1}, {11, 24, 1, 1},
        {12, 24, 2, 1}, {13, 24, 3, 1}, {14, 24, 4, 1}, {15, 23, 1, 0}, {16, 23, 0, 0}, {17, 25, 0, 0},
        {18, 25, 1, 0}, {19, 25, 2, 0}, {20, 25, 3, 0}, {21, 25, 4, 0}, {22, 25, 5, 0}, {23, 25, 6, 0},
        {24, 25, 0, 1}, {25, 25, 1, 1}, {26, 25, 2, 1}, {27, 25, 3, 1}, {28, 25, 4, 1}, {29, 25, 5, 1},
    }};
    static const std::array<StartPlace, tabla::kCheckers> gulbara{{
        {0, 0, 0, 0},   {1, 0, 1, 0},   {2, 24, 0, 0},  {3, 24, 1, 0},  {4, 24, 2, 0},  {5, 24, 3, 0},
        {6, 24, 4, 0},  {7, 24, 5, 0},  {8, 24, 6, 0},  {9, 24, 7, 0},  {10, 24, 0, 1}, {11, 24, 1, 1},
        {12, 24, 2, 1}, {13, 24, 3, 1}, {14, 24, 4, 1}, {15, 12, 0, 0}, {16, 12, 1, 0}, {17, 25, 0, 0},
        {18, 25, 1, 0}, {19, 25, 2, 0}, {20, 25, 3, 0}, {21, 25, 4, 0}, {22, 25, 5, 0}, {23, 25, 6, 0},
        {24, 25, 7, 0}, {25, 25, 0, 1}, {26, 25, 1, 1}, {27, 25, 2, 1}, {28, 25, 3, 1}, {29, 25, 4, 1},
    }};
    return variant == 1 ? tapa : variant == 2 ? gulbara : classic;
}

void CTabla::SetStartPositions() {
    for (const StartPlace& s : StartPositions(m_Variant))
        m_CheckerPos[static_cast<std::size_t>(s.checker)] = m_SlotPositions[s.place][s.row][s.layer];
    m_CheckerDrawPos = m_CheckerPos;
}
