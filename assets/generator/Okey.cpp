// The OKEY table's pictures under files/Okey/: the four racks (the player's "board.gif", the top seat's
// "up_player_t.gif", the side seats' "side_l.gif" and "side_r.gif"), the tiles under tiles/ (the 52
// faces "wood/<colour>/<n>.gif", the false joker "wood/0.gif", the face-down tile "wood/00.gif", the
// marked okey "wood/000.gif", the empty place "_.gif") and the pile stacks' labels numbers/<k>.gif and
// numbers/<k>_.gif (the stack is empty).
// Every tile picture is 29 x 42: the rack's slots lie 31 pixels apart in rows 60 apart, the stacks
// 50 apart, and a stack's five levels each one pixel up and left of the one below. The player's rack
// lies at (113, 370) with its rows of tiles at (125, 380) and (125, 440); the same picture shows the
// finisher's rack at (113, 100) above the closing tile at (350, 230).
#include "Generator.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace gen {
namespace {

constexpr int kOkeyTileW = 29, kOkeyTileH = 42;
// The face; below it the tile's edge shows four pixels deep.
const QRectF kOkeyFace(0.5, 0.5, 28, 37);
const QRectF kOkeySide(0.5, 4.5, 28, 37);
constexpr double kOkeyRadius = 3.2;
constexpr int kBoardW = 549, kBoardH = 126;
// Where the rows of tiles stand on the player's rack, relative to the picture.
constexpr int kBoardSlotX = 12, kBoardRow0 = 10, kBoardRow1 = 70;
constexpr int kUpRackW = 549, kUpRackH = 44;
constexpr int kSideRackLength = 290, kSideRackThickness = 40;
constexpr int kLabelW = 20, kLabelH = 16;
// What the pictures lie on: the felt, and for the tiles, whose edge pixels also lie on the racks,
// a dark brown close to their own rim.
const QColor kOkeyFelt(0, 96, 36);
const QColor kOkeyTileMatte(58, 40, 22);

// The numbers' colours, in the order of the tile codes: 1 black, 2 blue, 3 green, 4 red.
struct OkeyColour {
    const char* folder;
    QColor ink;
};
const OkeyColour kOkeyColours[4] = {{"black", QColor(22, 22, 26)},
                                    {"blue", QColor(18, 64, 196)},
                                    {"green", QColor(10, 124, 44)},
                                    {"red", QColor(206, 22, 22)}};

// Smooth value noise over a lattice from a fixed seed: the wobble and patches of the grain.
double OkeyNoise(double x, double y, std::uint32_t seed) {
    auto lattice = [seed](int ix, int iy) {
        return double(MixBits(std::uint32_t(ix) * 374761393u + std::uint32_t(iy) * 668265263u +
                               seed * 2246822519u) &
                      0xFFFF) /
               65535.0;
    };
    const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    const double fx = x - x0, fy = y - y0;
    const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const double top = lattice(x0, y0) + (lattice(x0 + 1, y0) - lattice(x0, y0)) * sx;
    const double bottom = lattice(x0, y0 + 1) + (lattice(x0 + 1, y0 + 1) - lattice(x0, y0 + 1)) * sx;
    return top + (bottom - top) * sy;
}

QColor OkeyMix(QColor a, QColor b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    return QColor(int(a.red() + (b.red() - a.red()) * t), int(a.green() + (b.green() - a.green()) * t),
                  int(a.blue() + (b.blue() - a.blue()) * t), int(a.alpha() + (b.alpha() - a.alpha()) * t));
}

// A picture of wood with its grain running along x (or along y): wavy streaks, fibre and patches.
QImage OkeyWood(QSize size, bool alongX, QColor light, QColor dark, std::uint32_t seed, double density,
                double contrast) {
    QImage img(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const double along = alongX ? x : y, across = alongX ? y : x;
            const double wobble = 8.0 * OkeyNoise(along / 70.0, across / 9.0, seed);
            const double ring = 0.5 + 0.5 * std::sin((across + wobble) * 0.6 * density);
            const double fibre = OkeyNoise(along / 2.5, across * 1.4, seed + 7);
            const double patch = OkeyNoise(along / 120.0, across / 30.0, seed + 3);
            const double t = 0.08 + contrast * (0.5 * std::pow(ring, 5) + 0.2 * fibre) + 0.25 * patch;
            line[x] = OkeyMix(light, dark, t).rgb();
        }
    }
    return img;
}

