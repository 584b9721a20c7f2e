// The settings store: every read falls back to its default, every write is on disk at once.
#include <gtest/gtest.h>

#include <QSettings>

#include <climits>
#include <cstdlib>

#include "platform/Log.h"
#include "platform/Profile.h"
#include "platform/System.h"
#include "platform/testkit/TestKit.h"

namespace {

// Points the store at a file of this test's own and puts the environment back afterwards.
class ProfileTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (const char* old = std::getenv("MORVANTI_SETTINGS")) m_saved = old, m_hadSaved = true;
        file = dir.path() + "settings.ini";
        UseFile(file);
    }
    void TearDown() override {
        if (m_hadSaved)
            setenv("MORVANTI_SETTINGS", m_saved.c_str(), 1);
        else
            unsetenv("MORVANTI_SETTINGS");
        platform::ResetProfile();
    }
    static void UseFile(const std::string& path) {
        setenv("MORVANTI_SETTINGS", path.c_str(), 1);
        platform::ResetProfile();
    }
    std::string FileText() const {
        std::string text;
        platform::ReadFile(file, text);
        return text;
    }

    testkit::TempDir dir;
    std::string file;

private:
    std::string m_saved;
    bool m_hadSaved = false;
};

TEST_F(ProfileTest, ReadsGiveTheirDefaultWhenTheKeyIsMissingOrNotANumber) {
    EXPECT_EQ(platform::GetProfileInt("Options", "scale", 100), 100);
    EXPECT_EQ(platform::GetProfileString("Options", "cserver", "Server1"), "Server1");

    dir.Write("settings.ini", "[Options]\nan=12abc\nekran=  2\nword=x\nlist=a,b\n[Other]\nscale=7\n");
    platform::ResetProfile();
    EXPECT_EQ(platform::GetProfileInt("Options", "an", 100000), 100000);
    EXPECT_EQ(platform::GetProfileInt("Options", "word", -1), -1);
    EXPECT_EQ(platform::GetProfileInt("Options", "ekran", 0), 2) << "blanks around a number are allowed";
    EXPECT_EQ(platform::GetProfileInt("Options", "scale", 100), 100) << "another section does not count";
    EXPECT_EQ(platform::GetProfileString("Options", "list", ""), "a,b") << "an unquoted comma stays text";
    // The default is taken at each read, not remembered.
    EXPECT_EQ(platform::GetProfileInt("Options", "missing", 3), 3);
    EXPECT_EQ(platform::GetProfileInt("Options", "missing", 4), 4);
}

TEST_F(ProfileTest, IntsAndTextsRoundTripWithTheirKeysCaseAndBrackets) {
    const struct {
        const char* key;
        int value;
    } ints[] = {{"Speed[2]", 5}, {"speed[2]", 6},  {"zvuk[0]", 0},
                {"pl10s", 1},    {"low", INT_MIN}, {"high", INT_MAX}};
    const struct {
        const char* key;
        const char* value;
    } texts[] = {
        {"Name[1]", "Иван Петров ✓"},
        {"name[1]", "lower"},
        {"language", "Bulgarian"},
        {"punct", "a,b;c=d #e"},
        {"at", "@Variant(x)"},
        {"quotes", "\"quoted\" and \\ back"},
        {"empty", ""},
        {"spaces", "  padded  "},
        {"brackets", "[Options]"},
    };
    for (const auto& c : ints)
        ASSERT_TRUE(platform::WriteProfileInt("Options", c.key, c.value)) << c.key;
    for (const auto& c : texts)
        ASSERT_TRUE(platform::WriteProfileString("Options", c.key, c.value)) << c.key;

    platform::ResetProfile(); // read back from the file, not from memory
    for (const auto& c : ints)
        EXPECT_EQ(platform::GetProfileInt("Options", c.key, 12345), c.value) << c.key;
    for (const auto& c : texts)
        EXPECT_EQ(platform::GetProfileString("Options", c.key, "default"), c.value) << c.key;
    EXPECT_EQ(platform::GetProfileString("Options", "Speed[2]", ""), "5") << "an int reads as text too";
}

TEST_F(ProfileTest, EveryWriteIsInTheFileAtOnce) {
    ASSERT_TRUE(platform::WriteProfileInt("Options", "Speed[2]", 42));
    ASSERT_TRUE(platform::WriteProfileString("Options", "language", "Bulgarian"));

    const std::string text = FileText();
    EXPECT_NE(text.find("[Options]"), std::string::npos) << text;
    EXPECT_NE(text.find("Bulgarian"), std::string::npos) << text;
    EXPECT_EQ(text.find("Speed[2]"), std::string::npos) << "brackets in a key must be escaped: " << text;

    QSettings other(QString::fromStdString(file), QSettings::IniFormat);
    EXPECT_EQ(other.value("Options/Speed[2]").toInt(), 42);
    EXPECT_EQ(other.value("Options/language").toString(), "Bulgarian");
}

TEST_F(ProfileTest, ResetProfileOpensTheFileTheEnvironmentNamesNow) {
    ASSERT_TRUE(platform::WriteProfileInt("Options", "scale", 80));
    const std::string second = dir.path() + "second.ini";
    UseFile(second);
    EXPECT_EQ(platform::ProfileFilePath(), second);
    EXPECT_EQ(platform::GetProfileInt("Options", "scale", 100), 100);
    ASSERT_TRUE(platform::WriteProfileInt("Options", "scale", 120));
    UseFile(file);
    EXPECT_EQ(platform::GetProfileInt("Options", "scale", 100), 80);
}

TEST_F(ProfileTest, WithoutTheVariableTheFileIsNamedAfterKeyAndProfileUnderTheConfigFolder) {
    const char* oldXdg = std::getenv("XDG_CONFIG_HOME");
    const std::string savedXdg = oldXdg ? oldXdg : "";
    setenv("XDG_CONFIG_HOME", (dir.path() + "config").c_str(), 1);
    unsetenv("MORVANTI_SETTINGS");
    platform::SetRegistryKey("Morvanti Games");
    platform::SetProfileName("Morvanti Games");

    const std::string expected = dir.path() + "config/Morvanti Games/Morvanti Games.ini";
    EXPECT_EQ(platform::ProfileFilePath(), expected);
    EXPECT_TRUE(platform::WriteProfileInt("Options", "lastVerAlert", 483));
    EXPECT_TRUE(platform::FileExists(expected)) << "the folders are made on the first write";

    if (oldXdg)
        setenv("XDG_CONFIG_HOME", savedXdg.c_str(), 1);
    else
        unsetenv("XDG_CONFIG_HOME");
}

TEST_F(ProfileTest, AWriteThatCannotReachTheDiskReportsFailure) {
    std::string log;
    platform::SetLogCapture(&log);
    UseFile("/proc/morvanti-cannot-exist/settings.ini");
    EXPECT_FALSE(platform::WriteProfileInt("Options", "scale", 90));
    platform::SetLogCapture(nullptr);
    EXPECT_NE(log.find("[profile] cannot write settings file"), std::string::npos) << log;
}

} // namespace
