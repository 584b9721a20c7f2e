// Start-up: window size, the new-version notice and question, the main frame.
#include <gtest/gtest.h>

#include "app/MainFrame.h"
#include "app/PlenvoApp.h"
#include "app/Random.h"
#include "platform/Profile.h"
#include "platform/System.h"
#include "platform/testkit/TestKit.h"
#include "res/Resources.h"
#include "view/PlenvoView.h"

namespace {

TEST(MainWindowSize, FollowsScaleLayoutAndScreenWidth) {
    struct Case {
        int scale, ekran, screen;
        CSize expected;
    };
    const Case cases[] = {
        {100, 0, 1024, {1024, 740}},        // 1024 > 1023: the large layout
        {100, 0, 1023, {798, 532}},         // not wider than 1023: the small layout
        {100, 1, 1920, {798, 532}},         // small asked for on a wide screen
        {80, 2, 800, {819, 592}},           // truncated products
        {100, 2, 640, {1024, 740}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MainWindowSize(c.scale, c.ekran, c.screen), c.expected)
            << c.scale << "/" << c.ekran << "/" << c.screen;
    }
}

class NewVersion : public ::testing::Test {
protected:
    testkit::TempSettings settings;
    testkit::TempDir dir;
    CPlenvoApp app;
    int updates = 0;
    void SetUp() override {
        res::RegisterAll();
        platform::SetProgramFolder(dir.path());
        platform::SetDownloadFolder(dir.path() + "cache/");
        platform::MakeDirectories(dir.path() + "cache");
        app.m_runUpdate = [this] { ++updates; };
    }
    void TearDown() override { platform::SetProgramFolder(""); }
    void Notice(const std::string& text) { dir.Write("cache/newveralert", text); }
    // Seeds the engine so that the next draw of 0..99 gives (or avoids) 5.
    void DrawFive(bool five) {
        for (std::uint32_t seed = 1;; ++seed) {
            rnd::Seed(seed);
            if ((rnd::Below(100) == 5) == five) {
                rnd::Seed(seed);
                return;
            }
        }
    }
};

TEST_F(NewVersion, NoticeReaderTakesTheLastLineOfEachKeyAndReadsNumbersLikeAtoi) {
    Notice("junk\nveralert.ver=400\r\ncurrent.ver=5.30\nveralert.ver=483xyz\ncurrent.ver=5.35\n");
    const auto n = ReadVersionNotice(dir.path() + "cache/newveralert");
    EXPECT_EQ(n.build, 483);
    EXPECT_EQ(n.version, "5.35");
    EXPECT_EQ(ReadVersionNotice(dir.path() + "missing").build, 0);
    Notice("veralert.ver=abc\n");
    EXPECT_EQ(ReadVersionNotice(dir.path() + "cache/newveralert").build, 0);
}

TEST_F(NewVersion, NewerBuildIsAnnouncedOnceAndStoredBeforeTheAnswer) {
    Notice("veralert.ver=483\ncurrent.ver=5.35\n");
    std::string question;
    int storedDuringQuestion = -1;
    bool flagDuringQuestion = false;
    testkit::Script().Do(res::IDD_YESNO, [&](CDialog& d) {
        question = d.GetWindowText();
        storedDuringQuestion = platform::GetProfileInt("Options", "lastVerAlert", 0);
        flagDuringQuestion = IsNewVersionAlerted();
        d.ClickControl(IDCANCEL);
    });
    DrawFive(false);
    EXPECT_TRUE(app.CheckNewVersion());
    EXPECT_EQ(question, "There is a newer version of Morvanti Games: 5.35. Do you want to install it?");
    EXPECT_EQ(storedDuringQuestion, 483);
    EXPECT_TRUE(flagDuringQuestion);
    EXPECT_FALSE(IsNewVersionAlerted());
    EXPECT_EQ(updates, 0);

    // Declined: the next start asks again only on the one-in-a-hundred draw.
    DrawFive(false);
    EXPECT_FALSE(app.CheckNewVersion());
    DrawFive(true);
    testkit::Script().Press(res::IDD_YESNO, IDOK);
    EXPECT_TRUE(app.CheckNewVersion());
    EXPECT_EQ(updates, 1);
}

TEST_F(NewVersion, UnattendedQuestionCountsAsNo) {
    Notice("veralert.ver=483\ncurrent.ver=5.35\n");
    DrawFive(false);
    EXPECT_TRUE(app.CheckNewVersion());
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(platform::GetProfileInt("Options", "lastVerAlert", 0), 483);
}

TEST_F(NewVersion, NoQuestionWithoutANewerBuildOrWithoutAVersionText) {
    for (const char* text : {"veralert.ver=482\ncurrent.ver=5.34\n", "veralert.ver=500\n", ""}) {
        Notice(text);
        DrawFive(true);
        EXPECT_FALSE(app.CheckNewVersion()) << text;
    }
    EXPECT_TRUE(testkit::Script().opened.empty());
}

TEST(MainFrame, BothBarsStartHiddenAndTheViewFillsTheClientArea) {
    res::RegisterAll();
    CMainFrame frame;
    ASSERT_TRUE(frame.LoadFrame());
    frame.SetFrameSize(1024, 740);
    EXPECT_FALSE(frame.IsBarVisible(&frame.ChatBar()));
    EXPECT_FALSE(frame.IsBarVisible(&frame.InfoBar()));
    ASSERT_NE(frame.View(), nullptr);
    EXPECT_EQ(frame.View()->GetClientRect().Size(), frame.GetClientRect().Size());
}

} // namespace
