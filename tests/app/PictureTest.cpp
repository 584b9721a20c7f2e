#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/Main.h"
#include "app/Picture.h"
#include "platform/Log.h"
#include "platform/qt/QtDC.h"
#include "platform/testkit/TestKit.h"

namespace {

// 100 x 50 pixels of red (written with ImageMagick).
const unsigned char kRedGif100x50[] = {
    0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x64, 0x00, 0x32, 0x00, 0xf0, 0x00, 0x00, 0xff, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x21, 0xf9, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00, 0x2c, 0x00, 0x00, 0x00, 0x00, 0x64, 0x00,
    0x32, 0x00, 0x00, 0x02, 0x4d, 0x84, 0x8f, 0xa9, 0xcb, 0xed, 0x0f, 0xa3, 0x9c, 0xb4, 0xda, 0x8b, 0xb3,
    0xde, 0xbc, 0xfb, 0x0f, 0x86, 0xe2, 0x48, 0x96, 0xe6, 0x89, 0xa6, 0xea, 0xca, 0xb6, 0xee, 0x0b, 0xc7,
    0xf2, 0x4c, 0xd7, 0xf6, 0x8d, 0xe7, 0xfa, 0xce, 0xf7, 0xfe, 0x0f, 0x0c, 0x0a, 0x87, 0xc4, 0xa2, 0xf1,
    0x88, 0x4c, 0x2a, 0x97, 0xcc, 0xa6, 0xf3, 0x09, 0x8d, 0x4a, 0xa7, 0xd4, 0xaa, 0xf5, 0x8a, 0xcd, 0x6a,
    0xb7, 0xdc, 0xae, 0xf7, 0x0b, 0x0e, 0x8b, 0xc7, 0xe4, 0xb2, 0xf9, 0x6c, 0x2b, 0x00, 0x00, 0x3b};
const std::string kGif(reinterpret_cast<const char*>(kRedGif100x50), sizeof kRedGif100x50);

class PictureTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        platform::SetLogCapture(&m_log);
    }
    void TearDown() override { platform::SetLogCapture(nullptr); }

    std::string Write(const std::string& name, const std::string& bytes) {
        std::string path = m_dir.filePath(QString::fromStdString(name)).toStdString();
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    std::string Path(const std::string& name) {
        return m_dir.filePath(QString::fromStdString(name)).toStdString();
    }
    static const std::vector<std::string>& Boxes() { return testkit::Script().messageBoxes; }

    QTemporaryDir m_dir;
    std::string m_log;
};

void ExpectEmpty(const CPicture& p) {
    EXPECT_EQ(p.m_pPicture, nullptr);
    EXPECT_EQ(p.m_Width, 0);
    EXPECT_EQ(p.m_Height, 0);
}

