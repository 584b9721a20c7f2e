// The backgammon table's drawing: the board, names, pip counts, the give-up button, the dice, the
// checkers, the turn arrow and the target markers; the small repaints; the picture sets.
#include <array>
#include <string>

#include "games/GameHost.h"
#include "games/TableDrawing.h"
#include "games/tabla/Tabla.h"
#include "games/table/TableKit.h"
#include "platform/DC.h"

namespace {

using table::U;

void TablaShowNatural(CPicture& picture, CDC* dc, CPoint at) {
    if (picture.m_Width <= 0) return;
    picture.Show(dc, CRect(at.x, at.y, at.x + picture.m_Width, at.y + picture.m_Height));
}

void TablaPolygon(CDC* dc, CPoint at, std::initializer_list<CPoint> offsets) {
    std::vector<CPoint> points;
    points.reserve(offsets.size());
    for (const CPoint& o : offsets)
        points.emplace_back(at.x + o.x, at.y + o.y);
    dc->Polygon(points);
}

void TablaFill(CDC* dc, COLORREF colour) {
    dc->SelectPen(CPen(PS_SOLID, 1, colour));
    dc->SelectBrush(CBrush(colour));
}

} // namespace

// ---- pictures -----------------------------------------------------------------------------------

void CTabla::LoadBoardImages(int set) {
    const std::array<table::PictureFile, 4> files{{
        {&m_BoardPicture, table::PictureSetFile("files/backgammon/board/", set, ".gif")},
        {&m_TargetArrowPictures[0], "files/backgammon/arrow/1.gif"},
        {&m_TargetArrowPictures[1], "files/backgammon/arrow/1.gif"},
        {&m_SurrenderButton, "files/backgammon/new_game.gif"},
    }};
    table::LoadPictureSet(files);
    m_SurrenderButton.m_Left = m_SurrenderButtonPos.x;
    m_SurrenderButton.m_Top = m_SurrenderButtonPos.y;
}

void CTabla::LoadPoolImages(int set) {
    const std::array<table::PictureFile, 2> files{{
        {&m_WhiteChecker, table::PictureSetFile("files/backgammon/pools/", set, "/wpool.gif")},
        {&m_BlackChecker, table::PictureSetFile("files/backgammon/pools/", set, "/bpool.gif")},
    }};
    table::LoadPictureSet(files);
}

void CTabla::LoadDiceImages(int set) {
    std::array<table::PictureFile, 14> files;
    for (int k = 0; k <= 6; ++k) {
        files[U(k)] = {&m_DieFaces[U(k)], table::PictureSetFile("files/backgammon/dice/", set,
                                                                "/" + std::to_string(k) + ".gif")};
        files[U(k + 7)] = {&m_UsedDieFaces[U(k)], table::PictureSetFile("files/backgammon/dice/", set,
                                                                        "/_" + std::to_string(k) + ".gif")};
    }
    table::LoadPictureSet(files);
}

// ---- the table ----------------------------------------------------------------------------------

void CTabla::Draw(CDC* dc) {
    if (!dc) return;
    TablaShowNatural(m_BoardPicture, dc, CPoint(130, 16));
    if (m_Starter == 0 || m_SeatOnTurn == 0) return;
    DrawSeatNames(dc);
    if (m_Online) {
        DrawTurnClock(dc);
        DrawTurnTimers(dc);
    }
    DrawPipCounts(dc);
    const bool canSurrender = CanSurrender();
    if (m_View) {
        const CPoint at = m_SurrenderButtonPos;
        m_View->SetGameToolTip(
            canSurrender ? Tr("I give up") : "",
            CRect(at.x, at.y, at.x + m_SurrenderButton.m_Width, at.y + m_SurrenderButton.m_Height));
    }
    if (canSurrender) {
        m_SurrenderButton.m_Left = m_SurrenderButtonPos.x;
        m_SurrenderButton.m_Top = m_SurrenderButtonPos.y;
        TablaShowNatural(m_SurrenderButton, dc, m_SurrenderButtonPos);
    }
    DrawDice(dc);
    DrawCheckers(dc);
    DrawTurnArrow(dc, m_TurnArrow);
    if (m_Online) {
        DrawPlayerInfo(dc, m_View ? m_View->CurrentGameId() : std::string("Tabla"));
        SelectFontSize(dc, -11);
        for (int s = 1; s <= 2; ++s)
            if (!m_ChatText[U(s)].empty()) DrawTextLines(dc, s, m_ChatText[U(s)]);
    }
}

