// The Monopoly table on the wire: what the host sends each set of person seats, both snapshots read
// back turned for every receiving seat, broken snapshots and hostile messages that change nothing,
// seats asked for, given, refused and left, the host's hand-over, and a game relayed between a host,
// a player and a watcher as the server delivers it, checked to stay in step after every step.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "app/Main.h"
#include "app/Random.h"
#include "tests/games/MonopolyWireFixture.h"

namespace {
using monopoly::Money;
using monowire::Client;
using monowire::Deliver;
using monowire::HostSeatOf;
using monowire::Ix;
using monowire::Relayed;
using monowire::View;

// The names and the prompts too, which View leaves out.
std::size_t WithPrefixCount(const std::vector<std::string>& sent, const std::string& prefix) {
    std::size_t n = 0;
    for (const std::string& s : sent)
        n += s.rfind(prefix, 0) == 0;
    return n;
}

std::string MonoWireWhole(const CMonopoly& g) {
    std::string s = View(g, 1);
    for (int k = 1; k <= 4; ++k)
        s += " name " + g.m_Name[Ix(k)];
    s += " prompt " + std::to_string(g.m_Prompt.code) + " queued " + std::to_string(g.m_aPromptQueue.size());
    s += " memory " + std::to_string(g.m_aOfferMemory.size()) + " shift " + std::to_string(g.m_nPawnShift);
    return s;
}

// A host in the middle of a game with something on every block of the snapshot: a built group, a
// mortgage, a station, a utility, a debt, the release card, a buy and an exchange offer waiting, an
// exchange remembered. Host seat 2 is Ann's, 3 and 4 the computer's.
void MonoWireRichTable(CMonopoly& g) {
    g.m_SeatOnTurn = 3;
    g.m_nFirstSeat = 2;
    for (int q : {2, 3, 4})
        g.BuySquare(q, 1, false);
    g.m_fMoney[1] = Money::Units(5000);
    g.AddBuilding(1, 2);
    g.AddBuilding(1, 3);
    g.AddBuilding(1, 4);
    g.AddBuilding(1, 2);
    g.BuySquare(6, 2, false);
    g.BuySquare(11, 2, false);
    g.MortgageSquare(2, 11);
    g.BuySquare(5, 3, false);
    g.BuySquare(10, 4, false);
    g.m_fMoney[1] = Money{123450};
    g.m_fMoney[2] = Money{-5};
    g.m_fMoney[3] = Money::Units(1750);
    g.m_fMoney[4] = Money{98765};
    for (int s = 1; s <= 4; ++s)
        g.ComputeCapital(s);
    g.m_pnPosition = {0, 19, 6, 27, 33};
    g.m_nJailTurns[1] = 2;
    g.m_nMissTurns[3] = 1;
    g.m_nJailCardHolder = 4;
    g.m_aOfferList[2].push_back({monopoly::kBuyOffer, 306, 15050});
    g.m_aOfferList[4].push_back({monopoly::kExchangeOffer, 10 + 100 * 5, -5000});
    g.m_bTradeable[5] = 0;
    g.m_aOfferMemory.push_back({3, 4, 10, 5, 4});
    g.m_nDie1 = 3;
    g.m_nDie2 = 5;
    g.m_nPawnShift = 3;
}

// The seat snapshot text for seat r as the host sends it, and what the asker receives.
std::string MonoWireSeatSnapshot(Client& h, int r) {
    h.view.sent.clear();
    h.g.SendSeatSnapshot(r);
    EXPECT_EQ(h.view.sent.size(), 1u);
    return h.view.sent.empty() ? std::string() : Relayed(h.view.sent[0], 1, r, false, true);
}

// ---- what the host sends ------------------------------------------------------------------------

TEST(MonopolyWireSend, SeatNamesStarterAndPawnShiftForEachSetOfPersonSeats) {
    struct Row {
        std::vector<int> persons;
        bool watchers;
        std::vector<std::string> names, starts; // host seat 2 on turn
    };
    const Row rows[] = {
        {{}, false, {}, {}},
        {{}, true, {"$|t|1|Computer2|Computer3|Computer4"}, {"$|*|a|2"}},
        {{3}, false, {"$|a|3|Computer4", "$|a|3|Hostname", "$|a|3|Computer2", "$|c|3|3"}, {"$|b|3|4"}},
        {{2, 3, 4},
         true,
         {"$|a|2|Dnn", "$|a|2|Enn", "$|a|2|Hostname", "$|c|2|2", "$|a|3|Enn", "$|a|3|Hostname", "$|a|3|Cnn",
          "$|c|3|3", "$|a|4|Hostname", "$|a|4|Cnn", "$|a|4|Dnn", "$|c|4|4", "$|t|1|Cnn|Dnn|Enn"},
         {"$|b|2|1", "$|b|3|4", "$|b|4|3", "$|*|a|2"}},
    };
    for (const Row& row : rows) {
        std::vector<std::pair<int, std::string>> persons;
        for (int s : row.persons)
            persons.emplace_back(s, std::string(1, "CDE"[s - 2]) + "nn");
        Client h(1, true, false, "Hostname", persons);
        h.g.m_bWatchersPresent = row.watchers;
        h.g.m_SeatOnTurn = 2;
        h.view.sent.clear();
        h.g.SendSeatMessages();
        EXPECT_EQ(h.view.sent, row.names);
        for (int s : row.persons)
            h.g.m_bComputerSeat[Ix(s)] = 1;
        h.view.sent.clear();
        h.g.SendDealMessages();
        EXPECT_EQ(h.view.sent, row.starts);
        for (int s : row.persons)
            EXPECT_FALSE(h.g.m_bComputerSeat[Ix(s)]) << "a person's seat waits for his yes to the next game";
    }
    // The pawn shift under which each seat sees the host's colours.
    Client h(1, true, false, "Hostname");
    struct Shift {
        int own, seat;
        std::vector<std::string> sent;
    };
    for (const Shift& s : {Shift{1, 2, {"$|c|2|2"}}, Shift{1, 4, {"$|c|4|4"}}, Shift{3, 4, {"$|c|4|2"}},
                           Shift{4, 2, {"$|c|2|1"}}, Shift{1, 1, {}}, Shift{1, 5, {}}}) {
        h.g.m_nPawnShift = s.own;
        h.view.sent.clear();
        h.g.SendPawnShift(s.seat);
        EXPECT_EQ(h.view.sent, s.sent) << s.own << " " << s.seat;
    }
    // A player sends none of them.
    Client p(2, false, false, "C");
    p.g.m_SeatPerson[3] = true;
    p.g.m_bWatchersPresent = true;
    p.g.SendSeatMessages();
    p.g.SendDealMessages();
    EXPECT_TRUE(p.view.sent.empty());
}

TEST(MonopolyWireSend, ThePlayersTakeTheHostsStartMessages) {
    Client h(1, true, false, "Hostname", {{3, "Dan"}});
    Client d(3, false, false, "Dan");
    Client w(1, false, true, "W");
    h.g.m_bWatchersPresent = true;
    h.g.m_SeatOnTurn = 4;
    h.g.m_nPawnShift = 2;
    h.g.SendSeatMessages();
    h.g.SendDealMessages();
    Deliver(h, {&d, &w});
    EXPECT_EQ(d.g.m_Name[2], "Computer2");
    EXPECT_EQ(d.g.m_Name[3], "Hostname");
    EXPECT_EQ(d.g.m_Name[4], "Computer4");
    EXPECT_EQ(d.g.m_Phase, 1);
    EXPECT_EQ(d.g.m_SeatOnTurn, 2);
    EXPECT_EQ(d.g.m_nPawnShift, 4);
    EXPECT_EQ(w.g.m_SeatOnTurn, 4);
    EXPECT_EQ(w.g.m_Phase, 1);
    EXPECT_EQ(d.Reports() + w.Reports(), 0u);
    // A fourth name changes nothing; a start with no seat starts the game and leaves the turn; a bad
    // shift counts as 1.
    d.view.Feed("$|a|Extra|$|b|7|$|c|x|");
    EXPECT_EQ(d.g.m_Name[4], "Computer4");
    EXPECT_EQ(d.g.m_SeatOnTurn, 2);
    EXPECT_EQ(d.g.m_nPawnShift, 1);
    EXPECT_EQ(d.Reports(), 3u);
}

// Persons seated from the start, and a watcher, see every seat with the pawn picture and colour
// that the host shows for it, their own seat included.
TEST(MonopolyWireSend, EveryClientShowsEachSeatsPawnAsTheHostDoes) {
    Client h(1, true, false, "Hostname", {{2, "Ann"}, {3, "Dan"}, {4, "Eve"}});
    Client ann(2, false, false, "Ann");
    Client dan(3, false, false, "Dan");
    Client eve(4, false, false, "Eve");
    Client w(1, false, true, "W");
    h.g.m_SeatOnTurn = 1;
    h.g.SendSeatMessages();
    h.g.SendDealMessages();
    Deliver(h, {&ann, &dan, &eve, &w});
    h.view.Feed("$|u|1|");
    Deliver(h, {&ann, &dan, &eve, &w});
    for (const Client* c : {&ann, &dan, &eve, &w}) {
        SCOPED_TRACE("seat " + std::to_string(c->seat));
        for (int k = 1; k <= 4; ++k) {
            const std::size_t mine = Ix(k), hosts = Ix(c->watcher ? k : HostSeatOf(k, c->seat));
            EXPECT_EQ(c->g.m_picPawn[mine].m_File, h.g.m_picPawn[hosts].m_File) << k;
            EXPECT_EQ(c->g.m_picPanelPawn[mine].m_File, h.g.m_picPawn[hosts].m_File) << k;
            const auto& a = c->g.m_SeatColour[mine];
            const auto& b = h.g.m_SeatColour[hosts];
            EXPECT_EQ(std::tie(a.r, a.g, a.b), std::tie(b.r, b.g, b.b)) << k;
        }
    }
    EXPECT_EQ(ann.Reports() + dan.Reports() + eve.Reports() + w.Reports(), 0u);
}

// ---- the snapshots --------------------------------------------------------------------------------

TEST(MonopolyWireSnapshot, EachSeatAndTheWatcherReadTheTableAsTheHostHasIt) {
    rnd::Seed(5);
    Client h(1, true, false, "Hostname", {{2, "Ann"}});
    MonoWireRichTable(h.g);
    for (int r = 2; r <= 4; ++r) {
        SCOPED_TRACE("seat " + std::to_string(r));
        Client c(r, false, false, r == 2 ? "Ann" : "Bob");
        c.asker = true;
        c.view.Feed(MonoWireSeatSnapshot(h, r));
        EXPECT_EQ(c.Reports(), 0u);
        EXPECT_EQ(View(c.g, 1), View(h.g, r));
        for (int k = 2; k <= 4; ++k) {
            const int hs = HostSeatOf(k, r);
            EXPECT_EQ(c.g.m_Name[Ix(k)], hs >= 3 ? "Computer" + std::to_string(k) : h.g.m_Name[Ix(hs)]);
        }
        EXPECT_EQ(c.g.m_nFirstSeat, monowire::Turned(2, r));
        // The offers made to the receiver became its prompts; it sends no start notice of its own.
        const bool offered = !h.g.m_aOfferList[Ix(r)].empty();
        EXPECT_EQ(c.g.m_Prompt.IsOffer(), offered);
        EXPECT_TRUE(c.g.m_bStartNoticeSent);
        for (int k = 1; k <= 4; ++k)
            EXPECT_EQ(c.g.m_fCapital[Ix(k)], h.g.m_fCapital[Ix(HostSeatOf(k, r))]);
    }
    // The watcher: the host's numbering, the pawn shift, the host's seat 1 name.
    Client w(1, false, true, "W");
    h.view.sent.clear();
    h.view.Feed("$|u|17|");
    EXPECT_TRUE(h.g.m_bWatchersPresent);
    ASSERT_EQ(h.view.sent.size(), 1u);
    EXPECT_EQ(h.view.sent[0], "$|z|17|" + h.g.SnapshotPayload(1, true) + "|");
    Deliver(h, {&w});
    EXPECT_EQ(w.Reports(), 0u);
    EXPECT_EQ(View(w.g, 1), View(h.g, 1));
    EXPECT_EQ(w.g.m_Name, h.g.m_Name);
    EXPECT_EQ(w.g.m_nPawnShift, 3);
    EXPECT_EQ(w.g.m_Prompt.code, 0) << "a watcher answers nothing";
    // Items as the other clients read them: an exchange entry unturned, amounts with two decimals.
    const std::string payload = h.g.SnapshotPayload(3, false);
    EXPECT_NE(payload.find("?6102?510?-5000?"), std::string::npos);
    EXPECT_NE(h.g.SnapshotPayload(2, false).find("?5102?206?15050?"), std::string::npos)
        << "the buyer turned";
    EXPECT_NE(h.g.SnapshotPayload(1, true).find("?1234.50?19?0?2?1?0?-0.05?"), std::string::npos);
}

TEST(MonopolyWireSnapshot, TheFirstTurnOfAGameReadsAsItStands) {
    Client h(1, true, false, "Hostname");
    h.g.m_SeatOnTurn = 2;
    h.g.m_nFirstSeat = 2;
    const std::string p = h.g.SnapshotPayload(1, true);
    EXPECT_EQ(p.rfind("Hostname?Computer2?Computer3?Computer4?1?2?6?6?0?1?0?0?0?2?-1?-1?0.00?0?0?0?1?0?0?"
                      "0?0?0.00?0?0?0?1?0?0?",
                      0),
              0u);
    EXPECT_NE(p.find("2000.00?1?0?0?1?0?2000.00?"), std::string::npos);
    EXPECT_EQ(p.substr(p.size() - 2), "1?");
    // A watcher whose first name comes empty keeps its own.
    Client w(1, false, true, "W");
    w.view.Feed("$|v|" + p.substr(std::string("Hostname").size()) + "|");
    EXPECT_EQ(w.g.m_Name[1], "W");
    EXPECT_EQ(w.g.m_Name[2], "Computer2");
    EXPECT_EQ(w.g.m_SeatOnTurn, 2);
}

TEST(MonopolyWireSnapshot, BrokenOrOversizedSnapshotsChangeNothing) {
    rnd::Seed(9);
    Client h(1, true, false, "Hostname", {{2, "Ann"}});
    MonoWireRichTable(h.g);
    const std::string good = h.g.SnapshotPayload(1, true);
    std::vector<std::string> items = monowire::Split(good, '?');
    items.pop_back();
    const auto with = [&](std::vector<std::pair<std::size_t, std::string>> changes) {
        std::vector<std::string> v = items;
        for (const auto& [i, text] : changes)
            v[i] = text;
        std::string s;
        for (const std::string& i : v)
            s += i + "?";
        return s;
    };
    // Block B from item 4, block C from 14 (nine a square), block D from 338 (six a seat).
    constexpr std::size_t kSq = 14, kSeat = 14 + 36 * 9;
    struct Row {
        const char* what;
        std::string payload;
    };
    const std::vector<Row> rows{
        {"a phase of none", with({{4, "3"}})},
        {"a negative phase", with({{4, "-1"}})},
        {"a seat on turn 5", with({{5, "5"}})},
        {"a die 7", with({{6, "7"}})},
        {"an offer memory that is not there", with({{12, "40"}})},
        {"a huge memory count", with({{12, "999999"}})},
        {"an unownable square owned", with({{kSq, "2"}})},
        {"a square of seat 5", with({{kSq + 9, "5"}})},
        {"square 37 in the memory", with({{kSeat + 24 + 3, "37"}})},
        {"a rent that is no amount", with({{kSq + 11, "1e5"}})},
        {"a rent with three decimals", with({{kSq + 11, "4.505"}})},
        {"buildings on a station", with({{kSq + 4 * 9 + 1, "1"}})},
        {"six buildings", with({{kSq + 9 + 1, "6"}})},
        {"a flag 2", with({{kSq + 9 + 3, "2"}})},
        {"cash that is no amount", with({{kSeat, "12,00"}})},
        {"a position 37", with({{kSeat + 1, "37"}})},
        {"a seat in the game off the board", with({{kSeat + 1, "-1"}})},
        {"an offer count past the lists", with({{kSeat + 5, "3"}})},
        {"an offer count past 1000", with({{kSeat + 5, "1001"}})},
        {"an offer of a kind nobody makes", with({{kSeat + 24 + 5, "5103"}})},
        {"a buy offer by seat 5", with({{kSeat + 24 + 6, "506"}})},
        {"a pawn shift 5", with({{items.size() - 1, "5"}})},
        {"a name with a bracket", with({{1, "Ann<b>"}})},
        {"cut short", good.substr(0, good.size() / 2)},
        {"two tables", good + good},
        {"a single item", "?"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Client w(1, false, true, "W");
        w.view.Feed("$|b|1|");
        const std::string before = MonoWireWhole(w.g);
        w.Reports();
        w.view.Feed("$|v|" + row.payload + "|");
        EXPECT_EQ(MonoWireWhole(w.g), before);
        EXPECT_EQ(w.Reports(), 1u);
        EXPECT_TRUE(w.view.buffer.empty());
    }
    // Oversized: past the longest field the server passes on.
    Client w(1, false, true, "W");
    const std::string before = MonoWireWhole(w.g);
    w.view.Feed("$|v|" + good + std::string(70000, '1') + "?|");
    EXPECT_EQ(MonoWireWhole(w.g), before);
    EXPECT_EQ(w.Reports(), 1u);
    // The seat form reaches a watcher, the watcher form a player, a snapshot the host: read past.
    Client p(2, false, false, "Ann");
    const std::string seatBefore = MonoWireWhole(p.g);
    p.view.Feed("$|v|" + good + "|");
    w.view.Feed("$|w|" + h.g.SnapshotPayload(2, false) + "|");
    h.view.Feed("$|w|" + h.g.SnapshotPayload(2, false) + "|");
    EXPECT_EQ(MonoWireWhole(p.g), seatBefore);
    EXPECT_EQ(MonoWireWhole(w.g), before);
    EXPECT_EQ(p.Reports() + w.Reports() + h.Reports(), 3u);
    // A good one still reads after all that, as the host answers a new watcher.
    w.view.Feed(Relayed("$|z|5|" + good + "|", 1, 1, true));
    EXPECT_EQ(View(w.g, 1), View(h.g, 1));
}

TEST(MonopolyWireSnapshot, OneBuiltInsideABankruptcyLeavesTheWatcherInStep) {
    rnd::Seed(41);
    Client h(1, true, false, "Hostname");
    Client w(1, false, true, "W");
    // Host seat 3, a computer on turn with a debt nothing covers, goes bankrupt; a watcher comes
    // while its box is up.
    h.g.m_SeatOnTurn = 3;
    h.g.m_fMoney[3] = Money::Units(-5000);
    h.g.m_bComputerTurnDone = 1;
    h.g.m_nJailCardHolder = 3;
    bool came = false;
    h.g.m_RunDialog = [&](CDialog&) {
        if (!came) {
            came = true;
            h.view.Feed("$|u|1|");
        }
        return IDOK;
    };
    h.view.sent.clear();
    h.g.BiddingStep();
    ASSERT_TRUE(came);
    ASSERT_FALSE(h.g.m_bInGame[3]);
    Deliver(h, {&w});
    EXPECT_EQ(w.Reports(), 1u) << "the bankruptcy reached the watcher before its table";
    EXPECT_EQ(View(w.g, 1), View(h.g, 1));
    // The computers play on, and the watcher takes their moves.
    for (int i = 0; i < 30; ++i) {
        h.g.BiddingStep();
        Deliver(h, {&w});
    }
    EXPECT_EQ(View(w.g, 1), View(h.g, 1));
    EXPECT_EQ(w.Reports(), 0u);
}

// A snapshot built between a throw and its walk (the host walks its own and its computers' throws
// on its next step): the reader walks it as every other client did at the throw's message, and
// takes the moves after it.
TEST(MonopolyWireSnapshot, AThrowNotWalkedYetIsWalkedByItsReader) {
    for (const auto& [walker, r, watcher] : std::vector<std::tuple<int, int, bool>>{
             {3, 1, true}, {1, 1, true}, {3, 2, false}, {1, 2, false}, {4, 3, false}}) {
        SCOPED_TRACE("host seat " + std::to_string(walker) + " walks, reader at " + std::to_string(r));
        rnd::Seed(3);
        Client h(1, true, false, "Hostname", {{2, "Ann"}});
        Client c(r, false, watcher, "Reader");
        h.g.m_SeatOnTurn = walker;
        h.g.ThrowDice(8); // 2 and 3: from Start to square 6
        ASSERT_EQ(h.g.m_nStepsToGo, 5);
        h.view.sent.clear();
        if (watcher) {
            h.view.Feed("$|u|1|");
            Deliver(h, {&c});
        } else {
            c.asker = true;
            c.view.Feed(MonoWireSeatSnapshot(h, r));
            c.asker = false;
        }
        // (A watcher's seat 1, the host's, walks with the host's next message.)
        if (monowire::Turned(walker, r) != 1) {
            EXPECT_EQ(c.g.m_nStepsToGo, 0);
            EXPECT_EQ(c.g.m_pnPosition[Ix(monowire::Turned(walker, r))], 6);
        }
        for (int i = 0; i < 6; ++i) {
            h.g.BiddingStep();
            if (h.g.m_SeatOnTurn == 1 && !h.g.m_Prompt.Empty()) h.g.AnswerPrompt(1);
            Deliver(h, {&c});
        }
        EXPECT_EQ(View(c.g, 1), View(h.g, r));
        EXPECT_EQ(h.g.m_pnOwner[6], walker) << "the walker bought the square it reached";
        EXPECT_EQ(c.Reports(), 0u);
    }
}

// ---- received actions -------------------------------------------------------------------------------

// A player at host seat 2 whose table came by snapshot, host seat 3 (its seat 2, a computer) on
// turn, its pawn on square 1.
struct MonoWirePlayerTable {
    Client h{1, true, false, "Hostname", {{2, "Ann"}}};
    Client p{2, false, false, "Ann"};
    Client w{1, false, true, "W"};
    MonoWirePlayerTable() {
        rnd::Seed(3);
        MonoWireRichTable(h.g);
        h.g.m_nMissTurns[3] = 0;
        h.g.m_pnPosition[3] = 1;
        h.g.ArrangePawns(1);
        p.asker = true;
        p.view.Feed(MonoWireSeatSnapshot(h, 2));
        p.asker = false;
        h.view.sent.clear();
        h.view.Feed("$|u|1|");
        Deliver(h, {&w});
        EXPECT_EQ(View(p.g, 1), View(h.g, 2));
        EXPECT_EQ(View(w.g, 1), View(h.g, 1));
        EXPECT_EQ(h.Reports() + p.Reports() + w.Reports(), 0u);
        h.view.sent.clear();
        p.view.sent.clear();
        w.view.sent.clear();
    }
    // The host's computer on turn throws `value`; it moves on the host's next step.
    void HostThrows(int value) {
        h.g.ThrowDice(value);
        h.g.BiddingStep();
        Deliver(h, {&p, &w});
    }
    void ExpectInStep() {
        EXPECT_EQ(View(p.g, 1), View(h.g, 2));
        EXPECT_EQ(View(w.g, 1), View(h.g, 1));
    }
};

TEST(MonopolyWireActions, EachActionReachesThePlayerAndTheWatcherAsSent) {
    MonoWirePlayerTable t;
    // A throw of 1 and 2 (value 1) takes host seat 3 from Start to square 4, which seat 1 owns.
    t.h.view.sent.clear();
    t.HostThrows(1);
    t.ExpectInStep();
    EXPECT_EQ(t.h.g.m_SeatOnTurn, 4) << "the rent paid, the turn passed";
    // Host seat 4, a computer, throws 1 and 6 from square 36, past Start to 7, a luck square: the host
    // draws its card and the others take the card it drew.
    t.h.g.m_pnPosition[4] = 36;
    t.p.g.m_pnPosition[3] = 36;
    t.w.g.m_pnPosition[4] = 36;
    t.HostThrows(5);
    t.ExpectInStep();
    EXPECT_EQ(t.p.Reports() + t.w.Reports(), 0u);
    // Ann's own actions, from her client to the host and the watcher: a mortgage and its redeem.
    t.p.g.m_SeatOnTurn = 1;
    t.h.g.m_SeatOnTurn = 2;
    t.w.g.m_SeatOnTurn = 2;
    t.p.g.MortgageSquare(1, 6);
    EXPECT_EQ(t.p.view.sent, (std::vector<std::string>{"$|d|3|1|6"}));
    Deliver(t.p, {&t.h, &t.w});
    t.ExpectInStep();
    t.p.g.m_fMoney[1] = Money::Units(500);
    t.h.g.m_fMoney[2] = Money::Units(500);
    t.w.g.m_fMoney[2] = Money::Units(500);
    t.p.g.RedeemSquare(1, 11);
    EXPECT_EQ(t.p.view.sent, (std::vector<std::string>{"$|d|4|1|11"}));
    Deliver(t.p, {&t.h, &t.w});
    t.ExpectInStep();
    EXPECT_EQ(t.h.Reports() + t.w.Reports(), 0u);
    EXPECT_TRUE(t.h.g.m_bMortgaged[6]);
    EXPECT_FALSE(t.h.g.m_bMortgaged[11]);
    // Her throw, as the others take it.
    t.p.g.m_pnPosition[1] = 20;
    t.h.g.m_pnPosition[2] = 20;
    t.w.g.m_pnPosition[2] = 20;
    t.p.g.ThrowDice(0);
    t.p.g.MovePawn(1, t.p.g.m_nStepsToGo);
    Deliver(t.p, {&t.h, &t.w});
    EXPECT_EQ(t.h.g.m_pnPosition[2], 22);
    t.ExpectInStep();
}

TEST(MonopolyWireActions, HostileMessagesChangeNothingAndAreReportedOnce) {
    MonoWirePlayerTable t;
    // Ann's client: seat 2 (host seat 3, the computer) on turn on Start, seat 3 (host seat 4) owns 10.
    ASSERT_EQ(t.p.g.m_SeatOnTurn, 2);
    const std::vector<std::string> atPlayer{
        "$|d|8|1|5|",               // her own seat
        "$|d|8|3|5|",               // a seat not on turn
        "$|d|8|5|5|",               // seat 5
        "$|d|8|0|5|",               // seat 0
        "$|d|8|2|36|",              // a throw of no dice
        "$|d|8|2|-1|",              // nor that
        "$|d|8|2|5x|",              // a value that is no number
        "$|d|11|2|0|",              // an action nobody sends
        "$|d|1|2|37|",              // square 37
        "$|d|1|2|0|",               // square 0
        "$|d|1|2|2|",               // a square it did not land on
        "$|d|5|2|6|",               // a building on another's street
        "$|d|3|2|10|",              // a mortgage of another's square
        "$|d|2|2|5|",               // selling an offered square
        "$|d|9|2|1|",               // a bankruptcy of a seat that can pay
        "$|d|7|2|1|",               // out of jail it never entered
        "$|d|0|2|3|",               // jail without landing there
        "$|j|2|21|",                // a casino value past 20
        "$|j|2|-31|",               // and below -30
        "$|j|2|5|",                 // a casino it did not land on
        "$|i|2|16|",                // card 16
        "$|i|2|7|",                 // a card it did not draw
        "$|e|0|2|1|1e5|6|0|",       // an amount that is no amount
        "$|e|0|2|1|12.345|6|0|",    // three decimals
        "$|e|0|2|1|-5.00|11|0|",    // a buy offer of less than nothing
        "$|e|0|2|1|99999.00|11|0|", // more than its cash
        "$|e|0|2|2|100.00|11|0|",   // an offer to itself
        "$|e|0|2|1|100.00|37|0|",   // square 37
        "$|e|0|2|1|100.00|11|5|",   // a buy offer naming a second square
        "$|e|6|2|1|100.00|11|0|",   // a trade code nobody sends
        "$|e|1|2|1|100.00|11|0|",   // accepting an offer that does not wait
        "$|e|3|2|3|10.00|10|5|",    // offering a square that is tied up
        "$|e|0|3|1|100.00|11|0|",   // a seat not on turn
        "$|h|2|",                   // the host's letter
        "$|u|4|",                   // a watcher's request at a player
        "$|v|x?|",                  // a watcher snapshot at a player
        "$|k|5|",                   // the host's notice
        "$|z|",                     // a letter Monopoly does not know
    };
    for (const std::string& m : atPlayer) {
        SCOPED_TRACE(m);
        const std::string before = MonoWireWhole(t.p.g);
        t.p.view.Feed(m);
        EXPECT_EQ(MonoWireWhole(t.p.g), before);
        EXPECT_EQ(t.p.Reports(), 1u);
        EXPECT_TRUE(t.p.view.sent.empty());
        EXPECT_TRUE(t.p.view.buffer.empty());
    }
    // At the host: its own computer's seat and its own seat are its to play.
    for (const char* m : {"$|d|8|3|5|", "$|d|8|1|5|", "$|d|8|2|5|", "$|a|Name|", "$|w|x?|"}) {
        SCOPED_TRACE(m);
        const std::string before = MonoWireWhole(t.h.g);
        t.h.view.Feed(m);
        EXPECT_EQ(MonoWireWhole(t.h.g), before);
        EXPECT_EQ(t.h.Reports(), 1u);
    }
    // At the watcher: a seat not on turn, and a throw while the pawn of the seat on turn waits for
    // its landing's word.
    t.w.view.Feed("$|d|8|2|5|");
    EXPECT_EQ(t.w.Reports(), 1u);
    t.w.view.Feed("$|d|8|3|4|"); // host seat 3 throws 1 + 5: Start to 7, a luck square
    EXPECT_EQ(t.w.Reports(), 0u);
    ASSERT_EQ(t.w.g.m_pnPosition[3], 7);
    for (const char* m : {"$|d|8|3|4|", "$|j|3|5|", "$|d|1|3|7|", "$|i|3|16|"}) {
        SCOPED_TRACE(m);
        const std::string before = MonoWireWhole(t.w.g);
        t.w.view.Feed(m);
        EXPECT_EQ(MonoWireWhole(t.w.g), before);
        EXPECT_EQ(t.w.Reports(), 1u);
    }
    // The card it drew is taken once; a second one is not.
    t.w.view.Feed("$|i|3|7|");
    EXPECT_EQ(t.w.Reports(), 0u);
    const std::string drawn = MonoWireWhole(t.w.g);
    t.w.view.Feed("$|i|3|7|");
    EXPECT_EQ(MonoWireWhole(t.w.g), drawn);
    EXPECT_EQ(t.w.Reports(), 1u);
    t.w.view.Feed("$|d|10|3|0|");
    EXPECT_EQ(t.w.Reports(), 0u);
    EXPECT_EQ(t.w.g.m_SeatOnTurn, 4);
    // The end of a turn not played yet.
    const std::string fresh = MonoWireWhole(t.w.g);
    t.w.view.Feed("$|d|10|4|0|");
    EXPECT_EQ(MonoWireWhole(t.w.g), fresh);
    EXPECT_EQ(t.w.Reports(), 1u);
}

// A start naming no seat, in the middle of a game, from a broken host: no start at all (a new game
// on this client alone would leave it apart from the table).
TEST(MonopolyWireActions, AStartWithASeatOutOfRangeLeavesTheGameAsItIs) {
    MonoWirePlayerTable t;
    for (Client* c : {&t.p, &t.w})
        for (const char* m : {"$|b|9|", "$|b|0|", "$|b|x|"}) {
            SCOPED_TRACE(m);
            const std::string before = MonoWireWhole(c->g);
            c->view.Feed(m);
            EXPECT_EQ(MonoWireWhole(c->g), before);
            EXPECT_EQ(c->Reports(), 1u);
        }
    t.ExpectInStep();
}

TEST(MonopolyWireActions, AnIncompleteMessageWaitsAndIsAppliedWhole) {
    MonoWirePlayerTable t;
    const std::string before = MonoWireWhole(t.p.g);
    t.p.view.Feed("$|d|8|2|");
    EXPECT_EQ(MonoWireWhole(t.p.g), before);
    EXPECT_EQ(t.p.view.buffer, "$|d|8|2|");
    t.p.view.Feed("1");
    EXPECT_EQ(MonoWireWhole(t.p.g), before);
    t.p.view.Feed("|");
    EXPECT_TRUE(t.p.view.buffer.empty());
    EXPECT_EQ(t.p.g.m_pnPosition[2], 4);
    EXPECT_EQ(t.p.Reports(), 0u);
    // A trade step in pieces, likewise.
    t.p.view.Feed("$|e|0|3|");
    EXPECT_FALSE(t.p.view.buffer.empty());
    EXPECT_EQ(t.p.Reports(), 0u);
}

TEST(MonopolyWireActions, APlayerWhoLeavesMidTurnLeavesHisSeatToTheHostsComputer) {
    MonoWirePlayerTable t;
    // Ann's turn: she throws onto square 22, free, and leaves while her buy question is up.
    t.p.g.m_SeatOnTurn = 1;
    t.h.g.m_SeatOnTurn = 2;
    t.w.g.m_SeatOnTurn = 2;
    for (CMonopoly* g : {&t.p.g, &t.h.g, &t.w.g}) {
        const int ann = g == &t.p.g ? 1 : 2;
        g->m_pnPosition[Ix(ann)] = 20;
        g->m_fMoney[Ix(ann)] = Money::Units(500);
        g->ComputeCapital(ann);
    }
    t.p.g.ThrowDice(0);
    t.p.g.MovePawn(1, t.p.g.m_nStepsToGo);
    ASSERT_EQ(t.p.g.m_Prompt.code, 102);
    Deliver(t.p, {&t.h, &t.w});
    t.ExpectInStep();
    t.h.view.Feed("$|g|Ann|$|k|2|");
    t.w.view.Feed("$|g|Ann|");
    EXPECT_TRUE(t.h.g.IsComputerSeat(2));
    // The host's computer plays the seat from the start of its turn: its decisions and its throw
    // reach the watcher, who takes them.
    for (int i = 0; i < 40 && t.h.g.m_SeatOnTurn == 2; ++i) {
        t.h.g.BiddingStep();
        Deliver(t.h, {&t.w});
    }
    EXPECT_NE(t.h.g.m_SeatOnTurn, 2);
    EXPECT_EQ(View(t.w.g, 1), View(t.h.g, 1));
    EXPECT_EQ(t.h.Reports() + t.w.Reports(), 0u);
}

// ---- the host's clock of a person's seat --------------------------------------------------------

// Ann on turn with nothing thrown; the host counts her turn on a 3 second limit, her own clock
// never runs out.
struct MonoWireClockTable : MonoWirePlayerTable {
    MonoWireClockTable() {
        p.g.m_SeatOnTurn = 1;
        h.g.m_SeatOnTurn = 2;
        w.g.m_SeatOnTurn = 2;
        for (CMonopoly* g : {&p.g, &h.g, &w.g}) {
            const int ann = g == &p.g ? 1 : 2;
            g->m_pnPosition[Ix(ann)] = 20;
            g->m_fMoney[Ix(ann)] = Money::Units(500);
            g->ComputeCapital(ann);
        }
        h.g.m_TurnLimit = h.g.m_TurnCountdown = 3;
        p.g.m_TurnLimit = p.g.m_TurnCountdown = 1000000;
    }
    // One whole count of her turn at the host, limit and grace; what it sent reaches everybody,
    // and what her client sends of its own (a landing's draw) the host and the watcher.
    std::vector<std::string> RunOut() {
        for (int i = 0; i < 3 + table::SeatClock::kGrace; ++i)
            h.g.TurnClockTick();
        const std::vector<std::string> sent = h.view.sent;
        Deliver(h, {&p, &w});
        Deliver(p, {&h, &w});
        Deliver(h, {&p, &w});
        return sent;
    }
};

TEST(MonopolyWireClock, TheHostPlaysAStalledPersonsTimeOutsThroughItsStreamAndTakesTheSeatAtTheThird) {
    MonoWireClockTable t;
    // The first: her throw, which reaches her too; she does not send it back.
    rnd::Seed(5);
    const std::vector<std::string> first = t.RunOut();
    ASSERT_EQ(WithPrefixCount(first, "$|k|8|2|"), 1u) << (first.empty() ? "" : first[0]);
    EXPECT_EQ(WithPrefixCount(t.p.view.sent, "$|d|8|"), 0u);
    EXPECT_NE(t.h.g.m_pnPosition[2], 20);
    t.ExpectInStep();
    EXPECT_EQ(t.h.g.m_SeatClock.Timeouts(2), 1);
    // The second: whatever her landing waits for, as her own time-out answers it.
    if (t.h.g.m_SeatOnTurn == 2) {
        const std::vector<std::string> second = t.RunOut();
        EXPECT_EQ(WithPrefixCount(second, "$|k|") + WithPrefixCount(second, "$|l|") +
                      WithPrefixCount(second, "$|m|"),
                  1u);
        t.ExpectInStep();
        EXPECT_EQ(t.p.g.m_Prompt.code == 102, false);
    }
    EXPECT_EQ(t.h.Reports() + t.p.Reports() + t.w.Reports(), 0u);
}

TEST(MonopolyWireClock, AFreeSquaresQuestionIsLeftAndTheTurnEndsAtTheHostsTimeOut) {
    MonoWireClockTable t;
    // She throws onto square 22, free, and her buy question stays up.
    t.p.g.ThrowDice(0);
    t.p.g.MovePawn(1, t.p.g.m_nStepsToGo);
    ASSERT_EQ(t.p.g.m_Prompt.code, 102);
    Deliver(t.p, {&t.h, &t.w});
    t.ExpectInStep();
    EXPECT_EQ(t.h.g.m_SeatClock.Timeouts(2), 0);
    const std::vector<std::string> sent = t.RunOut();
    // The step, then the host's table for her: her own table may have gone on meanwhile.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], "$|k|10|2|0");
    EXPECT_EQ(sent[1].rfind("$|j|2|", 0), 0u) << sent[1];
    EXPECT_NE(t.p.g.m_Prompt.code, 102) << "the question closed";
    EXPECT_EQ(t.h.g.m_pnOwner[22], 0);
    EXPECT_NE(t.h.g.m_SeatOnTurn, 2);
    t.ExpectInStep();
    EXPECT_EQ(t.h.Reports() + t.p.Reports() + t.w.Reports(), 0u);
    // Her late yes after she answered that table: the host refuses it, nobody else hears it, and by
    // itself it earns her no table.
    t.p.view.sent = {"$|d|1|1|22"};
    Deliver(t.p, {&t.h, &t.w});
    EXPECT_EQ(t.h.Reports(), 1u);
    EXPECT_EQ(t.h.g.m_pnOwner[22], 0);
    EXPECT_TRUE(t.p.view.sent.empty());
    EXPECT_FALSE(t.h.g.AwaitsSeatTable(2));
    t.ExpectInStep();
}

// Over a slow line her own throw reaches the host after its time-out throw for her: its table for
// her seat follows that throw, hers is refused, and she is in step, her landing's word hers again.
TEST(MonopolyWireClock, HerThrowThatCrossesTheHostsTimeOutThrowGivesWayToItsTable) {
    MonoWireClockTable t;
    rnd::Seed(5);
    t.p.g.ThrowDice(0);
    t.p.g.MovePawn(1, t.p.g.m_nStepsToGo);
    ASSERT_EQ(WithPrefixCount(t.p.view.sent, "$|d|8|1|"), 1u);
    const std::vector<std::string> sent = t.RunOut();
    ASSERT_EQ(WithPrefixCount(sent, "$|k|8|2|"), 1u);
    ASSERT_EQ(WithPrefixCount(sent, "$|j|2|"), 1u);
    // Her throw is refused; what her own landing sent after it is judged by the host's table.
    EXPECT_GE(t.h.Reports(), 1u);
    for (int i = 0; i < 3 && !t.p.view.sent.empty(); ++i) {
        Deliver(t.p, {&t.h, &t.w});
        Deliver(t.h, {&t.p, &t.w});
    }
    t.ExpectInStep();
    EXPECT_FALSE(t.h.g.AwaitsSeatTable(2));
    EXPECT_EQ(t.w.Reports(), 0u);
}

TEST(MonopolyWireClock, InDebtTheHostSellsForHerByTheComputersMoneyRules) {
    MonoWireClockTable t;
    for (CMonopoly* g : {&t.p.g, &t.h.g, &t.w.g}) {
        const int ann = g == &t.p.g ? 1 : 2;
        g->m_fMoney[Ix(ann)] = Money::Units(-50);
        g->ComputeCapital(ann);
    }
    ASSERT_FALSE(t.h.g.IsBankrupt(2));
    const std::vector<std::string> sent = t.RunOut();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].rfind("$|j|2|", 0), 0u) << sent[1];
    EXPECT_TRUE(sent[0].rfind("$|k|3|2|", 0) == 0 || sent[0].rfind("$|k|2|2|", 0) == 0 ||
                sent[0].rfind("$|k|6|2|", 0) == 0)
        << sent[0];
    EXPECT_TRUE(t.p.view.sent.empty());
    t.ExpectInStep();
    EXPECT_EQ(t.h.Reports() + t.p.Reports() + t.w.Reports(), 0u);
}

