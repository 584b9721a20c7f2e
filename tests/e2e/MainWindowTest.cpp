// The real start-up on the offscreen platform: the main window as a player first sees it.
#include <gtest/gtest.h>

#include "app/MainFrame.h"
#include "app/PlenvoApp.h"
#include "platform/testkit/TestKit.h"
#include "view/PlenvoView.h"

namespace {

TEST(MainWindow, StartUpShowsTheFixedSizeFrameWithTheEmptyTable) {
    testkit::Facts().screenW = 1280;
    CPlenvoApp app;
    ASSERT_TRUE(app.InitInstance());
    CMainFrame* frame = app.MainFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetWindowText(), "Morvanti Games");
    EXPECT_TRUE(frame->IsWindowVisible());
    EXPECT_FALSE(frame->IsBarVisible(&frame->ChatBar()));
    EXPECT_FALSE(frame->IsBarVisible(&frame->InfoBar()));

    CPlenvoView* view = app.View();
    ASSERT_NE(view, nullptr);
    const CRect client = view->GetClientRect();
    // The whole table of the large layout is visible, its felt green in the middle.
    EXPECT_EQ(client.Size(), CSize(1024, 740));
    const COLORREF centre = testkit::WindowPixel(*view, client.Width() / 2, client.Height() / 2);
    EXPECT_GT(GetGValue(centre), GetRValue(centre) + 60);
    EXPECT_GT(GetGValue(centre), GetBValue(centre) + 60);

    EXPECT_TRUE(testkit::SaveWindowPng(*frame, "main-window.png"));
}

} // namespace
