// Templates of the bidding boxes, the announcement box, the Sergeant Major trump and exchange boxes
// and the blinds box.
#include "dialogs/Announcement.h"
#include "dialogs/Bidding_Bridge.h"
#include "dialogs/BlatoGetCards.h"
#include "dialogs/Blinds.h"
#include "dialogs/DlgNaddavane.h"
#include "dialogs/DlgObiaviavaneBla.h"
#include "res/Resources.h"

namespace res {
namespace {

using K = ControlKind;

// The bidding boxes open at a fixed place beside the table, not centred over it.
DialogTemplate Placed(DialogTemplate t, int x, int y) {
    t.placed = true;
    t.x = x;
    t.y = y;
    return t;
}

DialogTemplate BelotBidding() {
    DialogTemplate t{CDlgNaddavane::IDD, 87, 150, "", "MS Sans Serif", 10, kBox, {}};
    const char* const texts[8] = {"Club", "Diamond", "Heart", "Spade", "No Trump", "Trumps", "Double", "Redouble"};
    for (int i = 0; i < 8; ++i)
        t.controls.push_back({CDlgNaddavane::IDC_CLUB + i, K::RadioButton, 18, 9 + 15 * i, 62, 10, texts[i],
                              i == 0 ? ctl::Group | ctl::TabStop : 0u});
    t.controls.push_back({-1, K::GroupBox, 4, 0, 79, 143, "", 0});
    t.controls.push_back({CDlgNaddavane::IDC_HIDDEN_OK, K::PushButton, 81, 144, 6, 6, "", ctl::TabStop});
    t.controls.push_back({CDlgNaddavane::IDC_PASS, K::RadioButton, 18, 129, 28, 10, "Pas", ctl::Group});
    return t;
}

DialogTemplate BridgeBidding() {
    DialogTemplate t{CBidding_Bridge::IDD, 204, 181, "Bidding", "MS Sans Serif", 8, kBox, {}};
    t.controls.push_back({-1, K::GroupBox, 7, 7, 136, 167, "", 0});
    for (int level = 1; level <= 7; ++level)
        t.controls.push_back({-1, K::Static, 10, 20 + 20 * level, 8, 8, std::to_string(level), 0});
    // Column by column, so that each column is one radio group.
    for (int strain = 1; strain <= 5; ++strain)
        for (int level = 1; level <= 7; ++level)
            t.controls.push_back({CBidding_Bridge::GridId(level, strain), K::RadioButton, 27 + 24 * (strain - 1),
                                  20 + 20 * level, 9, 8, "", level == 1 ? ctl::Group : 0u});
    t.controls.push_back({CBidding_Bridge::IDC_PASS, K::PushButton, 147, 11, 50, 14, "Pass", ctl::TabStop});
    t.controls.push_back({CBidding_Bridge::IDC_DOUBLE, K::PushButton, 147, 34, 50, 14, "Double", ctl::TabStop});
    t.controls.push_back({CBidding_Bridge::IDC_REDOUBLE, K::PushButton, 147, 57, 50, 14, "Redouble", ctl::TabStop});
    return t;
}

DialogTemplate Announcement() {
    return {CAnnouncement::IDD, 116, 63, "Announcement", "MS Sans Serif", 8, kBox,
            {{IDOK, K::PushButton, 58, 42, 50, 14, "OK", ctl::Default | ctl::TabStop},
             {IDCANCEL, K::PushButton, 7, 42, 50, 14, "Cancel", ctl::TabStop},
             {CAnnouncement::IDC_BELOTE, K::CheckBox, 7, 7, 102, 10, "Belote", ctl::TabStop},
             {CAnnouncement::IDC_ANNOUNCE1, K::CheckBox, 7, 19, 102, 10, "Anounce1", ctl::TabStop},
             {CAnnouncement::IDC_ANNOUNCE2, K::CheckBox, 7, 31, 102, 10, "Anounce2", ctl::TabStop}}};
}

DialogTemplate BlatoTrump() {
    return {CDlgObiaviavaneBla::IDD, 80, 106, "Bidding", "MS Sans Serif", 10, kBox,
            {{IDOK, K::PushButton, 26, 84, 31, 12, "Pass", ctl::TabStop},
             {1011, K::RadioButton, 27, 9, 40, 10, "Clubs", ctl::Group | ctl::TabStop},
             {1012, K::RadioButton, 27, 24, 47, 10, "Deamonds", 0},
             {1013, K::RadioButton, 27, 39, 33, 10, "Hearts", 0},
             {1014, K::RadioButton, 27, 54, 42, 10, "Spades", 0},
             {1015, K::RadioButton, 27, 69, 42, 10, "No Trump", 0},
             {-1, K::GroupBox, 4, 1, 72, 100, "", 0}}};
}

DialogTemplate BlatoExchange() {
    using D = CBlatoGetCards;
    DialogTemplate t{D::IDD, 214, 229, "Dialog", "MS Sans Serif", 8, kBox, {}};
    t.controls.push_back({IDOK, K::PushButton, 153, 208, 50, 14, "OK", ctl::Default | ctl::TabStop});
    t.controls.push_back({D::IDC_COLOUR_GROUP, K::GroupBox, 7, 23, 81, 166, "Select a color", 0});
    for (int r = 1; r <= D::kRows; ++r)
        for (int c = 1; c <= 4; ++c)
            t.controls.push_back({D::ColourId(r, c), K::RadioButton, 9 + 22 * (c - 1), 32 + 12 * (r - 1), 12, 8, "",
                                  c == 1 ? ctl::Group : 0u});
    t.controls.push_back({D::IDC_PLAYER_GROUP, K::GroupBox, 93, 23, 114, 167, "Select a Player", 0});
    for (int r = 1; r <= D::kRows; ++r) {
        t.controls.push_back({D::PlayerId(r, 1), K::RadioButton, 107, 33 + 12 * (r - 1), 12, 8, "", ctl::Group});
        t.controls.push_back({D::PlayerId(r, 2), K::RadioButton, 170, 33 + 12 * (r - 1), 12, 8, "", 0});
    }
    t.controls.push_back({D::IDC_BALANCE2, K::Static, 103, 194, 19, 8, "", ctl::Center});
    t.controls.push_back({D::IDC_BALANCE3, K::Static, 162, 194, 19, 8, "", ctl::Center});
    t.controls.push_back({D::IDC_PLAYER2, K::Static, 91, 8, 49, 8, "Player2", ctl::Center});
    t.controls.push_back({D::IDC_PLAYER3, K::Static, 146, 9, 63, 8, "Player3", ctl::Center});
    return t;
}

DialogTemplate Blinds() {
    return {CBlinds::IDD, 152, 61, "Select Blinds", "MS Sans Serif", 8, kBox,
            {{IDOK, K::PushButton, 95, 40, 50, 14, "OK", ctl::Default | ctl::TabStop},
             {IDCANCEL, K::PushButton, 7, 40, 50, 14, "Cancel", ctl::TabStop},
             {CBlinds::IDC_STAKES, K::ComboBox, 41, 20, 69, 88, "", ctl::Sorted | ctl::VScroll | ctl::TabStop},
             {CBlinds::IDC_STAKE_LABEL, K::Static, 30, 5, 91, 10, "Small Blind / Big Blind", ctl::Center}}};
}

} // namespace

void RegisterBiddingDialogs() {
    for (auto t : {Placed(BelotBidding(), 150, 44), Placed(BridgeBidding(), 150, 44), Announcement(),
                   Placed(BlatoTrump(), 150, 50), BlatoExchange(), Blinds()})
        platform::RegisterDialogTemplate(std::move(t));
}

} // namespace res
