#pragma once
// The "Statistics" dialog: the finished games of one game, or of all, with the wins and losses; Delete
// empties the history shown.
#include <string>

#include "platform/Dialog.h"

namespace statistika {
constexpr int IDD = 226;
constexpr int IDC_DELETE = 1160;
constexpr int IDC_LIST = 1024;
constexpr int IDC_WINS_LABEL = 1092;
constexpr int IDC_WINS = 1025;
constexpr int IDC_LOSSES_LABEL = 1093;
constexpr int IDC_LOSSES = 1026;
} // namespace statistika

class CDlgStatistika : public CDialog {
public:
    explicit CDlgStatistika(CWnd* parent = nullptr);
    ~CDlgStatistika() override;

    int m_nWins = 0;
    int m_nLosses = 0;
    std::string m_strGameKey; // a statistics key, or empty for every game

    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    void OnClicked(int id) override;
    void OnDelete();
};
