// The poker table on the wire: what the host sends, byte for byte; the two snapshots in the
// receiver's numbering and back again; each received letter where it lands; a letter that arrives
// in pieces waits whole; every hostile message is reported and changes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "games/poker/Poker.h"
#include "tests/games/GameWireFixture.h"
#include "tests/support/Index.h"
#include "tests/support/ServerRelay.h"

namespace {

// The deck in pack order, 102..414.
void PackOrder(CPoker& g) {
    for (int k = 1; k <= 52; ++k)
        g.m_Hand[U(k)] = ((k - 1) / 13 + 1) * 100 + (k - 1) % 13 + 2;
}

std::string Fields(const std::string& items) {
    std::size_t n = 0;
    for (const char c : items)
        n += c == '?';
    return std::to_string(n);
}

std::string Snapshot(const CPoker& g) {
    std::ostringstream o;
    for (int s = 1; s <= g.m_PlayerCount; ++s)
        o << g.m_Name[U(s)] << ":" << g.m_Stack[U(s)] << ":" << g.m_SeatState[U(s)] << ":"
          << g.m_SeatKind[U(s)] << g.m_SeatDone[U(s)] << g.m_JoinPending[U(s)] << g.m_JoinName[U(s)]
          << g.m_InGame[U(s)] << ":" << g.m_Bet[U(s)] << ";";
    for (int k = 1; k <= 52; ++k)
        o << g.m_Hand[U(k)] << ",";
    o << g.m_Phase << "/" << g.m_Dealer << "/" << g.m_SeatOnTurn << "/" << g.m_LastActor << "/" << g.m_Pot
      << "/" << g.m_HighestBet << "/" << g.m_TableCreator << g.m_Watching << g.m_HasSeat << g.m_Newcomer
      << g.m_TableStateWanted << "|" << g.GetQueuedText() << "|" << g.m_AwaitingBuyIn;
    return o.str();
}

class PokerWire : public GameWire<CPoker> {
protected:
    void SetUp() override {
        GameWire::SetUp();
        ASSERT_NO_FATAL_FAILURE(Open("Poker", std::make_unique<CPoker>("Poker")));
        Seat(*game, 4);
    }
    // A four-seat table seen from seat 1: ann at 2, the computer at 3, bob at 4; a hand on the flop.
    static void Seat(CPoker& g, int seats) {
        g.m_Online = true;
        g.m_PlayerCount = seats;
        g.m_SoundOn = 0;
        g.m_RunBox = [](const std::string&, bool) { return IDOK; };
        g.m_Name[1] = "me";
        for (int s = 2; s <= seats; ++s)
            g.m_Name[U(s)] = "Computer" + std::to_string(s);
        if (seats >= 4) g.m_Name[2] = "ann", g.m_Name[4] = "bob";
        for (int s = 1; s <= seats; ++s) {
            g.m_SeatState[U(s)] = 3;
            g.m_Stack[U(s)] = 100.0f + static_cast<float>(s);
            g.m_InGame[U(s)] = true;
            g.m_SeatKind[U(s)] = s == 1 ? 1 : g.m_Name[U(s)].rfind("Computer", 0) == 0 ? 2 : 3;
        }
        g.m_MaxBuyIn = 200;
        g.m_MinBuyIn = 100;
        g.m_Phase = 4;
        g.m_Dealer = 1;
        g.m_SeatOnTurn = 2;
        PackOrder(g);
    }
};

TEST_F(PokerWire, TheHostSendsEachPersonHisRotatedDeckTheDealerAndTheTable) {
    game->m_TableCreator = true;
    game->m_Dealer = 3;
    game->SendHands();
    game->SendDealMessages();
    game->SendStacks(); // nobody asked for the table yet
    game->SendSeatStates();
    // Seat 4's own cards first (slots 7, 8), then those of seats 1..3, then the board and the rest.
    std::string rotated4;
    for (int k : {7, 8, 1, 2, 3, 4, 5, 6})
        rotated4 += std::to_string(game->m_Hand[U(k)]);
    std::string rotated2;
    for (int k : {3, 4, 5, 6, 7, 8, 1, 2})
        rotated2 += std::to_string(game->m_Hand[U(k)]);
    std::string rest;
    for (int k = 9; k <= 52; ++k)
        rest += std::to_string(game->m_Hand[U(k)]);
    EXPECT_EQ(Games(), (std::vector<std::string>{"$|c|2|" + rotated2 + rest + "|",
                                                 "$|c|4|" + rotated4 + rest + "|", "$|i|3|"}));
    // Once a watcher asked: his deck in the host's order, the stacks and the seat states.
    link.sent.clear();
    game->m_TableStateWanted = true;
    game->m_SeatKind[2] = game->m_SeatKind[4] = 2;
    game->SendHands();
    game->SendStacks();
    game->SendSeatStates();
    std::string all;
    for (int k = 1; k <= 52; ++k)
        all += std::to_string(game->m_Hand[U(k)]);
    EXPECT_EQ(Games(),
              (std::vector<std::string>{"$|c|1|" + all + "|", "$|a|1|m|101.00?102.00?103.00?104.00?|",
                                        "$|a|1|s|3?3?3?3?|"}));
    link.sent.clear();
    game->RequestBuyIn(3);
    game->RequestBuyIn(1); // his own seat is no free seat
    EXPECT_EQ(Games(), (std::vector<std::string>{"$|b|3|"}));
}

TEST_F(PokerWire, TheSeatSnapshotIsInTheRecipientsNumberingAndLandsWhole) {
    game->m_TableCreator = true;
    game->m_Dealer = 1;
    game->m_SeatOnTurn = 2;
    game->m_LastActor = 0;
    game->m_Pot = 7.3f;
    const std::string text = game->SeatSnapshotText(2);
    // 31 general items and the groups of seats 3, 4 and 1; dealer 1 goes out as 4, seat 2 as 1,
    // and 0 like any other.
    EXPECT_EQ(Fields(text), std::to_string(31 + 13 * 3));
    EXPECT_EQ(text.substr(0, 9), "4?1?4?3?0");
    EXPECT_NE(text.find("?Computer3?3?"), std::string::npos);
    EXPECT_NE(text.find("?bob?3?"), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 4), "?me?");
    // At the recipient: the groups land in his seats 2, 3, 4 and the computer keeps his number.
    auto other = std::make_unique<CPoker>("Poker");
    CPoker& r = *other;
    Seat(r, 4);
    r.m_Name[1] = "ann";
    r.m_Newcomer = true;
    r.ApplySeatSnapshot(text);
    EXPECT_EQ(r.m_Name[2], "Computer2");
    EXPECT_TRUE(r.m_SeatIsComputer[2]);
    EXPECT_EQ(r.m_Name[3], "bob");
    EXPECT_EQ(r.m_Name[4], "me");
    EXPECT_EQ(r.m_SeatKind[4], 3);
    EXPECT_FLOAT_EQ(r.m_Stack[3], 104.0f);
    EXPECT_EQ(r.m_Dealer, 4);
    EXPECT_EQ(r.m_SeatOnTurn, 1);
    // The newcomer buys in before he plays.
    EXPECT_EQ(r.m_SeatState[1], 4);
    EXPECT_EQ(r.m_AwaitingBuyIn, 1);
    // A snapshot to the last seat carries seats 1..n-1; at two seats one group.
    EXPECT_EQ(Fields(game->SeatSnapshotText(4)), std::to_string(31 + 13 * 3));
    game->m_PlayerCount = 2;
    EXPECT_EQ(Fields(game->SeatSnapshotText(2)), std::to_string(31 + 13));
    // The host sends it as "a", addressed to the seat.
    link.sent.clear();
    game->m_PlayerCount = 4;
    game->SendSeatSnapshot(3);
    ASSERT_EQ(Games().size(), 1u);
    EXPECT_EQ(Games()[0].rfind("$|a|3|i|", 0), 0u);
}

