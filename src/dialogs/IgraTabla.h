#pragma once
// The Backgammon start dialog: Classic, Tapa, Gulbara or "3 in 1".
#include <string>

#include "dialogs/StartDialog.h"

class CIgraTabla : public CStartDialog {
public:
    static constexpr int IDD = 307;
    static constexpr int IDC_CLASSIC = 1190; // 1190 to 1193: Classic, Tapa, Gulbara, "3 in 1"
    explicit CIgraTabla(CWnd* parent = nullptr) : CStartDialog(IDD, parent) {}

    int m_nType = 0; // index of the selected variant

    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnLocalGame() override;
    void OnOnlineGame() override;
    void OnCancel() override { CDialog::OnCancel(); }

    // The stored and online title of a variant index 0 to 3; "" for another index.
    static std::string VariantTitle(int type);
    // The variant whose title a stored "sel_tabla" is; Classic for anything else.
    static int VariantOf(const std::string& title);

protected:
    void OnOption(int id) override;
};
