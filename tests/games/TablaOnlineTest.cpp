// The backgammon table on the wire: every message in the receiver's frame per variant; both
// snapshots taken back the other way with a borne-off checker of each side; a letter that is short
// waits, a field out of range is reported and changes nothing; and who may move, roll or give up,
// decided alike at the host, the guest and the watcher.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/Random.h"
#include "games/tabla/Tabla.h"
#include "res/Resources.h"
#include "tests/games/FakeGameHost.h"
#include "tests/games/GameWireFixture.h"
#include "tests/support/ServerRelay.h"
#include "view/PlenvoView.h"

namespace {

enum class TablaRole { HostVsComputer, HostVsPerson, Guest, Watcher };

// The board and the turn as a text two clients can compare.
std::string TablaBoardText(const CTabla& g) {
    std::ostringstream o;
    for (const CPoint& p : g.m_CheckerPos)
        o << p.x << "," << p.y << ";";
    o << "|" << g.m_SeatOnTurn << "|" << g.m_Dice[0] << g.m_Dice[1] << "|";
    for (int m : g.m_Moves)
        o << m;
    o << "|" << g.m_DiceRolled << g.m_MovedThisRoll << g.m_GulbaraExtraTurn << g.m_CompletedRolls;
    return o.str();
}

// The slot of a place a checker stands on (the borne-off piles included).
struct TablaSlot {
    int place = -1, row = 0, layer = 0;
};
TablaSlot SlotOf(const CTabla& g, int checker) {
    for (int p = 0; p < tabla::kPlaces; ++p)
        for (int r = 0; r < tabla::kRows; ++r)
            for (int l = 0; l < tabla::kLayers; ++l)
                if (g.m_SlotPositions[p][r][l] == g.m_CheckerPos[static_cast<std::size_t>(checker)])
                    return {p, r, l};
    return {};
}

class TablaWire : public GameWire<CTabla> {
protected:
    void Make(int variant, TablaRole role) {
        ASSERT_NO_FATAL_FAILURE(Open("Tabla", std::make_unique<CTabla>(variant)));
        game->m_SoundOn = 0;
        game->m_Online = true;
        game->m_LocalGame = false;
        game->m_TableCreator = role == TablaRole::HostVsComputer || role == TablaRole::HostVsPerson;
        game->m_Watching = role == TablaRole::Watcher;
        game->m_OpponentHuman = role == TablaRole::HostVsPerson || role == TablaRole::Watcher;
        game->m_Name[1] = "me";
        game->m_Name[2] = role == TablaRole::HostVsComputer ? "Computer2" : "peer";
        game->NewGame();
        game->StartNewMatch();
        game->m_GameOver = false;
        link.sent.clear();
        link.buffer.clear();
    }
    // Seat 2 on turn with the dice rolled as `code`.
    void TwoRolled(int code) {
        game->m_SeatOnTurn = 2;
        game->RollDice(code);
        link.sent.clear();
    }
};

// ---- sending -----------------------------------------------------------------------------------

TEST_F(TablaWire, EveryMoveAndRollGoesOutInTheReceiversFrame) {
    struct Row {
        int variant;
        TablaRole role;
        int player, checker, from, to, row, layer;
        const char* sent;
    };
    const Row rows[] = {
        // The own bar goes out as the peer's 25, the own pile as its 27, point 5 as 18 or 17.
        {0, TablaRole::HostVsPerson, 1, 3, 24, 5, 2, 0, "$|k|18|25|18|2|0|"},
        {1, TablaRole::HostVsPerson, 1, 3, 24, 5, 2, 1, "$|k|18|25|18|2|1|"},
        {2, TablaRole::HostVsPerson, 1, 3, 24, 5, 2, 0, "$|k|18|25|17|2|0|"},
        {0, TablaRole::Guest, 1, 14, 20, 26, 3, 0, "$|l|29|3|27|3|0|"},
        {2, TablaRole::Guest, 1, 0, 12, 26, 0, 1, "$|l|15|0|27|0|1|"},
        {2, TablaRole::Guest, 1, 7, 23, 0, 1, 0, "$|l|22|11|12|1|0|"},
        // Seat 2's move (the computer's or the guest's as the host took it), for the watchers, as
        // the host holds it.
        {0, TablaRole::HostVsComputer, 2, 20, 25, 27, 4, 1, "$|r|20|25|27|4|1|"},
        {2, TablaRole::HostVsComputer, 2, 16, 12, 3, 0, 0, "$|r|16|12|3|0|0|"},
        {0, TablaRole::HostVsPerson, 2, 16, 12, 3, 0, 0, "$|r|16|12|3|0|0|"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.sent);
        Make(r.variant, r.role);
        game->SendMoveToPeer(r.player, r.checker, r.from, r.to, r.row, r.layer);
        EXPECT_EQ(link.sent, std::vector<std::string>{r.sent});
    }
    Make(0, TablaRole::HostVsPerson);
    game->m_SeatOnTurn = 1;
    game->SendRollToPeer(7);
    game->m_Starter = 1;
    game->SendFirstPlayer();
    game->m_Starter = 2;
    game->SendFirstPlayer();
    game->m_SeatOnTurn = 2; // seat 2's roll, for the watchers
    game->SendRollToPeer(8);
    EXPECT_EQ(link.sent, (std::vector<std::string>{"$|o|7|", "$|b|2|", "$|b|1|", "$|u|8|"}));
    Make(0, TablaRole::Guest);
    game->SendRollToPeer(35);
    Make(0, TablaRole::Watcher);
    game->SendRollToPeer(3);
    game->SendMoveToPeer(1, 3, 0, 4, 0, 0);
    EXPECT_EQ(link.sent, std::vector<std::string>{}); // a watcher sends nothing
}

// ---- snapshots ---------------------------------------------------------------------------------

// A position with a checker of each side borne off and one of seat 2's on its bar or reserve, seat 2
// half through a roll.
void TablaMidGame(CTabla& g) {
    g.m_CheckerPos[0] = g.m_SlotPositions[26][0][0];
    g.m_CheckerPos[1] = g.m_SlotPositions[1][0][0];
    g.m_CheckerPos[20] = g.m_SlotPositions[27][0][0];
    g.m_CheckerPos[21] = g.m_SlotPositions[25][7][1];
    g.m_CheckerPos[22] = g.m_SlotPositions[3][0][1];
    g.m_CheckerDrawPos = g.m_CheckerPos;
    g.m_SeatOnTurn = 2;
    g.m_Dice = {4, 2};
    g.m_Moves = {0, 4, 0, 0};
    g.m_CompletedRolls = 9;
    g.m_MovedThisRoll = true;
    g.m_DiceRolled = true;
}

TEST_F(TablaWire, TheWatchersSnapshotRebuildsTheHostsBoard) {
    for (int variant : {0, 1, 2, 3}) {
        SCOPED_TRACE(variant);
        Make(variant, TablaRole::HostVsPerson);
        if (variant == 3) game->m_MatchScores = {3, 5};
        TablaMidGame(*game);
        const std::string board = TablaBoardText(*game);
        const int shownVariant = game->m_Variant;
        Feed("$|d|7|");
        ASSERT_EQ(Games().size(), 1u);
        const std::string sent = Games()[0];
        ASSERT_EQ(sent.rfind("$|d|7|", 0), 0u);
        EXPECT_NE(sent.find("me?peer?"), std::string::npos);

        Make(variant, TablaRole::Watcher);
        Feed(serverrelay::Relayed("Tabla", sent, 1, 1, true));
        EXPECT_EQ(Reports(), 0u);
        EXPECT_EQ(TablaBoardText(*game), board);
        EXPECT_EQ(game->m_Variant, shownVariant);
        EXPECT_EQ(game->m_Name[2], "peer");
        EXPECT_TRUE(game->m_OpponentHuman);
        EXPECT_EQ(game->m_TurnArrow, 2);
        if (variant == 3) {
            EXPECT_EQ(game->m_MatchScores, (std::array<int, 2>{3, 5}));
        }
        // Each borne-off checker on its owner's pile.
        EXPECT_EQ(SlotOf(*game, 0).place, 26);
        EXPECT_EQ(SlotOf(*game, 20).place, 27);
    }
}

TEST_F(TablaWire, WhatReachesAWatcherBeforeItsStateIsPlayedAfterIt) {
    // The host's word of the guest's roll and move came before the watcher's state.
    Make(0, TablaRole::HostVsPerson);
    game->m_SeatOnTurn = 2;
    const std::string state = game->GameState(false);
    Make(0, TablaRole::Watcher);
    game->m_WaitingFlag = true;
    const std::string before = TablaBoardText(*game);
    Feed("$|f|12|1|$|c|29|5|4|0|0|1|");
    EXPECT_EQ(TablaBoardText(*game), before);
    EXPECT_EQ(Reports(), 0u);
    Feed(serverrelay::Relayed("Tabla", "$|d|5|" + state + "|", 1, 1, true));
    EXPECT_EQ(Reports(), 0u);
    EXPECT_EQ(game->m_Dice, (std::array<int, 2>{3, 1}));
    EXPECT_EQ(SlotOf(*game, 29).place, 4);
    EXPECT_EQ(game->m_Moves, (std::array<int, 4>{0, 3, 0, 0}));
}

TEST_F(TablaWire, TheHandOverTurnsTheBoardToTheNewPlayersSide) {
    for (int variant : {0, 1, 2, 3}) {
        SCOPED_TRACE(variant);
        Make(variant, TablaRole::HostVsComputer);
        if (variant == 3) game->m_MatchScores = {2, 1};
        TablaMidGame(*game);
        game->AcceptSeatTwo("peer");
        std::array<TablaSlot, tabla::kCheckers> host{};
        for (int c = 0; c < tabla::kCheckers; ++c)
            host[static_cast<std::size_t>(c)] = SlotOf(*game, c);
        const int hostVariant = game->m_Variant;
        ASSERT_GE(Games().size(), 2u) << ::testing::PrintToString(link.sent);
        EXPECT_EQ(Games()[0].rfind("$|c|", 0), 0u);
        EXPECT_EQ(Games()[1], "$|y|");
        EXPECT_TRUE(game->m_OpponentHuman);
        const std::string sent = Games()[0];

        Make(variant, TablaRole::Guest);
        Feed(serverrelay::Relayed("Tabla", sent, 1, 2, false));
        EXPECT_EQ(Reports(), 0u);
        EXPECT_EQ(game->m_Variant, hostVariant);
        if (variant == 3) {
            EXPECT_EQ(game->m_MatchScores, (std::array<int, 2>{1, 2}));
        }
        for (int c = 0; c < tabla::kCheckers; ++c) {
            SCOPED_TRACE(c);
            const TablaSlot h = host[static_cast<std::size_t>(c)];
            const TablaSlot mine = SlotOf(*game, (c + 15) % tabla::kCheckers);
            const int expected = h.place >= 26 ? (h.place == 26 ? 27 : 26) : game->MirrorPoint(h.place);
            EXPECT_EQ(mine.place, expected);
            EXPECT_EQ(mine.row, h.row);
            EXPECT_EQ(mine.layer, h.layer);
        }
        EXPECT_EQ(game->m_SeatOnTurn, 1);
        EXPECT_EQ(game->m_Moves, (std::array<int, 4>{0, 4, 0, 0}));
        EXPECT_TRUE(game->m_DiceRolled);
        EXPECT_EQ(game->m_TurnArrow, 1);
        EXPECT_EQ(game->CountCheckers(26, 1), 1); // the host's borne-off checker 20 is the guest's 5
        EXPECT_EQ(game->CountCheckers(27, 2), 1);
    }
}

TEST_F(TablaWire, ABadSnapshotChangesNothing) {
    Make(0, TablaRole::HostVsPerson);
    const std::string good = game->GameState(false);
    std::vector<std::string> items;
    for (std::size_t at = 0, q; (q = good.find('?', at)) != std::string::npos; at = q + 1)
        items.push_back(good.substr(at, q - at));
    ASSERT_EQ(items.size(), 2u + 90u + 11u);
    const auto with = [&items](std::vector<std::pair<std::size_t, std::string>> changes) {
        std::vector<std::string> v = items;
        for (auto& [i, text] : changes)
            v[i] = text;
        std::string s;
        for (const std::string& item : v)
            s += item + "?";
        return s;
    };
    // Checker 0's entry is items 2..4; then seat on turn (92), dice (93, 94).
    const std::vector<std::string> bad = {
        good.substr(0, good.size() - 2), // the last item missing
        good + "1?",                     // one item more
        with({{2, "28"}}),
        with({{2, "-2"}}),
        with({{3, "8"}}),
        with({{4, "2"}}),
        with({{2, "x"}}),
        with({{5, items[2]}, {6, items[3]}, {7, items[4]}}), // two checkers on one slot
        with({{2, "25"}, {3, "7"}, {4, "1"}}),               // player 1's checker on player 2's bar
        with({{92, "3"}}),
        with({{93, "7"}}),
        with({{102, "2"}}),
    };
    Make(0, TablaRole::Watcher);
    TablaMidGame(*game);
    const std::string before = TablaBoardText(*game);
    for (const std::string& b : bad) {
        SCOPED_TRACE(b);
        link.sent.clear();
        EXPECT_FALSE(game->ReceiveGameState(b));
        EXPECT_EQ(TablaBoardText(*game), before);
        EXPECT_EQ(Reports(), 1u);
    }
    EXPECT_TRUE(game->ReceiveGameState(with({{2, "-1"}})));
    EXPECT_EQ(SlotOf(*game, 0).place, 26);
}

// ---- the frame ---------------------------------------------------------------------------------

TEST_F(TablaWire, AShortLetterWaitsAndAFieldOutOfRangeIsDropped) {
    struct Row {
        TablaRole role;
        const char* head; // a letter one field short
        const char* rest; // what completes it
    };
    const Row waits[] = {
        {TablaRole::Guest, "$|c|29|5|4|0|0|", "2|"}, {TablaRole::Guest, "$|f|12|", "2|"},
        {TablaRole::HostVsPerson, "$|h|", "2|"},     {TablaRole::Guest, "$|b|", "2|"},
        {TablaRole::HostVsComputer, "$|d|", "4|"},   {TablaRole::HostVsComputer, "$|p|joiner|", "1500|"},
    };
    for (const Row& r : waits) {
        SCOPED_TRACE(r.head);
        Make(0, r.role);
        const std::string before = TablaBoardText(*game);
        Feed(r.head);
        EXPECT_EQ(TablaBoardText(*game), before);
        EXPECT_EQ(link.sent, std::vector<std::string>{});
        EXPECT_EQ(link.buffer, r.head);
    }

    struct Bad {
        const char* text;
        std::size_t reports = 1;
    };
    // A move or a roll that would be taken but for its sender (a seat 1..2) is dropped too.
    const Bad bad[] = {
        {"$|c|30|5|4|0|0|2|"},
        {"$|c|29|28|4|0|0|2|"},
        {"$|c|29|5|-1|0|0|2|"},
        {"$|c|29|5|4|8|0|2|"},
        {"$|c|29|5|4|0|2|2|"},
        {"$|c|x|5|4|0|0|2|"},
        // The empty field is read past: the layer and the sender are off.
        {"$|c|29|5||0|0|2|", 2},
        {"$|c|29|5|4|0|0|3|"},
        {"$|c|29|5|4|0|0|0|"},
        {"$|c|29|5|4|0|0||"},
        {"$|f|36|2|"},
        {"$|f|-1|2|"},
        {"$|f|1x|2|"},
        {"$|f|12|3|"},
        {"$|f|12|x|"},
        {"$|h|3|"},
        {"$|p|bad?name|1|"},
        {"$|y|"},
    };
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.text);
        Make(0, TablaRole::Guest);
        TwoRolled(12);
        const std::string before = TablaBoardText(*game);
        Feed(b.text);
        EXPECT_EQ(TablaBoardText(*game), before);
        EXPECT_EQ(Reports(), b.reports);
        EXPECT_EQ(Games().size(), 0u);
    }
}

