// The OKEY table on the wire: what the host sends each set of person seats, the deal and the moves
// as the relay delivers them rebuilding the host's table at a player (its own numbering) and at a
// watcher (the host's), both state texts read back whole, hostile messages that change nothing,
// and who may move, decided alike at the host, a player and a watcher.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "FakeGameHost.h"
#include "app/Random.h"
#include "app/YESNO.h"
#include "games/okey/Okey.h"
#include "res/Resources.h"
#include "view/PlenvoView.h"
#include "tests/games/GameWireFixture.h"
#include "tests/support/OkeyPairs.h"
#include "tests/support/ServerRelay.h"

namespace {

std::size_t OkeyIx(int i) {
    return static_cast<std::size_t>(i);
}

// Host seat of seat k for a client at host seat r.
int OkeyHostSeatOf(int k, int r) {
    return (r + k - 2) % 4 + 1;
}

// The table as the client at host seat r sees it, from a game in the host's numbering (r 1: as it
// stands). Two clients agree when OkeyView(host, r) == OkeyView(client, 1). Marks are each client's
// own (it marks the okeys it takes itself), so they are left out.
std::string OkeyView(const COKEY& g, int r) {
    std::ostringstream o;
    for (int k = 1; k <= 4; ++k) {
        const int s = OkeyHostSeatOf(k, r);
        o << "seat" << k << ":";
        for (const auto& row : g.m_rack[s])
            for (int c = 0; c < okey::kColumns; ++c)
                o << " " << row[c] % okey::kMarked;
        o << " | pile:";
        for (int j = 0; j < g.m_discardCount[OkeyIx(s - 1)]; ++j)
            o << " " << g.m_discard[s - 1][j];
        // The turn's flags mean something only while the deal is in play.
        const bool play = g.m_Phase == 1;
        o << " | score " << g.m_score[OkeyIx(s - 1)] << " draw " << (play && g.m_mustDraw[OkeyIx(s - 1)])
          << " discard " << (play && g.m_mustDiscard[OkeyIx(s - 1)]) << "\n";
    }
    o << "stacks:";
    for (int k = 0; k < okey::kStacks; ++k) {
        o << " [";
        for (int j = 0; j < g.m_stackCount[OkeyIx(k)]; ++j)
            o << " " << g.m_stack[k][j];
        o << " ]";
    }
    const int t = okey::IsSeat(g.m_SeatOnTurn) ? COKEY::TurnedSeat(g.m_SeatOnTurn, r) : 0;
    o << "\nindicator " << g.m_indicator << " turn " << t << " phase " << g.m_Phase << " discards "
      << g.m_discardsThisDeal;
    return o.str();
}

// What the server's relay makes of a text sent by the client at host seat `from` for the client at
// host seat `to` (`watcher`: the watchers, in the host's numbering). Empty: it does not go there.
std::string OkeyRelayed(const std::string& sent, int from, int to, bool watcher) {
    return serverrelay::Relayed("OKEY", sent, from, to, watcher);
}

// The host: an online table on a fake view, dealt from `seed`, persons at `persons`.
struct OkeyWireHost {
    OkeyWireHost(unsigned seed, std::vector<int> persons, bool watchers) : view("OKEY") {
        rnd::Seed(seed);
        g.m_SoundOn = 0;
        g.SetView(&view);
        g.m_RunDialog = [](CDialog&) { return IDOK; };
        g.m_Name = {"", "Hostname", "Computer2", "Computer3", "Computer4"};
        for (int s : persons) {
            g.m_SeatPerson[OkeyIx(s)] = true;
            g.m_Name[OkeyIx(s)] = std::string(1, "ABC"[s - 2]) + "nn";
        }
        g.m_bWatchersPresent = watchers;
        g.StartOnline(true);
        view.sent.clear();
    }
    FakeGameHost view;
    COKEY g;
};

enum class OkeyRole { Player, Watcher, Host };

class OkeyWire : public GameWire<COKEY> {
protected:
    // A client at host seat `seat` (a watcher: 1).
    void Make(OkeyRole role, int seat) {
        ASSERT_NO_FATAL_FAILURE(Open("OKEY", std::make_unique<COKEY>()));
        mySeat = seat;
        watcher = role == OkeyRole::Watcher;
        game->m_SoundOn = 0;
        game->m_Watching = watcher;
        game->m_RunDialog = [this](CDialog& box) {
            const bool question = box.TemplateId() == res::IDD_YESNO;
            boxes.push_back(question ? static_cast<CYESNO&>(box).m_Text : std::string("ok"));
            return question ? answer : IDOK;
        };
        if (role == OkeyRole::Host) {
            game->m_Name = {"", "Hostname", "Computer2", "Computer3", "Computer4"};
        }
        game->StartOnline(role == OkeyRole::Host);
        link.sent.clear();
        link.buffer.clear();
    }
    // Everything the host sent since the last call goes to this client.
    void Deliver(FakeGameHost& from, int fromSeat = 1) {
        std::string text;
        for (const std::string& s : from.sent)
            text += OkeyRelayed(s, fromSeat, mySeat, watcher);
        from.sent.clear();
        if (!text.empty()) Feed(text);
    }
    std::size_t ReportsNow() const { return WithPrefix(link.sent, "Y|").size(); }
    // What this client sent comes back to it from the server: its own moves, at their place.
    void EchoOwn() {
        std::string text;
        for (const std::string& s : link.sent)
            text += OkeyRelayed(s, mySeat, mySeat, false);
        if (!text.empty()) Feed(text);
    }

