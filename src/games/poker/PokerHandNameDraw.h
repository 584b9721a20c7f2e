#pragma once
// Drawing a shown hand's name and its five cards beside a seat at the showdown. The table selects
// its font (height -11) before calling; these set the colours and write.
#include <string_view>

#include "app/Picture.h"
#include "games/poker/PokerEval.h"
#include "platform/DC.h"

namespace poker {

// The five cards from (x, y): each rank label followed by its small suit picture (suitPictures[1..4],
// clubs .. spades), centred in a strip of stripWidth pixels.
void DrawHandCards(CDC* dc, int x, int y, const int* five, int stripWidth, CPicture* suitPictures,
                   COLORREF colour);
// The name of the best five of a seat's cards (seven in Hold'em, nine in Omaha, by gameId) and the
// cards under it, placed from the seat's position.
void DrawHandName(CDC* dc, std::string_view gameId, const PokerHand& seatCards, int seatX, int seatY,
                  int stripWidth, CPicture* suitPictures, COLORREF colour);

} // namespace poker
