#include "dialogs/DlgORezultat.h"

#include <algorithm>

#include "app/Main.h"
#include "app/PlenvoApp.h"
#include "dialogs/DialogCommon.h"

namespace orezultat {
constexpr int IDC_LIST = 1045;
constexpr int IDC_TOTAL1 = 1021;
constexpr int IDC_TOTAL2 = 1022;
constexpr int IDC_TOTAL3 = 1023;
constexpr int IDC_WON = 1025;
constexpr int IDC_LOST = 1026;
constexpr int IDC_WON_LABEL = 1092;
constexpr int IDC_LOST_LABEL = 1093;
constexpr int IDC_SCORE_LABEL = 1094;
constexpr int IDC_THIRD_DASH = 1122;
} // namespace orezultat

// Every slot starts empty, so rows the owner never marks read as empty too.
CDlgORezultat::CDlgORezultat(CWnd* parent) : CDialog(IDD, parent) { ClearScores(); }

CDlgORezultat::~CDlgORezultat() { m_bShown = false; }

void CDlgORezultat::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, orezultat::IDC_TOTAL1, m_nTotal1);
    DDX_Text(pDX, orezultat::IDC_TOTAL2, m_nTotal2);
    DDX_Text(pDX, orezultat::IDC_TOTAL3, m_nTotal3);
    DDX_Text(pDX, orezultat::IDC_WON, m_nWon);
    DDX_Text(pDX, orezultat::IDC_LOST, m_nLost);
}

int& CDlgORezultat::ScoreRow::operator[](int k) {
    if (k < 0 || k >= kMaxSlots) {
        m_Dropped = kEmpty;
        return m_Dropped;
    }
    if (k >= size()) m_v.resize(static_cast<std::size_t>(k) + 1, kEmpty);
    return m_v[static_cast<std::size_t>(k)];
}

void CDlgORezultat::ClearScores() {
    for (auto& row : m_nScores) row.Clear();
}

int CDlgORezultat::SlotCount() const {
    int n = 0;
    for (const auto& row : m_nScores) n = std::max(n, row.size());
    return n;
}

int CDlgORezultat::FirstFreeSlot() const {
    const int n = m_nScores[0].size();
    for (int k = 0; k < n; ++k)
        if (m_nScores[0][k] == kEmpty) return k;
    return n < kMaxSlots ? n : -1;
}

bool CDlgORezultat::AddDeal(int s1, int s2, int s3) {
    int k = FirstFreeSlot();
    if (k < 0) return false;
    m_nScores[0][k] = s1;
    m_nScores[1][k] = s2;
    m_nScores[2][k] = s3;
    ComputeTotals();
    return true;
}

void CDlgORezultat::ComputeTotals() {
    int* totals[3] = {&m_nTotal1, &m_nTotal2, &m_nTotal3};
    for (int side = 0; side < 3; ++side) {
        *totals[side] = 0;
        const ScoreRow& row = m_nScores[side];
        for (int k = 0; k < row.size(); ++k)
            if (row[k] > kEmpty) *totals[side] += row[k];
    }
}

std::vector<CDlgORezultat::Column> CDlgORezultat::Columns() const {
    const std::string* n = m_strNames;
    switch (m_nMode) {
    case 4: {
        std::string a = " " + CMain::Tr("and") + " ";
        return {{"", 20}, {n[1] + a + n[3], 155}, {n[2] + a + n[4], 155}};
    }
    case 3: return {{"", 20}, {n[1], 105}, {n[2], 105}, {n[3], 105}};
    case 2: return {{"", 20}, {n[1], 125}, {n[2], 125}};
    default: return {};
    }
}

std::vector<CDlgORezultat::Row> CDlgORezultat::Rows() const {
    std::vector<Row> rows;
    int sides = m_nMode == 3 ? 3 : (m_nMode == 4 || m_nMode == 2) ? 2 : 0;
    if (sides == 0) return rows;
    const int slots = SlotCount();
    for (int k = 0; k < slots; ++k) {
        bool any = false;
        if (sides == 3) {
            for (int s = 0; s < 3; ++s) any = any || m_nScores[s][k] > kEmpty;
        } else {
            any = m_nScores[0][k] > kEmpty; // a deal is known by its side-1 score
        }
        if (!any) continue;
        Row r{k, {std::to_string(k + 1), "", "", ""}};
        for (int s = 0; s < sides; ++s)
            if (m_nScores[s][k] > kEmpty) r.cells[s + 1] = std::to_string(m_nScores[s][k]);
        rows.push_back(r);
    }
    return rows;
}

void CDlgORezultat::FillDealList() {
    UpdateData(true);
    m_nTotal1 = m_nTotal2 = m_nTotal3 = 0;
    int* totals[3] = {&m_nTotal1, &m_nTotal2, &m_nTotal3};
    int sides = m_nMode == 3 ? 3 : 2;
    for (const Row& r : Rows()) {
        int item = m_List.InsertItem(m_List.GetItemCount(), r.cells[0]);
        for (int s = 0; s < sides; ++s) {
            if (m_nScores[s][r.slot] <= kEmpty) continue;
            *totals[s] += m_nScores[s][r.slot];
            m_List.SetItemText(item, s + 1, r.cells[s + 1]);
        }
    }
    UpdateData(false);
}

bool CDlgORezultat::OnInitDialog() {
    CDialog::OnInitDialog();
    m_List.SubclassDlgItem(orezultat::IDC_LIST, this);
    SetFontOnChildren(g_DialogFont.GetFont());
    SetWindowText(CMain::Tr("Scoring"));
    SetDlgItemText(orezultat::IDC_WON_LABEL, CMain::Tr("Won Games"));
    SetDlgItemText(orezultat::IDC_LOST_LABEL, CMain::Tr("Lost Games"));
    SetDlgItemText(orezultat::IDC_SCORE_LABEL, CMain::Tr("Scoring") + " :");
    dialogs::FitLabelHeight(this, orezultat::IDC_SCORE_LABEL);
    SetDlgItemText(IDOK, CMain::Tr("OK"));
    std::vector<Column> cols = Columns();
    for (int c = 0; c < static_cast<int>(cols.size()); ++c)
        m_List.InsertColumn(c, cols[c].heading, LVCFMT_LEFT, cols[c].width);
    if (m_nMode == 3) {
        for (int id : {orezultat::IDC_TOTAL3, orezultat::IDC_THIRD_DASH}) {
            EnableDlgItem(id, true);
            ShowDlgItem(id, true);
        }
    }
    FillDealList();
    m_List.SetExtendedStyle(m_List.GetExtendedStyle() | LVS_EX_FULLROWSELECT);
    m_bShown = true;
    return true;
}

void CDlgORezultat::OnOK() {
    m_bShown = false;
    CDialog::OnOK();
}

void CDlgORezultat::OnDestroy() { m_bShown = false; }

void CDlgORezultat::Close() {
    if (IsModalRunning()) OnOK();
}
