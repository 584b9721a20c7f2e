#pragma once
// The platform's test kit: a manual clock, scripted answers for modal dialogs and message boxes,
// settings in a temporary file, recorded sound and shell calls, injected system facts.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Dialog.h"
#include "platform/EventLoop.h"
#include "platform/Frame.h"
#include "platform/MessageBox.h"
#include "platform/Shell.h"
#include "platform/Sound.h"
#include "platform/System.h"

namespace testkit {

// Creates the GUI application on the offscreen platform at 96 dpi and installs the doubles below
// (clock, modal script, sound, shell, message boxes, settings file). Call once from main.
void InitTestApplication(int argc, char** argv);

// Virtual time: timers fire only when the clock is advanced, in order of their due times.
class ManualClock : public platform::EventBackend {
public:
    std::uint64_t NowMs() override { return m_now; }
    void StartTimer(CWnd* wnd, unsigned id, unsigned periodMs) override;
    void StopTimer(CWnd* wnd, unsigned id) override;
    void StopTimers(CWnd* wnd) override;
    // Runs the script's answer for the dialog (right after OnInitDialog, or after its delay), else
    // fires due timers (everyone's) until the dialog ends; Qt's own events (sockets, posted calls)
    // are processed between steps. Gives up after modalLimitMs: records the dialog in
    // Script().abandoned and ends it with IDCANCEL. With realTimePacing the virtual time runs no
    // faster than real time, so that replies over a real connection arrive in it; it then gives up
    // after realTimeLimitMs of real time as well.
    void RunModal(CDialog& dlg) override;
    void ModalEnded(CDialog& dlg) override;
    unsigned StepTimerPercent() override { return stepTimerPercent; }

    // Fires every timer due within the next `ms` milliseconds, in order (ties in the order they were
    // started), then sets the time.
    void Advance(std::uint64_t ms);
    // Fires the next due timer only; false when none is running.
    bool Step();
    bool HasTimer(CWnd* wnd, unsigned id) const override;
    unsigned TimerPeriod(CWnd* wnd, unsigned id) const; // 0 when not running
    int ModalDepth() const { return m_modalDepth; }
    // A modal loop that nothing ends gives up after this much virtual time (and records it).
    std::uint64_t modalLimitMs = 10 * 60 * 1000;
    // Modal loops keep the virtual time in step with real time (off: timers fire back to back).
    bool realTimePacing = false;
    // A paced modal loop gives up after this much real time.
    int realTimeLimitMs = 20000;
    // The games' bidding, card and gathering timers run at this percentage of the period their
    // speed settings give (below the speed menu's minimum when under 100): the end-to-end peers
    // play whole games quicker. Timers already running keep their period until set again.
    unsigned stepTimerPercent = 100;
    void Reset(); // forgets timers and time, and the settings above (between tests)

    // Fires the timers due up to `time` in order while `stop` is false, then sets the time (unless
    // stopped); false when stopped.
    bool AdvanceTo(std::uint64_t time, const std::function<bool()>& stop);
    // Virtual milliseconds until the next timer is due (`cap` at most).
    std::uint64_t UntilNextTimer(std::uint64_t cap) const;

private:
    struct Timer {
        CWnd* wnd;
        unsigned id;
        unsigned period;
        std::uint64_t due;
        std::uint64_t seq;
    };
    std::vector<Timer> m_timers;
    std::uint64_t m_now = 0;
    std::uint64_t m_seq = 0;
    int m_modalDepth = 0;
    std::vector<CDialog*> m_ended;
    int NextTimer(std::uint64_t notAfter) const;
    int NextDue(std::uint64_t notAfter);
    void Fire(int index);
};

ManualClock& Clock();

// Answers for modal dialogs: "when dialog 130 opens, press 1003". An answer runs right after
// OnInitDialog, or after `afterMs` of virtual time. A dialog without an answer runs on the clock
// until something ends it (its own count-down, a timer of another window).
struct ModalAnswer {
    int templateId = 0;
    std::function<void(CDialog&)> act; // e.g. set controls, then click
    std::uint64_t afterMs = 0;
};

class ModalScript {
public:
    void Press(int templateId, int controlId, std::uint64_t afterMs = 0);
    void Do(int templateId, std::function<void(CDialog&)> act, std::uint64_t afterMs = 0);
    // The standard message box: the next one returns `result`. A box without an answer returns what
    // Escape would: IDOK for MB_OK, IDCANCEL for MB_OKCANCEL, IDNO for MB_YESNO.
    void AnswerMessageBox(int result);
    void Clear();

    // Dialogs opened so far, by template id, in order.
    std::vector<int> opened;
    // Standard message boxes shown so far (text).
    std::vector<std::string> messageBoxes;
    // Modal loops that hit the clock's limit without ending.
    std::vector<int> abandoned;

