// The peer at an OKEY table: the game class at a quick pace, and deals played as a person plays
// them with the mouse (a take dragged from the stack or the previous seat's pile into the rack, a
// tile moved within the rack once a deal, a discard dragged or double-clicked onto the own pile, a
// finish dropped on the closing place, yes to the SHOW). It records what it saw in the table's
// numbering (the host's): after every take and discard the indicator, the turn, the stacks, every
// rack slot by slot, the piles and the points, keyed by the deal and the number of its moves.
//   play-okey N SEAT   N > 0: until N deals are over; N < 0: until a deal has had -N moves;
//                      N = 0: until someone says "recorded" in the chat
//   record DEAL MOVES I <indicator> T <turn> S <stacks> | <rack> / <rack> ... | <pile> / ... | X <points>
//   # sheet <a b c d> / ...   at each deal's first record: the score sheet's deals so far
// An after-lead line goes out right after the peer's own discard (another seat on turn). Some name
// a move of the moment: "$|l|*" a take for the seat on turn, "$|k|*" a discard of its first tile,
// "$|m|*" a move within its rack, in the sender's numbering; a line after "~" goes out once the seat
// before this one is on turn, racing its take and discard. "hold-deal-end-box" at a watcher keeps
// its next deal-end box open until the following deal has been dealt.
//   okey-forger  "play-okey -N 2" sends a take of his own ("$|l|..."), which his own game never
//                hears of, once the deal has had N moves and his turn comes, and goes silent;
//   okey-quick   a host whose turn time is 1 second and its clock's grace short (kPeerQuickGrace),
//                so that its clock of a person runs out soon.
//   okey-pairs   okey-quick whose first deal with a person at seat 2 gives that seat seven pairs
//                (its first take finishes it);
//   okey-late-finisher  a player whose first finish goes to the server only once the host's
//                time-out move for his seat has reached him, so that the server puts it after.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "PeerGame.h"
#include "app/INFO.h"
#include "app/OK.h"
#include "app/Random.h"
#include "app/YESNO.h"
#include "games/GameFactory.h"
#include "games/okey/Okey.h"
#include "online/ChatBar.h"
#include "platform/Dialog.h"
#include "platform/Profile.h"
#include "view/PlenvoView.h"
#include "tests/support/OkeyPairs.h"

