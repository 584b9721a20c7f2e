// The game selection and the start dialogs: the codes they return, the options they store and
// restore, what they do with damaged settings, and screenshots of two of them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "dialogs/IgraBJDlg.h"
#include "dialogs/IgraBelotDlg.h"
#include "dialogs/IgraBlatoDlg.h"
#include "dialogs/IgraBridge.h"
#include "dialogs/IgraChess.h"
#include "dialogs/IgraDominoDlg.h"
#include "dialogs/IgraMonopoly.h"
#include "dialogs/IgraNSSC.h"
#include "dialogs/IgraOKEY.h"
#include "dialogs/IgraPoker.h"
#include "dialogs/IgraSantaseDlg.h"
#include "dialogs/IgraSvara.h"
#include "dialogs/IgraTabla.h"
#include "dialogs/IzborNaIgra.h"
#include "platform/Profile.h"
#include "platform/testkit/TestKit.h"
#include "res/Resources.h"
#include "tests/dialogs/DialogItems.h"

namespace {

class Selection : public ::testing::Test {
protected:
    void SetUp() override { res::RegisterAll(); }
};

std::string Opt(const std::string& key) { return platform::GetProfileString("Options", key, "<none>"); }

// Runs a dialog with one scripted action and returns what DoModal returned.
int RunWith(CDialog& dlg, std::function<void(CDialog&)> act) {
    testkit::Script().Do(dlg.TemplateId(), std::move(act));
    const int r = dlg.DoModal();
    EXPECT_TRUE(testkit::Script().abandoned.empty());
    return r;
}

// ---- game selection ---------------------------------------------------------------------------------

TEST_F(Selection, EveryGameButtonEndsWithOkAndItsCode) {
    const std::vector<std::pair<int, int>> cases = {{1000, 1},  {1084, 6},  {1004, 2},  {1030, 3},  {1085, 7},
                                                    {1091, 14}, {1092, 15}, {1083, 5},  {1088, 11}, {1087, 10},
                                                    {1197, 9},  {1090, 13}, {1086, 8}};
    CIzborNaIgra dlg;
    for (const auto& [id, code] : cases) {
        SCOPED_TRACE(id);
        EXPECT_EQ(CIzborNaIgra::CodeOfButton(id), code);
        dlg.m_nSelectedGame = -1;
        EXPECT_EQ(RunWith(dlg, [id](CDialog& d) { EXPECT_TRUE(d.ClickControl(id)); }), IDOK);
        EXPECT_EQ(dlg.m_nSelectedGame, code);
    }
    // No button gives the codes that nothing may produce.
    for (const auto& b : CIzborNaIgra::Buttons())
        EXPECT_TRUE(b.code != 4 && (b.code < 16 || b.code > 19)) << b.id;
    EXPECT_EQ(CIzborNaIgra::CodeOfButton(CIzborNaIgra::IDC_EXIT), 0);
}

TEST_F(Selection, BottomButtonRegistersOnlyAMachineWithoutAccountAndServer) {
    struct Case {
        int accounts;
        const char* server;
        const char* caption;
        int result;
    };
    const Case cases[] = {{0, "", "Registration", IDOK}, {0, "Main", "Exit", IDCANCEL},
                          {2, "", "Exit", IDCANCEL},     {1, "Main", "Exit", IDCANCEL}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption + std::string(" ") + std::to_string(c.accounts) + c.server);
        platform::WriteProfileInt("Options", "or", c.accounts);
        platform::WriteProfileString("Options", "cserver", c.server);
        EXPECT_EQ(CIzborNaIgra::IsRegistered(), c.result == IDCANCEL);
        CIzborNaIgra dlg;
        dlg.m_nSelectedGame = 6;
        std::string caption;
        EXPECT_EQ(RunWith(dlg,
                      [&](CDialog& d) {
                          caption = d.GetDlgItemText(CIzborNaIgra::IDC_EXIT);
                          d.ClickControl(CIzborNaIgra::IDC_EXIT);
                      }),
                  c.result);
        EXPECT_EQ(caption, c.caption);
        EXPECT_EQ(dlg.m_nSelectedGame, c.result == IDOK ? 20 : 6);
    }
}

