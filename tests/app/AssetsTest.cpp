// The generated pictures and sounds in the program folder (the build root, where the tests run).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTransform>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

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
