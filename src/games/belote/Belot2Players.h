#pragma once
// Belote for two players: 24 cards (9 to ace), each for himself, to 151, locally against the
// computer or at an online table (host, the other player, watchers).
#include <string>

#include "dialogs/DlgRezultatB2P.h"
#include "games/belote/Belot.h"

class CBelot2Players : public CBelot {
public:
    CBelot2Players();
    ~CBelot2Players() override;

    // ---- start, flow, deal steps, tricks, scoring, end of deal and game (Belot2Flow.cpp) --------
    void StartLocalGame() override;
    void StartOnline(bool host) override;
    void SetupGame();
    void NewGameReset();
    void NewDeal();
    void ShuffleDeck();
    void GameFlowStep() override;
    int NextDealSlot();
    void SortHands(bool afterContract);
    int ContractCode(int card) const;
    int EvaluateTrick();
    void ResetTrick();
    void GatherStep() override;
    void ScoreDeal();
    void EndOfDeal();
    void TurnClockTick() override;
    void ShowScoreSheet() override;
    // (flow2 block)
    // (end flow2 block)

    // ---- bidding, card check, input, the local card, the computer (Belot2Play.cpp) -------------
    void BiddingStep() override;
    void ShowBid(int code);
    void MakeComputerBid(int seat);
    int ChooseComputerBid();
    bool IsValidCard(int slot);
    void OnLButtonDown(CPoint p) override;
    void OnRButtonDown(CPoint p) override;
    void PlayLocalCard(int slot);
    void SendLocalCard(int slot);
    void PlayStep() override;
    void AutoReleaseCard();
    void PlayOnTimeout();
    void RecordPlayedCard(int slot);
    void ComputerPlayCard(int seat);
    CPoint HandSlotTopLeft(int slot) const override;
    // (play2 block)
    // (end play2 block)

    // ---- online messages, hands, score history, joining state (Belot2Online.cpp) ---------------
    bool OnGameMessage(std::string letter) override;
    bool KnowsGameMessage(const std::string& letter) const override;
    void SendHands() override;
    void SendScoreHistory(int seat);
    void SendJoinState(int watcher);
    void ApplyJoinState(const std::string& state);
    // (online2 block)
    // (end online2 block)
};
