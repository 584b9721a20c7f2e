// The Belote core's card codes, its construction, the start of a table and of a deal, the removal
// of a played card, and the window titles of the standing contract.
#include "games/belote/Belot.h"

#include <algorithm>

#include "app/InfoBar.h"
#include "app/PlenvoApp.h"
#include "platform/Profile.h"

namespace belot {
namespace {
// Deal index (7 8 9 10 J Q K A = 1..8) -> plain index (7 8 9 J Q K 10 A) and trump index (7 8 Q K 10 A 9 J).
constexpr int kPlainOfDeal[9] = {0, 1, 2, 3, 7, 4, 5, 6, 8};
constexpr int kTrumpOfDeal[9] = {0, 1, 2, 7, 5, 8, 3, 4, 6};
// Rank (7..14) of a plain index and of a trump index.
constexpr int kRankOfPlain[9] = {0, 7, 8, 9, 11, 12, 13, 10, 14};
constexpr int kRankOfTrump[9] = {0, 7, 8, 12, 13, 10, 14, 9, 11};
constexpr int kPlainOfTrump[9] = {0, 1, 2, 5, 6, 7, 8, 3, 4};
bool ValidDeal(int code) { return code >= 11 && code <= 48 && code % 10 >= 1 && code % 10 <= 8; }
// Under a suit contract the trump suit has only its 101..108 codes: its plain range names no card.
bool ValidPlain(int code, int contract) {
    return ValidDeal(code) && !(contract >= 1 && contract <= 4 && code / 10 == contract);
}
} // namespace

int RecodeDealCard(int dealCode, int contract) {
    if (!ValidDeal(dealCode)) return 0;
    const int suit = dealCode / 10, index = dealCode % 10;
    if (contract >= 1 && contract <= 4)
        return suit == contract ? 100 + kTrumpOfDeal[index] : suit * 10 + kPlainOfDeal[index];
    if (contract == 5) return suit * 10 + kPlainOfDeal[index];
    if (contract == 6) return suit * 10 + kTrumpOfDeal[index];
    return dealCode;
}

int ContractCodeSuit(int code, int contract) {
    if (code > 100 && code <= 108) return contract >= 1 && contract <= 4 ? contract : 0;
    return ValidPlain(code, contract) ? code / 10 : 0;
}

int ContractCodeRank(int code, int contract) {
    if (code > 100 && code <= 108) return contract >= 1 && contract <= 4 ? kRankOfTrump[code - 100] : 0;
    if (!ValidPlain(code, contract)) return 0;
    return contract == 6 ? kRankOfTrump[code % 10] : kRankOfPlain[code % 10];
}

int PlainCode(int contractCode, int contract) {
    const int suit = ContractCodeSuit(contractCode, contract);
    if (suit == 0) return 0;
    if (contractCode > 100) return suit * 10 + kPlainOfTrump[contractCode - 100];
    return contract == 6 ? suit * 10 + kPlainOfTrump[contractCode % 10] : contractCode;
}

int DealCodeRank(int dealCode) { return ValidDeal(dealCode) ? 6 + dealCode % 10 : 0; }
} // namespace belot

CBelot::CBelot(int tableSeats) : m_TableSeats(std::clamp(tableSeats, 2, 4)) {
    m_SeatPerson.fill(false);
    m_TableCreator = false;
    m_Phase = 0;
    m_SeatOnTurn = 0;
    for (int i = 1; i <= 32; ++i)
        m_ItemPos[static_cast<std::size_t>(i)] = CPoint(0, 0);
    m_Moving = false;
    // A slot never points nowhere: until its card is known it shows the back.
    m_SlotPicture.fill(&m_CardPicture[0]);
    m_Title = BaseTitle();
}

CBelot::~CBelot() = default;

void CBelot::SetView(CGameHost* view) { m_pView = view; }

void CBelot::StartLocalGame() {
    m_LocalGame = true;
    m_Online = false;
    SetupGame();
    NewDeal();
}

void CBelot::StartOnline(bool host) {
    m_TableCreator = host;
    m_Online = true;
    m_LocalGame = false;
    SetupGame();
    NewDeal();
    // Two players get longer turns than three or four.
    SetTurnTime(m_TableSeats == 2 ? 30 : 25);
}

bool CBelot::DealsHere() const { return m_LocalGame || (m_Online && m_TableCreator); }

void CBelot::InitGame() {
    CreateGdiObjects();
    m_DlgResult.ClearScores();
    m_SeatWaiting.fill(false);
    m_CarriedPoints = 0;
    m_PlayedCards.fill(0);
    if (!m_Online) {
        const std::string user = m_pView ? m_pView->GetDefaultPlayerName() : std::string("Player1");
        m_Name[1] = platform::GetProfileString("Options", "Name[1]", user);
        m_Name[2] = platform::GetProfileString("Options", "Name[2]", "Computer2");
    }
    LoadCardImages();
    for (auto& a : m_Announce)
        a.fill(0);
    if (DealsHere()) {
        m_SeatOnTurn = RandomSeat(m_PlayerCount);
        m_Leader = m_FirstPlayer = m_SeatOnTurn;
    }
}

