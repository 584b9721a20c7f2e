// The domino tables online: the host's deal to the table (tiles, the seat on turn, the seat names),
// the letters every client receives, the tables for a watcher and for a person who takes the
// computer's seat, and the people who come and go. Every client numbers itself seat 0; the host
// writes what it sends one seat into the receiver's numbering, watchers see the host's. The server
// adds the sender's seat (as the receiver numbers it) to every move, at four seats the host's too,
// so the host, the players and the watchers take or refuse each move alike.
#include <algorithm>
#include <optional>
#include <string>

#include "games/GameHost.h"
#include "games/domino/Domino.h"
#include "games/table/ChipTable.h"
#include "games/table/Reports.h"
#include "games/table/TableKit.h"
#include "online/Dlg432Players.h"
#include "platform/Log.h"
#include "platform/Profile.h"

namespace {
using table::U;

const CRect kDominoClockBox(675, 475, 725, 505);
const CRect kDominoPauseBox(628, 475, 780, 505);

// The longest state lists a table writes stay below these (55 tiles of four characters, the counts,
// the turn, the scores; a watcher's adds two names).
constexpr std::size_t kDominoJoinerState = 250;
constexpr std::size_t kDominoWatcherState = 300;
constexpr int kDominoTopScore = 99;

// Two players. A move ("d" pass, "e" draw, "f" lay) ends with its sender's seat.
constexpr table::Letter kDomino2Letters[] = {
    {'a', 1, table::Receiver::Player, "joiner state"},
    {'b', 1, table::Receiver::NotHost, "deal start"},
    {'c', 2, table::Receiver::NotHost, "dealt tile"},
    {'d', 1},
    {'e', 3},
    {'f', 3},
    {'g', 1},
    {'h', 0, table::Receiver::Host, "ready notice"},
    {'i', 1},
    {'j', 1, table::Receiver::Watcher, "table state"},
    {'k', 1},
    {'l', 1},
    {'m', 0},
    {'n', 0},
    {'o', 1},
    {'p', 2},
    {'q', 1},
    {'r', 2},
    {'t', 0},
    {'u', 3},
    {'v', 3},
    {'w', 1},
};

// Four players: the host hears the first deal's start too (it deals then); a seat request names
// the seat; a move ends with its sender's seat and the host's.
constexpr table::Letter kDomino4Letters[] = {
    {'a', 1},
    {'b', 1},
    {'c', 2, table::Receiver::NotHost, "dealt tile"},
    {'d', 2},
    {'e', 4},
    {'f', 4},
    {'g', 1},
    {'h', 0, table::Receiver::Host, "ready notice"},
    {'i', 0, table::Receiver::Host, "ready notice"},
    {'j', 0, table::Receiver::Host, "ready notice"},
    {'k', 1},
    {'l', 1},
    {'m', 0},
    {'n', 0},
    {'o', 1},
    {'p', 2, table::Receiver::Host, "seat request"},
    {'q', 1, table::Receiver::NotHost, "seat answer"},
    {'r', 4},
    {'s', 2, table::Receiver::NotHost, "seat name"},
    {'t', 0},
    {'u', 3},
    {'v', 3},
    {'w', 1},
};

std::string DominoTileText(const domino::TileFace& t) {
    return std::to_string(t.a) + std::to_string(t.b);
}

std::string DominoTileItems(int a, int b) {
    return std::to_string(a) + "?" + std::to_string(b) + "?";
}

void DominoRearmPlayTimer(CGameHost* host) {
    if (!host) return;
    host->KillTimer(CGameHost::kPlayTimer);
    const int speed = std::max(0, platform::GetOptionInt("Speed[3]", 10));
    host->SetTimer(CGameHost::kPlayTimer, static_cast<unsigned>(speed) * 150u);
}
} // namespace

// ---- the host's deal to the table ---------------------------------------------------------------

void CDomino::SendDealMessages() {
    if (!m_TableCreator) return;
    if (m_PlayerCount == 2) {
        if (m_bSeatHuman[1]) SendGame(std::string("$|b|") + (m_nStarter > 0 ? "0" : "1"));
        if (m_bWatchersPresent) SendGame("$|*|a|" + std::to_string(m_nStarter));
        return;
    }
    if (m_PlayerCount != 4) return;
    static const char* const kStartFor[] = {"$|b|", "$|e|", "$|h|"};
    const int t = m_SeatOnTurn;
    for (int s = 1; s <= 3; ++s)
        if (m_bSeatHuman[U(s)]) SendGame(kStartFor[s - 1] + std::to_string(((t - s) % 4 + 4) % 4));
}

void CDomino::SendSeatNames(int k) {
    if (m_PlayerCount != 4 || k < 2 || k > 4) return;
    std::string text = k == 2 ? "$|t|2" : "$t|" + std::to_string(k);
    for (int i = 1; i <= 3; ++i)
        text += "|" + table::CleanName(m_Name[U((k - 1 + i) % 4 + 1)]);
    SendGame(text);
}

void CDomino2Players::SendHands() {
    if (!m_bSeatHuman[1] && !m_bWatchersPresent) return;
    m_bSeatReady[1] = false;
    // The receiver's own tiles first, then the host's, then the start tile: one text.
    std::string text;
    const auto add = [&text](const domino::TileFace& t) {
        text += (text.empty() ? "$|c|" : "$c") + DominoTileText(t);
    };
    for (int seat : {1, 0})
        for (int i = 0; i < std::min(m_nHandCount[U(seat)], domino::kDealtTiles); ++i)
            add({m_Hand[U(seat)][U(i)].a, m_Hand[U(seat)][U(i)].b});
    if (m_nLineCount > 0) add(m_Line[0]);
    if (!text.empty()) SendGame(text);
}

