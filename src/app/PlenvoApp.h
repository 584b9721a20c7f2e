#pragma once
// The application object: start-up, the settings store, the window size, the new-version question.
#include <functional>
#include <memory>
#include <string>

#include "platform/DC.h"
#include "platform/Geometry.h"

class CMainFrame;
class CWnd;
class CPlenvoDoc;
class CPlenvoView;

// A font in a given face at the size of the desktop's status-bar font, or at a size asked for.
class CDialogFont {
public:
    explicit CDialogFont(const std::string& faceName);
    virtual ~CDialogFont() = default;
    // height > 0: points; height < 0: character height in pixels; 0: the status-bar font's height.
    void Create(int height);
    void SetHeight(int height) { Create(height); }
    const CFont& GetFont() const { return m_Font; }

    std::string m_strFaceName;
    int m_nHeight = 0;
    int m_nLogicalHeight = 0;
    CFont m_Font;

    // The status-bar font of the desktop this program imitates: 9 points, 12 pixels at 96 dpi.
    static constexpr int kStatusBarFontHeight = -12;
    static constexpr int kPixelsPerInch = 96;
};

// Fonts are values here, so re-creating one never leaves a window with a dead handle.
void SetChildFont(CWnd* window, const CFont* font);

extern CDialogFont g_DialogFont; // every dialog's controls
extern CDialogFont g_TableFont;  // the game drawing

const char* GetBuildNumber();
const char* GetVersionText();
bool IsNewVersionAlerted();

// What the new-version notice file says: the newest build and the version text to show.
struct VersionNotice {
    int build = 0;
    std::string version;
};
VersionNotice ReadVersionNotice(const std::string& path);

// The size of the main window's area below its menu bar from "scale", "ekran" and the screen: the
// whole table of the layout (the original counted its caption and menu in, which cut the table).
CSize MainWindowSize(int scale, int ekran, int screenWidth);

class CPlenvoApp {
public:
    CPlenvoApp();
    virtual ~CPlenvoApp();
    // What the start-up can begin before the application object exists (the resources, the
    // settings' names, the table's pictures read ahead); InitInstance does it when it was not done.
    static void BeforeApplication();
    bool InitInstance();
    // After the message loop: destroys the main window (if still there), the view and the document.
    void ExitInstance();

    CMainFrame* MainFrame() const { return m_pFrame.get(); }
    CPlenvoView* View() const { return m_pView; }
    // Asks the new-version question when the notice calls for it; true when it was asked.
    bool CheckNewVersion();
    // Runs the update downloader after a Yes; the downloader itself comes with the updates.
    std::function<void()> m_runUpdate;

private:
    std::unique_ptr<CPlenvoDoc> m_pDoc;
    std::unique_ptr<CMainFrame> m_pFrame;
    CPlenvoView* m_pView = nullptr;
};
