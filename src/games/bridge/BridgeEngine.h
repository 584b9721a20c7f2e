#pragma once
// The bridge engine: the auction, the hand model built from it, the computer's calls and the
// computer's card play, over the four hands and the auction, without a view. The table object
// holds this state directly and reacts to the hooks (labels, sounds, messages, repaints).
//
// Cards: suit * 100 + rank (suits 1 clubs .. 4 spades, rank 2..14); in a suit contract the trumps
// are re-coded to 500 + rank when the play starts. Seat s owns slots (s-1)*13+1 .. s*13 of m_hand,
// its cards packed from its first slot. Calls (BridgeBidCode): 0 Pass, level * 10 + strain,
// 100 Double, 200 Redouble; auction entries are seat * 1000 + code.
#include <array>
#include <memory>
#include <string>
#include <utility>

#include "games/bridge/HandModel.h"
#include "games/bridge/RemainingCardTable.h"

struct BidRecord {
    int level = 0;
    int strain = 0;
    int spare = 0;
};

// The arguments of MakeBid: a bid (level 1..7, strain 1..5, 0), Pass (0, 0, 0), Double (0, 0, 1),
// Redouble (0, 0, 2).
struct BridgeCall {
    int level = 0;
    int strain = 0;
    int call = 0;
    int Code() const { return call == 1 ? 100 : call == 2 ? 200 : level * 10 + strain; }
    bool operator==(const BridgeCall&) const = default;
};

// The bidding computer's view of a seat's thirteen cards; index 1..4 by suit.
struct BridgeHandEval {
    int hcp = 0;
    int aces = 0;
    int len[5]{};
    int pts[5]{};
};

// The declarer's position model, per suit 1..5, from the view of the hand to play.
struct DeclarerModel {
    RemainingCardTable table;
    int n[6]{}, m[6]{}, p[6]{}, o[6]{};
    int R[6]{}, Rm[6]{}, Rp[6]{}, Top[6]{};
    int H1[6]{}, H2[6]{}, H3[6]{}, P1[6]{}, P2[6]{}, P3[6]{};
    int sure = 0, need = 0, won = 0, played = 0;
    int seat = 0, partner = 0;
    // Opponents' cards of suit s above x.
    int A(int s, int x) const { return table.OpponentsAbove(s, seat, x); }
};

// The defender's position model.
struct DefenderModel {
    RemainingCardTable table;
    int n[6]{}, m[6]{}, d[6]{}, h[6]{}, Top[6]{};
    int seat = 0, partner = 0, dummy = 0, declarer = 0;
    bool dummyNext = false;
    int won = 0, defence = 0, beat = 0;
    // Holder of the k-th card of s is the seat.
    bool Holds(int s, int k, int who) const { return table.list[s][k].card != 0 && table.list[s][k].seat == who; }
};

// What the engine shares with the table it runs at. The table object keeps these in its own base
// (the view reads and sets them there), and the engine works on the same members, not on copies.
struct BridgeTableState {
    int& phase;
    int& seatOnTurn;
    bool& host;
    bool& spectator;
    std::array<bool, 11>& personAtSeat; // by seat 1..4
};

class BridgeEngine {
    // The shared members of an engine that runs without a table (tests of the engine alone).
    struct OwnState {
        int phase = 0, seatOnTurn = 0;
        bool host = false, spectator = false;
        std::array<bool, 11> personAtSeat{};
    };
    std::unique_ptr<OwnState> m_ownState;

public:
    static constexpr int kMaxCalls = 319;   // the longest legal auction
    static constexpr int kMaxSeatBids = 35; // every bid of the auction by one seat

    BridgeEngine() : BridgeEngine(std::make_unique<OwnState>()) {}
    explicit BridgeEngine(const BridgeTableState& t)
        : m_phase(t.phase), m_seatOnTurn(t.seatOnTurn), m_host(t.host), m_spectator(t.spectator),
          m_personAtSeat(t.personAtSeat) {}
    BridgeEngine(const BridgeEngine&) = delete;
    BridgeEngine& operator=(const BridgeEngine&) = delete;
    virtual ~BridgeEngine() = default;

