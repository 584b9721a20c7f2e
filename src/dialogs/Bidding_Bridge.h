#pragma once
// The bridge bidding box: 35 contract bids in a grid (levels 1 to 7 by strains clubs to no trump),
// Pass, Double and Redouble. Only bids above the current contract are enabled. The game also uses
// the members as its record of the bid being applied, without showing the box.
#include <array>

#include "app/Picture.h"
#include "platform/Dialog.h"

class CBidding_Bridge : public CDialog {
public:
    static constexpr int IDD = 334;
    static constexpr int IDC_PASS = 1000;
    static constexpr int IDC_DOUBLE = 1124;
    static constexpr int IDC_REDOUBLE = 1125;

    explicit CBidding_Bridge(CWnd* parent = nullptr);

    // The grid button of a level (1 to 7) and strain (1 clubs to 5 no trump); 0 outside.
    static constexpr int GridId(int level, int strain) {
        constexpr int grid[7][5] = {
            {1126, 1021, 1028, 1035, 1042}, {1127, 1022, 1029, 1036, 1043}, {1128, 1023, 1030, 1037, 1044},
            {1129, 1024, 1031, 1038, 1045}, {1018, 1025, 1032, 1039, 1046}, {1019, 1026, 1033, 1040, 1047},
            {1020, 1027, 1034, 1041, 1048},
        };
        if (level < 1 || level > 7 || strain < 1 || strain > 5) return 0;
        return grid[level - 1][strain - 1];
    }
    // A bid is higher than the contract: a higher level, or the same level and a higher strain.
    static bool IsHigher(int level, int strain, int contractLevel, int contractStrain) {
        return level > contractLevel || (level == contractLevel && strain > contractStrain);
    }

    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnCancel() override;
    void OnClicked(int id) override;
    void OnPaint(CDC& dc) override;
    void OnDestroy() override;
    void OnPass();
    void OnDouble();
    void OnRedouble();
    // Ends an open box as a pass: the table was closed or the connection was lost.
    void Close();
    void OnOwnerGone() override { Close(); }

    int m_nRadioClubs = -1;
    int m_nRadioDiamonds = -1;
    int m_nRadioHearts = -1;
    int m_nRadioSpades = -1;
    int m_nRadioNoTrump = -1;
    bool m_bDoubleAllowed = false;
    bool m_bRedoubleAllowed = false;
    bool m_bWaiting = false;
    bool m_bRedouble = false;
    bool m_bDouble = false;
    bool m_bPass = false;
    int m_nStrain = 0;
    int m_nLevel = 0;
    std::array<CPicture, 9> m_BidPictures;
};
