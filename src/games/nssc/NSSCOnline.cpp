// Ludo's online table: the letters every client receives, the host's seat, start and colour
// messages, the two state texts, and the people who ask for a seat, take it and leave. Every seated
// client is its own seat 1; watchers see the host's numbering. The host decides: a person's throw
// and move reach the host alone, which takes them only for the seat on turn and only as the board
// allows, and sends on what it took; every other client takes throws and moves from the host alone,
// so all follow the host's one order and the table stays in step whatever a client sends. Nothing
// from the wire reaches an array unchecked.
#include <algorithm>
#include <optional>
#include <string>

#include "games/GameHost.h"
#include "games/nssc/NSSC.h"
#include "games/table/ChipTable.h"
#include "games/table/TableKit.h"
#include "online/Dlg432Players.h"
#include "platform/Log.h"

namespace {
using table::U;
using namespace nssc;

const CRect kLudoNoticeBox(648, 475, 790, 505);
const CRect kLudoWholeTable(0, 0, kTableWidth, kTableHeight);

// The longest state text a table writes stays far below it (four names, 24 numbers).
constexpr std::size_t kLudoStateText = 300;
// The last item of a seat state: the throws and moves it holds of those the server kept for the
// new player. The host sends every move itself after the state, so its own count is 0.
constexpr int kLudoMaxHeld = 100'000;

constexpr table::Letter kLudoLetters[] = {
    {'a', 1, table::Receiver::NotHost, "seat name"},
    {'b', 1, table::Receiver::NotHost, "game start"},
    {'c', 1, table::Receiver::NotHost, "board colour"},
    {'d', 0},
    {'e', 3}, // throw: die, sender, host
    {'f', 5}, // move: piece, finish slot, player, sender, host
    {'g', 1},
    {'h', 0, table::Receiver::Host, "ready notice"},
    {'i', 0, table::Receiver::Host, "ready notice"},
    {'j', 0, table::Receiver::Host, "ready notice"},
    {'k', 1},
    {'l', 1},
    {'m', 0},
    {'n', 0},
    {'o', 1},
    {'p', 3},
    {'q', 1, table::Receiver::NotHost, "seat answer"},
    {'r', 0},
    {'s', 2},
    {'t', 0},
    {'u', 1}, // a watcher's request: at the host, or while its seat dialog is open
    {'v', 1, table::Receiver::Watcher, "watcher state"},
    {'w', 1, table::Receiver::Player, "seat state"},
    {'x', 3, table::Receiver::Player, "host's table"}, // the state, sender, host
    {'y', 1, table::Receiver::Host, "table taken notice"},
    // A sent form nobody handles: reported as missed, and the next message read on.
    {'z', 0},
};

std::string LudoItem(int v) {
    return std::to_string(v) + "?";
}

// A seat's name panel.
CRect LudoNamePanel(CPoint p) {
    return CRect(p.x - 2, p.y - 2, p.x + 120, p.y + 20);
}
} // namespace

// ---- the host's messages ------------------------------------------------------------------------

void CNSSC::SendSeatMessages() {
    if (!m_TableCreator) return;
    static const char* const kNameFor[] = {"$|a|", "$|d|", "$|g|"};
    for (int r = 2; r <= kPlayers; ++r) {
        if (!m_SeatPerson[U(r)]) continue;
        for (int k = 2; k <= kPlayers; ++k)
            SendGame(kNameFor[r - 2] + table::CleanName(m_Name[U(table::HostSeatOf(k, r, kPlayers))]));
    }
    if (m_bWatchersPresent)
        SendGame("$|t|1|" + table::CleanName(m_Name[2]) + "|" + table::CleanName(m_Name[3]) + "|" +
                 table::CleanName(m_Name[4]));
}

void CNSSC::SendDealMessages() {
    if (!m_TableCreator || !IsPlayer(m_SeatOnTurn)) return;
    static const char* const kStartFor[] = {"$|b|", "$|e|", "$|h|"};
    for (int r = 2; r <= kPlayers; ++r) {
        if (!m_SeatPerson[U(r)]) continue;
        m_bSeatReady[U(r)] = false;
        SendGame(kStartFor[r - 2] + std::to_string(TurnedSeat(m_SeatOnTurn, r)));
    }
    if (m_bWatchersPresent) SendGame("$|*|a|" + std::to_string(m_SeatOnTurn));
}

