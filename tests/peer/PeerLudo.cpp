// The peer at a Ludo table: the game class at a quick pace, and the own seat played as a person
// plays it with the mouse (a click on the own die, a movable piece pressed, dragged and released on
// the square its throw reaches). It records what it saw in the table's numbering (the host's): after
// every throw and every move the die, the seat on turn and the sixteen position codes, and at each
// game end the winner and the four places.
//   play-ludo N SEAT   N > 0: until N games are over; N < 0: until -N throws and moves were seen;
//                      N = 0: until someone says "recorded" in the chat; after end-mid-turn it
//                      then goes on to its own next throw that a piece can use, and ends before
//                      the move
//   record GAME K T <die> <seat> | <codes of player 1> / <player 2> / <player 3> / <player 4>
//   record GAME K M <die> <seat> | ...        (a move: the die it used, the seat on turn after it)
//   record GAME K E <winner> | <place of player 1> <2> <3> <4>
//   record GAME K S                           (the table taken in again: what came before it is in it)
// A side that comes to a running table records from the state it was given on. The table's own
// steps, its received messages and the mouse are watched one call at a time, so nothing is missed
// between two ticks of the runner; a throw that lapsed and came again the same is one record.
// An after-lead line goes out right after the peer's own move (another seat on turn); "@" in it is
// the seat on turn, "#" a piece of the own that stands on the track (in the sender's numbering).
// use-ludo-forger: "play-ludo -N SEAT" sends a throw of his own ("$|o|3") once N throws and moves
// were seen and his turn comes, which his own game never hears of, and goes silent: its play step
// ends at once, and his table neither throws nor moves for him again, not even at his own time-outs.
// use-ludo-quick: a host whose turn time is 3 seconds, its clock's grace short (kPeerQuickGrace) and
// its wait for a ready too (kPeerQuickWait), so that its clock of a person runs out soon.
// use-ludo-laggard: at his first turn with a piece of his own on the track he waits, his own clock
// stopped, until the host's time-out throw for him reaches him; before his table reads it he throws
// and moves by himself, so that both reach the host after its own throw (as over a slow line), and
// then plays on as the plain peer does.
#include <algorithm>
#include <array>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "PeerGame.h"
#include "app/INFO.h"
#include "app/OK.h"
#include "app/Random.h"
#include "app/YESNO.h"
#include "games/GameFactory.h"
#include "games/nssc/NSSC.h"
#include "online/ChatBar.h"
#include "platform/Dialog.h"
#include "platform/Profile.h"
#include "view/PlenvoView.h"

namespace {

using table::U;

// The table class of the program with every entry point watched: after each call the peer looks
// at what it changed.
class LudoPeerTable : public CNSSC {
public:
    std::function<void(const std::string& letter)> m_AfterCall;
    // Before a message is read (its fields still in the buffer).
    std::function<void(const std::string& letter)> m_BeforeMessage;

