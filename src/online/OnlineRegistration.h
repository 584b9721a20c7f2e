#pragma once
// The online registration dialog: a new account's details, checked, then sent as "I".
#include <string>

#include "platform/Dialog.h"

class COnlineRegistration : public CDialog {
public:
    COnlineRegistration();
    ~COnlineRegistration() override;

    std::string m_strUsername; // of the registration last sent
    std::string m_strPassword;
};
