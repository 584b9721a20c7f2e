#pragma once
// The score of one deal of three-player Belote, each player for himself (see CDlgRezultat).
#include <string>

#include "dialogs/DlgRezultatBase.h"

class CDlgRezultatB3P : public CDlgRezultatBase {
public:
    enum { IDD = 294 };
    explicit CDlgRezultatB3P(CWnd* parent = nullptr);

    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnDetails() override;

    std::string m_strName1, m_strName3, m_strName2;
    std::string m_strBelote1, m_strBelote2, m_strBelote3;
    int m_nResult1 = 0, m_nResult2 = 0, m_nResult3 = 0;
    int m_nPoints1 = 0, m_nPoints2 = 0, m_nPoints3 = 0;
    std::string m_strAnnounce1A, m_strAnnounce2A, m_strAnnounce3A;
    std::string m_strAnnounce1B, m_strAnnounce2B, m_strAnnounce3B;
    std::string m_strRemarks;
    bool m_bAnnounceCounts[4][2] = {{true, true}, {true, true}, {true, true}, {true, true}};
    int m_nTrickWinner[9] = {};
    int m_nTrickCards[25] = {};
};
