// The OKEY table's pictures and drawing, the online turn clock and pause, the right click's marks,
// and the local player's mouse: taking from the stack or seat 4's pile, arranging the rack,
// discarding and finishing by a drag or a double click. Tile data change only through the takes,
// discards, rack moves and the finish of the rules; a drag moves draw positions alone.
#include <algorithm>
#include <memory>
#include <string>

#include "games/GameHost.h"
#include "games/okey/Okey.h"
#include "games/table/TableKit.h"
#include "online/OnlineText.h"
#include "platform/DC.h"
#include "platform/Shell.h"

namespace {
using table::U;

constexpr const char* kOkeyColourFolders[4] = {"black", "blue", "green", "red"};
constexpr CPoint kOkeyBoardAt{113, 370}, kOkeyRightRackAt{740, 80}, kOkeyTopRackAt{113, 18},
    kOkeyLeftRackAt{25, 80};
constexpr CPoint kOkeyEndBoardAt{113, 100}, kOkeyEndIndicatorAt{500, 229};
constexpr CRect kOkeyPauseButton{676, 478, 700, 498};
constexpr int kOkeyPickStack = 200, kOkeyPickPile = 300;

void OkeyShowAt(CPicture& picture, CDC* dc, CPoint at, CSize size) {
    if (picture.m_Width > 0) picture.Show(dc, CRect(at.x, at.y, at.x + size.cx, at.y + size.cy));
}

void OkeyShowAt(CPicture& picture, CDC* dc, CPoint at) {
    OkeyShowAt(picture, dc, at, CSize(picture.m_Width, picture.m_Height));
}

// The top level of a stack of `count` tiles, within the stack's levels.
int OkeyTopLevel(int count) {
    return std::clamp(count - 1, 0, okey::kStackDepth - 1);
}

bool OkeyRackSlotPicked(int picked) {
    return picked >= 0 && picked < kOkeyPickStack && okey::IsSlotCode(picked);
}
} // namespace

// ---- pictures -----------------------------------------------------------------------------------

void COKEY::LoadTilePictures() {
    const std::string dir = "files/Okey/";
    std::array<table::PictureFile, 4 + 1 + 52 + 3 + 20> files;
    std::size_t n = 0;
    files[n++] = {&m_boardPic, dir + "board.gif"};
    files[n++] = {&m_upPlayerPic, dir + "up_player_t.gif"};
    files[n++] = {&m_sideLeftPic, dir + "side_l.gif"};
    files[n++] = {&m_sideRightPic, dir + "side_r.gif"};
    files[n++] = {&m_emptyPic, dir + "tiles/_.gif"};
    for (int number = 1; number <= 13; ++number)
        for (int colour = 1; colour <= 4; ++colour)
            files[n++] = {&m_tilePic[U((colour - 1) * 14 + number)],
                          dir + "tiles/wood/" + kOkeyColourFolders[colour - 1] + "/" +
                              std::to_string(number) + ".gif"};
    files[n++] = {&m_jokerPic, dir + "tiles/wood/0.gif"};
    files[n++] = {&m_backPic, dir + "tiles/wood/00.gif"};
    files[n++] = {&m_okeyBackPic, dir + "tiles/wood/000.gif"};
    for (int k = 1; k <= okey::kStacks; ++k) {
        files[n++] = {&m_numberPic[U(k - 1)], dir + "numbers/" + std::to_string(k) + ".gif"};
        files[n++] = {&m_numberPic[U(k + 9)], dir + "numbers/" + std::to_string(k) + "_.gif"};
    }
    // A missing picture leaves its place empty; no box interrupts the table.
    table::LoadPictureSetQuietly(files);
}

CPicture* COKEY::FacePicture(int code) {
    if (code == okey::kFalseJoker) return &m_jokerPic;
    if (!okey::IsTileCode(code)) return nullptr;
    return &m_tilePic[U((okey::Colour(code) - 1) * 14 + okey::Number(code))];
}

