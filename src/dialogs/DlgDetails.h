#pragma once
// The last deal trick by trick: every card played, each trick in the band of the player who took it.
#include <string>

#include "platform/Dialog.h"

class CDlgDetails : public CDialog {
public:
    enum { IDD = 330 };
    explicit CDlgDetails(CWnd* parent = nullptr);

    // Layout of one game id: which cards are drawn, how many make a trick, and the top of the band
    // of each seat 1..4 (0: the game has no such seat).
    struct Layout {
        int cards = 0;
        int perTrick = 0;
        int bandTop[5] = {0, 0, 0, 0, 0};
        bool skipEmpty = false; // a 0 card draws nothing and takes no place
    };
    // False for a game id that draws nothing.
    static bool LayoutFor(const std::string& gameId, Layout& out);
    // Where each card of the deal goes (index 1..cards; left < 0: not drawn).
    struct Placement {
        int left = -1;
        int top = 0;
    };
    void PlaceCards(Placement (&out)[53]) const;

    // The card's picture file number: suit × 100 + rank for a card of the game, else the code itself.
    int GetPictureNumber(int card) const;
    void DrawTricks(CDC& dc);

    bool OnInitDialog() override;
    void OnPaint(CDC& dc) override;
    void DoDataExchange(CDataExchange* pDX) override;
    // Ends the dialog from its owner (a closed table, the turn clock); nothing when it is not up.
    void Close();
    void OnOwnerGone() override { Close(); }

    int m_nDrawTop = 0, m_nDrawLeft = 0, m_nDrawIndex = 0;
    int m_nCards[53] = {};
    std::string m_strGameId;
    int m_nTrickWinner[19] = {};
    std::string m_strName1;
    std::string m_strName2;
    std::string m_strName3;
    std::string m_strName4;

    static constexpr int kCardWidth = 57;
    static constexpr int kCardHeight = 80;
};
