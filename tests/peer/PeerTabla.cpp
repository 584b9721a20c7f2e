// The peer at a backgammon table: the game class at a quick pace, and games played as a person plays
// them through the mouse (a click on the dice, then the first checker that may move dragged to its
// first target), with a record of the board after every completed roll in the table's numbering
// (the host's), which every side must agree on. The board is taken where the next roll begins, not
// at a tick of the runner: a blocked roll does not count as completed, so a side that looked only
// after the next roll had ended blocked would record its moves under the count before.
//   play-tabla N SEAT   N > 0: plays N games; N < 0: until -N rolls of the game are complete
// An after-lead line "$|l|*" goes out as a move of one of the host's checkers one pip on, written as
// the guest writes his own: legal-looking to a receiver that took it for the host's.
// Classic tables of other kinds of player (use-NAME):
//   tabla-leaver  "play-tabla -N 2" ends in the middle of his own roll once N rolls are complete
//                 (one move made, the rest of the dice not), so that the next step leaves there;
//   tabla-forger  "play-tabla -N 2" sends a roll of his own ("$|p|7") once N rolls are complete and
//                 his turn comes, which his own game never hears of, and goes silent;
//   tabla-quick   a host whose turn time is 3 seconds, its clock's grace short (kPeerQuickGrace)
//                 and its wait for a ready too (kPeerQuickWait), so that its clock of the guest
//                 runs out soon;
//   tabla-laggard at his first turn once 4 rolls are complete he waits, his own clock stopped,
//                 until the host's time-out roll for him reaches him; before his table reads it he
//                 rolls and moves by himself, so that both reach the host after its own roll (as
//                 over a slow line), and then plays on as the plain peer does.
#include <functional>
#include <map>
#include <memory>

#include "PeerGame.h"
#include "app/Random.h"
#include "app/YESNO.h"
#include "games/GameFactory.h"
#include "games/tabla/Tabla.h"
#include "platform/Dialog.h"
#include "platform/Profile.h"
#include "view/PlenvoView.h"

namespace {

// The table class of the program, watched where each roll begins, where a state is taken in and
// where a game ends.
class TablaPeerTable : public CTabla {
public:
    using CTabla::CTabla;
    std::function<void()> m_BeforeRoll, m_AfterState, m_AtEnd;
    // Before a message is read (its fields still in the buffer).
    std::function<void(const std::string& letter)> m_BeforeMessage;

    bool OnGameMessage(std::string letter) override {
        if (m_BeforeMessage) m_BeforeMessage(letter);
        return CTabla::OnGameMessage(letter);
    }

