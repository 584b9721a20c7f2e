#include "app/ProgressExDlg.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdio>

#include "app/INFO.h"
#include "app/Main.h"
#include "app/OK.h"
#include "app/SafeName.h"
#include "platform/App.h"
#include "platform/Download.h"
#include "platform/Hash.h"
#include "platform/Log.h"
#include "platform/Profile.h"
#include "platform/Shell.h"
#include "platform/System.h"
#include "res/UpdateDialogs.h"

namespace {

constexpr const char* kTitle = "Morvanti-Games Update Downloader";
constexpr std::uint64_t kMaxDigestBytes = 4096;

// The last part of an address's path, without a query or fragment.
std::string FileNameOf(const std::string& address) {
    std::string path = address.substr(0, address.find_first_of("?#"));
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

UpdateFigures ComputeUpdateFigures(std::uint64_t done, std::uint64_t total, std::uint64_t elapsedSeconds) {
    UpdateFigures f;
    f.doneKb = done / 1024;
    f.totalKb = total / 1024;
    if (total > 0) f.percent = static_cast<int>(std::min<std::uint64_t>(done * 100 / total, 100));
    f.rate = static_cast<double>(f.doneKb) / static_cast<double>(std::max<std::uint64_t>(elapsedSeconds, 1));
    return f;
}

std::string FormatRate(double rate) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%0.1f", rate);
    return buf;
}

std::string UpdateTitle(const std::string& displayName, const UpdateFigures& f) {
    return displayName + " - " + std::to_string(f.percent) + "% | " + std::to_string(f.doneKb) + "kb/" +
           std::to_string(f.totalKb) + "kb @ " + FormatRate(f.rate) + "Kb/sec";
}

std::string UpdateDisplayName(const std::string& fileName) {
    return fileName.size() >= 23 ? fileName.substr(0, 20) + "..." : fileName;
}

std::string UpdateAddress() {
    return platform::GetProfileString("Options", "update_url", kDefaultUpdateAddress);
}

bool ParseSha256File(const std::string& text, std::string& hex) {
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    std::size_t end = i;
    while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end]))) ++end;
    if (end - i != 64) return false;
    std::string word = text.substr(i, 64);
    for (char& c : word) {
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    hex = word;
    return true;
}

CProgressExDlg::CProgressExDlg(CWnd* parent)
    : CDialog(res::IDD_PROGRESSEX, parent), m_address(UpdateAddress()),
      m_alive(std::make_shared<CProgressExDlg*>(this)) {
    m_hIcon.Load(CMain::GetAppDir() + "files/icons/" + std::to_string(res::IDI_APPICON) + ".png");
}

CProgressExDlg::~CProgressExDlg() {
    m_alive.reset();
    // A transfer still running (the dialog was closed) goes with its temporary file.
    m_transfer.reset();
}

void CProgressExDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    m_progress = Item<CProgressCtrl>(res::IDC_UPDATE_PROGRESS);
}

bool CProgressExDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetDlgItemText(res::IDC_UPDATE_FILE_LABEL, CMain::Tr("File:"));
    SetDlgItemText(res::IDC_UPDATE_FILE, m_address);
    OnGetFile();
    return true;
}

void CProgressExDlg::OnDrawItem(int id, CDC& dc, const CRect& rc, bool, bool, bool) {
    if (id == res::IDC_UPDATE_ICON) m_hIcon.Show(&dc, rc);
}

std::string CProgressExDlg::PackagePath() const {
    return platform::DownloadFolder() + m_fileName;
}

template <class F> void CProgressExDlg::Later(F fn) {
    std::weak_ptr<CProgressExDlg*> alive = m_alive;
    platform::PostToGuiThread([alive, fn = std::move(fn)]() mutable {
        if (auto dlg = alive.lock(); dlg && (*dlg)->IsModalRunning()) fn();
    });
}

void CProgressExDlg::OnGetFile() {
    SetDlgItemText(res::IDC_UPDATE_STATUS, CMain::Tr("Requesting file"));
    m_fileName = FileNameOf(m_address);
    if (!IsSafeFileName(m_fileName)) {
        m_fileName.clear();
        Fail("the update address names no file: " + m_address);
        return;
    }
    m_displayName = UpdateDisplayName(m_fileName);
    // Nothing of an earlier run may pass for this one's package.
    std::remove(PackagePath().c_str());
    std::remove(DigestPath().c_str());
    platform::MakeDirectories(platform::DownloadFolder());

    if (!m_transfer) m_transfer = std::make_unique<platform::Download>();
    platform::DownloadRequest request;
    request.url = m_address + ".sha256";
    request.path = DigestPath();
    request.timeoutMs = m_timeoutMs;
    request.maxBytes = kMaxDigestBytes;
    m_transfer->Start(std::move(request), [this](const platform::DownloadResult& r) { OnDigest(r); });
}

