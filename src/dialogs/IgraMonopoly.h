#pragma once
// The start dialog of Monopoly: Local Game, Online Game and Exit.
#include "dialogs/StartDialog.h"

class CIgraMonopoly : public CSimpleStartDialog {
public:
    static constexpr int IDD = 429;
    explicit CIgraMonopoly(CWnd* parent = nullptr) : CSimpleStartDialog(IDD, "Monopoly", "Monopoly", parent) {}
};