TEST(MonopolyWireClock, AtTheThirdTimeOutTheSeatIsTakenFromItsPerson) {
    MonoWireClockTable t;
    CMonopoly& g = t.h.g;
    for (int i = 0; i < 4 && g.m_SeatClock.Timeouts(2) < 2; ++i) {
        t.RunOut();
        // The host's computers play until she is on turn again.
        for (int k = 0; k < 200 && g.m_SeatOnTurn != 2; ++k) {
            if (g.m_SeatOnTurn == 1) {
                bool ends = false;
                g.m_TurnCountdown = 0;
                g.TimeOutActions(ends);
                g.m_TimeoutCount = 0;
            }
            g.BiddingStep();
            Deliver(t.h, {&t.p, &t.w});
            Deliver(t.p, {&t.h, &t.w});
        }
        g.m_TurnCountdown = 3;
    }
    ASSERT_EQ(g.m_SeatClock.Timeouts(2), 2);
    ASSERT_EQ(g.m_SeatOnTurn, 2);
    t.h.view.sent.clear();
    for (int i = 0; i < 3 + table::SeatClock::kGrace && t.h.view.sent.empty(); ++i)
        g.TurnClockTick();
    EXPECT_EQ(t.h.view.sent, std::vector<std::string>{"$|x|Ann"});
}

