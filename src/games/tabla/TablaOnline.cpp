// The backgammon table online: the messages it sends (each in its receiver's frame), the letters it
// receives, the snapshots for a watcher and for the person who takes seat 2, the people who come
// and go, and the turn clock with its pause. Everything received is hostile until checked: a
// field out of range, a move or roll out of turn, for the wrong seat or not offered is reported and
// dropped alike by the host, the other player and the watchers.
#include <algorithm>
#include <optional>
#include <string>

#include "app/Main.h"
#include "app/OK.h"
#include "app/YESNO.h"
#include "games/GameHost.h"
#include "games/tabla/Tabla.h"
#include "games/table/ChipTable.h"
#include "games/table/Reports.h"
#include "games/table/TableKit.h"
#include "online/ChatBar.h"
#include "online/Dlg432Players.h"
#include "platform/Log.h"
#include "platform/MessageBox.h"

namespace {
const CRect kTablaClockArea(675, 475, 725, 505);
const CRect kTablaPauseArea(658, 475, 780, 505);
const CRect kTablaCountdownBox(676, 435, 732, 505);

std::string TablaNum(int n) {
    return std::to_string(n);
}
std::size_t TablaAt(int i) {
    return static_cast<std::size_t>(i);
}

// A checker move's five fields (checker, from, to, row, layer), each in its range; none when one is not.
std::optional<tabla::ReceivedMove> TablaReadMove(table::FieldReader& in) {
    const auto checker = in.Number(0, tabla::kCheckers - 1, "checker");
    const auto from = in.Number(0, tabla::kPlaces - 1, "point");
    const auto to = in.Number(0, tabla::kPlaces - 1, "point");
    const auto row = in.Number(0, tabla::kRows - 1, "row");
    const auto layer = in.Number(0, tabla::kLayers - 1, "layer");
    if (!checker || !from || !to || !row || !layer) return std::nullopt;
    return tabla::ReceivedMove{*checker, *from, *to, *row, *layer, 0};
}

// a b d e g h k l q s x carry one field, f p two, r five, c six; i m n o t y none. A move "c" and a roll
// "f" end with the sender's seat (the server adds it); the server passes a move on only for the
// sender's own checkers. The host decides: a watcher hears every move and roll from the host (seat
// 2's in the host's frame), the guest's reach the host alone; "r" and "s" are the host's time-out
// move and roll for the guest's own seat, "x" the host's table for it and "y" the guest's word that
// he took it in.
constexpr table::Letter kTablaLetters[] = {
    {'a', 1, table::Receiver::Player, "hand-over"},
    {'b', 1, table::Receiver::NotHost, "game start"},
    {'c', 6},
    {'d', 1},
    {'e', 1, table::Receiver::Watcher, "table state"},
    {'f', 2},
    {'g', 1},
    {'h', 1},
    {'i', 0, table::Receiver::Host, "end of game"},
    {'k', 1, table::Receiver::Host, "seat 2 notice"},
    {'l', 1},
    {'m', 0},
    {'n', 0},
    {'o', 0},
    {'p', 2},
    {'q', 1},
    {'r', 5, table::Receiver::Player, "time-out move"},
    {'s', 1, table::Receiver::Player, "time-out roll"},
    {'t', 0},
    {'x', 1, table::Receiver::Player, "host's table"},
    {'y', 0, table::Receiver::Host, "table taken notice"},
};
} // namespace

// ---- sending -----------------------------------------------------------------------------------

void CTabla::SendGame(const std::string& text) {
    if (m_View) m_View->SendGame(text);
}

void CTabla::SendMoveToPeer(int player, int checker, int from, int to, int row, int layer) {
    if (m_Watching) return;
    const auto fields = [&](int c, int f, int t) {
        return TablaNum(c) + "|" + TablaNum(f) + "|" + TablaNum(t) + "|" + TablaNum(row) + "|" +
               TablaNum(layer);
    };
    if (player == 1) {
        // The receiver is player 1 of its own board: our checker is its 15.., our points its mirror.
        SendGame((m_TableCreator ? "$|k|" : "$|l|") +
                 fields(checker + 15, MirrorPoint(from), MirrorPoint(to)));
    } else if (m_TableCreator) {
        // Seat 2's move as the host took or made it, for the watchers only: they hold the host's frame.
        SendGame("$|r|" + fields(checker, from, to));
    }
}

void CTabla::SendRollToPeer(int code) {
    if (m_Watching) return;
    if (m_TableCreator && m_SeatOnTurn == 2)
        SendGame("$|u|" + TablaNum(code)); // seat 2's, for the watchers
    else
        SendGame((m_TableCreator ? "$|o|" : "$|p|") + TablaNum(code));
}

