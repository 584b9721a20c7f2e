// Sergeant Major for the peer: the table's profile settings, and play-blato, which plays (or
// watches) whole deals as a person would and records what every client at the table must agree
// on, in the table's numbering. After "end-mid-turn" the play step ends at the first own card of
// its last deal, so that the step after it leaves there.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <sstream>

#include "PeerGame.h"
#include "app/INFO.h"
#include "app/MainFrame.h"
#include "app/Random.h"
#include "dialogs/BlatoGetCards.h"
#include "dialogs/DlgORezultat.h"
#include "dialogs/DlgObiaviavaneBla.h"
#include "dialogs/DlgRezultatBlato.h"
#include "games/blato/Blato.h"
#include "platform/Dialog.h"
#include "platform/Profile.h"
#include "tests/support/Index.h"
#include "view/PlenvoView.h"

namespace {

CPoint Inside(const CRect& r) { return CPoint(r.left + 1, r.top + 4); }

// A card as the pack knows it: trump codes back to their suit.
int Plain(int code, int contract) {
    return code > 1000 && contract >= 1 && contract <= 4 ? contract * 100 + code % 100 : code;
}

std::string Cards(std::vector<int> cards) {
    std::sort(cards.begin(), cards.end());
    std::string out;
    for (int c : cards) out += (out.empty() ? "" : ",") + std::to_string(c);
    return out.empty() ? "-" : out;
}

struct BlatoSeen {
    int seat = 1; // this client's seat in the table's numbering
    struct Deal {
        int dealer = 0, contract = 0;
        std::vector<int> dealtTalon;
        std::vector<std::string> draws, plays;
        std::array<int, 17> winners{};
        std::array<int, 4> balance{};
        std::vector<int> talon;
        std::array<int, 4> sheet{}; // the match totals as the deal began
    };
    Deal current;
    std::vector<Deal> done; // the deals played to their last trick, in order
    std::size_t printed = 0;
    const CBlato* game = nullptr;
    bool ownTimeOut = false; // the host's time-out card for the own seat came

    int Table(int own) const { return own >= 1 && own <= 3 ? (own - 1 + seat - 1) % 3 + 1 : 0; }
    int Own(int table) const { return blato::SeenFrom(table, seat); }

    void OnLog(const CBlato& g, const std::string& line) {
        std::istringstream in(line);
        std::string w;
        in >> w;
        if (w == "deal") {
            current = Deal{}; // a new deal, or the same dealt again after a Pass
            for (int t = 1; t <= 3; ++t) current.sheet[U(t)] = g.Total(Own(t));
        } else if (w == "seat") {
            int s = 0;
            std::string verb;
            int card = 0;
            const auto play = [&] { return std::to_string(Table(s)) + ":" + std::to_string(Plain(card, g.m_Contract)); };
            if (in >> s >> verb && verb == "takes") {
                // "seat S takes back CARD": the table went back to before it.
                std::string back;
                if (in >> back >> card && !current.plays.empty() && current.plays.back() == play())
                    current.plays.pop_back();
            } else if (in >> card && verb == "plays") {
                current.plays.push_back(play());
            }
        } else if (w == "time-out") {
            int s = 0;
            if (in >> s && s == 1) ownTimeOut = true;
        } else if (w == "draw") {
            int t = 0, giver = 0, suit = 0;
            std::string from, suitWord, result;
            if (in >> t >> from >> giver >> suitWord >> suit >> result)
                current.draws.push_back(std::to_string(Table(t)) + "<" + std::to_string(Table(giver)) + ":" +
                                        std::to_string(suit) + (result == "swapped" ? "+" : "-"));
        } else if (w == "trick") {
            int n = 0, winner = 0;
            std::string to;
            if (!(in >> n >> to >> winner) || n < 1 || n > 16) return;
            current.winners[U(n)] = Table(winner);
            // For a test that lets someone come to the table during a deal.
            std::printf("# deal %d trick %d\n", static_cast<int>(done.size()) + 1, n);
            std::fflush(stdout);
            if (n < 16) return;
            // The deal's last trick: what it ends with, before anything of the next deal.
            current.dealer = Table(g.m_Dealer);
            current.contract = g.m_Contract;
            for (int t = 1; t <= 3; ++t) current.balance[U(t)] = g.m_Balance[U(Own(t))];
            for (int slot = 49; slot <= 52; ++slot) current.talon.push_back(Plain(g.m_Hand[U(slot)], g.m_Contract));
            done.push_back(current);
            current = Deal{};
        } else if (w == "report") {
            // A refused message, for the test to see that it arrived and went nowhere.
            std::printf("# %s\n", line.c_str());
            std::fflush(stdout);
        }
    }

