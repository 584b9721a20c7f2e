// The Ludo table on the wire: what the host sends each set of person seats, both state texts read
// back turned for every receiving seat, broken states and hostile messages that change nothing,
// seats asked for, given, refused and left, and whole games relayed between a host, its players and
// a watcher as the server delivers them, checked to stay in step after every throw and move.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Main.h"
#include "app/Random.h"
#include "platform/testkit/TestKit.h"
#include "tests/games/GameWireFixture.h"
#include "tests/games/LudoWireFixture.h"

namespace {
using ludowire::Client;
using ludowire::Deliver;
using ludowire::HostSeatOf;
using ludowire::Ix;
using ludowire::Relayed;
using ludowire::View;

// Throws (each followed by the move of the lowest movable piece) at a host that plays alone.
// `lastUnmoved`: the last throw waits for its move.
void LudoPlayAlone(CNSSC& g, int throws, bool lastUnmoved = false) {
    for (int i = 0; i < throws && g.m_Phase == 1; ++i) {
        g.ThrowDice(-1);
        if (lastUnmoved && i == throws - 1) return;
        const int t = g.m_SeatOnTurn;
        for (int k = 1; k <= 4; ++k)
            if (g.CanMovePiece(t, k)) {
                g.MovePiece(k, t, -1);
                break;
            }
    }
}

std::string LudoItems(const std::vector<std::string>& items) {
    std::string s;
    for (const std::string& i : items)
        s += i + "?";
    return s;
}

// A state text with items replaced: (index, new text).
std::string LudoMutated(const std::string& text, const std::vector<std::pair<int, std::string>>& with) {
    std::vector<std::string> items = ludowire::Split(text, '?');
    items.pop_back(); // after the last "?"
    for (const auto& [i, v] : with)
        items[Ix(i)] = v;
    return LudoItems(items);
}

// ---- what the host sends ------------------------------------------------------------------------

TEST(LudoWireSend, SeatNamesStarterAndColourForEachSetOfPersonSeats) {
    struct Row {
        std::vector<int> persons;
        bool watchers;
        std::vector<std::string> names, starts; // the starter is host seat 1
    };
    const Row rows[] = {
        {{}, false, {}, {}},
        {{}, true, {"$|t|1|Computer2|Computer3|Computer4"}, {"$|*|a|1"}},
        {{3}, false, {"$|d|Computer4", "$|d|Hostname", "$|d|Computer2"}, {"$|e|3"}},
        {{2, 3, 4},
         true,
         {"$|a|Dnn", "$|a|Enn", "$|a|Hostname", "$|d|Enn", "$|d|Hostname", "$|d|Cnn", "$|g|Hostname",
          "$|g|Cnn", "$|g|Dnn", "$|t|1|Cnn|Dnn|Enn"},
         {"$|b|4", "$|e|3", "$|h|2", "$|*|a|1"}},
    };
    for (const Row& row : rows) {
        rnd::Seed(11);
        std::vector<std::pair<int, std::string>> persons;
        for (int s : row.persons)
            persons.emplace_back(s, std::string(1, "CDE"[s - 2]) + "nn");
        Client h(1, true, false, "Hostname", persons);
        h.g.m_bWatchersPresent = row.watchers;
        h.g.m_SeatOnTurn = 1;
        h.view.sent.clear();
        h.g.SendSeatMessages();
        EXPECT_EQ(h.view.sent, row.names);
        h.view.sent.clear();
        for (int s : row.persons)
            h.g.m_bSeatReady[Ix(s)] = true;
        h.g.SendDealMessages();
        EXPECT_EQ(h.view.sent, row.starts);
        for (int s : row.persons)
            EXPECT_FALSE(h.g.m_bSeatReady[Ix(s)]);
    }
    // The starter in each receiver's numbering, the watchers' unturned.
    Client h(1, true, false, "Hostname", {{2, "C"}, {3, "D"}, {4, "E"}});
    h.g.m_bWatchersPresent = true;
    for (const auto& [t, want] :
         std::vector<std::pair<int, std::vector<std::string>>>{{2, {"$|b|1", "$|e|4", "$|h|3", "$|*|a|2"}},
                                                               {3, {"$|b|2", "$|e|1", "$|h|4", "$|*|a|3"}},
                                                               {4, {"$|b|3", "$|e|2", "$|h|1", "$|*|a|4"}}}) {
        h.view.sent.clear();
        h.g.m_SeatOnTurn = t;
        h.g.SendDealMessages();
        EXPECT_EQ(h.view.sent, want) << t;
    }
    // Not the host: nothing.
    Client p(2, false, false, "C");
    p.g.m_SeatPerson[3] = true;
    p.g.m_SeatOnTurn = 1;
    p.view.sent.clear();
    p.g.SendSeatMessages();
    p.g.SendDealMessages();
    EXPECT_TRUE(p.view.sent.empty());
    // The colour the host's board gives the new seat.
    struct Colour {
        int own, seat;
        std::string sent;
    };
    for (const Colour& c :
         {Colour{1, 2, "$|c|2|2"}, Colour{1, 4, "$|c|4|4"}, Colour{3, 4, "$|c|4|2"}, Colour{4, 2, "$|c|2|1"},
          Colour{2, 3, "$|c|3|4"}, Colour{1, 1, ""}, Colour{1, 5, ""}}) {
        h.view.sent.clear();
        h.g.m_boardColour = c.own;
        h.g.SendBoardColour(c.seat);
        EXPECT_EQ(h.view.sent, c.sent.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.sent})
            << c.own << " " << c.seat;
    }
}

// ---- the state texts ----------------------------------------------------------------------------

TEST(LudoWireState, CodesAndSeatsTurnForEachReceiver) {
    struct Row {
        int code, player, r, turned;
    };
    for (const Row& row :
         {Row{3, 1, 4, 17}, Row{50, 2, 4, 8}, Row{241, 4, 4, 211}, Row{113, 1, 4, 123}, Row{0, 1, 2, 42},
          Row{13, 2, 2, 55}, Row{221, 2, 2, 211}, Row{116, 1, 2, 146}, Row{149, 4, 3, 129}, Row{55, 3, 3, 27},
          Row{234, 3, 3, 214}, Row{125, 2, 1, 125}}) {
        EXPECT_EQ(CNSSC::TurnedCode(row.code, row.player, row.r), row.turned)
            << row.code << " of " << row.player << " at " << row.r;
    }
    const int r3[] = {3, 4, 1, 2};
    for (int s = 1; s <= 4; ++s)
        EXPECT_EQ(nssc::TurnedSeat(s, 3), r3[s - 1]);
}

TEST(LudoWireState, BothFormsReadBackAsTheHostsBoardTurnedForEveryReceiver) {
    struct Row {
        unsigned seed;
        int throws;
        bool lastUnmoved;
    };
    for (const Row& row :
         {Row{21, 0, false}, Row{22, 1, true}, Row{23, 60, false}, Row{24, 250, true}, Row{25, 700, false}}) {
        // r 0: a watcher.
        for (int r : {0, 2, 3, 4}) {
            const std::string what = std::to_string(row.throws) + " throws, receiver " + std::to_string(r);
            rnd::Seed(row.seed);
            Client h(1, true, false, "Hostname1234", {{2, "Annannannann"}, {4, "Cid"}});
            h.g.m_boardColour = 3;
            LudoPlayAlone(h.g, row.throws, row.lastUnmoved);
            h.g.m_draggedPiece = row.lastUnmoved ? 2 : 0;
            h.view.sent.clear();
            Client c(r == 0 ? 1 : r, false, r == 0, "me");
            c.asker = r != 0;
            if (r == 0)
                h.g.SendWatcherState("7");
            else
                h.g.SendSeatState(r);
            ASSERT_EQ(h.view.sent.size(), 1u);
            const std::string sent = h.view.sent[0];
            EXPECT_EQ(sent.rfind(r == 0 ? "$|z|7|Hostname1234?" : "$|q|" + std::to_string(r) + "|", 0), 0u);
            Deliver(h, {&c});
            EXPECT_EQ(c.Reports(), 0u) << what;
            EXPECT_EQ(View(c.g, 1), View(h.g, r == 0 ? 1 : r)) << what;
            EXPECT_TRUE(c.g.TableConsistent()) << what;
            for (const auto& finished : c.g.m_finishTaken)
                for (int f : finished)
                    EXPECT_EQ(f, 0) << what;
            if (r == 0) {
                EXPECT_EQ(c.g.m_Name, h.g.m_Name) << what;
                EXPECT_EQ(c.g.m_boardColour, 3);
                EXPECT_EQ(c.g.m_draggedPiece, h.g.m_draggedPiece);
                continue;
            }
            // A computer's name lands on the receiver's seat of that number.
            for (int k = 2; k <= 4; ++k) {
                const std::string& n = h.g.m_Name[Ix(HostSeatOf(k, r))];
                const bool computer = n.rfind("Computer", 0) == 0;
                EXPECT_EQ(c.g.m_Name[Ix(k)], computer ? "Computer" + std::to_string(k) : n) << what;
                if (!computer) {
                    EXPECT_EQ(c.g.m_StartName[Ix(k)], n);
                }
            }
            EXPECT_EQ(c.g.m_Name[1], "me");
            EXPECT_EQ(c.g.m_nStarter, nssc::TurnedSeat(h.g.m_nStarter, r)) << what;
            // A joined game's first throw sends no notice.
            EXPECT_TRUE(c.g.m_bLSent);
        }
    }
}

