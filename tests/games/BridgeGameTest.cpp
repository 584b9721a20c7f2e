// Whole local bridge deals through the table object with the computer's calls and cards on every
// seat (seat 1's through the bidding box and a stand-in for its clicks), driven by calling the
// table's steps directly. The table's log is checked against a model of its own: every deal is
// the 52 cards once, the dealer and the duplicate vulnerability rotate, every call is made in turn
// and is legal, the auction ends where it should, the declarer is the side's first to name the
// strain, every card is the seat's own, played in turn and follows suit, every trick goes to its
// winner and each deal has 13 of them. One seed plays the same deals at any speed; a few seeds'
// deals are pinned whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "app/Random.h"
#include "dialogs/Bidding_Bridge.h"
#include "dialogs/IgraBridge.h"
#include "dialogs/IzborNaIgra.h"
#include "dialogs/StartDialog.h"
#include "games/bridge/Bridge.h"
#include "platform/App.h"
#include "platform/Profile.h"
#include "platform/testkit/TestKit.h"
#include "res/Resources.h"
#include "tests/games/pins/BridgePins.h"
#include "tests/support/Index.h"
#include "tests/support/Pins.h"
#include "tests/view/FrameFixture.h"

namespace {

constexpr long kStepLimit = 4000000; // far more than the deals need: a stalled table fails

int Next(int seat) {
    return seat % 4 + 1;
}
int Side(int seat) {
    return seat % 2 == 1 ? 1 : 2;
}

// The table as the log tells it, kept apart from the table's own state.
struct Model {
    int kind = 1;
    int dealer = 0, vulnerability = -1, firstVulnerability = -1, deals = 0, matchDeals = 0;
    // The match: a rubber's part scores since the last game and its vulnerability, which only
    // games won change; a duplicate match's IMP balance (side 1 minus side 2) from the table's
    // score lines. A match over waits for the New Game question, after which a new one starts.
    std::array<int, 3> partScore{};
    int rubberVulnerability = 0, balance = 0, lastImps = 0;
    bool rubberWon = false, matchOver = false, newMatch = true;
    std::array<std::vector<int>, 5> hand; // natural codes by seat
    // The auction.
    std::vector<int> calls; // seat * 1000 + code
    int toCall = 0;
    bool auctionOver = false;
    // The play.
    int strain = 0, level = 0, doubling = 0, declarer = 0, leader = 0, onTurn = 0, tricks = 0;
    std::array<int, 3> won{};
    std::vector<std::pair<int, int>> trick; // (seat, natural card)
    int played = 0;
    bool passedOut = false;
    std::vector<std::string> faults;

    void Fault(const std::string& what) {
        if (faults.size() < 20) faults.push_back(what);
    }
    int Natural(int card) const { return card > 500 ? strain * 100 + card % 100 : card; }
    int LastBid() const {
        for (auto it = calls.rbegin(); it != calls.rend(); ++it)
            if (*it % 100 > 0 && *it % 1000 < 100) return *it;
        return 0;
    }

    void OnDeal(int number, int newDealer, int vul) {
        if (dealer != 0 && newDealer != Next(dealer))
            Fault("dealer " + std::to_string(newDealer) + " after " + std::to_string(dealer));
        if (matchOver) Fault("a deal after the match was over");
        // A rubber's vulnerability follows its games won, a duplicate match's the cycle.
        if (kind == 1) {
            if (number != 0) Fault("a rubber deal numbered " + std::to_string(number));
            if (vul != rubberVulnerability) Fault("rubber vulnerability " + std::to_string(vul));
        }
        if (kind == 2) {
            // The numbers start again at 1 with every match, and only then.
            if (newMatch) matchDeals = 0;
            if (number != matchDeals + 1) Fault("deal number " + std::to_string(number));
            ++matchDeals;
            if (number == 1) {
                firstVulnerability = vul;
                // The side that does not deal is vulnerable in the first deal.
                if (vul != 3 - Side(newDealer)) Fault("first vulnerability " + std::to_string(vul));
            } else {
                const int z = firstVulnerability;
                const int cycle[4] = {z, 3 - z, 3, 0};
                if (vul != cycle[(number - 1) % 4]) Fault("vulnerability of deal " + std::to_string(number));
            }
        }
        newMatch = false;
        ++deals;
        dealer = newDealer;
        vulnerability = vul;
        calls.clear();
        toCall = dealer;
        auctionOver = false;
        strain = level = doubling = declarer = tricks = played = 0;
        won = {};
        trick.clear();
        passedOut = false;
    }