void CDomino4Players::SendHands() {
    static const char kTileFor[] = {'c', 'f', 'i'};
    for (int s = 1; s <= 3; ++s) {
        if (!m_bSeatHuman[U(s)]) continue;
        m_bSeatReady[U(s)] = false;
        bool first = true;
        const auto send = [&](const domino::TileFace& t) {
            SendGame(
                (first ? std::string("$|") + kTileFor[s - 1] + "|" : std::string("$") + kTileFor[s - 1]) +
                DominoTileText(t));
            first = false;
        };
        // The seat's own hand, then the following seats in table order round past the host.
        for (int k = 0; k < domino::kSeats; ++k) {
            const int seat = (s + k) % domino::kSeats;
            for (int i = 0; i < std::min(m_nHandCount[U(seat)], domino::kDealtTiles); ++i)
                send({m_Hand[U(seat)][U(i)].a, m_Hand[U(seat)][U(i)].b});
        }
        if (m_nLineCount > 0) send(m_Line[0]);
    }
}

// ---- the table for a watcher and for the person taking seat 1 -------------------------------------

std::string CDomino::WatcherStateList() const {
    std::string s = table::CleanName(m_Name[1]) + "?" + table::CleanName(m_Name[2]) + "?";
    s += std::to_string(m_nLineCount) + "?";
    for (int k = 0; k < m_nLineCount; ++k)
        s += DominoTileItems(m_Line[U(k)].a, m_Line[U(k)].b);
    for (int seat : {0, 1}) {
        s += std::to_string(m_nHandCount[U(seat)]) + "?";
        for (int i = 0; i < m_nHandCount[U(seat)]; ++i)
            s += DominoTileItems(m_Hand[U(seat)][U(i)].a, m_Hand[U(seat)][U(i)].b);
    }
    s += std::to_string(m_SeatOnTurn) + "?" + std::to_string(m_nScore[0]) + "?" +
         std::to_string(m_nScore[1]) + "?";
    return s;
}

std::string CDomino::JoinerStateList() const {
    std::string s = std::to_string(m_nLineCount) + "?";
    for (int k = 0; k < m_nLineCount; ++k)
        s += DominoTileItems(m_Line[U(k)].a, m_Line[U(k)].b);
    for (int seat : {1, 0}) {
        s += std::to_string(m_nHandCount[U(seat)]) + "?";
        for (int i = 0; i < m_nHandCount[U(seat)]; ++i)
            s += DominoTileItems(m_Hand[U(seat)][U(i)].a, m_Hand[U(seat)][U(i)].b);
    }
    s += std::string(m_SeatOnTurn == 1 ? "0" : "1") + "?";
    s += std::to_string(m_nScore[1]) + "?" + std::to_string(m_nScore[0]) + "?";
    return s;
}

void CDomino::SendTableState(int watcher) {
    if (m_PlayerCount != 2) return;
    SendGame("$|o|" + std::to_string(watcher) + "|" + WatcherStateList());
}

void CDomino::SendJoinerState() {
    if (m_PlayerCount != 2) return;
    SendGame("$|j|" + JoinerStateList());
    if (!IsRoundOver()) SendGame("$|y");
}

bool CDomino::TakeState(const std::string& list, bool joiner) {
    m_bStagingJoiner = joiner;
    return table::TakeTableState(*this, *this, list);
}

bool CDomino::StageTableState(table::StateItems& items, std::string& why) {
    StagedDominoTable st;
    const int range = m_nPipRange;
    const int setSize = domino::SetSize(range);
    std::array<bool, domino::kMaxTiles> seen{};
    // Each tile of the set once at most, wherever it is listed.
    const auto tile = [&](domino::TileFace& out) {
        out.a = items.NeedNumber(0, range - 1);
        out.b = items.NeedNumber(0, range - 1);
        const int lo = std::min(out.a, out.b), hi = std::max(out.a, out.b);
        const auto index = U(lo * range - lo * (lo - 1) / 2 + (hi - lo));
        items.Require(index < seen.size() && !seen[index]);
        if (index < seen.size()) seen[index] = true;
    };
    if (!m_bStagingJoiner) {
        st.names[1] = items.NeedName();
        st.names[2] = items.NeedName();
        items.Require(!st.names[1].empty() && !st.names[2].empty());
    }
    st.lineCount = items.NeedNumber(0, setSize);
    for (int k = 0; k < st.lineCount && items.Good(); ++k) {
        tile(st.line[U(k)]);
        if (k > 0) items.Require(st.line[U(k - 1)].b == st.line[U(k)].a);
    }
    for (int h = 0; h < 2 && items.Good(); ++h) {
        st.handCount[U(h)] = items.NeedNumber(0, setSize);
        for (int i = 0; i < st.handCount[U(h)] && items.Good(); ++i)
            tile(st.hands[U(h)][U(i)]);
    }
    st.onTurn = items.NeedNumber(0, 1);
    st.scores[0] = items.NeedNumber(0, kDominoTopScore);
    st.scores[1] = items.NeedNumber(0, kDominoTopScore);
    if (!items.Good()) {
        why = "a tile twice, a line that does not join, or a value out of range or missing";
        return false;
    }
    if (!items.Done()) {
        why = "more than one table";
        return false;
    }
    m_StagedTable = st;
    return true;
}

