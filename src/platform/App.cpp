// The process: the GUI application, its main window and its ends.
#include "platform/App.h"

#include <QApplication>
#include <QFont>
#include <QMetaObject>
#include <cstdio>
#include <cstdlib>

#include "platform/Download.h"
#include "platform/Log.h"
#include "platform/Sound.h"
#include "platform/Wnd.h"
#include "platform/qt/QtWnd.h"

namespace platform {
namespace {
CWnd* g_main = nullptr;
bool g_running = false;
bool g_quit = false;
int g_code = 0;
} // namespace

int RunApplication(int argc, char** argv, const std::function<bool()>& init) {
    static int s_argc = 0;
    if (!qApp) {
        s_argc = argc;
        new QApplication(s_argc, argv); // lives to the end of the process: Exit ends it without clean-up
    }
    QApplication::setQuitOnLastWindowClosed(false); // the main window decides, not the last window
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

void EndBackgroundWork() {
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
    std::fflush(stdout);
    std::fflush(stderr);
    std::exit(code);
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
