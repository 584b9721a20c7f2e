#pragma once
// Black Jack at a local table: the person at seat 1 and four computer players against the dealer
// (seat 0), every round from a fresh shoe of four decks. There is no online play: the table sends
// and expects no game messages, and every letter is consumed.
//
// A card is suit * 100 + rank (ranks 2..14, 14 the ace). Hand totals: [0] the low total, 21 for a
// hand of 21 with an ace as eleven, 100 for a blackjack, the higher total once the hand is finished;
// [1] the soft total (low + 10) while the low total is 10 or less with an ace, else 0.
//
// Phases (CMain's m_Phase): 0 betting, 1 insurance, 2 the players' turns, 3 the dealer, 4 the
// settlement (m_currentHand counts its step from 5 down to -1); 5 only between rounds.
//
// Names of CMain the table uses: m_Phase (phase), m_SeatOnTurn (turn), m_PlayerCount, m_Name,
// m_NamePos (each seat's panel point), m_BalloonPos (each seat's label point), m_Moving (a card is
// in flight), m_MoveX / m_MoveY and m_MoveStepX / m_MoveStepY with m_MoveTarget (the card's flight),
// m_AnimationStep, m_CardWidth / m_CardHeight, m_SoundOn, m_CardPicture, m_Title.
#include <array>
#include <functional>
#include <string>

#include "games/GameHost.h"
#include "games/table/TableKit.h"
#include "view/GameEntry.h"

namespace blackjack {
constexpr int kSeats = 6; // 0 the dealer, 1..5 the players
constexpr int kHands = 2;
constexpr int kHandCards = 20;
constexpr int kShoeCards = 208;
constexpr int kSpots = 5;
constexpr int kStakeSlots = 3;
constexpr int kStackRows = 7; // rows 0..5 the seats' stacks, row 6 the flying stacks
constexpr int kFlyingRow = 6;
constexpr int kChipKinds = 14;
constexpr int kMaxBetStops = 1024;
constexpr double kPresent = 0.001; // an amount above this counts
constexpr float kStartingMoney = 1000.0f;
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr CRect kTableRect{0, 0, 800, 600};
constexpr CPoint kControlPanelAt{444, 419};
constexpr CPoint kOffTable{-100, -100};

// One chip stack: three columns of up to six chips, each given by its value (0 no chip).
using ChipStack = std::array<std::array<double, 6>, 3>;
// A count per denomination, index 0 the largest (1000000) .. 13 the smallest (0.01).
using ChipCounts = std::array<int, kChipKinds>;
// The denominations from the largest to the smallest.
extern const std::array<double, kChipKinds> kChipValues;

struct BetStop {
    double value = 0;
    double position = 0;
};

// What the computer seat chooses in its play (its decision, before the action runs).
enum class Play { Hit, Stand, Double, Split };
} // namespace blackjack

class CBlackJack : public CGameEntry, public CGameHost::HoverAreas {
public:
    CBlackJack();
    ~CBlackJack() override;

    template <class T> using BySeat = std::array<T, blackjack::kSeats>;
    template <class T> using ByHand = std::array<std::array<T, blackjack::kHands>, blackjack::kSeats>;
    template <class T>
    using ByCard =
        std::array<std::array<std::array<T, blackjack::kHandCards>, blackjack::kHands>, blackjack::kSeats>;
    using SpotPoints = std::array<std::array<CPoint, blackjack::kSpots>, blackjack::kSeats>;

    // ---- table ----------------------------------------------------------------------------------
    CGameHost* m_view = nullptr;
    bool m_localGame = false;
    int m_starter = 1;
    BySeat<int> m_seatState{}; // 0 out, 1 sitting out, 2 coming back, 3 playing
    BySeat<float> m_money{};
    BySeat<int> m_seatKind{}; // 1 the person, 2 a computer
    CPoint m_shoePoint{380, 0};
    BySeat<CPoint> m_handBasePoint{};
    BySeat<int> m_cardSpread{};
    SpotPoints m_spotPoint{};
    SpotPoints m_spotTextPoint{};
    double m_chipSpeedFactor = 0.3;
    float m_betUnit = 1.0f;
    float m_maxBet = 100.0f;
    int m_sliderWidth = 227;
    int m_knobOffset = 0;
    bool m_knobDragging = false;
    std::array<CPoint, 5> m_buttonPoint{};     // Bet, Sit Out, I'm Back, Pay Insurance, Pass
    std::array<CPoint, 7> m_playButtonPoint{}; // the places of Hit, Stand, Double and Split
    CPoint m_sliderTrackPoint{485, 474}, m_sliderLeftPoint{455, 467}, m_sliderRightPoint{725, 467};
    CPoint m_knobBase{488, 469};

