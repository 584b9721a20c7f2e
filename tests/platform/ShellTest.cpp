// Opening pages: web addresses and files of the program folder only; everything else is refused.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/Log.h"
#include "platform/Shell.h"
#include "platform/System.h"
#include "platform/testkit/TestKit.h"

namespace {

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetShell(&testkit::ShellCalls());
        testkit::ShellCalls().opened.clear();
        program = outer.path() + "program/";
        platform::MakeDirectories(program + "files");
        outer.Write("program/files/help.html", "<p>help</p>");
        outer.Write("program/files/with space.html", "x");
        outer.Write("secret.txt", "outside");
        std::filesystem::create_symlink(outer.path() + "secret.txt", program + "files/link.txt");
        platform::SetProgramFolder(program);
        platform::SetLogCapture(&log);
    }
    void TearDown() override {
        platform::SetLogCapture(nullptr);
        platform::SetProgramFolder("");
    }
    static std::string Canonical(const std::string& p) { return std::filesystem::canonical(p).string(); }

    testkit::TempDir outer;
    std::string program;
    std::string log;
};

TEST_F(ShellTest, OnlyWebAddressesAndFilesOfTheProgramFolderAreAllowed) {
    const struct {
        std::string address;
        bool allowed;
    } cases[] = {
        {"http://www.example.com/", true},
        {"HTTPS://Example.com:8443/rules?game=belot4#top", true},
        {"https://пример.bg/страница", true},
        {"http://", false},
        {"https:///no-host", false},
        {"http://exa mple.com/", false},
        {"http://example.com/a\nb", false},
        {std::string("http://example.com/\x01"), false},
        {"ftp://example.com/file", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@example.com", false},
        {"www.example.com", false},
        {"", false},
        {program + "files/help.html", true},
        {"files/help.html", true},
        {"file://" + program + "files/help.html", true},
        {"file://localhost" + program + "files/help.html", true},
        {"file://otherhost" + program + "files/help.html", false},
        {program + "files/with space.html", true},
        {program + "files/missing.html", false},
        {program + "files/../../secret.txt", false},
        {program + "files/link.txt", false},
        {"file:///etc/passwd", false},
        {"/etc/passwd", false},
        {program, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::IsAllowedPageAddress(c.address), c.allowed) << c.address;
}

TEST_F(ShellTest, AllowedPagesReachTheShellAndFilesGoByTheirResolvedPath) {
    EXPECT_TRUE(platform::OpenWebPage("https://www.example.com/downloads"));
    EXPECT_TRUE(platform::OpenWebPage("files/help.html"));
    EXPECT_TRUE(platform::OpenWebPage("file://" + program + "files/../files/help.html"));
    const std::vector<std::string> expected = {"https://www.example.com/downloads",
                                               Canonical(program + "files/help.html"),
                                               Canonical(program + "files/help.html")};
    EXPECT_EQ(testkit::ShellCalls().opened, expected);
    EXPECT_TRUE(log.empty()) << log;
}

TEST_F(ShellTest, RefusedAddressesAreLoggedAndNeverReachTheShell) {
    EXPECT_FALSE(platform::OpenWebPage("javascript:alert(1)"));
    EXPECT_FALSE(platform::OpenWebPage(program + "files/link.txt"));
    EXPECT_FALSE(platform::OpenWebPage("http://example.com/\r\nInjected: yes"));
    EXPECT_TRUE(testkit::ShellCalls().opened.empty());
    EXPECT_NE(log.find("[shell] refused to open javascript:alert(1)\n"), std::string::npos) << log;
    EXPECT_NE(log.find("refused to open http://example.com/\\x0d\\x0aInjected: yes\n"), std::string::npos)
        << "control characters are escaped in the log: " << log;
}

} // namespace
