#pragma once
// The poker start dialog: Texas Hold'em, Omaha Hi or Draw Poker, each with its own stored count.
// Hold'em and Omaha seat 2, 6 or 10 players; Draw Poker 2, 4 or 6.
#include <string>

#include "dialogs/StartDialog.h"

class CIgraPoker : public CStartDialog {
public:
    static constexpr int IDD = 336;
    static constexpr int IDC_HOLDEM = 1222;
    static constexpr int IDC_OMAHA = 1221;
    static constexpr int IDC_DRAW = 1223;
    enum Variant { kHoldem = 0, kOmaha = 1, kDraw = 2 };
    explicit CIgraPoker(CWnd* parent = nullptr) : CStartDialog(IDD, parent) {}

    int m_nPlayers = -1;    // index in 1010-1018; the game seats index + 2 players
    int m_nType = kHoldem;  // the variant

    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnLocalGame() override;
    void OnOnlineGame() override;

    // The "sel_poker" text of a variant, and the variant of a stored text (Hold'em for an unknown one).
    static std::string VariantTitle(int type);
    static int VariantOf(const std::string& title);
    // The setting that holds a variant's count, and its default text.
    static std::string CountKey(int type);
    static std::string DefaultCount(int type);
    // A count index the variant offers stays; any other becomes the variant's default.
    static int OfferedCount(int type, int index);
    // The variant's stored count as an offered index.
    static int StoredCount(int type);
    // 1 Hold'em, 3 Omaha, 4 Draw Poker.
    static int LocalResult(int type);

protected:
    void OnOption(int id) override;

private:
    void SelectVariant(int type);
    void ArrangeCounts();
};