void CDomino::ApplyStagedState() {
    const StagedDominoTable& st = m_StagedTable;
    if (m_bStagingJoiner) {
        NextDeal();
    } else {
        m_nStarter = m_nStarter == 0 ? 1 : 0;
        m_CurPos = m_HomePos[0];
        ResetTable();
        NewDeal();
    }
    ResetTable();
    bool whole = true;
    for (int k = 0; k < st.lineCount; ++k)
        whole = AppendFromBoneyard(st.line[U(k)].a, st.line[U(k)].b) && whole;
    for (int h = 0; h < 2; ++h)
        for (int i = 0; i < st.handCount[U(h)]; ++i)
            whole = TakeFromBoneyard(h, st.hands[U(h)][U(i)].a, st.hands[U(h)][U(i)].b) && whole;
    m_SeatOnTurn = st.onTurn;
    m_nFirstSeat = st.onTurn;
    m_nScore[0] = st.scores[0];
    m_nScore[1] = st.scores[1];
    m_nDragTile = -1;
    m_bLSent = true;
    // The state holds the whole deal and every move the host took before it.
    m_bDealIncoming = false;
    m_HeldMoves.clear();
    m_OwnMoves.Clear();
    m_BeforeOwnMove.reset();
    m_VoidOwnMoves = 0;
    if (!m_bStagingJoiner) {
        m_Name[1] = st.names[1];
        m_Name[2] = st.names[2];
        m_bSeatHuman[1] = st.names[2] != "Computer2";
    } else {
        m_bSeatHuman[1] = true;
    }
    if (!whole || !TableConsistent()) ReportGameMessage(ReportTag() + "table state does not add up");
    if (m_bStagingJoiner && IsRoundOver()) {
        // The host has scored this deal already and deals the next one to him at once.
        m_bDealEnding = true;
        m_bDealEndDone = true;
        ClearForHostDeal();
    }
    m_TurnCountdown = m_TurnLimit;
    if (!m_pView) return;
    if (!m_bStagingJoiner) {
        m_pView->OnSeatPlayerChanged(1);
        m_pView->OnSeatPlayerChanged(2);
    }
    m_pView->Invalidate(true);
}

void CDomino::RefuseTableState(const std::string& why) {
    ReportGameMessage(ReportTag() + (m_bStagingJoiner ? "joiner state refused: " : "table state refused: ") +
                      why);
}

// ---- reception ----------------------------------------------------------------------------------

std::span<const table::Letter> CDomino::GameLetters() const {
    if (m_PlayerCount == 4) return kDomino4Letters;
    if (m_PlayerCount == 2) return kDomino2Letters;
    return {};
}

std::string CDomino::ReportTag() const {
    return MissedTag() + " ";
}

std::string CDomino::MissedTag() const {
    return m_PlayerCount == 4 ? "dom4" : "dom2";
}

void CDomino::ReportGameMessage(const std::string& text) {
    table::Report(m_pView, "domino", text);
}

bool CDomino2Players::OnGameMessage(std::string letter) {
    return table::ReceiveGameMessage(m_pView, *this, letter);
}

bool CDomino2Players::KnowsGameMessage(const std::string& letter) const {
    return table::KnowsLetter(*this, letter);
}

bool CDomino4Players::OnGameMessage(std::string letter) {
    return table::ReceiveGameMessage(m_pView, *this, letter);
}

bool CDomino4Players::KnowsGameMessage(const std::string& letter) const {
    return table::KnowsLetter(*this, letter);
}

std::optional<CDomino::MoveFrom> CDomino::ReadMoveFrom(table::FieldReader& in) {
    const auto sender = in.Number(1, m_PlayerCount, "sender");
    // The server names the host to the four seats: none of them is told where it sits.
    const auto host = m_PlayerCount == 4 ? in.Number(1, m_PlayerCount, "host") : std::optional<int>(0);
    if (!sender || !host) return std::nullopt;
    return MoveFrom{*sender, *host};
}

std::string CDomino::RefusedFrom(const MoveFrom& from) {
    const int sender = from.sender;
    // Before an own move the seat on turn was one this client moves.
    const bool before = !m_Watching && m_OwnMoves.Any();
    const int seat = before ? m_OwnMoves.SeatOnTurn() : m_SeatOnTurn;
    if (seat < 0 || seat >= m_PlayerCount || seat >= domino::kSeats) return "nobody is on turn";
    if (!before && IsRoundOver()) return "the deal is over";
    table::MoveSender m;
    m.sender = sender;
    m.onTurn = seat + 1;
    if (m_TableCreator) {
        m.hostSeat = 1;
        m.personOnTurn = seat == 0 || m_bSeatHuman[U(seat)];
    } else if (m_PlayerCount == 2 && !m_Watching) {
        // The host is the other seat, and a person.
        m.hostSeat = 2;
        m.personOnTurn = true;
    } else if (m_Watching) {
        // A watcher may not have heard of every seat change: a seat's own client moves it (the
        // server names the sender), the computer's only the host.
        m.hostSeat = 1;
        m.personOnTurn = seat == 0 || m_bSeatHuman[1] || sender == seat + 1;
    } else {
        // A four-player seat is not told which seats are persons: a seat's own client moves it, a
        // computer's only the host the server names.
        m.personOnTurn = seat == 0 || sender == seat + 1;
        m.hostSeat = from.host;
    }
    const std::string why = table::RefusedMove(m);
    return why.empty() && before ? "seat " + std::to_string(sender) + " before this client's own move" : why;
}