    void OnHands(const std::vector<int>& cards) {
        std::set<int> distinct(cards.begin(), cards.end());
        bool natural = cards.size() == 52 && distinct.size() == 52;
        for (int c : cards)
            if (c / 100 < 1 || c / 100 > 4 || c % 100 < 2 || c % 100 > 14) natural = false;
        if (!natural) Fault("the deal is not the 52 cards once");
        for (int s = 1; s <= 4; ++s)
            hand[U(s)].assign(cards.begin() + (s - 1) * 13, cards.begin() + s * 13);
    }

    bool LegalCall(int seat, int code) const {
        if (code == 0) return true;
        const int n = static_cast<int>(calls.size());
        if (code == 100 || code == 200) {
            // The last call other than a pass: an opponent's bid (double) or an opponent's double.
            for (int i = n - 1; i >= 0; --i) {
                const int c = calls[U(i)] % 1000;
                if (c == 0) continue;
                const bool opponent = Side(calls[U(i)] / 1000) != Side(seat);
                return opponent && (code == 100 ? c < 100 : c == 100) && n - 1 - i <= 2;
            }
            return false;
        }
        const int level = code / 10, s = code % 10;
        if (level < 1 || level > 7 || s < 1 || s > 5) return false;
        return code > LastBid() % 100;
    }

    void OnCall(int seat, int code) {
        if (auctionOver) Fault("a call after the auction");
        if (seat != toCall) Fault("seat " + std::to_string(seat) + " called out of turn");
        if (!LegalCall(seat, code))
            Fault("illegal call " + std::to_string(code) + " of seat " + std::to_string(seat));
        calls.push_back(seat * 1000 + code);
        toCall = Next(seat);
        const int n = static_cast<int>(calls.size());
        int passes = 0;
        for (int i = n - 1; i >= 0 && calls[U(i)] % 1000 == 0; --i)
            ++passes;
        if ((passes == 3 && LastBid() != 0) || passes == 4) auctionOver = true;
        if (passes == 4) passedOut = true;
    }

    void OnContract(int code, int byDeclarer, int dummy, int doubling) {
        if (!auctionOver || passedOut) Fault("contract before the auction's end");
        const int bid = LastBid();
        if (code != bid % 100) Fault("contract " + std::to_string(code) + " is not the last bid");
        strain = code % 10;
        level = code / 10;
        // The partner of the winning side who named the strain first.
        int first = 0;
        for (int c : calls)
            if (c % 1000 < 100 && c % 10 == strain && c % 100 > 0 && Side(c / 1000) == Side(bid / 1000)) {
                first = c / 1000;
                break;
            }
        if (byDeclarer != first)
            Fault("declarer " + std::to_string(byDeclarer) + " for " + std::to_string(first));
        if (dummy != Next(Next(byDeclarer))) Fault("dummy");
        int expectDoubling = 0;
        for (auto it = calls.rbegin(); it != calls.rend(); ++it) {
            const int c = *it % 1000;
            if (c == 100) {
                expectDoubling = 1;
                break;
            }
            if (c == 200) {
                expectDoubling = 2;
                break;
            }
            if (c > 0) break;
        }
        if (doubling != expectDoubling) Fault("doubling of the contract");
        this->doubling = doubling;
        declarer = byDeclarer;
        leader = onTurn = Next(declarer);
    }

    void OnPlay(int seat, int card) {
        const int c = Natural(card);
        if (card > 500 && (strain < 1 || strain > 4)) Fault("a trump code without trumps");
        if (card < 500 && card / 100 == strain) Fault("a trump not re-coded");
        if (seat != onTurn) Fault("seat " + std::to_string(seat) + " played out of turn");
        std::vector<int>& h = hand[U(seat)];
        const auto at = std::find(h.begin(), h.end(), c);
        if (at == h.end()) {
            Fault("seat " + std::to_string(seat) + " does not hold " + std::to_string(c));
            return;
        }
        if (!trick.empty()) {
            const int led = trick.front().second / 100;
            const bool holds = std::any_of(h.begin(), h.end(), [&](int x) { return x / 100 == led; });
            if (holds && c / 100 != led)
                Fault("seat " + std::to_string(seat) + " revoked with " + std::to_string(c));
        }
        h.erase(at);
        trick.emplace_back(seat, c);
        ++played;
        onTurn = Next(seat);
    }

