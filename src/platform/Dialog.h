#pragma once
// Dialogs built from compiled-in templates (res/), their controls and data exchange.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Wnd.h"

// ---- templates --------------------------------------------------------------------------------

enum class ControlKind {
    PushButton,   // a push button (ctl::Default makes it the default button)
    CheckBox,     // an automatic check box
    RadioButton,  // an automatic radio button; a group starts at ctl::Group
    GroupBox,
    Static,       // text; ctl::Center / ctl::Right align it
    Picture,      // an icon or bitmap frame, painted by its owner
    Edit,         // ctl::Multiline, ctl::ReadOnly, ctl::Password, ctl::Number, ctl::VScroll
    ComboBox,     // a drop-down list; ctl::Sorted sorts it, ctl::Editable lets the text be typed
    ListBox,      // ctl::Sorted sorts it
    ListView,     // a report list with columns
    Slider,
    Spin,         // an up-down control; ctl::AutoBuddy binds it to the control before it
    Progress,
    Custom,       // drawn entirely by its owner (OnPaint of the attached handle or OnDrawItem)
};

namespace ctl {
constexpr unsigned Hidden = 1u << 0;
constexpr unsigned Disabled = 1u << 1;
constexpr unsigned Group = 1u << 2;
constexpr unsigned TabStop = 1u << 3;
constexpr unsigned Center = 1u << 4;
constexpr unsigned Right = 1u << 5;
constexpr unsigned Multiline = 1u << 6;
constexpr unsigned ReadOnly = 1u << 7;
constexpr unsigned Password = 1u << 8;
constexpr unsigned Number = 1u << 9;
constexpr unsigned VScroll = 1u << 10;
constexpr unsigned Sorted = 1u << 11;
constexpr unsigned SingleSel = 1u << 12;
constexpr unsigned OwnerDraw = 1u << 13;
constexpr unsigned AutoBuddy = 1u << 14;
constexpr unsigned SetBuddyInt = 1u << 15;
constexpr unsigned Default = 1u << 16;
constexpr unsigned Border = 1u << 17;
constexpr unsigned Notify = 1u << 18;
constexpr unsigned WantReturn = 1u << 19;
constexpr unsigned Vertical = 1u << 20;
constexpr unsigned AutoTicks = 1u << 21;
constexpr unsigned NoColumnHeader = 1u << 22;
constexpr unsigned VCenter = 1u << 23;
constexpr unsigned Sunken = 1u << 24;
constexpr unsigned Flat = 1u << 25;
constexpr unsigned HScroll = 1u << 26;
constexpr unsigned Editable = 1u << 27; // a combo box whose text can also be typed
} // namespace ctl

namespace dlg {
constexpr unsigned Caption = 1u << 0;   // a title bar
constexpr unsigned SysMenu = 1u << 1;   // the close box
constexpr unsigned Resizable = 1u << 2; // a sizing border (kept fixed on this platform unless asked)
constexpr unsigned Child = 1u << 3;     // a dialog bar or an embedded page
constexpr unsigned Visible = 1u << 4;
// Laid out at the original platform's base units of 6 x 13 pixels whatever the font measures, for
// dialogs whose code draws and moves things at fixed client pixels.
constexpr unsigned OriginalUnits = 1u << 5;
} // namespace dlg

struct ControlTemplate {
    int id = -1;                 // -1: a static without id
    ControlKind kind = ControlKind::Static;
    int x = 0, y = 0, cx = 0, cy = 0; // dialog units
    std::string text;
    unsigned style = 0;          // ctl:: flags
};

struct DialogTemplate {
    int id = 0;
    int cx = 0, cy = 0;          // dialog units
    std::string caption;
    std::string fontFace = "MS Sans Serif";
    int fontSize = 8;            // points
    unsigned style = dlg::Caption | dlg::SysMenu;
    std::vector<ControlTemplate> controls;
    // A modal run opens centred on its owner, or, when placed, with its top left at (x, y) dialog
    // units from the top left of the owner's client area (the main window's: below its menu).
    bool placed = false;
    int x = 0, y = 0;
};

namespace platform {
void RegisterDialogTemplate(DialogTemplate tmpl);
const DialogTemplate* FindDialogTemplate(int id);
// Pixels of one dialog unit pair for a template font: x of 4 units and y of 8 units.
CSize DialogBaseUnits(const std::string& face, int points);
// The base units a template is laid out with (its font's, or the fixed ones it asks for).
CSize TemplateBaseUnits(const DialogTemplate& t);
} // namespace platform

// ---- controls -----------------------------------------------------------------------------------
// Handles onto the controls of a dialog. A dialog hands them out (GetDlgItem, Item<T>); a class of
// its own (a label, a picture button) may instead attach to a control with SubclassDlgItem and then
// gets the control's paint and mouse events through the CWnd handlers.

class CDialog;

class CControl : public CWnd {
public:
    bool SubclassDlgItem(int id, CDialog* parent);
    // An attached handle that paints the control itself.
    void SetOwnerPaint(bool own);
    ControlKind Kind() const;
    // Text and background of the control (what a dialog's control-colour handler would answer).
    void SetColors(COLORREF text, COLORREF background);
};

