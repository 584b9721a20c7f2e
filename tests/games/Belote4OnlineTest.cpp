// The four-player table on the wire: what the host sends, byte for byte; every letter that arrives
// in pieces waits whole; hostile messages change nothing; the joining state carries the table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "games/BeloteHeldMoves.h"
#include "games/BeloteWireFixture.h"
#include "games/belote/Belot4Players.h"
#include "platform/testkit/TestKit.h"
#include "res/Resources.h"
#include "support/FakeLink.h"
#include "tests/support/BeloteDeals.h"
#include "tests/support/ServerRelay.h"
#include "view/PlenvoView.h"

namespace {

// A full deal in deal codes: slot k holds the k-th of the 32 cards.
std::vector<int> AllCards() {
    return beloteDeals::PackInOrder(1);
}

class Belote4Wire : public BeloteWire<CBelot4Players> {};

// ---- what the host sends ---------------------------------------------------------------------------

TEST_F(Belote4Wire, OpeningSeatIsRotatedToEachReceiver) {
    struct Case {
        int players, first;
        bool r2, r3, r4, watchers;
        std::vector<std::string> sent;
    };
    const std::vector<Case> cases = {
        {4, 3, true, true, true, true, {"$|b|2|", "$|e|1|", "$|h|4|", "$|*|a|3|"}},
        {4, 1, true, false, true, false, {"$|b|4|", "$|h|2|"}},
        {3, 1, true, true, false, false, {"$|b|3|", "$|e|2|"}},
        {2, 2, true, false, false, false, {"$|b|1|"}},
        {4, 2, false, false, false, false, {}},
    };
    for (const Case& c : cases) {
        game->m_PlayerCount = c.players;
        game->m_SeatOnTurn = game->m_FirstPlayer = c.first;
        game->m_SeatPerson[2] = c.r2;
        game->m_SeatPerson[3] = c.r3;
        game->m_SeatPerson[4] = c.r4;
        game->m_Watchers = c.watchers;
        link.sent.clear();
        game->SendDealMessages();
        EXPECT_EQ(link.sent, c.sent) << c.players << " players, first " << c.first;
    }
}

TEST_F(Belote4Wire, EverySeatPairRotatesSoTheReceiverIsSeatOne) {
    // Each receiver numbers itself 1 and the seats after it in playing order 2, 3, ...
    for (int n = 2; n <= 4; ++n)
        for (int r = 1; r <= n; ++r)
            for (int x = 1; x <= n; ++x) {
                const int expected = (x - r + n) % n + 1;
                EXPECT_EQ(belot::RotateSeat(x, r, n), expected) << x << " for " << r << " of " << n;
            }
    // And what each receiver of the opening seat gets, for every opening seat.
    game->m_SeatPerson[2] = game->m_SeatPerson[3] = game->m_SeatPerson[4] = true;
    for (int t = 1; t <= 4; ++t) {
        game->m_SeatOnTurn = t;
        link.sent.clear();
        game->SendDealMessages();
        ASSERT_EQ(link.sent.size(), 3u);
        EXPECT_EQ(link.sent[0], "$|b|" + std::to_string(t == 1 ? 4 : t - 1) + "|");
        EXPECT_EQ(link.sent[1], "$|e|" + std::to_string(t <= 2 ? t + 2 : t - 2) + "|");
        EXPECT_EQ(link.sent[2], "$|h|" + std::to_string(t == 4 ? 1 : t + 1) + "|");
    }
}

TEST_F(Belote4Wire, SeatNamesGoOnlyToPeopleInTheirSeatOrder) {
    game->m_SeatPerson[3] = true;
    game->SendSeatMessages();
    EXPECT_EQ(link.sent, (std::vector<std::string>{"$|d|Computer4|", "$|d|me|", "$|d|Computer2|"}));
    link.sent.clear();
    game->m_SeatPerson[3] = false;
    game->m_Watchers = true;
    game->SendSeatMessages();
    EXPECT_EQ(link.sent, (std::vector<std::string>{"$|t|1|Computer2|ann|Computer4|"}));
    link.sent.clear();
    for (const int seat : {2, 3, 4}) game->SendTableMessage(seat);
    EXPECT_EQ(link.sent, (std::vector<std::string>{"$|t|2|ann|Computer4|me|", "$|t|3|Computer4|me|Computer2|",
                                                   "$|t|4|me|Computer2|ann|"}));
    link.sent.clear();
    game->m_PlayerCount = 2;
    game->SendTableMessage(2);
    EXPECT_TRUE(link.sent.empty());
}

TEST_F(Belote4Wire, HandsGoToEachPersonOwnCardsFirstAndClearItsReadyFlag) {
    const std::vector<int> cards = AllCards();
    for (int k = 1; k <= 32; ++k) game->m_Hand[k] = cards[k - 1];
    game->m_SeatPerson[3] = true;
    game->m_SeatReady = {true, true, true, true, true};
    game->SendHands();
    ASSERT_EQ(link.sent.size(), 32u);
    EXPECT_EQ(link.sent[0], "$|f|" + std::to_string(game->m_Hand[17]) + "|");
    EXPECT_EQ(link.sent[8], "$|f|" + std::to_string(game->m_Hand[25]) + "|");
    EXPECT_EQ(link.sent[16], "$|f|" + std::to_string(game->m_Hand[1]) + "|");
    EXPECT_FALSE(game->m_SeatReady[3]);
    EXPECT_TRUE(game->m_SeatReady[2] && game->m_SeatReady[4]);

    link.sent.clear();
    game->m_SeatPerson = {};
    game->m_SeatPerson[2] = game->m_SeatPerson[4] = true;
    game->m_Watchers = true;
    game->SendHands();
    ASSERT_EQ(link.sent.size(), 96u);
    EXPECT_EQ(WithPrefix(link.sent, "$|c|").size(), 32u);
    EXPECT_EQ(WithPrefix(link.sent, "$|i|").size(), 32u);
    EXPECT_EQ(link.sent[0], "$|c|" + std::to_string(game->m_Hand[9]) + "|");
    EXPECT_EQ(link.sent[32], "$|i|" + std::to_string(game->m_Hand[25]) + "|");
    for (int k = 1; k <= 32; ++k) EXPECT_EQ(link.sent[63 + k], "$|j|" + std::to_string(game->m_Hand[k]) + "|");
}

TEST_F(Belote4Wire, ScoreHistoryPutsTheReceiversTeamFirst) {
    CDlgORezultat& sheet = game->m_DlgResult;
    link.sent.clear();
    game->SendScoreHistory(1);
    EXPECT_EQ(link.sent, (std::vector<std::string>{"$|u|1|0|0|"}));
    sheet.AddDeal(10, 152);
    sheet.AddDeal(0, 26);
    sheet.AddDeal(91, 71);
    game->m_CarriedPoints = 16;
    link.sent.clear();
    game->SendScoreHistory(3);
    EXPECT_EQ(link.sent, (std::vector<std::string>{"$|u|3|10|152|", "$|u|3|0|26|", "$|u|3|91|71|", "$|*|b|16|"}));
    link.sent.clear();
    game->SendScoreHistory(2);
    EXPECT_EQ(link.sent, (std::vector<std::string>{"$|u|2|152|10|", "$|u|2|26|0|", "$|u|2|71|91|", "$|*|b|16|"}));
    link.sent.clear();
    game->SendScoreHistory(1);
    EXPECT_EQ(link.sent, (std::vector<std::string>{"$|u|1|91|71|"}));
}

// A match longer than the sheet's first hundred rows: the watchers' last row, a new seat's history
// and the joining state carry deal 101, and the seat and the watcher that take them book it.
TEST_F(Belote4Wire, AHundredAndOneDealsReachAWatcherAndANewSeat) {
    CBelot4Players host;
    host.SetView(view);
    Seat(host);
    host.m_TableCreator = true;
    constexpr int kDeals = CDlgORezultat::kSlots + 1;
    for (int i = 1; i <= kDeals; ++i) ASSERT_TRUE(host.m_DlgResult.AddDeal(i, 200 + i));
    link.sent.clear();
    host.SendScoreHistory(1);
    EXPECT_EQ(link.sent, (std::vector<std::string>{"$|u|1|101|301|"}));

    link.sent.clear();
    host.m_CarriedPoints = 16;
    host.SendScoreHistory(2);
    ASSERT_EQ(link.sent.size(), kDeals + 1u);
    EXPECT_EQ(link.sent[kDeals - 1], "$|u|2|301|101|");
    EXPECT_EQ(link.sent.back(), "$|*|b|16|");
    // The new seat gets them as deal scores, its own team first, and the points carried over.
    Feed(serverrelay::RelayedAll("Belot4", link.sent, 1, 2, false));
    EXPECT_EQ(Reports(), 0u);
    EXPECT_EQ(game->m_CarriedPoints, 16);
    EXPECT_EQ(game->m_DlgResult.m_nScores[0][kDeals - 1], 301);
    EXPECT_EQ(game->m_DlgResult.m_nScores[1][kDeals - 1], 101);
    EXPECT_EQ(game->m_DlgResult.m_nTotal2, kDeals * (kDeals + 1) / 2);

    link.sent.clear();
    host.SendJoinState(7);
    ASSERT_EQ(link.sent.size(), 1u);
    const std::string state = link.sent[0].substr(6, link.sent[0].size() - 7);
    EXPECT_NE(state.find("?101?1?201?2?202?"), std::string::npos); // the count, then the deals from the first
    const std::string end = "?100?300?101?301?me?";                      // to the 101st, then the sender
    EXPECT_EQ(state.substr(state.size() - end.size()), end);
    game->m_Watching = true;
    game->m_DlgResult.ClearScores();
    Feed(serverrelay::Relayed("Belot4", link.sent[0], 1, 1, true));
    EXPECT_EQ(Reports(), 0u);
    EXPECT_EQ(game->m_DlgResult.m_nScores[0][kDeals - 1], 101);
    EXPECT_EQ(game->m_DlgResult.m_nScores[1][kDeals - 1], 301);
    EXPECT_EQ(game->m_DlgResult.m_nScores[0][kDeals], CDlgORezultat::kEmpty);
    EXPECT_EQ(game->m_DlgResult.m_nTotal1, host.m_DlgResult.m_nTotal1);
    EXPECT_EQ(game->m_DlgResult.m_nTotal2, host.m_DlgResult.m_nTotal2);
}

// ---- what arrives ----------------------------------------------------------------------------------

TEST_F(Belote4Wire, EveryLetterCutBeforeItsLastSeparatorWaitsWhole) {
    const std::vector<std::string> messages = {
        "$|a|bob|",      "$|b|2|4|", "$|c|14|",    "$|d|3|2|",   "$|e|20|",  "$|f|4|2|",
        "$|g|bob|",      "$|k|5|",   "$|l|1|",     "$|m|2|2|",   "$|n|0|2|", "$|o|6|",
        "$|p|bob|2|40|", "$|q|1|",   "$|r|90|72|", "$|s|2|bob|", "$|u|7|",   "$|v|x?|",
    };
    ExpectEachCutLetterWaitsWhole(messages);
    // Two messages in the buffer: the first is handled at once, the cut second waits.
    link.buffer.clear();
    Feed("$|e|20|$|m|3|2");
    EXPECT_EQ(game->m_CarriedPoints, 20);
    EXPECT_EQ(link.buffer, "$|m|3|2");
    Feed("|");
    EXPECT_EQ(HeldMoves(*game), (std::vector<std::string>{"B3 from 2"}));
    EXPECT_TRUE(link.buffer.empty());
}

// Only the seat on turn's own client moves it: its person, or the host for a computer.
TEST_F(Belote4Wire, EveryClientTakesAMoveOnlyFromTheClientThatMovesTheSeatOnTurn) {
    ExpectMovesTakenOnlyFromTheSeatsMover({
        {Role::Host, "$|f|2|4|", 4, true},  // the person for his seat
        {Role::Host, "$|f|2|4|", 3, false}, // ... for a computer
        {Role::Host, "$|f|2|4|", 1, false}, // ... for the host
        {Role::Host, "$|d|0|4|", 4, true},
        {Role::Host, "$|d|0|4|", 2, false},
        {Role::Host, "$|m|0|4|$|f|2|4|", 4, true, true}, // a Belote with his card
        {Role::Host, "$|m|0|4|$|f|2|4|", 2, false, false},
        {Role::Host, "$|n|0|4|$|f|2|4|", 4, true, true},
        {Role::Player, "$|f|2|4|", 2, true},  // the host for its computer
        {Role::Player, "$|f|2|3|", 2, false}, // a person for a computer
        {Role::Player, "$|f|2|3|", 3, true},
        {Role::Player, "$|f|2|4|", 3, false}, // the host for a person
        {Role::Player, "$|f|2|3|", 4, false}, // a person for the host
        {Role::Player, "$|d|0|3|", 4, false},
        {Role::Player, "$|d|0|4|", 4, true},
        {Role::Player, "$|m|0|3|$|f|2|4|", 2, true, false}, // another seat's Belote in a computer's turn
        {Role::Player, "$|n|0|2|$|f|2|4|", 2, true, true},  // the host declares for its computer
        {Role::Player, "$|n|0|3|$|f|2|4|", 2, true, false}, // a person declares in a computer's turn
        {Role::Watcher, "$|f|2|1|", 1, true},
        {Role::Watcher, "$|f|2|1|", 2, true},
        {Role::Watcher, "$|f|2|4|", 2, false},
        {Role::Watcher, "$|f|2|4|", 4, true},
        {Role::Watcher, "$|f|2|1|", 4, false},
        {Role::Watcher, "$|d|0|4|", 1, false},
        // The host's time-out moves stand for the person's seat on turn, in the trick they name.
        {Role::Host, "$|x|4|2|0|", 4, true},
        {Role::Host, "$|x|4|2|0|", 3, false},
        {Role::Host, "$|x|2|2|0|", 2, false}, // a computer's seat
        {Role::Host, "$|w|4|0|", 4, true},
        {Role::Host, "$|w|4|0|", 1, false},
        {Role::Player, "$|x|3|2|0|", 3, true},
        {Role::Player, "$|x|1|2|0|", 1, true}, // this client's own seat
        {Role::Player, "$|x|3|2|5|", 3, false}, // another trick's
        {Role::Player, "$|x|2|2|0|", 2, false},
        {Role::Player, "$|w|3|0|", 3, true},
        {Role::Player, "$|w|1|0|", 4, false},
        {Role::Watcher, "$|x|4|2|0|", 4, true},
        {Role::Watcher, "$|x|4|2|0|", 1, false},
        {Role::Watcher, "$|w|1|0|", 1, false}, // the host's own seat
    });
}

// The host counts the person's turn beyond its limit by the grace; when it runs out it passes for
// him through the server's order and takes the pass when it comes back. Three time-outs in a row
// take the seat; his own bid in between starts the run again.
TEST_F(Belote4Wire, TheHostsClockPassesForAPersonThroughTheServerAndTakesHisSeatAtTheThirdInARow) {
    game->m_TableCreator = true;
    game->m_SeatPerson[4] = true;
    game->m_Name[4] = "ann";
    game->SetTurnTime(3);
    game->m_SeatClock.SetGrace(2);
    game->m_Phase = 2;
    const auto turnOf4 = [this](int ticks) {
        game->m_Bidder = 4;
        link.sent.clear();
        for (int i = 0; i < ticks; ++i) game->TurnClockTick();
        return Games();
    };
    // The limit and the grace: nothing before the fifth second.
    EXPECT_TRUE(turnOf4(4).empty());
    game->TurnClockTick();
    ASSERT_EQ(Games(), (std::vector<std::string>{"$|T|4|0|"}));
    EXPECT_EQ(game->m_Bidder, 4) << "taken only when the server's order brings it back";
    const std::string echo = serverrelay::Relayed("Belot4", "$|T|4|0|", 1, 1, false);
    EXPECT_EQ(echo, "$|w|4|0|");
    EXPECT_EQ(serverrelay::Relayed("Belot4", "$|T|4|0|", 1, 1, true), "$|w|4|0|"); // the watchers
    EXPECT_EQ(serverrelay::Relayed("Belot4", "$|T|4|0|", 1, 4, false), "$|w|1|0|"); // his own client
    EXPECT_TRUE(serverrelay::Relayed("Belot4", "$|T|1|0|", 4, 1, false).empty()) << "the host's alone";
    Feed(echo);
    EXPECT_EQ(game->m_Bidder, 1);
    EXPECT_EQ(game->m_Passes, 1);
    EXPECT_EQ(turnOf4(5), (std::vector<std::string>{"$|T|4|0|"}));
    // His own bid ends the run: two more time-outs leave him seated.
    Feed("$|d|0|4|");
    EXPECT_EQ(game->m_Bidder, 1);
    EXPECT_EQ(turnOf4(5), (std::vector<std::string>{"$|T|4|0|"}));
    EXPECT_EQ(turnOf4(5), (std::vector<std::string>{"$|T|4|0|"}));
    EXPECT_EQ(turnOf4(5), (std::vector<std::string>{"$|x|ann|"}));
    EXPECT_EQ(Reports(), 0u);
}

// A card turn counts the turn's limit again for each box the card may open: the Belote question,
// and in the first trick the announcements.
TEST_F(Belote4Wire, TheHostsClockGivesACardTurnTheLimitAgainForEachQuestionItMayAsk) {
    game->m_TableCreator = true;
    game->m_SeatPerson[4] = true;
    game->SetTurnTime(3);
    game->m_SeatClock.SetGrace(2);
    game->m_Phase = 5;
    game->m_Contract = belot::kHearts;
    struct Turn {
        bool belote;
        int trick;
        bool announces;
        int seconds;
        const char* move;
    };
    for (const Turn& t : {Turn{false, 1, false, 5, "$|U|4|1|1|"}, Turn{true, 1, false, 8, "$|U|4|1|1|"},
                          Turn{false, 0, true, 8, "$|U|4|1|0|"}, Turn{true, 0, true, 11, "$|U|4|1|0|"}}) {
        SCOPED_TRACE(t.seconds);
        game->m_Hand.fill(0);
        // Hearts trump: 103 and 104 the queen and king.
        const int hand[] = {11, 12, 13, 21, 22, 23, t.belote ? 103 : 31, t.belote ? 104 : 32};
        for (int i = 0; i < 8; ++i) game->m_Hand[static_cast<std::size_t>(25 + i)] = hand[i];
        game->m_Trick = t.trick;
        game->m_Announce[4] = {t.announces ? 1 : 0, 0};
        game->m_SeatOnTurn = game->m_Leader = 4;
        game->m_SeatClock.Follow(0);
        game->m_SeatClock.ClearTimeouts(4);
        link.sent.clear();
        for (int i = 1; i < t.seconds; ++i) game->TurnClockTick();
        EXPECT_TRUE(Games().empty());
        game->TurnClockTick();
        EXPECT_EQ(Games(), (std::vector<std::string>{t.move}));
    }
}

// The pause of the person on turn stretches the host's count of his turn, once a match.
TEST_F(Belote4Wire, APersonsPauseStretchesTheHostsClockOnceAMatch) {
    game->m_TableCreator = true;
    game->m_SeatPerson[4] = true;
    game->m_Name[4] = "ann";
    game->SetTurnTime(3);
    game->m_SeatClock.SetGrace(2);
    game->m_Phase = 2;
    game->m_Bidder = 4;
    const auto pausedFor = [this] {
        link.buffer += "*|C|ann|";
        view->ProcessIncoming();
        link.sent.clear();
        int seconds = 0;
        while (Games().empty() && seconds < 400) {
            game->TurnClockTick();
            ++seconds;
        }
        return seconds;
    };
    EXPECT_EQ(pausedFor(), 180 + 2);
    game->m_Bidder = 4;
    EXPECT_EQ(pausedFor(), 5) << "a second pause in the match";
    game->ResetMatch();
    game->m_Bidder = 4;
    EXPECT_EQ(pausedFor(), 180 + 2);
}

// The host's time-out card for this player's own seat, come before his own card: his table takes
// it as everybody else's does, and nothing of his own goes out for the turn.
TEST_F(Belote4Wire, APlayerTakesTheHostsTimeOutCardForHisOwnSeatAsTheRestOfTheTable) {
    game->m_HostSeat = 4;
    game->m_Name[4] = "hoster";
    beloteDeals::DealSortedHands(*game, AllCards(), 4, belot::kNoTrumps);
    game->m_Contract = belot::kNoTrumps;
    game->m_Phase = 5;
    game->m_SeatOnTurn = game->m_Leader = game->m_FirstPlayer = 1;
    const int card = game->m_Hand[2];
    Feed("$|x|1|2|0|");
    EXPECT_EQ(game->m_TableCard[1], card);
    EXPECT_EQ(game->m_LedCard, card);
    EXPECT_EQ(game->m_SeatOnTurn, 2);
    EXPECT_TRUE(Games().empty());
    EXPECT_EQ(Reports(), 0u);
}

// His own card went down and out, and crossed the host's time-out card for his seat: where the
// server put the host's card first, his table goes back and plays it, his own card comes back void
// and returns to his hand; where his own came first, the host's card is refused. His trick is
// decided only once the server's order is known.
TEST_F(Belote4Wire, APlayersOwnCardThatCrossesTheHostsTimeOutCardGoesWhereTheServerPutIt) {
    for (const bool ownFirst : {false, true}) {
        SCOPED_TRACE(ownFirst ? "his own card first" : "the host's card first");
        ASSERT_NO_FATAL_FAILURE(Open("Belot4", std::make_unique<CBelot4Players>()));
        Seat(*game);
        game->m_HostSeat = 4;
        game->m_Name[4] = "hoster";
        beloteDeals::DealSortedHands(*game, AllCards(), 4, belot::kNoTrumps);
        game->m_Contract = belot::kNoTrumps;
        game->m_Phase = 5;
        game->m_SeatOnTurn = game->m_Leader = game->m_FirstPlayer = 2;
        game->m_AnimationStep = 1000;
        // Seats 2 (the host's computer), 3 (a person) and 4 (the host) have played: his card ends
        // the trick.
        for (const int from : {4, 3, 4}) {
            Feed("$|f|1|" + std::to_string(from) + "|");
            for (int k = 0; k < 50 && game->m_Moving; ++k) game->GameFlowStep();
            game->PlayStep();
        }
        ASSERT_EQ(game->m_SeatOnTurn, 1);
        const int own = game->m_Hand[3], timedOut = game->m_Hand[2];
        link.sent.clear();
        game->PlayOwnCardOnline(3);
        ASSERT_EQ(game->m_TableCard[1], own);
        ASSERT_EQ(Games(), (std::vector<std::string>{"$|l|30|"})) << "its hand position and trick";
        for (int k = 0; k < 50; ++k) game->GameFlowStep();
        EXPECT_EQ(game->m_TrickWinner, 0) << "decided before its place in the order is known";
        Feed(ownFirst ? "$|f|30|1|$|x|1|2|0|" : "$|x|1|2|0|$|f|30|1|");
        game->PlayStep();
        EXPECT_EQ(game->m_TableCard[1], ownFirst ? own : timedOut);
        EXPECT_EQ(std::count(game->m_Hand.begin() + 1, game->m_Hand.begin() + 9, own), ownFirst ? 0 : 1);
        EXPECT_EQ(std::count(game->m_Hand.begin() + 1, game->m_Hand.begin() + 9, timedOut), ownFirst ? 1 : 0);
        for (int k = 0; k < 50 && game->m_TrickWinner == 0; ++k) game->GameFlowStep();
        EXPECT_NE(game->m_TrickWinner, 0);
        EXPECT_TRUE(Games().empty()) << "nothing more of his own went out";
        if (!ownFirst) {
            EXPECT_EQ(Reports(), 0u);
        }
        EXPECT_FALSE(game->OwnCardOnItsWay());
    }
}

// The host's pass for this player's seat, come while his bidding box is up: the box goes, the pass
// is entered as everybody enters it, and no bid of his own goes out.
TEST_F(Belote4Wire, APlayersBiddingBoxGoesWhenTheHostsPassForHisSeatComes) {
    game->m_HostSeat = 4;
    game->m_Name[4] = "hoster";
    game->m_Phase = 2;
    game->m_Bidder = game->m_FirstPlayer = 1;
    bool closed = false;
    testkit::Script().Do(CDlgNaddavane::IDD, [&](CDialog& box) {
        link.buffer += "$|w|1|0|";
        view->ProcessIncoming();
        closed = !box.IsModalRunning() || !game->m_DlgBidding.m_bOpen;
        if (!closed) box.EndDialog(IDOK);
    });
    link.sent.clear();
    game->BiddingStep();
    EXPECT_TRUE(closed);
    EXPECT_EQ(game->m_Bidder, 2);
    EXPECT_EQ(game->m_Passes, 1);
    EXPECT_TRUE(Games().empty());
    EXPECT_EQ(Reports(), 0u);
}

// The host's time-out card for this player's seat, come while his own card asks about its Belote:
// the question goes, the host's card is played, his own card and Belote never leave.
TEST_F(Belote4Wire, APlayersBeloteQuestionGoesWhenTheHostsTimeOutCardForHisSeatComes) {
    game->m_HostSeat = 4;
    game->m_Name[4] = "hoster";
    game->m_Contract = belot::kHearts;
    // Seven cards left in the second trick.
    const int hand[] = {11, 12, 13, 21, 22, 103, 104};
    for (int i = 0; i < 7; ++i) game->m_Hand[static_cast<std::size_t>(i + 1)] = hand[i];
    game->m_Phase = 5;
    game->m_Trick = 1;
    game->m_SeatOnTurn = game->m_Leader = 1;
    bool asked = false;
    testkit::Script().Do(CAnnouncement::IDD, [&](CDialog& box) {
        asked = true;
        link.buffer += "$|x|1|1|1|";
        view->ProcessIncoming();
        if (box.IsModalRunning() && game->m_DlgAnnounce.m_bOpen) box.EndDialog(IDOK);
    });
    link.sent.clear();
    game->PlayOwnCardOnline(6);
    EXPECT_TRUE(asked);
    EXPECT_EQ(game->m_TableCard[1], 11);
    EXPECT_NE(std::find(game->m_Hand.begin() + 1, game->m_Hand.begin() + 9, 103), game->m_Hand.begin() + 9)
        << "his own card stays in his hand";
    EXPECT_EQ(game->m_Belote[1][0], 0);
    EXPECT_TRUE(Games().empty()) << ::testing::PrintToString(Games());
    EXPECT_EQ(Reports(), 0u);
}

// Between deals the host counts the first person whose ready has not come, for the boxes that end
// his wait: nothing after an auction that all passed, the deal's result and the match sheet after
// a deal, and after a game also the winner's box and the New Game question. An expiry only counts.
TEST_F(Belote4Wire, TheHostsClockCountsAMissingReadyForTheBoxesThatEndTheWait) {
    game->m_TableCreator = true;
    game->m_SeatPerson[3] = game->m_SeatPerson[4] = true;
    game->m_SeatReady[3] = true;
    game->m_Name[4] = "bob";
    game->SetTurnTime(3);
    game->m_SeatClock.SetGrace(2);
    game->m_Phase = 6;
    struct Wait {
        int contract;
        bool booked;
        int seconds;
    };
    for (const Wait& w : {Wait{0, true, 5}, Wait{1, true, 8}, Wait{1, false, 14}}) {
        SCOPED_TRACE(w.seconds);
        game->m_Contract = w.contract;
        game->m_DlgResult.ClearScores();
        if (w.booked) game->m_DlgResult.AddDeal(90, 72);
        game->m_SeatClock.Follow(0);
        game->m_SeatClock.ClearTimeouts(4);
        link.sent.clear();
        for (int i = 1; i < w.seconds; ++i) game->TurnClockTick();
        EXPECT_EQ(game->m_SeatClock.Timeouts(4), 0);
        game->TurnClockTick();
        EXPECT_EQ(game->m_SeatClock.Timeouts(4), 1);
        EXPECT_TRUE(Games().empty());
        EXPECT_EQ(game->m_Phase, 6);
    }
    // The third expiry in a row takes the seat.
    link.sent.clear();
    for (int i = 0; i < 2 * 14; ++i) game->TurnClockTick();
    EXPECT_EQ(Games(), (std::vector<std::string>{"$|x|bob|"}));
}

TEST_F(Belote4Wire, HostileMessagesAreReportedAndChangeNothing) {
    game->m_TableCreator = true;
    game->m_Phase = 5;
    game->m_SeatOnTurn = game->m_Bidder = game->m_Leader = game->m_FirstPlayer = 2;
    const std::vector<std::string> hostile = {
        "$|d|9|2|",      "$|d|12|2|",     "$|d|-1|2|",      "$|d|" + std::string(5000, '3') + "|2|",
        "$|f|0|2|",      "$|f|9|2|",      "$|f|3x|2|",      "$|m|8|2|",
        "$|m|x|2|",      "$|d|3|5|",      "$|d|3|0|",       "$|f|3|x|",
        "$|f|3|9|",      "$|m|3|0|",      "$|n|2|1|",       "$|n|0|5|",
        "$|n|0|0|",      "$|k|8|",        "$|k|1|",         "$|o|1|",
        "$|o|77|",       "$|e|-5|",       "$|e|99999|",     "$|e|12abc|",
        "$|r|-1|5|",     "$|r|1e3|0|",    "$|r|5|123456|",  "$|s|5|bob|",
        "$|s|0|bob|",    "$|s|2|;?<>|",   "$|a|??;;<>|",    "$|q|9|",
        "$|l|7|",        "$|u|1000|",     "$|u|x|",         "$|v|x?y?|",
        "$|p|bob|7|55|", "$|p|bob|1|55|", "$|p|bo;b|2|55|", "$|p|ann|3|55|",
        // The host's time-out moves out of range.
        "$|w|5|0|",      "$|w|2|1|",      "$|x|2|9|0|",     "$|x|0|1|0|",
        "$|x|2|1|-1|",
    };
    const std::string before = Snapshot(*game);
    for (const std::string& m : hostile) {
        Feed(m);
        EXPECT_TRUE(link.buffer.empty()) << m;
        EXPECT_EQ(Snapshot(*game), before) << m;
        EXPECT_EQ(WithPrefix(link.sent, "Y|").size(), 1u) << m;
        for (const std::string& s : link.sent) EXPECT_LE(s.size(), 200u) << m; // reports quote briefly
    }
    // A seat a person holds is refused out loud, so the asker does not wait for nothing.
    game->m_SeatPerson[3] = true;
    Feed("$|p|bob|3|55|");
    EXPECT_EQ(Games(), (std::vector<std::string>{"$|s|3|0|"}));
    // An unknown letter cannot be framed: the view drops what follows it.
    Feed("$|y|1|$|e|5|");
    EXPECT_TRUE(link.buffer.empty());
    EXPECT_EQ(game->m_CarriedPoints, 0);
}

TEST_F(Belote4Wire, BidsCardsAndDeclarationsInRangeAreTaken) {
    Feed("$|d|8|3|$|m|7|2|$|n|1|4|$|k|6|$|o|5|$|e|16|$|r|90|72|$|r|0|0|");
    // A bid, a Belote and an announcement wait with their senders for their turn.
    EXPECT_EQ(HeldMoves(*game, true), (std::vector<std::string>{"D8 from 3"}));
    EXPECT_EQ(HeldMoves(*game), (std::vector<std::string>{"B7 from 2", "A1 from 4"}));
    EXPECT_TRUE(game->m_SeatPerson[3]);
    EXPECT_TRUE(game->m_SeatReady[2]);
    EXPECT_EQ(game->m_CarriedPoints, 16);
    // A player records a 0 : 0 deal; a watcher starts the sheet again on it.
    EXPECT_EQ(game->m_DlgResult.m_nScores[0][1], 0);
    EXPECT_EQ(game->m_DlgResult.m_nTotal1, 90);
    game->m_Pause = "ann";
    Feed("$|f|3|4|");
    EXPECT_EQ(HeldMoves(*game).back(), "C3 from 4");
    EXPECT_TRUE(game->m_Pause.empty());
    game->m_Watching = true;
    Feed("$|r|0|0|");
    EXPECT_EQ(game->m_DlgResult.FirstFreeSlot(), 0);
    EXPECT_EQ(game->m_DlgResult.m_nTotal1 + game->m_DlgResult.m_nTotal2, 0);
    // "o" with 2 to 4 counts only in phase 6.
    game->m_Phase = 6;
    Feed("$|o|3|");
    EXPECT_TRUE(game->m_SeatReady[3]);
    game->m_Phase = 5;
    Feed("$|o|3|");
    EXPECT_FALSE(game->m_SeatReady[3]);
}

TEST_F(Belote4Wire, ADealThatIsNotThe32CardsOnceIsRefusedWhole) {
    const std::vector<int> cards = AllCards();
    std::string deal = "$|b|3|4|";
    for (const int c : cards) deal += "$|c|" + std::to_string(c) + "|";
    Feed(deal);
    for (int k = 1; k <= 32; ++k) EXPECT_EQ(game->m_Hand[k], cards[k - 1]);
    EXPECT_TRUE(game->m_DealFirstPending);
    EXPECT_EQ(game->m_SeatOnTurn, 3);
    Feed("$|c|11|"); // a 33rd card
    EXPECT_EQ(game->m_Hand[1], 11);

    for (const char* bad : {"12", "49", "19", "0", "x"}) {
        game->m_Hand = {};
        std::string twice = "$|b|1|4|";
        for (int i = 0; i < 32; ++i) twice += "$|c|" + (i == 20 ? std::string(bad) : std::to_string(cards[i])) + "|";
        Feed(twice);
        for (int k = 1; k <= 32; ++k) EXPECT_EQ(game->m_Hand[k], 0) << bad << " slot " << k;
        EXPECT_EQ(WithPrefix(link.sent, "Y|").size(), 1u) << bad;
    }
    // The next deal is taken again.
    Feed(deal);
    EXPECT_EQ(game->m_Hand[32], 48);
}

TEST_F(Belote4Wire, SeatNamesAreCleanedAndCut) {
    game->m_Name[2].clear();
    game->m_Name[3].clear();
    game->m_Name[4].clear();
    Feed("$|a|Computer4|$|a|a;b<c>d?e\x01" "fghijklmnopq|$|a|ann|$|a|late|");
    EXPECT_EQ(game->m_Name[2], "Computer2");
    EXPECT_EQ(game->m_Name[3], "abcdefghijkl");
    EXPECT_EQ(game->m_Name[4], "ann");
    Feed("$|s|3|" + std::string(40, 'z') + "|");
    EXPECT_EQ(game->m_Name[3], std::string(12, 'z'));
}

// ---- people at the table ---------------------------------------------------------------------------

TEST_F(Belote4Wire, OnlyTheHostAnswersAJoinRequestForAFreeComputerSeat) {
    Feed("$|p|bob|2|40|");
    EXPECT_TRUE(Games().empty()); // not the host
    game->m_TableCreator = true;
    testkit::Script().Press(res::IDD_YESNO, IDOK);
    Feed("$|p|bob|2|40|");
    EXPECT_EQ(Games(), (std::vector<std::string>{"$|s|2|1|", "$|t|2|ann|Computer4|me|"}));
    EXPECT_TRUE(game->m_SeatWaiting[2]);
    EXPECT_EQ(game->m_WaitingName[2], "bob");
    // The seat has its joiner now; another asker is turned away without a question.
    Feed("$|p|cid|2|40|");
    EXPECT_EQ(Games(), (std::vector<std::string>{"$|s|2|0|"}));
}

TEST_F(Belote4Wire, AnAskerWhoLeftWhileTheBoxWasOpenIsNotSeated) {
    ExpectAnAskerWhoLeavesUnderTheQuestionIsNotSeated(4);
    EXPECT_EQ(game->m_Name[4], "Computer4");
}

TEST_F(Belote4Wire, ARefusedUserAskingAgainIsOfferedToTheIgnoreList) {
    game->m_TableCreator = true;
    testkit::Script().Press(res::IDD_YESNO, IDCANCEL);
    Feed("$|p|bob|2|40|");
    EXPECT_EQ(Games(), (std::vector<std::string>{"$|s|2|0|"}));
    testkit::Script().opened.clear();
    testkit::Script().Press(res::IDD_YESNO, IDCANCEL);
    testkit::Script().Press(res::IDD_YESNO, IDCANCEL);
    Feed("$|p|bob|2|40|");
    EXPECT_EQ(testkit::Script().opened, (std::vector<int>{res::IDD_YESNO, res::IDD_YESNO}));
}

TEST_F(Belote4Wire, APlayerWhoLeftGivesHisSeatBackToTheComputer) {
    game->m_TableCreator = true;
    game->m_SeatPerson[3] = true;
    testkit::Script().Press(res::IDD_OK, IDOK);
    Feed("$|g|ann|");
    EXPECT_EQ(game->m_Name[3], "Computer3");
    EXPECT_FALSE(game->m_SeatPerson[3]);
    EXPECT_TRUE(game->m_SeatReady[3]);
}

// ---- the joining state -----------------------------------------------------------------------------

TEST_F(Belote4Wire, TheJoiningStateCarriesTheWholeTable) {
    // The sender: in the play of a redoubled hearts contract, after many deals.
    CBelot4Players host;
    host.SetView(view);
    Seat(host);
    host.m_TableCreator = true;
    host.m_Phase = 5;
    host.m_Contract = 3;
    host.m_Trick = 2;
    host.m_SeatOnTurn = 4;
    host.m_Leader = 3;
    host.m_FirstPlayer = 2;
    host.m_TableCard[3] = 104;
    host.m_LedCard = 104;
    host.m_Bidder = 0;
    host.m_Passes = 3;
    host.m_MoveItem = 35;
    host.m_BidMade[3][3] = true;
    host.m_DoubledBy = 0;
    host.m_RedoubledBy = 2;
    host.m_DealRestPending = false;
    const std::vector<int> cards = AllCards();
    for (int k = 1; k <= 32; ++k) {
        host.m_Hand[k] = k % 8 == 0 ? 0 : belot::RecodeDealCard(cards[k - 1], 3);
        host.m_ItemPos[k] = CPoint(100 + k * 7, 400 - k * 3);
    }
    host.m_Hand[19] = 0; // the king of hearts is on the table
    for (int i = 0; i < 40; ++i) host.m_DlgResult.AddDeal(i * 3, 162 - i * 3);
    host.SendJoinState(7);
    ASSERT_EQ(link.sent.size(), 1u);
    const std::string& sent = link.sent[0];
    ASSERT_EQ(sent.rfind("$|z|7|", 0), 0u);
    EXPECT_GT(sent.size(), 500u); // longer than the old 500-character read
    const std::string state = sent.substr(6, sent.size() - 7);
    EXPECT_EQ(state.substr(0, 28), "Computer2?ann?Computer4?5?3?");
    EXPECT_EQ(state.back(), '?');
    // moving item, doubled 0, redoubled 2, the title names the redoubling seat, the three flags
    EXPECT_NE(state.find("?35?0?2?2?0?0?0?"), std::string::npos);

    // The receiver takes it through the pump as "v", whole.
    game->m_Watching = true;
    game->m_Name[1] = "watcher";
    game->m_ShowInfo[2] = game->m_ShowInfo[3] = true;
    Feed(serverrelay::Relayed("Belot4", sent, 1, 1, true));
    EXPECT_TRUE(link.buffer.empty());
    for (int s = 1; s <= 4; ++s) EXPECT_EQ(game->m_Name[s], host.m_Name[s]) << s;
    EXPECT_EQ(game->m_Phase, 5);
    EXPECT_EQ(game->m_Contract, 3);
    EXPECT_EQ(game->m_Trick, 2);
    EXPECT_EQ(game->m_SeatOnTurn, 4);
    EXPECT_EQ(game->m_Leader, 3);
    EXPECT_EQ(game->m_FirstPlayer, 2);
    EXPECT_EQ(game->m_TableCard, host.m_TableCard);
    EXPECT_EQ(game->m_LedCard, 104);
    EXPECT_EQ(game->m_Bidder, 1); // the sender's box was open
    EXPECT_EQ(game->m_Passes, 3);
    EXPECT_EQ(game->m_RedoubledBy, 2);
    EXPECT_EQ(game->m_Hand, host.m_Hand);
    for (int k = 1; k <= 32; ++k) EXPECT_EQ(game->m_ItemPos[k], host.m_ItemPos[k]) << k;
    for (int i = 0; i < CDlgORezultat::kSlots; ++i) {
        EXPECT_EQ(game->m_DlgResult.m_nScores[0][i], host.m_DlgResult.m_nScores[0][i]) << i;
        EXPECT_EQ(game->m_DlgResult.m_nScores[1][i], host.m_DlgResult.m_nScores[1][i]) << i;
    }
    EXPECT_EQ(game->m_DlgResult.m_nTotal1, host.m_DlgResult.m_nTotal1);
    EXPECT_EQ(game->m_DlgResult.m_nTotal2, host.m_DlgResult.m_nTotal2);
    EXPECT_EQ(game->m_Title.find("declared by ann"), std::string::npos);
    EXPECT_NE(game->m_Title.find("declared by Computer2"), std::string::npos);
    EXPECT_TRUE(testkit::ShellCalls().opened.empty()); // applying it opens no page
    EXPECT_FALSE(game->m_ShowInfo[2] || game->m_ShowInfo[3]);
}

TEST_F(Belote4Wire, AJoiningStateIsAppliedOnlyOnAWatcherAndReadSafely) {
    const std::string before = Snapshot(*game);
    Feed("$|v|Computer2?ann?Computer4?5?|");
    EXPECT_EQ(Snapshot(*game), before);
    EXPECT_EQ(WithPrefix(link.sent, "Y|").size(), 1u);

    game->m_Watching = true;
    // Out-of-range items are reported and keep harmless values; a short state reads as zeros.
    std::string state = "a?b?c?5?9?99?7?7?7?";
    for (int i = 0; i < 8; ++i) state += "999?";
    state += "9?9?9?99?9?9?9?";
    Feed("$|v|" + state + "|");
    EXPECT_EQ(game->m_Contract, 0);
    EXPECT_EQ(game->m_Trick, 0);
    EXPECT_EQ(game->m_TableCard, (std::array<int, belot::kSeats>{}));
    EXPECT_GE(game->m_MoveItem, 0);
    EXPECT_LE(game->m_MoveItem, 36);
    EXPECT_FALSE(WithPrefix(link.sent, "Y|").empty());
    // A score count far beyond what the text holds reads no further than its end.
    std::string endless = "a?b?c?5?";
    for (int i = 0; i < 5 + 4 + 11 + 3 + 96; ++i) endless += "0?";
    Feed("$|v|" + endless + "2000000000?|");
    EXPECT_EQ(game->m_DlgResult.FirstFreeSlot(), 0);
    // Nor does a tail that no "?" ends: the count stops at it instead of spinning through it.
    Feed("$|v|" + endless + "2000000000?x|");
    EXPECT_EQ(game->m_DlgResult.FirstFreeSlot(), 0);
    // A negative phase carries only the names.
    Feed("$|v|x?y?z?-1?|");
    EXPECT_EQ(game->m_Phase, -1);
    EXPECT_EQ(game->m_Name[4], "z");
}

// A watcher who comes at any moment of an auction lists every later bid as the players do: the host
// bids (its rows are the players'), the watcher joins from the host's joining state and then gets
// each bid as the table relays it.
TEST_F(Belote4Wire, AWatcherListsEveryBidAfterItsJoiningStateAsThePlayersDo) {
    using Row = std::pair<std::string, std::string>;
    struct Auction {
        const char* name;
        std::vector<int> bids; // from seat 1 on, in turn
        int phase;             // when it is over
    } auctions[] = {
        // pass, hearts, double, redouble; no trumps, pass, pass, double; three passes
        {"doubled and raised", {0, 3, 7, 8, 5, 0, 0, 7, 0, 0, 0}, 3},
        {"a contract in the second round", {0, 0, 1, 0, 0, 2, 0, 0, 0}, 3},
        {"a double in the second round", {0, 1, 0, 0, 7, 0, 0, 0}, 3},
        {"all pass", {0, 0, 0, 0}, 6},
    };
    CListCtrl& list = frame->InfoBar().m_List;
    for (const Auction& a : auctions)
        for (std::size_t join = 0; join <= a.bids.size(); ++join) {
            SCOPED_TRACE(std::string(a.name) + ", joining after " + std::to_string(join) + " bids");
            CBelot4Players host;
            Seat(host);
            host.m_TableCreator = true;
            host.m_SeatPerson[2] = host.m_SeatPerson[3] = host.m_SeatPerson[4] = true;
            host.m_Phase = 2;
            host.m_FirstPlayer = host.m_Bidder = host.m_SeatOnTurn = host.m_Leader = 1;
            std::vector<Row> playerRows;
            host.m_OnBid = [&](int seat, int bid) {
                playerRows.emplace_back(host.m_Name[static_cast<std::size_t>(seat)], host.BidName(bid));
            };
            const auto hostBids = [&](int bid) {
                HoldBidFromMover(host, std::to_string(bid));
                ASSERT_TRUE(host.TakeReceivedBid(host.m_Bidder));
            };
            // The end of the auction is found at the next tick (the host's own turn would open its box).
            const auto endWhenOver = [&] {
                if (host.m_Passes == 4 || (host.m_Passes == 3 && host.m_Contract > 0)) host.BiddingStep();
            };
            for (std::size_t i = 0; i < join; ++i) hostBids(a.bids[i]);
            endWhenOver();

            // A fresh watcher takes the host's table as it is now.
            game->m_Watching = true;
            game->m_TableCreator = false;
            game->m_Name[1] = "watcher";
            host.SetView(view);
            link.sent.clear();
            // On the host's own turn the watcher comes while its bidding box is open.
            const int bidder = host.m_Bidder;
            if (bidder == 1 && host.m_Passes < 3) host.m_Bidder = 0;
            host.SendJoinState(3);
            host.m_Bidder = bidder;
            host.SetView(nullptr);
            ASSERT_EQ(link.sent.size(), 1u);
            Feed(serverrelay::Relayed("Belot4", link.sent[0], 1, 1, true));
            const int listed = list.GetItemCount();
            playerRows.clear();

            for (std::size_t i = join; i < a.bids.size(); ++i) {
                // The bid comes from its seat's person, a computer's from the host.
                const int seat = host.m_Bidder, sender = game->IsPersonSeat(seat) ? seat : 1;
                hostBids(a.bids[i]);
                Feed(serverrelay::Relayed("Belot4", "$|m|" + std::to_string(a.bids[i]) + "|", sender, 1,
                                          true));
            }
            endWhenOver();
            game->BiddingStep();
            std::vector<Row> watcherRows;
            for (int i = list.GetItemCount() - listed - 1; i >= 0; --i)
                watcherRows.emplace_back(list.GetItemText(i, 0), list.GetItemText(i, 1));
            EXPECT_EQ(watcherRows, playerRows);
            EXPECT_EQ(game->m_Phase, host.m_Phase);
            EXPECT_EQ(game->m_Phase, a.phase);
            EXPECT_EQ(game->m_Contract, host.m_Contract);
            // A doubled contract's declarer is known to the watcher by his side only, which is what counts.
            EXPECT_EQ(game->m_DeclarerSeat % 2, host.m_DeclarerSeat % 2);
            EXPECT_EQ(game->m_DeclarerSeat == 0, host.m_DeclarerSeat == 0);
            EXPECT_EQ(game->m_DoubledBy, host.m_DoubledBy);
            EXPECT_EQ(game->m_RedoubledBy, host.m_RedoubledBy);
            // The title a later bid sets (the joining state's own title names the seat-1 name the
            // watcher held while it was applied).
            if (std::any_of(a.bids.begin() + static_cast<std::ptrdiff_t>(join), a.bids.end(),
                            [](int bid) { return bid > 0; })) {
                EXPECT_EQ(game->m_Title, host.m_Title);
            }
            EXPECT_FALSE(game->HasMessage2()) << "a bid is left unentered";
            EXPECT_EQ(Reports(), 0u) << "a bid was refused";
        }
}

} // namespace

namespace {

// A player ends a deal; the host is quicker and opens the next deal while the result is still up here.
TEST_F(Belote4Wire, ANextDealThatOpensWhileThisDealsResultIsUpKeepsTheTable) {
    ExpectANextDealOpenedUnderTheResultKeepsTheTable(CDlgRezultat::IDD, 3);
}

} // namespace
