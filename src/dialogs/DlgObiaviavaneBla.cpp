#include "dialogs/DlgObiaviavaneBla.h"

#include <string>

#include "app/Main.h"
#include "app/PlenvoApp.h"
#include "common/TrKey.h"

namespace {
constexpr auto kContractCaptions = TrKeys("Club", "Diamond", "Heart", "Spade", "No Trump");
} // namespace

CDlgObiaviavaneBla::CDlgObiaviavaneBla(CWnd* parent) : CDialog(IDD, parent) {
    for (int n = 0; n < 6; ++n) m_Pictures[n].Load(CMain::GetAppDir() + "files/bid/" + std::to_string(n) + ".gif");
}

int CDlgObiaviavaneBla::ChoiceForPlayer(const std::array<bool, 6>& used, int gameLength) {
    for (int k = 1; k <= 5; ++k)
        if (!used[k]) return k - 1;
    if (!used[0]) return -1;
    // Every suit and Pass are used: only a game to 21 points still enables the suits.
    return gameLength == 21 ? 0 : -1;
}

void CDlgObiaviavaneBla::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Radio(pDX, IDC_CLUBS, m_nChoice);
}

bool CDlgObiaviavaneBla::OnInitDialog() {
    CDialog::OnInitDialog();
    SetFontOnChildren(g_DialogFont.GetFont());
    m_nChoice = -1;
    SetWindowText(CMain::Tr("Announcement"));
    SetDlgItemText(IDOK, CMain::Tr("Pass"));
    for (int k = 1; k <= 5; ++k)
        SetDlgItemText(1010 + k, CMain::Tr(kContractCaptions[k - 1]));
    if (m_bUsed[0]) EnableDlgItem(IDOK, false);
    if (m_nGameLength != 21)
        for (int k = 1; k <= 5; ++k)
            if (m_bUsed[k]) EnableDlgItem(1010 + k, false);
    UpdateData(false);
    return true;
}

void CDlgObiaviavaneBla::OnSuit(int k) {
    if (m_bUsed[k] && m_nGameLength != 21) return;
    CDialog::OnOK();
}

void CDlgObiaviavaneBla::OnClicked(int id) {
    if (id > 1010 && id <= IDC_NO_TRUMP) {
        OnSuit(id - 1010);
        return;
    }
    if (id == IDOK) {
        m_nChoice = -1;
        CDialog::OnOK();
        return;
    }
    CDialog::OnClicked(id);
}

void CDlgObiaviavaneBla::SelectFirstAllowed() {
    if (!IsModalRunning()) return;
    // Checks the chosen suit (none for Pass) and ends as OK, which reads the group back.
    m_nChoice = ChoiceForPlayer(m_bUsed, m_nGameLength);
    UpdateData(false);
    CDialog::OnOK();
}

void CDlgObiaviavaneBla::OnPaint(CDC& dc) {
    // At x 23, level with each suit's button (30 pixels apart with the original's dialog font).
    for (int n = 1; n <= 5; ++n) {
        CPicture& p = m_Pictures[n];
        const int rowTop = 9 + 15 * (n - 1);
        const CRect row = MapDialogRect(CRect(27, rowTop, 67, rowTop + 10));
        const int y = row.top + (row.Height() - p.m_Height) / 2;
        p.Show(&dc, CRect(23, y, 23 + p.m_Width, y + p.m_Height));
    }
}
