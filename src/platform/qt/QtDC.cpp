#include "platform/qt/QtDC.h"

#include <QFontMetrics>
#include <algorithm>
#include <cctype>
#include <cmath>

QImage* CDC::Impl::Image() const {
    if (null || external) return nullptr;
    if (owned) return owned.get();
    if (device && device->devType() == QInternal::Image) return static_cast<QImage*>(device);
    return nullptr;
}

QSize CDC::Impl::SurfaceSize() const {
    if (null) return {0, 0};
    if (!area.isEmpty()) return area.size();
    if (external) {
        QPaintDevice* d = external->device();
        return d ? QSize(d->width(), d->height()) : QSize(0, 0);
    }
    return device ? QSize(device->width(), device->height()) : QSize(0, 0);
}

namespace platform::qt {

std::unique_ptr<CDC::Impl> MakeDCImpl(QPaintDevice* device) {
    auto impl = std::make_unique<CDC::Impl>();
    impl->device = device;
    impl->null = device == nullptr;
    return impl;
}

std::unique_ptr<CDC::Impl> MakeDCImpl(QPaintDevice* device, const QRect& area) {
    auto impl = MakeDCImpl(device);
    impl->area = area;
    return impl;
}

std::unique_ptr<CDC::Impl> MakeDCImplOnPainter(QPainter* painter) {
    auto impl = std::make_unique<CDC::Impl>();
    impl->external = painter;
    impl->null = painter == nullptr;
    return impl;
}

QImage* DCImage(const CDC& dc) {
    return dc.impl().Image();
}

const QImage& ImageOf(const CDecodedImage& image) {
    static const QImage empty;
    return image.impl() ? image.impl()->image : empty;
}

std::string MapFontFace(const std::string& face) {
    std::string key;
    for (char c : face)
        key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Liberation fonts have the metrics of the faces the layouts were made for.
    if (key == "arial" || key == "ms sans serif" || key == "microsoft sans serif" || key == "ms shell dlg" ||
        key == "ms shell dlg 2" || key == "tahoma" || key == "verdana" || key.empty())
        return "Liberation Sans";
    if (key == "times new roman" || key == "times") return "Liberation Serif";
    if (key == "courier new" || key == "courier") return "Liberation Mono";
    return face;
}

// Heights follow the GDI rules at 96 dpi: a negative height is the character (em) height in pixels,
// which is Qt's pixel size; a positive height is the cell height (ascent + descent), so the pixel size
// is scaled down by the font's own em/cell ratio; 0 is 13 pixels.
QFont ToQFont(const CFont& font, double scale) {
    QFont f(QString::fromStdString(MapFontFace(font.face)));
    f.setKerning(false);
    int weight = font.weight <= 0 ? FW_NORMAL : std::clamp(font.weight, 1, 1000);
    f.setWeight(static_cast<QFont::Weight>(weight));
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    double px = 13;
    if (font.height < 0) {
        px = -static_cast<double>(font.height);
    } else if (font.height > 0) {
        QFont probe = f;
        probe.setPixelSize(std::min(font.height, 4096));
        QFontMetrics m(probe);
        int cell = m.ascent() + m.descent();
        px = cell > 0 ? static_cast<double>(font.height) * font.height / cell : font.height;
    }
    px *= std::fabs(scale);
    f.setPixelSize(std::clamp(static_cast<int>(std::lround(std::min(px, 4096.0))), 1, 4096));
    return f;
}

} // namespace platform::qt