CPicture* COKEY::RackPicture(int stored) {
    if (stored > okey::kMarked && okey::IsTileCode(stored - okey::kMarked))
        return stored - okey::kMarked == Okey() ? &m_okeyBackPic : &m_backPic;
    return FacePicture(stored);
}

bool COKEY::InsideTile(CPoint at, CPoint p) const {
    const CSize t = TileSize();
    return p.x > at.x && p.x < at.x + t.cx && p.y > at.y && p.y < at.y + t.cy;
}

// ---- the table ----------------------------------------------------------------------------------

void COKEY::Draw(CDC* dc) {
    if (!dc || m_Phase == 0) return;
    const CSize tile = TileSize();
    const CSize place(m_emptyPic.m_Width, m_emptyPic.m_Height);
    if (okey::IsSeat(m_SeatOnTurn)) {
        const CPoint at = m_seatMarkPos[U(m_SeatOnTurn - 1)];
        DrawArrowAt(dc, at.x, at.y);
    }
    DrawSeatNames(dc);
    if (m_Online) {
        DrawPauseInfo(dc);
        DrawRatingBars(dc);
    }
    for (int s = 0; s < okey::kSeats; ++s)
        DrawNameBox(dc, "(" + std::to_string(m_score[U(s)]) + ")", m_scorePos[U(s)].x, m_scorePos[U(s)].y);
    const bool ended = m_Phase >= 2;
    const std::array<std::pair<CPicture*, CPoint>, okey::kSeats> racks{{{&m_boardPic, kOkeyBoardAt},
                                                                        {&m_sideRightPic, kOkeyRightRackAt},
                                                                        {&m_upPlayerPic, kOkeyTopRackAt},
                                                                        {&m_sideLeftPic, kOkeyLeftRackAt}}};
    for (int s = 1; s <= okey::kSeats; ++s)
        if (!ended || m_endSeat != s) OkeyShowAt(*racks[U(s - 1)].first, dc, racks[U(s - 1)].second);
    if (!ended) {
        for (int k = 0; k < okey::kStacks; ++k) {
            OkeyShowAt(m_emptyPic, dc, m_stackHome[k][0]);
            OkeyShowAt(m_numberPic[U(m_stackCount[U(k)] > 0 ? k : k + 10)], dc, m_stackLabelPos[U(k)]);
        }
    }
    for (int p = 0; p < okey::kSeats; ++p)
        OkeyShowAt(m_emptyPic, dc, m_discardHome[U(p)]);
    if (!ended) {
        for (int k = 0; k < okey::kStacks; ++k) {
            const int count = std::clamp(m_stackCount[U(k)], 0, okey::kStackDepth);
            for (int j = 0; j < count; ++j)
                if (m_picked != kOkeyPickStack + k || j != count - 1)
                    OkeyShowAt(m_backPic, dc, m_stackPos[k][j], place);
        }
    }
    if (okey::IsSlotCode(m_hoverSlot))
        OkeyShowAt(m_emptyPic, dc, m_slotPos[okey::SlotRow(m_hoverSlot)][okey::SlotColumn(m_hoverSlot)]);
    if (!ended && m_indicator != 0)
        if (CPicture* face = FacePicture(m_indicator)) OkeyShowAt(*face, dc, m_finishPos);
    for (int p = 0; p < okey::kSeats; ++p) {
        const int count = std::clamp(m_discardCount[U(p)], 0, okey::kPileSize);
        for (int i = 0; i < count; ++i) {
            const bool top = i == count - 1;
            if (top && p == 3 && m_picked == kOkeyPickPile) continue;
            if (CPicture* face = FacePicture(m_discard[p][i]))
                OkeyShowAt(*face, dc, top ? m_discardPos[U(p)] : m_discardHome[U(p)]);
        }
    }
    if (!ended || m_endSeat != 1) {
        for (int r = 0; r < okey::kRows; ++r)
            for (int c = 0; c < okey::kColumns; ++c)
                if (m_picked != okey::SlotCode(r, c))
                    if (CPicture* pic = RackPicture(m_rack[1][r][c]))
                        OkeyShowAt(*pic, dc, m_slotPos[r][c], tile);
    }
    if (!ended) {
        if (OkeyRackSlotPicked(m_picked)) {
            const int r = okey::SlotRow(m_picked), c = okey::SlotColumn(m_picked);
            if (CPicture* pic = RackPicture(m_rack[1][r][c])) OkeyShowAt(*pic, dc, m_slotPos[r][c], tile);
        } else if (m_picked >= kOkeyPickStack && m_picked < kOkeyPickStack + okey::kStacks) {
            const int k = m_picked - kOkeyPickStack;
            const int count = std::clamp(m_stackCount[U(k)], 0, okey::kStackDepth);
            if (count > 0) OkeyShowAt(m_backPic, dc, m_stackPos[k][OkeyTopLevel(count)], place);
        } else if (m_picked == kOkeyPickPile) {
            const int count = std::clamp(m_discardCount[3], 0, okey::kPileSize);
            if (count > 0)
                if (CPicture* face = FacePicture(m_discard[3][count - 1]))
                    OkeyShowAt(*face, dc, m_discardPos[3]);
        }
    }
    if (m_Phase == 2) {
        m_pileLeft = 0;
        for (int k = 0; k < okey::kStacks; ++k)
            m_pileLeft += m_stackCount[U(k)];
        if (m_indicator != 0)
            if (CPicture* face = FacePicture(m_indicator)) OkeyShowAt(*face, dc, kOkeyEndIndicatorAt);
        if (okey::IsSeat(m_endSeat) && !(m_endKind == okey::kEndPileOut && m_pileLeft == 0)) {
            OkeyShowAt(m_boardPic, dc, kOkeyEndBoardAt);
            for (int r = 0; r < okey::kRows; ++r)
                for (int c = 0; c < okey::kColumns; ++c) {
                    int& v = m_rack[m_endSeat][r][c];
                    v %= okey::kMarked;
                    if (okey::SlotCode(r, c) == m_endSlot) continue;
                    if (CPicture* face = FacePicture(v)) OkeyShowAt(*face, dc, m_openRowPos[r][c]);
                }
            if (okey::IsSlotCode(m_endSlot))
                if (CPicture* face = FacePicture(RackAt(m_endSeat, m_endSlot)))
                    OkeyShowAt(*face, dc, m_centrePos);
            DrawNameBox(dc, Tr("Closing Tile"), 320, 280);
        }
        DrawNameBox(dc, Tr("Open Tile"), 496, 280);
    }
    if (m_Online) {
        DrawPlayerInfo(dc, m_pView ? m_pView->CurrentGameId() : std::string("OKEY"));
        SelectFontSize(dc, -11);
        for (int s = 1; s <= okey::kSeats; ++s)
            if (!m_ChatText[U(s)].empty()) DrawTextLines(dc, s, m_ChatText[U(s)]);
    }
}

