// The bridge table on the wire: what the host sends each person and the watchers, byte for byte;
// a deal received by a player; hostile messages change nothing and are reported; a received call
// is held to the auction and a bad deal is refused whole; the table state carries a running deal
// to a watcher, who then follows the table to the last trick, and a bad state is refused whole;
// a watcher's next deal waits for the calls and cards of the last one; score rows, join requests
// and leavers.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "app/Random.h"
#include "dialogs/Bidding_Bridge.h"
#include "games/bridge/Bridge.h"
#include "tests/games/GameWireFixture.h"
#include "tests/support/Index.h"
#include "tests/support/ServerRelay.h"

namespace {

// The pack, shuffled by the seed.
std::vector<int> Pack(unsigned seed) {
    std::vector<int> cards;
    for (int suit = 1; suit <= 4; ++suit)
        for (int rank = 2; rank <= 14; ++rank)
            cards.push_back(suit * 100 + rank);
    rnd::Seed(seed);
    rnd::Shuffle(cards.begin(), cards.end());
    return cards;
}

std::string DealText(const std::vector<int>& cards) {
    std::string s;
    for (const int c : cards)
        s += "$|c|" + std::to_string(c) + "|";
    return s;
}

// The deal on the table: the hands, the auction, the trick and the queues.
std::string DealState(const CBridge& g) {
    std::ostringstream o;
    for (int k = 1; k <= 52; ++k)
        o << g.m_hand[k] << ",";
    o << "|" << g.m_Phase << " " << g.m_dealer << g.m_biddingSeat << g.m_SeatOnTurn << g.m_trickLeader
      << g.m_Vulnerability << " " << g.m_bidCount << ":";
    for (int i = 0; i < g.m_bidCount; ++i)
        o << g.m_bidHistory[i] << ",";
    o << "|" << g.m_contract << g.m_contractLevel << g.m_doubled << g.m_redoubled << g.m_declarer << g.m_dummy
      << "|" << g.m_tricksPlayed;
    for (int t = 1; t <= 13; ++t)
        o << g.m_trickWinnerSide[t];
    o << "|" << g.m_tableCard[1] << "," << g.m_tableCard[2] << "," << g.m_tableCard[3] << ","
      << g.m_tableCard[4] << "," << g.m_trickCard1 << "," << g.m_trickCard2 << "|" << g.GetQueuedText() << "|"
      << g.GetQueuedText2() << "|" << g.m_RubberResult.m_nTrickRows << g.m_RubberResult.m_nBonusRows
      << g.m_DealNumber;
    for (int k = 1; k <= 52; ++k)
        o << g.m_dealRecord[k] << ",";
    return o.str();
}

// Everything of the table a message may change.
std::string State(const CBridge& g) {
    std::ostringstream o;
    for (int s = 1; s <= 4; ++s)
        o << g.m_Name[U(s)] << "," << g.m_SeatPerson[U(s)] << g.m_SeatReady[U(s)] << g.m_SeatPending[U(s)]
          << g.m_PendingName[U(s)] << ";";
    o << "|";
    for (int k = 1; k <= 52; ++k)
        o << g.m_hand[k] << ",";
    o << "|" << g.m_Phase << " " << g.m_dealer << g.m_biddingSeat << g.m_SeatOnTurn << g.m_Vulnerability
      << g.m_ImpResult.m_nFirstZone << " " << g.m_bidCount << ":";
    for (int i = 0; i < g.m_bidCount; ++i)
        o << g.m_bidHistory[i] << ",";
    o << "|" << g.m_tricksPlayed << g.m_tableCard[1] << g.m_tableCard[2] << g.m_tableCard[3]
      << g.m_tableCard[4] << "|" << g.m_TableCreator << g.m_WatchersPresent << g.m_Watching << "|"
      << g.GetQueuedText() << "|" << g.GetQueuedText2() << "|" << g.m_RubberResult.m_nTrickRows
      << g.m_RubberResult.m_nBonusRows << g.m_ImpBalance;
    return o.str();
}

class BridgeWire : public GameWire<CBridge> {
protected:
    void SetUp() override {
        GameWire::SetUp();
        Make(1);
    }
    // A new table of the kind in the view.
    void Make(int kind) {
        ASSERT_NO_FATAL_FAILURE(Open("Bridge", std::make_unique<CBridge>(kind)));
        game->m_SoundOn = 0;
        game->m_RunBox = [this](const std::string& text, bool question) {
            boxes.push_back(text);
            return question ? answer : IDOK;
        };
        game->m_RunDialog = [](CDialog& d) {
            if (auto* box = dynamic_cast<CBidding_Bridge*>(&d)) {
                box->m_bPass = true;
                box->m_bDouble = box->m_bRedouble = false;
            }
            return IDOK;
        };
        game->m_Log = [this](const std::string& line) { log.push_back(line); };
    }
    void Names() {
        game->m_Name[1] = "me";
        game->m_Name[2] = "ptwo";
        game->m_Name[3] = "pthree";
        game->m_Name[4] = "Computer4";
    }
    // A player (or a watcher) that received the header and the pack and dealt it: the auction is
    // open, the dealer `dealer` to call.
    void Dealt(bool watching = false, int dealer = 3) {
        game->m_Watching = watching;
        game->StartOnline(false);
        Names();
        pack = Pack(7);
        // The header comes with the host's seat: seat 2 here, a watcher's seat 1.
        Feed("$|b|" + std::to_string(dealer) + "12|" + (watching ? "1" : "2") + "|" + DealText(pack));
        for (int i = 0; i < 100000 && game->m_Phase < 2; ++i)
            game->GameFlowStep();
        ASSERT_EQ(game->m_Phase, 2);
        link.sent.clear();
    }
    // The steps of the table until `done` holds; the user's own cards are the computer's choice.
    template <class Done> void Run(Done done) {
        for (int i = 0; i < 400000 && !done(); ++i) {
            game->GameFlowStep();
            if (i % 8) continue;
            game->BiddingStep();
            game->PlayStep();
            const int seat = game->m_SeatOnTurn;
            if (!game->m_Watching && !game->m_Moving && !game->m_trickFullPause &&
                (game->m_Phase == 4 || game->m_Phase == 6) && seat >= 1 && seat <= 4 &&
                game->UserPlaysSeat(seat) && game->m_tableCard[seat] == 0)
                game->ComputerPlayCard(seat);
            game->GatherStep();
        }
        ASSERT_TRUE(done());
    }
    // The trick winners the log told, "seat" per trick.
    std::vector<std::string> Tricks() const {
        std::vector<std::string> t;
        for (const std::string& l : log)
            if (l.rfind("trick ", 0) == 0) t.push_back(l);
        return t;
    }
    std::vector<int> pack;
    std::vector<std::string> boxes, log;
    int answer = IDOK;
};

TEST_F(BridgeWire, TheHostSendsEachPersonHisOwnNumberingAndTheWatchersItsOwn) {
    game->StartOnline(true);
    Names();
    for (int s : {2, 3, 4})
        game->SetSeatPerson(s, true);
    game->m_WatchersPresent = true;
    game->m_dealer = 1;
    game->m_Vulnerability = 1;
    game->m_ImpResult.m_nFirstZone = 2;
    link.sent.clear();
    game->SendSeatMessages();
    game->SendDealMessages();
    EXPECT_EQ(link.sent,
              (std::vector<std::string>{
                  "$|a|pthree|", "$|a|Computer4|", "$|a|me|", "$|d|Computer4|", "$|d|me|", "$|d|ptwo|",
                  "$|g|me|", "$|g|ptwo|", "$|g|pthree|", "$|t|1|ptwo|pthree|Computer4|",
                  // Dealer seat 1 is the left-hand person's 4th; side 1's zone is side 2's for him.
                  "$|b|421|", "$|e|312|", "$|h|221|", "$|*|a|112|"}));
    link.sent.clear();
    game->SendHands();
    ASSERT_EQ(link.sent.size(), 4u * 52u);
    // Each person's own hand first, then his seats 2, 3 and 4; the watchers in the host's order.
    const auto card = [this](int slot) { return std::to_string(game->m_hand[slot]) + "|"; };
    EXPECT_EQ(link.sent[0], "$|c|" + card(14));
    EXPECT_EQ(link.sent[39], "$|c|" + card(1));
    EXPECT_EQ(link.sent[52], "$|f|" + card(27));
    EXPECT_EQ(link.sent[104], "$|i|" + card(40));
    EXPECT_EQ(link.sent[155], "$|i|" + card(39));
    EXPECT_EQ(link.sent[156], "$|j|" + card(1));
    EXPECT_EQ(link.sent[207], "$|j|" + card(52));
    for (int s : {2, 3, 4})
        EXPECT_FALSE(game->m_SeatReady[U(s)]) << s;
    game->SendSeatNamesToJoiner(2);
    EXPECT_EQ(link.sent.back(), "$|t|2|pthree|Computer4|me|");

    // Computers only and nobody watching: nothing goes out.
    for (int s : {2, 3, 4})
        game->SetSeatPerson(s, false);
    game->m_WatchersPresent = false;
    link.sent.clear();
    game->SendSeatMessages();
    game->SendDealMessages();
    game->SendHands();
    EXPECT_TRUE(link.sent.empty());
}

TEST_F(BridgeWire, APlayerTakesTheHeaderAndThePackAndDealsItOut) {
    game->StartOnline(false);
    game->QueueMessage("302"); // left from an earlier deal
    pack = Pack(3);
    // The header's three digits are one field, the host's seat the next: it is taken as soon as
    // they are whole.
    const int dealer = game->m_dealer;
    Feed("$|b|231|");
    EXPECT_EQ(game->m_dealer, dealer);
    Feed("4|");
    EXPECT_EQ(game->m_HostSeat, 4);
    EXPECT_EQ(game->m_dealer, 2);
    EXPECT_EQ(game->m_biddingSeat, 2);
    EXPECT_EQ(game->m_Vulnerability, 3);
    EXPECT_EQ(game->m_ImpResult.m_nFirstZone, 1);
    EXPECT_EQ(game->m_Phase, 0);
    EXPECT_EQ(WithPrefix(link.sent, "$|y|").size(), 1u);
    Feed(DealText(pack));
    EXPECT_FALSE(game->HasMessage());
    EXPECT_TRUE(game->m_Dealing);
    for (int i = 0; i < 100000 && game->m_Phase < 2; ++i)
        game->GameFlowStep();
    ASSERT_EQ(game->m_Phase, 2);
    for (int seat = 1; seat <= 4; ++seat) {
        std::vector<int> own(pack.begin() + (seat - 1) * 13, pack.begin() + seat * 13);
        std::sort(own.begin(), own.end());
        EXPECT_EQ(std::vector<int>(game->m_hand + (seat - 1) * 13 + 1, game->m_hand + seat * 13 + 1), own)
            << seat;
    }
    // A card beyond the pack belongs to no hand: nor does one in the play, when the slots that
    // the played cards leave are empty.
    const std::string before = State(*game);
    Feed("$|c|102|");
    EXPECT_EQ(Reports(), 1u);
    EXPECT_EQ(State(*game), before);
}

TEST_F(BridgeWire, HostileMessagesAreReportedAndChangeNothing) {
    ASSERT_NO_FATAL_FAILURE(Dealt());
    struct Case {
        const char* text;
        const char* report; // "" for a message dropped without a word
    };
    const Case playerCases[] = {
        {"$|b|9|2|", "deal header out of range: 9"},
        {"$|b|5123|2|", "deal header out of range"},
        {"$|b|4x2|2|", "deal header out of range"},
        {"$|b|452|2|", "deal header out of range"},
        {"$|b|012|2|", "deal header out of range"},
        {"$|b|412|7|", "host seat out of range: 7"},
        {"$|c|102|", "dealt card outside a deal"},
        {"$|c|999|", "dealt card refused: 999"},
        {"$|d|5034|2|", "call out of range: 5034"},
        {"$|d|34|2|", "call out of range"},
        {"$|d|1080|2|", "call out of range"},
        {"$|d|1016|2|", "call out of range"},
        {"$|d|1300|2|", "call out of range"},
        {"$|d|abc|2|", "call out of range"},
        {"$|d|1015|0|", "sender out of range: 0"},
        {"$|d|1015|x|", "sender out of range"},
        {"$|f|999|2|", "card out of range: 999"},
        {"$|f|115|2|", "card out of range"},
        {"$|f|501|2|", "card out of range"},
        {"$|f|-302|2|", "card out of range"},
        {"$|f|3020000000000|2|", "card out of range"},
        {"$|f|302|5|", "sender out of range: 5"},
        {"$|a|bad<name|", "seat name dropped"},
        {"$|s|9|name|", "seat out of range: 9"},
        {"$|s|2|bad?nm|", "seat name dropped"},
        {"$|s|2|a;b|", "seat name dropped"},
        {"$|p|pfive|7|1500|", "join request out of range"},
        {"$|p|pfive|3|1500|", "join request at a client that is not the host"},
        {"$|r|9|1|2|3|", "score row out of range"},
        {"$|r|1|x|2|3|", "score row out of range"},
        {"$|u|abcd|", "table state request out of range"},
        {"$|v|x?y?|", "table state at a player dropped"},
        {"$|k|9|", ""},
        {"$|o|0|", ""},
        {"$|q|7|", ""},
        {"$|w|9|0|", "time-out seat out of range: 9"},
        {"$|w|2|999|", "time-out turn out of range: 999"},
        {"$|x|2|3|999|", "time-out card out of range: 999"},
        {"$|y|", "Izpusnato e saobshtenie"},
        {"$|Z|1|", "Izpusnato e saobshtenie"},
    };
    const std::string before = State(*game);
    for (const Case& c : playerCases) {
        SCOPED_TRACE(c.text);
        Feed(std::string(c.text) + "$|e|");
        EXPECT_TRUE(link.buffer.empty());
        const std::vector<std::string> reports = WithPrefix(link.sent, "Y|");
        if (*c.report == 0) {
            EXPECT_TRUE(reports.empty());
        } else {
            ASSERT_EQ(reports.size(), 1u);
            EXPECT_NE(reports[0].find(c.report), std::string::npos) << reports[0];
        }
        EXPECT_TRUE(Games().empty());
        EXPECT_EQ(State(*game), before);
    }

    // A watcher in the middle of a deal: a card of no deal, a request, a table state of nothing.
    ASSERT_NO_FATAL_FAILURE(Make(1));
    ASSERT_NO_FATAL_FAILURE(Dealt(true));
    const Case watcherCases[] = {
        {"$|c|999|", "dealt card refused: 999"},
        {"$|c|302|", "dealt card outside a deal"},
        {"$|u|5|", "table state request at a watcher dropped"},
        {"$|v|garbage?|", "table state refused"},
        {"$|v|Computer2?Computer3?Computer4?3?|", "table state refused"},
    };
    const std::string watcherBefore = State(*game);
    for (const Case& c : watcherCases) {
        SCOPED_TRACE(c.text);
        Feed(std::string(c.text) + "$|e|");
        const std::vector<std::string> reports = WithPrefix(link.sent, "Y|");
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_NE(reports[0].find(c.report), std::string::npos) << reports[0];
        EXPECT_EQ(State(*game), watcherBefore);
    }

    // What only reaches a player is turned away at the host.
    ASSERT_NO_FATAL_FAILURE(Make(1));
    game->StartOnline(true);
    Names();
    const Case hostCases[] = {
        {"$|b|412|2|", "deal header sent to the host dropped"},
        {"$|c|102|", "dealt card sent to the host dropped"},
        {"$|a|pfive|", "seat name sent to the host dropped"},
        {"$|r|1|0|120|34|", "score row sent to the host dropped"},
        {"$|q|1|", "join answer sent to the host dropped"},
        {"$|p|pfive|9|1500|", "join request out of range"},
    };
    const std::string hostBefore = State(*game);
    for (const Case& c : hostCases) {
        SCOPED_TRACE(c.text);
        Feed(std::string(c.text) + "$|e|");
        const std::vector<std::string> reports = WithPrefix(link.sent, "Y|");
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_NE(reports[0].find(c.report), std::string::npos) << reports[0];
        EXPECT_EQ(State(*game), hostBefore);
    }
    EXPECT_TRUE(boxes.empty());
}

TEST_F(BridgeWire, AReceivedCallIsHeldToTheAuction) {
    ASSERT_NO_FATAL_FAILURE(Dealt());
    // Seat 3 deals and opens one no trump; seat 4's one club (the host's computer) is not enough:
    // a Pass, reported.
    Feed("$|d|1015|3|$|d|3011|2|");
    ASSERT_EQ(game->m_bidCount, 2);
    EXPECT_EQ(game->m_bidHistory[0], 3015);
    EXPECT_EQ(game->m_bidHistory[1], 4000);
    EXPECT_EQ(Reports(), 1u);
    EXPECT_NE(WithPrefix(link.sent, "Y|")[0].find("4011 is not legal here"), std::string::npos);
    EXPECT_EQ(game->m_biddingSeat, 1);
}

// Who a receiver takes a call or a card from: the host, a player (the host at his seat 2) and a
// watcher (the host's numbering) each judge the same moves for the seat on turn, seat 3 a person,
// seat 4 the host's computer (the player's 4 is the host's 3).
TEST_F(BridgeWire, AMoveIsTakenOnlyForTheSeatOnTurnFromTheClientThatMovesIt) {
    enum Receiver { Host, Player, Watcher };
    // The table: the host at seat 1, persons at 2 and 3, the host's computer at 4; the player sits
    // at table seat 4 (the host his 2, the person at table seat 2 his 3, the computer at 3 his 4).
    // What the receiver hears of `sent` from the client that is the receiver's seat `sender`.
    const auto relayed = [](Receiver at, int sender, const std::string& sent) {
        const int from = at == Player ? mgserver::ToTableSeat(4, sender, 4) : sender;
        return serverrelay::Relayed("Bridge", sent, from, at == Player ? 4 : 1, at == Watcher);
    };
    struct Case {
        const char* what;
        Receiver at;
        int sender; // the receiver's seat that sent `text`; 0: a text the server never delivers
        const char* text;
        const char* refused; // "" when the move is taken
    };
    const Case calls[] = {
        {"seat 3's own call", Player, 3, "$|m|1015|", ""},
        {"seat 3's own call", Watcher, 3, "$|m|1015|", ""},
        {"seat 2's own call", Host, 2, "$|m|1015|", ""},
        {"the host's for its computer, while a person calls", Player, 2, "$|m|3015|", "seat 2 out of turn"},
        {"the host's own, out of turn", Player, 2, "$|m|1015|", "seat 2 out of turn"},
        {"the host's own, out of turn", Watcher, 1, "$|m|1015|", "seat 1 out of turn"},
        {"the host's for the person to call", Player, 0, "$|d|2015|2|", "seat 2 out of turn"},
        {"the host's for the person to call", Watcher, 0, "$|d|3015|1|", "seat 1 out of turn"},
        {"the person's own, naming another seat", Player, 0, "$|d|2015|3|", "it names seat 4"},
        {"the person's own, naming another seat", Watcher, 0, "$|d|2015|3|", "it names seat 4"},
        {"a person's, out of turn", Watcher, 2, "$|m|1015|", "seat 2 out of turn"},
        {"a person's, out of turn", Host, 3, "$|m|1015|", "seat 3 out of turn"},
        {"a person's for the seat to call", Watcher, 0, "$|d|2015|2|", "seat 2 out of turn"},
        {"a person's for the seat to call", Host, 0, "$|d|4015|3|", "seat 3 out of turn"},
        {"from the computer's seat", Host, 0, "$|d|1015|4|", "seat 4 out of turn"},
    };
    for (const Case& c : calls) {
        SCOPED_TRACE(std::string(c.what) + " " + c.text + " at " + std::to_string(c.at));
        ASSERT_NO_FATAL_FAILURE(Make(1));
        if (c.at == Host) {
            // A seed on which the host's table deals from seat 2.
            for (unsigned seed = 1; seed < 100 && game->m_dealer != 2; ++seed) {
                ASSERT_NO_FATAL_FAILURE(Make(1));
                rnd::Seed(seed);
                game->SetSeatPerson(2, true);
                game->SetSeatPerson(3, true);
                game->StartOnline(true);
            }
            Names();
            ASSERT_NO_FATAL_FAILURE(Run([&] { return game->m_Phase == 2 && !game->m_Dealing; }));
            ASSERT_EQ(game->m_biddingSeat, 2);
            link.sent.clear();
        } else {
            ASSERT_NO_FATAL_FAILURE(Dealt(c.at == Watcher, 3));
        }
        const int toCall = game->m_biddingSeat, calls = game->m_bidCount;
        Feed(c.sender == 0 ? std::string(c.text) : relayed(c.at, c.sender, c.text));
        game->BiddingStep();
        const std::vector<std::string> reports = WithPrefix(link.sent, "Y|");
        if (*c.refused == 0) {
            EXPECT_TRUE(reports.empty());
            ASSERT_EQ(game->m_bidCount, calls + 1);
            EXPECT_EQ(game->m_bidHistory[calls], toCall * 1000 + 15);
        } else {
            EXPECT_EQ(game->m_bidCount, calls);
            EXPECT_EQ(game->m_biddingSeat, toCall);
            ASSERT_EQ(reports.size(), 1u);
            EXPECT_NE(reports[0].find(c.refused), std::string::npos) << reports[0];
        }
        EXPECT_FALSE(game->HasMessage2());
    }

    // The play at a player (the host at his seat 2) and at a watcher (the host at seat 1): one no
    // trump by seat 3, a person, his dummy seat 1; the host's computer at seat 4 leads. Each seat
    // on turn hears first what it must refuse, then its mover's card: the host's word for a
    // person's seat or a person declarer's dummy is no better than anyone's.
    struct Play {
        int sender;
        int hand; // the seat whose first card it may play is sent
        const char* refused;
    };
    struct Turn {
        int seat;
        std::vector<Play> plays;
    };
    const std::vector<Turn> atPlayer = {
        {4, {{3, 4, "seat 3 moves for a computer"}, {2, 1, "seat 4 cannot play it"}, {2, 4, ""}}},
        {1, {{4, 1, "seat 4 moves for seat 1"}, {2, 1, "seat 2 moves for seat 1"}, {3, 1, ""}}},
        {2, {{3, 2, "seat 3 out of turn"}, {2, 2, ""}}},
        {3, {{2, 3, "seat 2 out of turn"}, {3, 3, ""}}},
    };
    const std::vector<Turn> atWatcher = {
        {4, {{2, 4, "seat 2 moves for a computer"}, {1, 4, ""}}},
        {1, {{1, 1, "seat 1 moves for seat 1"}, {3, 1, ""}}},
        {2, {{1, 2, "seat 1 out of turn"}, {2, 2, ""}}},
        {3, {{1, 3, "seat 1 out of turn"}, {3, 3, ""}}},
    };
    for (const Receiver at : {Player, Watcher}) {
        SCOPED_TRACE(at == Player ? "the play at the player" : "the play at the watcher");
        ASSERT_NO_FATAL_FAILURE(Make(1));
        ASSERT_NO_FATAL_FAILURE(Dealt(at == Watcher, 3));
        // Seat 3's one no trump; the host's computer at seat 4, seat 1 and seat 2 pass.
        Feed(at == Player
                 ? relayed(at, 3, "$|m|1015|") + relayed(at, 2, "$|m|3000|")
                 : relayed(at, 3, "$|m|1015|") + relayed(at, 1, "$|m|4000|") + relayed(at, 1, "$|m|1000|"));
        ASSERT_NO_FATAL_FAILURE(Run([&] { return game->m_bidCount == 3; }));
        // The player's own pass comes back before seat 2's.
        for (const std::string& own : WithPrefix(link.sent, "$|m|"))
            if (at == Player) Feed(relayed(at, 1, own));
        Feed(relayed(at, 2, "$|m|1000|"));
        ASSERT_NO_FATAL_FAILURE(Run([&] { return game->m_Phase == 4 && !game->m_Moving; }));
        ASSERT_EQ(game->m_dummy, 1);
        ASSERT_TRUE(Reports() == 0u);
        for (const Turn& turn : at == Player ? atPlayer : atWatcher) {
            ASSERT_NO_FATAL_FAILURE(Run([&] { return game->m_SeatOnTurn == turn.seat && !game->m_Moving; }));
            for (const Play& p : turn.plays) {
                int card = 0;
                for (int slot = (p.hand - 1) * 13 + 1; slot <= p.hand * 13 && card == 0; ++slot)
                    if (game->m_hand[slot] > 0 && (p.hand != turn.seat || game->IsLegalCard(slot, p.hand)))
                        card = game->m_hand[slot];
                // The host's card ("$|k|") or a person's ("$|l|"); nobody sends from the computer's
                // seat (the player's 4): that text comes as it stands.
                const bool fromHost = p.sender == (at == Player ? 2 : 1);
                const std::string text =
                    at == Player && p.sender == 4
                        ? "$|f|" + std::to_string(card) + "|4|"
                        : relayed(at, p.sender, (fromHost ? "$|k|" : "$|l|") + std::to_string(card) + "|");
                SCOPED_TRACE("seat " + std::to_string(turn.seat) + " on turn: " + text);
                link.sent.clear();
                Feed(text);
                game->PlayStep();
                const std::vector<std::string> reports = WithPrefix(link.sent, "Y|");
                EXPECT_FALSE(game->HasMessage());
                if (*p.refused == 0) {
                    EXPECT_TRUE(reports.empty());
                    EXPECT_EQ(game->m_tableCard[turn.seat], card);
                } else {
                    EXPECT_EQ(game->m_tableCard[turn.seat], 0);
                    ASSERT_EQ(reports.size(), 1u);
                    EXPECT_NE(reports[0].find(p.refused), std::string::npos) << reports[0];
                }
            }
        }
    }
}

// The host's time-out Pass and card for a person's seat travel through the server like his own
// call and card: whichever of the two the server put first is taken, the other refused; the person
// takes the host's for his own seat without sending one of his own, or in place of his own still on
// its way; a declarer's dummy is his.
TEST_F(BridgeWire, TheHostsTimeOutMovesAndThePersonsOwnAreTakenInTheServersOrder) {
    // A watcher (the host at seat 1): seat 3, a person, deals and calls first.
    const auto toWatcher = [](int from, const std::string& sent) {
        return serverrelay::Relayed("Bridge", sent, from, 1, true);
    };
    for (const bool ownFirst : {false, true}) {
        SCOPED_TRACE(ownFirst ? "the own call first" : "the time-out call first");
        ASSERT_NO_FATAL_FAILURE(Make(1));
        ASSERT_NO_FATAL_FAILURE(Dealt(true, 3));
        const std::string timeOut = toWatcher(1, "$|o|3|0|"), own = toWatcher(3, "$|m|1015|");
        ASSERT_EQ(timeOut, "$|w|3|0|");
        Feed(ownFirst ? own + timeOut : timeOut + own);
        game->BiddingStep();
        ASSERT_EQ(game->m_bidCount, 1);
        EXPECT_EQ(game->m_bidHistory[0], ownFirst ? 3015 : 3000);
        EXPECT_EQ(Reports(), 1u);
        EXPECT_FALSE(game->HasMessage2());
    }
    // The person himself, to call first: the host's Pass is his, and he sends nothing.
    ASSERT_NO_FATAL_FAILURE(Make(1));
    ASSERT_NO_FATAL_FAILURE(Dealt(false, 1));
    Feed(serverrelay::Relayed("Bridge", "$|o|4|0|", 1, 4, false));
    game->BiddingStep();
    ASSERT_EQ(game->m_bidCount, 1);
    EXPECT_EQ(game->m_bidHistory[0], 1000);
    EXPECT_TRUE(Games().empty());
    EXPECT_EQ(Reports(), 0u);
    // His own one club went out first and comes back: where the host's Pass came before it in the
    // server's order, his table goes back to before his call and takes the Pass, and his call,
    // back, is refused; else the Pass is.
    for (const bool ownFirst : {false, true}) {
        SCOPED_TRACE(ownFirst ? "his own call first" : "the host's Pass first");
        ASSERT_NO_FATAL_FAILURE(Make(1));
        game->m_RunDialog = [](CDialog& d) {
            if (auto* box = dynamic_cast<CBidding_Bridge*>(&d)) {
                box->m_bPass = box->m_bDouble = box->m_bRedouble = false;
                box->m_nLevel = 1;
                box->m_nStrain = 1;
            }
            return IDOK;
        };
        ASSERT_NO_FATAL_FAILURE(Dealt(false, 1));
        game->BiddingStep();
        ASSERT_EQ(Games(), std::vector<std::string>{"$|m|1011|"});
        ASSERT_EQ(game->m_bidCount, 1);
        const std::string own = serverrelay::Relayed("Bridge", "$|m|1011|", 4, 4, false);
        const std::string timeOut = serverrelay::Relayed("Bridge", "$|o|4|0|", 1, 4, false);
        link.sent.clear();
        Feed(ownFirst ? own + timeOut : timeOut + own);
        game->BiddingStep();
        ASSERT_EQ(game->m_bidCount, 1);
        EXPECT_EQ(game->m_bidHistory[0], ownFirst ? 1011 : 1000);
        EXPECT_EQ(game->m_biddingSeat, 2);
        EXPECT_EQ(game->m_contractLevel, ownFirst ? 1 : 0);
        EXPECT_TRUE(Games().empty()) << "nothing more goes out";
        EXPECT_EQ(Reports(), 1u);
    }

    // The play at the watcher: one no trump by seat 3, a person, his dummy seat 1 (the host's); the
    // host's computer at seat 4 leads, then the dummy is on turn, its declarer's to play.
    for (const bool ownFirst : {false, true}) {
        SCOPED_TRACE(ownFirst ? "the own card first" : "the time-out card first");
        ASSERT_NO_FATAL_FAILURE(Make(1));
        ASSERT_NO_FATAL_FAILURE(Dealt(true, 3));
        Feed(toWatcher(3, "$|m|1015|") + toWatcher(1, "$|m|4000|") + toWatcher(1, "$|m|1000|"));
        ASSERT_NO_FATAL_FAILURE(Run([&] { return game->m_bidCount == 3; }));
        Feed(toWatcher(2, "$|m|1000|"));
        ASSERT_NO_FATAL_FAILURE(Run([&] { return game->m_Phase == 4 && !game->m_Moving; }));
        ASSERT_EQ(game->m_dummy, 1);
        int lead = 0;
        for (int slot = 40; slot <= 52 && lead == 0; ++slot) lead = game->m_hand[slot];
        Feed(toWatcher(1, "$|k|" + std::to_string(lead) + "|"));
        ASSERT_NO_FATAL_FAILURE(Run([&] { return game->m_SeatOnTurn == 1 && !game->m_Moving; }));
        std::vector<int> legal;
        for (int slot = 1; slot <= 13; ++slot)
            if (game->m_hand[slot] > 0 && game->IsLegalCard(slot, 1)) legal.push_back(game->m_hand[slot]);
        ASSERT_GE(legal.size(), 2u);
        const std::string timeOut = toWatcher(1, "$|p|1|1|" + std::to_string(legal[0]) + "|");
        const std::string own = toWatcher(3, "$|l|" + std::to_string(legal[1]) + "|");
        link.sent.clear();
        link.buffer += ownFirst ? own + timeOut : timeOut + own;
        view->ProcessIncoming();
        ASSERT_NO_FATAL_FAILURE(Run([&] { return !game->HasMessage(); }));
        EXPECT_EQ(game->m_tableCard[1], ownFirst ? legal[1] : legal[0]);
        EXPECT_EQ(Reports(), 1u);
    }
}

// A person declares and plays his dummy's card, another than the first allowed, which goes out and
// comes back; the host's time-out card for the dummy crosses it. Where the server put the host's
// first, his table goes back to before his card and takes the host's, and his own, back, is
// refused; else the host's is.
TEST_F(BridgeWire, APersonsDummyCardGivesWayToTheHostsTimeOutCardThatTheServerPutFirst) {
    // The player sits at table seat 4: the host (table seat 1) is his seat 2, his partner (a person)
    // his seat 3, the host's computer his seat 4.
    const auto relayed = [](int from, const std::string& sent) {
        return serverrelay::Relayed("Bridge", sent, from, 4, false);
    };
    for (const bool ownFirst : {false, true}) {
        SCOPED_TRACE(ownFirst ? "his own card first" : "the host's card first");
        ASSERT_NO_FATAL_FAILURE(Make(1));
        game->m_RunDialog = [](CDialog& d) {
            if (auto* box = dynamic_cast<CBidding_Bridge*>(&d)) {
                box->m_bPass = box->m_bDouble = box->m_bRedouble = false;
                box->m_nLevel = 1;
                box->m_nStrain = 5;
            }
            return IDOK;
        };
        ASSERT_NO_FATAL_FAILURE(Dealt(false, 1));
        game->BiddingStep();
        ASSERT_EQ(Games(), std::vector<std::string>{"$|m|1015|"});
        Feed(relayed(4, "$|m|1015|") + relayed(1, "$|m|1000|") + relayed(2, "$|m|1000|") + relayed(1, "$|m|3000|"));
        const auto steps = [&](auto done) {
            for (int i = 0; i < 100000 && !done(); ++i) {
                game->GameFlowStep();
                game->BiddingStep();
                game->PlayStep();
                game->GatherStep();
            }
            ASSERT_TRUE(done());
        };
        ASSERT_NO_FATAL_FAILURE(steps([&] { return game->m_Phase == 4 && !game->m_Moving; }));
        ASSERT_EQ(game->m_declarer, 1);
        ASSERT_EQ(game->m_dummy, 3);
        // The host leads for its own seat, his seat 2.
        Feed(relayed(1, "$|k|" + std::to_string(game->m_hand[14]) + "|"));
        ASSERT_NO_FATAL_FAILURE(steps([&] { return game->m_SeatOnTurn == 3 && !game->m_Moving; }));
        std::vector<int> legal;
        for (int slot = 27; slot <= 39; ++slot)
            if (game->m_hand[slot] > 0 && game->IsLegalCard(slot, 3)) legal.push_back(game->m_hand[slot]);
        ASSERT_GE(legal.size(), 2u);
        link.sent.clear();
        ASSERT_TRUE(game->PlayCardByCode(legal.back(), 3));
        ASSERT_EQ(Games(), std::vector<std::string>{"$|l|" + std::to_string(legal.back()) + "|"});
        link.sent.clear();
        const std::string own = relayed(4, "$|l|" + std::to_string(legal.back()) + "|");
        const std::string timeOut = relayed(1, "$|p|2|1|" + std::to_string(legal.front()) + "|");
        Feed(ownFirst ? own + timeOut : timeOut + own);
        ASSERT_NO_FATAL_FAILURE(steps([&] { return !game->HasMessage() && !game->m_Moving; }));
        EXPECT_EQ(game->m_tableCard[3], ownFirst ? legal.back() : legal.front());
        EXPECT_EQ(game->m_SeatOnTurn, 4);
        EXPECT_TRUE(Games().empty()) << "nothing more goes out";
        EXPECT_EQ(Reports(), 1u);
    }
}

// The host counts a person's call, card and ready beyond their limits by the grace; a call or a
// card runs out into the host's time-out move, a ready only into the count; the third time-out in a
// row takes the seat.
TEST_F(BridgeWire, TheHostsClockCountsAPersonsTurnsAndReadiesAndTakesHisSeatAtTheThird) {
    for (unsigned seed = 1; seed < 100 && game->m_dealer != 2; ++seed) {
        ASSERT_NO_FATAL_FAILURE(Make(1));
        rnd::Seed(seed);
        game->SetSeatPerson(2, true);
        game->StartOnline(true);
    }
    Names();
    game->m_Name[3] = "Computer3";
    ASSERT_NO_FATAL_FAILURE(Run([&] { return game->m_Phase == 2 && !game->m_Dealing; }));
    ASSERT_EQ(game->m_biddingSeat, 2);
    game->m_TurnLimit = 2;
    game->m_TimeoutLimit = 3;
    game->m_SeatClock.SetGrace(1);
    const auto sentIn = [this](int ticks) {
        link.sent.clear();
        for (int k = 0; k < ticks; ++k) {
            game->m_TurnCountdown = 0;
            game->TurnClockTick();
        }
        return WithPrefix(link.sent, "$|");
    };
    // A call has half as long again: 3 and the grace.
    EXPECT_TRUE(sentIn(3).empty());
    EXPECT_EQ(sentIn(1), std::vector<std::string>{"$|o|2|0|"});
    EXPECT_EQ(sentIn(4), std::vector<std::string>{"$|o|2|0|"});
    EXPECT_EQ(sentIn(4), std::vector<std::string>{"$|x|ptwo|"});
    // The ready after a deal: the result box, the sheet and the grace; nothing is played.
    game->m_Phase = 10;
    game->m_SeatReady[2] = false;
    EXPECT_TRUE(sentIn(3 * 18 - 1).empty());
    EXPECT_EQ(sentIn(1), std::vector<std::string>{"$|x|ptwo|"});
}

// A move received while this client's own is due came before it on the wire: it is refused at
// once, not kept for a later turn that it would then take.
TEST_F(BridgeWire, AMoveThatCameWhileTheOwnWasDueIsRefusedNotKept) {
    ASSERT_NO_FATAL_FAILURE(Dealt(false, 1));
    // The box is open: seat 2 calls before the player has.
    game->m_RunDialog = [this](CDialog& d) {
        Feed("$|d|1015|2|");
        if (auto* box = dynamic_cast<CBidding_Bridge*>(&d)) box->m_bPass = true;
        return IDOK;
    };
    game->BiddingStep();
    ASSERT_EQ(game->m_bidCount, 1);
    EXPECT_EQ(game->m_bidHistory[0], 1000);
    EXPECT_FALSE(game->HasMessage2());
    ASSERT_EQ(Reports(), 1u);
    EXPECT_NE(WithPrefix(link.sent, "Y|")[0].find("own call is due"), std::string::npos);
    EXPECT_EQ(game->m_biddingSeat, 2);
}

TEST_F(BridgeWire, ADealThatIsNotThePackOnceIsRefusedWhole) {
    game->StartOnline(false);
    pack = Pack(5);
    std::vector<int> bad = pack;
    bad[20] = bad[3];
    Feed("$|b|112|2|" + DealText(bad));
    EXPECT_EQ(Reports(), 1u);
    EXPECT_FALSE(game->m_Dealing);
    for (int k = 1; k <= 52; ++k)
        EXPECT_EQ(game->m_hand[k], 0) << k;
    // The next deal is taken again.
    Feed("$|b|112|2|" + DealText(pack));
    EXPECT_EQ(Reports(), 0u);
    EXPECT_TRUE(game->m_Dealing);
    EXPECT_EQ(game->m_hand[52], pack[51]);
}

// A host at a table of computers, watched, in the middle of its first deal's play.
class BridgeTableState : public BridgeWire {
protected:
    void MidPlay(int kind, int tricks) {
        ASSERT_NO_FATAL_FAILURE(Make(kind));
        rnd::Seed(21);
        game->StartOnline(true);
        Names();
        game->m_Name[2] = "Computer2";
        game->m_Name[3] = "Computer3";
        game->m_WatchersPresent = true;
        ASSERT_NO_FATAL_FAILURE(Run([&] {
            return game->m_Phase == 6 && game->m_tricksPlayed == tricks &&
                   game->m_tableCard[game->m_trickLeader] != 0 && !game->m_trickFullPause;
        }));
    }
};

TEST_F(BridgeTableState, AWatcherTakesTheRunningDealAndFollowsItToTheEnd) {
    for (const int kind : {1, 2}) {
        SCOPED_TRACE(kind);
        ASSERT_NO_FATAL_FAILURE(MidPlay(kind, 4));
        const std::string state = game->TableState();
        const std::string hostState = DealState(*game);
        const int declarer = game->m_declarer;
        const std::string hostNames = game->m_Name[2] + game->m_Name[3] + game->m_Name[4];
        // The rest of the deal at the host, and the cards it announced.
        link.sent.clear();
        log.clear();
        ASSERT_NO_FATAL_FAILURE(Run([&] { return game->m_Phase >= 7; }));
        const std::vector<std::string> cards = WithPrefix(link.sent, "$|k|");
        const std::vector<std::string> tricks = Tricks();
        ASSERT_EQ(tricks.size(), 9u);

        ASSERT_NO_FATAL_FAILURE(Make(kind));
        game->m_Watching = true;
        game->StartOnline(false);
        game->m_Name[1] = "me";
        // As the host answers a new watcher's request.
        Feed(serverrelay::Relayed("Bridge", "$|z|7|" + state + "|", 1, 1, true));
        ASSERT_EQ(Reports(), 0u) << WithPrefix(link.sent, "Y|")[0];
        // The host's table as it was: its own seat 1's name stays the watcher's.
        EXPECT_EQ(DealState(*game), hostState);
        EXPECT_EQ(game->m_Name[2] + game->m_Name[3] + game->m_Name[4], hostNames);
        EXPECT_EQ(game->m_declarer, declarer);
        // The announced cards, one by one as they come: the watcher's tricks are the host's.
        log.clear();
        for (const std::string& c : cards)
            Feed(serverrelay::Relayed("Bridge", c, 1, 1, true));
        ASSERT_NO_FATAL_FAILURE(Run([&] { return game->m_Phase >= 7; }));
        EXPECT_EQ(Tricks(), tricks);
        EXPECT_EQ(Reports(), 0u);
        // The next deal's header waits until this deal is on the watcher's score sheet.
        const int dealer = game->m_dealer;
        Feed("$|b|" + std::to_string(dealer % 4 + 1) + "00|1|");
        EXPECT_EQ(link.buffer, "$|b|" + std::to_string(dealer % 4 + 1) + "00|1|");
        EXPECT_EQ(game->m_dealer, dealer);
        const auto scored = [&] {
            return std::any_of(log.begin(), log.end(),
                               [](const std::string& l) { return l.rfind("score ", 0) == 0; });
        };
        EXPECT_FALSE(scored());
        ASSERT_NO_FATAL_FAILURE(Run([&] { return game->m_Phase == 9; }));
        EXPECT_TRUE(scored());
        Feed("");
        EXPECT_TRUE(link.buffer.empty());
        EXPECT_EQ(game->m_dealer, dealer % 4 + 1);
        EXPECT_EQ(game->m_Phase, 0);
    }
}

TEST_F(BridgeTableState, ABadTableStateIsRefusedWhole) {
    ASSERT_NO_FATAL_FAILURE(MidPlay(1, 2));
    const std::string good = game->TableState();
    std::vector<std::string> items;
    for (std::size_t p = 0, q; (q = good.find('?', p)) != std::string::npos; p = q + 1)
        items.push_back(good.substr(p, q - p));
    const int base = 7 + game->m_tricksPlayed; // the seat on turn
    const auto with = [&items](std::size_t k, const std::string& value) {
        std::vector<std::string> v = items;
        v.at(k) = value;
        std::string s;
        for (const std::string& i : v)
            s += i + "?";
        return s;
    };
    const std::string otherDealer = std::to_string(items[U(base + 2)] == "1" ? 2 : 1);
    struct Case {
        const char* what;
        std::string state;
    };
    const std::vector<Case> cases = {
        {"cut short", good.substr(0, good.size() / 2)},
        {"no phase", with(3, "x")},
        {"a phase it has not", with(3, "11")},
        {"a card twice", with(U(base + 25), items[U(base + 28)])},
        {"a card that is none", with(U(base + 25), "199")},
        {"the auction's phase with the play's items", with(3, "2")},
        {"a dealer who did not open the auction", with(U(base + 2), otherDealer)},
        {"a contract the auction did not reach", with(5, items[5] == "7" ? "6" : "7")},
        {"a bid count beyond the auction", with(U(base + 18), "400")},
        {"a name with a separator", with(0, "a;b")},
        {"more trick winners than tricks", with(6, "14")},
    };
    ASSERT_NO_FATAL_FAILURE(Make(1));
    game->m_Watching = true;
    game->StartOnline(false);
    Feed("$|v|" + good + "|");
    ASSERT_EQ(Reports(), 0u) << WithPrefix(link.sent, "Y|")[0];
    const std::string before = State(*game);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Feed("$|v|" + c.state + "|");
        const std::vector<std::string> reports = WithPrefix(link.sent, "Y|");
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_NE(reports[0].find("table state refused"), std::string::npos) << reports[0];
        EXPECT_EQ(State(*game), before);
    }
}