std::optional<domino::TileFace> CDomino::ReadTile(table::FieldReader& in) {
    const std::string fa = in.Text(), fb = in.Text();
    const auto a = table::WholeNumber(fa, 0, m_nPipRange - 1), b = table::WholeNumber(fb, 0, m_nPipRange - 1);
    if (!a || !b) {
        in.Report("tile out of range: " + table::Quoted(fa) + " " + table::Quoted(fb));
        return std::nullopt;
    }
    return domino::TileFace{*a, *b};
}

void CDomino::ReceiveDealtTile(table::FieldReader& in) {
    const auto tile = ReadTile(in);
    if (!tile) return;
    const auto a = &tile->a, b = &tile->b;
    // A deal's tiles can come before this client has looked at the end of the last one.
    if (m_nLineCount > 0 && IsRoundOver() && !m_bDealEnding) PlayStep();
    if (m_nLineCount > 0) {
        in.Report("dealt tile after a complete deal: " + std::to_string(*a) + std::to_string(*b));
        return;
    }
    // A player fills its own hand first; a watcher the host's seat 1 first, as the host sends them.
    const bool watcherOrder = m_Watching && m_PlayerCount == 2;
    for (int k = 0; k < m_PlayerCount && k < domino::kSeats; ++k) {
        const int seat = watcherOrder ? 1 - k : k;
        if (m_nHandCount[U(seat)] >= domino::kDealtTiles) continue;
        if (!TakeFromBoneyard(seat, *a, *b))
            in.Report("dealt tile not in the boneyard: " + std::to_string(*a) + std::to_string(*b));
        else if (!m_TableCreator)
            m_bDealIncoming = true;
        return;
    }
    if (!AppendFromBoneyard(*a, *b)) {
        in.Report("start tile not in the boneyard: " + std::to_string(*a) + std::to_string(*b));
        return;
    }
    if (!m_TableCreator) m_bDealIncoming = true;
    if (m_PlayerCount == 2) m_TurnCountdown = m_TurnLimit;
}

void CDomino::ReceiveDrawnTile(table::FieldReader& in) {
    const auto tile = ReadTile(in);
    const auto from = ReadMoveFrom(in);
    if (!tile || !from) return;
    TakeMove({'e', tile->a, tile->b, *from});
}

void CDomino::ReceivePlayedTile(table::FieldReader& in) {
    const auto index = in.Number(0, domino::kMaxTiles - 1, "tile index");
    const auto end = in.Number(domino::kLeftEnd, domino::kRightEnd, "end");
    const auto from = ReadMoveFrom(in);
    if (!index || !end || !from) return;
    TakeMove({'f', *index, *end, *from});
}

void CDomino::ReceivePass(table::FieldReader& in) {
    const auto from = ReadMoveFrom(in);
    if (!from) return;
    TakeMove({'d', 0, 0, *from});
}

void CDomino::ReceiveTimedOutMove(char letter, table::FieldReader& in) {
    // The host's own letter: the server lets only the host send it, and turns the seat it names.
    const auto seat = in.Number(1, m_PlayerCount, "time-out seat");
    ReceivedMove m;
    m.letter = letter;
    if (letter == 'u') {
        const auto index = in.Number(0, domino::kMaxTiles - 1, "tile index");
        const auto end = in.Number(domino::kLeftEnd, domino::kRightEnd, "end");
        if (!index || !end) return;
        m.x = *index;
        m.y = *end;
    } else if (letter == 'v') {
        const auto tile = ReadTile(in);
        if (!tile) return;
        m.x = tile->a;
        m.y = tile->b;
    }
    if (!seat) return;
    m.named = *seat - 1;
    TakeMove(m);
    if (m_TableCreator && m_nTimeOutsOnTheirWay == 0 && !m_WatchersWaiting.empty()) {
        std::vector<int> waiting;
        waiting.swap(m_WatchersWaiting);
        for (const int n : waiting)
            SendTableState(n);
    }
}

void CDomino::DealStartTaken() {
    m_bDealIncoming = false;
    std::vector<ReceivedMove> held;
    held.swap(m_HeldMoves);
    for (const ReceivedMove& m : held)
        TakeMove(m);
}

void CDomino::KeepTableBeforeOwnMove() {
    if (!m_Online || m_Watching || m_TableCreator || m_OwnMoves.Any()) return;
    TableCopy& c = m_BeforeOwnMove.emplace();
    c.boneyard = m_Boneyard;
    c.boneyardCount = m_nBoneyardCount;
    c.line = m_Line;
    c.lineCount = m_nLineCount;
    c.leftEnd = m_nLeftEnd;
    c.rightEnd = m_nRightEnd;
    c.hands = m_Hand;
    c.handCount = m_nHandCount;
    c.curPos = m_CurPos;
    c.linePos = m_LinePos;
    c.lastPlayMark = m_nLastPlayMark;
    c.onTurn = m_SeatOnTurn;
}

void CDomino::ReturnToTableBeforeOwnMove() {
    const TableCopy& c = *m_BeforeOwnMove;
    m_Boneyard = c.boneyard;
    m_nBoneyardCount = c.boneyardCount;
    m_Line = c.line;
    m_nLineCount = c.lineCount;
    m_nLeftEnd = c.leftEnd;
    m_nRightEnd = c.rightEnd;
    m_Hand = c.hands;
    m_nHandCount = c.handCount;
    m_CurPos = c.curPos;
    m_LinePos = c.linePos;
    m_nLastPlayMark = c.lastPlayMark;
    m_SeatOnTurn = c.onTurn;
    m_nDragTile = -1;
    m_BeforeOwnMove.reset();
    // What this client sent since comes back to be judged where the server put it.
    while (m_OwnMoves.CameBack())
        ++m_VoidOwnMoves;
    if (m_pView) m_pView->Invalidate(true);
}

