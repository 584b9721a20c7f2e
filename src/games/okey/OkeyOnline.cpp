// The OKEY table online: what the host sends each seat and the watchers (names, the starter, the
// 106 tiles of a deal, the two state texts), the letters every client receives, and the people who
// ask for a seat, take it and leave. Every seated client is its own seat 1; watchers see the
// host's numbering. A take, discard, SHOW or finish arrives with its sender's seat and the host's,
// so the host, the players and the watchers take or refuse each one alike; a rack move names its
// rack, which the server lets through only from that rack's client or the host for a computer.
// Nothing from the wire reaches an array unchecked.
#include <algorithm>
#include <optional>
#include <string>

#include "games/GameHost.h"
#include "games/okey/Okey.h"
#include "games/table/ChipTable.h"
#include "games/table/Reports.h"
#include "games/table/TableKit.h"
#include "online/Dlg432Players.h"
#include "platform/Log.h"

namespace {
using table::U;

const CRect kOkeyNoticeBox(628, 475, 780, 505);
const CRect kOkeyWholeTable(0, 0, okey::kTableWidth, okey::kTableHeight);

// A whole state text: four names, 136 rack cells, 48 stack cells, 200 discards, the counts; read
// whole (no cut at 800 characters).
constexpr std::size_t kOkeyStateText = 4000;
constexpr int kOkeyTopScore = 999;
constexpr int kOkeyDealtTiles = okey::kTiles;
constexpr int kOkeyRackPlaces = 56;
constexpr int kOkeyStackPlaces = 48;
// The held moves a seat state may say it holds (the server keeps far fewer).
constexpr int kOkeyMaxHeld = 100'000;

constexpr table::Letter kOkeyLetters[] = {
    {'a', 1, table::Receiver::NotHost, "seat name"},
    {'b', 1, table::Receiver::NotHost, "deal start"},
    {'c', 1, table::Receiver::NotHost, "dealt tile"},
    {'d', 4}, // take: source, slot, sender, host
    {'e', 3}, // SHOW: slot, sender, host
    {'f', 3}, // discard: slot, sender, host
    {'g', 1},
    {'h', 0, table::Receiver::Host, "ready notice"},
    {'i', 0, table::Receiver::Host, "ready notice"},
    {'j', 0, table::Receiver::Host, "ready notice"},
    {'k', 1},
    {'l', 1},
    {'m', 5}, // rack move: from, to, seat, sender, host
    {'n', 4}, // finish: slot, type, sender, host
    {'o', 1},
    {'p', 3},
    {'q', 1, table::Receiver::NotHost, "seat answer"},
    {'r', 4},
    {'s', 2},
    {'t', 0},
    {'u', 1}, // a watcher's request: at the host, or while its seat dialog is open
    {'v', 1, table::Receiver::Watcher, "watcher state"},
    {'w', 1, table::Receiver::Player, "seat state"},
    {'x', 0},
    {'y', 5}, // the host's time-out take: seat, source, slot, sender, host
    {'z', 4}, // the host's time-out discard: seat, slot, sender, host
};

std::string OkeyItem(int v) {
    return std::to_string(v) + "?";
}

// How many of a face the set holds: two of each.
constexpr int kOkeyFaceCopies = 2;
} // namespace

int COKEY::FaceIndex(int v) {
    if (!okey::IsSentTileCode(v)) return -1;
    const int base = v > okey::kMarked ? v - okey::kMarked : v;
    if (base == okey::kFalseJoker) return 52;
    return (okey::Colour(base) - 1) * 13 + okey::Number(base) - 1;
}

void COKEY::RepaintNotice() {
    if (m_pView) m_pView->InvalidateTableRect(kOkeyNoticeBox, false);
}

// ---- the host's deal to the table ---------------------------------------------------------------

void COKEY::SendSeatMessages() {
    if (!m_TableCreator) return;
    static const char* const kNameFor[] = {"$|a|", "$|d|", "$|g|"};
    for (int r = 2; r <= okey::kSeats; ++r) {
        if (!m_SeatPerson[U(r)]) continue;
        for (int k = 2; k <= okey::kSeats; ++k)
            SendGame(kNameFor[r - 2] + table::CleanName(m_Name[U(table::HostSeatOf(k, r, okey::kSeats))]));
    }
    if (m_bWatchersPresent)
        SendGame("$|t|1|" + table::CleanName(m_Name[2]) + "|" + table::CleanName(m_Name[3]) + "|" +
                 table::CleanName(m_Name[4]));
}

void COKEY::SendDealMessages() {
    m_showReceived = false;
    if (!m_TableCreator || !okey::IsSeat(m_SeatOnTurn)) return;
    static const char* const kStartFor[] = {"$|b|", "$|e|", "$|h|"};
    for (int r = 2; r <= okey::kSeats; ++r)
        if (m_SeatPerson[U(r)]) SendGame(kStartFor[r - 2] + std::to_string(TurnedSeat(m_SeatOnTurn, r)));
    if (m_bWatchersPresent) SendGame("$|*|a|" + std::to_string(m_SeatOnTurn));
}

