// The Monopoly table's pictures under files/monopoly/.
// - board.gif, drawn at (24, 19): the wooden frame round the board and, at the right, the paper
//   panel that holds the seats, the square card, the dice and the clock.
// - board_content.jpg, drawn at (26, 21): the printed board, its 36 squares laid exactly under the
//   table's click rectangles (corners 121 pixels, the squares between them 34 pixels wide), with
//   the English square names; the middle holds a calm field where the prompt box writes.
// - prison_break_resh.gif (the jail window's bars over the portrait), plus.gif, minus.gif (build and
//   sell marks), arrow.gif (the seat on turn), green_dot.gif (the rent row), button_ok.gif (prompt
//   buttons), button_for_black.gif (square card buttons), scrooler.jpg, scroolerline.jpg,
//   scrooler_l.gif, scrooler_r.gif (the amount selector), check.jpg (a square one may ask for),
//   pr_card.jpg (the jail release card).
#include "Capitals.h"
#include "Generator.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRegularExpression>

#include <array>
#include <cmath>
#include <map>

namespace gen {
namespace {

// The content picture's origin in table pixels, and its size.
constexpr int kMonoContentX = 26, kMonoContentY = 21;
constexpr int kMonoContentW = 548, kMonoContentH = 480;

const QColor kMonoBoardGround(214, 232, 208);
const QColor kMonoCellGround(236, 244, 230);
const QColor kMonoLine(34, 52, 40);
const QColor kMonoPaper(246, 238, 214);
const QColor kMonoInk(30, 30, 30);

// The square names as the game shows them in English.
const std::array<const char*, 37> kMonoEnglishNames{"",
                                             "Start",
                                             "Press",
                                             "Copy center",
                                             "Bookshop",
                                             "Railway station west",
                                             "Cafe",
                                             "Fortune Slip",
                                             "Lunch room",
                                             "Don't Park Here",
                                             "Power station",
                                             "Bar",
                                             "Restaurant",
                                             "Tax",
                                             "Railway station north",
                                             "Fitness",
                                             "Swimming pool",
                                             "Sauna",
                                             "Casino",
                                             "Jail",
                                             "Holiday home",
                                             "Motel",
                                             "Hotel",
                                             "Railway station east",
                                             "Solarium",
                                             "Tax",
                                             "Beauty parlor",
                                             "Parking",
                                             "Water works",
                                             "Motor-cycle truck",
                                             "Showroom",
                                             "Airport",
                                             "Railway station south",
                                             "Casino",
                                             "Change bureau",
                                             "Bussines center",
                                             "Fortune Slip"};
// The texts printed on the board: the English ones, or a language's from its translation file.
struct MonoBoardTexts {
    std::array<QString, 37> names;
    QString title = "MONOPOLY";
    QString language; // the translation folder's name; empty for English
};
MonoBoardTexts MonoEnglishTexts() {
    MonoBoardTexts t;
    for (std::size_t i = 0; i < t.names.size(); ++i)
        t.names[i] = kMonoEnglishNames[i];
    return t;
}
MonoBoardTexts g_monoTexts = MonoEnglishTexts();
constexpr std::array<int, 37> kMonoPrice{0,   0,   100, 110, 130, 150, 140, 0,   190, 0,   200, 210, 230,
                                         0,   150, 280, 300, 340, 0,   0,   330, 360, 400, 150, 420, 0,
                                         470, 0,   200, 530, 550, 580, 150, 0,   600, 650, 0};
// The colour of each street's group (0: not a street).
constexpr std::array<int, 37> kMonoGroup{0, 0, 1, 1, 1, 0, 2, 0, 2, 0, 0, 3, 3, 0, 0, 4, 4, 4, 0,
                                         0, 5, 5, 5, 0, 6, 0, 6, 0, 0, 7, 7, 7, 0, 0, 8, 8, 0};
const QColor kMonoGroupColour[9] = {QColor(),
                                    QColor(140, 86, 52),
                                    QColor(120, 200, 236),
                                    QColor(214, 60, 150),
                                    QColor(244, 146, 30),
                                    QColor(222, 36, 40),
                                    QColor(246, 214, 30),
                                    QColor(30, 160, 80),
                                    QColor(30, 70, 170)};

// A square's rectangle in table pixels (what is printed; the click rectangles also hold the marks).
QRect MonoSquareRect(int i) {
    if (i == 1) return QRect(24, 379, 122, 122);
    if (i <= 8) return QRect(24, 345 - 34 * (i - 2), 122, 34);
    if (i == 9) return QRect(24, 21, 122, 120);
    if (i <= 18) return QRect(146 + 34 * (i - 10), 21, 34, 120);
    if (i == 19) return QRect(452, 21, 122, 121);
    if (i <= 26) return QRect(452, 142 + 34 * (i - 20), 122, 34);
    if (i == 27) return QRect(452, 379, 122, 122);
    return QRect(418 - 34 * (i - 28), 379, 34, 122);
}

QRectF MonoOnContent(const QRect& r) {
    return QRectF(r.x() - kMonoContentX, r.y() - kMonoContentY, r.width(), r.height());
}

QFont MonoFont(double px, bool bold = false) {
    QFont f("Liberation Sans");
    f.setPixelSize(int(px));
    f.setBold(bold);
    return f;
}

void MonoWriteJpg(const QImage& picture, const QString& path, bool& ok) {
    if (!ok) return;
    if (!picture.convertToFormat(QImage::Format_RGB32).save(path, "JPG", 94))
        ok = Fail("cannot write " + path);
}

void MonoWriteGif(const QImage& picture, const QString& path, bool& ok) {
    if (ok && !WriteGif(picture, path)) ok = false;
}

// The text of a square in a box of w x h at the origin, in up to three lines.
void MonoCellText(QPainter& p, const QRectF& box, const QString& text, double px, bool bold) {
    // A name that does not fit on one line takes a smaller letter, and a long one (in some languages)
    // smaller still until its wrapped lines fit the box.
    if (QFontMetricsF(MonoFont(px, bold)).horizontalAdvance(text) > box.width() - 2 && px > 9) px = 9;
    const auto fits = [&](double size) {
        const QFontMetricsF m(MonoFont(size, bold));
        for (const QString& word : text.split(' ', Qt::SkipEmptyParts))
            if (m.horizontalAdvance(word) > box.width()) return false;
        return m.boundingRect(box, Qt::AlignCenter | Qt::TextWordWrap, text).height() <= box.height();
    };
    while (px > 6 && !fits(px))
        px -= 0.5;
    p.setFont(MonoFont(px, bold));
    p.setPen(kMonoInk);
    p.drawText(box, Qt::AlignCenter | Qt::TextWordWrap, text);
}

// The small pictures of the square kinds that have no colour group.
void MonoStationGlyph(QPainter& p, QPointF c) {
    p.save();
    p.translate(c);
    p.setPen(QPen(kMonoLine, 1.2));
    p.setBrush(QColor(60, 64, 72));
    p.drawRoundedRect(QRectF(-11, -6, 18, 9), 2, 2);
    p.drawRect(QRectF(4, -10, 5, 5));
    p.setBrush(QColor(200, 60, 40));
    p.drawRect(QRectF(-13, -8, 4, 3));
    p.setBrush(QColor(30, 30, 30));
    for (double x : {-8.0, -2.0, 4.0})
        p.drawEllipse(QPointF(x, 4), 2.4, 2.4);
    p.restore();
}

void MonoBoltGlyph(QPainter& p, QPointF c) {
    p.save();
    p.translate(c);
    p.setPen(QPen(QColor(120, 80, 0), 1));
    p.setBrush(QColor(250, 200, 20));
    p.drawPath(ClosedPath({{2, -11}, {-6, 1}, {-1, 1}, {-3, 11}, {6, -2}, {1, -2}}));
    p.restore();
}

void MonoDropGlyph(QPainter& p, QPointF c) {
    p.save();
    p.translate(c);
    QPainterPath drop;
    drop.moveTo(0, -10);
    drop.cubicTo(6, -2, 8, 2, 8, 4);
    drop.arcTo(QRectF(-8, -4, 16, 14), 0, -180);
    drop.cubicTo(-8, 2, -6, -2, 0, -10);
    QRadialGradient g(QPointF(-2, 0), 10);
    g.setColorAt(0, QColor(170, 220, 255));
    g.setColorAt(1, QColor(20, 110, 200));
    p.setPen(QPen(QColor(10, 60, 120), 1));
    p.setBrush(g);
    p.drawPath(drop);
    p.restore();
}

void MonoBigSign(QPainter& p, QPointF c, const QString& sign, QColor colour, double px) {
    p.save();
    p.translate(c);
    // A sign in a mirrored frame is written the right way round.
    if (p.transform().m11() < 0) p.scale(-1, 1);
    p.setFont(MonoFont(px, true));
    p.setPen(colour);
    p.drawText(QRectF(-30, -px, 60, 2 * px), Qt::AlignCenter, sign);
    p.restore();
}

// A side square drawn upright in a cell of 122 x 34 (band at the right) or rotated for the rows.
void MonoDrawSideSquare(QPainter& p, int i, const QRectF& cell) {
    // Local frame: width = the long side (122), height = 34; the inner edge at the right.
    const double len = cell.width() > cell.height() ? cell.width() : cell.height();
    const double wid = 34;
    p.save();
    // Map the local frame onto the cell, the inner edge towards the board's middle.
    if (i <= 8) {
        p.translate(cell.topLeft());
    } else if (i <= 18) {
        p.translate(cell.left(), cell.bottom() + 1);
        p.rotate(-90);
    } else if (i <= 26) {
        // Upright, the inner edge at the left: drawn mirrored below.
        p.translate(cell.right() + 1, cell.top());
        p.scale(-1, 1);
    } else {
        p.translate(cell.right() + 1, cell.top());
        p.rotate(90);
    }
    const QRectF box(0, 0, len, wid);
    p.setPen(Qt::NoPen);
    p.setBrush(kMonoCellGround);
    p.drawRect(box);
    const int group = kMonoGroup[std::size_t(i)];
    double textRight = len - 4;
    if (group > 0) {
        QLinearGradient g(len - 20, 0, len, 0);
        g.setColorAt(0, kMonoGroupColour[group].lighter(115));
        g.setColorAt(1, kMonoGroupColour[group].darker(110));
        p.setBrush(g);
        p.drawRect(QRectF(len - 20, 0, 20, wid));
        p.setPen(QPen(kMonoLine, 1));
        p.drawLine(QPointF(len - 20, 0), QPointF(len - 20, wid));
        textRight = len - 22;
    } else if (i == 5 || i == 14 || i == 23 || i == 32) {
        MonoStationGlyph(p, QPointF(len - 16, wid / 2));
        textRight = len - 30;
    } else if (i == 10) {
        MonoBoltGlyph(p, QPointF(len - 14, wid / 2));
        textRight = len - 26;
    } else if (i == 28) {
        MonoDropGlyph(p, QPointF(len - 14, wid / 2));
        textRight = len - 26;
    } else if (i == 7 || i == 36) {
        MonoBigSign(p, QPointF(len - 14, wid / 2), "?", QColor(200, 90, 0), 22);
        textRight = len - 26;
    } else if (i == 13 || i == 25) {
        MonoBigSign(p, QPointF(len - 14, wid / 2), "%", QColor(150, 20, 20), 18);
        textRight = len - 26;
    } else if (i == 18 || i == 33) {
        p.setPen(QPen(QColor(90, 0, 0), 1));
        p.setBrush(QColor(230, 40, 40));
        p.drawRoundedRect(QRectF(len - 23, wid / 2 - 8, 16, 16), 3, 3);
        p.setBrush(Qt::white);
        p.setPen(Qt::NoPen);
        for (const QPointF d : {QPointF(-4, -4), QPointF(0, 0), QPointF(4, 4)})
            p.drawEllipse(QPointF(len - 15, wid / 2) + d, 1.6, 1.6);
        textRight = len - 26;
    }
    const QString name = g_monoTexts.names[std::size_t(i)];
    const int price = kMonoPrice[std::size_t(i)];
    if (i >= 20 && i <= 26) {
        // Back to an unmirrored frame for the texts: the box mirrored in x.
        p.scale(-1, 1);
        p.translate(-len, 0);
        const double l = len - textRight;
        textRight = len - 4;
        if (price > 0) {
            MonoCellText(p, QRectF(l, 1, textRight - l, 20), name, 10, true);
            p.setFont(MonoFont(9));
            p.setPen(QColor(70, 70, 70));
            p.drawText(QRectF(l, 20, textRight - l, 13), Qt::AlignCenter, QString::number(price));
        } else {
            MonoCellText(p, QRectF(l, 1, textRight - l, wid - 2), name, 10, true);
        }
        p.restore();
        return;
    }
    if (price > 0) {
        MonoCellText(p, QRectF(4, 1, textRight - 4, 20), name, 10, true);
        p.setFont(MonoFont(9));
        p.setPen(QColor(70, 70, 70));
        p.drawText(QRectF(4, 20, textRight - 4, 13), Qt::AlignCenter, QString::number(price));
    } else {
        MonoCellText(p, QRectF(4, 1, textRight - 4, wid - 2), name, 10, true);
    }
    p.restore();
}

void MonoDrawCorner(QPainter& p, int i, const QRectF& cell) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(kMonoCellGround);
    p.drawRect(cell);
    const QPointF c = cell.center();
    if (i == 1) {
        // Start: a broad red arrow pointing up the left side, the way the pawns go.
        p.setPen(QPen(QColor(120, 0, 0), 1.2));
        QLinearGradient g(c.x(), c.y() - 40, c.x(), c.y() + 40);
        g.setColorAt(0, QColor(240, 70, 50));
        g.setColorAt(1, QColor(170, 20, 20));
        p.setBrush(g);
        p.drawPath(ClosedPath({{c.x() - 12, c.y() + 44},
                               {c.x() - 12, c.y() - 6},
                               {c.x() - 26, c.y() - 6},
                               {c.x(), c.y() - 42},
                               {c.x() + 26, c.y() - 6},
                               {c.x() + 12, c.y() - 6},
                               {c.x() + 12, c.y() + 44}}));
        p.setFont(MonoFont(20, true));
        p.setPen(kMonoInk);
        p.drawText(QRectF(cell.left(), cell.top() + 4, cell.width(), 24), Qt::AlignCenter,
                   LanguageUpper(g_monoTexts.names[1], g_monoTexts.language));
        p.setFont(MonoFont(10, true));
        p.drawText(QRectF(cell.left(), cell.bottom() - 22, cell.width(), 18), Qt::AlignCenter, "+100");
    } else if (i == 9) {
        // Don't Park Here: a parking sign crossed out.
        p.setPen(QPen(QColor(20, 40, 120), 2));
        p.setBrush(QColor(40, 90, 200));
        p.drawRoundedRect(QRectF(c.x() - 24, c.y() - 32, 48, 48), 6, 6);
        p.setFont(MonoFont(36, true));
        p.setPen(Qt::white);
        p.drawText(QRectF(c.x() - 24, c.y() - 32, 48, 48), Qt::AlignCenter, "P");
        p.setPen(QPen(QColor(220, 20, 20), 5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(c.x() - 26, c.y() - 34), QPointF(c.x() + 26, c.y() + 18));
        MonoCellText(p, QRectF(cell.left() + 4, cell.bottom() - 34, cell.width() - 8, 30), g_monoTexts.names[9],
                     11, true);
    } else if (i == 19) {
        // Jail: a stone wall round the window the bars picture closes.
        for (int row = 0; row < 12; ++row)
            for (int col = -1; col < 8; ++col) {
                const double w = 18, h = 10;
                const QRectF brick(cell.left() + col * w + (row % 2 ? 9 : 0), cell.top() + row * h, w - 1,
                                   h - 1);
                const int shade = 150 + int(MixBits(std::uint32_t(row * 31 + col + 900)) % 30);
                p.setBrush(QColor(shade, shade - 6, shade - 16));
                p.drawRect(brick.intersected(cell));
            }
        p.setBrush(QColor(30, 30, 36));
        p.drawRect(QRectF(cell.left() + 29, cell.top() + 9, 60, 72));
        p.setFont(MonoFont(13, true));
        p.setPen(Qt::white);
        p.drawText(QRectF(cell.left(), cell.top() + 82, cell.width(), 18), Qt::AlignCenter,
                   LanguageUpper(g_monoTexts.names[19], g_monoTexts.language));
    } else {
        // Parking: a blue parking sign.
        p.setPen(QPen(QColor(20, 40, 120), 2));
        p.setBrush(QColor(40, 90, 200));
        p.drawRoundedRect(QRectF(c.x() - 24, c.y() - 34, 48, 48), 6, 6);
        p.setFont(MonoFont(36, true));
        p.setPen(Qt::white);
        p.drawText(QRectF(c.x() - 24, c.y() - 34, 48, 48), Qt::AlignCenter, "P");
        MonoCellText(p, QRectF(cell.left() + 4, cell.bottom() - 32, cell.width() - 8, 28), g_monoTexts.names[27], 13,
                     true);
    }
    p.restore();
}

QImage MonoDrawContent() {
    QImage img = Canvas(kMonoContentW, kMonoContentH, kMonoBoardGround);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The middle: a soft field with a faint title, where the prompts and the marks are written.
    const QRectF middle = MonoOnContent(QRect(146, 142, 306, 237));
    QRadialGradient mg(middle.center(), 200);
    mg.setColorAt(0, QColor(232, 242, 226));
    mg.setColorAt(1, QColor(200, 222, 196));
    p.setPen(Qt::NoPen);
    p.setBrush(mg);
    p.drawRect(middle);
    const QRectF field = MonoOnContent(QRect(176, 176, 248, 162));
    p.setBrush(QColor(250, 246, 230));
    p.setPen(QPen(QColor(150, 130, 90), 1.2));
    p.drawRoundedRect(field, 10, 10);
    p.setPen(QPen(QColor(210, 196, 160), 1));
    p.drawRoundedRect(field.adjusted(4, 4, -4, -4), 7, 7);
    p.save();
    p.translate(field.center());
    p.rotate(-18);
    p.setFont(MonoFont(40, true));
    p.setPen(QColor(238, 228, 200));
    p.drawText(QRectF(-150, -30, 300, 60), Qt::AlignCenter, g_monoTexts.title);
    p.restore();
    for (int i = 1; i <= 36; ++i) {
        const QRectF cell = MonoOnContent(MonoSquareRect(i));
        if (i == 1 || i == 9 || i == 19 || i == 27)
            MonoDrawCorner(p, i, cell);
        else
            MonoDrawSideSquare(p, i, cell);
    }
    // The lines between the squares and round the ring.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kMonoLine, 1));
    for (int i = 1; i <= 36; ++i)
        p.drawRect(MonoOnContent(MonoSquareRect(i)).adjusted(0.5, 0.5, -0.5, -0.5));
    p.setPen(QPen(kMonoLine, 2));
    p.drawRect(middle.adjusted(0, 0, 0, 0));
    p.end();
    return img;
}

QImage MonoDrawFrame() {
    // 752 x 486 from (24, 19): the board's frame under the content, and the right panel.
    QImage img = Canvas(752, 486);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient wood(0, 0, 552, 486);
    wood.setColorAt(0, QColor(120, 72, 36));
    wood.setColorAt(1, QColor(70, 40, 18));
    p.setPen(QPen(QColor(40, 22, 8), 1));
    p.setBrush(wood);
    p.drawRoundedRect(QRectF(0.5, 0.5, 553, 484), 3, 3);
    // The panel: paper with a frame, split into the seats, the card and the dice.
    const QRectF panel(558.5, 4.5, 190, 477);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawRoundedRect(panel.translated(3, 3), 8, 8);
    QLinearGradient paper(panel.topLeft(), panel.bottomLeft());
    paper.setColorAt(0, QColor(250, 244, 224));
    paper.setColorAt(1, QColor(238, 228, 200));
    p.setBrush(paper);
    p.setPen(QPen(QColor(120, 96, 56), 1.5));
    p.drawRoundedRect(panel, 8, 8);
    p.setPen(QPen(QColor(190, 170, 126), 1));
    // Headings of the money texts (cash, capital) and the separators.
    p.drawLine(QPointF(566, 34), QPointF(740, 34));
    p.drawLine(QPointF(566, 142), QPointF(740, 142));
    p.drawLine(QPointF(566, 432), QPointF(740, 432));
    p.setPen(QColor(130, 110, 70));
    p.setFont(MonoFont(9));
    // "Cash" and "Capital" above the figures are the game's own texts, in its language.
    // The dice tray.
    p.setPen(QPen(QColor(90, 60, 30), 1));
    p.setBrush(QColor(40, 110, 60));
    p.drawRoundedRect(QRectF(566, 438, 74, 44), 6, 6);
    p.end();
    return img;
}

QImage MonoDrawBars() {
    QImage img = Canvas(122, 121);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF window(29, 9, 60, 72);
    p.setPen(QPen(QColor(40, 40, 44), 3));
    p.setBrush(Qt::NoBrush);
    p.drawRect(window.adjusted(-1.5, -1.5, 1.5, 1.5));
    for (int k = 1; k <= 5; ++k) {
        const double x = window.left() + k * 10;
        QLinearGradient g(x - 2, 0, x + 2, 0);
        g.setColorAt(0, QColor(70, 70, 76));
        g.setColorAt(0.5, QColor(200, 200, 210));
        g.setColorAt(1, QColor(50, 50, 56));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawRect(QRectF(x - 2, window.top(), 4, window.height()));
    }
    p.setBrush(QColor(80, 80, 86));
    p.drawRect(QRectF(window.left(), window.top() + 34, window.width(), 4));
    p.end();
    return Matte(img, QColor(150, 144, 134));
}

QImage MonoDrawMark(bool plus) {
    QImage img = Canvas(11, 11);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient g(QPointF(4, 4), 7);
    g.setColorAt(0, plus ? QColor(110, 230, 110) : QColor(250, 120, 110));
    g.setColorAt(1, plus ? QColor(20, 130, 30) : QColor(170, 20, 20));
    p.setPen(QPen(plus ? QColor(10, 70, 10) : QColor(90, 0, 0), 1));
    p.setBrush(g);
    p.drawEllipse(QRectF(0.5, 0.5, 10, 10));
    p.setPen(QPen(Qt::white, 1.8));
    p.drawLine(QPointF(3, 5.5), QPointF(8, 5.5));
    if (plus) p.drawLine(QPointF(5.5, 3), QPointF(5.5, 8));
    p.end();
    return Matte(img, QColor(212, 230, 206));
}

QImage MonoDrawDot() {
    QImage img = Canvas(8, 8);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient g(QPointF(3, 3), 5);
    g.setColorAt(0, QColor(160, 255, 150));
    g.setColorAt(1, QColor(0, 150, 20));
    p.setPen(QPen(QColor(0, 90, 10), 0.8));
    p.setBrush(g);
    p.drawEllipse(QRectF(0.5, 0.5, 7, 7));
    p.end();
    return Matte(img, kMonoPaper);
}

QImage MonoDrawButton(int w, int h, QColor top, QColor bottom, QColor edge, QColor matte) {
    QImage img = Canvas(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.setPen(QPen(edge, 1));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 5, 5);
    p.setPen(QPen(QColor(255, 255, 255, 150), 1));
    p.drawLine(QPointF(5, 2), QPointF(w - 5, 2));
    p.end();
    return Matte(img, matte);
}

QImage MonoDrawArrowButton(bool right) {
    QImage img = Canvas(22, 20);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, 20);
    g.setColorAt(0, QColor(120, 170, 230));
    g.setColorAt(1, QColor(30, 80, 160));
    p.setPen(QPen(QColor(10, 40, 90), 1));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(0.5, 0.5, 21, 19), 4, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    if (right)
        p.drawPath(ClosedPath({{8, 5}, {15, 10}, {8, 15}}));
    else
        p.drawPath(ClosedPath({{14, 5}, {7, 10}, {14, 15}}));
    p.end();
    return Matte(img, QColor(246, 240, 220));
}

QImage MonoDrawTrack() {
    QImage img = Canvas(182, 6, QColor(250, 246, 230));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, 6);
    g.setColorAt(0, QColor(90, 80, 60));
    g.setColorAt(1, QColor(200, 190, 160));
    p.setPen(QPen(QColor(90, 74, 40), 0.8));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(0.5, 0.5, 181, 5), 2.5, 2.5);
    p.end();
    return img;
}

