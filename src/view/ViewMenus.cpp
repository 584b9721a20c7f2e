// The main menu: the texts, enable and check states its update handlers give the items each time a
// pop-up opens, and the settings, information and web-page commands.
#include <algorithm>
#include <initializer_list>
#include <string>

#include "app/Languages.h"
#include "app/MainFrame.h"
#include "common/TrKey.h"
#include "common/GameFacts.h"
#include "platform/Frame.h"
#include "platform/Profile.h"
#include "platform/Shell.h"
#include "platform/System.h"
#include "platform/Types.h"
#include "res/Resources.h"
#include "view/PlenvoView.h"
#include "view/ViewShared.h"

namespace {

bool IsDomino(const std::string& id) {
    return viewshared::IsOneOf(id, {"Domino4", "Domino3", "Domino2"});
}
bool IsBettingTable(const std::string& id) {
    return viewshared::IsOneOf(id, {"Poker", "PokerOmaha", "DrawPoker", "Svara", "BJ"});
}

// Items whose handler only sets the translated text (plus the fixed suffix).
struct PlainItem {
    int id;
    const char* key;
    const char* suffix;
};
constexpr PlainItem kPlainItems[] = {
    {32771, TrKey("Select a Game"), "...\tF2"},
    {res::ID_APP_EXIT, TrKey("Exit"), "\tAlt+F4"},
    {32772, TrKey("Players Names"), "..."},
    {32773, TrKey("Speed"), "..."},
    {32774, TrKey("Cards"), "..."},
    {32778, TrKey("Screen"), "..."},
    {32779, TrKey("Sound"), "..."},
    {32777, TrKey("Web Site"), "\tF6"},
    {res::ID_APP_ABOUT, TrKey("Author"), "..."},
    {32798, TrKey("Help"), "\tF1"},
    {32822, TrKey("Rules"), ""},
    {32823, TrKey("About The Game"), "..."},
    {32826, TrKey("Vip User"), ""},
    {32831, TrKey("Instructions"), ""},
    {32833, TrKey("Tournaments"), ""},
};
} // namespace

// ---- update handlers ------------------------------------------------------------------------------

void CPlenvoView::OnUpdateCommandUI(CCmdUI& cmd) {
    for (const PlainItem& item : kPlainItems) {
        if (item.id == cmd.m_nID) {
            cmd.SetText(CMain::Tr(item.key) + item.suffix);
            return;
        }
    }
    if (const LanguageInfo* l = FindLanguageByCommand(cmd.m_nID)) {
        // Language names stay English so that a user can always find their own.
        cmd.SetCheck(CMain::GetLanguage() == l->name ? 1 : 0);
        cmd.SetText(l->name);
        return;
    }
    const bool online = IsOnlineGame();
    switch (cmd.m_nID) {
    case 32780:
        OnUpdateOpenCards(cmd);
        break;
    case 32775:
        OnUpdateScoring(cmd);
        break;
    case 32819:
        OnUpdateAutomaticRelease(cmd);
        break;
    case 32842:
        OnUpdateBidding(cmd);
        break;
    case 32830:
        cmd.SetText(CMain::Tr("Chat") + "...\tF7");
        cmd.Enable(online);
        break;
    case 32832:
        cmd.SetText(CMain::Tr("Statistics") + "...");
        cmd.Enable(!IsBettingTable(GameId));
        break;
    case 32834:
        cmd.SetCheck(m_pHelper->m_ShowPictures == 1 ? 1 : 0);
        cmd.SetText(CMain::Tr("Show Pictures"));
        cmd.Enable(online);
        break;
    case 32835:
        cmd.SetCheck(m_pHelper->m_ShowRating == 1 ? 1 : 0);
        cmd.SetText(CMain::Tr("Show Rating"));
        cmd.Enable(online && !IsBettingTable(GameId));
        break;
    case 32836:
        cmd.SetText(CMain::Tr("Ignore Players"));
        cmd.Enable(online);
        break;
    case 32841:
        cmd.SetText(CMain::Tr("Friends list"));
        cmd.Enable(online);
        break;
    default:
        CWnd::OnUpdateCommandUI(cmd);
        break;
    }
}

