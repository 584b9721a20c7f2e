#pragma once
// The table kit: what every card game at a table shares, written once.
//
// What a new game writes, file by file (its folder under src/games/, e.g. src/games/mygame/):
// - MyGame.h / MyGame.cpp: the game class, derived from CGameEntry (and CGameHost::HoverAreas when it
//   has hot areas); it keeps the CGameHost* that SetView gives it and reaches the program only
//   through that host (send, report, leave, repaint, timers, the frame's bars), never the view.
// - MyGameRules.cpp: the rules and the scoring, plain members a test calls without a host.
// - MyGameComputer.cpp: the computer player, its valuations as functions a test can pin.
// - MyGameDraw.cpp: the drawing of the table (Draw) in table units.
// - MyGameOnline.cpp: its "$" letters: what it sends and its OnGameMessage.
// - Register.cpp: `games::Register_<folder>()`, which registers the game's classes with the
//   factory (the build finds the file and calls it); the game's facts (seats, title, table codes,
//   statistics key) are one row in src/common/GameFacts.h.
// From the kit it takes the rest: the card pictures (LoadCardPictures) and the pieces below.
#include <span>
#include <string>

#include "app/Picture.h"
#include "platform/Geometry.h"

class CGameEntry;
class CGameHost;

namespace table {

// Loads a card game's pictures from the chosen sets ("Options" "facenew", "backnew", "grabnew"):
// element 0 the back, then the faces of suits 1..4 with ranks lowestRank..14 in that order
// (lowestRank 0: no faces). Any picture that fails to load is reported once with the program's box.
// False when one failed.
bool LoadCardPictures(std::span<CPicture> pictures, int lowestRank);

// The rectangle a seat's name plate covers, from the name's position (table units).
CRect NamePlate(CPoint namePos);
// The host named a seat (already checked by the game's letter): the name, the view's seat update
// (the player's details, the rating) and the repaint of the seat's name plate.
void NameSeat(CGameEntry& game, CGameHost* host, int seat, const std::string& name);

} // namespace table
