// Placeholder bodies: replaced as the file is written.
#include "games/belote/Belot.h"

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
    return ValidDeal(code) ? code / 10 : 0;
}

int ContractCodeRank(int code, int contract) {
    if (code > 100 && code <= 108) return contract >= 1 && contract <= 4 ? kRankOfTrump[code - 100] : 0;
    if (!ValidDeal(code)) return 0;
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

CBelot::CBelot() = default;
CBelot::~CBelot() = default;
void CBelot::SetView(CPlenvoView* view) { m_pView = view; }
void CBelot::InitGame() {}
void CBelot::ResetDeal() {}
void CBelot::RemoveCard(int slot) {
    if (slot < 1 || slot > 32) return;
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
std::string CBelot::BaseTitle() const { return {}; }
std::string CBelot::ContractPhrase() const { return {}; }
void CBelot::ShowContractTitle() {}
void CBelot::ApplyLanguageTexts() {}