TEST_F(BridgeTableState, ARequestIsAnsweredWithTheTableAndTheWatchersAreServedFromThen) {
    ASSERT_NO_FATAL_FAILURE(MidPlay(1, 1));
    game->m_WatchersPresent = false;
    Feed("$|u|7|");
    EXPECT_TRUE(game->m_WatchersPresent);
    ASSERT_EQ(Games().size(), 1u);
    EXPECT_EQ(Games()[0], "$|z|7|" + game->TableState() + "|");
    // Before the table's first deal there is nothing to send.
    ASSERT_NO_FATAL_FAILURE(Make(1));
    Feed("$|u|8|");
    EXPECT_TRUE(game->m_WatchersPresent);
    EXPECT_TRUE(Games().empty());
}

TEST_F(BridgeWire, AWatchersNextDealWaitsForTheCallsOfTheLastOne) {
    ASSERT_NO_FATAL_FAILURE(Dealt(true, 3));
    // A card flies: the call that came meanwhile waits in the queue, and so does the next header.
    game->m_Moving = true;
    Feed("$|d|1000|3|");
    ASSERT_TRUE(game->HasMessage2());
    Feed("$|b|412|1|");
    EXPECT_EQ(link.buffer, "$|b|412|1|");
    EXPECT_EQ(game->m_dealer, 3);
    game->m_Moving = false;
    game->BiddingStep();
    EXPECT_EQ(game->m_bidCount, 1);
    Feed("");
    EXPECT_TRUE(link.buffer.empty());
    EXPECT_EQ(game->m_dealer, 4);
    EXPECT_EQ(game->m_Phase, 0);
}

