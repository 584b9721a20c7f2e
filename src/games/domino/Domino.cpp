// The domino objects: construction with the set, the new match, the new deal, and each table's
// seat layout and start.
#include "games/domino/Domino.h"

#include "app/PlenvoApp.h"
#include "dialogs/DlgPlayerNames.h"
#include "platform/Profile.h"

namespace {
using table::U;

// Slot columns and rows fill from the middle outwards, alternately on either side.
constexpr std::array<int, 12> kDominoSlotX{340, 395, 285, 450, 230, 505, 175, 560, 120, 615, 65, 670};
constexpr std::array<int, 12> kDominoSlotY{230, 260, 200, 290, 170, 320, 140, 350, 110, 380, 80, 410};

int DominoPipRange(int set) {
    return set == 1 ? 10 : 7;
}

// The three tables start alike: the seats, then the first deal.
template <class Table> void DominoStartLocal(Table& t) {
    t.m_bLocal = true;
    t.m_Online = false;
    t.InitSeats();
    t.NextDeal();
}

// The further rows of every hand, once all the seats' listed slots and names are placed.
template <class Table> void DominoExtendHands(Table& t) {
    for (int s = 0; s < t.m_PlayerCount && s < domino::kSeats; ++s)
        t.ExtendSlotRows(s);
    t.m_CurPos = t.m_HomePos[0];
}

template <class Table> void DominoStartOnline(Table& t, bool host) {
    t.m_TableCreator = host;
    t.m_Online = true;
    t.m_bLocal = false;
    t.InitSeats();
    // The seats are settled now: a watcher who came while the host chose them learns who sits,
    // before the deal that the opening sends him.
    if (host) t.m_StateWatchers.SendEach([&t](int n) { t.SendTableState(n); });
    t.NextDeal();
}

std::string DominoTitle() {
    return std::string("Morvanti Games: ") + GetVersionText() + " " + CMain::Tr("Domino") + " ";
}

// A seat whose hand lies in two rows across the table: the inner row at y1, the outer at y2.
void DominoRowSlots(std::array<CPoint, domino::kMaxTiles>& slots, int y1, int y2) {
    for (int k = 0; k < domino::kSlotsPerRow; ++k) {
        slots[U(k)] = CPoint(kDominoSlotX[U(k)], y1);
        slots[U(k + domino::kSlotsPerRow)] = CPoint(kDominoSlotX[U(k)], y2);
    }
}

// A seat whose hand stands in two columns at a side: the inner column at x1, the outer at x2.
void DominoColumnSlots(std::array<CPoint, domino::kMaxTiles>& slots, int x1, int x2) {
    for (int k = 0; k < domino::kSlotsPerRow; ++k) {
        slots[U(k)] = CPoint(x1, kDominoSlotY[U(k)]);
        slots[U(k + domino::kSlotsPerRow)] = CPoint(x2, kDominoSlotY[U(k)]);
    }
}
} // namespace

CDomino::CDomino() {
    m_bSeatHuman.fill(false);
    m_Title = DominoTitle();
}

CDomino::~CDomino() = default;

void CDomino::SetSeatPerson(int seat, bool person) {
    CGameEntry::SetSeatPerson(seat, person);
    if (seat >= 2 && seat <= domino::kSeats) m_bSeatHuman[U(seat - 1)] = person;
}

void CDomino::NewGame() {
    m_SeatOnTurn = -1;
    m_TurnCountdown = 15;
    m_TurnLimit = 15;
    m_bDealEnding = false;
    CreateGdiObjects();
    m_nScore.fill(0);
    m_nLastPlayMark.fill(domino::kMaxTiles);
    m_bSeatJoined.fill(false);
    m_OpenCards = 0;
    m_bLSent = false;
    if (!m_Online) {
        m_Name[1] = platform::GetOptionString("Name[1]", CDlgPlayerNames::GetDefaultPlayerName());
        m_Name[2] = platform::GetOptionString("Name[2]", "Computer2");
    }
    LoadTilePictures(platform::GetOptionInt("tiles", 1));
    LoadArrowPicture(1);
    m_Title = DominoTitle();

    DominoRowSlots(m_HomePos[0], 445, 475);
    ExtendSlotRows(0);
    for (int k = 0; k < domino::kMaxTiles; ++k)
        m_LinePos[U(k)] = CPoint(240 + 25 * (k % 11), 210 + 30 * (k / 11));
    m_CurPos = m_HomePos[0];

    ResetTable();
    if ((m_Online && m_TableCreator) || m_bLocal) {
        m_nStarter = Random(m_PlayerCount);
        m_nFirstSeat = m_nStarter;
        m_SeatOnTurn = m_nStarter;
    }
}

