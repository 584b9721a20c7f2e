#include "dialogs/IgraBlatoDlg.h"

#include "app/Main.h"
#include "platform/Profile.h"

int CIgraBlatoDlg::TypeOf(int stored) {
    return stored == 9 ? 1 : stored == 21 ? 2 : 0;
}

int CIgraBlatoDlg::RoundsOf(int type) {
    return type == 1 ? 9 : type == 2 ? 21 : 15;
}

void CIgraBlatoDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Radio(pDX, startdlg::IDC_PLAYERS_2, m_nType);
}

bool CIgraBlatoDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_nResult = 0;
    InitTexts("Sergeant Major (3-5-8)", {{startdlg::IDC_LOCAL_GAME, "Local Game"},
                                         {startdlg::IDC_ONLINE_GAME, "Online Game"},
                                         {startdlg::IDC_PLAYERS_BOX, "Type"},
                                         {startdlg::IDC_PLAYERS_2 + 2, "To 21 Points"},
                                         {IDCANCEL, "Exit"}});
    SetDlgItemText(startdlg::IDC_PLAYERS_2, "15 " + CMain::TrCount(15, "Round", "Round"));
    SetDlgItemText(startdlg::IDC_PLAYERS_2 + 1, "9 " + CMain::TrCount(9, "Round", "Round"));
    m_nType = TypeOf(platform::GetProfileInt(platform::kOptions, "blato_type", 15));
    m_nRounds = RoundsOf(m_nType);
    UpdateData(false);
    return true;
}

void CIgraBlatoDlg::OnLocalGame() {
    UpdateData(true);
    if (m_nType < 0 || m_nType > 2) m_nType = 0;
    m_nResult = 1;
    m_nRounds = RoundsOf(m_nType);
    Finish();
}

void CIgraBlatoDlg::OnOnlineGame() {
    m_nResult = 3;
    platform::WriteProfileString(platform::kOptions, "sel_online", "Sergeant Major (3-5-8)");
    Finish();
}

void CIgraBlatoDlg::OnOption(int id) {
    const int type = id - startdlg::IDC_PLAYERS_2;
    if (type < 0 || type > 2) return;
    m_nRounds = RoundsOf(type);
    platform::WriteProfileInt(platform::kOptions, "blato_type", m_nRounds);
}