TEST_F(PokerWire, TheTableSnapshotCarriesEveryCardAndAWatcherTakesItWhole) {
    for (const char* id : {"Poker", "PokerOmaha"}) {
        CPoker host(id);
        Seat(host, 6);
        PackOrder(host);
        host.m_ItemPos[5] = CPoint(40, 412);
        // 32 general items, 6 seats with their hole cards and the rest of the deck: 272 items.
        EXPECT_EQ(Fields(host.TableSnapshotText()), "272") << id;
    }
    game->m_Watching = true;
    game->m_PlayerCount = 4;
    CPoker host("Poker");
    Seat(host, 4);
    host.m_Name[1] = "hoster";
    std::swap(host.m_Hand[1], host.m_Hand[20]);
    host.m_ItemPos[1] = CPoint(343, 425);
    host.m_Bet[2] = 2.5f;
    // As the host answers a new watcher's request.
    Feed(serverrelay::Relayed("Poker", "$|z|3|" + host.TableSnapshotText() + "|", 1, 1, true, 1, false, 4));
    EXPECT_EQ(Reports(), 0u);
    EXPECT_EQ(game->m_Hand, host.m_Hand);
    EXPECT_EQ(game->m_ItemPos[1], CPoint(343, 425));
    EXPECT_EQ(game->m_Name[1], "hoster");
    EXPECT_EQ(game->m_Name[3], "Computer3");
    EXPECT_FLOAT_EQ(game->m_Bet[2], 2.5f);
}

// A two-seat table on the flop as the host writes it for a watcher; `onTurn` as it stands.
std::string SnapshotOfTwoSeats(const std::string& onTurn) {
    std::string t = "4?" + onTurn + "?1?1?1?2.00?6.00?1.00?0.50?";
    for (const char* flag : {"1", "1", "0", "0", "0", "1", "1", "0", "0", "0", "1", "1", "0", "0"})
        t += std::string(flag) + "?";
    t += "2?5?2.00?7?0?0?0?0?0?";
    t += "3?98.00?2.00?5.00?0.00?1?1?1?1?114?343?425?214?373?425??0?100000.00?Ann?0?";
    t += "3?96.00?0.00?3.00?0.00?1?0?1?1?113?354?33?213?378?33??0?0.00?Bob?0?";
    // The rest of the deck: the flop on the table, the other cards at the deck.
    std::set<int> used{114, 214, 113, 213};
    int slot = 5;
    for (int suit = 1; suit <= 4; ++suit)
        for (int rank = 2; rank <= 14; ++rank) {
            const int c = suit * 100 + rank;
            if (used.count(c)) continue;
            const bool flop = slot <= 7;
            t += std::to_string(c) + "?" +
                 (flop ? std::to_string(350 + 58 * (slot - 5)) + "?210?" : "80?-100?");
            ++slot;
        }
    return t;
}

// At ten seats of the longest names and large stacks, with every bet on, the host's snapshots
// still fit the server's rows: a longer one would reach nobody.
TEST_F(PokerWire, TheSnapshotsOfAFullTablePassTheServersRows) {
    for (const char* id : {"Poker", "PokerOmaha"}) {
        CPoker host(id);
        Seat(host, 10);
        for (int s = 1; s <= 10; ++s) {
            host.m_Name[U(s)] = "Abcdefghijk" + std::to_string(s % 10);
            host.m_Stack[U(s)] = 9999999.99f;
            host.m_Bet[U(s)] = 999999.99f;
        }
        const std::string table = "$|z|3|" + host.TableSnapshotText() + "|";
        EXPECT_FALSE(serverrelay::Relayed("Poker", table, 1, 1, true, 1, false, 10).empty())
            << id << table.size();
        for (int s = 2; s <= 10; ++s) {
            const std::string seat = "$|a|" + std::to_string(s) + "|i|" + host.SeatSnapshotText(s) + "|";
            EXPECT_FALSE(serverrelay::Relayed("Poker", seat, 1, s, false, 1, false, 10).empty())
                << id << " seat " << s << ": " << seat.size();
        }
    }
}

TEST_F(PokerWire, AWatcherTakesTheHostsTableItemByItem) {
    Seat(*game, 2);
    game->LayOutTable(); // the deck's place: a card there is undealt
    game->m_Watching = true;
    Feed("$|v|" + SnapshotOfTwoSeats("2") + "|");
    EXPECT_EQ(Reports(), 0u);
    const CPoker& g = *game;
    EXPECT_EQ(g.m_Phase, 4);
    EXPECT_EQ(g.m_SeatOnTurn, 2);
    EXPECT_FLOAT_EQ(g.m_HighestBet, 2);
    EXPECT_FLOAT_EQ(g.m_Pot, 6);
    EXPECT_TRUE(g.m_SmallBlindPosted);
    EXPECT_TRUE(g.m_StepReady);
    EXPECT_TRUE(g.m_ActionLabelShown);
    EXPECT_TRUE(g.m_ComputerMayAct);
    EXPECT_EQ(g.m_ActionLabel, 5);
    EXPECT_EQ(g.m_HandNumber, 7);
    EXPECT_FLOAT_EQ(g.m_Stack[1], 98);
    EXPECT_FLOAT_EQ(g.m_Bet[1], 2);
    EXPECT_FLOAT_EQ(g.m_HandContribution[2], 3);
    EXPECT_FALSE(g.m_HasActed[2]);
    EXPECT_EQ(g.m_Hand[1], 114);
    EXPECT_EQ(g.m_ItemPos[2], CPoint(373, 425));
    EXPECT_EQ(g.m_Name[2], "Bob");
    EXPECT_EQ(g.m_SeatKind[2], 3);
    EXPECT_FLOAT_EQ(g.m_AccountChips[1], 100000);
    EXPECT_TRUE(poker::IsWholeDeck(g.m_Hand.data()));
    EXPECT_FALSE(g.IsUndealt(7));
    EXPECT_TRUE(g.IsUndealt(8));
    EXPECT_GT(g.m_PotChips[0], 0) << "the pot pile is laid for the pot";
    EXPECT_EQ(g.m_SlotPicture[1], &g.m_CardPicture[13 * 0 + 13]);
}

TEST_F(PokerWire, AWatchersTableWithASeatOutOfRangeOrCutShortIsRefusedWhole) {
    for (const std::string& bad : {SnapshotOfTwoSeats("11"), std::string("8?1?")}) {
        Seat(*game, 2);
        game->m_Watching = true;
        const std::string before = Snapshot(*game);
        const auto sent = Feed("$|v|" + bad + "|");
        EXPECT_EQ(WithPrefix(sent, "Y|Poker table state refused").size(), 1u) << bad;
        EXPECT_EQ(Snapshot(*game), before) << bad;
    }
}

