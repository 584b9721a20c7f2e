#pragma once
// The green felt the game tables are painted on, and whether anything was drawn over it.
#include "platform/DC.h"
#include "platform/Geometry.h"

inline constexpr COLORREF kFelt = RGB(0, 128, 0);

// Something other than the felt inside the rectangle.
inline bool Inked(const CDC& dc, const CRect& r) {
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            if (dc.GetPixel(x, y) != kFelt) return true;
    return false;
}