void CTabla::SendFirstPlayer() {
    SendGame(std::string("$|b|") + (m_Starter > 1 ? "1" : "2"));
}

std::string CTabla::GameState(bool turned) const {
    std::string s;
    const auto item = [&s](const std::string& text) { s += text + "?"; };
    const auto num = [&item](int n) { item(TablaNum(n)); };
    if (m_ThreeInOne) {
        num(m_Variant);
        num(m_MatchScores[turned ? 1 : 0]);
        num(m_MatchScores[turned ? 0 : 1]);
    }
    if (!turned) {
        item(table::CleanName(m_Name[1]));
        item(table::CleanName(m_Name[2]));
    }
    for (int k = 0; k < tabla::kCheckers; ++k) {
        const int c = turned ? (k + 15) % tabla::kCheckers : k;
        int point = GetCheckerPoint(c);
        int row = 0, layer = 0;
        bool found = false;
        const CPoint pos = m_CheckerPos[TablaAt(c)];
        for (int p = 0; p < tabla::kPlaces && !found; ++p)
            for (int r = 0; r < tabla::kRows && !found; ++r)
                for (int l = 0; l < tabla::kLayers && !found; ++l)
                    if (m_SlotPositions[p][r][l] == pos) {
                        row = r;
                        layer = l;
                        found = true;
                    }
        if (turned) point = MirrorPoint(point);
        num(point);
        num(row);
        num(layer);
    }
    // Before the first game (the host still chooses its seats) nobody is on turn: seat 1 then.
    const int onTurn = m_SeatOnTurn == 2 ? 2 : 1;
    num(turned ? 3 - onTurn : onTurn);
    num(m_Dice[0]);
    num(m_Dice[1]);
    for (int m : m_Moves)
        num(m);
    num(m_CompletedRolls);
    num(m_MovedThisRoll ? 1 : 0);
    num(m_GulbaraExtraTurn ? 1 : 0);
    num(m_DiceRolled ? 1 : 0);
    return s;
}

void CTabla::SendGameState(int n) {
    PlayStep();
    SendGame("$|d|" + TablaNum(n) + "|" + GameState(false));
}

void CTabla::HandOverGame() {
    PlayStep();
    SendGame("$|c|" + GameState(true));
    if (!HasWon(1) && !HasWon(2)) SendGame("$|y");
}

// ---- snapshots received ------------------------------------------------------------------------

bool CTabla::ReceiveGameState(const std::string& state) {
    m_StagingTurned = false;
    if (!table::TakeTableState(*this, *this, state)) return false;
    const auto held = std::move(m_HeldForState);
    m_HeldForState.clear();
    for (const auto& [move, code] : held)
        (void)(code >= 0 ? ReceiveRoll(code, move.sender) : ReceiveMove(move));
    return true;
}

bool CTabla::ReceiveHandOver(const std::string& state) {
    m_StagingTurned = true;
    return table::TakeTableState(*this, *this, state);
}

bool CTabla::StageTableState(table::StateItems& items, std::string& why) {
    StagedTabla st;
    st.turned = m_StagingTurned;
    if (m_ThreeInOne) {
        st.variant = items.NeedNumber(0, 2);
        st.scores[0] = items.NeedNumber(0, 99);
        st.scores[1] = items.NeedNumber(0, 99);
    }
    if (!st.turned) {
        st.names[1] = table::CleanName(items.NeedText());
        st.names[2] = table::CleanName(items.NeedText());
    }
    for (int k = 0; k < tabla::kCheckers; ++k) {
        const int owner = tabla::OwnerOf(k);
        int point = items.NeedNumber(-1, 27);
        const int row = items.NeedNumber(0, tabla::kRows - 1);
        const int layer = items.NeedNumber(0, tabla::kLayers - 1);
        // A borne-off checker lies on its owner's pile, whatever pile the sender named.
        if (point < 0 || point >= 26) point = owner == 1 ? 26 : 27;
        // The bars and reserves belong to one side each.
        items.Require(point != (owner == 1 ? 25 : 24));
        st.pos[TablaAt(k)] = m_SlotPositions[point][row][layer];
        for (int j = 0; j < k; ++j)
            items.Require(st.pos[TablaAt(j)] != st.pos[TablaAt(k)]);
    }
    st.onTurn = items.NeedNumber(1, 2);
    st.dice[0] = items.NeedNumber(1, 6);
    st.dice[1] = items.NeedNumber(1, 6);
    for (int& m : st.moves)
        m = items.NeedNumber(0, 6);
    st.completedRolls = items.NeedNumber(0, 999999);
    st.moved = items.NeedFlag();
    st.extra = items.NeedFlag();
    st.rolled = items.NeedFlag();
    if (!items.Good()) {
        why = "a value out of range or missing";
        return false;
    }
    if (!items.Done()) {
        why = "more than one table";
        return false;
    }
    m_StagedTabla = st;
    return true;
}

