#pragma once
// The duplicate bridge result list: one row per deal with its vulnerability, both sides' running
// IMP score and a description of the deal's result. The bridge game keeps the texts here.
#include <string>

#include "platform/Dialog.h"

class CImpResult : public CDialog {
public:
    enum { IDD = 372 };
    static constexpr int kDeals = 30;
    static constexpr int kAlwaysShown = 8;

    explicit CImpResult(CWnd* parent = nullptr);
    ~CImpResult() override;

    void Reset();
    // Computes the zones and fills the list (the list must be empty).
    void FillRows();
    // Ends the open list from its owner as OK; nothing when it is not up.
    void Close();
    void OnOwnerGone() override { Close(); }

    // The vulnerability of every deal from the first one's: 0 none, 1 N/S, 2 E/W, 3 both.
    void ComputeZones();
    static std::string ZoneText(int zone);
    // The rows FillRows shows, by deal index.
    bool RowShown(int i) const;

    bool OnInitDialog() override;
    void OnOK() override;
    void OnDestroy() override;

    int m_nZone[kDeals] = {};
    std::string m_strSN[kDeals];
    std::string m_strEW[kDeals];
    std::string m_strResult[kDeals];
    int m_nFirstZone = 1; // a list shown before the first deal still rotates N/S, E/W, both, none
    bool m_bOpen = false;
    CListCtrl m_List;
};
