#pragma once
// Qt side of the device context, for the platform's own sources only.
#include <QFont>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QRect>
#include <QRegion>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/DC.h"
#include "platform/Image.h"

namespace platform::qt {

// Everything SaveDC keeps and RestoreDC brings back.
struct DCState {
    CPen pen;
    CBrush brush;
    CFont font;
    COLORREF textColor = RGB(0, 0, 0);
    COLORREF bkColor = RGB(255, 255, 255);
    int bkMode = OPAQUE;
    unsigned textAlign = TA_LEFT | TA_TOP;
    int mapMode = MM_TEXT;
    CSize windowExt{1, 1};
    CSize viewportExt{1, 1};
    CPoint windowOrg;
    CPoint viewportOrg;
    CPoint current;
    std::optional<QRegion> clip; // DC device pixels; none: the whole surface
};

} // namespace platform::qt

// A DC paints with a short-lived QPainter per call, so several DCs may share one surface (a window's
// GetDC during its OnPaint) and pixels can be read between calls. With `external` set, the DC paints
// through that painter instead (a paint event that already holds one); its state is saved per call.
struct CDC::Impl {
    bool null = false;
    QPaintDevice* device = nullptr;
    QPainter* external = nullptr;
    std::unique_ptr<QImage> owned; // memory DCs
    // The part of the device this DC covers: its device pixel (0,0) is area.topLeft(). Empty: all.
    QRect area;
    platform::qt::DCState st;
    std::vector<platform::qt::DCState> saved;
    // A partial update's invalid part (device pixels): nothing is drawn outside it, whatever the
    // DC's own clipping (which SelectClipNone and RestoreDC leave it).
    std::optional<QRegion> paintClip;

    // Cache of the Qt font for the selected font at the current scale.
    mutable bool fontValid = false;
    mutable QFont qfont;
    mutable double fontScale = 0;

    QImage* Image() const; // the image painted on, or nullptr
    QSize SurfaceSize() const;
};

// A decoded picture; copies of a CDecodedImage share it.
struct CDecodedImage::Impl {
    QImage image;
};

namespace platform::qt {
// A DC painting on `device` (a widget's backing image, an offscreen image). The device must outlive it.
std::unique_ptr<CDC::Impl> MakeDCImpl(QPaintDevice* device);
// A DC on the part `area` of `device` (a child window drawn on its parent's surface): the DC's
// device origin is area's top left and nothing is drawn outside area.
std::unique_ptr<CDC::Impl> MakeDCImpl(QPaintDevice* device, const QRect& area);
// A DC drawing through a painter that is active for the DC's whole life (inside a paint event).
std::unique_ptr<CDC::Impl> MakeDCImplOnPainter(QPainter* painter);
// The image a DC paints on, or nullptr (null DCs, non-image devices).
QImage* DCImage(const CDC& dc);
// The decoded image behind a CDecodedImage (null image when empty).
const QImage& ImageOf(const CDecodedImage& image);
// The Qt font for a GDI-style font at 96 dpi, with its height multiplied by `scale`.
QFont ToQFont(const CFont& font, double scale = 1.0);
// Font face that serves a Windows face name here ("Arial" -> "Liberation Sans").
std::string MapFontFace(const std::string& face);
inline QColor ToQColor(COLORREF c) {
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}
} // namespace platform::qt