void COKEY::SendHands() {
    if (!m_TableCreator || !okey::IsSeat(m_SeatOnTurn)) return;
    const auto block = [this](const std::string& letter, int r) {
        for (int k = 1; k <= okey::kSeats; ++k) {
            const int seat = table::HostSeatOf(k, r, okey::kSeats);
            for (int c = 0; c < 14; ++c)
                SendGame(letter + std::to_string(m_rack[seat][0][c]));
        }
        for (int st = 1; st <= okey::kStacks; ++st) {
            const int stack = st % okey::kStacks;
            for (int j = 0; j < (stack == 0 ? 3 : okey::kStackDepth); ++j)
                SendGame(letter + std::to_string(m_stack[stack][j]));
        }
        SendGame(letter + std::to_string(m_rack[m_SeatOnTurn][0][14]));
        SendGame(letter + std::to_string(m_indicator));
    };
    static const char* const kTileFor[] = {"$|c|", "$|f|", "$|i|"};
    for (int r = 2; r <= okey::kSeats; ++r) {
        if (!m_SeatPerson[U(r)]) continue;
        m_bSeatReady[U(r)] = false;
        block(kTileFor[r - 2], r);
    }
    if (m_bWatchersPresent) block("$|p|", 1);
    // What came between the deals is judged on this one, before the host's own first move.
    ReleaseHeldMoves();
}

// ---- the state texts ----------------------------------------------------------------------------

std::string COKEY::SheetText(int r) const {
    int rows = 0;
    while (rows < CResultOKEY::kDeals && m_resultDlg.m_nScores[1][rows] > CResultOKEY::kEmpty)
        ++rows;
    std::string s = OkeyItem(rows);
    for (int d = 0; d < rows; ++d)
        for (int k = 1; k <= okey::kSeats; ++k)
            s += OkeyItem(m_resultDlg.m_nScores[table::HostSeatOf(k, r, okey::kSeats)][d]);
    return s;
}

std::string COKEY::WatcherStateText() const {
    std::string s;
    for (int k = 1; k <= okey::kSeats; ++k)
        s += table::CleanName(m_Name[U(k)]) + "?";
    s += OkeyItem(m_Phase) + OkeyItem(m_SeatOnTurn);
    for (int seat = 1; seat <= okey::kSeats; ++seat)
        for (int r = 0; r < okey::kRows; ++r)
            for (int c = 0; c < okey::kColumns; ++c)
                s += OkeyItem(m_rack[seat][r][c]);
    for (int st = 1; st <= okey::kStacks; ++st)
        for (int j = 0; j < (st % okey::kStacks == 0 ? 3 : okey::kStackDepth); ++j)
            s += OkeyItem(m_stack[st % okey::kStacks][j]);
    s += OkeyItem(m_indicator);
    for (int st = 0; st < okey::kStacks; ++st)
        s += OkeyItem(m_stackCount[U(st)]);
    for (int p = 0; p < okey::kSeats; ++p)
        s += OkeyItem(m_discardCount[U(p)]);
    for (int p = 0; p < okey::kSeats; ++p)
        for (int j = 0; j < std::clamp(m_discardCount[U(p)], 0, okey::kPileSize); ++j)
            s += OkeyItem(m_discard[p][j]);
    for (int p = 0; p < okey::kSeats; ++p)
        s += OkeyItem(m_score[U(p)]);
    s += SheetText(1);
    s += OkeyItem(m_discardsThisDeal) + OkeyItem(m_endSlot) + OkeyItem(m_endSeat);
    return s;
}

std::string COKEY::SeatStateText(int r) const {
    if (r < 2 || r > okey::kSeats) return {};
    std::string s;
    for (int k = 2; k <= okey::kSeats; ++k)
        s += table::CleanName(m_Name[U(table::HostSeatOf(k, r, okey::kSeats))]) + "?";
    s += OkeyItem(m_Phase) + OkeyItem(okey::IsSeat(m_SeatOnTurn) ? TurnedSeat(m_SeatOnTurn, r) : 0);
    for (int k = 1; k <= okey::kSeats; ++k)
        for (int row = 0; row < okey::kRows; ++row)
            for (int c = 0; c < okey::kColumns; ++c)
                s += OkeyItem(m_rack[table::HostSeatOf(k, r, okey::kSeats)][row][c]);
    for (int st = 1; st <= okey::kStacks; ++st)
        for (int j = 0; j < (st % okey::kStacks == 0 ? 3 : okey::kStackDepth); ++j)
            s += OkeyItem(m_stack[st % okey::kStacks][j]);
    s += OkeyItem(m_indicator);
    for (int st = 0; st < okey::kStacks; ++st)
        s += OkeyItem(m_stackCount[U(st)]);
    for (int k = 1; k <= okey::kSeats; ++k)
        s += OkeyItem(m_discardCount[U(table::HostSeatOf(k, r, okey::kSeats) - 1)]);
    for (int k = 1; k <= okey::kSeats; ++k) {
        const int p = table::HostSeatOf(k, r, okey::kSeats) - 1;
        for (int j = 0; j < std::clamp(m_discardCount[U(p)], 0, okey::kPileSize); ++j)
            s += OkeyItem(m_discard[p][j]);
    }
    for (int k = 1; k <= okey::kSeats; ++k)
        s += OkeyItem(m_score[U(table::HostSeatOf(k, r, okey::kSeats) - 1)]);
    s += SheetText(r);
    s += OkeyItem(m_discardsThisDeal);
    const bool onTurn = okey::IsSeat(m_SeatOnTurn);
    s += OkeyItem(onTurn && m_mustDraw[U(m_SeatOnTurn - 1)] ? 1 : 0);
    s += OkeyItem(onTurn && m_mustDiscard[U(m_SeatOnTurn - 1)] ? 1 : 0);
    s += OkeyItem(m_nMovesSinceAsked[U(r)]);
    if (m_Phase == 2) {
        s += OkeyItem(m_endSlot);
        if (okey::IsSeat(m_endSeat)) s += OkeyItem(TurnedSeat(m_endSeat, r));
    }
    return s;
}

void COKEY::SendWatcherState(int number) {
    SendGame("$|z|" + std::to_string(number) + "|" + WatcherStateText());
}

void COKEY::SendSeatState(int r) {
    if (r < 2 || r > okey::kSeats) return;
    SendGame("$|q|" + std::to_string(r) + "|" + SeatStateText(r));
    SendSeatNames(r);
}

