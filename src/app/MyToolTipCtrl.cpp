#include "app/MyToolTipCtrl.h"

#include <algorithm>

#include "platform/Profile.h"

void CMyToolTipCtrl::AddWindowTool(CWnd* window, const std::string& text) {
    AddTool(window, text);
}

void CMyToolTipCtrl::AddRectTool(CWnd* /*window*/, const std::string& text, const CRect& rect, int id) {
    // The control was created for the window the rectangle belongs to.
    AddTool(id, rect, text);
}

void CMyToolTipCtrl::AddTableRectTool(CWnd* window, const std::string& text, const CRect& tableRect, int id) {
    AddRectTool(window, text, TableRectToWindow(tableRect, TableScale()), id);
}

int TableScale() {
    int scale = platform::GetProfileInt("Options", "scale", 100);
    return scale > 0 ? scale : 100;
}

CRect TableRectToWindow(const CRect& r, int scale) {
    if (scale <= 0 || scale == 100) return r;
    auto conv = [scale](int v) { return static_cast<int>(static_cast<long long>(v) * scale / 100); };
    return CRect(conv(r.left), conv(r.top), conv(r.right), conv(r.bottom));
}

std::vector<CPoint> SpeechBalloonPoints(int textWidth, CPoint at) {
    const int w = textWidth + 17;
    const CPoint base[] = {
        {0, 17},     {1, 16},    {2, 16},     {2, 15},     {3, 15},     {3, 14},     {4, 14},     {4, 13},
        {5, 13},     {5, 12},    {6, 12},     {6, 11},     {7, 11},     {7, 10},     {8, 10},     {8, 9},
        {9, 7},      {10, 6},    {11, 6},     {11, 4},     {12, 4},     {12, 3},     {13, 3},     {13, 2},
        {14, 2},     {14, 1},    {17, 1},     {17, 0},     {w, 0},      {w, 1},      {w + 2, 1},  {w + 3, 2},
        {w + 3, 4},  {w + 4, 4}, {w + 4, 10}, {w + 3, 11}, {w + 3, 12}, {w + 2, 12}, {w + 2, 13}, {w + 1, 13},
        {w + 1, 14}, {w, 14},    {w, 15},     {w - 2, 15}, {w - 2, 16},
    };
    std::vector<CPoint> pts;
    pts.reserve(std::size(base));
    for (const CPoint& p : base)
        pts.emplace_back(p.x + at.x, static_cast<int>(p.y * 1.3) + at.y);
    return pts;
}

void DrawSpeechBalloon(CDC* dc, const std::string& text, int /*unused*/, CPoint at) {
    if (!dc) return;
    const COLORREF yellow = RGB(255, 255, 231);
    CBrush old = dc->SelectBrush(CBrush(yellow));
    dc->SetBkColor(yellow);
    dc->Polygon(SpeechBalloonPoints(dc->GetTextExtent(text).cx, at));
    dc->TextOut(at.x + 15, at.y + 2, text);
    dc->SelectBrush(old);
}
