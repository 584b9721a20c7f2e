// The server's protocol rules and limits, driven without sockets and with a clock moved by hand.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <map>
#include <set>
#include <string>

#include "Accounts.h"
#include "Clock.h"
#include "Games.h"
#include "Hub.h"
#include "Wire.h"
#include "server/HubFixture.h"

using namespace mgserver;

namespace {

TEST(Writer, RefusesWhatTheClientsReaderCannotTake) {
    const RelayRule move{'m', "n", To::Others, 0, false, true, {1, 10}, {0}};
    struct Case {
        Message m;
        const RelayRule* relay;
        bool atTable;
        bool ok;
    } cases[] = {
        {{"A"}, nullptr, false, true},
        {{"P", "Guest1"}, nullptr, false, true},
        {{"P", ""}, nullptr, false, false},                         // empty field
        {{"P", "a|b"}, nullptr, false, false},                      // separator inside
        {{"P", std::string("a\0b", 3)}, nullptr, false, false},     // zero byte
        {{"P", std::string(21, 'x')}, nullptr, false, false},       // longer than 20
        {{"P", std::string(20, 'x')}, nullptr, false, true},
        {{"A", "x"}, nullptr, false, false},                        // a field "A" has none of
        {{"X", "30", "bob", "1000"}, nullptr, false, false},        // one field short
        {{"*", "D"}, nullptr, false, false},
        {{"*", "O"}, nullptr, false, false},                        // no star code the client reads
        {{"a"}, nullptr, false, false},
        {{"$", "n", "2", "card"}, &move, true, true},
        {{"$", "n", "2", "card"}, &move, false, false},             // addressee at no table
        {{"$", "n", "22", "card"}, &move, true, false},
        {{"$", "q", "2"}, nullptr, true, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckOutgoing(c.m, c.relay, c.atTable).empty(), c.ok) << Encode(c.m);
}

TEST(Rules, NamesPasswordsAndAddresses) {
    for (const char* good : {"bob", "Bob_1-x", "abcdefghij"}) EXPECT_EQ(NameProblem(good), "") << good;
    for (const char* bad : {"bo", "abcdefghijk", "bo b", "b|b", "wwwx", "MyComputer", "xADMINx", "TaBle1", "b\xC3\xA9"})
        EXPECT_NE(NameProblem(bad), "") << bad;
    EXPECT_TRUE(IsValidPassword("abc"));
    EXPECT_FALSE(IsValidPassword("ab"));
    EXPECT_FALSE(IsValidPassword("abcdefghijklm"));
    EXPECT_FALSE(IsValidPassword("ab c"));
    for (const char* good : {"a@b.cd", "me@example.com", "x.y@mail.info"}) EXPECT_TRUE(IsValidEmail(good)) << good;
    for (const char* bad : {"a@bc.d", "a@.bcd", "ab.cd", "@bb.cd", "a@b.c", "a b@c.de", "a@b@c.de"})
        EXPECT_FALSE(IsValidEmail(bad)) << bad;
}

TEST(Wire, FieldsArriveInPiecesAndAnOverlongOneIsRefused) {
    FieldSplitter in;
    ASSERT_TRUE(in.Append("A|bo", 4, 10));
    ASSERT_TRUE(in.Append("b|se", 4, 10));
    EXPECT_EQ(in.Fields(), (std::vector<std::string>{"A", "bob"}));
    EXPECT_EQ(in.PartialBytes(), 2u);
    ASSERT_TRUE(in.Append("||", 2, 10));
    EXPECT_EQ(in.Fields().back(), "");
    EXPECT_FALSE(in.Append("0123456789x", 11, 10));
}

TEST(Seats, EachClientSeesItselfAsSeatOne) {
    struct Case {
        int sender, seat, seats, tableSeat;
    } toTable[] = {{1, 2, 4, 2}, {2, 2, 4, 3}, {4, 2, 4, 1}, {3, 3, 3, 2}, {2, 1, 2, 2}};
    for (const Case& c : toTable) EXPECT_EQ(ToTableSeat(c.sender, c.seat, c.seats), c.tableSeat);
    struct Back {
        int receiver, tableSeat, seats, seen;
    } toReceiver[] = {{1, 3, 4, 3}, {2, 1, 4, 4}, {3, 2, 3, 3}, {2, 2, 2, 1}, {4, 1, 4, 2}};
    for (const Back& c : toReceiver) EXPECT_EQ(ToReceiverSeat(c.receiver, c.tableSeat, c.seats), c.seen);
}

TEST(Limits, AWindowForgetsWhatIsOlderThanItself) {
    ManualClock clock;
    RateWindow w(3, 1000);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(w.Allow(clock.NowMs()));
    EXPECT_FALSE(w.Allow(clock.NowMs()));
    clock.Advance(999);
    EXPECT_FALSE(w.Allow(clock.NowMs()));
    clock.Advance(1);
    EXPECT_TRUE(w.Allow(clock.NowMs()));
}

TEST_F(HubTest, RegistrationAnswersByTheNameAndPasswordRules) {
    Register("alice");
    struct Case {
        std::string name, password, email, answer;
    } cases[] = {
        {"ALICE", "pw1", "me@mail.com", "M|1|"},   // taken, in any case
        {"theadmin", "pw1", "me@mail.com", "M|1|"}, // not free
        {"al", "pw1", "me@mail.com", "M|2|"},
        {"bob", "pw", "me@mail.com", "M|2|"},
        {"bob", "pw1", "me@mail", "M|2|"},
        {"bob", "pw1", " me@mail.com ", "M|0|"},
    };
    int n = 0;
    for (const Case& c : cases) {
        const int id = Client("10.9.0." + std::to_string(++n)); // five registrations per address
        Say(id, "I|-|-|" + c.email + "|" + c.name + "|" + c.password + "|m|482|English|Auto|0|windows|");
        EXPECT_EQ(Take(id), c.answer) << c.name;
        Say(id, "D|");
    }
    EXPECT_EQ(accounts.Find("BOB"), "bob");
    EXPECT_TRUE(accounts.Verify("bob", "pw") .empty());
}

TEST_F(HubTest, PasswordsAreStoredOnlyAsSaltedArgon2idHashes) {
    const std::string a = accounts.Hash("secret1");
    const std::string b = accounts.Hash("secret1");
    EXPECT_EQ(a.rfind("$argon2id$", 0), 0u);
    EXPECT_NE(a, b);
    EXPECT_EQ(a.find("secret1"), std::string::npos);
    EXPECT_TRUE(Accounts::Matches(a, "secret1"));
    EXPECT_FALSE(Accounts::Matches(a, "secret2"));
}

TEST_F(HubTest, LoginSendsTheLobbyRoadAndWrongPasswordsSlowTheNextChecksDown) {
    Register("carol");
    Register("dora");
    const int c = Client("10.0.0.1");
    // Three wrong passwords are answered at once; the fourth waits a second, the fifth two.
    for (int i = 0; i < options.freeFailures + 2; ++i) {
        Say(c, "A|carol|wrong|482|English|m|0|");
        if (i > options.freeFailures) {
            EXPECT_EQ(Take(c), "") << "waits, try " << i;
            clock.Advance(options.firstDelayMs * (1 << (i - options.freeFailures - 1)));
            hub->Poll();
        }
        EXPECT_EQ(Take(c), "B|") << "try " << i;
    }
    // The next try, the right password, waits too, then goes through, as does its later input.
    Say(c, "A|carol|pw1|482|English|m|0|J|4|");
    EXPECT_EQ(Take(c), "");
    clock.Advance(4 * options.firstDelayMs);
    hub->Poll();
    const std::string first = Take(c);
    EXPECT_NE(first.find("A|P|carol|"), std::string::npos);
    EXPECT_NE(first.find("H|4|"), std::string::npos) << "the input after the login waited for it";
    // Another account from the address that failed: the right password goes through at once.
    const int d = Client("10.0.0.1");
    Say(d, "A|dora|pw1|482|German|m|0|");
    const std::string road = Take(d);
    EXPECT_EQ(road.rfind("R|client_log_min_ver=482;", 0), 0u) << road;
    for (const char* part : {"|A|P|dora|*|D|dora|-|-|-|German|", "*|P|-|*|Q|-|N|2|Y|2|"})
        EXPECT_NE(road.find(part), std::string::npos) << part;
    // Guesses at one account from many new addresses slow down too (dora's own address does not).
    for (int i = 0; i < options.freeAccountFailures + 1; ++i) {
        const int g = Client("10.9.0." + std::to_string(i));
        Say(g, "A|dora|guess|482|English|m|0|");
        EXPECT_EQ(Take(g), "B|");
    }
    const int late = Client("10.9.1.1");
    Say(late, "A|dora|guess|482|English|m|0|");
    EXPECT_EQ(Take(late), "") << "the account's counter holds it";
    clock.Advance(options.firstDelayMs);
    hub->Poll();
    EXPECT_EQ(Take(late), "B|");
    // A second login of the account ends the first.
    const int again = Client("10.0.0.3");
    clock.Advance(options.maxDelayMs);
    Say(again, "A|carol|pw1|482|English|m|0|");
    EXPECT_NE(Take(again).find("A|P|carol|"), std::string::npos);
    EXPECT_NE(Take(c).find("I|"), std::string::npos) << "the older login is ended";
    EXPECT_TRUE(Closed(c));
}

TEST_F(HubTest, LoginsAreLimitedPerAddressAndPerAccount) {
    Register("erin");
    int answered = 0, refused = 0;
    for (int i = 0; i < options.loginsPerAddress + 3; ++i) {
        const int c = Client("10.2.0.1");
        Say(c, "A|erin|pw1|482|English|m|0|");
        const std::string out = Take(c);
        answered += out.find("A|P|erin|") != std::string::npos;
        refused += out == "B|";
        Say(c, "D|");
    }
    EXPECT_EQ(answered, options.loginsPerAccount) << "the account's limit comes first";
    EXPECT_EQ(refused, options.loginsPerAddress + 3 - options.loginsPerAccount);
    clock.Advance(options.loginWindowMs);
    const int c = Client("10.2.0.1");
    Say(c, "A|erin|pw1|482|English|m|0|");
    EXPECT_NE(Take(c).find("A|P|erin|"), std::string::npos) << "the window is over";
}

TEST_F(HubTest, TablePasswordGuessesSlowDownLikeLoginsAndAreAnsweredO) {
    const int host = LoggedIn("host");
    const int guesser = LoggedIn("guesser");
    Say(host, "V|Test Game|General Room|B|Test Game|abc|1|0|0|");
    for (int i = 0; i <= options.freeAddressFailures; ++i) {
        Say(guesser, "O|host|xy" + std::to_string(i) + "|0|0|");
        EXPECT_EQ(Take(guesser), "O|");
    }
    Say(guesser, "P|host|abc|");
    EXPECT_EQ(Take(guesser), "O|") << "while the address waits, even the right one is not checked";
    clock.Advance(options.firstDelayMs);
    Say(guesser, "P|host|abc|");
    EXPECT_EQ(Take(guesser), "");
    EXPECT_NE(Take(host).find("S|guesser <Watch Table>|"), std::string::npos);
}

TEST_F(HubTest, GuestsGetNamesOfTheirOwn) {
    const int a = Client();
    const int b = Client();
    Say(a, "N|482|English|m|0|");
    Say(b, "N|482|English|m|0|");
    EXPECT_NE(Take(a).find("A|P|Guest1|"), std::string::npos);
    const std::string second = Take(b);
    EXPECT_NE(second.find("A|P|Guest2|"), std::string::npos);
    EXPECT_NE(second.find("|GUEST|"), std::string::npos);
    Say(a, "S|x|abc|abc|");
    EXPECT_EQ(Take(a), "T|The password was not changed.|");
    // A registered name is never a guest's, registered now or before the server started.
    Register("Guest3");
    hub = std::make_unique<Hub>(accounts, clock, transport, options);
    Register("gUEST5");
    for (const char* name : {"Guest1", "Guest2", "Guest4", "Guest6"}) {
        const int c = Client();
        Say(c, "N|482|English|m|0|");
        EXPECT_NE(Take(c).find(std::string("A|P|") + name + "|"), std::string::npos) << name;
    }
}

// The rooms' figures a user hears on entering a game's lobby follow every seat taken and left.
TEST_F(HubTest, TheLobbysRoomFiguresFollowTheSeats) {
    const int host = LoggedIn("host");
    const int two = LoggedIn("two");
    const int three = LoggedIn("three");
    const int eye = LoggedIn("eye");
    const auto figures = [&] {
        Say(eye, "E|Test Game|");
        const std::string out = Take(eye);
        const std::size_t row = out.find("*|E|General Room|");
        const std::size_t game = out.find("|Test Game|-|", row);
        if (row == std::string::npos || game == std::string::npos) return std::string("none in ") + out;
        const std::size_t players = out.rfind('|', game - 1), tables = out.rfind('|', players - 1);
        return out.substr(tables + 1, game - tables - 1);
    };
    const std::string before = figures();
    Table(host, {two, three}, {"two", "three"});
    const std::string seated = figures();
    Say(three, "*|F|");
    const std::string left = figures();
    Say(host, "*|F|");
    Say(two, "*|F|");
    const std::string closed = figures();
    EXPECT_EQ(closed, before);
    const auto count = [](const std::string& f, bool players) {
        const std::size_t bar = f.find('|');
        return std::atoi((players ? f.substr(bar + 1) : f.substr(0, bar)).c_str());
    };
    EXPECT_EQ(count(seated, false), count(before, false) + 1) << seated;
    EXPECT_EQ(count(seated, true), count(before, true) + 3) << seated;
    EXPECT_EQ(count(left, true), count(before, true) + 2) << left;
}

TEST_F(HubTest, PasswordChangeNeedsTheOldPassword) {
    const int d = LoggedIn("dave");
    Say(d, "S|nope|abc|abc|");
    EXPECT_EQ(Take(d), "T|The password was not changed.|");
    Say(d, "S||abc|abc|");
    EXPECT_EQ(Take(d), "T|The password was not changed.|");
    Say(d, "S|pw1|new1|new1|");
    EXPECT_EQ(Take(d), "T|Your password has been changed.|");
    EXPECT_EQ(accounts.Verify("dave", "new1"), "dave");
}

TEST_F(HubTest, HostSeatsTheJoinersAndTheLobbySeesTheTable) {
    const int host = LoggedIn("host");
    const int viewer = LoggedIn("viewer");
    const int joe = LoggedIn("joe");
    const int late = LoggedIn("late");
    Say(viewer, "E|Test Game|");
    EXPECT_NE(Take(viewer).find("*|E|General Room|NONE|NONE|GUEST|Open to everybody|GUEST|"), std::string::npos);
    Say(viewer, "V|Test Game|General Room|");
    Say(host, "V|Test Game|General Room|B|Test Game|-|1|0|0|");
    EXPECT_EQ(Take(viewer), "C|host|Test Game|1/3|Wait|30|1|0|General Room|()|-|"
                            "*|G|General Room|1|1|NONE|Test Game|");
    Say(joe, "O|host|-|0|0|");
    Say(late, "O|HOST|-|0|0|");
    EXPECT_EQ(Take(host), "F|joe|F|late|");
    Say(host, "F|C|2|joe|G|");
    EXPECT_EQ(Take(late), "K|");
    const std::string feed = Take(viewer);
    EXPECT_NE(feed.find("D|host|Test Game|2/3|Play|30|1|0|General Room|(joe )|-|"), std::string::npos) << feed;
    Say(viewer, "U|host|");
    EXPECT_EQ(Take(viewer), "W|host joe|");
    Say(viewer, "U|nobody|");
    EXPECT_EQ(Take(viewer), "E|nobody|");
}

TEST_F(HubTest, GameMessagesAreRelayedAddressedAndRotated) {
    const int host = LoggedIn("host");
    const int two = LoggedIn("two");
    const int three = LoggedIn("three");
    const int eye = LoggedIn("eye");
    Table(host, {two, three}, {"two", "three"});
    Say(eye, "P|host|-|");
    EXPECT_EQ(Take(two), "S|eye <Watch Table>|");
    Take(host);
    Take(three);

    Say(host, "$|m|2|QS|");
    EXPECT_EQ(Take(two), "$|n|1|QS|");
    EXPECT_EQ(Take(three), "$|n|3|QS|");
    EXPECT_EQ(Take(eye), "$|n|2|QS|");
    Say(three, "$|m|1|7H|");
    EXPECT_EQ(Take(host), "$|n|3|7H|");
    EXPECT_EQ(Take(two), "$|n|2|7H|");
    EXPECT_EQ(Take(eye), "$|n|3|7H|");

    Say(host, "$|h|hand-of-two|");
    EXPECT_EQ(Take(two), "$|c|hand-of-two|");
    EXPECT_EQ(Take(three), "");
    EXPECT_EQ(Take(eye), "");
    Say(three, "$|r|ready|");
    EXPECT_EQ(Take(host), "$|s|ready|");

    // Malformed or not allowed: dropped, and the connection goes on.
    for (const char* bad : {"$|m|4|QS|", "$|m|1|0123456789A|", "$|m|x|QS|", "$|h|not-host|"}) Say(two, bad);
    Say(eye, "$|m|1|QS|");
    for (const int id : {host, two, three, eye}) EXPECT_EQ(Take(id), "") << id;
    Say(two, "J|4711|");
    EXPECT_EQ(Take(two), "H|4711|");
    EXPECT_FALSE(Closed(two));
}

TEST_F(HubTest, AMoveNamingASeatGoesOnOnlyFromThatSeatOrFromTheHostForAComputer) {
    const int host = LoggedIn("host");
    const int two = LoggedIn("two");
    const int eye = LoggedIn("eye");
    Table(host, {two}, {"two"}); // seat 3 is the host's computer
    Say(eye, "P|host|-|");
    Take(host);
    Take(two);

    Say(two, "$|a|1|own|");
    EXPECT_EQ(Take(host), "$|b|2|own|");
    EXPECT_EQ(Take(eye), "$|b|2|own|");
    Say(host, "$|a|3|computer|");
    EXPECT_EQ(Take(two), "$|b|2|computer|");
    EXPECT_EQ(Take(eye), "$|b|3|computer|");
    Say(host, "$|a|1|own|");
    EXPECT_EQ(Take(two), "$|b|3|own|");
    Take(eye);

    // A player names the host or the computer, the host names the seated person: nobody hears it.
    for (const auto& [from, bad] : std::vector<std::pair<int, std::string>>{
             {two, "$|a|3|host|"}, {two, "$|a|2|computer|"}, {host, "$|a|2|two|"}, {two, "$|a|0|x|"}})
        Say(from, bad);
    for (const int id : {host, two, eye}) EXPECT_EQ(Take(id), "") << id;
    EXPECT_FALSE(Closed(two));
}

TEST_F(HubTest, AGameMessageFromAClientAtNoTableIsDropped) {
    const int lone = LoggedIn("lone");
    Say(lone, "$|m|1|QS|$|zz|1|2|J|5|");
    EXPECT_EQ(Take(lone), "H|5|") << "the unknown letter's fields are passed over";
    EXPECT_FALSE(Closed(lone));
}

TEST_F(HubTest, ChatCarriesTheSpeakersLoginAndIsLimited) {
    const int host = LoggedIn("host");
    const int two = LoggedIn("two");
    const int three = LoggedIn("three");
    Table(host, {two, three}, {"two", "three"});
    Say(two, "K|host : I am the host|");
    EXPECT_EQ(Take(host), "S|two : I am the host|");
    EXPECT_EQ(Take(two), "") << "the speaker's own chat bar shows the line as it sends it";
    for (int i = 0; i < 12; ++i) Say(three, "K|three : line " + std::to_string(i) + "|");
    const std::string seen = Take(host);
    EXPECT_NE(seen.find("line 9|"), std::string::npos);
    EXPECT_EQ(seen.find("line 10|"), std::string::npos) << "more than 10 lines in 10 s";
    clock.Advance(10000);
    Say(three, "K|three : again|");
    EXPECT_EQ(Take(host), "S|three : again|");
    Say(three, "K|" + std::string(301, 'x') + "|");
    EXPECT_FALSE(Closed(three)) << "an over-long line drops itself, not the connection";
    EXPECT_EQ(Take(host), "");
}

TEST_F(HubTest, WatchersCanBeMutedKickedAndInvitedByAVipUser) {
    const int host = LoggedIn("host");
    const int eye = LoggedIn("eye");
    Table(host, {}, {});
    Say(eye, "P|host|-|");
    Take(host);
    // Without VIP time the commands are plain chat and the invitation goes nowhere.
    Say(host, "*|G|eye|K|host : (chatoff) eye|");
    EXPECT_EQ(Take(eye), "S|host : (chatoff) eye|");
    Take(host);
    accounts.SetVipUntil("host", clock.WallSeconds() + 3600);
    Say(host, "*|G|eye|");
    EXPECT_EQ(Take(eye), "*|K|host|host|");
    Say(host, "K|host : (chatoff) eye|");
    EXPECT_EQ(Take(eye), "S|host : (chatoff) eye|*|M|0|");
    Say(eye, "K|eye : hello|");
    EXPECT_EQ(Take(host), "") << "a muted watcher reaches nobody";
    Say(host, "K|host : (kick) eye|");
    EXPECT_EQ(Take(eye), "S|host : (kick) eye|*|I|");
    Say(host, "$|m|1|QS|");
    EXPECT_EQ(Take(eye), "");
    Say(eye, "*|F|");
    EXPECT_EQ(Take(eye), "A|") << "back to the lobby";
}

TEST_F(HubTest, LeavingAndDroppingFreeTheSeatAndTellTheTable) {
    const int host = LoggedIn("host");
    const int two = LoggedIn("two");
    const int three = LoggedIn("three");
    const int viewer = LoggedIn("viewer");
    Table(host, {two, three}, {"two", "three"});
    Say(viewer, "V|Test Game|General Room|");
    Take(viewer);
    Say(two, "*|F|");
    EXPECT_EQ(Take(two), "A|");
    EXPECT_EQ(Take(host), "S|two <Logout>|");
    EXPECT_NE(Take(viewer).find("D|host|Test Game|2/3|Play|"), std::string::npos);
    hub->Disconnected(three);
    EXPECT_EQ(Take(host), "S|three <Logout>|");
    hub->Disconnected(host);
    EXPECT_NE(Take(viewer).find("E|host|"), std::string::npos);
    EXPECT_EQ(hub->TableCount(), 0);
}

TEST_F(HubTest, TheHostClosingTheTableSendsEveryoneBackToTheLobby) {
    const int host = LoggedIn("host");
    const int two = LoggedIn("two");
    Table(host, {two}, {"two"});
    Say(host, "*|F|");
    EXPECT_EQ(Take(host).rfind("A|", 0), 0u);
    EXPECT_EQ(Take(two), "O|");
    Say(two, "$|m|1|QS|J|1|");
    EXPECT_EQ(Take(two), "H|1|");
}

TEST_F(HubTest, WatchersAndThoseWhoWaitAreToldThatTheHostClosedTheTable) {
    const int host = LoggedIn("host");
    const int asks = LoggedIn("asks");
    const int eye = LoggedIn("eye");
    Say(host, "V|Test Game|General Room|B|Test Game|-|1|0|0|");
    Say(asks, "O|host|-|0|0|");
    Say(eye, "P|host|-|");
    Take(asks);
    Take(eye);
    Say(host, "*|F|");
    EXPECT_EQ(Take(asks), "T|The host has closed the table|A|");
    EXPECT_EQ(Take(eye), "T|The host has closed the table|A|");
    Say(eye, "P|host|-|J|2|");
    EXPECT_EQ(Take(eye), "O|H|2|") << "the table is gone";
}

TEST_F(HubTest, HostileInputClosesOnlyItsOwnConnection) {
    const int good = LoggedIn("good");
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"an unknown code", "q|"},
        {"an unknown star code", "*|Z|"},
        {"a field without end", std::string(options.maxBufferedBytes + 1, 'a')},
        {"a flood of empty fields", "B|Test Game|" + std::string(options.maxBufferedBytes + 1, '|')},
        {"a run of messages before the login", [] {
             std::string run;
             for (int i = 0; i < 60; ++i) run += "K|x|";
             return run;
         }()},
        {"a run of unknown game letters", [] {
             std::string run = "N|482|English|m1|0|";
             for (int i = 0; i < 60; ++i) run += "$|@|";
             return run;
         }()},
    };
    for (const Case& c : cases) {
        const int bad = Client("10.0.0.9");
        Say(bad, c.bytes);
        EXPECT_TRUE(Closed(bad)) << c.what;
    }
    Say(good, "J|9|");
    EXPECT_EQ(Take(good), "H|9|");
    EXPECT_EQ(hub->SessionCount(), 1);
}

