// The backgammon table's mouse: a die rolls, a checker is picked, dragged and dropped or played by a
// double click, the give-up button, the pause, a player's page, and the picture sets.
#include <cstdlib>
#include <memory>
#include <string>

#include "games/GameHost.h"
#include "games/tabla/Tabla.h"
#include "online/OnlineText.h"
#include "platform/DC.h"
#include "platform/Profile.h"
#include "platform/Shell.h"

namespace {

bool TablaOnChecker(CPoint at, CPoint p) {
    return std::abs(p.x - at.x) < 15 && std::abs(p.y - at.y) < 15;
}

// Strictly inside a picture shown at `at`; an empty picture has no inside.
bool TablaInPicture(const CPicture& pic, CPoint at, CPoint p) {
    return p.x > at.x && p.x < at.x + pic.m_Width && p.y > at.y && p.y < at.y + pic.m_Height;
}

} // namespace

bool CTabla::OnDie(CPoint p) const {
    const int half = m_DieSize / 2;
    for (const CPoint& c : m_DiceCentres)
        if (std::abs(p.x - c.x) < half && std::abs(p.y - c.y) < half) return true;
    return false;
}

int CTabla::PickCheckerAt(CPoint p) {
    int picked = -1;
    for (int c = 0; c < 15; ++c)
        if (TablaOnChecker(m_CheckerDrawPos[static_cast<std::size_t>(c)], p) && CanMoveChecker(c)) picked = c;
    return picked;
}

CPoint CTabla::TargetAnchor(int target, bool forClick) {
    if (target < 0 || target > 23) target = 25;
    int x = 0, y = 0;
    if (target < 12) {
        x = 169 + 39 * target;
        x += target < 6 ? -1 : 28;
        y = forClick ? 37 : 17;
    } else {
        x = 169 + 460 - 39 * (target - 12);
        if (target > 17) x -= 28;
        y = forClick ? 472 : 492;
    }
    return {x, y};
}

int CTabla::FindDoubleClickTarget() const {
    int rect = 0;
    for (int i = 0; i < 2 && i < m_nTargetsDistinctCount; ++i) {
        const CPoint at = TargetAnchor(m_TargetsDistinct[static_cast<std::size_t>(i)], true);
        int found = 0;
        for (int k = 0; k < tabla::kBoardEntries; ++k)
            if (m_PointRects[static_cast<std::size_t>(k)].PtInRect(at)) found = k;
        rect = found;
    }
    return rect;
}

void CTabla::OnLButtonDown(CGameHost* view, CPoint p) {
    CGameHost* host = view ? view : m_View;
    if (m_Online) {
        for (int s = 1; s <= 2; ++s) {
            std::string& text = m_ChatText[static_cast<std::size_t>(s)];
            if (text.empty()) continue;
            text.clear();
            const CPoint at = m_NamePos[static_cast<std::size_t>(s)];
            if (host) host->InvalidateTableRect(CRect(at.x - 50, at.y - 80, at.x + 600, at.y + 20), true);
        }
    }
    for (int s = m_Watching ? 1 : 2; s <= m_PlayerCount && s < kSeatSlots; ++s) {
        bool& hovered = m_ShowInfo[static_cast<std::size_t>(s)];
        if (!hovered) continue;
        hovered = false;
        platform::OpenWebPage(
            onlinetext::UserPage(Tr("domain"), m_Name[static_cast<std::size_t>(s)], GetLanguage()));
    }
    if (!m_Watching) {
        const bool againstPerson = m_Online && (m_OpponentHuman || !m_TableCreator);
        const CRect pause(676, 478, 700, 498);
        if (againstPerson && m_SeatOnTurn == 1 && !m_WaitingFlag && !HasWon(1) && !HasWon(2) &&
            pause.PtInRect(p) && !m_PauseUsed) {
            m_PauseUsed = true;
            m_TurnCountdown = 180;
            SendGame("*|A|" + m_Name[1]);
        }
        if (!m_WaitingFlag) {
            if (m_DiceRolled && m_SeatOnTurn == 1) {
                const int picked = PickCheckerAt(p);
                if (picked >= 0) {
                    m_SelectedChecker = picked;
                    m_TimeoutCount = 0;
                }
            } else if (!m_DiceRolled && m_SeatOnTurn == 1 && OnDie(p) && !RollWaits()) {
                RollDice(-1);
                m_TimeoutCount = 0;
                m_TurnArrow = 1;
                InvalidateDie(3);
                InvalidateDie(1);
            }
        }
        if (m_SelectedChecker >= 0) {
            LegalTargets(m_SelectedChecker);
            if (host) {
                if (std::unique_ptr<CDC> dc = host->GetTableDC()) DrawTargetArrows(dc.get());
            }
        }
    }
    if (CanSurrender() && TablaInPicture(m_SurrenderButton, m_SurrenderButtonPos, p)) Surrender();
}

