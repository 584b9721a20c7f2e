#pragma once
// Belote for three players: 24 cards (9 to ace), each for himself, to 151, locally against two
// computer players or at an online table (host, other players, watchers).
#include <string>

#include "dialogs/DlgRezultatB3P.h"
#include "games/belote/Belot.h"

class CBelot3Players : public CBelot {
public:
    CBelot3Players();
    ~CBelot3Players() override;

    // ---- object, start, deal, flow, gathering, scoring, end of deal and game (Belot3Flow.cpp) ---
    void StartLocalGame() override;
    void StartOnline(bool host) override;
    void NewDeal();
    void GameFlowStep() override;
    void GatherStep() override;
    void CloseTrick();
    void ScoreDeal();
    void FinishDeal();
    void ResetMatch();
    void TurnClockTick() override;
    void ShowScoreSheet() override;
    // (flow3 block)
    // (end flow3 block)

    // ---- bidding, card check, input, playing a card, the computer (Belot3Play.cpp) -------------
    void BiddingStep() override;
    void ShowBid(int seat, int code);
    void ComputerBid(int seat);
    int ChooseBid(int seat);
    bool IsValidCard(int slot);
    void OnLButtonDown(CPoint p) override;
    void OnRButtonDown(CPoint p) override;
    void PlayCard(int slot);
    void PlayPlayerCard(int slot);
    void PlayStep() override;
    void AutoPlayCard();
    void PlayOnTimeout();
    void RecordPlayedCard(int slot);
    void ComputerPlayCard(int seat);
    int ChooseCardNoTrumps(int seat);
    int ChooseCardAllTrumps(int seat);
    int ChooseCardSuitContract(int seat);
    int ChooseDiscardCard(int seat, const int* strength);
    CPoint HandSlotTopLeft(int slot) const override;
    // (play3 block)
    // (end play3 block)

    // ---- online messages, seat changes, hands, scores, table state (Belot3Online.cpp) ----------
    bool OnGameMessage(std::string letter) override;
    bool KnowsGameMessage(const std::string& letter) const override;
    void SendHands() override;
    void SendScores(int seat);
    void SendTableState(int n);
    void ApplyTableState(const std::string& text);
    // (online3 block)
    // (end online3 block)
};
