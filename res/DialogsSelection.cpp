// The game selection and the thirteen start dialogs.
#include "res/Resources.h"

namespace res {
namespace {

using K = ControlKind;
constexpr unsigned kTab = ctl::TabStop;
constexpr unsigned kRadio = ctl::TabStop | ctl::Group; // first of a group
constexpr unsigned kOff = ctl::Hidden | ctl::Disabled;
constexpr unsigned kModal = dlg::Caption | dlg::SysMenu;

DialogTemplate Selection() {
    DialogTemplate t{130, 86, 190, "Select a game", "MS Sans Serif", 10, kModal, {}};
    const struct {
        int id;
        const char* text;
    } column[] = {{1000, "Belot"},     {1084, "Bridge"}, {1004, "Santase"}, {1030, "Blato"},
                  {1085, "Poker"},     {1091, "Svara"},  {1092, "Black Jack"}, {1083, "Tabla"},
                  {1088, "Ludo"},      {1087, "OKEY"},   {1197, "Domino"},  {1090, "Monopoly"},
                  {1086, "Online Game"}, {1082, "Exit"}};
    int y = 5;
    for (const auto& b : column) {
        t.controls.push_back({b.id, K::PushButton, 3, y, 80, 12, b.text, kTab});
        y += 13;
    }
    t.controls.push_back({1089, K::PushButton, 6, 0, 80, 12, "Chess", ctl::Disabled | ctl::Hidden | kTab});
    return t;
}

// Local Game, Online Game and Exit stacked at the top of a dialog `cx` wide.
std::vector<ControlTemplate> Buttons3(int cx, int y1, int y2, int yExit, int exitId, const char* local,
                                      const char* online, unsigned onlineStyle = kTab) {
    const int w = cx - 14;
    return {{1003, K::PushButton, 7, y1, w, 14, local, kTab},
            {1002, K::PushButton, 7, y2, w, 14, online, onlineStyle},
            {exitId, K::PushButton, 7, yExit, w, 14, "Exit", kTab}};
}

// Puts the exit button first, where the focus starts.
std::vector<ControlTemplate> ExitFirst(std::vector<ControlTemplate> v) {
    std::vector<ControlTemplate> out{v.back()};
    out.insert(out.end(), v.begin(), v.end() - 1);
    return out;
}

DialogTemplate Simple(int id, int cx, int cy, const char* caption, const char* online, int y1, int y2, int y3) {
    return {id, cx, cy, caption, "MS Sans Serif", 8, kModal,
            ExitFirst(Buttons3(cx, y1, y2, y3, IDCANCEL, "Local Game", online))};
}

DialogTemplate Belot() {
    DialogTemplate t{131, 119, 111, "Belot", "MS Sans Serif", 8, kModal,
                     Buttons3(119, 7, 26, 89, 1082, "Local Game", "Online Game")};
    t.controls.insert(t.controls.begin() + 2,
                      {{1060, K::GroupBox, 7, 46, 105, 35, "Players", 0},
                       {1010, K::RadioButton, 20, 60, 22, 10, "2", kRadio},
                       {1011, K::RadioButton, 50, 60, 22, 10, "3", 0},
                       {1012, K::RadioButton, 80, 60, 22, 10, "4", 0}});
    return t;
}

DialogTemplate Blato() {
    auto c = Buttons3(115, 7, 26, 94, IDCANCEL, "Local Game", "Online Game");
    c.insert(c.begin() + 2, {{1060, K::GroupBox, 7, 45, 101, 44, "Type", 0},
                             {1010, K::RadioButton, 14, 56, 88, 10, "15 Round", kRadio},
                             {1011, K::RadioButton, 14, 66, 88, 10, "9 Round", 0},
                             {1012, K::RadioButton, 14, 76, 88, 10, "To 21 Points", 0}});
    return {250, 115, 115, "Sergeant Major (3-5-8)", "MS Sans Serif", 8, kModal, ExitFirst(c)};
}

DialogTemplate Tabla() {
    auto c = Buttons3(118, 7, 26, 119, IDCANCEL, "Single Player", "Online Game");
    // The variant names are long: the box uses the full width.
    c.insert(c.begin() + 2, {{1196, K::GroupBox, 4, 45, 110, 68, "Type", 0},
                             {1190, K::RadioButton, 8, 57, 105, 10, "Classic", kRadio},
                             {1191, K::RadioButton, 8, 70, 105, 10, "Tapa", 0},
                             {1192, K::RadioButton, 8, 83, 105, 10, "Gulbara", 0},
                             {1193, K::RadioButton, 8, 96, 105, 10, "3 in 1", 0}});
    return {307, 118, 140, "Backgammon", "MS Sans Serif", 8, kModal, ExitFirst(c)};
}

DialogTemplate Bridge() {
    auto c = Buttons3(116, 7, 26, 87, IDCANCEL, "Local Game", "Online Game");
    c.insert(c.begin() + 2, {{1196, K::GroupBox, 7, 45, 102, 36, "Type Game", 0},
                             {1203, K::RadioButton, 14, 56, 90, 10, "Rubber", kRadio},
                             {1204, K::RadioButton, 14, 68, 90, 10, "IMP", 0}});
    return {316, 116, 108, "Bridge", "MS Sans Serif", 8, kModal, ExitFirst(c)};
}

DialogTemplate Poker() {
    // The variant buttons come first: the focus starts on Texas Hold'em.
    return {336, 127, 155, "Poker", "MS Sans Serif", 8, kModal,
            {{1222, K::RadioButton, 12, 54, 95, 10, "Texas Hold 'em", kRadio},
             {1221, K::RadioButton, 12, 67, 95, 10, "Omaha Hi", 0},
             {1223, K::RadioButton, 12, 80, 95, 10, "Draw Poker", 0},
             {1003, K::PushButton, 7, 7, 112, 14, "Local Game", kTab},
             {1002, K::PushButton, 7, 26, 112, 14, "Online Game", kTab},
             {1196, K::GroupBox, 7, 43, 112, 52, "Type", 0},
             {1060, K::GroupBox, 7, 97, 112, 28, "Players", 0},
             {1010, K::RadioButton, 13, 108, 24, 10, "2", kRadio},
             {1011, K::RadioButton, 0, 0, 20, 10, "3", kOff},
             {1012, K::RadioButton, 51, 108, 20, 10, "4", kOff},
             {1013, K::RadioButton, 1, 0, 20, 10, "5", kOff},
             {1014, K::RadioButton, 51, 108, 24, 10, "6", 0},
             {1015, K::RadioButton, 0, 0, 20, 10, "7", kOff},
             {1016, K::RadioButton, 0, 0, 20, 10, "8", kOff},
             {1017, K::RadioButton, 0, 0, 20, 10, "9", kOff},
             {1018, K::RadioButton, 86, 108, 24, 10, "10", 0},
             {1082, K::PushButton, 7, 131, 112, 14, "Exit", kTab}}};
}

DialogTemplate Domino() {
    auto c = Buttons3(137, 7, 26, 89, IDCANCEL, "Single Player", "Online Game");
    c.insert(c.begin() + 2, {{1176, K::GroupBox, 7, 45, 58, 38, "Players", 0},
                             {1193, K::RadioButton, 16, 57, 40, 10, "2", kRadio},
                             {1194, K::RadioButton, 16, 69, 40, 10, "3", kOff},
                             {1195, K::RadioButton, 16, 69, 40, 10, "4", 0},
                             {1196, K::GroupBox, 72, 45, 58, 38, "Type", 0},
                             {1198, K::RadioButton, 79, 57, 48, 10, "( 0 - 6 )", kRadio},
                             {1199, K::RadioButton, 79, 69, 48, 10, "( 0 - 9 )", 0}});
    return {369, 137, 110, "Domino", "MS Sans Serif", 8, kModal, ExitFirst(c)};
}

// A row of the counts "2" to "10"; only `shown` ones are on show, the rest hidden and disabled.
std::vector<ControlTemplate> CountRow(int y, std::initializer_list<int> shown, unsigned extra) {
    std::vector<ControlTemplate> v;
    int x = 14;
    for (int n = 2; n <= 10; ++n) {
        bool on = false;
        for (int s : shown) on = on || s == n;
        ControlTemplate c{1010 + n - 2, K::RadioButton, on ? x : 0, on ? y : 0, n == 10 ? 22 : 18, 10,
                          std::to_string(n), (n == 2 ? kRadio : 0u) | (on ? extra : kOff)};
        if (on) x += 24;
        v.push_back(c);
    }
    return v;
}

DialogTemplate Svara() {
    auto c = Buttons3(115, 5, 22, 68, IDCANCEL, "Local Game", "Online Game", ctl::Disabled | kTab);
    std::vector<ControlTemplate> opts{{1060, K::GroupBox, 7, 38, 101, 26, "Players", 0}};
    for (auto& r : CountRow(51, {2, 4, 6, 10}, 0)) opts.push_back(r);
    c.insert(c.begin() + 2, opts.begin(), opts.end());
    return {433, 115, 86, "Svara", "MS Sans Serif", 8, kModal, c};
}

DialogTemplate BlackJack() {
    auto c = Buttons3(115, 7, 0, 26, IDCANCEL, "Local Game", "Online Game", kOff);
    std::vector<ControlTemplate> opts{{1060, K::GroupBox, 0, 0, 101, 20, "Players", kOff}};
    for (auto& r : CountRow(0, {}, kOff)) opts.push_back(r);
    c.insert(c.begin() + 2, opts.begin(), opts.end());
    return {434, 115, 47, "Black Jack", "MS Sans Serif", 8, kModal, c};
}

} // namespace

void RegisterSelectionDialogs() {
    platform::RegisterDialogTemplate(Selection());
    platform::RegisterDialogTemplate(Belot());
    platform::RegisterDialogTemplate(Simple(165, 119, 68, "Santase", "Online Games", 7, 26, 46));
    platform::RegisterDialogTemplate(Blato());
    platform::RegisterDialogTemplate(Tabla());
    platform::RegisterDialogTemplate(Bridge());
    platform::RegisterDialogTemplate(Poker());
    platform::RegisterDialogTemplate(Domino());
    platform::RegisterDialogTemplate(Simple(397, 119, 68, "OKEY", "Online Games", 7, 26, 46));
    platform::RegisterDialogTemplate(Simple(398, 114, 57, "Ludo", "Online Games", 5, 22, 39));
    platform::RegisterDialogTemplate(Simple(399, 114, 57, "Chess", "Online Games", 5, 22, 39));
    platform::RegisterDialogTemplate(Simple(429, 115, 55, "Monopoly", "Online Game", 4, 20, 36));
    platform::RegisterDialogTemplate(Svara());
    platform::RegisterDialogTemplate(BlackJack());
}

} // namespace res
