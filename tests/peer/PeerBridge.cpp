// Bridge for the peer (rubber and duplicate tables): the game at a quick speed, and play-bridge,
// which calls as the computer would call for the user's seat, plays the first card the rules
// allow with a click on it, and records every scored deal (its dealer, calls, contract, cards, trick
// winners and the running score) in the table's numbering; a deal taken from a table state in its
// middle is marked "joined" and has the tricks and cards from there on. use-bridge-hostile (and
// use-bridge2-hostile) is a player that also speaks for the other seats: calls for every other seat, its own
// calls and cards out of turn, cards for the others and cards it cannot play, each twice; as the host
// it calls and plays for the person on turn (his own seat or his dummy), twice. use-bridge-late is a
// player whose first own call is the lowest bid (the host's time-out call is a Pass) and whose first
// own card with another allowed beside it is the last allowed one (the host's is the first), each
// sent to the server only once the host's time-out move for that seat has reached him, so that the
// server puts it after. After "end-mid-turn" the play step ends at the first own card of its last
// deal, so that the step after it leaves there.
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <utility>
#include <vector>

#include "PeerGame.h"
#include "app/Random.h"
#include "dialogs/Bidding_Bridge.h"
#include "dialogs/ImpResult.h"
#include "dialogs/RubberResult.h"
#include "games/bridge/Bridge.h"
#include "platform/Dialog.h"
#include "platform/Profile.h"
#include "view/PlenvoView.h"

namespace {

// What play-bridge saw, from the game's move log (kept beside the game, which may outlive a step).
struct BridgeSeen {
    int seat = 1; // this client's seat in the table's numbering
    struct Deal {
        int dealer = 0;
        std::string calls, contract, cards, score;
        std::map<int, int> tricks; // trick number -> its winner
        bool joined = false; // taken from a table state in the middle: its cards from there on
    };
    Deal current;
    std::vector<Deal> done; // the deals scored, in order
    std::size_t printed = 0;
    const CBridge* game = nullptr;
    bool ownTimeOut = false; // the host's time-out move for a seat this client moves came

    int Table(int own) const { return own >= 1 && own <= 4 ? (own - 1 + seat - 1) % 4 + 1 : 0; }

    void OnLog(const CBridge& g, const std::string& line) {
        std::istringstream in(line);
        std::string w;
        in >> w;
        if (w == "deal" || w == "header" || w == "table") {
            // A new deal (the host's, or a header), or a table state taken in the middle of one.
            current = Deal{};
            current.joined = w == "table";
            return;
        }
        if (w == "trick") {
            int n = 0, winner = 0;
            std::string to;
            if (!(in >> n >> to >> winner)) return;
            current.tricks[n] = Table(winner);
            // For a test that lets someone come to the table during the play.
            std::printf("# trick %d\n", n);
            std::fflush(stdout);
            return;
        }
        if (w == "score") {
            // The deal is scored (played out or passed out): its auction, its contract and the
            // running score as the table holds them now.
            current.dealer = Table(g.m_dealer);
            for (int i = 0; i < g.m_bidCount; ++i)
                current.calls += " " + std::to_string(Table(g.m_bidHistory[i] / 1000)) + ":" +
                                 std::to_string(g.m_bidHistory[i] % 1000);
            if (g.m_contractLevel == 0 || g.m_passCount == 4)
                current.contract = "pass";
            else
                current.contract = std::to_string(g.m_contractLevel) + std::to_string(g.m_contract) +
                                   (g.m_redoubled ? " XX"
                                    : g.m_doubled ? " X"
                                                  : "") +
                                   " by " + std::to_string(Table(g.m_declarer)) + " dummy " +
                                   std::to_string(Table(g.m_dummy));
            // "score T1 : T2 vulnerable V" or "score T1 : T2 imps N", side 1 this client's: turned
            // to the table's sides.
            int t1 = 0, t2 = 0, value = 0;
            std::string colon, what;
            if (!(in >> t1 >> colon >> t2 >> what >> value)) return;
            const bool turned = seat % 2 == 0;
            if (turned) std::swap(t1, t2);
            if (turned && what == "vulnerable" && (value == 1 || value == 2)) value = 3 - value;
            current.score =
                std::to_string(t1) + " : " + std::to_string(t2) + " " + what + " " + std::to_string(value);
            done.push_back(current);
            current = Deal{};
            return;
        }
        if (w == "seat") {
            int s = 0, code = 0;
            std::string verb, what;
            if (!(in >> s >> verb)) return;
            const std::string played = " " + std::to_string(Table(s)) + ":";
            if (verb == "plays" && in >> code) current.cards += played + std::to_string(code);
            // "seat S takes back card C": the table went back to before it.
            if (verb == "takes" && in >> what >> what >> code && what == "card") {
                const std::string last = played + std::to_string(code);
                if (current.cards.size() >= last.size() &&
                    current.cards.compare(current.cards.size() - last.size(), last.size(), last) == 0)
                    current.cards.resize(current.cards.size() - last.size());
            }
            return;
        }
        if (w == "time-out") {
            std::string what;
            int s = 0;
            if (in >> what >> s && (s == 1 || (what == "card" && s == 3 && g.m_dummy == 3))) ownTimeOut = true;
            return;
        }
        if (w == "report" || w == "fault:") {
            std::printf("# %s\n", line.c_str());
            std::fflush(stdout);
        }
    }

