#include "app/PlenvoApp.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "app/Main.h"
#include "app/MainFrame.h"
#include "app/ProgressExDlg.h"
#include "app/PlenvoDoc.h"
#include "app/Random.h"
#include "app/YESNO.h"
#include "platform/App.h"
#include "platform/Log.h"
#include "platform/MessageBox.h"
#include "platform/Profile.h"
#include "platform/System.h"
#include "platform/TextTranslator.h"
#include "res/Resources.h"
#include "view/PlenvoView.h"

CDialogFont g_DialogFont("Arial");
CDialogFont g_TableFont("Arial");

namespace {
bool g_newVersionAlerted = false;
constexpr int kBuildNumber = 482;
} // namespace

CDialogFont::CDialogFont(const std::string& faceName) : m_strFaceName(faceName) { Create(0); }

void CDialogFont::Create(int height) {
    int pixelHeight;
    if (height > 0) {
        m_nHeight = height;
        // Points to a character height, rounded as the desktop's multiply-divide rounds.
        pixelHeight = -((height * kPixelsPerInch + 36) / 72);
    } else if (height < 0) {
        m_nHeight = height;
        pixelHeight = height;
    } else {
        m_nHeight = kStatusBarFontHeight;
        pixelHeight = kStatusBarFontHeight;
    }
    const long long scaled = static_cast<long long>(m_nHeight) * kPixelsPerInch;
    const long long rounded = scaled >= 0 ? (scaled + 36) / 72 : -((-scaled + 36) / 72);
    m_nLogicalHeight = static_cast<int>(-rounded);
    m_Font = CFont(m_strFaceName, pixelHeight, FW_NORMAL);
}

void SetChildFont(CWnd* window, const CFont* font) {
    if (window && font) window->SetFont(*font, true);
}

const char* GetBuildNumber() { return "482"; }
const char* GetVersionText() { return "5.34"; }
bool IsNewVersionAlerted() { return g_newVersionAlerted; }

VersionNotice ReadVersionNotice(const std::string& path) {
    VersionNotice notice;
    std::ifstream in(path, std::ios::binary);
    if (!in) return notice;
    std::string line;
    while (std::getline(in, line)) {
        if (line.size() > 4095) line.resize(4095);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.find("veralert.ver=") != std::string::npos) {
            notice.build = line.size() > 13 ? std::atoi(line.c_str() + 13) : 0;
        }
        if (line.find("current.ver=") != std::string::npos) {
            notice.version = line.size() > 12 ? line.substr(12) : std::string();
        }
    }
    return notice;
}

CSize MainWindowSize(int scale, int ekran, int screenWidth) {
    if (ekran == 0 && screenWidth > scale * 10.23) ekran = 2;
    if (ekran == 2) return {static_cast<int>(scale * 10.24), static_cast<int>(scale * 7.4)};
    return {static_cast<int>(scale * 7.98), static_cast<int>(scale * 5.32)};
}

CPlenvoApp::CPlenvoApp() {
    // Assertion reports stay off and no fault translator is installed (see SeException.h).
    m_runUpdate = [] { RunUpdateDownloader(); };
}

CPlenvoApp::~CPlenvoApp() = default;

void CPlenvoApp::BeforeApplication() {
    static bool done = false;
    if (done) return;
    done = true;
    res::RegisterAll();
    platform::SetTextTranslator(&CMain::Tr);
    platform::SetAppTitle(res::String(res::IDS_APP_TITLE));
    platform::SetRegistryKey("Morvanti Games");
    platform::SetProfileName(res::String(res::IDS_APP_TITLE));
    // The table's pictures are read while the connection to the display, the window and its menus
    // are made. Before the application the screen is not known: a wide one is assumed, and the
    // panel pieces a narrow screen does not show are let go unused.
    CMain::ReadAheadFirstPaint();
}

bool CPlenvoApp::InitInstance() {
    BeforeApplication();
    CPicture::WakeDecoders();
    m_pDoc = std::make_unique<CPlenvoDoc>();
    if (!m_pDoc->OnNewDocument()) return false;
    m_pFrame = std::make_unique<CMainFrame>();
    const bool made = m_pFrame->LoadFrame();
    CPicture::EndReadAhead();
    if (!made) return false;
    m_pView = m_pFrame->View();
    platform::SetMainWindow(m_pFrame.get());

    const int scale = std::max(1, platform::GetProfileInt("Options", "scale", 100));
    const int ekran = platform::GetProfileInt("Options", "ekran", 0);
    auto& sys = platform::System();
    const CSize size = MainWindowSize(scale, ekran, sys.ScreenWidth());
    m_pFrame->SetClientSize(size.cx, size.cy);
    m_pFrame->ShowWindow(SW_SHOW);
    m_pFrame->BringWindowToTop();
    m_pFrame->CenterWindow();

    CheckNewVersion();
    return true;
}

void CPlenvoApp::ExitInstance() {
    if (m_pFrame && platform::MainWindow() == m_pFrame.get()) platform::SetMainWindow(nullptr);
    m_pView = nullptr;
    m_pFrame.reset();
    m_pDoc.reset();
    platform::EndBackgroundWork();
}

bool CPlenvoApp::CheckNewVersion() {
    const VersionNotice notice = ReadVersionNotice(platform::DownloadFolder() + "newveralert");
    if (notice.build <= kBuildNumber || notice.version.empty()) return false;
    const int last = platform::GetProfileInt("Options", "lastVerAlert", 0);
    const int draw = rnd::Below(100);
    if (!(last < notice.build || draw == 5)) return false;

    g_newVersionAlerted = true;
    std::string question =
        CMain::Tr("There is a newer version of Morvanti Games: (ver). Do you want to install it?");
    for (std::size_t at; (at = question.find("(ver)")) != std::string::npos;)
        question.replace(at, 5, notice.version);
    // Stored before the answer: a declined version comes back only by the one-in-a-hundred chance.
    platform::WriteProfileInt("Options", "lastVerAlert", notice.build);
    CYESNO box;
    box.SetText(question);
    const int answer = box.DoModal();
    g_newVersionAlerted = false;
    if (answer == IDOK) {
        if (m_runUpdate) m_runUpdate();
        else platform::Log("update", "the update downloader is not available in this build");
    }
    return true;
}
