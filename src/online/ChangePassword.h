#pragma once
// The password change dialog: the old password and the new one twice, checked before OK.
#include <string>

#include "platform/Dialog.h"

class CChangePassword : public CDialog {
public:
    static constexpr int IDD = 351;
    explicit CChangePassword(CWnd* parent = nullptr);

    std::string m_strOldPassword;
    std::string m_strNewPassword;
    std::string m_strRetypePassword;
};
