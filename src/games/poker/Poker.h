#pragma once
// The poker table: Texas Hold'em ("Poker") and Omaha Hi ("PokerOmaha") for 2 to 10 seats, locally
// one person against computer players, online up to ten people with computers in the free seats
// and any number of watchers. One class plays both variants; every place where they differ asks
// IsOmaha() (the GameId the table was made for).
//
// Seat 1 is always this client's user; every per-seat array has 11 entries, index = seat.
// Cards are codes suit * 100 + rank (PokerEval.h). The deck lives in m_Hand[1..52]: Hold'em seat s
// holds slots 2s-1 and 2s, Omaha 4s-3..4s; the board follows the last seat's cards (HoleCards() *
// n + 1 .. + 5), the rest of the deck after it. CMain's m_ItemPos[slot] is where a slot's card
// lies now (StartMove / StepMove fly it); a slot is undealt while that is the deck position
// m_CardTarget[0].
//
// Money is float as the table has always kept it; every sum that moves chips is rounded to whole
// cents (Cents()), so the chips at the table add up exactly from hand to hand.
//
// Names of CMain that the table uses: m_Phase (the phase below), m_SeatOnTurn, m_PlayerCount,
// m_Name (seat names), m_Online, m_TableCreator (this client hosts), m_Watching (spectator),
// m_SoundOn, m_OpenCards, m_Title, m_TurnCountdown / m_TurnLimit, m_Moving / m_MoveItem (the card
// in flight, StartMove / StepMove; the chips fly with movement members of their own, so a card
// and a pile in the air never share one), m_ItemPos (card positions), m_CardPicture (0 the back, 1..52 the
// faces), m_CardWidth / m_CardHeight, m_SeatDone (a seat confirmed the hand's end), m_SeatActive,
// m_HumanName, m_Queue (the received betting actions, table::QueuedAction texts).
//
// Phases: -2 the user takes no part (local: the game is over), -1 waiting before the first deal,
// 0 blinds and the hole cards, 2/4/6/8 betting pre-flop/flop/turn/river, 3/5/7 dealing the
// flop/turn/river, 9 showdown begins, 10 seats show or muck, 11 the pot is split, 12 paying out,
// 20/21/27/22/23 every other seat folded (gather, commission, pot to the winner), 50 the hand is
// over, 51 an online client waits for the next deal.
//
// Files: Poker.cpp (object, set-up, deck, deal order, pot pile), PokerFlow.cpp
// (the timer steps, the chip flights, end of hand and of game), PokerBetting.cpp (actions, streets,
// blinds, buy-in), PokerShowdown.cpp (showdown, split pots, hand names), PokerDraw.cpp and
// PokerInput.cpp (drawing, layout, chip piles, mouse, slider), PokerOnline.cpp (the letters, the
// table state for watchers, seating).
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/Picture.h"
#include "games/GameHost.h"
#include "games/poker/PokerComputer.h"
#include "games/poker/PokerEval.h"
#include "games/table/ChipTable.h"
#include "games/table/SeatClock.h"
#include "games/table/TableKit.h"
#include "view/GameEntry.h"

class CDC;

namespace poker {
constexpr int kSlots = 53;      // card slots 0..52 (0: the deck position)
constexpr int kChipPlaces = 12; // chip piles 0..11: 1..10 the seats' bets, 11 the flying pile
constexpr int kChipColumns = 7;
constexpr int kChipRows = 8;
constexpr int kPotChips = 300;
constexpr int kSliderStops = 1024;
constexpr int kActionRecords = 400;
constexpr CPoint kHoldemDeck{80, -100};
constexpr CPoint kOmahaDeck{0, 70};
constexpr CPoint kCommissionCorner{788, 560};
constexpr CRect kTableRect{0, 0, 800, 600};
// Rounded to whole cents: the table's money sums.
float Cents(double amount);
// The betting rounds: pre-flop, the flop, the turn, the river.
constexpr bool IsBettingPhase(int phase) {
    return phase == 2 || phase == 4 || phase == 6 || phase == 8;
}
// The poker texts of the action labels (1 Fold .. 8 Big Blind), amounts as FormatMoney writes them.
std::string ActionLabelText(int label, float amount);
} // namespace poker

