#include "dialogs/RubberResult.h"

#include <algorithm>

#include "app/Main.h"
#include "app/PlenvoApp.h"
#include "common/TrKey.h"

namespace {
constexpr int IDC_LIST_TRICKS = 1046;
constexpr int IDC_LIST_BONUS = 1201;
constexpr int IDC_FINAL = 1200;

bool IsEmpty(const RubberScoreRow& r) { return r.nSN == 0 && r.nEW == 0 && r.nCode == 0; }

std::string Points(int v) { return v != 0 ? std::to_string(v) : std::string(); }

// The doubling note of the over- and undertrick texts: 2 doubled, 3 redoubled.
std::string DoublingNote(int d) {
    if (d == 2) return " ," + CMain::Tr("doubled");
    if (d == 3) return " ," + CMain::Tr("redoubled");
    return "";
}

bool AddRow(std::vector<RubberScoreRow>& rows, int& count, const RubberScoreRow& row) {
    if (count < 0 || count >= CRubberResult::kMaxRows) return false;
    if (static_cast<std::size_t>(count) >= rows.size()) rows.resize(static_cast<std::size_t>(count) + 1);
    rows[static_cast<std::size_t>(count++)] = row;
    return true;
}
} // namespace

CRubberResult::CRubberResult(CWnd* parent) : CDialog(IDD, parent) {}

CRubberResult::~CRubberResult() { m_bOpen = false; }

void CRubberResult::DoDataExchange(CDataExchange* pDX) { DDX_Text(pDX, IDC_FINAL, m_strFinalResult); }

bool CRubberResult::AddTrickRow(const RubberScoreRow& row) {
    return AddRow(m_TrickRows, m_nTrickRows, row);
}

bool CRubberResult::AddBonusRow(const RubberScoreRow& row) {
    return AddRow(m_BonusRows, m_nBonusRows, row);
}

void CRubberResult::Reset() {
    m_BonusRows.assign(kBonusRows, RubberScoreRow{});
    m_TrickRows.assign(kTrickRows, RubberScoreRow{});
    m_nBonusRows = 0;
    m_nTrickRows = 0;
    m_strFinalResult.clear();
}

void CRubberResult::SetFinalResult() {
    int sn = 0, ew = 0;
    // The counts come from the game; never read past the tables.
    const auto sum = [&](const std::vector<RubberScoreRow>& rows, int count) {
        const std::size_t n = std::min(static_cast<std::size_t>(std::max(count, 0)), rows.size());
        for (std::size_t i = 0; i < n; ++i) {
            sn += rows[i].nSN;
            ew += rows[i].nEW;
        }
    };
    sum(m_TrickRows, m_nTrickRows);
    sum(m_BonusRows, m_nBonusRows);
    m_strFinalResult = std::to_string(sn) + "   :   " + std::to_string(ew) + "     " + CMain::Tr("Final Result");
}

std::string CRubberResult::ContractText(int code) {
    static constexpr auto singular = TrKeys("", "Club", "Diamond", "Heart", "Spade", "No Trump");
    static constexpr auto plural = TrCountKeys("", "Clubs", "Diamonds", "Hearts", "Spades", "No Trump");
    int level = code % 10, strain = (code / 10) % 10, doubling = code / 100;
    std::string name;
    if (strain >= 1 && strain <= 5) name = CMain::TrCount(level, singular[strain], plural[strain]);
    std::string note;
    if (doubling == 1) note = " (" + CMain::Tr("doubled") + ")";
    else if (doubling == 2) note = " (" + CMain::Tr("redoubled") + ")";
    return std::to_string(level) + " " + name + note + " " + CMain::Tr("Made");
}

std::string CRubberResult::OvertrickText(int code) {
    int n = code % 10, v = (code / 10) % 10, d = code / 100;
    if (n == 0) return "";
    std::string t = std::to_string(n) + " " + CMain::TrCount(n, "overtrick", "overtricks");
    if (v == 1) t += " ," + CMain::Tr("vulnerable");
    return t + DoublingNote(d);
}

std::string CRubberResult::UndertrickText(int code) {
    int n = code % 10, v = (code / 10) % 10, d = (code / 100) % 10;
    if (v == 2) {
        n += 10;
        v = 0;
    } else if (v == 3) {
        n += 10;
        v = 1;
    }
    if (n == 0) return "";
    std::string t = CMain::Tr("Bonus for defeating contract by") + " " + std::to_string(n) + " " +
                    CMain::TrCount(n, "trick", "tricks");
    if (v == 1) t += " ," + CMain::Tr("vulnerable");
    return t + DoublingNote(d);
}

