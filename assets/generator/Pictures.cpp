// Small pictures: the program's icon and the START button.
#include "Generator.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace gen {

QImage Canvas(int w, int h, QColor fill) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(fill);
    return img;
}

QImage Matte(const QImage& picture, QColor matte) {
    QImage img = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = line[x];
            const int a = qAlpha(c);
            if (a == 255) continue;
            if (a < 60) {
                line[x] = 0;
                continue;
            }
            auto mix = [a](int v, int m) { return (v * a + m * (255 - a)) / 255; };
            line[x] =
                qRgb(mix(qRed(c), matte.red()), mix(qGreen(c), matte.green()), mix(qBlue(c), matte.blue()));
        }
    }
    return img;
}

QImage GoldArrow(QSize size, const QPainterPath& outline) {
    QImage img = Canvas(size.width(), size.height());
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, QColor(255, 246, 150));
    g.setColorAt(0.5, QColor(255, 206, 40));
    g.setColorAt(1, QColor(220, 140, 10));
    p.setPen(QPen(QColor(60, 30, 6), 1.0));
    p.setBrush(g);
    p.drawPath(outline);
    p.end();
    return Matte(img, QColor(60, 30, 6));
}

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
    return MakeDir(root + "/files/icons") && MakeDir(bitmaps) &&
           WritePng(DrawStartButton(false, false), bitmaps + "326.png") &&
           WritePng(DrawStartButton(true, false), bitmaps + "325.png") &&
           WritePng(DrawStartButton(true, true), bitmaps + "324.png") &&
           WritePng(DrawIcon(64), root + "/files/icons/128.png");
}

} // namespace gen