void CTabla::DrawTurnClock(CDC* dc) {
    if (m_Watching || !m_Online) return;
    const bool againstPerson = m_OpponentHuman || !m_TableCreator;
    if (againstPerson && m_SeatOnTurn == 1 && !m_WaitingFlag && !HasWon(2) && !HasWon(1)) {
        DrawNameBox(dc, IntToStr(m_TurnCountdown), 700, 480);
        if (!m_PauseUsed) TablaShowNatural(m_ExtraTimeBitmap, dc, CPoint(676, 478));
    }
    if (m_SeatOnTurn != 1 && !m_PauseText.empty() && m_TurnCountdown % 2 == 0)
        DrawNameBox(dc, Tr("Pause") + ": " + m_PauseText, 660, 480);
}

void CTabla::DrawPipCounts(CDC* dc) {
    // The plate stays on the felt, inside what InvalidatePipCount repaints (x - 3 to x + 120): a
    // longer translation is written smaller.
    constexpr int kPipTextWidth = 114;
    for (int s = 1; s <= m_PlayerCount && s <= 2; ++s) {
        if (m_Name[U(s)].empty()) continue;
        const std::string text = Tr("Pipcount") + ": " + IntToStr(GetPipCount(s));
        const CFont usual = tabledraw::SelectFittingFont(dc, text, kPipTextWidth);
        DrawNameBox(dc, text, m_PipLabelPositions[U(s)].x, m_PipLabelPositions[U(s)].y);
        dc->SelectFont(usual);
    }
}

void CTabla::DrawDice(CDC* dc) {
    m_DieSize = 24;
    for (std::size_t i = 0; i < 2; ++i) {
        const int f = m_Dice[i];
        if (f < 0 || f > 6) continue;
        bool used = true;
        for (int m : m_Moves)
            if (m == f) used = false;
        CPicture& face = used ? m_UsedDieFaces[U(f)] : m_DieFaces[U(f)];
        const CPoint c = m_DiceCentres[i];
        if (face.m_Width > 0) face.Show(dc, CRect(c.x - 12, c.y - 12, c.x + 12, c.y + 12));
    }
}

void CTabla::DrawCheckers(CDC* dc) {
    const auto show = [&](int c) {
        CPicture& pic = c >= 15 ? m_WhiteChecker : m_BlackChecker;
        const CPoint at = m_CheckerDrawPos[U(c)];
        if (pic.m_Width > 0)
            pic.Show(dc, CRect(at.x - pic.m_Width / 2, at.y - pic.m_Height / 2,
                               at.x - pic.m_Width / 2 + pic.m_Width, at.y - pic.m_Height / 2 + pic.m_Height));
    };
    // The checkers standing on one slot: player 2's first, then player 1's (not the picked one).
    const auto slot = [&](int point, int row, int layer, bool two, bool one) {
        const CPoint at = m_SlotPositions[point][row][layer];
        if (two)
            for (int c = 15; c < 30; ++c)
                if (m_CheckerDrawPos[U(c)] == at) show(c);
        if (one)
            for (int c = 0; c < 15; ++c)
                if (c != m_SelectedChecker && m_CheckerDrawPos[U(c)] == at) show(c);
    };
    for (int p = 0; p < 12; ++p)
        for (int r = 0; r < tabla::kRows; ++r)
            for (int l = 0; l < tabla::kLayers; ++l)
                slot(p, r, l, true, true);
    for (int p = 12; p < 24; ++p)
        for (int r = tabla::kRows - 1; r >= 0; --r)
            for (int l = 0; l < tabla::kLayers; ++l)
                slot(p, r, l, true, true);
    for (int r = tabla::kRows - 1; r >= 0; --r)
        for (int l = 0; l < tabla::kLayers; ++l)
            slot(25, r, l, true, false);
    for (int r = 0; r < tabla::kRows; ++r)
        for (int l = 0; l < tabla::kLayers; ++l)
            slot(24, r, l, false, true);
    if (m_SelectedChecker >= 0 && m_SelectedChecker < 15) show(m_SelectedChecker);
}

