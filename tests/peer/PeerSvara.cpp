// Svara for the peer: the table's settings, and play-svara, which sits down at a free seat, pays
// its antes, declines the blind, bets the least or calls as a person would, and records how every
// hand was settled, every seat counted from the dealer: the pot going to its winner or staying
// for a svara, the seat on turn and every seat's stack. MG_SVARA_LOG prints every line the table
// logs (each action), MG_SVARA_SEED deals with another seed.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "PeerGame.h"
#include "app/Random.h"
#include "dialogs/Blinds.h"
#include "games/svara/Svara.h"
#include "online/DlgOnline.h"
#include "platform/Dialog.h"
#include "platform/Profile.h"
#include "tests/support/Index.h"
#include "view/PlenvoView.h"

namespace {

struct SvaraSeen {
    std::vector<std::string> hands;
    std::size_t printed = 0;
    const CSvara* game = nullptr;
    bool asked = false;
    bool ownTimeOut = false; // the host's time-out move for this seat was taken here

    // Every seat counted from the dealer (0), so that every client's numbering gives one record,
    // and a table that changed hosts too.
    static int FromDealer(const CSvara& g, int s) {
        const int n = g.m_PlayerCount;
        return s >= 1 && s <= n ? (s - g.m_dealer + n) % n : -1;
    }
    // A hand settled: "pot" (to its winner) or "svara" (the pot stays), then the table's view of it.
    static std::string Record(const CSvara& g, const std::string& how) {
        const int n = g.m_PlayerCount;
        std::string stacks;
        for (int k = 0; k < n; ++k)
            stacks += " " + FormatMoney(g.m_money[U((g.m_dealer - 1 + k) % n + 1)]);
        std::vector<int> tied;
        for (int k = 0; k < g.m_winnerCount; ++k)
            tied.push_back(FromDealer(g, g.m_winners[U(k)]));
        std::sort(tied.begin(), tied.end());
        std::string winners;
        for (const int w : tied)
            winners += " " + std::to_string(w);
        return how + " " + FormatMoney(g.m_pot + g.m_payoutAmount) + " winners" + winners + " phase " +
               std::to_string(g.m_phase) + " turn " + std::to_string(FromDealer(g, g.m_SeatOnTurn)) +
               " stacks" + stacks;
    }
    void Add(const std::string& record) {
        // A snapshot taken while this client still showed the hand replays its settling once more.
        if (hands.empty() || hands.back() != record) hands.push_back(record);
    }
};

constexpr std::uint32_t kSeed = 23;

class PeerSvara : public PeerGame {
public:
    // `seats`: the tables it opens; `late`: it asks for its seat only once the table plays;
    // `hostile`: seated, it also sends at every turn what a hostile client might (Provoke).
    // `clock`: Quick, a host whose turn time is 3 seconds and its clock's grace short
    // (kPeerQuickGrace); Frozen, a person whose program holds every game message it sends from his
    // first turn on, as a program that hangs with its connection open; Late, a person whose first
    // bet or call of the open betting is held on its way until the host's time-out fold for his
    // seat has reached him, then plays on.
    enum class Clock { Plain, Quick, Frozen, Late };
    PeerSvara(int seats, bool late, bool hostile = false, Clock clock = Clock::Plain)
        : m_Seats(seats), m_Late(late), m_Hostile(hostile), m_Clock(clock) {}
    std::string LobbyTitle() const override { return "Svara"; }
    std::string GameId() const override { return "Svara"; }
    std::string CreateCode() const override { return "CSV"; }
    bool SeatsThemselves() const override { return true; }
    void Use(PeerTable& t) override {
        // The lobby's game list has no Svara entry: the lobby opens on the game last chosen.
        platform::WriteProfileString("Options", "sel_online", "Svara");
        platform::WriteProfileString("Options", "svara_players",
                                     std::to_string(m_Seats) + "/" + std::to_string(m_Seats));
        platform::WriteProfileInt("Options", "Speed[1]", 200);
        platform::WriteProfileInt("Options", "Speed[2]", 2);
        platform::WriteProfileInt("Options", "Speed[3]", 2);
        platform::WriteProfileInt("Options", "Speed[4]", 2);
        // One seed, one game at the host: its first hands hold a svara (MG_SVARA_SEED tries another).
        const char* seed = std::getenv("MG_SVARA_SEED");
        rnd::Seed(seed ? static_cast<std::uint32_t>(std::atoi(seed)) : kSeed);
        CPlenvoView& v = t.View();
        v.RearmSpeedTimers();
        v.m_RunBlinds = [&v] {
            if (v.m_Blinds) v.m_Blinds->m_fStake = 1.0f;
            return IDOK;
        };
    }
    bool KnowsWatchers(PeerTable& t) override {
        const auto* g = dynamic_cast<const CSvara*>(t.View().CurrentGame());
        return g && g->m_stateRequested;
    }
    Result Play(PeerTable& t, int hands, int seat, std::string& why) override;

private:
    void Provoke(PeerTable& t, const CSvara& g);
    void Send(PeerTable& t, const std::string& text) {
        t.View().SendGame(text);
        ++m_Sent;
    }