    bool OnGameMessage(std::string letter) override {
        if (m_BeforeMessage) m_BeforeMessage(letter);
        const bool done = CNSSC::OnGameMessage(letter);
        After(done ? letter : std::string());
        return done;
    }
    void PlayStep() override {
        CNSSC::PlayStep();
        After("");
    }
    void GameFlowStep() override {
        CNSSC::GameFlowStep();
        After("");
    }
    void TurnClockTick() override {
        CNSSC::TurnClockTick();
        After("");
    }
    void OnLButtonDown(CGameHost* view, CPoint p) override {
        CNSSC::OnLButtonDown(view, p);
        After("");
    }
    void OnLButtonUp(CGameHost* view, CPoint p) override {
        CNSSC::OnLButtonUp(view, p);
        After("");
    }
    void OnLButtonDblClk(CPoint p) override {
        CNSSC::OnLButtonDblClk(p);
        After("");
    }

private:
    void After(const std::string& letter) {
        if (m_AfterCall) m_AfterCall(letter);
    }
};

// What a call may have changed.
struct LudoPeerSeen {
    int pos[nssc::kPlayers + 1][nssc::kPieces + 1] = {};
    int lastThrow = 0, seat = 0;
    bool pending = false;
    bool operator==(const LudoPeerSeen&) const = default;
    bool SamePieces(const LudoPeerSeen& o) const {
        for (int p = 1; p <= nssc::kPlayers; ++p)
            for (int k = 1; k <= nssc::kPieces; ++k)
                if (pos[p][k] != o.pos[p][k]) return false;
        return true;
    }
    bool AllInYards() const {
        for (int p = 1; p <= nssc::kPlayers; ++p)
            for (int k = 1; k <= nssc::kPieces; ++k)
                if (!nssc::InYard(pos[p][k])) return false;
        return true;
    }
};

class PeerLudo : public PeerGame {
public:
    enum class Kind { Plain, Forger, Quick, Laggard };
    explicit PeerLudo(Kind kind = Kind::Plain) : m_Kind(kind) {}
    std::string LobbyTitle() const override { return "Ludo"; }
    std::string GameId() const override { return "NSSC"; }
    std::string CreateCode() const override { return "Ludo"; }
    ~PeerLudo() override {
        if (m_View) m_View->m_MakeOnlineGame = nullptr;
    }
    void Use(PeerTable& t) override {
        // The program's own class, watched call by call from its making on (a program without it
        // has no Ludo table).
        m_Registered = dynamic_cast<CNSSC*>(games::MakeOnlineGame("NSSC", 0).get()) != nullptr;
        m_View = &t.View();
        t.View().m_MakeOnlineGame = [this, &t](const std::string& id,
                                               int arg) -> std::unique_ptr<CGameEntry> {
            if (id != "NSSC" || !m_Registered) return games::MakeOnlineGame(id, arg);
            auto table = std::make_unique<LudoPeerTable>();
            Hook(t, *table);
            return table;
        };
        rnd::Seed(33u);
        // The play step as often as the timers go (Speed[3] in tenths, at the peer's pace); every
        // throw by a click.
        platform::WriteProfileInt("Options", "Speed[3]", 1);
        platform::WriteProfileInt("Options", "automatic_td", 0);
        t.View().RearmSpeedTimers();
    }
    Result Play(PeerTable& t, int games, int seat, std::string& why) override;
    bool KnowsWatchers(PeerTable& t) override {
        const auto* g = dynamic_cast<const CNSSC*>(t.View().CurrentGame());
        return g && g->m_bWatchersPresent;
    }
    void AnswerInMove(PeerTable& t, CDialog& top) override { t.AnswerOwnBox(&top); }
    // The host gives a person a computer's seat in the middle of another person's turn, once that
    // person's throws or moves came since the request: the new player's state holds those, and what
    // the host takes after it follows it. Meanwhile the host plays its own turns. With no other
    // person seated it gives the seat at once.
    bool HoldsBox(PeerTable& t, CDialog& top) override;

private:
    static LudoPeerSeen Look(const CNSSC& g) {
        LudoPeerSeen s;
        for (int p = 1; p <= nssc::kPlayers; ++p)
            for (int k = 1; k <= nssc::kPieces; ++k)
                s.pos[p][k] = g.m_pos[p][k];
        s.lastThrow = g.m_lastThrow;
        s.seat = g.m_SeatOnTurn;
        s.pending = g.m_throwPending;
        return s;
    }
    // The local seat or player s in the table's numbering.
    int TableSeat(int s) const { return (s + m_Seat - 2 + 2 * nssc::kPlayers) % nssc::kPlayers + 1; }
    // A local player's code in the table's numbering.
    int TableCode(int c, int player) const {
        if (nssc::OnTrack(c)) return (c + nssc::StartSquare(m_Seat)) % nssc::kTrack;
        if (nssc::InHome(c) || nssc::InYard(c)) return c + 10 * (TableSeat(player) - player);
        return c;
    }
    std::string Pieces(const LudoPeerSeen& s) const;
    void Emit(PeerTable& t, const std::string& body);
    void Watch(PeerTable& t, CNSSC& g, const std::string& letter);
    void Hook(PeerTable& t, LudoPeerTable& g);
    // The game is over: the winner and the places, once a game.
    void GameEnd(PeerTable& t, CNSSC& g);
    bool ThrowByClick(PeerTable& t, CNSSC& g, std::string& why);
    bool MoveByDrag(PeerTable& t, CNSSC& g, std::string& why);
    // Where piece k of player 1 goes with the pending throw; false when nowhere.
    static bool Target(const CNSSC& g, int k, CPoint& at);
    std::string Hostile(const CNSSC& g, const std::string& line) const;
    // The host's box or question on a seat for a person in a game: read while HoldsBox says so.
    static bool HeldSeatBox(const CNSSC& g, const std::string& text) {
        return g.m_TableCreator && g.m_Phase == 1 &&
               text.find(CMain::Tr("Would you like to replace the computer")) != std::string::npos;
    }
    int HoldSeatBox(CDialog& dialog) {
        m_Held.Hold(&dialog, m_Events);
        const int answer = dialog.DoModal();
        if (m_Held.Holds(&dialog)) m_Held.Clear();
        return answer;
    }

