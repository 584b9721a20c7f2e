#pragma once
// Domino for two, three and four players with the 0-6 set (28 tiles) or the 0-9 set (55 tiles).
//
// Seats count from 0, seat 0 being the person at this screen, drawn at the bottom; CMain's seat
// arrays (names, name places) count from 1, so seat s uses entry s + 1. The line of play runs from
// end 1 (left) to end 2 (right). A tile is two pips; in the boneyard a <= b, on the line a faces
// the left end and b the right end, in a hand it keeps the orientation it left the boneyard in.
//
// CDomino holds the whole table; the three classes below add behaviour only.
//
// Files: Domino.cpp (objects, new match, new deal, seat layout), DominoRules.cpp (set, boneyard,
// hands, line, fits, lays, deal outcome, hand slots), DominoComputer.cpp (the computer's lay).
#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "games/GameHost.h"
#include "games/table/GameEnd.h"
#include "games/table/Index.h"
#include "games/table/Messages.h"
#include "games/table/SeatClock.h"
#include "games/table/Seating.h"
#include "games/table/Senders.h"
#include "games/table/TableState.h"
#include "view/GameEntry.h"

class CDC;

namespace domino {
constexpr int kSeats = 4;
constexpr int kMaxTiles = 55;    // the 0-9 set; no boneyard, hand or line holds more
constexpr int kListedSlots = 24; // hand slots the layout lists per seat; further rows are derived
constexpr int kSlotsPerRow = 12;
constexpr int kDealtTiles = 6;
// A tile fits an end when it shows its pip: at most ten tiles an end, a double-fitting tile twice.
constexpr int kMaxCandidates = 20;
constexpr int kTileWidth = 50;
constexpr int kTileHeight = 25;
constexpr int kTableWidth = 800;
constexpr int kTableHeight = 600;
constexpr int kLeftEnd = 1;
constexpr int kRightEnd = 2;

struct TileFace {
    int a = 0, b = 0;
    bool operator==(const TileFace&) const = default;
};
// playable: 0 fits no end, 1 the left end only, 2 the right end only, 3 both; valid right after
// CDomino::MarkPlayableTiles for the seat.
struct HandTile {
    int a = 0, b = 0;
    int playable = 0;
};
// One way for the computer to lay: the tile's pips as held, the end and its index in the hand.
struct MoveCandidate {
    int a = 0, b = 0;
    int end = kLeftEnd;
    int index = 0;
};
// A tile and an end chosen for a lay; index -1 when there is none.
struct ChosenLay {
    int index = -1;
    int end = 0;
};
// Tiles in a set of pips 0..range-1.
constexpr int SetSize(int range) {
    return range * (range + 1) / 2;
}
} // namespace domino

