#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <cstdlib>
#include <memory>

#include "platform/DC.h"
#include "platform/Image.h"
#include "platform/qt/QtDC.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kGreen = RGB(0, 255, 0);

// Smallest rectangle holding every pixel that is not `bg` (empty when none).
CRect InkBounds(const CDC& dc, COLORREF bg = kWhite) {
    CSize s = dc.GetSurfaceSize();
    CRect r(s.cx, s.cy, 0, 0);
    for (int y = 0; y < s.cy; ++y)
        for (int x = 0; x < s.cx; ++x)
            if (dc.GetPixel(x, y) != bg) {
                r.left = std::min(r.left, x);
                r.top = std::min(r.top, y);
                r.right = std::max(r.right, x + 1);
                r.bottom = std::max(r.bottom, y + 1);
            }
    return r.IsRectEmpty() ? CRect() : r;
}

int CountColour(const CDC& dc, COLORREF c) {
    CSize s = dc.GetSurfaceSize();
    int n = 0;
    for (int y = 0; y < s.cy; ++y)
        for (int x = 0; x < s.cx; ++x)
            n += dc.GetPixel(x, y) == c;
    return n;
}

} // namespace

TEST(DC, SelectReturnsThePreviousObject) {
    CMemoryDC dc(10, 10);
    CPen red(PS_SOLID, 2, kRed);
    CPen old = dc.SelectPen(red);
    EXPECT_EQ(old.color, kBlack);
    EXPECT_EQ(dc.SelectPen(old).color, kRed);
    CBrush oldBrush = dc.SelectBrush(CBrush(kBlue));
    EXPECT_EQ(dc.SelectBrush(oldBrush).color, kBlue);
    CFont oldFont = dc.SelectFont(CFont("Courier New", -20, FW_BOLD));
    CFont back = dc.SelectFont(oldFont);
    EXPECT_EQ(back.face, "Courier New");
    EXPECT_EQ(back.weight, FW_BOLD);
    EXPECT_EQ(dc.SetTextColor(kRed), kBlack);
    EXPECT_EQ(dc.GetTextColor(), kRed);
}

TEST(DC, ZeroWidthPenLineIsOnePixelAndExcludesItsEndPoint) {
    CMemoryDC dc(40, 40);
    dc.MoveTo(10, 10);
    dc.LineTo(20, 10);
    for (int x = 10; x < 20; ++x)
        EXPECT_EQ(dc.GetPixel(x, 10), kBlack) << x;
    EXPECT_EQ(dc.GetPixel(20, 10), kWhite);
    EXPECT_EQ(CountColour(dc, kBlack), 10);

    CMemoryDC diag(40, 40);
    diag.MoveTo(5, 5);
    diag.LineTo(15, 15);
    EXPECT_EQ(CountColour(diag, kBlack), 10);
    EXPECT_EQ(diag.GetPixel(14, 14), kBlack);
    EXPECT_EQ(diag.GetPixel(15, 15), kWhite);
}

TEST(DC, WidePenLineIsThick) {
    CMemoryDC dc(40, 40);
    dc.SelectPen(CPen(PS_SOLID, 5, kBlack));
    dc.MoveTo(5, 20);
    dc.LineTo(35, 20);
    EXPECT_EQ(dc.GetPixel(20, 18), kBlack);
    EXPECT_EQ(dc.GetPixel(20, 22), kBlack);
    EXPECT_EQ(dc.GetPixel(20, 25), kWhite);
}

TEST(DC, RectanglesAndFillsExcludeRightAndBottomEdges) {
    CMemoryDC dc(60, 60);
    dc.SelectBrush(CBrush(kRed));
    dc.Rectangle(10, 10, 20, 20);
    EXPECT_EQ(InkBounds(dc), CRect(10, 10, 20, 20));
    EXPECT_EQ(dc.GetPixel(10, 10), kBlack);
    EXPECT_EQ(dc.GetPixel(19, 19), kBlack);
    EXPECT_EQ(dc.GetPixel(11, 11), kRed);
    EXPECT_EQ(dc.GetPixel(18, 18), kRed);

    CMemoryDC fills(60, 60);
    fills.FillSolidRect(CRect(30, 30, 40, 40), kBlue);
    EXPECT_EQ(InkBounds(fills), CRect(30, 30, 40, 40));
    EXPECT_EQ(fills.GetBkColor(), kBlue); // as on the original
    fills.FillRect(CRect(0, 0, 5, 5), CBrush(kGreen));
    EXPECT_EQ(fills.GetPixel(4, 4), kGreen);
    EXPECT_EQ(fills.GetPixel(5, 4), kWhite);
    fills.FrameRect(CRect(10, 10, 20, 20), CBrush(kRed));
    EXPECT_EQ(fills.GetPixel(19, 15), kRed);
    EXPECT_EQ(fills.GetPixel(18, 15), kWhite);
    EXPECT_EQ(fills.GetPixel(20, 15), kWhite);
}