    int mySeat = 1;
    bool watcher = false;
    std::vector<std::string> boxes;
    int answer = IDOK;
};

// One turn of the seat on turn: a take from the lowest stack into row 1 (when due), a discard of
// the first tile.
struct OkeyTurn {
    int source = -1, takeSlot = 0, discardSlot = 0;
};
OkeyTurn OkeyNextTurn(const COKEY& g) {
    OkeyTurn m;
    const int t = g.m_SeatOnTurn;
    if (g.m_mustDraw[OkeyIx(t - 1)]) {
        m.source = g.TakeableStack();
        m.takeSlot = okey::SlotCode(1, g.FirstEmptyColumn(t, 1));
    }
    m.discardSlot = g.FirstTileSlot(t);
    return m;
}
// ---- what the host sends ------------------------------------------------------------------------

TEST(OkeySend, SeatNamesStarterAndTilesForEachSetOfPersonSeats) {
    struct Row {
        std::vector<int> persons;
        bool watchers;
        std::string letters; // the first letter of every block, in order
    };
    for (const Row& row : {Row{{}, false, ""}, Row{{2, 4}, false, "ag|bh|ci"}, Row{{3}, true, "dt|e*|fp"},
                           Row{{2, 3, 4}, true, "adgt|beh*|cfip"}}) {
        OkeyWireHost h(21, row.persons, row.watchers);
        COKEY& g = h.g;
        std::string firsts;
        const auto blocks = [&](const std::function<void()>& send) {
            h.view.sent.clear();
            send();
            char last = 0;
            for (const std::string& s : h.view.sent)
                if (s[2] != last) firsts += (last = s[2]);
            firsts += "|";
        };
        blocks([&] { g.SendSeatMessages(); });
        blocks([&] { g.SendDealMessages(); });
        blocks([&] { g.SendHands(); });
        firsts.pop_back();
        EXPECT_EQ(row.persons.empty() ? std::string("||") : row.letters, firsts);
        // 106 tiles per receiver, each of the set once, in the order the receiver fills them.
        const std::size_t receivers = row.persons.size() + (row.watchers ? 1 : 0);
        EXPECT_EQ(h.view.sent.size(), 106 * receivers);
        for (int s : row.persons)
            EXPECT_FALSE(g.m_bSeatReady[OkeyIx(s)]);
    }
    // Names and the starter in each receiver's numbering.
    OkeyWireHost h(22, {2, 3, 4}, true);
    h.g.SendSeatMessages();
    EXPECT_EQ(h.view.sent, (std::vector<std::string>{"$|a|Bnn", "$|a|Cnn", "$|a|Hostname", "$|d|Cnn",
                                                     "$|d|Hostname", "$|d|Ann", "$|g|Hostname", "$|g|Ann",
                                                     "$|g|Bnn", "$|t|1|Ann|Bnn|Cnn"}));
    for (const auto& [t, want] : std::vector<std::pair<int, std::vector<std::string>>>{
             {1, {"$|b|4", "$|e|3", "$|h|2", "$|*|a|1"}}, {4, {"$|b|3", "$|e|2", "$|h|1", "$|*|a|4"}}}) {
        h.view.sent.clear();
        h.g.m_SeatOnTurn = t;
        h.g.SendDealMessages();
        EXPECT_EQ(h.view.sent, want) << t;
    }
}

TEST(OkeySend, TheHostsMarkedOkeysGoAsStoredAndTheSeatNamesFollowTheSeatState) {
    OkeyWireHost h(23, {3}, false);
    COKEY& g = h.g;
    g.m_rack[1][0][0] = g.Okey() + okey::kMarked;
    g.SendHands();
    // The receiver at seat 3 gets its own 14 first, then seats 4, 1 (the host's, marked) and 2.
    ASSERT_EQ(h.view.sent.size(), 106u);
    EXPECT_EQ(h.view.sent[0], "$|f|" + std::to_string(g.m_rack[3][0][0]));
    EXPECT_EQ(h.view.sent[28], "$|f|" + std::to_string(g.Okey() + okey::kMarked));
    EXPECT_EQ(h.view.sent[105], "$|f|" + std::to_string(g.m_indicator));
    h.view.sent.clear();
    g.SendSeatState(3);
    ASSERT_EQ(h.view.sent.size(), 2u);
    EXPECT_EQ(h.view.sent[0].rfind("$|q|3|Computer4?Hostname?Computer2?1?", 0), 0u);
    EXPECT_EQ(h.view.sent[1], "$|t|3|Computer4|Hostname|Computer2");
    h.view.sent.clear();
    g.SendSeatState(1);
    g.SendSeatState(5);
    EXPECT_TRUE(h.view.sent.empty());
}

// ---- the deal and the moves at a player and a watcher ---------------------------------------------

TEST_F(OkeyWire, APlayerAndAWatcherRebuildTheHostsTableMoveByMove) {
    // The person is at `seat` (a watcher's table: at seat 3).
    for (const auto& [role, seat] :
         {std::pair{OkeyRole::Player, 2}, std::pair{OkeyRole::Player, 4}, std::pair{OkeyRole::Watcher, 1}}) {
        const int person = seat == 1 ? 3 : seat;
        OkeyWireHost h(31 + static_cast<unsigned>(seat), {person}, role == OkeyRole::Watcher);
        ASSERT_NO_FATAL_FAILURE(Make(role, seat));
        // A watcher has the names from the table's state, then the next deal.
        if (role == OkeyRole::Watcher) h.g.SendWatcherState(1);
        h.g.SendSeatMessages();
        h.g.SendDealMessages();
        h.g.SendHands();
        Deliver(h.view);
        ASSERT_EQ(game->m_Phase, 1);
        EXPECT_EQ(OkeyView(*game, 1), OkeyView(h.g, seat)) << seat;
        if (role == OkeyRole::Player) {
            EXPECT_EQ(game->m_Name[4], seat == 2 ? "Hostname" : "Computer4");
        }
        for (int turn = 0; turn < 9; ++turn) {
            const int t = h.g.m_SeatOnTurn;
            const OkeyTurn m = OkeyNextTurn(h.g);
            ASSERT_GE(m.discardSlot, 0);
            if (t == person && role == OkeyRole::Player) {
                // The player's own turn at his client; the host hears it, he his own back.
                link.sent.clear();
                if (m.source >= 0) {
                    ASSERT_TRUE(game->TakeTile(m.source, 1, m.takeSlot));
                }
                ASSERT_TRUE(game->DiscardTile(m.discardSlot, 1));
                EchoOwn();
            }
            if (m.source >= 0) {
                ASSERT_TRUE(h.g.TakeTile(m.source, t, m.takeSlot));
            }
            ASSERT_TRUE(h.g.DiscardTile(m.discardSlot, t));
            if (t != person) {
                // A computer (or the host) also rearranges its rack.
                const int from = h.g.FirstTileSlot(t), to = okey::SlotCode(1, h.g.FirstEmptyColumn(t, 1));
                ASSERT_TRUE(h.g.MoveRackTile(from, to, t));
            } else if (role == OkeyRole::Watcher) {
                // The person's client at seat 3 tells the watcher in its own numbering.
                std::string take = m.source >= 0
                                       ? "$|l|" + std::to_string(m.source) + "|" + std::to_string(m.takeSlot)
                                       : std::string();
                if (!take.empty()) h.view.sent.push_back(take);
                h.view.sent.push_back("$|k|" + std::to_string(m.discardSlot));
                Deliver(h.view, person);
            }
            Deliver(h.view);
            EXPECT_EQ(ReportsNow(), 0u) << turn;
            ASSERT_EQ(OkeyView(*game, 1), OkeyView(h.g, seat)) << seat << " turn " << turn;
        }
    }
}

TEST_F(OkeyWire, TheDealIsCountedAndTheOkeysOfSeatOneMarked) {
    ASSERT_NO_FATAL_FAILURE(Make(OkeyRole::Player, 2));
    // A 5 as indicator: the okey 106 of colour 1; ones of seat 1's 14 tiles are marked.
    std::string deal = "$|b|2|";
    std::vector<int> tiles;
    for (int c = 1; c <= 4; ++c)
        for (int n = 1; n <= 13; ++n)
            for (int k = 0; k < 2; ++k)
                tiles.push_back(c * 100 + n);
    tiles.push_back(500);
    tiles.push_back(500);
    // 105 is the indicator: one 105 out of the list, put last.
    tiles.erase(std::find(tiles.begin(), tiles.end(), 105));
    std::swap(tiles[0], *std::find(tiles.begin(), tiles.end(), 106));
    tiles.push_back(105);
    // A 107th tile, a bad code, a face a third time and a mark outside a rack change nothing.
    const std::vector<std::string> hostile = {"$|c|0|", "$|c|1105|", "$|c|414|", "$|c|x|"};
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        deal += "$|c|" + std::to_string(tiles[i]) + "|";
        if (i == 70) deal += "$|c|1303|$|c|101|";
    }
    Feed(deal + hostile[0] + hostile[2]);
    EXPECT_EQ(game->m_Phase, 1);
    EXPECT_EQ(game->m_rack[1][0][0], 1106);
    EXPECT_EQ(game->m_indicator, 105);
    EXPECT_EQ(game->m_SeatOnTurn, 2);
    EXPECT_EQ(game->m_rack[2][0][14], tiles[104]);
    EXPECT_EQ(game->m_stackCount[0], 3);
    EXPECT_EQ(game->m_stackCount[9], 5);
    EXPECT_TRUE(game->m_mustDiscard[1]);
    EXPECT_TRUE(game->TilesConsistent());
    EXPECT_EQ(ReportsNow(), 4u); // 1303 (a mark in a stack), 101 (a third), 0, 414
}

// ---- the state texts ----------------------------------------------------------------------------

// The host of the state tests: 12-character names, `turns` turns played.
struct OkeyStateHost : OkeyWireHost {
    OkeyStateHost(unsigned seed, int turns) : OkeyWireHost(seed, {2, 3, 4}, true) {
        g.m_Name = {"", "Hostname1234", "Annannannann", "Bobbobbobbob", "Cidcidcidcid"};
        for (int k = 0; k < turns; ++k) {
            const OkeyTurn m = OkeyNextTurn(g);
            const int t = g.m_SeatOnTurn;
            if (m.source >= 0) {
                EXPECT_TRUE(g.TakeTile(m.source, t, m.takeSlot));
            }
            EXPECT_TRUE(g.DiscardTile(m.discardSlot, t));
        }
        g.m_score = {-10, -13, 17, -19};
        // As many deals on the score sheet as turns, each seat's points its own.
        for (int d = 0; d < std::min(turns, CResultOKEY::kDeals); ++d)
            for (int s = 1; s <= okey::kSeats; ++s)
                g.m_resultDlg.m_nScores[s][d] = 20 - d - 5 * s;
        g.m_endSlot = 116;
        g.m_endSeat = 4;
        // Every tile of the host's rack marked, as the longest text has it.
        for (auto& row : g.m_rack[1])
            for (int& v : row)
                if (v != 0 && v < okey::kMarked) v += okey::kMarked;
        view.sent.clear();
    }
};

TEST_F(OkeyWire, BothStateTextsReadBackAsTheHostsTableTurned) {
    struct Row {
        OkeyRole role;
        int seat;
        int turns;
    };
    for (const Row& row :
         {Row{OkeyRole::Watcher, 1, 0}, Row{OkeyRole::Player, 2, 5}, Row{OkeyRole::Player, 3, 46},
          Row{OkeyRole::Player, 4, 1}, Row{OkeyRole::Watcher, 1, 47}}) {
        OkeyStateHost h(41 + static_cast<unsigned>(row.turns), row.turns);
        ASSERT_NO_FATAL_FAILURE(Make(row.role, row.seat));
        game->m_Name[1] = "me";
        if (row.role == OkeyRole::Watcher)
            h.g.SendWatcherState(7);
        else
            h.g.SendSeatState(row.seat);
        const std::string text = serverrelay::ServerFields(*serverrelay::GameOf("OKEY"), h.view.sent[0]).back();
        // Long names and many discards: beyond the 800 characters a cut would leave.
        if (row.turns == 47) {
            EXPECT_GT(text.size(), 800u);
        }
        Deliver(h.view);
        EXPECT_EQ(ReportsNow(), 0u);
        EXPECT_EQ(OkeyView(*game, 1), OkeyView(h.g, row.seat)) << row.seat << " " << row.turns;
        for (int k = 2; k <= 4; ++k)
            EXPECT_EQ(game->m_Name[OkeyIx(k)], h.g.m_Name[OkeyIx(OkeyHostSeatOf(k, row.seat))]);
        EXPECT_EQ(game->m_Name[1], row.role == OkeyRole::Watcher ? "Hostname1234" : "me");
        EXPECT_TRUE(game->TilesConsistent());
        // The score sheet goes on from the host's, in the reader's numbering.
        for (int d = 0; d < CResultOKEY::kDeals; ++d)
            for (int k = 1; k <= 4; ++k)
                ASSERT_EQ(game->m_resultDlg.m_nScores[k][d], h.g.m_resultDlg.m_nScores[OkeyHostSeatOf(k, row.seat)][d])
                    << "deal " << d << " seat " << k << " at " << row.seat;
    }
}

