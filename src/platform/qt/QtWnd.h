#pragma once
// Qt side of windows, dialogs and controls, for the platform's own sources only.
//
// Every QWidget the platform makes also derives from Bridge, which ties it to the CWnd handles that
// receive its events. A dialog's controls have a handle of the dialog's own (home); a class of the
// program that subclasses the control becomes its target and gets the events instead. The window may
// die before its handles (DoModal ends) and the handles before the window (members of a dialog die
// before it): both sides only ever meet through pointers that the other side clears.
#include <QCursor>
#include <QImage>
#include <QPointer>
#include <QRegion>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Dialog.h"
#include "platform/Frame.h"

class QMenu;
class QMenuBar;
class QAction;

namespace platform::qt {

inline QString ToQ(const std::string& s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}
inline std::string FromQ(const QString& s) {
    return s.toStdString();
}

// Buttons lay their caption out left to right whatever its script: a line whose first strong
// character reads right to left (Arabic, Hebrew) goes in as a right-to-left embedding, so that its
// neutral characters (a closing colon, the parts between numbers) stand where a reader of that
// script expects them. Where the line is placed stays.
inline QString ShownText(const QString& s) {
    if (!s.isRightToLeft() && !s.contains(QLatin1Char('\n'))) return s;
    QStringList lines = s.split(QLatin1Char('\n'));
    for (QString& line : lines)
        if (line.isRightToLeft()) line = QChar(0x202B) + line + QChar(0x202C);
    return lines.join(QLatin1Char('\n'));
}

// A window's backing store: what OnPaint drew last, plus what GetDC drew since.
struct Surface {
    std::shared_ptr<QImage> image;
    QRegion dirty;
    bool erase = false;
    QColor background = Qt::white;
    // OnPaint covers every pixel: the invalid part is not cleared before it.
    bool opaque = false;
    // While OnPaint runs, GetDC draws where OnPaint draws: on the surface, within the invalid part
    // of a partial update.
    std::shared_ptr<QImage> painting;
    std::optional<QRegion> paintClip;
};

class Bridge {
public:
    virtual ~Bridge() = default;
    QWidget* widget = nullptr; // the QWidget this bridge is part of
    CWnd* target = nullptr;    // receives the events
    CWnd* home = nullptr;      // the handle that made the window
    CDialog* dialog = nullptr; // controls: the dialog they belong to
    int id = 0;
    int index = -1; // controls: position in the template
    ControlKind kind = ControlKind::Custom;
    unsigned style = 0;
    bool isControl = false;
    // Painting: custom windows keep a surface painted by OnPaint when invalidated; owner-painted
    // native controls repaint it on every paint Qt asks for (their own state changes ask for those).
    bool customPaint = false;
    bool ownerPaint = false;
    Surface surface;
    int silent = 0; // > 0 while the platform changes the control (no change notifications)
    // Spin buttons.
    int spinLo = 0, spinHi = 100, spinPos = 0;
    int editLimit = 30000;
    std::vector<int> listFormats; // list views: column alignment
    // The font the program gave the control; its caption may be shown smaller to fit (FitCaption).
    QFont baseFont;
    bool hasBaseFont = false;

    // The widget that paints and gets the mouse (a scroll area's viewport).
    virtual QWidget* PaintTarget() { return widget; }
    // Paints into `dc`: the target's OnPaint, or the dialog's OnDrawItem for owner-drawn controls.
    virtual void PaintContent(CDC& dc);
    bool Paints() const { return customPaint || ownerPaint; }
};

Bridge* BridgeOf(QWidget* w);
// Qt's offscreen platform (tests, screenshots).
bool Headless();
// The bridge of `w` or of its nearest ancestor that has one.
Bridge* BridgeAt(QWidget* w);

// Paints the surface of `b` (when invalidated, or always for owner-painted native controls) and
// shows it on `device`.
void PaintSurface(Bridge& b, QWidget* device, const QRect& exposed, bool always);
// Runs OnPaint for the invalid part of the surface now.
void RenderDirty(Bridge& b, bool always = false);
void EnsureSurfaceSize(Bridge& b, QWidget* device);

// Event dispatch shared by every widget kind. Each returns true when the event went to a handler.
enum class MouseKind { Down, Up, DoubleClick, Move };
bool DispatchMouse(Bridge& b, QMouseEvent* e, MouseKind kind);
// The double click to the attached handle; false when it has no handle or the handle does not take
// double clicks (it kept CWnd's handlers).
bool DispatchDoubleClick(Bridge& b, QMouseEvent* e);
void NoteDoubleClickUntaken();
void DispatchSetCursor(Bridge& b, QPoint at); // at: the mouse in b's paint target
void DispatchKey(Bridge& b, QKeyEvent* e);
void DispatchFocus(Bridge& b, bool in);
void DispatchHover(Bridge& b, bool enter);
void DispatchSize(Bridge& b, int cx, int cy);
// The window is gone (destroyed or being deleted): its handles forget it, its timers stop and the
// handle that was its target gets OnDestroy. Descendants follow their parent.
void DetachTree(QWidget* root, bool notify);

unsigned VirtualKeyOf(const QKeyEvent* e);
unsigned MouseFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers mods);
QFont FontForTemplate(const std::string& face, int points);
int MulDiv(int a, int b, int c);

