#pragma once
// The Domino start dialog: two or four players and the 0-6 or 0-9 set; remembered for the run only.
#include "dialogs/StartDialog.h"

class CIgraDominoDlg : public CStartDialog {
public:
    static constexpr int IDD = 369;
    static constexpr int IDC_PLAYERS_BOX = 1176;
    static constexpr int IDC_PLAYERS2 = 1193; // 1193 to 1195: two, three (never shown), four
    static constexpr int IDC_TILES6 = 1198;
    static constexpr int IDC_TILES9 = 1199;
    explicit CIgraDominoDlg(CWnd* parent = nullptr) : CStartDialog(IDD, parent) {}

    int m_nPlayers = 0; // 0 two, 2 four players
    int m_nTiles = 0;   // 0 the set to double six, 1 to double nine

    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnLocalGame() override;
    void OnOnlineGame() override;
    void OnCancel() override { CDialog::OnCancel(); }

protected:
    void OnOption(int id) override;

private:
    // Only the counts on show, and a set that exists.
    void KeepChoicesValid();
};