class CDomino : public CGameEntry,
                public table::DealEndGame,
                public table::MessageGame,
                public table::TableStateGame,
                public table::SeatClockGame,
                public CGameHost::HoverAreas {
public:
    CDomino();
    ~CDomino() override;

    // ---- object, new match, new deal (Domino.cpp)
    void SetView(CGameHost* view) override { m_pView = view; }
    void NewGame() override;
    void NewDeal();

    // ---- set, boneyard, hands and line (DominoRules.cpp)
    // Appends the whole set of pips 0..n-1 in order (0,0), (0,1) .. (n-1,n-1); n is 7 or 10.
    void BuildSet(int n);
    // Empties hands, line and boneyard and builds the set again.
    void ResetTable();
    void DealHands();
    // A random boneyard tile to the end of the seat's hand; not quiet: told to the table when due.
    void DrawFromBoneyard(int seat, bool quiet);
    // The named tile (either way round) from the boneyard to the end of the seat's hand, as it lay
    // there. False, and nothing changes, when the seat or the tile is not valid or the tile is not
    // in the boneyard: the two sides of a table must never part silently.
    bool TakeFromBoneyard(int seat, int a, int b);
    // The named tile from the boneyard to the right end of the line, turned as named. False, and
    // nothing changes, when it is not in the boneyard.
    bool AppendFromBoneyard(int a, int b);
    void LayRandomStartTile();
    // end 1 or 2 only; the caller has turned the tile to join the line.
    void AddToLine(const domino::TileFace& tile, int end);
    void MarkPlayableTiles(int seat);
    bool CanPlayTileAt(int seat, int index, int end);
    bool BoneyardNotEmpty() const { return m_nBoneyardCount != 0; }
    // Every tile of the set once in boneyard, hands and line, and the line's neighbours matching.
    bool TableConsistent() const;

    // ---- lays and the deal's outcome (DominoRules.cpp)
    // Lays tile `index` of the seat at `end` when it fits. False when the seat, the index or the
    // end names nothing or the tile does not fit there: then hand, line, turn, clock, timers and
    // messages stay as they were (the refusal is reported to the server).
    bool PlayTile(int seat, int index, int end);
    // position is 1-based (index + 1); plays the tile sound after a lay.
    bool PlayTileWithSound(int seat, int position, int end);
    bool HasPlayableTile(int seat);
    // The one rule of each move, for every receiver alike: why the seat on turn may not draw that
    // tile (it has one that fits, or the tile is not in the boneyard), lay that tile at that end, or
    // pass (it can lay or draw). Empty: the move may be made.
    std::string DrawRefusal(int seat, int a, int b);
    std::string LayRefusal(int seat, int index, int end);
    std::string PassRefusal(int seat);
    bool IsRoundOver();
    int DealWinner();
    void AutoPlayFirstTile(int seat);
    // The end of the line nearer to a release point (a tie and an empty line: end 1).
    int NearerEnd(CPoint point) const;
    // Where a dropped tile of the local hand is laid: the nearer end when it fits, else the other
    // when that fits; 0 when neither (the tile springs back).
    int DropEnd(int index, CPoint point);

    // ---- hand slots (DominoRules.cpp)
    // The layout lists 24 slots a seat; a longer hand (the 0-9 set, many draws) goes on in further
    // rows of twelve on the felt, outwards while a row stays clear, else inwards of the first row
    // (a row across the table past the seat's name plate). Fills slots 24 on of the seat from its
    // first 24 and its name's place.
    void ExtendSlotRows(int seat);
    // A further slot of the seat lies on the felt, clear of the seat's own name plate.
    bool SlotIsClear(int seat, CPoint p) const;

    // ---- the computer (DominoComputer.cpp)
    // Lays the chosen tile for a computer seat on turn with a fitting tile: 1 when the hand is now
    // empty, else 0.
    int ComputerTurn(int seat);
    domino::ChosenLay ChooseComputerMove(int seat);
    // The candidates in hand order (a tile that fits both ends: end 1 first); returns their count.
    int ComputerCandidates(int seat, std::array<domino::MoveCandidate, domino::kMaxCandidates>& out) const;
    // The four terms of a candidate's score, summed in this order.
    double ScoreVariety(int seat, const domino::MoveCandidate& c) const;
    double ScoreBlocking(int seat, const domino::MoveCandidate& c) const;
    double ScoreDouble(int seat, const domino::MoveCandidate& c) const;
    double ScoreFollowUp(int seat, const domino::MoveCandidate& c) const;
    // The line's ends after the candidate were laid.
    void CandidateEnds(const domino::MoveCandidate& c, int& left, int& right) const;

    // ---- messages out (DominoRules.cpp): every domino message leaves here
    void SendGame(const std::string& msg);

    // ---- drawing, pictures and the mouse (DominoDraw.cpp)
    // Every hand and the line are read up to their counts only, whatever a hand has grown to.
    void LoadTilePictures(int set);
    void LoadArrowPicture(int n);
    void Draw(CDC* dc) override;
    void DrawTurnCountdown(CDC* dc);
    // The turn-time bars: the turn is counted from 0 here, the name plates from 1; the count is the
    // one that decides the time-out of the seat on turn.
    int TurnTimerSeat() const override {
        return m_SeatOnTurn >= 0 && m_SeatOnTurn < m_PlayerCount ? m_SeatOnTurn + 1 : 0;
    }
    // At the host a person's turn is decided by its watch (the turn's limit and a grace).
    int TurnTimeLeft() const override {
        const table::TurnTime t = m_SeatClock.Counted();
        return t.seat ? t.remaining : m_TurnCountdown;
    }
    int TurnTimeLimit() const override {
        const table::TurnTime t = m_SeatClock.Counted();
        return t.seat ? t.whole : m_TurnLimit;
    }
    void DrawLineArrows(CDC* dc);
    void DrawBoneyard(CDC* dc);
    void DrawScore(CDC* dc);
    // A right click on a tile of any hand or of the line takes the next installed tile set.
    void OnRButtonDown(CGameHost* view, CPoint point) override;
    void RepaintHand(int seat);
    void InvalidateBoneyard();
    void InvalidateScoreArea();
    void InvalidateSeatNames();
    // The local player's drag: pick, follow, drop (the drop lays at DropEnd). The pick is the user's
    // own click: it clears the balloons and opens the page of a hovered player's name.
    void OnTilePick(CGameHost* view, CPoint point);
    void OnTileDrag(CGameHost* view, CPoint point);
    void OnTileDrop(CGameHost* view, CPoint point);
    // What a click does wherever it falls, without opening any page: for a message that stands for
    // a click (a watcher's table state), which must never start a browser.
    void ClearSeatTexts(CGameHost* view);
    // The pointer over the local hand: a hand on a tile that may be picked, the grab while dragging.
    CGameHost::HoverCursor HoverAt(CPoint p) override;
    // The pause click of the online tables; true when taken.
    bool TakePause(CPoint point);
    // A person other than this client sits at the table (or this client joined someone's).
    bool AnotherPersonSeated() const;
    // The right-arrow area beyond line entry k.
    CRect RightArrowArea(int k) const;
    // Strictly inside a tile of a hand or of the line.
    bool OnAnyTile(CPoint p) const;
    // A watcher's point on seat 1's name while the computer holds it (left and top edges inside).
    bool OnFreeSeatName(CGameHost* host, CPoint p) const;

    // ---- online: letters, states, seats (DominoOnline.cpp)
    // Everything received is hostile until checked: a field out of range, a tile not in the
    // boneyard, a move out of turn or from a client that does not move the seat on turn is reported
    // and changes nothing, alike at the host, the players and the watchers.
    // The host's deal to the table: the seat on turn for each receiver (in its numbering).
    void SendDealMessages() override;
    // Four players: the names of the accepted seat number k's seats 2, 3, 4 in its numbering.
    void SendSeatNames(int k);
    // The table for a watcher (host's numbering) and for the person taking seat 1 (his numbering).
    std::string WatcherStateList() const;
    std::string JoinerStateList() const;
    void SendTableState(int watcher);
    void SendJoinerState();
    // A move's last fields: its sender and, at four seats, the table's host (0 at two), 1-based in
    // this client's numbering.
    struct MoveFrom {
        int sender = 0;
        int host = 0;
    };
    std::optional<MoveFrom> ReadMoveFrom(table::FieldReader& in);
    // Why the move of the seat on turn from `from` is refused; empty when it is taken. A move of
    // another client that came before an own one came back is judged where the server put it.
    std::string RefusedFrom(const MoveFrom& from);
    // The own draws, lays and passes on their way through the server.
    table::MovesOnTheirWay m_OwnMoves;
    // At a person's client: an own move is on its way. One that ended the deal here ends it once it
    // is back in its place: the host's time-out move for this seat may come first in the server's
    // order, and then everybody refuses it.
    bool OwnMoveOnItsWay() const { return m_Online && !m_TableCreator && !m_Watching && m_OwnMoves.Any(); }
    // A move as read, judged where the server's order puts it: a pass ('d'), a draw ('e': the
    // tile), a lay ('f': index and end) from `from`, or the host's time-out move for the seat
    // `named` ('w', 'v', 'u'; counted from 0 in this client's numbering).
    struct ReceivedMove {
        char letter = 0;
        int x = 0, y = 0;
        MoveFrom from{};
        int named = -1;
    };
    void TakeMove(const ReceivedMove& m);
    void ReceiveTimedOutMove(char letter, table::FieldReader& in);
    // A deal's tiles have begun to come, its start ("b") not yet: the moves that come meanwhile
    // wait for it (the host's deal to this client is not ordered among the others' moves).
    bool m_bDealIncoming = false;
    std::vector<ReceivedMove> m_HeldMoves;
    void DealStartTaken();
    // The table before this client's first own move still on its way: should the host's time-out
    // move for this seat have been put before it, the table goes back to this and takes that.
    struct TableCopy {
        std::array<domino::TileFace, domino::kMaxTiles> boneyard{};
        int boneyardCount = 0;
        std::array<domino::TileFace, domino::kMaxTiles> line{};
        int lineCount = 0, leftEnd = 0, rightEnd = 0;
        std::array<std::array<domino::HandTile, domino::kMaxTiles>, domino::kSeats> hands{};
        std::array<int, domino::kSeats> handCount{};
        std::array<CPoint, domino::kMaxTiles> curPos{};
        std::array<CPoint, domino::kMaxTiles> linePos{};
        std::array<int, domino::kSeats> lastPlayMark{};
        int onTurn = 0;
    };
    std::optional<TableCopy> m_BeforeOwnMove;
    // Own moves that went out before such a time-out move and come back to be judged as any other.
    int m_VoidOwnMoves = 0;
    // A received move is being laid: nothing goes out for it.
    bool m_bTakingMove = false;
    void KeepTableBeforeOwnMove();
    void ReturnToTableBeforeOwnMove();
    // Two pip fields of the set, with one report when either is not.
    std::optional<domino::TileFace> ReadTile(table::FieldReader& in);
    // The received forms of the deal and the moves, each move applied to the seat on turn.
    void ReceiveDealtTile(table::FieldReader& in);
    void ReceiveDrawnTile(table::FieldReader& in);
    void ReceivePlayedTile(table::FieldReader& in);
    void ReceivePass(table::FieldReader& in);
    void ReceiveJoinAnswer(const std::string& code);
    void TakeMatchScores(table::FieldReader& in);
    void RepaintSeatName(int seatNumber);
    // Another player's pause, which the view leaves in the table's common field, shown by name.
    void TakePauseNotice();

    // table::MessageGame
    std::span<const table::Letter> GameLetters() const override;
    bool HostsTable() const override { return m_TableCreator; }
    bool WatchesTable() const override { return m_Watching; }
    std::string ReportTag() const override;
    std::string MissedTag() const override;
    void ReportGameMessage(const std::string& text) override;
    void OnLetter(char letter, table::FieldReader& in) override;
    // The letters each table reads its own way (the three-player table has none).
    virtual void OnTableLetter(char letter, table::FieldReader& in);
    // table::TableStateGame: a watcher's or a joiner's table, staged whole and applied whole.
    bool StageTableState(table::StateItems& items, std::string& why) override;
    void ApplyStagedState() override;
    void RefuseTableState(const std::string& why) override;
    bool TakeState(const std::string& list, bool joiner);

    struct StagedDominoTable {
        std::array<std::string, 3> names{};
        std::array<domino::TileFace, domino::kMaxTiles> line{};
        int lineCount = 0;
        std::array<std::array<domino::TileFace, domino::kMaxTiles>, 2> hands{};
        std::array<int, 2> handCount{};
        int onTurn = 0;
        std::array<int, 2> scores{};
    };
    StagedDominoTable m_StagedTable;
    bool m_bStagingJoiner = false;
    // The user the host is asking about or has accepted, by seat number (2..4).
    std::array<std::string, 5> m_strPendingJoiner{};
    // Four players, the host: a person the server seated after this host dealt on, by seat number;
    // its computer plays that deal out, and he takes the seat at the next (TakeWaitingSeats).
    std::array<bool, 5> m_bSeatTaken{};
    void SeatTakenPerson(int seatNumber);
    void TakeWaitingSeats();

    // ---- the program's hooks (Register.cpp)
    // Play sleeps while the person's fitting tile or a finished deal waits; online, letters and the
    // turn clock may need it at any time.
    unsigned StepsWithWork() const override;
    // The pause icon offers its time while it is unused and the deal goes on.
    bool ExtraTimeReady() const override;
    // seat is 1-based: a person holds it, or was accepted for it.
    bool PersonSeated(int seat) const override;
    // The names at the start of the match by 1-based seat (entries 1 and 2): a player who held
    // seat 1 then and comes back is taken without a question.
    std::array<std::string, 3> m_strMatchName;

    // ---- seats the table's start fills in (Domino.cpp)
    // The host's seat dialog seats a person: the table's own person flag (seat counted from 1).
    void SetSeatPerson(int seat, bool person) override;

    // ---- the turn flow, the deal end and scoring (DominoFlow.cpp)
    // In the classes below: PlayStep, TurnClockTick, NextDeal, NewMatch, EndDeal.
    virtual void NextDeal() {}
    virtual void NewMatch() {}
    // The turn to the next seat, with both seats' turn arrows repainted.
    void AdvanceTurn();
    // One tile from the boneyard for a seat without a fit, with the tile sound.
    void DrawForTurn(int seat);
    // The two- and four-player deal end: the boxes, the score, the match end and its record.
    table::DealEnd EndScoredDeal();
    // The host's next online deal (a new match when a score reached the target).
    void StartHostDeal();
    // The match from 0: the next deal, the scores and the pause.
    void StartMatchOver();
    // A scored table's play step once the deal is over: the deal end once, then (online) the ready
    // notice or, at the host, the next deal when every person is ready (at once where
    // `hostDealsAtOnce`). A retired table is not touched again.
    void DealEndStep(bool hostDealsAtOnce);
    // A computer seat on turn: its lay, else a draw, else its pass (`pass` told where due).
    void ComputerSeatTurn(int seat, const char* pass);
    // Every person's seat has said it is ready, and this client's deal end is over.
    bool NextDealMayStart() const;
    // A joined client empties its table for the host's next deal.
    void ClearForHostDeal();
    // Some seat beyond 0 is held or taken by a person.
    bool AnyPersonSeat() const;
    // The host's computer seat that passes tells a table with a person or a watcher.
    bool HostTellsComputerPass() const;
    int RunDialog(CDialog& dialog);
    // Modal boxes go here when set (tests answer them), else they run modally.
    std::function<int(CDialog&)> m_RunDialog;
    bool m_bDealEndDone = false;
    int m_nLastDealWinner = -1;

    // table::DealEndGame
    void SendTableText(const std::string& text) override { SendGame(text); }
    bool StartMarkDue() const override;
    void SetStartMarkSent() override { m_bLSent = true; }
    void BookDeal() override;
    std::string ScoreLine() const override;
    void ShowScoredDeal() override;
    bool GameOver() override;
    void DealGoesOn() override;
    std::string StatisticsKey() const override;
    std::string StatisticsLine(std::int64_t utcSeconds) const override;
    std::string WinnerText(bool& won) const override;
    bool ZeroLineFirst() const override { return false; }
    std::string ZeroScoreLine() const override;
    int RunBox(const std::string& text, bool question) override;
    void RestartMatch() override;

    // ======================================================================================
    // members
    // ======================================================================================
    CGameHost* m_pView = nullptr;
    std::array<std::array<CPicture, 10>, 10> m_TilePicture;
    CPicture m_TileBack;
    std::array<CPicture, 21> m_BoxPicture;
    CPicture m_ArrowPicture;
    int m_nPipRange = 7;
    std::array<domino::TileFace, domino::kMaxTiles> m_Boneyard{};
    int m_nBoneyardCount = 0;
    std::array<domino::TileFace, domino::kMaxTiles> m_Line{};
    int m_nLineCount = 0;
    int m_nLeftEnd = 0;
    int m_nRightEnd = 0;
    std::array<std::array<domino::HandTile, domino::kMaxTiles>, domino::kSeats> m_Hand{};
    std::array<int, domino::kSeats> m_nHandCount{};
    // A slot for every tile a hand can hold: no hand outgrows its slots.
    std::array<std::array<CPoint, domino::kMaxTiles>, domino::kSeats> m_HomePos{};
    std::array<CPoint, domino::kMaxTiles> m_CurPos{};
    std::array<CPoint, domino::kMaxTiles> m_LinePos{};
    std::array<int, domino::kSeats> m_nScore{};
    std::array<int, domino::kSeats> m_nLastPlayMark{};
    int m_nDragTile = -1;

    // Table facts of the domino classes (CMain keeps the seat on turn, the player count, the
    // online, host and watcher flags and the turn clock).
    int m_nStarter = 0;
    int m_nFirstSeat = 0;
    bool m_bLocal = false;
    bool m_bWatchersPresent = false;
    std::array<bool, domino::kSeats> m_bSeatHuman{}; // by seat; entry 0 unused
    // The host's clock of a person's seat on turn (the table kit's), once a second: its first
    // time-outs the host's time-out moves, the last takes the seat.
    table::SeatClock m_SeatClock;
    void WatchPersonSeat();
    // The person's seat on turn that the host counts, or once the deal is over the first person
    // whose ready the next deal waits for (seat number from 1; 0: none).
    int CountedSeat();
    // The seconds a person's deal-end boxes take before his ready: the result box, and at the end
    // of a match the winner's box and the New Game question too (set when the deal is booked).
    int m_nReadyWait = 15;
    const char* ClockComponent() const override { return "domino"; }
    void TimeOutSeat(int seat, int count) override;
    void RemoveSeat(int seat) override;
    // The host's time-out moves sent and not yet back from the server, and the watchers whose
    // state waits for them.
    int m_nTimeOutsOnTheirWay = 0;
    std::vector<int> m_WatchersWaiting;
    table::StateWatchers m_StateWatchers;
    std::array<bool, 5> m_bSeatJoined{};             // by seat + 1
    std::array<bool, domino::kSeats> m_bSeatReady{}; // by seat; entry 0 unused
    bool m_bLSent = false;
    bool m_bDealEnding = false;
    bool m_bScoring = false;
    int m_bPauseUsed = 0;
    std::string m_strPausedBy;

protected:
    // Seat and index name a tile of that hand.
    bool HoldsTile(int seat, int index) const {
        return seat >= 0 && seat < m_PlayerCount && seat < domino::kSeats && index >= 0 &&
               index < m_nHandCount[table::U(seat)];
    }
    // The seat's own lay or draw goes to the table (a host alone with computers and no watcher
    // keeps it to itself; the host tells its computer seats' moves, never a person's).
    bool MoveIsSent(int seat) const;
    // The seat exists and its hand has room.
    bool CanTakeInto(int seat) const;
    // Removes boneyard entry r, the later ones moving down.
    domino::TileFace TakeBoneyardEntry(int r);
    void AppendToHand(int seat, const domino::TileFace& t);
};

