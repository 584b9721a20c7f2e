// The domino table's drawing, its tile pictures and the repaints; the right click's next set; the
// local player's drag of a tile, the balloons and player pages of a click, the pause and a
// watcher's click on the free seat. Every hand and line is read only up to its count and never past
// its arrays: a 0-9 hand can outgrow the 24 listed slots.
#include <algorithm>
#include <memory>
#include <string>

#include "games/GameHost.h"
#include "games/domino/Domino.h"
#include "games/table/TableKit.h"
#include "online/OnlineText.h"
#include "platform/DC.h"
#include "platform/Profile.h"
#include "platform/Shell.h"

namespace {
using table::U;

constexpr CPoint kDominoBoxAt{128, 85};
constexpr int kDominoLastSet = 20;

bool DominoPipShown(int pip) {
    return pip >= 0 && pip <= 9;
}

CRect DominoTileRect(CPoint at) {
    return CRect(at.x, at.y, at.x + domino::kTileWidth, at.y + domino::kTileHeight);
}

// Strictly inside: an edge does not count.
bool DominoInsideTile(CPoint at, CPoint p) {
    return p.x > at.x && p.x < at.x + domino::kTileWidth && p.y > at.y && p.y < at.y + domino::kTileHeight;
}

int DominoCount(int n) {
    return std::clamp(n, 0, domino::kMaxTiles);
}

void DominoShowAt(CPicture& picture, CDC* dc, CPoint at) {
    picture.Show(dc, DominoTileRect(at));
}
} // namespace

// ---- pictures -----------------------------------------------------------------------------------

void CDomino::LoadTilePictures(int set) {
    set = std::max(set, 1);
    const std::string folder = "files/dominoes/tiles/";
    std::array<table::PictureFile, 100 + 1 + 21> files;
    std::size_t n = 0;
    for (int i = 0; i < 10; ++i)
        for (int j = 0; j < 10; ++j)
            files[n++] = {
                &m_TilePicture[U(i)][U(j)],
                table::PictureSetFile(folder, set, "/" + std::to_string(i) + std::to_string(j) + ".gif")};
    files[n++] = {&m_TileBack, table::PictureSetFile(folder, set, "/0.gif")};
    for (int k = 0; k <= 20; ++k)
        files[n++] = {&m_BoxPicture[U(k)],
                      table::PictureSetFile(folder, set, "/box/1/" + std::to_string(k) + ".gif")};
    table::LoadPictureSet(files);
}

void CDomino::LoadArrowPicture(int n) {
    const std::array<table::PictureFile, 1> files{
        {{&m_ArrowPicture, table::PictureSetFile("files/dominoes/arr/", n, ".gif")}}};
    table::LoadPictureSet(files);
}

// ---- the table ----------------------------------------------------------------------------------

void CDomino::Draw(CDC* dc) {
    if (!dc || m_SeatOnTurn < 0) return;
    DrawSeatNames(dc);
    if (m_SeatOnTurn < m_PlayerCount && m_SeatOnTurn + 1 < kSeatSlots) {
        const CPoint at = m_NamePos[U(m_SeatOnTurn + 1)];
        DrawArrowAt(dc, at.x, at.y);
    }
    if (m_Online) {
        DrawTurnCountdown(dc);
        DrawRatingBars(dc);
        DrawTurnTimers(dc);
    }
    for (int k = 0; k < DominoCount(m_nLineCount); ++k) {
        const domino::TileFace& t = m_Line[U(k)];
        if (DominoPipShown(t.a) && DominoPipShown(t.b))
            DominoShowAt(m_TilePicture[U(t.a)][U(t.b)], dc, m_LinePos[U(k)]);
    }
    DrawLineArrows(dc);
    for (int i = 0; i < DominoCount(m_nHandCount[0]); ++i) {
        const domino::HandTile& t = m_Hand[0][U(i)];
        if (i != m_nDragTile && DominoPipShown(t.a) && DominoPipShown(t.b))
            DominoShowAt(m_TilePicture[U(t.a)][U(t.b)], dc, m_HomePos[0][U(i)]);
    }
    for (int seat = 1; seat < m_PlayerCount && seat < domino::kSeats; ++seat) {
        for (int i = 0; i < DominoCount(m_nHandCount[U(seat)]); ++i) {
            const domino::HandTile& t = m_Hand[U(seat)][U(i)];
            const CPoint at = m_HomePos[U(seat)][U(i)];
            if (m_OpenCards != 1)
                DominoShowAt(m_TileBack, dc, at);
            else if (DominoPipShown(t.a) && DominoPipShown(t.b))
                DominoShowAt(m_TilePicture[U(t.a)][U(t.b)], dc, at);
        }
    }
    DrawBoneyard(dc);
    DrawScore(dc);
    if (m_Online) {
        DrawPlayerInfo(dc, m_pView ? m_pView->CurrentGameId() : std::string("Domino2"));
        SelectFontSize(dc, -11);
        for (int s = 1; s <= m_PlayerCount && s < kSeatSlots; ++s)
            if (!m_ChatText[U(s)].empty()) DrawTextLines(dc, s, m_ChatText[U(s)]);
    }
    if (m_nDragTile >= 0 && m_nDragTile < DominoCount(m_nHandCount[0])) {
        const domino::HandTile& t = m_Hand[0][U(m_nDragTile)];
        if (DominoPipShown(t.a) && DominoPipShown(t.b))
            DominoShowAt(m_TilePicture[U(t.a)][U(t.b)], dc, m_CurPos[U(m_nDragTile)]);
    }
}