// Both forms of the state, written at this moment, read back into fresh receivers equal to the host:
// a watcher's and the seat state of host seat `seat` (0: of every seat).
void LudoExpectStatesReadBack(Client& h, const std::string& when, int seat = 0) {
    for (int r : {0, 2, 3, 4}) {
        if (seat != 0 && r != 0 && r != seat) continue;
        const std::string what = when + ", receiver " + std::to_string(r);
        Client c(r == 0 ? 1 : r, false, r == 0, "me");
        c.view.Feed(r == 0 ? "$|v|" + h.g.WatcherStateText() + "|" : "$|w|" + h.g.SeatStateText(r) + "|");
        ASSERT_EQ(c.Reports(), 0u) << what << ": " << c.view.reports.front();
        // Before the first game a watcher takes the names alone.
        if (r == 0 && h.g.m_Phase == 0) continue;
        ASSERT_EQ(View(c.g, 1), View(h.g, r == 0 ? 1 : r)) << what;
    }
}

TEST(LudoWireState, EveryStateTheHostWritesThroughSeededGamesReadsBackIntoFreshReceivers) {
    for (unsigned seed : {51u}) {
        rnd::Seed(seed);
        Client h(1, true, false, "Hostname", {{2, "Ann"}});
        const std::string game = "seed " + std::to_string(seed);
        ASSERT_NO_FATAL_FAILURE(LudoExpectStatesReadBack(h, game + " before the first game"));
        // The game's end: in the winner's box, in the New Game question, and after the yes.
        int inBoxes = 0;
        h.g.m_RunDialog = [&](CDialog& box) {
            ++inBoxes;
            LudoExpectStatesReadBack(h, game + " in end box " + std::to_string(inBoxes));
            return IDOK;
        };
        h.g.SendSeatMessages();
        h.g.SendDealMessages();
        ASSERT_NO_FATAL_FAILURE(LudoExpectStatesReadBack(h, game + " before the first throw"));
        int steps = 0;
        while (h.g.m_Phase == 1 && steps < 3000) {
            CNSSC& g = h.g;
            // A throw no piece can use lapses at the next play step, as it stands it is a state too.
            g.PassUnplayableTurn();
            g.ThrowDice(-1);
            ++steps;
            // The seat states in turn, one a step.
            const int seat = 2 + steps % 3;
            ASSERT_NO_FATAL_FAILURE(LudoExpectStatesReadBack(h, game + " throw " + std::to_string(steps), seat));
            for (int k = 1; k <= 4; ++k)
                if (g.CanMovePiece(g.m_SeatOnTurn, k)) {
                    ASSERT_TRUE(g.MovePiece(k, g.m_SeatOnTurn, -1));
                    break;
                }
            ASSERT_NO_FATAL_FAILURE(LudoExpectStatesReadBack(h, game + " move " + std::to_string(steps), seat));
        }
        ASSERT_EQ(h.g.m_Phase, 3) << game;
        EXPECT_EQ(inBoxes, 2) << game;
        ASSERT_NO_FATAL_FAILURE(LudoExpectStatesReadBack(h, game + " after the game"));
        // The next game, before its first throw.
        h.g.m_bSeatReady[2] = true;
        h.g.GameFlowStep();
        ASSERT_EQ(h.g.m_Phase, 1);
        ASSERT_NO_FATAL_FAILURE(LudoExpectStatesReadBack(h, game + " the next game"));
    }
}

TEST(LudoWireState, AWatchedTableBeforeItsFirstGameTakesTheNamesAloneAndNoColourKeepsTheColour) {
    CNSSC before; // a table whose host still chooses its seats
    before.m_Name = {"", "Hostname", "Computer2", "Ann", "Computer4"};
    Client w(1, false, true, "me");
    w.g.m_pos[1][1] = 5;
    w.g.m_boardColour = 2;
    w.view.Feed(Relayed("$|z|5|" + before.WatcherStateText(), 1, 1, true));
    EXPECT_EQ(w.Reports(), 0u);
    EXPECT_EQ(w.g.m_Name, before.m_Name);
    EXPECT_EQ(w.g.m_Phase, 0);
    EXPECT_EQ(w.g.m_boardColour, 2);
    // A running table's state without its colour item.
    rnd::Seed(31);
    Client h(1, true, false, "Hostname", {{3, "Ann"}});
    LudoPlayAlone(h.g, 30);
    h.g.m_boardColour = 4;
    std::vector<std::string> items = ludowire::Split(h.g.WatcherStateText(), '?');
    items.pop_back();
    items.pop_back();
    w.view.Feed("$|v|" + LudoItems(items) + "|");
    EXPECT_EQ(w.Reports(), 0u);
    EXPECT_EQ(View(w.g, 1), View(h.g, 1));
    EXPECT_EQ(w.g.m_boardColour, 2);
}

// A host in the middle of a game, no throw waiting; a player at host seat 2 and a watcher.
struct LudoStateTable {
    LudoStateTable() {
        LudoPlayAlone(h.g, 90);
        h.g.m_throwPending = false;
        h.g.m_dieValue = 0;
        h.g.m_Phase = 1;
        h.view.sent.clear();
    }
    int seeded = (rnd::Seed(41), 0);
    Client h{1, true, false, "Hostname", {{2, "Ann"}}};
};

TEST(LudoWireState, BrokenStatesAndStatesForAnotherClientChangeNothing) {
    LudoStateTable t;
    const std::string seat = t.h.g.SeatStateText(2), watcher = t.h.g.WatcherStateText();
    // Seat form: 0-2 names, 3 phase, 4 turn, 5 die, 6 last throw, 7 waiting, 8-23 codes, 24 starter,
    // 25 the held moves it holds.
    // Watcher form: 0-3 names, 4 phase, 5 turn, 6 die, 7 last, 8 dragged, 9 waiting, 10-25 codes,
    // 26 colour.
    struct Row {
        bool watcherForm;
        std::vector<std::pair<int, std::string>> with;
        std::string why;
    };
    const Row rows[] = {
        {false, {{8, "221"}}, "another player's yard place"},
        {false, {{8, "212"}}, "another piece's yard place"},
        {false, {{8, "56"}}, "past the track"},
        {false, {{8, "110"}}, "no home square"},
        {false, {{8, "120"}}, "no home square"},
        {false, {{8, "121"}}, "another player's home column"},
        {false, {{8, "200"}}, "no yard place"},
        {false, {{8, "-1"}}, "negative"},
        {false, {{8, "x"}}, "not a number"},
        {false, {{8, ""}}, "empty"},
        {false, {{8, "5"}, {12, "5"}}, "two players on one square"},
        {false, {{5, "7"}, {7, "1"}, {6, "7"}}, "die 7"},
        {false, {{7, "1"}}, "waiting without a die"},
        {false, {{5, "3"}}, "a die without a throw waiting"},
        {false, {{7, "2"}}, "waiting flag 2"},
        {false, {{4, "5"}}, "turn 5"},
        {false, {{4, "0"}}, "nobody on turn in a game"},
        {false, {{3, "4"}}, "phase 4"},
        {false, {{3, "-1"}}, "phase below 0"},
        {false, {{6, "0"}}, "last throw 0"},
        {false, {{0, "Bad<name"}}, "a name with a bracket"},
        {false, {{0, "Thirteenchars"}}, "a name too long"},
        {false, {{24, "5"}}, "starter 5"},
        {false, {{25, "-1"}}, "held moves below 0"},
        {false, {{25, "100001"}}, "more held moves than the server keeps"},
        {false, {{25, "1x"}}, "held moves not a number"},
        {true, {{26, "5"}}, "colour 5"},
        {true, {{8, "5"}}, "dragged piece 5"},
        {true, {{10, "241"}}, "another player's yard place"},
        {true, {{5, "9"}}, "turn 9"},
        {true, {{1, "a;b"}}, "a name with a list separator"},
    };
    for (const Row& row : rows) {
        Client c(row.watcherForm ? 1 : 2, false, row.watcherForm, "me");
        c.g.m_Name = {"", "me", "A", "B", "C"};
        const auto names = c.g.m_Name;
        const std::string before = View(c.g, 1);
        const std::string text = LudoMutated(row.watcherForm ? watcher : seat, row.with);
        c.view.Feed(std::string(row.watcherForm ? "$|v|" : "$|w|") + text + "|");
        EXPECT_EQ(View(c.g, 1), before) << row.why;
        EXPECT_EQ(c.g.m_Name, names) << row.why;
        EXPECT_EQ(c.Reports(), 1u) << row.why;
        EXPECT_TRUE(c.view.buffer.empty()) << row.why;
        EXPECT_TRUE(c.view.sent.empty()) << row.why; // no reset ran
    }
    // Whole states that do not belong where they arrive, cut ones, one too long, one item more.
    struct Whole {
        int client; // 0 the host, 1 a player, 2 a watcher
        std::string msg;
    };
    const Whole wholes[] = {
        {1, "$|v|" + watcher + "|"},
        {2, "$|w|" + seat + "|"},
        {0, "$|w|" + seat + "|"},
        {0, "$|v|" + watcher + "|"},
        {1, "$|w|" + seat.substr(0, seat.size() / 2) + "|"},
        {1, "$|w|" + seat.substr(0, seat.size() - 1) + "|"},
        {1, "$|w|" + seat + "1?|"},
        {1, "$|w|" + seat + std::string(300, '1') + "|"},
        {2, "$|v|" + watcher + "1?|"},
    };
    for (const Whole& w : wholes) {
        LudoStateTable host;
        Client player(2, false, false, "me"), watching(1, false, true, "me");
        Client& c = w.client == 0 ? host.h : w.client == 1 ? player : watching;
        c.view.sent.clear();
        const std::string before = View(c.g, 1);
        const auto names = c.g.m_Name;
        c.view.Feed(w.msg);
        EXPECT_EQ(View(c.g, 1), before) << w.msg;
        EXPECT_EQ(c.g.m_Name, names) << w.msg;
        EXPECT_EQ(c.Reports(), 1u) << w.msg;
        EXPECT_TRUE(c.view.sent.empty()) << w.msg;
    }
}