// ---- people at the table ----------------------------------------------------------------------------

TEST(MonopolyWireSeats, TheHostGivesRefusesAndDropsSeatRequests) {
    rnd::Seed(71);
    Client h(1, true, false, "Hostname");
    CMain shared;
    h.view.helper = &shared;
    CMonopoly& g = h.g;
    g.m_bWatchersPresent = true;
    ASSERT_EQ(g.m_Phase, 1);
    // Accepted during a game: the seat is his at once, not ready; he hears the table and the shift.
    h.view.sent.clear();
    h.view.Feed("$|p|Dan|3|1500|");
    ASSERT_EQ(h.boxes.size(), 1u);
    EXPECT_NE(h.boxes[0].find("Dan"), std::string::npos);
    EXPECT_NE(h.boxes[0].find("Computer3"), std::string::npos);
    EXPECT_NE(h.boxes[0].find("1500"), std::string::npos);
    EXPECT_EQ(h.view.sent,
              (std::vector<std::string>{"$|s|3|1", "$|w|3|Dan", "$|q|3|" + g.SnapshotPayload(3, false) + "|",
                                        "$|c|3|3"}));
    EXPECT_TRUE(g.m_SeatPerson[3]);
    EXPECT_FALSE(g.m_bComputerSeat[3]);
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
    // A newer request for the seat comes while the box is up and is answered first: the older
    // answer then changes nothing.
    h.answer = IDOK;
    bool nested = false;
    std::vector<std::string> asked;
    h.g.m_RunDialog = [&](CDialog& box) {
        asked.push_back(dynamic_cast<CYESNO*>(&box) ? static_cast<CYESNO&>(box).m_Text : "ok");
        if (!nested) {
            nested = true;
            h.view.Feed("$|p|Gus|4|1300|");
        }
        return IDOK;
    };
    h.view.sent.clear();
    h.view.Feed("$|p|Fay|4|1300|");
    EXPECT_EQ(g.m_Name[4], "Gus");
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_NE(asked[0].find("Fay"), std::string::npos);
    EXPECT_NE(asked[1].find("Gus"), std::string::npos);
    EXPECT_EQ(WithPrefixCount(h.view.sent, "$|w|"), 1u);
    // The asker leaves while the box is up: nothing is answered when it closes.
    g.SetSeatPerson(4, false);
    g.m_Name[4] = "Computer4";
    nested = false;
    h.g.m_RunDialog = [&](CDialog&) {
        if (!nested) {
            nested = true;
            h.view.Feed("$|g|Hal|");
        }
        return IDOK;
    };
    h.view.sent.clear();
    h.view.Feed("$|p|Hal|4|1300|");
    EXPECT_TRUE(h.view.sent.empty());
    EXPECT_EQ(g.m_Name[4], "Computer4");
    // Who held the seat when the game began comes back after an OK box alone; so does anyone at a
    // host without a VIP account, and outside a game he is ready at once.
    g.m_strSeatUser[4] = "Ivy";
    h.view.Feed("$|p|Ivy|4|1300|");
    EXPECT_EQ(g.m_Name[4], "Ivy");
    EXPECT_FALSE(g.m_bComputerSeat[4]);
    h.view.notVip = true;
    g.m_Phase = 2;
    h.view.Feed("$|p|Jo|2|900|");
    EXPECT_EQ(g.m_Name[2], "Jo");
    EXPECT_TRUE(g.m_bComputerSeat[2]);
}

