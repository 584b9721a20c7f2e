// The test kit: the manual clock, the modal script and the other doubles, and input helpers that go
// through Qt's own event delivery.
#include "platform/testkit/TestKit.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFont>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <unistd.h>

#include "platform/App.h"
#include "platform/Log.h"
#include "platform/Profile.h"
#include "platform/qt/QtWnd.h"

using namespace platform::qt;

namespace testkit {

// ---- the manual clock -----------------------------------------------------------------------------

void ManualClock::StartTimer(CWnd* wnd, unsigned id, unsigned periodMs) {
    periodMs = std::max(periodMs, platform::kMinTimerMs);
    StopTimer(wnd, id);
    m_timers.push_back({wnd, id, periodMs, m_now + periodMs, ++m_seq});
}

void ManualClock::StopTimer(CWnd* wnd, unsigned id) {
    m_timers.erase(std::remove_if(m_timers.begin(), m_timers.end(),
                                  [&](const Timer& t) { return t.wnd == wnd && t.id == id; }),
                   m_timers.end());
}

void ManualClock::StopTimers(CWnd* wnd) {
    m_timers.erase(
        std::remove_if(m_timers.begin(), m_timers.end(), [&](const Timer& t) { return t.wnd == wnd; }),
        m_timers.end());
}

bool ManualClock::HasTimer(CWnd* wnd, unsigned id) const {
    return TimerPeriod(wnd, id) != 0;
}

unsigned ManualClock::TimerPeriod(CWnd* wnd, unsigned id) const {
    for (const Timer& t : m_timers)
        if (t.wnd == wnd && t.id == id) return t.period;
    return 0;
}

int ManualClock::NextTimer(std::uint64_t notAfter) const {
    int best = -1;
    for (int i = 0; i < static_cast<int>(m_timers.size()); ++i) {
        const Timer& t = m_timers[static_cast<std::size_t>(i)];
        if (t.due > notAfter) continue;
        const Timer* b = best < 0 ? nullptr : &m_timers[static_cast<std::size_t>(best)];
        if (!b || t.due < b->due || (t.due == b->due && t.seq < b->seq)) best = i;
    }
    return best;
}

int ManualClock::NextDue(std::uint64_t notAfter) {
    // What the desktop's loop does before it sleeps: windows arm or stop their timers by their state.
    platform::RunIdleHandlers();
    return NextTimer(notAfter);
}

void ManualClock::Fire(int index) {
    Timer t = m_timers[static_cast<std::size_t>(index)];
    m_now = std::max(m_now, t.due);
    // Rescheduled before the handler runs: the handler may stop or restart it, and a modal loop that
    // it opens fires it again.
    m_timers[static_cast<std::size_t>(index)].due = t.due + t.period;
    t.wnd->DispatchTimer(t.id);
}

void ManualClock::Advance(std::uint64_t ms) {
    std::uint64_t target = m_now + ms;
    for (int i = NextDue(target); i >= 0; i = NextDue(target))
        Fire(i);
    m_now = std::max(m_now, target);
}

bool ManualClock::AdvanceTo(std::uint64_t time, const std::function<bool()>& stop) {
    for (int i = NextDue(time); i >= 0; i = NextDue(time)) {
        if (stop && stop()) return false;
        Fire(i);
    }
    if (stop && stop()) return false;
    m_now = std::max(m_now, time);
    return true;
}

std::uint64_t ManualClock::UntilNextTimer(std::uint64_t cap) const {
    int i = NextTimer(m_now + cap);
    if (i < 0) return cap;
    std::uint64_t due = m_timers[static_cast<std::size_t>(i)].due;
    return due > m_now ? due - m_now : 0;
}

namespace {
// The pace of the paced loops: a frame of the view's flow timer.
constexpr int kPaceMs = 16;

// Processes Qt's events, waiting up to `ms` of real time for the first one.
void WaitForEvents(int ms) {
    if (ms <= 0) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        return;
    }
    QTimer wake;
    wake.setSingleShot(true);
    wake.start(ms);
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}
} // namespace

bool ManualClock::Step() {
    int i = NextDue(std::numeric_limits<std::uint64_t>::max());
    if (i < 0) return false;
    Fire(i);
    return true;
}

