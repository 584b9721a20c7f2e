#include "online/PlayersFilter.h"

#include <algorithm>

#include "app/Main.h"
#include "app/PlenvoApp.h"
#include "online/OnlineText.h"
#include "platform/Log.h"
#include "platform/MessageBox.h"
#include "platform/Profile.h"
#include "view/PlenvoView.h"

using onlinetext::Lower;

CPlayersFilter::CPlayersFilter() : CDialog(IDD) {}
CPlayersFilter::~CPlayersFilter() = default;

CListBox* CPlayersFilter::List() { return IsWindow() ? Item<CListBox>(IDC_NAMES) : nullptr; }

std::vector<std::string> CPlayersFilter::Names() {
    std::vector<std::string> out;
    if (CListBox* l = List())
        for (int i = 0; i < l->GetCount(); ++i) out.push_back(l->GetText(i));
    return out;
}

void CPlayersFilter::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, IDC_NAME, m_strName);
    if (m_strName.size() > 50) m_strName.resize(50);
}

bool CPlayersFilter::OnInitDialog() {
    CDialog::OnInitDialog();
    SetFontOnChildren(g_DialogFont.GetFont());
    if (auto* e = Item<CEdit>(IDC_NAME)) e->SetLimitText(50);
    SetWindowText(m_strMode == "friends" ? CMain::Tr("Friends list") : CMain::Tr("Ignore Players"));
    SetDlgItemText(IDC_ADD, CMain::Tr("Add"));
    SetDlgItemText(IDC_DELETE, CMain::Tr("Delete"));
    SetDlgItemText(IDCANCEL, CMain::Tr("Close"));
    std::string text = platform::GetProfileString("Options", m_strProfileKey, "");
    if (CListBox* l = List()) {
        l->ResetContent();
        for (std::size_t p; (p = text.find(';')) != std::string::npos && l->GetCount() < kMaxNames;) {
            l->AddString(text.substr(0, p));
            text.erase(0, p + 1);
        }
    }
    EnableDlgItem(IDC_DELETE, false);
    EnableDlgItem(IDC_ADD, false);
    m_strName.clear();
    m_Pending.clear();
    UpdateData(false);
    m_bOpen = true;
    return true;
}

void CPlayersFilter::OnChangeName() {
    UpdateData(true);
    EnableDlgItem(IDC_ADD, !m_strName.empty());
}

void CPlayersFilter::OnSelChangeList() {
    UpdateData(true);
    CListBox* l = List();
    EnableDlgItem(IDC_DELETE, l && l->GetCurSel() >= 0);
}

void CPlayersFilter::OnAdd() {
    UpdateData(true);
    const std::vector<std::string> names = Names();
    if (static_cast<int>(names.size()) >= kMaxNames) {
        m_strName.clear();
        platform::MessageBox(this, CMain::Tr("You can add up to 300 users."), platform::AppTitle(), MB_OK);
        UpdateData(false);
        return;
    }
    if (m_strName.empty()) {
        UpdateData(false);
        return;
    }
    const std::string wanted = Lower(m_strName);
    if (std::any_of(names.begin(), names.end(), [&](const std::string& n) { return Lower(n) == wanted; })) {
        platform::MessageBox(this, CMain::Tr("This user has already been added."), platform::AppTitle(), MB_OK);
        EnableDlgItem(IDC_ADD, false);
        UpdateData(false);
        return;
    }
    // A user name has only the login characters: anything else would split the stored list or add
    // fields to the message.
    if (!CMain::IsValidLoginText(m_strName)) {
        platform::MessageBox(this, CMain::Tr("This username not exist") + "!", platform::AppTitle(), MB_OK);
        EnableDlgItem(IDC_ADD, false);
        UpdateData(false);
        return;
    }
    if (m_pView && m_pView->SendGame(std::string("*|") + (m_strMode == "friends" ? "N" : "M") + "|+|" + m_strName))
        m_Pending.insert(wanted);
    m_strName.clear();
    EnableDlgItem(IDC_ADD, false);
    UpdateData(false);
}

bool CPlayersFilter::IsPending(const std::string& name) const { return m_Pending.count(Lower(name)) != 0; }

void CPlayersFilter::AddName(const std::string& name) {
    CListBox* l = List();
    if (!l || name.empty() || !CMain::IsValidLoginText(name) || l->GetCount() >= kMaxNames) return;
    // A confirmation that answers no request of this editor is not ours to store.
    if (!IsPending(name)) {
        platform::Log("lists", "list editor: confirmation for a name it did not ask about ignored");
        return;
    }
    m_Pending.erase(Lower(name));
    for (const std::string& n : Names())
        if (Lower(n) == Lower(name)) return;
    l->AddString(name);
    SaveList();
}

void CPlayersFilter::OnDelete() {
    UpdateData(true);
    CListBox* l = List();
    if (!l || l->GetCurSel() < 0) {
        UpdateData(false);
        return;
    }
    const int sel = l->GetCurSel();
    const std::string name = l->GetText(sel);
    if (!name.empty() && m_pView)
        m_pView->SendGame(std::string("*|") + (m_strMode == "friends" ? "N" : "M") + "|-|" + name);
    l->DeleteString(sel);
    SaveList();
    UpdateData(false);
}

void CPlayersFilter::OnDblClkList() {
    OnDelete();
    OnSelChangeList();
}

void CPlayersFilter::SaveList() {
    UpdateData(true);
    std::string text;
    for (const std::string& n : Names()) text += n + ";";
    platform::WriteProfileString("Options", m_strProfileKey, text);
    UpdateData(false);
}

void CPlayersFilter::OnDestroy() {
    m_bOpen = false;
    m_Pending.clear();
    m_strMode.clear();
    CDialog::OnDestroy();
}

void CPlayersFilter::OnClicked(int id) {
    if (id == IDC_ADD) return OnAdd();
    if (id == IDC_DELETE) return OnDelete();
    CDialog::OnClicked(id);
}

void CPlayersFilter::OnChanged(int id) {
    if (id == IDC_NAME) OnChangeName();
    if (id == IDC_NAMES) OnSelChangeList();
}

void CPlayersFilter::OnDoubleClicked(int id) {
    if (id == IDC_NAMES) OnDblClkList();
}