QPainterPath OkeyRoundedRect(const QRectF& r, double radius) {
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    return path;
}

// Fills `shape` with wood, clipped to it.
void PaintWood(QPainter& p, const QPainterPath& shape, const QImage& wood) {
    p.save();
    p.setClipPath(shape);
    p.drawImage(0, 0, wood);
    p.restore();
}

// A text as an outline of its glyphs, centred on `centre`.
QPainterPath OkeyText(const QString& text, int pixels, QPointF centre, bool condensed = false) {
    QFont font("DejaVu Sans");
    font.setPixelSize(pixels);
    font.setBold(true);
    if (condensed) font.setStretch(QFont::Condensed);
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF box = path.boundingRect();
    return path.translated(centre - box.center());
}

// The tile body: its edge below (darker wood), then the face on top of it in `face` wood.
void PaintTileBody(QPainter& p, const QImage& face, QColor edgeLight, QColor edgeDark, QColor rim) {
    const QPainterPath side = OkeyRoundedRect(kOkeySide, kOkeyRadius);
    QLinearGradient edge(kOkeySide.topLeft(), kOkeySide.bottomLeft());
    edge.setColorAt(0, edgeLight);
    edge.setColorAt(1, edgeDark);
    p.setPen(QPen(rim, 1.0));
    p.setBrush(edge);
    p.drawPath(side);
    const QPainterPath top = OkeyRoundedRect(kOkeyFace, kOkeyRadius);
    PaintWood(p, top, face);
    // Lit from the upper left: a bright inner line along the top and left, a dark one along the
    // bottom and right.
    p.setBrush(Qt::NoBrush);
    const QRectF inner = kOkeyFace.adjusted(1, 1, -1, -1);
    p.setPen(QPen(QColor(0, 0, 0, 46), 1.0));
    p.drawRoundedRect(inner.adjusted(0.5, 0.5, 0, 0), kOkeyRadius - 1, kOkeyRadius - 1);
    p.setPen(QPen(QColor(255, 255, 255, 110), 1.0));
    p.drawRoundedRect(inner.adjusted(0, 0, -0.5, -0.5), kOkeyRadius - 1, kOkeyRadius - 1);
    p.setPen(QPen(rim, 1.0));
    p.drawPath(top);
}

QImage FaceWood(std::uint32_t seed) {
    return OkeyWood(QSize(kOkeyTileW, kOkeyTileH), false, QColor(248, 232, 198), QColor(214, 182, 132), seed,
                    1.6, 0.6);
}

QImage BackWood(std::uint32_t seed) {
    return OkeyWood(QSize(kOkeyTileW, kOkeyTileH), false, QColor(214, 152, 84), QColor(162, 100, 44), seed,
                    1.8, 0.8);
}

// Ink painted into a shallow cut: the colour, with a light lip below it where the cut catches the
// light.
void PaintInk(QPainter& p, const QPainterPath& shape, QColor ink) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 250, 235, 150));
    p.drawPath(shape.translated(0.5, 0.8));
    p.setBrush(ink);
    p.drawPath(shape);
}

// Face n of a colour: the number large in the upper part, a dot of the colour under it.
QImage DrawOkeyFace(int colour, int number) {
    QImage img = Canvas(kOkeyTileW, kOkeyTileH);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    PaintTileBody(p, FaceWood(std::uint32_t(colour * 100 + number)), QColor(196, 160, 110),
                  QColor(132, 96, 56), QColor(92, 64, 34));
    const QColor ink = kOkeyColours[colour - 1].ink;
    const QString text = QString::number(number);
    PaintInk(p, OkeyText(text, number >= 10 ? 17 : 20, QPointF(14.5, 14), number >= 10), ink);
    QPainterPath dot;
    dot.addEllipse(QPointF(14.5, 29.5), 3.3, 3.3);
    PaintInk(p, dot, ink);
    p.end();
    return Matte(img, kOkeyTileMatte);
}

