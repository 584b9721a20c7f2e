// Plain windows: event dispatch with client points and key codes, the guard around every handler,
// timers, and the backing store that OnPaint and GetDC draw on.
#include <gtest/gtest.h>

#include <QWidget>
#include <stdexcept>

#include "platform/Log.h"
#include "platform/Wnd.h"
#include "platform/qt/QtWnd.h"
#include "platform/testkit/TestKit.h"

namespace {

struct Recorder : CWnd {
    std::vector<std::string> events;
    int paints = 0;
    COLORREF fill = RGB(200, 0, 0);
    int throwOnTick = 0;
    int ticks = 0;
    bool throwInPaint = false;

    void OnPaint(CDC& dc) override {
        ++paints;
        if (throwInPaint) throw std::runtime_error("paint failed");
        dc.FillSolidRect(GetClientRect(), fill);
    }
    void OnTimer(unsigned id) override {
        ++ticks;
        events.push_back("timer " + std::to_string(id));
        if (ticks == throwOnTick) throw std::runtime_error("boom");
    }
    void OnLButtonDown(unsigned f, CPoint p) override { Add("ldown", f, p); }
    void OnLButtonUp(unsigned f, CPoint p) override { Add("lup", f, p); }
    void OnLButtonDblClk(unsigned f, CPoint p) override { Add("ldbl", f, p); }
    void OnRButtonDown(unsigned f, CPoint p) override { Add("rdown", f, p); }
    void OnMouseMove(unsigned f, CPoint p) override { Add("move", f, p); }
    bool OnSetCursor() override {
        events.push_back("setcursor");
        return false;
    }
    void OnKeyDown(unsigned vk, unsigned, unsigned) override {
        events.push_back("key " + std::to_string(vk));
    }
    void OnChar(unsigned ch, unsigned, unsigned) override { events.push_back("char " + std::to_string(ch)); }
    void OnSize(int cx, int cy) override {
        events.push_back("size " + std::to_string(cx) + "x" + std::to_string(cy));
    }
    void OnDestroy() override { events.push_back("destroy"); }
    void Add(const char* what, unsigned f, CPoint p) {
        events.push_back(std::string(what) + " " + std::to_string(p.x) + "," + std::to_string(p.y) + " " +
                         std::to_string(f));
    }
    int Count(const std::string& e) const {
        return static_cast<int>(std::count(events.begin(), events.end(), e));
    }
};

struct LogCapture {
    std::string text;
    LogCapture() { platform::SetLogCapture(&text); }
    ~LogCapture() { platform::SetLogCapture(nullptr); }
};

TEST(Window, ExceptionFromTimerHandlerIsLoggedAndTheNextTickStillFires) {
    LogCapture log;
    Recorder w;
    ASSERT_TRUE(w.CreateChild(nullptr, CRect(0, 0, 50, 50), 1));
    w.throwOnTick = 1;
    w.SetTimer(3, 100);
    testkit::Clock().Advance(100);
    EXPECT_NE(log.text.find("[OnTimer] exception: boom"), std::string::npos) << log.text;
    testkit::Clock().Advance(100);
    EXPECT_EQ(w.ticks, 2);
}

TEST(Window, TimerPeriodsAreFlooredAtTenMilliseconds) {
    Recorder w;
    ASSERT_TRUE(w.CreateChild(nullptr, CRect(0, 0, 10, 10), 1));
    struct Case {
        unsigned asked, runs;
    };
    for (Case c : {Case{0, 10}, Case{1, 10}, Case{9, 10}, Case{10, 10}, Case{16, 16}}) {
        w.SetTimer(1, c.asked);
        EXPECT_EQ(testkit::Clock().TimerPeriod(&w, 1), c.runs) << c.asked;
    }
    w.SetTimer(1, 1);
    w.ticks = 0;
    testkit::Clock().Advance(9);
    EXPECT_EQ(w.ticks, 0);
    testkit::Clock().Advance(1);
    EXPECT_EQ(w.ticks, 1);
    EXPECT_TRUE(w.KillTimer(1));
    testkit::Clock().Advance(100);
    EXPECT_EQ(w.ticks, 1);
}

TEST(Window, DestroyingAWindowStopsItsTimersAndCallsOnDestroyOnce) {
    Recorder w;
    ASSERT_TRUE(w.CreateChild(nullptr, CRect(0, 0, 10, 10), 1));
    w.SetTimer(1, 20);
    w.DestroyWindow();
    EXPECT_FALSE(w.IsWindow());
    EXPECT_FALSE(testkit::Clock().HasTimer(&w, 1));
    testkit::ProcessEvents();
    EXPECT_EQ(w.Count("destroy"), 1);
}

TEST(Window, MouseEventsCarryClientPointsAndKeyFlags) {
    Recorder w;
    ASSERT_TRUE(w.CreateChild(nullptr, CRect(0, 0, 100, 80), 1));
    w.events.clear();
    testkit::SendMouse(w, testkit::Mouse::LeftDown, {12, 34}, MK_CONTROL);
    testkit::SendMouse(w, testkit::Mouse::LeftUp, {12, 34});
    testkit::SendMouse(w, testkit::Mouse::LeftDoubleClick, {5, 6});
    testkit::SendMouse(w, testkit::Mouse::RightDown, {7, 8}, MK_SHIFT);
    testkit::SendMouse(w, testkit::Mouse::Move, {40, 41}, MK_LBUTTON);
    std::vector<std::string> expected = {
        "ldown 12,34 " + std::to_string(MK_LBUTTON | MK_CONTROL),
        "lup 12,34 0",
        "ldbl 5,6 " + std::to_string(MK_LBUTTON),
        "rdown 7,8 " + std::to_string(MK_RBUTTON | MK_SHIFT),
        "setcursor",
        "move 40,41 " + std::to_string(MK_LBUTTON),
    };
    EXPECT_EQ(w.events, expected);
}

TEST(Window, KeysArriveAsVirtualKeyCodesAndCharacters) {
    Recorder w;
    ASSERT_TRUE(w.CreateChild(nullptr, CRect(0, 0, 100, 80), 1));
    w.SetFocus();
    w.events.clear();
    for (unsigned vk :
         {VK_F2, static_cast<unsigned>('A'), static_cast<unsigned>('7'), VK_SPACE, VK_LEFT, VK_TAB})
        testkit::SendKey(w, vk);
    std::vector<std::string> expected = {"key 113", "key 65",  "char 97", "key 55", "char 55",
                                         "key 32",  "char 32", "key 37",  "key 9",  "char 9"};
    EXPECT_EQ(w.events, expected);
}

TEST(Window, InvalidatePaintsTheBackingStoreAndGetDCDrawingsStayUntilTheirAreaIsPainted) {
    Recorder w;
    ASSERT_TRUE(w.CreateChild(nullptr, CRect(0, 0, 60, 40), 1));
    w.Invalidate();
    w.UpdateWindow();
    EXPECT_EQ(testkit::WindowPixel(w, 30, 20), RGB(200, 0, 0));
    int paints = w.paints;

    auto dc = w.GetDC();
    dc->FillSolidRect(CRect(0, 0, 10, 10), RGB(0, 0, 255));
    dc->FillSolidRect(CRect(40, 0, 50, 10), RGB(0, 0, 255));
    dc.reset();
    EXPECT_EQ(testkit::WindowPixel(w, 5, 5), RGB(0, 0, 255));
    EXPECT_EQ(w.paints, paints) << "showing a client DC's drawing does not repaint";

    // A partial update repaints its own area only.
    w.fill = RGB(0, 160, 0);
    w.InvalidateRect(CRect(0, 0, 20, 20));
    w.UpdateWindow();
    EXPECT_EQ(testkit::WindowPixel(w, 5, 5), RGB(0, 160, 0));
    EXPECT_EQ(testkit::WindowPixel(w, 45, 5), RGB(0, 0, 255));
    EXPECT_EQ(testkit::WindowPixel(w, 30, 30), RGB(200, 0, 0));
}

// A window that draws part of itself through a client DC while it paints.
struct TwoDCs : CWnd {
    void OnPaint(CDC& dc) override {
        dc.FillSolidRect(GetClientRect(), RGB(255, 255, 255));
        auto client = GetDC();
        client->FillSolidRect(CRect(0, 0, 5, 5), RGB(0, 0, 0));
    }
};

TEST(Window, AClientDCTakenWhilePaintingDrawsWithThePaint) {
    TwoDCs w;
    ASSERT_TRUE(w.CreateChild(nullptr, CRect(0, 0, 30, 30), 1));
    w.Invalidate();
    w.UpdateWindow();
    EXPECT_EQ(testkit::WindowPixel(w, 2, 2), RGB(0, 0, 0));
    EXPECT_EQ(testkit::WindowPixel(w, 20, 20), RGB(255, 255, 255));
    w.InvalidateRect(CRect(0, 0, 10, 10));
    w.UpdateWindow();
    EXPECT_EQ(testkit::WindowPixel(w, 2, 2), RGB(0, 0, 0)) << "a partial paint too";
}

// Covers the whole window with its own DC, its clipping dropped first, and a band along the
// bottom with a client DC.
struct WholeCover : CWnd {
    COLORREF colour = RGB(0, 0, 0);
    void OnPaint(CDC& dc) override {
        dc.IntersectClipRect(CRect(0, 0, 5, 5));
        dc.SelectClipNone();
        dc.FillSolidRect(GetClientRect(), colour);
        GetDC()->FillSolidRect(CRect(0, 30, 60, 40), colour);
    }
};

// A partial update is painted on the window's picture itself: neither a DC's own clipping nor a
// client DC taken meanwhile reaches past the invalid area.
TEST(Window, APartialUpdateDrawsNothingOutsideItsAreaWhateverTheDCs) {
    WholeCover w;
    ASSERT_TRUE(w.CreateChild(nullptr, CRect(0, 0, 60, 40), 1));
    w.Invalidate();
    w.UpdateWindow();
    w.colour = RGB(0, 160, 0);
    w.InvalidateRect(CRect(0, 0, 20, 40), false);
    w.InvalidateRect(CRect(40, 0, 50, 10), false);
    w.UpdateWindow();
    EXPECT_EQ(testkit::WindowPixel(w, 5, 5), RGB(0, 160, 0));
    EXPECT_EQ(testkit::WindowPixel(w, 5, 35), RGB(0, 160, 0)) << "the client DC within the update";
    EXPECT_EQ(testkit::WindowPixel(w, 45, 5), RGB(0, 160, 0)) << "the update's second rectangle";
    EXPECT_EQ(testkit::WindowPixel(w, 30, 5), RGB(0, 0, 0));
    EXPECT_EQ(testkit::WindowPixel(w, 45, 35), RGB(0, 0, 0)) << "the client DC outside the update";
}

// Paints only a stripe along its top, so a repaint without erasing keeps the rest of its area.
struct TopStripe : CWnd {
    COLORREF stripe = RGB(0, 0, 0);
    void OnPaint(CDC& dc) override { dc.FillSolidRect(CRect(0, 0, 60, 2), stripe); }
};

TEST(Window, EachPartialUpdateStartsFromThePictureAsItStandsThen) {
    TopStripe w;
    ASSERT_TRUE(w.CreateChild(nullptr, CRect(0, 0, 60, 40), 1));
    w.Invalidate();
    w.UpdateWindow();
    auto dc = w.GetDC();
    dc->FillSolidRect(CRect(0, 10, 60, 20), RGB(0, 0, 255));
    dc.reset();
    w.stripe = RGB(0, 160, 0);
    w.InvalidateRect(CRect(0, 0, 30, 40), false);
    w.UpdateWindow();
    EXPECT_EQ(testkit::WindowPixel(w, 5, 0), RGB(0, 160, 0));
    EXPECT_EQ(testkit::WindowPixel(w, 5, 15), RGB(0, 0, 255));
    // A drawing between two partial updates is what the second one starts from.
    dc = w.GetDC();
    dc->FillSolidRect(CRect(0, 10, 60, 20), RGB(255, 255, 0));
    dc.reset();
    w.stripe = RGB(160, 0, 0);
    w.InvalidateRect(CRect(0, 0, 40, 40), false);
    w.UpdateWindow();
    EXPECT_EQ(testkit::WindowPixel(w, 5, 0), RGB(160, 0, 0));
    EXPECT_EQ(testkit::WindowPixel(w, 5, 15), RGB(255, 255, 0));
    EXPECT_EQ(testkit::WindowPixel(w, 50, 0), RGB(0, 0, 0)) << "outside both updates";
    EXPECT_EQ(testkit::WindowPixel(w, 50, 15), RGB(255, 255, 0));
}

// Text in each alignment, a wrapped and a single-line DrawText, an opaque run and a frame, all in
// one colour: a partial update skips what lies wholly outside it and must draw the rest as a whole
// paint does, glyphs that only reach into the update included.
struct TextTable : CWnd {
    COLORREF ink = RGB(0, 0, 0);
    void OnPaint(CDC& dc) override {
        dc.FillSolidRect(GetClientRect(), RGB(255, 255, 255));
        dc.SelectFont(CFont("Arial", -22, FW_BOLD));
        dc.SetTextColor(ink);
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextAlign(TA_CENTER | TA_BASELINE);
        dc.TextOut(60, 30, "Wygj");
        dc.SetTextAlign(TA_RIGHT | TA_BOTTOM);
        dc.TextOut(118, 70, "qÅ");
        dc.SetTextAlign(TA_LEFT | TA_TOP);
        dc.SetBkMode(OPAQUE);
        dc.SetBkColor(RGB(0, 200, 200));
        dc.TextOut(2, 72, "fly");
        dc.SetBkMode(TRANSPARENT);
        CRect wrapped(4, 96, 80, 140);
        dc.DrawText("Jag Ögon", wrapped, DT_WORDBREAK);
        CRect one(60, 100, 118, 118);
        dc.DrawText("gy", one, DT_SINGLELINE | DT_VCENTER | DT_CENTER | DT_NOCLIP);
        dc.FrameRect(CRect(90, 124, 118, 140), CBrush(ink));
    }
};

TEST(Window, APartialUpdateDrawsWhatAWholePaintDrawsWithinIt) {
    const CRect client(0, 0, 120, 144);
    TextTable w;
    ASSERT_TRUE(w.CreateChild(nullptr, client, 1));
    const auto picture = [&w, &client] {
        std::vector<COLORREF> px;
        for (int y = client.top; y < client.bottom; ++y)
            for (int x = client.left; x < client.right; ++x) px.push_back(testkit::WindowPixel(w, x, y));
        return px;
    };
    w.ink = RGB(200, 0, 0);
    w.Invalidate();
    w.UpdateWindow();
    const std::vector<COLORREF> red = picture();
    w.ink = RGB(0, 0, 160);
    w.Invalidate();
    w.UpdateWindow();
    const std::vector<COLORREF> blue = picture();
    ASSERT_NE(red, blue);
    // Thin bands, each cutting through the edges of glyphs whose cells lie mostly outside them.
    const CRect bands[] = {{0, 31, 120, 34}, {58, 0, 61, 144}, {0, 69, 120, 71}, {117, 0, 118, 144},
                           {0, 118, 120, 121}, {20, 0, 22, 144}, {0, 0, 120, 1}, {89, 123, 91, 125}};
    for (const CRect& band : bands) {
        w.ink = RGB(200, 0, 0);
        w.Invalidate();
        w.UpdateWindow();
        w.ink = RGB(0, 0, 160);
        w.InvalidateRect(band, false);
        w.UpdateWindow();
        const std::vector<COLORREF> now = picture();
        int wrong = 0;
        for (int y = client.top; y < client.bottom; ++y)
            for (int x = client.left; x < client.right; ++x) {
                const auto i = static_cast<std::size_t>(y * client.Width() + x);
                const bool inside = band.PtInRect(CPoint(x, y));
                wrong += now[i] != (inside ? blue : red)[i];
            }
        EXPECT_EQ(wrong, 0) << "band " << band.left << "," << band.top << " " << band.right << "," << band.bottom;
    }
}

// A window's picture is made anew, uncleared, when it grows: the first paint clears what its
// OnPaint leaves, unless the window said its OnPaint covers every pixel.
TEST(Window, AGrownWindowShowsItsBackgroundWhereOnPaintDoesNotDrawUnlessItPaintsOpaque) {
    TopStripe w;
    ASSERT_TRUE(w.CreateChild(nullptr, CRect(0, 0, 60, 40), 1));
    w.Invalidate();
    w.UpdateWindow();
    auto dc = w.GetDC();
    dc->FillSolidRect(CRect(0, 0, 60, 40), RGB(0, 0, 255));
    dc.reset();
    w.MoveWindow(0, 0, 400, 300);
    testkit::ProcessEvents();
    w.UpdateWindow();
    const CRect grown = w.GetClientRect();
    ASSERT_GT(grown.Width() * grown.Height(), 60 * 40 * 20);
    EXPECT_EQ(testkit::WindowPixel(w, 5, 0), RGB(0, 0, 0));
    for (const CPoint p : {CPoint(5, 20), CPoint(200, 150), CPoint(grown.right - 1, grown.bottom - 1)})
        EXPECT_EQ(testkit::WindowPixel(w, p.x, p.y), RGB(255, 255, 255)) << p.x << "," << p.y;

    // An opaque window's repaint is not cleared first: what its OnPaint leaves stays as it was.
    w.SetOpaquePaint();
    dc = w.GetDC();
    dc->FillSolidRect(CRect(0, 0, 400, 300), RGB(0, 0, 255));
    dc.reset();
    w.stripe = RGB(0, 160, 0);
    w.Invalidate();
    w.UpdateWindow();
    EXPECT_EQ(testkit::WindowPixel(w, 5, 0), RGB(0, 160, 0));
    EXPECT_EQ(testkit::WindowPixel(w, 200, 150), RGB(0, 0, 255));
}

TEST(Window, AnExceptionWhilePaintingDropsThatPaintOnly) {
    LogCapture log;
    Recorder w;
    ASSERT_TRUE(w.CreateChild(nullptr, CRect(0, 0, 20, 20), 1));
    w.throwInPaint = true;
    w.Invalidate();
    w.UpdateWindow();
    EXPECT_NE(log.text.find("[OnPaint] exception: paint failed"), std::string::npos);
    w.throwInPaint = false;
    w.Invalidate();
    w.UpdateWindow();
    EXPECT_EQ(testkit::WindowPixel(w, 10, 10), RGB(200, 0, 0));
}

struct SelfDestroying : CWnd {
    void OnLButtonDown(unsigned, CPoint) override { DestroyWindow(); }
    void OnLButtonUp(unsigned, CPoint) override { ++ups; }
    int ups = 0;
};

TEST(Window, AWindowMayDestroyItselfInsideItsOwnHandler) {
    SelfDestroying w;
    ASSERT_TRUE(w.CreateChild(nullptr, CRect(0, 0, 20, 20), 1));
    testkit::ClickAt(w, {3, 3});
    EXPECT_FALSE(w.IsWindow());
    EXPECT_EQ(w.ups, 0);
    testkit::ProcessEvents();
}

TEST(Window, ChildrenLiveInTheirParentsClientAreaAndReportSizeChanges) {
    Recorder parent, child;
    ASSERT_TRUE(parent.CreateChild(nullptr, CRect(0, 0, 200, 100), 1));
    ASSERT_TRUE(child.CreateChild(&parent, CRect(10, 20, 60, 50), 7));
    EXPECT_EQ(child.GetParent(), &parent);
    EXPECT_EQ(child.GetDlgCtrlID(), 7);
    EXPECT_EQ(child.GetClientRect(), CRect(0, 0, 50, 30));
    child.events.clear();
    child.MoveWindow(0, 0, 80, 40);
    testkit::ProcessEvents();
    EXPECT_EQ(child.GetClientRect(), CRect(0, 0, 80, 40));
    EXPECT_EQ(child.Count("size 80x40"), 1);
    parent.DestroyWindow();
    EXPECT_FALSE(child.IsWindow());
    EXPECT_EQ(child.Count("destroy"), 1);
}

struct HandOverLeftHalf : CWnd {
    bool OnSetCursor() override {
        if (GetCursorPos().x >= 50 && !forced) return false;
        platform::SetCursor(CCursor::Hand());
        return true;
    }
    bool forced = false;
};

TEST(Window, SetCursorInTheSetCursorHandlerAppliesToTheWindowUnderTheMouse) {
    HandOverLeftHalf w;
    ASSERT_TRUE(w.CreateChild(nullptr, CRect(0, 0, 100, 20), 1));
    QWidget* q = w.impl()->widget;
    w.forced = true;
    testkit::SendMouse(w, testkit::Mouse::Move, {10, 10});
    EXPECT_EQ(q->cursor().shape(), Qt::PointingHandCursor);
    w.forced = false;
    QCursor::setPos(q->mapToGlobal(QPoint(80, 10)));
    testkit::SendMouse(w, testkit::Mouse::Move, {80, 10});
    EXPECT_EQ(q->cursor().shape(), Qt::ArrowCursor) << "nobody set it: the class cursor";
}

struct CursorWatcher : CWnd {
    std::vector<CPoint> seen;
    bool OnSetCursor() override {
        seen.push_back(GetCursorPos());
        return false;
    }
};

// The handler learns where the event has the mouse, not where the display's pointer is by now.
TEST(Window, TheSetCursorHandlerSeesTheMouseWhereItsMoveHasIt) {
    CursorWatcher w;
    ASSERT_TRUE(w.CreateChild(nullptr, CRect(0, 0, 100, 50), 1));
    QWidget* q = w.impl()->widget;
    QCursor::setPos(q->mapToGlobal(QPoint(90, 40)));
    testkit::SendMouse(w, testkit::Mouse::Move, {12, 7});
    ASSERT_FALSE(w.seen.empty());
    EXPECT_EQ(w.seen.back(), CPoint(12, 7));
    EXPECT_EQ(w.GetCursorPos(), CPoint(90, 40)) << "outside the handler: the pointer itself";
}

TEST(Window, CursorsLoadFromPictureFilesAndAMissingFileGivesAnEmptyCursor) {
    testkit::TempDir dir;
    CMemoryDC pic(16, 16, RGB(0, 0, 0));
    ASSERT_TRUE(pic.SavePng(dir.path() + "hand.png"));
    EXPECT_FALSE(CCursor::FromFile(dir.path() + "hand.png", 3, 4).IsNull());
    EXPECT_TRUE(CCursor::FromFile(dir.path() + "missing.cur", 0, 0).IsNull());
    EXPECT_FALSE(CCursor::Arrow().IsNull());
}

// The start-up makes the table's cursors without reading their pictures.
TEST(Window, ACursorPictureIsReadWhenTheCursorIsFirstUsedAndItsCopiesShareIt) {
    testkit::TempDir dir;
    const CCursor early = CCursor::FromFile(dir.path() + "late.png", 3, 4);
    const CCursor copy = early;
    CMemoryDC pic(16, 16, RGB(0, 0, 0));
    ASSERT_TRUE(pic.SavePng(dir.path() + "late.png"));
    EXPECT_FALSE(copy.IsNull());
    EXPECT_FALSE(early.IsNull());
    EXPECT_EQ(early.impl()->Get().hotSpot(), QPoint(3, 4));
    EXPECT_EQ(early.impl(), copy.impl()) << "read once for both";
}

} // namespace
