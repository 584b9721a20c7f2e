#pragma once
// The chat bar at the bottom of the main frame, used during online play.
#include <string>

#include "platform/Frame.h"
#include "res/Resources.h"

class CPlenvoView;

class CChatBar : public CDialogBar {
public:
    CChatBar() : CDialogBar(res::IDD_CHATBAR) {}

    virtual void InitBar(bool watcher) {}
    void SetView(CPlenvoView* view) { m_pView = view; }
    // The texts again after a change of language.
    void SetLabels() {}
    void AddChatLine(const std::string& line) {}
    void AddWatcher(const std::string& name) {}
    void RemoveWatcher(const std::string& name) {}
    // Empties the list of the table's watchers.
    void ClearWatchers() {}
    void SetChatAllowed(bool allowed) {}
    void SetWatcherChat(const std::string& name, bool allowed, bool send) {}
    bool IsWatcherChatAllowed(const std::string& name) const { return true; }
    void UpdateButtons() {}

    std::string m_strOwnName;
    bool m_bWatcher = false;
    CPlenvoView* m_pView = nullptr;
};
