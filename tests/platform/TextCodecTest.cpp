// Code-page conversion of players' texts: round trips, lost characters and hostile bytes.
#include <gtest/gtest.h>

#include <random>

#include "platform/TextCodec.h"

using platform::FromCodePage;
using platform::IsValidUtf8;
using platform::ToCodePage;

namespace {

TEST(TextCodec, EachLanguageCodePageRoundTripsItsOwnScript) {
    struct Case {
        int codePage;
        const char* utf8;
        const char* bytes; // the same text in the code page
    };
    const Case cases[] = {
        {1251, "Здравей, свят!", "\xC7\xE4\xF0\xE0\xE2\xE5\xE9, \xF1\xE2\xFF\xF2!"},
        {1252, "Café crème", "Caf\xE9 cr\xE8me"},
        {1253, "Γειά", "\xC3\xE5\xE9\xDC"},
        {1254, "Şğı", "\xDE\xF0\xFD"},
        {1255, "שלום", "\xF9\xEC\xE5\xED"},
        {1256, "سلام", "\xD3\xE1\xC7\xE3"},
        {932, "あいう", "\x82\xA0\x82\xA2\x82\xA4"},
        {65001, "Ünïcødé ✓", "Ünïcødé ✓"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToCodePage(c.utf8, c.codePage), c.bytes) << c.codePage;
        EXPECT_EQ(FromCodePage(c.bytes, c.codePage), c.utf8) << c.codePage;
    }
}

TEST(TextCodec, CharactersOutsideTheCodePageBecomeOneQuestionMarkEach) {
    EXPECT_EQ(ToCodePage("Здравей", 1252), "???????");
    EXPECT_EQ(ToCodePage("a✓b€", 1251), "a?b\x88"); // the euro sign is in 1251, the tick is not
    EXPECT_EQ(ToCodePage("日本", 1253), "??");
    EXPECT_EQ(ToCodePage("", 1251), "");
}

TEST(TextCodec, JunkBytesNeverBreakTheConversion) {
    // 0x98 is undefined in 1251, 0x81 in 1252; a Shift-JIS lead byte cut off at the end.
    EXPECT_EQ(FromCodePage("a\x98z", 1251), "a?z");
    EXPECT_EQ(FromCodePage("a\x81z", 1252), "a?z");
    EXPECT_EQ(FromCodePage("ab\x82", 932), "ab?");
    // Malformed UTF-8: stray continuation, overlong form, surrogate, cut-off sequence.
    EXPECT_EQ(ToCodePage("a\x80z", 1251), "a?z");
    EXPECT_EQ(ToCodePage("\xC0\xAF", 1252), "??");
    EXPECT_EQ(ToCodePage("\xED\xA0\x80", 65001), "???");
    EXPECT_EQ(ToCodePage("ok\xE2\x9C", 65001), "ok??");
    // A code page nobody knows keeps ASCII only.
    EXPECT_EQ(FromCodePage("ab\xE9", 4242), "ab?");
    EXPECT_EQ(ToCodePage("abé", 4242), "ab??");
}

TEST(TextCodec, RandomBytesAlwaysGiveValidUtf8) {
    std::mt19937 rng(482);
    std::uniform_int_distribution<int> byte(0, 255), length(0, 40);
    for (int cp : {932, 1250, 1251, 1252, 1253, 1254, 1255, 1256, 1257, 1258, 65001, 7}) {
        for (int i = 0; i < 300; ++i) {
            std::string junk(static_cast<std::size_t>(length(rng)), '\0');
            for (char& c : junk) c = static_cast<char>(byte(rng));
            const std::string text = FromCodePage(junk, cp);
            ASSERT_TRUE(IsValidUtf8(text)) << cp;
            const std::string back = ToCodePage(junk, cp); // junk taken as UTF-8
            ASSERT_TRUE(IsValidUtf8(FromCodePage(back, cp))) << cp;
        }
    }
}

TEST(TextCodec, Utf8HelpersMeasureAndMendCharacters) {
    EXPECT_TRUE(IsValidUtf8("plain"));
    EXPECT_TRUE(IsValidUtf8("Щ€𝄞"));
    EXPECT_FALSE(IsValidUtf8("\xFF"));
    EXPECT_FALSE(IsValidUtf8("\xF4\x90\x80\x80")); // above U+10FFFF
    EXPECT_EQ(platform::SanitizeUtf8("a\xFF" "б"), "a?б");
    const std::string s = "aЩ€𝄞\x80";
    EXPECT_EQ(platform::Utf8CharLength(s, 0), 1u);
    EXPECT_EQ(platform::Utf8CharLength(s, 1), 2u);
    EXPECT_EQ(platform::Utf8CharLength(s, 3), 3u);
    EXPECT_EQ(platform::Utf8CharLength(s, 6), 4u);
    EXPECT_EQ(platform::Utf8CharLength(s, 10), 1u);
    EXPECT_EQ(platform::Utf8CharLength(s, 11), 0u);
}

TEST(TextCodec, SystemCharsetShowsEverythingUnlessSetNarrower) {
    EXPECT_EQ(platform::SystemCodePage(), platform::kCodePageUtf8);
    EXPECT_EQ(platform::ToSystemCharset("Нова игра"), "Нова игра");
    platform::SetSystemCodePage(1252);
    EXPECT_EQ(platform::ToSystemCharset("Нова игра é"), "???? ???? é");
    platform::SetSystemCodePage(platform::kCodePageUtf8);
}

} // namespace
