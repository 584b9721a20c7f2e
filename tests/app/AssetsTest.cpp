// The generated pictures and sounds in the program folder (the build root, where the tests run).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/Main.h"
#include "platform/System.h"

namespace {

QString ProgramFolder() {
    return QCoreApplication::applicationDirPath() + "/";
}

QString ReadConfig(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The value of "key=" at the start of a line of a set's config, empty when absent.
QString ConfigValue(const QString& config, const QString& key) {
    QString value;
    for (const QString& line : config.split('\n'))
        if (line.startsWith(key)) value = line.mid(key.size()).trimmed();
    return value;
}

// The sets the Cards dialog would list: "<prefix><n>" folders with a config file.
QStringList CardSets(const QString& prefix) {
    QStringList sets;
    for (int n = 1; n <= 49; ++n)
        if (QFile::exists(ProgramFolder() + "files/cards/" + prefix + QString::number(n) + "/config"))
            sets << prefix + QString::number(n);
    return sets;
}

struct Picture {
    QString path; // under the program folder
    const char* format;
    QSize size;
    bool seeThrough; // the top right corner must be transparent
    QPoint opaque;   // a pixel that must be fully opaque; (-1, -1) for none
};

std::vector<Picture> ExpectedPictures() {
    std::vector<Picture> pictures;
    for (const QString& set : CardSets("cards_"))
        for (int suit = 1; suit <= 4; ++suit)
            for (int rank = 2; rank <= 14; ++rank)
                pictures.push_back({"files/cards/" + set + "/" + QString::number(suit * 100 + rank) + ".gif",
                                    "GIF",
                                    {57, 80},
                                    false,
                                    {28, 40}});
    for (const QString& set : CardSets("back_")) {
        const int count =
            ConfigValue(ReadConfig(ProgramFolder() + "files/cards/" + set + "/config"), "cards-count=")
                .toInt();
        // Picture k + 8 is back k lying crosswise: bridge's tricks of the opponents.
        for (int k = 1; k <= count; ++k) {
            pictures.push_back(
                {"files/cards/" + set + "/" + QString::number(k) + ".gif", "GIF", {57, 80}, true, {28, 40}});
            pictures.push_back(
                {"files/cards/" + set + "/" + QString::number(k + 8) + ".gif", "GIF", {80, 57}, true, {40, 28}});
        }
    }
    for (int id : {395, 229, 313, 228, 231, 312})
        pictures.push_back(
            {"files/cursors/" + QString::number(id) + ".png", "PNG", {32, 32}, true, {-1, -1}});
    // The poker table's pictures, under the names the table loads; the JPG pieces are opaque.
    for (const char* chip : {"0.01", "0.05", "0.25c", "1", "5", "25", "100", "500", "1000", "5000", "25000",
                             "100000", "500000", "1000000"})
        pictures.push_back({QString("files/poker/chips/") + chip + ".gif", "GIF", {20, 20}, true, {10, 8}});
    for (int seat = 1; seat <= 10; ++seat)
        pictures.push_back({"files/poker/uinfo/info_back" + QString::number(seat) + ".gif", "GIF", {112, 38}, true,
                            {50, 20}});
    pictures.push_back({"files/poker/info_back_act.gif", "GIF", {112, 38}, true, {56, 1}});
    pictures.push_back({"files/poker/dealer.gif", "GIF", {20, 20}, true, {10, 10}});
    pictures.push_back({"files/poker/buttons/b_sit.gif", "GIF", {34, 16}, true, {17, 8}});
    pictures.push_back({"files/poker/postavka.gif", "GIF", {322, 136}, false, {160, 68}});
    pictures.push_back({"files/poker/buttons/button.jpg", "JPG", {140, 40}, false, {70, 20}});
    pictures.push_back({"files/poker/buttons/button_red.jpg", "JPG", {140, 40}, false, {70, 20}});
    pictures.push_back({"files/poker/blinds.jpg", "JPG", {100, 44}, false, {50, 22}});
    pictures.push_back({"files/poker/scrooler.jpg", "JPG", {240, 10}, false, {120, 5}});
    pictures.push_back({"files/poker/scrooler_l.jpg", "JPG", {30, 24}, false, {15, 12}});
    pictures.push_back({"files/poker/scrooler_r.jpg", "JPG", {30, 24}, false, {15, 12}});
    pictures.push_back({"files/poker/scroolerline.jpg", "JPG", {10, 20}, false, {5, 10}});
    for (const char* suit : {"club", "diamond", "heart", "spade"})
        pictures.push_back({QString("files/bid/") + suit + ".gif", "GIF", {11, 12}, true, {5, 6}});
    // The backgammon table: the board lies at (130, 16) over the points' rectangles, a checker's
    // picture 16 left of and 14 above its place, a die fills its 24 x 24 square; three sets of each.
    for (int set = 1; set <= 3; ++set) {
        const QString n = QString::number(set);
        pictures.push_back({"files/backgammon/board/" + n + ".gif", "GIF", {524, 490}, false, {262, 245}});
        for (const char* side : {"bpool", "wpool"})
            pictures.push_back(
                {"files/backgammon/pools/" + n + "/" + side + ".gif", "GIF", {32, 28}, true, {16, 14}});
        for (int face = 0; face <= 6; ++face)
            for (const char* look : {"", "_"})
                pictures.push_back(
                    {"files/backgammon/dice/" + n + "/" + look + QString::number(face) + ".gif",
                     "GIF",
                     {24, 24},
                     true,
                     {12, 12}});
    }
    pictures.push_back({"files/backgammon/arrow/1.gif", "GIF", {18, 11}, true, {9, 5}});
    pictures.push_back({"files/backgammon/new_game.gif", "GIF", {44, 40}, true, {22, 20}});
    // The domino table: every tile fills its 50 x 25 rectangle, two tile sets with their boxes.
    for (int set = 1; set <= 2; ++set) {
        const QString dir = "files/dominoes/tiles/" + QString::number(set) + "/";
        for (int i = 0; i <= 9; ++i)
            for (int j = 0; j <= 9; ++j)
                pictures.push_back({dir + QString::number(i) + QString::number(j) + ".gif",
                                    "GIF",
                                    {50, 25},
                                    true,
                                    {12, 12}});
        pictures.push_back({dir + "0.gif", "GIF", {50, 25}, true, {12, 12}});
        for (int n = 0; n <= 20; ++n)
            pictures.push_back(
                {dir + "box/1/" + QString::number(n) + ".gif", "GIF", {100, 80}, true, {50, 40}});
    }
    pictures.push_back({"files/dominoes/arr/1.gif", "GIF", {14, 21}, true, {5, 10}});
    // The OKEY table: every tile picture 29 x 42, the racks and the pile stacks' labels.
    for (const char* colour : {"black", "blue", "green", "red"})
        for (int n = 1; n <= 13; ++n)
            pictures.push_back(
                {QString("files/Okey/tiles/wood/") + colour + "/" + QString::number(n) + ".gif",
                 "GIF",
                 {29, 42},
                 true,
                 {14, 20}});
    for (const char* tile : {"wood/0", "wood/00", "wood/000"})
        pictures.push_back({QString("files/Okey/tiles/") + tile + ".gif", "GIF", {29, 42}, true, {14, 20}});
    pictures.push_back({"files/Okey/tiles/_.gif", "GIF", {29, 42}, true, {1, 20}});
    pictures.push_back({"files/Okey/board.gif", "GIF", {549, 126}, true, {274, 63}});
    pictures.push_back({"files/Okey/up_player_t.gif", "GIF", {549, 44}, true, {274, 30}});
    pictures.push_back({"files/Okey/side_l.gif", "GIF", {40, 290}, true, {20, 145}});
    pictures.push_back({"files/Okey/side_r.gif", "GIF", {40, 290}, true, {20, 145}});
    for (int k = 1; k <= 10; ++k)
        for (const char* variant : {"", "_"})
            pictures.push_back({"files/Okey/numbers/" + QString::number(k) + variant + ".gif",
                                "GIF",
                                {20, 16},
                                true,
                                {10, 8}});
    pictures.push_back({"files/icons/128.png", "PNG", {64, 64}, true, {32, 40}});
    pictures.push_back({"files/bitmaps/368.png", "PNG", {20, 20}, false, {10, 10}}); // the pause button
    for (int id : {324, 325, 326}) // the START button
        pictures.push_back({"files/bitmaps/" + QString::number(id) + ".png", "PNG", {40, 15}, false, {20, 7}});
    return pictures;
}

TEST(Assets, EveryPictureDecodesAtItsSize) {
    ASSERT_EQ(CardSets("cards_").value(0), "cards_1") << "the default face set is missing";
    ASSERT_EQ(CardSets("back_").value(0), "back_1") << "the default back set is missing";
    for (const QString& set : CardSets("cards_") + CardSets("back_"))
        EXPECT_FALSE(
            ConfigValue(ReadConfig(ProgramFolder() + "files/cards/" + set + "/config"), "cards-name=")
                .isEmpty())
            << qPrintable(set) << " has no name for the Cards dialog";
    for (const QString& set : CardSets("back_")) {
        const QString config = ReadConfig(ProgramFolder() + "files/cards/" + set + "/config");
        const int count = ConfigValue(config, "cards-count=").toInt();
        EXPECT_GE(count, 1) << qPrintable(set);
        EXPECT_LE(count, 8) << qPrintable(set);
        for (int k = 1; k <= count; ++k)
            EXPECT_FALSE(ConfigValue(config, "card" + QString::number(k) + "=").isEmpty())
                << qPrintable(set) << " picture " << k;
    }

    const std::vector<Picture> pictures = ExpectedPictures();
    EXPECT_GE(pictures.size(), std::size_t(52 + 16 + 6 + 2));
    for (const Picture& p : pictures) {
        SCOPED_TRACE(p.path.toStdString());
        QImage img;
        ASSERT_TRUE(img.load(ProgramFolder() + p.path, p.format));
        EXPECT_EQ(img.size(), p.size);
        if (img.size() != p.size) continue;
        if (p.seeThrough) {
            EXPECT_EQ(qAlpha(img.pixel(p.size.width() - 1, 0)), 0);
        }
        if (p.opaque.x() >= 0) {
            EXPECT_EQ(qAlpha(img.pixel(p.opaque)), 255);
        }
    }
}

// The backgammon pictures fit the table they are laid on: the board covers every point and the
// frame holds the target marks above and below the points; the give-up button stays on the table
// top beside the board; a checker covers its 15-pixel hit square round its place.
TEST(Assets, TheBackgammonPicturesFitTheTable) {
    const QPoint boardAt(130, 16);
    for (int set = 1; set <= 3; ++set) {
        SCOPED_TRACE(set);
        QImage board;
        ASSERT_TRUE(board.load(ProgramFolder() + "files/backgammon/board/" + QString::number(set) + ".gif"));
        const QRect onTable(boardAt, board.size());
        EXPECT_TRUE(onTable.contains(QRect(QPoint(144, 30), QPoint(639, 487)))) << "the points' rectangles";
        EXPECT_TRUE(onTable.contains(QRect(QPoint(168, 17), QSize(18, 11)))) << "an upper target mark";
        EXPECT_TRUE(onTable.contains(QRect(QPoint(629, 492), QSize(18, 11)))) << "a lower target mark";
        EXPECT_LT(onTable.right(), 657) << "the give-up button lies beside the board";
        for (const char* side : {"bpool", "wpool"}) {
            QImage checker;
            ASSERT_TRUE(checker.load(ProgramFolder() + "files/backgammon/pools/" + QString::number(set) +
                                     "/" + side + ".gif"));
            // The checker at (16, 14) of its picture reaches to within a pixel of each side of the
            // hit square, and nothing of it shows past the next row 27 pixels on.
            for (const QPoint edge : {QPoint(3, 14), QPoint(29, 14), QPoint(16, 1), QPoint(16, 27)})
                EXPECT_EQ(qAlpha(checker.pixel(edge)), 255) << side << " at " << edge.x() << "," << edge.y();
            EXPECT_EQ(qAlpha(checker.pixel(0, 0)), 0) << side;
        }
    }
    QImage button;
    ASSERT_TRUE(button.load(ProgramFolder() + "files/backgammon/new_game.gif"));
    EXPECT_LE(394 + button.height(), 450) << "above the player's pip count";
    EXPECT_LE(657 + button.width(), 777) << "on the felt";
}

QImage DominoPicture(int set, const QString& name) {
    QImage img;
    img.load(ProgramFolder() + "files/dominoes/tiles/" + QString::number(set) + "/" + name + ".gif");
    return img.convertToFormat(QImage::Format_ARGB32);
}

// The pips standing apart from the blank face in columns x0..x1 (rows 2 to 21) of a tile: the
// number of separate spots.
int DominoPipSpots(const QImage& tile, const QImage& blank, int x0, int x1) {
    auto isPip = [&](int x, int y) {
        const QRgb a = tile.pixel(x, y), b = blank.pixel(x, y);
        return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) >
               120;
    };
    std::vector<std::vector<bool>> seen(std::size_t(tile.width()),
                                        std::vector<bool>(std::size_t(tile.height())));
    int spots = 0;
    for (int x = x0; x <= x1; ++x)
        for (int y = 2; y <= 21; ++y) {
            if (seen[std::size_t(x)][std::size_t(y)] || !isPip(x, y)) continue;
            ++spots;
            std::vector<QPoint> todo{{x, y}};
            seen[std::size_t(x)][std::size_t(y)] = true;
            while (!todo.empty()) {
                const QPoint q = todo.back();
                todo.pop_back();
                for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint n = q + d;
                    if (n.x() < x0 || n.x() > x1 || n.y() < 2 || n.y() > 21) continue;
                    if (seen[std::size_t(n.x())][std::size_t(n.y())] || !isPip(n.x(), n.y())) continue;
                    seen[std::size_t(n.x())][std::size_t(n.y())] = true;
                    todo.push_back(n);
                }
            }
        }
    return spots;
}

