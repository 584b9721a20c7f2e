#include "online/NewTablePassword.h"

#include "app/Main.h"
#include "app/PlenvoApp.h"
#include "online/DlgOnline.h"
#include "platform/MessageBox.h"

CNewTablePassword::CNewTablePassword(CWnd* parent) : CDialog(IDD, parent) {}

void CNewTablePassword::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, IDC_PASSWORD, m_password);
    if (m_password.size() > 15) m_password.resize(15);
}

bool CNewTablePassword::OnInitDialog() {
    if (m_password.size() > 15) m_password.resize(15);
    CDialog::OnInitDialog();
    SetFontOnChildren(g_DialogFont.GetFont());
    SetWindowText(CMain::Tr("New Table Password"));
    SetDlgItemText(IDOK, CMain::Tr("OK"));
    SetDlgItemText(IDCANCEL, CMain::Tr("Cancel"));
    if (auto* e = Item<CEdit>(IDC_PASSWORD)) e->SetLimitText(15);
    EnableDlgItem(IDOK, !m_password.empty());
    return true;
}

void CNewTablePassword::OnChangePassword() {
    UpdateData(true);
    EnableDlgItem(IDOK, !m_password.empty());
}

void CNewTablePassword::OnChanged(int id) {
    if (id == IDC_PASSWORD) OnChangePassword();
}

void CNewTablePassword::OnOK() {
    UpdateData(true);
    // The lobby's table password characters hold here too: the password travels inside a message.
    if (CDlgOnline::IsValidTablePassword(m_password)) {
        CDialog::OnOK();
        return;
    }
    platform::MessageBox(this, CMain::Tr("Unacceptable characters in the password"), platform::AppTitle(), MB_OK);
}
