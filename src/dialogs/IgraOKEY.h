#pragma once
// The start dialog of OKEY: Local Game, Online Game and Exit.
#include "dialogs/StartDialog.h"

class CIgraOKEY : public CSimpleStartDialog {
public:
    static constexpr int IDD = 397;
    explicit CIgraOKEY(CWnd* parent = nullptr) : CSimpleStartDialog(IDD, "OKEY", "OKEY", parent) {}
};