TEST(OkeyState, TheSeatFormEndsWithTheHeldMovesThenTheDealsEndOnlyInPhaseTwo) {
    OkeyStateHost h(51, 3);
    COKEY& g = h.g;
    const auto tail = [&g](int r) {
        const std::string s = g.SeatStateText(r);
        std::vector<std::string> items;
        std::string cur;
        for (char c : s)
            if (c == '?') {
                items.push_back(cur);
                cur.clear();
            } else {
                cur += c;
            }
        return std::vector<std::string>(items.end() - 4, items.end());
    };
    g.m_SeatOnTurn = 3;
    g.m_mustDraw.fill(false);
    g.m_mustDiscard.fill(false);
    g.m_mustDraw[2] = true;
    // The moves taken since the seat's request, by seat.
    g.m_nMovesSinceAsked = {0, 0, 7, 0, 0};
    EXPECT_EQ(tail(2), (std::vector<std::string>{std::to_string(g.m_discardsThisDeal), "1", "0", "7"}));
    g.m_Phase = 2;
    g.m_endSlot = 105;
    g.m_endSeat = 1;
    // host seat 1 is seat 3's seat 3
    EXPECT_EQ(tail(3), (std::vector<std::string>{"0", "0", "105", "3"}));
    g.m_endSeat = 0;
    EXPECT_EQ(tail(3), (std::vector<std::string>{"1", "0", "0", "105"}));
}

// Every table the host can write, at every step of a seeded game (before the first deal, between a
// seat's take and its discard, at a deal's end and while the next waits), is one a fresh watcher and
// a fresh seat taker at each seat take whole and show as the host does, in their own numbering.
TEST(OkeyStates, EveryStateTheHostWritesIsTakenWholeByAFreshReader) {
    OkeyWireHost h(71, {}, true);
    COKEY& g = h.g;
    int steps = 0;
    const auto check = [&] {
        ++steps;
        for (int r = 1; r <= okey::kSeats; ++r) {
            FakeGameHost view("OKEY");
            COKEY reader;
            reader.m_SoundOn = 0;
            reader.SetView(&view);
            reader.m_RunDialog = [](CDialog&) { return IDOK; };
            reader.m_Watching = r == 1;
            reader.StartOnline(false);
            const std::string text = r == 1 ? g.WatcherStateText() : g.SeatStateText(r);
            ASSERT_TRUE(r == 1 ? reader.ReadWatcherState(text) : reader.ReadSeatState(text))
                << "seat " << r << ", phase " << g.m_Phase << ": " << text;
            ASSERT_EQ(OkeyView(reader, 1), OkeyView(g, r)) << "seat " << r << ": " << text;
            EXPECT_TRUE(reader.TilesConsistent() || g.m_Phase == 0) << r;
        }
    };
    ASSERT_NO_FATAL_FAILURE(check());
    g.SendDealMessages();
    g.SendHands();
    int deals = 0;
    for (int step = 0; step < 3000 && deals < 2 && !HasFatalFailure(); ++step) {
        const int phase = g.m_Phase;
        if (phase == 3) {
            g.GatherStep();
            ++deals;
        } else if (phase == 1 && g.m_SeatOnTurn == 1 && !g.PileOutDue()) {
            // The host's own seat: its take and its discard one at a time.
            const OkeyTurn m = OkeyNextTurn(g);
            if (m.source >= 0) {
                ASSERT_TRUE(g.TakeTile(m.source, 1, m.takeSlot));
                ASSERT_NO_FATAL_FAILURE(check());
            }
            ASSERT_TRUE(g.DiscardTile(m.discardSlot, 1));
        } else {
            g.PlayStep();
        }
        ASSERT_NO_FATAL_FAILURE(check());
    }
    EXPECT_GE(deals, 2);
    EXPECT_GT(steps, 100);
}

// The one rule of a take, for every caller and receiver: from the lowest stack that holds a tile or
// the previous seat's pile, into an empty slot, when the seat must take; nothing once every stack is
// empty, whatever a pile holds (the deal ends there).
TEST(OkeyRules, ATakeComesFromTheLowestStackOrThePileAndNoneOnceTheStacksAreEmpty) {
    OkeyWireHost h(41, {}, false);
    COKEY& g = h.g;
    ASSERT_EQ(g.m_Phase, 1);
    const int t = g.m_SeatOnTurn;
    const OkeyTurn m = OkeyNextTurn(g);
    ASSERT_TRUE(g.DiscardTile(m.discardSlot, t));
    const int s = g.m_SeatOnTurn, free = okey::SlotCode(1, g.FirstEmptyColumn(s, 1));
    const auto why = [&](int source, int seat, int slot) {
        const char* w = g.TakeRefusal(source, seat, slot);
        return std::string(w ? w : "");
    };
    struct Case {
        const char* what;
        int source, seat, slot;
        std::string refused;
    };
    g.m_stackCount[0] = 0; // stack 1 is the lowest now
    for (int j = 0; j < okey::kStackDepth; ++j)
        g.m_stack[0][j] = 0;
    for (const Case& c : {Case{"the lowest stack", 1, s, free, ""}, Case{"a stack above it", 2, s, free, "not the lowest stack"},
                          Case{"the emptied stack", 0, s, free, "empty stack"},
                          Case{"the previous seat's pile", okey::kFromDiscard, s, free, ""},
                          Case{"a seat that need not take", 1, t, free, "take not due"},
                          Case{"a full slot", 1, s, g.FirstTileSlot(s), "slot taken"},
                          Case{"no source", 11, s, free, "source"}, Case{"no slot", 1, s, 117, "slot"}})
        EXPECT_EQ(why(c.source, c.seat, c.slot), c.refused) << c.what;
    for (int k = 0; k < okey::kStacks; ++k)
        g.m_stackCount[OkeyIx(k)] = 0;
    EXPECT_EQ(why(okey::kFromDiscard, s, free), "the pile is out");
    EXPECT_FALSE(g.TakeTile(okey::kFromDiscard, s, free));
    EXPECT_TRUE(g.PileOutDue());
}

// ---- hostile messages ---------------------------------------------------------------------------

class OkeyHostile : public OkeyWire {
protected:
    // A player at host seat 2 after the deal, a computer seat (not his) on turn.
    void SetUp() override {
        OkeyWire::SetUp();
        host = std::make_unique<OkeyWireHost>(61, std::vector<int>{2}, false);
        ASSERT_NO_FATAL_FAILURE(Make(OkeyRole::Player, 2));
        host->g.SendSeatMessages();
        host->g.SendDealMessages();
        host->g.SendHands();
        Deliver(host->view);
        while (host->g.m_SeatOnTurn == 2 || host->g.m_SeatOnTurn == 1) {
            const OkeyTurn m = OkeyNextTurn(host->g);
            const int t = host->g.m_SeatOnTurn;
            if (t == 2) {
                link.sent.clear();
                if (m.source >= 0) {
                    ASSERT_TRUE(game->TakeTile(m.source, 1, m.takeSlot));
                }
                ASSERT_TRUE(game->DiscardTile(m.discardSlot, 1));
                EchoOwn();
            }
            if (m.source >= 0) {
                ASSERT_TRUE(host->g.TakeTile(m.source, t, m.takeSlot));
            }
            ASSERT_TRUE(host->g.DiscardTile(m.discardSlot, t));
            Deliver(host->view);
        }
        ASSERT_EQ(OkeyView(*game, 1), OkeyView(host->g, 2));
        onTurn = COKEY::TurnedSeat(host->g.m_SeatOnTurn, 2);
        hostSeat = COKEY::TurnedSeat(1, 2);
    }
    std::unique_ptr<OkeyWireHost> host;
    int onTurn = 0, hostSeat = 0;
};

TEST_F(OkeyHostile, MalformedOutOfRangeAndUnentitledMessagesChangeNothing) {
    const std::string h = std::to_string(hostSeat), t = std::to_string(onTurn);
    const std::string state = host->g.SeatStateText(2);
    std::string twice = state;
    // The indicator written again in place of a stack's tile: one tile twice, one missing.
    const std::string ind = std::to_string(host->g.m_indicator);
    std::string broken = state.substr(0, state.size() / 2);
    const std::size_t stackAt = [&] {
        std::size_t at = 0;
        for (int i = 0; i < 3 + 2 + 136; ++i)
            at = twice.find('?', at) + 1;
        return at;
    }();
    twice.replace(stackAt, twice.find('?', stackAt) - stackAt, ind);
    // In a deal the state ends with the held moves it holds.
    const std::string heldless = state.substr(0, state.rfind('?', state.size() - 2) + 1);
    const std::vector<std::string> hostile = {
        "$|d|11|100|" + h + "|" + h + "|", // source out of range
        "$|d|0|117|" + h + "|" + h + "|",  // slot out of range
        "$|f|0|" + h + "|" + h + "|",      // a discard while the seat must take
        "$|d|0|100|9|" + h + "|",          // sender out of range
        "$|d|0|100|" + t + "|" + h + "|",  // a computer's take from a seat, not the host
        "$|f|abc|" + h + "|" + h + "|",    // not a number
        "$|f|5|1|" + h + "|",              // this client's own move back, never sent
        "$|e|116|" + h + "|" + h + "|",    // a SHOW without the indicator's twin
        "$|n|0|3|" + h + "|" + h + "|",    // a false finish
        "$|n|0|4|" + h + "|" + h + "|",    // finish type out of range
        "$|m|0|1|1|" + h + "|" + h + "|",  // this client's rack from the wire
        "$|m|0|117|3|3|" + h + "|",        // slot out of range
        "$|m|0|1|9|" + h + "|" + h + "|",  // seat out of range
        "$|m|0|1|2|3|" + h + "|",          // another seat than the host moves a computer's rack
        "$|c|105|",                        // a tile without a deal
        "$|b|5|",                          // a starter out of range
        "$|v|" + state + "|",              // the watcher's state at a player
        "$|w|" + broken + "|",             // a cut state
        "$|w|" + twice + "|",              // a tile twice
        "$|w|" + state + "1?|",            // one item too many
        "$|w|" + heldless + "-1?|",        // held moves below 0
        "$|w|" + heldless + "100001?|",    // more held moves than the server keeps
        "$|w|" + heldless + "|",           // no held moves
        "$|r|1|2|3|x|",                    // a score not a number
        "$|k|9|",                          // code out of range
        "$|Z|",                            // a letter nobody knows
    };
    const std::string before = OkeyView(*game, 1);
    const auto names = game->m_Name;
    for (const std::string& m : hostile) {
        link.sent.clear();
        Feed(m);
        EXPECT_EQ(OkeyView(*game, 1), before) << m;
        EXPECT_EQ(game->m_Name, names) << m;
        EXPECT_TRUE(game->TilesConsistent()) << m;
        EXPECT_GE(ReportsNow(), 1u) << m;
        EXPECT_TRUE(link.buffer.empty()) << m;
    }
}