// A five-pointed star of radius r round c.
QPainterPath OkeyStar(QPointF c, double r) {
    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5;
        const double rr = i % 2 == 0 ? r : r * 0.42;
        const QPointF q = c + QPointF(rr * std::cos(a), rr * std::sin(a));
        if (i == 0)
            star.moveTo(q);
        else
            star.lineTo(q);
    }
    star.closeSubpath();
    return star;
}

// The false joker: a ring in the four colours round a black star, no number.
QImage DrawFalseJoker() {
    QImage img = Canvas(kOkeyTileW, kOkeyTileH);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    PaintTileBody(p, FaceWood(500), QColor(196, 160, 110), QColor(132, 96, 56), QColor(92, 64, 34));
    const QPointF c(14.5, 18.5);
    for (int q = 0; q < 4; ++q) {
        QPainterPath arc;
        arc.arcMoveTo(QRectF(c.x() - 11, c.y() - 11, 22, 22), 90 + q * 90);
        arc.arcTo(QRectF(c.x() - 11, c.y() - 11, 22, 22), 90 + q * 90, 90);
        arc.arcTo(QRectF(c.x() - 8, c.y() - 8, 16, 16), 180 + q * 90, -90);
        arc.closeSubpath();
        PaintInk(p, arc, kOkeyColours[q].ink);
    }
    PaintInk(p, OkeyStar(c, 6.8), kOkeyColours[0].ink);
    p.end();
    return Matte(img, kOkeyTileMatte);
}

// A tile lying face down: darker wood with an inset line; the okey's back carries a gold star, so
// the player knows which of his hidden tiles it is.
QImage DrawOkeyBack(bool okey) {
    QImage img = Canvas(kOkeyTileW, kOkeyTileH);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    PaintTileBody(p, BackWood(okey ? 1001 : 1000), QColor(150, 98, 48), QColor(104, 64, 28),
                  QColor(58, 34, 14));
    p.setPen(QPen(QColor(60, 34, 12, 150), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(kOkeyFace.adjusted(4, 4, -4, -4), 1.5, 1.5);
    p.setPen(QPen(QColor(236, 196, 140, 90), 1.0));
    p.drawRoundedRect(kOkeyFace.adjusted(4.8, 4.8, -3.2, -3.2), 1.5, 1.5);
    if (okey) {
        // A dark inlaid disc under the star, so the gold reads on the light back.
        QRadialGradient disc(QPointF(13.5, 17.5), 11);
        disc.setColorAt(0, QColor(92, 40, 20));
        disc.setColorAt(1, QColor(52, 20, 8));
        p.setPen(QPen(QColor(236, 196, 140, 140), 0.8));
        p.setBrush(disc);
        p.drawEllipse(QPointF(14.5, 19), 10.5, 10.5);
        const QPainterPath star = OkeyStar(QPointF(14.5, 19.5), 9);
        QLinearGradient gold(QPointF(6, 10), QPointF(23, 28));
        gold.setColorAt(0, QColor(255, 240, 150));
        gold.setColorAt(0.5, QColor(236, 184, 40));
        gold.setColorAt(1, QColor(168, 112, 10));
        p.setPen(QPen(QColor(90, 56, 4), 0.9));
        p.setBrush(gold);
        p.drawPath(star);
    }
    p.end();
    return Matte(img, kOkeyTileMatte);
}

// The empty place under a stack, a discard pile or a dragged tile: a dark frame round the tile's
// outline with a light line inside it, open in the middle, so it reads on the felt and on the rack.
QImage DrawEmptyPlace() {
    QImage img = Canvas(kOkeyTileW, kOkeyTileH);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF outline(1, 1, kOkeyTileW - 2, kOkeyTileH - 2);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(16, 34, 16), 2.0));
    p.drawRoundedRect(outline, kOkeyRadius, kOkeyRadius);
    p.setPen(QPen(QColor(150, 186, 140), 1.0));
    p.drawRoundedRect(outline.adjusted(2, 2, -2, -2), kOkeyRadius - 1, kOkeyRadius - 1);
    p.end();
    return Matte(img, kOkeyFelt);
}