void CPlenvoView::OnUpdateOpenCards(CCmdUI& cmd) {
    const std::string& id = GameId;
    cmd.SetText(CMain::Tr(IsDomino(id) ? "Open Tiles" : "Open Cards") + "\tF8");
    const CGameEntry* g = CurrentGame();
    if (g &&
        viewshared::IsOneOf(id, {"Domino4", "Domino3", "Domino2", "Belot4", "Belot3", "Belot2", "Blato",
                                 "Santase", "Svara", "Bridge", "Poker", "PokerOmaha", "DrawPoker", "BJ"}))
        cmd.SetCheck(g->m_OpenCards == 1 ? 1 : 0);
    cmd.Enable(
        g && !IsOnlineGame() &&
        viewshared::IsOneOf(id, {"Belot4", "Belot3", "Belot2", "Domino4", "Domino3", "Domino2", "BJ", "Poker",
                                 "PokerOmaha", "DrawPoker", "Bridge", "Svara", "Santase", "Blato"}));
}

namespace {
bool ScoringEnabled(const CPlenvoView& v) {
    const std::string& id = v.GameId;
    if (id.empty() || !v.CurrentGame()) return false;
    if (id == "Tabla") return v.CurrentFacts().threeInOne;
    return !viewshared::IsOneOf(id, {"Poker", "PokerOmaha", "DrawPoker", "Monopoly", "Svara", "BJ"});
}
} // namespace

void CPlenvoView::OnUpdateScoring(CCmdUI& cmd) {
    cmd.SetText(CMain::Tr("Scoring") + "...\tF9");
    cmd.Enable(ScoringEnabled(*this));
}

void CPlenvoView::OnUpdateAutomaticRelease(CCmdUI& cmd) {
    const std::string& id = GameId;
    const CGameEntry* g = CurrentGame();
    if (g && viewshared::IsOneOf(id, {"Belot4", "Belot3", "Belot2", "Blato", "Santase", "Bridge"}))
        cmd.SetCheck(g->m_AutoRelease ? 1 : 0);
    if (viewshared::IsOneOf(id, {"Tabla", "NSSC", "Monopoly"})) {
        cmd.SetText(CMain::Tr("Automatic dice throw"));
        if (g && id != "Monopoly") cmd.SetCheck(g->m_AutoDiceThrow ? 1 : 0);
    } else {
        cmd.SetText(CMain::Tr("Automatic release"));
    }
    cmd.Enable(g && viewshared::IsOneOf(
                        id, {"Bridge", "Belot4", "Belot3", "Belot2", "Santase", "Blato", "Tabla", "NSSC"}));
}

// ---- commands -------------------------------------------------------------------------------------

bool CPlenvoView::OnMenuCommand(int id) {
    if (FindLanguageByCommand(id)) {
        OnLanguage(id);
        return true;
    }
    switch (id) {
    case 32771: OnSelectGame(); break;
    case 32772: OnPlayersNames(); break;
    case 32780: OnOpenCards(); break;
    case 32773: OnSpeed(); break;
    case 32774: OnCards(); break;
    case 32778: OnScreen(); break;
    case 32779: OnSound(); break;
    case 32819: OnAutomaticRelease(); break;
    case 32777: OnWebSite(); break;
    case 32775: OnScoring(); break;
    case 32832: OnStatistic(); break;
    case 32842: OnBidding(); break;
    case res::ID_APP_ABOUT: OnAppAbout(); break;
    case 32823: OnAboutGame(); break;
    case 32830: OnSendMessage(); break;
    case 32834: OnShowPictures(); break;
    case 32835: OnShowRating(); break;
    case 32836: OnIgnoreList(); break;
    case 32841: OnFriendsList(); break;
    case 32831: OnInstructions(); break;
    case 32833: OnTournaments(); break;
    case 32798: OnHelp(); break;
    case 32822: OnRule(); break;
    case 32826: OnRegistration(); break;
    default: return false;
    }
    return true;
}

