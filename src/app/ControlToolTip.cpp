#include "app/ControlToolTip.h"

#include <algorithm>

#include "online/OnlineText.h"
#include "platform/Dialog.h"

namespace {
constexpr COLORREF kInfoBk = RGB(255, 255, 225);
} // namespace

CControlToolTip::CControlToolTip() = default;

CControlToolTip::~CControlToolTip() {
    DestroyPopup();
}

const CFont& CControlToolTip::GuiFont() {
    // The desktop's default GUI font: a sans face of 11 pixels.
    static const CFont font("MS Shell Dlg", -11);
    return font;
}

bool CControlToolTip::CreatePopup(CWnd* owner) {
    if (IsWindow() && !DestroyPopup()) return false;
    m_Owner = owner;
    if (!CWnd::CreatePopup(owner, CRect(0, 0, 0, 0))) {
        m_Owner = nullptr;
        return false;
    }
    SetText(m_Text);
    // One look: the mouse may already be over the owner, and then no enter comes.
    SetTimer(kTimerId, kTimerMs);
    return true;
}

void CControlToolTip::OwnerEntered() {
    if (IsWindow() && !HasTimer(kTimerId)) SetTimer(kTimerId, kTimerMs);
}

void CControlToolTip::OwnerLeft() {
    if (!IsWindow()) return;
    KillTimer(kTimerId);
    if (IsWindowVisible()) ShowWindow(SW_HIDE);
}

bool CControlToolTip::DestroyPopup() {
    if (!IsWindow()) return true;
    ShowWindow(SW_HIDE);
    KillTimer(kTimerId);
    m_Owner = nullptr;
    DestroyWindow();
    return !IsWindow();
}

CSize CControlToolTip::MeasureText(CDC& dc, const std::string& text) {
    int n = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    if (n == 1) return dc.GetTextExtent(text);
    int width = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        if (end > start) width = std::max(width, dc.GetTextExtent(text.substr(start, end - start)).cx);
        start = end + 1;
    }
    return {width, n * dc.GetTextExtent(text).cy};
}

void CControlToolTip::SetText(const std::string& text) {
    m_Text = onlinetext::Utf8LeftBytes(text, kMaxText);
    if (!IsWindow()) return;
    CSize size;
    if (auto dc = GetDC(); dc && !dc->IsNull()) {
        CFont old = dc->SelectFont(GuiFont());
        size = MeasureText(*dc, m_Text);
        dc->SelectFont(old);
    } else {
        CMemoryDC mem(1, 1);
        mem.SelectFont(GuiFont());
        size = MeasureText(mem, m_Text);
    }
    m_TextRect = CRect(0, 0, size.cx + 4, size.cy + 4);
    if (IsWindowVisible()) ShowAtOwner();
}

void CControlToolTip::SetPlacement(int placement) {
    if (placement < 0 || placement > 2) return;
    m_Placement = placement;
    if (IsWindow() && IsWindowVisible()) ShowAtOwner();
}

void CControlToolTip::ShowAtOwner() {
    if (!IsWindow()) return;
    if (m_Text.empty() || !m_Owner || !m_Owner->IsWindow()) {
        ShowWindow(SW_HIDE);
        return;
    }
    CRect owner = m_Owner->GetWindowRect(); // a label has no frame: its client area starts here
    int x = owner.left, y = owner.top;
    if (m_Placement == 1) y += m_Owner->GetClientRect().Height();
    if (m_Placement == 2) y -= m_TextRect.Height();
    MoveWindow(x, y, m_TextRect.Width(), m_TextRect.Height(), true);
    ShowWindow(SW_SHOW);
    Invalidate(true);
    UpdateWindow();
}

bool CControlToolTip::CursorOverOwner() const {
    if (!m_Owner || !m_Owner->IsWindow()) return false;
    CPoint p = m_Owner->GetCursorPos();
    CRect r = m_Owner->GetClientRect();
    return p.x >= r.left && p.x <= r.right && p.y >= r.top && p.y <= r.bottom; // all edges inside
}

// The focus is "in the owner's parent" when the window that has it is a control of the dialog or
// bar that holds the owner.
bool CControlToolTip::FocusInOwnerParent() const {
    if (!m_Owner) return false;
    auto* dlg = dynamic_cast<CDialog*>(m_Owner->GetParent());
    if (!dlg) return false;
    int id = dlg->GetFocusedControl();
    if (id == 0) return false;
    CControl* c = dlg->GetDlgItem(id);
    return c && c->HasFocus();
}

void CControlToolTip::OnTimer(unsigned id) {
    if (id != kTimerId || !IsWindow()) return;
    bool focusHere = FocusInOwnerParent();
    bool allowed = m_HideOnClick ? LeftButtonDown() : true;
    const bool over = CursorOverOwner();
    if (over && allowed) {
        if (!IsWindowVisible() && focusHere)
            ShowAtOwner();
        else if (IsWindowVisible() && !focusHere)
            ShowWindow(SW_HIDE);
    } else if (IsWindowVisible()) {
        ShowWindow(SW_HIDE);
    }
    // Nothing to watch until the mouse comes over the owner again.
    if (!over || !focusHere) KillTimer(kTimerId);
}

void CControlToolTip::OnPaint(CDC& dc) {
    CRect client = GetClientRect();
    dc.FillSolidRect(client, kInfoBk);
    dc.FrameRect(client, CBrush(RGB(0, 0, 0))); // the popup's border
    CFont old = dc.SelectFont(GuiFont());
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(RGB(0, 0, 0));
    CRect r(1, 1, m_TextRect.right + 1, m_TextRect.bottom + 1); // inside the border
    dc.DrawText(m_Text, r, DT_LEFT | DT_TOP | DT_NOPREFIX);
    dc.SelectFont(old);
}
