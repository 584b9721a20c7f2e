// The lobby side of the server: rooms and the rules it holds for them, figures, purchases, tournaments,
// lists and player details. The hub runs without sockets, on a temporary database, with a manual clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Accounts.h"
#include "Hub.h"
#include "Rooms.h"
#include "Wire.h"
#include "server/HubFixture.h"

using namespace mgserver;

namespace {

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The refusal "O" comes last, after whatever the lobby feed sent before it.
bool EndsRefused(const std::string& text) {
    return text.size() >= 2 && text.compare(text.size() - 2, 2, "O|") == 0;
}

// The fields of the first message that starts with `head` in `text`.
std::vector<std::string> FieldsOf(const std::string& text, const std::string& head, std::size_t count) {
    std::vector<std::string> out;
    std::size_t p = text.find(head);
    if (p == std::string::npos) return out;
    for (std::size_t i = 0; i < count && p < text.size(); ++i) {
        const std::size_t bar = text.find('|', p);
        out.push_back(text.substr(p, bar - p));
        p = bar + 1;
    }
    return out;
}

TEST(Money, WrittenAndReadAsTheClientDoes) {
    EXPECT_EQ(Money(100000), "1000");
    EXPECT_EQ(Money(1250), "12.50");
    EXPECT_EQ(Money(5), "0.05");
    EXPECT_EQ(Money(0), "0");
    struct Case {
        const char* text;
        bool ok;
        std::int64_t cents;
    } cases[] = {
        {"200", true, 20000},     {"200.00", true, 20000}, {"0.5", true, 50},  {"12.", true, 1200},
        {"1.005", false, 0},      {"-5", false, 0},        {"", false, 0},     {"1e9", false, 0},
        {"9999999999", false, 0}, {".5", false, 0},        {"2 00", false, 0}, {"200.000000", true, 20000},
    };
    for (const Case& c : cases) {
        std::int64_t cents = -1;
        EXPECT_EQ(ParseMoney(c.text, &cents), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(cents, c.cents) << c.text;
        }
    }
}

TEST(Rooms, LevelsAndChatIcons) {
    EXPECT_TRUE(Allows("GUEST", Account::Guest));
    EXPECT_FALSE(Allows("NOVIP", Account::Guest));
    EXPECT_TRUE(Allows("NOVIP", Account::NoVip));
    EXPECT_FALSE(Allows("VIP", Account::NoVip));
    EXPECT_TRUE(Allows("VIP", Account::Vip));
    EXPECT_TRUE(Allows("vip", Account::Guest)) << "the client reads another spelling as no rule";
    EXPECT_TRUE(HasEmoticon("hello :) there"));
    EXPECT_TRUE(HasEmoticon("(beer)"));
    EXPECT_FALSE(HasEmoticon("hello:)"));
    EXPECT_FALSE(HasEmoticon("(beers) all round"));
}

class LobbyTest : public HubTest {
protected:
    // Logged-in users of each kind: a guest, a registered user without VIP time and a VIP user.
    void People() {
        guest = GuestIn(&guestName);
        nora = LoggedIn("nora");
        vick = LoggedIn("vick");
        MakeVip("vick");
    }
    std::string Create(int who, const std::string& room, const std::string& password = "-",
                       const std::string& watchers = "1", const std::string& tournament = "0") {
        Say(who,
            "V|Test Game|" + room + "|B|Test Game|" + password + "|" + watchers + "|" + tournament + "|0|");
        return Take(who);
    }
    void Leave(int who) {
        Say(who, "*|F|");
        Take(who);
    }
    std::int64_t ChipsOf(const std::string& name) { return accounts.Chips(name); }

