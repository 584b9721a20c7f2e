// Windows over QWidget: event dispatch to the CWnd handlers inside the guard, the backing store
// that OnPaint and GetDC draw on, timers through the event backend, cursors.
#include "platform/Wnd.h"

#include <sys/mman.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QImageReader>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <cstring>
#include <exception>
#include <optional>
#include <utility>

#include "platform/App.h"
#include "platform/EventLoop.h"
#include "platform/Log.h"
#include "platform/qt/QtDC.h"
#include "platform/qt/QtWnd.h"

namespace platform {

bool Guarded(const char* where, void (*what)(void*), void* arg) {
    try {
        what(arg);
        return true;
    } catch (const std::exception& e) {
        Log(where, std::string("exception: ") + e.what());
    } catch (const qt::DataExchangeFailure&) {
        Log(where, "exception: data exchange failed outside UpdateData");
    } catch (...) {
        Log(where, "exception: unknown");
    }
    return false;
}

namespace {
// The widget whose mouse event is being handled: SetCursor sets its cursor.
QPointer<QWidget> g_mouseWidget;
// Where the mouse is in that widget while its cursor is chosen (before each move, and as the mouse
// comes in): GetCursorPos answers from it, where asking the display costs a round trip each time.
std::optional<QPoint> g_mousePos;

class MouseScope {
public:
    explicit MouseScope(QWidget* w, std::optional<QPoint> at = {})
        : m_previous(g_mouseWidget), m_previousPos(g_mousePos) {
        g_mouseWidget = w;
        g_mousePos = at;
    }
    ~MouseScope() {
        g_mouseWidget = m_previous;
        g_mousePos = m_previousPos;
    }
    MouseScope(const MouseScope&) = delete;
    MouseScope& operator=(const MouseScope&) = delete;

private:
    QPointer<QWidget> m_previous;
    std::optional<QPoint> m_previousPos;
};
} // namespace

void SetCursor(const CCursor& cursor) {
    QWidget* w = g_mouseWidget;
    if (!w) {
        CWnd* main = MainWindow();
        w = main ? main->impl()->widget.data() : nullptr;
    }
    if (!w) return;
    // A cursor that failed to load keeps the arrow rather than hiding the pointer.
    if (cursor.IsNull())
        w->setCursor(Qt::ArrowCursor);
    else
        w->setCursor(cursor.impl()->Get());
}

} // namespace platform