TEST(MonopolyWireSeats, WatchersAndPlayersSeeNewSeatsAndAnswers) {
    Client w(1, false, true, "W");
    w.g.m_Name = {"", "Hostname", "Computer2", "Computer3", "Computer4"};
    w.view.Feed("$|p|Dan|3|1500|");
    EXPECT_EQ(w.g.m_Name[3], "Dan");
    EXPECT_TRUE(w.view.sent.empty());
    EXPECT_TRUE(w.boxes.empty());
    w.view.Feed("$|p|Dan|1|1500|");
    EXPECT_EQ(w.g.m_Name[1], "Hostname");
    EXPECT_EQ(w.Reports(), 1u);
    // A player sees the seat taken; a request reaches no player.
    Client p(2, false, false, "Ann");
    p.g.m_Name = {"", "Ann", "Computer2", "Computer3", "Hostname"};
    p.view.Feed("$|s|2|Dan|$|s|1|Eve|$|p|Fay|3|10|");
    EXPECT_EQ(p.g.m_Name[2], "Dan");
    EXPECT_EQ(p.g.m_Name[1], "Ann");
    EXPECT_EQ(p.Reports(), 2u);
    // The answer to the asker's own request.
    Client a(3, false, false, "Asker");
    a.view.Feed("$|q|1|");
    EXPECT_EQ(a.boxes.size(), 1u);
    EXPECT_EQ(a.view.leaves, 0);
    a.view.Feed("$|q|0|");
    EXPECT_EQ(a.view.leaves, 1);
    EXPECT_EQ(a.view.cleared, 1);
    a.view.Feed("$|q|2|");
    EXPECT_EQ(a.view.leaves, 2);
    a.view.Feed("$|q|7|");
    EXPECT_EQ(a.view.leaves, 2);
    EXPECT_EQ(a.Reports(), 1u);
    // The table is gone.
    a.view.Feed("$|t|");
    EXPECT_EQ(a.view.cleared, 3);
}

