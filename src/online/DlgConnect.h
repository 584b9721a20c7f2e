#pragma once
// The Connect dialog: user name, password, server, "save" and the guest login. Its members keep the
// login data for the whole run; the view reads them directly. A saved password lives in the desktop
// keyring, never in the settings file.
#include <string>
#include <vector>

#include "platform/Dialog.h"

class CDlgConnect : public CDialog {
public:
    static constexpr int IDD = 247;
    static constexpr int IDC_USERNAME_LABEL = 1060;
    static constexpr int IDC_USERNAME = 1025;
    static constexpr int IDC_PASSWORD_LABEL = 1062;
    static constexpr int IDC_PASSWORD = 1026;
    static constexpr int IDC_SERVER_LABEL = 1063;
    static constexpr int IDC_SERVER = 1027;
    static constexpr int IDC_SAVE = 1056;
    static constexpr int IDC_HELP = 1029;
    static constexpr int IDC_REGISTRATION = 1000;
    static constexpr int IDC_FORGOT = 1023;
    static constexpr int IDC_GUEST = 1310;
    static constexpr int IDC_NO_KEYRING = 1064; // shown only where no keyring runs
    static constexpr int kMaxUsername = 10;
    static constexpr int kMaxPassword = 16;

    CDlgConnect();
    ~CDlgConnect() override;

    bool OnInitDialog() override;
    void OnOK() override;
    void OnClicked(int id) override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnButtonHelp();
    void OnButtonRegistration();
    void OnButtonForgotPassword();
    void OnButtonGuest();

    // The English text of the first thing wrong with a login, "" when it may be sent.
    static std::string CheckLogin(const std::string& username, const std::string& password);
    // The server names the list offers: "cserver" first, then "server1" to "server3", each once.
    static std::vector<std::string> ServerNames();

    // The saved login password of a user on a server, kept in the keyring. Every writer of the saved
    // login (this dialog, the registration result, the lobby's account panel) goes through these.
    static std::string PasswordKey(const std::string& server, const std::string& username);
    // False when no keyring runs (nothing is stored then).
    static bool SavePassword(const std::string& server, const std::string& username, const std::string& password);
    static std::string ReadSavedPassword(const std::string& server, const std::string& username);
    // A "password" value that an earlier version left in the settings: moved to the keyring when one
    // runs, removed from the settings either way. Returns it ("" when there was none).
    static std::string TakeLegacyPassword(const std::string& server, const std::string& username);

    std::string m_strMode; // "", "registration" or "noinit"
    std::string m_strUsername;
    std::string m_strPassword;
    std::string m_strServer;
    bool m_bSave = false;
    bool m_bGuest = false;
};