    // The action label shown last (kinds: 1 bet, 2 sit out, 3 insurance, 4 pass, 5 split, 6 hit,
    // 7 stand, 8 double).
    bool m_labelShown = false;
    int m_labelSeat = 0;
    int m_labelKind = 0;
    float m_labelAmount = 0;

    // Pictures.
    CPicture m_betAreaPicture;
    BySeat<CPicture> m_panelPicture; // seats 1..5
    CPicture m_activePanelPicture;
    std::array<CPicture, blackjack::kChipKinds> m_chipPicture; // by kChipValues' order
    CPicture m_buttonPicture;
    CPicture m_sliderPicture, m_sliderLeftPicture, m_sliderRightPicture, m_knobPicture;
    CPicture m_badgeN, m_badgeEq, m_badgeLose, m_badgeWin, m_badgeNl;

    // ---- round state ----------------------------------------------------------------------------
    int m_prevTurn = 0;
    int m_currentHand = 0;
    ByCard<int> m_cards{};
    ByCard<CPoint> m_cardPoint{};
    ByCard<CPoint> m_cardTarget{};
    ByHand<int> m_cardCount{};
    std::array<std::array<std::array<int, 2>, blackjack::kHands>, blackjack::kSeats> m_handTotal{};
    ByHand<bool> m_handDone{};
    BySeat<bool> m_hasSplit{};
    std::array<std::array<float, blackjack::kStakeSlots>, blackjack::kSeats> m_stakes{};
    std::array<std::array<int, blackjack::kStakeSlots>, blackjack::kSeats> m_outcome{};
    BySeat<bool> m_inRound{};
    BySeat<bool> m_hasBet{};
    std::array<int, blackjack::kShoeCards + 1> m_shoe{}; // positions 1..208
    int m_cardsDealt = 0;
    bool m_dealing = false;
    int m_splitSequence = 0;  // seat * 10 + step (2..7)
    int m_doubleSequence = 0; // hand * 100 + seat * 10 + step (1..3)
    bool m_hitPending = false;
    bool m_dealerDrawing = false;
    int m_flyingCardSlot = 0; // seat * 40 + hand * 20 + card
    bool m_chipsInFlight = false;
    bool m_continueBetting = false;
    bool m_continueInsurance = false;
    bool m_continueAfterBust = false;
    bool m_keepLandedStack = false;
    // The betting ended without a stake: nothing is dealt this round.
    bool m_noStakeRound = false;
    int m_roundNumber = 0;

    // Chip stacks and their flight.
    std::array<std::array<blackjack::ChipStack, blackjack::kStakeSlots>, blackjack::kStackRows> m_chipStack{};
    std::array<std::array<CPoint, blackjack::kStakeSlots>, blackjack::kStackRows> m_stackPoint{};
    float m_chipFlightX = 0, m_chipFlightY = 0, m_chipStepX = 0, m_chipStepY = 0;
    CPoint m_chipFlightTarget;
    int m_flyingStackCode = 0;  // slot * 10 + row
    int m_flightDescriptor = 0; // spot * 10 + seat; -1 to the dealer's tray; -2 back to the seat

    // The bet slider (seat 1).
    std::array<blackjack::BetStop, blackjack::kMaxBetStops> m_betStops{};
    int m_betStopCount = 0;
    int m_betStopIndex = 0;
    float m_chosenBet = 0;

    // Every step of the table, one line each, when set (the tests' transcripts).
    std::function<void(const std::string& line)> m_Log;

    // ---- entry points and set-up (BlackJack.cpp) ------------------------------------------------
    void SetView(CGameHost* view) override { m_view = view; }
    void StartLocalGame(int players) override;
    bool OnGameMessage(std::string letter) override { return true; }
    void PlayStep() override {}
    void GatherStep() override {}
    void TurnClockTick() override {}
    void SetSeatAmount(const std::string& name, float amount) override { CMain::SetSeatAmount(name, amount); }
    void LoadCardImages() override;
    int SeatCount() const override { return m_PlayerCount; }
    void InitGame();
    void LoadTablePictures();

