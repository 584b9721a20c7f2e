// The peer at a domino table (two players, or the four-player table the server keeps): the game
// class at a quick pace, and deals played as a person plays them, by dragging the first tile that
// fits onto the line (drawing and passing are the table's own). It records what it saw in the
// table's numbering (the host's): after every lay or draw the line, each hand and the boneyard's
// size, keyed by the deal and the number of its moves; at each deal end the scores.
//   play-domino N SEAT   N > 0: until N deals are over; N < 0: until a deal has had -N moves;
//                        N = 0: until someone says "recorded" in the chat (the table plays on for
//                        those who came later)
//   record DEAL MOVES L <line> | <hand> / <hand> ... | B <boneyard>
//   record DEAL 998 scores <score> ...   record DEAL 999 winner <seat>     (not at a watcher)
// An after-lead line goes out right after the peer's own lay (another seat on turn). Two name a move
// of the moment and wait for it: "$|l|*", a lay of a tile that fits for the seat on turn, and
// "$|k|!", a draw of a boneyard tile once neither the seat on turn nor this seat can lay (legal
// for this seat as soon as the other has drawn). A "~" line goes out on the own turn while a tile
// fits, before the lay (SendOnTurn). With "end-mid-turn" the play step ends, once it is over, on
// the peer's own turn before its lay, so that the next step leaves there.
// Two-player tables of other kinds of player (use-NAME):
//   domino2-forger  "play-domino -N 2" lays a fitting tile of his own ("$|l|i|e") once a deal has had
//                   N moves and his turn comes, which his own game never hears of, and goes silent;
//   domino2-quick   a host whose turn time is 3 seconds, its clock's grace short (kPeerQuickGrace)
//                   and its wait for a ready too (kPeerQuickWait), so that its clock of the guest
//                   runs out soon;
//   domino2-holder  a host that keeps its first deal-end box open until a second watcher has come
//                   (or 20 s passed), so that he comes at the deal's end;
//   domino2-late-last  a player whose first lay of his last tile goes to the server only once the
//                   host's time-out move for his seat has reached him, so that the server puts it
//                   after; "play-domino N 2" plays until N deals are over after it.
#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "PeerGame.h"
#include "app/OK.h"
#include "app/Random.h"
#include "app/YESNO.h"
#include "games/GameFactory.h"
#include "games/domino/Domino.h"
#include "online/ChatBar.h"
#include "platform/Dialog.h"
#include "platform/Profile.h"
#include "view/PlenvoView.h"

