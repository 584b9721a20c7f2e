// Captions of dialog controls that do not fit their control are shown in a smaller size of the
// control's font, and get the font back when a text that fits comes.
#include <gtest/gtest.h>

#include "platform/Dialog.h"
#include "platform/testkit/TestKit.h"

namespace {

constexpr int kCaptions = 9201;
constexpr int kButton = 1001, kCheck = 1002, kRadio = 1003, kGroup = 1004, kLine = 1005, kWrapped = 1006;
constexpr int kOwner = 1007, kEdit = 1008;

void RegisterTemplate() {
    using K = ControlKind;
    platform::RegisterDialogTemplate({kCaptions,
                                      200,
                                      150,
                                      "Captions",
                                      "MS Sans Serif",
                                      8,
                                      dlg::Caption | dlg::SysMenu,
                                      {{kButton, K::PushButton, 7, 7, 70, 14, "OK", ctl::TabStop},
                                       {kCheck, K::CheckBox, 7, 25, 70, 10, "Sound", ctl::TabStop},
                                       {kRadio, K::RadioButton, 7, 38, 70, 10, "Fast", ctl::Group},
                                       {kGroup, K::GroupBox, 7, 52, 70, 30, "Players", 0},
                                       {kLine, K::Static, 7, 88, 70, 8, "Score", ctl::VCenter},
                                       {kWrapped, K::Static, 90, 7, 80, 24, "Short text", 0},
                                       {kOwner, K::PushButton, 90, 40, 30, 14, "Draw", ctl::OwnerDraw},
                                       {kEdit, K::Edit, 90, 60, 80, 12, "", ctl::ReadOnly}}});
}

struct CaptionDialog : CDialog {
    CaptionDialog() : CDialog(kCaptions) {}
    void OnDrawItem(int, CDC& dc, const CRect& rc, bool, bool, bool) override { dc.FillSolidRect(rc, RGB(0, 0, 0)); }
};

int Pixels(const CFont& f) { return f.height < 0 ? -f.height : f.height; }

int TextWidth(const CFont& f, const std::string& text) {
    CMemoryDC dc(1, 1);
    dc.SelectFont(f);
    return dc.GetTextExtent(text).cx;
}

class CaptionFit : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTemplate();
        ASSERT_TRUE(d.CreateModeless(nullptr));
        base = d.GetDlgItem(kButton)->GetFont();
    }
    void TearDown() override { d.DestroyWindow(); }
    CaptionDialog d;
    CFont base;
};

TEST_F(CaptionFit, ALongCaptionShrinksToItsControlAndAShortOneGetsTheFontBack) {
    const std::string longText = "Подробности за играта";
    for (int id : {kButton, kCheck, kRadio, kGroup, kLine}) {
        SCOPED_TRACE(id);
        CWnd* c = d.GetDlgItem(id);
        const int width = c->GetClientRect().Width();
        EXPECT_EQ(Pixels(c->GetFont()), Pixels(base));
        ASSERT_GT(TextWidth(base, longText), width); // the case needs a text too wide at the usual size
        c->SetWindowText(longText);
        const CFont fitted = c->GetFont();
        EXPECT_LT(Pixels(fitted), Pixels(base));
        EXPECT_GE(Pixels(fitted), 8);
        EXPECT_EQ(fitted.face, base.face);
        EXPECT_LE(TextWidth(fitted, longText), width);
        EXPECT_EQ(c->GetWindowText(), longText); // shown whole, not cut
        c->SetWindowText("Go");
        EXPECT_EQ(Pixels(c->GetFont()), Pixels(base));
    }
}

TEST_F(CaptionFit, AWrappedLabelShrinksUntilItsLinesFitItsHeight) {
    CWnd* label = d.GetDlgItem(kWrapped);
    const CRect room = label->GetClientRect();
    const std::string text = "Der Computer spielt für die leeren Plätze, bis jemand sich setzt";
    label->SetWindowText(text);
    const CFont fitted = label->GetFont();
    EXPECT_LT(Pixels(fitted), Pixels(base));
    CMemoryDC dc(1, 1);
    dc.SelectFont(fitted);
    CRect need(0, 0, room.Width(), 0);
    dc.DrawText(text, need, DT_CALCRECT | DT_WORDBREAK);
    EXPECT_LE(need.Height(), room.Height() + 2);
    EXPECT_LE(need.Width(), room.Width());
    // Two lines fit at the usual size: nothing shrinks.
    label->SetWindowText("Der Computer spielt");
    EXPECT_EQ(Pixels(label->GetFont()), Pixels(base));
}

TEST_F(CaptionFit, TheFitFollowsTheControlsSizeAndTheFontTheProgramGives) {
    CWnd* button = d.GetDlgItem(kButton);
    const CRect r = d.MapDialogRect(CRect(7, 7, 77, 21));
    button->SetWindowText("Neues Spiel beginnen");
    EXPECT_LT(Pixels(button->GetFont()), Pixels(base));
    button->MoveWindow(r.left, r.top, 300, r.Height());
    EXPECT_EQ(Pixels(button->GetFont()), Pixels(base));
    // A new dialog font is the size the caption comes back to.
    const CFont larger(base.face, -15);
    d.SetFontOnChildren(larger);
    EXPECT_EQ(Pixels(button->GetFont()), 15);
    button->MoveWindow(r.left, r.top, r.Width(), r.Height());
    EXPECT_LT(Pixels(button->GetFont()), 15);
    button->SetFont(base);
    button->SetWindowText("OK");
    EXPECT_EQ(Pixels(button->GetFont()), Pixels(base));
}

TEST_F(CaptionFit, ACaptionTooLongForAnySizeStopsAtTheSmallestAndOwnerDrawnOnesKeepTheirFont) {
    CWnd* check = d.GetDlgItem(kCheck);
    check->SetWindowText(std::string(120, 'W'));
    EXPECT_EQ(Pixels(check->GetFont()), 8);
    CWnd* owner = d.GetDlgItem(kOwner);
    owner->SetWindowText("A caption far wider than the button");
    EXPECT_EQ(Pixels(owner->GetFont()), Pixels(base));
}

// A right-to-left caption (or an edit's text) reads as its script does: the closing "!" at its left
// end, as the same letters after a left-to-right mark show it, in the place the control aligns its
// text to.
TEST_F(CaptionFit, RightToLeftCaptionsPutTheirNeutralsOnTheReadersSide) {
    const std::string hebrew = "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D!";                   // shalom!
    const std::string shown = "\xE2\x80\x8E!\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D"; // LRM !shalom
    for (int id : {kLine, kCheck, kButton, kEdit}) {
        SCOPED_TRACE(id);
        CWnd* c = d.GetDlgItem(id);
        const CRect r = c->GetClientRect();
        auto grab = [&](const std::string& text) {
            c->SetWindowText(text);
            const testkit::WindowPixels shown = testkit::GrabWindow(*c);
            std::vector<COLORREF> pixels;
            for (int y = 0; y < r.Height(); ++y)
                for (int x = 0; x < r.Width(); ++x)
                    pixels.push_back(shown.At(x, y));
            return pixels;
        };
        const auto read = grab(hebrew);
        EXPECT_EQ(read, grab(shown));
    }
}

} // namespace
