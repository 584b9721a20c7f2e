// The main frame: a fixed-size top-level window with its menu bar, accelerators, client view and
// docked dialog bars.
#include "platform/Frame.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/App.h"
#include "platform/Log.h"
#include "platform/qt/QtWnd.h"

namespace platform::qt {

class FrameWidget : public QWidget, public Bridge {
public:
    FrameWidget() {
        widget = this;
        setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                       Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    }
    ~FrameWidget() override { DetachTree(this, true); }

protected:
    void closeEvent(QCloseEvent* e) override {
        e->ignore();
        if (CWnd* t = target) platform::GuardedCall("OnClose", [&] { t->OnClose(); });
    }
    void showEvent(QShowEvent* e) override {
        QWidget::showEvent(e);
        // The window manager's margins are known only now: keep the outer size what was asked.
        if (auto* f = static_cast<CFrameWnd*>(target); f && f->impl()->frame) {
            const CSize client = f->impl()->frame->clientRequest;
            const CSize outer = f->impl()->frame->outer;
            if (client.cx > 0) f->SetClientSize(client.cx, client.cy);
            else if (outer.cx > 0) f->SetFrameSize(outer.cx, outer.cy);
        }
    }
    void keyPressEvent(QKeyEvent* e) override { DispatchKey(*this, e); }
};

namespace {

// The client area below the menu bar; a new size lays the view and the bars out again.
class ClientArea : public QWidget {
public:
    explicit ClientArea(QWidget* parent) : QWidget(parent) {}

protected:
    void resizeEvent(QResizeEvent* e) override {
        QWidget::resizeEvent(e);
        if (CFrameWnd* f = FrameOf(this)) f->RecalcLayout();
    }
};

// Accelerators work in the frame and its floating bars, never inside a modal loop.
class AcceleratorFilter : public QObject {
protected:
    bool eventFilter(QObject* obj, QEvent* e) override {
        if (e->type() != QEvent::KeyPress || !obj->isWidgetType()) return false;
        if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) return false;
        CFrameWnd* f = FrameOf(static_cast<QWidget*>(obj));
        if (!f || !f->impl()->frame) return false;
        auto* k = static_cast<QKeyEvent*>(e);
        unsigned vk = VirtualKeyOf(k);
        if (!vk) return false;
        unsigned mods = 0;
        if (k->modifiers() & Qt::ControlModifier) mods |= acc::Ctrl;
        if (k->modifiers() & Qt::ShiftModifier) mods |= acc::Shift;
        if (k->modifiers() & Qt::AltModifier) mods |= acc::Alt;
        for (const Accelerator& a : f->impl()->frame->accelerators) {
            if (a.vk != vk || a.mods != mods) continue;
            int command = a.command;
            f->RouteCommand(command);
            return true;
        }
        return false;
    }
};

void InstallAcceleratorFilter() {
    static AcceleratorFilter* filter = nullptr;
    if (filter || !qApp) return;
    filter = new AcceleratorFilter;
    filter->setParent(qApp);
    qApp->installEventFilter(filter);
}

CFrameWnd* FrameOfBridge(Bridge* b) {
    return b ? dynamic_cast<CFrameWnd*>(b->target) : nullptr;
}

} // namespace

CFrameWnd* FrameOf(QWidget* w) {
    if (!w) return nullptr;
    QWidget* top = w->window();
    if (auto* fw = dynamic_cast<FrameWidget*>(top)) return FrameOfBridge(fw);
    // A floating bar is a window of its own, owned by the frame.
    Bridge* b = BridgeOf(top);
    if (b && dynamic_cast<CDialogBar*>(b->target) && top->parentWidget())
        if (auto* fw = dynamic_cast<FrameWidget*>(top->parentWidget()->window())) return FrameOfBridge(fw);
    return nullptr;
}

} // namespace platform::qt

using namespace platform::qt;