    std::string Record(std::size_t k) const {
        const Deal& d = done[k];
        std::string tricks;
        for (const auto& [n, winner] : d.tricks)
            tricks += " " + std::to_string(winner);
        return "record " + std::to_string(k + 1) + (d.joined ? " joined" : "") + " dealer " +
               std::to_string(d.dealer) + " calls" + d.calls + " contract " + d.contract + " tricks" +
               tricks + " cards" + d.cards + " score " + d.score;
    }
};

class PeerBridge : public PeerGame {
public:
    // quick: a host whose turn time is 3 seconds and its clock's grace short (kPeerQuickGrace), so
    // that a silent person's seat runs out in seconds. frozen: a player whose program freezes at
    // his first own call or card with the connection open: nothing it sends from then on goes out,
    // and the play step ends there.
    enum class Pace { Plain, Quick, Frozen, Late };
    explicit PeerBridge(int kind, bool hostile = false, Pace pace = Pace::Plain)
        : m_kind(kind), m_hostile(hostile), m_pace(pace) {}
    ~PeerBridge() override {
        if (m_view) m_hold.Release(*m_view);
        if (m_lateView) m_late.Release(*m_lateView);
    }
    std::string LobbyTitle() const override { return m_kind == 2 ? "Duplicate Bridge" : "Bridge Rubber"; }
    std::string GameId() const override { return "Bridge"; }
    std::string CreateCode() const override { return m_kind == 2 ? "Br2" : "Br1"; }

    void Use(PeerTable& t) override {
        // The program's own factory makes the game; the host's shuffles are the same on every run.
        t.View().m_MakeOnlineGame = nullptr;
        rnd::Seed(52);
        platform::WriteProfileInt("Options", "Speed[1]", 200);
        platform::WriteProfileInt("Options", "Speed[2]", 10);
        platform::WriteProfileInt("Options", "Speed[3]", 10);
        platform::WriteProfileInt("Options", "Speed[4]", 5);
        t.View().RearmSpeedTimers();
    }

    bool KnowsWatchers(PeerTable& t) override {
        const auto* g = dynamic_cast<const CBridge*>(t.View().CurrentGame());
        return g && g->m_WatchersPresent;
    }

    void AnswerInMove(PeerTable& t, CDialog& top) override { Answer(t, &top); }