QImage MonoDrawKnob() {
    QImage img = Canvas(7, 16, QColor(250, 246, 230));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 7, 0);
    g.setColorAt(0, QColor(255, 236, 160));
    g.setColorAt(0.5, QColor(230, 176, 50));
    g.setColorAt(1, QColor(140, 96, 20));
    p.setPen(QPen(QColor(80, 50, 6), 1));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(0.5, 0.5, 6, 15), 2, 2);
    p.end();
    return img;
}

QImage MonoDrawCheck() {
    QImage img = Canvas(16, 16, Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(20, 90, 30), 1));
    p.setBrush(QColor(236, 255, 230));
    p.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
    p.setPen(QPen(QColor(0, 150, 30), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    QPainterPath tick;
    tick.moveTo(3.5, 8.5);
    tick.lineTo(6.8, 12);
    tick.lineTo(12.5, 4);
    p.drawPath(tick);
    p.end();
    return img;
}

QImage MonoDrawReleaseCard() {
    QImage img = Canvas(64, 18, QColor(150, 144, 134));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, 18);
    g.setColorAt(0, QColor(255, 236, 150));
    g.setColorAt(1, QColor(236, 180, 60));
    p.setPen(QPen(QColor(120, 70, 0), 1));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(0.5, 0.5, 63, 17), 3, 3);
    p.setFont(MonoFont(9, true));
    p.setPen(QColor(80, 30, 0));
    p.drawText(QRectF(0, 0, 64, 18), Qt::AlignCenter, "JAIL FREE");
    p.end();
    return img;
}