void ManualClock::RunModal(CDialog& dlg) {
    CDialog* key = &dlg;
    int templateId = dlg.TemplateId();
    Script().opened.push_back(templateId);
    m_ended.erase(std::remove(m_ended.begin(), m_ended.end(), key), m_ended.end());
    auto ended = [&] { return std::find(m_ended.begin(), m_ended.end(), key) != m_ended.end(); };
    ++m_modalDepth;
    ModalAnswer answer;
    bool pending = Script().TakeAnswer(templateId, answer);
    std::uint64_t start = m_now;
    std::uint64_t answerAt = start + answer.afterMs;
    std::uint64_t limit = start + modalLimitMs;
    auto abandon = [&](const std::string& after) {
        Script().abandoned.push_back(templateId);
        platform::Log("testkit", "modal dialog " + std::to_string(templateId) + " abandoned after " + after);
        dlg.EndDialog(IDCANCEL);
    };
    QElapsedTimer real;
    real.start();
    while (realTimePacing && !ended()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (ended()) break;
        if (pending && answerAt <= m_now) {
            pending = false;
            if (answer.act) platform::GuardedCall("ModalAnswer", [&] { answer.act(dlg); });
            continue;
        }
        const auto elapsed = static_cast<std::uint64_t>(real.elapsed());
        const auto realLimit = static_cast<std::uint64_t>(std::max(realTimeLimitMs, 0));
        // Virtual time follows real time: due timers fire one at a time, events come between them.
        std::uint64_t target = std::min({start + elapsed, start + realLimit, limit});
        if (pending) target = std::min(target, std::max(answerAt, m_now));
        if (int next = NextDue(target); next >= 0) {
            Fire(next);
            continue;
        }
        m_now = std::max(m_now, target);
        if (pending && answerAt <= m_now) continue;
        if (elapsed >= realLimit || m_now >= limit) {
            abandon(elapsed >= realLimit ? std::to_string(realLimit) + " ms of real time"
                                         : std::to_string(modalLimitMs) + " ms");
            break;
        }
        std::uint64_t wait = std::min<std::uint64_t>(
            {static_cast<std::uint64_t>(kPaceMs), UntilNextTimer(kPaceMs), realLimit - elapsed});
        if (pending) wait = std::min(wait, answerAt - m_now);
        WaitForEvents(static_cast<int>(std::max<std::uint64_t>(wait, 1)));
    }
    while (!ended()) {
        // Sockets and posted calls; deferred deletions wait for the top level, since the handler
        // that opened this loop may belong to a window that is to be deleted.
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (ended()) break;
        if (pending && answerAt <= m_now) {
            pending = false;
            if (answer.act) platform::GuardedCall("ModalAnswer", [&] { answer.act(dlg); });
            continue;
        }
        int next = NextDue(limit);
        std::uint64_t due = next >= 0 ? m_timers[static_cast<std::size_t>(next)].due : limit + 1;
        if (pending && answerAt <= limit && answerAt <= due) {
            m_now = std::max(m_now, answerAt);
            continue;
        }
        if (next < 0) {
            // Nothing can end it any more: give up at the limit.
            m_now = std::max(m_now, limit);
            abandon(std::to_string(modalLimitMs) + " ms");
            break;
        }
        Fire(next);
    }
    m_ended.erase(std::remove(m_ended.begin(), m_ended.end(), key), m_ended.end());
    --m_modalDepth;
}

void ManualClock::ModalEnded(CDialog& dlg) {
    m_ended.push_back(&dlg);
}

void ManualClock::Reset() {
    m_timers.clear();
    m_now = 0;
    m_seq = 0;
    m_modalDepth = 0;
    m_ended.clear();
    modalLimitMs = 10 * 60 * 1000;
    realTimePacing = false;
    realTimeLimitMs = 20000;
    stepTimerPercent = 100;
}

ManualClock& Clock() {
    static auto* clock = new ManualClock; // windows stop their timers at exit
    return *clock;
}

// ---- the modal script --------------------------------------------------------------------------------

void ModalScript::Press(int templateId, int controlId, std::uint64_t afterMs) {
    Do(
        templateId,
        [templateId, controlId](CDialog& d) {
            if (!d.ClickControl(controlId))
                platform::Log("testkit", "dialog " + std::to_string(templateId) + ": control " +
                                             std::to_string(controlId) + " is hidden or disabled");
        },
        afterMs);
}

void ModalScript::Do(int templateId, std::function<void(CDialog&)> act, std::uint64_t afterMs) {
    m_answers.push_back({templateId, std::move(act), afterMs});
}

void ModalScript::AnswerMessageBox(int result) {
    m_boxAnswers.push_back(result);
}

