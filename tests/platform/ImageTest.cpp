#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/DC.h"
#include "platform/Image.h"

namespace {

// 4 x 2 pixels, blue with a red pixel at (0, 0) (written with ImageMagick).
const std::uint8_t kGif4x2[] = {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x04, 0x00, 0x02, 0x00, 0xf0,
                                0x00, 0x00, 0xff, 0x00, 0x00, 0x00, 0x00, 0xff, 0x21, 0xf9, 0x04,
                                0x00, 0x00, 0x00, 0x00, 0x00, 0x2c, 0x00, 0x00, 0x00, 0x00, 0x04,
                                0x00, 0x02, 0x00, 0x00, 0x02, 0x03, 0x44, 0x8e, 0x51, 0x00, 0x3b};

std::vector<std::uint8_t> Encode(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, format));
    return {bytes.begin(), bytes.end()};
}

} // namespace

TEST(DecodedImage, GifAndJpegDecodersAreInstalled) {
    auto formats = QImageReader::supportedImageFormats();
    EXPECT_TRUE(formats.contains("gif"));
    EXPECT_TRUE(formats.contains("jpeg"));
    EXPECT_TRUE(formats.contains("png"));
}

TEST(DecodedImage, DecodesGifJpegAndPng) {
    CDecodedImage gif;
    ASSERT_TRUE(gif.Decode(kGif4x2, sizeof kGif4x2));
    EXPECT_FALSE(gif.IsNull());
    EXPECT_EQ(gif.Width(), 4);
    EXPECT_EQ(gif.Height(), 2);

    QImage picture(30, 20, QImage::Format_RGB32);
    picture.fill(QColor(0, 128, 0));
    for (const char* format : {"JPG", "PNG"}) {
        std::vector<std::uint8_t> bytes = Encode(picture, format);
        CDecodedImage img;
        ASSERT_TRUE(img.Decode(bytes.data(), bytes.size())) << format;
        EXPECT_EQ(img.Width(), 30) << format;
        EXPECT_EQ(img.Height(), 20) << format;
    }
}

TEST(DecodedImage, RefusesJunkTruncatedAndEmptyData) {
    const std::string junk = "this is plain text, not a picture";
    CDecodedImage img;
    ASSERT_TRUE(img.Decode(kGif4x2, sizeof kGif4x2));
    EXPECT_FALSE(img.Decode(reinterpret_cast<const std::uint8_t*>(junk.data()), junk.size()));
    EXPECT_TRUE(img.IsNull()); // a failed decode leaves the object empty
    EXPECT_EQ(img.Width(), 0);
    EXPECT_FALSE(img.Decode(kGif4x2, 12)); // header only
    EXPECT_FALSE(img.Decode(nullptr, 10));
    EXPECT_FALSE(img.Decode(kGif4x2, 0));
    EXPECT_TRUE(img.IsNull());
}

TEST(DecodedImage, CopiesShareThePictureAndResetEmptiesOne) {
    CDecodedImage a;
    ASSERT_TRUE(a.Decode(kGif4x2, sizeof kGif4x2));
    CDecodedImage b = a;
    EXPECT_EQ(b.impl(), a.impl());
    a.Reset();
    EXPECT_TRUE(a.IsNull());
    EXPECT_FALSE(b.IsNull());
    EXPECT_EQ(b.Width(), 4);
}

TEST(DecodedImage, DrawImageStretchesIntoTheLogicalRect) {
    CDecodedImage gif;
    ASSERT_TRUE(gif.Decode(kGif4x2, sizeof kGif4x2));
    CMemoryDC dc(100, 100);
    ASSERT_TRUE(dc.DrawImage(gif, CRect(10, 10, 50, 30)));
    EXPECT_EQ(dc.GetPixel(12, 12), RGB(255, 0, 0));
    EXPECT_EQ(dc.GetPixel(45, 25), RGB(0, 0, 255));
    EXPECT_EQ(dc.GetPixel(9, 9), RGB(255, 255, 255));
    EXPECT_EQ(dc.GetPixel(50, 30), RGB(255, 255, 255));

    // In table units: 100 x 100 onto 50 x 50 pixels.
    CMemoryDC table(100, 100);
    table.SetMapMode(MM_ISOTROPIC);
    table.SetWindowExt(100, 100);
    table.SetViewportExt(50, 50);
    ASSERT_TRUE(table.DrawImage(gif, CRect(0, 0, 80, 40)));
    EXPECT_EQ(table.GetPixel(38, 18), RGB(0, 0, 255));
    EXPECT_EQ(table.GetPixel(40, 10), RGB(255, 255, 255));

    CDecodedImage empty;
    EXPECT_FALSE(dc.DrawImage(empty, CRect(0, 0, 10, 10)));
}
