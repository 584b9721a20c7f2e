// The controls of dialogs over Qt widgets, and the handles that the program uses on them.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolButton>
#include <QTreeWidget>
#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <cstdlib>
#include <type_traits>

#include "platform/Dialog.h"
#include "platform/Log.h"
#include "platform/qt/QtDC.h"
#include "platform/qt/QtWnd.h"

namespace platform::qt {
namespace {

bool IsStaticLike(ControlKind k) {
    return k == ControlKind::Static || k == ControlKind::Picture || k == ControlKind::Custom ||
           k == ControlKind::GroupBox;
}

// Every control widget: forwards what a subclassing handle should see and applies the dialog's
// Enter and Escape rules before the widget's own key handling.
template <class Base> class ControlWidget : public Base, public Bridge {
public:
    explicit ControlWidget(QWidget* parent) : Base(parent) {
        widget = this;
        isControl = true;
    }
    ~ControlWidget() override { DetachTree(this, true); }
    QWidget* PaintTarget() override {
        if constexpr (std::is_base_of_v<QAbstractScrollArea, Base>)
            return this->viewport();
        else
            return this;
    }

protected:
    bool Subclassed() const { return target && target != home; }
    // Statics without the notify style are transparent to the mouse, as on the original platform.
    bool Clickable() const { return (style & ctl::Notify) || Subclassed(); }

    void paintEvent(QPaintEvent* e) override {
        if (Paints()) {
            PaintSurface(*this, PaintTarget(), e->rect(), ownerPaint);
            return;
        }
        Base::paintEvent(e);
    }
    void mousePressEvent(QMouseEvent* e) override {
        m_ownPress = true;
        // The second press of a quick pair already went to the handle as what it takes.
        if (Subclassed() && !m_doubleClickPress) DispatchMouse(*this, e, MouseKind::Down);
        if (IsStaticLike(kind)) {
            m_pressed = Clickable() && e->button() == Qt::LeftButton;
            if (Clickable())
                e->accept();
            else
                e->ignore();
            return;
        }
        Base::mousePressEvent(e);
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->buttons() == Qt::NoButton) m_ownPress = false;
        if (Subclassed()) DispatchMouse(*this, e, MouseKind::Up);
        if (IsStaticLike(kind)) {
            bool click =
                m_pressed && e->button() == Qt::LeftButton && this->rect().contains(e->position().toPoint());
            m_pressed = false;
            if (Clickable())
                e->accept();
            else
                e->ignore();
            if (click) NotifyClicked(this);
            return;
        }
        Base::mouseReleaseEvent(e);
    }
    // The second press of a quick pair: a handle that takes double clicks gets one; to a button,
    // an arrow or a clickable static it is the press it also is, so that every click counts.
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        m_ownPress = true;
        const bool clickKind =
            IsStaticLike(kind) || qobject_cast<QAbstractButton*>(this) || kind == ControlKind::Spin;
        if (Subclassed() && !DispatchDoubleClick(*this, e) && clickKind)
            DispatchMouse(*this, e, MouseKind::Down);
        if (IsStaticLike(kind)) {
            if (Clickable()) {
                e->accept();
                m_pressed = e->button() == Qt::LeftButton;
                NotifyDoubleClicked(this);
            } else {
                e->ignore();
            }
            return;
        }
        m_doubleClickPress = true;
        Base::mouseDoubleClickEvent(e);
        m_doubleClickPress = false;
        if ((style & ctl::Notify) && qobject_cast<QAbstractButton*>(this)) NotifyDoubleClicked(this);
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        DispatchSetCursor(*this, e->position().toPoint());
        if (Subclassed()) DispatchMouse(*this, e, MouseKind::Move);
        if (IsStaticLike(kind)) {
            if (Clickable())
                e->accept();
            else
                e->ignore();
            return;
        }
        // A button held since before the pointer came (the press that closed the window before)
        // is no drag here: a list would select the row under the pointer and scroll to its cell.
        if (e->buttons() != Qt::NoButton && !m_ownPress) {
            e->accept();
            return;
        }
        Base::mouseMoveEvent(e);
    }
    void enterEvent(QEnterEvent* e) override {
        if (Subclassed()) DispatchHover(*this, true);
        Base::enterEvent(e);
    }
    void leaveEvent(QEvent* e) override {
        if (Subclassed()) DispatchHover(*this, false);
        Base::leaveEvent(e);
    }
    void keyPressEvent(QKeyEvent* e) override {
        if (Subclassed()) DispatchKey(*this, e);
        if (DialogKey(e)) return;
        if (RefuseKey(e)) return;
        Base::keyPressEvent(e);
    }
    void focusInEvent(QFocusEvent* e) override {
        if (Subclassed()) DispatchFocus(*this, true);
        Base::focusInEvent(e);
    }
    void focusOutEvent(QFocusEvent* e) override {
        if (Subclassed()) DispatchFocus(*this, false);
        Base::focusOutEvent(e);
    }
    void resizeEvent(QResizeEvent* e) override {
        Base::resizeEvent(e);
        FitCaption(*this);
        QWidget* t = PaintTarget();
        DispatchSize(*this, t->width(), t->height());
    }
    virtual bool RefuseKey(QKeyEvent*) { return false; }

private:
    bool m_ownPress = false; // a button went down on this control and is still down
    bool m_doubleClickPress = false; // the widget's own double click is turning into its press
    bool DialogKey(QKeyEvent* e) {
        CDialog* d = dialog;
        if (!d) return false;
        int k = e->key();
        bool enter = k == Qt::Key_Return || k == Qt::Key_Enter;
        if (!enter && k != Qt::Key_Escape) return false;
        if (enter && kind == ControlKind::Edit && (style & ctl::Multiline) && (style & ctl::WantReturn))
            return false;
        if constexpr (std::is_base_of_v<QComboBox, Base>) {
            if (this->view() && this->view()->isVisible()) return false;
        }
        e->accept();
        if (enter)
            d->PressEnter();
        else
            d->PressEscape();
        return true;
    }
    bool m_pressed = false;
};

// Radio buttons check themselves and clear the others of their group; clicking a checked one
// keeps it checked. Groups follow the template, not the Qt parent, so Qt's own exclusivity is off.
class RadioWidget : public ControlWidget<QRadioButton> {
public:
    explicit RadioWidget(QWidget* parent) : ControlWidget(parent) { setAutoExclusive(false); }

protected:
    void nextCheckState() override {
        if (dialog)
            for (QWidget* w : RadioGroup(dialog, index))
                if (auto* r = qobject_cast<QRadioButton*>(w); r && r != this) r->setChecked(false);
        setChecked(true);
    }
};

