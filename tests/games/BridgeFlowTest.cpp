// The bridge table's auction and play steps in each online role, with what each client sends: the
// host calls and plays for the computer seats and announces them, takes a person's calls from the
// queue and a departed person's too; another client sends only its own; the match-start notice
// leaves once; a passed-out rubber deal sends "R" once; a host with nobody listening sends no card.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/Random.h"
#include "dialogs/Bidding_Bridge.h"
#include "games/bridge/Bridge.h"
#include "tests/games/GameWireFixture.h"
#include "tests/support/ServerRelay.h"

namespace {

class BridgeRoles : public GameWire<CBridge> {
protected:
    // A table in the role, its first deal dealt and its auction open.
    void Start(int kind, bool host, std::vector<int> persons, bool watching = false) {
        rnd::Seed(11);
        Open("Bridge", std::make_unique<CBridge>(kind));
        game->m_Watching = watching;
        for (int s : persons)
            game->SetSeatPerson(s, true);
        game->m_RunDialog = [this](CDialog& d) {
            if (auto* box = dynamic_cast<CBidding_Bridge*>(&d)) {
                box->m_bPass = boxCall.Code() == 0;
                box->m_bDouble = boxCall.call == 1;
                box->m_bRedouble = boxCall.call == 2;
                box->m_nLevel = boxCall.level;
                box->m_nStrain = boxCall.strain;
            }
            return IDOK;
        };
        game->m_Log = [this](const std::string& line) { log.push_back(line); };
        game->StartOnline(host);
        if (!host) {
            // What the host's deal messages would have set.
            game->NewDeal();
            std::vector<int> cards;
            for (int suit = 1; suit <= 4; ++suit)
                for (int rank = 2; rank <= 14; ++rank)
                    cards.push_back(suit * 100 + rank);
            rnd::Shuffle(cards.begin(), cards.end());
            game->m_dealer = game->m_biddingSeat = game->m_SeatOnTurn = 1;
            std::copy(cards.begin(), cards.end(), game->m_hand + 1);
            game->DealCards(false, false);
            game->m_Dealing = true;
        }
        for (int i = 0; i < 100000 && game->m_Phase < 2; ++i)
            game->GameFlowStep();
        ASSERT_EQ(game->m_Phase, 2);
        link.sent.clear();
    }
    // One auction tick; what went out.
    std::vector<std::string> Tick() {
        link.sent.clear();
        game->BiddingStep();
        return link.sent;
    }
    BridgeCall boxCall{};
    std::vector<std::string> log;
};

TEST_F(BridgeRoles, TheHostCallsForTheComputersAndWaitsForAPersonsCall) {
    Start(1, true, {3});
    int sentByComputers = 0;
    for (int calls = 0; calls < 8 && !game->AuctionOver(); ++calls) {
        const int seat = game->m_biddingSeat;
        if (seat == 3) {
            // The person's call has not come: the table waits, tick after tick.
            EXPECT_TRUE(Tick().empty());
            EXPECT_TRUE(Tick().empty());
            EXPECT_EQ(game->m_biddingSeat, 3);
            game->QueueMessage2(bridge::QueuedMove(3000, 3, game->PersonSeats()));
            EXPECT_TRUE(Tick().empty()) << "a person's call is his own client's to send";
        } else if (seat == 1) {
            const auto sent = Tick();
            EXPECT_EQ(WithPrefix(sent, "$|m|"), (std::vector<std::string>{"$|m|1000|"}));
        } else {
            const int before = game->m_bidCount;
            const auto sent = Tick();
            ASSERT_EQ(game->m_bidCount, before + 1);
            const std::string entry = std::to_string(game->m_bidHistory[before]);
            EXPECT_EQ(WithPrefix(sent, "$|m|"), (std::vector<std::string>{"$|m|" + entry + "|"}));
            ++sentByComputers;
        }
        EXPECT_EQ(game->m_bidHistory[game->m_bidCount - 1] / 1000, seat);
    }
    EXPECT_GT(sentByComputers, 0);
}

// A call that comes for a seat the computer now holds: the person sent it before leaving.
TEST_F(BridgeRoles, AQueuedCallForAComputerSeatIsTakenAndReported) {
    Start(1, true, {});
    while (game->m_biddingSeat != 3) {
        if (game->m_biddingSeat == 1)
            Tick();
        else
            game->MakeBid(0, 0, 0, game->m_biddingSeat);
        ASSERT_EQ(game->m_Phase, 2);
    }
    const int before = game->m_bidCount;
    // It came while seat 3 was his.
    game->QueueMessage2(bridge::QueuedMove(3014, 3, game->PersonSeats() | 1u << 3));
    const auto sent = Tick();
    ASSERT_EQ(game->m_bidCount, before + 1);
    EXPECT_EQ(game->m_bidHistory[before], 3014) << "the queued call, not the computer's";
    EXPECT_EQ(WithPrefix(sent, "Y|").size(), 1u);
    const HandModel& m = game->m_handModel[3];
    const HandModel fresh{};
    EXPECT_TRUE(m.minPoints != fresh.minPoints || m.maxPoints != fresh.maxPoints ||
                m.spadeLength != fresh.spadeLength || m.expectedPoints != fresh.expectedPoints)
        << "the model of seat 3 learnt from its opening";
}

// Seat 1's first bid of a rubber sends the match-start notice; a pass sends none, and it goes once.
TEST_F(BridgeRoles, TheMatchStartNoticeLeavesOnceWithTheFirstBid) {
    Start(1, true, {});
    // Every call but seat 1's first is the next bid up, so the auction runs long.
    const auto nextBid = [this] {
        const int l = game->m_contractLevel, s = game->m_contract;
        return s == 5 || l == 0 ? BridgeCall{l + 1, 1, 0} : BridgeCall{l, s + 1, 0};
    };
    int notices = 0, ownCalls = 0;
    for (int i = 0; i < 20 && ownCalls < 3; ++i) {
        std::vector<std::string> sent;
        if (game->m_biddingSeat == 1) {
            boxCall = ownCalls == 0 ? BridgeCall{} : nextBid();
            sent = Tick();
            ++ownCalls;
            notices += static_cast<int>(std::count(sent.begin(), sent.end(), "L|"));
            EXPECT_EQ(notices, ownCalls == 1 ? 0 : 1) << "call " << ownCalls;
        } else {
            const BridgeCall b = nextBid();
            link.sent.clear();
            game->MakeBid(b.level, b.strain, 0, game->m_biddingSeat);
            notices += static_cast<int>(std::count(link.sent.begin(), link.sent.end(), "L|"));
        }
    }
    EXPECT_EQ(ownCalls, 3);
    EXPECT_EQ(notices, 1);
    EXPECT_TRUE(game->m_MatchStartSent);
}

// All four pass at another client's rubber table: "R" once, however many ticks follow; a watcher
// sends nothing.
TEST_F(BridgeRoles, APassedOutRubberDealSendsReadyOnce) {
    for (const bool watching : {false, true}) {
        SCOPED_TRACE(watching);
        Start(1, false, {}, watching);
        for (int s = 1; s <= 4; ++s) {
            if (game->m_biddingSeat == 1 && !watching) {
                // The own pass, back from the server at its place.
                for (const std::string& own : WithPrefix(Tick(), "$|m|"))
                    Feed(serverrelay::Relayed("Bridge", own, 1, 1, false));
            } else {
                // Each seat's own pass, a person's.
                game->QueueMessage2(bridge::QueuedMove(game->m_biddingSeat * 1000, game->m_biddingSeat,
                                                       1u << game->m_biddingSeat));
                Tick();
            }
        }
        ASSERT_EQ(game->m_passCount, 4);
        int ready = 0;
        for (int i = 0; i < 5; ++i) {
            const auto sent = Tick();
            ready += static_cast<int>(std::count(sent.begin(), sent.end(), "R|"));
        }
        EXPECT_EQ(ready, watching ? 0 : 1);
        EXPECT_EQ(game->m_Phase, 2) << "the next deal comes from the host";
    }
}

// The host announces the computers' cards only when somebody listens.
TEST_F(BridgeRoles, AHostWithNobodyListeningSendsNoCard) {
    for (const bool watchers : {false, true}) {
        SCOPED_TRACE(watchers);
        Start(2, true, {});
        game->m_WatchersPresent = watchers;
        boxCall = BridgeCall{1, 5, 0};
        while (game->m_Phase == 2)
            Tick();
        ASSERT_EQ(game->m_Phase, 3);
        int cards = 0;
        link.sent.clear();
        for (int i = 0; i < 200000 && game->m_tricksPlayed < 2; ++i) {
            game->GameFlowStep();
            if (i % 8) continue;
            game->PlayStep();
            const int seat = game->m_SeatOnTurn;
            if (!game->m_Moving && !game->m_trickFullPause && (game->m_Phase == 4 || game->m_Phase == 6) &&
                game->UserPlaysSeat(seat) && game->m_tableCard[seat] == 0)
                game->ComputerPlayCard(seat);
            game->GatherStep();
        }
        cards = static_cast<int>(WithPrefix(link.sent, "$|k|").size());
        ASSERT_GE(game->m_tricksPlayed, 2);
        const int played = static_cast<int>(std::count_if(log.begin(), log.end(), [](const std::string& l) {
            return l.find(" plays ") != std::string::npos;
        }));
        // With watchers every card goes out: the user's own as well, since no person plays seat 3.
        EXPECT_EQ(cards, watchers ? played : 0);
        log.clear();
    }
}

// The user's own card online: when his time has run out the first playable card goes, and the
// third time in a row he leaves the table instead; automatic release plays an only card.
TEST_F(BridgeRoles, TheUsersTimeOutsAndAutomaticRelease) {
    struct Case {
        const char* what;
        int timeouts, countdown;
        bool autoRelease, clubLed;
        int played; // seat 1's table card after the step, 0 none
        bool left;
    };
    // Seat 1: the two of clubs and the diamonds 2 to king; the two is its only club when one is led.
    const Case cases[] = {
        {"the first time-out", 0, 0, false, false, 102, false},
        {"the third time-out", 2, 0, false, false, 0, true},
        {"time left, no automatic release", 0, 20, false, false, 0, false},
        {"automatic release, many cards", 0, 20, true, false, 0, false},
        {"automatic release, one club to follow", 0, 20, true, true, 102, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start(1, false, {});
        std::vector<int> cards = {102, 201, 202, 203, 204, 205, 206, 207, 208, 209, 210, 211, 212};
        cards[1] = 213;
        for (int r = 2; r <= 14; ++r)
            cards.push_back(300 + r); // seat 2
        for (int r = 3; r <= 14; ++r)
            cards.push_back(100 + r); // seat 3
        cards.push_back(214);
        for (int r = 2; r <= 14; ++r)
            cards.push_back(400 + r); // seat 4
        game->SetHands(cards.data());
        game->m_contract = game->m_strain = 5;
        game->m_contractLevel = 1;
        game->m_contractBidder = game->m_declarer = 1;
        game->m_dummy = 3;
        game->m_Phase = 6;
        game->m_trickLeader = game->m_SeatOnTurn = c.clubLed ? 4 : 1;
        if (c.clubLed) {
            game->m_trickCard1 = game->m_tableCard[4] = 103; // as seat 4 led it
            game->m_SeatOnTurn = 1;
        }
        game->m_TimeoutCount = c.timeouts;
        game->m_TurnCountdown = c.countdown;
        game->m_AutoRelease = c.autoRelease;
        link.sent.clear();
        game->PlayStep();
        if (view->CurrentGame() != game) {
            EXPECT_TRUE(c.left);
        } else {
            EXPECT_EQ(game->m_tableCard[1], c.played);
            EXPECT_EQ(game->m_TimeoutCount, c.timeouts + (c.countdown == 0 ? 1 : 0));
        }
        EXPECT_EQ(std::count(link.sent.begin(), link.sent.end(), "*|H|"), c.left ? 1 : 0);
        if (c.played) {
            EXPECT_EQ(WithPrefix(link.sent, "$|l|"),
                      (std::vector<std::string>{"$|l|" + std::to_string(c.played) + "|"}));
        }
    }
}

} // namespace
