// Texas Hold'em and Omaha Hi for the peer: the table's settings, and play-poker, which sits down at a free
// seat, buys in, posts its blinds, checks or calls, shows at the showdown and says it is ready
// for the next hand, as a person would, and records how every hand ended in the table's
// numbering: the board, the dealer and each seat's stack.
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "PeerGame.h"
#include "dialogs/Blinds.h"
#include "games/poker/Poker.h"
#include "online/DlgOnline.h"
#include "platform/Dialog.h"
#include "platform/Profile.h"
#include "tests/support/Index.h"
#include "view/PlenvoView.h"

namespace {

struct PokerSeen {
    int seat = 1;        // this client's seat in the table's numbering (the host's)
    int lastHand = -1;   // the hand number of the last record
    int lastPhase = -99; // the phase at the last tick
    std::vector<std::string> hands;
    std::size_t printed = 0;
    const CPoker* game = nullptr;
    bool asked = false;
    std::chrono::steady_clock::time_point handEnd{};
    bool ownTimeOut = false; // the host's time-out move for this seat was taken here

    // How a hand ended, as the table says "hand over": the board as dealt, the dealer and every stack. The
    // table says it once a hand, however short the pause after it is.
    void HandOver(const CPoker& g) {
        // One who came to play records the hands at his seat: a hand he only watched, waiting for
        // the seat, ends in the host's numbering.
        if (g.m_Watching && seat > 1) return;
        if (g.m_HandNumber == lastHand) return;
        lastHand = g.m_HandNumber;
        hands.push_back(Record(g));
        handEnd = std::chrono::steady_clock::now();
    }
    // The board as dealt, the dealer and every stack.
    std::string Record(const CPoker& g) const {
        const int n = g.m_PlayerCount;
        std::string board;
        for (int k = g.FirstBoardSlot(); k < g.FirstBoardSlot() + 5; ++k)
            if (!g.IsUndealt(k)) board += " " + std::to_string(g.m_Hand[U(k)]);
        std::string stacks;
        for (int t = 1; t <= n; ++t) {
            const int own = (t - seat + n) % n + 1;
            stacks += " " + FormatMoney(g.m_Stack[U(own)]);
        }
        const int dealer = g.m_Dealer >= 1 && g.m_Dealer <= n ? (g.m_Dealer + seat - 2) % n + 1 : 0;
        return "board" + (board.empty() ? std::string(" none") : board) + " dealer " +
               std::to_string(dealer) + " stacks" + stacks;
    }
};

class PeerPoker : public PeerGame {
public:
    // `seats`: the tables it opens; `late`: it sits down only once the table plays (a person
    // seated between hands).
    // `omaha`: the Omaha Hi tables.
    // `persons`: the host deals once that many persons besides it have bought in. `hostile`: at
    // every phase it also sends what a cheat would: moves for every other seat, its own out of
    // turn, buy-ins, a false all-in, a return from no sit-out, an amount of no number.
    // `clock`: Quick, a host whose turn time and count of the pause after a hand are 3 seconds and
    // its clock's grace short (kPeerQuickGrace); Frozen, a person whose program holds every game
    // message it sends from his first turn on, as a program that hangs with its connection open;
    // Late, a person who raises (or bets) at his first bet turn, the raise held on its way until the
    // host's time-out fold for his seat has reached him, then plays on.
    enum class Clock { Plain, Quick, Frozen, Late };
    PeerPoker(int seats, bool late, bool omaha = false, int persons = 1, bool hostile = false,
              Clock clock = Clock::Plain)
        : m_Seats(seats), m_Late(late), m_Omaha(omaha), m_Persons(persons), m_Hostile(hostile),
          m_Clock(clock) {}
    std::string LobbyTitle() const override { return m_Omaha ? "Poker Omaha Hi" : "Poker Texas Hold em"; }
    std::string GameId() const override { return m_Omaha ? "PokerOmaha" : "Poker"; }
    std::string CreateCode() const override { return m_Omaha ? "PO" : "PT"; }
    bool SeatsThemselves() const override { return true; }
    void Use(PeerTable& t) override {
        // Two seats at the smallest stake the blinds dialog offers at 1.00, at the quickest pace.
        platform::WriteProfileString("Options", m_Omaha ? "pokero_players" : "poker_players",
                                     std::to_string(m_Seats) + "/" + std::to_string(m_Seats));
        platform::WriteProfileInt("Options", "Speed[1]", 200);
        platform::WriteProfileInt("Options", "Speed[2]", 2);
        platform::WriteProfileInt("Options", "Speed[3]", 2);
        platform::WriteProfileInt("Options", "Speed[4]", 2);
        CPlenvoView& v = t.View();
        v.RearmSpeedTimers();
        v.m_RunBlinds = [&v] {
            if (v.m_Blinds) v.m_Blinds->m_fStake = 1.0f;
            return IDOK;
        };
    }
    bool KnowsWatchers(PeerTable& t) override {
        const auto* g = dynamic_cast<const CPoker*>(t.View().CurrentGame());
        return g && g->m_TableStateWanted;
    }
    Result Play(PeerTable& t, int hands, int seat, std::string& why) override;

private:
    void SendHostile(PeerTable& t, const CPoker& g);
    int m_Seats = 2;
    bool m_Late = false;
    bool m_Omaha = false;
    int m_Persons = 1;
    bool m_Hostile = false;
    Clock m_Clock = Clock::Plain;
    PeerHeldLink m_Hold;
    bool m_Crossed = false; // the late raise went out
    int m_HostilePhase = -99;
    int m_Bursts = 0;
    std::shared_ptr<PokerSeen> m_Seen;
};

void PeerPoker::SendHostile(PeerTable& t, const CPoker& g) {
    // Bounded: some 60 bursts of eleven messages, every one a dozen at most in a row the server
    // drops (it closes a connection after a run of 50).
    if (m_Bursts >= 60 || g.m_Phase == m_HostilePhase) return;
    m_HostilePhase = g.m_Phase;
    ++m_Bursts;
    CPlenvoView& v = t.View();
    for (int k = 2; k <= g.m_PlayerCount; ++k) {
        v.SendGame("$|f|6|" + std::to_string(k));
        v.SendGame("$|g|5|50.00|" + std::to_string(k));
    }
    for (const char* m : {"$|e|0.00", "$|d|100.00", "$|d|100.00", "$|f|7|1", "$|h", "$|g|3|nan|1"})
        v.SendGame(m);
}

PeerGame::Result PeerPoker::Play(PeerTable& t, int hands, int seat, std::string& why) {
    if (hands < 1 || seat < 1 || seat > 10)
        return why = "play-poker takes HANDS >= 1 and SEAT 1..10", Result::Fail;
    auto* g = dynamic_cast<CPoker*>(t.View().CurrentGame());
    if (!g) return why = "no poker table", Result::Wait;
    if (!m_Seen) m_Seen = std::make_shared<PokerSeen>();
    PokerSeen& seen = *m_Seen;
    seen.seat = seat;
    // (A table joined again may stand where the last one stood: its hooks are new.)
    if (seen.game != g || !g->m_Log) {
        seen.game = g;
        g->m_RunBox = [&t](const std::string& text, bool) {
            t.Report("# notice: " + text);
            return IDOK;
        };
        g->m_Log = [g, found = m_Seen](const std::string& line) {
            if (line == "hand over") found->HandOver(*g);
            if (line == "1 timed out") found->ownTimeOut = true;
            if (line.rfind("report ", 0) == 0 || line == "own move taken back") {
                std::printf("# %s\n", line.c_str());
                std::fflush(stdout);
            }
        };
    }
    // A pause seen first here (a newcomer's table arrives in it) counts from now.
    if (g->m_Phase == 50 && seen.lastPhase != 50 && seen.lastHand != g->m_HandNumber)
        seen.handEnd = std::chrono::steady_clock::now();
    seen.lastPhase = g->m_Phase;
    if (seen.hands.size() >= static_cast<std::size_t>(hands)) {
        for (; seen.printed < static_cast<std::size_t>(hands); ++seen.printed)
            t.Report("record " + std::to_string(seen.printed + 1) + " " + seen.hands[seen.printed]);
        return Result::Done;
    }
    why = std::to_string(seen.hands.size()) + " hand(s) seen, phase " + std::to_string(g->m_Phase) +
          ", turn " + std::to_string(g->m_SeatOnTurn) + ", dealer " + std::to_string(g->m_Dealer) +
          ", stacks " + FormatMoney(g->m_Stack[1]) + " " + FormatMoney(g->m_Stack[2]) +
          (g->m_Watching ? ", watching" : "") + (g->m_AwaitingBuyIn ? ", buy-in" : "") +
          (g->m_Moving ? ", card moving" : "") + (g->m_ChipsMoving ? ", chips moving" : "");
    if (PeerTopDialog()) return Result::Wait;
    // Seat 1 of a watcher's view is the host's: one who came to play takes his free seat, again at
    // a table he joins again.
    if (!g->m_Watching) seen.asked = false;
    if (g->m_Watching) {
        if (seat > 1 && !g->m_HasSeat && !seen.asked && g->m_SeatKind[U(seat)] != 3 &&
            (!m_Late || g->m_Phase >= 0)) {
            g->RequestBuyIn(seat);
            seen.asked = g->m_BuyInRequested;
        }
        return Result::Wait;
    }
    if (m_Hostile) SendHostile(t, *g);
    if (m_Clock == Clock::Quick && g->m_TableCreator) {
        if (g->m_TurnLimit != 3) g->m_TurnLimit = g->m_TurnCountdown = 3;
        g->m_HandPause = 3;
        g->m_SeatClock.SetGrace(kPeerQuickGrace);
    }
    const bool ownTurn =
        g->m_SeatOnTurn == 1 && !g->m_HasActed[1] &&
        (g->m_OfferSmallBlind == 1 || g->m_OfferBigBlind == 1 || g->m_OfferEnterBigBlind == 1 ||
         (g->m_Phase >= 2 && g->m_Phase <= 8 && g->m_Phase % 2 == 0 && !g->m_ActionTaken));
    if (m_Clock == Clock::Frozen && ownTurn && !g->m_TableCreator && !m_Hold.Holding()) {
        // Nothing of his reaches the server any more: the host's clock has to move his seat.
        if (!m_Hold.Hold(t.View(), "$|")) return why = "no connection to hold", Result::Fail;
        t.Report("# frozen at his first turn, phase " + std::to_string(g->m_Phase));
        return Result::Done;
    }
    if (m_Clock == Clock::Late && m_Hold.Holding() && seen.ownTimeOut) {
        m_Hold.Release(t.View());
        t.Report("# his raise let go after the host's fold");
    }
    if (g->m_Moving || g->m_ChipsMoving) return Result::Wait;
    const bool betTurn = ownTurn && g->m_Phase >= 2 && !g->m_StreetComplete && !g->m_GatheringBets &&
                         g->m_OfferFold == 1 && g->m_OfferBetRaise > 0;
    if (m_Clock == Clock::Late && !m_Crossed && betTurn && !g->m_TableCreator) {
        if (!m_Hold.Hold(t.View(), "$|g|")) return why = "no connection to hold", Result::Fail;
        m_Crossed = true;
        t.Report("# raise held at phase " + std::to_string(g->m_Phase));
        g->m_OfferBetRaise == 2 ? g->Raise(1, g->m_BigBlind) : g->Bet(1, g->m_BigBlind);
        return Result::Wait;
    }
    // The buy-in of a busted seat waits a moment after the hand, as a person reads how it
    // ended: the others' tables end the hand too before the chips come.
    if (g->m_AwaitingBuyIn == 1) {
        const bool pause = g->m_Phase < 0 || g->m_Phase >= 50;
        if (pause && std::chrono::steady_clock::now() - seen.handEnd > std::chrono::milliseconds(1500))
            g->BuyIn(1, g->m_MinBuyIn);
        return Result::Wait;
    }
    // The host starts once every person at the table has bought in.
    if (g->m_TableCreator && g->m_CanStartTable && g->m_Phase == -1) {
        bool funded = true;
        for (int s = 2; s <= g->m_PlayerCount; ++s)
            if (g->m_SeatKind[U(s)] == 3 && g->m_Stack[U(s)] <= 0) funded = false;
        int persons = 0;
        for (int s = 2; s <= g->m_PlayerCount; ++s)
            persons += g->m_SeatKind[U(s)] == 3 ? 1 : 0;
        if (funded && persons >= m_Persons) g->SendSeatMessages();
        return Result::Wait;
    }
    if (g->m_SeatOnTurn == 1) {
        if (g->m_OfferSmallBlind == 1) return g->PostSmallBlind(1), Result::Wait;
        if (g->m_OfferBigBlind == 1 || g->m_OfferEnterBigBlind == 1) return g->PostBigBlind(1), Result::Wait;
        if (g->m_OfferShowMuck == 1) return g->ShowCards(1), Result::Wait;
        const bool betting = g->m_Phase == 2 || g->m_Phase == 4 || g->m_Phase == 6 || g->m_Phase == 8;
        if (betting && !g->m_ActionTaken && !g->m_StreetComplete && !g->m_GatheringBets) {
            if (g->m_OfferCallCheck == 2)
                g->Check(1);
            else if (g->m_OfferCallCheck == 1)
                g->Call(1);
            else if (g->m_OfferFold == 1)
                g->Fold(1);
            return Result::Wait;
        }
    }
    if (g->CanShowCards()) g->ReadyForNextHand();
    return Result::Wait;
}

const PeerGameRegistration kPoker{{"poker", "poker", [] { return std::make_unique<PeerPoker>(2, false); }}};
const PeerGameRegistration kPoker6{{"poker6", "poker", [] { return std::make_unique<PeerPoker>(6, false); }}};
const PeerGameRegistration kOmaha{
    {"omaha", "poker", [] { return std::make_unique<PeerPoker>(2, false, true); }}};
// Six seats, the host dealing once two persons sat down; one of them a cheat.
const PeerGameRegistration kPokerTwo{
    {"poker6two", "poker", [] { return std::make_unique<PeerPoker>(6, false, false, 2); }}};
const PeerGameRegistration kPokerCheat{
    {"poker6cheat", "poker", [] { return std::make_unique<PeerPoker>(6, false, false, 2, true); }}};
// The host's clock: a quick host, and a person who freezes at his first turn.
const PeerGameRegistration kPokerQuick{
    {"poker-quick", "poker",
     [] { return std::make_unique<PeerPoker>(2, false, false, 1, false, PeerPoker::Clock::Quick); }}};
const PeerGameRegistration kPokerFrozen{
    {"poker-frozen", "poker",
     [] { return std::make_unique<PeerPoker>(2, false, false, 1, false, PeerPoker::Clock::Frozen); }}};
const PeerGameRegistration kPokerLateRaise{
    {"poker-late-raise", "poker",
     [] { return std::make_unique<PeerPoker>(2, false, false, 1, false, PeerPoker::Clock::Late); }}};
const PeerGameRegistration kPokerLate{
    {"poker6late", "poker", [] { return std::make_unique<PeerPoker>(6, true); }}};

} // namespace
