// The poker table object: set-up, the deck and its deal order, the pot pile.
#include "games/poker/Poker.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "app/PlenvoApp.h"
#include "app/Random.h"
#include "common/TrKey.h"

namespace {
using table::U;
} // namespace

float poker::Cents(double amount) {
    return static_cast<float>(std::round(amount * 100.0) / 100.0);
}

std::string poker::ActionLabelText(int label, float amount) {
    switch (label) {
    case 1:
        return TrKey("Fold");
    case 2:
        return TrKey("Check");
    case 3:
        return TrKey("Call");
    case 4:
        return "All In " + FormatMoney(amount);
    case 5:
        return "Bet " + FormatMoney(amount);
    case 6:
        return "Raise " + FormatMoney(amount);
    case 7:
        return TrKey("Small Blind");
    case 8:
        return TrKey("Big Blind");
    default:
        return {};
    }
}

CPoker::CPoker(std::string gameId) : m_GameId(gameId == "PokerOmaha" ? "PokerOmaha" : "Poker") {
    m_Phase = -1;
    m_SeatOnTurn = 0;
    m_Dealer = 0;
    m_TurnClockPos = CPoint(600, 473);
    m_Title = std::string("Morvanti Games: ") + GetVersionText() + " " + Tr("Poker") + " ";
    m_SlotPicture.fill(&m_CardPicture[0]);
    for (auto& log : m_ActionLog)
        log.reserve(poker::kActionRecords);
    LoadTablePictures();
}

CPoker::~CPoker() = default;

void CPoker::SetView(CGameHost* view) {
    m_pView = view;
}

void CPoker::StartLocalGame(int choice) {
    m_Local = true;
    m_Online = false;
    m_PlayerCount = std::clamp(choice + 2, 2, 10);
    NewGame();
    NewHand();
}

void CPoker::StartOnline(bool host, int seatCount) {
    m_TableCreator = host;
    m_Online = true;
    m_Local = false;
    m_PlayerCount = std::clamp(seatCount, 2, 10);
    NewGame();
    NewHand();
    SetTurnTime(20);
}

std::string CPoker::BaseTitle() const {
    return std::string("Morvanti Games: ") + GetVersionText() + " " +
           Tr(IsOmaha() ? "Poker Omaha Hi" : "Poker Texas Hold em") + " ";
}

void CPoker::ApplyLanguageTexts() {
    m_Title = BaseTitle();
    SetWindowTitle(m_Title, m_Title2);
}

bool CPoker::OtherSeatsAllPersons() const {
    for (int s = 2; s <= m_PlayerCount; ++s)
        if (m_Name[U(s)] == table::ComputerName(s)) return false;
    return true;
}

void CPoker::ReadSeatNames() {
    for (int s = m_Local ? 1 : 2; s <= 10; ++s)
        m_Name[U(s)] = m_Local ? table::ProfileSeatName(s, m_pView) : table::ComputerName(s);
}

void CPoker::ResetHandMotion() {
    m_WaitingCount = 0;
    m_BlindsDone = false;
    m_StepReady = true;
    m_SmallBlindPosted = m_BigBlindPosted = false;
    m_Moving = false;
    m_ChipsMoving = false;
    m_GatheringBets = m_GatherMoving = false;
    m_GatherCount = 0;
    m_ChipSpeed = 0.3;
    m_ActionTaken = false;
}