// Tile (i, j) shows i pips on its left half and j on its right, each pip a spot of its own; the
// back is no face; the box shows each count differently at one size; the pictures keep clear of
// the table's other places: the box at (128, 85) with its count stays off the line, the other
// seats' tiles and the left seat's name; the arrow beside an end tile stays within its row.
// Each set is found by the file the right click looks for.
TEST(Assets, TheDominoPicturesShowWhatTheTableDraws) {
    QImage arrow;
    ASSERT_TRUE(arrow.load(ProgramFolder() + "files/dominoes/arr/1.gif"));
    EXPECT_LE(2 + arrow.height(), 25);
    for (int set = 1; set <= 2; ++set) {
        SCOPED_TRACE(set);
        const QImage blank = DominoPicture(set, "00");
        ASSERT_EQ(blank.size(), QSize(50, 25));
        for (int i = 0; i <= 9; ++i)
            for (int j = 0; j <= 9; ++j) {
                const QImage tile = DominoPicture(set, QString::number(i) + QString::number(j));
                ASSERT_EQ(tile.size(), blank.size());
                EXPECT_EQ(DominoPipSpots(tile, blank, 1, 24), i) << "left half of " << i << j;
                EXPECT_EQ(DominoPipSpots(tile, blank, 26, 48), j) << "right half of " << i << j;
            }
        // In the line the next tile covers columns 25 on: the half left in sight holds no
        // dividing line of its own.
        const QRgb face = blank.pixel(12, 6);
        for (int x = 3; x <= 24; ++x) {
            int dark = 0;
            for (int y = 4; y <= 18; ++y)
                if (qGray(blank.pixel(x, y)) < qGray(face) - 60) ++dark;
            EXPECT_LT(dark, 3) << "column " << x;
        }
        const QImage back = DominoPicture(set, "0");
        EXPECT_GT(DominoPipSpots(back, blank, 1, 48), 0) << "the back looks like a blank face";

        QImage previous;
        QSize size;
        for (int n = 0; n <= 20; ++n) {
            const QImage box = DominoPicture(set, "box/1/" + QString::number(n));
            if (n == 0) size = box.size();
            EXPECT_EQ(box.size(), size) << "box " << n;
            if (n > 0) {
                EXPECT_NE(box, previous) << "box " << n;
            }
            previous = box;
        }
        // The box and the count below it (to 110 + height).
        const QRect box(QPoint(128, 85), QPoint(128 + size.width() - 1, 110 + size.height()));
        const QRect line(QPoint(240 - 2 - arrow.width(), 210), QPoint(600, 359));
        EXPECT_FALSE(box.intersects(line)) << "the line with its arrows";
        EXPECT_FALSE(box.intersects(QRect(65, 50, 655, 25))) << "the top seat's lower row of tiles";
        EXPECT_FALSE(box.intersects(QRect(71, 80, 54, 355))) << "the left seat's inner column of tiles";
        EXPECT_FALSE(box.intersects(QRect(142, 259, 120, 20))) << "the left seat's name";
    }
    // A right click on a tile finds the second set by its back and comes round to the first.
    platform::SetProgramFolder(ProgramFolder().toStdString());
    EXPECT_EQ(CMain::LoadBoardPictures(1, "tiles"), 2);
    EXPECT_EQ(CMain::LoadBoardPictures(2, "tiles"), 1);
    EXPECT_EQ(CMain::NextPictureSet(1, "tiles"), 2);
    platform::SetProgramFolder("");
}