TEST_F(HubTest, AFieldOverItsLimitDropsItsMessageNotTheConnection) {
    const int c = Client();
    // Over the name's limit, over the connection's limit (cut, so it never fills memory), then good.
    Say(c, "A|" + std::string(21, 'a') + "|pw|482|English|m|0|");
    Say(c, "J|" + std::string(options.maxFieldBytes + 5000, '7') + "|");
    Say(c, "J|5|");
    EXPECT_FALSE(Closed(c));
    EXPECT_EQ(Take(c), "B|H|5|") << "the over-long login is refused";
}

TEST_F(HubTest, NothingIsKeptForThoseWhoLeft) {
    Register("fay");
    const int stays = LoggedIn("stays");
    const std::int64_t window = std::max(options.failedWindowMs, options.loginWindowMs);
    clock.Advance(window);
    hub->Tick();
    const std::size_t idle = hub->Remembered();
    for (int i = 0; i < 2500; ++i) {
        const int g = Client("10.3." + std::to_string(i / 250) + "." + std::to_string(i % 250));
        Say(g, i % 2 ? "N|482|English|m1|0|K|x|" : "A|fay|wrong|482|English|m|0|");
        if (i % 4 == 1) Say(g, "D|");
        else hub->Disconnected(g); // also while its login waits
    }
    EXPECT_EQ(hub->SessionCount(), 1);
    EXPECT_GT(hub->Remembered(), idle) << "the windows of the wrong passwords and the logins are still open";
    clock.Advance(window);
    hub->Tick();
    EXPECT_EQ(hub->Remembered(), idle) << "every per-address window has expired";
    Say(stays, "J|3|");
    EXPECT_NE(Take(stays).find("H|3|"), std::string::npos);
}

