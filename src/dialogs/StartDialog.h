#pragma once
// What the thirteen start dialogs share: the three buttons, the translated captions, the result
// code and the stored count texts. Each dialog adds its own options.
#include <string>
#include <utility>
#include <vector>

#include "platform/Dialog.h"

namespace startdlg {
constexpr int IDC_ONLINE_GAME = 1002;
constexpr int IDC_LOCAL_GAME = 1003;
constexpr int IDC_EXIT = 1082; // the Belote and Poker dialogs; the others use IDCANCEL
constexpr int IDC_PLAYERS_BOX = 1060;
constexpr int IDC_PLAYERS_2 = 1010; // 1010 to 1018: "2" to "10"
constexpr int IDC_TYPE_BOX = 1196;

// "2/2", "4/4", "6/6", "10/10" stand for the count indexes 0, 2, 4, 8; -1 for anything else.
int CountIndex(const std::string& text);
// The text of a count index; "" for an index without one.
std::string CountText(int index);
} // namespace startdlg

class CStartDialog : public CDialog {
public:
    explicit CStartDialog(int templateId, CWnd* parent = nullptr) : CDialog(templateId, parent) {}

    // The result code after IDOK; 0 until Local Game or Online Game (or an option) sets one.
    int m_nResult = 0;

    virtual void OnLocalGame() = 0;
    virtual void OnOnlineGame() {}

    void OnClicked(int id) override;
    // Enter without a focused push button arrives here: it starts the local game with the options
    // shown, so it never ends the dialog with a code left over from an earlier showing.
    void OnOK() override;

protected:
    // The dialog font on every control, the title and the captions through the translation.
    void InitTexts(const std::string& titleKey, const std::vector<std::pair<int, std::string>>& captions);
    // Reads the controls and ends with IDOK.
    void Finish();
    // An option button was clicked.
    virtual void OnOption(int id) {}
};

// The dialogs with only the three buttons (Schnapsen, OKEY, Ludo, Chess, Monopoly): Local Game
// gives 1; Online Game stores the game's online title and gives 3.
class CSimpleStartDialog : public CStartDialog {
public:
    CSimpleStartDialog(int templateId, std::string titleKey, std::string onlineTitle, CWnd* parent)
        : CStartDialog(templateId, parent), m_TitleKey(std::move(titleKey)), m_OnlineTitle(std::move(onlineTitle)) {}
    bool OnInitDialog() override;
    void OnLocalGame() override;
    void OnOnlineGame() override;
    const std::string& OnlineTitle() const { return m_OnlineTitle; }

private:
    std::string m_TitleKey;
    std::string m_OnlineTitle;
};
