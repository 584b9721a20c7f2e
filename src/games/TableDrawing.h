#pragma once
// Drawing shared by the card tables: a card picture in its place and the white speech balloon of
// bids, marriages and announcements.
#include <string>

#include "platform/DC.h"

class CPicture;

namespace tabledraw {
// A picture shown at `at` in a w x h box; nothing without a picture.
void ShowPicture(CPicture* picture, CDC* dc, CPoint at, int w, int h);
// The balloon outline around `text` at `at` (its tail on the left, its body as wide as the text)
// and the text in it, in the brush and background already chosen.
void DrawBalloon(CDC* dc, CPoint at, const std::string& text);
// The same balloon white with a black outline and black text, the background in `bkMode` (left so).
void DrawWhiteBalloon(CDC* dc, CPoint at, const std::string& text, int bkMode);

// A text in a place of fixed width: `font` itself when `text` is at most `width` wide in it (in
// the DC's units), else the largest smaller size of it at which the text fits, down to a readable
// smallest. A translation longer than its place is drawn smaller, never cut. The DC's selected
// font is left as it was.
CFont FitFont(CDC* dc, const CFont& font, const std::string& text, int width);
// Selects FitFont of the selected font; returns the font that was selected, to select back.
CFont SelectFittingFont(CDC* dc, const std::string& text, int width);
// Writes the caption of a button drawn on the table centred on its picture `box` (each half of
// the centring truncated), in the selected font or, where the caption is wider than the picture
// less a small margin, a smaller size of it. The DC's font is left as it was.
void DrawButtonCaption(CDC* dc, const CRect& box, const std::string& caption);
} // namespace tabledraw
