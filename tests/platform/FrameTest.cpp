// The main frame: fixed size, menus brought up to date as they open, commands routed to the view
// first, accelerators, and the docked bars.
#include <gtest/gtest.h>

#include <QScreen>

#include <QWidget>
#include <cstdlib>

#include "platform/App.h"
#include "platform/Frame.h"
#include "platform/qt/QtWnd.h"
#include "platform/testkit/TestKit.h"

namespace {

constexpr int kBottomBar = 9301;
constexpr int kRightBar = 9302;
constexpr int kModal = 9303;
constexpr int kPlaced = 9304;
constexpr int ID_NEW = 101, ID_EXIT = 102, ID_SOUND = 201, ID_DEEP = 301, ID_BAR_BUTTON = 501;

const std::vector<MenuItem> kMenu = {
    {0, "&File", {{ID_NEW, "&New\tF2", {}}, {0, "", {}}, {ID_EXIT, "E&xit", {}}}},
    {0, "&Options", {{ID_SOUND, "Sound", {}}, {0, "More", {{ID_DEEP, "Deep", {}}}}}},
};
const std::vector<Accelerator> kAccelerators = {{VK_F2, 0, ID_NEW}, {'S', acc::Ctrl, ID_SOUND}};

void RegisterBarTemplates() {
    using K = ControlKind;
    platform::RegisterDialogTemplate({kBottomBar,
                                      200,
                                      30,
                                      "",
                                      "MS Sans Serif",
                                      8,
                                      dlg::Child,
                                      {{ID_BAR_BUTTON, K::PushButton, 4, 4, 40, 14, "Send", ctl::TabStop}}});
    platform::RegisterDialogTemplate({kRightBar, 60, 100, "", "MS Sans Serif", 8, dlg::Child, {}});
    platform::RegisterDialogTemplate({kModal,
                                      80,
                                      30,
                                      "Modal",
                                      "MS Sans Serif",
                                      8,
                                      dlg::Caption,
                                      {{IDOK, K::PushButton, 10, 10, 50, 14, "OK", ctl::Default}}});
    DialogTemplate placed{kPlaced, 87, 150, "Bidding", "MS Sans Serif", 10, dlg::Caption | dlg::SysMenu, {}};
    placed.placed = true;
    placed.x = 150;
    placed.y = 44;
    platform::RegisterDialogTemplate(placed);
}

struct CommandView : CWnd {
    std::vector<int> commands;
    int updates = 0;
    bool soundOn = true;
    int destroys = 0;
    bool OnCommand(int id) override {
        commands.push_back(id);
        return id == ID_NEW;
    }
    void OnUpdateCommandUI(CCmdUI& cmd) override {
        ++updates;
        if (cmd.m_nID == ID_NEW) cmd.SetText("New game\tF2");
        if (cmd.m_nID == ID_SOUND) {
            cmd.Enable(soundOn);
            cmd.SetCheck(soundOn);
        }
        if (cmd.m_nID == ID_DEEP) cmd.SetText("Deeper");
    }
    void OnPaint(CDC& dc) override { dc.FillSolidRect(GetClientRect(), RGB(0, 110, 40)); }
    void OnDestroy() override { ++destroys; }
};

struct Frame : CFrameWnd {
    std::vector<int> commands;
    bool OnCommand(int id) override {
        commands.push_back(id);
        return CFrameWnd::OnCommand(id) || id == ID_EXIT;
    }
    void OnUpdateCommandUI(CCmdUI& cmd) override {
        CFrameWnd::OnUpdateCommandUI(cmd);
        if (cmd.m_nID == ID_EXIT) cmd.SetText("Quit");
    }
};

class Frames : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterBarTemplates();
        ASSERT_TRUE(frame.CreateFrame("Morvanti Games", kMenu, kAccelerators));
        ASSERT_TRUE(view.CreateChild(&frame, CRect(0, 0, 10, 10), 59648));
        frame.SetView(&view);
        frame.SetFrameSize(798, 569);
        frame.ShowWindow(SW_SHOW);
        testkit::ProcessEvents();
    }
    Frame frame;
    CommandView view;
};

TEST_F(Frames, TheFrameKeepsTheSizeSetAndHasNoMaximizeBox) {
    EXPECT_EQ(frame.GetWindowRect().Size(), CSize(798, 569));
    QWidget* w = frame.impl()->widget;
    EXPECT_EQ(w->minimumSize(), w->maximumSize()) << "not resizable";
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(w->windowFlags() & Qt::WindowMinimizeButtonHint);
    w->resize(900, 700);
    EXPECT_EQ(frame.GetWindowRect().Size(), CSize(798, 569));
    frame.SetFrameSize(1024, 740);
    EXPECT_EQ(frame.GetWindowRect().Size(), CSize(1024, 740));
    // The view fills the client area below the menu bar.
    CRect client = frame.GetClientRect();
    EXPECT_GT(client.Width(), 1000);
    EXPECT_LE(client.Width(), 1024);
    EXPECT_LT(client.Height(), 740 - 10) << "less the caption and the menu bar";
    EXPECT_EQ(view.GetClientRect(), client);
}