// The light falling on a shelf's back wall: darker at the top, where the lip above shades it.
void PaintShelfBack(QPainter& p, const QRectF& r) {
    QLinearGradient shade(r.topLeft(), r.bottomLeft());
    shade.setColorAt(0, QColor(20, 8, 0, 150));
    shade.setColorAt(0.35, QColor(20, 8, 0, 70));
    shade.setColorAt(1, QColor(20, 8, 0, 30));
    p.setPen(QPen(QColor(40, 20, 6, 200), 1.0));
    p.setBrush(shade);
    p.drawRoundedRect(r, 2, 2);
}

// A lip the tiles stand on: rounded wood with a bright top edge and a shadow beneath.
void PaintLip(QPainter& p, const QRectF& r, const QImage& wood) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawRoundedRect(r.translated(0, 2), 3, 3);
    const QPainterPath lip = OkeyRoundedRect(r, 3);
    PaintWood(p, lip, wood);
    QLinearGradient round(r.topLeft(), r.bottomLeft());
    round.setColorAt(0, QColor(255, 236, 200, 120));
    round.setColorAt(0.3, QColor(255, 236, 200, 0));
    round.setColorAt(1, QColor(0, 0, 0, 80));
    p.setPen(QPen(QColor(60, 30, 10), 1.0));
    p.setBrush(round);
    p.drawPath(lip);
}