void CTabla::DrawTurnArrow(CDC* dc, int spot) {
    if (spot <= 0 || spot > 3 || m_WaitingFlag) return;
    const CPoint p = m_ArrowPos[U(spot)];
    COLORREF under = dc->GetPixel(dc->LPtoDP(p).x, dc->LPtoDP(p).y);
    if (under == 0xFFFFFFFFu) under = RGB(128, 128, 128);
    const auto dark = [](int v) { return static_cast<int>(v * 0.77); };
    TablaFill(dc, RGB(dark(GetRValue(under)), dark(GetGValue(under)), dark(GetBValue(under))));
    TablaPolygon(dc, p, {{-2, 14}, {10, 26}, {10, 18}, {28, 18}, {24, 14}});
    TablaPolygon(dc, p, {{-2, 13}, {23, 13}, {27, 9}, {10, 9}, {10, 1}});
    TablaPolygon(dc, p, {{24, 13}, {29, 18}, {29, 9}, {28, 9}});
    TablaFill(dc, RGB(0x50, 0x50, 0x50));
    TablaPolygon(dc, p, {{0, 16}, {12, 28}, {12, 20}, {30, 20}, {26, 16}});
    TablaFill(dc, RGB(0x46, 0x46, 0x46));
    TablaPolygon(dc, p, {{0, 15}, {25, 15}, {29, 11}, {12, 11}, {12, 3}});
    TablaFill(dc, RGB(0x5A, 0x5A, 0x5A));
    TablaPolygon(dc, p, {{26, 15}, {31, 20}, {31, 11}, {30, 11}});
}

void CTabla::DrawTargetArrows(CDC* dc) {
    for (int i = 0; i < m_nTargetsDistinctCount && i < tabla::kTargetsDistinctCapacity; ++i) {
        int& t = m_TargetsDistinct[U(i)];
        if (t < 0 || t > 23) t = 25;
    }
    for (int i = 0; i < 2 && i < m_nTargetsDistinctCount; ++i) {
        const CPoint at = TargetAnchor(m_TargetsDistinct[U(i)], false);
        CPicture& pic = m_TargetArrowPictures[U(i)];
        TablaShowNatural(pic, dc, at);
        pic.m_Left = at.x;
        pic.m_Top = at.y;
    }
}

// ---- repaints -----------------------------------------------------------------------------------

void CTabla::InvalidateTable(const CRect& r, bool erase) {
    if (m_View) m_View->InvalidateTableRect(r, erase);
}

void CTabla::InvalidateDie(int spot) {
    if (spot < 1 || spot > 3) return;
    const CPoint p = m_ArrowPos[U(spot)];
    InvalidateTable(CRect(p.x - 20, p.y - 20, p.x + 60, p.y + 60), false);
    InvalidateTable(CRect(675, 475, 725, 505), false);
}

void CTabla::InvalidateDice() {
    for (const CPoint& c : m_DiceCentres)
        InvalidateTable(CRect(c.x - m_DieSize / 2, c.y - m_DieSize / 2, c.x + m_DieSize, c.y + m_DieSize),
                        false);
}

void CTabla::InvalidatePoint(int rect, bool erase) {
    if (rect < 0 || rect >= tabla::kBoardEntries) return;
    InvalidateTable(m_PointRects[U(rect)], erase);
}

void CTabla::InvalidatePipCount(int player) {
    if (player < 1 || player > 2) return;
    const CPoint p = m_PipLabelPositions[U(player)];
    InvalidateTable(CRect(p.x - 3, p.y - 3, p.x + 120, p.y + 23), false);
}

void CTabla::InvalidateArea(CPoint centre) {
    InvalidateTable(CRect(centre.x - 17, centre.y - 17, centre.x + 17, centre.y + 17), false);
}

void CTabla::InvalidateTargetArrows() {
    for (const CPicture& pic : m_TargetArrowPictures)
        InvalidateTable(CRect(pic.m_Left, pic.m_Top, pic.m_Left + pic.m_Width, pic.m_Top + pic.m_Height),
                        true);
}

void CTabla::InvalidateSurrenderButton() {
    const CPicture& pic = m_SurrenderButton;
    const CPoint at = m_SurrenderButtonPos;
    InvalidateTable(CRect(at.x, at.y, at.x + pic.m_Width, at.y + pic.m_Height), false);
}

void CTabla::SnapChecker(int checker, int unused) {
    (void)unused;
    if (checker < 0 || checker >= tabla::kCheckers) return;
    const CPoint old = m_CheckerDrawPos[U(checker)];
    m_CheckerDrawPos[U(checker)] = m_CheckerPos[U(checker)];
    InvalidateArea(old);
    InvalidateArea(m_CheckerDrawPos[U(checker)]);
}

void CTabla::PlayNumberedSound(int number) {
    if (m_SoundOn == 1) m_Sound.Play(number, "center", 0, 0);
}