// Two players facing each other; locally and online (created, joined, watched).
class CDomino2Players : public CDomino {
public:
    explicit CDomino2Players(int set);
    ~CDomino2Players() override = default;
    void StartLocalGame() override;
    void StartOnline(bool host) override;
    void InitSeats();

    // ---- the mouse: the drag, then the watcher's seat click or the pause (DominoDraw.cpp)
    void OnLButtonDown(CGameHost* view, CPoint point) override;
    void OnMouseMove(CGameHost* view, CPoint point) override;
    void OnLButtonUp(CGameHost* view, CPoint point) override;

    // ---- online (DominoOnline.cpp)
    bool OnGameMessage(std::string letter) override;
    bool KnowsGameMessage(const std::string& letter) const override;
    void SendHands() override;
    void OnTableLetter(char letter, table::FieldReader& in) override;
    void OnUserLeft(const std::string& name);
    void OnJoinRequest(const std::string& name, const std::string& rating);

    // ---- the turn flow, the deal end and scoring (DominoFlow.cpp)
    void PlayStep() override;
    void TurnClockTick() override;
    void NextDeal() override;
    void NewMatch() override;
    table::DealEnd EndDeal();
};

// Three players; built and playable locally, opened by no command yet.
class CDomino3Players : public CDomino {
public:
    explicit CDomino3Players(int set);
    ~CDomino3Players() override = default;
    void StartLocalGame() override;
    void InitSeats();

