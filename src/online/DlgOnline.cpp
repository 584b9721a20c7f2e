#include "online/DlgOnline.h"

#include "online/OnlineText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <utility>

#include "app/Main.h"
#include "app/OK.h"
#include "app/PlenvoApp.h"
#include "app/SafeName.h"
#include "common/TrKey.h"
#include "app/YESNO.h"
#include "app/YESNOChips.h"
#include "common/GameFacts.h"
#include "online/DlgConnect.h"
#include "online/ViewServerMessages.h"
#include "platform/Log.h"
#include "platform/MessageBox.h"
#include "platform/Profile.h"
#include "platform/Shell.h"
#include "platform/System.h"
#include "view/PlenvoView.h"

namespace {
using onlinetext::Lower;

// The lobby's games by game number: the title and the codes the lobby ends with to create, join or
// watch a table ("" where a chip game is created by its title), with the seats (0: the chosen count).
// Watching a Domino table for three or four leaves the lobby open, and no client creates one (the
// server keeps the four-player tables).
struct LobbyGame {
    const char* title;
    const char* create;
    const char* join;
    const char* watch;
    int seats;
    bool watchEnds;
    bool creatable;
};
// The lobby's game numbers are the rows of the game facts' tables.
constexpr std::array<LobbyGame, 21> kLobbyGames = [] {
    static_assert(gamefacts::kTableCount == 21, "the lobby numbers 21 games");
    std::array<LobbyGame, 21> games{};
    for (std::size_t i = 0; i < games.size(); ++i) {
        const gamefacts::Table& t = gamefacts::kTables[i];
        const bool domino34 = t.gameId == "Domino4" || t.gameId == "Domino3";
        games[i] = {t.title.data(), t.create.data(), t.join.data(), t.watch.data(),
                    t.seats,        !domino34,       !domino34};
    }
    return games;
}();

const LobbyGame* FindLobbyGame(const std::string& title) {
    for (const LobbyGame& g : kLobbyGames)
        if (title == g.title) return &g;
    return nullptr;
}

// The games the game choice offers, in its order. Svara comes last: its start dialog has no online
// button, so the choice here is the player's only way to its tables.
constexpr auto kComboGames =
    TrKeys("Belote 4 Players", "Belote 3 Players", "Belote 2 Players", "Schnapsen (66)",
           "Sergeant Major (3-5-8)", "Bridge Rubber", "Duplicate Bridge", "Poker Texas Hold em",
           "Poker Omaha Hi", "Monopoly", "Backgammon", "Backgammon - Gulbara", "Backgammon - Tapa",
           "Backgammon 3 in 1", "Domino 2 Players", "Domino 4 Players", "OKEY", "Ludo", "Svara");

bool IsChipGame(const std::string& game) {
    return game == "Poker Texas Hold em" || game == "Poker Omaha Hi" || game == "Svara";
}

// Text from the server as the lobby shows it: no control characters, bounded.
std::string Clean(const std::string& s, std::size_t max = 256) {
    std::string out;
    out.reserve(std::min(s.size(), max));
    for (char c : s) {
        if (out.size() >= max) break;
        if (static_cast<unsigned char>(c) < 32 || c == 127) continue;
        out += c;
    }
    return out;
}

int AtoiValue(const std::string& s) {
    return std::atoi(s.c_str());
}
float AtofValue(const std::string& s) {
    return static_cast<float>(std::atof(s.c_str()));
}

void RemoveAll(std::string& s, const std::string& what) {
    for (std::size_t p; (p = s.find(what)) != std::string::npos;) s.erase(p, what.size());
}
std::string ProfileText(const std::string& key, const std::string& def) {
    return platform::GetProfileString(platform::kOptions, key, def);
}

std::string AppFile(const std::string& rel) { return CMain::GetAppDir() + rel; }

bool FileReadable(const std::string& path) { return platform::FileExists(path); }

CRect Square(const CPicture& p, int w = 20, int h = 20) { return CRect(p.m_Left, p.m_Top, p.m_Left + w, p.m_Top + h); }
bool Inside(const CRect& r, CPoint p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

} // namespace

CDlgOnline::CDlgOnline() : CDialog(IDD) {
    for (int i = 0; i < 12; ++i) m_imgTableIcons.push_back("files/online/tables/" + std::to_string(415 + i) + ".gif");
}
CDlgOnline::~CDlgOnline() = default;

// ---- small helpers ------------------------------------------------------------------------------

bool CDlgOnline::Alive() const { return IsWindow(); }
CComboBox* CDlgOnline::Combo(int id) { return Alive() ? Item<CComboBox>(id) : nullptr; }
CListCtrl* CDlgOnline::Tables() { return Alive() ? Item<CListCtrl>(IDC_TABLES) : nullptr; }
CListCtrl* CDlgOnline::Rooms() { return Alive() ? Item<CListCtrl>(IDC_ROOMS) : nullptr; }

void CDlgOnline::Exchange(bool save) {
    if (Alive()) UpdateData(save);
}

std::string CDlgOnline::LoginName() const {
    if (m_pView && m_pView->m_DlgConnect && !m_pView->m_DlgConnect->m_strUsername.empty())
        return m_pView->m_DlgConnect->m_strUsername;
    return m_strUser;
}

// The account rules are the view's; the lobby only names the user of the login.
bool CDlgOnline::LoginIsGuest() const { return m_pView && m_pView->IsGuest(LoginName()); }
bool CDlgOnline::LoginIsNotVip() const { return m_pView && m_pView->IsNotVip(LoginName()); }

std::string CDlgOnline::LabelText(const CNewLabel& label) const {
    return label.IsWindow() ? label.GetLabelText() : std::string();
}

void CDlgOnline::SetLabel(CNewLabel& label, const std::string& text) {
    if (label.IsWindow()) label.SetText(text);
}

std::string CDlgOnline::SelCol(int c) const {
    if (c == 0) return m_strSelTable;
    if (c < 0 || c >= kTableCols) return {};
    return m_SelRecord[static_cast<std::size_t>(c)];
}

std::string CDlgOnline::Query(const std::string& value) { return servermsg::PercentEncode(value); }

bool CDlgOnline::IsWebAddress(const std::string& address) {
    const std::string lower = Lower(address.substr(0, 8));
    return lower.rfind("http://", 0) == 0 || lower.rfind("https://", 0) == 0;
}

void CDlgOnline::OpenPage(const std::string& address) {
    // The addresses come from the translation file and the server: only web pages are opened.
    if (!IsWebAddress(address)) {
        platform::Log("lobby", "not a web address, not opened: " + Clean(address, 80));
        return;
    }
    platform::OpenWebPage(address);
}

std::string CDlgOnline::UserPage(const std::string& name) const {
    return onlinetext::UserPage(CMain::Tr("domain"), name, CMain::GetLanguage());
}

std::string CDlgOnline::RatingPage(const std::string& game) {
    return CMain::Tr("rating_page") + "&game=" + Query(game);
}

std::string CDlgOnline::ResultsPage(const std::string& user, const std::string& game) {
    return CMain::Tr("results_page") + "&username=" + Query(user) + "&game=" + Query(game);
}

bool CDlgOnline::RequestPicture(const std::string& name, const std::string& address) {
    if (address.empty() || address == "-" || !IsSafeFileName("_" + name + ".gif")) return false;
    if (m_AskedPictures.count(name)) return false; // asked once in this opening, whatever came of it
    const auto start = m_StartDownload ? m_StartDownload : &CMain::StartDownload;
    if (start(address, "_" + name + ".gif", false)) {
        m_AskedPictures.insert(name);
        m_RetryPictures.erase(name);
        return true;
    }
    m_RetryPictures[name] = address; // another transfer ran: ask again on the next refresh
    return false;
}

void CDlgOnline::InvalidatePicture(const CPicture& p, int w, int h) {
    if (Alive()) InvalidateRect(Square(p, w, h), false);
}

void CDlgOnline::AttachView(CPlenvoView* view) {
    m_pView = view;
    if (view && view->m_DlgConnect) m_strUser = view->m_DlgConnect->m_strUsername;
}

// ---- game numbers -----------------------------------------------------------------------------------

int CDlgOnline::GameNumber(const std::string& title) {
    for (int i = 0; i < 21; ++i)
        if (title == kLobbyGames[i].title) return i;
    return -1;
}

const char* CDlgOnline::GameTitle(int number) { return number >= 0 && number < 21 ? kLobbyGames[number].title : ""; }

// ---- data exchange and initialisation --------------------------------------------------------------

void CDlgOnline::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, IDC_TABLE_PASSWORD, m_strTablePassword);
    if (m_strTablePassword.size() > 15) m_strTablePassword.resize(15);
    DDX_Radio(pDX, IDC_WATCHERS_OFF, m_nWatchers);
    if (!pDX->m_bSaveAndValidate || (Combo(IDC_SERVER) && Combo(IDC_SERVER)->GetCurSel() >= 0))
        DDX_CBString(pDX, IDC_SERVER, m_strServerChoice);
    DDX_Text(pDX, IDC_FIND_USER, m_strFindUser);
    if (m_strFindUser.size() > 12) m_strFindUser.resize(12);
    int friendsOnly = m_bFriendsOnly ? 1 : 0, tournament = m_bTournament ? 1 : 0;
    DDX_Check(pDX, IDC_FRIENDS_ONLY, friendsOnly);
    DDX_Check(pDX, IDC_TOURNAMENT, tournament);
    m_bFriendsOnly = friendsOnly != 0;
    m_bTournament = tournament != 0;
}

