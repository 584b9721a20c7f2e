#pragma once
// The platform's tooltip control with two ways of adding a tool, and the speech balloon that the
// tables draw texts in.
#include <string>
#include <vector>

#include "platform/Dialog.h"

class CMyToolTipCtrl : public CToolTipCtrl {
public:
    CMyToolTipCtrl() = default;
    // The whole window is the tool.
    void AddWindowTool(CWnd* window, const std::string& text);
    // A rectangle of the owner's client area, in window pixels.
    void AddRectTool(CWnd* window, const std::string& text, const CRect& rect, int id);
    // A rectangle in table units: the view draws at "scale" per cent while the mouse is in
    // window pixels, so the rectangle is converted before it is compared.
    void AddTableRectTool(CWnd* window, const std::string& text, const CRect& tableRect, int id);
};

// A table rectangle in window pixels at `scale` per cent ("Options" "scale"; 100 changes nothing).
CRect TableRectToWindow(const CRect& tableRect, int scale);
int TableScale();

// A text in a light-yellow speech balloon whose top-left reference is `at`; `unused` is kept for
// the callers' signature.
void DrawSpeechBalloon(CDC* dc, const std::string& text, int unused, CPoint at);
// The balloon's outline for a text `textWidth` pixels wide.
std::vector<CPoint> SpeechBalloonPoints(int textWidth, CPoint at);
