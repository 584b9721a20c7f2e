// The result sheets: deal results of Belote, Schnapsen and Sergeant Major, the deal details, the
// match sheet, the OKEY list, the rubber sheet and the IMP list.
#include "res/Resources.h"

namespace res {
namespace {

using K = ControlKind;
constexpr unsigned RO = ctl::ReadOnly | ctl::Border;
constexpr unsigned Btn = ctl::TabStop;
constexpr unsigned DefBtn = ctl::Default | ctl::TabStop;

// A seat row of the Belote results: the row frame, the frame around the values, then name,
// Belote and the two announcements.
struct SeatRow {
    int y, boxY, name, belote, a, b;
};
void AddSeatRow(std::vector<ControlTemplate>& c, int frameWidth, const SeatRow& r) {
    c.push_back({-1, K::GroupBox, 9, r.y - 10, frameWidth, 33, "", 0});
    c.push_back({-1, K::GroupBox, 70, r.boxY - 6, 168, 25, "", 0});
    c.push_back({r.name, K::Edit, 15, r.y, 55, 12, "", RO});
    c.push_back({r.belote, K::Edit, 76, r.boxY, 35, 12, "", RO});
    c.push_back({r.a, K::Edit, 119, r.boxY, 54, 12, "", RO});
    c.push_back({r.b, K::Edit, 177, r.boxY, 54, 12, "", RO});
}

// Four-player Belote: two team frames, a row per seat.
DialogTemplate Belote4() {
    DialogTemplate t{221, 300, 190, "", "Arial Black", 10, dlg::Caption | dlg::SysMenu, {}};
    auto& c = t.controls;
    c.push_back({-1, K::GroupBox, 4, 0, 292, 76, "", 0});
    c.push_back({-1, K::GroupBox, 4, 79, 292, 76, "", 0});
    const SeatRow rows[4] = {{17, 17, 1053, 1029, 1030, 1031},
                         {51, 51, 1024, 1032, 1033, 1034},
                         {94, 95, 1027, 1035, 1036, 1037},
                         {127, 128, 1028, 1038, 1039, 1040}};
    for (const SeatRow& r : rows) AddSeatRow(c, 237, r);
    c.push_back({1089, K::GroupBox, 251, 20, 40, 36, "Total", 0});
    c.push_back({1054, K::Edit, 255, 35, 34, 12, "", RO | ctl::Center});
    c.push_back({1090, K::GroupBox, 251, 97, 40, 36, "Total", 0});
    c.push_back({1055, K::Edit, 254, 111, 34, 12, "", RO | ctl::Center});
    c.push_back({1091, K::Static, 6, 168, 46, 10, "Result :", 0});
    c.push_back({1056, K::Edit, 53, 166, 21, 12, "", RO | ctl::Center});
    c.push_back({-1, K::Static, 77, 163, 10, 10, "_", ctl::Center});
    c.push_back({1057, K::Edit, 90, 166, 23, 12, "", RO | ctl::Center});
    c.push_back({1051, K::Edit, 113, 165, 144, 12, "", RO});
    c.push_back({1097, K::PushButton, 257, 158, 37, 13, "Details", Btn});
    c.push_back({IDOK, K::PushButton, 257, 173, 37, 13, "OK", DefBtn});
    return t;
}

DialogTemplate Belote2() {
    DialogTemplate t{295, 286, 101, "Result", "Arial Black", 10, dlg::Caption | dlg::SysMenu, {}};
    auto& c = t.controls;
    const SeatRow rows[2] = {{13, 13, 1053, 1029, 1030, 1031}, {50, 52, 1027, 1035, 1036, 1037}};
    for (const SeatRow& r : rows) AddSeatRow(c, 232, r);
    c.push_back({1095, K::GroupBox, 243, 0, 40, 71, "Total", 0});
    c.push_back({1068, K::Edit, 246, 14, 34, 12, "", RO | ctl::Center});
    c.push_back({1069, K::Edit, 246, 52, 34, 12, "", RO | ctl::Center});
    c.push_back({1092, K::Static, 9, 82, 46, 10, "Result :", 0});
    c.push_back({1071, K::Edit, 56, 80, 21, 12, "", RO | ctl::Center});
    c.push_back({-1, K::Static, 79, 77, 10, 10, "_", ctl::Center});
    c.push_back({1072, K::Edit, 91, 80, 23, 12, "", RO | ctl::Center});
    c.push_back({1051, K::Edit, 127, 80, 117, 12, "", RO});
    c.push_back({1097, K::PushButton, 246, 72, 37, 13, "Details", Btn});
    c.push_back({IDOK, K::PushButton, 246, 86, 37, 13, "OK", DefBtn});
    return t;
}

DialogTemplate Belote3() {
    DialogTemplate t{294, 329, 136, "", "Arial Black", 10, dlg::Caption | dlg::SysMenu, {}};
    auto& c = t.controls;
    struct Row {
        SeatRow seat;
        int points, result;
    };
    const Row rows[3] = {{{17, 17, 1053, 1029, 1030, 1031}, 1068, 1071},
                         {{54, 56, 1027, 1035, 1036, 1037}, 1069, 1072},
                         {{95, 95, 1024, 1032, 1033, 1034}, 1070, 1073}};
    for (const Row& r : rows) {
        AddSeatRow(c, 232, r.seat);
        c.push_back({r.points, K::Edit, 246, r.seat.boxY, 34, 12, "", RO | ctl::Center});
        c.push_back({r.result, K::Edit, 290, r.seat.boxY, 34, 12, "", RO | ctl::Center});
    }
    c.push_back({1095, K::GroupBox, 243, 4, 40, 112, "Total", 0});
    c.push_back({1091, K::GroupBox, 287, 4, 40, 112, "Result", 0});
    c.push_back({1051, K::Edit, 9, 120, 228, 12, "", RO});
    c.push_back({1097, K::PushButton, 246, 119, 37, 13, "Details", Btn});
    c.push_back({IDOK, K::PushButton, 289, 119, 37, 13, "OK", DefBtn});
    return t;
}

DialogTemplate Details() {
    return {330, 512, 270, "", "MS Sans Serif", 8, dlg::Caption | dlg::SysMenu,
            {{1060, K::GroupBox, 5, 0, 502, 120, "", 0},
             {1062, K::GroupBox, 5, 120, 502, 120, "", 0},
             {1063, K::GroupBox, 12, 241, 8, 9, "", ctl::Hidden | ctl::Disabled},
             {1018, K::Edit, 10, 8, 69, 12, "", RO},
             {1098, K::Edit, 10, 104, 69, 12, "", RO},
             {1019, K::Edit, 10, 127, 69, 12, "", RO},
             {1099, K::Edit, 9, 223, 69, 12, "", RO},
             {IDOK, K::PushButton, 456, 251, 50, 14, "OK", DefBtn}}};
}

DialogTemplate MatchResults() {
    return {243, 343, 210, "", "MS Sans Serif", 8, dlg::Caption | dlg::SysMenu,
            {{1045, K::ListView, 8, 9, 227, 180, "", ctl::Border | ctl::TabStop},
             {1094, K::Static, 17, 194, 40, 8, "Scoring :", 0},
             {1021, K::Edit, 59, 192, 20, 12, "", RO | ctl::Center},
             {-1, K::Static, 83, 194, 8, 8, "-", ctl::Center},
             {1022, K::Edit, 96, 192, 18, 12, "", RO | ctl::Center},
             {1122, K::Static, 116, 194, 14, 8, "-", ctl::Center | ctl::Hidden | ctl::Disabled},
             {1023, K::Edit, 133, 192, 20, 12, "", RO | ctl::Center | ctl::Hidden | ctl::Disabled},
             {1092, K::Static, 237, 19, 70, 10, "Won Games", ctl::Right},
             {1093, K::Static, 237, 36, 70, 10, "Lost Games", ctl::Right},
             {1025, K::Edit, 311, 18, 23, 12, "", RO | ctl::Center},
             {1026, K::Edit, 311, 35, 23, 12, "", RO | ctl::Center},
             {IDOK, K::PushButton, 293, 188, 42, 15, "OK", DefBtn}}};
}

DialogTemplate Schnapsen() {
    return {306, 129, 94, "", "Arial Black", 10, dlg::Caption | dlg::SysMenu,
            {{1114, K::Static, 7, 7, 51, 8, "", ctl::Center},
             {1115, K::Static, 62, 7, 60, 8, "", ctl::Center},
             {1068, K::Edit, 7, 24, 55, 12, "", RO | ctl::Center},
             {1069, K::Edit, 67, 24, 55, 12, "", RO | ctl::Center},
             {1095, K::Static, 32, 40, 66, 8, "Total", ctl::Center},
             {1056, K::Edit, 7, 55, 55, 12, "", RO | ctl::Center},
             {1057, K::Edit, 67, 55, 55, 12, "", RO | ctl::Center},
             {1097, K::PushButton, 7, 74, 37, 13, "Details", Btn},
             {IDOK, K::PushButton, 85, 74, 37, 13, "Exit", DefBtn}}};
}

DialogTemplate SergeantMajor() {
    return {319, 117, 84, "Result", "MS Sans Serif", 8, dlg::Caption | dlg::SysMenu,
            {{1119, K::Static, 7, 10, 60, 8, "", 0},
             {1120, K::Static, 7, 28, 60, 8, "", 0},
             {1121, K::Static, 7, 46, 60, 8, "", 0},
             {1025, K::Edit, 70, 7, 40, 12, "", RO | ctl::Center},
             {1026, K::Edit, 70, 25, 40, 12, "", RO | ctl::Center},
             {1021, K::Edit, 70, 43, 40, 12, "", RO | ctl::Center},
             {IDOK, K::PushButton, 33, 63, 50, 14, "OK", DefBtn}}};
}

DialogTemplate Okey() {
    return {411, 291, 210, "OKEY", "MS Sans Serif", 8, dlg::Caption | dlg::SysMenu,
            {{1045, K::ListView, 8, 9, 276, 177, "", ctl::Border | ctl::TabStop},
             {IDOK, K::PushButton, 242, 188, 42, 15, "OK", DefBtn}}};
}

DialogTemplate Rubber() {
    return {371, 298, 250, "RUBBER", "MS Sans Serif", 8, dlg::Caption | dlg::SysMenu,
            {{1201, K::ListView, 7, 7, 281, 93, "", ctl::Border | ctl::TabStop},
             {1046, K::ListView, 7, 104, 281, 105, "", ctl::Border | ctl::TabStop},
             {1200, K::Edit, 8, 212, 278, 13, "", RO},
             {IDOK, K::PushButton, 127, 228, 42, 15, "OK", DefBtn}}};
}

DialogTemplate Imp() {
    return {372, 329, 139, "RUBBER", "MS Sans Serif", 8, dlg::Caption | dlg::SysMenu,
            {{1202, K::ListView, 7, 7, 315, 106, "", ctl::Border | ctl::TabStop},
             {IDOK, K::PushButton, 143, 117, 42, 15, "OK", DefBtn}}};
}

} // namespace

void RegisterResultDialogs() {
    for (auto make : {Belote4, Belote2, Belote3, Details, MatchResults, Schnapsen, SergeantMajor, Okey, Rubber, Imp})
        platform::RegisterDialogTemplate(make());
}

} // namespace res