TEST_F(Frames, AFrameThatGrowsStaysOnItsScreen) {
    QWidget* w = frame.impl()->widget;
    ASSERT_NE(w->screen(), nullptr);
    const QRect screen = w->screen()->availableGeometry();
    // Placed for a small table near the right edge, then grown past it.
    frame.SetFrameSize(300, 200);
    w->move(screen.right() - 320, screen.bottom() - 220);
    testkit::ProcessEvents();
    frame.SetFrameSize(std::min(500, screen.width()), std::min(400, screen.height()));
    testkit::ProcessEvents();
    EXPECT_TRUE(screen.contains(w->frameGeometry())) << "the frame at " << w->frameGeometry().x() << ", "
                                                     << w->frameGeometry().y() << " left the screen";
}

TEST_F(Frames, MenuUpdateHandlersRunWhenAPopupOpensAndSetTheItems) {
    EXPECT_FALSE(frame.MenuItemState(ID_NEW).m_textSet);
    ASSERT_TRUE(testkit::OpenMenu(frame, 0));
    EXPECT_EQ(frame.MenuItemState(ID_NEW).m_text, "New game\tF2");
    EXPECT_EQ(frame.MenuItemState(ID_EXIT).m_text, "Quit");
    int updates = view.updates;
    EXPECT_EQ(updates, 2) << "the view is asked for every item of the popup";

    view.soundOn = false;
    testkit::OpenMenu(frame, 1);
    CCmdUI sound = frame.MenuItemState(ID_SOUND);
    EXPECT_FALSE(sound.m_enabled);
    EXPECT_FALSE(sound.m_checked);
    EXPECT_FALSE(testkit::ChooseMenuCommand(frame, ID_SOUND)) << "a disabled item cannot be chosen";
    view.soundOn = true;
    EXPECT_TRUE(testkit::ChooseMenuCommand(frame, ID_SOUND));
    EXPECT_TRUE(frame.MenuItemState(ID_SOUND).m_checked);

    EXPECT_TRUE(testkit::ChooseMenuCommand(frame, ID_DEEP));
    EXPECT_EQ(frame.MenuItemState(ID_DEEP).m_text, "Deeper");

    frame.SetMenuPopupText(1, "&Settings");
    EXPECT_EQ(frame.Menu()[1].text, "&Settings");
}

TEST_F(Frames, CommandsGoToTheViewFirstThenToTheFrame) {
    EXPECT_TRUE(testkit::ChooseMenuCommand(frame, ID_NEW));
    EXPECT_EQ(view.commands, std::vector<int>{ID_NEW});
    EXPECT_TRUE(frame.commands.empty());
    EXPECT_TRUE(testkit::ChooseMenuCommand(frame, ID_EXIT));
    EXPECT_EQ(view.commands, (std::vector<int>{ID_NEW, ID_EXIT})) << "asked once";
    EXPECT_EQ(frame.commands, std::vector<int>{ID_EXIT});
    // A command sent to the frame itself still reaches the view through the base.
    EXPECT_TRUE(frame.OnCommand(ID_NEW));
    EXPECT_EQ(view.commands.back(), ID_NEW);
}

