// The three-player table on the wire: what the host sends, byte for byte; every letter that arrives
// in pieces waits whole; hostile messages change nothing; the table state carries the table.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "games/BeloteHeldMoves.h"
#include "games/BeloteWireFixture.h"
#include "games/belote/Belot3Players.h"
#include "platform/testkit/TestKit.h"
#include "res/Resources.h"
#include "support/FakeLink.h"
#include "tests/support/BeloteDeals.h"
#include "tests/support/ServerRelay.h"
#include "view/PlenvoView.h"

namespace {

// The 24-card pack (nine to ace) in deal codes: slot k holds the k-th card.
std::vector<int> Pack() {
    return beloteDeals::PackInOrder(3);
}

class Belote3Wire : public BeloteWire<CBelot3Players> {};

// ---- what the host sends ---------------------------------------------------------------------------

TEST_F(Belote3Wire, HandsGoToEachPersonOwnCardsFirstAndClearItsReadyFlag) {
    const std::vector<int> pack = Pack();
    for (int k = 1; k <= 24; ++k) game->m_Hand[k] = pack[k - 1];
    game->m_SeatReady = {true, true, true, true, true};
    game->m_SeatPerson[2] = true;
    game->SendHands();
    std::vector<std::string> expected;
    for (int i = 0; i < 24; ++i) expected.push_back("$|c|" + std::to_string(pack[(8 + i) % 24]) + "|");
    EXPECT_EQ(link.sent, expected);
    EXPECT_FALSE(game->m_SeatReady[2]);
    EXPECT_TRUE(game->m_SeatReady[3]); // a computer seat is always ready

    link.sent.clear();
    game->m_SeatPerson[2] = false;
    game->m_SeatPerson[3] = true;
    game->m_Watchers = true;
    game->SendHands();
    expected.clear();
    for (int i = 0; i < 24; ++i) expected.push_back("$|f|" + std::to_string(pack[(16 + i) % 24]) + "|");
    for (int i = 0; i < 24; ++i) expected.push_back("$|j|" + std::to_string(pack[i]) + "|");
    EXPECT_EQ(link.sent, expected);
    EXPECT_FALSE(game->m_SeatReady[3]);
}

TEST_F(Belote3Wire, ScoreLinesPutTheReceiversScoreFirst) {
    CDlgORezultat& sheet = game->m_DlgResult;
    const auto sent = [this](int seat) {
        link.sent.clear();
        game->SendScores(seat);
        return link.sent;
    };
    using V = std::vector<std::string>;
    EXPECT_EQ(sent(1), (V{"$|u|1|0|0|0|"}));
    sheet.AddDeal(10, 5, 2);
    sheet.AddDeal(0, 16, 0);
    game->m_CarriedPoints = 9;
    EXPECT_EQ(sent(2), (V{"$|u|2|5|2|10|", "$|u|2|16|0|0|", "$|*|b|9|"}));
    EXPECT_EQ(sent(3), (V{"$|u|3|2|10|5|", "$|u|3|0|0|16|", "$|*|b|9|"}));
    EXPECT_EQ(sent(1), (V{"$|u|1|0|16|0|"}));
    EXPECT_EQ(sent(7), (V{"$|*|b|9|"}));
}

// ---- what arrives ----------------------------------------------------------------------------------

TEST_F(Belote3Wire, EveryLetterCutBeforeItsLastSeparatorWaitsWhole) {
    const std::vector<std::string> messages = {
        "$|a|bob|",      "$|b|2|3|", "$|c|14|",    "$|d|3|2|",   "$|e|20|",  "$|f|4|2|",
        "$|g|bob|",      "$|k|5|",   "$|l|1|",     "$|m|2|2|",   "$|n|0|2|", "$|o|6|",
        "$|p|bob|3|40|", "$|q|1|",   "$|r|9|7|2|", "$|s|2|bob|", "$|u|7|",   "$|v|x?|",
    };
    ExpectEachCutLetterWaitsWhole(messages);
    link.buffer.clear();
    Feed("$|e|20|$|r|1|2");
    EXPECT_EQ(game->m_CarriedPoints, 20);
    EXPECT_EQ(link.buffer, "$|r|1|2");
    Feed("|3|");
    EXPECT_EQ(game->m_DlgResult.m_nTotal3, 3);
    EXPECT_TRUE(link.buffer.empty());
}

// Only the seat on turn's own client moves it: its person, or the host for a computer.
TEST_F(Belote3Wire, EveryClientTakesAMoveOnlyFromTheClientThatMovesTheSeatOnTurn) {
    ExpectMovesTakenOnlyFromTheSeatsMover({
        {Role::Host, "$|f|2|3|", 3, true},               // the person for his seat
        {Role::Host, "$|f|2|3|", 2, false},              // ... for a computer
        {Role::Host, "$|d|0|3|", 1, false},              // ... for the host
        {Role::Host, "$|m|0|3|$|f|2|3|", 3, true, true}, // a Belote with his card
        {Role::Host, "$|n|0|3|$|f|2|3|", 2, false, false},
        {Role::Player, "$|f|2|3|", 2, true}, // the host for its computer
        {Role::Player, "$|f|2|3|", 3, true}, // ... for itself
        {Role::Player, "$|d|0|3|", 2, true},
        {Role::Player, "$|f|2|2|", 2, false}, // a seat this client holds to be a computer's
        {Role::Player, "$|d|0|2|", 3, false},
        {Role::Watcher, "$|f|2|1|", 2, true},
        {Role::Watcher, "$|f|2|3|", 2, false},
        {Role::Watcher, "$|f|2|3|", 3, true},
        {Role::Watcher, "$|f|2|1|", 3, false},
        {Role::Watcher, "$|m|0|3|$|f|2|1|", 1, true, false},
        // The host's time-out moves, for the person's seat on turn only.
        {Role::Host, "$|x|3|2|0|", 3, true},
        {Role::Host, "$|x|2|2|0|", 2, false},
        {Role::Player, "$|x|1|2|0|", 1, true},
        {Role::Player, "$|x|3|2|0|", 3, false}, // the host's own seat
        {Role::Watcher, "$|w|3|0|", 3, true},
        {Role::Watcher, "$|w|3|0|", 2, false},
    });
}

// The host's time-out card for this player's own seat, come before his own card: his table takes
// it as the others do.
TEST_F(Belote3Wire, APlayerTakesTheHostsTimeOutCardForHisOwnSeatAsTheRestOfTheTable) {
    game->m_HostSeat = 3;
    game->m_Name[3] = "hoster";
    beloteDeals::DealSortedHands(*game, Pack(), 3, belot::kNoTrumps);
    game->m_Contract = belot::kNoTrumps;
    game->m_Phase = 5;
    game->m_SeatOnTurn = game->m_Leader = game->m_FirstPlayer = 1;
    const int card = game->m_Hand[4];
    Feed("$|x|1|4|0|");
    EXPECT_EQ(game->m_TableCard[1], card);
    EXPECT_EQ(game->m_LedCard, card);
    EXPECT_EQ(game->m_SeatOnTurn, 2);
    EXPECT_TRUE(Games().empty());
    EXPECT_EQ(Reports(), 0u);
}

TEST_F(Belote3Wire, HostileMessagesAreReportedAndChangeNothing) {
    game->m_TableCreator = true;
    game->m_Phase = 5;
    game->m_SeatOnTurn = game->m_Bidder = game->m_Leader = game->m_FirstPlayer = 2;
    const std::vector<std::string> hostile = {
        "$|b|4|3|",
        "$|b|2|4|",
        "$|d|9|2|",
        "$|d|x|2|",
        "$|d|" + std::string(5000, '3') + "|2|",
        "$|d|3|4|",
        "$|d|3|0|",
        "$|f|3|4|",
        "$|f|0|2|",
        "$|f|9|2|",
        "$|f|3x|2|",
        "$|m|8|2|",
        "$|m|-1|2|",
        "$|m|3|x|",
        "$|n|2|1|",
        "$|n|0|4|",
        "$|n|0|0|",
        "$|k|4|",
        "$|k|7|",
        "$|k|1|",
        "$|o|4|",
        "$|o|7|",
        "$|o|1|",
        "$|e|-5|",
        "$|e|99999|",
        "$|r|-1|5|0|",
        "$|r|1e3|0|0|",
        "$|r|5|0|123456|",
        "$|s|1|bob|",
        "$|s|4|bob|",
        "$|s|2|;?<>|",
        "$|a|??;;<>|",
        "$|q|9|",
        "$|l|7|",
        "$|u|1000|",
        "$|u|x|",
        "$|v|x?y?|",
        "$|p|bob|4|55|",
        "$|p|bob|1|55|",
        "$|p|bo;b|2|55|",
        "$|p|ann|2|55|",
        "$|y|1|",
        // The host's time-out moves out of range.
        "$|w|4|0|",
        "$|w|2|1|",
        "$|x|2|9|0|",
        "$|x|2|1|8|",
        "$|x|x|1|0|",
    };
    const std::string before = Snapshot(*game);
    for (const std::string& m : hostile) {
        Feed(m);
        EXPECT_TRUE(link.buffer.empty()) << m;
        EXPECT_EQ(Snapshot(*game), before) << m;
        EXPECT_EQ(Reports(), 1u) << m;
        for (const std::string& s : link.sent) EXPECT_LE(s.size(), 200u) << m; // reports quote briefly
    }
    // The person's seat is refused out loud, so the asker does not wait for nothing.
    game->m_SeatPerson[2] = true;
    Feed("$|p|bob|2|55|");
    EXPECT_EQ(Games(), (std::vector<std::string>{"$|s|2|0|"}));
}

TEST_F(Belote3Wire, BidsCardsAndDeclarationsInRangeAreTaken) {
    Feed("$|b|2|3|");
    EXPECT_EQ(game->m_HostSeat, 3);
    EXPECT_EQ(game->m_SeatOnTurn, 2);
    EXPECT_EQ(game->m_Bidder, 2);
    EXPECT_EQ(game->m_Leader, 2);
    EXPECT_EQ(game->m_FirstPlayer, 2);
    Feed("$|d|8|2|$|m|7|3|$|n|1|3|$|k|6|$|k|2|$|o|5|$|e|16|$|r|9|7|2|$|r|0|0|0|$|h|$|i|$|j|");
    // A bid, a Belote and an announcement wait with their senders for their turn.
    EXPECT_EQ(HeldMoves(*game, true), (std::vector<std::string>{"D8 from 2"}));
    EXPECT_EQ(HeldMoves(*game), (std::vector<std::string>{"B7 from 3", "A1 from 3"}));
    EXPECT_TRUE(game->m_SeatPerson[3]);
    EXPECT_FALSE(game->m_SeatPerson[2]);
    EXPECT_TRUE(game->m_SeatReady[2] && game->m_SeatReady[3]);
    EXPECT_EQ(game->m_CarriedPoints, 16);
    // A player records a 0 : 0 : 0 deal; a watcher starts the sheet again on it.
    EXPECT_EQ(game->m_DlgResult.m_nScores[2][1], 0);
    EXPECT_EQ(game->m_DlgResult.m_nTotal1, 9);
    EXPECT_EQ(game->m_DlgResult.m_nTotal3, 2);
    EXPECT_EQ(Reports(), 0u);
    game->m_Pause = "ann";
    Feed("$|f|8|3|");
    EXPECT_EQ(HeldMoves(*game).back(), "C8 from 3");
    EXPECT_TRUE(game->m_Pause.empty());
    game->m_Watching = true;
    Feed("$|r|0|0|0|");
    EXPECT_EQ(game->m_DlgResult.FirstFreeSlot(), 0);
    EXPECT_EQ(game->m_DlgResult.m_nTotal1 + game->m_DlgResult.m_nTotal2 + game->m_DlgResult.m_nTotal3, 0);
    EXPECT_EQ(game->m_CarriedPoints, 0);
    // "o" with 2 or 3 keeps the seat ready only in phase 6.
    game->m_Phase = 6;
    Feed("$|o|3|");
    EXPECT_TRUE(game->m_SeatReady[3]);
    game->m_Phase = 5;
    Feed("$|o|3|");
    EXPECT_FALSE(game->m_SeatReady[3]);
}

TEST_F(Belote3Wire, ADealThatIsNotThe24CardsOnceIsRefusedWhole) {
    const std::vector<int> pack = Pack();
    std::string deal = "$|b|3|3|";
    for (const int c : pack) deal += "$|c|" + std::to_string(c) + "|";
    HoldFromMover(*game, "4");
    HoldBidFromMover(*game, "1");
    Feed(deal);
    for (int k = 1; k <= 24; ++k) EXPECT_EQ(game->m_Hand[k], pack[k - 1]);
    EXPECT_EQ(game->m_Hand[25], 0);
    EXPECT_TRUE(game->m_DealFirstPending);
    EXPECT_FALSE(game->m_DealRestPending);
    EXPECT_EQ(game->m_TurnCountdown, game->m_TurnLimit);
    EXPECT_EQ(game->GetQueuedText() + game->GetQueuedText2(), ""); // nothing of the last deal waits
    Feed("$|c|13|"); // a 25th card
    EXPECT_EQ(game->m_Hand[25], 0);
    EXPECT_EQ(game->m_Hand[1], 13);

    // A seven or an eight is no card of this pack; a card twice, or no number, spoils the deal.
    for (const char* bad : {"11", "12", "49", "20", "0", "x", "18"}) {
        game->m_Hand = {};
        std::string spoiled = "$|b|1|3|";
        for (int i = 0; i < 24; ++i) spoiled += "$|c|" + (i == 20 ? std::string(bad) : std::to_string(pack[i])) + "|";
        Feed(spoiled);
        for (int k = 1; k <= 24; ++k) EXPECT_EQ(game->m_Hand[k], 0) << bad << " slot " << k;
        EXPECT_EQ(Reports(), 1u) << bad;
    }
    // The next deal is taken again.
    Feed(deal);
    EXPECT_EQ(game->m_Hand[24], 48);
}

TEST_F(Belote3Wire, SeatNamesAreCleanedAndSeatOneIsNeverRenamed) {
    game->m_Name[2].clear();
    game->m_Name[3].clear();
    Feed("$|a|Computer3|$|a|a;b<c>d?e\x01" "fghijklmnopq|$|a|late|");
    EXPECT_EQ(game->m_Name[2], "Computer2");
    EXPECT_EQ(game->m_Name[3], "abcdefghijkl");
    EXPECT_EQ(game->m_DlgResult.m_strNames[3], "abcdefghijkl");
    Feed("$|s|3|" + std::string(40, 'z') + "|$|s|1|bob|");
    EXPECT_EQ(game->m_Name[3], std::string(12, 'z'));
    EXPECT_EQ(game->m_Name[1], "me");
    EXPECT_EQ(Reports(), 1u);
    // The seating of this client itself arrives as seat 1 with its own name: nothing to report.
    Feed("$|s|1|me|");
    EXPECT_EQ(Reports(), 0u);
}

// ---- people at the table ---------------------------------------------------------------------------

TEST_F(Belote3Wire, OnlyTheHostAnswersAJoinRequestForAFreeComputerSeat) {
    Feed("$|p|bob|3|40|");
    EXPECT_TRUE(Games().empty()); // not the host
    game->m_TableCreator = true;
    testkit::Script().Press(res::IDD_YESNO, IDOK);
    Feed("$|p|bob|3|40|");
    EXPECT_EQ(Games(), (std::vector<std::string>{"$|s|3|1|", "$|t|3|me|ann|"}));
    EXPECT_TRUE(game->m_SeatWaiting[3]);
    EXPECT_EQ(game->m_WaitingName[3], "bob");
    EXPECT_EQ(game->m_Name[3], "Computer3"); // the computer plays the deal out
    Feed("$|p|cid|3|40|");
    EXPECT_EQ(Games(), (std::vector<std::string>{"$|s|3|0|"}));
    // A watcher only shows the new player.
    game->m_TableCreator = false;
    game->m_Watching = true;
    Feed("$|p|dan|3|40|");
    EXPECT_TRUE(Games().empty());
    EXPECT_EQ(game->m_Name[3], "dan");
}

TEST_F(Belote3Wire, AnAskerWhoLeftWhileTheBoxWasOpenIsNotSeated) {
    ExpectAnAskerWhoLeavesUnderTheQuestionIsNotSeated(3);
}

TEST_F(Belote3Wire, APlayerWhoLeftGivesHisSeatBackToTheComputer) {
    game->m_TableCreator = true;
    game->m_SeatPerson[2] = true;
    game->m_SeatReady[2] = false;
    testkit::Script().Press(res::IDD_OK, IDOK);
    Feed("$|g|ann|");
    EXPECT_EQ(game->m_Name[2], "Computer2");
    EXPECT_FALSE(game->m_SeatPerson[2]);
    EXPECT_TRUE(game->m_SeatReady[2]); // the host's next deal does not wait for him
}

// ---- the table state -------------------------------------------------------------------------------

TEST_F(Belote3Wire, TheTableStateCarriesTheWholeTable) {
    // The host, in the play of a redoubled hearts contract bid by seat 3, after many deals.
    game->m_TableCreator = true;
    game->m_Phase = 5;
    game->m_Contract = 3;
    game->m_Trick = 2;
    game->m_SeatOnTurn = 3;
    game->m_Leader = 2;
    game->m_FirstPlayer = 2;
    game->m_TableCard[2] = 104;
    game->m_LedCard = 104;
    game->m_Bidder = 0;
    game->m_Passes = 2;
    game->m_MoveItem = 34;
    game->m_BidMade[3][3] = true;
    game->m_RedoubledBy = 2;
    game->m_DealRestPending = true;
    const std::vector<int> pack = Pack();
    for (int k = 1; k <= 24; ++k) {
        game->m_Hand[k] = k % 8 == 0 ? 0 : belot::RecodeDealCard(pack[k - 1], 3);
        game->m_ItemPos[k] = CPoint(100 + k * 7, 400 - k * 3);
    }
    for (int i = 0; i < 45; ++i) game->m_DlgResult.AddDeal(i, 16 - i % 16, i % 3);
    Feed("$|u|12|");
    EXPECT_TRUE(game->m_Watchers);
    ASSERT_EQ(link.sent.size(), 1u);
    const std::string sent = link.sent[0];
    ASSERT_EQ(sent.rfind("$|z|12|", 0), 0u);
    EXPECT_GT(sent.size(), 500u); // longer than the old 500-character read
    const std::string state = sent.substr(7, sent.size() - 8);
    EXPECT_EQ(state.substr(0, 26), "me?ann?Computer3?5?3?2?3?2");
    // moving item, doubler 0, redoubler 2, declarer 3, then the three flags
    EXPECT_NE(state.find("?34?0?2?3?0?1?0?"), std::string::npos);
    EXPECT_EQ(state.substr(state.size() - 2), "??");

    // A watcher takes it through the pump as "v", whole.
    CBelot3Players& host = *game;
    auto w = std::make_unique<CBelot3Players>();
    CBelot3Players* watcher = w.get();
    const auto hostHand = host.m_Hand;
    const auto hostPos = host.m_ItemPos;
    const auto hostSheet = host.m_DlgResult.m_nScores;
    const int totals[3] = {host.m_DlgResult.m_nTotal1, host.m_DlgResult.m_nTotal2, host.m_DlgResult.m_nTotal3};
    ASSERT_TRUE(view->SetGame("Belot3", std::move(w)));
    game = nullptr;
    watcher->SetView(view);
    Seat(*watcher);
    watcher->m_Name[1] = "";
    watcher->m_Watching = true;
    watcher->m_ShowInfo[2] = true;
    Feed(serverrelay::Relayed("Belot3", sent, 1, 1, true));
    EXPECT_TRUE(link.buffer.empty());
    EXPECT_EQ(Reports(), 0u);
    EXPECT_EQ(watcher->m_Name[1], "me");
    EXPECT_EQ(watcher->m_Phase, 5);
    EXPECT_EQ(watcher->m_Contract, 3);
    EXPECT_EQ(watcher->m_Trick, 2);
    EXPECT_EQ(watcher->m_SeatOnTurn, 3);
    EXPECT_EQ(watcher->m_Leader, 2);
    EXPECT_EQ(watcher->m_TableCard[2], 104);
    EXPECT_EQ(watcher->m_LedCard, 104);
    EXPECT_EQ(watcher->m_Bidder, 1); // the sender's box was open
    EXPECT_EQ(watcher->m_Passes, 2);
    EXPECT_EQ(watcher->m_RedoubledBy, 2);
    EXPECT_TRUE(watcher->m_DealRestPending);
    for (int k = 1; k <= 24; ++k) {
        EXPECT_EQ(watcher->m_Hand[k], hostHand[k]) << k;
        EXPECT_EQ(watcher->m_ItemPos[k], hostPos[k]) << k;
    }
    for (int i = 0; i < 50; ++i)
        for (int r = 0; r < 3; ++r) EXPECT_EQ(watcher->m_DlgResult.m_nScores[r][i], hostSheet[r][i]) << r << "," << i;
    EXPECT_EQ(watcher->m_DlgResult.m_nTotal1, totals[0]);
    EXPECT_EQ(watcher->m_DlgResult.m_nTotal2, totals[1]);
    EXPECT_EQ(watcher->m_DlgResult.m_nTotal3, totals[2]);
    EXPECT_NE(watcher->m_Title.find("A game of"), std::string::npos);
    EXPECT_TRUE(testkit::ShellCalls().opened.empty()); // applying it opens no page
    EXPECT_FALSE(watcher->m_ShowInfo[2]);
}

TEST_F(Belote3Wire, ATableStateIsAppliedOnlyOnAWatcherAndReadSafely) {
    const std::string before = Snapshot(*game);
    Feed("$|v|me?ann?Computer3?5?|");
    EXPECT_EQ(Snapshot(*game), before);
    EXPECT_EQ(Reports(), 1u);
    Feed("$|u|3|"); // not the host: no state goes out
    EXPECT_TRUE(Games().empty());

    game->m_Watching = true;
    // Out-of-range items are reported and keep harmless values; a short state reads as zeros.
    std::string state = "a;b?b?c\x02?5?9?99?7?7?7?";
    for (int i = 0; i < 6; ++i) state += "999?";
    state += "9?9?99?9?9?0?1?1?0?0?";
    for (int i = 0; i < 24; ++i) state += "13?5?5?"; // one card 24 times
    state += "2000000000?";                         // far more deals than the text holds
    Feed("$|v|" + state + "|");
    EXPECT_EQ(game->m_Contract, 0);
    EXPECT_EQ(game->m_Trick, 0);
    EXPECT_EQ(game->m_TableCard, (std::array<int, belot::kSeats>{}));
    EXPECT_GE(game->m_MoveItem, 0);
    EXPECT_LE(game->m_MoveItem, 35);
    int held = 0;
    for (int k = 1; k <= 24; ++k) held += game->m_Hand[k] == 13;
    EXPECT_EQ(held, 1);
    EXPECT_EQ(game->m_DlgResult.FirstFreeSlot(), 0);
    EXPECT_GE(Reports(), 1u);
    // A negative phase carries only the names; an empty first name keeps the watcher's own.
    game->m_Name[1] = "mine";
    Feed("$|v|?y?z?-1?|");
    EXPECT_EQ(game->m_Phase, -1);
    EXPECT_EQ(game->m_Name[1], "mine");
    EXPECT_EQ(game->m_Name[3], "z");
}

} // namespace

namespace {

// A player ends a deal; the host is quicker and opens the next deal while the result is still up here.
TEST_F(Belote3Wire, ANextDealThatOpensWhileThisDealsResultIsUpKeepsTheTable) {
    ExpectANextDealOpenedUnderTheResultKeepsTheTable(CDlgRezultatB3P::IDD, 2);
}

} // namespace