void CDomino::NewDeal() {
    m_nDragTile = -1;
    m_bDealEnding = false;
    m_bScoring = false;
    if ((m_Online && m_TableCreator) || m_bLocal) {
        m_CurPos = m_HomePos[0];
        ResetTable();
        DealHands();
        m_SeatOnTurn = m_nStarter;
        m_nFirstSeat = m_SeatOnTurn;
    }
    if (m_pView) m_pView->Invalidate(false);
    if (m_Online) {
        if (!m_Watching) SendGame("$|y");
        m_bLSent = false;
    }
}

// ---- two players --------------------------------------------------------------------------------

CDomino2Players::CDomino2Players(int set) {
    m_nPipRange = DominoPipRange(set);
    m_PlayerCount = 2;
}

void CDomino2Players::StartLocalGame() {
    DominoStartLocal(*this);
}

void CDomino2Players::StartOnline(bool host) {
    DominoStartOnline(*this, host);
}

void CDomino2Players::InitSeats() {
    m_bSeatReady[1] = !m_bSeatHuman[1];
    NewGame();
    m_bPauseUsed = 0;
    m_strPausedBy.clear();
    m_NamePos[1] = CPoint(360, 410);
    m_NamePos[2] = CPoint(360, 90);
    m_BalloonPos[2] = CPoint(340, 72);
    DominoRowSlots(m_HomePos[1], 50, 20);
    DominoExtendHands(*this);
}

// ---- three players ------------------------------------------------------------------------------

CDomino3Players::CDomino3Players(int set) {
    m_nPipRange = DominoPipRange(set);
    m_PlayerCount = 3;
}

void CDomino3Players::StartLocalGame() {
    DominoStartLocal(*this);
}

void CDomino3Players::InitSeats() {
    NewGame();
    m_Name[3] = platform::GetOptionString("Name[3]", "Computer3");
    m_NamePos[1] = CPoint(340, 388);
    m_NamePos[2] = CPoint(590, 260);
    m_NamePos[3] = CPoint(340, 90);
    DominoColumnSlots(m_HomePos[1], 665, 720);
    DominoRowSlots(m_HomePos[2], 60, 30);
    DominoExtendHands(*this);
}

// ---- four players -------------------------------------------------------------------------------

CDomino4Players::CDomino4Players(int set) {
    m_nPipRange = DominoPipRange(set);
    m_PlayerCount = 4;
}

void CDomino4Players::StartLocalGame() {
    DominoStartLocal(*this);
}

void CDomino4Players::StartOnline(bool host) {
    DominoStartOnline(*this, host);
}

void CDomino4Players::InitSeats() {
    for (int k = 1; k <= 3; ++k)
        m_bSeatReady[U(k)] = !m_bSeatHuman[U(k)];
    NewGame();
    m_bPauseUsed = 0;
    m_strPausedBy.clear();
    if (m_bLocal) {
        m_Name[3] = platform::GetOptionString("Name[3]", "Computer3");
        m_Name[4] = platform::GetOptionString("Name[4]", "Computer4");
    }
    m_NamePos[1] = CPoint(360, 410);
    m_NamePos[2] = CPoint(587, 259);
    m_NamePos[3] = CPoint(360, 90);
    m_NamePos[4] = CPoint(142, 259);
    m_BalloonPos[2] = CPoint(590, 230);
    m_BalloonPos[3] = CPoint(340, 110);
    m_BalloonPos[4] = CPoint(130, 230);
    DominoColumnSlots(m_HomePos[1], 670, 721);
    DominoRowSlots(m_HomePos[2], 50, 20);
    DominoColumnSlots(m_HomePos[3], 71, 20);
    // The left seat's two outermost inner slots stand a little further right.
    m_HomePos[3][10].x = 75;
    m_HomePos[3][11].x = 75;
    DominoExtendHands(*this);
}