bool CDomino::AnotherPersonSeated() const {
    return m_bSeatHuman[1] || m_bSeatHuman[2] || m_bSeatHuman[3] || m_bSeatJoined[2] || m_bSeatJoined[3] ||
           m_bSeatJoined[4] || !m_TableCreator;
}

void CDomino::DrawTurnCountdown(CDC* dc) {
    if (m_Watching) return;
    if (AnotherPersonSeated() && m_SeatOnTurn == 0 && !m_bDealEnding) {
        DrawNameBox(dc, IntToStr(m_TurnCountdown), 700, 480);
        if (m_bPauseUsed == 0 && m_ExtraTimeBitmap.m_Width > 0)
            m_ExtraTimeBitmap.Show(dc, CRect(676, 478, 696, 498));
    }
    if (m_SeatOnTurn != 0 && !m_strPausedBy.empty() && m_TurnCountdown % 2 == 0)
        DrawNameBox(dc, Tr("Pause") + ": " + m_strPausedBy, 660, 480);
}

CRect CDomino::RightArrowArea(int k) const {
    const CPoint at = m_LinePos[U(std::clamp(k, 0, domino::kMaxTiles - 1))];
    const int x = at.x + 52, y = at.y + 2;
    return CRect(x, y, x + m_ArrowPicture.m_Width, y + m_ArrowPicture.m_Height);
}

void CDomino::DrawLineArrows(CDC* dc) {
    if (m_nLineCount <= 0) return;
    const int w = m_ArrowPicture.m_Width, h = m_ArrowPicture.m_Height;
    const CPoint first = m_LinePos[0];
    // Right edge left of the left: the picture turned left to right.
    m_ArrowPicture.Show(dc, CRect(first.x - 2, first.y + 2, first.x - 2 - w, first.y + 2 + h));
    m_ArrowPicture.Show(dc, RightArrowArea(DominoCount(m_nLineCount) - 1));
}

void CDomino::DrawBoneyard(CDC* dc) {
    CPicture& box = m_BoxPicture[U(std::clamp(m_nBoneyardCount, 0, 20))];
    box.Show(dc, CRect(kDominoBoxAt.x, kDominoBoxAt.y, kDominoBoxAt.x + box.m_Width,
                       kDominoBoxAt.y + box.m_Height));
    const CPicture& four = m_BoxPicture[4];
    DrawNameBox(dc, IntToStr(m_nBoneyardCount), 122 + four.m_Width / 2, 88 + four.m_Height);
}

void CDomino::DrawScore(CDC* dc) {
    if (m_Name[1].empty() || m_PlayerCount == 3) return;
    std::string text = Tr("Scoring") + " ";
    for (int s = 0; s < m_PlayerCount && s < domino::kSeats; ++s)
        text += (s ? " : " : "") + IntToStr(m_nScore[U(s)]);
    DrawNameBox(dc, text, 620, 25);
}

// ---- repaints -----------------------------------------------------------------------------------

void CDomino::RepaintHand(int seat) {
    if (!m_pView || seat < 0 || seat >= domino::kSeats) return;
    // The slot just emptied as well, while there is one.
    const int slots = std::min(DominoCount(m_nHandCount[U(seat)]) + 1, domino::kMaxTiles);
    for (int i = 0; i < slots; ++i)
        m_pView->InvalidateTableRect(DominoTileRect(m_HomePos[U(seat)][U(i)]), false);
    const int line = DominoCount(m_nLineCount);
    for (int k = 0; k < line; ++k)
        m_pView->InvalidateTableRect(DominoTileRect(m_LinePos[U(k)]), false);
    if (line > 9) m_pView->InvalidateTableRect(RightArrowArea(line - 2), false);
    if (line > 0) m_pView->InvalidateTableRect(RightArrowArea(line - 1), false);
}