void CPlenvoView::OnOpenCards() {
    CGameEntry* g = CurrentGame();
    if (!g || IsOnlineGame()) return;
    const std::string& id = GameId;
    if (IsDomino(id)) {
        g->m_OpenCards = g->m_OpenCards == 1 ? 0 : 1;
        Invalidate(false);
        return;
    }
    // Cards per seat and seats whose hands turn over; seat s owns slots (s-1)k+1 .. sk.
    int k = 0;
    if (viewshared::IsOneOf(id, {"Belot4", "Belot3", "Belot2"}))
        k = 8;
    else if (id == "Blato") k = 16;
    else if (id == "Santase") k = 6;
    else if (id == "Bridge") k = 13;
    else if (id == "Svara") k = 3;
    else if (id == "Poker") k = 2;
    else if (id == "PokerOmaha") k = 4;
    else if (id == "DrawPoker") k = 5;
    else return; // Black Jack's drawing does not use the flag; the board games have none
    const gamefacts::Game* facts = gamefacts::FindGame(id);
    const int seats = facts && facts->seats > 0 ? facts->seats : g->m_PlayerCount;
    g->m_OpenCards = g->m_OpenCards == 1 ? 0 : 1;
    const int last = std::min(k * seats, static_cast<int>(g->m_ItemPos.size()) - 1);
    for (int slot = k + 1; slot <= last; ++slot) {
        const CPoint p = g->m_ItemPos[static_cast<std::size_t>(slot)];
        InvalidateTableRect(CRect(p.x, p.y, p.x + g->m_CardWidth, p.y + g->m_CardHeight), false);
    }
}

void CPlenvoView::OnPlayersNames() {
    const std::string& id = GameId;
    CGameEntry* g = CurrentGame();
    SettingsDialogData data;
    data.seats = 4;
    const gamefacts::Game* facts = gamefacts::FindGame(id);
    if (facts && facts->seats > 0) data.seats = facts->seats;
    else if (facts && g) data.seats = g->SeatCount();
    data.seats = std::clamp(data.seats, 1, kSeatSlots - 1);
    if (!m_RunSettingsDialog || m_RunSettingsDialog(32772, data) != IDOK) return;
    // Whatever changed below, every player panel is refreshed last.
    struct RefreshPanels {
        CPlenvoView& view;
        ~RefreshPanels() { view.RefreshPlayerPanel(-1); }
    } refreshPanels{*this};

    auto readVoices = [](CMain& m, int count) {
        for (int i = 1; i <= count; ++i)
            m.m_Voice[static_cast<std::size_t>(i)] =
                platform::GetOptionInt(("pl" + std::to_string(i) + "s").c_str(), i % 2 == 0 ? 1 : 0);
    };
    readVoices(*m_pHelper, kSeatSlots - 1);
    if (!g) return;
    if (viewshared::IsOneOf(id, {"Santase", "Belot2"}))
        readVoices(*g, 2);
    else if (id == "Belot3") readVoices(*g, 3);
    else if (viewshared::IsOneOf(id, {"Bridge", "Belot4"}))
        readVoices(*g, 4);
    if (IsOnlineGame()) return; // the server's names stay

    const int k = facts ? facts->namedSeats : 0;
    for (int s = 1; s <= k; ++s)
        g->m_Name[static_cast<std::size_t>(s)] = data.names[static_cast<std::size_t>(s)];
    if (k == 0) return;
    if (k == 10) {
        Invalidate(true); // the poker table repaints every seat's name area
        return;
    }
    for (int s = 1; s <= data.seats; ++s) {
        const CPoint p = g->m_NamePos[static_cast<std::size_t>(s)];
        InvalidateTableRect(CRect(p.x - 2, p.y - 2, p.x + 100, p.y + 20), true);
    }
}

void CPlenvoView::OnSpeed() {
    SettingsDialogData data;
    data.animationSpeed = platform::GetOptionInt("Speed[1]", 80);
    if (!m_RunSettingsDialog || m_RunSettingsDialog(32773, data) != IDOK) return;
    RearmSpeedTimers();
    if (CGameEntry* g = CurrentGame()) g->m_AnimationStep = data.animationSpeed;
}

void CPlenvoView::OnCards() {
    SettingsDialogData data;
    // The games index their backs with it: only 1..8 is a picture.
    data.grabNew = std::clamp(platform::GetOptionInt("grabnew", 1), 1, 8);
    data.backSet = platform::GetProfileString(platform::kOptions, "backnew", "back_1");
    data.faceSet = platform::GetProfileString(platform::kOptions, "facenew", "cards_1");
    if (!m_RunSettingsDialog || m_RunSettingsDialog(32774, data) != IDOK) return;
    // The games' loaders read these keys themselves, so they are written first.
    platform::WriteProfileString(platform::kOptions, "facenew", data.faceSet);
    platform::WriteProfileString(platform::kOptions, "backnew", data.backSet);
    platform::WriteProfileInt(platform::kOptions, "grabnew", std::clamp(data.grabNew, 1, 8));
    const std::string& id = GameId;
    int n = 0;
    if (id == "Belot4") n = 33;
    else if (viewshared::IsOneOf(id, {"Belot3", "Belot2", "Santase"}))
        n = 25;
    else if (viewshared::IsOneOf(id, {"Bridge", "Poker", "PokerOmaha", "DrawPoker", "Svara", "BJ", "Blato"}))
        n = 53;
    if (CGameEntry* g = CurrentGame(); g && n > 0) {
        for (int i = 0; i < n; ++i)
            g->m_CardPicture[static_cast<std::size_t>(i)].FreePicture();
        LoadCardImages();
    }
    Invalidate(false);
}

