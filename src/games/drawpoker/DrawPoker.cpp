// The Draw Poker table object: construction, the start of a game and of every hand, the shuffle,
// the card and table pictures, the bet slider's stops, and the small services the other files share.
#include "games/drawpoker/DrawPoker.h"

#include <numeric>
#include <span>
#include <vector>

#include "app/PlenvoApp.h"
#include "app/Random.h"
#include "app/SafeName.h"
#include "games/table/ChipTable.h"
#include "platform/Profile.h"

using namespace drawpoker;

namespace {
using table::U;

// The six seat positions: anchor, first card target, card step, pile home, bet text, label anchor.
struct Position {
    CPoint anchor, firstCard;
    int cardStep;
    CPoint pileHome, betText, label;
};
constexpr Position kPositions[7] = {
    {},
    {{266, 465}, {226, 405}, 25, {281, 365}, {281, 380}, {311, 380}},
    {{30, 280}, {27, 240}, 12, {30, 210}, {30, 225}, {65, 217}},
    {{30, 40}, {27, 46}, 12, {30, 150}, {30, 165}, {110, 125}},
    {{346, 27}, {343, 33}, 12, {346, 137}, {385, 141}, {386, 112}},
    {{670, 40}, {667, 46}, 12, {645, 150}, {615, 162}, {700, 125}},
    {{670, 275}, {667, 235}, 12, {640, 205}, {610, 217}, {670, 200}},
};
} // namespace

CDrawPoker::CDrawPoker() {
    m_PlayerCount = 2;
    m_Phase = 0;
    m_SeatOnTurn = 0;
    m_Moving = false;
    m_slotPicture.fill(&m_CardPicture[0]);
    for (int i = 0; i < kSlots; ++i)
        m_ItemPos[U(i)] = kDeckPoint;
    m_panelPicture.Load(GetAppDir() + "files/poker/postavka.gif");
    LoadTablePictures();
    m_Title = std::string("Morvanti Games: ") + Tr("Draw Poker") + " " + GetVersionText() + " ";
}

CDrawPoker::~CDrawPoker() = default;

void CDrawPoker::StartLocalGame(int choice) {
    m_localGame = true;
    m_Online = false;
    m_PlayerCount = choice == 2 || choice == 4 ? choice + 2 : 2;
    NewGame();
    NewHand();
}

void CDrawPoker::LoadTablePictures() {
    const std::string poker = GetAppDir() + "files/poker/";
    const char* const suits[5] = {"", "club", "diamond", "heart", "spade"};
    for (int s = 1; s <= 4; ++s)
        m_suitPicture[U(s)].Load(GetAppDir() + "files/bid/" + suits[s] + ".gif");
    m_sitPicture.Load(poker + "buttons/b_sit.gif");
    m_buttonRedPicture.Load(poker + "buttons/button_red.jpg");
    m_buttonPicture.Load(poker + "buttons/button.jpg");
    m_dealerPicture.Load(poker + "dealer.gif");
    m_activePanelPicture.Load(poker + "info_back_act.gif");
    m_panelPicture.Load(poker + "postavka.gif");
    const char* const chips[kChipKinds + 1] = {"",     "0.01",  "0.05",   "0.25c",  "1",
                                               "5",    "25",    "100",    "500",    "1000",
                                               "5000", "25000", "100000", "500000", "1000000"};
    for (int k = 1; k <= kChipKinds; ++k)
        m_chipPicture[U(k)].Load(poker + "chips/" + chips[k] + ".gif");
    m_sliderPicture.Load(poker + "scrooler.jpg");
    m_sliderLeftPicture.Load(poker + "scrooler_l.jpg");
    m_sliderRightPicture.Load(poker + "scrooler_r.jpg");
    m_knobPicture.Load(poker + "scroolerline.jpg");
}

void CDrawPoker::LoadCardImages() {
    table::LoadCardPictures(std::span<CPicture>(m_CardPicture.data(), 53), 2);
    // The small back of the opponents' hands; the set's plain back when the set has none.
    std::string set = platform::GetProfileString("Options", "backnew", "back_1");
    if (!IsSafeFileName(set)) set = "back_1";
    CPicture small;
    if (small.Load(GetAppDir() + "files/cards/" + set + "/" +
                   std::to_string(platform::GetProfileInt("Options", "grabnew", 1) + 16) + ".gif"))
        m_CardPicture[0] = small;
    m_slotPicture[0] = &m_CardPicture[0];
}

