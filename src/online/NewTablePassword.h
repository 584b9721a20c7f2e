#pragma once
// The new password of the table the user plays at: collected and checked, the view sends it.
#include <string>

#include "platform/Dialog.h"

class CNewTablePassword : public CDialog {
public:
    static constexpr int IDD = 435;
    static constexpr int IDC_PASSWORD = 1288;
    explicit CNewTablePassword(CWnd* parent = nullptr);
    bool OnInitDialog() override;
    void OnOK() override;
    void OnChanged(int id) override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnChangePassword();

    std::string m_password;
};
