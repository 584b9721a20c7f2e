#pragma once
// The friends and ignore list editor.
#include <string>

#include "platform/Dialog.h"

class CPlenvoView;

class CPlayersFilter : public CDialog {
public:
    CPlayersFilter();
    ~CPlayersFilter() override;
    void SetView(CPlenvoView* view) { m_pView = view; }
    // Appends the name to the list and saves the list under m_strProfileKey.
    void AddName(const std::string& name);

    std::string m_strMode;       // "ignore_list" or "friends"
    std::string m_strProfileKey; // where the list is saved
    bool m_bOpen = false;
    CPlenvoView* m_pView = nullptr;
};
