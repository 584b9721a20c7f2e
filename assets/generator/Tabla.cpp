// The backgammon table's pictures under files/backgammon/: the boards, the checker pairs and the
// dice (a die still to play and a played one, faces 0 to 6; Ludo and Monopoly throw the same
// dice), the target mark and the give-up button. Every picture is drawn at the size the table
// lays out: the board lies at (130, 16) with its points 39 pixels wide (the upper row from y 30,
// the lower row down to y 488, a 28-pixel bar between x 378 and 406), a checker's picture lies
// 16 left of and 14 above its centre, and each die is drawn into a 24 x 24 square.
#include "Generator.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace gen {
namespace {

// The board picture, in its own pixels (the table's minus (130, 16)).
constexpr int kBoardW = 524, kBoardH = 490;
constexpr int kFieldTop = 12, kFieldBottom = 474;
constexpr int kLeftField = 14, kBarLeft = 248, kBarRight = 276, kRightFieldEnd = 510;
constexpr int kPointW = 39;
constexpr int kPointLength = 196;
constexpr int kCheckerW = 32, kCheckerH = 28;
constexpr int kDieSize = 24;
constexpr int kArrowW = 18, kArrowH = 11;
constexpr int kGiveUpW = 44, kGiveUpH = 40;
// Sets of each kind (boards, checker pairs, dice): a right click steps through them.
constexpr int kTablaSets = 3;
// What the give-up button and the checkers in the reserve column stand on: the table's felt.
const QColor kTabulaFelt(0, 96, 36);

// Smooth value noise over a lattice, from a fixed seed: the wobble of the wood grain.
double TablaLattice(int x, int y, std::uint32_t seed) {
    std::uint32_t h = std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return double((h ^ (h >> 16)) & 0xFFFF) / 65535.0;
}

double TablaNoise(double x, double y, std::uint32_t seed) {
    const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    const double fx = x - x0, fy = y - y0;
    const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const double a = TablaLattice(x0, y0, seed), b = TablaLattice(x0 + 1, y0, seed);
    const double c = TablaLattice(x0, y0 + 1, seed), d = TablaLattice(x0 + 1, y0 + 1, seed);
    return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

QColor TablaMix(QColor a, QColor b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    return QColor(int(a.red() + (b.red() - a.red()) * t), int(a.green() + (b.green() - a.green()) * t),
                  int(a.blue() + (b.blue() - a.blue()) * t));
}

// Wood with its grain along x: long wavy streaks of darker late wood, a fine fibre and broad
// patches. `density` packs the streaks closer (the narrow rails of the frame).
QColor WoodPixel(double along, double across, QColor light, QColor dark, std::uint32_t seed, double density) {
    const double wobble = 9.0 * TablaNoise(along / 90.0, across / 10.0, seed);
    const double ring = 0.5 + 0.5 * std::sin((across + wobble) * 0.55 * density);
    const double fibre = TablaNoise(along / 3.0, across * 1.3, seed + 7);
    const double patch = TablaNoise(along / 160.0, across / 40.0, seed + 3);
    return TablaMix(light, dark, 0.1 + 0.55 * std::pow(ring, 4) + 0.18 * fibre + 0.25 * patch);
}

struct BoardLook {
    QColor frameLight, frameDark;
    bool woodField; // the playing field inlaid with a lighter wood, else cloth
    QColor fieldLight, fieldDark;
    QColor pointA, pointB; // the two point colours, alternating
    std::uint32_t seed;
};

void FillWood(QImage& img, const QRect& area, bool alongX, QColor light, QColor dark, std::uint32_t seed,
              double density = 2.0) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = area.left(); x <= area.right(); ++x)
            line[x] = (alongX ? WoodPixel(x, y, light, dark, seed, density)
                              : WoodPixel(y, x, light, dark, seed, density))
                          .rgb();
    }
}