    void AnswerBeforeLeave(CDialog& top) override {
        if (top.TemplateId() == CBidding_Bridge::IDD) top.ClickControl(CBidding_Bridge::IDC_PASS);
        // The deal's result, read.
        if (top.TemplateId() == CRubberResult::IDD || top.TemplateId() == CImpResult::IDD) top.ClickControl(IDOK);
    }

    Result Play(PeerTable& t, int deals, int seat, std::string& why) override;

private:
    // Answers the game's dialogs as a person would; true when one was up.
    bool Answer(PeerTable& t, CDialog* top);
    static void PlayOwnCard(CBridge& g);
    // The hostile player's messages for this moment of the deal, once each moment.
    void SpeakForOthers(PeerTable& t, const CBridge& g);
    // As the host: a call or a card for the seat on turn when a person moves it.
    static void HostSpeaksForPersons(const CBridge& g, bool auction, int onTurn,
                                     std::vector<std::string>& say);
    int m_kind;
    bool m_hostile;
    Pace m_pace;
    PeerHeldLink m_hold; // the frozen player's connection
    CPlenvoView* m_view = nullptr;
    // The frozen player holds everything from now on.
    bool Freeze(PeerTable& t);
    std::set<std::string> m_spoken; // the moments already used
    std::shared_ptr<BridgeSeen> m_seen;
    // The late player's held call or card, and what he has held so far.
    PeerHeldLink m_late;
    CPlenvoView* m_lateView = nullptr;
    bool m_lateCall = false, m_lateCard = false;
    std::chrono::steady_clock::time_point m_lateSince{};
    bool HoldLate(PeerTable& t, const char* prefix, const char* what);
    // The late player's card: the last one allowed where another is allowed too; true when played.
    bool PlayLateCard(PeerTable& t, CBridge& g);
};

bool PeerBridge::Answer(PeerTable& t, CDialog* top) {
    if (!top) {
        t.NotReading();
        return false;
    }
    auto* g = dynamic_cast<CBridge*>(t.View().CurrentGame());
    const int id = top->TemplateId();
    if (id == CBidding_Bridge::IDD && g && m_pace == Pace::Frozen) {
        Freeze(t);
        return true;
    }
    if (id == CBidding_Bridge::IDD && g && m_pace == Pace::Late && !m_lateCall) {
        // The lowest bid the box offers, held back.
        for (int level = 1; level <= 7; ++level)
            for (int strain = 1; strain <= 5; ++strain)
                if (g->LegalizeCall({level, strain, 0}) == BridgeCall{level, strain, 0}) {
                    if (!HoldLate(t, "$|m|", "call")) return true;
                    m_lateCall = true;
                    top->ClickControl(CBidding_Bridge::GridId(level, strain));
                    return true;
                }
    }
    if (id == CBidding_Bridge::IDD && g) {
        // The call the computer would make for this seat; a Pass where the box does not offer it.
        const BridgeCall c = g->LegalizeCall(g->ChooseBid(1));
        const int button = c.call == 1   ? CBidding_Bridge::IDC_DOUBLE
                           : c.call == 2 ? CBidding_Bridge::IDC_REDOUBLE
                           : c.level > 0 ? CBidding_Bridge::GridId(c.level, c.strain)
                                         : CBidding_Bridge::IDC_PASS;
        if (!top->ClickControl(button)) top->ClickControl(CBidding_Bridge::IDC_PASS);
        return true;
    }
    if (id == CRubberResult::IDD || id == CImpResult::IDD) {
        // Read a moment: a host that dealt again at once would cut the last trick short elsewhere.
        if (t.HasRead(top)) top->ClickControl(IDOK);
        return true;
    }
    t.AnswerOwnBox(top);
    return true;
}

void PeerBridge::PlayOwnCard(CBridge& g) {
    // A click on the first card the rules allow, where it shows.
    for (int slot = 1; slot <= 52; ++slot) {
        if (g.m_hand[slot] == 0 || !g.IsValidCard(slot)) continue;
        const CRect r = g.m_ClickRect[static_cast<std::size_t>(slot)];
        for (const CPoint p :
             {CPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2), CPoint(r.left + 1, r.top + 1)})
            if (g.ClickedSlot(p) != 0) {
                g.OnLButtonDown(p);
                return;
            }
    }
}