// ---- hostile messages ---------------------------------------------------------------------------

// A player at host seat 2 whose host has seat 3 (a computer) on turn with a 4 waiting: host player
// 3's piece 1 in its yard, piece 2 on the track.
class LudoWireHostile : public ::testing::Test {
protected:
    void SetUp() override {
        testkit::Script().Clear();
        rnd::Seed(51);
        host = std::make_unique<Client>(1, true, false, "Hostname",
                                        std::vector<std::pair<int, std::string>>{{2, "Ann"}});
        CNSSC& h = host->g;
        h.m_pos[3][2] = 30;
        h.m_pos[1][1] = 7;
        h.m_SeatOnTurn = 3;
        h.m_lastThrow = h.m_dieValue = 4;
        h.m_throwPending = true;
        player = std::make_unique<Client>(2, false, false, "Ann");
        host->view.sent.clear();
        player->view.Feed(Relayed("$|q|2|" + h.SeatStateText(2), 1, 2, false, true));
        ASSERT_EQ(player->Reports(), 0u);
        ASSERT_EQ(View(player->g, 1), View(h, 2));
        player->view.sent.clear();
    }
    std::unique_ptr<Client> host, player;
};

TEST_F(LudoWireHostile, MalformedOutOfRangeAndUnentitledMessagesChangeNothingAndAreReportedOnce) {
    // At the player host seat 3 is seat 2 (a computer's), host seat 4 seat 3, the host seat 4: the
    // computer's throw and move come from seat 4 with the host at seat 4.
    const std::string bad[] = {
        "$|f|0|6|2|4|4|",     // piece 0
        "$|f|5|6|2|4|4|",     // piece 5
        "$|f|2|5|2|4|4|",     // slot 5
        "$|f|2|10|2|4|4|",    // slot 10
        "$|f|2|6|9|4|4|",     // player 9
        "$|f|2|6|0|4|4|",     // player 0
        "$|f|x|6|2|4|4|",     // not a number
        "$|f|22222|6|2|4|4|", // an oversized piece
        "$|f|2|6|2|9|4|",     // sender out of range
        "$|f|2|6|2|4|5|",     // host out of range
        "$|f|2|6|3|4|4|",     // a move for a seat not on turn
        "$|f|2|6|3|3|4|",     // the same from that seat's own client
        "$|f|2|6|2|3|4|",     // the computer's move from a person
        "$|f|2|6|1|4|4|",     // this client's own seat from the wire
        "$|f|1|6|2|4|4|",     // a yard piece with a 4
        "$|e|4|4|4|",         // a throw while one waits for its move
        "$|e|0|4|4|",         // die 0
        "$|e|7|4|4|",         // die 7
        "$|e|9|4|4|",         // die 9
        "$|e|x|4|4|",         // not a number
        "$|e|66|4|4|",        // an oversized die
        "$|e|3|0|4|",         // sender out of range
        "$|Z|",               // a letter nobody knows
        "$|p|Eve|3|1400|",    // a seat request at a client that is not the host
        "$|h|",               // a ready notice at a client that is not the host
        "$|s|9|Hal|",         // a seat out of range
        "$|s|0|Hal|",         // a seat out of range
        "$|k|9|",             // a code out of range
        "$|o|1|",             // a code out of range
        "$|l|7|",             // a code out of range
        "$|q|5|",             // an answer out of range
        "$|u|5|",             // a watcher's request at a player
        "$|a|Extra|",         // a seat name with every seat named
        "$|u|1234|",          // a watcher number out of range
    };
    for (const std::string& m : bad) {
        const std::string before = View(player->g, 1);
        const auto names = player->g.m_Name;
        player->view.Feed(m);
        EXPECT_EQ(View(player->g, 1), before) << m;
        EXPECT_EQ(player->g.m_Name, names) << m;
        EXPECT_EQ(player->Reports(), 1u) << m;
        EXPECT_TRUE(player->view.buffer.empty()) << m;
        EXPECT_TRUE(player->view.sent.empty()) << m;
        EXPECT_TRUE(player->boxes.empty()) << m;
    }
    // The right move still goes in after all of them, and the host's board agrees.
    player->view.Feed("$|f|2|6|2|4|4|");
    EXPECT_EQ(player->Reports(), 0u);
    ASSERT_TRUE(host->g.MovePiece(2, 3, -1));
    EXPECT_EQ(View(player->g, 1), View(host->g, 2));
}

TEST_F(LudoWireHostile, AMoveWithoutAThrowAndAThrowForThisClientsOwnSeatAreRefused) {
    CNSSC& g = player->g;
    // The 4 was used: no throw waits, host seat 4's computer (seat 3 here) is on turn.
    player->view.Feed("$|f|2|6|2|4|4|");
    ASSERT_EQ(g.m_throwPending, false);
    ASSERT_EQ(g.m_SeatOnTurn, 3);
    const std::string before = View(g, 1);
    for (const std::string m : {"$|f|2|6|3|4|4|", "$|e|3|3|4|", "$|e|3|2|4|"}) {
        player->view.Feed(m);
        EXPECT_EQ(View(g, 1), before) << m;
        EXPECT_EQ(player->Reports(), 1u) << m;
    }
    // A letter only the server reads is reported as missed, and what follows is read on.
    player->view.Feed("$|z|$|f|2|6|2|4|4|");
    EXPECT_EQ(player->view.reports,
              (std::vector<std::string>{"Izpusnato e saobshtenie!nss4 : z",
                                        "nss4 move of piece 2 player 2 refused: a move for "
                                        "seat 2 out of turn"}));
    player->view.reports.clear();
    // The host throws for its computer.
    player->view.Feed("$|e|3|4|4|");
    EXPECT_EQ(player->Reports(), 0u);
    EXPECT_EQ(g.m_dieValue, 3);
    // Seat 1 on turn here: a throw for it from anyone but the host is not applied; the host's is
    // its time-out throw for this seat, taken and not sent back.
    g.m_throwPending = false;
    g.m_dieValue = 0;
    g.m_SeatOnTurn = 1;
    player->view.Feed("$|e|3|3|4|");
    EXPECT_EQ(g.m_throwPending, false);
    ASSERT_EQ(player->view.reports.size(), 1u);
    EXPECT_EQ(player->view.reports[0], "Hvarliane na zarovete predi da e svarshil Player1");
    player->view.reports.clear();
    player->view.Feed("$|e|3|4|4|");
    EXPECT_EQ(player->Reports(), 0u);
    EXPECT_TRUE(g.m_throwPending);
    EXPECT_EQ(g.m_dieValue, 3);
    EXPECT_TRUE(player->view.sent.empty());
    g.m_throwPending = false;
    g.m_dieValue = 0;
    // Seat 4's (the host's) unusable 5 lapses into seat 1's turn: not a throw from the wire
    // either, but from the host.
    g.m_SeatOnTurn = 4;
    for (int k = 1; k <= 4; ++k)
        g.m_pos[4][k] = nssc::YardCode(4, k);
    g.m_throwPending = true;
    g.m_lastThrow = g.m_dieValue = 5;
    player->view.Feed("$|e|3|3|4|");
    EXPECT_EQ(g.m_SeatOnTurn, 4);
    EXPECT_EQ(g.m_dieValue, 5);
    EXPECT_EQ(player->Reports(), 1u);
    // With a 6 it stays seat 4's, which throws again.
    g.m_lastThrow = g.m_dieValue = 6;
    g.m_pos[4][1] = nssc::HomeCode(4, 3);
    g.m_pos[4][2] = nssc::HomeCode(4, 2);
    g.m_pos[4][3] = g.m_pos[4][4] = nssc::HomeCode(4, 6);
    player->view.Feed("$|e|3|4|4|");
    EXPECT_EQ(player->Reports(), 0u);
    EXPECT_EQ(g.m_SeatOnTurn, 4);
    EXPECT_EQ(g.m_dieValue, 3);
}