TEST(DC, WideOutlineLiesInsideTheBox) {
    CMemoryDC dc(40, 40);
    dc.SelectPen(CPen(PS_SOLID, 3, kBlack));
    dc.SelectBrush(CBrush(kRed));
    dc.Rectangle(10, 10, 30, 30);
    EXPECT_EQ(InkBounds(dc), CRect(10, 10, 30, 30));
    EXPECT_EQ(dc.GetPixel(12, 20), kBlack);
    EXPECT_EQ(dc.GetPixel(13, 20), kRed);
    EXPECT_EQ(dc.GetPixel(27, 27), kBlack);
    EXPECT_EQ(dc.GetPixel(26, 26), kRed);
}

TEST(DC, HollowBrushKeepsTheInsideAndNullPenDrawsNoOutline) {
    CMemoryDC dc(40, 40, kBlue);
    dc.SelectBrush(CBrush::Hollow());
    dc.Rectangle(5, 5, 20, 20);
    EXPECT_EQ(dc.GetPixel(12, 12), kBlue);
    EXPECT_EQ(dc.GetPixel(5, 12), kBlack);

    dc.SelectPen(CPen(PS_NULL, 0, kBlack));
    dc.SelectBrush(CBrush(kRed));
    dc.Rectangle(25, 25, 35, 35);
    EXPECT_EQ(dc.GetPixel(25, 25), kRed);
    EXPECT_EQ(dc.GetPixel(34, 34), kRed);
    EXPECT_EQ(dc.GetPixel(35, 35), kBlue);
    dc.Ellipse(0, 25, 10, 35);
    EXPECT_EQ(dc.GetPixel(5, 30), kRed);
    EXPECT_EQ(CountColour(dc, kBlack), 14 * 4); // only the first outline
}

TEST(DC, DashedPenLeavesGaps) {
    CMemoryDC dc(100, 10);
    dc.SelectPen(CPen(PS_DOT, 0, kBlack));
    dc.MoveTo(0, 5);
    dc.LineTo(60, 5);
    int black = CountColour(dc, kBlack);
    EXPECT_GT(black, 10);
    EXPECT_LT(black, 50);
}

TEST(DC, PolygonFillsItsInsideAndOutlinesEveryVertex) {
    CMemoryDC dc(60, 60);
    dc.SelectBrush(CBrush(kRed));
    std::vector<CPoint> tri{{10, 10}, {50, 10}, {30, 50}};
    dc.Polygon(tri);
    EXPECT_EQ(dc.GetPixel(30, 20), kRed);
    EXPECT_EQ(dc.GetPixel(5, 40), kWhite);
    EXPECT_EQ(dc.GetPixel(45, 40), kWhite);
    for (CPoint p : tri)
        EXPECT_EQ(dc.GetPixel(p.x, p.y), kBlack) << p.x << "," << p.y;

    CMemoryDC line(60, 60);
    line.Polyline(tri.data(), 3);
    EXPECT_EQ(line.GetPixel(10, 10), kBlack);
    EXPECT_EQ(line.GetPixel(30, 50), kWhite); // the last point is not drawn
    EXPECT_EQ(line.GetPixel(30, 20), kWhite);
}

