#include "view/GameRegistry.h"

#include "common/GameFacts.h"

namespace {

constexpr Form _ = Form::None;
constexpr Form Y = Form::Plain;
constexpr Form V = Form::WithView;
constexpr Form N = Form::WithCount;

// The id comes from the game's facts row, so a registry row names no game the facts do not know.
constexpr GameDescriptor Row(std::string_view id, std::array<Form, kEntryCount> forms, Keys keys,
                             bool clockAfterHand, int computerRating, bool doubleClickIsPress = false) {
    const gamefacts::Game& facts = gamefacts::GameOf(id);
    return GameDescriptor{facts.id.data(),   forms, keys, clockAfterHand, computerRating, &facts,
                          doubleClickIsPress};
}

// Columns: Draw, LButtonDown, RButtonDown, LButtonUp, MouseMove, LButtonDblClk, RButtonDblClk,
// GameFlowStep, BiddingStep, PlayStep, GatherStep, TurnClockTick, OnGameMessage, LoadCardImages,
// StartLocalGame, StartOnline.
constexpr std::array<GameDescriptor, kGameCount> kGames{{
    Row("Belot2", {Y, Y, Y, _, _, _, _, Y, Y, Y, Y, Y, Y, Y, Y, Y}, Keys::Digits, false, 30),
    Row("Belot3", {Y, Y, Y, _, _, _, _, Y, Y, Y, Y, Y, Y, Y, Y, Y}, Keys::Digits, false, 30),
    Row("Belot4", {Y, Y, Y, _, _, _, _, Y, Y, Y, Y, Y, Y, Y, Y, Y}, Keys::Digits, false, 25),
    Row("Santase", {Y, Y, Y, _, Y, _, _, Y, _, Y, Y, Y, Y, Y, Y, Y}, Keys::Digits, false, 20),
    Row("Blato", {Y, Y, Y, Y, Y, _, _, Y, Y, Y, Y, Y, Y, Y, Y, Y}, Keys::Digits, false, 25),
    Row("Tabla", {Y, V, V, V, V, Y, Y, V, _, Y, _, Y, Y, _, Y, Y}, Keys::Space, false, 30),
    Row("Bridge", {Y, Y, V, _, _, _, _, Y, Y, Y, Y, Y, Y, Y, Y, Y}, Keys::None, false, 20),
    Row("Poker", {Y, Y, Y, V, Y, _, _, Y, Y, Y, Y, Y, Y, Y, N, N}, Keys::None, true, -1),
    Row("PokerOmaha", {Y, Y, Y, V, Y, _, _, Y, Y, Y, Y, Y, Y, Y, N, N}, Keys::None, true, -1),
    Row("DrawPoker", {Y, Y, Y, V, Y, _, _, Y, Y, Y, Y, Y, Y, Y, N, N}, Keys::None, true, -1),
    Row("Domino2", {Y, V, V, V, V, _, _, _, _, Y, _, Y, Y, _, Y, Y}, Keys::None, false, 35),
    Row("Domino3", {Y, V, V, V, V, _, _, _, _, Y, _, Y, Y, _, Y, _}, Keys::None, false, 30),
    Row("Domino4", {Y, V, V, V, V, _, _, _, _, Y, _, Y, Y, _, Y, Y}, Keys::None, false, 30),
    Row("OKEY", {Y, V, V, V, V, Y, _, Y, Y, Y, Y, Y, Y, _, Y, Y}, Keys::None, false, 30),
    Row("NSSC", {Y, V, V, V, V, Y, _, Y, Y, Y, Y, Y, Y, _, Y, Y}, Keys::None, false, 30),
    Row("Chess", {Y, V, V, V, V, _, _, Y, _, Y, _, Y, Y, _, Y, _}, Keys::None, false, 40),
    Row("Monopoly", {Y, V, V, V, V, Y, _, Y, Y, Y, _, Y, Y, _, Y, Y}, Keys::None, false, 25, true),
    Row("Svara", {Y, Y, V, V, Y, _, _, Y, Y, Y, Y, Y, Y, Y, N, N}, Keys::None, false, 40),
    Row("BJ", {Y, Y, Y, V, Y, _, _, Y, Y, Y, Y, Y, Y, Y, N, _}, Keys::None, false, 40),
}};

static_assert(gamefacts::kGameCount == kGameCount, "one registry row per game of the facts");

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