TEST_F(LudoWireHostile, AMoveSplitAcrossReadsWaitsWholeThenApplies) {
    const std::string before = View(player->g, 1);
    for (const std::string part : {"$|f|", "2|", "6", "|", "2|4|"}) {
        player->view.Feed(part);
        EXPECT_EQ(View(player->g, 1), before) << part;
    }
    player->view.Feed("4|");
    EXPECT_EQ(player->Reports(), 0u);
    ASSERT_TRUE(host->g.MovePiece(2, 3, -1));
    EXPECT_EQ(View(player->g, 1), View(host->g, 2));
    EXPECT_TRUE(player->view.buffer.empty());
}

// The same through the view's own pump: the table is routed to the Ludo object, a move cut short
// waits in the receive buffer, a bad one is reported to the server.
class LudoWireView : public GameWire<CNSSC> {};

TEST_F(LudoWireView, TheViewsPumpPutsAnIncompleteMoveBackAndReportsABadOne) {
    ASSERT_NO_FATAL_FAILURE(Open("NSSC", std::make_unique<CNSSC>()));
    game->m_SoundOn = 0;
    game->m_RunDialog = [](CDialog&) { return IDOK; };
    game->m_Name[1] = "Ann";
    game->StartOnline(false);
    rnd::Seed(91);
    Client host(1, true, false, "Hostname", {{2, "Ann"}});
    CNSSC& h = host.g;
    h.m_pos[3][2] = 30;
    h.m_SeatOnTurn = 3;
    h.m_lastThrow = h.m_dieValue = 4;
    h.m_throwPending = true;
    Feed(Relayed("$|q|2|" + h.SeatStateText(2), 1, 2, false, true));
    EXPECT_EQ(Reports(), 0u);
    ASSERT_EQ(View(*game, 1), View(h, 2));
    const std::string before = View(*game, 1);
    Feed("$|f|2|6|");
    EXPECT_EQ(View(*game, 1), before);
    EXPECT_EQ(link.buffer, "$|f|2|6|");
    Feed("2|4|4|");
    ASSERT_TRUE(h.MovePiece(2, 3, -1));
    EXPECT_EQ(View(*game, 1), View(h, 2));
    EXPECT_TRUE(link.buffer.empty());
    for (const std::string bad : {"$|e|7|4|4|", "$|f|9|6|2|4|4|"}) {
        Feed(bad);
        EXPECT_EQ(Reports(), 1u) << bad;
        EXPECT_EQ(View(*game, 1), View(h, 2)) << bad;
    }
}

// ---- who may throw and move -------------------------------------------------------------------------

TEST(LudoWireSenders, TheHostDecidesAPersonsThrowAndMoveAndTheOthersTakeTheHostsAlone) {
    // In the host's numbering, persons at seats 2 and 4: the seat on turn, whether a 4 waits, a move
    // (its piece and player; piece 0: a throw of 3 instead), who sent it, and whether the host and
    // the others (the player at seat 2 and a watcher) take it. The host hears a person's alone; the
    // others hear only the host's, a person's it passes on among them.
    struct Row {
        int onTurn;
        bool waiting;
        int piece, player, sender;
        bool atHost, atOthers;
    };
    const Row rows[] = {
        {4, true, 2, 4, 4, true, false},   // a person's own move
        {4, true, 2, 4, 1, false, true},   // the host passes a person's move on
        {4, true, 2, 4, 2, false, false},  // another person for him
        {4, true, 2, 3, 3, false, false},  // a seat not on turn
        {4, true, 2, 3, 1, false, false},  // the host for a seat not on turn
        {4, false, 2, 4, 4, false, false}, // no throw waits
        {4, false, 2, 4, 1, false, false}, // the host's without a throw
        {4, true, 1, 4, 4, false, false},  // a yard piece with a 4
        {4, true, 1, 4, 1, false, false},  // the host's yard piece with a 4
        {3, true, 2, 3, 1, false, true},   // the host for its computer
        {3, true, 2, 3, 2, false, false},  // a person for the computer
        {4, false, 0, 0, 4, true, false},  // a person's own throw
        {4, false, 0, 0, 1, false, true},  // the host passes a person's throw on
        {4, false, 0, 0, 2, false, false}, // another person throws for him
        {3, false, 0, 0, 1, false, true},  // the host throws for its computer
        {3, false, 0, 0, 4, false, false}, // a person throws for the computer
        {1, false, 0, 0, 1, false, true},  // the host's own throw
        {1, false, 0, 0, 4, false, false}, // a person throws for the host
        {4, true, 0, 0, 4, false, false},  // a throw while the 4 waits
        {4, true, 0, 0, 1, false, false},  // the host's throw while the 4 waits
    };
    for (const Row& row : rows) {
        const std::string what = std::to_string(row.onTurn) + " " + std::to_string(row.piece) + " " +
                                 std::to_string(row.player) + " from " + std::to_string(row.sender);
        rnd::Seed(61);
        Client h(1, true, false, "Hostname", {{2, "Ann"}, {4, "Dan"}});
        CNSSC& g = h.g;
        for (int p = 1; p <= 4; ++p)
            g.m_pos[p][2] = 14 * (p - 1) + 3;
        g.m_SeatOnTurn = row.onTurn;
        g.m_lastThrow = 4;
        g.m_dieValue = row.waiting ? 4 : 0;
        g.m_throwPending = row.waiting;
        Client player(2, false, false, "Ann"), watcher(1, false, true, "W");
        player.view.Feed(Relayed("$|q|2|" + g.SeatStateText(2), 1, 2, false, true));
        watcher.view.Feed(Relayed("$|z|5|" + g.WatcherStateText(), 1, 1, true));
        h.view.sent.clear();
        for (Client* c : {&h, &player, &watcher}) {
            // Nobody hears his own.
            if (!c->watcher && c->seat == row.sender) continue;
            const int r = c->watcher ? 1 : c->seat;
            const auto turned = [r](int s) { return std::to_string(nssc::TurnedSeat(s, r)); };
            const std::string who = turned(row.sender) + "|" + turned(1) + "|";
            const std::string before = View(c->g, 1);
            c->view.Feed(row.piece == 0
                             ? "$|e|3|" + who
                             : "$|f|" + std::to_string(row.piece) + "|6|" + turned(row.player) + "|" + who);
            const bool taken = c == &h ? row.atHost : row.atOthers;
            EXPECT_EQ(View(c->g, 1) != before, taken) << what << " at seat " << c->seat;
            EXPECT_EQ(c->Reports(), taken ? 0u : 1u) << what << " at seat " << c->seat;
        }
        if (row.atHost) {
            // The host sends on what it took: the others take it from the host and agree with it.
            const std::vector<std::string> sent = h.view.sent;
            ASSERT_EQ(sent.size(), 1u) << what;
            EXPECT_EQ(sent[0], row.piece == 0 ? "$|r|4|3" : "$|k|2|6|4") << what;
            Deliver(h, {&player, &watcher});
            EXPECT_EQ(player.Reports() + watcher.Reports(), 0u) << what;
            EXPECT_EQ(View(player.g, 1), View(h.g, 2)) << what;
            EXPECT_EQ(View(watcher.g, 1), View(h.g, 1)) << what;
        }
        if (row.atOthers) {
            EXPECT_EQ(View(player.g, 1), View(watcher.g, 2)) << what;
        }
    }
}

// ---- the letters that set up the table --------------------------------------------------------------

