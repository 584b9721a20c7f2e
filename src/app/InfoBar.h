#pragma once
// The information bar at the right of the main frame: bids and players of the bidding games.
#include "platform/Frame.h"
#include "res/Resources.h"

class CInfoBar : public CDialogBar {
public:
    CInfoBar() : CDialogBar(res::IDD_INFOBAR) {}
};
