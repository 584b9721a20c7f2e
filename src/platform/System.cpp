#include "platform/System.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <system_error>

#include "platform/EventLoop.h"

namespace platform {
namespace {

std::uint32_t Fnv1a(const std::string& s) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : s) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

std::string HostName() {
    char buf[256] = {};
    if (gethostname(buf, sizeof buf - 1) != 0) return {};
    return buf;
}

// The 128-bit machine id folded into 32 bits; the host name's hash when there is none.
std::uint32_t MachineSerial() {
    std::ifstream in("/etc/machine-id");
    std::string id;
    std::getline(in, id);
    std::uint32_t folded = 0;
    int digits = 0;
    for (char c : id) {
        if (!std::isxdigit(static_cast<unsigned char>(c))) continue;
        const std::uint32_t v =
            static_cast<std::uint32_t>(std::isdigit(static_cast<unsigned char>(c))
                                           ? c - '0'
                                           : std::tolower(static_cast<unsigned char>(c)) - 'a' + 10);
        folded ^= v << ((digits % 8) * 4);
        ++digits;
    }
    if (digits >= 8 && folded != 0) return folded;
    return Fnv1a(HostName());
}

class RealSystem : public SystemFacts {
public:
    std::string UserName() override {
        if (const passwd* pw = getpwuid(geteuid()); pw && pw->pw_name && *pw->pw_name) return pw->pw_name;
        const char* user = std::getenv("USER");
        return user ? user : "";
    }
    std::string ComputerName() override { return HostName(); }
    std::uint32_t VolumeSerial() override {
        static const std::uint32_t serial = MachineSerial();
        return serial;
    }
    std::int64_t UtcSeconds() override {
        using namespace std::chrono;
        return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
    }
    int ScreenWidth() override {
        const QScreen* s = Screen();
        return s ? s->size().width() : 1024;
    }
    int ScreenHeight() override {
        const QScreen* s = Screen();
        return s ? s->size().height() : 768;
    }
    // The window decorations belong to the window manager; these are the usual sizes of a caption
    // button and a menu bar row.
    int CaptionHeight() override { return 22; }
    int MenuBarHeight() override { return 20; }

private:
    static const QScreen* Screen() {
        return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::primaryScreen()
                                                                            : nullptr;
    }
};

RealSystem& Real() {
    static RealSystem real;
    return real;
}

SystemFacts* g_facts = nullptr;

std::mutex g_folderMutex;
std::string g_folder; // empty: the executable's folder
std::string g_downloads; // empty: the user's cache folder

std::string WithSlash(std::string folder) {
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

std::string ExecutableFolder() {
    if (QCoreApplication::instance()) return WithSlash(QCoreApplication::applicationDirPath().toStdString());
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return WithSlash(std::filesystem::current_path(ec).string());
    return WithSlash(exe.parent_path().string());
}

} // namespace

SystemFacts& System() {
    return g_facts ? *g_facts : Real();
}

void SetSystemFacts(SystemFacts* facts) {
    g_facts = facts;
}

std::string ProgramFolder() {
    std::lock_guard lock(g_folderMutex);
    if (g_folder.empty()) g_folder = ExecutableFolder();
    return g_folder;
}

void SetProgramFolder(const std::string& folder) {
    std::lock_guard lock(g_folderMutex);
    g_folder = folder.empty() ? std::string() : WithSlash(folder);
}

std::string DownloadFolder() {
    {
        std::lock_guard lock(g_folderMutex);
        if (!g_downloads.empty()) return g_downloads;
    }
    // XDG_CACHE_HOME when set, else ~/.cache
    std::string cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation).toStdString();
    if (cache.empty()) cache = QDir::homePath().toStdString() + "/.cache";
    return WithSlash(cache) + "morvanti-games/";
}

void SetDownloadFolder(const std::string& folder) {
    std::lock_guard lock(g_folderMutex);
    g_downloads = folder.empty() ? std::string() : WithSlash(folder);
}

std::uint64_t TickCount() {
    return Events().NowMs();
}

bool FileExists(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    ::close(fd);
    return regular;
}

bool ReadFile(const std::string& path, std::string& out, std::size_t maxBytes) {
    out.clear();
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return false;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec || size > maxBytes) return false;
    out.resize(static_cast<std::size_t>(size));
    in.read(out.data(), static_cast<std::streamsize>(out.size()));
    out.resize(static_cast<std::size_t>(in.gcount()));
    return !in.bad();
}

bool MakeDirectories(const std::string& path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    return std::filesystem::is_directory(path, ec);
}

} // namespace platform
