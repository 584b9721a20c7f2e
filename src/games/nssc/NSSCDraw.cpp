// Ludo's pictures, the drawing of the table, the local player's mouse and the hover cursor. The
// mouse only ever moves seat 1's pieces; every move goes through MovePiece, which may end the game
// and, after a local no to a new game, retire this object: the handlers return at once then.
#include <array>
#include <memory>
#include <span>
#include <string>

#include "games/GameHost.h"
#include "games/nssc/NSSC.h"
#include "games/table/TableKit.h"
#include "online/OnlineText.h"
#include "platform/DC.h"
#include "platform/Profile.h"
#include "platform/Shell.h"

namespace {
using table::U;
using namespace nssc;

constexpr CPoint kLudoBoardAt{150, 16};
constexpr CPoint kLudoPauseAt{676, 484};
constexpr int kLudoDieHalf = 12;
constexpr int kLudoPieceHalf = 11;

void LudoShow(CPicture& picture, CDC* dc, const CRect& r) {
    if (picture.m_Width > 0) picture.Show(dc, r);
}

void LudoShowAt(CPicture& picture, CDC* dc, CPoint topLeft) {
    LudoShow(picture, dc,
             CRect(topLeft.x, topLeft.y, topLeft.x + picture.m_Width, topLeft.y + picture.m_Height));
}

// Centred on the point at the picture's own size, halves truncated.
void LudoShowCentred(CPicture& picture, CDC* dc, CPoint at) {
    const int w = picture.m_Width / 2, h = picture.m_Height / 2;
    LudoShow(picture, dc, CRect(at.x - w, at.y - h, at.x + w, at.y + h));
}

bool LudoWithin11(CPoint p, CPoint at) {
    const int dx = p.x - at.x, dy = p.y - at.y;
    return dx * dx + dy * dy <= kLudoPieceHalf * kLudoPieceHalf;
}

bool LudoOnDie(CPoint p, CPoint die) {
    return p.x >= die.x - kLudoDieHalf && p.x <= die.x + kLudoDieHalf && p.y >= die.y - kLudoDieHalf &&
           p.y <= die.y + kLudoDieHalf;
}

bool LudoStrictlyOnDie(CPoint p, CPoint die) {
    return p.x > die.x - kLudoDieHalf && p.x < die.x + kLudoDieHalf && p.y > die.y - kLudoDieHalf &&
           p.y < die.y + kLudoDieHalf;
}

bool LudoComputerName(const std::string& name) {
    return name == "Computer2" || name == "Computer3" || name == "Computer4";
}
} // namespace

// ---- pictures -----------------------------------------------------------------------------------

void CNSSC::LoadPictures(int boardColour) {
    m_boardColour = boardColour >= 1 && boardColour <= kPlayers ? boardColour : 1;
    const int c = m_boardColour;
    std::array<table::PictureFile, 1 + kPlayers * kPieces + 1> files;
    std::size_t n = 0;
    files[n++] = {&m_boardPic, "files/nssc/board" + std::to_string(c) + ".gif"};
    for (int p = 1; p <= kPlayers; ++p)
        for (int k = 1; k <= kPieces; ++k)
            files[n++] = {&m_piecePic[p][k],
                          "files/nssc/p" + std::to_string((p + c + 2) % kPlayers + 1) + ".gif"};
    files[n++] = {&m_starPic, "files/nssc/star.gif"};
    table::LoadPictureSetQuietly(files);
    LoadDicePictures(platform::GetOptionInt("dice", 1));
}

void CNSSC::LoadDicePictures(int set) {
    std::array<table::PictureFile, 12> files;
    for (int face = 1; face <= 6; ++face) {
        files[U(face - 1)] = {
            &m_dicePic[U(face)],
            table::PictureSetFile("files/backgammon/dice/", set, "/" + std::to_string(face) + ".gif")};
        files[U(face + 5)] = {
            &m_diceUsedPic[U(face)],
            table::PictureSetFile("files/backgammon/dice/", set, "/_" + std::to_string(face) + ".gif")};
    }
    table::LoadPictureSetQuietly(files);
}

