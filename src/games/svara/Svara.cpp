// The Svara table object: construction, set-up, stakes, the new hand, the deck and the deal order.
#include "games/svara/Svara.h"

#include <algorithm>
#include <numeric>

#include "app/PlenvoApp.h"
#include "app/Random.h"

namespace {
using table::U;
} // namespace

CSvara::CSvara() {
    LoadTablePictures();
    m_Title = std::string("Morvanti Games: ") + GetVersionText() + " " + Tr("Svara") + " ";
    m_phase = -1;
    m_chipsMoving = false;
    m_SeatOnTurn = 0;
    m_dealer = 0;
    m_slotPicture.fill(&m_CardPicture[0]);
}

CSvara::~CSvara() = default;

void CSvara::SetView(CGameHost* view) {
    m_view = view;
}

void CSvara::StartLocalGame(int choice) {
    m_local = true;
    m_Online = false;
    m_PlayerCount = std::clamp(choice + 2, 2, 10);
    NewGame();
    NewHand();
}

void CSvara::StartOnline(bool host, int seats) {
    m_TableCreator = host;
    m_Online = true;
    m_local = false;
    m_PlayerCount = std::clamp(seats, 2, 10);
    NewGame();
    NewHand();
    SetTurnTime(20);
}

void CSvara::SetBlinds(float stake, float accountChips) {
    m_baseStake = stake;
    m_ante = stake;
    m_blindUnit = stake;
    m_minBet = stake;
    m_buyIn = 100 * stake;
    m_minMoney = m_buyIn;
    m_cpuSampleFactor = 0.4f;
    m_blindCapFactor = 0.1f;
    m_accountChips = accountChips;
    m_money[1] = accountChips;
    if (m_Online)
        for (int s = 2; s <= m_PlayerCount; ++s)
            m_money[U(s)] = m_TableCreator ? 10 * m_buyIn : 0.0f;
    m_stakesSet = true;
}

void CSvara::SetSeatAmount(const std::string& name, float amount) {
    CMain::SetSeatAmount(name, amount);
}

void CSvara::NewGame() {
    const int n = m_PlayerCount;
    m_moneyQuestionAsked = false;
    m_sliderLength = 227;
    m_chipSpeed = 0.3;
    if (m_local) SetBlinds(1.0f, 1000.0f);
    CreateGdiObjects();
    m_handNumber = 1;
    for (int s = 0; s <= n; ++s) {
        if (m_local) {
            m_controller[U(s)] = 2;
            m_money[U(s)] = 1000.0f;
        }
        m_paid[U(s)] = false;
        m_seatState[U(s)] = 3;
        m_seatChanged[U(s)] = false;
        m_seatRemote[U(s)] = false;
        m_SeatDone[U(s)] = true;
        m_inHand[U(s)] = true;
        m_seatPresent[U(s)] = true;
        m_seatTotal[U(s)] = 0;
    }
    m_controller[1] = 1;
    m_pot = 0;
    for (int s = m_Online ? 2 : 1; s <= 10; ++s)
        m_Name[U(s)] = m_Online ? table::ComputerName(s) : table::ProfileSeatName(s, m_view);
    LoadCardImages();
    LinkCardPictures();
    if (m_local) {
        m_SeatOnTurn = RandomSeat(n);
        m_dealer = m_SeatOnTurn;
        m_lastActor = m_SeatOnTurn < 2 ? n : m_SeatOnTurn - 1;
    }
    LayOutSeats();
    m_potChips.fill(0.0);
}

