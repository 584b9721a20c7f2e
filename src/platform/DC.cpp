// The device context over QPainter, with the pixel rules of the original platform: rectangles exclude
// their right and bottom edges, lines exclude their end point, outlines lie inside the shape's box,
// shapes are not antialiased. Coordinates are mapped to device pixels here, so everything is painted
// in whole device pixels.
#include "platform/DC.h"

#include <QFontMetrics>
#include <QPainterPath>
#include <QPolygon>
#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/qt/QtDC.h"

using platform::qt::DCState;
using platform::qt::ToQColor;

namespace {

constexpr COLORREF kInvalidColor = 0xFFFFFFFFu;

int Round(double v) {
    return static_cast<int>(std::lround(std::clamp(v, -1.0e9, 1.0e9)));
}

struct Scale {
    double x = 1;
    double y = 1;
};

// Isotropic mapping keeps one scale for both axes, the smaller one, each axis keeping its sign.
Scale ScaleOf(const DCState& s) {
    if (s.mapMode != MM_ISOTROPIC && s.mapMode != MM_ANISOTROPIC) return {};
    Scale k{static_cast<double>(s.viewportExt.cx) / s.windowExt.cx,
            static_cast<double>(s.viewportExt.cy) / s.windowExt.cy};
    if (s.mapMode == MM_ISOTROPIC) {
        double m = std::min(std::fabs(k.x), std::fabs(k.y));
        k.x = std::copysign(m, k.x);
        k.y = std::copysign(m, k.y);
    }
    return k;
}

CPoint ToDevice(const DCState& s, int x, int y) {
    Scale k = ScaleOf(s);
    return {Round((static_cast<double>(x) - s.windowOrg.x) * k.x + s.viewportOrg.x),
            Round((static_cast<double>(y) - s.windowOrg.y) * k.y + s.viewportOrg.y)};
}

CPoint ToLogical(const DCState& s, int x, int y) {
    Scale k = ScaleOf(s);
    return {Round((static_cast<double>(x) - s.viewportOrg.x) / k.x + s.windowOrg.x),
            Round((static_cast<double>(y) - s.viewportOrg.y) / k.y + s.windowOrg.y)};
}

// The device pixels a logical rectangle covers (right and bottom excluded), normalised.
QRect DeviceRect(const DCState& s, int l, int t, int r, int b) {
    CPoint a = ToDevice(s, l, t);
    CPoint c = ToDevice(s, r, b);
    int x0 = std::min(a.x, c.x), x1 = std::max(a.x, c.x);
    int y0 = std::min(a.y, c.y), y1 = std::max(a.y, c.y);
    return QRect(x0, y0, x1 - x0, y1 - y0);
}
QRect DeviceRect(const DCState& s, const CRect& rc) {
    return DeviceRect(s, rc.left, rc.top, rc.right, rc.bottom);
}

// One painter per call; see CDC::Impl.
class Painter {
public:
    explicit Painter(const CDC::Impl& d) {
        if (d.null) return;
        if (d.st.clip && d.st.clip->isEmpty()) return; // everything is clipped away
        if (d.external) {
            if (!d.external->isActive()) return;
            m_p = d.external;
            m_p->save();
            m_external = true;
        } else {
            if (!d.device || d.device->width() <= 0 || d.device->height() <= 0) return;
            if (d.device->paintingActive()) {
                platform::LogOnce("dc-busy", "dc", "surface already has a painter; drawing skipped");
                return;
            }
            if (!m_own.begin(d.device)) return;
            m_p = &m_own;
            if (!d.area.isEmpty()) {
                m_p->setClipRect(d.area);
                m_p->translate(d.area.topLeft());
            }
        }
        m_p->setRenderHint(QPainter::Antialiasing, false);
        m_p->setRenderHint(QPainter::TextAntialiasing, true);
        bool base = m_external || !d.area.isEmpty();
        if (d.paintClip) {
            m_p->setClipRegion(*d.paintClip, base ? Qt::IntersectClip : Qt::ReplaceClip);
            base = true;
        }
        if (d.st.clip) m_p->setClipRegion(*d.st.clip, base ? Qt::IntersectClip : Qt::ReplaceClip);
    }
    ~Painter() {
        if (!m_p) return;
        if (m_external)
            m_p->restore();
        else
            m_own.end();
    }
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;
    explicit operator bool() const { return m_p != nullptr; }
    QPainter* operator->() { return m_p; }

private:
    QPainter m_own;
    QPainter* m_p = nullptr;
    bool m_external = false;
};

// Whether nothing drawn within `r` (device pixels) can show: a partial update's invalid part or the
// DC's clipping leaves it out. A repaint of a small part then skips the painter and the drawing of
// everything else on the table.
bool Unseen(const CDC::Impl& d, const QRect& r) {
    return (d.paintClip && !d.paintClip->intersects(r)) || (d.st.clip && !d.st.clip->intersects(r));
}

// Pixels of a one-pixel line from a to b, the end point excluded (Bresenham, as the original draws).
void RasterLine(std::vector<QPoint>& out, CPoint a, CPoint b) {
    int dx = std::abs(b.x - a.x), sx = a.x < b.x ? 1 : -1;
    int dy = -std::abs(b.y - a.y), sy = a.y < b.y ? 1 : -1;
    int err = dx + dy;
    int x = a.x, y = a.y;
    while (x != b.x || y != b.y) {
        out.emplace_back(x, y);
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

// On/off pattern of the one-pixel styled pens, in pixels along the line.
bool PatternOn(int style, std::size_t i) {
    if (style == PS_DASH) return i % 24 < 18;
    if (style == PS_DOT) return i % 6 < 3;
    return true;
}

} // namespace

// Drawing helpers that need the DC's state.
namespace {

double PenScale(const DCState& s) {
    Scale k = ScaleOf(s);
    return std::fabs(k.x);
}

int PenWidth(const DCState& s) {
    if (s.pen.width <= 0) return 1;
    return std::max(1, Round(s.pen.width * PenScale(s)));
}

bool HasPen(const DCState& s) {
    return s.pen.style != PS_NULL;
}

// Draws one-pixel lines through `pts` (device pixels) with the pen's colour and style.
void DrawThinPath(Painter& p, const DCState& s, const std::vector<CPoint>& pts, const QSize& surface) {
    if (pts.size() < 2) return;
    // Far off-surface segments would rasterise millions of pixels nobody sees: let Qt clip those.
    long long limit = 4LL * (surface.width() + surface.height()) + 4096;
    std::vector<QPoint> pixels;
    std::size_t step = 0;
    p->setPen(QPen(ToQColor(s.pen.color), 0));
    for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
        CPoint a = pts[i], b = pts[i + 1];
        long long len = std::max(std::llabs(static_cast<long long>(b.x) - a.x),
                                 std::llabs(static_cast<long long>(b.y) - a.y));
        if (len > limit) {
            p->drawLine(QPoint(a.x, a.y), QPoint(b.x, b.y));
            continue;
        }
        std::vector<QPoint> line;
        RasterLine(line, a, b);
        for (const QPoint& q : line)
            if (PatternOn(s.pen.style, step++)) pixels.push_back(q);
    }
    if (!pixels.empty()) p->drawPoints(pixels.data(), static_cast<int>(pixels.size()));
}

QPen WidePen(const DCState& s, int width) {
    return QPen(QBrush(ToQColor(s.pen.color)), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// The ring of a closed shape's outline: the shape minus the shape shrunk by the pen width.
void FillOutline(Painter& p, const QPainterPath& outer, const QPainterPath& inner, const QColor& c) {
    QPainterPath ring = outer.subtracted(inner);
    p->fillPath(ring, c);
}

} // namespace

CDC::CDC(std::unique_ptr<Impl> impl) : m_impl(std::move(impl)) {
    if (!m_impl) {
        m_impl = std::make_unique<Impl>();
        m_impl->null = true;
    }
}

CDC::~CDC() = default;

bool CDC::IsNull() const {
    return m_impl->null;
}

CPen CDC::SelectPen(const CPen& pen) {
    CPen old = m_impl->st.pen;
    m_impl->st.pen = pen;
    return old;
}

CBrush CDC::SelectBrush(const CBrush& brush) {
    CBrush old = m_impl->st.brush;
    m_impl->st.brush = brush;
    return old;
}

CFont CDC::SelectFont(const CFont& font) {
    CFont old = m_impl->st.font;
    m_impl->st.font = font;
    m_impl->fontValid = false;
    return old;
}

const CPen& CDC::GetPen() const {
    return m_impl->st.pen;
}
const CBrush& CDC::GetBrush() const {
    return m_impl->st.brush;
}
const CFont& CDC::GetFont() const {
    return m_impl->st.font;
}

COLORREF CDC::SetTextColor(COLORREF c) {
    return std::exchange(m_impl->st.textColor, c);
}
COLORREF CDC::GetTextColor() const {
    return m_impl->st.textColor;
}
COLORREF CDC::SetBkColor(COLORREF c) {
    return std::exchange(m_impl->st.bkColor, c);
}
COLORREF CDC::GetBkColor() const {
    return m_impl->st.bkColor;
}
int CDC::SetBkMode(int mode) {
    if (mode != OPAQUE && mode != TRANSPARENT) return 0;
    return std::exchange(m_impl->st.bkMode, mode);
}
int CDC::GetBkMode() const {
    return m_impl->st.bkMode;
}
unsigned CDC::SetTextAlign(unsigned align) {
    return std::exchange(m_impl->st.textAlign, align);
}

namespace {
// The selected font at the DC's current scale (text grows with the mapping as it does in GDI).
const QFont& CurrentFont(const CDC::Impl& d) {
    double scale = std::fabs(ScaleOf(d.st).y);
    if (!d.fontValid || d.fontScale != scale) {
        d.qfont = platform::qt::ToQFont(d.st.font, scale);
        d.fontScale = scale;
        d.fontValid = true;
    }
    return d.qfont;
}

// "&" marks a mnemonic and "&&" is a plain "&".
QString StripPrefixes(const QString& s) {
    QString out;
    out.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] == QLatin1Char('&')) {
            if (i + 1 < s.size() && s[i + 1] == QLatin1Char('&')) {
                out += QLatin1Char('&');
                ++i;
            }
            continue;
        }
        out += s[i];
    }
    return out;
}

// One line of text: its width and cell height as Qt's layout rounds them (up), so that a measured
// extent and DT_CALCRECT agree. The descent is what the cell leaves below the rounded ascent.
struct TextBox {
    int width = 0;
    int ascent = 0;
    int height = 0;
};
TextBox MeasureLine(const QFont& f, const QString& s) {
    // A table measures the same names and figures at every paint: shaping them is most of a small
    // repaint's cost. Kept per thread, emptied when full.
    struct Key {
        QFont font;
        QString text;
        bool operator==(const Key& o) const { return text == o.text && font == o.font; }
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const { return qHash(k.text, qHash(k.font)); }
    };
    thread_local std::unordered_map<Key, TextBox, KeyHash> measured;
    Key key{f, s};
    if (auto it = measured.find(key); it != measured.end()) return it->second;
    QFontMetricsF fm(f);
    TextBox b;
    b.width = static_cast<int>(std::ceil(fm.horizontalAdvance(s)));
    b.ascent = static_cast<int>(std::lround(fm.ascent()));
    b.height = static_cast<int>(std::ceil(fm.ascent() + fm.descent()));
    constexpr std::size_t kMeasuredMax = 4096;
    if (measured.size() >= kMeasuredMax) measured.clear();
    measured.emplace(std::move(key), b);
    return b;
}

int ToLogicalLength(int device, double scale) {
    double k = std::fabs(scale);
    return k > 0 ? Round(device / k) : device;
}
} // namespace

