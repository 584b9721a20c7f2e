// The Black Jack table object: construction, the start of a game, the table's geometry, its pictures
// and the small services the other files share.
#include "games/blackjack/BlackJack.h"

#include <span>

#include "app/PlenvoApp.h"
#include "games/table/ChipTable.h"

using namespace blackjack;

namespace {
using table::U;
} // namespace

const std::array<double, kChipKinds> blackjack::kChipValues = {
    1000000, 500000, 100000, 25000, 5000, 1000, 500, 100, 25, 5, 1, 0.25, 0.05, 0.01};

CBlackJack::CBlackJack() {
    m_PlayerCount = 5;
    m_Phase = 0;
    m_SeatOnTurn = 1;
    m_Moving = false;
    for (auto& row : m_stackPoint)
        row.fill(kOffTable);
    m_Title = std::string("Morvanti Games: ") + GetVersionText() + " " + Tr("Black Jack") + " ";
}

CBlackJack::~CBlackJack() = default;

void CBlackJack::StartLocalGame(int /*players*/) {
    m_localGame = true;
    m_Online = false;
    InitGame();
    // The set-up's own round is followed by a second start at once; both draw a fresh shoe, so the
    // first round is dealt from the second.
    NewRound();
}

void CBlackJack::InitGame() {
    m_PlayerCount = 5;
    LoadTablePictures();
    CreateGdiObjects();
    m_chipSpeedFactor = 0.3;
    m_knobDragging = false;
    for (int s = 0; s < kSeats; ++s) {
        if (m_localGame) m_seatKind[U(s)] = 2;
        m_money[U(s)] = kStartingMoney;
        m_seatState[U(s)] = 3;
    }
    m_seatKind[1] = 1;
    m_dealerNet = 0;
    LoadCardImages();

    const CPoint panels[kSeats] = {{350, 30}, {340, 465}, {40, 452}, {40, 30}, {670, 30}, {670, 380}};
    for (int s = 0; s < kSeats; ++s)
        m_NamePos[U(s)] = panels[s];
    m_betUnit = 1.0f;
    m_maxBet = 100.0f;
    m_sliderWidth = 227;
    m_buttonPoint = {CPoint(453, 425), CPoint(607, 425), CPoint(530, 440), CPoint(453, 440),
                     CPoint(607, 440)};
    m_playButtonPoint = {CPoint(453, 440), CPoint(453, 425), CPoint(607, 440), CPoint(607, 425),
                         CPoint(453, 460), CPoint(530, 460), CPoint(607, 460)};
    m_sliderTrackPoint = CPoint(485, 474);
    m_sliderLeftPoint = CPoint(455, 467);
    m_sliderRightPoint = CPoint(725, 467);
    m_knobBase = CPoint(488, 469);

    if (m_localGame) {
        m_Name[1] = table::ProfileSeatName(1, m_view);
        m_SeatOnTurn = RandomSeat(m_PlayerCount);
        m_starter = m_SeatOnTurn;
        m_prevTurn = m_SeatOnTurn == 1 ? m_PlayerCount : m_SeatOnTurn - 1;
    }
    for (int s = 2; s <= m_PlayerCount; ++s)
        m_Name[U(s)] = table::ProfileSeatName(s, m_view);

    m_shoePoint = CPoint(380, 0);
    m_handBasePoint[0] = CPoint(352, 20);
    for (int s = 1; s < kSeats; ++s) {
        const CPoint panel = m_NamePos[U(s)];
        const bool below = s == 3 || s == 4; // their cards lie below the panel
        m_handBasePoint[U(s)] = CPoint(panel.x + 12, below ? panel.y + 70 : panel.y - 120);
    }
    m_cardSpread = {120, 120, 70, 70, 38, 38};
    m_spotPoint[0][0] = CPoint(400, -20);
    // Spots 1 and 2 lie on the line of spot 0, to either side.
    const int splitRight[kSeats] = {0, 32, 34, -32, -34, 32};
    const int splitLeft[kSeats] = {0, -34, -32, 34, 32, -34};
    for (int s = 1; s < kSeats; ++s) {
        const CPoint p = m_handBasePoint[U(s)];
        const bool below = s == 3 || s == 4;
        auto& spot = m_spotPoint[U(s)];
        spot[0] = below ? CPoint(p.x - 2, p.y - 10) : CPoint(p.x - 2, p.y + 106);
        spot[1] = CPoint(spot[0].x + splitRight[s], spot[0].y);
        spot[2] = CPoint(spot[0].x + splitLeft[s], spot[0].y);
        spot[3] = s <= 2   ? CPoint(p.x + 40, p.y + 20)
                  : s == 3 ? CPoint(p.x + 40, p.y + 45)
                  : s == 4 ? CPoint(p.x - 65, p.y + 45)
                           : CPoint(p.x - 65, p.y + 20);
        spot[4] = CPoint(spot[3].x + (s <= 3 ? 32 : -32), spot[3].y);
        auto& text = m_spotTextPoint[U(s)];
        for (int k = 0; k < 3; ++k)
            text[U(k)] = CPoint(spot[U(k)].x + 30, spot[U(k)].y + 5);
        for (int k = 3; k < 5; ++k)
            text[U(k)] = s <= 3 ? CPoint(spot[U(k)].x + 23, spot[U(k)].y + 13)
                                : CPoint(spot[U(k)].x + 30, spot[U(k)].y + 12);
    }
    m_spotTextPoint[0][0] = CPoint(m_spotPoint[0][0].x + 30, m_spotPoint[0][0].y + 5);
    NewRound();
}