namespace {

using table::U;

std::string DominoPeerTile(int a, int b) {
    return std::to_string(a) + std::to_string(b);
}

bool DominoPeerFits(const CDomino& g, int a, int b) {
    return a == g.m_nLeftEnd || b == g.m_nLeftEnd || a == g.m_nRightEnd || b == g.m_nRightEnd;
}

// The program's two-player table, with the letters it received told to the peer.
class DominoPeerTable : public CDomino2Players {
public:
    explicit DominoPeerTable(int set) : CDomino2Players(set) {}
    std::function<void(const std::string& letter)> received;
    bool OnGameMessage(std::string letter) override {
        const std::string seen = letter;
        const bool done = CDomino2Players::OnGameMessage(std::move(letter));
        if (received) received(seen);
        return done;
    }
};

class PeerDomino : public PeerGame {
public:
    enum class Kind { Plain, Forger, Quick, Holder, LateLast };
    explicit PeerDomino(int seats, Kind kind = Kind::Plain) : m_Seats(seats), m_Kind(kind) {}
    ~PeerDomino() override {
        if (!m_View) return;
        m_View->m_MakeOnlineGame = nullptr;
        m_Hold.Release(*m_View);
    }
    std::string LobbyTitle() const override { return m_Seats == 4 ? "Domino 4 Players" : "Domino 2 Players"; }
    std::string GameId() const override { return m_Seats == 4 ? "Domino4" : "Domino2"; }
    std::string CreateCode() const override { return m_Seats == 4 ? "CDo4" : "CDo2"; }
    void Use(PeerTable& t) override {
        t.View().m_MakeOnlineGame = nullptr;
        if (m_Kind == Kind::LateLast) {
            m_View = &t.View();
            t.View().m_MakeOnlineGame = [this](const std::string& id, int arg) -> std::unique_ptr<CGameEntry> {
                if (id != "Domino2") return games::MakeOnlineGame(id, arg);
                auto table = std::make_unique<DominoPeerTable>(arg == 1 ? 1 : 0);
                table->received = [this](const std::string& letter) {
                    if (m_Hold.Holding() && (letter == "u" || letter == "v" || letter == "w")) m_TimeOutSeen = true;
                };
                return table;
            };
        }
        rnd::Seed(static_cast<std::uint32_t>(40 + m_Seats));
        // The computer lays every 150 ms (Speed[3] in steps of 150 ms).
        platform::WriteProfileInt("Options", "Speed[2]", 5);
        platform::WriteProfileInt("Options", "Speed[3]", 1);
        platform::WriteProfileInt("Options", "Speed[4]", 5);
        t.View().RearmSpeedTimers();
    }
    Result Play(PeerTable& t, int deals, int seat, std::string& why) override;
    bool KnowsWatchers(PeerTable& t) override {
        const auto* g = dynamic_cast<const CDomino*>(t.View().CurrentGame());
        return g && g->m_bWatchersPresent;
    }
    void AnswerInMove(PeerTable& t, CDialog& top) override { t.AnswerOwnBox(&top); }
    bool HoldsBox(PeerTable& t, CDialog& top) override;

private:
    // The table is dealt (line and hands) and whole.
    static bool Dealt(const CDomino& g) { return g.m_nLineCount >= 1 && g.TableConsistent(); }
    // The deal is over: a hand is empty, or nothing fits and the boneyard is empty (read without
    // marking the hands).
    static bool Over(const CDomino& g);
    // Lays and draws of the deal so far (the start tile counts as one): the line and what left the
    // boneyard after the deal.
    static int Moves(const CDomino& g) {
        const int dealtBoneyard = domino::SetSize(g.m_nPipRange) - domino::kDealtTiles * g.m_PlayerCount - 1;
        return g.m_nLineCount + dealtBoneyard - g.m_nBoneyardCount;
    }
    // The own seat index s in the table's numbering.
    int TableSeat(const CDomino& g, int s) const {
        const int n = std::max(g.m_PlayerCount, 1);
        return (s + m_Seat - 1) % n;
    }
    std::string Snapshot(const CDomino& g) const;
    void Track(PeerTable& t, const CDomino& g);
    void Hook(PeerTable& t, CDomino& g);
    void DealOver();
    // The deal's winner and the match scores, in the table's numbering.
    void Scored(PeerTable& t, const CDomino& g);
    bool LayOne(PeerTable& t, CDomino& g);
    // Neither the seat on turn nor seat 0 can lay, and the boneyard holds a draw for each.
    static bool DrawIsNearlyDue(const CDomino& g);
    // The after-lead line as it goes out ("" when it names nothing).
    std::string Hostile(const CDomino& g, const std::string& line) const;
    // The "~" lines go out on this seat's own turn while it holds a tile that fits, before its lay:
    // "~$|k|*" a draw of a boneyard tile, "~$|m|" a pass, each refused for the tile that fits.
    void SendOnTurn(PeerTable& t, const CDomino& g);