void CTabla::ApplyStagedState() {
    const StagedTabla& st = m_StagedTabla;
    // The host's table for this seat goes on with the same game and match.
    const int starter = m_Starter;
    const bool pauseUsed = m_PauseUsed;
    const auto matchNames = m_MatchNames;
    if (m_ThreeInOne) {
        // The start turns the variant on by one: it is set one step back first.
        m_Variant = (st.variant + 1) % 3;
        m_MatchScores = {-1, -1};
        StartGame();
        m_MatchScores = st.scores;
    } else {
        StartNewMatch();
    }
    if (m_TakingHostsTable) {
        m_Starter = starter;
        m_PauseUsed = pauseUsed;
        m_MatchNames = matchNames;
    }
    if (!st.turned) {
        m_Name[1] = st.names[1];
        m_Name[2] = st.names[2];
        m_OpponentHuman = m_Name[2] != "Computer2";
    }
    m_CheckerPos = st.pos;
    m_SeatOnTurn = st.onTurn;
    if (st.onTurn == 2) {
        m_TurnArrow = 2;
        InvalidateDie(2);
    }
    m_Dice = st.dice;
    m_Moves = st.moves;
    m_CompletedRolls = st.completedRolls;
    m_MovedThisRoll = st.moved;
    m_GulbaraExtraTurn = st.extra;
    m_DiceRolled = st.rolled;
    if (st.onTurn == 1) m_TurnArrow = m_DiceRolled ? 1 : 3;
    m_WaitingFlag = false;
    m_GameBegun = true;
    m_GameOver = false;
    m_CheckerDrawPos = m_CheckerPos;
    m_SelectedChecker = -1;
    if (m_View) {
        m_View->OnSeatPlayerChanged(1);
        m_View->OnSeatPlayerChanged(2);
        if (st.turned)
            m_View->InvalidateTableRect(CRect(0, 0, 800, 600), false);
        else
            m_View->Invalidate(true);
    }
}

void CTabla::RefuseTableState(const std::string& why) {
    ReportGameMessage(ReportTag() + (m_StagingTurned ? "hand-over refused: " : "table state refused: ") +
                      why);
}

// ---- reception ---------------------------------------------------------------------------------

bool CTabla::OnGameMessage(std::string letter) {
    return table::ReceiveGameMessage(m_View, *this, letter);
}

bool CTabla::KnowsGameMessage(const std::string& letter) const {
    return table::KnowsLetter(*this, letter);
}

std::span<const table::Letter> CTabla::GameLetters() const {
    return kTablaLetters;
}

void CTabla::ReportGameMessage(const std::string& text) {
    table::Report(m_View, "tabla", text);
}

std::string CTabla::RefusedFrom(int sender, int seat) const {
    if (m_GameOver) return "no game under way";
    table::MoveSender m;
    m.sender = sender;
    m.onTurn = seat;
    // A watcher numbers the table as the host does; a guest holds seat 1 of its own board.
    m.hostSeat = m_TableCreator || m_Watching ? 1 : 2;
    // The host decides: a watcher takes every move from the host alone, the guest's as the host
    // passed it on. At the host, seat 2 is a person's while one holds it; at the guest, the host's.
    if (m_Watching) m.deputy = m.hostSeat;
    m.personOnTurn = seat == m.hostSeat || (!m_TableCreator && !m_Watching) || m_OpponentHuman;
    return table::RefusedMove(m);
}