TEST_F(Selection, EscapeCloseBoxAndCloseCancelOnAFreshMachineToo) {
    CIzborNaIgra dlg;
    EXPECT_EQ(RunWith(dlg, [](CDialog& d) { d.PressEscape(); }), IDCANCEL);
    EXPECT_EQ(RunWith(dlg, [](CDialog& d) { d.PressCloseBox(); }), IDCANCEL);
    EXPECT_EQ(RunWith(dlg, [&](CDialog&) { dlg.Close(); }), IDCANCEL);
    dlg.Close(); // no window: nothing happens
    EXPECT_FALSE(dlg.IsModalRunning());
}

TEST_F(Selection, ChessStaysHiddenAndEnterPressesOnlyTheFocusedButton) {
    CIzborNaIgra dlg;
    EXPECT_EQ(RunWith(dlg,
                  [](CDialog& d) {
                      EXPECT_FALSE(d.ClickControl(CIzborNaIgra::IDC_CHESS));
                      EXPECT_FALSE(Visible(d, CIzborNaIgra::IDC_CHESS));
                      EXPECT_EQ(d.GetFocusedControl(), 1000);
                      d.GotoDlgCtrl(1085);
                      d.PressEnter();
                  }),
              IDOK);
    EXPECT_EQ(dlg.m_nSelectedGame, 7);
    // Enter with no button to press ends the selection with OK and leaves the code as it was.
    EXPECT_EQ(RunWith(dlg, [](CDialog& d) { d.OnClicked(IDOK); }), IDOK);
    EXPECT_EQ(dlg.m_nSelectedGame, 7);
}

TEST_F(Selection, TooltipsNameTheGamesAndTheRegistration) {
    EXPECT_EQ(CIzborNaIgra::ToolTipOf(1000), "Game Belote ( 2, 3 and 4 Players )");
    EXPECT_EQ(CIzborNaIgra::ToolTipOf(1083), "Game Backgammon, Backgammon - Tapa, Backgammon - Gulbara");
    EXPECT_EQ(CIzborNaIgra::ToolTipOf(1084), "Game Bridge Rubber, Duplicate Bridge");
    EXPECT_EQ(CIzborNaIgra::ToolTipOf(1030), "Game Sergeant Major (3-5-8)");
    EXPECT_EQ(CIzborNaIgra::ToolTipOf(1089), "Game Chess");
    EXPECT_EQ(CIzborNaIgra::ToolTipOf(1086), "");
}

// ---- the family ---------------------------------------------------------------------------------------

TEST_F(Selection, ExitEscapeAndCloseBoxCancelEveryStartDialogAndStoreNothing) {
    CIgraBelotDlg belot;
    CIgraSantaseDlg santase;
    CIgraBlatoDlg blato;
    CIgraTabla tabla;
    CIgraBridge bridge;
    CIgraPoker poker;
    CIgraDominoDlg domino;
    CIgraOKEY okey;
    CIgraNSSC nssc;
    CIgraChess chess;
    CIgraMonopoly monopoly;
    CIgraSvara svara;
    CIgraBJDlg bj;
    CStartDialog* all[] = {&belot, &santase, &blato, &tabla, &bridge, &poker, &domino,
                           &okey,  &nssc,    &chess, &monopoly, &svara, &bj};
    for (CStartDialog* d : all) {
        SCOPED_TRACE(d->TemplateId());
        const bool ownExit = d == &belot || d == &poker;
        const int exitId = ownExit ? startdlg::IDC_EXIT : IDCANCEL;
        EXPECT_EQ(RunWith(*d, [&](CDialog& w) { EXPECT_TRUE(w.ClickControl(exitId)); }), IDCANCEL);
        EXPECT_EQ(RunWith(*d, [](CDialog& w) { w.PressEscape(); }), IDCANCEL);
        EXPECT_EQ(RunWith(*d, [](CDialog& w) { w.PressCloseBox(); }), IDCANCEL);
    }
    EXPECT_EQ(Opt("sel_online"), "<none>");
    EXPECT_EQ(Opt("belot_players"), "<none>");
}