namespace platform::qt {

bool Headless() {
    static const bool offscreen = QGuiApplication::platformName() == QLatin1String("offscreen");
    return offscreen;
}

Bridge* BridgeOf(QWidget* w) {
    return w ? dynamic_cast<Bridge*>(w) : nullptr;
}

Bridge* BridgeAt(QWidget* w) {
    for (; w; w = w->parentWidget())
        if (Bridge* b = BridgeOf(w)) return b;
    return nullptr;
}

int MulDiv(int a, int b, int c) {
    if (c == 0) return -1;
    long long p = static_cast<long long>(a) * b;
    long long half = std::llabs(static_cast<long long>(c)) / 2;
    long long r = ((p < 0) != (c < 0)) ? (p - (p < 0 ? half : -half)) / c : (p + (p < 0 ? -half : half)) / c;
    return static_cast<int>(r);
}

QFont FontForTemplate(const std::string& face, int points) {
    // The template font has a character height of its points at 96 dpi, as the original platform made it.
    return ToQFont(CFont(face, -MulDiv(points, 96, 72)));
}

void Bridge::PaintContent(CDC& dc) {
    if (!target) return;
    if (!isControl || target != home) {
        target->OnPaint(dc);
        return;
    }
    if (dialog && ((style & ctl::OwnerDraw) || kind == ControlKind::Custom)) {
        QWidget* w = PaintTarget();
        bool selected = false;
        if (auto* b = qobject_cast<QAbstractButton*>(widget)) selected = b->isDown() || b->isChecked();
        dialog->OnDrawItem(id, dc, CRect(0, 0, w->width(), w->height()), selected, widget->hasFocus(),
                           !widget->isEnabled());
    }
}

namespace {
struct Mapping {
    void* at;
    std::size_t bytes;
};

// A window-sized picture in memory of its own, its pages made in one call: left to the first
// paint, a 3 MB table faults them in one page at a time (most of that paint's time).
std::shared_ptr<QImage> NewSurfaceImage(QSize size) {
    constexpr std::size_t kOwnMappingFrom = 256 * 1024;
    const qsizetype line = qsizetype(size.width()) * 4;
    const std::size_t bytes = std::size_t(line) * std::size_t(size.height());
    if (bytes >= kOwnMappingFrom) {
        void* at =
            mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
        if (at != MAP_FAILED) {
            auto* m = new Mapping{at, bytes};
            return std::make_shared<QImage>(
                static_cast<uchar*>(at), size.width(), size.height(), line, QImage::Format_RGB32,
                [](void* info) {
                    auto* m = static_cast<Mapping*>(info);
                    munmap(m->at, m->bytes);
                    delete m;
                },
                m);
        }
    }
    return std::make_shared<QImage>(size, QImage::Format_RGB32);
}
} // namespace

void EnsureSurfaceSize(Bridge& b, QWidget* device) {
    QSize size = device->size().expandedTo(QSize(1, 1));
    auto& img = b.surface.image;
    if (img && img->size() == size) return;
    // Neither cleared nor given the old picture: all of it is invalid now, and the next paint
    // clears it (or OnPaint covers it) before it shows. Clearing here only faulted its pages in
    // one pass earlier.
    img = NewSurfaceImage(size);
    b.surface.dirty = QRegion(0, 0, size.width(), size.height());
    b.surface.erase = true;
}

void RenderDirty(Bridge& b, bool always) {
    QWidget* dev = b.PaintTarget();
    if (!dev) return;
    EnsureSurfaceSize(b, dev);
    std::shared_ptr<QImage> img = b.surface.image;
    QRect full(QPoint(0, 0), img->size());
    QRegion region = always ? QRegion(full) : (b.surface.dirty & full);
    bool erase = always || b.surface.erase;
    b.surface.dirty = QRegion();
    b.surface.erase = false;
    if (region.isEmpty()) return;
    // A partial update paints on the surface itself, clipped to the invalid part: what lies outside
    // it (GetDC drawings included) stays as it was, and the drawing outside costs no pixels. (A
    // copy of the whole window painted whole and then cut took a full-window repaint, its copies and
    // Qt's blending threads for a turn-time bar a second.)
    const bool whole = region.rectCount() == 1 && region.boundingRect() == full;
    if (erase && !b.surface.opaque) {
        QPainter p(img.get());
        p.setClipRegion(region);
        p.fillRect(full, b.surface.background);
    }
    b.surface.painting = img;
    b.surface.paintClip = whole ? std::optional<QRegion>() : std::optional<QRegion>(region);
    {
        CDC dc(MakeDCImpl(img.get()));
        dc.impl().paintClip = b.surface.paintClip;
        platform::GuardedCall("OnPaint", [&] { b.PaintContent(dc); });
    }
    b.surface.painting.reset();
    b.surface.paintClip.reset();
}

void PaintSurface(Bridge& b, QWidget* device, const QRect& exposed, bool always) {
    RenderDirty(b, always);
    if (!b.surface.image) return;
    QPainter p(device);
    p.drawImage(exposed, *b.surface.image, exposed);
}

unsigned MouseFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers mods) {
    unsigned f = 0;
    if (buttons & Qt::LeftButton) f |= MK_LBUTTON;
    if (buttons & Qt::RightButton) f |= MK_RBUTTON;
    if (mods & Qt::ShiftModifier) f |= MK_SHIFT;
    if (mods & Qt::ControlModifier) f |= MK_CONTROL;
    return f;
}

