#pragma once
// The duplicate bridge result list: one row per deal with its vulnerability, both sides' running
// IMP score and a description of the deal's result. The bridge game keeps the texts here.
#include <string>
#include <vector>

#include "platform/Dialog.h"

class CImpResult : public CDialog {
public:
    enum { IDD = 372 };
    // The rows a fresh list holds; a match that goes on longer grows them (EnsureRow) up to
    // kMaxDeals.
    static constexpr int kDeals = 30;
    static constexpr int kAlwaysShown = 8;
    static constexpr int kMaxDeals = 1000;

    explicit CImpResult(CWnd* parent = nullptr);
    ~CImpResult() override;

    void Reset();
    // Makes row i (a deal index) exist; false for an index below 0 or from kMaxDeals on.
    bool EnsureRow(int i);
    int RowCount() const { return static_cast<int>(m_strResult.size()); }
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

    std::vector<int> m_nZone = std::vector<int>(kDeals);
    std::vector<std::string> m_strSN = std::vector<std::string>(kDeals);
    std::vector<std::string> m_strEW = std::vector<std::string>(kDeals);
    std::vector<std::string> m_strResult = std::vector<std::string>(kDeals);
    int m_nFirstZone = 1; // a list shown before the first deal still rotates N/S, E/W, both, none
    bool m_bOpen = false;
    CListCtrl m_List;
};