TEST_F(PokerWire, EachLetterLandsWhereItBelongs) {
    // Betting actions are queued for the betting step: the seat and its sender in two digits,
    // then the amount (the computer's from the host, seen here at seat 2... as any other player).
    // The host (table seat 1) folds for itself and bets for its computer (table seat 2); this
    // client is at table seat 4.
    const auto fromHost = [](const std::string& sent) {
        return serverrelay::Relayed("Poker", sent, 1, 4, false, 1, false, 4);
    };
    Feed(fromHost("$|f|6|1|") + fromHost("$|g|4|12.50|2|"));
    EXPECT_EQ(game->PopMessage(), "60202");
    CPoker::ParsedAction a;
    ASSERT_TRUE(CPoker::ReadQueuedAction(game->PopMessage(), a));
    EXPECT_EQ(a.action, '4');
    EXPECT_EQ(a.seat, 3);
    EXPECT_EQ(a.sender, 2);
    EXPECT_FLOAT_EQ(a.amount, 12.5f);
    // The dealer: the seat before it acted last.
    Feed(fromHost("$|i|4|"));
    EXPECT_EQ(game->m_Dealer, 1);
    EXPECT_EQ(game->m_SeatOnTurn, 1);
    EXPECT_EQ(game->m_LastActor, 4);
    // A letter in pieces waits until it is whole.
    Feed("$|b|");
    EXPECT_EQ(game->m_Dealer, 1);
    Feed("3|");
    EXPECT_EQ(game->m_Dealer, 3);
    // Before the first deal a person sits at once; while a hand runs the host only notes him.
    game->m_Phase = -1;
    Feed("$|e|zed|3|");
    EXPECT_EQ(game->m_Name[3], "zed");
    EXPECT_EQ(game->m_SeatKind[3], 3);
    game->m_Phase = 4;
    game->m_TableCreator = true;
    Feed("$|e|kim|3|");
    EXPECT_EQ(game->m_Name[3], "zed");
    EXPECT_TRUE(game->m_JoinPending[3]);
    EXPECT_EQ(game->m_JoinName[3], "kim");
    // The end of the hand: the noted person is seated, after his snapshot went out.
    game->m_Phase = 50;
    link.sent.clear();
    game->AdmitJoiners();
    ASSERT_EQ(Games().size(), 1u);
    EXPECT_EQ(Games()[0].rfind("$|a|3|i|", 0), 0u);
    EXPECT_EQ(game->m_Name[3], "kim");
    EXPECT_EQ(game->m_SeatState[3], 4);
    EXPECT_FALSE(game->m_SeatDone[3]);
    EXPECT_TRUE(game->m_JoinPending[3]);
    EXPECT_TRUE(game->m_JoinName[3].empty());
    // His confirmation, and his leaving: the seat is the computer's again.
    Feed("$|j|3|");
    EXPECT_TRUE(game->m_SeatDone[3]);
    game->m_SeatDone[3] = false;
    Feed("$|g|kim|");
    EXPECT_EQ(game->m_Name[3], "Computer3");
    EXPECT_EQ(game->m_SeatState[3], 2);
    EXPECT_TRUE(game->m_SeatDone[3]);
    EXPECT_EQ(Reports(), 0u);
    // Nobody of that name, and a letter nobody knows.
    const auto sent = Feed("$|g|nobody|$|w|");
    EXPECT_EQ(
        WithPrefix(sent, "Y|Razpadane na vrazkata s niakoi ot igrachite - ne e nameren takav usernobody|")
            .size(),
        1u);
    // The server asks for the table: the host answers with its snapshot.
    link.sent.clear();
    Feed("$|u|7|");
    EXPECT_TRUE(game->m_TableStateWanted);
    ASSERT_EQ(Games().size(), 1u);
    EXPECT_EQ(Games()[0].rfind("$|z|7|", 0), 0u);
}

TEST_F(PokerWire, APersonSeatedDuringAHandSitsDownAtEveryClientWithHisBuyIn) {
    // While the hand runs the computer plays the seat out with its chips.
    Feed("$|e|kim|3|");
    EXPECT_EQ(game->m_Name[3], "Computer3");
    EXPECT_FLOAT_EQ(game->m_Stack[3], 103.0f);
    EXPECT_TRUE(game->m_JoinPending[3]);
    // The host seated him at the end of the hand with nothing; his buy-in is all he has.
    game->m_Phase = 51;
    Feed(serverrelay::Relayed("Poker", "$|d|100.00|", 3, 1, false, 1, false, 4));
    EXPECT_EQ(Reports(), 0u);
    EXPECT_EQ(game->m_Name[3], "kim");
    EXPECT_EQ(game->m_SeatKind[3], 3);
    EXPECT_FALSE(game->m_JoinPending[3]);
    EXPECT_FLOAT_EQ(game->m_Stack[3], 100.0f);
}

// The "j" confirmations among what went out.
std::size_t Confirmations(const std::vector<std::string>& games) {
    return WithPrefix(games, "$|j|").size();
}

TEST_F(PokerWire, APersonSeatedDuringAHandConfirmsThePauseOnceAfterHisBuyIn) {
    // The host seats him in the pause after the hand and sends him the table from his seat.
    CPoker host("Poker");
    Seat(host, 4);
    host.m_TableCreator = true;
    host.m_Phase = 50;
    host.m_Name[1] = "hoster";
    game->m_HasSeat = true;
    game->m_Newcomer = true;
    game->m_Phase = -2;
    game->m_AccountChips[1] = game->m_OwnAccountChips = 500;
    // Meanwhile the computer plays his seat (table seat 2) out: he hears it and lets it pass
    // without a report.
    const auto toHim = [](const std::string& sent) {
        return serverrelay::Relayed("Poker", sent, 1, 2, false, 1, false, 4);
    };
    Feed(toHim("$|f|6|2|") + toHim("$|g|4|2.00|2|"));
    EXPECT_EQ(Reports(), 0u);
    EXPECT_FALSE(game->HasMessage());
    Feed(toHim("$|a|2|i|" + host.SeatSnapshotText(2) + "|"));
    ASSERT_EQ(game->m_AwaitingBuyIn, 1);
    ASSERT_EQ(game->m_Phase, 50);
    // Until he buys in the host waits for him; once he has, exactly one "j": a second one would
    // stand for the end of the next hand, and the host would deal on before this table got there.
    link.sent.clear();
    game->GatherStep();
    EXPECT_EQ(Confirmations(Games()), 0u);
    game->BuyIn(1, 100);
    game->GatherStep();
    game->GatherStep();
    EXPECT_EQ(Confirmations(Games()), 1u);
    EXPECT_EQ(WithPrefix(Games(), "$|d|100.00|").size(), 1u);
    EXPECT_EQ(game->m_Phase, 51);
    EXPECT_FALSE(game->m_Newcomer);
}

TEST_F(PokerWire, AClientOutOfChipsIsOfferedTheBuyInAndConfirmsOnceHeHasIt) {
    struct Case {
        const char* what;
        int state;    // seat 1 at the end of the hand
        bool byClock; // he lets the turn clock buy in for him
    };
    // Out in this hand, or dealt out by a deck that came while he was at nothing (he never saw
    // the end of the hand he lost). Away from the table, the clock buys in: the table goes on.
    for (const Case& c : {Case{"lost his chips in the hand", 3, false}, Case{"dealt out empty", 4, false},
                          Case{"away from the table", 3, true}}) {
        Seat(*game, 4);
        game->m_HasSeat = true;
        game->m_Phase = 50;
        game->m_Stack[1] = 0;
        game->m_SeatState[1] = c.state;
        game->m_AwaitingBuyIn = 0;
        game->m_AccountChips[1] = 500;
        link.sent.clear();
        game->GatherStep();
        EXPECT_EQ(game->m_SeatState[1], 4) << c.what;
        EXPECT_EQ(game->m_AwaitingBuyIn, 1) << c.what;
        EXPECT_EQ(Confirmations(Games()), 0u) << c.what;
        EXPECT_EQ(game->m_Phase, 50) << c.what;
        if (c.byClock)
            for (int tick = 0; tick <= game->m_TurnLimit; ++tick)
                game->TurnClockTick();
        else
            game->BuyIn(1, 100);
        game->GatherStep();
        EXPECT_EQ(Confirmations(Games()), 1u) << c.what;
        EXPECT_EQ(game->m_Phase, 51) << c.what;
        EXPECT_FLOAT_EQ(game->m_Stack[1], 100.0f) << c.what;
    }
}

TEST_F(PokerWire, APersonOutOfChipsAtTheHostIsWaitedForAndPlaysFromTheHandAfterHisBuyIn) {
    game->m_TableCreator = true;
    game->m_HasSeat = true;
    game->m_Phase = 50;
    for (int s = 2; s <= 4; ++s) {
        game->m_SeatIsHuman[U(s)] = game->m_SeatKind[U(s)] == 3;
        game->m_SeatDone[U(s)] = true;
    }
    game->m_Stack[2] = 0;
    game->m_SeatDone[2] = false;
    link.sent.clear();
    game->GatherStep();
    EXPECT_EQ(game->m_SeatState[2], 4);
    EXPECT_EQ(game->m_Phase, 50);
    EXPECT_TRUE(WithPrefix(Games(), "$|c|").empty());
    // His buy-in, then his confirmation: the next hand has him waiting to come in.
    Feed(serverrelay::Relayed("Poker", "$|d|100.00|", 2, 1, false, 1, false, 4) +
         serverrelay::Relayed("Poker", "$|j|", 2, 1, false, 1, false, 4));
    EXPECT_EQ(Reports(), 0u);
    link.sent.clear();
    game->GatherStep();
    EXPECT_EQ(game->m_Phase, 0);
    EXPECT_EQ(game->m_SeatState[2], 2);
    EXPECT_FLOAT_EQ(game->m_Stack[2], 100.0f);
    EXPECT_FALSE(game->m_SeatDone[2]);
    EXPECT_EQ(WithPrefix(Games(), "$|c|2|").size(), 1u);
}