void CDC::TextOut(int x, int y, const std::string& text) {
    if (m_impl->null || text.empty()) return;
    const DCState& s = m_impl->st;
    const QFont& f = CurrentFont(*m_impl);
    QString str = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    CPoint d = ToDevice(s, x, y);
    TextBox box = MeasureLine(f, str);
    int left = d.x, top = d.y;
    if ((s.textAlign & TA_CENTER) == TA_CENTER)
        left -= box.width / 2;
    else if (s.textAlign & TA_RIGHT)
        left -= box.width;
    if ((s.textAlign & TA_BASELINE) == TA_BASELINE)
        top -= box.ascent;
    else if (s.textAlign & TA_BOTTOM)
        top -= box.height;
    // Glyphs may reach beyond their advance and cell (italics, accents): a cell's height around.
    const QRect cell(left, top, box.width, box.height);
    if (Unseen(*m_impl, cell.adjusted(-box.height, -box.height, box.height, box.height))) return;
    Painter p(*m_impl);
    if (!p) return;
    if (s.bkMode == OPAQUE) p->fillRect(cell, ToQColor(s.bkColor));
    p->setFont(f);
    p->setPen(ToQColor(s.textColor));
    p->drawText(QPoint(left, top + box.ascent), str);
}

int CDC::DrawText(const std::string& text, CRect& rect, unsigned format) {
    if (m_impl->null) return 0;
    const DCState& s = m_impl->st;
    Scale k = ScaleOf(s);
    const QFont& f = CurrentFont(*m_impl);
    QFontMetrics fm(f);
    QString str = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    QRect dr = DeviceRect(s, rect);

    const bool single = format & DT_SINGLELINE;
    const bool wrap = (format & DT_WORDBREAK) && !single;
    int flags = 0;
    if (format & DT_CENTER)
        flags |= Qt::AlignHCenter;
    else if (format & DT_RIGHT)
        flags |= Qt::AlignRight;
    else
        flags |= Qt::AlignLeft;
    // As on the original, vertical centring and bottom alignment apply to single lines only.
    if (single && (format & DT_VCENTER))
        flags |= Qt::AlignVCenter;
    else if (single && (format & DT_BOTTOM))
        flags |= Qt::AlignBottom;
    else
        flags |= Qt::AlignTop;
    if (single) flags |= Qt::TextSingleLine;
    if (wrap) flags |= Qt::TextWordWrap;
    bool prefixes = !(format & DT_NOPREFIX);
    if (prefixes) flags |= Qt::TextShowMnemonic;
    if (format & DT_NOCLIP) flags |= Qt::TextDontClip;

    if ((format & DT_END_ELLIPSIS) && !wrap && !(format & DT_CALCRECT)) {
        // Elide each line that does not fit; an elided line loses its mnemonic underline.
        QStringList lines = single ? QStringList{str} : str.split(QLatin1Char('\n'));
        bool changed = false;
        for (QString& line : lines) {
            QString plain = prefixes ? StripPrefixes(line) : line;
            if (fm.horizontalAdvance(plain) > dr.width()) {
                line = fm.elidedText(plain, Qt::ElideRight, dr.width());
                if (prefixes) line.replace(QLatin1Char('&'), QStringLiteral("&&"));
                changed = true;
            }
        }
        if (changed) str = lines.join(QLatin1Char('\n'));
    }

    if (format & DT_CALCRECT) {
        QRect measureOn(0, 0, wrap ? std::max(dr.width(), 1) : 0, 0);
        QRect br = fm.boundingRect(measureOn,
                                   (flags & ~Qt::AlignVertical_Mask & ~Qt::AlignHorizontal_Mask) |
                                       Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                                   str);
        int w = ToLogicalLength(br.width(), k.x);
        int h = ToLogicalLength(br.height(), k.y);
        rect.right = rect.left + (k.x < 0 ? -w : w);
        rect.bottom = rect.top + (k.y < 0 ? -h : h);
        return h;
    }

    QRect br = fm.boundingRect(dr, flags, str);
    const int margin = fm.height();
    const QRect reach = ((format & DT_NOCLIP) ? br.united(dr) : dr).adjusted(-margin, -margin, margin, margin);
    if (!str.isEmpty() && !Unseen(*m_impl, reach)) {
        Painter p(*m_impl);
        if (p) {
            if (s.bkMode == OPAQUE) {
                QRect bg = (format & DT_NOCLIP) ? br : br.intersected(dr);
                p->fillRect(bg, ToQColor(s.bkColor));
            }
            p->setFont(f);
            p->setPen(ToQColor(s.textColor));
            p->drawText(dr, flags, str);
        }
    }
    if (single && (format & (DT_VCENTER | DT_BOTTOM)))
        return ToLogicalLength(br.y() + br.height() - dr.y(), k.y);
    return ToLogicalLength(br.height(), k.y);
}