// A multi-line edit that keeps to its text limit when typing.
class MultiEdit : public ControlWidget<QPlainTextEdit> {
public:
    explicit MultiEdit(QWidget* parent) : ControlWidget(parent) {}

protected:
    bool RefuseKey(QKeyEvent* e) override {
        if (e->text().isEmpty() || !e->text().at(0).isPrint()) return false;
        if (textCursor().hasSelection()) return false;
        return document()->characterCount() - 1 >= editLimit;
    }
};

// A one-line edit: the text limit stops typing only, as on the original platform (the program may
// set a longer text).
class LineEdit : public ControlWidget<QLineEdit> {
public:
    explicit LineEdit(QWidget* parent) : ControlWidget(parent) { setMaxLength(1 << 30); }

protected:
    bool RefuseKey(QKeyEvent* e) override {
        if (e->text().isEmpty() || !e->text().at(0).isPrint()) return false;
        if (hasSelectedText()) return false;
        return text().size() >= editLimit;
    }
};

Bridge* SpinBuddy(Bridge& spin);
void SpinStep(Bridge& b, int dir);

// The up-down control: two arrow buttons, its position kept by the platform.
class SpinWidget : public ControlWidget<QWidget> {
public:
    explicit SpinWidget(QWidget* parent) : ControlWidget(parent) {
        for (int i = 0; i < 2; ++i) {
            auto* b = new QToolButton(this);
            b->setArrowType(i == 0 ? Qt::UpArrow : Qt::DownArrow);
            b->setAutoRepeat(true);
            b->setFocusPolicy(Qt::NoFocus);
            QObject::connect(b, &QToolButton::clicked, this, [this, i] { SpinStep(*this, i == 0 ? 1 : -1); });
            m_arrows[i] = b;
        }
    }

protected:
    void resizeEvent(QResizeEvent* e) override {
        ControlWidget::resizeEvent(e);
        int h = height() / 2;
        m_arrows[0]->setGeometry(0, 0, width(), h);
        m_arrows[1]->setGeometry(0, h, width(), height() - h);
    }

private:
    QToolButton* m_arrows[2] = {};
};

struct Silent {
    explicit Silent(Bridge* b) : m_b(b) {
        if (m_b) ++m_b->silent;
    }
    ~Silent() {
        if (m_b) --m_b->silent;
    }
    Silent(const Silent&) = delete;
    Silent& operator=(const Silent&) = delete;

private:
    Bridge* m_b;
};

// Text of statics: "&" marks a mnemonic and "&&" is one "&"; line ends become "\n".
QString StaticText(const std::string& s) {
    QString out;
    QString in = ToQ(s);
    for (qsizetype i = 0; i < in.size(); ++i) {
        QChar c = in[i];
        if (c == '\r') continue;
        if (c == '&') {
            if (i + 1 < in.size() && in[i + 1] == '&') {
                out += '&';
                ++i;
            }
            continue;
        }
        out += c;
    }
    return out;
}

QString ToMultiline(const std::string& s) {
    QString q = ToQ(s);
    q.replace("\r\n", "\n");
    q.remove('\r');
    return q;
}

std::string FromMultiline(const QString& q) {
    QString s = q;
    s.replace("\n", "\r\n");
    return FromQ(s);
}

bool ParseInt(const std::string& text, int& out) {
    const char* s = text.c_str();
    char* end = nullptr;
    errno = 0;
    long v = std::strtol(s, &end, 10);
    if (end == s || errno == ERANGE || v < INT_MIN || v > INT_MAX) return false;
    out = static_cast<int>(v);
    return true;
}

Bridge* SpinBuddy(Bridge& spin) {
    if (!(spin.style & ctl::AutoBuddy) || !spin.dialog || spin.index <= 0) return nullptr;
    auto& controls = DialogAccess::State(*spin.dialog).controls;
    if (spin.index - 1 >= static_cast<int>(controls.size())) return nullptr;
    QWidget* w = controls[static_cast<std::size_t>(spin.index - 1)].widget;
    return w ? BridgeOf(w) : nullptr;
}

int SpinValue(Bridge& b) {
    if (b.style & ctl::SetBuddyInt)
        if (Bridge* buddy = SpinBuddy(b)) {
            int v = 0;
            if (ParseInt(ControlText(*buddy), v)) {
                int lo = std::min(b.spinLo, b.spinHi), hi = std::max(b.spinLo, b.spinHi);
                return std::clamp(v, lo, hi);
            }
        }
    return b.spinPos;
}

void SetSpinPos(Bridge& b, int pos) {
    int lo = std::min(b.spinLo, b.spinHi), hi = std::max(b.spinLo, b.spinHi);
    b.spinPos = std::clamp(pos, lo, hi);
    if (b.style & ctl::SetBuddyInt)
        if (Bridge* buddy = SpinBuddy(b)) SetControlText(*buddy, std::to_string(b.spinPos));
}

void SpinStep(Bridge& b, int dir) {
    int before = SpinValue(b);
    int toward = b.spinHi >= b.spinLo ? 1 : -1;
    int lo = std::min(b.spinLo, b.spinHi), hi = std::max(b.spinLo, b.spinHi);
    int next = std::clamp(before + dir * toward, lo, hi);
    if (next == before && next == b.spinPos) return;
    SetSpinPos(b, next);
    NotifyChanged(&b);
}

int SortedIndex(const QStringList& items, const QString& s) {
    int i = 0;
    for (; i < items.size(); ++i)
        if (QString::compare(items[i], s, Qt::CaseInsensitive) > 0) break;
    return i;
}

Qt::Alignment ColumnAlignment(int format) {
    if (format == LVCFMT_RIGHT) return Qt::AlignRight | Qt::AlignVCenter;
    if (format == LVCFMT_CENTER) return Qt::AlignHCenter | Qt::AlignVCenter;
    return Qt::AlignLeft | Qt::AlignVCenter;
}

} // namespace

void NotifyClicked(Bridge* b) {
    if (!b || b->silent || !b->dialog) return;
    CDialog* d = b->dialog;
    int id = b->id;
    platform::GuardedCall("OnClicked", [&] { d->OnClicked(id); });
}

void NotifyChanged(Bridge* b) {
    if (!b || b->silent || !b->dialog) return;
    CDialog* d = b->dialog;
    int id = b->id;
    platform::GuardedCall("OnChanged", [&] { d->OnChanged(id); });
}