// ---- who may move ------------------------------------------------------------------------------

TEST_F(TablaWire, AMoveRollOrGiveUpIsTakenOnlyFromTheSeatThatMovesNow) {
    // The seat on turn before the message: seat 1 before its roll, seat 2 or seat 1 with 3-1 rolled.
    enum Turn { OneToRoll, TwoRolled31, OneRolled31 };
    struct Row {
        TablaRole role;
        Turn turn;
        const char* text; // as it arrives, its sender last
        bool taken;
    };
    // Classic start, seat 2's checker 29 stands on point 5: 5 to 4 takes the 1. Written by the host
    // for its opponent, the same text is the host's checker 14 from 18 to 19.
    const Row rows[] = {
        {TablaRole::Guest, TwoRolled31, "$|c|29|5|4|0|0|2|", true},
        {TablaRole::Guest, TwoRolled31, "$|c|29|5|3|0|0|2|", false},  // no die of 2
        {TablaRole::Guest, TwoRolled31, "$|c|3|11|10|0|0|2|", false}, // the receiver's own checker
        {TablaRole::Guest, TwoRolled31, "$|c|28|5|4|0|0|2|", true},
        {TablaRole::Guest, TwoRolled31, "$|c|29|7|4|0|0|2|", false}, // not where it stands
        {TablaRole::Guest, TwoRolled31, "$|c|29|5|4|0|0|1|", false}, // from the own seat
        {TablaRole::Guest, OneToRoll, "$|c|29|5|4|0|0|2|", false},   // player 1 still on turn
        {TablaRole::Guest, OneToRoll, "$|f|12|2|", false},
        {TablaRole::Guest, TwoRolled31, "$|f|12|2|", false}, // rolled already
        {TablaRole::HostVsPerson, TwoRolled31, "$|c|29|5|4|0|0|2|", true},
        {TablaRole::HostVsComputer, TwoRolled31, "$|c|29|5|4|0|0|2|", false}, // a guest moving the computer
        {TablaRole::HostVsComputer, TwoRolled31, "$|h|2|", false},
        {TablaRole::HostVsPerson, OneToRoll, "$|h|2|", true}, // a give-up may come on either turn
        {TablaRole::Guest, TwoRolled31, "$|h|1|", false},
        // The watcher: seat 2's move in the host's frame as the host passed it on; the host's own,
        // turned back, wants its roll. Nothing of the guest's is taken but through the host.
        {TablaRole::Watcher, TwoRolled31, "$|c|29|5|4|0|0|1|", true},
        {TablaRole::Watcher, TwoRolled31, "$|c|29|5|1|0|0|1|", false}, // 4 is no single die
        {TablaRole::Watcher, TwoRolled31, "$|c|29|5|4|0|0|2|", false}, // the guest's own word
        {TablaRole::Watcher, OneToRoll, "$|c|29|5|4|0|0|1|", false},
        {TablaRole::Watcher, OneRolled31, "$|c|29|5|4|0|0|1|", true},
        {TablaRole::Watcher, OneToRoll, "$|f|12|1|", true},
        {TablaRole::Watcher, TwoRolled31, "$|f|12|2|", false},
        {TablaRole::Watcher, TwoRolled31, "$|h|1|", true},
        {TablaRole::Watcher, TwoRolled31, "$|h|2|", true},
        {TablaRole::Watcher, TwoRolled31, "$|f|12|1|", false}, // rolled already
        // The guest during the host's turn, refused by the host: a roll, and a move that would be
        // legal as the host's.
        {TablaRole::Watcher, OneToRoll, "$|f|12|2|", false},
        {TablaRole::Watcher, OneRolled31, "$|c|29|5|4|0|0|2|", false},
        {TablaRole::HostVsPerson, OneToRoll, "$|f|12|2|", false},
        {TablaRole::HostVsPerson, OneRolled31, "$|c|29|5|4|0|0|2|", false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(static_cast<int>(r.role)) + " " + r.text);
        Make(0, r.role);
        if (r.turn == TwoRolled31) {
            TwoRolled(12);
        } else {
            game->m_SeatOnTurn = 1;
            if (r.turn == OneRolled31) game->RollDice(12);
            link.sent.clear();
        }
        const std::string before = TablaBoardText(*game);
        const bool giveUp = r.text[2] == 'h';
        if (giveUp) testkit::Script().Press(res::IDD_OK, IDOK);
        Feed(r.text);
        EXPECT_EQ(Reports(), r.taken ? 0u : 1u);
        if (!giveUp) {
            EXPECT_EQ(TablaBoardText(*game) != before, r.taken);
        }
    }
    // The watcher takes the host's own move in the guest's frame and turns it back: in Gulbara the
    // host's checker 14 enters from its reserve to point 1, written as from 25 to 13.
    Make(2, TablaRole::Watcher);
    game->m_SeatOnTurn = 1;
    Feed("$|f|0|1|"); // 1 and 1
    ASSERT_TRUE(game->m_DiceRolled);
    Feed("$|c|16|12|13|0|0|1|"); // point 0 waits while the reserve holds checkers
    EXPECT_EQ(Reports(), 1u);
    Feed("$|c|29|25|13|0|0|2|"); // the guest's, out of turn
    EXPECT_EQ(Reports(), 1u);
    Feed("$|c|29|25|13|0|0|1|");
    EXPECT_EQ(Reports(), 0u);
    EXPECT_EQ(SlotOf(*game, 14).place, 1);
    // Seat 2 held by the computer: the host's move for it, in the host's frame.
    Make(0, TablaRole::Watcher);
    game->m_OpponentHuman = false;
    TwoRolled(12);
    Feed("$|c|29|5|4|0|0|2|");
    EXPECT_EQ(Reports(), 1u);
    Feed("$|c|29|5|4|0|0|1|");
    EXPECT_EQ(Reports(), 0u);
    EXPECT_EQ(SlotOf(*game, 29).place, 4);
}