    void RollDice(int code) override {
        if (m_BeforeRoll) m_BeforeRoll();
        CTabla::RollDice(code);
    }
    void ApplyStagedState() override {
        CTabla::ApplyStagedState();
        if (m_AfterState) m_AfterState();
    }
    // Before the end's boxes, on the board the game ended with. A watcher's end runs no box, and the
    // host's next game may come in the same read as the last move: a look at a tick can miss it.
    void EndGame(int reason) override {
        if (!m_GameOver && !m_Retired && m_AtEnd) m_AtEnd();
        CTabla::EndGame(reason);
    }
};

class PeerTabla : public PeerGame {
public:
    enum class Kind { Plain, Leaver, Forger, Quick, Laggard };
    explicit PeerTabla(int variant, Kind kind = Kind::Plain) : m_Variant(variant), m_Kind(kind) {}
    std::string LobbyTitle() const override {
        static const char* const kTitles[] = {"Backgammon", "Backgammon - Tapa", "Backgammon - Gulbara",
                                              "Backgammon 3 in 1"};
        return kTitles[m_Variant];
    }
    std::string GameId() const override { return "Tabla"; }
    std::string CreateCode() const override {
        static const char* const kCodes[] = {"Ba1", "Ba2", "Ba3", "Ba31"};
        return kCodes[m_Variant];
    }
    ~PeerTabla() override {
        if (m_View) m_View->m_MakeOnlineGame = nullptr;
    }
    void Use(PeerTable& t) override {
        m_View = &t.View();
        t.View().m_MakeOnlineGame = [this, &t](const std::string& id,
                                               int arg) -> std::unique_ptr<CGameEntry> {
            if (id != "Tabla") return games::MakeOnlineGame(id, arg);
            auto table = std::make_unique<TablaPeerTable>(arg >= 0 && arg <= 3 ? arg : 0);
            TablaPeerTable* g = table.get();
            g->m_BeforeRoll = [this, &t, g] { BeforeRoll(t, *g); };
            // A state holds the rolls before it, perhaps a blocked one after the last completed.
            g->m_AfterState = [this, g] { m_Rolls = g->m_CompletedRolls; };
            g->m_AtEnd = [this, g] { GameEnded(*g); };
            if (m_Kind == Kind::Laggard)
                g->m_BeforeMessage = [this, &t, g](const std::string& letter) { Cross(t, *g, letter); };
            return table;
        };
        rnd::Seed(static_cast<std::uint32_t>(30 + m_Variant));
        platform::WriteProfileInt("Options", "Speed[2]", 10);
        platform::WriteProfileInt("Options", "Speed[3]", 10);
        platform::WriteProfileInt("Options", "Speed[4]", 5);
        t.View().RearmSpeedTimers();
    }
    Result Play(PeerTable& t, int games, int seat, std::string& why) override;
    bool KnowsWatchers(PeerTable& t) override {
        const auto* g = dynamic_cast<const CTabla*>(t.View().CurrentGame());
        return g && g->m_WatchersPresent;
    }
    void AnswerInMove(PeerTable& t, CDialog& top) override { t.AnswerOwnBox(&top); }

private:
    // The board in the table's numbering: per place the host's and the other seat's checkers.
    std::string Board(const CTabla& g) const;
    // A roll begins: the board is the one the rolls before it left.
    void BeforeRoll(PeerTable& t, const CTabla& g);
    // At the program's end of a game, on the board it ended with.
    void GameEnded(const CTabla& g);
    bool MoveOne(PeerTable& t, CTabla& g);
    // At the guest: "$|l|..." moving the host's checker one pip on in the host's frame, to a point
    // none of the guest's checkers holds; "" when there is none.
    std::string HostLikeMove(const CTabla& g) const;
    // The laggard's own roll and move, made as the host's time-out roll ("s") reaches him.
    void Cross(PeerTable& t, CTabla& g, const std::string& letter);