void NotifyDoubleClicked(Bridge* b) {
    if (!b || b->silent || !b->dialog) return;
    CDialog* d = b->dialog;
    int id = b->id;
    platform::GuardedCall("OnDoubleClicked", [&] { d->OnDoubleClicked(id); });
}

static void NotifyColumnClick(Bridge* b, int column) {
    if (!b || b->silent || !b->dialog) return;
    CDialog* d = b->dialog;
    int id = b->id;
    platform::GuardedCall("OnColumnClick", [&] { d->OnColumnClick(id, column); });
}

void SetControlText(Bridge& b, const std::string& text) {
    QWidget* w = b.widget;
    w->setWindowTitle(ToQ(text)); // the control's window text as given
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        e->setText(ToQ(text));
        e->setCursorPosition(0);
    } else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) {
        m->setPlainText(ToMultiline(text));
    } else if (auto* l = qobject_cast<QLabel*>(w)) {
        l->setText(ShownText(StaticText(text)));
    } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
        g->setTitle(ShownText(ToQ(text).remove('\r')));
    } else if (auto* c = qobject_cast<QComboBox*>(w); c && c->isEditable()) {
        c->setEditText(ToQ(text));
    } else if (auto* a = qobject_cast<QAbstractButton*>(w)) {
        a->setText(ShownText(ToQ(text).remove('\r')));
    }
    FitCaption(b);
    if (b.Paints()) {
        QWidget* t = b.PaintTarget();
        b.surface.dirty = QRegion(t->rect());
        t->update();
    }
}

namespace {

bool HasCaption(ControlKind k) {
    return k == ControlKind::PushButton || k == ControlKind::CheckBox || k == ControlKind::RadioButton ||
           k == ControlKind::GroupBox || k == ControlKind::Static;
}

// Where a control shows its caption, in pixels, and whether the text wraps in it.
struct CaptionRoom {
    int width = 0;
    int height = 0; // statics only: 0 for one line whatever the control's height
    bool wrap = false;
    bool ink = false; // measured by the ink of the text (left-aligned captions), else by its advance
};

CaptionRoom RoomOf(const Bridge& b) {
    QWidget* w = b.widget;
    CaptionRoom room;
    auto contents = [w](QStyle::SubElement element) {
        QStyleOptionButton opt;
        opt.initFrom(w);
        opt.rect = w->rect();
        return w->style()->subElementRect(element, &opt, w);
    };
    switch (b.kind) {
    case ControlKind::PushButton:
        // A few pixels stay clear of the button's frame on each side.
        room.width = contents(QStyle::SE_PushButtonContents).width() - 4;
        break;
    // A check box's or radio button's text runs from beside its mark to the control's edge.
    case ControlKind::CheckBox:
        room.width = w->width() - contents(QStyle::SE_CheckBoxContents).left();
        room.ink = true;
        break;
    case ControlKind::RadioButton:
        room.width = w->width() - contents(QStyle::SE_RadioButtonContents).left();
        room.ink = true;
        break;
    case ControlKind::GroupBox:
        // The title sits on the frame, indented from both corners.
        room.width = w->width() - 16;
        break;
    case ControlKind::Static:
        if (auto* l = qobject_cast<QLabel*>(w)) {
            const int m = l->margin();
            const QRect r = l->contentsRect().adjusted(m, m, -m, -m);
            room.width = r.width();
            room.height = r.height();
            room.wrap = l->wordWrap();
        }
        break;
    default:
        break;
    }
    return room;
}

QString CaptionOf(const Bridge& b) {
    QWidget* w = b.widget;
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
    if (auto* g = qobject_cast<QGroupBox*>(w)) return g->title();
    if (auto* a = qobject_cast<QAbstractButton*>(w)) return a->text();
    return {};
}

bool CaptionFits(const QFont& font, const QString& text, const CaptionRoom& room, int mnemonic) {
    QFontMetrics fm(font);
    if (room.wrap) {
        const QRect br = fm.boundingRect(QRect(0, 0, room.width, 1 << 20),
                                         Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | mnemonic, text);
        // A word longer than the line widens the text; a line always fits, as a label shows its
        // first line even where it is lower than the font.
        return br.width() <= room.width && br.height() <= std::max(room.height, fm.height()) + 2;
    }
    const QSize size = fm.size(mnemonic, text);
    if (room.ink) {
        // Left-aligned captions: what must fit is the ink of each line, not its advance; its last
        // column is the faint edge of a smoothed letter, which may touch the control's edge.
        QString plain = text;
        if (mnemonic) plain.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove('&').replace('\x01', '&');
        for (const QString& line : plain.split('\n'))
            if (!line.isEmpty() && fm.boundingRect(line).right() > room.width) return false;
    } else if (size.width() > room.width) {
        return false;
    }
    return room.height <= 0 || size.height() <= std::max(room.height, fm.height()) + 2;
}

int PixelSizeOf(const QFont& f) {
    if (f.pixelSize() > 0) return f.pixelSize();
    return static_cast<int>(std::lround(f.pointSizeF() * 96 / 72));
}

} // namespace

void SetControlFont(Bridge& b, const QFont& font) {
    b.baseFont = font;
    b.hasBaseFont = true;
    b.widget->setFont(font);
    FitCaption(b);
}

void FitCaption(Bridge& b) {
    QWidget* w = b.widget;
    if (!w || !b.isControl || !HasCaption(b.kind)) return;
    if (!b.hasBaseFont) {
        b.baseFont = w->font();
        b.hasBaseFont = true;
    }
    QFont chosen = b.baseFont;
    const QString text = CaptionOf(b);
    const CaptionRoom room = RoomOf(b);
    // Controls that the program paints itself draw with the font it gave them.
    if (!b.Paints() && !text.isEmpty() && room.width > 0) {
        const int mnemonic = b.kind == ControlKind::Static ? 0 : int(Qt::TextShowMnemonic);
        if (!CaptionFits(chosen, text, room, mnemonic)) {
            for (int px = PixelSizeOf(b.baseFont) - 1; px >= kSmallestFontPixels; --px) {
                chosen.setPixelSize(px);
                if (CaptionFits(chosen, text, room, mnemonic)) break;
            }
        }
    }
    if (w->font() != chosen) w->setFont(chosen);
}

