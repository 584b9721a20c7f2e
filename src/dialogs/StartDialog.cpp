#include "dialogs/StartDialog.h"

#include "app/Main.h"
#include "app/PlenvoApp.h"
#include "platform/Profile.h"

namespace startdlg {

int CountIndex(const std::string& text) {
    if (text == "2/2") return 0;
    if (text == "4/4") return 2;
    if (text == "6/6") return 4;
    if (text == "10/10") return 8;
    return -1;
}

std::string CountText(int index) {
    switch (index) {
    case 0:
        return "2/2";
    case 2:
        return "4/4";
    case 4:
        return "6/6";
    case 8:
        return "10/10";
    default:
        return "";
    }
}

} // namespace startdlg

void CStartDialog::OnClicked(int id) {
    switch (id) {
    case startdlg::IDC_LOCAL_GAME:
        OnLocalGame();
        break;
    case startdlg::IDC_ONLINE_GAME:
        OnOnlineGame();
        break;
    case startdlg::IDC_EXIT:
    case IDCANCEL:
        OnCancel();
        break;
    case IDOK:
        OnOK();
        break;
    default:
        OnOption(id);
        break;
    }
}

void CStartDialog::OnOK() {
    OnLocalGame();
}

void CStartDialog::InitTexts(const std::string& titleKey, const std::vector<std::pair<int, std::string>>& captions) {
    SetFontOnChildren(g_DialogFont.GetFont());
    SetWindowText(CMain::Tr(titleKey));
    for (const auto& [id, key] : captions) SetDlgItemText(id, CMain::Tr(key));
}

void CStartDialog::Finish() {
    CDialog::OnOK();
}

bool CSimpleStartDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    m_nResult = 0;
    InitTexts(m_TitleKey, {{startdlg::IDC_LOCAL_GAME, "Local Game"},
                           {startdlg::IDC_ONLINE_GAME, "Online Game"},
                           {IDCANCEL, "Exit"}});
    return true;
}

void CSimpleStartDialog::OnLocalGame() {
    m_nResult = 1;
    Finish();
}

void CSimpleStartDialog::OnOnlineGame() {
    platform::WriteProfileString("Options", "sel_online", m_OnlineTitle);
    m_nResult = 3;
    Finish();
}