void CNSSC::SendBoardColour(int seat) {
    if (seat < 2 || seat > kPlayers) return;
    const int own = m_boardColour >= 1 && m_boardColour <= kPlayers ? m_boardColour : 1;
    SendGame("$|c|" + std::to_string(seat) + "|" + std::to_string((own + seat - 2) % kPlayers + 1));
}

// ---- the state texts ----------------------------------------------------------------------------

int CNSSC::TurnedCode(int code, int p, int r) {
    if (!IsPlayer(p) || !IsPlayer(r)) return code;
    if (code >= 0 && code < 100) return ((code - 14 * (r - 1)) % kTrack + kTrack) % kTrack;
    if (code > 100) return code + 10 * (TurnedSeat(p, r) - p);
    return code;
}

std::string CNSSC::WatcherStateText() const {
    std::string s;
    for (int k = 1; k <= kPlayers; ++k)
        s += table::CleanName(m_Name[U(k)]) + "?";
    s += LudoItem(m_Phase) + LudoItem(m_SeatOnTurn) + LudoItem(m_dieValue) + LudoItem(m_lastThrow) +
         LudoItem(m_draggedPiece) + (m_throwPending ? "1?" : "0?");
    for (int p = 1; p <= kPlayers; ++p)
        for (int k = 1; k <= kPieces; ++k)
            s += LudoItem(m_pos[p][k]);
    s += LudoItem(m_boardColour);
    return s;
}

std::string CNSSC::SeatStateText(int r) const {
    if (r < 2 || r > kPlayers) return {};
    std::string s;
    for (int k = 2; k <= kPlayers; ++k)
        s += table::CleanName(m_Name[U(table::HostSeatOf(k, r, kPlayers))]) + "?";
    s += LudoItem(m_Phase) + LudoItem(IsPlayer(m_SeatOnTurn) ? TurnedSeat(m_SeatOnTurn, r) : 0) +
         LudoItem(m_dieValue) + LudoItem(m_lastThrow) + (m_throwPending ? "1?" : "0?");
    for (int q = 1; q <= kPlayers; ++q) {
        const int p = table::HostSeatOf(q, r, kPlayers);
        for (int k = 1; k <= kPieces; ++k)
            s += LudoItem(TurnedCode(m_pos[p][k], p, r));
    }
    s += LudoItem(IsPlayer(m_nStarter) ? TurnedSeat(m_nStarter, r) : 0);
    s += LudoItem(0);
    return s;
}

void CNSSC::SendWatcherState(const std::string& number) {
    SendGame("$|z|" + number + "|" + WatcherStateText());
}

void CNSSC::SendSeatState(int r) {
    if (r < 2 || r > kPlayers) return;
    SendGame("$|q|" + std::to_string(r) + "|" + SeatStateText(r));
}

bool CNSSC::SendSeatTable(int seat) {
    if (!m_TableCreator || m_Watching || m_bRetired || m_Phase != 1 || seat < 2 || seat > kPlayers ||
        !m_SeatPerson[U(seat)])
        return false;
    platform::Log("nssc", "the host's table sent to seat " + std::to_string(seat));
    SendGame("$|j|" + std::to_string(seat) + "|" + SeatStateText(seat));
    return true;
}

void CNSSC::TakeHostsTable(const std::string& text) {
    m_ownUndo.held = false;
    m_takingHostsTable = true;
    ReadSeatState(text);
    m_takingHostsTable = false;
    ++m_hostsTablesTaken;
    if (m_bRetired) return;
    m_TurnCountdown = m_TurnLimit;
    // What this client sent before it was made on another table: the host sends it again where it
    // takes any of that, and judges what this client sends after its answer as ever.
    SendGame("$|i");
}

bool CNSSC::ReadWatcherState(const std::string& text) {
    m_stagingWatcher = true;
    return table::TakeTableState(*this, *this, text);
}

bool CNSSC::ReadSeatState(const std::string& text) {
    m_stagingWatcher = false;
    return table::TakeTableState(*this, *this, text);
}

