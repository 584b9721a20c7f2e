#include "res/UpdateDialogs.h"

#include "platform/Dialog.h"

namespace res {

void RegisterUpdateDialogs() {
    using K = ControlKind;
    platform::RegisterDialogTemplate(
        {IDD_PROGRESSEX, 233, 63, "Morvanti-Games Update Downloader", "MS Sans Serif", 8, dlg::Caption | dlg::SysMenu,
         {{IDC_UPDATE_FILE_LABEL, K::Static, 3, 7, 16, 8, "File:", 0},
          {IDC_UPDATE_FILE, K::Edit, 20, 7, 206, 12, "", ctl::Disabled | ctl::HScroll | ctl::Border},
          {IDC_UPDATE_ICON, K::Picture, 13, 24, 20, 20, "", ctl::OwnerDraw},
          {IDC_UPDATE_RATE, K::Static, 50, 24, 55, 11, "0kb/sec", 0},
          {IDC_UPDATE_AMOUNT, K::Static, 106, 24, 116, 11, "", 0},
          {IDC_UPDATE_PROGRESS, K::Progress, 50, 37, 146, 9, "", 0},
          {IDC_UPDATE_PERCENT, K::Static, 199, 37, 20, 8, "0%", 0},
          {IDC_UPDATE_STATUS, K::Static, 0, 51, 221, 11, "Idle", 0},
          {IDC_UPDATE_EXIT, K::PushButton, 176, 0, 50, 14, "Exit", ctl::Hidden | ctl::Disabled},
          {IDC_UPDATE_GETFILE, K::PushButton, 120, 0, 50, 14, "Get File", ctl::Hidden | ctl::Disabled}}});
}

} // namespace res