void CNSSC::InvalidateDice() {
    if (!m_pView || !IsPlayer(m_SeatOnTurn)) return;
    const CPoint d = m_dicePoint[U(m_SeatOnTurn)];
    m_pView->InvalidateTableRect(CRect(d.x - 12, d.y - 12, d.x + 24, d.y + 24), false);
}

// ---- the table ----------------------------------------------------------------------------------

void CNSSC::Draw(CDC* dc) {
    if (!dc) return;
    LudoShowAt(m_boardPic, dc, kLudoBoardAt);
    DrawSeatNames(dc);
    if (m_Online) {
        DrawPauseInfo(dc);
        DrawRatingBars(dc);
    }
    DrawDice(dc);
    for (int p = 1; p <= kPlayers; ++p)
        for (int k = 1; k <= kPieces; ++k) {
            if (p == 1 && k == m_draggedPiece) continue;
            const CPoint at = m_piecePoint[p][k];
            LudoShowAt(m_piecePic[p][k], dc, CPoint(at.x - kLudoPieceHalf, at.y - kLudoPieceHalf));
        }
    DrawTargetMark(dc);
    if (m_draggedPiece >= 1 && m_draggedPiece <= kPieces) {
        const CPoint at = m_piecePoint[1][m_draggedPiece];
        LudoShowAt(m_piecePic[1][m_draggedPiece], dc, CPoint(at.x - kLudoPieceHalf, at.y - kLudoPieceHalf));
    }
    if (m_Online) {
        DrawPlayerInfo(dc, m_pView ? m_pView->CurrentGameId() : std::string("NSSC"));
        SelectFontSize(dc, -11);
        for (int s = 1; s <= kPlayers; ++s)
            if (!m_ChatText[U(s)].empty()) DrawTextLines(dc, s, m_ChatText[U(s)]);
    }
}

void CNSSC::DrawDice(CDC* dc) {
    if (!IsPlayer(m_SeatOnTurn) || m_lastThrow < 1 || m_lastThrow > 6) return;
    const CPoint d = m_dicePoint[U(m_SeatOnTurn)];
    CPicture& face = m_dieValue == m_lastThrow ? m_dicePic[U(m_lastThrow)] : m_diceUsedPic[U(m_lastThrow)];
    LudoShow(face, dc, CRect(d.x - 12, d.y - 12, d.x + 12, d.y + 12));
}

void CNSSC::DrawPauseInfo(CDC* dc) {
    if (!m_Online || m_Watching) return;
    if (PauseOffered() && m_Phase == 1 && m_SeatOnTurn == 1) {
        DrawNameBox(dc, std::to_string(m_TurnCountdown), 700, 486);
        if (m_ExtraTimeUsed == 0)
            LudoShow(m_ExtraTimeBitmap, dc,
                     CRect(kLudoPauseAt.x, kLudoPauseAt.y, kLudoPauseAt.x + 20, kLudoPauseAt.y + 20));
    }
    if (m_Phase == 1 && m_SeatOnTurn != 1 && !m_Pause.empty() && m_TurnCountdown % 2 == 0)
        DrawNameBox(dc, Tr("Pause") + ": " + m_Pause, 650, 486);
}

void CNSSC::DrawTargetMark(CDC* dc) {
    const int t = m_targetCode;
    if (t >= 0 && t < kTrack) {
        LudoShowCentred(m_starPic, dc, m_trackPoint[U(t)]);
    } else if (t >= HomeCode(1, 1) && t <= HomeCode(1, 5)) {
        LudoShowCentred(m_starPic, dc, m_homePoint[1][t % 10]);
    } else if (t == HomeCode(1, 6)) {
        for (int s = 6; s <= 9; ++s)
            if (m_finishTaken[1][s] == 0) LudoShowCentred(m_starPic, dc, m_homePoint[1][s]);
    }
}

// ---- the mouse ----------------------------------------------------------------------------------

