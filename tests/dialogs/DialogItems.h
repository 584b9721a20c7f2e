#pragma once
// A dialog's control by id as the user sees it: shown, or open to input; a missing control is neither.
#include "platform/Dialog.h"

inline bool Visible(CDialog& d, int id) {
    CControl* c = d.GetDlgItem(id);
    return c && c->IsWindowVisible();
}
inline bool Enabled(CDialog& d, int id) {
    CControl* c = d.GetDlgItem(id);
    return c && c->IsWindowEnabled();
}
