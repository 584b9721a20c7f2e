#include "dialogs/IgraSvara.h"

#include "platform/Profile.h"

namespace {
constexpr int kDefault = 8;
} // namespace

int CIgraSvara::StoredPlayers() {
    const int index =
        startdlg::CountIndex(platform::GetProfileString(platform::kOptions, "svara_players", "10/10"));
    return index < 0 ? kDefault : index;
}

void CIgraSvara::DoDataExchange(CDataExchange* pDX) {
    DDX_Radio(pDX, startdlg::IDC_PLAYERS_2, m_nPlayers);
}

bool CIgraSvara::OnInitDialog() {
    CDialog::OnInitDialog();
    m_nResult = 0;
    InitTexts("Svara", {{startdlg::IDC_LOCAL_GAME, "Local Game"},
                        {startdlg::IDC_ONLINE_GAME, "Online Game"},
                        {startdlg::IDC_PLAYERS_BOX, "Number of Players"},
                        {IDCANCEL, "Exit"}});
    m_nPlayers = StoredPlayers();
    UpdateData(false);
    return true;
}

void CIgraSvara::OnLocalGame() {
    m_nResult = 1;
    Finish();
    // Only the counts on show reach the game.
    if (startdlg::CountText(m_nPlayers).empty()) m_nPlayers = StoredPlayers();
}

void CIgraSvara::OnOption(int id) {
    // "2" is stored like the others, so that the next showing opens on it.
    const std::string text = startdlg::CountText(id - startdlg::IDC_PLAYERS_2);
    if (!text.empty()) platform::WriteProfileString(platform::kOptions, "svara_players", text);
}