TEST_F(Selection, ThreeButtonDialogsGiveOneLocallyAndThreeOnlineWithTheirTitle) {
    CIgraSantaseDlg santase;
    CIgraOKEY okey;
    CIgraNSSC nssc;
    CIgraChess chess;
    CIgraMonopoly monopoly;
    const std::pair<CSimpleStartDialog*, const char*> cases[] = {{&santase, "Schnapsen (66)"},
                                                                 {&okey, "OKEY"},
                                                                 {&nssc, "Ludo"},
                                                                 {&chess, "Chess"},
                                                                 {&monopoly, "Monopoly"}};
    for (const auto& [d, title] : cases) {
        SCOPED_TRACE(title);
        testkit::TempSettings settings;
        EXPECT_EQ(RunWith(*d, [](CDialog& w) { w.ClickControl(startdlg::IDC_LOCAL_GAME); }), IDOK);
        EXPECT_EQ(d->m_nResult, 1);
        EXPECT_EQ(Opt("sel_online"), "<none>");
        EXPECT_EQ(RunWith(*d, [](CDialog& w) { w.ClickControl(startdlg::IDC_ONLINE_GAME); }), IDOK);
        EXPECT_EQ(d->m_nResult, 3);
        EXPECT_EQ(Opt("sel_online"), title);
        // The focus starts on Exit, and Enter there leaves.
        EXPECT_EQ(RunWith(*d,
                      [](CDialog& w) {
                          EXPECT_EQ(w.GetFocusedControl(), IDCANCEL);
                          w.PressEnter();
                      }),
                  IDCANCEL);
    }
}

// ---- Belote ---------------------------------------------------------------------------------------------

TEST_F(Selection, BeloteReadsItsStoredCountWithFourForAnythingElse) {
    const std::pair<const char*, int> cases[] = {{nullptr, 2}, {"2", 0}, {"3", 1}, {"4", 2},
                                                 {"1", 2},     {"7", 2}, {"x", 2}};
    for (const auto& [stored, index] : cases) {
        SCOPED_TRACE(stored ? stored : "missing");
        testkit::TempSettings settings;
        if (stored) platform::WriteProfileString("Options", "belot_players", stored);
        EXPECT_EQ(CIgraBelotDlg::StoredPlayers(), index);
    }
}

