// The bridge table's drawing, mouse input, bidding box offers and turn clock: which card a click
// plays, what the cursor shows, what the box offers in each auction state, the clock's expiry on the
// manual clock, the pause, the player pages, and what a paint shows on an offscreen DC.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "games/bridge/Bridge.h"
#include "platform/DC.h"
#include "platform/Profile.h"
#include "platform/System.h"
#include "platform/testkit/TestKit.h"
#include "res/Resources.h"
#include "tests/games/FakeGameHost.h"
#include "tests/games/TablePixels.h"
#include "tests/support/Index.h"

namespace {

bool Inside(const CRect& r, CPoint p) {
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}
CPoint Centre(const CRect& r) {
    return CPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

class BridgeDrawTable : public ::testing::Test {
protected:
    void SetUp() override {
        testkit::ResetAll();
        res::RegisterAll();
        game = std::make_unique<CBridge>(1);
        game->SetView(&host);
        game->StartLocalGame();
        game->m_RunDialog = [this](CDialog& d) {
            ++dialogs;
            return onDialog ? onDialog(d) : IDOK;
        };
        Deal();
    }

    // A fixed deal, every card at home, the auction about to start: card i of the ordered deck
    // goes to seat i mod 4 + 1, so seat 1 holds 102 106 110 114 203 207 211 302 306 310 314 403 407.
    void Deal() {
        int cards[52];
        int n[4] = {0, 0, 0, 0};
        std::vector<int> seat[4];
        for (int i = 0; i < 52; ++i)
            seat[i % 4].push_back((i / 13 + 1) * 100 + i % 13 + 2);
        for (int s = 0; s < 4; ++s)
            for (int c : seat[s])
                cards[s * 13 + n[s]++] = c;
        game->SetHands(cards);
        game->m_Dealing = false;
        for (int slot = 1; slot <= 52; ++slot)
            game->m_ItemPos[U(slot)] = game->m_HomePos[U(slot)];
        game->m_Phase = 2;
        game->DealCards(false, false);
        game->ComputeClickRects();
    }

    // The play of a contract by `declarer` in `strain`, the opening lead not yet made.
    void Play(int declarer, int strain) {
        game->NewAuction(declarer);
        game->m_Phase = 2;
        game->m_spectator = 1; // lets MakeBid take seat 1's call too
        game->MakeBid(1, strain, 0, declarer);
        for (int i = 0; i < 3; ++i)
            game->MakeBid(0, 0, 0, game->m_biddingSeat);
        game->m_spectator = 0;
        game->m_Phase = 3;
        game->StartPlay();
        game->m_Phase = 4;
        game->m_Moving = false;
    }

    void Online(bool host, bool personAt3) {
        game->m_Online = true;
        game->m_LocalGame = false;
        game->m_TableCreator = host;
        game->m_SeatPerson[3] = personAt3;
        game->m_TurnLimit = 30;
        game->m_TurnCountdown = 30;
    }

    FakeGameHost host{"Bridge"};
    std::unique_ptr<CBridge> game;
    std::function<int(CDialog&)> onDialog;
    int dialogs = 0;
};

// ---- which card a click plays --------------------------------------------------------------------

TEST_F(BridgeDrawTable, AClickOnTheVisiblePartOfACardPlaysThatCardOfTheOwnHand) {
    for (int slot = 1; slot <= 13; ++slot) {
        SCOPED_TRACE(slot);
        Deal();
        Play(4, 5); // seat 1 leads against no trump
        const int card = game->m_hand[slot];
        const CPoint p =
            slot == 13 ? CPoint(game->m_HomePos[13].x + 50, 440) : Centre(game->m_ClickRect[U(slot)]);
        game->m_TimeoutCount = 2;
        game->OnLButtonDown(p);
        EXPECT_EQ(game->m_tableCard[1], card);
        EXPECT_EQ(game->m_TimeoutCount, 0);
    }
}

TEST_F(BridgeDrawTable, ClicksThatPlayNothing) {
    struct Case {
        const char* what;
        int declarer;
        std::function<void(CBridge&)> before;
        CPoint at;
    };
    const CPoint own = Centre(CRect(190 + 27 * 4, 407, 190 + 27 * 5, 487)); // slot 5
    const std::vector<Case> cases = {
        {"an opponent's card", 4, nullptr, CPoint(40, 120)},
        {"the partner's hand, not the dummy", 2, [](CBridge& g) { g.m_SeatOnTurn = 3; },
         CPoint(484 + 40, 40)},
        {"the own hand when seat 1 is the dummy", 3, [](CBridge& g) { g.m_SeatOnTurn = 1; }, own},
        {"a card while another one flies", 4, [](CBridge& g) { g.m_Moving = true; }, own},
        {"not seat 1's turn", 1, nullptr, own},
        {"a card of another suit while holding the led suit", 2,
         [](CBridge& g) {
             g.PlayCard(27); // seat 3 leads its lowest club
             g.PlayCard(40);
             g.m_Moving = false;
         },
         own}, // slot 5 holds a diamond, seat 1 has clubs
        {"a watcher", 4, [](CBridge& g) { g.m_Watching = true; }, own},
        {"outside every card", 4, nullptr, CPoint(600, 300)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Deal();
        Play(c.declarer, 5);
        if (c.before) c.before(*game);
        const int played[5] = {0, game->m_tableCard[1], game->m_tableCard[2], game->m_tableCard[3],
                               game->m_tableCard[4]};
        game->OnLButtonDown(c.at);
        for (int s = 1; s <= 4; ++s)
            EXPECT_EQ(game->m_tableCard[s], played[s]) << "seat " << s;
        game->m_Moving = false;
        game->m_Watching = false;
    }
}

TEST_F(BridgeDrawTable, ThePartnersDummyIsPlayedByItsVisibleStrips) {
    Play(1, 5); // seat 1 declares, seat 3 is the dummy
    game->m_Phase = 6;
    game->LayOutDummy();
    // The dummy to lead, so that every one of its cards may be played.
    game->m_SeatOnTurn = game->m_trickLeader = 3;
    std::vector<int> wrong;
    for (int slot = 27; slot <= 39; ++slot) {
        // Each click from the same position, taken back afterwards.
        const int card = game->m_hand[slot];
        const CPoint p = Centre(game->m_ClickRect[U(slot)]);
        std::array<int, 53> hand{};
        for (int i = 0; i <= 52; ++i)
            hand[U(i)] = game->m_hand[i];
        game->OnLButtonDown(p);
        if (game->m_tableCard[3] != card) wrong.push_back(slot);
        // Take the card back.
        for (int i = 0; i <= 52; ++i)
            game->m_hand[i] = hand[U(i)];
        game->m_tableCard[3] = 0;
        game->m_trickCard1 = 0;
        game->m_SeatOnTurn = 3;
        game->m_Moving = false;
        game->LayOutDummy();
    }
    EXPECT_TRUE(wrong.empty()) << "first slot playing another card: " << (wrong.empty() ? 0 : wrong[0]);
}

// The picture agrees with the click areas: no card drawn later covers the part of a card that
// answers its click, for the hands and for the dummy at every seat.
TEST_F(BridgeDrawTable, NoCardIsDrawnOverThePartThatAnswersAnotherCardsClick) {
    for (int dummy = 1; dummy <= 4; ++dummy) {
        SCOPED_TRACE(dummy);
        Deal();
        Play(dummy <= 2 ? dummy + 2 : dummy - 2, 4);
        game->m_Phase = 6;
        game->LayOutDummy();
        const std::array<int, 52> order = game->HandDrawOrder();
        for (std::size_t i = 0; i < order.size(); ++i) {
            const int slot = order[i];
            if (game->m_hand[slot] == 0) continue;
            const CPoint p = Centre(game->m_ClickRect[U(slot)]);
            for (std::size_t j = i + 1; j < order.size(); ++j) {
                const int later = order[j];
                if (game->m_hand[later] != 0 && Inside(game->CardRect(game->m_ItemPos[U(later)]), p))
                    ADD_FAILURE() << "slot " << later << " covers the click point of slot " << slot;
            }
        }
    }
}

// ---- the cursor ------------------------------------------------------------------------------------

TEST_F(BridgeDrawTable, CursorOverTheOwnCards) {
    using HC = CGameHost::HoverCursor;
    Play(2, 5); // seat 3 leads; then seat 4; then seat 1
    const CPoint slot5 = Centre(game->m_ClickRect[5]);
    EXPECT_EQ(game->HoverAt(slot5), HC::Wait) << "not the player's turn";
    game->PlayCard(27); // a club
    game->PlayCard(40);
    game->m_Moving = false;
    EXPECT_EQ(game->HoverAt(Centre(game->m_ClickRect[1])), HC::Hand) << "a club may follow";
    EXPECT_EQ(game->HoverAt(slot5), HC::No) << "a diamond may not";
    EXPECT_EQ(game->HoverAt(CPoint(40, 130)), HC::None) << "an opponent's card";
    // The pause button answers online, with another person at the table, until it is used.
    const CPoint button(680, 485);
    EXPECT_EQ(game->HoverBeforeCommon(button), HC::None) << "a local game";
    Online(true, true);
    EXPECT_EQ(game->HoverBeforeCommon(button), HC::Hand);
    EXPECT_TRUE(game->ExtraTimeReady());
    game->m_ExtraTimeUsed = 1;
    EXPECT_EQ(game->HoverBeforeCommon(button), HC::None) << "used";
    game->m_Watching = true;
    EXPECT_EQ(game->HoverAt(slot5), HC::None) << "a watcher";
    game->m_Watching = false;
    game->m_Phase = 2;
    EXPECT_EQ(game->HoverAt(slot5), HC::None) << "the auction";
}

// ---- the bidding box ------------------------------------------------------------------------------

TEST_F(BridgeDrawTable, TheBiddingBoxOffersWhatTheAuctionAllowsSeatOne) {
    struct Case {
        const char* what;
        int dealer;
        std::vector<BridgeCall> calls; // from the dealer on, up to seat 1's turn
        bool dbl, redbl;
        int level, strain;
    };
    const BridgeCall P{}, X{0, 0, 1}, XX{0, 0, 2};
    auto bid = [](int level, int strain) { return BridgeCall{level, strain, 0}; };
    const std::vector<Case> cases = {
        {"the opening call", 1, {}, false, false, 0, 0},
        {"an opponent opened directly before", 4, {bid(1, 3)}, true, false, 1, 3},
        {"seat 2 bid, seats 3 and 4 passed", 2, {bid(2, 1), P, P}, true, false, 2, 1},
        {"the partner bid", 3, {bid(1, 5), P}, false, false, 1, 5},
        {"own bid doubled, two passes", 1, {bid(1, 4), X, P, P}, false, true, 1, 4},
        {"the partner's bid doubled directly before", 3, {bid(2, 2), X}, false, true, 2, 2},
        {"the partner doubled", 2, {bid(3, 3), X, P}, false, false, 3, 3},
        {"the opponents redoubled", 2, {bid(3, 3), P, P, X, XX, P, P}, false, false, 3, 3},
        {"an opponent's bid after the partner's double", 2, {bid(1, 2), X, bid(2, 2)}, true, false, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game->NewAuction(c.dealer);
        game->m_Phase = 2;
        game->m_spectator = 1;
        for (const BridgeCall& call : c.calls)
            game->MakeBid(call.level, call.strain, call.call, game->m_biddingSeat);
        game->m_spectator = 0;
        ASSERT_EQ(game->m_biddingSeat, 1);
        bool dbl = !c.dbl, redbl = !c.redbl;
        int level = -1, strain = -1;
        onDialog = [&](CDialog& d) {
            auto& box = dynamic_cast<CBidding_Bridge&>(d);
            dbl = box.m_bDoubleAllowed;
            redbl = box.m_bRedoubleAllowed;
            level = box.m_nLevel;
            strain = box.m_nStrain;
            return IDOK;
        };
        game->AskPlayerCall();
        EXPECT_EQ(dbl, c.dbl);
        EXPECT_EQ(redbl, c.redbl);
        EXPECT_EQ(level, c.level);
        EXPECT_EQ(strain, c.strain);
    }
}

// The real box, run by the auction step: its Double button is on after an opponent's bid, and
// the call it gives is applied as seat 1's double.
TEST_F(BridgeDrawTable, TheBoxRunByTheAuctionStepGivesTheCallItOffers) {
    game->m_RunDialog = nullptr;
    game->NewAuction(4);
    game->m_Phase = 2;
    game->MakeBid(1, 3, 0, 4);
    bool doubleOn = false, redoubleOn = true;
    testkit::Script().Do(CBidding_Bridge::IDD, [&](CDialog& d) {
        doubleOn = d.GetDlgItem(CBidding_Bridge::IDC_DOUBLE)->IsWindowEnabled();
        redoubleOn = d.GetDlgItem(CBidding_Bridge::IDC_REDOUBLE)->IsWindowEnabled();
        d.ClickControl(CBidding_Bridge::IDC_DOUBLE);
    });
    game->BiddingStep();
    EXPECT_TRUE(doubleOn);
    EXPECT_FALSE(redoubleOn);
    ASSERT_EQ(game->m_bidCount, 2);
    EXPECT_EQ(game->m_bidHistory[1], 1100);
    EXPECT_EQ(game->m_doubled, 1);
}

// ---- the turn clock -------------------------------------------------------------------------------

// A window whose timers run the table's steps, as the view's do.
struct ClockView : CWnd {
    CBridge* game = nullptr;
    void OnTimer(unsigned id) override {
        if (id == CGameHost::kTurnClockTimer) game->TurnClockTick();
        if (id == CGameHost::kBiddingTimer) game->BiddingStep();
    }
};

TEST_F(BridgeDrawTable, RunningOutOfTimeInTheBoxPassesAndGivesTheNextCallHalfAsLongAgain) {
    game->m_RunDialog = nullptr;
    Online(true, true);
    game->NewAuction(4);
    game->m_Phase = 2;
    game->MakeBid(0, 0, 0, 4); // seat 4, a computer, passes: seat 1 is to call
    ASSERT_EQ(game->m_biddingSeat, 1);
    game->m_TurnCountdown = 30;
    host.sent.clear();
    ClockView view;
    view.game = game.get();
    ASSERT_TRUE(view.CreateChild(nullptr, CRect(0, 0, 10, 10), 1));
    view.SetTimer(CGameHost::kTurnClockTimer, 1000);
    int countdownAfter = -1;
    // The step opens the box and the clock ticks inside its loop until it answers it.
    view.SetTimer(CGameHost::kBiddingTimer, 100);
    testkit::Clock().Advance(200);
    view.KillTimer(CGameHost::kBiddingTimer);
    countdownAfter = game->m_TurnCountdown;
    EXPECT_EQ(testkit::Script().opened, std::vector<int>{CBidding_Bridge::IDD});
    EXPECT_TRUE(testkit::Script().abandoned.empty());
    ASSERT_EQ(game->m_bidCount, 2);
    EXPECT_EQ(game->m_bidHistory[1], 1000);
    EXPECT_EQ(game->m_biddingSeat, 2);
    EXPECT_NE(std::find(host.sent.begin(), host.sent.end(), "$|m|1000"), host.sent.end());
    EXPECT_EQ(countdownAfter, 45);
    EXPECT_GE(testkit::Clock().NowMs(), 30000u);
    EXPECT_LT(testkit::Clock().NowMs(), 32000u);
}

TEST_F(BridgeDrawTable, TheClockCountsOnlyWithAnotherPersonAndNeverForAWatcher) {
    struct Case {
        const char* what;
        bool online, hostFlag, person, pending, watching;
        bool counts;
    };
    const Case cases[] = {
        {"local game", false, false, false, false, false, false},
        {"host alone with three computers", true, true, false, false, false, false},
        {"host with a person", true, true, true, false, false, true},
        {"host with a person about to sit down", true, true, false, true, false, true},
        {"a player at another's table", true, false, false, false, false, true},
        {"a watcher", true, false, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Play(4, 5);
        game->m_Online = c.online;
        game->m_TableCreator = c.hostFlag;
        game->m_SeatPerson[3] = c.person;
        game->m_SeatPending[2] = c.pending;
        game->m_Watching = c.watching;
        game->m_TurnCountdown = 10;
        game->TurnClockTick();
        EXPECT_EQ(game->m_TurnCountdown, c.counts ? 9 : 10);
        game->m_SeatPending[2] = false;
        game->m_Watching = false;
    }
}

TEST_F(BridgeDrawTable, TheWarningSoundsAtFiveSecondsOnTheCardTurnOnly) {
    struct Case {
        const char* what;
        bool auction, soundOn;
        int from;
        bool sounds;
    };
    const Case cases[] = {
        {"card turn at 6", false, true, 6, true},
        {"card turn at 7", false, true, 7, false},
        {"sound off", false, false, 6, false},
        {"auction", true, true, 6, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Play(4, 5);
        Online(true, true);
        if (c.auction) {
            game->m_Phase = 2;
            game->m_biddingSeat = 0;
            game->m_passCount = 0;
        }
        game->m_SoundOn = c.soundOn ? 1 : 0;
        game->m_TurnCountdown = c.from;
        testkit::Sounds().played.clear();
        game->TurnClockTick();
        bool warned = false;
        for (const auto& s : testkit::Sounds().played)
            warned = warned || s.path.find("no_time.wav") != std::string::npos;
        EXPECT_EQ(warned, c.sounds);
    }
}

TEST_F(BridgeDrawTable, AtZeroTheClockPassesOnlyWithTheBoxOpenAndClosesTheResult) {
    Online(true, true);
    // The box is closed: nothing.
    game->m_Phase = 2;
    game->m_biddingSeat = 0;
    game->m_BiddingBoxOpen = false;
    game->m_TurnCountdown = 1;
    game->TurnClockTick();
    EXPECT_EQ(game->m_TurnCountdown, 0);
    game->TurnClockTick();
    EXPECT_EQ(game->m_TurnCountdown, 0);
    // The box open: the same tick that reaches 0 presses Pass.
    game->m_BiddingBoxOpen = true;
    game->m_BiddingBox.m_bPass = false;
    game->m_BiddingBox.m_bDouble = true;
    game->m_TurnCountdown = 1;
    game->TurnClockTick();
    EXPECT_TRUE(game->m_BiddingBox.m_bPass);
    EXPECT_FALSE(game->m_BiddingBox.m_bDouble);
    EXPECT_EQ(game->m_TurnCountdown, 45);
    game->m_BiddingBoxOpen = false;

    // Phase 9 with the result shown: the clock closes it and starts again.
    for (int kind : {1, 2}) {
        SCOPED_TRACE(kind);
        game->m_Kind = kind;
        game->m_Phase = 9;
        game->m_ResultDialogOpen = true;
        game->m_TurnCountdown = 1;
        bool closed = false;
        testkit::Script().Do(kind == 1 ? static_cast<int>(CRubberResult::IDD)
                                       : static_cast<int>(CImpResult::IDD),
                             [&](CDialog&) {
                                 game->TurnClockTick();
                                 closed = true;
                             });
        CDialog& dlg = kind == 1 ? static_cast<CDialog&>(game->m_RubberResult) : game->m_ImpResult;
        dlg.DoModal();
        EXPECT_TRUE(closed);
        EXPECT_TRUE(testkit::Script().abandoned.empty());
        EXPECT_EQ(game->m_TurnCountdown, 30);
        game->m_ResultDialogOpen = false;
    }
}

// ---- the pause ------------------------------------------------------------------------------------

TEST_F(BridgeDrawTable, ThePauseIsTakenOncePerMatchOnTheOwnCardTurn) {
    const CPoint button(680, 485);
    Play(2, 5); // seat 3 leads
    Online(false, false);
    game->m_Name[1] = "Ivan";
    game->OnLButtonDown(button);
    EXPECT_EQ(game->m_ExtraTimeUsed, 0) << "not the player's turn";
    game->PlayCard(27);
    game->PlayCard(40);
    game->m_Moving = false;
    host.sent.clear();
    game->OnLButtonDown(button);
    EXPECT_EQ(game->m_ExtraTimeUsed, 1);
    EXPECT_EQ(game->m_TurnCountdown, 180);
    EXPECT_EQ(host.sent, std::vector<std::string>{"*|A|Ivan"});
    EXPECT_TRUE(host.Painted(CRect(676, 475, 732, 511)));
    game->m_TurnCountdown = 100;
    game->OnLButtonDown(button);
    EXPECT_EQ(game->m_TurnCountdown, 100) << "a second pause";
    EXPECT_EQ(host.sent.size(), 1u);
    EXPECT_EQ(game->m_tableCard[1], 0) << "the button is no card";
}

// ---- the chat texts, the player pages, the way out -----------------------------------------------

TEST_F(BridgeDrawTable, AClickClearsTheChatTextsAndOpensTheHoveredPlayersPage) {
    Online(true, true);
    game->m_Phase = 2;
    game->m_Name[2] = "Ana Maria&Co";
    game->m_Name[1] = "Me";
    game->m_ChatText[3] = "hello";
    game->m_ShowInfo[2] = true;
    game->m_ShowInfo[1] = true; // a seated player never opens his own
    game->OnLButtonDown(CPoint(400, 300));
    EXPECT_TRUE(game->m_ChatText[3].empty());
    const CPoint b = game->m_BidLabelPos[3];
    EXPECT_TRUE(host.Painted(CRect(b.x - 10, b.y - 80, b.x + 600, b.y + 20)));
    const std::string domain = CMain::Tr("domain");
    ASSERT_EQ(testkit::ShellCalls().opened.size(), 1u);
    EXPECT_EQ(testkit::ShellCalls().opened[0],
              domain + "/server/public/show_user.php?username=Ana%20Maria%26Co&lang=" + CMain::GetLanguage());
    EXPECT_FALSE(game->m_ShowInfo[2]);

    // A watcher opens seat 1's too; the snapshot's click at (0, 0) opens none.
    testkit::ShellCalls().opened.clear();
    game->m_Watching = true;
    game->m_ShowInfo[1] = true;
    game->OnLButtonDown(CPoint(300, 300));
    EXPECT_EQ(testkit::ShellCalls().opened.size(), 1u);
    game->m_ShowInfo[4] = true;
    game->m_ChatText[4] = "hi";
    game->OnLButtonDown(CPoint(0, 0));
    EXPECT_EQ(testkit::ShellCalls().opened.size(), 1u);
    EXPECT_FALSE(game->m_ShowInfo[4]);
    EXPECT_TRUE(game->m_ChatText[4].empty());
}

TEST_F(BridgeDrawTable, AWatchersRightClickOnAComputersNameLeavesTheTable) {
    Online(false, false);
    game->m_Name[3] = "Computer3";
    game->m_Name[4] = "Petar";
    const CPoint computer(game->m_NamePos[3].x + 3, game->m_NamePos[3].y + 5);
    const CPoint person(game->m_NamePos[4].x + 3, game->m_NamePos[4].y + 5);
    game->OnRButtonDown(&host, computer);
    EXPECT_EQ(host.leaves, 0) << "a seated player";
    game->m_Watching = true;
    game->OnRButtonDown(&host, person);
    EXPECT_EQ(host.leaves, 0) << "a person's name";
    game->OnRButtonDown(&host, computer);
    EXPECT_EQ(host.leaves, 1);
}

// ---- painting -------------------------------------------------------------------------------------

TEST_F(BridgeDrawTable, TheScoreLine) {
    struct Row {
        int sn, ew, code;
    };
    struct Case {
        const char* what;
        int kind, imps;
        std::vector<Row> tricks, bonus;
        const char* text;
    };
    const std::vector<Case> cases = {
        {"rubber, nothing yet", 1, 0, {}, {}, "Scoring 0(0) : 0(0)"},
        {"rubber, a game and a part score",
         1,
         0,
         {{100, 0, 33}, {0, 0, -1}, {70, 0, 32}, {0, 50, 21}},
         {{60, 0, 5}},
         "Scoring 230(70) : 50(50)"},
        {"rubber, the line wipes both part scores",
         1,
         0,
         {{0, 40, 12}, {120, 0, 35}, {0, 0, -1}},
         {},
         "Scoring 120(0) : 40(0)"},
        {"duplicate ahead", 2, 5, {}, {}, "Scoring 5 : 0"},
        {"duplicate behind", 2, -7, {}, {}, "Scoring 0 : 7"},
        {"duplicate level", 2, 0, {}, {}, "Scoring 0 : 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game->m_Kind = c.kind;
        game->m_ImpBalance = c.imps;
        CRubberResult& r = game->m_RubberResult;
        r.m_nTrickRows = static_cast<int>(c.tricks.size());
        r.m_nBonusRows = static_cast<int>(c.bonus.size());
        for (std::size_t i = 0; i < c.tricks.size(); ++i)
            r.m_TrickRows[i] = {c.tricks[i].sn, c.tricks[i].ew, c.tricks[i].code};
        for (std::size_t i = 0; i < c.bonus.size(); ++i)
            r.m_BonusRows[i] = {c.bonus[i].sn, c.bonus[i].ew, c.bonus[i].code};
        EXPECT_EQ(game->ScorePanelText(), c.text);
    }
}

class BridgePaint : public BridgeDrawTable {
protected:
    // The rightmost inked column in a band of rows.
    static int RightEdge(const CDC& dc, int top, int bottom, int from, int to) {
        int edge = -1;
        for (int y = top; y < bottom; ++y)
            for (int x = from; x < to; ++x)
                if (dc.GetPixel(x, y) != kFelt && x > edge) edge = x;
        return edge;
    }
};

TEST_F(BridgePaint, TheVulnerableSidesNamesCarryAStarForThePaintOnly) {
    game->m_Name[1] = "Ivan";
    game->m_Name[2] = "Maria";
    auto widths = [&](int vulnerability) {
        game->m_Vulnerability = vulnerability;
        CMemoryDC dc(800, 600, kFelt);
        game->Draw(&dc);
        std::array<int, 5> w{};
        for (int s = 1; s <= 2; ++s) {
            const CPoint n = game->m_NamePos[U(s)];
            w[U(s)] = RightEdge(dc, n.y, n.y + 12, n.x, n.x + 120);
        }
        return w;
    };
    const auto none = widths(0), first = widths(1), second = widths(2), both = widths(3);
    EXPECT_GT(first[1], none[1]);
    EXPECT_EQ(first[2], none[2]);
    EXPECT_EQ(second[1], none[1]);
    EXPECT_GT(second[2], none[2]);
    EXPECT_GT(both[1], none[1]);
    EXPECT_GT(both[2], none[2]);
    EXPECT_EQ(game->m_Name[1], "Ivan");
    EXPECT_EQ(game->m_Name[2], "Maria");
}

TEST_F(BridgePaint, WonTricksLieUprightForTheOwnSideAndCrosswiseForTheOpponents) {
    Play(4, 5);
    game->m_Phase = 6;
    for (int side : {1, 2}) {
        SCOPED_TRACE(side);
        game->m_tricksPlayed = 1;
        game->m_trickWinnerSide[1] = side;
        CMemoryDC dc(800, 600, kFelt);
        game->Draw(&dc);
        const CPoint at = game->m_TrickPilePos[U(side)][1];
        // Upright: 57 wide and 80 high; crosswise: 80 wide and 57 high.
        EXPECT_EQ(Inked(dc, CRect(at.x + 65, at.y + 20, at.x + 75, at.y + 30)), side == 2);
        EXPECT_EQ(Inked(dc, CRect(at.x + 20, at.y + 65, at.x + 30, at.y + 75)), side == 1);
    }
    // Five tricks, three of seats 1 and 3: one row of five cards.
    const int sides[6] = {0, 1, 2, 1, 2, 1};
    game->m_tricksPlayed = 5;
    for (int t = 1; t <= 5; ++t)
        game->m_trickWinnerSide[t] = sides[t];
    CMemoryDC dc(800, 600, kFelt);
    game->Draw(&dc);
    // Above the crosswise cards only the upright ones reach; the last trick is upright.
    EXPECT_EQ(RightEdge(dc, 402, 424, 580, 800), 580 + 8 * 5 + 57 - 1);
    EXPECT_TRUE(Inked(dc, CRect(580 + 8 * 4 + 60, 430, 580 + 8 * 4 + 70, 440))) << "trick 4 crosswise";
}

TEST_F(BridgePaint, ATournamentWatcherSeesBacksButTheDummyFaceUp) {
    Play(2, 5); // seat 4 is the dummy
    auto sameAs = [&](int slot, CPicture* picture) {
        const CPoint p = game->m_ItemPos[U(slot)];
        const CRect r(p.x, p.y, p.x + 57, p.y + 80);
        CMemoryDC drawn(800, 600, kFelt), alone(800, 600, kFelt);
        game->Draw(&drawn);
        picture->Show(&alone, r);
        // The part that no later card covers.
        const CRect look = slot <= 13 ? CRect(r.left + 2, r.top + 2, r.left + 25, r.bottom - 2)
                                      : CRect(r.left + 2, r.top + 2, r.right - 2, r.top + 15);
        for (int y = look.top; y < look.bottom; y += 2)
            for (int x = look.left; x < look.right; x += 2)
                if (drawn.GetPixel(x, y) != alone.GetPixel(x, y)) return false;
        return true;
    };
    CPicture* back = &game->m_CardPicture[0];
    game->m_Phase = 6;
    game->PlayCard(27);
    game->LayOutDummy();
    game->m_Moving = false;
    EXPECT_TRUE(sameAs(1, game->m_ItemPicture[1]));
    EXPECT_TRUE(sameAs(14, back));
    EXPECT_TRUE(sameAs(52, game->m_ItemPicture[52])) << "the dummy";
    game->m_Watching = true;
    host.tournament = true;
    EXPECT_TRUE(sameAs(1, back));
    EXPECT_TRUE(sameAs(52, game->m_ItemPicture[52])) << "the dummy, also for a tournament watcher";
    game->m_Phase = 8;
    EXPECT_TRUE(sameAs(1, game->m_ItemPicture[1])) << "the hands shown after the deal";
}

TEST_F(BridgePaint, TheClockAndThePauseButtonOnTheOwnTurn) {
    Play(4, 5);
    Online(true, true);
    const CRect button(676, 478, 696, 498);
    const CRect number(700, 486, 716, 500);
    auto paint = [&] {
        auto dc = std::make_unique<CMemoryDC>(800, 600, kFelt);
        game->Draw(dc.get());
        return dc;
    };
    auto dc = paint();
    EXPECT_TRUE(Inked(*dc, number));
    EXPECT_TRUE(Inked(*dc, button));
    if (const char* dir = std::getenv("MG_SHOT_DIR"); dir && *dir) {
        platform::MakeDirectories(dir);
        EXPECT_TRUE(dc->SavePng(std::string(dir) + "/bridge-clock.png"));
    }
    game->m_ExtraTimeUsed = 1;
    dc = paint();
    EXPECT_TRUE(Inked(*dc, number));
    EXPECT_FALSE(Inked(*dc, CRect(678, 490, 694, 498))) << "no button once used";
    // Another seat on turn: no clock; a pause notice on even seconds only.
    game->m_SeatOnTurn = 2;
    game->m_Pause = "Maria";
    game->m_TurnCountdown = 11;
    dc = paint();
    EXPECT_FALSE(Inked(*dc, CRect(632, 486, 700, 500)));
    game->m_TurnCountdown = 10;
    dc = paint();
    EXPECT_TRUE(Inked(*dc, CRect(632, 486, 700, 500)));
    // The host alone: no clock at all.
    game->m_SeatPerson[3] = false;
    game->m_SeatOnTurn = 1;
    game->m_Pause.clear();
    dc = paint();
    EXPECT_FALSE(Inked(*dc, CRect(676, 478, 760, 505)));
}

// A whole table for looking at: the dealt hands, the dummy and a row of tricks.
TEST_F(BridgePaint, SmokeEveryPhaseOnAnOffscreenDc) {
    for (int phase = 0; phase <= 10; ++phase) {
        Deal();
        if (phase >= 4) Play(1, 3);
        game->m_Phase = phase;
        game->m_Dealing = phase == 0;
        game->m_ArrowSeat = phase % 5;
        if (phase >= 5) game->LayOutDummy();
        game->m_tricksPlayed = phase >= 6 ? 4 : 0;
        for (int t = 1; t <= 4; ++t)
            game->m_trickWinnerSide[t] = t % 2 + 1;
        CMemoryDC dc(800, 600, kFelt);
        game->Draw(&dc);
        EXPECT_TRUE(Inked(dc, CRect(0, 0, 800, 600))) << phase;
        if (const char* dir = std::getenv("MG_SHOT_DIR"); dir && *dir && phase == 6) {
            platform::MakeDirectories(dir);
            EXPECT_TRUE(dc.SavePng(std::string(dir) + "/bridge-table.png"));
        }
    }
}

} // namespace
