#pragma once
// The update downloader: fetches the update package from the web site with its published SHA-256,
// shows the progress, and tells the user where the checked package is. Nothing downloaded is ever
// started by the program.
#include <cstdint>
#include <memory>
#include <string>

#include "app/Picture.h"
#include "platform/Dialog.h"

namespace platform {
class Download;
struct DownloadResult;
} // namespace platform

// The figures shown while the package arrives.
struct UpdateFigures {
    int percent = 0;
    std::uint64_t doneKb = 0;
    std::uint64_t totalKb = 0;
    double rate = 0; // kb per second
};
// No total yet gives 0 %; within the first second the amount so far counts as the rate.
UpdateFigures ComputeUpdateFigures(std::uint64_t done, std::uint64_t total, std::uint64_t elapsedSeconds);
// "name - 41% | 512kb/1220kb @ 85.3Kb/sec"
std::string UpdateTitle(const std::string& displayName, const UpdateFigures& figures);
std::string FormatRate(double rate); // "%0.1f"
// A name of 23 characters or more is cut to 20 plus "...".
std::string UpdateDisplayName(const std::string& fileName);
// The package's address: the deployment's "update_url" setting.
std::string UpdateAddress();
constexpr const char* kDefaultUpdateAddress = "http://127.0.0.1:12280/download/mg_update.tar.gz";
// The digest file beside the package: its first word is the 64 hex digits (sha256sum's format).
// False when the text holds no such word; `hex` comes back in lower case.
bool ParseSha256File(const std::string& text, std::string& hex);

class CProgressExDlg : public CDialog {
public:
    explicit CProgressExDlg(CWnd* parent = nullptr);
    ~CProgressExDlg() override;

    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    // Starts the transfer: first the digest, then the package.
    void OnGetFile();
    void OnDrawItem(int id, CDC& dc, const CRect& rc, bool selected, bool focused, bool disabled) override;

    CProgressCtrl* m_progress = nullptr;
    CPicture m_hIcon; // the application icon

    // Read from the settings by the constructor; a test may change them before DoModal.
    std::string m_address;
    int m_timeoutMs = 60000;
    std::uint64_t m_maxBytes = 256u << 20;

    // Where the package and its digest are kept: the download folder + the address's last part.
    std::string PackagePath() const;
    std::string DigestPath() const { return PackagePath() + ".sha256"; }
    // After the run: the checked package, or empty when the update failed.
    std::string m_verified;

private:
    void OnDigest(const platform::DownloadResult& result);
    void OnPackage(const platform::DownloadResult& result);
    void OnProgress(std::uint64_t done, std::uint64_t total);
    void Fail(const std::string& why);
    void Succeed();
    void ResetDisplay();
    // Runs `fn` from the event loop, not inside a transfer's callback; dropped once the dialog is gone.
    template <class F> void Later(F fn);

    std::string m_fileName;
    std::string m_displayName;
    std::string m_digest;
    std::uint64_t m_startMs = 0;
    std::uint64_t m_announced = 0;
    std::unique_ptr<platform::Download> m_transfer;
    std::shared_ptr<CProgressExDlg*> m_alive;
};

// Runs the downloader as the application's main window, then ends the program: a new version is
// installed by the user from the package, not by this run.
void RunUpdateDownloader();
