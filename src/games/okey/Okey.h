#pragma once
// OKEY for four seats: 106 tiles (two of each colour 1..4 by number 1..13, two false jokers), the
// indicator and the okey it names, two-row racks, a pile of ten stacks and a discard pile a seat.
//
// Seats count from 1, seat 1 being the person at this screen (a watcher: the host's seat 1); play
// passes 1, 2, 3, 4, 1. Per-seat arrays of four (piles, flags, points) use entry seat - 1, the
// racks use entry seat. A tile is colour * 100 + number, 500 a false joker, 0 none; in seat 1's
// rack 1000 more marks it face down (every okey there is marked). A rack slot is row * 100 +
// column, rows 0 and 1, columns 0..16.
//
// Files: Okey.cpp (object, new game, new deal, the deal's shuffle, boxes, the score sheet),
// OkeyRules.cpp (tiles, takes and discards, rack moves, reading a rack, the SHOW, the finish and
// the deal's points, the deal-end hooks, the automatic move), OkeyComputer.cpp (the computer's
// plans, valuations and search; OkeyLeftoverCache.h what the search remembers). The blocks marked
// OkeyDraw.cpp, OkeyOnline.cpp and OkeyFlow.cpp hold empty seams until those files land; the
// game reaches the program only once its Register.cpp (games::Register_okey) registers it.
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "dialogs/ResultOKEY.h"
#include "games/GameHost.h"
#include "games/table/GameEnd.h"
#include "games/table/Index.h"
#include "games/table/Messages.h"
#include "games/table/SeatClock.h"
#include "games/table/Senders.h"
#include "games/table/TableState.h"
#include "view/GameEntry.h"

class CDC;
class CDialog;

namespace okey {
struct LeftoverCache;
constexpr int kSeats = 4;
constexpr int kRows = 2;
constexpr int kColumns = 17;     // used columns of a rack row
constexpr int kRackColumns = 20; // 17..19 always stay empty
constexpr int kStacks = 10;
constexpr int kStackDepth = 5;
constexpr int kPileSize = 50; // one discard pile
constexpr int kTiles = 106;
constexpr int kDealtPile = 48;
constexpr int kFalseJoker = 500;
constexpr int kWild = 500; // in working values: a wild tile
constexpr int kMarked = 1000;
constexpr int kFromDiscard = 10; // take source: the previous seat's discard pile
constexpr int kStartPoints = 20;
constexpr int kLeftoverRecords = 5000;
constexpr int kFinishMeldValues = 14;
constexpr int kTableWidth = 800;
constexpr int kTableHeight = 600;

// End kinds of a deal (and finish types of a rack): 0 not finished.
constexpr int kEndMelds = 1;
constexpr int kEndPairs = 2;
constexpr int kEndArranged = 3;
constexpr int kEndPileOut = 4;

// Plans of the computer.
constexpr int kPlanNormal = 1;
constexpr int kPlanPairs = 2;
constexpr int kPlanArranged = 10; // + colour

constexpr int Colour(int v) {
    return v / 100;
}
constexpr int Number(int v) {
    return v % 100;
}
// A tile of a colour; number 14 is the 1 after the 13.
constexpr int TileOf(int colour, int number) {
    return colour * 100 + (number == 14 ? 1 : number);
}
// The okey of an indicator: the next number of its colour, the 1 after the 13.
constexpr int OkeyOf(int indicator) {
    return Number(indicator) == 13 ? Colour(indicator) * 100 + 1 : indicator + 1;
}
// One of the 106 codes (101..113 .. 401..413, 500).
constexpr bool IsTileCode(int v) {
    return v == kFalseJoker || (Colour(v) >= 1 && Colour(v) <= 4 && Number(v) >= 1 && Number(v) <= 13);
}
// A tile as a message may carry it: one of the codes, or one + 1000 (a marked okey of the host).
constexpr bool IsSentTileCode(int v) {
    return IsTileCode(v) || (v > kMarked && IsTileCode(v - kMarked));
}
constexpr bool IsSlotCode(int slot) {
    return slot >= 0 && slot % 100 < kColumns && slot / 100 < kRows;
}
constexpr int SlotRow(int slot) {
    return slot / 100;
}
constexpr int SlotColumn(int slot) {
    return slot % 100;
}
constexpr int SlotCode(int row, int column) {
    return row * 100 + column;
}
constexpr bool IsSeat(int seat) {
    return seat >= 1 && seat <= kSeats;
}
// The seat before in turn order (1 before 2, 4 before 1).
constexpr int PreviousSeat(int seat) {
    return seat == 1 ? kSeats : seat - 1;
}
constexpr int NextSeat(int seat) {
    return seat % kSeats + 1;
}

// What a computer seat sees: its hand and the tiles gone, working values, sorted.
struct SeatView {
    std::array<int, 15> hand{};
    int held = 0;
    std::array<int, kTiles> dead{};
    int gone = 0;
};

// A rack row of working values: the okey 500 (wild), a false joker the okey's code, the rest plain.
using WorkingRow = std::array<int, kColumns>;
// A leftover set of the search: the count, then up to 15 tile values.
using LeftoverRecord = std::array<int, 16>;
using LeftoverTable = std::array<LeftoverRecord, kLeftoverRecords>;
} // namespace okey

