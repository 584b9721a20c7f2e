#include "dialogs/IgraBridge.h"

#include "platform/Profile.h"

namespace {
constexpr const char* kRubber = "Bridge Rubber";
constexpr const char* kDuplicate = "Duplicate Bridge";
} // namespace

int CIgraBridge::TypeOf(const std::string& stored) {
    return stored == kDuplicate ? 1 : 0;
}

void CIgraBridge::DoDataExchange(CDataExchange* pDX) {
    DDX_Radio(pDX, IDC_RUBBER, m_nType);
}

bool CIgraBridge::OnInitDialog() {
    CDialog::OnInitDialog();
    InitTexts("Bridge", {{startdlg::IDC_LOCAL_GAME, "Local Game"},
                         {startdlg::IDC_ONLINE_GAME, "Online Game"},
                         {startdlg::IDC_TYPE_BOX, "Type of game"},
                         {IDC_RUBBER, "Rubber"},
                         {IDC_DUPLICATE, "Duplicate Bridge"},
                         {IDCANCEL, "Exit"}});
    m_nType = TypeOf(platform::GetProfileString(platform::kOptions, "sel_bridge", kRubber));
    m_nResult = m_nType + 1;
    UpdateData(false);
    return true;
}

void CIgraBridge::OnLocalGame() {
    UpdateData(true);
    if (m_nType != 1) m_nType = 0;
    m_nResult = m_nType + 1;
    Finish();
}

void CIgraBridge::OnOnlineGame() {
    UpdateData(true);
    if (m_nType != 1) m_nType = 0;
    platform::WriteProfileString(platform::kOptions, "sel_online", m_nType == 1 ? kDuplicate : kRubber);
    m_nResult = m_nType + 3;
    Finish();
}

void CIgraBridge::OnOption(int id) {
    if (id == IDC_RUBBER) {
        platform::WriteProfileString(platform::kOptions, "sel_bridge", kRubber);
        m_nResult = 1;
    } else if (id == IDC_DUPLICATE) {
        platform::WriteProfileString(platform::kOptions, "sel_bridge", kDuplicate);
        m_nResult = 2;
    }
}