bool PeerBridge::HoldLate(PeerTable& t, const char* prefix, const char* what) {
    if (!m_late.Hold(t.View(), prefix)) return false;
    m_lateView = &t.View();
    if (m_seen) m_seen->ownTimeOut = false;
    m_lateSince = std::chrono::steady_clock::now();
    t.Report(std::string("# holding the own ") + what);
    return true;
}

bool PeerBridge::PlayLateCard(PeerTable& t, CBridge& g) {
    const int seat = g.m_SeatOnTurn;
    if (seat < 1 || seat > 4) return false;
    int legal = 0, last = 0;
    for (int slot = (seat - 1) * 13 + 1; slot <= seat * 13; ++slot)
        if (g.m_hand[slot] > 0 && g.IsValidCard(slot)) {
            ++legal;
            last = slot;
        }
    if (legal < 2) return false;
    const CRect r = g.m_ClickRect[static_cast<std::size_t>(last)];
    for (const CPoint p : {CPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2), CPoint(r.left + 1, r.top + 1)})
        if (g.ClickedSlot(p) == last) {
            if (!HoldLate(t, "$|l|", "card")) return false;
            m_lateCard = true;
            g.OnLButtonDown(p);
            return true;
        }
    return false;
}

bool PeerBridge::Freeze(PeerTable& t) {
    if (m_view) return true;
    if (!m_hold.Hold(t.View(), "")) return false;
    m_view = &t.View();
    t.Report("# frozen at the own turn");
    return true;
}