TEST(MonopolyWireSeats, AUserWhoLeavesGivesTheSeatBackOrRenamesIt) {
    Client h(1, true, false, "Hostname", {{3, "Dan"}});
    h.g.m_bComputerSeat[3] = 0;
    h.view.Feed("$|g|Dan|");
    EXPECT_FALSE(h.g.m_SeatPerson[3]);
    EXPECT_TRUE(h.g.m_bComputerSeat[3]);
    EXPECT_EQ(h.g.m_Name[3], "Computer3");
    ASSERT_EQ(h.boxes.size(), 1u);
    EXPECT_NE(h.boxes[0].find("Dan"), std::string::npos);
    // Nobody of that name: the host shows nothing.
    h.view.Feed("$|g|Nobody|");
    EXPECT_EQ(h.boxes.size(), 1u);
    // The pause of who left ends; a waiting request is forgotten.
    h.g.m_Pause = "Eve";
    h.g.m_strJoinRequest[2] = "Eve";
    h.view.Feed("$|g|Eve|");
    EXPECT_TRUE(h.g.m_Pause.empty());
    EXPECT_TRUE(h.g.m_strJoinRequest[2].empty());
    EXPECT_EQ(h.boxes.size(), 2u);
    // While the host still chooses its seats, only the seat dialog hears it.
    CDlg432Players dialog;
    dialog.m_bOpen = true;
    h.view.seatDialog = &dialog;
    h.g.SetSeatPerson(2, true);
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
    // The host hears a seat turned by its place, and a player's yes to the next game.
    h.view.Feed("$|k|6|$|h|4|");
    EXPECT_TRUE(h.g.m_SeatPerson[3]);
    EXPECT_TRUE(h.g.m_bComputerSeat[4]);
    h.view.Feed("$|k|2|$|k|8|$|h|1|");
    EXPECT_FALSE(h.g.m_SeatPerson[2]);
    EXPECT_EQ(h.Reports(), 2u);
}

