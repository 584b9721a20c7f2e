#pragma once
// Belote for three players: 24 cards (9 to ace), each for himself, to 151, locally against two
// computer players or at an online table (host, other players, watchers).
#include <array>
#include <cstdint>
#include <string>

#include "dialogs/DlgRezultatB3P.h"
#include "games/belote/Belot.h"

namespace belot3 {
constexpr bool IsSeat(int seat) {
    return seat >= 1 && seat <= 3;
}
constexpr int NextSeat(int seat) {
    return seat >= 3 ? 1 : seat + 1;
}
constexpr int PreviousSeat(int seat) {
    return seat <= 1 ? 3 : seat - 1;
}
} // namespace belot3

class CBelot3Players : public CBelot {
public:
    CBelot3Players();
    ~CBelot3Players() override;

    // ---- object, start, deal, flow, gathering, scoring, end of deal and game (Belot3Flow.cpp) ---
    void NewDeal() override;
    void GameFlowStep() override;
    void GatherStep() override;
    void CloseTrick();
    void ScoreDeal();
    void FinishDeal();
    void TurnClockTick() override;
    // (flow3 block)
    // The deal result; its members also keep the deal's points (m_nPoints*) and scores (m_nResult*).
    CDlgRezultatB3P m_DlgRezultat;
    // What the tricks showed, per seat and suit, cards in suit coding (m_KnownVoid holds the suits a
    // seat did not follow): the last card given instead of the led suit or below the led card, and
    // the led card of a suit that the seat could not go above.
    std::array<std::array<int, belot::kSuits>, belot::kSeats> m_LowCard{}, m_NoneAbove{};
    void SetupGame() override;
    void Shuffle();
    int LayoutCards();
    // Mode 0: the first five cards of each hand by deal code; mode 1: all eight, recoded first.
    void SortHands(int mode);
    int ContractCardCode(int card) const;
    int CountTrickPoints();
    int PlaceOfPlayer1() const;
    // The deal's score without the dialog: belotes, announcements, capot, scores, carried points.
    void ComputeDealScore();
    // The seat that bid the standing contract, as the auction recorded it.
    int DeclarerSeat() const;
    // The statistics entry of a finished game ("Belot3"), written at the time given (UTC seconds).
    std::string StatisticsText(std::int64_t utcSeconds) const override;
    std::string WinnerText(bool& won) const override;
    // A name as it may go into a message, a state item or a statistics entry: no field separators,
    // no entry marks, no control characters.
    static std::string CleanName(const std::string& name);
    int& PointsOf(int seat);
    int& ScoreOf(int seat);
    static constexpr CPoint kDeckPos{100, 180};
    // (end flow3 block)

    // ---- bidding, card check, input, playing a card, the computer (Belot3Play.cpp) -------------
    void BiddingStep() override;
    void ShowBid(int seat, int code);
    void ComputerBid(int seat);
    int ChooseBid(int seat);
    // The seat's hand values of clubs..spades, no trumps and all trumps (entries 1..6), and the bid
    // they make in the auction as it stands (nothing entered, the bidding rule not yet applied).
    std::array<int, 7> ComputerBidValues(int seat);
    int ComputerBidFor(int seat, const std::array<int, 7>& values) const;
    void OnLButtonDown(CPoint p) override;
    void PlayOwnCard(int slot) override;
    void PlayCard(int slot);
    void PlayPlayerCard(int slot);
    void PlayStep() override;
    void AutoReleaseCard() override;
    // Seat 1's slot that the release rules name (0 for none); it goes only when it is forced.
    int AutoReleaseSlot() const;
    void PlayOnTimeout() override;
    void ComputerPlayCard(int seat) override;
    int ChooseCardNoTrumps(int seat);
    int ChooseCardAllTrumps(int seat);
    int ChooseCardSuitContract(int seat);
    int ChooseDiscardCard(int seat, const int* strength);
    // The keep score of a suit 1..4 in that choice: the suit with the lowest gives its lowest card.
    int DiscardKeepScore(int seat, const int* strength, int suit) const;
    // (play3 block)
    // The oldest received bid, held to the box's rule and entered for the seat; false when refused.
    bool TakeReceivedBid(int seat);
    void LocalBiddingTurn();
    void EndAuction();
    void InvalidateBidLabel(int seat, int height);
    void InvalidateFirstRound();
    // The rules of play for any seat's card in its hand slot, turn and phase left aside.
    bool IsCardAllowedFor(int seat, int slot) const override;
    void TakeRemoteCard(CardSource form) override;
    // The seat's declared announcements; two of one kind make one label.
    void ShowSeatAnnouncements(int seat, CDC* dc);
    // A card in contract code as the choosers see it: suit * 10 + strength 1..6; 0 for no card.
    int StrengthCode(int card) const;
    // The slot of the seat's card with this strength code, 0 when none.
    int SlotOfStrength(int seat, int code) const;
    // (end play3 block)

    // ---- online messages, seat changes, hands, scores, table state (Belot3Online.cpp) ----------
    void OnTableLetter(char letter) override;
    void SendHands() override;
    void SendScores(int seat);
    void SendScoreHistory(int seat) override { SendScores(seat); }
    std::string WinnerMark(bool won) const override;
    void SendTableState(int n);
    bool StageTableState(table::StateItems& items, std::string& why) override;
    // (online3 block)
    // (end online3 block)
};