void COKEY::SendSeatNames(int r) {
    if (r < 2 || r > okey::kSeats) return;
    std::string text = "$|t|" + std::to_string(r);
    for (int k = 2; k <= okey::kSeats; ++k)
        text += "|" + table::CleanName(m_Name[U(table::HostSeatOf(k, r, okey::kSeats))]);
    SendGame(text);
}

bool COKEY::ReadWatcherState(const std::string& text) {
    m_stagingWatcher = true;
    return table::TakeTableState(*this, *this, text);
}

bool COKEY::ReadSeatState(const std::string& text) {
    m_stagingWatcher = false;
    return table::TakeTableState(*this, *this, text);
}

bool COKEY::StageTableState(table::StateItems& items, std::string& why) {
    StagedTable st;
    std::array<int, 53> faces{};
    int tiles = 0;
    // A tile or an empty cell; a mark only where `marks` allows it.
    const auto cell = [&](int& out, bool marks) {
        const auto item = items.Next();
        const auto v = item ? table::WholeNumber(*item, 0, okey::kMarked + okey::kFalseJoker) : std::nullopt;
        items.Require(v.has_value());
        out = v.value_or(0);
        if (out == 0) return;
        const int face = FaceIndex(out);
        items.Require(face >= 0 && (marks || out < okey::kMarked));
        if (face < 0) {
            out = 0;
            return;
        }
        items.Require(++faces[U(face)] <= kOkeyFaceCopies);
        ++tiles;
    };
    if (m_stagingWatcher) {
        for (int k = 1; k <= okey::kSeats; ++k)
            st.names[U(k)] = items.NeedName();
    } else {
        for (int k = 2; k <= okey::kSeats; ++k)
            st.names[U(k)] = items.NeedName();
    }
    st.phase = items.NeedNumber(0, 3);
    st.onTurn = items.NeedNumber(st.phase == 1 || st.phase == 2 ? 1 : 0, okey::kSeats);
    for (int seat = 1; seat <= okey::kSeats && items.Good(); ++seat)
        for (int r = 0; r < okey::kRows; ++r)
            for (int c = 0; c < okey::kColumns; ++c)
                cell(st.rack[seat][r][c], true);
    for (int s = 1; s <= okey::kStacks && items.Good(); ++s)
        for (int j = 0; j < (s % okey::kStacks == 0 ? 3 : okey::kStackDepth); ++j)
            cell(st.stack[s % okey::kStacks][j], false);
    cell(st.indicator, false);
    items.Require(st.indicator != okey::kFalseJoker);
    for (int s = 0; s < okey::kStacks; ++s) {
        const int depth = s == 0 ? 3 : okey::kStackDepth;
        st.stackCount[U(s)] = items.NeedNumber(0, depth);
        // A stack holds its tiles from level 0 up, and nothing above its count.
        for (int j = 0; j < okey::kStackDepth; ++j)
            items.Require((j < st.stackCount[U(s)]) == (st.stack[s][j] != 0));
    }
    for (int p = 0; p < okey::kSeats; ++p)
        st.discardCount[U(p)] = items.NeedNumber(0, okey::kPileSize);
    for (int p = 0; p < okey::kSeats && items.Good(); ++p)
        for (int j = 0; j < st.discardCount[U(p)]; ++j) {
            cell(st.discard[p][j], false);
            items.Require(st.discard[p][j] != 0);
        }
    for (int p = 0; p < okey::kSeats; ++p)
        st.score[U(p)] = items.NeedNumber(-kOkeyTopScore, kOkeyTopScore);
    st.sheetRows = items.NeedNumber(0, CResultOKEY::kDeals);
    for (int d = 0; d < st.sheetRows && items.Good(); ++d)
        for (int k = 1; k <= okey::kSeats; ++k)
            st.sheet[U(d)][U(k)] = items.NeedNumber(-kOkeyTopScore, kOkeyTopScore);
    st.discards = items.NeedNumber(0, 4 * okey::kTiles);
    if (m_stagingWatcher) {
        st.endSlot = items.NeedNumber(0, 116);
        st.endSeat = items.NeedNumber(0, okey::kSeats);
    } else {
        st.mustDraw = items.NeedFlag();
        st.mustDiscard = items.NeedFlag();
        st.movesTaken = items.NeedNumber(0, kOkeyMaxHeld);
        if (st.phase == 2) {
            st.endSlot = items.NeedNumber(0, 116);
            if (!items.Done()) st.endSeat = items.NeedNumber(1, okey::kSeats);
        }
    }
    if (!items.Good()) {
        why = "a value out of range or missing, or a tile twice";
        return false;
    }
    if (!items.Done()) {
        why = "more than one table";
        return false;
    }
    // A deal on the table holds the whole set; a waiting table may hold none.
    if (tiles != okey::kTiles && !(st.phase == 0 && tiles == 0)) {
        why = std::to_string(tiles) + " tiles";
        return false;
    }
    if (st.phase == 1) {
        // The seat on turn holds 15 tiles while it must discard, the others 14.
        bool fifteen = false;
        for (int seat = 1; seat <= okey::kSeats; ++seat) {
            int held = 0;
            for (const auto& row : st.rack[seat])
                for (const int v : row)
                    held += v != 0;
            if (held == 15 && seat == st.onTurn)
                fifteen = true;
            else if (held != 14) {
                why = "seat " + std::to_string(seat) + " holds " + std::to_string(held) + " tiles";
                return false;
            }
        }
        if (!m_stagingWatcher && (fifteen != st.mustDiscard || st.mustDraw == st.mustDiscard)) {
            why = "the turn does not match the racks";
            return false;
        }
        st.mustDiscard = fifteen;
        st.mustDraw = !fifteen;
    } else {
        st.mustDraw = st.mustDiscard = false;
    }
    if (st.phase != 2) st.endSlot = st.endSeat = 0;
    if (st.phase == 2 && !okey::IsSlotCode(st.endSlot)) st.endSlot = 0;
    m_staged = st;
    return true;
}

