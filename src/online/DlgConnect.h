#pragma once
// The Connect dialog: user name, password, server, "save" and the guest login. Its members keep the
// login data for the whole run; the view reads them directly.
#include <string>

#include "platform/Dialog.h"

class CDlgConnect : public CDialog {
public:
    CDlgConnect();
    ~CDlgConnect() override;

    std::string m_strMode; // "", "registration" or "noinit"
    std::string m_strUsername;
    std::string m_strPassword;
    std::string m_strServer;
    bool m_bSave = false;
    bool m_bGuest = false;
};