// ---- people who come and go, and the clock ----------------------------------------------------

TEST_F(TablaWire, ASeatRequestIsTurnedAwayRefusedOrHandedTheGame) {
    Make(0, TablaRole::HostVsComputer);
    std::vector<std::string> asked;
    int answer = IDCANCEL;
    game->m_RunDialog = [&](CDialog& d) {
        asked.push_back(d.TemplateId() == res::IDD_YESNO ? "question" : "box");
        return answer;
    };
    view->m_pHelper->m_IgnoreList.name[0] = "pest";
    view->m_pHelper->m_LastRefused.clear();
    Feed("$|p|pest|1500|");
    EXPECT_EQ(Games(), std::vector<std::string>{"$|x|pest|"});
    EXPECT_TRUE(asked.empty());
    // Refused twice running: the second time he is offered for the ignore list.
    Feed("$|p|joiner|1500|");
    EXPECT_EQ(Games(), std::vector<std::string>{"$|s|0|"});
    Feed("$|p|joiner|1500|");
    EXPECT_EQ(asked, (std::vector<std::string>{"question", "question", "question"}));
    EXPECT_EQ(game->m_Name[2], "Computer2");
    answer = IDOK;
    asked.clear();
    Feed("$|p|joiner|1500|");
    ASSERT_EQ(Games().size(), 2u);
    EXPECT_EQ(Games()[0].rfind("$|c|", 0), 0u);
    EXPECT_EQ(Games()[1], "$|y|");
    EXPECT_EQ(game->m_Name[2], "joiner");
    EXPECT_TRUE(game->m_OpponentHuman);
    // A second request while a person holds the seat is refused at once.
    Feed("$|p|other|1500|");
    EXPECT_EQ(Games(), std::vector<std::string>{"$|s|0|"});
    // He leaves: the computer takes the seat again.
    Feed("$|g|joiner|");
    EXPECT_EQ(game->m_Name[2], "Computer2");
    EXPECT_FALSE(game->m_OpponentHuman);

    // A watcher is shown the new seat-2 player and sees him go.
    Make(0, TablaRole::Watcher);
    game->m_Name[2] = "Computer2";
    game->m_OpponentHuman = false;
    Feed("$|p|joiner|1500|");
    EXPECT_EQ(game->m_Name[2], "joiner");
    EXPECT_TRUE(game->m_OpponentHuman);
    EXPECT_TRUE(Games().empty());
    Feed("$|g|someone|");
    EXPECT_EQ(game->m_Name[2], "joiner");
    Feed("$|g|joiner|");
    EXPECT_EQ(game->m_Name[2], "Computer2");
    EXPECT_FALSE(game->m_OpponentHuman);
}