TEST(DC, EllipseAndRoundRectStayInsideTheirBox) {
    CMemoryDC dc(80, 60);
    dc.SelectBrush(CBrush(kRed));
    dc.Ellipse(10, 10, 50, 30);
    EXPECT_EQ(InkBounds(dc), CRect(10, 10, 50, 30));
    EXPECT_EQ(dc.GetPixel(30, 20), kRed);
    EXPECT_EQ(dc.GetPixel(11, 11), kWhite); // corner of the box
    // The outline is closed: every row of the box has an outline pixel on each side.
    for (int y = 10; y < 30; ++y) {
        EXPECT_EQ(dc.GetPixel(30, y) == kRed || dc.GetPixel(30, y) == kBlack, true);
        int first = -1;
        for (int x = 10; x < 50 && first < 0; ++x)
            if (dc.GetPixel(x, y) != kWhite) first = x;
        ASSERT_GE(first, 0);
        EXPECT_EQ(dc.GetPixel(first, y), kBlack) << y;
    }

    CMemoryDC rr(80, 60);
    rr.SelectBrush(CBrush(kBlue));
    rr.RoundRect(10, 10, 70, 50, 20, 20);
    EXPECT_EQ(InkBounds(rr), CRect(10, 10, 70, 50));
    EXPECT_EQ(rr.GetPixel(10, 10), kWhite);
    EXPECT_EQ(rr.GetPixel(40, 10), kBlack);
    EXPECT_EQ(rr.GetPixel(40, 30), kBlue);
}

TEST(DC, IsotropicMappingScalesByTheSmallerRatio) {
    CMemoryDC dc(200, 200);
    dc.SetMapMode(MM_ISOTROPIC);
    dc.SetWindowExt(100, 100);
    dc.SetViewportExt(80, 160);
    EXPECT_EQ(dc.LPtoDP(CPoint(100, 100)), CPoint(80, 80));
    EXPECT_EQ(dc.DPtoLP(CPoint(40, 40)), CPoint(50, 50));
    dc.FillSolidRect(CRect(0, 0, 50, 25), kRed);
    EXPECT_EQ(InkBounds(dc), CRect(0, 0, 40, 20));

    // Anisotropic keeps both ratios and their signs, around the origins.
    CMemoryDC an(200, 200);
    an.SetMapMode(MM_ANISOTROPIC);
    an.SetWindowExt(100, 100);
    an.SetViewportExt(200, -100);
    an.SetViewportOrg(0, 150);
    EXPECT_EQ(an.LPtoDP(CPoint(10, 10)), CPoint(20, 140));
    EXPECT_EQ(an.DPtoLP(CPoint(20, 140)), CPoint(10, 10));
    an.Rectangle(0, 0, 50, 50);
    EXPECT_EQ(InkBounds(an), CRect(0, 100, 100, 150));

    // Width-0 pens stay one pixel; wider pens scale.
    CMemoryDC pens(200, 200);
    pens.SetMapMode(MM_ISOTROPIC);
    pens.SetWindowExt(10, 10);
    pens.SetViewportExt(40, 40);
    pens.MoveTo(0, 10);
    pens.LineTo(40, 10);
    EXPECT_EQ(CountColour(pens, kBlack), 160);
    pens.SelectPen(CPen(PS_SOLID, 2, kRed));
    pens.SelectBrush(CBrush::Hollow());
    pens.Rectangle(10, 20, 30, 40);
    EXPECT_EQ(pens.GetPixel(47, 100), kRed);
    EXPECT_EQ(pens.GetPixel(48, 100), kWhite);

    EXPECT_EQ(pens.SetMapMode(MM_TEXT), MM_ISOTROPIC);
    EXPECT_EQ(pens.LPtoDP(CPoint(7, 9)), CPoint(7, 9));
}

TEST(DC, ClippingLimitsDrawingAndIsSavedWithTheState) {
    CMemoryDC dc(50, 50);
    int saved = dc.SaveDC();
    dc.IntersectClipRect(CRect(10, 10, 20, 20));
    dc.IntersectClipRect(CRect(15, 0, 50, 50));
    dc.FillSolidRect(CRect(0, 0, 50, 50), kRed);
    EXPECT_EQ(InkBounds(dc), CRect(15, 10, 20, 20));
    dc.IntersectClipRect(CRect(30, 30, 40, 40)); // disjoint: nothing is drawn
    dc.FillSolidRect(CRect(0, 0, 50, 50), kBlue);
    EXPECT_EQ(CountColour(dc, kBlue), 0);
    dc.RestoreDC(saved);
    dc.FillSolidRect(CRect(40, 40, 50, 50), kBlue);
    EXPECT_EQ(CountColour(dc, kBlue), 100);

    dc.SelectPen(CPen(PS_SOLID, 0, kRed));
    dc.SaveDC();
    dc.SelectPen(CPen(PS_SOLID, 0, kGreen));
    dc.IntersectClipRect(CRect(0, 0, 1, 1));
    dc.RestoreDC(-1);
    EXPECT_EQ(dc.GetPen().color, kRed);
    dc.IntersectClipRect(CRect(0, 0, 5, 5));
    dc.SelectClipNone();
    dc.SetPixel(49, 0, kGreen);
    EXPECT_EQ(dc.GetPixel(49, 0), kGreen);
}