void FillCloth(QImage& img, const QRect& area, QColor light, QColor dark, std::uint32_t seed) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            const double weave = ((x + y) % 2 == 0 ? 0.08 : 0.0) + 0.35 * TablaNoise(x / 2.0, y / 2.0, seed);
            const double cloud = 0.5 * TablaNoise(x / 50.0, y / 50.0, seed + 11);
            line[x] = TablaMix(light, dark, weave + cloud).rgb();
        }
    }
}

// A bevel along a rectangle: light on the top and left edges, dark on the others (raised), or the
// other way round (sunk).
void Bevel(QPainter& p, const QRectF& r, int width, bool raised, int strength) {
    for (int i = 0; i < width; ++i) {
        const int alpha = strength * (width - i) / width;
        const QColor light(255, 240, 210, alpha), dark(0, 0, 0, alpha + 20);
        const QRectF e = r.adjusted(i + 0.5, i + 0.5, -i - 0.5, -i - 0.5);
        p.setPen(QPen(raised ? light : dark, 1));
        p.drawLine(e.topLeft(), e.topRight());
        p.drawLine(e.topLeft(), e.bottomLeft());
        p.setPen(QPen(raised ? dark : light, 1));
        p.drawLine(e.bottomLeft(), e.bottomRight());
        p.drawLine(e.topRight(), e.bottomRight());
    }
}

// The left edge of point p's column in the board's pixels: 0..11 along the upper edge from the
// left, 12..23 along the lower edge from the right.
int PointLeft(int p) {
    if (p < 6) return kLeftField + kPointW * p;
    if (p < 12) return kBarRight + kPointW * (p - 6);
    if (p < 18) return kBarRight + kPointW * (17 - p);
    return kLeftField + kPointW * (23 - p);
}

