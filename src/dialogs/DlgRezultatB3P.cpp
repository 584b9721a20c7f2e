#include "dialogs/DlgRezultatB3P.h"

#include "app/Main.h"
#include "app/PlenvoApp.h"
#include "dialogs/DialogCommon.h"
#include "dialogs/ResultControls.h"

namespace rezultatb3p {
constexpr int IDC_RESULT_GROUP = 1091;
constexpr int kAnnounceBoxes[4][2] = {{0, 0}, {1030, 1031}, {1036, 1037}, {1033, 1034}};
} // namespace rezultatb3p

CDlgRezultatB3P::CDlgRezultatB3P(CWnd* parent) : CDlgRezultatBase(IDD, parent) {}

void CDlgRezultatB3P::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, 1053, m_strName1);
    DDX_Text(pDX, 1024, m_strName3);
    DDX_Text(pDX, 1027, m_strName2);
    DDX_Text(pDX, 1029, m_strBelote1);
    DDX_Text(pDX, 1035, m_strBelote2);
    DDX_Text(pDX, 1032, m_strBelote3);
    DDX_Text(pDX, 1071, m_nResult1);
    DDX_Text(pDX, 1072, m_nResult2);
    DDX_Text(pDX, 1073, m_nResult3);
    DDX_Text(pDX, 1068, m_nPoints1);
    DDX_Text(pDX, 1069, m_nPoints2);
    DDX_Text(pDX, 1070, m_nPoints3);
    DDX_Text(pDX, 1030, m_strAnnounce1A);
    DDX_Text(pDX, 1036, m_strAnnounce2A);
    DDX_Text(pDX, 1033, m_strAnnounce3A);
    DDX_Text(pDX, 1031, m_strAnnounce1B);
    DDX_Text(pDX, 1037, m_strAnnounce2B);
    DDX_Text(pDX, 1034, m_strAnnounce3B);
    DDX_Text(pDX, 1051, m_strRemarks);
}

bool CDlgRezultatB3P::OnInitDialog() {
    CDialog::OnInitDialog();
    SetFontOnChildren(g_DialogFont.GetFont());
    SetWindowText(CMain::Tr("Scoring"));
    SetDlgItemText(resultdlg::IDC_DETAILS, CMain::Tr("Details"));
    SetDlgItemText(resultdlg::IDC_TOTAL, CMain::Tr("Total"));
    SetDlgItemText(rezultatb3p::IDC_RESULT_GROUP, CMain::Tr("Scoring"));
    SetDlgItemText(IDOK, CMain::Tr("OK"));
    GreyAnnouncements(m_bAnnounceCounts, rezultatb3p::kAnnounceBoxes, 3);
    m_bDetailsOpen = false;
    // The focus starts on OK, the one default button, so Enter closes the sheet.
    GotoDlgCtrl(IDOK);
    return false;
}

void CDlgRezultatB3P::OnDetails() {
    m_dlgDetails.m_strName1 = m_strName1;
    m_dlgDetails.m_strName2 = m_strName2;
    m_dlgDetails.m_strName3 = m_strName3;
    ShowDetails("Belot3", m_nTrickWinner, m_nTrickCards, 24);
}