void CDomino::TakeMove(const ReceivedMove& m) {
    const char* const kind = m.letter == 'f' || m.letter == 'u'   ? "lay"
                             : m.letter == 'e' || m.letter == 'v' ? "draw"
                                                                  : "pass";
    const bool timedOut = m.named >= 0;
    const std::string refused = ReportTag() + (timedOut ? "time-out " : "") + kind + " refused: ";
    if (m_bDealIncoming && !m_TableCreator) {
        if (m_HeldMoves.size() < 64)
            m_HeldMoves.push_back(m);
        else
            ReportGameMessage(refused + "too many moves before the deal's start");
        return;
    }
    if (!timedOut) {
        if (!m_Watching && m.from.sender == 1) {
            // The own move back: the table holds it already, unless a time-out move came first.
            if (m_VoidOwnMoves > 0) {
                --m_VoidOwnMoves;
            } else {
                if (!m_OwnMoves.CameBack())
                    ReportGameMessage(ReportTag() + "own move back that was never sent dropped");
                if (!m_OwnMoves.Any()) m_BeforeOwnMove.reset();
                return;
            }
        }
        if (const std::string why = RefusedFrom(m.from); !why.empty()) {
            ReportGameMessage(refused + why);
            return;
        }
    } else {
        // Only the host sends it: at the host this is its own, back at its place.
        if (m_TableCreator && m_nTimeOutsOnTheirWay > 0) --m_nTimeOutsOnTheirWay;
        // Judged where the server put it: before an own move still on its way, the seat then on turn.
        const bool before = !m_Watching && m_OwnMoves.Any();
        const int onTurn = before ? m_OwnMoves.SeatOnTurn() : m_SeatOnTurn;
        if (onTurn < 0 || onTurn >= m_PlayerCount || m.named != onTurn) {
            ReportGameMessage(refused + "seat " + std::to_string(m.named + 1) + " is not on turn");
            return;
        }
        if (!before && IsRoundOver()) {
            ReportGameMessage(refused + "the deal is over");
            return;
        }
        if (before) {
            // It names this client's own seat, whose own move the server put after it.
            if (!m_BeforeOwnMove || m_BeforeOwnMove->onTurn != m.named) {
                ReportGameMessage(refused + "this client's own move went first");
                return;
            }
            ReturnToTableBeforeOwnMove();
        }
    }
    const int seat = m_SeatOnTurn;
    std::string why = m.letter == 'e' || m.letter == 'v'   ? DrawRefusal(seat, m.x, m.y)
                      : m.letter == 'f' || m.letter == 'u' ? LayRefusal(seat, m.x, m.y)
                                                           : PassRefusal(seat);
    if (why.empty() && (m.letter == 'f' || m.letter == 'u')) {
        m_bTakingMove = true;
        const bool laid = PlayTileWithSound(seat, m.x + 1, m.y);
        m_bTakingMove = false;
        if (!laid) why = "the tile does not go there";
    }
    if (!why.empty()) {
        ReportGameMessage(refused + why);
        return;
    }
    if (m.letter == 'e' || m.letter == 'v') {
        TakeFromBoneyard(seat, m.x, m.y);
        if (m_SoundOn == 1) m_Sound.Play(0, "center", 0, 0);
        RepaintHand(seat);
        DominoRearmPlayTimer(m_pView);
    } else if (m.letter == 'f' || m.letter == 'u') {
        if (!m_strPausedBy.empty()) {
            m_strPausedBy.clear();
            if (m_pView) m_pView->InvalidateTableRect(kDominoPauseBox, false);
        }
        RepaintHand(seat);
    } else {
        DominoRearmPlayTimer(m_pView);
    }
    // The seat's person acted himself: his run of time-outs at the host is over.
    if (m_TableCreator && !timedOut) {
        m_SeatClock.PersonActed(seat + 1);
    }
    AdvanceTurn();
    m_TurnCountdown = m_TurnLimit;
}

void CDomino::ReceiveJoinAnswer(const std::string& code) {
    if (!m_pView) return;
    if (code == "1") {
        RunBox(Tr("Please wait for the next deal"), false);
        if (m_PlayerCount == 4) InvalidateSeatNames();
    } else if (code == "0" || code == "2") {
        table::LeaveRefusedTable(*m_pView, code == "0", m_PlayerCount == 4 ? "" : "!");
    }
}

void CDomino::TakeMatchScores(table::FieldReader& in) {
    std::array<std::optional<int>, domino::kSeats> got{};
    bool good = true;
    for (int s = 0; s < m_PlayerCount && s < domino::kSeats; ++s) {
        got[U(s)] = in.Number(0, kDominoTopScore, "score");
        good = good && got[U(s)].has_value();
    }
    if (!good) return;
    for (int s = 0; s < m_PlayerCount && s < domino::kSeats; ++s)
        m_nScore[U(s)] = *got[U(s)];
    InvalidateScoreArea();
}

void CDomino::RepaintSeatName(int seatNumber) {
    if (!m_pView || seatNumber < 1 || seatNumber >= kSeatSlots) return;
    m_pView->OnSeatPlayerChanged(seatNumber);
    m_pView->InvalidateTableRect(table::NamePlate(m_NamePos[U(seatNumber)]), true);
}

