// SHA-256 of texts and files, against the standard test vectors.
#include <gtest/gtest.h>

#include "platform/Hash.h"
#include "platform/testkit/TestKit.h"

namespace {

TEST(Sha256, MatchesTheStandardVectors) {
    EXPECT_EQ(platform::Sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(platform::Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(platform::Sha256Hex("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
    EXPECT_EQ(platform::Sha256Hex(std::string("a\0b", 3)),
              "59b271ae1bbcb1d31d41929817f4b16fb439eb4f31520b5ad1d5ce98920a7138")
        << "a zero byte is hashed like any other";
}

TEST(Sha256, OfAFileLargerThanOneReadBlockMatchesTheWholeText) {
    testkit::TempDir dir;
    const std::string million(1000000, 'a');
    std::string hex = "unchanged";
    ASSERT_TRUE(platform::Sha256OfFile(dir.Write("m", million), hex));
    EXPECT_EQ(hex, "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
    ASSERT_TRUE(platform::Sha256OfFile(dir.Write("empty", ""), hex));
    EXPECT_EQ(hex, platform::Sha256Hex(""));

    hex = "unchanged";
    EXPECT_FALSE(platform::Sha256OfFile(dir.path() + "missing", hex));
    EXPECT_FALSE(platform::Sha256OfFile(dir.path(), hex)) << "a folder is no file";
    EXPECT_EQ(hex, "unchanged");
}

} // namespace