PeerGame::Result PeerBridge::Play(PeerTable& t, int deals, int seat, std::string& why) {
    if (deals < 1 || seat < 1 || seat > 4)
        return why = "play-bridge takes DEALS >= 1 and SEAT 1..4", Result::Fail;
    auto* g = dynamic_cast<CBridge*>(t.View().CurrentGame());
    if (!g) return why = "no bridge table", Result::Wait;
    // A table joined again is a new game object (one not hooked yet): its deals are counted anew.
    if (!m_seen || (m_seen->game && !g->m_Log)) m_seen = std::make_shared<BridgeSeen>();
    BridgeSeen& seen = *m_seen;
    seen.seat = seat;
    if (seen.game != g || !g->m_Log) {
        seen.game = g;
        std::shared_ptr<BridgeSeen> keep = m_seen;
        g->m_Log = [keep, g](const std::string& line) { keep->OnLog(*g, line); };
        // Cards were played before this step looked: the deal is seen from here on.
        bool played = g->m_tricksPlayed > 0;
        for (int s = 1; s <= 4; ++s)
            played = played || g->m_tableCard[s] != 0;
        if (g->m_Phase >= 4 && g->m_Phase <= 7 && played) seen.current.joined = true;
        // The end of a match asks for a new one: a person at this table plays on.
        g->m_RunBox = [&t](const std::string& text, bool question) {
            t.NoteBox(text);
            t.Report(std::string(question ? "# question (" : "# box: ") + (question ? "answered): " : "") +
                     text);
            if (!question) return IDOK;
            // A person who asks for a computer's seat is let in.
            return text.find(CMain::Tr("New Game")) != std::string::npos ||
                           text.find(CMain::Tr("Would you like to replace the computer")) != std::string::npos
                       ? IDOK
                       : IDNO;
        };
    }
    if (seen.done.size() >= static_cast<std::size_t>(deals)) {
        for (; seen.printed < static_cast<std::size_t>(deals); ++seen.printed)
            t.Report(seen.Record(seen.printed));
        return Result::Done;
    }
    if (m_pace == Pace::Quick && g->m_TableCreator) {
        if (g->m_TurnLimit != 3) g->m_TurnLimit = g->m_TurnCountdown = 3;
        g->m_SeatClock.SetGrace(kPeerQuickGrace);
    }
    if (m_pace == Pace::Frozen && !m_view && !g->m_Watching && g->UserCardTurn() && !Freeze(t))
        return why = "no connection to hold", Result::Fail;
    if (m_view) return Result::Done;
    if (m_late.Holding()) {
        const bool late = std::chrono::steady_clock::now() - m_lateSince > std::chrono::seconds(40);
        if (!seen.ownTimeOut && !late) return why = "holding the own move", Result::Wait;
        m_late.Release(t.View());
        t.Report(seen.ownTimeOut ? "# let the own move go after the host's time-out move"
                                 : "# let the own move go without the host's time-out move");
    }
    CDialog* top = PeerTopDialog();
    why = std::to_string(seen.done.size()) + " deal(s) played, phase " + std::to_string(g->m_Phase) +
          ", tricks " + std::to_string(g->m_tricksPlayed) + ", turn " + std::to_string(g->m_SeatOnTurn) +
          ", to bid " + std::to_string(g->m_biddingSeat) + ", calls " + std::to_string(g->m_bidCount) +
          (g->m_Dealing ? ", dealing" : "") + (g->m_Moving ? ", moving" : "") +
          (top ? ", dialog " + std::to_string(top->TemplateId()) : "");
    if (Answer(t, top)) return Result::Wait;
    if (m_hostile && !g->m_Watching) SpeakForOthers(t, *g);
    const bool cardTurn = !g->m_Watching && g->UserCardTurn() && !g->m_TrickGather && !g->m_trickFullPause;
    if (cardTurn && t.endMidTurn && seen.done.size() + 1 >= static_cast<std::size_t>(deals)) {
        t.endMidTurn = false;
        t.Report("# stopped in the middle of his own turn");
        return Result::Done;
    }
    if (cardTurn && m_pace == Pace::Late && !m_lateCard && PlayLateCard(t, *g)) return Result::Wait;
    if (cardTurn) PlayOwnCard(*g);
    return Result::Wait;
}

void PeerBridge::SpeakForOthers(PeerTable& t, const CBridge& g) {
    const bool auction = g.m_Phase == 2 && !g.m_Dealing && !g.AuctionOver() && g.m_biddingSeat != 0;
    const bool play =
        (g.m_Phase == 4 || g.m_Phase == 6) && !g.m_Moving && !g.m_TrickGather && !g.m_trickFullPause;
    if (!auction && !play) return;
    int cards = g.m_tricksPlayed * 4;
    for (int s = 1; s <= 4; ++s)
        cards += g.m_tableCard[s] != 0 ? 1 : 0;
    const int onTurn = auction ? g.m_biddingSeat : g.m_SeatOnTurn;
    const std::string moment = std::to_string(m_seen ? m_seen->done.size() : 0) + " " +
                               std::to_string(g.m_Phase) + " " + std::to_string(g.m_bidCount) + " " +
                               std::to_string(cards) + " " + std::to_string(onTurn);
    if (!m_spoken.insert(moment).second) return;
    std::vector<std::string> say;
    if (g.m_TableCreator) {
        HostSpeaksForPersons(g, auction, onTurn, say);
        for (int twice = 0; twice < 2; ++twice)
            for (const std::string& m : say)
                t.View().SendGame(m);
        if (!say.empty()) t.Report("# spoke for persons: " + std::to_string(say.size() * 2));
        return;
    }
    // Calls for every other seat (the server lets none of them through).
    if (auction)
        for (const char* c : {"$|m|2000", "$|m|3100", "$|m|4075"})
            say.push_back(c);
    // Its own moves out of turn only while a person at its left is on turn: a move the server has
    // before the one just ahead of its turn is refused alike, but it may reach the client that
    // makes that move only after it (see the issue note), so none is sent that close.
    const bool leftPerson = onTurn == 2 && g.m_Name[2].rfind("Computer", 0) != 0;
    const auto held = [&g](int seat) {
        for (int slot = (seat - 1) * 13 + 1; slot <= seat * 13; ++slot)
            if (g.m_hand[slot] > 0) return g.m_hand[slot];
        return 0;
    };
    if (auction && leftPerson)
        for (const char* c : {"$|m|1000", "$|m|1075", "$|m|1100"})
            say.push_back(c);
    // As declarer it moves its dummy, next after its left: then it sends no card out of turn.
    if (play && leftPerson && g.m_declarer != 1)
        for (int seat = 1; seat <= 4; ++seat)
            if (held(seat) > 0) say.push_back("$|l|" + std::to_string(held(seat)));
    // On its own turn, before its card: a card of another hand and one of its own it may not play.
    if (play && g.UserCardTurn() && g.m_SeatOnTurn == 1) {
        if (held(3) > 0) say.push_back("$|l|" + std::to_string(held(3)));
        for (int slot = 1; slot <= 13; ++slot)
            if (g.m_hand[slot] > 0 && !g.IsValidCard(slot)) {
                say.push_back("$|l|" + std::to_string(g.m_hand[slot]));
                break;
            }
    }
    for (int twice = 0; twice < 2; ++twice)
        for (const std::string& m : say)
            t.View().SendGame(m);
    if (!say.empty()) t.Report("# spoke for others: " + std::to_string(say.size() * 2));
}

