// Tooltips over whole controls (Qt's own tooltip of the widget) and over rectangles of an owner
// window (answered from the owner's help events).
#include <QEvent>
#include <QHelpEvent>
#include <QPointer>
#include <QTextDocument>
#include <QToolTip>
#include <algorithm>

#include "platform/Dialog.h"
#include "platform/qt/QtWnd.h"

using namespace platform::qt;

namespace {
class TipFilter;

QString TipText(const std::string& s) {
    QString q = ToQ(s);
    q.remove('\r');
    return Qt::mightBeRichText(q) ? Qt::convertFromPlainText(q, Qt::WhiteSpacePre) : q;
}
} // namespace

struct CToolTipCtrl::Impl {
    struct Tool {
        int id = -1;
        QPointer<QWidget> control; // null for a rectangle of the owner
        bool isControl = false;
        CRect rect;
        std::string text;
    };
    QPointer<QWidget> owner;
    std::vector<Tool> tools;
    bool active = true;
    int maxWidth = -1;
    int delayMs = -1;
    QPointer<QObject> filter;

    void Apply(Tool& t) {
        if (t.isControl && t.control) t.control->setToolTip(active ? TipText(t.text) : QString());
    }
    void Forget() {
        for (auto& t : tools)
            if (t.isControl && t.control) t.control->setToolTip(QString());
        tools.clear();
        delete filter.data();
    }
    std::string TextAt(CPoint p) const {
        if (!active || !owner) return {};
        for (const auto& t : tools) {
            if (!t.isControl || !t.control || !t.control->isVisibleTo(owner)) continue;
            QRect r(t.control->mapToGlobal(QPoint(0, 0)) - owner->mapToGlobal(QPoint(0, 0)),
                    t.control->size());
            if (r.contains(p.x, p.y)) return t.text;
        }
        for (const auto& t : tools)
            if (!t.isControl && t.rect.PtInRect(p)) return t.text;
        return {};
    }
};

namespace {
class TipFilter : public QObject {
public:
    TipFilter(CToolTipCtrl::Impl* impl, QWidget* owner) : QObject(owner), m_impl(impl), m_owner(owner) {}

protected:
    bool eventFilter(QObject* obj, QEvent* e) override {
        if (obj != m_owner || e->type() != QEvent::ToolTip) return false;
        auto* he = static_cast<QHelpEvent*>(e);
        CPoint p(he->pos().x(), he->pos().y());
        for (const auto& t : m_impl->tools) {
            if (t.isControl || !t.rect.PtInRect(p) || !m_impl->active || t.text.empty()) continue;
            QRect r(t.rect.left, t.rect.top, t.rect.Width(), t.rect.Height());
            QToolTip::showText(he->globalPos(), TipText(t.text), m_owner, r);
            return true;
        }
        QToolTip::hideText();
        e->ignore();
        return true;
    }

private:
    CToolTipCtrl::Impl* m_impl;
    QWidget* m_owner;
};

QWidget* OwnerSurface(CWnd* owner) {
    if (!owner) return nullptr;
    if (owner->impl()->client) return owner->impl()->client;
    Bridge* b = owner->impl()->bridge();
    return b ? b->PaintTarget() : owner->impl()->clientWidget();
}
} // namespace

CToolTipCtrl::CToolTipCtrl() : m_impl(std::make_unique<Impl>()) {}

CToolTipCtrl::~CToolTipCtrl() {
    m_impl->Forget();
}

bool CToolTipCtrl::Create(CWnd* owner) {
    m_impl->Forget();
    m_impl->active = true;
    QWidget* w = OwnerSurface(owner);
    m_impl->owner = w;
    if (!w) return false;
    auto* f = new TipFilter(m_impl.get(), w);
    w->installEventFilter(f);
    m_impl->filter = f;
    return true;
}

void CToolTipCtrl::AddTool(CWnd* control, const std::string& text) {
    if (!control || !control->impl()->widget) return;
    Impl::Tool t;
    t.control = control->impl()->widget.data();
    t.isControl = true;
    t.text = text;
    m_impl->tools.push_back(t);
    m_impl->Apply(m_impl->tools.back());
}

void CToolTipCtrl::AddTool(int toolId, const CRect& rect, const std::string& text) {
    Impl::Tool t;
    t.id = toolId;
    t.rect = rect;
    t.text = text;
    m_impl->tools.push_back(t);
}

void CToolTipCtrl::UpdateTipText(const std::string& text, CWnd* control) {
    if (!control) return;
    for (auto& t : m_impl->tools)
        if (t.isControl && t.control == control->impl()->widget.data()) {
            t.text = text;
            m_impl->Apply(t);
        }
}

void CToolTipCtrl::UpdateTipText(const std::string& text, int toolId) {
    for (auto& t : m_impl->tools)
        if (!t.isControl && t.id == toolId) t.text = text;
}

void CToolTipCtrl::SetToolRect(int toolId, const CRect& rect) {
    for (auto& t : m_impl->tools)
        if (!t.isControl && t.id == toolId) t.rect = rect;
}

void CToolTipCtrl::DelTool(int toolId) {
    auto& v = m_impl->tools;
    v.erase(std::remove_if(v.begin(), v.end(),
                           [&](const Impl::Tool& t) { return !t.isControl && t.id == toolId; }),
            v.end());
}

void CToolTipCtrl::Activate(bool active) {
    m_impl->active = active;
    for (auto& t : m_impl->tools)
        m_impl->Apply(t);
}

void CToolTipCtrl::SetMaxTipWidth(int width) {
    m_impl->maxWidth = width;
}

void CToolTipCtrl::SetDelayTime(int ms) {
    m_impl->delayMs = ms;
}

std::string CToolTipCtrl::TextAt(CPoint clientPoint) const {
    return m_impl->TextAt(clientPoint);
}
