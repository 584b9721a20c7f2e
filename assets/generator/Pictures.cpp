// Small pictures: the poker chip of the chips question box and the program's icon.
#include "Generator.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace gen {

QPainterPath ClosedPath(std::initializer_list<QPointF> points) {
    QPainterPath path;
    bool first = true;
    for (const QPointF& q : points) {
        if (first) path.moveTo(q);
        else path.lineTo(q);
        first = false;
    }
    path.closeSubpath();
    return path;
}

QPainterPath SpadePath() {
    QPainterPath spade;
    spade.moveTo(0, -11);
    spade.cubicTo(4, -5, 9, -3, 8, 2);
    spade.cubicTo(7, 6, 2, 6, 0.8, 3);
    spade.lineTo(2.5, 9);
    spade.lineTo(-2.5, 9);
    spade.lineTo(-0.8, 3);
    spade.cubicTo(-2, 6, -7, 6, -8, 2);
    spade.cubicTo(-9, -3, -4, -5, 0, -11);
    return spade;
}

namespace {

// A red poker chip with six white edge spots; drawn at 40 x 40, the box shows it at 20 x 20.
QImage DrawChip(int size, QColor colour) {
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double c = size / 2.0, r = size / 2.0 - 0.75;
    const QPointF centre(c, c);

    p.setPen(QPen(colour.darker(170), 1.2));
    p.setBrush(colour);
    p.drawEllipse(centre, r, r);

    // Edge spots: ring sectors between 0.7 r and the rim.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 250, 245));
    for (int i = 0; i < 6; ++i) {
        const double start = i * 60.0 - 10.0;
        QPainterPath spot;
        const QRectF rim(c - r + 1, c - r + 1, 2 * r - 2, 2 * r - 2);
        const double ri = r * 0.7;
        const QRectF in(c - ri, c - ri, 2 * ri, 2 * ri);
        spot.arcMoveTo(rim, start);
        spot.arcTo(rim, start, 20);
        spot.arcTo(in, start + 20, -20);
        spot.closeSubpath();
        p.drawPath(spot);
    }

    // Inlay: a lighter disc in a white dashed ring.
    const double ri = r * 0.62;
    QRadialGradient inlay(centre - QPointF(ri * 0.35, ri * 0.35), ri * 1.4);
    inlay.setColorAt(0, colour.lighter(135));
    inlay.setColorAt(1, colour.darker(115));
    p.setBrush(inlay);
    p.setPen(QPen(QColor(250, 250, 245), 1.3, Qt::DashLine));
    p.drawEllipse(centre, ri, ri);
    p.setPen(QPen(colour.darker(160), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, ri * 0.62, ri * 0.62);

    // A soft highlight on the upper left of the chip.
    QRadialGradient shine(centre - QPointF(r * 0.45, r * 0.5), r * 0.9);
    shine.setColorAt(0, QColor(255, 255, 255, 70));
    shine.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shine);
    p.drawEllipse(centre, r - 1, r - 1);
    return img;
}

// The window icon: three fanned cards with a spade on the front one.
QImage DrawIcon(int size) {
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 64.0, size / 64.0);
    const QRectF card(-13, -19, 26, 38);
    const struct {
        double angle;
        QColor back;
    } fan[] = {{-24, QColor(176, 30, 35)}, {0, QColor(31, 79, 160)}, {24, Qt::white}};
    for (const auto& f : fan) {
        p.save();
        p.translate(32, 38);
        p.rotate(f.angle);
        p.translate(0, -6);
        p.setPen(QPen(QColor(40, 40, 40), 1.5));
        p.setBrush(f.back);
        p.drawRoundedRect(card, 3, 3);
        p.restore();
    }
    // The spade on the front card.
    p.save();
    p.translate(32, 38);
    p.rotate(24);
    p.translate(0, -7);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(25, 25, 25));
    p.drawPath(SpadePath());
    p.restore();
    return img;
}

// The START button of the talon exchange, 40 x 15 on a grey face: raised with red letters (normal),
// raised with green letters (hover), sunken with green letters (pressed).
QImage DrawStartButton(bool green, bool sunken) {
    QImage img(40, 15, QImage::Format_RGB32);
    img.fill(QColor(192, 192, 192));
    QPainter p(&img);
    const QColor light(255, 255, 255), shade(128, 128, 128), dark(64, 64, 64);
    // The classic two-pixel bevel: light above and left when raised, the other way round when pressed.
    p.setPen(sunken ? dark : light);
    p.drawLine(0, 0, 39, 0);
    p.drawLine(0, 0, 0, 14);
    p.setPen(sunken ? shade : QColor(223, 223, 223));
    p.drawLine(1, 1, 38, 1);
    p.drawLine(1, 1, 1, 13);
    p.setPen(sunken ? light : dark);
    p.drawLine(0, 14, 39, 14);
    p.drawLine(39, 0, 39, 14);
    p.setPen(sunken ? QColor(223, 223, 223) : shade);
    p.drawLine(1, 13, 38, 13);
    p.drawLine(38, 1, 38, 13);
    QFont font("DejaVu Sans");
    font.setPixelSize(9);
    font.setBold(true);
    p.setFont(font);
    p.setPen(green ? QColor(0, 140, 0) : QColor(200, 0, 0));
    const int shift = sunken ? 1 : 0;
    p.drawText(QRect(shift, shift, 40, 15), Qt::AlignCenter, "START");
    return img;
}

} // namespace

bool MakePictures(const QString& root) {
    const QString bitmaps = root + "/files/bitmaps/";
    return MakeDir(root + "/files/poker/chips") && MakeDir(root + "/files/icons") && MakeDir(bitmaps) &&
           WritePng(DrawStartButton(false, false), bitmaps + "326.png") &&
           WritePng(DrawStartButton(true, false), bitmaps + "325.png") &&
           WritePng(DrawStartButton(true, true), bitmaps + "324.png") &&
           WriteGif(DrawChip(40, QColor(192, 40, 45)), root + "/files/poker/chips/1.gif") &&
           WritePng(DrawIcon(64), root + "/files/icons/128.png");
}

} // namespace gen