QImage OkeyPicture(const QString& name) {
    QImage img;
    img.load(ProgramFolder() + "files/Okey/" + name + ".gif");
    return img.convertToFormat(QImage::Format_ARGB32);
}

// What a pixel of a tile's face shows: the wood, or the ink of one of the four colours (in the order
// of the tile codes: 1 black, 2 blue, 3 green, 4 red), or a blend that is neither (-1).
int OkeyInkColour(QRgb c) {
    const int r = qRed(c), g = qGreen(c), b = qBlue(c);
    if (r + g + b < 300 && std::max({r, g, b}) - std::min({r, g, b}) < 40) return 1;
    if (b > r + 40) return 2;
    if (g > r + 20 && g > b + 20) return 3;
    if (r > 150 && r - g > 80 && r - b > 80) return 4;
    if (r >= 190 && g >= 160) return 0;
    return -1;
}

// The face's inner part, inside its rim and bevel: how many pixels show each colour, and the figure
// whatever the ink's colour: 1 where a pixel is mostly ink, 0 mostly wood, -1 the blended edge.
struct OkeyInk {
    std::vector<int> mask;
    int byColour[5] = {};
};
OkeyInk ReadOkeyInk(const QImage& tile) {
    OkeyInk ink;
    std::vector<QRgb> pixels;
    double sum[5][3] = {};
    for (int y = 4; y <= 34; ++y)
        for (int x = 4; x <= 24; ++x) {
            const QRgb c = tile.pixel(x, y);
            pixels.push_back(c);
            const int colour = OkeyInkColour(c);
            if (colour < 0) continue;
            ++ink.byColour[colour];
            sum[colour][0] += qRed(c);
            sum[colour][1] += qGreen(c);
            sum[colour][2] += qBlue(c);
        }
    const int main = int(std::max_element(ink.byColour + 1, ink.byColour + 5) - ink.byColour);
    auto mean = [&](int colour, int channel) {
        return sum[colour][channel] / std::max(1, ink.byColour[colour]);
    };
    auto distance = [&](double r, double g, double b) {
        return std::hypot(r - mean(0, 0), g - mean(0, 1), b - mean(0, 2));
    };
    const double full = distance(mean(main, 0), mean(main, 1), mean(main, 2));
    for (const QRgb c : pixels) {
        const double d = distance(qRed(c), qGreen(c), qBlue(c));
        ink.mask.push_back(d > 0.7 * full ? 1 : d < 0.3 * full ? 0 : -1);
    }
    return ink;
}

