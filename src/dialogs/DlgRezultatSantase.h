#pragma once
// The deal result of Schnapsen: both players' card points of the deal and game points of the match,
// with the deal's tricks behind "Details". The game keeps its running points here.
#include <string>

#include "dialogs/DlgDetails.h"
#include "platform/Dialog.h"

class CDlgRezultatSantase : public CDialog {
public:
    enum { IDD = 306 };
    explicit CDlgRezultatSantase(CWnd* parent = nullptr);
    ~CDlgRezultatSantase() override;

    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnClicked(int id) override;
    void OnOK() override;
    void OnDestroy() override;
    void OnDetails();
    // Ends the dialog from its owner: the details first when they are up, then this one as OK.
    void Close();
    void OnOwnerGone() override { Close(); }
    // Details are worth showing once either player reached 66 card points.
    bool DetailsAvailable() const { return m_nDealPoints1 >= 66 || m_nDealPoints2 >= 66; }

    int m_nDealPoints2 = 0;
    int m_nDealPoints1 = 0;
    int m_nGamePoints1 = 0;
    int m_nGamePoints2 = 0;
    std::string m_strName1;
    std::string m_strName2;
    int m_nTrickWinner[13] = {};
    int m_nTrickCards[25] = {};
    CDlgDetails m_dlgDetails;
    bool m_bDetailsOpen = false;
    bool m_bShown = false;
};
