// The update downloader: its figures, and whole runs against a small site on the loopback address.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/Main.h"
#include "app/ProgressExDlg.h"
#include "platform/Hash.h"
#include "platform/Profile.h"
#include "platform/System.h"
#include "platform/testkit/TestKit.h"
#include "res/Resources.h"
#include "res/UpdateDialogs.h"
#include "tests/support/HttpResponder.h"

namespace {

using testhttp::Answer;

TEST(UpdateFigures, FollowTheBytesAndSurviveZeroes) {
    const struct {
        std::uint64_t done, total, elapsed;
        int percent;
        std::uint64_t doneKb, totalKb;
        const char* rate;
    } cases[] = {
        {524288, 1249280, 6, 41, 512, 1220, "85.3"},
        {1249280, 1249280, 10, 100, 1220, 1220, "122.0"},
        {5000, 0, 3, 0, 4, 0, "1.3"},  // no length learnt while data arrives
        {3072, 4096, 0, 75, 3, 4, "3.0"}, // within the first second
        {0, 0, 0, 0, 0, 0, "0.0"},
        {4'000'000'000'000ull, 4'000'000'000'000ull, 1, 100, 3'906'250'000ull, 3'906'250'000ull, "3906250000.0"},
    };
    for (const auto& c : cases) {
        const UpdateFigures f = ComputeUpdateFigures(c.done, c.total, c.elapsed);
        EXPECT_EQ(f.percent, c.percent) << c.done << "/" << c.total;
        EXPECT_EQ(f.doneKb, c.doneKb);
        EXPECT_EQ(f.totalKb, c.totalKb);
        EXPECT_EQ(FormatRate(f.rate), c.rate) << c.done << "/" << c.total;
    }
    EXPECT_EQ(UpdateTitle("mg_update.exe", ComputeUpdateFigures(524288, 1249280, 6)),
              "mg_update.exe - 41% | 512kb/1220kb @ 85.3Kb/sec");
}

TEST(UpdateFigures, ALongFileNameIsCutInTheTitle) {
    EXPECT_EQ(UpdateDisplayName("abcdefghijklmnopqr.exe"), "abcdefghijklmnopqr.exe"); // 22
    EXPECT_EQ(UpdateDisplayName("abcdefghijklmnopqrs.exe"), "abcdefghijklmnopqrs...."); // 23
}

TEST(UpdateDigest, TakesTheFirstWordOfASha256File) {
    const std::string sum = "f010c186ab26d2888f1056e89432aa07f98d353392ff4696af510add3c1f4019";
    std::string hex;
    EXPECT_TRUE(ParseSha256File(sum + "  mg_update.tar.gz\n", hex));
    EXPECT_EQ(hex, sum);
    std::string upper = sum;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_TRUE(ParseSha256File("\n" + upper, hex));
    EXPECT_EQ(hex, sum);
    for (const std::string& bad : std::vector<std::string>{"", sum.substr(1), sum + "0", "z" + sum.substr(1), "<html>404</html>"})
        EXPECT_FALSE(ParseSha256File(bad, hex)) << bad;
}

class UpdateRun : public ::testing::Test {
protected:
    void SetUp() override {
        res::RegisterAll();
        platform::SetProgramFolder(dir.path());
        platform::SetDownloadFolder(dir.path() + "cache/");
        platform::WriteProfileString("Options", "update_url", web.Url("/download/mg_update.tar.gz"));
    }
    void TearDown() override {
        testkit::ProcessEvents();
        platform::SetProgramFolder("");
    }
    void Site(const QByteArray& package, const std::string& digest) {
        web.Serve("/download/mg_update.tar.gz", Answer(200, package));
        web.Serve("/download/mg_update.tar.gz.sha256", Answer(200, QByteArray::fromStdString(digest + "  mg_update.tar.gz\n")));
    }
    std::string Package() const { return dir.path() + "cache/mg_update.tar.gz"; }
    bool NoPartFiles() const {
        std::error_code ec;
        for (const auto& e : std::filesystem::directory_iterator(dir.path() + "cache", ec))
            if (e.path().extension() == ".part") return false;
        return true;
    }

    // Runs the downloader; the network is pumped inside its modal loop until the dialog ends.
    int Run(CProgressExDlg& dlg) {
        testkit::Script().Do(res::IDD_PROGRESSEX, [this](CDialog& d) {
            testhttp::PumpUntil([&] { return !d.IsModalRunning(); });
            status = d.GetDlgItemText(res::IDC_UPDATE_STATUS);
            title = d.GetWindowText();
        });
        testkit::Script().Do(res::IDD_INFO, [this](CDialog& d) {
            info = d.GetDlgItemText(res::IDC_MESSAGE);
            d.EndDialog(IDOK);
        });
        return dlg.DoModal();
    }
    bool Opened(int templateId) const {
        const auto& o = testkit::Script().opened;
        return std::find(o.begin(), o.end(), templateId) != o.end();
    }