QImage MonoDrawTurnArrow() {
    return Matte(
        GoldArrow(QSize(18, 14), ClosedPath({{1, 7}, {8, 1}, {8, 4}, {17, 4}, {17, 10}, {8, 10}, {8, 13}})),
        kMonoPaper);
}

// A language's board, where its translation file has every name the board prints: the squares'
// names as the game shows them (a station is "Railway station" and its direction) and the title.
void MonoWriteLanguageBoards(const QString& root, const QString& dir, bool& ok) {
    const QDir translations(root + "/files/translations");
    const QRegularExpression entry(R"re(^\s*"([^"]*)": "([^"]*)")re");
    for (const QString& folder : translations.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        if (folder == "english" || folder.isEmpty()) continue;
        QFile file(translations.filePath(folder + "/translations.js"));
        if (!file.open(QIODevice::ReadOnly)) continue;
        std::map<QString, QString> tr;
        for (const QByteArray& line : file.readAll().split('\n')) {
            const QRegularExpressionMatch m = entry.match(QString::fromUtf8(line));
            if (m.hasMatch() && !tr.count(m.captured(1))) tr[m.captured(1)] = m.captured(2);
        }
        const auto has = [&](const QString& key) { return tr.count(key) > 0; };
        MonoBoardTexts t;
        bool complete = has("Railway station") && has("Monopoly");
        for (std::size_t i = 0; i < t.names.size() && complete; ++i) {
            QString english = kMonoEnglishNames[i];
            if (english.isEmpty()) continue;
            if (has(english)) {
                t.names[i] = tr[english]; // a station too, where the language names it whole
            } else if (english.startsWith("Railway station ") && has(english.mid(16))) {
                t.names[i] = tr["Railway station"] + " " + tr[english.mid(16)];
            } else {
                complete = false;
            }
        }
        if (!complete) continue;
        t.language = folder;
        t.title = LanguageUpper(tr["Monopoly"], folder);
        g_monoTexts = t;
        // The game asks for the language by its name: "Russian", the folder "russian".
        const QString language = folder.left(1).toUpper() + folder.mid(1);
        MonoWriteJpg(MonoDrawContent(), dir + "board_content_" + language + ".jpg", ok);
    }
}

} // namespace

