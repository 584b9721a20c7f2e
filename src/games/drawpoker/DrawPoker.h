#pragma once
// Five-card draw poker at a local table: the person at seat 1 against one, three or five computer
// players. An ante, a betting round, one draw of up to five cards, a second betting round and the
// showdown; every seat starts with 1000.00 and leaves the game below the bet limit (100.00).
// There is no online play: the online entry points do nothing and every game message is consumed.
//
// Card slots 0..52: 0 the deck, seat s holds 5s-4 .. 5s, the slots after the last seat's are the
// stock (its top the lowest). A card is suit * 100 + rank (ranks 2..14, suits 1 clubs .. 4 spades).
//
// Phases (CMain's m_Phase): 0 ante and deal, 2 first betting, 3 first bets to the pot, 4 draw,
// 5 second betting, 6 second bets to the pot, 7 showdown, 8 pot award, 9 end of hand.
//
// Names of CMain that the table uses: m_Phase, m_SeatOnTurn, m_PlayerCount, m_Name (seat names),
// m_OpenCards, m_AnimationStep, m_CardWidth / m_CardHeight, m_SoundOn, m_ItemPos (each slot's
// card position), m_Moving / m_MoveItem / m_MoveTarget, m_Online, m_CardPicture, m_Title.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "games/GameHost.h"
#include "games/table/TableKit.h"
#include "view/GameEntry.h"

namespace drawpoker {
constexpr int kMaxSeats = 6;
constexpr int kSlots = 53;
constexpr int kPiles = 12;
constexpr int kFlyingPile = 11;
constexpr int kPotPlaces = 300;
constexpr int kChipKinds = 14;
constexpr double kStartingStack = 1000.0;
constexpr CPoint kDeckPoint{0, 70};
constexpr CRect kTableRect{0, 0, 800, 600};
constexpr CPoint kActionPanelAt{444, 340};

// Index 0 is not a card; 1..5 are.
using Hand = std::array<int, 6>;
// A pile of chips: 7 stacks of 8 places, place 0 the bottom; 0 is an empty place.
using PileTable = std::array<std::array<double, 8>, 7>;
// A count per chip kind 1..14 (index 0 stays 0).
using ChipCounts = std::array<int, kChipKinds + 1>;
// The chip values by kind 1..14.
extern const std::array<double, kChipKinds + 1> kChipValue;

// A card is suit * 100 + rank.
constexpr int Rank(int card) {
    return card % 100;
}
constexpr int Suit(int card) {
    return card / 100;
}

struct SliderStop {
    double amount = 0;
    double offset = 0;
};
} // namespace drawpoker

class CDrawPoker : public CGameEntry, public CGameHost::HoverAreas {
public:
    CDrawPoker();
    ~CDrawPoker() override;

    using Hand = drawpoker::Hand;
    using PileTable = drawpoker::PileTable;
    using ChipCounts = drawpoker::ChipCounts;
    template <class T> using BySeat = std::array<T, drawpoker::kMaxSeats + 1>;
    template <class T> using BySlot = std::array<T, drawpoker::kSlots>;

    // ---- the table ------------------------------------------------------------------------------
    CGameHost* m_view = nullptr;
    bool m_localGame = false;
    int m_dealer = 0;
    bool m_dealing = false;
    BySlot<int> m_cardCode{};
    BySlot<CPoint> m_itemTarget{};
    BySlot<CPicture*> m_slotPicture{};
    BySeat<CPoint> m_seatPos{};
    BySeat<CPoint> m_labelPos{};

    // Game settings.
    double m_ante = 1.0;
    double m_minBet = 1.0;
    double m_chipUnit = 1.0;
    double m_betLimit = 100.0;
    int m_knobMaxOffset = 227;
    double m_chipSpeedFactor = 0.3;
    int m_computerLevel = 3;

    // Per seat.
    BySeat<int> m_seatState{};   // 0 out of the game, 1 sitting out, 2 back at the next hand, 3 playing
    BySeat<int> m_seatControl{}; // 1 the person, 2 a computer player
    BySeat<double> m_stack{};
    BySeat<bool> m_inHand{};
    BySeat<bool> m_antePaid{};
    BySeat<float> m_roundBet{};
    BySeat<double> m_handBet{};
    BySeat<CPicture> m_panelBack;
    BySeat<bool> m_mustDraw{};
    BySeat<bool> m_hasShown{};
    BySeat<bool> m_paidOut{};
    BySeat<double> m_raiseTotal{};
    BySeat<bool> m_seesAll{};
    BySeat<int> m_cardsDrawn{};
    BySeat<std::array<int, 6>> m_computerDraw{}; // positions 1..5: 1 where the seat plans to change

