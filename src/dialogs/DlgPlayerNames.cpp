#include "dialogs/DlgPlayerNames.h"

#include <algorithm>

#include "app/Main.h"
#include "dialogs/DialogCommon.h"
#include "platform/App.h"
#include "platform/Profile.h"
#include "platform/System.h"

std::string PlayerNameKey(int row) { return "Name[" + std::to_string(row) + "]"; }
std::string PlayerVoiceKey(int row) { return "pl" + std::to_string(row) + "s"; }
std::string DefaultPlayerName(int row) {
    return row == 1 ? CDlgPlayerNames::GetDefaultPlayerName() : "Computer" + std::to_string(row);
}
int DefaultPlayerVoice(int row) { return row % 2 == 0 ? 1 : 0; }

CDlgPlayerNames::CDlgPlayerNames(CWnd* parent) : CDialog(playernames::IDD, parent) {
    m_nVoice.fill(-1);
}

CDlgPlayerNames::~CDlgPlayerNames() = default;

std::string CDlgPlayerNames::GetDefaultPlayerName() {
    std::string name = "Player1";
    if (std::string computer = platform::System().ComputerName(); !computer.empty()) name = computer;
    if (std::string user = platform::System().UserName(); !user.empty()) name = user;
    return name;
}

int CDlgPlayerNames::ShownRows() const {
    return std::clamp(m_nRows, 2, playernames::kRows);
}

void CDlgPlayerNames::DoDataExchange(CDataExchange* pDX) {
    const int shown = ShownRows();
    for (int i = 0; i < playernames::kRows; ++i) {
        const auto r = static_cast<std::size_t>(i);
        DDX_Text(pDX, playernames::kRowIds[r].edit, m_strName[r]);
        // A hidden row cannot be corrected by the user, so it never stops Save.
        if (i < shown || !pDX->m_bSaveAndValidate) DDV_MaxChars(pDX, m_strName[r], playernames::kMaxName);
        DDX_Radio(pDX, playernames::kRowIds[r].man, m_nVoice[r]);
    }
}

bool CDlgPlayerNames::OnInitDialog() {
    CDialog::OnInitDialog();
    dialogs::SetDialogFont(this);
    SetWindowText(CMain::Tr("Players Names"));
    SetDlgItemText(IDOK, CMain::Tr("Save"));
    for (int row = 1; row <= playernames::kRows; ++row)
        m_strName[static_cast<std::size_t>(row - 1)] =
            platform::GetProfileString(platform::kOptions, PlayerNameKey(row), DefaultPlayerName(row));
    const int shown = ShownRows();
    for (int row = playernames::kRows; row >= 3; --row) {
        if (row <= shown) continue;
        const playernames::Row& ids = playernames::kRowIds[static_cast<std::size_t>(row - 1)];
        for (int id : {ids.edit, ids.label, ids.man, ids.woman}) ShowDlgItem(id, false);
    }
    CRect owner(0, 0, 0, 0);
    if (CWnd* main = platform::MainWindow()) owner = main->GetWindowRect();
    MoveWindow(owner.left + 300, owner.top + 200, 275, shown * 28 + 75);
    if (CControl* save = GetDlgItem(IDOK)) save->MoveWindow(95, shown * 28 + 10, 80, 25);
    // Offer only the voices whose sound set is installed (both when neither or both are).
    const int sets = CMain::GetVoiceSets();
    for (int row = 1; row <= playernames::kRows; ++row) {
        const playernames::Row& ids = playernames::kRowIds[static_cast<std::size_t>(row - 1)];
        if (sets == 0) EnableDlgItem(ids.woman, false);
        if (sets == 1) EnableDlgItem(ids.man, false);
    }
    for (int row = 1; row <= playernames::kRows; ++row) {
        // Only 0 and 1 name a voice; anything else shows as the row's default.
        const int voice =
            platform::GetProfileInt(platform::kOptions, PlayerVoiceKey(row), DefaultPlayerVoice(row));
        m_nVoice[static_cast<std::size_t>(row - 1)] = voice == 0 || voice == 1 ? voice : DefaultPlayerVoice(row);
        const playernames::Row& ids = playernames::kRowIds[static_cast<std::size_t>(row - 1)];
        SetDlgItemText(ids.man, CMain::Tr("Man"));
        SetDlgItemText(ids.woman, CMain::Tr("Woman"));
    }
    UpdateData(false);
    return true;
}

void CDlgPlayerNames::OnOK() {
    if (!UpdateData(true)) return;
    for (int row = 1; row <= playernames::kRows; ++row) {
        const auto r = static_cast<std::size_t>(row - 1);
        platform::WriteProfileString(platform::kOptions, PlayerNameKey(row), m_strName[r]);
        platform::WriteProfileInt(platform::kOptions, PlayerVoiceKey(row), m_nVoice[r]);
    }
    EndDialog(IDOK);
}
