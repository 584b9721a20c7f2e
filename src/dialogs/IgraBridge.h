#pragma once
// The Bridge start dialog: rubber or duplicate scoring.
#include "dialogs/StartDialog.h"

class CIgraBridge : public CStartDialog {
public:
    static constexpr int IDD = 316;
    static constexpr int IDC_RUBBER = 1203;
    static constexpr int IDC_DUPLICATE = 1204;
    explicit CIgraBridge(CWnd* parent = nullptr) : CStartDialog(IDD, parent) {}

    int m_nType = 0; // 0 rubber, 1 duplicate

    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnLocalGame() override;
    void OnOnlineGame() override;

    // A stored "sel_bridge" as a scoring index: "Duplicate Bridge" 1, anything else rubber.
    static int TypeOf(const std::string& stored);

protected:
    void OnOption(int id) override;
};