    // Services the other files share.
    int NextSeat(int seat) const { return seat % m_PlayerCount + 1; }
    int LastSeat() const { return (m_starter + m_PlayerCount - 2) % m_PlayerCount + 1; }
    static int CardPictureNumber(int code);
    static int SlotOfSpot(int spot) { return spot <= 1 ? 0 : spot == 2 ? 1 : 2; }
    void Invalidate(const CRect& r, bool erase);
    void InvalidateAll(bool erase) { Invalidate(blackjack::kTableRect, erase); }
    void InvalidatePanel(int seat);
    void InvalidateLabel(int seat);
    void InvalidateSpotText(int seat, int spot);
    void InvalidateMoneyArea(int seat);
    void InvalidateHandArea(int seat, int hand);
    void InvalidateBadges(int seat);
    void InvalidateCardRect(CPoint at);
    void InvalidateControlPanel(bool erase);
    void PlaySound(const std::string& effect, bool wait = false);
    // Shows an action label at a seat: remembered, and drawn from the next repaint on.
    void ShowActionLabel(int seat, int kind, float amount);
    void HideActionLabel();
    void Log(const std::string& line) const;
    // Money of the seats, on the spots and in flight, with the dealer's net; always 5000.00.
    double MoneyOnTable() const;
    // The dealer's net this session: what he collected less what he paid.
    double m_dealerNet = 0;

    // ---- round flow, shoe, dealing, chips and betting (BlackJackFlow.cpp) -----------------------
    void GameFlowStep() override;
    void BiddingStep() override;
    unsigned StepsWithWork() const override;
    void NewRound();
    void EndRound();
    void MoveLabels(int phase);
    // A card or chips move, the deal runs, or a double, split, hit or dealer's draw is still under
    // way: no action of a player or the dealer starts.
    bool SomethingMoves() const;

    void ShuffleShoe();
    void AssignShoePictures() {}
    void DealCard(int seat, int hand);
    void LayoutHand(int seat, int hand);
    void StartCardFlight(int fromX, int fromY, int toX, int toY, int slot);
    void AdvanceCardFlight();
    void OnCardLanded(int seat, int hand);
    void DealInitialStep();

    void AddChips(int seat, int spot, float amount);
    void StartChipsToSpot(int seat, int spot, float amount);
    void StartPayoutFlight(int seat, int spot, float amount);
    void StartChipFlight(CPoint from, CPoint to, int code);
    void AdvanceChipFlight();
    void OnChipsLanded();
    static void BuildChipStack(double amount, blackjack::ChipStack& stack, float unit);
    static int CountChipColumns(const blackjack::ChipCounts& counts);
    static void BreakLargestChip(blackjack::ChipCounts& counts);
    void InvalidateChipArea(int seat, int x, int y);

    void NextBettor();
    void PlaceBet(int seat, float amount);
    void SitOut(int seat);
    void ComeBack(int seat);
    void EndBetting();
    void ResetBetSlider(int seat);
    void BuildBetStops(int seat, float min, float max, float step);
    void BetSliderUp();
    void BetSliderDown();
    // The stop for a knob position: the nearer neighbour, the upper one when both are as near.
    int StopForPosition(int pos) const;

    // ---- hand values, actions, insurance, dealer and settlement (BlackJackRules.cpp) -------------
    void EvaluateHand(int seat, int hand);
    // The totals of cards alone: an ace one, tens and faces ten; `aceStartsOther` the seat's other
    // hand begins with an ace (then two cards of 11 are 21, not a blackjack); `finished` takes the
    // higher total.
    static std::array<int, 2> HandValue(const int* cards, int count, bool aceStartsOther, bool finished);
    bool CanDouble(int seat, int hand) const;
    bool CanSplit(int seat) const;
    void Hit(int seat, int hand);
    void Stand(int seat, int hand);
    void DoubleDown(int seat, int hand);
    void Split(int seat);
    void DoubleStep();
    void SplitStep();
    void OnHitCardLanded();
    void OnDoubleCardLanded();
    void OnSplitCardsLanded();
    void FinishHandAndGoOn(int seat, int hand);
    void Bust(int seat, int hand);
    void OnBustChipsLanded();
    void StartPlay();
    void NextPlayer();