TEST_F(BridgeWire, ScoreRowsGrowTheSheetUpToItsMostRows) {
    game->StartOnline(false);
    Feed("$|r|1|0|120|34|$|r|2|50|0|60|$|r|3|1|1|1|");
    CRubberResult* sheet = &game->m_RubberResult;
    EXPECT_EQ(sheet->m_nTrickRows, 1);
    EXPECT_EQ(sheet->m_nBonusRows, 1);
    EXPECT_EQ(sheet->m_TrickRows[0].nEW, 120);
    EXPECT_EQ(sheet->m_BonusRows[0].nCode, 60);
    EXPECT_EQ(Reports(), 1u);
    EXPECT_TRUE(game->m_MatchStartSent);
    // Past the rows a fresh sheet holds, and then past the most it takes.
    std::string many;
    for (int i = 0; i < 60; ++i)
        many += "$|r|1|10|0|22|";
    many += "$|r|1|7|0|23|";
    for (int i = 0; i < 110; ++i)
        many += "$|r|2|0|500|1121|";
    Feed(many);
    EXPECT_EQ(Reports(), 0u);
    ASSERT_EQ(sheet->m_nTrickRows, 62);
    EXPECT_EQ(sheet->m_TrickRows[61].nSN, 7);
    ASSERT_EQ(sheet->m_nBonusRows, 111);
    EXPECT_EQ(sheet->m_BonusRows[110].nEW, 500);
    while (sheet->m_nTrickRows < CRubberResult::kMaxRows)
        sheet->AddTrickRow({10, 0, 22});
    Feed("$|r|1|9|0|22|");
    EXPECT_EQ(Reports(), 1u);
    EXPECT_EQ(sheet->m_nTrickRows, CRubberResult::kMaxRows);
    EXPECT_EQ(sheet->m_TrickRows.size(), std::size_t{CRubberResult::kMaxRows});

    ASSERT_NO_FATAL_FAILURE(Make(2));
    game->StartOnline(false);
    struct Row {
        const char* text;
        int balance, deal;
    };
    for (const Row& r :
         {Row{"$|r|1|3|0|4S+1 N|", 3, 1}, Row{"$|r|1|0|5|3N-2 S|", -5, 2}, Row{"$|r|1|0|0|1C= W|", 0, 3}}) {
        Feed(r.text);
        EXPECT_EQ(game->m_ImpBalance, r.balance) << r.text;
        EXPECT_EQ(game->m_DealNumber, r.deal) << r.text;
    }
    EXPECT_EQ(game->m_ImpResult.m_strResult[0], "4S+1 N");
    many.clear();
    for (int i = 3; i < 40; ++i)
        many += "$|r|1|" + std::to_string(i) + "|0|-|";
    Feed(many);
    EXPECT_EQ(game->m_DealNumber, 40);
    EXPECT_EQ(game->m_ImpBalance, 39);
    EXPECT_EQ(game->m_ImpResult.m_strSN[39], "39");
    CImpResult& list = game->m_ImpResult;
    for (int i = 40; i < CImpResult::kMaxDeals; ++i) {
        ASSERT_TRUE(list.EnsureRow(i));
        list.m_strSN[U(i)] = list.m_strEW[U(i)] = "0";
    }
    Feed("$|r|1|0|9|-|");
    EXPECT_EQ(Reports(), 1u);
    EXPECT_EQ(list.RowCount(), CImpResult::kMaxDeals);
    EXPECT_EQ(game->m_ImpBalance, 39);
}