void CTabla::OnLetter(char letter, table::FieldReader& in) {
    CGameHost& v = *m_View;
    const auto clearPause = [this] {
        m_Pause.clear();
        if (m_PauseText.empty()) return;
        m_PauseText.clear();
        if (m_View) m_View->InvalidateTableRect(kTablaPauseArea, false);
    };
    const auto restartClock = [this] {
        m_TurnCountdown = m_TurnLimit;
        if (m_View) m_View->InvalidateTableRect(kTablaClockArea, false);
    };
    const auto refuse = [&in](const std::string& what, const std::string& why) {
        in.Report(what + " refused: " + why);
    };

    switch (letter) {
    case 'a': {
        const auto state = in.Text(250);
        if (!state) break;
        if (m_TableCreator) {
            in.Report("hand-over sent to the host dropped");
            break;
        }
        ReceiveHandOver(*state);
        break;
    }
    case 'b': {
        const std::string f = in.Text();
        m_WaitingFlag = false;
        m_GameOver = false;
        m_HeldForState.clear(); // of a game before this one
        if (m_SoundOn == 1) m_Sound.Play(1112, "center", 0, 0);
        if (!m_Title.empty()) {
            v.OnSeatPlayerChanged(1);
            v.OnSeatPlayerChanged(2);
        }
        if (m_ThreeInOne && m_MatchScores[0] < 7 && m_MatchScores[1] < 7)
            StartGame();
        else
            StartNewMatch();
        std::optional<int> seat = table::WholeNumber(f, 1, 2);
        if (m_Watching) seat = seat == 1 ? 2 : 1;
        if (seat) {
            m_Starter = m_SeatOnTurn = *seat;
            m_TurnArrow = *seat == 1 ? 3 : 2;
            InvalidateDie(m_TurnArrow);
        } else {
            in.Report("first player out of range: " + table::Quoted(f));
        }
        restartClock();
        if (m_Watching) v.Invalidate(true);
        break;
    }
    case 'c': {
        auto read = TablaReadMove(in);
        const auto sender = in.Number(1, 2, "sender");
        if (!read || !sender) break;
        tabla::ReceivedMove mv = *read;
        mv.sender = *sender;
        if (HeldForState(mv, -1)) break;
        if (const std::string why = ReceiveMove(mv); !why.empty()) {
            ReportGameMessage(why);
        } else if (!m_Watching) {
            // Only a move that was taken restarts the clock.
            restartClock();
            clearPause();
            if (m_TableCreator) m_SeatTables.Took(mv.sender);
        }
        break;
    }
    case 'd': {
        const auto n = in.Number(0, 999, "watcher");
        if (!n) break;
        if (!table::ServesWatcherState(&v, m_TableCreator, m_Watching)) {
            in.Report("table state request at a client that is not the host dropped");
            break;
        }
        m_WatchersPresent = true;
        m_StateWatchers.Served(*n);
        SendGameState(*n);
        break;
    }
    case 'e': {
        if (const auto state = in.Text(300)) ReceiveGameState(*state);
        break;
    }
    case 'f': {
        const auto code = in.Number(0, 35, "dice code");
        const auto sender = in.Number(1, 2, "sender");
        if (!code || !sender) break;
        tabla::ReceivedMove roll; // only its sender
        roll.sender = *sender;
        if (HeldForState(roll, *code)) break;
        if (const std::string why = ReceiveRoll(*code, *sender); !why.empty())
            ReportGameMessage(why);
        else if (m_TableCreator)
            m_SeatTables.Took(*sender);
        break;
    }
    case 'g':
        OnSeatLeft(in.Name(12));
        break;
    case 'h': {
        const auto seat = in.Number(1, 2, "seat");
        if (!seat) break;
        // A watcher hears the host's word of a give-up: the seat is the one that gave up.
        std::string why = m_Watching ? (m_GameOver ? "no game under way" : "") : RefusedFrom(*seat, *seat);
        if (why.empty() && !m_Watching && *seat != 2) why = "a give-up for the own seat";
        if (!why.empty()) {
            refuse("give-up", why);
            break;
        }
        ReceiveSurrender(*seat);
        break;
    }
    case 'i':
        m_OpponentReady = true;
        break;
    case 'k': {
        const std::string f = in.Text();
        if (f == "2")
            m_OpponentHuman = false;
        else if (f == "5")
            m_OpponentHuman = true;
        InvalidateSurrenderButton();
        break;
    }
    case 'l': {
        const std::string f = in.Text();
        if (f == "1") {
            m_TableCreator = true;
            v.UpdateTableToolTips();
        } else if (f == "0") {
            m_TableCreator = false;
        }
        break;
    }
    case 'm':
    case 'n':
    case 'o':
        break;
    case 'p': {
        const std::string name = in.Text();
        const std::string rating = table::CleanName(in.Text(), 30);
        OnJoinRequest(name, rating, in);
        break;
    }
    case 'q': {
        const std::string f = in.Text();
        if (f == "1") {
            platform::AfxMessageBox(Tr("Please wait for the next game"), MB_OK);
        } else if (f == "0" || f == "2") {
            table::LeaveRefusedTable(v, f == "0", "!");
        }
        break;
    }
    case 'r': {
        const auto mv = TablaReadMove(in);
        if (!mv) break;
        if (const std::string why = ReceiveTimedOutMove(mv->checker, mv->from, mv->to); !why.empty())
            ReportGameMessage(why);
        break;
    }
    case 's': {
        const auto code = in.Number(0, 35, "dice code");
        if (!code) break;
        if (const std::string why = ReceiveTimedOutRoll(*code); !why.empty()) ReportGameMessage(why);
        break;
    }
    case 't':
        v.ClearGame();
        v.ShowChatBar(false);
        break;
    case 'x': {
        const auto state = in.Text(250);
        if (!state) break;
        // The server passes it from the host alone; a host or a watcher has no seat it is for.
        if (m_TableCreator || m_Watching) {
            in.Report("host's table at a client without the guest's seat dropped");
            break;
        }
        TakeHostsTable(*state);
        break;
    }
    case 'y':
        if (m_TableCreator) m_SeatTables.Answered(2);
        break;
    default:
        in.Missed(letter);
        break;
    }
}