std::string CRubberResult::BonusText(int code) {
    // The made contract's words stand in another order, or another form, in many languages: each
    // bonus is a sentence of its own.
    auto slam = [](const char* sentence, const char* which, bool vulnerable) {
        const std::string t = CMain::TrSentence(
            sentence, {}, CMain::Tr("Bonus for made") + " " + CMain::Tr(which) + " " + CMain::Tr("Contract"));
        return vulnerable ? t + "," + CMain::Tr("vulnerable") : t;
    };
    switch (code) {
    case 10: return CMain::Tr("Rubber Bonus");
    case 20:
        return slam(TrKey("Bonus for made Small slam Contract"), TrKey("Small slam"), false);
    case 21:
        return slam(TrKey("Bonus for made Small slam Contract"), TrKey("Small slam"), true);
    case 30:
        return slam(TrKey("Bonus for made Giant slam Contract"), TrKey("Giant slam"), false);
    case 31:
        return slam(TrKey("Bonus for made Giant slam Contract"), TrKey("Giant slam"), true);
    case 40:
        return slam(TrKey("Bonus for made doubled Contract"), TrKey("doubled"), false);
    case 50:
        return slam(TrKey("Bonus for made redoubled Contract"), TrKey("redoubled"), false);
    case 60: return CMain::Tr("Honour bonus");
    default: break;
    }
    if (code >= 101 && code <= 999) return OvertrickText(code);
    if (code >= 1001) return UndertrickText(code);
    return "";
}

CRubberResult::Cells CRubberResult::TrickCells(const RubberScoreRow& row) {
    Cells c{Points(row.nSN), Points(row.nEW), ""};
    if (row.nCode == -1) {
        c.sn = c.ew = "-------";
        c.text = std::string(67, '-');
    } else if (row.nCode > 0) {
        c.text = ContractText(row.nCode);
    }
    return c;
}

CRubberResult::Cells CRubberResult::BonusCells(const RubberScoreRow& row) {
    Cells c{Points(row.nSN), Points(row.nEW), ""};
    if (row.nCode != 0) c.text = BonusText(row.nCode);
    return c;
}

void CRubberResult::ExplainDealScore() {
    UpdateData(true);
    auto add = [](CListCtrl& list, const Cells& c) {
        int item = list.InsertItem(list.GetItemCount(), "");
        if (!c.sn.empty()) list.SetItemText(item, 0, c.sn);
        if (!c.ew.empty()) list.SetItemText(item, 1, c.ew);
        if (!c.text.empty()) list.SetItemText(item, 2, c.text);
    };
    for (const auto& r : m_TrickRows)
        if (!IsEmpty(r)) add(m_ListTricks, TrickCells(r));
    for (const auto& r : m_BonusRows)
        if (!IsEmpty(r)) add(m_ListBonus, BonusCells(r));
    UpdateData(false);
}

bool CRubberResult::OnInitDialog() {
    CDialog::OnInitDialog();
    m_ListBonus.SubclassDlgItem(IDC_LIST_BONUS, this);
    m_ListTricks.SubclassDlgItem(IDC_LIST_TRICKS, this);
    SetFontOnChildren(g_DialogFont.GetFont());
    SetWindowText(CMain::Tr("Scoring"));
    for (CListCtrl* list : {&m_ListBonus, &m_ListTricks}) {
        list->InsertColumn(0, CMain::Tr("S/N"), LVCFMT_LEFT, 40);
        list->InsertColumn(1, CMain::Tr("E/W"), LVCFMT_LEFT, 40);
        list->InsertColumn(2, "", LVCFMT_LEFT, 325);
    }
    ExplainDealScore();
    for (CListCtrl* list : {&m_ListBonus, &m_ListTricks})
        list->SetExtendedStyle(list->GetExtendedStyle() | LVS_EX_FULLROWSELECT);
    SetDlgItemText(IDOK, CMain::Tr("OK"));
    m_bOpen = true;
    return true;
}

void CRubberResult::OnOK() {
    m_bOpen = false;
    CDialog::OnOK();
}

void CRubberResult::OnDestroy() { m_bOpen = false; }

void CRubberResult::Close() {
    if (IsModalRunning()) OnOK();
}