CSize CDC::GetTextExtent(const std::string& text) const {
    if (m_impl->null) return {};
    Scale k = ScaleOf(m_impl->st);
    QString str = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    TextBox box = MeasureLine(CurrentFont(*m_impl), str);
    return {ToLogicalLength(box.width, k.x), ToLogicalLength(box.height, k.y)};
}

TEXTMETRIC CDC::GetTextMetrics() const {
    TEXTMETRIC tm;
    if (m_impl->null) return tm;
    double ky = ScaleOf(m_impl->st).y;
    double kx = ScaleOf(m_impl->st).x;
    QFontMetrics fm(CurrentFont(*m_impl));
    TextBox box = MeasureLine(CurrentFont(*m_impl), QString());
    tm.tmHeight = ToLogicalLength(box.height, ky);
    tm.tmAscent = ToLogicalLength(box.ascent, ky);
    tm.tmDescent = tm.tmHeight - tm.tmAscent;
    tm.tmAveCharWidth = ToLogicalLength(fm.averageCharWidth(), kx);
    tm.tmExternalLeading = ToLogicalLength(std::max(0, fm.leading()), ky);
    return tm;
}

CPoint CDC::MoveTo(int x, int y) {
    return std::exchange(m_impl->st.current, CPoint(x, y));
}

