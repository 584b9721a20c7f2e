#include "games/TableDrawing.h"

#include <iterator>
#include <vector>

#include "app/Picture.h"

namespace {
// The outline: offsets from the left, or from the text width when `fromWidth`.
struct OutlinePoint {
    bool fromWidth;
    int x, y;
};
constexpr OutlinePoint kOutline[45] = {
    {false, 0, 17}, {false, 1, 16}, {false, 2, 16}, {false, 2, 15}, {false, 3, 15}, {false, 3, 14},
    {false, 4, 14}, {false, 4, 13}, {false, 5, 13}, {false, 5, 12}, {false, 6, 12}, {false, 6, 11},
    {false, 7, 11}, {false, 7, 10}, {false, 8, 10}, {false, 8, 9},  {false, 9, 7},  {false, 10, 6},
    {false, 11, 6}, {false, 11, 4}, {false, 12, 4}, {false, 12, 3}, {false, 13, 3}, {false, 13, 2},
    {false, 14, 2}, {false, 14, 1}, {false, 17, 1}, {false, 17, 0}, {true, 17, 0},  {true, 17, 1},
    {true, 19, 1},  {true, 20, 2},  {true, 20, 4},  {true, 21, 4},  {true, 21, 10}, {true, 20, 11},
    {true, 20, 12}, {true, 19, 12}, {true, 19, 13}, {true, 18, 13}, {true, 18, 14}, {true, 17, 14},
    {true, 17, 15}, {true, 15, 15}, {true, 15, 16},
};
} // namespace

namespace tabledraw {

void ShowPicture(CPicture* picture, CDC* dc, CPoint at, int w, int h) {
    if (picture) picture->Show(dc, CRect(at.x, at.y, at.x + w, at.y + h));
}

void DrawBalloon(CDC* dc, CPoint at, const std::string& text) {
    if (!dc) return;
    const int width = dc->GetTextExtent(text).cx;
    std::vector<CPoint> outline;
    outline.reserve(std::size(kOutline));
    // The height is stretched by 13/10.
    for (const OutlinePoint& p : kOutline)
        outline.emplace_back(at.x + (p.fromWidth ? width : 0) + p.x, at.y + p.y * 13 / 10);
    dc->Polygon(outline);
    dc->TextOut(at.x + 15, at.y + 2, text);
}

void DrawWhiteBalloon(CDC* dc, CPoint at, const std::string& text, int bkMode) {
    if (!dc) return;
    constexpr COLORREF kWhite = RGB(255, 255, 255);
    constexpr COLORREF kBlack = RGB(0, 0, 0);
    dc->SelectBrush(CBrush(kWhite));
    dc->SelectPen(CPen(PS_SOLID, 1, kBlack));
    dc->SetBkColor(kWhite);
    dc->SetBkMode(bkMode);
    dc->SetTextColor(kBlack);
    DrawBalloon(dc, at, text);
}

CFont FitFont(CDC* dc, const CFont& font, const std::string& text, int width) {
    if (!dc || text.empty()) return font;
    constexpr int kSmallest = 8; // pixels of height
    const CFont selected = dc->SelectFont(font);
    CFont fitted = font;
    // A negative height is a character height, a positive one a cell height: each shrinks as itself.
    const int sign = font.height > 0 ? 1 : -1;
    int size = font.height == 0 ? 13 : font.height * sign;
    while (dc->GetTextExtent(text).cx > width && size > kSmallest) {
        fitted.height = --size * sign;
        dc->SelectFont(fitted);
    }
    dc->SelectFont(selected);
    return fitted;
}

CFont SelectFittingFont(CDC* dc, const std::string& text, int width) {
    if (!dc) return {};
    const CFont usual = dc->GetFont();
    dc->SelectFont(FitFont(dc, usual, text, width));
    return usual;
}

void DrawButtonCaption(CDC* dc, const CRect& box, const std::string& caption) {
    if (!dc || caption.empty()) return;
    constexpr int kMargin = 2; // each side, clear of the picture's rounded edge
    const CFont usual = SelectFittingFont(dc, caption, box.Width() - 2 * kMargin);
    const CSize size = dc->GetTextExtent(caption);
    dc->TextOut(box.left + box.Width() / 2 - size.cx / 2, box.top + box.Height() / 2 - size.cy / 2, caption);
    dc->SelectFont(usual);
}

} // namespace tabledraw