void ModalScript::Clear() {
    m_answers.clear();
    m_boxAnswers.clear();
    opened.clear();
    messageBoxes.clear();
    abandoned.clear();
}

bool ModalScript::TakeAnswer(int templateId, ModalAnswer& out) {
    auto it = std::find_if(m_answers.begin(), m_answers.end(),
                           [&](const ModalAnswer& a) { return a.templateId == templateId; });
    if (it == m_answers.end()) return false;
    out = std::move(*it);
    m_answers.erase(it);
    return true;
}

int ModalScript::TakeMessageBoxAnswer() {
    if (m_boxAnswers.empty()) return 0;
    int r = m_boxAnswers.front();
    m_boxAnswers.erase(m_boxAnswers.begin());
    return r;
}

ModalScript& Script() {
    static auto* script = new ModalScript;
    return *script;
}

namespace {
class ScriptedMessageBoxes : public platform::MessageBoxBackend {
public:
    int Show(CWnd*, const std::string& text, const std::string&, unsigned flags) override {
        Script().messageBoxes.push_back(text);
        if (int r = Script().TakeMessageBoxAnswer()) return r;
        switch (flags & 0xFu) {
        case MB_OK:
            return IDOK;
        case MB_YESNO:
            return IDNO;
        default:
            return IDCANCEL;
        }
    }
};

ScriptedMessageBoxes& Boxes() {
    static auto* boxes = new ScriptedMessageBoxes;
    return *boxes;
}
} // namespace

RecordingSound& Sounds() {
    static auto* sounds = new RecordingSound;
    return *sounds;
}

RecordingShell& ShellCalls() {
    static auto* shell = new RecordingShell;
    return *shell;
}

FakeSystem& Facts() {
    static auto* facts = new FakeSystem;
    return *facts;
}

// ---- temporary files ------------------------------------------------------------------------------

namespace {
std::string TempBase() {
    const char* t = std::getenv("TMPDIR");
    std::string dir = t && *t ? t : "/tmp";
    if (dir.back() != '/') dir += '/';
    return dir;
}
} // namespace

TempSettings::TempSettings() {
    if (const char* prev = std::getenv("MORVANTI_SETTINGS")) m_previous = prev;
    std::string name = TempBase() + "morvanti-settings-XXXXXX.ini";
    std::vector<char> buf(name.begin(), name.end());
    buf.push_back('\0');
    int fd = ::mkstemps(buf.data(), 4);
    if (fd >= 0) ::close(fd);
    m_path = buf.data();
    ::setenv("MORVANTI_SETTINGS", m_path.c_str(), 1);
    platform::ResetProfile();
}

TempSettings::~TempSettings() {
    std::error_code ec;
    std::filesystem::remove(m_path, ec);
    std::filesystem::remove(m_path + ".lock", ec);
    if (m_previous.empty())
        ::unsetenv("MORVANTI_SETTINGS");
    else
        ::setenv("MORVANTI_SETTINGS", m_previous.c_str(), 1);
    platform::ResetProfile();
}

TempDir::TempDir() {
    std::string name = TempBase() + "morvanti-test-XXXXXX";
    std::vector<char> buf(name.begin(), name.end());
    buf.push_back('\0');
    const char* made = ::mkdtemp(buf.data());
    m_path = made ? std::string(made) + "/" : TempBase();
}

TempDir::~TempDir() {
    std::error_code ec;
    if (m_path != TempBase()) std::filesystem::remove_all(m_path, ec);
}

std::string TempDir::Write(const std::string& name, const std::string& bytes) const {
    std::string path = m_path + name;
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path;
}

// ---- the whole run -------------------------------------------------------------------------------------

namespace {
std::unique_ptr<TempSettings>& RunSettings() {
    static std::unique_ptr<TempSettings> settings;
    return settings;
}

// Downloads of a test process never reach the user's cache folder.
std::unique_ptr<TempDir>& RunDownloads() {
    static std::unique_ptr<TempDir> folder;
    return folder;
}

void InstallDoubles() {
    platform::SetEventBackend(&Clock());
    platform::SetSoundPlayer(&Sounds());
    platform::SetShell(&ShellCalls());
    platform::SetSystemFacts(&Facts());
    platform::SetMessageBoxBackend(&Boxes());
}
} // namespace