bool DispatchMouse(Bridge& b, QMouseEvent* e, MouseKind kind) {
    CWnd* t = b.target;
    if (!t) return false;
    platform::MouseScope scope(b.PaintTarget());
    CPoint p(e->position().toPoint().x(), e->position().toPoint().y());
    unsigned f = MouseFlags(e->buttons(), e->modifiers());
    bool left = e->button() == Qt::LeftButton;
    bool right = e->button() == Qt::RightButton;
    using Handler = void (CWnd::*)(unsigned, CPoint);
    const char* where = nullptr;
    Handler h = nullptr;
    switch (kind) {
    case MouseKind::Down:
        if (left) where = "OnLButtonDown", h = &CWnd::OnLButtonDown;
        if (right) where = "OnRButtonDown", h = &CWnd::OnRButtonDown;
        break;
    case MouseKind::Up:
        if (left) where = "OnLButtonUp", h = &CWnd::OnLButtonUp;
        if (right) where = "OnRButtonUp", h = &CWnd::OnRButtonUp;
        break;
    case MouseKind::DoubleClick:
        if (left) where = "OnLButtonDblClk", h = &CWnd::OnLButtonDblClk;
        if (right) where = "OnRButtonDblClk", h = &CWnd::OnRButtonDblClk;
        break;
    case MouseKind::Move:
        where = "OnMouseMove", h = &CWnd::OnMouseMove;
        break;
    }
    if (!h) return false;
    platform::GuardedCall(where, [&] { (t->*h)(f, p); });
    return true;
}

namespace {
// Set by CWnd's own double-click handlers: the handle that was called does not take double clicks.
thread_local bool t_doubleClickUntaken = false;
} // namespace

void NoteDoubleClickUntaken() {
    t_doubleClickUntaken = true;
}

bool DispatchDoubleClick(Bridge& b, QMouseEvent* e) {
    t_doubleClickUntaken = false;
    if (!DispatchMouse(b, e, MouseKind::DoubleClick)) return false;
    const bool taken = !t_doubleClickUntaken;
    t_doubleClickUntaken = false;
    return taken;
}

void DispatchSetCursor(Bridge& b, QPoint at) {
    QWidget* w = b.PaintTarget();
    platform::MouseScope scope(w, at);
    bool set = false;
    // The window's own handler first, then its parent's, then the class cursor.
    if (CWnd* t = b.target) platform::GuardedCall("OnSetCursor", [&] { set = t->OnSetCursor(); });
    if (!set && b.isControl && b.widget) {
        if (Bridge* parent = BridgeAt(b.widget->parentWidget()))
            if (CWnd* pt = parent->target)
                platform::GuardedCall("OnSetCursor", [&] { set = pt->OnSetCursor(); });
    }
    if (!set && w) w->unsetCursor();
}

unsigned VirtualKeyOf(const QKeyEvent* e) {
    int k = e->key();
    bool keypad = e->modifiers() & Qt::KeypadModifier;
    if (k >= Qt::Key_0 && k <= Qt::Key_9)
        return keypad ? VK_NUMPAD0 + (k - Qt::Key_0) : static_cast<unsigned>(k);
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return static_cast<unsigned>(k);
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return VK_F1 + static_cast<unsigned>(k - Qt::Key_F1);
    switch (k) {
    case Qt::Key_Backspace:
        return VK_BACK;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return VK_RETURN;
    case Qt::Key_Shift:
        return VK_SHIFT;
    case Qt::Key_Control:
        return VK_CONTROL;
    case Qt::Key_Alt:
        return 0x12;
    case Qt::Key_Pause:
        return 0x13;
    case Qt::Key_CapsLock:
        return 0x14;
    case Qt::Key_Escape:
        return VK_ESCAPE;
    case Qt::Key_Space:
        return VK_SPACE;
    case Qt::Key_PageUp:
        return VK_PRIOR;
    case Qt::Key_PageDown:
        return VK_NEXT;
    case Qt::Key_End:
        return VK_END;
    case Qt::Key_Home:
        return VK_HOME;
    case Qt::Key_Left:
        return VK_LEFT;
    case Qt::Key_Up:
        return VK_UP;
    case Qt::Key_Right:
        return VK_RIGHT;
    case Qt::Key_Down:
        return VK_DOWN;
    case Qt::Key_Insert:
        return 0x2D;
    case Qt::Key_Delete:
        return VK_DELETE;
    case Qt::Key_Asterisk:
        return keypad ? 0x6A : 0;
    case Qt::Key_Plus:
        return keypad ? 0x6B : 0xBB;
    case Qt::Key_Minus:
        return keypad ? 0x6D : 0xBD;
    case Qt::Key_Period:
        return keypad ? 0x6E : 0xBE;
    case Qt::Key_Slash:
        return keypad ? 0x6F : 0xBF;
    case Qt::Key_Semicolon:
        return 0xBA;
    case Qt::Key_Equal:
        return 0xBB;
    case Qt::Key_Comma:
        return 0xBC;
    case Qt::Key_QuoteLeft:
        return 0xC0;
    case Qt::Key_BracketLeft:
        return 0xDB;
    case Qt::Key_Backslash:
        return 0xDC;
    case Qt::Key_BracketRight:
        return 0xDD;
    case Qt::Key_Apostrophe:
        return 0xDE;
    default:
        return 0;
    }
}

