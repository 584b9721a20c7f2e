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
    void StartLocalGame() override;
    void StartOnline(bool host) override;
    void SetupTable();
    void NewGame() override;
    void NewDeal();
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
    void EndOfDeal();
    void SeatWaitingPlayers();
    void TurnClockTick() override;
    void CloseAnnouncementBox();
    // The view's score sheet (Scoring, F9).
    void ShowScoreSheet() override;
    // (flow block)
    // (end flow block)

    // ---- bidding, card check, input and the local card (Belot4Play.cpp, Belot4Bidding.cpp) ------
    void BiddingStep() override;
    void ShowBid(int seat, int code);
    void ShowComputerBid(int seat);
    void MakeComputerBid(int seat);
    bool IsValidCard(int slot);
    bool IsPartnerWinning() const;
    void OnLButtonDown(CPoint p) override;
    void OnRButtonDown(CPoint p) override;
    void PlayOwnCardOnline(int slot);
    void PlayCard(int slot);
    void PlayStep() override;
    void LeaveOnTimeout();
    void AutoReleaseCard();
    void PlayOnTimeout();
    void RecordPlayedCard(int slot);
    CPoint HandSlotTopLeft(int slot) const override;
    // (play block)
    // (end play block)

    // ---- the computer's bids and cards (Belot4Computer.cpp) -------------------------------------
    int ChooseComputerBid(int seat);
    void ComputerPlayCard(int seat);
    int ChooseCardInSuitContract(int seat);
    int ChooseCardInNoTrumps(int seat);
    int ChooseCardInAllTrumps(int seat);
    int FindCalledSuitLeadSlot(int seat, int next, int partner, int previous);
    // (computer4 block)
    // (end computer4 block)

    // ---- online messages, hands, score history, joining state (Belot4Online.cpp) ---------------
    bool OnGameMessage(std::string letter) override;
    bool KnowsGameMessage(const std::string& letter) const override;
    void SendHands() override;
    void SendScoreHistory(int seat);
    void SendJoinState(int watcher);
    void ApplyJoinState(const std::string& state);
    // (online block)
    // The user whose join request the host's Yes/No box is asking about, and whether he left the
    // table while the box was open (he is then not seated).
    std::string m_JoinAsker;
    bool m_JoinAskerLeft = false;
    // A dealt card was refused: the rest of that deal is dropped until the next opening seat.
    bool m_DealRefused = false;
    // A letter's fields read whole, then the handling of each group of letters.
    std::string ReadField();
    void OnSeatName();
    void OnSeatNamed();
    void OnPlayerLeft();
    void OnJoinRequest();
    void OnJoinAnswer();
    void OnDealtCard();
    void OnDealScore();
    // (end online block)
};