bool CDlgOnline::OnInitDialog() {
    // Bind the labels and buttons before the base shows the members.
    struct Bind {
        CNewLabel* label;
        int id;
    };
    const Bind labels[] = {{&m_lblAddFriends, IDC_ADD_FRIENDS},     {&m_lblFindUser, IDC_FIND_USER_LABEL},
                           {&m_lblShowFriends, IDC_SHOW_FRIENDS},   {&m_lblRooms, IDC_ROOMS_LABEL},
                           {&m_lblServerInfo, IDC_SERVER_INFO},     {&m_lblPlayerInfo, IDC_PLAYER_INFO},
                           {&m_lblTablePlayers, IDC_TABLE_PLAYERS}, {&m_lblVipTime, IDC_VIP_TIME},
                           {&m_lblRegistrations, IDC_REGISTRATIONS}, {&m_lblPlayerCountry, IDC_PLAYER_COUNTRY},
                           {&m_lblOnlinePlayers, IDC_ONLINE_PLAYERS}, {&m_lblPlayerLanguage, IDC_PLAYER_LANGUAGE},
                           {&m_lblRating, IDC_RATING},              {&m_lblFunMoney, IDC_FUN_MONEY},
                           {&m_lblPlayerName, IDC_PLAYER_NAME},     {&m_lblPlayerRating, IDC_PLAYER_RATING},
                           {&m_lblPlayerMoney, IDC_PLAYER_MONEY},   {&m_lblGame, IDC_GAME_LABEL},
                           {&m_lblTournament, IDC_TOURNAMENT_LABEL}, {&m_lblTournamentInfo, IDC_TOURNAMENT_INFO}};
    for (const Bind& b : labels) b.label->SubclassDlgItem(b.id, this);
    m_btnPrevPlayer.SubclassDlgItem(IDC_PREV_PLAYER, this);
    m_btnNextPlayer.SubclassDlgItem(IDC_NEXT_PLAYER, this);

    CDialog::OnInitDialog();
    m_ListIds.clear(); // a new window starts with an empty list
    m_ListKeys.clear();
    SetFontOnChildren(g_DialogFont.GetFont());
    // The watchers pair stands on the panel: its colours, every other control the dialog's own.
    for (int id : {IDC_WATCHERS_OFF, IDC_WATCHERS_ON})
        if (auto* b = Item<CButton>(id)) b->SetColors(m_crText, m_crPanel);
    if (auto* e = Item<CEdit>(IDC_TABLE_PASSWORD)) e->SetLimitText(15);
    if (auto* e = Item<CEdit>(IDC_FIND_USER)) e->SetLimitText(12);

    m_strTitle = CMain::Tr("Online Game") + "   ->  " + CMain::Tr("Select one game from a list or create new") + "!";
    SetWindowText(m_strTitle);
    SetDlgItemText(IDC_CREATE, CMain::Tr("Create"));
    SetDlgItemText(IDC_JOIN, CMain::Tr("Join"));
    SetDlgItemText(IDC_HELP, CMain::Tr("Help"));
    SetDlgItemText(IDC_WATCH, CMain::Tr("Watch"));
    SetDlgItemText(IDC_CHANGE_PASSWORD, CMain::Tr("Change Password"));
    SetDlgItemText(IDCANCEL, CMain::Tr("Exit"));
    m_strLobbyCode.clear();
    m_lblGame.SetText(CMain::Tr("Game"));
    m_lblRooms.SetText(CMain::Tr("Rooms") + " / " + CMain::Tr("Select a Room"));
    m_lblFindUser.SetText(CMain::Tr("Find user"));
    m_strTablePassword.clear();

    const CCursor link = m_pView && m_pView->m_pHelper ? m_pView->m_pHelper->m_HandCursor : CCursor::Hand();
    struct Style {
        CNewLabel* label;
        COLORREF bk;
        bool bold, link;
    };
    const Style styles[] = {{&m_lblGame, m_crPanel, true, false},          {&m_lblRooms, m_crPanel, true, false},
                            {&m_lblFindUser, m_crDark, true, false},       {&m_lblTournament, m_crDark, true, true},
                            {&m_lblShowFriends, m_crDark, true, true},     {&m_lblPlayerRating, m_crPanel, false, true},
                            {&m_lblPlayerMoney, m_crPanel, false, true},   {&m_lblPlayerCountry, m_crPanel, false, true},
                            {&m_lblPlayerLanguage, m_crPanel, false, true}, {&m_lblTournamentInfo, m_crPanel, false, false},
                            {&m_lblPlayerName, m_crPanel, true, false},    {&m_lblOnlinePlayers, m_crPanel, false, true},
                            {&m_lblRating, m_crPanel, false, true},        {&m_lblFunMoney, m_crPanel, false, true},
                            {&m_lblRegistrations, m_crPanel, false, true}, {&m_lblVipTime, m_crPanel, false, true},
                            {&m_lblPlayerInfo, m_crPanel, true, false},    {&m_lblAddFriends, m_crDark, true, true},
                            {&m_lblServerInfo, m_crPanel, true, false},    {&m_lblTablePlayers, m_crDark, true, false}};
    for (const Style& s : styles) {
        s.label->SetTextColor(m_crText).SetBkColor(s.bk).SetFontBold(s.bold);
        if (s.link) s.label->SetLinkCursorHandle(link);
    }
    m_lblShowFriends.SetText(CMain::Tr("Show friends"));
    m_lblAddFriends.SetText(CMain::Tr("Add friends"));

    const COLORREF listBk = RGB(86, 104, 107), listTextBk = RGB(105, 123, 130);
    if (CListCtrl* rooms = Rooms()) {
        rooms->SetBkColor(listBk);
        rooms->SetTextBkColor(listTextBk);
        rooms->SetTextColor(RGB(0, 0, 0));
        constexpr auto heads = TrKeys("Room", "Tables", "Players", "Tournament", "Bet", "Description");
        const int widths[6] = {110, 65, 70, 85, 0, 215};
        // Column 14, hidden like 6 to 13, keeps the room's English key.
        for (int c = 0; c <= kRoomKeyColumn; ++c)
            rooms->InsertColumn(c, c < 6 ? CMain::Tr(heads[c]) : std::string(), LVCFMT_LEFT, c < 6 ? widths[c] : 0);
        rooms->SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_HEADERDRAGDROP);
    }
    if (CListCtrl* tables = Tables()) {
        tables->SetBkColor(listBk);
        tables->SetTextBkColor(listTextBk);
        tables->SetTextColor(RGB(0, 0, 0));
        constexpr auto heads = TrKeys("Status", "Username", "Players", "Rating", "Other players", "Type");
        const int widths[6] = {50, 125, 59, 55, 230, 90};
        for (int c = 0; c < 6; ++c) tables->InsertColumn(c, CMain::Tr(heads[c]), LVCFMT_LEFT, widths[c]);
        tables->SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_HEADERDRAGDROP);
        tables->SetImageSize(CSize(48, 14));
    }
    m_bOpen = true;

    if (CComboBox* games = Combo(IDC_GAME)) {
        games->ResetContent();
        for (const char* g : kComboGames) games->AddString(CMain::Tr(g));
    }
    m_strGame = ProfileText("sel_online", "Belote 4 Players");
    if (m_strGame.empty()) {
        const std::string lang = CMain::GetLanguage();
        if (lang == "Romanian" || lang == "Turkish")
            m_strGame = "OKEY";
        else if (lang != "Bulgarian")
            m_strGame = "Bridge Rubber";
        else
            m_strGame = "Belote 4 Players";
    }
    if (ProfileText("eye", "1") == "1")
        m_nWatchers = 1;
    else if (!LoginIsGuest())
        m_nWatchers = 0;
    if (CComboBox* games = Combo(IDC_GAME)) games->SelectString(-1, CMain::Tr(m_strGame));
    if (GameNumber(m_strGame) >= 0) m_nGame = GameNumber(m_strGame);
    SetupGameOptions(m_strGame);
    m_lblPlayerInfo.SetText(m_strUser);
    m_lblServerInfo.SetText(CMain::Tr("Server info"));

    for (int r = 0; r < m_nTableRows; ++r) m_strTables[static_cast<std::size_t>(r)].fill(std::string());
    m_nTableRows = 0;

    m_picPlayerFlag.m_Left = m_nDetailsX, m_picPlayerFlag.m_Top = m_nDetailsY;
    CPicture* details[] = {&m_picPlayerLanguage, &m_picPlayerMoney, &m_picPlayerRating, &m_picPlayerOs,
                           &m_picPlayerStatistics, &m_picPlayerVip};
    for (int i = 0; i < 6; ++i) details[i]->m_Left = m_nDetailsX, details[i]->m_Top = m_nDetailsY - 22 * (i + 1);

    auto place = [](CPicture& p, const std::string& file, int x, int y, const std::string& link, bool setFile) {
        p.Load(AppFile(file));
        p.m_Left = x, p.m_Top = y;
        p.m_Link = link;
        if (setFile) p.m_File = AppFile(file);
    };
    place(m_picRoom, "files/online/Rooms/Tournaments.gif", 4, 2, CMain::Tr("tournaments_online"), true);
    place(m_picTournament, "files/online/Rooms/Tournaments.gif", 563, 200, "", false);
    // The restart and add-VIP pictures stand beside their neighbours, so that each click has one action.
    place(m_picRestartTournament, "files/online/restart_tournament.gif", 584, 200, "", false);
    place(m_picRating, "files/online/rating.gif", 563, 265, RatingPage(m_strGame), true);
    place(m_picStatistics, "files/online/stat.gif", 563, 244, ResultsPage(m_strUser, m_strGame), true);
    place(m_picDeleteScores, "files/online/delete.gif", 588, 244, "", false);
    place(m_picEditProfile, "files/online/edit_profile.gif", m_nUserFrameX + 115, 244, "", false);
    place(m_picVip, "files/online/vip/NOVIP.gif", 563, 286, CMain::Tr("registration_online"), false);
    place(m_picAddVip, "files/online/add.gif", 588, 286, "", false);
    place(m_picMoney, "files/online/money.gif", 563, 307, CMain::Tr("registration_online"), false);
    place(m_picFriends, "files/online/friend.gif", 4, 115, "", false);

    // The own picture: the downloaded one when it is there, else the placeholder; the download is
    // always started again so that a changed picture shows up.
    m_bUserPicture = false;
    m_AskedPictures.clear();
    m_RetryPictures.clear();
    const std::string address = m_pView && m_pView->m_pHelper ? m_pView->m_pHelper->GetPictureAddress(m_strUser) : "-";
    const bool safeName = IsSafeFileName("_" + m_strUser + ".gif");
    const std::string own = platform::DownloadFolder() + "_" + m_strUser + ".gif";
    if (safeName && FileReadable(own) && m_picUser.Load(own)) {
        m_picUser.m_Link = UserPage(m_strUser);
        m_picUser.m_Left = m_nUserPictureX, m_picUser.m_Top = m_nUserPictureY;
        m_picUser.m_File = own;
        m_bUserPicture = true;
    } else if (m_picUser.Load(AppFile("files/no_img0.gif"))) {
        m_picUser.m_Link = UserPage(m_strUser);
        m_picUser.m_Left = m_nUserPictureX, m_picUser.m_Top = m_nUserPictureY;
        m_picUser.m_File = "files/no_img0.gif";
    }
    RequestPicture(m_strUser, address);
    m_picFrame.Load(AppFile("files/frame.gif"));
    m_picLockBitmap.Load(AppFile("files/online/close.gif"));
    m_picEyeClosed.Load(AppFile("files/online/eyec.gif"));
    m_picEyeOpen.Load(AppFile("files/online/eyeo.gif"));
    m_lblOnlinePlayers.SetLinkCursorHandle(link);

    ResetPlayerDetails(true, true);

    CMyToolTipCtrl* tips[] = {&m_ttTournamentRestart, &m_ttTournamentInfo, &m_ttAddVip,       &m_ttEditProfile,
                              &m_ttMyDetails,         &m_ttPlayerOs,       &m_ttStatistics,   &m_ttDeleteScores,
                              &m_ttTournamentResults, &m_ttRating,         &m_ttOnlinePlayers, &m_ttRegistrations,
                              &m_ttPlayerLanguage,    &m_ttWatchers,       &m_ttTablePassword, &m_ttFriends,
                              &m_ttFriendsOnly,       &m_ttFindUser,       &m_ttPlayerCountry, &m_ttMoney,
                              &m_ttPlayerVip,         &m_ttRoom,           &m_ttPlayerPicture};
    for (CMyToolTipCtrl* t : tips) t->Create(this);
    m_WindowTips.clear();
    auto window = [this](CMyToolTipCtrl& t, int id, const char* text) { WindowTip(t, id, CMain::Tr(text)); };
    auto rect = [this](CMyToolTipCtrl& t, const CPicture& p, const char* text) {
        RectTip(t, kOwnTip, CMain::Tr(text), Square(p));
    };
    const char* money = TrKey("How many chips are available to the user in the account.");
    window(m_ttMoney, IDC_FUN_MONEY, money);
    rect(m_ttMoney, m_picMoney, money);
    rect(m_ttFriends, m_picFriends, TrKey("Make a list of your friends to find them more easily."));
    window(m_ttFriends, IDC_ADD_FRIENDS, TrKey("Make a list of your friends to find them more easily."));
    window(m_ttFriendsOnly, IDC_FRIENDS_ONLY, TrKey("Show only games with your friends."));
    window(m_ttFriendsOnly, IDC_SHOW_FRIENDS, TrKey("Show only games with your friends."));
    window(m_ttFindUser, IDC_FIND_USER, TrKey("Type a username or part of it to find a specific user."));
    window(m_ttTablePassword, IDC_TABLE_PASSWORD,
           TrKey("You can set a password for your game. Only users who know it can enter your game."));
    window(m_ttWatchers, IDC_EYE_CLOSED,
           TrKey("You can allow or deny the entry of watchers into your game."));
    window(m_ttWatchers, IDC_EYE_OPEN, TrKey("You can allow or deny the entry of watchers into your game."));
    window(m_ttOnlinePlayers, IDC_ONLINE_PLAYERS, TrKey("List of all online users."));
    window(m_ttRegistrations, IDC_REGISTRATIONS, TrKey("List of all registered users."));
    rect(m_ttRating, m_picRating, TrKey("Monthly rating ranking."));
    window(m_ttRating, IDC_RATING, TrKey("Monthly rating ranking."));
    rect(m_ttStatistics, m_picStatistics, TrKey("Statistics from the played games."));
    rect(m_ttDeleteScores, m_picDeleteScores, TrKey("Delete all your scores for this game."));
    rect(m_ttAddVip, m_picAddVip, TrKey("Add 30 days VIP to your account."));
    rect(m_ttEditProfile, m_picEditProfile, TrKey("Edit Profile."));
    RectTip(m_ttMyDetails, kOwnTip, CMain::Tr("My Details"),
            CRect(m_nUserFrameX, m_nUserFrameY, m_nUserFrameX + 110, m_nUserFrameY + 130));

    m_nSortColumn = -1;
    m_bSortAscending = true;
    if (m_pView) m_pView->SendGame("E|" + m_strGame);
    m_strRoom.clear();
    m_strSelTable.clear();
    m_SelRecord.fill(std::string());
    UpdateData(false);
    UpdateJoinButton();
    UpdateWatchButton();
    UpdateCreateButton();
    UpdateWatchersChoice();
    m_strTablePassword.clear();

    if (CComboBox* servers = Combo(IDC_SERVER)) {
        servers->ResetContent();
        const std::string c = ProfileText("cserver", CMain::GetDefaultServerName());
        const std::string s1 = ProfileText("server1", ""), s2 = ProfileText("server2", ""),
                          s3 = ProfileText("server3", "");
        if (!c.empty()) servers->AddString(c);
        if (!s1.empty() && s1 != c) servers->AddString(s1);
        if (!s2.empty() && s2 != c && s2 != s1) servers->AddString(s2);
        if (!s3.empty() && s3 != c && s3 != s1 && s3 != s2) servers->AddString(s3);
        if (!c.empty()) {
            servers->SetCurSel(servers->FindStringExact(-1, c));
            m_strServerChoice = c;
        }
        m_strServer = c;
    }
    // The request timer waits for a game change (which re-arms it at 150 ms).
    SetTimer(kRequestTimer, 10000000);
    SetTimer(kPictureTimer, 500);
    // Over the lobby, once it is up: the feed goes on into it meanwhile.
    if (!m_strNotice.empty()) SetTimer(kNoticeTimer, 1);
    UpdateData(false);
    return true;
}