TEST_F(TablaWire, ATimeOutRollsThenPlaysOneMove) {
    Make(0, TablaRole::Guest);
    game->m_SeatOnTurn = 1;
    game->m_TimeoutCount = 0;
    game->m_TurnCountdown = 1;
    game->TurnClockTick();
    ASSERT_TRUE(game->m_DiceRolled);
    EXPECT_EQ(game->m_TimeoutCount, 1);
    EXPECT_EQ(WithPrefix(link.sent, "$|p|").size(), 1u);
    const auto before = game->m_CheckerPos;
    game->m_TurnCountdown = 1;
    link.sent.clear();
    game->TurnClockTick();
    EXPECT_NE(game->m_CheckerPos, before);
    EXPECT_EQ(WithPrefix(link.sent, "$|l|").size(), 1u);
    EXPECT_EQ(game->m_TurnCountdown, game->m_TurnLimit);
    // Against the computer the host has no clock.
    Make(0, TablaRole::HostVsComputer);
    game->m_SeatOnTurn = 1;
    game->m_TurnCountdown = 1;
    game->TurnClockTick();
    EXPECT_FALSE(game->m_DiceRolled);
    EXPECT_EQ(game->m_TurnCountdown, 1);
}

// ---- a seat that changes hands mid-turn, and the host's clock of the guest's seat ---------------