bool CTabla::SendSeatTable(bool atEnd) {
    if (!m_Online || !m_TableCreator || m_Watching || m_Retired || !m_OpponentHuman) return false;
    // His last move, taken on an older table, ends the game here too: he hears of the end his table
    // had not come to.
    if (!atEnd && (m_GameOver || m_WaitingFlag || HasWon(1) || HasWon(2))) return false;
    platform::Log("tabla", "the host's table sent to seat 2");
    SendGame("$|j|" + GameState(true));
    return true;
}

void CTabla::TakeHostsTable(const std::string& text) {
    const bool wasOver = m_GameOver;
    m_TakingHostsTable = true;
    const bool taken = ReceiveHandOver(text);
    m_TakingHostsTable = false;
    if (!taken || m_Retired) return;
    ++m_HostsTablesTaken;
    m_TurnCountdown = m_TurnLimit;
    // What this client sent before it was made on another table; what it sends from here is not.
    SendGame("$|i");
    if (!HasWon(1) && !HasWon(2)) return;
    // A game the host's table shows ended: its end is this client's once, from its own last move
    // (its boxes may be up now) or from here.
    if (wasOver) {
        m_GameOver = true;
        m_WaitingFlag = true;
    } else {
        EndGame(0);
    }
}

bool CTabla::LegalMoveOfTwo(int checker, int from, int to, int row, int layer) {
    if (tabla::OwnerOf(checker) != 2 || !m_DiceRolled) return false;
    if (to == 24 || to == 25 || to == 26 || from == 24 || from >= 26) return false;
    if (GetCheckerPoint(checker) != from) return false;
    // The slot is free, or holds the blot a Classic move hits.
    const int occupant = CheckerOnSlot(to, row, layer);
    if (occupant >= 0 && !(m_Variant == 0 && to < 24 && tabla::OwnerOf(occupant) == 1)) return false;
    // The die it takes: the same question the move asks when it is played, its answer given back.
    const auto moves = m_Moves;
    const auto dice = m_Dice;
    const bool moved = m_MovedThisRoll;
    const CPoint slot = m_SlotPositions[to][row][layer];
    const bool legal = UseDieForDrop(checker, slot.x + 1, slot.y + 1);
    m_Moves = moves;
    m_Dice = dice;
    m_MovedThisRoll = moved;
    return legal;
}

bool CTabla::HeldForState(const tabla::ReceivedMove& move, int code) {
    // A watcher's table comes with the host's state; what reaches it before then is played on it
    // afterwards (what the state holds already is refused then, as no longer where it stands).
    if (!m_Watching || !m_WaitingFlag) return false;
    if (m_HeldForState.size() < 256) m_HeldForState.push_back({move, code});
    return true;
}

std::string CTabla::ReceiveRoll(int code, int sender) {
    const std::string refused = ReportTag() + "roll refused: ";
    if (!m_Watching) {
        if (m_SeatOnTurn == 1) PlayStep();
        if (m_SeatOnTurn != 2) return "Hvarliane na zarovete predi da e svarshil Player1";
    } else {
        PlayStep();
    }
    const int seat = m_SeatOnTurn;
    if (const std::string why = RefusedFrom(sender, seat); !why.empty()) return refused + why;
    if (m_DiceRolled) return refused + "the dice are rolled already";
    if (m_TableCreator) {
        m_SeatClock.PersonActed(2);
    }
    RollDice(code);
    if (!m_Watching) {
        m_Pause.clear();
        if (!m_PauseText.empty()) {
            m_PauseText.clear();
            if (m_View) m_View->InvalidateTableRect(kTablaPauseArea, false);
        }
    }
    if (seat == 2) {
        m_TurnArrow = 2;
        InvalidateDie(1);
        InvalidateDie(2);
    }
    return {};
}