TEST(DC, CentredSingleLineTextLandsInTheMiddle) {
    CMemoryDC dc(200, 100);
    dc.SelectFont(CFont("Arial", -20));
    dc.SetBkMode(TRANSPARENT);
    dc.DrawText("Hello", CRect(0, 0, 200, 100), DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    CRect ink = InkBounds(dc);
    ASSERT_FALSE(ink.IsRectEmpty());
    EXPECT_NEAR((ink.left + ink.right) / 2.0, 100, 3);
    EXPECT_NEAR((ink.top + ink.bottom) / 2.0, 50, 5);

    CMemoryDC right(200, 100);
    right.SetBkMode(TRANSPARENT);
    right.DrawText("Hello", CRect(0, 0, 200, 100), DT_RIGHT | DT_BOTTOM | DT_SINGLELINE);
    CRect r = InkBounds(right);
    EXPECT_GE(r.right, 195);
    EXPECT_GE(r.bottom, 90);
}

TEST(DC, CalcRectMeasuresAndWrapsWords) {
    CMemoryDC dc(10, 10);
    dc.SelectFont(CFont("Arial", -16));
    CSize one = dc.GetTextExtent("Hello world");
    CRect single(5, 5, 6, 6);
    int h = dc.DrawText("Hello world", single, DT_CALCRECT | DT_SINGLELINE);
    EXPECT_EQ(single.Width(), one.cx);
    EXPECT_EQ(single.Height(), h);
    EXPECT_EQ(h, one.cy);

    CRect wrapped(0, 0, 100, 0);
    int wh = dc.DrawText("the quick brown fox jumps over the lazy dog", wrapped, DT_CALCRECT | DT_WORDBREAK);
    EXPECT_GE(wh, 3 * one.cy);
    EXPECT_EQ(wrapped.Height(), wh);
    EXPECT_LE(wrapped.right, 100);
    EXPECT_GT(wrapped.right, 50);

    // "&" marks a mnemonic unless DT_NOPREFIX; "&&" is one "&".
    CRect a(0, 0, 0, 0), b(0, 0, 0, 0), c(0, 0, 0, 0);
    dc.DrawText("A&&B", a, DT_CALCRECT | DT_SINGLELINE);
    dc.DrawText("A&B", b, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    dc.DrawText("AB", c, DT_CALCRECT | DT_SINGLELINE);
    EXPECT_EQ(a.Width(), b.Width());
    CRect d(0, 0, 0, 0);
    dc.DrawText("A&B", d, DT_CALCRECT | DT_SINGLELINE);
    EXPECT_EQ(d.Width(), c.Width());
}

TEST(DC, TextIsClippedToItsRectUnlessNoClipAndEllipsisFits) {
    const std::string longText = "A rather long line of text that cannot fit";
    CMemoryDC dc(300, 40);
    dc.SetBkMode(TRANSPARENT);
    dc.DrawText(longText, CRect(10, 0, 60, 40), DT_SINGLELINE);
    EXPECT_LE(InkBounds(dc).right, 60);

    CMemoryDC noclip(300, 40);
    noclip.SetBkMode(TRANSPARENT);
    noclip.DrawText(longText, CRect(10, 0, 60, 40), DT_SINGLELINE | DT_NOCLIP);
    EXPECT_GT(InkBounds(noclip).right, 100);

    CMemoryDC ell(300, 40);
    ell.SetBkMode(TRANSPARENT);
    ell.DrawText(longText, CRect(10, 0, 100, 40), DT_SINGLELINE | DT_NOCLIP | DT_END_ELLIPSIS);
    CRect ink = InkBounds(ell);
    EXPECT_LE(ink.right, 100);
    EXPECT_GT(ink.right, 80);
}

TEST(DC, OpaqueModeFillsTheTextBox) {
    CMemoryDC dc(200, 50);
    dc.SelectFont(CFont("Arial", -20));
    dc.SetBkColor(kGreen);
    dc.TextOut(10, 10, "Hi");
    CSize ext = dc.GetTextExtent("Hi");
    EXPECT_EQ(dc.GetPixel(10, 10), kGreen);
    EXPECT_EQ(dc.GetPixel(10 + ext.cx - 1, 10 + ext.cy - 1), kGreen);
    EXPECT_EQ(dc.GetPixel(10 + ext.cx, 10), kWhite);
    EXPECT_EQ(CountColour(dc, kGreen) + CountColour(dc, kWhite) < 200 * 50, true); // some text ink

    CMemoryDC tr(200, 50);
    tr.SetBkMode(TRANSPARENT);
    tr.SetBkColor(kGreen);
    tr.TextOut(10, 10, "Hi");
    EXPECT_EQ(CountColour(tr, kGreen), 0);
    EXPECT_FALSE(InkBounds(tr).IsRectEmpty());
}

// A line in a right-to-left script reads as such: its closing "!" stands at its left end, as the
// same letters after a left-to-right mark put it, and where the line is placed does not change.
TEST(DC, RightToLeftLinesPutTheirNeutralsOnTheReadersSideInTheirPlace) {
    const std::string hebrew = "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D!";     // shalom!
    const std::string shown = "\xE2\x80\x8E!\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D"; // LRM !shalom
    auto draw = [](const std::string& text, int how) {
        auto dc = std::make_unique<CMemoryDC>(200, 40);
        dc->SelectFont(CFont("Arial", -20));
        dc->SetBkMode(TRANSPARENT);
        if (how == 0) {
            dc->TextOut(10, 5, text);
        } else if (how == 1) {
            dc->SetTextAlign(TA_RIGHT | TA_TOP);
            dc->TextOut(190, 5, text);
        } else {
            CRect r(0, 0, 190, 40);
            dc->DrawText(text, r, (how == 2 ? DT_LEFT : DT_RIGHT) | DT_SINGLELINE | DT_VCENTER);
        }
        return dc;
    };
    for (int how = 0; how < 4; ++how) {
        SCOPED_TRACE(how);
        auto a = draw(hebrew, how), b = draw(shown, how);
        const CRect ink = InkBounds(*a);
        ASSERT_FALSE(ink.IsRectEmpty());
        EXPECT_EQ(ink, InkBounds(*b));
        int differing = 0;
        for (int y = ink.top; y < ink.bottom; ++y)
            for (int x = ink.left; x < ink.right; ++x)
                differing += a->GetPixel(x, y) != b->GetPixel(x, y);
        EXPECT_EQ(differing, 0);
        if (how == 0 || how == 2) {
            EXPECT_LE(ink.left, 14);
        } else {
            EXPECT_GE(ink.right, 184);
        }
    }
}

TEST(DC, TextAlignPlacesTextAroundThePoint) {
    struct Case {
        unsigned align;
        bool leftOfPoint;
        bool abovePoint;
    } cases[] = {
        {TA_LEFT | TA_TOP, false, false},
        {TA_RIGHT | TA_TOP, true, false},
        {TA_LEFT | TA_BOTTOM, false, true},
        {TA_RIGHT | TA_BASELINE, true, true},
    };
    for (const Case& c : cases) {
        CMemoryDC dc(200, 100);
        dc.SetBkMode(TRANSPARENT);
        dc.SelectFont(CFont("Arial", -20));
        dc.SetTextAlign(c.align);
        dc.TextOut(100, 50, "Wx");
        CRect ink = InkBounds(dc);
        ASSERT_FALSE(ink.IsRectEmpty()) << c.align;
        if (c.leftOfPoint)
            EXPECT_LE(ink.right, 101) << c.align;
        else
            EXPECT_GE(ink.left, 99) << c.align;
        if (c.abovePoint)
            EXPECT_LE(ink.bottom, 51) << c.align;
        else
            EXPECT_GE(ink.top, 50) << c.align;
    }
    CMemoryDC centre(200, 100);
    centre.SetBkMode(TRANSPARENT);
    centre.SetTextAlign(TA_CENTER | TA_TOP);
    centre.TextOut(100, 50, "WWWW");
    CRect ink = InkBounds(centre);
    EXPECT_NEAR((ink.left + ink.right) / 2.0, 100, 2);
}

TEST(DC, FontHeightsFollowTheOriginalRules) {
    CMemoryDC dc(10, 10);
    dc.SelectFont(CFont("Arial", -20));
    TEXTMETRIC charHeight = dc.GetTextMetrics();
    EXPECT_GT(charHeight.tmHeight, 20); // the cell is taller than the characters
    EXPECT_EQ(charHeight.tmHeight, charHeight.tmAscent + charHeight.tmDescent);
    dc.SelectFont(CFont("Arial", 20));
    EXPECT_NEAR(dc.GetTextMetrics().tmHeight, 20, 1);
    dc.SelectFont(CFont("Arial", 0));
    EXPECT_GT(dc.GetTextMetrics().tmHeight, 10);

    dc.SelectFont(CFont("Arial", -20, FW_NORMAL));
    int normal = dc.GetTextExtent("Wide text").cx;
    dc.SelectFont(CFont("Arial", -20, FW_BOLD));
    EXPECT_GT(dc.GetTextExtent("Wide text").cx, normal);

    EXPECT_EQ(platform::qt::MapFontFace("Arial"), "Liberation Sans");
    EXPECT_EQ(platform::qt::MapFontFace("MS Sans Serif"), "Liberation Sans");
    EXPECT_EQ(platform::qt::MapFontFace("Times New Roman"), "Liberation Serif");
    EXPECT_EQ(platform::qt::MapFontFace("Courier New"), "Liberation Mono");
    EXPECT_EQ(platform::qt::MapFontFace("DejaVu Sans"), "DejaVu Sans");
    EXPECT_EQ(QFontInfo(platform::qt::ToQFont(CFont("Arial", -12))).family(), "Liberation Sans");
}

TEST(DC, TextScalesWithTheMapping) {
    CMemoryDC plain(400, 200), big(400, 200);
    plain.SetBkMode(TRANSPARENT);
    big.SetBkMode(TRANSPARENT);
    big.SetMapMode(MM_ISOTROPIC);
    big.SetWindowExt(100, 100);
    big.SetViewportExt(200, 200);
    plain.TextOut(0, 0, "Scale");
    big.TextOut(0, 0, "Scale");
    CRect a = InkBounds(plain), b = InkBounds(big);
    EXPECT_NEAR(b.Height(), 2 * a.Height(), 3);
    EXPECT_NEAR(b.Width(), 2 * a.Width(), 4);
    EXPECT_NEAR(big.GetTextExtent("Scale").cx, plain.GetTextExtent("Scale").cx, 2);
}

TEST(DC, BitBltCopiesBetweenImageDCs) {
    CMemoryDC src(20, 20, kBlue);
    src.FillSolidRect(CRect(5, 5, 10, 10), kRed);
    CMemoryDC dst(40, 40);
    dst.BitBlt(20, 20, 10, 10, src, 5, 5);
    EXPECT_EQ(dst.GetPixel(20, 20), kRed);
    EXPECT_EQ(dst.GetPixel(24, 24), kRed);
    EXPECT_EQ(dst.GetPixel(25, 25), kBlue);
    EXPECT_EQ(dst.GetPixel(29, 29), kBlue);
    EXPECT_EQ(dst.GetPixel(30, 30), kWhite);
    EXPECT_EQ(dst.GetPixel(19, 19), kWhite);
    // A block partly outside the source copies only what exists.
    CMemoryDC edge(40, 40);
    edge.BitBlt(0, 0, 40, 40, src, 10, 10);
    EXPECT_EQ(InkBounds(edge), CRect(0, 0, 10, 10));
    // Onto itself.
    src.BitBlt(0, 0, 5, 5, src, 5, 5);
    EXPECT_EQ(src.GetPixel(0, 0), kRed);
}

TEST(DC, PixelsOutsideTheSurfaceAndNullDCsAreRefused) {
    CMemoryDC dc(10, 10);
    EXPECT_EQ(dc.GetPixel(-1, 0), 0xFFFFFFFFu);
    EXPECT_EQ(dc.GetPixel(10, 0), 0xFFFFFFFFu);
    EXPECT_EQ(dc.GetPixel(0, 10), 0xFFFFFFFFu);
    dc.SetPixel(3, 4, kRed);
    EXPECT_EQ(dc.GetPixel(3, 4), kRed);
    EXPECT_FALSE(dc.IsNull());
    EXPECT_EQ(dc.GetSurfaceSize(), CSize(10, 10));

    CNullDC null;
    EXPECT_TRUE(null.IsNull());
    null.Rectangle(0, 0, 10, 10);
    null.TextOut(0, 0, "x");
    null.SetPixel(0, 0, kRed);
    EXPECT_EQ(null.GetPixel(0, 0), 0xFFFFFFFFu);
    CRect r(0, 0, 10, 10);
    EXPECT_EQ(null.DrawText("x", r, DT_CALCRECT), 0);
    EXPECT_EQ(null.GetSurfaceSize(), CSize(0, 0));
    CDecodedImage none;
    EXPECT_FALSE(null.DrawImage(none, CRect(0, 0, 5, 5)));
    dc.BitBlt(0, 0, 5, 5, null, 0, 0);
    EXPECT_EQ(dc.GetPixel(0, 0), kWhite);

    CMemoryDC empty(0, 0);
    empty.Rectangle(0, 0, 10, 10);
    EXPECT_EQ(empty.GetPixel(0, 0), 0xFFFFFFFFu);
}

TEST(DC, MemoryDCSavesAPng) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    CMemoryDC dc(30, 20, kBlue);
    dc.SetPixel(1, 2, kRed);
    std::string path = tmp.filePath("shot.png").toStdString();
    ASSERT_TRUE(dc.SavePng(path));
    QImage back(QString::fromStdString(path));
    ASSERT_EQ(back.size(), QSize(30, 20));
    EXPECT_EQ(back.pixel(1, 2), qRgb(255, 0, 0));
    EXPECT_EQ(back.pixel(0, 0), qRgb(0, 0, 255));
    EXPECT_FALSE(dc.SavePng(tmp.filePath("missing/dir/x.png").toStdString()));
}

TEST(DC, DCsOnAPlatformSurfaceShareItAndKeepToTheirArea) {
    QImage surface(60, 60, QImage::Format_ARGB32_Premultiplied);
    surface.fill(Qt::white);
    CDC whole(platform::qt::MakeDCImpl(&surface));
    CDC child(platform::qt::MakeDCImpl(&surface, QRect(20, 20, 10, 10)));
    // Both at once, as GetDC during a paint does.
    whole.FillSolidRect(CRect(0, 0, 5, 5), kRed);
    child.FillSolidRect(CRect(0, 0, 100, 100), kBlue);
    whole.SetPixel(59, 59, kGreen);
    EXPECT_EQ(child.GetSurfaceSize(), CSize(10, 10));
    EXPECT_EQ(child.GetPixel(0, 0), kBlue);
    EXPECT_EQ(child.GetPixel(10, 0), 0xFFFFFFFFu);
    EXPECT_EQ(whole.GetPixel(0, 0), kRed);
    EXPECT_EQ(whole.GetPixel(19, 19), kWhite);
    EXPECT_EQ(whole.GetPixel(29, 29), kBlue);
    EXPECT_EQ(whole.GetPixel(30, 30), kWhite);
    EXPECT_EQ(whole.GetPixel(59, 59), kGreen);
    EXPECT_EQ(platform::qt::DCImage(whole), &surface);

    // Through a painter that is already active.
    QImage other(20, 20, QImage::Format_RGB32);
    other.fill(Qt::white);
    {
        QPainter painter(&other);
        CDC onPainter(platform::qt::MakeDCImplOnPainter(&painter));
        onPainter.FillSolidRect(CRect(0, 0, 5, 5), kRed);
        EXPECT_EQ(onPainter.GetSurfaceSize(), CSize(20, 20));
    }
    EXPECT_EQ(other.pixel(4, 4), qRgb(255, 0, 0));
    EXPECT_EQ(other.pixel(5, 5), qRgb(255, 255, 255));
}