void CDC::LineTo(int x, int y) {
    DCState& s = m_impl->st;
    CPoint from = s.current;
    s.current = {x, y};
    if (!HasPen(s)) return;
    Painter p(*m_impl);
    if (!p) return;
    CPoint a = ToDevice(s, from.x, from.y), b = ToDevice(s, x, y);
    int w = PenWidth(s);
    if (w <= 1) {
        DrawThinPath(p, s, {a, b}, m_impl->SurfaceSize());
    } else {
        p->setPen(WidePen(s, w));
        p->drawLine(QPoint(a.x, a.y), QPoint(b.x, b.y));
    }
}

void CDC::Rectangle(int l, int t, int r, int b) {
    const DCState& s = m_impl->st;
    QRect rc = DeviceRect(s, l, t, r, b);
    if (rc.isEmpty() || Unseen(*m_impl, rc)) return;
    Painter p(*m_impl);
    if (!p) return;
    if (!s.brush.hollow) p->fillRect(rc, ToQColor(s.brush.color));
    if (!HasPen(s)) return;
    int w = PenWidth(s);
    if (w == 1 && (s.pen.style == PS_DASH || s.pen.style == PS_DOT)) {
        int x0 = rc.left(), y0 = rc.top(), x1 = rc.right(), y1 = rc.bottom(); // inclusive
        DrawThinPath(p, s, {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}}, m_impl->SurfaceSize());
        return;
    }
    QColor c = ToQColor(s.pen.color);
    int wx = std::min(w, rc.width()), wy = std::min(w, rc.height());
    p->fillRect(QRect(rc.left(), rc.top(), rc.width(), wy), c);
    p->fillRect(QRect(rc.left(), rc.bottom() + 1 - wy, rc.width(), wy), c);
    p->fillRect(QRect(rc.left(), rc.top(), wx, rc.height()), c);
    p->fillRect(QRect(rc.right() + 1 - wx, rc.top(), wx, rc.height()), c);
}