bool CNSSC::StageTableState(table::StateItems& items, std::string& why) {
    StagedTable st;
    const int firstName = m_stagingWatcher ? 1 : 2;
    for (int k = firstName; k <= kPlayers; ++k)
        st.names[U(k)] = items.NeedName();
    st.phase = items.NeedNumber(0, 3);
    // Before the first game nobody need be on turn.
    st.onTurn = items.NeedNumber(st.phase > 0 ? 1 : 0, kPlayers);
    st.die = items.NeedNumber(0, 6);
    st.lastThrow = items.NeedNumber(1, 6);
    if (m_stagingWatcher) st.dragged = items.NeedNumber(0, kPieces);
    st.pending = items.NeedFlag();
    // A throw waits for its move with its value on the die, or none does and the die is blank.
    items.Require(st.pending ? st.die == st.lastThrow : st.die == 0);
    for (int p = 1; p <= kPlayers; ++p)
        for (int k = 1; k <= kPieces; ++k) {
            st.pos[p][k] = items.NeedNumber(0, YardCode(kPlayers, kPieces));
            items.Require(IsCodeOf(st.pos[p][k], p, k));
        }
    if (m_stagingWatcher) {
        st.hasColour = !items.Done();
        if (st.hasColour) st.colour = items.NeedNumber(1, kPlayers);
    } else {
        st.starter = items.NeedNumber(st.phase > 0 ? 1 : 0, kPlayers);
        st.movesTaken = items.NeedNumber(0, kLudoMaxHeld);
    }
    if (!items.Good()) {
        why = "a value out of range or missing";
        return false;
    }
    if (!items.Done()) {
        why = "more than one table";
        return false;
    }
    for (int p = 1; p <= kPlayers; ++p)
        for (int k = 1; k <= kPieces; ++k) {
            const int c = st.pos[p][k];
            if (!OnTrack(c)) continue;
            for (int q = p + 1; q <= kPlayers; ++q)
                for (int i = 1; i <= kPieces; ++i)
                    if (st.pos[q][i] == c) {
                        why = "two players on square " + std::to_string(c);
                        return false;
                    }
        }
    m_staged = st;
    return true;
}

void CNSSC::ApplyStagedState() {
    const StagedTable& st = m_staged;
    if (m_stagingWatcher) {
        OnLButtonDown(m_pView, CPoint(0, 0));
        ResetForNewGame();
        if (!st.names[1].empty()) m_Name[1] = st.names[1];
        for (int k = 2; k <= kPlayers; ++k)
            m_Name[U(k)] = st.names[U(k)];
    } else {
        ResetForNewGame();
        for (int k = 2; k <= kPlayers; ++k) {
            m_Name[U(k)] =
                table::IsComputerSeatName(st.names[U(k)], kPlayers) ? table::ComputerName(k) : st.names[U(k)];
            // The names a game began with stay where the same game goes on.
            if (m_Name[U(k)] != table::ComputerName(k) && !m_takingHostsTable)
                m_StartName[U(k)] = m_Name[U(k)];
        }
        // A player who joins a running game sends no first-move notice.
        m_bLSent = true;
    }
    // A watched table before its first game shows the names alone.
    if (!m_stagingWatcher || st.phase > 0) {
        m_Phase = st.phase;
        m_SeatOnTurn = st.onTurn;
        m_dieValue = st.die;
        m_lastThrow = st.lastThrow;
        m_throwPending = st.pending;
        if (m_stagingWatcher) m_draggedPiece = st.dragged;
        for (int p = 1; p <= kPlayers; ++p)
            for (int k = 1; k <= kPieces; ++k) {
                m_pos[p][k] = st.pos[p][k];
                m_piecePoint[p][k] = PointOfCode(st.pos[p][k]);
            }
        if (m_stagingWatcher && st.hasColour) LoadPictures(st.colour);
        if (!m_stagingWatcher) m_nStarter = st.starter;
        if (m_takingHostsTable) {
            // Back in step within a game: the finish slots its pieces hold, and the staircase.
            for (int p = 1; p <= kPlayers; ++p)
                for (int k = 1; k <= kPieces; ++k)
                    if (IsFinishedCode(st.pos[p][k])) m_finishTaken[p][st.pos[p][k] % 10] = 1;
            PlacePieces();
            if (m_pView) m_pView->InvalidateTableRect(kLudoWholeTable, false);
        }
    }
    if (!m_pView) return;
    for (int k = 1; k <= kPlayers; ++k)
        m_pView->OnSeatPlayerChanged(k);
    if (m_stagingWatcher) m_pView->InvalidateTableRect(kLudoWholeTable, false);
}

