// The desktop's event backend: window timers on QTimer and modal loops on nested QEventLoops.
#include "platform/EventLoop.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "platform/Dialog.h"
#include "platform/Wnd.h"

namespace platform {
namespace {

class QtEvents : public EventBackend {
public:
    QtEvents() { m_clock.start(); }

    std::uint64_t NowMs() override { return static_cast<std::uint64_t>(m_clock.elapsed()); }

    void StartTimer(CWnd* wnd, unsigned id, unsigned periodMs) override {
        periodMs = std::max(periodMs, kMinTimerMs);
        Entry& e = m_timers[{wnd, id}];
        if (!e.timer) {
            auto* t = new QTimer;
            t->setSingleShot(true);
            QObject::connect(t, &QTimer::timeout, t, [this, wnd, id, t] { Fire(wnd, id, t); });
            e.timer = t;
        }
        e.period = periodMs;
        // Whole seconds (the turn clocks, the boxes' count-downs, an online table's steps) fire together
        // at the second's turn: one wake-up a second for all of them, each at its own pace.
        e.timer->setTimerType(periodMs < 100           ? Qt::PreciseTimer
                              : periodMs % 1000 == 0 ? Qt::VeryCoarseTimer
                                                     : Qt::CoarseTimer);
        e.timer->start(static_cast<int>(periodMs));
    }

    void StopTimer(CWnd* wnd, unsigned id) override {
        auto it = m_timers.find({wnd, id});
        if (it == m_timers.end()) return;
        Drop(it->second.timer);
        m_timers.erase(it);
    }

    void StopTimers(CWnd* wnd) override {
        for (auto it = m_timers.lower_bound({wnd, 0u}); it != m_timers.end() && it->first.first == wnd;) {
            Drop(it->second.timer);
            it = m_timers.erase(it);
        }
    }

    bool HasTimer(CWnd* wnd, unsigned id) const override { return m_timers.count({wnd, id}) != 0; }

    void RunModal(CDialog& dlg) override {
        QEventLoop loop;
        m_loops[&dlg] = &loop;
        if (!m_ended.count(&dlg)) loop.exec(QEventLoop::DialogExec);
        m_loops.erase(&dlg);
        m_ended.erase(&dlg);
    }

    void ModalEnded(CDialog& dlg) override {
        auto it = m_loops.find(&dlg);
        if (it == m_loops.end()) return;
        m_ended.insert(&dlg);
        it->second->quit();
    }

private:
    struct Entry {
        QTimer* timer = nullptr;
        unsigned period = kMinTimerMs;
    };

    // A one-shot timer armed again before the handler runs: Qt never fires a timer inside its own
    // handler, but a handler that opens a modal loop must see its own timer keep going there.
    void Fire(CWnd* wnd, unsigned id, QTimer* t) {
        auto it = m_timers.find({wnd, id});
        if (it == m_timers.end() || it->second.timer != t) return;
        t->start(static_cast<int>(it->second.period));
        wnd->DispatchTimer(id);
    }

    static void Drop(QTimer* t) {
        if (!t) return;
        t->stop();
        t->disconnect();
        t->deleteLater(); // it may be the timer whose handler is running
    }

    QElapsedTimer m_clock;
    std::map<std::pair<CWnd*, unsigned>, Entry> m_timers;
    std::map<CDialog*, QEventLoop*> m_loops;
    std::set<CDialog*> m_ended;
};

EventBackend* g_eventBackend = nullptr;

struct IdleHandler {
    const void* owner;
    std::function<void()> run;
};
std::vector<IdleHandler>& IdleHandlers() {
    static std::vector<IdleHandler> handlers;
    return handlers;
}
bool g_idleRunning = false;
bool g_idleConnected = false;

// The GUI thread's dispatcher says when the loop (or a nested modal loop) is about to sleep.
void ConnectIdle() {
    if (g_idleConnected || !QCoreApplication::instance()) return;
    QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance(QCoreApplication::instance()->thread());
    if (!d) return;
    QObject::connect(d, &QAbstractEventDispatcher::aboutToBlock, d, [] { RunIdleHandlers(); });
    g_idleConnected = true;
}

EventBackend& Desktop() {
    static auto* desktop = new QtEvents; // lives to the end of the process: windows stop timers at exit
    return *desktop;
}

} // namespace

EventBackend& Events() {
    return g_eventBackend ? *g_eventBackend : Desktop();
}

void SetEventBackend(EventBackend* backend) {
    g_eventBackend = backend;
}

void SetIdleHandler(const void* owner, std::function<void()> handler) {
    ConnectIdle();
    auto& hs = IdleHandlers();
    for (IdleHandler& h : hs)
        if (h.owner == owner) {
            h.run = std::move(handler);
            return;
        }
    hs.push_back({owner, std::move(handler)});
}

void RemoveIdleHandler(const void* owner) {
    auto& hs = IdleHandlers();
    for (IdleHandler& h : hs)
        if (h.owner == owner) h.run = nullptr; // the list may be walked right now
    if (!g_idleRunning)
        hs.erase(std::remove_if(hs.begin(), hs.end(), [](const IdleHandler& h) { return !h.run; }), hs.end());
}

void RunIdleHandlers() {
    if (g_idleRunning) return; // a handler that opened a loop of its own
    g_idleRunning = true;
    auto& hs = IdleHandlers();
    for (std::size_t i = 0; i < hs.size(); ++i) {
        std::function<void()> run = hs[i].run; // a copy: the handler may replace itself
        if (run) GuardedCall("idle", run);
    }
    hs.erase(std::remove_if(hs.begin(), hs.end(), [](const IdleHandler& h) { return !h.run; }), hs.end());
    g_idleRunning = false;
}

} // namespace platform
