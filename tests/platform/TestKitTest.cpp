// The test kit's doubles: the manual clock, the script, the settings file and the recordings.
#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <thread>

#include "platform/App.h"
#include "platform/Log.h"
#include "platform/Profile.h"
#include "platform/testkit/TestKit.h"

namespace {

struct Ticker : CWnd {
    std::vector<std::string>* log = nullptr;
    std::string name;
    void OnTimer(unsigned id) override {
        log->push_back(name + std::to_string(id) + "@" + std::to_string(testkit::Clock().NowMs()));
    }
};

TEST(ManualClock, TimersFireInDueOrderWithTiesInStartOrder) {
    std::vector<std::string> log;
    Ticker a, b;
    a.log = b.log = &log;
    a.name = "a";
    b.name = "b";
    b.SetTimer(1, 30);
    a.SetTimer(1, 20);
    a.SetTimer(2, 30);
    testkit::Clock().Advance(60);
    EXPECT_EQ(log, (std::vector<std::string>{"a1@20", "b1@30", "a2@30", "a1@40", "b1@60", "a1@60", "a2@60"}));
    EXPECT_EQ(testkit::Clock().NowMs(), 60u);
}

TEST(ManualClock, StepFiresOnlyTheNextTimerAndRestartingBeginsAnewPeriod) {
    std::vector<std::string> log;
    Ticker a;
    a.log = &log;
    a.name = "a";
    EXPECT_FALSE(testkit::Clock().Step());
    a.SetTimer(1, 100);
    testkit::Clock().Advance(70);
    a.SetTimer(1, 100); // due again 100 ms from now
    EXPECT_TRUE(testkit::Clock().Step());
    EXPECT_EQ(log, std::vector<std::string>{"a1@170"});
    EXPECT_TRUE(testkit::Clock().HasTimer(&a, 1));
    a.KillTimer(1);
    EXPECT_FALSE(testkit::Clock().HasTimer(&a, 1));
    EXPECT_FALSE(testkit::Clock().Step());
}

TEST(ManualClock, AWindowThatGoesAwayTakesItsTimersWithIt) {
    std::vector<std::string> log;
    auto a = std::make_unique<Ticker>();
    a->log = &log;
    a->SetTimer(1, 10);
    a->SetTimer(2, 10);
    CWnd* key = a.get();
    a.reset();
    EXPECT_FALSE(testkit::Clock().HasTimer(key, 1));
    EXPECT_FALSE(testkit::Clock().Step());
}

TEST(ModalScript, AnswersAreTakenPerTemplateInTheOrderGiven) {
    auto& s = testkit::Script();
    std::vector<int> order;
    s.Do(1, [&](CDialog&) { order.push_back(11); });
    s.Do(2, [&](CDialog&) { order.push_back(21); });
    s.Do(1, [&](CDialog&) { order.push_back(12); });
    testkit::ModalAnswer a;
    CDialog dummy(0);
    ASSERT_TRUE(s.TakeAnswer(1, a));
    a.act(dummy);
    ASSERT_TRUE(s.TakeAnswer(1, a));
    a.act(dummy);
    EXPECT_FALSE(s.TakeAnswer(1, a));
    ASSERT_TRUE(s.TakeAnswer(2, a));
    a.act(dummy);
    EXPECT_EQ(order, (std::vector<int>{11, 12, 21}));
}

TEST(ModalScript, MessageBoxesAreRecordedAndAnsweredElseGiveTheirEscapeAnswer) {
    testkit::Script().AnswerMessageBox(IDYES);
    EXPECT_EQ(platform::MessageBox(nullptr, "Install?", "Update", MB_YESNO), IDYES);
    EXPECT_EQ(platform::MessageBox(nullptr, "Again?", "Update", MB_YESNO | MB_ICONQUESTION), IDNO);
    EXPECT_EQ(platform::MessageBox(nullptr, "Sure?", "Title", MB_OKCANCEL), IDCANCEL);
    EXPECT_EQ(platform::AfxMessageBox("Note."), IDOK);
    EXPECT_EQ(testkit::Script().messageBoxes,
              (std::vector<std::string>{"Install?", "Again?", "Sure?", "Note."}));
}

TEST(TestDoubles, SettingsLiveInATemporaryFileThatEachScopeGetsAfresh) {
    platform::WriteProfileInt("Options", "scale", 80);
    EXPECT_EQ(platform::GetProfileInt("Options", "scale", 100), 80);
    std::string outer = platform::ProfileFilePath();
    {
        testkit::TempSettings scoped;
        EXPECT_EQ(platform::ProfileFilePath(), scoped.path());
        EXPECT_EQ(platform::GetProfileInt("Options", "scale", 100), 100);
        platform::WriteProfileString("Options", "language", "Turkish");
    }
    EXPECT_EQ(platform::ProfileFilePath(), outer);
    EXPECT_EQ(platform::GetProfileString("Options", "language", "English"), "English");
    testkit::ResetAll();
    EXPECT_EQ(platform::GetProfileInt("Options", "scale", 100), 100) << "each test starts with no settings";
}

TEST(TestDoubles, TempDirHoldsFilesUntilItGoesAway) {
    std::string path;
    {
        testkit::TempDir dir;
        path = dir.Write("files/download/newveralert", "veralert.ver=483\n");
        std::ifstream in(path);
        std::string line;
        std::getline(in, line);
        EXPECT_EQ(line, "veralert.ver=483");
    }
    EXPECT_FALSE(std::ifstream(path).good());
}

TEST(TestDoubles, SoundsShellCallsAndFactsAreTheKitsOwn) {
    platform::Sound().PlayWav("Sound/dice.wav", true);
    EXPECT_EQ(testkit::Sounds().played.size(), 1u);
    EXPECT_EQ(testkit::Sounds().played[0].path, "Sound/dice.wav");
    EXPECT_TRUE(platform::OpenWebPage("https://example.org/help"));
    EXPECT_EQ(testkit::ShellCalls().opened, std::vector<std::string>{"https://example.org/help"});
    testkit::Facts().screenW = 1024;
    EXPECT_EQ(platform::System().ScreenWidth(), 1024);
    EXPECT_EQ(platform::System().UserName(), "tester");
    testkit::Clock().Advance(1234);
    EXPECT_EQ(platform::TickCount(), 1234u);
    testkit::ResetAll();
    EXPECT_TRUE(testkit::Sounds().played.empty());
    EXPECT_EQ(platform::System().ScreenWidth(), 1280);
    EXPECT_EQ(platform::TickCount(), 0u);
}

TEST(TestDoubles, CallsPostedFromAnotherThreadRunWhenEventsAreProcessedAndAreGuarded) {
    std::string log;
    platform::SetLogCapture(&log);
    int ran = 0;
    std::thread t([&] {
        platform::PostToGuiThread([&] { ++ran; });
        platform::PostToGuiThread([] { throw std::runtime_error("posted failure"); });
    });
    t.join();
    EXPECT_EQ(ran, 0);
    testkit::ProcessEvents();
    EXPECT_EQ(ran, 1);
    EXPECT_NE(log.find("exception: posted failure"), std::string::npos);
    platform::SetLogCapture(nullptr);
}

} // namespace
