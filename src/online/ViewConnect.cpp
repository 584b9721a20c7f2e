// Connecting and logging in, the Connect and registration dialogs' road, the server settings and
// the account queries.
#include <cctype>
#include <climits>

#include "app/MainFrame.h"
#include "app/PlenvoApp.h"
#include "online/DlgConnect.h"
#include "online/DlgOnline.h"
#include "online/OnlineRegistration.h"
#include "online/OnlineText.h"
#include "online/PlayersFilter.h"
#include "platform/Log.h"
#include "platform/MessageBox.h"
#include "platform/Profile.h"
#include "platform/System.h"
#include "view/PlenvoView.h"

namespace {
constexpr std::size_t kMaxServerWord = 99;
} // namespace

bool CPlenvoView::IsRegistrationMode() const {
    return m_DlgConnect && m_DlgConnect->m_strMode == "registration";
}

void CPlenvoView::SetUpLoginRoad() {
    m_GoOnline = [this] { GoOnline(); };
    m_RunRegistration = [this] { RunRegistration(); };
    m_StartNewVersionNotice = [this] { StartNewVersionNotice(); };
    // A guest is who logged in as one, or whose record says so; without a name nobody is logged in.
    m_IsGuest = [this](const std::string& user) {
        if (user.empty()) return true;
        if (m_DlgConnect->m_bGuest && user == m_DlgConnect->m_strUsername) return true;
        return IsGuest(user);
    };
    m_StartConnect = [this](const std::string& host, int port) { m_Socket.Connect(host, port, kConnectTimeoutMs); };
    m_Socket.m_OnConnect = [this](bool ok) { OnConnectResult(ok); };
    // The lobby's server list: the login goes to the chosen server, and so does a retry.
    m_ConnectToServer = [this](const std::string& server) {
        if (server.empty()) return;
        m_DlgConnect->m_strServer = server;
        ConnectToServer(server);
    };
    m_SaveLogin = [this](const std::string& user, const std::string& password) { SaveRegisteredLogin(user, password); };
}

void CPlenvoView::SaveRegisteredLogin(const std::string& user, const std::string& password) {
    // The account lives on the server it was registered on, and the connection stays there: the
    // Connect dialog opens on that server and finds the password under it.
    std::string server = m_DlgRegistration->m_strServer;
    if (server.empty())
        server = platform::GetProfileString(platform::kOptions, "cserver", CMain::GetDefaultServerName());
    else
        platform::WriteProfileString(platform::kOptions, "cserver", server);
    if (!CDlgConnect::SavePassword(server, user, password))
        platform::Log("online", "registration: no keyring runs; the new password is not saved");
}

// ---- the road to the login ----------------------------------------------------------------------

void CPlenvoView::GoOnline() {
    m_LoggedIn = false;
    if (m_pMainFrame) m_pMainFrame->ChatBar().SetView(this);
    const int result = m_DlgConnect->DoModal();
    m_UserName = m_DlgConnect->m_strUsername;
    if (result == IDOK) {
        if (m_DlgConnect->m_strMode == "registration")
            RunRegistration();
        else
            ConnectToServer(m_DlgConnect->m_strServer);
        return;
    }
    if (m_DlgConnect->m_strMode == "noinit") {
        m_DlgConnect->m_strMode.clear();
        ShowChatBar(false);
        SendGame("D");
        m_Socket.Close();
        m_Online = false;
    }
    ClearGame();
    UpdateTableToolTips();
    OnSelectGame();
}

void CPlenvoView::RunRegistration() {
    CreateSocket();
    m_DlgRegistration->SetView(this);
    m_DlgRegistration->DoModal();
}

bool CPlenvoView::StartConnect(const std::string& serverName, std::function<void(bool ok)> done) {
    if (m_ConnectAttempt) {
        platform::Log("online", "a connection is being made already; the new attempt waits for it");
        return false;
    }
    CreateSocket();
    m_ConnectAttempt = true;
    m_ConnectServer = serverName;
    m_ConnectDone = std::move(done);
    m_StartConnect(CMain::GetServerHost(serverName), CMain::GetServerPort(serverName));
    return true;
}

