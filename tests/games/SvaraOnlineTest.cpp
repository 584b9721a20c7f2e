// The Svara table on the wire: what the host sends, byte for byte (the rotated decks, the table
// state in the receiver's numbering, the snapshot); each received letter where it lands; a letter
// one field short waits whole; every hostile message is reported and changes nothing.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "games/svara/Svara.h"
#include "tests/games/GameWireFixture.h"
#include "tests/support/Index.h"
#include "tests/support/ServerRelay.h"

namespace {

// The deck in pack order, 107..414.
void PackOrder(CSvara& g) {
    for (int k = 1; k <= 32; ++k)
        g.m_cardCode[U(k)] = svara::CardOfIndex(k);
}

std::string Slots(std::initializer_list<std::pair<int, int>> runs, const CSvara& g) {
    std::string out;
    for (const auto& [from, to] : runs)
        for (int k = from; k <= to; ++k)
            out += std::to_string(g.m_cardCode[U(k)]);
    return out;
}

std::string Snapshot(const CSvara& g) {
    std::ostringstream o;
    for (int s = 1; s <= g.m_PlayerCount; ++s)
        o << g.m_Name[U(s)] << ":" << g.m_money[U(s)] << ":" << g.m_seatState[U(s)] << ":"
          << g.m_controller[U(s)] << g.m_SeatDone[U(s)] << g.m_seatRemote[U(s)] << g.m_seatChanged[U(s)]
          << g.m_seatNewName[U(s)] << g.m_inHand[U(s)] << g.m_paid[U(s)] << ":" << g.m_bet[U(s)] << ";";
    for (int k = 1; k <= 32; ++k)
        o << g.m_cardCode[U(k)] << ",";
    o << g.m_phase << "/" << g.m_dealer << "/" << g.m_SeatOnTurn << "/" << g.m_lastActor << "/" << g.m_pot
      << "/" << g.m_toCall << "/" << g.m_TableCreator << g.m_Watching << g.m_seated << g.m_lateJoiner
      << g.m_stateRequested << g.m_seatRequested << "|" << g.GetQueuedText();
    return o.str();
}

// A four-seat table seen from seat 1: ann at 2, the computer at 3, bob at 4; a hand in the betting.
void Seat(CSvara& g, int seats) {
    g.m_Online = true;
    g.m_local = false;
    g.m_PlayerCount = seats;
    g.m_SoundOn = 0;
    g.m_RunBox = [](const std::string&, bool) { return IDOK; };
    g.m_Name[1] = "me";
    for (int s = 2; s <= 10; ++s)
        g.m_Name[U(s)] = "Computer" + std::to_string(s);
    if (seats >= 4) g.m_Name[2] = "ann", g.m_Name[4] = "bob";
    for (int s = 1; s <= seats; ++s) {
        g.m_seatState[U(s)] = 3;
        g.m_money[U(s)] = 100.0f + static_cast<float>(s);
        g.m_bet[U(s)] = 0;
        g.m_inHand[U(s)] = true;
        g.m_paid[U(s)] = true;
        g.m_seatPresent[U(s)] = true;
        g.m_seatChanged[U(s)] = false;
        g.m_seatNewName[U(s)].clear();
        const bool person = s == 1 || g.m_Name[U(s)].rfind("Computer", 0) != 0;
        g.m_controller[U(s)] = s == 1 ? 1 : person ? 3 : 2;
        g.m_seatRemote[U(s)] = s > 1 && person;
        g.m_SeatDone[U(s)] = !g.m_seatRemote[U(s)];
    }
    g.m_ante = 1;
    g.m_baseStake = 1;
    g.m_buyIn = 100;
    g.m_minMoney = 100;
    g.m_accountChips = 1000;
    g.m_phase = 2;
    g.m_dealer = 1;
    g.m_SeatOnTurn = 2;
    g.m_lastActor = 1;
    g.m_pot = 4;
    g.m_toCall = 0;
    g.m_TableCreator = false;
    g.m_Watching = false;
    g.m_seated = true;
    g.m_lateJoiner = false;
    g.m_stateRequested = false;
    g.m_seatRequested = false;
    PackOrder(g);
}

class SvaraWire : public GameWire<CSvara> {
protected:
    void SetUp() override {
        GameWire::SetUp();
        ASSERT_NO_FATAL_FAILURE(Open("Svara", std::make_unique<CSvara>()));
        Seat(*game, 4);
    }
};

TEST_F(SvaraWire, TheHostSendsEachPersonHisRotatedDeckAndTheDealer) {
    game->m_TableCreator = true;
    game->m_dealer = 3;
    game->SendHands();
    game->SendDealMessages();
    game->SendSeatMoney(); // nobody asked for the table yet
    EXPECT_EQ(Games(), (std::vector<std::string>{"$|c|2|" + Slots({{4, 12}, {1, 3}, {13, 32}}, *game) + "|",
                                                 "$|c|4|" + Slots({{10, 12}, {1, 9}, {13, 32}}, *game) + "|",
                                                 "$|i|3|"}));
    // Receiver 3 of four: its slots 7..12 first, then 1..6, then the undealt rest.
    EXPECT_EQ(game->DeckFor(3), Slots({{7, 12}, {1, 6}, {13, 32}}, *game));
    // Once the server asked for the table: the watchers' deck in the host's order, and their stacks.
    link.sent.clear();
    game->m_stateRequested = true;
    game->m_seatRemote[2] = game->m_seatRemote[4] = false;
    game->SendHands();
    game->SendSeatMoney();
    game->AdmitWaitingPlayers();
    EXPECT_EQ(Games(),
              (std::vector<std::string>{"$|c|1|" + Slots({{1, 32}}, *game) + "|",
                                        "$|a|1|m|101.00?102.00?103.00?104.00?|", "$|a|1|s|3?3?3?3?|"}));
}

TEST_F(SvaraWire, TheHostStartsWithTheDecksAndTheDealerAndEveryClientTakesTheSameAnteTurn) {
    game->m_TableCreator = true;
    game->m_phase = -1;
    game->m_dealer = 2;
    game->m_money[3] = 100.5f; // holds no more than the ante and the minimum: the turn passes it by
    for (int s = 1; s <= 4; ++s)
        game->m_paid[U(s)] = false;
    game->StartOnlineTable();
    const std::vector<std::string> sent = link.sent;
    ASSERT_EQ(sent.size(), 7u);
    EXPECT_EQ(sent[0], "F|");
    EXPECT_EQ(sent[1], "C|2|ann|");
    EXPECT_EQ(sent[2], "C|4|bob|");
    EXPECT_EQ(sent[3], "G|");
    EXPECT_EQ(sent[4].rfind("$|c|2|", 0), 0u);
    EXPECT_EQ(sent[5].rfind("$|c|4|", 0), 0u);
    EXPECT_EQ(sent[6], "$|i|2|");
    EXPECT_EQ(game->m_phase, 0);
    EXPECT_EQ(game->m_SeatOnTurn, 3);
    // A client that receives the deck and that dealer finds the same seat on turn.
    CSvara other;
    Seat(other, 4);
    other.SetView(view);
    for (int s = 1; s <= 4; ++s)
        other.m_paid[U(s)] = false;
    other.m_money[3] = 100.5f;
    other.m_phase = 0;
    other.m_dealer = 2;
    other.TakeFirstAnteTurn();
    EXPECT_EQ(other.m_SeatOnTurn, game->m_SeatOnTurn);
}

TEST_F(SvaraWire, TheTableStateIsInTheReceiversNumberingAndLandsWhole) {
    // Three seats: the host "Player1" admits the person who took its seat 2 during hand 4.
    Seat(*game, 3);
    game->m_TableCreator = true;
    game->m_Name[1] = "Player1";
    game->m_Name[3] = "Computer3";
    game->m_phase = 6;
    game->m_SeatOnTurn = 3;
    game->m_lastActor = 3;
    game->m_dealer = 1;
    game->m_pot = 0;
    game->m_labelSeat = 3;
    game->m_labelAction = 7;
    game->m_labelShown = false;
    game->m_handNumber = 4;
    game->m_chipsSeat = 11;
    game->m_MoveItem = 0;
    game->m_money[3] = 95.5f;
    game->m_money[1] = 104.5f;
    game->m_handTotal[3] = game->m_handTotal[1] = 4.5f;
    game->m_inHand[3] = false;
    game->m_seatChanged[2] = true;
    game->m_seatNewName[2] = "kim";
    game->m_seatNewMoney[2] = 250;
    game->AdmitWaitingPlayers();
    const std::string wire = "$|a|2|i|6?2?3?2?0.00?0?0?0?0?0?0?2?7?0.00?4?11?0?3?95.50?0.00?4.50?1?0??0?0.00?"
                             "Computer3?3?104.50?0.00?4.50?1?1??0?0.00?Player1?|";
    EXPECT_EQ(Games(), (std::vector<std::string>{wire}));
    // He sits down at the host with the stack the server named for him.
    EXPECT_EQ(game->m_Name[2], "kim");
    EXPECT_FLOAT_EQ(game->m_money[2], 250.0f);
    EXPECT_EQ(game->m_seatState[2], 2);
    EXPECT_TRUE(game->m_seatRemote[2]);
    EXPECT_FALSE(game->m_SeatDone[2]);
    // His client, admitted during the hand, takes the table as the host sees it from his seat.
    Seat(*game, 3);
    game->m_lateJoiner = true;
    game->m_phase = -2;
    game->m_SeatDone[2] = false;
    Feed(serverrelay::Relayed("Svara", wire, 1, 2, false, 1, false, 3));
    EXPECT_EQ(Reports(), 0u);
    EXPECT_EQ(game->m_Name[2], "Computer2");
    EXPECT_TRUE(game->m_SeatDone[2]);
    EXPECT_EQ(game->m_controller[2], 2);
    EXPECT_EQ(game->m_Name[3], "Player1");
    EXPECT_EQ(game->m_controller[3], 3);
    EXPECT_FLOAT_EQ(game->m_money[2], 95.5f);
    EXPECT_FLOAT_EQ(game->m_money[3], 104.5f);
    EXPECT_FALSE(game->m_inHand[2]);
    EXPECT_EQ(game->m_phase, 6);
    EXPECT_EQ(game->m_SeatOnTurn, 2);
    EXPECT_EQ(game->m_dealer, 3);
    EXPECT_EQ(game->m_handNumber, 4);
    EXPECT_EQ(game->m_chipsSeat, 11);
    // A seated client that was not admitted late reads it and drops it.
    Seat(*game, 3);
    const std::string before = Snapshot(*game);
    Feed(serverrelay::Relayed("Svara", wire, 1, 2, false, 1, false, 3));
    EXPECT_EQ(Snapshot(*game), before);
}

// A person takes seat 3 while a hand runs (the server tells the host at once, the others as the
// host seats him): the host, a player and a watcher all leave that hand to the seat's computer and
// its chips, and seat him at the same next deal with the stack the server named. The hand may end
// in a svara first, and a watcher may have taken the host's table while the host had only noted him.
TEST_F(SvaraWire, EveryClientSeatsALateComerAtTheHostsDealWithTheServersStack) {
    enum class At { Host, Player, Watcher };
    std::string deck;
    for (int k = 32; k >= 1; --k)
        deck += std::to_string(svara::CardOfIndex(k));
    const std::string taken = "$|e|kim|3|900.00|";
    // The host's table while it has noted him: what a watcher's snapshot takes.
    Seat(*game, 4);
    game->m_TableCreator = true;
    Feed(taken);
    const std::string noted = game->TableSnapshotText();
    // The host's deck as a player at table seat 2 or a watcher hears it.
    const auto dealt = [&](At at) {
        const bool watcher = at == At::Watcher;
        return serverrelay::Relayed("Svara", std::string("$|c|") + (watcher ? "1" : "2") + "|" + deck + "|",
                                    1, watcher ? 1 : 2, watcher, 1, false, 4);
    };
    // The hand's end at each client: the host admits and deals, the others hear of him and the deck.
    const auto nextHand = [&](At at) {
        if (at == At::Host) {
            game->AdmitWaitingPlayers();
            game->NewHand();
            return;
        }
        game->m_phase = 7;
        Feed(taken + dealt(at));
    };
    const auto computerSits = [&](const char* what) {
        EXPECT_EQ(game->m_Name[3], "Computer3") << what;
        EXPECT_FLOAT_EQ(game->m_money[3], 103.0f) << what;
        EXPECT_EQ(game->m_controller[3], 2) << what;
    };
    struct Case {
        const char* what;
        At at;
        bool svara;    // the hand ends in a tie and is played again first
        bool snapshot; // a watcher took the host's table meanwhile
    };
    const std::vector<Case> cases = {
        {"the host", At::Host, false, false},
        {"the host, after a svara", At::Host, true, false},
        {"a player", At::Player, false, false},
        {"a player, after a svara", At::Player, true, false},
        {"a watcher", At::Watcher, false, false},
        {"a watcher with the host's snapshot, after a svara", At::Watcher, true, true},
    };
    for (const Case& c : cases) {
        Seat(*game, 4);
        game->m_TableCreator = c.at == At::Host;
        game->m_Watching = c.at == At::Watcher;
        game->m_seated = c.at != At::Watcher;
        game->ClearMessages();
        if (c.at == At::Host) Feed(taken);
        if (c.snapshot) {
            Feed(serverrelay::Relayed("Svara", "$|z|5|" + noted + "|", 1, 1, true, 1, false, 4));
            EXPECT_FALSE(game->m_seatChanged[3]) << c.what; // the note carries no stack
        }
        computerSits(c.what);
        if (c.svara) {
            for (int s = 1; s <= 4; ++s)
                game->m_paid[U(s)] = s <= 2;
            game->NewHand();
            if (c.at != At::Host) Feed(dealt(c.at));
            computerSits(c.what);
            // The host still knows whom to seat after the replay.
            EXPECT_EQ(game->m_seatChanged[3], c.at == At::Host) << c.what;
        }
        nextHand(c.at);
        EXPECT_EQ(Reports(), 0u) << c.what;
        EXPECT_EQ(game->m_Name[3], "kim") << c.what;
        EXPECT_FLOAT_EQ(game->m_money[3], 900.0f) << c.what;
        EXPECT_EQ(game->m_seatState[3], 3) << c.what;
        EXPECT_EQ(game->m_controller[3], 3) << c.what;
        EXPECT_TRUE(game->m_seatRemote[3]) << c.what;
        EXPECT_FALSE(game->m_seatChanged[3]) << c.what;
        EXPECT_FLOAT_EQ(game->m_money[2], 102.0f) << c.what;
        EXPECT_FLOAT_EQ(game->m_money[4], 104.0f) << c.what;
    }
    // Wherever a non-host's new hand seats a noted person (before a late joiner's table state), he
    // sits with his stack too, not under the computer's.
    Seat(*game, 4);
    game->m_phase = 7;
    Feed(taken);
    game->NewHand();
    EXPECT_EQ(game->m_Name[3], "kim");
    EXPECT_FLOAT_EQ(game->m_money[3], 900.0f);
    EXPECT_EQ(game->m_seatState[3], 3);
}

// At ten seats of the longest names and large stacks, with every bet on, the host's table state
// and snapshot still fit the server's rows: a longer one would reach nobody.
TEST_F(SvaraWire, TheStatesOfAFullTablePassTheServersRows) {
    Seat(*game, 10);
    for (int s = 1; s <= 10; ++s) {
        game->m_Name[U(s)] = "Abcdefghijk" + std::to_string(s % 10);
        game->m_money[U(s)] = 9999999.99f;
        game->m_bet[U(s)] = 999999.99f;
        game->m_handTotal[U(s)] = 999999.99f;
    }
    game->m_pot = 9999999.99f;
    const std::string snapshot = "$|z|3|" + game->TableSnapshotText() + "|";
    EXPECT_FALSE(serverrelay::Relayed("Svara", snapshot, 1, 1, true, 1, false, 10).empty())
        << snapshot.size();
    for (int s = 2; s <= 10; ++s) {
        const std::string state = "$|a|" + std::to_string(s) + "|i|" + game->TableStateText(s) + "|";
        EXPECT_FALSE(serverrelay::Relayed("Svara", state, 1, s, false, 1, false, 10).empty())
            << "seat " << s << ": " << state.size();
    }
}

TEST_F(SvaraWire, TheSnapshotCarriesTheHeadTheSeatsAndTheCardsAndAWatcherTakesItWhole) {
    game->m_phase = 2;
    game->m_SeatOnTurn = 4;
    game->m_dealer = 1;
    game->m_lastActor = 3;
    game->m_pot = 12.5f;
    game->m_labelShown = true;
    game->m_labelSeat = 3;
    game->m_labelAction = 7;
    game->m_labelAmount = 0;
    game->m_moneyQuestionAsked = false;
    game->m_handNumber = 5;
    game->m_chipsSeat = 0;
    game->m_MoveItem = 0;
    game->m_bet[2] = 3;
    game->m_inHand[3] = false;
    Feed("$|u|3|");
    EXPECT_TRUE(game->m_stateRequested);
    ASSERT_EQ(Games().size(), 1u);
    const std::string answer = Games()[0];
    EXPECT_EQ(answer.rfind("$|z|3|2?4?1?3?12.50?0?0?0?0?1?0?3?7?0.00?5?0?0?", 0), 0u) << answer;
    std::size_t items = 0;
    for (const char c : answer)
        items += c == '?';
    EXPECT_EQ(items, 17u + 10u * 4u + 32u + 3u + 2u * 4u);
    // A watcher of the same table takes it: seats, stacks, bets and cards as the answering client held them.
    Seat(*game, 4);
    game->m_Watching = true;
    game->m_seated = false;
    for (int k = 1; k <= 32; ++k)
        game->m_cardCode[U(k)] = 0;
    game->m_money[2] = 5;
    Feed(serverrelay::Relayed("Svara", answer, 1, 1, true, 1, false, 4));
    EXPECT_EQ(Reports(), 0u);
    EXPECT_EQ(game->m_phase, 2);
    EXPECT_EQ(game->m_SeatOnTurn, 4);
    EXPECT_FLOAT_EQ(game->m_pot, 12.5f);
    EXPECT_FLOAT_EQ(game->m_money[2], 102.0f);
    EXPECT_FLOAT_EQ(game->m_bet[2], 3.0f);
    EXPECT_FALSE(game->m_inHand[3]);
    EXPECT_TRUE(game->m_labelShown);
    EXPECT_EQ(game->m_handNumber, 5);
    for (int k = 1; k <= 32; ++k)
        EXPECT_EQ(game->m_cardCode[U(k)], svara::CardOfIndex(k)) << k;
}

TEST_F(SvaraWire, EachLetterLandsWhereItBelongs) {
    // Actions are queued for the betting step: the code, the seat in two digits, the amount.
    game->m_SeatOnTurn = 3;
    Feed(serverrelay::Relayed("Svara", "$|f|6|1", 2, 1, false, 1, false, 4) +
         serverrelay::Relayed("Svara", "$|g|3|15.00|1", 2, 1, false, 1, false, 4));
    EXPECT_EQ(game->PopMessage(), "602");
    EXPECT_EQ(game->PopMessage(), "30215.00");
    EXPECT_EQ(table::QueuedAction('4', 10, "0.00"), "4100.00");
    // Before the start a person sits at once at every client, with the stack the server names.
    game->m_phase = -1;
    Feed("$|e|zed|3|1000.00|");
    EXPECT_EQ(game->m_Name[3], "zed");
    EXPECT_EQ(game->m_controller[3], 3);
    EXPECT_FLOAT_EQ(game->m_money[3], 1000.0f);
    // While a hand runs every client only notes him; the host seats him before the next hand.
    Seat(*game, 4);
    Feed("$|e|kim|3|900.00|");
    EXPECT_EQ(game->m_Name[3], "Computer3");
    EXPECT_FLOAT_EQ(game->m_money[3], 103.0f);
    EXPECT_TRUE(game->m_seatChanged[3]);
    EXPECT_EQ(game->m_seatNewName[3], "kim");
    // A leaver: a seat in the running hand stays in it and the computer plays it on.
    Feed("$|g|bob|");
    EXPECT_EQ(game->m_Name[4], "Computer4");
    EXPECT_EQ(game->m_seatState[4], 3);
    EXPECT_EQ(game->m_controller[4], 2);
    EXPECT_TRUE(game->m_SeatDone[4]);
    // The noted person leaves before he sat down.
    Feed("$|g|kim|");
    EXPECT_FALSE(game->m_seatChanged[3]);
    EXPECT_EQ(Reports(), 0u);
    // Nobody of that name, and a letter nobody knows.
    const auto sent = Feed("$|g|nobody|$|w|");
    EXPECT_EQ(
        WithPrefix(sent, "Y|Razpadane na vrazkata s niakoi ot igrachite - ne e nameren takav usernobody|")
            .size(),
        1u);
    EXPECT_EQ(WithPrefix(sent, "Y|Izpusnato e saobshtenie!View : $w|").size(), 1u);
    // The host hears a seat is done with its hand; the host flag makes this client the host.
    Seat(*game, 4);
    game->m_TableCreator = true;
    game->m_SeatDone[2] = false;
    Feed("$|j|2|");
    EXPECT_TRUE(game->m_SeatDone[2]);
    Seat(*game, 4);
    game->m_Watching = true;
    game->m_lateJoiner = true;
    Feed("$|l|1|");
    EXPECT_TRUE(game->m_TableCreator);
    EXPECT_FALSE(game->m_Watching);
    EXPECT_FALSE(game->m_lateJoiner);
    EXPECT_TRUE(game->m_seatRemote[2]);
    EXPECT_EQ(game->m_controller[3], 2);
    // A deck: the cards in the receiver's slots, the ante phase; a queued action waits for its
    // seat's turn.
    Seat(*game, 4);
    game->m_phase = 6;
    game->QueueMessage("604");
    std::string deck;
    for (int k = 32; k >= 1; --k)
        deck += std::to_string(svara::CardOfIndex(k));
    Feed("$|d|" + deck + "|");
    EXPECT_EQ(game->m_phase, 0);
    EXPECT_EQ(game->m_cardCode[1], 414);
    EXPECT_EQ(game->m_cardCode[32], 107);
    EXPECT_EQ(game->GetQueuedText(), "604");
    EXPECT_EQ(Reports(), 0u);
}

enum class At { Player, Host, Watcher };

// The table seat of the receiver, of ann and of bob (four seats, the host at table seat 1). The
// host and a watcher see the table as it is: ann at 2, the computer at 3, bob at 4. A player at
// table seat 2 sees ann (table seat 3) at his 2, the host's computer (4) at his 3, the host bob at his 4.
struct FourSeats {
    int receiver, ann, bob;
};
FourSeats TableOf(At at) {
    return at == At::Player ? FourSeats{2, 3, 1} : FourSeats{1, 2, 4};
}

// What the receiver hears of `sent` from the client at table seat `from`.
std::string RelayedTo(At at, int from, const std::string& sent) {
    return serverrelay::Relayed("Svara", sent, from, TableOf(at).receiver, at == At::Watcher, 1, false, 4);
}

// Who may move the seat on turn, alike at the host, a player and a watcher: an action waits for its
// seat's turn and is taken there when the turn offers it; none is taken for a seat the receiver
// plays itself (its own, the host's computers).
TEST_F(SvaraWire, EveryReceiverTakesAnActionOnlyAtItsSeatsTurn) {
    enum Who { Ann, Bob, Host, Nobody }; // Nobody: a text the server never delivers, as it arrives
    struct Case {
        const char* what;
        At at;
        std::vector<std::pair<Who, std::string>> messages; // as the senders' clients send them
        std::size_t reports;
        std::string queued;   // left waiting
        int turn;             // on turn afterwards
        std::size_t sent = 0; // the receiver's own moves (the host's computer's)
    };
    const std::vector<Case> cases = {
        {"ann folds on her turn", At::Player, {{Ann, "$|f|6|1"}}, 0, "", 3},
        {"ann folds on her turn, at the host (its computer acts at the next step)",
         At::Host,
         {{Ann, "$|f|6|1"}},
         0,
         "",
         3},
        {"ann folds on her turn, at a watcher", At::Watcher, {{Ann, "$|f|6|1"}}, 0, "", 3},
        {"bob's fold before his turn", At::Player, {{Bob, "$|f|6|1"}}, 0, "604", 2},
        {"bob's fold before his turn, at the host", At::Host, {{Bob, "$|f|6|1"}}, 0, "604", 2},
        {"the computer's bet before its turn", At::Watcher, {{Host, "$|g|3|2.00|3"}}, 0, "3032.00", 2},
        {"the host's fold before its turn, at a watcher", At::Watcher, {{Host, "$|f|6|1"}}, 0, "601", 2},
        {"an action for the host's computer, at the host", At::Host, {{Nobody, "$|f|6|3|"}}, 1, "", 2},
        // His own move back with none of his on its way: the copy is logged only.
        {"the player's own raise back unasked", At::Player, {{Nobody, "$|h|5|2.00|01|"}}, 0, "", 2},
        {"ann's ante in the betting", At::Host, {{Ann, "$|f|0|1"}}, 1, "", 2},
        {"ann's blind decline in the betting", At::Player, {{Ann, "$|f|1|1"}}, 1, "", 2},
        {"ann's blind decline in the betting, at a watcher", At::Watcher, {{Ann, "$|f|1|1"}}, 1, "", 2},
        {"ann's bet twice: the second waits for her next turn",
         At::Player,
         {{Ann, "$|g|3|2.00|1"}, {Ann, "$|g|3|2.00|1"}},
         0,
         "3022.00",
         3},
        {"ann's fold and her ante: the ante waits, the computer moves",
         At::Host,
         {{Ann, "$|f|6|1"}, {Ann, "$|f|0|1"}},
         0,
         "002",
         4,
         1},
    };
    for (const Case& c : cases) {
        Seat(*game, 4);
        game->m_TableCreator = c.at == At::Host;
        game->m_Watching = c.at == At::Watcher;
        game->m_seated = c.at != At::Watcher;
        game->m_chipsMoving = false; // the last case's chips have landed
        game->ClearMessages();
        link.sent.clear();
        const FourSeats t = TableOf(c.at);
        std::string text;
        for (const auto& [who, sent] : c.messages)
            text += who == Nobody ? sent : RelayedTo(c.at, who == Ann ? t.ann : who == Bob ? t.bob : 1, sent);
        Feed(text);
        EXPECT_EQ(Reports(), c.reports) << c.what;
        EXPECT_EQ(game->GetQueuedText(), c.queued) << c.what;
        EXPECT_EQ(game->m_SeatOnTurn, c.turn) << c.what;
        EXPECT_EQ(Games().size(), c.sent) << c.what; // nothing received goes out again
    }
    // The watchers' stacks before a hand leave the actions waiting for their seats as they were.
    Seat(*game, 4);
    game->m_Watching = true;
    game->m_seated = false;
    game->m_chipsMoving = false;
    game->ClearMessages();
    Feed(RelayedTo(At::Watcher, 4, "$|f|6|1") + RelayedTo(At::Watcher, 1, "$|a|1|m|1.00?2.00?3.00?4.00?|"));
    EXPECT_FLOAT_EQ(game->m_money[4], 4.0f);
    EXPECT_EQ(game->GetQueuedText(), "604");
}

// The host's time-out fold for ann's seat and her own bet may cross: every receiver (the host by
// the echo, a player, a watcher, and the person whose seat it is) takes whichever the server put
// first, at her turn, and never the other: the stale fold meets her next turn with more to match
// and is refused there. Nobody sends the host's move on. The person's own table, where his bet
// went first, goes back to his turn when the fold comes before his bet is back.
TEST_F(SvaraWire, TheHostsTimeOutFoldAndTheSeatsOwnBetAreTakenInTheServersOrder) {
    enum class Who { Host, Player, Watcher, Own };
    for (const Who who : {Who::Host, Who::Player, Who::Watcher, Who::Own})
        for (const bool foldFirst : {true, false}) {
            const std::string what =
                std::to_string(static_cast<int>(who)) + (foldFirst ? " fold first" : " bet first");
            Seat(*game, 4);
            game->m_TableCreator = who == Who::Host;
            game->m_Watching = who == Who::Watcher;
            game->m_seated = who != Who::Watcher;
            game->m_chipsMoving = false;
            game->ClearMessages();
            // The person on turn: ann at table seat 2 (the player at table seat 2 sees her, at table
            // seat 3, at his 2), or the receiver himself at table seat 2.
            const int seat = who == Who::Own ? 1 : 2;
            const int table = who == Who::Player ? 3 : 2;
            const int to = who == Who::Host || who == Who::Watcher ? 1 : 2;
            game->m_SeatOnTurn = seat;
            const auto relayed = [&](int from, const std::string& text) {
                return serverrelay::Relayed("Svara", text, from, to, who == Who::Watcher, 1, false, 4);
            };
            const std::string fold = relayed(1, "$|m|" + std::to_string(table) + "|6|2|0.00|");
            ASSERT_FALSE(fold.empty()) << what;
            // At his own table the bet comes back to him at its place.
            const std::string bet = relayed(table, "$|g|3|2.00|1");
            ASSERT_FALSE(bet.empty()) << what;
            link.sent.clear();
            const float money = game->m_money[U(seat)];
            if (who == Who::Own) game->Bet(1, 2.0f);
            Feed(foldFirst ? fold + bet : bet + fold);
            EXPECT_EQ(game->m_inHand[U(seat)], !foldFirst) << what;
            EXPECT_FLOAT_EQ(game->m_bet[U(seat)], foldFirst ? 0.0f : 2.0f) << what;
            EXPECT_FLOAT_EQ(game->m_money[U(seat)], foldFirst ? money : money - 2) << what;
            EXPECT_NE(game->m_SeatOnTurn, seat) << what;
            EXPECT_TRUE(WithPrefix(link.sent, "$|f|6|").empty()) << what;
            EXPECT_EQ(Reports(), 0u) << what;
            if (foldFirst) continue;
            // Her next turn, with 4 to match: the stale fold is refused there.
            game->m_toCall = 4;
            game->m_SeatOnTurn = seat;
            game->m_chipsMoving = game->m_Moving = false;
            link.sent.clear();
            game->BiddingStep();
            EXPECT_TRUE(game->m_inHand[U(seat)]) << what;
            EXPECT_EQ(Reports(), 1u) << what;
            EXPECT_EQ(game->GetQueuedText(), "") << what;
        }
}

// The host counts a person's turn and his word after the hand beyond the turn's limit: a turn
// that runs out sends his time-out fold, taken only when it comes back; the word after the hand
// changes nothing but the count; the third time-out in a row takes the seat.
TEST_F(SvaraWire, TheHostsClockFoldsASilentPersonAndTakesHisSeatAtTheThirdTimeOut) {
    game->m_TableCreator = true;
    game->m_chipsMoving = false;
    game->m_TurnLimit = 3;
    game->m_SeatClock.SetGrace(1);
    EXPECT_TRUE(ClockTicks(3).empty());
    EXPECT_EQ(ClockTicks(1), std::vector<std::string>{"$|m|2|6|2|0.00|"});
    EXPECT_TRUE(game->m_inHand[2]) << "taken only in the server's order";
    Feed(serverrelay::Relayed("Svara", "$|m|2|6|2|0.00|", 1, 1, false, 1, false, 4));
    EXPECT_FALSE(game->m_inHand[2]);
    // The hand is over and ann's word that she settled it does not come.
    game->m_phase = 6;
    game->m_handOver = true;
    game->m_SeatActive[2] = game->m_SeatActive[4] = 1;
    game->m_SeatDone[2] = false;
    game->m_SeatDone[4] = true;
    EXPECT_TRUE(ClockTicks(4).empty()) << "the second time-out changes nothing but the count";
    EXPECT_EQ(game->m_SeatClock.Timeouts(2), 2);
    EXPECT_EQ(ClockTicks(4), std::vector<std::string>{"$|x|ann|"});
}

// Whatever order the seats' actions come in, every receiver ends with the same table.
TEST_F(SvaraWire, TheSeatsActionsInAnyOrderGiveOneTable) {
    for (const bool watching : {false, true}) {
        // Seen from a player at table seat 2 and from a watcher.
        const At at = watching ? At::Watcher : At::Player;
        const FourSeats t = TableOf(at);
        const std::string ann = RelayedTo(at, t.ann, "$|g|3|2.00|1"),
                          computer = RelayedTo(at, 1, watching ? "$|g|4|0.00|3" : "$|g|4|0.00|4"),
                          bob = RelayedTo(at, t.bob, "$|g|4|0.00|1");
        std::vector<std::string> tables;
        for (const auto& order :
             {std::vector<std::string>{ann, computer, bob}, {bob, computer, ann}, {computer, bob, ann}}) {
            Seat(*game, 4);
            game->m_Watching = watching;
            game->m_seated = !watching;
            game->m_chipsMoving = false;
            game->ClearMessages();
            for (const std::string& m : order)
                Feed(m);
            for (int i = 0; i < 20000 && game->m_SeatOnTurn != 1; ++i) {
                game->GameFlowStep();
                game->BiddingStep();
            }
            tables.push_back(Snapshot(*game));
        }
        EXPECT_EQ(tables[1], tables[0]) << watching;
        EXPECT_EQ(tables[2], tables[0]) << watching;
        EXPECT_NE(tables[0].find("|"), std::string::npos);
        EXPECT_FLOAT_EQ(game->m_bet[4], 2.0f) << watching;
        EXPECT_EQ(game->GetQueuedText(), "") << watching;
    }
}

TEST_F(SvaraWire, ALetterOneFieldShortWaitsWholeAndIsReadOnceTheFieldCame) {
    struct Case {
        const char* letter;
        std::string fields; // every field but the last
        std::string last;
    };
    std::string deck;
    for (int k = 1; k <= 32; ++k)
        deck += std::to_string(svara::CardOfIndex(k));
    const std::vector<Case> cases = {
        {"a", "me|1.00|ann|2.00|Computer3|3.00|bob|", "4.00|"},
        {"b", "", "2|"},
        {"d", "", deck + "|"},
        {"e", "zed|3|", "5.00|"},
        {"f", "6|", "2|"},
        {"g", "", "ann|"},
        {"h", "3|15.00|", "02|"},
        {"i", "", "2|"},
        {"k", "m|", "1.00?2.00?3.00?4.00?|"},
        {"l", "", "0|"},
        {"q", "", "3|"},
        {"s", "2|", "ann|"},
        {"u", "", "7|"},
        {"v", "", "x?|"},
    };
    for (const Case& c : cases) {
        Seat(*game, 4);
        game->m_phase = c.letter == std::string("b") ? 0 : 2;
        const std::string before = Snapshot(*game);
        const std::string start = std::string("$|") + c.letter + "|";
        Feed(start + c.fields);
        EXPECT_EQ(Snapshot(*game), before) << c.letter;
        EXPECT_EQ(link.buffer, start + c.fields) << c.letter;
        EXPECT_EQ(Reports(), 0u) << c.letter;
        Feed(c.last);
        EXPECT_TRUE(link.buffer.empty()) << c.letter << ": " << link.buffer;
        link.buffer.clear();
    }
}

TEST_F(SvaraWire, HostileMessagesAreReportedAndChangeNothing) {
    CSvara host;
    Seat(host, 4);
    host.m_bet[2] = 3;
    const std::string table = host.TableSnapshotText();
    std::string twice = table;
    const std::string firstCards = "?107?108?";
    twice.replace(twice.find(firstCards), firstCards.size(), "?107?107?"); // a card twice
    const std::string state = host.TableStateText(2);
    std::string deck;
    for (int k = 1; k <= 32; ++k)
        deck += std::to_string(svara::CardOfIndex(k));
    std::string doubled = deck;
    doubled.replace(0, 3, "108");
    std::string outside = deck;
    outside.replace(0, 3, "115");
    struct Case {
        const char* what;
        std::string message;
        bool watching = false, host = false, late = false;
        int phase = 2;
    };
    const std::vector<Case> cases = {
        {"no dealer", "$|b|0|", false, false, false, 0},
        {"a fifth seat as dealer", "$|b|5|", false, false, false, 0},
        {"a dealer of letters", "$|b|x|", false, false, false, 0},
        {"a dealer with a blank", "$|b|1 |", false, false, false, 0},
        {"a dealer in the betting", "$|b|2|"},
        {"an action of no code", "$|f|9|2|"},
        {"an action code of two characters", "$|f|66|2|"},
        {"an eleventh seat", "$|f|6|11|"},
        {"an amount not a number", "$|h|3|nan|02|"},
        {"a negative amount", "$|h|3|-5.00|02|"},
        {"an exponent", "$|h|3|1e3|02|"},
        {"three decimals", "$|h|3|12.505|02|"},
        {"an amount past the limit", "$|h|5|100.50|02|"},
        {"an empty amount", "$|h|3||02|"},
        {"an amount code without amount", "$|h|6|1.00|02|"},
        {"an action for the host's computer at the host", "$|f|6|3|", false, true},
        {"an action for the host's own seat at the host", "$|h|5|2.00|01|", false, true},
        {"a come-back of a seat in the hand", "$|i|2|"},
        {"a come-back of the computer", "$|i|3|"},
        {"a card twice in the deck", "$|d|" + doubled + "|"},
        {"a card outside the pack", "$|d|" + outside + "|"},
        {"a deck a card short", "$|d|" + deck.substr(3) + "|"},
        {"a deck of letters", "$|d|abc" + deck.substr(3) + "|"},
        {"the deck at the host", "$|d|" + deck + "|", false, true},
        {"a seat taker with a separator", "$|e|a?b|3|1.00|"},
        {"a seat taker of no stack", "$|e|zed|3|lots|"},
        {"a seat taken at seat 1", "$|e|zed|1|1.00|"},
        {"a seat list of an empty name", "$|a|me|1.00||2.00|Computer3|3.00|bob|4.00|"},
        {"a seat list of a bad stack", "$|a|me|1.00|ann|x|Computer3|3.00|bob|4.00|"},
        {"an end of hand at a client", "$|j|3|"},
        {"an end of hand of the host's seat", "$|j|1|", false, true},
        {"a host flag of nothing", "$|l|7|"},
        {"a snapshot of garbage", "$|v|garbage?more?|", true},
        {"a snapshot cut short", "$|v|" + table.substr(0, table.size() / 2) + "|", true},
        {"a snapshot with a card twice", "$|v|" + twice + "|", true},
        {"a snapshot with an item more", "$|v|" + table + "1?|", true},
        {"a snapshot at a player", "$|v|" + table + "|"},
        {"a table state cut short", "$|k|i|6?2?3?|", false, false, true},
        {"a table state with an item more", "$|k|i|" + state + "0?|", false, false, true},
        {"a table state with a phase of 9", "$|k|i|9" + state.substr(1) + "|", false, false, true},
        {"table data of no kind", "$|k|x|1?|", true},
        {"seat states of five seats", "$|k|s|3?3?3?3?3?|", true},
        {"a seat state of no kind", "$|k|s|3?9?3?3?|", true},
        {"stacks below zero", "$|k|m|1.00?-1.00?1.00?1.00?|", true},
        {"a snapshot request of no number", "$|u|abc|", false, true},
        {"a seat name of nothing", "$|s|2||"},
        {"a seat name of a twelfth seat", "$|s|12|zed|"},
    };
    for (const Case& c : cases) {
        Seat(*game, 4);
        game->m_Watching = c.watching;
        game->m_seated = !c.watching;
        game->m_TableCreator = c.host;
        game->m_lateJoiner = c.late;
        game->m_phase = c.phase;
        game->ClearMessages();
        const std::string before = Snapshot(*game);
        link.sent.clear();
        Feed(c.message);
        EXPECT_EQ(Reports(), 1u) << c.what;
        EXPECT_EQ(Snapshot(*game), before) << c.what;
        EXPECT_TRUE(link.buffer.empty()) << c.what << ": " << link.buffer;
        link.buffer.clear();
    }
}

// A refused snapshot names the item or check that failed, not one reason for all.
TEST_F(SvaraWire, ARefusedSnapshotNamesTheItemThatFailed) {
    CSvara host;
    Seat(host, 4);
    const std::string table = host.TableSnapshotText();
    // The record with its item `index` (from 0) replaced.
    const auto with = [&table](std::size_t index, const std::string& item) {
        std::size_t from = 0;
        for (std::size_t k = 0; k < index; ++k)
            from = table.find('?', from) + 1;
        return table.substr(0, from) + item + table.substr(table.find('?', from));
    };
    // 17 general items, 10 a seat, then the 32 cards: the first card is item 57.
    const std::string firstCard = std::to_string(svara::CardOfIndex(1));
    for (const auto& [bad, why] : {std::pair{with(0, "9"), "phase out of range"},
                                   std::pair{with(4, "x"), "pot out of range"},
                                   std::pair{with(17, "7"), "seat state out of range"},
                                   std::pair{with(18, "-1.00"), "seat chips out of range"},
                                   std::pair{with(57, "115"), "card out of range"},
                                   std::pair{with(58, firstCard), "a card twice"},
                                   std::pair{table + "1?", "items after the table"}}) {
        Seat(*game, 4);
        game->m_Watching = true;
        game->m_seated = false;
        const std::string before = Snapshot(*game);
        link.sent.clear();
        Feed("$|v|" + bad + "|");
        EXPECT_EQ(WithPrefix(link.sent, "Y|Svara table state refused: " + std::string(why)).size(), 1u)
            << why << ": " << (link.sent.empty() ? std::string("nothing sent") : link.sent.back());
        EXPECT_EQ(Snapshot(*game), before) << why;
    }
}

} // namespace
