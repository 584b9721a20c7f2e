// The hub under valid load: work budgets per connection and address, the password hashing on the
// workers in turn, login limits by account and address, new connections per address, over-long login
// fields.
#include <gtest/gtest.h>

#include <QFile>

#include <string>

#include "Hub.h"
#include "server/HubFixture.h"

namespace mgserver {
namespace {

class HubLoadTest : public HubTest {
protected:
    // A hub with the server's own budgets (the fixture's are unlimited) and the held workers.
    void Remake(bool workers) {
        options.connectionBudget = HubOptions{}.connectionBudget;
        options.addressBudget = HubOptions{}.addressBudget;
        options.connectsPerSecond = HubOptions{}.connectsPerSecond;
        hub = std::make_unique<Hub>(accounts, clock, transport, options, workers ? &hasher : nullptr);
    }
    static std::size_t Count(const std::string& text, const std::string& part) {
        std::size_t n = 0;
        for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
        return n;
    }
    int Guest(const std::string& address) {
        const int id = Client(address);
        Say(id, "N|482|English|m1|0|");
        Take(id);
        return id;
    }
    HeldHasher hasher;
};

TEST_F(HubLoadTest, AConnectionOverItsBudgetWaitsAndOneThatStaysOverIsClosed) {
    Remake(false);
    const int flooder = Guest("10.4.0.1");
    const int neighbour = Guest("10.4.0.1");
    const int other = Guest("10.4.0.2");
    // Twice what a connection may ask in a second (a lobby request costs 20).
    const std::size_t n = static_cast<std::size_t>(2 * options.connectionBudget / 20);
    std::string lobby;
    for (std::size_t i = 0; i < n; ++i) lobby += "E|Test Game|";
    Say(flooder, lobby + "J|7|");
    const std::size_t first = Count(Take(flooder), "*|F|");
    EXPECT_GT(first, 0u);
    EXPECT_LT(first, n) << "the rest waits for the budget";
    EXPECT_TRUE(transport.paused[flooder]) << "and the transport reads no more of it";
    Say(other, "J|1|");
    EXPECT_EQ(Take(other), "H|1|") << "another address is answered at once";
    // The waiting requests go on as the budget refills, in order, the ping last.
    std::string later;
    for (int s = 0; s < 8 && later.find("H|7|") == std::string::npos; ++s) {
        clock.Advance(1000);
        hub->Poll();
        later += Take(flooder);
    }
    EXPECT_EQ(first + Count(later, "*|F|"), n);
    EXPECT_NE(later.find("H|7|"), std::string::npos);
    EXPECT_FALSE(transport.paused[flooder]) << "all handled: read again";
    EXPECT_FALSE(Closed(flooder));
    // One that keeps sending more than its budget is closed in the end; its neighbour waited with it
    // (the address's budget) but is not closed.
    for (int s = 0; s * 1000 <= options.overBudgetMs + 2000 && !Closed(flooder); ++s) {
        Say(flooder, lobby);
        Say(neighbour, "J|2|");
        clock.Advance(1000);
        hub->Poll();
    }
    EXPECT_TRUE(Closed(flooder));
    EXPECT_FALSE(Closed(neighbour));
    Take(neighbour);
    clock.Advance(1000);
    hub->Poll();
    Say(neighbour, "J|3|");
    EXPECT_NE(Take(neighbour).find("H|3|"), std::string::npos);
}

TEST_F(HubLoadTest, APingOrAReportBetweenUselessMessagesDoesNotEndTheirRun) {
    const struct {
        const char* what;
        const char* good; // after each useless message
        bool closed;
    } cases[] = {
        {"useless alone", "", true},
        {"each with a ping", "J|1|", true},
        {"each with a report", "Y|x|", true},
        {"each with a ping and a report", "J|1|Y|x|", true},
        {"one among many pings", "J|1|J|1|J|1|J|1|J|1|J|1|J|1|J|1|", true},
        {"each with a deal's progress", "L|", true},
        {"each with a table list", "V|Test Game|General Room|", false},
    };
    for (const auto& c : cases) {
        const int id = Client("10.5.0.1");
        Say(id, "N|482|English|m1|0|");
        for (int i = 0; i < 10 * options.uselessRun && !Closed(id); ++i) Say(id, std::string("$|@|") + c.good);
        EXPECT_EQ(Closed(id), c.closed) << c.what;
        Say(id, "D|");
    }
}

TEST_F(HubLoadTest, LobbyFiguresComeFromMemoryAndFollowEveryChange) {
    const int nora = LoggedIn("nora");
    Say(nora, "E|Test Game|Z|nora|");
    EXPECT_NE(Take(nora).find("X|30|nora|1000|1000|"), std::string::npos);
    ASSERT_TRUE(accounts.SetChips("nora", 123400));
    ASSERT_TRUE(accounts.SetFigures("nora", "Test Game", {41, 5000, 3}));
    Register("olga");
    Say(nora, "E|Test Game|Z|nora|");
    const std::string after = Take(nora);
    EXPECT_NE(after.find("X|41|nora|50|1234|"), std::string::npos) << after;
    EXPECT_NE(after.find("Y|2|"), std::string::npos) << "the new account is counted";
}

TEST_F(HubLoadTest, EveryHashRunsOnAWorkerAndARightPasswordWaitsItsTurn) {
    Register("alice");
    Register("bert");
    Remake(true);
    // Registration and password change wait for a worker too; the session's later input with them.
    const int reg = Client("10.6.0.1");
    Say(reg, "I|-|-|me@mail.com|carla|pw1|m1|482|English|Auto|0|windows|J|1|");
    EXPECT_EQ(Take(reg), "") << "nothing hashed on the hub's thread";
    ASSERT_TRUE(hasher.RunOne());
    EXPECT_EQ(Take(reg), "M|0|H|1|");
    // Five right logins at once with one worker's room: none is refused, each waits its turn.
    std::vector<int> logins;
    for (int i = 0; i < 5; ++i) {
        logins.push_back(Client("10.6.1." + std::to_string(i)));
        Say(logins.back(), std::string("A|") + (i % 2 ? "alice" : "bert") + "|pw1|482|English|m|0|J|5|");
        EXPECT_EQ(Take(logins.back()), "");
    }
    clock.Advance(options.busyNoticeMs);
    hub->Poll();
    clock.Advance(options.busyNoticeMs);
    hub->Poll();
    for (std::size_t i = 0; i < logins.size(); ++i)
        EXPECT_EQ(Take(logins[i]), i == 0 ? "" : "T|The server is busy, please wait.|")
            << "told once, login " << i << " (the first went to the worker at once)";
    int accepted = 0;
    while (hasher.RunOne()) {
    }
    for (const int id : logins) {
        const std::string out = Take(id);
        accepted += out.find("|A|P|") != std::string::npos && out.find("H|5|") != std::string::npos;
    }
    EXPECT_EQ(accepted, 5) << "every right password was let in (the later logins of a name end the earlier)";
    // A password change: the old password checked and the new one hashed on the worker.
    const int a = Client("10.6.2.1");
    Say(a, "A|alice|pw1|482|English|m|0|");
    hasher.RunOne();
    Take(a);
    Say(a, "S|pw1|new1|new1|");
    EXPECT_EQ(Take(a), "");
    ASSERT_TRUE(hasher.RunOne());
    EXPECT_EQ(Take(a), "T|Your password has been changed.|");
    EXPECT_EQ(accounts.Verify("alice", "new1"), "alice");
    // The client shows the notice in its language.
    for (const char* language : {"English", "Bulgarian"}) {
        QFile file(QString(MG_SOURCE_DIR) + "/assets/translations/" + language + "/translations.js");
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << language;
        EXPECT_TRUE(file.readAll().contains("\"The server is busy, please wait.\": ")) << language;
    }
}

// Guesses at one account from new addresses wait for the delay their failures made, at most
// `accountWaiting` of them (a later one takes the oldest's place); when the delay ends they are all
// checked at once, and their failures make one new delay, counted from the first.
TEST_F(HubLoadTest, ChecksWaitingForAnAccountsDelayRunTogetherAndTheLatestAreKept) {
    options.freeAccountFailures = 1;
    options.firstDelayMs = options.maxDelayMs = 2000;
    options.accountWaiting = 4;
    hasher.capacity = 100;
    Register("bob");
    Remake(true);
    const auto guess = [&](const std::string& address, const char* password) {
        const int id = Client(address);
        Say(id, std::string("A|bob|") + password + "|482|English|m|0|");
        return id;
    };
    // The free failure and the check after it begin at once.
    const int first = guess("10.7.0.1", "guess"), second = guess("10.7.0.2", "guess");
    EXPECT_EQ(hasher.jobs.size(), 2u);
    while (hasher.RunOne()) {
    }
    EXPECT_EQ(Take(first), "B|");
    EXPECT_EQ(Take(second), "B|");
    // Six guessers who stay, then the owner from a new address: the three oldest give their places up.
    std::vector<int> waiting;
    for (int i = 0; i < 6; ++i) waiting.push_back(guess("10.7.1." + std::to_string(i), "guess"));
    const int owner = guess("10.7.2.1", "pw1");
    EXPECT_TRUE(hasher.jobs.empty()) << "all wait for the delay";
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Take(waiting[static_cast<std::size_t>(i)]), i < 3 ? "B|" : "") << i;
    clock.Advance(options.maxDelayMs);
    hub->Poll();
    EXPECT_EQ(hasher.jobs.size(), 4u) << "every check that waited begins when the delay ends";
    // The round's failures come half a second apart; the next delay counts from the first of them.
    while (hasher.RunOne())
        if (!hasher.jobs.empty()) clock.Advance(500);
    EXPECT_NE(Take(owner).find("A|P|bob|"), std::string::npos);
    for (int i = 3; i < 6; ++i) EXPECT_EQ(Take(waiting[static_cast<std::size_t>(i)]), "B|") << i;
    const int late = guess("10.7.3.1", "guess");
    EXPECT_TRUE(hasher.jobs.empty());
    clock.Advance(500);
    hub->Poll();
    EXPECT_EQ(hasher.jobs.size(), 1u) << "2 s after the round's first failure";
    hasher.RunOne();
    EXPECT_EQ(Take(late), "B|");
    for (const int id : waiting) EXPECT_FALSE(Closed(id)) << "a guesser's connection stays for the next try";
}

TEST_F(HubLoadTest, PasswordChangesAndRegistrationsAreLimitedPerAccountAndAddress) {
    const int d = LoggedIn("dave");
    // Right passwords each time: the window of changes of the account from this address fills.
    for (int i = 0; i < options.loginsPerAccount; ++i) {
        Say(d, i % 2 ? "S|pw2|pw1|pw1|" : "S|pw1|pw2|pw2|");
        EXPECT_EQ(Take(d), "T|Your password has been changed.|") << i;
    }
    const std::string current = options.loginsPerAccount % 2 ? "pw2" : "pw1";
    Say(d, "S|" + current + "|abc|abc|");
    EXPECT_EQ(Take(d), "T|The password was not changed.|") << "the window of changes is full";
    clock.Advance(options.loginWindowMs);
    Say(d, "S|" + current + "|abc|abc|");
    EXPECT_EQ(Take(d), "T|Your password has been changed.|");
    // Registrations: per address (in the long window) and per name.
    for (int i = 0; i < options.registrations; ++i) {
        const int r = Client("10.7.0.1");
        Say(r, "I|-|-|me@mail.com|reg" + std::to_string(i) + "|pw1|m1|482|English|Auto|0|windows|");
        EXPECT_EQ(Take(r), "M|0|");
    }
    const int r = Client("10.7.0.1");
    Say(r, "I|-|-|me@mail.com|regmore|pw1|m1|482|English|Auto|0|windows|");
    EXPECT_EQ(Take(r), "M|2|");
}

TEST_F(HubLoadTest, GuessesFromElsewhereNeverKeepTheOwnerOut) {
    Register("owner");
    const int first = Client("10.8.0.1");
    Say(first, "A|owner|pw1|482|English|m|0|");
    ASSERT_NE(Take(first).find("A|P|owner|"), std::string::npos);
    Say(first, "D|");
    // Guesses from many addresses, more than the account's free ones, at the start of every minute.
    int waited = 0;
    for (int minute = 0; minute < 3; ++minute) {
        for (int i = 0; i < 2 * options.loginsPerAccount; ++i) {
            const int g = Client("10.8." + std::to_string(minute + 1) + "." + std::to_string(i));
            Say(g, "A|owner|guess|482|English|m|0|");
            waited += Take(g).empty();
        }
        // The owner at his address: at once, each minute.
        const int o = Client("10.8.0.1");
        Say(o, "A|owner|pw1|482|English|m|0|");
        EXPECT_NE(Take(o).find("A|P|owner|"), std::string::npos) << "minute " << minute;
        Say(o, "D|");
        clock.Advance(options.loginWindowMs);
        hub->Poll();
    }
    EXPECT_GT(waited, 0) << "the guessers' new addresses are slowed down";
    // One address guessing slows only itself: the right password from there waits, elsewhere not.
    Register("pia");
    clock.Advance(options.failedWindowMs);
    const int guesser = Client("10.8.9.9");
    for (int i = 0; i <= options.freeFailures; ++i) {
        Say(guesser, "A|pia|guess|482|English|m|0|");
        EXPECT_EQ(Take(guesser), "B|") << i;
    }
    Say(guesser, "A|pia|guess|482|English|m|0|");
    EXPECT_EQ(Take(guesser), "") << "that address waits";
    const int owner = Client("10.8.9.10");
    Say(owner, "A|pia|pw1|482|English|m|0|");
    EXPECT_NE(Take(owner).find("A|P|pia|"), std::string::npos) << "an address without failures does not";
}

TEST_F(HubLoadTest, NewConnectionsPerAddressAreLimitedPerSecond) {
    Remake(false);
    std::vector<int> ids;
    for (int i = 0; i < options.connectsPerSecond; ++i) {
        ids.push_back(Client("10.9.9.1"));
        EXPECT_GT(ids.back(), 0);
        hub->Disconnected(ids.back());
    }
    EXPECT_EQ(Client("10.9.9.1"), -1);
    EXPECT_GT(Client("10.9.9.2"), 0) << "another address";
    clock.Advance(1000);
    EXPECT_GT(Client("10.9.9.1"), 0) << "a second later";
}

TEST_F(HubLoadTest, OverlongLoginFieldsGetTheirRefusalAndTheConnectionStays) {
    const struct {
        const char* what;
        std::string bytes;
        const char* answer;
    } cases[] = {
        {"a 100-character name", "A|" + std::string(100, 'n') + "|pw1|482|English|m|0|", "B|"},
        {"a 10 kB password", "A|someone|" + std::string(10000, 'p') + "|482|English|m|0|", "B|"},
        {"a guest login's 100-character language", "N|482|" + std::string(100, 'e') + "|m|0|", "B|"},
        {"a 70 kB e-mail", "I|-|-|" + std::string(70000, 'e') + "@mail.com|newbie|pw1|m1|482|English|Auto|0|windows|",
         "M|2|"},
        {"a 100-character registration name",
         "I|-|-|me@mail.com|" + std::string(100, 'n') + "|pw1|m1|482|English|Auto|0|windows|", "M|2|"},
    };
    for (const auto& c : cases) {
        const int id = Client("10.10.0.1");
        Say(id, c.bytes + "J|8|");
        EXPECT_EQ(Take(id), std::string(c.answer) + "H|8|") << c.what;
        EXPECT_FALSE(Closed(id)) << c.what;
    }
}

// Reports have an allowance of their own: within it they leave the budget whole; beyond it they are
// dropped and cost as any input, so that a flood of them is closed like any other over its budget.
TEST_F(HubLoadTest, ReportsWithinTheirAllowanceCostNothingAndAFloodOfThemClosesOnlyTheFlooder) {
    Remake(false);
    std::string pings;
    for (int i = 0; i < options.connectionBudget; ++i)
        pings += "J|" + std::to_string(i) + "|";
    const std::string last = "H|" + std::to_string(options.connectionBudget - 1) + "|";
    // An honest client's reports, its burst and then a few a second, each second with a whole
    // budget of pings: every ping is answered at once.
    const int honest = Guest("10.11.0.1");
    clock.Advance(1000); // the budget whole again after the login
    std::string burst;
    for (int i = 0; i < options.reportsPerSecond; ++i)
        burst += "Y|refused $o3 " + std::to_string(i) + "|";
    for (int second = 0; second < 12; ++second) {
        Say(honest,
            (second == 0 ? burst : "Y|refused|Y|refused|Y|refused|Y|refused|Y|refused|Y|3 more|") + pings);
        EXPECT_NE(Take(honest).find(last), std::string::npos) << "second " << second;
        clock.Advance(1000);
        hub->Poll();
    }
    EXPECT_FALSE(Closed(honest));
    // A flood of reports from one address: its budget runs out, and it is closed in the end; another
    // address's player and the honest reporter go on.
    const int flooder = Guest("10.11.0.2");
    const int other = Guest("10.11.0.3");
    std::string flood;
    for (int i = 0; i < 2000; ++i)
        flood += "Y|refused|";
    Say(flooder, flood);
    EXPECT_TRUE(transport.paused[flooder]) << "the reports beyond the allowance cost as input";
    for (int s = 0; s * 1000 <= options.overBudgetMs + 2000 && !Closed(flooder); ++s) {
        Say(flooder, flood);
        Say(other, "J|1|");
        Say(honest, "Y|refused|J|2|");
        EXPECT_EQ(Take(other), "H|1|");
        EXPECT_EQ(Take(honest), "H|2|");
        clock.Advance(1000);
        hub->Poll();
    }
    EXPECT_TRUE(Closed(flooder));
    EXPECT_FALSE(Closed(other));
    EXPECT_FALSE(Closed(honest));
}

// The table list costs what it sends: a long list uses the budget up in a few answers, a short one
// costs its request.
TEST_F(HubLoadTest, TheTableListIsChargedByTheSizeOfItsAnswer) {
    Remake(false);
    // 300 tables in the General Room of Test Game, one in its Players Room; hosts of many addresses.
    for (int i = 0; i < 300; ++i) {
        const int host = Guest("10.12." + std::to_string(i / 16) + "." + std::to_string(i % 16));
        Say(host, "V|Test Game|General Room|B|Test Game|-|1|0|0|");
        Take(host);
    }
    const int asker = Guest("10.12.100.1");
    std::string asks;
    for (int i = 0; i < 20; ++i)
        asks += "V|Test Game|General Room|";
    Say(asker, asks + "J|1|");
    const std::string first = Take(asker);
    const std::size_t listBytes = first.size() / std::max<std::size_t>(1, Count(first, "C|Guest1|"));
    ASSERT_GT(listBytes, 15000u) << "about 70 bytes a row";
    const std::size_t lists = Count(first, "C|Guest1|");
    EXPECT_GE(lists, 1u);
    EXPECT_LT(lists, 15u) << "twenty lists of " << listBytes << " bytes are more than a second's budget";
    EXPECT_EQ(first.find("H|1|"), std::string::npos) << "the ping waits behind them";
    std::string later;
    for (int s = 0; s < 10 && later.find("H|1|") == std::string::npos; ++s) {
        clock.Advance(1000);
        hub->Poll();
        later += Take(asker);
    }
    EXPECT_EQ(lists + Count(later, "C|Guest1|"), 20u) << "the rest come as the budget refills";
    EXPECT_NE(later.find("H|1|"), std::string::npos);
    // Every asker hears the same rows, and a change is in the next list.
    const int other = Guest("10.12.100.2");
    Say(other, "V|Test Game|General Room|");
    const std::string rows = Take(other);
    EXPECT_EQ(rows.size(), listBytes);
    std::string lateName;
    const int late = GuestIn(&lateName);
    Say(late, "V|Test Game|General Room|B|Test Game|-|1|0|0|");
    Say(other, "V|Test Game|General Room|");
    EXPECT_NE(Take(other).find("C|" + lateName + "|"), std::string::npos) << "the new table is listed";
    // A short list costs about its request: a second's budget holds dozens.
    const int small = Guest("10.12.100.4");
    std::string few;
    for (int i = 0; i < options.connectionBudget / 6; ++i)
        few += "V|Test Game|Players Room|";
    Say(small, few + "J|2|");
    EXPECT_NE(Take(small).find("H|2|"), std::string::npos);
}

} // namespace
} // namespace mgserver
