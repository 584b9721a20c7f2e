// Sergeant Major on the wire: what the host sends, byte for byte; a letter that arrives in pieces
// waits whole; hostile values change nothing; the table state and the score sheet reach a watcher
// whole; a seat handed back to the computer still gives its draw requests.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/Random.h"
#include "games/blato/Blato.h"
#include "platform/testkit/TestKit.h"
#include "res/Resources.h"
#include "support/FakeLink.h"
#include "tests/games/GameWireFixture.h"
#include "tests/support/ServerRelay.h"
#include "tests/view/FrameFixture.h"
#include "view/PlenvoView.h"

namespace {

std::string Snapshot(const CBlato& g) {
    std::ostringstream o;
    for (int s = 1; s <= 3; ++s) o << g.m_Name[s] << g.m_SeatPerson[s] << g.m_SeatReady[s] << g.m_TakeoverName[s] << ";";
    for (int k = 1; k <= 52; ++k) o << g.m_Hand[k] << ",";
    o << g.m_Phase << g.m_Dealer << g.m_SeatOnTurn << g.m_Contract << "|" << g.GetQueuedText() << "/"
      << g.GetQueuedText2() << "|";
    for (const auto& e : g.m_Exchange) o << e.first << ":" << e.second << ",";
    for (int t = 1; t <= 3; ++t)
        for (int s = 1; s <= 4; ++s)
            for (int v = 1; v <= 3; ++v) o << g.m_DrawRequest[t][s][v];
    for (int t = 1; t <= 3; ++t)
        for (int k = 0; k < 6; ++k) o << g.m_AnnounceUsed[t][k];
    o << g.m_MatchResultDlg.m_nTotal1 << ":" << g.m_MatchResultDlg.m_nTotal2 << ":" << g.m_MatchResultDlg.m_nTotal3;
    return o.str();
}

class BlatoWire : public GameWire<CBlato> {
protected:
    void SetUp() override {
        GameWire::SetUp();
        ASSERT_NO_FATAL_FAILURE(Open("Blato", std::make_unique<CBlato>(15)));
        game->m_Online = true;
        game->m_Name = {"", "me", "ann", "Computer3"};
        game->m_SoundOn = 0;
        game->m_RunDialog = [](CDialog&) { return IDOK; };
        game->m_RunBox = [](const std::string&, bool) { return IDOK; };
    }
};

TEST_F(BlatoWire, TheDealerGoesToEachReceiverInItsOwnNumbering) {
    game->m_TableCreator = true;
    game->m_SeatPerson[2] = game->m_SeatPerson[3] = true;
    game->m_WatchersPresent = true;
    const char* expected[4][3] = {{}, {"$|b|3|", "$|e|2|", "$|*|a|1|"}, {"$|b|1|", "$|e|3|", "$|*|a|2|"},
                                  {"$|b|2|", "$|e|1|", "$|*|a|3|"}};
    for (int d = 1; d <= 3; ++d) {
        link.sent.clear();
        game->m_Dealer = d;
        game->SendDealMessages();
        EXPECT_EQ(link.sent, (std::vector<std::string>{expected[d][0], expected[d][1], expected[d][2]})) << d;
    }
    link.sent.clear();
    game->m_SeatPerson[2] = game->m_SeatPerson[3] = game->m_WatchersPresent = false;
    game->SendDealMessages();
    EXPECT_TRUE(link.sent.empty());
}

TEST_F(BlatoWire, HandsGoToEachPersonOwnCardsFirst) {
    game->m_TableCreator = true;
    for (int k = 1; k <= 52; ++k) game->m_Hand[k] = ((k - 1) / 13 + 1) * 100 + (k - 1) % 13 + 2;
    game->m_SeatPerson[3] = true;
    game->m_SeatReady[3] = true;
    game->SendHands();
    ASSERT_EQ(link.sent.size(), 52u);
    EXPECT_EQ(link.sent[0], "$|f|" + std::to_string(game->m_Hand[33]) + "|");
    EXPECT_EQ(link.sent[16], "$|f|" + std::to_string(game->m_Hand[1]) + "|");
    EXPECT_EQ(link.sent[48], "$|f|" + std::to_string(game->m_Hand[49]) + "|");
    EXPECT_FALSE(game->m_SeatReady[3]);
}

TEST_F(BlatoWire, AClientTakesTheDealAndANewcomersFirstDealIsNoRedeal) {
    game->m_Announcement = 0; // a Pass seen before this client was seated must not count
    game->m_DealNumber = 0;
    Feed("$|b|2|");
    EXPECT_EQ(game->m_Dealer, 2);
    EXPECT_EQ(game->m_DealNumber, 1);
    std::string deal;
    for (int k = 1; k <= 52; ++k) deal += "$|c|" + std::to_string(((k - 1) / 13 + 1) * 100 + (k - 1) % 13 + 2) + "|";
    Feed(deal);
    EXPECT_TRUE(game->m_Dealing);
    EXPECT_EQ(game->m_Hand[52], 414);
    // A card for a full hand changes nothing.
    const std::string before = Snapshot(*game);
    Feed("$|c|102|");
    EXPECT_EQ(Snapshot(*game), before);
}

TEST_F(BlatoWire, ADealThatIsNoPermutationIsRefused) {
    Feed("$|b|1|$|c|102|$|c|102|$|c|999|$|c|1005|$|c|abc|$|c|103|");
    EXPECT_EQ(game->m_Hand[1], 102);
    EXPECT_EQ(game->m_Hand[2], 103);
    EXPECT_EQ(game->m_Hand[3], 0);
    EXPECT_EQ(Reports(), 4u);
    Feed("$|c|103|");
    EXPECT_EQ(Reports(), 1u);
}

TEST_F(BlatoWire, ASplitExchangePairWaitsWhole) {
    game->m_Dealer = 2;
    game->m_Hand[17] = 305;
    game->m_Hand[49] = 414;
    Feed("$|e|305|");
    EXPECT_EQ(game->m_Exchange[0].first, 0);
    Feed("414|");
    EXPECT_EQ(game->m_Exchange[0].first, 0) << "the sender is still to come";
    Feed("2|");
    EXPECT_EQ(game->m_Exchange[0], (std::pair<int, int>{305, 414}));
    Feed("$|e|-|7|2|");
    EXPECT_TRUE(game->m_TalonExchangeReceived);
}

// A client still dealing holds the contract in its queue and its hands plain: the dealer's
// exchange, coded in the contract's trumps, waits for it instead of being refused.
TEST_F(BlatoWire, AnExchangeThatOvertakesItsContractIsTakenOnceTheContractIs) {
    game->m_Dealer = 2;
    game->m_Hand[17] = 305;
    game->m_Hand[49] = 414;
    game->m_Moving = true; // the deal still flies: the contract stays queued
    Feed("$|d|3|2|");
    ASSERT_TRUE(game->HasMessage2());
    Feed("$|e|1005|414|2|$|e|-|-|2|");
    EXPECT_EQ(game->m_Exchange[0].first, 0);
    EXPECT_FALSE(game->m_TalonExchangeReceived);
    game->m_Moving = false;
    game->ApplyQueuedAnnouncement(2);
    EXPECT_EQ(game->m_Contract, 3);
    EXPECT_EQ(game->m_Exchange[0], (std::pair<int, int>{1005, 414}));
    EXPECT_TRUE(game->m_TalonExchangeReceived);
    EXPECT_EQ(Reports(), 0u);
    // No contract waits: a pair that matches nothing is refused at once, as before.
    Feed("$|e|1006|414|2|");
    EXPECT_EQ(Reports(), 1u);
}

// The dealer exchanges after the draws; a client that makes them on a later step of its own
// keeps the pair until then and takes it on the drawn hands (taken at once, the card the dealer
// drew was still in seat 1's hand: "talon exchange out of range", then the card not found).
TEST_F(BlatoWire, AnExchangeThatOvertakesTheDrawsIsTakenOnceTheyAreMade) {
    game->m_Dealer = 2;
    game->m_Contract = game->m_Announcement = 3;
    game->m_Phase = -15;
    game->m_PrevBalance = {0, 0, 2, 0};
    game->m_Hand[1] = 414;
    game->m_Hand[17] = 402;
    game->m_Hand[18] = 305;
    game->m_Hand[49] = 206;
    game->m_DrawRequest[2][4][1] = 1; // the dealer draws a spade from seat 1
    game->m_DrawRequestsKnown = {false, true, true, true};
    Feed("$|e|414|206|2|$|e|-|-|2|");
    EXPECT_EQ(game->m_Exchange[0].first, 0);
    EXPECT_FALSE(game->m_TalonExchangeReceived);
    game->ExecuteDrawRequestsOnline();
    EXPECT_EQ(game->m_Hand[17], 414);
    EXPECT_EQ(game->m_Hand[1], 402);
    EXPECT_EQ(game->m_Exchange[0], (std::pair<int, int>{414, 206}));
    EXPECT_TRUE(game->m_TalonExchangeReceived);
    EXPECT_EQ(Reports(), 0u);
}

TEST_F(BlatoWire, HostileValuesChangeNothingAndAreReported) {
    game->m_Dealer = 2;
    game->m_Contract = 3;
    game->m_Hand[17] = 305;
    game->m_Hand[49] = 414;
    const std::string before = Snapshot(*game);
    const char* hostile[] = {
        "$|d|6|2|",           // no announcement
        "$|d|12|2|",          // over-long
        "$|d|3|3|",           // not from the dealer (the computer's seat)
        "$|d|3|x|",           // no sender
        "$|e|306|414|2|",     // the dealer does not hold it
        "$|e|305|413|2|",     // not in the talon
        "$|e|305|414|1|",     // not from the dealer
        "$|f|77|2|",          // no card
        "$|f|12345|2|",       // over-long
        "$|f|305|4|",         // no sender
        "$|j|4|0|1|",         // seat out of range
        "$|j|1|6|1|",         // choice out of range
        "$|m|3|3|2|1|2|",     // the trump suit
        "$|m|3|3|3|1|2|",     // from itself
        "$|m|4|1|2|1|2|",     // no seat
        "$|m|3|1|2|0|2|",     // half an end mark
        "$|m|1|1|2|1|2|",     // the host for this player's seat
        "$|r|1|2|99|",        // a balance no deal gives
        "$|r|x|0|0|",         // no number
        "$|s|7|bob|",         // no seat
        "$|s|2|a\x01|",       // a control character
        "$|a|aVeryLongName1|", // longer than a name
        "$|b|4|",             // no seat
        "$|u|abc|",           // no watcher number
    };
    for (const char* h : hostile) {
        const auto sent = Feed(h);
        EXPECT_EQ(Snapshot(*game), before) << h;
        EXPECT_GE(WithPrefix(sent, "Y|").size(), 1u) << h;
        EXPECT_TRUE(link.buffer.empty()) << h;
    }
}

TEST_F(BlatoWire, AFollowSuitBreachIsReportedAndPlayed) {
    game->m_Phase = 5;
    game->m_Contract = 5;
    game->m_TrickLeader = 1;
    game->m_SeatOnTurn = 2;
    game->m_LedCard = game->m_TableCard[1] = 310;
    game->m_Hand[17] = 305;
    game->m_Hand[18] = 402;
    const auto sent = Feed("$|f|402|2|");
    EXPECT_EQ(game->m_TableCard[2], 402);
    EXPECT_EQ(WithPrefix(sent, "Y|NotAviablePuskaneNaKarta").size(), 1u);
}

TEST_F(BlatoWire, ACardIsTakenOnlyForTheSeatOnTurnFromTheClientThatMovesIt) {
    enum Role { Host, Player, Watcher };
    // A card a client sent ("$|k|" the host's, "$|l|" a person's) from its table seat; from 0: a
    // text the server never delivers, as it arrives.
    struct Sent {
        int from;
        const char* text;
    };
    struct Case {
        const char* what;
        Role role;
        int onTurn;
        std::vector<Sent> cards;
        int played; // the seat whose card went on the table, 0 none
        std::size_t reports;
    };
    // At the table the host holds seat 1, a person seat 2 and the computer seat 3; the player
    // sits at seat 3 of a table whose host's computer holds seat 2 (the host is then his seat 2).
    const Case cases[] = {
        {"host: the person's card", Host, 2, {{2, "$|l|305|"}}, 2, 0},
        {"host: the person for the computer, which plays its own", Host, 3, {{2, "$|l|302|"}}, 3, 1},
        {"host: the person out of turn", Host, 1, {{2, "$|l|305|"}}, 0, 0},
        {"player: the host's card", Player, 2, {{1, "$|k|305|"}}, 2, 0},
        {"player: the host for its computer", Player, 3, {{1, "$|k|302|"}}, 3, 0},
        {"player: a move from the own seat", Player, 2, {{0, "$|f|305|1|"}}, 0, 1},
        {"watcher: the host's card", Watcher, 1, {{1, "$|k|310|"}}, 1, 0},
        {"watcher: the person for the host", Watcher, 1, {{2, "$|l|310|"}}, 0, 1},
        {"watcher: the host for the person", Watcher, 2, {{1, "$|k|305|"}}, 0, 1},
        {"watcher: the person for the computer", Watcher, 3, {{2, "$|l|302|"}}, 0, 1},
        {"watcher: the host for its computer", Watcher, 3, {{1, "$|k|302|"}}, 3, 0},
        {"watcher: out of turn, then the right card", Watcher, 1, {{2, "$|l|310|"}, {1, "$|k|310|"}}, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(Open("Blato", std::make_unique<CBlato>(15)));
        game->m_Online = true;
        game->m_SoundOn = 0;
        game->m_TableCreator = c.role == Host;
        game->m_Watching = c.role == Watcher;
        game->m_Name = {"", "me", c.role == Player ? "host" : "ann", "Computer3"};
        game->m_SeatPerson = {false, true, true, false};
        game->m_Phase = 5;
        game->m_Contract = 5;
        game->m_TrickLeader = game->m_SeatOnTurn = c.onTurn;
        game->m_Hand[1] = 310;
        game->m_Hand[17] = 305;
        game->m_Hand[33] = 302;
        std::string cards;
        for (const Sent& card : c.cards) {
            const int to = c.role == Host ? 1 : 3;
            cards += card.from == 0
                         ? card.text
                         : serverrelay::Relayed("Blato", card.text, card.from, to, c.role == Watcher);
        }
        const auto sent = Feed(cards);
        for (int s = 1; s <= 3; ++s) EXPECT_EQ(game->m_TableCard[s] != 0, c.played == s) << s;
        EXPECT_EQ(WithPrefix(sent, "Y|").size(), c.reports);
    }
}

TEST_F(BlatoWire, ACardThatCameWhileAnotherFlewFollowsOnceItLands) {
    game->m_Watching = true;
    game->m_Phase = 5;
    game->m_Contract = 5;
    game->m_TrickLeader = game->m_SeatOnTurn = 1;
    game->m_Hand[1] = 310;
    game->m_Hand[17] = 305;
    game->m_Hand[33] = 302;
    Feed("$|f|310|1|$|f|305|2|");
    ASSERT_TRUE(game->m_Moving);
    EXPECT_EQ(game->m_TableCard[2], 0);
    // Only the flight steps run: no play step comes between.
    for (int i = 0; i < 1000 && game->m_TableCard[2] == 0; ++i) game->GameFlowStep();
    EXPECT_EQ(game->m_TableCard[1], 310);
    EXPECT_EQ(game->m_TableCard[2], 305);
    EXPECT_FALSE(game->HasMessage());
    // Nothing queued for the seat on turn: landing plays nothing.
    for (int i = 0; i < 1000 && game->m_Moving; ++i) game->GameFlowStep();
    EXPECT_EQ(game->m_TableCard[3], 0);
    EXPECT_EQ(game->m_SeatOnTurn, 3);
}

TEST_F(BlatoWire, TheTableStateCarriesTheWholeTableAndSheet) {
    rnd::Seed(12);
    CBlato host(21);
    host.m_Online = true;
    host.m_TableCreator = true;
    host.m_Name = {"", "hal", "ann", "Computer3"};
    host.StartOnline(true);
    host.m_Contract = 2;
    host.SortHands(1);
    host.m_Phase = 5;
    host.m_TrickLeader = 2;
    host.m_SeatOnTurn = 3;
    host.m_LedCard = host.m_TableCard[2] = host.m_Hand[17];
    host.m_Hand[17] = 0;
    // More deals than a 1000-character field would hold.
    for (int d = 0; d < 40; ++d) host.m_MatchResultDlg.AddDeal(d % 9 - 3, 1, -(d % 9 - 3) - 1);
    host.m_MatchResultDlg.ComputeTotals();
    const std::string record = host.TableStateRecord();
    EXPECT_GT(record.size(), 1000u);
    EXPECT_EQ(record.substr(record.size() - 2), "??");

    game->m_Watching = true;
    game->QueueMessage("305");
    // As the host answers a new watcher's request.
    Feed(serverrelay::Relayed("Blato", "$|z|7|" + record + "|", 1, 1, true));
    EXPECT_EQ(game->m_Name[1], "hal");
    EXPECT_EQ(game->m_Phase, 5);
    EXPECT_EQ(game->m_Contract, 2);
    EXPECT_EQ(game->m_SeatOnTurn, 3);
    EXPECT_EQ(game->m_TableCard[2], host.m_TableCard[2]);
    for (int k = 1; k <= 52; ++k) EXPECT_EQ(game->m_Hand[k], host.m_Hand[k]) << k;
    EXPECT_EQ(game->m_MatchResultDlg.FirstFreeSlot(), 40);
    EXPECT_EQ(game->m_MatchResultDlg.m_nTotal1, host.m_MatchResultDlg.m_nTotal1);
    EXPECT_EQ(game->m_MatchResultDlg.m_nTotal2, 40);
    EXPECT_FALSE(game->HasMessage());

    // A record cut short is refused whole.
    const std::string before = Snapshot(*game);
    Feed("$|v|" + record.substr(0, record.size() / 2) + "|");
    EXPECT_EQ(Snapshot(*game), before);
}

TEST_F(BlatoWire, AWatcherBeforeTheFirstDealGetsTheDealNotAStateWithoutADealer) {
    game->m_TableCreator = true;
    Feed("$|u|4|");
    EXPECT_TRUE(game->m_WatchersPresent);
    EXPECT_TRUE(WithPrefix(link.sent, "$|z|").empty());
    game->StartOnline(true);
    link.sent.clear();
    game->SendDealMessages();
    game->SendHands();
    EXPECT_EQ(WithPrefix(link.sent, "$|*|a|").size(), 1u);
    EXPECT_EQ(WithPrefix(link.sent, "$|j|").size(), 52u);
    // Once the game runs, a new watcher gets the table as it stands.
    const auto sent = Feed("$|u|5|");
    ASSERT_EQ(WithPrefix(sent, "$|z|5|").size(), 1u);
    const std::string message = WithPrefix(sent, "$|z|5|")[0];
    const int dealer = game->m_Dealer;
    ASSERT_NO_FATAL_FAILURE(Open("Blato", std::make_unique<CBlato>(15)));
    game->m_Online = true;
    game->m_Watching = true;
    Feed(serverrelay::Relayed("Blato", message, 1, 1, true));
    EXPECT_EQ(Reports(), 0u);
    EXPECT_EQ(game->m_Dealer, dealer);
}

TEST_F(BlatoWire, TheWatchersSheetIsSentWholeAndStartsOver) {
    game->m_TableCreator = true;
    game->m_MatchResultDlg.AddDeal(2, -1, -1);
    game->m_MatchResultDlg.AddDeal(-3, 0, 3);
    game->SendScoreHistory(1);
    const auto rows = WithPrefix(link.sent, "$|u|");
    EXPECT_EQ(rows, (std::vector<std::string>{"$|u|1|-|-|-|", "$|u|1|2|-1|-1|", "$|u|1|-3|0|3|"}));
    EXPECT_EQ(WithPrefix(link.sent, "$|h|").size(), 18u);

    // The watcher takes it: twice over it still holds the two deals once.
    CBlato& w = *game;
    w.m_TableCreator = false;
    w.m_Watching = true;
    w.m_MatchResultDlg.ClearScores();
    w.m_MatchResultDlg.AddDeal(5, 5, -10 + 1);
    for (int i = 0; i < 2; ++i) Feed("$|r|-|-|-|$|r|2|-1|-1|$|r|-3|0|3|");
    EXPECT_EQ(w.m_MatchResultDlg.FirstFreeSlot(), 2);
    EXPECT_EQ(w.m_MatchResultDlg.m_nTotal1, -1);
    EXPECT_EQ(w.m_MatchResultDlg.m_nTotal3, 2);
}

TEST_F(BlatoWire, APlayersDrawRequestsGoOutRenumberableAndArriveWithTheirEnd) {
    game->m_Contract = 2;
    game->m_DrawRequest[1][3][2] = 2;
    game->SendDrawRequests(1);
    EXPECT_EQ(link.sent, (std::vector<std::string>{"$|i|0|1|3|2|2|", "$|i|0|1|0|2|0|"}));
    EXPECT_TRUE(game->m_DrawRequestsKnown[1]);
    game->m_Phase = -15;
    // The computer's requests from the host (this player's seat 2); the host does not ask for
    // this player, nor the computer after its end.
    // The host is his seat 2 (he sits at table seat 3), the computer table seat 2.
    Feed(serverrelay::Relayed("Blato", "$|i|0|2|4|3|1|", 1, 3, false) +
         serverrelay::Relayed("Blato", "$|i|0|2|0|3|0|", 1, 3, false));
    EXPECT_EQ(game->m_DrawRequest[3][4][1], 1);
    EXPECT_TRUE(game->m_DrawRequestsKnown[3]);
    EXPECT_EQ(Reports(), 0u);
    const std::string before = Snapshot(*game);
    for (const char* h : {"$|m|1|4|2|1|2|", "$|m|3|1|1|1|2|", "$|m|3|4|1|1|3|"}) {
        SCOPED_TRACE(h);
        Feed(h);
        EXPECT_EQ(Snapshot(*game), before);
        EXPECT_EQ(Reports(), 1u);
    }
}

TEST_F(BlatoWire, ASeatBackToTheComputerGivesItsDrawRequests) {
    rnd::Seed(5);
    game->m_TableCreator = true;
    game->m_Name[2] = "ann";
    game->m_SeatPerson[2] = true;
    game->m_WatchersPresent = true;
    game->m_Phase = -15;
    game->m_Contract = 4;
    game->m_Announcement = 4;
    game->m_PrevBalance = {0, -2, 2, 0};
    for (int k = 0; k < 16; ++k) {
        game->m_Hand[1 + k] = 102 + k % 13 + (k / 13) * 100;
        game->m_Hand[17 + k] = 202 + k % 13 + (k / 13) * 100;
    }
    const auto sent = Feed("$|g|ann|");
    EXPECT_FALSE(game->m_SeatPerson[2]);
    EXPECT_EQ(game->m_Name[2], "Computer2");
    EXPECT_TRUE(game->m_DrawRequestsKnown[2]);
    const auto requests = WithPrefix(sent, "$|i|1|2|");
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.back(), "$|i|1|2|0|0|0|");
}

// The host's time-out card for a person's seat travels through the server like his own card:
// whichever of the two the server put first is taken by the host, the person and a watcher alike,
// and the other is refused once the next seat is on turn. The person played his card at once: it
// comes back to him at its place, and where the host's card came first his table goes back to
// before his own and takes the host's.
TEST_F(BlatoWire, TheHostsTimeOutCardAndThePersonsOwnCardAreTakenInTheServersOrder) {
    using enum CrossingRole;
    // The host holds seat 1, the person seat 2, the computer seat 3; the person sees the host at
    // his seat 3 and the computer at his seat 2. The person leads.
    for (const Crossing& c : kCrossings) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(Open("Blato", std::make_unique<CBlato>(15)));
        game->m_Online = true;
        game->m_SoundOn = 0;
        game->m_TableCreator = c.role == Host;
        game->m_Watching = c.role == Watcher;
        const bool player = c.role == Player;
        if (player) game->m_Name = {"", "me", "Computer2", "host"};
        else game->m_Name = {"", "host", "ann", "Computer3"};
        game->m_SeatPerson = {false, false, !player, false};
        game->m_Phase = 5;
        game->m_Contract = 5;
        const int person = player ? 1 : 2, computer = player ? 2 : 3, host = player ? 3 : 1;
        game->m_TrickLeader = game->m_SeatOnTurn = person;
        game->m_Hand[(person - 1) * 16 + 1] = 305;
        game->m_Hand[(person - 1) * 16 + 2] = 306;
        game->m_Hand[(computer - 1) * 16 + 1] = 302;
        game->m_Hand[(host - 1) * 16 + 1] = 310;
        const int to = c.role == Host ? 1 : 2;
        const std::string timeOut = serverrelay::Relayed("Blato", "$|o|2|0|306|", 1, to, c.role == Watcher);
        ASSERT_FALSE(timeOut.empty());
        const std::string own = serverrelay::Relayed("Blato", "$|l|305|", 2, to, c.role == Watcher);
        ASSERT_FALSE(own.empty());
        if (player) game->PlayOwnCard(1);
        link.sent.clear();
        link.buffer += c.ownFirst ? own + timeOut : timeOut + own;
        view->ProcessIncoming();
        for (int k = 0; k < 1000 && game->m_Moving; ++k) game->GameFlowStep();
        game->PlayStep();
        EXPECT_EQ(game->m_TableCard[person], c.ownFirst ? 305 : 306);
        EXPECT_EQ(game->GetQueuedText(), "");
        EXPECT_EQ(WithPrefix(link.sent, "Y|").size(), 1u);
        EXPECT_TRUE(WithPrefix(link.sent, "$|l|").empty()) << "the table has his card already";
        if (player) {
            EXPECT_EQ(game->m_Hand[1], c.ownFirst ? 306 : 305) << "the card he kept";
            EXPECT_EQ(game->m_SeatOnTurn, computer);
        }
    }
}