void CPoker::NewGame() {
    const int n = m_PlayerCount;
    m_HandStateFresh = true;
    m_ShowTicks = 3;
    m_StreetComplete = false;
    m_SliderValues.assign(poker::kSliderStops, 0.0);
    m_SliderDragging = false;
    m_SliderLength = 227;
    m_ActionCount.fill(0);
    for (auto& log : m_ActionLog)
        log.clear();
    m_SeatKind.fill(2);
    m_SeatKind[1] = 1;
    for (int s = 0; s <= n; ++s) {
        m_Stack[U(s)] = m_SeatKind[U(s)] == 2 ? 150.0f : 0.0f;
        m_Bet[U(s)] = 0;
        m_SeatIsHuman[U(s)] = false;
        m_SeatDone[U(s)] = true;
        m_JoinPending[U(s)] = false;
        m_WaitingSeats[U(s)] = 0;
        m_AccountChips[U(s)] = 0;
        m_SeatIsComputer[U(s)] = s >= 1 && m_SeatKind[U(s)] == 2;
    }
    m_SliderKnob = 0;
    m_SliderEnabled = false;
    ResetHandMotion();
    if (m_Local) SetBlinds(1.0f, 100000.0f);
    m_Pot = 0;
    m_HighestBet = 0;
    ClearOffers();
    m_OfferImBack = 0;
    m_HandNumber = 1;
    for (int s = 1; s <= n; ++s) {
        m_SeatState[U(s)] = 3;
        m_HoldsCards[U(s)] = m_CanAct[U(s)] = m_InGame[U(s)] = true;
        m_HasActed[U(s)] = false;
        m_HandContribution[U(s)] = 0;
        m_Winnings[U(s)] = 0;
    }
    m_CardShown.fill(false);
    m_ChipLayout = {};
    m_PotChips.fill(0.0);
    CreateGdiObjects();
    m_OpenCards = 0;
    ReadSeatNames();
    LoadCardImages();
    BindCardPictures();
    if (m_Local) {
        m_SeatOnTurn = m_Dealer = RandomSeat(n);
        m_LastActor = m_SeatOnTurn == 1 ? n : m_SeatOnTurn - 1;
    }
    // The deck and the board; the seat places are the layout's.
    m_OmahaSampleK = IsOmaha() ? 2 : 0;
    m_CardTarget.fill(CPoint(0, 0));
    m_CardTarget[0] = IsOmaha() ? poker::kOmahaDeck : poker::kHoldemDeck;
    for (int k = 0; k < 5; ++k)
        m_CardTarget[U(FirstBoardSlot() + k)] = CPoint(350 + 58 * k, 210);
    m_PotPos = CPoint(240, 190);
    LayOutTable();
    m_BetPos[11] = CPoint(-500, -500);
    m_ChipStackPos = m_BetPos;
}