void DispatchKey(Bridge& b, QKeyEvent* e) {
    CWnd* t = b.target;
    if (!t) return;
    unsigned flags = e->isAutoRepeat() ? 0x4000u : 0u;
    if (unsigned vk = VirtualKeyOf(e))
        platform::GuardedCall("OnKeyDown", [&] { t->OnKeyDown(vk, 1, flags); });
    const QString text = e->text();
    for (char32_t ch : text.toUcs4()) {
        if (b.target != t) return; // the handler went away
        platform::GuardedCall("OnChar", [&] { t->OnChar(static_cast<unsigned>(ch), 1, flags); });
    }
}

void DispatchFocus(Bridge& b, bool in) {
    CWnd* t = b.target;
    if (!t) return;
    if (in)
        platform::GuardedCall("OnSetFocus", [&] { t->OnSetFocus(); });
    else
        platform::GuardedCall("OnKillFocus", [&] { t->OnKillFocus(); });
}

void DispatchHover(Bridge& b, bool enter) {
    CWnd* t = b.target;
    if (!t) return;
    if (enter)
        platform::GuardedCall("OnMouseEnter", [&] { t->OnMouseEnter(); });
    else
        platform::GuardedCall("OnMouseLeave", [&] { t->OnMouseLeave(); });
}

void DispatchSize(Bridge& b, int cx, int cy) {
    if (b.Paints()) {
        b.surface.dirty = QRegion(0, 0, cx, cy);
        b.surface.erase = true;
    }
    if (CWnd* t = b.target) platform::GuardedCall("OnSize", [&] { t->OnSize(cx, cy); });
}

void DetachTree(QWidget* root, bool notify) {
    std::vector<QPointer<QWidget>> all{root};
    for (QWidget* c : root->findChildren<QWidget*>())
        all.emplace_back(c);
    for (const QPointer<QWidget>& w : all) {
        Bridge* b = w ? BridgeOf(w.data()) : nullptr;
        if (!b || (!b->target && !b->home)) continue;
        CWnd* t = b->target;
        // A modal dialog whose window goes away ends as if cancelled.
        if (auto* d = dynamic_cast<CDialog*>(t); d && !b->isControl && d->IsModalRunning())
            d->EndDialog(IDCANCEL);
        // The window still exists while its destroy handler runs.
        if (notify && t && t->impl()->widget == w.data())
            platform::GuardedCall("OnDestroy", [&] { t->OnDestroy(); });
        if (!w) continue;
        t = b->target;
        CWnd* h = b->home;
        b->target = nullptr;
        b->home = nullptr;
        b->dialog = nullptr;
        for (CWnd* c : {t, h}) {
            if (!c || c->impl()->widget != w.data()) continue;
            platform::Events().StopTimers(c);
            c->impl()->widget = nullptr;
            c->impl()->client = nullptr;
            if (c == platform::MainWindow()) MainWindowDestroyed(c);
        }
    }
}

// ---- the plain painted window ---------------------------------------------------------------------

