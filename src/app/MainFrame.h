#pragma once
// The fixed-size main window: the table view and two dialog bars that start hidden.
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

    CChatBar m_wndChatBar;
    CInfoBar m_wndInfoBar;

private:
    int OnCreate();
    std::unique_ptr<CPlenvoView> m_pView;
};
