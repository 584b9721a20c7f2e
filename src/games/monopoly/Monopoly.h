#pragma once
// Monopoly for four seats on a board of 36 squares: streets in eight colour groups with shops and
// a supermarket, four stations, two utilities, two taxes, two casinos, jail, parking and the luck
// cards; every seat starts with 2000 and drops out when bankrupt until one seat is left.
//
// Seats count 1..4, seat 1 being the person at this screen (a watcher: the host's seat 1), and
// squares 1..36; per-seat arrays have five entries and per-square arrays 37, entry 0 unused. Money
// is kept in whole cents (monopoly::Money); every new balance is rounded, from the exact amount, to
// what FormatMoney shows.
//
// Files: Monopoly.cpp (object, the starts, the set-up of the table and of every game, sends,
// reports, boxes, the repaints the rules ask for), MonopolyRules.cpp (board table, dice and turn
// flow, landing, buying and paying, luck cards, building and mortgages, bankruptcy and the game
// end, the plain answers to the prompts). The blocks marked MonopolyComputer.cpp, MonopolyDraw.cpp
// and MonopolyOnline.cpp hold seams until those files are written; the game reaches the program
// only once its Register.cpp (games::Register_monopoly) registers it.
#include <array>
#include <compare>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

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

namespace monopoly {
constexpr int kSeats = 4;
constexpr int kSquares = 36;
constexpr int kTableWidth = 800;
constexpr int kTableHeight = 600;
constexpr int kTurnSeconds = 40;
constexpr int kStartCash = 2000;

// An amount in whole cents. No conversion from a bare number, so a rule cannot compare cents
// with money units by mistake: Money::Units(800), m.Value().
struct Money {
    std::int64_t cents = 0;
    static constexpr Money Units(std::int64_t units) { return Money{units * 100}; }
    constexpr double Value() const { return static_cast<double>(cents) / 100.0; }
    friend constexpr auto operator<=>(Money, Money) = default;
    friend constexpr Money operator+(Money a, Money b) { return Money{a.cents + b.cents}; }
    friend constexpr Money operator-(Money a, Money b) { return Money{a.cents - b.cents}; }
    friend constexpr Money operator-(Money a) { return Money{-a.cents}; }
    friend constexpr Money operator*(Money a, std::int64_t n) { return Money{a.cents * n}; }
    constexpr Money& operator+=(Money b) {
        cents += b.cents;
        return *this;
    }
    constexpr Money& operator-=(Money b) {
        cents -= b.cents;
        return *this;
    }
};
// m x rate to the nearest cent (the prices are whole units, so every rate of the rules is exact).
Money Scaled(Money m, double rate);
// The balance FormatMoney shows for an exact amount in money units.
Money RoundedBalance(double units);
// The amount as a prompt or an offer carries it: whole hundredths, cut toward zero.
int PromptCents(double units);

enum class SquareKind : std::uint8_t {
    Start,      // 1
    Street,     // the 20 buildable squares
    Station,    // 5, 14, 23, 32
    Utility,    // 10, 28
    Luck,       // 7, 36
    NoParking,  // 9: the fine
    CapitalTax, // 13
    CashTax,    // 25
    Casino,     // 18, 33
    Jail,       // 19
    Parking,    // 27: a missed turn
};
SquareKind KindOf(int square);
// Groups: 1..8 the colour groups, kStationGroup, kUtilityGroup; 0 for a square of none.
constexpr int kStationGroup = 9;
constexpr int kUtilityGroup = 10;
int GroupOf(int square);
std::span<const int> GroupSquares(int group);
constexpr bool IsSeat(int s) {
    return s >= 1 && s <= kSeats;
}
constexpr bool IsSquare(int q) {
    return q >= 1 && q <= kSquares;
}
constexpr bool IsStation(int q) {
    return q == 5 || q == 14 || q == 23 || q == 32;
}
constexpr bool IsUtility(int q) {
    return q == 10 || q == 28;
}
constexpr int NextSeat(int s) {
    return s % kSeats + 1;
}

// A question or notice for the local player: code = kind x 100 + variant (1 one button, 2 two
// buttons), a packed argument and a second value; all three below 1: none.
struct Prompt {
    int code = 0;
    int a = 0;
    int b = 0;
    bool Empty() const { return code < 1 && a < 1 && b < 1; }
    int Buttons() const { return code % 10; }
    bool IsOffer() const { return code == 5102 || code == 6102; }
    bool operator==(const Prompt&) const = default;
};
// A trade offer a seat received: kind 5102 (buy: buyer x 100 + square) or 6102 (exchange:
// wanted + offered x 100), the amount in cents (for an exchange negative when the maker asks).
struct OfferEntry {
    int kind = 0;
    int arg = 0;
    int cents = 0;
    bool operator==(const OfferEntry&) const = default;
};
constexpr int kBuyOffer = 5102;
constexpr int kExchangeOffer = 6102;
// An exchange offer the computer seats do not repeat, with its life in the offerer's turns.
struct OfferMemoryEntry {
    int offerer = 0, owner = 0, wanted = 0, offered = 0, life = 0;
};
struct SeatColour {
    int r = 0, g = 0, b = 0;
};
// Per square: the centre, then the places of two, three and four pawns.
using SquareGeometry = std::array<CPoint, 10>;
} // namespace monopoly