TEST_F(BridgeTableState, ANewSeatAndAWatcherGetAScoreSheetLongerThanAFreshOne) {
    for (const int kind : {1, 2}) {
        SCOPED_TRACE(kind);
        ASSERT_NO_FATAL_FAILURE(MidPlay(kind, 2));
        // A long match: more rows than a fresh sheet or IMP list holds.
        std::vector<RubberScoreRow> below, above;
        std::vector<std::string> leads;
        if (kind == 1) {
            for (int i = 0; i < 70; ++i)
                below.push_back({i % 3 == 0 ? 0 : 20 + i, i % 3 == 0 ? 30 + i : 0, 12 + i % 5});
            for (int i = 0; i < 130; ++i)
                above.push_back({i % 2 ? 50 : 0, i % 2 ? 0 : 100 + i, 1101 + i % 9});
            for (const RubberScoreRow& r : below)
                ASSERT_TRUE(game->m_RubberResult.AddTrickRow(r));
            for (const RubberScoreRow& r : above)
                ASSERT_TRUE(game->m_RubberResult.AddBonusRow(r));
        } else {
            CImpResult& list = game->m_ImpResult;
            for (int i = 0; i < 45; ++i) {
                ASSERT_TRUE(list.EnsureRow(i));
                list.m_strSN[U(i)] = i == 44 ? "0" : std::to_string(i + 1);
                list.m_strEW[U(i)] = i == 44 ? "6" : "0";
                list.m_strResult[U(i)] = "deal " + std::to_string(i + 1);
            }
            game->m_DealNumber = 46;
        }
        const std::string state = game->TableState();
        link.sent.clear();
        game->SendScoreSheet(3);
        // The server hands them to seat 3 as "r" rows, without the seat.
        std::string rows;
        for (const std::string& m : Games())
            rows += serverrelay::Relayed("Bridge", m, 1, 3, false);
        ASSERT_EQ(Games().size(), kind == 1 ? 200u : 45u);

        const auto sameSheet = [&](const CBridge& g, int deals) {
            if (kind == 1) {
                const CRubberResult& r = g.m_RubberResult;
                ASSERT_EQ(r.m_nTrickRows, 70);
                ASSERT_EQ(r.m_nBonusRows, 130);
                for (std::size_t i = 0; i < below.size(); ++i)
                    EXPECT_EQ(std::tie(r.m_TrickRows[i].nSN, r.m_TrickRows[i].nEW, r.m_TrickRows[i].nCode),
                              std::tie(below[i].nSN, below[i].nEW, below[i].nCode));
                for (std::size_t i = 0; i < above.size(); ++i)
                    EXPECT_EQ(std::tie(r.m_BonusRows[i].nSN, r.m_BonusRows[i].nEW, r.m_BonusRows[i].nCode),
                              std::tie(above[i].nSN, above[i].nEW, above[i].nCode));
                EXPECT_EQ(g.ScoreLine(), "5757 : 12208");
            } else {
                const CImpResult& l = g.m_ImpResult;
                ASSERT_GE(l.RowCount(), 45);
                EXPECT_EQ(l.m_strSN[43], "44");
                EXPECT_EQ(l.m_strEW[44], "6");
                EXPECT_EQ(g.m_ImpBalance, -6);
                EXPECT_EQ(g.m_DealNumber, deals);
            }
        };
        // A person who takes seat 3 between deals.
        ASSERT_NO_FATAL_FAILURE(Make(kind));
        game->StartOnline(false);
        Feed(rows);
        EXPECT_EQ(Reports(), 0u);
        sameSheet(*game, 45);
        // A watcher who comes in the middle of the deal.
        ASSERT_NO_FATAL_FAILURE(Make(kind));
        game->m_Watching = true;
        game->StartOnline(false);
        // As the host answers a new watcher's request.
        Feed(serverrelay::Relayed("Bridge", "$|z|7|" + state + "|", 1, 1, true));
        ASSERT_EQ(Reports(), 0u) << WithPrefix(link.sent, "Y|")[0];
        sameSheet(*game, 46);
    }
}