PaintWidget::PaintWidget(QWidget* parent) : QWidget(parent) {
    widget = this;
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

PaintWidget::~PaintWidget() {
    DetachTree(this, true);
}

bool PaintWidget::event(QEvent* e) {
    // The table gets Tab as a key, not as focus navigation.
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) {
            keyPressEvent(k);
            return true;
        }
    }
    return QWidget::event(e);
}

void PaintWidget::paintEvent(QPaintEvent* e) {
    if (Paints())
        PaintSurface(*this, this, e->rect(), false);
    else
        QWidget::paintEvent(e);
}

void PaintWidget::mousePressEvent(QMouseEvent* e) {
    DispatchMouse(*this, e, MouseKind::Down);
    e->accept();
}
void PaintWidget::mouseReleaseEvent(QMouseEvent* e) {
    DispatchMouse(*this, e, MouseKind::Up);
    e->accept();
}
void PaintWidget::mouseDoubleClickEvent(QMouseEvent* e) {
    DispatchMouse(*this, e, MouseKind::DoubleClick);
    e->accept();
}
void PaintWidget::mouseMoveEvent(QMouseEvent* e) {
    DispatchSetCursor(*this, e->position().toPoint());
    DispatchMouse(*this, e, MouseKind::Move);
    e->accept();
}
void PaintWidget::enterEvent(QEnterEvent* e) {
    DispatchSetCursor(*this, e->position().toPoint());
    DispatchHover(*this, true);
    QWidget::enterEvent(e);
}
void PaintWidget::leaveEvent(QEvent* e) {
    DispatchHover(*this, false);
    QWidget::leaveEvent(e);
}
void PaintWidget::keyPressEvent(QKeyEvent* e) {
    DispatchKey(*this, e);
    e->accept();
}
void PaintWidget::focusInEvent(QFocusEvent* e) {
    DispatchFocus(*this, true);
    QWidget::focusInEvent(e);
}
void PaintWidget::focusOutEvent(QFocusEvent* e) {
    DispatchFocus(*this, false);
    QWidget::focusOutEvent(e);
}
void PaintWidget::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    DispatchSize(*this, width(), height());
}
void PaintWidget::closeEvent(QCloseEvent* e) {
    e->ignore();
    if (CWnd* t = target) platform::GuardedCall("OnClose", [&] { t->OnClose(); });
}

} // namespace platform::qt

using namespace platform::qt;

// ---- cursors ----------------------------------------------------------------------------------------

CCursor::CCursor() : m_impl(std::make_shared<Impl>()) {}
CCursor::~CCursor() = default;
CCursor::CCursor(const CCursor&) = default;
CCursor& CCursor::operator=(const CCursor&) = default;

CCursor CCursor::FromFile(const std::string& path, int hotX, int hotY) {
    CCursor c;
    c.m_impl->path = path;
    c.m_impl->hotX = hotX;
    c.m_impl->hotY = hotY;
    return c;
}

void CCursor::Impl::Read() const {
    const std::string file = std::exchange(path, std::string());
    QImage img;
    if (file.size() > 4 && file.compare(file.size() - 4, 4, ".png") == 0) {
        // Qt's own PNG reader, asked alone: otherwise every image plugin is loaded to be asked first.
        QImageReader own(ToQ(file), "png");
        own.setAutoDetectImageFormat(false);
        img = own.read();
    }
    if (img.isNull()) {
        QImageReader reader(ToQ(file));
        img = reader.read();
        if (img.isNull()) {
            platform::LogOnce("cursor:" + file, "cursor",
                              "cannot load cursor " + file + ": " + FromQ(reader.errorString()));
            return;
        }
    }
    cursor = QCursor(QPixmap::fromImage(img), hotX, hotY);
    null = false;
}

CCursor CCursor::Arrow() {
    CCursor c;
    c.m_impl->cursor = QCursor(Qt::ArrowCursor);
    c.m_impl->null = false;
    return c;
}
CCursor CCursor::Hand() {
    CCursor c;
    c.m_impl->cursor = QCursor(Qt::PointingHandCursor);
    c.m_impl->null = false;
    return c;
}
CCursor CCursor::Wait() {
    CCursor c;
    c.m_impl->cursor = QCursor(Qt::WaitCursor);
    c.m_impl->null = false;
    return c;
}
bool CCursor::IsNull() const {
    if (m_impl && !m_impl->path.empty()) m_impl->Read();
    return !m_impl || m_impl->null;
}