TEST_F(OkeyHostile, ASHOWCountsOnceADeal) {
    COKEY& g = *game;
    const int t = onTurn;
    // The indicator's twin into the rack of the seat on turn, wherever it was.
    int* twin = nullptr;
    for (auto& seat : g.m_rack)
        for (auto& row : seat)
            for (int& v : row)
                if (v % okey::kMarked == g.m_indicator) twin = &v;
    for (auto& stack : g.m_stack)
        for (int& v : stack)
            if (v == g.m_indicator) twin = &v;
    ASSERT_NE(twin, nullptr);
    // (Neither tile is the okey, so no mark moves.)
    std::swap(*twin, g.m_rack[t][0][0]);
    const std::string h = std::to_string(hostSeat);
    g.m_showOffered = true; // this client's own offer was asked and declined
    Feed("$|e|0|" + h + "|" + h + "|");
    std::array<int, 4> want{19, 19, 19, 19};
    want[OkeyIx(t - 1)] = 20;
    EXPECT_EQ(g.m_score, want);
    EXPECT_EQ(boxes.size(), 1u);
    Feed("$|e|0|" + h + "|" + h + "|");
    EXPECT_EQ(g.m_score, want);
    EXPECT_GE(ReportsNow(), 1u);
}

TEST_F(OkeyHostile, AMoveSplitAcrossReadsWaitsWholeThenApplies) {
    host->view.sent.clear();
    const OkeyTurn m = OkeyNextTurn(host->g);
    const int t = host->g.m_SeatOnTurn;
    if (m.source >= 0) {
        ASSERT_TRUE(host->g.TakeTile(m.source, t, m.takeSlot));
    }
    std::string text;
    for (const std::string& s : host->view.sent)
        text += OkeyRelayed(s, 1, 2, false);
    host->view.sent.clear();
    ASSERT_FALSE(text.empty());
    const std::string before = OkeyView(*game, 1);
    const std::size_t cut = text.find('|', 4) + 1; // "$|d|<source>|" only
    Feed(text.substr(0, cut));
    EXPECT_EQ(OkeyView(*game, 1), before);
    Feed(text.substr(cut));
    EXPECT_EQ(OkeyView(*game, 1), OkeyView(host->g, 2));
}

// The server puts a person's early take before the host's own discard that makes it his turn: the
// watchers and the other players refuse it there, and so does the host, though it has made that
// discard already; the same take after the host's discard came back is his.
TEST_F(OkeyWire, AMoveThatTheServerPutsBeforeAnOwnMoveIsRefusedAsEveryoneElseRefusesIt) {
    for (unsigned seed = 81; seed <= 88; ++seed) {
        SCOPED_TRACE(seed);
        OkeyWireHost same(seed, {}, true); // the host's table without its pump, moved by hand
        const int t = same.g.m_SeatOnTurn, p = okey::NextSeat(t);
        if (p == 1) continue;
        rnd::Seed(seed);
        ASSERT_NO_FATAL_FAILURE(Make(OkeyRole::Host, 1));
        game->m_bWatchersPresent = true;
        game->m_SeatPerson[OkeyIx(p)] = same.g.m_SeatPerson[OkeyIx(p)] = true;
        ASSERT_EQ(OkeyView(*game, 1), OkeyView(same.g, 1));
        const int slot = same.g.FirstTileSlot(t);
        link.sent.clear();
        ASSERT_TRUE(game->DiscardTile(slot, t));
        ASSERT_TRUE(same.g.DiscardTile(slot, t));
        const std::vector<std::string> discard = Games();
        ASSERT_EQ(discard.size(), 1u);
        const OkeyTurn take = OkeyNextTurn(same.g);
        const std::string sent = "$|l|" + std::to_string(take.source) + "|" + std::to_string(take.takeSlot) + "|";
        // Before the host's discard came back: refused, as the server put it before the discard.
        Feed(OkeyRelayed(sent, p, 1, false));
        EXPECT_EQ(OkeyView(*game, 1), OkeyView(same.g, 1));
        EXPECT_EQ(ReportsNow(), 1u);
        Feed(OkeyRelayed(discard[0], 1, 1, false));
        EXPECT_EQ(OkeyView(*game, 1), OkeyView(same.g, 1)) << "its own discard is not made twice";
        EXPECT_EQ(ReportsNow(), 0u);
        // After it: his take.
        Feed(OkeyRelayed(sent, p, 1, false));
        ASSERT_TRUE(same.g.TakeTile(take.source, p, take.takeSlot));
        EXPECT_EQ(OkeyView(*game, 1), OkeyView(same.g, 1));
        EXPECT_EQ(ReportsNow(), 0u);
    }
}

// A person who leaves between his take and his discard leaves the turn to the host's computer, which
// plays it on from where it stands: the discard, and the next seat's turn.
TEST_F(OkeyWire, AComputerThatTakesASeatMidTurnPlaysTheTurnOn) {
    rnd::Seed(91);
    ASSERT_NO_FATAL_FAILURE(Make(OkeyRole::Host, 1));
    COKEY& g = *game;
    g.m_SeatPerson[2] = true;
    g.m_Name[2] = "Ann";
    // The computers and the host play on to the person's turn, then he takes.
    for (int n = 0; n < 8 && g.m_SeatOnTurn != 2; ++n) {
        const int t = g.m_SeatOnTurn;
        const OkeyTurn m = OkeyNextTurn(g);
        if (m.source >= 0) {
            ASSERT_TRUE(g.TakeTile(m.source, t, m.takeSlot));
        }
        ASSERT_TRUE(g.DiscardTile(m.discardSlot, t));
    }
    ASSERT_EQ(g.m_SeatOnTurn, 2);
    const OkeyTurn m = OkeyNextTurn(g);
    ASSERT_TRUE(g.TakeTile(m.source, 2, m.takeSlot));
    ASSERT_EQ(g.TilesInRack(2), 15);
    Feed("$|g|Ann|$|k|2|");
    EXPECT_FALSE(g.m_SeatPerson[2]);
    g.PlayStep();
    EXPECT_EQ(g.m_Phase, 1);
    EXPECT_EQ(g.TilesInRack(2), 14) << "the computer discarded for him";
    EXPECT_EQ(g.m_SeatOnTurn, 3);
    EXPECT_TRUE(g.TilesConsistent());
}

// ---- who may move -------------------------------------------------------------------------------

TEST(OkeySenders, TheHostAPlayerAndAWatcherTakeOrRefuseEachMoveAlike) {
    // In the host's numbering: the seat on turn, whether a person holds it, who sent the move.
    struct Row {
        int onTurn;
        bool person;
        int sender;
        bool taken;
    };
    const Row rows[] = {
        {3, true, 3, true},   // a person's own move
        {3, true, 1, false},  // the host for a person
        {3, true, 4, false},  // another person out of turn
        {3, false, 1, true},  // the host for its computer
        {3, false, 4, false}, // a person for the computer
        {1, true, 1, true},   // the host's own
        {1, true, 4, false},  // a person for the host
    };
    for (const Row& row : rows) {
        const std::string what = std::to_string(row.onTurn) + "/" + std::to_string(row.sender);
        FakeGameHost view("OKEY");
        // The host, the person at host seat 4 (when not on turn) and a watcher.
        for (int client = 0; client < 3; ++client) {
            const int r = client == 1 ? 4 : 1;
            if (client == 1 && (row.onTurn == 4 || row.sender == 4)) continue;
            COKEY g;
            g.SetView(&view);
            g.m_TableCreator = client == 0;
            g.m_Watching = client == 2;
            g.m_Phase = 1;
            g.m_Name = {"", "H", "Computer2", "Computer3", "D"};
            g.m_SeatPerson[4] = true;
            if (row.person && row.onTurn != 1) {
                g.m_Name[OkeyIx(row.onTurn)] = "P";
                g.m_SeatPerson[OkeyIx(row.onTurn)] = true;
            }
            // Names in the client's numbering, a computer's by the client's own seat number.
            auto names = g.m_Name;
            for (int k = 1; k <= 4; ++k) {
                const std::string& n = names[OkeyIx(OkeyHostSeatOf(k, r))];
                g.m_Name[OkeyIx(k)] = n.rfind("Computer", 0) == 0 ? "Computer" + std::to_string(k) : n;
            }
            g.m_SeatOnTurn = COKEY::TurnedSeat(row.onTurn, r);
            const std::string why =
                g.RefusedSender(COKEY::TurnedSeat(row.sender, r), COKEY::TurnedSeat(1, r));
            EXPECT_EQ(why.empty(), row.taken) << what << " at client " << client << ": " << why;
        }
    }
}

