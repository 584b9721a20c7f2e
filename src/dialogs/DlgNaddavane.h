#pragma once
// The Belote bidding box: the four suits, no trumps, all trumps, Double, Redouble and Pass. The
// game says what the contract is and whether Double and Redouble are allowed; the box enables the
// buttons those values allow and returns the index of the checked bid button.
#include <array>

#include "app/Picture.h"
#include "platform/Dialog.h"

class CDlgNaddavane : public CDialog {
public:
    static constexpr int IDD = 167;
    static constexpr int IDC_CLUB = 1010; // Club .. Redouble are 1010 .. 1017, one radio group
    static constexpr int IDC_REDOUBLE = 1017;
    static constexpr int IDC_PASS = 1018;
    static constexpr int IDC_HIDDEN_OK = 1022;
    static constexpr int kButtons = 9; // 1010 .. 1018

    explicit CDlgNaddavane(CWnd* parent = nullptr);

    // Which of the buttons 1010 + i (i 0 to 8, the last one Pass) may be pressed.
    static std::array<bool, kButtons> EnabledButtons(int currentContract, bool canDouble, bool canRedouble);
    // The bid code of an m_nBid value: -1 Pass gives 0, the bid buttons 1 to 8.
    static int BidCode(int nBid) { return nBid < 0 ? 0 : nBid + 1; }

    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnClicked(int id) override;
    void OnPaint(CDC& dc) override;
    void OnDestroy() override;
    // Ends an open box with Cancel (a pass): the table was closed or the connection was lost.
    void Close();
    void OnOwnerGone() override { Close(); }
    // The online turn time ran out: ends the box as the time-out does, with nothing checked.
    void TimeOut();

    bool m_bCanRedouble = false;
    bool m_bCanDouble = false;
    bool m_bOpen = false;
    int m_nCurrentContract = 0;
    bool m_bChoiceMade = false;
    int m_nBid = -1;
    std::array<CPicture, 9> m_Pictures;
};