// The host counts a person's card beyond its limit by the grace and plays his time-out card; every
// other wait for a person's word it counts the same with the time of its boxes, plays nothing
// there, and takes the seat at the third time-out in a row.
TEST_F(BlatoWire, TheHostsClockCountsEveryWaitForAPersonAndTakesHisSeatAtTheThird) {
    game->m_TableCreator = true;
    game->m_Name = {"", "host", "ann", "Computer3"};
    game->m_SeatPerson = {false, false, true, false};
    game->m_TurnLimit = 3;
    game->m_TimeoutLimit = 3;
    game->m_SeatClock.SetGrace(1);
    game->m_Contract = 5;
    game->m_Dealer = 2;
    game->m_Hand[17] = 305;
    game->m_Hand[18] = 306;
    const auto sentIn = [this](int ticks) {
        link.sent.clear();
        for (int k = 0; k < ticks; ++k) {
            game->m_TurnCountdown = 0;
            game->TurnClockTick();
        }
        return WithPrefix(link.sent, "$|");
    };
    game->m_Phase = 5;
    game->m_TrickLeader = game->m_SeatOnTurn = 2;
    EXPECT_TRUE(sentIn(3).empty());
    EXPECT_EQ(sentIn(1), std::vector<std::string>{"$|o|2|0|305|"});
    // He played by himself since: his run of time-outs is over.
    game->m_SeatClock.ClearTimeouts(2);
    game->m_SeatOnTurn = 1;
    sentIn(1);

    struct Wait {
        const char* what;
        std::function<void()> set;
        int whole; // the limit and the grace
    };
    const Wait waits[] = {
        {"the dealer's announcement", [this] { game->m_Phase = 3; }, 4},
        {"a taker's draws",
         [this] {
             game->m_Phase = -15;
             game->m_Announcement = 1;
             game->m_PrevBalance[2] = 2;
         },
         4},
        {"the dealer's talon exchange", [this] { game->m_Phase = -10; }, 7},
        {"the ready after a Pass",
         [this] {
             game->m_Announcement = 0;
             game->m_SeatReady[2] = false;
         },
         4},
        {"the ready after a deal", [this] { game->m_Phase = 6; }, 4},
    };
    for (const Wait& w : waits) {
        SCOPED_TRACE(w.what);
        w.set();
        EXPECT_TRUE(sentIn(3 * w.whole - 1).empty());
        EXPECT_EQ(sentIn(1), std::vector<std::string>{"$|x|ann|"});
    }
    // His ready starts the run again.
    EXPECT_TRUE(sentIn(8).empty());
    Feed("$|h|");
    game->m_SeatReady[2] = false;
    EXPECT_TRUE(sentIn(8).empty());
    EXPECT_EQ(sentIn(4), std::vector<std::string>{"$|x|ann|"});
}

} // namespace
