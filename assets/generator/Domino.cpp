// The domino table's pictures under files/dominoes/: per tile set the 100 faces "<i><j>.gif" (i on
// the left half, j on the right), the face-down tile "0.gif" and the boneyard box holding 0 to 20
// tiles "box/1/<n>.gif"; and the arrow at the ends of the line "arr/1.gif". Every tile lies
// crosswise in a 50 x 25 rectangle, in a hand as in the line; in the line each tile covers the
// right half of the one before it, so a tile's left edge also closes its neighbour's left half.
// The box lies at (128, 85), between the left seat's column (up to x 125) and the line's left arrow.
#include "Generator.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace gen {
namespace {

constexpr int kTileW = 50, kTileH = 25;
// The tile's body spans the width, its shadow falls in the two rows below it. The dividing line is
// pixel column 25, which the next tile's rim covers in the line: what shows there is the left half
// closed by one line, not two.
const QRectF kTileBody(0.5, 0.5, 49, 22);
constexpr double kTileDivider = 25.5;
constexpr double kTileRadius = 3.4;
constexpr int kBoxW = 100, kBoxH = 80;
constexpr int kArrowW = 14, kArrowH = 21;
// A right click steps through the sets.
constexpr int kDominoSets = 2;
// What the pictures lie on: the table's felt.
const QColor kDominoFelt(0, 96, 36);

struct TileLook {
    QColor faceLight, faceDark; // the face, lit from the upper left
    QColor rim;                 // the outline
    QColor divider;
    std::array<QColor, 10> pips;
    QColor backLight, backDark, emblem;
    QColor boxWoodLight, boxWoodDark, lining;
};

// -1..1 from a seed and an index: the small disorder of the tiles lying in the box.
double DominoJitter(std::uint32_t seed, int index) {
    return double(MixBits(seed * 7919u + std::uint32_t(index)) % 2001) / 1000.0 - 1.0;
}

// A 3 x 3 box blur of the alpha channel (colour stays black): the soft edge of a shadow.
QImage BlurShadow(const QImage& shadow) {
    const QImage src = shadow.convertToFormat(QImage::Format_ARGB32);
    QImage out(src.size(), QImage::Format_ARGB32);
    for (int y = 0; y < src.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < src.width(); ++x) {
            int sum = 0, n = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int sx = x + dx, sy = y + dy;
                    ++n;
                    if (sx >= 0 && sy >= 0 && sx < src.width() && sy < src.height())
                        sum += qAlpha(src.pixel(sx, sy));
                }
            line[x] = qRgba(0, 0, 0, sum / n);
        }
    }
    return out;
}

// The shadow a shape casts down and to the right on the felt.
void DrawDropShadow(QPainter& p, QSize size, const QPainterPath& shape, QPointF offset, int alpha) {
    QImage shadow = Canvas(size.width(), size.height());
    {
        QPainter s(&shadow);
        s.setRenderHint(QPainter::Antialiasing);
        s.setPen(Qt::NoPen);
        s.setBrush(QColor(0, 0, 0, alpha));
        s.drawPath(shape.translated(offset));
    }
    p.drawImage(0, 0, BlurShadow(shadow));
}

QPainterPath TileShape(const QRectF& body, double radius) {
    QPainterPath path;
    path.addRoundedRect(body, radius, radius);
    return path;
}

// The tile's thickness: a light edge along the top and left, a darker one along the bottom and right.
void DrawTileBevel(QPainter& p, const QRectF& body, double radius, QColor light, QColor dark) {
    p.setBrush(Qt::NoBrush);
    const QRectF inner = body.adjusted(1, 1, -1, -1);
    p.setPen(QPen(dark, 1.0));
    p.drawRoundedRect(inner.adjusted(0.4, 0.4, 0, 0), radius - 1, radius - 1);
    p.setPen(QPen(light, 1.0));
    p.drawRoundedRect(inner.adjusted(0, 0, -0.4, -0.4), radius - 1, radius - 1);
}