void InitTestApplication(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::setenv("QT_FONT_DPI", "96", 1);
    static int s_argc = 0;
    if (!qApp) {
        s_argc = argc;
        new QApplication(s_argc, argv); // lives to the end of the process
    }
    QApplication::setQuitOnLastWindowClosed(false);
    if (QStyle* fusion = QStyleFactory::create("Fusion")) QApplication::setStyle(fusion);
    QFont font("Liberation Sans");
    font.setPixelSize(12);
    QApplication::setFont(font);
    InstallDoubles();
    if (!RunSettings()) RunSettings() = std::make_unique<TempSettings>();
    if (!RunDownloads()) RunDownloads() = std::make_unique<TempDir>();
    platform::SetDownloadFolder(RunDownloads()->path());
}

void ResetAll() {
    ProcessEvents();
    Clock().Reset();
    Script().Clear();
    Sounds().played.clear();
    Sounds().stops = 0;
    ShellCalls().opened.clear();
    Facts() = FakeSystem();
    InstallDoubles();
    platform::SetLogCapture(nullptr);
    platform::SetMainWindow(nullptr);
    if (RunDownloads()) platform::SetDownloadFolder(RunDownloads()->path());
    if (RunSettings()) {
        std::ofstream(RunSettings()->path(), std::ios::trunc).flush();
        platform::ResetProfile();
    }
}

void ProcessEvents() {
    if (!qApp) return;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool WaitFor(const std::function<bool()>& done, int realMs) {
    ManualClock& clock = Clock();
    const std::uint64_t start = clock.NowMs();
    const auto limit = static_cast<std::uint64_t>(std::max(realMs, 0));
    QElapsedTimer real;
    real.start();
    for (;;) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (done()) return true;
        const auto elapsed = std::min(static_cast<std::uint64_t>(real.elapsed()), limit);
        if (!clock.AdvanceTo(start + elapsed, done)) return true;
        if (elapsed >= limit) return done();
        const std::uint64_t wait = std::min<std::uint64_t>(
            {static_cast<std::uint64_t>(kPaceMs), clock.UntilNextTimer(kPaceMs), limit - elapsed});
        WaitForEvents(static_cast<int>(std::max<std::uint64_t>(wait, 1)));
    }
}

// ---- pictures of windows ------------------------------------------------------------------------------

bool SaveWindowPng(CWnd& wnd, const std::string& path) {
    QWidget* w = wnd.impl()->widget;
    if (!w) return false;
    w->ensurePolished();
    QPixmap shot = w->grab();
    if (shot.isNull()) return false;
    if (!w->isWindow()) return shot.save(ToQ(path), "PNG");
    const int caption = 22;
    QImage out(shot.width(), shot.height() + caption, QImage::Format_RGB32);
    out.fill(QColor(0, 84, 147));
    QPainter p(&out);
    QFont f("Liberation Sans");
    f.setPixelSize(12);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(6, 0, shot.width() - 30, caption), Qt::AlignVCenter | Qt::AlignLeft, w->windowTitle());
    if (w->windowFlags() & Qt::WindowCloseButtonHint) {
        p.drawText(QRect(shot.width() - 20, 0, 16, caption), Qt::AlignCenter, QStringLiteral("x"));
    }
    p.drawPixmap(0, caption, shot);
    p.end();
    return out.save(ToQ(path), "PNG");
}

COLORREF WindowPixel(CWnd& wnd, int x, int y) {
    QWidget* w = wnd.impl()->widget;
    if (Bridge* b = wnd.impl()->bridge()) w = b->PaintTarget();
    if (!w || x < 0 || y < 0 || x >= w->width() || y >= w->height()) return 0xFFFFFFFFu;
    QImage img = w->grab(QRect(x, y, 1, 1)).toImage();
    if (img.isNull()) return 0xFFFFFFFFu;
    QColor c = img.pixelColor(0, 0);
    return RGB(c.red(), c.green(), c.blue());
}

WindowPixels GrabWindow(CWnd& wnd) {
    WindowPixels out;
    QWidget* w = wnd.impl()->widget;
    if (Bridge* b = wnd.impl()->bridge()) w = b->PaintTarget();
    if (!w) return out;
    const QImage img = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (img.isNull()) return out;
    out.width = img.width();
    out.height = img.height();
    out.pixels.reserve(static_cast<std::size_t>(out.width * out.height));
    for (int y = 0; y < out.height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < out.width; ++x)
            out.pixels.push_back(RGB(qRed(line[x]), qGreen(line[x]), qBlue(line[x])));
    }
    return out;
}

