#pragma once
// The Sergeant Major start dialog: 15 rounds, 9 rounds or play to 21 points.
#include "dialogs/StartDialog.h"

class CIgraBlatoDlg : public CStartDialog {
public:
    static constexpr int IDD = 250;
    explicit CIgraBlatoDlg(CWnd* parent = nullptr) : CStartDialog(IDD, parent) {}

    int m_nRounds = 15; // the game length handed to the game: 15, 9 or 21
    int m_nType = 0;    // index of the selected length

    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnLocalGame() override;
    void OnOnlineGame() override;

    // A stored "blato_type" as an index: 9 is 1, 21 is 2, anything else 0 (15 rounds).
    static int TypeOf(int stored);
    // 15, 9 or 21 for the indexes 0, 1, 2; 15 for another index.
    static int RoundsOf(int type);

protected:
    void OnOption(int id) override;
};