void CPlenvoView::OnScreen() {
    SettingsDialogData data;
    data.sizeChoice = std::max(0, platform::GetOptionInt("ekran", 0) - 1);
    if (!m_RunSettingsDialog || m_RunSettingsDialog(32778, data) != IDOK) return;
    const int extraWidth = IsInfoBarVisible() ? m_InfoBarWidth : 0;
    const int s = Scale();
    if (m_pMainFrame) {
        // A docked chat bar keeps its room below the table.
        const int tableHeight = data.sizeChoice == 1 ? s * 740 / 100 : s * 532 / 100;
        m_ChatBarRoom = IsChatBarDocked() ? ChatBarRoomFor(tableHeight) : 0;
        m_pMainFrame->SetClientSize((data.sizeChoice == 1 ? s * 1024 / 100 : s * 797 / 100) + extraWidth,
                                    tableHeight + m_ChatBarRoom);
    }
    static const char* const kColour[3] = {"R", "G", "B"};
    static const int kDefaults[3][3] = {{129, 110, 0}, {70, 100, 128}, {10, 14, 0}};
    CMain& h = *m_pHelper;
    std::array<int, 3>* parts[3] = {&h.m_Red, &h.m_Green, &h.m_Blue};
    for (int c = 0; c < 3; ++c)
        for (int i = 0; i < 3; ++i)
            (*parts[c])[static_cast<std::size_t>(i)] =
                CMain::ReadColour(std::string(kColour[c]) + "[" + std::to_string(i) + "]", kDefaults[c][i]);
    if (CGameEntry* g = CurrentGame()) {
        g->m_Red[2] = CMain::ReadColour("R[2]", 0);
        g->m_Green[2] = CMain::ReadColour("G[2]", 128);
        g->m_Blue[2] = CMain::ReadColour("B[2]", 0);
    }
    h.m_Skin = platform::GetProfileString(platform::kOptions, "skin", "1");
    h.LoadInterfacePictures();
    h.ApplySkinColours();
    Invalidate(true);
}

void CPlenvoView::OnSound() {
    SettingsDialogData data;
    data.sound = platform::GetOptionInt("zvuk[0]", 1);
    data.stereo = platform::GetOptionInt("stereo", 0);
    if (!m_RunSettingsDialog || m_RunSettingsDialog(32779, data) != IDOK) return;
    m_pHelper->m_SoundOn = data.sound;
    if (CGameEntry* g = CurrentGame()) {
        g->m_SoundOn = data.sound;
        g->m_Stereo = data.stereo;
    }
}

void CPlenvoView::OnAutomaticRelease() {
    CGameEntry* g = CurrentGame();
    if (!g) return;
    const std::string& id = GameId;
    if (viewshared::IsOneOf(id, {"Belot4", "Belot3", "Belot2", "Santase", "Bridge", "Blato"})) {
        g->m_AutoRelease = !g->m_AutoRelease;
        platform::WriteProfileInt(platform::kOptions, "automatic_release", g->m_AutoRelease ? 1 : 0);
    } else if (viewshared::IsOneOf(id, {"Tabla", "NSSC"})) {
        g->m_AutoDiceThrow = !g->m_AutoDiceThrow;
        platform::WriteProfileInt(platform::kOptions, "automatic_td", g->m_AutoDiceThrow ? 1 : 0);
    }
}

CPlenvoView::GameFacts CPlenvoView::CurrentFacts() const {
    const CGameEntry* g = CurrentGame();
    return g ? g->Facts() : GameFacts{};
}

