#pragma once
// The start dialog of Chess: Local Game, Online Game and Exit.
#include "dialogs/StartDialog.h"

class CIgraChess : public CSimpleStartDialog {
public:
    static constexpr int IDD = 399;
    explicit CIgraChess(CWnd* parent = nullptr) : CSimpleStartDialog(IDD, "Chess", "Chess", parent) {}
};