void CBlackJack::LoadTablePictures() {
    const std::string dir = GetAppDir() + "files/";
    m_betAreaPicture.Load(dir + "blackjack/postavka.gif");
    for (int s = 1; s < kSeats; ++s)
        m_panelPicture[U(s)].Load(dir + "poker/uinfo/info_back" + std::to_string(s) + ".gif");
    m_activePanelPicture.Load(dir + "poker/info_back_act.gif");
    const char* const chips[kChipKinds] = {"1000000", "500000", "100000", "25000", "5000",  "1000", "500",
                                           "100",     "25",     "5",      "1",     "0.25c", "0.05", "0.01"};
    for (int k = 0; k < kChipKinds; ++k)
        m_chipPicture[U(k)].Load(dir + "poker/chips/" + chips[k] + ".gif");
    m_buttonPicture.Load(dir + "poker/buttons/button.jpg");
    m_sliderPicture.Load(dir + "poker/scrooler.jpg");
    m_sliderLeftPicture.Load(dir + "poker/scrooler_l.jpg");
    m_sliderRightPicture.Load(dir + "poker/scrooler_r.jpg");
    m_knobPicture.Load(dir + "poker/scroolerline.jpg");
    m_badgeN.Load(dir + "svara/n_points.gif");
    m_badgeEq.Load(dir + "svara/eq_points.gif");
    m_badgeLose.Load(dir + "svara/lose_points.gif");
    m_badgeWin.Load(dir + "svara/win_points.gif");
    m_badgeNl.Load(dir + "blackjack/nl_points.gif");
}

void CBlackJack::LoadCardImages() {
    // The kit reads the sets from the settings and shows "Error Loading cards" once.
    table::LoadCardPictures(std::span<CPicture>(m_CardPicture.data(), 53), 2);
}

int CBlackJack::CardPictureNumber(int code) {
    const int suit = code / 100, rank = code % 100;
    if (suit < 1 || suit > 4 || rank < 2 || rank > 14) return 0;
    return (suit - 1) * 13 + (rank - 2) + 1;
}

// ---- services ------------------------------------------------------------------------------------

void CBlackJack::Invalidate(const CRect& r, bool erase) {
    if (m_view) m_view->InvalidateTableRect(r, erase);
}