void CNSSC::RefuseTableState(const std::string& why) {
    Report((m_stagingWatcher ? "watcher state refused: " : "seat state refused: ") + why);
}

// ---- reception ----------------------------------------------------------------------------------

std::span<const table::Letter> CNSSC::GameLetters() const {
    return kLudoLetters;
}

bool CNSSC::OnGameMessage(std::string letter) {
    return table::ReceiveGameMessage(m_pView, *this, letter);
}

bool CNSSC::KnowsGameMessage(const std::string& letter) const {
    return table::KnowsLetter(*this, letter);
}

namespace {
// What the letters below share: the notice box, the seat panels.
struct LudoOnlineParts {
    CNSSC& g;
    void RepaintNotice() const {
        if (g.m_pView) g.m_pView->InvalidateTableRect(kLudoNoticeBox, false);
    }
    void ClearNotice() const {
        if (g.m_Pause.empty()) return;
        g.m_Pause.clear();
        RepaintNotice();
    }
    // A seat's new name: the view's update and the panel.
    void Renamed(int seat) const {
        if (!g.m_pView) return;
        g.m_pView->OnSeatPlayerChanged(seat);
        g.m_pView->InvalidateTableRect(LudoNamePanel(g.m_NamePos[U(seat)]), true);
    }
    // The seat is the computer's again (a name-link open closes with its panel).
    void ToComputer(int seat) const {
        g.m_Name[U(seat)] = table::ComputerName(seat);
        table::CloseSeatInfo(g, g.m_pView, seat, g.m_NamePos[U(seat)]);
        Renamed(seat);
    }
};

// Why a received throw or move is refused ("" when it is taken): the one rule of every receiver.
// `seat` is the seat it is for (a throw: the seat on turn once a lapse has passed the turn on);
// `player` the seat a move names (0 for a throw); `sender` and `hostSeat` as the server names them.
std::string LudoRefusedPlay(const CNSSC& g, int seat, int player, int sender, int hostSeat) {
    if (g.m_Phase != 1) return "no game in play";
    if (!IsPlayer(seat)) return "nobody is on turn";
    const int t = g.m_SeatOnTurn;
    if (player == 0) {
        // A pending throw nobody can use lapses with the next throw; any other waits for its move.
        if (g.m_throwPending && g.HasMovablePiece(t))
            return "a throw of seat " + std::to_string(t) + " waits for its move";
    } else {
        // This client's own seat moves here alone.
        if (player == 1 && !g.m_Watching) return "a move of this client's own seat";
        if (player != seat) return "a move for seat " + std::to_string(player) + " out of turn";
        if (!g.m_throwPending || g.m_dieValue < 1 || g.m_dieValue > 6) return "no throw waits for the move";
    }
    if (!g.m_TableCreator) {
        // The host sends every throw and move it took, a person's too: nobody else's is taken.
        const int host = g.m_Watching ? 1 : hostSeat;
        if (sender != host) return "seat " + std::to_string(sender) + " is not the host";
        return {};
    }
    table::MoveSender m;
    m.sender = sender;
    m.onTurn = seat;
    m.hostSeat = 1;
    m.personOnTurn = seat == 1 || g.m_SeatPerson[U(seat)];
    return table::RefusedMove(m);
}
} // namespace

