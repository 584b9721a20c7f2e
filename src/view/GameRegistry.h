#pragma once
// The nineteen games by GameId: which entry points the view calls on each and in which form. The
// view's handlers dispatch through this one table instead of comparing GameId in every handler.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/GameFacts.h"

enum class Entry : std::uint8_t {
    Draw,
    LButtonDown,
    RButtonDown,
    LButtonUp,
    MouseMove,
    LButtonDblClk,
    RButtonDblClk,
    GameFlowStep,
    BiddingStep,
    PlayStep,
    GatherStep,
    TurnClockTick,
    OnGameMessage,
    LoadCardImages,
    StartLocalGame,
    StartOnline,
    Count
};
constexpr int kEntryCount = static_cast<int>(Entry::Count);

// How an entry point is called. None: not at all. Plain: the point alone, no arguments, or (host).
// WithView: the view before the point, or the view alone (Backgammon's flow step). WithCount: the
// player choice for StartLocalGame, (host, seats) for StartOnline.
enum class Form : std::uint8_t { None, Plain, WithView, WithCount };

// What the keyboard does in a game beyond the function keys.
enum class Keys : std::uint8_t { None, Digits, Space };

struct GameDescriptor {
    const char* id;
    std::array<Form, kEntryCount> forms;
    Keys keys;
    // The poker tables count their turn clock after a hand (phase above 49), at a local table too.
    bool clockAfterHand;
    // The rating a computer seat is given; -1 leaves it alone.
    int computerRating;
    // The game's facts (seats, statistics key).
    const gamefacts::Game* facts;
    // Its left double-click handler does nothing: the second press of a quick pair is a press too.
    bool doubleClickIsPress = false;

    Form FormOf(Entry e) const { return forms[static_cast<int>(e)]; }
};

constexpr int kGameCount = 19;
const std::array<GameDescriptor, kGameCount>& Games();
// Exact and case-sensitive; null for an empty or unknown id.
const GameDescriptor* FindGame(std::string_view id);
const char* EntryName(Entry e);
