#pragma once
// Downloading a URL into a file off the GUI thread. The file is written under a temporary name of its
// own (two programs of one user may fetch the same file) and renamed when complete; a non-2xx status,
// a timeout or a size above the cap is a failure.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace platform {

struct DownloadRequest {
    std::string url;
    std::string path;                       // the final file
    int timeoutMs = 30000;                  // longest wait without any data
    std::uint64_t maxBytes = 64u << 20;
    std::uint64_t expectedBytes = 0;        // 0: not announced
    std::function<void(std::uint64_t done, std::uint64_t total)> onProgress; // GUI thread
};

struct DownloadResult {
    bool ok = false;
    int httpStatus = 0;
    std::uint64_t bytes = 0;
    std::string error;
};

class Download {
public:
    using Done = std::function<void(const DownloadResult&)>; // called on the GUI thread
    Download();
    ~Download(); // cancels a transfer still running
    Download(const Download&) = delete;
    Download& operator=(const Download&) = delete;

    // Outcomes, refusals included (a bad address, a transfer already running), arrive later
    // through `done`, never from inside Start.
    void Start(DownloadRequest request, Done done);
    // Stops the transfer and removes its temporary file; `done` is not called.
    void Cancel();
    bool Running() const;

    struct Impl;

private:
    std::unique_ptr<Impl> m_impl;
};

// Aborts every transfer and deletes its network objects at once, without callbacks; the Download
// objects stay usable for their owners' destructors. The program's end calls it.
void EndAllDownloads();

} // namespace platform