void CNSSC::OnLetter(char letter, table::FieldReader& in) {
    const LudoOnlineParts parts{*this};
    switch (letter) {
    case 'a': {
        const std::string name = in.Name(12);
        if (name.empty()) {
            in.Report("empty seat name ignored");
            break;
        }
        for (int k = 2; k <= kPlayers; ++k) {
            if (!m_Name[U(k)].empty()) continue;
            m_Name[U(k)] = table::IsComputerSeatName(name, kPlayers) ? table::ComputerName(k) : name;
            if (m_pView) m_pView->OnSeatPlayerChanged(k);
            return;
        }
        in.Report("seat name with every seat named ignored: " + name);
        break;
    }
    case 'b':
        table::ReceiveStarter(in, kPlayers, [this](int seat) {
            if (m_SoundOn == 1) m_Sound.Play(1112, "center", 0, 0);
            ResetForNewGame();
            m_SeatOnTurn = seat;
            m_nStarter = seat;
            m_Phase = 1;
            if (m_Watching && m_pView) m_pView->Invalidate(true);
        });
        break;
    case 'c':
        table::ReceiveColours(in, kPlayers, "board colour", [this](int colour) {
            LoadPictures(colour);
            if (m_pView) m_pView->Invalidate(false);
        });
        break;
    case 'e':
        ReceiveThrow(in);
        break;
    case 'f':
        ReceiveMove(in);
        break;
    case 'g':
        ReceiveUserLeft(in.Name(12));
        break;
    case 'h':
    case 'i':
    case 'j':
        table::TakeReadyNotice(letter, 'h', 3, 2, m_bSeatReady);
        break;
    case 'k':
    case 'o':
        table::ReceiveSeatNotice(
            letter, in, [this](int seat, bool on) { m_SeatPerson[U(seat)] = on; },
            [this](int seat, bool on) { m_bSeatReady[U(seat)] = on || m_Phase == 3; });
        break;
    case 'l': {
        const std::string f = in.Text();
        if (f == "1" && !m_Watching) {
            m_TableCreator = true;
            for (int k = 2; k <= kPlayers; ++k)
                if (m_Name[U(k)].empty()) m_Name[U(k)] = table::ComputerName(k);
            if (m_pView) m_pView->UpdateTableToolTips();
        } else if (f == "0") {
            m_TableCreator = false;
        } else {
            in.Report("host code out of range: " + table::Quoted(f));
        }
        parts.RepaintNotice();
        break;
    }
    case 'p':
        ReceiveSeatRequest(in);
        break;
    case 'q':
        ReceiveSeatAnswer(in.Text());
        break;
    case 's': {
        const std::string seat = in.Text();
        const std::string name = in.Name(12);
        const auto n = table::WholeNumber(seat, 1, kPlayers);
        if (!n || name.empty()) {
            in.Report("seat name for seat " + table::Quoted(seat) + " ignored");
            break;
        }
        m_Name[U(*n)] = name;
        parts.Renamed(*n);
        break;
    }
    case 't':
        if (m_pView) {
            m_pView->ClearGame();
            m_pView->ShowChatBar(false);
        }
        break;
    case 'u':
        table::ReceiveWatcherRequest(in, m_pView, m_TableCreator, m_Watching, "watcher request",
                                     [this](int n) {
                                         m_bWatchersPresent = true;
                                         SendWatcherState(std::to_string(n));
                                     });
        break;
    case 'v':
    case 'w': {
        const auto text = table::ReceiveHostState(in, kLudoStateText, m_TableCreator, "state text");
        if (!text) break;
        if (letter == 'v')
            ReadWatcherState(*text);
        else
            ReadSeatState(*text);
        break;
    }
    case 'x': {
        const auto text = in.Text(kLudoStateText);
        const auto sender = in.Number(1, kPlayers, "sender");
        const auto host = in.Number(1, kPlayers, "host");
        if (!text || !sender || !host) break;
        if (*sender != *host) {
            in.Report("host's table from seat " + std::to_string(*sender) + ", not the host, dropped");
            break;
        }
        TakeHostsTable(*text);
        break;
    }
    case 'y':
        if (const auto seat = in.Number(2, kPlayers, "seat"); seat && m_TableCreator)
            m_seatTables.Answered(*seat);
        break;
    case 'd':
    case 'm':
    case 'n':
    case 'r':
        break;
    default:
        in.Missed(letter);
        break;
    }
}