// A plain child window painted by its handle (the table view).
class PaintWidget : public QWidget, public Bridge {
public:
    explicit PaintWidget(QWidget* parent);
    ~PaintWidget() override;

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
};

// A dialog's window: top-level for modal runs, a child for bars and pages.
class DialogWidget : public PaintWidget {
public:
    explicit DialogWidget(QWidget* parent) : PaintWidget(parent) {}

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
};

class FrameWidget;

// ---- the window handle's hidden part ---------------------------------------------------------------

struct FrameData {
    QPointer<QMenuBar> menuBar;
    QPointer<QWidget> clientArea;
    QPointer<QWidget> view;
    std::vector<QPointer<QMenu>> popups;
    std::map<int, CCmdUI> states;
    std::vector<Accelerator> accelerators;
    CSize outer;
    CSize clientRequest; // set while the size was asked as a client size
};

} // namespace platform::qt

struct CWnd::Impl {
    QPointer<QWidget> widget; // the window; null when none
    QPointer<QWidget> client; // where children go and what the client rect measures (frame: below the menu)
    bool owns = false;        // the handle made the window and deletes it
    std::string text;         // child windows' text (top levels use the title)
    std::unique_ptr<platform::qt::FrameData> frame;

    platform::qt::Bridge* bridge() const { return widget ? platform::qt::BridgeOf(widget) : nullptr; }
    QWidget* clientWidget() const { return client ? client.data() : widget.data(); }
};

// A cursor from a file is read when it is first shown or asked whether it loaded: the start-up
// reads none of the table's cursors.
struct CCursor::Impl {
    mutable QCursor cursor;
    mutable bool null = true;
    mutable std::string path; // still to be read when not empty
    int hotX = 0, hotY = 0;

    void Read() const;
    const QCursor& Get() const {
        if (!path.empty()) Read();
        return cursor;
    }
};

// A dialog's running state and its controls; reached by the platform's sources through DialogAccess.
struct CDialog::State {
    struct Control {
        ControlTemplate t;
        QPointer<QWidget> widget;
        std::unique_ptr<CControl> handle;
    };
    DialogTemplate tmpl;
    std::vector<Control> controls;
    CSize baseUnits{6, 13};
    bool running = false; // inside DoModal
    bool ended = false;
    bool inLoop = false;
    bool modeless = false;
    int result = -1;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

struct DialogAccess {
    static CDialog::State& State(CDialog& d) { return *d.m_state; }
    static const CDialog::State& State(const CDialog& d) { return *d.m_state; }
};

namespace platform::qt {

// Thrown by CDataExchange::Fail, caught by UpdateData.
struct DataExchangeFailure {};

// Control creation and the notifications that controls send their dialog.
QWidget* CreateControl(CDialog* dlg, int index, const ControlTemplate& t, QWidget* parent, const QRect& rect,
                       const QFont& font, bool tabStop);
void NotifyClicked(Bridge* b);
void NotifyChanged(Bridge* b);
void NotifyDoubleClicked(Bridge* b);
// Radio buttons of the group that the control at `index` belongs to, in template order.
std::vector<QWidget*> RadioGroup(CDialog* dlg, int index);
void SetControlText(Bridge& b, const std::string& text);
// Gives a control its font; the caption is then fitted to the control.
void SetControlFont(Bridge& b, const QFont& font);
// A caption (button, check box, radio button, group box, static) wider than its control, or a
// wrapped static text taller than it, is shown in a smaller size of the control's font down to a
// readable smallest; a text that fits gets the control's own font back.
void FitCaption(Bridge& b);
// Captions shrink no further than this character height in pixels.
constexpr int kSmallestFontPixels = 8;
std::string ControlText(const Bridge& b);
// The control of a dialog by id (first in template order), or null.
CDialog::State::Control* FindControl(CDialog& d, int id);

// The frame a widget lives in, or null.
CFrameWnd* FrameOf(QWidget* w);
// The main window's window is gone: the application's loop ends.
void MainWindowDestroyed(CWnd* wnd);
// Presses an arrow of a spin button as the user would (test kit).
bool StepSpin(CWnd& spin, bool up);

} // namespace platform::qt
