#include "dialogs/DlgEkran.h"
#include "dialogs/DlgKarti.h"
#include "dialogs/DlgPlayerNames.h"
#include "dialogs/DlgSkorost.h"
#include "dialogs/DlgStatistika.h"
#include "dialogs/DlgZvuk.h"
#include "res/Resources.h"

namespace res {
namespace {

using K = ControlKind;

DialogTemplate ScreenTemplate() {
    using namespace ekran;
    DialogTemplate t{IDD, 265, 175, "Screen", "MS Sans Serif", 8, dlg::Caption | dlg::SysMenu, {}};
    t.controls = {
        {IDOK, K::PushButton, 198, 154, 50, 14, "Save", ctl::Default | ctl::TabStop},
        {IDC_SIZE_GROUP, K::GroupBox, 165, 3, 93, 44, "", 0},
        {IDC_SIZE_800, K::RadioButton, 176, 17, 70, 10, "800 * 600", ctl::Group | ctl::TabStop},
        {IDC_SIZE_1024, K::RadioButton, 176, 31, 70, 10, "1024 * 768", 0},
        {IDC_COLOR_GROUP, K::GroupBox, 7, 95, 156, 75, "Table", 0},
        {IDC_TARGET_TABLE, K::RadioButton, 14, 115, 45, 10, "Table", ctl::Group | ctl::TabStop},
        {IDC_TARGET_FRAME, K::RadioButton, 14, 132, 55, 10, "border", 0},
        {IDC_TARGET_BACKGROUND, K::RadioButton, 14, 149, 55, 10, "Background", 0},
        {IDC_LABEL_R, K::Static, 58, 106, 8, 8, "R", ctl::Group},
        {IDC_LABEL_G, K::Static, 92, 106, 8, 8, "G", ctl::Group},
        {IDC_LABEL_B, K::Static, 129, 106, 8, 8, "B", ctl::Group},
        {IDC_RED, K::Slider, 68, 115, 20, 52, "", ctl::Vertical | ctl::TabStop},
        {IDC_GREEN, K::Slider, 103, 115, 20, 52, "", ctl::Vertical | ctl::TabStop},
        {IDC_BLUE, K::Slider, 140, 115, 20, 52, "", ctl::Vertical | ctl::TabStop},
        {IDC_RED_VALUE, K::Static, 69, 106, 14, 8, "", ctl::Center},
        {IDC_GREEN_VALUE, K::Static, 104, 106, 14, 8, "", ctl::Center},
        {IDC_BLUE_VALUE, K::Static, 141, 106, 13, 8, "", ctl::Center},
    };
    // The table sets follow each other in the order of their numbers: the checked index is the number.
    t.controls.push_back({kTableSetIds[0], K::RadioButton, 167, 51, 33, 10, "Retro", ctl::Group | ctl::TabStop});
    t.controls.push_back({kTableSetIds[1], K::RadioButton, 167, 62, 38, 10, "Table1", 0});
    for (int n = 2; n <= kTableSets; ++n) {
        const bool left = n <= 8;
        const int x = left ? 167 : n == 9 ? 210 : 209;
        const int y = left ? 73 + 11 * (n - 2) : 51 + 11 * (n - 9);
        const int cx = left || n == 9 ? 38 : 42;
        t.controls.push_back({kTableSetIds[static_cast<std::size_t>(n)], K::RadioButton, x, y, cx, 10,
                              "Table" + std::to_string(n), ctl::Hidden | ctl::Disabled});
    }
    return t;
}

DialogTemplate CardsTemplate() {
    using namespace karti;
    DialogTemplate t{IDD, 235, 314, "Cards", "MS Sans Serif", 8, dlg::Caption | dlg::SysMenu, {}};
    t.controls = {
        {IDOK, K::PushButton, 157, 291, 70, 14, "Exit", ctl::TabStop},
        {IDC_FACE_GROUP, K::GroupBox, 7, 7, 221, 93, "Face", 0},
        {IDC_FACE_LIST, K::ComboBox, 117, 11, 110, 62, "", ctl::VScroll | ctl::TabStop},
        {IDC_BACK_GROUP, K::GroupBox, 7, 103, 221, 184, "Back", 0},
        {IDC_BACK_LIST, K::ComboBox, 118, 107, 110, 70, "", ctl::VScroll | ctl::TabStop},
    };
    const int x1[4] = {9, 66, 121, 176}, x2[4] = {12, 67, 122, 175};
    for (int k = 1; k <= 4; ++k) t.controls.push_back({IDC_BACK_LABEL_1 + k - 1, K::Static, x1[k - 1], 179, 50, 18, "", ctl::Center});
    for (int k = 5; k <= 8; ++k) t.controls.push_back({IDC_BACK_LABEL_1 + k - 1, K::Static, x2[k - 5], 261, 50, 18, "", ctl::Center});
    return t;
}

DialogTemplate SpeedTemplate() {
    using namespace skorost;
    const unsigned edit = ctl::Center | ctl::Border | ctl::TabStop;
    const unsigned spin = ctl::AutoBuddy | ctl::SetBuddyInt;
    return {IDD, 147, 191, "Speed", "MS Sans Serif", 8, dlg::Caption | dlg::SysMenu,
            {{IDOK, K::PushButton, 104, 170, 37, 17, "Save", ctl::Default | ctl::TabStop},
             {IDC_ANIMATION_GROUP, K::GroupBox, 5, 2, 137, 40, "Animation Speed", 0},
             {IDC_LIMIT, K::Edit, 18, 17, 22, 12, "", ctl::ReadOnly},
             {IDC_ANIMATION, K::Edit, 51, 16, 30, 14, "", edit},
             {IDC_ANIMATION_SPIN, K::Spin, 91, 15, 11, 17, "", spin},
             {IDC_BIDDING_GROUP, K::GroupBox, 5, 45, 137, 40, "Bidding Time", 0},
             {IDC_BIDDING_UNIT, K::Static, 11, 64, 37, 8, "0.1 sec.*", 0},
             {IDC_BIDDING, K::Edit, 51, 61, 30, 14, "", edit},
             {IDC_BIDDING_SPIN, K::Spin, 91, 59, 11, 17, "", spin},
             {IDC_RELEASE_GROUP, K::GroupBox, 5, 88, 137, 40, "Card release time", 0},
             {IDC_RELEASE_UNIT, K::Static, 11, 107, 37, 8, "0.1 sec.*", 0},
             {IDC_RELEASE, K::Edit, 51, 104, 30, 14, "", edit},
             {IDC_RELEASE_SPIN, K::Spin, 91, 102, 11, 17, "", spin},
             {IDC_GATHERING_GROUP, K::GroupBox, 5, 128, 137, 40, "Card gathering time", 0},
             {IDC_GATHERING_UNIT, K::Static, 11, 147, 37, 8, "0.1 sec.*", 0},
             {IDC_GATHERING, K::Edit, 50, 144, 30, 14, "", edit},
             {IDC_GATHERING_SPIN, K::Spin, 90, 142, 11, 17, "", spin}}};
}

DialogTemplate SoundTemplate() {
    using namespace zvuk;
    return {IDD, 156, 46, "Sound", "MS Sans Serif", 8, dlg::Caption | dlg::SysMenu,
            {{IDOK, K::PushButton, 104, 13, 45, 14, "Save", ctl::Default | ctl::TabStop},
             {IDC_SOUND, K::CheckBox, 8, 15, 45, 10, "Sound", ctl::TabStop},
             {IDC_ICON_ON, K::Picture, 60, 9, 21, 20, "", ctl::OwnerDraw},
             {IDC_ICON_OFF, K::Picture, 60, 9, 21, 20, "", ctl::OwnerDraw},
             {IDC_STEREO, K::CheckBox, 7, 15, 37, 10, "Stereo", ctl::Disabled | ctl::TabStop},
             {IDC_DOWNLOAD, K::PushButton, 104, 7, 45, 14, "Download", ctl::Disabled | ctl::TabStop}}};
}

DialogTemplate PlayerNamesTemplate() {
    using namespace playernames;
    DialogTemplate t{IDD, 196, 199, "Name of Players", "MS Sans Serif", 8, dlg::Caption | dlg::SysMenu, {}};
    const int editY[kRows] = {6, 23, 40, 57, 74, 91, 108, 125, 142, 159};
    const int radioY[kRows] = {8, 24, 40, 58, 75, 92, 109, 126, 143, 160};
    const int labelY[kRows] = {9, 26, 43, 60, 77, 94, 111, 128, 145, 162};
    for (int i = 0; i < kRows; ++i) {
        const Row& r = kRowIds[static_cast<std::size_t>(i)];
        t.controls.push_back({r.label, K::Static, 5, labelY[i], 10, 8, std::to_string(i + 1), 0});
        t.controls.push_back({r.edit, K::Edit, 19, editY[i], 60, 14, "", ctl::Center | ctl::Border | ctl::TabStop});
        t.controls.push_back({r.man, K::RadioButton, 83, radioY[i], 43, 10, "Man", ctl::Group | ctl::TabStop});
        t.controls.push_back({r.woman, K::RadioButton, 129, radioY[i], 52, 10, "Woman", 0});
    }
    t.controls.push_back({IDOK, K::PushButton, 76, 178, 36, 14, "Save", ctl::Default | ctl::TabStop});
    return t;
}

DialogTemplate StatisticsTemplate() {
    using namespace statistika;
    return {IDD, 507, 199, "Statistics", "MS Sans Serif", 8, dlg::Caption | dlg::SysMenu,
            {{IDOK, K::PushButton, 450, 7, 50, 14, "OK", ctl::Default | ctl::TabStop},
             {IDC_DELETE, K::PushButton, 450, 27, 50, 14, "Delete", ctl::TabStop},
             {IDC_LIST, K::ListBox, 7, 7, 436, 186, "", ctl::Border | ctl::VScroll | ctl::TabStop},
             {IDC_WINS_LABEL, K::Static, 451, 48, 30, 8, "Wins", 0},
             {IDC_WINS, K::Edit, 483, 49, 16, 12, "", ctl::ReadOnly},
             {IDC_LOSSES_LABEL, K::Static, 452, 62, 28, 8, "Losses", 0},
             {IDC_LOSSES, K::Edit, 483, 62, 16, 12, "", ctl::ReadOnly}}};
}

} // namespace

void RegisterSettingsDialogs() {
    for (DialogTemplate t : {ScreenTemplate(), CardsTemplate(), SpeedTemplate(), SoundTemplate(), PlayerNamesTemplate(),
                             StatisticsTemplate()})
        platform::RegisterDialogTemplate(std::move(t));
}

} // namespace res
