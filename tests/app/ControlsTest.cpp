// The common controls: chat edit with emoticons, label, tooltips, information bar, chat input.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <cstdlib>
#include <string>

#include "app/ControlToolTip.h"
#include "app/EditKeyNotify.h"
#include "app/ImageTextButton.h"
#include "app/InfoBar.h"
#include "app/MyToolTipCtrl.h"
#include "app/NewLabel.h"
#include "app/SymbolEdit.h"
#include "platform/Profile.h"
#include "platform/System.h"
#include "platform/testkit/TestKit.h"
#include "res/ControlIds.h"
#include "res/Resources.h"

namespace {

constexpr int kTestDialog = 9401;
constexpr int kLabel = 2001, kCenteredLabel = 2002, kBitmapLabel = 2003, kButton = 2004, kChat = 2005,
              kInput = 2006;

void RegisterTestDialog() {
    static bool done = false;
    if (done) return;
    done = true;
    DialogTemplate t;
    t.id = kTestDialog;
    t.cx = 260;
    t.cy = 130;
    t.caption = "Common controls";
    t.controls = {
        {kLabel, ControlKind::Static, 6, 6, 120, 12, "Label", 0},
        {kCenteredLabel, ControlKind::Static, 6, 22, 120, 14, "Centred", ctl::Center | ctl::VCenter},
        {kBitmapLabel, ControlKind::Static, 134, 6, 24, 24, "", ctl::Center},
        {kButton, ControlKind::PushButton, 166, 10, 30, 14, "<<", ctl::TabStop},
        {kChat, ControlKind::Edit, 6, 42, 248, 58, "",
         ctl::Multiline | ctl::ReadOnly | ctl::VScroll | ctl::Border},
        {kInput, ControlKind::Edit, 6, 106, 248, 14, "", ctl::Border | ctl::TabStop},
    };
    platform::RegisterDialogTemplate(t);
}

class TestDialog : public CDialog {
public:
    TestDialog() : CDialog(kTestDialog) {}
};

bool IsRed(COLORREF c) {
    return GetRValue(c) > 200 && GetGValue(c) < 60 && GetBValue(c) < 60;
}

// Solid pictures for the emoticons, in a program folder of the test's own.
class Controls : public ::testing::Test {
protected:
    void SetUp() override {
        res::RegisterAll();
        RegisterTestDialog();
        m_oldFolder = platform::ProgramFolder();
        platform::SetProgramFolder(m_dir.path());
        ASSERT_TRUE(platform::MakeDirectories(m_dir.path() + "files/emote"));
        for (int i = 0; i < 75; ++i) {
            QImage img(16, 12, QImage::Format_RGB32);
            img.fill(i == 0 ? QColor(255, 0, 0) : QColor(0, 0, 255));
            img.save(QString::fromStdString(m_dir.path() + "files/emote/" + std::to_string(i) + ".jpg"),
                     "JPG");
        }
    }
    void TearDown() override { platform::SetProgramFolder(m_oldFolder); }

    // A solid square picture as files/bitmaps/<id>.png, for a label's background.
    void WriteBitmap(int id, int size, const QColor& colour) {
        QImage img(size, size, QImage::Format_RGB32);
        img.fill(colour);
        ASSERT_TRUE(platform::MakeDirectories(m_dir.path() + "files/bitmaps"));
        ASSERT_TRUE(img.save(QString::fromStdString(m_dir.path() + "files/bitmaps/" + std::to_string(id) + ".png"),
                             "PNG"));
    }

