#include "online/ChangePassword.h"

#include "app/Main.h"
#include "app/PlenvoApp.h"
#include "common/TrKey.h"
#include "platform/MessageBox.h"

CChangePassword::CChangePassword(CWnd* parent) : CDialog(IDD, parent) {}

void CChangePassword::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, IDC_OLD_PASSWORD, m_strOldPassword);
    DDV_MaxChars(pDX, m_strOldPassword, kMaxPassword);
    DDX_Text(pDX, IDC_NEW_PASSWORD, m_strNewPassword);
    DDV_MaxChars(pDX, m_strNewPassword, kMaxPassword);
    DDX_Text(pDX, IDC_RETYPE_PASSWORD, m_strRetypePassword);
    DDV_MaxChars(pDX, m_strRetypePassword, kMaxPassword);
}

bool CChangePassword::OnInitDialog() {
    CDialog::OnInitDialog();
    SetFontOnChildren(g_DialogFont.GetFont());
    SetWindowText(CMain::Tr("Change Password"));
    SetDlgItemText(IDC_OLD_LABEL, CMain::Tr("Old Password"));
    SetDlgItemText(IDC_NEW_LABEL, CMain::Tr("New Password"));
    SetDlgItemText(IDC_RETYPE_LABEL, CMain::Tr("Retype password"));
    SetDlgItemText(IDC_SAVE, CMain::Tr("Save"));
    SetDlgItemText(IDCANCEL, CMain::Tr("Exit"));
    m_strOldPassword.clear();
    m_strNewPassword.clear();
    m_strRetypePassword.clear();
    return true;
}

std::string CChangePassword::CheckPasswords(const std::string& oldPassword, const std::string& newPassword,
                                            const std::string& retype) {
    // An empty old password can never be right; the server would only refuse it later.
    if (oldPassword.empty()) return TrKey("Please enter your old password");
    if (newPassword.size() < 3) return TrKey("The password must be greater than 2 chars");
    if (!CMain::IsValidLoginText(newPassword)) return TrKey("Unacceptable characters in the password");
    if (retype != newPassword)
        return TrKey("The second password that you provided is different from the first one");
    return "";
}

void CChangePassword::OnClicked(int id) {
    if (id == IDC_SAVE) {
        OnSave();
        return;
    }
    CDialog::OnClicked(id);
}

// Enter reaches Save as the default button; an IDOK from elsewhere gets the same checks.
void CChangePassword::OnOK() {
    OnSave();
}

void CChangePassword::OnSave() {
    if (!UpdateData(true)) return;
    if (const std::string problem = CheckPasswords(m_strOldPassword, m_strNewPassword, m_strRetypePassword);
        !problem.empty()) {
        platform::AfxMessageBox(CMain::Tr(problem), MB_OK);
        if (m_strOldPassword.empty()) GotoDlgCtrl(IDC_OLD_PASSWORD);
        return;
    }
    EndDialog(IDOK);
}