    // A played rubber deal: a made contract's trick score below the line; 100 is a game.
    void OnRubberDeal() {
        const int side = Side(declarer);
        if (won[U(side)] < level + 6) return;
        const int points = (strain <= 2 ? 20 : 30) * level + (strain == 5 ? 10 : 0);
        partScore[U(side)] += points * (doubling == 2 ? 4 : doubling == 1 ? 2 : 1);
        if (partScore[U(side)] < 100) return;
        partScore = {};
        const int v = rubberVulnerability;
        if (v == 3 || v == side)
            rubberWon = matchOver = true;
        else
            rubberVulnerability = v == 0 ? side : 3;
    }

    // The table's line after booking a rubber deal: "score t1 : t2 vulnerable v".
    void OnRubberScore(int v) {
        if (kind != 1) Fault("a rubber score line");
        if (v != rubberVulnerability) Fault("vulnerability after the deal " + std::to_string(v));
    }
    // After a duplicate deal: "score t1 : t2 imps n", the lead and the deal's IMPs.
    void OnImpScore(int t1, int t2, int imps) {
        if (kind != 2) Fault("an IMP score line");
        balance += Side(declarer == 0 ? 2 : declarer) == 1 ? imps : -imps;
        if (t1 != std::max(balance, 0) || t2 != std::max(-balance, 0))
            Fault("IMP lead " + std::to_string(t1) + " : " + std::to_string(t2));
        if (matchDeals >= 8 && balance != 0) matchOver = true;
    }

    // The New Game question, answered yes.
    void OnNewGameQuestion() {
        if (!matchOver) Fault("the match ended early");
        if (kind == 2 && matchDeals < 8) Fault("a match of " + std::to_string(matchDeals) + " deals");
        matchOver = rubberWon = false;
        newMatch = true;
        partScore = {};
        rubberVulnerability = balance = 0;
    }