QImage DrawBoard(const BoardLook& look) {
    QImage img = Canvas(kBoardW, kBoardH, look.frameDark);
    // The frame: rails along x above and below, along y at the sides and in the bar.
    FillWood(img, QRect(0, 0, kBoardW, kBoardH), true, look.frameLight, look.frameDark, look.seed);
    FillWood(img, QRect(0, kFieldTop, kLeftField, kFieldBottom - kFieldTop), false, look.frameLight,
             look.frameDark, look.seed + 1);
    FillWood(img, QRect(kRightFieldEnd, kFieldTop, kBoardW - kRightFieldEnd, kFieldBottom - kFieldTop), false,
             look.frameLight, look.frameDark, look.seed + 2);
    FillWood(img, QRect(kBarLeft, kFieldTop, kBarRight - kBarLeft, kFieldBottom - kFieldTop), false,
             look.frameLight, look.frameDark, look.seed + 3);
    const QRect fields[2] = {
        QRect(kLeftField, kFieldTop, kBarLeft - kLeftField, kFieldBottom - kFieldTop),
        QRect(kBarRight, kFieldTop, kRightFieldEnd - kBarRight, kFieldBottom - kFieldTop)};
    for (int i = 0; i < 2; ++i) {
        if (look.woodField)
            FillWood(img, fields[i], true, look.fieldLight, look.fieldDark, look.seed + 20 + std::uint32_t(i),
                     1.0);
        else
            FillCloth(img, fields[i], look.fieldLight, look.fieldDark, look.seed + 20 + std::uint32_t(i));
    }

    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The points: long triangles from the edge towards the middle, a light sheen along their spine.
    for (int pt = 0; pt < 24; ++pt) {
        const bool upper = pt < 12;
        const double left = PointLeft(pt) + 1.5, right = PointLeft(pt) + kPointW - 1.5;
        const double mid = (left + right) / 2;
        const double base = upper ? kFieldTop : kFieldBottom;
        const double tip = upper ? kFieldTop + kPointLength : kFieldBottom - kPointLength;
        const QColor colour = pt % 2 == 0 ? look.pointA : look.pointB;
        const QPainterPath tri = ClosedPath({{left, base}, {right, base}, {mid, tip}});
        QLinearGradient across(left, 0, right, 0);
        across.setColorAt(0, colour.darker(118));
        across.setColorAt(0.45, colour.lighter(112));
        across.setColorAt(1, colour.darker(125));
        p.setPen(QPen(colour.darker(170), 1.0));
        p.setBrush(across);
        p.drawPath(tri);
        // Fades towards the tip, so the points seem inlaid rather than painted on.
        QLinearGradient along(0, base, 0, tip);
        along.setColorAt(0, QColor(0, 0, 0, 0));
        along.setColorAt(1, QColor(0, 0, 0, 40));
        p.setPen(Qt::NoPen);
        p.setBrush(along);
        p.drawPath(tri);
    }
    // The fields lie a little lower than the frame: a shadow along their upper and left edges.
    for (const QRect& f : fields) {
        for (int i = 0; i < 5; ++i) {
            p.setPen(QPen(QColor(0, 0, 0, 90 - 17 * i), 1));
            p.drawLine(QPointF(f.left(), f.top() + i + 0.5), QPointF(f.right() + 1, f.top() + i + 0.5));
            p.drawLine(QPointF(f.left() + i + 0.5, f.top()), QPointF(f.left() + i + 0.5, f.bottom() + 1));
        }
        Bevel(p, QRectF(f).adjusted(-2, -2, 2, 2), 2, false, 110);
    }
    // The bar: a raised rail with a seam down its middle and two brass hinges.
    const QRectF bar(kBarLeft, kFieldTop - 2, kBarRight - kBarLeft, kFieldBottom - kFieldTop + 4);
    Bevel(p, bar, 3, true, 70);
    p.setPen(QPen(QColor(0, 0, 0, 110), 1));
    p.drawLine(QPointF(bar.center().x(), bar.top() + 4), QPointF(bar.center().x(), bar.bottom() - 4));
    p.setPen(QPen(QColor(255, 240, 210, 50), 1));
    p.drawLine(QPointF(bar.center().x() + 1, bar.top() + 4), QPointF(bar.center().x() + 1, bar.bottom() - 4));
    for (const double y : {110.0, kBoardH - 110.0 - 34}) {
        const QRectF hinge(bar.center().x() - 7, y, 14, 34);
        QLinearGradient brass(hinge.left(), 0, hinge.right(), 0);
        brass.setColorAt(0, QColor(120, 86, 30));
        brass.setColorAt(0.4, QColor(236, 204, 120));
        brass.setColorAt(1, QColor(110, 76, 24));
        p.setPen(QPen(QColor(70, 46, 14), 1));
        p.setBrush(brass);
        p.drawRoundedRect(hinge, 2, 2);
        p.setBrush(QColor(80, 56, 20));
        p.setPen(Qt::NoPen);
        for (const double sy : {hinge.top() + 6, hinge.center().y(), hinge.bottom() - 6})
            p.drawEllipse(QPointF(hinge.center().x(), sy), 1.4, 1.4);
    }
    // The outer edge of the frame: a rounded bevel and a dark line.
    Bevel(p, QRectF(0, 0, kBoardW, kBoardH), 4, true, 80);
    p.setPen(QPen(QColor(20, 10, 4), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, kBoardW - 1, kBoardH - 1));
    // Brass corner pieces.
    for (const QPointF c :
         {QPointF(0, 0), QPointF(kBoardW, 0), QPointF(0, kBoardH), QPointF(kBoardW, kBoardH)}) {
        const double sx = c.x() == 0 ? 1 : -1, sy = c.y() == 0 ? 1 : -1;
        const QPainterPath corner = ClosedPath({c, c + QPointF(11 * sx, 0), c + QPointF(11 * sx, 3 * sy),
                                                c + QPointF(3 * sx, 11 * sy), c + QPointF(0, 11 * sy)});
        QLinearGradient brass(c, c + QPointF(11 * sx, 11 * sy));
        brass.setColorAt(0, QColor(246, 220, 140));
        brass.setColorAt(1, QColor(130, 94, 34));
        p.setPen(QPen(QColor(70, 46, 14), 0.8));
        p.setBrush(brass);
        p.drawPath(corner);
    }
    p.end();
    return img;
}