bool COKEY::PauseOffered() const {
    for (int s = 2; s <= okey::kSeats; ++s)
        if (m_SeatPerson[U(s)]) return true;
    return !m_TableCreator;
}

void COKEY::DrawPauseInfo(CDC* dc) {
    if (!m_Online || m_Watching || m_Phase != 1) return;
    if (m_SeatOnTurn == 1 && PauseOffered()) {
        DrawNameBox(dc, std::to_string(m_TurnCountdown), 700, 480);
        if (m_ExtraTimeUsed == 0)
            OkeyShowAt(m_ExtraTimeBitmap, dc, CPoint(kOkeyPauseButton.left, kOkeyPauseButton.top),
                       CSize(20, 20));
    } else if (m_SeatOnTurn != 1 && !m_Pause.empty() && m_TurnCountdown % 2 == 0) {
        DrawNameBox(dc, Tr("Pause") + ": " + m_Pause, 673, 480);
    }
}

// ---- repaints -----------------------------------------------------------------------------------

void COKEY::RepaintScores() {
    if (!m_pView) return;
    for (const CPoint at : m_scorePos)
        m_pView->InvalidateTableRect(CRect(at.x - 4, at.y - 4, at.x + 60, at.y + 22), true);
}

void COKEY::RepaintNamePlates() {
    if (!m_pView) return;
    for (int s = 1; s <= okey::kSeats; ++s)
        m_pView->InvalidateTableRect(table::NamePlate(m_NamePos[U(s)]), true);
}