void CBlackJack::InvalidatePanel(int seat) {
    if (seat < 0 || seat >= kSeats) return;
    const CPoint a = m_NamePos[U(seat)];
    const int w = m_activePanelPicture.m_Width > 0 ? m_activePanelPicture.m_Width : 120;
    const int h = m_activePanelPicture.m_Height > 0 ? m_activePanelPicture.m_Height : 40;
    Invalidate(CRect(a.x - 7, a.y - 4, a.x - 7 + w, a.y - 4 + h), true);
}

void CBlackJack::InvalidateLabel(int seat) {
    if (seat < 1 || seat >= kSeats) return;
    const CPoint a = m_BalloonPos[U(seat)];
    Invalidate(CRect(a.x - 2, a.y - 2, a.x + 160, a.y + 26), true);
}

void CBlackJack::InvalidateSpotText(int seat, int spot) {
    if (seat < 0 || seat >= kSeats || spot < 0 || spot >= kSpots) return;
    const CPoint t = m_spotTextPoint[U(seat)][U(spot)];
    Invalidate(CRect(t.x - 25, t.y - 10, t.x + 50, t.y + 25), true);
}

void CBlackJack::InvalidateMoneyArea(int seat) {
    if (seat < 0 || seat >= kSeats) return;
    const CPoint a = m_NamePos[U(seat)];
    Invalidate(CRect(a.x - 10, a.y, a.x + 50, a.y + 50), true);
}

void CBlackJack::InvalidateHandArea(int seat, int hand) {
    if (seat < 0 || seat >= kSeats) return;
    const CPoint b = m_handBasePoint[U(seat)];
    const int spread = m_cardSpread[U(seat)];
    const bool down = seat == 0 || seat == 3 || seat == 4;
    const int top = down ? b.y - 4 : b.y - spread - 4;
    const int bottom = down ? b.y + spread + m_CardHeight : b.y + m_CardHeight;
    (void)hand;
    Invalidate(CRect(b.x - 34, top, b.x + 34 + m_CardWidth, bottom), true);
}

void CBlackJack::InvalidateBadges(int seat) {
    if (seat < 0 || seat >= kSeats) return;
    const CPoint a = m_NamePos[U(seat)];
    Invalidate(CRect(a.x - 22, a.y - 6, a.x + 97 + 60, a.y + 40), true);
}

void CBlackJack::InvalidateCardRect(CPoint at) {
    // The whole card with a margin: a rectangle that stops short of its right and bottom edges
    // leaves strips of a card that has moved on.
    Invalidate(CRect(at.x - 2, at.y - 4, at.x + m_CardWidth + 2, at.y + m_CardHeight + 4), true);
}

void CBlackJack::InvalidateControlPanel(bool erase) {
    const int w = m_betAreaPicture.m_Width > 0 ? m_betAreaPicture.m_Width : 356;
    const int h = m_betAreaPicture.m_Height > 0 ? m_betAreaPicture.m_Height : 181;
    Invalidate(CRect(kControlPanelAt.x, kControlPanelAt.y, kControlPanelAt.x + w, kControlPanelAt.y + h),
               erase);
}

void CBlackJack::PlaySound(const std::string& effect, bool wait) {
    if (m_SoundOn == 1) m_Sound.PlayEffect(effect, wait);
}

void CBlackJack::ShowActionLabel(int seat, int kind, float amount) {
    if (m_labelShown && m_labelSeat != seat) InvalidateLabel(m_labelSeat);
    m_labelShown = true;
    m_labelSeat = seat;
    m_labelKind = kind;
    m_labelAmount = amount;
    InvalidateLabel(seat);
}

void CBlackJack::HideActionLabel() {
    if (m_labelShown) InvalidateLabel(m_labelSeat);
    m_labelShown = false;
}

void CBlackJack::Log(const std::string& line) const {
    if (m_Log) m_Log(line);
}

double CBlackJack::MoneyOnTable() const {
    double sum = m_dealerNet;
    for (int s = 1; s <= m_PlayerCount; ++s) {
        sum += m_money[U(s)];
        for (float st : m_stakes[U(s)])
            sum += st;
    }
    return sum;
}
