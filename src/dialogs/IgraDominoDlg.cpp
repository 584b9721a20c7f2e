#include "dialogs/IgraDominoDlg.h"

#include "platform/Profile.h"

void CIgraDominoDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Radio(pDX, IDC_PLAYERS2, m_nPlayers);
    DDX_Radio(pDX, IDC_TILES6, m_nTiles);
}

void CIgraDominoDlg::KeepChoicesValid() {
    if (m_nPlayers != 0 && m_nPlayers != 2) m_nPlayers = 0;
    if (m_nTiles != 0 && m_nTiles != 1) m_nTiles = 0;
}

bool CIgraDominoDlg::OnInitDialog() {
    KeepChoicesValid();
    CDialog::OnInitDialog();
    InitTexts("Domino", {{startdlg::IDC_LOCAL_GAME, "Local Game"},
                         {startdlg::IDC_ONLINE_GAME, "Online Game"},
                         {IDC_PLAYERS_BOX, "Players"},
                         {startdlg::IDC_TYPE_BOX, "Type"},
                         {IDCANCEL, "Exit"}});
    SetDlgItemText(IDC_PLAYERS2, " 2 ");
    SetDlgItemText(IDC_PLAYERS2 + 1, " 3 ");
    SetDlgItemText(IDC_PLAYERS2 + 2, " 4 ");
    m_nResult = m_nPlayers + 1;
    return true;
}

void CIgraDominoDlg::OnLocalGame() {
    UpdateData(true);
    KeepChoicesValid();
    m_nResult = m_nPlayers + 1;
    Finish();
}

void CIgraDominoDlg::OnOnlineGame() {
    UpdateData(true);
    KeepChoicesValid();
    platform::WriteProfileString("Options", "sel_online", "Domino 2 Players");
    m_nResult = 7;
    Finish();
}

void CIgraDominoDlg::OnOption(int id) {
    const int players = id - IDC_PLAYERS2;
    if (players >= 0 && players <= 2) m_nResult = players + 1;
}
