#pragma once
// The Svara table: the three-card betting game for 2, 4, 6 or 10 seats, locally one person against
// computer players, online with the host dealing and playing the computer seats.
//
// Seat 1 is always this client's user; every per-seat array has 11 entries, index = seat. Cards are
// suit * 100 + rank, ranks 7..14 (ace 14): 32 codes. The shuffled deck lies in m_cardCode[1..32];
// seat s holds slots 3s-2..3s, slots 31 and 32 are never dealt. A slot is undealt while its
// m_ItemPos equals the deck point m_itemTarget[0].
//
// Phases (m_phase): -2 an admitted client waits for the table state, -1 not started, 0 ante,
// 1 blind, 2 open betting, 3 collecting the bets, 4 deciding the winners, 5 cards shown, 6 paying
// out, 7 an online client waits for the host's next hand.
// Seat states: 0 out, 1 sits out, 2 comes back at the next hand, 3 plays, 4 newcomer.
// Controllers: 1 the person here (also a seat that left for lack of money), 2 the computer,
// 3 a person at another client.
//
// Money: every chip that moves is accounted for in numbers here; the flying piles, the bet piles
// and the pot heap are pictures only. The table's total is the stacks + the bets + the pot + the
// winnings in flight (m_payoutAmount), and it stays the same through a hand.
//
// Files: Svara.cpp (object, set-up, stakes, new hand, deck, deal order), SvaraFlow.cpp (the timer
// steps, ante turn, deal, collection, showdown, payout, svara, money-out), SvaraBetting.cpp (the
// ante and blind stage and the open betting), SvaraValues.cpp (hand values), SvaraComputer.cpp
// (the computer's decisions), SvaraDraw.cpp (drawing, layout, pictures, label, badges),
// SvaraInput.cpp (mouse, buttons, slider), SvaraChips.cpp (chip splitting, flights, pot heap),
// SvaraOnline.cpp (letters, seating, table state, snapshot).
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "app/Picture.h"
#include "games/GameHost.h"
#include "games/table/ChipTable.h"
#include "games/table/SeatClock.h"
#include "games/table/TableKit.h"
#include "view/GameEntry.h"

class CDC;

namespace svara {
constexpr int kSlots = 53; // card slots 0..52 (0: the deck)
constexpr int kDeck = 32;
constexpr int kPiles = 12; // chip piles 0..11: 1..10 the seats' bets, 11 the flying pile
constexpr int kFlyingPile = 11;
constexpr int kChipColumns = 7;
constexpr int kChipRows = 8;
constexpr int kPotChips = 300;
constexpr CRect kTableRect{0, 0, 800, 600};
using ChipPile = std::array<std::array<double, kChipRows>, kChipColumns>;
inline bool IsSvaraCard(int code) {
    return code / 100 >= 1 && code / 100 <= 4 && code % 100 >= 7 && code % 100 <= 14;
}
// Card v of 1..32 in the shuffle's numbering: 1..8 are 107..114, 9..16 are 207..214 and so on.
inline int CardOfIndex(int v) {
    return ((v - 1) / 8 + 1) * 100 + (v - 1) % 8 + 7;
}
// The computer's decisions as functions of what they read (rand(k): a draw 0..k-1).
// The ante: pay (true) or sit out; s the stake, a the ante, limit the limit, k the chips.
bool DecideAnte(double s, double a, double limit, double k, const std::function<int(int)>& rand);
// The blind: the blind level to bet (0: decline); m the least blind, b the blind so far.
double DecideBlind(double m, double b, double limit, double k, const std::function<int(int)>& rand);
// The open betting: M least bet, C bet to match, B blind, L limit, K chips, Y own bet, P pot,
// Q the chance to beat every opponent, Pn the pot per opponent, Pr Pn / M, A own betting actions,
// n seats, N opponents, R the first draw (0..99).
struct BetView {
    double M = 1, C = 0, B = 0, L = 100, K = 0, Y = 0, P = 0, Q = 0, Pn = 0, Pr = 0;
    int A = 0, n = 2, N = 1, R = 0;
};
struct BetChoice {
    enum Kind { Fold, Call, Bet, Raise } kind = Fold;
    double amount = 0;
};
BetChoice DecideBet(const BetView& v, const std::function<int(int)>& rand);
} // namespace svara

