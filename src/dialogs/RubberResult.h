#pragma once
// The rubber bridge score sheet: bonus rows above the line, contract rows below it, each explained
// in words, and both sides' totals once the rubber is over. The bridge game keeps the rubber here.
#include <string>
#include <vector>

#include "platform/Dialog.h"

struct RubberScoreRow {
    int nSN = 0;
    int nEW = 0;
    int nCode = 0;
};

class CRubberResult : public CDialog {
public:
    enum { IDD = 371 };
    // The rows a fresh sheet holds; a long rubber grows them (AddTrickRow, AddBonusRow) up to
    // kMaxRows, far more than any rubber writes.
    static constexpr int kBonusRows = 100;
    static constexpr int kTrickRows = 50;
    static constexpr int kMaxRows = 2000;

    explicit CRubberResult(CWnd* parent = nullptr);
    ~CRubberResult() override;

    void Reset();
    // Appends a row at the count, growing the table when it is full; false past kMaxRows.
    bool AddTrickRow(const RubberScoreRow& row);
    bool AddBonusRow(const RubberScoreRow& row);
    void SetFinalResult();
    // Fills both lists from the tables (the lists must be empty).
    void ExplainDealScore();
    // Ends the open sheet from its owner as OK; nothing when it is not up.
    void Close();
    void OnOwnerGone() override { Close(); }

    // The texts of the explanation column.
    static std::string ContractText(int code);   // a contract row's code above 0
    static std::string BonusText(int code);      // a bonus row's code; "" for codes it does not name
    static std::string OvertrickText(int code);  // 101..999
    static std::string UndertrickText(int code); // 1001 and above
    // The cells of one row as the lists show them: S/N, E/W, explanation.
    struct Cells {
        std::string sn, ew, text;
    };
    static Cells TrickCells(const RubberScoreRow& row);
    static Cells BonusCells(const RubberScoreRow& row);

    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnDestroy() override;

    std::vector<RubberScoreRow> m_BonusRows = std::vector<RubberScoreRow>(kBonusRows);
    int m_nBonusRows = 0;
    std::vector<RubberScoreRow> m_TrickRows = std::vector<RubberScoreRow>(kTrickRows);
    int m_nTrickRows = 0;
    bool m_bOpen = false;
    CListCtrl m_ListTricks;
    CListCtrl m_ListBonus;
    std::string m_strFinalResult;
};