// ---- CWnd ---------------------------------------------------------------------------------------------

namespace {
// A client DC: draws on the window's backing store and shows it on the next frame.
struct KeepImage {
    std::shared_ptr<QImage> image;
};
class WindowDC : private KeepImage, public CDC {
public:
    WindowDC(std::shared_ptr<QImage> img, QWidget* show)
        : KeepImage{std::move(img)}, CDC(MakeDCImpl(image.get())), m_show(show) {}
    ~WindowDC() override {
        if (m_show) m_show->update();
    }
    WindowDC(const WindowDC&) = delete;
    WindowDC& operator=(const WindowDC&) = delete;

private:
    QPointer<QWidget> m_show;
};

QWidget* PaintTargetOf(const CWnd& w) {
    if (w.impl()->client) return w.impl()->client; // the frame: below its menu bar
    Bridge* b = w.impl()->bridge();
    return b ? b->PaintTarget() : w.impl()->clientWidget();
}
} // namespace

CWnd::CWnd() : m_impl(std::make_unique<Impl>()) {}

void CWnd::OnLButtonDblClk(unsigned, CPoint) {
    platform::qt::NoteDoubleClickUntaken();
}

void CWnd::OnRButtonDblClk(unsigned, CPoint) {
    platform::qt::NoteDoubleClickUntaken();
}

CWnd::~CWnd() {
    platform::Events().StopTimers(this);
    if (QWidget* w = m_impl->widget) {
        Bridge* b = BridgeOf(w);
        if (m_impl->owns) {
            DestroyWindow();
        } else if (b && b->target == this) {
            b->target = b->home; // a subclassing handle lets go of the control
            b->ownerPaint = false;
            w->update();
        }
    }
    if (platform::MainWindow() == this) platform::SetMainWindow(nullptr);
}

void CWnd::AttachImpl(std::unique_ptr<Impl> impl) {
    if (impl) m_impl = std::move(impl);
}

bool CWnd::CreateChild(CWnd* parent, const CRect& rect, int id) {
    if (IsWindow()) return false;
    QWidget* pw = parent ? parent->impl()->clientWidget() : nullptr;
    auto* w = new PaintWidget(pw);
    w->target = w->home = this;
    w->id = id;
    w->customPaint = true;
    w->surface.background = Qt::white;
    w->setGeometry(rect.left, rect.top, rect.Width(), rect.Height());
    m_impl->widget = w;
    m_impl->owns = true;
    w->show();
    return true;
}

bool CWnd::CreatePopup(CWnd* owner, const CRect& screenRect) {
    if (IsWindow()) return false;
    QWidget* ow = owner && owner->impl()->widget ? owner->impl()->widget->window() : nullptr;
    auto* w = new PaintWidget(ow);
    w->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    w->setAttribute(Qt::WA_ShowWithoutActivating);
    w->target = w->home = this;
    w->customPaint = true;
    w->surface.background = QColor(255, 255, 225);
    w->setGeometry(screenRect.left, screenRect.top, screenRect.Width(), screenRect.Height());
    m_impl->widget = w;
    m_impl->owns = true;
    return true;
}

void CWnd::SetOpaquePaint() {
    if (Bridge* b = m_impl->bridge()) b->surface.opaque = true;
}

bool CWnd::IsWindow() const {
    return m_impl->widget != nullptr && m_impl->bridge() && m_impl->bridge()->target;
}

void CWnd::DestroyWindow() {
    QPointer<QWidget> w = m_impl->widget;
    if (!w) return;
    DetachTree(w, true);
    if (!w) return;
    w->hide();
    // Never deleted inside its own event handler: the event that got here may still be running in it.
    w->deleteLater();
    m_impl->widget = nullptr;
    m_impl->client = nullptr;
    m_impl->frame.reset();
}