// ---- commands that end the lobby ----------------------------------------------------------------

void CDlgOnline::EndWithOk() {
    m_bOpen = false;
    CDialog::OnOK();
}

bool CDlgOnline::RefusedPassword() {
    if (IsValidTablePassword(m_strTablePassword)) return false;
    platform::MessageBox(this, CMain::Tr("Unacceptable characters in the password"), "", MB_OK);
    m_strTablePassword.clear();
    Exchange(false);
    return true;
}

void CDlgOnline::CreateFromTitle(const std::string& code, int seats) {
    m_strLobbyCode = code;
    m_nSeats = seats;
    EndWithOk();
}

int CDlgOnline::ChosenPlayerCount() {
    CComboBox* players = Combo(IDC_PLAYERS);
    if (!players || players->GetCurSel() < 0) return 0;
    return AtoiValue(players->GetLBText(players->GetCurSel()));
}

void CDlgOnline::CreateChipGame(const std::string& title) {
    if (m_fChips < 2.0f) {
        CYESNO ask(this);
        ask.SetText(CMain::Tr("You don't have enough chips. Do you want to load?"));
        if (ask.DoModal() == IDOK) OpenPage(CMain::Tr("registration_online"));
        return;
    }
    // No player count chosen: nothing sound to create (the choice may hold no entry of this game).
    const int seats = ChosenPlayerCount();
    if (seats < 2) {
        platform::Log("lobby", "create refused: no player count chosen");
        return;
    }
    CreateFromTitle(title, seats);
}

void CDlgOnline::OnCreateTable() {
    Exchange(true);
    if (!CheckRoomPlayAccess()) return;
    if (RefusedPassword()) return;
    if (m_strRoom.empty()) m_strRoom = "General Room";
    UpdateCreateButton();
    if (m_nGame < 0 || m_nGame > 20) return;
    // A room's double click comes here too.
    if (!kLobbyGames[m_nGame].creatable) return;
    if (m_nGame == 16 || m_nGame == 19 || m_nGame == 20) {
        CreateChipGame(kLobbyGames[m_nGame].title);
    } else {
        if (m_nGame == 14) m_nGameOption = platform::GetProfileInt(platform::kOptions, "blato_type", 15);
        CreateFromTitle(kLobbyGames[m_nGame].create, kLobbyGames[m_nGame].seats);
    }
    Exchange(false);
}

void CDlgOnline::OnJoin() {
    Exchange(true);
    if (!CheckRoomPlayAccess()) return;
    if (RefusedPassword()) return;
    if (m_strSelTable.empty()) {
        platform::MessageBox(this, CMain::Tr("Please select a game"), "", MB_OK);
        Exchange(false);
        return;
    }
    if (SelCol(4) == "1")
        m_nWatchers = 1;
    else if (!LoginIsGuest())
        m_nWatchers = 0;
    if (SelCol(5) == "0") m_strTablePassword.clear();
    Exchange(false);
    if (const LobbyGame* g = FindLobbyGame(m_strGame)) TakeSelectedTable(g->join, g->seats);
    EndWithOk();
    Exchange(false);
}

void CDlgOnline::TakeSelectedTable(const char* code, int seats) {
    m_strLobbyCode = code;
    m_nSeats = seats;
    if (m_strGame == "Sergeant Major (3-5-8)") m_nGameOption = SelCol(7) == "9" ? 9 : SelCol(7) == "21" ? 21 : 15;
    if (IsChipGame(m_strGame)) {
        // The chip tables' seats and stake come from the selected row ("3/6", "0.05, 0.1").
        const std::string players = SelCol(1), bet = SelCol(3);
        const std::size_t slash = players.find('/');
        m_nSeats = AtoiValue(slash == std::string::npos ? players : players.substr(slash + 1));
        const std::size_t comma = bet.find(", ");
        m_fTableBet = AtofValue(comma == std::string::npos ? bet : bet.substr(comma + 1));
    }
}

void CDlgOnline::OnWatch() {
    Exchange(true);
    if (!CheckRoomPlayAccess()) return;
    if (RefusedPassword()) return;
    if (m_strSelTable.empty()) {
        platform::MessageBox(this, CMain::Tr("Please select a game"), "", MB_OK);
        return;
    }
    if (SelCol(5) == "0") {
        m_strTablePassword.clear();
        Exchange(false);
    }
    if (const LobbyGame* g = FindLobbyGame(m_strGame)) {
        TakeSelectedTable(g->watch, g->seats);
        if (g->watchEnds) EndWithOk();
    }
}

void CDlgOnline::OnCancel() {
    m_bOpen = false;
    SetTablePlayers("");
    m_strSelTable.clear();
    CDialog::OnCancel();
}

void CDlgOnline::Close() {
    m_bOpen = false;
    if (IsModalRunning()) EndDialog(IDCANCEL);
}

void CDlgOnline::OnDestroy() {
    m_bOpen = false;
    KillTimer(kRequestTimer);
    KillTimer(kPictureTimer);
    KillTimer(kNoticeTimer);
    CDialog::OnDestroy();
}

void CDlgOnline::OnHelp() { OpenPage(CMain::Tr("online_game_help")); }

// ---- password characters ---------------------------------------------------------------------------

bool CDlgOnline::IsAllowedPasswordChar(const std::string& ch) {
    if (ch.size() != 1) return false;
    const unsigned char c = static_cast<unsigned char>(ch[0]);
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
    return std::string("_- )(:?!+,.;=@/%").find(static_cast<char>(c)) != std::string::npos;
}

bool CDlgOnline::IsValidTablePassword(const std::string& text) {
    for (char c : text)
        if (!IsAllowedPasswordChar(std::string(1, c))) return false;
    return true;
}

// ---- button states and room rules ------------------------------------------------------------------

bool CDlgOnline::IsFullTable(const std::string& players) {
    static const char* const full[] = {"2/2", "3/3", "4/4", "5/5", "6/6", "7/7", "8/8", "9/9", "10/10"};
    return std::find_if(std::begin(full), std::end(full), [&](const char* f) { return players == f; }) !=
           std::end(full);
}

bool CDlgOnline::UpdateCreateButton() {
    const LobbyGame* g = FindLobbyGame(m_strGame);
    const bool creatable = !g || g->creatable;
    if (Alive()) EnableDlgItem(IDC_CREATE, creatable);
    return creatable;
}

bool CDlgOnline::UpdateWatchersChoice() {
    Exchange(true);
    if (Alive()) EnableDlgItem(IDC_WATCHERS_ON, true);
    Exchange(false);
    return true;
}

bool CDlgOnline::UpdateJoinButton() {
    Exchange(true);
    bool enable = false;
    if (!m_strSelTable.empty()) {
        enable = !IsFullTable(SelCol(1));
        // No name gets more here: what an administrator may do is the server's to decide.
        if (enable && m_strTablePassword.empty() && SelCol(5) == "1") enable = false;
    }
    if (Alive()) EnableDlgItem(IDC_JOIN, enable);
    Exchange(false);
    return enable;
}

bool CDlgOnline::UpdateWatchButton() {
    Exchange(true);
    bool enable = false;
    if (!m_strSelTable.empty()) {
        enable = SelCol(4) == "1";
        if (enable) {
            if (ProfileText("eye", "0") == "1")
                m_nWatchers = 1;
            else if (!LoginIsGuest())
                m_nWatchers = 0;
            if (m_strTablePassword.empty() && SelCol(5) == "1") enable = false;
        } else if (!LoginIsGuest()) {
            m_nWatchers = 0;
        }
    }
    if (Alive()) EnableDlgItem(IDC_WATCH, enable);
    Exchange(false);
    return enable;
}

std::string CDlgOnline::GetRoomTournamentMode() { return RoomProperty(6, "NONE"); }
std::string CDlgOnline::GetRoomPlayAccess() { return RoomProperty(7, "GUEST"); }
std::string CDlgOnline::GetRoomPasswordAccess() { return RoomProperty(10, "GUEST"); }
std::string CDlgOnline::GetRoomWatchersAccess() { return RoomProperty(11, "GUEST"); }
std::string CDlgOnline::GetRoomTooltip() { return RoomProperty(12, ""); }

bool CDlgOnline::CheckRoomPlayAccess() {
    const std::string access = GetRoomPlayAccess();
    const bool guest = LoginIsGuest();
    if (access == "NOVIP" && guest) {
        platform::MessageBox(this, CMain::Tr("To play in this room you must log in with your username."), "", MB_OK);
        return false;
    }
    if (access == "VIP" && (guest || LoginIsNotVip())) {
        platform::MessageBox(this, CMain::Tr("To play in this room you must be a VIP user."), "", MB_OK);
        CYESNO ask(this);
        ask.SetText(CMain::Tr("Do you want to become a VIP user?"));
        if (ask.DoModal() == IDOK) OpenPage(CMain::Tr("registration_online"));
        return false;
    }
    return true;
}

bool CDlgOnline::CanRestartTournament() {
    if (m_strTournament.empty()) return false;
    if (GetRoomTournamentMode() == "NONE") return false;
    return m_bRestartForAll || (!LoginIsNotVip() && !LoginIsGuest());
}

void CDlgOnline::ShowRoomPicture(const std::string& tip, const std::string& room, const std::string&) {
    RectTip(m_ttRoom, kOwnTip, tip, CRect(m_picRoom.m_Left, m_picRoom.m_Top, m_picRoom.m_Left + 120, m_picRoom.m_Top + 20));
    if (m_bTournament) {
        m_picRoom.Load(AppFile("files/online/Rooms/Tournaments.gif"));
    } else if (!IsSafeFileName(room + ".gif") || !m_picRoom.Load(AppFile("files/online/Rooms/" + room + ".gif"))) {
        m_picRoom.Load(AppFile("files/online/Rooms/General Room.gif"));
    }
    InvalidatePicture(m_picRoom);
    InvalidatePicture(m_picTournament);
    if (Alive()) ShowDlgItem(IDC_TOURNAMENT_INFO, CanRestartTournament());
}

// ---- the table list -----------------------------------------------------------------------------

std::string CDlgOnline::BetText(const std::string& game, const std::string& stake) {
    if (game == "Poker Texas Hold em" || game == "Poker Omaha Hi") {
        const float blind = AtofValue(stake);
        float top = 0;
        if (blind == 0.02f) top = 4;
        else if (blind == 0.1f) top = 20;
        else if (blind == 1.0f) top = 200;
        else if (blind == 10.0f) top = 2000;
        else if (blind == 100.0f) top = 20000;
        else if (blind == 1000.0f) top = 200000;
        return FormatMoney(top / 2) + "/" + FormatMoney(top) + ", " + FormatMoney(blind);
    }
    if (game == "Svara") {
        const float ante = AtofValue(stake);
        return FormatMoney(ante * 100) + ", " + FormatMoney(ante);
    }
    return stake.size() < 2 ? "0" + stake : stake;
}

int CDlgOnline::TableStatusIcon(const std::string& players, const std::string& status, const std::string& watchers,
                                const std::string& lock) {
    const int door = IsFullTable(players) ? 2 : std::clamp(AtoiValue(lock), 0, 1);
    const int eye = watchers == "1" ? 1 : 0;
    return 3 * eye + door + (status == "Play" || status == CMain::Tr("Play") ? 6 : 0);
}

std::string CDlgOnline::GameTypeText(const std::string& type) {
    if (type == "9") return "9 " + CMain::TrCount(9, "Round", "Round");
    if (type == "15") return "15 " + CMain::TrCount(15, "Round", "Round");
    if (type == "21") return CMain::Tr("To 21 Points");
    return type;
}

std::string CDlgOnline::SortText(const TableRow& row, int column) const {
    static const int model[6] = {2, 0, 1, 3, 6, 7};
    if (column < 0 || column > 5) return {};
    return Lower(row[static_cast<std::size_t>(model[column])]);
}

int CDlgOnline::FindModelRow(const std::string& id) const {
    for (int r = 0; r < m_nTableRows; ++r)
        if (m_strTables[static_cast<std::size_t>(r)][0] == id) return r;
    return -1;
}

int CDlgOnline::FindListRow(const std::string& id) {
    if (!Tables()) return -1;
    const auto it = std::find(m_ListIds.begin(), m_ListIds.end(), id);
    return it == m_ListIds.end() ? -1 : static_cast<int>(it - m_ListIds.begin());
}

// The list's rows go through these three, which keep the ids and sort texts of the rows beside the
// control, so that finding a row and its sorted place never reads the control back.
int CDlgOnline::ListInsert(int pos, const TableRow& row) {
    CListCtrl* list = Tables();
    if (!list) return -1;
    pos = std::clamp(pos, 0, static_cast<int>(m_ListIds.size()));
    const int at = list->InsertItem(pos, "");
    if (at < 0) return -1;
    m_ListIds.insert(m_ListIds.begin() + at, row[0]);
    m_ListKeys.insert(m_ListKeys.begin() + at, m_nSortColumn < 0 ? std::string() : SortText(row, m_nSortColumn));
    FillListRow(at, row);
    return at;
}