    bool m_Registered = false;
    Kind m_Kind = Kind::Plain;
    CPlenvoView* m_View = nullptr;
    int m_Seat = 1;
    bool m_Synced = false; // a start or a state was taken in: from here on the table is the host's
    LudoPeerSeen m_Last;
    std::string m_LastBody;
    int m_Game = 0;
    int m_InGame = 0; // records of the current game
    int m_Events = 0; // throws and moves seen
    int m_Over = 0;   // games seen to their end
    bool m_Ended = false;
    int m_Moves = 0; // own moves made
    const CNSSC* m_Hooked = nullptr;
    PeerHeldSeatBox m_Held; // the host's seat box or question, read while HoldsBox says so
    // The laggard: waiting for the host's time-out throw, and done with it.
    bool m_Lagging = false, m_Crossed = false;
    int m_OwnLimit = 0;
    // The laggard's own throw and move, made as the host's time-out throw reaches him.
    void Cross(PeerTable& t, CNSSC& g, const std::string& letter);
};

// How long the host reads the seat question at most, waiting for another person's throw or move.
constexpr int kLudoPeerHoldMs = 8000;

bool PeerLudo::HoldsBox(PeerTable& t, CDialog& top) {
    const auto* g = dynamic_cast<const CNSSC*>(t.View().CurrentGame());
    if (!g || !m_Held.Holds(&top)) return false;
    const int turn = g->m_SeatOnTurn;
    const bool personOnTurn = g->m_Phase == 1 && nssc::IsPlayer(turn) && turn != 1 && g->m_SeatPerson[U(turn)];
    // With no other person at the table no turn of his comes to wait for.
    bool otherPerson = false;
    for (int s = 2; s <= nssc::kPlayers; ++s)
        otherPerson = otherPerson || g->m_SeatPerson[U(s)];
    return m_Held.KeepsUp(t, top, m_Events, personOnTurn, otherPerson ? kLudoPeerHoldMs : 0);
}

std::string PeerLudo::Pieces(const LudoPeerSeen& s) const {
    std::array<std::string, nssc::kPlayers + 1> players;
    for (int p = 1; p <= nssc::kPlayers; ++p) {
        std::string codes;
        for (int k = 1; k <= nssc::kPieces; ++k)
            codes += (k > 1 ? " " : "") + std::to_string(TableCode(s.pos[p][k], p));
        players[U(TableSeat(p))] = codes;
    }
    std::string text;
    for (int p = 1; p <= nssc::kPlayers; ++p)
        text += (p > 1 ? " / " : "") + players[U(p)];
    return text;
}

void PeerLudo::Emit(PeerTable& t, const std::string& body) {
    if (body == m_LastBody) return;
    m_LastBody = body;
    ++m_InGame;
    if (body[0] == 'T' || body[0] == 'M') ++m_Events;
    t.Report("record " + std::to_string(m_Game) + " " + std::to_string(m_InGame) + " " + body);
}

void PeerLudo::GameEnd(PeerTable& t, CNSSC& g) {
    if (m_Ended) return;
    int winner = 0;
    for (int p = 1; p <= nssc::kPlayers; ++p)
        if (g.HasFinished(p)) winner = p;
    if (winner == 0) return;
    m_Ended = true;
    ++m_Over;
    std::array<int, nssc::kPlayers + 1> places{};
    for (int p = 1; p <= nssc::kPlayers; ++p)
        places[U(TableSeat(p))] = g.GetPlace(p);
    std::string body = "E " + std::to_string(TableSeat(winner)) + " |";
    for (int p = 1; p <= nssc::kPlayers; ++p)
        body += " " + std::to_string(places[U(p)]);
    Emit(t, body);
}

void PeerLudo::Watch(PeerTable& t, CNSSC& g, const std::string& letter) {
    const LudoPeerSeen now = Look(g);
    // The records begin at a start ("b"), at a whole table given to a watcher ("v") or a seat
    // taker ("w"), taken as it stands, or at the host's first step (its table is its own).
    const bool state = letter == "v" || letter == "w" || letter == "x";
    if (state && m_Synced) {
        // The table again (a watcher's new host, in its numbering): the game goes on from it.
        t.Report("# state taken in again");
        m_Last = now;
        Emit(t, "S");
        return;
    }
    if (state || (!m_Synced && (letter == "b" || (g.m_TableCreator && g.m_Phase == 1)))) {
        m_Synced = true;
        ++m_Game;
        m_InGame = 0;
        m_Ended = false;
        m_LastBody.clear();
        t.Report("# game " + std::to_string(m_Game) + (state ? " (taken in from a state)" : ""));
        m_Last = now;
        if (now.pending)
            Emit(t, "T " + std::to_string(now.lastThrow) + " " + std::to_string(TableSeat(now.seat)) + " | " +
                        Pieces(now));
        GameEnd(t, g);
        return;
    }
    if (!m_Synced || now == m_Last) return;
    const LudoPeerSeen before = m_Last;
    m_Last = now;
    if (now.AllInYards() && !before.AllInYards()) {
        // The next game: every piece back in its yard.
        ++m_Game;
        m_InGame = 0;
        m_Ended = false;
        m_LastBody.clear();
        t.Report("# game " + std::to_string(m_Game));
    } else if (!now.SamePieces(before)) {
        // A move; when a throw followed it within the same call, the die it used was the one before.
        const int die = now.pending ? before.lastThrow : now.lastThrow;
        Emit(t, "M " + std::to_string(die) + " " + std::to_string(TableSeat(now.seat)) + " | " + Pieces(now));
        GameEnd(t, g);
    }
    if (now.pending)
        Emit(t, "T " + std::to_string(now.lastThrow) + " " + std::to_string(TableSeat(now.seat)) + " | " +
                    Pieces(now));
}

void PeerLudo::Hook(PeerTable& t, LudoPeerTable& g) {
    if (m_Hooked == &g) return;
    m_Hooked = &g;
    g.m_AfterCall = [this, &t, &g](const std::string& letter) { Watch(t, g, letter); };
    if (m_Kind == Kind::Laggard)
        g.m_BeforeMessage = [this, &t, &g](const std::string& letter) { Cross(t, g, letter); };
    // The boxes and questions of the game, answered as a person would: yes to a new game and to a
    // person for a computer's seat, no to the ignore list.
    g.m_RunDialog = [this, &t, &g](CDialog& dialog) -> int {
        // A box of the game end comes up inside the winning move: its state first.
        Watch(t, g, "");
        if (auto* ok = dynamic_cast<COK*>(&dialog); ok && HeldSeatBox(g, ok->m_Text)) {
            t.NoteBox(ok->m_Text);
            return HoldSeatBox(dialog);
        }
        if (auto* ok = dynamic_cast<COK*>(&dialog)) {
            t.NoteBox(ok->m_Text);
            t.Report("# box: " + ok->m_Text);
            return IDOK;
        }
        if (auto* info = dynamic_cast<CINFO*>(&dialog)) {
            t.NoteBox(info->m_Text);
            t.Report("# notice: " + info->m_Text);
            return IDOK;
        }
        if (auto* ask = dynamic_cast<CYESNO*>(&dialog)) {
            t.NoteBox(ask->m_Text);
            if (HeldSeatBox(g, ask->m_Text)) return HoldSeatBox(dialog);
            const bool yes =
                ask->m_Text.find(CMain::Tr("New Game")) != std::string::npos ||
                ask->m_Text.find(CMain::Tr("Would you like to replace the computer")) != std::string::npos;
            t.Report(std::string("# question (answered ") + (yes ? "Yes" : "No") + "): " + ask->m_Text);
            return yes ? IDOK : IDCANCEL;
        }
        return dialog.DoModal();
    };
}

bool PeerLudo::ThrowByClick(PeerTable& t, CNSSC& g, std::string& why) {
    const CPoint die = g.m_dicePoint[1];
    g.OnLButtonDown(&t.View(), die);
    g.OnLButtonUp(&t.View(), die);
    if (!g.m_throwPending && g.m_SeatOnTurn == 1 && g.m_Phase == 1) {
        why = "a click on the die at (" + std::to_string(die.x) + ", " + std::to_string(die.y) +
              ") threw nothing";
        return false;
    }
    return true;
}

bool PeerLudo::Target(const CNSSC& g, int k, CPoint& at) {
    const int c = g.m_pos[1][k], v = g.m_dieValue;
    int slot = 0;
    if (nssc::InYard(c)) {
        if (v != 6) return false;
        at = g.m_trackPoint[0];
        return true;
    }
    if (nssc::OnTrack(c)) {
        if (c + v < nssc::kTrack) {
            at = g.m_trackPoint[U(c + v)];
            return true;
        }
        slot = c + v - 55;
    } else {
        slot = c % 10 + v;
    }
    if (slot < 1 || slot > 6) return false;
    if (slot < 6) {
        at = g.m_homePoint[1][slot];
        return true;
    }
    for (int s = 6; s <= 9; ++s)
        if (!g.m_finishTaken[1][s]) {
            at = g.m_homePoint[1][s];
            return true;
        }
    return false;
}

bool PeerLudo::MoveByDrag(PeerTable& t, CNSSC& g, std::string& why) {
    CPlenvoView& view = t.View();
    // The computer's choice when it names a movable piece, else the first one.
    int piece = g.ChoosePiece(1);
    if (piece < 1 || piece > nssc::kPieces || !g.CanMovePiece(1, piece)) {
        piece = 0;
        for (int k = 1; k <= nssc::kPieces && piece == 0; ++k)
            if (g.CanMovePiece(1, k)) piece = k;
    }
    CPoint to;
    if (piece == 0 || !Target(g, piece, to)) return why = "no piece to move", false;
    const CPoint from = g.m_piecePoint[1][piece];
    g.OnLButtonDown(&view, from);
    if (g.m_draggedPiece == 0) {
        why = "piece " + std::to_string(piece) + " at (" + std::to_string(from.x) + ", " +
              std::to_string(from.y) + ") was not picked up";
        return false;
    }
    g.OnMouseMove(&view, CPoint((from.x + to.x) / 2, (from.y + to.y) / 2));
    g.OnMouseMove(&view, to);
    g.OnLButtonUp(&view, to);
    if (g.m_throwPending && g.m_SeatOnTurn == 1 && g.m_Phase == 1) {
        why = "piece " + std::to_string(piece) + " dropped at (" + std::to_string(to.x) + ", " +
              std::to_string(to.y) + ") did not move";
        return false;
    }
    ++m_Moves;
    return true;
}

std::string PeerLudo::Hostile(const CNSSC& g, const std::string& line) const {
    std::string text = line;
    for (std::size_t at = text.find('@'); at != std::string::npos; at = text.find('@'))
        text.replace(at, 1, std::to_string(g.m_SeatOnTurn));
    for (std::size_t at = text.find('#'); at != std::string::npos; at = text.find('#')) {
        int piece = 0;
        for (int k = 1; k <= nssc::kPieces && piece == 0; ++k)
            if (nssc::OnTrack(g.m_pos[1][k])) piece = k;
        if (piece == 0) return {};
        text.replace(at, 1, std::to_string(piece));
    }
    return text;
}

void PeerLudo::Cross(PeerTable& t, CNSSC& g, const std::string& letter) {
    // While he waits on turn with no throw, a throw reaching him is the host's for him.
    if (!m_Lagging || letter != "e" || g.m_Phase != 1 || g.m_SeatOnTurn != 1 || g.m_throwPending) return;
    m_Lagging = false;
    m_Crossed = true;
    g.m_TurnLimit = g.m_TurnCountdown = m_OwnLimit;
    std::string why;
    if (!ThrowByClick(t, g, why)) return t.Report("# crossing throw failed: " + why);
    const bool moves = g.m_throwPending && g.m_SeatOnTurn == 1 && g.HasMovablePiece(1);
    if (moves && !MoveByDrag(t, g, why)) return t.Report("# crossing move failed: " + why);
    t.Report(std::string("# crossed the host's time-out throw with a throw") + (moves ? " and a move" : ""));
}

PeerGame::Result PeerLudo::Play(PeerTable& t, int games, int seat, std::string& why) {
    m_Seat = std::clamp(seat, 1, nssc::kPlayers);
    if (!m_Registered) return why = "the program has no Ludo table", Result::Fail;
    auto* g = dynamic_cast<LudoPeerTable*>(t.View().CurrentGame());
    if (!g) return why = "no Ludo table", games == 0 && t.ChatRecorded() ? Result::Done : Result::Wait;
    if (m_Kind == Kind::Quick && g->m_TurnLimit != 3) {
        g->m_TurnLimit = 3;
        g->m_TurnCountdown = std::min(g->m_TurnCountdown, 3);
    }
    if (m_Kind == Kind::Quick) {
        g->m_SeatClock.SetGrace(kPeerQuickGrace);
        g->m_SeatClock.SetWaitBound(kPeerQuickWait);
    }
    CDialog* top = PeerTopDialog();
    if (m_Kind == Kind::Forger && games < 0 && m_Events >= -games && !top && m_Synced && !g->m_Watching &&
        g->m_Phase == 1 && g->m_SeatOnTurn == 1 && !g->m_throwPending && g->m_draggedPiece == 0) {
        t.View().SendGame("$|o|3");
        // His own game never threw: it waits, and its clock with it.
        g->m_TurnLimit = g->m_TurnCountdown = 1000000;
        t.Report("# forged a throw");
        return Result::Done;
    }
    if (m_Kind == Kind::Laggard && !m_Crossed && !m_Lagging && !top && m_Synced && !g->m_Watching &&
        g->m_Phase == 1 && g->m_SeatOnTurn == 1 && !g->m_throwPending && g->m_draggedPiece == 0) {
        bool onTrack = false;
        for (int k = 1; k <= nssc::kPieces; ++k)
            onTrack = onTrack || nssc::OnTrack(g->m_pos[1][k]);
        if (onTrack) {
            // His own clock waits too: the host's runs out first.
            m_Lagging = true;
            m_OwnLimit = g->m_TurnLimit;
            g->m_TurnLimit = g->m_TurnCountdown = 1000000;
            t.Report("# lagging");
        }
    }
    if (m_Lagging) return why = "waiting for the host's time-out throw", Result::Wait;
    const bool done = games > 0   ? m_Over >= games
                      : games < 0 ? m_Events >= -games
                                  : t.ChatRecorded();
    why = std::to_string(m_Over) + " game(s) over, game " + std::to_string(m_Game) + " record " +
          std::to_string(m_InGame) + ", " + std::to_string(m_Events) + " seen, phase " +
          std::to_string(g->m_Phase) + ", turn " + std::to_string(g->m_SeatOnTurn) + ", die " +
          std::to_string(g->m_dieValue) + (g->m_TableCreator ? ", host" : "") +
          (g->m_Watching ? ", watching" : "") + (top ? ", dialog " + std::to_string(top->TemplateId()) : "");
    if (done && !top && !t.endMidTurn && m_Kind != Kind::Forger) {
        t.Report("# own moves " + std::to_string(m_Moves));
        return Result::Done;
    }
    if ((top && !m_Held.Holds(top)) || g->m_Watching || !m_Synced || g->m_SeatOnTurn != 1 ||
        g->m_Phase != 1 || g->m_draggedPiece != 0)
        return Result::Wait;
    std::string failed;
    if (!g->m_throwPending && !ThrowByClick(t, *g, failed)) return why = failed, Result::Fail;
    // A throw no piece can use lapses at the table's next step; one that can is moved at once.
    if (!g->m_throwPending || g->m_SeatOnTurn != 1 || g->m_Phase != 1 || !g->HasMovablePiece(1))
        return Result::Wait;
    if (done && t.endMidTurn) {
        // Thrown, the move not made: the step after this one leaves the table here.
        t.endMidTurn = false;
        t.Report("# own moves " + std::to_string(m_Moves));
        t.Report("# ended in the own turn, a " + std::to_string(g->m_dieValue) + " to move");
        return Result::Done;
    }
    if (!MoveByDrag(t, *g, failed)) return why = failed, Result::Fail;
    if (g->m_SeatOnTurn != 1 && !t.afterLead.empty()) {
        std::vector<std::string> waiting;
        int sent = 0;
        for (const std::string& line : t.afterLead) {
            const std::string text = Hostile(*g, line);
            if (text.empty()) {
                waiting.push_back(line);
                continue;
            }
            t.View().SendGame(text);
            ++sent;
        }
        if (sent > 0) t.Report("# hostile messages " + std::to_string(sent));
        t.afterLead = waiting;
    }
    return Result::Wait;
}

const PeerGameRegistration kLudoPeer{{"ludo", "ludo", [] { return std::make_unique<PeerLudo>(); }}};
const PeerGameRegistration kLudoForger{
    {"ludo-forger", "ludo", [] { return std::make_unique<PeerLudo>(PeerLudo::Kind::Forger); }}};
const PeerGameRegistration kLudoLaggard{
    {"ludo-laggard", "ludo", [] { return std::make_unique<PeerLudo>(PeerLudo::Kind::Laggard); }}};
const PeerGameRegistration kLudoQuick{
    {"ludo-quick", "ludo", [] { return std::make_unique<PeerLudo>(PeerLudo::Kind::Quick); }}};

} // namespace