// ---- seats asked for, given, refused and left ------------------------------------------------------

TEST_F(OkeyWire, TheHostSeatsRefusesAndFreesAsker) {
    ASSERT_NO_FATAL_FAILURE(Make(OkeyRole::Host, 1));
    game->m_bWatchersPresent = true;
    ASSERT_EQ(game->m_Phase, 1);
    // Accepted during a deal: the seat is his at once, not ready; the table and he hear it.
    Feed("$|p|Dan|3|1500|");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("Dan"), std::string::npos);
    EXPECT_NE(boxes[0].find("Computer3"), std::string::npos);
    std::vector<std::string> games = Games();
    ASSERT_EQ(games.size(), 4u);
    EXPECT_EQ(games[0], "$|s|3|1|");
    EXPECT_EQ(games[1], "$|w|3|Dan|");
    EXPECT_EQ(games[2].rfind("$|q|3|Computer4?Hostname?Computer2?1?", 0), 0u);
    EXPECT_EQ(games[3], "$|t|3|Computer4|Hostname|Computer2|");
    EXPECT_TRUE(game->m_SeatPerson[3]);
    EXPECT_FALSE(game->m_bSeatReady[3]);
    EXPECT_EQ(game->m_Name[3], "Dan");
    // A taken seat, a seat out of range, a nameless asker: refused or dropped without a box.
    struct Row {
        std::string msg;
        std::vector<std::string> sent;
    };
    for (const Row& r :
         {Row{"$|p|Eve|3|1400|", {"$|s|3|0|"}}, Row{"$|p|Eve|5|1400|", {}}, Row{"$|p|Eve|x|1400|", {}}}) {
        Feed(r.msg);
        EXPECT_EQ(Games(), r.sent) << r.msg;
    }
    EXPECT_EQ(boxes.size(), 1u);
    // Refused twice running: the second refusal offers the ignore list.
    answer = IDCANCEL;
    Feed("$|p|Eve|2|1400|");
    EXPECT_EQ(Games(), (std::vector<std::string>{"$|s|2|0|"}));
    Feed("$|p|Eve|2|1400|");
    ASSERT_EQ(boxes.size(), 4u);
    EXPECT_NE(boxes[3].find("ignore"), std::string::npos);
    EXPECT_EQ(game->m_Name[2], "Computer2");
    // He leaves: his seat is the computer's again, ready, and the host plays it.
    Feed("$|g|Dan|");
    EXPECT_FALSE(game->m_SeatPerson[3]);
    EXPECT_TRUE(game->m_bSeatReady[3]);
    EXPECT_EQ(game->m_Name[3], "Computer3");
    EXPECT_EQ(boxes.back(), "ok");
    // Who held the seat when the game began comes back after an OK box alone.
    game->m_StartName[4] = "Fay";
    const std::size_t before = boxes.size();
    Feed("$|p|Fay|4|1300|");
    EXPECT_EQ(boxes.size(), before + 1);
    EXPECT_EQ(boxes.back(), "ok");
    EXPECT_EQ(game->m_Name[4], "Fay");
}

// A client on a fake view that reads what it is fed as the view's pump does.
class OkeyReadingHost : public FakeGameHost {
public:
    OkeyReadingHost() : FakeGameHost("OKEY") {}
    std::string buffer;
    std::vector<std::string> reports;
    COKEY* game = nullptr;
    void ReportToServer(const std::string& text) override { reports.push_back(text); }
    std::string ReceiveString(int maxLength) override { return CPlenvoView::ReceiveStringFrom(buffer, maxLength); }
    bool IsMessageComplete(int separators, const std::string& putBack) override {
        if (std::count(buffer.begin(), buffer.end(), '|') >= separators) return true;
        buffer.insert(0, putBack);
        return false;
    }
    void Feed(const std::string& text) {
        buffer += text;
        while (!buffer.empty() && buffer.back() == '|') {
            ASSERT_EQ(ReceiveString(1), "$") << buffer;
            if (!game->OnGameMessage(ReceiveString(1))) return;
        }
    }
};

// Ann (host seat 3) swaps two tiles of her rack through an empty place while the host's question
// on seat 2 is up. The host takes the first `inBox` of her three moves before it sends Bob his
// state; the server holds all three for Bob from his request on and passes them on after his state.
TEST(OkeySeats, ALateSeatTakerTakesTheMovesOnTheirWayOnceEach) {
    for (int inBox = 0; inBox <= 3; ++inBox) {
        rnd::Seed(71);
        OkeyReadingHost hostView, bobView;
        COKEY host, bob;
        hostView.game = &host;
        bobView.game = &bob;
        for (COKEY* g : {&host, &bob}) {
            g->m_SoundOn = 0;
            g->m_RunDialog = [](CDialog&) { return IDOK; };
        }
        host.SetView(&hostView);
        bob.SetView(&bobView);
        host.m_Name = {"", "Hostname", "Computer2", "Ann", "Computer4"};
        host.m_SeatPerson[3] = true;
        host.StartOnline(true);
        bob.m_Name[1] = "Bob";
        bob.StartOnline(false);
        ASSERT_EQ(host.m_Phase, 1);
        // Two tiles of Ann's rack and an empty place.
        std::vector<int> tiles, empty;
        for (int row = 0; row < okey::kRows; ++row)
            for (int c = 0; c < okey::kColumns; ++c)
                (host.m_rack[3][row][c] != 0 ? tiles : empty).push_back(okey::SlotCode(row, c));
        ASSERT_GE(tiles.size(), 2u);
        ASSERT_FALSE(empty.empty());
        const int a = tiles[0], d = tiles[1], e = empty[0];
        std::vector<std::string> toHost, toBob;
        for (const auto& [from, to] : {std::pair{a, e}, std::pair{d, a}, std::pair{e, d}}) {
            const std::string sent = "$|m|" + std::to_string(from) + "|" + std::to_string(to) + "|1";
            toHost.push_back(OkeyRelayed(sent, 3, 1, false));
            toBob.push_back(OkeyRelayed(sent, 3, 2, false));
        }
        std::size_t fed = 0;
        host.m_RunDialog = [&](CDialog& box) {
            if (box.TemplateId() == res::IDD_YESNO)
                for (; fed < static_cast<std::size_t>(inBox); ++fed)
                    hostView.Feed(toHost[fed]);
            return IDOK;
        };
        hostView.sent.clear();
        hostView.Feed("$|p|Bob|2|1500|");
        ASSERT_TRUE(host.m_SeatPerson[2]);
        EXPECT_EQ(fed, static_cast<std::size_t>(inBox));
        for (; fed < toHost.size(); ++fed)
            hostView.Feed(toHost[fed]);
        for (const std::string& s : hostView.sent)
            bobView.Feed(OkeyRelayed(s, 1, 2, false));
        for (const std::string& m : toBob)
            bobView.Feed(m);
        const std::string at = std::to_string(inBox) + " taken in the box";
        EXPECT_EQ(OkeyView(bob, 1), OkeyView(host, 2)) << at;
        EXPECT_EQ(hostView.reports.size() + bobView.reports.size(), 0u) << at;
        EXPECT_EQ(bob.m_nMovesToDrop, 0) << at;
    }
}

TEST_F(OkeyWire, ServerLettersSetFlagsOnlyForTheValuesTheyList) {
    ASSERT_NO_FATAL_FAILURE(Make(OkeyRole::Player, 2));
    game->m_Phase = 1;
    struct Row {
        std::string msg;
        std::function<bool()> holds;
    };
    const std::vector<Row> rows = {
        {"$|k|6|", [this] { return game->m_SeatPerson[3]; }},
        {"$|k|3|", [this] { return !game->m_SeatPerson[3]; }},
        {"$|o|4|", [this] { return !game->m_bSeatReady[4]; }},
        {"$|o|7|", [this] { return game->m_bSeatReady[4]; }},
        {"$|r|20|-3|17|0|",
         [this] {
             return game->m_score == std::array<int, 4>{20, -3, 17, 0};
         }},
        {"$|r|20|-3|x|0|",
         [this] {
             return game->m_score == std::array<int, 4>{20, -3, 17, 0};
         }},
        {"$|s|3|Gus|", [this] { return game->m_Name[3] == "Gus"; }},
        {"$|s|9|Hal|", [this] { return game->m_Name[3] == "Gus"; }},
        {"$|l|1|", [this] { return game->m_TableCreator; }},
        {"$|l|0|", [this] { return !game->m_TableCreator; }},
        {"$|x|", [this] { return !game->m_TableCreator; }},
    };
    for (const Row& r : rows) {
        Feed(r.msg);
        EXPECT_TRUE(r.holds()) << r.msg;
        EXPECT_TRUE(link.buffer.empty()) << r.msg;
    }
    game->m_Phase = 3;
    Feed("$|o|4|");
    EXPECT_TRUE(game->m_bSeatReady[4]);
    // The asker hears that he waits for the next deal.
    Feed("$|q|1|");
    EXPECT_EQ(boxes.back(), "ok");
}

} // namespace

