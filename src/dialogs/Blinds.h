#pragma once
// The stake of a new online Poker or Svara table: only the stakes the user's chips can cover are
// offered, one is preselected by the same measure, and OK returns the chosen one as a number.
#include <string>
#include <vector>

#include "platform/Dialog.h"

class CBlinds : public CDialog {
public:
    static constexpr int IDD = 430;
    static constexpr int IDC_STAKES = 1287;
    static constexpr int IDC_STAKE_LABEL = 1289;

    struct Stake {
        const char* text;
        float threshold; // offered when the chips reach it; 0 for the entry always offered
        float value;
    };
    static const std::vector<Stake>& Table(const std::string& game);
    // The entries offered for these chips, in table order.
    static std::vector<std::string> Offered(const std::string& game, float chips);
    static std::string Preselected(const std::string& game, float chips);
    // The value of an entry; a text that is no entry gives the preselected entry's value.
    static float StakeOf(const std::string& game, float chips, const std::string& text);

    explicit CBlinds(CWnd* parent = nullptr);
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnDestroy() override;
    // Ends an open box with Cancel (no table): the connection was lost.
    void Close();
    void OnOwnerGone() override { Close(); }

    CComboBox* m_Combo = nullptr; // the list of stakes while the box is open
    float m_fChips = 0;
    float m_fStake = 1.0f;
    std::string m_strGame;
};