class CMonopoly : public CGameEntry,
                  public CGameHost::HoverAreas,
                  public table::MessageGame,
                  public table::TableStateGame,
                  public table::SeatClockGame {
public:
    using Money = monopoly::Money;
    using Prompt = monopoly::Prompt;

    CMonopoly();
    ~CMonopoly() override;

    // ---- object, the starts, the set-up, sends, reports, boxes, repaints (Monopoly.cpp)
    void SetView(CGameHost* view) override { m_pView = view; }
    void StartLocalGame() override;
    void StartOnline(bool host) override;
    // Once per object, before the first game.
    void NewGame() override;
    // Every game starts here: the next starter, the seats' cash and pawns, the board back to the bank.
    void StartGame();
    void StartAnotherGame();
    void AgeOfferMemory(int seat);
    void TakeOverSeatOffers();
    // The host's person flags also make a seat's readiness for the next game.
    void SetSeatPerson(int seat, bool person) override;
    void DrawTableNames(CDC* dc) override;
    void SendGame(const std::string& msg);
    void Report(const std::string& what);
    int RunDialog(CDialog& dialog);
    // An OK box, or a yes/no box where `question`; IDOK for yes.
    int RunBox(const std::string& text, bool question);
    // The information box (CINFO) with the text.
    void RunInfoBox(const std::string& text);
    // Modal boxes go here when set (tests answer them), else they run modally.
    std::function<int(CDialog&)> m_RunDialog;
    // Set by a local no to another game: the view retires this object, and every caller returns at
    // once (the kit's retirement through CGameHost::OnSelectGame).
    bool m_bRetired = false;
    // Counts the games started: a step that started the next game (a yes at the game end) stops.
    int m_nGamesStarted = 0;
    // The repaints the rules ask for (table units).
    void Repaint(const CRect& r, bool erase);
    void InvalidateDice();
    void InvalidatePrompt();
    void InvalidatePromptMessage();
    void InvalidateSquareCard();
    void InvalidateGroupMarks(int square);
    void InvalidateJailPortrait();
    void InvalidateSeatNames();
    void InvalidateReleaseCard();
    void InvalidateSeatArrow(int seat);
    void InvalidatePauseNotice();
    void InvalidateTurnClock();
    void SetPanelSeat(int seat);

    // ---- the board table (MonopolyRules.cpp)
    void InitBoardTable();
    // The per-square geometry, the pawn places, click rectangles and mark points.
    void InitSquareGeometry();
    void ArrangePawns(int square);
    void ComputeCapital(int seat);
    void UpdateStationRents(int seat);
    void UpdateUtilityRents(int seat);
    void UpdateBuildOptions();
    // The square is a street whose whole colour group belongs to one seat.
    bool IsGroupComplete(int square) const;
    // The seat may add / sell one building on the street now (the even-building rule).
    bool CanBuild(int square, int seat) const;
    bool CanSellBuilding(int square, int seat) const;
    // Every square of the square's colour group has this owner and none is mortgaged.
    bool GroupHeldWhole(int square, int owner) const;

    // ---- dice and the turn flow (MonopolyRules.cpp)
    // forcedValue 0..35 replays a received throw; -1 draws one.
    void ThrowDice(int forcedValue);
    void BiddingStep() override;
    void JailAndMissStep();
    void NextPlayer();
    void TurnClockTick() override;
    // The host's count of the person on turn (the table kit's); its time-out steps go out for him.
    table::SeatClock m_SeatClock;
    // The person on turn, or after a game the first person whose ready the next game waits for.
    int CountedSeat() const;
    // The seconds a person's game-end boxes take before his ready: the last bankruptcy's box (or
    // his own), the winner's box and the New Game question.
    static int ReadyWait();
    const char* ClockComponent() const override { return "monopoly"; }
    void TimeOutSeat(int seat, int count) override;
    // The step the seat's own time-out would have made, made by the host for it.
    void PlayTimeOutStep(int seat);
    void RemoveSeat(int seat) override;
    // Taking the host's time-out step for the own seat: judged as another seat's, and not sent back.
    bool m_bTakingHostsStep = false;
    // The host plays the computer's money rules for a person in debt whose time ran out: what they
    // send for his seat goes as the host's time-out actions.
    int m_nTimeOutSendsFor = 0;
    // Whether a received step for `seat` is the host's time-out step for this client's own seat
    // (the server passes on nothing else of it); the prompts it answers close.
    bool HostsStepForOwnSeat(int seat);
    void CloseAnsweredPrompts();
    void GameFlowStep() override {}
    void PlayStep() override {}
    void OnLButtonDblClk(CPoint) override {}
    // A local table waiting for seat 1 sleeps; online the steps keep running.
    unsigned StepsWithWork() const override;
    void SendEndTurn(int seat);
    void MovePromptsForward();
    // Posts a prompt for the local seat (never when watching): shown when none is, else queued.
    void PostPrompt(int code, int a, int b);
    // The shown prompt closes; the first queued one takes its place.
    void NextPrompt();
    // The turn ends: the next player, no steps, the dice repainted.
    void EndTurn();
    // The answer to the shown prompt, button 1 (OK, yes, pay, make, accept) or 2 (no, take, cancel,
    // refuse), as the click handler and the turn clock give it; then the bankruptcy test every click
    // of the local player ends with. False when the prompt has no such button.
    bool AnswerPrompt(int button);
    // A click on the dice: seat 1 throws when it may; true when it threw.
    bool LocalThrow();
    // Seat 1 is on turn, no prompt is shown and selling everything would not cover its debt: it goes
    // bankrupt (after every click of the local player).
    void LocalBankruptcyTest();
    // Online, not watching, and a person plays at another seat or this client is not the host.
    bool TurnClockRuns() const;
    bool AnyPersonSeat() const;
    // The computer (or the host for it) plays the seat: neither seat 1 nor held by a person.
    bool IsComputerSeat(int seat) const;
    // This client acts for the seat (draws, decides, sends): local, seat 1, or a computer seat on
    // the host; never a watcher.
    bool ActsFor(int seat) const;
    // The acting-seat rule of the messages: online, not watching, seat 1 or a computer seat on the host.
    bool SendsFor(int seat) const;
    void TimeOutActions(bool& stepEnds);
    // The computer rules of the turn step for the computer seat on turn; true when a bankruptcy
    // ended the step.
    bool ComputerStep(int seat);

    // ---- landing on a square (MonopolyRules.cpp)
    void MovePawn(int seat, int steps);
    void NotePassStart(int seat);
    void PayRent(int seat, int square);
    void PayNoParking(int seat);
    void PayCapitalTax(int seat);
    void PayCashTax(int seat);
    void ParkSeat(int seat);
    // -100 draws a new outcome; -30..20 replays one.
    void PlayCasino(int seat, int value);
    void GoToJail(int seat);
    void ReleaseFromJail(int seat, bool byCard);
    void StayInJail(int seat);
    // The rent level (index of the rent table) a rent due matches; 0 when none.
    int RentLevel(int square) const;
    // Ranks by capital: 4 the richest (bankrupt seats counted).
    int CapitalRank(int seat) const;
    int FreeSquareCount() const;
    int SeatsInGame() const;
    // Computer decisions where the landing rules define them.
    void ComputerBuyDecision(int seat, int square);
    void ComputerJailDecision(int seat);
    void ComputerUseJailCard(int seat);

    // ---- buying and paying (MonopolyRules.cpp)
    // Amount in money units, exact; seat 0 (or below) the bank. Never refuses.
    void TransferMoney(int fromSeat, int toSeat, double amount);
    void TransferMoney(int fromSeat, int toSeat, Money amount) {
        TransferMoney(fromSeat, toSeat, amount.Value());
    }
    void BuySquare(int square, int seat, bool send);
    void ReleaseSquare(int square);

    // ---- luck cards (MonopolyRules.cpp)
    void LoadLuckCards();
    void DrawLuckCard(int seat);
    // The card a seat draws now.
    int NextLuckCard();
    void ApplyLuckCard(int seat, int card);
    void SendLuckCard(int seat, int card);
    void ComputerPayOrDraw(int seat);

    // ---- building, selling and mortgaging (MonopolyRules.cpp)
    void AddBuilding(int seat, int square);
    void SellBuilding(int seat, int square);
    void MortgageSquare(int seat, int square);
    void RedeemSquare(int seat, int square);
    // A tenth of the turn limit more on the clock after each of them.
    void AddActionTime();

    // ---- bankruptcy and the game end (MonopolyRules.cpp)
    bool IsBankrupt(int seat) const;
    void ComputerRaiseMoney(int seat);
    void SellSquareToBank(int seat, int square);
    void DeclareBankrupt(int seat);
    int GetRichestSeat() const;
    int GetFinishingPlace(int seat) const;
    // 1 the local seat won, 2 it went bankrupt.
    void GameOver(int result);
    // A computer seat keeps "Computer" + its seat as its name.
    bool IsPersonName(int seat) const;
    // The statistics entry of a game that ended now (seconds since 1970 UTC).
    std::string StatisticsLine(std::int64_t utcSeconds, bool won) const;

    // ---- trades: the offers, their answers and the amount selector (MonopolyTrades.cpp)
    // An offer's amount is what its message text carries (FormatMoney), in cents, on every client;
    // an answer finds its offer by those exact cents. The actions do nothing for seats, squares or
    // amounts the rules would not allow (a seat out of the game, a square of another owner, more
    // than the maker's cash, a second offer for the square, an offered square already offered).
    void OfferToBuy(int buyer, int owner, double amount, int square);
    void AcceptBuyOffer(int buyer, int seller, double amount, int square);
    void RefuseBuyOffer(int buyer, int seller, double amount, int square);
    void OfferExchange(int offerer, int owner, double amount, int wantedSquare, int offeredSquare);
    void AcceptExchange(int offerer, int owner, double amount, int wantedSquare, int offeredSquare);
    void RefuseExchange(int offerer, int owner, double amount, int wantedSquare, int offeredSquare);
    // Seat 1's offer prompts for the square, shown or queued, refused and dropped.
    void RefuseOffersForSquare(int square);
    void CloseOffersForSquare(int seat, int square, int acceptedIndex);
    // The cents of the amount's money text.
    static Money OfferMoney(double amount);
    // The least buy offer for the square: what the bank would pay for it.
    Money LeastBuyOffer(int square) const;
    // Index of the entry in the owner's list, or -1.
    int FindOffer(int owner, int kind, int arg, Money amount) const;
    // The maker of a listed offer: the buyer, or the owner of the offered square; 0 when none.
    int OfferMaker(const monopoly::OfferEntry& e) const;
    // The offer can still be carried out: its squares belong to its parties, neither is offered in
    // another pending exchange (the wanted one) and no building stands in their groups. An answer to
    // one that cannot is its refusal.
    bool OfferStands(int owner, const monopoly::OfferEntry& e) const;
    // Entry `index` of the owner's list answered, with its message; the prompts are the caller's.
    void AcceptOfferAt(int owner, int index);
    void RefuseOfferAt(int owner, int index);
    // Every square offered in a pending exchange is its maker's and marked untradeable, and every
    // untradeable square is offered in exactly one: what the refunds rely on.
    bool OffersConsistent(std::string* why = nullptr) const;
    // The amount selector: the ladder of amounts (amount, knob position), the selected entry.
    void PrepareOfferAmounts(int offerer, int other, int square);
    void BuildAmountList(double low, double high, double price);
    void SelectOfferAmount(int index);
    void NextOfferAmount();
    void PrevOfferAmount();
    struct OfferAmountStep {
        double amount = 0;
        double knob = 0;
    };
    std::vector<OfferAmountStep> m_aOfferAmounts;
    int m_nOfferAmountIndex = 0;

    // ---- trades: the lists and their bookkeeping (MonopolyRules.cpp)
    void RemoveOffer(int seat, int index);
    bool CanMakeOffer(int seat, int square) const;
    void RememberExchangeOffer(int offerer, int owner, int wantedSquare, int offeredSquare);
    bool WasExchangeOffered(int offerer, int owner, int wantedSquare, int offeredSquare) const;
    // Every offer to or from the seat answered as refused, its held money back and its offered
    // square free, with no message (every client does it alike): at the seat's bankruptcy.
    void WithdrawSeatOffers(int seat);
    // The seat's own pending exchanges withdrawn the same way: a seat in debt on its turn.
    void WithdrawOwnExchanges(int seat);
    // Takes entry `index` of the owner's list out as refused: the held money back to its maker, the
    // offered square free, the prompt gone, and (`notify`) the refusal notice when seat 1 made it.
    void DropOffer(int owner, int index, bool notify);

    // ---- the computer (MonopolyComputer.cpp)
    // One decision a tick; sets m_bComputerTurnDone when nothing is left.
    void ComputerTurn(int seat);
    // Accepts or refuses exactly one of the seat's offers.
    void ComputerAnswerOffers(int seat);
    // 1 when it made an offer.
    int ComputerMakeOffer(int seat);
    // A seat's money situation in money units: positive, that much is missing.
    struct ReserveFigures {
        double developNeed = 0, setNeed = 0, shortAfterLooseMortgage = 0, shortAfterFullMortgage = 0,
               shortAfterLooseSale = 0, shortAfterFullSale = 0;
    };
    ReserveFigures ComputeReserveFigures(int seat) const;
    // Every ownable square is held and no street carries a building: with the groups split no other
    // rule brings one together and no seat ever has to sell, so the computer asks for squares as
    // from a seat that must sell, and sells its own for twice the price or more.
    bool IsTradeStalled() const;
    // What the square earns for its holder, would earn for the seat after gaining it, and what the
    // seat's other squares of its group earn after giving it away.
    double HeldValue(int seat, int square) const;
    double GainValue(int seat, int square) const;
    double RemainderValue(int seat, int square) const;
    // The top worth of a colour group: its rents with five buildings less half a building price each.
    double TopWorth(int group) const;
    bool IsSameGroup(int squareA, int squareB) const;
    bool GroupHasFreeSquare(int square) const;
    // The answering seat's figures of one listed offer (exchange figures with weight w).
    struct OfferFigures {
        bool exchange = false;
        int maker = 0, wanted = 0, offered = 0;
        double amount = 0;
        double over = 0, keep = 0, buyerGain = 0;    // a buy offer
        double g1 = 0, g2 = 0, mine = 0, theirs = 0; // an exchange offer
        double money = 0;                            // the money figure of the most-money search
    };
    OfferFigures FigureOffer(int seat, const monopoly::OfferEntry& e, double w) const;
    // The answer ComputerAnswerOffers gives: the entry, accept or refuse, and the tier (1..9).
    struct OfferAnswer {
        int index = -1;
        bool accept = false;
        int tier = 0;
    };
    OfferAnswer ChooseOfferAnswer(int seat) const;
    // The offer ComputerMakeOffer makes: its rule (1..34, 0 none), the other seat, the squares, the
    // amount.
    struct OfferChoice {
        int rule = 0;
        int other = 0;
        int wanted = 0;
        int offered = 0;
        double amount = 0;
    };
    OfferChoice ChooseOffer(int seat) const;

    // ---- pictures, texts, drawing, the mouse (MonopolyDraw.cpp)
    void LoadPictures();
    void LoadBoardContentImage();
    void LoadPawnPictures(int shift);
    void LoadDicePictures(int set);
    void LoadSquareNames();
    void LoadLabels();
    void LoadMessages();
    void Draw(CDC* dc) override;
    void DrawPlayerNames(CDC* dc);
    void OnLButtonDown(CGameHost* view, CPoint point) override;
    void OnRButtonDown(CGameHost* view, CPoint point) override;
    void OnLButtonUp(CGameHost* view, CPoint point) override;
    void OnMouseMove(CGameHost* view, CPoint point) override;
    CGameHost::HoverCursor HoverAt(CPoint p) override;
    bool ExtraTimeReady() const override { return m_Phase == 1 && m_SeatOnTurn == 1; }
    bool PersonSeated(int seat) const override {
        return monopoly::IsSeat(seat) && m_SeatPerson[table::U(seat)];
    }
    void SelectFontHeight(CDC* dc, int height);
    void DrawMoneyLabels(CDC* dc); // "Cash" and "Capital" over the panel's figures
    void DrawMoneyTexts(CDC* dc, int seat);
    void DrawDice(CDC* dc);
    void DrawTurnClock(CDC* dc);
    void DrawOwnerMarks(CDC* dc);
    void DrawBuildMarks(CDC* dc);
    void DrawSquareCard(CDC* dc);
    void DrawSquareButtons(CDC* dc);
    void DrawRentDot(CDC* dc, int row);
    void DrawLine(int x1, int y1, int x2, int y2, CDC* dc, const monopoly::SeatColour& colour);
    void DrawJailPortrait(CDC* dc);
    void DrawPrompt(CDC* dc);
    // align 1 left, 2 centred; other values draw nothing.
    void DrawWrappedText(CDC* dc, const std::string& text, CPoint at, int width, int fontHeight, int align);
    // The lines DrawWrappedText draws (at most ten, empty ones keeping their place).
    std::vector<std::string> WrapLines(CDC* dc, const std::string& text, int width) const;
    void DrawAmountSelector(CDC* dc);
    void DrawExchangeMarks(CDC* dc);
    void DrawPromptPager(CDC* dc);
    void ShowNextPrompt();
    void ShowPreviousPrompt();
    // The shown prompt's message and captions, in the current language.
    struct PromptTexts {
        std::string message, single, first, second;
    };
    PromptTexts ComposePrompt() const;
    // The knob's drag: the pointer's position on the track, and the entry it snaps to.
    int SliderPosition(CPoint point) const;
    int SnapOfferAmount(int position) const;
    bool OnPicture(CPoint p, CPoint at, const CPicture& picture) const;
    bool OnDie(CPoint p) const;
    bool OnKnob(CPoint p) const;
    // The square under the point (20 before the others), 0 when none.
    int SquareAt(CPoint p) const;
    // The width of a seat's name in the view's default font.
    int NameWidth(int seat) const;
    CPicture m_picBoard, m_picBoardContent, m_picJailBars, m_picJailPortrait, m_picPlus, m_picMinus, m_picArrow,
        m_picGreenDot, m_picOkButton, m_picDarkButton, m_picScroller, m_picScrollerLine, m_picScrollerLeft,
        m_picScrollerRight, m_picCheck, m_picPagePrev, m_picPageNext;
    std::array<CPicture, monopoly::kSeats + 1> m_picPawn, m_picPanelPawn;
    std::string m_strJailPortraitFile;
    std::uint8_t m_bSliderDragging = 0;

    // ---- online: letters, the host's messages, the snapshots (MonopolyOnline.cpp)
    bool OnGameMessage(std::string letter) override;
    bool KnowsGameMessage(const std::string& letter) const override;
    void SendSeatMessages() override;
    void SendDealMessages() override;
    void SendPawnShift(int seat);
    void SendCasinoValue(int seat, int value);
    void SendWatcherSnapshot(int watcher);
    void SendSeatSnapshot(int seat);
    // table::MessageGame
    std::span<const table::Letter> GameLetters() const override;
    bool HostsTable() const override { return m_TableCreator; }
    bool WatchesTable() const override { return m_Watching; }
    std::string ReportTag() const override { return "mon "; }
    std::string MissedTag() const override { return "mon"; }
    void ReportGameMessage(const std::string& text) override;
    void OnLetter(char letter, table::FieldReader& in) override;
    // table::TableStateGame
    bool StageTableState(table::StateItems& items, std::string& why) override;
    void ApplyStagedState() override;
    void RefuseTableState(const std::string& why) override;
    // The snapshot payload for the client at the sender's seat r (watcher: r 1 and the pawn shift).
    std::string SnapshotPayload(int r, bool watcher) const;
    // Reads a snapshot whole and applies it only whole; false when it was refused.
    bool ReadSnapshot(const std::string& payload, bool watcher);
    // Why a received action is refused ("" when it is taken): the game, the turn, the rule's state.
    std::string RefusedAction(int action, int seat, int value) const;
    std::string RefusedTrade(int code, int a, int b, std::int64_t cents, int squareA, int squareB) const;
    void ReceiveAction(table::FieldReader& in);
    // What a taken step does (a received one, or the host's own for a person whose time ran out).
    void TakeAction(int action, int seat, int value);
    void TakeLuckCard(int seat, int card);
    void TakeCasino(int seat, int value);
    void ReceiveTrade(table::FieldReader& in);
    void ReceiveLuckCard(table::FieldReader& in);
    void ReceiveCasino(table::FieldReader& in);
    void ReceiveUserLeft(const std::string& name);
    void ReceiveSeatRequest(table::FieldReader& in);
    void ReceiveSeatAnswer(const std::string& code);
    // The host's table for a person's seat alone ("$|j|"), which he answers once he took it in
    // ("$|i|"); the kit's rules say when. False when none went.
    bool SendSeatTable(int seat);
    table::SeatTables m_SeatTables{
        [this](int seat, table::SeatTables::Cause) { return SendSeatTable(seat); }};
    // At the host: a table for the seat is on its way to its person.
    bool AwaitsSeatTable(int seat) const { return m_SeatTables.Awaits(seat); }
    // At a seated person's client: the host's table for this seat, taken in as a seat taker's, and
    // what its turn waits for (0 its throw, 1 its landing's word, 2 its end of turn, 3 unknown).
    void TakeHostsTable(const std::string& text, int waits);
    bool m_bTakingHostsTable = false;
    // The host sends on a person's move it took, in its sent form (elsewhere nothing).
    void PassOn(const std::string& sent);
    // Watchers who came before the table's first game: their snapshot goes out when it starts.
    std::vector<int> m_aWaitingWatchers;
    void SendWaitingWatcherSnapshots();
    // After a received move: the seat's landing waits for its mover's word, or nothing does.
    void NoteLanding(int seat);
    // The user of the latest request for seats 2..4 (an answer applies only to the latest).
    std::array<std::string, monopoly::kSeats + 1> m_strJoinRequest;
    // What the mover of the seat on turn still owes, as this client saw its moves arrive: a landing
    // (a buy, a card, a casino value, jail or its end of turn), only its end of turn, or unknown (a
    // snapshot, a seat that changed hands): the first action decides.
    enum class Due : std::uint8_t { None, Landing, TurnEnd, Unknown };
    int m_nDueSeat = 0;
    Due m_Due = Due::None;
    // The own seat's steps are not noted here: the host's time-out step for it is judged as open.
    Due DueOf(int seat) const {
        if (seat == 1 && m_bTakingHostsStep) return Due::Unknown;
        return seat == m_nDueSeat ? m_Due : Due::None;
    }
    // A snapshot read into staging, applied only once it is whole and valid.
    struct StagedSeat {
        Money cash;
        int position = 1, miss = 0, jail = 0;
        bool inGame = true;
        std::vector<monopoly::OfferEntry> offers;
    };
    struct StagedSquare {
        int owner = 0, buildings = 0;
        Money rent;
        bool mortgaged = false, mortgageable = false, offerable = false, tradeable = true, canBuild = false,
             canSell = false;
    };
    struct StagedTable {
        std::array<std::string, monopoly::kSeats + 1> names;
        int phase = 0, turn = 0, die1 = 6, die2 = 6, steps = 0, jailCardHolder = 0, firstSeat = 1;
        bool stepsEnabled = true, gameEndDone = false;
        std::array<StagedSquare, monopoly::kSquares + 1> squares{};
        std::array<StagedSeat, monopoly::kSeats + 1> seats{};
        std::vector<monopoly::OfferMemoryEntry> memory;
        int pawnShift = 0; // 0: none carried
        int movesTaken = 0; // seat snapshot: the held moves it holds already
    };
    StagedTable m_Staged;
    bool m_bStagingWatcher = false;

    // ======================================================================================
    // members (CMain keeps the seat on turn m_SeatOnTurn, the phase m_Phase, the online, host and
    // watcher flags m_Online, m_TableCreator, m_Watching, the person flags m_SeatPerson, the names
    // m_Name, the turn clock m_TurnCountdown / m_TurnLimit, the missed turns m_TimeoutCount /
    // m_TimeoutLimit, the extra time m_ExtraTimeUsed, the pause notice m_Pause, the name points
    // m_NamePos and the sound switch m_SoundOn)
    // ======================================================================================
    using SeatInts = std::array<int, monopoly::kSeats + 1>;
    using SeatFlags = std::array<std::uint8_t, monopoly::kSeats + 1>;
    using SeatMoney = std::array<Money, monopoly::kSeats + 1>;
    using SquareInts = std::array<int, monopoly::kSquares + 1>;
    using SquareFlags = std::array<std::uint8_t, monopoly::kSquares + 1>;
    using SquareMoney = std::array<Money, monopoly::kSquares + 1>;
    using SquarePoints = std::array<CPoint, monopoly::kSquares + 1>;

    // View, dice and movement
    CGameHost* m_pView = nullptr;
    int m_nPawnShift = 1;
    int m_nDie1 = 6, m_nDie2 = 6;
    int m_nStepsToGo = 0;
    std::array<CPoint, 2> m_ptDie{};

    // Table facts CMain has no member for
    bool m_bLocal = false;
    bool m_bWatchersPresent = false;
    bool m_bStartNoticeSent = false;
    int m_nFirstSeat = 1;
    int m_nStarter = 1;
    // Seats 2..4: played by the computer, or a person's seat ready for the next online game.
    SeatFlags m_bComputerSeat{};
    std::array<std::string, monopoly::kSeats + 1> m_strSeatUser;
    CRect m_rcClockBox;

    // Seats
    SeatMoney m_fMoney{};
    SeatMoney m_fCapital{};
    // What the bank took in less what it paid out in this game, the balances' rounding included: the
    // seats' cash and this always add up to what the seats began with.
    Money m_BankBook;
    SeatInts m_pnPosition{};
    std::array<CPoint, monopoly::kSeats + 1> m_ptPawn{};
    SeatFlags m_bInGame{};
    SeatInts m_nJailTurns{};
    SeatInts m_nMissTurns{};
    int m_nPanelSeat = 1;

    // Squares
    SquareInts m_pnOwner{};
    SquareInts m_pnBuildings{};
    SquareFlags m_bMortgaged{};
    SquareFlags m_bCanSell{};
    SquareFlags m_bCanBuild{};
    SquareFlags m_bMortgageable{};
    SquareFlags m_bOfferable{};
    SquareFlags m_bTradeable{};
    int m_nSelectedSquare = 0;

    // The board table
    SquareFlags m_bBuildable{};
    SquareMoney m_fPrice{};
    SquareMoney m_fBuildPrice{};
    std::array<std::array<Money, 7>, monopoly::kSquares + 1> m_fRentTable{};
    SquareMoney m_fRent{};
    std::array<monopoly::SquareGeometry, monopoly::kSquares + 1> m_SquareGeometry{};
    std::array<CRect, monopoly::kSquares + 1> m_rcSquare{};
    SquarePoints m_pptOwnerMark{};
    SquarePoints m_pptPlusMark{};
    SquarePoints m_pptMinusMark{};
    SquarePoints m_ptCheckMark{};

    // Prompts, offers and flow (the queue, the offer lists and the memory grow as needed)
    Prompt m_Prompt;
    std::vector<Prompt> m_aPromptQueue;
    int m_nPromptPage = 1;
    std::array<std::vector<monopoly::OfferEntry>, monopoly::kSeats + 1> m_aOfferList;
    std::vector<monopoly::OfferMemoryEntry> m_aOfferMemory;
    std::uint8_t m_bTurnStepsEnabled = 1;
    std::uint8_t m_bComputerTurnDone = 0;
    std::uint8_t m_bGameEndDone = 0;
    int m_nLuckCard = -1;
    int m_nJailCardHolder = 0;
    std::uint8_t m_bJailPayAsked = 0, m_bJailCardAsked = 0;
    int m_nOfferSliderPos = 0;
    std::uint8_t m_bPickingExchangeSquare = 0;
    std::uint8_t m_bAmountSelectorShown = 0;
    int PromptQueueLen() const { return static_cast<int>(m_aPromptQueue.size()); }
    int OfferCount(int seat) const { return static_cast<int>(m_aOfferList[table::U(seat)].size()); }

    // Rules constants (NewGame)
    double m_fMortgageRate = 0.5;
    double m_fRedeemRate = 0.6;
    double m_fSellRate = 0.9;
    Money m_fStartBonus = Money::Units(100);
    double m_fCashTaxRate = 0.1;
    double m_fCapitalTaxRate = 0.05;
    Money m_fParkingFine = Money::Units(100);
    Money m_fJailGuaranty = Money::Units(100);

    // Luck cards: the 19 texts and the amounts (LoadLuckCards)
    std::array<std::string, 19> m_strLuckText;
    Money m_fLuckFee, m_fLuckPerShop, m_fLuckPerSupermarket, m_fLuckDonation, m_fLuckNecklace, m_fLuckWill,
        m_fLuckLottery, m_fLuckPrize, m_fLuckBirthday;
    double m_fLuckPokerShare = 0.05, m_fLuckDealShare = 0.03;

    // Layout points the rules and the repaints use (NewGame)
    std::array<CPoint, monopoly::kSeats + 1> m_ptSeatArrow{};
    CPoint m_ptPromptText, m_ptPromptOk, m_ptPromptYes, m_ptPromptNo;
    CPoint m_ptReleaseCard;
    CPoint m_ptJailPortrait;
    CPoint m_ptCardTitle;
    std::array<CPoint, 11> m_ptCardRow{};
    std::array<CPoint, 7> m_ptRentDot{};
    std::array<CPoint, 4> m_ptCardButton{};
    CPoint m_ptPagePrev, m_ptPageNext, m_ptScrollerLeft, m_ptScrollerRight, m_ptScroller, m_ptScrollerLine;
    int m_nSliderWidth = 175;
    std::array<monopoly::SeatColour, 6> m_SeatColour{};

    // ---- members of the later steps: the texts (MonopolyDraw.cpp), the pictures (MonopolyDraw.cpp),
    // the offer amount selector (trades)
    std::array<std::string, 37> m_strSquareName;
    std::array<std::string, 74> m_strSquareLabel;
    std::array<std::string, 16> m_strLabel;
    std::array<std::string, 100> m_strMsg;
    std::array<CPicture, 7> m_picDie, m_picDieIdle;
    CPicture m_picReleaseCard;
    float m_fOfferAmount = 0;
};
