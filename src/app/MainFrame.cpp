#include "app/MainFrame.h"

#include "app/PlenvoApp.h"
#include "platform/App.h"
#include "platform/Log.h"
#include "res/Resources.h"
#include "view/PlenvoView.h"

CMainFrame::CMainFrame() = default;

CMainFrame::~CMainFrame() = default;

bool CMainFrame::LoadFrame() {
    // The view's pictures and cursors are read while the fonts are still being read (see AwaitFonts).
    auto view = std::make_unique<CPlenvoView>();
    if (!CreateFrame(res::String(res::IDS_APP_TITLE), res::MainMenu(), res::MainAccelerators())) return false;
    m_pView = std::move(view);
    if (!m_pView->Create(this)) return false;
    SetView(m_pView.get());
    return true;
}

CChatBar& CMainFrame::ChatBar() {
    if (!m_chatBarMade) {
        m_chatBarMade = true;
        if (!m_wndChatBar.Create(this, DockSide::Bottom)) {
            platform::Log("frame", "Failed to create dialog bar from CChatBar class");
            return m_wndChatBar;
        }
        ShowControlBar(&m_wndChatBar, false);
        m_wndChatBar.SetFontOnChildren(g_DialogFont.GetFont());
        m_wndChatBar.SetLabels(); // the language's texts, as a change of language sets them
    }
    return m_wndChatBar;
}

CInfoBar& CMainFrame::InfoBar() {
    if (!m_infoBarMade) {
        m_infoBarMade = true;
        if (!m_wndInfoBar.Create(this, DockSide::Right)) {
            platform::Log("frame", "Failed to create dialog bar from CInfoBar class");
            return m_wndInfoBar;
        }
        ShowControlBar(&m_wndInfoBar, false);
        m_wndInfoBar.SetFontOnChildren(g_DialogFont.GetFont());
        m_wndInfoBar.Setup();
    }
    return m_wndInfoBar;
}

bool CMainFrame::OnCommand(int id) {
    if (id == res::ID_APP_EXIT) {
        OnAppExit();
        return true;
    }
    return CFrameWnd::OnCommand(id);
}

// Exit ends the process at once: no window is destroyed, so no leave message goes out.
void CMainFrame::OnAppExit() { platform::ExitProcess(0); }