    // Used by the clock's modal loop.
    bool TakeAnswer(int templateId, ModalAnswer& out);
    int TakeMessageBoxAnswer();

private:
    std::vector<ModalAnswer> m_answers;
    std::vector<int> m_boxAnswers;
};

ModalScript& Script();

// Sounds are recorded, not played.
struct RecordedSound {
    std::string path;
    bool wait;
};
class RecordingSound : public platform::SoundPlayer {
public:
    void PlayWav(const std::string& path, bool wait) override { played.push_back({path, wait}); }
    void Stop() override { ++stops; }
    std::vector<RecordedSound> played;
    int stops = 0;
};
RecordingSound& Sounds();

// Web pages and programs are recorded, not opened.
class RecordingShell : public platform::Shell {
public:
    bool OpenUrl(const std::string& url) override { opened.push_back(url); return true; }
    std::vector<std::string> opened;
};
RecordingShell& ShellCalls();

// System facts that tests set.
class FakeSystem : public platform::SystemFacts {
public:
    std::string user = "tester";
    std::string computer = "testhost";
    std::uint32_t serial = 0x12345678u;
    std::int64_t utc = 1'800'000'000;
    int screenW = 1280, screenH = 1024, caption = 18, menu = 19;
    std::string UserName() override { return user; }
    std::string ComputerName() override { return computer; }
    std::uint32_t VolumeSerial() override { return serial; }
    std::int64_t UtcSeconds() override { return utc; }
    int ScreenWidth() override { return screenW; }
    int ScreenHeight() override { return screenH; }
    int CaptionHeight() override { return caption; }
    int MenuBarHeight() override { return menu; }
};
FakeSystem& Facts();

// A fresh settings file for one scope (the previous one comes back afterwards).
class TempSettings {
public:
    TempSettings();
    ~TempSettings();
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
    std::string m_previous;
};

// A temporary folder removed with the object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::string& path() const { return m_path; } // ends with "/"
    std::string Write(const std::string& name, const std::string& bytes) const;

private:
    std::string m_path;
};

// Puts every double back in its starting state (between tests): the clock, the script, the
// recordings, the facts, and an empty settings file.
void ResetAll();

// Delivers what Qt has queued (posted calls, socket events) and deletes the windows destroyed so
// far. Call it from the test itself, not from inside a handler.
void ProcessEvents();

// Lets real events arrive (sockets, posted calls) and moves the manual clock in step with real
// time, firing the timers that fall due, until `done` holds or `realMs` of real time have passed.
// True when done; at the deadline the clock stands `realMs` later than it started (or further, when
// a handler moved it on).
bool WaitFor(const std::function<bool()>& done, int realMs);

// Renders a window (a dialog, the frame with its menu bar, a view) offscreen to a PNG; top-level
// windows get a plain caption bar with their title so that screenshots show it.
bool SaveWindowPng(CWnd& wnd, const std::string& path);
// A pixel of what the window shows (its children included); 0xFFFFFFFF outside.
COLORREF WindowPixel(CWnd& wnd, int x, int y);
// What the window shows, rendered once, for reading many pixels (each WindowPixel renders anew).
struct WindowPixels {
    int width = 0;
    int height = 0;
    std::vector<COLORREF> pixels; // row by row
    COLORREF At(int x, int y) const {
        return x < 0 || y < 0 || x >= width || y >= height ? 0xFFFFFFFFu
                                                           : pixels[static_cast<std::size_t>(y * width + x)];
    }
};
WindowPixels GrabWindow(CWnd& wnd);

// A list view's scroll position: x the pixels scrolled sideways, y the top row in view (-1: none).
CPoint ListScroll(CListCtrl& list);
// A cell of a list view in its client (viewport) pixels; empty when the row or column is missing.
CRect ListCellRect(CListCtrl& list, int row, int col);

// Input as the user gives it, through Qt's event delivery.
// A key press and release (Types.h VK_ codes; acc:: modifiers) to the window's focused child, or
// to the window itself.
bool SendKey(CWnd& wnd, unsigned vk, unsigned mods = 0);
enum class Mouse { LeftDown, LeftUp, LeftDoubleClick, RightDown, RightUp, RightDoubleClick, Move };
// A mouse event at a client point of `wnd`; it goes to the child under the point.
bool SendMouse(CWnd& wnd, Mouse what, CPoint p, unsigned mkKeys = 0);
// Left press and release at a point.
bool ClickAt(CWnd& wnd, CPoint p);
// Opens and closes a popup of the frame's menu bar (its update handlers run).
bool OpenMenu(CFrameWnd& frame, int popupIndex);
// Opens the popup holding the command and chooses it; false when missing or disabled.
bool ChooseMenuCommand(CFrameWnd& frame, int id);
// Presses an arrow of a spin button.
bool ClickSpin(CDialog& dlg, int spinId, bool up);
// The close box of a top-level window (the frame, a dialog).
bool CloseWindow(CWnd& wnd);

} // namespace testkit