struct CheckerLook {
    QColor face, rim, highlight, groove;
};

// A round checker seen from above: a rim, a face lit from the upper left, a turned groove and a
// small centre, on a picture of 32 x 28 whose centre is the checker's place.
QImage DrawChecker(const CheckerLook& look) {
    QImage img = Canvas(kCheckerW, kCheckerH);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(16, 14);
    const double r = 13.6;
    // The edge, darker below, as if the checker had a little thickness.
    QLinearGradient side(0, c.y() - r, 0, c.y() + r);
    side.setColorAt(0, look.rim.lighter(130));
    side.setColorAt(1, look.rim.darker(160));
    p.setPen(QPen(look.rim.darker(260), 1.0));
    p.setBrush(side);
    p.drawEllipse(c, r, r);
    QRadialGradient face(c + QPointF(-4, -5), r * 1.3, c + QPointF(-5, -6));
    face.setColorAt(0, look.highlight);
    face.setColorAt(0.45, look.face);
    face.setColorAt(1, look.face.darker(135));
    p.setPen(Qt::NoPen);
    p.setBrush(face);
    p.drawEllipse(c + QPointF(0, -0.6), r - 2.2, r - 2.4);
    // The groove: a dark ring with a light lip below it.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(look.groove, 1.1));
    p.drawEllipse(c + QPointF(0, -0.6), 7.6, 7.4);
    QColor lip = look.highlight;
    lip.setAlpha(120);
    p.setPen(QPen(lip, 0.8));
    p.drawArc(QRectF(c.x() - 7, c.y() - 6.2, 14, 14), 200 * 16, 140 * 16);
    QRadialGradient centre(c + QPointF(1, 0.5), 3.4);
    centre.setColorAt(0, look.face.darker(115));
    centre.setColorAt(1, look.face);
    p.setPen(Qt::NoPen);
    p.setBrush(centre);
    p.drawEllipse(c + QPointF(0, -0.6), 3.2, 3.1);
    // The sheen of the upper left.
    QColor sheen = look.highlight;
    sheen.setAlpha(150);
    p.setPen(QPen(sheen, 1.2));
    p.drawArc(QRectF(c.x() - r + 2.6, c.y() - r + 2, 2 * r - 5.2, 2 * r - 5.2), 100 * 16, 70 * 16);
    p.end();
    return Matte(img, look.rim.darker(260));
}

struct DiceLook {
    QColor face, edge, pip;
};

// The played die keeps its face but fades towards grey, so the die still to play stands out.
DiceLook PlayedLook(const DiceLook& look) {
    const QColor face = TablaMix(look.face, QColor(156, 156, 156), 0.72);
    return {face, TablaMix(look.edge, QColor(112, 112, 112), 0.72), TablaMix(look.pip, face, 0.5)};
}