void CDlgOnline::ListDelete(int index) {
    CListCtrl* list = Tables();
    if (!list || index < 0 || index >= static_cast<int>(m_ListIds.size())) return;
    list->DeleteItem(index);
    m_ListIds.erase(m_ListIds.begin() + index);
    m_ListKeys.erase(m_ListKeys.begin() + index);
}

void CDlgOnline::ListClear() {
    if (CListCtrl* list = Tables()) list->DeleteAllItems();
    m_ListIds.clear();
    m_ListKeys.clear();
}

void CDlgOnline::FillListRow(int index, const TableRow& row) {
    CListCtrl* list = Tables();
    if (!list) return;
    ++m_nRowFills;
    const int icon = TableStatusIcon(row[1], row[2], row[4], row[5]);
    list->SetItemImage(index, AppFile(m_imgTableIcons[static_cast<std::size_t>(icon)]));
    list->SetItemData(index, icon);
    list->SetItemText(index, 0, "");
    list->SetItemText(index, 1, row[0]);
    list->SetItemText(index, 2, row[1]);
    list->SetItemText(index, 3, row[3]);
    list->SetItemText(index, 4, row[6]);
    list->SetItemText(index, 5, GameTypeText(row[7]));
}

void CDlgOnline::MarkSelectedRow() {
    if (m_strSelTable.empty()) {
        if (CListCtrl* list = Tables()) list->SetSelectedItem(-1);
        return;
    }
    const int shown = FindListRow(m_strSelTable);
    if (CListCtrl* list = Tables()) list->SetSelectedItem(shown);
    if (shown < 0) {
        m_strSelTable.clear();
        m_SelRecord.fill(std::string());
        UpdateJoinButton();
        UpdateWatchButton();
    }
}

bool CDlgOnline::PassesFindUserFilter(const std::string& text) {
    return m_strFindUser.empty() || Lower(text).find(Lower(m_strFindUser)) != std::string::npos;
}

bool CDlgOnline::PassesFriendsFilter(const std::string& text) {
    // Only the check box matters here; reading every control per row would slow a long list down.
    if (Alive())
        if (auto* box = Item<CButton>(IDC_FRIENDS_ONLY)) m_bFriendsOnly = box->GetCheck() == BST_CHECKED;
    if (!m_bFriendsOnly) return true;
    for (int n = 1; n <= 10; ++n) {
        const std::string name = GetListedName(text, n);
        if (name.empty()) return false;
        if (m_pView && m_pView->m_pHelper && m_pView->m_pHelper->IsFriend(name)) return true;
    }
    return false;
}

void CDlgOnline::AddTableRow(const std::string& f1, const std::string& f2, const std::string& f3,
                             const std::string& f4, const std::string& f5, const std::string& f6,
                             const std::string& f7, const std::string& f8, const std::string& f9,
                             const std::string& f10) {
    if (f1.empty() || f2 != m_strGame || f8 != m_strRoom) return;
    InsertTableRow(Clean(f1, 32), f2, Clean(f3, 8), Clean(f4, 32), BetText(m_strGame, Clean(f5, 32)), Clean(f6, 4),
                   Clean(f7, 4), f8, Clean(f9), Clean(f10, 16));
}

void CDlgOnline::UpdateTableRow(const std::string& f1, const std::string& f2, const std::string& f3,
                                const std::string& f4, const std::string& f5, const std::string& f6,
                                const std::string& f7, const std::string& f8, const std::string& f9,
                                const std::string& f10) {
    if (f1.empty() || f2 != m_strGame || f8 != m_strRoom) return;
    ApplyTableRowUpdate(Clean(f1, 32), f2, Clean(f3, 8), Clean(f4, 32), BetText(m_strGame, Clean(f5, 32)),
                        Clean(f6, 4), Clean(f7, 4), f8, Clean(f9), Clean(f10, 16));
}

void CDlgOnline::InsertTableRow(const std::string& f1, const std::string& f2, const std::string& f3,
                                const std::string& f4, const std::string& f5, const std::string& f6,
                                const std::string& f7, const std::string& f8, const std::string& f9,
                                const std::string& f10) {
    const bool valid = !f1.empty() && f2 == m_strGame && f8 == m_strRoom && FindModelRow(f1) < 0;
    if (valid) {
        const TableRow row = {f1, f3, CMain::Tr(f4), f5, f6, f7, f9, f10};
        if (m_nTableRows < kTableRows) {
            const auto at = static_cast<std::size_t>(m_nTableRows++);
            if (at < m_strTables.size())
                m_strTables[at] = row;
            else
                m_strTables.push_back(row);
            if (!m_strPendingJoin.empty() && m_strPendingJoin == f1) {
                m_strSelTable = row[0];
                m_SelRecord = row;
                OnJoin();
                m_strPendingJoin.clear();
                return;
            }
        }
        if (Tables()) {
            int pos = static_cast<int>(m_ListIds.size());
            if (m_nSortColumn != -1) {
                const std::string mine = SortText(row, m_nSortColumn);
                for (std::size_t i = 0; i < m_ListKeys.size(); ++i) {
                    const std::string& other = m_ListKeys[i];
                    if (m_bSortAscending ? other > mine : other < mine) {
                        pos = static_cast<int>(i);
                        break;
                    }
                }
            }
            const std::string text = f1 + "," + f9;
            if (PassesFindUserFilter(text) && PassesFriendsFilter(text)) ListInsert(pos, row);
        }
    }
    if (!m_strSelTable.empty()) MarkSelectedRow();
}

void CDlgOnline::ApplyTableRowUpdate(const std::string& f1, const std::string& f2, const std::string& f3,
                                     const std::string& f4, const std::string& f5, const std::string& f6,
                                     const std::string& f7, const std::string& f8, const std::string& f9,
                                     const std::string& f10) {
    const TableRow fresh = {f1, f3, CMain::Tr(f4), f5, f6, f7, f9, f10};
    TableRow old;
    const int r = FindModelRow(f1);
    if (r >= 0) {
        old = m_strTables[static_cast<std::size_t>(r)];
        m_strTables[static_cast<std::size_t>(r)] = fresh;
    }
    const int shown = FindListRow(f1);
    if (shown >= 0) {
        if (m_nSortColumn != -1 && SortText(old, m_nSortColumn) != SortText(fresh, m_nSortColumn)) {
            DeleteTableRow(f1);
            // The bet text is already prepared.
            const std::string keep = m_strPendingJoin;
            InsertTableRow(f1, f2, f3, f4, f5, f6, f7, f8, f9, f10);
            (void)keep;
            return;
        }
        FillListRow(shown, fresh);
    }
    if (!m_strSelTable.empty() && m_strSelTable == f1) {
        for (int c = 1; c < kTableCols; ++c) m_SelRecord[static_cast<std::size_t>(c)] = fresh[static_cast<std::size_t>(c)];
        if (m_pView) m_pView->SendGame("U|" + f1);
        UpdateWatchButton();
        UpdateJoinButton();
    }
}

void CDlgOnline::RemoveTableRow(const std::string& tableId) { DeleteTableRow(Clean(tableId, 32)); }

void CDlgOnline::DeleteTableRow(const std::string& id) {
    const int r = FindModelRow(id);
    if (r >= 0) {
        for (int i = r; i + 1 < m_nTableRows; ++i)
            m_strTables[static_cast<std::size_t>(i)] = std::move(m_strTables[static_cast<std::size_t>(i + 1)]);
        m_strTables[static_cast<std::size_t>(m_nTableRows - 1)].fill(std::string());
        --m_nTableRows;
    }
    const int shown = FindListRow(id);
    ListDelete(shown);
    if (!m_strSelTable.empty() && m_strSelTable == id) {
        SetTablePlayers("");
        m_strSelTable.clear();
        m_SelRecord.fill(std::string());
        UpdateJoinButton();
        UpdateWatchButton();
    }
}

void CDlgOnline::SelectTable(const std::string& id) {
    const int r = FindModelRow(id);
    if (r < 0) return;
    const TableRow& row = m_strTables[static_cast<std::size_t>(r)];
    for (int c = 1; c < kTableCols; ++c) m_SelRecord[static_cast<std::size_t>(c)] = row[static_cast<std::size_t>(c)];
}

void CDlgOnline::OnColumnclickTableList(int column) {
    if (column < 0 || column > 5) return;
    m_nSortColumn = column;
    // Rows with equal sort texts keep their order.
    const auto first = m_strTables.begin(), last = first + m_nTableRows;
    std::vector<std::pair<std::string, TableRow>> keyed;
    keyed.reserve(static_cast<std::size_t>(m_nTableRows));
    for (auto it = first; it != last; ++it) keyed.emplace_back(SortText(*it, column), std::move(*it));
    if (m_bSortAscending)
        std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    else
        std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return b.first < a.first; });
    for (std::size_t r = 0; r < keyed.size(); ++r) m_strTables[r] = std::move(keyed[r].second);
    m_bSortAscending = !m_bSortAscending;
    RebuildTableList();
}

void CDlgOnline::RebuildTableList() {
    Exchange(true);
    ListClear();
    // The list shows the model from its last row to its first; appending keeps the control's work
    // at one row per table.
    for (int r = m_nTableRows - 1; r >= 0 && Tables(); --r) {
        const TableRow& row = m_strTables[static_cast<std::size_t>(r)];
        const std::string text = row[0] + "," + row[6];
        if (!PassesFindUserFilter(text) || !PassesFriendsFilter(text)) continue;
        ListInsert(static_cast<int>(m_ListIds.size()), row);
    }
    if (!m_strSelTable.empty()) MarkSelectedRow();
    Exchange(false);
}

void CDlgOnline::OnClickTableList(int row) {
    const std::string previous = m_strSelTable;
    CListCtrl* list = Tables();
    if (list && row >= 0 && row < list->GetItemCount()) {
        m_strSelTable = list->GetItemText(row, 1);
        SelectTable(m_strSelTable);
    } else {
        row = -1;
        m_strSelTable.clear();
        m_SelRecord.fill(std::string());
    }
    if (list) list->SetSelectedItem(row);
    if (!m_strSelTable.empty()) {
        if (m_strSelTable != previous) {
            SetLabel(m_lblTablePlayers, "");
            m_strTablePlayersText.clear();
            ResetPlayerDetails(false, false);
            m_nSelPlayer = 1;
            if (m_pView) m_pView->SendGame("U|" + m_strSelTable);
        }
    } else {
        m_nSelPlayer = 0;
        SetTablePlayers("");
    }
    UpdateWatchButton();
    UpdateJoinButton();
}

void CDlgOnline::OnDblclkTableList() {
    if (UpdateJoinButton()) OnJoin();
}

// ---- game choice and rooms ---------------------------------------------------------------------

void CDlgOnline::SetupGameOptions(const std::string& title) {
    if (!Alive()) return;
    CComboBox* players = Combo(IDC_PLAYERS);
    CComboBox* games = Combo(IDC_GAME);
    CControl* label = GetDlgItem(IDC_GAME_LABEL);
    CListCtrl* tables = Tables();
    const bool chip = IsChipGame(title), blato = title == "Sergeant Major (3-5-8)";
    if (chip || blato) {
        if (label) label->MoveWindow(CRect(230, 5, 315, 20));
        if (games) games->MoveWindow(CRect(320, 2, 464, 23));
        if (players) {
            players->MoveWindow(CRect(465, 2, 557, 23));
            players->ShowWindow(SW_SHOW);
            players->ResetContent();
        }
    } else {
        if (players) players->ShowWindow(SW_HIDE);
        if (games) games->MoveWindow(CRect(415, 2, 557, 23));
        if (label) label->MoveWindow(CRect(330, 5, 410, 20));
        if (tables) {
            tables->SetColumnText(3, CMain::Tr("Rating"));
            tables->SetColumnWidth(3, 57);
        }
    }
    if (chip && players) {
        players->AddString("2/2");
        if (title == "Svara") players->AddString("4/4");
        players->AddString("6/6");
        players->AddString("10/10");
        const char* key = title == "Svara" ? "svara_players" : title == "Poker Omaha Hi" ? "pokero_players" : "poker_players";
        const int at = players->FindStringExact(-1, ProfileText(key, "10/10"));
        players->SetCurSel(at >= 0 ? at : players->FindStringExact(-1, "6/6"));
        if (tables) {
            tables->SetColumnText(3, title == "Svara" ? CMain::Tr("Limit") + ", " + CMain::Tr("Ante")
                                                      : CMain::Tr("Buy In") + ", " + CMain::Tr("Big Blind"));
            tables->SetColumnWidth(3, 118);
        }
    }
    if (blato) {
        if (players) {
            players->AddString("15 " + CMain::TrCount(15, "Round", "Round"));
            players->AddString("9 " + CMain::TrCount(9, "Round", "Round"));
            players->AddString(CMain::Tr("To 21 Points"));
            const int length = platform::GetProfileInt(platform::kOptions, "blato_type", 15);
            players->SetCurSel(length == 15 ? 0 : length == 9 ? 1 : length == 21 ? 2 : -1);
        }
        if (tables) {
            tables->SetColumnText(3, CMain::Tr("Rating"));
            tables->SetColumnWidth(3, 57);
            tables->SetColumnWidth(4, 165);
            tables->SetColumnWidth(5, 90);
        }
    } else if (tables) {
        tables->SetColumnWidth(4, 230);
        tables->SetColumnWidth(5, 0);
    }
}