    int m_Seats;
    Kind m_Kind;
    int m_Seat = 1;
    int m_Deal = 0;         // deals seen, the current one included
    int m_Over = 0;         // deals seen to their end (or past it)
    bool m_DealOver = true; // the current deal is counted as over
    int m_Last = -1;        // moves at the last record of the deal
    std::string m_LastSeen, m_LastLine;
    int m_MostMoves = 0;
    int m_Scored = 0; // the deal whose scores are recorded
    const CDomino* m_Hooked = nullptr;
    // The holder's deal-end box, while it is held.
    bool m_Held = false;
    const CDialog* m_Holding = nullptr;
    std::chrono::steady_clock::time_point m_HeldSince{};
    // The late last tile: held once, until the host's time-out move came; the deals over then.
    CPlenvoView* m_View = nullptr;
    PeerHeldLink m_Hold;
    bool m_LastHeld = false, m_TimeOutSeen = false;
    int m_OverAtRelease = -1;
    std::chrono::steady_clock::time_point m_HoldSince{};
};

bool PeerDomino::HoldsBox(PeerTable& t, CDialog& top) {
    if (&top != m_Holding) return false;
    const CChatBar* bar = t.View().ChatBar();
    const bool came = bar && bar->m_lstWatchers.IsWindow() && bar->m_lstWatchers.GetCount() >= 2;
    const bool late = std::chrono::steady_clock::now() - m_HeldSince > std::chrono::seconds(20);
    if (came) t.Report("# a watcher came while the deal-end box was held");
    if (late) t.Report("# no watcher came while the deal-end box was held");
    return !came && !late;
}

bool PeerDomino::Over(const CDomino& g) {
    bool fits = false;
    for (int s = 0; s < g.m_PlayerCount && s < domino::kSeats; ++s) {
        if (g.m_nHandCount[U(s)] == 0) return true;
        for (int i = 0; i < g.m_nHandCount[U(s)]; ++i)
            fits = fits || DominoPeerFits(g, g.m_Hand[U(s)][U(i)].a, g.m_Hand[U(s)][U(i)].b);
    }
    return !fits && g.m_nBoneyardCount == 0;
}

std::string PeerDomino::Snapshot(const CDomino& g) const {
    std::string s = "L";
    for (int k = 0; k < g.m_nLineCount; ++k)
        s += " " + DominoPeerTile(g.m_Line[U(k)].a, g.m_Line[U(k)].b);
    s += " |";
    const int n = g.m_PlayerCount;
    std::vector<std::string> hands(U(n));
    for (int i = 0; i < n && i < domino::kSeats; ++i) {
        std::string h;
        for (int k = 0; k < g.m_nHandCount[U(i)]; ++k) {
            const domino::HandTile& tile = g.m_Hand[U(i)][U(k)];
            h += " " + DominoPeerTile(std::min(tile.a, tile.b), std::max(tile.a, tile.b));
        }
        hands[U(TableSeat(g, i))] = h;
    }
    for (int i = 0; i < n; ++i)
        s += (i ? " /" : "") + hands[U(i)];
    return s + " | B " + std::to_string(g.m_nBoneyardCount);
}

void PeerDomino::DealOver() {
    if (m_DealOver) return;
    m_DealOver = true;
    ++m_Over;
}

void PeerDomino::Scored(PeerTable& t, const CDomino& g) {
    std::vector<int> scores(U(g.m_PlayerCount));
    for (int s = 0; s < g.m_PlayerCount && s < domino::kSeats; ++s)
        scores[U(TableSeat(g, s))] = g.m_nScore[U(s)];
    std::string line = "record " + std::to_string(m_Deal) + " 998 scores";
    for (const int score : scores)
        line += " " + std::to_string(score);
    t.Report(line);
    const int w = g.m_nLastDealWinner;
    t.Report("record " + std::to_string(m_Deal) + " 999 winner " +
             (w >= 0 && w < g.m_PlayerCount ? std::to_string(TableSeat(g, w)) : "none"));
    DealOver();
}

void PeerDomino::Track(PeerTable& t, const CDomino& g) {
    if (!Dealt(g)) return;
    const std::string seen = Snapshot(g);
    if (seen == m_LastSeen) return;
    const int moves = Moves(g);
    const std::string line = seen.substr(0, seen.find(" |"));
    // A new deal: fewer moves than before, or as many and another line (a pass changes nothing
    // that is recorded, a watcher's new host the seats' numbering only).
    if (moves < m_Last || (moves == m_Last && line != m_LastLine) || m_Deal == 0) {
        if (m_Deal > 0) DealOver();
        ++m_Deal;
        m_DealOver = false;
        t.Report("# deal " + std::to_string(m_Deal));
    }
    m_LastSeen = seen;
    m_LastLine = line;
    m_Last = moves;
    m_MostMoves = std::max(m_MostMoves, moves);
    t.Report("record " + std::to_string(m_Deal) + " " + std::to_string(moves) + " " + seen);
    // A player's deal is over with its scores (the deal end's box); a watcher has no box.
    if (g.m_Watching && Over(g)) DealOver();
}

void PeerDomino::Hook(PeerTable& t, CDomino& g) {
    if (m_Hooked == &g) return;
    m_Hooked = &g;
    // The deal end's boxes, the seat questions and notices, answered as a person would: yes to a
    // new game and to a person for a computer's seat, no to the ignore list.
    g.m_RunDialog = [this, &t, &g](CDialog& dialog) -> int {
        if (auto* ok = dynamic_cast<COK*>(&dialog)) {
            if (g.m_bScoring && !g.m_Watching && m_Scored != m_Deal) {
                m_Scored = m_Deal;
                Track(t, g);
                Scored(t, g);
            }
            if (m_Kind == Kind::Holder && g.m_bScoring && g.m_TableCreator && !m_Held) {
                // Left open for the runner's ticks, which close it once the watcher has come.
                m_Held = true;
                m_Holding = &dialog;
                m_HeldSince = std::chrono::steady_clock::now();
                t.Report("# holding the deal-end box");
                const int r = dialog.DoModal();
                m_Holding = nullptr;
                return r;
            }
            t.NoteBox(ok->m_Text);
            t.Report("# box: " + ok->m_Text);
            return IDOK;
        }
        if (auto* ask = dynamic_cast<CYESNO*>(&dialog)) {
            t.NoteBox(ask->m_Text);
            const bool yes =
                ask->m_Text.find(CMain::Tr("New Game")) != std::string::npos ||
                ask->m_Text.find(CMain::Tr("Would you like to replace the computer")) != std::string::npos;
            t.Report(std::string("# question (answered ") + (yes ? "Yes" : "No") + "): " + ask->m_Text);
            return yes ? IDOK : IDCANCEL;
        }
        return dialog.DoModal();
    };
}

bool PeerDomino::LayOne(PeerTable& t, CDomino& g) {
    CPlenvoView& view = t.View();
    const int before = g.m_nHandCount[0];
    for (int i = 0; i < before; ++i) {
        if (!g.CanPlayTileAt(0, i, domino::kLeftEnd) && !g.CanPlayTileAt(0, i, domino::kRightEnd)) continue;
        const CPoint at = g.m_HomePos[0][U(i)];
        g.OnLButtonDown(&view, CPoint(at.x + domino::kTileWidth / 2, at.y + domino::kTileHeight / 2));
        if (g.m_nDragTile != i) return false;
        // Dropped in the middle of the table: the nearer end that fits takes it.
        const CPoint drop(domino::kTableWidth / 2, 250);
        g.OnMouseMove(&view, drop);
        g.OnLButtonUp(&view, drop);
        return g.m_nHandCount[0] == before - 1;
    }
    return false;
}

bool PeerDomino::DrawIsNearlyDue(const CDomino& g) {
    const int seat = g.m_SeatOnTurn;
    if (seat <= 0 || seat >= g.m_PlayerCount || g.m_nBoneyardCount < 2 || Over(g)) return false;
    for (const int s : {0, seat})
        for (int i = 0; i < g.m_nHandCount[U(s)]; ++i)
            if (DominoPeerFits(g, g.m_Hand[U(s)][U(i)].a, g.m_Hand[U(s)][U(i)].b)) return false;
    return true;
}

std::string PeerDomino::Hostile(const CDomino& g, const std::string& line) const {
    const int seat = g.m_SeatOnTurn;
    if (line == "$|l|*") {
        if (seat <= 0 || seat >= g.m_PlayerCount) return {};
        for (int i = 0; i < g.m_nHandCount[U(seat)]; ++i) {
            const domino::HandTile& tile = g.m_Hand[U(seat)][U(i)];
            if (tile.a == g.m_nLeftEnd || tile.b == g.m_nLeftEnd) return "$|l|" + std::to_string(i) + "|1";
            if (tile.a == g.m_nRightEnd || tile.b == g.m_nRightEnd) return "$|l|" + std::to_string(i) + "|2";
        }
        return {};
    }
    if (line == "$|k|*") {
        if (g.m_nBoneyardCount <= 0) return {};
        const domino::TileFace& tile = g.m_Boneyard[U(g.m_nBoneyardCount - 1)];
        return "$|k|" + std::to_string(tile.a) + "|" + std::to_string(tile.b);
    }
    return line;
}

void PeerDomino::SendOnTurn(PeerTable& t, const CDomino& g) {
    bool fits = false;
    for (int i = 0; i < g.m_nHandCount[0]; ++i)
        fits = fits || DominoPeerFits(g, g.m_Hand[0][U(i)].a, g.m_Hand[0][U(i)].b);
    if (!fits || g.m_nBoneyardCount <= 0) return;
    std::vector<std::string> waiting;
    int sent = 0;
    for (const std::string& line : t.afterLead) {
        if (line.empty() || line[0] != '~') {
            waiting.push_back(line);
            continue;
        }
        std::string text = line.substr(1);
        if (text == "$|k|*") {
            const domino::TileFace& tile = g.m_Boneyard[U(g.m_nBoneyardCount - 1)];
            text = "$|k|" + std::to_string(tile.a) + "|" + std::to_string(tile.b);
        }
        t.View().SendGame(text);
        ++sent;
    }
    t.afterLead = waiting;
    if (sent > 0) t.Report("# hostile on-turn messages " + std::to_string(sent));
}

PeerGame::Result PeerDomino::Play(PeerTable& t, int deals, int seat, std::string& why) {
    m_Seat = std::max(seat, 1);
    auto* g = dynamic_cast<CDomino*>(t.View().CurrentGame());
    if (!g) return why = "no domino table", deals == 0 && t.ChatRecorded() ? Result::Done : Result::Wait;
    Hook(t, *g);
    Track(t, *g);
    CDialog* top = PeerTopDialog();
    if (m_Hold.Holding()) {
        const bool late = std::chrono::steady_clock::now() - m_HoldSince > std::chrono::seconds(40);
        if (!m_TimeOutSeen && !late) return why = "holding the own last tile", Result::Wait;
        m_Hold.Release(t.View());
        m_OverAtRelease = m_Over;
        t.Report(m_TimeOutSeen ? "# let the own last tile go after the host's time-out move"
                               : "# let the own last tile go without the host's time-out move");
    }
    const bool done = m_Kind == Kind::LateLast ? m_OverAtRelease >= 0 && m_Over >= m_OverAtRelease + deals
                      : deals > 0              ? m_Over >= deals
                      : deals < 0              ? m_MostMoves >= -deals
                                               : t.ChatRecorded();
    why = std::to_string(m_Over) + " deal(s) over, deal " + std::to_string(m_Deal) + " moves " +
          std::to_string(m_Last) + ", turn " + std::to_string(g->m_SeatOnTurn) + ", hands " +
          std::to_string(g->m_nHandCount[0]) + "/" + std::to_string(g->m_nHandCount[1]) + ", boneyard " +
          std::to_string(g->m_nBoneyardCount) + (g->m_TableCreator ? ", host" : "") +
          (g->m_Watching ? ", watching" : "") + (top ? ", dialog " + std::to_string(top->TemplateId()) : "");
    if (m_Kind == Kind::Quick && g->m_TableCreator) {
        if (g->m_TurnLimit != 3) g->m_TurnLimit = g->m_TurnCountdown = 3;
        g->m_SeatClock.SetGrace(kPeerQuickGrace);
        g->m_SeatClock.SetWaitBound(kPeerQuickWait);
    }
    const bool ownTurn =
        !top && !g->m_Watching && g->m_SeatOnTurn == 0 && Dealt(*g) && !Over(*g) && !g->m_bScoring;
    bool fits = false;
    for (int i = 0; ownTurn && i < g->m_nHandCount[0]; ++i)
        fits = fits || DominoPeerFits(*g, g->m_Hand[0][U(i)].a, g->m_Hand[0][U(i)].b);
    if (m_Kind == Kind::Forger && deals < 0 && done) {
        if (!ownTurn || !fits) return Result::Wait;
        for (int i = 0; i < g->m_nHandCount[0]; ++i)
            for (int end = domino::kLeftEnd; end <= domino::kRightEnd; ++end) {
                if (!g->CanPlayTileAt(0, i, end)) continue;
                t.View().SendGame("$|l|" + std::to_string(i) + "|" + std::to_string(end));
                // His own game never laid it: it waits for ever, and its clock with it.
                g->m_SeatOnTurn = -1;
                t.Report("# forged a lay");
                return Result::Done;
            }
        return Result::Wait;
    }
    if (done && t.endMidTurn && ownTurn && fits) {
        t.endMidTurn = false;
        t.Report("# stopped in the middle of his own turn");
        return Result::Done;
    }
    if (done && !top && !t.endMidTurn) return Result::Done;
    if (!ownTurn) return Result::Wait;
    SendOnTurn(t, *g);
    if (m_Kind == Kind::LateLast && !m_LastHeld && fits && g->m_nHandCount[0] == 1) {
        m_LastHeld = true;
        if (m_Hold.Hold(t.View(), "$|l|")) {
            m_TimeOutSeen = false;
            m_HoldSince = std::chrono::steady_clock::now();
            t.Report("# holding the own last tile");
        }
    }
    if (!LayOne(t, *g)) return Result::Wait;
    Track(t, *g);
    if (g->m_SeatOnTurn != 0 && !t.afterLead.empty()) {
        // A line that names a move of the moment waits for it: "$|l|*" for a fitting tile of the
        // seat on turn, "$|k|!" for neither the seat on turn nor this one to have one while the
        // boneyard holds two, so that the next draw of the seat on turn makes this seat's draw due:
        // a receiver that drew for its own seat before reading it would take it.
        std::vector<std::string> waiting;
        int sent = 0;
        for (const std::string& line : t.afterLead) {
            if (!line.empty() && line[0] == '~') {
                waiting.push_back(line);
                continue;
            }
            const bool early = line == "$|k|!";
            const std::string text =
                early ? (DrawIsNearlyDue(*g) ? Hostile(*g, "$|k|*") : "") : Hostile(*g, line);
            if (text.empty()) {
                waiting.push_back(line);
                continue;
            }
            t.View().SendGame(text);
            if (early) t.Report("# hostile draw before its turn: " + text);
            ++sent;
        }
        if (sent > 0) t.Report("# hostile messages " + std::to_string(sent));
        t.afterLead = waiting;
    }
    return Result::Wait;
}

const PeerGameRegistration kDominoTwo{{"domino2", "domino", [] { return std::make_unique<PeerDomino>(2); }}};
const PeerGameRegistration kDominoFour{{"domino4", "domino", [] { return std::make_unique<PeerDomino>(4); }}};
const PeerGameRegistration kDominoForger{
    {"domino2-forger", "domino", [] { return std::make_unique<PeerDomino>(2, PeerDomino::Kind::Forger); }}};
const PeerGameRegistration kDominoHolder{
    {"domino2-holder", "domino", [] { return std::make_unique<PeerDomino>(2, PeerDomino::Kind::Holder); }}};
const PeerGameRegistration kDominoLateLast{
    {"domino2-late-last", "domino", [] { return std::make_unique<PeerDomino>(2, PeerDomino::Kind::LateLast); }}};
const PeerGameRegistration kDominoQuick{
    {"domino2-quick", "domino", [] { return std::make_unique<PeerDomino>(2, PeerDomino::Kind::Quick); }}};

} // namespace
