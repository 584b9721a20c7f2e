// Card faces rendered from Debian's SVG decks, and card backs drawn here.
#include "Generator.h"

#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <QTransform>

#include <array>
#include <cmath>

namespace gen {

namespace {

// The names the Cards dialog lists; a deck not named here is listed by its file name.
QString FaceSetName(const QString& deckFile) {
    const QString base = QFileInfo(deckFile).baseName();
    if (base == "anglo") return "Classic";
    if (base == "tango") return "Large Index";
    if (base == "ornamental") return "Ornamental";
    return base;
}

// Element id of a card in the decks: "<suit>_<rank>", ace "1", courts by name.
QString CardElement(int suit, int rank) {
    static const std::array<const char*, 4> suits{"club", "diamond", "heart", "spade"};
    QString r;
    switch (rank) {
    case 11:
        r = "jack";
        break;
    case 12:
        r = "queen";
        break;
    case 13:
        r = "king";
        break;
    case 14:
        r = "1";
        break;
    default:
        r = QString::number(rank);
    }
    return QString(suits[std::size_t(suit - 1)]) + "_" + r;
}

bool MakeFaceSet(const QString& folder, const QString& deckFile) {
    QSvgRenderer deck(deckFile);
    if (!deck.isValid()) return Fail("cannot read the card deck " + deckFile);
    if (!MakeDir(folder)) return false;
    for (int suit = 1; suit <= 4; ++suit) {
        for (int rank = 2; rank <= 14; ++rank) {
            const QString id = CardElement(suit, rank);
            if (!deck.elementExists(id)) return Fail(deckFile + " has no card " + id);
            QImage card(kCardWidth, kCardHeight, QImage::Format_ARGB32_Premultiplied);
            card.fill(Qt::transparent);
            {
                QPainter p(&card);
                p.setRenderHint(QPainter::Antialiasing);
                p.setRenderHint(QPainter::SmoothPixmapTransform);
                // The decks are a little narrower or wider than 57:80; filling the card keeps every
                // card of a hand edge to edge.
                deck.render(&p, id, QRectF(0, 0, kCardWidth, kCardHeight));
            }
            if (!WriteGif(card, folder + "/" + QString::number(suit * 100 + rank) + ".gif")) return false;
        }
    }
    return WriteText(folder + "/config", "cards-name=" + FaceSetName(deckFile).toUtf8() + "\n");
}

struct BackColour {
    const char* name;
    QRgb rgb;
};

constexpr std::array<BackColour, 8> kBackColours{{
    {"Blue", 0x1f4fa0},
    {"Red", 0xb01e23},
    {"Green", 0x1d7a3a},
    {"Purple", 0x6a2c91},
    {"Black", 0x2e2e2e},
    {"Orange", 0xc8611a},
    {"Teal", 0x137a7f},
    {"Brown", 0x7a4a1c},
}};

enum class BackPattern { Lattice, Argyle };

QImage DrawBack(BackPattern pattern, QColor colour) {
    QImage img(kCardWidth, kCardHeight, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    const QRectF outer(0.5, 0.5, kCardWidth - 1, kCardHeight - 1);
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(outer, 4, 4);

    const QRectF inner(4, 4, kCardWidth - 8, kCardHeight - 8);
    QPainterPath fieldPath;
    fieldPath.addRoundedRect(inner, 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(fieldPath);

    // The patterns are set pixel by pixel: at this size anti-aliased thin lines only blur.
    p.end();
    const QRgb field = QColor(colour).rgba();
    const QRgb light = colour.lighter(165).rgba();
    const QRgb dark = colour.darker(150).rgba();
    const QRgb white = qRgba(255, 255, 255, 255);
    const QRect area = inner.toAlignedRect();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            if (line[x] != field) continue; // the border and the rounded corners
            if (pattern == BackPattern::Lattice) {
                // Two sets of diagonals, white where they cross.
                const bool a = (x + y) % 6 == 0, b = (x - y + 600) % 6 == 0;
                line[x] = a && b ? white : a || b ? light : field;
            } else {
                // Argyle: diamonds 20 x 28 in two shades, checked along their edges, with light
                // diagonals through their centres.
                const double u = (x - kCardWidth / 2.0) / 10.0 + (y - kCardHeight / 2.0) / 14.0 + 0.5;
                const double v = (x - kCardWidth / 2.0) / 10.0 - (y - kCardHeight / 2.0) / 14.0 + 0.5;
                const int i = int(std::floor(u)), j = int(std::floor(v));
                const double fu = u - i, fv = v - j;
                const bool stripe = std::abs(fu - 0.5) < 0.05 || std::abs(fv - 0.5) < 0.05;
                line[x] = stripe ? light : ((i + j) & 1) ? dark : field;
            }
        }
    }
    p.begin(&img);
    p.setRenderHint(QPainter::Antialiasing);
    if (pattern == BackPattern::Argyle) {
        const QRectF medal(kCardWidth / 2.0 - 10, kCardHeight / 2.0 - 14, 20, 28);
        p.setPen(QPen(Qt::white, 1.5));
        p.setBrush(colour);
        p.drawEllipse(medal);
        p.setPen(QPen(colour.lighter(165), 1));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(medal.adjusted(3, 3, -3, -3));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.translate(kCardWidth / 2.0, kCardHeight / 2.0);
        p.scale(0.55, 0.55);
        p.drawPath(SpadePath());
        p.resetTransform();
    }
    // A white rule inside the border frames the pattern.
    p.setPen(QPen(QColor(255, 255, 255, 210), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(inner.adjusted(1.5, 1.5, -1.5, -1.5), 1.5, 1.5);
    return img;
}

// Picture k + 8 is back k lying crosswise (80 x 57): bridge draws the opponents' tricks with it.
QImage Sideways(const QImage& upright) { return upright.transformed(QTransform().rotate(90)); }

bool MakeBackSet(const QString& folder, const QString& name, BackPattern pattern) {
    if (!MakeDir(folder)) return false;
    QByteArray config = "cards-name=" + name.toUtf8() + "\ncards-count=" + QByteArray::number(8) + "\n";
    for (int k = 1; k <= 8; ++k) {
        const BackColour& own = kBackColours[std::size_t(k - 1)];
        const QImage back = DrawBack(pattern, QColor::fromRgb(own.rgb));
        if (!WriteGif(back, folder + "/" + QString::number(k) + ".gif") ||
            !WriteGif(Sideways(back), folder + "/" + QString::number(k + 8) + ".gif"))
            return false;
        config += "card" + QByteArray::number(k) + "=" + own.name + "\n";
    }
    return WriteText(folder + "/config", config);
}

} // namespace

bool MakeCardFaces(const QString& root, const QStringList& deckFiles) {
    for (int i = 0; i < deckFiles.size(); ++i)
        if (!MakeFaceSet(root + "/files/cards/cards_" + QString::number(i + 1), deckFiles[i])) return false;
    return true;
}

bool MakeCardBacks(const QString& root) {
    return MakeBackSet(root + "/files/cards/back_1", "Lattice", BackPattern::Lattice) &&
           MakeBackSet(root + "/files/cards/back_2", "Argyle", BackPattern::Argyle);
}

} // namespace gen
