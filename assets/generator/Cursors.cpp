// The six mouse cursors, 32 x 32 with transparency, and their hot spots.
#include "Generator.h"

#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <functional>

namespace gen {

namespace {

constexpr int kSize = 32;

QImage Blank() {
    QImage img(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

void Outlined(QPainter& p, const QPainterPath& path, const QColor& fill, double width = 1.0) {
    p.setPen(QPen(Qt::black, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(path);
}

void DrawArrow(QPainter& p) {
    const QPainterPath arrow = ClosedPath({{1.5, 1.5}, {1.5, 22.5}, {6.5, 17.5}, {10.5, 26.5}, {13.5, 25},
                                           {9.5, 16.5}, {16.5, 16.5}});
    Outlined(p, arrow, Qt::white);
}

void DrawEye(QPainter& p) {
    QPainterPath eye;
    eye.moveTo(13.5, 24);
    eye.quadTo(22, 14, 30.5, 24);
    eye.quadTo(22, 34, 13.5, 24);
    Outlined(p, eye, Qt::white);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 110, 200));
    p.drawEllipse(QPointF(22, 24), 3.6, 3.6);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(22, 24), 1.6, 1.6);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(23.2, 22.8), 0.8, 0.8);
}

QPainterPath RoundBox(double x, double y, double w, double h, double r) {
    QPainterPath path;
    path.addRoundedRect(QRectF(x, y, w, h), r, r);
    return path;
}

// A hand pointing up with the index finger; the fingertip is at (9, 1).
void DrawPointingHand(QPainter& p) {
    QPainterPath hand = RoundBox(6.5, 1.0, 5.5, 17, 2.75);
    hand = hand.united(RoundBox(12, 9.5, 5, 10, 2.5));
    hand = hand.united(RoundBox(17, 10.5, 5, 10, 2.5));
    hand = hand.united(RoundBox(22, 12.5, 4.5, 9, 2.25));
    hand = hand.united(RoundBox(6.5, 15, 20, 13, 4));
    QPainterPath thumb;
    thumb.addEllipse(QPointF(0, 0), 5, 2.6);
    hand = hand.united(QTransform().translate(5.5, 19).rotate(45).map(thumb));
    Outlined(p, hand.simplified(), Qt::white);
    // The folded fingers.
    p.setPen(QPen(Qt::black, 0.8));
    p.drawLine(QPointF(12, 11.5), QPointF(12, 16.5));
    p.drawLine(QPointF(17, 12), QPointF(17, 17.5));
    p.drawLine(QPointF(22, 14), QPointF(22, 18.5));
    // Cuff.
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(70, 110, 190));
    p.drawRect(QRectF(9.5, 27.5, 15, 3.5));
}

// An open hand, palm towards the viewer, for dragging.
void DrawOpenHand(QPainter& p) {
    QPainterPath hand = RoundBox(8, 12.5, 17, 15, 5);
    const double fingers[4][4] = {
        {8.5, 5, 4, 12}, {12.5, 2.5, 4, 14}, {16.5, 3.5, 4, 13}, {20.5, 6.5, 4, 11}};
    for (const auto& f : fingers)
        hand = hand.united(RoundBox(f[0], f[1], f[2], f[3], 2));
    QPainterPath thumb = RoundBox(-2, -6, 4, 11, 2);
    hand = hand.united(QTransform().translate(7, 17).rotate(-38).map(thumb));
    Outlined(p, hand.simplified(), Qt::white);
    p.setPen(QPen(Qt::black, 0.8));
    for (double x : {12.5, 16.5, 20.5})
        p.drawLine(QPointF(x, 9), QPointF(x, 14.5));
}

// Overlay in the lower right corner: a red cross.
void DrawCross(QPainter& p) {
    QPainterPath cross;
    cross.moveTo(20, 20);
    cross.lineTo(30, 30);
    cross.moveTo(30, 20);
    cross.lineTo(20, 30);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::white, 5.5, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(cross);
    p.setPen(QPen(QColor(90, 0, 0), 4.2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(cross);
    p.setPen(QPen(QColor(225, 20, 20), 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(cross);
}

// Overlay in the lower right corner: an hourglass.
void DrawHourglass(QPainter& p) {
    p.setPen(QPen(Qt::white, 3));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(20, 17, 10, 14));
    const QPainterPath glass = ClosedPath({{21.5, 18.5}, {28.5, 18.5}, {25.8, 24}, {28.5, 29.5}, {21.5, 29.5},
                                           {24.2, 24}});
    Outlined(p, glass, QColor(235, 240, 250), 0.8);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(215, 160, 40));
    p.drawPolygon(QPolygonF{{22.8, 19.6}, {27.2, 19.6}, {25, 23}});
    p.drawPolygon(QPolygonF{{25, 26}, {27.6, 29}, {22.4, 29}});
    p.setBrush(QColor(110, 70, 30));
    p.drawRect(QRectF(20.5, 17, 9, 1.6));
    p.drawRect(QRectF(20.5, 29.4, 9, 1.6));
}

struct Cursor {
    int id;
    QPoint hotSpot;
    std::function<void(QPainter&)> draw;
};

} // namespace

bool MakeCursors(const QString& root) {
    const QString folder = root + "/files/cursors";
    if (!MakeDir(folder)) return false;
    const Cursor cursors[] = {
        {395,
         {1, 1},
         [](QPainter& p) {
             DrawArrow(p);
             DrawEye(p);
         }},
        {229, {1, 1}, [](QPainter& p) { DrawArrow(p); }},
        {313, {9, 1}, [](QPainter& p) { DrawPointingHand(p); }},
        {228,
         {9, 1},
         [](QPainter& p) {
             DrawPointingHand(p);
             DrawCross(p);
         }},
        {231,
         {9, 1},
         [](QPainter& p) {
             DrawPointingHand(p);
             DrawHourglass(p);
         }},
        {312, {16, 16}, [](QPainter& p) { DrawOpenHand(p); }},
    };
    QByteArray hotSpots; // "id x y" per line
    for (const Cursor& c : cursors) {
        QImage img = Blank();
        {
            QPainter p(&img);
            p.setRenderHint(QPainter::Antialiasing);
            c.draw(p);
        }
        if (!WritePng(img, folder + "/" + QString::number(c.id) + ".png")) return false;
        hotSpots += QByteArray::number(c.id) + " " + QByteArray::number(c.hotSpot.x()) + " " +
                    QByteArray::number(c.hotSpot.y()) + "\n";
    }
    return WriteText(folder + "/hotspots.txt", hotSpots);
}

} // namespace gen
