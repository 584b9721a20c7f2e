#pragma once
// Sergeant Major (3-5-8): three seats each for himself, 16 cards each and a talon of four, trick
// quotas 8 (dealer), 3 (next seat) and 5 that rotate with the dealer, the dealer's trump
// announcement and talon exchange, card draws between deals, games of 9 or 15 deals or to 21.
//
// Card codes: suit * 100 + rank 2..14 (suits 1 clubs, 2 diamonds, 3 hearts, 4 spades); once the
// contract is a suit its cards are re-coded 1000 + rank, so every trump beats every plain card.
// Slots: 1..16 seat 1 (bottom), 17..32 seat 2 (right), 33..48 seat 3 (top), 49..52 the talon,
// 53..55 the trick cards of seats 1..3 (pictures and positions only). A seat's live cards fill
// the front of its block, sorted ascending.
//
// Landed names for the view-facing state of CMain: m_Phase, m_SeatOnTurn, m_Moving, m_Online,
// m_TableCreator (host), m_Watching, m_SeatPerson[2..3] (a remote person holds the seat), m_Name,
// m_Title, m_Pause (the pause notice), m_OpenCards, m_MoveItem (the moving slot), m_ItemPos (the
// current point of every slot), m_CardPicture (0 the back, 1..52 the faces), m_NamePos,
// m_ArrowPos (trick piles), m_BalloonPos (chat lines), m_TurnCountdown / m_TurnLimit,
// m_TimeoutCount / m_TimeoutLimit, m_AutoRelease, m_ChatText, m_ShowInfo (the player panel).
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "dialogs/BlatoGetCards.h"
#include "dialogs/DlgORezultat.h"
#include "dialogs/DlgObiaviavaneBla.h"
#include "dialogs/DlgRezultatBlato.h"
#include "games/GameHost.h"
#include "games/table/GameEnd.h"
#include "games/table/Index.h"
#include "games/table/Messages.h"
#include "games/table/SeatClock.h"
#include "games/table/Seating.h"
#include "games/table/TableState.h"
#include "view/GameEntry.h"

class CDialog;
class CGameHost;

namespace blato {
constexpr int kSlots = 56;      // 0 the deck, 1..52 cards, 53..55 the trick
constexpr int kSeats = 4;       // 0 unused, seats 1..3
constexpr int kSuits = 5;       // 0 unused, suits 1..4
constexpr int kChoices = 6;     // announcement codes 0 Pass, 1..4 a trump suit, 5 no trumps
constexpr int kNoTrumps = 5;
constexpr int kTalon = 49;      // first talon slot
constexpr int kFirstTrickSlot = 53;
inline int NextSeat(int seat) { return seat % 3 + 1; }
// Host seat x as seen by the client at host seat t.
inline int SeenFrom(int x, int t) { return (((x - t) % 3) + 3) % 3 + 1; }
// A plain code 102..414 with rank 2..14.
inline bool IsPlainCard(int code) { return code / 100 >= 1 && code / 100 <= 4 && code % 100 >= 2 && code % 100 <= 14; }
// Tricks each seat must take with this dealer: 8 the dealer, 3 the next seat, 5 the third.
int Quota(int dealer, int seat);
} // namespace blato