TEST(LudoWireLetters, SeatNamesStartColourAndTheServersNotices) {
    Client c(2, false, false, "me");
    // "Computer4" first lands as "Computer2"; a fourth name finds no seat.
    c.view.Feed("$|a|Computer4|$|a|Bob|$|a|Computer2|$|a|Extra|");
    EXPECT_EQ(c.g.m_Name[2], "Computer2");
    EXPECT_EQ(c.g.m_Name[3], "Bob");
    EXPECT_EQ(c.g.m_Name[4], "Computer4");
    EXPECT_EQ(c.Reports(), 1u);
    // A start with a bad seat is dropped whole: the game on the board goes on.
    c.g.m_SeatOnTurn = 3;
    c.g.m_pos[1][1] = 12;
    c.view.sent.clear();
    for (const char* bad : {"$|b|0|", "$|b|9|", "$|b|x|"}) {
        c.view.Feed(bad);
        EXPECT_EQ(c.g.m_SeatOnTurn, 3) << bad;
        EXPECT_EQ(c.g.m_pos[1][1], 12) << bad;
        EXPECT_TRUE(c.view.sent.empty()) << bad;
        EXPECT_EQ(c.Reports(), 1u) << bad;
    }
    c.view.Feed("$|b|2|");
    EXPECT_EQ(c.g.m_SeatOnTurn, 2);
    EXPECT_EQ(c.g.m_nStarter, 2);
    EXPECT_EQ(c.g.m_Phase, 1);
    EXPECT_EQ(c.Reports(), 0u);
    c.view.Feed("$|c|3|");
    EXPECT_EQ(c.g.m_boardColour, 3);
    c.view.Feed("$|c|7|");
    EXPECT_EQ(c.g.m_boardColour, 1);
    c.Reports();
    // A watcher's start sends nothing.
    Client w(1, false, true, "w");
    w.view.sent.clear();
    w.view.Feed("$|b|4|");
    EXPECT_TRUE(w.view.sent.empty());
    EXPECT_EQ(w.g.m_SeatOnTurn, 4);

    // The server's notices at the host, each only for the values it lists.
    Client h(1, true, false, "Hostname");
    struct Row {
        std::string msg;
        std::function<bool()> holds;
        std::size_t reports;
    };
    CNSSC& g = h.g;
    g.m_Phase = 1;
    const std::vector<Row> rows = {
        {"$|k|6|", [&] { return g.m_SeatPerson[3]; }, 0},
        {"$|k|3|", [&] { return !g.m_SeatPerson[3]; }, 0},
        {"$|k|8|", [&] { return !g.m_SeatPerson[3] && !g.m_SeatPerson[4]; }, 1},
        {"$|o|4|", [&] { return !g.m_bSeatReady[4]; }, 0},
        {"$|o|7|", [&] { return g.m_bSeatReady[4]; }, 0},
        {"$|o|2|", [&] { return !g.m_bSeatReady[2]; }, 0},
        {"$|h|$|i|", [&] { return g.m_bSeatReady[2] && g.m_bSeatReady[3]; }, 0},
        {"$|s|3|Gus|", [&] { return g.m_Name[3] == "Gus"; }, 0},
        {"$|s|5|Hal|", [&] { return g.m_Name[3] == "Gus"; }, 1},
        {"$|d|$|m|$|n|$|r|", [&] { return g.m_Name[3] == "Gus"; }, 0},
        {"$|l|0|", [&] { return !g.m_TableCreator; }, 0},
        {"$|l|1|", [&] { return g.m_TableCreator; }, 0},
    };
    for (const Row& r : rows) {
        h.view.Feed(r.msg);
        EXPECT_TRUE(r.holds()) << r.msg;
        EXPECT_EQ(h.Reports(), r.reports) << r.msg;
        EXPECT_TRUE(h.view.buffer.empty()) << r.msg;
    }
    g.m_Phase = 3;
    h.view.Feed("$|o|4|");
    EXPECT_TRUE(g.m_bSeatReady[4]);
    // A watcher comes: the host sends its table.
    h.view.sent.clear();
    h.view.Feed("$|u|12|");
    EXPECT_TRUE(g.m_bWatchersPresent);
    EXPECT_EQ(h.view.sent, (std::vector<std::string>{"$|z|12|" + g.WatcherStateText()}));
}

// ---- seats asked for, given, refused and left ------------------------------------------------------

TEST(LudoWireSeats, TheHostGivesRefusesAndDropsSeatRequests) {
    rnd::Seed(71);
    Client h(1, true, false, "Hostname");
    CMain shared;
    h.view.helper = &shared;
    CNSSC& g = h.g;
    g.m_bWatchersPresent = true;
    ASSERT_EQ(g.m_Phase, 1);
    // Accepted during a game: the seat is his at once, not ready; he hears his table and colour.
    h.view.sent.clear();
    h.view.Feed("$|p|Dan|3|1500|");
    ASSERT_EQ(h.boxes.size(), 1u);
    EXPECT_NE(h.boxes[0].find("Dan"), std::string::npos);
    EXPECT_NE(h.boxes[0].find("Computer3"), std::string::npos);
    EXPECT_NE(h.boxes[0].find("1500"), std::string::npos);
    EXPECT_EQ(h.view.sent,
              (std::vector<std::string>{"$|s|3|1", "$|w|3|Dan", "$|q|3|" + g.SeatStateText(3), "$|c|3|3"}));
    EXPECT_TRUE(g.m_SeatPerson[3]);
    EXPECT_FALSE(g.m_bSeatReady[3]);
    EXPECT_EQ(g.m_Name[3], "Dan");
    // A taken seat is refused; seats out of range and a bad field are dropped, without a box.
    struct Row {
        std::string msg;
        std::vector<std::string> sent;
    };
    for (const Row& r : {Row{"$|p|Eve|3|1400|", {"$|s|3|0"}}, Row{"$|p|Eve|5|1400|", {}},
                         Row{"$|p|Eve|1|1400|", {}}, Row{"$|p|Eve|x|1400|", {}}}) {
        h.view.sent.clear();
        h.view.Feed(r.msg);
        EXPECT_EQ(h.view.sent, r.sent) << r.msg;
        EXPECT_EQ(h.Reports(), 1u) << r.msg;
    }
    EXPECT_EQ(h.boxes.size(), 1u);
    // Refused twice running: the second refusal offers the ignore list.
    h.answer = IDCANCEL;
    h.view.sent.clear();
    h.view.Feed("$|p|Eve|2|1400|");
    EXPECT_EQ(h.view.sent, (std::vector<std::string>{"$|s|2|0"}));
    h.view.Feed("$|p|Eve|2|1400|");
    ASSERT_EQ(h.boxes.size(), 4u);
    EXPECT_NE(h.boxes[3].find("ignore"), std::string::npos);
    EXPECT_EQ(g.m_Name[2], "Computer2");
    EXPECT_FALSE(g.m_SeatPerson[2]);
    // Someone on the ignore list is turned away at once.
    shared.m_IgnoreList.name[0] = "Pest";
    h.view.sent.clear();
    h.view.Feed("$|p|Pest|4|100|");
    EXPECT_EQ(h.view.sent, (std::vector<std::string>{"$|x|Pest"}));
    EXPECT_EQ(h.boxes.size(), 4u);
    shared.m_IgnoreList.name[0].clear();
    // The asker leaves while the box is up: nothing is answered when it closes.
    h.answer = IDOK;
    bool left = false;
    h.g.m_RunDialog = [&](CDialog& box) {
        h.boxes.push_back(box.TemplateId() == res::IDD_YESNO ? "question" : "ok");
        if (!left) {
            left = true;
            h.view.Feed("$|g|Fay|");
        }
        return IDOK;
    };
    h.view.sent.clear();
    h.view.Feed("$|p|Fay|4|1300|");
    EXPECT_TRUE(h.view.sent.empty());
    EXPECT_EQ(g.m_Name[4], "Computer4");
    // The leaving box opened inside the question.
    ASSERT_GE(h.boxes.size(), 2u);
    EXPECT_EQ(h.boxes[h.boxes.size() - 2], "question");
    EXPECT_EQ(h.boxes.back(), "ok");
    // Who held the seat when the game began comes back after an OK box alone; so does anyone at a
    // host without a VIP account.
    g.m_StartName[4] = "Gus";
    h.view.sent.clear();
    h.view.Feed("$|p|Gus|4|1300|");
    EXPECT_EQ(g.m_Name[4], "Gus");
    EXPECT_EQ(h.boxes.back(), "ok");
    EXPECT_FALSE(g.m_bSeatReady[4]);
    // Outside a game a new seat is ready at once.
    h.view.notVip = true;
    g.m_Phase = 3;
    h.view.Feed("$|p|Hal|2|900|");
    EXPECT_EQ(g.m_Name[2], "Hal");
    EXPECT_EQ(h.boxes.back(), "ok");
    EXPECT_TRUE(g.m_bSeatReady[2]);
}

TEST(LudoWireSeats, AWatcherSeesARequestAsANameAndAPlayerSeesTheNewSeat) {
    Client w(1, false, true, "W");
    w.g.m_Name = {"", "Hostname", "Computer2", "Computer3", "Computer4"};
    w.view.Feed("$|p|Dan|3|1500|");
    EXPECT_EQ(w.g.m_Name[3], "Dan");
    EXPECT_TRUE(w.view.sent.empty());
    EXPECT_TRUE(w.boxes.empty());
    w.view.Feed("$|p|Dan|1|1500|");
    EXPECT_EQ(w.g.m_Name[1], "Hostname");
    EXPECT_EQ(w.Reports(), 1u);
}

// A person who leaves in his own turn: the host's computer plays the seat on from where it stands
// (his throw still to move, a throw no piece can use, or a new throw), and a player and a watcher
// follow it.
TEST(LudoWireSeats, APersonWhoLeavesInHisTurnLeavesItToTheComputerAsItStands) {
    struct Row {
        const char* what;
        int die; // 0: he had not thrown
        bool movable;
    };
    for (const Row& row : {Row{"a throw to move", 4, true}, Row{"a throw no piece can use", 4, false},
                           Row{"no throw yet", 0, true}}) {
        rnd::Seed(17);
        Client h(1, true, false, "Hostname", {{2, "Ann"}, {3, "Bob"}});
        CNSSC& g = h.g;
        for (int p = 1; p <= 4; ++p)
            g.m_pos[p][1] = row.movable || p != 2 ? 14 * (p - 1) + 5 : nssc::YardCode(2, 1);
        g.m_Phase = 1;
        g.m_SeatOnTurn = 2;
        g.m_lastThrow = row.die == 0 ? 3 : row.die;
        g.m_dieValue = row.die;
        g.m_throwPending = row.die != 0;
        Client bob(3, false, false, "Bob"), w(1, false, true, "W");
        bob.view.Feed(Relayed("$|q|3|" + g.SeatStateText(3), 1, 3, false, true));
        w.view.Feed(Relayed("$|z|5|" + g.WatcherStateText(), 1, 1, true));
        h.view.sent.clear();
        h.view.Feed("$|g|Ann|$|k|2|");
        bob.view.Feed("$|g|Ann|");
        w.view.Feed("$|g|Ann|");
        ASSERT_FALSE(g.m_SeatPerson[2]) << row.what;
        const int before = g.m_pos[2][1];
        for (int i = 0; i < 4 && g.m_SeatOnTurn == 2; ++i) {
            g.PlayStep();
            Deliver(h, {&bob, &w});
        }
        if (row.die != 0 && row.movable) {
            EXPECT_EQ(g.m_pos[2][1], before + row.die) << row.what << ": the throw he left was moved";
        }
        EXPECT_NE(g.m_SeatOnTurn, 2) << row.what;
        // A throw nobody can use lapses at every client's own play step.
        bob.g.PassUnplayableTurn();
        w.g.PassUnplayableTurn();
        EXPECT_EQ(View(bob.g, 1), View(g, 3)) << row.what;
        EXPECT_EQ(View(w.g, 1), View(g, 1)) << row.what;
        EXPECT_EQ(h.Reports() + bob.Reports() + w.Reports(), 0u) << row.what;
    }
}

