// The poker table's pictures under files/poker/: the chips of the fourteen values, the seat plates
// and the frame of the seat on turn, the dealer button, the free-seat button, the console behind
// the controls, the action buttons, the bet slider's pieces and the stakes panel of the buy-in.
// The JPG pictures have no transparency: they are painted on the console's own colour, so their
// corners vanish into it.
#include "Generator.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace gen {
namespace {

// The console behind the buttons and the slider: the JPG pieces stand on this colour.
const QColor kConsole(26, 38, 34);
// What the see-through pictures lie on most of the time: half-covered edge pixels are blended
// with it, since a GIF keeps no partial transparency.
const QColor kFeltMatte(0, 96, 36);

constexpr int kChipSize = 20;
constexpr int kPlateW = 112, kPlateH = 38;
constexpr int kButtonW = 140, kButtonH = 40;
constexpr int kConsoleW = 322, kConsoleH = 136;


QFont Font(int pixels, bool bold = true) {
    QFont f("Liberation Sans");
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

struct ChipLook {
    const char* file;
    QColor body, spots;
};

// One chip seen from a low angle: the top face an ellipse over a rim four pixels deep, so that a
// column of chips drawn two pixels apart shows each chip's striped edge.
QImage DrawChip(const ChipLook& look) {
    QImage img = Canvas(kChipSize, kChipSize);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double cx = 10, top = 8, depth = 4, rx = 9.4, ry = 6.2;

    // The rim: the lower half of the face pushed down by `depth`, with edge stripes.
    QPainterPath rim;
    rim.moveTo(cx - rx, top);
    rim.arcTo(QRectF(cx - rx, top + depth - ry, 2 * rx, 2 * ry), 180, 180);
    rim.lineTo(cx + rx, top);
    rim.arcTo(QRectF(cx - rx, top - ry, 2 * rx, 2 * ry), 0, -180);
    rim.closeSubpath();
    p.setPen(QPen(look.body.darker(220), 0.8));
    p.setBrush(look.body.darker(135));
    p.drawPath(rim);
    p.save();
    p.setClipPath(rim);
    p.setPen(Qt::NoPen);
    p.setBrush(look.spots);
    for (double a : {200.0, 240.0, 280.0, 320.0}) {
        const double x = cx + rx * std::cos(a * M_PI / 180.0);
        p.drawRect(QRectF(x - 1.3, top - 1, 2.6, depth + ry + 2));
    }
    p.restore();

    // The top face: the body, the rim spots, a lighter inlay and a soft highlight.
    const QRectF face(cx - rx, top - ry, 2 * rx, 2 * ry);
    p.setPen(QPen(look.body.darker(200), 0.8));
    p.setBrush(look.body);
    p.drawEllipse(face);
    p.setPen(Qt::NoPen);
    p.setBrush(look.spots);
    for (int i = 0; i < 6; ++i) {
        QPainterPath spot;
        const double start = i * 60.0 + 15.0;
        spot.arcMoveTo(face.adjusted(0.6, 0.6, -0.6, -0.6), start);
        spot.arcTo(face.adjusted(0.6, 0.6, -0.6, -0.6), start, 22);
        spot.arcTo(face.adjusted(2.6, 1.9, -2.6, -1.9), start + 22, -22);
        spot.closeSubpath();
        p.drawPath(spot);
    }
    const QRectF inlay = face.adjusted(3.6, 2.4, -3.6, -2.4);
    QRadialGradient shade(inlay.center() - QPointF(1.5, 1.2), inlay.width() * 0.7);
    shade.setColorAt(0, look.body.lighter(140));
    shade.setColorAt(1, look.body.darker(110));
    p.setBrush(shade);
    p.setPen(QPen(look.spots, 0.7));
    p.drawEllipse(inlay);
    p.end();
    return Matte(img, kFeltMatte);
}

// A seat plate: the name in white on a dark band, the stack in black on a light band below it.
// Seat 1's (the user's) has a gold rim.
QImage DrawPlate(bool own) {
    QImage img = Canvas(kPlateW, kPlateH);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF outer(0.75, 0.75, kPlateW - 1.5, kPlateH - 1.5);
    QPainterPath shape;
    shape.addRoundedRect(outer, 7, 7);

    p.save();
    p.setClipPath(shape);
    QLinearGradient band(0, 0, 0, 17);
    band.setColorAt(0, QColor(52, 58, 66));
    band.setColorAt(1, QColor(20, 24, 30));
    p.fillRect(QRectF(0, 0, kPlateW, 17), band);
    QLinearGradient light(0, 17, 0, kPlateH);
    light.setColorAt(0, QColor(236, 238, 232));
    light.setColorAt(1, QColor(196, 200, 192));
    p.fillRect(QRectF(0, 17, kPlateW, kPlateH - 17), light);
    p.setPen(QPen(QColor(0, 0, 0, 90), 1));
    p.drawLine(QPointF(0, 16.5), QPointF(kPlateW, 16.5));
    // A gloss over the dark band.
    p.fillRect(QRectF(0, 0, kPlateW, 7), QColor(255, 255, 255, 26));
    p.restore();

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(own ? QColor(214, 176, 80) : QColor(12, 14, 16), 1.5));
    p.drawPath(shape);
    p.end();
    return Matte(img, kFeltMatte);
}

// The plate of the seat on turn is painted over that seat's plate and its texts: a glowing gold
// frame, open in the middle so the name and the stack show through.
QImage DrawTurnFrame() {
    QImage img = Canvas(kPlateW, kPlateH);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 200, 40), 3.2));
    p.drawRoundedRect(QRectF(1.6, 1.6, kPlateW - 3.2, kPlateH - 3.2), 6.5, 6.5);
    p.setPen(QPen(QColor(255, 246, 190), 1.2));
    p.drawRoundedRect(QRectF(1.6, 1.6, kPlateW - 3.2, kPlateH - 3.2), 6.5, 6.5);
    p.end();
    return Matte(img, QColor(150, 110, 20));
}