void CPoker::NewHand() {
    const int n = m_PlayerCount;
    m_ShownAtEnd = false;
    m_MessageSeen = false;
    m_BuyInRequested = false;
    m_ClockAfterHand = false;
    m_HeldBuyIn.fill(0);
    m_HeldStacks.due = m_HeldStates.due = false;
    for (int s = 1; s <= n; ++s)
        if (m_SeatState[U(s)] == 5) m_SeatState[U(s)] = 2;
    m_GameEndShown = false;
    m_StreetComplete = false;
    m_SliderKnob = 0;
    m_HandReady = 0;
    ++m_HandNumber;
    m_ShowOwnHandName = true;
    if (m_HandNumber > 2 || !m_HandStateFresh) {
        m_HandStateFresh = true;
        ResetHandMotion();
        if (m_Phase != -1) m_Phase = 0;
        m_Pot = 0;
        m_HighestBet = 0;
        const int imBack = m_OfferImBack;
        ClearOffers();
        m_OfferImBack = imBack;
        m_SliderEnabled = false;
        for (int s = 1; s <= n; ++s) {
            m_HandContribution[U(s)] = 0;
            m_HoldsCards[U(s)] = true;
            m_HasActed[U(s)] = false;
            m_CanAct[U(s)] = true;
            m_Bet[U(s)] = 0;
            if (m_JoinPending[U(s)] && m_Online && !m_TableCreator) {
                if (!m_JoinName[U(s)].empty()) m_Name[U(s)] = m_JoinName[U(s)];
                m_SeatIsHuman[U(s)] = true;
                m_SeatDone[U(s)] = false;
                m_SeatKind[U(s)] = 3;
                InvalidateSeatAmount(s);
                InvalidateSeat(s);
                if (m_pView) m_pView->OnSeatPlayerChanged(s);
            }
            if (m_Online) {
                m_JoinPending[U(s)] = false;
                m_JoinName[U(s)].clear();
            }
        }
        m_ChipLayout = {};
        m_PotChips.fill(0.0);
    }
    m_CardShown.fill(false);
    m_Winnings.fill(0);
    m_PayoutSeat = 0;
    m_PayoutAmount = 0;
    m_PaidCount = 0;
    m_SoleWinner = 0;
    m_ShowIndex = 0;
    m_ShowReady = true;
    m_ShowCards = true;
    m_ActionLabelShown = false;
    m_Title = BaseTitle();
    if (m_pView) SetWindowTitle(m_Title, m_Title2);
    if (m_Local || m_TableCreator) {
        const int old = m_Dealer >= 1 && m_Dealer <= n ? m_Dealer : n;
        for (int s = old % n + 1; s != old; s = s % n + 1)
            if (m_SeatState[U(s)] == 3) {
                m_Dealer = s;
                break;
            }
        if (m_Dealer < 1 || m_Dealer > n) m_Dealer = old;
    }
    m_SeatOnTurn = m_Dealer;
    m_GatherCount = 0;
    if ((m_Local || m_TableCreator) && m_HandNumber > 2)
        m_LastActor = m_SeatOnTurn == 1 ? n : m_SeatOnTurn - 1;
    if (m_Phase != -1) m_Phase = 0;
    if (m_HandNumber == 2) {
        m_Phase = -1;
        m_SeatState[1] = 4;
        OfferBuyIn();
    }
    m_Dealing = false;
    for (auto& log : m_ActionLog)
        log.clear();
    m_ActionCount.fill(0);
    for (int k = 0; k < poker::kSlots; ++k) {
        m_Hand[U(k)] = 0;
        m_ItemPos[U(k)] = m_CardTarget[0];
    }
    m_Moving = false;
    if (m_Local || m_TableCreator) {
        ShuffleDeck();
        BindCardPictures();
    }
    if (m_SeatState[1] == 4) ResetSlider(1, 2);
    InvalidateRect(poker::kTableRect, false);
    m_HandReady = 1;
    if (m_AwaitingBuyIn != 1) m_TurnCountdown = m_TurnLimit;
    poker::RollBigPotFactors(m_BigBlind, m_RandomFactor, poker::EngineRand());
}

void CPoker::RestartLocalGame() {
    const int n = m_PlayerCount;
    for (int s = 1; s <= n; ++s)
        m_InGame[U(s)] = true;
    if (m_Local) {
        m_HandStateFresh = false;
        m_OpenCards = 0;
        m_ActionCount.fill(0);
        m_SeatKind.fill(2);
        m_SeatKind[1] = 1;
        for (int s = 0; s <= n; ++s) {
            m_Stack[U(s)] = m_SeatKind[U(s)] == 2 ? 150.0f : 0.0f;
            m_Bet[U(s)] = 0;
        }
        for (int s = 1; s <= n; ++s)
            m_SeatState[U(s)] = 3;
        m_SeatOnTurn = m_Dealer = RandomSeat(n);
        m_LastActor = m_SeatOnTurn == 1 ? n : m_SeatOnTurn - 1;
        m_HandNumber = 1;
        m_OfferImBack = 0;
        ReadSeatNames();
    }
    NewHand();
}