void CNSSC::ReceiveThrow(table::FieldReader& in) {
    const auto die = in.Number(1, 6, "die");
    const auto sender = in.Number(1, kPlayers, "sender");
    const auto host = in.Number(1, kPlayers, "host");
    if (!die || !sender || !host) return;
    // A throw nobody could use may still wait here for the play step that lets it lapse.
    if (m_Watching || m_SeatOnTurn == 1) {
        PlayStep();
        if (m_bRetired) return;
    }
    // The seat the throw is for: after a lapse that passes the turn, the next one.
    int forSeat = m_SeatOnTurn;
    if (m_throwPending && IsPlayer(forSeat) && !HasMovablePiece(forSeat) && m_lastThrow != 6 &&
        !HasFinished(forSeat))
        forSeat = NextSeat(forSeat);
    if (!m_Watching && forSeat == 1) {
        // The server passes on nothing of this seat's but the host's throw for it when its time ran out.
        if (!m_TableCreator && *sender == *host && m_Phase == 1) {
            m_ownUndo.held = false;
            LudoOnlineParts{*this}.ClearNotice();
            TakeHostsThrow(*die);
            return;
        }
        ReportGameMessage("Hvarliane na zarovete predi da e svarshil Player1");
        return;
    }
    if (const std::string why = LudoRefusedPlay(*this, forSeat, 0, *sender, *host); !why.empty()) {
        in.Report("throw refused: " + why);
        return;
    }
    LudoOnlineParts{*this}.ClearNotice();
    // The host answered what came before: an own move of this client's stands.
    m_ownUndo.held = false;
    // A person's throw the host took goes on to the others before anything it leads to.
    if (m_TableCreator) {
        m_SeatClock.PersonActed(forSeat);
        SendGame("$|r|" + std::to_string(forSeat) + "|" + std::to_string(*die));
    }
    ThrowDice(*die);
    if (m_TableCreator) m_seatTables.Took(*sender);
}

void CNSSC::ReceiveMove(table::FieldReader& in) {
    const auto piece = in.Number(1, kPieces, "piece");
    const auto slot = in.Number(6, 9, "finish slot");
    const auto player = in.Number(1, kPlayers, "player");
    const auto sender = in.Number(1, kPlayers, "sender");
    const auto host = in.Number(1, kPlayers, "host");
    if (!piece || !slot || !player || !sender || !host) return;
    const std::string what = "move of piece " + std::to_string(*piece) + " player " + std::to_string(*player);
    if (!m_Watching && !m_TableCreator && *player == 1 && *sender == *host) {
        // The host's move for this seat when its time ran out (the server passes on nothing else
        // of the own seat's): it stands, even over an own move that crossed it.
        if (!TakeHostsMove(*piece, *slot))
            in.Report(what + " refused: the host's time-out move does not fit");
        return;
    }
    if (const std::string why = LudoRefusedPlay(*this, m_SeatOnTurn, *player, *sender, *host); !why.empty()) {
        in.Report(what + " refused: " + why);
        return;
    }
    if (!CanMovePiece(*player, *piece)) {
        in.Report(what + " refused: it cannot move with " + std::to_string(m_dieValue));
        return;
    }
    LudoOnlineParts{*this}.ClearNotice();
    m_ownUndo.held = false;
    if (m_TableCreator) {
        m_SeatClock.PersonActed(*player);
        SendGame("$|k|" + std::to_string(*piece) + "|" + std::to_string(*slot) + "|" +
                 std::to_string(*player));
    }
    // The move may end the game, and a no to the next one retires this object.
    MovePiece(*piece, *player, *slot);
    if (m_TableCreator) m_seatTables.Took(*sender);
}

void CNSSC::TakeHostsThrow(int die) {
    if (m_draggedPiece != 0) OnLButtonUp(m_pView, CPoint(0, 0));
    if (m_bRetired || m_Phase != 1) return;
    if (m_throwPending && m_SeatOnTurn == 1) {
        // The own throw crossed the host's: the host never took it, its throw stands.
        Report("own throw " + std::to_string(m_dieValue) + " crossed the host's time-out throw " +
               std::to_string(die));
        m_throwPending = false;
        m_dieValue = 0;
    }
    m_bTakingHostsMove = true;
    ThrowDice(die);
    m_bTakingHostsMove = false;
}

bool CNSSC::TakeHostsMove(int piece, int slot) {
    if (m_Phase != 1 || m_bRetired) return false;
    if (m_draggedPiece != 0) OnLButtonUp(m_pView, CPoint(0, 0));
    if (m_bRetired || m_Phase != 1) return false;
    if ((m_SeatOnTurn != 1 || !m_throwPending) && m_ownUndo.held && m_ownUndo.seatOnTurn == 1 &&
        m_ownUndo.pending) {
        // The own move crossed the host's: the host refuses it, so it is taken back here.
        Report("own move crossed the host's time-out move: taken back");
        const OwnMoveUndo& u = m_ownUndo;
        std::copy(&u.pos[0][0], &u.pos[0][0] + sizeof(u.pos) / sizeof(int), &m_pos[0][0]);
        std::copy(&u.finishTaken[0][0], &u.finishTaken[0][0] + sizeof(u.finishTaken) / sizeof(int),
                  &m_finishTaken[0][0]);
        m_SeatOnTurn = u.seatOnTurn;
        m_dieValue = u.dieValue;
        m_lastThrow = u.lastThrow;
        m_throwPending = u.pending;
        PlacePieces();
        if (m_pView) m_pView->InvalidateTableRect(kLudoWholeTable, false);
    }
    m_ownUndo.held = false;
    if (m_SeatOnTurn != 1 || !m_throwPending || !CanMovePiece(1, piece)) return false;
    LudoOnlineParts{*this}.ClearNotice();
    m_bTakingHostsMove = true;
    MovePiece(piece, 1, slot);
    m_bTakingHostsMove = false;
    return true;
}