void CDC::RoundRect(int l, int t, int r, int b, int ex, int ey) {
    const DCState& s = m_impl->st;
    QRect rc = DeviceRect(s, l, t, r, b);
    if (rc.isEmpty() || Unseen(*m_impl, rc)) return;
    Painter p(*m_impl);
    if (!p) return;
    Scale k = ScaleOf(s);
    double rx = std::min(std::fabs(ex * k.x) / 2, rc.width() / 2.0);
    double ry = std::min(std::fabs(ey * k.y) / 2, rc.height() / 2.0);
    QPainterPath outer;
    outer.addRoundedRect(QRectF(rc), rx, ry);
    if (!s.brush.hollow) p->fillPath(outer, ToQColor(s.brush.color));
    if (!HasPen(s)) return;
    int w = PenWidth(s);
    QPainterPath inner;
    QRectF in = QRectF(rc).adjusted(w, w, -w, -w);
    if (in.width() > 0 && in.height() > 0)
        inner.addRoundedRect(in, std::max(0.0, rx - w), std::max(0.0, ry - w));
    FillOutline(p, outer, inner, ToQColor(s.pen.color));
}

void CDC::Ellipse(int l, int t, int r, int b) {
    const DCState& s = m_impl->st;
    QRect rc = DeviceRect(s, l, t, r, b);
    if (rc.isEmpty() || Unseen(*m_impl, rc)) return;
    Painter p(*m_impl);
    if (!p) return;
    QPainterPath outer;
    outer.addEllipse(QRectF(rc));
    if (!s.brush.hollow) p->fillPath(outer, ToQColor(s.brush.color));
    if (!HasPen(s)) return;
    int w = PenWidth(s);
    QPainterPath inner;
    QRectF in = QRectF(rc).adjusted(w, w, -w, -w);
    if (in.width() > 0 && in.height() > 0) inner.addEllipse(in);
    FillOutline(p, outer, inner, ToQColor(s.pen.color));
}