// A die of face 0 to 6 (0 blank) in 24 x 24: a rounded cube face with rounded pips set in.
QImage DrawDie(const DiceLook& look, int face) {
    QImage img = Canvas(kDieSize, kDieSize);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF body(0.6, 0.6, kDieSize - 1.2, kDieSize - 1.2);
    p.setPen(QPen(look.edge.darker(200), 1.0));
    p.setBrush(look.edge);
    p.drawRoundedRect(body, 4.5, 4.5);
    QRadialGradient top(QPointF(8, 7), 18);
    top.setColorAt(0, look.face.lighter(112));
    top.setColorAt(1, look.face);
    p.setPen(Qt::NoPen);
    p.setBrush(top);
    p.drawRoundedRect(QRectF(2, 1.8, kDieSize - 4.6, kDieSize - 4.6), 3.6, 3.6);
    const double lo = 6.4, mid = 11.6, hi = 16.8;
    std::vector<QPointF> pips;
    switch (face) {
    case 1:
        pips = {{mid, mid}};
        break;
    case 2:
        pips = {{lo, lo}, {hi, hi}};
        break;
    case 3:
        pips = {{lo, lo}, {mid, mid}, {hi, hi}};
        break;
    case 4:
        pips = {{lo, lo}, {hi, lo}, {lo, hi}, {hi, hi}};
        break;
    case 5:
        pips = {{lo, lo}, {hi, lo}, {mid, mid}, {lo, hi}, {hi, hi}};
        break;
    case 6:
        pips = {{lo, lo}, {hi, lo}, {lo, mid}, {hi, mid}, {lo, hi}, {hi, hi}};
        break;
    default:
        break;
    }
    for (const QPointF& q : pips) {
        const double r = face == 1 ? 2.9 : 2.2;
        QRadialGradient pip(q + QPointF(0.6, 0.7), r * 1.2);
        pip.setColorAt(0, look.pip.lighter(150));
        pip.setColorAt(1, look.pip);
        p.setBrush(pip);
        p.drawEllipse(q, r, r);
    }
    p.end();
    return Matte(img, look.edge.darker(200));
}

// The mark on a legal target: a small bright arrow pointing left, drawn on the frame beside the point.
QImage DrawTargetArrow() {
    return GoldArrow(
        QSize(kArrowW, kArrowH),
        ClosedPath({{0.6, 5.5}, {7.5, 0.6}, {7.5, 3.3}, {17.4, 3.3}, {17.4, 7.7}, {7.5, 7.7}, {7.5, 10.4}}));
}