TEST(MonopolyWireSeats, APlayerMadeHostPlaysTheOldHostsSeatAndTheComputers) {
    // Host seat 2 is Ann's, 3 the computer's, 4 Dan's: to Ann, seat 2 the computer, 3 Dan, 4 the host.
    rnd::Seed(95);
    Client h(1, true, false, "Hostname", {{2, "Ann"}, {4, "Dan"}});
    h.g.m_SeatOnTurn = 3;
    Client p(2, false, false, "Ann");
    p.asker = true;
    p.view.Feed(MonoWireSeatSnapshot(h, 2));
    ASSERT_EQ(p.g.m_Name[4], "Hostname");
    ASSERT_EQ(p.g.m_SeatOnTurn, 2);
    p.g.m_SeatPerson[2] = true; // what the view last knew: it must not count
    // The host leaves: the hub makes Ann host, tells her who left and which seats persons hold.
    p.view.Feed("$|l|1|$|g|Hostname|$|k|4|$|k|6|");
    EXPECT_TRUE(p.g.m_TableCreator);
    EXPECT_EQ(p.g.m_Name[4], "Computer4");
    EXPECT_FALSE(p.g.m_SeatPerson[2]);
    EXPECT_TRUE(p.g.m_SeatPerson[3]);
    EXPECT_FALSE(p.g.m_SeatPerson[4]);
    EXPECT_EQ(p.Reports(), 0u);
    // She now plays the computer on turn: its throw goes out from her client.
    p.view.sent.clear();
    p.g.BiddingStep();
    ASSERT_FALSE(p.view.sent.empty());
    EXPECT_EQ(p.view.sent[0].rfind("$|d|8|2|", 0), 0u) << p.view.sent[0];
    // A watcher who comes now is hers to serve; Dan still plays his own seat.
    p.view.sent.clear();
    p.view.Feed("$|u|3|");
    ASSERT_EQ(p.view.sent.size(), 1u);
    EXPECT_EQ(p.view.sent[0].rfind("$|z|3|", 0), 0u);
    EXPECT_FALSE(p.g.IsComputerSeat(3));
}

