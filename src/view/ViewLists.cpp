// The chat and information bars of the main frame, the Send Message and Bidding commands, and the
// friends and ignore lists.
#include <algorithm>
#include <string>

#include "app/MainFrame.h"
#include "platform/Log.h"
#include "platform/MessageBox.h"
#include "platform/Profile.h"
#include "platform/System.h"
#include "platform/Types.h"
#include "view/PlenvoView.h"

namespace {

bool IsBiddingGame(const std::string& id) {
    return id == "Belot4" || id == "Bridge" || id == "Belot3" || id == "Belot2" || id == "Blato";
}
} // namespace

// ---- bars -----------------------------------------------------------------------------------------

bool CPlenvoView::IsChatBarVisible() const {
    return m_pMainFrame && m_pMainFrame->IsChatBarVisible();
}

bool CPlenvoView::IsInfoBarVisible() const {
    return m_pMainFrame && m_pMainFrame->IsInfoBarVisible();
}

bool CPlenvoView::IsChatBarDocked() const {
    return IsChatBarVisible() && !m_pMainFrame->ChatBar().IsFloating();
}

int CPlenvoView::ChatBarRoomFor(int tableHeight) const {
    if (!m_pMainFrame) return 0;
    // The whole bar below the table, as far as the screen holds the window.
    platform::SystemFacts& sys = platform::System();
    const int spare = sys.ScreenHeight() - sys.CaptionHeight() - sys.MenuBarHeight() - tableHeight;
    return std::clamp(spare, 0, m_pMainFrame->ChatBar().BarSize().cy);
}

void CPlenvoView::ShowChatBar(bool show) {
    CMainFrame* frame = m_pMainFrame;
    if (!frame) return;
    const int ekran = platform::GetProfileInt(platform::kOptions, "ekran", 0);
    const int s = Scale();
    const int scb = platform::GetProfileInt(platform::kOptions, "scb", 1);
    const int screenH = platform::System().ScreenHeight();
    if (show && scb == 0) return;
    // The table keeps its size: the frame grows below it for the docked bar and gives that room
    // back when the bar floats or hides.
    const CSize client = frame->GetClientRect().Size();
    const CSize table = ekran == 1 ? CSize(s * 797 / 100, s * 532 / 100) : CSize(client.cx, client.cy - m_ChatBarRoom);
    CSize target = table;
    if (show) {
        CChatBar& bar = frame->ChatBar();
        frame->ShowControlBar(&bar, true);
        frame->DockControlBar(&bar);
        if (screenH * 10 > s * 65) {
            m_ChatBarRoom = ChatBarRoomFor(table.cy);
            target.cy += m_ChatBarRoom;
        } else {
            bar.Float(CPoint(0, screenH - 110));
            target = CSize(client.cx, client.cy - m_ChatBarRoom);
            m_ChatBarRoom = 0;
        }
    } else {
        // Hidden where it is: the next show docks it (or floats it on a low screen) again.
        if (frame->HasChatBar()) frame->ShowControlBar(&frame->ChatBar(), false);
        m_ChatBarRoom = 0;
    }
    if (target != client) frame->SetClientSize(target.cx, target.cy);
}

void CPlenvoView::ShowInfoBar(bool show, bool remember) {
    CMainFrame* frame = m_pMainFrame;
    if (!frame) return;
    const int s = Scale();
    const int screenW = platform::System().ScreenWidth();
    const bool visible = frame->IsInfoBarVisible();
    if (show && !visible && screenW > s * 8) {
        CInfoBar& bar = frame->InfoBar();
        // Always docked at the right: a bar shown where it was last hidden would be off the screen.
        frame->DockControlBar(&bar);
        frame->ShowControlBar(&bar, true);
        // At its present left and top, so that the table and the dialogs over it do not move;
        // only a window that would then run past the screen's right edge moves left, just enough
        // (a window centred for the table alone does).
        if (screenW > s * 11) {
            frame->SetClientSize(s * 1024 / 100 + m_InfoBarWidth, s * 740 / 100 + m_ChatBarRoom, true);
            const CRect outer = frame->GetWindowRect();
            if (outer.right > screenW)
                frame->MoveWindow(std::max(0, screenW - outer.Width()), outer.top, outer.Width(), outer.Height());
        }
    } else if (!show && visible) {
        frame->ShowControlBar(&frame->InfoBar(), false);
        if (screenW > s * 11) frame->SetClientSize(s * 1024 / 100, s * 740 / 100 + m_ChatBarRoom, true);
    }
    if (remember) platform::WriteProfileInt(platform::kOptions, "bidd" + GameId, show ? 1 : 0);
}

