#include "dialogs/DlgDetails.h"

#include "app/Main.h"
#include "app/Picture.h"
#include "app/PlenvoApp.h"
#include "app/SafeName.h"
#include "platform/Profile.h"

namespace {
constexpr int IDC_BAND_UPPER = 1060;
constexpr int IDC_BAND_LOWER = 1062;
constexpr int IDC_BAND_THIRD = 1063;
constexpr int IDC_NAME1 = 1018;
constexpr int IDC_NAME2 = 1019;
constexpr int IDC_NAME3 = 1098;
constexpr int IDC_NAME4 = 1099;
} // namespace

CDlgDetails::CDlgDetails(CWnd* parent) : CDialog(IDD, parent) {}

void CDlgDetails::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, IDC_NAME1, m_strName1);
    DDX_Text(pDX, IDC_NAME2, m_strName2);
    DDX_Text(pDX, IDC_NAME3, m_strName3);
    DDX_Text(pDX, IDC_NAME4, m_strName4);
}

bool CDlgDetails::OnInitDialog() {
    CDialog::OnInitDialog();
    SetFontOnChildren(g_DialogFont.GetFont());
    if (m_strGameId == "Belot3") {
        auto move = [this](int id, int l, int t, int r, int b) {
            if (CWnd* w = GetDlgItem(id)) w->MoveWindow(CRect(l, t, r, b), true);
        };
        move(IDC_NAME2, 15, 150, 200, 163);
        move(IDC_NAME3, 15, 285, 200, 297);
        ShowDlgItem(IDC_NAME4, false);
        move(IDC_BAND_UPPER, 5, 5, 760, 135);
        move(IDC_BAND_LOWER, 5, 140, 760, 270);
        ShowDlgItem(IDC_BAND_THIRD, true);
        EnableDlgItem(IDC_BAND_THIRD, true);
        move(IDC_BAND_THIRD, 5, 275, 760, 405);
    } else if (m_strGameId == "Santase" || m_strGameId == "Belot2") {
        // Two players: no partners' names under the bands.
        ShowDlgItem(IDC_NAME3, false);
        ShowDlgItem(IDC_NAME4, false);
    }
    SetWindowText(CMain::Tr("Details"));
    SetDlgItemText(IDOK, CMain::Tr("OK"));
    UpdateData(false);
    return true;
}

void CDlgDetails::Close() {
    if (IsModalRunning()) OnOK();
}

bool CDlgDetails::LayoutFor(const std::string& gameId, Layout& out) {
    out = Layout{};
    if (gameId == "Belot4") out = {32, 4, {0, 35, 230, 65, 260}, false};
    else if (gameId == "Belot3") out = {24, 3, {0, 33, 169, 305, 0}, false};
    else if (gameId == "Belot2") out = {16, 2, {0, 50, 245, 0, 0}, false};
    else if (gameId == "Santase") out = {24, 2, {0, 50, 245, 0, 0}, true};
    else return false;
    return true;
}

void CDlgDetails::PlaceCards(Placement (&out)[53]) const {
    for (auto& p : out) p = Placement{};
    Layout lay;
    if (!LayoutFor(m_strGameId, lay)) return;
    int top = 10, left = 10;
    for (int i = 1; i <= lay.cards; ++i) {
        if (lay.skipEmpty && m_nCards[i] == 0) continue;
        int trick = (i - 1) / lay.perTrick + 1;
        int seat = trick < 19 ? m_nTrickWinner[trick] : 0;
        if (seat >= 1 && seat <= 4 && lay.bandTop[seat] > 0) top = lay.bandTop[seat];
        out[i] = {left, top};
        left += 15;
        if (i % lay.perTrick == 0) left += 30;
    }
}

int CDlgDetails::GetPictureNumber(int card) const {
    static const int belot[9] = {0, 7, 8, 9, 11, 12, 13, 10, 14};
    static const int santase[7] = {0, 9, 11, 12, 13, 10, 14};
    int suit = card / 10, index = card % 10;
    bool belote = m_strGameId == "Belot4" || m_strGameId == "Belot2" || m_strGameId == "Belot3";
    if (belote && suit >= 1 && suit <= 4 && index >= 1 && index <= 8 && card < 50)
        return suit * 100 + belot[index];
    if (m_strGameId == "Santase" && suit >= 1 && suit <= 4 && index >= 1 && index <= 6 && card < 50)
        return suit * 100 + santase[index];
    return card;
}

void CDlgDetails::DrawTricks(CDC& dc) {
    Placement places[53];
    PlaceCards(places);
    Layout lay;
    if (!LayoutFor(m_strGameId, lay)) return;
    std::string set = platform::GetProfileString("Options", "facenew", "cards_1");
    if (!IsSafeFileName(set)) set = "cards_1"; // a setting never leads outside the cards folder
    // Pictures are read afresh on every paint: the card set may change between showings.
    CPicture pictures[53];
    for (int i = 1; i <= lay.cards; ++i) {
        if (places[i].left < 0) continue;
        int number = GetPictureNumber(m_nCards[i]);
        if (number <= 0) continue; // no card: its place stays empty
        pictures[i].Load(CMain::GetAppDir() + "files/cards/" + set + "/" + std::to_string(number) + ".gif");
        m_nDrawIndex = i;
        m_nDrawLeft = places[i].left;
        m_nDrawTop = places[i].top;
        pictures[i].Show(&dc, CRect(m_nDrawLeft, m_nDrawTop, m_nDrawLeft + kCardWidth, m_nDrawTop + kCardHeight));
    }
}

void CDlgDetails::OnPaint(CDC& dc) {
    DrawTricks(dc);
}
