#include "dialogs/IgraTabla.h"

#include "app/Main.h"
#include "platform/Profile.h"

namespace {
constexpr const char* kTitles[] = {"Backgammon", "Backgammon - Tapa", "Backgammon - Gulbara", "Backgammon 3 in 1"};
} // namespace

std::string CIgraTabla::VariantTitle(int type) {
    return type >= 0 && type <= 3 ? kTitles[type] : "";
}

int CIgraTabla::VariantOf(const std::string& title) {
    for (int i = 0; i < 4; ++i)
        if (title == kTitles[i]) return i;
    return 0;
}

void CIgraTabla::DoDataExchange(CDataExchange* pDX) {
    DDX_Radio(pDX, IDC_CLASSIC, m_nType);
}

bool CIgraTabla::OnInitDialog() {
    CDialog::OnInitDialog();
    m_nResult = 0;
    InitTexts("Backgammon", {{startdlg::IDC_LOCAL_GAME, "Local Game"},
                             {startdlg::IDC_ONLINE_GAME, "Online Game"},
                             {startdlg::IDC_TYPE_BOX, "Type of game"},
                             {IDC_CLASSIC, "Backgammon - Classic"},
                             {IDC_CLASSIC + 1, "Backgammon - Tapa"},
                             {IDC_CLASSIC + 2, "Backgammon - Gulbara"},
                             {IDCANCEL, "Exit"}});
    SetDlgItemText(IDC_CLASSIC + 3, CMain::ThreeInOneName());
    m_nType = VariantOf(platform::GetProfileString(platform::kOptions, "sel_tabla", "Backgammon"));
    UpdateData(false);
    m_nResult = m_nType + 1;
    return true;
}

void CIgraTabla::OnLocalGame() {
    UpdateData(true);
    if (m_nType < 0 || m_nType > 3) m_nType = 0;
    m_nResult = m_nType + 1;
    Finish();
}

void CIgraTabla::OnOnlineGame() {
    UpdateData(true);
    if (m_nType < 0 || m_nType > 3) m_nType = 0;
    platform::WriteProfileString(platform::kOptions, "sel_online", VariantTitle(m_nType));
    m_nResult = 7;
    Finish();
}

void CIgraTabla::OnOption(int id) {
    const int type = id - IDC_CLASSIC;
    if (type < 0 || type > 3) return;
    m_nResult = type + 1;
    platform::WriteProfileString(platform::kOptions, "sel_tabla", VariantTitle(type));
}
