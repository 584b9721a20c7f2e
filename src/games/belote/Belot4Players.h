#pragma once
// Belote for four players: seats 1 and 3 against seats 2 and 4, to 151, locally against three
// computer players or at an online table (host, other players, watchers).
#include <string>

#include "dialogs/DlgRezultat.h"
#include "games/belote/Belot.h"

class CBelot4Players : public CBelot {
public:
    CBelot4Players();
    ~CBelot4Players() override;

    CDlgRezultat m_DlgRezultat;
    int m_LastDealTeam1 = 0, m_LastDealTeam2 = 0; // game points of the last scored deal

    // ---- start, flow, deal steps, trick settling, end of deal and game (Belot4Flow.cpp) ---------
    void SetupGame() override;
    void NewGame() override;
    void NewDeal() override;
    void Shuffle();
    void GameFlowStep() override;
    int NextDealSlot();
    void SortHands(bool afterContract);
    int ContractCode(int card) const;
    int EvaluateTrick();
    void ResetTrick();
    void GatherStep() override;
    void ScoreDeal();
    void CheckGameEnd();
    void TurnClockTick() override;
    // The view's score sheet (Scoring, F9).
    // (flow block)
    // The deal's score without the dialog: points, texts, game points, carried points (ScoreDeal
    // then shows it).
    void ComputeDealScore();
    // The team of a seat: 1 for seats 1 and 3, 2 for seats 2 and 4, 0 for anything else.
    static int TeamOf(int seat) { return seat == 1 || seat == 3 ? 1 : seat == 2 || seat == 4 ? 2 : 0; }
    // The statistics entry of a finished game ("Belot4"), written at the time given (UTC seconds).
    std::string StatisticsText(std::int64_t utcSeconds) const override;
    std::string WinnerText(bool& won) const override;
    static constexpr CPoint kDeckPos{230, 180};
    // (end flow block)

    // ---- bidding, card check, input and the local card (Belot4Play.cpp, Belot4Bidding.cpp) ------
    void BiddingStep() override;
    void ShowBid(int seat, int code);
    void ShowComputerBid(int seat);
    void MakeComputerBid(int seat);
    bool IsPartnerWinning() const;
    void OnLButtonDown(CPoint p) override;
    void PlayOwnCard(int slot) override;
    void PlayOwnCardOnline(int slot);
    void PlayCard(int slot);
    void PlayStep() override;
    void AutoReleaseCard() override;
    void PlayOnTimeout() override;
    // (play block)
    // The oldest received bid, checked and entered for the seat; false when it was refused.
    bool TakeReceivedBid(int seat);
    void LocalBiddingTurn();
    void EndAuction();
    void InvalidateBidLabel(int seat);
    void InvalidateDealAreas();
    // The rules of play for any seat's card in its hand slot, turn and phase left aside.
    bool IsCardAllowedFor(int seat, int slot) const override;
    bool IsSeatPartnerWinning(int seat) const;
    void TakeRemoteCard(CardSource form) override;
    void ApplyHandKnowledge(int seat, int card, bool leadRule);
    // (end play block)

    // ---- the computer's bids and cards (Belot4Computer.cpp) -------------------------------------
    int ChooseComputerBid(int seat);
    // The seat's bid strengths of clubs..spades, no trumps and all trumps (entries 1..6), and the
    // bid they make in the auction as it stands (nothing entered).
    std::array<int, 7> ComputerBidStrengths(int seat);
    int ComputerBidFor(int seat, const std::array<int, 7>& strengths) const;
    void ComputerPlayCard(int seat) override;
    int ChooseCardInSuitContract(int seat);
    int ChooseCardInNoTrumps(int seat);
    int ChooseCardInAllTrumps(int seat);
    int FindCalledSuitLeadSlot(int seat, int next, int partner, int previous);
    // (computer4 block)
    // The computer's card for the seat by the rules of the contract (before any check).
    int ChooseComputerCardSlot(int seat);
    // The rules of play for any seat: may the seat play the slot's card now?
    bool IsLegalCardFor(int seat, int slot) const;
    int FirstLegalSlot(int seat) const;
    void AddBidRow(int seat, int code);
    int PartnerTrumpRule(int seat, int partnerTrump);
    int OpponentTrumpRule(int seat, int best);
    int DrawLeadPlan(int seat);
    // What the draw compares a number below 100 with: below it the seat takes plan 1.
    int LeadPlanScore(int seat);
    int PlanOneLead(int seat);
    // A lead's plan: late in the deal (or at random, when the partner bid the contract) the first;
    // in the first tricks one is drawn. The first plan's card, 0 when it has none (the second then).
    int LeadByFirstPlan(int seat, bool partnerBid);
    int RunOutSuitSlot(int seat, int secondCard);
    int LastDoubletonSlot(int seat);
    int PairRuleSlot(int seat, int suit);
    // The last choice is one the rules make on purpose although it does not go higher.
    bool m_IntendedIrregular = false;
    // (end computer4 block)

    // ---- online messages, hands, score history, joining state (Belot4Online.cpp) ---------------
    void OnTableLetter(char letter) override;
    void SendHands() override;
    void SendScoreHistory(int seat) override;
    void SendJoinState(int watcher);
    bool StageTableState(table::StateItems& items, std::string& why) override;
    void ApplyStagedTitle() override;
    // (online block)
    // A letter's fields read whole, then the handling of the score sheet.
    std::string ReadField();
    // (end online block)
};
