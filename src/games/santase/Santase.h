#pragma once
// Schnapsen (66) for two seats: six cards each, a talon with the trump card turned up beside it,
// marriages, the exchange of the trump nine, closing the talon, games to 11 game points; locally
// against the computer or at an online table (host, the other player, watchers).
//
// Card codes (one int per card), suits 1..4 in the order of the picture files:
//  - deal code, from the shuffle until the deal animation ends: suit * 10 + index, 9 10 J Q K A = 1..6;
//  - play code, from phase 2 on: suit * 10 + strength index, 9 J Q K 10 A = 1..6, every trump
//    100 + strength index, so a higher code is always the higher card.
// Slots: 0 the talon stack, 1..6 seat 1's hand, 7..12 seat 2's, 13..23 the face-down talon (13 is
// drawn next), 24 the turned-up trump card, 33 and 34 the table cards of seats 1 and 2.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "app/MyToolTipCtrl.h"
#include "dialogs/DlgRezultatSantase.h"
#include "games/GameHost.h"
#include "games/table/Flight.h"
#include "games/table/GameEnd.h"
#include "games/table/Index.h"
#include "games/table/Messages.h"
#include "games/table/SeatClock.h"
#include "games/table/Seating.h"
#include "games/table/TableState.h"
#include "view/GameEntry.h"

namespace santase {
constexpr int kSlots = 35;
constexpr int kTalonSlot = 13;
constexpr int kTrumpSlot = 24;
constexpr int kGameTarget = 11;
constexpr CPoint kTalonHome{66, 200};
constexpr CPoint kTrumpHome{127, 200};
// Deal code -> play code under the trump suit; 0 for anything that is no card.
int RecodeCard(int dealCode, int trump);
// Picture element (1..24) of a deal code, or of a play code under the trump suit; 0 for none.
int DealFace(int dealCode);
int PlayFace(int playCode, int trump);
// 9 J Q K 10 A of any suit or of trumps: 0 2 3 4 10 11; 0 for anything else.
int CardPoints(int card);
// A play code of `suit` (suit * 10 + 1..9).
constexpr bool InSuit(int card, int suit) {
    return card > suit * 10 && card < suit * 10 + 10;
}
// The game points of a finished deal for seats 1 and 2 (index 1, 2).
std::array<int, 3> DealGamePoints(int points1, int points2, int closedBy, bool noTrick1, bool noTrick2);
} // namespace santase