    int m_Variant;
    Kind m_Kind;
    CPlenvoView* m_View = nullptr;
    int m_Seat = 1;
    int m_Games = 0;                                     // games ended
    bool m_EndSeen = false;                              // the end of the current game is counted
    int m_Rolls = -1;                                    // the completed rolls last recorded
    int m_Settle = 0;                                    // ticks of the own turn before the roll
    std::map<std::pair<int, int>, std::string> m_Boards; // (game, rolls) -> board
    std::size_t m_Printed = 0;
    const CTabla* m_Hooked = nullptr;
    // The laggard: waiting for the host's time-out roll, and done with it.
    bool m_Lagging = false, m_Crossed = false;
    int m_OwnLimit = 0;
};

std::string PeerTabla::Board(const CTabla& g) const {
    std::array<std::array<int, 3>, tabla::kPlaces> n{};
    for (int c = 0; c < tabla::kCheckers; ++c) {
        int place = -1;
        for (int p = 0; p < tabla::kPlaces && place < 0; ++p)
            for (int r = 0; r < tabla::kRows && place < 0; ++r)
                for (int l = 0; l < tabla::kLayers && place < 0; ++l)
                    if (g.m_SlotPositions[p][r][l] == g.m_CheckerPos[static_cast<std::size_t>(c)]) place = p;
        if (place < 0) return {}; // no game laid out yet
        int owner = tabla::OwnerOf(c);
        if (m_Seat == 2) {
            owner = 3 - owner;
            place = g.MirrorPoint(place);
        }
        ++n[static_cast<std::size_t>(place)][static_cast<std::size_t>(owner)];
    }
    std::string s;
    for (int p = 0; p < tabla::kPlaces; ++p) {
        const auto& e = n[static_cast<std::size_t>(p)];
        if (e[1] || e[2])
            s += " " + std::to_string(p) + ":" + std::to_string(e[1]) + "/" + std::to_string(e[2]);
    }
    if (g.m_ThreeInOne) {
        const std::size_t host = m_Seat == 2 ? 1 : 0;
        s += " | match " + std::to_string(g.m_MatchScores[host]) + " " + std::to_string(g.m_MatchScores[1 - host]);
    }
    return s;
}

void PeerTabla::GameEnded(const CTabla& g) {
    if (m_EndSeen) return;
    m_EndSeen = true;
    ++m_Games;
    m_Boards[{m_Games, 999}] = Board(g);
    m_Rolls = -1;
}

void PeerTabla::BeforeRoll(PeerTable& t, const CTabla& g) {
    // A new game here while the last never ended: the program lost an end, which the tests refuse.
    if (g.m_CompletedRolls < m_Rolls && !m_EndSeen) {
        t.Report("# a game began before the last one ended");
        ++m_Games;
    }
    m_EndSeen = false;
    // The board as the last completed roll left it, taken where the next roll begins: a roll that
    // ends blocked completes none, and its moves belong to no record (at a side that looked later
    // they would stand under the last completed roll's count).
    if (g.m_CompletedRolls == m_Rolls) return;
    const std::string board = Board(g);
    if (board.empty()) return;
    m_Rolls = g.m_CompletedRolls;
    m_Boards[{m_Games + 1, m_Rolls}] = board;
    if (m_Rolls > 0 && m_Rolls % 5 == 0) t.Report("# rolls " + std::to_string(m_Rolls));
}

bool PeerTabla::MoveOne(PeerTable& t, CTabla& g) {
    CPlenvoView& view = t.View();
    if (!g.m_DiceRolled) {
        // A turn begins a few ticks before the roll, so that a watcher looks at the board the last
        // roll left before the next one comes.
        if (++m_Settle < 3) return false;
        m_Settle = 0;
        g.OnLButtonDown(&view, g.m_DiceCentres[0]);
        return g.m_DiceRolled;
    }
    for (int c = 0; c < 15; ++c) {
        if (!g.CanMoveChecker(c)) continue;
        g.OnLButtonDown(&view, g.m_CheckerDrawPos[static_cast<std::size_t>(c)]);
        if (g.m_SelectedChecker < 0 || g.m_nTargetsDistinctCount < 1) continue;
        int target = g.m_TargetsDistinct[0];
        if (target < 0 || target > 23) {
            g.OnMouseMove(&view, CPoint(60, 400)); // the bear-off corner drops at once
        } else {
            const CRect& r = g.m_PointRects[static_cast<std::size_t>(target)];
            const CPoint at((r.left + r.right) / 2, (r.top + r.bottom) / 2);
            g.OnMouseMove(&view, at);
            g.OnLButtonUp(&view, at);
        }
        return true;
    }
    return false;
}

std::string PeerTabla::HostLikeMove(const CTabla& g) const {
    // Here the host's checkers are 15..29; the receiver's frame is the mirror of this one.
    for (int c = 15; c < tabla::kCheckers; ++c) {
        const int at = g.GetCheckerPoint(c);
        if (at < 0 || at > 23) continue;
        const int hostAt = g.MirrorPoint(at);
        if (hostAt >= 23) continue;
        const int to = g.MirrorPoint(hostAt + 1);
        if (g.CountCheckers(to, 1) > 0) continue;
        return "$|l|" + std::to_string(c) + "|" + std::to_string(at) + "|" + std::to_string(to) + "|0|0";
    }
    return {};
}

void PeerTabla::Cross(PeerTable& t, CTabla& g, const std::string& letter) {
    // While he waits on turn with no roll, a roll reaching him for his own seat is the host's.
    if (!m_Lagging || letter != "s" || g.m_GameOver || g.m_SeatOnTurn != 1 || g.m_DiceRolled) return;
    m_Lagging = false;
    m_Crossed = true;
    g.m_TurnLimit = g.m_TurnCountdown = m_OwnLimit;
    g.OnLButtonDown(&t.View(), g.m_DiceCentres[0]);
    if (!g.m_DiceRolled) return t.Report("# crossing roll failed");
    const bool moved = MoveOne(t, g);
    t.Report(std::string("# crossed the host's time-out roll with a roll") + (moved ? " and a move" : ""));
}

PeerGame::Result PeerTabla::Play(PeerTable& t, int games, int seat, std::string& why) {
    m_Seat = seat == 2 ? 2 : 1;
    auto* g = dynamic_cast<CTabla*>(t.View().CurrentGame());
    if (!g) return why = "no backgammon table", Result::Wait;
    if (m_Hooked != g) {
        // A person who has played a game through wants the next one at the same table.
        m_Hooked = g;
        if (m_Kind == Kind::Quick) {
            g->SetTurnTime(3);
            g->m_SeatClock.SetGrace(kPeerQuickGrace);
            g->m_SeatClock.SetWaitBound(kPeerQuickWait);
        }
        g->m_RunDialog = [&t](CDialog& dialog) -> int {
            auto* ask = dynamic_cast<CYESNO*>(&dialog);
            if (ask && ask->m_Text == CMain::Tr("New Game")) {
                t.NoteBox(ask->m_Text);
                t.Report("# question (answered Yes): " + ask->m_Text);
                return IDOK;
            }
            return dialog.DoModal();
        };
    }
    CDialog* top = PeerTopDialog();
    const bool due = games < 0 && !g->m_GameOver && g->m_CompletedRolls >= -games;
    const bool ownTurn =
        !top && !g->m_Watching && !g->m_WaitingFlag && !g->m_GameOver && g->m_SeatOnTurn == 1;
    bool done = games > 0 ? m_Games >= games : due;
    if (m_Kind == Kind::Forger && due) {
        done = false;
        if (ownTurn && !g->m_DiceRolled) {
            t.View().SendGame("$|p|7");
            // His own game never rolled: it waits, and its clock with it.
            g->m_WaitingFlag = true;
            t.Report("# forged a roll");
            done = true;
        }
    }
    if (m_Kind == Kind::Laggard && !m_Crossed && !m_Lagging && ownTurn && !g->m_DiceRolled &&
        g->m_CompletedRolls >= 4) {
        // His own clock waits too: the host's runs out first.
        m_Lagging = true;
        m_OwnLimit = g->m_TurnLimit;
        g->m_TurnLimit = g->m_TurnCountdown = 1000000;
        t.Report("# lagging");
    }
    if (m_Lagging) return why = "waiting for the host's time-out roll", Result::Wait;
    if (m_Kind == Kind::Leaver && due) {
        done = false;
        if (ownTurn && g->m_DiceRolled && g->m_Moves != std::array<int, 4>{} && MoveOne(t, *g) &&
            g->m_SeatOnTurn == 1 && g->m_DiceRolled) {
            t.Report("# stopped in the middle of a roll");
            done = true;
        }
    }
    if (done && !top) {
        for (auto it = m_Boards.begin(); it != m_Boards.end(); ++it) {
            if (static_cast<std::size_t>(std::distance(m_Boards.begin(), it)) < m_Printed) continue;
            t.Report("record " + std::to_string(it->first.first) + " " + std::to_string(it->first.second) +
                     it->second);
        }
        m_Printed = m_Boards.size();
        return Result::Done;
    }
    why = std::to_string(m_Games) + " game(s) over, rolls " + std::to_string(g->m_CompletedRolls) +
          ", turn " + std::to_string(g->m_SeatOnTurn) + (g->m_DiceRolled ? ", rolled" : "") +
          (g->m_WaitingFlag ? ", waiting" : "") + (g->m_GameOver ? ", game over" : "") +
          (top ? ", dialog " + std::to_string(top->TemplateId()) : "");
    if (top || g->m_Watching || g->m_WaitingFlag || g->m_GameOver || g->m_SeatOnTurn != 1)
        return Result::Wait;
    const bool moved = MoveOne(t, *g);
    // The hostile lines once the own roll is over: the other seat is on turn then.
    if (moved && g->m_SeatOnTurn == 2 && !t.afterLead.empty()) {
        for (const std::string& line : t.afterLead) {
            const std::string text = line == "$|l|*" ? HostLikeMove(*g) : line;
            if (!text.empty()) t.View().SendGame(text);
        }
        t.afterLead.clear();
    }
    return Result::Wait;
}

const PeerGameRegistration kTablaClassic{{"tabla", "tabla", [] { return std::make_unique<PeerTabla>(0); }}};
const PeerGameRegistration kTablaTapa{{"tabla-tapa", "tabla", [] { return std::make_unique<PeerTabla>(1); }}};
const PeerGameRegistration kTablaGulbara{
    {"tabla-gulbara", "tabla", [] { return std::make_unique<PeerTabla>(2); }}};
const PeerGameRegistration kTablaMatch{{"tabla31", "tabla", [] { return std::make_unique<PeerTabla>(3); }}};
const PeerGameRegistration kTablaLeaver{
    {"tabla-leaver", "tabla", [] { return std::make_unique<PeerTabla>(0, PeerTabla::Kind::Leaver); }}};
const PeerGameRegistration kTablaForger{
    {"tabla-forger", "tabla", [] { return std::make_unique<PeerTabla>(0, PeerTabla::Kind::Forger); }}};
const PeerGameRegistration kTablaLaggard{
    {"tabla-laggard", "tabla", [] { return std::make_unique<PeerTabla>(0, PeerTabla::Kind::Laggard); }}};
const PeerGameRegistration kTablaQuick{
    {"tabla-quick", "tabla", [] { return std::make_unique<PeerTabla>(0, PeerTabla::Kind::Quick); }}};

} // namespace
