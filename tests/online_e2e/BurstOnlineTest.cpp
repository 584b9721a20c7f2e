// A seated hostile client's burst of refused messages at every online game, through the real
// server: 1,500 or 10,000 of them glued in one write. The host (127.0.0.1) refuses each and reports
// a few a second; the attacker (127.0.0.2, an address with a budget of its own) is the only one the
// server may close for it; nobody takes the host's place, and the host's game goes on after it.
#include <QFile>

#include <cstdio>
#include <string>
#include <tuple>
#include <vector>

#include "online_e2e/RoadFixture.h"

namespace {

using road::Peer;

struct BurstGame {
    const char* name;
    std::string use, code, play;
    // The attacker's play step before his burst, the host's (the game goes on to it after the
    // burst), and the refused message (a field out of range: refused whatever the turn).
    std::string before, hostPlay, message;
    // The host's steps between its table and its play (the chip tables' people sit down by
    // themselves).
    std::string seating = "seat-when-asked joiner\n";
};

void PrintTo(const BurstGame& g, std::ostream* os) {
    *os << g.name;
}

class BurstRoad : public road::OnlineRoad,
                  public ::testing::WithParamInterface<std::tuple<BurstGame, int>> {};

std::string Login(const std::string& name) {
    return "register " + name + " pw1 " + name + "@mail.com\nlogin " + name + " pw1\n";
}

TEST_P(BurstRoad, ARefusedBurstOfASeatedClientLeavesTheHostConnectedAndTheGameGoingOn) {
    const auto& [g, count] = GetParam();
    stepMs = 90000;
    peerMs = 120000;
    boundReports = true;
    QElapsedTimer clock;
    clock.start();
    const std::string play = "play-" + g.play + " ";
    Peer& host = Start("host", Login("hoster") + "use-" + g.use + "\ncreate " + g.code + "\n" + g.seating +
                                   play + g.hostPlay + " 1\nquit\n");
    ASSERT_TRUE(WaitForLine(host, "ok create " + g.code));
    Peer& joiner =
        Start("joiner",
              Login("joiner") + "use-" + g.use + "\njoin hoster\n" + play + g.before + " 2\nburst " +
                  std::to_string(count) + " " + g.message + "\n" + play + g.hostPlay + " 2\nquit\n",
              "127.0.0.2");
    ASSERT_TRUE(WaitForLine(joiner, "# burst of " + std::to_string(count) + " sent"));
    // Whatever became of the attacker, the host's game went on to the end of its step.
    ASSERT_TRUE(Passes(host));
    // Nobody took the host's place while it was there, and it left when its script was over.
    const std::vector<std::string> logged = ServerLogLines("");
    for (const std::string& line : logged) {
        EXPECT_EQ(line.find("its host now"), std::string::npos) << line;
        if (line.find("closed 127.0.0.1 (hoster)") != std::string::npos) {
            EXPECT_TRUE(line.ends_with(": disconnected")) << line;
            break;
        }
    }
    const std::vector<std::string> closed = ServerLogLines("closed 127.");
    // The host refused them and said so within its bound: a count of those it left out.
    QFile log(dir.filePath("host.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().contains("report(s) of refused or unreadable messages left out"))
        << Tail(dir.filePath("host.log"));
    // Five a second and a count line: without the bound it sent one for each of the burst.
    const std::size_t reports = ServerLogLines("report from 127.0.0.1 (hoster)").size();
    EXPECT_LE(reports, static_cast<std::size_t>(6 * (clock.elapsed() / 1000 + 1)));
    std::printf("# %s, %d: %zu report(s) of the host at the server in %lld ms\n", g.name, count, reports,
                static_cast<long long>(clock.elapsed()));
    for (const std::string& line : closed)
        std::printf("#   %s\n", line.c_str());
}

const BurstGame kGames[] = {
    {"Backgammon", "tabla", "Ba1", "tabla", "-2", "-12", "$|p|99"},
    {"Ludo", "ludo", "Ludo", "ludo", "-4", "-30", "$|o|9"},
    {"Monopoly", "monopoly-short", "Monopoly", "monopoly", "-4", "-30", "$|d|8|1|36"},
    {"Domino2", "domino2", "CDo2", "domino", "-2", "-12", "$|l|99|1"},
    {"OKEY", "okey", "OKEY", "okey", "-2", "-12", "$|j|0"},
    {"Schnapsen", "santase", "S", "santase", "1", "2", "$|k|7|0"},
    {"SergeantMajor", "blato", "358", "blato", "1", "2", "$|l|1015"},
    {"Belote4", "belote", "B4", "belote", "1", "2", "$|l|9"},
    {"Bridge", "bridge", "Br1", "bridge", "1", "2", "$|l|999"},
    // The chip tables' host plays the hand after the burst to its end: the attacker's seat is the
    // host's to move by then, and a third hand would need that seat still to have chips (a seat
    // whose computer went all in and lost leaves, and one seat deals no hand).
    {"Holdem", "poker", "PT", "poker", "1", "2", "$|f|9|1", ""},
    {"Svara", "svara", "CSV", "svara", "1", "2", "$|f|9|1", "expect-seat 2 joiner\n"},
};

INSTANTIATE_TEST_SUITE_P(EveryGame, BurstRoad,
                         ::testing::Combine(::testing::ValuesIn(kGames), ::testing::Values(1500, 10000)),
                         [](const ::testing::TestParamInfo<std::tuple<BurstGame, int>>& i) {
                             return std::string(std::get<0>(i.param).name) + "_" +
                                    std::to_string(std::get<1>(i.param));
                         });

} // namespace