namespace {
// Where the dragged piece of player 1 may go: what a pick-up marks and a drop tests.
int LudoTargetOf(int c, int v) {
    if (c > 200) return 0;
    if (c >= 0 && c < 100) {
        if (c + v < kTrack) return c + v;
        const int k = c + v - 55;
        return k < 6 ? 110 + k : 116;
    }
    if (c > 100 && c < 200) {
        const int k = c % 10 + v;
        return k < 6 ? c + v : 116;
    }
    return -1;
}

// 13 pixels around the point(s) a target code marks.
void LudoInvalidateTarget(CNSSC& g, int target) {
    if (target >= 0 && target < kTrack) {
        g.InvalidateAround(g.m_trackPoint[U(target)], 13);
    } else if (target >= HomeCode(1, 1) && target <= HomeCode(1, 5)) {
        g.InvalidateAround(g.m_homePoint[1][target % 10], 13);
    } else if (target == HomeCode(1, 6)) {
        for (int s = 6; s <= 9; ++s)
            g.InvalidateAround(g.m_homePoint[1][s], 13);
    }
}
} // namespace

void CNSSC::OnLButtonDown(CGameHost* view, CPoint point) {
    CGameHost* host = view ? view : m_pView;
    if (m_Online) {
        for (int s = 1; s <= kPlayers; ++s) {
            if (m_ChatText[U(s)].empty()) continue;
            m_ChatText[U(s)].clear();
            const CPoint at = m_BalloonPos[U(s)];
            if (host) host->InvalidateTableRect(CRect(at.x - 10, at.y - 80, at.x + 600, at.y + 20), true);
        }
        for (int s = m_Watching ? 1 : 2; s <= kPlayers; ++s) {
            if (!m_ShowInfo[U(s)]) continue;
            m_ShowInfo[U(s)] = false;
            platform::OpenWebPage(onlinetext::UserPage(Tr("domain"), m_Name[U(s)], GetLanguage()));
        }
    }
    if (m_Watching) return;
    if (m_Online && PauseOffered() && m_Phase == 1 && m_SeatOnTurn == 1 && m_ExtraTimeRect.PtInRect(point) &&
        m_ExtraTimeUsed == 0) {
        m_ExtraTimeUsed = 1;
        m_TurnCountdown = 180;
        if (host) host->InvalidateTableRect(CRect(676, 475, 732, 505), false);
        SendGame("*|A|" + m_Name[1]);
    }
    if (m_SeatOnTurn == 1 && m_draggedPiece == 0 && m_throwPending) {
        for (int k = 1; k <= kPieces; ++k) {
            if (!LudoWithin11(point, m_piecePoint[1][k])) continue;
            if (CanMovePiece(1, k) && m_dieValue > 0) {
                m_TimeoutCount = 0;
                const int c = m_pos[1][k];
                m_targetCode = LudoTargetOf(c, m_dieValue);
                LudoInvalidateTarget(*this, m_targetCode);
                // From a stack the highest-numbered piece is lifted.
                m_draggedPiece = k;
                for (int i = kPieces; i >= 1; --i)
                    if (m_pos[1][i] == c) {
                        m_draggedPiece = i;
                        break;
                    }
                m_pickUpPoint = m_piecePoint[1][m_draggedPiece];
            }
            return;
        }
    }
    // A throw belongs to a game in play: none between games.
    if (!m_throwPending && m_SeatOnTurn == 1 && m_Phase == 1 && LudoOnDie(point, m_dicePoint[1])) {
        m_TimeoutCount = 0;
        ThrowDice(-1);
    }
}

void CNSSC::OnMouseMove(CGameHost*, CPoint point) {
    if (m_Watching || m_draggedPiece < 1 || m_draggedPiece > kPieces) return;
    CPoint& at = m_piecePoint[1][m_draggedPiece];
    const CPoint old = at;
    InvalidateAround(old, 13);
    at = point;
    InvalidateAround(at, 13);
    InvalidateAround(old, 13);
}