class CPoker : public CGameEntry,
               public CGameHost::HoverAreas,
               public table::MessageGame,
               public table::TableStateGame,
               public table::WaitingSeats,
               public table::SeatClockGame {
public:
    // gameId: "Poker" or "PokerOmaha".
    explicit CPoker(std::string gameId = "Poker");
    ~CPoker() override;

    // ======================================================================================
    // table
    // ======================================================================================
    CGameHost* m_pView = nullptr;
    std::string m_GameId = "Poker";
    bool IsOmaha() const { return m_GameId == "PokerOmaha"; }
    // Hole cards per seat: 2 in Hold'em, 4 in Omaha.
    int HoleCards() const { return IsOmaha() ? 4 : 2; }
    // The first board slot (the flop's first card).
    int FirstBoardSlot() const { return HoleCards() * m_PlayerCount + 1; }
    int FirstHoleSlot(int seat) const { return HoleCards() * (seat - 1) + 1; }
    int LastHoleSlot(int seat) const { return HoleCards() * seat; }
    bool m_Local = false; // a local game (m_Online the online table, m_TableCreator its host)
    bool m_HasSeat = false;

    // ---- the hand
    int m_Dealer = 0;
    int m_HandNumber = 0;          // hands started since the set-up; 2 = the first hand
    int m_HandReady = 0;           // NewHand has prepared the hand (the flow deals only at 1)
    bool m_MessageSeen = false;    // a poker message arrived since the last NewHand
    int m_LastActor = 0;           // seat that acted before the seat on turn (its label goes next)
    bool m_StreetComplete = false; // the betting round is over
    bool m_ActionTaken = false;    // a seat has acted and the turn is to pass on
    bool m_ComputerMayAct = false; // the seat on turn has not decided yet
    bool m_StepReady = true;       // the blind stage may proceed
    bool m_BlindsDone = false;     // the waiting list of the blind stage is built
    bool m_SmallBlindPosted = false;
    bool m_BigBlindPosted = false;
    int m_BigBlindSeat = 0;
    std::array<int, kSeatSlots> m_WaitingSeats{}; // from index 0: seats in state 2, after the dealer
    int m_WaitingCount = 0;
    int m_SoleWinner = 0;         // the seat left alone when every other seat folded
    bool m_HandStateFresh = true; // the next NewHand skips its full reset once
    bool m_GameEndShown = false;  // the end-of-game question of this hand was shown
    bool m_ShownAtEnd = false;    // seat 1 answered the end-of-hand choice ("Ready")
    bool m_ShowOwnHandName = true;
    bool m_Dealing = false;                           // a deal pass is under way
    std::array<int, poker::kSlots> m_Hand{};          // card of each slot
    std::array<CPoint, poker::kSlots> m_CardTarget{}; // its place on the table; [0] the deck
    std::array<CPicture*, poker::kSlots> m_SlotPicture{};

    // ---- seats
    std::array<int, kSeatSlots> m_SeatState{}; // 0 empty, 1 sits out, 2 waits to enter, 3 plays,
                                               // 4 must buy in, 5 bought in during a hand
    std::array<int, kSeatSlots> m_SeatKind{};  // 1 the local user, 2 a computer, 3 a person online
    std::array<bool, kSeatSlots> m_InGame{};   // takes part and is dealt cards
    std::array<bool, kSeatSlots> m_HoldsCards{};
    std::array<bool, kSeatSlots> m_CanAct{};                // not folded, not all in
    std::array<bool, kSeatSlots> m_HasActed{};              // acted since the last bet or raise
    std::array<bool, poker::kSlots> m_CardShown{};          // per hole-card slot: shown face up
    std::array<poker::PokerHand, kSeatSlots> m_SeatCards{}; // hole cards + board, from 1
    std::array<float, kSeatSlots> m_AccountChips{};
    std::array<double, kSeatSlots> m_RandomFactor{};                      // the computer's big-pot factor
    std::array<std::vector<poker::ActionRecord>, kSeatSlots> m_ActionLog; // this hand's actions
    std::array<int, kSeatSlots> m_ActionCount{};
    int m_OmahaSampleK = 2;
    std::array<std::string, kSeatSlots> m_JoinName; // a person seated at the next hand
    std::array<bool, kSeatSlots> m_JoinPending{};
    std::array<bool, kSeatSlots> m_SeatIsComputer{};
    std::array<bool, kSeatSlots> m_SeatIsHuman{}; // a remote person holds the seat

    // ---- money and betting
    std::array<float, kSeatSlots> m_Stack{};
    std::array<float, kSeatSlots> m_Bet{};              // this street
    float m_HighestBet = 0;                             // the bet every seat must match
    float m_Pot = 0;                                    // chips gathered into the pot
    std::array<float, kSeatSlots> m_HandContribution{}; // this hand; side pots are split by it
    std::array<float, kSeatSlots> m_Winnings{};         // [0] the house's commission
    float m_SmallBlind = 0.5f;
    float m_BigBlind = 1;
    float m_MinBuyIn = 100;
    float m_MaxBuyIn = 200;
    float m_OwnAccountChips = 0;
    float m_CommissionPercent = 0;
    float m_SliderAmount = 1;
    int m_AwaitingBuyIn = 0; // the buy-in choice is open for seat 1
    // A person's buy-in received while the hand ran here (0: none), taken at its end if the hand
    // left the seat with nothing, or with which the person seated during it sits down.
    std::array<float, kSeatSlots> m_HeldBuyIn{};
    // The host's stacks and seat states after a hand ("k m", "k s") that came while the hand still
    // ran here: taken at its end, as they hold the pay-outs still to come here.
    struct HeldSeatList {
        bool due = false;
        std::array<int, kSeatSlots> list{};
    };
    HeldSeatList m_HeldStacks, m_HeldStates;
    bool m_BuyInRequested = false;
    bool m_Newcomer = false; // admitted while the table plays: no buttons before the first buy-in
    bool m_CanStartTable = false;
    bool m_ClockAfterHand = false;

    // ---- showdown and payout
    struct ShowdownEntry {
        int seat = 0;
        int status = 0; // 0 out, 1 shows, 2 beaten (mucks)
    };
    std::array<ShowdownEntry, 10> m_ShowdownOrder{};
    int m_ShowIndex = 0;
    bool m_ShowReady = true;
    int m_ShowTicks = 3;                         // timer-3 ticks since the last show, up to 3
    std::array<int, kSeatSlots> m_PayoutOrder{}; // rank in the payout (0 first), -1 none, -2 done
    int m_PaidCount = 0;
    int m_PayoutSeat = 0; // the share in flight (seat 0: the commission)
    double m_PayoutAmount = 0;
    bool m_ShowCards = true;

    // ---- chips on the table (the flights are the flow's, the piles' drawing PokerDraw's)
    using ChipPile = std::array<std::array<double, poker::kChipRows>, poker::kChipColumns>;
    std::array<ChipPile, poker::kChipPlaces> m_ChipLayout{};
    std::array<CPoint, poker::kChipPlaces> m_BetPos{};
    std::array<CPoint, poker::kChipPlaces> m_ChipStackPos{};
    std::array<CPoint, poker::kChipPlaces> m_BetLabelPos{};
    bool m_ChipsMoving = false;
    int m_MovingBetSeat = 0;
    double m_ChipSpeed = 0.3;
    std::array<int, kSeatSlots> m_GatherQueue{};
    int m_GatherCount = 0;
    bool m_GatherMoving = false;  // the head of the queue is flying into the pot
    bool m_GatheringBets = false; // the finished street's bets are being gathered
    double m_ChipMoveX = 0, m_ChipMoveY = 0, m_ChipStepX = 0, m_ChipStepY = 0;
    CPoint m_ChipTarget;
    CPoint m_PotPos{240, 190};
    std::array<double, poker::kPotChips> m_PotChips{};
    std::array<CPoint, poker::kPotChips> m_PotChipPos{};

    // ---- set-up, deck and deal order (Poker.cpp)
    void SetView(CGameHost* view) override;
    void StartLocalGame(int choice) override;
    void StartOnline(bool host, int seatCount) override;
    void NewGame() override;
    void NewHand();
    // No waiting list, no blinds posted, nothing moving, no action taken yet.
    void ResetHandMotion();
    void RestartLocalGame();
    void SetBlinds(float bigBlind, float ownAccountChips) override;
    void SetSeatAmount(const std::string& name, float value) override;
    void LoadCardImages() override;
    void AssignCardPictures();      // Hold'em slots 1..2n+5
    void AssignOmahaCardPictures(); // Omaha slots 1..4n+5
    void BindCardPictures() { IsOmaha() ? AssignOmahaCardPictures() : AssignCardPictures(); }
    void ShuffleDeck();
    bool IsUndealt(int slot) const { return m_ItemPos[static_cast<std::size_t>(slot)] == m_CardTarget[0]; }
    int NextCardToDeal();
    float AmountToCall() const;
    void SetPot(float amount);
    void CollectSeatCards();
    std::string BaseTitle() const;
    void ApplyLanguageTexts() override;
    // Seats 2..n all held by persons (by their names, as the turn clock reads them).
    bool OtherSeatsAllPersons() const;
    // The ten names from the settings (local) or "Computer2".."Computer10" (online).
    void ReadSeatNames();

    // ---- the timer steps and the chip flights (PokerFlow.cpp)
    void GameFlowStep() override;
    unsigned StepsWithWork() const override;
    void BiddingStep() override;
    void PlayStep() override;
    void GatherStep() override;
    void TurnClockTick() override;
    // The host's clock of a person's seat: his bet turn, his blind, his word after a hand, his
    // return where the table waits for it.
    table::SeatClock m_SeatClock;
    // What the clock counts: 1 a bet, 2 a blind, 3 the word after a hand, 4 a sitting-out person at
    // a table left with one seat that plays.
    int m_CountedWait = 0;
    // The pause after a hand in seconds, which each person's word that he is ready ends (the test
    // peers' quick hosts shorten the host's count of it).
    int m_HandPause = 10;
    // The person's seat the host waits for now (0: none) and what for (m_CountedWait's codes).
    int CountedSeat(int* wait = nullptr) const;
    // The host's time-out move for the seat on turn ("" where none is due): the move his own
    // program makes at its time-out, with the turn it is for (the street and its highest bet).
    std::string TimeOutMoveText(int seat) const;
    const char* ClockComponent() const override { return "poker"; }
    void TimeOutSeat(int seat, int count) override;
    void RemoveSeat(int seat) override;
    // A time-out move queued for seat 1 of this client's own: taken at his turn it was made for.
    void TakeOwnTimeOut();
    // A queued time-out move fits the turn on this table: the one the host counted.
    bool TimeOutFits(char code, int phase, float highest) const;
    // Plays a time-out move taken from the queue (nothing of it is sent: it came from the host).
    void PlayTimeOut(int seat, char code);
    bool m_PlayingTimeOut = false;
    void BlindStage();
    void SmallBlindStep();
    void BigBlindStep();
    void LateBigBlindStep();
    // The head of the queue for the blind stage ("0" small, "1" big, "2" wait, "3" sit out).
    bool TakeQueuedBlind(const std::string& codes);
    void ReplayQueuedAction();
    // The first queued action for `seat` (its index in m_Queue), -1 for none: each seat's actions
    // are taken in the order they came, one at each of its turns.
    int QueuedActionFor(int seat) const;
    // A queued action the seat on turn was not offered: reported and dropped.
    void RefuseQueuedAction(int index, const std::string& why);
    // The hand is over: what is still queued came for no turn of it.
    void DropQueuedActions();
    // The seat is a person's (this client's own, the host's as a watcher sees it, or a seated
    // person's); else the host's computer plays it.
    bool IsPersonSeat(int seat) const;
    // Why a received move for `seat` from `sender` may not be taken ("" when it may).
    std::string RefusedSender(int seat, int sender) const;
    // The buy-ins that came while the hand ran here, taken or refused now that it is over.
    void SettleHeldBuyIns();
    // The host's stacks and states held while the hand ran here, taken now that it is over.
    void TakeHeldSeatLists();
    // A buy-in where one is offered: a person's seat left with nothing.
    void TakeBuyIn(int seat, float amount);
    // The person who took the seat during a hand sits down with his buy-in, the hand over here.
    void SitDownWithBuyIn(int seat, float amount);
    void ComputerAct(int seat);
    poker::PokerTableState TableStateFor() const;
    bool IsTurnClockRunning() const;
    int CountHumanSeats() const;
    int CountSeatsWithChips() const;
    int CountPlayingSeats() const;
    int PlayingSeatPair() const;
    int CountSeatsInGame() const;
    void ResetTurnClock();
    void ResetClockAfterHand() { ResetTurnClock(); }
    void ReadyForNextHand();
    bool CanShowCards() const;
    // 1 won, 2 lost: the local box and the new-game question.
    void ShowGameResult(int result);
    void FlyBetChips(int seat, float amount);
    void StartChipFlight(CPoint from, CPoint to, int place);
    void ChipFlightStep();
    void StartGathering();
    void QueueGathering();
    void StartGatherFlight(int seat);
    void GatherIntoPot(int seat);
    void AwardChips(double amount, int seat);
    // Chips on the table: stacks, street bets, the pot and a share in flight (the tests' invariant).
    double ChipsOnTable() const;

    // ---- betting, streets, blinds and buy-in (PokerBetting.cpp)
    void Fold(int seat);
    void Check(int seat);
    void Call(int seat);
    void AllIn(int seat);
    void Bet(int seat, float amount);
    void Raise(int seat, float amount);
    // The chips of a bet leave the stack for the seat's bet (the flight, the label, "$|e|").
    void MoveChipsToBet(int seat, float amount);
    void RecordAction(int seat, int kind, float amount);
    // The street's betting is over (every seat that can act has acted and matched).
    bool IsBettingRoundOver() const;
    void AdvanceTurn();
    void NextTurn();
    void NextStreet();
    void PostSmallBlind(int seat);
    void PostBigBlind(int seat);
    void WaitForBigBlind(int seat);
    void SitOut(int seat);
    void ImBack(int seat);
    void BuyIn(int seat, float amount);
    void OfferBuyIn();
    void ClearAutoActions();
    void ClearOffers();
    int FirstToActPreflop() const;
    void SetUpPreflopButtons();
    void ExcludeNonPlayingSeats();
    void QueueLateBigBlinds();
    int SoleSeatInHand() const; // the one seat still holding cards, else 0
    void ShowImBackButton();
    void SendGame(const std::string& text);
    // At a person's client: his own betting moves on their way through the server, and the table
    // before the first of them. His turn passes on only once they are back.
    table::OwnMoves m_OwnMoves;
    // Before a betting move for `seat` changes the table: kept where it is this person's own.
    void KeepBeforeOwnMove(int seat);
    // A betting move's message for `seat`, sent where this table sends for it.
    void SendMove(int seat, const std::string& text);
    // The host's time-out move for his own seat came back before his own move made at that turn:
    // the table goes back to the turn (true), where the betting step takes the host's move.
    bool TakeBackOwnMove(int phase, float highest);
    // His own move came back from the server (the code as the letter names it).
    void OwnMoveBack(const std::string& action);
    // The table sends for this seat (the host for itself and its computers, a client for seat 1).
    bool SendsFor(int seat) const;

    // ---- showdown and winners (PokerShowdown.cpp)
    void FillHandCards() { CollectSeatCards(); }
    void BuildShowdownOrder();
    void ShowdownOrder() { BuildShowdownOrder(); }
    void ShowCards(int seat);
    void MuckCards(int seat);
    void RankHands();
    void SplitPot();
    void EndHandUncontested(int seat);
    void BestHand(int seat, poker::PokerHand& best) const;
    // 1 seat a's best hand is better, 2 seat b's, 3 equal.
    int CompareSeats(int a, int b) const;
    std::string ShownHandName(int seat) const;

    // Headless runs: modal boxes, the log of every move (the tests' transcripts).
    std::function<int(const std::string& text, bool question)> m_RunBox;
    std::function<void(const std::string& line)> m_Log;
    int RunBox(const std::string& text, bool question);
    void Log(const std::string& line) const;
    void RearmTimer(unsigned timer);
    void SetTimerMs(unsigned timer, unsigned ms);
    void PlayEffect(const std::string& effect);
    bool m_ResultBoxOpen = false;

    // ======================================================================================
    // drawing and input
    // ======================================================================================
    // Action label, button bar and slider.
    bool m_ActionLabelShown = false;
    int m_ActionLabelSeat = 0;
    int m_ActionLabel = 0; // 1 Fold, 2 Check, 3 Call, 4 All In, 5 Bet, 6 Raise, 7 Small, 8 Big Blind
    float m_ActionLabelAmount = 0;
    int m_OfferAllIn = 0;
    int m_OfferBetRaise = 0;  // 1 "Bet ", 2 "Raise "
    int m_OfferCallCheck = 0; // 1 "Call ", 2 "Check"
    int m_OfferFold = 0;
    int m_OfferShowMuck = 0;
    int m_OfferSmallBlind = 0;
    int m_OfferBigBlind = 0;
    int m_OfferEnterBigBlind = 0;
    int m_OfferImBack = 0;
    std::array<COLORREF, 6> m_ButtonTextColour{};
    CPoint m_SliderTrackPos{488, 447};
    int m_SliderLength = 227;
    int m_SliderKnob = 0;
    std::vector<double> m_SliderValues;
    std::vector<int> m_SliderOffsets; // each stop's knob offset, 0 .. m_SliderLength
    // The seats whose hand name the last paint showed: a name that goes is repainted away.
    std::array<bool, kSeatSlots> m_HandNameShown{};
    int m_SliderStepCount = 0;
    int m_SliderStep = 0;
    bool m_SliderEnabled = false;
    bool m_SliderDragging = false;
    bool m_TurnClockDrawn = false;
    CPoint m_TurnClockPos{600, 473};
    std::array<CPoint, kSeatSlots> m_SeatPos{};
    std::array<CPoint, kSeatSlots> m_ActionLabelPos{};
    // Pictures.
    std::array<CPicture, 5> m_PicSuit; // 1..4
    CPicture m_PicButtonRed, m_PicButton, m_PicBlinds, m_PicSit, m_PicDealer, m_PicSeatPanelActive,
        m_PicStakePanel, m_PicSlider, m_PicSliderLeft, m_PicSliderRight, m_PicSliderKnob;
    std::array<CPicture, 14> m_PicChip; // 0.01 .. 1000000
    std::array<CPicture, kSeatSlots> m_PicSeatPanel;
    // Layout.
    CPoint m_FoldButtonPos{610, 403}, m_BetButtonPos{610, 352}, m_RaiseButtonPos{610, 352},
        m_CallButtonPos{455, 403}, m_CheckButtonPos{455, 403}, m_AllInButtonPos{455, 352},
        m_SliderPos{485, 452}, m_SliderLeftPos{455, 445}, m_SliderRightPos{725, 445},
        m_ShowButtonPos{610, 400}, m_MuckButtonPos{455, 400}, m_SmallBlindButtonPos{455, 377},
        m_BigBlindButtonPos{455, 377}, m_ImBackButtonPos{530, 400}, m_SitOutButtonPos{610, 377},
        m_WaitBigBlindButtonPos{530, 425}, m_BuyInPanelPos{530, 400};
    int m_SeatPanelWidth = 0;

    // PokerDraw.cpp
    void Draw(CDC* dc) override;
    void LoadTablePictures();
    // The seat places, card targets, bet places and label places for m_PlayerCount seats.
    void LayOutTable();
    // The place (1..10, clockwise from the bottom centre) where a seat sits at this table size.
    int PlaceOfSeat(int seat) const;
    // The card slots in the order they are painted: neighbours overlap the same way every time.
    std::vector<int> CardPaintOrder() const;
    void DrawCards(CDC* dc);
    void DrawControls(CDC* dc);
    void DrawButton(CDC* dc, CPicture& picture, CPoint at, const std::string& caption, int colourSlot);
    bool SliderShouldShow() const;
    bool ActionBarOpen() const;
    void DrawChip(double value, int x, int y, CDC* dc);
    void DrawChipStack(int place, CDC* dc, CPoint at);
    bool HandNameWanted(int seat, int seatsPlaying) const;
    CRect HandNameRect(int seat) const;
    void BuildChipPile(double amount, int place, float bigBlind);
    // The pile's look only: its offsets come from LookRandom, never from the process-wide engine, so
    // how the chips lie never changes a seeded game.
    void ScatterPotChips();
    std::uint32_t m_LookSeed = 12345;
    int LookRandom(int n) {
        m_LookSeed = m_LookSeed * 1103515245u + 12345u;
        return n > 0 ? static_cast<int>((m_LookSeed >> 16) % static_cast<std::uint32_t>(n)) : 0;
    }
    void DrawChipStacks(CDC* dc);
    void DrawPotChips(CDC* dc);
    // While IsTurnClockRunning (and not watching, no card in the air; below phase 50 only online and
    // at the host only with persons at the table): m_TurnCountdown in a name box at m_TurnClockPos,
    // font -13, then m_TurnClockDrawn.
    void DrawTurnClock(CDC* dc);
    void ShowActionLabel(CDC* dc, int seat, int label, float amount);
    void DrawHandName(int seat, CDC* dc);
    void InvalidateBetPanel(bool erase);
    void InvalidateButtons();
    void InvalidateChipArea(int place, int x, int y);
    void InvalidateSeat(int seat);
    void InvalidateSeatAmount(int seat);
    void InvalidateSeatStack(int seat);
    void InvalidateCard(int slot);
    void InvalidateRect(const CRect& r, bool erase);
    // PokerInput.cpp
    void OnLButtonDown(CPoint p) override;
    void OnRButtonDown(CPoint p) override;
    void OnLButtonUp(CGameHost* view, CPoint p) override;
    void OnMouseMove(CPoint p) override;
    CGameHost::HoverCursor HoverAt(CPoint p) override;
    CGameHost::HoverCursor HoverBeforeWatch(CPoint p) override;
    // What a click at a point would press, in the order the click tries them.
    enum class HitKind {
        None, Fold, Bet, AllIn, Call, Raise, Check, Show, Muck, SmallBlind, BigBlind, SitOut,
        WaitBigBlind, ImBack, Ready, BuyIn, SliderPlus, SliderMinus, SliderThumb, SitDown, Start
    };
    struct Hit {
        HitKind kind = HitKind::None;
        int seat = 0; // SitDown: the free seat
    };
    Hit HitTest(CPoint p) const;
    bool FreeSeatButtonHit(int seat, CPoint p) const;
    // The slider's stops: mode 1 the bet amounts, 2 the buy-in amounts.
    void ResetSlider(int seat, int mode);
    void BuildSliderStops(int seat, int mode);
    void SliderStepUp();
    void SliderStepDown();
    void TakeSliderStop(int index);
    // The stop a knob offset picks (a tie between two goes to the higher); -1 without stops.
    int NearestSliderStop(int offset) const;
    void InvalidateThumb(int offset);
    // The drag (and, on release, the snap to the stop) follows the pointer's x.
    void FollowSlider(CPoint p, bool release);

    // ======================================================================================
    // online
    // ======================================================================================
    bool m_TableStateWanted = false; // "u" arrived: the host reports the table
    // PokerOnline.cpp
    bool OnGameMessage(std::string letter) override;
    bool KnowsGameMessage(const std::string& letter) const override;
    void SendSeatMessages() override;
    void SendDealMessages() override;
    void SendHands() override;
    void RequestBuyIn(int seat) override;
    void SendStacks();
    void SendSeatStates();
    void AdmitJoiners();
    void SendTableState(int seat);
    void SendSeatSnapshot(int seat);
    void ApplySeatSnapshot(const std::string& fields);
    void SendTableSnapshot(int seat);
    bool PersonSeated(int seat) const override;

    // A received betting action as the betting step takes it from m_Queue (table::QueuedAction).
    // The text: the code, the seat and the sender's seat in two digits each, the amount as received.
    struct ParsedAction {
        char action = 0;
        int seat = 0;
        int sender = 0;
        bool hasAmount = false;
        float amount = 0;
        // The host's time-out move: the street it is for ("sender"), its highest bet ("amount").
        bool timedOut = false;
        int phase = 0;
    };
    // A time-out move as the queue holds it: "t", the code, the seat and the street in two digits
    // each, the highest bet.
    static std::string QueuedTimeOut(char code, int seat, int phase, const std::string& highest);
    // The queued text read back; false for a text table::QueuedAction did not write.
    static bool ReadQueuedAction(const std::string& text, ParsedAction& out);
    static bool IsPokerCard(int code) { return code / 100 >= 1 && code / 100 <= 4 && code % 100 >= 2 && code % 100 <= 14; }
    // The two snapshots as text (what SendSeatSnapshot and SendTableSnapshot send after their "|").
    std::string SeatSnapshotText(int seat) const;
    std::string TableSnapshotText() const;
    // The frame's hooks (table::MessageGame).
    std::span<const table::Letter> GameLetters() const override;
    bool HostsTable() const override { return m_TableCreator; }
    bool WatchesTable() const override { return m_Watching; }
    std::string ReportTag() const override { return "Poker "; }
    std::string MissedTag() const override { return "pok"; }
    void ReportGameMessage(const std::string& text) override;
    void OnLetter(char letter, table::FieldReader& in) override;
    // The snapshots read whole into a staging copy and applied only whole (table::TableStateGame).
    bool StageTableState(table::StateItems& items, std::string& why) override;
    void ApplyStagedState() override;
    void RefuseTableState(const std::string& why) override;
    // The persons who took a seat during a hand, seated at its end (table::WaitingSeats).
    void SendTableText(const std::string& text) override;
    int LastWaitingSeat() const override { return m_PlayerCount; }
    bool IsWaiting(int seat) const override;
    std::string WaitingName(int seat) const override;
    void ClearWaiting(int seat) override;
    void SetSeatReady(int seat, bool ready) override;
    void OnSeatTaken(int seat) override;
    void SendScoreHistory(int seat) override { SendSeatSnapshot(seat); }
    std::string SeatedMessage(int seat) const override { return {}; }
    bool AnnouncesSeating() const override { return false; }

    // What a snapshot carries, staged before anything of the table changes.
    struct StagedSeat {
        int state = 0;
        float stack = 0, bet = 0, contribution = 0, winnings = 0, account = 0;
        bool inGame = false, hasActed = false, holdsCards = false, canAct = false, joinPending = false;
        std::string joinName, name;
        int waiting = 0;
    };
    struct StagedSnapshot {
        enum class Kind { Seats, Table, States, Stacks } kind = Kind::Seats;
        int phase = 0, onTurn = 0, dealer = 0, lastActor = 0, handReady = 0;
        float highestBet = 0, pot = 0, bigBlind = 0, smallBlind = 0;
        std::array<bool, 14> flags{}; // items 10..23 in their order
        int labelSeat = 0, label = 0;
        float labelAmount = 0;
        int handNumber = 0, soleWinner = 0, paidCount = 0, movingBetSeat = 0, movingCard = 0, waitingCount = 0;
        std::array<StagedSeat, kSeatSlots> seats{};
        std::array<int, poker::kSlots> cards{};
        std::array<CPoint, poker::kSlots> cardPos{};
        std::array<int, kSeatSlots> list{}; // the states of "k s", the stacks (in cents) of "k m"
    };
    StagedSnapshot m_Staged;
    mutable std::array<table::Letter, 22> m_Letters{};
    int m_RequestedSeat = 0; // the free seat this client asked for, in the numbering it watched in
    // This client's seat in the table's numbering (the host's): 1 at the host and at the watchers.
    // Every client breaks the pot's ties in that numbering, so that all agree on the odd cents.
    int m_TableSeat = 1;
    // Seat `seat` of this client's numbering in the table's.
    int TableSeatOf(int seat) const;
    bool m_TableSeen = false; // a watcher has the host's table (a seat is asked for only then)

    // The receiver's branches, one a letter.
    void OnNamesAndStacks(table::FieldReader& in);
    void OnDealer(table::FieldReader& in);
    void OnBuyIn(table::FieldReader& in);
    void OnDeck(table::FieldReader& in);
    void OnSeatTakenLetter(table::FieldReader& in);
    void OnAction(table::FieldReader& in, bool withAmount);
    void OnTimeOutMove(table::FieldReader& in);
    void OnPersonLeft(table::FieldReader& in);
    void OnSitOut(table::FieldReader& in);
    void OnConfirmed(table::FieldReader& in);
    void OnTableState(table::FieldReader& in);
    void OnHostFlag(table::FieldReader& in);
    void OnJoinRequest(table::FieldReader& in);
    void OnJoinAnswer(table::FieldReader& in);
    void OnSeatName(table::FieldReader& in);
    void OnSnapshotRequest(table::FieldReader& in);
    void OnTableSnapshot(table::FieldReader& in);
    // A seat field of a received message: 1..n, and seat 1 only where it can be another's (a
    // watcher sees the host as seat 1).
    std::optional<int> ReadSeat(table::FieldReader& in, bool ownSeatToo);
    void RestartCountdown(bool always = false);
    void AfterHandClock();
    void TakeTableOver();
    // The watcher who got a seat sees the table from it: seat `seat` of his view becomes seat 1.
    void SeeTableFrom(int seat);
    // The own user name (the chat bar's).
    std::string OwnName() const;
    void ReadStagedGeneral(table::StateItems& it, bool withWaiting);
    void ReadStagedSeat(table::StateItems& it, StagedSeat& seat);
    std::string GeneralItems(int recipient) const;
    std::string SeatItems(int seat, bool withCards) const;
    std::string CardItems(int slot) const;
};

// The Omaha table: the same class, made for "PokerOmaha".
class CPokerOmaha : public CPoker {
public:
    CPokerOmaha() : CPoker("PokerOmaha") {}
    ~CPokerOmaha() override = default;
};
