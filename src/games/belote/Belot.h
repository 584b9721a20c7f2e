#pragma once
// The Belote core shared by the games for two, three and four players: hands and slots, the cards
// on the table, the contract and the auction, announcements and Belotes, pictures, drawing, the
// seat and deal messages, the hand queries and the computer's card rules.
//
// Card codes (one int per card), suits 1 clubs, 2 diamonds, 3 hearts, 4 spades:
//  - deal code, until the contract is known: suit * 10 + index, 7 8 9 10 J Q K A = 1..8;
//  - contract code: plain suits suit * 10 + index in 7 8 9 J Q K 10 A; the trump suit 100 + index
//    in 7 8 Q K 10 A 9 J; no trumps all plain; all trumps every suit suit * 10 + trump index;
//  - played-cards code: suit * 10 + plain index whatever the contract.
// Seat p owns hand slots 8p-7 .. 8p; slots 33..36 name the table cards of seats 1..4 (pictures
// and positions only). A hand stays packed from its first slot.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/Announcement.h"
#include "dialogs/DlgNaddavane.h"
#include "dialogs/DlgORezultat.h"
#include "games/GameHost.h"
#include "games/table/TableKit.h"
#include "view/GameEntry.h"

class CGameHost;
class CDlgRezultatBase;

namespace belot {
constexpr int kSlots = 37;  // 0 unused, 1..32 hand slots, 33..36 table cards
constexpr int kSeats = 5;   // 0 unused, seats 1..4
constexpr int kSuits = 5;   // 0 unused, suits 1..4
// Bid codes.
enum Bid { kPass = 0, kClubs = 1, kDiamonds, kHearts, kSpades, kNoTrumps = 5, kAllTrumps = 6, kDouble = 7, kRedouble = 8 };

// Deal code -> contract code under `contract` (0 for a code that is not one of the 32 cards;
// a contract outside 1..6 leaves a valid code as it is).
int RecodeDealCard(int dealCode, int contract);
// Contract code -> played-cards code (suit * 10 + plain index); 0 for an invalid code.
int PlainCode(int contractCode, int contract);
// Card picture number (suit * 100 + rank 7..14) of a deal code / a contract code; 0 when invalid.
int DealCodeRank(int dealCode);
int ContractCodeSuit(int code, int contract);
int ContractCodeRank(int code, int contract);
// Non-negative seat rotation: host seat x as the client at host seat r numbers it (n seats).
inline int RotateSeat(int x, int r, int n) { return n <= 0 ? 0 : (((x - r) % n) + n) % n + 1; }
// The profile section of the table options.
inline constexpr const char* kOptions = "Options";
// A seat of the four-seat table.
constexpr bool IsSeat(int seat) {
    return seat >= 1 && seat <= 4;
}
// The suit group of a contract code: 1..4 plain, 10 the trumps of a suit contract, 0 none.
constexpr int Group(int code) {
    if (code > 100 && code <= 108) return 10;
    if (code > 10 && code < 49 && code % 10 != 0 && code % 10 != 9) return code / 10;
    return 0;
}
// An announcement code of a sequence (a run of three to five).
constexpr bool IsRun(int code) {
    return code > 0 && code < 30;
}
// The clock of the two- and three-seat tables.
inline const CRect kClockArea(628, 475, 780, 505);
} // namespace belot