TEST_F(HubTest, ConnectionsPerAddressAreLimited) {
    for (int i = 0; i < options.maxPerAddress; ++i) EXPECT_GT(Client("10.1.1.1"), 0);
    EXPECT_EQ(Client("10.1.1.1"), -1);
    EXPECT_GT(Client("10.1.1.2"), 0);
}

TEST_F(HubTest, ListsAreKeptForAccountsThatExist) {
    const int e = LoggedIn("erin");
    Register("frank");
    Say(e, "*|N|+|FRANK|*|M|+|nobody|");
    EXPECT_EQ(Take(e), "*|R|1|frank|*|R|0|nobody|");
    const int again = Client();
    Say(again, "A|erin|pw1|482|English|m|0|");
    EXPECT_NE(Take(again).find("*|P|-|*|Q|frank;|"), std::string::npos);
}

// The table options of a game whose users take a computer's seat through the host while it runs
// (the test game for three, seat 3 the host's computer).
class SeatOptions : public RelayTest {
protected:
    void SetUp() override {
        options.registrations = 20;
        RelayTest::SetUp();
        OpenTable("Test Seats", "V|Test Seats|General Room|B|Test Seats|-|1|0|0|", 1, "F|C|2|ptwo|G|",
                  "$|u|1|", "$|z|1|state|");
    }
    int Asker(const std::string& name) {
        const int id = LoggedIn(name);
        Say(id, "O|host|-|0|0|");
        EXPECT_EQ(Games(host), "$|p|" + name + "|3|30|");
        return id;
    }
};