    void OnTrick(int number, int winner) {
        if (trick.size() != 4) Fault("trick of " + std::to_string(trick.size()) + " cards");
        if (trick.size() != 4) return;
        const int led = trick.front().second / 100;
        int best = 0;
        for (const auto& [seat, c] : trick) {
            const int value = (c / 100 == strain ? 1000 : c / 100 == led ? 500 : 0) + c % 100;
            if (value > best && (c / 100 == strain || c / 100 == led)) best = value, leader = seat;
        }
        if (winner != leader) Fault("trick " + std::to_string(number) + " to " + std::to_string(winner));
        ++tricks;
        if (number != tricks) Fault("trick number");
        ++won[U(Side(leader))];
        onTurn = leader;
        trick.clear();
    }
};

struct DealsRun {
    std::vector<std::string> transcript;
    std::vector<std::string> faults;
    int deals = 0, played = 0, passedOut = 0, matchEnds = 0;
    std::array<int, 3> declaredBy{}; // played deals by the declaring side
    bool stalled = false;
};

// The table's hands hold what the model says each seat still has, and every slot shows its card.
void CheckHands(CBridge& g, Model& m) {
    for (int seat = 1; seat <= 4; ++seat) {
        std::vector<int> held;
        for (int slot = (seat - 1) * 13 + 1; slot <= seat * 13; ++slot) {
            const int c = g.m_hand[slot];
            if (c == 0) continue;
            held.push_back(m.Natural(c));
            const int n = m.Natural(c);
            if (g.m_ItemPicture[U(slot)] != &g.m_CardPicture[U((n / 100 - 1) * 13 + n % 100 - 1)])
                m.Fault("slot " + std::to_string(slot) + " does not show its card");
        }
        std::vector<int> model = m.hand[U(seat)];
        std::sort(held.begin(), held.end());
        std::sort(model.begin(), model.end());
        if (held != model)
            m.Fault("seat " + std::to_string(seat) + "'s hand differs from the cards dealt and played");
    }
}

// Plays `deals` deals of one match kind from `seed`. `stepRatio` is how many flow ticks come to
// one tick of the other steps (the timers' relative speed).
DealsRun PlayDeals(std::uint32_t seed, int kind, int deals, int stepRatio = 8) {
    DealsRun run;
    rnd::Seed(seed);
    CBridge g(kind);
    Model m;
    m.kind = kind;
    bool dealOpen = false;
    auto endOfDeal = [&] {
        if (!dealOpen) return;
        dealOpen = false;
        if (m.passedOut) {
            ++run.passedOut;
            if (m.played != 0) m.Fault("a passed-out deal was played");
            return;
        }
        ++run.played;
        if (m.tricks != 13 || m.played != 52) m.Fault("deal of " + std::to_string(m.tricks) + " tricks");
        for (int s = 1; s <= 4; ++s)
            if (!m.hand[U(s)].empty()) m.Fault("cards left in a hand");
    };
    g.m_Log = [&](const std::string& line) {
        run.transcript.push_back(line);
        int a = 0, b = 0, c = 0, d = 0;
        char x[8] = {};
        if (line.rfind("fault: ", 0) == 0) {
            m.Fault(line);
        } else if (std::sscanf(line.c_str(), "deal %d dealer %d vulnerable %d", &a, &b, &c) == 3) {
            endOfDeal();
            m.OnDeal(a, b, c);
            dealOpen = true;
        } else if (line.rfind("hands ", 0) == 0) {
            std::vector<int> cards;
            for (std::size_t p = 6; p < line.size();) {
                cards.push_back(std::stoi(line.substr(p)));
                p = line.find(' ', p);
                if (p == std::string::npos) break;
                ++p;
            }
            m.OnHands(cards);
        } else if (std::sscanf(line.c_str(), "seat %d calls %d", &a, &b) == 2) {
            m.OnCall(a, b);
        } else if (std::sscanf(line.c_str(), "contract %d%7s", &a, x) >= 1) {
            const std::string rest = line.substr(line.find(" by ") + 4);
            std::sscanf(rest.c_str(), "%d dummy %d", &b, &c);
            d = line.find(" XX ") != std::string::npos ? 2 : line.find(" X ") != std::string::npos ? 1 : 0;
            m.OnContract(a, b, c, d);
        } else if (std::sscanf(line.c_str(), "seat %d plays %d", &a, &b) == 2) {
            m.OnPlay(a, b);
        } else if (std::sscanf(line.c_str(), "trick %d to %d", &a, &b) == 2) {
            m.OnTrick(a, b);
            if (a == 13 && (m.won[1] != g.WonBy(1) || m.won[2] != g.WonBy(2)))
                m.Fault("tricks won differ from the table's");
            if (a == 13) ++run.declaredBy[U(Side(m.declarer))];
            if (a == 13 && kind == 1) m.OnRubberDeal();
        } else if (std::sscanf(line.c_str(), "score %d : %d vulnerable %d", &a, &b, &c) == 3) {
            m.OnRubberScore(c);
        } else if (std::sscanf(line.c_str(), "score %d : %d imps %d", &a, &b, &c) == 3) {
            m.OnImpScore(a, b, c);
        }
    };
    // Seat 1's calls: the computer's choice, given through the bidding box.
    g.m_RunDialog = [&](CDialog& dialog) {
        if (auto* box = dynamic_cast<CBidding_Bridge*>(&dialog)) {
            const BridgeCall call = g.ChooseBid(1);
            box->m_bPass = call.Code() == 0;
            box->m_bDouble = call.call == 1;
            box->m_bRedouble = call.call == 2;
            box->m_nLevel = call.call == 0 ? call.level : 0;
            box->m_nStrain = call.call == 0 ? call.strain : 0;
        }
        return IDOK;
    };
    // The New Game question ends a match: a rubber when a side won two games, a duplicate match
    // after eight deals at least, once the balance is not level.
    g.m_RunBox = [&](const std::string&, bool question) {
        if (question) {
            ++run.matchEnds;
            m.OnNewGameQuestion();
        }
        return question ? IDYES : IDOK;
    };
    g.StartLocalGame();
    for (long step = 0; step < kStepLimit; ++step) {
        if (m.deals > deals || g.m_SelectGamePending) break;
        g.GameFlowStep();
        if (step % stepRatio != 0) continue;
        g.BiddingStep();
        g.PlayStep();
        // Seat 1's cards (and the dummy's when seat 1 declares): the computer's choice, as a click.
        const int seat = g.m_SeatOnTurn;
        if (!g.m_Moving && !g.m_trickFullPause && (g.m_Phase == 4 || g.m_Phase == 6) &&
            g.UserPlaysSeat(seat) && g.m_tableCard[seat] == 0)
            g.ComputerPlayCard(seat);
        g.GatherStep();
        if (step % (stepRatio * 16) == 0 && g.m_Phase <= 6) CheckHands(g, m);
        if (step + 1 == kStepLimit) run.stalled = true;
    }
    run.deals = m.deals - 1;
    run.faults = m.faults;
    return run;
}

// The deals written down compactly: each deal's calls on one "A" line, its cards on one "P" line
// ("P 204 310 402 212>3 ..." with each trick's taker), every other line as the table logged it.
std::string Compact(const std::vector<std::string>& log) {
    std::string out, calls, plays;
    auto flush = [&] {
        if (!calls.empty()) out += "A" + calls + "\n";
        if (!plays.empty()) out += "P" + plays + "\n";
        calls.clear();
        plays.clear();
    };
    for (const std::string& line : log) {
        int a = 0, b = 0;
        if (std::sscanf(line.c_str(), "seat %d calls %d", &a, &b) == 2) {
            calls += " " + std::to_string(b);
        } else if (std::sscanf(line.c_str(), "seat %d plays %d", &a, &b) == 2) {
            plays += " " + std::to_string(b);
        } else if (std::sscanf(line.c_str(), "trick %d to %d", &a, &b) == 2) {
            plays += ">" + std::to_string(b);
        } else if (line.rfind("contract ", 0) == 0) {
            if (!calls.empty()) out += "A" + calls + "\n";
            calls.clear();
            out += line + "\n";
        } else {
            flush();
            out += line + "\n";
        }
    }
    flush();
    return out;
}

class BridgeGame : public ::testing::Test {
protected:
    void SetUp() override {
        res::RegisterAll();
        testkit::Script().Clear();
    }
};

TEST_F(BridgeGame, SeededRubberDealsPlayByTheRules) {
    const DealsRun run = PlayDeals(20261217u, 1, 200);
    ASSERT_FALSE(run.stalled) << "after " << run.deals << " deals";
    ASSERT_TRUE(run.faults.empty()) << run.faults.front();
    EXPECT_EQ(run.deals, 200);
    EXPECT_GT(run.played, 100);
    EXPECT_GT(run.declaredBy[1], 20);
    EXPECT_GT(run.declaredBy[2], 20);
    EXPECT_GE(run.matchEnds, 5);
}

TEST_F(BridgeGame, SeededDuplicateDealsPlayByTheRules) {
    const DealsRun run = PlayDeals(4242u, 2, 200);
    ASSERT_FALSE(run.stalled) << "after " << run.deals << " deals";
    ASSERT_TRUE(run.faults.empty()) << run.faults.front();
    EXPECT_EQ(run.deals, 200);
    EXPECT_GT(run.played, 100);
    EXPECT_GT(run.declaredBy[1], 20);
    EXPECT_GT(run.declaredBy[2], 20);
    EXPECT_GE(run.matchEnds, 5);
}

TEST_F(BridgeGame, OneSeedPlaysTheSameDealsAtAnySpeed) {
    const DealsRun base = PlayDeals(77u, 1, 4, 8);
    ASSERT_FALSE(base.transcript.empty());
    for (const int speed : {10, 80, 300}) {
        platform::WriteProfileInt("Options", "Speed[1]", speed);
        for (const int ratio : {1, 3, 8, 25}) {
            const DealsRun again = PlayDeals(77u, 1, 4, ratio);
            EXPECT_EQ(again.transcript, base.transcript) << "speed " << speed << ", ratio " << ratio;
        }
    }
    platform::WriteProfileInt("Options", "Speed[1]", 80);
}

TEST_F(BridgeGame, SeededDealsArePinned) {
    for (const Pin& p : kBridgePins) { // the option: 1 rubber, 2 duplicate
        const DealsRun run = PlayDeals(p.seed, p.option, 3);
        ExpectPinned("Bridge seed " + std::to_string(p.seed), Compact(run.transcript), p.transcript);
    }
}

// Seat 1's call in the bidding box: the computer's choice.
void AnswerWithComputersCall(CBridge& g, CBidding_Bridge& box) {
    const BridgeCall call = g.ChooseBid(1);
    box.m_bPass = call.Code() == 0;
    box.m_bDouble = call.call == 1;
    box.m_bRedouble = call.call == 2;
    box.m_nLevel = call.call == 0 ? call.level : 0;
    box.m_nStrain = call.call == 0 ? call.strain : 0;
}

// Four passes: a rubber deal is dealt again by the next dealer, a duplicate deal is over and its
// four hands are shown as dealt.
TEST_F(BridgeGame, FourPassesRedealARubberDealAndEndADuplicateDeal) {
    for (const int kind : {1, 2}) {
        SCOPED_TRACE(kind);
        rnd::Seed(31);
        CBridge g(kind);
        std::vector<std::string> log;
        g.m_Log = [&](const std::string& line) { log.push_back(line); };
        g.m_RunDialog = [](CDialog& d) {
            if (auto* box = dynamic_cast<CBidding_Bridge*>(&d)) box->m_bPass = true;
            return IDOK;
        };
        g.StartLocalGame();
        for (int i = 0; i < 100000 && g.m_Phase < 2; ++i)
            g.GameFlowStep();
        ASSERT_EQ(g.m_Phase, 2);
        const int dealer = g.m_dealer;
        std::array<int, 53> dealt{};
        std::copy(g.m_dealRecord, g.m_dealRecord + 53, dealt.begin());
        for (int n = 0; n < 4; ++n) {
            if (g.m_biddingSeat == 1)
                g.BiddingStep(); // the box, answered with a pass
            else
                g.MakeBid(0, 0, 0, g.m_biddingSeat);
        }
        ASSERT_EQ(g.m_passCount, 4);
        g.BiddingStep();
        if (kind == 1) {
            EXPECT_EQ(g.m_Phase, 0);
            EXPECT_TRUE(g.m_Dealing);
            EXPECT_EQ(g.m_dealer, dealer % 4 + 1);
            EXPECT_EQ(g.m_biddingSeat, g.m_dealer);
            EXPECT_EQ(g.m_bidCount, 0);
            EXPECT_FALSE(std::equal(dealt.begin() + 1, dealt.end(), g.m_dealRecord + 1))
                << "the same cards again";
        } else {
            EXPECT_EQ(g.m_Phase, 7);
            g.GatherStep();
            EXPECT_EQ(g.m_Phase, 8);
            EXPECT_EQ(g.m_OpenCards, 1);
            EXPECT_EQ(g.m_SeatOnTurn, 0);
            EXPECT_TRUE(std::equal(dealt.begin() + 1, dealt.end(), g.m_hand + 1));
        }
    }
}

// A card from the queue that the seat on turn cannot play, or that came from a client that does
// not move the seat: every client holds all 52 cards, so each reports it and drops it, and the
// seat stays on turn for its mover's next card.
TEST_F(BridgeGame, AQueuedCardTheSeatCannotPlayOrFromAnotherSeatIsReportedAndDropped) {
    struct Case {
        const char* what;
        bool clubLed; // seat 1 has led the two of clubs
        const char* queued;
        int played;
        bool reported;
    };
    const Case cases[] = {
        {"a card the seat holds", false, "2122/12", 212, false},
        {"a card it holds, from its partner", false, "2124/12", 0, true},
        {"no number", false, "abc", 0, true},
        {"no sender", false, "2120/12", 0, true},
        {"no persons' seats", false, "2122", 0, true},
        {"a person at no seat", false, "2122/125", 0, true},
        {"a card of another seat", false, "3052/12", 0, true},
        {"a card it holds but may not play", true, "2082/12", 0, true},
        {"a number past any card", true, "99999999999/12", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CBridge g(1);
        std::vector<std::string> faults;
        g.m_Log = [&](const std::string& line) {
            if (line.rfind("fault: ", 0) == 0) faults.push_back(line);
        };
        g.m_Online = true; // a seated player at another's table: seat 2's cards come as messages
        g.InitTable();
        // Seat 1: clubs 2-8 and diamonds 2-7; seat 2: clubs 9-A and diamonds 8-A; 3 hearts; 4 spades.
        std::vector<int> cards;
        for (int r = 2; r <= 8; ++r)
            cards.push_back(100 + r);
        for (int r = 2; r <= 7; ++r)
            cards.push_back(200 + r);
        for (int r = 9; r <= 14; ++r)
            cards.push_back(100 + r);
        for (int r = 8; r <= 14; ++r)
            cards.push_back(200 + r);
        for (int r = 2; r <= 14; ++r)
            cards.push_back(300 + r);
        for (int r = 2; r <= 14; ++r)
            cards.push_back(400 + r);
        g.SetHands(cards.data());
        g.m_contract = g.m_strain = 5;
        g.m_contractLevel = 3;
        g.m_contractBidder = g.m_declarer = 3;
        g.m_dummy = 1;
        g.m_Phase = 6;
        g.m_trickLeader = g.m_SeatOnTurn = c.clubLed ? 1 : 2;
        if (c.clubLed) {
            g.PlayCard(1);
            g.m_Moving = false;
        }
        ASSERT_EQ(g.m_SeatOnTurn, 2);
        g.QueueMessage(c.queued);
        g.PlayStep();
        EXPECT_EQ(g.m_tableCard[2], c.played);
        EXPECT_EQ(g.m_SeatOnTurn, c.played ? 3 : 2);
        EXPECT_FALSE(g.HasMessage());
        EXPECT_EQ(faults.size(), c.reported ? 1u : 0u);
    }
}

class BridgeWiring : public FrameFixture {
protected:
    void WriteTranslations() override { Translation("english", "\"Title2\": \"x\""); }
    void SetUp() override {
        FrameFixture::SetUp();
        platform::SetMainWindow(frame.get());
        view->m_StartNewVersionNotice = [] {};
        res::RegisterAll();
        testkit::Script().Clear();
    }
    void TearDown() override {
        testkit::Script().Clear();
        platform::SetMainWindow(nullptr);
        FrameFixture::TearDown();
    }
    void Choose(int scoringRadio) {
        testkit::Script().Press(CIzborNaIgra::IDD, 1084);
        testkit::Script().Do(CIgraBridge::IDD, [scoringRadio](CDialog& d) {
            d.ClickControl(scoringRadio);
            d.ClickControl(startdlg::IDC_LOCAL_GAME);
        });
    }
};

TEST_F(BridgeWiring, TheSelectionStartsARubberOrADuplicateMatch) {
    const std::pair<int, int> choices[] = {{CIgraBridge::IDC_RUBBER, 1}, {CIgraBridge::IDC_DUPLICATE, 2}};
    for (const auto& [radio, kind] : choices) {
        SCOPED_TRACE(kind);
        rnd::Seed(5);
        Choose(radio);
        view->OnSelectGame();
        auto* g = view->GameAs<CBridge>();
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(view->GameId, "Bridge");
        EXPECT_EQ(g->m_pView, view);
        EXPECT_EQ(g->m_Kind, kind);
        EXPECT_TRUE(g->m_LocalGame);
        EXPECT_FALSE(g->m_Online);
        EXPECT_TRUE(g->m_Dealing);
        EXPECT_EQ(g->m_Phase, 0);
        EXPECT_EQ(g->m_DealNumber, kind == 2 ? 1 : 0);
        // The view's flow step deals the cards out and opens the auction.
        for (int i = 0; i < 5000 && g->m_Phase < 2; ++i)
            view->OnFlowTimer();
        EXPECT_EQ(g->m_Phase, 2);
        for (int slot = 1; slot <= 52; ++slot)
            EXPECT_EQ(g->m_ItemPos[slot], g->m_HomePos[slot]) << slot;
    }
}

// The table whose steps note every tick that came while the step had nothing to do.
class WatchedBridge : public CBridge {
public:
    using CBridge::CBridge;
    int idle = 0;
    void Note(unsigned work) {
        if ((StepsWithWork() & work) == 0) ++idle;
    }
    void GameFlowStep() override { Note(kFlowWork), CBridge::GameFlowStep(); }
    void BiddingStep() override { Note(kBiddingWork), CBridge::BiddingStep(); }
    void PlayStep() override { Note(kPlayWork), CBridge::PlayStep(); }
    void GatherStep() override { Note(kGatherWork), CBridge::GatherStep(); }
};

// Whole deals on the view's own timers and the manual clock: the view runs only the steps that
// have work, and the deals go on to their end without a tick in between; at any speed the same
// deals are played, and they are the deals the steps called one by one play.
TEST_F(BridgeWiring, DealsPlayOnTheViewTimersWithoutIdleTicksAtAnySpeed) {
    struct Speed {
        int move, bidding, play, gather; // "Speed[1]" .. "Speed[4]"
    };
    const Speed speeds[] = {{80, 10, 10, 15}, {20, 50, 50, 5}, {300, 25, 10, 50}};
    for (const int kind : {1, 2}) {
        SCOPED_TRACE(kind);
        const std::uint32_t seed = static_cast<std::uint32_t>(60 + kind);
        std::vector<std::string> first;
        for (const Speed& sp : speeds) {
            SCOPED_TRACE(sp.move);
            platform::WriteProfileInt("Options", "Speed[1]", sp.move);
            platform::WriteProfileInt("Options", "Speed[2]", sp.bidding);
            platform::WriteProfileInt("Options", "Speed[3]", sp.play);
            platform::WriteProfileInt("Options", "Speed[4]", sp.gather);
            rnd::Seed(seed);
            view->m_MakeGame = [](const CPlenvoView::LocalStart& s) {
                return std::make_unique<WatchedBridge>(s.arg);
            };
            Choose(kind == 1 ? CIgraBridge::IDC_RUBBER : CIgraBridge::IDC_DUPLICATE);
            view->OnSelectGame();
            view->m_MakeGame = nullptr;
            auto* g = view->GameAs<WatchedBridge>();
            ASSERT_NE(g, nullptr);
            int tricks = 0;
            std::vector<std::string> transcript;
            g->m_Log = [&](const std::string& line) {
                if (tricks < 39) transcript.push_back(line);
                if (line.rfind("trick ", 0) == 0) ++tricks;
            };
            g->m_RunDialog = [g](CDialog& d) {
                if (auto* box = dynamic_cast<CBidding_Bridge*>(&d)) AnswerWithComputersCall(*g, *box);
                return IDOK;
            };
            view->UpdateTimers();
            for (int i = 0; i < 40000 && tricks < 39; ++i) {
                testkit::Clock().Advance(50);
                // Seat 1's cards, as its clicks would come.
                const int seat = g->m_SeatOnTurn;
                if (!g->m_Moving && !g->m_trickFullPause && (g->m_Phase == 4 || g->m_Phase == 6) &&
                    g->UserPlaysSeat(seat) && g->m_tableCard[seat] == 0) {
                    EXPECT_EQ(g->StepsWithWork(), 0u) << "the table waits for the user: no timer runs";
                    g->ComputerPlayCard(seat);
                    view->UpdateTimers();
                }
            }
            EXPECT_GE(tricks, 39);
            EXPECT_EQ(g->idle, 0);
            if (first.empty())
                first = transcript;
            else
                EXPECT_EQ(transcript, first);
        }
        // The same deals as the steps called directly.
        platform::WriteProfileInt("Options", "Speed[1]", 80);
        std::vector<std::string> direct = PlayDeals(seed, kind, 3).transcript;
        // The view's table logs from after its first deal was dealt.
        ASSERT_GE(direct.size(), 2u);
        direct.erase(direct.begin(), direct.begin() + 2);
        direct.resize(std::min(direct.size(), first.size()));
        EXPECT_EQ(direct, first);
    }
    for (const char* key : {"Speed[2]", "Speed[3]"})
        platform::WriteProfileInt("Options", key, 10);
    platform::WriteProfileInt("Options", "Speed[4]", 15);
}

} // namespace
