#pragma once
// The Sergeant Major trump announcement: a suit, no trump or Pass. In a game of 9 or 15 rounds each
// announcement may be made once; in a game to 21 points only Pass keeps that limit.
#include <array>

#include "app/Picture.h"
#include "platform/Dialog.h"

class CDlgObiaviavaneBla : public CDialog {
public:
    static constexpr int IDD = 283;
    static constexpr int IDC_CLUBS = 1011; // clubs .. no trump are 1011 .. 1015
    static constexpr int IDC_NO_TRUMP = 1015;

    explicit CDlgObiaviavaneBla(CWnd* parent = nullptr);

    // What a choice made for the player picks (an m_nChoice value, -1 Pass): the first suit not yet
    // used; when every suit is used, Pass if it is still allowed, else the first suit the box
    // enables, and Pass when it enables nothing, so the box always ends.
    static int ChoiceForPlayer(const std::array<bool, 6>& used, int gameLength);

    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnClicked(int id) override;
    void OnPaint(CDC& dc) override;
    // Chooses for the player (time-out, closed table, lost connection) and ends the open box.
    void SelectFirstAllowed();
    void OnOwnerGone() override { SelectFirstAllowed(); }

    int m_nChoice = -1;
    std::array<bool, 6> m_bUsed{};
    int m_nGameLength = 15;
    std::array<CPicture, 6> m_Pictures;

private:
    void OnSuit(int k);
};
