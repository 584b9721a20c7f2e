// Modal runs on the manual clock: they nest inside timer steps, other windows' timers keep firing
// in them, and they end from anywhere.
#include <gtest/gtest.h>

#include "platform/App.h"
#include "platform/Dialog.h"
#include "platform/testkit/TestKit.h"

namespace {

constexpr int kBox = 9201;
constexpr int kInner = 9202;

void RegisterModalTemplates() {
    using K = ControlKind;
    platform::RegisterDialogTemplate(
        {kBox,
         120,
         40,
         "Box",
         "MS Sans Serif",
         8,
         dlg::Caption | dlg::SysMenu,
         {{IDOK, K::PushButton, 10, 10, 50, 14, "OK", ctl::Default | ctl::TabStop},
          {IDCANCEL, K::PushButton, 60, 10, 50, 14, "Cancel", ctl::TabStop},
          {1003, K::PushButton, 10, 25, 50, 12, "Go", ctl::TabStop}}});
    platform::RegisterDialogTemplate({kInner,
                                      80,
                                      30,
                                      "Inner",
                                      "MS Sans Serif",
                                      8,
                                      dlg::Caption,
                                      {{IDOK, K::PushButton, 10, 10, 50, 14, "OK", ctl::Default}}});
}

class Modal : public ::testing::Test {
protected:
    void SetUp() override { RegisterModalTemplates(); }
};

struct Box : CDialog {
    explicit Box(int id = kBox) : CDialog(id) {}
    std::function<void(Box&)> init;
    std::function<void(Box&, unsigned)> timer;
    bool shownDuringInit = true;
    int destroys = 0;
    bool OnInitDialog() override {
        shownDuringInit = IsWindowVisible();
        if (init) init(*this);
        return true;
    }
    void OnTimer(unsigned id) override {
        if (timer) timer(*this, id);
    }
    void OnDestroy() override { ++destroys; }
};

// The table view: a window with a fast timer whose steps may open modal dialogs.
struct View : CWnd {
    std::function<void(View&, unsigned)> step;
    std::vector<std::uint64_t> ticks;
    void OnTimer(unsigned id) override {
        ticks.push_back(testkit::Clock().NowMs());
        if (step) step(*this, id);
    }
};

TEST_F(Modal, ADialogOpenedFromATimerStepRunsWhileThatTimerKeepsFiring) {
    View view;
    ASSERT_TRUE(view.CreateChild(nullptr, CRect(0, 0, 100, 100), 1));
    view.SetTimer(1, 16);
    Box box;
    int result = 0;
    int ticksWhenOpened = 0;
    int ticksWhenClosed = 0;
    view.step = [&](View& v, unsigned) {
        if (v.ticks.size() != 3) return;
        ticksWhenOpened = static_cast<int>(v.ticks.size());
        result = box.DoModal(); // inside the third tick
        ticksWhenClosed = static_cast<int>(v.ticks.size());
    };
    // A second window ends the box from its own timer after a second.
    View other;
    ASSERT_TRUE(other.CreateChild(nullptr, CRect(0, 0, 10, 10), 2));
    other.step = [&](View&, unsigned) {
        if (box.IsModalRunning()) box.EndDialog(42);
    };
    other.SetTimer(9, 1000);

    testkit::Clock().Advance(2000);
    EXPECT_EQ(result, 42);
    EXPECT_EQ(ticksWhenOpened, 3);
    // From 48 ms to 1000 ms the view's timer went on inside the box's loop.
    EXPECT_GE(ticksWhenClosed, 3 + (1000 - 48) / 16);
    EXPECT_EQ(testkit::Script().opened, std::vector<int>{kBox});
    EXPECT_EQ(testkit::Clock().ModalDepth(), 0);
    EXPECT_EQ(testkit::Clock().NowMs(), 2000u);
    EXPECT_EQ(view.ticks.size(), 2000u / 16);
}

TEST_F(Modal, EndDialogDuringInitNeverShowsTheDialogAndReturnsTheResult) {
    Box box;
    box.init = [](Box& b) { b.EndDialog(7); };
    EXPECT_EQ(box.DoModal(), 7);
    EXPECT_FALSE(box.shownDuringInit);
    EXPECT_TRUE(testkit::Script().opened.empty()) << "never shown";
    EXPECT_EQ(box.destroys, 1);
    EXPECT_FALSE(box.IsWindow());
}

TEST_F(Modal, AModalInsideAModalEndsFirstAndBothReturnTheirResults) {
    Box outer;
    Box inner(kInner);
    int innerResult = 0;
    int depthInside = 0;
    testkit::Script().Do(kBox, [&](CDialog&) { innerResult = inner.DoModal(); });
    testkit::Script().Do(kInner, [&](CDialog& d) {
        depthInside = testkit::Clock().ModalDepth();
        EXPECT_TRUE(outer.IsModalRunning());
        d.ClickControl(IDOK);
    });
    testkit::Script().Press(kBox, IDCANCEL, 0); // a second answer for the next showing
    EXPECT_EQ(outer.DoModal(), IDCANCEL) << "nothing ended the outer box, the clock gave up";
    EXPECT_EQ(innerResult, IDOK);
    EXPECT_EQ(depthInside, 2);
    EXPECT_EQ(testkit::Script().opened, (std::vector<int>{kBox, kInner}));
    EXPECT_EQ(testkit::Script().abandoned, std::vector<int>{kBox});
    // The answer left over is for the next showing.
    EXPECT_EQ(outer.DoModal(), IDCANCEL);
    EXPECT_EQ(testkit::Script().abandoned.size(), 1u);
}

TEST_F(Modal, AScriptedPressWaitsForItsDelayWhileTimersRun) {
    View view;
    ASSERT_TRUE(view.CreateChild(nullptr, CRect(0, 0, 10, 10), 1));
    view.SetTimer(1, 100);
    Box box;
    std::uint64_t pressedAt = 0;
    testkit::Script().Do(
        kBox,
        [&](CDialog& d) {
            pressedAt = testkit::Clock().NowMs();
            d.ClickControl(IDOK);
        },
        450);
    testkit::Clock().Advance(50);
    EXPECT_EQ(box.DoModal(), IDOK);
    EXPECT_EQ(pressedAt, 500u);
    EXPECT_EQ(view.ticks, (std::vector<std::uint64_t>{100, 200, 300, 400}));
}

TEST_F(Modal, AnUnendedDialogIsAbandonedAtTheLimit) {
    testkit::Clock().modalLimitMs = 5000;
    Box box;
    int ownTicks = 0;
    box.init = [](Box& b) { b.SetTimer(1, 1000); };
    box.timer = [&](Box&, unsigned) { ++ownTicks; };
    EXPECT_EQ(box.DoModal(), IDCANCEL);
    EXPECT_EQ(testkit::Script().abandoned, std::vector<int>{kBox});
    EXPECT_EQ(ownTicks, 5);
    EXPECT_EQ(testkit::Clock().NowMs(), 5000u);
    EXPECT_FALSE(testkit::Clock().HasTimer(&box, 1)) << "a dialog's timers end with its window";
}

TEST_F(Modal, ACountdownOfTheDialogsOwnTimerEndsIt) {
    Box box;
    int left = 15;
    box.init = [](Box& b) { b.SetTimer(1, 1000); };
    box.timer = [&](Box& b, unsigned) {
        if (--left <= 0) b.EndDialog(IDOK);
    };
    EXPECT_EQ(box.DoModal(), IDOK);
    EXPECT_EQ(testkit::Clock().NowMs(), 15000u);
}

TEST_F(Modal, ADialogDeletedInsideItsOwnLoopReturnsCancel) {
    View view;
    ASSERT_TRUE(view.CreateChild(nullptr, CRect(0, 0, 10, 10), 1));
    auto* box = new Box;
    view.step = [&](View&, unsigned) {
        delete box;
        box = nullptr;
    };
    view.SetTimer(1, 100);
    EXPECT_EQ(box->DoModal(), IDCANCEL);
    EXPECT_EQ(box, nullptr);
    view.KillTimer(1);
}

TEST_F(Modal, DestroyingTheWindowOfARunningDialogEndsItAsCancelled) {
    Box box;
    testkit::Script().Do(kBox, [](CDialog& d) { d.DestroyWindow(); });
    EXPECT_EQ(box.DoModal(), IDCANCEL);
    EXPECT_EQ(box.destroys, 1);
}

// The desktop's own loop: Qt never fires a timer inside its own handler, so the platform re-arms
// window timers before their handlers run. Ends by counting ticks, not by waiting for a time.
TEST_F(Modal, OnTheDesktopLoopATimerKeepsFiringInsideAModalItsHandlerOpened) {
    platform::SetEventBackend(nullptr);
    View view;
    ASSERT_TRUE(view.CreateChild(nullptr, CRect(0, 0, 10, 10), 1));
    Box box;
    int result = 0;
    std::size_t opened = 0;
    view.step = [&](View& v, unsigned) {
        if (v.ticks.size() == 2) {
            opened = v.ticks.size();
            result = box.DoModal();
            platform::Quit(0);
        } else if (box.IsModalRunning() && v.ticks.size() >= opened + 3) {
            box.EndDialog(IDOK); // from inside the loop, three ticks later
        }
    };
    view.SetTimer(1, 10);
    platform::RunApplication(0, nullptr, [] { return true; });
    view.KillTimer(1);
    platform::SetEventBackend(&testkit::Clock());
    EXPECT_EQ(result, IDOK);
    EXPECT_GE(view.ticks.size(), opened + 3);
}

TEST_F(Modal, ADialogCannotRunTwiceAtOnce) {
    Box box;
    int again = 0;
    testkit::Script().Do(kBox, [&](CDialog& d) {
        again = box.DoModal();
        d.EndDialog(IDOK);
    });
    EXPECT_EQ(box.DoModal(), IDOK);
    EXPECT_EQ(again, -1);
}

} // namespace