class CBlato : public CGameEntry,
               public CGameHost::HoverAreas,
               public table::MessageGame,
               public table::TableStateGame,
               public table::DealEndGame,
               public table::WaitingSeats,
               public table::SeatClockGame {
public:
    explicit CBlato(int gameLength = 15);
    ~CBlato() override;

    // ---- members (construction order) ---------------------------------------------------------
    CGameHost* m_pView = nullptr;
    int m_GameLength = 15;                 // 9 or 15 deals, or 21: to 21 points
    int m_DealNumber = 0;
    bool m_Local = false;
    bool m_WatchersPresent = false;
    bool m_Dealing = false;
    bool m_StartReported = false;
    bool m_DealResultOpen = false;
    bool m_MatchResultOpen = false;
    std::array<bool, blato::kSeats> m_SeatReady{};
    std::array<bool, blato::kSeats> m_SeatTakeover{};
    std::array<std::string, blato::kSeats> m_SavedName;
    std::array<std::string, blato::kSeats> m_TakeoverName;
    int m_TricksPlayed = 0;
    std::array<int, 53> m_Hand{};
    int m_Dealer = 0;
    int m_TrickLeader = 0;
    int m_Contract = 0;
    std::array<int, blato::kSeats> m_TableCard{};
    int m_LedCard = 0, m_SecondCard = 0, m_ThirdCard = 0;
    int m_TrickWinner = 0;
    std::array<int, 17> m_TrickWinnerHistory{};
    bool m_PauseUsed = false;
    CRect m_PauseButtonRect{676, 478, 700, 498};
    int m_DeckImage = 3;
    std::array<CPicture*, blato::kSlots> m_SlotPicture{};
    std::array<CPoint, blato::kSlots> m_HomePos{};
    std::array<CPoint, blato::kSeats> m_BidLabelPos{}, m_QuotaLabelPos{};
    std::array<int, blato::kSeats> m_Quota{};
    std::array<int, blato::kSeats> m_Balance{};
    std::array<int, blato::kSeats> m_PrevBalance{};
    CDlgObiaviavaneBla m_AnnounceDlg;
    CBlatoGetCards m_GetCardsDlg;
    CDlgORezultat m_MatchResultDlg;
    CDlgRezultatBlato m_DealResultDlg;
    bool m_AnnounceDlgShown = false;
    int m_BidStep = 0;
    std::array<std::array<bool, blato::kChoices>, blato::kSeats> m_AnnounceUsed{};
    // [taker][suit][giver]
    using DrawPlan = std::array<std::array<int, blato::kSeats>, blato::kSuits>;
    std::array<DrawPlan, blato::kSeats> m_DrawRequest{};
    std::array<bool, blato::kSeats> m_DrawRequestsKnown{};
    bool m_AnnouncePending = false;
    int m_Announcement = -1;  // -1 before the game's first announcement
    bool m_TalonExchangeReceived = false;
    bool m_DrawBusy = false;
    bool m_GetCardsDlgShown = false;
    std::array<CPicture, 3> m_ButtonBitmap;  // START: normal, hover, pressed
    CPoint m_ButtonPos{312, 387};
    int m_ButtonState = 0;
    bool m_ButtonHeld = false;
    bool m_ExchangeButtonActive = false;
    int m_SelectedTalonSlot = 0;
    std::array<int, 5> m_DealtTalon{};      // 1..4: the talon as seat 1's exchange began
    std::array<CRect, 5> m_TalonRect{};     // 1..4
    std::array<CRect, 17> m_HandRect{};     // 1..16
    // The dealer's talon exchange: pairs 0..3 of (card given from the hand, talon card taken).
    std::array<std::pair<int, int>, 4> m_Exchange{};
    // Exchange messages (given, taken) that came while the contract they are coded in still waited
    // in the queue: taken once it is applied.
    std::vector<std::pair<std::string, std::string>> m_PendingExchange;
    std::array<std::array<bool, blato::kSuits>, blato::kSeats> m_SeatVoid{};
    // The draw log: per suit the cards that changed hands in this deal's draws with their new
    // holders (plain codes), until they are played; it grows as the draws need.
    struct HeldCard {
        int card = 0;
        int seat = 0;
    };
    std::array<std::vector<HeldCard>, blato::kSuits> m_SuitCards{};
    std::array<int, blato::kSuits> m_SuitCardCount{};

    // How the modal dialogs and boxes run: DoModal unless a test answers them itself.
    std::function<int(CDialog& dialog)> m_RunDialog;
    // The information, question and "New Game" boxes; a test answers them (IDOK / IDYES / IDNO).
    std::function<int(const std::string& text, bool question)> m_RunBox;
    // Every move the game makes, one line each, when set (the tests' transcripts).
    std::function<void(const std::string& line)> m_Log;
    // The local game declined a new game: the view's game selection is due (set by EndDeal).
    bool m_SelectGamePending = false;

    // ---- object, start, deal, pictures (Blato.cpp) ----------------------------------------------
    void SetView(CGameHost* view) override;
    void StartLocalGame() override;
    void StartOnline(bool host) override;
    void InitGame();
    void NewDeal(bool redeal);
    // The host deals (again after a Pass, when `redeal`), sends the deal and repaints the table.
    void HostDeal(bool redeal);
    void Shuffle();
    void DealPictures(bool afterContract);
    void LoadCardImages() override;
    std::string GetGameLengthText() const;
    std::string BaseTitle() const;
    int FindCardSlot(int code, int seat) const;
    // The face picture of the code under the current contract (trump codes too); nothing for any
    // other code or without a contract.
    void SetCardPicture(int code, int slot);
    void AssignCardPictures(bool trumpCoded);
    int RunDialog(CDialog& dialog);
    int RunBox(const std::string& text, bool question) override;
    void Log(const std::string& line) const;
    void SetTimer(unsigned timer);
    void Invalidate(const CRect& r, bool erase);
    void InvalidateAll(bool erase);
    void DrawNow();
    void AddInfoRow(const std::string& name, const std::string& text);
    void AddInfoSeparator();
    std::string ViewGameId() const;

    // ---- drawing (BlatoDraw.cpp) ------------------------------------------------------------------
    void Draw(CDC* dc) override;
    void DrawScoring(CDC* dc);
    void DrawBalances(CDC* dc);
    void DrawTurnCountdown(CDC* dc);
    void DrawBalloon(CDC* dc, CPoint at, const std::string& text);
    void DrawAnnouncementBalloon(CDC* dc, int seat, int code);
    void DrawQuotaBalloons(CDC* dc);
    // A person is at the table besides this client's user (the turn clock runs).
    bool PersonInvolved() const;

    // ---- flow (BlatoFlow.cpp) ---------------------------------------------------------------------
    void GameFlowStep() override;
    unsigned StepsWithWork() const override;
    void TurnClockTick() override;
    int NextCardToDeal();
    int TrickWinner();
    // Who takes the three cards on the table, the trick not counted yet.
    int TrickTaker() const;
    // The host's clock of the persons' seats: a card on turn, and every wait of the host for a
    // person's word (the dealer's announcement and talon exchange, a taker's draws, a ready).
    table::SeatClock m_SeatClock;
    int CountedSeat() const;
    // The seconds the counted wait's boxes give the person.
    int CountedLimit() const;
    const char* ClockComponent() const override { return "blato"; }
    void TimeOutSeat(int seat, int count) override;
    void RemoveSeat(int seat) override;
    // The cards played in this deal so far: a time-out card is for the turn it names alone.
    int CardsPlayed() const;
    void SortHands(int mode);
    int ToTrumpCode(int code) const;
    void InvalidateBalances();
    // The dealing order for the dealer: 52 slots.
    std::array<int, 52> DealOrder() const;

    // ---- announcement (BlatoAnnounce.cpp) ---------------------------------------------------------
    void BiddingStep() override;
    void ShowAnnouncement(int seat, int code);
    void InvalidateDealerLabel();
    void ContractTitle(int seat, int code);
    void LocalAnnouncement();
    void HostAnnouncement();
    void ClientAnnouncement();
    // Seat 1's announcement by the dialog: its code 0..5.
    int AskAnnouncement();
    // Seat 1 deals: its announcement asked, entered, sent and shown; -1 when the deal moved on
    // while the box was open.
    int EnterOwnAnnouncement();
    // The dealer's talon exchange (made here, or as received), the hand sorted and the play begun.
    void ExchangeTalonAndPlay(bool here);
    void ApplyQueuedAnnouncement(int dealer);
    void TalonPhase();
    void StartTalonExchange();
    void Redeal();

    // ---- card draws between deals (BlatoDraws.cpp) ------------------------------------------------
    void CollectDrawRequests();
    void ExecuteDrawRequestsOnline();
    void SendDrawRequests(int seat);
    void ExecuteDrawRequests();
    bool DrawOneCard(int taker, int giver, int suit);
    void ChooseDrawRequests(int seat, DrawPlan& plan, int contract);
    void ShowCardsDrawnFromYou();
    std::string DrawNoticeText() const;
    // Seat 1's cards per suit 1..4 (a trump counts in the contract suit).
    std::array<int, blato::kSuits> SuitCounts(int seat) const;

    // ---- talon exchange of a computer or remote dealer (BlatoTalon.cpp) --------------------------
    void ExchangeWithTalon(int seat, int contract, bool choose);
    // The keep values of the dealer's 16 slots then the four talon slots (entries 0..19).
    std::array<int, 20> KeepValues(int seat, int contract) const;

    // ---- card play and input (BlatoPlay.cpp) ------------------------------------------------------
    void PlayStep() override;
    // Online: the seat on turn's queued card, when the table is ready for it.
    void PlayQueuedCard();
    // The oldest received card for the seat on turn, taken only from the client that moves it.
    void PlayQueuedEntry(int seat);
    // The host's time-out card for a person's seat ("w": seat, cards played, card), queued in the
    // server's order with the seats' own cards.
    void ReceiveTimeOut();
    // A queued time-out card for `seat` on turn: why it is refused, or "" with `slot` set.
    std::string RefusedTimeOut(int seat, const std::string& entry, int& slot) const;
    // This player's own seat on turn: the host's time-out card for it, if one came (true: taken).
    bool TakeOwnTimeOut();
    // Why a move from the sender in `senderField` is not taken for `seat` ("" when it is).
    std::string SenderRefused(const std::string& senderField, int seat) const;
    bool IsComputerSeat(int seat) const;
    // The own move (or the host's computer's): the cards queued before it were sent out of turn.
    void DropEarlyMoves();
    // A person's own card on its way through the server, which sends it back at its place among
    // everybody's; the table as it was before it. Should the host's time-out card for this seat
    // come first, everybody else takes that one and refuses the own card: so does this client, back
    // on the table before its own card. A trick with the own card waits for it to be back.
    struct OwnCardOnItsWay {
        int turn = 0, card = 0;
        std::array<int, 53> hand{};
        std::array<CPicture*, blato::kSlots> picture{};
        std::array<CPoint, 136> itemPos{};
        std::array<int, blato::kSeats> table{};
        int led = 0, second = 0, third = 0, onTurn = 0;
    };
    std::optional<OwnCardOnItsWay> m_OwnCard;
    int m_CrossedOwnCard = 0; // the own card that came after the host's time-out card, when it comes back
    bool OwnCardOnItsWayHere() const { return m_OwnCard.has_value(); }
    void CopyTable(OwnCardOnItsWay& copy, bool back);
    void KeepTableBeforeOwnCard(int card);
    // The own card came back ("f" from seat 1 at a person's client).
    void OwnCardCameBack(int card);
    // The host's time-out card for this seat at `turn` came before the own card: the table goes
    // back to before it; true when it did.
    bool TakeBackCrossedOwnCard(int turn);
    bool IsValidCard(int slot) const override;
    // The hand over seat 1's legal cards and over the unused pause button.
    CGameHost::HoverCursor HoverAt(CPoint p) override;
    void PlayCard(int slot);
    void PlayOwnCard(int slot);
    void ComputerPlayCard(int seat);
    void PlayReceivedCard(int card, int seat);
    bool CheckReceivedCard(int slot, int seat);
    void RemoveCardFromHand(int slot);
    void AutoReleaseCard();
    void PlayFirstValidCard();
    void OnLButtonDown(CPoint p) override;
    void OnLButtonUp(CPoint p) override;
    void OnMouseMove(CPoint p) override;
    void OnRButtonDown(CPoint p) override;
    CPoint HandSlotTopLeft(int slot) const override;
    void PutIntoTrick(int slot);
    void RepaintSeat(int seat);
    void SeatOneTurnOnline();
    void EndSeatOneExchange();
    // The rules of play for any seat's card (turn and phase aside).
    bool FollowsSuit(int seat, int slot) const;
    int FirstLegalSlot(int seat) const;
    static int SuitOf(int code);

    // ---- gathering and scoring (BlatoScoring.cpp) -------------------------------------------------
    void GatherStep() override;
    void EndTrick();
    void ShowDealResult();
    void EndDeal();
    bool IsGameOver() const;
    int GetPlace() const;
    void SendScoreHistory(int seat) override;
    void SendUsedAnnouncements(int seat);
    // The kit's end of a deal and of a game (WinnerText, RunBox and SendScoreHistory serve too).
    void SendTableText(const std::string& text) override { SendGame(text); }
    bool StartMarkDue() const override;
    void SetStartMarkSent() override { m_StartReported = true; }
    void BookDeal() override;
    std::string ScoreLine() const override;
    void ShowScoredDeal() override;
    bool GameOver() override { return IsGameOver(); }
    void DealGoesOn() override;
    std::string StatisticsKey() const override;
    std::string StatisticsLine(std::int64_t utcSeconds) const override { return StatisticsRecord(utcSeconds); }
    std::string WinnerMark(bool won) const override { return IntToStr(GetPlace()); }
    void OnGameOver(bool won) override;
    std::string ZeroScoreLine() const override { return "0 : 0 : 0"; }
    void OnRetire(bool online) override;
    void RestartMatch() override { ResetGame(); }
    // The kit's seating of the persons waiting for seats 2 and 3.
    int LastWaitingSeat() const override { return 3; }
    bool IsWaiting(int seat) const override { return m_SeatTakeover[static_cast<std::size_t>(seat)]; }
    std::string WaitingName(int seat) const override { return m_TakeoverName[static_cast<std::size_t>(seat)]; }
    void ClearWaiting(int seat) override {
        m_SeatTakeover[static_cast<std::size_t>(seat)] = false;
        m_TakeoverName[static_cast<std::size_t>(seat)].clear();
    }
    void SetSeatReady(int seat, bool ready) override { m_SeatReady[static_cast<std::size_t>(seat)] = ready; }
    void ResetGame();
    void InvalidateScoreLine();
    void ShowScoreSheet() override;
    std::string StatisticsRecord(std::int64_t localSeconds) const;
    std::string WinnerText(bool& won) const override;
    int Total(int seat) const;
    void RecordDeal();
    // Seeds the computer-play memory from the dealt hands.
    void RememberDealtCards();

    // ---- online messages (BlatoOnline.cpp) --------------------------------------------------------
    void SendGame(const std::string& text);
    void ReportToServer(const std::string& text);
    void SendSeatMessages() override;
    void SendDealMessages() override;
    void SendHands() override;
    void SendTableMessage(int seat);
    void InvalidateNameAreas();
    bool OnGameMessage(std::string letter) override;
    bool KnowsGameMessage(const std::string& letter) const override;
    // The kit's message frame: the letters, the report words, each letter taken.
    std::span<const table::Letter> GameLetters() const override;
    bool HostsTable() const override { return m_TableCreator; }
    bool WatchesTable() const override { return m_Watching; }
    std::string ReportTag() const override { return "Blato "; }
    std::string MissedTag() const override { return "bla"; }
    void ReportGameMessage(const std::string& text) override { ReportToServer(text); }
    void OnLetter(char letter, table::FieldReader& in) override;
    void SetSeatPerson(int seat, bool person) override;
    void CopySeatNames() override;
    // A received field, whole (an over-long one is refused, never cut into the next).
    std::optional<std::string> ReadField(std::size_t maxLength);
    static std::optional<int> WholeNumber(const std::string& s, int lo, int hi);
    static bool IsCardCode(int code);
    void OnSeatName();
    void OnDealer();
    void OnDealtCard();
    void OnExchangePair();
    void TakeExchangePair(const std::string& given, const std::string& taken);
    // The dealer's exchange that came before its hand was final (the contract still queued, or
    // the draws not yet made here), taken now.
    void TakePendingExchange();
    void OnPlayerLeft();
    void OnTakeoverRequest();
    void OnTakeoverAnswer();
    void OnScoreRow();
    void OnDrawRequest();
    void SeatBecomesComputer(int seat);
    void ComputerTakesDraws(int seat);
    void CloseInfoPanel(int seat);
    int m_DealtCards = 0;  // cards received for the deal under way

    // ---- table state for watchers (BlatoState.cpp) ----------------------------------------------
    void SendTableState(int n);
    void ApplyTableState(const std::string& record);
    std::string TableStateRecord() const;
    // The kit's table-state frame: the record read into m_Staged, then applied.
    struct StagedState {
        std::string names[4];
        int phase = 0, contract = 0, tricks = 0, deals = 0, onTurn = 0, leader = 0, dealer = 0;
        std::array<int, 4> table{};
        int led = 0, second = 0, third = 0, winner = 0, moving = 0, bidStep = 0;
        std::array<int, 4> prev{}, balance{};
        bool dealing = false, cardMoving = false, pending = false, received = false;
        std::array<bool, 4> known{};
        std::array<int, 53> hand{};
        std::array<CPoint, 53> pos{};
        std::vector<std::array<int, 3>> rows;
    };
    StagedState m_Staged;
    bool StageTableState(table::StateItems& items, std::string& why) override;
    void ClearTableForState() override;
    void ApplyStagedState() override;
    void RefuseTableState(const std::string& why) override;

    // ---- computer card choice and announcement (BlatoComputer.cpp) -------------------------------
    int ComputerCardTrumps(int seat, int contract);
    int ComputerCardNoTrumps(int seat);
    int ChooseAnnouncement(int seat);
    // The scores the announcement compares for the seat: Pass, the four suits, no trumps.
    std::array<int, blato::kChoices> AnnouncementScores(int seat) const;
    // (computer block)
    // The card, suit * 100 + rank (a trump too), that the seat throws when it cannot follow
    // under `trump` (1..4, or 5 for none); 0 when the seat holds no card.
    int ChooseDiscardCard(int seat, int trump) const;
    // How much the seat wants to keep its cards of the suit (1..4) under `trump`: the discard
    // throws the lowest card of the suit that scores least.
    int DiscardKeepScore(int seat, int trump, int suit) const;
    // (end computer block)
};
