// The table's pictures: the skins (table pictures and the player-panel backgrounds of skin 1), the
// player information panel (frame, info pieces, no-picture images), the chat emoticons, the country
// flags and the extra-time icon.
#include "Generator.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QRandomGenerator>

#include <cmath>
#include <functional>

namespace gen {

namespace {

constexpr int kTableW = 1024, kTableH = 740;
// The table top the games lay out on: rail from (0, 0) to (787, 519), felt from (10, 10) to (777, 509).
constexpr int kTopW = 787, kTopH = 519, kRail = 10;

// Fine grain over a picture: each pixel lighter or darker by up to `amount`, from a fixed seed.
void Grain(QImage& img, const QRect& area, int amount, quint32 seed) {
    QRandomGenerator random(seed);
    const QRect r = area.intersected(img.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = r.left(); x <= r.right(); ++x) {
            const int d = int(random.bounded(2 * amount + 1)) - amount;
            const QRgb c = line[x];
            line[x] = qRgba(std::clamp(qRed(c) + d, 0, 255), std::clamp(qGreen(c) + d, 0, 255),
                            std::clamp(qBlue(c) + d, 0, 255), qAlpha(c));
        }
    }
}

struct Skin {
    QColor floor, floorLine, wood, felt;
};

// One table picture: a felt top in a wooden rail, its front edge and shadow on a patterned floor.
QImage DrawSkin(const Skin& skin, quint32 seed) {
    QImage img = Canvas(kTableW, kTableH, skin.floor);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // Floor: a diamond weave and a darker rim.
        p.setPen(QPen(skin.floorLine, 1.0));
        for (int d = -kTableH; d < kTableW + kTableH; d += 24) {
            p.drawLine(QPointF(d, 0), QPointF(d + kTableH, kTableH));
            p.drawLine(QPointF(d, kTableH), QPointF(d + kTableH, 0));
        }
        QRadialGradient vignette(QPointF(kTableW * 0.45, kTableH * 0.4), kTableW * 0.75);
        vignette.setColorAt(0, QColor(0, 0, 0, 0));
        vignette.setColorAt(1, QColor(0, 0, 0, 110));
        p.fillRect(img.rect(), vignette);

        // The table's shadow on the floor, down and to the right.
        for (int i = 12; i > 0; --i) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0, 0, 0, 14));
            p.drawRoundedRect(QRectF(6 - i, 14 - i, kTopW + 6 + 2 * i, kTopH + 14 + 2 * i), 14 + i, 14 + i);
        }
        // Front and side faces of the table top.
        p.setBrush(skin.wood.darker(190));
        p.drawRoundedRect(QRectF(0, 8, kTopW + 3, kTopH + 3), 10, 10);
    }
    Grain(img, img.rect(), 4, seed);

    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The rail: wood with grain lines and a bevel.
    QPainterPath rail;
    rail.addRoundedRect(QRectF(0, 0, kTopW, kTopH), 9, 9);
    QLinearGradient wood(0, 0, 0, kTopH);
    wood.setColorAt(0, skin.wood.lighter(125));
    wood.setColorAt(0.5, skin.wood);
    wood.setColorAt(1, skin.wood.darker(125));
    p.fillPath(rail, wood);
    QRandomGenerator random(seed + 1);
    p.save();
    p.setClipPath(rail);
    for (int i = 0; i < 70; ++i) {
        const double y = random.bounded(double(kTopH));
        QPainterPath grain;
        grain.moveTo(0, y);
        for (int x = 0; x <= kTopW; x += 40)
            grain.lineTo(x, y + 2.5 * std::sin(x / 55.0 + i));
        QColor line = random.bounded(2) ? skin.wood.darker(135) : skin.wood.lighter(118);
        line.setAlpha(110);
        p.strokePath(grain, QPen(line, 1.0));
    }
    p.restore();
    p.setPen(QPen(QColor(255, 255, 255, 70), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(1, 1, kTopW - 2, kTopH - 2), 8, 8);

    // Felt: lighter in the middle, with its own grain and a dark inner edge.
    const QRectF felt(kRail, kRail, kTopW - 2 * kRail, kTopH - 2 * kRail);
    QRadialGradient cloth(felt.center(), kTopW * 0.62);
    cloth.setColorAt(0, skin.felt.lighter(122));
    cloth.setColorAt(1, skin.felt.darker(125));
    p.setPen(Qt::NoPen);
    p.fillRect(felt, cloth);
    p.end();
    Grain(img, felt.toRect(), 5, seed + 2);
    p.begin(&img);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 4; ++i) {
        p.setPen(QPen(QColor(0, 0, 0, 70 - 16 * i), 1.0));
        p.drawRect(felt.adjusted(i + 0.5, i + 0.5, -i - 0.5, -i - 0.5));
    }
    return img;
}

