// Belote for the peer (four, three and two players): the game class for its tables at a quick
// speed, and play-belote, which bids clubs when nothing stands (else passes), plays the first card
// the rules allow and records each deal's contract, doubles, trick winners and score. Under
// use-belote-hostile (four players) the player also sends, in the turns of the two seats after
// his, bids, cards, Belotes and announcements as if they were his, and the host's own letters.
// Other kinds of player at four (use-NAME):
//   belote-quick    a host whose turn time is 3 seconds and its clock's grace short (kPeerQuickGrace),
//                   so that its clock of a person runs out soon;
//   belote-frozen   a player whose program freezes at his first turn with the connection open: from
//                   then on nothing it sends leaves (play-belote ends there);
//   belote-unready  a player whose score line and ready after a deal never leave;
//   belote-late-card a player whose first card that is not the first the rules allow (the last
//                   allowed, at his first turn with two or more) goes to the server only once the
//                   host's time-out card for his seat has come (or after 20 seconds).
#include <algorithm>
#include <array>
#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "PeerGame.h"
#include "online/OnlineLink.h"
#include "dialogs/DlgDetails.h"
#include "dialogs/DlgORezultat.h"
#include "dialogs/DlgRezultat.h"
#include "dialogs/DlgRezultatB2P.h"
#include "dialogs/DlgRezultatB3P.h"
#include "games/belote/Belot2Players.h"
#include "games/belote/Belot3Players.h"
#include "games/belote/Belot4Players.h"
#include "platform/Dialog.h"
#include "platform/Profile.h"
#include "view/PlenvoView.h"

namespace {

// A connection that keeps what the own program sends while `held` says so, and drops it.
class BeloteSilentLink : public COnlineLink {
public:
    std::function<bool(const std::string& bytes)> held;
    bool Put(CPlenvoView& view) {
        COnlineLink* link = view.OnlineLink();
        if (!link || link == this) return false;
        m_inner = link;
        view.SetOnlineLink(this);
        return true;
    }
    void Remove(CPlenvoView& view) {
        if (m_inner && view.OnlineLink() == this) view.SetOnlineLink(m_inner);
        m_inner = nullptr;
    }
    bool On() const { return m_inner != nullptr; }
    std::string& ReceiveBuffer() override { return m_inner->ReceiveBuffer(); }
    bool Send(const std::string& bytes) override { return (held && held(bytes)) || m_inner->Send(bytes); }

private:
    COnlineLink* m_inner = nullptr;
};

class PeerBelote : public PeerGame {
public:
    enum class Kind { Plain, Hostile, Quick, Frozen, Unready, LateCard };
    explicit PeerBelote(int seats, Kind kind = Kind::Plain)
        : m_seats(seats), m_hostile(kind == Kind::Hostile), m_Kind(kind) {}
    ~PeerBelote() override {
        if (m_View) {
            m_Silent.Remove(*m_View);
            m_Hold.Release(*m_View);
        }
    }
    std::string LobbyTitle() const override { return "Belote " + std::to_string(m_seats) + " Players"; }
    std::string GameId() const override { return "Belot" + std::to_string(m_seats); }
    std::string CreateCode() const override { return "B" + std::to_string(m_seats); }

    void Use(PeerTable& t) override {
        m_View = &t.View();
        // The peer's own factory, for a program that does not make the game for its tables itself.
        t.View().m_MakeOnlineGame = [](const std::string& id, int) -> std::unique_ptr<CGameEntry> {
            if (id == "Belot4") return std::make_unique<CBelot4Players>();
            if (id == "Belot3") return std::make_unique<CBelot3Players>();
            if (id == "Belot2") return std::make_unique<CBelot2Players>();
            return nullptr;
        };
        // The quickest bids, cards and gathering the speed settings allow.
        platform::WriteProfileInt("Options", "Speed[2]", 10);
        platform::WriteProfileInt("Options", "Speed[3]", 10);
        platform::WriteProfileInt("Options", "Speed[4]", 5);
        t.View().RearmSpeedTimers();
    }

    bool KnowsWatchers(PeerTable& t) override {
        const auto* g = dynamic_cast<const CBelot*>(t.View().CurrentGame());
        return g && g->m_Watchers;
    }