void CProgressExDlg::OnDigest(const platform::DownloadResult& result) {
    if (!result.ok) {
        Fail("no checksum for the update: " + result.error);
        return;
    }
    std::string text;
    if (!platform::ReadFile(DigestPath(), text, kMaxDigestBytes) || !ParseSha256File(text, m_digest)) {
        Fail("the update's checksum file holds no SHA-256");
        return;
    }
    SetDlgItemText(res::IDC_UPDATE_STATUS, CMain::Tr("Downloading..."));
    m_startMs = platform::TickCount();
    m_announced = 0;
    platform::DownloadRequest request;
    request.url = m_address;
    request.path = PackagePath();
    request.timeoutMs = m_timeoutMs;
    request.maxBytes = m_maxBytes;
    request.onProgress = [this](std::uint64_t done, std::uint64_t total) { OnProgress(done, total); };
    m_transfer->Start(std::move(request), [this](const platform::DownloadResult& r) { OnPackage(r); });
}

void CProgressExDlg::OnProgress(std::uint64_t done, std::uint64_t total) {
    if (total != m_announced && m_progress)
        m_progress->SetRange(0, static_cast<int>(std::min<std::uint64_t>(total, INT_MAX)));
    m_announced = total;
    if (m_progress) m_progress->SetPos(static_cast<int>(std::min<std::uint64_t>(done, INT_MAX)));
    const std::uint64_t elapsed = (platform::TickCount() - m_startMs) / 1000;
    const UpdateFigures f = ComputeUpdateFigures(done, total, elapsed);
    SetDlgItemText(res::IDC_UPDATE_RATE, FormatRate(f.rate) + "kb/sec");
    SetWindowText(UpdateTitle(m_displayName, f));
    SetDlgItemText(res::IDC_UPDATE_PERCENT, std::to_string(f.percent) + "%");
    SetDlgItemText(res::IDC_UPDATE_AMOUNT, CMain::Tr("Downloaded") + " : " + std::to_string(f.doneKb) +
                                               "kb/" + std::to_string(f.totalKb) + "kb");
}

void CProgressExDlg::OnPackage(const platform::DownloadResult& result) {
    if (!result.ok) {
        Fail(result.error);
        return;
    }
    // The length must have been announced and met: a cut connection never passes for a package.
    if (result.bytes > 0 && m_announced != result.bytes) {
        Fail("the site did not announce the update's length");
        return;
    }
    std::string actual;
    if (!platform::Sha256OfFile(PackagePath(), actual)) {
        Fail("cannot read " + PackagePath());
        return;
    }
    if (actual != m_digest) {
        Fail("the update does not match its published SHA-256");
        return;
    }
    Succeed();
}

void CProgressExDlg::ResetDisplay() {
    SetDlgItemText(res::IDC_UPDATE_AMOUNT, CMain::Tr("Downloaded") + " : ");
    SetWindowText(kTitle);
    SetDlgItemText(res::IDC_UPDATE_PERCENT, "0%");
    SetDlgItemText(res::IDC_UPDATE_RATE, "0kb/sec");
}

void CProgressExDlg::Fail(const std::string& why) {
    platform::Log("update", why);
    SetDlgItemText(res::IDC_UPDATE_STATUS, why.substr(0, 255));
    if (m_transfer) m_transfer->Cancel();
    if (!m_fileName.empty()) {
        std::remove(PackagePath().c_str());
        std::remove(DigestPath().c_str());
    }
    m_verified.clear();
    std::string page = CMain::Tr("downloads_online");
    if (!platform::IsAllowedPageAddress(page)) page = m_address.substr(0, m_address.rfind('/') + 1);
    // The message box runs its own loop: not from inside the transfer's callback.
    Later([this, page] {
        COK box;
        box.SetText(CMain::Tr("Automatic Update Error. Please download the latest version of the game from the site."));
        box.DoModal();
        platform::OpenWebPage(page);
        EndDialog(IDCANCEL);
    });
}

void CProgressExDlg::Succeed() {
    ResetDisplay();
    SetDlgItemText(res::IDC_UPDATE_STATUS, CMain::Tr("Download complete"));
    m_verified = PackagePath();
    platform::Log("update", "verified " + m_verified);
    // Nothing downloaded is started: the user installs the checked package.
    Later([this] {
        CINFO box;
        box.SetText(CMain::Tr("The update has been downloaded and checked. Install it from:") + "\n" + m_verified);
        box.DoModal();
        EndDialog(IDOK);
    });
}

void RunUpdateDownloader() {
    CWnd* previous = platform::MainWindow();
    {
        CProgressExDlg dlg;
        platform::SetMainWindow(&dlg);
        dlg.DoModal();
    }
    platform::SetMainWindow(previous);
    platform::Quit(0);
}