std::string CTabla::ReceiveMove(const tabla::ReceivedMove& mv) {
    const std::string refused = ReportTag() + "move refused: ";
    if (!m_Watching) {
        if (m_SeatOnTurn == 1) PlayStep();
        // Player 1's roll is not over: a move of player 2 now would take one of its dice.
        if (m_SeatOnTurn != 2) return refused + "player 1 is still on turn";
        if (const std::string why = RefusedFrom(mv.sender, 2); !why.empty()) return refused + why;
        if (!LegalMoveOfTwo(mv.checker, mv.from, mv.to, mv.row, mv.layer))
            return refused + "not a legal move";
        if (m_TableCreator) {
            m_SeatClock.PersonActed(2);
        }
        ExecuteMove(2, mv.checker, mv.from, mv.to, mv.row, mv.layer);
        return {};
    }
    const int seat = m_SeatOnTurn;
    if (seat != 1 && seat != 2) return refused + "nobody is on turn";
    if (const std::string why = RefusedFrom(mv.sender, seat); !why.empty()) return refused + why;
    if (seat == 2) {
        // Seat 2's move comes in the host's frame already.
        if (!LegalMoveOfTwo(mv.checker, mv.from, mv.to, mv.row, mv.layer))
            return refused + "not a legal move";
        ExecuteMove(2, mv.checker, mv.from, mv.to, mv.row, mv.layer);
        return {};
    }
    // The host's own move, written for its opponent: turned back and dropped where the host dropped it.
    if (mv.checker < 15 || mv.to == 24 || mv.to == 25 || mv.to == 26)
        return refused + "not the host's checker or point";
    const int c = mv.checker - 15;
    if (GetCheckerPoint(c) != MirrorPoint(mv.from)) return refused + "not where the checker stands";
    if (!DropOnPlace(c, MirrorPoint(mv.to))) return refused + "not a legal move";
    return {};
}

bool CTabla::DropOnPlace(int checker, int to) {
    if (checker < 0 || checker >= tabla::kCheckers) return false;
    const int rect = to == 26 ? 24 : to == 27 ? 25 : to;
    if (rect < 0 || rect > 25) return false;
    const CRect& r = m_PointRects[TablaAt(rect)];
    return DropChecker(checker, r.right - 10, r.bottom - 10);
}

std::string CTabla::ReceiveTimedOutMove(int checker, int from, int to) {
    const std::string refused = ReportTag() + "time-out move refused: ";
    if (m_GameOver) return refused + "no game under way";
    PlayStep();
    if (m_SeatOnTurn != 1 || !m_DiceRolled) return refused + "not this seat's move now";
    if (tabla::OwnerOf(checker) != 1 || to == 24 || to == 25 || to == 27) return refused + "not this seat's checker or point";
    if (GetCheckerPoint(checker) != from) return refused + "not where the checker stands";
    // The host's clock ran out on this seat: its move is taken as the own, and not sent back.
    m_Replaying = true;
    const bool taken = DropOnPlace(checker, to);
    m_Replaying = false;
    return taken ? std::string() : refused + "not a legal move";
}

std::string CTabla::ReceiveTimedOutRoll(int code) {
    const std::string refused = ReportTag() + "time-out roll refused: ";
    if (m_GameOver) return refused + "no game under way";
    PlayStep();
    if (m_SeatOnTurn != 1) return refused + "not this seat's turn";
    if (m_DiceRolled) return refused + "the dice are rolled already";
    m_Replaying = true;
    RollDice(code);
    m_Replaying = false;
    m_TurnArrow = 1;
    InvalidateDie(3);
    InvalidateDie(1);
    return {};
}

void CTabla::ReceiveSurrender(int seat) {
    if (m_Watching) {
        EndGame(seat == 1 ? 1 : 2);
        return;
    }
    // The watchers hear it from the host, in the host's stream.
    if (m_TableCreator && m_WatchersPresent) SendGame("$|w|2");
    m_WaitingFlag = true;
    std::string text = Tr("User (username) surrendered.");
    if (const std::size_t p = text.find("(username)"); p != std::string::npos) text.replace(p, 10, m_Name[2]);
    RunBox(text, false);
    EndGame(2);
}

// ---- people who come and go --------------------------------------------------------------------

void CTabla::SetSeatPerson(int seat, bool person) {
    CGameEntry::SetSeatPerson(seat, person);
    if (seat == 2) m_OpponentHuman = person;
}

void CTabla::FreeSeatTwo() {
    m_Name[2] = "Computer2";
    m_ShowInfo[2] = false;
    InvalidateSurrenderButton();
    if (!m_View) return;
    m_View->OnSeatPlayerChanged(2);
    m_View->InvalidateTableRect(table::NamePlate(m_NamePos[2]), true);
}

void CTabla::AcceptSeatTwo(const std::string& name) {
    m_Name[2] = name;
    m_ShowInfo[2] = false;
    if (m_View) m_View->OnSeatPlayerChanged(2);
    m_OpponentHuman = true;
    m_OpponentReady = true;
    m_SeatTables.Clear(2);
    InvalidateSurrenderButton();
    if (m_View) m_View->InvalidateTableRect(table::NamePlate(m_NamePos[2]), true);
    if (m_WatchersPresent) SendGame("$|s|1");
    HandOverGame();
}