std::string ControlText(const Bridge& b) {
    QWidget* w = b.widget;
    if (auto* e = qobject_cast<QLineEdit*>(w)) return FromQ(e->text());
    if (auto* m = qobject_cast<QPlainTextEdit*>(w)) return FromMultiline(m->toPlainText());
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        if (c->isEditable()) return FromQ(c->currentText());
        return c->currentIndex() < 0 ? std::string() : FromQ(c->currentText());
    }
    return FromQ(w->windowTitle());
}

QWidget* CreateControl(CDialog* dlg, int index, const ControlTemplate& t, QWidget* parent, const QRect& rect,
                       const QFont& font, bool tabStop) {
    QWidget* w = nullptr;
    Bridge* b = nullptr;
    auto take = [&](auto* x) {
        w = x;
        b = x;
    };
    bool focusable = true;
    switch (t.kind) {
    case ControlKind::PushButton: {
        auto* x = new ControlWidget<QPushButton>(parent);
        x->setAutoDefault(false);
        x->setDefault(t.style & ctl::Default);
        x->setFlat(t.style & ctl::Flat);
        QObject::connect(x, &QAbstractButton::clicked, x, [x] { NotifyClicked(x); });
        take(x);
        break;
    }
    case ControlKind::CheckBox: {
        auto* x = new ControlWidget<QCheckBox>(parent);
        QObject::connect(x, &QAbstractButton::clicked, x, [x] { NotifyClicked(x); });
        take(x);
        break;
    }
    case ControlKind::RadioButton: {
        auto* x = new RadioWidget(parent);
        QObject::connect(x, &QAbstractButton::clicked, x, [x] { NotifyClicked(x); });
        take(x);
        break;
    }
    case ControlKind::GroupBox: {
        auto* x = new ControlWidget<QGroupBox>(parent);
        x->setAttribute(Qt::WA_TransparentForMouseEvents);
        focusable = false;
        take(x);
        break;
    }
    case ControlKind::Static: {
        auto* x = new ControlWidget<QLabel>(parent);
        x->setTextFormat(Qt::PlainText);
        Qt::Alignment h = (t.style & ctl::Center)  ? Qt::AlignHCenter
                          : (t.style & ctl::Right) ? Qt::AlignRight
                                                   : Qt::AlignLeft;
        Qt::Alignment v = (t.style & ctl::VCenter) ? Qt::AlignVCenter : Qt::AlignTop;
        // Absolute: a line in a right-to-left script keeps the side the template gives it.
        x->setAlignment(h | v | Qt::AlignAbsolute);
        x->setWordWrap(!(t.style & ctl::VCenter));
        if (t.style & ctl::Sunken)
            x->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        else if (t.style & ctl::Border)
            x->setFrameStyle(QFrame::Box | QFrame::Plain);
        focusable = false;
        take(x);
        break;
    }
    case ControlKind::Picture:
    case ControlKind::Custom: {
        auto* x = new ControlWidget<QWidget>(parent);
        x->customPaint = true;
        focusable = t.kind == ControlKind::Custom && (t.style & ctl::TabStop);
        take(x);
        break;
    }
    case ControlKind::Edit: {
        if (t.style & ctl::Multiline) {
            auto* x = new MultiEdit(parent);
            x->setLineWrapMode(QPlainTextEdit::WidgetWidth);
            x->setVerticalScrollBarPolicy((t.style & ctl::VScroll) ? Qt::ScrollBarAlwaysOn
                                                                   : Qt::ScrollBarAsNeeded);
            x->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            x->setReadOnly(t.style & ctl::ReadOnly);
            x->setTabChangesFocus(true);
            QObject::connect(x, &QPlainTextEdit::textChanged, x, [x] { NotifyChanged(x); });
            take(x);
        } else {
            auto* x = new LineEdit(parent);
            x->setReadOnly(t.style & ctl::ReadOnly);
            if (t.style & ctl::Password) x->setEchoMode(QLineEdit::Password);
            if (t.style & ctl::Number)
                x->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), x));
            // Absolute, as statics: a right-to-left text keeps the side the template gives it.
            const Qt::Alignment h = (t.style & ctl::Center)  ? Qt::AlignHCenter
                                    : (t.style & ctl::Right) ? Qt::AlignRight
                                                             : Qt::AlignLeft;
            x->setAlignment(h | Qt::AlignVCenter | Qt::AlignAbsolute);
            QObject::connect(x, &QLineEdit::textChanged, x, [x] { NotifyChanged(x); });
            take(x);
        }
        break;
    }
    case ControlKind::ComboBox: {
        auto* x = new ControlWidget<QComboBox>(parent);
        x->setEditable(t.style & ctl::Editable);
        if (x->isEditable()) {
            x->setInsertPolicy(QComboBox::NoInsert);
            QObject::connect(x, &QComboBox::editTextChanged, x, [x](const QString&) { NotifyChanged(x); });
        }
        QObject::connect(x, &QComboBox::activated, x, [x](int) { NotifyChanged(x); });
        take(x);
        break;
    }
    case ControlKind::ListBox: {
        auto* x = new ControlWidget<QListWidget>(parent);
        x->setSelectionMode(QAbstractItemView::SingleSelection);
        x->setUniformItemSizes(true);
        QObject::connect(x, &QListWidget::itemSelectionChanged, x, [x] { NotifyChanged(x); });
        QObject::connect(x, &QListWidget::itemDoubleClicked, x,
                         [x](QListWidgetItem*) { NotifyDoubleClicked(x); });
        take(x);
        break;
    }
    case ControlKind::ListView: {
        auto* x = new ControlWidget<QTreeWidget>(parent);
        x->setRootIsDecorated(false);
        x->setUniformRowHeights(true);
        x->setItemsExpandable(false);
        x->setSelectionMode(QAbstractItemView::SingleSelection);
        x->setSelectionBehavior(QAbstractItemView::SelectRows);
        x->setAllColumnsShowFocus(true);
        x->setColumnCount(1);
        x->setHeaderLabels({QString()});
        x->header()->setStretchLastSection(false);
        x->header()->setSectionsMovable(false);
        x->setHeaderHidden(t.style & ctl::NoColumnHeader);
        QObject::connect(x, &QTreeWidget::itemSelectionChanged, x, [x] { NotifyChanged(x); });
        QObject::connect(x, &QTreeWidget::itemClicked, x, [x](QTreeWidgetItem*, int) { NotifyClicked(x); });
        QObject::connect(x, &QTreeWidget::itemDoubleClicked, x,
                         [x](QTreeWidgetItem*, int) { NotifyDoubleClicked(x); });
        QObject::connect(x->header(), &QHeaderView::sectionClicked, x, [x](int col) { NotifyColumnClick(x, col); });
        take(x);
        break;
    }
    case ControlKind::Slider: {
        auto* x = new ControlWidget<QSlider>(parent);
        x->setOrientation((t.style & ctl::Vertical) ? Qt::Vertical : Qt::Horizontal);
        // A vertical track bar has its minimum at the top, as the dialogs expect.
        if (t.style & ctl::Vertical) {
            x->setInvertedAppearance(true);
            x->setInvertedControls(true);
        }
        x->setRange(0, 100);
        if (t.style & ctl::AutoTicks) {
            x->setTickPosition(QSlider::TicksBelow);
            x->setTickInterval(1);
        }
        QObject::connect(x, &QSlider::valueChanged, x, [x](int) { NotifyChanged(x); });
        take(x);
        break;
    }
    case ControlKind::Spin: {
        auto* x = new SpinWidget(parent);
        focusable = false;
        take(x);
        break;
    }
    case ControlKind::Progress: {
        auto* x = new ControlWidget<QProgressBar>(parent);
        x->setTextVisible(false);
        x->setRange(0, 100);
        x->setValue(0);
        focusable = false;
        take(x);
        break;
    }
    }
    b->dialog = dlg;
    b->id = t.id;
    b->index = index;
    b->kind = t.kind;
    b->style = t.style;
    b->ownerPaint = (t.style & ctl::OwnerDraw) && !b->customPaint;
    b->surface.background = parent->palette().color(QPalette::Window);
    {
        Silent quiet(b);
        b->baseFont = font;
        b->hasBaseFont = true;
        w->setFont(font);
        SetControlText(*b, t.text);
    }
    QRect r = rect;
    if (t.kind == ControlKind::ComboBox)
        r.setHeight(std::min(rect.height(), w->sizeHint().height())); // closed height
    w->setGeometry(r);
    FitCaption(*b); // a hidden widget hears of its size only when shown
    w->setFocusPolicy(!focusable ? Qt::NoFocus : tabStop ? Qt::StrongFocus : Qt::ClickFocus);
    b->PaintTarget()->setMouseTracking(true);
    if (t.style & ctl::Disabled) w->setEnabled(false);
    w->setVisible(!(t.style & ctl::Hidden));
    return w;
}

} // namespace platform::qt