namespace {

using table::U;

constexpr int kOkeyPeerHoldMs = 40000;
// How long the host reads the seat question at most, waiting for another person's move.
constexpr int kOkeyPeerSeatHoldMs = 8000;

bool OkeyPeerHas(const std::string& text, const char* part) {
    return text.find(CMain::Tr(part)) != std::string::npos;
}

// A deal-end box: a finish or the pile run out.
bool OkeyPeerDealEndText(const std::string& text) {
    // The key's spelling, or the English text's.
    return text.find("finnished the game") != std::string::npos ||
           text.find("finished the game") != std::string::npos ||
           text.find(CMain::Tr("The Tiles Finished! \n Your Points are reduced by 1.")) !=
               std::string::npos ||
           text.find("The Tiles Finished") != std::string::npos;
}

// The program's table, with what the peer watches of it: the letters it received, and (the pairs
// host) its first deal with a person at seat 2 rearranged before it goes out.
class OkeyPeerTable : public COKEY {
public:
    bool dealPairs = false;
    std::function<void(const std::string& letter)> received;
    void SendHands() override {
        if (dealPairs && m_TableCreator && m_SeatPerson[2]) {
            dealPairs = false;
            okeypairs::DealSevenPairs(*this, {2});
        }
        COKEY::SendHands();
    }
    bool OnGameMessage(std::string letter) override {
        const std::string seen = letter;
        const bool done = COKEY::OnGameMessage(std::move(letter));
        if (received) received(seen);
        return done;
    }
};

class PeerOkey : public PeerGame {
public:
    enum class Kind { Plain, Forger, Quick, Pairs, LateFinisher };
    explicit PeerOkey(Kind kind = Kind::Plain) : m_Kind(kind) {}
    ~PeerOkey() override {
        if (!m_View) return;
        m_View->m_MakeOnlineGame = nullptr;
        m_Hold.Release(*m_View);
    }
    std::string LobbyTitle() const override { return "OKEY"; }
    std::string GameId() const override { return "OKEY"; }
    std::string CreateCode() const override { return "OKEY"; }
    void Use(PeerTable& t) override {
        t.View().m_MakeOnlineGame = nullptr;
        if (m_Kind == Kind::Pairs || m_Kind == Kind::LateFinisher) {
            m_View = &t.View();
            t.View().m_MakeOnlineGame = [this](const std::string& id, int arg) -> std::unique_ptr<CGameEntry> {
                if (id != "OKEY") return games::MakeOnlineGame(id, arg);
                auto table = std::make_unique<OkeyPeerTable>();
                table->dealPairs = m_Kind == Kind::Pairs;
                table->received = [this](const std::string& letter) {
                    if (m_HoldingFinish && (letter == "y" || letter == "z")) m_TimeOutSeen = true;
                };
                return table;
            };
        }
        rnd::Seed(32u);
        platform::WriteProfileInt("Options", "Speed[2]", 5);
        platform::WriteProfileInt("Options", "Speed[3]", 1);
        platform::WriteProfileInt("Options", "Speed[4]", 5);
        t.View().RearmSpeedTimers();
    }
    Result Play(PeerTable& t, int deals, int seat, std::string& why) override;
    bool KnowsWatchers(PeerTable& t) override {
        const auto* g = dynamic_cast<const COKEY*>(t.View().CurrentGame());
        return g && g->m_bWatchersPresent;
    }
    void AnswerInMove(PeerTable& t, CDialog& top) override { t.AnswerOwnBox(&top); }
    bool HoldsBox(PeerTable& t, CDialog& top) override;

private:
    // Dealt (the indicator is set) and every tile once.
    static bool Dealt(const COKEY& g) { return g.m_indicator > 0 && g.TilesConsistent(); }
    static int RackTotal(const COKEY& g) {
        int n = 0;
        for (int s = 1; s <= okey::kSeats; ++s)
            n += g.TilesInRack(s);
        return n;
    }
    // Takes and discards of the deal: each discard follows a take but the starter's first.
    static int Moves(const COKEY& g) {
        return 2 * g.m_discardsThisDeal - (RackTotal(g) < okey::kSeats * 14 + 1 ? 1 : 0);
    }
    // The local seat s in the table's numbering.
    int TableSeat(int s) const { return (s - 1 + m_Seat - 1) % okey::kSeats + 1; }
    // The table without the points; the points.
    std::string Body(const COKEY& g) const;
    std::string Points(const COKEY& g) const;
    // The score sheet's deals in the table's numbering: "a b c d" a deal, " / " between them.
    std::string Sheet(const COKEY& g) const;
    void Track(PeerTable& t, const COKEY& g);
    void Hook(PeerTable& t, COKEY& g);
    void DealOver();
    // The own moves, by the mouse; true when one was made.
    bool Take(PeerTable& t, COKEY& g);
    bool Discard(PeerTable& t, COKEY& g);
    bool Arrange(PeerTable& t, COKEY& g);
    void Drag(PeerTable& t, COKEY& g, CPoint from, CPoint to);
    CPoint Centre(const COKEY& g, CPoint at) const {
        const CSize size = g.TileSize();
        return CPoint(at.x + std::max(2, size.cx / 2), at.y + std::max(2, size.cy / 2));
    }
    // Tiles of the rack next to v (same colour one or two apart, same number): what a person keeps.
    static int Neighbours(const COKEY& g, int v);
    std::string Hostile(const COKEY& g, const std::string& line) const;
    // The "~" lines, once the seat before this one is on turn: they race its take and discard
    // through the server. "~$|l|every" is this seat's own coming take three times, then takes from every other
    // stack and into every taken slot of the upper row (the own take follows from the stack too).
    void SendEarly(PeerTable& t, COKEY& g);

    // The late finisher: its first finish held back until the host's time-out move came.
    bool HoldFinish(PeerTable& t);
    void ReleaseFinish(PeerTable& t, const char* why);
    CPlenvoView* m_View = nullptr;
    PeerHeldLink m_Hold;
    bool m_FinishHeldOnce = false, m_HoldingFinish = false, m_TimeOutSeen = false;
    std::chrono::steady_clock::time_point m_HoldSince;

