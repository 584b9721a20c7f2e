#include "dialogs/Blinds.h"

#include "app/Main.h"
#include "app/PlenvoApp.h"

namespace {
bool IsSvara(const std::string& game) { return game == "Svara"; }
} // namespace

CBlinds::CBlinds(CWnd* parent) : CDialog(IDD, parent) {}

const std::vector<CBlinds::Stake>& CBlinds::Table(const std::string& game) {
    static const std::vector<Stake> poker = {
        {"50/100", 20000, 100}, {"5/10", 2000, 10}, {"0.50/1.00", 200, 1}, {"0.05/0.10", 20, 0.10f},
        {"0.01/0.02", 0, 0.02f}};
    static const std::vector<Stake> svara = {
        {"10000/100", 20000, 100}, {"1000/10", 2000, 10}, {"100/1.00", 200, 1}, {"10/0.10", 20, 0.10f},
        {"1.00/0.01", 0, 0.01f}};
    return IsSvara(game) ? svara : poker;
}

std::vector<std::string> CBlinds::Offered(const std::string& game, float chips) {
    const auto& table = Table(game);
    std::vector<std::string> out;
    for (std::size_t i = 0; i < table.size(); ++i)
        if (i + 1 == table.size() || chips >= table[i].threshold) out.emplace_back(table[i].text);
    return out;
}

std::string CBlinds::Preselected(const std::string& game, float chips) {
    const auto& t = Table(game); // the last three rows: 1, 0.10, the smallest
    const float top = IsSvara(game) ? 200.0f : 500.0f;
    if (chips >= top) return t[2].text;
    if (chips >= 20) return t[3].text;
    return t[4].text;
}

float CBlinds::StakeOf(const std::string& game, float chips, const std::string& text) {
    for (const auto& s : Table(game))
        if (text == s.text) return s.value;
    // Nothing selected (or a text of no row): the stake the box would have chosen itself, never a
    // value of no row.
    const std::string fallback = Preselected(game, chips);
    for (const auto& s : Table(game))
        if (fallback == s.text) return s.value;
    return Table(game).back().value;
}

bool CBlinds::OnInitDialog() {
    CDialog::OnInitDialog();
    m_Combo = Item<CComboBox>(IDC_STAKES);
    SetFontOnChildren(g_DialogFont.GetFont());
    if (IsSvara(m_strGame)) {
        SetWindowText(CMain::Tr("Select Ante"));
        SetDlgItemText(IDC_STAKE_LABEL, "Limit / Ante");
    } else {
        SetWindowText(CMain::Tr("Select Blinds"));
        SetDlgItemText(IDC_STAKE_LABEL, "Small Blind / Big Blind");
    }
    m_fStake = 1.0f;
    if (m_Combo) {
        m_Combo->ResetContent();
        for (const auto& text : Offered(m_strGame, m_fChips)) m_Combo->AddString(text);
        m_Combo->SetCurSel(m_Combo->FindStringExact(-1, Preselected(m_strGame, m_fChips)));
    }
    return true;
}

void CBlinds::OnOK() {
    std::string text;
    if (m_Combo) {
        const int sel = m_Combo->GetCurSel();
        if (sel >= 0) text = m_Combo->GetLBText(sel);
    }
    m_fStake = StakeOf(m_strGame, m_fChips, text);
    CDialog::OnOK();
}

void CBlinds::OnCancel() { CDialog::OnCancel(); }

void CBlinds::OnDestroy() {
    CDialog::OnDestroy();
    m_Combo = nullptr;
}

void CBlinds::Close() {
    if (IsModalRunning()) OnCancel();
}