CPoint ListScroll(CListCtrl& list) {
    auto* t = qobject_cast<QTreeWidget*>(list.impl()->widget);
    if (!t) return CPoint(0, -1);
    QTreeWidgetItem* top = t->itemAt(QPoint(1, 1));
    return CPoint(t->horizontalScrollBar()->value(), top ? t->indexOfTopLevelItem(top) : -1);
}

CRect ListCellRect(CListCtrl& list, int row, int col) {
    auto* t = qobject_cast<QTreeWidget*>(list.impl()->widget);
    if (!t || row < 0 || row >= t->topLevelItemCount() || col < 0 || col >= t->columnCount()) return {};
    const QRect r = t->visualItemRect(t->topLevelItem(row));
    const int left = t->header()->sectionViewportPosition(col);
    return CRect(left, r.top(), left + t->header()->sectionSize(col), r.bottom() + 1);
}

// ---- input -------------------------------------------------------------------------------------------

namespace {
struct KeyOf {
    int key = 0;
    QString text;
};

KeyOf QtKey(unsigned vk, bool shift) {
    if (vk >= '0' && vk <= '9') return {static_cast<int>(vk), QString(QChar(static_cast<char16_t>(vk)))};
    if (vk >= 'A' && vk <= 'Z') {
        char16_t c = static_cast<char16_t>(shift ? vk : vk - 'A' + 'a');
        return {static_cast<int>(vk), QString(QChar(c))};
    }
    if (vk >= VK_F1 && vk <= VK_F12) return {Qt::Key_F1 + static_cast<int>(vk - VK_F1), {}};
    if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD0 + 9)
        return {Qt::Key_0 + static_cast<int>(vk - VK_NUMPAD0),
                QString(QChar(static_cast<char16_t>('0' + vk - VK_NUMPAD0)))};
    // The other keys, and the text of those that type one.
    static constexpr struct {
        unsigned vk;
        int key;
        const char* text;
    } kKeys[] = {
        {VK_BACK, Qt::Key_Backspace, "\b"},
        {VK_TAB, Qt::Key_Tab, "\t"},
        {VK_RETURN, Qt::Key_Return, "\r"},
        {VK_ESCAPE, Qt::Key_Escape, "\x1b"},
        {VK_SPACE, Qt::Key_Space, " "},
        {VK_PRIOR, Qt::Key_PageUp, ""},
        {VK_NEXT, Qt::Key_PageDown, ""},
        {VK_END, Qt::Key_End, ""},
        {VK_HOME, Qt::Key_Home, ""},
        {VK_LEFT, Qt::Key_Left, ""},
        {VK_UP, Qt::Key_Up, ""},
        {VK_RIGHT, Qt::Key_Right, ""},
        {VK_DOWN, Qt::Key_Down, ""},
        {VK_DELETE, Qt::Key_Delete, ""},
        {VK_SHIFT, Qt::Key_Shift, ""},
        {VK_CONTROL, Qt::Key_Control, ""},
    };
    for (const auto& k : kKeys)
        if (k.vk == vk) return {k.key, *k.text ? QString::fromLatin1(k.text) : QString()};
    return {};
}

QWidget* KeyTarget(CWnd& wnd) {
    QWidget* w = wnd.impl()->widget;
    if (!w) return nullptr;
    QWidget* f = w->window()->focusWidget();
    for (QWidget* x = f; x; x = x->parentWidget())
        if (x == w) return f;
    if (Bridge* b = wnd.impl()->bridge()) return b->PaintTarget();
    return w;
}
} // namespace

bool SendKey(CWnd& wnd, unsigned vk, unsigned mods) {
    QWidget* target = KeyTarget(wnd);
    KeyOf k = QtKey(vk, mods & acc::Shift);
    if (!target || !k.key) return false;
    Qt::KeyboardModifiers m;
    if (mods & acc::Ctrl) m |= Qt::ControlModifier;
    if (mods & acc::Shift) m |= Qt::ShiftModifier;
    if (mods & acc::Alt) m |= Qt::AltModifier;
    if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD0 + 9) m |= Qt::KeypadModifier;
    QString text = (mods & (acc::Ctrl | acc::Alt)) ? QString() : k.text;
    QPointer<QWidget> alive = target;
    QKeyEvent press(QEvent::KeyPress, k.key, m, text);
    QApplication::sendEvent(target, &press);
    if (alive) {
        QKeyEvent release(QEvent::KeyRelease, k.key, m, text);
        QApplication::sendEvent(alive, &release);
    }
    return true;
}

