// Downloads against a small HTTP responder on the loopback address.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <vector>

#include "platform/App.h"
#include "platform/Download.h"
#include "platform/Log.h"
#include "platform/System.h"
#include "platform/testkit/TestKit.h"
#include "tests/support/HttpResponder.h"

namespace {

using testhttp::Answer;
using testhttp::PumpUntil;

// Answers every request with the same canned bytes, then closes; "silent" never answers.
class Responder : public testhttp::Responder {
public:
    explicit Responder(QByteArray answer, bool silent = false) {
        if (silent) HoldAll();
        else ServeAny(std::move(answer));
    }
    std::string Url(const std::string& path = "/newveralert") const { return testhttp::Responder::Url(path); }
};

platform::DownloadRequest Req(const std::string& url, const std::string& path) {
    platform::DownloadRequest r;
    r.url = url;
    r.path = path;
    return r;
}

class DownloadTest : public ::testing::Test {
protected:
    void SetUp() override {
        target = dir.Write("newveralert", "old notice");
        platform::SetLogCapture(&log);
    }
    void TearDown() override { platform::SetLogCapture(nullptr); }

    // Runs one download to its end.
    platform::DownloadResult Run(platform::DownloadRequest request) {
        std::optional<platform::DownloadResult> result;
        download.Start(std::move(request), [&](const platform::DownloadResult& r) { result = r; });
        EXPECT_TRUE(PumpUntil([&] { return result.has_value(); }));
        return result.value_or(platform::DownloadResult{});
    }
    std::string Content(const std::string& path) const {
        std::string text;
        platform::ReadFile(path, text);
        return text;
    }
    // The temporary files in the folder.
    std::vector<std::string> Parts() const {
        std::vector<std::string> parts;
        for (const auto& e : std::filesystem::directory_iterator(dir.path()))
            if (e.path().extension() == ".part") parts.push_back(e.path().filename().string());
        return parts;
    }

    testkit::TempDir dir;
    std::string target;
    platform::Download download;
    std::string log;
};

TEST_F(DownloadTest, ACompleteTransferReplacesTheFileAndReportsProgress) {
    Responder web(Answer(200, "veralert.ver=483\ncurrent.ver=5.35\n"));
    std::vector<std::pair<std::uint64_t, std::uint64_t>> progress;
    platform::DownloadRequest request = Req(web.Url(), target);
    request.onProgress = [&](std::uint64_t done, std::uint64_t total) { progress.emplace_back(done, total); };

    const auto r = Run(request);
    EXPECT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.httpStatus, 200);
    EXPECT_EQ(r.bytes, 34u);
    EXPECT_EQ(Content(target), "veralert.ver=483\ncurrent.ver=5.35\n");
    EXPECT_TRUE(Parts().empty());
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), std::make_pair(std::uint64_t{34}, std::uint64_t{34}));
    EXPECT_TRUE(web.Received().startsWith("GET /newveralert HTTP/1.1\r\n")) << web.Received().constData();
    EXPECT_FALSE(download.Running());
}

TEST_F(DownloadTest, AFailedTransferLeavesTheOldFileAndNoTemporaryFile) {
    const struct {
        const char* name;
        QByteArray answer;
        bool silent;
        std::uint64_t maxBytes;
        std::uint64_t expectedBytes;
        int status;
        const char* error;
    } cases[] = {
        {"not found", Answer(404, "<html>missing</html>"), false, 1000, 0, 404, "HTTP status 404"},
        {"server error", Answer(500, ""), false, 1000, 0, 500, "HTTP status 500"},
        {"truncated body", Answer(200, "only ten b", 100), false, 1000, 0, 200, ""},
        {"no answer", {}, true, 1000, 0, 0, "timed out"},
        {"above the cap", Answer(200, "0123456789"), false, 5, 0, 200, "above the cap"},
        {"not what was announced", Answer(200, "0123456789"), false, 1000, 12, 200, "expected 12"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Responder web(c.answer, c.silent);
        platform::DownloadRequest request = Req(web.Url(), target);
        request.timeoutMs = 300;
        request.maxBytes = c.maxBytes;
        request.expectedBytes = c.expectedBytes;
        const auto r = Run(request);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.httpStatus, c.status);
        EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
        EXPECT_EQ(Content(target), "old notice");
        EXPECT_TRUE(Parts().empty());
    }
    EXPECT_NE(log.find("[download] "), std::string::npos);
}

