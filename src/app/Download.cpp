// Background downloads of small files from the web site into the download folder. Nobody waits for
// a transfer: the owners of the files look for them on disk later.
#include <atomic>
#include <cstdio>

#include "app/Main.h"
#include "app/SafeName.h"
#include "platform/App.h"
#include "platform/Download.h"
#include "platform/Log.h"
#include "platform/System.h"

namespace {

struct DownloadArgs {
    std::string address;
    std::string fileName;
    bool onlyIfMissing = false;
};

// The last request stored; each transfer works on its own copy, so a later request cannot change
// one that has begun.
DownloadArgs g_args;
// Set and tested in one step: one transfer at a time, requests made meanwhile are dropped.
std::atomic<bool> g_busy{false};
int g_timeoutMs = 30000;
std::uint64_t g_maxBytes = 4u << 20;

int DownloadThreadProc(DownloadArgs args) {
    return CMain::DownloadFile(args.address, args.fileName, args.onlyIfMissing);
}

} // namespace

void CMain::SetDownloadArgs(const std::string& address, const std::string& fileName, bool onlyIfMissing) {
    g_args = DownloadArgs{address, fileName, onlyIfMissing};
}

bool CMain::StartDownload(const std::string& address, const std::string& fileName, bool onlyIfMissing) {
    SetDownloadArgs(address, fileName, onlyIfMissing);
    return DownloadThreadProc(g_args) != 0;
}

bool CMain::IsDownloadBusy() { return g_busy.load(); }

void CMain::SetDownloadLimits(int timeoutMs, std::uint64_t maxBytes) {
    g_timeoutMs = timeoutMs > 0 ? timeoutMs : 30000;
    g_maxBytes = maxBytes > 0 ? maxBytes : (4u << 20);
}

int CMain::DownloadFile(const std::string& address, const std::string& fileName, bool onlyIfMissing) {
    // The name comes from server text: it must stay one file inside the download folder.
    if (!IsSafeFileName(fileName)) {
        platform::Log("download", "unsafe file name skipped for " + address);
        return 1;
    }
    const std::string folder = platform::DownloadFolder();
    const std::string target = folder + fileName;
    if (onlyIfMissing && platform::FileExists(target)) return 1;
    if (g_busy.exchange(true)) {
        platform::Log("download", "another transfer is running; dropped " + address);
        return 0;
    }
    platform::MakeDirectories(folder);

    platform::DownloadRequest request;
    request.url = address;
    request.path = target;
    request.timeoutMs = g_timeoutMs;
    request.maxBytes = g_maxBytes;
    // One transfer object serves every request, one after the other; the program's end aborts it.
    static platform::Download* transfer = new platform::Download;
    transfer->Start(std::move(request), [target](const platform::DownloadResult& result) {
        // A failed refresh removes the old copy too, so an owner never acts on a stale file.
        if (!result.ok) std::remove(target.c_str());
        g_busy.store(false);
    });
    return 1;
}