void CDlgOnline::OnSelchangeGame() {
    CComboBox* games = Combo(IDC_GAME);
    if (!games || games->GetCurSel() < 0) return;
    const std::string text = games->GetLBText(games->GetCurSel());
    std::string title;
    static const int order[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 20, 17, 18, 19};
    for (int n : order) {
        if (text == CMain::Tr(kLobbyGames[n].title)) {
            m_nGame = n;
            title = kLobbyGames[n].title;
            break;
        }
    }
    if (title.empty()) return;
    SetupGameOptions(title);
    m_strGame = title;
    m_picRating.m_Link = RatingPage(title);
    m_picStatistics.m_Link = ResultsPage(m_strUser, title);
    platform::WriteProfileString(platform::kOptions, "sel_online", title);
    ListClear();
    if (CListCtrl* r = Rooms()) r->DeleteAllItems();
    m_strRoom.clear();
    m_lblRooms.SetText(CMain::Tr("Rooms") + " / " + CMain::Tr("Select a Room"));
    SetTimer(kRequestTimer, 150);
    UpdateWatchButton();
    UpdateWatchersChoice();
    UpdateCreateButton();
    UpdateJoinButton();
}

void CDlgOnline::OnSelchangeServer() {
    CComboBox* servers = Combo(IDC_SERVER);
    if (!servers || servers->GetCurSel() < 0 || !m_pView) return;
    const std::string current = m_strServer;
    m_strServerChoice = servers->GetLBText(servers->GetCurSel());
    if (m_strServerChoice == current) return;
    // The lobby ends; the login on the other server starts at once.
    EndWithOk();
    if (m_pView->m_ConnectToServer) m_pView->m_ConnectToServer(m_strServerChoice);
    platform::WriteProfileString(platform::kOptions, "cserver", m_strServerChoice);
}

void CDlgOnline::OnSelendcancelPlayers() {
    CComboBox* players = Combo(IDC_PLAYERS);
    if (!players || players->GetCurSel() < 0) return;
    const int sel = players->GetCurSel();
    if (m_strGame == "Sergeant Major (3-5-8)") {
        platform::WriteProfileInt(platform::kOptions, "blato_type", sel == 1 ? 9 : sel == 2 ? 21 : 15);
        return;
    }
    const char* key = m_strGame == "Svara"            ? "svara_players"
                      : m_strGame == "Poker Omaha Hi" ? "pokero_players"
                      : m_strGame == "Poker Texas Hold em" ? "poker_players" : nullptr;
    if (key) platform::WriteProfileString(platform::kOptions, key, players->GetLBText(sel));
}

int CDlgOnline::FindRoomRow(const std::string& room) const {
    auto* self = const_cast<CDlgOnline*>(this);
    CListCtrl* rooms = self->Rooms();
    if (!rooms || room.empty()) return -1;
    // By the exact English key: a translated name may begin another one or match two rooms.
    for (int i = 0; i < rooms->GetItemCount(); ++i)
        if (rooms->GetItemText(i, kRoomKeyColumn) == room) return i;
    return -1;
}

std::string CDlgOnline::RoomProperty(int column, const std::string& missing) {
    const int row = FindRoomRow(m_strRoom);
    CListCtrl* rooms = Rooms();
    return rooms && row >= 0 ? rooms->GetItemText(row, column) : missing;
}

void CDlgOnline::RequestRoomTables() {
    Exchange(true);
    SetTablePlayers("");
    m_strSelTable.clear();
    m_SelRecord.fill(std::string());
    ListClear();
    for (int r = 0; r < m_nTableRows; ++r) m_strTables[static_cast<std::size_t>(r)].fill(std::string());
    m_nTableRows = 0;
    if (m_pView) m_pView->SendGame("V|" + m_strGame + "|" + m_strRoom);
    if (CListCtrl* t = Tables()) t->SetSelectedItem(-1);
    UpdateJoinButton();
    UpdateWatchButton();
    Exchange(false);
}

namespace {
std::string TournamentText(const std::string& mode) {
    if (mode == "OPTION") return CMain::Tr("Yes") + "/" + CMain::Tr("No");
    if (mode == "REQUIRED") return CMain::Tr("Yes");
    if (mode == "FINISHED") return CMain::Tr("Played");
    return CMain::Tr("No");
}
std::string BetModeText(const std::string& mode) {
    if (mode == "OPTION") return CMain::Tr("Yes") + "/" + CMain::Tr("No");
    if (mode == "REQUIRED") return CMain::Tr("Yes");
    return CMain::Tr("No");
}
} // namespace

void CDlgOnline::AddRoomRow(const std::string& a1, const std::string& a2, const std::string& a3,
                            const std::string& a4, const std::string& a5, const std::string& a6,
                            const std::string& a7, const std::string& a8, const std::string& a9,
                            const std::string& a10, const std::string& a11, const std::string& a12,
                            const std::string& a13, const std::string& a14) {
    if (a12 != m_strGame) return;
    const std::string room = Clean(a1, 64);
    if (room.empty()) return;
    if (FindRoomRow(room) >= 0) {
        UpdateRoomRow(room, a10, a11, a2, a12);
        return;
    }
    CListCtrl* rooms = Rooms();
    if (!rooms) return;
    rooms->InsertItem(0, CMain::Tr(room));
    const std::string cols[14] = {CMain::Tr(room), Clean(a10, 16), Clean(a11, 16), TournamentText(a2),
                                  BetModeText(a3), CMain::Tr(Clean(a5)), Clean(a2, 16), Clean(a4, 16),
                                  Clean(a6, 16), Clean(a7, 16), Clean(a8, 16), Clean(a9, 16), Clean(a13),
                                  Clean(a14)};
    for (int c = 1; c < 14; ++c) rooms->SetItemText(0, c, cols[c]);
    rooms->SetItemText(0, kRoomKeyColumn, room);
    if (m_strRoom.empty() && room == ProfileText("sel_type", "General Room")) {
        m_strRoom = room;
        m_strRoomTournament = cols[6];
        UpdateTournamentPanel(cols[6]);
        ShowRoomPicture(cols[12], room, cols[6]);
        m_strRoomPasswordAccess = cols[10];
        m_strRoomWatchersAccess = cols[11];
        m_strRoomChatAccess = cols[8];
        m_strRoomIconsAccess = cols[9];
        m_lblRooms.SetText(CMain::Tr("Room") + " : " + CMain::Tr(room));
        RequestRoomTables();
    }
    const int sel = FindRoomRow(m_strRoom);
    rooms->SetSelectedItem(sel);
    if (sel >= 0) rooms->EnsureVisible(sel);
}

void CDlgOnline::UpdateRoomRow(const std::string& room, const std::string& tables, const std::string& players,
                               const std::string& tournamentMode, const std::string& gameTitle) {
    if (gameTitle != m_strGame) return;
    const int row = FindRoomRow(Clean(room, 64));
    // (the key is exact, so an update never reaches a room whose name only begins the same way)
    CListCtrl* rooms = Rooms();
    if (!rooms || row < 0) return;
    const std::string mode = Clean(tournamentMode, 16);
    rooms->SetItemText(row, 1, Clean(tables, 16));
    rooms->SetItemText(row, 2, Clean(players, 16));
    rooms->SetItemText(row, 3, TournamentText(mode));
    rooms->SetItemText(row, 6, mode);
    if (!m_strRoom.empty() && room == m_strRoom) {
        const bool changed = m_strRoomTournament != mode;
        m_strRoomTournament = mode;
        if (changed) UpdateTournamentPanel(mode);
    }
}

void CDlgOnline::OnClickRoomList(int row) {
    CListCtrl* rooms = Rooms();
    if (!rooms || row < 0 || row >= rooms->GetItemCount()) return;
    // The room's properties are copied on every click, also on the current room.
    m_strRoomTournament = rooms->GetItemText(row, 6);
    m_strRoomChatAccess = rooms->GetItemText(row, 8);
    m_strRoomIconsAccess = rooms->GetItemText(row, 9);
    m_strRoomPasswordAccess = rooms->GetItemText(row, 10);
    m_strRoomWatchersAccess = rooms->GetItemText(row, 11);
    const std::string tip = rooms->GetItemText(row, 12);
    // The list shows the translated name; the room is kept by its English key.
    const std::string shown = rooms->GetItemText(row, 0);
    const std::string key = rooms->GetItemText(row, kRoomKeyColumn);
    m_lblRooms.SetText(CMain::Tr("Room") + " : " + shown);
    if (key == m_strRoom) return;
    m_picRoom.m_Link = CMain::Tr("tournaments_online");
    m_strRoom = key;
    UpdateTournamentPanel(m_strRoomTournament);
    ShowRoomPicture(tip, m_strRoom, m_strRoomTournament);
    platform::WriteProfileString(platform::kOptions, "sel_type", m_strRoom);
    RequestRoomTables();
    UpdateCreateButton();
    UpdateJoinButton();
    UpdateWatchButton();
    ApplyRoomRestrictions();
}

void CDlgOnline::OnDblclkRoomList(int row) {
    CListCtrl* rooms = Rooms();
    if (!rooms || row < 0 || row >= rooms->GetItemCount()) return;
    m_strRoomTournament = rooms->GetItemText(row, 6);
    m_strRoomChatAccess = rooms->GetItemText(row, 8);
    m_strRoomIconsAccess = rooms->GetItemText(row, 9);
    m_strRoomPasswordAccess = rooms->GetItemText(row, 10);
    m_strRoomWatchersAccess = rooms->GetItemText(row, 11);
    const std::string key = rooms->GetItemText(row, kRoomKeyColumn);
    m_lblRooms.SetText(CMain::Tr("Room") + " : " + rooms->GetItemText(row, 0));
    if (key != m_strRoom) {
        m_strRoom = key;
        platform::WriteProfileString(platform::kOptions, "sel_type", m_strRoom);
        RequestRoomTables();
    }
    ApplyRoomRestrictions();
    OnCreateTable();
}

void CDlgOnline::ApplyRoomRestrictions() {
    if (!CanSetTablePassword()) m_strTablePassword.clear();
    if (!CanChangeWatchers()) m_nWatchers = 1;
    Exchange(false);
}

// ---- access rules -----------------------------------------------------------------------------------

bool CDlgOnline::RefusedBy(const std::string& level) const {
    if (level == "NOVIP") return LoginIsGuest();
    if (level == "VIP") return LoginIsGuest() || LoginIsNotVip();
    return false;
}

void CDlgOnline::OfferVip() {
    CYESNO ask(this);
    ask.SetText(CMain::Tr("Do you want to become a VIP user?"));
    if (ask.DoModal() == IDOK) OpenPage(CMain::Tr("registration_online"));
}

bool CDlgOnline::CheckWatchersAccess() {
    const std::string level = GetRoomWatchersAccess();
    if (!RefusedBy(level)) return true;
    if (level == "NOVIP") {
        platform::MessageBox(this,
                             CMain::Tr("To disable or enable watching of your table in this room must log in with "
                                       "your username."),
                             platform::AppTitle(), MB_OK);
    } else {
        platform::MessageBox(this, CMain::Tr("To disable or enable watching of your table in this room must be a VIP user."),
                             platform::AppTitle(), MB_OK);
        OfferVip();
    }
    m_nWatchers = 1;
    Exchange(false);
    return false;
}

bool CDlgOnline::CanSetTablePassword() { return !RefusedBy(GetRoomPasswordAccess()); }
bool CDlgOnline::CanChangeWatchers() { return !RefusedBy(GetRoomWatchersAccess()); }

void CDlgOnline::OnChangeTablePassword() {
    Exchange(true);
    const std::string level = GetRoomPasswordAccess();
    if (RefusedBy(level) && !m_strTablePassword.empty()) {
        if (level == "NOVIP") {
            platform::MessageBox(this,
                                 CMain::Tr("In order to set a password in this room you must log in with your username."),
                                 platform::AppTitle(), MB_OK);
        } else {
            COK box(this);
            box.SetText(CMain::Tr("You must be a VIP user to set a password in this room."));
            box.DoModal();
            OfferVip();
        }
        m_strTablePassword.clear();
        Exchange(false);
        return;
    }
    UpdateJoinButton();
    UpdateWatchButton();
}

void CDlgOnline::OnWatchersOff() {
    Exchange(true);
    if (CheckWatchersAccess()) platform::WriteProfileString(platform::kOptions, "eye", "0");
}