// The pixels that are ink in one figure and wood in the other.
int OkeyMaskDifference(const std::vector<int>& a, const std::vector<int>& b) {
    int differing = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] >= 0 && b[i] >= 0 && a[i] != b[i]) ++differing;
    return differing;
}

int OkeyMeanGrey(const QImage& tile) {
    long sum = 0, n = 0;
    for (int y = 4; y <= 34; ++y)
        for (int x = 4; x <= 24; ++x, ++n)
            sum += qGray(tile.pixel(x, y));
    return int(sum / n);
}

// Each face shows its number in its own colour folder's colour, the same figure in every colour and
// a different one for every number; the face-down tile looks unlike any face, and the okey's mark
// sets it apart from the plain back. Every tile picture fits the rack's 31-pixel pitch, and a stack's
// five levels fit between the rows of stacks and their labels. The racks cover their seat's slots
// and keep clear of the piles, name plates and boxes around them, also at the deal end.
TEST(Assets, TheOkeyPicturesShowWhatTheTableDraws) {
    const QImage joker = OkeyPicture("tiles/wood/0");
    const QSize tile = joker.size();
    ASSERT_FALSE(tile.isEmpty());
    EXPECT_LT(tile.width(), 31) << "neighbouring slots";
    EXPECT_LE(150 + tile.height(), 220 - 4) << "the upper stacks over the lower stacks' top level";
    EXPECT_LE(220 + tile.height(), 268) << "the lower stacks over their labels";
    const char* colours[] = {"black", "blue", "green", "red"};
    std::vector<std::vector<int>> figures(14);
    for (int colour = 1; colour <= 4; ++colour)
        for (int n = 1; n <= 13; ++n) {
            SCOPED_TRACE(std::string(colours[colour - 1]) + " " + std::to_string(n));
            const QImage face =
                OkeyPicture(QString("tiles/wood/") + colours[colour - 1] + "/" + QString::number(n));
            ASSERT_EQ(face.size(), tile);
            const OkeyInk ink = ReadOkeyInk(face);
            EXPECT_GT(ink.byColour[colour], 40);
            for (int other = 1; other <= 4; ++other)
                if (other != colour) {
                    EXPECT_LT(ink.byColour[other] * 10, ink.byColour[colour]) << colours[other - 1];
                }
            if (colour == 1)
                figures[std::size_t(n)] = ink.mask;
            else
                EXPECT_LT(OkeyMaskDifference(ink.mask, figures[std::size_t(n)]), 5) << "the black " << n;
        }
    for (int a = 1; a <= 13; ++a)
        for (int b = a + 1; b <= 13; ++b)
            EXPECT_GT(OkeyMaskDifference(figures[std::size_t(a)], figures[std::size_t(b)]), 10)
                << a << " and " << b;
    EXPECT_GT(OkeyMaskDifference(ReadOkeyInk(joker).mask, figures[1]), 40) << "the false joker";

    const QImage back = OkeyPicture("tiles/wood/00"), okey = OkeyPicture("tiles/wood/000");
    ASSERT_EQ(back.size(), tile);
    ASSERT_EQ(okey.size(), tile);
    ASSERT_EQ(OkeyPicture("tiles/_").size(), tile);
    EXPECT_LT(OkeyMeanGrey(back), OkeyMeanGrey(OkeyPicture("tiles/wood/red/1")) - 40) << "a face-down tile";
    int marked = 0;
    for (int y = 0; y < tile.height(); ++y)
        for (int x = 0; x < tile.width(); ++x)
            if (std::abs(qGray(back.pixel(x, y)) - qGray(okey.pixel(x, y))) > 40) ++marked;
    EXPECT_GT(marked, 40) << "the okey's mark";

    // Labels k and k_ each differ from every other, and lie above (stacks 1-5) or below (6-10)
    // their stack within its column.
    std::vector<QImage> labels;
    for (int k = 1; k <= 10; ++k)
        for (const char* variant : {"", "_"})
            labels.push_back(OkeyPicture("numbers/" + QString::number(k) + variant));
    for (std::size_t i = 0; i < labels.size(); ++i) {
        ASSERT_EQ(labels[i].size(), labels[0].size());
        for (std::size_t j = i + 1; j < labels.size(); ++j)
            EXPECT_NE(labels[i], labels[j]) << i << " and " << j;
    }
    const QSize label = labels[0].size();
    EXPECT_LE(128 + label.height(), 150 - 4) << "an upper label under its stack's top level";
    EXPECT_LE(225 + label.width(), 220 + 50 - 4) << "a label within its stack's column";

    auto onTable = [](const QString& name, QPoint at) { return QRect(at, OkeyPicture(name).size()); };
    auto tileRows = [&tile](int y0) {
        return QRect(QPoint(125, y0), QPoint(125 + 31 * 16 + tile.width() - 1, y0 + 60 + tile.height() - 1));
    };
    const QRect discards[4] = {QRect(QPoint(695, 380), tile), QRect(QPoint(695, 60), tile),
                               QRect(QPoint(70, 60), tile), QRect(QPoint(70, 380), tile)};
    for (const QPoint at : {QPoint(113, 370), QPoint(113, 100)}) {
        const QRect board = onTable("board", at);
        SCOPED_TRACE(at.y());
        EXPECT_TRUE(board.contains(tileRows(at.y() + 10))) << "the rows of tiles";
        for (const QRect& pile : discards)
            EXPECT_FALSE(board.intersects(pile));
    }
    const QRect board = onTable("board", QPoint(113, 370)), opened = onTable("board", QPoint(113, 100));
    EXPECT_GT(board.top(), 349 + 16) << "seat 1's score box";
    EXPECT_FALSE(board.intersects(QRect(676, 478, 20, 20))) << "the pause button";
    EXPECT_LT(opened.bottom(), 230) << "the closing tile";
    EXPECT_FALSE(opened.intersects(QRect(QPoint(500, 229), tile))) << "the indicator";
    const QRect up = onTable("up_player_t", QPoint(113, 18));
    EXPECT_LT(up.bottom(), 65 - 2) << "seat 3's name plate";
    EXPECT_LT(up.bottom(), opened.top()) << "the opened rack";
    const QRect left = onTable("side_l", QPoint(25, 80)), right = onTable("side_r", QPoint(740, 80));
    EXPECT_LT(left.right(), 80 - 3) << "seat 4's name plate";
    EXPECT_LE(right.right(), 799);
    for (const QRect& rack : {up, left, right}) {
        EXPECT_FALSE(rack.intersects(board));
        EXPECT_FALSE(rack.intersects(opened));
        for (const QRect& pile : discards)
            EXPECT_FALSE(rack.intersects(pile));
    }
}

