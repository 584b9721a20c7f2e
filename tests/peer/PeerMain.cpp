// morvanti-peer: one client of the real program on the offscreen platform, driven by a script, for
// the end-to-end tests of online play (settings, the login and the modal stack are process-wide, so
// every client is a process of its own).
//   morvanti-peer --port N [--step-ms N] [--total-ms N] [--pace PERCENT] [--from ADDRESS]
//                 [--report-bound] SCRIPT
// --from: the local address its connections leave from (127.0.0.2: another machine to the server).
// --report-bound: the program's own bound of its reports of refused messages; without it every
// refusal is reported and logged, for the tests that read them all.
// --pace: the games' bidding, card and gathering timers at this share of the speed settings'
// quickest (25 unless given). Prints "ok <step>" or "FAIL <step>: <why>" per step; exits 0 only when every
// step passed.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>

#include "PeerRunner.h"
#include "PeerScript.h"
#include "app/MainFrame.h"
#include "app/PlenvoApp.h"
#include "games/table/Reports.h"
#include "platform/App.h"
#include "platform/Keyring.h"
#include "platform/Profile.h"
#include "platform/Socket.h"
#include "platform/System.h"
#include "platform/testkit/TestKit.h"
#include "view/PlenvoView.h"

namespace {

// The watchdog ends a peer that runs past its whole deadline; once the peer has begun to end it
// stands down and is joined, so it can never end the process in the middle of its exit.
class Watchdog {
public:
    explicit Watchdog(int totalMs)
        : m_thread([this, totalMs] {
              std::unique_lock lock(m_mutex);
              if (m_cv.wait_for(lock, std::chrono::milliseconds(totalMs), [this] { return m_standDown; }))
                  return;
              std::printf("FAIL peer: not finished after %d ms\n", totalMs);
              std::fflush(stdout);
              std::_Exit(3);
          }) {}
    ~Watchdog() { StandDown(); }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;
    void StandDown() {
        {
            std::lock_guard lock(m_mutex);
            m_standDown = true;
        }
        m_cv.notify_all();
        if (m_thread.joinable()) m_thread.join();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_standDown = false;
    std::thread m_thread;
};

// Secrets stay in this process: no desktop keyring is asked.
class MemoryKeyring : public platform::KeyringBackend {
public:
    bool Store(const std::string& k, const std::string& s) override {
        m_secrets[k] = s;
        return true;
    }
    bool Read(const std::string& k, std::string& s) override {
        const auto it = m_secrets.find(k);
        if (it == m_secrets.end()) return false;
        s = it->second;
        return true;
    }
    bool Delete(const std::string& k) override { return m_secrets.erase(k) > 0; }
    bool Available() override { return true; }

private:
    std::map<std::string, std::string> m_secrets;
};

int Usage() {
    std::fprintf(stderr, "usage: morvanti-peer --port N [--step-ms N] [--total-ms N] [--pace PERCENT] "
                         "[--from ADDRESS] [--report-bound] SCRIPT\n");
    return 2;
}

// A program folder of this peer's own with the build's data files (the test kit gives each process
// its own download folder).
bool MakeProgramFolder(const std::string& from, const std::string& to) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(to + "files", ec);
    if (ec) return false;
    for (const auto& entry : fs::directory_iterator(from + "files", ec)) {
        if (entry.path().filename() == "download") continue;
        fs::create_symlink(entry.path(), to + "files/" + entry.path().filename().string(), ec);
        if (ec) return false;
    }
    if (fs::exists(from + "Sound")) fs::create_directory_symlink(from + "Sound", to + "Sound", ec);
    return !ec;
}

} // namespace

int main(int argc, char** argv) {
    int port = 0, stepMs = 10000, totalMs = 60000, pace = 25;
    std::string scriptPath, from;
    bool reportBound = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if ((a == "--port" || a == "--step-ms" || a == "--total-ms" || a == "--pace") && i + 1 < argc) {
            const int n = std::atoi(argv[++i]);
            (a == "--port" ? port : a == "--step-ms" ? stepMs : a == "--pace" ? pace : totalMs) = n;
        } else if (a == "--from" && i + 1 < argc) {
            from = argv[++i];
        } else if (a == "--report-bound") {
            reportBound = true;
        } else if (scriptPath.empty() && a.rfind("--", 0) != 0) {
            scriptPath = a;
        } else {
            return Usage();
        }
    }
    if (port <= 0 || port > 65535 || scriptPath.empty() || stepMs <= 0 || totalMs <= 0 || pace < 1 || pace > 100)
        return Usage();
    std::ifstream in(scriptPath);
    std::stringstream text;
    text << in.rdbuf();
    std::vector<PeerStep> steps;
    std::string error;
    if (!in || !ParsePeerScript(text.str(), steps, error)) {
        std::printf("FAIL script: %s\n", error.empty() ? "cannot read it" : error.c_str());
        return 1;
    }

    platform::ClientSocket::SetLocalAddress(from);
    if (!reportBound) table::ReportBound::SetDefaultPerSecond(0);

    // Never hangs: past the whole deadline the process reports and ends.
    Watchdog watchdog(totalMs);

    testkit::InitTestApplication(argc, argv);
    testkit::Clock().realTimePacing = true;
    // Whole games at a pace below the speed menu's quickest; the waits of the script stay as long.
    testkit::Clock().stepTimerPercent = static_cast<unsigned>(pace);
    testkit::Clock().realTimeLimitMs = totalMs;
    MemoryKeyring keyring;
    platform::SetKeyringBackend(&keyring);

    const std::string build = platform::ProgramFolder();
    testkit::TempDir folder;
    if (!MakeProgramFolder(build, folder.path())) {
        std::printf("FAIL peer: no program folder beside %s\n", build.c_str());
        return 1;
    }
    platform::SetProgramFolder(folder.path());
    platform::WriteProfileString("Options", "language", "English");
    // The server list names the loopback server, the current choice.
    platform::WriteProfileString("Options", "server1", "Loopback");
    platform::WriteProfileString("Options", "server1_ip", "127.0.0.1");
    platform::WriteProfileInt("Options", "server1_port", port);
    platform::WriteProfileString("Options", "cserver", "Loopback");

    int rc = 1;
    {
        CPlenvoApp app;
        if (!app.InitInstance()) {
            std::printf("FAIL peer: the program did not start\n");
        } else {
            PeerRunner runner(*app.MainFrame(), *app.View(), std::move(steps), stepMs);
            runner.Start();
            while (!runner.Finished())
                testkit::WaitFor([&] { return runner.Finished(); }, 1000);
            rc = runner.Passed() ? 0 : 1;
            watchdog.StandDown();
            app.View()->m_Socket.Close();
            testkit::ProcessEvents();
        }
        // Before the program's objects go: downloads aborted, the sound thread joined.
        platform::EndBackgroundWork();
    }
    testkit::ProcessEvents();
    platform::SetKeyringBackend(nullptr);
    platform::SetProgramFolder("");
    std::fflush(stdout);
    return rc;
}
