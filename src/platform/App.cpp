// The process: the GUI application, its main window and its ends.
#include "platform/App.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QIconEngine>
#include <QMetaObject>
#include <QPointer>
#include <QProxyStyle>
#include <QSocketNotifier>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

#include <fontconfig/fontconfig.h>

#include "platform/Download.h"
#include "platform/Log.h"
#include "platform/Profile.h"
#include "platform/Sound.h"
#include "platform/Wnd.h"
#include "platform/qt/QtWnd.h"

namespace platform {
namespace {
CWnd* g_main = nullptr;
bool g_running = false;
bool g_quit = false;
int g_code = 0;

// The fonts: fontconfig's configuration, and then Qt's list of the fonts made from it once the
// application exists, are read on a thread of their own beside the main thread's start-up. Qt
// guards its font list with a lock of its own, so a text measured before the thread is done is
// still right; the main thread waits for the thread where it first measures text.
std::thread g_fonts;
std::promise<void> g_appMade;

void ReadFonts(std::shared_future<void> appMade) {
    FcInit();
    appMade.wait();
    (void)QFontDatabase::families();
}

// A style icon read from its file when first drawn or measured.
class DeferredStyleIcon : public QIconEngine {
public:
    DeferredStyleIcon(QStyle* style, QStyle::StandardPixmap which) : m_style(style), m_which(which) {}
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        Real().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Real().pixmap(size, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Real().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Real().availableSizes(mode, state);
    }
    QIconEngine* clone() const override { return new DeferredStyleIcon(*this); }

private:
    const QIcon& Real() {
        if (!m_read) {
            m_read = true;
            if (m_style) m_real = m_style->standardIcon(m_which);
        }
        return m_real;
    }
    QPointer<QStyle> m_style;
    QStyle::StandardPixmap m_which;
    bool m_read = false;
    QIcon m_real;
};

// The desktop's own style, except that the menu bar's overflow button gets its icon when it is first
// drawn: reading that picture as the menu bar is built wakes every image plugin Qt has, a sixth of
// the start-up, and a menu that fits the window never shows the button.
// SIGTERM (a session's end, `kill`) takes the Exit command's road on the GUI thread: the handler
// only writes a byte, which the loop reads when it next runs (also inside a modal loop).
int g_termPipe[2] = {-1, -1};

void OnTermSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(g_termPipe[1], &byte, 1);
}

void WatchTermSignal() {
    if (g_termPipe[0] >= 0) return;
    if (::pipe2(g_termPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        Log("app", "no pipe for SIGTERM: it ends the process by the system's default");
        return;
    }
    auto* notifier =
        new QSocketNotifier(g_termPipe[0], QSocketNotifier::Read, qApp); // lives with the process
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
        Log("app", "SIGTERM: ending as the Exit command does");
        ExitProcess(0);
    });
    struct sigaction sa {};
    sa.sa_handler = OnTermSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &sa, nullptr);
}

class StartStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override {
        if (which == SP_ToolBarHorizontalExtensionButton || which == SP_ToolBarVerticalExtensionButton)
            return QIcon(new DeferredStyleIcon(baseStyle(), which));
        return QProxyStyle::standardIcon(which, option, widget);
    }
};
} // namespace

int RunApplication(int argc, char** argv, const std::function<bool()>& init) {
    static int s_argc = 0;
    if (!qApp) {
        s_argc = argc;
        // Reading the fonts is the menu bar's largest cost: it goes on beside the connection to the
        // display, which mostly waits, and beside the program's own start until the menu bar.
        g_fonts = std::thread(ReadFonts, g_appMade.get_future().share());
        // The frame's menu bar is always the window's own: asking the desktop for a global menu bar
        // (over D-Bus, as the first menu bar is made) would hold the start-up for a round trip.
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
        new QApplication(s_argc, argv); // lives to the end of the process: Exit ends it without clean-up
        g_appMade.set_value();
    }
    QApplication::setQuitOnLastWindowClosed(false); // the main window decides, not the last window
    WatchTermSignal();
    static bool styled = false;
    if (!styled) {
        styled = true;
        QApplication::setStyle(new StartStyle);
    }
    QFont font("Liberation Sans");                  // menus and boxes look the same on every desktop
    font.setPixelSize(12);
    QApplication::setFont(font);
    g_quit = false;
    g_code = 0;
    bool ok = false;
    GuardedCall("init", [&] { ok = init ? init() : true; });
    if (!ok || g_quit || (g_main && !g_main->IsWindow())) {
        EndBackgroundWork();
        return ok ? g_code : 1;
    }
    g_running = true;
    int code = QApplication::exec();
    g_running = false;
    EndBackgroundWork();
    return g_quit ? g_code : code;
}

void AwaitFonts() {
    if (g_fonts.joinable() && g_fonts.get_id() != std::this_thread::get_id()) g_fonts.join();
}

void EndBackgroundWork() {
    AwaitFonts();
    EndAllDownloads();
    EndSound();
}

void SetMainWindow(CWnd* wnd) {
    g_main = wnd;
}

CWnd* MainWindow() {
    return g_main;
}

void Quit(int code) {
    g_quit = true;
    g_code = code;
    if (g_running) QCoreApplication::exit(code);
}

void ExitProcess(int code) {
    EndBackgroundWork();
    FlushProfile();
    std::fflush(nullptr);
    // No destructor of the process's statics runs: the application object would destroy its
    // windows after Qt's own statics are gone (every setting is already in its file).
    std::_Exit(code);
}

void PostToGuiThread(std::function<void()> fn) {
    if (!fn) return;
    if (!qApp) {
        Log("app", "no application to post to");
        return;
    }
    QMetaObject::invokeMethod(
        qApp, [fn = std::move(fn)] { GuardedCall("PostToGuiThread", fn); }, Qt::QueuedConnection);
}

namespace qt {
void MainWindowDestroyed(CWnd* wnd) {
    if (wnd != g_main) return;
    g_main = nullptr;
    if (g_running) Quit(0);
}
} // namespace qt

} // namespace platform
