#pragma once
// The deal result of Sergeant Major: each player's tricks taken less his quota. The game keeps the
// running count in the balances.
#include <string>

#include "platform/Dialog.h"

class CDlgRezultatBlato : public CDialog {
public:
    enum { IDD = 319 };
    explicit CDlgRezultatBlato(CWnd* parent = nullptr);

    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    // Ends the dialog from its owner as OK; nothing when it is not up.
    void Close();
    void OnOwnerGone() override { Close(); }

    int m_nBalance1 = 0;
    int m_nBalance2 = 0;
    int m_nBalance3 = 0;
    std::string m_strNames[4];
};
