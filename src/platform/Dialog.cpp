// Dialogs from compiled-in templates: building the window, the modal run, the keyboard rules and
// the dialog's access to its controls.
#include "platform/Dialog.h"

#include <algorithm>

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <climits>
#include <cstdlib>
#include <map>
#include <mutex>

#include "platform/App.h"
#include "platform/EventLoop.h"
#include "platform/Log.h"
#include "platform/qt/QtDC.h"
#include "platform/qt/QtWnd.h"

using namespace platform::qt;

namespace platform {
namespace {
std::map<int, DialogTemplate>& Templates() {
    static auto* templates = new std::map<int, DialogTemplate>; // lives to the end of the process
    return *templates;
}
} // namespace

void RegisterDialogTemplate(DialogTemplate tmpl) {
    int id = tmpl.id;
    Templates()[id] = std::move(tmpl);
}

const DialogTemplate* FindDialogTemplate(int id) {
    auto it = Templates().find(id);
    return it == Templates().end() ? nullptr : &it->second;
}

CSize DialogBaseUnits(const std::string& face, int points) {
    static auto* cache = new std::map<std::pair<std::string, int>, CSize>;
    auto key = std::make_pair(face, points);
    if (auto it = cache->find(key); it != cache->end()) return it->second;
    // As the original platform measures a dialog font: the rounded average width of the 52 letters
    // and the font's height.
    QFontMetrics fm(FontForTemplate(face, points));
    int width = fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    CSize units((width / 26 + 1) / 2, fm.height());
    if (units.cx <= 0 || units.cy <= 0) units = CSize(6, 13);
    (*cache)[key] = units;
    return units;
}

CSize TemplateBaseUnits(const DialogTemplate& t) {
    return (t.style & dlg::OriginalUnits) ? CSize(6, 13) : DialogBaseUnits(t.fontFace, t.fontSize);
}

} // namespace platform

// ---- the dialog's window --------------------------------------------------------------------------