TEST_F(PictureTest, GifLoadsWithItsPixelSizeAndFileLength) {
    CPicture pic;
    ExpectEmpty(pic);
    EXPECT_EQ(pic.m_Size, 0);
    ASSERT_TRUE(pic.Load(Write("red.gif", kGif)));
    EXPECT_NE(pic.m_pPicture, nullptr);
    EXPECT_EQ(pic.m_Width, 100);
    EXPECT_EQ(pic.m_Height, 50);
    EXPECT_EQ(pic.m_Size, static_cast<int>(kGif.size()));

    QImage jpg(30, 20, QImage::Format_RGB32);
    jpg.fill(Qt::blue);
    ASSERT_TRUE(jpg.save(QString::fromStdString(Path("blue.jpg")), "JPG"));
    ASSERT_TRUE(pic.Load(Path("blue.jpg")));
    EXPECT_EQ(pic.m_Width, 30);
    EXPECT_EQ(pic.m_Height, 20);
    EXPECT_EQ(pic.m_Size, static_cast<int>(std::filesystem::file_size(Path("blue.jpg"))));
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(PictureTest, FailedLoadsEmptyThePictureWithoutAMessage) {
    const std::string text = "not a picture at all\n";
    struct Case {
        std::string name;
        std::string path;
        int size;
    } cases[] = {
        {"missing file", Path("none.gif"), 0},
        {"folder", m_dir.path().toStdString(), 0},
        {"empty file", Write("empty.gif", ""), 0},
        {"text named .gif", Write("text.gif", text), static_cast<int>(text.size())},
        {"truncated gif", Write("cut.gif", kGif.substr(0, 30)), 30},
    };
    for (const Case& c : cases) {
        CPicture pic;
        ASSERT_TRUE(pic.Load(Write("red.gif", kGif)));
        EXPECT_FALSE(pic.Load(c.path)) << c.name;
        ExpectEmpty(pic);
        EXPECT_EQ(pic.m_Size, c.size) << c.name;
        // FreePicture on an empty object keeps the size of the failed file.
        pic.FreePicture();
        EXPECT_EQ(pic.m_Size, c.size) << c.name;
    }
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(PictureTest, OversizedFileIsRefusedUnread) {
    std::string path = Write("huge.gif", kGif);
    std::filesystem::resize_file(path, CPicture::kMaxFileBytes + 1);
    CPicture pic;
    EXPECT_FALSE(pic.Load(path));
    ExpectEmpty(pic);
    EXPECT_EQ(pic.m_Size, static_cast<int>(CPicture::kMaxFileBytes + 1));
    EXPECT_NE(m_log.find("[picture]"), std::string::npos);
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(PictureTest, FreePictureReleasesAndOwnerFieldsSurvive) {
    CPicture pic;
    pic.m_Left = 12;
    pic.m_Top = 34;
    pic.m_Link = "https://example.org/";
    pic.m_Language = "en";
    pic.m_File = "files/banner.gif";
    ASSERT_TRUE(pic.Load(Write("red.gif", kGif)));
    CPicture copy = pic;
    pic.FreePicture();
    ExpectEmpty(pic);
    EXPECT_EQ(pic.m_Size, 0);
    EXPECT_FALSE(pic.Load(Path("none.gif")));
    EXPECT_EQ(pic.m_Left, 12);
    EXPECT_EQ(pic.m_Top, 34);
    EXPECT_EQ(pic.m_Link, "https://example.org/");
    EXPECT_EQ(pic.m_Language, "en");
    EXPECT_EQ(pic.m_File, "files/banner.gif");
    // A copy keeps its own picture.
    EXPECT_EQ(copy.m_Width, 100);
    CMemoryDC dc(10, 10);
    EXPECT_TRUE(copy.Show(&dc, CRect(0, 0, 10, 10)));
}

TEST_F(PictureTest, ShowStretchesThePictureToFillTheRect) {
    CPicture pic;
    ASSERT_TRUE(pic.Load(Write("red.gif", kGif)));
    CMemoryDC dc(300, 200);
    ASSERT_TRUE(pic.Show(&dc, CRect(10, 10, 210, 110)));
    const COLORREF red = RGB(255, 0, 0), white = RGB(255, 255, 255);
    EXPECT_EQ(dc.GetPixel(10, 10), red);
    EXPECT_EQ(dc.GetPixel(209, 109), red);
    EXPECT_EQ(dc.GetPixel(110, 60), red);
    EXPECT_EQ(dc.GetPixel(210, 60), white);
    EXPECT_EQ(dc.GetPixel(110, 110), white);
    EXPECT_EQ(dc.GetPixel(9, 9), white);
}

TEST_F(PictureTest, ShowRefusesNullDCsAndEmptyPictures) {
    CPicture pic;
    CMemoryDC dc(50, 50);
    EXPECT_FALSE(pic.Show(&dc, CRect(0, 0, 10, 10)));
    ASSERT_TRUE(pic.Load(Write("red.gif", kGif)));
    EXPECT_FALSE(pic.Show(nullptr, CRect(0, 0, 10, 10)));
    CNullDC null;
    EXPECT_FALSE(pic.Show(&null, CRect(0, 0, 10, 10)));
    EXPECT_EQ(dc.GetPixel(5, 5), RGB(255, 255, 255));
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(PictureTest, RenderFailureIsLoggedOnceAndNeverShowsABox) {
    CPicture pic;
    ASSERT_TRUE(pic.Load(Write("red.gif", kGif)));
    QImage surface(50, 50, QImage::Format_RGB32);
    QPainter busy(&surface); // the DC cannot paint while another painter holds the surface
    CDC dc(platform::qt::MakeDCImpl(&surface));
    m_log.clear();
    EXPECT_FALSE(pic.Show(&dc, CRect(0, 0, 10, 10)));
    EXPECT_FALSE(pic.Show(&dc, CRect(0, 0, 10, 10)));
    std::size_t first = m_log.find("[picture]");
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(m_log.find("[picture]", first + 1), std::string::npos);
    EXPECT_TRUE(Boxes().empty());
}

// ---- one decode per file for the whole process ------------------------------------------------

TEST_F(PictureTest, AFileIsDecodedOnceAndSharedUntilItChanges) {
    const std::string red = Write("red.gif", kGif);
    CPicture first, second;
    ASSERT_TRUE(first.Load(red));
    ASSERT_TRUE(second.Load(red));
    ASSERT_TRUE(first.m_pPicture && second.m_pPicture);
    EXPECT_TRUE(first.m_pPicture->SameImage(*second.m_pPicture));
    EXPECT_EQ(second.m_Width, 100);
    EXPECT_EQ(second.m_Size, static_cast<int>(kGif.size()));

    // Another path is another picture, even with the same bytes.
    CPicture copy;
    ASSERT_TRUE(copy.Load(Write("copy.gif", kGif)));
    EXPECT_FALSE(copy.m_pPicture->SameImage(*first.m_pPicture));

    // A file written again decodes anew; the pictures loaded before keep what they had.
    QImage blue(30, 20, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    ASSERT_TRUE(blue.save(QString::fromStdString(red), "PNG"));
    CPicture third;
    ASSERT_TRUE(third.Load(red));
    EXPECT_FALSE(third.m_pPicture->SameImage(*first.m_pPicture));
    EXPECT_EQ(third.m_Width, 30);
    EXPECT_EQ(first.m_Width, 100);
    EXPECT_EQ(first.m_pPicture->Width(), 100);

    // The same length written again counts by its time.
    const std::string again = Write("again.gif", kGif);
    CPicture before, after;
    ASSERT_TRUE(before.Load(again));
    const auto written = std::filesystem::last_write_time(again);
    std::filesystem::last_write_time(again, written + std::chrono::seconds(2));
    ASSERT_TRUE(after.Load(again));
    EXPECT_FALSE(after.m_pPicture->SameImage(*before.m_pPicture));

    // Loading again the file an object alone holds keeps its image.
    CPicture solo;
    ASSERT_TRUE(solo.Load(Write("solo.gif", kGif)));
    const CDecodedImage::Impl* held = solo.m_pPicture->impl();
    ASSERT_TRUE(solo.Load(Path("solo.gif")));
    EXPECT_EQ(solo.m_pPicture->impl(), held);

    // A freed picture leaves the others theirs.
    second.FreePicture();
    EXPECT_EQ(first.m_pPicture->Width(), 100);
    CPicture fourth;
    ASSERT_TRUE(fourth.Load(red));
    EXPECT_TRUE(fourth.m_pPicture->SameImage(*third.m_pPicture));
    EXPECT_TRUE(Boxes().empty());
}

TEST(PictureCache, EveryTableObjectSharesTheDecodedPanelsFramesAndEmoticons) {
    CMain a;
    CMain b;
    // An emoticon is read when a chat line first shows it, not with the table object.
    EXPECT_FALSE(a.m_EmoticonPicture[3].m_pPicture);
    a.LoadSkin();
    b.LoadSkin();
    auto same = [](const CPicture& x, const CPicture& y) {
        return x.m_pPicture && y.m_pPicture && x.m_pPicture->SameImage(*y.m_pPicture);
    };
    EXPECT_TRUE(same(a.m_FramePicture, b.m_FramePicture));
    EXPECT_TRUE(same(a.m_SkinPicture, b.m_SkinPicture));
    for (std::size_t i = 0; i < a.m_InfoPicture.size(); ++i)
        EXPECT_TRUE(same(a.m_InfoPicture[i], b.m_InfoPicture[i])) << i;
    for (int i = 0; i < a.m_EmoticonCount; ++i)
        EXPECT_TRUE(same(a.EmoticonPicture(i), b.EmoticonPicture(i))) << i;
}

// The fast form as the generator writes it: "MGPX", width, height, Qt's pixel format, the rows.
std::string FastForm(const QImage& image) {
    const QImage img = image.convertToFormat(QImage::Format_ARGB32);
    std::string out = "MGPX";
    for (const std::uint32_t v : {std::uint32_t(img.width()), std::uint32_t(img.height()), std::uint32_t(img.format())})
        for (int i = 0; i < 4; ++i)
            out += static_cast<char>((v >> (8 * i)) & 0xff);
    for (int y = 0; y < img.height(); ++y)
        out.append(reinterpret_cast<const char*>(img.constScanLine(y)), static_cast<std::size_t>(img.width()) * 4);
    return out;
}

QImage ImageOf(const CPicture& p) {
    return p.m_pPicture && p.m_pPicture->impl() ? p.m_pPicture->impl()->image : QImage();
}

TEST(PictureFastForm, EveryGeneratedFastFormGivesItsFilesPixels) {
    const std::string files = CMain::GetAppDir() + "files/";
    // Every raw form the generator wrote, beside its GIF or JPG; the table's pictures among them.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(files)) {
        if (entry.path().extension() != ".mgpx") continue;
        std::string name = entry.path().string().substr(files.size());
        name.resize(name.size() - 5);
        const bool gif = std::filesystem::is_regular_file(files + name + ".gif");
        ASSERT_TRUE(gif || std::filesystem::is_regular_file(files + name + ".jpg")) << name;
        names.push_back(name + (gif ? ".gif" : ".jpg"));
    }
    for (const std::string name :
         {"skins/interface_1.gif", "skins/interface_3.gif", "skins/0/0.gif", "skins/2/4.gif", "frame.gif",
          "user_information_03.gif", "emote/0.jpg", "emote/74.jpg"})
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const std::string gif = files + name;
        std::ifstream in(gif, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        CDecodedImage fromGif;
        ASSERT_TRUE(fromGif.Decode(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
        CPicture pic;
        ASSERT_TRUE(pic.Load(gif));
        EXPECT_EQ(ImageOf(pic), fromGif.impl()->image);
        EXPECT_EQ(pic.m_Size, static_cast<int>(bytes.size())); // the GIF's length, as before
    }
}

TEST_F(PictureTest, PicturesReadAheadAreTheOnesLoadLaterFinds) {
    const std::string gif = Write("ahead.gif", kGif);
    const std::string fast = Write("ahead.mgpx", std::string("MGPX")); // damaged: the GIF is read
    const std::string missing = Path("none.gif");
    CPicture::ReadAhead({gif, missing});
    CPicture first;
    ASSERT_TRUE(first.Load(gif)); // waits for the worker, then takes its image
    EXPECT_EQ(first.m_Width, 100);
    CPicture again;
    ASSERT_TRUE(again.Load(gif));
    EXPECT_TRUE(again.m_pPicture->SameImage(*first.m_pPicture));
    CPicture none;
    EXPECT_FALSE(none.Load(missing));
    CPicture::EndReadAhead();
    // A second read-ahead after the first has ended; what nobody took is let go at its end.
    CPicture::ReadAhead({gif});
    CPicture::EndReadAhead();
    CPicture third;
    ASSERT_TRUE(third.Load(gif));
    EXPECT_TRUE(third.m_pPicture->SameImage(*first.m_pPicture));
    // More pictures than workers, a missing one among them, loaded last to first: each is there.
    std::vector<std::string> many;
    for (int i = 0; i < 7; ++i)
        many.push_back(i == 3 ? Path("gone.gif") : Write("many" + std::to_string(i) + ".gif", kGif));
    CPicture::ReadAhead(many);
    for (auto it = many.rbegin(); it != many.rend(); ++it) {
        CPicture pic;
        EXPECT_EQ(pic.Load(*it), *it != Path("gone.gif")) << *it;
        EXPECT_EQ(pic.m_Width, *it == Path("gone.gif") ? 0 : 100) << *it;
    }
    CPicture::EndReadAhead();
    EXPECT_TRUE(Boxes().empty());
    (void)fast;
}

TEST_F(PictureTest, TheFastFormIsReadWhenPresentAndNotOlderElseTheGif) {
    const std::string gif = Write("table.gif", kGif); // 100 x 50
    CPicture pic;
    ASSERT_TRUE(pic.Load(gif));
    EXPECT_EQ(pic.m_Width, 100); // no fast form: the GIF

    QImage small(3, 2, QImage::Format_ARGB32);
    small.fill(qRgba(10, 200, 30, 255));
    small.setPixel(2, 1, qRgba(1, 2, 3, 0));
    const std::string fast = Write("table.mgpx", FastForm(small));
    const auto gifTime = std::filesystem::last_write_time(gif);
    std::filesystem::last_write_time(fast, gifTime + std::chrono::seconds(1));
    ASSERT_TRUE(pic.Load(gif));
    EXPECT_EQ(pic.m_Width, 3);
    EXPECT_EQ(pic.m_Height, 2);
    EXPECT_TRUE(ImageOf(pic) == small.convertToFormat(QImage::Format_ARGB32));
    EXPECT_EQ(pic.m_Size, static_cast<int>(kGif.size()));

    // A GIF written after its fast form is read itself.
    std::filesystem::last_write_time(fast, gifTime - std::chrono::seconds(5));
    ASSERT_TRUE(pic.Load(gif));
    EXPECT_EQ(pic.m_Width, 100);

    // A damaged fast form (short, wrong format, absurd size) falls back to the GIF.
    std::string shortRows = FastForm(small);
    shortRows.pop_back();
    std::string badFormat = FastForm(small);
    badFormat[12] = 3;
    std::string huge = FastForm(small);
    huge[7] = 0x7f;
    for (const std::string& bad : {shortRows, badFormat, huge, std::string("MGPX")}) {
        Write("table.mgpx", bad);
        std::filesystem::last_write_time(fast, gifTime + std::chrono::seconds(10));
        ASSERT_TRUE(pic.Load(gif));
        EXPECT_EQ(pic.m_Width, 100);
        EXPECT_EQ(pic.m_Height, 50);
    }
    EXPECT_TRUE(Boxes().empty());
}

} // namespace