void CPlenvoView::OnConnectResult(bool ok) {
    if (!m_ConnectAttempt) return; // an old attempt's late answer
    m_ConnectAttempt = false;
    std::function<void(bool)> done = std::move(m_ConnectDone);
    m_ConnectDone = nullptr;
    if (!ok) platform::Log("online", "no connection with the server");
    if (done) done(ok);
}

void CPlenvoView::ConnectToServer(const std::string& serverName) {
    auto login = [this](bool ok) {
        if (!ok) {
            // The login never reached a server: the same question as a failed send.
            RetryLoginOrSelectGame();
            return;
        }
        if (m_DlgConnect->m_bGuest)
            SendGuestLogin();
        else
            SendUserLogin();
    };
    if (m_DlgConnect->m_strMode == "noinit") {
        login(true); // on the connection that is there
        return;
    }
    if (m_ConnectAttempt && serverName != m_ConnectServer) {
        // The user chose another server meanwhile: the old attempt must not carry this login.
        m_Socket.Close();
        m_ConnectAttempt = false;
        m_ConnectDone = nullptr;
    }
    StartConnect(serverName, login);
}

namespace {
std::string LoginTail() {
    return std::string(GetBuildNumber()) + "|" + CMain::GetLanguage() + "|" + CMain::GetMachineId() + "|0";
}
} // namespace

void CPlenvoView::SendUserLogin() {
    m_UserName = m_DlgConnect->m_strUsername;
    if (SendGame("A|" + m_DlgConnect->m_strUsername + "|" + m_DlgConnect->m_strPassword + "|" + LoginTail())) {
        m_Online = true;
        m_DlgOnline->AttachView(this);
        ShowChatBar(true);
        if (m_pMainFrame) m_pMainFrame->ChatBar().m_strOwnName = m_DlgConnect->m_strUsername;
        return;
    }
    RetryLoginOrSelectGame();
}

void CPlenvoView::SendGuestLogin() {
    m_UserName = m_DlgConnect->m_strUsername;
    if (SendGame("N|" + LoginTail())) {
        m_Online = true;
        m_DlgOnline->AttachView(this);
        return;
    }
    RetryLoginOrSelectGame();
}

void CPlenvoView::RetryLoginOrSelectGame() {
    if (AskToRetryConnection())
        ConnectToServer(m_DlgConnect->m_strServer);
    else
        OnSelectGame();
}

bool CPlenvoView::AskToRetryConnection() {
    CMain::StartDownload(CMain::Tr("domain") + "/server.inp", "server.inp", false);
    const int answer = platform::MessageBox(
        this, CMain::Tr("No connection with server") + "! " + CMain::Tr("Please try again"),
        CMain::Tr("Connect to Server") + "...", MB_YESNO | MB_ICONQUESTION);
    ReadServerInp();
    return answer == IDYES;
}