TEST_F(PokerWire, AHandTheHostHasEndedEndsHereWhenTheNextOneIsDealt) {
    std::string deck;
    for (int k = 1; k <= 52; ++k)
        deck += std::to_string(((k - 1) / 13 + 1) * 100 + (k - 1) % 13 + 2);
    // The host's deck for the watchers.
    const std::string dealt = serverrelay::Relayed("Poker", "$|c|1|" + deck + "|", 1, 1, true, 1, false, 4);
    std::vector<std::string> log;
    game->m_Log = [&log](const std::string& line) { log.push_back(line); };
    // Behind the host, still paying out; then in the pause, where the hand has ended already.
    for (const int phase : {12, 50}) {
        game->m_Watching = true;
        game->m_Phase = phase;
        log.clear();
        Feed(dealt);
        EXPECT_EQ(Reports(), 0u) << phase;
        EXPECT_EQ(std::count(log.begin(), log.end(), "hand over"), phase == 12 ? 1 : 0) << phase;
        EXPECT_EQ(game->m_Phase, 0) << phase;
    }
}

// Seats 1 and 2 at the showdown of a pot of 36.00 they put in alike: seat 1's aces beat seat
// 2's kings.
void AtTheShowdown(CPoker& g) {
    int slot = 1;
    for (const int c : {114, 214, 113, 213, 103, 204, 105, 206, 302, 305, 307, 409, 411})
        g.m_Hand[U(slot++)] = c;
    g.m_HoldsCards.fill(false);
    g.m_CardShown.fill(false);
    g.m_HoldsCards[1] = g.m_HoldsCards[2] = true;
    g.m_HandContribution.fill(0);
    g.m_HandContribution[1] = g.m_HandContribution[2] = 18;
    g.m_Bet.fill(0);
    g.m_Pot = 36;
    g.m_Phase = 9;
    g.m_ActionTaken = false;
}

// The host's next deck, in pack order, as a watcher hears it.
std::string DealtToWatcher() {
    std::string deck;
    for (int k = 1; k <= 52; ++k)
        deck += std::to_string(((k - 1) / 13 + 1) * 100 + (k - 1) % 13 + 2);
    return serverrelay::Relayed("Poker", "$|c|1|" + deck + "|", 1, 1, true, 1, false, 4);
}

// Runs the table's steps (six flow ticks to one of the others) until `done`; false if it never came.
bool StepUntil(CPoker& g, const std::function<bool()>& done) {
    for (int step = 0; step < 100000; ++step) {
        if (done()) return true;
        g.GameFlowStep();
        if (step % 6 == 0) g.BiddingStep(), g.PlayStep();
    }
    return done();
}

// The host sends its stacks and seat states when every person is ready for the next hand; a
// watcher lags, and gets them while it still shows the showdown or pays the pot out. It ends the
// hand as the host did, paying the pot once.
TEST_F(PokerWire, AWatcherBehindTheHostEndsTheHandWithTheHostsStacks) {
    CPoker host("Poker");
    Seat(host, 4);
    host.m_TableCreator = true;
    AtTheShowdown(host);
    ASSERT_TRUE(StepUntil(host, [&] { return host.m_Phase == 50; }));
    const std::array<float, kSeatSlots> after = host.m_Stack;
    ASSERT_FLOAT_EQ(after[1], 137.0f);
    const auto toWatcher = [](const std::string& sent) {
        return serverrelay::Relayed("Poker", sent, 1, 1, true, 1, false, 4);
    };
    const std::string stacks = toWatcher(table::StacksMessage(after, 4));
    const std::string states = toWatcher(table::SeatStatesMessage(host.m_SeatState, 4));
    const std::string dealt = DealtToWatcher();
    struct Case {
        const char* when;
        std::function<bool(const CPoker&)> at; // when the host's stacks come
        bool dealtAtOnce;                      // the next deck right behind them
    };
    for (const Case& c : {Case{"before its showdown", [](const CPoker&) { return true; }, false},
                          Case{"with the pot in the air",
                               [](const CPoker& g) { return g.m_ChipsMoving && g.m_PayoutSeat == 1; }, false},
                          Case{"and the next deck with them", [](const CPoker&) { return true; }, true}}) {
        Seat(*game, 4);
        game->m_Watching = true;
        AtTheShowdown(*game);
        std::vector<std::array<float, kSeatSlots>> ended;
        game->m_Log = [&](const std::string& line) {
            if (line == "hand over") ended.push_back(game->m_Stack);
        };
        ASSERT_TRUE(StepUntil(*game, [&] { return c.at(*game); })) << c.when;
        Feed(stacks + states + (c.dealtAtOnce ? dealt : std::string()));
        EXPECT_EQ(Reports(), 0u) << c.when;
        if (!c.dealtAtOnce) {
            EXPECT_FLOAT_EQ(game->m_Stack[1], 101.0f) << c.when << ": taken before its own pay-out";
            ASSERT_TRUE(StepUntil(*game, [&] { return game->m_Phase == 50; })) << c.when;
        }
        ASSERT_EQ(ended.size(), 1u) << c.when;
        for (int s = 1; s <= 4; ++s) {
            EXPECT_FLOAT_EQ(ended[0][U(s)], after[U(s)]) << c.when << ", seat " << s;
            EXPECT_FLOAT_EQ(game->m_Stack[U(s)], after[U(s)]) << c.when << ", seat " << s;
        }
        game->m_Log = nullptr;
    }
}

// A person takes the computer's seat 3 during a hand; the host seats him at its end and his
// buy-in comes. A watcher still in that hand lets the computer play it out with its chips, and
// seats him at its own end of the hand, or when the next deck comes first.
TEST_F(PokerWire, AWatcherBehindTheHostSeatsAPersonAtItsOwnEndOfTheHand) {
    const std::string buyIn = serverrelay::Relayed("Poker", "$|d|100.00|", 3, 1, true, 1, false, 4);
    ASSERT_EQ(buyIn, "$|c|3|100.00|");
    const std::string dealt = DealtToWatcher();
    for (const bool byDeck : {false, true}) {
        Seat(*game, 4);
        game->m_Watching = true;
        AtTheShowdown(*game);
        Feed("$|e|kim|3|" + buyIn);
        EXPECT_EQ(Reports(), 0u) << byDeck;
        EXPECT_EQ(game->m_Name[3], "Computer3") << byDeck;
        EXPECT_EQ(game->m_SeatKind[3], 2) << byDeck;
        EXPECT_EQ(game->m_SeatState[3], 3) << byDeck;
        EXPECT_FLOAT_EQ(game->m_Stack[3], 103.0f) << byDeck;
        if (byDeck) {
            Feed(dealt);
        } else {
            ASSERT_TRUE(StepUntil(*game, [&] { return game->m_Phase == 50; }));
            EXPECT_FLOAT_EQ(game->m_Stack[1], 137.0f);
            game->GatherStep();
        }
        EXPECT_EQ(game->m_Name[3], "kim") << byDeck;
        EXPECT_EQ(game->m_SeatKind[3], 3) << byDeck;
        EXPECT_FALSE(game->m_JoinPending[3]) << byDeck;
        EXPECT_FLOAT_EQ(game->m_Stack[3], 100.0f) << byDeck;
    }
}

TEST_F(PokerWire, AWatcherWhoTakesASeatSeesTheTableFromIt) {
    game->m_Watching = true;
    game->m_Phase = -1;
    game->m_Name = {"", "hoster", "Computer2", "Computer3", "bob"};
    // No seat before the host's table has reached him.
    game->RequestBuyIn(3);
    EXPECT_TRUE(Games().empty());
    game->m_TableSeen = true;
    game->RequestBuyIn(3);
    EXPECT_EQ(Games(), (std::vector<std::string>{"$|b|3|"}));
    Feed("$|q|4|");
    EXPECT_FALSE(game->m_Watching);
    EXPECT_TRUE(game->m_HasSeat);
    EXPECT_EQ(game->m_AwaitingBuyIn, 1);
    // Seat 3 of the watched view is his seat 1 now: bob at 2, the host at 3, the computer at 4.
    EXPECT_EQ(game->m_Name[2], "bob");
    EXPECT_EQ(game->m_Name[3], "hoster");
    EXPECT_EQ(game->m_Name[4], "Computer4");
    EXPECT_EQ(game->m_SeatKind[1], 1);
    EXPECT_EQ(game->m_Dealer, 3);
    // A seat somebody holds: nothing changes.
    const std::string before = Snapshot(*game);
    Feed("$|q|3|");
    EXPECT_EQ(Snapshot(*game), before);
}

