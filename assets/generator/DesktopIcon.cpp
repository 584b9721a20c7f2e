// The desktop icon of the installed program: a card and a die on the table's green felt. One drawing
// in a square of 256 units gives the icon theme's PNG sizes and its scalable SVG (icons/ of the build
// root; the install names them after the program's desktop entry).
#include "Generator.h"

#include <QFile>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <QRegularExpression>
#include <QSvgGenerator>

namespace gen {
namespace {

constexpr int kUnits = 256;

void PaintCard(QPainter& p, QPointF centre, double angle, bool face) {
    p.save();
    p.translate(centre);
    p.rotate(angle);
    const QRectF card(-50, -72, 100, 144);
    // A soft shadow on the felt.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawRoundedRect(card.translated(5, 6), 11, 11);
    p.setPen(QPen(QColor(35, 35, 35), 3));
    if (face) {
        p.setBrush(QColor(252, 250, 242));
        p.drawRoundedRect(card, 11, 11);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(20, 20, 20));
        p.save();
        p.translate(0, -6);
        p.scale(3.3, 3.3);
        p.drawPath(SpadePath());
        p.restore();
        p.save();
        p.translate(-33, -50);
        p.scale(0.95, 0.95);
        p.drawPath(SpadePath());
        p.restore();
    } else {
        // The red back of the program's first card set: a white frame around a lattice.
        p.setBrush(QColor(176, 30, 35));
        p.drawRoundedRect(card, 11, 11);
        p.setPen(QPen(QColor(250, 235, 225), 3));
        p.setBrush(Qt::NoBrush);
        const QRectF inner = card.adjusted(10, 10, -10, -10);
        p.drawRoundedRect(inner, 6, 6);
        // Filled as one outline cut to the frame: the SVG form keeps no clipping.
        QPainterPath lines;
        for (int k = -160; k <= 160; k += 18) {
            lines.moveTo(k - 80, -80);
            lines.lineTo(k + 80, 80);
            lines.moveTo(k + 80, -80);
            lines.lineTo(k - 80, 80);
        }
        QPainterPathStroker stroke;
        stroke.setWidth(2.5);
        QPainterPath frame;
        frame.addRect(inner);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(235, 120, 110));
        p.drawPath(stroke.createStroke(lines).intersected(frame));
    }
    p.restore();
}

void PaintDie(QPainter& p, QPointF centre, double angle) {
    p.save();
    p.translate(centre);
    p.rotate(angle);
    const QRectF die(-42, -42, 84, 84);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 80));
    p.drawRoundedRect(die.translated(6, 7), 18, 18);
    QLinearGradient ivory(die.topLeft(), die.bottomRight());
    ivory.setColorAt(0, QColor(255, 255, 250));
    ivory.setColorAt(1, QColor(214, 208, 192));
    p.setPen(QPen(QColor(60, 55, 45), 3));
    p.setBrush(ivory);
    p.drawRoundedRect(die, 18, 18);
    // Five pips.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(25, 25, 25));
    for (const QPointF pip : {QPointF(-21, -21), QPointF(21, -21), QPointF(0, 0), QPointF(-21, 21), QPointF(21, 21)})
        p.drawEllipse(pip, 8.5, 8.5);
    p.restore();
}

void PaintIcon(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    // The felt of the table with a wooden rim, as the tables are drawn.
    const QRectF tile(10, 10, 236, 236);
    QLinearGradient wood(tile.topLeft(), tile.bottomRight());
    wood.setColorAt(0, QColor(140, 86, 42));
    wood.setColorAt(1, QColor(82, 46, 20));
    p.setPen(Qt::NoPen);
    p.setBrush(wood);
    p.drawRoundedRect(tile, 46, 46);
    QRadialGradient felt(QPointF(118, 104), 170);
    felt.setColorAt(0, QColor(52, 158, 76));
    felt.setColorAt(1, QColor(16, 88, 40));
    p.setBrush(felt);
    p.drawRoundedRect(tile.adjusted(12, 12, -12, -12), 36, 36);
    PaintCard(p, QPointF(98, 112), -16, false);
    PaintCard(p, QPointF(132, 108), 9, true);
    PaintDie(p, QPointF(176, 178), -14);
}

bool WriteIconPng(int size, const QString& path) {
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.scale(static_cast<double>(size) / kUnits, static_cast<double>(size) / kUnits);
    PaintIcon(p);
    p.end();
    return WritePng(img, path);
}

bool WriteIconSvg(const QString& path) {
    {
        QSvgGenerator svg;
        svg.setFileName(path);
        svg.setSize(QSize(kUnits, kUnits));
        svg.setViewBox(QRect(0, 0, kUnits, kUnits));
        svg.setTitle("Morvanti Games");
        QPainter p;
        if (!p.begin(&svg)) return Fail("cannot write " + path);
        PaintIcon(p);
    }
    // The generator reports no write error of its own, and gives the size in millimetres: icon
    // themes take it in pixels.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return Fail("cannot write " + path);
    QString text = QString::fromUtf8(file.readAll());
    file.close();
    const QString size = QString::number(kUnits);
    text.replace(QRegularExpression(R"(width="[0-9.]+mm" height="[0-9.]+mm")"),
                 "width=\"" + size + "\" height=\"" + size + "\"");
    return WriteText(path, text.toUtf8());
}

} // namespace

bool MakeDesktopIcons(const QString& root) {
    const QString dir = root + "/icons";
    if (!MakeDir(dir)) return false;
    for (const int size : {48, 64, 128, 256})
        if (!WriteIconPng(size, dir + "/" + QString::number(size) + ".png")) return false;
    return WriteIconSvg(dir + "/scalable.svg");
}

} // namespace gen