// The player-panel backgrounds lie on skin 1 in the large layout: each is cut from the table picture
// with its plaque drawn on, so the plaque looks see-through.
struct Panel {
    QRect neutral; // variant 0, in table pixels
    QPoint framed; // top left of variants 1 and 2
};
const Panel kPanels[5] = {
    {{0, 533, 146, 200}, {0, 502}},     {{150, 533, 160, 200}, {149, 502}},
    {{314, 533, 160, 200}, {313, 502}}, {{800, 176, 214, 156}, {772, 174}},
    {{800, 14, 214, 156}, {772, 15}},
};

QImage DrawPanel(const QImage& skin, const Panel& panel, int variant) {
    const QRect plaque = panel.neutral;
    const QRect area =
        variant == 0 ? plaque : QRect(panel.framed, plaque.adjusted(-3, -3, 3, 3).bottomRight());
    QImage img = skin.copy(area);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(-area.topLeft());
    if (variant != 0) {
        // Only the plaque and its glow belong to the picture: the rest shows the table as it is.
        p.setCompositionMode(QPainter::CompositionMode_Source);
        QPainterPath outside;
        outside.addRect(area);
        QPainterPath keep;
        keep.addRoundedRect(QRectF(plaque).adjusted(-3, -3, 3, 3), 11, 11);
        p.fillPath(outside.subtracted(keep), Qt::transparent);
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        const QColor glow = variant == 1 ? QColor(70, 140, 230) : QColor(230, 90, 150);
        p.setPen(QPen(glow, 3.0));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(plaque).adjusted(-1.5, -1.5, 1.5, 1.5), 10, 10);
    }
    const QRectF inner = QRectF(plaque).adjusted(1.5, 1.5, -1.5, -1.5);
    QLinearGradient shade(inner.topLeft(), inner.bottomLeft());
    shade.setColorAt(0, QColor(0, 0, 0, 95));
    shade.setColorAt(1, QColor(0, 0, 0, 140));
    p.setBrush(shade);
    p.setPen(QPen(QColor(214, 180, 90), 1.5));
    p.drawRoundedRect(inner, 9, 9);
    p.setPen(QPen(QColor(255, 240, 200, 60), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(inner.adjusted(3, 3, -3, -3), 7, 7);
    if (variant != 0) {
        // The sex sign in the plaque's top right corner.
        const QPointF c(plaque.right() - 14, plaque.top() + 16);
        p.setPen(QPen(variant == 1 ? QColor(120, 180, 255) : QColor(255, 140, 190), 2.0));
        p.drawEllipse(c, 5.0, 5.0);
        if (variant == 1) {
            p.drawLine(c + QPointF(3.5, -3.5), c + QPointF(8, -8));
            p.drawLine(c + QPointF(8, -8), c + QPointF(3.5, -8));
            p.drawLine(c + QPointF(8, -8), c + QPointF(8, -3.5));
        } else {
            p.drawLine(c + QPointF(0, 5), c + QPointF(0, 12));
            p.drawLine(c + QPointF(-3, 9), c + QPointF(3, 9));
        }
    }
    return img;
}

bool MakeSkins(const QString& root) {
    const Skin skins[] = {
        {QColor(78, 70, 22), QColor(92, 84, 30), QColor(129, 70, 10), QColor(0, 118, 40)},
        {QColor(58, 64, 74), QColor(68, 75, 86), QColor(92, 52, 30), QColor(20, 70, 140)},
        {QColor(26, 70, 72), QColor(32, 82, 84), QColor(176, 124, 64), QColor(128, 24, 36)},
    };
    const QString folder = root + "/files/skins";
    if (!MakeDir(folder)) return false;
    for (int i = 0; i < 3; ++i) {
        const QImage table = DrawSkin(skins[i], quint32(100 + i));
        const QString tableFile = folder + "/interface_" + QString::number(i + 1) + ".gif";
        if (!WriteGif(table, tableFile) || !WriteFastForm(tableFile)) return false;
        if (i != 0) continue;
        for (int variant = 0; variant < 3; ++variant) {
            const QString sub = folder + "/" + QString::number(variant);
            if (!MakeDir(sub)) return false;
            for (int slot = 0; slot < 5; ++slot) {
                const QString panelFile = sub + "/" + QString::number(slot) + ".gif";
                if (!WriteGif(DrawPanel(table, kPanels[slot], variant), panelFile) || !WriteFastForm(panelFile))
                    return false;
            }
        }
    }
    return true;
}

// ---- player information panel ---------------------------------------------------------------------

// The 110 x 130 frame around a player's 100 x 120 picture; the inside stays transparent.
QImage DrawFrame() {
    QImage img = Canvas(110, 130);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath ring;
    ring.addRoundedRect(QRectF(0, 0, 110, 130), 3, 3);
    QPainterPath hole;
    hole.addRect(QRectF(5, 5, 100, 120));
    QLinearGradient gold(0, 0, 110, 130);
    gold.setColorAt(0, QColor(236, 205, 120));
    gold.setColorAt(0.5, QColor(176, 128, 48));
    gold.setColorAt(1, QColor(120, 80, 28));
    p.fillPath(ring.subtracted(hole), gold);
    p.setPen(QPen(QColor(70, 45, 15), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(0.5, 0.5, 109, 129), 3, 3);
    p.drawRect(QRectF(4.5, 4.5, 101, 121));
    return img;
}

// The text panel beside the frame: a left edge, a middle strip that is stretched to the text, a
// rounded right end. All 130 tall.
QImage DrawInfoPiece(int piece) {
    const int w = piece == 0 ? 6 : piece == 1 ? 4 : 10;
    QImage img = Canvas(w, 130);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor border(110, 78, 30), paper(252, 246, 222), paperLow(238, 226, 190);
    QLinearGradient fill(0, 0, 0, 130);
    fill.setColorAt(0, paper);
    fill.setColorAt(1, paperLow);
    // The right end draws a rounded box reaching past its left edge, so the strip joins it seamlessly.
    const QRectF box = piece == 0   ? QRectF(0.5, 0.5, 40, 129)
                       : piece == 1 ? QRectF(-20, 0.5, 60, 129)
                                    : QRectF(-40, 0.5, w - 0.5 + 40 - 0.5, 129);
    p.setPen(QPen(border, 1.0));
    p.setBrush(fill);
    p.drawRoundedRect(box, piece == 2 ? 6 : 0, piece == 2 ? 6 : 0);
    if (piece == 0) {
        // A seam of gold where the panel meets the picture frame.
        p.setPen(QPen(QColor(176, 128, 48), 2.0));
        p.drawLine(QPointF(1, 0), QPointF(1, 130));
    }
    return img;
}

// The no-picture images: a silhouette in grey (not given), blue (man) or rose (woman), 100 x 120.
QImage DrawNoPicture(int sex) {
    QImage img = Canvas(100, 120);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor back[] = {QColor(214, 214, 214), QColor(190, 212, 240), QColor(244, 204, 222)};
    const QColor figure[] = {QColor(150, 150, 150), QColor(90, 124, 176), QColor(192, 110, 150)};
    QLinearGradient g(0, 0, 0, 120);
    g.setColorAt(0, back[sex].lighter(110));
    g.setColorAt(1, back[sex].darker(108));
    p.fillRect(img.rect(), g);
    p.setPen(Qt::NoPen);
    p.setBrush(figure[sex].darker(125));
    if (sex == 2) {
        QPainterPath hair;
        hair.addEllipse(QPointF(50, 50), 27, 30);
        hair.addRect(QRectF(23, 50, 54, 32));
        p.drawPath(hair);
    }
    p.setBrush(figure[sex]);
    QPainterPath body;
    body.moveTo(12, 120);
    body.cubicTo(12, 88, 30, 80, 50, 80);
    body.cubicTo(70, 80, 88, 88, 88, 120);
    body.closeSubpath();
    p.drawPath(body);
    p.drawEllipse(QPointF(50, 48), 20, 23);
    return img;
}

// ---- emoticons -------------------------------------------------------------------------------------

// Emoticon i shows code i of the chat's code list (":)", ":(", ":D", "(cool)" ...).
const char* const kEmoji[75] = {
    "\U0001F642",       "\U0001F641",   "\U0001F603", "\U0001F60E",   "\U0001F62E",   "\U0001F609",
    "\U0001F622",       "\U0001F601",   "\U0001F60A", "\U0001F618",   "\U0001F61B",   "\U0001F634",
    "\U0001F92E",       "\U0001F607",   "\U0001F44B", "\U0001F612",   "\U0001F44F",   "\U0001F914",
    "\U0001F605",       "\U0001F646",   "\U0001F604", "\U0001F923",   "\U0001F94A",   "\U0001F91D",
    "\U0001F44D",       "\U0001F44E",   "\U0001F606", "\u23F0",       "\u2663\uFE0F", "\u2666\uFE0F",
    "\u2665\uFE0F",     "\u2660\uFE0F", "\U0001F4AA", "\U0001F3B5",   "\U0001F615",   "\U0001F971",
    "\U0001F620",       "\U0001F614",   "\U0001F0CF", "\U0001F608",   "\u23F3",       "\U0001F484",
    "\U0001F9DB",       "\U0001F61F",   "\U0001F611", "\U0001F926",   "\U0001F913",   "\U0001F616",
    "\U0001F647",       "\U0001F973",   "\U0001F919", "\U0001F917",   "\u2764\uFE0F", "\U0001F494",
    "\U0001F327\uFE0F", "\u2600\uFE0F", "\U0001F60F", "\u2709\uFE0F", "\U0001F355",   "\U0001F382",
    "\U0001F4B0",       "\U0001F339",   "\U0001F3AC", "\U0001F483",   "\U0001F379",   "\U0001F974",
    "\U0001F6AC",       "\U0001F918",   "\U0001F92F", "\U0001F635",   "\U0001F60B",   "\U0001F4F1",
    "\u2615",           "\U0001F37A",   "\U0001F910",
};

// Shown in chat rows 13 apart and in balloon rows 17 apart, in the place of five blanks.
constexpr int kEmoticonSize = 14;

bool MakeEmoticons(const QString& root) {
    const QString folder = root + "/files/emote";
    if (!MakeDir(folder)) return false;
    QFont font("Noto Color Emoji");
    font.setPixelSize(96);
    for (int i = 0; i < 75; ++i) {
        QImage big = Canvas(136, 136);
        {
            QPainter p(&big);
            p.setFont(font);
            p.drawText(big.rect(), Qt::AlignCenter, QString::fromUtf8(kEmoji[i]));
        }
        // The glyph's own box, so that every emoticon fills the picture alike.
        QRect box;
        for (int y = 0; y < big.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(big.constScanLine(y));
            for (int x = 0; x < big.width(); ++x)
                if (qAlpha(line[x]) > 16) box |= QRect(x, y, 1, 1);
        }
        if (box.isEmpty()) return Fail("the emoji font draws nothing for emoticon " + QString::number(i));
        const int side = std::max(box.width(), box.height());
        const QRect square(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
        QImage small = Canvas(kEmoticonSize, kEmoticonSize, Qt::white);
        {
            QPainter p(&small);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawImage(QRectF(0.5, 0.5, kEmoticonSize - 1, kEmoticonSize - 1), big, square);
        }
        const QString file = folder + "/" + QString::number(i) + ".jpg";
        if (!small.convertToFormat(QImage::Format_RGB32).save(file, "JPG", 95))
            return Fail("cannot write emoticon " + QString::number(i));
        if (!WriteFastForm(file)) return false;
    }
    return true;
}

// ---- flags -----------------------------------------------------------------------------------------

// Flags are drawn on a 30 x 20 field, then scaled down to 20 x 14 pixels.
using FlagPainter = std::function<void(QPainter&)>;

void Stripes(QPainter& p, std::initializer_list<QColor> colours, bool vertical) {
    const int n = int(colours.size());
    int i = 0;
    for (const QColor& c : colours) {
        const QRectF r =
            vertical ? QRectF(30.0 * i / n, 0, 30.0 / n, 20) : QRectF(0, 20.0 * i / n, 30, 20.0 / n);
        p.fillRect(r.adjusted(0, 0, 0.05, 0.05), c);
        ++i;
    }
}

void NordicCross(QPainter& p, QColor field, QColor cross) {
    p.fillRect(QRectF(0, 0, 30, 20), field);
    p.fillRect(QRectF(8.5, 0, 3.5, 20), cross);
    p.fillRect(QRectF(0, 8.25, 30, 3.5), cross);
}

QPainterPath Star(QPointF c, double outer, double inner, int points, double turn = -90) {
    QPainterPath star;
    for (int k = 0; k < 2 * points; ++k) {
        const double a = (turn + k * 180.0 / points) * M_PI / 180.0;
        const double r = k % 2 ? inner : outer;
        const QPointF q = c + QPointF(r * std::cos(a), r * std::sin(a));
        if (k == 0)
            star.moveTo(q);
        else
            star.lineTo(q);
    }
    star.closeSubpath();
    return star;
}

void UnionJack(QPainter& p) {
    const QColor blue(1, 33, 105), red(200, 16, 46);
    p.fillRect(QRectF(0, 0, 30, 20), blue);
    p.setPen(QPen(Qt::white, 4.0));
    p.drawLine(QPointF(0, 0), QPointF(30, 20));
    p.drawLine(QPointF(30, 0), QPointF(0, 20));
    p.setPen(QPen(red, 1.4));
    p.drawLine(QPointF(0, 0), QPointF(30, 20));
    p.drawLine(QPointF(30, 0), QPointF(0, 20));
    p.fillRect(QRectF(12, 0, 6, 20), Qt::white);
    p.fillRect(QRectF(0, 7, 30, 6), Qt::white);
    p.fillRect(QRectF(13.2, 0, 3.6, 20), red);
    p.fillRect(QRectF(0, 8.2, 30, 3.6), red);
}

struct Flag {
    const char* country;
    FlagPainter draw;
};

std::vector<Flag> Flags() {
    const QColor white(255, 255, 255), red(206, 17, 38), blue(0, 56, 168), green(0, 140, 69);
    return {
        {"Bulgaria",
         [=](QPainter& p) {
             Stripes(p, {white, QColor(0, 150, 110), QColor(214, 38, 18)}, false);
         }},
        {"Croatia",
         [=](QPainter& p) {
             Stripes(p, {QColor(255, 0, 0), white, QColor(23, 23, 150)}, false);
             const QRectF shield(12, 5, 6, 8);
             for (int r = 0; r < 4; ++r)
                 for (int c = 0; c < 3; ++c)
                     p.fillRect(QRectF(shield.x() + c * 2, shield.y() + r * 2, 2, 2),
                                (r + c) % 2 ? white : QColor(255, 0, 0));
         }},
        {"Czech Republic",
         [=](QPainter& p) {
             Stripes(p, {white, QColor(215, 20, 26)}, false);
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(17, 69, 126));
             p.drawPolygon(QPolygonF({QPointF(0, 0), QPointF(15, 10), QPointF(0, 20)}));
         }},
        {"Denmark", [=](QPainter& p) { NordicCross(p, QColor(200, 16, 46), white); }},
        {"Netherlands",
         [=](QPainter& p) {
             Stripes(p, {QColor(174, 28, 40), white, QColor(33, 70, 139)}, false);
         }},
        {"United Kingdom", [=](QPainter& p) { UnionJack(p); }},
        {"France",
         [=](QPainter& p) {
             Stripes(p, {QColor(0, 35, 149), white, QColor(237, 41, 57)}, true);
         }},
        {"Germany",
         [=](QPainter& p) {
             Stripes(p, {Qt::black, QColor(221, 0, 0), QColor(255, 206, 0)}, false);
         }},
        {"Greece",
         [=](QPainter& p) {
             const QColor gr(13, 94, 175);
             for (int i = 0; i < 9; ++i)
                 p.fillRect(QRectF(0, i * 20.0 / 9, 30, 20.0 / 9 + 0.05), i % 2 ? white : gr);
             p.fillRect(QRectF(0, 0, 11.1, 11.1), gr);
             p.fillRect(QRectF(4.44, 0, 2.22, 11.1), white);
             p.fillRect(QRectF(0, 4.44, 11.1, 2.22), white);
         }},
        {"Israel",
         [=](QPainter& p) {
             const QColor il(0, 56, 184);
             p.fillRect(QRectF(0, 0, 30, 20), white);
             p.fillRect(QRectF(0, 2, 30, 3), il);
             p.fillRect(QRectF(0, 15, 30, 3), il);
             p.setPen(QPen(il, 0.9));
             p.setBrush(Qt::NoBrush);
             const QPointF c(15, 10);
             for (int k = 0; k < 2; ++k) {
                 QPolygonF tri;
                 for (int j = 0; j < 3; ++j) {
                     const double a = (-90 + 180 * k + 120 * j) * M_PI / 180;
                     tri << c + QPointF(3.6 * std::cos(a), 3.6 * std::sin(a));
                 }
                 p.drawPolygon(tri);
             }
         }},
        {"Hungary",
         [=](QPainter& p) {
             Stripes(p, {QColor(205, 42, 62), white, QColor(67, 111, 77)}, false);
         }},
        {"Italy",
         [=](QPainter& p) {
             Stripes(p, {QColor(0, 146, 70), white, QColor(206, 43, 55)}, true);
         }},
        {"Japan",
         [=](QPainter& p) {
             p.fillRect(QRectF(0, 0, 30, 20), white);
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(188, 0, 45));
             p.drawEllipse(QPointF(15, 10), 6, 6);
         }},
        {"Macedonia",
         [=](QPainter& p) {
             const QColor yellow(248, 233, 38);
             p.fillRect(QRectF(0, 0, 30, 20), QColor(210, 0, 0));
             p.setPen(Qt::NoPen);
             p.setBrush(yellow);
             const QPointF c(15, 10);
             for (int k = 0; k < 8; ++k) {
                 const double a = (k * 45.0) * M_PI / 180, s = 0.12;
                 const double len = 30;
                 p.drawPolygon(QPolygonF({c, c + QPointF(len * std::cos(a - s), len * std::sin(a - s)),
                                          c + QPointF(len * std::cos(a + s), len * std::sin(a + s))}));
             }
             p.setPen(QPen(QColor(210, 0, 0), 0.8));
             p.drawEllipse(c, 3.2, 3.2);
         }},
        {"Poland",
         [=](QPainter& p) {
             Stripes(p, {white, QColor(220, 20, 60)}, false);
         }},
        {"Portugal",
         [=](QPainter& p) {
             p.fillRect(QRectF(0, 0, 12, 20), QColor(0, 102, 0));
             p.fillRect(QRectF(12, 0, 18, 20), QColor(255, 0, 0));
             p.setPen(QPen(QColor(255, 230, 0), 1.0));
             p.setBrush(Qt::NoBrush);
             p.drawEllipse(QPointF(12, 10), 4.5, 4.5);
             p.setPen(QPen(white, 0.5));
             p.setBrush(QColor(255, 0, 0));
             p.drawRoundedRect(QRectF(10, 7.5, 4, 5), 1.5, 1.5);
         }},
        {"Romania",
         [=](QPainter& p) {
             Stripes(p, {QColor(0, 43, 127), QColor(252, 209, 22), QColor(206, 17, 38)}, true);
         }},
        {"Russia",
         [=](QPainter& p) {
             Stripes(p, {white, QColor(0, 57, 166), QColor(213, 43, 30)}, false);
         }},
        {"Serbia",
         [=](QPainter& p) {
             Stripes(p, {QColor(198, 54, 60), QColor(12, 64, 118), white}, false);
             p.setPen(QPen(QColor(237, 185, 46), 0.6));
             p.setBrush(QColor(198, 54, 60));
             p.drawRoundedRect(QRectF(7, 5, 5.5, 8), 1.5, 1.5);
             p.fillRect(QRectF(9.35, 6, 0.8, 6), white);
             p.fillRect(QRectF(7.8, 8.4, 3.9, 0.8), white);
         }},
        {"Slovenia",
         [=](QPainter& p) {
             Stripes(p, {white, QColor(0, 93, 164), QColor(237, 28, 36)}, false);
             QPainterPath shield;
             shield.moveTo(6, 3.5);
             shield.lineTo(12, 3.5);
             shield.lineTo(12, 8);
             shield.quadTo(12, 11, 9, 12.2);
             shield.quadTo(6, 11, 6, 8);
             shield.closeSubpath();
             p.setPen(QPen(QColor(237, 28, 36), 0.6));
             p.setBrush(QColor(0, 93, 164));
             p.drawPath(shield);
             p.setPen(Qt::NoPen);
             p.setBrush(white);
             p.drawPolygon(QPolygonF({QPointF(6.8, 9.5), QPointF(9, 6), QPointF(11.2, 9.5)}));
         }},
        {"Spain",
         [=](QPainter& p) {
             p.fillRect(QRectF(0, 0, 30, 20), QColor(170, 21, 27));
             p.fillRect(QRectF(0, 5, 30, 10), QColor(241, 191, 0));
             p.setPen(QPen(QColor(170, 21, 27), 0.5));
             p.setBrush(QColor(200, 60, 40));
             p.drawRoundedRect(QRectF(7.5, 7, 3.5, 5), 1.2, 1.2);
         }},
        {"Sweden", [=](QPainter& p) { NordicCross(p, QColor(0, 106, 167), QColor(254, 204, 0)); }},
        {"Turkey",
         [=](QPainter& p) {
             const QColor tr(227, 10, 23);
             p.fillRect(QRectF(0, 0, 30, 20), tr);
             p.setPen(Qt::NoPen);
             p.setBrush(white);
             p.drawEllipse(QPointF(11, 10), 5, 5);
             p.setBrush(tr);
             p.drawEllipse(QPointF(12.3, 10), 4, 4);
             p.setBrush(white);
             p.drawPath(Star(QPointF(18, 10), 2.5, 1.0, 5, 180));
         }},
        {"United Arab Emirates",
         [=](QPainter& p) {
             Stripes(p, {QColor(0, 115, 47), white, Qt::black}, false);
             p.fillRect(QRectF(0, 0, 7.5, 20), red);
         }},
    };
}

bool MakeFlags(const QString& root) {
    const QString folder = root + "/files/flags";
    if (!MakeDir(folder)) return false;
    for (const Flag& flag : Flags()) {
        QImage big = Canvas(120, 80);
        {
            QPainter p(&big);
            p.setRenderHint(QPainter::Antialiasing);
            p.scale(4, 4);
            flag.draw(p);
        }
        QImage small = big.scaled(20, 13, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QImage framed = Canvas(20, 14, QColor(90, 90, 90));
        {
            QPainter p(&framed);
            p.drawImage(QRect(0, 0, 20, 13), small);
            p.fillRect(QRect(0, 13, 20, 1), QColor(60, 60, 60, 160));
        }
        if (!WriteGif(framed, folder + "/" + flag.country + ".gif")) return false;
    }
    return true;
}

// The extra-time icon, the pause button of the card tables (bitmap 368): two green bars on light
// yellow in a grey frame, 20 x 20.
QImage DrawExtraTime() {
    QImage img = Canvas(20, 20, QColor(255, 255, 225));
    QPainter p(&img);
    p.setPen(QColor(128, 128, 128));
    p.setBrush(Qt::NoBrush);
    p.drawRect(0, 0, 19, 19);
    p.setPen(QColor(192, 192, 192));
    p.drawRect(1, 1, 17, 17);
    for (int x : {5, 11}) {
        p.fillRect(QRect(x, 4, 4, 12), QColor(0, 150, 0));
        p.fillRect(QRect(x, 4, 1, 12), QColor(80, 210, 80));
    }
    return img;
}

} // namespace

bool MakeTablePictures(const QString& root) {
    if (!MakeSkins(root) || !MakeEmoticons(root) || !MakeFlags(root) || !MakeDir(root + "/files/res") ||
        !WriteGif(DrawExtraTime(), root + "/files/res/368.gif") || !MakeDir(root + "/files/bitmaps") ||
        !WritePng(DrawExtraTime(), root + "/files/bitmaps/368.png") ||
        !WriteGif(DrawFrame(), root + "/files/frame.gif") || !WriteFastForm(root + "/files/frame.gif"))
        return false;
    for (int piece = 0; piece < 3; ++piece) {
        const QString file = root + "/files/user_information_0" + QString::number(piece + 1) + ".gif";
        if (!WriteGif(DrawInfoPiece(piece), file) || !WriteFastForm(file)) return false;
    }
    for (int sex = 0; sex < 3; ++sex)
        if (!WriteGif(DrawNoPicture(sex), root + "/files/no_img" + QString::number(sex) + ".gif"))
            return false;
    return true;
}

} // namespace gen