using namespace platform::qt;

namespace {
Bridge* B(const CWnd* w) {
    return w->impl()->bridge();
}
template <class T> T* As(const CWnd* w) {
    QWidget* x = w->impl()->widget;
    return x ? qobject_cast<T*>(x) : nullptr;
}
} // namespace

// ---- CControl --------------------------------------------------------------------------------------

void CControl::SetColors(COLORREF text, COLORREF background) {
    QWidget* w = impl() ? impl()->widget : nullptr;
    if (!w) return;
    const auto rgb = [](COLORREF c) {
        return QString("rgb(%1, %2, %3)").arg(GetRValue(c)).arg(GetGValue(c)).arg(GetBValue(c));
    };
    w->setAttribute(Qt::WA_StyledBackground, true);
    w->setStyleSheet(QString("color: %1; background-color: %2;").arg(rgb(text), rgb(background)));
}

bool CControl::SubclassDlgItem(int id, CDialog* parent) {
    if (!parent) return false;
    auto* c = FindControl(*parent, id);
    if (!c || !c->widget) return false;
    Bridge* b = BridgeOf(c->widget);
    if (!b) return false;
    if (QWidget* old = impl()->widget; old && old != c->widget.data())
        if (Bridge* ob = BridgeOf(old); ob && ob->target == this) {
            ob->target = ob->home;
            ob->ownerPaint = false;
        }
    b->target = this;
    impl()->widget = c->widget;
    impl()->owns = false;
    c->widget->update();
    return true;
}

void CControl::SetOwnerPaint(bool own) {
    Bridge* b = B(this);
    if (!b) return;
    b->ownerPaint = own;
    FitCaption(*b);
    Invalidate(true);
}

ControlKind CControl::Kind() const {
    Bridge* b = B(this);
    return b ? b->kind : ControlKind::Custom;
}

// ---- buttons -----------------------------------------------------------------------------------------

void CButton::SetCheck(int state) {
    if (auto* c = As<QCheckBox>(this)) {
        if (state == 2) {
            c->setTristate(true);
            c->setCheckState(Qt::PartiallyChecked);
        } else {
            c->setCheckState(state ? Qt::Checked : Qt::Unchecked);
        }
    } else if (auto* a = As<QAbstractButton>(this)) {
        a->setChecked(state != 0);
    }
}

int CButton::GetCheck() const {
    if (auto* c = As<QCheckBox>(this))
        return c->checkState() == Qt::Checked ? 1 : c->checkState() == Qt::PartiallyChecked ? 2 : 0;
    if (auto* a = As<QAbstractButton>(this)) return a->isChecked() ? BST_CHECKED : BST_UNCHECKED;
    return BST_UNCHECKED;
}

void CButton::Click() {
    if (auto* a = As<QAbstractButton>(this))
        a->click();
    else if (Bridge* b = B(this); b && IsWindowEnabled())
        NotifyClicked(b);
}

// ---- edits -------------------------------------------------------------------------------------------

void CEdit::SetLimitText(int max) {
    Bridge* b = B(this);
    if (!b) return;
    b->editLimit = max <= 0 ? 0x7FFFFFFE : max;
}

int CEdit::GetLimitText() const {
    Bridge* b = B(this);
    return b ? b->editLimit : 0;
}

void CEdit::SetSel(int start, int end) {
    if (auto* e = As<QLineEdit>(this)) {
        int len = static_cast<int>(e->text().size());
        if (start < 0) {
            e->deselect();
            return;
        }
        if (end < 0 || end > len) end = len;
        start = std::min(start, len);
        e->setSelection(start, end - start);
    } else if (auto* m = As<QPlainTextEdit>(this)) {
        QTextCursor c(m->document());
        int len = m->document()->characterCount() - 1;
        if (start < 0) {
            c = m->textCursor();
            c.clearSelection();
        } else {
            if (end < 0 || end > len) end = len;
            c.setPosition(std::min(start, len));
            c.setPosition(end, QTextCursor::KeepAnchor);
        }
        m->setTextCursor(c);
    }
}