void CSvara::NewHand() {
    const int n = m_PlayerCount;
    // Away from the host the turn is a guess until the host's dealer comes.
    m_awaitingDealer = m_Online && !m_TableCreator;
    m_handOver = false;
    m_winnerCount = 0;
    m_collectCount = 0;
    m_collecting = false;
    m_dealing = false;
    m_Moving = false;
    m_chipsMoving = false;
    m_antePending = false;
    m_payoutSeat = 0;
    m_payoutAmount = 0;
    m_OpenCards = 0;
    m_phase = 0;
    ++m_handNumber;
    if (m_Online && m_handNumber == 2) m_phase = -1;
    m_blind = 0;
    m_toCall = 0;
    m_sliderDrag = false;
    m_sliderShown = false;
    m_labelShown = false;
    m_dealerShown = false;
    m_faceUp.fill(false);
    for (int s = 0; s <= n; ++s) {
        const auto i = U(s);
        if (!Deals() && m_seatChanged[i]) SeatNotedPerson(s);
        if (m_seatState[i] == 2) m_seatState[i] = 3;
        m_handTotal[i] = 0;
        m_inHand[i] = m_seatState[i] == 3 && m_paid[i];
        m_bet[i] = 0;
        m_handValue[i] = 0;
        m_raises[i] = 0;
        m_isWinner[i] = false;
        // The host seats the waiting persons itself after a hand it settled; one noted during a
        // hand that ended in a svara waits on through the replay.
        if (m_Online && m_TableCreator && m_seatChanged[i] && !m_seatNewName[i].empty()) continue;
        m_seatNewName[i].clear();
        m_seatChanged[i] = false;
    }
    if (Deals()) m_lastActor = m_SeatOnTurn < 2 ? n : m_SeatOnTurn - 1;
    for (int k = 0; k < svara::kSlots; ++k) {
        m_cardCode[U(k)] = 0;
        m_ItemPos[U(k)] = m_itemTarget[0];
    }
    if (Deals()) {
        ShuffleDeck();
        LinkCardPictures();
    }
    for (auto& pile : m_chipPiles)
        pile = {};
    if (Deals()) {
        for (int k = 1, s = NextSeat(m_dealer); k <= n; ++k, s = NextSeat(s))
            if (m_seatState[U(s)] == 3) {
                m_dealer = s;
                break;
            }
        TakeFirstAnteTurn();
    }
    RepaintBetPanel(false);
    InvalidateRect(svara::kTableRect, false);
    Log("hand " + std::to_string(m_handNumber) + " dealer " + std::to_string(m_dealer) + " turn " +
        std::to_string(m_SeatOnTurn) + " ante " + FormatMoney(m_ante) + " pot " + FormatMoney(m_pot));
}

void CSvara::ShuffleDeck() {
    std::array<int, svara::kDeck> order{};
    std::iota(order.begin(), order.end(), 1);
    rnd::Shuffle(order.begin(), order.end());
    for (int i = 1; i <= svara::kDeck; ++i)
        m_cardCode[U(i)] = svara::CardOfIndex(order[U(i - 1)]);
}

int CSvara::NextCardToDeal() {
    const int n = m_PlayerCount;
    for (int card = 0; card < 3; ++card)
        for (int k = 1, s = NextSeat(m_dealer); k <= n; ++k, s = NextSeat(s)) {
            if (m_seatState[U(s)] != 3 || !m_inHand[U(s)]) continue;
            const int slot = 3 * s - 2 + card;
            if (IsUndealt(slot)) return slot;
        }
    m_dealing = false;
    StartBlindStage();
    return 0;
}

void CSvara::LoadCardImages() {
    table::LoadCardPictures(std::span<CPicture>(m_CardPicture.data(), svara::kSlots), 2);
    m_slotPicture[0] = &m_CardPicture[0];
}

void CSvara::LinkCardPictures() {
    for (int k = 1; k <= 3 * m_PlayerCount && k < svara::kSlots; ++k) {
        const int c = m_cardCode[U(k)];
        if (c / 100 >= 1 && c / 100 <= 4 && c % 100 >= 2 && c % 100 <= 14)
            m_slotPicture[U(k)] = &m_CardPicture[U((c / 100 - 1) * 13 + c % 100 - 1)];
    }
}

int CSvara::RunBox(const std::string& text, bool question) {
    return table::RunBox(m_RunBox, text, question);
}

void CSvara::Log(const std::string& line) const {
    if (m_Log) m_Log(line);
}

void CSvara::PlayEffect(const std::string& effect) {
    if (m_SoundOn == 1) m_Sound.PlayEffect(effect, false);
}

void CSvara::InvalidateRect(const CRect& r, bool erase) {
    if (m_view) m_view->InvalidateTableRect(r, erase);
}

void CSvara::RepaintLabelArea(int seat) {
    if (seat < 1 || seat > 10) return;
    const CPoint p = m_labelPos[U(seat)];
    InvalidateRect(CRect(p.x - 20, p.y, p.x + 140, p.y + 25), false);
}

void CSvara::RepaintNamePlate(int seat) {
    if (seat < 1 || seat > 10) return;
    const CPoint p = m_seatPos[U(seat)];
    InvalidateRect(CRect(p.x - 7, p.y - 4, p.x + 160, p.y + 60), true);
}

int CSvara::Rand(int n) {
    if (m_Rand) return m_Rand(n);
    return rnd::Below(n);
}