// Who receives a move: the host, a seated player (who does not know the host's seat: the server
// lets a move for another seat through only from the host), or a watcher (the host is his seat 1).
enum class Receiver { Host, Player, Watcher };

void MakeReceiver(CPoker& g, Receiver r) {
    g.m_TableCreator = r == Receiver::Host;
    g.m_Watching = r == Receiver::Watcher;
    g.m_HasSeat = r != Receiver::Watcher;
}

// The table seat of the receiver, of ann and of bob (four seats, the host at table seat 1). The
// host and a watcher see the table as it is: ann at 2, the computer at 3, bob at 4. A player at
// table seat 2 sees ann (table seat 3) at his 2, the host's computer (4) at his 3, the host bob at his 4.
struct FourSeats {
    int receiver, ann, bob;
};
FourSeats TableOf(Receiver r) {
    return r == Receiver::Player ? FourSeats{2, 3, 1} : FourSeats{1, 2, 4};
}

// What the receiver hears of `sent` from the client at table seat `from`.
std::string RelayedTo(Receiver r, int from, const std::string& sent) {
    return serverrelay::Relayed("Poker", sent, from, TableOf(r).receiver, r == Receiver::Watcher, 1, false,
                                4);
}

// Seat 2 (ann) and 4 (bob) are persons', 3 the computer's.
TEST_F(PokerWire, EveryReceiverTakesAMoveOnlyFromTheClientThatMovesItsSeat) {
    enum Who { Ann, Bob, Host, Nobody }; // Nobody: a text the server never delivers, as it arrives
    struct Case {
        const char* what;
        Receiver at;
        Who from;
        std::string message;
        bool taken;
    };
    const std::vector<Case> cases = {
        {"a person's own fold", Receiver::Host, Ann, "$|f|6|1|", true},
        {"a person's own call", Receiver::Host, Bob, "$|g|4|1.00|1|", true},
        {"a fold for another person", Receiver::Host, Nobody, "$|f|6|2|4|", false},
        {"a call for another person", Receiver::Host, Nobody, "$|h|4|1.00|4|2|", false},
        {"a person's fold for the host's computer", Receiver::Host, Nobody, "$|f|6|3|2|", false},
        {"a computer seat moving itself", Receiver::Host, Nobody, "$|f|6|3|3|", false},
        {"a person's own fold", Receiver::Player, Ann, "$|f|6|1|", true},
        {"the host's fold for its computer", Receiver::Player, Host, "$|f|6|4|", true},
        {"a fold for another person", Receiver::Player, Nobody, "$|f|6|4|2|", false},
        {"a computer seat moving itself", Receiver::Player, Nobody, "$|f|6|3|3|", false},
        {"the host's own bet", Receiver::Watcher, Host, "$|g|3|2.00|1|", true},
        {"the host's fold for its computer", Receiver::Watcher, Host, "$|f|6|3|", true},
        {"a person's fold for the host's computer", Receiver::Watcher, Nobody, "$|f|6|3|2|", false},
        {"a person's fold for the host", Receiver::Watcher, Nobody, "$|f|6|1|2|", false},
        {"a person's own fold", Receiver::Watcher, Bob, "$|f|6|1|", true},
    };
    for (const Case& c : cases) {
        Seat(*game, 4);
        MakeReceiver(*game, c.at);
        game->m_SeatOnTurn = 0; // nobody's turn yet: the moves wait in the queue
        game->ClearMessages();
        link.sent.clear();
        const std::string before = Snapshot(*game);
        const FourSeats t = TableOf(c.at);
        const int from = c.from == Ann ? t.ann : c.from == Bob ? t.bob : 1;
        Feed(c.from == Nobody ? c.message : RelayedTo(c.at, from, c.message));
        EXPECT_EQ(Reports(), c.taken ? 0u : 1u) << c.what;
        EXPECT_EQ(game->m_Queue.slot.size(), c.taken ? 1u : 0u) << c.what;
        if (!c.taken) {
            EXPECT_EQ(Snapshot(*game), before) << c.what;
        }
    }
}

// The betting step takes each seat's moves in the order they came, one at each of its turns, and
// only what its buttons offer; what never met its turn goes with the hand.
TEST_F(PokerWire, ASeatsMovesAreTakenAtItsTurnsAndOnlyAsOffered) {
    for (const Receiver at : {Receiver::Host, Receiver::Player, Receiver::Watcher}) {
        Seat(*game, 4);
        MakeReceiver(*game, at);
        game->m_SeatIsHuman[2] = game->m_SeatIsHuman[4] = true;
        for (int s = 1; s <= 4; ++s) {
            game->m_HoldsCards[U(s)] = game->m_CanAct[U(s)] = true;
            game->m_HasActed[U(s)] = false;
            game->m_Bet[U(s)] = 0;
        }
        game->m_Bet[1] = 4;
        game->m_HighestBet = 4;
        game->m_SeatOnTurn = 2;
        game->m_ComputerMayAct = true;
        game->m_Moving = game->m_ChipsMoving = game->m_ActionTaken = false;
        game->ClearMessages();
        link.sent.clear();
        // Bob out of turn, then ann: a check facing a bet, a bet into an opened round, a call.
        const FourSeats t = TableOf(at);
        Feed(RelayedTo(at, t.bob, "$|f|6|1|") + RelayedTo(at, t.ann, "$|f|7|1|") +
             RelayedTo(at, t.ann, "$|g|3|10.00|1|") + RelayedTo(at, t.ann, "$|g|4|4.00|1|"));
        for (int step = 0; step < 3 && !game->m_HasActed[2]; ++step)
            game->BiddingStep();
        EXPECT_EQ(Reports(), 2u) << static_cast<int>(at);
        EXPECT_FLOAT_EQ(game->m_Bet[2], 4.0f) << static_cast<int>(at);
        EXPECT_FLOAT_EQ(game->m_Stack[2], 98.0f) << static_cast<int>(at);
        EXPECT_TRUE(game->m_HoldsCards[4]) << "bob's fold waits for his turn";
        ASSERT_EQ(game->m_Queue.slot.size(), 1u);
        // The hand ends before his turn: it goes, reported.
        game->DropQueuedActions();
        EXPECT_EQ(Reports(), 3u);
        EXPECT_FALSE(game->HasMessage());
    }
}

// Ann's bet turn on the turn (a bet of 4 to call) at every receiver, both persons' seats theirs.
void AnnOnTurn(CPoker& g, Receiver at, int ann) {
    MakeReceiver(g, at);
    g.m_SeatIsHuman[2] = g.m_SeatIsHuman[4] = at == Receiver::Host;
    for (int s = 1; s <= 4; ++s) {
        g.m_HoldsCards[U(s)] = g.m_CanAct[U(s)] = true;
        g.m_HasActed[U(s)] = false;
        g.m_Bet[U(s)] = 0;
    }
    g.m_Phase = 6;
    g.m_Bet[U(ann % 4 + 1)] = 4;
    g.m_HighestBet = 4;
    g.m_SeatOnTurn = ann;
    g.m_OfferFold = 1;
    g.m_ComputerMayAct = true;
    g.m_Moving = g.m_ChipsMoving = g.m_ActionTaken = g.m_StreetComplete = false;
    g.ClearMessages();
}

