#pragma once
// The Belote start dialog: two, three or four players, locally or online.
#include <string>

#include "dialogs/StartDialog.h"

class CIgraBelotDlg : public CStartDialog {
public:
    static constexpr int IDD = 131;
    explicit CIgraBelotDlg(CWnd* parent = nullptr) : CStartDialog(IDD, parent) {}

    // Index of the selected count: 0, 1, 2 for two, three, four players.
    int m_nPlayers = 2;

    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnLocalGame() override;
    void OnOnlineGame() override;

    // The stored count as an index; four players for a missing or unknown value.
    static int StoredPlayers();
    // 1, 2, 3 locally and 7, 8, 9 online for the indexes 0, 1, 2; 0 for another index.
    static int LocalResult(int players);
    static int OnlineResult(int players);
    static std::string OnlineTitle(int players);

protected:
    void OnOption(int id) override;
};
