#pragma once
// Ludo for four players: one die, a track of 56 squares shared by all, a home column of five
// squares and four finish slots a player, and a yard where the pieces wait.
//
// Seats and players are the same numbers, 1..4; seat 1 is the person at this screen (a watcher:
// the host's seat 1). Play passes 1, 2, 3, 4, 1. Per-player arrays are indexed by player 1..4
// (entry 0 unused), but m_remaining, which counts from player 1 at entry 0.
//
// A piece's position code: 0..55 a track square; 100 + 10 * p + 1..5 square 1..5 of player p's home
// column; 100 + 10 * p + 6..9 a finish slot of p; 200 + 10 * p + k piece k's place in p's yard.
//
// Files: NSSC.cpp (object, set-up, the reset of a game, the next game, sends, reports, boxes),
// NSSCFlow.cpp (the game end, the turn flow and the clock), NSSCRules.cpp (throws, moves,
// captures, places), NSSCComputer.cpp (the computer's choice and its valuations), NSSCDraw.cpp
// (pictures, drawing, the mouse), NSSCOnline.cpp (letters, seats, the state texts).
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "app/Picture.h"
#include "games/GameHost.h"
#include "games/table/Index.h"
#include "games/table/Messages.h"
#include "games/table/SeatClock.h"
#include "games/table/SeatTables.h"
#include "games/table/TableState.h"
#include "platform/Geometry.h"
#include "view/GameEntry.h"

class CDC;
class CDialog;

namespace nssc {
constexpr int kPlayers = 4;
constexpr int kPieces = 4;
constexpr int kTrack = 56;
constexpr int kTableWidth = 800;
constexpr int kTableHeight = 600;
// The turn clock online, seconds.
constexpr int kTurnSeconds = 15;

constexpr bool IsPlayer(int p) {
    return p >= 1 && p <= kPlayers;
}
constexpr int StartSquare(int p) {
    return 14 * (p - 1);
}
// The square before the start square: past it the piece goes into its home column.
constexpr int LastSquare(int p) {
    return (StartSquare(p) + kTrack - 1) % kTrack;
}
// How far a piece of player p on track square x has come: 0 on the start square, 55 on the last.
constexpr int Travelled(int x, int p) {
    return (x + 14 * (5 - p)) % kTrack;
}
constexpr int YardCode(int p, int k) {
    return 200 + 10 * p + k;
}
constexpr int HomeCode(int p, int j) {
    return 100 + 10 * p + j;
}
constexpr bool OnTrack(int c) {
    return c >= 0 && c < 100;
}
// Home column or finished.
constexpr bool InHome(int c) {
    return c > 100 && c < 200;
}
constexpr bool IsFinishedCode(int c) {
    return InHome(c) && c % 10 >= 6;
}
constexpr bool InYard(int c) {
    return c > 200;
}
// A code piece k of player p may have: a track square, its own home square or finish slot, its own
// yard place.
constexpr bool IsCodeOf(int c, int p, int k) {
    return (c >= 0 && c < kTrack) || (c >= HomeCode(p, 1) && c <= HomeCode(p, 9)) || c == YardCode(p, k);
}
// The next seat in turn order.
constexpr int NextSeat(int s) {
    return s % kPlayers + 1;
}
// Host seat s as the client at host seat r numbers it (r 1: unturned).
constexpr int TurnedSeat(int s, int r) {
    return (s - r + kPlayers) % kPlayers + 1;
}
} // namespace nssc

