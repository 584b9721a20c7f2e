// The Belote voices spoken at build time: every number the games play, both voices, all three sides.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>

#include <cstdint>
#include <string>

#include "platform/Sound.h"

namespace {

// Bids play their code + 2 (Pass 0 to Redouble 8), Belote plays 1, the announcements 11, 12, 13,
// 16, 17, 18 and 24; a bridge bid 20 + strain * 10 + level (31 one club .. 77 seven no trumps).
constexpr int kVoices[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 16, 17, 18, 24, 31, 32, 33, 34,
                           35, 36, 37, 41, 42, 43, 44, 45, 46, 47, 51, 52, 53, 54, 55, 56, 57, 61, 62, 63, 64,
                           65, 66, 67, 71, 72, 73, 74, 75, 76, 77};

TEST(Voices, EnglishHasEveryBeloteVoiceInBothVariantsAndSides) {
#ifndef MG_VOICES
    GTEST_SKIP() << "espeak-ng was missing at configure time: no voices were generated";
#endif
    const QString root = QCoreApplication::applicationDirPath() + "/Sound/English/";
    const struct {
        const char* side;
        int channels;
    } sides[] = {{"", 1}, {"left/", 2}, {"right/", 2}};
    for (const auto& side : sides)
        for (int variant = 0; variant < 2; ++variant)
            for (int number : kVoices) {
                const QString path = root + side.side + QString::number(number + 100 * variant) + ".wav";
                SCOPED_TRACE(path.toStdString());
                QFile file(path);
                ASSERT_TRUE(file.open(QIODevice::ReadOnly));
                const QByteArray bytes = file.readAll();
                platform::WavInfo info;
                std::string error;
                ASSERT_TRUE(platform::ParseWav(bytes.toStdString(), info, error)) << error;
                EXPECT_FALSE(info.isFloat);
                EXPECT_EQ(info.bitsPerSample, 16);
                EXPECT_EQ(info.channels, side.channels);
                // A spoken word, not a click and not a whole sentence.
                EXPECT_GT(info.DurationMs(), 150u);
                EXPECT_LT(info.DurationMs(), 3000u);
            }
}

// The panned copies lean to their own side.
TEST(Voices, SideCopiesAreLouderOnTheirSide) {
#ifndef MG_VOICES
    GTEST_SKIP() << "espeak-ng was missing at configure time: no voices were generated";
#endif
    for (const char* side : {"left", "right"}) {
        SCOPED_TRACE(side);
        QFile file(QCoreApplication::applicationDirPath() + "/Sound/English/" + side + "/2.wav");
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const std::string bytes = file.readAll().toStdString();
        platform::WavInfo info;
        std::string error;
        ASSERT_TRUE(platform::ParseWav(bytes, info, error)) << error;
        ASSERT_EQ(info.channels, 2);
        double energy[2] = {0, 0};
        for (std::size_t i = info.dataOffset; i + 3 < info.dataOffset + info.dataBytes; i += 4)
            for (int ch = 0; ch < 2; ++ch) {
                const auto lo = static_cast<unsigned char>(bytes[i + 2 * std::size_t(ch)]);
                const auto hi = static_cast<unsigned char>(bytes[i + 2 * std::size_t(ch) + 1]);
                const double s = static_cast<std::int16_t>(static_cast<std::uint16_t>(lo | hi << 8));
                energy[ch] += s * s;
            }
        const int near = std::string(side) == "left" ? 0 : 1;
        EXPECT_GT(energy[near], 4 * energy[1 - near]);
    }
}

} // namespace