namespace platform::qt {

bool DialogWidget::event(QEvent* e) {
    return QWidget::event(e);
} // Tab moves the focus here

void DialogWidget::keyPressEvent(QKeyEvent* e) {
    CDialog* d = dialog;
    int k = e->key();
    if (d && (k == Qt::Key_Return || k == Qt::Key_Enter)) {
        e->accept();
        d->PressEnter();
        return;
    }
    if (d && k == Qt::Key_Escape) {
        e->accept();
        d->PressEscape();
        return;
    }
    PaintWidget::keyPressEvent(e);
}

CDialog::State::Control* FindControl(CDialog& d, int id) {
    for (auto& c : DialogAccess::State(d).controls)
        if (c.t.id == id && c.widget) return &c;
    return nullptr;
}

std::vector<QWidget*> RadioGroup(CDialog* dlg, int index) {
    std::vector<QWidget*> out;
    auto& controls = DialogAccess::State(*dlg).controls;
    int n = static_cast<int>(controls.size());
    if (index < 0 || index >= n ||
        controls[static_cast<std::size_t>(index)].t.kind != ControlKind::RadioButton)
        return out;
    auto at = [&](int i) -> const CDialog::State::Control& { return controls[static_cast<std::size_t>(i)]; };
    // A group starts at a control with the group style and runs to the next one, or to a control
    // that is not a radio button. A picture between two radio buttons (the icon of the choice
    // beside it) does not end the group.
    auto radio = [&](int i) { return at(i).t.kind == ControlKind::RadioButton; };
    auto picture = [&](int i) {
        return at(i).t.kind == ControlKind::Picture && !(at(i).t.style & ctl::Group);
    };
    int first = index;
    for (int i = index - 1; i >= 0 && !(at(first).t.style & ctl::Group); --i) {
        if (radio(i))
            first = i;
        else if (!picture(i))
            break;
    }
    int last = index;
    for (int i = index + 1; i < n && !(at(i).t.style & ctl::Group); ++i) {
        if (radio(i))
            last = i;
        else if (!picture(i))
            break;
    }
    for (int i = first; i <= last; ++i)
        if (radio(i) && at(i).widget) out.push_back(at(i).widget);
    return out;
}

namespace {
std::unique_ptr<CControl> HandleFor(ControlKind k) {
    switch (k) {
    case ControlKind::PushButton:
    case ControlKind::CheckBox:
    case ControlKind::RadioButton:
    case ControlKind::GroupBox:
        return std::make_unique<CButton>();
    case ControlKind::Edit:
        return std::make_unique<CEdit>();
    case ControlKind::ComboBox:
        return std::make_unique<CComboBox>();
    case ControlKind::ListBox:
        return std::make_unique<CListBox>();
    case ControlKind::ListView:
        return std::make_unique<CListCtrl>();
    case ControlKind::Slider:
        return std::make_unique<CSliderCtrl>();
    case ControlKind::Spin:
        return std::make_unique<CSpinButtonCtrl>();
    case ControlKind::Progress:
        return std::make_unique<CProgressCtrl>();
    case ControlKind::Static:
    case ControlKind::Picture:
    case ControlKind::Custom:
        return std::make_unique<CStatic>();
    }
    return std::make_unique<CControl>();
}

bool Focusable(ControlKind k) {
    return k != ControlKind::Static && k != ControlKind::GroupBox && k != ControlKind::Picture &&
           k != ControlKind::Progress && k != ControlKind::Spin && k != ControlKind::Custom;
}

QWidget* OwnerWindow(CWnd* parent) {
    CWnd* owner = parent ? parent : platform::MainWindow();
    QWidget* w = owner ? owner->impl()->widget.data() : nullptr;
    return w ? w->window() : nullptr;
}

// Builds the window and its controls, hidden.
bool BuildWindow(CDialog& d, QWidget* parent, bool child) {
    const DialogTemplate* t = platform::FindDialogTemplate(d.TemplateId());
    if (!t) {
        platform::Log("dialog", "no dialog template " + std::to_string(d.TemplateId()));
        return false;
    }
    CDialog::State& s = DialogAccess::State(d);
    s.tmpl = *t;
    s.controls.clear();
    s.baseUnits = platform::TemplateBaseUnits(*t);
    QFont font = FontForTemplate(t->fontFace, t->fontSize);

    auto* w = new DialogWidget(parent);
    if (!child) {
        Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint;
        if (t->style & dlg::Caption) flags |= Qt::WindowTitleHint;
        if (t->style & dlg::SysMenu) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        w->setWindowFlags(flags);
    }
    w->target = w->home = &d;
    w->dialog = &d;
    w->customPaint = true;
    w->surface.background = w->palette().color(QPalette::Window);
    w->setFocusPolicy(Qt::NoFocus);
    w->setFont(font);
    w->setWindowTitle(ToQ(t->caption));
    QSize client(MulDiv(t->cx, s.baseUnits.cx, 4), MulDiv(t->cy, s.baseUnits.cy, 8));
    if (child)
        w->resize(client);
    else
        w->setFixedSize(client); // dialogs keep their template size
    d.impl()->widget = w;
    d.impl()->owns = true;

    bool anyTabStop = false;
    for (const auto& c : t->controls)
        anyTabStop = anyTabStop || (c.style & ctl::TabStop);
    int index = 0;
    for (const auto& c : t->controls) {
        QRect r(MulDiv(c.x, s.baseUnits.cx, 4), MulDiv(c.y, s.baseUnits.cy, 8),
                MulDiv(c.cx, s.baseUnits.cx, 4), MulDiv(c.cy, s.baseUnits.cy, 8));
        bool tab = anyTabStop ? (c.style & ctl::TabStop) != 0 : Focusable(c.kind);
        QWidget* cw = CreateControl(&d, index++, c, w, r, font, tab);
        // The first control of a template lies on top of the later ones.
        cw->lower();
        auto handle = HandleFor(c.kind);
        handle->impl()->widget = cw;
        Bridge* b = BridgeOf(cw);
        b->home = b->target = handle.get();
        s.controls.push_back({c, cw, std::move(handle)});
    }
    return true;
}

void FocusFirstTabStop(CDialog& d) {
    for (auto& c : DialogAccess::State(d).controls) {
        QWidget* w = c.widget;
        if (w && (w->focusPolicy() & Qt::TabFocus) && !w->isHidden() && w->isEnabled()) {
            w->setFocus(Qt::TabFocusReason);
            if (auto* e = qobject_cast<QLineEdit*>(w)) e->selectAll();
            return;
        }
    }
}

void PlaceModal(QWidget* w, CWnd* ownerWnd, const CDialog::State& s) {
    QWidget* owner = w->parentWidget();
    QWidget* client = ownerWnd && ownerWnd->impl()->widget ? ownerWnd->impl()->clientWidget() : nullptr;
    if (s.tmpl.placed && client && client->isVisible()) {
        QPoint at = client->mapToGlobal(
            QPoint(MulDiv(s.tmpl.x, s.baseUnits.cx, 4), MulDiv(s.tmpl.y, s.baseUnits.cy, 8)));
        // Kept on the screen when the owner stands near its edge.
        if (QScreen* screen = client->screen()) {
            const QRect avail = screen->availableGeometry();
            at.setX(std::max(avail.left(), std::min(at.x(), avail.right() + 1 - w->width())));
            at.setY(std::max(avail.top(), std::min(at.y(), avail.bottom() + 1 - w->height())));
        }
        w->move(at);
        return;
    }
    QRect area;
    if (owner && owner->isVisible())
        area = owner->frameGeometry();
    else if (QScreen* s = QGuiApplication::primaryScreen())
        area = s->availableGeometry();
    if (area.isEmpty()) return;
    w->move(area.x() + (area.width() - w->width()) / 2, area.y() + (area.height() - w->height()) / 2);
}

CButton* ButtonOf(CDialog& d, int id) {
    CControl* c = d.GetDlgItem(id);
    if (!c) return nullptr;
    ControlKind k = c->Kind();
    if (k != ControlKind::PushButton && k != ControlKind::CheckBox && k != ControlKind::RadioButton)
        return nullptr;
    return dynamic_cast<CButton*>(c);
}
} // namespace
} // namespace platform::qt