void CEdit::ReplaceSel(const std::string& text) {
    if (auto* e = As<QLineEdit>(this))
        e->insert(ToQ(text));
    else if (auto* m = As<QPlainTextEdit>(this))
        m->textCursor().insertText(ToMultiline(text));
}

void CEdit::SetReadOnly(bool ro) {
    if (auto* e = As<QLineEdit>(this))
        e->setReadOnly(ro);
    else if (auto* m = As<QPlainTextEdit>(this))
        m->setReadOnly(ro);
}

namespace {
// The display lines of a multi-line edit, wrapped as the widget lays them out.
std::vector<QString> DisplayLines(QPlainTextEdit* m) {
    std::vector<QString> lines;
    auto* layout = qobject_cast<QPlainTextDocumentLayout*>(m->document()->documentLayout());
    for (QTextBlock block = m->document()->begin(); block.isValid(); block = block.next()) {
        if (layout) layout->ensureBlockLayout(block);
        QTextLayout* tl = block.layout();
        int n = tl ? tl->lineCount() : 0;
        if (n <= 0) {
            lines.push_back(block.text());
            continue;
        }
        for (int i = 0; i < n; ++i) {
            QTextLine line = tl->lineAt(i);
            lines.push_back(block.text().mid(line.textStart(), line.textLength()));
        }
    }
    return lines;
}
} // namespace

int CEdit::GetLineCount() const {
    if (auto* m = As<QPlainTextEdit>(this)) return std::max(1, static_cast<int>(DisplayLines(m).size()));
    return 1;
}

int CEdit::GetFirstVisibleLine() const {
    if (auto* m = As<QPlainTextEdit>(this)) return m->verticalScrollBar()->value();
    return 0;
}

std::string CEdit::GetLine(int line) const {
    if (auto* m = As<QPlainTextEdit>(this)) {
        auto lines = DisplayLines(m);
        if (line < 0 || line >= static_cast<int>(lines.size())) return {};
        return FromQ(lines[static_cast<std::size_t>(line)]);
    }
    if (auto* e = As<QLineEdit>(this)) return line == 0 ? FromQ(e->text()) : std::string();
    return {};
}

std::vector<std::string> CEdit::GetLines() const {
    std::vector<std::string> out;
    if (auto* m = As<QPlainTextEdit>(this)) {
        auto lines = DisplayLines(m);
        out.reserve(lines.size());
        for (const QString& l : lines)
            out.push_back(FromQ(l));
    } else if (auto* e = As<QLineEdit>(this)) {
        out.push_back(FromQ(e->text()));
    }
    return out;
}

void CEdit::LineScroll(int lines) {
    if (auto* m = As<QPlainTextEdit>(this))
        m->verticalScrollBar()->setValue(m->verticalScrollBar()->value() + lines);
}

void CEdit::ScrollToEnd() {
    if (auto* m = As<QPlainTextEdit>(this))
        m->verticalScrollBar()->setValue(m->verticalScrollBar()->maximum());
    else if (auto* e = As<QLineEdit>(this))
        e->end(false);
}

// ---- combo boxes and list boxes ------------------------------------------------------------------

namespace {
QStringList Items(const CWnd* w) {
    QStringList out;
    if (auto* c = As<QComboBox>(w))
        for (int i = 0; i < c->count(); ++i)
            out << c->itemText(i);
    if (auto* l = As<QListWidget>(w))
        for (int i = 0; i < l->count(); ++i)
            out << l->item(i)->text();
    return out;
}
int Count(const CWnd* w) {
    if (auto* c = As<QComboBox>(w)) return c->count();
    if (auto* l = As<QListWidget>(w)) return l->count();
    return 0;
}
void Select(const CWnd* w, int index) {
    Silent quiet(B(w));
    if (auto* c = As<QComboBox>(w)) c->setCurrentIndex(index);
    if (auto* l = As<QListWidget>(w)) {
        l->clearSelection();
        l->setCurrentRow(index);
        if (index >= 0 && l->item(index)) l->item(index)->setSelected(true);
    }
}
int Insert(CWnd* w, int index, const QString& s) {
    Silent quiet(B(w));
    int n = Count(w);
    if (index < 0 || index > n) index = n;
    if (auto* c = As<QComboBox>(w)) {
        int cur = c->currentIndex();
        c->insertItem(index, s);
        if (cur < 0) c->setCurrentIndex(-1); // a new list has no selection until one is made
        return index;
    }
    if (auto* l = As<QListWidget>(w)) {
        l->insertItem(index, s);
        return index;
    }
    return -1;
}
} // namespace

int CComboBox::AddString(const std::string& s) {
    Bridge* b = B(this);
    if (!b) return -1;
    QString q = ToQ(s);
    return Insert(this, (b->style & ctl::Sorted) ? SortedIndex(Items(this), q) : -1, q);
}

int CComboBox::InsertString(int index, const std::string& s) {
    if (!B(this)) return -1;
    return Insert(this, index, ToQ(s));
}

int CComboBox::DeleteString(int index) {
    int n = Count(this);
    if (index < 0 || index >= n) return -1;
    Silent quiet(B(this));
    if (auto* c = As<QComboBox>(this)) {
        bool current = c->currentIndex() == index;
        c->removeItem(index);
        if (current) c->setCurrentIndex(-1);
    }
    if (auto* l = As<QListWidget>(this)) delete l->takeItem(index);
    return n - 1;
}

void CComboBox::ResetContent() {
    Silent quiet(B(this));
    if (auto* c = As<QComboBox>(this)) c->clear();
    if (auto* l = As<QListWidget>(this)) l->clear();
}

int CComboBox::GetCount() const {
    return Count(this);
}

int CComboBox::GetCurSel() const {
    if (auto* c = As<QComboBox>(this)) return c->currentIndex();
    if (auto* l = As<QListWidget>(this)) {
        auto sel = l->selectedItems();
        return sel.isEmpty() ? -1 : l->row(sel.first());
    }
    return -1;
}

int CComboBox::SetCurSel(int index) {
    if (index < 0 || index >= Count(this)) {
        Select(this, -1);
        return -1;
    }
    Select(this, index);
    return index;
}

std::string CComboBox::GetLBText(int index) const {
    if (index < 0 || index >= Count(this)) return {};
    if (auto* c = As<QComboBox>(this)) return FromQ(c->itemText(index));
    if (auto* l = As<QListWidget>(this)) return FromQ(l->item(index)->text());
    return {};
}

