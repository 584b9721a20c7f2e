#include "dialogs/DlgNaddavane.h"

#include <string>

#include "app/Main.h"
#include "app/PlenvoApp.h"
#include "common/TrKey.h"

namespace {
constexpr auto kCaptions =
    TrKeys("Club", "Diamond", "Heart", "Spade", "No Trump", "Trumps", "Double", "Redouble", "Pass");
} // namespace

CDlgNaddavane::CDlgNaddavane(CWnd* parent) : CDialog(IDD, parent) {
    for (int n = 0; n < 9; ++n) m_Pictures[n].Load(CMain::GetAppDir() + "files/bid/" + std::to_string(n) + ".gif");
}

std::array<bool, CDlgNaddavane::kButtons> CDlgNaddavane::EnabledButtons(int currentContract, bool canDouble,
                                                                        bool canRedouble) {
    std::array<bool, kButtons> on{};
    for (int k = 0; k <= 5; ++k) on[k] = currentContract <= k;
    on[6] = canDouble;
    on[7] = canRedouble;
    on[8] = true;
    return on;
}

void CDlgNaddavane::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Radio(pDX, IDC_CLUB, m_nBid);
}

bool CDlgNaddavane::OnInitDialog() {
    CDialog::OnInitDialog();
    SetFontOnChildren(g_DialogFont.GetFont());
    SetWindowText(CMain::Tr("Bidding"));
    for (int i = 0; i < kButtons; ++i) SetDlgItemText(IDC_CLUB + i, CMain::Tr(kCaptions[i]));
    m_nBid = -1;
    UpdateData(false);
    m_bChoiceMade = false;
    if (CControl* hidden = GetDlgItem(IDC_HIDDEN_OK)) hidden->MoveWindow(-1, -1, 1, 1, false);
    const auto on = EnabledButtons(m_nCurrentContract, m_bCanDouble, m_bCanRedouble);
    for (int i = 0; i < kButtons; ++i) EnableDlgItem(IDC_CLUB + i, on[i]);
    // All trumps with nothing to double: Pass is the only bid, so the box never shows.
    if (m_nCurrentContract == 6 && !m_bCanDouble && !m_bCanRedouble) CDialog::OnOK();
    m_bOpen = true;
    UpdateData(false);
    return true;
}

void CDlgNaddavane::OnOK() {
    if (m_bChoiceMade) CDialog::OnOK();
}

void CDlgNaddavane::OnClicked(int id) {
    if (id == IDC_CLUB) {
        UpdateData(true);
        if (m_nBid == 0) {
            m_bChoiceMade = true;
            m_bOpen = false;
            CDialog::OnOK();
        }
        if (IsModalRunning()) UpdateData(false);
        return;
    }
    if (id > IDC_CLUB && id <= IDC_PASS) {
        m_bChoiceMade = true;
        m_bOpen = false;
        CDialog::OnOK();
        return;
    }
    if (id == IDC_HIDDEN_OK) {
        OnOK();
        return;
    }
    CDialog::OnClicked(id);
}

void CDlgNaddavane::OnPaint(CDC& dc) {
    // Each picture sits at x 13, level with its button: the rows are 30 pixels apart with the
    // original's dialog font, and the font served here may be a little smaller.
    for (int n = 0; n < 9; ++n) {
        CPicture& p = m_Pictures[n];
        const int rowTop = n == 0 ? 129 : 9 + 15 * (n - 1);
        const CRect row = MapDialogRect(CRect(18, rowTop, 80, rowTop + 10));
        const int y = row.top + (row.Height() - p.m_Height) / 2;
        p.Show(&dc, CRect(13, y, 13 + p.m_Width, y + p.m_Height));
    }
}

void CDlgNaddavane::OnDestroy() {
    CDialog::OnDestroy();
    m_bOpen = false;
}

void CDlgNaddavane::Close() {
    m_bOpen = false;
    CDialog::OnCancel();
}

void CDlgNaddavane::TimeOut() {
    if (!IsModalRunning()) return;
    m_bChoiceMade = true;
    m_bOpen = false;
    OnOK();
}
