#pragma once
// The "Speed" dialog: the animation speed and the three intervals of the game timers.
#include <string>

#include "platform/Dialog.h"

namespace skorost {
constexpr int IDD = 222;
constexpr int IDC_ANIMATION_GROUP = 1100;
constexpr int IDC_LIMIT = 1080;
constexpr int IDC_ANIMATION = 1025;
constexpr int IDC_ANIMATION_SPIN = 1047;
constexpr int IDC_BIDDING_GROUP = 1101;
constexpr int IDC_BIDDING_UNIT = 1116;
constexpr int IDC_BIDDING = 1026;
constexpr int IDC_BIDDING_SPIN = 1048;
constexpr int IDC_RELEASE_GROUP = 1102;
constexpr int IDC_RELEASE_UNIT = 1117;
constexpr int IDC_RELEASE = 1021;
constexpr int IDC_RELEASE_SPIN = 1049;
constexpr int IDC_GATHERING_GROUP = 1096;
constexpr int IDC_GATHERING_UNIT = 1118;
constexpr int IDC_GATHERING = 1022;
constexpr int IDC_GATHERING_SPIN = 1050;
} // namespace skorost

// The four speed settings, "Speed[1]".."Speed[4]": their defaults and ranges.
struct SpeedSetting {
    const char* key;
    int def, lo, hi;
};
constexpr SpeedSetting kSpeedSettings[4] = {
    {"Speed[1]", 80, 15, 200}, // animation: pixels per step
    {"Speed[2]", 10, 10, 50},  // bidding time, tenths of a second
    {"Speed[3]", 10, 10, 50},  // card release time
    {"Speed[4]", 15, 5, 50},   // card gathering time
};
// A speed value brought into the range of setting `index` (0..3).
int ClampSpeed(int index, int value);
// Setting `index` as stored, brought into its range: what the timers and the animation may use.
int ReadSpeed(int index);

class CDlgSkorost : public CDialog {
public:
    explicit CDlgSkorost(CWnd* parent = nullptr);
    ~CDlgSkorost() override;

    int m_nAnimation = 0;
    std::string m_strAnimationLimit;
    int m_nBiddingTime = 0;
    int m_nReleaseTime = 0;
    int m_nGatheringTime = 0;

    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    void OnOK() override;
    void OnChanged(int id) override;
    void OnDeltaposSpin1();

private:
    int& Value(int index);
    // -1: every entry; 0..3: only that one (Save checks them one by one).
    int m_nExchange = -1;
};