class CSantase : public CGameEntry,
                 public CGameHost::HoverAreas,
                 public table::MessageGame,
                 public table::TableStateGame,
                 public table::DealEndGame,
                 public table::WaitingSeats,
                 public table::SeatClockGame {
public:
    CSantase();
    ~CSantase() override;

    // ---- state (members of CMain take the view-facing part: m_Phase, m_SeatOnTurn, m_Moving,
    // m_Online, m_Watching, m_TableCreator (host), m_SeatPerson[2] (a person holds seat 2), m_Name,
    // m_Title, m_ItemPos (card positions of the slots), m_MoveItem, m_CardPicture (0 the back),
    // m_TurnCountdown / m_TurnLimit, m_OpenCards, m_NamePos, m_ArrowPos (the winner marks),
    // m_BalloonPos (marriage balloons and chat lines), m_ChatText, m_Pause, m_ShowInfo,
    // m_ExtraTimeUsed (the pause), m_ExtraTimeRect (the pause button), m_TimeoutCount).
    int m_HandSize = -1;
    CDlgRezultatSantase m_DlgRezultat; // also keeps the deal points and the game points
    CMyToolTipCtrl m_ToolTip;
    int m_ClosedBy = 0;
    int m_DrawState = 0;
    int m_ExchangeState = 0;
    int m_BalloonSeat = 0;
    int m_BalloonKind = 0;
    CPoint m_ActionPos{150, 170};
    std::string m_ActionText;
    CGameHost* m_pView = nullptr;

    bool m_LocalGame = false;
    bool m_WatchersPresent = false;
    table::StateWatchers m_StateWatchers;
    bool m_Dealing = false;
    bool m_DealOver = false;
    bool m_StartReported = false;
    bool m_DealResultOpen = false;
    std::array<bool, 3> m_SeatReady{};
    std::array<bool, 3> m_NoTrick{};
    std::array<bool, 3> m_SeatTakeover{};
    std::array<std::string, 3> m_TakeoverName;
    std::array<std::string, 3> m_SavedName;
    int m_TricksPlayed = 0;
    std::array<int, 25> m_Hand{};
    int m_TrickLeader = 0;
    int m_Dealer = 0;
    int m_Contract = 0;
    std::array<int, 3> m_TableCard{};
    int m_TrickWinner = 0;
    int m_LedCard = 0, m_SecondCard = 0;
    std::array<int, 13> m_TrickWinnerHistory{};
    std::array<int, 25> m_PlayedCards{};
    std::array<CPoint, santase::kSlots> m_HomePos{};
    std::array<CPicture*, santase::kSlots> m_SlotPicture{};

    int& Points(int seat) { return seat == 1 ? m_DlgRezultat.m_nDealPoints1 : m_DlgRezultat.m_nDealPoints2; }
    int& GamePoints(int seat) { return seat == 1 ? m_DlgRezultat.m_nGamePoints1 : m_DlgRezultat.m_nGamePoints2; }

    // ---- object, cards, deal (SantaseDeal.cpp) ------------------------------------------------
    void SetView(CGameHost* view) override;
    void SendGame(const std::string& text);
    void ReportToServer(const std::string& text);
    void StartLocalGame() override;
    void StartOnline(bool host) override;
    void InitGame();
    void NewDeal();
    void Shuffle();
    void LoadCardImages() override;
    void DealPictures(bool playCoding);
    int FindCardSlot(int card, int seat) const;
    void RemoveCard(int slot);
    void InvalidateScores();
    std::string BaseTitle() const;
    // Kills and sets again the view's timer 3 or 4 at its speed setting, read now.
    void RearmTimer(unsigned timer);
    // Modal dialogs go through here, so that a test can answer them.
    std::function<int(CDialog& dialog)> m_RunDialog;
    int RunDialog(CDialog& dialog);
    void InvalidateTable(const CRect& r, bool erase);
    void InvalidateHand(int seat);
    void InvalidateCard(int slot);
    void DrawWholeTable();

    // ---- card order and trick rules (SantaseRules.cpp) ----------------------------------------
    bool IsValidCard(int slot) const override;
    // The rules of a reply for either seat (seat 2 from its own hand), turn and phase left aside.
    bool IsCardAllowedFor(int seat, int slot) const;
    int RecodeCard(int dealCode) const { return santase::RecodeCard(dealCode, m_Contract); }
    void SortHand(int mode);
    int DecideTrick();
    int MarriageValue(int card, int seat) const;
    static int CardPoints(int card) { return santase::CardPoints(card); }
    bool HasTrump(int seat) const;
    bool HasTrumpNine(int seat) const;
    bool HasCard(int card, int seat) const;
    int CountSuit(int suit, int seat) const;
    // Trump-nine exchange and closing are open to the seat now (it leads, phase 2, tricks 1..4).
    bool MayExchange(int seat) const;
    bool MayClose(int seat) const;

    // ---- flow (SantaseFlow.cpp) -----------------------------------------------------------------
    void GameFlowStep() override;
    unsigned StepsWithWork() const override;
    void FlowBlock();
    void GatherStep() override;
    void TurnClockTick() override;
    int NextDealSlot();
    void FinishTrick();
    void NewGame() override;
    void SendDealMessages() override;
    void SendHands() override;
    void HostNextDeal();
    // The host's clock of the person in seat 2: his turn in a deal, and his ready after one.
    table::SeatClock m_SeatClock;
    int CountedSeat() const;
    // The seconds the person's boxes take after a deal before his ready comes (a game's end adds
    // the winner box and the New Game question).
    int ReadyWait() const;
    const char* ClockComponent() const override { return "santase"; }
    void TimeOutSeat(int seat, int count) override;
    void RemoveSeat(int seat) override;
    // The cards played in this deal so far: a time-out move is for the turn it names alone.
    int CardsPlayed() const;

    // ---- card play and input (SantasePlay.cpp) ------------------------------------------------
    void PlayStep() override;
    void OnLButtonDown(CPoint point) override;
    void OnRButtonDown(CPoint point) override;
    // Seat 1's card; `send` false for the host's time-out card of this seat, which the table has.
    void PlayCard(int slot, bool send = true);
    void ComputerPlayCard(int seat);
    void RemotePlayCard(int n);
    void PutCardOnTable(int seat, int slot);
    void StartExchange(int seat);
    void CloseTalon(int seat);
    void PlayForcedCard();
    void PlayFirstValidCard();
    void RememberPlayedCard(int slot);
    void AnnounceMarriage(int seat, int value);
    // Seat 1's click on the trump card: close or exchange, as allowed.
    void ClickTrumpCard();
    // A remote seat's (or a watched seat 1's) queued move: close, exchange or card; false when none.
    bool TakeRemoteMove(int seat, const std::string& reportPrefix);
    // A received move ("k" with its card, "a", "d") made in the turn given, from the sender's seat,
    // queued until its turn; this client's own comes back as seat 1's.
    void ReceiveMove(char kind, const std::string& move, const std::string& turnField,
                     const std::string& senderField);
    // The host's time-out card for a person's seat ("e": seat, cards played, card), queued in the
    // server's order with the seat's own moves; the first of them for the turn is taken.
    void ReceiveTimeOut(const std::string& seatField, const std::string& turnField, const std::string& cardField);
    // A queued time-out card for `seat` on turn: why it is refused, or "" with `slot` set.
    std::string RefusedTimeOut(int seat, const std::string& text, int& slot) const;
    // This player's own seat on turn: the host's time-out card for it, if one came (true: taken).
    bool TakeOwnTimeOut();
    // At a person's own move: a time-out card of the host's for his seat waiting in the queue is
    // taken in its place (true).
    bool OwnTimeOutCameFirst();
    // The own move of a player: the other seat's queued moves are out of turn.
    void DropEarlyMoves();
    // The deal is played out (a seat past 65, or no cards left); EndOfDealTest scores it.
    bool DealEnds() const;
    bool EndOfDealTest();
    // A card, the exchange or the close as it goes out: the turn it is made in (the cards played so
    // far) goes with it, so that one that reaches a table whose turn is over is refused there.
    static std::string MoveText(char letter, const std::string& slot, int turn);

    // ---- a person's own moves on their way (SantaseOwnMoves.cpp) ------------------------------
    // The server sends each move back to its sender at its place among the others'. Should the
    // host's time-out card for this seat come before an own move in that order, the table goes back
    // to where it stood before that move and takes the host's card in its place; the own moves
    // made since then come back void. A deal this client ended by an own move ends once it is back.
    struct TableCopy {
        int turn = 0; // the cards played when the first own move went out
        std::array<int, 25> hand{};
        std::array<CPoint, santase::kSlots> pos{};
        std::array<CPicture*, santase::kSlots> picture{};
        std::array<int, 3> tableCard{};
        std::array<bool, 3> noTrick{};
        std::array<int, 13> winners{};
        std::array<int, 25> played{};
        int phase = 0, onTurn = 0, leader = 0, trickWinner = 0, tricks = 0, handSize = 0, closedBy = 0;
        int drawState = 0, exchangeState = 0, led = 0, second = 0, balloonSeat = 0, balloonKind = 0;
        int points1 = 0, points2 = 0;
        table::FlightCopy flight;
        std::string actionText;
    };
    std::optional<TableCopy> m_BeforeOwnMove;
    // Into the copy, or (`back`) from it.
    void CopyTable(TableCopy& c, bool back);
    int m_OwnMovesOut = 0;  // own moves sent and not back yet
    int m_VoidOwnMoves = 0; // own moves put after the host's time-out card, still to come back
    bool OwnMoveOnItsWay() const { return m_Online && !m_TableCreator && !m_Watching && m_OwnMovesOut > 0; }
    // An own move of a person's client goes out now, made in `turn`.
    void OwnMoveSent(int turn);
    // The server's copy of an own move came back.
    void OwnMoveBack();
    // The host's time-out card for this seat, for `turn`, came before the own moves on their way:
    // the table goes back to where it stood before them (true), unless they began in another turn.
    bool ReturnBeforeOwnMoves(int turn);
    void ForgetOwnMoves();
    CPoint HandSlotTopLeft(int slot) const override;
    CGameHost::HoverCursor HoverAt(CPoint p) override;
    int SlotCard(int slot) const override { return slot >= 1 && slot <= 6 ? m_Hand[static_cast<std::size_t>(slot)] : 0; }
    CRect SlotRect(int slot) const override;
    bool PersonSeated(int seat) const override { return seat == 2 && m_SeatPerson[2]; }

    // ---- scoring (SantaseScoring.cpp) -----------------------------------------------------------
    void ScoreDeal();
    void SendGamePoints();
    // The statistics record of a finished game, at the time given (UTC seconds).
    std::string StatisticsText(std::int64_t utcSeconds) const;
    // The game points of the finished deal go on the result.
    void BookGamePoints();
    // The kit's end of a deal and of a game, and its seating of the waiting person.
    void SendTableText(const std::string& text) override { SendGame(text); }
    bool StartMarkDue() const override;
    void SetStartMarkSent() override { m_StartReported = true; }
    void BookDeal() override { BookGamePoints(); }
    std::string ScoreLine() const override;
    void ShowScoredDeal() override;
    bool GameOver() override;
    void DealGoesOn() override;
    std::string StatisticsKey() const override;
    std::string StatisticsLine(std::int64_t utcSeconds) const override { return StatisticsText(utcSeconds); }
    std::string WinnerText(bool& won) const override;
    void OnGameOver(bool won) override { m_DlgRezultat.m_nDealPoints1 = m_DlgRezultat.m_nDealPoints2 = 0; }
    bool ZeroLineFirst() const override { return false; }
    std::string ZeroScoreLine() const override { return "0 : 0"; }
    int RunBox(const std::string& text, bool question) override;
    void RestartMatch() override;
    int LastWaitingSeat() const override { return 2; }
    bool IsWaiting(int seat) const override { return seat == 2 && m_SeatTakeover[2]; }
    std::string WaitingName(int seat) const override { return m_TakeoverName[2]; }
    void ClearWaiting(int seat) override {
        m_SeatTakeover[2] = false;
        m_TakeoverName[2].clear();
    }
    void SetSeatReady(int seat, bool ready) override { m_SeatReady[2] = ready; }
    void OnSeatTaken(int seat) override { m_DlgRezultat.m_strName2 = m_Name[2]; }
    void SendScoreHistory(int seat) override { SendGamePoints(); }
    std::string SeatedMessage(int seat) const override { return "$|v"; }
    bool AnnouncesSeating() const override { return false; }

    // ---- computer play (SantaseComputer.cpp) ----------------------------------------------------
    int ChooseCard(int seat);
    int ChooseCardCode(int seat) const;
    // The run of sure trumps the seat could lead: the points it would bring (a marriage it holds
    // included) and the tricks it counts on; absent unless its highest trump is master.
    struct TrumpRun {
        bool exists = false;
        int sum = 0;
        int count = 0;
    };
    TrumpRun SureTrumpRun(int seat) const;
    bool IsMasterCard(int card, int seat) const;
    int CheapestPlainCard(int seat) const;
    int HighestOfSuit(int seat, int suit) const;
    int LowestOfSuit(int seat, int suit) const;
    int FindMarriageQueen(int seat) const;
    bool IsInTalon(int card) const;
    bool IsCardUnplayed(int card) const;

    // ---- drawing (SantaseDraw.cpp) --------------------------------------------------------------
    void Draw(CDC* dc) override;
    void DrawTurnCountdown(CDC* dc);
    void DrawScores(CDC* dc);
    void DrawMarriageBalloon(CDC* dc, bool withSound, int seat);
    void OnMouseMove(CPoint point) override;
    void InvalidateActionLabel(std::size_t length);

    // ---- online messages and the table state (SantaseOnline.cpp) ------------------------------
    bool OnGameMessage(std::string letter) override;
    bool KnowsGameMessage(const std::string& letter) const override;
    // The kit's message frame: the letters, the receivers, the report words, each letter taken.
    std::span<const table::Letter> GameLetters() const override;
    bool HostsTable() const override { return m_TableCreator; }
    bool WatchesTable() const override { return m_Watching; }
    std::string ReportTag() const override { return "Santase - "; }
    std::string MissedTag() const override { return "m_san"; }
    void ReportGameMessage(const std::string& text) override { ReportToServer(text); }
    void OnLetter(char letter, table::FieldReader& in) override;
    void CopySeatNames() override;
    // The host's first deal at a new table runs from the next tick.
    void SetDealFlag() override {
        m_DealFlag = true;
        m_Dealing = true;
    }
    std::string ReadGameField();
    static std::optional<int> WholeNumber(const std::string& s, int lo, int hi);
    static std::string Quoted(const std::string& s);
    void OnDealtCard();
    void OnJoinRequest();
    // The whole table for a new watcher ("?"-ended values) and its reading on the watcher; a
    // record with a value out of range is reported and changes nothing.
    std::string TableState() const;
    bool ApplyTableState(const std::string& record);
    void SendTableState(int n);
    // The kit's table-state frame: the record read into m_Staged, then applied.
    struct StagedState {
        std::string name1, name2;
        int phase = 0;
        int closedBy = 0, contract = 0, tricks = 0, onTurn = 0, table1 = 0, table2 = 0, p1 = 0, p2 = 0, g1 = 0,
            g2 = 0, handSize = 0, winner = 0, leader = 0, dealer = 0;
        bool dealing = false, moving = false;
        int movingSlot = 0;
        bool noTrick1 = false, noTrick2 = false;
        int drawState = 0, exchangeState = 0, led = 0, second = 0, balloonSeat = 0, balloonKind = 0;
        std::array<int, 25> hand{};
        std::array<CPoint, 25> pos{};
    };
    StagedState m_Staged;
    bool StageTableState(table::StateItems& items, std::string& why) override;
    void ClearTableForState() override { OnLButtonDown(CPoint(0, 0)); }
    void ApplyStagedState() override;
    void RefuseTableState(const std::string& why) override { ReportToServer("Santase - table state refused: " + why); }
    int m_ReceivedCards = 0;   // cards of the deal received so far ("$|c|")
    bool m_DealRefused = false; // a dealt card was refused: the rest of that deal is dropped
};
