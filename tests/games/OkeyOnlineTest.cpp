// The OKEY table on the wire: what the host sends each set of person seats, the deal and the moves
// as the relay delivers them rebuilding the host's table at a player (its own numbering) and at a
// watcher (the host's), both state texts read back whole, hostile messages that change nothing,
// and who may move, decided alike at the host, a player and a watcher.
#include <gtest/gtest.h>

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
#include "tests/games/GameWireFixture.h"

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
        o << " | score " << g.m_score[OkeyIx(s - 1)] << " draw " << g.m_mustDraw[OkeyIx(s - 1)] << " discard "
          << g.m_mustDiscard[OkeyIx(s - 1)] << "\n";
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

std::vector<std::string> OkeySplit(const std::string& s) {
    std::vector<std::string> f;
    std::string cur;
    for (char c : s) {
        if (c == '|') {
            f.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    f.push_back(cur);
    return f;
}

// What the relay makes of a text sent by the client at host seat `from` for the client at host
// seat `to` (`watcher`: the watchers, in the host's numbering): the letters received, a move with
// its sender's seat and the host's in the receiver's numbering. Empty: it does not go there.
std::string OkeyRelayed(const std::string& sent, int from, int to, bool watcher) {
    const std::vector<std::string> f = OkeySplit(sent);
    if (f.size() < 2 || f[0] != "$") return {};
    const std::string& l = f[1];
    const int r = watcher ? 1 : to;
    const auto join = [&f](const std::string& letter, std::size_t first,
                           const std::vector<std::string>& more) {
        std::string out = "$|" + letter + "|";
        for (std::size_t i = first; i < f.size(); ++i)
            out += f[i] + "|";
        for (const std::string& m : more)
            out += m + "|";
        return out;
    };
    const std::vector<std::string> who = {std::to_string(COKEY::TurnedSeat(from, r)),
                                          std::to_string(COKEY::TurnedSeat(1, r))};
    static const std::string kPerSeat[3] = {"abc", "def", "ghi"};
    if (!watcher && to >= 2 && from == 1)
        for (int i = 0; i < 3; ++i)
            if (l[0] == kPerSeat[to - 2][OkeyIx(i)]) return join(std::string(1, "abc"[i]), 2, {});
    if (watcher && l == "*" && f.size() > 2 && f[2] == "a") return join("b", 3, {});
    if (watcher && l == "p") return join("c", 2, {});
    if (from == to && !watcher) return {};
    if (l == "l") return join("d", 2, who);
    if (l == "k") return join("f", 2, who);
    if (l == "j") return join("e", 2, who);
    if (l == "o") return join("n", 2, who);
    if (l == "m" && f.size() == 5) {
        const int seat = COKEY::TurnedSeat(OkeyHostSeatOf(std::stoi(f[4]), from), r);
        return "$|m|" + f[2] + "|" + f[3] + "|" + std::to_string(seat) + "|" + who[0] + "|" + who[1] + "|";
    }
    if (watcher && l == "z" && f.size() == 4) return "$|v|" + f[3] + "|";
    if (!watcher && l == "q" && f.size() == 4 && f[2] == std::to_string(to)) return "$|w|" + f[3] + "|";
    return {};
}

// The host: an online table on a fake view, dealt from `seed`, persons at `persons`.
struct OkeyWireHost {
    OkeyWireHost(unsigned seed, std::vector<int> persons, bool watchers) : view("OKEY") {
        rnd::Seed(seed);
        g.m_SoundOn = 0;
        g.SetView(&view);
        g.m_RunDialog = [](CDialog&) { return IDOK; };
        for (int s : persons)
            g.m_SeatPerson[OkeyIx(s)] = true;
        g.m_bWatchersPresent = watchers;
        g.m_Name = {"", "Hostname", "Ann", "Bob", "Cid"};
        g.StartOnline(true);
        view.sent.clear();
    }
    FakeGameHost view;
    COKEY g;
};

enum class OkeyRole { Player, Watcher };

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
        game->StartOnline(false);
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
    EXPECT_EQ(h.view.sent, (std::vector<std::string>{"$|a|Bob", "$|a|Cid", "$|a|Hostname", "$|d|Cid",
                                                     "$|d|Hostname", "$|d|Ann", "$|g|Hostname", "$|g|Ann",
                                                     "$|g|Bob", "$|t|1|Ann|Bob|Cid"}));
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
    EXPECT_EQ(h.view.sent[0].rfind("$|q|3|Cid?Hostname?Ann?1?", 0), 0u);
    EXPECT_EQ(h.view.sent[1], "$|t|3|Cid|Hostname|Ann");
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
        h.g.SendSeatMessages();
        h.g.SendDealMessages();
        h.g.SendHands();
        Deliver(h.view);
        ASSERT_EQ(game->m_Phase, 1);
        EXPECT_EQ(OkeyView(*game, 1), OkeyView(h.g, seat)) << seat;
        if (role == OkeyRole::Player) {
            EXPECT_EQ(game->m_Name[4], seat == 2 ? "Hostname" : "Bob");
        }
        for (int turn = 0; turn < 9; ++turn) {
            const int t = h.g.m_SeatOnTurn;
            const OkeyTurn m = OkeyNextTurn(h.g);
            ASSERT_GE(m.discardSlot, 0);
            if (t == person && role == OkeyRole::Player) {
                // The player's own turn at his client; the host hears it (no echo).
                if (m.source >= 0) {
                    ASSERT_TRUE(game->TakeTile(m.source, 1, m.takeSlot));
                }
                ASSERT_TRUE(game->DiscardTile(m.discardSlot, 1));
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

} // namespace