// ---- the host's clock of a person's seat ---------------------------------------------------------

// The host with Ann at seat 2 on turn, her pieces on the track (any die moves one), a watcher.
struct LudoClockTable {
    Client h{1, true, false, "Hostname", {{2, "Ann"}}};
    Client ann{2, false, false, "Ann"};
    Client w{1, false, true, "W"};
    LudoClockTable() {
        rnd::Seed(23);
        CNSSC& g = h.g;
        g.m_Phase = 1;
        for (int k = 1; k <= 4; ++k)
            g.m_pos[2][k] = 14 + 3 * k;
        g.PlacePieces();
        g.m_SeatOnTurn = 2;
        g.m_TurnLimit = g.m_TurnCountdown = 3;
        ann.view.Feed("$|w|" + g.SeatStateText(2) + "|");
        w.view.Feed("$|v|" + g.WatcherStateText() + "|");
        // Her own clock never runs out here.
        ann.g.m_TurnLimit = ann.g.m_TurnCountdown = 1000000;
        h.view.sent.clear();
        ann.view.sent.clear();
    }
    // The host's clock runs through one whole count of her turn: limit and grace.
    void RunOut() {
        for (int i = 0; i < 3 + table::SeatClock::kGrace; ++i)
            h.g.TurnClockTick();
    }
    void ExpectInStep(const std::string& what) {
        EXPECT_EQ(View(ann.g, 1), View(h.g, 2)) << what;
        EXPECT_EQ(View(w.g, 1), View(h.g, 1)) << what;
    }
    // The host's computers play until Ann is on turn again with no throw.
    void ComputersPlay() {
        CNSSC& g = h.g;
        for (int i = 0; i < 200 && !(g.m_SeatOnTurn == 2 && !g.m_throwPending); ++i) {
            g.PassUnplayableTurn();
            if (g.m_SeatOnTurn == 1 && !g.m_throwPending)
                g.ThrowDice(-1);
            else if (g.m_SeatOnTurn == 1)
                g.AutoMove(1);
            else
                g.PlayStep();
            Deliver(h, {&ann, &w});
        }
        ann.g.PassUnplayableTurn();
        w.g.PassUnplayableTurn();
    }
};

bool LudoSentStarts(const Client& c, const std::string& prefix) {
    return std::any_of(c.view.sent.begin(), c.view.sent.end(),
                       [&](const std::string& s) { return s.rfind(prefix, 0) == 0; });
}

TEST(LudoWireClock, TheHostPlaysAStalledPersonsTwoTimeOutsThroughItsStreamAndTakesTheSeatAtTheThird) {
    LudoClockTable t;
    CNSSC& g = t.h.g;
    // The first: a throw, which reaches her too, and the host's table for her; she sends nothing
    // back but that she took the table in.
    t.RunOut();
    ASSERT_TRUE(LudoSentStarts(t.h, "$|u|2|"));
    ASSERT_TRUE(LudoSentStarts(t.h, "$|j|2|"));
    ASSERT_TRUE(g.m_throwPending);
    Deliver(t.h, {&t.ann, &t.w});
    EXPECT_TRUE(t.ann.g.m_throwPending);
    EXPECT_EQ(t.ann.view.sent, std::vector<std::string>{"$|i"});
    Deliver(t.ann, {&t.h, &t.w});
    EXPECT_FALSE(g.AwaitsSeatTable(2));
    t.ExpectInStep("the time-out throw");
    // The second: the first piece that moves.
    const int before = g.m_pos[2][1];
    t.RunOut();
    ASSERT_TRUE(LudoSentStarts(t.h, "$|v|1|6|2"));
    EXPECT_NE(g.m_pos[2][1], before);
    Deliver(t.h, {&t.ann, &t.w});
    EXPECT_EQ(t.ann.view.sent, std::vector<std::string>{"$|i"});
    Deliver(t.ann, {&t.h, &t.w});
    t.ExpectInStep("the time-out move");
    EXPECT_EQ(g.m_SeatClock.Timeouts(2), 2);
    // The third, in her next turn: the seat is taken from her through the server.
    t.ComputersPlay();
    ASSERT_EQ(g.m_SeatOnTurn, 2);
    t.ExpectInStep("her next turn");
    t.RunOut();
    EXPECT_EQ(t.h.view.sent, std::vector<std::string>{"$|x|Ann"});
    EXPECT_EQ(t.h.Reports() + t.ann.Reports() + t.w.Reports(), 0u);
}

TEST(LudoWireClock, HerOwnMoveStartsTheCountAgainAndOneThatCrossesTheHostsTimeOutIsTakenBack) {
    LudoClockTable t;
    CNSSC& g = t.h.g;
    t.RunOut();
    Deliver(t.h, {&t.ann, &t.w});
    ASSERT_EQ(g.m_SeatClock.Timeouts(2), 1);
    // She moves herself: the host takes it, and her run of time-outs is over.
    ASSERT_TRUE(t.ann.g.MovePiece(2, 1, -1));
    Deliver(t.ann, {&t.h});
    Deliver(t.h, {&t.ann, &t.w});
    EXPECT_EQ(g.m_SeatClock.Timeouts(2), 0);
    t.ExpectInStep("her own move");
    t.ComputersPlay();
    ASSERT_EQ(g.m_SeatOnTurn, 2);
    // Her own throw crosses the host's time-out throw: the host's stands at her side, and hers is
    // refused at the host.
    t.RunOut();
    t.ann.g.ThrowDice(-1);
    Deliver(t.h, {&t.ann, &t.w});
    Deliver(t.ann, {&t.h});
    Deliver(t.h, {&t.ann, &t.w});
    EXPECT_EQ(t.ann.Reports(), 1u);
    EXPECT_EQ(t.h.Reports(), 1u);
    t.ExpectInStep("crossed throws");
    // Her own move crosses the host's time-out move: taken back at her side, refused at the host.
    t.RunOut();
    ASSERT_TRUE(LudoSentStarts(t.h, "$|v|"));
    ASSERT_TRUE(t.ann.g.MovePiece(4, 1, -1));
    Deliver(t.h, {&t.ann, &t.w});
    Deliver(t.ann, {&t.h});
    Deliver(t.h, {&t.ann, &t.w});
    EXPECT_EQ(t.ann.Reports(), 1u);
    EXPECT_EQ(t.h.Reports(), 1u);
    t.ExpectInStep("crossed moves");
    EXPECT_EQ(t.w.Reports(), 0u);
}

// Over a slow line her own throw and her move with it both reach the host after its time-out throw
// for her: its table for her seat follows that throw, and whatever of hers it judges after it, the
// last table she takes in is the host's.
TEST(LudoWireClock, HerThrowAndMoveThatBothCrossTheHostsTimeOutThrowGiveWayToItsTable) {
    LudoClockTable t;
    CNSSC& g = t.h.g;
    t.ann.g.ThrowDice(6);
    ASSERT_TRUE(t.ann.g.MovePiece(1, 1, -1));
    t.RunOut();
    ASSERT_TRUE(LudoSentStarts(t.h, "$|u|2|"));
    ASSERT_TRUE(LudoSentStarts(t.h, "$|j|2|"));
    Deliver(t.h, {&t.ann, &t.w});
    t.ExpectInStep("the host's table");
    EXPECT_EQ(t.ann.view.sent.back(), "$|i");
    // Her throw is refused (the host's waits for its move); her move, made with her own die, is
    // judged by the host's: where it takes it, the table goes to her again, and she answers it.
    Deliver(t.ann, {&t.h, &t.w});
    EXPECT_GE(t.h.Reports(), 1u);
    for (int i = 0; i < 3 && !t.h.view.sent.empty(); ++i) {
        ASSERT_TRUE(LudoSentStarts(t.h, "$|j|2|"));
        Deliver(t.h, {&t.ann, &t.w});
        Deliver(t.ann, {&t.h, &t.w});
    }
    EXPECT_TRUE(t.h.view.sent.empty());
    EXPECT_FALSE(g.AwaitsSeatTable(2));
    t.ExpectInStep("her crossed throw and move");
    // From here hers are judged as ever: a move the host's throw allows is taken.
    for (int k = 1; k <= nssc::kPieces; ++k)
        if (t.ann.g.m_throwPending && t.ann.g.m_SeatOnTurn == 1 && t.ann.g.CanMovePiece(1, k)) {
            ASSERT_TRUE(t.ann.g.MovePiece(k, 1, -1));
            Deliver(t.ann, {&t.h});
            Deliver(t.h, {&t.ann, &t.w});
            EXPECT_EQ(t.h.Reports(), 0u);
            t.ExpectInStep("her own move after the table");
        }
    EXPECT_EQ(t.w.Reports(), 0u);
}