void CNSSC::ReceiveUserLeft(const std::string& name) {
    if (!m_pView || name.empty()) return;
    CGameHost& v = *m_pView;
    if (v.SeatDialog() && v.SeatDialog()->m_bOpen) {
        v.SeatDialog()->RemoveUser(name);
        return;
    }
    const LudoOnlineParts parts{*this};
    m_TurnCountdown = m_TurnLimit;
    if (table::SameName(m_Pause, name)) {
        m_Pause.clear();
        parts.RepaintNotice();
    }
    const std::string left = name + " " + Tr("has left the game");
    if (m_TableCreator) {
        for (int k = 2; k <= kPlayers; ++k) {
            if (!table::SameName(m_Name[U(k)], name)) continue;
            m_SeatPerson[U(k)] = false;
            m_bSeatReady[U(k)] = true;
            m_seatTables.Clear(k);
            parts.ToComputer(k);
            parts.RepaintNotice();
            RunBox(left, false);
            return;
        }
        for (int k = 2; k <= kPlayers; ++k) {
            if (!table::SameName(m_pendingSeat[U(k)], name)) continue;
            m_pendingSeat[U(k)].clear();
            parts.RepaintNotice();
            RunBox(left, false);
            return;
        }
        return;
    }
    for (int k = 2; k <= kPlayers; ++k)
        if (table::SameName(m_Name[U(k)], name)) parts.ToComputer(k);
    RunBox(left, false);
}

namespace {
// Ludo's steps of the host's answer to a seat request.
struct LudoSeatRequests : table::SeatRequests {
    CNSSC& g;
    explicit LudoSeatRequests(CNSSC& game) : g(game) {}
    int Seats() const override { return kPlayers; }
    void SendTableText(const std::string& text) override { g.SendGame(text); }
    int AskHost(const std::string& text, bool question) override { return g.RunBox(text, question); }
    std::string& Asker(int seat) override { return g.m_pendingSeat[U(seat)]; }
    void OnSeatRequest() override { g.m_TurnCountdown = g.m_TurnLimit; }
    void ShowAsker(int seat) override {
        if (g.m_pView) g.m_pView->InvalidateTableRect(LudoNamePanel(g.m_NamePos[U(seat)]), true);
    }
    // Who held the seat when the game began comes back without a question.
    bool OwnUserReturns(int seat, const std::string& name) const override {
        return table::SameName(g.m_StartName[U(seat)], name);
    }
    bool StillAnswering() const override { return !g.m_bRetired; }
    void Seated(int seat) override {
        g.m_bSeatReady[U(seat)] = g.m_Phase != 1;
        g.m_seatTables.Clear(seat);
        ShowAsker(seat);
    }
    bool WatchersPresent() const override { return g.m_bWatchersPresent; }
    void SendAskerState(int seat) override {
        g.SendSeatState(seat);
        g.SendBoardColour(seat);
    }
};
} // namespace

void CNSSC::ReceiveSeatRequest(table::FieldReader& in) {
    LudoSeatRequests hooks(*this);
    table::AnswerSeatRequest(*this, m_pView, hooks, in);
}

void CNSSC::ReceiveSeatAnswer(const std::string& code) {
    if (!m_pView) return;
    if (code == "1") {
        RunBox(Tr("Please wait for the next deal"), false);
        if (!m_bRetired) RepaintNamePanels();
    } else if (code == "0" || code == "2") {
        table::LeaveRefusedTable(*m_pView, code == "0");
    } else {
        Report("seat answer out of range: " + table::Quoted(code));
    }
}
