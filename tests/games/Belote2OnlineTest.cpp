// The two-player table on the wire: what the host sends, byte for byte; every letter that arrives in
// pieces waits whole; hostile messages change nothing; a deal is taken whole or not at all; only the
// host seats a user, on the computer's seat; the joining state carries the table to a watcher.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "games/BeloteHeldMoves.h"
#include "games/BeloteWireFixture.h"
#include "games/belote/Belot2Players.h"
#include "platform/testkit/TestKit.h"
#include "res/Resources.h"
#include "support/FakeLink.h"
#include "tests/support/BeloteDeals.h"
#include "tests/support/ServerRelay.h"
#include "view/PlenvoView.h"

namespace {

// The 24 cards (nine to ace) in deal codes.
std::vector<int> Pack() {
    return beloteDeals::PackInOrder(3);
}

std::string DealText(const std::vector<int>& cards) {
    std::string s;
    for (const int c : cards) s += "$|c|" + std::to_string(c) + "|";
    return s;
}

class Belote2Wire : public BeloteWire<CBelot2Players> {};

// ---- what the host sends ---------------------------------------------------------------------------

TEST_F(Belote2Wire, HandsGoToTheOtherPlayerOwnCardsFirstAndToTheWatchersAsDealt) {
    const std::vector<int> cards = Pack();
    for (int k = 1; k <= 24; ++k) game->m_Hand[k] = cards[k - 1];
    // The computer in seat 2 and no watchers: nothing goes out and the ready flag stays.
    game->m_SeatReady[2] = true;
    game->SendHands();
    EXPECT_TRUE(link.sent.empty());
    EXPECT_TRUE(game->m_SeatReady[2]);

    game->m_SeatPerson[2] = true;
    game->m_Watchers = true;
    game->SendHands();
    ASSERT_EQ(link.sent.size(), 48u);
    EXPECT_FALSE(game->m_SeatReady[2]);
    std::vector<std::string> expected;
    for (const int first : {9, 1, 17})
        for (int k = first; k < first + 8; ++k) expected.push_back("$|c|" + std::to_string(cards[k - 1]) + "|");
    for (int k = 1; k <= 24; ++k) expected.push_back("$|j|" + std::to_string(cards[k - 1]) + "|");
    EXPECT_EQ(link.sent, expected);
}

TEST_F(Belote2Wire, ScoreHistoryPutsTheReceiversOwnScoreFirst) {
    CDlgORezultat& sheet = game->m_DlgResult;
    game->SendScoreHistory(1);
    EXPECT_EQ(link.sent, (std::vector<std::string>{"$|u|1|0|0|"}));
    sheet.AddDeal(10, 152);
    sheet.AddDeal(0, 26);
    game->m_CarriedPoints = 16;
    link.sent.clear();
    game->SendScoreHistory(2);
    EXPECT_EQ(link.sent, (std::vector<std::string>{"$|u|2|152|10|", "$|u|2|26|0|", "$|*|b|16|"}));
    link.sent.clear();
    game->SendScoreHistory(1);
    EXPECT_EQ(link.sent, (std::vector<std::string>{"$|u|1|0|26|"}));
    link.sent.clear();
    for (const int seat : {0, 3, 4}) game->SendScoreHistory(seat);
    EXPECT_TRUE(link.sent.empty());
}

// ---- what arrives ----------------------------------------------------------------------------------

TEST_F(Belote2Wire, EveryLetterCutBeforeItsLastSeparatorWaitsWhole) {
    const std::vector<std::string> messages = {
        "$|a|bob|",      "$|b|2|2|", "$|c|14|",    "$|d|3|2|",   "$|e|20|",  "$|f|4|2|",
        "$|g|bob|",      "$|k|5|",   "$|l|1|",     "$|m|2|2|",   "$|n|0|2|", "$|o|5|",
        "$|p|bob|2|40|", "$|q|1|",   "$|r|90|72|", "$|s|2|bob|", "$|u|7|",   "$|v|x?|",
    };
    ExpectEachCutLetterWaitsWhole(messages);
    link.buffer.clear();
    Feed("$|e|20|$|d|3|2");
    EXPECT_EQ(game->m_CarriedPoints, 20);
    EXPECT_EQ(link.buffer, "$|d|3|2");
    Feed("|");
    EXPECT_EQ(HeldMoves(*game, true), (std::vector<std::string>{"D3 from 2"}));
    EXPECT_TRUE(link.buffer.empty());
}

// Only the seat on turn's own client moves it: its person, or the host for a computer.
TEST_F(Belote2Wire, EveryClientTakesAMoveOnlyFromTheClientThatMovesTheSeatOnTurn) {
    ExpectMovesTakenOnlyFromTheSeatsMover({
        {Role::Host, "$|f|2|2|", 2, true},  // the person for his seat
        {Role::Host, "$|f|2|2|", 1, false}, // ... for the host
        {Role::Host, "$|d|0|2|", 2, true},
        {Role::Host, "$|d|0|2|", 1, false},
        {Role::Host, "$|m|0|2|$|f|2|2|", 2, true, true},   // a Belote with his card
        {Role::Host, "$|n|0|2|$|f|2|2|", 1, false, false}, // an announcement in the host's turn
        {Role::Player, "$|f|2|2|", 2, true},
        {Role::Player, "$|d|0|2|", 1, false}, // the host for this client
        {Role::Watcher, "$|f|2|1|", 1, true},
        {Role::Watcher, "$|f|2|2|", 1, false},
        {Role::Watcher, "$|f|2|1|", 2, false},
        {Role::Watcher, "$|f|2|2|", 2, true},
        // The host's time-out moves, for the person's seat on turn only.
        {Role::Host, "$|x|2|2|0|", 2, true},
        {Role::Host, "$|w|2|0|", 1, false},
        {Role::Player, "$|x|1|2|0|", 1, true},
        {Role::Player, "$|w|2|0|", 2, false}, // the host's own seat
        {Role::Watcher, "$|x|2|2|0|", 2, true},
        {Role::Watcher, "$|x|1|2|0|", 1, false},
    });
}

TEST_F(Belote2Wire, HostileMessagesAreReportedAndChangeNothing) {
    game->m_TableCreator = true;
    game->m_Phase = 5;
    game->m_SeatOnTurn = game->m_Bidder = game->m_Leader = game->m_FirstPlayer = 2;
    const std::vector<std::string> hostile = {
        "$|d|9|2|",
        "$|d|x|2|",
        "$|d|-1|2|",
        "$|d|" + std::string(5000, '3') + "|2|",
        "$|f|0|2|",
        "$|f|9|2|",
        "$|f|3x|2|",
        "$|m|8|2|",
        "$|m|x|2|",
        "$|d|3|3|",
        "$|f|3|0|",
        "$|m|3|x|",
        "$|b|1|2|",
        "$|n|2|1|",
        "$|n|0|3|",
        "$|n|0|0|",
        "$|k|8|",
        "$|k|1|",
        "$|o|1|",
        "$|o|77|",
        "$|e|-5|",
        "$|e|99999|",
        "$|r|-1|5|",
        "$|r|5|123456|",
        "$|s|3|bob|",
        "$|s|0|bob|",
        "$|s|2|;?<>|",
        "$|a|??;;<>|",
        "$|q|9|",
        "$|l|7|",
        "$|u|1000|",
        "$|u|x|",
        "$|v|x?y?|",
        // Seat 2 is the two-player table's only seat to ask for.
        "$|p|bob|3|55|",
        "$|p|bob|4|55|",
        "$|p|bob|1|55|",
        "$|p|bo;b|2|55|",
        // The host's time-out moves out of range.
        "$|w|3|0|",
        "$|w|2|5|",
        "$|x|2|0|3|",
        "$|x|3|1|3|",
    };
    const std::string before = Snapshot(*game);
    for (const std::string& m : hostile) {
        Feed(m);
        EXPECT_TRUE(link.buffer.empty()) << m;
        EXPECT_EQ(Snapshot(*game), before) << m;
        EXPECT_EQ(Reports(), 1u) << m;
        EXPECT_TRUE(Games().empty()) << m;
        for (const std::string& s : link.sent) EXPECT_LE(s.size(), 200u) << m; // reports quote briefly
    }
    // Letters of seats 3 and 4 are taken and change nothing at two players.
    for (const char* m : {"$|i|", "$|j|", "$|k|3|", "$|k|7|", "$|o|4|", "$|o|6|"}) {
        Feed(m);
        EXPECT_EQ(Snapshot(*game), before) << m;
        EXPECT_EQ(Reports(), 0u) << m;
    }
    // An unknown letter is reported; the view drops what follows it.
    Feed("$|y|1|$|e|5|");
    EXPECT_EQ(Reports(), 1u);
    EXPECT_TRUE(link.buffer.empty());
    EXPECT_EQ(game->m_CarriedPoints, 0);
    EXPECT_TRUE(game->KnowsGameMessage("x"));
    EXPECT_FALSE(game->KnowsGameMessage("y"));
    EXPECT_FALSE(game->KnowsGameMessage("A"));
}

TEST_F(Belote2Wire, BidsCardsDeclarationsAndSeatStatesInRangeAreTaken) {
    Feed("$|d|8|2|$|m|7|2|$|n|1|2|$|k|5|$|e|16|$|r|90|72|$|r|0|0|$|h|");
    // A bid, a Belote and an announcement wait with their senders for their turn.
    EXPECT_EQ(HeldMoves(*game, true), (std::vector<std::string>{"D8 from 2"}));
    EXPECT_EQ(HeldMoves(*game), (std::vector<std::string>{"B7 from 2", "A1 from 2"}));
    EXPECT_TRUE(game->m_SeatPerson[2]);
    EXPECT_TRUE(game->m_SeatReady[2]);
    EXPECT_EQ(game->m_CarriedPoints, 16);
    // A player records a 0 : 0 deal; a watcher starts the sheet again on it.
    EXPECT_EQ(game->m_DlgResult.m_nScores[0][1], 0);
    EXPECT_EQ(game->m_DlgResult.m_nTotal1, 90);
    EXPECT_EQ(game->m_DlgResult.m_nTotal2, 72);
    Feed("$|k|2|");
    EXPECT_FALSE(game->m_SeatPerson[2]);
    game->m_Pause = "bob";
    Feed("$|f|8|2|");
    EXPECT_EQ(HeldMoves(*game).back(), "C8 from 2");
    EXPECT_TRUE(game->m_Pause.empty());
    // "o" with 2 readies seat 2 only after the deal (phase 6), "5" at any time.
    for (const int phase : {6, 5}) {
        game->m_Phase = phase;
        Feed("$|o|2|");
        EXPECT_EQ(game->m_SeatReady[2], phase == 6) << phase;
    }
    Feed("$|o|5|");
    EXPECT_TRUE(game->m_SeatReady[2]);
    game->m_Watching = true;
    Feed("$|r|0|0|");
    EXPECT_EQ(game->m_DlgResult.FirstFreeSlot(), 0);
    EXPECT_EQ(game->m_DlgResult.m_nTotal1 + game->m_DlgResult.m_nTotal2, 0);
}

TEST_F(Belote2Wire, ADealThatIsNotThe24CardsOnceIsRefusedWhole) {
    const std::vector<int> cards = Pack();
    HoldFromMover(*game, "3");
    HoldBidFromMover(*game, "1");
    Feed("$|b|2|2|" + DealText(cards));
    for (int k = 1; k <= 24; ++k) EXPECT_EQ(game->m_Hand[k], cards[k - 1]) << k;
    EXPECT_EQ(game->m_Hand[25], 0);
    EXPECT_TRUE(game->m_DealFirstPending);
    EXPECT_FALSE(game->m_DealRestPending);
    EXPECT_EQ(game->GetQueuedText() + game->GetQueuedText2(), ""); // the first card empties both queues
    EXPECT_EQ(game->m_SeatOnTurn, 2);
    EXPECT_EQ(game->m_FirstPlayer, 2);
    Feed("$|c|13|"); // a 25th card
    EXPECT_EQ(game->m_Hand[25], 0);
    EXPECT_EQ(Reports(), 0u);

    // A seven or an eight is no card of this pack; a card twice, a code past the pack, no number.
    for (const char* bad : {"11", "22", "13", "49", "50", "0", "x"}) {
        game->m_Hand = {};
        std::vector<std::string> deal;
        std::string text = "$|b|1|2|";
        for (int i = 0; i < 24; ++i) text += "$|c|" + (i == 20 ? std::string(bad) : std::to_string(cards[i])) + "|";
        Feed(text);
        for (int k = 1; k <= 32; ++k) EXPECT_EQ(game->m_Hand[k], 0) << bad << " slot " << k;
        EXPECT_EQ(Reports(), 1u) << bad;
        EXPECT_FALSE(game->m_DealFirstPending && game->m_Hand[24]) << bad;
    }
    // The next deal is taken again.
    Feed("$|b|1|2|" + DealText(cards));
    EXPECT_EQ(game->m_Hand[24], 48);
}

TEST_F(Belote2Wire, TheSeatNameIsCleanedCutAndTakenOnce) {
    game->m_Name[2].clear();
    Feed("$|a|a;b<c>d?e\x01" "f|ghijklmnopqrs|");
    EXPECT_EQ(game->m_Name[2], "abcdef");
    Feed("$|a|late|");
    EXPECT_EQ(game->m_Name[2], "abcdef");
    Feed("$|s|2|" + std::string(40, 'z') + "|");
    EXPECT_EQ(game->m_Name[2], std::string(12, 'z'));
    game->m_Name[2] = "Computer2";
    Feed("$|a|bob|");
    EXPECT_EQ(game->m_Name[2], "Computer2");
}

// ---- people at the table ---------------------------------------------------------------------------

TEST_F(Belote2Wire, OnlyTheHostAnswersAJoinRequestAndOnlyForAFreeSeatTwo) {
    Feed("$|p|bob|2|40|");
    EXPECT_TRUE(Games().empty()); // not the host
    EXPECT_EQ(Reports(), 1u);
    game->m_TableCreator = true;
    game->m_SeatPerson[2] = true;
    Feed("$|p|bob|2|40|");
    EXPECT_EQ(Games(), (std::vector<std::string>{"$|s|2|0|"})); // a person holds it
    game->m_SeatPerson[2] = false;
    testkit::Script().Press(res::IDD_YESNO, IDOK);
    Feed("$|p|bob|2|40|");
    EXPECT_EQ(Games(), (std::vector<std::string>{"$|s|2|1|"}));
    EXPECT_TRUE(game->m_SeatWaiting[2]);
    EXPECT_EQ(game->m_WaitingName[2], "bob");
    EXPECT_FALSE(game->m_SeatPerson[2]);
    // The seat has its joiner now; another asker is turned away without a question.
    testkit::Script().opened.clear();
    Feed("$|p|cid|2|40|");
    EXPECT_EQ(Games(), (std::vector<std::string>{"$|s|2|0|"}));
    EXPECT_TRUE(testkit::Script().opened.empty());
    // The joiner goes before his deal: he is forgotten and the seat is free again.
    testkit::Script().Press(res::IDD_OK, IDOK);
    Feed("$|g|bob|");
    EXPECT_FALSE(game->m_SeatWaiting[2]);
    EXPECT_TRUE(game->m_WaitingName[2].empty());
}

TEST_F(Belote2Wire, AnAskerWhoLeftWhileTheBoxWasOpenIsNotSeated) {
    ExpectAnAskerWhoLeavesUnderTheQuestionIsNotSeated(2);
    EXPECT_EQ(game->m_Name[2], "Computer2");
    // Another took the seat while the box was open: the asker is refused.
    testkit::Script().Do(res::IDD_YESNO, [this](CDialog& box) {
        game->m_SeatPerson[2] = true;
        box.EndDialog(IDOK);
    });
    Feed("$|p|cid|2|40|");
    EXPECT_EQ(Games(), (std::vector<std::string>{"$|s|2|0|"}));
    EXPECT_FALSE(game->m_SeatWaiting[2]);
}

TEST_F(Belote2Wire, APlayerWhoLeftGivesSeatTwoBackToTheComputer) {
    game->m_TableCreator = true;
    game->m_SeatPerson[2] = true;
    game->m_Name[2] = "ann";
    testkit::Script().Press(res::IDD_OK, IDOK);
    Feed("$|g|ann|");
    EXPECT_EQ(game->m_Name[2], "Computer2");
    EXPECT_FALSE(game->m_SeatPerson[2]);
    EXPECT_TRUE(game->m_SeatReady[2]);
}

TEST_F(Belote2Wire, AWatcherWhoComesGetsTheTableAndFromThenOnEveryDeal) {
    game->m_TableCreator = true;
    const std::vector<int> cards = Pack();
    for (int k = 1; k <= 24; ++k) game->m_Hand[k] = cards[k - 1];
    Feed("$|u|4|");
    ASSERT_EQ(Games().size(), 1u);
    EXPECT_EQ(Games()[0].rfind("$|z|4|me?Computer2?", 0), 0u);
    EXPECT_TRUE(game->m_Watchers);
    link.sent.clear();
    game->SendHands();
    EXPECT_EQ(WithPrefix(link.sent, "$|j|").size(), 24u);
    // A watcher who is told of another watcher sends nothing.
    game->m_Watching = true;
    Feed("$|u|5|");
    EXPECT_TRUE(Games().empty());
}

// ---- the joining state -----------------------------------------------------------------------------

TEST_F(Belote2Wire, TheJoiningStateCarriesTheWholeTable) {
    // The sender: in the play of a doubled hearts contract that seat 2 bid, after many deals.
    CBelot2Players host;
    host.SetView(view);
    Seat(host);
    host.m_Name[2] = "ann";
    host.m_TableCreator = true;
    host.m_Phase = 5;
    host.m_Contract = 3;
    host.m_Trick = 2;
    host.m_SeatOnTurn = 1;
    host.m_Leader = 2;
    host.m_FirstPlayer = 2;
    host.m_TableCard[2] = 104;
    host.m_LedCard = 104;
    host.m_Bidder = 0;
    host.m_Passes = 1;
    host.m_MoveItem = 34;
    host.m_BidMade[2][3] = true;
    host.m_DoubledBy = 1;
    const std::vector<int> cards = Pack();
    for (int k = 1; k <= 24; ++k) {
        host.m_Hand[k] = k % 8 == 0 ? 0 : belot::RecodeDealCard(cards[k - 1], 3);
        host.m_ItemPos[k] = CPoint(100 + k * 7, 400 - k * 3);
    }
    for (int i = 0; i < 30; ++i) host.m_DlgResult.AddDeal(i * 3, 162 - i * 3);
    host.SendJoinState(7);
    ASSERT_EQ(link.sent.size(), 1u);
    const std::string& sent = link.sent[0];
    ASSERT_EQ(sent.rfind("$|z|7|", 0), 0u);
    EXPECT_GT(sent.size(), 500u); // longer than the old 500-character read
    const std::string state = sent.substr(6, sent.size() - 7);
    EXPECT_EQ(state.substr(0, 22), "me?ann?5?3?2?1?2?2?0?1");
    // moving item, doubled by 1, not redoubled, the title names the doubling seat, the three flags
    EXPECT_NE(state.find("?34?1?0?1?0?0?0?"), std::string::npos);
    EXPECT_EQ(state.substr(state.size() - 2), "??"); // the last score item, then the empty one
    std::size_t items = 0;
    for (const char c : state) items += c == '?';
    EXPECT_EQ(items, 96u + 2 * 30);

    // The watcher takes it through the pump as "v", whole.
    game->m_Watching = true;
    game->m_Name[1] = "watcher";
    game->m_ShowInfo[1] = game->m_ShowInfo[2] = true;
    Feed(serverrelay::Relayed("Belot2", sent, 1, 1, true));
    EXPECT_TRUE(link.buffer.empty());
    EXPECT_EQ(Reports(), 0u);
    EXPECT_EQ(game->m_Name[1], "me");
    EXPECT_EQ(game->m_Name[2], "ann");
    EXPECT_EQ(game->m_Phase, 5);
    EXPECT_EQ(game->m_Contract, 3);
    EXPECT_EQ(game->m_Trick, 2);
    EXPECT_EQ(game->m_SeatOnTurn, 1);
    EXPECT_EQ(game->m_Leader, 2);
    EXPECT_EQ(game->m_FirstPlayer, 2);
    EXPECT_EQ(game->m_TableCard, host.m_TableCard);
    EXPECT_EQ(game->m_LedCard, 104);
    EXPECT_EQ(game->m_Bidder, 1); // the sender's own box was open
    EXPECT_EQ(game->m_Passes, 1);
    EXPECT_EQ(game->m_DoubledBy, 1);
    EXPECT_EQ(game->m_MoveItem, 34);
    EXPECT_EQ(game->m_Hand, host.m_Hand);
    for (int k = 1; k <= 24; ++k) EXPECT_EQ(game->m_ItemPos[k], host.m_ItemPos[k]) << k;
    for (int i = 0; i < CDlgORezultat::kSlots; ++i) {
        EXPECT_EQ(game->m_DlgResult.m_nScores[0][i], host.m_DlgResult.m_nScores[0][i]) << i;
        EXPECT_EQ(game->m_DlgResult.m_nScores[1][i], host.m_DlgResult.m_nScores[1][i]) << i;
    }
    EXPECT_EQ(game->m_DlgResult.m_nTotal1, host.m_DlgResult.m_nTotal1);
    EXPECT_EQ(game->m_DlgResult.m_nTotal2, host.m_DlgResult.m_nTotal2);
    EXPECT_NE(game->m_Title.find("declared by me"), std::string::npos);
    EXPECT_TRUE(testkit::ShellCalls().opened.empty()); // applying it opens no page
    EXPECT_FALSE(game->m_ShowInfo[1] || game->m_ShowInfo[2]);

    // Before the first contract, with no score entries, from a sender without a name.
    CBelot2Players fresh;
    fresh.SetView(view);
    Seat(fresh);
    fresh.m_Name[1].clear();
    fresh.m_BidMade[2][1] = true;
    fresh.m_Contract = 1;
    link.sent.clear();
    fresh.SendJoinState(3);
    ASSERT_EQ(link.sent.size(), 1u);
    const std::string second = link.sent[0].substr(6, link.sent[0].size() - 7);
    EXPECT_EQ(second.substr(second.size() - 3), "0??");
    EXPECT_NE(second.find("?0?0?2?0?0?0?"), std::string::npos); // not doubled; the title names seat 2
    Feed(serverrelay::Relayed("Belot2", link.sent[0], 1, 1, true));
    EXPECT_EQ(game->m_Name[1], "me"); // an empty name is not taken
    EXPECT_EQ(game->m_Name[2], "Computer2");
    EXPECT_EQ(game->m_DlgResult.FirstFreeSlot(), 0);
}

TEST_F(Belote2Wire, AJoiningStateIsAppliedOnlyOnAWatcherAndReadItemByItem) {
    const std::string before = Snapshot(*game);
    Feed("$|v|me?ann?5?|");
    EXPECT_EQ(Snapshot(*game), before);
    EXPECT_EQ(Reports(), 1u);

    game->m_Watching = true;
    // Out-of-range items are reported and keep harmless values; cards outside the pack or twice
    // are dropped; a short state reads as zeros.
    std::string state = "a;b?c<d?5?9?99?7?7?7?999?111?999?17?9?9?9?30?9?9?9?";
    state += "1?1?0?";
    state += "14?5?5?14?5?5?11?5?5?";
    Feed("$|v|" + state + "|");
    EXPECT_EQ(game->m_Name[1], "ab");
    EXPECT_EQ(game->m_Name[2], "cd");
    EXPECT_EQ(game->m_Contract, 0);
    EXPECT_EQ(game->m_Trick, 0);
    EXPECT_EQ(game->m_TableCard, (std::array<int, belot::kSeats>{}));
    EXPECT_EQ(game->m_MoveItem, 0);
    EXPECT_FALSE(Reports() == 0);

    link.buffer.clear();
    state = "me?ann?5?3?1?1?1?1?0?0?0?0?0?0?1?0?0?0?1?0?0?0?";
    state += "14?5?5?14?5?5?11?5?5?101?5?5?";
    Feed("$|v|" + state + "|");
    EXPECT_EQ(game->m_Hand[1], 14);
    EXPECT_EQ(game->m_Hand[2], 0);  // twice
    EXPECT_EQ(game->m_Hand[3], 0);  // a seven
    EXPECT_EQ(game->m_Hand[4], 0);  // the seven of trumps
    EXPECT_EQ(game->m_Hand[5], 0);  // a short state
    EXPECT_GE(Reports(), 1u);
    // A negative phase carries only the names.
    game->m_Contract = 2;
    Feed("$|v|x?y?-1?4?|");
    EXPECT_EQ(game->m_Phase, -1);
    EXPECT_EQ(game->m_Name[1], "x");
    EXPECT_EQ(game->m_Name[2], "y");
    EXPECT_NE(game->m_Contract, 4); // the item after the phase is not read
}

// Cards and bids held back for the table the watcher saw before belong to no table after a state:
// they go, and the state's own cards are the ones it shows.
TEST_F(Belote2Wire, AJoiningStateDropsTheCardsAndBidsQueuedBeforeIt) {
    game->m_Watching = true;
    HoldFromMover(*game, "3");
    HoldBidFromMover(*game, "2");
    std::string state = "me?ann?5?3?1?1?1?1?0?0?0?0?0?0?1?0?0?0?1?0?0?0?";
    state += "14?5?5?";
    Feed("$|v|" + state + "|");
    EXPECT_FALSE(game->HasMessage());
    EXPECT_FALSE(game->HasMessage2());
    EXPECT_EQ(game->m_Phase, 5);
    EXPECT_EQ(game->m_Hand[1], 14);
}

} // namespace