void CDomino::InvalidateBoneyard() {
    if (!m_pView) return;
    const int w = m_BoxPicture[4].m_Width, h = m_BoxPicture[4].m_Height;
    if (m_nBoneyardCount < 21)
        m_pView->InvalidateTableRect(
            CRect(kDominoBoxAt.x, kDominoBoxAt.y, kDominoBoxAt.x + w, kDominoBoxAt.y + h), false);
    m_pView->InvalidateTableRect(CRect(120 + w / 2, 86 + h, 150 + w / 2, 110 + h), true);
}

void CDomino::InvalidateScoreArea() {
    if (m_pView) m_pView->InvalidateTableRect(CRect(619, 24, 749, 46), false);
}

void CDomino::InvalidateSeatNames() {
    if (!m_pView) return;
    for (int k = 1; k <= m_PlayerCount && k < kSeatSlots; ++k) {
        const CPoint at = m_NamePos[U(k)];
        m_pView->InvalidateTableRect(CRect(at.x - 2, at.y - 2, at.x + 120, at.y + 20), true);
    }
}

// ---- the right button ---------------------------------------------------------------------------

bool CDomino::OnAnyTile(CPoint p) const {
    for (int seat = 0; seat < m_PlayerCount && seat < domino::kSeats; ++seat)
        for (int i = 0; i < DominoCount(m_nHandCount[U(seat)]); ++i)
            if (DominoInsideTile(m_HomePos[U(seat)][U(i)], p)) return true;
    for (int k = 0; k < DominoCount(m_nLineCount); ++k)
        if (DominoInsideTile(m_LinePos[U(k)], p)) return true;
    return false;
}

bool CDomino::OnFreeSeatName(CGameHost* host, CPoint p) const {
    if (m_Name[2] != "Computer2") return false;
    int w = static_cast<int>(m_Name[2].size()) * 8;
    if (host)
        if (std::unique_ptr<CDC> dc = host->GetTableDC()) w = dc->GetTextExtent(m_Name[2]).cx;
    const CPoint at = m_NamePos[2];
    return p.x >= at.x && p.x < at.x + w && p.y >= at.y && p.y < at.y + 20;
}

void CDomino::OnRButtonDown(CGameHost* view, CPoint point) {
    CGameHost* host = view ? view : m_pView;
    if (m_Watching && host && OnFreeSeatName(host, point)) host->LeaveTable();
    if (!OnAnyTile(point)) return;
    const int current = platform::GetOptionInt("tiles", 1);
    const int next = LoadBoardPictures(std::clamp(current, 0, kDominoLastSet), "tiles");
    if (next == current) return;
    platform::WriteProfileInt(platform::kOptions, "tiles", next);
    LoadTilePictures(next);
    if (host) host->Invalidate(true);
}

// ---- the drag -----------------------------------------------------------------------------------

void CDomino::OnTilePick(CGameHost* view, CPoint point) {
    if (!m_Watching && m_SeatOnTurn == 0 && !IsRoundOver()) {
        for (int i = 0; i < DominoCount(m_nHandCount[0]); ++i) {
            if (!DominoInsideTile(m_HomePos[0][U(i)], point)) continue;
            if (CanPlayTileAt(0, i, domino::kLeftEnd) || CanPlayTileAt(0, i, domino::kRightEnd)) {
                m_TimeoutCount = 0;
                m_nDragTile = i;
            }
        }
    }
    ClearSeatTexts(view);
    if (!m_Online) return;
    // Only the user's own click gets here: a message never opens a page.
    for (int k = m_Watching ? 1 : 2; k <= m_PlayerCount && k < kSeatSlots; ++k) {
        if (!m_ShowInfo[U(k)]) continue;
        m_ShowInfo[U(k)] = false;
        platform::OpenWebPage(onlinetext::UserPage(Tr("domain"), m_Name[U(k)], GetLanguage()));
    }
}

void CDomino::ClearSeatTexts(CGameHost* view) {
    if (!m_Online) return;
    CGameHost* host = view ? view : m_pView;
    for (int k = 1; k <= m_PlayerCount && k < kSeatSlots; ++k) {
        if (m_ChatText[U(k)].empty()) continue;
        m_ChatText[U(k)].clear();
        const CPoint at = m_BalloonPos[U(k)];
        if (host) host->InvalidateTableRect(CRect(at.x - 10, at.y - 80, at.x + 600, at.y + 20), true);
    }
}