// ---- a whole game relayed ---------------------------------------------------------------------------

// The local seat of a client acts as a player would: answers its prompt (yes half the time), throws,
// or does what its turn clock does for it.
void MonoWirePlayLocal(CMonopoly& g) {
    if (g.m_Phase != 1 || g.m_bRetired) return;
    if (!g.m_Prompt.Empty()) {
        if (g.m_Prompt.Buttons() == 2 && rnd::Below(2) == 0 && g.AnswerPrompt(1)) return;
        if (g.AnswerPrompt(g.m_Prompt.Buttons() == 2 ? 2 : 1)) return;
    }
    if (g.m_SeatOnTurn != 1) return;
    if (g.LocalThrow()) return;
    bool ends = false;
    g.m_TimeoutCount = 0;
    g.TimeOutActions(ends);
}

// A request that the host answers while another person's moves are on their way: those the host
// took before its snapshot are in it, those it takes after it sends on after it. Then the four play
// on in step.
TEST(MonopolyWireSeats, ANewPlayerTakesTheMovesOnTheirWayOnceEach) {
    rnd::Seed(12);
    Client h(1, true, false, "Hostname", {{2, "Ann"}});
    Client p(2, false, false, "Ann");
    Client w(1, false, true, "W");
    Client a(3, false, false, "Dan");
    a.asker = true;
    h.g.SendSeatMessages();
    h.g.SendDealMessages();
    Deliver(h, {&p, &w});
    h.view.Feed("$|u|1|");
    Deliver(h, {&p, &w});
    std::vector<Client*> all{&h, &p, &w};
    const auto step = [&] {
        MonoWirePlayLocal(h.g);
        Deliver(h, all);
        MonoWirePlayLocal(p.g);
        Deliver(p, all);
        if (!a.asker) {
            MonoWirePlayLocal(a.g);
            Deliver(a, all);
        }
        for (Client* c : all) {
            c->g.BiddingStep();
            Deliver(*c, all);
        }
    };
    // Until Ann's turn begins.
    for (int i = 0; i < 400 && !(h.g.m_SeatOnTurn == 2 && p.g.m_nStepsToGo == 0 && p.g.m_Prompt.Empty()); ++i)
        step();
    ASSERT_EQ(h.g.m_SeatOnTurn, 2);
    ASSERT_EQ(View(p.g, 1), View(h.g, 2));
    // Ann's moves reach the host alone, which sends them on.
    const auto annMoves = [&](const std::vector<Client*>& to) {
        for (int i = 0; i < 50 && p.view.sent.empty(); ++i) {
            MonoWirePlayLocal(p.g);
            if (p.view.sent.empty()) p.g.BiddingStep();
        }
        ASSERT_FALSE(p.view.sent.empty());
        for (const std::string& m : p.view.sent)
            EXPECT_EQ(Relayed(m, 2, 3, false), "") << m;
        Deliver(p, to);
    };
    // Ann moves while the host reads the question: that is in Dan's snapshot. Her next move
    // reaches the host after its snapshot went out, and Dan hears it from the host.
    const auto boxes = h.g.m_RunDialog;
    h.g.m_RunDialog = [&](CDialog&) {
        annMoves({&h, &w});
        return IDOK;
    };
    h.view.sent.clear();
    h.view.Feed("$|p|Dan|3|1500|");
    h.g.m_RunDialog = boxes;
    ASSERT_TRUE(h.g.m_SeatPerson[3]);
    Deliver(h, {&p, &w, &a});
    EXPECT_FALSE(a.asker);
    EXPECT_EQ(View(a.g, 1), View(h.g, 3));
    annMoves({&h, &w, &a});
    EXPECT_EQ(View(a.g, 1), View(h.g, 3));
    EXPECT_EQ(View(p.g, 1), View(h.g, 2));
    EXPECT_EQ(View(w.g, 1), View(h.g, 1));
    EXPECT_EQ(h.Reports() + p.Reports() + w.Reports() + a.Reports(), 0u);
    all.push_back(&a);
    for (int i = 0; i < 1500 && !h.g.m_bRetired; ++i) {
        step();
        if (h.g.m_nStepsToGo > 0) continue;
        ASSERT_EQ(View(a.g, 1), View(h.g, 3)) << "step " << i;
        ASSERT_EQ(View(p.g, 1), View(h.g, 2)) << "step " << i;
        ASSERT_EQ(h.Reports() + p.Reports() + w.Reports() + a.Reports(), 0u) << "step " << i;
    }
}