// Pip places of 0 to 9 on a 3 x 3 grid (column, row from -1 to 1), the tile lying crosswise: the
// six is two rows of three along the tile, seven adds the middle, eight is the ring, nine the grid.
std::vector<QPoint> PipGrid(int value) {
    switch (value) {
    case 1:
        return {{0, 0}};
    case 2:
        return {{-1, -1}, {1, 1}};
    case 3:
        return {{-1, -1}, {0, 0}, {1, 1}};
    case 4:
        return {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    case 5:
        return {{-1, -1}, {1, -1}, {0, 0}, {-1, 1}, {1, 1}};
    case 6:
        return {{-1, -1}, {0, -1}, {1, -1}, {-1, 1}, {0, 1}, {1, 1}};
    case 7:
        return {{-1, -1}, {0, -1}, {1, -1}, {0, 0}, {-1, 1}, {0, 1}, {1, 1}};
    case 8:
        return {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
    case 9:
        return {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {0, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
    default:
        return {};
    }
}

// Pips drilled into the face: dark, with a lighter lip on the lower right where the light falls in.
void DrawPips(QPainter& p, QPointF centre, int value, QColor colour) {
    const double stepX = 6.2, stepY = 6.0;
    const double r = value == 1 ? 2.6 : 2.05;
    for (const QPoint g : PipGrid(value)) {
        const QPointF c = centre + QPointF(g.x() * stepX, g.y() * stepY);
        QRadialGradient hole(c + QPointF(-0.5, -0.5), r * 1.25);
        hole.setColorAt(0, colour.darker(140));
        hole.setColorAt(0.7, colour);
        hole.setColorAt(1, colour.lighter(135));
        p.setPen(Qt::NoPen);
        p.setBrush(hole);
        p.drawEllipse(c, r, r);
    }
}

QImage DrawTileFace(const TileLook& look, int left, int right) {
    QImage img = Canvas(kTileW, kTileH);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPainterPath shape = TileShape(kTileBody, kTileRadius);
    DrawDropShadow(p, img.size(), shape, QPointF(0.4, 1.8), 170);
    QLinearGradient face(kTileBody.topLeft(), kTileBody.bottomRight());
    face.setColorAt(0, look.faceLight);
    face.setColorAt(1, look.faceDark);
    p.setPen(QPen(look.rim, 1.0));
    p.setBrush(face);
    p.drawPath(shape);
    DrawTileBevel(p, kTileBody, kTileRadius, look.faceLight.lighter(106), look.faceDark.darker(112));
    // The dividing line, cut in: dark with a light edge beside it.
    p.setPen(QPen(look.divider, 1.0));
    p.drawLine(QPointF(kTileDivider, kTileBody.top() + 2.5), QPointF(kTileDivider, kTileBody.bottom() - 2.5));
    const double leftMid = (kTileBody.left() + kTileDivider - 0.5) / 2;
    const double rightMid = (kTileDivider + 0.5 + kTileBody.right()) / 2;
    DrawPips(p, QPointF(leftMid, kTileBody.center().y()), left, look.pips[std::size_t(left)]);
    DrawPips(p, QPointF(rightMid, kTileBody.center().y()), right, look.pips[std::size_t(right)]);
    p.end();
    return Matte(img, kDominoFelt);
}

// The face-down tile: the back's colour with an inset line round it and a small emblem.
void PaintTileBack(QPainter& p, const QRectF& body, double radius, const TileLook& look, bool emblem) {
    const QPainterPath shape = TileShape(body, radius);
    QLinearGradient back(body.topLeft(), body.bottomRight());
    back.setColorAt(0, look.backLight);
    back.setColorAt(1, look.backDark);
    p.setPen(QPen(look.backDark.darker(170), 1.0));
    p.setBrush(back);
    p.drawPath(shape);
    if (!emblem) return;
    DrawTileBevel(p, body, radius, look.backLight.lighter(125), look.backDark.darker(125));
    QColor line = look.emblem;
    line.setAlpha(150);
    p.setPen(QPen(line, 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(body.adjusted(3.5, 3.5, -3.5, -3.5), radius - 2, radius - 2);
    const QPointF c = body.center();
    const QPainterPath diamond =
        ClosedPath({c + QPointF(0, -5), c + QPointF(7, 0), c + QPointF(0, 5), c + QPointF(-7, 0)});
    QLinearGradient gold(c + QPointF(-7, -5), c + QPointF(7, 5));
    gold.setColorAt(0, look.emblem.lighter(125));
    gold.setColorAt(1, look.emblem.darker(130));
    p.setPen(QPen(look.emblem.darker(170), 0.7));
    p.setBrush(gold);
    p.drawPath(diamond);
}

QImage DrawTileBack(const TileLook& look) {
    QImage img = Canvas(kTileW, kTileH);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    DrawDropShadow(p, img.size(), TileShape(kTileBody, kTileRadius), QPointF(0.4, 1.8), 170);
    PaintTileBack(p, kTileBody, kTileRadius, look, true);
    p.end();
    return Matte(img, kDominoFelt);
}

// The boneyard: an open wooden box lined with cloth, seen from above, with `count` tiles lying face
// down in it, four to a row from the front (bottom) row up, so it empties from the top.
QImage DrawBox(const TileLook& look, int count, std::uint32_t seed) {
    QImage img = Canvas(kBoxW, kBoxH);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF outer(0.5, 0.5, kBoxW - 4, kBoxH - 4);
    const QPainterPath outerShape = TileShape(outer, 4);
    DrawDropShadow(p, img.size(), outerShape, QPointF(2.2, 2.4), 190);
    // The rim: wood with its grain along the box.
    QLinearGradient wood(outer.topLeft(), outer.bottomLeft());
    wood.setColorAt(0, look.boxWoodLight);
    wood.setColorAt(0.5, look.boxWoodLight.darker(112));
    wood.setColorAt(1, look.boxWoodDark);
    p.setPen(QPen(look.boxWoodDark.darker(180), 1.0));
    p.setBrush(wood);
    p.drawPath(outerShape);
    p.setClipPath(outerShape);
    for (int i = 0; i < 14; ++i) {
        const double y = outer.top() + 2 + i * 5.0 + 1.6 * DominoJitter(seed, i);
        QColor grain = i % 3 == 0 ? look.boxWoodDark : look.boxWoodLight.lighter(112);
        grain.setAlpha(60);
        p.setPen(QPen(grain, 0.8));
        QPainterPath streak;
        streak.moveTo(outer.left(), y);
        streak.cubicTo(outer.left() + 30, y + 2 * DominoJitter(seed, i + 40), outer.right() - 30,
                       y + 2 * DominoJitter(seed, i + 80), outer.right(), y + DominoJitter(seed, i + 120));
        p.setBrush(Qt::NoBrush);
        p.drawPath(streak);
    }
    p.setClipping(false);
    DrawTileBevel(p, outer, 4, QColor(255, 240, 210, 110), QColor(0, 0, 0, 70));
    // The well: its walls darker on the lit (top and left) side, where they face away from the light.
    const QRectF well = outer.adjusted(7, 7, -7, -7);
    p.setPen(QPen(look.boxWoodDark.darker(200), 1.0));
    p.setBrush(look.boxWoodDark.darker(150));
    p.drawRoundedRect(well, 2, 2);
    const QRectF floor = well.adjusted(2.5, 3, -1.5, -1.5);
    QRadialGradient cloth(floor.center(), floor.width() * 0.7);
    cloth.setColorAt(0, look.lining.lighter(118));
    cloth.setColorAt(1, look.lining.darker(125));
    p.setPen(Qt::NoPen);
    p.setBrush(cloth);
    p.drawRect(floor);
    // The nap of the cloth.
    for (int y = int(floor.top()); y < int(floor.bottom()); ++y)
        for (int x = int(floor.left()); x < int(floor.right()); ++x)
            if (MixBits(std::uint32_t(x * 131 + y * 977) + seed) % 5 == 0)
                p.fillRect(QRectF(x, y, 1, 1), QColor(0, 0, 0, 22));
    // The walls' shadow on the cloth along the top and left.
    for (int i = 0; i < 4; ++i) {
        p.setPen(QPen(QColor(0, 0, 0, 110 - 26 * i), 1));
        p.drawLine(QPointF(floor.left(), floor.top() + i + 0.5),
                   QPointF(floor.right(), floor.top() + i + 0.5));
        p.drawLine(QPointF(floor.left() + i + 0.5, floor.top()),
                   QPointF(floor.left() + i + 0.5, floor.bottom()));
    }

    // The tiles: 4 columns by 5 rows of small face-down tiles, each a little askew.
    const double tw = 17, th = 8.5;
    const double stepX = (floor.width() - 4) / 4, stepY = (floor.height() - 3) / 5;
    for (int k = 0; k < std::min(count, 20); ++k) {
        const int row = 4 - k / 4, col = k % 4;
        const QPointF c(floor.left() + 2 + stepX * (col + 0.5) + 1.0 * DominoJitter(seed, 200 + k),
                        floor.top() + 2 + stepY * (row + 0.5) + 0.6 * DominoJitter(seed, 300 + k));
        p.save();
        p.translate(c);
        p.rotate(5.0 * DominoJitter(seed, 400 + k));
        const QRectF body(-tw / 2, -th / 2, tw, th);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 90));
        p.drawRoundedRect(body.translated(1.1, 1.2), 1.8, 1.8);
        PaintTileBack(p, body, 1.8, look, false);
        // A bright edge along the top: the tile's thickness catching the light.
        p.setPen(QPen(look.backLight.lighter(150), 0.7));
        p.drawLine(QPointF(body.left() + 1.5, body.top() + 0.8),
                   QPointF(body.right() - 1.5, body.top() + 0.8));
        p.setPen(Qt::NoPen);
        p.setBrush(look.emblem);
        p.drawEllipse(QPointF(0, 0), 1.1, 1.1);
        p.restore();
    }
    p.end();
    return Matte(img, kDominoFelt);
}

// The mark at each open end of the line: a gold arrow pointing right (the left end shows it mirrored).
QImage DrawLineArrow() {
    return GoldArrow(QSize(kArrowW, kArrowH),
                     ClosedPath({{0.8, 1.0}, {13.2, 10.5}, {0.8, 20.0}, {4.6, 10.5}}));
}

} // namespace

bool MakeDominoPictures(const QString& root) {
    const QString dir = root + "/files/dominoes/";
    const TileLook looks[kDominoSets] = {
        // Ivory with black pips; walnut backs; a walnut box lined with green baize.
        {QColor(255, 252, 238),
         QColor(226, 214, 184),
         QColor(120, 104, 78),
         QColor(96, 80, 56),
         {QColor(), QColor(24, 22, 20), QColor(24, 22, 20), QColor(24, 22, 20), QColor(24, 22, 20),
          QColor(24, 22, 20), QColor(24, 22, 20), QColor(24, 22, 20), QColor(24, 22, 20), QColor(24, 22, 20)},
         QColor(120, 72, 40),
         QColor(62, 34, 18),
         QColor(236, 204, 120),
         QColor(150, 92, 50),
         QColor(70, 38, 18),
         QColor(22, 104, 54)},
        // White with a colour for each number, so the 0-9 set reads at a glance; navy backs; an oak
        // box lined with green.
        {QColor(255, 255, 255),
         QColor(216, 218, 222),
         QColor(96, 100, 110),
         QColor(84, 88, 98),
         {QColor(), QColor(30, 96, 200), QColor(30, 140, 60), QColor(200, 36, 36), QColor(126, 70, 30),
          QColor(206, 150, 0), QColor(26, 28, 70), QColor(130, 48, 170), QColor(0, 128, 140),
          QColor(232, 100, 20)},
         QColor(46, 70, 140),
         QColor(18, 28, 70),
         QColor(236, 210, 130),
         QColor(196, 150, 90),
         QColor(110, 72, 36),
         QColor(18, 92, 48)},
    };
    for (int set = 1; set <= kDominoSets; ++set) {
        const TileLook& look = looks[set - 1];
        const QString tiles = dir + "tiles/" + QString::number(set) + "/";
        if (!MakeDir(tiles + "box/1")) return false;
        for (int i = 0; i <= 9; ++i)
            for (int j = 0; j <= 9; ++j)
                if (!WriteGif(DrawTileFace(look, i, j),
                              tiles + QString::number(i) + QString::number(j) + ".gif"))
                    return false;
        // The back is also the file the right click looks for to know the set is there.
        if (!WriteGif(DrawTileBack(look), tiles + "0.gif")) return false;
        for (int n = 0; n <= 20; ++n)
            if (!WriteGif(DrawBox(look, n, std::uint32_t(set) * 31u),
                          tiles + "box/1/" + QString::number(n) + ".gif"))
                return false;
    }
    return MakeDir(dir + "arr") && WriteGif(DrawLineArrow(), dir + "arr/1.gif");
}

} // namespace gen