void CPlenvoView::OnStatistic() {
    const std::string& id = GameId;
    const GameFacts f = CurrentFacts();
    // The variant's table argument: the backgammon variant ("3 in 1" above all), the bridge scoring.
    int arg = 0;
    if (id == "Tabla") arg = f.threeInOne ? 3 : f.variant == 1 || f.variant == 2 ? f.variant : 0;
    else if (id == "Bridge") arg = f.bridgeMode;
    std::string key(gamefacts::StatisticsKey(id, arg));
    if (key.empty()) key = id;
    m_StatisticsKey = key; // empty: all games
    SettingsDialogData data;
    if (m_RunSettingsDialog) m_RunSettingsDialog(32832, data);
}

void CPlenvoView::OnShowPictures() {
    CMain& h = *m_pHelper;
    if (h.m_ShowPictures == 1) {
        h.m_ShowPictures = 0;
        platform::WriteProfileInt(platform::kOptions, "show_pictures", 0);
        for (int s = 2; s < kSeatSlots; ++s)
            h.m_ShowInfo[static_cast<std::size_t>(s)] = false;
    } else {
        h.m_ShowPictures = 1;
        platform::WriteProfileInt(platform::kOptions, "show_pictures", 1);
    }
}

void CPlenvoView::OnShowRating() {
    CMain& h = *m_pHelper;
    h.m_ShowRating = h.m_ShowRating == 1 ? 0 : 1;
    platform::WriteProfileInt(platform::kOptions, "show_rating", h.m_ShowRating);
    CGameEntry* g = CurrentGame();
    if (g && viewshared::IsOneOf(GameId,
                                 {"Bridge", "Belot4", "Blato", "Belot3", "Belot2", "Tabla", "Chess",
                                  "Domino2", "Domino3", "Domino4", "OKEY", "Monopoly", "NSSC", "Santase"})) {
        g->m_ShowRating = h.m_ShowRating;
        Invalidate(false);
    }
}

void CPlenvoView::OnScoring() {
    // F9 reaches here too: a game whose item is disabled shows nothing.
    if (!ScoringEnabled(*this)) return;
    if (m_ShowScoreSheet) m_ShowScoreSheet();
    else if (CGameEntry* g = CurrentGame()) g->ShowScoreSheet();
}

// ---- web pages ------------------------------------------------------------------------------------

void CPlenvoView::OpenPage(const std::string& key) {
    // A missing key gives the key itself, which the shell refuses; nothing is shown to the user.
    platform::OpenWebPage(CMain::Tr(key));
}

void CPlenvoView::OnWebSite() { OpenPage(TrKey("domain")); }
void CPlenvoView::OnAppAbout() { OpenPage(TrKey("about_author_online")); }
void CPlenvoView::OnHelp() { OpenPage(TrKey("online_game_help")); }
void CPlenvoView::OnInstructions() { OpenPage(TrKey("online_game_help")); }
void CPlenvoView::OnAboutGame() { OpenPage(TrKey("about_games_online")); }
void CPlenvoView::OnRegistration() { OpenPage(TrKey("registration_online")); }
void CPlenvoView::OnTournaments() { OpenPage(TrKey("tournaments_online")); }
void CPlenvoView::OnRule() { OpenPage(RulesPageKey()); }

std::string CPlenvoView::RulesPageKey() const {
    struct Row {
        const char* id;
        const char* key;
    };
    static constexpr Row kRules[] = {
        {"Belot4", TrKey("rules_belot4_online")},        {"Belot3", TrKey("rules_belot3_online")},
        {"Belot2", TrKey("rules_belot2_online")},        {"Blato", TrKey("rules_swamp_online")},
        {"Santase", TrKey("rules_santase_online")},      {"Bridge", TrKey("rules_bridge_online")},
        {"Svara", TrKey("rules_svara_online")},          {"Tabla", TrKey("rules_backgammon_online")},
        {"Chess", TrKey("rules_chess_online")},          {"OKEY", TrKey("rules_okey_online")},
        {"Monopoly", TrKey("rules_monopoly_online")},    {"NSSC", TrKey("rules_nssc_online")},
        {"Poker", TrKey("rules_poker_online")},          {"PokerOmaha", TrKey("rules_poker_omaha_online")},
        {"DrawPoker", TrKey("rules_draw_poker_online")}, {"BJ", TrKey("rules_blackjack_online")},
        {"Domino2", TrKey("rules_domino_online")},       {"Domino3", TrKey("rules_domino_online")},
        {"Domino4", TrKey("rules_domino_online")},
    };
    for (const Row& r : kRules)
        if (GameId == r.id) return r.key;
    return TrKey("about_games_online");
}