// ---- the right button ---------------------------------------------------------------------------

void COKEY::OnRButtonDown(CGameHost* view, CPoint point) {
    CGameHost* host = view ? view : m_pView;
    if (m_Watching) {
        for (int s = 2; s <= okey::kSeats; ++s) {
            const std::string& name = m_Name[U(s)];
            if (name != "Computer2" && name != "Computer3" && name != "Computer4") continue;
            int w = static_cast<int>(name.size()) * 8;
            if (host)
                if (std::unique_ptr<CDC> dc = host->GetTableDC()) w = dc->GetTextExtent(name).cx;
            const CPoint at = m_NamePos[U(s)];
            if (point.x >= at.x && point.x < at.x + w && point.y >= at.y && point.y < at.y + 20 && host) {
                // Leaving ends this table for us: one "*|F" is enough.
                host->LeaveTable();
                return;
            }
        }
        return;
    }
    for (int r = 0; r < okey::kRows; ++r)
        for (int c = 0; c < okey::kColumns; ++c) {
            int& v = m_rack[1][r][c];
            if (!InsideTile(m_slotPos[r][c], point) || v == 0) continue;
            if (v < okey::kMarked)
                v += okey::kMarked;
            else if (v > okey::kMarked)
                v -= okey::kMarked;
            InvalidateTileAt(m_slotPos[r][c], 2, 3);
            return;
        }
}

// ---- the left button ----------------------------------------------------------------------------

bool COKEY::TakeDue() const {
    return m_Phase == 1 && m_SeatOnTurn == 1 && m_mustDraw[0];
}

int COKEY::EmptySlotAt(CPoint p) const {
    int found = -1;
    for (int r = 0; r < okey::kRows; ++r)
        for (int c = 0; c < okey::kColumns; ++c)
            if (m_rack[1][r][c] == 0 && InsideTile(m_slotHome[r][c], p)) found = okey::SlotCode(r, c);
    return found;
}

void COKEY::FirstMoveNotice() {
    if (!m_Online || m_bLSent) return;
    if (*std::min_element(m_score.begin(), m_score.end()) < 19) return;
    SendGame("L");
    m_bLSent = true;
}

void COKEY::OnLButtonDown(CGameHost* view, CPoint point) {
    CGameHost* host = view ? view : m_pView;
    if (m_Online) {
        for (int s = 1; s <= okey::kSeats; ++s) {
            if (m_ChatText[U(s)].empty()) continue;
            m_ChatText[U(s)].clear();
            const CPoint at = m_BalloonPos[U(s)];
            if (host) host->InvalidateTableRect(CRect(at.x - 10, at.y - 80, at.x + 600, at.y + 20), false);
        }
        for (int s = m_Watching ? 1 : 2; s <= okey::kSeats; ++s) {
            if (!m_ShowInfo[U(s)]) continue;
            m_ShowInfo[U(s)] = false;
            platform::OpenWebPage(onlinetext::UserPage(Tr("domain"), m_Name[U(s)], GetLanguage()));
        }
        if (!m_Watching && PauseOffered() && m_Phase == 1 && m_SeatOnTurn == 1 &&
            kOkeyPauseButton.PtInRect(point) && m_ExtraTimeUsed == 0) {
            m_ExtraTimeUsed = 1;
            m_TurnCountdown = 180;
            if (host) host->InvalidateTableRect(CRect(676, 475, 732, 505), false);
            SendGame("*|A|" + m_Name[1]);
        }
    }
    // Nothing is picked up while this client's own end of the deal is on its way.
    if (m_Watching || OwnDealEndOnItsWay()) return;
    int picked = -1;
    for (int r = 0; r < okey::kRows; ++r)
        for (int c = 0; c < okey::kColumns; ++c)
            if (m_rack[1][r][c] != 0 && InsideTile(m_slotPos[r][c], point)) picked = okey::SlotCode(r, c);
    if (TakeDue()) {
        const int k = TakeableStack();
        if (k >= 0 && InsideTile(m_stackPos[k][OkeyTopLevel(m_stackCount[U(k)])], point))
            picked = kOkeyPickStack + k;
        if (m_discardCount[3] > 0 && InsideTile(m_discardPos[3], point)) picked = kOkeyPickPile;
    }
    if (picked == -1) return;
    m_picked = picked;
    m_TimeoutCount = 0;
}

