// The bidding boxes and the other boxes the games own: enabling, every way each box ends, the card
// exchange's own choices, the blinds table, and screenshots of the two bidding boxes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "dialogs/Announcement.h"
#include "dialogs/Bidding_Bridge.h"
#include "dialogs/BlatoGetCards.h"
#include "dialogs/Blinds.h"
#include "dialogs/DlgNaddavane.h"
#include "dialogs/DlgObiaviavaneBla.h"
#include "platform/testkit/TestKit.h"
#include "res/Resources.h"
#include "tests/dialogs/DialogItems.h"

namespace {

class Bidding : public ::testing::Test {
protected:
    void SetUp() override { res::RegisterAll(); }
};

// ---- Belote bidding box ---------------------------------------------------------------------------

TEST_F(Bidding, BeloteBoxEnablesOnlyContractsAboveTheCurrentOneAndTheAllowedDoubles) {
    struct Case {
        int contract;
        bool dbl, redbl;
        std::vector<bool> expected; // Club .. Redouble, Pass
    };
    const std::vector<Case> cases = {
        {0, false, false, {1, 1, 1, 1, 1, 1, 0, 0, 1}},
        {4, true, false, {0, 0, 0, 0, 1, 1, 1, 0, 1}},
        {4, false, true, {0, 0, 0, 0, 1, 1, 0, 1, 1}},
        {1, false, false, {0, 1, 1, 1, 1, 1, 0, 0, 1}},
        {6, true, false, {0, 0, 0, 0, 0, 0, 1, 0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("contract " + std::to_string(c.contract));
        const auto pure = CDlgNaddavane::EnabledButtons(c.contract, c.dbl, c.redbl);
        CDlgNaddavane box;
        box.m_nCurrentContract = c.contract;
        box.m_bCanDouble = c.dbl;
        box.m_bCanRedouble = c.redbl;
        std::vector<bool> shown;
        bool openWhileUp = false;
        testkit::Script().Do(CDlgNaddavane::IDD, [&](CDialog& d) {
            for (int i = 0; i < CDlgNaddavane::kButtons; ++i) shown.push_back(Enabled(d, CDlgNaddavane::IDC_CLUB + i));
            openWhileUp = box.m_bOpen;
            d.PressEscape();
        });
        box.DoModal();
        EXPECT_EQ(shown, c.expected);
        EXPECT_EQ(std::vector<bool>(pure.begin(), pure.end()), c.expected);
        EXPECT_TRUE(openWhileUp);
        EXPECT_FALSE(box.m_bOpen);
    }
}

TEST_F(Bidding, BeloteBoxWithAllTrumpsAndNothingToDoubleEndsUnshownAsPass) {
    CDlgNaddavane box;
    box.m_nCurrentContract = 6;
    box.m_nBid = 3;
    EXPECT_EQ(box.DoModal(), IDOK);
    EXPECT_TRUE(testkit::Script().opened.empty() || testkit::Script().opened.back() != CDlgNaddavane::IDD);
    EXPECT_EQ(box.m_nBid, -1);
    EXPECT_EQ(CDlgNaddavane::BidCode(box.m_nBid), 0);
    EXPECT_FALSE(box.m_bOpen);
}

TEST_F(Bidding, BeloteBoxEndingsGiveTheClickedBidOrPass) {
    struct Case {
        const char* what;
        std::function<void(CDlgNaddavane&)> act;
        int bid;
    };
    const std::vector<Case> cases = {
        {"Club", [](CDlgNaddavane& b) { b.ClickControl(1010); }, 0},
        {"Diamond", [](CDlgNaddavane& b) { b.ClickControl(1011); }, 1},
        {"Trumps", [](CDlgNaddavane& b) { b.ClickControl(1015); }, 5},
        {"Double", [](CDlgNaddavane& b) { b.ClickControl(1016); }, 6},
        {"Redouble", [](CDlgNaddavane& b) { b.ClickControl(1017); }, 7},
        {"Pass", [](CDlgNaddavane& b) { b.ClickControl(1018); }, -1},
        {"Escape", [](CDlgNaddavane& b) { b.PressEscape(); }, -1},
        {"close box", [](CDlgNaddavane& b) { b.PressCloseBox(); }, -1},
        {"closed table", [](CDlgNaddavane& b) { b.Close(); }, -1},
        {"time-out", [](CDlgNaddavane& b) { b.TimeOut(); }, -1},
        {"owner's time-out", [](CDlgNaddavane& b) { b.m_bChoiceMade = true; b.OnOK(); }, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CDlgNaddavane box;
        box.m_nCurrentContract = 0;
        box.m_bCanDouble = box.m_bCanRedouble = true;
        testkit::Script().Do(CDlgNaddavane::IDD, [&](CDialog&) { c.act(box); });
        box.DoModal();
        EXPECT_TRUE(testkit::Script().abandoned.empty());
        EXPECT_EQ(box.m_nBid, c.bid);
        EXPECT_FALSE(box.m_bOpen);
        // A later call from the online code finds the box closed and changes nothing.
        box.Close();
        box.TimeOut();
        EXPECT_EQ(box.m_nBid, c.bid);
    }
}

TEST_F(Bidding, BeloteBoxIgnoresEnterAndAClubNotificationWithoutClubChecked) {
    CDlgNaddavane box;
    bool stillOpen = false;
    testkit::Script().Do(CDlgNaddavane::IDD, [&](CDialog& d) {
        d.PressEnter();
        box.OnClicked(CDlgNaddavane::IDC_CLUB); // nothing checked
        stillOpen = d.IsModalRunning() && box.m_bOpen;
        d.ClickControl(1013);
    });
    box.DoModal();
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(box.m_nBid, 3);
    EXPECT_EQ(CDlgNaddavane::BidCode(box.m_nBid), 4);
}

// ---- Bridge bidding box ---------------------------------------------------------------------------

TEST_F(Bidding, BridgeBoxEnablesOnlyBidsAboveTheContract) {
    struct Case {
        int level, strain;
        bool dbl, redbl;
        int enabledBids;
        std::vector<int> off, on; // sample codes strain*10+level
    };
    const std::vector<Case> cases = {
        {0, 0, false, false, 35, {}, {11, 51, 17, 57}},
        {3, 3, true, false, 22, {12, 52, 13, 23, 33}, {43, 53, 14, 57}},
        {1, 1, false, true, 34, {11}, {21, 51, 12}},
        {7, 5, false, false, 0, {11, 57}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + "/" + std::to_string(c.strain));
        CBidding_Bridge box;
        box.m_nLevel = c.level;
        box.m_nStrain = c.strain;
        box.m_bDoubleAllowed = c.dbl;
        box.m_bRedoubleAllowed = c.redbl;
        int enabled = 0, pure = 0;
        std::vector<int> wrong;
        bool pass = false, dbl = false, redbl = false, waiting = false;
        testkit::Script().Do(CBidding_Bridge::IDD, [&](CDialog& d) {
            for (int l = 1; l <= 7; ++l)
                for (int s = 1; s <= 5; ++s) {
                    enabled += Enabled(d, CBidding_Bridge::GridId(l, s));
                    pure += CBidding_Bridge::IsHigher(l, s, c.level, c.strain);
                }
            for (int code : c.off)
                if (Enabled(d, CBidding_Bridge::GridId(code % 10, code / 10))) wrong.push_back(code);
            for (int code : c.on)
                if (!Enabled(d, CBidding_Bridge::GridId(code % 10, code / 10))) wrong.push_back(code);
            pass = Enabled(d, CBidding_Bridge::IDC_PASS);
            dbl = Enabled(d, CBidding_Bridge::IDC_DOUBLE);
            redbl = Enabled(d, CBidding_Bridge::IDC_REDOUBLE);
            waiting = box.m_bWaiting;
            d.PressEscape();
        });
        box.DoModal();
        EXPECT_EQ(enabled, c.enabledBids);
        EXPECT_EQ(pure, c.enabledBids);
        EXPECT_TRUE(wrong.empty()) << "first wrong code " << (wrong.empty() ? 0 : wrong[0]);
        EXPECT_TRUE(pass);
        EXPECT_EQ(dbl, c.dbl);
        EXPECT_EQ(redbl, c.redbl);
        EXPECT_TRUE(waiting);
    }
}

TEST_F(Bidding, BridgeBoxEveryEndingSetsItsFlagsAndClearsWaiting) {
    struct Case {
        const char* what;
        std::function<void(CBidding_Bridge&)> act;
        bool pass, dbl, redbl;
        int level, strain;
    };
    const std::vector<Case> cases = {
        {"grid 4 spades", [](CBidding_Bridge& b) { b.ClickControl(CBidding_Bridge::GridId(4, 4)); }, false, false,
         false, 4, 4},
        {"grid 7 no trump", [](CBidding_Bridge& b) { b.ClickControl(1048); }, false, false, false, 7, 5},
        {"Pass", [](CBidding_Bridge& b) { b.ClickControl(CBidding_Bridge::IDC_PASS); }, true, false, false, 2, 1},
        {"Double", [](CBidding_Bridge& b) { b.ClickControl(CBidding_Bridge::IDC_DOUBLE); }, false, true, false, 2, 1},
        {"Redouble", [](CBidding_Bridge& b) { b.ClickControl(CBidding_Bridge::IDC_REDOUBLE); }, false, false, true,
         2, 1},
        {"Enter on Pass", [](CBidding_Bridge& b) { b.PressEnter(); }, true, false, false, 2, 1},
        {"Enter elsewhere", [](CBidding_Bridge& b) { b.OnOK(); }, true, false, false, 2, 1},
        {"Escape", [](CBidding_Bridge& b) { b.PressEscape(); }, true, false, false, 2, 1},
        {"close box", [](CBidding_Bridge& b) { b.PressCloseBox(); }, true, false, false, 2, 1},
        {"forced pass", [](CBidding_Bridge& b) { b.OnPass(); }, true, false, false, 2, 1},
        {"closed table", [](CBidding_Bridge& b) { b.Close(); }, true, false, false, 2, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CBidding_Bridge box;
        box.m_nLevel = 2;
        box.m_nStrain = 1;
        box.m_bDoubleAllowed = box.m_bRedoubleAllowed = true;
        testkit::Script().Do(CBidding_Bridge::IDD, [&](CDialog&) { c.act(box); });
        box.DoModal();
        EXPECT_TRUE(testkit::Script().abandoned.empty());
        EXPECT_EQ(box.m_bPass, c.pass);
        EXPECT_EQ(box.m_bDouble, c.dbl);
        EXPECT_EQ(box.m_bRedouble, c.redbl);
        EXPECT_EQ(box.m_nLevel, c.level);
        EXPECT_EQ(box.m_nStrain, c.strain);
        EXPECT_FALSE(box.m_bWaiting);
    }
}

// ---- announcements ----------------------------------------------------------------------------------

TEST_F(Bidding, AnnouncementBoxOffersTheGivenItemsTickedAndDeclaresWhatStaysTicked) {
    CAnnouncement box;
    box.SetChoices(false, "Tierce", "Quarte");
    std::vector<bool> visible;
    testkit::Script().Do(CAnnouncement::IDD, [&](CDialog& d) {
        for (int id : {CAnnouncement::IDC_BELOTE, CAnnouncement::IDC_ANNOUNCE1, CAnnouncement::IDC_ANNOUNCE2})
            visible.push_back(Visible(d, id));
        EXPECT_EQ(d.GetDlgItemText(CAnnouncement::IDC_ANNOUNCE1), "Tierce");
        EXPECT_EQ(d.IsDlgButtonChecked(CAnnouncement::IDC_ANNOUNCE2), BST_CHECKED);
        d.ClickControl(CAnnouncement::IDC_ANNOUNCE2);
        d.ClickControl(IDOK);
    });
    EXPECT_EQ(box.DoModal(), IDOK);
    EXPECT_EQ(visible, (std::vector<bool>{false, true, true}));
    EXPECT_TRUE(box.m_bAnnounce1);
    EXPECT_FALSE(box.m_bAnnounce2);
    EXPECT_FALSE(box.m_bOpen);

    // The next opening ticks it again; Belote alone hides both announcements.
    box.SetChoices(true, "", "");
    int ticked = -1;
    visible.clear();
    testkit::Script().Do(CAnnouncement::IDD, [&](CDialog& d) {
        for (int id : {CAnnouncement::IDC_BELOTE, CAnnouncement::IDC_ANNOUNCE1, CAnnouncement::IDC_ANNOUNCE2})
            visible.push_back(Visible(d, id));
        ticked = d.IsDlgButtonChecked(CAnnouncement::IDC_BELOTE);
        d.ClickControl(IDOK);
    });
    EXPECT_EQ(box.DoModal(), IDOK);
    EXPECT_EQ(visible, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(ticked, BST_CHECKED);
    EXPECT_TRUE(box.m_bBelote);
}

TEST_F(Bidding, AnnouncementBoxCancelsOnEveryOtherEnding) {
    const std::vector<std::function<void(CAnnouncement&)>> endings = {
        [](CAnnouncement& b) { b.ClickControl(IDCANCEL); }, [](CAnnouncement& b) { b.PressEscape(); },
        [](CAnnouncement& b) { b.PressCloseBox(); }, [](CAnnouncement& b) { b.Close(); }};
    for (const auto& end : endings) {
        CAnnouncement box;
        box.SetChoices(false, "Tierce", "");
        testkit::Script().Do(CAnnouncement::IDD, [&](CDialog&) {
            EXPECT_TRUE(box.m_bOpen);
            end(box);
        });
        EXPECT_EQ(box.DoModal(), IDCANCEL);
        EXPECT_FALSE(box.m_bOpen);
    }
}

// ---- Sergeant Major trump announcement --------------------------------------------------------------

TEST_F(Bidding, TrumpChoiceForThePlayerTakesTheFirstUnusedSuitThenPassThenAnyEnabledSuit) {
    struct Case {
        const char* what;
        std::array<bool, 6> used; // Pass, clubs .. no trump
        int length;
        int choice;
    };
    const std::vector<Case> cases = {
        {"fresh", {}, 15, 0},
        {"clubs and pass used", {true, true, false, false, false, false}, 15, 1},
        {"21: clubs used", {false, true, false, false, false, false}, 21, 1},
        {"only no trump left", {false, true, true, true, true, false}, 9, 4},
        {"every suit used, pass left", {false, true, true, true, true, true}, 15, -1},
        {"21: every suit used, pass left", {false, true, true, true, true, true}, 21, -1},
        {"21: all used", {true, true, true, true, true, true}, 21, 0},
        {"15: all used", {true, true, true, true, true, true}, 15, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CDlgObiaviavaneBla::ChoiceForPlayer(c.used, c.length), c.choice);
        // The box ends on a time-out in every case and returns that choice.
        CDlgObiaviavaneBla box;
        box.m_bUsed = c.used;
        box.m_nGameLength = c.length;
        testkit::Script().Do(CDlgObiaviavaneBla::IDD, [&](CDialog&) { box.SelectFirstAllowed(); });
        EXPECT_EQ(box.DoModal(), IDOK);
        EXPECT_EQ(box.m_nChoice, c.choice);
    }
    EXPECT_TRUE(testkit::Script().abandoned.empty());
}

TEST_F(Bidding, TrumpBoxDisablesUsedAnnouncementsExceptSuitsInAGameToTwentyOne) {
    for (int length : {15, 21}) {
        SCOPED_TRACE(length);
        CDlgObiaviavaneBla box;
        box.m_bUsed = {true, true, false, false, false, false};
        box.m_nGameLength = length;
        bool pass = true, clubs = false, diamonds = false, clubsClickEnds = false;
        testkit::Script().Do(CDlgObiaviavaneBla::IDD, [&](CDialog& d) {
            pass = Enabled(d, IDOK);
            clubs = Enabled(d, 1011);
            diamonds = Enabled(d, 1012);
            if (length == 21) {
                d.ClickControl(1011);
            } else {
                d.CheckRadioButton(1011, 1015, 1011);
                box.OnClicked(1011); // a click that reaches a used suit of a short game
            }
            clubsClickEnds = !d.IsModalRunning();
            if (d.IsModalRunning()) d.ClickControl(1013);
        });
        EXPECT_EQ(box.DoModal(), IDOK);
        EXPECT_FALSE(pass);
        EXPECT_EQ(clubs, length == 21);
        EXPECT_TRUE(diamonds);
        EXPECT_EQ(clubsClickEnds, length == 21);
        EXPECT_EQ(box.m_nChoice, length == 21 ? 0 : 2);
    }
    CDlgObiaviavaneBla box;
    testkit::Script().Do(CDlgObiaviavaneBla::IDD, [](CDialog& d) { d.PressEscape(); });
    EXPECT_EQ(box.DoModal(), IDCANCEL);
    testkit::Script().Do(CDlgObiaviavaneBla::IDD, [](CDialog& d) { d.ClickControl(IDOK); });
    EXPECT_EQ(box.DoModal(), IDOK);
    EXPECT_EQ(box.m_nChoice, -1);
}

// ---- Sergeant Major card exchange -------------------------------------------------------------------

// A typical exchange: 2 draws, the first opponent 2 short, trump hearts, own hand
// 3 clubs, no diamond, 4 hearts, 2 spades.
void Example(CBlatoGetCards& box) {
    box.m_nBalance = {2, -2, 0};
    box.m_nTrumpSuit = 3;
    box.m_nSuitCount = {0, 3, 0, 4, 2};
    box.m_nRadioColour.fill(-1);
    box.m_nRadioPlayer.fill(-1);
}

TEST_F(Bidding, ExchangeLimitsRowsOpponentsSuitsAndTrump) {
    CBlatoGetCards box;
    Example(box);
    box.UpdateChoices();
    for (int r = 1; r <= CBlatoGetCards::kRows; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(box.m_bColourEnabled[1][r], r <= 2);
        EXPECT_FALSE(box.m_bColourEnabled[2][r]); // none in hand
        EXPECT_FALSE(box.m_bColourEnabled[3][r]); // trump
        EXPECT_EQ(box.m_bColourEnabled[4][r], r <= 2);
        EXPECT_EQ(box.m_bPlayerEnabled[1][r], r <= 2);
        EXPECT_FALSE(box.m_bPlayerEnabled[2][r]); // owes nothing
    }
    EXPECT_EQ(box.m_strBalance2, "-2");
    EXPECT_EQ(box.m_strBalance3, "0");
}

TEST_F(Bidding, ExchangeCompletesOneHalfFilledRowPerChoice) {
    struct Step {
        const char* what;
        int row;
        int colour; // radio value 0..3, or -1 to leave
        int player; // radio value 0..1, or -1 to leave
        std::vector<std::pair<int, int>> rows; // (colour, player) of rows 1 and 2 afterwards
        const char* balance2;
    };
    // Clicks in order, each on the state the one before left.
    const std::vector<Step> steps = {
        {"clubs in row 1", 1, 0, -1, {{1, 1}, {0, 0}}, "-1"},
        {"spades in row 2", 2, 3, -1, {{1, 1}, {4, 1}}, "0"},
    };
    CBlatoGetCards box;
    Example(box);
    box.UpdateChoices();
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        if (s.colour >= 0) box.m_nRadioColour[s.row] = s.colour;
        if (s.player >= 0) box.m_nRadioPlayer[s.row] = s.player;
        box.UpdateChoices();
        for (int r = 1; r <= 2; ++r) {
            EXPECT_EQ(box.m_nColour[r], s.rows[r - 1].first) << "row " << r;
            EXPECT_EQ(box.m_nPlayer[r], s.rows[r - 1].second) << "row " << r;
        }
        EXPECT_EQ(box.m_strBalance2, s.balance2);
    }
    // The first opponent owes nothing more: only the rows naming him keep him.
    EXPECT_TRUE(box.m_bPlayerEnabled[1][1]);
    EXPECT_TRUE(box.m_bPlayerEnabled[1][2]);
    EXPECT_FALSE(box.m_bPlayerEnabled[1][3]);

    // An opponent in an empty row gets the first colour still enabled there; a suit runs out.
    CBlatoGetCards other;
    other.m_nBalance = {3, -3, 0};
    other.m_nTrumpSuit = 1;
    other.m_nSuitCount = {0, 5, 0, 2, 5};
    other.m_nRadioColour.fill(-1);
    other.m_nRadioPlayer.fill(-1);
    other.m_nRadioPlayer[1] = 0;
    other.UpdateChoices();
    EXPECT_EQ(other.m_nColour[1], 3); // clubs trump, no diamond
    other.m_nRadioColour[2] = 2;
    other.UpdateChoices();
    EXPECT_EQ(other.m_nColour[2], 3);
    EXPECT_EQ(other.m_nPlayer[2], 1);
    EXPECT_FALSE(other.m_bColourEnabled[3][3]); // both hearts asked for
    EXPECT_TRUE(other.m_bColourEnabled[3][1]);
    EXPECT_TRUE(other.m_bColourEnabled[4][3]);
}

TEST_F(Bidding, ExchangeBoxFillsRowsFromClicksAndCancelRequestsNothing) {
    CBlatoGetCards box;
    Example(box);
    box.m_strPlayer2 = "Ivan";
    box.m_strPlayer3 = "Maria";
    std::string shown, name;
    bool row3 = true, secondOpponent = true;
    testkit::Script().Do(CBlatoGetCards::IDD, [&](CDialog& d) {
        d.ClickControl(CBlatoGetCards::ColourId(1, 1));
        shown = d.GetDlgItemText(CBlatoGetCards::IDC_BALANCE2);
        name = d.GetDlgItemText(CBlatoGetCards::IDC_PLAYER2);
        row3 = Enabled(d, CBlatoGetCards::ColourId(3, 1));
        secondOpponent = Enabled(d, CBlatoGetCards::PlayerId(1, 2));
        d.ClickControl(IDOK);
    });
    EXPECT_EQ(box.DoModal(), IDOK);
    EXPECT_EQ(shown, "-1");
    EXPECT_EQ(name, "Ivan");
    EXPECT_FALSE(row3);
    EXPECT_FALSE(secondOpponent);
    EXPECT_EQ(box.m_nColour[1], 1);
    EXPECT_EQ(box.m_nPlayer[1], 1);
    EXPECT_EQ(box.m_nColour[2], 0);

    // Every opening starts empty; the closed table ends it with Cancel.
    bool empty = false;
    testkit::Script().Do(CBlatoGetCards::IDD, [&](CDialog& d) {
        empty = d.IsDlgButtonChecked(CBlatoGetCards::ColourId(1, 1)) == BST_UNCHECKED && box.m_nColour[1] == 0;
        box.Close();
    });
    EXPECT_EQ(box.DoModal(), IDCANCEL);
    EXPECT_TRUE(empty);
}

// ---- blinds ----------------------------------------------------------------------------------------

TEST_F(Bidding, BlindsOfferWhatTheChipsCoverAndPreselectByTheSameMeasure) {
    struct Case {
        const char* game;
        float chips;
        std::vector<std::string> offered;
        const char* preselected;
        float stake; // OK on the preselected entry
    };
    const std::vector<Case> cases = {
        {"Poker Texas Hold em", 10, {"0.01/0.02"}, "0.01/0.02", 0.02f},
        {"Draw Poker", 300, {"0.50/1.00", "0.05/0.10", "0.01/0.02"}, "0.05/0.10", 0.10f},
        {"Poker Omaha Hi", 500, {"0.50/1.00", "0.05/0.10", "0.01/0.02"}, "0.50/1.00", 1.0f},
        {"Poker Texas Hold em", 25000, {"50/100", "5/10", "0.50/1.00", "0.05/0.10", "0.01/0.02"}, "0.50/1.00", 1.0f},
        {"Svara", 250, {"100/1.00", "10/0.10", "1.00/0.01"}, "100/1.00", 1.0f},
        {"Svara", 20, {"10/0.10", "1.00/0.01"}, "10/0.10", 0.10f},
        {"Svara", 0, {"1.00/0.01"}, "1.00/0.01", 0.01f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.game) + " " + std::to_string(c.chips));
        EXPECT_EQ(CBlinds::Offered(c.game, c.chips), c.offered);
        EXPECT_EQ(CBlinds::Preselected(c.game, c.chips), c.preselected);
        CBlinds box;
        box.m_strGame = c.game;
        box.m_fChips = c.chips;
        int count = 0;
        std::string selected, label;
        testkit::Script().Do(CBlinds::IDD, [&](CDialog& d) {
            auto* combo = d.Item<CComboBox>(CBlinds::IDC_STAKES);
            count = combo->GetCount();
            selected = combo->GetLBText(combo->GetCurSel());
            label = d.GetDlgItemText(CBlinds::IDC_STAKE_LABEL);
            d.PressEnter();
        });
        EXPECT_EQ(box.DoModal(), IDOK);
        EXPECT_EQ(count, static_cast<int>(c.offered.size()));
        EXPECT_EQ(selected, c.preselected);
        EXPECT_EQ(label, std::string(c.game) == "Svara" ? "Limit / Ante" : "Small Blind / Big Blind");
        EXPECT_FLOAT_EQ(box.m_fStake, c.stake);
    }
}

TEST_F(Bidding, BlindsReturnTheChosenEntryAndFallBackToThePreselectedOne) {
    EXPECT_FLOAT_EQ(CBlinds::StakeOf("Draw Poker", 300, "0.50/1.00"), 1.0f);
    EXPECT_FLOAT_EQ(CBlinds::StakeOf("Draw Poker", 300, "bogus"), 0.10f);
    EXPECT_FLOAT_EQ(CBlinds::StakeOf("Svara", 5, ""), 0.01f);

    CBlinds box;
    box.m_strGame = "Draw Poker";
    box.m_fChips = 300;
    testkit::Script().Do(CBlinds::IDD, [](CDialog& d) {
        auto* combo = d.Item<CComboBox>(CBlinds::IDC_STAKES);
        combo->SetCurSel(combo->FindStringExact(-1, "0.50/1.00"));
        d.ClickControl(IDOK);
    });
    EXPECT_EQ(box.DoModal(), IDOK);
    EXPECT_FLOAT_EQ(box.m_fStake, 1.0f);

    testkit::Script().Do(CBlinds::IDD, [](CDialog& d) {
        d.Item<CComboBox>(CBlinds::IDC_STAKES)->SetCurSel(-1);
        d.ClickControl(IDOK);
    });
    EXPECT_EQ(box.DoModal(), IDOK);
    EXPECT_FLOAT_EQ(box.m_fStake, 0.10f);

    testkit::Script().Do(CBlinds::IDD, [&](CDialog&) { box.Close(); });
    EXPECT_EQ(box.DoModal(), IDCANCEL);
    EXPECT_EQ(box.m_Combo, nullptr);
}

// ---- screenshots ----------------------------------------------------------------------------------

TEST_F(Bidding, BiddingBoxesRenderWithTheirPictures) {
    const char* keep = std::getenv("MG_KEEP_SNAPSHOTS");
    const std::string dir = keep ? std::string(keep) + "/" : std::string("/tmp/");
    {
        CDlgNaddavane box;
        box.m_nCurrentContract = 2;
        box.m_bCanDouble = true;
        EXPECT_GT(box.m_Pictures[1].m_Width, 0);
        bool saved = false;
        testkit::Script().Do(CDlgNaddavane::IDD, [&](CDialog& d) {
            saved = testkit::SaveWindowPng(d, dir + "belote_bidding.png");
            // The club picture is drawn beside its button.
            EXPECT_NE(testkit::WindowPixel(d, 21, 27) & 0xFFFFFF, testkit::WindowPixel(d, 2, 2) & 0xFFFFFF);
            d.PressEscape();
        });
        box.DoModal();
        EXPECT_TRUE(saved);
    }
    {
        CBidding_Bridge box;
        box.m_nLevel = 2;
        box.m_nStrain = 3;
        box.m_bDoubleAllowed = true;
        bool saved = false;
        testkit::Script().Do(CBidding_Bridge::IDD, [&](CDialog& d) {
            saved = testkit::SaveWindowPng(d, dir + "bridge_bidding.png");
            d.PressEscape();
        });
        box.DoModal();
        EXPECT_TRUE(saved);
    }
    {
        CDlgObiaviavaneBla box;
        box.m_bUsed = {false, true, false, false, false, false};
        bool saved = false;
        testkit::Script().Do(CDlgObiaviavaneBla::IDD, [&](CDialog& d) {
            saved = testkit::SaveWindowPng(d, dir + "trump_announcement.png");
            d.PressEscape();
        });
        box.DoModal();
        EXPECT_TRUE(saved);
    }
    {
        CBlatoGetCards box;
        Example(box);
        box.m_strPlayer2 = "Ivan";
        box.m_strPlayer3 = "Maria";
        bool saved = false;
        testkit::Script().Do(CBlatoGetCards::IDD, [&](CDialog& d) {
            d.ClickControl(CBlatoGetCards::ColourId(1, 1));
            saved = testkit::SaveWindowPng(d, dir + "card_exchange.png");
            d.PressEscape();
        });
        box.DoModal();
        EXPECT_TRUE(saved);
    }
}

} // namespace
