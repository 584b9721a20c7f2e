#include "games/poker/PokerHandNameDraw.h"

#include <string>

#include "app/Main.h"

namespace poker {

namespace {

void SetColours(CDC* dc, COLORREF colour) {
    dc->SetTextColor(colour);
    dc->SetBkColor(RGB(255, 255, 255));
    dc->SetBkMode(TRANSPARENT);
}

CPicture& SuitPicture(CPicture* pictures, int code) {
    static CPicture none; // an invalid code draws no picture
    const int suit = CardSuit(code);
    return suit >= 1 && suit <= 4 ? pictures[suit] : none;
}

} // namespace

void DrawHandCards(CDC* dc, int x, int y, const int* five, int stripWidth, CPicture* suitPictures,
                   COLORREF colour) {
    SetColours(dc, colour);
    int total = 4;
    for (int i = 0; i < 5; ++i)
        total +=
            dc->GetTextExtent(RankLabel(CardRank(five[i]))).cx + SuitPicture(suitPictures, five[i]).m_Width;
    int offset = HandCardsOffset(x, stripWidth, total);
    for (int i = 0; i < 5; ++i) {
        const std::string label = RankLabel(CardRank(five[i]));
        const CSize size = dc->GetTextExtent(label);
        dc->TextOut(x + offset, y, label);
        offset += size.cx + 1;
        CPicture& picture = SuitPicture(suitPictures, five[i]);
        const CRect rect(x + offset, y + size.cy - picture.m_Height, x + offset + picture.m_Width,
                         y + size.cy);
        picture.Show(dc, rect);
        offset += picture.m_Width + 1;
    }
}

void DrawHandName(CDC* dc, std::string_view gameId, const PokerHand& seatCards, int seatX, int seatY,
                  int stripWidth, CPicture* suitPictures, COLORREF colour) {
    SetColours(dc, colour);
    PokerHand best{};
    BestHand(gameId, seatCards, best);
    const std::string name = CMain::Tr(HandName(best));
    const CSize size = dc->GetTextExtent(name);
    const HandNamePlace place = HandNamePosition(seatX, seatY);
    dc->TextOut(place.x + (stripWidth - size.cx) / 2, place.y, name);
    DrawHandCards(dc, place.x, place.y + size.cy, &best[1], stripWidth, suitPictures, colour);
}

} // namespace poker