void CDC::Polygon(const CPoint* pts, int count) {
    if (!pts || count < 2) return;
    const DCState& s = m_impl->st;
    Painter p(*m_impl);
    if (!p) return;
    std::vector<CPoint> dev;
    QPolygon poly;
    for (int i = 0; i < count; ++i) {
        dev.push_back(ToDevice(s, pts[i].x, pts[i].y));
        poly << QPoint(dev.back().x, dev.back().y);
    }
    if (!s.brush.hollow && count >= 3) {
        p->setPen(Qt::NoPen);
        p->setBrush(ToQColor(s.brush.color));
        p->drawPolygon(poly, Qt::OddEvenFill);
        p->setBrush(Qt::NoBrush);
    }
    if (!HasPen(s)) return;
    int w = PenWidth(s);
    if (w <= 1) {
        dev.push_back(dev.front());
        DrawThinPath(p, s, dev, m_impl->SurfaceSize());
    } else {
        p->setPen(WidePen(s, w));
        p->setBrush(Qt::NoBrush);
        p->drawPolygon(poly);
    }
}

void CDC::Polyline(const CPoint* pts, int count) {
    if (!pts || count < 2) return;
    const DCState& s = m_impl->st;
    if (!HasPen(s)) return;
    Painter p(*m_impl);
    if (!p) return;
    std::vector<CPoint> dev;
    QPolygon poly;
    for (int i = 0; i < count; ++i) {
        dev.push_back(ToDevice(s, pts[i].x, pts[i].y));
        poly << QPoint(dev.back().x, dev.back().y);
    }
    int w = PenWidth(s);
    if (w <= 1) {
        DrawThinPath(p, s, dev, m_impl->SurfaceSize());
    } else {
        p->setPen(WidePen(s, w));
        p->drawPolyline(poly);
    }
}

// Like the original, FillSolidRect leaves the fill colour as the background colour.
void CDC::FillSolidRect(const CRect& rc, COLORREF c) {
    m_impl->st.bkColor = c;
    QRect r = DeviceRect(m_impl->st, rc);
    if (r.isEmpty() || Unseen(*m_impl, r)) return;
    Painter p(*m_impl);
    if (p) p->fillRect(r, ToQColor(c));
}