    int guest = 0, nora = 0, vick = 0;
    std::string guestName;
};

TEST_F(LobbyTest, TheLobbyGetsEveryRoomWithItsRulesAndTheUsersFigures) {
    People();
    accounts.SetFigures("nora", "Test Game", {57, 2500, 3});
    Say(nora, "E|Test Game|");
    const std::string feed = Take(nora);
    const std::string rooms[] = {
        "*|E|Tournament Room|OPTION|NONE|NOVIP|Tournament games for registered users|GUEST|NOVIP|VIP|VIP|"
        "Take part in the tournament of this game and climb the ranking.|0|0|Test Game|-|",
        "*|E|Vip Room|NONE|NONE|VIP|For VIP users|VIP|VIP|VIP|VIP|Only VIP users play and chat in this "
        "room.|0|0|"
        "Test Game|-|",
        "*|E|Players Room|NONE|NONE|NOVIP|For users with a username|NOVIP|NOVIP|NOVIP|NOVIP|"
        "Log in with your username to play in this room.|0|0|Test Game|-|",
        "*|E|General Room|NONE|NONE|GUEST|Open to everybody|GUEST|GUEST|GUEST|GUEST|"
        "Everybody plays here, guests too.|0|0|Test Game|-|",
    };
    std::size_t at = 0;
    for (const std::string& row : rooms) {
        const std::size_t p = feed.find(row, at);
        ASSERT_NE(p, std::string::npos) << row << "\nin " << feed;
        at = p + row.size();
    }
    EXPECT_EQ(feed.substr(at).rfind("X|57|nora|25|1000|L|0|*|F|-|200|1|0|0|N|3|", 0), 0u) << feed.substr(at);
    Say(vick, "E|Test Game|");
    EXPECT_TRUE(Has(Take(vick), "X|30|vick|1000|1000|L|60|")) << "an hour of VIP time";
    Say(nora, "E|No Such Game|V|Test Game|Cellar|");
    EXPECT_EQ(Take(nora), "");
    EXPECT_FALSE(Closed(nora));
}

TEST_F(LobbyTest, PlayAccessIsHeldForCreatingJoiningAndWatching) {
    People();
    const int host = LoggedIn("host");
    MakeVip("host");
    struct Case {
        const char* room;
        bool guest, noVip, vip;
    } cases[] = {
        {"General Room", true, true, true},
        {"Players Room", false, true, true},
        {"Vip Room", false, false, true},
        {"Tournament Room", false, true, true},
    };
    for (const Case& c : cases) {
        const struct {
            int id;
            std::string name;
            bool may;
        } users[] = {{guest, guestName, c.guest}, {nora, "nora", c.noVip}, {vick, "vick", c.vip}};
        for (const auto& u : users) {
            const int before = hub->TableCount();
            const std::string answer = Create(u.id, c.room);
            EXPECT_EQ(hub->TableCount() - before, u.may ? 1 : 0) << c.room << " " << u.name;
            EXPECT_EQ(EndsRefused(answer), !u.may) << answer;
            Leave(u.id);
        }
        ASSERT_TRUE(Create(host, c.room).find("O|") == std::string::npos) << c.room;
        for (const auto& u : users) {
            Say(u.id, "O|host|-|0|0|");
            EXPECT_EQ(Take(host) == "F|" + u.name + "|", u.may) << "join " << c.room << " " << u.name;
            EXPECT_EQ(EndsRefused(Take(u.id)), !u.may) << "join " << c.room << " " << u.name;
            Leave(u.id);
            Take(host);
            Say(u.id, "P|host|-|");
            EXPECT_EQ(Take(host) == "S|" + u.name + " <Watch Table>|", u.may)
                << "watch " << c.room << " " << u.name;
            Leave(u.id);
            Take(host);
        }
        Leave(host);
        Take(host);
    }
    EXPECT_EQ(hub->TableCount(), 0);
}

TEST_F(LobbyTest, PasswordsAndDeniedWatchersOnlyWhereTheRoomAllowsThem) {
    People();
    struct Case {
        int* who;
        const char* room;
        const char* password;
        const char* watchers;
        bool made;
    } cases[] = {
        {&guest, "General Room", "se cret", "0", true},
        {&nora, "Tournament Room", "secret", "1", false}, // passwords are for VIP users there
        {&nora, "Tournament Room", "-", "0", false},      // and so is denying watchers
        {&nora, "Tournament Room", "-", "1", true},
        {&vick, "Tournament Room", "secret", "0", true},
        {&vick, "General Room", "pa#ss", "1", false}, // a character the lobby never sends
    };
    for (const Case& c : cases) {
        const int before = hub->TableCount();
        Create(*c.who, c.room, c.password, c.watchers);
        EXPECT_EQ(hub->TableCount() - before, c.made ? 1 : 0)
            << c.room << " " << c.password << " " << c.watchers;
        Leave(*c.who);
    }
    // At the table the same rules hold for the host's lock and eye.
    Create(nora, "Tournament Room");
    Say(nora, "*|I|secret|*|E|4|*|E|1|");
    EXPECT_EQ(Take(nora), "*|H|1|");
    Leave(nora);
    Create(vick, "Tournament Room");
    Say(vick, "*|I|secret|*|E|4|");
    EXPECT_EQ(Take(vick), "*|H|0|*|H|4|");
}

TEST_F(LobbyTest, ChatAndChatIconsFollowTheRoom) {
    People();
    const int ann = LoggedIn("ann");
    struct Case {
        const char* room;
        int* who;
        const char* text;
        bool heard;
    } cases[] = {
        {"General Room", &guest, "hi :)", true},
        {"Players Room", &guest, "hi", false},
        {"Players Room", &nora, "hi (beer)", true},
        {"Vip Room", &nora, "hi", false},
        {"Vip Room", &vick, "hi", true},
        {"Tournament Room", &guest, "hi", true},
        {"Tournament Room", &guest, "hi (beer)", false},
        {"Tournament Room", &nora, "hi (beer)", true},
    };
    for (const Case& c : cases) {
        Say(ann, std::string("V|Test Game|") + c.room + "|");
        Say(*c.who, std::string("V|Test Game|") + c.room + "|K|x : " + c.text + "|");
        Take(*c.who);
        EXPECT_EQ(Has(Take(ann), std::string(" : ") + c.text + "|"), c.heard) << c.room << ": " << c.text;
    }
}

TEST_F(LobbyTest, VipTimeIsBoughtWithChipsAndRunsOutAtTheTable) {
    People();
    Say(guest, "*|R|" + guestName + "|");
    EXPECT_EQ(Take(guest), "T|To buy VIP time you must log in with your username.|");
    Say(nora, "*|R|vick|");
    EXPECT_EQ(Take(nora), "") << "VIP time for another account";
    Say(nora, "V|Test Game|General Room|*|R|nora|");
    const std::string bought = Take(nora);
    EXPECT_EQ(bought.rfind("L|43200|X|30|nora|1000|700|*|D|nora|", 0), 0u) << bought;
    EXPECT_TRUE(Has(bought, "|windows|VIP|43200|1000|700|"));
    Say(nora, "*|R|NORA|*|R|nora|");
    Take(nora);
    EXPECT_EQ(ChipsOf("nora"), 10000);
    Say(nora, "*|R|nora|");
    EXPECT_EQ(Take(nora), "T|You don't have enough chips.|");
    EXPECT_EQ(ChipsOf("nora"), 10000);
    clock.Advance(24 * 3600 * 1000);
    Say(nora, "E|Test Game|");
    EXPECT_TRUE(Has(Take(nora), "|L|128160|")) << "90 days bought, one gone";

    // A user whose time runs out at a table of the VIP room is sent away; the table goes with its host.
    MakeVip("vick", 60);
    Create(vick, "Vip Room");
    Say(nora, "P|vick|-|");
    Take(nora);
    Take(vick);
    hub->Tick();
    EXPECT_EQ(Take(vick), "");
    clock.Advance(61 * 1000);
    hub->Tick();
    EXPECT_EQ(Take(vick).rfind("J|", 0), 0u);
    EXPECT_EQ(Take(nora).rfind("T|The host has closed the table|A|", 0), 0u) << "the watcher is told, not refused";
    EXPECT_EQ(hub->TableCount(), 0);
}

TEST_F(LobbyTest, DeletingResultsResetsThatGamesRatingOnly) {
    People();
    accounts.SetFigures("nora", "Test Game", {80, 100000, 12});
    accounts.SetFigures("nora", "Backgammon", {90, 100000, 7});
    Say(nora, "*|Q|Nonsense|");
    EXPECT_EQ(Take(nora), "");
    Say(nora, "*|Q|Test Game|");
    EXPECT_EQ(Take(nora), "X|30|nora|1000|900|");
    EXPECT_EQ(accounts.GameFigures("nora", "Test Game").results, 0);
    EXPECT_EQ(accounts.GameFigures("nora", "Backgammon").rating, 90);
    accounts.SetChips("nora", 9999);
    Say(nora, "*|Q|Backgammon|");
    EXPECT_EQ(Take(nora), "T|You don't have enough chips.|");
    EXPECT_EQ(accounts.GameFigures("nora", "Backgammon").rating, 90);
    EXPECT_EQ(ChipsOf("nora"), 9999);
    Say(guest, "*|Q|Test Game|");
    EXPECT_EQ(Take(guest), "T|To delete results you must log in with your username.|");
}

TEST_F(LobbyTest, TournamentParticipantsPlacesFinishAndRestart) {
    options.tournamentGames = 2;
    hub = std::make_unique<Hub>(accounts, clock, transport, options);
    People();
    const int ann = LoggedIn("ann");
    // A game in the tournament room counts for those who chose to take part.
    auto play = [&](int who, const std::string& choice) {
        Create(who, "Tournament Room", "-", "1", choice);
        Say(who, "F|G|*|F|");
        Take(who);
    };
    play(nora, "1");
    play(ann, "1");
    play(vick, "0");
    play(vick, "1");
    Say(nora, "E|Test Game|");
    EXPECT_TRUE(Has(Take(nora), "*|F|Test Game Tournament|200|1|3|1|")) << "three take part, nora came first";
    accounts.AddTournamentPoints("vick", "Test Game", 5);
    Say(nora, "E|Test Game|");
    EXPECT_TRUE(Has(Take(nora), "*|F|Test Game Tournament|200|1|3|2|"));
    Say(ann, "E|Test Game|");
    EXPECT_TRUE(Has(Take(ann), "*|F|Test Game Tournament|200|1|3|3|"));
    Say(guest, "E|Test Game|");
    EXPECT_TRUE(Has(Take(guest), "*|F|-|200|1|3|0|"));

    play(nora, "1");
    Say(nora, "E|Test Game|");
    EXPECT_TRUE(Has(Take(nora), "*|E|Tournament Room|FINISHED|")) << "two games: the participation is over";
    play(nora, "1");
    EXPECT_EQ(accounts.TournamentEntry("nora", "Test Game").games, 2)
        << "a finished participant counts no more";

    struct Hostile {
        int* who;
        const char* bytes;
    } hostile[] = {
        {&nora, "*|O|Test Game|-200|"}, {&nora, "*|O|Test Game|2e2|"}, {&nora, "*|O|Nonsense|200|"},
        {&guest, "*|O|Test Game|200|"}, {&vick, "*|O|Test Game|100|"},
    };
    for (const Hostile& h : hostile) {
        Say(*h.who, h.bytes);
        Take(*h.who);
        EXPECT_FALSE(Closed(*h.who)) << h.bytes;
    }
    EXPECT_EQ(ChipsOf("nora"), Accounts::kStartChips);
    EXPECT_EQ(ChipsOf("vick"), Accounts::kStartChips);
    const int outsider = LoggedIn("olga");
    Say(outsider, "*|O|Test Game|200|");
    EXPECT_EQ(Take(outsider), "") << "no participation to restart";

    Say(nora, "*|O|Test Game|200.00|");
    EXPECT_EQ(Take(nora), "X|30|nora|1000|800|*|F|Test Game Tournament|200|1|3|2|"
                          "*|G|Tournament Room|0|0|OPTION|Test Game|");
    EXPECT_EQ(accounts.TournamentEntry("nora", "Test Game").games, 0);
}

TEST_F(LobbyTest, APaidKickIsForVipUsersAgainstPlayersWithoutVip) {
    People();
    const int amy = LoggedIn("amy");
    const int host = LoggedIn("host");
    MakeVip("host");
    MakeVip("amy");
    Table(host, {nora, amy}, {"nora", "amy"});
    Say(nora, "*|P|50|kick user: amy|");
    Take(nora);
    Say(host, "*|P|50|kick user: amy|*|P|5|kick user: nora|*|P|50|kick user: nobody|");
    EXPECT_EQ(Take(amy), "") << "VIP players stay, the price is the server's";
    EXPECT_EQ(ChipsOf("host"), Accounts::kStartChips);
    Say(host, "*|P|50|kick user: nora|");
    EXPECT_EQ(Take(nora), "*|I|");
    EXPECT_EQ(ChipsOf("host"), Accounts::kStartChips - 5000);
    EXPECT_TRUE(Has(Take(amy), "S|nora <Logout>|"));
    Say(nora, "*|F|");
    EXPECT_EQ(Take(nora), "A|") << "back to the lobby";
}

// With the file written on its own thread, what waits for a write is answered after its commit, the
// connection's next message after it; a kick whose player left meanwhile gives the price back.
TEST_F(LobbyTest, WritesAreAnsweredAfterTheirCommitAndAKickWithoutItsPlayerIsRefunded) {
    hub = std::make_unique<Hub>(accounts, clock, transport, options, nullptr, &writer);
    auto in = [&](const std::string& name) {
        const int r = Client();
        Say(r, "I|-|-|me@mail.com|" + name + "|pw1|m1|482|English|Auto|0|windows|");
        writer.RunAll();
        EXPECT_EQ(Take(r), "M|0|");
        const int id = Client();
        Say(id, "A|" + name + "|pw1|482|English|m1|0|");
        Take(id);
        return id;
    };
    const int host = in("host"), nora = in("nora"), amy = in("amy");
    MakeVip("host");
    Table(host, {nora, amy}, {"nora", "amy"});
    Say(host, "*|N|+|nora|J|1|");
    EXPECT_EQ(Take(host), "");
    writer.RunAll();
    EXPECT_EQ(Take(host), "*|R|1|nora|H|1|");

    Say(host, "*|P|50|kick user: nora|");
    Say(nora, "*|F|");
    Take(nora);
    writer.RunAll();
    EXPECT_EQ(Take(nora), "") << "not kicked once gone";
    EXPECT_EQ(ChipsOf("host"), Accounts::kStartChips);
    EXPECT_TRUE(Has(Take(host), "|host|1000|1000|"));
    Take(amy);
    Say(host, "*|P|50|kick user: amy|");
    EXPECT_EQ(Take(amy), "");
    writer.RunAll();
    EXPECT_EQ(Take(amy), "*|I|");
    EXPECT_EQ(ChipsOf("host"), Accounts::kStartChips - 5000);
}

TEST_F(LobbyTest, ListsAnswerEveryAdditionAndHoldThreeHundredNames) {
    People();
    Say(nora, "*|N|+|vick|*|N|+|ghost|*|M|+|bad;name|*|M|+|vick|*|N|-|vick|");
    EXPECT_EQ(Take(nora), "*|R|1|vick|*|R|0|ghost|*|R|0|-|*|R|1|vick|");
    EXPECT_TRUE(accounts.Names("nora", Accounts::List::Friends).empty());
    EXPECT_EQ(accounts.Names("nora", Accounts::List::Ignore), std::vector<std::string>{"vick"});
    for (int i = 0; i < 300; ++i)
        accounts.AddName("nora", Accounts::List::Friends, "f" + std::to_string(i));
    Say(nora, "*|N|+|vick|");
    EXPECT_EQ(Take(nora), "T|You can add up to 300 users.|");
    Say(guest, "*|N|+|vick|");
    EXPECT_EQ(Take(guest), "*|R|1|vick|");
    EXPECT_TRUE(accounts.Names(guestName, Accounts::List::Friends).empty()) << "a guest's lists are not kept";
}

TEST_F(LobbyTest, EveryListedPlayerHasALineAndDetails) {
    People();
    const int host = LoggedIn("host");
    accounts.SetFigures("nora", "Test Game", {44, 1500, 1});
    Table(host, {nora, guest}, {"nora", guestName});
    Say(vick, "V|Test Game|General Room|U|host|");
    const std::string line = Take(vick);
    ASSERT_TRUE(Has(line, "W|host nora " + guestName + "|")) << line;
    struct Case {
        std::string name, rating, type, vip, gameChips, chips;
    } cases[] = {
        {"host", "30", "NOVIP", "0", "1000", "1000"},
        {"nora", "44", "NOVIP", "0", "15", "1000"},
        {guestName, "30", "GUEST", "0", "1000", "1000"},
        {"vick", "30", "VIP", "60", "1000", "1000"},
    };
    for (const Case& c : cases) {
        Say(vick, "*|B|" + c.name + "|");
        const std::vector<std::string> f = FieldsOf(Take(vick), "*|D|", 18);
        ASSERT_EQ(f.size(), 18u) << c.name;
        EXPECT_EQ(f[2], c.name);
        EXPECT_EQ(f[12], c.rating) << c.name;
        EXPECT_EQ(f[14], c.type) << c.name;
        EXPECT_EQ(f[15], c.vip) << c.name;
        EXPECT_EQ(f[16], c.gameChips) << c.name;
        EXPECT_EQ(f[17], c.chips) << c.name;
    }
}

TEST_F(LobbyTest, HostileLobbyInputLeavesTheDatabaseWhole) {
    People();
    const std::string inputs[] = {
        "*|R|no;DROP TABLE w|",
        "*|Q|Test Game'; --|",
        "*|O|Test Game|99999999999999999|",
        "*|P|-50|kick user: vick|",
        "O|nobody|-|7|0|",
        "B|Test Game|-|2|0|0|",
        "B|Test Game|-|1|x|0|",
        "V|Test Game|General Room';|",
        "Z|nora|",
    };
    for (const std::string& in : inputs) {
        Say(nora, in);
        Take(nora);
        EXPECT_FALSE(Closed(nora)) << in;
    }
    EXPECT_EQ(hub->TableCount(), 0);
    EXPECT_EQ(ChipsOf("nora"), Accounts::kStartChips);
    EXPECT_EQ(accounts.Count(), 2);
    EXPECT_EQ(accounts.GameFigures("nora", "Test Game").rating, Accounts::kStartRating);
}

} // namespace