// Her last piece goes home on her own screen while the host's time-out throw for her and its table
// are on their way: they come while her winner's box is up, and her client plays on from the
// host's table: no game end of hers, no record sent, no New Game question.
TEST(LudoWireClock, HerLastMoveThatCrossesTheHostsTimeOutThrowEndsNoGameOnHerScreen) {
    LudoClockTable t;
    CNSSC& g = t.h.g;
    for (int k = 1; k <= 3; ++k)
        g.m_pos[2][k] = nssc::HomeCode(2, k + 5);
    g.m_pos[2][4] = nssc::HomeCode(2, 5);
    g.PlacePieces();
    t.ann.view.Feed("$|w|" + g.SeatStateText(2) + "|");
    t.w.view.Feed("$|v|" + g.WatcherStateText() + "|");
    t.ann.g.m_TurnLimit = t.ann.g.m_TurnCountdown = 1000000;
    t.h.view.sent.clear();
    t.ann.view.sent.clear();
    t.ExpectInStep("her last piece one step from home");
    t.RunOut();
    ASSERT_TRUE(LudoSentStarts(t.h, "$|j|2|"));
    int boxes = 0;
    t.ann.g.m_RunDialog = [&](CDialog&) {
        if (++boxes == 1) Deliver(t.h, {&t.ann, &t.w});
        return IDOK;
    };
    t.ann.g.ThrowDice(1);
    ASSERT_TRUE(t.ann.g.MovePiece(4, 1, -1));
    EXPECT_EQ(boxes, 1) << "the winner's box, and no New Game question";
    EXPECT_EQ(t.ann.g.m_Phase, 1);
    EXPECT_FALSE(LudoSentStarts(t.ann, "$|n|"));
    t.ExpectInStep("the host's table over her own game end");
    // Her late throw and move reach the host, which refuses them or sends its table again.
    Deliver(t.ann, {&t.h, &t.w});
    for (int i = 0; i < 3 && !t.h.view.sent.empty(); ++i) {
        Deliver(t.h, {&t.ann, &t.w});
        Deliver(t.ann, {&t.h, &t.w});
    }
    EXPECT_FALSE(g.AwaitsSeatTable(2));
    EXPECT_FALSE(g.HasFinished(2));
    t.ExpectInStep("her crossed last move");
    EXPECT_EQ(t.w.Reports(), 0u);
}

TEST(LudoWireSeats, AUserWhoLeavesGivesTheSeatBackOrRenamesIt) {
    Client h(1, true, false, "Hostname", {{3, "Dan"}});
    h.g.m_bSeatReady[3] = false;
    h.view.Feed("$|g|Dan|");
    EXPECT_FALSE(h.g.m_SeatPerson[3]);
    EXPECT_TRUE(h.g.m_bSeatReady[3]);
    EXPECT_EQ(h.g.m_Name[3], "Computer3");
    ASSERT_EQ(h.boxes.size(), 1u);
    EXPECT_NE(h.boxes[0].find("Dan"), std::string::npos);
    // Nobody of that name: the host shows nothing.
    h.view.Feed("$|g|Nobody|");
    EXPECT_EQ(h.boxes.size(), 1u);
    // The pause of who left ends.
    h.g.m_Pause = "Eve";
    h.g.m_pendingSeat[2] = "Eve";
    h.view.Feed("$|g|Eve|");
    EXPECT_TRUE(h.g.m_Pause.empty());
    EXPECT_TRUE(h.g.m_pendingSeat[2].empty());
    EXPECT_EQ(h.boxes.size(), 2u);
    // While the host still chooses its seats, only the seat dialog hears it.
    CDlg432Players dialog;
    dialog.m_bOpen = true;
    h.view.seatDialog = &dialog;
    h.g.m_SeatPerson[2] = true;
    h.g.m_Name[2] = "Ann";
    h.view.Feed("$|g|Ann|");
    EXPECT_EQ(h.g.m_Name[2], "Ann");
    EXPECT_TRUE(h.g.m_SeatPerson[2]);
    EXPECT_EQ(h.boxes.size(), 2u);
    h.view.seatDialog = nullptr;
    // A player renames the seat and always shows the box.
    Client p(2, false, false, "me");
    p.g.m_Name = {"", "me", "Ann", "Bob", "Computer4"};
    p.view.Feed("$|g|Bob|");
    EXPECT_EQ(p.g.m_Name[3], "Computer3");
    p.view.Feed("$|g|Nobody|");
    EXPECT_EQ(p.boxes.size(), 2u);
}

TEST(LudoWireSeats, APlayerMadeHostPlaysTheOldHostsSeatAndTheComputers) {
    // A player at host seat 2: host seat 3 a computer, host seat 4 Dan, host seat 1 the host.
    rnd::Seed(95);
    Client h(1, true, false, "Hostname", {{2, "Ann"}, {4, "Dan"}});
    h.g.m_SeatOnTurn = 3;
    Client p(2, false, false, "Ann");
    p.view.Feed(Relayed("$|q|2|" + h.g.SeatStateText(2), 1, 2, false, true));
    ASSERT_EQ(p.g.m_Name[4], "Hostname");
    // The host leaves: the hub makes Ann host, tells her who left and which seats persons hold.
    p.view.Feed("$|l|1|$|g|Hostname|$|k|6|");
    EXPECT_TRUE(p.g.m_TableCreator);
    EXPECT_EQ(p.g.m_Name[4], "Computer4");
    EXPECT_FALSE(p.g.m_SeatPerson[4]);
    EXPECT_TRUE(p.g.m_bSeatReady[4]);
    EXPECT_TRUE(p.g.m_SeatPerson[3]);
    EXPECT_FALSE(p.g.m_SeatPerson[2]);
    EXPECT_EQ(p.boxes, (std::vector<std::string>{"Hostname has left the game"}));
    // Her play step throws for the computer on turn and tells the table.
    p.view.sent.clear();
    p.g.PlayStep();
    ASSERT_FALSE(p.view.sent.empty());
    EXPECT_EQ(p.view.sent[0].rfind("$|o|", 0), 0u);
    EXPECT_TRUE(p.g.m_throwPending);
    // Dan's moves now come from Dan alone, with Ann as the host: at Ann seat 3.
    p.g.m_SeatOnTurn = 3;
    p.g.m_throwPending = false;
    p.g.m_dieValue = 0;
    p.view.Feed("$|e|5|1|1|");
    EXPECT_EQ(p.Reports(), 1u);
    p.view.Feed("$|e|5|3|1|");
    EXPECT_EQ(p.Reports(), 0u);
    EXPECT_EQ(p.g.m_dieValue, 5);
}

TEST(LudoWireSeats, TheAnswerToOwnRequestWaitsOrLeaves) {
    testkit::Script().Clear();
    Client c(2, false, false, "me");
    c.view.Feed("$|q|1|");
    ASSERT_EQ(c.boxes.size(), 1u);
    EXPECT_EQ(c.boxes[0], "Please wait for the next deal");
    EXPECT_EQ(c.view.leaves, 0);
    c.view.Feed("$|q|0|");
    c.view.Feed("$|q|2|");
    EXPECT_EQ(c.view.leaves, 2);
    EXPECT_EQ(
        testkit::Script().messageBoxes,
        (std::vector<std::string>{"This user refused to join this play!", "You can't connect to this user"}));
    c.view.Feed("$|q|3|");
    EXPECT_EQ(c.view.leaves, 2);
    EXPECT_EQ(c.Reports(), 1u);
}

