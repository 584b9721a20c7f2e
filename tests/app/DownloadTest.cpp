// Background downloads into the download folder, against a small responder on the loopback address;
// the file-name check that guards paths built from server text.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/Main.h"
#include "app/SafeName.h"
#include "platform/Log.h"
#include "platform/System.h"
#include "platform/testkit/TestKit.h"
#include "tests/support/HttpResponder.h"

namespace {

using testhttp::Answer;

class BackgroundDownload : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetProgramFolder(dir.path());
        platform::SetDownloadFolder(dir.path() + "cache/");
        platform::MakeDirectories(dir.path() + "cache");
        platform::SetLogCapture(&log);
    }
    void TearDown() override {
        web.Release();
        EXPECT_TRUE(testhttp::PumpUntil([] { return !CMain::IsDownloadBusy(); }));
        testkit::ProcessEvents();
        CMain::SetDownloadLimits(30000, 4u << 20);
        platform::SetLogCapture(nullptr);
        platform::SetProgramFolder("");
    }
    std::string Target(const std::string& name) const { return dir.path() + "cache/" + name; }
    // No temporary file is left in the download folder.
    bool NoPartFiles() const {
        std::error_code ec;
        for (const auto& e : std::filesystem::directory_iterator(dir.path() + "cache", ec))
            if (e.path().extension() == ".part") return false;
        return true;
    }
    std::string Content(const std::string& name) const {
        std::string text;
        platform::ReadFile(Target(name), text);
        return text;
    }
    // Starts a download and waits until the transfer is over.
    void Fetch(const std::string& path, const std::string& name, bool onlyIfMissing = false) {
        CMain::StartDownload(web.Url(path), name, onlyIfMissing);
        EXPECT_TRUE(testhttp::PumpUntil([] { return !CMain::IsDownloadBusy(); }));
    }

    testkit::TempDir dir;
    testhttp::Responder web;
    std::string log;
};

TEST_F(BackgroundDownload, AnAnswerReplacesTheFileWhole) {
    dir.Write("cache/newveralert", "old notice");
    web.Serve("/newveralert", Answer(200, "veralert.ver=483\ncurrent.ver=5.35\n"));
    Fetch("/newveralert", "newveralert");
    EXPECT_EQ(Content("newveralert"), "veralert.ver=483\ncurrent.ver=5.35\n");
    EXPECT_TRUE(NoPartFiles());
    EXPECT_FALSE(platform::FileExists(dir.path() + "files/download/newveralert"))
        << "never the program folder";
}

TEST_F(BackgroundDownload, AFailedTransferRemovesTheOldCopy) {
    const struct {
        const char* name;
        QByteArray answer;
        bool silent;
        std::uint64_t cap;
    } cases[] = {
        {"error page", Answer(404, "<html>missing</html>"), false, 4096},
        {"server error", Answer(500, "oops"), false, 4096},
        {"truncated", Answer(200, "only ten b", 100), false, 4096},
        {"above the cap", Answer(200, QByteArray(100, 'x')), false, 50},
        {"no answer", {}, true, 4096},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dir.Write("cache/newveralert", "veralert.ver=483\ncurrent.ver=5.35\n");
        CMain::SetDownloadLimits(300, c.cap);
        if (c.silent) web.Hold("/newveralert");
        else web.Serve("/newveralert", c.answer);
        Fetch("/newveralert", "newveralert");
        // No stale notice survives a failed refresh, and an error page is never kept as the file.
        EXPECT_FALSE(platform::FileExists(Target("newveralert")));
        EXPECT_TRUE(NoPartFiles());
    }
}