void CDrawPoker::NewGame() {
    m_outOfMoneyAsked = false;
    m_knobMaxOffset = 227;
    m_chipSpeedFactor = 0.3;
    m_chipUnit = 1.0;
    m_ante = m_minBet = m_chipUnit;
    m_betLimit = 100.0;
    m_computerLevel = 3;
    for (int s = 1; s <= m_PlayerCount; ++s)
        m_panelBack[U(s)].Load(GetAppDir() + "files/poker/uinfo/info_back" + std::to_string(s) + ".gif");
    CreateGdiObjects();
    for (int s = 1; s <= m_PlayerCount; ++s) {
        m_seatControl[U(s)] = 2;
        m_stack[U(s)] = kStartingStack;
        m_seatState[U(s)] = 3;
        m_inHand[U(s)] = true;
    }
    m_seatControl[1] = 1;
    m_pot = 0;
    m_potPos = CPoint(340, 190);
    for (int s = 1; s <= kMaxSeats; ++s)
        m_Name[U(s)] = table::ProfileSeatName(s, m_view);
    m_buttonPos = {CPoint(530, 390), CPoint(453, 390), CPoint(607, 390),
                   CPoint(453, 360), CPoint(607, 360), CPoint(530, 405)};
    LoadCardImages();
    BindCardPictures();
    m_dealer = m_SeatOnTurn = RandomSeat(m_PlayerCount);
    m_lastActor = PrevSeat(m_SeatOnTurn);
    for (int p = 1; p <= kMaxSeats; ++p) {
        const Position& pos = kPositions[p];
        m_seatPos[U(p)] = pos.anchor;
        m_labelPos[U(p)] = pos.label;
        for (int k = 0; k < 5; ++k)
            m_itemTarget[U(FirstSlot(p) + k)] = CPoint(pos.firstCard.x + k * pos.cardStep, pos.firstCard.y);
        m_chipHome[U(p)] = m_chipPos[U(p)] = pos.pileHome;
        m_betTextPos[U(p)] = pos.betText;
    }
    m_itemTarget[0] = kDeckPoint;
    m_chipHome[kFlyingPile] = m_chipPos[kFlyingPile] = CPoint(-500, -500);
    m_potChipValue.fill(0);
    if (m_PlayerCount == 4) {
        CopySeatLayout(2, 3);
        CopySeatLayout(3, 4);
        CopySeatLayout(4, 5);
    } else if (m_PlayerCount == 2) {
        CopySeatLayout(2, 4);
    }
    m_handNumber = 0;
}

void CDrawPoker::CopySeatLayout(int seat, int position) {
    if (seat < 1 || seat > kMaxSeats || position < 1 || position > kMaxSeats) return;
    m_seatPos[U(seat)] = m_seatPos[U(position)];
    m_labelPos[U(seat)] = m_labelPos[U(position)];
    for (int k = 0; k < 5; ++k)
        m_itemTarget[U(FirstSlot(seat) + k)] = m_itemTarget[U(FirstSlot(position) + k)];
    m_chipHome[U(seat)] = m_chipHome[U(position)];
    m_betTextPos[U(seat)] = m_betTextPos[U(position)];
    m_chipPos[U(seat)] = m_chipPos[U(position)];
}

