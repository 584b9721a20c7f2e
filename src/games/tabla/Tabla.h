#pragma once
// Backgammon: Classic (variant 0), Tapa (1, pins) and Gulbara (2, both sides run the same way,
// closed points, rising doubles), and the "3 in 1" match of the three (3).
//
// Player 1 is the person at this screen (checkers 0..14, moving from point 0 towards 23); player 2
// the computer or the peer (15..29). The position is the checkers' slot positions: a checker's
// point is read off the slot it stands on. Places 0..23 are the points, 24 and 25 player 1's and
// player 2's bar (Classic) or reserve (Tapa, Gulbara), 26 and 27 their borne-off piles, off screen.
//
// Files: Tabla.cpp (object, new game, geometry, start positions), TablaRules.cpp (board queries,
// legality, moves, turn passing, dice, results), TablaMoves.cpp (the both-dice sequences of
// player 1 and the legal targets of a checker).
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "app/Picture.h"
#include "games/GameHost.h"
#include "games/table/Messages.h"
#include "games/table/SeatClock.h"
#include "games/table/Seating.h"
#include "games/table/SeatTables.h"
#include "games/table/TableState.h"
#include "platform/Geometry.h"
#include "view/GameEntry.h"

class CDialog;

namespace tabla {
constexpr int kCheckers = 30;
constexpr int kPlaces = 28; // slot columns 0..27
constexpr int kRows = 8;
constexpr int kLayers = 2;
constexpr int kBoardEntries = 26;
constexpr int kSingleCapacity = 15;
constexpr int kPairCapacity = 500;
constexpr int kTargetsRawCapacity = 100;
constexpr int kTargetsDistinctCapacity = 10;
// Per point 0..25 the checkers of player 1 (column 0) and player 2 (column 1); -1 marks a Tapa pin.
using CandidateBoard = std::array<std::array<int, 2>, kBoardEntries>;
struct Move {
    int from = 0, to = 0;
};
struct PairMove {
    int from1 = 0, to1 = 0, from2 = 0, to2 = 0;
};
// A move as it arrived: the checker, the points and the slot (in the receiver's frame), and the seat
// it came from (in the receiver's numbering).
struct ReceivedMove {
    int checker = 0, from = 0, to = 0, row = 0, layer = 0;
    int sender = 0;
};
inline int OwnerOf(int checker) {
    return checker >= 15 ? 2 : 1;
}
// The next word of a splitmix64 stream: fixed random keys that tell the computers' boards apart.
constexpr std::uint64_t NextKeyWord(std::uint64_t& state) {
    state += 0x9e3779b97f4a7c15ull;
    std::uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}
} // namespace tabla

