// The Ludo table's pictures under files/nssc/ and the chess table's board under files/chess/.
// - board1..4.gif: the Ludo board drawn at (150, 16), 488 x 488, once per colour of the player at the
//   bottom right (seat 1); the seats that follow clockwise (bottom left, top left, top right) take
//   the next colours, 1 2 3 4 1 .... Its squares, home columns, finish slots, yard places and dice
//   trays lie exactly under the table's pixel points (the tables below are the game's own, in table
//   coordinates), so a piece drawn centred on its point sits on its square.
// - p1..p4.gif: the pieces, 22 x 22, one colour each (Monopoly's pawns too); star.gif: the mark of
//   a dragged piece's target.
// - files/chess/board.gif: a chess board with its frame, drawn at (150, 18).
#include "Generator.h"
#include "games/nssc/LudoBoard.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace gen {
namespace {

constexpr int kLudoBoardSize = 488;
constexpr QPointF kLudoOrigin(150, 16);
constexpr int kLudoPieceSize = 22;
constexpr int kLudoStarSize = 20;

// The table's points, as the game lays them out.
QPointF LudoPoint(CPoint p) {
    return QPointF(p.x, p.y);
}

// The board's middle and the cross of the arms, in board pixels.
constexpr double kLudoMid = 244;
constexpr double kLudoArmLow = 183, kLudoArmHigh = 305;

QPointF LudoOnBoard(QPointF tablePoint) {
    return tablePoint - kLudoOrigin;
}

// Colours 1 red, 2 green, 3 yellow, 4 blue: the piece, the player's squares and its corner.
struct LudoColour {
    QColor base, light, dark;
};
const LudoColour kLudoColours[4] = {
    {QColor(206, 38, 38), QColor(246, 150, 140), QColor(110, 14, 16)},
    {QColor(30, 150, 64), QColor(150, 222, 160), QColor(10, 76, 30)},
    {QColor(238, 188, 24), QColor(255, 234, 140), QColor(140, 100, 4)},
    {QColor(36, 90, 206), QColor(150, 184, 246), QColor(14, 38, 110)},
};

double LudoLattice(int x, int y, std::uint32_t seed) {
    return double(
               MixBits(std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u + seed * 2246822519u) &
               0xFFFF) /
           65535.0;
}

double LudoNoise(double x, double y, std::uint32_t seed) {
    const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    const double fx = x - x0, fy = y - y0;
    const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const double a = LudoLattice(x0, y0, seed), b = LudoLattice(x0 + 1, y0, seed);
    const double c = LudoLattice(x0, y0 + 1, seed), d = LudoLattice(x0 + 1, y0 + 1, seed);
    return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

QColor LudoMix(QColor a, QColor b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    return QColor(int(a.red() + (b.red() - a.red()) * t), int(a.green() + (b.green() - a.green()) * t),
                  int(a.blue() + (b.blue() - a.blue()) * t));
}

// Wood with its grain along x (or y): wavy streaks, a fine fibre and broad patches.
void LudoWood(QImage& img, const QRect& area, bool alongX, QColor light, QColor dark, std::uint32_t seed) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            const double along = alongX ? x : y, across = alongX ? y : x;
            const double wobble = 8.0 * LudoNoise(along / 80.0, across / 10.0, seed);
            const double ring = 0.5 + 0.5 * std::sin((across + wobble) * 1.1);
            const double fibre = LudoNoise(along / 3.0, across * 1.3, seed + 7);
            const double patch = LudoNoise(along / 150.0, across / 40.0, seed + 3);
            line[x] = LudoMix(light, dark, 0.1 + 0.5 * std::pow(ring, 4) + 0.18 * fibre + 0.22 * patch).rgb();
        }
    }
}

// A lacquered card surface: faint mottling, so the large areas do not look flat.
void LudoSurface(QImage& img, const QRect& area, QColor light, QColor dark, std::uint32_t seed) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            const double t =
                0.55 * LudoNoise(x / 40.0, y / 40.0, seed) + 0.25 * LudoNoise(x / 6.0, y / 6.0, seed + 5);
            line[x] = LudoMix(light, dark, t).rgb();
        }
    }
}