// The host's time-out fold for ann's seat and her own call may cross: every receiver (the host by
// the echo, a player, a watcher and ann herself) takes whichever the server put first, at her
// turn, and never the other: the call of a folded seat meets no turn, the stale fold meets her
// next turn with a higher bet and is refused. Nobody sends the host's move on. Ann's own table,
// where her call went first, goes back to her turn when the fold comes before her call is back.
TEST_F(PokerWire, TheHostsTimeOutFoldAndTheSeatsOwnMoveAreTakenInTheServersOrder) {
    enum class At { Host, Player, Watcher, Ann };
    for (const At at : {At::Host, At::Player, At::Watcher, At::Ann})
        for (const bool foldFirst : {true, false}) {
            const std::string what =
                std::to_string(static_cast<int>(at)) + (foldFirst ? " fold first" : " call first");
            Seat(*game, 4);
            // Ann's own client is the player at table seat 2; elsewhere she sits at table seat 2 too,
            // or, for the player at table seat 2, at 3 (his seat 2).
            const Receiver r = at == At::Host      ? Receiver::Host
                               : at == At::Watcher ? Receiver::Watcher
                                                   : Receiver::Player;
            const int annTable = at == At::Ann ? 2 : at == At::Player ? 3 : 2;
            const int ann = at == At::Ann ? 1 : 2;
            AnnOnTurn(*game, r, ann);
            link.sent.clear();
            const int to = at == At::Host ? 1 : r == Receiver::Watcher ? 1 : 2;
            const auto relayed = [&](int from, const std::string& text) {
                return serverrelay::Relayed("Poker", text, from, to, r == Receiver::Watcher, 1, false, 4);
            };
            const std::string fold = relayed(1, "$|m|" + std::to_string(annTable) + "|6|6|4.00|");
            ASSERT_FALSE(fold.empty()) << what;
            // At her own table the call comes back to her at its place.
            const std::string call = relayed(annTable, "$|g|4|4.00|1|");
            ASSERT_FALSE(call.empty()) << what;
            if (at == At::Ann) {
                game->Call(1);
                game->BiddingStep();
                EXPECT_EQ(game->m_SeatOnTurn, 1) << "her turn passes on once her call is back";
            }
            Feed(foldFirst ? fold + call : call + fold);
            for (int step = 0; step < 3; ++step)
                game->BiddingStep();
            EXPECT_EQ(game->m_HoldsCards[U(ann)], !foldFirst) << what;
            EXPECT_FLOAT_EQ(game->m_Bet[U(ann)], foldFirst ? 0.0f : 4.0f) << what;
            EXPECT_FLOAT_EQ(game->m_Stack[U(ann)], foldFirst ? 100.0f + ann : 96.0f + ann) << what;
            EXPECT_EQ(Reports(), 0u) << what;
            EXPECT_TRUE(WithPrefix(link.sent, "$|f|6|" + std::to_string(ann) + "|").empty()) << what;
            if (foldFirst) {
                // Her call for a folded seat goes with the hand; at her own table it came back void.
                EXPECT_EQ(game->m_Queue.slot.size(), at == At::Ann ? 0u : 1u) << what;
                EXPECT_NE(game->m_SeatOnTurn, ann) << what;
                // The server hears the stack she has again.
                if (at == At::Ann) {
                    EXPECT_EQ(WithPrefix(link.sent, "$|e|"), std::vector<std::string>{"$|e|101.00|"});
                }
                continue;
            }
            // Her next turn, raised to 8: the stale fold is refused there.
            game->m_HighestBet = 8;
            game->m_SeatOnTurn = ann;
            game->m_HasActed[U(ann)] = game->m_ActionTaken = game->m_ChipsMoving = false;
            game->m_ComputerMayAct = true;
            link.sent.clear();
            game->BiddingStep();
            EXPECT_TRUE(game->m_HoldsCards[U(ann)]) << what;
            EXPECT_EQ(Reports(), 1u) << what;
            EXPECT_FALSE(game->HasMessage()) << what;
        }
}

// A person's own small blind and the host's time-out sit-out for his seat cross: where the sit-out
// came first in the server's order, his table goes back to his blind turn and sits him out as
// everybody does, the blind's chips back on his stack, and his blind comes back void; where his
// blind came first he has posted it, and the stale sit-out goes with the hand.
TEST_F(PokerWire, AnOwnBlindThatCrossesTheHostsTimeOutSitOutFollowsTheServersOrder) {
    for (const bool sitOutFirst : {true, false}) {
        Seat(*game, 4);
        MakeReceiver(*game, Receiver::Player);
        game->m_Phase = 0;
        game->m_HandReady = 1;
        game->m_MessageSeen = true;
        game->m_Dealer = 4;
        game->m_SeatOnTurn = 1;
        game->m_HighestBet = 0;
        for (int s = 1; s <= 4; ++s)
            game->m_Bet[U(s)] = 0, game->m_CanAct[U(s)] = true, game->m_HasActed[U(s)] = false;
        game->ClearOffers();
        game->m_OfferSmallBlind = 1;
        game->ClearMessages();
        game->PostSmallBlind(1);
        EXPECT_FLOAT_EQ(game->m_Stack[1], 100.5f);
        const auto to = [](const std::string& text, int from) {
            return serverrelay::Relayed("Poker", text, from, 2, false, 1, false, 4);
        };
        const std::string sitOut = to("$|m|2|3|0|0.00|", 1), blind = to("$|f|0|1|", 2);
        ASSERT_FALSE(sitOut.empty());
        ASSERT_EQ(blind, "$|f|0|1|1|");
        // Nothing goes on past his blind before it is back.
        game->GameFlowStep();
        EXPECT_EQ(game->m_SeatOnTurn, 2);
        EXPECT_FALSE(game->m_BigBlindPosted);
        Feed(sitOutFirst ? sitOut + blind : blind + sitOut);
        game->BiddingStep();
        EXPECT_EQ(Reports(), 0u) << sitOutFirst;
        EXPECT_EQ(game->m_SeatState[1], sitOutFirst ? 1 : 3) << sitOutFirst;
        EXPECT_FLOAT_EQ(game->m_Stack[1], sitOutFirst ? 101.0f : 100.5f) << sitOutFirst;
        EXPECT_FLOAT_EQ(game->m_Bet[1], sitOutFirst ? 0.0f : 0.5f) << sitOutFirst;
        EXPECT_EQ(game->m_OfferImBack, sitOutFirst ? 1 : 0) << sitOutFirst;
        EXPECT_FALSE(game->m_OwnMoves.OnTheirWay()) << sitOutFirst;
        EXPECT_EQ(game->m_Queue.slot.size(), sitOutFirst ? 0u : 1u) << sitOutFirst;
    }
}

// The host counts a person's bet turn and his word after the hand beyond their limits: a turn that
// runs out sends his time-out fold, taken only when it comes back; the word after a hand changes
// nothing but the count; the third time-out in a row takes the seat. Another person's turn and a
// computer's are not counted.
TEST_F(PokerWire, TheHostsClockFoldsASilentPersonAndTakesHisSeatAtTheThirdTimeOut) {
    AnnOnTurn(*game, Receiver::Host, 2);
    game->m_TurnLimit = 3;
    game->m_SeatClock.SetGrace(1);
    EXPECT_TRUE(ClockTicks(3).empty());
    EXPECT_EQ(ClockTicks(1), std::vector<std::string>{"$|m|2|6|6|4.00|"});
    EXPECT_TRUE(game->m_HoldsCards[2]) << "taken only in the server's order";
    Feed(serverrelay::Relayed("Poker", "$|m|2|6|6|4.00|", 1, 1, false, 1, false, 4));
    game->BiddingStep();
    EXPECT_FALSE(game->m_HoldsCards[2]);
    // The hand is over: his word that he is ready is waited for as long as the pause.
    game->m_Phase = 50;
    game->m_SeatDone[2] = false;
    game->m_SeatDone[4] = true;
    EXPECT_TRUE(ClockTicks(10).empty());
    EXPECT_TRUE(ClockTicks(1).empty()) << "the second time-out changes nothing but the count";
    EXPECT_EQ(game->m_SeatClock.Timeouts(2), 2);
    EXPECT_EQ(ClockTicks(11), std::vector<std::string>{"$|x|ann|"});
    // A computer's turn is nobody's to count; a person who acts by himself starts his count again.
    AnnOnTurn(*game, Receiver::Host, 3);
    EXPECT_TRUE(ClockTicks(20).empty());
    AnnOnTurn(*game, Receiver::Host, 4);
    ClockTicks(4);
    EXPECT_EQ(game->m_SeatClock.Timeouts(4), 1);
    Feed(serverrelay::Relayed("Poker", "$|g|4|4.00|1|", 4, 1, false, 1, false, 4));
    game->BiddingStep();
    EXPECT_EQ(game->m_SeatClock.Timeouts(4), 0);
    // Two seats, his sat out: the host, left alone, waits for his return as long as a turn.
    Seat(*game, 2);
    MakeReceiver(*game, Receiver::Host);
    game->m_Name[2] = "ann";
    game->m_SeatIsHuman[2] = true;
    game->m_SeatState[2] = 1;
    game->m_Phase = 50;
    game->m_SeatDone[2] = true;
    EXPECT_TRUE(ClockTicks(3 * 4 - 1).empty());
    EXPECT_EQ(ClockTicks(1), std::vector<std::string>{"$|x|ann|"});
}

