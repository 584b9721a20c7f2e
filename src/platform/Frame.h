#pragma once
// The main frame: a fixed-size top-level window with a menu bar, accelerators, a client view and
// two dialog bars (bottom and right) that start hidden.
#include <string>
#include <vector>

#include "platform/Dialog.h"

struct MenuItem {
    int id = 0;                    // command id; 0 with children: a popup; 0 without: a separator
    std::string text;              // "&File"; "\t" separates the key text
    std::vector<MenuItem> children;
};

namespace acc {
constexpr unsigned Ctrl = 1;
constexpr unsigned Shift = 2;
constexpr unsigned Alt = 4;
} // namespace acc

struct Accelerator {
    unsigned vk = 0;
    unsigned mods = 0;
    int command = 0;
};

// What an update handler may change of a menu item while its menu opens.
class CCmdUI {
public:
    explicit CCmdUI(int id) : m_nID(id) {}
    int m_nID;
    void SetText(const std::string& text) { m_text = text; m_textSet = true; }
    void Enable(bool on = true) { m_enabled = on; m_enableSet = true; }
    void SetCheck(int check = 1) { m_checked = check != 0; m_checkSet = true; }
    // An item keeps what no handler set this time.
    bool m_textSet = false;
    bool m_enableSet = false;
    bool m_checkSet = false;
    std::string m_text;
    bool m_enabled = true;
    bool m_checked = false;
};

enum class DockSide { Bottom, Right };

class CFrameWnd;

class CDialogBar : public CDialog {
public:
    explicit CDialogBar(int templateId) : CDialog(templateId, nullptr) {}
    ~CDialogBar() override;
    bool Create(CFrameWnd* frame, DockSide side);
    DockSide Side() const { return m_side; }
    // Pixels: the template's size; a bar that paints parts of itself in pixels may ask for more.
    virtual CSize BarSize() const;
    // Leaves the frame and floats as its own small window at a screen point.
    void Float(CPoint screenPos);
    bool IsFloating() const { return m_floating; }
    // A bar's buttons are commands of its frame (view first, then frame), unless the bar handles them.
    void OnClicked(int id) override;

private:
    DockSide m_side = DockSide::Bottom;
    bool m_floating = false;
    CFrameWnd* m_frame = nullptr;
    friend class CFrameWnd;
};

class CFrameWnd : public CWnd {
public:
    CFrameWnd();
    ~CFrameWnd() override;

    // A fixed-size window: caption, system menu and minimize box, no resizing, no maximize.
    bool CreateFrame(const std::string& title, const std::vector<MenuItem>& menu,
                     const std::vector<Accelerator>& accelerators);
    // The client view fills what the visible docked bars leave.
    void SetView(CWnd* view);
    CWnd* GetView() const { return m_view; }
    void ShowControlBar(CDialogBar* bar, bool show);
    void DockControlBar(CDialogBar* bar);
    bool IsBarVisible(const CDialogBar* bar) const;
    void RecalcLayout();
    // The whole window's outer size stays what is set here until set again. A window that grows
    // past its screen is moved back onto it, unless `keepPlace`: then it grows at its present left
    // and top, and the table and the dialogs placed over it stay where they are.
    void SetFrameSize(int cx, int cy, bool keepPlace = false);
    // Sizes the window so that the area below the menu bar (the view and the visible bars) is
    // cx by cy: the desktop's caption sits outside the window here, so the layouts' sizes are the
    // table's own.
    void SetClientSize(int cx, int cy, bool keepPlace = false);
    void SetMenuPopupText(int popupIndex, const std::string& text);
    // Update handlers for one menu item; the frame asks its view first, then itself.
    void OnUpdateCommandUI(CCmdUI& cmd) override;
    // The base asks the view (unless RouteCommand already did).
    bool OnCommand(int id) override;
    // What menus, accelerators and bar buttons do: the view's OnCommand, then the frame's.
    bool RouteCommand(int id);
    // Runs the update handlers of one popup and applies what they set (the menu-open path).
    void UpdatePopup(int popupIndex);
    const std::vector<MenuItem>& Menu() const { return m_menu; }
    // What the last UpdatePopup made of an item (tests).
    CCmdUI MenuItemState(int id) const;

private:
    CWnd* m_view = nullptr;
    std::vector<MenuItem> m_menu;
    std::vector<CDialogBar*> m_bars;
    bool m_routing = false; // RouteCommand has asked the view already
    friend class CDialogBar;
};
