// Pictures of the online lobby and of the online table: panel icons, table-state icons, room
// pictures, account and platform icons, the lock and watchers icons and the status strip.
#include "Generator.h"

#include <QDir>
#include <QPainter>
#include <QPainterPath>

#include <functional>

namespace gen {
namespace {

using Draw = std::function<void(QPainter&, int w, int h)>;

QImage Paint(int w, int h, const Draw& draw) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p, w, h);
    return img;
}

// A rounded badge with a letter or symbol, the look of the lobby's small icons.
Draw Badge(QColor fill, const QString& text, QColor ink = Qt::white) {
    return [=](QPainter& p, int w, int h) {
        p.setPen(QPen(fill.darker(160), 1));
        p.setBrush(fill);
        p.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 4, 4);
        QFont f("DejaVu Sans");
        f.setBold(true);
        f.setPixelSize(text.size() > 2 ? h / 3 : h * 3 / 5);
        p.setFont(f);
        p.setPen(ink);
        p.drawText(QRect(0, 0, w, h), Qt::AlignCenter, text);
    };
}

void Hourglass(QPainter& p, QRectF r) {
    QPainterPath s;
    s.moveTo(r.left(), r.top());
    s.lineTo(r.right(), r.top());
    s.lineTo(r.center());
    s.lineTo(r.right(), r.bottom());
    s.lineTo(r.left(), r.bottom());
    s.lineTo(r.center());
    s.closeSubpath();
    p.setPen(QPen(QColor(90, 60, 20), 1));
    p.setBrush(QColor(240, 200, 90));
    p.drawPath(s);
}

void PlayArrow(QPainter& p, QRectF r) {
    QPainterPath s;
    s.moveTo(r.left(), r.top());
    s.lineTo(r.right(), r.center().y());
    s.lineTo(r.left(), r.bottom());
    s.closeSubpath();
    p.setPen(QPen(QColor(10, 90, 20), 1));
    p.setBrush(QColor(40, 190, 60));
    p.drawPath(s);
}

void Eye(QPainter& p, QRectF r, bool open) {
    QPainterPath s;
    s.moveTo(r.left(), r.center().y());
    s.quadTo(r.center().x(), r.top() - r.height() * 0.4, r.right(), r.center().y());
    s.quadTo(r.center().x(), r.bottom() + r.height() * 0.4, r.left(), r.center().y());
    p.setPen(QPen(QColor(30, 30, 30), 1.2));
    p.setBrush(open ? QColor(250, 250, 250) : QColor(170, 170, 170));
    p.drawPath(s);
    if (open) {
        p.setBrush(QColor(40, 90, 200));
        p.drawEllipse(r.center(), r.height() * 0.3, r.height() * 0.3);
    } else {
        p.drawLine(QPointF(r.left() + 1, r.bottom()), QPointF(r.right() - 1, r.top()));
    }
}

void Padlock(QPainter& p, QRectF r, bool closed) {
    p.setPen(QPen(QColor(60, 60, 60), 1.6));
    p.setBrush(Qt::NoBrush);
    const QRectF shackle(r.left() + r.width() * 0.22, r.top(), r.width() * 0.56, r.height() * 0.8);
    if (closed)
        p.drawArc(shackle, 0, 180 * 16);
    else
        p.drawArc(shackle.translated(r.width() * 0.25, -r.height() * 0.1), 0, 180 * 16);
    p.setPen(QPen(QColor(120, 80, 10), 1));
    p.setBrush(QColor(230, 180, 40));
    p.drawRoundedRect(QRectF(r.left(), r.top() + r.height() * 0.42, r.width(), r.height() * 0.58), 1.5, 1.5);
}

void Door(QPainter& p, QRectF r, bool open) {
    p.setPen(QPen(QColor(70, 40, 10), 1));
    p.setBrush(QColor(60, 60, 60));
    p.drawRect(r);
    p.setBrush(QColor(170, 110, 50));
    if (open)
        p.drawRect(QRectF(r.left(), r.top(), r.width() * 0.4, r.height()));
    else
        p.drawRect(r.adjusted(1, 1, -1, -1));
}

// Icon 0..11: 3 x eye + door, + 6 while a game runs.
QImage TableIcon(int index) {
    return Paint(48, 14, [index](QPainter& p, int, int) {
        const bool playing = index >= 6, eye = (index % 6) >= 3;
        const int door = index % 3;
        if (playing)
            PlayArrow(p, QRectF(4, 2, 9, 10));
        else
            Hourglass(p, QRectF(4, 1.5, 8, 11));
        Eye(p, QRectF(18, 3, 12, 8), eye);
        if (door == 1)
            Padlock(p, QRectF(36, 1, 8, 12), true);
        else
            Door(p, QRectF(36, 1, 8, 12), door == 0);
    });
}

QImage RoomPicture(QColor fill, const QString& mark) { return Paint(20, 20, Badge(fill, mark)); }

QImage StatusStrip(QColor top, QColor bottom) {
    return Paint(60, 32, [=](QPainter& p, int w, int h) {
        QLinearGradient g(0, 0, 0, h);
        g.setColorAt(0, top);
        g.setColorAt(1, bottom);
        p.setPen(QPen(bottom.darker(150), 1));
        p.setBrush(g);
        p.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 5, 5);
    });
}

