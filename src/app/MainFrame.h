#pragma once
// The fixed-size main window: the table view and two dialog bars that start hidden and are built
// when first asked for, so that start-up builds neither.
#include <memory>

#include "app/InfoBar.h"
#include "online/ChatBar.h"
#include "platform/Frame.h"

class CPlenvoView;

class CMainFrame : public CFrameWnd {
public:
    CMainFrame();
    ~CMainFrame() override;
    // Creates the window with the menu of the document template, the view and both bars.
    bool LoadFrame();
    CPlenvoView* View() const { return m_pView.get(); }
    bool OnCommand(int id) override;
    void OnAppExit();

    // Each builds its bar (hidden, docked) on the first call.
    CChatBar& ChatBar();
    CInfoBar& InfoBar();
    bool HasChatBar() const { return m_chatBarMade; }
    bool HasInfoBar() const { return m_infoBarMade; }
    // Without building a bar.
    bool IsChatBarVisible() const { return m_chatBarMade && IsBarVisible(&m_wndChatBar); }
    bool IsInfoBarVisible() const { return m_infoBarMade && IsBarVisible(&m_wndInfoBar); }

private:
    CChatBar m_wndChatBar;
    CInfoBar m_wndInfoBar;
    bool m_chatBarMade = false;
    bool m_infoBarMade = false;
    std::unique_ptr<CPlenvoView> m_pView;
};