void CDrawPoker::NewHand() {
    m_payoutSeat = 0;
    m_payoutAmount = 0;
    m_drawing = false;
    m_collectQueueLen = 0;
    m_collectFlying = false;
    m_dealing = false;
    m_Moving = false;
    m_chipsFlying = false;
    m_anteFlying = false;
    m_OpenCards = 0;
    m_currentBet = 0;
    m_knobDragging = false;
    m_labelOn = false;
    m_handDealt = false;
    m_cardFaceUp.fill(false);
    m_Phase = 0;
    ++m_handNumber;
    for (int s = 1; s <= m_PlayerCount; ++s) {
        if (m_seatState[U(s)] == 2) m_seatState[U(s)] = 3;
        m_handBet[U(s)] = 0;
        m_inHand[U(s)] = m_seatState[U(s)] == 3;
        m_roundBet[U(s)] = 0;
        m_hasShown[U(s)] = m_paidOut[U(s)] = m_antePaid[U(s)] = m_seesAll[U(s)] = false;
        m_raiseTotal[U(s)] = 0;
        m_cardsDrawn[U(s)] = 0;
        m_mustDraw[U(s)] = false;
    }
    m_lastActor = PrevSeat(m_SeatOnTurn);
    for (int i = 0; i < kSlots; ++i) {
        m_cardCode[U(i)] = 0;
        m_ItemPos[U(i)] = kDeckPoint;
    }
    Shuffle();
    BindCardPictures();
    for (PileTable& t : m_pileChips)
        for (auto& stack : t)
            stack.fill(0);
    for (int p = 0; p < kPiles; ++p)
        m_chipPos[U(p)] = m_chipHome[U(p)];
    m_drawMark.fill(false);
    // The button goes to the next playing seat; it stays when no other seat plays.
    for (int s = NextSeat(m_dealer), n = 0; n < m_PlayerCount - 1; s = NextSeat(s), ++n)
        if (m_seatState[U(s)] == 3) {
            m_dealer = s;
            break;
        }
    for (int s = NextSeat(m_dealer), n = 0; n < m_PlayerCount; s = NextSeat(s), ++n)
        if (m_seatState[U(s)] == 3 && !m_antePaid[U(s)]) {
            m_SeatOnTurn = s;
            break;
        }
    if (m_Log) {
        std::string line =
            "hand " + std::to_string(m_handNumber) + " dealer " + std::to_string(m_dealer) + " stacks";
        for (int s = 1; s <= m_PlayerCount; ++s)
            line += " " + FormatMoney(static_cast<float>(m_stack[U(s)]));
        Log(line);
        std::string cards = "cards";
        for (int i = 1; i < kSlots; ++i)
            cards += " " + std::to_string(m_cardCode[U(i)]);
        Log(cards);
    }
    InvalidateAll(true);
}

void CDrawPoker::Shuffle() {
    std::vector<int> deck(52);
    std::iota(deck.begin(), deck.end(), 1);
    rnd::Shuffle(deck.begin(), deck.end());
    for (int k = 1; k <= 52; ++k) {
        const int n = deck[U(k - 1)];
        const int suit = (n - 1) / 13 + 1;
        const int rank = (n - 1) % 13 + 2;
        m_cardCode[U(k)] = suit * 100 + rank;
    }
}

void CDrawPoker::BindCardPictures() {
    for (int slot = 1; slot <= 5 * m_PlayerCount && slot < kSlots; ++slot) {
        const int code = m_cardCode[U(slot)];
        const int suit = code / 100, rank = code % 100;
        if (suit >= 1 && suit <= 4 && rank >= 2 && rank <= 14)
            m_slotPicture[U(slot)] = &m_CardPicture[U((suit - 1) * 13 + (rank - 1))];
        else
            m_slotPicture[U(slot)] = &m_CardPicture[0];
    }
    m_slotPicture[0] = &m_CardPicture[0];
}

void CDrawPoker::InitBetSlider(int seat) {
    if (seat < 1 || seat > m_PlayerCount) return;
    const double stack = m_stack[U(seat)];
    const double high = stack + m_currentBet >= m_betLimit ? m_betLimit - m_currentBet : stack;
    BuildSliderStops(seat, static_cast<float>(m_minBet), static_cast<float>(high),
                     static_cast<float>(m_chipUnit));
    m_knobOffset = 0;
    m_sliderIndex = 0;
    m_sliderAmount = m_sliderStops[0].amount;
}

