#pragma once
// The process: the one GUI thread's application, its main window and its ends.
#include <functional>
#include <string>

class CWnd;

namespace platform {

// Creates the GUI application, runs `init` and then the message loop until the main window closes
// or Quit is called. Returns the exit code. `init` returning false ends at once with code 1.
int RunApplication(int argc, char** argv, const std::function<bool()>& init);
void SetMainWindow(CWnd* wnd);
CWnd* MainWindow();
// Leaves the message loop; RunApplication returns `code`.
void Quit(int code = 0);
// Ends the process at once (the Exit command): nothing more runs, settings are already written;
// background work is ended first.
[[noreturn]] void ExitProcess(int code);
// Ends what runs on Qt's own threads: every download is aborted and deleted, the sound thread is
// quit and joined. RunApplication does it when the loop ends, before the program's objects go.
void EndBackgroundWork();
// Waits until the fonts that RunApplication reads on a thread of its own are read (on the GUI
// thread, before text is first measured; nothing when they are read or were never read there).
void AwaitFonts();
// Asks the GUI thread to run `fn` soon (from any thread).
void PostToGuiThread(std::function<void()> fn);

} // namespace platform
