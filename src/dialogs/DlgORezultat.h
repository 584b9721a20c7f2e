#pragma once
// The match score sheet of Belote and Sergeant Major: one row per deal, one column per side, the
// totals, and the matches won and lost. The score rows live here; the games read the totals back.
#include <string>
#include <vector>

#include "platform/Dialog.h"

class CDlgORezultat : public CDialog {
public:
    enum { IDD = 243 };
    static constexpr int kSlots = 100;     // every row holds at least this many slots
    static constexpr int kEmpty = -10;     // this or less: an empty slot
    static constexpr int kMaxSlots = 100000; // a row grows no further (an index past it is dropped)

    // One side's scores by deal. A row grows as deals are written, so a long match keeps all its
    // deals; reading past the end gives an empty slot.
    class ScoreRow {
    public:
        ScoreRow() : m_v(kSlots, kEmpty) {}
        int operator[](int k) const { return k >= 0 && k < size() ? m_v[static_cast<std::size_t>(k)] : kEmpty; }
        int& operator[](int k);
        int size() const { return static_cast<int>(m_v.size()); }
        void Clear() { m_v.assign(kSlots, kEmpty); }
        std::vector<int>::const_iterator begin() const { return m_v.begin(); }
        std::vector<int>::const_iterator end() const { return m_v.end(); }

    private:
        std::vector<int> m_v;
        int m_Dropped = kEmpty; // what a write past kMaxSlots lands on
    };

    explicit CDlgORezultat(CWnd* parent = nullptr);
    ~CDlgORezultat() override;

    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnDestroy() override;
    // Fills the list and the totals from the score rows (the list must be empty).
    void FillDealList();
    // Ends the open sheet from its owner as OK; nothing when it is not up.
    void Close();
    void OnOwnerGone() override { Close(); }

    // Score-keeping for the games.
    void ClearScores();                             // every slot of every row empty
    int FirstFreeSlot() const;                      // first slot whose side-1 score is empty; -1 when full
    bool AddDeal(int s1, int s2, int s3 = kEmpty);  // false only past kMaxSlots deals
    int SlotCount() const;                          // slots the rows hold now
    // The sums of the non-empty slots, in m_nTotal1..3.
    void ComputeTotals();
    // The list columns of a mode: headings and widths (empty for an unknown mode).
    struct Column {
        std::string heading;
        int width;
    };
    std::vector<Column> Columns() const;
    // The rows FillDealList shows: for each, the deal number and the cell of each side ("" none).
    struct Row {
        int slot;
        std::string cells[4];
    };
    std::vector<Row> Rows() const;

    CListCtrl m_List;
    int m_nTotal1 = 0;
    int m_nTotal2 = 0;
    int m_nTotal3 = 0;
    int m_nWon = 0;
    int m_nLost = 0;
    int m_nMode = 0;
    std::string m_strNames[5];
    ScoreRow m_nScores[3];
    bool m_bShown = false;
};