void CPlenvoView::OnSendMessage() {
    if (!IsOnlineGame()) return;
    if (IsChatBarVisible()) {
        platform::WriteProfileInt(platform::kOptions, "scb", 0);
        ShowChatBar(false);
    } else {
        platform::WriteProfileInt(platform::kOptions, "scb", 1);
        ShowChatBar(true);
    }
}

void CPlenvoView::OnUpdateBidding(CCmdUI& cmd) {
    cmd.SetCheck(IsInfoBarVisible() ? 1 : 0);
    cmd.SetText(CMain::Tr("Bidding"));
    cmd.Enable(CurrentGame() && IsBiddingGame(GameId));
}

void CPlenvoView::OnBidding() {
    ShowInfoBar(!IsInfoBarVisible(), true);
}

// ---- friends and ignore lists ---------------------------------------------------------------------

bool CPlenvoView::IsAcceptableListName(const std::string& name) {
    return !name.empty() && name.find('|') == std::string::npos && name.find(';') == std::string::npos;
}

void CPlenvoView::ParseNameList(const std::string& stored, NameList& list) {
    // Each name ends with ";": an empty one keeps its slot free, and text after the last ";" is
    // not a name.
    list.name.fill(std::string());
    std::size_t slot = 0, start = 0;
    while (slot < list.name.size()) {
        const std::size_t end = stored.find(';', start);
        if (end == std::string::npos) break;
        list.name[slot++] = stored.substr(start, end - start);
        start = end + 1;
    }
}

void CPlenvoView::LoadIgnoreList(const std::string& user) {
    ParseNameList(platform::GetProfileString(platform::kOptions, "ignore_list_" + user, ""),
                  m_pHelper->m_IgnoreList);
}

void CPlenvoView::LoadFriendsList(const std::string& user) {
    ParseNameList(platform::GetProfileString(platform::kOptions, "friends_list_" + user, ""),
                  m_pHelper->m_FriendsList);
}

bool CPlenvoView::AddToIgnoreList(const std::string& name) {
    if (!IsAcceptableListName(name)) {
        platform::Log("view", "ignore list: refused name \"" + name + "\"");
        return false;
    }
    const std::string key = "ignore_list_" + m_UserName;
    platform::WriteProfileString(platform::kOptions, key,
                                 platform::GetProfileString(platform::kOptions, key, "") + name + ";");
    LoadIgnoreList(m_UserName);
    SendGame("*|M|+|" + name);
    return true;
}

namespace {
bool IsGuestUser(const CPlenvoView& v) {
    return v.m_IsGuest ? v.m_IsGuest(v.m_UserName) : v.m_UserName.empty();
}
} // namespace

void CPlenvoView::OnIgnoreList() {
    if (IsGuestUser(*this)) {
        platform::AfxMessageBox(
            CMain::Tr("To be able to add users to Ignore List you must log in with your username."), MB_OK);
        return;
    }
    if (m_RunPlayersFilter) m_RunPlayersFilter("ignore_list", "ignore_list_" + m_UserName);
    LoadIgnoreList(m_UserName);
}

void CPlenvoView::OnFriendsList() {
    if (IsGuestUser(*this)) {
        platform::AfxMessageBox(CMain::Tr("In order to add friends you need to log in with your username."),
                                MB_OK);
        return;
    }
    if (m_RunPlayersFilter) m_RunPlayersFilter("friends", "friends_list_" + m_UserName);
    LoadFriendsList(m_UserName);
}