    testkit::TempDir m_dir;
    std::string m_oldFolder;
};

// ---- the chat edit -------------------------------------------------------------------------------

TEST_F(Controls, ChatEditShowsCodesAsGapsMatchedExactlyAndLongestFirst) {
    CSymbolEdit edit;
    const auto& table = CSymbolEdit::EmoticonTable();
    ASSERT_EQ(table.size(), 75u);
    EXPECT_STREQ(table[0], ":)");
    EXPECT_STREQ(table[42], "(:[");
    EXPECT_STREQ(table[43], ":[");
    EXPECT_STREQ(table[74], ":x");
    EXPECT_EQ(edit.m_CodeCount, 75);
    EXPECT_EQ(edit.GetOwnerValue(), 3);

    const std::string gap = CSymbolEdit::kPlaceholder;
    struct Case {
        std::string line, shown;
    };
    const Case cases[] = {
        {"Hello :) you", "Hello " + gap + " you"},
        {"no (headbang) here", "no " + gap + " here"},
        {"a :p or :X stays", "a :p or :X stays"}, // exact case
        {"x (:[ y", "x " + gap + " y"},           // "(:[" before ":["
        {"two :):) in a row", "two " + gap + gap + " in a row"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(edit.ShownText(c.line), c.shown) << c.line;
}

TEST_F(Controls, ChatEditPlacesPicturesLeftToRightWhereTheGapsAreDrawn) {
    CSymbolEdit edit;
    CMemoryDC dc(400, 20);
    dc.SelectFont(CSymbolEdit::ChatFont());

    auto at = edit.PlaceEmoticons(dc, "Hello :) you (headbang) then ;) end");
    ASSERT_EQ(at.size(), 3u);
    EXPECT_EQ(at[0].code, 0);
    EXPECT_EQ(at[1].code, 68);
    EXPECT_EQ(at[2].code, 5);
    // Each picture sits over its gap in the text as drawn.
    const std::string shown = edit.ShownText("Hello :) you (headbang) then ;) end");
    EXPECT_EQ(at[0].x, dc.GetTextExtent("Hello ").cx);
    ASSERT_EQ(shown, "Hello " + std::string(CSymbolEdit::kPlaceholder) + " you " + CSymbolEdit::kPlaceholder +
                         " then " + CSymbolEdit::kPlaceholder + " end");
    EXPECT_EQ(at[1].x, dc.GetTextExtent(shown.substr(0, 17)).cx);
    EXPECT_EQ(at[2].x, dc.GetTextExtent(shown.substr(0, 29)).cx);

    auto longer = edit.PlaceEmoticons(dc, "look (:[ here");
    ASSERT_EQ(longer.size(), 1u);
    EXPECT_EQ(longer[0].code, 42);

    // A code that ends after character 198 of its row stays a blank gap.
    std::string far(197, 'a');
    EXPECT_TRUE(edit.PlaceEmoticons(dc, far + ":)").empty());
    EXPECT_EQ(edit.PlaceEmoticons(dc, std::string(196, 'a') + ":)").size(), 1u);
}

TEST_F(Controls, ChatEditMirrorGrowsPastTenThousandLinesAndShrinksWithTheText) {
    TestDialog dlg;
    ASSERT_TRUE(dlg.CreateModeless(nullptr));
    CSymbolEdit edit;
    ASSERT_TRUE(edit.SubclassDlgItem(kChat, &dlg));
    edit.SetOwnerPaint(true);
    edit.SetOwnerValue(4);

    std::string text;
    const int n = 10050;
    for (int i = 0; i < n; ++i)
        text += "line " + std::to_string(i) + (i + 1 < n ? "\r\n" : "");
    edit.SetWindowText(text);
    edit.ScrollToEnd();
    edit.SetSymbolText(text);
    ASSERT_GE(edit.MirrorSize(), static_cast<std::size_t>(n));
    EXPECT_EQ(edit.MirrorLine(10049), "line 10049");
    EXPECT_EQ(edit.MirrorLine(10000), "line 10000");
    edit.Invalidate(true);
    // Painting at the end of the text reads rows past the first 10,000.
    EXPECT_NE(testkit::WindowPixel(edit, 1, 1), 0xFFFFFFFFu);

    edit.SetWindowText("short :) text");
    edit.SetSymbolText("");
    EXPECT_EQ(edit.MirrorSize(), 1u);
    EXPECT_EQ(edit.MirrorLine(1), "");
    EXPECT_EQ(edit.MirrorLine(5000), "");
    dlg.DestroyWindow();
}

TEST_F(Controls, ChatEditDrawsPicturesOnlyOnceTheFirstLineIsLongerThanEightCharacters) {
    TestDialog dlg;
    ASSERT_TRUE(dlg.CreateModeless(nullptr));
    CSymbolEdit edit;
    ASSERT_TRUE(edit.SubclassDlgItem(kChat, &dlg));
    edit.SetOwnerPaint(true);
    edit.SetOwnerValue(4);
    edit.LoadEmoticons();
    ASSERT_EQ(edit.m_Picture[0].m_Width, 16);

    // The red pixels once `text` is shown.
    auto redPixels = [&](const char* text) {
        edit.SetWindowText(text);
        edit.SetSymbolText("");
        edit.Invalidate(true);
        int count = 0;
        const testkit::WindowPixels shown = testkit::GrabWindow(edit);
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 200; ++x)
                if (IsRed(shown.At(x, y))) ++count;
        return count;
    };
    EXPECT_EQ(redPixels("hi :)"), 0);
    EXPECT_GT(redPixels("Hello :) there"), 100);
    dlg.DestroyWindow();
}

// ---- the label -------------------------------------------------------------------------------------

struct PixelCount {
    int text = 0, grey = 0, light = 0;
};

// Text is anti-aliased: pixels are counted by what they are close to (a blue background assumed).
PixelCount Count(CNewLabel& label) {
    PixelCount pc;
    CRect r = label.GetClientRect();
    const testkit::WindowPixels shown = testkit::GrabWindow(label);
    for (int y = 0; y < r.Height(); ++y)
        for (int x = 0; x < r.Width(); ++x) {
            COLORREF c = shown.At(x, y);
            int R = GetRValue(c), G = GetGValue(c), B = GetBValue(c);
            if (R > 200 && G > 200 && B < 100) ++pc.text; // yellow
            if (std::abs(R - G) < 12 && std::abs(G - B) < 12 && R > 80 && R < 150) ++pc.grey;
            if (R > 235 && G > 235 && B > 235) ++pc.light;
        }
    return pc;
}

TEST_F(Controls, LabelPaintsItsColoursWeightAndEmbossedDisabledText) {
    TestDialog dlg;
    ASSERT_TRUE(dlg.CreateModeless(nullptr));
    CNewLabel label;
    ASSERT_TRUE(label.SubclassDlgItem(kLabel, &dlg));
    EXPECT_EQ(label.GetLabelText(), "Label");
    const COLORREF blue = RGB(0, 0, 160), yellow = RGB(255, 255, 0);
    label.SetBkColor(blue).SetTextColor(yellow).SetText("MMMM");

    EXPECT_EQ(testkit::WindowPixel(label, label.GetClientRect().Width() - 1, 1), blue);
    PixelCount normal = Count(label);
    EXPECT_GT(normal.text, 10);

    label.SetFontBold(true);
    EXPECT_EQ(label.Font().weight, FW_BOLD);
    PixelCount bold = Count(label);
    EXPECT_GT(bold.text, normal.text);

    label.EnableWindow(false);
    label.Invalidate(true);
    PixelCount off = Count(label);
    EXPECT_EQ(off.text, 0);
    EXPECT_GT(off.grey, 5);
    EXPECT_GT(off.light, 5);

    label.EnableWindow(true);
    label.Invalidate(true);
    EXPECT_GT(Count(label).text, 10);
    dlg.DestroyWindow();
}

TEST_F(Controls, LabelTakesAlignmentAndTextFromItsTemplateAndDialog) {
    TestDialog dlg;
    ASSERT_TRUE(dlg.CreateModeless(nullptr));
    CNewLabel centred;
    ASSERT_TRUE(centred.SubclassDlgItem(kCenteredLabel, &dlg));
    EXPECT_EQ(centred.Alignment(), CNewLabel::kCenter | CNewLabel::kVCenter);
    dlg.SetDlgItemText(kCenteredLabel, "Set by the dialog");
    EXPECT_EQ(centred.GetLabelText(), "Set by the dialog");

    // Centred both ways: the text's ink lies around the middle, the corners stay background.
    centred.SetBkColor(RGB(255, 255, 255)).SetTextColor(RGB(0, 0, 0)).SetText("ab");
    CRect r = centred.GetClientRect();
    EXPECT_EQ(testkit::WindowPixel(centred, 1, 1), RGB(255, 255, 255));
    int left = r.Width(), right = -1;
    const testkit::WindowPixels shown = testkit::GrabWindow(centred);
    for (int x = 0; x < r.Width(); ++x)
        for (int y = 0; y < r.Height(); ++y)
            if (GetRValue(shown.At(x, y)) < 100) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    ASSERT_GE(right, left);
    EXPECT_NEAR((left + right) / 2, r.Width() / 2, 3);

    // Two words and two line breaks: two lines, no empty one between.
    centred.SetText("top\n\nbottom");
    EXPECT_EQ(centred.GetLabelText(), "top\n\nbottom");
    dlg.DestroyWindow();
}

TEST_F(Controls, LabelBitmapIsDrawnAndRemovedWithMinusOne) {
    ASSERT_NO_FATAL_FAILURE(WriteBitmap(555, 20, QColor(255, 0, 0)));

    TestDialog dlg;
    ASSERT_TRUE(dlg.CreateModeless(nullptr));
    CNewLabel pic;
    ASSERT_TRUE(pic.SubclassDlgItem(kBitmapLabel, &dlg));
    pic.SetBkBitmap(555);
    ASSERT_TRUE(pic.HasBkBitmap());
    CRect r = pic.GetClientRect();
    EXPECT_TRUE(IsRed(testkit::WindowPixel(pic, r.Width() / 2, r.Height() / 2)));
    pic.SetBkBitmap(-1);
    EXPECT_FALSE(pic.HasBkBitmap());
    EXPECT_EQ(testkit::WindowPixel(pic, r.Width() / 2, r.Height() / 2), kColorBtnFace);
    dlg.DestroyWindow();
}

// ---- tooltips ----------------------------------------------------------------------------------------

class ScriptedTip : public CControlToolTip {
public:
    bool over = false, focus = false, button = false;

protected:
    bool CursorOverOwner() const override { return over; }
    bool FocusInOwnerParent() const override { return focus; }
    bool LeftButtonDown() const override { return button; }
};

TEST_F(Controls, TooltipShowsWithinATickWhileMouseIsOverAndFocusIsInTheSameWindow) {
    TestDialog dlg;
    ASSERT_TRUE(dlg.CreateModeless(nullptr));
    dlg.ShowWindow(SW_SHOW);
    CNewLabel label;
    ASSERT_TRUE(label.SubclassDlgItem(kLabel, &dlg));
    ScriptedTip tip;
    tip.SetText("Hello");
    ASSERT_TRUE(tip.CreatePopup(&label));
    EXPECT_EQ(testkit::Clock().TimerPeriod(&tip, 1), 100u);
    tip.SetHideOnClick(false);

    tip.over = true;
    tip.focus = true;
    testkit::Clock().Advance(100);
    EXPECT_TRUE(tip.IsWindowVisible());

    tip.focus = false; // the focus went to the table view
    testkit::Clock().Advance(100);
    EXPECT_FALSE(tip.IsWindowVisible());
    EXPECT_FALSE(testkit::Clock().HasTimer(&tip, 1)); // nothing to watch until the mouse comes again

    tip.focus = true;
    tip.OwnerEntered();
    testkit::Clock().Advance(100);
    EXPECT_TRUE(tip.IsWindowVisible());
    tip.over = false;
    testkit::Clock().Advance(100);
    EXPECT_FALSE(tip.IsWindowVisible());
    EXPECT_FALSE(testkit::Clock().HasTimer(&tip, 1));

    // Hide on click: only while the left button is down.
    tip.SetHideOnClick(true);
    tip.over = true;
    tip.OwnerEntered();
    testkit::Clock().Advance(100);
    EXPECT_FALSE(tip.IsWindowVisible());
    tip.button = true;
    testkit::Clock().Advance(100);
    EXPECT_TRUE(tip.IsWindowVisible());

    // An empty text hides it even with the mouse over the label.
    tip.SetText("");
    tip.ShowAtOwner();
    EXPECT_FALSE(tip.IsWindowVisible());

    EXPECT_TRUE(tip.DestroyPopup());
    EXPECT_FALSE(testkit::Clock().HasTimer(&tip, 1));
    dlg.DestroyWindow();
}

TEST_F(Controls, ALabelsTooltipIsWatchedOnlyBetweenTheMousesEnterAndLeave) {
    TestDialog dlg;
    ASSERT_TRUE(dlg.CreateModeless(nullptr));
    dlg.ShowWindow(SW_SHOW);
    CNewLabel label;
    ASSERT_TRUE(label.SubclassDlgItem(kLabel, &dlg));
    label.SetToolTipText("Hello");
    label.EnableToolTip(true);
    CControlToolTip& tip = label.ToolTip();
    // One look at creation finds the mouse elsewhere, then the watch sleeps.
    EXPECT_TRUE(testkit::Clock().HasTimer(&tip, 1));
    testkit::Clock().Advance(1000);
    EXPECT_FALSE(testkit::Clock().HasTimer(&tip, 1));
    label.OnMouseEnter();
    EXPECT_EQ(testkit::Clock().TimerPeriod(&tip, 1), 100u);
    label.OnMouseLeave();
    EXPECT_FALSE(testkit::Clock().HasTimer(&tip, 1));
    EXPECT_FALSE(tip.IsWindowVisible());
    // A press on the label watches again (the button decides whether it shows).
    label.OnLButtonDown(MK_LBUTTON, CPoint(1, 1));
    EXPECT_TRUE(testkit::Clock().HasTimer(&tip, 1));
    label.OnLButtonUp(0, CPoint(1, 1));
    label.EnableToolTip(false);
    EXPECT_FALSE(testkit::Clock().HasTimer(&tip, 1));
    dlg.DestroyWindow();
}

TEST_F(Controls, TooltipSitsAboveOrBelowItsOwnerAndMeasuresLines) {
    TestDialog dlg;
    ASSERT_TRUE(dlg.CreateModeless(nullptr));
    dlg.ShowWindow(SW_SHOW);
    CNewLabel label;
    ASSERT_TRUE(label.SubclassDlgItem(kLabel, &dlg));
    CControlToolTip tip;
    ASSERT_TRUE(tip.CreatePopup(&label));
    tip.SetText("Two\nwords");
    CRect owner = label.GetWindowRect();

    tip.SetPlacement(1);
    tip.ShowAtOwner();
    EXPECT_EQ(tip.GetWindowRect().left, owner.left);
    EXPECT_EQ(tip.GetWindowRect().top, owner.bottom);
    tip.SetPlacement(2);
    EXPECT_EQ(tip.GetWindowRect().bottom, owner.top);
    tip.SetPlacement(3);
    EXPECT_EQ(tip.GetPlacement(), 2);

    CMemoryDC dc(10, 10);
    dc.SelectFont(CControlToolTip::GuiFont());
    const int line = dc.GetTextExtent("words").cy;
    EXPECT_EQ(CControlToolTip::MeasureText(dc, "Two\nwords"), CSize(dc.GetTextExtent("words").cx, 2 * line));
    EXPECT_EQ(CControlToolTip::MeasureText(dc, "Two\n\nwords"),
              CSize(dc.GetTextExtent("words").cx, 3 * line));
    EXPECT_EQ(tip.TextRect(), CRect(0, 0, dc.GetTextExtent("words").cx + 4, 2 * line + 4));
    tip.DestroyPopup();
    dlg.DestroyWindow();
}

TEST_F(Controls, SpeechBalloonSpansTextWidthPlusTwentyOneAndTwentyTwoHigh) {
    auto pts = SpeechBalloonPoints(40, CPoint(100, 50));
    ASSERT_EQ(pts.size(), 45u);
    int minX = 1 << 30, maxX = -1, minY = 1 << 30, maxY = -1;
    for (const CPoint& p : pts) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    EXPECT_EQ(minX, 100);
    EXPECT_EQ(maxX, 161);
    EXPECT_EQ(minY, 50);
    EXPECT_EQ(maxY, 72);
}

TEST_F(Controls, TableRectanglesOfTooltipsFollowTheScale) {
    testkit::TempSettings settings;
    EXPECT_EQ(TableRectToWindow(CRect(10, 20, 110, 220), 100), CRect(10, 20, 110, 220));
    EXPECT_EQ(TableRectToWindow(CRect(10, 20, 110, 220), 150), CRect(15, 30, 165, 330));

    TestDialog dlg;
    ASSERT_TRUE(dlg.CreateModeless(nullptr));
    platform::WriteProfileInt("Options", "scale", 150);
    CMyToolTipCtrl tips;
    ASSERT_TRUE(tips.Create(&dlg));
    tips.AddTableRectTool(&dlg, "Seat", CRect(100, 100, 120, 120), 7);
    // Table point (110, 110) is window pixel (165, 165) at 150 per cent.
    EXPECT_EQ(tips.TextAt(CPoint(165, 165)), "Seat");
    EXPECT_EQ(tips.TextAt(CPoint(110, 110)), "");
    dlg.DestroyWindow();
}

// ---- the information bar -----------------------------------------------------------------------------

class FrenchInfoBar : public CInfoBar {
public:
    bool french = false;

protected:
    std::string Translate(const std::string& english) const override {
        return french ? "fr:" + english : english;
    }
};

TEST_F(Controls, InfoBarListsNewestFirstSeparatesDealsAndRetitlesOnLanguageChange) {
    FrenchInfoBar bar;
    ASSERT_TRUE(bar.CreateModeless(nullptr));
    CListCtrl& list = bar.m_List;
    ASSERT_EQ(list.GetColumnCount(), 2);
    EXPECT_EQ(list.GetColumnText(0), "Players");
    EXPECT_EQ(list.GetColumnText(1), "Bidding");
    EXPECT_EQ(bar.GetWindowText(), "Bidding");
    EXPECT_EQ(list.GetExtendedStyle(), LVS_EX_FULLROWSELECT | LVS_EX_HEADERDRAGDROP);

    bar.AddRow("A", "1");
    bar.AddRow("B", "2");
    bar.AddRow("C", "3");
    bar.AddSeparator();
    ASSERT_EQ(list.GetItemCount(), 4);
    EXPECT_EQ(list.GetItemText(0, 0), std::string(17, '-'));
    EXPECT_EQ(list.GetItemText(0, 1), std::string(18, '-'));
    EXPECT_EQ(list.GetItemText(1, 0), "C");
    EXPECT_EQ(list.GetItemText(1, 1), "3");
    EXPECT_EQ(list.GetItemText(3, 0), "A");

    list.SetColumnWidth(0, 30); // the user dragged it
    bar.french = true;
    bar.Setup();
    EXPECT_EQ(list.GetItemCount(), 0);
    EXPECT_EQ(list.GetColumnText(0), "fr:Players");
    EXPECT_EQ(list.GetColumnText(1), "fr:Bidding");
    EXPECT_EQ(bar.GetWindowText(), "fr:Bidding");
    EXPECT_EQ(list.GetColumnWidth(0), 80);
    EXPECT_EQ(list.GetColumnWidth(1), 86);

    bar.AddRow("A", "1");
    bar.Clear();
    EXPECT_EQ(list.GetItemCount(), 0);
    bar.DestroyWindow();
}

// A table played for hours: the bar holds the current deal's bids and the previous deal's, no more.
TEST_F(Controls, InfoBarKeepsTheCurrentAndThePreviousDeal) {
    CInfoBar bar;
    ASSERT_TRUE(bar.CreateModeless(nullptr));
    CListCtrl& list = bar.m_List;
    const std::string sep(17, '-');
    // Top to bottom, each row as "player/bid" and a separator as "-".
    const auto rows = [&] {
        std::string out;
        for (int i = 0; i < list.GetItemCount(); ++i) {
            const std::string player = list.GetItemText(i, 0);
            out += (player == sep ? std::string("-") : player + list.GetItemText(i, 1)) + " ";
        }
        return out;
    };
    bar.AddRow("a", "1");
    bar.AddRow("b", "2");
    bar.AddSeparator();
    EXPECT_EQ(rows(), "- b2 a1 ");
    for (int deal = 2; deal <= 300; ++deal) {
        bar.AddRow("d" + std::to_string(deal), "x");
        bar.AddRow("e" + std::to_string(deal), "y");
        bar.AddSeparator();
    }
    EXPECT_EQ(rows(), "- e300y d300x - ");
    bar.AddRow("f", "z"); // the next deal's first bid
    EXPECT_EQ(rows(), "fz - e300y d300x - ");
    bar.RemoveNewestRow(); // taken back
    EXPECT_EQ(rows(), "- e300y d300x - ");
    bar.AddRow("f", "z");
    bar.AddSeparator(); // a deal without bids
    bar.AddSeparator();
    EXPECT_EQ(rows(), "- - ");
    bar.Clear();
    bar.AddRow("g", "1");
    bar.AddSeparator();
    EXPECT_EQ(rows(), "- g1 ");
    bar.DestroyWindow();
}

TEST_F(Controls, InfoBarCutsAndCleansNamesFromTheNetwork) {
    EXPECT_EQ(CInfoBar::CleanCell("Ivan"), "Ivan");
    EXPECT_EQ(CInfoBar::CleanCell("a\r\nb\tc"), "a  b c");
    EXPECT_EQ(CInfoBar::CleanCell(std::string("x\xff\xc3", 3)), "x??");
    EXPECT_EQ(CInfoBar::CleanCell("\xc3\xa9t\xc3\xa9"), "\xc3\xa9t\xc3\xa9");
    EXPECT_EQ(CInfoBar::CleanCell(std::string(100000, 'n')).size(), CInfoBar::kMaxCellBytes);
    std::string accents;
    for (int i = 0; i < 40; ++i)
        accents += "\xc3\xa9";
    std::string cut = CInfoBar::CleanCell(accents);
    EXPECT_EQ(cut.size(), CInfoBar::kMaxCellBytes); // 32 whole characters, none split

    CInfoBar bar;
    ASSERT_TRUE(bar.CreateModeless(nullptr));
    bar.AddRow(std::string(5000, '\x01'), std::string("\x80\x80", 2));
    EXPECT_EQ(bar.m_List.GetItemText(0, 0), std::string(CInfoBar::kMaxCellBytes, ' '));
    EXPECT_EQ(bar.m_List.GetItemText(0, 1), "??");
    bar.DestroyWindow();
}

// ---- the chat input -----------------------------------------------------------------------------------

TEST_F(Controls, ChatInputPassesEnterToItsOwnerAndTableKeysToTheView) {
    TestDialog dlg;
    ASSERT_TRUE(dlg.CreateModeless(nullptr));
    dlg.ShowWindow(SW_SHOW);
    CEditKeyNotify input;
    ASSERT_TRUE(input.SubclassDlgItem(kInput, &dlg));
    int enters = 0;
    std::vector<unsigned> viewKeys;
    std::string lineAtEnter;
    input.SetEnterHandler([&] {
        ++enters;
        lineAtEnter = input.GetWindowText();
    });
    input.SetTableKeyHandler([&](unsigned vk, unsigned, unsigned) { viewKeys.push_back(vk); });
    dlg.GotoDlgCtrl(kInput);

    testkit::SendKey(dlg, 'H');
    testkit::SendKey(dlg, 'I');
    testkit::SendKey(dlg, VK_F2);
    EXPECT_EQ(input.GetWindowText(), "hi");
    testkit::SendKey(dlg, VK_SPACE);
    EXPECT_EQ(input.GetWindowText(), "hi "); // the space is typed too
    testkit::SendKey(dlg, VK_RETURN);
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(lineAtEnter, "hi ");
    EXPECT_EQ(viewKeys, (std::vector<unsigned>{VK_F2, VK_SPACE}));
    dlg.DestroyWindow();
}

// ---- all of them together -----------------------------------------------------------------------------

TEST_F(Controls, DialogWithLabelsPictureButtonAndEmoticonChatSnapshots) {
    ASSERT_NO_FATAL_FAILURE(WriteBitmap(556, 22, QColor(30, 120, 200)));

    TestDialog dlg;
    ASSERT_TRUE(dlg.CreateModeless(nullptr));
    dlg.ShowWindow(SW_SHOW);
    CNewLabel label, centred, picture;
    CImageTextButton button;
    CSymbolEdit chat;
    ASSERT_TRUE(label.SubclassDlgItem(kLabel, &dlg));
    ASSERT_TRUE(centred.SubclassDlgItem(kCenteredLabel, &dlg));
    ASSERT_TRUE(picture.SubclassDlgItem(kBitmapLabel, &dlg));
    ASSERT_TRUE(button.SubclassDlgItem(kButton, &dlg));
    ASSERT_TRUE(chat.SubclassDlgItem(kChat, &dlg));
    label.SetBkColor(RGB(86, 104, 107))
        .SetTextColor(RGB(255, 255, 0))
        .SetFontBold(true)
        .SetText("Room: Lobby");
    centred.SetText("Disabled");
    centred.EnableWindow(false);
    picture.SetBkBitmap(556);
    button.Enable(false);
    button.Enable(true);
    chat.SetOwnerPaint(true);
    chat.SetOwnerValue(4);
    chat.LoadEmoticons();
    chat.SetWindowText("Ivan: hello everyone :) (beer)\r\nMaria: (:[ no :( but (headbang) yes\r\n"
                       "Petar: case :P stays :p\r\nGeorgi: last line ;)");
    chat.ScrollToEnd();
    chat.SetSymbolText("");
    chat.Invalidate(true);
    const std::string path = m_dir.path() + "controls.png";
    ASSERT_TRUE(testkit::SaveWindowPng(dlg, path));
    // A label on the system colour blends with its dialog.
    CRect lr = centred.GetWindowRect(), dr = dlg.GetWindowRect();
    EXPECT_EQ(testkit::WindowPixel(centred, 1, 1),
              testkit::WindowPixel(dlg, lr.left - dr.left - 2, lr.top - dr.top + 1));
    if (const char* keep = std::getenv("MG_KEEP_SNAPSHOTS")) {
        QImage shot(QString::fromStdString(path));
        shot.save(QString::fromStdString(std::string(keep) + "/controls.png"));
    }
    dlg.DestroyWindow();
}

} // namespace
