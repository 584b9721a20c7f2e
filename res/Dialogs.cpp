#include "res/ControlIds.h"
#include "res/Resources.h"
#include "res/UpdateDialogs.h"

namespace res {
namespace {

using K = ControlKind;

std::vector<DialogTemplate> MessageBoxTemplates() {
    return {
        {IDD_OK, 372, 38, "Dialog", "MS Sans Serif", 8, dlg::Caption | dlg::SysMenu | dlg::Resizable,
         {{IDOK, K::PushButton, 160, 7, 50, 14, "OK", ctl::Default | ctl::TabStop},
          {IDC_COUNTDOWN, K::Static, 174, 27, 22, 8, "15", ctl::Center}}},
        {IDD_YESNO, 420, 30, "", "MS Sans Serif", 8, dlg::Caption | dlg::Resizable,
         {{IDOK, K::PushButton, 148, 3, 50, 14, "YES", ctl::Default | ctl::TabStop},
          {IDCANCEL, K::PushButton, 220, 3, 50, 14, "NO", ctl::TabStop},
          {IDC_COUNTDOWN, K::Static, 193, 19, 32, 8, "15", ctl::Center}}},
        {IDD_INFO, 359, 88, "Information", "MS Sans Serif", 8, dlg::Caption | dlg::SysMenu | dlg::Resizable,
         {{IDOK, K::PushButton, 154, 58, 50, 14, "OK", ctl::Default | ctl::TabStop},
          {IDC_COUNTDOWN, K::Static, 168, 76, 22, 8, "15", ctl::Center},
          {IDC_MESSAGE, K::Static, 6, 2, 346, 53, "", ctl::Center}}},
        {IDD_YESNOCHIPS, 421, 47, "", "MS Sans Serif", 8, dlg::Caption | dlg::Resizable,
         {{IDOK, K::PushButton, 149, 28, 50, 14, "YES", ctl::Default | ctl::TabStop},
          {IDCANCEL, K::PushButton, 221, 28, 50, 14, "NO", ctl::TabStop},
          {IDC_CHIPS_AMOUNT, K::Static, 88, 14, 51, 8, "Chips", ctl::Right},
          {IDC_MESSAGE, K::Static, 0, 0, 408, 8, "Static", ctl::Center},
          {IDC_CHIPS_DEDUCTED, K::Static, 162, 14, 171, 8, "They will be deducted from your account.", 0}}},
    };
}

// The two dialog bars of the main frame.
std::vector<DialogTemplate> BarTemplates() {
    return {
        // The chat bar: chat view 1184, input 1186, send 1188, the watchers' caption 1226 and list
        // 1225, and the watcher buttons Kick 1189, Invite 1190, Start/Stop Chat 1150, Information
        // 1191. The emoticon grid between the chat and the list is the bar's own painting.
        {IDD_CHATBAR, 532, 56, "Chat", "MS Sans Serif", 8, dlg::Child,
         {{1184, K::Edit, 1, 1, 281, 39, "", ctl::Multiline | ctl::ReadOnly | ctl::VScroll | ctl::Border},
          {1186, K::Edit, 1, 40, 255, 13, "", ctl::Border | ctl::TabStop},
          {1188, K::Static, 258, 40, 24, 12, "", ctl::Notify},
          {1226, K::Static, 454, 1, 59, 8, "Watchers", ctl::Center},
          {1225, K::ListBox, 453, 9, 61, 44, "", ctl::Sorted | ctl::Notify | ctl::Border | ctl::VScroll | ctl::TabStop},
          {1189, K::Static, 515, 8, 14, 8, "", ctl::Notify},
          {1190, K::Static, 515, 16, 14, 8, "", ctl::Notify},
          {1150, K::Static, 515, 24, 14, 8, "", ctl::Notify},
          {1191, K::Static, 515, 32, 14, 8, "", ctl::Notify}}},
        {IDD_INFOBAR, 120, 322, "", "MS Sans Serif", 8, dlg::Child,
         {{IDC_INFOBAR_LIST, K::ListView, 0, 0, 119, 321, "", ctl::Border | ctl::TabStop}}},
    };
}

} // namespace

void RegisterAll() {
    static bool done = false;
    if (done) return;
    done = true;
    for (auto& t : MessageBoxTemplates()) platform::RegisterDialogTemplate(std::move(t));
    for (auto& t : BarTemplates()) platform::RegisterDialogTemplate(std::move(t));
    RegisterUpdateDialogs();
    RegisterSelectionDialogs();
    RegisterSettingsDialogs();
    RegisterResultDialogs();
    RegisterBiddingDialogs();
    RegisterOnlineDialogs();
    RegisterLobbyDialogs();
}

} // namespace res