void CNSSC::OnLButtonUp(CGameHost*, CPoint point) {
    if (m_Watching) return;
    const int d = m_draggedPiece;
    int slot = 0; // 0: no drop test held
    if (d >= 1 && d <= kPieces) {
        const int c = m_pos[1][d];
        const int v = m_dieValue;
        auto finishSlot = [&] {
            for (int s = 6; s <= 9; ++s)
                if (LudoWithin11(point, m_homePoint[1][s]) && m_finishTaken[1][s] == 0) return s;
            return 0;
        };
        auto homeSlot = [&](int k) {
            if (k <= 5) return k >= 1 && LudoWithin11(point, m_homePoint[1][k]) ? -1 : 0;
            return k == 6 ? finishSlot() : 0;
        };
        if (c > 200) {
            if (LudoWithin11(point, m_trackPoint[0])) slot = -1;
        } else if (c >= 0 && c <= 99) {
            if (c + v < kTrack)
                slot = LudoWithin11(point, m_trackPoint[U(c + v)]) ? -1 : 0;
            else
                slot = homeSlot(c + v - 55);
        } else if (c >= 100 && c <= 199) {
            slot = homeSlot(c % 10 + v);
        }
        if (slot == 0) {
            // Back where it was picked up.
            CPoint& at = m_piecePoint[1][d];
            const CPoint previous = at;
            at = PointOfCode(c);
            const int target = m_targetCode;
            m_targetCode = -1;
            InvalidateAround(at, 13);
            LudoInvalidateTarget(*this, target);
            InvalidateAround(previous, 13);
            at = m_pickUpPoint;
            InvalidateAround(at, 17);
        }
    }
    m_pickUpPoint = CPoint(-1, -1);
    m_targetCode = -1;
    m_draggedPiece = 0;
    // The move comes last: it may end the game and retire this object.
    if (slot != 0) MovePiece(d, 1, slot);
}

void CNSSC::OnLButtonDblClk(CPoint point) {
    if (m_Watching || m_SeatOnTurn != 1 || m_draggedPiece != 0 || !m_throwPending) return;
    for (int k = 1; k <= kPieces; ++k)
        if (LudoWithin11(point, m_piecePoint[1][k]) && CanMovePiece(1, k)) {
            m_TimeoutCount = 0;
            MovePiece(k, 1, -1);
            return;
        }
}

void CNSSC::OnRButtonDown(CGameHost* view, CPoint point) {
    CGameHost* host = view ? view : m_pView;
    if (IsPlayer(m_SeatOnTurn) && LudoStrictlyOnDie(point, m_dicePoint[U(m_SeatOnTurn)])) {
        const int current = platform::GetOptionInt("dice", 1);
        const int next = NextPictureSet(current, "dice");
        if (next != current) {
            platform::WriteProfileInt(platform::kOptions, "dice", next);
            LoadDicePictures(next);
            InvalidateDice();
        }
        return;
    }
    if (!m_Watching || !host) return;
    for (int s = 2; s <= kPlayers; ++s) {
        const std::string& name = m_Name[U(s)];
        if (!LudoComputerName(name)) continue;
        int w = static_cast<int>(name.size()) * 8;
        if (std::unique_ptr<CDC> dc = host->GetTableDC()) w = dc->GetTextExtent(name).cx;
        const CPoint at = m_NamePos[U(s)];
        if (point.x >= at.x && point.x < at.x + w && point.y >= at.y && point.y < at.y + 20) {
            host->LeaveTable();
            return;
        }
    }
}

CGameHost::HoverCursor CNSSC::HoverAt(CPoint p) {
    if (m_Watching || m_SeatOnTurn != 1 || m_Phase != 1) return CGameHost::HoverCursor::None;
    if (!m_throwPending)
        return LudoOnDie(p, m_dicePoint[1]) ? CGameHost::HoverCursor::Hand : CGameHost::HoverCursor::None;
    if (m_draggedPiece != 0) return CGameHost::HoverCursor::Grab;
    for (int k = 1; k <= kPieces; ++k) {
        const int dx = p.x - m_piecePoint[1][k].x, dy = p.y - m_piecePoint[1][k].y;
        if (dx * dx + dy * dy < 122 && CanMovePiece(1, k) && m_dieValue > 0)
            return CGameHost::HoverCursor::Hand;
    }
    return CGameHost::HoverCursor::None;
}

bool CNSSC::PauseOffered() const {
    return m_Online && !m_Watching && (AnyPersonSeat() || !m_TableCreator);
}
