#pragma once
// The program's own static text: a label that paints its text in chosen colours and weight,
// optionally over a bitmap, aligned as its template says, embossed grey when disabled, with a
// cursor and a tooltip popup of its own.
#include <string>

#include "app/ControlToolTip.h"
#include "platform/Dialog.h"
#include "platform/Image.h"

// The system colours the label uses.
constexpr COLORREF kColorBtnFace = RGB(240, 240, 240);
constexpr COLORREF kColorWindowText = RGB(0, 0, 0);
constexpr COLORREF kColor3DHilight = RGB(255, 255, 255);
constexpr COLORREF kColorGrayText = RGB(109, 109, 109);

class CNewLabel : public CStatic {
public:
    // Alignment flags.
    static constexpr unsigned kLeft = 1, kCenter = 2, kRight = 4;
    static constexpr unsigned kTop = 8, kVCenter = 16, kBottom = 32;

    CNewLabel();
    ~CNewLabel() override;

    // Binds the label to a static of the dialog and takes the template's alignment and text.
    bool SubclassDlgItem(int id, CDialog* parent);

    CNewLabel& SetText(const std::string& text);
    std::string GetLabelText() const;
    CNewLabel& SetBkColor(COLORREF c);
    CNewLabel& SetTextColor(COLORREF c);
    CNewLabel& SetFontBold(bool bold);
    // A bitmap of the program's resources ("files/bitmaps/<id>.png" beside the program); -1 removes it.
    CNewLabel& SetBkBitmap(int resourceId);
    // The same from a file (tests, pictures that are not resources).
    CNewLabel& SetBkBitmapFile(const std::string& path);
    CNewLabel& SetLinkCursor(int resourceId);
    CNewLabel& SetLinkCursorHandle(const CCursor& cursor);
    CNewLabel& EnableToolTip(bool enable);
    CNewLabel& SetToolTipText(const std::string& text);
    CNewLabel& SetToolTipPlacement(int placement);
    CNewLabel& SetToolTipHideOnClick(bool hide);

    unsigned Alignment() const { return m_Alignment; }
    bool HasBkBitmap() const { return !m_Bitmap.IsNull(); }
    const CFont& Font() const { return m_Font; }
    COLORREF BkColor() const { return m_BkIsSystem ? kColorBtnFace : m_BkColor; }
    COLORREF TextColor() const { return m_TextIsSystem ? kColorWindowText : m_TextColor; }
    CControlToolTip& ToolTip() { return m_ToolTip; }
    const CCursor& Cursor() const { return m_Cursor; }

    // The enable state changed: repaint once in the new state.
    void OnEnable(bool enabled);
    void OnPaint(CDC& dc) override;
    bool OnSetCursor() override;
    void OnLButtonDown(unsigned flags, CPoint p) override;
    void OnLButtonUp(unsigned flags, CPoint p) override;
    void OnMouseEnter() override;
    void OnMouseLeave() override;

private:
    void PreSubclassWindow(CDialog* parent, int id);
    void RepaintNow();
    void SyncText() const;
    void PaintTextImage(CDC& dc, const std::string& text, int w, int h, int hcode, int vcode);

    COLORREF m_BkColor = kColorBtnFace;
    COLORREF m_TextColor = kColorWindowText;
    bool m_BkIsSystem = true;
    bool m_TextIsSystem = true;
    CFont m_Font;
    CCursor m_Cursor;
    CDecodedImage m_Bitmap;
    unsigned m_Alignment = kLeft | kTop;
    mutable std::string m_Text;
    mutable std::string m_WindowSeen; // the window's text as this label last left it
    CControlToolTip m_ToolTip;
};
