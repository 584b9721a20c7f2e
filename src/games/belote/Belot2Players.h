#pragma once
// Belote for two players: 24 cards (9 to ace), each for himself, to 151, locally against the
// computer or at an online table (host, the other player, watchers).
#include <array>
#include <cstdint>
#include <string>

#include "dialogs/DlgRezultatB2P.h"
#include "games/belote/Belot.h"

class CBelot2Players : public CBelot {
public:
    CBelot2Players();
    ~CBelot2Players() override;

    // ---- start, flow, deal steps, tricks, scoring, end of deal and game (Belot2Flow.cpp) --------
    void SetupGame() override;
    void NewDeal() override;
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
    // (flow2 block)
    // What the computer knows of seat 1's cards (suits 1..4): void in the suit, the low and high
    // marks of its cards there as codes (0 and 200 when nothing is known).
    std::array<bool, 5> m_OpponentVoid{};
    std::array<int, 5> m_OpponentLowMark{};
    std::array<int, 5> m_OpponentHighMark{200, 200, 200, 200, 200};
    // The deal result; its members also keep the deal's points and game points.
    CDlgRezultatB2P m_DlgRezultat;
    // The deal's score without the dialog: points, texts, game points, carried points.
    void ComputeDealScore();
    // The statistics entry of a finished game ("Belot2"), written at the time given (UTC seconds).
    std::string StatisticsText(std::int64_t utcSeconds) const override;
    std::string WinnerText(bool& won) const override;
    static constexpr CPoint kDeckPos{100, 190};
    // (end flow2 block)

    // ---- bidding, card check, input, the local card, the computer (Belot2Play.cpp) -------------
    void BiddingStep() override;
    void ShowBid(int code);
    void MakeComputerBid(int seat);
    int ChooseComputerBid();
    // Seat 2's bid strengths of clubs..spades, no trumps and all trumps (entries 1..6), and the bid
    // they make in the auction as it stands (nothing entered, the bidding rule not yet applied).
    std::array<int, 7> ComputerBidStrengths();
    int ComputerBidFor(const std::array<int, 7>& strengths) const;
    void OnLButtonDown(CPoint p) override;
    void PlayOwnCard(int slot) override;
    // `ask` false: the host's time-out card for this seat, with no Belote or announcement asked.
    void PlayLocalCard(int slot, bool ask = true);
    void SendLocalCard(int slot);
    void PlayStep() override;
    void AutoReleaseCard() override;
    void PlayOnTimeout() override;
    void ComputerPlayCard(int seat) override;
    // (play2 block)
    // The rules of play for either seat's card in its hand slot, turn and phase left aside.
    bool IsCardAllowedFor(int seat, int slot) const override;
    void LocalBiddingTurn();
    // The oldest received bid, checked and entered for the seat; false when it was refused.
    bool TakeReceivedBid(int seat);
    void EndBidding();
    void AllPassed();
    void InvalidateBidLabel(int seat, int height);
    // The oldest received card of the seat: its slot when it may be played, else 0 (reported).
    int TakeReceivedCard(int seat);
    // The other player's received card goes onto the table.
    void PlaceOpponentCard(int slot);
    void TimedTurn();
    // The computer's card for seat 2 by the contract (before any check).
    int ChooseComputerCardSlot();
    int ChooseCardSuitContract();
    int ChooseCardNoTrumps();
    int ChooseCardAllTrumps();
    // The card seat 2 throws away, as a strength code, from the strength codes of slots 1..24.
    int ChooseDiscardCard(const std::array<int, 25>& strength) const;
    // The keep score of a suit 1..4 in that choice: the suit with the lowest gives its weakest card.
    int DiscardKeepScore(const std::array<int, 25>& strength, int suit) const;
    // Strength code (suit * 10 + 1..6) of the card in a slot 1..24, 0 for none.
    int StrengthOfSlot(int slot) const;
    // (end play2 block)

    // ---- online messages, hands, score history, joining state (Belot2Online.cpp) ---------------
    void OnTableLetter(char letter) override;
    void SendHands() override;
    void SendScoreHistory(int seat) override;
    void SendJoinState(int watcher);
    bool StageTableState(table::StateItems& items, std::string& why) override;
    // (online2 block)
    // (end online2 block)
};
