#pragma once
// A hub on a temporary database with a clock moved by hand and a transport that keeps what is sent.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Accounts.h"
#include "Clock.h"
#include "Hub.h"

namespace mgserver {

struct FakeTransport : Transport {
    void Write(int s, const std::string& bytes) override { out[s] += bytes; }
    void Close(int s) override { closed.insert(s); }
    void Pause(int s, bool on) override { paused[s] = on; }
    std::map<int, std::string> out;
    std::set<int> closed;
    std::map<int, bool> paused;
};

// Workers that run only when the test says so, `capacity` jobs at a time.
struct HeldHasher : Hasher {
    bool Submit(std::function<bool()> work, std::function<void(bool)> done,
                std::shared_ptr<std::atomic<bool>> cancelled) override {
        if (jobs.size() >= capacity) return false;
        jobs.push_back({std::move(work), std::move(done), std::move(cancelled)});
        return true;
    }
    // Runs the oldest job; false when there is none.
    bool RunOne() {
        if (jobs.empty()) return false;
        Job job = std::move(jobs.front());
        jobs.pop_front();
        if (!job.cancelled || !job.cancelled->load()) job.done(job.work());
        return true;
    }
    struct Job {
        std::function<bool()> work;
        std::function<void(bool)> done;
        std::shared_ptr<std::atomic<bool>> cancelled;
    };
    std::size_t capacity = 1;
    std::deque<Job> jobs;
};

// The account file's writer, run when the test says so, on the test's own accounts.
struct HeldWriter : AccountWriter {
    explicit HeldWriter(Accounts& a) : accounts(a) {}
    void Submit(std::function<void(Accounts&)> work, std::function<void()> done) override {
        jobs.emplace_back(std::move(work), std::move(done));
    }
    // Every job, and those their answers submit.
    void RunAll() {
        while (!jobs.empty()) {
            auto job = std::move(jobs.front());
            jobs.pop_front();
            job.first(accounts);
            job.second();
        }
    }
    Accounts& accounts;
    std::deque<std::pair<std::function<void(Accounts&)>, std::function<void()>>> jobs;
};

class HubTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(accounts.Open(dir.filePath("accounts.sqlite"), nullptr));
        options.testGames = true;
        // The manual clock stands still while a test sends: the budget tests set their own.
        options.connectionBudget = options.addressBudget = 1000000;
        options.connectsPerSecond = 1000000;
        // Table rows at once after each message, as the tests of what they say expect them.
        options.lobbyEveryMs = 0;
        hub = std::make_unique<Hub>(accounts, clock, transport, options);
    }
    int Client(const std::string& address = "127.0.0.1") { return hub->Connect(address); }
    void Say(int id, const std::string& bytes) { hub->Receive(id, bytes.data(), bytes.size()); }
    std::string Take(int id) { return std::exchange(transport.out[id], {}); }
    bool Closed(int id) const { return transport.closed.count(id) > 0; }
    // Only the game messages of what `id` received, each as long as a client of `game` reads it.
    std::string GameMessages(int id, const char* game) {
        const std::string all = Take(id);
        std::vector<std::string> f;
        for (std::size_t a = 0, b; (b = all.find('|', a)) != std::string::npos; a = b + 1) f.push_back(all.substr(a, b - a));
        const GameInfo* g = FindGame(game, true);
        std::string out;
        for (std::size_t i = 0; i < f.size();) {
            if (f[i] == "$" && i + 1 < f.size() && f[i + 1].size() == 1) {
                const std::vector<int>* layout = g->ReceivedLayout(f[i + 1][0]);
                const std::size_t n = 2 + (layout ? layout->size() : 0);
                for (std::size_t k = i; k < i + n && k < f.size(); ++k) out += f[k] + "|";
                i += n;
            } else {
                i += f[i] == "S" ? 2 : 1; // a chat line to the table
            }
        }
        return out;
    }
    void Register(const std::string& name, const std::string& password = "pw1") {
        const int id = Client();
        Say(id, "I|-|-|me@mail.com|" + name + "|" + password + "|m1|482|English|Auto|0|windows|");
        ASSERT_EQ(Take(id), "M|0|");
        Say(id, "D|");
    }
    int LoggedIn(const std::string& name) {
        Register(name);
        const int id = Client();
        Say(id, "A|" + name + "|pw1|482|English|m1|0|");
        EXPECT_NE(Take(id).find("A|P|" + name + "|"), std::string::npos);
        return id;
    }
    // A guest's session; its name is in `name`.
    int GuestIn(std::string* name) {
        const int id = Client();
        Say(id, "N|482|English|m1|0|");
        const std::string road = Take(id);
        const std::size_t p = road.find("|P|");
        *name = road.substr(p + 3, road.find('|', p + 3) - p - 3);
        return id;
    }
    void MakeVip(const std::string& name, std::int64_t seconds = 3600) {
        ASSERT_TRUE(accounts.SetVipUntil(name, clock.WallSeconds() + seconds));
    }
    // A Test Game table of `host` with `players` seated in seats 2, 3 and `watcher` looking on.
    void Table(int host, const std::vector<int>& players, const std::vector<std::string>& names) {
        Say(host, "V|Test Game|General Room|B|Test Game|-|1|0|0|");
        for (std::size_t i = 0; i < players.size(); ++i) {
            Say(players[i], "O|" + hostName + "|-|0|0|");
            EXPECT_EQ(Take(host), "F|" + names[i] + "|");
        }
        Say(host, "F|");
        for (std::size_t i = 0; i < players.size(); ++i)
            Say(host, "C|" + std::to_string(i + 2) + "|" + names[i] + "|");
        Say(host, "G|");
        for (const int p : players)
            Take(p);
        Take(host);
    }

    QTemporaryDir dir;
    Accounts accounts{HashCost{1, 64}};
    ManualClock clock;
    FakeTransport transport;
    HubOptions options;
    HeldWriter writer{accounts}; // for a hub made with it
    std::unique_ptr<Hub> hub;
    std::string hostName = "host";
};