namespace {

void UpdateMenu(CFrameWnd* frame, QMenu* menu, bool recursive) {
    if (!frame || !menu || !frame->impl()->frame) return;
    for (QAction* a : menu->actions()) {
        if (a->menu()) {
            if (recursive) UpdateMenu(frame, a->menu(), true);
            continue;
        }
        int id = a->data().toInt();
        if (a->isSeparator() || id == 0) continue;
        CCmdUI cmd(id);
        cmd.m_text = FromQ(a->text());
        cmd.m_enabled = a->isEnabled();
        cmd.m_checked = a->isChecked();
        QPointer<QAction> alive = a;
        platform::GuardedCall("OnUpdateCommandUI", [&] { frame->OnUpdateCommandUI(cmd); });
        if (!alive || !frame->impl()->frame) return;
        if (cmd.m_textSet) a->setText(ToQ(cmd.m_text));
        if (cmd.m_enableSet) a->setEnabled(cmd.m_enabled);
        if (cmd.m_checkSet) {
            // Only a checked item shows a mark, as on the original platform.
            a->setCheckable(cmd.m_checked);
            a->setChecked(cmd.m_checked);
        }
        frame->impl()->frame->states.insert_or_assign(id, cmd);
    }
}

void BuildMenu(FrameWidget* fw, QMenu* menu, const std::vector<MenuItem>& items) {
    for (const MenuItem& item : items) {
        if (item.id == 0 && !item.children.empty()) {
            QMenu* sub = menu->addMenu(ToQ(item.text));
            QObject::connect(sub, &QMenu::aboutToShow, sub,
                             [fw, sub] { UpdateMenu(dynamic_cast<CFrameWnd*>(fw->target), sub, false); });
            BuildMenu(fw, sub, item.children);
        } else if (item.id == 0) {
            menu->addSeparator();
        } else {
            QAction* a = menu->addAction(ToQ(item.text));
            a->setData(item.id);
            int id = item.id;
            QObject::connect(a, &QAction::triggered, a, [fw, id] {
                if (auto* f = dynamic_cast<CFrameWnd*>(fw->target)) f->RouteCommand(id);
            });
        }
    }
}

} // namespace

// ---- CDialogBar -------------------------------------------------------------------------------------

CDialogBar::~CDialogBar() {
    if (m_frame) {
        auto& bars = m_frame->m_bars;
        bars.erase(std::remove(bars.begin(), bars.end(), this), bars.end());
    }
}

bool CDialogBar::Create(CFrameWnd* frame, DockSide side) {
    if (!frame || !frame->IsWindow()) return false;
    m_side = side;
    if (!CreateModeless(frame)) return false;
    ShowWindow(SW_HIDE); // bars start hidden; the program shows them
    frame->DockControlBar(this);
    return true;
}

CSize CDialogBar::BarSize() const {
    const DialogTemplate* t = platform::FindDialogTemplate(TemplateId());
    if (!t) return {};
    CRect r = MapDialogRect(CRect(0, 0, t->cx, t->cy));
    return {r.Width(), r.Height()};
}