// Plays seat 2's turn at the host until the turn passes; false when it stood still.
bool TablaSeatTwoPlaysOn(CTabla& g) {
    for (int step = 0; step < 40 && g.m_SeatOnTurn == 2 && !g.m_GameOver; ++step)
        g.PlayStep();
    return g.m_SeatOnTurn == 1 || g.m_GameOver;
}

TEST_F(TablaWire, TheComputerWhoTakesSeatTwoMidTurnPlaysTheDiceLeft) {
    struct Row {
        int variant;
        int code;         // seat 2's roll, -1: none yet
        std::vector<const char*> moves; // its moves as the guest sent them before he left
    };
    // Classic start, seat 2's checker 29 on point 5: 5 to 4 takes the 1 of 3-1 or a 1 of 1-1.
    const Row rows[] = {
        {0, 0, {"$|l|29|5|4|0|0|"}},                    // a double 1-1, one of its four moves made
        {0, 12, {"$|l|29|5|4|0|0|"}},                   // 3-1, the 3 left
        {0, 0, {"$|l|29|5|4|0|0|", "$|l|28|5|4|1|0|"}}, // two of the four
        {0, 12, {}},                                    // rolled, nothing moved
        {0, -1, {}},                                    // not rolled: the computer rolls
        {1, 12, {}},
        {2, 0, {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.variant) + " " + std::to_string(r.code) + " " +
                     std::to_string(r.moves.size()));
        Make(r.variant, TablaRole::HostVsPerson);
        game->m_SeatOnTurn = 2;
        // The guest's roll and moves reach the host.
        if (r.code >= 0)
            Feed(serverrelay::Relayed("Tabla", "$|p|" + std::to_string(r.code) + "|", 2, 1, false));
        for (const char* m : r.moves)
            Feed(serverrelay::Relayed("Tabla", m, 2, 1, false));
        ASSERT_EQ(Reports(), 0u);
        game->m_RunDialog = [](CDialog&) { return IDOK; };
        Feed("$|g|peer|");
        EXPECT_FALSE(game->m_OpponentHuman);
        EXPECT_TRUE(TablaSeatTwoPlaysOn(*game));
    }
}