    // Per hand.
    double m_pot = 0;
    double m_currentBet = 0;
    double m_firstRoundBet = 0;
    int m_lastActor = 0;
    int m_roundOpener = 0;
    bool m_openerFolded = false; // the opener folded with nothing bet: the next seat opens
    int m_seatsLeft = 0;
    int m_handNumber = 0;
    bool m_handDealt = false;
    bool m_drawing = false;
    BySlot<bool> m_cardFaceUp{};
    std::array<bool, 6> m_drawMark{};      // seat 1's cards 1..5 marked for exchange
    std::array<int, 6> m_discardPending{}; // positions 1..5 of the seat on turn still to fly to the deck
    std::array<int, 6> m_replacePending{}; // positions 1..5 to be replaced from the deck
    bool m_outOfMoneyAsked = false;

    // Motion and chips.
    bool m_chipsFlying = false;
    int m_flyingPile = 0;
    bool m_anteFlying = false;
    std::array<int, 12> m_collectQueue{};
    int m_collectQueueLen = 0;
    bool m_collectFlying = false;
    int m_payoutSeat = 0;
    double m_payoutAmount = 0;
    std::array<PileTable, drawpoker::kPiles> m_pileChips{};
    std::array<CPoint, drawpoker::kPiles> m_chipHome{};
    std::array<CPoint, drawpoker::kPiles> m_chipPos{};
    std::array<CPoint, drawpoker::kPiles> m_betTextPos{};
    std::array<double, drawpoker::kPotPlaces> m_potChipValue{};
    std::array<CPoint, drawpoker::kPotPlaces> m_potChipPos{};
    CPoint m_potPos{340, 190};
    float m_flightX = 0, m_flightY = 0, m_flightStepX = 0, m_flightStepY = 0;
    CPoint m_flightTarget;
    int m_flightReach = 0;

    // The action label.
    bool m_labelOn = false;
    int m_labelSeat = 0;
    int m_labelKind = 0;
    float m_labelAmount = 0;

    // The buttons and the bet slider.
    std::array<CPoint, 6> m_buttonPos{};
    std::array<drawpoker::SliderStop, 128> m_sliderStops{};
    int m_sliderStopCount = 0;
    int m_sliderIndex = 0;
    double m_sliderAmount = 0;
    int m_knobOffset = 0;
    bool m_knobDragging = false;
    CPoint m_knobBase{488, 447};
    CPoint m_sliderPos{485, 452}, m_sliderLeftPos{455, 445}, m_sliderRightPos{725, 445};

    // Pictures.
    CPicture m_panelPicture;
    CPicture m_activePanelPicture;
    CPicture m_dealerPicture;
    CPicture m_buttonPicture, m_buttonRedPicture, m_sitPicture;
    CPicture m_sliderPicture, m_sliderLeftPicture, m_sliderRightPicture, m_knobPicture;
    std::array<CPicture, drawpoker::kChipKinds + 1> m_chipPicture;
    std::array<CPicture, 5> m_suitPicture; // suits 1..4

    // The out-of-money question; a test answers it itself (IDOK for Yes).
    std::function<int(const std::string& text)> m_RunBox;
    // Every move of the table, one line each, when set (the tests' transcripts).
    std::function<void(const std::string& line)> m_Log;
    // The person chose the game selection after running out of money (no view to hand over to).
    bool m_selectGameChosen = false;

    // ---- entry points and set-up (DrawPoker.cpp) -----------------------------------------------
    void SetView(CGameHost* view) override { m_view = view; }
    void StartLocalGame(int choice) override;
    void StartOnline(bool host, int seats) override {}
    void SetBlinds(float stake, float accountChips) override {}
    void SetSeatAmount(const std::string& name, float value) override {}
    bool OnGameMessage(std::string letter) override { return true; }
    void PlayStep() override {}
    void GatherStep() override {}
    void TurnClockTick() override {}
    void LoadCardImages() override;
    void NewGame() override;
    void NewHand();
    void Shuffle();
    void BindCardPictures();
    void LoadTablePictures();
    void InitBetSlider(int seat);
    void BuildSliderStops(int seat, float low, float high, float step);
    void CopySeatLayout(int seat, int position);
    void RestartGame();

