#include "dialogs/ImpResult.h"

#include "app/Main.h"
#include "app/PlenvoApp.h"

namespace impresult {
constexpr int IDC_LIST = 1202;
} // namespace impresult

CImpResult::CImpResult(CWnd* parent) : CDialog(IDD, parent) {}

CImpResult::~CImpResult() { m_bOpen = false; }

void CImpResult::Reset() {
    m_strSN.assign(kDeals, std::string());
    m_strEW.assign(kDeals, std::string());
    m_strResult.assign(kDeals, std::string());
    m_nZone.assign(kDeals, 0);
}

bool CImpResult::EnsureRow(int i) {
    if (i < 0 || i >= kMaxDeals) return false;
    const auto n = static_cast<std::size_t>(i) + 1;
    if (m_strResult.size() < n) {
        m_strSN.resize(n);
        m_strEW.resize(n);
        m_strResult.resize(n);
    }
    if (m_nZone.size() < m_strResult.size()) m_nZone.resize(m_strResult.size());
    return true;
}

void CImpResult::ComputeZones() {
    m_nZone.resize(m_strResult.size());
    if (m_nZone.empty()) return;
    m_nZone[0] = m_nFirstZone;
    for (std::size_t i = 1; i < m_nZone.size(); ++i) {
        switch (i % 4) {
        case 1:
            if (m_nZone[i - 1] == 1) m_nZone[i] = 2;
            else if (m_nZone[i - 1] == 2) m_nZone[i] = 1;
            break;
        case 2: m_nZone[i] = 3; break;
        case 3: m_nZone[i] = 0; break;
        default: m_nZone[i] = m_nFirstZone; break;
        }
    }
}

std::string CImpResult::ZoneText(int zone) {
    switch (zone) {
    case 0: return CMain::Tr("None");
    case 1: return CMain::Tr("N/S");
    case 2: return CMain::Tr("E/W");
    case 3: return CMain::Tr("N/S") + "  " + CMain::Tr("E/W");
    default: return "";
    }
}

bool CImpResult::RowShown(int i) const {
    if (i < 0 || i >= RowCount()) return false;
    const auto k = static_cast<std::size_t>(i);
    return i < kAlwaysShown || !m_strSN[k].empty() || !m_strEW[k].empty() || !m_strResult[k].empty();
}

void CImpResult::FillRows() {
    ComputeZones();
    for (int i = 0; i < RowCount(); ++i) {
        if (!RowShown(i)) continue;
        const auto k = static_cast<std::size_t>(i);
        int item = m_List.InsertItem(m_List.GetItemCount(), ZoneText(m_nZone[k]));
        m_List.SetItemText(item, 3, m_strResult[k]);
        m_List.SetItemText(item, 2, m_strEW[k]);
        m_List.SetItemText(item, 1, m_strSN[k]);
    }
}

bool CImpResult::OnInitDialog() {
    CDialog::OnInitDialog();
    m_List.SubclassDlgItem(impresult::IDC_LIST, this);
    SetFontOnChildren(g_DialogFont.GetFont());
    SetWindowText(CMain::Tr("Scoring"));
    // Inserted out of order as the columns always were; they stand Zone, S/N, E/W, Current Result.
    m_List.InsertColumn(0, CMain::Tr("S/N"), LVCFMT_LEFT, 60);
    m_List.InsertColumn(1, CMain::Tr("E/W"), LVCFMT_LEFT, 60);
    m_List.InsertColumn(0, CMain::Tr("Zone"), LVCFMT_LEFT, 60);
    m_List.InsertColumn(3, CMain::Tr("Current Result"), LVCFMT_LEFT, 260);
    m_List.SetExtendedStyle(m_List.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_HEADERDRAGDROP);
    SetDlgItemText(IDOK, CMain::Tr("OK"));
    FillRows();
    m_bOpen = true;
    return true;
}

void CImpResult::OnOK() {
    m_bOpen = false;
    CDialog::OnOK();
}

void CImpResult::OnDestroy() { m_bOpen = false; }

void CImpResult::Close() {
    if (IsModalRunning()) OnOK();
}