void CPoker::SetBlinds(float bigBlind, float ownAccountChips) {
    m_AccountChips[1] = ownAccountChips;
    m_OwnAccountChips = ownAccountChips;
    m_BigBlind = bigBlind;
    m_SmallBlind = poker::Cents(static_cast<double>(bigBlind) / 2);
    struct Stake {
        float bigBlind, maxBuyIn;
    };
    static constexpr Stake kStakes[] = {{0.02f, 4}, {0.1f, 20},   {1, 200},
                                        {10, 2000}, {100, 20000}, {1000, 200000}};
    for (const Stake& s : kStakes)
        if (std::fabs(s.bigBlind - bigBlind) < 0.0001f) m_MaxBuyIn = s.maxBuyIn;
    m_MinBuyIn = m_MaxBuyIn / 2;
    if (m_Online) {
        for (int s = 1; s <= m_PlayerCount; ++s)
            if (!m_TableCreator)
                m_Stack[U(s)] = 0;
            else if (s >= 2)
                m_Stack[U(s)] = poker::Cents((static_cast<double>(m_MaxBuyIn) + m_MinBuyIn) / 2);
    }
    m_SliderAmount = m_BigBlind;
    ResetSlider(1, 2);
    m_CommissionPercent = 0;
    const CMain* shared = m_pView ? m_pView->Helper() : nullptr;
    if (shared && bigBlind > 9 && bigBlind < 90) m_CommissionPercent = shared->m_PokerCommission10;
    if (shared && bigBlind > 90 && bigBlind < 900) m_CommissionPercent = shared->m_PokerCommission100;
}

void CPoker::SetSeatAmount(const std::string& name, float value) {
    for (int s = 1; s <= m_PlayerCount; ++s)
        if (m_Name[U(s)] == name) m_AccountChips[U(s)] = value;
    CMain::SetSeatAmount(name, value);
}

void CPoker::LoadCardImages() {
    table::LoadCardPictures(std::span<CPicture>(m_CardPicture.data(), poker::kSlots), 2);
    m_SlotPicture[0] = &m_CardPicture[0];
}

void CPoker::AssignCardPictures() {
    for (int k = 1; k <= 2 * m_PlayerCount + 5 && k < poker::kSlots; ++k) {
        const int c = m_Hand[U(k)];
        if (poker::IsCardCode(c)) m_SlotPicture[U(k)] = &m_CardPicture[U((c / 100 - 1) * 13 + c % 100 - 1)];
    }
}

void CPoker::AssignOmahaCardPictures() {
    for (int k = 1; k <= 4 * m_PlayerCount + 5 && k < poker::kSlots; ++k) {
        const int c = m_Hand[U(k)];
        if (poker::IsCardCode(c)) m_SlotPicture[U(k)] = &m_CardPicture[U((c / 100 - 1) * 13 + c % 100 - 1)];
    }
}

void CPoker::ShuffleDeck() {
    std::array<int, 52> order{};
    std::iota(order.begin(), order.end(), 1);
    rnd::Shuffle(order.begin(), order.end());
    for (int i = 1; i <= 52; ++i) {
        const int v = order[U(i - 1)];
        m_Hand[U(i)] = ((v - 1) / 13 + 1) * 100 + (v - 1) % 13 + 2;
    }
    CollectSeatCards();
}

void CPoker::CollectSeatCards() {
    const int h = HoleCards(), board = FirstBoardSlot();
    for (int s = 1; s <= m_PlayerCount; ++s) {
        poker::PokerHand& cards = m_SeatCards[U(s)];
        cards.fill(0);
        for (int i = 0; i < h; ++i)
            cards[U(1 + i)] = m_Hand[U(FirstHoleSlot(s) + i)];
        for (int i = 0; i < 5; ++i)
            cards[U(1 + h + i)] = m_Hand[U(board + i)];
    }
}

