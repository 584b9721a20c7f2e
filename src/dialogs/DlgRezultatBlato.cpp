#include "dialogs/DlgRezultatBlato.h"

#include "app/Main.h"
#include "app/PlenvoApp.h"

CDlgRezultatBlato::CDlgRezultatBlato(CWnd* parent) : CDialog(IDD, parent) {}

void CDlgRezultatBlato::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, 1025, m_nBalance1);
    DDX_Text(pDX, 1026, m_nBalance2);
    DDX_Text(pDX, 1021, m_nBalance3);
}

bool CDlgRezultatBlato::OnInitDialog() {
    CDialog::OnInitDialog();
    SetFontOnChildren(g_DialogFont.GetFont());
    SetWindowText(CMain::Tr("Scoring"));
    SetDlgItemText(1119, m_strNames[1]);
    SetDlgItemText(1120, m_strNames[2]);
    SetDlgItemText(1121, m_strNames[3]);
    SetDlgItemText(IDOK, CMain::Tr("OK"));
    return true;
}

void CDlgRezultatBlato::Close() {
    if (IsModalRunning()) OnOK();
}