namespace {

// A watcher's deal-end box still up when the host's next deal starts (and a SHOW of it comes): the
// old deal is booked first, so the SHOW counts in the new deal and is not undone by the reset to 20.
TEST_F(OkeyWire, AWatchersHeldDealEndBoxBooksTheOldDealBeforeTheNextOne) {
    struct Case {
        std::array<int, 4> before, after;
        bool booked;
    };
    for (const Case& c : {Case{{5, 5, 5, 5}, {4, 3, 4, 4}, true}, Case{{1, 5, 5, 5}, {20, 19, 20, 20}, false}}) {
        ASSERT_NO_FATAL_FAILURE(Make(OkeyRole::Watcher, 1));
        game->m_score = c.before;
        bool nextDealCame = false;
        game->m_RunDialog = [&](CDialog&) {
            if (!nextDealCame) {
                nextDealCame = true;
                Feed("$|b|2|");
                --game->m_score[1]; // the new deal's SHOW by seat 2
            }
            return IDOK;
        };
        EXPECT_EQ(game->ScoreDeal(1, 0, okey::kEndPileOut), table::DealEnd::NextDeal);
        EXPECT_TRUE(nextDealCame);
        EXPECT_EQ(game->m_score, c.after);
        EXPECT_EQ(game->m_resultDlg.m_nScores[1][0], c.booked ? 4 : CResultOKEY::kEmpty);
        EXPECT_EQ(game->m_resultDlg.m_nScores[2][0], c.booked ? 4 : CResultOKEY::kEmpty);
    }
}

} // namespace

// ---- one ordered stream: the server's --------------------------------------------------------------

namespace {
// The host, persons at host seats 2 and 3 and a watcher, each on its own fake view; what one sends
// goes to every other (and back to itself) by the server's rows, in the order the test sends it.
struct OkeyStream {
    static constexpr int kWatcher = 0;
    std::array<OkeyReadingHost, 4> views; // by host seat 1..3, 0 the watcher
    std::array<std::unique_ptr<COKEY>, 4> games;
    COKEY& G(int c) { return *games[OkeyIx(c)]; }
    explicit OkeyStream(unsigned seed) {
        rnd::Seed(seed);
        for (int c = 0; c < 4; ++c) {
            games[OkeyIx(c)] = std::make_unique<COKEY>();
            views[OkeyIx(c)].game = games[OkeyIx(c)].get();
            games[OkeyIx(c)]->m_SoundOn = 0;
            games[OkeyIx(c)]->m_RunDialog = [](CDialog&) { return IDOK; };
            games[OkeyIx(c)]->SetView(&views[OkeyIx(c)]);
        }
        COKEY& h = Host();
        h.m_Name = {"", "Hostname", "Ann", "Bob", "Computer4"};
        h.m_SeatPerson[2] = h.m_SeatPerson[3] = true;
        h.m_bWatchersPresent = true;
        h.StartOnline(true);
        G(2).m_Name[1] = "Ann";
        G(3).m_Name[1] = "Bob";
        G(kWatcher).m_Watching = true;
        for (int c : {2, 3, kWatcher})
            games[OkeyIx(c)]->StartOnline(false);
        views[1].sent.clear();
    }
    COKEY& Host() { return G(1); }
    // How many of client `c`'s reports so far hold `what`.
    long Refused(int c, const std::string& what) const {
        const auto& r = views[OkeyIx(c)].reports;
        return std::count_if(r.begin(), r.end(), [&](const std::string& s) { return s.find(what) != std::string::npos; });
    }
    // What the client `from` sent so far goes to the clients `to` (all by default), then is gone.
    void Send(int from, std::vector<int> to = {1, 2, 3, kWatcher}) {
        std::vector<std::string> sent;
        sent.swap(views[OkeyIx(from)].sent);
        for (const std::string& s : sent)
            for (int c : to)
                if (const std::string text = serverrelay::Relayed("OKEY", s, from, c == kWatcher ? 1 : c, c == kWatcher);
                    !text.empty())
                    views[OkeyIx(c)].Feed(text);
    }
    // Every client's table, turned to the host's numbering, agrees with the host's.
    void ExpectInStep(const std::string& at) {
        for (int c : {2, 3, kWatcher})
            EXPECT_EQ(OkeyView(G(c), 1), OkeyView(Host(), c == kWatcher ? 1 : c)) << at << " client " << c;
    }
    std::size_t Reports(int c) const { return views[OkeyIx(c)].reports.size(); }
    // The host deals; its seat names and the watcher's names reach every client.
    void Deal() {
        COKEY& h = Host();
        G(kWatcher).m_Name = h.m_Name;
        h.SendSeatMessages();
        Send(1);
    }
    // The host and its computers play on until a person's seat is on turn.
    void PlayToAPerson() {
        COKEY& h = Host();
        for (int n = 0; n < 12 && h.m_Phase == 1 && !h.m_SeatPerson[OkeyIx(h.m_SeatOnTurn)]; ++n) {
            const int t = h.m_SeatOnTurn;
            const OkeyTurn m = OkeyNextTurn(h);
            if (m.source >= 0) {
                ASSERT_TRUE(h.TakeTile(m.source, t, m.takeSlot));
            }
            ASSERT_TRUE(h.DiscardTile(m.discardSlot, t));
            Send(1);
        }
    }
};
} // namespace

// The host's deal reaches each client at another place among the players' moves: a move that comes
// before a client's deal is whole waits for it, and is judged on it as the host judged it.
TEST(OkeyStreamOrder, AMoveThatComesBeforeTheDealIsWholeIsJudgedOnItAsTheHostDid) {
    for (unsigned seed = 1; seed < 40; ++seed) {
        OkeyStream t(seed);
        COKEY& h = t.Host();
        if (h.m_SeatOnTurn != 2) continue;
        t.Deal();
        ASSERT_NO_FATAL_FAILURE(t.Send(1, {1, 2}));
        // The deal reached Ann alone (its blocks go out seat by seat); her discard, and a take for
        // the next seat out of turn, pass Bob's and the watcher's blocks at the server.
        h.SendDealMessages();
        h.SendHands();
        std::vector<std::string> deal;
        deal.swap(t.views[1].sent);
        for (const std::string& s : deal)
            if (const std::string text = serverrelay::Relayed("OKEY", s, 1, 2, false); !text.empty())
                t.views[2].Feed(text);
        COKEY& ann = t.G(2);
        ASSERT_EQ(ann.m_Phase, 1);
        ASSERT_TRUE(ann.DiscardTile(ann.FirstTileSlot(1), 1));
        t.views[2].sent.push_back("$|l|0|116");
        t.Send(2);
        t.views[1].sent = deal;
        t.Send(1, {3, OkeyStream::kWatcher});
        t.ExpectInStep("after the deal");
        EXPECT_EQ(h.m_SeatOnTurn, 3);
        // The take out of turn was refused everywhere, for the same reason (at Ann's own client it
        // is an own move back that was never sent).
        for (int c : {1, 3, OkeyStream::kWatcher}) {
            ASSERT_EQ(t.Reports(c), 1u) << c;
            EXPECT_NE(t.views[OkeyIx(c)].reports[0].find("take refused"), std::string::npos)
                << t.views[OkeyIx(c)].reports[0];
        }
        return;
    }
    FAIL() << "no seed deals to seat 2 first";
}

// A person who lets his time run out: the host plays his time-out take and discard through the
// server's order, and takes his seat at the third; every client follows each step alike.
TEST(OkeyStreamOrder, TheHostPlaysAPersonsFirstTwoTimeOutsAndTakesTheSeatAtTheThird) {
    OkeyStream t(5);
    COKEY& h = t.Host();
    t.Deal();
    h.SendDealMessages();
    h.SendHands();
    t.Send(1);
    ASSERT_NO_FATAL_FAILURE(t.PlayToAPerson());
    const int p = h.m_SeatOnTurn;
    ASSERT_TRUE(p == 2 || p == 3);
    t.ExpectInStep("his turn");
    const int whole = 4 * h.m_TurnLimit + table::SeatClock::kGrace;
    const auto runOut = [&] {
        for (int i = 0; i < whole; ++i)
            h.TurnClockTick();
    };
    const bool draws = h.m_mustDraw[OkeyIx(p - 1)];
    runOut();
    ASSERT_EQ(t.views[1].sent.size(), 1u);
    EXPECT_EQ(t.views[1].sent[0].substr(0, 6), std::string(draws ? "$|r|" : "$|u|") + std::to_string(p) + "|");
    EXPECT_EQ(OkeyView(h, 1), OkeyView(t.G(1), 1));
    const std::string before = OkeyView(h, 1);
    t.Send(1);
    EXPECT_NE(OkeyView(h, 1), before) << "taken when the server's order brought it back";
    t.ExpectInStep("the first time-out");
    if (draws) {
        runOut();
        t.Send(1);
        t.ExpectInStep("the second time-out");
        EXPECT_NE(h.m_SeatOnTurn, p);
        EXPECT_TRUE(h.TilesConsistent());
    }
    for (int c : {1, 2, 3, OkeyStream::kWatcher})
        EXPECT_EQ(t.Reports(c), 0u) << c;
}

TEST(OkeyStreamOrder, AtTheThirdTimeOutInARowTheHostTakesTheSeat) {
    OkeyStream t(5);
    COKEY& h = t.Host();
    t.Deal();
    h.SendDealMessages();
    h.SendHands();
    t.Send(1);
    ASSERT_NO_FATAL_FAILURE(t.PlayToAPerson());
    const int p = h.m_SeatOnTurn;
    const int whole = 4 * h.m_TurnLimit + table::SeatClock::kGrace;
    // Time-out moves that never come back (the server lost them) leave the turn standing.
    std::vector<std::string> out;
    for (int n = 0; n < 3; ++n) {
        for (int i = 0; i < whole; ++i)
            h.TurnClockTick();
        out.insert(out.end(), t.views[1].sent.begin(), t.views[1].sent.end());
        t.views[1].sent.clear();
    }
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[2], "$|x|" + h.m_Name[OkeyIx(p)]);
}

