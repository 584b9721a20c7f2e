#pragma once
// The password change dialog: the old password and the new one twice, checked before OK.
#include <string>

#include "platform/Dialog.h"

class CChangePassword : public CDialog {
public:
    static constexpr int IDD = 351;
    static constexpr int IDC_OLD_PASSWORD = 1025;
    static constexpr int IDC_NEW_PASSWORD = 1026;
    static constexpr int IDC_RETYPE_PASSWORD = 1021;
    static constexpr int IDC_OLD_LABEL = 1162;
    static constexpr int IDC_NEW_LABEL = 1163;
    static constexpr int IDC_RETYPE_LABEL = 1164;
    static constexpr int IDC_SAVE = 1161;
    static constexpr int kMaxPassword = 12;
    explicit CChangePassword(CWnd* parent = nullptr);

    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnClicked(int id) override;
    void OnOK() override;
    void OnSave();
    // The English text of the first thing wrong with the entries, "" when they may be sent.
    static std::string CheckPasswords(const std::string& oldPassword, const std::string& newPassword,
                                      const std::string& retype);

    std::string m_strOldPassword;
    std::string m_strNewPassword;
    std::string m_strRetypePassword;
};
