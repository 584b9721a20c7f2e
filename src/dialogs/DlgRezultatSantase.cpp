#include "dialogs/DlgRezultatSantase.h"

#include "app/Main.h"
#include "app/PlenvoApp.h"
#include "dialogs/ResultControls.h"

CDlgRezultatSantase::CDlgRezultatSantase(CWnd* parent) : CDialog(IDD, parent) {}

CDlgRezultatSantase::~CDlgRezultatSantase() { m_bShown = false; }

void CDlgRezultatSantase::DoDataExchange(CDataExchange* pDX) {
    // A sheet refreshed while open follows the new deal's points too.
    if (!pDX->m_bSaveAndValidate && GetDlgItem(resultdlg::IDC_DETAILS))
        EnableDlgItem(resultdlg::IDC_DETAILS, DetailsAvailable());
    DDX_Text(pDX, 1069, m_nDealPoints2);
    DDX_Text(pDX, 1068, m_nDealPoints1);
    DDX_Text(pDX, 1056, m_nGamePoints1);
    DDX_Text(pDX, 1057, m_nGamePoints2);
    DDX_Text(pDX, 1114, m_strName1);
    DDX_Text(pDX, 1115, m_strName2);
}

bool CDlgRezultatSantase::OnInitDialog() {
    CDialog::OnInitDialog();
    SetFontOnChildren(g_DialogFont.GetFont());
    SetWindowText(CMain::Tr("Scoring"));
    SetDlgItemText(resultdlg::IDC_DETAILS, CMain::Tr("Details"));
    SetDlgItemText(resultdlg::IDC_TOTAL, CMain::Tr("Total"));
    SetDlgItemText(IDOK, CMain::Tr("OK"));
    m_bDetailsOpen = false;
    UpdateData(false);
    m_bShown = true;
    // The focus starts on the default button, so Enter closes the sheet.
    GotoDlgCtrl(IDOK);
    return false;
}

void CDlgRezultatSantase::OnClicked(int id) {
    if (id == resultdlg::IDC_DETAILS)
        OnDetails();
    else CDialog::OnClicked(id);
}

void CDlgRezultatSantase::OnDetails() {
    for (int i = 1; i <= 12; ++i) m_dlgDetails.m_nTrickWinner[i] = m_nTrickWinner[i];
    for (int i = 1; i <= 24; ++i) m_dlgDetails.m_nCards[i] = m_nTrickCards[i];
    m_dlgDetails.m_strGameId = "Santase";
    m_dlgDetails.m_strName1 = m_strName1;
    m_dlgDetails.m_strName2 = m_strName2;
    m_bDetailsOpen = true;
    m_dlgDetails.DoModal();
    m_bDetailsOpen = false;
    if (IsModalRunning()) GotoDlgCtrl(IDOK);
}

void CDlgRezultatSantase::OnOK() {
    m_bShown = false;
    CDialog::OnOK();
}

void CDlgRezultatSantase::OnDestroy() { m_bShown = false; }

void CDlgRezultatSantase::Close() {
    if (m_bDetailsOpen) m_dlgDetails.Close();
    if (IsModalRunning()) OnOK();
}
