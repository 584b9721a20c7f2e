// The chess table: the board, and what the view's common entry points ask of a table.
#include "games/nssc/Chess.h"

#include <algorithm>
#include <memory>

#include "games/GameHost.h"
#include "games/table/Index.h"
#include "online/OnlineText.h"
#include "platform/DC.h"
#include "platform/Shell.h"

namespace {
using table::U;
constexpr CPoint kChessBoardAt{150, 18};
} // namespace

CChess::CChess() = default;
CChess::~CChess() = default;

void CChess::StartLocalGame() {
    m_bLocal = true;
    m_Online = false;
    SetUpPlayers();
}

void CChess::SetUpPlayers() {
    LoadPictures();
}

void CChess::LoadPictures() {
    // A missing board leaves the table empty, without a message.
    m_boardPic.m_File = GetAppDir() + "files/chess/board.gif";
    m_boardPic.Load(m_boardPic.m_File);
}

void CChess::Draw(CDC* dc) {
    if (!dc) return;
    if (m_boardPic.m_Width > 0)
        m_boardPic.Show(dc, CRect(kChessBoardAt.x, kChessBoardAt.y, kChessBoardAt.x + m_boardPic.m_Width,
                                  kChessBoardAt.y + m_boardPic.m_Height));
    DrawSeatNames(dc);
    if (m_Online) {
        DrawRatingBars(dc);
        DrawPlayerInfo(dc, m_pView ? m_pView->CurrentGameId() : std::string("Chess"));
        for (int s = 1; s <= 4; ++s)
            if (!m_ChatText[U(s)].empty()) DrawTextLines(dc, s, m_ChatText[U(s)]);
    }
}

void CChess::OnLButtonDown(CGameHost* view, CPoint point) {
    CGameHost* host = view ? view : m_pView;
    if (!m_Online) return;
    const int seats = std::min(m_PlayerCount, kSeatSlots - 1);
    for (int s = 1; s <= seats; ++s) {
        if (m_ChatText[U(s)].empty()) continue;
        m_ChatText[U(s)].clear();
        const CPoint at = m_NamePos[U(s)];
        if (host) host->InvalidateTableRect(CRect(at.x - 50, at.y - 80, at.x + 600, at.y + 20), true);
    }
    for (int s = m_Watching ? 1 : 2; s <= seats; ++s) {
        if (!m_ShowInfo[U(s)]) continue;
        m_ShowInfo[U(s)] = false;
        platform::OpenWebPage(onlinetext::UserPage(Tr("domain"), m_Name[U(s)], GetLanguage()));
    }
    if (!m_Watching && (m_SeatPerson[2] || !m_TableCreator) && m_SeatOnTurn == 1 &&
        m_ExtraTimeRect.PtInRect(point) && m_ExtraTimeUsed == 0) {
        m_ExtraTimeUsed = 1;
        m_TurnCountdown = 180;
        if (host) host->InvalidateTableRect(CRect(676, 475, 732, 505), false);
        SendGame("*|A|" + m_Name[1]);
    }
}

void CChess::OnRButtonDown(CGameHost* view, CPoint point) {
    CGameHost* host = view ? view : m_pView;
    if (!m_Watching || m_Name[2] != "Computer2" || !host) return;
    int w = static_cast<int>(m_Name[2].size()) * 8;
    if (std::unique_ptr<CDC> dc = host->GetTableDC()) w = dc->GetTextExtent(m_Name[2]).cx;
    const CPoint at = m_NamePos[2];
    if (point.x >= at.x && point.x < at.x + w && point.y >= at.y && point.y < at.y + 20) host->LeaveTable();
}

void CChess::SendGame(const std::string& text) {
    if (m_pView) m_pView->SendGame(text);
}
