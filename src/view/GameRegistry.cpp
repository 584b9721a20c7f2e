#include "view/GameRegistry.h"

namespace {

constexpr Form _ = Form::None;
constexpr Form Y = Form::Plain;
constexpr Form V = Form::WithView;
constexpr Form N = Form::WithCount;

// Columns: Draw, LButtonDown, RButtonDown, LButtonUp, MouseMove, LButtonDblClk, RButtonDblClk,
// GameFlowStep, BiddingStep, PlayStep, GatherStep, TurnClockTick, OnGameMessage, LoadCardImages,
// StartLocalGame, StartOnline.
constexpr std::array<GameDescriptor, kGameCount> kGames{{
    {"Belot2", {Y, Y, Y, _, _, _, _, Y, Y, Y, Y, Y, Y, Y, Y, Y}, Keys::Digits, false, 30},
    {"Belot3", {Y, Y, Y, _, _, _, _, Y, Y, Y, Y, Y, Y, Y, Y, Y}, Keys::Digits, false, 30},
    {"Belot4", {Y, Y, Y, _, _, _, _, Y, Y, Y, Y, Y, Y, Y, Y, Y}, Keys::Digits, false, 25},
    {"Santase", {Y, Y, Y, _, Y, _, _, Y, _, Y, Y, Y, Y, Y, Y, Y}, Keys::Digits, false, 20},
    {"Blato", {Y, Y, Y, Y, Y, _, _, Y, Y, Y, Y, Y, Y, Y, Y, Y}, Keys::Digits, false, 25},
    {"Tabla", {Y, V, V, V, V, Y, Y, V, _, Y, _, Y, Y, _, Y, Y}, Keys::Space, false, 30},
    {"Bridge", {Y, Y, V, _, _, _, _, Y, Y, Y, Y, Y, Y, Y, Y, Y}, Keys::None, false, 20},
    {"Poker", {Y, Y, Y, V, Y, _, _, Y, Y, Y, Y, Y, Y, Y, N, N}, Keys::None, true, -1},
    {"PokerOmaha", {Y, Y, Y, V, Y, _, _, Y, Y, Y, Y, Y, Y, Y, N, N}, Keys::None, true, -1},
    {"DrawPoker", {Y, Y, Y, V, Y, _, _, Y, Y, Y, Y, Y, Y, Y, N, N}, Keys::None, true, -1},
    {"Domino2", {Y, V, V, V, V, _, _, _, _, Y, _, Y, Y, _, Y, Y}, Keys::None, false, 35},
    {"Domino3", {Y, V, V, V, V, _, _, _, _, Y, _, Y, Y, _, Y, _}, Keys::None, false, 30},
    {"Domino4", {Y, V, V, V, V, _, _, _, _, Y, _, Y, Y, _, Y, Y}, Keys::None, false, 30},
    {"OKEY", {Y, V, V, V, V, Y, _, Y, Y, Y, Y, Y, Y, _, Y, Y}, Keys::None, false, 30},
    {"NSSC", {Y, V, V, V, V, Y, _, Y, Y, Y, Y, Y, Y, _, Y, Y}, Keys::None, false, 30},
    {"Chess", {Y, V, V, V, V, _, _, Y, _, Y, _, Y, Y, _, Y, _}, Keys::None, false, 40},
    {"Monopoly", {Y, V, V, V, V, Y, _, Y, Y, Y, _, Y, Y, _, Y, Y}, Keys::None, false, 25},
    {"Svara", {Y, Y, V, V, Y, _, _, Y, Y, Y, Y, Y, Y, Y, N, N}, Keys::None, false, 40},
    {"BJ", {Y, Y, Y, V, Y, _, _, Y, Y, Y, Y, Y, Y, Y, N, _}, Keys::None, false, 40},
}};

} // namespace

const std::array<GameDescriptor, kGameCount>& Games() {
    return kGames;
}

const GameDescriptor* FindGame(std::string_view id) {
    for (const GameDescriptor& g : kGames)
        if (id == g.id) return &g;
    return nullptr;
}

const char* EntryName(Entry e) {
    static constexpr const char* kNames[kEntryCount] = {
        "Draw",          "OnLButtonDown",   "OnRButtonDown",   "OnLButtonUp",
        "OnMouseMove",   "OnLButtonDblClk", "OnRButtonDblClk", "GameFlowStep",
        "BiddingStep",   "PlayStep",        "GatherStep",      "TurnClockTick",
        "OnGameMessage", "LoadCardImages",  "StartLocalGame",  "StartOnline"};
    const int i = static_cast<int>(e);
    return i >= 0 && i < kEntryCount ? kNames[i] : "?";
}
