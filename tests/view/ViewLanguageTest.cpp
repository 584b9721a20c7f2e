// The "Language" menu: each command makes its language current and stored, retitles the menus and
// the window; a script the system cannot show is advised about and English comes back.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/Languages.h"
#include "app/Main.h"
#include "app/MainFrame.h"
#include "dialogs/DlgNaddavane.h"
#include "games/belote/Belot4Players.h"
#include "platform/App.h"
#include "platform/Profile.h"
#include "platform/System.h"
#include "platform/testkit/TestKit.h"
#include "res/Resources.h"
#include "tests/view/FrameFixture.h"
#include "view/GameEntry.h"
#include "view/PlenvoView.h"

namespace {

class LanguageTest : public FrameFixture {
protected:
    void WriteTranslations() override {
        Translation("english", "\"Title2\": \"Welcome\"");
        // Question marks are what a script the system cannot show turns into.
        for (const char* l : {"greek", "bulgarian", "turkish", "serbian"})
            Translation(l, "\"New Game\": \"??? ????\",\"Title2\": \"x\"");
        Translation("german", "\"New Game\": \"Neues Spiel\",\"Help\": \"Hilfe\",\"Title2\": \"Willkommen\","
                              "\"Schnapsen (66)\": \"Schnapsen (66) DE\",\"Bidding\": \"Reizen\"");
    }
    static int Command(const char* name) { return FindLanguage(name)->commandId; }
    std::vector<std::string> CheckedLanguages() {
        frame->UpdatePopup(3);
        std::vector<std::string> on;
        for (const auto& l : kLanguages) {
            const CCmdUI s = frame->MenuItemState(l.commandId);
            EXPECT_EQ(s.m_text, l.name);
            if (s.m_checked) on.push_back(l.name);
        }
        return on;
    }
};

TEST_F(LanguageTest, ALanguageCommandMakesItCurrentStoresItAndRetitles) {
    ASSERT_TRUE(testkit::ChooseMenuCommand(*frame, Command("German")));
    EXPECT_EQ(CMain::GetLanguage(), "German");
    EXPECT_EQ(platform::GetProfileString("Options", "language", ""), "German");
    EXPECT_EQ(frame->Menu()[0].text, "Neues Spiel");
    EXPECT_EQ(frame->Menu()[3].text, "Language");
    EXPECT_EQ(frame->Menu()[5].text, "Hilfe");
    EXPECT_EQ(CheckedLanguages(), std::vector<std::string>{"German"});
    // No game: the spare CMain's title, with the status text's translated default.
    EXPECT_EQ(view->m_pHelper->m_Title, "Morvanti Games 5.34");
    EXPECT_EQ(view->m_pHelper->m_Title2, "Willkommen");
    EXPECT_TRUE(testkit::Script().messageBoxes.empty());

    // The same again runs the whole chain again: the file is read anew.
    Translation("german", "\"New Game\": \"Neue Partie\"");
    view->OnLanguage(Command("German"));
    EXPECT_EQ(frame->Menu()[0].text, "Neue Partie");
}

TEST_F(LanguageTest, GameTitleIsComposedAgainInTheNewLanguage) {
    auto g = std::make_unique<CGameEntry>();
    CGameEntry* raw = g.get();
    ASSERT_TRUE(view->SetGame("Santase", std::move(g)));
    platform::WriteProfileString("Options", "title2", "Server says hi");
    int gameOwn = 0;
    view->m_ApplyGameLanguageTexts = [&] { ++gameOwn; };
    view->OnLanguage(Command("German"));
    EXPECT_EQ(raw->m_Title, "Morvanti Games: 5.34 Schnapsen (66) DE");
    EXPECT_EQ(raw->m_Title2, "Server says hi");
    EXPECT_EQ(gameOwn, 1);

    // Without the seam the game's own texts follow.
    struct OwnTexts : CGameEntry {
        void ApplyLanguageTexts() override { ++count; }
        int count = 0;
    };
    auto own = std::make_unique<OwnTexts>();
    OwnTexts* ownRaw = own.get();
    ASSERT_TRUE(view->SetGame("Belot4", std::move(own)));
    view->m_ApplyGameLanguageTexts = nullptr;
    view->OnLanguage(Command("German"));
    EXPECT_EQ(ownRaw->count, 1);
    EXPECT_EQ(gameOwn, 1);
}

TEST_F(LanguageTest, AScriptTheSystemCannotShowFallsBackToEnglishAfterAdvice) {
    view->OnLanguage(Command("Greek"));
    ASSERT_EQ(testkit::Script().messageBoxes.size(), 1u);
    EXPECT_NE(testkit::Script().messageBoxes[0].find("Change System Locale-> Select Your Language"), std::string::npos);
    EXPECT_EQ(CMain::GetLanguage(), "English");
    EXPECT_EQ(platform::GetProfileString("Options", "language", ""), "English");
    EXPECT_EQ(CheckedLanguages(), std::vector<std::string>{"English"});
    EXPECT_EQ(frame->Menu()[0].text, "New Game");
    EXPECT_TRUE(testkit::ShellCalls().opened.empty());

    // Bulgarian advises in Bulgarian and opens the help page before going back.
    testkit::Script().messageBoxes.clear();
    view->OnLanguage(Command("Bulgarian"));
    ASSERT_EQ(testkit::Script().messageBoxes.size(), 1u);
    EXPECT_EQ(testkit::Script().messageBoxes[0].rfind("Za da zaredite", 0), 0u);
    EXPECT_EQ(testkit::ShellCalls().opened,
              std::vector<std::string>{"https://127.0.0.1:12280/html/online_game_help.php#t171"});
    EXPECT_EQ(CMain::GetLanguage(), "English");
}

TEST_F(LanguageTest, LatinScriptsAndMissingFilesAreTakenAsTheyAre) {
    for (const char* name : {"Turkish", "Serbian", "Spanish"}) {
        view->OnLanguage(Command(name));
        EXPECT_EQ(CMain::GetLanguage(), name);
        EXPECT_EQ(platform::GetProfileString("Options", "language", ""), name);
    }
    view->OnLanguage(Command("Russian")); // no file: English keys, no "???"
    EXPECT_EQ(CMain::GetLanguage(), "Russian");
    EXPECT_TRUE(testkit::Script().messageBoxes.empty());
}

TEST_F(LanguageTest, ANameDifferingOnlyInCaseChecksNoItem) {
    CMain::SetLanguage("turkish");
    EXPECT_TRUE(CheckedLanguages().empty());
}

// A switch in the middle of an auction: the bids listed so far go (their texts were the old
// language's), the contract's title is made again, and the next bid is listed in the new language.
TEST_F(LanguageTest, ASwitchMidAuctionEmptiesTheBiddingListAndTheNextBidFillsIt) {
    auto owned = std::make_unique<CBelot4Players>();
    CBelot4Players& g = *owned;
    g.SetView(view);
    ASSERT_TRUE(view->SetGame("Belot4", std::move(owned)));
    g.m_SoundOn = 0;
    g.m_LocalGame = true;
    g.m_Phase = 2;
    g.m_Bidder = 1;
    g.m_Name[1] = "Ann";
    g.m_Name[2] = "Bo";
    CListCtrl& rows = frame->InfoBar().m_List;
    rows.DeleteAllItems();
    view->SetTimer(CPlenvoView::kBiddingTimer, 1000);
    testkit::Script().Do(CDlgNaddavane::IDD, [](CDialog& d) { d.ClickControl(CDlgNaddavane::IDC_CLUB + 2); });
    testkit::Clock().Advance(1000);
    ASSERT_EQ(g.m_Contract, 3);
    ASSERT_EQ(rows.GetItemCount(), 1);

    view->OnLanguage(Command("German"));
    EXPECT_EQ(rows.GetItemCount(), 0);
    EXPECT_EQ(frame->InfoBar().GetWindowText(), "Reizen");
    EXPECT_EQ(g.m_Title, "A game of Heart declared by Ann");

    testkit::Clock().Advance(1010); // seat 2, a computer, bids
    ASSERT_EQ(g.m_Bidder, 3);
    ASSERT_EQ(rows.GetItemCount(), 1);
    EXPECT_EQ(rows.GetItemText(0, 0), "Bo");
}

} // namespace