namespace {
int Find(const CWnd* w, int start, const std::string& s, bool prefix) {
    QStringList items = Items(w);
    int n = static_cast<int>(items.size());
    QString q = ToQ(s);
    if (n == 0) return -1;
    int first = (start < 0 || start >= n) ? 0 : start + 1;
    for (int k = 0; k < n; ++k) {
        int i = (first + k) % n;
        const QString& item = items[i];
        bool hit = prefix ? item.startsWith(q, Qt::CaseInsensitive)
                          : QString::compare(item, q, Qt::CaseInsensitive) == 0;
        if (hit) return i;
    }
    return -1;
}
} // namespace

int CComboBox::FindStringExact(int start, const std::string& s) const {
    return Find(this, start, s, false);
}

int CComboBox::SelectString(int start, const std::string& prefix) {
    int i = Find(this, start, prefix, true);
    if (i >= 0) Select(this, i);
    return i;
}

void CComboBox::SetItemData(int index, long long data) {
    if (index < 0 || index >= Count(this)) return;
    if (auto* c = As<QComboBox>(this)) c->setItemData(index, QVariant::fromValue(data));
    if (auto* l = As<QListWidget>(this)) l->item(index)->setData(Qt::UserRole, QVariant::fromValue(data));
}

long long CComboBox::GetItemData(int index) const {
    if (index < 0 || index >= Count(this)) return -1;
    if (auto* c = As<QComboBox>(this)) return c->itemData(index).toLongLong();
    if (auto* l = As<QListWidget>(this)) return l->item(index)->data(Qt::UserRole).toLongLong();
    return -1;
}

int CListBox::GetTopIndex() const {
    auto* l = As<QListWidget>(this);
    if (!l || l->count() == 0) return 0;
    QModelIndex i = l->indexAt(QPoint(2, 2));
    return i.isValid() ? i.row() : 0;
}

void CListBox::SetTopIndex(int index) {
    auto* l = As<QListWidget>(this);
    if (!l || index < 0 || index >= l->count()) return;
    l->scrollToItem(l->item(index), QAbstractItemView::PositionAtTop);
}

// ---- list views ----------------------------------------------------------------------------------

namespace {
QTreeWidgetItem* Row(const CWnd* w, int index) {
    auto* t = As<QTreeWidget>(w);
    if (!t || index < 0 || index >= t->topLevelItemCount()) return nullptr;
    return t->topLevelItem(index);
}
} // namespace

int CListCtrl::InsertColumn(int col, const std::string& heading, int format, int width) {
    auto* t = As<QTreeWidget>(this);
    Bridge* b = B(this);
    if (!t || !b) return -1;
    int n = static_cast<int>(b->listFormats.size());
    col = std::clamp(col, 0, n);
    if (n > 0) {
        t->setColumnCount(n + 1);
        QTreeWidgetItem* h = t->headerItem();
        for (int c = n; c > col; --c)
            h->setText(c, h->text(c - 1));
        for (int r = 0; r < t->topLevelItemCount(); ++r) {
            QTreeWidgetItem* it = t->topLevelItem(r);
            for (int c = n; c > col; --c) {
                it->setText(c, it->text(c - 1));
                it->setTextAlignment(c, Qt::Alignment::fromInt(it->textAlignment(c - 1)));
            }
            it->setText(col, QString());
            it->setTextAlignment(col, ColumnAlignment(format));
        }
    }
    b->listFormats.insert(b->listFormats.begin() + col, format);
    t->headerItem()->setText(col, ToQ(heading));
    t->headerItem()->setTextAlignment(col, ColumnAlignment(format));
    t->setColumnWidth(col, std::max(width, 0));
    return col;
}

void CListCtrl::SetColumnText(int col, const std::string& heading) {
    auto* t = As<QTreeWidget>(this);
    if (!t || col < 0 || col >= GetColumnCount()) return;
    t->headerItem()->setText(col, ToQ(heading));
}

int CListCtrl::GetColumnCount() const {
    Bridge* b = B(this);
    return b ? static_cast<int>(b->listFormats.size()) : 0;
}

int CListCtrl::InsertItem(int index, const std::string& text) {
    auto* t = As<QTreeWidget>(this);
    Bridge* b = B(this);
    if (!t || !b) return -1;
    Silent quiet(b);
    int n = t->topLevelItemCount();
    if (index < 0 || index > n) index = n;
    auto* it = new QTreeWidgetItem;
    for (std::size_t c = 0; c < b->listFormats.size(); ++c)
        it->setTextAlignment(static_cast<int>(c), ColumnAlignment(b->listFormats[c]));
    it->setText(0, ToQ(text));
    t->insertTopLevelItem(index, it);
    return index;
}

bool CListCtrl::SetItemText(int index, int col, const std::string& text) {
    QTreeWidgetItem* it = Row(this, index);
    if (!it || col < 0 || col >= std::max(GetColumnCount(), 1)) return false;
    it->setText(col, ToQ(text));
    return true;
}

std::string CListCtrl::GetItemText(int index, int col) const {
    QTreeWidgetItem* it = Row(this, index);
    if (!it || col < 0 || col >= std::max(GetColumnCount(), 1)) return {};
    return FromQ(it->text(col));
}

bool CListCtrl::DeleteItem(int index) {
    auto* t = As<QTreeWidget>(this);
    if (!Row(this, index)) return false;
    Silent quiet(B(this));
    delete t->takeTopLevelItem(index);
    return true;
}

void CListCtrl::DeleteAllItems() {
    auto* t = As<QTreeWidget>(this);
    if (!t) return;
    Silent quiet(B(this));
    t->clear();
}

int CListCtrl::GetItemCount() const {
    auto* t = As<QTreeWidget>(this);
    return t ? t->topLevelItemCount() : 0;
}

int CListCtrl::GetSelectedItem() const {
    auto* t = As<QTreeWidget>(this);
    if (!t) return -1;
    auto sel = t->selectedItems();
    return sel.isEmpty() ? -1 : t->indexOfTopLevelItem(sel.first());
}

void CListCtrl::SetSelectedItem(int index) {
    auto* t = As<QTreeWidget>(this);
    if (!t) return;
    Silent quiet(B(this));
    t->clearSelection();
    if (QTreeWidgetItem* it = Row(this, index)) {
        t->setCurrentItem(it);
        it->setSelected(true);
    }
}

void CListCtrl::SetItemData(int index, long long data) {
    if (QTreeWidgetItem* it = Row(this, index)) it->setData(0, Qt::UserRole, QVariant::fromValue(data));
}