// Bridge's crosswise back is the upright back of the same number turned a quarter turn.
TEST(Assets, CrosswiseBackIsTheUprightBackTurned) {
    for (const QString& set : CardSets("back_")) {
        const QString dir = ProgramFolder() + "files/cards/" + set + "/";
        for (int k : {1, 8}) {
            SCOPED_TRACE((set + " " + QString::number(k)).toStdString());
            QImage upright, crosswise;
            ASSERT_TRUE(upright.load(dir + QString::number(k) + ".gif"));
            ASSERT_TRUE(crosswise.load(dir + QString::number(k + 8) + ".gif"));
            ASSERT_EQ(crosswise.size(), upright.size().transposed());
            const QImage turned = upright.transformed(QTransform().rotate(90));
            int differing = 0;
            for (int y = 0; y < turned.height(); ++y)
                for (int x = 0; x < turned.width(); ++x) {
                    const QRgb a = turned.pixel(x, y), b = crosswise.pixel(x, y);
                    if (std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) > 24 ||
                        qAlpha(a) != qAlpha(b))
                        ++differing;
                }
            EXPECT_LT(differing, 20);
        }
    }
}

TEST(Assets, CursorHotSpotsLieInsideTheirCursors) {
    QFile file(ProgramFolder() + "files/cursors/hotspots.txt");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    std::vector<int> ids;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (line.trimmed().isEmpty()) continue;
        ASSERT_EQ(fields.size(), 3) << line.toStdString();
        const int x = fields[1].toInt(), y = fields[2].toInt();
        EXPECT_TRUE(x >= 0 && x < 32 && y >= 0 && y < 32) << line.toStdString();
        ids.push_back(fields[0].toInt());
    }
    EXPECT_EQ(ids, (std::vector<int>{395, 229, 313, 228, 231, 312}));
}