TEST_F(Frames, AcceleratorsTriggerCommandsButNotInsideAModalLoop) {
    view.SetFocus();
    testkit::SendKey(view, VK_F2);
    EXPECT_EQ(view.commands, std::vector<int>{ID_NEW});
    testkit::SendKey(view, 'S', acc::Ctrl);
    EXPECT_EQ(view.commands, (std::vector<int>{ID_NEW, ID_SOUND}));
    EXPECT_EQ(frame.commands, std::vector<int>{ID_SOUND});
    testkit::SendKey(view, 'S');
    EXPECT_EQ(frame.commands.size(), 1u) << "modifiers must match";

    CDialog dlg(kModal, &frame);
    testkit::Script().Do(kModal, [&](CDialog& d) {
        testkit::SendKey(d, VK_F2);
        d.EndDialog(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(view.commands.size(), 2u);
}

TEST_F(Frames, BarsStartHiddenAndShowingOneGivesTheViewLessRoom) {
    CDialogBar bottom(kBottomBar), right(kRightBar);
    ASSERT_TRUE(bottom.Create(&frame, DockSide::Bottom));
    ASSERT_TRUE(right.Create(&frame, DockSide::Right));
    testkit::ProcessEvents();
    EXPECT_FALSE(frame.IsBarVisible(&bottom));
    EXPECT_FALSE(frame.IsBarVisible(&right));
    CRect client = frame.GetClientRect();
    EXPECT_EQ(view.GetClientRect(), client);

    frame.ShowControlBar(&bottom, true);
    CSize b = bottom.BarSize();
    EXPECT_EQ(bottom.GetClientRect(), CRect(0, 0, client.Width(), b.cy)) << "a bottom bar spans the frame";
    EXPECT_EQ(view.GetClientRect(), CRect(0, 0, client.Width(), client.Height() - b.cy));

    frame.ShowControlBar(&right, true);
    CSize r = right.BarSize();
    EXPECT_EQ(view.GetClientRect(), CRect(0, 0, client.Width() - r.cx, client.Height() - b.cy));
    EXPECT_EQ(right.GetClientRect().Height(), client.Height() - b.cy);

    bottom.Float(CPoint(100, 100));
    EXPECT_TRUE(bottom.IsFloating());
    EXPECT_EQ(view.GetClientRect(), CRect(0, 0, client.Width() - r.cx, client.Height()));
    frame.DockControlBar(&bottom);
    EXPECT_FALSE(bottom.IsFloating());
    EXPECT_EQ(view.GetClientRect().Height(), client.Height() - b.cy);

    frame.ShowControlBar(&right, false);
    frame.ShowControlBar(&bottom, false);
    EXPECT_EQ(view.GetClientRect(), client);
}

TEST_F(Frames, ABarsButtonsAreCommandsOfTheFrame) {
    CDialogBar bar(kBottomBar);
    ASSERT_TRUE(bar.Create(&frame, DockSide::Bottom));
    frame.ShowControlBar(&bar, true);
    EXPECT_TRUE(bar.ClickControl(ID_BAR_BUTTON));
    EXPECT_EQ(view.commands, std::vector<int>{ID_BAR_BUTTON});
    EXPECT_EQ(frame.commands, std::vector<int>{ID_BAR_BUTTON});
}

TEST_F(Frames, ClosingTheMainWindowDestroysTheViewAndForgetsTheMainWindow) {
    platform::SetMainWindow(&frame);
    CDialogBar bar(kBottomBar);
    ASSERT_TRUE(bar.Create(&frame, DockSide::Bottom));
    ASSERT_TRUE(testkit::CloseWindow(frame));
    EXPECT_FALSE(frame.IsWindow());
    EXPECT_FALSE(view.IsWindow());
    EXPECT_FALSE(bar.IsWindow());
    EXPECT_EQ(view.destroys, 1);
    EXPECT_EQ(platform::MainWindow(), nullptr);
}

TEST(Application, RunsUntilTheMainWindowClosesOrEndsAtOnceWhenStartUpFails) {
    EXPECT_EQ(platform::RunApplication(0, nullptr, [] { return false; }), 1);
    EXPECT_EQ(platform::RunApplication(0, nullptr,
                                       [] {
                                           platform::Quit(3);
                                           return true;
                                       }),
              3);
    Frame frame;
    int code = platform::RunApplication(0, nullptr, [&] {
        if (!frame.CreateFrame("Main", kMenu, kAccelerators)) return false;
        platform::SetMainWindow(&frame);
        frame.ShowWindow(SW_SHOW);
        platform::PostToGuiThread([&] { testkit::CloseWindow(frame); });
        return true;
    });
    EXPECT_EQ(code, 0);
    EXPECT_FALSE(frame.IsWindow());
}

TEST_F(Frames, TheFrameRendersWithItsMenuBarAndBars) {
    CDialogBar bar(kBottomBar);
    ASSERT_TRUE(bar.Create(&frame, DockSide::Bottom));
    frame.ShowControlBar(&bar, true);
    view.Invalidate();
    testkit::TempDir dir;
    ASSERT_TRUE(testkit::SaveWindowPng(frame, dir.path() + "frame.png"));
    EXPECT_EQ(testkit::WindowPixel(view, 20, 20), RGB(0, 110, 40));
    if (const char* keep = std::getenv("MG_KEEP_SCREENSHOTS"))
        testkit::SaveWindowPng(frame, std::string(keep) + "/frame.png");
}

TEST_F(Frames, APlacedDialogOpensAtItsPointOfTheOwnersClientAreaTheOthersCentred) {
    frame.SetFrameSize(1024, 740);
    testkit::ProcessEvents();
    // The view fills the client area: its top left on the screen is the client's.
    const CPoint client = view.GetWindowRect().TopLeft();
    const CPoint offset = CDialog(kPlaced).MapDialogRect(CRect(150, 44, 150, 44)).TopLeft();
    ASSERT_GT(offset.x, 150);
    const CPoint expected(client.x + offset.x, client.y + offset.y);
    const CRect owner = frame.GetWindowRect();
    struct Case {
        CWnd* parent;
        int id;
    };
    for (const Case c : {Case{&frame, kPlaced}, Case{nullptr, kPlaced}, Case{&frame, kModal}}) {
        platform::SetMainWindow(&frame);
        CRect at;
        testkit::Script().Do(c.id, [&](CDialog& d) {
            at = d.GetWindowRect();
            d.EndDialog(IDOK);
        });
        CDialog dlg(c.id, c.parent);
        EXPECT_EQ(dlg.DoModal(), IDOK);
        if (c.id == kPlaced) {
            EXPECT_EQ(at.TopLeft(), expected) << (c.parent ? "owner" : "main window");
        } else {
            EXPECT_LE(std::abs(at.CenterPoint().x - owner.CenterPoint().x), 4);
            EXPECT_LE(std::abs(at.CenterPoint().y - owner.CenterPoint().y), 4);
        }
    }
    platform::SetMainWindow(nullptr);
}

} // namespace