void LudoBevel(QPainter& p, const QRectF& r, int width, bool raised, int strength) {
    for (int i = 0; i < width; ++i) {
        const int alpha = strength * (width - i) / width;
        const QColor light(255, 248, 228, alpha), dark(0, 0, 0, alpha + 20);
        const QRectF e = r.adjusted(i + 0.5, i + 0.5, -i - 0.5, -i - 0.5);
        p.setPen(QPen(raised ? light : dark, 1));
        p.drawLine(e.topLeft(), e.topRight());
        p.drawLine(e.topLeft(), e.bottomLeft());
        p.setPen(QPen(raised ? dark : light, 1));
        p.drawLine(e.bottomLeft(), e.bottomRight());
        p.drawLine(e.topRight(), e.bottomRight());
    }
}

// Which way a track square's cell lies: along x on the left and right arms, along y on the upper and
// lower ones, a small square at the four inner corners.
enum class LudoCell { AlongX, AlongY, Corner };

LudoCell LudoTrackCell(int square) {
    if (square % 14 == 6) return LudoCell::Corner;
    const QPointF at = LudoOnBoard(LudoPoint(nssc::board::kTrack[square]));
    const bool sideArm = at.x() < kLudoArmLow || at.x() > kLudoArmHigh;
    return sideArm ? LudoCell::AlongX : LudoCell::AlongY;
}

QRectF LudoCellRect(QPointF at, LudoCell cell) {
    const double w = cell == LudoCell::AlongY ? 38 : 27, h = cell == LudoCell::AlongX ? 38 : 27;
    return QRectF(at.x() - w / 2, at.y() - h / 2, w, h);
}

