#pragma once
// The lobby's page buttons ("<<" and ">>"): ordinary push buttons that repaint at once when they
// gain the focus or change their enabled state.
#include "platform/Dialog.h"

class CImageTextButton : public CButton {
public:
    CImageTextButton() = default;
    void OnSetFocus() override;
    // Called after the button was enabled or disabled.
    void OnEnable(bool enabled);
    // Enables the button and repaints it in the new state.
    void Enable(bool enabled);
};