bool MakeMonopolyPictures(const QString& root) {
    const QString dir = root + "/files/monopoly/";
    if (!MakeDir(dir)) return false;
    bool ok = true;
    MonoWriteGif(MonoDrawFrame(), dir + "board.gif", ok);
    g_monoTexts = MonoEnglishTexts();
    MonoWriteJpg(MonoDrawContent(), dir + "board_content.jpg", ok);
    MonoWriteLanguageBoards(root, dir, ok);
    g_monoTexts = MonoEnglishTexts();
    MonoWriteGif(MonoDrawBars(), dir + "prison_break_resh.gif", ok);
    MonoWriteGif(MonoDrawMark(true), dir + "plus.gif", ok);
    MonoWriteGif(MonoDrawMark(false), dir + "minus.gif", ok);
    MonoWriteGif(MonoDrawTurnArrow(), dir + "arrow.gif", ok);
    MonoWriteGif(MonoDrawDot(), dir + "green_dot.gif", ok);
    MonoWriteGif(MonoDrawButton(82, 18, QColor(255, 244, 200), QColor(226, 196, 110), QColor(120, 90, 30),
                                QColor(250, 246, 230)),
                 dir + "button_ok.gif", ok);
    MonoWriteGif(
        MonoDrawButton(80, 17, QColor(250, 250, 252), QColor(196, 204, 214), QColor(80, 90, 110), kMonoPaper),
        dir + "button_for_black.gif", ok);
    MonoWriteJpg(MonoDrawTrack(), dir + "scrooler.jpg", ok);
    MonoWriteJpg(MonoDrawKnob(), dir + "scroolerline.jpg", ok);
    MonoWriteGif(MonoDrawArrowButton(false), dir + "scrooler_l.gif", ok);
    MonoWriteGif(MonoDrawArrowButton(true), dir + "scrooler_r.gif", ok);
    MonoWriteJpg(MonoDrawCheck(), dir + "check.jpg", ok);
    MonoWriteJpg(MonoDrawReleaseCard(), dir + "pr_card.jpg", ok);
    return ok && WriteFastForm(dir + "board.gif") && WriteFastForm(dir + "board_content.jpg");
}

} // namespace gen