void CDomino::TakePauseNotice() {
    if (m_Pause.empty()) return;
    m_strPausedBy = table::CleanName(m_Pause);
    m_Pause.clear();
    if (m_pView) m_pView->InvalidateTableRect(kDominoPauseBox, false);
}

void CDomino::OnLetter(char letter, table::FieldReader& in) {
    switch (letter) {
    case 'c':
        ReceiveDealtTile(in);
        break;
    case 'd':
        ReceivePass(in);
        break;
    case 'e':
        ReceiveDrawnTile(in);
        break;
    case 'f':
        ReceivePlayedTile(in);
        break;
    case 'u':
    case 'v':
    case 'w':
        ReceiveTimedOutMove(letter, in);
        break;
    case 'l': {
        const std::string f = in.Text();
        if (f == "1") {
            m_TableCreator = true;
            // The old host's deal stopped short: what waited for it is judged now, as the others do.
            if (m_bDealIncoming) DealStartTaken();
            // The table the server keeps has no seat dialog: every seat nobody named is the new
            // host's computer (a joiner's seat names go out with these).
            for (int k = 2; k <= m_PlayerCount && k <= domino::kSeats; ++k)
                if (m_Name[U(k)].empty()) {
                    m_Name[U(k)] = "Computer" + std::to_string(k);
                    if (m_pView) m_pView->OnSeatPlayerChanged(k);
                }
            if (m_pView) m_pView->UpdateTableToolTips();
        } else if (f == "0") {
            m_TableCreator = false;
        }
        break;
    }
    case 'm':
    case 'n':
        break;
    case 'q':
        ReceiveJoinAnswer(in.Text());
        break;
    case 'r':
        TakeMatchScores(in);
        break;
    case 't':
        if (m_pView) {
            m_pView->ClearGame();
            m_pView->ShowChatBar(false);
        }
        break;
    default:
        OnTableLetter(letter, in);
        break;
    }
}

void CDomino::OnTableLetter(char letter, table::FieldReader& in) {
    in.Missed(letter);
}

// ---- two players --------------------------------------------------------------------------------

void CDomino2Players::OnTableLetter(char letter, table::FieldReader& in) {
    switch (letter) {
    case 'a': {
        const auto list = in.Text(kDominoJoinerState);
        if (!list) break;
        if (m_TableCreator) {
            in.Report("joiner state sent to the host dropped");
            break;
        }
        TakeState(*list, true);
        break;
    }
    case 'b': {
        if (m_SoundOn == 1) m_Sound.Play(1112, "center", 0, 0);
        if (m_nScore[0] < 7 && m_nScore[1] < 7)
            NextDeal();
        else
            NewMatch();
        const std::string f = in.Text();
        if (const auto seat = table::WholeNumber(f, 0, 1)) {
            m_nFirstSeat = m_nStarter = *seat;
            // AdvanceTurn repaints the markers of the seat on turn and of the one before it.
            m_SeatOnTurn = 1 - *seat;
            AdvanceTurn();
        } else {
            in.Report("first seat out of range: " + table::Quoted(f));
        }
        m_TurnCountdown = m_TurnLimit;
        if (m_Watching && m_pView) m_pView->Invalidate(true);
        DealStartTaken();
        break;
    }
    case 'g':
        OnUserLeft(in.Name(12));
        break;
    case 'h':
        table::TakeReadyNotice(letter, 'h', 1, 1, m_bSeatReady);
        break;
    case 'i':
        table::ReceiveWatcherRequest(in, m_pView, m_TableCreator, m_Watching, "table state request",
                                     [this](int n) {
                                         m_bWatchersPresent = true;
                                         m_StateWatchers.Served(n);
                                         // The server gives him none of this host's letters before his state:
                                         // a time-out move still on its way goes into it once it is back.
                                         if (m_nTimeOutsOnTheirWay > 0)
                                             m_WatchersWaiting.push_back(n);
                                         else
                                             SendTableState(n);
                                     });
        break;
    case 'j': {
        const auto list = in.Text(kDominoWatcherState);
        if (!list) break;
        // The click this stands for, without opening any page.
        ClearSeatTexts(m_pView);
        TakeState(*list, false);
        break;
    }
    case 'k':
    case 'o':
        // The one other seat is seat 2.
        table::ReceiveSeatNotice(
            letter, in,
            [this](int seat, bool on) {
                if (seat == 2) m_bSeatHuman[1] = on;
            },
            [this](int seat, bool on) {
                if (seat == 2) m_bSeatReady[1] = on;
            });
        break;
    case 'p': {
        const std::string name = in.Name(12);
        const std::string rating = table::CleanName(in.Text(), 30);
        OnJoinRequest(name, rating);
        break;
    }
    default:
        in.Missed(letter);
        break;
    }
}

