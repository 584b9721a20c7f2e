#include "dialogs/ResultOKEY.h"

#include "app/Main.h"
#include "app/PlenvoApp.h"

namespace okeyresult {
constexpr int IDC_LIST = 1045;
} // namespace okeyresult

// Slots start empty: a list shown before the owner copies its history holds no invented deals.
CResultOKEY::CResultOKEY(CWnd* parent) : CDialog(IDD, parent) {
    for (auto& row : m_nScores)
        for (int& v : row) v = kEmpty;
}

std::vector<std::vector<std::string>> CResultOKEY::Rows() const {
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> totals;
    for (int p = 1; p <= 4; ++p) totals.push_back(std::to_string(m_nTotals[p]));
    rows.push_back(totals);
    rows.push_back(std::vector<std::string>(4, std::string(28, '-')));
    for (int k = 0; k < kDeals && m_nScores[1][k] > kEmpty; ++k) {
        std::vector<std::string> r;
        for (int p = 1; p <= 4; ++p) r.push_back(std::to_string(m_nScores[p][k]));
        rows.push_back(r);
    }
    return rows;
}

void CResultOKEY::FillList() {
    for (const auto& r : Rows()) {
        int item = m_List.InsertItem(m_List.GetItemCount(), r[0]);
        for (int c = 1; c < 4; ++c) m_List.SetItemText(item, c, r[c]);
    }
}

bool CResultOKEY::OnInitDialog() {
    CDialog::OnInitDialog();
    m_List.SubclassDlgItem(okeyresult::IDC_LIST, this);
    SetFontOnChildren(g_DialogFont.GetFont());
    SetWindowText(CMain::Tr("Scoring"));
    for (int c = 0; c < 4; ++c) m_List.InsertColumn(c, m_strNames[c + 1], LVCFMT_LEFT, 90);
    FillList();
    m_List.SetExtendedStyle(m_List.GetExtendedStyle() | LVS_EX_FULLROWSELECT);
    return true;
}

void CResultOKEY::Close() {
    if (IsModalRunning()) OnOK();
}