TEST_F(SeatOptions, AHostLetterSeatsTheAskerItReachesAndTheWatchersSeeHisRequest) {
    p3 = Asker("pthree");
    Say(host, "$|c|2|nobody-asked|$|w|2|"); // seat 2 is a person's
    EXPECT_EQ(Games(p3) + Games(w), "");
    Say(host, "$|w|3|");
    EXPECT_EQ(Games(w), "$|p|pthree|3|30|");
    EXPECT_EQ(Games(p3) + Games(p2), "");
    Say(host, "$|m|11|x|");
    EXPECT_EQ(Games(p3), "") << "not his seat yet";
    TakeAll();
    Say(host, "$|c|3|the-game|");
    EXPECT_EQ(Games(p3), "$|a|the-game|");
    EXPECT_EQ(Games(host), "$|k|5|");
    Say(p3, "$|m|12|y|");
    EXPECT_EQ(Games(host), "$|n|12|y|");
    EXPECT_EQ(Games(p2), "$|n|12|y|");
    TakeAll();
    Say(host, "$|c|3|again|$|w|3|");
    EXPECT_EQ(Games(p3) + Games(w), "") << "nobody waits any more";
}

TEST_F(SeatOptions, ARefusedAskerHearsTheAnswerCodeAndTheHostIsNotToldHeLeft) {
    p3 = Asker("pthree");
    Say(host, "$|x|pthree|");
    EXPECT_EQ(Take(p3), "$|q|2|");
    Say(p3, "*|F|");
    EXPECT_EQ(Take(p3), "A|");
    EXPECT_EQ(Games(host), "");
    // A watcher turned away goes back to the lobby as before.
    Say(host, "$|x|watch|");
    EXPECT_EQ(Take(w), "A|");
    // A seated player whose seat the host takes (his last time-out) hears why before his lobby;
    // the others hear only that he left.
    TakeAll();
    Say(host, "$|x|ptwo|");
    EXPECT_EQ(Take(p2), "*|S|A|");
    EXPECT_EQ(Games(host), "$|g|ptwo|$|k|2|");
}

TEST_F(SeatOptions, TheHostHearsWhoLeftAndWhoHoldsASeatTheHeirFirstThatTheHostLeft) {
    Say(p2, "$|m|10|a|$|m|9|b|$|m|20|c|$|m|1x|d|");
    EXPECT_EQ(Games(host), "$|n|10|a|") << "only the sender's own pieces move";
    p3 = Asker("pthree");
    Say(host, "$|c|3|the-game|");
    TakeAll();
    Say(p2, "*|F|");
    EXPECT_EQ(Games(host), "$|g|ptwo|$|k|2|");
    EXPECT_EQ(Games(p3), "$|g|ptwo|");
    EXPECT_EQ(Games(w), "$|g|ptwo|");
    Say(host, "*|F|");
    EXPECT_EQ(Games(p3), "$|g|host|$|l|1|$|k|2|$|u|1|");
    EXPECT_EQ(Games(w), "$|g|host|");
    // The last player leaves: the table closes and the watcher drops it before he is told why.
    Say(p3, "*|F|");
    const std::string told = Take(w);
    EXPECT_EQ(told.rfind("$|t|T|The host has closed the table|A|", 0), 0u) << told;
}

} // namespace