void COKEY::ApplyStagedState() {
    const StagedTable& st = m_staged;
    // A drag in progress ends with the old table.
    m_picked = -1;
    m_hoverSlot = -1;
    NewDeal();
    if (m_stagingWatcher) {
        if (!st.names[1].empty()) m_Name[1] = st.names[1];
        for (int k = 2; k <= okey::kSeats; ++k)
            m_Name[U(k)] = st.names[U(k)];
    } else {
        for (int k = 2; k <= okey::kSeats; ++k) {
            m_Name[U(k)] = table::IsComputerSeatName(st.names[U(k)], okey::kSeats) ? table::ComputerName(k)
                                                                                   : st.names[U(k)];
            if (m_Name[U(k)] != table::ComputerName(k)) m_StartName[U(k)] = m_Name[U(k)];
        }
    }
    m_Phase = st.phase;
    m_SeatOnTurn = st.onTurn;
    // Only seat 1's okeys carry the mark, and all of them do.
    const int wild = okey::IsTileCode(st.indicator) ? okey::OkeyOf(st.indicator) : 0;
    for (int seat = 1; seat <= okey::kSeats; ++seat)
        for (int r = 0; r < okey::kRows; ++r)
            for (int c = 0; c < okey::kColumns; ++c) {
                const int plain = st.rack[seat][r][c] % okey::kMarked;
                m_rack[seat][r][c] = seat == 1 && plain == wild && wild != 0 ? plain + okey::kMarked : plain;
            }
    for (int s = 0; s < okey::kStacks; ++s)
        for (int j = 0; j < okey::kStackDepth; ++j)
            m_stack[s][j] = st.stack[s][j];
    m_indicator = st.indicator;
    m_stackCount = st.stackCount;
    m_discardCount = st.discardCount;
    for (int p = 0; p < okey::kSeats; ++p)
        for (int j = 0; j < okey::kPileSize; ++j)
            m_discard[p][j] = st.discard[p][j];
    m_score = st.score;
    // The sheet goes on from the host's: a newcomer's result list shows the deals before him too.
    for (int d = 0; d < CResultOKEY::kDeals; ++d)
        for (int k = 1; k <= okey::kSeats; ++k)
            m_resultDlg.m_nScores[k][d] = d < st.sheetRows ? st.sheet[U(d)][U(k)] : CResultOKEY::kEmpty;
    m_discardsThisDeal = st.discards;
    m_mustDraw.fill(false);
    m_mustDiscard.fill(false);
    if (okey::IsSeat(st.onTurn)) {
        m_mustDraw[U(st.onTurn - 1)] = st.mustDraw;
        m_mustDiscard[U(st.onTurn - 1)] = st.mustDiscard;
    }
    m_endSlot = st.endSlot;
    m_endSeat = st.endSeat;
    m_pileDirty = true;
    m_dealtCount = -1;
    m_showReceived = st.discards >= 4;
    // No first-move notice for a deal joined under way.
    if (!m_stagingWatcher) m_bLSent = true;
    m_nMovesToDrop = m_stagingWatcher ? 0 : st.movesTaken;
    // The state holds what came before it.
    m_movesForNextDeal.clear();
    m_boardsBeforeOwn.clear();
    m_ownFinish = {};
    if (!m_pView) return;
    for (int k = 1; k <= okey::kSeats; ++k)
        m_pView->OnSeatPlayerChanged(k);
    m_pView->InvalidateTableRect(kOkeyWholeTable, false);
}

void COKEY::RefuseTableState(const std::string& why) {
    ReportGameMessage(ReportTag() + (m_stagingWatcher ? "watcher state refused: " : "seat state refused: ") +
                      why);
}

// ---- reception ----------------------------------------------------------------------------------

std::span<const table::Letter> COKEY::GameLetters() const {
    return kOkeyLetters;
}

void COKEY::ReportGameMessage(const std::string& text) {
    table::Report(m_pView, "okey", text);
}

bool COKEY::OnGameMessage(std::string letter) {
    return table::ReceiveGameMessage(m_pView, *this, letter);
}

bool COKEY::KnowsGameMessage(const std::string& letter) const {
    return table::KnowsLetter(*this, letter);
}

std::string COKEY::RefusedSender(int sender, int hostSeat) const {
    // Before an own move the seat on turn was one this client moves.
    const bool before = !m_Watching && m_ownMoves.Any();
    if (!before && m_Phase != 1) return "the deal is not in play";
    const int seat = before ? m_ownMoves.SeatOnTurn() : m_SeatOnTurn;
    if (!okey::IsSeat(seat)) return "nobody is on turn";
    table::MoveSender m;
    m.sender = sender;
    m.onTurn = seat;
    if (m_TableCreator) {
        m.hostSeat = 1;
        m.personOnTurn = seat == 1 || m_SeatPerson[U(seat)];
    } else {
        // A person's seat has his name (the host's "s" and the server's "g" rename it), a computer's
        // its computer name: a person's own client moves it, a computer's only the host the server
        // names. This client's own seat moves here, never from the wire.
        m.hostSeat = m_Watching ? 1 : hostSeat;
        m.personOnTurn = seat == 1 || seat == m.hostSeat || m_Name[U(seat)] != table::ComputerName(seat);
    }
    const std::string why = table::RefusedMove(m);
    return why.empty() && before ? "seat " + std::to_string(sender) + " before this client's own move" : why;
}