void COKEY::OnMouseMove(CGameHost* /*view*/, CPoint point) {
    if (m_picked == -1) return;
    CPoint* at = nullptr;
    if (OkeyRackSlotPicked(m_picked)) {
        at = &m_slotPos[okey::SlotRow(m_picked)][okey::SlotColumn(m_picked)];
    } else if (m_picked >= kOkeyPickStack && m_picked < kOkeyPickStack + okey::kStacks) {
        const int k = m_picked - kOkeyPickStack;
        if (m_stackCount[U(k)] > 0 && m_stackCount[U(k)] <= okey::kStackDepth)
            at = &m_stackPos[k][OkeyTopLevel(m_stackCount[U(k)])];
    } else if (m_picked == kOkeyPickPile) {
        at = &m_discardPos[3];
    }
    if (!at) return;
    const CSize tile = TileSize();
    InvalidateTileAt(*at, 2, 3);
    *at = CPoint(point.x - tile.cx / 2, point.y - tile.cy / 2);
    InvalidateTileAt(*at, 2, 3);
    if (okey::IsSlotCode(m_hoverSlot))
        InvalidateTileAt(m_slotPos[okey::SlotRow(m_hoverSlot)][okey::SlotColumn(m_hoverSlot)], 2, 3);
    m_hoverSlot = EmptySlotAt(point);
    if (okey::IsSlotCode(m_hoverSlot))
        InvalidateTileAt(m_slotPos[okey::SlotRow(m_hoverSlot)][okey::SlotColumn(m_hoverSlot)], 2, 3);
}

void COKEY::OnLButtonUp(CGameHost* view, CPoint point) {
    if (m_Watching || m_picked == -1) return;
    CGameHost* host = view ? view : m_pView;
    const int picked = m_picked;
    const CSize tile = TileSize();
    const int target = EmptySlotAt(point);
    // The marked drop target and the pick end before any move: a finish may end the game for good,
    // and then nothing here runs after it.
    const auto endDrag = [&] {
        if (okey::IsSlotCode(m_hoverSlot)) {
            const CPoint at = m_slotPos[okey::SlotRow(m_hoverSlot)][okey::SlotColumn(m_hoverSlot)];
            if (host)
                host->InvalidateTableRect(
                    CRect(at.x - 17, at.y - 25, at.x + tile.cx + 17, at.y + tile.cy + 25), false);
        }
        m_hoverSlot = -1;
        m_picked = -1;
    };
    if (OkeyRackSlotPicked(picked)) {
        CPoint& at = m_slotPos[okey::SlotRow(picked)][okey::SlotColumn(picked)];
        const CPoint home = m_slotHome[okey::SlotRow(picked)][okey::SlotColumn(picked)];
        InvalidateTileAt(at, 17, 17);
        InvalidateTileAt(home, 17, 17);
        at = home;
        endDrag();
        const int value = RackAt(1, picked);
        if (target >= 0) {
            MoveRackTile(picked, target, 1);
        } else if (m_mustDiscard[0] && value != 0 && value < okey::kMarked &&
                   InsideTile(m_discardPos[0], point)) {
            if (DiscardTile(picked, 1)) {
                m_TimeoutCount = 0;
                FirstMoveNotice();
            }
        } else if (m_Phase == 1 && m_mustDiscard[0] && value != 0 && InsideTile(m_finishPos, point)) {
            // In play only: a deal already scored is never finished again.
            const int kind = CheckRack(1, picked);
            if (kind > 0) DeclareFinish(1, picked, kind);
        }
        return;
    }
    if (picked >= kOkeyPickStack && picked < kOkeyPickStack + okey::kStacks) {
        const int k = picked - kOkeyPickStack;
        const int level = std::clamp(m_stackCount[U(k)] - 1, 0, okey::kStackDepth - 1);
        InvalidateTileAt(m_stackHome[k][level], 17, 17);
        if (host)
            host->InvalidateTableRect(CRect(point.x - tile.cx / 2 - 25, point.y - tile.cy / 2 - 30,
                                            point.x + tile.cx / 2 + 25, point.y + tile.cy / 2 + 30),
                                      false);
        m_stackPos[k][level] = m_stackHome[k][level];
        endDrag();
        if (target >= 0 && TakeTile(k, 1, target)) {
            m_TimeoutCount = 0;
            FirstMoveNotice();
        }
        return;
    }
    if (picked == kOkeyPickPile) {
        InvalidateTileAt(m_discardPos[3], 17, 17);
        InvalidateTileAt(m_discardHome[3], 17, 17);
        m_discardPos[3] = m_discardHome[3];
        endDrag();
        if (target >= 0 && TakeTile(okey::kFromDiscard, 1, target)) {
            m_TimeoutCount = 0;
            FirstMoveNotice();
        }
        return;
    }
    endDrag();
}