    // ---- shared with the table (see BridgeTableState)
    int& m_phase; // 2 auction, 3 contract made, 4..6 play, 7 deal over
    int& m_seatOnTurn;
    bool& m_host;                       // this client runs the computer seats of an online table
    bool& m_spectator;                  // this client only watches
    std::array<bool, 11>& m_personAtSeat; // a person at another client holds the seat

    // ---- the deal and the play
    int m_hand[53]{};
    int m_dealRecord[53]{};
    int m_tricksPlayed = 0;
    int m_trickCard1 = 0, m_trickCard2 = 0, m_trickCard3 = 0, m_trickCard4 = 0;
    int m_tableCard[5]{}; // by seat
    int m_trickLeader = 0;
    int m_dealer = 0;
    int m_trickWinnerSide[14]{}; // trick 1..13: 1 seats 1 and 3, 2 seats 2 and 4
    int m_cardsPlayed = 0; // every card of the deal, for the computer's one-card check
    bool m_trickFullPause = false;

    // ---- the auction
    int m_contract = 0; // strain of the highest bid, 0 before any
    int m_doubled = 0, m_redoubled = 0;
    int m_bidHistory[kMaxCalls]{};
    int m_bidCount = 0;
    int m_passCount = 0;
    int m_biddingSeat = 0;
    int m_contractLevel = 0;
    int m_contractBidder = 0;
    int m_strain = 0;
    int m_doubler = 0;
    BidRecord m_seatBids[4][kMaxSeatBids]{};
    int m_seatBidCount[4]{};
    int m_declarer = 0, m_dummy = 0;
    int m_titleSeat = 0;
    HandModel m_handModel[5]{};

    // ---- the auction and the play as they stood before a move: a person's client goes back to
    // them when the host's time-out move for its seat came first in the server's order.
    struct AuctionState {
        int contract = 0, doubled = 0, redoubled = 0;
        std::array<int, kMaxCalls> bidHistory{};
        int bidCount = 0, passCount = 0, biddingSeat = 0, contractLevel = 0, contractBidder = 0, strain = 0;
        int doubler = 0, declarer = 0, dummy = 0, titleSeat = 0;
        std::array<std::array<BidRecord, kMaxSeatBids>, 4> seatBids{};
        std::array<int, 4> seatBidCount{};
        std::array<HandModel, 5> handModel{};
    };
    struct PlayState {
        std::array<int, 53> hand{};
        int tricksPlayed = 0, trickCard1 = 0, trickCard2 = 0, trickCard3 = 0, trickCard4 = 0;
        std::array<int, 5> tableCard{};
        int trickLeader = 0, seatOnTurn = 0, phase = 0, cardsPlayed = 0;
        std::array<int, 14> trickWinnerSide{};
        bool trickFullPause = false;
    };

    // ---- auction
    // Empties the auction and the hand models; the dealer calls first.
    void NewAuction(int dealer);
    void MakeBid(int level, int strain, int call, int seat);
    // The local player's own call from the bidding box (seat 1, not through the seat-1 gate of
    // MakeBid, which only a watching client passes).
    void ApplyPlayerCall(int level, int strain, int call);
    int FindDeclarer();
    // The call as MakeBid would record it: an insufficient bid or a disallowed Double/Redouble
    // becomes a Pass; values outside the calls become a Pass too.
    BridgeCall LegalizeCall(BridgeCall c) const;
    bool AuctionOver() const { return m_passCount == 4 || (m_passCount == 3 && m_contract > 0); }

    // ---- hand model
    void InferHandFromBids(int seat);

    // ---- computer bidding
    void ComputerBid(int seat);
    BridgeHandEval EvaluateBiddingHand(int seat) const;
    int AuctionTop() const;
    // Which rule list decides: 1 opening stage, 2 first response, 3 later calls.
    int BiddingStage(int seat) const;
    // The call ComputerBid makes; heart9 is set when the nine-hearts double writes the own model.
    BridgeCall ChooseBid(int seat, bool* heart9 = nullptr) const;
    BridgeCall ChooseOpeningCall(int seat, const BridgeHandEval& e, bool* heart9) const;
    BridgeCall ChooseResponse(int seat, const BridgeHandEval& e) const;
    BridgeCall ChooseLaterCall(int seat, const BridgeHandEval& e) const;