// A person who had sat out left: the host's computer has his seat, waiting to come in, and the
// host answers for it at the late big blinds. A watcher takes that answer too (he took only a
// person's before, and stood at the blinds from then on).
TEST_F(PokerWire, AWatcherTakesTheHostsAnswerForAComputerWaitingToComeIn) {
    Seat(*game, 4);
    MakeReceiver(*game, Receiver::Watcher);
    game->m_Phase = 0;
    game->m_HandReady = 1;
    game->m_MessageSeen = true;
    game->m_SmallBlindPosted = game->m_BigBlindPosted = true;
    game->m_BlindsDone = false;
    game->m_StepReady = true;
    game->m_WaitingCount = 0;
    game->m_SeatState[3] = 2;
    game->ClearMessages();
    Feed(serverrelay::Relayed("Poker", "$|f|2|3|", 1, 1, true, 1, false, 4));
    for (int step = 0; step < 3; ++step)
        game->GameFlowStep();
    EXPECT_EQ(game->m_WaitingCount, 0);
    EXPECT_FALSE(game->HasMessage());
    EXPECT_EQ(Reports(), 0u);
}

// A buy-in is taken only by a person's seat left with nothing (just seated, or out of chips),
// within the table's least and most; one that comes while the hand runs is decided at its end.
TEST_F(PokerWire, EveryReceiverTakesABuyInOnlyWhereOneIsDue) {
    struct Case {
        const char* what;
        int phase;
        float stack;                   // ann's before
        std::vector<std::string> sent; // ann's buy-ins as her client sends them
        float after;                   // ann's stack at the end
        int reports;
        float endStack = -1;      // mid-hand: ann's stack when the hand is over (-1: as before)
        const char* arrives = ""; // else: a text the server never delivers, as it arrives
    };
    const std::string hundred = "$|d|100.00|";
    const std::vector<Case> cases = {
        {"just seated", -1, 0, {hundred}, 100, 0},
        {"seated and bought in already", -1, 100, {hundred}, 100, 1},
        {"out of chips after the hand", 50, 0, {"$|d|150.00|"}, 150, 0},
        {"twice after the hand", 51, 0, {hundred, hundred}, 100, 1},
        {"with chips after the hand", 50, 5, {hundred}, 5, 1},
        {"at most", 50, 0, {"$|d|200.00|"}, 200, 0},
        {"above the most", 50, 0, {"$|d|200.01|"}, 0, 1},
        {"below the least", 50, 0, {"$|d|99.00|"}, 0, 1},
        {"during the hand, left with nothing", 4, 0, {hundred}, 100, 0},
        {"during the hand, twice", 4, 0, {hundred, hundred}, 100, 1},
        {"during the hand, which it wins", 4, 0, {hundred}, 30, 1, 30},
        {"for the computer's seat", 50, 0, {}, 0, 1, -1, "$|c|3|100.00|"},
    };
    for (const Receiver at : {Receiver::Host, Receiver::Player, Receiver::Watcher})
        for (const Case& c : cases) {
            Seat(*game, 4);
            MakeReceiver(*game, at);
            game->m_Phase = c.phase;
            game->m_Stack[2] = c.stack;
            game->m_Stack[3] = 0;
            link.sent.clear();
            std::string text = c.arrives;
            for (const std::string& m : c.sent)
                text += RelayedTo(at, TableOf(at).ann, m);
            Feed(text);
            if (c.endStack >= 0) game->m_Stack[2] = c.endStack;
            game->m_Phase = 50;
            game->SettleHeldBuyIns();
            EXPECT_FLOAT_EQ(game->m_Stack[2], c.after) << c.what << " at " << static_cast<int>(at);
            EXPECT_FLOAT_EQ(game->m_Stack[3], 0) << c.what;
            EXPECT_EQ(Reports(), static_cast<std::size_t>(c.reports))
                << c.what << " at " << static_cast<int>(at);
        }
    // A person who took the seat during the hand: the host refuses his buy-in until it has seated
    // him; the others seat him with it (the server lets it through only once the host has).
    for (const Receiver at : {Receiver::Host, Receiver::Player}) {
        Seat(*game, 4);
        MakeReceiver(*game, at);
        Feed("$|e|kim|3|");
        game->m_Phase = 50;
        link.sent.clear();
        // Seat 3 as the receiver numbers it: the computer's table seat.
        Feed(RelayedTo(at, at == Receiver::Player ? 4 : 3, "$|d|100.00|"));
        EXPECT_EQ(Reports(), at == Receiver::Host ? 1u : 0u);
        EXPECT_EQ(game->m_Name[3], at == Receiver::Host ? "Computer3" : "kim");
    }
}

// "$|h" is the I'm Back button's: it brings back only the sender's seat that sat out.
TEST_F(PokerWire, ASeatComesBackOnlyFromSittingOut) {
    for (const int state : {1, 3}) {
        Seat(*game, 4);
        game->m_SeatState[2] = state;
        link.sent.clear();
        Feed("$|i|2|$|i|3|");
        EXPECT_EQ(game->m_SeatState[2], state == 1 ? 2 : 3);
        EXPECT_EQ(game->m_SeatState[3], 3);
        EXPECT_EQ(Reports(), state == 1 ? 1u : 2u);
    }
}

