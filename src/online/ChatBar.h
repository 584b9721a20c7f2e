#pragma once
// The chat bar at the bottom of the main frame, used during online play.
#include "platform/Frame.h"
#include "res/Resources.h"

class CChatBar : public CDialogBar {
public:
    CChatBar() : CDialogBar(res::IDD_CHATBAR) {}
    // Empties the list of the table's watchers.
    void ClearWatchers() {}
};
