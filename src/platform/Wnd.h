#pragma once
// Windows: the base of the view, the frame, dialogs and controls. Every event handler that the
// platform calls is guarded: whatever escapes it is logged and that one event is dropped.
#include <memory>
#include <string>
#include <type_traits>

#include "platform/DC.h"
#include "platform/Geometry.h"

class CCmdUI;

constexpr int SW_HIDE = 0;
constexpr int SW_SHOW = 5;

class CCursor {
public:
    struct Impl;
    CCursor();
    ~CCursor();
    CCursor(const CCursor&);
    CCursor& operator=(const CCursor&);
    // A cursor picture (PNG/GIF/CUR/XPM) with its hot spot; an empty cursor when the file fails.
    static CCursor FromFile(const std::string& path, int hotX, int hotY);
    static CCursor Arrow();
    static CCursor Hand();
    static CCursor Wait();
    bool IsNull() const;
    const Impl* impl() const { return m_impl.get(); }

private:
    std::shared_ptr<Impl> m_impl;
};

class CWnd {
public:
    struct Impl;
    CWnd();
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;
    virtual ~CWnd();

    // A plain child window drawn by OnPaint (the table view is one); top-level when parent is null.
    bool CreateChild(CWnd* parent, const CRect& rect, int id);
    // A borderless top-level window that does not take the focus (tips over other windows); hidden.
    bool CreatePopup(CWnd* owner, const CRect& screenRect);
    // Its OnPaint draws every pixel of what it is asked to paint: the platform does not clear the
    // invalid part with the background first.
    void SetOpaquePaint();
    bool IsWindow() const;
    void DestroyWindow();
    CWnd* GetParent() const;
    int GetDlgCtrlID() const;

    void SetWindowText(const std::string& text);
    std::string GetWindowText() const;
    void ShowWindow(int cmd);
    bool IsWindowVisible() const;
    void EnableWindow(bool enable);
    bool IsWindowEnabled() const;
    // Position in the parent's client area (screen for top-level windows), in pixels.
    void MoveWindow(int x, int y, int cx, int cy, bool repaint = true);
    void MoveWindow(const CRect& rc, bool repaint = true) { MoveWindow(rc.left, rc.top, rc.Width(), rc.Height(), repaint); }
    CRect GetClientRect() const;
    CRect GetWindowRect() const; // screen coordinates
    void CenterWindow();
    void BringWindowToTop();
    void SetFocus();
    bool HasFocus() const;
    void SetFont(const CFont& font, bool redraw = true);
    // The font the window shows its text in: a control's caption that does not fit in the font it
    // was given shows in a smaller size of it.
    CFont GetFont() const;

    // Drawing: Invalidate asks for OnPaint; GetDC draws straight onto what the window shows until
    // its next OnPaint (the window keeps a backing store).
    void Invalidate(bool erase = true);
    void InvalidateRect(const CRect& rc, bool erase = true);
    void UpdateWindow();
    std::unique_ptr<CDC> GetDC();

    // Timers by id; periods below 10 ms run at 10 ms. Setting an existing id restarts it.
    unsigned SetTimer(unsigned id, unsigned ms);
    bool KillTimer(unsigned id);
    bool HasTimer(unsigned id) const;

    void SetCapture();
    void ReleaseCapture();
    CPoint GetCursorPos() const; // client coordinates of the mouse

    // Called by the platform; each is guarded.
    virtual void OnPaint(CDC& dc) {}
    virtual void OnTimer(unsigned id) {}
    virtual void OnLButtonDown(unsigned flags, CPoint p) {}
    virtual void OnLButtonUp(unsigned flags, CPoint p) {}
    // A window that keeps these does not take double clicks: on a control the second press of a
    // quick pair then comes as the press it also is.
    virtual void OnLButtonDblClk(unsigned flags, CPoint p);
    virtual void OnRButtonDown(unsigned flags, CPoint p) {}
    virtual void OnRButtonUp(unsigned flags, CPoint p) {}
    virtual void OnRButtonDblClk(unsigned flags, CPoint p);
    virtual void OnMouseMove(unsigned flags, CPoint p) {}
    // The mouse came over the window / left it.
    virtual void OnMouseEnter() {}
    virtual void OnMouseLeave() {}
    // Sent before each mouse move; true when the handler set the cursor.
    virtual bool OnSetCursor() { return false; }
    virtual void OnKeyDown(unsigned vk, unsigned repeat, unsigned flags) {}
    virtual void OnChar(unsigned ch, unsigned repeat, unsigned flags) {}
    virtual void OnSize(int cx, int cy) {}
    virtual void OnSetFocus() {}
    virtual void OnKillFocus() {}
    // Commands of menus, accelerators and child controls; true when handled.
    virtual bool OnCommand(int id) { return false; }
    // The frame asks its view (and itself) for the state of each menu item while a menu opens.
    virtual void OnUpdateCommandUI(CCmdUI& cmd) {}
    // The close box; the default destroys the window.
    virtual void OnClose() { DestroyWindow(); }
    virtual void OnDestroy() {}

    // Delivers a timer to OnTimer inside the guard (used by the event backends).
    void DispatchTimer(unsigned id);

    Impl* impl() const { return m_impl.get(); }

protected:
    void AttachImpl(std::unique_ptr<Impl> impl);

private:
    std::unique_ptr<Impl> m_impl;
};

namespace platform {
// Sets the cursor of the window whose mouse event is being handled (else of the main window).
void SetCursor(const CCursor& cursor);
// Runs `what` inside the event guard: an exception is logged under `where` and swallowed.
// Returns false when something escaped.
bool Guarded(const char* where, void (*what)(void*), void* arg);
template <class F> bool GuardedCall(const char* where, F&& f) {
    using T = std::remove_reference_t<F>;
    T* fp = &f;
    return Guarded(where, [](void* p) { (*static_cast<T*>(p))(); }, const_cast<void*>(static_cast<const void*>(fp)));
}
} // namespace platform