TEST_F(Selection, BeloteResultsAndOnlineTitlesFollowTheCount) {
    struct Case {
        int radio, button, result;
        const char* online;
    };
    const Case cases[] = {{1010, 1003, 1, nullptr}, {1011, 1003, 2, nullptr}, {1012, 1003, 3, nullptr},
                          {1010, 1002, 7, "Belote 2 Players"}, {1011, 1002, 8, "Belote 3 Players"},
                          {1012, 1002, 9, "Belote 4 Players"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        testkit::TempSettings settings;
        CIgraBelotDlg dlg;
        EXPECT_EQ(RunWith(dlg,
                      [&](CDialog& w) {
                          w.ClickControl(c.radio);
                          w.ClickControl(c.button);
                      }),
                  IDOK);
        EXPECT_EQ(dlg.m_nResult, c.result);
        EXPECT_EQ(Opt("sel_online"), c.online ? c.online : "<none>");
        EXPECT_EQ(platform::GetProfileInt("Options", "belot_players", 0), c.radio - 1010 + 2);
    }
}

TEST_F(Selection, BeloteCountPressedBeforeExitIsStoredAndSelectedNextTime) {
    CIgraBelotDlg dlg;
    EXPECT_EQ(RunWith(dlg,
                  [](CDialog& w) {
                      EXPECT_EQ(w.GetCheckedRadioButton(1010, 1012), 1012); // nothing stored: four
                      EXPECT_EQ(w.GetFocusedControl(), startdlg::IDC_LOCAL_GAME);
                      w.ClickControl(1011);
                      w.ClickControl(startdlg::IDC_EXIT);
                  }),
              IDCANCEL);
    EXPECT_EQ(platform::GetProfileInt("Options", "belot_players", 0), 3);
    int checked = 0;
    RunWith(dlg, [&](CDialog& w) {
        checked = w.GetCheckedRadioButton(1010, 1012);
        w.PressEscape();
    });
    EXPECT_EQ(checked, 1011);
}

TEST_F(Selection, EnterOnARadioButtonStartsTheShownGameNotAnEarlierCode) {
    CIgraBelotDlg dlg;
    EXPECT_EQ(RunWith(dlg, [](CDialog& w) { w.ClickControl(startdlg::IDC_ONLINE_GAME); }), IDOK);
    EXPECT_EQ(dlg.m_nResult, 9);
    EXPECT_EQ(RunWith(dlg,
                  [](CDialog& w) {
                      w.ClickControl(1010);
                      w.GotoDlgCtrl(1010);
                      w.PressEnter();
                  }),
              IDOK);
    EXPECT_EQ(dlg.m_nResult, 1);

    // The poker dialog opens with the focus on a variant button.
    CIgraPoker poker;
    EXPECT_EQ(RunWith(poker, [](CDialog& w) { w.ClickControl(startdlg::IDC_ONLINE_GAME); }), IDOK);
    EXPECT_EQ(poker.m_nResult, 2);
    EXPECT_EQ(RunWith(poker,
                  [](CDialog& w) {
                      EXPECT_EQ(w.GetFocusedControl(), CIgraPoker::IDC_HOLDEM);
                      w.PressEnter();
                  }),
              IDOK);
    EXPECT_EQ(poker.m_nResult, 1);
    EXPECT_EQ(poker.m_nPlayers, 8);
}

// ---- Sergeant Major, Backgammon, Bridge -----------------------------------------------------------

TEST_F(Selection, SergeantMajorLengthComesFromTheStoredValue) {
    const std::pair<int, int> cases[] = {{15, 15}, {9, 9}, {21, 21}, {0, 15}, {10, 15}, {-9, 15}};
    for (const auto& [stored, rounds] : cases) {
        SCOPED_TRACE(stored);
        EXPECT_EQ(CIgraBlatoDlg::RoundsOf(CIgraBlatoDlg::TypeOf(stored)), rounds);
    }
    platform::WriteProfileInt("Options", "blato_type", 21);
    CIgraBlatoDlg dlg;
    std::string nine;
    EXPECT_EQ(RunWith(dlg,
                  [&](CDialog& w) {
                      EXPECT_EQ(w.GetCheckedRadioButton(1010, 1012), 1012);
                      nine = w.GetDlgItemText(1011);
                      w.ClickControl(1011);
                      w.ClickControl(startdlg::IDC_LOCAL_GAME);
                  }),
              IDOK);
    EXPECT_EQ(nine, "9 Round");
    EXPECT_EQ(dlg.m_nResult, 1);
    EXPECT_EQ(dlg.m_nRounds, 9);
    EXPECT_EQ(platform::GetProfileInt("Options", "blato_type", 0), 9);
}

TEST_F(Selection, BackgammonVariantsGiveTheirResultsAndOnlineTitles) {
    EXPECT_EQ(CIgraTabla::VariantOf("Backgammon - Gulbara"), 2);
    EXPECT_EQ(CIgraTabla::VariantOf("Backgammon 3 in 1"), 3);
    EXPECT_EQ(CIgraTabla::VariantOf("Nardy"), 0);
    CIgraTabla dlg;
    std::string three;
    EXPECT_EQ(RunWith(dlg,
                  [&](CDialog& w) {
                      EXPECT_EQ(w.GetCheckedRadioButton(1190, 1193), 1190);
                      three = w.GetDlgItemText(1193);
                      w.ClickControl(1192);
                      w.ClickControl(startdlg::IDC_ONLINE_GAME);
                  }),
              IDOK);
    EXPECT_EQ(three, "Backgammon 3 in 1");
    EXPECT_EQ(dlg.m_nResult, 7);
    EXPECT_EQ(Opt("sel_online"), "Backgammon - Gulbara");
    EXPECT_EQ(RunWith(dlg, [](CDialog& w) { w.ClickControl(startdlg::IDC_LOCAL_GAME); }), IDOK);
    EXPECT_EQ(dlg.m_nResult, 3);
    // A damaged setting opens on Classic.
    platform::WriteProfileString("Options", "sel_tabla", "Nardy");
    EXPECT_EQ(RunWith(dlg, [](CDialog& w) { w.ClickControl(startdlg::IDC_LOCAL_GAME); }), IDOK);
    EXPECT_EQ(dlg.m_nResult, 1);
}

TEST_F(Selection, BridgeScoringGivesRubberOrDuplicateLocallyAndOnline) {
    CIgraBridge dlg;
    EXPECT_EQ(RunWith(dlg, [](CDialog& w) { w.ClickControl(startdlg::IDC_LOCAL_GAME); }), IDOK);
    EXPECT_EQ(dlg.m_nResult, 1);
    EXPECT_EQ(RunWith(dlg,
                  [](CDialog& w) {
                      w.ClickControl(CIgraBridge::IDC_DUPLICATE);
                      w.ClickControl(startdlg::IDC_ONLINE_GAME);
                  }),
              IDOK);
    EXPECT_EQ(dlg.m_nResult, 4);
    EXPECT_EQ(Opt("sel_online"), "Duplicate Bridge");
    EXPECT_EQ(Opt("sel_bridge"), "Duplicate Bridge");
    EXPECT_EQ(RunWith(dlg, [](CDialog& w) { w.ClickControl(startdlg::IDC_LOCAL_GAME); }), IDOK);
    EXPECT_EQ(dlg.m_nResult, 2);
    platform::WriteProfileString("Options", "sel_bridge", "Chicago");
    EXPECT_EQ(RunWith(dlg, [](CDialog& w) { w.ClickControl(startdlg::IDC_LOCAL_GAME); }), IDOK);
    EXPECT_EQ(dlg.m_nResult, 1);
}

// ---- Domino, Svara, Black Jack ---------------------------------------------------------------------

TEST_F(Selection, DominoKeepsItsChoiceForTheRunAndOffersNoThreePlayers) {
    CIgraDominoDlg dlg;
    EXPECT_EQ(RunWith(dlg,
                  [](CDialog& w) {
                      EXPECT_FALSE(Visible(w, 1194));
                      EXPECT_FALSE(w.ClickControl(1194));
                      w.ClickControl(1195);
                      w.ClickControl(CIgraDominoDlg::IDC_TILES9);
                      w.ClickControl(startdlg::IDC_ONLINE_GAME);
                  }),
              IDOK);
    EXPECT_EQ(dlg.m_nResult, 7);
    EXPECT_EQ(Opt("sel_online"), "Domino 2 Players");
    int resultAtOpen = 0;
    EXPECT_EQ(RunWith(dlg,
                  [&](CDialog& w) {
                      resultAtOpen = static_cast<CStartDialog&>(w).m_nResult;
                      EXPECT_EQ(w.GetCheckedRadioButton(1193, 1195), 1195);
                      w.ClickControl(startdlg::IDC_LOCAL_GAME);
                  }),
              IDOK);
    EXPECT_EQ(resultAtOpen, 3);
    EXPECT_EQ(dlg.m_nResult, 3);
    EXPECT_EQ(dlg.m_nTiles, 1);
    // A fresh dialog (a new run) opens on two players and the 0-6 set.
    CIgraDominoDlg fresh;
    EXPECT_EQ(RunWith(fresh, [](CDialog& w) { w.ClickControl(startdlg::IDC_LOCAL_GAME); }), IDOK);
    EXPECT_EQ(fresh.m_nResult, 1);
    EXPECT_EQ(fresh.m_nTiles, 0);
}

TEST_F(Selection, SvaraStoresEachCountAndFallsBackToTenPlayers) {
    const std::pair<const char*, int> cases[] = {{nullptr, 8}, {"2/2", 0}, {"4/4", 2}, {"6/6", 4},
                                                 {"10/10", 8}, {"3/3", 8}, {"", 8}};
    for (const auto& [stored, index] : cases) {
        SCOPED_TRACE(stored ? stored : "missing");
        testkit::TempSettings settings;
        if (stored) platform::WriteProfileString("Options", "svara_players", stored);
        CIgraSvara dlg;
        EXPECT_EQ(RunWith(dlg,
                      [](CDialog& w) {
                          EXPECT_TRUE(Visible(w, startdlg::IDC_ONLINE_GAME));
                          EXPECT_FALSE(Enabled(w, startdlg::IDC_ONLINE_GAME));
                          w.ClickControl(startdlg::IDC_LOCAL_GAME);
                      }),
                  IDOK);
        EXPECT_EQ(dlg.m_nResult, 1);
        EXPECT_EQ(dlg.m_nPlayers, index);
    }
    CIgraSvara dlg;
    RunWith(dlg, [](CDialog& w) {
        w.ClickControl(1014);
        EXPECT_EQ(Opt("svara_players"), "6/6");
        w.ClickControl(1010);
        w.PressEscape();
    });
    EXPECT_EQ(Opt("svara_players"), "2/2");
}

TEST_F(Selection, BlackJackAlwaysSeatsSixAndOffersNoOnlineGame) {
    CIgraBJDlg dlg;
    EXPECT_EQ(RunWith(dlg,
                  [](CDialog& w) {
                      EXPECT_FALSE(Visible(w, startdlg::IDC_ONLINE_GAME));
                      EXPECT_FALSE(Visible(w, startdlg::IDC_PLAYERS_BOX));
                      EXPECT_EQ(w.GetFocusedControl(), startdlg::IDC_LOCAL_GAME);
                      w.PressEnter();
                  }),
              IDOK);
    EXPECT_EQ(dlg.m_nResult, 1);
    EXPECT_EQ(dlg.m_nPlayers, 4);
}

// ---- Poker ------------------------------------------------------------------------------------------------

TEST_F(Selection, PokerOffersTwoSixTenForHoldemAndTwoFourSixForDraw) {
    struct Case {
        int type, index, offered;
    };
    const Case cases[] = {{0, 0, 0}, {0, 2, 8}, {0, 4, 4}, {0, 8, 8},  {0, -1, 8}, {1, 8, 8}, {1, 3, 8},
                          {2, 0, 0}, {2, 2, 2}, {2, 4, 4}, {2, 8, 4}, {2, -1, 4}, {2, 6, 4}};
    for (const Case& c : cases)
        EXPECT_EQ(CIgraPoker::OfferedCount(c.type, c.index), c.offered) << c.type << " " << c.index;

    CIgraPoker dlg;
    EXPECT_EQ(RunWith(dlg,
                  [](CDialog& w) {
                      EXPECT_EQ(w.GetCheckedRadioButton(1222, 1223), 1222);
                      EXPECT_EQ(w.GetCheckedRadioButton(1010, 1018), 1018);
                      EXPECT_FALSE(Visible(w, 1012));
                      EXPECT_TRUE(Visible(w, 1018));
                      w.ClickControl(CIgraPoker::IDC_DRAW);
                      EXPECT_EQ(w.GetCheckedRadioButton(1010, 1018), 1014);
                      EXPECT_TRUE(Visible(w, 1012));
                      EXPECT_FALSE(Visible(w, 1018));
                      // "6" moved to where "10" was, "4" sits where "6" was.
                      CRect six = w.GetDlgItem(1014)->GetWindowRect();
                      CRect four = w.GetDlgItem(1012)->GetWindowRect();
                      EXPECT_GT(six.left, four.right);
                      w.ClickControl(1012);
                      w.ClickControl(startdlg::IDC_LOCAL_GAME);
                  }),
              IDOK);
    EXPECT_EQ(dlg.m_nResult, 4);
    EXPECT_EQ(dlg.m_nPlayers, 2);
    EXPECT_EQ(Opt("pokerd_players"), "4/4");
    EXPECT_EQ(Opt("poker_players"), "<none>");
    EXPECT_EQ(Opt("sel_poker"), "Draw Poker");
}

TEST_F(Selection, PokerVariantsKeepTheirOwnCounts) {
    CIgraPoker dlg;
    RunWith(dlg, [](CDialog& w) {
        w.ClickControl(CIgraPoker::IDC_OMAHA);
        w.ClickControl(1010);
        w.ClickControl(CIgraPoker::IDC_HOLDEM);
        w.ClickControl(1014);
        w.ClickControl(startdlg::IDC_EXIT);
    });
    int variant = 0, count = 0, omahaCount = 0;
    RunWith(dlg, [&](CDialog& w) {
        variant = w.GetCheckedRadioButton(1222, 1223);
        count = w.GetCheckedRadioButton(1010, 1018);
        w.ClickControl(CIgraPoker::IDC_OMAHA);
        omahaCount = w.GetCheckedRadioButton(1010, 1018);
        w.ClickControl(startdlg::IDC_ONLINE_GAME);
    });
    EXPECT_EQ(variant, 1222);
    EXPECT_EQ(count, 1014);
    EXPECT_EQ(omahaCount, 1010);
    EXPECT_EQ(dlg.m_nResult, 2);
    EXPECT_EQ(Opt("sel_online"), "Poker Omaha Hi");
    // Online with Draw Poker leaves the online title alone.
    RunWith(dlg, [](CDialog& w) {
        w.ClickControl(CIgraPoker::IDC_DRAW);
        w.ClickControl(startdlg::IDC_ONLINE_GAME);
    });
    EXPECT_EQ(dlg.m_nResult, 2);
    EXPECT_EQ(Opt("sel_online"), "Poker Omaha Hi");
}

TEST_F(Selection, DrawPokerNeverHandsOnACountItDoesNotOffer) {
    // Stored counts that Draw Poker does not offer, at the first showing and through the variant button.
    for (const char* stored : {"10/10", "8/8", "junk"}) {
        SCOPED_TRACE(stored);
        testkit::TempSettings settings;
        platform::WriteProfileString("Options", "pokerd_players", stored);
        platform::WriteProfileString("Options", "sel_poker", "Draw Poker");
        CIgraPoker dlg;
        RunWith(dlg, [](CDialog& w) { w.ClickControl(startdlg::IDC_LOCAL_GAME); });
        EXPECT_EQ(dlg.m_nResult, 4);
        EXPECT_EQ(dlg.m_nPlayers, 4);

        platform::WriteProfileString("Options", "sel_poker", "Poker Texas Hold em");
        RunWith(dlg, [](CDialog& w) {
            EXPECT_EQ(w.GetCheckedRadioButton(1010, 1018), 1018);
            w.ClickControl(CIgraPoker::IDC_DRAW);
            w.PressEnter();
        });
        EXPECT_EQ(dlg.m_nResult, 4);
        EXPECT_EQ(dlg.m_nPlayers, 4);
    }
    // A variant nobody knows opens on Hold'em.
    platform::WriteProfileString("Options", "sel_poker", "Stud");
    CIgraPoker dlg;
    RunWith(dlg, [](CDialog& w) { w.ClickControl(startdlg::IDC_LOCAL_GAME); });
    EXPECT_EQ(dlg.m_nResult, 1);
    EXPECT_EQ(dlg.m_nPlayers, 8);
}

// ---- how they look ------------------------------------------------------------------------------------

TEST_F(Selection, ScreenshotsOfTheSelectionAndThePokerDialog) {
    CIzborNaIgra sel;
    RunWith(sel, [](CDialog& w) {
        EXPECT_TRUE(testkit::SaveWindowPng(w, "/tmp/mg-selection.png"));
        w.PressEscape();
    });
    CIgraPoker poker;
    RunWith(poker, [](CDialog& w) {
        EXPECT_TRUE(testkit::SaveWindowPng(w, "/tmp/mg-poker.png"));
        w.ClickControl(CIgraPoker::IDC_DRAW);
        EXPECT_TRUE(testkit::SaveWindowPng(w, "/tmp/mg-poker-draw.png"));
        w.PressEscape();
    });
    // The start dialogs whose layout is ours.
    CIgraBelotDlg belot;
    CIgraBlatoDlg blato;
    CIgraTabla tabla;
    CIgraBridge bridge;
    CIgraDominoDlg domino;
    CIgraSvara svara;
    CIgraBJDlg bj;
    CIgraMonopoly monopoly;
    CIgraNSSC nssc;
    for (CDialog* d : std::initializer_list<CDialog*>{&belot, &blato, &tabla, &bridge, &domino, &svara, &bj,
                                                       &monopoly, &nssc}) {
        const std::string path = "/tmp/mg-start-" + std::to_string(d->TemplateId()) + ".png";
        RunWith(*d, [&](CDialog& w) {
            EXPECT_TRUE(testkit::SaveWindowPng(w, path));
            w.PressEscape();
        });
    }
}

} // namespace