    // ---- the play
    // The 52 cards of a deal, 13 per seat in seat order; each seat's cards sorted by ascending code.
    void SetHands(const int* cards52);
    // Declarer found, the seat after it leads, trumps re-coded; phase 4.
    void StartPlay();
    void PlayCard(int slot);
    void ClearTrick();
    int TrickWinner() const;
    bool HasSuit(int suitBase, int seat) const;
    void RemoveCardFromHand(int slot);
    bool IsLegalCard(int slot, int seat) const;
    bool PlayCardByCode(int code, int seat);
    int FindCardSlot(int code) const;
    static int Max(int a, int b) { return a > b ? a : b; }
    static int Min(int a, int b) { return a < b ? a : b; }
    void ComputerPlayCard(int seat);
    void DiscardFromWeakestSuit(int seat);
    int WeakSuitScore(int seat, int suit) const;
    int WonBy(int side) const;
    int DeclaringSide() const { return m_contractBidder % 2 == 1 ? 1 : 2; }

    void DeclarerPlayCard(int seat);
    DeclarerModel MakeDeclarerModel(int seat) const;
    void DefenderPlayCard(int seat);
    DefenderModel MakeDefenderModel(int seat) const;

protected:
    // Hooks for the table object. OnCallApplied: after a call has been recorded (the entry, and
    // whether this client sends it as the host of a computer seat). OnCardPlayed: after a card left
    // its slot. RestartTurnClock: every call and card, applied or not. ReportFault: a refused input.
    virtual void OnCallApplied(int /*seat*/, int /*entry*/, bool /*send*/) {}
    // OnCardPlaying: a card of the seat is about to leave its slot (nothing has changed yet).
    virtual void OnCardPlaying(int /*seat*/, int /*card*/) {}
    virtual void OnCardPlayed(int /*seat*/, int /*slot*/, int /*card*/) {}
    virtual void RestartTurnClock() {}
    virtual void ReportFault(const std::string& text);

private:
    explicit BridgeEngine(std::unique_ptr<OwnState> own)
        : m_ownState(std::move(own)), m_phase(m_ownState->phase), m_seatOnTurn(m_ownState->seatOnTurn),
          m_host(m_ownState->host), m_spectator(m_ownState->spectator),
          m_personAtSeat(m_ownState->personAtSeat) {}
    void ApplyCall(int level, int strain, int call, int seat, bool own);
    bool PlayLowest(int seat, int suit, const RemainingCardTable& t);
    bool PlayHighest(int seat, int suit, const RemainingCardTable& t);
    bool PlayLowestAbove(int seat, int suit, int x, const RemainingCardTable& t);
    bool PlayFirstCard(int seat);

    // Declarer lists
    bool DeclarerNoTrumpLead(const DeclarerModel& d);
    bool DeclarerNoTrumpFollow(const DeclarerModel& d);
    bool DeclarerSuitLead(const DeclarerModel& d);
    bool DeclarerSuitFollow(const DeclarerModel& d);
    bool CashOrCross(const DeclarerModel& d, int s);
    bool FirstFinesseGroup(const DeclarerModel& d);
    bool SecondFinesseGroup(const DeclarerModel& d);
    bool EntryRule(const DeclarerModel& d);
    bool ClosingGroup(const DeclarerModel& d);

    // Defender lists
    bool DefenderLead(const DefenderModel& d, bool noTrumpRules);
    bool DefenderNoTrumpFollow(const DefenderModel& d);
    bool DefenderSuitFollow(const DefenderModel& d);
    bool ShortLead(const DefenderModel& d, int s);
    bool DeclarersSuitLead(const DefenderModel& d, int s);
    bool PositionLead(const DefenderModel& d, int s) const;
    int LongestSuit(const DefenderModel& d) const;
    bool DefeatTest(const DefenderModel& d, int lastSuit) const;
    bool CashTest(const DefenderModel& d, int s) const;
    bool NoTrumpSecondRules(const DefenderModel& d, int L);
    bool NoTrumpThirdRules(const DefenderModel& d, int L);
};