    // Services the other files share.
    static int NextSeatOf(int seat, int count) { return seat % count + 1; }
    int NextSeat(int seat) const { return NextSeatOf(seat, m_PlayerCount); }
    int PrevSeat(int seat) const { return seat <= 1 ? m_PlayerCount : seat - 1; }
    static int FirstSlot(int seat) { return (seat - 1) * 5 + 1; }
    Hand SeatHand(int seat) const;
    int PlayingSeats() const;
    void Invalidate(const CRect& r, bool erase);
    void InvalidateAll(bool erase) { Invalidate(drawpoker::kTableRect, erase); }
    void InvalidateLabel(int seat);
    void InvalidateHighlight(int seat);
    void InvalidateSeatCards(int seat);
    void PlaySound(const std::string& effect);
    void Log(const std::string& line) const;
    // Money on the table: stacks, bets, the pot and what is in flight (always the seats' start).
    double MoneyOnTable() const;

    // ---- hand flow, betting, draw and showdown (DrawPokerFlow.cpp) -----------------------------
    void GameFlowStep() override;
    void BiddingStep() override;
    unsigned StepsWithWork() const override;
    void PayAnte(int seat);
    void ComputerPaysAnte();
    void SitOut(int seat);
    void ComeBack(int seat);
    void NextAntePayer();
    // The turn goes to `found`; with nobody found, `otherwise` runs. The panels that show the turn repaint.
    void PassTurn(int old, int found, void (CDrawPoker::*otherwise)());
    void StartDeal();
    int NextCardToDeal();
    void StartFirstBetting();
    void PutChips(int seat, float amount);
    void NextBettingTurn();
    void EndFirstBetting();
    void LaunchChips(int seat, float amount);
    void StartPileFlight(int fromX, int fromY, int toX, int toY, int pile);
    void PileFlightStep();
    void InvalidatePileArea(int seat, int x, int y);
    void InvalidateActionPanel(bool erase);
    bool NothingMoves() const { return !m_chipsFlying && !m_Moving; }

    void Fold(int seat);
    void Check(int seat);
    void Call(int seat);
    void Bet(int seat, float amount);
    void Raise(int seat, float amount);
    void BeforeAction(int seat, int kind, float amount);

    void QueueBetsToPot();
    void StartBetFlight(int seat);
    void StartDraw();
    void BeginDrawTurns();
    bool IsMarkingCards() const;
    int MarkCardAt(int x, int y);
    void ToggleDrawMark(int position);
    void OnChangeCards();
    void ComputerDeclareDraw(int seat);
    void DeclareDraw(const std::array<int, 6>& flags);
    void DiscardStep();
    void ReplaceDiscards();
    void ReplaceCard(int slot);
    void NextDrawer();
    void StartSecondRound();
    void EndSecondRound();
    void StartShowdown();
    int FirstInHandAfterDealer() const;

    bool IsUnbeaten(int seat) const;
    void ShowCards(int seat);
    void MuckCards(int seat);
    void ComputerMuck(int seat) { MuckCards(seat); }
    void NextShowdownSeat();
    void StartPotAward();
    void PotAwardStep();
    int FindNextWinner() const;
    double WinnerShare(int seat) const;
    void PayShare(double share, int seat);
    void EndHand();
    void CheckMoney();
    void OutOfMoney(int seat);
    // Yes starts a fresh game at the table, No goes to the game selection.
    void AskAnotherGame(const std::string& text);
    bool PersonAlone() const;

    // ---- hand evaluation and names (DrawPokerEval.cpp) -----------------------------------------
    static int StraightFlushValue(const Hand& h);
    static int FourOfAKindValue(const Hand& h);
    static int FullHouseValue(const Hand& h);
    static int FlushValue(const Hand& h);
    static int StraightValue(const Hand& h);
    static int ThreeOfAKindValue(const Hand& h);
    static int TwoPairValue(const Hand& h);
    static int OnePairValue(const Hand& h);
    static int CompareHighCards(const Hand& a, const Hand& b);
    static int CompareHands(const Hand& a, const Hand& b);
    static std::string HandName(Hand& h);
    void SortHandForDisplay(int seat);
    static void SortForDisplay(Hand& h);
    void DrawHandName(int seat, CDC* dc);
    void DrawCardLine(int x, int y, const Hand& h, CDC* dc);