    int m_Seats = 4;
    bool m_Late = false;
    bool m_Hostile = false;
    Clock m_Clock = Clock::Plain;
    PeerHeldLink m_Hold;
    bool m_Crossed = false; // the late bet went out
    std::string m_Provoked; // the turn the last salvo went out at
    int m_Sent = 0;
    std::shared_ptr<SvaraSeen> m_Seen;
};

void PeerSvara::Provoke(PeerTable& t, const CSvara& g) {
    // Once at every turn: actions for every other seat (the server lets none through), a buy-in,
    // and for its own seat out of turn an ante and a blind decline, which every receiver takes only
    // at this seat's own turns where its own table makes the same move, or drops there.
    const std::string turn = std::to_string(m_Seen->hands.size()) + "/" + std::to_string(g.m_phase) + "/" +
                             std::to_string(g.m_SeatOnTurn);
    if (turn == m_Provoked || g.m_phase < 0) return;
    m_Provoked = turn;
    for (int k = 2; k <= g.m_PlayerCount; ++k) {
        Send(t, "$|f|0|" + std::to_string(k));
        Send(t, "$|f|1|" + std::to_string(k));
        Send(t, "$|g|5|2.00|" + std::to_string(k));
    }
    Send(t, "$|b|" + std::to_string(g.m_PlayerCount));
    if (g.m_SeatOnTurn != 1) {
        Send(t, "$|f|0|1");
        Send(t, "$|f|1|1");
    }
}

PeerGame::Result PeerSvara::Play(PeerTable& t, int hands, int seat, std::string& why) {
    if (hands < 1 || seat < 1 || seat > 10)
        return why = "play-svara takes HANDS >= 1 and SEAT 1..10", Result::Fail;
    auto* g = dynamic_cast<CSvara*>(t.View().CurrentGame());
    if (!g) return why = "no Svara table", Result::Wait;
    if (!m_Seen) m_Seen = std::make_shared<SvaraSeen>();
    SvaraSeen& seen = *m_Seen;
    // (A table joined again may stand where the last one stood: its hooks are new.)
    if (seen.game != g || !g->m_Log) {
        seen.game = g;
        g->m_RunBox = [&t](const std::string& text, bool) {
            t.Report("# notice: " + text);
            return IDOK;
        };
        // Every client settles every hand itself: the moment it does is the record's.
        g->m_Log = [g, &seen, late = m_Late](const std::string& line) {
            if (line == "time-out 1") seen.ownTimeOut = true;
            if (line.rfind("report ", 0) == 0 || line == "own move taken back" ||
                std::getenv("MG_SVARA_LOG")) {
                std::printf("# %s\n", line.c_str());
                std::fflush(stdout);
            }
            // A late comer records from the first hand it saw dealt, and none that it only watched:
            // it asks for its seat while a hand runs, so it came in during that hand.
            if (g->m_phase < 0 || (late && g->m_Watching)) return;
            if (line.rfind("pot ", 0) == 0) seen.Add(SvaraSeen::Record(*g, "pot"));
            if (line.rfind("svara", 0) == 0) seen.Add(SvaraSeen::Record(*g, "svara"));
        };
    }
    if (seen.hands.size() >= static_cast<std::size_t>(hands)) {
        if (m_Hostile && seen.printed == 0) t.Report("# hostile messages " + std::to_string(m_Sent));
        for (; seen.printed < static_cast<std::size_t>(hands); ++seen.printed)
            t.Report("record " + std::to_string(seen.printed + 1) + " " + seen.hands[seen.printed]);
        return Result::Done;
    }
    why = std::to_string(seen.hands.size()) + " hand(s) seen, phase " + std::to_string(g->m_phase) +
          ", turn " + std::to_string(g->m_SeatOnTurn) + ", dealer " + std::to_string(g->m_dealer) +
          ", stacks " + FormatMoney(g->m_money[1]) + " " + FormatMoney(g->m_money[2]) +
          (g->m_Watching ? ", watching" : "") + (g->m_Moving ? ", card moving" : "") +
          (g->m_chipsMoving ? ", chips moving" : "") + ", queue \"" + g->GetQueuedText() + "\"";
    if (PeerTopDialog()) return Result::Wait;
    // Seat 1 of a watcher's view is the host's: one who came to play asks for his free seat, again
    // at a table he joins again.
    if (!g->m_Watching) seen.asked = false;
    if (g->m_Watching) {
        if (seat > 1 && !g->m_seated && !seen.asked && g->IsFreeSeat(seat) && (!m_Late || g->m_phase >= 0)) {
            g->RequestBuyIn(seat);
            seen.asked = g->m_seatRequested;
        }
        return Result::Wait;
    }
    if (g->m_TableCreator && g->m_phase == -1) {
        if (g->m_stakesSet) g->StartOnlineTable();
        return Result::Wait;
    }
    if (m_Hostile) Provoke(t, *g);
    if (m_Clock == Clock::Quick && g->m_TableCreator) {
        if (g->m_TurnLimit != 3) g->m_TurnLimit = g->m_TurnCountdown = 3;
        g->m_SeatClock.SetGrace(kPeerQuickGrace);
    }
    if (m_Clock == Clock::Late && m_Hold.Holding() && seen.ownTimeOut) {
        m_Hold.Release(t.View());
        t.Report("# his bet let go after the host's fold");
    }
    if (g->m_Moving || g->m_chipsMoving || g->m_dealing || g->m_SeatOnTurn != 1) return Result::Wait;
    if (m_Clock == Clock::Late && !m_Crossed && !g->m_TableCreator && g->m_phase == 2 && g->m_inHand[1]) {
        if (!m_Hold.Hold(t.View(), "$|g|")) return why = "no connection to hold", Result::Fail;
        m_Crossed = true;
        t.Report("# bet held");
    }
    if (m_Clock == Clock::Frozen && !g->m_TableCreator && g->m_phase >= 0 && g->m_phase <= 2) {
        // Nothing of his reaches the server any more: the host's clock has to move his seat.
        if (!m_Hold.Hold(t.View(), "$|")) return why = "no connection to hold", Result::Fail;
        t.Report("# frozen at his first turn, phase " + std::to_string(g->m_phase));
        return Result::Done;
    }
    // A hostile client sends each move twice: the second waits for the seat's next turn and is
    // taken or dropped there alike at every other client (its own table may show another move).
    std::string again;
    if (g->m_phase == 0 && g->m_seatState[1] == 3 && !g->m_paid[1] && g->m_money[1] > g->m_ante) {
        g->PayAnte(1);
        again = "$|f|0|1";
    } else if (g->m_phase == 1) {
        g->DeclineBlind(1);
        again = "$|f|1|1";
    } else if (g->m_phase == 2 && g->m_inHand[1]) {
        if (g->m_toCall < 0.001f) {
            again = "$|g|3|" + FormatMoney(g->m_minBet) + "|1";
            g->Bet(1, g->m_minBet);
        } else {
            g->Call(1);
            again = "$|g|4|0.00|1";
        }
    }
    if (m_Hostile && !again.empty()) Send(t, again);
    return Result::Wait;
}

const PeerGameRegistration kSvara{{"svara", "svara", [] { return std::make_unique<PeerSvara>(4, false); }}};
const PeerGameRegistration kSvaraLate{
    {"svaralate", "svara", [] { return std::make_unique<PeerSvara>(4, true); }}};
// The host's clock at two seats: a quick host, and a person who freezes at his first turn.
const PeerGameRegistration kSvaraQuick{
    {"svara-quick", "svara",
     [] { return std::make_unique<PeerSvara>(2, false, false, PeerSvara::Clock::Quick); }}};
const PeerGameRegistration kSvaraFrozen{
    {"svara-frozen", "svara",
     [] { return std::make_unique<PeerSvara>(2, false, false, PeerSvara::Clock::Frozen); }}};
const PeerGameRegistration kSvaraLateBet{
    {"svara-late-bet", "svara",
     [] { return std::make_unique<PeerSvara>(2, false, false, PeerSvara::Clock::Late); }}};
const PeerGameRegistration kSvaraHostile{
    {"svarahostile", "svara", [] { return std::make_unique<PeerSvara>(4, false, true); }}};

} // namespace
