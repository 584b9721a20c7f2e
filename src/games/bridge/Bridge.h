#pragma once
// The bridge table: rubber bridge, or duplicate bridge scored in IMPs, for four seats; locally one
// person against three computer players, online up to four people, computers in the empty seats
// and any number of watchers. The auction, the hand model and the computer's calls and cards are
// the engine's (BridgeEngine.h), which works on this object's own members.
//
// Seat 1 is always this client's user (bottom), seat 2 left, seat 3 the partner (top), seat 4
// right; side 1 is seats 1 and 3 ("N/S"), side 2 seats 2 and 4 ("E/W").
//
// Items 0..56: 0 the undealt pile, 1..52 the hand slots (seat s owns (s-1)*13+1 .. s*13), 53..56
// the table cards of seats 1..4. m_ItemPos is each item's current point, m_ItemPicture its
// picture; m_CardPicture is 0 the back, (suit-1)*13 + rank-1 each face.
//
// Phases (CMain's m_Phase, which the engine shares): 0 dealing, 1 dealt, 2 auction, 3 contract
// made, 4 opening lead, 5 dummy down, 6 play, 7 deal over, 8 hands shown, 9 deal scored, 10 next
// deal pending (online, not watching).
//
// Names of CMain and CGameEntry that the table uses: m_Phase, m_SeatOnTurn, m_Moving, m_MoveItem,
// m_Online, m_TableCreator (host), m_Watching, m_SeatPerson[2..4] (a person holds the seat),
// m_Name (seat names), m_Title, m_OpenCards, m_PlayerCount, m_TurnCountdown / m_TurnLimit,
// m_TimeoutCount / m_TimeoutLimit, m_AutoRelease, m_SoundOn, m_ChatText, m_Pause,
// m_ExtraTimeUsed (the pause used) and m_ExtraTimeRect (the pause button), m_NamePos (name boxes),
// m_ArrowPos (1 bottom, 2 right, 3 top, 4 left), m_Queue2 (received calls, as bid values in this
// client's numbering) and m_Queue (received cards, as card codes), each with its sender and the
// seats persons held when it came (bridge::QueuedMove).
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "dialogs/Bidding_Bridge.h"
#include "dialogs/ImpResult.h"
#include "dialogs/RubberResult.h"
#include "games/GameHost.h"
#include "games/bridge/BridgeEngine.h"
#include "games/bridge/BridgeScoring.h"
#include "games/table/SeatClock.h"
#include "games/table/TableKit.h"
#include "view/GameEntry.h"

class CDialog;
struct BridgeStagedState; // a watcher's received table state (BridgeOnline.cpp)

namespace bridge {
constexpr int kItems = 57;        // 0 the pile, 1..52 the hand slots, 53..56 the table cards
constexpr int kTableCardItem = 52; // + seat
constexpr CPoint kPileHome{181, 179};
constexpr CRect kTableRect{0, 0, 800, 600};
// A card in the natural coding: suit 1..4 * 100 + rank 2..14.
constexpr bool IsNatural(int code) {
    const int suit = code / 100, rank = code % 100;
    return suit >= 1 && suit <= 4 && rank >= 2 && rank <= 14;
}
// A received call or card waits in its queue with the seat that sent it and the seats persons held
// when it came, so that it is judged with them when its turn comes: the move * 10 + the sender,
// "/" and the persons' seats ("4012/123"). A person who leaves or sits down after the move changes
// nothing of it: every client heard the same before it.
inline std::string QueuedMove(int move, int sender, unsigned persons) {
    std::string text = std::to_string(move * 10 + sender) + "/";
    for (int seat = 1; seat <= 4; ++seat)
        if ((persons >> seat) & 1u) text += static_cast<char>('0' + seat);
    return text;
}
struct HeldMove {
    int move = 0;
    int sender = 0;
    unsigned persons = 0; // bit s: a person held seat s
};
// A queued entry whose move * 10 + sender lies in lo..hi; nothing for any other text.
std::optional<HeldMove> ReadQueuedMove(const std::string& text, int lo, int hi);
// The move * 10 + sender of a queued entry (what the table state carries of it).
std::string QueuedMoveNumber(const std::string& text);
} // namespace bridge