void CDlgOnline::OnWatchersOn() {
    Exchange(true);
    if (CheckWatchersAccess()) platform::WriteProfileString(platform::kOptions, "eye", "1");
}

// ---- friends and the table filters -------------------------------------------------------------------

void CDlgOnline::OnChangeFindUser() {
    Exchange(true);
    const std::size_t first = m_strFindUser.find_first_not_of(" \t");
    const std::size_t last = m_strFindUser.find_last_not_of(" \t");
    m_strFindUser = first == std::string::npos ? std::string() : m_strFindUser.substr(first, last - first + 1);
    Exchange(false);
    RebuildTableList();
}

bool CDlgOnline::CheckFriendsAccess() {
    if (!LoginIsGuest()) return true;
    platform::MessageBox(this, CMain::Tr("In order to add friends you need to log in with your username."),
                         platform::AppTitle(), MB_OK);
    Exchange(true);
    m_bFriendsOnly = false;
    Exchange(false);
    return false;
}

void CDlgOnline::ApplyFriendsFilter() {
    if (CheckFriendsAccess()) RebuildTableList();
}

void CDlgOnline::OnFriendsOnly() {
    Exchange(true);
    ApplyFriendsFilter();
    Exchange(false);
}

void CDlgOnline::OnClickShowFriends() {
    m_bFriendsOnly = !m_bFriendsOnly;
    Exchange(false);
    ApplyFriendsFilter();
}

void CDlgOnline::OnClickAddFriends() { EditFriendsList(); }

void CDlgOnline::EditFriendsList() {
    if (!m_pView || !CheckFriendsAccess()) return;
    if (m_pView->m_RunPlayersFilter) m_pView->m_RunPlayersFilter("friends", "friends_list_" + LoginName());
    m_pView->LoadFriendsList(LoginName());
    if (m_bFriendsOnly) RebuildTableList();
}

// ---- purchases and the tournament --------------------------------------------------------------------

bool CDlgOnline::ConfirmPurchase(const std::string& caption, const std::string& question, float price) {
    CYESNOChips box(this);
    box.SetText(CMain::Tr(caption), CMain::Tr(question), price);
    if (box.DoModal() != IDOK) return false;
    if (m_fChips >= price) return true;
    CYESNO load(this);
    load.SetText(CMain::Tr("You don't have enough chips. Do you want to load?"));
    if (load.DoModal() == IDOK) OpenPage(CMain::Tr("registration_online"));
    return false;
}

void CDlgOnline::BuyVip() {
    const float price = m_pView && m_pView->m_pHelper ? static_cast<float>(m_pView->m_pHelper->m_VipPrice) : 0.0f;
    if (ConfirmPurchase(TrKey("Become a VIP."), TrKey("Add 30 days VIP to your account."), price) && m_pView)
        m_pView->SendGame("*|R|" + LoginName());
}

void CDlgOnline::DeleteResults() {
    const float price =
        m_pView && m_pView->m_pHelper ? static_cast<float>(m_pView->m_pHelper->m_DeleteStatisticPrice) : 0.0f;
    if (ConfirmPurchase(TrKey("Delete results."),
                        TrKey("Are you sure you want to delete all results from this game?"), price) &&
        m_pView)
        m_pView->SendGame("*|Q|" + m_strGame);
}

void CDlgOnline::OnTournament() {
    Exchange(true);
    ApplyParticipation();
    Exchange(false);
}

void CDlgOnline::OnClickTournament() {
    Exchange(true);
    m_bTournament = !m_bTournament;
    ApplyParticipation();
    Exchange(false);
}

void CDlgOnline::ApplyParticipation() {
    if (GetRoomTournamentMode() == "FINISHED") {
        RestartTournament();
        m_bTournament = false;
        return;
    }
    if (!m_bRestartForAll && (LoginIsNotVip() || LoginIsGuest())) {
        platform::MessageBox(this, CMain::Tr("This tournament is for VIP users only."), platform::AppTitle(), MB_OK);
        OfferVip();
        m_bTournament = false;
        return;
    }
    if (m_bRestartForAll && LoginIsGuest()) {
        COK box(this);
        box.SetText(CMain::Tr("To participate in tournaments you must be registered."));
        box.DoModal();
        m_bTournament = false;
        return;
    }
    if (IsChipGame(m_strGame)) {
        const float amount = m_bTournament ? m_fFunMoney : m_fChips;
        m_picRoom.m_Link = m_bTournament ? m_strTournamentPage : CMain::Tr("tournaments_online");
        SetLabel(m_lblFunMoney, CMain::Tr("Fun Money") + ": " + FormatMoney(amount));
        SetLabel(m_lblRating, CMain::Tr("Rating") + ": " + FormatMoney(m_fChips));
    }
    ShowRoomPicture(GetRoomTooltip(), m_strRoom, "");
}

void CDlgOnline::RestartTournament() {
    if (LoginIsGuest()) {
        COK box(this);
        box.SetText(CMain::Tr("To participate in tournaments you must be registered."));
        box.DoModal();
        return;
    }
    CYESNOChips box(this);
    const bool over = GetRoomTournamentMode() == "FINISHED";
    box.SetText(CMain::Tr(over ? "Your participation in this tournament is over."
                               : "All recorded results in the current tournament will be deleted."),
                CMain::Tr("Do you want to start your participation in the tournament from the beginning?"),
                m_fTournamentRestartPrice);
    if (box.DoModal() != IDOK) return;
    if (m_fChips >= m_fTournamentRestartPrice) {
        if (m_pView) m_pView->SendGame("*|O|" + m_strGame + "|" + FormatMoney(m_fTournamentRestartPrice));
        return;
    }
    CYESNO load(this);
    load.SetText(CMain::Tr("You don't have enough chips. Do you want to load?"));
    if (load.DoModal() == IDOK) OpenPage(CMain::Tr("registration_online"));
}

std::string CDlgOnline::TournamentResultsPage() const {
    return CMain::Tr("domain") + "/server/public/tournament_results.php?username=" + Query(LoginName()) +
           "&tournament_name=" + Query(m_strTournament) + "&game=" + Query(m_strGame) +
           "&lang=" + Query(CMain::GetLanguage());
}

// ---- hot spots --------------------------------------------------------------------------------------

bool CDlgOnline::PlayerShown() const { return !m_strPlayer.empty() && m_strPlayer != "Computer"; }

CRect CDlgOnline::HotSpot(const CPicture& p) const {
    if (&p == &m_picUser || &p == &m_picPlayer) return Square(p, 100, 120);
    if (&p == &m_picPlayerFlag) return Square(p, p.m_Width, p.m_Height);
    return Square(p);
}

int CDlgOnline::HitSpot(CPoint p) const {
    // Group A only while a player is shown, then group B, then the tournament pictures under their rule.
    if (PlayerShown()) {
        const CPicture* a[] = {&m_picPlayer, &m_picPlayerMoney, &m_picPlayerVip, &m_picPlayerLanguage,
                               &m_picPlayerFlag, &m_picPlayerStatistics, &m_picPlayerRating, &m_picPlayerOs};
        for (int i = 0; i < 8; ++i)
            if (Inside(HotSpot(*a[i]), p)) return kSpotPlayer + i;
    }
    const CPicture* b[] = {&m_picUser, &m_picRoom, &m_picRating, &m_picStatistics, &m_picDeleteScores,
                           &m_picEditProfile, &m_picAddVip, &m_picVip, &m_picMoney, &m_picFriends};
    for (int i = 0; i < 10; ++i)
        if (Inside(HotSpot(*b[i]), p)) return kSpotOwn + i;
    return -1;
}

void CDlgOnline::OnLButtonDown(unsigned, CPoint p) {
    const int spot = HitSpot(p);
    const CPicture* a[] = {&m_picPlayer, &m_picPlayerMoney, &m_picPlayerVip, &m_picPlayerLanguage,
                           &m_picPlayerFlag, &m_picPlayerStatistics, &m_picPlayerRating, &m_picPlayerOs};
    if (spot >= kSpotPlayer && spot < kSpotPlayer + 8) return OpenPage(a[spot - kSpotPlayer]->m_Link);
    switch (spot - kSpotOwn) {
    case 0: return OpenPage(m_picUser.m_Link);
    case 1: return OpenPage(m_picRoom.m_Link);
    case 2: return OpenPage(m_picRating.m_Link);
    case 3: return OpenPage(m_picStatistics.m_Link);
    case 4: return DeleteResults();
    case 5: return OpenPage(CMain::Tr("domain") + "/server/users/edit_account.php?lang=" + Query(CMain::GetLanguage()));
    case 6: return BuyVip();
    case 7: return OpenPage(m_picVip.m_Link);
    case 8: return OpenPage(m_picMoney.m_Link);
    case 9: return EditFriendsList();
    default: break;
    }
    if (!CanRestartTournament()) return;
    if (Inside(Square(m_picRestartTournament), p)) return RestartTournament();
    if (Inside(Square(m_picTournament), p)) OpenPage(TournamentResultsPage());
}

bool CDlgOnline::OnSetCursor() {
    const CPoint p = GetCursorPos();
    bool link = HitSpot(p) >= 0 || Inside(CRect(260, 116, 276, 136), p);
    if (!link && CanRestartTournament())
        link = Inside(Square(m_picTournament), p) || Inside(Square(m_picRestartTournament), p);
    CMain* shared = m_pView ? m_pView->m_pHelper.get() : nullptr;
    const CCursor cursor = link ? (shared ? shared->m_HandCursor : CCursor::Hand())
                                : (shared ? shared->m_ArrowCursor : CCursor());
    if (shared) shared->m_CurrentCursor = cursor;
    platform::SetCursor(cursor);
    return true;
}

// ---- tooltips ---------------------------------------------------------------------------------------

void CDlgOnline::RectTip(CMyToolTipCtrl& tip, int id, const std::string& text, const CRect& rect) {
    if (!Alive()) return;
    // One tool per place: a later text replaces the earlier one.
    tip.DelTool(id);
    tip.AddRectTool(this, text, rect, id);
}

void CDlgOnline::DetailsTips(const std::string& picture, const std::string& country, const std::string& os,
                             const std::string& language, const std::string& rating, const std::string& statistics,
                             const std::string& money, const std::string& vip) {
    RectTip(m_ttPlayerPicture, kOwnTip, picture,
            CRect(m_nPlayerFrameX, m_nPlayerFrameY, m_nPlayerFrameX + 110, m_nPlayerFrameY + 130));
    WindowTip(m_ttPlayerCountry, IDC_PLAYER_COUNTRY, country);
    RectTip(m_ttPlayerCountry, kOwnTip, country, Square(m_picPlayerFlag, m_picPlayerFlag.m_Width, m_picPlayerFlag.m_Height));
    RectTip(m_ttPlayerOs, kOwnTip, os, Square(m_picPlayerOs));
    WindowTip(m_ttPlayerLanguage, IDC_PLAYER_LANGUAGE, language);
    RectTip(m_ttPlayerLanguage, kOwnTip, language, Square(m_picPlayerLanguage));
    RectTip(m_ttRating, kPlayerTip, rating, Square(m_picPlayerRating));
    WindowTip(m_ttRating, IDC_PLAYER_RATING, rating);
    RectTip(m_ttStatistics, kPlayerTip, statistics, Square(m_picPlayerStatistics));
    WindowTip(m_ttMoney, IDC_PLAYER_MONEY, money);
    RectTip(m_ttMoney, kPlayerTip, money, Square(m_picPlayerMoney));
    RectTip(m_ttPlayerVip, kOwnTip, vip, Square(m_picPlayerVip));
}

void CDlgOnline::WindowTip(CMyToolTipCtrl& tip, int control, const std::string& text) {
    if (!Alive()) return;
    CControl* c = GetDlgItem(control);
    if (!c) return;
    if (m_WindowTips.insert({&tip, control}).second)
        tip.AddWindowTool(c, text);
    else
        tip.UpdateTipText(text, c);
}

// ---- panels -----------------------------------------------------------------------------------------

std::string CDlgOnline::VipTimeText(int m) {
    const int d = m / 1440, h = (m - d * 1440) / 60, r = m % 60;
    std::string text = CMain::Tr("Time Left") + ": ";
    if (d >= 1) text += IntToStr(d) + " " + CMain::TrCount(d, "day", "days");
    if (d >= 1 && d < 100) text += " " + CMain::Tr("and") + " " + IntToStr(h) + " " + CMain::Tr("h.");
    if (d < 1)
        text += IntToStr(h) + " " + CMain::Tr("h.") + " " + CMain::Tr("and") + " " + IntToStr(r) + " " +
                CMain::Tr("min.");
    return text;
}

void CDlgOnline::SetVipTimeLeft(const std::string& minutes) {
    Exchange(true);
    const int m = AtoiValue(minutes);
    SetLabel(m_lblVipTime, VipTimeText(m));
    if (m > 0) {
        m_picVip.Load(AppFile("files/online/vip/VIP.gif"));
        InvalidatePicture(m_picVip);
    }
    Exchange(false);
}