    testkit::TempSettings settings;
    testkit::TempDir dir;
    testhttp::Responder web;
    std::string status, title, info;
};

TEST_F(UpdateRun, AVerifiedPackageIsNamedToTheUserAndNeverStarted) {
    QByteArray package(70000, '\0');
    for (qsizetype i = 0; i < package.size(); ++i) package[i] = static_cast<char>(i % 253);
    Site(package, platform::Sha256Hex(package.toStdString()));
    CProgressExDlg dlg;
    EXPECT_EQ(Run(dlg), IDOK);
    EXPECT_EQ(dlg.m_verified, Package());
    std::string kept;
    ASSERT_TRUE(platform::ReadFile(Package(), kept));
    EXPECT_EQ(kept, package.toStdString());
    EXPECT_NE(info.find(Package()), std::string::npos) << info;
    EXPECT_EQ(status, "Download complete");
    EXPECT_EQ(title, "Morvanti-Games Update Downloader");
    EXPECT_TRUE(testkit::ShellCalls().opened.empty()); // nothing opened, nothing run
    EXPECT_FALSE(Opened(res::IDD_OK));
}

TEST_F(UpdateRun, AnEmptyPackageWithItsDigestIsAccepted) {
    Site("", platform::Sha256Hex(""));
    CProgressExDlg dlg;
    EXPECT_EQ(Run(dlg), IDOK);
    EXPECT_TRUE(platform::FileExists(Package()));
}

TEST_F(UpdateRun, AnyFailureLeavesNoPackageAndSendsTheUserToTheSite) {
    const QByteArray package = "the real package";
    const std::string good = platform::Sha256Hex(package.toStdString());
    const struct {
        const char* name;
        QByteArray answer;      // the package's
        QByteArray digest;      // the digest file's; empty: 404
        bool unwritable = false;
    } cases[] = {
        {"bad checksum", Answer(200, "a tampered package"), QByteArray::fromStdString(good)},
        {"no checksum published", Answer(200, package), {}},
        {"checksum file holds none", Answer(200, package), "<html>hello</html>"},
        {"package missing", Answer(404, "<html>missing</html>"), QByteArray::fromStdString(good)},
        {"truncated", Answer(200, package, 1000), QByteArray::fromStdString(good)},
        {"no length announced", Answer(200, package, std::nullopt), QByteArray::fromStdString(good)},
        {"folder not writable", Answer(200, package), QByteArray::fromStdString(good), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testkit::ResetAll();
        platform::SetDownloadFolder(dir.path() + "cache/");
        platform::WriteProfileString("Options", "update_url", web.Url("/download/mg_update.tar.gz"));
        std::filesystem::remove_all(dir.path() + "cache");
        if (c.unwritable) dir.Write("cache", "a file where the folder should be");
        else dir.Write("cache/mg_update.tar.gz", "left from an earlier run");
        web.Serve("/download/mg_update.tar.gz", c.answer);
        if (c.digest.isEmpty()) web.Serve("/download/mg_update.tar.gz.sha256", Answer(404, "no"));
        else web.Serve("/download/mg_update.tar.gz.sha256", Answer(200, c.digest + "  mg_update.tar.gz\n"));

        CProgressExDlg dlg;
        EXPECT_EQ(Run(dlg), IDCANCEL);
        EXPECT_TRUE(dlg.m_verified.empty());
        if (!c.unwritable) {
            EXPECT_FALSE(platform::FileExists(Package()));
            EXPECT_FALSE(platform::FileExists(Package() + ".sha256"));
            EXPECT_TRUE(NoPartFiles());
        }
        EXPECT_FALSE(status.empty());
        EXPECT_NE(status, "Download complete");
        EXPECT_TRUE(Opened(res::IDD_OK));
        ASSERT_EQ(testkit::ShellCalls().opened.size(), 1u);
        EXPECT_EQ(testkit::ShellCalls().opened[0].rfind("http", 0), 0u) << testkit::ShellCalls().opened[0];
    }
}

TEST_F(UpdateRun, ClosingTheDialogStopsTheTransferAndLeavesNoPartialFile) {
    web.Serve("/download/mg_update.tar.gz.sha256", Answer(200, QByteArray(64, 'a')));
    web.Hold("/download/mg_update.tar.gz");
    int result = 0;
    {
        CProgressExDlg dlg;
        testkit::Script().Do(res::IDD_PROGRESSEX, [&](CDialog& d) {
            ASSERT_TRUE(testhttp::PumpUntil([&] { return web.Count("/download/mg_update.tar.gz") == 1; }));
            d.PressEscape();
        });
        result = dlg.DoModal();
        EXPECT_TRUE(dlg.m_verified.empty());
    }
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_FALSE(platform::FileExists(Package()));
    EXPECT_TRUE(NoPartFiles());
    EXPECT_FALSE(Opened(res::IDD_OK)); // the user left; no error to report
}

TEST(UpdateAddress, IsASettingWithTheStandInSiteAsDefault) {
    testkit::TempSettings settings;
    EXPECT_EQ(UpdateAddress(), "http://127.0.0.1:12280/download/mg_update.tar.gz");
    platform::WriteProfileString("Options", "update_url", "http://example.invalid/u/pkg.tar.gz");
    EXPECT_EQ(UpdateAddress(), "http://example.invalid/u/pkg.tar.gz");
}

} // namespace