void CTabla::OnSeatLeft(const std::string& name) {
    if (!m_View || name.empty()) return;
    CGameHost& v = *m_View;
    // A user name has up to 20 characters, a seat request's 12.
    const auto same = [&name](const std::string& seatName) {
        return !seatName.empty() && table::CleanName(seatName) == table::CleanName(name);
    };
    if (v.SeatDialog() && v.SeatDialog()->m_bOpen) {
        v.SeatDialog()->RemoveUser(name);
        return;
    }
    if (m_Watching) {
        if (same(m_Name[2])) {
            m_OpponentHuman = false;
            FreeSeatTwo();
        }
        return;
    }
    m_Pause.clear();
    if (!m_PauseText.empty()) {
        m_PauseText.clear();
        v.InvalidateTableRect(kTablaPauseArea, false);
    }
    m_TurnCountdown = m_TurnLimit;
    v.InvalidateTableRect(kTablaClockArea, false);
    const bool running = !HasWon(1) && !HasWon(2);
    const std::string left = name + " " + Tr("has left the game");
    if (m_TableCreator) {
        if (running) SendGame("$|y");
        if (same(m_Name[2])) {
            m_OpponentHuman = false;
            m_OpponentReady = true;
            m_SeatTables.Clear(2);
            FreeSeatTwo();
            RunBox(left, false);
        } else if (same(m_PendingJoinName)) {
            m_PendingJoinName.clear();
            RunBox(left, false);
            m_WaitingFlag = false;
        }
        return;
    }
    // Whoever left, the remaining player runs the table from now on.
    if (running) SendGame("$|y");
    m_TableCreator = true;
    v.UpdateTableToolTips();
    if (same(m_Name[2])) FreeSeatTwo();
    if (m_WaitingFlag) StartNewMatch();
    RunBox(left, false);
    m_WaitingFlag = false;
}

void CTabla::OnJoinRequest(const std::string& rawName, const std::string& rating, table::FieldReader& in) {
    CGameHost& v = *m_View;
    m_TurnCountdown = m_TurnLimit;
    v.InvalidateTableRect(kTablaClockArea, false);
    const std::string name = table::CleanName(rawName);
    if (name.empty() || name != rawName) {
        in.Report("seat request out of range: " + table::Quoted(rawName));
        return;
    }
    m_PendingJoinName = name;
    if (m_Watching) {
        m_OpponentHuman = true;
        m_ShowInfo[2] = false;
        table::NameSeat(*this, m_View, 2, name);
        return;
    }
    if (!m_TableCreator || m_OpponentHuman) {
        in.Report("seat request for a taken seat: " + name);
        if (m_TableCreator) SendGame("$|s|0");
        return;
    }
    if (table::TurnAwayIgnored(v, name, [this](const std::string& text) { SendGame(text); })) return;
    const std::string question = table::ReplaceComputerQuestion(m_Name[2], name, rating);
    const bool noChoice = name == m_MatchNames[2] || v.IsNotVip(m_Name[1]) || v.IsGuest(m_Name[1]);
    const int answer = RunBox(question, !noChoice);
    // The box ran its own loop: the asker may have left, or another asked, meanwhile.
    if (!m_Online || !m_TableCreator || v.CurrentGame() != this || m_PendingJoinName != name) return;
    if (noChoice || answer == IDOK) {
        if (!m_OpponentHuman) AcceptSeatTwo(name);
        return;
    }
    SendGame("$|s|0");
    m_PendingJoinName.clear();
    if (CMain* shared = v.Helper())
        table::OfferIgnoreList(v, shared->m_LastRefused, name,
                               [this](const std::string& text) { return RunBox(text, true); });
}

// ---- the turn clock and the pause --------------------------------------------------------------

int CTabla::CountedSeat() const {
    if (!m_Online || !m_TableCreator || m_Watching || !m_OpponentHuman || m_Retired) return 0;
    // The next game waits for the guest's ready: a silent one is counted too.
    if (m_GameOver) return m_OpponentReady ? 0 : 2;
    if (m_WaitingFlag || HasWon(1) || HasWon(2)) return 0;
    return m_SeatOnTurn == 2 ? 2 : 0;
}

int CTabla::ReadyWait() const {
    const bool decided = !m_ThreeInOne || std::max(m_MatchScores[0], m_MatchScores[1]) >= 7;
    return GetDialogTimeout() * ((m_ThreeInOne ? 1 : 0) + (decided ? 2 : 0));
}