CWnd* CWnd::GetParent() const {
    QWidget* w = m_impl->widget;
    if (!w) return nullptr;
    Bridge* b = BridgeAt(w->parentWidget());
    return b ? b->target : nullptr;
}

int CWnd::GetDlgCtrlID() const {
    Bridge* b = m_impl->bridge();
    return b ? b->id : 0;
}

void CWnd::SetWindowText(const std::string& text) {
    QWidget* w = m_impl->widget;
    Bridge* b = m_impl->bridge();
    if (b && b->isControl) {
        SetControlText(*b, text);
        return;
    }
    m_impl->text = text;
    if (w) w->setWindowTitle(ToQ(text));
}

std::string CWnd::GetWindowText() const {
    Bridge* b = m_impl->bridge();
    if (b && b->isControl) return ControlText(*b);
    if (QWidget* w = m_impl->widget; w && w->isWindow()) return FromQ(w->windowTitle());
    return m_impl->text;
}

void CWnd::ShowWindow(int cmd) {
    QWidget* w = m_impl->widget;
    if (!w) return;
    if (cmd == SW_HIDE)
        w->hide();
    else if (cmd == 2 || cmd == 6)
        w->showMinimized();
    else if (w->isWindow() && w->isMinimized())
        w->showNormal();
    else
        w->show();
}

bool CWnd::IsWindowVisible() const {
    return m_impl->widget && m_impl->widget->isVisible();
}

void CWnd::EnableWindow(bool enable) {
    if (QWidget* w = m_impl->widget) w->setEnabled(enable);
}

bool CWnd::IsWindowEnabled() const {
    QWidget* w = m_impl->widget;
    return w && !w->testAttribute(Qt::WA_ForceDisabled);
}

void CWnd::MoveWindow(int x, int y, int cx, int cy, bool repaint) {
    QWidget* w = m_impl->widget;
    if (!w) return;
    cx = std::max(cx, 0);
    cy = std::max(cy, 0);
    if (w->isWindow()) {
        // The size given is the outer size; the frame's margins are known once it is shown.
        QSize margins(0, 0);
        if (w->isVisible()) margins = w->frameGeometry().size() - w->geometry().size();
        QSize client(std::max(cx - margins.width(), 1), std::max(cy - margins.height(), 1));
        if (w->minimumSize() == w->maximumSize())
            w->setFixedSize(client);
        else
            w->resize(client);
        w->move(x, y);
    } else {
        w->setGeometry(x, y, cx, cy);
        if (Bridge* b = m_impl->bridge(); b && b->isControl) FitCaption(*b);
    }
    if (repaint) w->update();
}

CRect CWnd::GetClientRect() const {
    QWidget* w = PaintTargetOf(*this);
    if (!w) return {};
    return CRect(0, 0, w->width(), w->height());
}

CRect CWnd::GetWindowRect() const {
    QWidget* w = m_impl->widget;
    if (!w) return {};
    QRect r = w->isWindow() ? w->frameGeometry() : QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
    return CRect(r.x(), r.y(), r.x() + r.width(), r.y() + r.height());
}

void CWnd::CenterWindow() {
    QWidget* w = m_impl->widget;
    if (!w) return;
    QSize size = w->isVisible() ? w->frameGeometry().size() : w->size();
    QRect area;
    if (w->isWindow()) {
        QWidget* owner = w->parentWidget() ? w->parentWidget()->window() : nullptr;
        if (owner && owner->isVisible())
            area = owner->frameGeometry();
        else if (QScreen* s = w->screen() ? w->screen() : QGuiApplication::primaryScreen())
            area = s->availableGeometry();
    } else if (w->parentWidget()) {
        area = w->parentWidget()->rect();
    }
    if (area.isEmpty()) return;
    w->move(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2);
}

void CWnd::BringWindowToTop() {
    QWidget* w = m_impl->widget;
    if (!w) return;
    if (!platform::qt::Headless()) w->raise();
    if (w->isWindow()) w->activateWindow();
}

void CWnd::SetFocus() {
    QWidget* w = m_impl->widget;
    if (!w) return;
    if (w->isWindow()) w->activateWindow();
    w->setFocus(Qt::OtherFocusReason);
}