    // ---- the computer player (DrawPokerComputer.cpp) -------------------------------------------
    void ChooseComputerDraws();
    static void ChooseCardsToChange(const Hand& h, std::array<int, 6>& flags);
    static double HandStrength(const Hand& h);
    double ExpectedStrength(int seat) const;
    int BetLevel(int seat) const;
    void ComputerBet(int seat);
    // The base level of a strength, and the estimate of an opponent from its draw and raises.
    static int BaseLevel(double strength);
    static double OpponentEstimate(int cardsDrawn, double raiseTotal, double firstRoundBet, double betLimit);
    // What a level chooses: kind and, for a bet or raise, the range of units k is drawn from.
    enum class Choice { Fold, Check, Call, Bet, Raise };
    struct ComputerAction {
        Choice choice = Choice::Check;
        int low = 0, high = 0;
    };
    // One turn's rule row: the level, the seats in the hand, the draw r (0..99), the current bet H,
    // what the seat has to call T and the unit B.
    static ComputerAction ComputerChoice(int level, int seats, int r, double h, double t, double b);
    // The unseen cards the seat's expectation samples, and the cache of its last expectation.
    std::vector<int> UnseenCards(int seat) const;
    mutable BySeat<std::vector<int>> m_expectedKey;
    mutable BySeat<double> m_expectedValue{};

    // ---- drawing and chip piles (DrawPokerDraw.cpp) --------------------------------------------
    void Draw(CDC* dc) override;
    bool PanelsOverCards() const;
    void DrawSeatPanels(CDC* dc, bool early);
    void DrawTurnHighlight(CDC* dc);
    void DrawActionLabel(CDC* dc, int seat, int kind, float amount);
    void ShowActionLabel(int seat, int kind, float amount);
    static std::string LabelText(int kind, float amount);
    static void SplitIntoStacks(double amount, PileTable& table, float unit);
    static int CountStacks(const ChipCounts& counts);
    static void BreakChip(ChipCounts& counts);
    void DrawAllPiles(CDC* dc);
    void DrawPile(int pile, CDC* dc, const PileTable& table, int x, int y);
    void DrawChip(double value, int x, int y, CDC* dc);
    void CollectPileIntoPot(int pile);
    void ScatterPotChips();
    void DrawPotChips(CDC* dc);
    void DrawButtonBar(CDC* dc);
    void DrawButton(CDC* dc, CPoint at, const std::string& text, int style);
    std::string DrawButtonText() const;

    // ---- buttons, slider and mouse (DrawPokerInput.cpp) ----------------------------------------
    bool IsMyBettingTurn() const;
    bool CanPayAnte() const;
    bool CanSitOut() const { return CanPayAnte(); }
    bool IsSittingOut() const;
    bool CanStart() const { return false; }
    bool CanShowCards() const;
    bool CanChangeCards() const;
    bool CanBet() const;
    bool CanCheck() const { return CanBet(); }
    bool CanRaise() const;
    bool CanCall() const { return CanRaise(); }
    bool CanFold() const;
    bool CanCallWithoutRaise() const;
    bool CanFoldWithoutRaise() const { return CanCallWithoutRaise(); }
    bool CanAdjustBet() const;
    bool IsInButton(int spotX, int spotY, int x, int y) const;
    bool InSpot(int spot, CPoint p) const;
    CRect ButtonRect(int spot) const;
    CSize ButtonSize() const;
    CRect KnobRect() const;
    CRect PictureRect(const CPicture& picture, CPoint at) const;
    void OnLButtonDown(CPoint p) override;
    void OnLButtonUp(CGameHost* view, CPoint p) override;
    void OnMouseMove(CPoint p) override;
    void OnRButtonDown(CPoint p) override {}
    void SliderStepUp();
    void SliderStepDown();
    void ChooseStopForOffset(int offset);
    CGameHost::HoverCursor HoverAt(CPoint p) override;

private:
    bool SomethingToCall() const;
    bool CoveredAndBelowLimit() const;
};
