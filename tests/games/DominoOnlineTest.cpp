// The domino tables on the wire: the host's deal, seat names and both table states as exact
// strings; the deal and the moves as the relay delivers them rebuilding the host's table at the
// player (its own numbering) and the watcher (the host's); hostile messages that change nothing;
// who may move, decided alike at the host, the player and the watcher; seats asked for, given,
// refused and left.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "FakeGameHost.h"
#include "app/Random.h"
#include "app/YESNO.h"
#include "games/domino/Domino.h"
#include "res/Resources.h"
#include "tests/games/GameWireFixture.h"
#include "tests/support/ServerRelay.h"

namespace {

std::size_t DominoIx(int i) {
    return static_cast<std::size_t>(i);
}

// The whole table as a text two clients can compare; `turned` reads seats 0 and 1 the other way.
std::string DominoTableText(const CDomino& d, bool turned = false) {
    std::ostringstream o;
    o << "line";
    for (int k = 0; k < d.m_nLineCount; ++k)
        o << " " << d.m_Line[DominoIx(k)].a << d.m_Line[DominoIx(k)].b;
    for (int h = 0; h < d.m_PlayerCount; ++h) {
        const int seat = turned && h < 2 ? 1 - h : h;
        o << " | seat" << h << ":";
        for (int i = 0; i < d.m_nHandCount[DominoIx(seat)]; ++i)
            o << " " << d.m_Hand[DominoIx(seat)][DominoIx(i)].a << d.m_Hand[DominoIx(seat)][DominoIx(i)].b;
    }
    const int turn = turned && d.m_SeatOnTurn >= 0 ? 1 - d.m_SeatOnTurn : d.m_SeatOnTurn;
    o << " | bone " << d.m_nBoneyardCount << " | turn " << turn << " | ends " << d.m_nLeftEnd
      << d.m_nRightEnd;
    return o.str();
}

// What the server's relay makes of a text the two-player host sends, for the player at seat 2 or
// for a watcher; `from` 2: of the player's own text, for himself.
std::string DominoRelayed(const std::string& sent, bool watcher, int from = 1) {
    return serverrelay::Relayed("Domino2", sent, from, 2, watcher);
}

// A fixed position at the two-player host: line 33 35, seat 0 holds 01 24, seat 1 holds 66,
// seat 1 on turn, scores 2 : 5.
void DominoFixedPosition(CDomino& d) {
    d.ResetTable();
    ASSERT_TRUE(d.AppendFromBoneyard(3, 3));
    ASSERT_TRUE(d.AppendFromBoneyard(3, 5));
    ASSERT_TRUE(d.TakeFromBoneyard(0, 0, 1));
    ASSERT_TRUE(d.TakeFromBoneyard(0, 2, 4));
    ASSERT_TRUE(d.TakeFromBoneyard(1, 6, 6));
    d.m_SeatOnTurn = 1;
    d.m_nScore = {2, 5, 0, 0};
    d.m_Name[1] = "me";
    d.m_Name[2] = "peer";
}

// A host on a fake view, dealt from `seed`.
struct DominoFakeHost {
    DominoFakeHost(int players, unsigned seed) : view(players == 4 ? "Domino4" : "Domino2") {
        rnd::Seed(seed);
        if (players == 4)
            d = std::make_unique<CDomino4Players>(1);
        else
            d = std::make_unique<CDomino2Players>(0);
        d->m_SoundOn = 0;
        d->SetView(&view);
        d->m_RunDialog = [](CDialog&) { return IDOK; };
        d->StartOnline(true);
        view.sent.clear();
    }
    FakeGameHost view;
    std::unique_ptr<CDomino> d;
};

enum class DominoRole { Host, Player, Watcher };

class DominoWire : public GameWire<CDomino> {
protected:
    void Make(int players, DominoRole role, bool seat1Person = true) {
        rnd::Seed(3);
        std::unique_ptr<CDomino> g;
        if (players == 4)
            g = std::make_unique<CDomino4Players>(1);
        else
            g = std::make_unique<CDomino2Players>(0);
        ASSERT_NO_FATAL_FAILURE(Open(players == 4 ? "Domino4" : "Domino2", std::move(g)));
        game->m_SoundOn = 0;
        game->m_Watching = role == DominoRole::Watcher;
        game->m_bSeatHuman[1] = seat1Person;
        game->m_RunDialog = [this](CDialog& box) {
            const bool question = box.TemplateId() == res::IDD_YESNO;
            boxes.push_back(question ? static_cast<CYESNO&>(box).m_Text : std::string("ok"));
            // What happens while the first box is open, once.
            if (onBox) {
                const std::function<void()> run = std::move(onBox);
                onBox = nullptr;
                run();
            }
            return question ? answer : IDOK;
        };
        game->StartOnline(role == DominoRole::Host);
        game->m_Name[1] = "me";
        game->m_Name[2] = players == 4 || seat1Person ? "peer" : "Computer2";
        link.sent.clear();
        link.buffer.clear();
    }
    // A dealt position where every seat holds a tile that fits (3x) and one that does not (00 or
    // 11), the line a single 33 and the boneyard not empty; `onTurn` is on turn.
    void Dealt(int onTurn) {
        game->ResetTable();
        ASSERT_TRUE(game->AppendFromBoneyard(3, 3));
        for (int s = 0; s < game->m_PlayerCount; ++s) {
            ASSERT_TRUE(game->TakeFromBoneyard(s, 3, s + 4 > 6 ? 2 : s + 4));
            ASSERT_TRUE(game->TakeFromBoneyard(s, s % 2, s % 2 == 0 ? 1 + s : s));
        }
        game->m_SeatOnTurn = onTurn;
        link.sent.clear();
    }
    std::size_t ReportsNow() const { return WithPrefix(link.sent, "Y|").size(); }