// A watcher who comes while the host still chooses its seats hears the table once its first game
// starts, names and all.
TEST(MonopolyWireSnapshot, AWatcherBeforeTheFirstGameHearsTheTableAsItStarts) {
    rnd::Seed(4);
    monowire::BufferHost view;
    CMonopoly g;
    view.game = &g;
    g.m_SoundOn = 0;
    g.SetView(&view);
    CDlg432Players dialog;
    dialog.m_bOpen = true;
    view.seatDialog = &dialog;
    view.Feed("$|u|4|$|u|4|$|u|9|");
    EXPECT_TRUE(view.sent.empty()) << "no table yet";
    EXPECT_TRUE(g.m_bWatchersPresent);
    EXPECT_TRUE(view.reports.empty());
    view.seatDialog = nullptr;
    g.m_Name = {"", "Hostname", "Ann", "Computer3", "Computer4"};
    g.SetSeatPerson(2, true);
    g.StartOnline(true);
    g.SendSeatMessages();
    g.SendDealMessages();
    std::vector<std::string> snapshots;
    for (const std::string& m : view.sent)
        if (m.rfind("$|z|", 0) == 0) snapshots.push_back(m);
    ASSERT_EQ(snapshots.size(), 2u) << "once for each watcher";
    EXPECT_EQ(snapshots[0], "$|z|4|" + g.SnapshotPayload(1, true) + "|");
    EXPECT_EQ(snapshots[1].rfind("$|z|9|", 0), 0u);
    EXPECT_EQ(view.sent.back(), snapshots[1]) << "after the game's start";
    // Before the start the watcher hears the host's start too, then the table.
    Client w(1, false, true, "W");
    std::string toWatcher;
    for (const std::string& m : view.sent)
        toWatcher += Relayed(m, 1, 1, true);
    EXPECT_EQ(toWatcher.rfind("$|b|", 0), 0u);
    w.view.Feed(toWatcher);
    EXPECT_EQ(w.Reports(), 0u);
    EXPECT_EQ(View(w.g, 1), View(g, 1));
    EXPECT_EQ(w.g.m_Phase, 1);
    EXPECT_EQ(w.g.m_Name, g.m_Name);
    // Later games send nothing more.
    view.sent.clear();
    g.SendDealMessages();
    EXPECT_EQ(WithPrefixCount(view.sent, "$|z|"), 0u);
}

// Every snapshot the host writes through seeded games, whatever stands (a throw, a question, a walk,
// a bankruptcy, a game's end and the next game's start), reads back into a fresh watcher and a fresh
// seat taker without a report; where no pawn walks, each equals the host.
TEST(MonopolyWireSnapshot, EverySnapshotTheHostWritesThroughSeededGamesReadsBackIntoFreshReaders) {
    rnd::Seed(2024);
    Client h(1, true, false, "Hostname");
    h.g.m_bWatchersPresent = true;
    // Short purses, so that seats go bankrupt and the game ends within the run.
    for (int k = 1; k <= 4; ++k) {
        h.g.m_fMoney[Ix(k)] = Money::Units(300);
        h.g.ComputeCapital(k);
    }
    const int firstGame = h.g.m_nGamesStarted;
    int read = 0, equal = 0, inBoxes = 0;
    // The watcher's and one seat's snapshot in turn, written now.
    const auto readBack = [&](const std::string& at) {
        const int r = read % 4 + 1; // 1: the watcher's
        Client c(r, false, r == 1, "C");
        const std::vector<std::string> before = h.view.sent;
        h.view.sent.clear();
        if (r == 1) {
            h.g.SendWatcherSnapshot(1);
            ASSERT_EQ(h.view.sent.size(), 1u) << at;
            c.view.Feed(Relayed(h.view.sent[0], 1, 1, true));
        } else {
            c.asker = true;
            c.view.Feed(MonoWireSeatSnapshot(h, r));
        }
        h.view.sent = before;
        ASSERT_EQ(c.Reports(), 0u) << at << " reader " << r << ": " << c.view.reports.front();
        ++read;
        // A reader walks a throw not walked yet at once, and passes a bankrupt seat's turn on as
        // the host does once the bankruptcy's box is closed.
        const int t = h.g.m_SeatOnTurn;
        if (h.g.m_nStepsToGo > 0 || h.g.m_Phase != 1 || (monopoly::IsSeat(t) && !h.g.m_bInGame[Ix(t)])) return;
        ASSERT_EQ(View(c.g, 1), View(h.g, r)) << at << " reader " << r;
        ++equal;
    };
    // In the boxes of a bankruptcy and of the game's end too.
    const auto boxes = h.g.m_RunDialog;
    h.g.m_RunDialog = [&](CDialog& box) {
        ++inBoxes;
        readBack("in box " + std::to_string(inBoxes));
        return boxes(box);
    };
    std::string last;
    for (int step = 0; step < 8000 && !h.g.m_bRetired && h.g.m_nGamesStarted == firstGame; ++step) {
        MonoWirePlayLocal(h.g);
        h.g.BiddingStep();
        h.view.sent.clear();
        // Each step that changed the table.
        const std::string now = MonoWireWhole(h.g) + " steps " + std::to_string(h.g.m_nStepsToGo);
        if (now == last) continue;
        last = now;
        ASSERT_NO_FATAL_FAILURE(readBack("step " + std::to_string(step)));
    }
    EXPECT_GT(h.g.m_nGamesStarted, firstGame) << "the game ended and the next began";
    ASSERT_NO_FATAL_FAILURE(readBack("the next game"));
    EXPECT_GT(inBoxes, 0);
    EXPECT_GT(equal, 100);
}

// Seats go bankrupt, games end and the next begins: the three clients agree after every step and
// nobody reports anything.
TEST(MonopolyWireGame, AHostAPlayerAndAWatcherStayInStepAfterEveryStep) {
    int games = 0;
    // What went out: offers of both kinds, answers, buildings, redeems, jail, cards, casino draws.
    const std::vector<std::string> kinds{"$|h|0|", "$|h|1|", "$|h|2|", "$|h|3|", "$|h|4|", "$|h|5|",
                                         "$|d|5|", "$|d|4|", "$|d|0|", "$|g|",   "$|f|",   "$|d|9|"};
    std::vector<int> seen(kinds.size());
    for (const std::uint32_t seed : {2024u, 7u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        rnd::Seed(seed);
        Client h(1, true, false, "Hostname", {{2, "Ann"}});
        Client p(2, false, false, "Ann");
        Client w(1, false, true, "W");
        const std::vector<Client*> all{&h, &p, &w};
        h.g.SendSeatMessages();
        h.g.SendDealMessages();
        Deliver(h, all);
        h.view.Feed("$|u|1|");
        Deliver(h, all);
        ASSERT_EQ(View(p.g, 1), View(h.g, 2));
        ASSERT_EQ(View(w.g, 1), View(h.g, 1));
        // Short purses, so that seats go bankrupt and games end within the run.
        for (Client* c : all)
            for (int k = 1; k <= 4; ++k) {
                c->g.m_fMoney[Ix(k)] = Money::Units(600);
                c->g.ComputeCapital(k);
            }
        int turns = 0, bankruptcies = 0;
        const int firstGame = h.g.m_nGamesStarted;
        for (int step = 0; step < 6000 && !h.g.m_bRetired; ++step) {
            const int before = h.g.m_SeatOnTurn;
            const int inGame = h.g.SeatsInGame();
            const auto send = [&](Client& c) {
                for (const std::string& m : c.view.sent)
                    for (std::size_t k = 0; k < kinds.size(); ++k)
                        seen[k] += m.rfind(kinds[k], 0) == 0;
                Deliver(c, all);
            };
            MonoWirePlayLocal(h.g);
            send(h);
            MonoWirePlayLocal(p.g);
            send(p);
            for (Client* c : all) {
                c->g.BiddingStep();
                send(*c);
            }
            turns += before != h.g.m_SeatOnTurn;
            bankruptcies += inGame > h.g.SeatsInGame();
            // The host's computer walks its throw on its next step; the others at once.
            if (h.g.m_nStepsToGo > 0) continue;
            ASSERT_EQ(View(p.g, 1), View(h.g, 2)) << "step " << step;
            ASSERT_EQ(View(w.g, 1), View(h.g, 1)) << "step " << step;
            ASSERT_EQ(h.Reports() + p.Reports() + w.Reports(), 0u) << "step " << step;
        }
        EXPECT_GT(turns, 50);
        EXPECT_GT(bankruptcies, 0);
        games += h.g.m_nGamesStarted - firstGame;
    }
    EXPECT_GT(games, 0) << "a game ended and the host started the next";
    for (std::size_t k = 0; k < kinds.size(); ++k)
        EXPECT_GT(seen[k], 0) << kinds[k];
}

} // namespace