// Which seats persons hold, as a player and a watcher learn it from the seat messages (a name
// that is no computer's), and a player who takes the table over keeps them.
TEST_F(BridgeWire, EveryClientKnowsWhichSeatsPersonsHold) {
    game->StartOnline(false);
    Feed("$|a|ptwo|$|a|Computer3|$|a|hoster|");
    EXPECT_EQ(game->PersonSeats(), 1u << 1 | 1u << 2 | 1u << 4);
    Feed("$|s|3|late|$|g|ptwo|");
    EXPECT_EQ(game->PersonSeats(), 1u << 1 | 1u << 3 | 1u << 4);
    // The old host has gone: this player deals and moves the computers from now on.
    Feed("$|g|hoster|$|l|1|");
    EXPECT_TRUE(game->m_TableCreator);
    EXPECT_EQ(game->PersonSeats(), 1u << 1 | 1u << 3);
    EXPECT_TRUE(game->m_SeatPerson[3]);
    EXPECT_FALSE(game->m_SeatPerson[2] || game->m_SeatPerson[4]);

    // A watcher: a seat named for an asker is still the computer's until he is seated.
    ASSERT_NO_FATAL_FAILURE(Make(1));
    game->m_Watching = true;
    game->StartOnline(false);
    Feed("$|s|2|ptwo|$|s|3|Computer3|$|s|4|Computer4|$|p|pfour|4|1500|");
    EXPECT_EQ(game->m_Name[4], "pfour");
    EXPECT_EQ(game->PersonSeats(), 1u << 1 | 1u << 2);
    Feed("$|s|4|pfour|");
    EXPECT_EQ(game->PersonSeats(), 1u << 1 | 1u << 2 | 1u << 4);
    EXPECT_EQ(Reports(), 0u);
}

