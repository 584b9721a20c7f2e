// The Black Jack table's own pictures under files/blackjack/: the control panel behind the person's
// buttons and bet slider, and the badge of a hand with two totals. Everything else the table shows
// (buttons, chips, slider pieces, seat plates, the one-total badges) is shared with the poker tables
// and Svara.
#include "Generator.h"

#include <QLinearGradient>
#include <QPainter>

namespace gen {
namespace {

// The poker console's face colour: the shared button and slider JPGs are painted on it, so their
// corners vanish into the panel.
const QColor kConsole(26, 38, 34);
const QColor kFeltMatte(0, 96, 36);

// The panel stands at (444, 419) and holds the buttons from (453, 425) to the lower row at y 460
// (40 pixels tall) and the slider from the left arrow at x 455 to the right one ending at x 755.
constexpr int kPanelW = 322, kPanelH = 92;
// The two-total badge stands 4 pixels above the seat's panel point, as wide as the Svara badges
// (20, so it ends where the name begins) and as tall as a seat plate: two lines of 13-pixel text
// with the divider between them.
constexpr int kBadgeW = 20, kBadgeH = 38;


// The panel: a flat dark face in a wooden frame with a gold line, like the poker console.
QImage DrawPanel() {
    QImage img = Canvas(kPanelW, kPanelH);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF outer(1, 1, kPanelW - 2, kPanelH - 2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawRoundedRect(outer.translated(1, 1), 10, 10);
    QLinearGradient frame(0, 0, 0, kPanelH);
    frame.setColorAt(0, QColor(92, 62, 30));
    frame.setColorAt(1, QColor(52, 32, 14));
    p.setBrush(frame);
    p.setPen(QPen(QColor(20, 12, 4), 1));
    p.drawRoundedRect(outer, 10, 10);
    const QRectF face = outer.adjusted(3.5, 3.5, -3.5, -3.5);
    p.setBrush(kConsole);
    p.setPen(QPen(QColor(200, 164, 80), 1.2));
    p.drawRoundedRect(face, 7, 7);
    p.end();
    return Matte(img, kFeltMatte);
}

// The two-total badge: a capsule in the neutral badge's colours, a little lighter at the top; the
// totals and the divider between them are drawn by the table.
QImage DrawTwoTotalBadge() {
    QImage img = Canvas(kBadgeW, kBadgeH);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor face(214, 226, 238), rim(70, 90, 120);
    const QRectF r(0.9, 0.9, kBadgeW - 1.8, kBadgeH - 1.8);
    QLinearGradient g(0, 0, 0, kBadgeH);
    g.setColorAt(0, face.lighter(118));
    g.setColorAt(1, face);
    p.setBrush(g);
    p.setPen(QPen(rim, 1.6));
    p.drawRoundedRect(r, kBadgeW / 2.0 - 1, kBadgeW / 2.0 - 1);
    p.end();
    return Matte(img, kFeltMatte);
}

} // namespace

bool MakeBlackJackPictures(const QString& root) {
    const QString dir = root + "/files/blackjack";
    return MakeDir(dir) && WriteGif(DrawPanel(), dir + "/postavka.gif") &&
           WriteGif(DrawTwoTotalBadge(), dir + "/nl_points.gif");
}

} // namespace gen