int CPoker::NextCardToDeal() {
    const int n = m_PlayerCount, d = m_Dealer, h = HoleCards();
    if (n < 2 || d < 1 || d > n) return 0;
    const auto dealtTo = [&](int s) { return m_InGame[U(s)] && m_SeatState[U(s)] == 3; };
    const auto slotOf = [&](int s, int pass) { return h * (s - 1) + pass; };
    for (int pass = 1; pass <= h; ++pass) {
        for (int s = d % n + 1; s != d; s = s % n + 1)
            if (dealtTo(s) && IsUndealt(slotOf(s, pass))) return slotOf(s, pass);
        if (pass == h && m_Phase == 0) {
            // The betting opens with the pass's last card, the dealer's, in the air; with the dealer
            // dealt no cards the pass is over here.
            m_Dealing = false;
            m_Phase = 2;
            if (!IsOmaha()) InvalidateBetPanel(true);
            return dealtTo(d) && IsUndealt(slotOf(d, pass)) ? slotOf(d, pass) : 0;
        }
        if (dealtTo(d) && IsUndealt(slotOf(d, pass))) return slotOf(d, pass);
    }
    const int b = FirstBoardSlot();
    if (m_Phase < 3) return 0; // no board card before the pre-flop betting is over
    if (IsUndealt(b)) return b;
    if (IsUndealt(b + 1)) return b + 1;
    const auto streetEnds = [&](int from, int to) {
        if (m_Phase != from) return;
        m_Dealing = false;
        m_Phase = to;
        InvalidateBetPanel(true);
    };
    streetEnds(3, 4);
    if (IsUndealt(b + 2)) return b + 2;
    streetEnds(5, 6);
    if (IsUndealt(b + 3)) return b + 3;
    streetEnds(7, 8);
    if (IsUndealt(b + 4)) return b + 4;
    return 0;
}

float CPoker::AmountToCall() const {
    const int t = m_SeatOnTurn;
    if (t < 1 || t > 10) return 0;
    const float x = poker::Cents(static_cast<double>(m_HighestBet) - m_Bet[U(t)]);
    return x < m_Stack[U(t)] ? std::max(x, 0.0f) : m_Stack[U(t)];
}

void CPoker::SetPot(float amount) {
    m_PotChips.fill(0.0);
    m_Pot = amount;
    // In whole cents: the greedy split of the amount is then exact.
    static constexpr std::array<long long, 14> kCents{
        100000000, 50000000, 10000000, 2500000, 500000, 100000, 50000, 10000, 2500, 500, 100, 25, 5, 1};
    std::array<long long, 14> count{};
    long long rest = std::llround(static_cast<double>(amount) * 100.0);
    if (rest < 0) rest = 0;
    for (std::size_t i = 0; i < kCents.size(); ++i) {
        count[i] = rest / kCents[i];
        rest -= count[i] * kCents[i];
    }
    long long total = std::accumulate(count.begin(), count.end(), 0LL);
    // Larger chips are broken into smaller ones while the pile looks too small for the stake.
    const double wanted = static_cast<double>(amount) / (1.5 * std::max(m_BigBlind, 0.01f));
    for (std::size_t i = 0; i + 1 < kCents.size(); ++i) {
        const long long into = kCents[i] / kCents[i + 1];
        while (static_cast<double>(total) < wanted && total < 290 && count[i] > 0) {
            --count[i];
            count[i + 1] += into;
            total += into - 1;
        }
    }
    const long long most = *std::max_element(count.begin(), count.end());
    std::size_t at = 0;
    for (long long level = most; level >= 1 && at < m_PotChips.size(); --level)
        for (std::size_t i = kCents.size(); i-- > 0 && at < m_PotChips.size();)
            if (count[i] >= level) m_PotChips[at++] = static_cast<double>(kCents[i]) / 100.0;
    ScatterPotChips();
    InvalidateRect(CRect(m_PotPos.x - 15, m_PotPos.y - 15, m_PotPos.x + 100, m_PotPos.y + 100), false);
}

int CPoker::RunBox(const std::string& text, bool question) {
    return table::RunBox(m_RunBox, text, question);
}

void CPoker::Log(const std::string& line) const {
    if (m_Log) m_Log(line);
}

void CPoker::RearmTimer(unsigned timer) {
    if (m_pView) m_pView->RearmSpeedTimer(timer);
}

void CPoker::SetTimerMs(unsigned timer, unsigned ms) {
    if (!m_pView) return;
    m_pView->KillTimer(timer);
    m_pView->SetTimer(timer, ms);
}

void CPoker::PlayEffect(const std::string& effect) {
    if (m_SoundOn == 1) m_Sound.PlayEffect(effect, false);
}

void CPoker::InvalidateRect(const CRect& r, bool erase) {
    if (m_pView) m_pView->InvalidateTableRect(r, erase);
}
