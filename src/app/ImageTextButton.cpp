#include "app/ImageTextButton.h"

void CImageTextButton::OnSetFocus() {
    CButton::OnSetFocus();
    Invalidate(true);
}

void CImageTextButton::OnEnable(bool /*enabled*/) {
    Invalidate(true);
}

void CImageTextButton::Enable(bool enabled) {
    EnableWindow(enabled);
    OnEnable(enabled);
}