    std::vector<std::string> boxes;
    std::function<void()> onBox;
    int answer = IDOK;
};

// ---- what the host sends ------------------------------------------------------------------------

TEST(DominoSend, TheTwoPlayerDealGoesOutInTheReceiversNumbering) {
    DominoFakeHost h(2, 11);
    CDomino& d = *h.d;
    const auto tile = [&d](int seat, int i) {
        return std::to_string(d.m_Hand[DominoIx(seat)][DominoIx(i)].a) +
               std::to_string(d.m_Hand[DominoIx(seat)][DominoIx(i)].b);
    };
    // Nobody to tell: nothing goes out.
    d.m_bSeatHuman[1] = false;
    d.SendHands();
    d.SendDealMessages();
    EXPECT_TRUE(h.view.sent.empty());

    d.m_bSeatHuman[1] = true;
    d.m_bWatchersPresent = true;
    d.m_bSeatReady[1] = true;
    std::string packed = "$|c|" + tile(1, 0);
    for (int i = 1; i < 6; ++i)
        packed += "$c" + tile(1, i);
    for (int i = 0; i < 6; ++i)
        packed += "$c" + tile(0, i);
    packed += "$c" + std::to_string(d.m_Line[0].a) + std::to_string(d.m_Line[0].b);
    d.SendHands();
    EXPECT_FALSE(d.m_bSeatReady[1]);
    for (int starter : {0, 1}) {
        d.m_nStarter = starter;
        d.SendDealMessages();
    }
    EXPECT_EQ(h.view.sent, (std::vector<std::string>{packed, "$|b|1", "$|*|a|0", "$|b|0", "$|*|a|1"}));
    EXPECT_EQ(packed.size(), 4u + 2 + 12 * 4);
}

TEST(DominoSend, TheFourPlayerDealRotatesHandsAndTheStartingSeatPerPerson) {
    DominoFakeHost h(4, 12);
    CDomino& d = *h.d;
    const auto tile = [&d](int seat, int i) {
        return std::to_string(d.m_Hand[DominoIx(seat)][DominoIx(i)].a) +
               std::to_string(d.m_Hand[DominoIx(seat)][DominoIx(i)].b);
    };
    d.m_bSeatHuman = {false, false, true, true}; // seat numbers 3 and 4 are persons
    d.SendHands();
    ASSERT_EQ(h.view.sent.size(), 50u);
    const auto run = [&](int first, char letter) {
        std::vector<std::string> out;
        for (int k = 0; k < 4; ++k)
            for (int i = 0; i < 6; ++i)
                out.push_back(std::string("$") + letter + tile((first + k) % 4, i));
        out.push_back(std::string("$") + letter + std::to_string(d.m_Line[0].a) +
                      std::to_string(d.m_Line[0].b));
        out[0] = std::string("$|") + letter + "|" + out[0].substr(2);
        return out;
    };
    const std::vector<std::string> three = run(2, 'f'), four = run(3, 'i');
    EXPECT_EQ(std::vector<std::string>(h.view.sent.begin(), h.view.sent.begin() + 25), three);
    EXPECT_EQ(std::vector<std::string>(h.view.sent.begin() + 25, h.view.sent.end()), four);

    // The seat on turn as each receiver numbers it: (T - k) mod 4.
    struct Row {
        int onTurn;
        std::vector<std::string> sent;
    };
    d.m_bSeatHuman = {false, true, true, true};
    for (const Row& r : {Row{0, {"$|b|3", "$|e|2", "$|h|1"}}, Row{1, {"$|b|0", "$|e|3", "$|h|2"}},
                         Row{3, {"$|b|2", "$|e|1", "$|h|0"}}}) {
        h.view.sent.clear();
        d.m_SeatOnTurn = r.onTurn;
        d.SendDealMessages();
        EXPECT_EQ(h.view.sent, r.sent) << r.onTurn;
    }

    d.m_Name = {"", "Host", "Ann", "Bob", "Cid"};
    h.view.sent.clear();
    for (int k = 1; k <= 5; ++k)
        d.SendSeatNames(k);
    EXPECT_EQ(h.view.sent,
              (std::vector<std::string>{"$|t|2|Bob|Cid|Host", "$t|3|Cid|Host|Ann", "$t|4|Host|Ann|Bob"}));
}

TEST(DominoSend, BothTableStatesAsTheHostWritesThem) {
    DominoFakeHost h(2, 13);
    CDomino& d = *h.d;
    DominoFixedPosition(d);
    EXPECT_EQ(d.WatcherStateList(), "me?peer?2?3?3?3?5?2?0?1?2?4?1?6?6?1?2?5?");
    EXPECT_EQ(d.JoinerStateList(), "2?3?3?3?5?1?6?6?2?0?1?2?4?0?5?2?");
    d.SendTableState(17);
    d.SendJoinerState();
    EXPECT_EQ(h.view.sent, (std::vector<std::string>{"$|o|17|me?peer?2?3?3?3?5?2?0?1?2?4?1?6?6?1?2?5?",
                                                     "$|j|2?3?3?3?5?1?6?6?2?0?1?2?4?0?5?2?", "$|y"}));
    // A deal that is over goes without the notice that one runs; the host on turn is "1".
    d.m_nHandCount[1] = 0;
    d.m_SeatOnTurn = 0;
    h.view.sent.clear();
    d.SendJoinerState();
    EXPECT_EQ(h.view.sent, (std::vector<std::string>{"$|j|2?3?3?3?5?0?2?0?1?2?4?1?5?2?"}));
}

// ---- what the others make of it -----------------------------------------------------------------

TEST_F(DominoWire, TheRelayedDealAndMovesRebuildTheHostsTableAtPlayerAndWatcher) {
    for (const DominoRole role : {DominoRole::Player, DominoRole::Watcher}) {
        const bool watcher = role == DominoRole::Watcher;
        SCOPED_TRACE(watcher ? "watcher" : "player");
        DominoFakeHost h(2, 21);
        CDomino& host = *h.d;
        host.m_bSeatHuman[1] = !watcher;
        host.m_bWatchersPresent = watcher;
        host.SendHands();
        host.SendDealMessages();
        Make(2, role, !watcher);
        std::string relayed;
        for (const std::string& s : h.view.sent)
            if (!(watcher ? s.rfind("$|b|", 0) == 0 : s.rfind("$|*|", 0) == 0))
                relayed += DominoRelayed(s, watcher);
        // A tile whose second field has not come yet waits.
        const std::size_t cut = relayed.rfind("$|b|") - 2;
        Feed(relayed.substr(0, cut));
        EXPECT_EQ(game->m_nLineCount, 0);
        Feed(relayed.substr(cut));
        EXPECT_EQ(game->m_nLineCount, 1);
        EXPECT_EQ(DominoTableText(*game), DominoTableText(host, !watcher));
        EXPECT_TRUE(game->TableConsistent());
        EXPECT_EQ(Reports(), 0u);

        // A whole deal: the host's seats move at the host, the player's at the player (and the
        // host takes it as the relay would give it); after every move both tables agree.
        for (int step = 0; step < 200 && !host.IsRoundOver(); ++step) {
            SCOPED_TRACE(step);
            h.view.sent.clear();
            link.sent.clear();
            const int seat = host.m_SeatOnTurn;
            if (!watcher && seat == 1) {
                if (game->HasPlayableTile(0)) {
                    const domino::ChosenLay c = game->ChooseComputerMove(0);
                    const domino::HandTile t = game->m_Hand[0][DominoIx(c.index)];
                    ASSERT_TRUE(game->PlayTile(0, c.index, c.end));
                    EXPECT_EQ(link.sent, std::vector<std::string>{"$|l|" + std::to_string(c.index) + "|" +
                                                                  std::to_string(c.end) + "|"});
                    ASSERT_EQ(host.m_Hand[1][DominoIx(c.index)].a * 10 + host.m_Hand[1][DominoIx(c.index)].b,
                              t.a * 10 + t.b);
                    ASSERT_TRUE(host.PlayTile(1, c.index, c.end));
                } else if (game->BoneyardNotEmpty()) {
                    game->DrawFromBoneyard(0, false);
                    const domino::HandTile t = game->m_Hand[0][DominoIx(game->m_nHandCount[0] - 1)];
                    ASSERT_TRUE(host.TakeFromBoneyard(1, t.a, t.b));
                }
                game->AdvanceTurn();
                host.AdvanceTurn();
                EXPECT_TRUE(h.view.sent.empty()); // a person's move is never echoed by the host
                // The server's copy of his own move comes back to him.
                std::string own;
                for (const std::string& m : link.sent)
                    own += DominoRelayed(m, false, 2);
                EXPECT_FALSE(own.empty());
                Feed(own);
            } else {
                if (host.HasPlayableTile(seat)) {
                    const domino::ChosenLay c = host.ChooseComputerMove(seat);
                    ASSERT_TRUE(host.PlayTile(seat, c.index, c.end));
                } else if (host.BoneyardNotEmpty()) {
                    host.DrawFromBoneyard(seat, false);
                } else {
                    host.SendGame("$|m");
                }
                host.AdvanceTurn();
                ASSERT_EQ(h.view.sent.size(), 1u);
                Feed(DominoRelayed(h.view.sent[0], watcher));
            }
            ASSERT_EQ(DominoTableText(*game), DominoTableText(host, !watcher));
        }
        EXPECT_TRUE(host.IsRoundOver());
        EXPECT_EQ(Reports(), 0u);
    }
}

// Every table the two-player host can write, at every step of seeded matches (before the first
// deal, between the moves, at a deal's end, across a match's end), is one a fresh watcher and a
// fresh seat taker take whole and show as the host does (the taker in his own numbering).
TEST(DominoStates, EveryStateTheHostWritesIsTakenWholeByAFreshReader) {
    for (const unsigned seed : {5u}) {
        SCOPED_TRACE(seed);
        DominoFakeHost h(2, seed);
        CDomino& host = *h.d;
        host.m_bWatchersPresent = true;
        host.m_Name[1] = "hoster";
        host.m_Name[2] = "Computer2";
        int steps = 0;
        const auto check = [&] {
            ++steps;
            for (const bool joiner : {false, true}) {
                FakeGameHost view("Domino2");
                CDomino2Players reader(0);
                reader.m_SoundOn = 0;
                reader.SetView(&view);
                reader.m_RunDialog = [](CDialog&) { return IDOK; };
                reader.m_Watching = !joiner;
                reader.StartOnline(false);
                const std::string list = joiner ? host.JoinerStateList() : host.WatcherStateList();
                ASSERT_TRUE(reader.TakeState(list, joiner)) << (joiner ? "joiner " : "watcher ") << list;
                EXPECT_TRUE(reader.TableConsistent()) << list;
                // A seat taker at a deal's end waits for the next deal, which the host deals him.
                if (joiner && host.IsRoundOver()) continue;
                ASSERT_EQ(DominoTableText(reader), DominoTableText(host, joiner)) << list;
                EXPECT_EQ(reader.m_nScore[0], host.m_nScore[joiner ? 1 : 0]);
                EXPECT_EQ(reader.m_nScore[1], host.m_nScore[joiner ? 0 : 1]);
            }
        };
        ASSERT_NO_FATAL_FAILURE(check());
        host.StartHostDeal();
        int deals = 0;
        for (int step = 0; step < 3000 && deals < 9 && !HasFatalFailure(); ++step) {
            const bool over = host.IsRoundOver();
            if (!over && host.m_SeatOnTurn == 0 && host.HasPlayableTile(0)) {
                host.AutoPlayFirstTile(0);
                host.AdvanceTurn();
            } else {
                host.PlayStep();
            }
            if (over && !host.IsRoundOver()) ++deals;
            ASSERT_NO_FATAL_FAILURE(check());
        }
        EXPECT_GE(deals, 9) << "a match's end passed";
        EXPECT_GT(steps, 100);
    }
}

TEST_F(DominoWire, TheTableStatesAreTakenWholeOnlyWhereTheyBelong) {
    DominoFakeHost h(2, 22);
    DominoFixedPosition(*h.d);
    const std::string watcherList = h.d->WatcherStateList(), joinerList = h.d->JoinerStateList();

    Make(2, DominoRole::Watcher);
    Feed("$|a|" + joinerList + "|");
    EXPECT_EQ(game->m_nLineCount, 0);
    EXPECT_EQ(Reports(), 1u);
    Feed("$|j|" + watcherList + "|");
    EXPECT_EQ(DominoTableText(*game), DominoTableText(*h.d));
    EXPECT_EQ(game->m_Name[2], "peer");
    EXPECT_TRUE(game->m_bSeatHuman[1]);
    EXPECT_EQ(game->m_nScore[0], 2);
    EXPECT_EQ(game->m_nScore[1], 5);
    EXPECT_TRUE(game->TableConsistent());
    EXPECT_TRUE(Games().empty());

    Make(2, DominoRole::Player);
    Feed("$|j|" + watcherList + "|");
    EXPECT_EQ(game->m_nLineCount, 0);
    EXPECT_EQ(Reports(), 1u);
    const auto sent = Feed("$|a|" + joinerList + "|");
    EXPECT_EQ(DominoTableText(*game), DominoTableText(*h.d, true));
    EXPECT_EQ(game->m_nScore[0], 5);
    EXPECT_EQ(game->m_nScore[1], 2);
    EXPECT_EQ(WithPrefix(sent, "$|"), std::vector<std::string>{"$|y|"});
    EXPECT_TRUE(game->m_bLSent);

    // Joined when the deal is over: the host scored it, and the next deal's tiles find an empty table.
    DominoFixedPosition(*h.d);
    h.d->m_nHandCount[1] = 0;
    Make(2, DominoRole::Player);
    // The host's running game for the user it accepts at seat 2.
    Feed(serverrelay::Relayed("Domino2", "$|j|" + h.d->JoinerStateList() + "|", 1, 2, false, 1, true));
    game->PlayStep();
    EXPECT_EQ(game->m_nScore[0] * 10 + game->m_nScore[1], 52);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(game->m_nLineCount, 0);
    EXPECT_EQ(game->m_nBoneyardCount, 28);

    // A broken state changes nothing and is reported once.
    const std::string names = "me?peer?";
    const std::vector<std::string> broken = {
        names + "2?3?3?3?5?2?3?5?2?4?1?6?6?1?2?5?",   // 35 in the line and a hand
        names + "2?3?3?4?5?2?0?1?2?4?1?6?6?1?2?5?",   // the line does not join
        names + "2?3?3?3?7?2?0?1?2?4?1?6?6?1?2?5?",   // a pip beyond the set
        names + "2?3?3?3?5?2?0?1?2?4?1?6?6?2?2?5?",   // nobody's turn
        names + "2?3?3?3?5?2?0?1?2?4?1?6?6?1?2?",     // a score missing
        names + "2?3?3?3?5?2?0?1?2?4?1?6?6?1?2?5?9?", // an item too many
        names + "29?3?3?3?5?2?0?1?2?4?1?6?6?1?2?5?",  // more line than listed
        "me?<b>?2?3?3?3?5?2?0?1?2?4?1?6?6?1?2?5?",    // a name that is not clean
        names + "2?3?3?3?5?2?0?1?2?4?1?x?6?1?2?5?",   // a pip that is no number
        names + std::string(400, '1'),                // longer than any state
    };
    for (const std::string& list : broken) {
        SCOPED_TRACE(list.substr(0, 60));
        Make(2, DominoRole::Watcher);
        Dealt(0);
        const std::string before = DominoTableText(*game);
        Feed("$|j|" + list + "|");
        EXPECT_EQ(DominoTableText(*game), before);
        EXPECT_EQ(Reports(), 1u);
    }
}

TEST_F(DominoWire, HostileMessagesChangeNothingAndAreReported) {
    struct Row {
        int players;
        DominoRole role;
        const char* text;
    };
    // Seat 1 (the host at a player) is on turn with 35 and 11 against a line of 33.
    const Row rows[] = {
        {2, DominoRole::Player, "$|f|2|1|2|"},             // no third tile
        {2, DominoRole::Player, "$|f|1|1|2|"},             // 11 fits no end
        {2, DominoRole::Player, "$|f|0|3|2|"},             // no end 3
        {2, DominoRole::Player, "$|f|99|1|2|"},            // an index beyond any hand
        {2, DominoRole::Player, "$|f|0|1|1|"},             // its own seat's sender
        {2, DominoRole::Player, "$|f|0|1|3|"},             // a seat the table does not have
        {2, DominoRole::Player, "$|f|-1|1|2|"},            // a negative index
        {2, DominoRole::Player, "$|e|5|6|2|"},             // a draw with a fitting tile
        {2, DominoRole::Player, "$|e|3|3|2|"},             // a tile on the line
        {2, DominoRole::Player, "$|e|7|1|2|"},             // a pip beyond the set
        {2, DominoRole::Player, "$|d|2|"},                 // a pass with tiles to draw
        {2, DominoRole::Player, "$|c|2|5|"},               // a dealt tile after the deal
        {2, DominoRole::Player, "$|c|9|9|"},               // a dealt tile of no set
        {2, DominoRole::Player, "$|f|0000000000001|1|2|"}, // a number of more than nine digits
        {2, DominoRole::Player, "$|z|"},                   // a letter nobody knows
        {2, DominoRole::Player, "$|i|4|"},                 // a watcher for a client that is not the host
        {2, DominoRole::Player, "$|p|<bad>|10|"},          // a seat request at a player
        {2, DominoRole::Watcher, "$|e|4|4|1|"},            // the host's computer draws with a fitting tile
        {2, DominoRole::Watcher, "$|a|1?|"},               // a joiner's state at a watcher
        {2, DominoRole::Host, "$|f|0|1|2|"},               // the host's computer's seat, from the player
        {2, DominoRole::Host, "$|b|1|"},                   // a deal start at the host
        {4, DominoRole::Player, "$|f|0|1|4|3|"},           // seat 2 on turn, from seat 4, the host at 3
        {4, DominoRole::Player, "$|f|0|1|3|x|"},           // a host of no number
        {4, DominoRole::Player, "$|f|0|1|3|5|"},           // a host the table does not have
        {4, DominoRole::Player, "$|d|3|0|"},               // a pass from host 0
        {4, DominoRole::Player, "$|s|5|Eve|"},             // a seat name for a seat the table has not
        {4, DominoRole::Host, "$|p|Eve|1|"},               // a seat request for the host's own seat
        {4, DominoRole::Host, "$|f|0|1|2|1|"},             // seat 2 is the host's computer
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        Make(r.players, r.role, r.role == DominoRole::Player);
        Dealt(1);
        game->m_Name[2] = r.role == DominoRole::Player ? "peer" : "Computer2";
        const std::string before = DominoTableText(*game);
        const auto names = game->m_Name;
        Feed(r.text);
        EXPECT_EQ(DominoTableText(*game), before);
        EXPECT_EQ(game->m_Name, names);
        EXPECT_EQ(ReportsNow(), 1u);
        EXPECT_TRUE(WithPrefix(link.sent, "$|").empty());
        EXPECT_TRUE(boxes.empty());
    }
}

TEST_F(DominoWire, AMoveIsTakenOnlyForTheSeatOnTurnFromTheClientThatMovesIt) {
    struct Row {
        int players;
        DominoRole role;
        bool seat1Person;
        int onTurn, sender;
        bool taken;
    };
    const Row rows[] = {
        {2, DominoRole::Host, true, 1, 2, true},     // the player's own seat
        {2, DominoRole::Host, true, 0, 2, false},    // the host's seat
        {2, DominoRole::Host, false, 1, 2, false},   // the computer's seat
        {2, DominoRole::Player, true, 1, 2, true},   // the host's seat
        {2, DominoRole::Player, true, 0, 2, false},  // the player's own seat
        {2, DominoRole::Watcher, false, 0, 1, true}, // the host's own
        {2, DominoRole::Watcher, false, 1, 1, true}, // the host's computer
        {2, DominoRole::Watcher, false, 0, 2, false},
        {2, DominoRole::Watcher, true, 1, 2, true},  // the player's own
        {2, DominoRole::Watcher, true, 1, 1, false}, // the host for its player
        // Four seats: the host sits at this client's seat 3.
        {4, DominoRole::Player, false, 2, 3, true},  // the host's own seat
        {4, DominoRole::Player, false, 1, 3, true},  // a computer's seat, by the host
        {4, DominoRole::Player, false, 1, 2, true},  // seat 2's own client
        {4, DominoRole::Player, false, 3, 2, false}, // seat 2 for seat 4
        {4, DominoRole::Player, false, 0, 3, false}, // this client's own seat
        {4, DominoRole::Host, true, 1, 2, true},     // a person's seat
        {4, DominoRole::Host, false, 1, 2, false},   // the host's computer's seat
        {4, DominoRole::Host, true, 2, 2, false},    // seat 2 for seat 3
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.players) + " role " + std::to_string(static_cast<int>(r.role)) +
                     " turn " + std::to_string(r.onTurn) + " from " + std::to_string(r.sender));
        Make(r.players, r.role, r.seat1Person);
        if (r.players == 4 && r.role == DominoRole::Host)
            game->m_bSeatHuman = {false, r.seat1Person, false, false};
        Dealt(r.onTurn);
        std::string from = std::to_string(r.sender) + "|";
        if (r.players == 4) from += r.role == DominoRole::Host ? "1|" : "3|";
        // Every seat holds a tile 3x at index 0 that fits the line of 33.
        Feed("$|f|0|2|" + from);
        EXPECT_EQ(game->m_nLineCount, r.taken ? 2 : 1);
        EXPECT_EQ(game->m_SeatOnTurn, r.taken ? (r.onTurn + 1) % r.players : r.onTurn);
        EXPECT_EQ(ReportsNow(), r.taken ? 0u : 1u);
        // A person's move is never echoed by the host.
        EXPECT_TRUE(WithPrefix(link.sent, "$|l|").empty());
    }
}