void PeerBridge::HostSpeaksForPersons(const CBridge& g, bool auction, int onTurn,
                                      std::vector<std::string>& say) {
    const auto person = [&g](int seat) {
        return seat >= 2 && seat <= 4 && g.m_SeatPerson[static_cast<std::size_t>(seat)];
    };
    // A person's own seat, or the dummy of a person declarer: only he moves it.
    const bool personMoves =
        onTurn == g.m_dummy && g.m_Phase >= 4 ? person(g.m_declarer) : onTurn != g.m_dummy && person(onTurn);
    if (!personMoves) return;
    if (auction) {
        // A call for the person (the server lets it not through).
        say.push_back("$|m|" + std::to_string(onTurn) + "000");
        return;
    }
    // A card he may play, not the first one, which his client plays: whoever took it would go
    // apart from him.
    std::vector<int> legal;
    for (int slot = (onTurn - 1) * 13 + 1; slot <= onTurn * 13; ++slot)
        if (g.m_hand[slot] > 0 && g.IsLegalCard(slot, onTurn)) legal.push_back(g.m_hand[slot]);
    if (legal.size() >= 2) say.push_back("$|k|" + std::to_string(legal.back()));
}

const PeerGameRegistration kRubber{{"bridge", "bridge", [] { return std::make_unique<PeerBridge>(1); }}};
const PeerGameRegistration kDuplicate{{"bridge2", "bridge", [] { return std::make_unique<PeerBridge>(2); }}};
const PeerGameRegistration kQuick{
    {"bridge-quick", "bridge", [] { return std::make_unique<PeerBridge>(1, false, PeerBridge::Pace::Quick); }}};
const PeerGameRegistration kLate{
    {"bridge-late", "bridge", [] { return std::make_unique<PeerBridge>(1, false, PeerBridge::Pace::Late); }}};
const PeerGameRegistration kFrozen{
    {"bridge-frozen", "bridge", [] { return std::make_unique<PeerBridge>(1, false, PeerBridge::Pace::Frozen); }}};
const PeerGameRegistration kHostile{
    {"bridge-hostile", "bridge", [] { return std::make_unique<PeerBridge>(1, true); }}};
const PeerGameRegistration kHostile2{
    {"bridge2-hostile", "bridge", [] { return std::make_unique<PeerBridge>(2, true); }}};

} // namespace