class CSvara : public CGameEntry,
               public CGameHost::HoverAreas,
               public table::MessageGame,
               public table::TableStateGame,
               public table::WaitingSeats,
               public table::SeatClockGame {
public:
    CSvara();
    ~CSvara() override;

    // ======================================================================================
    // table
    // ======================================================================================
    CGameHost* m_view = nullptr;
    bool m_local = false;
    int m_phase = -1;
    int m_dealer = 0;
    int m_handNumber = 0;
    int m_lastActor = 0;

    // ---- seats
    std::array<int, kSeatSlots> m_seatState{};
    std::array<int, kSeatSlots> m_controller{};
    std::array<float, kSeatSlots> m_money{};
    std::array<float, kSeatSlots> m_bet{};       // in front of the seat, until collected
    std::array<float, kSeatSlots> m_handTotal{}; // all the seat put in this hand
    std::array<bool, kSeatSlots> m_paid{};
    std::array<bool, kSeatSlots> m_inHand{};
    std::array<int, kSeatSlots> m_handValue{};
    std::array<int, kSeatSlots> m_raises{};
    std::array<bool, kSeatSlots> m_isWinner{};
    std::array<bool, kSeatSlots> m_seatPresent{};
    std::array<float, kSeatSlots> m_seatTotal{};
    std::array<bool, kSeatSlots> m_seatRemote{};  // a person at another client holds the seat
    std::array<bool, kSeatSlots> m_seatChanged{}; // a person took the seat during the hand
    std::array<std::string, kSeatSlots> m_seatNewName;

    // ---- stakes and money
    float m_baseStake = 1;
    float m_ante = 1;
    float m_buyIn = 100; // the limit: no raise lifts the bet to match above it
    float m_minMoney = 100;
    float m_blindUnit = 1;
    float m_minBet = 1;
    float m_blind = 0;
    float m_toCall = 0;
    float m_pot = 0;
    float m_accountChips = 0;
    float m_cpuSampleFactor = 0.4f;
    float m_blindCapFactor = 0.1f;
    bool m_stakesSet = false;
    bool m_seated = false;
    bool m_lateJoiner = false;
    bool m_seatRequested = false;

    // ---- the hand
    bool m_handOver = false;
    std::array<int, kSeatSlots> m_winners{};
    int m_winnerCount = 0;
    int m_inHandCount = 0;
    std::array<int, kSeatSlots> m_collectSeats{};
    int m_collectCount = 0;
    bool m_collecting = false;
    bool m_dealing = false;
    bool m_chipsMoving = false;
    int m_chipsSeat = 0;
    bool m_antePending = false;
    int m_payoutSeat = 0;
    float m_payoutAmount = 0;
    bool m_moneyQuestionAsked = false;
    // The money-out question is on screen: the steps wait (a hand is never started twice).
    bool m_moneyQuestionOpen = false;
    // The table went away inside the question's "No" (the step that asked must not go on).
    bool m_leftTable = false;
    // After a tied hand online: the host waits for every remote person's "$|j" before the new
    // hand's ante turn and computer seats act.
    bool m_waitingTieReady = false;
    // A queued action is being applied: this client has it from its sender and sends it to nobody.
    bool m_replaying = false;
    // A hand begun here, its dealer not heard from the host yet: no queued action is judged.
    bool m_awaitingDealer = false;

    // ---- cards
    std::array<int, svara::kSlots> m_cardCode{};
    std::array<CPoint, svara::kSlots> m_itemTarget{};
    std::array<bool, 33> m_faceUp{};
    std::array<CPicture*, svara::kSlots> m_slotPicture{};
    bool m_dealerShown = false;

    // ---- set-up, stakes, new hand, deck (Svara.cpp)
    void SetView(CGameHost* view) override;
    void StartLocalGame(int choice) override;
    void StartOnline(bool host, int seats) override;
    void SetBlinds(float stake, float accountChips) override;
    void SetSeatAmount(const std::string& name, float amount) override;
    void NewGame() override;
    void NewHand();
    void ShuffleDeck();
    int NextCardToDeal();
    void LoadCardImages() override;
    void LinkCardPictures();
    bool IsUndealt(int slot) const { return m_ItemPos[static_cast<std::size_t>(slot)] == m_itemTarget[0]; }
    // The seat after s in table order (n is followed by 1).
    int NextSeat(int s) const { return s % (m_PlayerCount < 1 ? 1 : m_PlayerCount) + 1; }
    // The dealing client: the local table, or the online host.
    bool Deals() const { return m_local || (m_Online && m_TableCreator); }

    // ---- the timer steps, the hand cycle, payout and money-out (SvaraFlow.cpp)
    void GameFlowStep() override;
    void BiddingStep() override;
    void PlayStep() override {}
    void GatherStep() override;
    void TurnClockTick() override;
    // The host's clock of a person's seat: his ante, blind and bet turns, his word after a hand
    // and after a svara, and his return where the table waits for it.
    table::SeatClock m_SeatClock;
    // What the clock counts: 1 a turn, 3 a word after a hand, 4 a sitting-out person at a table
    // left with one seat in play.
    int m_CountedWait = 0;
    int CountedSeat(int* wait = nullptr) const;
    // The host's time-out move for the seat on turn ("" where none is due): it sits out the ante,
    // declines the blind, folds a bet turn, with the turn it is for (the phase and the amount the
    // turn stood at: the ante, the blind, the bet to match).
    std::string TimeOutMoveText(int seat) const;
    const char* ClockComponent() const override { return "svara"; }
    void TimeOutSeat(int seat, int count) override;
    void RemoveSeat(int seat) override;
    // The amount a turn of the phase stands at (what a time-out move names).
    float TurnAmount(int phase) const;
    unsigned StepsWithWork() const override;
    int CountSeatsInPlay() const;
    int CountPersonSeats() const;
    bool IsClockAlarmTime() const;
    int CountPlaying() const; // seats in state 3
    int CountPaid() const;
    void PassAnteTurn();
    int NextAnteSeat() const; // 0: none
    void StartDeal();
    void EndBetting();
    void QueueBetsForCollection();
    void StartBetCollection(int seat);
    void Showdown();
    void FindWinners();
    void PayOut();
    void RemoveBrokePlayers();
    void AskMoneyOut(int seat);
    // Only seat 1 is still in the game (a local table whose computers all went broke).
    bool PersonAlone() const;
    // The yes/no question of a new table: Yes restarts it, No leaves it for the game selection.
    void AskNewTable(const std::string& question);
    void RestartLocalGame();
    // A chip pile has landed (the flight's own work is done): what the landing means for the money
    // and the turn (ante into the pot and the next ante turn, a collected bet into the pot, the
    // winnings onto the winner's stack).
    void LandChipFlight();
    // The computer acts for the seat on turn (local, the host's computer seats, a client's own
    // seat when the computer plays it).
    bool ComputerOnTurn() const;
    // The seat on turn's oldest queued action, applied when it fits the phase (one that does not is
    // reported and dropped); false when none is queued for it.
    bool ApplyQueuedAction();
    // Stacks + bets + pot + winnings in flight (the tests' invariant).
    double ChipsOnTable() const;

    // ---- the ante and blind stage and the open betting (SvaraBetting.cpp)
    void PayAnte(int seat);
    void SitOut(int seat);
    void ComeBack(int seat);
    void StartBlindStage();
    void BetBlind(int seat, float amount);
    void NextBlindTurn();
    void DeclineBlind(int seat);
    void StartOpenBetting();
    void PutMoneyIn(int seat, float amount);
    void Fold(int seat);
    void Call(int seat);
    void Bet(int seat, float amount);
    void Raise(int seat, float amount);
    static float CallMessageAmount() { return 0.0f; }
    void NextBettingTurn();
    // The sending rule: the host sends for seat 1 and the seats no remote person holds; any other
    // client only for seat 1 and only while seated.
    bool SendsFor(int seat) const;
    void SendGame(const std::string& text);
    // At a person's client: his own moves on their way through the server, and the table before
    // the first of them. The table goes on past his move only once they are back.
    table::OwnMoves m_ownMoves;
    // Before a move for `seat` changes the table: kept where it is this person's own.
    void KeepBeforeOwnMove(int seat);
    // A move's message for `seat`, sent where this table sends for it.
    void SendMove(int seat, const std::string& text);
    // The host's time-out move for his own seat came back before his own move made at that turn:
    // the table goes back to the turn (true), where the betting step takes the host's move.
    bool TakeBackOwnMove(int phase, float amount);
    // Whether the slider is offered to seat 1 in the open betting (the three tests in order).
    bool RaiseSliderOffered() const;

    // ---- hand values (SvaraValues.cpp)
    int HandValue(int seat) const;
    static int HandValueOf(const int cards[3]);

    // ---- the computer (SvaraComputer.cpp)
    void ComputerAnte(int seat);
    void ComputerBlind(int seat);
    void ComputerBet(int seat);
    void WinChances(int seat, float* win, float* tie, float* lose) const;
    bool IsCardKnown(int card) const;
    // The computer's draws: a number 0..n-1 (the seeded process-wide engine; tests script it).
    std::function<int(int n)> m_Rand;
    int Rand(int n);

    // Headless runs: modal boxes, the log of every move (the tests' transcripts).
    std::function<int(const std::string& text, bool question)> m_RunBox;
    std::function<void(const std::string& line)> m_Log;
    int RunBox(const std::string& text, bool question);
    void Log(const std::string& line) const;
    void PlayEffect(const std::string& effect);
    void InvalidateRect(const CRect& r, bool erase);
    void RepaintLabelArea(int seat);
    void RepaintNamePlate(int seat);

    // ======================================================================================
    // drawing and input
    // ======================================================================================
    // Action label.
    bool m_labelShown = false;
    int m_labelSeat = 0;
    int m_labelAction = 0; // 1 Get In, 2 Sit Out, 3 Bet Blind, 4 Double Blind, 5 Fold, 6 Bet, 7 Call, 8 Raise
    float m_labelAmount = 0;
    // Slider: (amount, knob offset) per stop.
    bool m_sliderShown = false;
    float m_sliderAmount = 0;
    int m_sliderSteps = 0;
    bool m_sliderDrag = false;
    int m_sliderLength = 227;
    int m_sliderIndex = 0;
    int m_sliderKnob = 0;
    std::vector<std::pair<double, int>> m_sliderStops;
    // Chip piles, the flight and the pot heap.
    std::array<svara::ChipPile, svara::kPiles> m_chipPiles{};
    std::array<CPoint, svara::kPiles> m_pileCurrent{};
    std::array<CPoint, svara::kPiles> m_pileRest{};
    std::array<CPoint, svara::kPiles> m_pileStackPoint{}; // where the bet amount is written
    std::array<double, svara::kPotChips> m_potChips{};
    std::array<CPoint, svara::kPotChips> m_potChipPos{};
    CPoint m_potPoint{340, 190};
    double m_chipSpeed = 0.3;
    float m_flightX = 0, m_flightY = 0, m_flightStepX = 0, m_flightStepY = 0;
    CPoint m_flightTarget;
    // Seat layout.
    std::array<CPoint, kSeatSlots> m_labelPos{};
    std::array<CPoint, kSeatSlots> m_seatPos{};
    CPoint m_localCardPoint;
    // Pictures (files/poker/ shared with the poker tables, files/svara/ the badges).
    CPicture m_picSit, m_picButtonRed, m_picButton, m_picDealer, m_picInfoBackAct, m_picPostavka, m_picSlider,
        m_picSliderLeft, m_picSliderRight, m_picKnob;
    std::array<CPicture, 14> m_picChip;           // 0.01 .. 1000000
    std::array<CPicture, 4> m_picPoints;          // 0 neutral, 1 win, 2 lose, 3 tie
    std::array<CPicture, kSeatSlots> m_seatPanel; // 1..10
    // Button corners and the slider's pieces.
    CPoint m_btnPayAnte{453, 400}, m_btnSitOut{607, 400}, m_btnBack{530, 400}, m_btnBetBlind{453, 380},
        m_btnNoBlind{607, 380}, m_btnDouble{453, 400}, m_btnNoDouble{607, 400}, m_btnMain{453, 390},
        m_btnFold{607, 390}, m_btnRaise3{453, 360}, m_btnFold3{607, 360}, m_btnCall3{530, 405};
    CPoint m_sliderPos{485, 452}, m_sliderLeftPos{455, 445}, m_sliderRightPos{725, 445}, m_knobPos{488, 447};
    CPoint m_stakePos{444, 340};

    // What seat 1 may press now, in the order a click tries them; the drawing shows the same list.
    enum class ButtonKind {
        PayAnte,
        SitOut,
        ImBack,
        BetBlind,
        NoBlind,
        DoubleBlind,
        NoDouble,
        SliderRight,
        SliderLeft,
        Fold,
        Bet,
        Call,
        RaiseBlind,
        Raise,
        Start
    };
    struct TableButton {
        ButtonKind kind;
        CPoint at;
        const CPicture* picture = nullptr; // its size bounds the click
        std::string caption;               // empty for the slider's pieces
        float amount = 0;                  // what Bet, Raise and the blind buttons pass on
    };
    std::vector<TableButton> OfferedButtons() const;
    // The open betting's layout for seat 1: 0 none, 1 opening bet, 2 raising the blind, 3 call only,
    // 4 raise, call and fold.
    int BetLayout() const;
    // Seat 1 on turn, playing, and nothing moving.
    bool SeatOneMayAct() const;
    // The slider is shown to seat 1 (its arrows and knob take clicks).
    bool SliderOffered() const { return !m_Watching && m_sliderShown && m_sliderSteps > 1 && m_phase < 3; }
    // The place (1..10 of the ten-seat layout) where a seat sits at this table size.
    int PlaceOfSeat(int seat) const;
    // The free seat a watcher's click at p asks for, 0 for none.
    int FreeSeatAt(CPoint p) const;
    std::string ActionLabelText(int kind, float amount) const;
    void DrawButton(CDC* dc, const TableButton& b);
    void DrawCards(CDC* dc);
    void DrawChipPile(int pile, CDC* dc, const svara::ChipPile& entries, CPoint at);
    void InvalidateKnob(int offset);
    void InvalidateAmountButton();
    // The knob follows the mouse; the stop nearest to the offset is taken (a tie to the higher).
    void FollowKnob(CPoint p, bool release);
    int NearestStop(int offset) const;
    void BuildSliderStops(int seat, float start, float end, float step);
    static int CountChipPiles(const int counts[15]);
    static void BreakLargestChip(int counts[15]);

    // SvaraDraw.cpp
    void Draw(CDC* dc) override;
    void LoadTablePictures();
    // The seat points of the ten-seat layout, then the smaller tables' seats moved onto its places.
    void LayOutSeats();
    int CopySeatLayout(int destination, int source);
    void DrawChip(double value, int x, int y, CDC* dc);
    void DrawBetButtons(CDC* dc);
    void DrawActionLabel(CDC* dc, int seat, int kind, float amount);
    void DrawHandValueBadge(CDC* dc, int seat);
    void RepaintBetPanel(bool erase);
    // SvaraChips.cpp
    void SplitIntoChips(double amount, svara::ChipPile& pile, float unit);
    void StartChipFlight(CPoint from, CPoint to, int pile);
    // One step of the flying pile; on landing, after its own picture work, it calls LandChipFlight.
    void StepChipFlight();
    void MoveChipsFromSeat(int seat, float amount);
    // The pictures of a payout (the money is PayOut's, which calls this before it takes the amount
    // from m_pot): pot chips away, the pile flies to the seat, "win_money".
    void PayWinner(double amount, int seat);
    // The pile's chip pictures into the pot heap (the money is LandChipFlight's).
    void MovePileToPot(int pile);
    void ScatterPotChips();
    // The pot heap's look (its scatter, the entry a full pot overwrites) draws from here, never from
    // the process-wide engine, so how the chips lie never changes a seeded game.
    std::uint32_t m_lookSeed = 12345;
    int LookRandom(int n) {
        m_lookSeed = m_lookSeed * 1103515245u + 12345u;
        return n > 0 ? static_cast<int>((m_lookSeed >> 16) % static_cast<std::uint32_t>(n)) : 0;
    }
    void RepaintPileArea(int seat, int x, int y);
    void DrawChipPiles(CDC* dc);
    void DrawPotChips(CDC* dc);
    // SvaraInput.cpp
    void SetupBlindSlider(int seat);
    void SetupRaiseSlider(int seat);
    void SliderStepUp();
    void SliderStepDown();
    void OnLButtonDown(CPoint p) override;
    void OnRButtonDown(CGameHost* view, CPoint p) override;
    void OnLButtonUp(CGameHost* view, CPoint p) override;
    void OnMouseMove(CPoint p) override;
    CGameHost::HoverCursor HoverBeforeCommon(CPoint p) override;

    // ======================================================================================
    // online
    // ======================================================================================
    // SvaraOnline.cpp
    bool OnGameMessage(std::string letter) override;
    bool KnowsGameMessage(const std::string& letter) const override;
    void SendDealMessages() override;
    void SendHands() override;
    void SendSeatMoney();
    void AdmitWaitingPlayers();
    void InvalidateSeatMoney(int seat);
    void InvalidateSeatName(int seat);
    // The frame's hooks (table::MessageGame).
    std::span<const table::Letter> GameLetters() const override;
    bool HostsTable() const override { return m_TableCreator; }
    bool WatchesTable() const override { return m_Watching; }
    std::string ReportTag() const override { return "Svara "; }
    std::string MissedTag() const override { return "sva"; }
    void ReportGameMessage(const std::string& text) override;
    void OnLetter(char letter, table::FieldReader& in) override;
    // table::TableStateGame
    bool StageTableState(table::StateItems& items, std::string& why) override;
    void ApplyStagedState() override;
    void RefuseTableState(const std::string& why) override;
    // table::WaitingSeats
    void SendTableText(const std::string& text) override;
    int LastWaitingSeat() const override { return m_PlayerCount; }
    bool IsWaiting(int seat) const override;
    std::string WaitingName(int seat) const override;
    void ClearWaiting(int seat) override;
    void SetSeatReady(int seat, bool ready) override;
    void SendScoreHistory(int seat) override {}

    // The host's Start button; a free seat asked for; "I'm Back" for seat 1.
    void StartOnlineTable();
    void RequestBuyIn(int seat) override;
    void ImBack();
    void SendTableState(int seat);
    void SendTableSnapshot(int requester);
    // The wire texts: the deck for a seat (host slots turned into its numbering), the table head in
    // a target's numbering (0: this client's own), a seat's record, the table state, the snapshot.
    std::string DeckFor(int seat) const;
    std::string TableHead(int target) const;
    std::string SeatRecord(int seat) const;
    std::string TableStateText(int target) const;
    std::string TableSnapshotText() const;
    // A seat a watcher may ask for: a computer's, and nobody took it during the hand.
    bool IsFreeSeat(int seat) const;
    // Both tie rules: the first unpaid seat after the dealer that can pay, else the deal.
    void TakeFirstAnteTurn();
    // A client still in the last hand when the host's next one comes (a watcher lags behind).
    bool HandUnsettled() const;
    bool FreshHand() const;
    void SettleBeforeNextHand();

    // A table-state request has come: the host also sends the watchers' copies from now on.
    bool m_stateRequested = false;
    int m_requestedSeat = 0;
    // The stack the server named for a person who took a seat during the hand.
    std::array<float, kSeatSlots> m_seatNewMoney{};
    // Away from the host: the person noted at the seat sits down, with his name and stack at once,
    // as the host seats him; the note is spent.
    void SeatNotedPerson(int seat);

    struct SvaraStagedSeat {
        int state = 0;
        float money = 0, bet = 0, handTotal = 0;
        bool present = false, inHand = false;
        std::string newName;
        bool changed = false;
        float seatTotal = 0;
        std::string name;
        bool paid = false; // the snapshot's extras
        int raises = 0;
    };
    struct SvaraStaged {
        enum class Kind { State, States, Stacks, Snapshot } kind = Kind::State;
        int phase = 0, turn = 0, dealer = 0, lastActor = 0;
        float pot = 0;
        // dealing, card moving, chips moving, collecting, label shown, money question asked
        std::array<bool, 6> flags{};
        int labelSeat = 0, labelAction = 0;
        float labelAmount = 0;
        int handNumber = 0, chipsSeat = 0, movingItem = 0;
        std::array<SvaraStagedSeat, kSeatSlots> seats{};
        std::array<int, svara::kDeck + 1> cards{};
        std::array<int, kSeatSlots> states{};
        std::array<float, kSeatSlots> stacks{};
        float ante = 0, blind = 0, toCall = 0;
    };
    SvaraStaged m_staged;

private:
    mutable std::array<table::Letter, 22> m_letters{};
    std::string OwnName() const;
    void RestartCountdown();
    std::optional<int> ReadSeat(table::FieldReader& in, bool ownSeatToo);
    void Admitted();
    void InvalidateSitButton(int seat);
    void OnSeatList(table::FieldReader& in);
    void OnSeatTaken(table::FieldReader& in);
    void OnPersonLeft(table::FieldReader& in);
    void OnHostFlag(table::FieldReader& in);
    void OnJoinRequest(table::FieldReader& in);
    void OnSeatAnswer(table::FieldReader& in);
    void OnSeatName(table::FieldReader& in);
    void OnDealer(table::FieldReader& in);
    void OnDeck(table::FieldReader& in);
    void OnAction(table::FieldReader& in, bool withAmount);
    void OnTimeOutMove(table::FieldReader& in);
    void OnTableData(table::FieldReader& in);
};