TEST_F(TablaWire, TheHostsClockPlaysTheGuestsTimeOutsThroughItsStreamAndThenTakesTheSeat) {
    Make(0, TablaRole::HostVsPerson);
    game->m_WatchersPresent = true;
    game->m_SeatOnTurn = 2;
    game->m_TurnLimit = game->m_TurnCountdown = 10;
    const int whole = 10 + table::SeatClock::kGrace;
    const auto tick = [&](int seconds) {
        link.sent.clear();
        for (int i = 0; i < seconds; ++i)
            game->TurnClockTick();
        return Games();
    };
    // The guest's own time-out comes first: his roll restarts the host's count. A bar reads the
    // count that decides.
    EXPECT_TRUE(tick(whole - 1).empty());
    EXPECT_EQ(game->DecidingTurnTime().seat, 2);
    EXPECT_EQ(game->DecidingTurnTime().remaining, 1);
    EXPECT_EQ(game->DecidingTurnTime().whole, whole);
    Feed("$|f|12|2|");
    EXPECT_EQ(Games(), std::vector<std::string>{"$|u|12|"});
    EXPECT_TRUE(tick(whole - 1).empty());
    // Then nothing more from him: one move for him, in his frame to him and in the host's to the
    // watchers, and the host's table for his seat, which his own move may have crossed.
    const auto moved = tick(1);
    ASSERT_EQ(moved.size(), 3u) << ::testing::PrintToString(moved);
    EXPECT_EQ(moved[0].rfind("$|r|", 0), 0u);
    EXPECT_EQ(moved[1].rfind("$|v|", 0), 0u);
    EXPECT_EQ(moved[2], "$|j|" + game->GameState(true) + "|");
    EXPECT_EQ(game->m_SeatClock.Timeouts(2), 1);
    EXPECT_EQ(game->m_Moves[0] + game->m_Moves[1], 3 + 1 - (game->m_Moves[0] ? 3 : 1));
    // The second: the other die.
    const auto second = tick(whole);
    ASSERT_EQ(second.size(), 3u) << ::testing::PrintToString(second);
    EXPECT_EQ(game->m_SeatOnTurn, 1);
    // The host's own turn is not counted by this clock.
    EXPECT_TRUE(tick(3 * whole).empty() || WithPrefix(link.sent, "$|v|").empty());
    // Seat 2 again: the third time-out in a row takes the seat, and the computer plays the turn.
    game->m_SeatOnTurn = 2;
    const auto removed = tick(whole);
    EXPECT_EQ(removed, std::vector<std::string>{"$|x|peer|"});
    EXPECT_FALSE(game->m_OpponentHuman);
    EXPECT_EQ(game->m_Name[2], "Computer2");
    EXPECT_TRUE(TablaSeatTwoPlaysOn(*game));
    EXPECT_EQ(game->m_SeatClock.Seat(), 0);
    // A seat that has not rolled gets a roll: to him as his, to the watchers as seat 2's.
    Make(0, TablaRole::HostVsPerson);
    game->m_WatchersPresent = true;
    game->m_SeatOnTurn = 2;
    game->m_TurnLimit = 10;
    const auto rolled = tick(whole);
    ASSERT_EQ(rolled.size(), 3u) << ::testing::PrintToString(rolled);
    EXPECT_EQ(rolled[0].rfind("$|z|", 0), 0u);
    EXPECT_EQ(rolled[1].rfind("$|u|", 0), 0u);
    EXPECT_EQ(rolled[2].rfind("$|j|", 0), 0u);
    EXPECT_EQ(rolled[0].substr(4), rolled[1].substr(4));
    EXPECT_TRUE(game->m_DiceRolled);
}

TEST_F(TablaWire, TheGuestTakesTheHostsTimeOutMoveAndRollForItsOwnSeatOnly) {
    Make(0, TablaRole::Guest);
    game->m_SeatOnTurn = 1;
    // Out of turn order first: a move before the roll.
    Feed("$|r|0|0|1|0|0|");
    EXPECT_EQ(Reports(), 1u);
    Feed("$|s|12|");
    EXPECT_EQ(Reports(), 0u);
    EXPECT_EQ(Games().size(), 0u); // nothing goes back
    ASSERT_TRUE(game->m_DiceRolled);
    EXPECT_EQ(game->m_Dice, (std::array<int, 2>{3, 1}));
    Feed("$|s|12|");
    EXPECT_EQ(Reports(), 1u); // rolled already
    // Classic start: checker 0 stands on point 0; 0 to 1 takes the 1.
    Feed("$|r|0|0|1|0|0|");
    EXPECT_EQ(Reports(), 0u);
    EXPECT_EQ(Games().size(), 0u);
    EXPECT_EQ(SlotOf(*game, 0).place, 1);
    for (const char* bad : {"$|r|0|0|1|0|0|", "$|r|20|5|4|0|0|", "$|r|1|0|25|0|0|", "$|r|1|0|2|0|0|"}) {
        SCOPED_TRACE(bad);
        const std::string before = TablaBoardText(*game);
        Feed(bad);
        EXPECT_EQ(Reports(), 1u);
        EXPECT_EQ(TablaBoardText(*game), before);
    }
}

TEST_F(TablaWire, TheWatchersHearTheGuestsMovesRollsAndGiveUpFromTheHostAlone) {
    Make(0, TablaRole::HostVsPerson);
    game->m_WatchersPresent = true;
    game->m_SeatOnTurn = 1;
    // An early roll of the guest's while the host is on turn: refused at the host, so nothing of it
    // reaches the watchers, and by itself it earns him no table; nor does an answer for none.
    game->RollDice(12);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(WithPrefix(Feed("$|f|7|2|"), "$|").empty());
        EXPECT_EQ(Reports(), 1u);
        EXPECT_TRUE(Feed("$|y|").empty());
        EXPECT_FALSE(game->AwaitsSeatTable());
    }
    game->m_SeatOnTurn = 2;
    game->m_DiceRolled = false;
    Feed("$|f|12|2|");
    EXPECT_EQ(Games(), std::vector<std::string>{"$|u|12|"});
    Feed("$|c|29|5|4|0|0|2|");
    EXPECT_EQ(Games(), std::vector<std::string>{"$|r|29|5|4|0|0|"});
    testkit::Script().Press(res::IDD_OK, IDOK);
    game->m_RunDialog = [](CDialog&) { return IDOK; };
    const auto gaveUp = Feed("$|h|2|");
    ASSERT_FALSE(WithPrefix(gaveUp, "$|").empty());
    EXPECT_EQ(WithPrefix(gaveUp, "$|")[0], "$|w|2|");
}

} // namespace

// ---- three clients of one table: the guest's own roll and move crossing the host's clock --------

namespace {

// A client without a view: it reads its receive buffer as the view's pump does.
class TablaBufferHost : public FakeGameHost {
public:
    TablaBufferHost() : FakeGameHost("Tabla") {}
    std::string buffer;
    std::vector<std::string> reports;
    CTabla* game = nullptr;

