#pragma once
// The OKEY score list: the four players' current scores, then their scores deal by deal.
#include <string>
#include <vector>

#include "platform/Dialog.h"

class CResultOKEY : public CDialog {
public:
    enum { IDD = 411 };
    static constexpr int kDeals = 50;
    static constexpr int kEmpty = -100; // this or less: an empty slot

    explicit CResultOKEY(CWnd* parent = nullptr);

    bool OnInitDialog() override;
    void FillList();
    // Ends the dialog from its owner as OK; nothing when it is not up.
    void Close();
    void OnOwnerGone() override { Close(); }
    // The rows FillList shows, four cells each: totals, the dashed line, then the deals up to the
    // first empty slot of player 1.
    std::vector<std::vector<std::string>> Rows() const;

    CListCtrl m_List;
    std::string m_strNames[5];
    int m_nScores[5][kDeals];
    int m_nTotals[5] = {};
};
