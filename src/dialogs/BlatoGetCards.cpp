#include "dialogs/BlatoGetCards.h"

#include "app/Main.h"
#include "app/PlenvoApp.h"

namespace {
constexpr int kSuitPictureX[5] = {0, 10, 44, 78, 112};
} // namespace

CBlatoGetCards::CBlatoGetCards(CWnd* parent) : CDialog(IDD, parent) {
    m_nRadioColour.fill(-1);
    m_nRadioPlayer.fill(-1);
    for (int c = 1; c <= 4; ++c) m_Pictures[c].Load(CMain::GetAppDir() + "files/bid/" + std::to_string(c) + ".gif");
}

void CBlatoGetCards::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    for (int r = 1; r <= kRows; ++r) {
        DDX_Radio(pDX, ColourId(r, 1), m_nRadioColour[r]);
        DDX_Radio(pDX, PlayerId(r, 1), m_nRadioPlayer[r]);
    }
    DDX_Text(pDX, IDC_BALANCE2, m_strBalance2);
    DDX_Text(pDX, IDC_BALANCE3, m_strBalance3);
}

bool CBlatoGetCards::OnInitDialog() {
    CDialog::OnInitDialog();
    SetFontOnChildren(g_DialogFont.GetFont());
    for (int r = 1; r <= kRows; ++r) {
        m_nColour[r] = m_nPlayer[r] = 0;
        m_nRadioColour[r] = m_nRadioPlayer[r] = -1;
    }
    UpdateChoices();
    SetWindowText(CMain::Tr("Drawing of a cards"));
    SetDlgItemText(IDC_PLAYER2, m_strPlayer2);
    SetDlgItemText(IDC_PLAYER3, m_strPlayer3);
    SetDlgItemText(IDC_COLOUR_GROUP, CMain::Tr("Select a color"));
    SetDlgItemText(IDC_PLAYER_GROUP, CMain::Tr("Select a player"));
    return true;
}

bool CBlatoGetCards::IsChoiceControl(int id) const {
    if (id >= ColourId(1, 1) && id <= ColourId(kRows, 4)) return true;
    for (int r = 1; r <= kRows; ++r)
        if (id == PlayerId(r, 1) || id == PlayerId(r, 2)) return true;
    return false;
}

void CBlatoGetCards::OnClicked(int id) {
    if (IsChoiceControl(id)) {
        OnChoice();
        return;
    }
    CDialog::OnClicked(id);
}

void CBlatoGetCards::OnChoice() {
    UpdateData(true);
    UpdateChoices();
    UpdateData(false);
}

void CBlatoGetCards::UpdateChoices() {
    for (int r = 1; r <= kRows; ++r) {
        m_nColour[r] = m_nRadioColour[r] + 1;
        m_nPlayer[r] = m_nRadioPlayer[r] + 1;
    }
    for (int r = 1; r <= kRows; ++r) {
        for (int c = 1; c <= 4; ++c) m_bColourEnabled[c][r] = true;
        for (int p = 1; p <= 2; ++p) m_bPlayerEnabled[p][r] = true;
    }
    for (int r = 1; r <= kRows; ++r) {
        if (r > m_nBalance[0]) {
            for (int c = 1; c <= 4; ++c) m_bColourEnabled[c][r] = false;
            for (int p = 1; p <= 2; ++p) m_bPlayerEnabled[p][r] = false;
        }
        if (m_nTrumpSuit >= 1 && m_nTrumpSuit <= 4) m_bColourEnabled[m_nTrumpSuit][r] = false;
    }
    std::array<int, 3> asked{};
    std::array<int, 5> used{};
    for (int r = 1; r <= kRows; ++r) {
        if (m_nPlayer[r] >= 1 && m_nPlayer[r] <= 2) ++asked[m_nPlayer[r]];
        if (m_nColour[r] >= 1 && m_nColour[r] <= 4) ++used[m_nColour[r]];
    }
    auto limits = [&] {
        for (int p = 1; p <= 2; ++p)
            if (asked[p] + m_nBalance[p] >= 0)
                for (int r = 1; r <= kRows; ++r)
                    if (m_nPlayer[r] != p) m_bPlayerEnabled[p][r] = false;
        for (int c = 1; c <= 4; ++c)
            if (used[c] >= m_nSuitCount[c])
                for (int r = 1; r <= kRows; ++r)
                    if (m_nColour[r] != c) m_bColourEnabled[c][r] = false;
    };
    limits();
    // Completes at most one half-filled row: an opponent for a suit first, else a suit for an
    // opponent.
    bool completed = false;
    for (int r = 1; r <= kRows && !completed; ++r) {
        if (m_nColour[r] == 0 || m_nPlayer[r] != 0) continue;
        for (int p = 1; p <= 2; ++p)
            if (m_bPlayerEnabled[p][r]) {
                m_nPlayer[r] = p;
                ++asked[p];
                completed = true;
                break;
            }
    }
    for (int r = 1; r <= kRows && !completed; ++r) {
        if (m_nPlayer[r] == 0 || m_nColour[r] != 0) continue;
        for (int c = 1; c <= 4; ++c)
            if (m_bColourEnabled[c][r]) {
                m_nColour[r] = c;
                ++used[c];
                completed = true;
                break;
            }
    }
    limits();
    for (int r = 1; r <= kRows; ++r) {
        m_nRadioColour[r] = m_nColour[r] - 1;
        m_nRadioPlayer[r] = m_nPlayer[r] - 1;
    }
    m_strBalance2 = std::to_string(asked[1] + m_nBalance[1]);
    m_strBalance3 = std::to_string(asked[2] + m_nBalance[2]);
    if (!IsWindow()) return;
    UpdateData(false);
    for (int r = 1; r <= kRows; ++r) {
        for (int c = 1; c <= 4; ++c) EnableDlgItem(ColourId(r, c), m_bColourEnabled[c][r]);
        for (int p = 1; p <= 2; ++p) EnableDlgItem(PlayerId(r, p), m_bPlayerEnabled[p][r]);
    }
}

void CBlatoGetCards::Close() {
    if (IsModalRunning()) CDialog::OnCancel();
}

void CBlatoGetCards::OnPaint(CDC& dc) {
    for (int c = 1; c <= 4; ++c) {
        CPicture& p = m_Pictures[c];
        p.Show(&dc, CRect(kSuitPictureX[c], 11, kSuitPictureX[c] + p.m_Width, 11 + p.m_Height));
    }
}