void COKEY::OnLButtonDblClk(CPoint point) {
    if (m_Watching || OwnDealEndOnItsWay()) return;
    if (m_mustDiscard[0]) {
        for (int r = 0; r < okey::kRows; ++r)
            for (int c = 0; c < okey::kColumns; ++c) {
                const int v = m_rack[1][r][c];
                if (v == 0 || v >= okey::kMarked || !InsideTile(m_slotHome[r][c], point)) continue;
                const CPoint at = m_slotPos[r][c];
                if (DiscardTile(okey::SlotCode(r, c), 1)) {
                    m_TimeoutCount = 0;
                    FirstMoveNotice();
                    InvalidateTileAt(at, 2, 3);
                }
                return;
            }
        return;
    }
    if (!TakeDue()) return;
    const int column = FirstEmptyColumn(1, 0);
    if (column < 0) return;
    const int k = TakeableStack();
    int source = -1;
    if (k >= 0 && InsideTile(m_stackPos[k][OkeyTopLevel(m_stackCount[U(k)])], point))
        source = k;
    else if (m_discardCount[3] > 0 && InsideTile(m_discardPos[3], point))
        source = okey::kFromDiscard;
    if (source < 0 || !TakeTile(source, 1, column)) return;
    m_TimeoutCount = 0;
    FirstMoveNotice();
    InvalidateTileAt(m_slotPos[0][column], 2, 3);
    if (source == okey::kFromDiscard) {
        InvalidateTileAt(m_discardPos[3], 2, 3);
        InvalidateSeatMark(1);
        InvalidateSeatMark(4);
    }
}

CGameHost::HoverCursor COKEY::HoverAt(CPoint p) {
    if (m_Watching || m_Phase == 0) return CGameHost::HoverCursor::None;
    if (m_picked != -1) return CGameHost::HoverCursor::Grab;
    for (int r = 0; r < okey::kRows; ++r)
        for (int c = 0; c < okey::kColumns; ++c)
            if (m_rack[1][r][c] != 0 && InsideTile(m_slotPos[r][c], p)) return CGameHost::HoverCursor::Hand;
    if (TakeDue()) {
        const int k = TakeableStack();
        if (k >= 0 && InsideTile(m_stackPos[k][OkeyTopLevel(m_stackCount[U(k)])], p))
            return CGameHost::HoverCursor::Hand;
        if (m_discardCount[3] > 0 && InsideTile(m_discardPos[3], p)) return CGameHost::HoverCursor::Hand;
    }
    return CGameHost::HoverCursor::None;
}
