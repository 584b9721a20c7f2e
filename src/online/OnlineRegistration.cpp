#include "online/OnlineRegistration.h"

#include <algorithm>

#include "app/Main.h"
#include "app/PlenvoApp.h"
#include "common/TrKey.h"
#include "online/OnlineText.h"
#include "platform/MessageBox.h"
#include "platform/Profile.h"
#include "view/PlenvoView.h"

namespace {

std::string TrimSpaces(const std::string& s) {
    const std::size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return "";
    const std::size_t b = s.find_last_not_of(' ');
    return s.substr(a, b - a + 1);
}

std::string WithoutBars(std::string s) {
    s.erase(std::remove_if(s.begin(), s.end(), [](char c) { return c == '|' || c == '*'; }), s.end());
    return s;
}
} // namespace

using onlinetext::Lower;

COnlineRegistration::COnlineRegistration() : CDialog(IDD) {}
COnlineRegistration::~COnlineRegistration() = default;

void COnlineRegistration::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, IDC_EMAIL, m_strEmail);
    DDV_MaxChars(pDX, m_strEmail, 64);
    DDX_Text(pDX, IDC_FIRST_NAME, m_strFirstName);
    DDV_MaxChars(pDX, m_strFirstName, 12);
    DDX_Text(pDX, IDC_LAST_NAME, m_strLastName);
    DDV_MaxChars(pDX, m_strLastName, 12);
    DDX_Text(pDX, IDC_PASSWORD, m_strPassword);
    DDV_MaxChars(pDX, m_strPassword, 12);
    DDX_Text(pDX, IDC_USERNAME, m_strUsername);
    DDV_MaxChars(pDX, m_strUsername, 10);
    DDX_Text(pDX, IDC_RETYPE, m_strRetype);
    DDV_MaxChars(pDX, m_strRetype, 12);
    DDX_CBString(pDX, IDC_SERVER, m_strServer);
    DDX_Text(pDX, IDC_MACHINE_ID, m_strMachineId);
}

bool COnlineRegistration::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(CMain::Tr("Online Registration"));
    SetDlgItemText(IDC_FIRST_NAME_LABEL, CMain::Tr("First Name"));
    SetDlgItemText(IDC_LAST_NAME_LABEL, CMain::Tr("Last Name"));
    SetDlgItemText(IDC_EMAIL_LABEL, "* " + CMain::Tr("Email"));
    SetDlgItemText(IDC_USERNAME_LABEL, "* " + CMain::Tr("Username"));
    SetDlgItemText(IDC_PASSWORD_LABEL, "* " + CMain::Tr("Password"));
    SetDlgItemText(IDC_RETYPE_LABEL, "* " + CMain::Tr("Retype password"));
    SetDlgItemText(IDC_SERVER_LABEL, CMain::Tr("Server"));
    SetDlgItemText(IDOK, CMain::Tr("Registration"));
    SetDlgItemText(IDCANCEL, CMain::Tr("Exit"));
    m_strMachineId = CMain::GetMachineId();

    const std::string current =
        platform::GetProfileString(platform::kOptions, "cserver", CMain::GetDefaultServerName());
    if (auto* combo = Item<CComboBox>(IDC_SERVER)) {
        combo->ResetContent();
        combo->AddString(current);
        for (const char* key : {"server1", "server2", "server3"}) {
            const std::string name = platform::GetProfileString(platform::kOptions, key, "");
            if (!name.empty() && name != current) combo->AddString(name);
        }
    }
    m_strServer = current;
    UpdateData(false);

    m_ToolTip = std::make_unique<CMyToolTipCtrl>();
    m_ToolTip->Create(this);
    const std::pair<int, const char*> tips[] = {
        {IDC_FIRST_NAME, TrKey("Names are optional fields")},
        {IDC_LAST_NAME, TrKey("Names are optional fields")},
        {IDC_EMAIL, TrKey("Please enter a valid email address")},
        {IDC_USERNAME, TrKey("The username can be up to 10 characters long. May contain only the following "
                             "characters: A-Z, a-z, 0-9, -, _")},
        {IDC_PASSWORD,
         TrKey("The password can be up to 10 characters. May contain only the following characters: "
               "A-Z, a-z, 0-9, -,")},
        {IDC_RETYPE, TrKey("Please repeat the password")},
    };
    for (const auto& [id, text] : tips)
        if (CControl* c = GetDlgItem(id)) m_ToolTip->AddWindowTool(c, CMain::Tr(text));
    return true;
}

