#pragma once
// The Svara start dialog: 2, 4, 6 or 10 players, local play only.
#include "dialogs/StartDialog.h"

class CIgraSvara : public CStartDialog {
public:
    static constexpr int IDD = 433;
    explicit CIgraSvara(CWnd* parent = nullptr) : CStartDialog(IDD, parent) {}

    // Index of the selected count in 1010-1018 (0 "2", 2 "4", 4 "6", 8 "10"); the game seats
    // index + 2 players.
    int m_nPlayers = -1;

    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnLocalGame() override;

    // The stored count as an index; ten players for a missing or unknown text.
    static int StoredPlayers();

protected:
    void OnOption(int id) override;
};
