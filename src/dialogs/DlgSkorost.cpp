#include "dialogs/DlgSkorost.h"

#include <algorithm>

#include "app/Main.h"
#include "dialogs/DialogCommon.h"
#include "platform/Profile.h"

namespace {
const int kEditOf[4] = {skorost::IDC_ANIMATION, skorost::IDC_BIDDING, skorost::IDC_RELEASE,
                        skorost::IDC_GATHERING};
const int kSpinOf[4] = {skorost::IDC_ANIMATION_SPIN, skorost::IDC_BIDDING_SPIN, skorost::IDC_RELEASE_SPIN,
                        skorost::IDC_GATHERING_SPIN};

std::string LimitLabel(int animation) {
    if (animation == kSpeedSettings[0].lo) return CMain::Tr("Min.");
    if (animation == kSpeedSettings[0].hi) return CMain::Tr("Max.");
    return "";
}
} // namespace

int ClampSpeed(int index, int value) {
    const SpeedSetting& s = kSpeedSettings[std::clamp(index, 0, 3)];
    return std::clamp(value, s.lo, s.hi);
}

int ReadSpeed(int index) {
    const SpeedSetting& s = kSpeedSettings[std::clamp(index, 0, 3)];
    return ClampSpeed(index, platform::GetProfileInt(platform::kOptions, s.key, s.def));
}

CDlgSkorost::CDlgSkorost(CWnd* parent) : CDialog(skorost::IDD, parent) {}

CDlgSkorost::~CDlgSkorost() = default;

int& CDlgSkorost::Value(int index) {
    switch (index) {
    case 0: return m_nAnimation;
    case 1: return m_nBiddingTime;
    case 2: return m_nReleaseTime;
    default: return m_nGatheringTime;
    }
}

void CDlgSkorost::DoDataExchange(CDataExchange* pDX) {
    if (m_nExchange < 0) DDX_Text(pDX, skorost::IDC_LIMIT, m_strAnimationLimit);
    for (int i = 0; i < 4; ++i) {
        if (m_nExchange >= 0 && m_nExchange != i) continue;
        DDX_Text(pDX, kEditOf[i], Value(i));
        DDV_MinMaxInt(pDX, Value(i), kSpeedSettings[i].lo, kSpeedSettings[i].hi);
    }
}

bool CDlgSkorost::OnInitDialog() {
    CDialog::OnInitDialog();
    dialogs::SetDialogFont(this);
    SetWindowText(CMain::Tr("Speed"));
    const std::string unit = "0.1 " + CMain::Tr("sec") + ".*";
    for (int id : {skorost::IDC_BIDDING_UNIT, skorost::IDC_RELEASE_UNIT, skorost::IDC_GATHERING_UNIT})
        SetDlgItemText(id, unit);
    SetDlgItemText(skorost::IDC_ANIMATION_GROUP, CMain::Tr("Animation Speed"));
    SetDlgItemText(skorost::IDC_BIDDING_GROUP, CMain::Tr("Bidding Time"));
    SetDlgItemText(skorost::IDC_RELEASE_GROUP, CMain::Tr("Card release time"));
    SetDlgItemText(skorost::IDC_GATHERING_GROUP, CMain::Tr("Card gathering time"));
    SetDlgItemText(IDOK, CMain::Tr("Save"));
    // Shown as stored, also outside the ranges: Save corrects them.
    for (int i = 0; i < 4; ++i)
        Value(i) = platform::GetProfileInt(platform::kOptions, kSpeedSettings[i].key, kSpeedSettings[i].def);
    for (int i = 0; i < 4; ++i)
        if (auto* spin = Item<CSpinButtonCtrl>(kSpinOf[i])) {
            spin->SetRange(kSpeedSettings[i].lo, kSpeedSettings[i].hi);
            spin->SetPos(Value(i));
        }
    m_strAnimationLimit = LimitLabel(m_nAnimation);
    m_nExchange = -1;
    UpdateData(false);
    return true;
}

void CDlgSkorost::OnChanged(int id) {
    if (id == skorost::IDC_ANIMATION_SPIN) OnDeltaposSpin1();
}

void CDlgSkorost::OnDeltaposSpin1() {
    bool ok = false;
    const int value = GetDlgItemInt(skorost::IDC_ANIMATION, &ok);
    SetDlgItemText(skorost::IDC_LIMIT, ok ? LimitLabel(value) : std::string());
}

void CDlgSkorost::OnOK() {
    // Each entry on its own: a bad one shows its message, keeps what it could, and the rest still count.
    for (int i = 0; i < 4; ++i) {
        m_nExchange = i;
        UpdateData(true);
    }
    m_nExchange = -1;
    for (int i = 0; i < 4; ++i) Value(i) = ClampSpeed(i, Value(i));
    for (int i = 0; i < 4; ++i)
        platform::WriteProfileInt(platform::kOptions, kSpeedSettings[i].key, Value(i));
    m_strAnimationLimit = LimitLabel(m_nAnimation);
    UpdateData(false);
    EndDialog(IDOK);
}
