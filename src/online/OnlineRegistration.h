#pragma once
// The online registration dialog: a new account's details, checked, then sent as "I" once the
// connection to the chosen server is up.
#include <memory>
#include <string>

#include "app/MyToolTipCtrl.h"
#include "platform/Dialog.h"

class CPlenvoView;

class COnlineRegistration : public CDialog {
public:
    static constexpr int IDD = 344;
    static constexpr int IDC_EMAIL_LABEL = 1140;
    static constexpr int IDC_EMAIL = 1023;
    static constexpr int IDC_USERNAME_LABEL = 1135;
    static constexpr int IDC_USERNAME = 1019;
    static constexpr int IDC_PASSWORD_LABEL = 1137;
    static constexpr int IDC_PASSWORD = 1020;
    static constexpr int IDC_RETYPE_LABEL = 1142;
    static constexpr int IDC_RETYPE = 1024;
    static constexpr int IDC_SERVER_LABEL = 1063;
    static constexpr int IDC_SERVER = 1141;
    static constexpr int IDC_FIRST_NAME_LABEL = 1138;
    static constexpr int IDC_FIRST_NAME = 1021;
    static constexpr int IDC_LAST_NAME_LABEL = 1139;
    static constexpr int IDC_LAST_NAME = 1022;
    static constexpr int IDC_MACHINE_ID = 1018;

    COnlineRegistration();
    ~COnlineRegistration() override;

    void SetView(CPlenvoView* view) { m_pView = view; }
    bool OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(CDataExchange* pDX) override;

    // Reads the controls, cleans the name fields and returns the English text of the first problem,
    // "" when the entries may be sent.
    std::string Validate();
    // The same rules on given entries (the names are cleaned in place).
    static std::string CheckEntries(std::string& firstName, std::string& lastName, const std::string& email,
                                    const std::string& username, const std::string& password,
                                    const std::string& retype);
    static bool IsValidEmail(const std::string& text);
    // The registration message without its final "|".
    std::string RegistrationMessage() const;
    // The connection asked for by Registration came up (true) or failed.
    void OnConnected(bool ok);

    std::string m_strEmail;
    std::string m_strFirstName;
    std::string m_strLastName;
    std::string m_strPassword;
    std::string m_strUsername;
    std::string m_strRetype;
    std::string m_strServer;
    std::string m_strMachineId;
    CPlenvoView* m_pView = nullptr;
    std::unique_ptr<CMyToolTipCtrl> m_ToolTip;

private:
    void Connect();
};
