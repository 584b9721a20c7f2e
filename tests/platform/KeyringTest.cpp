// The desktop keyring: where none answers (a build machine), every call fails at once and nothing
// lands in a file; tests put a keyring of their own in its place.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QSettings>

#include <fstream>
#include <map>

#include "platform/Keyring.h"
#include "platform/Log.h"

namespace {

bool Mapped(const std::string& name) {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line))
        if (line.find(name) != std::string::npos) return true;
    return false;
}

// The keyring's client is a plugin beside the program, opened at the first call (no test of this
// program asks the desktop's keyring before this one).
TEST(DesktopKeyring, TheKeyringLibraryComesWithTheFirstCallAndNotBefore) {
    platform::SetKeyringBackend(nullptr);
    EXPECT_FALSE(Mapped("libqt6keychain")) << "the program links the keyring library again";
    std::string log;
    platform::SetLogCapture(&log);
    platform::KeyringAvailable();
    platform::SetLogCapture(nullptr);
    EXPECT_TRUE(Mapped("morvanti-keyring.so"));
    EXPECT_TRUE(Mapped("libqt6keychain"));
    EXPECT_EQ(log.find("cannot open"), std::string::npos) << log;
}

TEST(DesktopKeyring, WithoutAKeyringEveryCallFailsCleanlyAndNothingIsWritten) {
    platform::SetKeyringBackend(nullptr);
    if (platform::KeyringAvailable()) GTEST_SKIP() << "a desktop keyring answers on this machine";
    std::string log;
    platform::SetLogCapture(&log);
    const std::string secret = "s3cret-Pa55";
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(platform::StoreSecret("password", secret));
    std::string read = "left over";
    EXPECT_FALSE(platform::ReadSecret("password", read));
    EXPECT_EQ(read, "");
    EXPECT_FALSE(platform::DeleteSecret("password"));
    EXPECT_FALSE(platform::KeyringAvailable());
    EXPECT_LT(clock.elapsed(), 2000) << "no call waits for a keyring that is not there";
    platform::SetLogCapture(nullptr);
    EXPECT_EQ(log.find(secret), std::string::npos) << log;

    // The plain-text fallback of the keyring library would write beside the settings.
    QSettings fallback(QStringLiteral("Morvanti Games"));
    QFile file(fallback.fileName());
    if (file.open(QIODevice::ReadOnly)) {
        EXPECT_FALSE(file.readAll().contains(secret.c_str())) << fallback.fileName().toStdString();
    }
}

struct MapKeyring : platform::KeyringBackend {
    std::map<std::string, std::string> secrets;
    bool available = true;
    bool Store(const std::string& key, const std::string& secret) override {
        if (!available) return false;
        secrets[key] = secret;
        return true;
    }
    bool Read(const std::string& key, std::string& secret) override {
        auto it = secrets.find(key);
        if (!available || it == secrets.end()) return false;
        secret = it->second;
        return true;
    }
    bool Delete(const std::string& key) override { return available && secrets.erase(key) > 0; }
    bool Available() override { return available; }
};

TEST(DesktopKeyring, ATestKeyringTakesItsPlaceUntilItIsRemoved) {
    MapKeyring keyring;
    platform::SetKeyringBackend(&keyring);
    EXPECT_TRUE(platform::KeyringAvailable());
    ASSERT_TRUE(platform::StoreSecret("password", "abc"));
    std::string secret = "old";
    ASSERT_TRUE(platform::ReadSecret("password", secret));
    EXPECT_EQ(secret, "abc");
    EXPECT_TRUE(platform::DeleteSecret("password"));
    secret = "old";
    EXPECT_FALSE(platform::ReadSecret("password", secret));
    EXPECT_EQ(secret, "") << "a failed read leaves no stale text behind";

    keyring.available = false;
    EXPECT_FALSE(platform::KeyringAvailable());
    EXPECT_FALSE(platform::StoreSecret("password", "abc"));

    platform::SetKeyringBackend(nullptr);
    keyring.available = true;
    keyring.secrets["password"] = "abc";
    if (!platform::KeyringAvailable()) {
        EXPECT_FALSE(platform::ReadSecret("password", secret)) << "the desktop's again";
    }
}

} // namespace