// The player's rack seen from his chair: a walnut board with two shelves, the tiles of row 0 standing
// on the upper lip and those of row 1 on the lower.
QImage DrawBoard() {
    QImage img = Canvas(kBoardW, kBoardH);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QImage wood = OkeyWood(img.size(), true, QColor(176, 110, 58), QColor(100, 56, 24), 41, 1.2, 0.9);
    const QImage lipWood =
        OkeyWood(img.size(), true, QColor(200, 136, 76), QColor(122, 72, 34), 42, 2.4, 0.7);
    const QRectF outer(0.5, 0.5, kBoardW - 1, kBoardH - 1);
    const QPainterPath board = OkeyRoundedRect(outer, 7);
    PaintWood(p, board, wood);
    p.setPen(QPen(QColor(52, 26, 8), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawPath(board);
    p.setPen(QPen(QColor(255, 220, 170, 90), 1.0));
    p.drawRoundedRect(outer.adjusted(1, 1, -1, -1), 6, 6);
    // The shelves reach a little past the first and last slot.
    const double left = kBoardSlotX - 6, right = kBoardSlotX + 16 * 31 + kOkeyTileW + 6;
    PaintShelfBack(p, QRectF(left, kBoardRow0 - 6, right - left, kOkeyTileH + 4));
    PaintShelfBack(p, QRectF(left, kBoardRow1 - 6, right - left, kOkeyTileH + 4));
    PaintLip(p, QRectF(3, kBoardRow0 + kOkeyTileH - 1, kBoardW - 6, 10), lipWood);
    PaintLip(p, QRectF(3, kBoardRow1 + kOkeyTileH - 1, kBoardW - 6, 10), lipWood);
    p.end();
    return Matte(img, kOkeyFelt);
}

// Another seat's rack seen from across the table: its back, with the tops of the tiles standing in
// it showing over the far edge. Drawn lying along x, the tiles' side up; the side racks turn it.
QImage DrawRackBack(int length, int thickness, int tiles) {
    QImage img = Canvas(length, thickness);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double tops = 13;
    const QImage tileWood =
        OkeyWood(img.size(), false, QColor(248, 232, 198), QColor(214, 182, 132), 51, 1.6, 0.6);
    const double pitch = 31, first = (length - (tiles - 1) * pitch - (kOkeyTileW - 2)) / 2;
    for (int i = 0; i < tiles; ++i) {
        // Each tile a little higher or lower: they do not stand quite alike.
        const double lift = 1.5 * (double(MixBits(std::uint32_t(length * 7 + i)) % 100) / 100.0);
        const QRectF tile(first + i * pitch, 1.0 + lift, kOkeyTileW - 2, tops + 6);
        const QPainterPath shape = OkeyRoundedRect(tile, 3);
        PaintWood(p, shape, tileWood);
        QLinearGradient shade(tile.topLeft(), tile.bottomLeft());
        shade.setColorAt(0, QColor(255, 255, 255, 60));
        shade.setColorAt(1, QColor(0, 0, 0, 90));
        p.setPen(QPen(QColor(92, 64, 34), 1.0));
        p.setBrush(shade);
        p.drawPath(shape);
    }
    const QRectF back(0.5, tops - 1.5, length - 1, thickness - tops + 1);
    const QPainterPath shape = OkeyRoundedRect(back, 6);
    PaintWood(p, shape, OkeyWood(img.size(), true, QColor(176, 110, 58), QColor(100, 56, 24), 43, 1.2, 0.9));
    QLinearGradient round(back.topLeft(), back.bottomLeft());
    round.setColorAt(0, QColor(255, 230, 190, 110));
    round.setColorAt(0.25, QColor(255, 230, 190, 0));
    round.setColorAt(1, QColor(0, 0, 0, 90));
    p.setPen(QPen(QColor(52, 26, 8), 1.0));
    p.setBrush(round);
    p.drawPath(shape);
    p.end();
    return Matte(img, kOkeyFelt);
}

// A pile stack's label: its number on a small brass plate; an empty stack's plate is dull and dark.
QImage DrawStackLabel(int k, bool empty) {
    QImage img = Canvas(kLabelW, kLabelH);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF plate(0.5, 0.5, kLabelW - 1, kLabelH - 1);
    QLinearGradient brass(plate.topLeft(), plate.bottomLeft());
    if (empty) {
        brass.setColorAt(0, QColor(96, 104, 92));
        brass.setColorAt(1, QColor(56, 64, 54));
    } else {
        brass.setColorAt(0, QColor(255, 234, 150));
        brass.setColorAt(0.5, QColor(226, 180, 64));
        brass.setColorAt(1, QColor(160, 110, 20));
    }
    p.setPen(QPen(empty ? QColor(30, 36, 28) : QColor(96, 62, 6), 1.0));
    p.setBrush(brass);
    p.drawRoundedRect(plate, 3, 3);
    const QPainterPath number = OkeyText(QString::number(k), k >= 10 ? 11 : 12, plate.center(), k >= 10);
    p.setPen(Qt::NoPen);
    p.setBrush(empty ? QColor(140, 150, 136) : QColor(50, 28, 4));
    p.drawPath(number);
    p.end();
    return Matte(img, kOkeyFelt);
}

} // namespace

bool MakeOkeyPictures(const QString& root) {
    const QString dir = root + "/files/Okey/";
    const QString wood = dir + "tiles/wood/";
    for (const OkeyColour& c : kOkeyColours)
        if (!MakeDir(wood + c.folder)) return false;
    if (!MakeDir(dir + "numbers")) return false;
    const QImage upRack = DrawRackBack(kUpRackW, kUpRackH, 15);
    const QImage sideRack = DrawRackBack(kSideRackLength, kSideRackThickness, 9);
    // The side seats' tiles stand on their side of the rack, towards the table's edge.
    if (!WriteGif(DrawBoard(), dir + "board.gif") || !WriteGif(upRack, dir + "up_player_t.gif") ||
        !WriteGif(sideRack.transformed(QTransform().rotate(-90)), dir + "side_l.gif") ||
        !WriteGif(sideRack.transformed(QTransform().rotate(90)), dir + "side_r.gif") ||
        !WriteGif(DrawEmptyPlace(), dir + "tiles/_.gif"))
        return false;
    for (int colour = 1; colour <= 4; ++colour)
        for (int n = 1; n <= 13; ++n)
            if (!WriteGif(DrawOkeyFace(colour, n),
                          wood + kOkeyColours[colour - 1].folder + "/" + QString::number(n) + ".gif"))
                return false;
    if (!WriteGif(DrawFalseJoker(), wood + "0.gif") || !WriteGif(DrawOkeyBack(false), wood + "00.gif") ||
        !WriteGif(DrawOkeyBack(true), wood + "000.gif"))
        return false;
    for (int k = 1; k <= 10; ++k)
        if (!WriteGif(DrawStackLabel(k, false), dir + "numbers/" + QString::number(k) + ".gif") ||
            !WriteGif(DrawStackLabel(k, true), dir + "numbers/" + QString::number(k) + "_.gif"))
            return false;
    return true;
}

} // namespace gen