constexpr int BST_UNCHECKED = 0;
constexpr int BST_CHECKED = 1;

class CButton : public CControl {
public:
    void SetCheck(int state);
    int GetCheck() const;
    void Click();
};

class CStatic : public CControl {};

class CEdit : public CControl {
public:
    void SetLimitText(int max);
    int GetLimitText() const;
    void SetSel(int start, int end);
    void ReplaceSel(const std::string& text);
    void SetReadOnly(bool ro);
    int GetLineCount() const;           // display lines, wrapped as shown
    int GetFirstVisibleLine() const;
    std::string GetLine(int line) const; // one display line
    std::vector<std::string> GetLines() const; // every display line, in one pass
    void LineScroll(int lines);
    void ScrollToEnd();
};

class CComboBox : public CControl {
public:
    int AddString(const std::string& s);        // index where it went (sorted lists sort)
    int InsertString(int index, const std::string& s);
    int DeleteString(int index);
    void ResetContent();
    int GetCount() const;
    int GetCurSel() const;                       // -1: none
    int SetCurSel(int index);
    std::string GetLBText(int index) const;
    int FindStringExact(int start, const std::string& s) const;
    int SelectString(int start, const std::string& prefix);
    void SetItemData(int index, long long data);
    long long GetItemData(int index) const;
};

class CListBox : public CComboBox {
public:
    std::string GetText(int index) const { return GetLBText(index); }
    int GetTopIndex() const;
    void SetTopIndex(int index);
};

constexpr int LVCFMT_LEFT = 0;
constexpr int LVCFMT_RIGHT = 1;
constexpr int LVCFMT_CENTER = 2;

class CListCtrl : public CControl {
public:
    int InsertColumn(int col, const std::string& heading, int format = LVCFMT_LEFT, int width = 80);
    void SetColumnText(int col, const std::string& heading);
    int GetColumnCount() const;
    int InsertItem(int index, const std::string& text);
    bool SetItemText(int index, int col, const std::string& text);
    std::string GetItemText(int index, int col) const;
    bool DeleteItem(int index);
    void DeleteAllItems();
    int GetItemCount() const;
    int GetSelectedItem() const;                 // -1: none
    void SetSelectedItem(int index);
    void SetItemData(int index, long long data);
    long long GetItemData(int index) const;
    void SetItemColor(int index, COLORREF text);
    void EnsureVisible(int index);
    // Colours of the list: the empty area, behind the items' text, and the text.
    void SetBkColor(COLORREF c);
    void SetTextBkColor(COLORREF c);
    void SetTextColor(COLORREF c);
    void SetColumnWidth(int col, int width);
    int GetColumnWidth(int col) const;
    std::string GetColumnText(int col) const;
    // LVS_EX_ flags; those not given are off.
    void SetExtendedStyle(unsigned style);
    unsigned GetExtendedStyle() const;
    // The picture in column 0 of a row, from a picture file (cached per file); "" removes it. The
    // list shows pictures at `size` pixels.
    void SetItemImage(int index, const std::string& file);
    void SetImageSize(CSize size);
};

constexpr unsigned LVS_EX_HEADERDRAGDROP = 0x10;
constexpr unsigned LVS_EX_FULLROWSELECT = 0x20;

class CSliderCtrl : public CControl {
public:
    void SetRange(int lo, int hi, bool redraw = true);
    void SetPos(int pos);
    int GetPos() const;
    void SetTicFreq(int freq);
};

class CSpinButtonCtrl : public CControl {
public:
    void SetRange(int lo, int hi);
    void SetPos(int pos);
    int GetPos() const;
};

class CProgressCtrl : public CControl {
public:
    void SetRange(int lo, int hi);
    void SetPos(int pos);
    int GetPos() const;
};

// Tooltips over controls of a window or over rectangles of its client area.
class CToolTipCtrl {
public:
    CToolTipCtrl();
    ~CToolTipCtrl();
    bool Create(CWnd* owner);
    void AddTool(CWnd* control, const std::string& text);
    void AddTool(int toolId, const CRect& rect, const std::string& text); // a rectangle of the owner
    void UpdateTipText(const std::string& text, CWnd* control);
    void UpdateTipText(const std::string& text, int toolId);
    void SetToolRect(int toolId, const CRect& rect);
    void DelTool(int toolId);
    void Activate(bool active);
    void SetMaxTipWidth(int width);
    void SetDelayTime(int ms);
    std::string TextAt(CPoint clientPoint) const; // what would show at a point of the owner
    struct Impl;

private:
    std::unique_ptr<Impl> m_impl;
};

// ---- data exchange ------------------------------------------------------------------------------

class CDataExchange {
public:
    CDataExchange(CDialog* dlg, bool save) : m_pDlgWnd(dlg), m_bSaveAndValidate(save) {}
    CDialog* m_pDlgWnd;
    bool m_bSaveAndValidate;
    int m_lastControl = 0;
    // Marks the exchange failed: focus goes to the last control, UpdateData returns false.
    [[noreturn]] void Fail();
};

