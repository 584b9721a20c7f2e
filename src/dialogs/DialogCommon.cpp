#include "dialogs/DialogCommon.h"

#include <cctype>
#include <climits>

#include "app/PlenvoApp.h"
#include "platform/DC.h"
#include "platform/Dialog.h"

namespace dialogs {

void SetDialogFont(CDialog* dlg) { dlg->SetFontOnChildren(g_DialogFont.GetFont()); }

void FitLabelHeight(CDialog* dlg, int id) {
    CControl* label = dlg->GetDlgItem(id);
    const DialogTemplate* t = platform::FindDialogTemplate(dlg->TemplateId());
    if (!label || !t) return;
    CMemoryDC dc(1, 1);
    dc.SelectFont(g_DialogFont.GetFont());
    const int line = dc.GetTextMetrics().tmHeight;
    for (const ControlTemplate& c : t->controls) {
        if (c.id != id) continue;
        const CRect r = dlg->MapDialogRect(CRect(c.x, c.y, c.x + c.cx, c.y + c.cy));
        if (r.Height() < line) label->MoveWindow(r.left, r.top, r.Width(), line, false);
        return;
    }
}

void LayOutAtReferenceUnits(CDialog* dlg) {
    const DialogTemplate* t = platform::FindDialogTemplate(dlg->TemplateId());
    if (!t) return;
    auto px = [](int units, int base, int per) { return (units * base + per / 2) / per; };
    for (const ControlTemplate& c : t->controls) {
        if (c.id < 0) continue;
        CControl* control = dlg->GetDlgItem(c.id);
        if (!control) continue;
        // A drop-down list's template height includes its open list; the closed box keeps its own.
        const int cy = c.kind == ControlKind::ComboBox ? control->GetWindowRect().Height() : px(c.cy, 13, 8);
        control->MoveWindow(px(c.x, 6, 4), px(c.y, 13, 8), px(c.cx, 6, 4), cy, false);
    }
    const CRect outer = dlg->GetWindowRect();
    dlg->MoveWindow(outer.left, outer.top, px(t->cx, 6, 4), px(t->cy, 13, 8), false);
}

int LeadingInt(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > INT_MAX) value = static_cast<long long>(INT_MAX) + 1; // keep going, saturated
    }
    if (negative) value = -value;
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

} // namespace dialogs