class CNSSC : public CGameEntry,
              public CGameHost::HoverAreas,
              public table::MessageGame,
              public table::TableStateGame,
              public table::SeatClockGame {
public:
    CNSSC();
    ~CNSSC() override;

    // ---- object, set-up, the reset, the next game, sends, reports, boxes (NSSC.cpp; the game end
    // in NSSCFlow.cpp)
    void SetView(CGameHost* view) override { m_pView = view; }
    void StartLocalGame() override;
    void StartOnline(bool host) override;
    void SetUpPlayers();
    // Every game starts here: the next starter, the pieces back in their yards, no throw, "$|y".
    void ResetForNewGame();
    void NewGame() override;
    // Player w has finished: the winner's box, the record, "$|n|", the New Game question. After a
    // local no the game is retired (m_bRetired) and every caller returns at once.
    void GameOver(int w);
    // The player's place 1..4 by remaining distance (ties share the better place).
    int GetPlace(int player);
    // The statistics entry of a game that ended now (seconds since 1970 UTC), seat 1 at `place`.
    std::string StatisticsLine(std::int64_t utcSeconds, int place, bool won) const;
    void RepaintNamePanels();
    void SendGame(const std::string& msg);
    void Report(const std::string& what);
    int RunDialog(CDialog& dialog);
    // An OK box, or a yes/no box where `question`; IDOK for yes.
    int RunBox(const std::string& text, bool question);
    // Modal boxes go here when set (tests answer them), else they run modally.
    std::function<int(CDialog&)> m_RunDialog;
    // Set by a local no to a new game: the view retires this object; nothing drives it any more.
    bool m_bRetired = false;

    // ---- the turn flow and the clock (NSSCFlow.cpp)
    void GameFlowStep() override;
    void BiddingStep() override {}
    void PlayStep() override;
    void GatherStep() override {}
    void TurnClockTick() override;
    // The host's watch of a person's seat on turn (the table kit's), once a second.
    // The host's count of the person on turn; its time-out moves go out for him.
    table::SeatClock m_SeatClock;
    // The person on turn, or after a game the first person whose ready the next game waits for.
    int CountedSeat() const;
    // The seconds a person's game-end boxes take before his ready: the winner's box and the New
    // Game question.
    static int ReadyWait();
    const char* ClockComponent() const override { return "nssc"; }
    void TimeOutSeat(int seat, int count) override;
    void RemoveSeat(int seat) override;
    // Taking the host's time-out throw or move for the own seat: it is not sent back.
    bool m_bTakingHostsMove = false;
    // The board before the own last move, while the host has not answered it: a time-out move of
    // the host that crossed it puts it back.
    struct OwnMoveUndo {
        bool held = false;
        int pos[nssc::kPlayers + 1][nssc::kPieces + 1] = {};
        int finishTaken[nssc::kPlayers + 1][10] = {};
        int seatOnTurn = 0, dieValue = 0, lastThrow = 6;
        bool pending = false;
    };
    OwnMoveUndo m_ownUndo;
    void TakeHostsThrow(int die);
    bool TakeHostsMove(int piece, int slot);
    // A local table that waits for seat 1's click sleeps; online the steps keep running.
    unsigned StepsWithWork() const override;
    // A pending throw nobody can use lapses (the same seat throws again after a 6).
    void PassUnplayableTurn();
    // Seat 1's time rule online; true when the table was left.
    bool LocalTimeRule();
    // One more turn missed; true (and retired) when it was the last one allowed.
    bool CountMissedTurn();
    // The computer seat on turn moves its pending throw, then the seat on turn throws where it is a
    // computer's; false when the game ended or the object was retired meanwhile.
    bool ComputerSeatSteps();
    // A person at seat 2..4.
    bool AnyPersonSeat() const;
    // Online, not watching, and a person at the table or this client not the host.
    bool TurnClockRuns() const;

    // ---- throws and moves (NSSCRules.cpp)
    // -1: a random throw; 1..6 that value (a received throw).
    void ThrowDice(int value);
    bool CanMovePiece(int player, int piece) const;
    bool HasMovablePiece(int player) const;
    bool HasFinished(int player) const;
    // Moves piece 1..4 of player 1..4 with the die value; slot 6..9 for a finish, -1 for piece + 5.
    // A move CanMovePiece refuses, or a slot outside 6..9 (only a received move can bring them), is
    // reported and changes nothing; false then.
    bool MovePiece(int piece, int player, int slot);
    // Seat 1's time ran out: a drag ends, then the lowest-numbered movable piece moves.
    void AutoMove(int player);
    // The pixel point of a code (a yard code names its own piece), without the staircase.
    CPoint PointOfCode(int code) const;
    // Every piece at its point, with the staircase of pieces sharing a square.
    void PlacePieces();
    // Every code valid for its piece, no two players on one track square.
    bool TableConsistent() const;
    void InvalidateAround(CPoint p, int n);
    void InvalidateDieAround(int seat);

    // ---- the computer (NSSCComputer.cpp)
    // Occupancy of the track: 10 * count + the first piece's player; 0 empty.
    using Occupancy = std::array<int, nssc::kTrack>;
    // Moves the chosen piece; false when nothing moved. The move may end the game: callers look at
    // m_bRetired and the phase before going on.
    bool ComputerMove(int player);
    void ComputeRemainingDistances();
    Occupancy OccupancyMap() const;
    int TrackRemainder(int player) const;
    int SquareValue(int square, int player, const Occupancy& occ) const;
    // The score of one piece for the pending throw (remaining distances computed before).
    int PieceScore(int player, int piece, const Occupancy& occ, int trackRemainder) const;
    // The piece the computer moves: the lowest-numbered best score.
    int ChoosePiece(int player);

    // ---- pictures, drawing, the mouse (NSSCDraw.cpp)
    void LoadPictures(int boardColour);
    void LoadDicePictures(int set);
    void InvalidateDice();
    void Draw(CDC* dc) override;
    void DrawDice(CDC* dc);
    void DrawPauseInfo(CDC* dc);
    void DrawTargetMark(CDC* dc);
    void OnLButtonDown(CGameHost* view, CPoint point) override;
    void OnMouseMove(CGameHost* view, CPoint point) override;
    void OnLButtonUp(CGameHost* view, CPoint point) override;
    void OnLButtonDblClk(CPoint point) override;
    void OnRButtonDown(CGameHost* view, CPoint point) override;
    // CGameHost::HoverAreas: a piece of seat 1 that may move now, the die to click.
    CGameHost::HoverCursor HoverAt(CPoint p) override;
    bool ExtraTimeReady() const override { return m_Phase == 1 && m_SeatOnTurn == 1; }
    bool PersonSeated(int seat) const override {
        return nssc::IsPlayer(seat) && m_SeatPerson[table::U(seat)];
    }
    // Online, a person at another seat or this client not the host: the pause may be asked.
    bool PauseOffered() const;

    // ---- online: letters, seats, state texts (NSSCOnline.cpp)
    bool OnGameMessage(std::string letter) override;
    bool KnowsGameMessage(const std::string& letter) const override;
    void SendSeatMessages() override;
    void SendDealMessages() override;
    void SendBoardColour(int seat);
    void SendWatcherState(const std::string& number);
    void SendSeatState(int r);
    // The state texts: the watcher's in this client's numbering, the seat taker's at host seat r.
    std::string WatcherStateText() const;
    std::string SeatStateText(int r) const;
    // A state text read whole, checked, and applied only whole; false when refused.
    bool ReadWatcherState(const std::string& text);
    bool ReadSeatState(const std::string& text);
    // A position code of host player p as the client at host seat r sees it.
    static int TurnedCode(int code, int p, int r);
    // table::MessageGame
    std::span<const table::Letter> GameLetters() const override;
    bool HostsTable() const override { return m_TableCreator; }
    bool WatchesTable() const override { return m_Watching; }
    std::string ReportTag() const override { return "nss4 "; }
    std::string MissedTag() const override { return "nss4"; }
    void ReportGameMessage(const std::string& text) override;
    void OnLetter(char letter, table::FieldReader& in) override;
    // table::TableStateGame
    bool StageTableState(table::StateItems& items, std::string& why) override;
    void ApplyStagedState() override;
    void RefuseTableState(const std::string& why) override;
    // A state being read: which form, and what it holds until it is applied.
    struct StagedTable {
        std::array<std::string, nssc::kPlayers + 1> names;
        int phase = 0, onTurn = 0, die = 0, lastThrow = 6, dragged = 0, colour = 0, starter = 0;
        int movesTaken = 0; // seat state: the held throws and moves it holds already (read past)
        bool pending = false, hasColour = false;
        int pos[nssc::kPlayers + 1][nssc::kPieces + 1] = {};
    };
    StagedTable m_staged;
    bool m_stagingWatcher = false;
    // The name that last asked for seat 2..4.
    std::array<std::string, nssc::kPlayers + 1> m_pendingSeat;
    // The letters that act: a throw ("e"), a move ("f"), a user gone ("g"), a seat request ("p") and
    // the answer to this client's own ("q").
    void ReceiveThrow(table::FieldReader& in);
    void ReceiveMove(table::FieldReader& in);
    void ReceiveUserLeft(const std::string& name);
    void ReceiveSeatRequest(table::FieldReader& in);
    void ReceiveSeatAnswer(const std::string& code);
    // The host's table for a person's seat alone ("$|j|"), which he answers once he took it in
    // ("$|i|"); the kit's rules say when. False when none went.
    bool SendSeatTable(int seat);
    table::SeatTables m_seatTables{
        [this](int seat, table::SeatTables::Cause) { return SendSeatTable(seat); }};
    // At the host: a table for the sender's seat is on its way to him.
    bool AwaitsSeatTable(int sender) const { return m_seatTables.Awaits(sender); }
    // At a seated person's client: the host's table for this seat, taken in as a seat taker's state.
    void TakeHostsTable(const std::string& text);
    bool m_takingHostsTable = false;
    int m_hostsTablesTaken = 0; // tables of the host taken in at this client

    // ======================================================================================
    // members (the table's own; CMain keeps the seat on turn, the phase, the online, host and
    // watcher flags, the person flags, the names, the turn clock, the pause used and the notice)
    // ======================================================================================
    CGameHost* m_pView = nullptr;
    CPicture m_boardPic;
    CPicture m_piecePic[nssc::kPlayers + 1][nssc::kPieces + 1];
    CPoint m_piecePoint[nssc::kPlayers + 1][nssc::kPieces + 1];
    int m_pos[nssc::kPlayers + 1][nssc::kPieces + 1] = {};
    int m_boardColour = 1;
    int m_finishTaken[nssc::kPlayers + 1][10] = {};
    std::array<CPoint, nssc::kTrack> m_trackPoint{};
    CPoint m_homePoint[nssc::kPlayers + 1][10];
    CPoint m_yardPoint[nssc::kPlayers + 1][nssc::kPieces + 1];
    std::array<CPicture, 7> m_dicePic;
    std::array<CPicture, 7> m_diceUsedPic;
    CPicture m_starPic;
    int m_dieValue = 0;
    int m_lastThrow = 6;
    std::array<CPoint, nssc::kPlayers + 1> m_dicePoint{};
    bool m_throwPending = false;
    int m_draggedPiece = 0;
    int m_targetCode = -1;
    CPoint m_pickUpPoint{-1, -1};
    std::array<int, nssc::kPlayers> m_remaining{};

    bool m_bLocal = false;
    bool m_bWatchersPresent = false;
    std::array<bool, nssc::kPlayers + 1> m_bSeatReady{}; // by seat; a computer seat is always ready
    bool m_bLSent = false;                                // the first-move notice of this game
    int m_nStarter = 0;
    std::array<std::string, nssc::kPlayers + 1> m_StartName; // the names a game began with
};