void CDC::FillRect(const CRect& rc, const CBrush& brush) {
    if (brush.hollow) return;
    QRect r = DeviceRect(m_impl->st, rc);
    if (r.isEmpty() || Unseen(*m_impl, r)) return;
    Painter p(*m_impl);
    if (p) p->fillRect(r, ToQColor(brush.color));
}

// The frame is one logical unit wide.
void CDC::FrameRect(const CRect& rc, const CBrush& brush) {
    if (brush.hollow || rc.IsRectEmpty()) return;
    const DCState& s = m_impl->st;
    Painter p(*m_impl);
    if (!p) return;
    QColor c = ToQColor(brush.color);
    p->fillRect(DeviceRect(s, rc.left, rc.top, rc.right, rc.top + 1), c);
    p->fillRect(DeviceRect(s, rc.left, rc.bottom - 1, rc.right, rc.bottom), c);
    p->fillRect(DeviceRect(s, rc.left, rc.top, rc.left + 1, rc.bottom), c);
    p->fillRect(DeviceRect(s, rc.right - 1, rc.top, rc.right, rc.bottom), c);
}

COLORREF CDC::GetPixel(int x, int y) const {
    const QImage* img = m_impl->Image();
    if (!img) return kInvalidColor;
    QSize size = m_impl->SurfaceSize();
    if (x < 0 || y < 0 || x >= size.width() || y >= size.height()) return kInvalidColor;
    int px = x + m_impl->area.x(), py = y + m_impl->area.y();
    if (!img->valid(px, py)) return kInvalidColor;
    QRgb c = img->pixel(px, py);
    return RGB(qRed(c), qGreen(c), qBlue(c));
}

void CDC::SetPixel(int x, int y, COLORREF c) {
    Painter p(*m_impl);
    if (p) p->fillRect(QRect(x, y, 1, 1), ToQColor(c));
}

bool CDC::DrawImage(const CDecodedImage& image, const CRect& dest) {
    const QImage& src = platform::qt::ImageOf(image);
    if (m_impl->null || src.isNull()) return false;
    QRect r = DeviceRect(m_impl->st, dest);
    // Nothing to cover, or all clipped away: not a failure.
    if (r.isEmpty() || Unseen(*m_impl, r)) return true;
    Painter p(*m_impl);
    if (!p) return false;
    p->setRenderHint(QPainter::SmoothPixmapTransform, true);
    // A right edge left of the left edge turns the picture left to right, as a stretch with a
    // negative width does.
    if (ToDevice(m_impl->st, dest.right, dest.top).x < ToDevice(m_impl->st, dest.left, dest.top).x)
        p->drawImage(r, src.mirrored(true, false));
    else
        p->drawImage(r, src, src.rect());
    return true;
}

void CDC::BitBlt(int x, int y, int cx, int cy, const CDC& src, int sx, int sy) {
    if (cx <= 0 || cy <= 0) return;
    const QImage* from = src.m_impl->Image();
    if (!from || from->isNull()) return;
    QSize srcSize = src.m_impl->SurfaceSize();
    QRect want(sx, sy, cx, cy);
    QRect got = want.intersected(QRect(QPoint(0, 0), srcSize));
    if (got.isEmpty() || Unseen(*m_impl, QRect(x + got.x() - sx, y + got.y() - sy, got.width(), got.height()))) return;
    QImage piece = from->copy(got.translated(src.m_impl->area.topLeft()));
    Painter p(*m_impl);
    if (!p) return;
    p->setCompositionMode(QPainter::CompositionMode_Source);
    p->drawImage(QPoint(x + got.x() - sx, y + got.y() - sy), piece);
}

void CDC::IntersectClipRect(const CRect& rc) {
    DCState& s = m_impl->st;
    QRect r = DeviceRect(s, rc);
    s.clip = s.clip ? s.clip->intersected(r) : QRegion(r);
}