// A game table of "host" with "ptwo" (and "pthree") seated and "watch" looking on, for the tests of
// how each letter a client sends reaches the others.
class RelayTest : public HubTest {
protected:
    // `open` creates the table, `start` is the host's start once the players asked to join;
    // `toldOfWatcher` (when not empty) is what the host hears of the watcher, and `upToDate` what
    // the host then sends him.
    void OpenTable(const std::string& gameName, const std::string& open, int players,
                   const std::string& start, const std::string& toldOfWatcher, const std::string& upToDate) {
        game = gameName;
        host = LoggedIn("host");
        p2 = LoggedIn("ptwo");
        if (players > 1) p3 = LoggedIn("pthree");
        w = LoggedIn("watch");
        Say(host, open);
        for (const int p : {p2, p3})
            if (p) Say(p, "O|host|-|0|0|");
        Say(host, start);
        TakeAll();
        Say(w, "P|host|-|");
        if (!toldOfWatcher.empty()) {
            EXPECT_NE(Take(host).find(toldOfWatcher), std::string::npos);
        }
        Say(host, upToDate);
        TakeAll();
    }
    void TakeAll() {
        for (const int id : {host, p2, p3, w})
            if (id) Take(id);
    }
    std::string Games(int id) { return GameMessages(id, game.c_str()); }

    // A letter sent by senders[from] and what each of the receivers reads of it, in their order.
    struct Relayed {
        const char* what;
        int from;
        std::string sent;
        std::vector<std::string> received;
    };
    void ExpectRelayed(const std::vector<Relayed>& cases, const std::vector<int>& senders,
                       const std::vector<int>& receivers) {
        for (const Relayed& c : cases) {
            ASSERT_EQ(c.received.size(), receivers.size()) << c.what;
            Say(senders[static_cast<std::size_t>(c.from)], c.sent);
            for (std::size_t r = 0; r < receivers.size(); ++r)
                EXPECT_EQ(Games(receivers[r]), c.received[r]) << c.what << ", receiver " << r;
            for (const int id : {host, p2, p3, w}) {
                if (id) {
                    EXPECT_FALSE(Closed(id)) << c.what;
                }
            }
        }
    }

    std::string game;
    int host = 0, p2 = 0, p3 = 0, w = 0;
};

} // namespace mgserver