    void StartInsurance();
    void PayInsurance(int seat);
    void DeclineInsurance(int seat);
    void NextInsuranceSeat();
    void StartDealerTurn();
    void DealerDrawStep();
    void OnDealerCardLanded();
    void StartSettlement();
    void DecideOutcomes();
    void SettleStep();
    void ReturnStakeStep();
    void NextSettlementSeat();
    void PayWinnings(int seat, int spot, float amount);
    void CollectBet(int seat, int slot);
    void ReturnStake(int seat, int slot);
    bool HoldsStake(int seat) const;

    // ---- computer players (BlackJackComputer.cpp) -----------------------------------------------
    void ComputerBet(int seat);
    void ComputerInsurance(int seat);
    void ComputerPlay(int seat, int hand);
    // The valuations: the bet from its two draws (0 sits out, else the units), the insurance answer
    // from the tens and faces in sight, and the play of a hand against the dealer's up card.
    static int BetChoice(int r1, int r2);
    static bool TakesInsurance(int tensInSight);
    int TensInSight() const;
    static blackjack::Play PlayChoice(const int* cards, int count, std::array<int, 2> total, bool pairAllowed,
                                      int upCard);

    // ---- drawing and input (BlackJackDraw.cpp, BlackJackInput.cpp) -------------------------------
    void Draw(CDC* dc) override;
    void DrawActionLabel(CDC* dc, int seat, int kind, float amount);
    void OnLButtonDown(CPoint p) override;
    void OnLButtonUp(CGameHost* view, CPoint p) override;
    void OnMouseMove(CPoint p) override;
    void OnRButtonDown(CPoint p) override {}
    CGameHost::HoverCursor HoverAt(CPoint p) override;
    // The person's controls' conditions (drawing, clicks and the hover cursor share them; they are
    // the round's gates, so BlackJackFlow.cpp defines them).
    bool HumanMayAct() const;
    bool CanBetNow() const;
    bool CanComeBackNow() const;
    bool SliderShown() const;
    bool CanInsureNow() const;
    bool CanPlayNow() const;

    // Drawing (BlackJackDraw.cpp): one chip, a stack of up to three columns, all stacks, a seat's
    // stake amounts, a hand's total badge, the badge's divider and the action label's text.
    void DrawChip(double value, int x, int y, CDC* dc);
    void DrawChipStack(int row, int stack, CDC* dc, const blackjack::ChipStack& chips, CPoint at);
    void DrawChipStacks(CDC* dc);
    void DrawStakeAmounts(CDC* dc, int seat);
    void DrawHandValue(CDC* dc, int seat, int hand);
    // The badge a hand shows now (n, eq, lose, win or the two-total nl); null when it shows none.
    CPicture* HandBadge(int seat, int hand);
    static void DrawLine(CPoint from, CPoint to, CDC* dc, COLORREF colour);
    static std::string LabelText(int kind, float amount);
    // The button and label that double a hand's bet: not the bidding games' double, which most
    // languages name otherwise.
    static std::string DoubleText();

    // The controls (BlackJackInput.cpp): their rectangles, the places of the play buttons, the
    // control under a point (what a click runs and the cursor shows), the knob's stop choice.
    enum class Control {
        None,
        SliderRight,
        SliderLeft,
        Knob,
        Bet,
        SitOut,
        ImBack,
        PayInsurance,
        Pass,
        Hit,
        Stand,
        Double,
        Split
    };
    struct PlayLayout {
        CPoint hit, stand, doubled, split;
        bool doubleShown = false, splitShown = false;
    };
    CSize ButtonSize() const;
    CRect ButtonRect(CPoint at) const;
    CRect KnobRect() const;
    PlayLayout PlayButtons() const;
    Control ControlAt(CPoint p) const;
    void Click(Control control);
    void DrawButtons(CDC* dc);
    void DrawButton(CDC* dc, CPoint at, const std::string& text);
    void ChooseStop(int pos);
    // Which controls show now, one bit each, and which seat wears the turn frame; when either
    // changes its area is repainted (after every flow and computer step and every click), so no
    // button stays drawn where it no longer answers and no frame stays on a seat the turn has left.
    unsigned ShownControls() const;
    int FramedSeat() const;
    void UpdateControls();
    unsigned m_controlsDrawn = 0;
    int m_frameDrawnAt = 0;
};