// ---- CDialog ----------------------------------------------------------------------------------------

CDialog::CDialog(int templateId, CWnd* parent)
    : m_templateId(templateId), m_parent(parent), m_state(std::make_unique<State>()) {}

namespace {
std::vector<CDialog*>& ModalStack() {
    static std::vector<CDialog*> stack;
    return stack;
}
void LeaveModalStack(CDialog* d) {
    auto& st = ModalStack();
    st.erase(std::remove(st.begin(), st.end(), d), st.end());
}
// Keeps a dialog on the stack of running modal dialogs for one DoModal, however it returns.
struct ModalStackEntry {
    explicit ModalStackEntry(CDialog* d, std::shared_ptr<bool> a) : dlg(d), alive(std::move(a)) {
        ModalStack().push_back(d);
    }
    ~ModalStackEntry() {
        if (*alive) LeaveModalStack(dlg);
    }
    ModalStackEntry(const ModalStackEntry&) = delete;
    ModalStackEntry& operator=(const ModalStackEntry&) = delete;
    CDialog* dlg;
    std::shared_ptr<bool> alive;
};
} // namespace

CDialog::~CDialog() {
    State& s = *m_state;
    if (s.running) {
        // Deleted inside its own modal loop: DoModal must not touch the object any more.
        *s.alive = false;
        LeaveModalStack(this);
        if (!s.ended) {
            s.ended = true;
            s.result = IDCANCEL;
            if (s.inLoop) platform::Events().ModalEnded(*this);
        }
    }
    DestroyWindow();
}


std::vector<CDialog*> platform::RunningModalDialogs() { return ModalStack(); }

void platform::EndModalDialogs(const std::function<bool(CDialog&)>& belongs) {
    // A copy: ending one may open or close others.
    const std::vector<CDialog*> running = ModalStack();
    for (auto it = running.rbegin(); it != running.rend(); ++it) {
        auto& st = ModalStack();
        if (std::find(st.begin(), st.end(), *it) == st.end()) continue; // gone meanwhile
        CDialog* d = *it;
        if (belongs && !belongs(*d)) continue;
        if (!d->IsModalRunning()) continue;
        platform::GuardedCall("OnOwnerGone", [&] { d->OnOwnerGone(); });
    }
}

