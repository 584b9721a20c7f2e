#include "dialogs/Announcement.h"

#include "app/Main.h"
#include "app/PlenvoApp.h"

CAnnouncement::CAnnouncement(CWnd* parent) : CDialog(IDD, parent) {}

void CAnnouncement::SetChoices(bool beloteOnly, const std::string& announce1, const std::string& announce2) {
    m_bBeloteOnly = beloteOnly;
    m_strAnnounce1 = announce1;
    m_strAnnounce2 = announce2;
}

void CAnnouncement::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_BELOTE, m_bBelote);
    DDX_Check(pDX, IDC_ANNOUNCE1, m_bAnnounce1);
    DDX_Check(pDX, IDC_ANNOUNCE2, m_bAnnounce2);
}

bool CAnnouncement::OnInitDialog() {
    CDialog::OnInitDialog();
    SetFontOnChildren(g_DialogFont.GetFont());
    m_bOpen = true;
    SetWindowText(CMain::Tr("Announcement"));
    SetDlgItemText(IDC_BELOTE, CMain::Tr("Belote"));
    auto offer = [this](int id, bool on, const std::string* text) {
        EnableDlgItem(id, on);
        ShowDlgItem(id, on);
        if (!on) return;
        if (text) SetDlgItemText(id, CMain::Tr(*text));
        CheckDlgButton(id, BST_CHECKED);
    };
    if (m_bBeloteOnly) {
        offer(IDC_BELOTE, true, nullptr);
        offer(IDC_ANNOUNCE1, false, nullptr);
        offer(IDC_ANNOUNCE2, false, nullptr);
        return true;
    }
    offer(IDC_BELOTE, false, nullptr);
    offer(IDC_ANNOUNCE1, !m_strAnnounce1.empty(), &m_strAnnounce1);
    offer(IDC_ANNOUNCE2, !m_strAnnounce2.empty(), &m_strAnnounce2);
    return true;
}

void CAnnouncement::Close() {
    CDialog::OnCancel();
    m_bOpen = false;
}

void CAnnouncement::OnDestroy() {
    CDialog::OnDestroy();
    // A closed box is never closed again by a late time-out.
    m_bOpen = false;
}
