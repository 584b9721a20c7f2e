#include "dialogs/Bidding_Bridge.h"

#include <string>

#include "app/Main.h"
#include "app/PlenvoApp.h"

namespace {
constexpr int kPictureX[5] = {38, 74, 110, 146, 183};
} // namespace

CBidding_Bridge::CBidding_Bridge(CWnd* parent) : CDialog(IDD, parent) {
    for (int n = 0; n < 9; ++n)
        m_BidPictures[n].Load(CMain::GetAppDir() + "files/bid/" + std::to_string(n) + ".gif");
}

void CBidding_Bridge::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Radio(pDX, GridId(1, 1), m_nRadioClubs);
    DDX_Radio(pDX, GridId(1, 2), m_nRadioDiamonds);
    DDX_Radio(pDX, GridId(1, 3), m_nRadioHearts);
    DDX_Radio(pDX, GridId(1, 4), m_nRadioSpades);
    DDX_Radio(pDX, GridId(1, 5), m_nRadioNoTrump);
}

bool CBidding_Bridge::OnInitDialog() {
    CDialog::OnInitDialog();
    SetFontOnChildren(g_DialogFont.GetFont());
    // A box that closes without a choice reads as a pass.
    m_bPass = true;
    m_bRedouble = false;
    m_bDouble = false;
    SetWindowText(CMain::Tr("Bidding"));
    SetDlgItemText(IDC_PASS, CMain::Tr("Pass"));
    SetDlgItemText(IDC_DOUBLE, CMain::Tr("Double"));
    SetDlgItemText(IDC_REDOUBLE, CMain::Tr("Redouble"));
    EnableDlgItem(IDC_DOUBLE, m_bDoubleAllowed);
    EnableDlgItem(IDC_REDOUBLE, m_bRedoubleAllowed);
    UpdateData(true);
    m_nRadioClubs = m_nRadioDiamonds = m_nRadioHearts = m_nRadioSpades = m_nRadioNoTrump = -1;
    UpdateData(false);
    UpdateData(true);
    for (int level = 1; level <= 7; ++level)
        for (int strain = 1; strain <= 5; ++strain)
            if (!IsHigher(level, strain, m_nLevel, m_nStrain)) EnableDlgItem(GridId(level, strain), false);
    m_bWaiting = true;
    return true;
}

void CBidding_Bridge::OnOK() {
    m_bWaiting = false;
    CDialog::OnOK();
}

void CBidding_Bridge::OnCancel() {
    m_bWaiting = false;
    CDialog::OnCancel();
}

void CBidding_Bridge::OnDestroy() {
    CDialog::OnDestroy();
    m_bWaiting = false;
}

void CBidding_Bridge::OnClicked(int id) {
    switch (id) {
    case IDC_PASS: OnPass(); return;
    case IDC_DOUBLE: OnDouble(); return;
    case IDC_REDOUBLE: OnRedouble(); return;
    default: break;
    }
    for (int level = 1; level <= 7; ++level)
        for (int strain = 1; strain <= 5; ++strain)
            if (GridId(level, strain) == id) {
                m_nLevel = level;
                m_nStrain = strain;
                m_bPass = m_bDouble = m_bRedouble = false;
                OnOK();
                return;
            }
    CDialog::OnClicked(id);
}

void CBidding_Bridge::OnPass() {
    m_bPass = true;
    m_bDouble = false;
    m_bRedouble = false;
    OnOK();
}

void CBidding_Bridge::OnDouble() {
    m_bPass = false;
    m_bDouble = true;
    OnOK();
}

void CBidding_Bridge::OnRedouble() {
    m_bPass = false;
    m_bRedouble = true;
    OnOK();
}

void CBidding_Bridge::Close() {
    if (IsModalRunning()) OnCancel();
}

void CBidding_Bridge::OnPaint(CDC& dc) {
    for (int s = 1; s <= 5; ++s) {
        CPicture& p = m_BidPictures[s];
        p.Show(&dc, CRect(kPictureX[s - 1], 35, kPictureX[s - 1] + p.m_Width, 35 + p.m_Height));
    }
}