// The local game's strip: no room, lock, watchers or ping to show, so it carries a computer and
// two cards in their places; a bare strip reads as an empty control over the table's corner.
QImage LocalStatusStrip() {
    QImage img = StatusStrip(QColor(120, 120, 120), QColor(60, 60, 60));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(25, 25, 25), 1));
    p.setBrush(QColor(40, 40, 40));
    p.drawRoundedRect(QRectF(4.5, 5.5, 19, 14), 1.5, 1.5);
    QLinearGradient screen(0, 7, 0, 18);
    screen.setColorAt(0, QColor(150, 200, 245));
    screen.setColorAt(1, QColor(50, 110, 190));
    p.setPen(Qt::NoPen);
    p.setBrush(screen);
    p.drawRect(QRectF(6.5, 7.5, 15, 10));
    p.setBrush(QColor(30, 30, 30));
    p.drawRect(QRectF(12, 19.5, 4, 3));
    p.drawRoundedRect(QRectF(8.5, 22.5, 11, 2.5), 1, 1);

    const struct {
        QRectF card;
        QColor pip;
    } cards[] = {{QRectF(29.5, 6.5, 12, 17), QColor(20, 20, 20)}, {QRectF(38.5, 8.5, 12, 17), QColor(200, 30, 30)}};
    for (const auto& c : cards) {
        p.setPen(QPen(QColor(70, 70, 70), 1));
        p.setBrush(QColor(250, 250, 245));
        p.drawRoundedRect(c.card, 2, 2);
        p.setPen(Qt::NoPen);
        p.setBrush(c.pip);
        const QPointF m = c.card.center();
        QPainterPath diamond;
        diamond.moveTo(m.x(), m.y() - 4);
        diamond.lineTo(m.x() + 3, m.y());
        diamond.lineTo(m.x(), m.y() + 4);
        diamond.lineTo(m.x() - 3, m.y());
        diamond.closeSubpath();
        p.drawPath(diamond);
    }
    return img;
}

} // namespace

bool MakeLobbyPictures(const QString& root) {
    const QString online = root + "/files/online/";
    for (const QString& dir : {QString("tables"), QString("Rooms"), QString("vip"), QString("os")})
        if (!MakeDir(online + dir)) return false;
    if (!MakeDir(root + "/files/pc")) return false;
    bool ok = true;
    for (int i = 0; i < 12; ++i) ok = ok && WriteGif(TableIcon(i), online + "tables/" + QString::number(415 + i) + ".gif");

    const struct {
        const char* file;
        QColor fill;
        const char* mark;
    } icons[] = {
        {"rating.gif", QColor(220, 160, 20), "\u2605"},   {"stat.gif", QColor(40, 110, 200), "%"},
        {"delete.gif", QColor(190, 40, 40), "\u00d7"},    {"edit_profile.gif", QColor(70, 140, 70), "\u270e"},
        {"add.gif", QColor(40, 160, 60), "+"},            {"money.gif", QColor(200, 140, 20), "$"},
        {"friend.gif", QColor(200, 90, 140), "\u263a"},   {"language.gif", QColor(60, 120, 170), "A"},
        {"restart_tournament.gif", QColor(150, 80, 170), "\u21bb"},
        {"vip/VIP.gif", QColor(212, 175, 55), "VIP"},     {"vip/NOVIP.gif", QColor(120, 130, 140), "VIP"},
        {"vip/GUEST.gif", QColor(150, 150, 150), "G"},    {"os/pc.gif", QColor(50, 90, 160), "PC"},
        {"os/windows.gif", QColor(30, 110, 200), "W"},    {"os/linux.gif", QColor(30, 30, 30), "L"},
        {"os/mac.gif", QColor(150, 150, 150), "M"},       {"os/web.gif", QColor(40, 150, 150), "@"},
    };
    for (const auto& icon : icons) ok = ok && WriteGif(Paint(20, 20, Badge(icon.fill, QString::fromUtf8(icon.mark))), online + icon.file);

    ok = ok && WriteGif(RoomPicture(QColor(60, 130, 80), "G"), online + "Rooms/General Room.gif");
    ok = ok && WriteGif(RoomPicture(QColor(212, 175, 55), "V"), online + "Rooms/Vip Room.gif");
    ok = ok && WriteGif(RoomPicture(QColor(150, 80, 170), "\u2655"), online + "Rooms/Tournaments.gif");

    // The table's own icons: the lock (password) and the watchers eye.
    ok = ok && WriteGif(Paint(14, 16, [](QPainter& p, int w, int h) { Padlock(p, QRectF(1, 1, w - 2, h - 2), false); }),
                        online + "open.gif");
    ok = ok && WriteGif(Paint(14, 16, [](QPainter& p, int w, int h) { Padlock(p, QRectF(1, 1, w - 2, h - 2), true); }),
                        online + "close.gif");
    ok = ok && WriteGif(Paint(18, 12, [](QPainter& p, int w, int h) { Eye(p, QRectF(1, 2, w - 2, h - 4), true); }),
                        online + "eyeo.gif");
    ok = ok && WriteGif(Paint(18, 12, [](QPainter& p, int w, int h) { Eye(p, QRectF(1, 2, w - 2, h - 4), false); }),
                        online + "eyec.gif");
    ok = ok && WriteGif(Paint(8, 10, [](QPainter& p, int w, int h) {
                            QPainterPath s;
                            s.moveTo(w / 2.0, h);
                            s.lineTo(0, 0);
                            s.lineTo(w, 0);
                            s.closeSubpath();
                            p.setPen(Qt::NoPen);
                            p.setBrush(QColor(230, 40, 30));
                            p.drawPath(s);
                        }),
                        online + "sp_pointer.gif");
    ok = ok && WriteGif(StatusStrip(QColor(90, 120, 140), QColor(40, 60, 75)), online + "st_back.gif");
    ok = ok && WriteGif(LocalStatusStrip(), root + "/files/pc/st_back_pc.gif");
    return ok;
}

} // namespace gen