std::string COKEY::RefusedRackMover(int seat, int sender, int hostSeat) const {
    if (sender == seat) return {};
    const int host = m_TableCreator || m_Watching ? 1 : hostSeat;
    const bool person = m_TableCreator ? m_SeatPerson[U(seat)] : m_Name[U(seat)] != table::ComputerName(seat);
    if (sender == host && !person) return {};
    return "seat " + std::to_string(sender) + " moves the rack of seat " + std::to_string(seat);
}

bool COKEY::DropsHeldMove(char letter, table::FieldReader& in) {
    // The host counts the moves it hears when it reads their sender (its own come back too).
    return table::DropHeldMove(false, m_nMovesSinceAsked, kOkeyMaxHeld, m_nMovesToDrop, letter, kOkeyLetters,
                               in);
}

bool COKEY::OwnMoveBack(int sender, bool turnMove, table::FieldReader& in) {
    if (m_Watching) return false;
    if (sender != 1) {
        // Every move another sends may be held for an asker; his state says how many it holds.
        if (m_TableCreator)
            for (int& n : m_nMovesSinceAsked)
                n = std::min(n + 1, kOkeyMaxHeld);
        return false;
    }
    if (m_ownBefore > 0) {
        --m_ownBefore;
    } else if (m_ownToJudge > 0) {
        // The board went back before it: this own move is judged where the server put it.
        --m_ownToJudge;
        return false;
    } else if (!m_boardsBeforeOwn.empty()) {
        // Back in its place: the board before it is not needed any more.
        m_boardsBeforeOwn.pop_front();
    }
    if (turnMove && !m_ownMoves.CameBack()) in.Report("own move back that was never sent dropped");
    return true;
}

void COKEY::OwnMoveSent() {
    if (m_Watching) return;
    if (m_TableCreator) {
        // The host's own seats are its alone: nobody crosses them.
        ++m_ownBefore;
        return;
    }
    m_boardsBeforeOwn.push_back(SavedBoard());
}

void COKEY::FinishOwnDeal() {
    const OwnFinish f = m_ownFinish;
    m_ownFinish = {};
    ScoreDeal(1, f.slot, f.type);
}

bool COKEY::DealOverHere() const {
    return m_Phase != 1 || m_dealtCount >= 0 || PileOutDue();
}

bool COKEY::BetweenDeals() const {
    if (!DealOverHere()) return false;
    // This client ended the deal by an own move the server has not brought back yet.
    const bool ownEndOnItsWay = !m_Watching && m_dealtCount < 0 && m_ownMoves.Any();
    return !ownEndOnItsWay;
}

void COKEY::ReleaseHeldMoves() {
    std::vector<ReceivedMove> held;
    held.swap(m_movesForNextDeal);
    for (const ReceivedMove& m : held) {
        if (BetweenDeals()) {
            // A move of the next deal's end waits again (a finish may end this one at once).
            m_movesForNextDeal.push_back(m);
            continue;
        }
        JudgeMove(m);
        if (m_bRetired) return;
    }
}

COKEY::Board COKEY::SavedBoard() const {
    Board b;
    std::copy(&m_rack[0][0][0], &m_rack[0][0][0] + sizeof m_rack / sizeof(int), &b.rack[0][0][0]);
    std::copy(&m_discard[0][0], &m_discard[0][0] + sizeof m_discard / sizeof(int), &b.discard[0][0]);
    std::copy(&m_stack[0][0], &m_stack[0][0] + sizeof m_stack / sizeof(int), &b.stack[0][0]);
    b.discardCount = m_discardCount;
    b.stackCount = m_stackCount;
    b.mustDraw = m_mustDraw;
    b.mustDiscard = m_mustDiscard;
    b.score = m_score;
    b.seatOnTurn = m_SeatOnTurn;
    b.discards = m_discardsThisDeal;
    b.showReceived = m_showReceived;
    return b;
}

void COKEY::RestoreBoard(const Board& b) {
    // Seat 1's rack only: the others' racks moved by their own clients meanwhile.
    std::copy(&b.rack[1][0][0], &b.rack[1][0][0] + sizeof b.rack[1] / sizeof(int), &m_rack[1][0][0]);
    std::copy(&b.discard[0][0], &b.discard[0][0] + sizeof b.discard / sizeof(int), &m_discard[0][0]);
    std::copy(&b.stack[0][0], &b.stack[0][0] + sizeof b.stack / sizeof(int), &m_stack[0][0]);
    m_discardCount = b.discardCount;
    m_stackCount = b.stackCount;
    m_mustDraw = b.mustDraw;
    m_mustDiscard = b.mustDiscard;
    m_score = b.score;
    m_SeatOnTurn = b.seatOnTurn;
    m_discardsThisDeal = b.discards;
    m_showReceived = b.showReceived;
    m_picked = -1;
    m_pileDirty = true;
    if (m_pView) m_pView->InvalidateTableRect(kOkeyWholeTable, false);
}

