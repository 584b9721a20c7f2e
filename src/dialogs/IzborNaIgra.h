#pragma once
// The game selection: a column of buttons, one per game, "Online Game", and at the bottom "Exit",
// or "Registration" on a machine that never registered an account nor chose a server.
#include <array>
#include <memory>
#include <string>

#include "app/MyToolTipCtrl.h"
#include "platform/Dialog.h"

class CIzborNaIgra : public CDialog {
public:
    static constexpr int IDD = 130;
    static constexpr int IDC_EXIT = 1082;
    static constexpr int IDC_CHESS = 1089;
    static constexpr int kRegistration = 20;
    explicit CIzborNaIgra(CWnd* parent = nullptr) : CDialog(IDD, parent) {}

    // The code of the pressed button, set just before the dialog ends with OK.
    int m_nSelectedGame = 0;
    // Created anew at every showing.
    std::unique_ptr<CMyToolTipCtrl> m_ToolTip;

    bool OnInitDialog() override;
    void OnClicked(int id) override;
    void OnExit();
    // Ends a running selection as Cancel; nothing when none is running.
    void Close();

    struct GameButton {
        int id;
        const char* key; // caption key
        int code;
    };
    // The game buttons and "Online Game" in the order of the column, then the hidden chess button.
    static const std::array<GameButton, 14>& Buttons();
    // The code a button gives; 0 for anything else (the bottom button included).
    static int CodeOfButton(int id);
    // True when an account was registered from this machine ("or") or a server was chosen
    // ("cserver"), read from the settings at the moment of asking.
    static bool IsRegistered();
    // The tooltip of a game button (not of "Online Game" and the bottom button).
    static std::string ToolTipOf(int id);
};