void CDC::SelectClipNone() {
    m_impl->st.clip.reset();
}

int CDC::SaveDC() {
    m_impl->saved.push_back(m_impl->st);
    return static_cast<int>(m_impl->saved.size());
}

// A positive level restores the state that SaveDC returned it for; -n goes n levels back.
void CDC::RestoreDC(int saved) {
    auto& stack = m_impl->saved;
    int n = static_cast<int>(stack.size());
    int level = saved < 0 ? n + saved + 1 : saved;
    if (level < 1 || level > n) return;
    m_impl->st = stack[static_cast<std::size_t>(level - 1)];
    stack.resize(static_cast<std::size_t>(level - 1));
    m_impl->fontValid = false;
}

int CDC::SetMapMode(int mode) {
    DCState& s = m_impl->st;
    if (mode != MM_TEXT && mode != MM_ISOTROPIC && mode != MM_ANISOTROPIC) return 0;
    int old = s.mapMode;
    s.mapMode = mode;
    if (mode == MM_TEXT) {
        s.windowExt = {1, 1};
        s.viewportExt = {1, 1};
    }
    return old;
}

int CDC::GetMapMode() const {
    return m_impl->st.mapMode;
}

// Extents count only in the scalable modes; zero extents are refused.
static CSize SetExtent(int mapMode, CSize& extent, int cx, int cy) {
    const CSize old = extent;
    if ((mapMode == MM_ISOTROPIC || mapMode == MM_ANISOTROPIC) && cx != 0 && cy != 0) extent = {cx, cy};
    return old;
}

CSize CDC::SetWindowExt(int cx, int cy) {
    return SetExtent(m_impl->st.mapMode, m_impl->st.windowExt, cx, cy);
}

CSize CDC::SetViewportExt(int cx, int cy) {
    return SetExtent(m_impl->st.mapMode, m_impl->st.viewportExt, cx, cy);
}

CPoint CDC::SetWindowOrg(int x, int y) {
    return std::exchange(m_impl->st.windowOrg, CPoint(x, y));
}
CPoint CDC::SetViewportOrg(int x, int y) {
    return std::exchange(m_impl->st.viewportOrg, CPoint(x, y));
}
CPoint CDC::LPtoDP(CPoint p) const {
    return ToDevice(m_impl->st, p.x, p.y);
}
CPoint CDC::DPtoLP(CPoint p) const {
    return ToLogical(m_impl->st, p.x, p.y);
}

CSize CDC::GetSurfaceSize() const {
    QSize s = m_impl->SurfaceSize();
    return {s.width(), s.height()};
}

namespace {
std::unique_ptr<CDC::Impl> MakeMemoryImpl(int width, int height, COLORREF fill) {
    auto impl = std::make_unique<CDC::Impl>();
    if (width > 0 && height > 0) {
        impl->owned = std::make_unique<QImage>(width, height, QImage::Format_RGB32);
        if (impl->owned->isNull())
            platform::Log("dc", "memory DC: cannot allocate the image");
        else
            impl->owned->fill(ToQColor(fill));
    } else {
        impl->owned = std::make_unique<QImage>();
    }
    impl->device = impl->owned.get();
    return impl;
}

std::unique_ptr<CDC::Impl> MakeNullImpl() {
    auto impl = std::make_unique<CDC::Impl>();
    impl->null = true;
    return impl;
}
} // namespace

CMemoryDC::CMemoryDC(int width, int height, COLORREF fill) : CDC(MakeMemoryImpl(width, height, fill)) {}
CMemoryDC::~CMemoryDC() = default;
int CMemoryDC::Width() const {
    return impl().owned ? impl().owned->width() : 0;
}
int CMemoryDC::Height() const {
    return impl().owned ? impl().owned->height() : 0;
}

bool CMemoryDC::SavePng(const std::string& path) const {
    const QImage* img = impl().owned.get();
    if (!img || img->isNull()) return false;
    return img->save(QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size())), "PNG");
}

CNullDC::CNullDC() : CDC(MakeNullImpl()) {}