void COKEY::ReceiveMove(char letter, table::FieldReader& in) {
    std::optional<int> a, b, seat;
    switch (letter) {
    case 'd':
        a = in.Number(0, okey::kFromDiscard, "source");
        b = in.Number(0, 116, "slot");
        break;
    case 'e':
    case 'f':
        a = in.Number(0, 116, "slot");
        b = 0;
        break;
    case 'm':
        a = in.Number(0, 116, "slot");
        b = in.Number(0, 116, "slot");
        seat = in.Number(1, okey::kSeats, "seat");
        break;
    case 'y':
        seat = in.Number(1, okey::kSeats, "seat");
        a = in.Number(0, okey::kFromDiscard, "source");
        b = in.Number(0, 116, "slot");
        break;
    case 'z':
        seat = in.Number(1, okey::kSeats, "seat");
        a = in.Number(0, 116, "slot");
        b = 0;
        break;
    default: // 'n'
        a = in.Number(0, 116, "slot");
        b = in.Number(okey::kEndMelds, okey::kEndArranged, "finish type");
        break;
    }
    const auto sender = in.Number(1, okey::kSeats, "sender");
    const auto host = in.Number(1, okey::kSeats, "host");
    if (!sender || !host) return;
    const bool timeOut = letter == 'y' || letter == 'z';
    // The host's own time-out moves come back to it too: it takes them here, where the server put them.
    if (!timeOut && OwnMoveBack(*sender, letter != 'm', in)) {
        // The own finish back in its place: nothing came before it, the deal ends here too.
        if (letter == 'n' && m_ownFinish.due && !OwnMovesOnTheirWay()) FinishOwnDeal();
        return;
    }
    if (!a || !b || ((letter == 'm' || timeOut) && !seat)) return;
    const ReceivedMove m{letter, *a, *b, seat.value_or(0), *sender, *host};
    if (timeOut && *seat == 1 && OwnMovesOnTheirWay() && m_Phase == 1 && m_dealtCount < 0) {
        // The host's time-out move for this client's own seat came before own moves still on their
        // way: everybody takes it first and judges those after it, and so does this client. While
        // own takes and discards are on their way every other seat's take and discard is refused
        // here, so only the other racks moved since the board was kept. An own finish on its way
        // has not ended the deal here: it is judged after it, as everybody judges it.
        in.Report("time-out move for this seat before " + std::to_string(m_boardsBeforeOwn.size()) +
                  " own move(s) on their way: they are judged after it");
        RestoreBoard(m_boardsBeforeOwn.front());
        m_ownToJudge += static_cast<int>(m_boardsBeforeOwn.size());
        m_boardsBeforeOwn.clear();
        m_ownMoves.Clear();
        m_ownFinish = {};
    }
    if (BetweenDeals()) {
        if (m_movesForNextDeal.size() >= kMaxMovesForNextDeal) {
            in.Report("move between deals dropped: too many");
            return;
        }
        m_movesForNextDeal.push_back(m);
        return;
    }
    JudgeMove(m);
}

void COKEY::JudgeTimeOutMove(const ReceivedMove& m) {
    const char* const name = m.letter == 'y' ? "time-out take" : "time-out discard";
    const int host = m_TableCreator || m_Watching ? 1 : m.host;
    const int t = m_SeatOnTurn;
    std::string why;
    m_applyingReceived = true;
    if (m.sender != host)
        why = "seat " + std::to_string(m.sender) + " is not the host";
    else if (!m_Watching && m_ownMoves.Any())
        // Put before an own move, where the seat on turn was one this client moves.
        why = "seat " + std::to_string(m.seat) + " before this client's own move";
    else if (m.seat != t)
        why = "seat " + std::to_string(m.seat) + " is not on turn";
    else if (m.seat == host)
        why = "the host's own seat";
    else if (const char* rule = m.letter == 'y' ? TakeRefusal(m.a, t, m.b) : DiscardRefusal(m.a, t))
        why = rule;
    if (!why.empty()) {
        m_applyingReceived = false;
        RefuseMove(std::string(name) + " refused: " + why);
        return;
    }
    if (m.letter == 'y')
        TakeTile(m.a, t, m.b);
    else
        DiscardTile(m.a, t);
    m_applyingReceived = false;
    if (m_TableCreator) m_SeatClock.Restart();
}

void COKEY::JudgeMove(const ReceivedMove& m) {
    const auto clearNotice = [this] {
        if (m_Pause.empty()) return;
        m_Pause.clear();
        RepaintNotice();
    };
    if (m.letter == 'y' || m.letter == 'z') {
        JudgeTimeOutMove(m);
        return;
    }
    // A move of this client's own seat, judged here after the board went back (see ReceiveMove).
    const bool ownAgain = !m_Watching && m.sender == 1;
    if (m.letter == 'm') {
        // The server lets a rack move through only from the rack's own client or, for a computer's
        // rack, from the host; this client's own rack moves here alone.
        if (m.seat == 1 && !m_Watching && !ownAgain) {
            RefuseMove("rack move refused: a move of this client's own rack");
            return;
        }
        if (const std::string why = RefusedRackMover(m.seat, m.sender, m.host); !why.empty()) {
            RefuseMove("rack move refused: " + why);
            return;
        }
        if (!okey::IsSlotCode(m.a) || !okey::IsSlotCode(m.b)) {
            RefuseMove("rack move refused: slot out of range");
            return;
        }
        clearNotice();
        m_applyingReceived = true;
        MoveRackTile(m.a, m.b, m.seat);
        m_applyingReceived = false;
        return;
    }
    const char* const name = m.letter == 'd'   ? "take"
                             : m.letter == 'e' ? "SHOW"
                             : m.letter == 'f' ? "discard"
                                               : "finish";
    if (const std::string why = RefusedSender(m.sender, m.host); !why.empty()) {
        RefuseMove(std::string(name) + " refused: " + why);
        return;
    }
    const int t = m_SeatOnTurn;
    const int slot = m.letter == 'd' ? m.b : m.a;
    if (!okey::IsSlotCode(slot)) {
        RefuseMove(std::string(name) + " refused: slot out of range: " + std::to_string(slot));
        return;
    }
    // The seat's person acted by himself: the host's count of his time-outs starts again.
    if (m_TableCreator && m.sender == t && (m.letter == 'd' || m.letter == 'f')) {
        m_SeatClock.PersonActed(t);
    }
    m_applyingReceived = m.letter == 'd' || m.letter == 'f' || ownAgain;
    switch (m.letter) {
    case 'd':
        clearNotice();
        TakeTile(m.a, t, m.b);
        break;
    case 'f':
        clearNotice();
        DiscardTile(m.a, t);
        break;
    case 'e': {
        // The indicator's twin (the set has one), shown once a deal before the fourth discard. This
        // client's own offer having been asked does not stop another seat's SHOW.
        const int v = RackAt(t, slot);
        if (m_showReceived || m_discardsThisDeal >= 4 || v == 0 || v % okey::kMarked != m_indicator) {
            RefuseMove("SHOW refused: seat " + std::to_string(t) + " slot " + std::to_string(slot));
            break;
        }
        clearNotice();
        m_showReceived = true;
        m_busy = true;
        m_showOffered = true;
        DisplayShow(t, slot);
        m_busy = false;
        break;
    }
    default: {
        // A finish is the 15th tile laid on a rack that reads as the kind declared.
        if (!m_mustDiscard[U(t - 1)] || RackAt(t, slot) == 0 || CheckRack(t, slot) != m.b) {
            RefuseMove("finish refused: seat " + std::to_string(t) + " slot " + std::to_string(slot) +
                       " type " + std::to_string(m.b));
            break;
        }
        clearNotice();
        DeclareFinish(t, slot, m.b);
        break;
    }
    }
    m_applyingReceived = false;
}