class CTabla : public CGameEntry,
               public CGameHost::HoverAreas,
               public table::MessageGame,
               public table::TableStateGame,
               public table::SeatClockGame {
public:
    explicit CTabla(int variant);
    ~CTabla() override = default;

    // ---- object and new game
    void SetView(CGameHost* view) override { m_View = view; }
    void NewGame() override;
    // The start table of the current variant onto the checkers (the game start does it once a game).
    void SetStartPositions();
    // Checker, place, row and layer of every checker at the start of a game of the variant.
    struct StartPlace {
        int checker, place, row, layer;
    };
    static const std::array<StartPlace, tabla::kCheckers>& StartPositions(int variant);

    // ---- board queries
    int GetCheckerPoint(int checker) const;
    int CountCheckers(int point, int player) const;
    void CountPoints();
    bool IsPointOpen(int point, int player) const;
    bool IsSingleOpponent(int point, int player) const;
    int GetPointAt(int checker) const;
    int GetMovePoint(int checker) const;
    int GetDropTarget(int checker, int x, int y) const;
    bool CanBearOff(int player) const;
    bool HasCheckerOnBar(int player) const;
    int GetHighestPoint(int player) const;
    int GetLowestPoint(int player) const;
    bool HasContactAt(int player, int point) const;
    int FindCheckerOnPoint(int point, int player) const;
    bool IsPinned(int checker) const;
    bool IsPinnedOnPoint(int point, int player) const;
    int GetPipCount(int player) const;
    void CompactPoint(int point);
    // The checker standing on a slot, -1 when it is free.
    int CheckerOnSlot(int point, int row, int layer) const;

    // ---- legality
    bool CanMoveChecker(int checker);
    bool UseDieForDrop(int checker, int x, int y);
    bool CanPlayerMove(int player);

    // ---- moves and turn passing
    bool DropChecker(int checker, int x, int y);
    void ExecuteMove(int player, int checker, int from, int to, int row, int layer);
    void HitChecker(int point, int player);
    void EndRollIfDone(int player);

    // ---- dice, play step and result
    void RollDice(int code) override;
    // True whenever a click on the dice would not roll, so the space bar rolls only when it would.
    bool DiceThrown() const override { return RollWaits(); }
    // The variant and the match, for the titles, the scoring and the statistics key.
    GameFacts Facts() const override {
        GameFacts f;
        f.threeInOne = m_ThreeInOne;
        f.variant = m_Variant;
        return f;
    }
    void PlayStep() override;
    void ComputerPlay();
    bool HasWon(int player) const;
    std::string GetResultText(int surrendered) const;
    int GetResultPoints(int surrendered) const;

    // ---- both-dice sequences and legal targets (player 1)
    void GenerateClassicMoves();
    void GenerateTapaMoves();
    void GenerateGulbaraMoves();
    static bool ClassicCanBearOff(const tabla::CandidateBoard& board, int player);
    static bool TapaCanBearOff(const tabla::CandidateBoard& board, int player);
    static bool GulbaraCanBearOff(const tabla::CandidateBoard& board, int player);
    void LegalTargets(int checker);

    // A point in the peer's frame: the bars or reserves and the piles swap, the points turn round
    // (Gulbara: half a board on, both sides running the same way).
    int MirrorPoint(int point) const;

    // ---- game flow, end of game, match, surrender and input (TablaGame.cpp, TablaInput.cpp)
    void StartLocalGame() override;
    void StartOnline(bool host) override;
    // One game: the "3 in 1" variant moves on, the other seat opens, the start position.
    void StartGame();
    // A new single game, or a new "3 in 1" match at 0 : 0.
    void StartNewMatch();
    void GameFlowStep(CGameHost* view) override;
    unsigned StepsWithWork() const override;
    // The end of a game (0 the board decides, 1 seat 1 gave up, 2 seat 2 gave up): scores, records,
    // the next game. After a "no" to the next game the table is retired: every caller returns.
    virtual void EndGame(int reason);
    // The local player's first roll of a game is announced to the server here.
    void SendGameBegun();
    // The statistics key of a single game of the variant or of the match.
    static const char* StatisticsKeyOf(bool threeInOne, int variant);
    // The record of a finished game or match as appended under that key.
    std::string StatisticsLine(std::int64_t utcSeconds, int ours, int theirs, bool won) const;
    // Whether the give-up button is offered now, and its action.
    bool CanSurrender();
    void Surrender();
    // Modal boxes go through here, so that a test can answer them; IDOK for yes.
    int RunBox(const std::string& text, bool question);
    int RunDialog(CDialog& dialog);
    std::function<int(CDialog& dialog)> m_RunDialog;
    // The player said no to another game: the view has retired this table.
    bool m_Retired = false;
    // The seat names at the start of the match or game.
    std::array<std::string, 3> m_MatchNames;

    // The give-up button before the common online areas; movable checkers after them.
    CGameHost::HoverCursor HoverBeforeCommon(CPoint p) override;
    CGameHost::HoverCursor HoverAt(CPoint p) override;

    void OnLButtonDown(CGameHost* view, CPoint p) override;
    void OnMouseMove(CGameHost* view, CPoint p) override;
    void OnLButtonUp(CGameHost* view, CPoint p) override;
    void OnLButtonDblClk(CPoint p) override;
    void OnRButtonDown(CGameHost* view, CPoint p) override;
    void OnRButtonDblClk(CPoint p) override {}
    // The space bar's roll shows the turn arrow at the local player's name.
    void SetDiceDisplay(int state) override { m_TurnArrow = state; }
    // A click on a die rolls exactly when this is false (the space bar asks the same).
    bool RollWaits() const { return m_DiceRolled || m_Watching || m_WaitingFlag || m_Retired; }
    // The highest movable checker of player 1 under the point, -1 when none.
    int PickCheckerAt(CPoint p);
    bool OnDie(CPoint p) const;
    // The anchor of a target marker (`y` 17/492 for drawing, 37/472 for the double click).
    static CPoint TargetAnchor(int target, bool forClick);
    int FindDoubleClickTarget() const;
    // The next installed set of a kind after the chosen one, stored when it changes.
    int ChangePictureSet(const std::string& setting);

    // ---- drawing (TablaDraw.cpp)
    void Draw(CDC* dc) override;
    void DrawTurnClock(CDC* dc);
    // The count that decides the time-out of the seat on turn, as the turn-time bars show it: the
    // host's for the guest's turn, a client's own for its own.
    int TurnTimerSeat() const override { return DecidingTurnTime().seat; }
    int TurnTimeLeft() const override { return DecidingTurnTime().remaining; }
    int TurnTimeLimit() const override { return DecidingTurnTime().whole; }
    void DrawPipCounts(CDC* dc);
    void DrawDice(CDC* dc);
    void DrawCheckers(CDC* dc);
    void DrawTurnArrow(CDC* dc, int spot);
    void DrawTargetArrows(CDC* dc);
    void InvalidateDie(int spot) override;
    void InvalidateDice();
    void InvalidatePoint(int rect, bool erase);
    void InvalidatePipCount(int player);
    void InvalidateArea(CPoint centre);
    void InvalidateTargetArrows();
    void InvalidateSurrenderButton() override;
    void SnapChecker(int checker, int unused);
    void PlayNumberedSound(int number);
    void LoadBoardImages(int set);
    void LoadPoolImages(int set);
    void LoadDiceImages(int set);
    void InvalidateTable(const CRect& r, bool erase);

    CPicture m_BoardPicture;
    CPicture m_WhiteChecker;
    CPicture m_BlackChecker;
    CPicture m_SurrenderButton;
    std::array<CPicture, 2> m_TargetArrowPictures;
    std::array<CPicture, 7> m_DieFaces;
    std::array<CPicture, 7> m_UsedDieFaces;

    // ---- online: messages, reception, clock and pause, state, seats (TablaOnline.cpp)
    // Every message of the table leaves here ("$|" letters and the general ones).
    void SendGame(const std::string& text);
    // A move of player 1 (or the host's computer) leaves for the peer and the watchers here: the
    // own moves in the receiver's frame, the computer's for watchers as the host holds them.
    void SendMoveToPeer(int player, int checker, int from, int to, int row, int layer);
    // A roll leaves for the peer and the watchers here.
    void SendRollToPeer(int code);
    // Who opens the game, in the receiver's numbering.
    void SendFirstPlayer() override;
    // The table for watcher n ("$|d|"), and the running game for the person who took seat 2 ("$|c|").
    void SendGameState(int n);
    void HandOverGame();
    // The snapshot: the watchers' form (the host's frame, with names) or turned to the peer's side.
    std::string GameState(bool turned) const;
    // A snapshot received: a watcher's table or a hand-over. Read and checked whole, applied only
    // whole; false when it was refused.
    bool ReceiveGameState(const std::string& state);
    bool ReceiveHandOver(const std::string& state);
    // The message frame.
    bool OnGameMessage(std::string letter) override;
    bool KnowsGameMessage(const std::string& letter) const override;
    std::span<const table::Letter> GameLetters() const override;
    bool HostsTable() const override { return m_TableCreator; }
    bool WatchesTable() const override { return m_Watching; }
    std::string ReportTag() const override { return "Tabla - "; }
    std::string MissedTag() const override { return "tab"; }
    void ReportGameMessage(const std::string& text) override;
    void OnLetter(char letter, table::FieldReader& in) override;
    bool StageTableState(table::StateItems& items, std::string& why) override;
    void ApplyStagedState() override;
    void RefuseTableState(const std::string& why) override;
    // Why a received move, roll or give-up of `sender` (the receiver's numbering) is refused, "" when
    // it is taken. `seat` is the seat it acts for.
    std::string RefusedFrom(int sender, int seat) const;
    // The turn clock, once a second online.
    void TurnClockTick() override;
    // A received move or roll, taken only when it is due, from the client that moves the seat on
    // turn, and legal; else the report of why not.
    std::string ReceiveMove(const tabla::ReceivedMove& move);
    std::string ReceiveRoll(int code, int sender);
    // A watcher keeps what comes before its table state (a roll: code >= 0), with its sender, to play
    // it after.
    bool HeldForState(const tabla::ReceivedMove& move, int code);
    std::vector<std::pair<tabla::ReceivedMove, int>> m_HeldForState;
    // A move of player 2 (15..29) the rules offer now, to that slot; nothing of the table changes.
    bool LegalMoveOfTwo(int checker, int from, int to, int row, int layer);
    // Player 1's checker dropped on the place `to` (26: borne off), where the drop finds its slot:
    // the host's move at a watcher, the host's time-out move at the guest. False when refused.
    bool DropOnPlace(int checker, int to);
    // The host's time-out move or roll for this client's own seat ("r", "s" at the guest).
    std::string ReceiveTimedOutMove(int checker, int from, int to);
    std::string ReceiveTimedOutRoll(int code);
    // The host's clock of the guest's seat (the table kit's), and its hooks.
    table::SeatClock m_SeatClock;
    const char* ClockComponent() const override { return "tabla"; }
    void TimeOutSeat(int seat, int count) override;
    // The host's table for the guest's seat ("$|j|", the hand-over's form), which he answers once he
    // took it in ("$|i|"); the kit's rules say when. `atEnd`: also once the game ended (by the
    // guest's own last move, taken). False when none went.
    bool SendSeatTable(bool atEnd = false);
    table::SeatTables m_SeatTables{[this](int seat, table::SeatTables::Cause cause) {
        return seat == 2 && SendSeatTable(cause == table::SeatTables::Cause::OlderTable);
    }};
    // At the host: a table for the guest's seat is on its way to him.
    bool AwaitsSeatTable() const { return m_SeatTables.Awaits(2); }
    // At the guest: the host's table for this seat, taken in as a hand-over; he stays at his seat.
    void TakeHostsTable(const std::string& text);
    bool m_TakingHostsTable = false;
    int m_HostsTablesTaken = 0; // tables of the host taken in at this client
    void RemoveSeat(int seat) override;
    // The seat the host's clock counts now: 2 while a person holds it and is on turn, or after a
    // game until his ready came; else 0.
    int CountedSeat() const;
    // The seconds the guest's game-end boxes take before his ready: the score box of a game of
    // three in one, and where the game or match was decided the winner's box and the New Game
    // question.
    int ReadyWait() const;
    // For a turn-time bar: the guest's seat at the host (the host's clock), this client's own seat
    // while its own clock runs (the turn's countdown and limit), else nobody.
    table::TurnTime DecidingTurnTime() const;
    // Set while this client applies what another sent it: nothing of it goes out again.
    bool m_Replaying = false;
    // Set while DropChecker has paid the die of the move it executes.
    bool m_DropPaid = false;
    // The last move executed (player, checker, from, to, row, layer), for what the host sends of it.
    std::array<int, 6> m_LastMove{};
    // A user left the table; a person asks for seat 2.
    void OnSeatLeft(const std::string& name);
    void OnJoinRequest(const std::string& name, const std::string& rating, table::FieldReader& in);
    // A player who gave up, in this client's numbering (the end of game follows).
    void ReceiveSurrender(int seat);
    // The host's seat dialog gave seat 2 to a person (or left it to the computer).
    void SetSeatPerson(int seat, bool person) override;
    // Seat 2 goes back to the computer, or to the person `name` (the hand-over follows).
    void FreeSeatTwo();
    void AcceptSeatTwo(const std::string& name);
    // The staging of a received snapshot, applied only once all of it was read and checked.
    struct StagedTabla {
        bool turned = false;
        int variant = 0;
        std::array<int, 2> scores{};
        std::array<std::string, 3> names;
        std::array<CPoint, tabla::kCheckers> pos{};
        int onTurn = 1;
        std::array<int, 2> dice{};
        std::array<int, 4> moves{};
        int completedRolls = 0;
        bool moved = false, extra = false, rolled = false;
    };
    StagedTabla m_StagedTabla;
    bool m_StagingTurned = false;
    // The user of the last seat request that reached this client.
    std::string m_PendingJoinName;

    // ---- the Classic computer (TablaComputer.cpp): one move a call through DropChecker
    // Plans afresh from the live position and plays the plan's first move (or passes).
    void ComputerPlayClassic();
    // Candidate boards of the computer: counts fit a byte. Player 2's borne-off checkers are
    // counted in the second column of entry 24, the player 1 checkers it hits in the first.
    using CpuBoard = std::array<std::array<std::int8_t, 2>, tabla::kBoardEntries>;
    struct CpuMove {
        std::int8_t from = -1, to = -1;
    };
    static constexpr int kCpuSingleCapacity = 15;
    static constexpr int kCpuPairCapacity = 500;
    static constexpr int kDoubleCapacity = 8192;
    static constexpr int kDoubleLevels = 5;
    // Every table of the search, allocated once a game object; equal boards are kept once (the
    // first found), and a full table takes no further boards.
    struct ClassicTables {
        std::array<CpuMove, kCpuSingleCapacity> singleMovesA{}, singleMovesB{};
        std::array<CpuBoard, kCpuSingleCapacity> singleBoardsA{}, singleBoardsB{};
        int singleCountA = 0, singleCountB = 0;
        std::array<std::array<CpuMove, 2>, kCpuPairCapacity> pairMoves{};
        std::array<CpuBoard, kCpuPairCapacity> pairBoards{};
        std::array<std::uint64_t, kCpuPairCapacity> pairKeys{};
        int pairCount = 0;
        std::array<std::array<CpuBoard, kDoubleCapacity>, kDoubleLevels> doubleBoards{};
        std::array<std::array<std::array<CpuMove, 4>, kDoubleCapacity>, kDoubleLevels> doubleMoves{};
        std::array<std::array<std::uint64_t, kDoubleCapacity>, kDoubleLevels> doubleKeys{};
        std::array<int, kDoubleLevels> doubleCount{};
        // Open-addressed index of a table's boards by key: entry + 1, 0 for a free slot.
        std::array<std::uint16_t, 2 * kDoubleCapacity> index{};
    };
    ClassicTables& CpuTables();
    void ChooseClassicPlan();
    void GenerateCpuClassicMoves();
    void GenerateCpuClassicDoubles();
    static int EvaluateClassicBoard(const CpuBoard& board);
    static float HitChance(int point, const CpuBoard& board);
    static float EntryOpenness(const CpuBoard& board, int side);
    static int PipCount(int side, const CpuBoard& board);
    static CpuBoard ToCpuBoard(const tabla::CandidateBoard& board);
    std::unique_ptr<ClassicTables> m_ClassicTables;
    // The planned moves ((-1, -1) for none or played; 25 bears off) and the checker found for each.
    std::array<tabla::Move, 4> m_CpuPlan{};
    std::array<int, 4> m_CpuPlanChecker{};


    // ---- the Tapa computer (TablaComputerTapa.cpp): one move a call through DropChecker, from
    // a plan rebuilt each call. Candidates keep player 2's column only: player 1's is the live one.
    struct TapaCandidate {
        std::array<signed char, tabla::kBoardEntries> own{}; // player 2's checkers per point
        std::array<signed char, 8> steps{};                  // (from, to) x 4; from 0: no step
        unsigned long long key = 0;                          // of own, for merging equal boards
        int score = 0;
    };
    // A table of candidates with its count and the first entry of the greatest score.
    template <int N> struct TapaTable {
        std::array<TapaCandidate, N> entries{};
        int count = 0;
        int best = 0;
        static constexpr int kCapacity = N;
    };
    void ComputerPlayTapa();
    // The score of a board for player 2 (higher is better), with both pip counts of the live board.
    int EvaluateTapa(const tabla::CandidateBoard& board) const;
    // Player 1's shots at point p of the board.
    static int CountShots(int point, const tabla::CandidateBoard& board);
    void SearchTapaMoves();
    void ScoreCandidates();
    void ChooseBestPlan();
    // One choice: PointCounts rebuilt, the search, the best plan (m_TapaPlan), no move made.
    const std::array<tabla::Move, 4>& PlanTapaMoves();

    TapaTable<15> m_TapaSingles0;  // with Dice[0]
    TapaTable<15> m_TapaSingles1;  // with Dice[1]
    TapaTable<300> m_TapaPairs;
    TapaTable<15> m_TapaDoubles1;
    TapaTable<150> m_TapaDoubles2;
    TapaTable<1000> m_TapaDoubles3;
    TapaTable<10000> m_TapaDoubles4;
    std::array<tabla::Move, 4> m_TapaPlan{};
    // Equal boards of one table are merged as they are added: slot -> (table, entry), valid for
    // the search whose stamp it carries.
    static constexpr int kTapaSeenSlots = 32768;
    struct TapaSeenSlot {
        unsigned stamp = 0;
        unsigned short table = 0;
        unsigned short entry = 0;
    };
    std::array<TapaSeenSlot, kTapaSeenSlots> m_TapaSeen{};
    unsigned m_TapaStamp = 0;
    // The live board narrowed once a search: player 1's column and player 2's.
    std::array<signed char, tabla::kBoardEntries> m_TapaLiveOther{};
    std::array<signed char, tabla::kBoardEntries> m_TapaLiveOwn{};
    template <int N> void TapaAdd(TapaTable<N>& table, int tableId, const TapaCandidate& from,
                                  int step, int src, int dst);
    template <int N> void TapaExtend(TapaTable<N>& table, int tableId, const TapaCandidate& from,
                                     int step, int die);
    bool TapaDropOnPoint(int from, int to);
    bool TapaBearOff();


    // ---- the Gulbara computer (TablaComputerGulbara.cpp): one move a call through DropChecker,
    // planned again every call from the position and the dice left
    void ComputerPlayGulbara();
    // Player 2's static value of a candidate board; reads the three figures the step takes.
    int EvaluateGulbaraBoard(const tabla::CandidateBoard& board) const;
    // Player 2 may bear off: no checker outside its home (points 6..11) on the board.
    static bool GulbaraCpuCanBearOff(const tabla::CandidateBoard& board);
    // A non-double roll: singles of each rolled die still to play, and the pairs of both.
    void GenerateCpuGulbaraMoves();
    void ScoreGulbaraCandidates();
    void ChooseGulbaraPlan();
    // A double: breadth first over every die of the run that rising doubles give.
    void GenerateCpuGulbaraDoubles();
    void ChooseGulbaraDoublesPlan();
    // A level that reached the limit keeps its best hundred, in the swap order of the cut.
    void PruneGulbaraLevel(int level);

    static constexpr int kGulbaraPairCapacity = 300;
    static constexpr int kSeqLevels = 26; // 0..24 by moves made, 25 the dead ends
    static constexpr int kSeqDeadEnds = 25;
    static constexpr int kSeqLevelCapacity = 1015;
    static constexpr int kSeqCutAt = 1000;
    static constexpr int kSeqKeep = 100;
    static constexpr int kSeqDice = 24;
    // A doubles sequence: only player 2's column is kept, player 1's never changes while
    // player 2 plans (no hitting in Gulbara). Index 24 counts the checkers borne off in it.
    struct SequenceRecord {
        std::array<std::int8_t, tabla::kBoardEntries> own{};
        std::array<std::array<std::int8_t, 2>, kSeqDice> moves{};
        std::int8_t moveCount = 0;
        int score = 0;
        int sum = 0;                // the part of the score that adds up index by index
        std::uint32_t occupied = 0; // points 0..23 holding a checker
        std::uint64_t key = 0;      // of the counts on points 0..23, which decide sameness
    };
    struct GulbaraSearch {
        std::array<std::array<SequenceRecord, kSeqLevelCapacity>, kSeqLevels> levels;
        // Open addressing over record index + 1 with the record's key beside it, so that a probe
        // touches no record that does not match: the level being filled, and the dead ends.
        // A slot is taken only when it carries its table's current epoch: emptying a table is a
        // step of the epoch.
        struct Slot {
            std::uint64_t key;
            int index;
            std::uint32_t epoch;
        };
        std::array<Slot, 4096> slots{};
        std::array<Slot, 4096> deadSlots{};
        std::uint32_t slotsEpoch = 0;
        std::uint32_t deadEpoch = 0;
        std::array<SequenceRecord, kSeqKeep> kept;
        std::array<int, kSeqLevelCapacity> cutScore{};
        std::array<int, kSeqLevelCapacity> cutIndex{};
        // This step's score of one index holding 0..15 checkers, and the starts a block may have.
        std::array<std::array<int, 16>, tabla::kBoardEntries> value{};
        std::uint32_t primeStarts = 0;
    };
    SequenceRecord& SeqRecord(int level, int index) {
        return m_SeqLevels->levels[static_cast<std::size_t>(level)][static_cast<std::size_t>(index)];
    }

    std::array<tabla::Move, tabla::kSingleCapacity> m_GulbaraMovesA{};
    std::array<tabla::CandidateBoard, tabla::kSingleCapacity> m_GulbaraBoardsA{};
    std::array<int, tabla::kSingleCapacity> m_GulbaraScoresA{};
    int m_nGulbaraCountA = 0;
    std::array<tabla::Move, tabla::kSingleCapacity> m_GulbaraMovesB{};
    std::array<tabla::CandidateBoard, tabla::kSingleCapacity> m_GulbaraBoardsB{};
    std::array<int, tabla::kSingleCapacity> m_GulbaraScoresB{};
    int m_nGulbaraCountB = 0;
    std::array<tabla::PairMove, kGulbaraPairCapacity> m_GulbaraPairMoves{};
    std::array<tabla::CandidateBoard, kGulbaraPairCapacity> m_GulbaraPairBoards{};
    std::array<int, kGulbaraPairCapacity> m_GulbaraPairScores{};
    int m_nGulbaraPairCount = 0;
    std::array<int, 3> m_GulbaraBest{}; // A, B, pairs
    std::array<tabla::Move, 4> m_GulbaraPlan{};
    std::array<int, kSeqDice> m_SeqDice{};
    std::unique_ptr<GulbaraSearch> m_SeqLevels; // made on the first double, kept
    std::array<int, kSeqLevels> m_nSeqCount{};
    std::array<tabla::Move, kSeqDice> m_SeqChosen{};
    int m_nCpuPips = 0;
    int m_nOppPips = 0;
    int m_nOppRearPoint = 0;


    // ======================================================================================
    // members
    // ======================================================================================
    CGameHost* m_View = nullptr;

    // ---- both-dice sequences of player 1 (each generator call overwrites them)
    std::array<tabla::Move, tabla::kSingleCapacity> m_SingleMovesA{};
    std::array<tabla::CandidateBoard, tabla::kSingleCapacity> m_SingleBoardsA{};
    int m_nSingleCountA = 0;
    std::array<tabla::Move, tabla::kSingleCapacity> m_SingleMovesB{};
    std::array<tabla::CandidateBoard, tabla::kSingleCapacity> m_SingleBoardsB{};
    int m_nSingleCountB = 0;
    std::array<tabla::PairMove, tabla::kPairCapacity> m_PairMoves{};
    int m_nPairCount = 0;
    std::array<int, tabla::kTargetsRawCapacity> m_TargetsRaw{};
    int m_nTargetsRawCount = 0;
    std::array<int, tabla::kTargetsDistinctCapacity> m_TargetsDistinct{};
    int m_nTargetsDistinctCount = 0;

    std::array<CPoint, tabla::kCheckers> m_CheckerDrawPos{};
    int m_SelectedChecker = -1;
    std::array<CPoint, 2> m_DiceCentres{};
    bool m_WaitingFlag = false;
    bool m_DiceRolled = false;
    int m_Variant = 0;
    std::array<int, 4> m_Moves{};
    int m_TurnArrow = 0;
    int m_DieSize = 24;
    tabla::CandidateBoard m_PointCounts{};
    bool m_ThreeInOne = false;
    std::array<int, 2> m_MatchScores{};
    CPoint m_SurrenderButtonPos;
    std::array<CPoint, tabla::kCheckers> m_CheckerPos{};
    std::array<CPoint, 3> m_PipLabelPositions{};
    CPoint m_SlotPositions[tabla::kPlaces][tabla::kRows][tabla::kLayers]{};
    std::array<CRect, tabla::kBoardEntries> m_PointRects{};
    std::array<int, 2> m_Dice{{6, 6}};
    CRect m_BoardDragArea;
    bool m_RepaintRequested = false;

    bool m_MovedThisRoll = false;
    bool m_GulbaraExtraTurn = false;
    int m_CompletedRolls = 0;
    int m_Starter = 1;
    bool m_LocalGame = false;
    bool m_GameOver = false;
    bool m_GameBegun = false;
    bool m_OpponentHuman = false;
    bool m_WatchersPresent = false;
    table::StateWatchers m_StateWatchers;
    bool m_OpponentReady = true;
    bool m_EndDone = false;
    bool m_PauseUsed = false;
    std::string m_PauseText;

    // The roll of a player who cannot go on ends: the rest of a Gulbara double goes to the
    // opponent when it can use it, else the turn passes with the moves dropped.
    void EndRollBlocked(int player);

private:
    // The place 0..last whose slots hold the position, -1 when none does.
    int PlaceOfPosition(CPoint pos, int last) const;
    // The Gulbara rules of one player's checker for one remaining move: whether the move is
    // possible, and for a drop whether (x, y) lies where it lands. -1 refuses the drop outright.
    int GulbaraMoveFits(int checker, int m, bool drop, CPoint at) const;
    bool UseMove(int index);
    bool BothDiceRuleApplies(int checker) const;
    void RunGenerator();
    // The common frame of the three generators.
    void GenerateMoves(int variant);
};