void DDX_Text(CDataExchange* pDX, int id, std::string& value);
void DDX_Text(CDataExchange* pDX, int id, int& value);
void DDX_Text(CDataExchange* pDX, int id, double& value);
void DDX_Check(CDataExchange* pDX, int id, int& value);
void DDX_Radio(CDataExchange* pDX, int firstId, int& value); // -1: none selected
void DDX_CBIndex(CDataExchange* pDX, int id, int& index);
void DDX_CBString(CDataExchange* pDX, int id, std::string& value);
void DDX_Slider(CDataExchange* pDX, int id, int& value);
void DDV_MinMaxInt(CDataExchange* pDX, int value, int lo, int hi);
void DDV_MinMaxDouble(CDataExchange* pDX, double value, double lo, double hi);
void DDV_MaxChars(CDataExchange* pDX, const std::string& value, int max);

// ---- dialogs ------------------------------------------------------------------------------------

namespace platform {
// The modal dialogs running now, outermost first.
std::vector<CDialog*> RunningModalDialogs();
// Tells every running modal dialog that `belongs` picks (all when empty) that its owner is gone,
// innermost first, so that no modal loop outlives what opened it.
void EndModalDialogs(const std::function<bool(CDialog&)>& belongs = {});
} // namespace platform


class CDialog : public CWnd {
public:
    explicit CDialog(int templateId, CWnd* parent = nullptr);
    ~CDialog() override;

    // Builds the window from the template, runs OnInitDialog and a modal loop inside which every
    // other window's timers and socket events go on. Returns the EndDialog result, -1 when the
    // window cannot be built (no such template).
    int DoModal();
    // Ends a modal run: from a handler, a timer, another window, or during OnInitDialog (the dialog
    // then never shows). On a dialog that is not running it does nothing.
    void EndDialog(int result);
    bool IsModalRunning() const;
    int TemplateId() const { return m_templateId; }
    // A dialog bar or page: the template's window as a child of `parent`, no modal loop.
    bool CreateModeless(CWnd* parent);

    // The base shows the members (UpdateData(false)); true: the focus goes to the first tab stop.
    // What the dialog belongs to went away (its table closed, the connection was lost): the default
    // ends it as Cancel; boxes that must still answer end with their answer.
    virtual void OnOwnerGone() { EndDialog(IDCANCEL); }
    virtual bool OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    // A button (push, check, radio) was clicked; IDOK and IDCANCEL come here first and default to
    // OnOK and OnCancel.
    virtual void OnClicked(int id);
    // An edit's text changed (also when the program sets it, as on the original platform), or the
    // user changed a list's selection or a slider's or a spin's position (the program's own changes
    // to those are silent). A list view's item click also comes to OnClicked.
    virtual void OnChanged(int id) {}
    virtual void OnDoubleClicked(int id) {}
    // A list view's column heading was clicked.
    virtual void OnColumnClick(int id, int column) {}
    // Owner-drawn controls (ctl::OwnerDraw) paint here.
    virtual void OnDrawItem(int id, CDC& dc, const CRect& rc, bool selected, bool focused, bool disabled) {}
    virtual void DoDataExchange(CDataExchange* pDX) {}
    bool UpdateData(bool save = true);
    // The close box: as IDCANCEL (nothing when the IDCANCEL button is disabled).
    void OnClose() override;

    CControl* GetDlgItem(int id);
    template <class T> T* Item(int id) { return static_cast<T*>(GetDlgItem(id)); }
    void SetDlgItemText(int id, const std::string& text);
    std::string GetDlgItemText(int id);
    void SetDlgItemInt(int id, int value);
    int GetDlgItemInt(int id, bool* ok = nullptr);
    void CheckDlgButton(int id, int state);
    int IsDlgButtonChecked(int id);
    void CheckRadioButton(int firstId, int lastId, int checkId); // checkId outside: none selected
    int GetCheckedRadioButton(int firstId, int lastId);          // 0: none
    void EnableDlgItem(int id, bool enable);
    void ShowDlgItem(int id, bool show);
    void GotoDlgCtrl(int id);
    int GetFocusedControl() const;                               // id, or 0
    CRect MapDialogRect(const CRect& dialogUnits) const;         // to pixels
    // Sets one font on every control (the program's dialog font).
    void SetFontOnChildren(const CFont& font);

    // Keyboard rules, reachable by the test kit: Enter presses the focused push button, else the
    // default button (IDOK when none); Escape and the close box call OnCancel.
    void PressEnter();
    void PressEscape();
    void PressCloseBox();
    // Clicks a control as the user would (radio and check boxes change first). False when the
    // control is hidden or disabled; an id without a control is sent as a command (IDOK, IDCANCEL).
    bool ClickControl(int id);

    struct State; // the platform's own part

private:
    int m_templateId;
    CWnd* m_parent;
    std::unique_ptr<State> m_state;
    friend struct DialogAccess;
};