int CDialog::DoModal() {
    State& s = *m_state;
    if (s.running || IsWindow()) {
        platform::Log("dialog", "dialog " + std::to_string(m_templateId) + " is already open");
        return -1;
    }
    if (!BuildWindow(*this, OwnerWindow(m_parent), false)) return -1;
    s.running = true;
    s.ended = false;
    s.inLoop = false;
    s.modeless = false;
    s.result = IDCANCEL;
    std::shared_ptr<bool> alive = s.alive;
    ModalStackEntry onStack(this, alive);

    bool focusFirst = true;
    platform::GuardedCall("OnInitDialog", [&] { focusFirst = OnInitDialog(); });
    if (!*alive) return IDCANCEL;
    if (!s.ended && impl()->widget) {
        QWidget* w = impl()->widget;
        if (focusFirst) FocusFirstTabStop(*this);
        PlaceModal(w, m_parent ? m_parent : platform::MainWindow(), s);
        w->setWindowModality(Qt::ApplicationModal);
        w->show();
        if (!Headless()) w->raise(); // the offscreen platform has no stacking
        w->activateWindow();
        s.inLoop = true;
        platform::Events().RunModal(*this);
        if (!*alive) return IDCANCEL;
        s.inLoop = false;
    }
    int result = s.result;
    s.running = false;
    s.ended = false;
    DestroyWindow();
    s.controls.clear();
    return result;
}

void CDialog::EndDialog(int result) {
    State& s = *m_state;
    if (!s.running) return;
    s.result = result;
    if (s.ended) return;
    s.ended = true;
    if (QWidget* w = impl()->widget) w->hide();
    if (s.inLoop) platform::Events().ModalEnded(*this);
}

bool CDialog::IsModalRunning() const {
    return m_state->running && !m_state->ended;
}

bool CDialog::CreateModeless(CWnd* parent) {
    State& s = *m_state;
    if (IsWindow() || s.running) return false;
    QWidget* pw = parent ? parent->impl()->clientWidget() : nullptr;
    if (!BuildWindow(*this, pw, pw != nullptr)) return false;
    s.modeless = true;
    std::shared_ptr<bool> alive = s.alive;
    platform::GuardedCall("OnInitDialog", [&] { OnInitDialog(); });
    if (!*alive || !impl()->widget) return false;
    impl()->widget->setVisible(s.tmpl.style & dlg::Visible);
    return true;
}

bool CDialog::OnInitDialog() {
    UpdateData(false);
    return true;
}

