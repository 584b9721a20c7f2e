#include "online/DlgConnect.h"

#include "app/Main.h"
#include "app/PlenvoApp.h"
#include "common/TrKey.h"
#include "platform/Keyring.h"
#include "platform/Log.h"
#include "platform/MessageBox.h"
#include "platform/Profile.h"
#include "platform/Shell.h"

namespace {

std::string Opt(const char* key, const std::string& def) {
    return platform::GetProfileString(platform::kOptions, key, def);
}
} // namespace

CDlgConnect::CDlgConnect() : CDialog(IDD) {}
CDlgConnect::~CDlgConnect() = default;

std::string CDlgConnect::CheckLogin(const std::string& username, const std::string& password) {
    if (username.empty()) return TrKey("Please enter a Username");
    if (password.empty()) return TrKey("Please enter a Password");
    if (!CMain::IsValidLoginText(username)) return TrKey("Unacceptable characters in the username");
    if (!CMain::IsValidLoginText(password)) return TrKey("Unacceptable characters in the password");
    return "";
}

std::vector<std::string> CDlgConnect::ServerNames() {
    std::vector<std::string> names;
    auto add = [&](const std::string& n) {
        if (n.empty()) return;
        for (const auto& have : names)
            if (have == n) return;
        names.push_back(n);
    };
    add(Opt("cserver", CMain::GetDefaultServerName()));
    add(Opt("server1", ""));
    add(Opt("server2", ""));
    add(Opt("server3", ""));
    return names;
}

std::string CDlgConnect::PasswordKey(const std::string& server, const std::string& username) {
    return "password/" + server + "/" + username;
}

bool CDlgConnect::SavePassword(const std::string& server, const std::string& username,
                               const std::string& password) {
    if (!platform::KeyringAvailable()) return false;
    if (platform::StoreSecret(PasswordKey(server, username), password)) return true;
    platform::Log("online", "the keyring did not take the saved password of \"" + username + "\"");
    return false;
}

std::string CDlgConnect::ReadSavedPassword(const std::string& server, const std::string& username) {
    std::string secret;
    if (!platform::ReadSecret(PasswordKey(server, username), secret)) secret.clear();
    return secret;
}

std::string CDlgConnect::TakeLegacyPassword(const std::string& server, const std::string& username) {
    const std::string old = Opt("password", "");
    if (old.empty()) return "";
    if (!username.empty()) SavePassword(server, username, old);
    platform::DeleteProfileValue(platform::kOptions, "password");
    platform::Log("online", "a password stored in the settings by an earlier version was removed from them");
    return old;
}

void CDlgConnect::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, IDC_USERNAME, m_strUsername);
    DDV_MaxChars(pDX, m_strUsername, kMaxUsername);
    DDX_Text(pDX, IDC_PASSWORD, m_strPassword);
    DDV_MaxChars(pDX, m_strPassword, kMaxPassword);
    DDX_CBString(pDX, IDC_SERVER, m_strServer);
    int save = m_bSave ? 1 : 0;
    DDX_Check(pDX, IDC_SAVE, save);
    m_bSave = save != 0;
}

bool CDlgConnect::OnInitDialog() {
    CDialog::OnInitDialog();
    SetFontOnChildren(g_DialogFont.GetFont());
    SetWindowText(CMain::Tr("Connect to Server"));
    SetDlgItemText(IDC_HELP, CMain::Tr("Help"));
    SetDlgItemText(IDC_REGISTRATION, CMain::Tr("Registration"));
    SetDlgItemText(IDC_FORGOT, CMain::Tr("Forgot your password"));
    SetDlgItemText(IDCANCEL, CMain::Tr("Exit"));
    SetDlgItemText(IDOK, CMain::Tr("Connect"));
    SetDlgItemText(IDC_USERNAME_LABEL, CMain::Tr("Username"));
    SetDlgItemText(IDC_PASSWORD_LABEL, CMain::Tr("Password"));
    SetDlgItemText(IDC_SERVER_LABEL, CMain::Tr("Server"));
    SetDlgItemText(IDC_SAVE, CMain::Tr("Save"));
    SetDlgItemText(IDC_GUEST, CMain::Tr("Login as guest"));
    const bool keyring = platform::KeyringAvailable();
    SetDlgItemText(IDC_NO_KEYRING, CMain::Tr("No keyring is running: the password is not saved."));
    ShowDlgItem(IDC_NO_KEYRING, !keyring);

    if (platform::GetProfileInt(platform::kOptions, "or", 0) >= 10) EnableDlgItem(IDC_REGISTRATION, false);

    const std::string current = Opt("cserver", CMain::GetDefaultServerName());
    if (auto* combo = Item<CComboBox>(IDC_SERVER)) {
        combo->ResetContent();
        for (const auto& name : ServerNames()) combo->AddString(name);
    }
    if (Opt("save", "") == "1") m_bSave = true;
    const std::string savedUser = Opt("username", "");
    const std::string legacy = TakeLegacyPassword(current, savedUser);
    if (m_bSave) {
        m_strUsername = savedUser;
        m_strPassword = ReadSavedPassword(current, m_strUsername);
        if (m_strPassword.empty()) m_strPassword = legacy;
    }
    m_strMode.clear();
    if (!current.empty()) m_strServer = current;
    m_bGuest = false;
    UpdateData(false);
    return true;
}

void CDlgConnect::OnClicked(int id) {
    switch (id) {
    case IDC_HELP: OnButtonHelp(); return;
    case IDC_REGISTRATION: OnButtonRegistration(); return;
    case IDC_FORGOT: OnButtonForgotPassword(); return;
    case IDC_GUEST: OnButtonGuest(); return;
    default: CDialog::OnClicked(id);
    }
}

void CDlgConnect::OnOK() {
    if (!UpdateData(true)) return;
    if (const std::string problem = CheckLogin(m_strUsername, m_strPassword); !problem.empty()) {
        platform::AfxMessageBox(CMain::Tr(problem), MB_OK);
        return;
    }
    platform::WriteProfileString(platform::kOptions, "cserver", m_strServer);
    if (m_bSave) {
        platform::WriteProfileString(platform::kOptions, "username", m_strUsername);
        SavePassword(m_strServer, m_strUsername, m_strPassword);
        platform::WriteProfileString(platform::kOptions, "save", "1");
    } else {
        platform::WriteProfileString(platform::kOptions, "save", "0");
    }
    m_bGuest = false;
    EndDialog(IDOK);
}

void CDlgConnect::OnButtonRegistration() {
    UpdateData(true);
    m_strMode = "registration";
    EndDialog(IDOK);
}

void CDlgConnect::OnButtonGuest() {
    UpdateData(true);
    m_bGuest = true;
    EndDialog(IDOK);
}

void CDlgConnect::OnButtonHelp() {
    platform::OpenWebPage(CMain::Tr("online_game_help"));
}

void CDlgConnect::OnButtonForgotPassword() {
    platform::OpenWebPage(CMain::Tr("online_game_help"));
}
