#pragma once
// The box in which a Belote player confirms what he declares: the Belote alone, or up to two
// announcements of his first trick. Every offered item starts ticked.
#include <string>

#include "platform/Dialog.h"

class CAnnouncement : public CDialog {
public:
    static constexpr int IDD = 352;
    static constexpr int IDC_BELOTE = 1056;
    static constexpr int IDC_ANNOUNCE1 = 1123;
    static constexpr int IDC_ANNOUNCE2 = 1165;

    explicit CAnnouncement(CWnd* parent = nullptr);

    void SetChoices(bool beloteOnly, const std::string& announce1, const std::string& announce2);
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnCancel() override { Close(); }
    void OnDestroy() override;
    // Ends the box with Cancel (nothing declared): the Cancel command, a time-out, a closed table or
    // a lost connection.
    void Close();
    void OnOwnerGone() override { Close(); }

    bool m_bOpen = false;
    int m_bBelote = 1;
    int m_bAnnounce1 = 1;
    int m_bAnnounce2 = 1;
    bool m_bBeloteOnly = false;
    std::string m_strAnnounce1;
    std::string m_strAnnounce2;
};
