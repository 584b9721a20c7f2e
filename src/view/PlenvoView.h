#pragma once
// The table view: the main window's client. It hosts the current game and dispatches to it; this
// first step only paints the empty table.
#include "platform/Wnd.h"

class CFrameWnd;

class CPlenvoView : public CWnd {
public:
    CPlenvoView();
    ~CPlenvoView() override;
    bool Create(CFrameWnd* frame);
    void OnPaint(CDC& dc) override;
    void OnDestroy() override;
};