namespace {

// A player ends a deal; the host is quicker and opens the next deal while the result is still up here.
// The host's time-out card for this player's own seat, come before his own card: his table takes
// it with no question asked, his unannounced announcements go, and nothing of his own goes out.
TEST_F(Belote2Wire, APlayerTakesTheHostsTimeOutCardForHisOwnSeatAsTheHostDoes) {
    game->m_HostSeat = 2;
    game->m_Name[2] = "hoster";
    beloteDeals::DealSortedHands(*game, Pack(), 2, belot::kNoTrumps);
    game->m_Contract = belot::kNoTrumps;
    game->m_Phase = 5;
    game->m_SeatOnTurn = game->m_Leader = game->m_FirstPlayer = 1;
    game->m_Announce[1] = {1, 0};
    const int card = game->m_Hand[3];
    Feed("$|x|1|3|0|");
    EXPECT_EQ(game->m_TableCard[1], card);
    EXPECT_EQ(game->m_SeatOnTurn, 2);
    EXPECT_EQ(game->m_Announce[1][0], 0);
    EXPECT_TRUE(Games().empty());
    EXPECT_EQ(Reports(), 0u);
    // Another for this seat, once the card has landed and seat 2 is on turn, is refused as out of turn.
    game->m_Moving = false;
    Feed("$|x|1|1|0|");
    EXPECT_EQ(game->m_TableCard[1], card);
    EXPECT_FALSE(game->HasMessage());
    EXPECT_EQ(Reports(), 1u);
}

// The person's own card put after the host's time-out card for his seat reaches the host while his
// seat leads the next trick: it was made for the trick before, and is refused; his lead is taken.
TEST_F(Belote2Wire, ACardMadeForATrickThatIsOverIsRefusedWhenItsSeatIsOnTurnAgain) {
    game->m_TableCreator = true;
    game->m_SeatPerson[2] = true;
    game->m_Name[2] = "guest";
    beloteDeals::DealSortedHands(*game, Pack(), 2, belot::kNoTrumps);
    game->m_Contract = belot::kNoTrumps;
    game->m_Phase = 5;
    game->m_Trick = 1;
    game->m_SeatOnTurn = game->m_Leader = 2;
    const int lead = game->m_Hand[10];
    Feed(serverrelay::Relayed("Belot2", "$|l|10|", 2, 1, false));
    game->PlayStep();
    EXPECT_EQ(game->m_TableCard[2], 0);
    ASSERT_EQ(Reports(), 1u);
    EXPECT_NE(WithPrefix(link.sent, "Y|")[0].find("not the trick being played"), std::string::npos);
    Feed(serverrelay::Relayed("Belot2", "$|l|21|", 2, 1, false));
    game->PlayStep();
    EXPECT_EQ(game->m_TableCard[2], lead);
}

TEST_F(Belote2Wire, ANextDealThatOpensWhileThisDealsResultIsUpKeepsTheTable) {
    ExpectANextDealOpenedUnderTheResultKeepsTheTable(CDlgRezultatB2P::IDD, 2);
}

} // namespace