TEST_F(BackgroundDownload, OnlyIfMissingFetchesAPictureOnce) {
    web.Serve("/pictures/_anna.gif", Answer(200, "GIF89a new"));
    dir.Write("cache/_anna.gif", "GIF89a old");
    Fetch("/pictures/_anna.gif", "_anna.gif", true);
    EXPECT_EQ(web.Count("/pictures/_anna.gif"), 0);
    EXPECT_EQ(Content("_anna.gif"), "GIF89a old");

    Fetch("/pictures/_anna.gif", "_anna.gif", false); // the lobby fetches it again each time
    EXPECT_EQ(web.Count("/pictures/_anna.gif"), 1);
    EXPECT_EQ(Content("_anna.gif"), "GIF89a new");
}

TEST_F(BackgroundDownload, RequestsMadeDuringATransferAreDropped) {
    web.Hold("/server.inp");
    web.Serve("/server.inp", Answer(200, "Server1\n"));
    web.Serve("/adv/banners/b1.gif", Answer(200, "banner"));
    EXPECT_TRUE(CMain::StartDownload(web.Url("/server.inp"), "server.inp", false));
    ASSERT_TRUE(CMain::IsDownloadBusy());
    ASSERT_TRUE(testhttp::PumpUntil([&] { return web.Count("/server.inp") == 1; }));

    // The caller learns that these were dropped and may ask again later.
    EXPECT_FALSE(CMain::StartDownload(web.Url("/adv/banners/b1.gif"), "b1.gif", true));
    EXPECT_FALSE(CMain::StartDownload(web.Url("/adv/banners/b1.gif"), "b1.gif", false));
    EXPECT_NE(log.find("dropped"), std::string::npos);

    web.Release(); // the running transfer completes normally
    ASSERT_TRUE(testhttp::PumpUntil([] { return !CMain::IsDownloadBusy(); }));
    EXPECT_EQ(Content("server.inp"), "Server1\n");
    EXPECT_FALSE(platform::FileExists(Target("b1.gif")));
    EXPECT_EQ(web.Count("/adv/banners/b1.gif"), 0);

    Fetch("/adv/banners/b1.gif", "b1.gif", true); // asked again later, it comes
    EXPECT_EQ(Content("b1.gif"), "banner");
}

TEST_F(BackgroundDownload, AnUnsafeFileNameIsSkippedAndLogged) {
    dir.Write("victim", "keep");
    for (const std::string name : {"../victim", "../../etc/x", "a/b.gif", "..", "", "_x\\y.gif", "_a\nb.gif"}) {
        SCOPED_TRACE(name);
        log.clear();
        web.Serve("/f", Answer(200, "payload"));
        CMain::StartDownload(web.Url("/f"), name, false);
        EXPECT_FALSE(CMain::IsDownloadBusy());
        EXPECT_NE(log.find("unsafe file name"), std::string::npos);
    }
    testkit::ProcessEvents();
    EXPECT_TRUE(web.paths.empty());
    std::string text;
    platform::ReadFile(dir.path() + "victim", text);
    EXPECT_EQ(text, "keep");
}

TEST_F(BackgroundDownload, AnAddressThatCannotBeFetchedFreesTheNextRequest) {
    CMain::StartDownload("ftp://127.0.0.1/server.inp", "server.inp", false);
    ASSERT_TRUE(testhttp::PumpUntil([] { return !CMain::IsDownloadBusy(); }));
    web.Serve("/server.inp", Answer(200, "Server1\n"));
    Fetch("/server.inp", "server.inp");
    EXPECT_EQ(Content("server.inp"), "Server1\n");
}

TEST(SafeFileName, AcceptsOneComponentOnly) {
    for (const std::string good : {"_anna.gif", "newveralert", "server.inp", "b-1_2.jpg", "_Иван.gif", ".hidden"})
        EXPECT_TRUE(IsSafeFileName(good)) << good;
    const std::string bad[] = {"", ".", "..", "../x", "a/b", "/etc/passwd", "a\\b", "a..b", std::string("a\0b", 3),
                               "tab\there", "del\x7f", std::string(256, 'a')};
    for (const std::string& name : bad) EXPECT_FALSE(IsSafeFileName(name)) << name;
}

} // namespace