// Ann (host seat 3) throws a 6, moves out, throws a 3 and moves on while the host's question on
// seat 2 is up. The host takes the first `inBox` of the four before it sends Bob his state: those
// are in it, and the host sends on the others after it.
TEST(LudoWireSeats, ALateSeatTakerTakesTheMovesOnTheirWayOnceEach) {
    for (int inBox = 0; inBox <= 4; ++inBox) {
        rnd::Seed(91);
        Client host(1, true, false, "Hostname", {{3, "Ann"}});
        Client ann(3, false, false, "Ann"), bob(2, false, false, "Bob");
        host.g.m_SeatOnTurn = 3;
        ann.view.Feed(Relayed("$|q|3|" + host.g.SeatStateText(3), 1, 3, false, true));
        ann.view.sent.clear();
        ASSERT_EQ(View(ann.g, 1), View(host.g, 3));
        // Ann's four messages as the host receives them; nobody else hears them from her.
        std::vector<std::string> toHost;
        const auto said = [&] {
            for (const std::string& s : ann.view.sent) {
                toHost.push_back(ludowire::Relayed(s, 3, 1, false));
                EXPECT_EQ(ludowire::Relayed(s, 3, 2, false), "") << s;
            }
            ann.view.sent.clear();
        };
        for (const int die : {6, 3}) {
            ann.g.ThrowDice(die);
            said();
            int k = 1;
            while (k <= 4 && !ann.g.CanMovePiece(1, k))
                ++k;
            ASSERT_LE(k, 4) << die;
            ASSERT_TRUE(ann.g.MovePiece(k, 1, -1));
            said();
        }
        ASSERT_EQ(toHost.size(), 4u);
        ASSERT_EQ(ann.g.m_SeatOnTurn, 2) << "the turn passed on to host seat 4";
        std::size_t fed = 0;
        host.g.m_RunDialog = [&](CDialog& box) {
            if (box.TemplateId() == res::IDD_YESNO)
                for (; fed < static_cast<std::size_t>(inBox); ++fed)
                    host.view.Feed(toHost[fed]);
            return IDOK;
        };
        host.view.sent.clear();
        host.view.Feed("$|p|Bob|2|1500|");
        ASSERT_TRUE(host.g.m_SeatPerson[2]);
        EXPECT_EQ(fed, static_cast<std::size_t>(inBox));
        for (; fed < toHost.size(); ++fed)
            host.view.Feed(toHost[fed]);
        bob.asker = true;
        const std::vector<std::string> hostSent = host.view.sent;
        Deliver(host, {&bob, &ann});
        const std::string at = std::to_string(inBox) + " taken in the box";
        EXPECT_FALSE(bob.asker) << at;
        EXPECT_EQ(View(bob.g, 1), View(host.g, 2)) << at;
        EXPECT_EQ(View(ann.g, 1), View(host.g, 3)) << at;
        EXPECT_EQ(host.Reports() + bob.Reports() + ann.Reports(), 0u) << at;
        // The host passed on all four of hers, and nothing of hers went back to her.
        EXPECT_EQ(std::count_if(hostSent.begin(), hostSent.end(),
                                [](const std::string& m) { return m.rfind("$|r|3|", 0) == 0 || m.rfind("$|k|", 0) == 0; }),
                  4)
            << at;
    }
}

// ---- whole games through the relay --------------------------------------------------------------

// The client that throws and moves for host seat t: the person's own, else the host.
Client& LudoMover(std::vector<Client*>& all, int t) {
    for (Client* c : all)
        if (!c->watcher && c->seat == t && c->seat != 1) return *c;
    return *all[0];
}

TEST(LudoWireGame, AHostItsPlayersAndAWatcherStayInStepThroughWholeGames) {
    for (unsigned seed : {81u, 82u, 83u}) {
        rnd::Seed(seed);
        Client host(1, true, false, "Hostname", {{3, "Ann"}});
        Client ann(3, false, false, "Ann"), watcher(1, false, true, "Wes");
        std::unique_ptr<Client> bob;
        std::vector<Client*> all{&host, &ann, &watcher};
        host.g.SendSeatMessages();
        host.g.SendDealMessages();
        Deliver(host, all);
        // The watcher arrives after the start.
        host.view.Feed("$|u|5|");
        Deliver(host, all);
        const auto inStep = [&](const std::string& when) {
            for (Client* c : all) {
                const int r = c->watcher ? 1 : c->seat;
                const bool playing = host.g.m_Phase == 1;
                ASSERT_EQ(View(c->g, 1, playing), View(host.g, r, playing))
                    << when << " at seat " << r << " (seed " << seed << ")";
                ASSERT_EQ(c->Reports(), 0u) << when << " at seat " << r;
            }
        };
        inStep("start");
        EXPECT_EQ(ann.g.m_Name[3], "Hostname"); // host seat 1 is Ann's seat 3
        EXPECT_EQ(watcher.g.m_Name[3], "Ann");
        int moves = 0, steps = 0;
        bool annSeated = true;
        // One game: the host's computer plays its seats by its play step, each person's own client
        // (the host's user too) throws and moves the lowest movable piece.
        const auto play = [&](const std::string& game) {
            for (int step = 0; step < 6000 && host.g.m_Phase == 1; ++step, ++steps) {
                // In one of the games Ann leaves, whether or not a throw of hers waits: the host's
                // computer plays her seat from then on, and everybody takes its moves from the host.
                if (seed == 83 && annSeated && steps == 150) {
                    annSeated = false;
                    std::erase(all, &ann);
                    host.view.Feed("$|g|Ann|$|k|3|");
                    for (Client* c : all)
                        if (c != &host) c->view.Feed("$|g|Ann|");
                    ASSERT_FALSE(host.g.m_SeatPerson[3]);
                    EXPECT_EQ(host.g.m_Name[3], "Computer3");
                    EXPECT_EQ(watcher.g.m_Name[3], "Computer3");
                    if (bob) {
                        EXPECT_EQ(bob->g.m_Name[2], "Computer2");
                    }
                    ASSERT_NO_FATAL_FAILURE(inStep("Ann gone"));
                }
                // Bob takes seat 2 from its computer in the middle of the first game.
                if (!bob && step >= 80 && !host.g.m_throwPending) {
                    bob = std::make_unique<Client>(2, false, false, "Bob");
                    bob->asker = true;
                    all.push_back(bob.get());
                    host.view.Feed("$|p|Bob|2|1500|");
                    Deliver(host, all);
                    bob->asker = false;
                    ASSERT_TRUE(host.g.m_SeatPerson[2]);
                    EXPECT_EQ(bob->boxes, (std::vector<std::string>{"Please wait for the next deal"}));
                    if (annSeated) {
                        EXPECT_EQ(ann.g.m_Name[4], "Bob");
                    }
                    EXPECT_EQ(watcher.g.m_Name[2], "Bob");
                    EXPECT_EQ(bob->g.m_Name[2], annSeated ? "Ann" : "Computer2");
                    EXPECT_EQ(bob->g.m_Name[3], "Computer3");
                    EXPECT_EQ(bob->g.m_Name[4], "Hostname");
                    EXPECT_EQ(bob->g.m_boardColour, 2);
                    ASSERT_NO_FATAL_FAILURE(inStep("Bob seated"));
                }
                // Whose throw it is: after a lapse that passes the turn, the next seat's.
                CNSSC& hg = host.g;
                int t = hg.m_SeatOnTurn;
                if (hg.m_throwPending && !hg.HasMovablePiece(t) && hg.m_lastThrow != 6 && !hg.HasFinished(t))
                    t = nssc::NextSeat(t);
                const std::string at = game + " step " + std::to_string(step);
                if (t != 1 && !hg.m_SeatPerson[Ix(t)]) {
                    hg.PlayStep();
                    Deliver(host, all);
                    ASSERT_NO_FATAL_FAILURE(inStep(at + " computer"));
                    continue;
                }
                Client& mover = LudoMover(all, t);
                const int own = &mover == &host ? t : 1;
                // A person's throw and move reach the host, which sends them on.
                const auto deliver = [&] {
                    Deliver(mover, all);
                    if (&mover != &host) Deliver(host, all);
                };
                mover.g.ThrowDice(-1);
                deliver();
                ASSERT_NO_FATAL_FAILURE(inStep(at + " throw"));
                for (int k = 1; k <= 4; ++k)
                    if (mover.g.CanMovePiece(own, k)) {
                        ASSERT_TRUE(mover.g.MovePiece(k, own, -1));
                        ++moves;
                        deliver();
                        ASSERT_NO_FATAL_FAILURE(inStep(at + " move"));
                        break;
                    }
            }
            // The end's messages ("R" among them) reach the others.
            for (Client* c : all)
                Deliver(*c, all);
            ASSERT_NE(host.g.m_Phase, 1) << game;
            int finished = 0;
            for (int p = 1; p <= 4; ++p)
                finished += host.g.HasFinished(p) ? 1 : 0;
            EXPECT_EQ(finished, 1) << game;
            for (Client* c : all) {
                EXPECT_NE(c->g.m_Phase, 1) << game << " at seat " << c->seat;
                EXPECT_TRUE(c->g.TableConsistent());
                // The winner's box, then a yes to the next game (not for a watcher).
                EXPECT_EQ(c->boxes.back(), c->watcher ? "info" : "New Game") << game;
            }
        };
        ASSERT_NO_FATAL_FAILURE(play("first game seed " + std::to_string(seed)));
        ASSERT_TRUE(bob);
        EXPECT_GT(moves, 100);
        // Every person said yes: the host starts the next game and everybody follows.
        EXPECT_EQ(host.g.m_Phase, 3);
        host.g.GameFlowStep();
        Deliver(host, all);
        for (Client* c : all)
            EXPECT_EQ(c->g.m_Phase, 1) << "seat " << c->seat;
        ASSERT_NO_FATAL_FAILURE(inStep("second game"));
        ASSERT_NO_FATAL_FAILURE(play("second game seed " + std::to_string(seed)));
        EXPECT_EQ(annSeated, seed != 83);
    }
}

} // namespace