void LudoDrawCell(QPainter& p, const QRectF& r, QColor top, QColor bottom, QColor edge) {
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.setPen(QPen(edge, 1.1));
    p.setBrush(g);
    p.drawRoundedRect(r, 4, 4);
    p.setPen(QPen(QColor(255, 255, 255, 120), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r.adjusted(1.5, 1.5, -1.5, -1.5), 3, 3);
}

// A sunk round place: a darker ring with a shadow on its upper side.
void LudoDrawWell(QPainter& p, QPointF c, double r, QColor fill, QColor edge) {
    QRadialGradient g(c + QPointF(0, r * 0.35), r * 1.1);
    g.setColorAt(0, fill.lighter(112));
    g.setColorAt(0.75, fill);
    g.setColorAt(1, fill.darker(135));
    p.setPen(QPen(edge, 1.2));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    p.setPen(QPen(QColor(0, 0, 0, 70), 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(c.x() - r + 1.5, c.y() - r + 1.5, 2 * r - 3, 2 * r - 3), 30 * 16, 120 * 16);
    p.setPen(QPen(QColor(255, 255, 255, 110), 1.2));
    p.drawArc(QRectF(c.x() - r + 1, c.y() - r + 1, 2 * r - 2, 2 * r - 2), 210 * 16, 120 * 16);
}

// A small arrow at `at` pointing along `dir` (a unit step).
void LudoDrawArrow(QPainter& p, QPointF at, QPointF dir, QColor fill, QColor edge) {
    const QPointF n(-dir.y(), dir.x());
    const QPainterPath arrow =
        ClosedPath({at + dir * 8, at + n * 6 - dir * 1, at + n * 2.4 - dir * 1, at + n * 2.4 - dir * 8,
                    at - n * 2.4 - dir * 8, at - n * 2.4 - dir * 1, at - n * 6 - dir * 1});
    p.setPen(QPen(edge, 1));
    p.setBrush(fill);
    p.drawPath(arrow);
}

QPainterPath LudoStarPath(QPointF c, double outer, double inner) {
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5;
        const double r = i % 2 == 0 ? outer : inner;
        const QPointF q(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        if (i == 0)
            path.moveTo(q);
        else
            path.lineTo(q);
    }
    path.closeSubpath();
    return path;
}

// Board c: seat s (1 bottom right, 2 bottom left, 3 top left, 4 top right) in colour (c + s - 2) mod 4 + 1.
QImage LudoDrawBoard(int boardColour) {
    auto colourOf = [boardColour](int seat) -> const LudoColour& {
        return kLudoColours[(boardColour + seat - 2) % 4];
    };
    QImage img = Canvas(kLudoBoardSize, kLudoBoardSize, QColor(60, 34, 16));
    // The frame's wood, then the lacquered playing surface.
    LudoWood(img, QRect(0, 0, kLudoBoardSize, kLudoBoardSize), true, QColor(150, 94, 50), QColor(70, 38, 18),
             41);
    const QRect surface(7, 7, kLudoBoardSize - 14, kLudoBoardSize - 14);
    LudoSurface(img, surface, QColor(250, 244, 226), QColor(228, 216, 188), 43);

    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink(70, 56, 40);

    // The four corners: each seat's field, notched where the track turns round the inner corner.
    for (int seat = 1; seat <= 4; ++seat) {
        const LudoColour& col = colourOf(seat);
        const bool right = seat == 1 || seat == 4, lower = seat == 1 || seat == 2;
        const double x0 = right ? kLudoArmHigh + 4 : 12, x1 = right ? kLudoBoardSize - 12 : kLudoArmLow - 4;
        const double y0 = lower ? kLudoArmHigh + 4 : 12, y1 = lower ? kLudoBoardSize - 12 : kLudoArmLow - 4;
        QPainterPath field;
        field.addRoundedRect(QRectF(x0, y0, x1 - x0, y1 - y0), 14, 14);
        const double cx = right ? kLudoArmHigh : kLudoArmLow, cy = lower ? kLudoArmHigh : kLudoArmLow;
        QPainterPath notch;
        notch.addRoundedRect(QRectF(cx - 22, cy - 22, 44, 44), 8, 8);
        field = field.subtracted(notch);
        QLinearGradient g(x0, y0, x1, y1);
        g.setColorAt(0, col.base.lighter(118));
        g.setColorAt(1, col.base.darker(112));
        p.setPen(QPen(col.dark, 1.4));
        p.setBrush(g);
        p.drawPath(field);
        // The yard: a light nest with four places.
        QPointF mid(0, 0);
        for (const CPoint& q : nssc::board::kYard[seat - 1])
            mid += LudoOnBoard(LudoPoint(q)) / 4;
        const QRectF nest(mid.x() - 40, mid.y() - 40, 80, 80);
        QLinearGradient ng(nest.topLeft(), nest.bottomRight());
        ng.setColorAt(0, QColor(255, 252, 242));
        ng.setColorAt(1, QColor(232, 224, 204));
        p.setPen(QPen(col.dark, 1.2));
        p.setBrush(ng);
        p.drawRoundedRect(nest, 12, 12);
        for (const CPoint& q : nssc::board::kYard[seat - 1])
            LudoDrawWell(p, LudoOnBoard(LudoPoint(q)), 13.5, col.light, col.dark);
        // The dice tray.
        const QPointF die = LudoOnBoard(LudoPoint(nssc::board::kDice[seat - 1]));
        const QRectF tray(die.x() - 17, die.y() - 17, 34, 34);
        QRadialGradient tg(die + QPointF(0, 5), 24);
        tg.setColorAt(0, col.dark.lighter(130));
        tg.setColorAt(1, col.dark);
        p.setPen(QPen(QColor(30, 20, 10), 1.2));
        p.setBrush(tg);
        p.drawRoundedRect(tray, 7, 7);
        p.setPen(QPen(QColor(0, 0, 0, 90), 2));
        p.setBrush(Qt::NoBrush);
        p.drawLine(tray.topLeft() + QPointF(5, 2), tray.topRight() + QPointF(-5, 2));
    }

    // The cross under the track: a slightly darker band with a fine edge.
    QPainterPath cross;
    cross.addRect(QRectF(9, kLudoArmLow, kLudoBoardSize - 18, kLudoArmHigh - kLudoArmLow));
    cross.addRect(QRectF(kLudoArmLow, 9, kLudoArmHigh - kLudoArmLow, kLudoBoardSize - 18));
    cross.setFillRule(Qt::WindingFill);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(214, 200, 170));
    p.drawPath(cross.simplified());
    p.setPen(QPen(ink, 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(cross.simplified());

    // The track.
    for (int sq = 0; sq < 56; ++sq) {
        const QPointF at = LudoOnBoard(LudoPoint(nssc::board::kTrack[sq]));
        const QRectF r = LudoCellRect(at, LudoTrackCell(sq));
        if (sq % 14 == 0) {
            // A start square in its player's colour, with a white ring.
            const LudoColour& col = colourOf(sq / 14 + 1);
            LudoDrawCell(p, r, col.base.lighter(115), col.base.darker(110), col.dark);
            p.setPen(QPen(QColor(255, 255, 255, 230), 2));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(at, 8.5, 8.5);
        } else {
            LudoDrawCell(p, r, QColor(255, 255, 252), QColor(230, 226, 214), ink);
        }
    }
    // The home columns, and on each last square an arrow into its column.
    for (int player = 1; player <= 4; ++player) {
        const LudoColour& col = colourOf(player);
        const bool alongX = player == 1 || player == 3;
        for (int j = 0; j < 5; ++j) {
            const QPointF at = LudoOnBoard(LudoPoint(nssc::board::kHome[player - 1][j]));
            LudoDrawCell(p, LudoCellRect(at, alongX ? LudoCell::AlongX : LudoCell::AlongY), col.light,
                         col.base, col.dark);
        }
        const QPointF last = LudoOnBoard(LudoPoint(nssc::board::kTrack[(14 * (player - 1) + 55) % 56]));
        const QPointF first = LudoOnBoard(LudoPoint(nssc::board::kHome[player - 1][0]));
        QPointF dir = first - last;
        dir /= std::hypot(dir.x(), dir.y());
        LudoDrawArrow(p, last, dir, col.base, col.dark);
    }

    // The middle: four triangles, each player's pointing in from its home column, with its finish
    // places.
    const QPointF m(kLudoMid, kLudoMid);
    const QPointF corners[4] = {{kLudoArmHigh, kLudoArmHigh},
                                {kLudoArmLow, kLudoArmHigh},
                                {kLudoArmLow, kLudoArmLow},
                                {kLudoArmHigh, kLudoArmLow}};
    // Player 1's column comes in from the right (between the lower right and upper right corners),
    // 2 from below, 3 from the left, 4 from above.
    const int sides[4][2] = {{3, 0}, {0, 1}, {1, 2}, {2, 3}};
    for (int player = 1; player <= 4; ++player) {
        const LudoColour& col = colourOf(player);
        const QPointF a = corners[sides[player - 1][0]], b = corners[sides[player - 1][1]];
        QLinearGradient g((a + b) / 2, m);
        g.setColorAt(0, col.base.darker(105));
        g.setColorAt(1, col.base.lighter(135));
        p.setPen(QPen(col.dark, 1.2));
        p.setBrush(g);
        p.drawPath(ClosedPath({a, b, m}));
    }
    for (int player = 1; player <= 4; ++player) {
        const LudoColour& col = colourOf(player);
        for (int s = 5; s < 9; ++s)
            LudoDrawWell(p, LudoOnBoard(LudoPoint(nssc::board::kHome[player - 1][s])), 11.5, col.light,
                         col.dark);
    }
    // A small gold star where the four meet.
    QLinearGradient gold(m - QPointF(0, 6), m + QPointF(0, 6));
    gold.setColorAt(0, QColor(255, 240, 150));
    gold.setColorAt(1, QColor(214, 150, 20));
    p.setPen(QPen(QColor(90, 54, 8), 0.8));
    p.setBrush(gold);
    p.drawPath(LudoStarPath(m, 6.5, 2.8));

    // The frame's edges: a raised outer bevel and the surface set a little lower.
    LudoBevel(p, QRectF(0, 0, kLudoBoardSize, kLudoBoardSize), 4, true, 90);
    LudoBevel(p, QRectF(surface).adjusted(-1, -1, 1, 1), 2, false, 120);
    p.setPen(QPen(QColor(24, 12, 4), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, kLudoBoardSize - 1, kLudoBoardSize - 1));
    p.end();
    return img;
}

// A piece seen from above: a round foot, a domed body and a knob, lit from the upper left.
QImage LudoDrawPiece(const LudoColour& col) {
    QImage img = Canvas(kLudoPieceSize, kLudoPieceSize);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(11, 11);
    QRadialGradient foot(c + QPointF(-3, -3), 13);
    foot.setColorAt(0, col.base.lighter(120));
    foot.setColorAt(0.7, col.base);
    foot.setColorAt(1, col.dark);
    p.setPen(QPen(col.dark.darker(150), 1.0));
    p.setBrush(foot);
    p.drawEllipse(c, 10.2, 10.2);
    QRadialGradient body(c + QPointF(-2.5, -2.5), 9);
    body.setColorAt(0, col.light);
    body.setColorAt(0.6, col.base);
    body.setColorAt(1, col.base.darker(130));
    p.setPen(QPen(col.dark, 0.8));
    p.setBrush(body);
    p.drawEllipse(c, 6.6, 6.6);
    QRadialGradient knob(c + QPointF(-1.2, -1.2), 4);
    knob.setColorAt(0, QColor(255, 255, 255));
    knob.setColorAt(0.5, col.light);
    knob.setColorAt(1, col.base);
    p.setPen(QPen(col.dark, 0.6));
    p.setBrush(knob);
    p.drawEllipse(c, 3.2, 3.2);
    p.setPen(QPen(QColor(255, 255, 255, 170), 1.1));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(2.6, 2.6, 16.8, 16.8), 100 * 16, 60 * 16);
    p.end();
    return Matte(img, col.dark.darker(150));
}

QImage LudoDrawStar() {
    QImage img = Canvas(kLudoStarSize, kLudoStarSize);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(10, 10.8);
    QLinearGradient g(0, 0, 0, kLudoStarSize);
    g.setColorAt(0, QColor(255, 250, 170));
    g.setColorAt(0.5, QColor(255, 206, 30));
    g.setColorAt(1, QColor(222, 128, 8));
    p.setPen(QPen(QColor(70, 34, 4), 1.2));
    p.setBrush(g);
    p.drawPath(LudoStarPath(c, 9.4, 4.0));
    p.setPen(QPen(QColor(255, 255, 230, 200), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawPath(LudoStarPath(c, 6.0, 2.6));
    p.end();
    return Matte(img, QColor(70, 34, 4));
}

// The chess board: 8 x 8 squares of 54 in a walnut frame with the files and ranks written on it.
QImage LudoDrawChessBoard() {
    constexpr int kSquare = 54, kFrame = 28, kSize = 8 * kSquare + 2 * kFrame;
    QImage img = Canvas(kSize, kSize, QColor(60, 34, 16));
    LudoWood(img, QRect(0, 0, kSize, kSize), true, QColor(130, 78, 40), QColor(58, 30, 14), 51);
    for (int r = 0; r < 8; ++r)
        for (int f = 0; f < 8; ++f) {
            const QRect sq(kFrame + f * kSquare, kFrame + r * kSquare, kSquare, kSquare);
            const bool light = (r + f) % 2 == 0;
            const std::uint32_t seed = 60 + std::uint32_t(r * 8 + f);
            if (light)
                LudoWood(img, sq, (r + f) % 4 == 0, QColor(240, 216, 170), QColor(214, 180, 128), seed);
            else
                LudoWood(img, sq, (r + f) % 4 == 1, QColor(156, 98, 58), QColor(104, 58, 30), seed);
        }
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF field(kFrame, kFrame, 8 * kSquare, 8 * kSquare);
    LudoBevel(p, field.adjusted(-3, -3, 3, 3), 3, false, 120);
    p.setPen(QPen(QColor(30, 16, 6), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(field.adjusted(-0.5, -0.5, 0.5, 0.5));
    QFont font("Liberation Serif");
    font.setPixelSize(15);
    font.setBold(true);
    p.setFont(font);
    for (int i = 0; i < 8; ++i) {
        const QString file(QChar('a' + i)), rank = QString::number(8 - i);
        for (const double y : {0.0, double(kSize - kFrame)}) {
            const QRectF box(kFrame + i * kSquare, y, kSquare, kFrame);
            p.setPen(QColor(20, 10, 2));
            p.drawText(box.translated(1, 1), Qt::AlignCenter, file);
            p.setPen(QColor(236, 210, 150));
            p.drawText(box, Qt::AlignCenter, file);
        }
        for (const double x : {0.0, double(kSize - kFrame)}) {
            const QRectF box(x, kFrame + i * kSquare, kFrame, kSquare);
            p.setPen(QColor(20, 10, 2));
            p.drawText(box.translated(1, 1), Qt::AlignCenter, rank);
            p.setPen(QColor(236, 210, 150));
            p.drawText(box, Qt::AlignCenter, rank);
        }
    }
    LudoBevel(p, QRectF(0, 0, kSize, kSize), 4, true, 90);
    p.setPen(QPen(QColor(20, 10, 4), 1));
    p.drawRect(QRectF(0.5, 0.5, kSize - 1, kSize - 1));
    p.end();
    return img;
}

} // namespace

bool MakeLudoPictures(const QString& root) {
    const QString dir = root + "/files/nssc/";
    const QString chess = root + "/files/chess/";
    if (!MakeDir(dir) || !MakeDir(chess)) return false;
    for (int c = 1; c <= 4; ++c) {
        const QString board = dir + "board" + QString::number(c) + ".gif";
        if (!WriteGif(LudoDrawBoard(c), board) || !WriteFastForm(board)) return false;
        if (!WriteGif(LudoDrawPiece(kLudoColours[c - 1]), dir + "p" + QString::number(c) + ".gif"))
            return false;
    }
    return WriteGif(LudoDrawStar(), dir + "star.gif") &&
           WriteGif(LudoDrawChessBoard(), chess + "board.gif") && WriteFastForm(chess + "board.gif");
}

} // namespace gen
