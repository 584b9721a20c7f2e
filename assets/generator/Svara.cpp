// The Svara table's own pictures under files/svara/: the four hand-value badges (neutral while a
// hand is played, win, lose and tie at the showdown). Everything else at the Svara table is the
// poker table's (files/poker/). The badge sits at the left end of a seat plate, 20 pixels left of
// the name, with a two-digit value in black in the table's 13-pixel font centred on it; Black Jack
// puts the same badges beside its plates.
#include "Generator.h"

#include <QPainter>
#include <QRadialGradient>

namespace gen {
namespace {

constexpr int kBadgeSize = 20;


// A light disc with a darker rim, so black digits read on every one of them.
QImage DrawBadge(QColor face, QColor rim) {
    QImage img(kBadgeSize, kBadgeSize, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF disc(0.9, 0.9, kBadgeSize - 1.8, kBadgeSize - 1.8);
    QRadialGradient g(QPointF(7, 6), 14);
    g.setColorAt(0, face.lighter(125));
    g.setColorAt(1, face);
    p.setBrush(g);
    p.setPen(QPen(rim, 1.6));
    p.drawEllipse(disc);
    p.end();
    return Matte(img, QColor(0, 96, 36));
}

} // namespace

bool MakeSvaraPictures(const QString& root) {
    const QString dir = root + "/files/svara";
    if (!MakeDir(dir)) return false;
    const struct {
        const char* file;
        QColor face, rim;
    } badges[] = {
        {"n_points", QColor(214, 226, 238), QColor(70, 90, 120)},
        {"win_points", QColor(150, 230, 120), QColor(20, 110, 30)},
        {"lose_points", QColor(240, 150, 140), QColor(150, 30, 24)},
        {"eq_points", QColor(246, 206, 90), QColor(150, 100, 10)},
    };
    for (const auto& b : badges)
        if (!WriteGif(DrawBadge(b.face, b.rim), dir + "/" + b.file + ".gif")) return false;
    return true;
}

} // namespace gen