    void ReportToServer(const std::string& text) override { reports.push_back(text); }
    std::string ReceiveString(int maxLength) override {
        return CPlenvoView::ReceiveStringFrom(buffer, maxLength);
    }
    bool IsMessageComplete(int separators, const std::string& putBack) override {
        int n = 0;
        for (char c : buffer)
            n += c == '|';
        if (n >= separators) return true;
        buffer.insert(0, putBack);
        return false;
    }
    void Feed(const std::string& text) {
        buffer += text;
        while (!buffer.empty() && buffer.back() == '|') {
            ASSERT_EQ(ReceiveString(1), "$") << buffer;
            const std::string letter = ReceiveString(1);
            ASSERT_TRUE(game->KnowsGameMessage(letter)) << letter;
            if (!game->OnGameMessage(letter)) return;
        }
    }
};

// The host (seat 1), its guest Ann (seat 2) or a watcher (seat 1, the host's frame).
struct TablaClient {
    TablaClient(int seat_, bool host, bool watcher_) : seat(seat_), watcher(watcher_) {
        view.game = &g;
        g.SetView(&view);
        g.m_SoundOn = 0;
        g.m_Online = true;
        g.m_LocalGame = false;
        g.m_TableCreator = host;
        g.m_Watching = watcher;
        g.m_OpponentHuman = true;
        g.m_Name[1] = seat == 2 ? "Ann" : "Hostname";
        g.m_Name[2] = seat == 2 ? "Hostname" : "Ann";
        g.m_RunDialog = [this](CDialog&) {
            ++boxes;
            return IDOK;
        };
        g.NewGame();
        g.StartNewMatch();
        g.m_GameOver = false;
    }
    std::size_t Reports() {
        const std::size_t n = view.reports.size();
        view.reports.clear();
        return n;
    }
    bool Sent(const std::string& prefix) const { return !WithPrefix(view.sent, prefix).empty(); }
    TablaBufferHost view;
    CTabla g{0};
    int seat;
    bool watcher;
    int boxes = 0;
};

// Everything `from` sent since the last call goes to each of `to` by the server's rows.
void TablaDeliver(TablaClient& from, const std::vector<TablaClient*>& to) {
    const std::vector<std::string> sent = from.view.sent;
    from.view.sent.clear();
    for (TablaClient* c : to) {
        std::string text;
        for (const std::string& s : sent)
            text += serverrelay::Relayed("Tabla", s + "|", from.seat, c->seat, c->watcher);
        if (!text.empty()) c->view.Feed(text);
    }
}

// The board in the host's frame, without the names: the guest's turned back to the host's side.
std::string TablaHostFrame(const CTabla& g) {
    if (!g.m_TableCreator && !g.m_Watching) return g.GameState(true);
    std::string s = g.GameState(false);
    for (int i = 0; i < 2; ++i)
        s.erase(0, s.find('?') + 1);
    return s;
}

struct TablaCrossTable {
    TablaClient h{1, true, false};
    TablaClient ann{2, false, false};
    TablaClient w{1, false, true};
    TablaCrossTable() {
        rnd::Seed(23);
        h.g.m_WatchersPresent = true;
        h.g.m_SeatOnTurn = 2;
        h.g.m_TurnArrow = 2;
        h.g.m_TurnLimit = h.g.m_TurnCountdown = 3;
        EXPECT_TRUE(ann.g.ReceiveHandOver(h.g.GameState(true)));
        EXPECT_TRUE(w.g.ReceiveGameState(h.g.GameState(false)));
        // Her own clock never runs out here.
        ann.g.m_TurnLimit = ann.g.m_TurnCountdown = 1000000;
        for (TablaClient* c : {&h, &ann, &w})
            c->view.sent.clear();
    }
    // The host's clock runs through one whole count of her turn: limit and grace.
    void RunOut() {
        for (int i = 0; i < 3 + table::SeatClock::kGrace; ++i)
            h.g.TurnClockTick();
    }
    // What is on its way arrives, both ways, until nobody sends more.
    void Settle() {
        for (int i = 0; i < 8 && (!h.view.sent.empty() || !ann.view.sent.empty()); ++i) {
            TablaDeliver(h, {&ann, &w});
            TablaDeliver(ann, {&h, &w});
        }
    }
    void ExpectInStep(const std::string& what) {
        EXPECT_EQ(TablaHostFrame(ann.g), TablaHostFrame(h.g)) << what;
        EXPECT_EQ(TablaHostFrame(w.g), TablaHostFrame(h.g)) << what;
        EXPECT_FALSE(h.g.AwaitsSeatTable()) << what;
    }
};

} // namespace

// After a game the host counts the guest's ready as long as her game-end boxes take (a game of three
// in one not yet decided: its score box; else the winner's box and the New Game question, after the
// score box at three in one) and the grace: an expiry moves nothing, the third takes her seat, and
// the computer's next game begins.
TEST(TablaWireCross, AReadyThatDoesNotComeIsCountedAndTheThirdTakesTheSeatForTheNextGame) {
    struct Row {
        bool threeInOne;
        int score; // the winner's match score
        int boxes;
    };
    for (const Row r : {Row{false, 0, 2}, Row{true, 3, 1}, Row{true, 7, 3}}) {
        SCOPED_TRACE(std::to_string(r.threeInOne) + " " + std::to_string(r.score));
        TablaClient h{1, true, false};
        h.g.m_ThreeInOne = r.threeInOne;
        h.g.m_MatchScores = {r.score, 0};
        h.g.m_GameOver = true;
        h.g.m_EndDone = true;
        h.g.m_OpponentReady = false;
        const int whole = r.boxes * GetDialogTimeout() + table::SeatClock::kGrace;
        h.view.sent.clear();
        for (int i = 0; i < 3 * whole - 1; ++i) {
            h.g.TurnClockTick();
            h.g.GameFlowStep(nullptr);
        }
        EXPECT_TRUE(WithPrefix(h.view.sent, "$|").empty());
        EXPECT_TRUE(h.g.m_GameOver);
        h.g.TurnClockTick();
        EXPECT_TRUE(h.Sent("$|x|Ann"));
        h.g.GameFlowStep(nullptr);
        EXPECT_FALSE(h.g.m_GameOver);
    }
}