    void AnswerInMove(PeerTable& t, CDialog& top) override {
        // A card played may ask about its Belote or the announcements: a person answers, or the
        // table waits out the turn.
        if (!t.AnswerOwnBox(&top) && top.TemplateId() == CAnnouncement::IDD) top.ClickControl(IDOK);
    }

    void AnswerBeforeLeave(CDialog& top) override {
        // The table's own deal may have begun: its bidding box is answered first.
        if (top.TemplateId() == CDlgNaddavane::IDD) top.ClickControl(CDlgNaddavane::IDC_PASS);
    }

    Result Play(PeerTable& t, int deals, int seat, std::string& why) override;

private:
    // What play-belote saw of each deal (by deal number), in the table's numbering.
    struct DealRecord {
        int contract = 0, doubled = 0, redoubled = 0;
        std::array<int, 9> winners{}; // 1..8
    };
    // Out of turn: the moves a seated person can send, in the turns of the two seats after his.
    void SendHostileMoves(PeerTable& t, const CBelot& g);
    int m_seats;
    bool m_hostile;
    Kind m_Kind;
    CPlenvoView* m_View = nullptr;
    BeloteSilentLink m_Silent;
    // The late card: held once, until the host's time-out card for the seat took its place.
    PeerHeldLink m_Hold;
    bool m_LateDone = false;
    int m_LateCard = 0;
    std::chrono::steady_clock::time_point m_HoldSince{};
    // Plays seat 1's card of the slot as a person does at each table.
    static void PlayOwn(CBelot& g, int slot);
    std::string m_lastHostileTurn;
    std::map<int, DealRecord> m_deals;
};

void PeerBelote::SendHostileMoves(PeerTable& t, const CBelot& g) {
    // Only once this client has taken every move it has received: else the table may be further on
    // than it shows.
    if (g.m_Watching || g.m_DealFirstPending || g.m_DealRestPending || g.m_Moving || g.HasMessage() ||
        g.HasMessage2())
        return;
    // Each card would stand for the seat on turn, were it taken from the wrong client, and never
    // for this player, should it reach the others late, in his own turn: once he has played to the
    // trick, a card only the seats after him still hold, with a Belote of this trick and the
    // announcements (his next turn is in another trick). A bid any seat might make could be his.
    const bool bidding = g.m_Phase == 2 && (g.m_Bidder == 2 || g.m_Bidder == 3);
    const bool playing = g.m_Phase == 5 && g.m_TrickWinner == 0 && g.m_Trick < 8 && g.m_TableCard[1] != 0 &&
                         (g.m_SeatOnTurn == 2 || g.m_SeatOnTurn == 3);
    if (!bidding && !playing) return;
    const int onTurn = bidding ? g.m_Bidder : g.m_SeatOnTurn;
    const std::string turn = std::to_string(g.m_DealSerial) + "/" + std::to_string(g.m_Phase) + "/" +
                             std::to_string(g.m_Trick) + "/" + std::to_string(onTurn) + "/" +
                             std::to_string(g.m_Passes) + "/" + std::to_string(g.m_Contract);
    if (turn == m_lastHostileTurn) return;
    m_lastHostileTurn = turn;
    std::vector<std::string> moves = {"$|k|1", "$|q|2|0"};
    if (bidding) {
        // A redouble of nothing, while nothing stands: refused whoever is to bid.
        if (g.m_Contract == 0) moves.push_back("$|m|8");
    } else {
        moves.push_back("$|p|" + std::to_string(g.m_Trick));
        moves.push_back("$|r|0");
        moves.push_back("$|r|1");
        moves.push_back("$|l|" + std::to_string(8 - g.m_Trick));
    }
    for (const std::string& m : moves) t.View().SendGame(m);
    t.Report("# hostile moves in the turn of seat " + std::to_string(onTurn));
}

PeerGame::Result PeerBelote::Play(PeerTable& t, int deals, int seat, std::string& why) {
    const int n = m_seats;
    auto* g = dynamic_cast<CBelot*>(t.View().CurrentGame());
    if (!g) return why = "no Belote table", Result::Wait;
    if (m_Kind == Kind::Quick && g->m_TableCreator) {
        if (g->m_TurnLimit != 3) g->m_TurnLimit = g->m_TurnCountdown = 3;
        g->m_SeatClock.SetGrace(kPeerQuickGrace);
    }
    if (m_Kind == Kind::Unready && !m_Silent.On() && m_Silent.Put(t.View())) {
        m_Silent.held = [](const std::string& bytes) {
            return bytes.rfind("X|", 0) == 0 || bytes.rfind("R|", 0) == 0;
        };
        t.Report("# the own score lines and readies held");
    }
    const auto table = [seat, n](int x) { return x > 0 ? (x - 1 + seat - 1) % n + 1 : 0; };
    const auto& rows = g->m_DlgResult.m_nScores;
    int scored = 0;
    while (scored < CDlgORezultat::kSlots && rows[0][scored] > CDlgORezultat::kEmpty) ++scored;
    DealRecord& d = m_deals[scored + 1];
    if (m_hostile && scored < deals) SendHostileMoves(t, *g);
    if (g->m_Contract > 0 && g->m_Phase >= 4) {
        d.contract = g->m_Contract;
        d.doubled = table(g->m_DoubledBy);
        d.redoubled = table(g->m_RedoubledBy);
    }
    for (int k = 1; k <= 8; ++k)
        if (g->m_TrickWinnerOf[static_cast<std::size_t>(k)])
            d.winners[static_cast<std::size_t>(k)] = table(g->m_TrickWinnerOf[static_cast<std::size_t>(k)]);
    CDialog* top = PeerTopDialog();
    const int topId = top ? top->TemplateId() : 0;
    const bool dealDialog = topId == CAnnouncement::IDD || topId == CDlgRezultat::IDD || topId == CDlgRezultatB3P::IDD ||
                            topId == CDlgRezultatB2P::IDD || topId == CDlgDetails::IDD || topId == CDlgORezultat::IDD;
    // A deal's result stays up a moment, as a person would read it.
    const bool resultDialog = dealDialog && topId != CAnnouncement::IDD;
    if (!resultDialog) t.NotReading();
    const bool read = !resultDialog || t.HasRead(top);
    if (scored >= deals && dealDialog) {
        // The host sends the deal's score to the watchers once its own sheet is closed.
        if (read) top->ClickControl(IDOK);
        return why = "closing the deal's result", Result::Wait;
    }
    if (scored >= deals) {
        for (int k = 1; k <= deals; ++k) {
            const DealRecord& r = m_deals[k];
            std::string line = "record " + std::to_string(k) + " contract " + std::to_string(r.contract) + " doubled " +
                               std::to_string(r.doubled) + " redoubled " + std::to_string(r.redoubled) + " tricks";
            for (int i = 1; i <= 8; ++i) line += " " + std::to_string(r.winners[static_cast<std::size_t>(i)]);
            line += " score";
            if (n == 4) {
                // Team 1 of an even seat is the table's team 2.
                const int a = rows[seat % 2 ? 0 : 1][k - 1], b = rows[seat % 2 ? 1 : 0][k - 1];
                line += " " + std::to_string(a) + " : " + std::to_string(b);
            } else {
                // Each seat's own score, in the table's seat order.
                for (int i = 1; i <= n; ++i)
                    line += (i > 1 ? " : " : " ") + std::to_string(rows[belot::RotateSeat(i, seat, n) - 1][k - 1]);
            }
            t.Report(line);
        }
        return Result::Done;
    }
    why = std::to_string(scored) + " deal(s) scored, phase " + std::to_string(g->m_Phase) + ", trick " +
          std::to_string(g->m_Trick) + ", turn " + std::to_string(g->m_SeatOnTurn) +
          (g->m_DealFirstPending || g->m_DealRestPending ? ", dealing" : "") + (g->m_Moving ? ", moving" : "") +
          (top ? ", dialog " + std::to_string(topId) : "");
    const bool myCard = !g->m_Watching && g->m_Phase == 5 && g->m_SeatOnTurn == 1 && g->m_TableCard[1] == 0 &&
                        !g->m_Moving && g->m_TrickWinner == 0 && !g->m_DealFirstPending && !g->m_DealRestPending;
    if (m_Kind == Kind::LateCard && m_Hold.Holding()) {
        const bool late = std::chrono::steady_clock::now() - m_HoldSince > std::chrono::seconds(20);
        if (g->m_VoidOwnCards == 0 && !late) return why = "holding the own card", Result::Wait;
        m_Hold.Release(t.View());
        m_LateDone = true;
        t.Report(late ? "# let the own card go late" : "# let the own card go after the host's time-out card");
        if (std::count(g->m_Hand.begin() + 1, g->m_Hand.begin() + 9, m_LateCard) == 1)
            t.Report("# the own card is back in the hand");
    }
    if (m_Kind == Kind::Frozen && (topId == CDlgNaddavane::IDD || myCard) && m_Silent.Put(t.View())) {
        m_Silent.held = [](const std::string&) { return true; };
        t.Report("# frozen at the own first turn");
        return Result::Done;
    }
    if (top) {
        if (topId == CDlgNaddavane::IDD) {
            // A contract for the deal: clubs when none stands, else pass.
            auto& box = static_cast<CDlgNaddavane&>(*top);
            box.ClickControl(box.m_nCurrentContract == 0 ? CDlgNaddavane::IDC_CLUB : CDlgNaddavane::IDC_PASS);
        } else if (dealDialog && read) {
            top->ClickControl(IDOK);
        }
        return Result::Wait;
    }
    if (!myCard) return Result::Wait;
    int allowed = 0, first = 0, last = 0;
    for (int slot = 1; slot <= 8; ++slot)
        if (g->m_Hand[static_cast<std::size_t>(slot)] && g->IsValidCard(slot)) {
            ++allowed;
            if (!first) first = slot;
            last = slot;
        }
    if (m_Kind == Kind::LateCard && !m_LateDone && !m_Hold.Holding() && allowed >= 2 &&
        m_Hold.Hold(t.View(), "$|l|")) {
        // The last card the rules allow: the host's time-out card is the first.
        m_HoldSince = std::chrono::steady_clock::now();
        m_LateCard = g->m_Hand[static_cast<std::size_t>(last)];
        t.Report("# holding the own card");
        PlayOwn(*g, last);
        return Result::Wait;
    }
    if (first) PlayOwn(*g, first);
    return Result::Wait;
}

void PeerBelote::PlayOwn(CBelot& g, int slot) {
    if (auto* four = dynamic_cast<CBelot4Players*>(&g)) four->PlayOwnCardOnline(slot);
    else if (auto* three = dynamic_cast<CBelot3Players*>(&g)) three->PlayPlayerCard(slot);
    else if (auto* two = dynamic_cast<CBelot2Players*>(&g)) two->SendLocalCard(slot);
}

const PeerGameRegistration kBelote4{{"belote", "belote", [] { return std::make_unique<PeerBelote>(4); }}};
const PeerGameRegistration kBelote4Hostile{
    {"belote-hostile", "belote", [] { return std::make_unique<PeerBelote>(4, PeerBelote::Kind::Hostile); }}};
const PeerGameRegistration kBelote4Quick{
    {"belote-quick", "belote", [] { return std::make_unique<PeerBelote>(4, PeerBelote::Kind::Quick); }}};
const PeerGameRegistration kBelote4Frozen{
    {"belote-frozen", "belote", [] { return std::make_unique<PeerBelote>(4, PeerBelote::Kind::Frozen); }}};
const PeerGameRegistration kBelote4Unready{
    {"belote-unready", "belote", [] { return std::make_unique<PeerBelote>(4, PeerBelote::Kind::Unready); }}};
const PeerGameRegistration kBelote4LateCard{
    {"belote-late-card", "belote", [] { return std::make_unique<PeerBelote>(4, PeerBelote::Kind::LateCard); }}};
const PeerGameRegistration kBelote3{{"belote3", "belote", [] { return std::make_unique<PeerBelote>(3); }}};
const PeerGameRegistration kBelote2{{"belote2", "belote", [] { return std::make_unique<PeerBelote>(2); }}};

} // namespace