TEST_F(BridgeWire, TheHostSeatsAnAskerForAComputersSeatAndHearsOfLeavers) {
    game->StartOnline(true);
    Names();
    game->SetSeatPerson(2, true);
    game->SetSeatPerson(3, true);
    Feed("$|p|pfive|4|1520|");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("pfive"), std::string::npos);
    EXPECT_EQ(Games(), (std::vector<std::string>{"$|s|4|1|", "$|t|4|me|ptwo|pthree|"}));
    EXPECT_TRUE(game->m_SeatPending[4]);
    EXPECT_EQ(game->m_PendingName[4], "pfive");
    // The seat is promised: a second asker is turned away.
    Feed("$|p|psix|4|1400|");
    EXPECT_EQ(Games(), (std::vector<std::string>{"$|s|4|0|"}));
    // The waiting asker goes, and then a player: the computer keeps one seat and takes the other.
    Feed("$|g|pfive|");
    EXPECT_FALSE(game->m_SeatPending[4]);
    EXPECT_TRUE(game->m_PendingName[4].empty());
    game->m_SeatReady[3] = false;
    Feed("$|g|pthree|");
    EXPECT_EQ(game->m_Name[3], "Computer3");
    EXPECT_FALSE(game->m_SeatPerson[3]);
    EXPECT_TRUE(game->m_SeatReady[3]);
    EXPECT_EQ(boxes.size(), 3u);
    EXPECT_NE(boxes.back().find("pthree"), std::string::npos);
    // A refusal of the same user twice offers the ignore list.
    answer = IDNO;
    boxes.clear();
    Feed("$|p|pseven|3|1400|");
    Feed("$|p|pseven|3|1400|");
    EXPECT_EQ(WithPrefix(link.sent, "$|s|3|0|").size(), 1u);
    EXPECT_EQ(boxes.size(), 3u);
}

} // namespace
