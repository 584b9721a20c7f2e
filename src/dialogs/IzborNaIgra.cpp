#include "dialogs/IzborNaIgra.h"

#include "app/Main.h"
#include "app/PlenvoApp.h"
#include "common/TrKey.h"
#include "platform/Profile.h"

namespace {
constexpr int kOnlineButton = 1086;
} // namespace

const std::array<CIzborNaIgra::GameButton, 14>& CIzborNaIgra::Buttons() {
    static const std::array<GameButton, 14> buttons{{
        {1000, TrKey("Belote"), 1},
        {1084, TrKey("Bridge"), 6},
        {1004, TrKey("Schnapsen (66)"), 2},
        {1030, TrKey("Sergeant Major (3-5-8)"), 3},
        {1085, TrKey("Poker"), 7},
        {1091, TrKey("Svara"), 14},
        {1092, TrKey("Black Jack"), 15},
        {1083, TrKey("Backgammon"), 5},
        {1088, TrKey("Ludo"), 11},
        {1087, TrKey("OKEY"), 10},
        {1197, TrKey("Domino"), 9},
        {1090, TrKey("Monopoly"), 13},
        {kOnlineButton, TrKey("Online Game"), 8},
        {IDC_CHESS, TrKey("Chess"), 12},
    }};
    return buttons;
}

int CIzborNaIgra::CodeOfButton(int id) {
    for (const auto& b : Buttons())
        if (b.id == id) return b.code;
    return 0;
}

bool CIzborNaIgra::IsRegistered() {
    return platform::GetProfileInt("Options", "or", 0) != 0 ||
           !platform::GetProfileString("Options", "cserver", "").empty();
}

std::string CIzborNaIgra::ToolTipOf(int id) {
    const std::string game = CMain::Tr("Game") + " ";
    switch (id) {
    case 1000:
        return game + CMain::Tr("Belote") + " ( 2, 3 " + CMain::Tr("and") + " 4 " + CMain::Tr("Players") + " )";
    case 1083:
        return game + CMain::Tr("Backgammon") + ", " + CMain::Tr("Backgammon - Tapa") + ", " +
               CMain::Tr("Backgammon - Gulbara");
    case 1084:
        return game + CMain::Tr("Bridge Rubber") + ", " + CMain::Tr("Duplicate Bridge");
    case kOnlineButton:
        return "";
    default:
        break;
    }
    for (const auto& b : Buttons())
        if (b.id == id) return game + CMain::Tr(b.key);
    return "";
}

bool CIzborNaIgra::OnInitDialog() {
    CDialog::OnInitDialog();
    SetFontOnChildren(g_DialogFont.GetFont());
    SetWindowText(CMain::Tr("Select a Game"));
    for (const auto& b : Buttons()) SetDlgItemText(b.id, CMain::Tr(b.key));

    m_ToolTip = std::make_unique<CMyToolTipCtrl>();
    m_ToolTip->Create(this);
    if (IsRegistered()) {
        SetDlgItemText(IDC_EXIT, CMain::Tr("Exit"));
        m_ToolTip->AddWindowTool(GetDlgItem(IDC_EXIT), CMain::Tr("Exit"));
    } else {
        SetDlgItemText(IDC_EXIT, CMain::Tr("Registration"));
        m_ToolTip->AddWindowTool(GetDlgItem(IDC_EXIT), CMain::Tr("Online Game") + " / " + CMain::Tr("Registration"));
    }
    for (const auto& b : Buttons())
        if (b.id != kOnlineButton)
            if (CControl* c = GetDlgItem(b.id)) m_ToolTip->AddWindowTool(c, ToolTipOf(b.id));
    return true;
}

void CIzborNaIgra::OnClicked(int id) {
    if (id == IDC_EXIT) {
        OnExit();
        return;
    }
    if (const int code = CodeOfButton(id)) {
        m_nSelectedGame = code;
        EndDialog(IDOK);
        return;
    }
    CDialog::OnClicked(id);
}

void CIzborNaIgra::OnExit() {
    if (IsRegistered()) {
        EndDialog(IDCANCEL);
        return;
    }
    m_nSelectedGame = kRegistration;
    EndDialog(IDOK);
}

void CIzborNaIgra::Close() {
    if (IsModalRunning()) EndDialog(IDCANCEL);
}