std::uint32_t U32(const QByteArray& b, qsizetype at) {
    return std::uint32_t(std::uint8_t(b[at])) | std::uint32_t(std::uint8_t(b[at + 1])) << 8 |
           std::uint32_t(std::uint8_t(b[at + 2])) << 16 | std::uint32_t(std::uint8_t(b[at + 3])) << 24;
}
std::uint16_t U16(const QByteArray& b, qsizetype at) {
    return std::uint16_t(std::uint8_t(b[at]) | std::uint8_t(b[at + 1]) << 8);
}

TEST(Assets, EverySoundIsPcmWaveWithSamples) {
    const char* sounds[] = {"0",
                            "dice",
                            "connect",
                            "no_time",
                            "moveok",
                            "showok",
                            "effects/deal",
                            "effects/rand_cards",
                            "effects/coins",
                            "effects/win_money",
                            "effects/card",
                            "effects/buyin"};
    for (const char* name : sounds) {
        const QString path = ProgramFolder() + "Sound/" + name + ".wav";
        SCOPED_TRACE(path.toStdString());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray wav = file.readAll();
        ASSERT_GE(wav.size(), 44);
        EXPECT_EQ(wav.left(4), "RIFF");
        EXPECT_EQ(U32(wav, 4), std::uint32_t(wav.size() - 8));
        EXPECT_EQ(wav.mid(8, 4), "WAVE");
        // Walk the chunks: a format chunk of 16-bit PCM, then samples that are not all silence.
        bool pcm = false, sound = false;
        for (qsizetype at = 12; at + 8 <= wav.size();) {
            const QByteArray id = wav.mid(at, 4);
            const std::uint32_t size = U32(wav, at + 4);
            ASSERT_LE(at + 8 + qsizetype(size), wav.size())
                << "chunk " << id.toStdString() << " runs past the end";
            if (id == "fmt " && size >= 16) pcm = U16(wav, at + 8) == 1 && U16(wav, at + 22) == 16;
            if (id == "data")
                for (qsizetype i = at + 8; i + 1 < at + 8 + qsizetype(size) && !sound; i += 2)
                    sound = U16(wav, i) != 0;
            at += 8 + qsizetype(size) + (size & 1);
        }
        EXPECT_TRUE(pcm);
        EXPECT_TRUE(sound);
    }
    EXPECT_TRUE(QDir(ProgramFolder() + "Sound/English").exists());
}

} // namespace
