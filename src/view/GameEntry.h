#pragma once
// What the view calls on the current game. Every game class derives from this (and through it from
// CMain) and overrides the entry points it has; the rest stay empty. Where an entry point comes in
// two forms (with the view before the point, or the point alone; with or without a player count),
// both are declared here and the game's row in the registry says which one the view calls.
#include <array>
#include <string>

#include "app/Main.h"
#include "platform/Geometry.h"

class CDC;
class CGameHost;

class CGameEntry : public CMain {
public:
    CGameEntry() = default;
    ~CGameEntry() override = default;

    // Right after construction: the game keeps its host (the view) for sending, drawing and shared
    // dialogs.
    virtual void SetView(CGameHost* view) {}
    // Once, for a local game; `players` is the start dialog's player choice of the betting tables.
    virtual void StartLocalGame() {}
    virtual void StartLocalGame(int players) {}
    // Once, at an online table; host is true when the user created it.
    virtual void StartOnline(bool host) {}
    virtual void StartOnline(bool host, int seats) {}

    // The device context is already in table units.
    virtual void Draw(CDC* dc) {}

    // Points are in table units.
    virtual void OnLButtonDown(CPoint p) {}
    virtual void OnLButtonDown(CGameHost* view, CPoint p) {}
    virtual void OnRButtonDown(CPoint p) {}
    virtual void OnRButtonDown(CGameHost* view, CPoint p) {}
    virtual void OnLButtonUp(CPoint p) {}
    virtual void OnLButtonUp(CGameHost* view, CPoint p) {}
    virtual void OnMouseMove(CPoint p) {}
    virtual void OnMouseMove(CGameHost* view, CPoint p) {}
    virtual void OnLButtonDblClk(CPoint p) {}
    virtual void OnRButtonDblClk(CPoint p) {}

    // The timer steps: 1 flow, 2 bidding, 3 play, 4 gathering, 7 the turn clock.
    virtual void GameFlowStep() {}
    virtual void GameFlowStep(CGameHost* view) {}
    virtual void BiddingStep() {}
    virtual void PlayStep() {}
    virtual void GatherStep() {}
    virtual void TurnClockTick() {}
    // Which of the steps above have something to do in the game's present state: the view runs
    // the timers of these only and wakes the others when their work appears (it asks after every
    // step, input, received data and dialog end). A game that does not say keeps them all running.
    // Timer 7 the view decides itself (online, or a betting game's phase above 49).
    enum StepWork : unsigned { kFlowWork = 1u, kBiddingWork = 2u, kPlayWork = 4u, kGatherWork = 8u };
    static constexpr unsigned kAllStepWork = kFlowWork | kBiddingWork | kPlayWork | kGatherWork;
    virtual unsigned StepsWithWork() const { return kAllStepWork; }

    // A "$" message with this letter has arrived. False when it is not complete yet: the game has put
    // its letter back in front of the receive buffer and the pump waits for a later tick.
    virtual bool OnGameMessage(std::string letter) { return true; }
    // Whether this game has a "$" message with this letter; the pump drops what no game knows.
    virtual bool KnowsGameMessage(const std::string& letter) const { return false; }

    // ---- what the online table code calls (empty for a game without online play) -------------
    // (online game operations)
    // The host's opening messages once the game has started online (seats, dealer, the deal).
    virtual void SendSeatMessages() {}
    virtual void SendDealMessages() {}
    virtual void SendHands() {}
    // Backgammon: a fresh board before an online start, the host's word on who begins, and the
    // repaint of the give-up button.
    virtual void NewGame() {}
    virtual void SendFirstPlayer() {}
    virtual void InvalidateSurrenderButton() {}
    // The chip tables: the stake (big blind or ante) with the user's account chips, and a buy-in.
    virtual void SetBlinds(float stake, float accountChips) {}
    virtual void RequestBuyIn(int seat) {}
    // Seat facts the table operations fill in; a game that keeps them in members of its own
    // (Monopoly's person flags, the Belote and Schnapsen name lists) overrides these.
    virtual void SetSeatPerson(int seat, bool person) {
        if (seat > 0 && seat < kSeatSlots) m_SeatPerson[static_cast<std::size_t>(seat)] = person;
    }
    virtual void SetSeatHumanName(int seat, const std::string& name) {
        if (seat > 0 && seat < kSeatSlots) m_HumanName[static_cast<std::size_t>(seat)] = name;
    }
    virtual void CopySeatNames() {}
    // The host has sent the opening of a new online table: the card games' first deal may be shown
    // (and starts at the next tick where the game deals then).
    virtual void SetDealFlag() { m_DealFlag = true; }
    // The seat names once the table is set (Monopoly writes its own).
    virtual void DrawTableNames(CDC* dc) { DrawSeatNames(dc); }
    // A person holds the seat (else a computer player); the person's name stays for reports after
    // the player has left.
    std::array<bool, kSeatSlots> m_SeatPerson{};
    std::array<std::string, kSeatSlots> m_HumanName;
    bool m_DealFlag = false;
    // The card pictures were emptied after the user chose others: load them again from the settings.
    virtual void LoadCardImages() {}

    // ---- what the keyboard reads and does -------------------------------------------------------
    // Top-left corner of hand slot 1..9 in table units (the games with digit keys).
    virtual CPoint HandSlotTopLeft(int slot) const { return CPoint(); }
    // Backgammon's dice: thrown this turn, a throw (-1: at random), the dice display state, and the
    // repaint of one die (3 stands for both).
    virtual bool DiceThrown() const { return true; }
    virtual void RollDice(int value) {}
    virtual void SetDiceDisplay(int state) {}
    virtual void InvalidateDie(int die) {}

    // ---- what the view's menus call -------------------------------------------------------------
    // Scoring (F9): the game's score sheet; the language changed: the game's own texts follow it.
    virtual void ShowScoreSheet() {}
    virtual void ApplyLanguageTexts() {}

    // Facts of the game's variant that the view's commands need (the statistics key, the title, the
    // scoring item); a game without variants keeps the defaults.
    struct GameFacts {
        bool threeInOne = false; // backgammon "3 in 1" match
        int variant = 0;         // backgammon 0 Classic, 1 Tapa, 2 Gulbara
        int bridgeMode = 1;      // 1 rubber, 2 duplicate
    };
    virtual GameFacts Facts() const { return {}; }

    // ---- what the seat helpers read -------------------------------------------------------------
    // Seats 1..SeatCount(); Black Jack keeps a seat count of its own.
    virtual int SeatCount() const { return m_PlayerCount; }
};
