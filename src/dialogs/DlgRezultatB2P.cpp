#include "dialogs/DlgRezultatB2P.h"

#include "app/Main.h"
#include "app/PlenvoApp.h"
#include "dialogs/DialogCommon.h"
#include "dialogs/ResultControls.h"

namespace rezultatb2p {
constexpr int IDC_RESULT_LABEL = 1092;
constexpr int kAnnounceBoxes[3][2] = {{0, 0}, {1030, 1031}, {1036, 1037}};
} // namespace rezultatb2p

CDlgRezultatB2P::CDlgRezultatB2P(CWnd* parent) : CDlgRezultatBase(IDD, parent) {}

void CDlgRezultatB2P::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, 1029, m_strBelote1);
    DDX_Text(pDX, 1035, m_strBelote2);
    DDX_Text(pDX, 1071, m_nResult1);
    DDX_Text(pDX, 1072, m_nResult2);
    DDX_Text(pDX, 1053, m_strName1);
    DDX_Text(pDX, 1027, m_strName2);
    DDX_Text(pDX, 1068, m_nPoints1);
    DDX_Text(pDX, 1069, m_nPoints2);
    DDX_Text(pDX, 1030, m_strAnnounce1A);
    DDX_Text(pDX, 1036, m_strAnnounce2A);
    DDX_Text(pDX, 1031, m_strAnnounce1B);
    DDX_Text(pDX, 1037, m_strAnnounce2B);
    DDX_Text(pDX, 1051, m_strRemarks);
}

bool CDlgRezultatB2P::OnInitDialog() {
    CDialog::OnInitDialog();
    SetFontOnChildren(g_DialogFont.GetFont());
    SetWindowText(CMain::Tr("Scoring"));
    SetDlgItemText(resultdlg::IDC_TOTAL, CMain::Tr("Total"));
    SetDlgItemText(rezultatb2p::IDC_RESULT_LABEL, CMain::Tr("Scoring") + " :");
    dialogs::FitLabelHeight(this, rezultatb2p::IDC_RESULT_LABEL);
    SetDlgItemText(IDOK, CMain::Tr("OK"));
    SetDlgItemText(resultdlg::IDC_DETAILS, CMain::Tr("Details"));
    GreyAnnouncements(m_bAnnounceCounts, rezultatb2p::kAnnounceBoxes, 2);
    m_bDetailsOpen = false;
    // The focus starts on OK, the one default button, so Enter closes the sheet.
    GotoDlgCtrl(IDOK);
    return false;
}

void CDlgRezultatB2P::OnDetails() {
    m_dlgDetails.m_strName1 = m_strName1;
    m_dlgDetails.m_strName2 = m_strName2;
    ShowDetails("Belot2", m_nTrickWinner, m_nTrickCards, 16);
}