class COKEY : public CGameEntry,
              public CGameHost::HoverAreas,
              public table::DealEndGame,
              public table::MessageGame,
              public table::TableStateGame,
              public table::SeatClockGame {
public:
    COKEY();
    ~COKEY() override;

    // ---- object, new game, new deal (Okey.cpp)
    void SetView(CGameHost* view) override { m_pView = view; }
    void StartLocalGame() override;
    void StartOnline(bool host) override;
    void SetUpPlayers();
    void NewDeal();
    void ShuffleAndDeal();
    void NewGame() override;
    // Every seat back to the starting points, the score sheet emptied.
    void ResetPoints();
    // F9: the names and points into the sheet, shown modally.
    void ShowScoreSheet() override;
    int RunDialog(CDialog& dialog);
    // Modal boxes go here when set (tests answer them), else they run modally.
    std::function<int(CDialog&)> m_RunDialog;

    // ---- tiles, takes, discards and rack moves (OkeyRules.cpp)
    int Okey() const { return okey::OkeyOf(m_indicator); }
    // The working value of a stored tile: the okey (marked or not) wild, a false joker (marked or
    // not) the okey's code, any other tile without its mark.
    int WorkingValue(int stored) const;
    int RackTile(int seat, int slot) const;
    // The stack a take must come from: the lowest that holds a tile, -1 when all are empty.
    int TakeableStack() const;
    // The seat takes from stack 0..9 or from the previous seat's pile (10) into an empty slot of
    // its rack. Refused, reported and nothing changes when the deal is not in play, the seat does
    // not have to take, the source or slot is out of range, the source is empty or the slot full.
    bool TakeTile(int source, int seat, int slot);
    // Why that take may not be made (null: it may): the one rule of a take, for the seat's own
    // input, its computer, the automatic move and every receiver alike. A take comes from the
    // lowest stack that holds a tile or the previous seat's pile, and none once every stack is
    // empty (the deal ends there).
    const char* TakeRefusal(int source, int seat, int slot) const;
    // The same for a discard.
    const char* DiscardRefusal(int slot, int seat) const;
    // The seat lays the tile of a slot on its own pile and the turn passes. Refused like a take
    // when the seat does not have to discard, the slot is empty or the pile is full.
    bool DiscardTile(int slot, int seat);
    // A tile from one slot of the seat's rack to an empty one. Refused when a slot is out of range,
    // the first is empty or the second full.
    bool MoveRackTile(int from, int to, int seat);
    // The move made for seat 1 when its time ran out: a drag ends first; else the take from the
    // lowest stack, or the discard of the first unmarked tile (a marked one only when none is left).
    void AutoMove();
    // The first empty column of a rack row, -1 when the row is full.
    int FirstEmptyColumn(int seat, int row) const;
    // Every one of the 106 tiles once across racks, stacks, piles and the indicator, and the counts
    // within their arrays.
    bool TilesConsistent() const;
    int TilesInRack(int seat) const;
    // The message of the seat's own move goes out (the host's computer seats only while a person or
    // a watcher is at the table when `quietAlone`).
    bool MoveIsSent(int seat, bool quietAlone) const;
    void SendGame(const std::string& msg);
    void Report(const std::string& what);

    // ---- reading a rack, the SHOW, the finish (OkeyRules.cpp)
    // The two working rows of a seat's rack with one slot left out (-1: none).
    void WorkingRows(int seat, int excluded, okey::WorkingRow& row0, okey::WorkingRow& row1) const;
    // The finish type 0..3 of the seat's rack without the tile at the excluded slot.
    int CheckRack(int seat, int excluded) const;
    // The rack reader: whether t[0..n-1] splits into melds, read as the table's rules read it.
    static bool IsMeldSequence(const int* t, int n);
    // The seat shows the indicator's twin at the slot: the other seats lose a point.
    void DisplayShow(int seat, int slot);
    // The seat has finished with the tile at the slot; false, and nothing changes, for a seat, slot
    // or type out of range or an empty slot.
    bool DeclareFinish(int seat, int slot, int type);
    // Points lost by every other seat for a finish of this kind (1..3).
    static int FinishLoss(int kind, bool okeyTile);
    // ScoreDeal's points: the deal is over, its end kept for the drawing, the points taken; returns
    // the text of the deal's box.
    std::string TakeDealPoints(int seat, int slot, int kind);
    // The four points into the first empty entry of the sheet's history, when one is left.
    void RecordHistory();
    int SeatPlace(int seat) const;
    std::string WinnerNames() const;
    std::string PointsLine() const;

    // ---- the computer (OkeyComputer.cpp)
    void ComputerTurn(int seat);
    int ChooseStrategy(int seat);
    void PlayNormal(int seat);
    void PlayPairs(int seat);
    void PlayArranged(int seat, int colour);
    void FindLeftovers(int* t, int n);
    // The search's best count: record 0's count.
    int& Best() { return m_leftoverSets[0][0]; }
    // The seat's hand (working values, sorted), its length.
    int HandOf(int seat, std::array<int, 15>& hand) const;
    // The tiles gone for the seat: the piles (the previous pile's top while it must take excluded)
    // and the indicator, working values, sorted.
    int DeadTiles(int seat, std::array<int, okey::kTiles>& dead) const;
    okey::SeatView ViewOf(int seat) const;
    // The computer's valuations, term by term. The take: how much a loose tile x of the hand
    // gains by the previous seat's discard t.
    static int TakeTerm(const okey::SeatView& v, int x, int t);
    // A leftover set's score: the terms of each tile a with each later tile b.
    static int PairTerm(const okey::SeatView& v, int a, int b);
    static int RecordScore(const okey::SeatView& v, const okey::LeftoverRecord& r);
    // What tile i (1..count) of a leftover set is worth keeping: the terms with every tile y of it.
    static int KeepTerm(const okey::SeatView& v, int x, int y);
    static int KeepValue(const okey::SeatView& v, const okey::LeftoverRecord& r, int i);
    // Tiles in stacks 0..8.
    int PileCount() const;
    // The draw of a computer seat into the first empty column of row 0: the previous pile's top, or
    // the lowest stack (the pile when the stacks are empty).
    void ComputerTake(int seat, bool fromDiscard);
    // The first slot (by column, row 0 first) whose working value is v, -1 none.
    int SlotOfValue(int seat, int v) const;
    // The first filled slot by column, row 0 first; -1 none.
    int FirstTileSlot(int seat) const;
    // Every tile of row 0 to the first empty column of row 1.
    void MoveRowDown(int seat);

    // ---- drawing, pictures and the mouse (OkeyDraw.cpp); CGameHost::HoverAreas: the tiles of the
    // rack, the takeable stack and seat 4's pile
    void LoadTilePictures();
    void Draw(CDC* dc) override;
    // Online: the turn clock, the pause icon and the pause notice.
    void DrawPauseInfo(CDC* dc);
    void OnLButtonDown(CGameHost* view, CPoint point) override;
    void OnLButtonUp(CGameHost* view, CPoint point) override;
    void OnMouseMove(CGameHost* view, CPoint point) override;
    void OnRButtonDown(CGameHost* view, CPoint point) override;
    void OnLButtonDblClk(CPoint point) override;
    CGameHost::HoverCursor HoverAt(CPoint p) override;
    // The view's hand over the pause icon: in play, with a person at another seat.
    bool ExtraTimeReady() const override { return m_Phase == 1; }
    bool PersonSeated(int seat) const override { return okey::IsSeat(seat) && m_SeatPerson[table::U(seat)]; }
    // The hit-test tile: the false joker's picture.
    CSize TileSize() const { return CSize(m_jokerPic.m_Width, m_jokerPic.m_Height); }
    void RepaintScores();
    void RepaintNamePlates();
    // The picture a rack value shows (marks included); null for an empty slot or no tile code.
    CPicture* RackPicture(int stored);
    // The face of a tile code, the false joker's for 500; null for no tile code.
    CPicture* FacePicture(int code);
    // Strictly inside the tile at `at`.
    bool InsideTile(CPoint at, CPoint p) const;
    // Seat 1 is on turn in play and must take.
    bool TakeDue() const;
    // The empty rack slot whose home holds the point, row 0 first, the last match winning; -1 none.
    int EmptySlotAt(CPoint p) const;
    // After seat 1's own take or discard online: "L" once a deal while every seat has 19 or more.
    void FirstMoveNotice();
    // Online: a person holds one of seats 2 to 4, or this client is not the host.
    bool PauseOffered() const;

    // ---- online: letters, states, seats (OkeyOnline.cpp)
    // A take, discard, SHOW or finish ends with its sender's seat and the host's, as the receiver
    // numbers them.
    bool OnGameMessage(std::string letter) override;
    bool KnowsGameMessage(const std::string& letter) const override;
    void SendSeatMessages() override;
    void SendDealMessages() override;
    void SendHands() override;
    // The state texts: the watcher's in the host's numbering, the seat taker's at host seat r.
    std::string WatcherStateText() const;
    std::string SeatStateText(int r) const;
    // The score sheet's deals so far in the numbering of host seat r: their count, then seats 1..4
    // of each.
    std::string SheetText(int r) const;
    void SendWatcherState(int number);
    void SendSeatState(int r);
    void SendSeatNames(int r);
    // A state text read whole, checked, and applied only whole; false when refused.
    bool ReadWatcherState(const std::string& text);
    bool ReadSeatState(const std::string& text);
    // Host seat s as host seat r sees it (r 1: unturned).
    static int TurnedSeat(int s, int r) { return (s - r + okey::kSeats) % okey::kSeats + 1; }
    // The index of a tile (marked or not) among the 53 faces, -1 for none.
    static int FaceIndex(int v);
    void RepaintNotice();
    // table::MessageGame
    std::span<const table::Letter> GameLetters() const override;
    bool HostsTable() const override { return m_TableCreator; }
    bool WatchesTable() const override { return m_Watching; }
    std::string ReportTag() const override { return "okey "; }
    std::string MissedTag() const override { return "okey"; }
    void ReportGameMessage(const std::string& text) override;
    void OnLetter(char letter, table::FieldReader& in) override;
    // table::TableStateGame
    bool StageTableState(table::StateItems& items, std::string& why) override;
    void ApplyStagedState() override;
    void RefuseTableState(const std::string& why) override;
    // Received letters, one each.
    void ReceiveDealtTile(table::FieldReader& in);
    void ReceiveStarter(table::FieldReader& in);
    void ReceiveMove(char letter, table::FieldReader& in);
    void ReceiveSeatName(const std::string& name);
    void ReceiveSeatRequest(table::FieldReader& in);
    void ReceiveUserLeft(const std::string& name);
    void ReceiveSeatAnswer(const std::string& code);
    void ReceiveScores(table::FieldReader& in);
    // Why a move of the seat on turn from `sender` is refused (empty: taken).
    std::string RefusedSender(int sender, int hostSeat) const;
    // The own takes, discards, SHOWs and finishes on their way through the server; a move of
    // another client that comes before one of them came back is judged where the server put it.
    table::MovesOnTheirWay m_ownMoves;
    // A move from this client itself, back from the server (a turn's move counts off the own
    // moves on their way); false for another's, which the host counts for a waiting asker.
    bool OwnMoveBack(int sender, bool turnMove, table::FieldReader& in);
    // Empty when the rack of `seat` may be moved by `sender`: its own client, or the host for a computer.
    std::string RefusedRackMover(int seat, int sender, int hostSeat) const;
    // A received take ('d'), SHOW ('e'), discard ('f'), rack move ('m'), finish ('n') or the host's
    // time-out take ('y') or discard ('z') for a person's seat, its fields checked for range.
    struct ReceivedMove {
        char letter = 0;
        int a = 0, b = 0, seat = 0, sender = 0, host = 0;
    };
    // Taken or refused by the one rule every receiver applies.
    void JudgeMove(const ReceivedMove& m);
    void JudgeTimeOutMove(const ReceivedMove& m);
    void RefuseMove(const std::string& text) { ReportGameMessage(ReportTag() + text); }
    // Between two deals (the last one over, the next not yet whole here) a move waits for the next
    // deal: the host's deal reaches each client at another place among the others' moves, so every
    // receiver judges what came between alike, on the next deal, in the order it came. A deal that
    // this client ended by an own move still on its way is not over in the server's order yet: what
    // comes before that move came back is judged on it.
    bool BetweenDeals() const;
    // The deal is over on this table (or not yet whole), whatever is on its way.
    bool DealOverHere() const;
    void ReleaseHeldMoves();
    std::vector<ReceivedMove> m_movesForNextDeal;
    static constexpr std::size_t kMaxMovesForNextDeal = 512;
    // The board as it stood before each of this client's own moves still on their way (a person's
    // client), the oldest first: the host's time-out move for this seat that comes before them was
    // put first by the server, so the board goes back to before the oldest and those own moves are
    // judged as they come back, as everybody does. An own move back in its place drops its board.
    struct Board {
        int rack[okey::kSeats + 1][okey::kRows][okey::kRackColumns] = {};
        int discard[okey::kSeats][okey::kPileSize] = {};
        std::array<int, okey::kSeats> discardCount{};
        int stack[okey::kStacks][okey::kStackDepth] = {};
        std::array<int, okey::kStacks> stackCount{};
        std::array<bool, okey::kSeats> mustDraw{}, mustDiscard{};
        std::array<int, okey::kSeats> score{};
        int seatOnTurn = 0, discards = 0;
        bool showReceived = false;
    };
    Board SavedBoard() const;
    void RestoreBoard(const Board& b);
    std::deque<Board> m_boardsBeforeOwn;
    // Own moves on their way at the host (its seats are its alone: nobody crosses them), and a
    // person's own moves to be judged like another's once the board went back.
    int m_ownBefore = 0, m_ownToJudge = 0;
    // A move this client sends: at a person's client the board before it is kept.
    void OwnMoveSent();
    // A person's own finish on its way: the deal ends here when the server's copy comes back in its
    // place; before that the host's time-out move for this seat may come and the finish is refused.
    struct OwnFinish {
        bool due = false;
        int slot = 0, type = 0;
    };
    OwnFinish m_ownFinish;
    // At a person's client: own moves on their way.
    bool OwnMovesOnTheirWay() const { return !m_TableCreator && !m_Watching && !m_boardsBeforeOwn.empty(); }
    // At a person's client: the deal ends by an own move on its way (a finish, or a discard after
    // which the pile is out), once it comes back.
    bool OwnDealEndOnItsWay() const { return OwnMovesOnTheirWay() && (m_ownFinish.due || PileOutDue()); }
    // The server's copy of the own finish came back in its place: the deal ends.
    void FinishOwnDeal();
    // Set while a received move is applied: nothing of it is sent again.
    bool m_applyingReceived = false;
    // Why seat 1's own new move waits (null: it may go): own moves that went out before are judged
    // again, or the deal's end by an own move is on its way.
    const char* OwnMoveWaits(int seat) const {
        if (seat != 1 || m_applyingReceived) return nullptr;
        if (m_ownToJudge > 0) return "own moves on their way are judged first";
        if (OwnDealEndOnItsWay()) return "the deal's end is on its way";
        return nullptr;
    }
    struct StagedTable {
        std::array<std::string, okey::kSeats + 1> names;
        int phase = 0, onTurn = 0, indicator = 0, discards = 0, endSlot = 0, endSeat = 0;
        int rack[okey::kSeats + 1][okey::kRows][okey::kColumns] = {};
        int stack[okey::kStacks][okey::kStackDepth] = {};
        std::array<int, okey::kStacks> stackCount{};
        std::array<int, okey::kSeats> discardCount{};
        int discard[okey::kSeats][okey::kPileSize] = {};
        std::array<int, okey::kSeats> score{};
        // The score sheet's deals so far, seats 1..4 of each in the reader's numbering.
        int sheetRows = 0;
        std::array<std::array<int, okey::kSeats + 1>, CResultOKEY::kDeals> sheet{};
        bool mustDraw = false, mustDiscard = false;
        int movesTaken = 0; // seat state: the held moves it holds already
    };
    StagedTable m_staged;
    bool m_stagingWatcher = false;
    // The deal being received: tiles so far (-1: no deal announced), each face's count.
    int m_dealtCount = -1;
    std::array<int, 53> m_dealtFaces{};
    // A SHOW came in this deal (the host's deal messages and a received deal clear it).
    bool m_showReceived = false;
    // The name that last asked for seat 2..4.
    std::array<std::string, okey::kSeats + 1> m_pendingSeat;
    // The server holds the players' moves for an asker until his seat state reached him, then
    // passes them on: the host counts those it took since the request (the state holds them), and
    // the new player drops that many of the first that follow his state.
    std::array<int, okey::kSeats + 1> m_nMovesSinceAsked{};
    int m_nMovesToDrop = 0;
    // True when this move is one the state holds already (its fields are read past).
    bool DropsHeldMove(char letter, table::FieldReader& in);

    // ---- the turn flow and the deal end (OkeyFlow.cpp)
    void PlayStep() override;
    void GatherStep() override;
    void TurnClockTick() override;
    // The host's clock of a person's seat on turn (the table kit's), once a second: his first time-outs
    // the host plays for him, through the server like any move ("$|r|", "$|u|"), the last takes the seat.
    // After a deal it counts the first person not yet ready for the next one, with no move to make.
    table::SeatClock m_SeatClock;
    int CountedSeat() const;
    const char* ClockComponent() const override { return "okey"; }
    void TimeOutSeat(int seat, int count) override;
    void RemoveSeat(int seat) override;
    // The time-out move the host makes for `seat`: a take from the lowest stack into the first
    // empty slot, or a discard of the first tile that is not the okey (the okey last).
    std::string TimeOutMoveText(int seat) const;
    // A local table whose seat 1 is to move sleeps; online the steps keep running.
    unsigned StepsWithWork() const override;
    bool AnyPersonSeat() const;
    // Online, not watching, and a person at the table or this client not the host.
    bool TurnClockRuns() const;
    // The slot of seat 1's SHOW when the offer is due now, -1 otherwise.
    int ShowOfferSlot() const;
    // The seat on turn must take and every stack is empty.
    bool PileOutDue() const;
    // The SHOW question of seat 1's first turn; true when it was asked.
    bool OfferShow();
    // Seat 1's clock ran out online: an automatic move, or the table left at the limit (true).
    bool TimeOut();
    // The deal is over: its points and box, then the kit's deal end. Retired after a no to a new
    // game: the view retires this object and every caller returns at once.
    virtual table::DealEnd ScoreDeal(int seat, int slot, int kind);
    void ShowScoredDeal() override;
    void DealGoesOn() override;
    // Set by a no to a new game: nothing of this object is driven any more.
    bool m_bRetired = false;
    // A watcher books the deal it watched end (the sheet, the game's end, the points back to 20)
    // when its box closes, or first when the next deal comes while the box is still up.
    void SettleWatchedDeal();
    bool m_watchedDealOpen = false;
    std::string m_watchedWinner;

    // table::DealEndGame (OkeyRules.cpp, RunBox in Okey.cpp)
    void SendTableText(const std::string& text) override { SendGame(text); }
    bool StartMarkDue() const override;
    void SetStartMarkSent() override { m_bLSent = true; }
    void BookDeal() override;
    std::string ScoreLine() const override { return PointsLine(); }
    bool GameOver() override;
    std::string StatisticsKey() const override { return "OKEY"; }
    std::string StatisticsLine(std::int64_t utcSeconds) const override;
    std::string WinnerText(bool& won) const override;
    std::string WinnerMark(bool won) const override;
    std::string ZeroScoreLine() const override { return "20 : 20 : 20 : 20"; }
    int RunBox(const std::string& text, bool question) override;
    // The SHOW notices and each deal's result: the "Information" box.
    int RunNotice(const std::string& text);
    void RestartMatch() override { NewGame(); }

    // ======================================================================================
    // members
    // ======================================================================================
    CGameHost* m_pView = nullptr;
    std::array<CPicture, 70> m_tilePic;
    CPicture m_boardPic, m_upPlayerPic, m_sideLeftPic, m_sideRightPic, m_emptyPic, m_jokerPic, m_backPic,
        m_okeyBackPic;
    std::array<CPicture, 20> m_numberPic;
    int m_rack[okey::kSeats + 1][okey::kRows][okey::kRackColumns] = {};
    int m_discard[okey::kSeats][okey::kPileSize] = {};
    std::array<int, okey::kSeats> m_discardCount{};
    int m_stack[okey::kStacks][okey::kStackDepth] = {};
    std::array<int, okey::kStacks> m_stackCount{};
    int m_indicator = 0;
    CPoint m_stackPos[okey::kStacks][okey::kStackDepth];
    CPoint m_slotPos[okey::kRows][okey::kColumns];
    std::array<CPoint, okey::kSeats> m_discardPos{};
    CPoint m_slotHome[okey::kRows][okey::kColumns];
    CPoint m_finishPos;
    CPoint m_stackHome[okey::kStacks][okey::kStackDepth];
    std::array<CPoint, okey::kSeats> m_discardHome{};
    std::array<CPoint, okey::kSeats> m_scorePos{};
    int m_picked = -1;
    int m_hoverSlot = -1;
    std::array<bool, okey::kSeats> m_mustDraw{};
    std::array<bool, okey::kSeats> m_mustDiscard{};
    std::array<int, okey::kSeats> m_score{};
    int m_endKind = 0;
    int m_endSlot = 0;
    int m_discardsThisDeal = 0;
    bool m_busy = false;
    bool m_showOffered = false;
    int m_endSeat = 0;
    CPoint m_openRowPos[okey::kRows][okey::kColumns];
    std::array<CPoint, okey::kStacks> m_stackLabelPos{};
    CPoint m_centrePos;
    // The computer's search.
    okey::LeftoverTable m_leftoverSets{};
    int m_leftoverSetCount = 0;
    bool m_stopAtFinish = false;
    std::array<int, okey::kFinishMeldValues> m_finishMelds{};
    int m_finishMeldCount = 0;
    // PlayNormal's copy of a search while it searches again.
    okey::LeftoverTable m_leftoverCopy{};
    // The search's memory of the sets it has searched (allocated once, with the game).
    std::unique_ptr<okey::LeftoverCache> m_leftoverCache;
    int m_pileLeft = okey::kDealtPile;
    bool m_pileDirty = false;
    std::array<CPoint, okey::kSeats> m_seatMarkPos{};
    CResultOKEY m_resultDlg;

    // Table facts (CMain keeps the seat on turn, the phase, the online, host and watcher flags, the
    // person flags, the names, the turn clock, the pause used and the table's notice).
    bool m_bLocal = false;
    bool m_bWatchersPresent = false;
    std::array<bool, okey::kSeats + 1> m_bSeatReady{}; // by seat; a computer seat is always ready
    bool m_bLSent = false;
    std::array<std::string, okey::kSeats + 1> m_StartName; // the names a game began with

protected:
    int& RackAt(int seat, int slot) { return m_rack[seat][okey::SlotRow(slot)][okey::SlotColumn(slot)]; }
    int RackAt(int seat, int slot) const { return m_rack[seat][okey::SlotRow(slot)][okey::SlotColumn(slot)]; }
    void ResetTurnClock();
    void PlayTileSound(int number);
    void InvalidateTileAt(CPoint pos, int dx, int dy);
    void InvalidateSeatMark(int seat);
    void RecordLeaf(const int* t, int n);
    // A leaf of the search (`zero`: the tiles are used up): recorded, and remembered for its sets.
    void EmitLeaf(const int* t, int n, bool zero);
    // One level of the search on sorted tiles; true when it stopped at a finish.
    bool SearchLeftovers(int* t, int n);
    // One meld of the search: the rest searched, then the finish list when the stop is due. True
    // when the search is to stop; `searched` is set once the rest was searched.
    bool TryMeld(const int* t, int n, const int* meld, int m, bool& searched);
};