void CDrawPoker::BuildSliderStops(int seat, float low, float high, float step) {
    constexpr double e = 0.0001;
    const double s = seat >= 1 && seat <= m_PlayerCount ? m_stack[U(seat)] : 0.0;
    const int most = static_cast<int>(m_sliderStops.size());
    int n = 0;
    m_sliderStops[U(n++)].amount = low;
    double v = low;
    // A step of nothing would never reach the top.
    while (n < most && step > e) {
        if (v >= s - e || v >= high - e) break;
        if (v + e < s && v + step - e > s) {
            m_sliderStops[U(n++)].amount = s;
            break;
        }
        if (v + e < high && v + step - e > high) {
            m_sliderStops[U(n++)].amount = high;
            break;
        }
        v += step;
        m_sliderStops[U(n++)].amount = v;
    }
    m_sliderStopCount = n;
    const double first = m_sliderStops[0].amount, span = m_sliderStops[U(n - 1)].amount - first;
    for (int i = 0; i < n - 1; ++i)
        m_sliderStops[U(i)].offset =
            span > 0 ? static_cast<double>(
                           static_cast<int>(m_knobMaxOffset * (m_sliderStops[U(i)].amount - first) / span))
                     : 0.0;
    m_sliderStops[U(n - 1)].offset = m_knobMaxOffset;
}

void CDrawPoker::RestartGame() {
    m_outOfMoneyAsked = false;
    m_ante = m_chipUnit;
    for (int s = 0; s <= m_PlayerCount; ++s) {
        m_seatControl[U(s)] = 2;
        m_stack[U(s)] = kStartingStack;
        m_antePaid[U(s)] = false;
        m_seatState[U(s)] = 3;
    }
    m_seatControl[1] = 1;
    m_handNumber = 0;
    m_pot = 0;
    m_potChipValue.fill(0);
    m_SeatOnTurn = m_dealer = RandomSeat(m_PlayerCount);
    m_lastActor = PrevSeat(m_SeatOnTurn);
    Log("restart");
    NewHand();
}

// ---- services ------------------------------------------------------------------------------------

CDrawPoker::Hand CDrawPoker::SeatHand(int seat) const {
    Hand h{};
    if (seat < 1 || seat > m_PlayerCount) return h;
    for (int k = 1; k <= 5; ++k)
        h[U(k)] = m_cardCode[U(FirstSlot(seat) + k - 1)];
    return h;
}

int CDrawPoker::PlayingSeats() const {
    int n = 0;
    for (int s = 1; s <= m_PlayerCount; ++s)
        if (m_seatState[U(s)] == 3) ++n;
    return n;
}

void CDrawPoker::Invalidate(const CRect& r, bool erase) {
    if (m_view) m_view->InvalidateTableRect(r, erase);
}

void CDrawPoker::InvalidateLabel(int seat) {
    if (seat < 1 || seat > m_PlayerCount) return;
    const CPoint a = m_labelPos[U(seat)];
    Invalidate(CRect(a.x, a.y, a.x + 140, a.y + 25), true);
}

void CDrawPoker::InvalidateHighlight(int seat) {
    if (seat < 1 || seat > m_PlayerCount) return;
    const CPoint a = m_seatPos[U(seat)];
    Invalidate(CRect(a.x - 7, a.y - 4, a.x - 7 + m_activePanelPicture.m_Width,
                     a.y - 4 + m_activePanelPicture.m_Height),
               true);
}

void CDrawPoker::InvalidateSeatCards(int seat) {
    if (seat < 1 || seat > m_PlayerCount) return;
    const CPoint a = m_itemTarget[U(FirstSlot(seat))];
    // The hand name stands above or below the cards.
    Invalidate(CRect(a.x - 40, a.y - 40, a.x + 4 * 25 + m_CardWidth + 40, a.y + m_CardHeight + 40), true);
}

void CDrawPoker::PlaySound(const std::string& effect) {
    if (m_SoundOn == 1) m_Sound.PlayEffect(effect, false);
}

void CDrawPoker::Log(const std::string& line) const {
    if (m_Log) m_Log(line);
}

double CDrawPoker::MoneyOnTable() const {
    double sum = m_pot + m_payoutAmount + (m_anteFlying ? m_ante : 0.0);
    for (int s = 1; s <= m_PlayerCount; ++s)
        sum += m_stack[U(s)] + m_roundBet[U(s)];
    return sum;
}