void CBelot::ResetDeal() {
    if (CInfoBar* bar = m_pView ? m_pView->InfoBar() : nullptr) bar->AddSeparator();
    m_DeckLayers = 3;
    ForgetOwnCard();
    for (int s = 1; s < belot::kSeats; ++s) {
        m_Belote[static_cast<std::size_t>(s)][0] = 0;
        m_LeadPlan[static_cast<std::size_t>(s)] = 0;
    }
    if (DealsHere()) {
        m_Bidder = m_FirstPlayer;
        m_SeatOnTurn = m_Bidder;
        m_Leader = m_SeatOnTurn;
    }
    ++m_DealSerial;
    m_Phase = 0;
    m_Passes = 0;
    m_NoTrick1 = m_NoTrick2 = m_NoTrick3 = true;
    m_Contract = 0;
    m_DeclarerSeat = 0;
    m_Title = BaseTitle();
    m_RedoubledBy = 0;
    m_DoubledBy = 0;
    m_Trick = 0;
    m_TrickBelote.fill(0);
    for (int s = 1; s < belot::kSeats; ++s) {
        const auto u = static_cast<std::size_t>(s);
        m_AnnounceShown[u].fill(false);
        m_BidMade[u].fill(false);
        m_SuitShown[u].fill(false);
        m_KnownVoid[u].fill(false);
        m_Announce[u].fill(0);
    }
    if (DealsHere()) m_DealFirstPending = true;
}

void CBelot::ClearTableForDeal(CPoint deckPos, int lastItem) {
    m_HomePos[0] = deckPos;
    m_Hand.fill(0);
    for (int i = 0; i <= lastItem && i < belot::kSlots; ++i) m_ItemPos[static_cast<std::size_t>(i)] = deckPos;
    m_TableCard.fill(0);
    m_LedCard = m_TrickCard2 = m_TrickCard3 = m_TrickCard4 = 0;
    for (auto& b : m_Belote) b[1] = 0;
    m_TrickWinner = 0;
    m_Contract = 0;
}

void CBelot::FinishDealSetup() {
    m_DealResultOpen = false;
    m_ResultListOpen = false;
    if (m_Online && !m_Watching) SendGame("$|y");
    for (int s = 1; s <= m_TableSeats; ++s) {
        const auto u = static_cast<std::size_t>(s);
        if (m_StartName[u].empty()) m_StartName[u] = m_Name[u];
    }
}

void CBelot::RemoveCard(int slot) {
    if (slot < 1 || slot > 32) return;
    // Removing an empty slot would otherwise drop the hand's last card.
    if (m_Hand[static_cast<std::size_t>(slot)] == 0) return;
    const int first = (slot - 1) / 8 * 8 + 1, last = first + 7;
    for (int i = slot; i < last; ++i) {
        const auto u = static_cast<std::size_t>(i);
        if (m_Hand[u + 1] == 0) continue;
        m_Hand[u] = m_Hand[u + 1];
        m_SlotPicture[u] = m_SlotPicture[u + 1];
    }
    for (int i = last; i >= first; --i)
        if (m_Hand[static_cast<std::size_t>(i)] != 0) {
            m_Hand[static_cast<std::size_t>(i)] = 0;
            break;
        }
}

void CBelot::RecordPlayedCard(int slot) {
    // The table's own card count, whatever m_PlayerCount says at the moment.
    const int cards = DealtCards();
    if (slot < 1 || slot > cards) return;
    const int code = belot::PlainCode(m_Hand[static_cast<std::size_t>(slot)], m_Contract);
    if (code == 0) return;
    for (int i = 1; i <= cards; ++i) {
        const auto u = static_cast<std::size_t>(i);
        if (m_PlayedCards[u] == 0) {
            m_PlayedCards[u] = code;
            return;
        }
    }
}

std::string CBelot::BaseTitle() const {
    return std::string("Morvanti Games: ") + GetVersionText() + " " + Tr("Belote") + " ";
}

int CBelot::ContractSeat() const {
    const int n = std::clamp(m_PlayerCount, 1, belot::kSeats - 1);
    if (m_Contract >= 1 && m_Contract <= 6)
        for (int s = n; s >= 1; --s)
            if (m_BidMade[static_cast<std::size_t>(s)][static_cast<std::size_t>(m_Contract)]) return s;
    return m_DeclarerSeat >= 1 && m_DeclarerSeat <= n ? m_DeclarerSeat : 1;
}

std::string CBelot::ContractPhrase() const {
    if (m_Contract < 1 || m_Contract > 6) return {};
    const int n = std::clamp(m_PlayerCount, 1, belot::kSeats - 1);
    auto valid = [n](int s) { return s >= 1 && s <= n; };
    int seat = ContractSeat();
    int doubleBid = 0;
    if (valid(m_RedoubledBy)) {
        seat = m_RedoubledBy;
        doubleBid = belot::kRedouble;
    } else if (valid(m_DoubledBy)) {
        seat = m_DoubledBy;
        doubleBid = belot::kDouble;
    }
    return ContractText(BidName(m_Contract), doubleBid, m_Name[static_cast<std::size_t>(seat)]);
}

void CBelot::ShowContractTitle() {
    const std::string phrase = ContractPhrase();
    if (!phrase.empty()) SetWindowTitle(phrase, m_Title2);
}

void CBelot::ApplyLanguageTexts() {
    const std::string status = platform::GetProfileString("Options", "title2", Tr("Title2"));
    if (m_Contract >= 1 && m_Contract <= 6) {
        SetWindowTitle(ContractPhrase(), status);
    } else if (m_PlayerCount == 2) {
        SetWindowTitle(std::string("Morvanti Games: ") + GetVersionText() + " " + Tr("Belote"), status);
    } else {
        SetWindowTitle(Tr("Belote") + " " + GetVersionText(), status);
    }
}