    Kind m_Kind;
    int m_Seat = 1;
    bool m_StackTakeDue = false; // the own take that follows an early one comes from the stack
    int m_Deal = 0;
    int m_Over = 0;
    bool m_DealOver = true;
    int m_Last = -1;
    std::string m_LastSeen, m_LastBody;
    int m_MostMoves = 0;
    int m_Arranged = 0; // the deal whose rack move was made
    int m_Discards = 0; // own discards, every other one by a double click
    const COKEY* m_Hooked = nullptr;
    std::function<void(const std::string&)> m_Report = [](const std::string&) {};
    // The watcher's deal-end box held open: asked for, the box, the deal it was about, the next
    // deal seen emptied.
    bool m_HoldWanted = false;
    const CDialog* m_Holding = nullptr;
    int m_HeldDeal = 0;
    bool m_HeldSawEmpty = false;
    std::chrono::steady_clock::time_point m_HeldSince;
    // The host gives a person a computer's seat in a deal once another person's moves came since
    // the request: the new player's state holds those, and the server passes them on to him after
    // it. Meanwhile the host plays its own turns.
    PeerHeldSeatBox m_SeatBox;
    static bool SeatBox(const COKEY& g, const std::string& text) {
        return g.m_TableCreator && g.m_Phase == 1 && OkeyPeerHas(text, "Would you like to replace the computer");
    }
    int HoldSeatBox(CDialog& dialog) {
        // The host counts the moves since the request from 0.
        m_SeatBox.Hold(&dialog, 0);
        const int answer = dialog.DoModal();
        if (m_SeatBox.Holds(&dialog)) m_SeatBox.Clear();
        return answer;
    }
    bool HoldsSeatBox(PeerTable& t, CDialog& top);
};

std::string PeerOkey::Body(const COKEY& g) const {
    std::vector<std::string> racks(okey::kSeats + 1), piles(okey::kSeats + 1);
    for (int s = 1; s <= okey::kSeats; ++s) {
        std::string r;
        for (int row = 0; row < okey::kRows; ++row)
            for (int col = 0; col < okey::kColumns; ++col)
                if (const int v = g.m_rack[s][row][col] % okey::kMarked; v != 0)
                    r += " " + std::to_string(okey::SlotCode(row, col)) + ":" + std::to_string(v);
        racks[U(TableSeat(s))] = r;
        std::string p;
        for (int i = 0; i < g.m_discardCount[U(s - 1)] && i < okey::kPileSize; ++i)
            p += " " + std::to_string(g.m_discard[s - 1][i]);
        piles[U(TableSeat(s))] = p;
    }
    std::string text = "I " + std::to_string(g.m_indicator) + " T " +
                       (okey::IsSeat(g.m_SeatOnTurn) ? std::to_string(TableSeat(g.m_SeatOnTurn)) : "-") +
                       " S";
    for (int k = 0; k < okey::kStacks; ++k)
        text += " " + std::to_string(g.m_stackCount[U(k)]);
    text += " |";
    for (int s = 1; s <= okey::kSeats; ++s)
        text += (s > 1 ? " /" : "") + racks[U(s)];
    text += " |";
    for (int s = 1; s <= okey::kSeats; ++s)
        text += (s > 1 ? " /" : "") + piles[U(s)];
    return text;
}

std::string PeerOkey::Points(const COKEY& g) const {
    std::vector<int> points(okey::kSeats + 1);
    for (int s = 1; s <= okey::kSeats; ++s)
        points[U(TableSeat(s))] = g.m_score[U(s - 1)];
    std::string text = "X";
    for (int s = 1; s <= okey::kSeats; ++s)
        text += " " + std::to_string(points[U(s)]);
    return text;
}

std::string PeerOkey::Sheet(const COKEY& g) const {
    std::string text;
    for (int d = 0; d < CResultOKEY::kDeals && g.m_resultDlg.m_nScores[1][d] > CResultOKEY::kEmpty; ++d) {
        std::vector<int> points(okey::kSeats + 1);
        for (int s = 1; s <= okey::kSeats; ++s)
            points[U(TableSeat(s))] = g.m_resultDlg.m_nScores[s][d];
        text += d > 0 ? " /" : "";
        for (int s = 1; s <= okey::kSeats; ++s)
            text += " " + std::to_string(points[U(s)]);
    }
    return text;
}

void PeerOkey::DealOver() {
    if (m_DealOver) return;
    m_DealOver = true;
    ++m_Over;
    m_Report("# deal over " + std::to_string(m_Over));
}

void PeerOkey::Track(PeerTable& t, const COKEY& g) {
    if (!Dealt(g)) {
        if (m_Holding && g.m_indicator == 0) m_HeldSawEmpty = true;
        return;
    }
    const std::string body = Body(g);
    const std::string seen = body + " | " + Points(g);
    if (seen == m_LastSeen) return;
    const int moves = Moves(g);
    // A new deal: fewer moves than before, or none either time and another table (a SHOW changes
    // the points only).
    if (m_Deal == 0 || moves < m_Last || (moves == 0 && m_Last == 0 && body != m_LastBody)) {
        if (m_Deal > 0) DealOver();
        ++m_Deal;
        m_DealOver = false;
        m_Arranged = 0;
        t.Report("# deal " + std::to_string(m_Deal));
        t.Report("# sheet" + Sheet(g));
    }
    m_LastSeen = seen;
    m_LastBody = body;
    m_Last = moves;
    m_MostMoves = std::max(m_MostMoves, moves);
    t.Report("record " + std::to_string(m_Deal) + " " + std::to_string(moves) + " " + seen);
}

void PeerOkey::Hook(PeerTable& t, COKEY& g) {
    if (m_Hooked == &g) return;
    m_Hooked = &g;
    m_Report = [&t](const std::string& line) { t.Report(line); };
    if (m_Kind == Kind::Quick || m_Kind == Kind::Pairs) g.SetTurnTime(1);
    if (m_Kind == Kind::Quick) g.m_SeatClock.SetGrace(kPeerQuickGrace);
    // The boxes and questions of the game, answered as a person would: yes to a new game, to the
    // SHOW and to a person for a computer's seat, no to the ignore list.
    g.m_RunDialog = [this, &t, &g](CDialog& dialog) -> int {
        if (auto* ok = dynamic_cast<COK*>(&dialog); ok && SeatBox(g, ok->m_Text)) {
            t.NoteBox(ok->m_Text);
            return HoldSeatBox(dialog);
        }
        if (auto* ask = dynamic_cast<CYESNO*>(&dialog); ask && SeatBox(g, ask->m_Text)) {
            t.NoteBox(ask->m_Text);
            return HoldSeatBox(dialog);
        }
        // The notices (the SHOW, each deal's result) come in the information box, the rest in OK boxes.
        const auto* info = dynamic_cast<CINFO*>(&dialog);
        const auto* ok = dynamic_cast<COK*>(&dialog);
        if (ok || info) {
            const std::string& text = ok ? ok->m_Text : info->m_Text;
            Track(t, g);
            const bool end = OkeyPeerDealEndText(text);
            if (end) DealOver();
            if (end && g.m_Watching && m_HoldWanted && !m_Holding) {
                // Left open for the runner's ticks, which close it once the next deal is dealt.
                m_HoldWanted = false;
                m_Holding = &dialog;
                m_HeldDeal = m_Deal;
                m_HeldSawEmpty = false;
                m_HeldSince = std::chrono::steady_clock::now();
                t.Report("# holding the deal-end box: " + text);
                const int r = dialog.DoModal();
                m_Holding = nullptr;
                return r;
            }
            t.NoteBox(text);
            t.Report("# box: " + text);
            return IDOK;
        }
        if (auto* ask = dynamic_cast<CYESNO*>(&dialog)) {
            t.NoteBox(ask->m_Text);
            const bool yes = OkeyPeerHas(ask->m_Text, "New Game") ||
                             OkeyPeerHas(ask->m_Text, "You have a SHOW. Will you Display It?") ||
                             OkeyPeerHas(ask->m_Text, "Would you like to replace the computer");
            t.Report(std::string("# question (answered ") + (yes ? "Yes" : "No") + "): " + ask->m_Text);
            return yes ? IDOK : IDCANCEL;
        }
        return dialog.DoModal();
    };
}

bool PeerOkey::HoldsSeatBox(PeerTable& t, CDialog& top) {
    const auto* g = dynamic_cast<const COKEY*>(t.View().CurrentGame());
    if (!g) return false;
    int moved = 0;
    for (int k = 2; k <= okey::kSeats; ++k)
        if (!g->m_pendingSeat[U(k)].empty() && !g->m_SeatPerson[U(k)]) moved += g->m_nMovesSinceAsked[U(k)];
    const int turn = g->m_SeatOnTurn;
    const bool personOnTurn = g->m_Phase == 1 && okey::IsSeat(turn) && turn != 1 && g->m_SeatPerson[U(turn)];
    return m_SeatBox.KeepsUp(t, top, moved, personOnTurn, kOkeyPeerSeatHoldMs);
}

bool PeerOkey::HoldsBox(PeerTable& t, CDialog& top) {
    if (m_SeatBox.Holds(&top)) return HoldsSeatBox(t, top);
    if (&top != m_Holding) return false;
    auto* g = dynamic_cast<COKEY*>(t.View().CurrentGame());
    if (g) Track(t, *g);
    const bool dealt = g && m_HeldSawEmpty && Dealt(*g) && m_Deal > m_HeldDeal;
    const bool late =
        std::chrono::steady_clock::now() - m_HeldSince > std::chrono::milliseconds(kOkeyPeerHoldMs);
    if (dealt) t.Report("# held the deal-end box across the next deal");
    if (late) t.Report("# the next deal did not come while the box was held");
    if (!dealt && !late) return true;
    // The runner answers the OK boxes; the deal's result is an information box, closed here.
    if (auto* info = dynamic_cast<CINFO*>(&top)) {
        info->ClickControl(IDOK);
        return true;
    }
    return false;
}

int PeerOkey::Neighbours(const COKEY& g, int v) {
    int n = 0;
    for (int row = 0; row < okey::kRows; ++row)
        for (int col = 0; col < okey::kColumns; ++col) {
            const int w = g.WorkingValue(g.m_rack[1][row][col]);
            if (w == 0) continue;
            if (w == okey::kWild) {
                n += 1;
                continue;
            }
            const int d = std::abs(okey::Number(w) - okey::Number(v));
            if (okey::Colour(w) == okey::Colour(v) && (d == 1 || d == 2 || d == 12)) ++n;
            if (okey::Colour(w) != okey::Colour(v) && d == 0) ++n;
        }
    return n;
}

void PeerOkey::Drag(PeerTable& t, COKEY& g, CPoint from, CPoint to) {
    CPlenvoView& view = t.View();
    g.OnLButtonDown(&view, from);
    g.OnMouseMove(&view, CPoint((from.x + to.x) / 2, (from.y + to.y) / 2));
    g.OnMouseMove(&view, to);
    g.OnLButtonUp(&view, to);
}

bool PeerOkey::Take(PeerTable& t, COKEY& g) {
    const int column = g.FirstEmptyColumn(1, 0);
    if (column < 0) return false;
    const CPoint to = Centre(g, g.m_slotHome[0][column]);
    const int before = g.TilesInRack(1);
    // The previous seat's discard when it sits beside two tiles of the rack, else the stack.
    const int pile = g.m_discardCount[3];
    const bool stackDue = m_StackTakeDue;
    m_StackTakeDue = false;
    if (!stackDue && pile > 0 && Neighbours(g, g.m_discard[3][pile - 1]) >= 2 &&
        g.m_discard[3][pile - 1] != okey::kFalseJoker) {
        Drag(t, g, Centre(g, g.m_discardPos[3]), to);
        if (g.TilesInRack(1) == before + 1) return true;
    }
    const int k = g.TakeableStack();
    if (k < 0) return false;
    Drag(t, g, Centre(g, g.m_stackPos[k][g.m_stackCount[U(k)] - 1]), to);
    return g.TilesInRack(1) == before + 1;
}

bool PeerOkey::Arrange(PeerTable& t, COKEY& g) {
    const int column = g.FirstEmptyColumn(1, 1);
    if (column < 0) return false;
    for (int col = okey::kColumns - 1; col >= 0; --col) {
        if (g.m_rack[1][0][col] == 0) continue;
        Drag(t, g, Centre(g, g.m_slotPos[0][col]), Centre(g, g.m_slotHome[1][column]));
        return g.m_rack[1][1][column] != 0;
    }
    return false;
}

bool PeerOkey::Discard(PeerTable& t, COKEY& g) {
    // A finish when the rack reads as one without some tile.
    for (int row = 0; row < okey::kRows; ++row)
        for (int col = 0; col < okey::kColumns; ++col) {
            const int slot = okey::SlotCode(row, col);
            if (g.m_rack[1][row][col] == 0 || g.CheckRack(1, slot) <= 0) continue;
            if (m_Kind == Kind::LateFinisher && !m_FinishHeldOnce && HoldFinish(t))
                t.Report("# holding the own finish with slot " + std::to_string(slot));
            else
                t.Report("# finishing with slot " + std::to_string(slot));
            Drag(t, g, Centre(g, g.m_slotPos[row][col]), Centre(g, g.m_finishPos));
            return true;
        }
    int best = -1, fewest = 1000;
    for (int row = 0; row < okey::kRows; ++row)
        for (int col = 0; col < okey::kColumns; ++col) {
            const int v = g.m_rack[1][row][col];
            if (v == 0 || v >= okey::kMarked || g.WorkingValue(v) == okey::kWild) continue;
            if (const int n = Neighbours(g, g.WorkingValue(v)); n < fewest) {
                fewest = n;
                best = okey::SlotCode(row, col);
            }
        }
    if (best < 0) return false;
    const int before = g.TilesInRack(1);
    const CPoint at = Centre(g, g.m_slotHome[okey::SlotRow(best)][okey::SlotColumn(best)]);
    if (++m_Discards % 2 == 0)
        g.OnLButtonDblClk(at);
    else
        Drag(t, g, Centre(g, g.m_slotPos[okey::SlotRow(best)][okey::SlotColumn(best)]),
             Centre(g, g.m_discardPos[0]));
    return g.TilesInRack(1) == before - 1;
}

std::string PeerOkey::Hostile(const COKEY& g, const std::string& line) const {
    const int seat = g.m_SeatOnTurn;
    if (!okey::IsSeat(seat) || seat == 1) return line.find('*') != std::string::npos ? "" : line;
    if (line == "$|l|*") {
        const int k = g.TakeableStack(), column = g.FirstEmptyColumn(seat, 0);
        if (k < 0 || column < 0) return {};
        return "$|l|" + std::to_string(k) + "|" + std::to_string(column);
    }
    if (line == "$|k|*" || line == "$|m|*") {
        for (int col = 0; col < okey::kColumns; ++col)
            if (g.m_rack[seat][0][col] != 0) {
                if (line == "$|k|*") return "$|k|" + std::to_string(col);
                const int to = g.FirstEmptyColumn(seat, 1);
                if (to < 0) return {};
                return "$|m|" + std::to_string(col) + "|" + std::to_string(okey::SlotCode(1, to)) + "|" +
                       std::to_string(seat);
            }
        return {};
    }
    return line;
}

void PeerOkey::SendEarly(PeerTable& t, COKEY& g) {
    const int k = g.TakeableStack(), column = g.FirstEmptyColumn(1, 0);
    if (k < 0 || column < 0) return;
    std::vector<std::string> waiting, texts;
    for (const std::string& line : t.afterLead) {
        if (line.empty() || line[0] != '~') {
            waiting.push_back(line);
            continue;
        }
        if (line != "~$|l|every") {
            texts.push_back(line.substr(1));
            continue;
        }
        const std::string own = "$|l|" + std::to_string(k) + "|" + std::to_string(column);
        for (int n = 0; n < 3; ++n)
            texts.push_back(own);
        for (int source = 0; source < okey::kStacks; ++source)
            if (source != k) texts.push_back("$|l|" + std::to_string(source) + "|" + std::to_string(column));
        for (int c = 0; c < okey::kColumns; ++c)
            if (g.m_rack[1][0][c] != 0) texts.push_back("$|l|" + std::to_string(k) + "|" + std::to_string(c));
        m_StackTakeDue = true;
    }
    if (texts.empty()) return;
    for (const std::string& text : texts)
        t.View().SendGame(text);
    t.afterLead = waiting;
    t.Report("# hostile early messages " + std::to_string(texts.size()));
}

bool PeerOkey::HoldFinish(PeerTable& t) {
    m_FinishHeldOnce = true;
    if (!m_Hold.Hold(t.View(), "$|o|")) return false;
    m_HoldingFinish = true;
    m_TimeOutSeen = false;
    m_HoldSince = std::chrono::steady_clock::now();
    return true;
}

void PeerOkey::ReleaseFinish(PeerTable& t, const char* why) {
    m_HoldingFinish = false;
    m_Hold.Release(t.View());
    t.Report(std::string("# let the own finish go ") + why);
}

PeerGame::Result PeerOkey::Play(PeerTable& t, int deals, int seat, std::string& why) {
    m_Seat = std::max(seat, 1);
    auto* g = dynamic_cast<COKEY*>(t.View().CurrentGame());
    if (!g) return why = "no OKEY table", deals == 0 && t.ChatRecorded() ? Result::Done : Result::Wait;
    Hook(t, *g);
    Track(t, *g);
    if (m_HoldingFinish) {
        if (m_TimeOutSeen)
            ReleaseFinish(t, "after the host's time-out move");
        else if (std::chrono::steady_clock::now() - m_HoldSince > std::chrono::milliseconds(kOkeyPeerHoldMs))
            ReleaseFinish(t, "without the host's time-out move");
        else
            return why = "holding the own finish", Result::Wait;
    }
    if (g->m_Watching && !t.afterLead.empty()) {
        for (const std::string& line : t.afterLead)
            if (line == "hold-deal-end-box") m_HoldWanted = true;
        t.afterLead.clear();
    }
    CDialog* top = PeerTopDialog();
    const bool done = deals > 0   ? m_Over >= deals
                      : deals < 0 ? m_MostMoves >= -deals
                                  : t.ChatRecorded();
    why = std::to_string(m_Over) + " deal(s) over, deal " + std::to_string(m_Deal) + " moves " +
          std::to_string(m_Last) + ", phase " + std::to_string(g->m_Phase) + ", turn " +
          std::to_string(g->m_SeatOnTurn) + ", rack " + std::to_string(g->TilesInRack(1)) + ", stacks " +
          std::to_string(g->PileCount()) + (g->m_TableCreator ? ", host" : "") +
          (g->m_Watching ? ", watching" : "") + (m_Holding ? ", holding the box" : "") +
          (top ? ", dialog " + std::to_string(top->TemplateId()) : "");
    if (m_Kind == Kind::Forger && done) {
        if (top || g->m_Watching || g->m_SeatOnTurn != 1 || g->m_Phase != 1 || g->m_busy || !Dealt(*g) ||
            !g->m_mustDraw[0])
            return Result::Wait;
        const int k = g->TakeableStack(), column = g->FirstEmptyColumn(1, 0);
        if (k < 0 || column < 0) return Result::Wait;
        t.View().SendGame("$|l|" + std::to_string(k) + "|" + std::to_string(column));
        // His own game never took: it waits, its clock with it, and plays nothing more.
        g->m_busy = true;
        t.Report("# forged a take");
        return Result::Done;
    }
    if (done && !top && !m_Holding && !m_HoldWanted) return Result::Done;
    if (!g->m_Watching && g->m_Phase == 1 && g->m_SeatOnTurn == okey::kSeats && Dealt(*g)) SendEarly(t, *g);
    if ((top && !m_SeatBox.Holds(top)) || g->m_Watching || g->m_SeatOnTurn != 1 || g->m_Phase != 1 || g->m_busy ||
        !Dealt(*g) || g->m_ownFinish.due)
        return Result::Wait;
    if (g->m_mustDraw[0]) {
        if (Take(t, *g) && m_Arranged != m_Deal) {
            m_Arranged = m_Deal;
            Arrange(t, *g);
        }
        Track(t, *g);
        return Result::Wait;
    }
    if (!g->m_mustDiscard[0] || !Discard(t, *g)) return Result::Wait;
    Track(t, *g);
    if (g->m_SeatOnTurn != 1 && !t.afterLead.empty()) {
        std::vector<std::string> waiting;
        int sent = 0;
        for (const std::string& line : t.afterLead) {
            const std::string text = line.empty() || line[0] == '~' ? std::string() : Hostile(*g, line);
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

const PeerGameRegistration kOkeyPeer{{"okey", "okey", [] { return std::make_unique<PeerOkey>(); }}};
const PeerGameRegistration kOkeyForger{
    {"okey-forger", "okey", [] { return std::make_unique<PeerOkey>(PeerOkey::Kind::Forger); }}};
const PeerGameRegistration kOkeyQuick{
    {"okey-quick", "okey", [] { return std::make_unique<PeerOkey>(PeerOkey::Kind::Quick); }}};
const PeerGameRegistration kOkeyPairs{
    {"okey-pairs", "okey", [] { return std::make_unique<PeerOkey>(PeerOkey::Kind::Pairs); }}};
const PeerGameRegistration kOkeyLateFinisher{
    {"okey-late-finisher", "okey", [] { return std::make_unique<PeerOkey>(PeerOkey::Kind::LateFinisher); }}};

} // namespace
