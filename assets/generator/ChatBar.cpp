// The chat bar's button pictures (files/bitmaps/<id>.png): the send bubble and the four watcher
// buttons, each in a lit form (the button acts) and a grey one (it does not).
#include "Generator.h"

#include <QPainter>
#include <QPainterPath>

#include <functional>

namespace gen {
namespace {

using Draw = std::function<void(QPainter&)>;

// Drawn four times larger and scaled down, so that the small pictures keep smooth edges.
constexpr int kOver = 4;

QImage Paint(int w, int h, const Draw& draw) {
    QImage big(w * kOver, h * kOver, QImage::Format_ARGB32_Premultiplied);
    big.fill(Qt::transparent);
    {
        QPainter p(&big);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(kOver, kOver);
        draw(p);
    }
    return big.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The grey form of a picture: its lightness only, paled, for a button that does nothing now.
QImage Greyed(const QImage& lit) {
    QImage out = lit.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb c = row[x];
            const int grey = 110 + qGray(c) * 100 / 255;
            row[x] = qRgba(grey, grey, grey, qAlpha(c));
        }
    }
    return out;
}

// A speech bubble in a 12 x 12 picture with its tail at the lower left.
QPainterPath SmallBubble() {
    QPainterPath b;
    b.addRoundedRect(QRectF(0.7, 0.9, 10.6, 7.6), 2.6, 2.6);
    QPainterPath tail;
    tail.moveTo(2.4, 7.6);
    tail.lineTo(1.6, 11.2);
    tail.lineTo(5.6, 7.6);
    tail.closeSubpath();
    return b.united(tail);
}

void ChatBubble(QPainter& p, bool blocked) {
    p.setPen(QPen(QColor(30, 90, 40), 0.8));
    p.setBrush(QColor(90, 190, 90));
    p.drawPath(SmallBubble());
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    for (double x : {3.6, 6.0, 8.4}) p.drawEllipse(QPointF(x, 4.7), 0.85, 0.85);
    if (blocked) {
        // A red "no" sign over the bubble: this watcher's chat is stopped.
        p.setPen(QPen(Qt::white, 2.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(2.0, 10.6), QPointF(10.8, 1.4));
        p.setPen(QPen(QColor(210, 30, 30), 1.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(2.0, 10.6), QPointF(10.8, 1.4));
    }
}

// A boot sending a ball off: the watcher is put out of the table.
void Kick(QPainter& p) {
    QPainterPath boot;
    boot.moveTo(0.8, 0.6);
    boot.lineTo(4.6, 0.6);
    boot.lineTo(4.6, 5.2);
    boot.cubicTo(6.0, 5.6, 8.6, 5.6, 9.6, 6.8);
    boot.cubicTo(10.8, 8.0, 10.6, 10.2, 9.4, 10.2);
    boot.lineTo(0.8, 10.2);
    boot.closeSubpath();
    p.setPen(QPen(QColor(80, 30, 10), 0.8));
    p.setBrush(QColor(205, 80, 30));
    p.drawPath(boot);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(80, 30, 10));
    p.drawRect(QRectF(0.8, 9.4, 8.8, 1.6)); // the sole
    p.setBrush(QColor(240, 200, 60));
    p.drawRect(QRectF(0.8, 2.2, 3.8, 1.0)); // the cuff band
    p.setPen(QPen(QColor(30, 30, 30), 0.9));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(9.3, 2.6), 2.2, 2.2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 30, 30));
    p.drawEllipse(QPointF(9.3, 2.6), 0.8, 0.8);
}

// "i" in a blue disc.
void Information(QPainter& p) {
    p.setPen(QPen(QColor(20, 60, 140), 0.8));
    p.setBrush(QColor(50, 120, 215));
    p.drawEllipse(QPointF(6, 6), 5.3, 5.3);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(6, 3.3), 1.05, 1.05);
    p.drawRoundedRect(QRectF(5.05, 5.0, 1.9, 4.6), 0.5, 0.5);
}

// A person with a plus: the watcher is asked to take a seat.
void Invite(QPainter& p) {
    p.setPen(QPen(QColor(20, 70, 110), 0.8));
    p.setBrush(QColor(70, 150, 200));
    p.drawEllipse(QPointF(4.4, 3.2), 2.2, 2.2);
    QPainterPath body;
    body.moveTo(0.6, 11.2);
    body.quadTo(0.6, 6.0, 4.4, 6.0);
    body.quadTo(8.2, 6.0, 8.2, 11.2);
    body.closeSubpath();
    p.drawPath(body);
    p.setPen(QPen(QColor(20, 110, 30), 2.6, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(9.2, 3.0), QPointF(9.2, 8.4));
    p.drawLine(QPointF(6.5, 5.7), QPointF(11.9, 5.7));
    p.setPen(QPen(QColor(70, 200, 70), 1.2, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(9.2, 3.5), QPointF(9.2, 7.9));
    p.drawLine(QPointF(7.0, 5.7), QPointF(11.4, 5.7));
}

// The send button, 36 x 21: a speech bubble carrying an arrow to the right. The button shows its
// top 18 rows at the usual dialog font, so the bubble keeps within them.
void Send(QPainter& p) {
    QPainterPath b;
    b.addRoundedRect(QRectF(1.0, 0.8, 33.5, 12.6), 5.0, 5.0);
    QPainterPath tail;
    tail.moveTo(6.0, 12.0);
    tail.lineTo(4.2, 17.2);
    tail.lineTo(11.5, 12.0);
    tail.closeSubpath();
    const QPainterPath bubble = b.united(tail);
    QLinearGradient fill(0, 1, 0, 14);
    fill.setColorAt(0, QColor(255, 255, 255));
    fill.setColorAt(1, QColor(205, 225, 245));
    p.setPen(QPen(QColor(40, 80, 140), 1.1));
    p.setBrush(fill);
    p.drawPath(bubble);
    const QPainterPath arrow = ClosedPath({{11.0, 5.6}, {20.0, 5.6}, {20.0, 2.8}, {26.0, 7.1}, {20.0, 11.4},
                                           {20.0, 8.6}, {11.0, 8.6}});
    p.setPen(QPen(QColor(20, 90, 30), 0.8));
    p.setBrush(QColor(60, 170, 70));
    p.drawPath(arrow);
}

} // namespace

bool MakeChatBarPictures(const QString& root) {
    const QString dir = root + "/files/bitmaps/";
    if (!MakeDir(dir)) return false;
    auto save = [&](const QImage& img, int id) { return WritePng(img, dir + QString::number(id) + ".png"); };
    const QImage kick = Paint(12, 12, Kick);
    const QImage chat = Paint(12, 12, [](QPainter& p) { ChatBubble(p, false); });
    const QImage blocked = Paint(12, 12, [](QPainter& p) { ChatBubble(p, true); });
    const QImage info = Paint(12, 12, Information);
    const QImage invite = Paint(12, 12, Invite);
    return save(Paint(36, 21, Send), 359) &&
           save(kick, 400) && save(Greyed(kick), 405) &&       // Kick
           save(blocked, 401) && save(Greyed(blocked), 404) && // Start/Stop Chat, chat stopped
           save(chat, 402) && save(Greyed(chat), 403) &&       // Start/Stop Chat, may chat
           save(info, 409) && save(Greyed(info), 406) &&       // Information
           save(invite, 413) && save(Greyed(invite), 412);     // Invite
}

} // namespace gen