// The give-up button: a white flag on a dark red rounded button.
QImage DrawGiveUp() {
    QImage img = Canvas(kGiveUpW, kGiveUpH);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF body(1, 1, kGiveUpW - 2, kGiveUpH - 2);
    QLinearGradient g(0, body.top(), 0, body.bottom());
    g.setColorAt(0, QColor(196, 70, 56));
    g.setColorAt(0.5, QColor(150, 34, 28));
    g.setColorAt(1, QColor(104, 18, 16));
    p.setPen(QPen(QColor(50, 8, 6), 1.2));
    p.setBrush(g);
    p.drawRoundedRect(body, 7, 7);
    p.setPen(QPen(QColor(255, 220, 200, 120), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(body.adjusted(1.5, 1.5, -1.5, -1.5), 5.5, 5.5);
    // The pole and the waving flag.
    QLinearGradient pole(13, 0, 16, 0);
    pole.setColorAt(0, QColor(240, 220, 170));
    pole.setColorAt(1, QColor(140, 100, 40));
    p.setPen(QPen(QColor(60, 36, 10), 0.8));
    p.setBrush(pole);
    p.drawRoundedRect(QRectF(13, 7, 3, 27), 1.2, 1.2);
    p.setBrush(QColor(250, 214, 110));
    p.drawEllipse(QPointF(14.5, 6.5), 2.2, 2.2);
    QPainterPath flag;
    flag.moveTo(16, 9);
    flag.cubicTo(21, 6, 25, 12, 31, 9);
    flag.lineTo(33, 21);
    flag.cubicTo(27, 24, 22, 18, 16, 22);
    flag.closeSubpath();
    QLinearGradient cloth(16, 0, 33, 0);
    cloth.setColorAt(0, QColor(255, 255, 255));
    cloth.setColorAt(0.6, QColor(236, 236, 236));
    cloth.setColorAt(1, QColor(200, 200, 206));
    p.setPen(QPen(QColor(90, 90, 96), 0.9));
    p.setBrush(cloth);
    p.drawPath(flag);
    p.end();
    return Matte(img, kTabulaFelt);
}

bool WriteTablaGif(const QImage& img, const QString& file, bool fastForm = false) {
    return WriteGif(img, file) && (!fastForm || WriteFastForm(file));
}

} // namespace

bool MakeTablaPictures(const QString& root) {
    const QString dir = root + "/files/backgammon/";
    if (!MakeDir(dir + "board") || !MakeDir(dir + "arrow")) return false;

    const BoardLook boards[] = {
        // Walnut round a green cloth; ivory and wine points.
        {QColor(140, 86, 46), QColor(64, 34, 16), false, QColor(24, 104, 56), QColor(10, 70, 36),
         QColor(232, 218, 184), QColor(140, 30, 36), 11},
        // Dark oak round a maple inlay; ebony and red points.
        {QColor(110, 66, 36), QColor(44, 24, 12), true, QColor(232, 196, 140), QColor(196, 150, 96),
         QColor(52, 36, 30), QColor(176, 52, 30), 23},
        // Mahogany round a sand cloth; navy and ivory points.
        {QColor(150, 60, 36), QColor(70, 22, 12), false, QColor(222, 200, 156), QColor(190, 166, 120),
         QColor(34, 52, 96), QColor(244, 236, 214), 37},
    };
    for (int set = 1; set <= kTablaSets; ++set)
        if (!WriteTablaGif(DrawBoard(boards[set - 1]), dir + "board/" + QString::number(set) + ".gif", true))
            return false;

    // Per set: player 1's dark checker (bpool) and player 2's light one (wpool).
    const CheckerLook checkers[kTablaSets][2] = {
        {{QColor(50, 50, 56), QColor(30, 30, 34), QColor(210, 210, 222), QColor(12, 12, 14)},
         {QColor(236, 226, 200), QColor(178, 160, 122), QColor(255, 255, 248), QColor(150, 130, 96)}},
        {{QColor(150, 24, 28), QColor(96, 14, 16), QColor(240, 130, 120), QColor(70, 8, 10)},
         {QColor(234, 206, 130), QColor(166, 124, 48), QColor(255, 248, 210), QColor(140, 100, 30)}},
        {{QColor(30, 60, 130), QColor(16, 32, 80), QColor(140, 176, 240), QColor(10, 22, 60)},
         {QColor(226, 230, 236), QColor(140, 148, 160), QColor(255, 255, 255), QColor(110, 118, 130)}},
    };
    for (int set = 1; set <= kTablaSets; ++set) {
        const QString folder = dir + "pools/" + QString::number(set) + "/";
        if (!MakeDir(folder) || !WriteTablaGif(DrawChecker(checkers[set - 1][0]), folder + "bpool.gif") ||
            !WriteTablaGif(DrawChecker(checkers[set - 1][1]), folder + "wpool.gif"))
            return false;
    }

    const DiceLook dice[] = {
        {QColor(250, 248, 240), QColor(196, 188, 170), QColor(24, 24, 28)},
        {QColor(206, 30, 34), QColor(130, 14, 18), QColor(250, 250, 246)},
        {QColor(40, 40, 46), QColor(16, 16, 20), QColor(250, 214, 90)},
    };
    for (int set = 1; set <= kTablaSets; ++set) {
        const QString folder = dir + "dice/" + QString::number(set) + "/";
        if (!MakeDir(folder)) return false;
        for (int face = 0; face <= 6; ++face)
            if (!WriteTablaGif(DrawDie(dice[set - 1], face), folder + QString::number(face) + ".gif") ||
                !WriteTablaGif(DrawDie(PlayedLook(dice[set - 1]), face),
                               folder + "_" + QString::number(face) + ".gif"))
                return false;
    }

    return WriteTablaGif(DrawTargetArrow(), dir + "arrow/1.gif") &&
           WriteTablaGif(DrawGiveUp(), dir + "new_game.gif");
}

} // namespace gen