void CDlgOnline::SetOnlinePlayersCount(const std::string& text) {
    Exchange(true);
    SetLabel(m_lblOnlinePlayers, CMain::Tr("Online Players") + ": " + Clean(text, 16));
    Exchange(false);
}

void CDlgOnline::SetRegistrationsCount(const std::string& text) {
    Exchange(true);
    SetLabel(m_lblRegistrations, CMain::Tr("Registrations") + ": " + Clean(text, 16));
    Exchange(false);
}

void CDlgOnline::SetTournamentInfo(const std::string& name, const std::string& price, const std::string& flag,
                                   const std::string& participants, const std::string& place) {
    const std::string n = Clean(name, 64);
    if (n.empty() || n == "-") {
        m_strTournament.clear();
        m_fTournamentRestartPrice = 0;
        m_bRestartForAll = true;
    } else {
        m_strTournament = n;
        m_fTournamentRestartPrice = AtofValue(price);
        m_bRestartForAll = flag != "0";
        SetLabel(m_lblTournament, CMain::Tr("Participate in tournament") + ": " + n);
        m_strTournamentPage = CMain::Tr("domain") + "/server/public/tournament.php?tournament_name=" + Query(n) +
                              "&game=" + Query(m_strGame) + "&lang=" + Query(CMain::GetLanguage());
        m_picRoom.m_Link = m_bTournament ? m_strTournamentPage : CMain::Tr("tournaments_online");
        UpdateTournamentPanel(GetRoomTournamentMode());
        const std::string pl = Clean(place, 8), pa = Clean(participants, 8);
        SetLabel(m_lblTournamentInfo, "#" + pl + "/" + pa);
        std::string tip = CMain::Tr("Your ranking in the tournament is (r) place by (p) participants.");
        onlinetext::ReplaceAll(tip, "(r)", pl);
        onlinetext::ReplaceAll(tip, "(p)", pa);
        WindowTip(m_ttTournamentInfo, IDC_TOURNAMENT_INFO, tip);
    }
    InvalidatePicture(m_picTournament);
    const bool show = CanRestartTournament();
    if (Alive()) {
        ShowDlgItem(IDC_TOURNAMENT_INFO, show);
        if (!show) WindowTip(m_ttTournamentInfo, IDC_TOURNAMENT_INFO, "");
    }
    Exchange(false);
}

void CDlgOnline::UpdateTournamentPanel(const std::string& mode) {
    auto box = [this](bool show, bool enable) {
        if (!Alive()) return;
        for (int id : {IDC_TOURNAMENT, IDC_TOURNAMENT_LABEL}) {
            ShowDlgItem(id, show);
            EnableDlgItem(id, enable);
        }
    };
    if (mode == "REQUIRED") {
        m_bTournament = true;
        box(true, false);
    } else if (mode == "OPTION") {
        m_bTournament = true;
        box(true, true);
    } else if (mode == "NONE") {
        m_bTournament = false;
        box(false, true);
        if (IsChipGame(m_strGame)) {
            m_fChips = m_fRating;
            SetLabel(m_lblFunMoney, CMain::Tr("Fun Money") + ": " + FormatMoney(m_fRating));
            SetLabel(m_lblRating, CMain::Tr("Rating") + ": " + FormatMoney(m_fRating));
        }
    } else if (mode == "FINISHED") {
        m_bTournament = false;
        box(true, true);
    }
    const bool limited = LoginIsNotVip() || LoginIsGuest();
    if (!m_bRestartForAll && limited) {
        m_bTournament = false;
        box(true, true);
    }
    if (mode != "NONE" && m_bRestartForAll && LoginIsGuest()) {
        m_bTournament = false;
        box(true, true);
    }
    InvalidatePicture(m_picRestartTournament);
    if (Alive()) {
        const bool restart = !m_strTournament.empty() && mode != "NONE" && (m_bRestartForAll || !limited);
        RectTip(m_ttTournamentRestart, kOwnTip,
                restart ? CMain::Tr("From here you can restart your participation in the tournament.") : "",
                Square(m_picRestartTournament));
        RectTip(m_ttTournamentResults, kOwnTip,
                mode == "NONE" ? "" : CMain::Tr("Results of your participation in the tournament."),
                Square(m_picTournament));
    }
    Exchange(false);
}

// ---- player panel -----------------------------------------------------------------------------------

void CDlgOnline::SetLoggedInUser(const std::string& name) {
    m_strUser = Clean(name, 32);
    SetLabel(m_lblPlayerInfo, CMain::Tr("user") + " " + m_strUser);
    if (m_picUser.Load(AppFile("files/no_img0.gif"))) {
        m_picUser.m_Left = m_nUserPictureX, m_picUser.m_Top = m_nUserPictureY;
        m_picUser.m_File = AppFile("files/no_img0.gif");
    }
    m_picUser.m_Link = UserPage(m_strUser);
    m_picRating.m_Link = RatingPage(m_strGame);
    m_picStatistics.m_Link = ResultsPage(m_strUser, m_strGame);
    m_bUserPicture = true;
    InvalidatePicture(m_picUser, 100, 120);
}

void CDlgOnline::SetRating(const std::string& rating) {
    Exchange(true);
    SetLabel(m_lblRating, CMain::Tr("Rating") + ": " + Clean(rating, 32));
    m_nRating = AtoiValue(rating);
    Exchange(false);
}

void CDlgOnline::SetChips(const std::string& chips, const std::string& fourth) {
    SetLabel(m_lblFunMoney, CMain::Tr("Fun Money") + ": " + Clean(chips, 32));
    m_fRating = AtofValue(fourth);
    m_fFunMoney = AtofValue(chips);
    m_fChips = m_fFunMoney;
    if (IsChipGame(m_strGame)) SetLabel(m_lblRating, CMain::Tr("Rating") + ": " + Clean(fourth, 32));
}

void CDlgOnline::SetTablePlayers(const std::string& text) {
    Exchange(true);
    m_strTablePlayersText = Clean(text, 512);
    SetLabel(m_lblTablePlayers, m_strTablePlayersText);
    Exchange(false);
    if (!m_strTablePlayersText.empty()) {
        RequestUserDetails();
        UpdateJoinButton();
    } else {
        ResetPlayerDetails(true, false);
    }
}

std::string CDlgOnline::GetTablePlayerName(int n) {
    std::string result;
    const bool open = m_bOpen && Alive();
    if (open) {
        Exchange(true);
        if (n <= 0) {
            Exchange(false);
            return result;
        }
    }
    std::string copy = m_strTablePlayersText;
    if (copy.empty()) return result;
    for (std::size_t p; (p = copy.find('>')) != std::string::npos && p > 0;) copy.erase(p - 1, 2);
    if (const std::size_t s = copy.find('/'); s != std::string::npos && s > 0) copy.erase(s - 1);
    RemoveAll(copy, ",");
    RemoveAll(copy, " Computer");
    for (int i = 1; i <= n; ++i) {
        if (copy.empty()) {
            if (open) {
                m_nSelPlayer = i;
                EnableDlgItem(IDC_NEXT_PLAYER, false);
            }
            break;
        }
        const std::size_t blank = copy.find(' ');
        if (blank != std::string::npos) {
            result = copy.substr(0, blank);
            RemoveAll(result, " ");
            copy.erase(0, blank + 1);
            if (open) EnableDlgItem(IDC_NEXT_PLAYER, true);
        } else {
            result = copy;
            if (open) {
                m_nSelPlayer = i;
                EnableDlgItem(IDC_NEXT_PLAYER, false);
            }
        }
    }
    if (open) Exchange(false);
    return result;
}

std::string CDlgOnline::GetListedName(const std::string& text, int n) {
    std::string copy = text;
    if (copy.empty()) return {};
    onlinetext::ReplaceAll(copy, ",( ", " ");
    onlinetext::ReplaceAll(copy, ",(", " ");
    onlinetext::ReplaceAll(copy, "  ", " ");
    onlinetext::ReplaceAll(copy, " )", " ");
    std::string result;
    for (int i = 1; i <= n; ++i) {
        if (copy.empty()) return {};
        const std::size_t blank = copy.find(' ');
        if (blank == std::string::npos) return {};
        result = copy.substr(0, blank);
        RemoveAll(result, " ");
        copy.erase(0, blank + 1);
    }
    return result;
}

void CDlgOnline::RequestUserDetails() {
    Exchange(true);
    const std::string name = GetTablePlayerName(m_nSelPlayer);
    if (name != "Computer" && !name.empty()) {
        SetLabel(m_lblPlayerName, CMain::Tr("Username") + " : " + name);
        m_strRequestedUser = name;
        if (m_pView) m_pView->SendGame("*|B|" + name);
    }
    Exchange(false);
}

void CDlgOnline::OnPrevPlayer() {
    Exchange(true);
    ResetPlayerDetails(false, false);
    if (m_nSelPlayer > 1) --m_nSelPlayer;
    EnableDlgItem(IDC_PREV_PLAYER, m_nSelPlayer != 1);
    EnableDlgItem(IDC_NEXT_PLAYER, true);
    RequestUserDetails();
    Exchange(false);
}

void CDlgOnline::OnNextPlayer() {
    Exchange(true);
    ResetPlayerDetails(false, false);
    ++m_nSelPlayer;
    RequestUserDetails();
    EnableDlgItem(IDC_PREV_PLAYER, true);
    Exchange(false);
}

void CDlgOnline::ShowDetailControls() {
    if (!Alive()) return;
    for (int id : {IDC_PREV_PLAYER, IDC_NEXT_PLAYER, IDC_PLAYER_NAME, IDC_PLAYER_RATING, IDC_PLAYER_MONEY,
                   IDC_PLAYER_COUNTRY, IDC_PLAYER_LANGUAGE})
        ShowDlgItem(id, true);
}

void CDlgOnline::ResetPlayerDetails(bool hide, bool keepPictures) {
    if (Alive()) {
        if (hide) {
            for (int id : {IDC_PREV_PLAYER, IDC_NEXT_PLAYER, IDC_PLAYER_NAME, IDC_PLAYER_RATING, IDC_PLAYER_MONEY,
                           IDC_PLAYER_COUNTRY, IDC_PLAYER_LANGUAGE})
                ShowDlgItem(id, false);
        } else {
            m_lblPlayerName.SetText(CMain::Tr("Username") + " : ");
            m_lblPlayerMoney.SetText(CMain::Tr("Fun Money") + ":");
            m_lblPlayerRating.SetText(CMain::Tr("Rating") + " : ");
            m_lblPlayerCountry.SetText(CMain::Tr("Country") + " : ");
            m_lblPlayerLanguage.SetText(CMain::Tr("Language") + " : ");
            EnableDlgItem(IDC_PREV_PLAYER, false);
        }
    }
    if (hide) m_strPlayer.clear();
    if (!keepPictures) {
        for (CPicture* p : {&m_picPlayer, &m_picPlayerFlag, &m_picPlayerOs, &m_picPlayerMoney, &m_picPlayerStatistics,
                            &m_picPlayerRating, &m_picPlayerVip, &m_picPlayerLanguage})
            p->FreePicture();
        DetailsTips("", "", "", "", "", "", "", "");
        m_picPlayer.Load(AppFile("files/no_img0.gif"));
        if (Alive()) {
            InvalidateRect(CRect(m_nPlayerFrameX, m_nPlayerFrameY, m_nPlayerFrameX + 110, m_nPlayerFrameY + 130), false);
            InvalidateRect(CRect(m_nDetailsX, m_nDetailsY, m_nDetailsX + 30, m_nDetailsY + 20), false);
            for (const CPicture* p : {&m_picPlayerOs, &m_picPlayerMoney, &m_picPlayerStatistics, &m_picPlayerVip,
                                      &m_picPlayerRating, &m_picPlayerLanguage})
                InvalidatePicture(*p);
        }
    }
}