void CDomino2Players::OnUserLeft(const std::string& name) {
    if (!m_pView || name.empty()) return;
    CGameHost& v = *m_pView;
    if (v.SeatDialog() && v.SeatDialog()->m_bOpen) {
        v.SeatDialog()->RemoveUser(name);
        return;
    }
    const auto freeSeat = [this] {
        m_bSeatHuman[1] = false;
        m_bSeatReady[1] = true;
        m_Name[2] = "Computer2";
        m_ShowInfo[2] = false;
        RepaintSeatName(2);
    };
    if (m_Watching) {
        if (table::SameName(m_Name[2], name)) freeSeat();
        if (table::SameName(m_strPendingJoiner[2], name)) m_strPendingJoiner[2].clear();
        return;
    }
    if (!m_strPausedBy.empty()) m_strPausedBy.clear();
    m_TurnCountdown = m_TurnLimit;
    v.InvalidateTableRect(kDominoPauseBox, false);
    if (!IsRoundOver()) SendGame("$|y");
    const std::string left = name + " " + Tr("has left the game");
    if (m_TableCreator) {
        if (table::SameName(m_Name[2], name)) {
            freeSeat();
            RunBox(left, false);
        } else if (table::SameName(m_strPendingJoiner[2], name)) {
            m_strPendingJoiner[2].clear();
            RunBox(left, false);
        }
        return;
    }
    // The host left: this client runs the table, its computer the other seat.
    m_TableCreator = true;
    v.UpdateTableToolTips();
    if (table::SameName(m_Name[2], name)) freeSeat();
    RunBox(left, false);
}

void CDomino2Players::OnJoinRequest(const std::string& name, const std::string& rating) {
    if (!m_pView) return;
    CGameHost& v = *m_pView;
    m_TurnCountdown = m_TurnLimit;
    v.InvalidateTableRect(kDominoClockBox, false);
    if (name.empty()) {
        ReportGameMessage(ReportTag() + "seat request without a name dropped");
        return;
    }
    m_strPendingJoiner[2] = name;
    if (m_Watching) {
        m_Name[2] = name;
        m_bSeatHuman[1] = true;
        m_ShowInfo[2] = false;
        RepaintSeatName(2);
        return;
    }
    if (!m_TableCreator || m_bSeatHuman[1]) {
        ReportGameMessage(ReportTag() + "seat request for a taken seat: " + name);
        if (m_TableCreator) SendGame("$|s|0");
        return;
    }
    if (table::TurnAwayIgnored(v, name, [this](const std::string& text) { SendGame(text); })) return;
    const std::string question = table::ReplaceComputerQuestion(m_Name[2], name, rating);
    // Who held the seat when the match began comes back without a question.
    const bool noChoice =
        table::SameName(m_strMatchName[2], name) || v.IsNotVip(m_Name[1]) || v.IsGuest(m_Name[1]);
    const int answer = RunBox(question, !noChoice);
    // The box ran its own loop: the asker may have left, or another asked, meanwhile.
    if (!m_Online || !m_TableCreator || v.CurrentGame() != this || m_strPendingJoiner[2] != name) return;
    if (noChoice || answer == IDOK) {
        if (m_bSeatHuman[1]) return;
        m_Name[2] = name;
        m_ShowInfo[2] = false;
        m_bSeatHuman[1] = true;
        m_bSeatReady[1] = IsRoundOver();
        RepaintSeatName(2);
        if (m_bWatchersPresent) SendGame("$|s|1");
        PlayStep();
        SendJoinerState();
        return;
    }
    SendGame("$|s|0");
    m_strPendingJoiner[2].clear();
    if (CMain* shared = v.Helper())
        table::OfferIgnoreList(v, shared->m_LastRefused, name,
                               [this](const std::string& text) { return RunBox(text, true); });
}

// ---- four players -------------------------------------------------------------------------------

void CDomino4Players::OnTableLetter(char letter, table::FieldReader& in) {
    switch (letter) {
    case 'a':
        OnTablePlayerName(in.Name(12));
        break;
    case 'b': {
        const std::string f = in.Text();
        if (m_TableCreator) {
            // The server's word to the table's first host: it deals the first deal.
            if (m_SeatOnTurn >= 0) {
                in.Report("deal start at the host while a deal runs dropped");
                break;
            }
            StartHostDeal();
            break;
        }
        if (m_SoundOn == 1) m_Sound.Play(1112, "center", 0, 0);
        NextDeal();
        if (const auto seat = table::WholeNumber(f, 0, 3)) {
            m_nFirstSeat = m_nStarter = *seat;
            m_SeatOnTurn = (*seat + 3) % 4;
            AdvanceTurn();
        } else {
            in.Report("first seat out of range: " + table::Quoted(f));
        }
        DealStartTaken();
        break;
    }
    case 'g':
        OnUserLeft(in.Name(12));
        break;
    case 'h':
    case 'i':
    case 'j':
        table::TakeReadyNotice(letter, 'h', 3, 1, m_bSeatReady);
        break;
    case 'k':
    case 'o':
        table::ReceiveSeatNotice(
            letter, in, [this](int seatNumber, bool on) { OnSeatNotice(seatNumber, on); },
            [this](int seatNumber, bool on) { m_bSeatReady[U(seatNumber - 1)] = on; });
        break;
    case 'p': {
        const std::string name = in.Name(12);
        const std::string seat = in.Text();
        const auto seatNumber = table::WholeNumber(seat, 2, 4);
        if (!seatNumber) {
            in.Report("seat request for seat " + table::Quoted(seat) + " ignored");
            break;
        }
        OnJoinRequest(name, *seatNumber);
        break;
    }
    case 's': {
        const std::string seat = in.Text();
        const std::string name = in.Name(12);
        const auto seatNumber = table::WholeNumber(seat, 2, 4);
        if (!seatNumber || name.empty()) {
            in.Report("seat name for seat " + table::Quoted(seat) + " ignored");
            break;
        }
        m_Name[U(*seatNumber)] = name;
        RepaintSeatName(*seatNumber);
        break;
    }
    default:
        in.Missed(letter);
        break;
    }
}

