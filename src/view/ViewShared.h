#pragma once
// Small tests the view's source files share.
#include <initializer_list>
#include <string>

#include "app/Picture.h"
#include "platform/Geometry.h"

namespace viewshared {
// Left and top edges inside, right and bottom outside.
inline bool InRect(const CRect& r, CPoint p) {
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

// The rectangle the picture covers where it was last placed.
inline CRect PictureRect(const CPicture& p) {
    return CRect(p.m_Left, p.m_Top, p.m_Left + p.m_Width, p.m_Top + p.m_Height);
}

inline bool IsOneOf(const std::string& id, std::initializer_list<const char*> names) {
    for (const char* n : names)
        if (id == n) return true;
    return false;
}
} // namespace viewshared