// The dealer button: a white disc with a bold D.
QImage DrawDealer() {
    QImage img = Canvas(20, 20);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 110));
    p.drawEllipse(QRectF(2, 2.5, 17, 17));
    QRadialGradient face(QPointF(7, 6), 12);
    face.setColorAt(0, Qt::white);
    face.setColorAt(1, QColor(214, 214, 206));
    p.setBrush(face);
    p.setPen(QPen(QColor(90, 90, 84), 1));
    p.drawEllipse(QRectF(1, 1, 17, 17));
    p.setPen(QPen(QColor(170, 30, 30), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(3.2, 3.2, 12.6, 12.6));
    p.setFont(Font(11));
    p.setPen(QColor(20, 20, 20));
    p.drawText(QRectF(1, 1.5, 17, 17), Qt::AlignCenter, "D");
    p.end();
    return Matte(img, kFeltMatte);
}

// The button on a free seat: a small green "SIT" plate.
QImage DrawSit() {
    QImage img = Canvas(34, 16);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, 16);
    g.setColorAt(0, QColor(96, 200, 96));
    g.setColorAt(1, QColor(22, 120, 34));
    p.setBrush(g);
    p.setPen(QPen(QColor(10, 60, 14), 1));
    p.drawRoundedRect(QRectF(0.5, 0.5, 33, 15), 5, 5);
    p.setFont(Font(10));
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 0, 34, 16), Qt::AlignCenter, "SIT");
    p.end();
    return Matte(img, kFeltMatte);
}

// The console at the lower right behind the controls: a flat dark face in a gold-lined frame.
QImage DrawConsole() {
    QImage img = Canvas(kConsoleW, kConsoleH);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF outer(1, 1, kConsoleW - 2, kConsoleH - 2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawRoundedRect(outer.translated(1, 1), 12, 12);
    QLinearGradient frame(0, 0, 0, kConsoleH);
    frame.setColorAt(0, QColor(92, 62, 30));
    frame.setColorAt(1, QColor(52, 32, 14));
    p.setBrush(frame);
    p.setPen(QPen(QColor(20, 12, 4), 1));
    p.drawRoundedRect(outer, 12, 12);
    const QRectF face = outer.adjusted(5, 5, -5, -5);
    p.setBrush(kConsole);
    p.setPen(QPen(QColor(200, 164, 80), 1.2));
    p.drawRoundedRect(face, 8, 8);
    p.end();
    return Matte(img, kFeltMatte);
}

// An action button on the console's colour: a glossy rounded plate.
QImage DrawButton(QColor top, QColor bottom, QColor edge) {
    QImage img = Canvas(kButtonW, kButtonH, kConsole);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(1.5, 1.5, kButtonW - 3, kButtonH - 3);
    QLinearGradient g(0, 0, 0, kButtonH);
    g.setColorAt(0, top);
    g.setColorAt(0.48, top.darker(118));
    g.setColorAt(0.52, bottom.lighter(108));
    g.setColorAt(1, bottom);
    p.setBrush(g);
    p.setPen(QPen(edge, 1.5));
    p.drawRoundedRect(r, 9, 9);
    p.setPen(QPen(QColor(255, 255, 255, 70), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r.adjusted(1.5, 1.5, -1.5, -1.5), 7.5, 7.5);
    p.end();
    return img;
}

// The stakes panel over "Buy In ": a dark plate with a gold line.
QImage DrawBlinds() {
    QImage img = Canvas(100, 44, kConsole);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, 44);
    g.setColorAt(0, QColor(44, 64, 56));
    g.setColorAt(1, QColor(16, 28, 24));
    p.setBrush(g);
    p.setPen(QPen(QColor(200, 164, 80), 1.2));
    p.drawRoundedRect(QRectF(1, 1, 98, 42), 7, 7);
    p.setPen(QPen(QColor(200, 164, 80, 120), 1));
    p.drawLine(QPointF(12, 21.5), QPointF(88, 21.5));
    p.end();
    return img;
}

// The slider's groove, its minus and plus ends and its thumb, on the console's colour.
QImage DrawGroove() {
    QImage img = Canvas(240, 10, kConsole);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 2, 0, 8);
    g.setColorAt(0, QColor(6, 10, 8));
    g.setColorAt(1, QColor(70, 90, 80));
    p.setBrush(g);
    p.setPen(QPen(QColor(0, 0, 0), 0.8));
    p.drawRoundedRect(QRectF(0.5, 2.5, 239, 5), 2.5, 2.5);
    // Tick marks every tenth of the thumb's travel.
    p.setPen(QPen(QColor(200, 164, 80, 150), 1));
    for (int i = 0; i <= 10; ++i) {
        const double x = 3 + 5 + i * 22.7;
        p.drawLine(QPointF(x, 0), QPointF(x, 1.6));
        p.drawLine(QPointF(x, 8.4), QPointF(x, 10));
    }
    p.end();
    return img;
}