void CTabla::OnMouseMove(CGameHost* view, CPoint p) {
    if (m_Watching || m_WaitingFlag || m_SeatOnTurn != 1 || m_SelectedChecker < 0) return;
    const bool inBearOff = m_PointRects[24].PtInRect(p) && CanBearOff(1);
    if (!m_BoardDragArea.PtInRect(p) && !inBearOff) return;
    CPoint& drawn = m_CheckerDrawPos[static_cast<std::size_t>(m_SelectedChecker)];
    InvalidateArea(drawn);
    drawn = p;
    InvalidateArea(p);
    if (p.x < 80) OnLButtonUp(view, p);
}

void CTabla::OnLButtonUp(CGameHost* view, CPoint p) {
    (void)view;
    (void)p;
    if (m_Watching || m_WaitingFlag || m_SeatOnTurn != 1 || !m_DiceRolled || m_SelectedChecker < 0) return;
    const CPoint at = m_CheckerDrawPos[static_cast<std::size_t>(m_SelectedChecker)];
    (void)DropChecker(m_SelectedChecker, at.x, at.y);
    InvalidateTargetArrows();
    m_SelectedChecker = -1;
    if (HasWon(1) && !m_WaitingFlag) EndGame(0);
}

void CTabla::OnLButtonDblClk(CPoint p) {
    if (m_Watching || m_WaitingFlag || m_SeatOnTurn != 1 || !m_DiceRolled) return;
    const int picked = PickCheckerAt(p);
    if (picked >= 0) {
        m_SelectedChecker = picked;
        m_TimeoutCount = 0;
    }
    if (m_SelectedChecker < 0) return;
    LegalTargets(m_SelectedChecker);
    const CRect& r = m_PointRects[static_cast<std::size_t>(FindDoubleClickTarget())];
    if (DropChecker(m_SelectedChecker, r.right - 10, r.bottom - 10)) {
        m_SelectedChecker = -1;
        if (HasWon(1) && !m_WaitingFlag) EndGame(0);
    }
}

int CTabla::ChangePictureSet(const std::string& setting) {
    const int n = platform::GetOptionInt(setting, 1);
    const int m = LoadBoardPictures(n, setting);
    if (m == n) return 0;
    platform::WriteProfileInt(platform::kOptions, setting, m);
    return m;
}

void CTabla::OnRButtonDown(CGameHost* view, CPoint p) {
    CGameHost* host = view ? view : m_View;
    if (m_Watching && m_Name[2] == "Computer2" && host) {
        int w = static_cast<int>(m_Name[2].size()) * 8;
        if (std::unique_ptr<CDC> dc = host->GetTableDC()) w = dc->GetTextExtent(m_Name[2]).cx;
        const CPoint at = m_NamePos[2];
        if (p.x >= at.x && p.x <= at.x + w && p.y >= at.y && p.y <= at.y + 20) {
            // The watcher leaves to take the computer's seat; the view asks for it by name.
            const std::string watched = m_Name[1]; // leaving may clear the table's names
            host->LeaveTable();
            host->SetSeatTakeoverName(watched);
        }
    }
    if (OnDie(p)) {
        if (const int set = ChangePictureSet("dice")) {
            LoadDiceImages(set);
            InvalidateDice();
        }
        return;
    }
    for (int c = 0; c < tabla::kCheckers; ++c) {
        if (!TablaOnChecker(m_CheckerDrawPos[static_cast<std::size_t>(c)], p)) continue;
        if (const int set = ChangePictureSet("pools")) {
            LoadPoolImages(set);
            for (int i = 0; i < tabla::kCheckers; ++i)
                SnapChecker(i, 0);
        }
        return;
    }
    if (p.x > 130 && p.x < 130 + m_BoardPicture.m_Width && p.y > 16 && p.y < 16 + m_BoardPicture.m_Height) {
        if (const int set = ChangePictureSet("board")) {
            LoadBoardImages(set);
            InvalidateTable(CRect(130, 16, 130 + m_BoardPicture.m_Width, 16 + m_BoardPicture.m_Height),
                            false);
        }
    }
}

CGameHost::HoverCursor CTabla::HoverBeforeCommon(CPoint p) {
    if (CanSurrender() && TablaInPicture(m_SurrenderButton, m_SurrenderButtonPos, p))
        return CGameHost::HoverCursor::Hand;
    return CGameHost::HoverCursor::None;
}

CGameHost::HoverCursor CTabla::HoverAt(CPoint p) {
    if (m_Watching || m_WaitingFlag || m_SeatOnTurn != 1 || !m_DiceRolled)
        return CGameHost::HoverCursor::None;
    if (m_SelectedChecker >= 0) return CGameHost::HoverCursor::Grab;
    return PickCheckerAt(p) >= 0 ? CGameHost::HoverCursor::Hand : CGameHost::HoverCursor::None;
}