class CBridge : public CGameEntry,
                public BridgeEngine,
                public CGameHost::HoverAreas,
                public table::WaitingSeats,
                public table::MessageGame,
                public table::TableStateGame,
                public table::SeatClockGame {
public:
    // kind 1 rubber, 2 duplicate (anything else: rubber).
    explicit CBridge(int kind = 1);
    ~CBridge() override;

    // ---- members (the engine holds the deal, the auction, the tricks and the hand models) -----
    CGameHost* m_pView = nullptr;
    int m_Kind = 1; // 1 rubber, 2 duplicate
    bool m_LocalGame = false;
    bool m_Dealing = false;             // the cards fly from the pile one by one
    bool m_WatchersPresent = false;
    bool m_MatchStartSent = false;      // "L" has left in this match
    bool m_ResultDialogOpen = false;
    std::array<bool, 5> m_SeatReady{};   // 2..4: ready for the next deal; always for a computer
    std::array<bool, 5> m_SeatPending{}; // 2..4: a person accepted for a computer's seat
    std::array<std::string, 5> m_PendingName;
    std::array<std::string, 5> m_StartName; // the name each seat had when first filled in the match
    int m_ArrowSeat = 0;
    int m_PileHeight = 3;
    std::array<CPicture*, bridge::kItems> m_ItemPicture{};
    std::array<CPoint, bridge::kItems> m_HomePos{};
    std::array<CPoint, 5> m_BidLabelPos{};
    std::array<std::array<CPoint, 14>, 3> m_TrickPilePos{}; // [side 1..2][trick 1..13]
    std::array<CRect, 53> m_ClickRect{};
    bool m_TrickGather = false;  // a completed trick waits to be gathered
    bool m_DummyRefresh = false; // a dummy card was played: lay the dummy out again
    // Scoring of the match.
    int m_ImpBalance = 0;  // duplicate: side 1's IMPs minus side 2's
    int m_DealNumber = 0;  // duplicate: deals started in the match
    int m_DealScore = 0;   // duplicate: the last deal's score for the declaring side
    std::array<int, 5> m_Hcp{};           // by seat
    std::array<int, 3> m_Fits{};          // by side
    std::array<int, 3> m_ExpectedScore{}; // by side
    bool m_DealScored = false; // a client that is not the host has acted on the end of this deal
    std::string m_DealResultText;
    bool m_RubberWon = false;
    int m_Vulnerability = 0; // 0 none, 1 side 1, 2 side 2, 3 both
    CRubberResult m_RubberResult;
    CImpResult m_ImpResult; // m_nFirstZone: the starting vulnerability
    CBidding_Bridge m_BiddingBox;
    bool m_BiddingBoxOpen = false;
    bool m_OwnCall = false; // the user's own call is being applied (no label, no sound)
    CPicture m_SidewaysBack; // the back turned a quarter turn: side 2's tricks

    // How the modal dialogs and boxes run: DoModal unless a test answers them itself. The bidding
    // box goes through RunDialog too.
    std::function<int(CDialog& dialog)> m_RunDialog;
    // The information, question and "New Game" boxes; a test answers them (IDOK / IDYES / IDNO).
    std::function<int(const std::string& text, bool question)> m_RunBox;
    // Every move the table makes, one line each, when set (the tests' transcripts).
    std::function<void(const std::string& line)> m_Log;
    // A "No" to a new game: the view is to retire the game (set by the end of the deal).
    bool m_SelectGamePending = false;

    // ---- object, seating, new deal, shuffle and deal (Bridge.cpp) -----------------------------
    void SetView(CGameHost* view) override;
    void StartLocalGame() override;
    void StartOnline(bool host) override;
    void InitTable();
    void NewDeal();
    void ShuffleDeck();
    void DealCards(bool fromSnapshot, bool withSound);
    void SetCardPicture(int code, int slot);
    void RecordDeal();
    void SortHands();
    void LoadCardImages() override;
    void ApplyLanguageTexts() override;
    GameFacts Facts() const override {
        GameFacts f;
        f.bridgeMode = m_Kind == 2 ? 2 : 1;
        return f;
    }
    void SendGame(const std::string& text);
    void ReportToServer(const std::string& text);
    std::string BaseTitle() const;
    // The game part of the title after a call of the seat: the contract and who declares it.
    std::string ContractTitle(int seat) const;
    void ComputeClickRects();
    // The face of a natural code 102..414; the back for anything else.
    CPicture* FacePicture(int naturalCode);
    int RunDialog(CDialog& dialog);
    int RunBox(const std::string& text, bool question);
    void Log(const std::string& line) const;
    void RearmTimer(unsigned timer);
    void Invalidate(const CRect& r, bool erase);
    void InvalidateAll(bool erase);
    void DrawNow();
    void AddInfoRow(const std::string& name, const std::string& text);
    void RemoveNewestInfoRow();
    void AddInfoSeparator();
    void PlaySound(const std::string& effect, bool wait);
    // The rectangle of a card at the point (card size).
    CRect CardRect(CPoint at) const { return CRect(at.x, at.y, at.x + m_CardWidth, at.y + m_CardHeight); }
    // Seat names (start names) of the match; seat 1's from the settings in a local game.
    void ReadSeatNames();
    // The kit's seating of the persons waiting for a computer's seat (table::SeatWaitingPersons).
    void SendTableText(const std::string& text) override { SendGame(text); }
    int LastWaitingSeat() const override { return 4; }
    bool IsWaiting(int seat) const override;
    std::string WaitingName(int seat) const override;
    void ClearWaiting(int seat) override;
    void SetSeatReady(int seat, bool ready) override;
    void SendScoreHistory(int seat) override { SendScoreSheet(seat); }

    // ---- flow, auction, card play, play and gather steps (BridgeFlow.cpp) -------------------
    void GameFlowStep() override;
    unsigned StepsWithWork() const override;
    int NextCardToDeal();
    void LayOutDummy();
    void ClearTrick();
    void BiddingStep() override;
    void LocalAuction();
    void HostAuction();
    void ClientAuction();
    // The user's own call: the box (AskPlayerCall), then the call applied and, online, sent.
    void PlayerCall();
    // A received call (a queued bid value) for the seat to bid: taken only when it names that seat
    // and comes from the client that moves it (MoveFrom), else reported and dropped; true when taken.
    bool ApplyReceivedCall(const std::string& value);
    // Who may move `seat` for a held move (its sender and the seats persons held when it came):
    // the seat's own person, the host for a seat no person held, the declarer for the dummy (the
    // host for a computer declarer's).
    table::MoveSender MoveFrom(const bridge::HeldMove& m, int seat) const;
    // The seats persons hold as this client knows them (bit s for seat s): the host's flags; at a
    // player or a watcher the seats named for a user, not a computer, and not only asked for;
    // seat 1 always (this client's own, or the host's at a watcher).
    unsigned PersonSeats() const;
    std::array<bool, 5> m_SeatAsked{}; // a watcher: 2..4 named for a person who only asked for it
    // Every queued call or card goes, refused: this client's own move (its own seat's, its
    // computer's as the host, its dummy's as declarer) is due, so no received one can be.
    void RefuseQueuedCalls();
    void RefuseQueuedCards();
    // Where the host sits in this client's numbering (1 on the host and at watchers; a player
    // learns it from each deal header).
    int m_HostSeat = 1;
    void UpdateHandModel();
    // Invalidates the label of the seat before the seat to bid (150 x height).
    void EraseLabel(int seat, int height);
    void RedealPassedOut();
    void DrawBidLabel(CDC* dc, int seat, int strainOrCode, int level, int unused);
    bool IsValidCard(int slot) const override;
    void PlayStep() override;
    void StartPlayPhase();
    // The seat on turn's card is chosen by this client's computer / taken from the queue.
    bool ComputerPlaysHere(int seat) const;
    bool QueuePlaysHere(int seat) const;
    bool UserPlaysSeat(int seat) const;
    // The oldest queued card, played for the seat on turn when it comes from the client that
    // moves that seat (MoveFrom) and the seat can play it; anything else is reported and dropped
    // alike on every client, and the seat stays on turn.
    bool PlayQueuedCard();
    void AutoPlaySingleCard();
    void PlayFirstValidCard();
    // The host's clock of the persons' seats: a call, a card (the declarer's for his dummy) and
    // every ready the next deal waits for.
    table::SeatClock m_SeatClock;
    int CountedSeat() const;
    // The seconds the counted turn or wait gives the person.
    int CountedLimit() const;
    bool CountsAWait() const;
    const char* ClockComponent() const override { return "bridge"; }
    void TimeOutSeat(int seat, int count) override;
    void RemoveSeat(int seat) override;
    // The cards played in this deal so far: a time-out card is for the turn it names alone.
    int CardsPlayed() const;
    // Who plays the card of `seat`: the declarer for his dummy, else the seat itself.
    int CardMover(int seat) const { return seat == m_dummy && m_dummy != 0 ? m_declarer : seat; }
    // The host's time-out call (a Pass) and card for a person's seat ("w": seat, calls made; "x":
    // seat, cards played, card), queued in the server's order with the seats' own moves as
    // "t<seat>/<turn>[/<card>]": whichever of them came first is taken.
    void ReceiveTimeOut(char letter, table::FieldReader& in);
    // A queued time-out call or card for `seat` on turn: why it is refused ("" when it is taken).
    std::string RefusedTimeOut(const std::string& entry, int seat, bool card, int& code) const;
    // This client's own call or card is due: the host's time-out one for it, if it came first.
    bool TakeOwnTimeOutCall();
    bool TakeOwnTimeOutCard(int seat);
    bool m_TakingTimeOut = false; // the host's time-out card for an own seat: the table has it
    // A person's own call or card (of his seat or his dummy) on its way through the server, which
    // sends it back at its place among everybody's; the table as it was before it. Should the
    // host's time-out move for that seat come first, everybody else takes that one and refuses the
    // own move: so does this client, back on the table before its own move. The end of the
    // auction, a trick with the own card and the end of the play wait for it to be back.
    struct OwnMoveOnItsWay {
        bool card = false;
        int seat = 0, turn = 0, move = 0; // move: the card, or the call's code
        BridgeEngine::AuctionState auction;
        BridgeEngine::PlayState play;
        std::array<CPicture*, bridge::kItems> picture{};
        std::array<CPoint, 136> itemPos{};
        std::array<CRect, 53> clickRect{};
        int arrowSeat = 0;
        bool gather = false, dummyRefresh = false;
        std::string title;
    };
    std::optional<OwnMoveOnItsWay> m_OwnMove;
    // The own move that came after the host's time-out move, when it comes back.
    std::optional<std::pair<bool, int>> m_CrossedOwnMove;
    bool OwnMoveOnItsWayHere() const { return m_OwnMove.has_value(); }
    void KeepTableBeforeOwnMove(bool card, int seat);
    void CopyOwnMoveTable(OwnMoveOnItsWay& copy, bool back);
    // The own move came back (sender 1 at a person's client): a card, or a call's code.
    void OwnMoveCameBack(bool card, int move);
    // The host's time-out move for `seat` at `turn` came before the own move: the table goes back
    // to before it; true when it did.
    bool TakeBackCrossedOwnMove(bool card, int seat, int turn);
    void OnCardPlaying(int seat, int card) override;
    void GatherStep() override;
    void FinishGather();
    void RestoreDeal();
    // Whether this client announces the card the seat just played.
    bool AnnouncesCard(int seat) const;
    CPoint ArrowPosOf(int seat) const;
    void InvalidateArrow(int seat);
    int SlotCard(int slot) const override { return slot >= 1 && slot <= 52 ? m_hand[slot] : 0; }
    CRect SlotRect(int slot) const override;
    bool PersonSeated(int seat) const override {
        return seat >= 2 && seat <= 4 && m_SeatPerson[static_cast<std::size_t>(seat)];
    }

    // The engine's hooks.
    void OnCallApplied(int seat, int entry, bool send) override;
    void OnCardPlayed(int seat, int slot, int card) override;
    void RestartTurnClock() override;
    void ReportFault(const std::string& text) override;

    // ---- drawing (BridgeDraw.cpp) --------------------------------------------------------------
    void Draw(CDC* dc) override;
    void DrawScorePanel(CDC* dc);
    bool IsVulnerableSeat(int seat) const;
    // Every hidden card shows its back: a watcher of a tournament table until the hands are shown.
    bool HandFacesHidden() const;
    // The order the hand slots are painted in, each covering the ones before: every seat ascending,
    // the dummy last once it is down.
    std::array<int, 52> HandDrawOrder() const;
    std::string ScorePanelText() const;
    // ---- end drawing

    // ---- input and the turn clock (BridgeInput.cpp) -------------------------------------------
    void OnLButtonDown(CPoint p) override;
    void OnRButtonDown(CGameHost* view, CPoint p) override;
    CGameHost::HoverCursor HoverAt(CPoint p) override;
    // The bidding box for the user's call: its offers set from the auction, run through RunDialog
    // (so that a test answers it); on return its Pass / Double / Redouble choices and its level
    // and strain say the call. m_biddingSeat is 0 meanwhile.
    void AskPlayerCall();
    void TurnClockTick() override;
    void DrawTurnCountdown(CDC* dc);
    // The turn-time bars: in the auction the seat that calls is on turn (0 while seat 1's box is
    // up), and a call has half as long again as a card.
    int TurnTimerSeat() const override {
        return m_Phase == 2 ? (m_biddingSeat == 0 ? 1 : m_biddingSeat) : m_SeatOnTurn;
    }
    int TurnTimeLimit() const override { return m_Phase == 2 ? m_TurnLimit * 3 / 2 : m_TurnLimit; }
    // Seat 2, 3 or 4 is a person or about to be one, or this client is not the host.
    bool OtherPersonAtTable() const;
    // The user plays a card now (his own hand, or the partner's as the dummy) / calls now (the box
    // is open).
    bool UserCardTurn() const;
    bool UserBidTurn() const;
    // The slot a click at the point plays (0: none): each seat's top card whole first, then every
    // slot by its click rectangle; SlotUnder is the card there, playable or not.
    int ClickedSlot(CPoint p) const;
    int SlotUnder(CPoint p) const;
    // Empties the seats' chat texts and repaints where they stood (a click, a snapshot).
    void ClearSeatTexts();
    CGameHost::HoverCursor HoverBeforeCommon(CPoint p) override;
    bool ExtraTimeReady() const override;
    CPicture& PauseButtonPicture();
    bool m_ClockRedraw = false; // the countdown is shown: the next tick repaints it
    CPicture m_PauseButton;     // bitmap 368
    bool m_PauseButtonLoaded = false;
    // ---- end input

    // ---- end of deal and scoring (BridgeEnd.cpp; the rules are BridgeScoring.h's) -------------
    // The end of a deal and of a match; online it also seats the persons who waited.
    void EndOfDeal();
    void ResetMatch();
    void SendScoreSheet(int seat);
    void InvalidateScoreLine();
    void ShowScoreSheet() override;
    // The deal just played as the scoring sees it (the declaring side, its tricks, the contract).
    bridge::DealFacts ScoredDeal() const;
    // The current contract's trick score for the side (0 unless the side made it).
    int TrickScore(int side) const;
    // Rubber: the deal onto the sheet, the rubber-won flag and the new vulnerability.
    void ScoreRubberDeal();
    // Duplicate: the hands' points and fits, both sides' expectations, the deal's score.
    void CountHandStrength();
    void ComputeExpectedScores();
    void ScoreDuplicateDeal();
    // The deal result text; in duplicate also the deal's IMPs, its row of the list and the balance.
    void BuildDealResultText();
    int m_DealImps = 0; // duplicate: the last deal's IMPs for the declaring side
    // The match's totals as the table hears them: the sheet's sums (rubber), the IMP lead.
    std::pair<int, int> MatchTotals() const;
    std::string ScoreLine() const;
    bool MatchOver() const;
    // Side 1 or 2: who won the match now over.
    int MatchWinner() const;
    std::string StatisticsText(std::int64_t utcSeconds) const;
    // The deal is scored and its result shown (every seat that plays); a watcher only books it.
    void BookScoredDeal();
    void ShowScoredDeal();
    // The score dialog refreshed where it is already up.
    void RefreshResultDialog();
    // After the deal or the match: online the wait for the next deal, the persons seated.
    void PrepareNextDeal();
    // The information box with the deal's result; a test answers it through m_RunBox.
    int RunInfoBox(const std::string& text);
    // ---- end end of deal

    // ---- online messages and the table state (BridgeOnline.cpp) ------------------------------
    bool OnGameMessage(std::string letter) override;
    bool KnowsGameMessage(const std::string& letter) const override;
    void SendSeatMessages() override;
    void SendDealMessages() override;
    void SendHands() override;
    void SendSeatNamesToJoiner(int seat);
    void SendSnapshot(int request);
    void ApplySnapshot(std::string snapshot);
    void InvalidateClockArea();
    void InvalidateNameBoxes();
    // The kit's frame of a received message (table::ReceiveGameMessage).
    std::span<const table::Letter> GameLetters() const override;
    bool HostsTable() const override { return m_TableCreator; }
    bool WatchesTable() const override { return m_Watching; }
    std::string ReportTag() const override { return "bridge: "; }
    std::string MissedTag() const override { return "bridge"; }
    void ReportGameMessage(const std::string& text) override {
        Log("report " + text);
        ReportToServer(text);
    }
    void OnLetter(char letter, table::FieldReader& in) override;
    // The letters with more to them.
    void OnSeatName(table::FieldReader& in);
    void OnDealHeader(table::FieldReader& in);
    void OnDealtCard(table::FieldReader& in);
    void OnPlayerLeft(table::FieldReader& in);
    void OnJoinRequest(table::FieldReader& in);
    void OnJoinAnswer(table::FieldReader& in);
    void OnScoreRow(table::FieldReader& in);
    // A seat of seats 2..4 goes back to its computer player (name, panel, picture flag, repaints).
    void SeatBackToComputer(int seat);
    // A watcher still plays out queued calls or cards of the deal on the table: a new deal's
    // header waits for them.
    bool WatcherDealPending() const;
    int m_HeaderHolds = 0;       // how often the waiting header was put back
    bool m_DealRefused = false;  // a dealt card was bad: the rest of that deal is not taken
    // The table state for a watcher: written whole, read into a staging copy, applied whole.
    std::string TableState() const;
    bool StageTableState(table::StateItems& items, std::string& why) override;
    void ClearTableForState() override;
    void ApplyStagedState() override;
    void RefuseTableState(const std::string& why) override;
    std::shared_ptr<BridgeStagedState> m_Staged;
    // ---- end online
};
