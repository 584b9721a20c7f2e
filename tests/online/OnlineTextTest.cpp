// The text routines the online code shares: UTF-8 text is never cut inside a letter, and host
// addresses hold only what a host name or an address can.
#include <gtest/gtest.h>

#include <string>

#include "online/OnlineText.h"

namespace {

TEST(OnlineText, CuttingNeverSplitsALetter) {
    const std::string text = "a\xD0\xB1\xE2\x82\xAC"; // "a", a Cyrillic letter (2 bytes), the euro sign (3 bytes)
    EXPECT_EQ(onlinetext::Utf8Length(text), 3u);
    EXPECT_EQ(onlinetext::Utf8LeftBytes(text, 2), "a");
    EXPECT_EQ(onlinetext::Utf8LeftBytes(text, 5), "a\xD0\xB1");
    EXPECT_EQ(onlinetext::Utf8LeftBytes(text, 6), text);
    bool cut = false;
    EXPECT_EQ(onlinetext::Utf8Left(text, 2, cut), "a\xD0\xB1");
    EXPECT_TRUE(cut);
    EXPECT_EQ(onlinetext::Utf8Left(text, 3, cut), text);
    EXPECT_FALSE(cut);
}

TEST(OnlineText, HostAddressesHoldOnlyHostCharacters) {
    for (const char* ok : {"127.0.0.1", "game-server_2.example.org", "[::1]", "fe80::1"})
        EXPECT_TRUE(onlinetext::IsHostAddress(ok)) << ok;
    for (const char* bad : {"", "bad host", "a/b", "x;rm", "h\xC3\xA9", "a|b"})
        EXPECT_FALSE(onlinetext::IsHostAddress(bad)) << bad;
}

} // namespace