void CDomino::OnTileDrag(CGameHost* view, CPoint point) {
    if (m_Watching || m_SeatOnTurn != 0 || m_nDragTile < 0 || m_nDragTile >= DominoCount(m_nHandCount[0]))
        return;
    CGameHost* host = view ? view : m_pView;
    CPoint& at = m_CurPos[U(m_nDragTile)];
    if (host) host->InvalidateTableRect(DominoTileRect(at), false);
    at = CPoint(point.x - 25, point.y - 12);
    if (host) host->InvalidateTableRect(DominoTileRect(at), false);
}

void CDomino::OnTileDrop(CGameHost* view, CPoint point) {
    if (m_Watching || m_SeatOnTurn != 0) return;
    if (m_nDragTile < 0) return;
    CGameHost* host = view ? view : m_pView;
    const int tile = m_nDragTile;
    if (tile < DominoCount(m_nHandCount[0])) {
        const int end = DropEnd(tile, point);
        if (end != 0 && PlayTileWithSound(0, tile + 1, end)) {
            const int before = m_SeatOnTurn;
            m_SeatOnTurn = (m_SeatOnTurn + 1) % std::max(m_PlayerCount, 1);
            for (int seat : {m_SeatOnTurn, before}) {
                const CPoint at = m_NamePos[U(std::clamp(seat + 1, 1, kSeatSlots - 1))];
                if (host) host->InvalidateTableRect(CRect(at.x - 20, at.y, at.x, at.y + 15), true);
            }
        }
    }
    if (m_Online && !m_bLSent) {
        SendGame("L");
        m_bLSent = true;
    }
    if (host)
        host->InvalidateTableRect(DominoTileRect(m_CurPos[U(std::min(tile, domino::kMaxTiles - 1))]), true);
    // The tile springs back to its slot when it was not laid; the slots move up after a lay.
    m_CurPos = m_HomePos[0];
    RepaintHand(0);
    m_nDragTile = -1;
}

CGameHost::HoverCursor CDomino::HoverAt(CPoint p) {
    if (m_Watching || m_SeatOnTurn != 0 || IsRoundOver()) return CGameHost::HoverCursor::None;
    if (m_nDragTile >= 0) return CGameHost::HoverCursor::Grab;
    for (int i = 0; i < DominoCount(m_nHandCount[0]); ++i)
        if (DominoInsideTile(m_HomePos[0][U(i)], p) &&
            (CanPlayTileAt(0, i, domino::kLeftEnd) || CanPlayTileAt(0, i, domino::kRightEnd)))
            return CGameHost::HoverCursor::Hand;
    return CGameHost::HoverCursor::None;
}

// ---- the classes' mouse entry points --------------------------------------------------------------

bool CDomino::TakePause(CPoint point) {
    if (!m_Online || !AnotherPersonSeated() || m_SeatOnTurn != 0 || m_bPauseUsed != 0 ||
        !m_ExtraTimeRect.PtInRect(point))
        return false;
    m_bPauseUsed = 1;
    m_TurnCountdown = 180;
    if (m_pView) m_pView->InvalidateTableRect(CRect(676, 475, 732, 505), false);
    SendGame("*|A|" + m_Name[1]);
    return true;
}

void CDomino2Players::OnLButtonDown(CGameHost* view, CPoint point) {
    OnTilePick(view, point);
    CGameHost* host = view ? view : m_pView;
    if (m_Watching) {
        if (host && OnFreeSeatName(host, point)) host->LeaveTable();
        return;
    }
    TakePause(point);
}

void CDomino2Players::OnMouseMove(CGameHost* view, CPoint point) {
    OnTileDrag(view, point);
}

void CDomino2Players::OnLButtonUp(CGameHost* view, CPoint point) {
    OnTileDrop(view, point);
}

void CDomino3Players::OnLButtonDown(CGameHost* view, CPoint point) {
    OnTilePick(view, point);
}

void CDomino3Players::OnMouseMove(CGameHost* view, CPoint point) {
    OnTileDrag(view, point);
}

void CDomino3Players::OnLButtonUp(CGameHost* view, CPoint point) {
    OnTileDrop(view, point);
}

void CDomino4Players::OnLButtonDown(CGameHost* view, CPoint point) {
    OnTilePick(view, point);
    if (!m_Watching) TakePause(point);
}

void CDomino4Players::OnMouseMove(CGameHost* view, CPoint point) {
    OnTileDrag(view, point);
}

void CDomino4Players::OnLButtonUp(CGameHost* view, CPoint point) {
    OnTileDrop(view, point);
}
