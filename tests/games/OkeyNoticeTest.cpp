// OKEY's notices as the player meets them: the SHOW of another seat and a deal's end open the
// "Information" box with the message above its OK button (a box without a title bar still shows
// it). Shots are written only when MG_SHOT_DIR names a folder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "res/Resources.h"
#include "support/Shots.h"
#include "tests/games/OkeyFixture.h"

namespace {

using okeytest::OkeyTable;

// Each box the game opens, run for real: its template, its title and its message.
struct Seen {
    int templ;
    std::string title, message;
};

TEST(OkeyNotice, TheShowAndTheDealsEndAreInformationBoxesWithTheirText) {
    testkit::ResetAll();
    res::RegisterAll();
    OkeyTable t(205);
    COKEY& g = *t.game;
    std::vector<Seen> seen;
    g.m_RunDialog = [](CDialog& d) { return d.DoModal(); };
    // Each scripted answer serves one box.
    for (int id : {res::IDD_INFO, res::IDD_INFO})
        testkit::Script().Do(id, [&seen, id](CDialog& d) {
            seen.push_back({id, d.GetWindowText(), d.GetDlgItemText(res::IDC_MESSAGE)});
            SaveShot(d, "okey-box-" + std::to_string(seen.size()) + ".png");
            d.ClickControl(IDOK);
        });
    g.DisplayShow(3, 4);
    t.Row(2, 1, {0, 0, 201});
    g.ScoreDeal(2, 102, okey::kEndMelds);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].templ, res::IDD_INFO);
    EXPECT_EQ(seen[0].title, CMain::Tr("Information"));
    EXPECT_EQ(seen[0].message, "A SHOW was displayed by P3. Your points are reduced by 1");
    EXPECT_EQ(seen[1].templ, res::IDD_INFO);
    EXPECT_EQ(seen[1].message, "P2 finished the game normally \n Your points are reduced by 2");
    testkit::Script().Clear();
}

} // namespace
