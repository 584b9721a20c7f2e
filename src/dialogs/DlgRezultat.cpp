#include "dialogs/DlgRezultat.h"

#include "app/Main.h"
#include "app/PlenvoApp.h"
#include "dialogs/DialogCommon.h"
#include "dialogs/ResultControls.h"

namespace rezultat {
constexpr int IDC_TOTAL1 = 1089;
constexpr int IDC_TOTAL2 = 1090;
constexpr int IDC_RESULT_LABEL = 1091;
// The announcement boxes of seats 1..4, first and second.
constexpr int kAnnounceBoxes[5][2] = {{0, 0}, {1030, 1031}, {1036, 1037}, {1033, 1034}, {1039, 1040}};
} // namespace rezultat

std::string BeloteText(int count) {
    if (count <= 0) return "";
    return std::to_string(count) + " " + CMain::TrCount(count, "Belote", "Belotes");
}

CDlgRezultat::CDlgRezultat(CWnd* parent) : CDlgRezultatBase(IDD, parent) {}

void CDlgRezultat::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, 1029, m_strBelote1);
    DDX_Text(pDX, 1035, m_strBelote2);
    DDX_Text(pDX, 1032, m_strBelote3);
    DDX_Text(pDX, 1038, m_strBelote4);
    DDX_Text(pDX, 1056, m_nResult1);
    DDX_Text(pDX, 1057, m_nResult2);
    DDX_Text(pDX, 1051, m_strRemarks);
    DDX_Text(pDX, 1053, m_strName1);
    DDX_Text(pDX, 1027, m_strName2);
    DDX_Text(pDX, 1024, m_strName3);
    DDX_Text(pDX, 1028, m_strName4);
    DDX_Text(pDX, 1054, m_nPoints1);
    DDX_Text(pDX, 1055, m_nPoints2);
    DDX_Text(pDX, 1030, m_strAnnounce1A);
    DDX_Text(pDX, 1039, m_strAnnounce4A);
    DDX_Text(pDX, 1036, m_strAnnounce2A);
    DDX_Text(pDX, 1033, m_strAnnounce3A);
    DDX_Text(pDX, 1031, m_strAnnounce1B);
    DDX_Text(pDX, 1037, m_strAnnounce2B);
    DDX_Text(pDX, 1034, m_strAnnounce3B);
    DDX_Text(pDX, 1040, m_strAnnounce4B);
}

bool CDlgRezultat::OnInitDialog() {
    CDialog::OnInitDialog();
    SetFontOnChildren(g_DialogFont.GetFont());
    SetWindowText(CMain::Tr("Scoring"));
    SetDlgItemText(resultdlg::IDC_DETAILS, CMain::Tr("Details"));
    SetDlgItemText(rezultat::IDC_TOTAL1, CMain::Tr("Total"));
    SetDlgItemText(rezultat::IDC_TOTAL2, CMain::Tr("Total"));
    SetDlgItemText(rezultat::IDC_RESULT_LABEL, CMain::Tr("Scoring") + " :");
    dialogs::FitLabelHeight(this, rezultat::IDC_RESULT_LABEL);
    SetDlgItemText(IDOK, CMain::Tr("OK"));
    GreyAnnouncements(m_bAnnounceCounts, rezultat::kAnnounceBoxes, 4);
    m_bDetailsOpen = false;
    // The focus starts on OK, the one default button, so Enter closes the sheet.
    GotoDlgCtrl(IDOK);
    return false;
}

void CDlgRezultat::OnDetails() {
    m_dlgDetails.m_strName1 = m_strName1;
    m_dlgDetails.m_strName2 = m_strName2;
    m_dlgDetails.m_strName3 = m_strName3;
    m_dlgDetails.m_strName4 = m_strName4;
    ShowDetails("Belot4", m_nTrickWinner, m_nTrickCards, 32);
}
