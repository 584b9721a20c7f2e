#pragma once
// The table kit: what every card game at a table shares, written once, with hooks (small
// interfaces a game derives from) for what differs. Its pieces:
// - Messages.h: the frame of a received "$" message (the letter table, the field reader, the
//   host-only and watcher-only letters, the report of a missed or bad message);
// - TableState.h: a watcher's table state, read and checked whole, applied only whole;
// - GameEnd.h: the end of a deal and of a game ("L", "X|", the sheet, statistics, the winner,
//   "X|0 : 0", the New Game question and the view's retire or leave; the usual OK or yes/no box);
// - Seating.h: the persons who wait for a seat take it between deals; the host's answer to a
//   seat request (an ignored user turned away, the question, the ignore list; whole, with the
//   game's steps as table::SeatRequests hooks, at the four-seat tables that seat a person through
//   their state); a game's start and its colour set;
// - SeatNotices.h: the server's word on a seat (ready, its person or the computer) and a watcher's
//   request for the state, read alike, each game's own steps as callbacks;
// - Flight.h: the flying-card step, and the copy of a table (with its flight) that a person's
//   client goes back to when the host's time-out move for his seat comes before his own;
// - Index.h: U, a seat, slot or card number as an array index;
// - ChipTable.h: what the chip tables share (the strict money reader, seat lists and names);
// - Senders.h: who may make the move of the seat on turn (its person, the host for a computer);
// - SeatClock.h: the host's count of a person's turn, with a grace, and its time-out move and
//   removal through the host's stream (the game's hooks); also of a wait for his ready;
// - SeatTables.h: the host's table for a person's seat after its time-out step, and the count of
//   those he has not answered (the game's own state writer);
// - Reports.h: the bound of what a client reports of others' refused or unreadable messages;
// - below: the card pictures, a numbered picture set (the board games' boards, pieces and dice)
//   and a seat named by the host.
//
// What a new game writes, file by file (its folder under src/games/, e.g. src/games/mygame/):
// - MyGame.h / MyGame.cpp: the game class, derived from CGameEntry (and CGameHost::HoverAreas when it
//   has hot areas) and from the kit's hooks it uses (table::MessageGame, table::TableStateGame,
//   table::DealEndGame, table::WaitingSeats); it keeps the CGameHost* that SetView gives it and
//   reaches the program only through that host (send, report, leave, repaint, timers, the
//   frame's bars), never the view.
// - MyGameRules.cpp: the rules and the scoring, plain members a test calls without a host, and
//   the DealEndGame hooks (book a deal, the score line, game over, the winner).
// - MyGameComputer.cpp: the computer player, its valuations as functions a test can pin.
// - MyGameDraw.cpp: the drawing of the table (Draw) in table units; its flow step moves cards
//   with table::StepFlight.
// - MyGameOnline.cpp: its "$" letters: the letter table (GameLetters), OnLetter for each, what
//   it sends; OnGameMessage and KnowsGameMessage are table::ReceiveGameMessage and
//   table::KnowsLetter. Its table state for watchers: the record it writes,
//   StageTableState into a staging copy and ApplyStagedState (table::TakeTableState runs them).
// - Register.cpp: `games::Register_<folder>()`, which registers the game's classes with the
//   factory (the build finds the file and calls it); the game's facts (seats, title, table codes,
//   statistics key) are one row in src/common/GameFacts.h.
// From the kit it takes the rest: the card pictures (LoadCardPictures), the name plates and the
// pieces above; the chip tables also take ChipTable.h (money fields, seat lists, seat names).
// The folder compiles in batches of eight files: a helper two files need lives once in the
// game's header, and a file-local name says what it is (no two files' `kDeck` or `Draw`).
#include <span>
#include <string>

#include "app/Picture.h"
#include "games/table/Flight.h"
#include "games/table/GameEnd.h"
#include "games/table/Index.h"
#include "games/table/Messages.h"
#include "games/table/Reports.h"
#include "games/table/SeatClock.h"
#include "games/table/SeatNotices.h"
#include "games/table/SeatTables.h"
#include "games/table/Seating.h"
#include "games/table/Senders.h"
#include "games/table/TableState.h"
#include "platform/Geometry.h"

class CGameEntry;
class CGameHost;

namespace table {

// Loads a card game's pictures from the chosen sets ("Options" "facenew", "backnew", "grabnew"):
// element 0 the back, then the faces of suits 1..4 with ranks lowestRank..14 in that order
// (lowestRank 0: no faces). Any picture that fails to load is reported once with the program's box.
// False when one failed.
bool LoadCardPictures(std::span<CPicture> pictures, int lowestRank);

// One picture of a numbered set and its file below the program folder.
struct PictureFile {
    CPicture* picture;
    std::string file;
};
// The file of set `set` of a kind: folder, the number, then the rest ("files/backgammon/dice/", 2,
// "/_1.gif").
std::string PictureSetFile(const std::string& folder, int set, const std::string& rest);
// Loads every picture of a set in order; one that fails stays empty and the rest still load. A set
// with a failure is reported once with the program's box. False when one failed.
bool LoadPictureSet(std::span<const PictureFile> set);
// The same without the box, for tables whose missing pictures draw nothing and say nothing.
bool LoadPictureSetQuietly(std::span<const PictureFile> set);

// The rectangle a seat's name plate covers, from the name's position (table units).
CRect NamePlate(CPoint namePos);
// The host named a seat (already checked by the game's letter): the name, the view's seat update
// (the player's details, the rating) and the repaint of the seat's name plate.
void NameSeat(CGameEntry& game, CGameHost* host, int seat, const std::string& name);

} // namespace table
