#pragma once
// The device context: everything the table and dialogs draw goes through it. It draws on a window's
// backing store, on an offscreen image, or on a printer-less nothing (a null DC refuses every call).
#include <memory>
#include <string>
#include <vector>

#include "platform/Geometry.h"
#include "platform/Types.h"

class CDecodedImage;

// Pen styles.
constexpr int PS_SOLID = 0;
constexpr int PS_DASH = 1;
constexpr int PS_DOT = 2;
constexpr int PS_NULL = 5;

// Font weights.
constexpr int FW_NORMAL = 400;
constexpr int FW_BOLD = 700;

// Background modes.
constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;

// Text alignment for TextOut.
constexpr unsigned TA_LEFT = 0;
constexpr unsigned TA_TOP = 0;
constexpr unsigned TA_RIGHT = 2;
constexpr unsigned TA_CENTER = 6;
constexpr unsigned TA_BOTTOM = 8;
constexpr unsigned TA_BASELINE = 24;

// DrawText formats.
constexpr unsigned DT_TOP = 0x0;
constexpr unsigned DT_LEFT = 0x0;
constexpr unsigned DT_CENTER = 0x1;
constexpr unsigned DT_RIGHT = 0x2;
constexpr unsigned DT_VCENTER = 0x4;
constexpr unsigned DT_BOTTOM = 0x8;
constexpr unsigned DT_WORDBREAK = 0x10;
constexpr unsigned DT_SINGLELINE = 0x20;
constexpr unsigned DT_NOCLIP = 0x100;
constexpr unsigned DT_CALCRECT = 0x400;
constexpr unsigned DT_NOPREFIX = 0x800;
constexpr unsigned DT_END_ELLIPSIS = 0x8000;

// Map modes.
constexpr int MM_TEXT = 1;
constexpr int MM_ISOTROPIC = 7;
constexpr int MM_ANISOTROPIC = 8;

struct CPen {
    int style = PS_SOLID;
    int width = 0; // 0: always one device pixel
    COLORREF color = RGB(0, 0, 0);
    CPen() = default;
    CPen(int s, int w, COLORREF c) : style(s), width(w), color(c) {}
};

struct CBrush {
    COLORREF color = RGB(255, 255, 255);
    bool hollow = false; // the null brush: shapes are not filled
    CBrush() = default;
    explicit CBrush(COLORREF c) : color(c) {}
    static CBrush Hollow() { CBrush b; b.hollow = true; return b; }
};

struct CFont {
    std::string face = "Arial";
    int height = 0; // negative: character height; positive: cell height; 0: the default of 13 pixels
    int weight = FW_NORMAL;
    bool italic = false;
    bool underline = false;
    CFont() = default;
    CFont(std::string f, int h, int w = FW_NORMAL, bool i = false, bool u = false)
        : face(std::move(f)), height(h), weight(w), italic(i), underline(u) {}
};

struct TEXTMETRIC {
    int tmHeight = 0;
    int tmAscent = 0;
    int tmDescent = 0;
    int tmAveCharWidth = 0;
    int tmExternalLeading = 0;
};

class CDC {
public:
    struct Impl;
    // A DC drawing on whatever `impl` paints; made by the platform (windows, images).
    explicit CDC(std::unique_ptr<Impl> impl);
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;
    virtual ~CDC();

    bool IsNull() const;

    // Objects. Each Select returns what was selected before.
    CPen SelectPen(const CPen& pen);
    CBrush SelectBrush(const CBrush& brush);
    CFont SelectFont(const CFont& font);
    const CPen& GetPen() const;
    const CBrush& GetBrush() const;
    const CFont& GetFont() const;

    // Text.
    COLORREF SetTextColor(COLORREF c);
    COLORREF GetTextColor() const;
    COLORREF SetBkColor(COLORREF c);
    COLORREF GetBkColor() const;
    int SetBkMode(int mode);
    int GetBkMode() const;
    unsigned SetTextAlign(unsigned align);
    void TextOut(int x, int y, const std::string& text);
    // Returns the height of the drawn text; with DT_CALCRECT it only measures and adjusts `rect`.
    int DrawText(const std::string& text, CRect& rect, unsigned format);
    int DrawText(const std::string& text, const CRect& rect, unsigned format) {
        CRect r = rect;
        return DrawText(text, r, format);
    }
    CSize GetTextExtent(const std::string& text) const;
    TEXTMETRIC GetTextMetrics() const;

    // Lines and shapes: the outline with the pen, the inside with the brush.
    CPoint MoveTo(int x, int y);
    CPoint MoveTo(CPoint p) { return MoveTo(p.x, p.y); }
    void LineTo(int x, int y);
    void LineTo(CPoint p) { LineTo(p.x, p.y); }
    void Rectangle(int l, int t, int r, int b);
    void Rectangle(const CRect& rc) { Rectangle(rc.left, rc.top, rc.right, rc.bottom); }
    void RoundRect(int l, int t, int r, int b, int ex, int ey);
    void Ellipse(int l, int t, int r, int b);
    void Ellipse(const CRect& rc) { Ellipse(rc.left, rc.top, rc.right, rc.bottom); }
    void Polygon(const CPoint* pts, int count);
    void Polygon(const std::vector<CPoint>& pts) { Polygon(pts.data(), static_cast<int>(pts.size())); }
    void Polyline(const CPoint* pts, int count);
    void FillSolidRect(const CRect& rc, COLORREF c);
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF c) { FillSolidRect(CRect(x, y, x + cx, y + cy), c); }
    void FillRect(const CRect& rc, const CBrush& brush);
    void FrameRect(const CRect& rc, const CBrush& brush);
    COLORREF GetPixel(int x, int y) const; // device coordinates; 0xFFFFFFFF outside
    void SetPixel(int x, int y, COLORREF c);

    // Pictures, stretched into `dest` (logical units).
    bool DrawImage(const CDecodedImage& image, const CRect& dest);
    // Copies a block from another DC (both in device pixels of their own surfaces).
    void BitBlt(int x, int y, int cx, int cy, const CDC& src, int sx, int sy);

    // Clipping (logical units), saved and restored with the rest of the state.
    void IntersectClipRect(const CRect& rc);
    void SelectClipNone();
    int SaveDC();
    void RestoreDC(int saved = -1);

    // Mapping of logical units onto device pixels.
    int SetMapMode(int mode);
    int GetMapMode() const;
    CSize SetWindowExt(int cx, int cy);
    CSize SetViewportExt(int cx, int cy);
    CPoint SetWindowOrg(int x, int y);
    CPoint SetViewportOrg(int x, int y);
    CPoint LPtoDP(CPoint p) const;
    CPoint DPtoLP(CPoint p) const;

    // Size of the surface in device pixels.
    CSize GetSurfaceSize() const;

    Impl& impl() { return *m_impl; }
    const Impl& impl() const { return *m_impl; }

private:
    std::unique_ptr<Impl> m_impl;
};

// A DC that owns an image: double buffering, offscreen rendering in tests, snapshots.
class CMemoryDC : public CDC {
public:
    CMemoryDC(int width, int height, COLORREF fill = RGB(255, 255, 255));
    ~CMemoryDC() override;
    int Width() const;
    int Height() const;
    bool SavePng(const std::string& path) const;
};

// A DC that refuses everything (what a failed GetDC gives).
class CNullDC : public CDC {
public:
    CNullDC();
};