long long CListCtrl::GetItemData(int index) const {
    QTreeWidgetItem* it = Row(this, index);
    return it ? it->data(0, Qt::UserRole).toLongLong() : 0;
}

void CListCtrl::SetItemColor(int index, COLORREF text) {
    QTreeWidgetItem* it = Row(this, index);
    if (!it) return;
    for (int c = 0; c < std::max(GetColumnCount(), 1); ++c)
        it->setForeground(c, QBrush(ToQColor(text)));
}

void CListCtrl::EnsureVisible(int index) {
    if (QTreeWidgetItem* it = Row(this, index)) As<QTreeWidget>(this)->scrollToItem(it);
}

namespace {
// The three list colours live on the widget; a style sheet paints them (unset ones stay the style's).
void ApplyListColors(QTreeWidget* t, const char* which, COLORREF c) {
    t->setProperty(which, QVariant::fromValue(static_cast<unsigned>(c)));
    auto color = [t](const char* name) -> QString {
        QVariant v = t->property(name);
        return v.isValid() ? ToQColor(static_cast<COLORREF>(v.toUInt())).name() : QString();
    };
    QString bk = color("mgBk"), textBk = color("mgTextBk"), text = color("mgText");
    QString css = "QTreeWidget {";
    if (!bk.isEmpty()) css += " background-color: " + bk + ";";
    if (!text.isEmpty()) css += " color: " + text + ";";
    css += " }";
    if (!textBk.isEmpty())
        css += " QTreeWidget::item { background-color: " + textBk +
               "; } QTreeWidget::item:selected { background-color: palette(highlight); color: "
               "palette(highlighted-text); }";
    t->setStyleSheet(css);
}
} // namespace

void CListCtrl::SetBkColor(COLORREF c) {
    if (auto* t = As<QTreeWidget>(this)) ApplyListColors(t, "mgBk", c);
}

void CListCtrl::SetTextBkColor(COLORREF c) {
    if (auto* t = As<QTreeWidget>(this)) ApplyListColors(t, "mgTextBk", c);
}

void CListCtrl::SetTextColor(COLORREF c) {
    if (auto* t = As<QTreeWidget>(this)) ApplyListColors(t, "mgText", c);
}

void CListCtrl::SetColumnWidth(int col, int width) {
    auto* t = As<QTreeWidget>(this);
    if (!t || col < 0 || col >= GetColumnCount()) return;
    t->setColumnWidth(col, std::max(width, 0));
}

int CListCtrl::GetColumnWidth(int col) const {
    auto* t = As<QTreeWidget>(this);
    if (!t || col < 0 || col >= GetColumnCount()) return 0;
    return t->columnWidth(col);
}

std::string CListCtrl::GetColumnText(int col) const {
    auto* t = As<QTreeWidget>(this);
    if (!t || col < 0 || col >= GetColumnCount()) return {};
    return FromQ(t->headerItem()->text(col));
}

void CListCtrl::SetExtendedStyle(unsigned style) {
    auto* t = As<QTreeWidget>(this);
    if (!t) return;
    t->setProperty("mgExStyle", QVariant::fromValue(style));
    t->header()->setSectionsMovable(style & LVS_EX_HEADERDRAGDROP);
    t->setSelectionBehavior((style & LVS_EX_FULLROWSELECT) ? QAbstractItemView::SelectRows
                                                           : QAbstractItemView::SelectItems);
}

unsigned CListCtrl::GetExtendedStyle() const {
    auto* t = As<QTreeWidget>(this);
    if (!t) return 0;
    QVariant v = t->property("mgExStyle");
    return v.isValid() ? v.toUInt() : LVS_EX_FULLROWSELECT;
}

void CListCtrl::SetItemImage(int index, const std::string& file) {
    QTreeWidgetItem* it = Row(this, index);
    if (!it) return;
    static std::map<std::string, QIcon> cache;
    if (file.empty()) {
        it->setIcon(0, QIcon());
        return;
    }
    auto found = cache.find(file);
    if (found == cache.end()) found = cache.emplace(file, QIcon(QPixmap(ToQ(file)))).first;
    it->setIcon(0, found->second);
}

void CListCtrl::SetImageSize(CSize size) {
    if (auto* t = As<QTreeWidget>(this)) t->setIconSize(QSize(size.cx, size.cy));
}

// ---- sliders, spins, progress bars ------------------------------------------------------------------

void CSliderCtrl::SetRange(int lo, int hi, bool redraw) {
    if (auto* s = As<QSlider>(this)) {
        Silent quiet(B(this));
        s->setRange(std::min(lo, hi), std::max(lo, hi));
    }
}

void CSliderCtrl::SetPos(int pos) {
    if (auto* s = As<QSlider>(this)) {
        Silent quiet(B(this));
        s->setValue(std::clamp(pos, s->minimum(), s->maximum()));
    }
}

int CSliderCtrl::GetPos() const {
    auto* s = As<QSlider>(this);
    return s ? s->value() : 0;
}

void CSliderCtrl::SetTicFreq(int freq) {
    if (auto* s = As<QSlider>(this)) s->setTickInterval(std::max(freq, 0));
}

void CSpinButtonCtrl::SetRange(int lo, int hi) {
    Bridge* b = B(this);
    if (!b) return;
    b->spinLo = lo;
    b->spinHi = hi;
    b->spinPos = std::clamp(b->spinPos, std::min(lo, hi), std::max(lo, hi));
}

void CSpinButtonCtrl::SetPos(int pos) {
    if (Bridge* b = B(this)) SetSpinPos(*b, pos);
}

int CSpinButtonCtrl::GetPos() const {
    Bridge* b = B(this);
    return b ? SpinValue(*b) : 0;
}

void CProgressCtrl::SetRange(int lo, int hi) {
    if (auto* p = As<QProgressBar>(this)) p->setRange(std::min(lo, hi), std::max(lo, hi));
}

void CProgressCtrl::SetPos(int pos) {
    if (auto* p = As<QProgressBar>(this)) p->setValue(std::clamp(pos, p->minimum(), p->maximum()));
}

int CProgressCtrl::GetPos() const {
    auto* p = As<QProgressBar>(this);
    return p ? p->value() : 0;
}

namespace platform::qt {
// The test kit presses the arrows of a spin button.
bool StepSpin(CWnd& spin, bool up) {
    Bridge* b = spin.impl()->bridge();
    if (!b || b->kind != ControlKind::Spin || !spin.IsWindowEnabled()) return false;
    SpinStep(*b, up ? 1 : -1);
    return true;
}
} // namespace platform::qt