bool SendMouse(CWnd& wnd, Mouse what, CPoint p, unsigned mkKeys) {
    QWidget* root = wnd.impl()->widget;
    if (Bridge* b = wnd.impl()->bridge()) root = b->PaintTarget();
    if (!root) return false;
    QPoint at(p.x, p.y);
    QWidget* target = root->childAt(at);
    if (!target) target = root;
    QPoint local = target == root ? at : target->mapFrom(root, at);
    // Each step as Qt's event and button, in the order of Mouse.
    static constexpr struct {
        QEvent::Type type;
        Qt::MouseButton button;
    } kEvents[] = {{QEvent::MouseButtonPress, Qt::LeftButton},
                   {QEvent::MouseButtonRelease, Qt::LeftButton},
                   {QEvent::MouseButtonDblClick, Qt::LeftButton},
                   {QEvent::MouseButtonPress, Qt::RightButton},
                   {QEvent::MouseButtonRelease, Qt::RightButton},
                   {QEvent::MouseButtonDblClick, Qt::RightButton},
                   {QEvent::MouseMove, Qt::NoButton}};
    const auto [type, button] = kEvents[static_cast<std::size_t>(what)];
    Qt::MouseButtons buttons;
    if (mkKeys & MK_LBUTTON) buttons |= Qt::LeftButton;
    if (mkKeys & MK_RBUTTON) buttons |= Qt::RightButton;
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) buttons |= button;
    if (type == QEvent::MouseButtonRelease) buttons &= ~Qt::MouseButtons(button);
    Qt::KeyboardModifiers mods;
    if (mkKeys & MK_SHIFT) mods |= Qt::ShiftModifier;
    if (mkKeys & MK_CONTROL) mods |= Qt::ControlModifier;
    QMouseEvent e(type, QPointF(local), QPointF(target->mapToGlobal(local)), button, buttons, mods);
    QApplication::sendEvent(target, &e);
    return true;
}

bool ClickAt(CWnd& wnd, CPoint p) {
    return SendMouse(wnd, Mouse::LeftDown, p) && SendMouse(wnd, Mouse::LeftUp, p);
}

namespace {
std::vector<QMenu*> Popups(CFrameWnd& frame) {
    std::vector<QMenu*> out;
    auto* fd = frame.impl()->frame.get();
    if (!fd || !fd->menuBar) return out;
    for (QAction* a : fd->menuBar->actions())
        if (a->menu()) out.push_back(a->menu());
    return out;
}

QAction* FindAction(QMenu* m, int id) {
    for (QAction* a : m->actions()) {
        if (a->menu()) {
            if (QAction* x = FindAction(a->menu(), id)) return x;
        } else if (!a->isSeparator() && a->data().toInt() == id) {
            return a;
        }
    }
    return nullptr;
}
} // namespace

bool OpenMenu(CFrameWnd& frame, int popupIndex) {
    auto popups = Popups(frame);
    if (popupIndex < 0 || popupIndex >= static_cast<int>(popups.size())) return false;
    QPointer<QMenu> m = popups[static_cast<std::size_t>(popupIndex)];
    m->popup(QPoint(0, 0)); // shows it: its update handlers run as the user opens it
    if (m) m->hide();
    ProcessEvents();
    return true;
}

bool ChooseMenuCommand(CFrameWnd& frame, int id) {
    auto popups = Popups(frame);
    for (int i = 0; i < static_cast<int>(popups.size()); ++i) {
        QAction* a = FindAction(popups[static_cast<std::size_t>(i)], id);
        if (!a) continue;
        QPointer<QAction> alive = a;
        QMenu* top = popups[static_cast<std::size_t>(i)];
        std::vector<QPointer<QMenu>> chain; // the submenus on the way, outermost first
        for (QObject* o = a->parent(); o && o != top; o = o->parent())
            if (auto* m = qobject_cast<QMenu*>(o)) chain.insert(chain.begin(), m);
        OpenMenu(frame, i);
        for (auto& sub : chain)
            if (sub) emit sub->aboutToShow();
        if (!alive || !alive->isEnabled()) return false;
        alive->trigger();
        return true;
    }
    return false;
}

bool CloseWindow(CWnd& wnd) {
    QWidget* w = wnd.impl()->widget;
    if (!w || !w->isWindow()) return false;
    w->close(); // the window's close event runs its OnClose
    ProcessEvents();
    return true;
}

bool ClickSpin(CDialog& dlg, int spinId, bool up) {
    CControl* c = dlg.GetDlgItem(spinId);
    return c && StepSpin(*c, up);
}

} // namespace testkit
