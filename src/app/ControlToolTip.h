#pragma once
// The labels' own tooltip: a bordered, topmost popup that does not take the focus and shows a
// possibly multi-line text beside its owner while the mouse is over the owner. Timer 1 watches,
// from the owner's enter until the mouse leaves or the focus is found outside the owner's parent.
#include <string>

#include "platform/Wnd.h"

class CControlToolTip : public CWnd {
public:
    CControlToolTip();
    ~CControlToolTip() override;

    static constexpr unsigned kTimerId = 1;
    static constexpr unsigned kTimerMs = 100;
    // Longest text kept (bytes); the labels pass short translated texts.
    static constexpr std::size_t kMaxText = 1023;

    bool CreatePopup(CWnd* owner);
    bool DestroyPopup();
    void SetText(const std::string& text);
    const std::string& GetText() const { return m_Text; }
    // 0 over the owner's top-left corner, 1 below it, 2 above it; other values are ignored.
    void SetPlacement(int placement);
    int GetPlacement() const { return m_Placement; }
    void SetHideOnClick(bool hide) { m_HideOnClick = hide; }
    bool GetHideOnClick() const { return m_HideOnClick; }
    CWnd* Owner() const { return m_Owner; }
    const CRect& TextRect() const { return m_TextRect; }
    // The owner tells its popup about the left button (the popup never sees the owner's mouse).
    void SetLeftButtonDown(bool down) { m_LeftDown = down; }
    // The owner's mouse enter and leave: the watch runs only in between (a press counts as an enter).
    void OwnerEntered();
    void OwnerLeft();

    // Size of a text in `dc`'s font: the widest line and one line's height per line break + 1.
    static CSize MeasureText(CDC& dc, const std::string& text);
    // The font the popup measures and draws in.
    static const CFont& GuiFont();
    void ShowAtOwner();

    void OnTimer(unsigned id) override;
    void OnPaint(CDC& dc) override;

protected:
    // What timer 1 looks at; tests put their own answers here.
    virtual bool CursorOverOwner() const;
    virtual bool FocusInOwnerParent() const;
    virtual bool LeftButtonDown() const { return m_LeftDown; }

private:
    CWnd* m_Owner = nullptr;
    std::string m_Text;
    CRect m_TextRect;
    int m_Placement = 0;
    bool m_HideOnClick = true;
    bool m_LeftDown = false;
};
