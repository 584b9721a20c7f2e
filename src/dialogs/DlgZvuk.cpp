#include "dialogs/DlgZvuk.h"

#include <vector>

#include "app/Main.h"
#include "dialogs/DialogCommon.h"
#include "platform/Profile.h"

CDlgZvuk::CDlgZvuk(CWnd* parent) : CDialog(zvuk::IDD, parent) {}

CDlgZvuk::~CDlgZvuk() = default;

void CDlgZvuk::DoDataExchange(CDataExchange* pDX) {
    m_btnStereo = Item<CButton>(zvuk::IDC_STEREO);
    m_btnSound = Item<CButton>(zvuk::IDC_SOUND);
    DDX_Check(pDX, zvuk::IDC_SOUND, m_nSound);
    DDX_Check(pDX, zvuk::IDC_STEREO, m_nStereo);
}

bool CDlgZvuk::OnInitDialog() {
    CDialog::OnInitDialog();
    dialogs::SetDialogFont(this);
    SetWindowText(CMain::Tr("Sound"));
    SetDlgItemText(zvuk::IDC_SOUND, CMain::Tr("Sound"));
    SetDlgItemText(zvuk::IDC_STEREO, CMain::Tr("Stereo"));
    SetDlgItemText(zvuk::IDC_DOWNLOAD, CMain::Tr("Download"));
    SetDlgItemText(IDOK, CMain::Tr("Save"));
    m_nSound = platform::GetProfileInt(platform::kOptions, "zvuk[0]", 1) == 1 ? 1 : 0;
    ShowIcon(m_nSound == 1);
    EnableDlgItem(zvuk::IDC_STEREO, false);
    m_nStereo = 0;
    ShowDlgItem(zvuk::IDC_STEREO, false);
    ShowDlgItem(zvuk::IDC_DOWNLOAD, false);
    UpdateData(false);
    return true;
}

void CDlgZvuk::ShowIcon(bool on) {
    ShowDlgItem(zvuk::IDC_ICON_ON, on);
    ShowDlgItem(zvuk::IDC_ICON_OFF, !on);
}

void CDlgZvuk::OnClicked(int id) {
    if (id == zvuk::IDC_SOUND)
        OnSound();
    else
        CDialog::OnClicked(id);
}

void CDlgZvuk::OnSound() {
    UpdateData(true);
    ShowIcon(IsDlgButtonChecked(zvuk::IDC_SOUND) == BST_CHECKED);
}

void CDlgZvuk::OnDrawItem(int id, CDC& dc, const CRect& rc, bool, bool, bool) {
    if (id != zvuk::IDC_ICON_ON && id != zvuk::IDC_ICON_OFF) return;
    // A loudspeaker drawn to the control's size: the body, the cone, then waves or a red cross.
    const int w = rc.Width(), h = rc.Height();
    auto px = [&](int x) { return rc.left + x * w / 32; };
    auto py = [&](int y) { return rc.top + y * h / 32; };
    const CPen oldPen = dc.SelectPen(CPen(PS_SOLID, 1, RGB(0, 0, 0)));
    const CBrush oldBrush = dc.SelectBrush(CBrush(RGB(90, 90, 110)));
    dc.Polygon(std::vector<CPoint>{{px(3), py(11)}, {px(9), py(11)}, {px(17), py(4)}, {px(17), py(28)},
                                   {px(9), py(21)}, {px(3), py(21)}});
    if (id == zvuk::IDC_ICON_ON) {
        dc.SelectPen(CPen(PS_SOLID, 2, RGB(0, 0, 160)));
        for (int r = 0; r < 3; ++r) {
            const int x = 20 + r * 4, reach = 4 + r * 3;
            dc.MoveTo(px(x), py(16 - reach));
            dc.LineTo(px(x + 2), py(16));
            dc.LineTo(px(x), py(16 + reach));
        }
    } else {
        dc.SelectPen(CPen(PS_SOLID, 3, RGB(220, 0, 0)));
        dc.MoveTo(px(20), py(9));
        dc.LineTo(px(30), py(23));
        dc.MoveTo(px(30), py(9));
        dc.LineTo(px(20), py(23));
    }
    dc.SelectPen(oldPen);
    dc.SelectBrush(oldBrush);
}

void CDlgZvuk::OnOK() {
    UpdateData(true);
    m_nSound = m_nSound == BST_CHECKED ? 1 : 0;
    m_nStereo = m_nStereo == BST_CHECKED ? 1 : 0;
    platform::WriteProfileInt(platform::kOptions, "zvuk[0]", m_nSound);
    platform::WriteProfileInt(platform::kOptions, "stereo", m_nStereo);
    EndDialog(IDOK);
}