table::TurnTime CTabla::DecidingTurnTime() const {
    if (m_SeatClock.Seat() != 0) return m_SeatClock.Counted();
    const bool ownClock = m_Online && !m_Watching && !m_GameOver && !m_WaitingFlag && m_SeatOnTurn == 1 &&
                          (!m_TableCreator || m_OpponentHuman) && !HasWon(1) && !HasWon(2);
    if (!ownClock) return {};
    return {1, m_TurnCountdown, m_TurnLimit};
}

void CTabla::TimeOutSeat(int seat, int count) {
    if (seat != 2 || CountedSeat() != 2 || m_GameOver) return;
    if (!m_DiceRolled) {
        const int code = Random(36);
        SendGame("$|z|" + TablaNum(code));
        RollDice(code); // the watchers hear it as seat 2's roll
        m_TurnArrow = 2;
        InvalidateDie(1);
        InvalidateDie(2);
        // His own roll or move may be on its way, made on a table this step has left: he gets the
        // host's table, and what he sent before he took it in is judged against it.
        m_SeatTables.TimedOut(2);
        return;
    }
    // One move, as the seat's own time-out plays it: the first checker in index order to the first
    // place that takes it (the bear-off last).
    for (int c = 15; c < tabla::kCheckers; ++c) {
        if (m_CheckerDrawPos[TablaAt(c)].x < 0) continue;
        for (int place = 0; place <= 24; ++place) {
            const int to = place == 24 ? 27 : place;
            const int from = GetCheckerPoint(c);
            if (!DropOnPlace(c, to)) continue;
            const auto& mv = m_LastMove;
            // The guest's frame: his checker 0..14, the points mirrored.
            SendGame("$|v|" + TablaNum(c - 15) + "|" + TablaNum(MirrorPoint(from)) + "|" +
                     TablaNum(MirrorPoint(mv[3])) + "|" + TablaNum(mv[4]) + "|" + TablaNum(mv[5]));
            m_SeatTables.TimedOut(2);
            return;
        }
    }
}

void CTabla::RemoveSeat(int seat) {
    if (seat != 2 || !m_OpponentHuman) return;
    // His seat goes to the computer, which plays the turn on from where it stands; the server
    // takes him off the table.
    SendGame(table::LastTimeOutRemoval("tabla", 2, m_Name[2]));
    m_SeatTables.Clear(2);
    m_OpponentHuman = false;
    m_OpponentReady = true;
    FreeSeatTwo();
}

void CTabla::TurnClockTick() {
    // The view keeps another player's pause in the table's common field.
    if (!m_Pause.empty()) {
        m_PauseText = m_Pause;
        m_Pause.clear();
        m_SeatClock.Pause(180);
    }
    // The host counts the guest's turn too, beyond its limit, and acts for the seat when it runs out.
    m_SeatClock.Configure(m_TurnLimit, m_TimeoutLimit);
    m_SeatClock.Count(CountedSeat(), m_GameOver ? ReadyWait() : 0);
    m_SeatClock.Tick(*this);
    if (!m_Online || m_Watching || m_GameOver || (m_TableCreator && !m_OpponentHuman) || !m_View) return;
    if (m_TurnCountdown > 0) --m_TurnCountdown;
    if (!m_PauseText.empty()) m_View->InvalidateTableRect(kTablaPauseArea, false);
    if (m_WaitingFlag || HasWon(1) || HasWon(2)) return;
    if (m_TurnCountdown == 5 && m_SeatOnTurn == 1 && m_SoundOn == 1) m_Sound.Play(1113, "center", 0, 0);
    m_View->InvalidateTableRect(kTablaCountdownBox, false);
    if (m_SeatOnTurn != 1 || m_TurnCountdown != 0) return;
    if (++m_TimeoutCount >= m_TimeoutLimit) {
        m_View->LeaveTableOnTimeout();
        return;
    }
    if (!m_DiceRolled) {
        RollDice(-1);
        m_TurnArrow = 1;
        InvalidateDie(3);
        InvalidateDie(1);
        return;
    }
    if (m_SelectedChecker >= 0 && m_SelectedChecker < tabla::kCheckers) {
        // The checker in the hand is dropped where it is; a refused place leaves the clock at 0.
        const int c = m_SelectedChecker;
        m_SelectedChecker = -1;
        const CPoint at = m_CheckerDrawPos[TablaAt(c)];
        (void)DropChecker(c, at.x, at.y);
        return;
    }
    for (int c = 0; c < 15; ++c) {
        if (m_CheckerDrawPos[TablaAt(c)].x < 0) continue;
        for (int r = 0; r <= 24; ++r) {
            const CRect& rect = m_PointRects[TablaAt(r)];
            if (DropChecker(c, rect.right - 10, rect.bottom - 10)) {
                m_TurnCountdown = m_TurnLimit;
                return;
            }
        }
    }
    m_TurnCountdown = m_TurnLimit;
}