// A four-player seat takes a computer's move only from the host the server names in it, from the
// first move it sees on and right after someone left alike.
TEST_F(DominoWire, AFourPlayerSeatTakesAComputersMoveOnlyFromTheHostTheServerNames) {
    struct Row {
        const char* what;
        bool departure;   // "g" came first: the host may have left
        bool stuck;       // seat 2 holds only 11, which fits no end
        const char* move; // for seat 2, a computer's: its sender, then the host
        bool taken;
    };
    const Row rows[] = {
        {"the host's lay", false, false, "$|f|0|2|3|3|", true},
        {"another player's lay", false, false, "$|f|0|2|4|3|", false},
        {"another player's lay after a departure", true, false, "$|f|0|2|4|3|", false},
        {"the new host's lay", true, false, "$|f|0|2|4|4|", true},
        {"the old host's lay", true, false, "$|f|0|2|3|4|", false},
        {"the host's draw", true, true, "$|e|4|4|3|3|", true},
        {"another player's draw", true, true, "$|e|4|4|4|3|", false},
        {"another player's pass", true, true, "$|d|4|3|", false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        Make(4, DominoRole::Player);
        Dealt(1);
        if (r.stuck) {
            game->m_Hand[1][0] = {1, 1, 0};
            game->m_nHandCount[1] = 1;
        }
        if (r.departure) Feed("$|g|Zed|");
        const std::string before = DominoTableText(*game);
        link.sent.clear();
        Feed(r.move);
        const std::vector<std::string> reports = WithPrefix(link.sent, "Y|");
        if (r.taken) {
            EXPECT_EQ(game->m_SeatOnTurn, 2);
            EXPECT_EQ(reports, std::vector<std::string>{});
        } else {
            EXPECT_EQ(DominoTableText(*game), before);
            ASSERT_EQ(reports.size(), 1u);
            EXPECT_NE(reports[0].find("moves for a computer"), std::string::npos) << reports[0];
        }
    }
}

TEST_F(DominoWire, TheFourPlayerTablesFirstHostDealsOnTheServersWord) {
    Make(4, DominoRole::Player);
    EXPECT_LT(game->m_SeatOnTurn, 0);
    Feed("$|l|1|$|b|0|");
    EXPECT_TRUE(game->m_TableCreator);
    EXPECT_GE(game->m_SeatOnTurn, 0);
    EXPECT_EQ(game->m_nLineCount, 1);
    for (int s = 0; s < 4; ++s)
        EXPECT_EQ(game->m_nHandCount[DominoIx(s)], 6);
    EXPECT_TRUE(game->TableConsistent());
    // Another one while the deal runs changes nothing.
    const std::string table = DominoTableText(*game);
    Feed("$|b|0|");
    EXPECT_EQ(DominoTableText(*game), table);
    EXPECT_EQ(ReportsNow(), 1u);
}

TEST_F(DominoWire, AnotherPlayersPauseShowsUntilTheNextLay) {
    for (const int players : {2, 4}) {
        Make(players, DominoRole::Player);
        Dealt(1);
        game->m_Pause = "Ann";
        game->TurnClockTick();
        EXPECT_EQ(game->m_strPausedBy, "Ann");
        Feed(players == 4 ? "$|f|0|2|2|3|" : "$|f|0|2|2|");
        EXPECT_EQ(game->m_strPausedBy, "") << players;
    }
}

// The host counts a person's turn beyond its limit: its first two time-outs it plays the seat's
// time-out move (the first tile that fits, else a draw, else a pass) through the server, taken
// only when the server's copy comes back; the third takes the seat from him.
TEST_F(DominoWire, TheHostPlaysAStalledPersonsTimeOutMovesAndTakesHisSeatAtTheThird) {
    for (const int players : {2, 4}) {
        SCOPED_TRACE(players);
        Make(players, DominoRole::Host);
        if (players == 4) game->m_bSeatHuman[1] = true;
        Dealt(1);
        game->m_TurnLimit = game->m_TurnCountdown = 5;
        const int whole = 5 + table::SeatClock::kGrace;
        const auto runOut = [&] {
            link.sent.clear();
            for (int i = 0; i < whole - 1; ++i)
                game->TurnClockTick();
            EXPECT_TRUE(Games().empty());
            game->TurnClockTick();
            return Games();
        };
        const std::string gameId = players == 4 ? "Domino4" : "Domino2";
        // Seat 1 holds 35 (fits) and 11: the lay of its tile 0 at end 1.
        ASSERT_EQ(runOut(), std::vector<std::string>{"$|u|2|0|1|"});
        EXPECT_EQ(game->m_nLineCount, 1);
        game->PlayStep(); // nothing moves before it is back
        EXPECT_EQ(game->m_SeatOnTurn, 1);
        // A watcher who asks meanwhile gets his state once it is back (the server keeps it from him).
        if (players == 2) {
            EXPECT_TRUE(WithPrefix(Feed("$|i|3|"), "$|o|").empty());
        }
        const std::vector<std::string> back = Feed(serverrelay::Relayed(gameId, "$|u|2|0|1|", 1, 1, false));
        if (players == 2) {
            const std::vector<std::string> states = WithPrefix(back, "$|o|3|");
            ASSERT_EQ(states.size(), 1u);
            EXPECT_NE(states[0].find("?2?5?3?3?3?"), std::string::npos) << states[0];
        }
        EXPECT_EQ(game->m_nLineCount, 2);
        EXPECT_EQ(game->m_SeatOnTurn, 2 % players);
        EXPECT_EQ(ReportsNow(), 0u);
        // Only 11 is left, which fits neither 5 nor 3 once the line is 5..3: a draw.
        game->m_SeatOnTurn = 1;
        const std::vector<std::string> draw = runOut();
        ASSERT_EQ(draw.size(), 1u);
        EXPECT_EQ(draw[0].rfind("$|v|2|", 0), 0u) << draw[0];
        // The third takes the seat; the server's word that he left gives it to the computer.
        EXPECT_EQ(runOut(), std::vector<std::string>{});
        Feed(serverrelay::Relayed(gameId, draw[0], 1, 1, false));
        game->m_SeatOnTurn = 1;
        EXPECT_EQ(runOut(), std::vector<std::string>{"$|x|peer|"});
    }
}

// After a deal the host counts the first person whose ready has not come, as long as his boxes
// take (the result box; at a match's end the winner's box and the New Game question too) and the
// grace: an expiry sends nothing, the third takes his seat, and once he is gone the host deals.
TEST_F(DominoWire, TheHostCountsAReadyThatDoesNotComeAndDealsOnceTheThirdTookTheSeat) {
    struct Row {
        int players;
        int scoreBefore; // seat 0's match score before the deal it wins
        int boxes;
    };
    for (const Row r : {Row{2, 0, 1}, Row{2, 6, 3}, Row{4, 0, 1}}) {
        SCOPED_TRACE(std::to_string(r.players) + " players, score " + std::to_string(r.scoreBefore));
        Make(r.players, DominoRole::Host);
        if (r.players == 4) game->m_bSeatHuman[2] = true;
        game->m_Name[3] = "third";
        Dealt(1);
        game->m_nScore.fill(0);
        game->m_nScore[0] = r.scoreBefore;
        game->m_bSeatReady[1] = r.players == 4; // at four his ready came, the third person's not
        game->m_bSeatReady[2] = false;
        game->m_TurnLimit = game->m_TurnCountdown = 5;
        // Seat 0 lays its last tiles: the deal is over, and its boxes are answered at once.
        game->m_nHandCount[0] = 0;
        game->PlayStep();
        ASSERT_TRUE(game->m_bDealEnding);
        const std::string away = r.players == 4 ? "third" : "peer";
        const int whole = r.boxes * GetDialogTimeout() + table::SeatClock::kGrace;
        link.sent.clear();
        for (int i = 0; i < 3 * whole - 1; ++i) {
            game->TurnClockTick();
            game->PlayStep();
        }
        EXPECT_TRUE(Games().empty());
        EXPECT_TRUE(game->m_bDealEnding);
        game->TurnClockTick();
        EXPECT_EQ(Games(), std::vector<std::string>{"$|x|" + away + "|"});
        Feed("$|g|" + away + "|");
        game->PlayStep();
        EXPECT_FALSE(game->m_bDealEnding);
        EXPECT_GT(game->m_nHandCount[0], 0);
    }
}

// The host's time-out moves, as a player and a watcher judge them: only for the seat on turn, and
// by the same rule as the seat's own move.
TEST_F(DominoWire, TheHostsTimeOutMovesAreJudgedByTheSeatOnTurnAndTheRules) {
    struct Row {
        const char* what;
        DominoRole role;
        int onTurn;
        bool stuck; // the seat on turn holds only 11, which fits no end
        bool emptyBoneyard;
        const char* text;
        bool taken;
    };
    const Row rows[] = {
        {"a lay for this seat", DominoRole::Player, 0, false, false, "$|u|1|0|2|", true},
        {"a lay for the host's seat", DominoRole::Player, 0, false, false, "$|u|2|0|2|", false},
        {"a lay for a seat not on turn", DominoRole::Player, 1, false, false, "$|u|1|0|2|", false},
        {"a lay that does not fit", DominoRole::Player, 0, false, false, "$|u|1|1|1|", false},
        {"a lay at no end", DominoRole::Player, 0, false, false, "$|u|1|0|3|", false},
        {"a draw while a tile fits", DominoRole::Player, 0, false, false, "$|v|1|4|4|", false},
        {"a draw without one", DominoRole::Player, 0, true, false, "$|v|1|4|4|", true},
        {"a draw of a tile not in the boneyard", DominoRole::Player, 0, true, false, "$|v|1|3|3|", false},
        {"a pass while the seat can draw", DominoRole::Player, 0, true, false, "$|w|1|", false},
        {"a pass with nothing left", DominoRole::Player, 0, true, true, "$|w|1|", true},
        {"a lay for the player, at a watcher", DominoRole::Watcher, 1, false, false, "$|u|2|0|1|", true},
        {"a lay for the host, at a watcher", DominoRole::Watcher, 0, false, false, "$|u|1|0|1|", true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        Make(2, r.role);
        Dealt(r.onTurn);
        if (r.stuck) {
            game->m_Hand[DominoIx(r.onTurn)][0] = {1, 1, 0};
            game->m_nHandCount[DominoIx(r.onTurn)] = 1;
        }
        if (r.emptyBoneyard) game->m_nBoneyardCount = 0;
        const std::string before = DominoTableText(*game);
        Feed(r.text);
        EXPECT_EQ(ReportsNow(), r.taken ? 0u : 1u);
        EXPECT_EQ(game->m_SeatOnTurn, r.taken ? 1 - r.onTurn : r.onTurn);
        if (!r.taken) {
            EXPECT_EQ(DominoTableText(*game), before);
        }
        // Taken for this very seat, it is not sent again.
        EXPECT_TRUE(Games().empty());
    }
}

// A person's own lay and the host's time-out move for his seat cross: the first in the server's
// order is taken and the second refused, at the host, at the person (whose own lay is undone when
// the host's came first) and at a watcher alike.
TEST_F(DominoWire, APersonsOwnLayAndTheHostsTimeOutMoveThatCrossAreJudgedAlikeInTheServersOrder) {
    // Host numbering: line 33; the host holds 34 01, the person (seat 1, on turn) 35 13.
    const auto position = [this](bool turned) {
        game->ResetTable();
        ASSERT_TRUE(game->AppendFromBoneyard(3, 3));
        const int hostSeat = turned ? 1 : 0, person = turned ? 0 : 1;
        ASSERT_TRUE(game->TakeFromBoneyard(hostSeat, 3, 4));
        ASSERT_TRUE(game->TakeFromBoneyard(hostSeat, 0, 1));
        ASSERT_TRUE(game->TakeFromBoneyard(person, 3, 5));
        ASSERT_TRUE(game->TakeFromBoneyard(person, 1, 3));
        game->m_SeatOnTurn = person;
        link.sent.clear();
    };
    // The person lays his tile 1 at end 2; the host's clock lays his tile 0 at end 1.
    const std::string own = "$|l|1|2|", timedOut = "$|u|2|0|1|";
    for (const bool hostFirst : {false, true}) {
        SCOPED_TRACE(hostFirst ? "the host's first" : "the person's first");
        std::vector<std::string> tables;
        for (const DominoRole role : {DominoRole::Host, DominoRole::Player, DominoRole::Watcher}) {
            SCOPED_TRACE(static_cast<int>(role));
            Make(2, role);
            const bool player = role == DominoRole::Player, watcher = role == DominoRole::Watcher;
            ASSERT_NO_FATAL_FAILURE(position(player));
            // What the server gives this client of each, the person's own copy included.
            const int to = role == DominoRole::Host ? 1 : 2;
            const std::string ownThere = serverrelay::Relayed("Domino2", own, 2, to, watcher);
            const std::string timedOutThere = serverrelay::Relayed("Domino2", timedOut, 1, to, watcher);
            ASSERT_FALSE(ownThere.empty());
            ASSERT_FALSE(timedOutThere.empty());
            if (role == DominoRole::Host) {
                game->m_TurnLimit = game->m_TurnCountdown = 1;
                for (int i = 0; i < 1 + table::SeatClock::kGrace; ++i)
                    game->TurnClockTick();
                ASSERT_EQ(Games(), std::vector<std::string>{timedOut});
                Feed(hostFirst ? timedOutThere + ownThere : ownThere + timedOutThere);
            } else if (player) {
                ASSERT_TRUE(game->PlayTile(0, 1, 2));
                game->AdvanceTurn();
                ASSERT_EQ(Games(), std::vector<std::string>{own});
                Feed(hostFirst ? timedOutThere + ownThere : ownThere + timedOutThere);
            } else {
                Feed(hostFirst ? timedOutThere + ownThere : ownThere + timedOutThere);
            }
            EXPECT_EQ(ReportsNow(), 1u);
            EXPECT_EQ(game->m_nLineCount, 2);
            EXPECT_TRUE(game->TableConsistent());
            tables.push_back(DominoTableText(*game, player));
        }
        EXPECT_EQ(tables[1], tables[0]);
        EXPECT_EQ(tables[2], tables[0]);
        // The winner's tile is on the line: 53 at end 1 for the host's, 31 at end 2 for his own.
        EXPECT_NE(tables[0].find(hostFirst ? "line 53 33" : "line 33 31"), std::string::npos) << tables[0];
    }
}

// A person's last tile (the domino out) and the host's time-out lay of it cross: his client does
// not end the deal on its own lay, only once the first of the two is back where the server put it.
// Either way there is one deal end, on the table the host holds, and the table is cleared for the
// host's next deal.
TEST_F(DominoWire, APersonsLastTileEndsTheDealOnlyOnceTheServersOrderBringsItBack) {
    const std::string own = "$|l|0|2|", timedOut = "$|u|2|0|1|";
    for (const bool hostFirst : {false, true}) {
        SCOPED_TRACE(hostFirst ? "the host's first" : "the person's first");
        Make(2, DominoRole::Player);
        boxes.clear();
        // His numbering: line 33, he (seat 0, on turn) holds 35 only, the host 34 01.
        game->ResetTable();
        ASSERT_TRUE(game->AppendFromBoneyard(3, 3));
        ASSERT_TRUE(game->TakeFromBoneyard(0, 3, 5));
        ASSERT_TRUE(game->TakeFromBoneyard(1, 3, 4));
        ASSERT_TRUE(game->TakeFromBoneyard(1, 0, 1));
        game->m_SeatOnTurn = 0;
        link.sent.clear();
        ASSERT_TRUE(game->PlayTile(0, 0, 2));
        game->AdvanceTurn();
        ASSERT_EQ(Games(), std::vector<std::string>{own});
        game->PlayStep();
        EXPECT_TRUE(boxes.empty()) << "the deal ends only once the lay is back";
        EXPECT_TRUE(WithPrefix(link.sent, "R|").empty());
        const std::string ownThere = serverrelay::Relayed("Domino2", own, 2, 2, false);
        const std::string timedOutThere = serverrelay::Relayed("Domino2", timedOut, 1, 2, false);
        Feed(hostFirst ? timedOutThere + ownThere : ownThere + timedOutThere);
        EXPECT_EQ(ReportsNow(), 1u) << "the second of the two refused";
        EXPECT_NE(DominoTableText(*game).find(hostFirst ? "line 53 33 |" : "line 33 35 |"), std::string::npos)
            << DominoTableText(*game);
        game->PlayStep();
        game->PlayStep();
        EXPECT_EQ(game->m_nScore[0], 1);
        EXPECT_EQ(game->m_nScore[1], 0);
        EXPECT_EQ(WithPrefix(link.sent, "R|").size(), 1u);
        EXPECT_EQ(game->m_nLineCount + game->m_nHandCount[0] + game->m_nHandCount[1], 0)
            << "cleared for the host's deal";
    }
}

TEST_F(DominoWire, APassAndADrawAreTakenOnlyWhenTheSeatHasNoOtherWay) {
    Make(2, DominoRole::Player);
    Dealt(1);
    // Seat 1 loses its fitting tile: 11 alone against 33.
    game->m_Hand[1][0] = {1, 1, 0};
    game->m_nHandCount[1] = 1;
    const int bone = game->m_nBoneyardCount;
    Feed("$|d|2|");
    EXPECT_EQ(game->m_SeatOnTurn, 1);
    EXPECT_EQ(ReportsNow(), 1u);
    Feed("$|e|4|4|2|");
    EXPECT_EQ(game->m_nBoneyardCount, bone - 1);
    EXPECT_EQ(game->m_nHandCount[1], 2);
    EXPECT_EQ(game->m_SeatOnTurn, 0);
    EXPECT_EQ(ReportsNow(), 0u);
    // With the boneyard empty the same seat passes.
    game->m_SeatOnTurn = 1;
    game->m_nHandCount[1] = 1;
    game->m_nBoneyardCount = 0;
    // seat 0's tiles leave the deal running
    Feed("$|d|2|");
    EXPECT_EQ(game->m_SeatOnTurn, 0);
    EXPECT_EQ(ReportsNow(), 0u);
}

TEST_F(DominoWire, AFourPlayerClientTakesTheDealInItsNumberingAndIgnoresAnotherTile) {
    DominoFakeHost h(4, 31);
    CDomino& host = *h.d;
    host.m_bSeatHuman = {false, false, true, false}; // this client is the host's seat number 3
    host.SendHands();
    host.SendDealMessages();
    ASSERT_EQ(h.view.sent.size(), 26u);
    Make(4, DominoRole::Player);
    std::string relayed;
    for (const std::string& s : h.view.sent)
        relayed += serverrelay::Relayed("Domino4", s, 1, 3, false);
    Feed(relayed);
    // The host's seat 2 (index 2) is this client's seat 0, then 3, 0 and 1 follow.
    std::ostringstream want;
    want << "line " << host.m_Line[0].a << host.m_Line[0].b;
    for (int k = 0; k < 4; ++k) {
        want << " | seat" << k << ":";
        const int seat = (2 + k) % 4;
        for (int i = 0; i < 6; ++i)
            want << " " << host.m_Hand[DominoIx(seat)][DominoIx(i)].a
                 << host.m_Hand[DominoIx(seat)][DominoIx(i)].b;
    }
    const std::string table = DominoTableText(*game);
    EXPECT_EQ(table.substr(0, table.find(" | bone")), want.str());
    EXPECT_EQ(game->m_SeatOnTurn, ((host.m_SeatOnTurn - 2) % 4 + 4) % 4);
    EXPECT_EQ(Reports(), 0u);
    EXPECT_EQ(game->m_nBoneyardCount, 30);
    // A 26th tile, one still in the boneyard: reported and left there.
    const domino::TileFace spare = game->m_Boneyard[0];
    Feed("$|c|" + std::to_string(spare.a) + "|" + std::to_string(spare.b) + "|");
    EXPECT_EQ(DominoTableText(*game), table);
    EXPECT_EQ(Reports(), 1u);
}

// The host's deal to each client is not put among the others' moves: a seat that starts lays at
// once, and its lay may reach another seat, or a watcher, before that one's own deal start has. Each
// holds such a move until its deal is whole, and takes it then as the host did.
TEST_F(DominoWire, AMoveThatComesBeforeTheDealsStartWaitsForItAndIsTakenThenAsAtTheHost) {
    struct Row {
        const char* what;
        int players;
        DominoRole role;
    };
    const Row rows[] = {
        {"the four-player seat 3", 4, DominoRole::Player},
        {"a watcher of two", 2, DominoRole::Watcher},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        const bool four = r.players == 4;
        const bool watcher = r.role == DominoRole::Watcher;
        DominoFakeHost h(r.players, 41);
        CDomino& host = *h.d;
        // The host's seat 1 is a person's and starts; at four this client is its seat 2.
        if (four)
            host.m_bSeatHuman = {false, true, true, false};
        else
            host.m_bSeatHuman[1] = true, host.m_bWatchersPresent = true;
        host.m_SeatOnTurn = 1;
        host.m_nStarter = 1;
        host.SendHands();
        host.SendDealMessages();
        std::string tiles, start;
        for (const std::string& text : h.view.sent) {
            if (four) {
                // "$|f|ab" and "$fab" reach seat 3 as "c" of two fields, "$|e|t" as "b".
                const std::string digits = text.substr(text.size() - 2);
                if (text.rfind("$|f|", 0) == 0 || text.rfind("$f", 0) == 0)
                    tiles += "$|c|" + digits.substr(0, 1) + "|" + digits.substr(1) + "|";
                else if (text.rfind("$|e|", 0) == 0)
                    start = "$|b|" + text.substr(4) + "|";
            } else {
                const std::string there = DominoRelayed(text, true);
                (text.rfind("$|*|", 0) == 0 ? start : tiles) += there;
            }
        }
        ASSERT_FALSE(tiles.empty());
        ASSERT_FALSE(start.empty());
        // Seat 1's own move, as it made it, reaches the host first.
        std::string move;
        if (host.HasPlayableTile(1)) {
            const domino::ChosenLay c = host.ChooseComputerMove(1);
            ASSERT_TRUE(host.PlayTile(1, c.index, c.end));
            move = "$|l|" + std::to_string(c.index) + "|" + std::to_string(c.end) + "|";
        } else {
            const domino::TileFace t = host.m_Boneyard[0];
            ASSERT_TRUE(host.TakeFromBoneyard(1, t.a, t.b));
            move = "$|k|" + std::to_string(t.a) + "|" + std::to_string(t.b) + "|";
        }
        host.AdvanceTurn();
        Make(r.players, r.role, true);
        Feed(tiles + serverrelay::Relayed(four ? "Domino4" : "Domino2", move, 2, 3, watcher) + start);
        EXPECT_EQ(Reports(), 0u);
        EXPECT_TRUE(game->TableConsistent());
        if (four) {
            // This client's seat 0 is the host's seat 2.
            EXPECT_EQ(game->m_SeatOnTurn, (host.m_SeatOnTurn + 2) % 4);
            EXPECT_EQ(game->m_nLineCount, host.m_nLineCount);
            EXPECT_EQ(game->m_nBoneyardCount, host.m_nBoneyardCount);
            EXPECT_EQ(game->m_nHandCount[3], host.m_nHandCount[1]);
        } else {
            EXPECT_EQ(DominoTableText(*game), DominoTableText(host));
        }
    }
}

// The server's seat notices by place and a watcher's request for the state, read by the kit's
// routines: a code out of range or a request at a client that is not the host is reported and
// changes nothing.
TEST_F(DominoWire, SeatNoticesAndAWatchersRequestAreTakenOnlyWhereTheyBelong) {
    struct Row {
        const char* what;
        int players;
        DominoRole role;
        const char* text;
        int personOf, readyOf; // the seat index whose flag is now set (-1: none)
        bool reported, stateSent;
    };
    const Row rows[] = {
        {"a person at seat 3", 4, DominoRole::Player, "$|k|6|", 2, -1, false, false},
        {"seat 4 ready", 4, DominoRole::Player, "$|o|7|", -1, 3, false, false},
        {"seat 3 ready by its letter", 4, DominoRole::Host, "$|i|", -1, 2, false, false},
        {"a code out of range", 4, DominoRole::Player, "$|k|9|", -1, -1, true, false},
        {"the other seat a person's", 2, DominoRole::Player, "$|k|5|", 1, -1, false, false},
        {"a seat two players have not", 2, DominoRole::Player, "$|k|6|", -1, -1, false, false},
        {"a watcher's request at the host", 2, DominoRole::Host, "$|i|3|", -1, -1, false, true},
        {"a watcher's request at the player", 2, DominoRole::Player, "$|i|3|", -1, -1, true, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        Make(r.players, r.role, false);
        game->m_bSeatHuman.fill(false);
        game->m_bSeatReady.fill(false);
        Dealt(0);
        const std::vector<std::string> sent = Feed(r.text);
        for (int s = 1; s < r.players; ++s) {
            EXPECT_EQ(game->m_bSeatHuman[DominoIx(s)], s == r.personOf) << s;
            EXPECT_EQ(game->m_bSeatReady[DominoIx(s)], s == r.readyOf) << s;
        }
        EXPECT_EQ(ReportsNow(), r.reported ? 1u : 0u);
        EXPECT_EQ(WithPrefix(sent, "$|o|").size(), r.stateSent ? 1u : 0u);
    }
}

// ---- seats asked for, given, refused and left ----------------------------------------------------

TEST_F(DominoWire, TheTwoPlayerHostGivesRefusesOrForgetsTheComputersSeat) {
    Make(2, DominoRole::Host, false);
    answer = IDOK;
    auto sent = Feed("$|p|Ann|1500|");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("Computer2"), std::string::npos);
    EXPECT_NE(boxes[0].find("Ann / "), std::string::npos);
    EXPECT_TRUE(game->m_bSeatHuman[1]);
    EXPECT_EQ(game->m_Name[2], "Ann");
    ASSERT_EQ(WithPrefix(sent, "$|").size(), 2u);
    EXPECT_EQ(WithPrefix(sent, "$|")[0], "$|j|" + game->JoinerStateList() + "|");
    EXPECT_EQ(WithPrefix(sent, "$|")[1], "$|y|");
    // Its player leaves: the computer has the seat again.
    Feed("$|g|Ann|");
    EXPECT_FALSE(game->m_bSeatHuman[1]);
    EXPECT_EQ(game->m_Name[2], "Computer2");

    // Refused twice running: the second time he is offered for the ignore list.
    boxes.clear();
    answer = IDCANCEL;
    sent = Feed("$|p|Bob|1400|");
    EXPECT_EQ(WithPrefix(sent, "$|"), std::vector<std::string>{"$|s|0|"});
    Feed("$|p|Bob|1400|");
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_NE(boxes[2].find("Bob"), std::string::npos);
    EXPECT_FALSE(game->m_bSeatHuman[1]);

    // Who held the seat when the match began is taken back without a question.
    boxes.clear();
    game->m_strMatchName[2] = "Dan";
    sent = Feed("$|p|Dan|1200|");
    EXPECT_EQ(boxes, std::vector<std::string>{"ok"});
    EXPECT_TRUE(game->m_bSeatHuman[1]);
    EXPECT_EQ(WithPrefix(sent, "$|j|").size(), 1u);
    Feed("$|g|Dan|");

    // The asker leaves while the question is open: no answer goes out.
    boxes.clear();
    answer = IDOK;
    onBox = [this] { static_cast<CDomino2Players*>(game)->OnUserLeft("Cid"); };
    sent = Feed("$|p|Cid|1300|");
    // Only the leave's notice that the deal runs on.
    EXPECT_EQ(WithPrefix(sent, "$|"), std::vector<std::string>{"$|y|"});
    EXPECT_FALSE(game->m_bSeatHuman[1]);
    EXPECT_EQ(game->m_Name[2], "Computer2");
}

TEST_F(DominoWire, ThePlayerWhoseHostLeavesRunsTheTableAgainstTheComputer) {
    Make(2, DominoRole::Player);
    game->m_Name[2] = "Hal";
    Dealt(1);
    const auto sent = Feed("$|g|Hal|");
    EXPECT_TRUE(game->m_TableCreator);
    EXPECT_FALSE(game->m_bSeatHuman[1]);
    EXPECT_EQ(game->m_Name[2], "Computer2");
    EXPECT_EQ(WithPrefix(sent, "$|"), std::vector<std::string>{"$|y|"});
    ASSERT_EQ(boxes.size(), 1u);
    // Its computer now plays the seat on turn.
    game->PlayStep();
    EXPECT_EQ(game->m_SeatOnTurn, 0);
    EXPECT_EQ(game->m_nLineCount, 2);
}

// The host on turn when the last person beside it leaves: its clock stops and must not stay drawn.
TEST(DominoSeats, TheHostsClockIsRepaintedAwayWhenItsLastPersonLeaves) {
    for (int players : {2, 4}) {
        DominoFakeHost h(players, 21);
        CDomino& d = *h.d;
        d.m_Name[2] = "Ann";
        d.m_bSeatHuman[1] = true;
        d.m_SeatOnTurn = 0;
        h.view.painted.clear();
        if (players == 4)
            static_cast<CDomino4Players&>(d).OnUserLeft("Ann");
        else
            static_cast<CDomino2Players&>(d).OnUserLeft("Ann");
        EXPECT_FALSE(d.AnotherPersonSeated()) << players;
        EXPECT_TRUE(h.view.Painted(CRect(628, 475, 780, 505))) << players << " players";
    }
}

TEST_F(DominoWire, TheFourPlayerHostAnswersWhileTheAskerWaitsAndSeatsHimWhenTheServerDoes) {
    Make(4, DominoRole::Host, false);
    game->m_Name = {"", "me", "Computer2", "Computer3", "Computer4"};
    answer = IDOK;
    auto sent = Feed("$|p|Ann|3|");
    EXPECT_EQ(WithPrefix(sent, "$"), (std::vector<std::string>{"$|s|3|1|", "$t|3|Computer4|me|Computer2|"}));
    EXPECT_TRUE(game->m_bSeatJoined[3]);
    EXPECT_FALSE(game->m_bSeatHuman[2]); // the computer plays on until the deal's end
    // The server seats him at the deal's end: the host deals to him from the next deal.
    game->m_nHandCount[0] = 0;
    Feed("$|k|6|");
    EXPECT_TRUE(game->m_bSeatHuman[2]);
    EXPECT_EQ(game->m_Name[3], "Ann");
    EXPECT_FALSE(game->m_bSeatJoined[3]);

    // Seated once this host has dealt on: the computer plays that deal out, he the next.
    Dealt(0);
    Feed("$|p|Bea|4|");
    Feed("$|k|7|$|o|7|");
    EXPECT_FALSE(game->m_bSeatHuman[3]);
    EXPECT_EQ(game->m_Name[4], "Computer4");
    game->m_bDealEndDone = true;
    link.sent.clear();
    game->StartHostDeal();
    EXPECT_TRUE(game->m_bSeatHuman[3]);
    EXPECT_EQ(game->m_Name[4], "Bea");
    EXPECT_EQ(WithPrefix(link.sent, "$|i|").size(), 1u);
    EXPECT_EQ(WithPrefix(link.sent, "$i").size(), 24u);
    game->m_bSeatHuman[3] = false;

    // An accepted person who leaves before he is seated frees the seat; one who asks and leaves
    // while the question is open is not answered.
    Feed("$|p|Bob|2|");
    EXPECT_TRUE(game->m_bSeatJoined[2]);
    boxes.clear();
    Feed("$|g|Bob|");
    EXPECT_FALSE(game->m_bSeatJoined[2]);
    EXPECT_EQ(boxes.size(), 1u);
    onBox = [this] { static_cast<CDomino4Players*>(game)->OnUserLeft("Cid"); };
    sent = Feed("$|p|Cid|4|");
    EXPECT_TRUE(WithPrefix(sent, "$").empty());
    EXPECT_FALSE(game->m_bSeatJoined[4]);
}

} // namespace
