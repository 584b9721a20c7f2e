#include "app/NewLabel.h"

#include "app/Main.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/System.h"

namespace {

std::vector<std::string> NonEmptyLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

unsigned HorizontalFlag(int hcode) {
    return hcode == 1 ? DT_CENTER : hcode == 2 ? DT_RIGHT : DT_LEFT;
}

bool LoadImageFile(const std::string& path, CDecodedImage& out) {
    std::string bytes;
    out.Reset();
    if (!platform::ReadFile(path, bytes, 16u << 20)) return false;
    return out.Decode(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

} // namespace

CNewLabel::CNewLabel() : m_Font("MS Shell Dlg", -11, FW_NORMAL) {}

CNewLabel::~CNewLabel() {
    m_ToolTip.DestroyPopup();
}

bool CNewLabel::SubclassDlgItem(int id, CDialog* parent) {
    if (!CStatic::SubclassDlgItem(id, parent)) return false;
    PreSubclassWindow(parent, id);
    SetOwnerPaint(true);
    return true;
}

void CNewLabel::PreSubclassWindow(CDialog* parent, int id) {
    // A subclassed static gets the mouse on this platform, which is what SS_NOTIFY asked for.
    if (const DialogTemplate* t = platform::FindDialogTemplate(parent->TemplateId()))
        for (const ControlTemplate& c : t->controls) {
            if (c.id != id) continue;
            if (c.style & ctl::Center) m_Alignment = (m_Alignment & ~7u) | kCenter;
            if (c.style & ctl::Right) m_Alignment = (m_Alignment & ~7u) | kRight;
            if (c.style & ctl::VCenter) m_Alignment = (m_Alignment & ~56u) | kVCenter;
            break;
        }
    m_Text = GetWindowText();
    m_WindowSeen = m_Text;
}

void CNewLabel::RepaintNow() {
    if (!IsWindow()) return;
    Invalidate(true);
    UpdateWindow();
}

// A dialog that sets the control's text from outside makes it the label's text too.
void CNewLabel::SyncText() const {
    if (!IsWindow()) return;
    std::string now = GetWindowText();
    if (now != m_WindowSeen) {
        m_Text = now;
        m_WindowSeen = now;
    }
}

CNewLabel& CNewLabel::SetText(const std::string& text) {
    m_Text = text;
    if (IsWindow()) {
        SetWindowText(text);
        m_WindowSeen = GetWindowText();
    }
    RepaintNow();
    return *this;
}

std::string CNewLabel::GetLabelText() const {
    SyncText();
    return m_Text;
}

CNewLabel& CNewLabel::SetBkColor(COLORREF c) {
    m_BkIsSystem = false;
    m_BkColor = c;
    RepaintNow();
    return *this;
}

CNewLabel& CNewLabel::SetTextColor(COLORREF c) {
    m_TextIsSystem = false;
    m_TextColor = c;
    RepaintNow();
    return *this;
}

CNewLabel& CNewLabel::SetFontBold(bool bold) {
    m_Font.weight = bold ? FW_BOLD : FW_NORMAL;
    RepaintNow();
    return *this;
}

CNewLabel& CNewLabel::SetBkBitmap(int resourceId) {
    m_Bitmap.Reset();
    if (resourceId != -1) {
        const std::string base = platform::ProgramFolder() + "files/bitmaps/" + std::to_string(resourceId);
        if (!LoadImageFile(base + ".png", m_Bitmap) && !LoadImageFile(base + ".bmp", m_Bitmap))
            LoadImageFile(base + ".gif", m_Bitmap);
    }
    if (IsWindow()) Invalidate(true);
    return *this;
}

CNewLabel& CNewLabel::SetBkBitmapFile(const std::string& path) {
    LoadImageFile(path, m_Bitmap);
    if (IsWindow()) Invalidate(true);
    return *this;
}

CNewLabel& CNewLabel::SetLinkCursor(int resourceId) {
    CCursor c = LoadCursorResource(resourceId);
    if (!c.IsNull()) m_Cursor = c;
    return *this;
}

CNewLabel& CNewLabel::SetLinkCursorHandle(const CCursor& cursor) {
    m_Cursor = cursor;
    return *this;
}

bool CNewLabel::OnSetCursor() {
    if (m_Cursor.IsNull()) return false;
    platform::SetCursor(m_Cursor);
    return true;
}

void CNewLabel::OnEnable(bool /*enabled*/) {
    if (IsWindow()) Invalidate(true);
}

CNewLabel& CNewLabel::EnableToolTip(bool enable) {
    if (enable)
        m_ToolTip.CreatePopup(this);
    else
        m_ToolTip.DestroyPopup();
    return *this;
}

CNewLabel& CNewLabel::SetToolTipText(const std::string& text) {
    m_ToolTip.SetText(text);
    return *this;
}

CNewLabel& CNewLabel::SetToolTipPlacement(int placement) {
    m_ToolTip.SetPlacement(placement);
    return *this;
}

CNewLabel& CNewLabel::SetToolTipHideOnClick(bool hide) {
    m_ToolTip.SetHideOnClick(hide);
    return *this;
}

void CNewLabel::OnLButtonDown(unsigned, CPoint) {
    m_ToolTip.SetLeftButtonDown(true);
    m_ToolTip.OwnerEntered();
}

void CNewLabel::OnMouseEnter() {
    m_ToolTip.OwnerEntered();
}

void CNewLabel::OnMouseLeave() {
    m_ToolTip.OwnerLeft();
}

void CNewLabel::OnLButtonUp(unsigned, CPoint) {
    m_ToolTip.SetLeftButtonDown(false);
}

void CNewLabel::OnPaint(CDC& dc) {
    SyncText();
    CFont oldFont = dc.SelectFont(m_Font);
    int oldMode = dc.SetBkMode(TRANSPARENT);

    CRect client = GetClientRect();
    const int W = client.Width(), H = client.Height();
    const int hcode = (m_Alignment & kCenter) ? 1 : (m_Alignment & kRight) ? 2 : 0;
    const int vcode = (m_Alignment & kVCenter) ? 1 : (m_Alignment & kBottom) ? 2 : 0;
    const COLORREF bk = BkColor();
    dc.FillSolidRect(client, bk);

    if (!m_Bitmap.IsNull()) {
        const int bw = m_Bitmap.Width(), bh = m_Bitmap.Height();
        int x = (W - bw) / 2, y = (H - bh) / 2;
        int cw = W, ch = H;
        if (x < 0) {
            x = (-x) / 2;
            cw = W - x;
        }
        if (y < 0) {
            y = (-y) / 2;
            ch = H - y;
        }
        dc.SaveDC();
        dc.IntersectClipRect(CRect(x, y, x + cw, y + ch));
        dc.DrawImage(m_Bitmap, CRect(x, y, x + bw, y + bh));
        dc.RestoreDC();
    }

    const std::string& text = m_Text;
    const bool lineBreaks = text.find('\n') != std::string::npos;
    if (!m_Bitmap.IsNull() && (!lineBreaks || vcode == 0)) {
        dc.SetTextColor(TextColor());
        CRect r = client;
        unsigned format = HorizontalFlag(hcode) | DT_NOPREFIX;
        if (vcode == 1) format |= DT_VCENTER | DT_SINGLELINE;
        if (vcode == 2) r.top += H - dc.GetTextExtent(text).cy;
        dc.DrawText(text, r, format);
    } else {
        PaintTextImage(dc, text, W, H, hcode, vcode);
    }
    dc.SetBkMode(oldMode);
    dc.SelectFont(oldFont);
}

// The text goes through an image of its own, copied in one operation, so the label never flickers.
void CNewLabel::PaintTextImage(CDC& dc, const std::string& text, int W, int H, int hcode, int vcode) {
    std::vector<std::string> lines = NonEmptyLines(text);
    if (lines.empty()) return;
    int cw = 0, ch = 0;
    for (const auto& l : lines) {
        CSize s = dc.GetTextExtent(l);
        cw = std::max(cw, s.cx);
        ch = std::max(ch, s.cy);
    }
    const int n = static_cast<int>(lines.size());
    if (cw <= 0 || ch <= 0) return;
    if (W <= 0 || H <= 0) return;
    const COLORREF bk = BkColor();
    // Only the part inside the label is ever copied, so the image need not be larger; a long text
    // from the network costs no more than the label's size.
    CMemoryDC mem(std::min(cw, W), std::min(ch * n, H), bk);
    if (mem.Width() <= 0) return; // no image this time; the next paint tries again
    mem.SelectFont(m_Font);
    mem.SetBkMode(TRANSPARENT);
    const bool disabled = !IsWindowEnabled();
    const unsigned format = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | HorizontalFlag(hcode);
    for (int i = 0; i < n; ++i) {
        CRect r(0, i * ch, cw, (i + 1) * ch);
        const std::string& line = lines[static_cast<std::size_t>(i)];
        if (disabled) {
            CRect shadow = r;
            shadow.OffsetRect(1, 1);
            mem.SetTextColor(kColor3DHilight);
            mem.DrawText(line, shadow, format);
            mem.SetTextColor(kColorGrayText);
        } else {
            mem.SetTextColor(TextColor());
        }
        mem.DrawText(line, r, format);
    }
    const int w = std::min(cw, W), h = std::min(ch * n, H);
    const int x = hcode == 0 ? 0 : hcode == 1 ? (W - w) / 2 : W - w;
    const int y = vcode == 0 ? 0 : vcode == 1 ? (H - h) / 2 : H - h;
    dc.BitBlt(x, y, w, h, mem, 0, 0);
}