TEST_F(PokerWire, HostileMessagesAreReportedAndChangeNothing) {
    CPoker host("Poker");
    Seat(host, 4);
    const std::string table = host.TableSnapshotText();
    std::string twice = table;
    twice.replace(twice.find("?102?"), 5, "?103?"); // a card twice
    std::string deck;
    for (int k = 1; k <= 52; ++k)
        deck += std::to_string(((k - 1) / 13 + 1) * 100 + (k - 1) % 13 + 2) + "|";
    std::string doubled = deck;
    doubled.replace(0, 3, "103");
    std::string outside = deck;
    outside.replace(0, 3, "115");
    struct Case {
        const char* what;
        std::string message;
        bool watching = false, host = false, newcomer = false;
        int phase = 4;
    };
    const std::vector<Case> cases = {
        {"no dealer", "$|b|0|"},
        {"a fifth seat", "$|b|5|"},
        {"a dealer of letters", "$|b|x|"},
        {"a dealer with a blank", "$|b|1 |"},
        {"the own seat's action", "$|f|6|1|2|"},
        {"an action of no code", "$|f|9|2|2|"},
        {"an eleventh seat", "$|f|6|11|2|"},
        {"an action of no sender", "$|f|6|2||"},
        {"an action of an eleventh sender", "$|f|6|2|11|"},
        {"an amount not a number", "$|h|4|nan|2|2|"},
        {"an endless amount", "$|h|4|inf|2|2|"},
        {"a negative amount", "$|h|4|-5.00|2|2|"},
        {"an exponent", "$|h|4|1e3|2|2|"},
        {"three decimals", "$|h|4|12.505|2|2|"},
        {"a giant amount", "$|h|4|99999999999|2|2|"},
        {"an empty amount", "$|h|4||2|2|"},
        {"an amount code without amount", "$|h|6|1.00|2|2|"},
        {"an action between hands", "$|f|6|2|2|", false, false, false, 50},
        {"a buy-in of nothing", "$|c|2|0.00|"},
        {"a buy-in above the most", "$|c|2|999999.00|"},
        {"a buy-in below the least", "$|c|2|99.99|"},
        {"a card twice in the deck", "$|d|" + doubled},
        {"a card outside the pack", "$|d|" + outside},
        {"a deck of letters", "$|d|abc|" + deck.substr(4)},
        {"the deck at the host", "$|d|" + deck, false, true},
        {"a seat taker with a separator", "$|e|a?b|3|"},
        {"a seat taken at seat 1", "$|e|zed|1|"},
        {"a confirmation at a client", "$|j|3|"},
        {"a confirmation of the host's seat", "$|j|1|", false, true},
        {"a table snapshot of garbage", "$|v|garbage?more?|", true},
        {"a table snapshot cut short", "$|v|" + table.substr(0, table.size() / 2) + "|", true},
        {"a table snapshot with a card twice", "$|v|" + twice + "|", true},
        {"a table snapshot with an item more", "$|v|" + table + "1?|", true},
        {"a table snapshot at a player", "$|v|" + table + "|"},
        {"a seat snapshot cut short", "$|k|i|4?1?2?|", false, false, true},
        {"a seat snapshot of no kind", "$|k|x|1?|", true},
        {"seat states of five seats", "$|k|s|3?3?3?3?3?|", true},
        {"a seat state of no kind", "$|k|s|3?9?3?3?|", true},
        {"stacks below zero", "$|k|m|1.00?-1.00?1.00?1.00?|", true},
        {"a snapshot request of no number", "$|u|abc|", false, true},
        {"a seat name of nothing", "$|s|2||"},
    };
    for (const Case& c : cases) {
        Seat(*game, 4);
        game->m_Watching = c.watching;
        game->m_TableCreator = c.host;
        game->m_Newcomer = c.newcomer;
        game->m_Phase = c.phase;
        game->ClearMessages();
        const std::string before = Snapshot(*game);
        Feed(c.message);
        EXPECT_EQ(Reports(), 1u) << c.what;
        EXPECT_EQ(Snapshot(*game), before) << c.what;
        EXPECT_TRUE(link.buffer.empty()) << c.what;
    }
}

// At the blinds the flow step (the 16 ms timer) sleeps while a seat's blind is asked, of this
// machine's person or of another machine, and wakes when the answer comes.
TEST_F(PokerWire, AtTheBlindsTheFlowStepSleepsWhileABlindIsAskedAndWakesForTheAnswer) {
    const auto flow = [this] { return (game->StepsWithWork() & CGameEntry::kFlowWork) != 0; };
    for (const Receiver at : {Receiver::Host, Receiver::Player}) {
        Seat(*game, 4);
        MakeReceiver(*game, at);
        game->m_SeatIsHuman[2] = game->m_SeatIsHuman[4] = at == Receiver::Host;
        game->m_Phase = 0;
        game->m_HandReady = 1;
        game->m_MessageSeen = true;
        game->m_SmallBlindPosted = game->m_BigBlindPosted = game->m_BlindsDone = false;
        game->m_StepReady = true;
        game->m_WaitingCount = 0;
        game->m_Dealer = 4;
        game->m_SeatOnTurn = 1;
        game->m_Moving = game->m_ChipsMoving = game->m_Dealing = game->m_GatheringBets = false;
        game->ClearMessages();
        EXPECT_TRUE(flow()) << "the own small blind is to be asked";
        game->GameFlowStep();
        EXPECT_EQ(game->m_OfferSmallBlind, 1);
        EXPECT_FALSE(flow()) << "asked of the person here";

        // Ann's blind is answered on her machine: nothing to do until it comes.
        game->m_OfferSmallBlind = 0;
        game->m_SeatOnTurn = 2;
        game->m_StepReady = true;
        EXPECT_FALSE(flow()) << static_cast<int>(at);
        Feed(RelayedTo(at, TableOf(at).ann, "$|f|0|1|"));
        EXPECT_TRUE(flow()) << static_cast<int>(at);
        game->GameFlowStep();
        EXPECT_TRUE(game->m_SmallBlindPosted) << static_cast<int>(at);
        EXPECT_EQ(Reports(), 0u);
    }
}

// The item at `index` of a record replaced.
std::string WithItem(const std::string& record, std::size_t index, const std::string& item) {
    std::size_t at = 0;
    for (std::size_t k = 0; k < index; ++k)
        at = record.find('?', at) + 1;
    return record.substr(0, at) + item + record.substr(record.find('?', at));
}

// A ten-seat host from its showdown to the next hand: the computer at seat 3 went broke and
// folded, seat 5 folded. At every moment a newcomer takes the host's table as a watcher and as a
// person just seated; the pay-out counts the commission too, one more than the seats. A record
// out of range is refused and names the failed check.
TEST_F(PokerWire, ANewcomerTakesTheHostsTableAtEveryMomentOfTheHandsEnd) {
    CPoker host("Poker");
    Seat(host, 10);
    host.m_TableCreator = true;
    AtTheShowdown(host);
    std::set<int> used(host.m_Hand.begin() + 1, host.m_Hand.begin() + 14);
    int slot = 14;
    for (int k = 1; k <= 52; ++k)
        if (const int c = ((k - 1) / 13 + 1) * 100 + (k - 1) % 13 + 2; !used.count(c))
            host.m_Hand[U(slot++)] = c;
    // Six of the board cards went out to seats 5 to 10 as their hole cards.
    for (int k = 1; k <= 6; ++k)
        std::swap(host.m_Hand[U(10 + k)], host.m_Hand[U(20 + k)]);
    host.m_Stack[3] = 0;
    host.m_InGame[5] = false;
    const auto takes = [&](const char* when) {
        Seat(*game, 10);
        game->m_Watching = true;
        Feed(serverrelay::Relayed("Poker", "$|z|3|" + host.TableSnapshotText() + "|", 1, 1, true, 1, false,
                                  10));
        EXPECT_EQ(Reports(), 0u) << when << " as a watcher";
        EXPECT_EQ(game->m_Hand, host.m_Hand) << when;
        EXPECT_EQ(game->m_PaidCount, host.m_PaidCount) << when;
        Seat(*game, 10);
        game->m_Newcomer = true;
        link.sent.clear();
        game->ApplySeatSnapshot(host.SeatSnapshotText(2));
        EXPECT_EQ(Reports(), 0u) << when << " just seated";
        EXPECT_EQ(game->m_Phase, host.m_Phase) << when;
    };
    struct Moment {
        const char* when;
        std::function<bool()> at;
    };
    for (const Moment& m : {Moment{"at the showdown", [&] { return host.m_Phase == 10; }},
                            Moment{"paying out", [&] { return host.m_Phase == 12 && host.m_PaidCount > 0; }},
                            Moment{"after the pay-out", [&] { return host.m_Phase == 50; }}}) {
        ASSERT_TRUE(StepUntil(host, m.at)) << m.when;
        takes(m.when);
    }
    ASSERT_EQ(host.m_PaidCount, 11);
    const std::string table = host.TableSnapshotText();
    host.GatherStep();
    ASSERT_EQ(host.m_SeatState[3], 0) << "the broke computer leaves";
    takes("with the broke computer's seat free");
    // Hostile records: 32 general items; the first seat's hole cards are items 41 and 44.
    for (const auto& [bad, why] : {std::pair{WithItem(table, 28, "12"), "pay-out count out of range"},
                                   std::pair{WithItem(table, 0, "13"), "phase out of range"},
                                   std::pair{WithItem(table, 41, "115"), "card out of range"},
                                   std::pair{WithItem(table, 44, "114"), "a card twice"},
                                   std::pair{table + "1?", "items after the table"}}) {
        Seat(*game, 10);
        game->m_Watching = true;
        const std::string before = Snapshot(*game);
        const auto sent = Feed(serverrelay::Relayed("Poker", "$|z|3|" + bad + "|", 1, 1, true, 1, false, 10));
        EXPECT_EQ(WithPrefix(sent, "Y|Poker table state refused: " + std::string(why)).size(), 1u) << why;
        EXPECT_EQ(Snapshot(*game), before) << why;
    }
}

} // namespace
