#pragma once
// The score of one deal of two-player Belote (see CDlgRezultat).
#include <string>

#include "dialogs/DlgRezultatBase.h"

class CDlgRezultatB2P : public CDlgRezultatBase {
public:
    enum { IDD = 295 };
    explicit CDlgRezultatB2P(CWnd* parent = nullptr);

    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnDetails() override;

    std::string m_strBelote1, m_strBelote2;
    int m_nResult1 = 0;
    int m_nResult2 = 0;
    std::string m_strName1, m_strName2;
    int m_nPoints1 = 0;
    int m_nPoints2 = 0;
    std::string m_strAnnounce1A, m_strAnnounce2A, m_strAnnounce1B, m_strAnnounce2B;
    std::string m_strRemarks;
    bool m_bAnnounceCounts[3][2] = {{true, true}, {true, true}, {true, true}};
    int m_nTrickWinner[9] = {};
    int m_nTrickCards[17] = {};
};