QImage DrawSliderEnd(bool plus) {
    QImage img = Canvas(30, 24, kConsole);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient g(QPointF(12, 9), 16);
    g.setColorAt(0, QColor(96, 120, 110));
    g.setColorAt(1, QColor(30, 44, 38));
    p.setBrush(g);
    p.setPen(QPen(QColor(200, 164, 80), 1.2));
    p.drawEllipse(QRectF(4, 1, 22, 22));
    p.setPen(QPen(Qt::white, 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(10, 12), QPointF(20, 12));
    if (plus) p.drawLine(QPointF(15, 7), QPointF(15, 17));
    p.end();
    return img;
}

QImage DrawThumb() {
    QImage img = Canvas(10, 20, kConsole);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 10, 0);
    g.setColorAt(0, QColor(255, 236, 160));
    g.setColorAt(0.5, QColor(230, 186, 70));
    g.setColorAt(1, QColor(150, 108, 30));
    p.setBrush(g);
    p.setPen(QPen(QColor(70, 46, 6), 1));
    p.drawRoundedRect(QRectF(0.5, 0.5, 9, 19), 3, 3);
    p.setPen(QPen(QColor(90, 60, 10), 1));
    for (double y : {7.5, 10.0, 12.5})
        p.drawLine(QPointF(3, y), QPointF(7, y));
    p.end();
    return img;
}

bool WriteJpg(const QImage& picture, const QString& path) {
    if (!picture.convertToFormat(QImage::Format_RGB32).save(path, "JPG", 95))
        return Fail("cannot write " + path);
    return true;
}

} // namespace

bool MakePokerPictures(const QString& root) {
    const QString dir = root + "/files/poker";
    if (!MakeDir(dir + "/chips") || !MakeDir(dir + "/buttons") || !MakeDir(dir + "/uinfo")) return false;

    const ChipLook chips[14] = {
        {"0.01", QColor(150, 150, 156), QColor(246, 246, 240)},
        {"0.05", QColor(226, 110, 166), QColor(250, 240, 246)},
        {"0.25c", QColor(232, 136, 34), QColor(250, 246, 236)},
        {"1", QColor(238, 238, 232), QColor(40, 90, 190)},
        {"5", QColor(196, 34, 40), QColor(250, 246, 240)},
        {"25", QColor(28, 138, 58), QColor(248, 248, 240)},
        {"100", QColor(34, 34, 38), QColor(236, 236, 230)},
        {"500", QColor(118, 48, 160), QColor(250, 236, 120)},
        {"1000", QColor(236, 200, 40), QColor(30, 30, 30)},
        {"5000", QColor(150, 84, 36), QColor(250, 230, 190)},
        {"25000", QColor(84, 168, 228), QColor(250, 250, 250)},
        {"100000", QColor(28, 48, 140), QColor(250, 210, 70)},
        {"500000", QColor(196, 36, 146), QColor(250, 250, 250)},
        {"1000000", QColor(214, 176, 56), QColor(120, 20, 20)},
    };
    for (const ChipLook& c : chips)
        if (!WriteGif(DrawChip(c), dir + "/chips/" + c.file + ".gif")) return false;

    for (int seat = 1; seat <= 10; ++seat)
        if (!WriteGif(DrawPlate(seat == 1), dir + "/uinfo/info_back" + QString::number(seat) + ".gif"))
            return false;
    return WriteGif(DrawTurnFrame(), dir + "/info_back_act.gif") &&
           WriteGif(DrawDealer(), dir + "/dealer.gif") && WriteGif(DrawSit(), dir + "/buttons/b_sit.gif") &&
           WriteGif(DrawConsole(), dir + "/postavka.gif") &&
           WriteJpg(DrawButton(QColor(60, 84, 110), QColor(22, 36, 56), QColor(8, 14, 24)),
                    dir + "/buttons/button.jpg") &&
           WriteJpg(DrawButton(QColor(200, 50, 46), QColor(110, 14, 14), QColor(50, 6, 6)),
                    dir + "/buttons/button_red.jpg") &&
           WriteJpg(DrawBlinds(), dir + "/blinds.jpg") && WriteJpg(DrawGroove(), dir + "/scrooler.jpg") &&
           WriteJpg(DrawSliderEnd(false), dir + "/scrooler_l.jpg") &&
           WriteJpg(DrawSliderEnd(true), dir + "/scrooler_r.jpg") &&
           WriteJpg(DrawThumb(), dir + "/scroolerline.jpg");
}

} // namespace gen