bool CWnd::HasFocus() const {
    QWidget* w = m_impl->widget;
    return w && (w->hasFocus() || w->window()->focusWidget() == w);
}

void CWnd::SetFont(const CFont& font, bool redraw) {
    QWidget* w = m_impl->widget;
    if (!w) return;
    if (Bridge* b = m_impl->bridge(); b && b->isControl)
        SetControlFont(*b, ToQFont(font));
    else
        w->setFont(ToQFont(font));
    if (Bridge* b = m_impl->bridge(); b && b->Paints())
        Invalidate(true);
    else if (redraw)
        w->update();
}

CFont CWnd::GetFont() const {
    QWidget* w = m_impl->widget;
    if (!w) return {};
    const QFont f = w->font();
    return CFont(FromQ(f.family()), f.pixelSize() > 0 ? -f.pixelSize() : 0, f.weight(), f.italic(), f.underline());
}

void CWnd::Invalidate(bool erase) {
    Bridge* b = m_impl->bridge();
    if (!b) return;
    QWidget* dev = b->PaintTarget();
    if (b->Paints()) {
        b->surface.dirty = QRegion(0, 0, std::max(dev->width(), 1), std::max(dev->height(), 1));
        b->surface.erase = b->surface.erase || erase;
    }
    dev->update();
}

void CWnd::InvalidateRect(const CRect& rc, bool erase) {
    Bridge* b = m_impl->bridge();
    if (!b) return;
    CRect r = rc;
    r.NormalizeRect();
    QWidget* dev = b->PaintTarget();
    if (b->Paints()) {
        b->surface.dirty += QRect(r.left, r.top, r.Width(), r.Height());
        b->surface.erase = b->surface.erase || erase;
    }
    dev->update(r.left, r.top, r.Width(), r.Height());
}

void CWnd::UpdateWindow() {
    Bridge* b = m_impl->bridge();
    if (!b || !b->Paints()) return;
    if (!b->surface.dirty.isEmpty() || !b->surface.image) {
        RenderDirty(*b);
        b->PaintTarget()->update();
    }
}

std::unique_ptr<CDC> CWnd::GetDC() {
    Bridge* b = m_impl->bridge();
    if (!b) return std::make_unique<CNullDC>();
    QWidget* dev = b->PaintTarget();
    EnsureSurfaceSize(*b, dev);
    std::shared_ptr<QImage> img = b->surface.painting ? b->surface.painting : b->surface.image;
    dev->update();
    auto dc = std::make_unique<WindowDC>(std::move(img), dev);
    // During a partial update it draws only where the update does, as OnPaint's own DC.
    dc->impl().paintClip = b->surface.paintClip;
    return dc;
}

unsigned CWnd::SetTimer(unsigned id, unsigned ms) {
    platform::Events().StartTimer(this, id, std::max(ms, platform::kMinTimerMs));
    return id;
}

bool CWnd::HasTimer(unsigned id) const {
    return platform::Events().HasTimer(const_cast<CWnd*>(this), id);
}

bool CWnd::KillTimer(unsigned id) {
    platform::Events().StopTimer(this, id);
    return true;
}

void CWnd::SetCapture() {
    if (QWidget* w = PaintTargetOf(*this)) w->grabMouse();
}

void CWnd::ReleaseCapture() {
    QWidget* g = QWidget::mouseGrabber();
    if (g && g == PaintTargetOf(*this)) g->releaseMouse();
}

CPoint CWnd::GetCursorPos() const {
    QWidget* w = PaintTargetOf(*this);
    if (!w) return {};
    const QWidget* at = platform::g_mouseWidget;
    QPoint p;
    if (at && platform::g_mousePos)
        p = at == w ? *platform::g_mousePos : w->mapFromGlobal(at->mapToGlobal(*platform::g_mousePos));
    else
        p = w->mapFromGlobal(QCursor::pos());
    return {p.x(), p.y()};
}

void CWnd::DispatchTimer(unsigned id) {
    platform::GuardedCall("OnTimer", [&] { OnTimer(id); });
}