    std::string Record(std::size_t k) const {
        const Deal& d = done[k];
        std::array<int, 4> won{};
        std::string tricks;
        for (int t = 1; t <= 16; ++t) {
            ++won[U(d.winners[U(t)])];
            tricks += " " + std::to_string(d.winners[U(t)]);
        }
        int exchanged = 0;
        for (int c : d.talon)
            if (std::find(d.dealtTalon.begin(), d.dealtTalon.end(), c) == d.dealtTalon.end()) ++exchanged;
        std::string draws;
        for (const std::string& x : d.draws) draws += " " + x;
        std::string plays;
        for (const std::string& x : d.plays) plays += " " + x;
        return "record " + std::to_string(k + 1) + " dealer " + std::to_string(d.dealer) + " trump " +
               std::to_string(d.contract) + " draws" + (draws.empty() ? " none" : draws) + " talon " + Cards(d.talon) +
               " exchanged " + std::to_string(exchanged) + " tricks" + tricks + " won " + std::to_string(won[1]) + " " +
               std::to_string(won[2]) + " " + std::to_string(won[3]) + " balance " + std::to_string(d.balance[1]) +
               " " + std::to_string(d.balance[2]) + " " + std::to_string(d.balance[3]) + " cards" + plays + " sheet " +
               std::to_string(d.sheet[1]) + " " + std::to_string(d.sheet[2]) + " " + std::to_string(d.sheet[3]);
    }
};

class PeerBlato : public PeerGame {
public:
    // blato-quick: a host whose turn time is 3 seconds and its clock's grace short
    // (kPeerQuickGrace), so that a silent person's seat runs out in seconds. blato-frozen: a player
    // whose program freezes at his first own card with the connection open: nothing it sends from
    // then on goes out, and the play step ends there. A seed other than 0 makes the host's deals
    // the same on every run.
    enum class Kind { Plain, Quick, Frozen };
    explicit PeerBlato(Kind kind = Kind::Plain, std::uint32_t seed = 0) : m_Kind(kind), m_Seed(seed) {}
    ~PeerBlato() override {
        if (m_View) m_Hold.Release(*m_View);
    }
    std::string LobbyTitle() const override { return "Sergeant Major (3-5-8)"; }
    std::string GameId() const override { return "Blato"; }
    std::string CreateCode() const override { return "358"; }
    void Use(PeerTable& t) override;
    Result Play(PeerTable& t, int deals, int seat, std::string& why) override;
    bool KnowsWatchers(PeerTable& t) override {
        const auto* g = dynamic_cast<const CBlato*>(t.View().CurrentGame());
        return g && g->m_WatchersPresent;
    }
    // The deal's result and the score sheet, read, before the user leaves.
    void AnswerBeforeLeave(CDialog& top) override {
        if (top.TemplateId() == CDlgRezultatBlato::IDD || top.TemplateId() == CDlgORezultat::IDD)
            top.ClickControl(IDOK);
    }

private:
    // Answers the game's own dialogs as a person would; true when one was up.
    static bool AnswerDialog(PeerTable& t, CDialog* top);
    static void Exchange(CBlato& g);
    // What play-blato has seen of the game, filled from the game's move log (kept beside the
    // game, which may outlive a step).
    std::shared_ptr<BlatoSeen> m_Blato;
    Kind m_Kind;
    std::uint32_t m_Seed;
    PeerHeldLink m_Hold; // the frozen player's connection
    CPlenvoView* m_View = nullptr;

public:
    // blato-late-card: a player whose first own card with another one allowed beside it is the last
    // allowed one (the host's time-out card is the first), and goes to the server only once the
    // host's time-out card for his seat has reached him, so that the server puts it after (held in
    // m_Hold).
    bool m_LateCard = false;

private:
    bool m_LateHeld = false;
    std::chrono::steady_clock::time_point m_HoldSince{};
};

void PeerBlato::Use(PeerTable& t) {
    // The program's own factory makes the game; a game of nine deals is a short one, played at
    // the quickest card flight, bids, cards and gathering the speed settings allow.
    platform::WriteProfileInt("Options", "blato_type", 9);
    platform::WriteProfileInt("Options", "Speed[1]", 200);
    platform::WriteProfileInt("Options", "Speed[2]", 10);
    platform::WriteProfileInt("Options", "Speed[3]", 10);
    platform::WriteProfileInt("Options", "Speed[4]", 5);
    t.View().RearmSpeedTimers();
    if (m_Seed != 0) rnd::Seed(m_Seed);
}

void PeerBlato::Exchange(CBlato& g) {
    // Two talon cards for the two lowest of the hand, then START pressed and released.
    for (int k = 1; k <= 2; ++k) {
        g.OnLButtonDown(Inside(g.m_TalonRect[U(k)]));
        g.OnLButtonDown(Inside(g.m_HandRect[U(k)]));
    }
    const CPoint start(g.m_ButtonPos.x + 1, g.m_ButtonPos.y + 1);
    g.OnLButtonDown(start);
    g.OnLButtonUp(start);
}

bool PeerBlato::AnswerDialog(PeerTable& t, CDialog* top) {
    if (!top) {
        t.NotReading();
        return false;
    }
    const int id = top->TemplateId();
    if (id == CDlgObiaviavaneBla::IDD) {
        // The first suit still open, else Pass.
        bool chosen = false;
        for (int k = CDlgObiaviavaneBla::IDC_CLUBS; k <= CDlgObiaviavaneBla::IDC_NO_TRUMP && !chosen; ++k)
            chosen = top->ClickControl(k);
        if (!chosen) top->ClickControl(IDOK);
        return true;
    }
    if (id == CBlatoGetCards::IDD) {
        // A suit in every row the surplus allows: the box names the seat to draw from.
        auto& box = static_cast<CBlatoGetCards&>(*top);
        for (int r = 1; r <= CBlatoGetCards::kRows; ++r)
            for (int c = 1; c <= 4; ++c)
                if (box.ClickControl(CBlatoGetCards::ColourId(r, c))) break;
        box.ClickControl(IDOK);
        return true;
    }
    if (auto* info = dynamic_cast<CINFO*>(top)) {
        std::printf("# notice: %s\n", info->m_Text.c_str());
        info->ClickControl(IDOK);
        return true;
    }
    if (id == CDlgRezultatBlato::IDD || id == CDlgORezultat::IDD) {
        // Read a moment, as a person would: a host that dealt again at once would cut the last
        // trick short on a client still showing it.
        if (t.HasRead(top)) top->ClickControl(IDOK);
        return true;
    }
    return true;
}

PeerGame::Result PeerBlato::Play(PeerTable& t, int deals, int seat, std::string& why) {
    if (deals < 1 || seat < 1 || seat > 3) return why = "play-blato takes DEALS >= 1 and SEAT 1..3", Result::Fail;
    auto* g = dynamic_cast<CBlato*>(t.View().CurrentGame());
    if (!g) return why = "no Sergeant Major table", Result::Wait;
    // A table joined again is a new game object (one not hooked yet): its deals are counted anew.
    if (!m_Blato || (m_Blato->game && !g->m_Log)) m_Blato = std::make_shared<BlatoSeen>();
    BlatoSeen& seen = *m_Blato;
    seen.seat = seat;
    if (seen.game != g || !g->m_Log) {
        seen.game = g;
        std::shared_ptr<BlatoSeen> keep = m_Blato;
        g->m_Log = [keep, g](const std::string& line) { keep->OnLog(*g, line); };
    }
    // The talon as dealt, once the deal lies on the table and before any exchange.
    if (seen.current.dealtTalon.empty() && !g->m_Dealing && (g->m_Phase == 2 || g->m_Phase == 3 || g->m_Phase == -15) &&
        g->m_BidStep != 2) {
        bool full = true;
        for (int slot = 1; slot <= 52; ++slot) full = full && g->m_Hand[U(slot)] > 0;
        if (full)
            for (int slot = 49; slot <= 52; ++slot)
                seen.current.dealtTalon.push_back(Plain(g->m_Hand[U(slot)], g->m_Contract));
    }
    const bool allDone = seen.done.size() >= static_cast<std::size_t>(deals);
    if (allDone) {
        for (; seen.printed < static_cast<std::size_t>(deals); ++seen.printed) t.Report(seen.Record(seen.printed));
        return Result::Done;
    }
    CDialog* top = PeerTopDialog();
    why = std::to_string(seen.done.size()) + " deal(s) played, deal number " + std::to_string(g->m_DealNumber) +
          ", phase " + std::to_string(g->m_Phase) + ", trick " + std::to_string(g->m_TricksPlayed) + ", turn " +
          std::to_string(g->m_SeatOnTurn) + ", dealer " + std::to_string(g->m_Dealer) +
          (g->m_Dealing ? ", dealing" : "") + (g->m_Moving ? ", moving" : "") +
          (top ? ", dialog " + std::to_string(top->TemplateId()) : "");
    if (m_Kind == Kind::Quick && g->m_TableCreator) {
        if (g->m_TurnLimit != 3) g->m_TurnLimit = g->m_TurnCountdown = 3;
        g->m_SeatClock.SetGrace(kPeerQuickGrace);
    }
    if (m_LateCard && m_Hold.Holding()) {
        const bool late = std::chrono::steady_clock::now() - m_HoldSince > std::chrono::seconds(40);
        if (!seen.ownTimeOut && !late) return why = "holding the own card", Result::Wait;
        m_Hold.Release(t.View());
        t.Report(seen.ownTimeOut ? "# let the own card go after the host's time-out card"
                                 : "# let the own card go without the host's time-out card");
    }
    if (AnswerDialog(t, top)) return Result::Wait;
    if (g->m_Watching) return Result::Wait;
    if (g->m_Phase == 4 && g->m_Dealer == 1 && g->m_ExchangeButtonActive && !g->m_Moving) {
        Exchange(*g);
        return Result::Wait;
    }
    const bool myCard = g->m_Phase == 5 && g->m_SeatOnTurn == 1 && g->m_TableCard[1] == 0 && !g->m_Moving &&
                        g->m_TrickWinner == 0 && g->m_TricksPlayed < 16;
    if (myCard && m_Kind == Kind::Frozen) {
        if (!m_Hold.Hold(t.View(), "")) return why = "no connection to hold", Result::Fail;
        m_View = &t.View();
        t.Report("# frozen at the own turn");
        return Result::Done;
    }
    if (myCard && t.endMidTurn && seen.done.size() + 1 >= static_cast<std::size_t>(deals)) {
        t.endMidTurn = false;
        t.Report("# stopped in the middle of his own turn");
        return Result::Done;
    }
    if (myCard && m_LateCard && !m_LateHeld) {
        int first = 0, last = 0;
        for (int slot = 1; slot <= 16 - g->m_TricksPlayed; ++slot)
            if (g->m_Hand[U(slot)] > 0 && g->IsValidCard(slot)) (first == 0 ? first : last) = slot;
        if (last != 0) {
            if (!m_Hold.Hold(t.View(), "$|l|")) return why = "no connection to hold", Result::Fail;
            m_View = &t.View();
            m_LateHeld = true;
            seen.ownTimeOut = false;
            m_HoldSince = std::chrono::steady_clock::now();
            t.Report("# holding the own card");
            g->OnLButtonDown(CPoint(g->m_HandRect[U(last)].left + 1, g->m_HandRect[U(last)].top + 1));
            return Result::Wait;
        }
    }
    if (myCard)
        for (int slot = 1; slot <= 16 - g->m_TricksPlayed; ++slot)
            if (g->m_Hand[U(slot)] > 0 && g->IsValidCard(slot)) {
                // A click on the card's visible strip, as the user plays it.
                g->OnLButtonDown(CPoint(g->m_HandRect[U(slot)].left + 1, g->m_HandRect[U(slot)].top + 1));
                break;
            }
    // The hostile lines go right after an own card whose next card is another seat's: the trick
    // still open, or taken by another seat (not the deal's last, after which the next deal may open
    // with an own card). The host's program makes that next card and drops what came early; the
    // others have the lines ahead of it. Every deal has such a card by its second trick (a seat
    // that plays last and takes the trick leads the next), however the cards lie; some deals have
    // no lead of the own. "{N}" is a card that seat N (in the own numbering) holds.
    const bool played = myCard && g->m_TableCard[1] != 0;
    const bool open = g->m_TableCard[2] == 0 || g->m_TableCard[3] == 0;
    const bool othersNext = open || (g->TrickTaker() != 1 && g->m_TricksPlayed < 15);
    if (played && othersNext && !t.afterLead.empty()) {
        for (std::string line : t.afterLead) {
            for (int seat = 1; seat <= 3; ++seat) {
                const std::string mark = "{" + std::to_string(seat) + "}";
                int card = 0;
                for (int k = (seat - 1) * 16 + 1; k <= seat * 16 && card == 0; ++k) card = std::max(g->m_Hand[U(k)], 0);
                for (std::size_t at; (at = line.find(mark)) != std::string::npos;)
                    line.replace(at, mark.size(), std::to_string(card));
            }
            t.View().SendGame(line);
        }
        t.afterLead.clear();
    }
    return Result::Wait;
}

const PeerGameRegistration kBlato{{"blato", "blato", [] { return std::make_unique<PeerBlato>(); }}};
const PeerGameRegistration kBlatoQuick{
    {"blato-quick", "blato", [] { return std::make_unique<PeerBlato>(PeerBlato::Kind::Quick); }}};
// Seed 28 deals first a deal in which the seat after the host leads no trick.
const PeerGameRegistration kBlatoSeeded{
    {"blato-seeded", "blato", [] { return std::make_unique<PeerBlato>(PeerBlato::Kind::Plain, 28u); }}};
const PeerGameRegistration kBlatoFrozen{
    {"blato-frozen", "blato", [] { return std::make_unique<PeerBlato>(PeerBlato::Kind::Frozen); }}};
const PeerGameRegistration kBlatoLateCard{{"blato-late-card", "blato", [] {
                                                 auto late = std::make_unique<PeerBlato>();
                                                 late->m_LateCard = true;
                                                 return late;
                                             }}};

} // namespace