void CDlgOnline::ShowPlayerDetails(const std::string& name, const std::string& city, const std::string& rating,
                                   const std::string& country, const std::string& language, const std::string& age,
                                   const std::string& sex, const std::string& description,
                                   const std::string& address, const std::string& platformCode,
                                   const std::string& account, const std::string& vipMinutes,
                                   const std::string& funMoney) {
    Exchange(true);
    m_strPlayer = m_strRequestedUser;
    const std::string cCountry = Clean(country, 32), cLanguage = Clean(language, 32);
    SetLabel(m_lblPlayerMoney, CMain::Tr("Fun Money") + ":" + Clean(funMoney, 32));
    SetLabel(m_lblPlayerRating, CMain::Tr("Rating") + " : " + Clean(rating, 32));
    SetLabel(m_lblPlayerCountry, CMain::Tr("Country") + " : " + CMain::Tr(cCountry));
    SetLabel(m_lblPlayerLanguage, CMain::Tr("Language") + " : " + CMain::Tr(cLanguage));
    // Names from the server become parts of file names only when they stay plain names.
    auto file = [](const std::string& folder, const std::string& base) {
        return IsSafeFileName(base + ".gif") ? AppFile(folder + base + ".gif") : std::string();
    };
    auto load = [](CPicture& p, const std::string& path) {
        if (path.empty())
            p.FreePicture();
        else
            p.Load(path);
    };
    load(m_picPlayerFlag, file("files/flags/", cCountry));
    m_picPlayerFlag.m_Link = CMain::Tr("online_page") + "&wc=country=&wp=" + Query(cCountry);
    load(m_picPlayerLanguage, AppFile("files/online/language.gif"));
    m_picPlayerLanguage.m_Link = CMain::Tr("online_page") + "&wc=language=&wp=" + Query(cLanguage);
    load(m_picPlayerMoney, AppFile("files/online/money.gif"));
    m_picPlayerMoney.m_Link = CMain::Tr("registration_online");
    load(m_picPlayerRating, AppFile("files/online/rating.gif"));
    const std::string os = Clean(platformCode, 16);
    load(m_picPlayerOs, file("files/online/os/", os));
    m_picPlayerOs.m_Link = CMain::Tr("online_page") + "&wc=game_number&wp=" + Query(os);
    load(m_picPlayerStatistics, AppFile("files/online/stat.gif"));
    load(m_picPlayerVip, file("files/online/vip/", Clean(account, 8)));
    m_picPlayerVip.m_Link = CMain::Tr("registration_online");
    const std::string vipTip = VipTimeText(AtoiValue(vipMinutes));
    m_picPlayerStatistics.m_Link = ResultsPage(m_strPlayer, m_strGame);
    m_picPlayerRating.m_Link = RatingPage(m_strGame);

    std::string info = Clean(name, 64);
    if (city != "-") info += ", " + CMain::Tr("City") + "-" + Clean(city, 64);
    const std::string a = age == "0" ? "-" : Clean(age, 8);
    if (a != "-") info += ", " + CMain::Tr("Age") + "-" + a;
    const int s = AtoiValue(sex);
    if (s == 1) info += ", " + CMain::Tr("Sex") + "-" + CMain::Tr("Man");
    if (s == 2) info += ", " + CMain::Tr("Sex") + "-" + CMain::Tr("Woman");

    const std::string n = GetTablePlayerName(m_nSelPlayer);
    const bool safe = IsSafeFileName("_" + n + ".gif");
    const std::string picture = platform::DownloadFolder() + "_" + n + ".gif";
    const std::string source = Clean(address, 512);
    if (safe && FileReadable(picture)) {
        if (m_picPlayer.Load(picture)) {
            m_picPlayer.m_Link = UserPage(m_strPlayer);
            m_picPlayer.m_Left = m_nPlayerPictureX, m_picPlayer.m_Top = m_nPlayerPictureY;
            m_picPlayer.m_File = picture;
            m_bPlayerPicture = true;
        }
        RequestPicture(n, source);
    } else {
        m_picPlayer.Load(AppFile("files/no_img" + IntToStr(s) + ".gif"));
        m_picPlayer.m_Link = UserPage(m_strPlayer);
        m_picPlayer.m_Left = m_nPlayerPictureX, m_picPlayer.m_Top = m_nPlayerPictureY;
        m_picPlayer.m_File = "files/no_img" + IntToStr(s) + ".gif";
        RequestPicture(n, source);
        m_bPlayerPicture = false;
    }
    if (description != "-") info += ". " + Clean(description, 256);

    if (Alive()) {
        DetailsTips(info, CMain::Tr("From which country the user has registered."),
                    CMain::Tr("This icon indicates from which operating system or browser the user is playing."),
                    CMain::Tr("What language the user has chosen in the game."), CMain::Tr("Monthly rating ranking."),
                    CMain::Tr("Statistics from the played games."),
                    CMain::Tr("How many chips are available to the user in the account."), vipTip);
        InvalidateRect(CRect(m_nPlayerFrameX, m_nPlayerFrameY, m_nPlayerFrameX + 110, m_nPlayerFrameY + 130), false);
        InvalidateRect(CRect(m_nDetailsX, m_nDetailsY - 22 * 7, m_nDetailsX + 40, m_nDetailsY + 30), false);
        for (int id : {IDC_PLAYER_RATING, IDC_PLAYER_MONEY, IDC_PLAYER_COUNTRY, IDC_PLAYER_LANGUAGE})
            ShowDlgItem(id, true);
    }
    ShowDetailControls();
    Exchange(false);
}

void CDlgOnline::OnChangePassword() {
    if (m_dlgChangePassword.DoModal() != IDOK) return;
    if (m_pView)
        m_pView->SendGame("S|" + m_dlgChangePassword.m_strOldPassword + "|" + m_dlgChangePassword.m_strNewPassword +
                          "|" + m_dlgChangePassword.m_strRetypePassword);
    m_dlgChangePassword.m_strOldPassword.clear();
    m_dlgChangePassword.m_strNewPassword.clear();
    m_dlgChangePassword.m_strRetypePassword.clear();
}

// ---- events -------------------------------------------------------------------------------------------

void CDlgOnline::OnClicked(int id) {
    switch (id) {
    case IDC_CREATE: OnCreateTable(); return;
    case IDC_JOIN: OnJoin(); return;
    case IDC_WATCH: OnWatch(); return;
    case IDC_HELP: OnHelp(); return;
    case IDC_CHANGE_PASSWORD: OnChangePassword(); return;
    case IDC_PREV_PLAYER: OnPrevPlayer(); return;
    case IDC_NEXT_PLAYER: OnNextPlayer(); return;
    case IDC_WATCHERS_OFF: OnWatchersOff(); return;
    case IDC_WATCHERS_ON: OnWatchersOn(); return;
    case IDC_FRIENDS_ONLY: OnFriendsOnly(); return;
    case IDC_SHOW_FRIENDS: OnClickShowFriends(); return;
    case IDC_ADD_FRIENDS: OnClickAddFriends(); return;
    case IDC_TOURNAMENT: OnTournament(); return;
    case IDC_TOURNAMENT_LABEL: OnClickTournament(); return;
    case IDC_RATING: OpenPage(m_picRating.m_Link); return;
    case IDC_PLAYER_RATING: OpenPage(RatingPage(m_strGame)); return;
    case IDC_VIP_TIME:
    case IDC_FUN_MONEY:
    case IDC_PLAYER_MONEY: OpenPage(CMain::Tr("registration_online")); return;
    case IDC_ONLINE_PLAYERS: OpenPage(CMain::Tr("online_page")); return;
    case IDC_REGISTRATIONS: OpenPage(CMain::Tr("users_page")); return;
    case IDC_PLAYER_LANGUAGE: OpenPage(m_picPlayerLanguage.m_Link); return;
    case IDC_PLAYER_COUNTRY: OpenPage(m_picPlayerFlag.m_Link); return;
    case IDC_TABLES:
        if (CListCtrl* t = Tables()) OnClickTableList(t->GetSelectedItem());
        return;
    case IDC_ROOMS:
        if (CListCtrl* r = Rooms()) OnClickRoomList(r->GetSelectedItem());
        return;
    default: CDialog::OnClicked(id);
    }
}

void CDlgOnline::OnChanged(int id) {
    switch (id) {
    case IDC_GAME: OnSelchangeGame(); return;
    case IDC_SERVER: OnSelchangeServer(); return;
    case IDC_PLAYERS: OnSelendcancelPlayers(); return;
    case IDC_TABLE_PASSWORD: OnChangeTablePassword(); return;
    case IDC_FIND_USER: OnChangeFindUser(); return;
    case IDC_TABLES:
        // A click below the last row clears the list's selection: that is a click off all rows.
        if (CListCtrl* t = Tables(); t && t->GetSelectedItem() < 0 && !m_strSelTable.empty()) OnClickTableList(-1);
        return;
    default: return;
    }
}

void CDlgOnline::OnDoubleClicked(int id) {
    if (id == IDC_TABLES) OnDblclkTableList();
    if (id == IDC_ROOMS)
        if (CListCtrl* r = Rooms()) OnDblclkRoomList(r->GetSelectedItem());
}

void CDlgOnline::OnColumnClick(int id, int column) {
    if (id == IDC_TABLES) OnColumnclickTableList(column);
}

void CDlgOnline::OnTimer(unsigned id) {
    if (id == kRequestTimer) {
        KillTimer(kRequestTimer);
        if (m_pView) m_pView->SendGame("E|" + m_strGame);
        return;
    }
    if (id == kNoticeTimer) {
        KillTimer(kNoticeTimer);
        const std::string text = std::exchange(m_strNotice, std::string());
        // He may be away from the screen (his turns ran out): the notice waits for him.
        if (!text.empty() && m_pView) m_pView->MessageTargets().ShowInfo(text, true);
        return;
    }
    if (id != kPictureTimer) return;
    std::vector<std::pair<std::string, std::string>> retry(m_RetryPictures.begin(), m_RetryPictures.end());
    for (const auto& [name, address] : retry)
        if (!RequestPicture(name, address)) break; // still busy: the rest waits too
    if (!m_bPlayerPicture && m_nSelPlayer > 0) {
        const std::string n = GetTablePlayerName(m_nSelPlayer);
        const std::string path = platform::DownloadFolder() + "_" + n + ".gif";
        if (!n.empty() && IsSafeFileName("_" + n + ".gif") && FileReadable(path) && m_picPlayer.Load(path)) {
            m_picPlayer.m_Left = m_nPlayerPictureX, m_picPlayer.m_Top = m_nPlayerPictureY;
            m_picPlayer.m_File = path;
            m_bPlayerPicture = true;
            InvalidatePicture(m_picPlayer, 100, 120);
        }
    }
    if (!m_bUserPicture && IsSafeFileName("_" + m_strUser + ".gif")) {
        const std::string path = platform::DownloadFolder() + "_" + m_strUser + ".gif";
        if (FileReadable(path)) {
            if (m_picUser.Load(path)) {
                m_picUser.m_Left = m_nUserPictureX, m_picUser.m_Top = m_nUserPictureY;
                m_picUser.m_File = path;
                m_bUserPicture = true;
                InvalidatePicture(m_picUser, 100, 120);
            }
        } else if (m_pView && m_pView->m_pHelper) {
            const std::string address = m_pView->m_pHelper->GetPictureAddress(m_strUser);
            RequestPicture(m_strUser, address);
        }
    }
}

void CDlgOnline::OnPaint(CDC& dc) {
    dc.FillSolidRect(GetClientRect(), m_crDark);
    const CBrush panel(m_crPanel);
    const CBrush old = dc.SelectBrush(panel);
    const CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
    const CPen oldPen = dc.SelectPen(pen);
    dc.Rectangle(2, 0, 558, 112);
    dc.Rectangle(559, 0, 784, 115);
    dc.Rectangle(559, 117, 784, 330);
    dc.Rectangle(559, 332, 784, 406);
    dc.Rectangle(559, 408, 784, 689);
    auto show = [&dc](CPicture& p, int w, int h) { p.Show(&dc, CRect(p.m_Left, p.m_Top, p.m_Left + w, p.m_Top + h)); };
    show(m_picUser, 100, 120);
    m_picFrame.Show(&dc, CRect(m_nUserFrameX, m_nUserFrameY, m_nUserFrameX + 110, m_nUserFrameY + 130));
    if (!m_strPlayer.empty() && m_strPlayer != "Computer") {
        show(m_picPlayer, 100, 120);
        m_picFrame.Show(&dc, CRect(m_nPlayerFrameX, m_nPlayerFrameY, m_nPlayerFrameX + 110, m_nPlayerFrameY + 130));
        show(m_picPlayerFlag, m_picPlayerFlag.m_Width, m_picPlayerFlag.m_Height);
        for (CPicture* p : {&m_picPlayerOs, &m_picPlayerMoney, &m_picPlayerStatistics, &m_picPlayerRating,
                            &m_picPlayerVip, &m_picPlayerLanguage})
            show(*p, 20, 20);
    }
    show(m_picRoom, 20, 20);
    const bool restart = CanRestartTournament();
    if (restart) show(m_picTournament, 20, 20);
    for (CPicture* p : {&m_picFriends, &m_picRating, &m_picVip, &m_picMoney, &m_picStatistics, &m_picDeleteScores,
                        &m_picEditProfile, &m_picAddVip})
        show(*p, 20, 20);
    if (restart) show(m_picRestartTournament, 20, 20);
    dc.SelectPen(oldPen);
    dc.SelectBrush(old);
}

void CDlgOnline::OnDrawItem(int id, CDC& dc, const CRect& rc, bool, bool, bool) {
    dc.FillSolidRect(rc, m_crPanel);
    CPicture* pic = id == IDC_LOCK_BITMAP ? &m_picLockBitmap
                    : id == IDC_EYE_CLOSED ? &m_picEyeClosed
                    : id == IDC_EYE_OPEN   ? &m_picEyeOpen
                                           : nullptr;
    if (pic) pic->Show(&dc, rc);
}