TEST_F(DownloadTest, RequestsThatCannotStartFailThroughTheCallbackLater) {
    Responder web(Answer(200, "x"));
    const struct {
        std::string url;
        std::string path;
        const char* error;
    } cases[] = {
        {"ftp://127.0.0.1/file", target, "not a web address"},
        {"file:///etc/passwd", target, "not a web address"},
        {web.Url(), dir.path() + "no/such/folder/file", "cannot write"},
    };
    for (const auto& c : cases) {
        bool called = false;
        platform::DownloadResult result;
        download.Start(Req(c.url, c.path),
                       [&](const platform::DownloadResult& r) { called = true, result = r; });
        EXPECT_FALSE(called) << "never from inside Start: " << c.url;
        ASSERT_TRUE(PumpUntil([&] { return called; }));
        EXPECT_FALSE(result.ok);
        EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
    }
}

TEST_F(DownloadTest, CancelStopsTheTransferWithoutCallback) {
    Responder web({}, true);
    bool called = false;
    download.Start(Req(web.Url(), target), [&](const platform::DownloadResult&) { called = true; });
    EXPECT_TRUE(download.Running());
    ASSERT_TRUE(PumpUntil([&] { return !web.Received().isEmpty(); }));

    std::optional<platform::DownloadResult> second;
    download.Start(Req(web.Url(), target), [&](const platform::DownloadResult& r) { second = r; });
    ASSERT_TRUE(PumpUntil([&] { return second.has_value(); }));
    EXPECT_NE(second->error.find("another download is running"), std::string::npos) << second->error;

    download.Cancel();
    EXPECT_FALSE(download.Running());
    PumpUntil([] { return false; }, 50);
    EXPECT_FALSE(called);
    EXPECT_TRUE(Parts().empty());
    EXPECT_EQ(Content(target), "old notice");
}

TEST_F(DownloadTest, TwoProgramsFetchingOneFileEachWriteTheirOwnTemporaryFile) {
    // Two programs of one user share the download folder; here two transfers stand for them.
    testhttp::Responder web;
    web.Hold("/server.inp");
    web.Serve("/server.inp", Answer(200, "Server1\n"));
    platform::Download other;
    std::optional<platform::DownloadResult> first, second;
    download.Start(Req(web.Url("/server.inp"), target),
                   [&](const platform::DownloadResult& r) { first = r; });
    other.Start(Req(web.Url("/server.inp"), target), [&](const platform::DownloadResult& r) { second = r; });
    ASSERT_TRUE(PumpUntil([&] { return web.Count("/server.inp") == 2; }));
    const auto parts = Parts();
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_NE(parts[0], parts[1]);

    web.Release();
    ASSERT_TRUE(PumpUntil([&] { return first && second; }));
    EXPECT_TRUE(first->ok) << first->error;
    EXPECT_TRUE(second->ok) << second->error;
    EXPECT_EQ(Content(target), "Server1\n");
    EXPECT_TRUE(Parts().empty());
}

// A loopback port that takes connections into its backlog and never answers them.
class SilentPort {
public:
    SilentPort() {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        if (m_fd >= 0 && ::bind(m_fd, reinterpret_cast<sockaddr*>(&a), len) == 0 && ::listen(m_fd, 8) == 0 &&
            ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&a), &len) == 0)
            m_port = ntohs(a.sin_port);
    }
    ~SilentPort() {
        if (m_fd >= 0) ::close(m_fd);
    }
    SilentPort(const SilentPort&) = delete;
    SilentPort& operator=(const SilentPort&) = delete;
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(m_port) + "/newveralert"; }
    int port() const { return m_port; }

private:
    int m_fd = -1;
    int m_port = 0;
};

TEST_F(DownloadTest, TheProgramsEndAbortsATransferAtOnceWithoutCallback) {
    SilentPort silent;
    ASSERT_NE(silent.port(), 0);
    bool called = false;
    download.Start(Req(silent.Url(), target), [&](const platform::DownloadResult&) { called = true; });
    PumpUntil([] { return false; }, 100); // connected, the request sent, no answer
    ASSERT_TRUE(download.Running());
    platform::EndAllDownloads();
    EXPECT_FALSE(download.Running());
    EXPECT_TRUE(Parts().empty());
    EXPECT_EQ(Content(target), "old notice");
    PumpUntil([] { return false; }, 50);
    EXPECT_FALSE(called);
}

// The real end of a process, in a child: a transfer to an address that never answers is running
// when the program quits, and the process ends with its code, not in Qt's network thread.
TEST(DownloadAtExit, TheProcessEndsCleanlyWhileATransferWaitsForAnAnswer) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            SilentPort silent;
            testkit::TempDir dir;
            // Owned as the program's own objects are, going with the process's statics.
            static platform::Download transfer;
            transfer.Start(Req(silent.Url(), dir.path() + "newveralert"),
                           [](const platform::DownloadResult&) {
                               std::_Exit(4); // no outcome is reported at the end
                           });
            PumpUntil([] { return false; }, 150);
            if (!transfer.Running()) std::_Exit(5);
            platform::ExitProcess(0);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