// The person's own take and the host's time-out take cross at the server: whichever the server put
// first is taken by everybody, the other refused by everybody, the person's own client included.
TEST(OkeyStreamOrder, APersonsOwnMoveAndTheHostsTimeOutMoveCrossTheFirstInTheServersOrderWins) {
    for (const bool hostFirst : {false, true}) {
        SCOPED_TRACE(hostFirst ? "the host's first" : "his own first");
        OkeyStream t(5);
        COKEY& h = t.Host();
        t.Deal();
        h.SendDealMessages();
        h.SendHands();
        t.Send(1);
        ASSERT_NO_FATAL_FAILURE(t.PlayToAPerson());
        const int p = h.m_SeatOnTurn;
        ASSERT_TRUE(p == 2 || p == 3);
        ASSERT_TRUE(h.m_mustDraw[OkeyIx(p - 1)]);
        for (int i = 0; i < 4 * h.m_TurnLimit + table::SeatClock::kGrace; ++i)
            h.TurnClockTick();
        ASSERT_EQ(t.views[1].sent.size(), 1u);
        // His own take from the previous pile (the host takes from the stack), then a discard of
        // the tile he took; both made at his client at once.
        COKEY& own = t.G(p);
        const int slot = okey::SlotCode(1, own.FirstEmptyColumn(1, 1));
        ASSERT_TRUE(own.TakeTile(okey::kFromDiscard, 1, slot));
        ASSERT_TRUE(own.DiscardTile(slot, 1));
        if (hostFirst) {
            t.Send(1);
            t.Send(p);
        } else {
            t.Send(p);
            t.Send(1);
        }
        t.ExpectInStep("after both");
        EXPECT_TRUE(own.TilesConsistent());
        // The second of the two takes was refused at every client.
        for (int c : {1, 2, 3, OkeyStream::kWatcher})
            EXPECT_EQ(t.Refused(c, "take refused"), 1) << "client " << c;
        EXPECT_EQ(h.m_SeatOnTurn == p, hostFirst) << "his discard after the host's take: a discard of an empty slot";
    }
}

// A tile moved within the rack once the deal is over stays on this client: the others would take it
// on the next deal's rack.
TEST(OkeyStreamOrder, ARackMoveBetweenDealsIsNotSent) {
    OkeyStream t(5);
    COKEY& h = t.Host();
    t.Deal();
    h.SendDealMessages();
    h.SendHands();
    t.Send(1);
    COKEY& ann = t.G(2);
    const int to = okey::SlotCode(1, ann.FirstEmptyColumn(1, 1));
    for (const int phase : {1, 3}) {
        ann.m_Phase = phase;
        t.views[2].sent.clear();
        ASSERT_TRUE(ann.MoveRackTile(ann.FirstTileSlot(1), to, 1));
        EXPECT_EQ(WithPrefix(t.views[2].sent, "$|m|").size(), phase == 1 ? 1u : 0u) << phase;
        ASSERT_TRUE(ann.MoveRackTile(to, okey::SlotCode(0, ann.FirstEmptyColumn(1, 0)), 1));
    }
}

// After a deal the next one waits for every person's word that he is ready: the host's clock counts
// a silent one too, and at the third run-out takes his seat so that its computer is ready.
TEST(OkeyStreamOrder, APersonWhoNeverSaysReadyAfterADealLosesHisSeat) {
    OkeyStream t(5);
    COKEY& h = t.Host();
    h.m_Phase = 3;
    h.m_bSeatReady[2] = true;
    h.m_bSeatReady[3] = false;
    const int whole = 4 * h.m_TurnLimit + table::SeatClock::kGrace;
    for (int i = 0; i < 3 * whole - 1; ++i)
        h.TurnClockTick();
    EXPECT_TRUE(t.views[1].sent.empty());
    h.TurnClockTick();
    EXPECT_EQ(t.views[1].sent, std::vector<std::string>{"$|x|Bob"});
    // Ready in time: nothing is taken.
    t.views[1].sent.clear();
    h.m_bSeatReady[3] = true;
    for (int i = 0; i < 3 * whole; ++i)
        h.TurnClockTick();
    EXPECT_TRUE(t.views[1].sent.empty());
}

// A time-out take for the next seat that the server puts before a person's own take and discard:
// there the person was on turn, so every client refuses it, his own too, though his table has moved on.
TEST(OkeyStreamOrder, ATimeOutMoveBeforeAnOwnMoveIsRefusedAsEveryoneElseRefusesIt) {
    OkeyStream t(5);
    COKEY& h = t.Host();
    t.Deal();
    h.SendDealMessages();
    h.SendHands();
    t.Send(1);
    ASSERT_NO_FATAL_FAILURE(t.PlayToAPerson());
    const int p = h.m_SeatOnTurn;
    COKEY& own = t.G(p);
    ASSERT_TRUE(own.TakeTile(own.TakeableStack(), 1, okey::SlotCode(1, own.FirstEmptyColumn(1, 1))));
    ASSERT_TRUE(own.DiscardTile(own.FirstTileSlot(1), 1));
    const int next = okey::NextSeat(p);
    t.views[1].sent.push_back("$|r|" + std::to_string(next) + "|" + std::to_string(h.TakeableStack()) + "|" +
                              std::to_string(okey::SlotCode(1, h.FirstEmptyColumn(next, 1))));
    t.Send(1);
    t.Send(p);
    t.ExpectInStep("after his move");
    EXPECT_EQ(h.m_SeatOnTurn, next);
    for (int c : {1, 2, 3, OkeyStream::kWatcher})
        EXPECT_EQ(t.Refused(c, "time-out take refused"), 1) << "client " << c;
}

// A person's own finish and the host's time-out discard for his seat cross at the server. The
// host's first: everybody takes it and refuses the finish, his own client too, which had not ended
// the deal on its own finish, and the deal goes on. His finish first: the deal ends everywhere and
// the time-out discard waits for the next deal at every client.
TEST(OkeyStreamOrder, APersonsFinishEndsTheDealOnlyWhereTheServersOrderPutsIt) {
    for (const bool hostFirst : {true, false}) {
        SCOPED_TRACE(hostFirst ? "the host's first" : "his own first");
        OkeyStream t(5);
        COKEY& h = t.Host();
        okeypairs::DealSevenPairs(h, {2, 3});
        ASSERT_TRUE(h.TilesConsistent());
        t.Deal();
        h.SendDealMessages();
        h.SendHands();
        t.Send(1);
        ASSERT_NO_FATAL_FAILURE(t.PlayToAPerson());
        const int p = h.m_SeatOnTurn;
        ASSERT_TRUE(p == 2 || p == 3);
        COKEY& own = t.G(p);
        // Seven pairs in row 0: the 15th tile, at column 14, finishes the rack.
        const int slot = okey::SlotCode(0, 14);
        if (own.m_mustDraw[0]) {
            ASSERT_TRUE(own.TakeTile(own.TakeableStack(), 1, slot));
            t.Send(p);
        }
        t.ExpectInStep("his take");
        for (int i = 0; i < 4 * h.m_TurnLimit + table::SeatClock::kGrace; ++i)
            h.TurnClockTick();
        ASSERT_EQ(WithPrefix(t.views[1].sent, "$|u|").size(), 1u);
        ASSERT_EQ(own.CheckRack(1, slot), okey::kEndPairs);
        ASSERT_TRUE(own.DeclareFinish(1, slot, okey::kEndPairs));
        EXPECT_EQ(own.m_Phase, 1) << "the deal ends once the finish is back";
        own.OnLButtonDblClk(own.m_slotHome[0][0]);
        EXPECT_EQ(WithPrefix(t.views[OkeyIx(p)].sent, "$|").size(), 1u) << "nothing more goes out meanwhile";
        if (hostFirst) {
            t.Send(1);
            t.Send(p);
        } else {
            t.Send(p);
            t.Send(1);
        }
        for (int c : {1, 2, 3, OkeyStream::kWatcher}) {
            EXPECT_EQ(t.Refused(c, "finish refused"), hostFirst ? 1 : 0) << "client " << c;
            EXPECT_EQ(t.Refused(c, "time-out discard refused"), 0) << "client " << c;
        }
        if (hostFirst) {
            t.ExpectInStep("after both");
            EXPECT_EQ(h.m_SeatOnTurn, okey::NextSeat(p));
            // The game goes on: the next seat's take and discard, taken alike.
            const int next = h.m_SeatOnTurn;
            if (next == 2 || next == 3) {
                COKEY& other = t.G(next);
                ASSERT_TRUE(other.TakeTile(other.TakeableStack(), 1, okey::SlotCode(1, other.FirstEmptyColumn(1, 1))));
                ASSERT_TRUE(other.DiscardTile(other.FirstTileSlot(1), 1));
                t.Send(next);
            } else {
                ASSERT_NO_FATAL_FAILURE(t.PlayToAPerson());
            }
            t.ExpectInStep("the next turn");
            continue;
        }
        // The deal is over at every client with the same points; the host's discard waits.
        for (int c : {1, 2, 3, OkeyStream::kWatcher}) {
            const COKEY& g = t.G(c);
            const int r = c == OkeyStream::kWatcher ? 1 : c;
            EXPECT_GE(g.m_Phase, 2) << "client " << c;
            EXPECT_EQ(g.m_endSeat, COKEY::TurnedSeat(p, r)) << "client " << c;
            for (int s = 1; s <= okey::kSeats; ++s)
                EXPECT_EQ(g.m_score[OkeyIx(COKEY::TurnedSeat(s, r) - 1)], h.m_score[OkeyIx(s - 1)]) << c;
            EXPECT_EQ(g.m_movesForNextDeal.size(), 1u) << "client " << c;
        }
    }
}

