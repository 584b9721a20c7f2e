// Templates of the online lobby: lobby, seat dialog, list editor and table password dialogs.
#include "platform/Dialog.h"
#include "platform/Types.h"
#include "res/Resources.h"

namespace res {
namespace {

using K = ControlKind;
// The lobby paints its panels and pictures, and the seat dialog moves its lists, at fixed pixels.
constexpr unsigned kFixed = kBox | dlg::OriginalUnits;

DialogTemplate Lobby() {
    DialogTemplate t{IDD_DLGONLINE, 524, 425, "Online Game", "MS Sans Serif", 8, kFixed, {}};
    auto add = [&t](int id, K kind, int x, int y, int cx, int cy, const char* text, unsigned style = 0) {
        t.controls.push_back({id, kind, x, y, cx, cy, text, style});
    };
    const unsigned tab = ctl::TabStop;
    add(1222, K::Static, 18, 3, 87, 8, "Rooms");
    add(1151, K::Static, 173, 3, 49, 8, "Game", ctl::Right);
    add(1027, K::ComboBox, 227, 1, 94, 187, "", ctl::VScroll | tab);
    add(1217, K::ComboBox, 323, 1, 48, 63, "", ctl::VScroll | tab);
    add(1046, K::ListView, 2, 15, 369, 53, "", ctl::Border | tab);
    add(1186, K::Static, 19, 72, 78, 8, "Add friends");
    add(1306, K::CheckBox, 99, 72, 8, 8, "", ctl::Group | tab);
    add(1311, K::Static, 112, 72, 82, 8, "Show Friends");
    add(1305, K::Edit, 3, 86, 71, 12, "", ctl::Border | tab);
    add(1223, K::Static, 78, 88, 86, 8, "Find User");
    add(1312, K::CheckBox, 166, 88, 8, 8, "", tab);
    add(1314, K::Static, 180, 88, 173, 8, "Participate in tournament");
    add(1024, K::ListView, 2, 103, 369, 289, "", ctl::Border | tab);
    add(1092, K::Static, 2, 396, 369, 25, "");
    add(1023, K::PushButton, 376, 1, 144, 14, "Create", tab);
    add(1000, K::PushButton, 376, 16, 144, 14, "Join", ctl::Disabled | tab);
    add(1205, K::PushButton, 376, 31, 144, 14, "Watch", ctl::Disabled | tab);
    add(1213, K::Edit, 399, 46, 88, 12, "", ctl::Password | ctl::Border | tab);
    add(1208, K::Picture, 490, 48, 6, 8, "", ctl::OwnerDraw);
    // The two radio buttons stand next to each other so that they make one group.
    add(1206, K::RadioButton, 421, 61, 10, 8, "", ctl::Group | tab);
    add(1207, K::RadioButton, 458, 61, 9, 8, "");
    add(1317, K::Picture, 431, 62, 10, 5, "", ctl::OwnerDraw);
    add(1318, K::Picture, 468, 62, 10, 5, "", ctl::OwnerDraw);
    add(1184, K::Static, 398, 75, 121, 8, "Player Info", ctl::Center);
    add(1328, K::Static, 376, 139, 47, 10, "");
    add(1171, K::Static, 390, 166, 128, 8, "");
    add(1142, K::Static, 408, 178, 111, 8, "");
    add(1172, K::Static, 390, 191, 128, 8, "");
    add(1185, K::Static, 376, 206, 144, 8, "Server Info", ctl::Center);
    add(1286, K::ComboBox, 396, 215, 102, 45, "", ctl::VScroll | tab);
    add(1144, K::Static, 376, 231, 142, 8, "");
    add(1145, K::Static, 376, 240, 142, 8, "");
    add(1178, K::Static, 376, 253, 142, 9, "Username :", ctl::Center);
    add(1182, K::PushButton, 390, 276, 17, 15, "<<", tab);
    add(1025, K::PushButton, 487, 276, 17, 15, ">>", tab);
    add(1179, K::Static, 391, 343, 129, 8, "Rating:");
    add(1183, K::Static, 391, 356, 129, 8, "Money:");
    add(1181, K::Static, 391, 369, 129, 8, "Language:");
    add(1180, K::Static, 391, 382, 129, 8, "Country:");
    add(1030, K::PushButton, 376, 393, 144, 14, "Change Password", tab);
    add(1029, K::PushButton, 376, 408, 70, 14, "Help", tab);
    add(IDCANCEL, K::PushButton, 448, 408, 72, 14, "Exit", tab);
    return t;
}

DialogTemplate SeatDialog() {
    const unsigned seat = ctl::Hidden | ctl::Disabled | ctl::VScroll | ctl::TabStop;
    return {IDD_432PLAYERS, 260, 130, "", "MS Sans Serif", 8, kFixed,
            {{IDOK, K::PushButton, 176, 112, 80, 14, "Start", ctl::Default | ctl::TabStop},
             {IDCANCEL, K::PushButton, 176, 0, 80, 14, "Exit", ctl::TabStop},
             {1000, K::PushButton, 2, 112, 90, 14, "Ignore Players", ctl::TabStop},
             {1025, K::Edit, 94, 87, 70, 14, "", ctl::ReadOnly | ctl::Center | ctl::Border},
             {1027, K::ComboBox, 168, 55, 70, 50, "", seat},
             {1031, K::ComboBox, 94, 17, 70, 50, "", seat},
             {1032, K::ComboBox, 21, 54, 70, 50, "", seat}}};
}

DialogTemplate ListEditor() {
    return {IDD_PLAYERSFILTER, 132, 194, "Ignore Players", "MS Sans Serif", 8, kBox,
            {{1024, K::ListBox, 7, 7, 118, 128, "", ctl::SingleSel | ctl::Notify | ctl::VScroll | ctl::Border | ctl::TabStop},
             {1025, K::Edit, 7, 139, 118, 14, "", ctl::Border | ctl::TabStop},
             {1000, K::PushButton, 7, 156, 57, 14, "Add", ctl::TabStop},
             {1023, K::PushButton, 68, 156, 57, 14, "Delete", ctl::TabStop},
             {IDCANCEL, K::PushButton, 7, 173, 118, 14, "Cancel", ctl::TabStop}}};
}

DialogTemplate TablePassword() {
    return {IDD_NEWTABLEPASSWORD, 108, 46, "New Table Password", "MS Sans Serif", 8, kBox,
            {{1288, K::Edit, 7, 7, 94, 15, "", ctl::Password | ctl::Border | ctl::TabStop},
             {IDOK, K::PushButton, 56, 25, 45, 14, "OK", ctl::Default | ctl::TabStop},
             {IDCANCEL, K::PushButton, 7, 25, 45, 14, "Cancel", ctl::TabStop}}};
}

} // namespace

void RegisterLobbyDialogs() {
    platform::RegisterDialogTemplate(Lobby());
    platform::RegisterDialogTemplate(SeatDialog());
    platform::RegisterDialogTemplate(ListEditor());
    platform::RegisterDialogTemplate(TablePassword());
}

} // namespace res
