// The bid pictures of the bidding boxes, files/bid/<code>.gif by bid code: 0 Pass, 1 club,
// 2 diamond, 3 heart, 4 spade, 5 no trumps, 6 all trumps, 7 Double, 8 Redouble. Each box draws
// them at their own size beside its buttons, so all share one small size. Beside them the smaller
// suit signs club.gif .. spade.gif of the poker table's hand names.
#include "Generator.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

namespace gen {
namespace {

constexpr int kBidWidth = 16;
constexpr int kBidHeight = 20;
const QColor kRed(200, 30, 35);
const QColor kBlack(25, 25, 25);

QPainterPath HeartPath() {
    QPainterPath p;
    p.moveTo(0, 9);
    p.cubicTo(-3, 5, -9, 1, -8, -4);
    p.cubicTo(-7, -9, -1, -9, 0, -4);
    p.cubicTo(1, -9, 7, -9, 8, -4);
    p.cubicTo(9, 1, 3, 5, 0, 9);
    return p;
}

QPainterPath DiamondPath() {
    QPainterPath p;
    p.moveTo(0, -10);
    p.quadTo(3, -4, 7, 0);
    p.quadTo(3, 4, 0, 10);
    p.quadTo(-3, 4, -7, 0);
    p.quadTo(-3, -4, 0, -10);
    return p;
}

QPainterPath ClubPath() {
    QPainterPath p;
    p.setFillRule(Qt::WindingFill);
    p.addEllipse(QPointF(0, -5), 4.3, 4.3);
    p.addEllipse(QPointF(-4.6, 1.5), 4.3, 4.3);
    p.addEllipse(QPointF(4.6, 1.5), 4.3, 4.3);
    const QPainterPath stem = ClosedPath({{-0.9, 0}, {0.9, 0}, {2.8, 9}, {-2.8, 9}});
    p.addPath(stem);
    return p;
}

QImage Blank() {
    QImage img(kBidWidth, kBidHeight, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

// A suit sign scaled to fit the picture, centred.
QImage Suit(const QPainterPath& path, const QColor& colour, double scale = 0.78) {
    QImage img = Blank();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(kBidWidth / 2.0, kBidHeight / 2.0);
    p.scale(scale, scale);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(path);
    return img;
}

// A short bold text on a rounded plate.
QImage Plate(const QString& text, const QColor& plate, const QColor& ink, int points) {
    QImage img = Blank();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRectF r(0.5, 2.5, kBidWidth - 1.0, kBidHeight - 5.0);
    p.setPen(QPen(plate.darker(150), 1));
    p.setBrush(plate);
    p.drawRoundedRect(r, 3, 3);
    QFont f("Liberation Sans");
    f.setPixelSize(points);
    f.setBold(true);
    p.setFont(f);
    p.setPen(ink);
    p.drawText(r, Qt::AlignCenter, text);
    return img;
}

// All trumps: the four suits in a square.
QImage AllTrumps() {
    QImage img = Blank();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const struct {
        QPainterPath path;
        QColor colour;
        double x, y;
    } signs[4] = {{ClubPath(), kBlack, 4, 5.5},
                  {DiamondPath(), kRed, 12, 5.5},
                  {HeartPath(), kRed, 4, 14.5},
                  {SpadePath(), kBlack, 12, 14.5}};
    for (const auto& s : signs) {
        p.save();
        p.translate(s.x, s.y);
        p.scale(0.38, 0.38);
        p.setBrush(s.colour);
        p.drawPath(s.path);
        p.restore();
    }
    return img;
}

// A suit sign for the poker table's hand names: 11 x 12, beside a rank label of the table's small
// font, white-edged so that it reads on the cloth.
QImage SmallSuit(const QPainterPath& path, const QColor& colour, double scale) {
    QImage img(11, 12, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(5.5, 6.0);
    p.scale(scale, scale);
    p.setPen(QPen(Qt::white, 2.2));
    p.setBrush(colour);
    p.drawPath(path);
    return img;
}

} // namespace

bool MakeBidPictures(const QString& root) {
    const QString dir = root + "/files/bid";
    if (!MakeDir(dir)) return false;
    const QImage pictures[9] = {
        Plate("P", QColor(70, 150, 70), Qt::white, 11),
        Suit(ClubPath(), kBlack),
        Suit(DiamondPath(), kRed, 0.9),
        Suit(HeartPath(), kRed, 0.85),
        Suit(SpadePath(), kBlack, 0.8),
        Plate("NT", QColor(235, 235, 225), kBlack, 8),
        AllTrumps(),
        Plate("X", QColor(200, 40, 40), Qt::white, 11),
        Plate("XX", QColor(40, 80, 180), Qt::white, 8),
    };
    for (int n = 0; n < 9; ++n)
        if (!WriteGif(pictures[n], dir + "/" + QString::number(n) + ".gif")) return false;
    return WriteGif(SmallSuit(ClubPath(), kBlack, 0.5), dir + "/club.gif") &&
           WriteGif(SmallSuit(DiamondPath(), kRed, 0.5), dir + "/diamond.gif") &&
           WriteGif(SmallSuit(HeartPath(), kRed, 0.55), dir + "/heart.gif") &&
           WriteGif(SmallSuit(SpadePath(), kBlack, 0.5), dir + "/spade.gif");
}

} // namespace gen
