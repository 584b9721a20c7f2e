#include "dialogs/IgraBelotDlg.h"

#include "platform/Profile.h"

int CIgraBelotDlg::StoredPlayers() {
    const int n = platform::GetProfileInt(platform::kOptions, "belot_players", 4);
    return n >= 2 && n <= 4 ? n - 2 : 2;
}

int CIgraBelotDlg::LocalResult(int players) {
    return players >= 0 && players <= 2 ? players + 1 : 0;
}

int CIgraBelotDlg::OnlineResult(int players) {
    return players >= 0 && players <= 2 ? players + 7 : 0;
}

std::string CIgraBelotDlg::OnlineTitle(int players) {
    return players >= 0 && players <= 2 ? "Belote " + std::to_string(players + 2) + " Players" : "";
}

void CIgraBelotDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Radio(pDX, startdlg::IDC_PLAYERS_2, m_nPlayers);
}

bool CIgraBelotDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_nResult = 0;
    InitTexts("Belote", {{startdlg::IDC_LOCAL_GAME, "Local Game"},
                         {startdlg::IDC_ONLINE_GAME, "Online Game"},
                         {startdlg::IDC_PLAYERS_BOX, "Number of Players"},
                         {startdlg::IDC_EXIT, "Exit"}});
    m_nPlayers = StoredPlayers();
    UpdateData(false);
    return true;
}

void CIgraBelotDlg::OnLocalGame() {
    UpdateData(true);
    if (LocalResult(m_nPlayers) == 0) m_nPlayers = StoredPlayers();
    m_nResult = LocalResult(m_nPlayers);
    Finish();
}

void CIgraBelotDlg::OnOnlineGame() {
    UpdateData(true);
    if (OnlineResult(m_nPlayers) == 0) m_nPlayers = StoredPlayers();
    platform::WriteProfileString(platform::kOptions, "sel_online", OnlineTitle(m_nPlayers));
    m_nResult = OnlineResult(m_nPlayers);
    Finish();
}

void CIgraBelotDlg::OnOption(int id) {
    if (id >= startdlg::IDC_PLAYERS_2 && id <= startdlg::IDC_PLAYERS_2 + 2)
        platform::WriteProfileInt(platform::kOptions, "belot_players", id - startdlg::IDC_PLAYERS_2 + 2);
}