void CDomino4Players::OnSeatNotice(int seatNumber, bool on) {
    const auto seat = U(seatNumber - 1);
    if (!on) {
        m_bSeatHuman[seat] = false;
        m_bSeatTaken[U(seatNumber)] = false;
        return;
    }
    if (m_TableCreator && m_bSeatJoined[U(seatNumber)] && m_SeatOnTurn >= 0 && !IsRoundOver()) {
        // Seated after this host dealt on: its computer plays this deal out, the person the next.
        m_bSeatTaken[U(seatNumber)] = true;
        return;
    }
    SeatTakenPerson(seatNumber);
}

void CDomino::SeatTakenPerson(int seatNumber) {
    if (seatNumber < 2 || seatNumber > 4 || seatNumber >= m_PlayerCount + 1) return;
    const auto k = U(seatNumber);
    m_bSeatHuman[k - 1] = true;
    m_bSeatTaken[k] = false;
    if (!m_bSeatJoined[k]) return;
    // The person this host accepted: his name from now on.
    m_bSeatJoined[k] = false;
    if (m_strPendingJoiner[k].empty()) return;
    m_Name[k] = m_strPendingJoiner[k];
    m_strPendingJoiner[k].clear();
    m_ShowInfo[k] = false;
    RepaintSeatName(seatNumber);
}

void CDomino::TakeWaitingSeats() {
    for (int k = 2; k <= 4; ++k)
        if (m_bSeatTaken[U(k)]) SeatTakenPerson(k);
}

void CDomino4Players::OnTablePlayerName(const std::string& name) {
    if (name.empty()) return;
    for (int k = 2; k <= 4; ++k) {
        if (!m_Name[U(k)].empty()) continue;
        const bool computer = name == "Computer2" || name == "Computer3" || name == "Computer4";
        m_Name[U(k)] = computer ? "Computer" + std::to_string(k) : name;
        if (computer && k == 2 && m_pView) m_pView->RefreshPlayerPanel(2);
        if (m_pView) m_pView->OnSeatPlayerChanged(k);
        return;
    }
}

void CDomino4Players::OnUserLeft(const std::string& name) {
    if (!m_pView || name.empty()) return;
    CGameHost& v = *m_pView;
    if (v.SeatDialog() && v.SeatDialog()->m_bOpen) {
        v.SeatDialog()->RemoveUser(name);
        return;
    }
    m_TurnCountdown = m_TurnLimit;
    if (table::SameName(m_strPausedBy, name)) m_strPausedBy.clear();
    // The clock goes with the last person beside this host, and was reset anyway.
    v.InvalidateTableRect(kDominoPauseBox, false);
    const std::string left = name + " " + Tr("has left the game");
    const auto toComputer = [this](int k) {
        m_Name[U(k)] = "Computer" + std::to_string(k);
        m_ShowInfo[U(k)] = false;
        if (k == 2 && m_pView) m_pView->RefreshPlayerPanel(2);
        RepaintSeatName(k);
    };
    if (m_TableCreator) {
        for (int k = 2; k <= 4; ++k) {
            if (!table::SameName(m_Name[U(k)], name)) continue;
            m_bSeatHuman[U(k - 1)] = false;
            m_bSeatReady[U(k - 1)] = true;
            toComputer(k);
            RunBox(left, false);
            return;
        }
        for (int k = 2; k <= 4; ++k) {
            if (!table::SameName(m_strPendingJoiner[U(k)], name)) continue;
            m_strPendingJoiner[U(k)].clear();
            m_bSeatJoined[U(k)] = false;
            m_bSeatTaken[U(k)] = false;
            RunBox(left, false);
            return;
        }
        return;
    }
    for (int k = 2; k <= 4; ++k)
        if (table::SameName(m_Name[U(k)], name)) toComputer(k);
    RunBox(left, false);
}

void CDomino4Players::OnJoinRequest(const std::string& name, int seatNumber) {
    if (!m_pView || seatNumber < 2 || seatNumber > 4) return;
    CGameHost& v = *m_pView;
    const auto k = U(seatNumber);
    const std::string seat = std::to_string(seatNumber);
    if (name.empty()) {
        ReportGameMessage(ReportTag() + "seat request without a name dropped");
        return;
    }
    if (m_bSeatHuman[k - 1] || m_bSeatJoined[k]) {
        ReportGameMessage(ReportTag() + "seat request for a taken seat: " + name);
        SendGame("$|s|" + seat + "|0");
        return;
    }
    if (table::TurnAwayIgnored(v, name, [this](const std::string& text) { SendGame(text); })) return;
    m_strPendingJoiner[k] = name;
    // The four-player table's request carries no rating.
    const std::string question = table::ReplaceComputerQuestionUnrated(m_Name[k], name);
    const int answer = RunBox(question, true);
    // Answered only while he still waits: he may have left, or another asked, meanwhile.
    if (!m_Online || !m_TableCreator || v.CurrentGame() != this || m_strPendingJoiner[k] != name ||
        m_bSeatHuman[k - 1])
        return;
    if (answer == IDOK) {
        m_bSeatJoined[k] = true;
        SendGame("$|s|" + seat + "|1");
        SendSeatNames(seatNumber);
        return;
    }
    m_strPendingJoiner[k].clear();
    SendGame("$|s|" + seat + "|0");
    if (CMain* shared = v.Helper())
        table::OfferIgnoreList(v, shared->m_LastRefused, name,
                               [this](const std::string& text) { return RunBox(text, true); });
}
