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

// The two dialog bars of the main frame; their controls arrive with the chat and the bidding games.
std::vector<DialogTemplate> BarTemplates() {
    return {
        {IDD_CHATBAR, 532, 56, "", "MS Sans Serif", 8, dlg::Child, {}},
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