void COKEY::ReceiveStarter(table::FieldReader& in) {
    const std::string f = in.Text();
    if (const auto seat = table::WholeNumber(f, 1, okey::kSeats)) {
        // A watcher whose box of the last deal is still up books that deal before this one starts.
        SettleWatchedDeal();
        m_SeatOnTurn = *seat;
        NewDeal();
        m_showReceived = false;
        m_mustDiscard[U(*seat - 1)] = true;
        m_dealtCount = 0;
        m_dealtFaces.fill(0);
    } else {
        in.Report("starting seat out of range: " + table::Quoted(f));
    }
    if (m_Watching && m_pView) m_pView->Invalidate(true);
}

void COKEY::ReceiveDealtTile(table::FieldReader& in) {
    const std::string f = in.Text();
    const auto v = table::WholeNumber(f, 1, okey::kMarked + okey::kFalseJoker);
    const int face = v ? FaceIndex(*v) : -1;
    if (face < 0) {
        in.Report("dealt tile out of range: " + table::Quoted(f));
        return;
    }
    if (m_dealtCount < 0 || m_dealtCount >= kOkeyDealtTiles || !okey::IsSeat(m_SeatOnTurn)) {
        in.Report("dealt tile without a deal: " + table::Quoted(f));
        return;
    }
    const int n = m_dealtCount;
    const bool rackPlace = n < kOkeyRackPlaces || n == kOkeyRackPlaces + kOkeyStackPlaces;
    if ((*v > okey::kMarked && !rackPlace) || m_dealtFaces[U(face)] >= kOkeyFaceCopies ||
        (n == kOkeyDealtTiles - 1 && *v == okey::kFalseJoker)) {
        in.Report("dealt tile refused: " + table::Quoted(f));
        return;
    }
    ++m_dealtFaces[U(face)];
    ++m_dealtCount;
    // The host's marks show its own okeys face down; in the racks of other seats they mean nothing.
    const int plain = *v % okey::kMarked;
    if (n < kOkeyRackPlaces) {
        m_rack[n / 14 + 1][0][n % 14] = n < 14 ? *v : plain;
        return;
    }
    if (n < kOkeyRackPlaces + kOkeyStackPlaces) {
        const int k = n - kOkeyRackPlaces;
        if (k < 45)
            m_stack[k / okey::kStackDepth + 1][k % okey::kStackDepth] = *v;
        else
            m_stack[0][k - 45] = *v;
        return;
    }
    if (n == kOkeyRackPlaces + kOkeyStackPlaces) {
        m_rack[m_SeatOnTurn][0][14] = m_SeatOnTurn == 1 ? *v : plain;
        return;
    }
    m_indicator = *v;
    m_dealtCount = -1;
    const int wild = Okey();
    for (int c = 0; c <= 14; ++c)
        if (m_rack[1][0][c] == wild) m_rack[1][0][c] += okey::kMarked;
    m_TurnCountdown = 4 * m_TurnLimit;
    PlayTileSound(1112);
    for (int k = 1; k < okey::kStacks; ++k)
        m_stackCount[U(k)] = okey::kStackDepth;
    m_stackCount[0] = 3;
    m_pileLeft = okey::kDealtPile;
    m_pileDirty = true;
    m_Phase = 1;
    if (m_pView) m_pView->InvalidateTableRect(kOkeyWholeTable, false);
    ReleaseHeldMoves();
}

void COKEY::ReceiveSeatName(const std::string& name) {
    if (name.empty()) return;
    for (int k = 2; k <= okey::kSeats; ++k) {
        if (!m_Name[U(k)].empty()) continue;
        const bool computer = table::IsComputerSeatName(name, okey::kSeats);
        m_Name[U(k)] = computer ? table::ComputerName(k) : name;
        if (computer && k == 2 && m_pView) m_pView->RefreshPlayerPanel(3);
        if (m_pView) m_pView->OnSeatPlayerChanged(k);
        return;
    }
}