void CPlenvoView::ReadServerInp() {
    std::string text;
    if (!platform::ReadFile(platform::DownloadFolder() + "server.inp", text, 64 * 1024)) return;
    const std::size_t end = text.find_last_not_of(" \t\r\n\f\v");
    if (end == std::string::npos) return;
    std::size_t start = text.find_last_of(" \t\r\n\f\v", end);
    start = start == std::string::npos ? 0 : start + 1;
    const std::string word = text.substr(start, end - start + 1);
    if (word.size() > kMaxServerWord) {
        platform::Log("online", "server.inp: a server entry longer than 99 characters is ignored");
        return;
    }
    const std::size_t p1 = word.find('|');
    if (p1 == std::string::npos || p1 == 0) return;
    const std::size_t p2 = word.find('|', p1 + 1);
    if (p2 == std::string::npos) return;
    const std::size_t p3 = word.find('|', p2 + 1);
    if (p3 == std::string::npos) return;
    const std::string address = word.substr(0, p1);
    const std::string name = word.substr(p1 + 1, p2 - p1 - 1);
    const std::string portText = word.substr(p2 + 1, p3 - p2 - 1);
    if (address.empty() || name.empty() || portText.empty()) return;
    long port = 0;
    for (std::size_t i = 0; i < portText.size() && std::isdigit(static_cast<unsigned char>(portText[i])); ++i) {
        port = port * 10 + (portText[i] - '0');
        if (port > 65535) break;
    }
    if (!onlinetext::IsHostAddress(address) || port < 1 || port > 65535) {
        platform::Log("online", "server.inp: malformed server entry ignored");
        return;
    }
    // The servers the user chose keep their addresses: a list from the web may only add one.
    const std::string chosen[] = {
        m_DlgConnect->m_strServer, m_DlgRegistration->m_strServer,
        platform::GetProfileString(platform::kOptions, "cserver", CMain::GetDefaultServerName())};
    const std::string third = platform::GetProfileString(platform::kOptions, "server3", "");
    for (const std::string& c : chosen)
        if (!c.empty() && (c == name || c == third)) {
            platform::Log("online", "server.inp: the entry would change a server the user chose; not applied");
            return;
        }
    platform::WriteProfileString(platform::kOptions, "server3", name);
    platform::WriteProfileString(platform::kOptions, "server3_ip", address);
    platform::WriteProfileInt(platform::kOptions, "server3_port", static_cast<int>(port));
}

void CPlenvoView::StartNewVersionNotice() {
    CMain::StartDownload(CMain::Tr("domain") + "/newveralert", "newveralert", false);
}

// ---- server settings and account types -----------------------------------------------------------

int CPlenvoView::GetSettingValue(const std::string& key, const std::string& item) {
    const std::string head = key + "=";
    if (item.compare(0, head.size(), head) != 0) return 0;
    std::size_t i = head.size();
    bool negative = false;
    if (i < item.size() && (item[i] == '-' || item[i] == '+')) negative = item[i++] == '-';
    long long v = 0;
    for (; i < item.size() && std::isdigit(static_cast<unsigned char>(item[i])); ++i)
        v = std::min<long long>(v * 10 + (item[i] - '0'), static_cast<long long>(INT_MAX) + 1);
    if (negative) v = -v;
    return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX));
}

void CPlenvoView::ApplyServerSettings(const std::string& text) {
    CMain& m = *m_pHelper;
    std::size_t from = 0;
    for (std::size_t semi = text.find(';'); semi != std::string::npos; semi = text.find(';', from)) {
        const std::string item = text.substr(from, semi - from);
        from = semi + 1;
        auto has = [&](const char* key) { return item.find(std::string(key) + "=") != std::string::npos; };
        if (has("client_log_min_ver")) m.m_ClientLogMinVer = GetSettingValue("client_log_min_ver", item);
        if (has("kick_price")) m.m_KickPrice = GetSettingValue("kick_price", item);
        if (has("vip_price")) m.m_VipPrice = GetSettingValue("vip_price", item);
        if (has("delete_statistic_price"))
            m.m_DeleteStatisticPrice = GetSettingValue("delete_statistic_price", item);
        if (has("poker_commission_bet_100"))
            m.m_PokerCommission100 = static_cast<float>(GetSettingValue("poker_commission_bet_100", item)) / 10;
        if (has("poker_commission_bet_10"))
            m.m_PokerCommission10 = static_cast<float>(GetSettingValue("poker_commission_bet_10", item)) / 10;
    }
}

bool CPlenvoView::IsGuest(const std::string& user) const {
    return m_pHelper->GetPlayerAccountType(user) == "GUEST";
}

bool CPlenvoView::IsVip(const std::string& user) const {
    return m_pHelper->GetPlayerAccountType(user) == "VIP";
}

bool CPlenvoView::IsNotVip(const std::string& user) const {
    return m_pHelper->GetPlayerAccountType(user) == "NOVIP";
}

void CPlenvoView::AddNameToListEditor(const std::string& name) {
    // The editor lists only the answers to its own requests.
    if (m_PlayersFilter && m_PlayersFilter->m_bOpen) m_PlayersFilter->AddName(name);
}