void CDialogBar::Float(CPoint screenPos) {
    QWidget* w = impl()->widget;
    if (!w || !m_frame || !m_frame->impl()->widget) return;
    bool visible = !w->isHidden();
    CSize size = BarSize();
    w->setParent(m_frame->impl()->widget,
                 Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    w->resize(size.cx, size.cy);
    w->move(screenPos.x, screenPos.y);
    w->setVisible(visible);
    m_floating = true;
    m_frame->RecalcLayout();
}

void CDialogBar::OnClicked(int id) {
    if (m_frame) m_frame->RouteCommand(id);
}

// ---- CFrameWnd --------------------------------------------------------------------------------------

CFrameWnd::CFrameWnd() = default;

CFrameWnd::~CFrameWnd() {
    for (CDialogBar* b : m_bars)
        b->m_frame = nullptr;
    m_bars.clear();
}

bool CFrameWnd::CreateFrame(const std::string& title, const std::vector<MenuItem>& menu,
                            const std::vector<Accelerator>& accelerators) {
    if (IsWindow()) return false;
    auto* fw = new FrameWidget;
    fw->target = fw->home = this;
    auto data = std::make_unique<FrameData>();
    auto* layout = new QVBoxLayout(fw);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* bar = new QMenuBar(fw);
    bar->setNativeMenuBar(false);
    layout->setMenuBar(bar);
    auto* client = new ClientArea(fw);
    layout->addWidget(client);
    data->menuBar = bar;
    data->clientArea = client;
    data->accelerators = accelerators;
    for (const MenuItem& item : menu) {
        if (item.id == 0 && !item.children.empty()) {
            QMenu* popup = bar->addMenu(ToQ(item.text));
            QObject::connect(popup, &QMenu::aboutToShow, popup,
                             [fw, popup] { UpdateMenu(dynamic_cast<CFrameWnd*>(fw->target), popup, false); });
            BuildMenu(fw, popup, item.children);
            data->popups.emplace_back(popup);
        } else if (item.id != 0) {
            QAction* a = bar->addAction(ToQ(item.text));
            a->setData(item.id);
            int id = item.id;
            QObject::connect(a, &QAction::triggered, a, [fw, id] {
                if (auto* f = dynamic_cast<CFrameWnd*>(fw->target)) f->RouteCommand(id);
            });
        }
    }
    m_menu = menu;
    fw->setWindowTitle(ToQ(title));
    impl()->widget = fw;
    impl()->client = client;
    impl()->owns = true;
    impl()->frame = std::move(data);
    InstallAcceleratorFilter();
    // The menu bar's size is the first text measured.
    platform::AwaitFonts();
    SetFrameSize(800, 600);
    return true;
}

void CFrameWnd::SetView(CWnd* view) {
    m_view = view;
    FrameData* fd = impl()->frame.get();
    if (!fd) return;
    fd->view = view ? view->impl()->widget.data() : nullptr;
    if (QWidget* v = fd->view) {
        if (v->parentWidget() != fd->clientArea) v->setParent(fd->clientArea);
        v->show();
        v->setFocus(Qt::OtherFocusReason); // the keyboard goes to the view while the frame is active
    }
    RecalcLayout();
}

void CFrameWnd::DockControlBar(CDialogBar* bar) {
    if (!bar) return;
    bar->m_frame = this;
    if (std::find(m_bars.begin(), m_bars.end(), bar) == m_bars.end()) {
        // Bottom bars take the whole width before side bars, whichever was built first.
        auto at = m_bars.end();
        if (bar->m_side == DockSide::Bottom)
            at = std::find_if(m_bars.begin(), m_bars.end(), [](const CDialogBar* b) { return b->m_side != DockSide::Bottom; });
        m_bars.insert(at, bar);
    }
    FrameData* fd = impl()->frame.get();
    QWidget* w = bar->impl()->widget;
    if (fd && w && (bar->m_floating || w->parentWidget() != fd->clientArea)) {
        bool visible = !w->isHidden();
        w->setParent(fd->clientArea, Qt::Widget);
        w->setVisible(visible);
    }
    bar->m_floating = false;
    RecalcLayout();
}

void CFrameWnd::ShowControlBar(CDialogBar* bar, bool show) {
    if (!bar) return;
    bar->ShowWindow(show ? SW_SHOW : SW_HIDE);
    RecalcLayout();
}

bool CFrameWnd::IsBarVisible(const CDialogBar* bar) const {
    if (!bar || !bar->impl()->widget) return false;
    return !bar->impl()->widget->isHidden();
}

void CFrameWnd::RecalcLayout() {
    FrameData* fd = impl()->frame.get();
    if (!fd || !fd->clientArea) return;
    // Bars take their side in their docking order (bottom ones first); the view gets what is left.
    QRect r = fd->clientArea->rect();
    for (CDialogBar* bar : m_bars) {
        QWidget* w = bar->impl()->widget;
        if (!w || bar->m_floating || w->isHidden() || w->parentWidget() != fd->clientArea) continue;
        CSize size = bar->BarSize();
        if (bar->m_side == DockSide::Bottom) {
            int h = std::min(size.cy, r.height());
            w->setGeometry(r.left(), r.bottom() + 1 - h, r.width(), h);
            r.setBottom(r.bottom() - h);
        } else {
            int cw = std::min(size.cx, r.width());
            w->setGeometry(r.right() + 1 - cw, r.top(), cw, r.height());
            r.setRight(r.right() - cw);
        }
    }
    if (QWidget* v = fd->view) v->setGeometry(r);
}

void CFrameWnd::SetFrameSize(int cx, int cy, bool keepPlace) {
    QWidget* w = impl()->widget;
    FrameData* fd = impl()->frame.get();
    if (!w || !fd) return;
    fd->outer = CSize(cx, cy);
    fd->clientRequest = CSize();
    QSize margins(0, 0);
    if (w->isVisible()) margins = w->frameGeometry().size() - w->geometry().size();
    const QPoint place = w->pos();
    w->setFixedSize(std::max(cx - margins.width(), 1), std::max(cy - margins.height(), 1));
    if (keepPlace) {
        if (w->isVisible() && w->pos() != place) w->move(place);
    } else if (w->isVisible() && w->screen()) {
        // A window that grew for a larger table stays on its screen: it was placed for its old size.
        const QRect screen = w->screen()->availableGeometry();
        QRect outer(w->frameGeometry().topLeft(), QSize(cx, cy));
        if (outer.right() > screen.right()) outer.moveRight(screen.right());
        if (outer.bottom() > screen.bottom()) outer.moveBottom(screen.bottom());
        outer.moveLeft(std::max(outer.left(), screen.left()));
        outer.moveTop(std::max(outer.top(), screen.top()));
        if (outer.topLeft() != w->frameGeometry().topLeft()) w->move(outer.topLeft());
    }
    // The client area's size is known at once, not at the next turn of the event loop.
    if (QLayout* l = w->layout()) {
        l->invalidate();
        l->activate();
    }
    RecalcLayout();
}

void CFrameWnd::SetClientSize(int cx, int cy, bool keepPlace) {
    if (!impl()->widget || !impl()->frame) return;
    // Size once, then make up whatever the menu bar and the frame's own margins took.
    SetFrameSize(cx, cy, keepPlace);
    const CRect got = GetClientRect();
    const CSize outer = impl()->frame->outer;
    SetFrameSize(outer.cx + cx - got.Width(), outer.cy + cy - got.Height(), keepPlace);
    impl()->frame->clientRequest = CSize(cx, cy);
}

void CFrameWnd::SetMenuPopupText(int popupIndex, const std::string& text) {
    FrameData* fd = impl()->frame.get();
    if (!fd || popupIndex < 0 || popupIndex >= static_cast<int>(fd->popups.size())) return;
    if (QMenu* m = fd->popups[static_cast<std::size_t>(popupIndex)]) m->setTitle(ToQ(text));
    if (popupIndex < static_cast<int>(m_menu.size()))
        m_menu[static_cast<std::size_t>(popupIndex)].text = text;
}

void CFrameWnd::OnUpdateCommandUI(CCmdUI& cmd) {
    if (m_view) m_view->OnUpdateCommandUI(cmd);
}

bool CFrameWnd::OnCommand(int id) {
    if (m_view && !m_routing) return m_view->OnCommand(id);
    return false;
}

bool CFrameWnd::RouteCommand(int id) {
    bool handled = false;
    if (m_view) platform::GuardedCall("OnCommand", [&] { handled = m_view->OnCommand(id); });
    if (handled) return true;
    bool saved = m_routing;
    m_routing = true;
    platform::GuardedCall("OnCommand", [&] { handled = OnCommand(id); });
    m_routing = saved;
    return handled;
}

void CFrameWnd::UpdatePopup(int popupIndex) {
    FrameData* fd = impl()->frame.get();
    if (!fd || popupIndex < 0 || popupIndex >= static_cast<int>(fd->popups.size())) return;
    UpdateMenu(this, fd->popups[static_cast<std::size_t>(popupIndex)], true);
}

CCmdUI CFrameWnd::MenuItemState(int id) const {
    FrameData* fd = impl()->frame.get();
    if (!fd) return CCmdUI(id);
    auto it = fd->states.find(id);
    return it == fd->states.end() ? CCmdUI(id) : it->second;
}
