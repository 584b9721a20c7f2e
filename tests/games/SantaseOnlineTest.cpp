// The Schnapsen table on the wire: what the host sends, byte for byte; a deal received by a player
// and by a watcher; letters that arrive in pieces wait whole; hostile messages change nothing; a
// received card is held to the rules; the table state carries a running deal to a watcher.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "games/santase/Santase.h"
#include "online/Dlg432Players.h"
#include "platform/testkit/TestKit.h"
#include "res/Resources.h"
#include "support/FakeLink.h"
#include "tests/games/GameWireFixture.h"
#include "tests/support/ServerRelay.h"
#include "tests/view/FrameFixture.h"
#include "view/PlenvoView.h"

namespace {

// The pack in deal codes, trump (slot 24) of suit 4.
std::vector<int> Pack() {
    std::vector<int> c;
    for (int suit = 1; suit <= 4; ++suit)
        for (int i = 1; i <= 6; ++i) c.push_back(suit * 10 + i);
    return c;
}

std::string DealText(const std::vector<int>& cards) {
    std::string s;
    for (const int c : cards) s += "$|c|" + std::to_string(c) + "|";
    return s;
}

std::string Snapshot(const CSantase& g) {
    std::ostringstream o;
    for (int s = 1; s <= 2; ++s) o << g.m_Name[s] << "," << g.m_SeatPerson[s] << g.m_SeatReady[s] << ";";
    o << g.m_SeatTakeover[2] << g.m_TakeoverName[2] << "|";
    for (int k = 1; k <= 24; ++k) o << g.m_Hand[k] << ",";
    o << "|" << g.m_SeatOnTurn << g.m_TrickLeader << g.m_Dealer << g.m_Phase << g.m_ClosedBy << g.m_HandSize
      << g.m_TableCard[1] << "/" << g.m_TableCard[2] << "|" << g.m_TableCreator << g.m_WatchersPresent
      << "|" << g.GetQueuedText() << "|" << g.m_DlgRezultat.m_nGamePoints1
      << ":" << g.m_DlgRezultat.m_nGamePoints2 << "|" << g.m_DlgRezultat.m_nDealPoints1 << ":"
      << g.m_DlgRezultat.m_nDealPoints2;
    return o.str();
}

class SantaseWire : public GameWire<CSantase> {
protected:
    void SetUp() override {
        GameWire::SetUp();
        ASSERT_NO_FATAL_FAILURE(Open("Santase", std::make_unique<CSantase>()));
        game->m_Name[1] = "me";
        game->m_Name[2] = "host";
        game->m_SoundOn = 0;
    }
    // A player that received the pack of Pack() and was dealt it out: phase 2, seat 1 first hand.
    void DealtPlayer(bool watching = false) {
        game->m_Watching = watching;
        game->StartOnline(false);
        game->m_AnimationStep = 1000;
        Feed("$|b|1|" + DealText(Pack()));
        for (int k = 0; k < 300 && game->m_Phase < 2; ++k) game->GameFlowStep();
        ASSERT_EQ(game->m_Phase, 2);
    }
};

TEST_F(SantaseWire, TheHostSendsTheDealForTheReceiversSide) {
    game->m_Name[2] = "Computer2";
    game->StartOnline(true);
    game->m_HandSize = 6;
    const std::vector<int> cards = Pack();
    for (int k = 1; k <= 24; ++k) game->m_Hand[k] = cards[k - 1];
    link.sent.clear();
    game->m_SeatOnTurn = 1;
    game->SendDealMessages();
    game->m_SeatOnTurn = 2;
    game->SendDealMessages();
    game->SendHands();
    std::vector<std::string> expected = {"$|b|2|", "$|b|1|"};
    for (const int first : {7, 1, 13})
        for (int k = first; k < (first == 13 ? 25 : first + 6); ++k)
            expected.push_back("$|c|" + std::to_string(cards[k - 1]) + "|");
    EXPECT_EQ(link.sent, expected);
    EXPECT_FALSE(game->m_SeatReady[2]);
}

TEST_F(SantaseWire, ThePlayersOwnMovesGoOutAsTheirHandPositions) {
    DealtPlayer();
    link.sent.clear();
    game->m_TricksPlayed = 1;
    game->m_TrickLeader = game->m_SeatOnTurn = 1;
    game->m_Hand[24] = 103;
    // Seat 1 holds no trump nine here (the pack's trump suit 4 sorts last): a click on the trump
    // card closes the talon, and the third card goes as "3"; each with its turn, two cards played.
    ASSERT_FALSE(game->HasTrumpNine(1));
    game->ClickTrumpCard();
    const int third = game->m_Hand[3];
    game->PlayCard(3);
    EXPECT_EQ(link.sent, (std::vector<std::string>{"$|d|2|", "$|k|3|2|"}));
    EXPECT_EQ(game->m_TableCard[1], third);
    EXPECT_EQ(game->m_ClosedBy, 1);
}

TEST_F(SantaseWire, AClickOnTheTrumpCardWaitsWhileADrawOrAnExchangeIsUnderWay) {
    DealtPlayer();
    game->m_TricksPlayed = 1;
    game->m_TrickLeader = game->m_SeatOnTurn = 1;
    game->m_Hand[24] = 103;
    ASSERT_FALSE(game->HasTrumpNine(1));
    const CPoint trump(santase::kTrumpHome.x + 1, santase::kTrumpHome.y + 1);
    struct Busy {
        bool moving;
        int draw, exchange;
    };
    // Closing in the middle of a draw would leave the second draw undone for good.
    for (const Busy b : {Busy{true, 1, 0}, Busy{false, 10, 0}, Busy{true, 0, 2}, Busy{true, 0, 0}}) {
        SCOPED_TRACE(std::to_string(b.moving) + " " + std::to_string(b.draw) + " " + std::to_string(b.exchange));
        link.sent.clear();
        game->m_Moving = b.moving;
        game->m_DrawState = b.draw;
        game->m_ExchangeState = b.exchange;
        game->OnLButtonDown(trump);
        EXPECT_EQ(game->m_Phase, 2);
        EXPECT_EQ(game->m_ClosedBy, 0);
        EXPECT_TRUE(link.sent.empty());
    }
    game->m_Moving = false;
    game->m_DrawState = game->m_ExchangeState = 0;
    link.sent.clear();
    game->OnLButtonDown(trump);
    EXPECT_EQ(game->m_ClosedBy, 1);
    EXPECT_EQ(link.sent, (std::vector<std::string>{"$|d|2|"}));
}

TEST_F(SantaseWire, APlayerAndAWatcherFileTheDealInTheirOrders) {
    DealtPlayer();
    EXPECT_EQ(game->m_SeatOnTurn, 1);
    EXPECT_EQ(game->m_Contract, 4);
    std::multiset<int> seat1(game->m_Hand.begin() + 1, game->m_Hand.begin() + 7);
    EXPECT_EQ(seat1, (std::multiset<int>{11, 12, 13, 14, 15, 16})) << "the first six in play coding";
    // A 25th card belongs to no deal.
    const std::string before = Snapshot(*game);
    Feed("$|c|11|");
    EXPECT_EQ(Snapshot(*game), before);

    game->m_Watching = true;
    game->m_Phase = 2;
    Feed("$|b|1|");
    EXPECT_EQ(game->m_SeatOnTurn, 2) << "a watcher turns the seat back to the host's side";
    Feed(DealText(Pack()));
    EXPECT_EQ(game->m_Hand[7], 11);
    EXPECT_EQ(game->m_Hand[1], 21);
    EXPECT_EQ(game->m_Hand[24], 46);
    EXPECT_TRUE(game->m_Dealing);
}

TEST_F(SantaseWire, LettersCutInPiecesWait) {
    DealtPlayer();
    game->m_SeatOnTurn = 2;
    game->m_TrickLeader = 2;
    const int card = game->m_Hand[9];
    Feed("$|f|3|0|");
    EXPECT_EQ(game->m_TableCard[2], 0);
    Feed("2|");
    EXPECT_EQ(game->m_TableCard[2], card);

    Feed("$|r|4");
    EXPECT_EQ(game->m_DlgRezultat.m_nGamePoints1, 0);
    Feed("|7");
    EXPECT_EQ(game->m_DlgRezultat.m_nGamePoints1, 0);
    Feed("|");
    EXPECT_EQ(game->m_DlgRezultat.m_nGamePoints1, 4);
    EXPECT_EQ(game->m_DlgRezultat.m_nGamePoints2, 7);
}

TEST_F(SantaseWire, HostileMessagesChangeNothing) {
    DealtPlayer();
    game->m_SeatOnTurn = 2;
    game->m_TrickLeader = 2;
    const std::string before = Snapshot(*game);
    const char* const hostile[] = {
        "$|f|0|0|2|", "$|f|7|0|2|", "$|f|x|0|2|", "$|f|33333333333333333333|0|2|", "$|f|1|0|3|", "$|f|1|0|x|",
        "$|f|1|24|2|", "$|f|1|x|2|", "$|f|1|5|2|", "$|a|0|0|", "$|d|-1|2|", "$|r|-1|5|", "$|r|5|100000|",
        "$|j|Ann?Bob?2?|", "$|i|12|", "$|k|9|", "$|o|3|", "$|l|x|", "$|q|7|", "$|m|", "$|z|",
        "$|p|a|15|", "$|e|9|2|11|", "$|e|1|99|11|", "$|e|1|2|99|", "$|e|2|2|11|", "$|e|1|2|11|",
    };
    for (const char* h : hostile) {
        SCOPED_TRACE(h);
        Feed(h);
        game->PlayStep();
        EXPECT_EQ(Snapshot(*game), before);
    }
    // A deal start at the host would throw its own deal away.
    game->m_TableCreator = true;
    const std::string host = Snapshot(*game);
    Feed("$|b|1|");
    EXPECT_EQ(Snapshot(*game), host);
    EXPECT_EQ(Reports(), 1u);
}

TEST_F(SantaseWire, AWatcherTakesTheMovesThatCameWhileACardFlewAsSoonAsItLands) {
    DealtPlayer(true);
    ASSERT_EQ(game->m_SeatOnTurn, 2);
    // The other player leads and the host answers at once: the answer comes while the lead flies.
    Feed("$|f|1|0|2|$|f|1|1|1|");
    ASSERT_NE(game->m_TableCard[2], 0);
    ASSERT_EQ(game->m_TableCard[1], 0);
    for (int k = 0; k < 20 && game->m_TrickWinner == 0; ++k) game->GameFlowStep();
    EXPECT_NE(game->m_TableCard[1], 0) << "no card-release tick has come";
    EXPECT_NE(game->m_TrickWinner, 0);
    EXPECT_EQ(game->GetQueuedText(), "");
}

TEST_F(SantaseWire, AMoveIsTakenOnlyForTheSeatOnTurnFromTheClientThatMovesIt) {
    enum Role { Host, Player, Watcher };
    // A move a client sent (a card "$|k|", the exchange "$|a|", the close "$|d|", each in turn 2)
    // from its table seat, the host at seat 1; from 0: a text the server never delivers, as it arrives.
    struct Sent {
        int from;
        const char* text;
    };
    struct Case {
        const char* what;
        Role role;
        bool person2;  // a person holds seat 2 (the host's side)
        int onTurn;    // the seat to lead
        std::vector<Sent> moves;
        int played;    // the seat whose card went on the table, 0 none
        bool ownMove;  // the receiver then plays its own card
        std::size_t reports;
    };
    const Case cases[] = {
        {"player: the host's lead", Player, true, 2, {{1, "$|k|1|2|"}}, 2, false, 0},
        {"player: the host's lead of another turn", Player, true, 2, {{1, "$|k|1|0|"}}, 0, false, 1},
        {"player: the host out of turn, then the own card", Player, true, 1, {{1, "$|k|1|2|"}}, 0, true, 1},
        {"player: an own move that was never sent", Player, true, 2, {{0, "$|f|1|2|1|"}}, 0, false, 1},
        {"host: the person's lead", Host, true, 2, {{2, "$|k|1|2|"}}, 2, false, 0},
        {"host: the person's lead of an earlier turn", Host, true, 2, {{2, "$|k|1|1|"}}, 0, false, 1},
        {"host: its own card back", Host, true, 2, {{1, "$|k|1|2|"}}, 0, false, 0},
        {"host: seat 2 is the computer's", Host, false, 1, {{0, "$|f|1|2|2|"}}, 0, false, 1},
        {"host: the person out of turn, then the own card", Host, true, 1,
         {{2, "$|k|1|2|"}, {2, "$|a|2|"}, {2, "$|d|2|"}}, 0, true, 1},
        {"watcher: the host's lead", Watcher, true, 1, {{1, "$|k|1|2|"}}, 1, false, 0},
        {"watcher: the person for the host's seat", Watcher, true, 1, {{2, "$|k|1|2|"}}, 0, false, 1},
        {"watcher: an exchange out of turn", Watcher, true, 1, {{2, "$|a|2|"}}, 0, false, 1},
        {"watcher: out of turn, then the host's lead", Watcher, true, 1, {{2, "$|k|1|2|"}, {1, "$|k|2|2|"}}, 1,
         false, 1},
        {"watcher: the host for the person's seat", Watcher, true, 2, {{1, "$|k|1|2|"}}, 0, false, 1},
        {"watcher: the host for its computer", Watcher, false, 2, {{1, "$|k|1|2|"}}, 2, false, 0},
        {"watcher: the person's lead", Watcher, true, 2, {{2, "$|k|1|2|"}}, 2, false, 0},
        {"watcher: the person's lead of a later turn", Watcher, true, 2, {{2, "$|k|1|4|"}}, 0, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(Open("Santase", std::make_unique<CSantase>()));
        game->m_SoundOn = 0;
        ASSERT_NO_FATAL_FAILURE(DealtPlayer(c.role == Watcher));
        game->m_TableCreator = c.role == Host;
        game->m_SeatPerson[2] = c.person2;
        game->m_SeatOnTurn = game->m_TrickLeader = c.onTurn;
        game->m_TricksPlayed = 1;
        std::string moves;
        const int to = c.role == Host ? 1 : 2;
        for (const Sent& m : c.moves)
            moves += m.from == 0 ? m.text : serverrelay::Relayed("Santase", m.text, m.from, to, c.role == Watcher);
        Feed(moves);
        game->PlayStep();
        if (c.ownMove) game->PlayCard(1);
        EXPECT_EQ(game->m_TableCard[2] != 0, c.played == 2);
        EXPECT_EQ(game->m_TableCard[1] != 0, c.played == 1 || c.ownMove);
        EXPECT_EQ(game->GetQueuedText(), "");
        EXPECT_EQ(Reports(), c.reports);
    }
}

TEST_F(SantaseWire, AWatcherWhoComesWhileTheHostChoosesItsSeatsIsKeptInformed) {
    // The table is created but not started: the host's seat dialog is up.
    game->m_Name[1] = "host";
    game->m_Name[2] = "Computer2";
    ASSERT_TRUE(view->m_Dlg432Players);
    view->m_Dlg432Players->m_bOpen = true;
    EXPECT_EQ(WithPrefix(Feed("$|i|4|"), "$|o|"), (std::vector<std::string>{"$|o|4|host?Computer2?0?|"}));
    EXPECT_TRUE(game->m_WatchersPresent);
    view->m_Dlg432Players->m_bOpen = false;
    // Once it is closed, only the host answers.
    ASSERT_TRUE(view->SetGame("Santase", std::make_unique<CSantase>()));
    auto* player = view->GameAs<CSantase>();
    player->SetView(view);
    player->m_Online = true;
    EXPECT_TRUE(WithPrefix(Feed("$|i|5|"), "$|o|").empty());
    EXPECT_FALSE(player->m_WatchersPresent);
    EXPECT_EQ(Reports(), 1u);
}

TEST_F(SantaseWire, ADealThatIsNotThePackIsDroppedWhole) {
    game->StartOnline(false);
    std::vector<int> cards = Pack();
    cards[5] = cards[2]; // one card twice
    Feed("$|b|1|" + DealText(cards));
    for (int k = 1; k <= 24; ++k) EXPECT_EQ(game->m_Hand[k], 0);
    EXPECT_FALSE(game->m_Dealing);
    EXPECT_EQ(Reports(), 1u);
    Feed("$|b|2|" + DealText(Pack()));
    EXPECT_TRUE(game->m_Dealing) << "the next deal is taken";
    EXPECT_EQ(game->m_Hand[24], 46);
}

TEST_F(SantaseWire, AReceivedCardIsHeldToTheRules) {
    DealtPlayer();
    // The talon is closed and seat 1 leads the jack of suit 1: seat 2, holding the nine of that
    // suit, must follow with it.
    game->m_Phase = 3;
    game->m_ClosedBy = 1;
    game->m_Hand = {};
    game->m_HandSize = 2;
    game->m_Hand[1] = 12, game->m_Hand[2] = 13;
    game->m_Hand[7] = 11, game->m_Hand[8] = 21;
    game->m_TrickLeader = 1;
    game->m_SeatOnTurn = 1;
    game->PlayCard(1); // seat 1 leads 12, the jack
    for (int k = 0; k < 20 && game->m_Moving; ++k) game->GameFlowStep();
    ASSERT_EQ(game->m_SeatOnTurn, 2);
    Feed("$|f|2|1|2|"); // 21: must follow with 11
    EXPECT_EQ(game->m_TableCard[2], 0);
    EXPECT_EQ(Reports(), 1u);
    Feed("$|f|1|1|2|");
    EXPECT_EQ(game->m_TableCard[2], 11);
}

TEST_F(SantaseWire, TheTableStateCarriesARunningDealToAWatcher) {
    // The host's side: talon closed, no trump left in any hand, seat 2 led, one card on the table.
    CSantase host;
    host.m_SoundOn = 0;
    host.m_Name[1] = "Ann";
    host.m_Name[2] = "Bob";
    host.m_Phase = 3;
    host.m_ClosedBy = 2;
    host.m_Contract = 3;
    host.m_HandSize = 2;
    host.m_Hand[1] = 11, host.m_Hand[2] = 45;
    host.m_Hand[7] = 21, host.m_Hand[8] = 26;
    host.m_Hand[24] = 0;
    host.m_TricksPlayed = 4;
    host.m_TrickLeader = 2;
    host.m_SeatOnTurn = 1;
    host.m_TableCard[2] = 24;
    host.m_LedCard = 24;
    host.m_DlgRezultat.m_nDealPoints1 = 30;
    host.m_DlgRezultat.m_nDealPoints2 = 42;
    host.m_DlgRezultat.m_nGamePoints1 = 5;
    host.m_NoTrick[1] = true;
    host.m_NoTrick[2] = false;
    host.m_Dealer = 2;
    const std::string record = host.TableState();
    EXPECT_LT(record.size(), 500u);

    game->m_Watching = true;
    game->StartOnline(false);
    game->QueueMessage("4");
    Feed("$|j|" + record + "|");
    EXPECT_EQ(Reports(), 0u);
    EXPECT_EQ(game->m_Name[2], "Bob");
    EXPECT_EQ(game->m_Phase, 3);
    EXPECT_EQ(game->m_HandSize, 2);
    EXPECT_EQ(game->m_LedCard, 24);
    EXPECT_EQ(game->m_TableCard[2], 24);
    EXPECT_EQ(game->m_DlgRezultat.m_nDealPoints2, 42);
    EXPECT_EQ(game->m_DlgRezultat.m_nGamePoints1, 5);
    EXPECT_TRUE(game->m_NoTrick[1]);
    EXPECT_FALSE(game->m_NoTrick[2]);
    EXPECT_FALSE(game->HasMessage()) << "nothing queued before belongs to this table";
    // Play coding from the phase, though no trump is left to tell it.
    EXPECT_EQ(game->m_SlotPicture[2], &game->m_CardPicture[santase::PlayFace(45, 3)]);
    EXPECT_EQ(game->m_SlotPicture[34], &game->m_CardPicture[santase::PlayFace(24, 3)]);

    // A record with a card twice, or a value out of range, changes nothing.
    const std::string applied = Snapshot(*game);
    std::string twice = record;
    twice.replace(twice.find("?21?"), 4, "?11?");
    for (const std::string& bad : {twice, std::string("Ann?Bob?3?9?"), record.substr(0, record.size() / 2)}) {
        Feed("$|j|" + bad + "|");
        EXPECT_EQ(Snapshot(*game), applied);
    }
    EXPECT_EQ(Reports(), 1u);
}

// The host's time-out card for the person's seat travels through the server like the person's own
// card: whichever of the two the server put first is taken, by the host, the player and a watcher
// alike, and the other is refused. The player has played his own card either way: he knows where
// the server put it when its copy comes back.
TEST_F(SantaseWire, TheHostsTimeOutCardAndThePersonsOwnCardAreTakenInTheServersOrder) {
    using enum CrossingRole;
    for (const Crossing& c : kCrossings) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(Open("Santase", std::make_unique<CSantase>()));
        game->m_SoundOn = 0;
        ASSERT_NO_FATAL_FAILURE(DealtPlayer(c.role == Watcher));
        game->m_TableCreator = c.role == Host;
        game->m_SeatPerson[2] = true;
        // The person leads the second trick: seat 2 at the host and the watcher, seat 1 at his own.
        const int person = c.role == Player ? 1 : 2;
        game->m_SeatOnTurn = game->m_TrickLeader = person;
        game->m_TricksPlayed = 1;
        const int first = person == 2 ? 7 : 1;
        const int own = game->m_Hand[first], timedOut = game->m_Hand[first + 1];
        const std::string timeOut = "$|e|2|2|" + std::to_string(timedOut) + "|";
        const int to = c.role == Host ? 1 : 2;
        const std::string toHere = serverrelay::Relayed("Santase", timeOut, 1, to, c.role == Watcher);
        ASSERT_FALSE(toHere.empty());
        const std::string ownCard = serverrelay::Relayed("Santase", "$|k|1|2|", 2, to, c.role == Watcher);
        ASSERT_FALSE(ownCard.empty());
        if (c.role == Player) game->PlayCard(1);
        link.sent.clear();
        link.buffer += c.ownFirst ? ownCard + toHere : toHere + ownCard;
        view->ProcessIncoming();
        // The other of the two waits for the next seat on turn, which refuses it: the host's own
        // answer, or the host's at the others.
        for (int k = 0; k < 50 && game->m_Moving; ++k) game->GameFlowStep();
        game->PlayStep();
        if (c.role == Host) game->PlayCard(1);
        EXPECT_EQ(game->m_TableCard[person], c.ownFirst ? own : timedOut);
        EXPECT_EQ(game->GetQueuedText(), "");
        // The player's own card, put after the host's, comes back void: nobody took it.
        EXPECT_EQ(Reports(), c.role == Player && !c.ownFirst ? 0u : 1u);
        if (c.role != Host) {
            EXPECT_TRUE(WithPrefix(link.sent, "$|k|").empty());
        }
        EXPECT_FALSE(game->OwnMoveOnItsWay());
    }
}

// The host's time-out card for his seat came while a card still flew on his table: his click
// that follows plays the host's card, as the server's order has it, and sends nothing.
TEST_F(SantaseWire, AClickAfterTheHostsTimeOutCardForTheOwnSeatCamePlaysTheHostsCard) {
    DealtPlayer();
    game->m_SeatPerson[2] = true;
    ASSERT_EQ(game->m_SeatOnTurn, 1);
    const int timedOut = game->m_Hand[2];
    game->m_Moving = true;
    Feed(serverrelay::Relayed("Santase", "$|e|2|0|" + std::to_string(timedOut) + "|", 1, 2, false));
    ASSERT_EQ(game->m_TableCard[1], 0) << "it waits for the flight";
    game->m_Moving = false;
    link.sent.clear();
    game->PlayCard(1);
    EXPECT_EQ(game->m_TableCard[1], timedOut);
    EXPECT_TRUE(WithPrefix(link.sent, "$|k|").empty());
    EXPECT_EQ(Reports(), 0u);
}

// The person answered the host's lead and his card won the trick, was gathered and drew from the
// talon before the host's time-out card for that turn came, put first: his table goes back and
// takes the host's card, and ends as one that never played his own.
TEST_F(SantaseWire, APersonsOwnAnswerThatTheHostsTimeOutCardOvertookIsUndoneWithItsTrick) {
    const auto settle = [this] {
        for (int k = 0; k < 300; ++k) {
            game->GameFlowStep();
            game->GatherStep();
            game->PlayStep();
        }
    };
    // The host leads the first trick; `answer` is the player's own card, if he plays one.
    const auto toTheAnswer = [&](int answer) {
        ASSERT_NO_FATAL_FAILURE(Open("Santase", std::make_unique<CSantase>()));
        game->m_SoundOn = 0;
        ASSERT_NO_FATAL_FAILURE(DealtPlayer());
        game->m_SeatPerson[2] = true;
        game->m_SeatOnTurn = game->m_TrickLeader = 2;
        Feed(serverrelay::Relayed("Santase", "$|k|6|0|", 1, 2, false));
        settle();
        ASSERT_EQ(game->m_SeatOnTurn, 1);
        if (answer > 0) {
            game->PlayCard(answer);
            settle();
        }
    };
    const auto timeOut = [this] { return serverrelay::Relayed("Santase", "$|e|2|1|" + std::to_string(game->m_Hand[1]) + "|", 1, 2, false); };
    ASSERT_NO_FATAL_FAILURE(toTheAnswer(0));
    Feed(timeOut());
    settle();
    const std::string untouched = Snapshot(*game);
    ASSERT_EQ(game->m_TricksPlayed, 1);

    ASSERT_NO_FATAL_FAILURE(toTheAnswer(6));
    ASSERT_EQ(game->m_TricksPlayed, 1) << "his own answer's trick is whole here";
    ASSERT_TRUE(game->OwnMoveOnItsWay());
    link.sent.clear();
    // The host's card was made before his answer came there; its trick is the same turn.
    Feed(timeOut());
    settle();
    EXPECT_EQ(Snapshot(*game), untouched);
    Feed(serverrelay::Relayed("Santase", "$|k|6|1|", 2, 2, false));
    settle();
    EXPECT_EQ(Snapshot(*game), untouched);
    EXPECT_EQ(Reports(), 0u);
    EXPECT_TRUE(WithPrefix(link.sent, "$|k|").empty());
}

// The host counts the person's turn and his ready after a deal beyond their limits by the grace:
// his turn runs out into the host's time-out card, his ready only into the count, and the third
// time-out in a row takes his seat; a move or a ready of his own starts the run again.
TEST_F(SantaseWire, TheHostsClockOfThePersonPlaysHisTimeOutsAndTakesHisSeatAtTheThird) {
    DealtPlayer();
    game->m_TableCreator = true;
    game->m_SeatPerson[2] = true;
    game->m_Name[2] = "guest";
    game->m_TurnLimit = 3;
    game->m_TimeoutLimit = 3;
    game->m_SeatClock.SetGrace(1);
    game->m_SeatOnTurn = game->m_TrickLeader = 2;
    game->m_TricksPlayed = 1;
    const auto sentIn = [this](int ticks) {
        link.sent.clear();
        for (int k = 0; k < ticks; ++k) game->TurnClockTick();
        return WithPrefix(link.sent, "$|");
    };
    game->m_TurnCountdown = 3;
    const auto timeOut = [this] { return std::vector<std::string>{"$|e|2|2|" + std::to_string(game->m_Hand[7]) + "|"}; };
    EXPECT_TRUE(sentIn(3).empty());
    EXPECT_EQ(sentIn(1), timeOut());
    // His own card crossed it and came first: the count of his time-outs starts again.
    Feed(serverrelay::Relayed("Santase", "$|k|1|2|", 2, 1, false));
    ASSERT_NE(game->m_TableCard[2], 0);
    // The test's trick: he leads again.
    game->m_TableCard[2] = game->m_LedCard = 0;
    game->m_SeatOnTurn = 2;
    EXPECT_EQ(sentIn(4), timeOut());
    EXPECT_EQ(sentIn(4), timeOut());
    EXPECT_EQ(sentIn(4), std::vector<std::string>{"$|x|guest|"});
    EXPECT_EQ(game->m_TableCard[2], 0) << "nothing is taken before the server's order brings it";

    // After a deal: his ready counts the same, with nothing played for him.
    game->m_SeatClock.Follow(0);
    game->m_DealOver = true;
    game->m_SeatReady[2] = false;
    EXPECT_TRUE(sentIn(8).empty());
    Feed("$|h|");
    ASSERT_TRUE(game->m_SeatReady[2]);
    game->m_SeatReady[2] = false;
    EXPECT_TRUE(sentIn(8).empty()) << "his ready began the run again";
    EXPECT_EQ(sentIn(4), std::vector<std::string>{"$|x|guest|"});
    // A game's end waits for the winner box and the New Game question too.
    game->m_SeatClock.Follow(0);
    game->m_DlgRezultat.m_nGamePoints1 = 11;
    EXPECT_TRUE(sentIn(3 * 34 - 1).empty());
    EXPECT_EQ(sentIn(1), std::vector<std::string>{"$|x|guest|"});
}

// A watcher who came before the person sat down knows seat 2 only as the computer's name: the
// person's leaving hands the seat back all the same, and the host's moves for it are taken.
TEST_F(SantaseWire, AWatcherHandsSeat2BackWhenItsPersonLeavesThoughHeNeverHeardHisName) {
    DealtPlayer(true);
    game->m_Name[1] = "hoster";
    game->m_Name[2] = "Computer2";
    game->m_SeatPerson[2] = true;
    Feed("$|g|hoster|");
    EXPECT_TRUE(game->m_SeatPerson[2]) << "the host's name is not seat 2's";
    Feed("$|g|joiner|");
    EXPECT_FALSE(game->m_SeatPerson[2]);
    ASSERT_EQ(game->m_SeatOnTurn, 2);
    Feed(serverrelay::Relayed("Santase", "$|k|1|0|", 1, 2, true));
    EXPECT_NE(game->m_TableCard[2], 0);
}

} // namespace
