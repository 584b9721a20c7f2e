#pragma once
// The host's seat dialog: people who ask to join are listed, and the host puts them or computer
// players on the seats before the game starts.
#include <array>
#include <string>

#include "platform/Dialog.h"

class CPlenvoView;

class CDlg432Players : public CDialog {
public:
    CDlg432Players();
    ~CDlg432Players() override;
    void SetView(CPlenvoView* view) { m_pView = view; }
    // A person asks to join the table.
    void AddUser(const std::string& name);
    // Ends an open dialog as Cancel.
    void Close();

    bool m_bOpen = false;
    // Set by the creator before the run; after Start, seats 2..m_nSeats hold a user name or
    // "Computer".
    int m_nSeats = 0;
    std::array<std::string, 5> m_strSeat;
    std::string m_strHostName;
    CPlenvoView* m_pView = nullptr;
};