    // ---- the mouse (DominoDraw.cpp)
    void OnLButtonDown(CGameHost* view, CPoint point) override;
    void OnMouseMove(CGameHost* view, CPoint point) override;
    void OnLButtonUp(CGameHost* view, CPoint point) override;

    // No clock without online play.
    void TurnClockTick() override {}

    // ---- the turn flow and the deal end (DominoFlow.cpp)
    void PlayStep() override;
    void NextDeal() override;
    // The one deal's winner box, once.
    void EndDeal();
};

// Four players round the table; locally and online (joined only).
class CDomino4Players : public CDomino {
public:
    explicit CDomino4Players(int set);
    ~CDomino4Players() override = default;
    void StartLocalGame() override;
    void StartOnline(bool host) override;
    void InitSeats();

    // ---- the mouse: the drag, then the pause (DominoDraw.cpp)
    void OnLButtonDown(CGameHost* view, CPoint point) override;
    void OnMouseMove(CGameHost* view, CPoint point) override;
    void OnLButtonUp(CGameHost* view, CPoint point) override;

    // ---- online (DominoOnline.cpp)
    bool OnGameMessage(std::string letter) override;
    bool KnowsGameMessage(const std::string& letter) const override;
    void SendHands() override;
    void OnTableLetter(char letter, table::FieldReader& in) override;
    void OnUserLeft(const std::string& name);
    void OnJoinRequest(const std::string& name, int seatNumber);
    void OnTablePlayerName(const std::string& name);
    // The server's word that a seat (by number) is a person's (on) or the computer's.
    void OnSeatNotice(int seatNumber, bool on);

    // ---- the turn flow, the deal end and scoring (DominoFlow.cpp)
    void PlayStep() override;
    void TurnClockTick() override;
    void NextDeal() override;
    void NewMatch() override;
    table::DealEnd EndDeal();
};