// Her own roll and move are on their way when the host's clock of her seat rolls for her: her board
// refuses the host's roll, then takes the host's table for her seat; the host refuses her roll and
// judges her move on its own dice, and whatever it takes sends her the table again. Then her own
// next move crosses the host's time-out move the same way.
TEST(TablaWireCross, HerRollAndMoveThatCrossTheHostsTimeOutStepsGiveWayToItsTable) {
    TablaCrossTable t;
    t.ExpectInStep("the start");
    t.ann.g.RollDice(12); // 3-1: checker 0 from point 0 to 1 takes the 1
    ASSERT_TRUE(t.ann.g.DropOnPlace(0, 1));
    ASSERT_TRUE(t.ann.Sent("$|l|"));
    t.RunOut();
    ASSERT_TRUE(t.h.Sent("$|z|"));
    ASSERT_TRUE(t.h.Sent("$|j|"));
    TablaDeliver(t.h, {&t.ann, &t.w});
    EXPECT_EQ(t.ann.Reports(), 1u) << "the host's roll: her dice are rolled already";
    EXPECT_EQ(t.ann.view.sent.back(), "$|i");
    EXPECT_EQ(TablaHostFrame(t.ann.g), TablaHostFrame(t.h.g));
    t.Settle();
    EXPECT_GE(t.h.Reports(), 1u) << "her own roll";
    t.ExpectInStep("her crossed roll and move");
    // Her next move crosses the host's time-out move for her.
    ASSERT_EQ(t.h.g.m_SeatOnTurn, 2);
    ASSERT_TRUE(t.h.g.m_DiceRolled);
    // Her own choice: the last checker that has a move.
    bool moved = false;
    for (int c = 14; c >= 0 && !moved; --c)
        for (int to = 0; to < 24 && !moved; ++to)
            moved = t.ann.g.GetCheckerPoint(c) != to && t.ann.g.DropOnPlace(c, to);
    ASSERT_TRUE(moved);
    t.RunOut();
    ASSERT_TRUE(t.h.Sent("$|v|"));
    t.Settle();
    t.ExpectInStep("her crossed move");
    EXPECT_EQ(t.w.Reports(), 0u);
}

// Her last checker goes off on her own screen while the host's time-out roll for her and its table
// are on their way: they come while her first end-of-game box is up, and her client plays on from
// the host's table: no result sent, no New Game question. Her late move then reaches the host,
// which judges it on its own dice: where it takes it, the game ends there and, with the host's next
// table, on her screen once more; else it goes on at both.
TEST(TablaWireCross, HerLastMoveThatCrossesTheHostsTimeOutRollEndsNoGameOnHerScreen) {
    int ended = 0;
    for (const unsigned seed : {23u, 5u, 7u, 11u}) {
        SCOPED_TRACE(seed);
        TablaCrossTable t;
        CTabla& g = t.h.g;
        // All of seat 2's checkers off but 29, six points from home: the host's roll bears it off
        // with a 6 only.
        for (int k = 15; k < 29; ++k)
            g.m_CheckerPos[static_cast<std::size_t>(k)] = g.m_SlotPositions[27][(k - 15) % 8][(k - 15) / 8];
        g.m_CheckerPos[29] = g.m_SlotPositions[5][0][0];
        g.m_CheckerDrawPos = g.m_CheckerPos;
        ASSERT_TRUE(t.ann.g.ReceiveHandOver(g.GameState(true)));
        ASSERT_TRUE(t.w.g.ReceiveGameState(g.GameState(false)));
        t.ann.g.m_TurnLimit = t.ann.g.m_TurnCountdown = 1000000;
        for (TablaClient* c : {&t.h, &t.ann, &t.w})
            c->view.sent.clear();
        t.ExpectInStep("her last checker six points from home");
        g.m_OpponentReady = false;
        rnd::Seed(seed);
        t.RunOut();
        ASSERT_TRUE(t.h.Sent("$|j|"));
        int boxes = 0;
        t.ann.g.m_RunDialog = [&](CDialog&) {
            if (++boxes == 1) TablaDeliver(t.h, {&t.ann, &t.w});
            return IDOK;
        };
        t.ann.g.RollDice(35); // 6-6: the first 6 bears it off
        ASSERT_TRUE(t.ann.g.DropOnPlace(14, 26));
        EXPECT_EQ(boxes, 1) << "the winner's box, and no New Game question";
        EXPECT_FALSE(t.ann.g.m_GameOver);
        EXPECT_FALSE(t.ann.Sent("$|n|"));
        EXPECT_FALSE(t.ann.Sent("$|e"));
        EXPECT_EQ(TablaHostFrame(t.ann.g), TablaHostFrame(g)) << "the host's table over her own game end";
        t.Settle();
        // After a game's end each client keeps its own turn bookkeeping: the checkers agree.
        const auto checkers = [](const CTabla& c) {
            const std::string s = TablaHostFrame(c);
            std::size_t at = 0;
            for (int i = 0; i < 3 * tabla::kCheckers; ++i)
                at = s.find('?', at) + 1;
            return s.substr(0, at);
        };
        if (g.m_GameOver) {
            EXPECT_EQ(checkers(t.ann.g), checkers(g));
            EXPECT_EQ(checkers(t.w.g), checkers(g));
            EXPECT_TRUE(t.w.g.m_GameOver);
        } else {
            t.ExpectInStep("her crossed last move");
        }
        EXPECT_EQ(t.ann.g.m_GameOver, g.m_GameOver);
        // A game that ended at the host with her move ends once at her side, her end of game sent.
        EXPECT_EQ(g.m_GameOver, g.HasWon(2));
        EXPECT_EQ(g.m_OpponentReady, g.m_GameOver);
        EXPECT_EQ(boxes, g.m_GameOver ? 3 : 1);
        ended += g.m_GameOver ? 1 : 0;
        EXPECT_EQ(t.w.Reports(), 0u);
    }
    EXPECT_EQ(ended, 1) << "one of the host's rolls takes her move, the others do not";
}
