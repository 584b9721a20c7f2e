// The "Language" menu's commands, the translated menu titles and the texts on screen that were
// composed in the previous language.
#include <string>

#include "app/Languages.h"
#include "app/MainFrame.h"
#include "app/PlenvoApp.h"
#include "common/TrKey.h"
#include "platform/MessageBox.h"
#include "platform/Profile.h"
#include "platform/Shell.h"
#include "view/PlenvoView.h"

namespace {

constexpr const char* kGeneralAdvice =
    "To load games in your language, change Windows settings: Control Panel->Region->Administrative->Change "
    "System Locale-> Select Your Language";
constexpr const char* kBulgarianAdvice =
    "Za da zaredite korektno igrata na Bulgarski ezik triabva da promenite nastrojkite na vashiat Windows: "
    "Control Panel->Region->Administrative->Change System Locale-> Bulgarian. Podrobni instrukcii mojete da "
    "namerite na sajta";

// Titles of the menu bar by position; "Language" (position 3) stays English so it can always be found.
struct MenuTitle {
    int position;
    const char* key;
};
constexpr MenuTitle kMenuTitles[] = {{0, TrKey("New Game")},
                                     {1, TrKey("Options")},
                                     {2, TrKey("Information")},
                                     {4, TrKey("Online Game")},
                                     {5, TrKey("Help")}};

std::string StatusText() {
    return platform::GetProfileString(platform::kOptions, "title2", CMain::Tr("Title2"));
}

std::string StandardTitle(const std::string& english) {
    return std::string("Morvanti Games: ") + GetVersionText() + " " + CMain::Tr(english);
}
} // namespace

std::string CPlenvoView::BulgarianHelpAddress() {
    const std::string site = platform::GetProfileString(platform::kOptions, "help_site", "127.0.0.1:12280");
    return "https://" + site + "/html/online_game_help.php#t171";
}

void CPlenvoView::TranslateMenu() {
    CMainFrame* frame = m_pMainFrame;
    if (!frame) return;
    for (const MenuTitle& t : kMenuTitles)
        frame->SetMenuPopupText(t.position, CMain::Tr(t.key));
}

void CPlenvoView::OnLanguage(int commandId) {
    const LanguageInfo* l = FindLanguageByCommand(commandId);
    if (!l) return;
    CMain::SetLanguage(l->name);
    platform::WriteProfileString(platform::kOptions, "language", l->name);
    TranslateMenu();
    ApplyLanguageTexts();
    if (l->advice == LanguageAdvice::None) return;
    // Characters the system cannot show come out of the translation as question marks.
    if (CMain::Tr("New Game").find("???") == std::string::npos) return;
    if (l->advice == LanguageAdvice::Bulgarian) {
        platform::AfxMessageBox(kBulgarianAdvice, MB_OK);
        platform::OpenWebPage(BulgarianHelpAddress());
    } else {
        platform::AfxMessageBox(kGeneralAdvice, MB_OK);
    }
    if (const LanguageInfo* english = FindLanguage("English")) OnLanguage(english->commandId);
}

void CPlenvoView::ApplyLanguageTexts() {
    const std::string& id = GameId;
    CGameEntry* g = CurrentGame();
    if (!g) {
        m_pHelper->SetWindowTitle(std::string("Morvanti Games ") + GetVersionText(), StatusText());
    }
    if (m_pMainFrame && m_pMainFrame->HasChatBar()) m_pMainFrame->ChatBar().SetLabels();
    if (g) {
        const std::string status = StatusText();
        const GameFacts f = CurrentFacts();
        std::string title;
        if (id == "Santase") title = StandardTitle("Schnapsen (66)");
        else if (id == "Poker") title = StandardTitle("Poker Texas Hold em");
        else if (id == "PokerOmaha") title = StandardTitle("Poker Omaha Hi");
        else if (id == "DrawPoker") title = StandardTitle("Draw Poker");
        else if (id == "Svara") title = StandardTitle("Svara");
        else if (id == "BJ") title = StandardTitle("Black Jack");
        else if (id == "Chess") title = StandardTitle("Chess");
        else if (id == "Domino2" || id == "Domino3" || id == "Domino4") title = StandardTitle("Domino");
        else if (id == "OKEY") title = StandardTitle("OKEY");
        else if (id == "Monopoly") title = StandardTitle("Monopoly");
        else if (id == "NSSC") title = StandardTitle("Ludo");
        else if (id == "Tabla") {
            static constexpr auto kVariant =
                TrKeys("Backgammon", "Backgammon - Tapa", "Backgammon - Gulbara");
            const char* variant = kVariant[f.variant >= 0 && f.variant <= 2 ? f.variant : 0];
            title = f.threeInOne ? std::string("Morvanti Games: ") + GetVersionText() + " " +
                                       CMain::ThreeInOneName() + " ( " + CMain::Tr(variant) + ")"
                                 : StandardTitle(variant);
        } else if (id == "Belot2") title = StandardTitle("Belote");
        else if (id == "Belot3" || id == "Belot4") title = CMain::Tr("Belote") + " " + GetVersionText();
        else if (id == "Bridge") title = StandardTitle(f.bridgeMode == 2 ? "Duplicate Bridge" : "Bridge Rubber");
        // Titles with a contract, and Sergeant Major's game length, are the games' own (below).
        if (!title.empty()) g->SetWindowTitle(title, status);
        if (m_ApplyGameLanguageTexts) m_ApplyGameLanguageTexts();
        else g->ApplyLanguageTexts();
    }
    if (m_pMainFrame && m_pMainFrame->HasInfoBar()) m_pMainFrame->InfoBar().Setup();
    Invalidate(true);
}