void CDialog::OnOK() {
    if (!UpdateData(true)) return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

void CDialog::OnClicked(int id) {
    if (id == IDOK)
        OnOK();
    else if (id == IDCANCEL)
        OnCancel();
}

void CDialog::OnClose() {
    if (m_state->modeless) {
        ShowWindow(SW_HIDE);
        return;
    }
    if (CControl* c = GetDlgItem(IDCANCEL); c && !c->IsWindowEnabled()) return;
    OnClicked(IDCANCEL);
}

bool CDialog::UpdateData(bool save) {
    CDataExchange dx(this, save);
    try {
        DoDataExchange(&dx);
    } catch (const DataExchangeFailure&) {
        if (dx.m_lastControl) GotoDlgCtrl(dx.m_lastControl);
        return false;
    }
    return true;
}

CControl* CDialog::GetDlgItem(int id) {
    auto* c = FindControl(*this, id);
    if (!c) return nullptr;
    Bridge* b = BridgeOf(c->widget);
    return b && b->target ? static_cast<CControl*>(b->target) : nullptr;
}

void CDialog::SetDlgItemText(int id, const std::string& text) {
    if (CControl* c = GetDlgItem(id)) c->SetWindowText(text);
}

std::string CDialog::GetDlgItemText(int id) {
    CControl* c = GetDlgItem(id);
    return c ? c->GetWindowText() : std::string();
}

void CDialog::SetDlgItemInt(int id, int value) {
    SetDlgItemText(id, std::to_string(value));
}

int CDialog::GetDlgItemInt(int id, bool* ok) {
    if (ok) *ok = false;
    CControl* c = GetDlgItem(id);
    if (!c) return 0;
    std::string text = c->GetWindowText();
    const char* p = text.c_str();
    char* end = nullptr;
    errno = 0;
    long v = std::strtol(p, &end, 10);
    if (end == p || errno == ERANGE || v < INT_MIN || v > INT_MAX) return 0;
    if (ok) *ok = true;
    return static_cast<int>(v);
}

void CDialog::CheckDlgButton(int id, int state) {
    if (CButton* b = ButtonOf(*this, id)) b->SetCheck(state);
}

int CDialog::IsDlgButtonChecked(int id) {
    CButton* b = ButtonOf(*this, id);
    return b ? b->GetCheck() : BST_UNCHECKED;
}

void CDialog::CheckRadioButton(int firstId, int lastId, int checkId) {
    for (auto& c : m_state->controls) {
        if (!c.widget || c.t.id < firstId || c.t.id > lastId) continue;
        if (c.t.kind != ControlKind::RadioButton && c.t.kind != ControlKind::CheckBox) continue;
        if (CButton* b = ButtonOf(*this, c.t.id))
            b->SetCheck(c.t.id == checkId ? BST_CHECKED : BST_UNCHECKED);
    }
}

int CDialog::GetCheckedRadioButton(int firstId, int lastId) {
    for (int id = firstId; id <= lastId; ++id)
        if (CButton* b = ButtonOf(*this, id); b && b->GetCheck() == BST_CHECKED) return id;
    return 0;
}

void CDialog::EnableDlgItem(int id, bool enable) {
    if (CControl* c = GetDlgItem(id)) c->EnableWindow(enable);
}

void CDialog::ShowDlgItem(int id, bool show) {
    if (CControl* c = GetDlgItem(id)) c->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void CDialog::GotoDlgCtrl(int id) {
    auto* c = FindControl(*this, id);
    if (!c) return;
    QWidget* w = c->widget;
    w->setFocus(Qt::OtherFocusReason);
    if (auto* e = qobject_cast<QLineEdit*>(w))
        e->selectAll();
    else if (auto* m = qobject_cast<QPlainTextEdit*>(w))
        m->selectAll();
}

int CDialog::GetFocusedControl() const {
    QWidget* w = impl()->widget;
    if (!w) return 0;
    Bridge* b = BridgeAt(w->focusWidget());
    return b && b->isControl && b->dialog == this ? b->id : 0;
}

CRect CDialog::MapDialogRect(const CRect& du) const {
    CSize u = m_state->baseUnits;
    if (!impl()->widget)
        if (const DialogTemplate* t = platform::FindDialogTemplate(m_templateId))
            u = platform::TemplateBaseUnits(*t);
    return CRect(MulDiv(du.left, u.cx, 4), MulDiv(du.top, u.cy, 8), MulDiv(du.right, u.cx, 4),
                 MulDiv(du.bottom, u.cy, 8));
}

void CDialog::SetFontOnChildren(const CFont& font) {
    QFont f = ToQFont(font);
    for (auto& c : m_state->controls) {
        if (!c.widget) continue;
        Bridge* b = BridgeOf(c.widget);
        if (b && b->isControl)
            SetControlFont(*b, f);
        else
            c.widget->setFont(f);
        if (b && b->Paints()) {
            b->surface.dirty = QRegion(b->PaintTarget()->rect());
            b->PaintTarget()->update();
        }
    }
}

void CDialog::PressEnter() {
    QWidget* w = impl()->widget;
    if (!w) return;
    // The focused push button, else the default button, else IDOK.
    if (Bridge* f = BridgeAt(w->focusWidget());
        f && f->isControl && f->dialog == this && f->kind == ControlKind::PushButton) {
        if (f->widget->isEnabled()) ClickControl(f->id);
        return;
    }
    int id = IDOK;
    for (auto& c : m_state->controls)
        if (c.widget && c.t.kind == ControlKind::PushButton && (c.t.style & ctl::Default)) {
            id = c.t.id;
            break;
        }
    if (CControl* c = GetDlgItem(id)) {
        if (!c->IsWindowEnabled()) return;
    } else if (m_state->modeless) {
        return; // a bar or page without the button has nothing to press
    }
    platform::GuardedCall("OnClicked", [&] { OnClicked(id); });
}

void CDialog::PressEscape() {
    if (!impl()->widget) return;
    if (CControl* c = GetDlgItem(IDCANCEL)) {
        if (!c->IsWindowEnabled()) return;
    } else if (m_state->modeless) {
        return;
    }
    platform::GuardedCall("OnClicked", [&] { OnClicked(IDCANCEL); });
}

void CDialog::PressCloseBox() {
    if (!impl()->widget) return;
    platform::GuardedCall("OnClose", [&] { OnClose(); });
}

bool CDialog::ClickControl(int id) {
    auto* c = FindControl(*this, id);
    if (!c) {
        if (!impl()->widget) return false;
        platform::GuardedCall("OnClicked", [&] { OnClicked(id); });
        return true;
    }
    QWidget* w = c->widget;
    QWidget* top = impl()->widget;
    if (w->isHidden() || !w->isEnabled() || (top && !w->isVisibleTo(top))) return false;
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        b->click();
        return true;
    }
    NotifyClicked(BridgeOf(w));
    return true;
}
