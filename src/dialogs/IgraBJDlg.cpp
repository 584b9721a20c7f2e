#include "dialogs/IgraBJDlg.h"

namespace {
constexpr int kSixPlayers = 4;
}

void CIgraBJDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Radio(pDX, startdlg::IDC_PLAYERS_2, m_nPlayers);
}

bool CIgraBJDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_nResult = 0;
    InitTexts("Black Jack", {{startdlg::IDC_LOCAL_GAME, "Local Game"},
                             {startdlg::IDC_ONLINE_GAME, "Online Game"},
                             {startdlg::IDC_PLAYERS_BOX, "Number of Players"},
                             {IDCANCEL, "Exit"}});
    m_nPlayers = kSixPlayers;
    UpdateData(false);
    return true;
}

void CIgraBJDlg::OnLocalGame() {
    m_nResult = 1;
    Finish();
    m_nPlayers = kSixPlayers;
}
