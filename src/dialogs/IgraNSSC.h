#pragma once
// The start dialog of Ludo: Local Game, Online Game and Exit.
#include "dialogs/StartDialog.h"

class CIgraNSSC : public CSimpleStartDialog {
public:
    static constexpr int IDD = 398;
    explicit CIgraNSSC(CWnd* parent = nullptr) : CSimpleStartDialog(IDD, "Ludo", "Ludo", parent) {}
};