namespace {
// OKEY's steps of the host's answer to a seat request.
struct OkeySeatRequests : table::SeatRequests {
    COKEY& g;
    explicit OkeySeatRequests(COKEY& game) : g(game) {}
    int Seats() const override { return okey::kSeats; }
    void SendTableText(const std::string& text) override { g.SendGame(text); }
    int AskHost(const std::string& text, bool question) override { return g.RunBox(text, question); }
    std::string& Asker(int seat) override { return g.m_pendingSeat[U(seat)]; }
    // The server keeps the moves from here on for the asker, until his state reached him.
    void Asked(int seat) override { g.m_nMovesSinceAsked[U(seat)] = 0; }
    void OnSeatRequest() override { g.m_TurnCountdown = 4 * g.m_TurnLimit; }
    void ShowAsker(int seat) override {
        if (g.m_pView) g.m_pView->InvalidateTableRect(table::NamePlate(g.m_NamePos[U(seat)]), true);
    }
    // Who held the seat when the game began comes back without a question.
    bool OwnUserReturns(int seat, const std::string& name) const override {
        return table::SameName(g.m_StartName[U(seat)], name);
    }
    void Seated(int seat) override {
        g.m_bSeatReady[U(seat)] = g.m_Phase != 1;
        ShowAsker(seat);
    }
    bool WatchersPresent() const override { return g.m_bWatchersPresent; }
    void SendAskerState(int seat) override { g.SendSeatState(seat); }
};
} // namespace

void COKEY::ReceiveSeatRequest(table::FieldReader& in) {
    OkeySeatRequests hooks(*this);
    table::AnswerSeatRequest(*this, m_pView, hooks, in);
}

void COKEY::ReceiveUserLeft(const std::string& name) {
    if (!m_pView || name.empty()) return;
    CGameHost& v = *m_pView;
    if (v.SeatDialog() && v.SeatDialog()->m_bOpen) {
        v.SeatDialog()->RemoveUser(name);
        return;
    }
    m_TurnCountdown = 4 * m_TurnLimit;
    if (table::SameName(m_Pause, name)) {
        m_Pause.clear();
        RepaintNotice();
    }
    const std::string left = name + " " + Tr("has left the game");
    const auto toComputer = [this, &v](int k) {
        m_Name[U(k)] = table::ComputerName(k);
        if (k == 2) v.RefreshPlayerPanel(3);
        table::CloseSeatInfo(*this, &v, k, m_NamePos[U(k)]);
        v.OnSeatPlayerChanged(k);
        v.InvalidateTableRect(table::NamePlate(m_NamePos[U(k)]), true);
    };
    if (m_TableCreator) {
        for (int k = 2; k <= okey::kSeats; ++k) {
            if (!table::SameName(m_Name[U(k)], name)) continue;
            m_SeatPerson[U(k)] = false;
            m_bSeatReady[U(k)] = true;
            toComputer(k);
            RepaintNotice();
            RunBox(left, false);
            return;
        }
        for (int k = 2; k <= okey::kSeats; ++k) {
            if (!table::SameName(m_pendingSeat[U(k)], name)) continue;
            m_pendingSeat[U(k)].clear();
            RepaintNotice();
            RunBox(left, false);
            return;
        }
        return;
    }
    for (int k = 2; k <= okey::kSeats; ++k)
        if (table::SameName(m_Name[U(k)], name)) toComputer(k);
    RunBox(left, false);
}

void COKEY::ReceiveSeatAnswer(const std::string& code) {
    if (!m_pView) return;
    if (code == "1") {
        RunBox(Tr("Please wait for the next deal"), false);
        RepaintNamePlates();
    } else if (code == "0" || code == "2") {
        table::LeaveRefusedTable(*m_pView, code == "0");
    }
}

void COKEY::ReceiveScores(table::FieldReader& in) {
    std::array<std::optional<int>, okey::kSeats> got{};
    bool good = true;
    for (auto& g : got) {
        g = in.Number(-kOkeyTopScore, kOkeyTopScore, "score");
        good = good && g.has_value();
    }
    if (!good) return;
    for (int p = 0; p < okey::kSeats; ++p)
        m_score[U(p)] = *got[U(p)];
    RepaintScores();
}

void COKEY::OnLetter(char letter, table::FieldReader& in) {
    switch (letter) {
    case 'a':
        ReceiveSeatName(in.Name(12));
        break;
    case 'b':
        ReceiveStarter(in);
        break;
    case 'c':
        ReceiveDealtTile(in);
        break;
    case 'd':
    case 'e':
    case 'f':
    case 'm':
    case 'n':
        if (!DropsHeldMove(letter, in)) ReceiveMove(letter, in);
        break;
    case 'y':
    case 'z':
        // The host's own: never among the players' moves held for a new seat taker.
        ReceiveMove(letter, in);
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
            for (int k = 2; k <= okey::kSeats; ++k)
                if (m_Name[U(k)].empty()) m_Name[U(k)] = table::ComputerName(k);
            if (m_pView) m_pView->UpdateTableToolTips();
        } else if (f == "0") {
            m_TableCreator = false;
        }
        RepaintNotice();
        break;
    }
    case 'p':
        ReceiveSeatRequest(in);
        break;
    case 'q':
        ReceiveSeatAnswer(in.Text());
        break;
    case 'r':
        ReceiveScores(in);
        break;
    case 's': {
        const std::string seat = in.Text();
        const std::string name = in.Name(12);
        const auto seatNumber = table::WholeNumber(seat, 1, okey::kSeats);
        if (!seatNumber || name.empty()) {
            in.Report("seat name for seat " + table::Quoted(seat) + " ignored");
            break;
        }
        table::NameSeat(*this, m_pView, *seatNumber, name);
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
                                         SendWatcherState(n);
                                     });
        break;
    case 'v':
    case 'w': {
        const auto text = table::ReceiveHostState(in, kOkeyStateText, m_TableCreator, "state text");
        if (!text) break;
        if (letter == 'v')
            ReadWatcherState(*text);
        else
            ReadSeatState(*text);
        break;
    }
    case 'x':
        break;
    default:
        in.Missed(letter);
        break;
    }
}
