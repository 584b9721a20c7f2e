#pragma once
// The Black Jack start dialog: a local game at a table of six.
#include "dialogs/StartDialog.h"

class CIgraBJDlg : public CStartDialog {
public:
    static constexpr int IDD = 434;
    explicit CIgraBJDlg(CWnd* parent = nullptr) : CStartDialog(IDD, parent) {}

    // The count index handed to the game: always 4, six players.
    int m_nPlayers = -1;

    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnLocalGame() override;
};