class CBelot : public CGameEntry,
               public table::MessageGame,
               public table::TableStateGame,
               public table::DealEndGame,
               public table::WaitingSeats,
               public table::SeatClockGame {
public:
    // The table's seat count (2, 3 or 4) fixes the hand slots, the played cards and the seat ranges
    // of what it reads; unlike m_PlayerCount nothing outside the game changes it.
    explicit CBelot(int tableSeats = 4);
    ~CBelot() override;
    const int m_TableSeats;
    // The hand cards of one deal: eight a seat.
    int DealtCards() const { return 8 * m_TableSeats; }
    // The timer steps that have work now (the two-, three- and four-seat steps alike).
    unsigned StepsWithWork() const override;

    // ---- state shared by the three games (construction order) ----------------------------------
    // The view-facing members live in CMain: m_PlayerCount (players), m_Phase, m_SeatOnTurn (seat
    // on turn), m_Moving, m_Online, m_Watching, m_TableCreator (host), m_SeatPerson[2..4] (a remote
    // person holds the seat), m_Name, m_Title, m_TurnCountdown / m_TurnLimit, m_MoveItem,
    // m_ItemPos (positions of slots 1..36; 0 is the deck), m_CardPicture (0 the back, 1..32 faces),
    // m_TimeoutCount / m_TimeoutLimit, m_AutoRelease, m_NamePos, m_ArrowPos, m_BalloonPos (chat
    // lines), m_Voice, m_SoundOn, m_Stereo, m_Sound, m_ChatText, m_Pause, m_ShowInfo (name hover).
    bool m_LocalGame = false;
    bool m_Watchers = false;                  // watchers are at the table
    std::array<bool, belot::kSeats> m_SeatWaiting{};  // a person accepted for this computer seat
    std::array<std::string, belot::kSeats> m_WaitingName;
    std::array<std::string, belot::kSeats> m_StartName; // who first held the seat in this game
    std::array<bool, belot::kSeats> m_SeatReady{};
    bool m_DealFirstPending = false;
    bool m_DealRestPending = false;
    bool m_NoTrick1 = true, m_NoTrick2 = true, m_NoTrick3 = true;
    int m_Trick = 0;
    std::array<int, 33> m_Hand{};             // 1..32
    int m_Leader = 0;
    int m_FirstPlayer = 0;
    int m_Contract = 0;
    int m_DoubledBy = 0;
    int m_RedoubledBy = 0;
    int m_DeclarerSeat = 0;                   // who bid the standing contract
    std::array<int, belot::kSeats> m_TableCard{};
    int m_LedCard = 0, m_TrickCard2 = 0, m_TrickCard3 = 0, m_TrickCard4 = 0;
    int m_TrickWinner = 0;
    std::array<int, 9> m_TrickWinnerOf{};     // 1..8
    std::array<int, 33> m_PlayedCards{};      // 1..32, played-cards code
    std::array<std::array<bool, 9>, belot::kSeats> m_BidMade{};      // [seat][bid 1..8]
    std::array<std::array<bool, belot::kSuits>, belot::kSeats> m_SuitShown{}; // CalledSuit
    std::array<std::array<bool, belot::kSuits>, belot::kSeats> m_KnownVoid{};
    std::array<std::array<int, belot::kSuits>, belot::kSeats> m_InitialSuitCount{};
    std::array<int, belot::kSeats> m_LeadPlan{};  // the per-seat int of the computer play
    int m_DeckLayers = 3;
    bool m_FirstCardSent = false;
    bool m_ResultListOpen = false;
    bool m_DealResultOpen = false;
    // Deals begun at this table, and the one being scored: the host may begin the next deal while a
    // slower player still has this deal's results open, and that deal then owns the table.
    int m_DealSerial = 0;
    int m_ScoredDeal = 0;
    void BeginScoring() { m_ScoredDeal = m_DealSerial; }
    bool DealSuperseded() const { return m_ScoredDeal != m_DealSerial; }
    bool m_PauseUsed = false;
    CRect m_PauseButton{676, 462, 700, 482};
    std::array<CPicture*, belot::kSlots> m_SlotPicture{};
    std::array<CPoint, belot::kSlots> m_HomePos{}; // where each slot's card rests

    std::array<std::array<int, 2>, belot::kSeats> m_Belote{};   // [s][0] count, [s][1] label shown
    std::array<std::array<int, 2>, belot::kSeats> m_Announce{}; // two announcement codes per seat
    std::array<CPoint, belot::kSeats> m_BeloteLabelPos{};
    std::array<std::array<CPoint, 2>, belot::kSeats> m_AnnounceLabelPos{};
    int m_Passes = 0;
    int m_Bidder = 0;                          // 0 while the local bidding box is open
    CGameHost* m_pView = nullptr;
    CDlgNaddavane m_DlgBidding;
    CAnnouncement m_DlgAnnounce;
    std::array<unsigned, 8> m_TrickBelote{}; // per trick, the seats (bits) whose Belote stands
    std::array<std::array<bool, 2>, belot::kSeats> m_AnnounceShown{};
    CDlgORezultat m_DlgResult;
    int m_CarriedPoints = 0;
    std::array<int, 3> m_Booked{}; // the results of the deal being booked

    // ---- construction, start, deal (Belot.cpp) ---------------------------------------------------
    void SetView(CGameHost* view) override;
    void StartLocalGame() override;
    void StartOnline(bool host) override;
    // The host has sent a new table's opening: its first deal starts at the next tick.
    void SetDealFlag() override {
        m_DealFlag = true;
        m_DealFirstPending = true;
    }
    // Positions, names and sheet of the game's table, before its first deal: the game's own.
    virtual void SetupGame() {}
    void InitGame();
    void ResetDeal();
    // A new deal's table: the hands empty, items 0..lastItem and the deck's home at `deckPos`, no
    // card on the table, no Belote label, no trick taker and no contract.
    void ClearTableForDeal(CPoint deckPos, int lastItem);
    // The end of a new deal's set-up: the result boxes count as closed, an online player tells
    // the server ("$|y"), and each seat's first name is kept.
    void FinishDealSetup();
    void RemoveCard(int slot);
    // Shuffles and deals the next deal (or waits for the host's cards): the game's own.
    virtual void NewDeal() {}
    // Books a played card (slot 1..DealtCards()) in the first free place of m_PlayedCards.
    void RecordPlayedCard(int slot);
    // The game's base window title ("Morvanti Games: <version> Belote ").
    std::string BaseTitle() const;
    // The window title's game text for the standing contract, double or redouble ("A game of Heart
    // declared by ..."; the Turkish word order), and its use after a bid and at a language change.
    std::string ContractPhrase() const;
    void ShowContractTitle();
    void ApplyLanguageTexts() override;
    // (core block: further members of Belot.cpp)
    // This client shuffles and deals: a local game, or the host of an online table.
    bool DealsHere() const;
    // The seat that bid the standing contract: the seat flagged for it in this deal, else
    // m_DeclarerSeat, else seat 1.
    int ContractSeat() const;
    // (end core block)

    // ---- what the two- and four-player steps share (BelotSteps.cpp) ------------------------------
    // (flow2 shared block)
    // Kills and sets again the view's timer 2, 3 or 4 at its speed setting, read now.
    void RearmTimer(unsigned timer);
    // This object is still the view's current game (always true without a view).
    bool IsCurrentGame() const;
    // How the deal result, the match sheet and the end-of-game boxes are run: DoModal unless a
    // test answers them itself. Returns the dialog's result.
    std::function<int(CDialog& dialog)> m_RunDialog;
    int RunDialog(CDialog& dialog);
    // Sees every bid as the auction enters it, so that a test can write a game down whole.
    std::function<void(int seat, int bid)> m_OnBid;
    // Card points of one card in contract code under the contract (0 for no card).
    static int CardPoints(int code, int contract);
    // Sorts `count` slots from `first` by ascending code, empty slots behind, pictures along.
    void SortHandSlots(int first, int count);
    static constexpr int kGameTarget = 151;
    // (end flow2 shared block)

    // ---- what the tables' presses, cards, play step and clock share (BelotTable.cpp) -----------
    // The view's device context in table units; null without a view or a context.
    std::unique_ptr<CDC> TableDC();
    // The rules of play for a seat's card in its hand slot, turn and phase left aside: the game's own.
    virtual bool IsCardAllowedFor(int seat, int slot) const { return false; }
    // The seat's first slot that the rules allow, 0 when none.
    int FirstAllowedSlot(int seat) const;
    // Seat 1 may play the card of its slot now.
    bool IsValidCard(int slot) const;
    // Only a forced card goes by itself: the slot's card is the one card seat 1 may play now.
    bool IsForcedCard(int slot) const;
    // The slot 1..8 of seat 1 holding the card, 0 for none.
    int OwnSlotOf(int card) const;
    // A press online clears the chat balloons (down to `balloonDrop` below their line) and opens
    // the user page of a name shown with its hint.
    void PressBalloonsAndNames(int balloonDrop);
    // The pause button, pressed by seat 1 on turn while another person is at the table: the turn
    // clock gets three minutes, once a match, and the table is told.
    void PressPauseButton(CPoint p, bool erase);
    // The slot 1..8 under the point whose card seat 1 may play now, 0 when none.
    int PressedHandSlot(CPoint p) const;
    // The first card of a match played online is announced once ("L").
    void SendFirstCardMark();
    // Seat 1's card of the slot played at a local table or sent from an online one: the game's own.
    virtual void PlayOwnCard(int slot) {}
    // A left press on the table: the balloons and name pages, the pause button (its repaint
    // erased where `pauseErase`), then seat 1's card under the point.
    void PressTable(CPoint p, int balloonDrop, bool pauseErase);
    // A watcher's right press on a computer's name leaves the table.
    void OnRButtonDown(CPoint p) override;
    CPoint HandSlotTopLeft(int slot) const override;
    void InvalidateHand(int seat);
    // A person plays or watches at another seat online, or a waiting one takes it over.
    bool OthersAtTable() const;
    // A Belote card of seat 1: the player is asked whether he declares it (sent online); a watcher
    // shows the Belote `onTurn` declared in this trick.
    void AskBeloteAtCard(int card, int trick, int onTurn, CDC* dc);
    // A bid of the seat shown by its label and said by its voice from `side`.
    void ShowBidLabel(int seat, int code, const std::string& side);
    // Timer 7 online: the turn clock counts down, warns at five seconds and times out the bidding
    // box and the deal's result boxes (`dealResult` first).
    void RunTurnClock(CDlgRezultatBase& dealResult);
    // Online, the host deals again once every other seat is ready (a person's seat then waits to
    // say so again).
    void DealAgainWhenReady();
    // The host's clock of the persons' seats: the seat whose bid or card the table waits for, or
    // between deals the first whose ready has not come (0: none), and the seconds its person has.
    table::SeatClock m_SeatClock;
    // The seats whose pause the host's clock has given them in this match.
    std::array<bool, belot::kSeats> m_PauseCounted{};
    int CountedSeat() const;
    int CountedLimit() const;
    // One second of the host's clock (timer 7).
    void HostClockTick();
    // The seat's time-out bid or card as its own program makes it ("$|T|seat|0", "$|U|seat|n"),
    // empty when the seat has none to make now.
    std::string TimeOutMoveText(int seat) const;
    // Sent through the server's order, taken when it comes back: the seat's own move may come first.
    const char* ClockComponent() const override { return "belote"; }
    void TimeOutSeat(int seat, int count) override;
    void RemoveSeat(int seat) override;
    // The host's time-out bid ("w") or card ("x") for a person's seat, as any receiver gets it.
    void OnTimedMove(bool bid);
    // Seat 1's card played for it when its turn clock ran out, and its forced card released: the
    // game's own.
    virtual void PlayOnTimeout() {}
    virtual void AutoReleaseCard() {}
    // Seat 1 on turn at its card: the clock run out plays for it (or, once too often, leaves the
    // table); automatic release plays a forced card.
    void TimeOwnCard();
    // A card received for the seat on turn: the host's copy of a person's card, a player's copy of
    // another seat's card, a watcher's copy of seat 1's card.
    enum class CardSource { Host, Player, Watcher };
    // The game's own: the computer's card for a seat, and a received card taken.
    virtual void ComputerPlayCard(int seat) {}
    virtual void TakeRemoteCard(CardSource form) {}
    // The timer-3 play step at three and four: the computers' cards (after which all their hands
    // are repainted where `repaintAllHands`, else the one that played), the received cards, seat
    // 1's forced card and its clock.
    void RunPlayStep(bool repaintAllHands);
    // The slot of a card received for the seat (the text "1".."8" of its hand), held to the rules
    // of play where a person plays it; 0 (reported) when refused.
    int CheckReceivedCard(int seat, const std::string& text, bool fromHost, bool person);
    // A received card of the seat goes onto the table: booked, its picture and place taken over,
    // a Belote in it shown. Returns the card.
    int PlaceReceivedCard(int seat, int slot, CDC* dc);
    // As a trick is gathered: the first trick's opening mark (`markHeight` high) and announcement
    // labels, and the Belote labels, are repainted.
    void InvalidateTrickLabels(int markHeight, bool erase);
    // The turn arrows (widened by `margin`) and the table cards, at their home places or where
    // they lie now.
    void InvalidateTrickCards(int margin, bool atHome, bool erase);
    // After a gathered trick: once hand slots 1..handSlots are empty the deal is scored and ended
    // (`scoreAndEnd`, which may leave the table); online the deal's held messages then go. The
    // deck at `deckPos` is repainted (erased in a local game where `eraseLocal`).
    void EndDealWhenHandsEmpty(int handSlots, CPoint deckPos, bool eraseLocal, const std::function<void()>& scoreAndEnd);

    // ---- the match sheet and the end of a deal (BelotSheet.cpp) -----------------------------------
    // The kit's end of a scored deal with the results of seats or pairs 1, 2 and, at three, 3:
    // the first-deal mark, the booking, "X|", the sheet; a deal that ends no game (all below the
    // target, a capot, even totals; the last two say so) goes on to the next deal, else the
    // statistics, the winner and the New Game question.
    table::DealEnd EndScoredDeal(int result1, int result2, int result3);
    // After the end of an online deal the host seats the waiting persons and tells the watchers
    // the last booked deal (unless the host already began the next deal).
    void AfterScoredDeal();
    // The sheet's totals as sent and shown ("t1 : t2", at three "t1 : t2 : t3").
    std::string SheetScore() const;
    void ShowSheetMessage(const std::string& text);
    // A new match: sheet, carried points and pause cleared, the seats' first names kept.
    void ResetMatch();
    void ShowScoreSheet() override;
    // The kit's hooks of the end of a deal and of a game.
    void SendTableText(const std::string& text) override { SendGame(text); }
    bool StartMarkDue() const override;
    void SetStartMarkSent() override { m_FirstCardSent = true; }
    void BookDeal() override;
    std::string ScoreLine() const override { return SheetScore(); }
    void ShowScoredDeal() override;
    bool GameOver() override;
    void DealGoesOn() override;
    std::string StatisticsKey() const override;
    // The statistics entry of a finished game, written at the time given (UTC seconds): the game's own.
    virtual std::string StatisticsText(std::int64_t utcSeconds) const { return {}; }
    std::string StatisticsLine(std::int64_t utcSeconds) const override { return StatisticsText(utcSeconds); }
    // Who won, for the winner box: the game's own (empty: nobody alone).
    std::string WinnerText(bool& won) const override { return {}; }
    void OnGameOver(bool won) override;
    std::string ZeroScoreLine() const override { return m_TableSeats == 3 ? "0 : 0 : 0" : "0 : 0"; }
    int RunBox(const std::string& text, bool question) override;
    void RestartMatch() override { ResetMatch(); }

    // ---- the persons waiting for a seat (BelotSheet.cpp) ----------------------------------------
    // Seats them between deals, through the kit (host only).
    void SeatWaitingPlayers();
    int LastWaitingSeat() const override { return m_TableSeats; }
    bool IsWaiting(int seat) const override { return m_SeatWaiting[static_cast<std::size_t>(seat)]; }
    std::string WaitingName(int seat) const override;
    void ClearWaiting(int seat) override;
    void SetSeatReady(int seat, bool ready) override { m_SeatReady[static_cast<std::size_t>(seat)] = ready; }
    // The score history a new seat gets (seat 2..), and the watchers' last booked deal (seat 1):
    // the game's own.
    void SendScoreHistory(int seat) override {}
    // At two the seat is told alone, the table hears nothing.
    bool AnnouncesSeating() const override { return m_TableSeats != 2; }

    // ---- pictures (BelotPictures.cpp) -------------------------------------------------------------
    void LoadCardImages() override;
    void SetCardPicture(int code, int slot);
    void DealPictures(bool contractKnown);

    // ---- drawing (BelotDraw.cpp) ------------------------------------------------------------------
    void Draw(CDC* dc) override;
    void DrawScoreBox(CDC* dc);
    void DrawTurnClock(CDC* dc);
    // The turn-time bars: in the auction the seat that bids is on turn (0 while seat 1's box is up).
    int TurnTimerSeat() const override {
        return m_Phase == 2 ? (m_Bidder == 0 ? 1 : m_Bidder) : m_SeatOnTurn;
    }
    void DrawFirstPlayerArrow(CDC* dc);
    void DrawBidLabel(CDC* dc, int seat, int code, int index);
    void ShowAnnouncement(int seat, int code, int index, CDC* dc, bool voice);
    void ShowBelote(int seat, CDC* dc, bool voice);
    void InvalidateScoreBox();
    void InvalidateNameAreas();
    // Repaints a rectangle given in table units.
    void InvalidateTable(const CRect& r, bool erase);
    // (draw block)
    // Plays a label's voice from the side of the seat on turn, when sounds are on.
    void PlayLabelVoice(int seat, int number);
    // (end draw block)

    // ---- seat and deal messages (BelotMessages.cpp) ---------------------------------------------
    void SendGame(const std::string& message);
    void SendSeatMessages() override;
    void SendTableMessage(int seat);
    void SendDealMessages() override;
    void ReportToServer(const std::string& text);
    // (messages block)
    // The kit's frame of a received game message: the letters a..v, the same at every seat count
    // but for the fields of "r" and the name of the watcher's state in its report.
    bool OnGameMessage(std::string letter) override;
    bool KnowsGameMessage(const std::string& letter) const override;
    std::span<const table::Letter> GameLetters() const override;
    bool HostsTable() const override { return m_TableCreator; }
    bool WatchesTable() const override { return m_Watching; }
    void ReportGameMessage(const std::string& text) override { ReportToServer(text); }
    std::string MissedTag() const override { return "b" + std::to_string(m_TableSeats); }
    // The shared letters first, then the game's own (OnTableLetter).
    void OnLetter(char letter, table::FieldReader& in) override;
    // A letter of the game's own; the shared ones never reach it.
    virtual void OnTableLetter(char letter) {}
    // A received field taken whole up to its separator (so an over-long one cannot spill into the
    // next), and the kit's checks of what a table reads.
    std::string ReadGameField();
    static std::optional<int> WholeNumber(const std::string& s, int lo, int hi) {
        return table::WholeNumber(s, lo, hi);
    }
    static std::string CleanName(const std::string& s, std::size_t length = 12) {
        return table::CleanName(s, length);
    }
    static std::string Quoted(const std::string& s) { return table::Quoted(s); }
    // The report prefix of this table ("B3 ", "B4 ").
    std::string ReportTag() const override;
    // The seat changes of an online table, the same for every seat count (seats 2..m_PlayerCount).
    // The user the host's question box is asking about, and whether he left while it was open.
    std::string m_JoinAsker;
    bool m_JoinAskerLeft = false;
    // A dealt card was refused: the rest of that deal is dropped until the next opening seat.
    bool m_DealRefused = false;
    // A booked deal's results from the host ("r"); all zero starts a watcher's sheet again.
    void OnDealScore();
    void OnSeatName();
    void OnSeatNamed();
    void OnPlayerLeft();
    void OnJoinRequest();
    void OnJoinAnswer();
    // The game letters every table reads alike: the seat changes (a, g, p, q, s), the opening seat
    // (b), a bid (d), the carried points (e), a card (f), the host flag (l), a Belote trick (m), a
    // shown announcement (n), a booked deal (r), the table closed (t). False for any other letter.
    bool OnSharedGameLetter(char letter);
    // At the end of an online deal: held-back card and bid messages are reported and dropped, and a
    // seat that does not host says it is ready ("R").
    void ClearDealMessages();
    // One dealt card of a deal of `cards` cards whose lowest rank index is `lowIndex`.
    void OnDealtCard(int cards, int lowIndex);
    // (end messages block)

    // ---- who a received move came from, and whether it stands (BelotMoves.cpp) ------------------
    // A received bid, card, Belote or announcement waits in its queue with its sender (in this
    // client's numbering), whether that sender held his seat as a person then, and its place in
    // the order of arrival.
    struct HeldMove {
        char kind = 0;
        std::string move;
        int sender = 0;
        unsigned persons = 0; // the seats (bits) persons held when it came
        long serial = 0;
        // The host's time-out move for the sender's seat (its person's time ran out at the host).
        bool timed = false;
        std::string Text() const;
        static std::optional<HeldMove> Read(const std::string& text);
    };
    // The host's seat in this client's numbering, as the opening seat of the deal told it.
    int m_HostSeat = 0;
    // At a watcher: a person asked for this computer seat, which the host's computer plays until
    // he is seated.
    std::array<bool, belot::kSeats> m_SeatAsked{};
    long m_MoveSerial = 0;
    // A person plays the seat (a card received for it is held to the rules of play).
    bool IsPersonSeat(int seat) const;
    int HostSeat() const;
    void HoldMove(char kind, const std::string& move, int sender, bool timed = false);
    // The last card taken from the queue was the host's time-out card.
    bool m_TakenTimed = false;
    // The host's time-out card for this seat went onto the table while its own card's questions
    // were up: the own card is not sent.
    bool m_OwnCardTimedOut = false;
    // The host took a person's own bid or card for the seat: its run of time-outs is over.
    void PersonMoved(int seat);
    void HoldBid(const std::string& bid, int sender);
    void HoldCard(const std::string& slot, int sender);
    void HoldBelote(const std::string& trick, int sender);
    // An announcement names its seat (the server lets only that seat's client send it).
    void HoldAnnouncement(const std::string& index, int seat);
    // Why the move may not be taken for the seat on turn; empty when it may.
    std::string RefusedSender(const HeldMove& m, int onTurn) const;
    void RefuseHeld(const HeldMove& m, const std::string& why);
    // The cards, Belotes and announcements that came before the bid of `serial`.
    void RefuseCardsBefore(long serial, int onTurn);
    // The next received bid for the seat: its code, or -1 (reported) when refused.
    int TakeQueuedBid(int seat);
    // A Belote or announcement that came before the next card of the seat on turn.
    void JudgeDeclaration(const HeldMove& m, int seat);
    // The next received card for the seat (its hand position as sent), after the Belotes and
    // announcements that came before it and the cards refused before it; none when none stands.
    // At the host for a computer seat it is a card its person sent before he left.
    std::optional<std::string> TakeQueuedCard(int seat);
    // This client moves for the seat (its own, or the host's computer): what waited came out of turn.
    void JudgeBeforeOwnMove(bool bid, int seat);
    void ClearHeldMoves();

    // ---- a person's own card on its way (BelotOwnCard.cpp) ---------------------------------------
    // The server sends a person's card back to him at its place among the others' moves. Should the
    // host's time-out card for his seat come before it in that order, his table goes back to where
    // it stood before his card and takes the host's card in its place; his own comes back void. No
    // trick is decided here while his card is on its way, so nothing else needs undoing.
    struct OwnCardCopy {
        int trick = 0;
        std::array<int, 33> hand{};
        std::array<CPoint, belot::kSlots> pos{};
        std::array<CPicture*, belot::kSlots> picture{};
        std::array<int, belot::kSeats> tableCard{};
        int led = 0, card2 = 0, card3 = 0, card4 = 0, onTurn = 0;
        std::array<int, 33> played{};
        std::array<std::array<int, 2>, belot::kSeats> belote{}, announce{};
        std::array<std::array<bool, 2>, belot::kSeats> announceShown{};
        std::array<unsigned, 8> trickBelote{};
        std::array<std::array<bool, belot::kSuits>, belot::kSeats> suitShown{}, knownVoid{};
        table::FlightCopy flight;
    };
    // Into the copy, or (`back`) from it.
    void CopyDeal(OwnCardCopy& c, bool back);
    // The Belote ('B', the trick) and announcements ('A', the index) this person declared with his
    // card, in the order they went out, and how many of them the server has sent back: those put
    // before the host's time-out card stand with it everywhere, the others come back void.
    struct OwnDeclaration {
        char kind = 0;
        std::string move;
    };
    std::vector<OwnDeclaration> m_OwnDeclarations;
    std::size_t m_DeclarationsBack = 0;
    int m_VoidDeclarations = 0;
    // Seat 1's Belote (`belote`, of the trick) or announcement (its index) goes out.
    void SendDeclaration(bool belote, int value);
    void OwnDeclarationBack();
    std::optional<OwnCardCopy> m_BeforeOwnCard;
    bool m_OwnCardOut = false;   // a person's own card was sent and is not back yet
    int m_VoidOwnCards = 0;      // own cards put after the host's time-out card, still to come back
    bool OwnCardOnItsWay() const { return m_Online && !m_TableCreator && !m_Watching && m_OwnCardOut; }
    // A person's own card goes out now; `before` is the table before it went down.
    void OwnCardSent(const OwnCardCopy& before);
    void OwnCardBack();
    // The host's time-out card for this seat, for `trick`, came before the own card: back (true).
    bool ReturnBeforeOwnCard(int trick);
    void ForgetOwnCard();
    // A card as it goes out: its hand position and the trick it is for, so that a card that reaches
    // a table whose trick is over is refused there ("$|k|" the host's, "$|l|" a person's).
    std::string CardText(char letter, int position) const {
        return std::string("$|") + letter + "|" + IntToStr(position) + IntToStr(m_Trick >= 0 && m_Trick < 8 ? m_Trick : 0);
    }
    // A person's own card at its sending: the copy is taken before it went down.
    OwnCardCopy CopyBeforeOwnCard() {
        m_OwnDeclarations.clear();
        m_DeclarationsBack = 0;
        OwnCardCopy c;
        c.trick = m_Trick;
        CopyDeal(c, false);
        return c;
    }

    // ---- a watcher's table state (BelotState.cpp) -------------------------------------------------
    // The kit's frame: the game reads the record into m_Staged (StageTableState, its own format),
    // and only then the table is set up from it. Belote reads leniently: an item out of its range
    // is reported once and keeps a harmless value, a card outside the pack or held twice is
    // dropped, a short record reads as zeros; so every record is taken.
    // Items of a received table state, each ended by "?"; a missing item reads as empty, and an
    // unended tail is dropped at the first read past the last "?".
    class StateReader {
    public:
        // `label` names the state in reports; with `emptyIsZero` false an empty item is out of
        // range like any other.
        StateReader(CBelot& g, table::StateItems& items, const char* label = "table state",
                    bool emptyIsZero = true)
            : m_game(g), m_items(items), m_label(label), m_emptyIsZero(emptyIsZero) {}
        std::string Text() { return m_items.Next().value_or(std::string()); }
        // A number within lo..hi; an empty item is 0 (where 0 is in range and empty items count as
        // zero), anything else out of range is reported once and gives `fallback`.
        int Number(int lo, int hi, int fallback, const char* what);
        bool Flag() { return Text() == "1"; }
        bool Done() const { return m_items.Done(); }

    private:
        CBelot& m_game;
        table::StateItems& m_items;
        const char* m_label;
        bool m_emptyIsZero;
        bool m_reported = false;
    };
    // The table a record gives, as read.
    struct StagedTable {
        std::array<std::string, belot::kSeats> name; // name[1] empty: the watcher's own is kept
        int phase = 0;                               // below 0: only the names are taken
        int contract = 0, trick = 0, seatOnTurn = 0, leader = 0, firstPlayer = 0;
        std::array<int, belot::kSeats> tableCard{};
        int ledCard = 0, trickCard2 = 0, trickCard3 = 0, trickCard4 = 0;
        int trickWinner = 0, bidder = 1, passes = 0, moveItem = 0, doubledBy = 0, redoubledBy = 0,
            titleSeat = 1;
        bool dealFirstPending = false, dealRestPending = false, moving = false;
        std::array<int, 33> hand{};
        std::array<CPoint, 33> pos{};
        std::vector<std::array<int, 3>> scores; // the booked deals stored (a row holds at most kMaxSlots)
    };
    StagedTable m_Staged;
    // The game's own format, read into m_Staged.
    bool StageTableState(table::StateItems& items, std::string& why) override { return false; }
    // The watcher's chat lines and name hints go, and a fresh deal is set up.
    void ClearTableForState() override;
    void ApplyStagedState() override;
    void RefuseTableState(const std::string& why) override { ReportToServer(ReportTag() + why); }
    // The window title the record gives (after the contract and the doubles are set).
    virtual void ApplyStagedTitle();
    // How a seat count writes the part of its record from the phase on.
    struct StateFormat {
        int handSlots;          // 24, or 32 at four
        int moveItemLimit;      // the highest moving item read
        bool dropPastHands;     // a moving item past the hand slots (below the table cards) is none
        int scoreLow;           // the lowest score item (an empty slot at four)
        bool seatFallbackZero;  // a bad seat on turn, leader or first hand reads as 0 (else kept)
        const char* firstLabel; // the names of items in the reports
        const char* winnerLabel;
        const char* titleLabel;
    };
    // Reads the phase and, where it is not negative, the cards, bids, flags, hands and booked
    // deals; `cardOf` checks a card item (`once`: a hand card, held at most once), 0 dropping it.
    void StageCards(StateReader& r, const StateFormat& format,
                    const std::function<int(const char* what, bool once)>& cardOf);
    // (end messages block)

    // ---- hand queries (BelotHands.cpp) -----------------------------------------------------------
    int CountSuit(int suit, int seat) const;
    int FirstCardOfSuit(int seat, int suit) const;
    int LastCardOfSuit(int seat, int suit) const;
    int FindCardSlot(int card, int seat) const;
    int FindWeakestCardSlot(int seat) const;
    int FindWeakestCard(int seat) const;
    bool PlayerHasCard(int card, int seat, bool wholeHand) const;
    bool IsCardInHands(int card) const;
    bool NoHigherCardInHands(int card) const;
    bool IsMasterCard(int card) const;
    bool IsBeloteCard(int card, int seat) const;

    // ---- announcements (BelotAnnounce.cpp) -------------------------------------------------------
    // fullHand false: the best announcement of the bidding hand (evaluation); true: records the seat's
    // two announcements in m_Announce and returns 0.
    int FindAnnouncements(bool fullHand, int seat);
    static int AnnouncementValue(int code);
    static std::string GetAnnouncementName(int code);
    // (announce block)
    // (end announce block)

    // ---- the computer's lead, master, trump and discard choices (BelotComputer.cpp) -------------
    int ChooseLeadSlot(int seat);
    int ChooseAllTrumpsLeadSlot(int seat, int partner);
    int FindMasterCardSlot(int seat, int next, int partner, int previous);
    int FindCheapestMasterCardSlot(int seat, int next, int partner, int previous);
    int ChooseTrumpCard(int seat);
    int ChooseDiscardSlot(int seat);
    // (computer block)
    // The slot of the seat's first card of `suit` with index 1..maxIndex, 0 when none.
    int FirstSlotOfSuitBelow(int seat, int suit, int maxIndex) const;
    // The seat holds `card` and `lower`, and every code strictly between them is in no hand.
    bool HoldsBacked(int seat, int card, int lower) const;
    // (end computer block)

    // ---- the auction rule and the declared announcements, alike at every table (BelotBidding.cpp) -
    // (shared bidding block)
    // The rule of the bidding box for any seat: a contract above the standing one, a double of an
    // opponent's undoubled contract, a redouble of an opponent's double; a pass always. At three
    // every other seat is an opponent.
    bool IsBidAllowed(int seat, int bid) const;
    // Enters a seat's bid into the auction: counter, contract and declarer, doubles, title, row.
    void EnterBid(int seat, int bid);
    // The doubler of a contract that was redoubled afterwards (the redouble clears m_DoubledBy).
    int m_DoublerBeforeRedouble = 0;
    // A received bid text held to the rule for the seat: its code, or -1 (reported) when refused.
    int CheckReceivedBid(int seat, const std::string& text);
    void AddInfoRow(const std::string& name, const std::string& text);
    // Shows a declared announcement of the seat; two of one kind make one label.
    void ShowDeclaredAnnouncement(int seat, int index, CDC* dc);
    // At the first card of a deal: a watcher shows what `watchedSeat` declared (and forgets what it
    // kept back); seat 1 is asked which of its announcements it declares, each one sent online.
    void DeclareFirstTrickAnnouncements(int watchedSeat, CDC* dc);
    // What the computer's bid adds for its best announcement (FindAnnouncements of the first five
    // cards) to the strengths of clubs..spades, no trumps and all trumps (entries 1..6).
    static std::array<int, 7> AnnouncementBidBonus(int code);
    // Seat 1's turn in the auction: the bidding box, its bid held to the rule, sent and entered;
    // then seat 2 bids. Nothing is entered when the deal ended while the box was open.
    void TakeLocalBid();
    // (end shared bidding block)
};
