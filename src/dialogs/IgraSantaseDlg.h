#pragma once
// The start dialog of Schnapsen (66): Local Game, Online Game and Exit.
#include "dialogs/StartDialog.h"

class CIgraSantaseDlg : public CSimpleStartDialog {
public:
    static constexpr int IDD = 165;
    explicit CIgraSantaseDlg(CWnd* parent = nullptr) : CSimpleStartDialog(IDD, "Schnapsen (66)", "Schnapsen (66)", parent) {}
};
