#pragma once
// The Sergeant Major card exchange: one row per card drawn, a suit and the opponent asked for it.
// Rows are limited to the player's surplus of tricks, opponents to what they fell short, suits to
// the player's own cards of that suit, and the trump suit is barred; a half-filled row completes
// itself.
#include <array>
#include <string>

#include "app/Picture.h"
#include "platform/Dialog.h"

class CBlatoGetCards : public CDialog {
public:
    static constexpr int IDD = 414;
    static constexpr int kRows = 13;
    static constexpr int IDC_COLOUR_GROUP = 1283;
    static constexpr int IDC_PLAYER_GROUP = 1285;
    static constexpr int IDC_BALANCE2 = 1279;
    static constexpr int IDC_BALANCE3 = 1281;
    static constexpr int IDC_PLAYER2 = 1120;
    static constexpr int IDC_PLAYER3 = 1121;

    explicit CBlatoGetCards(CWnd* parent = nullptr);

    // Button of colour c (1 to 4) and of opponent p (1 or 2) in row r (1 to 13).
    static int ColourId(int r, int c) { return 1227 + 4 * (r - 1) + (c - 1); }
    static constexpr int PlayerId(int r, int p) {
        constexpr int first[kRows + 1] = {0,    1053, 1027, 1024, 1028, 1287, 1289,
                                          1291, 1293, 1295, 1297, 1299, 1301, 1303};
        if (r < 1 || r > kRows) return 0;
        return p == 1 ? first[r] : 1280 + 2 * (r - 1);
    }

    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnClicked(int id) override;
    void OnPaint(CDC& dc) override;
    void OnChoice();
    // Stores the radio values, works out what may be chosen and completes one half-filled row;
    // shows the result when the box is open.
    void UpdateChoices();
    // Ends an open box with Cancel (no request): the table was closed or the connection was lost.
    void Close();
    void OnOwnerGone() override { Close(); }

    std::array<int, kRows + 1> m_nRadioColour{}; // per row: 0 to 3, -1 none
    std::array<int, kRows + 1> m_nRadioPlayer{}; // per row: 0 or 1, -1 none
    std::string m_strBalance2;
    std::string m_strBalance3;
    std::array<std::array<bool, kRows + 1>, 5> m_bColourEnabled{};
    std::array<std::array<bool, kRows + 1>, 3> m_bPlayerEnabled{};
    std::array<int, kRows + 1> m_nColour{};
    std::array<int, kRows + 1> m_nPlayer{};
    int m_nTrumpSuit = 0;
    std::array<int, 3> m_nBalance{};
    std::array<int, 5> m_nSuitCount{};
    std::array<CPicture, 5> m_Pictures;
    std::string m_strPlayer2;
    std::string m_strPlayer3;

private:
    bool IsChoiceControl(int id) const;
};