// A person's take and discard go out at once; the server passes the take on, then the host's
// time-out discard for his seat (his take restarted its clock), then his discard. His client goes
// back to the board after the take, not before it: it takes the host's discard where everybody took
// it and refuses his own, as everybody does.
TEST(OkeyStreamOrder, ATimeOutMoveBetweenTwoOwnMovesUndoesOnlyTheOnesAfterIt) {
    OkeyStream t(5);
    COKEY& h = t.Host();
    t.Deal();
    h.SendDealMessages();
    h.SendHands();
    t.Send(1);
    ASSERT_NO_FATAL_FAILURE(t.PlayToAPerson());
    const int p = h.m_SeatOnTurn;
    COKEY& own = t.G(p);
    ASSERT_TRUE(own.m_mustDraw[0]);
    ASSERT_TRUE(own.TakeTile(own.TakeableStack(), 1, okey::SlotCode(1, own.FirstEmptyColumn(1, 1))));
    ASSERT_TRUE(own.DiscardTile(okey::SlotCode(1, own.FirstEmptyColumn(1, 1) - 1), 1));
    // Everything up to the discard goes on; the discard is held.
    std::vector<std::string>& sent = t.views[OkeyIx(p)].sent;
    ASSERT_FALSE(sent.empty());
    const std::string discard = sent.back();
    ASSERT_EQ(discard.rfind("$|k|", 0), 0u) << discard;
    sent.pop_back();
    t.Send(p);
    for (int i = 0; i < 4 * h.m_TurnLimit + table::SeatClock::kGrace; ++i)
        h.TurnClockTick();
    ASSERT_EQ(WithPrefix(t.views[1].sent, "$|u|").size(), 1u);
    t.Send(1);
    sent = {discard};
    t.Send(p);
    t.ExpectInStep("after his discard");
    EXPECT_EQ(h.m_SeatOnTurn, okey::NextSeat(p));
    EXPECT_TRUE(own.TilesConsistent());
    for (int c : {1, 2, 3, OkeyStream::kWatcher})
        EXPECT_EQ(t.Refused(c, "discard refused"), 1) << "client " << c;
}

// The pile's last tile: a person takes it, and his discard after it, with which the pile is out,
// crosses the host's time-out discard for his seat. His client does not end the deal on its own
// discard; the host's comes first in the server's order, so the deal ends on it everywhere, his
// own discard refused by all.
TEST(OkeyStreamOrder, APersonsDiscardThatRunsThePileOutEndsTheDealOnlyWhereTheServerPutsIt) {
    OkeyStream t(5);
    COKEY& h = t.Host();
    t.Deal();
    h.SendDealMessages();
    h.SendHands();
    t.Send(1);
    ASSERT_NO_FATAL_FAILURE(t.PlayToAPerson());
    const int p = h.m_SeatOnTurn;
    ASSERT_TRUE(p == 2 || p == 3);
    ASSERT_TRUE(h.m_mustDraw[OkeyIx(p - 1)]);
    // Every stack but one tile of the lowest goes onto the host's own pile, alike at every client.
    for (int c : {1, 2, 3, OkeyStream::kWatcher}) {
        COKEY& g = t.G(c);
        const int pile = (c == OkeyStream::kWatcher ? 1 : COKEY::TurnedSeat(1, c)) - 1;
        const int keep = g.TakeableStack();
        for (int k = 0; k < okey::kStacks; ++k)
            while (g.m_stackCount[OkeyIx(k)] > (k == keep ? 1 : 0)) {
                const int level = --g.m_stackCount[OkeyIx(k)];
                g.m_discard[pile][g.m_discardCount[OkeyIx(pile)]++] = g.m_stack[k][level];
                g.m_stack[k][level] = 0;
            }
        g.m_pileDirty = true;
        ASSERT_TRUE(g.TilesConsistent()) << c;
    }
    t.ExpectInStep("one tile left");
    COKEY& own = t.G(p);
    const int slot = okey::SlotCode(1, own.FirstEmptyColumn(1, 1));
    ASSERT_TRUE(own.TakeTile(own.TakeableStack(), 1, slot));
    t.Send(p);
    for (int i = 0; i < 4 * h.m_TurnLimit + table::SeatClock::kGrace; ++i)
        h.TurnClockTick();
    ASSERT_EQ(WithPrefix(t.views[1].sent, "$|u|").size(), 1u);
    ASSERT_TRUE(own.DiscardTile(slot, 1));
    own.PlayStep();
    EXPECT_EQ(own.m_Phase, 1) << "the deal ends once his discard is back";
    t.Send(1);
    t.Send(p);
    for (int c : {1, 2, 3, OkeyStream::kWatcher})
        t.G(c).PlayStep();
    for (int c : {1, 2, 3, OkeyStream::kWatcher}) {
        const COKEY& g = t.G(c);
        EXPECT_GE(g.m_Phase, 2) << "client " << c;
        EXPECT_EQ(g.m_endKind, okey::kEndPileOut) << "client " << c;
        const int r = c == OkeyStream::kWatcher ? 1 : c;
        for (int s = 1; s <= okey::kSeats; ++s) {
            const int k = COKEY::TurnedSeat(s, r) - 1;
            ASSERT_EQ(g.m_discardCount[OkeyIx(k)], h.m_discardCount[OkeyIx(s - 1)]) << "client " << c;
            for (int j = 0; j < g.m_discardCount[OkeyIx(k)]; ++j)
                EXPECT_EQ(g.m_discard[k][j], h.m_discard[s - 1][j]) << "client " << c << " seat " << s;
            EXPECT_EQ(g.m_score[OkeyIx(k)], h.m_score[OkeyIx(s - 1)]) << "client " << c;
        }
    }
    // His discard waits for the next deal at every client, as a move after the deal's end.
    for (int c : {1, 2, 3, OkeyStream::kWatcher})
        EXPECT_EQ(t.G(c).m_movesForNextDeal.size(), 1u) << "client " << c;
}

// The host's own discard runs the pile out and ends the deal at once on its table; a person's rack
// move that the server put before it reaches the host only after. It lands on the deal's rack, at
// the host as everywhere, not on the next deal's.
TEST(OkeyStreamOrder, ARackMoveThatTheServerPutBeforeTheHostsDealEndLandsOnThatDeal) {
    OkeyStream t(5);
    COKEY& h = t.Host();
    t.Deal();
    h.SendDealMessages();
    h.SendHands();
    t.Send(1);
    for (int n = 0; n < 12 && !(h.m_SeatOnTurn == 1 && h.m_mustDraw[0]); ++n) {
        const int s = h.m_SeatOnTurn;
        COKEY& g = h.m_SeatPerson[OkeyIx(s)] ? t.G(s) : h;
        const int seat = &g == &h ? s : 1;
        if (g.m_mustDraw[OkeyIx(seat - 1)]) {
            ASSERT_TRUE(g.TakeTile(g.TakeableStack(), seat, okey::SlotCode(1, g.FirstEmptyColumn(seat, 1))));
        }
        ASSERT_TRUE(g.DiscardTile(g.FirstTileSlot(seat), seat));
        t.Send(&g == &h ? 1 : s);
    }
    ASSERT_TRUE(h.m_SeatOnTurn == 1 && h.m_mustDraw[0]);
    for (int c : {1, 2, 3, OkeyStream::kWatcher}) {
        COKEY& g = t.G(c);
        const int keep = g.TakeableStack();
        for (int k = 0; k < okey::kStacks; ++k)
            while (g.m_stackCount[OkeyIx(k)] > (k == keep ? 1 : 0)) {
                const int level = --g.m_stackCount[OkeyIx(k)];
                // Onto the pile of host seat 3, as each client numbers it.
                const int pile = (c == OkeyStream::kWatcher ? 3 : COKEY::TurnedSeat(3, c)) - 1;
                g.m_discard[pile][g.m_discardCount[OkeyIx(pile)]++] = g.m_stack[k][level];
                g.m_stack[k][level] = 0;
            }
        g.m_pileDirty = true;
    }
    t.ExpectInStep("one tile left");
    const int slot = okey::SlotCode(1, h.FirstEmptyColumn(1, 1));
    ASSERT_TRUE(h.TakeTile(h.TakeableStack(), 1, slot));
    t.Send(1);
    COKEY& ann = t.G(2);
    ASSERT_TRUE(ann.MoveRackTile(ann.FirstTileSlot(1), okey::SlotCode(1, ann.FirstEmptyColumn(1, 1)), 1));
    ASSERT_TRUE(h.DiscardTile(slot, 1));
    h.PlayStep();
    ASSERT_GE(h.m_Phase, 2) << "the host's own discard ended the deal on its table";
    t.Send(2);
    t.Send(1);
    for (int c : {2, 3, OkeyStream::kWatcher})
        t.G(c).PlayStep();
    EXPECT_TRUE(h.m_movesForNextDeal.empty());
    for (int c : {2, 3, OkeyStream::kWatcher}) {
        const COKEY& g = t.G(c);
        EXPECT_GE(g.m_Phase, 2) << "client " << c;
        const int annSeat = c == OkeyStream::kWatcher ? 2 : COKEY::TurnedSeat(2, c);
        for (int r = 0; r < okey::kRows; ++r)
            for (int col = 0; col < okey::kColumns; ++col)
                EXPECT_EQ(g.m_rack[annSeat][r][col] % okey::kMarked, h.m_rack[2][r][col] % okey::kMarked)
                    << "client " << c << " slot " << okey::SlotCode(r, col);
    }
}
