#pragma once
// The score of one deal of four-player Belote: names, Belotes and announcements per seat, both
// teams' deal points and game points, remarks, and the deal's tricks behind "Details".
#include <string>

#include "dialogs/DlgRezultatBase.h"

// "1 Belote", "2 Belotes"...; empty for none.
std::string BeloteText(int count);

class CDlgRezultat : public CDlgRezultatBase {
public:
    enum { IDD = 221 };
    explicit CDlgRezultat(CWnd* parent = nullptr);

    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnDetails() override;

    std::string m_strBelote1, m_strBelote2, m_strBelote3, m_strBelote4;
    int m_nResult1 = 0;
    int m_nResult2 = 0;
    std::string m_strRemarks;
    std::string m_strName1, m_strName2, m_strName3, m_strName4;
    int m_nPoints1 = 0;
    int m_nPoints2 = 0;
    std::string m_strAnnounce1A, m_strAnnounce4A, m_strAnnounce2A, m_strAnnounce3A;
    std::string m_strAnnounce1B, m_strAnnounce2B, m_strAnnounce3B, m_strAnnounce4B;
    bool m_bAnnounceCounts[5][2] = {{true, true}, {true, true}, {true, true}, {true, true}, {true, true}};
    int m_nTrickWinner[9] = {};
    int m_nTrickCards[33] = {};
};
