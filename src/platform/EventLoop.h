#pragma once
// Where timers and modal loops come from: the desktop's event loop in the program, the test
// kit's manual clock in tests. Both nest: a modal loop runs inside the handler that opened it and
// every other window's timers keep firing in it.
#include <cstdint>
#include <functional>

class CWnd;
class CDialog;

namespace platform {

constexpr unsigned kMinTimerMs = 10;

struct EventBackend {
    virtual ~EventBackend() = default;
    virtual std::uint64_t NowMs() = 0;
    virtual void StartTimer(CWnd* wnd, unsigned id, unsigned periodMs) = 0;
    virtual void StopTimer(CWnd* wnd, unsigned id) = 0;
    virtual void StopTimers(CWnd* wnd) = 0;
    virtual bool HasTimer(CWnd* wnd, unsigned id) const = 0;
    // Runs until `dlg` has ended (its EndDialog was called).
    virtual void RunModal(CDialog& dlg) = 0;
    // `dlg` has ended: its RunModal returns once control is back in its loop.
    virtual void ModalEnded(CDialog& dlg) = 0;
    // The share, in percent, of their period at which the games' step timers run: always 100 on
    // the desktop; the test kit's clock may play whole games faster than the speed menu allows.
    virtual unsigned StepTimerPercent() { return 100; }
};

EventBackend& Events();

// Handlers that run whenever the program has handled what was pending and is about to wait for
// the next event (the desktop: before the event loop sleeps; the test kit: before each timer it
// fires). A window that starts and stops its timers by its state looks at that state here, so no
// change of state can leave it asleep. One handler per owner; the owner removes it before it goes.
void SetIdleHandler(const void* owner, std::function<void()> handler);
void RemoveIdleHandler(const void* owner);
void RunIdleHandlers();
void SetEventBackend(EventBackend* backend); // nullptr restores the desktop's

} // namespace platform