std::string COnlineRegistration::CheckEntries(std::string& firstName, std::string& lastName,
                                              const std::string& email, const std::string& username,
                                              const std::string& password, const std::string& retype) {
    firstName = WithoutBars(firstName);
    lastName = WithoutBars(lastName);
    if (firstName.empty()) firstName = "-";
    if (lastName.empty()) lastName = "-";
    if (email.empty()) return TrKey("Please enter a Email");
    if (!IsValidEmail(email)) return TrKey("Please enter a valid Email");
    if (username.empty()) return TrKey("Please enter a Username");
    if (password.empty()) return TrKey("Please enter a Password");
    if (password != retype)
        return TrKey("The second password that you provided is different from the first one");
    if (!CMain::IsValidLoginText(username)) return TrKey("Unacceptable characters in the username");
    if (!CMain::IsValidLoginText(password)) return TrKey("Unacceptable characters in the password");
    if (password.size() < 3) return TrKey("The password must be greater than 2 chars");
    if (username.size() < 3) return TrKey("The username must be greater than 2 chars");
    const std::string lower = Lower(username);
    for (const char* taken : {"www", "computer", "admin", "table"})
        if (lower.find(taken) != std::string::npos) return TrKey("This User name is not free");
    return "";
}

bool COnlineRegistration::IsValidEmail(const std::string& text) {
    const int n = static_cast<int>(text.size());
    if (n < 6) return false;
    if (text.find(' ') != std::string::npos) return false;
    int at = -1, ats = 0;
    for (int i = 1; i <= n - 5; ++i)
        if (text[static_cast<std::size_t>(i)] == '@') {
            ++ats;
            at = i;
        }
    if (ats != 1) return false;
    int dot = -1;
    for (int i = at; i <= n - 3; ++i)
        if (text[static_cast<std::size_t>(i)] == '.') dot = i;
    if (dot < 0 || dot < n - 5) return false;
    if (text.find("@.") != std::string::npos) return false;
    if (text.find('|') != std::string::npos) return false;
    if (text.find("\xEF\xBF\xBD") != std::string::npos) return false;
    return true;
}

std::string COnlineRegistration::Validate() {
    if (IsWindow()) UpdateData(true);
    return CheckEntries(m_strFirstName, m_strLastName, m_strEmail, m_strUsername, m_strPassword, m_strRetype);
}

std::string COnlineRegistration::RegistrationMessage() const {
    return "I|" + m_strFirstName + "|" + m_strLastName + "|" + m_strEmail + "|" + m_strUsername + "|" +
           m_strPassword + "|" + m_strMachineId + "|" + GetBuildNumber() + "|" + CMain::GetLanguage() +
           "|Auto|" + CMain::GetAffiliateId() + "|windows";
}

void COnlineRegistration::OnOK() {
    if (!UpdateData(true)) return;
    m_strFirstName = TrimSpaces(m_strFirstName);
    m_strLastName = TrimSpaces(m_strLastName);
    m_strEmail = TrimSpaces(m_strEmail);
    UpdateData(false);
    UpdateData(true);
    if (const std::string problem = Validate(); !problem.empty()) {
        platform::AfxMessageBox(CMain::Tr(problem), MB_OK);
        return;
    }
    Connect();
}

void COnlineRegistration::Connect() {
    if (!m_pView) return;
    // While the connection is being made the dialog stays; a second press waits for the first.
    m_pView->StartConnect(m_strServer, [this](bool ok) { OnConnected(ok); });
}

void COnlineRegistration::OnConnected(bool ok) {
    if (!IsModalRunning() || !m_pView) return; // the user left while it was connecting
    if (ok && m_pView->SendGame(RegistrationMessage())) {
        EndDialog(IDOK);
        return;
    }
    UpdateData(false);
    // The retry goes to the server chosen here again, whatever a downloaded server list says.
    if (m_pView->AskToRetryConnection())
        Connect();
    else
        EndDialog(IDOK);
}
