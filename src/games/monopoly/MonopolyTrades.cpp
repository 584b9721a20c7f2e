// Monopoly's trades: buy and exchange offers held by the bank until the owner answers them on its
// turn, their answers, and the ladder of amounts the offer selector steps through.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/Main.h"
#include "games/monopoly/Monopoly.h"

namespace {
using table::U;
using namespace monopoly;

std::string MonopolyTradeInt(int v) {
    return CMain::IntToStr(v);
}

// The amount as the trade messages carry it.
std::string MonopolyTradeText(Money m) {
    return FormatMoney(static_cast<float>(m.Value()));
}

constexpr std::int64_t kMonopolyTradeMaxCents = 1000000000;
} // namespace

// ---- amounts and lookups -----------------------------------------------------------------------

CMonopoly::Money CMonopoly::OfferMoney(double amount) {
    if (!std::isfinite(amount)) return Money{};
    const Money m = RoundedBalance(amount);
    return Money{std::clamp(m.cents, -kMonopolyTradeMaxCents, kMonopolyTradeMaxCents)};
}

CMonopoly::Money CMonopoly::LeastBuyOffer(int square) const {
    if (!IsSquare(square)) return Money{};
    const double rate = m_bMortgaged[U(square)] ? m_fSellRate - m_fMortgageRate : m_fSellRate;
    return Scaled(m_fPrice[U(square)], rate);
}

int CMonopoly::FindOffer(int owner, int kind, int arg, Money amount) const {
    if (!IsSeat(owner)) return -1;
    const auto& list = m_aOfferList[U(owner)];
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].kind == kind && list[i].arg == arg && list[i].cents == amount.cents)
            return static_cast<int>(i);
    return -1;
}

int CMonopoly::OfferMaker(const OfferEntry& e) const {
    if (e.kind == kBuyOffer) return IsSeat(e.arg / 100) ? e.arg / 100 : 0;
    if (e.kind != kExchangeOffer) return 0;
    const int offered = e.arg / 100;
    return IsSquare(offered) && IsSeat(m_pnOwner[U(offered)]) ? m_pnOwner[U(offered)] : 0;
}

namespace {
bool MonopolyTradeGroupBuilt(const CMonopoly& g, int square) {
    const auto group = GroupSquares(GroupOf(square));
    return std::any_of(group.begin(), group.end(), [&](int s) { return g.m_pnBuildings[U(s)] > 0; });
}
} // namespace

bool CMonopoly::OfferStands(int owner, const OfferEntry& e) const {
    if (!IsSeat(owner) || !m_bInGame[U(owner)]) return false;
    const int wanted = e.arg % 100;
    const int maker = OfferMaker(e);
    if (!IsSquare(wanted) || GroupOf(wanted) == 0 || !IsSeat(maker) || maker == owner || !m_bInGame[U(maker)])
        return false;
    // Giving the wanted square away would sell a square its owner offers in an exchange of its own.
    if (m_pnOwner[U(wanted)] != owner || !m_bTradeable[U(wanted)] || MonopolyTradeGroupBuilt(*this, wanted))
        return false;
    if (e.kind == kBuyOffer) return true;
    const int offered = e.arg / 100;
    return e.kind == kExchangeOffer && GroupOf(offered) != 0 && !MonopolyTradeGroupBuilt(*this, offered);
}

// ---- making offers -----------------------------------------------------------------------------

void CMonopoly::OfferToBuy(int buyer, int owner, double amount, int square) {
    if (!IsSeat(buyer) || !IsSeat(owner) || buyer == owner || !m_bInGame[U(buyer)] || !m_bInGame[U(owner)] ||
        !IsSquare(square) || m_pnOwner[U(square)] != owner || !CanMakeOffer(buyer, square))
        return;
    const Money held = OfferMoney(amount);
    if (held <= Money{} || held > m_fMoney[U(buyer)]) return;
    TransferMoney(buyer, 0, held);
    const OfferEntry e{kBuyOffer, buyer * 100 + square, static_cast<int>(held.cents)};
    m_aOfferList[U(owner)].push_back(e);
    if (owner == 1) PostPrompt(e.kind, e.arg, e.cents);
    if (SendsFor(buyer))
        SendGame("$|h|0|" + MonopolyTradeInt(buyer) + "|" + MonopolyTradeInt(owner) + "|" +
                 MonopolyTradeText(held) + "|" + MonopolyTradeInt(square) + "|0");
}

void CMonopoly::OfferExchange(int offerer, int owner, double amount, int wantedSquare, int offeredSquare) {
    if (!IsSeat(offerer) || !IsSeat(owner) || offerer == owner || !m_bInGame[U(offerer)] ||
        !m_bInGame[U(owner)] || !IsSquare(wantedSquare) || !IsSquare(offeredSquare) ||
        m_pnOwner[U(wantedSquare)] != owner || m_pnOwner[U(offeredSquare)] != offerer ||
        !m_bTradeable[U(offeredSquare)] || !CanMakeOffer(offerer, wantedSquare))
        return;
    const Money money = OfferMoney(amount);
    if (money > m_fMoney[U(offerer)] && money > Money{}) return;
    if (money > Money{}) TransferMoney(offerer, 0, money);
    m_bTradeable[U(offeredSquare)] = 0;
    InvalidateSquareCard();
    const OfferEntry e{kExchangeOffer, wantedSquare + 100 * offeredSquare, static_cast<int>(money.cents)};
    m_aOfferList[U(owner)].push_back(e);
    if (owner == 1) PostPrompt(e.kind, e.arg, e.cents);
    RememberExchangeOffer(offerer, owner, wantedSquare, offeredSquare);
    if (SendsFor(offerer))
        SendGame("$|h|3|" + MonopolyTradeInt(offerer) + "|" + MonopolyTradeInt(owner) + "|" +
                 MonopolyTradeText(money) + "|" + MonopolyTradeInt(wantedSquare) + "|" +
                 MonopolyTradeInt(offeredSquare));
}

// ---- answers -----------------------------------------------------------------------------------

void CMonopoly::AcceptOfferAt(int owner, int index) {
    if (!IsSeat(owner) || index < 0 || index >= OfferCount(owner)) return;
    const OfferEntry e = m_aOfferList[U(owner)][U(index)];
    if (!OfferStands(owner, e)) {
        RefuseOfferAt(owner, index);
        return;
    }
    const Money money{e.cents};
    const int maker = OfferMaker(e);
    const int wanted = e.arg % 100;
    const std::string text = MonopolyTradeText(money);
    if (e.kind == kBuyOffer) {
        TransferMoney(0, owner, money);
        ReleaseSquare(wanted);
        BuySquare(wanted, maker, false);
        if (maker == 1) PostPrompt(5201, wanted, owner);
        if (SendsFor(owner))
            SendGame("$|h|1|" + MonopolyTradeInt(owner) + "|" + MonopolyTradeInt(maker) + "|" + text + "|" +
                     MonopolyTradeInt(wanted) + "|0");
        CloseOffersForSquare(owner, wanted, index);
        return;
    }
    const int offered = e.arg / 100;
    if (money > Money{})
        TransferMoney(0, owner, money);
    else if (money < Money{})
        TransferMoney(owner, maker, -money);
    m_bTradeable[U(offered)] = 1;
    InvalidateSquareCard();
    ReleaseSquare(wanted);
    ReleaseSquare(offered);
    BuySquare(wanted, maker, false);
    BuySquare(offered, owner, false);
    if (maker == 1) PostPrompt(6201, e.arg, owner);
    if (SendsFor(owner))
        SendGame("$|h|4|" + MonopolyTradeInt(owner) + "|" + MonopolyTradeInt(maker) + "|" + text + "|" +
                 MonopolyTradeInt(wanted) + "|" + MonopolyTradeInt(offered));
    CloseOffersForSquare(owner, wanted, index);
    // Paying what the offerer asked can leave the owner in debt on its own turn: as at a turn's start
    // in debt, its own exchanges come back, so that nothing it must sell stays locked.
    if (m_fMoney[U(owner)] < Money{}) WithdrawOwnExchanges(owner);
}

void CMonopoly::RefuseOfferAt(int owner, int index) {
    if (!IsSeat(owner) || index < 0 || index >= OfferCount(owner)) return;
    const OfferEntry e = m_aOfferList[U(owner)][U(index)];
    const int maker = OfferMaker(e);
    const Money held{e.cents > 0 ? e.cents : 0};
    const int wanted = e.arg % 100;
    const std::string text = MonopolyTradeText(Money{e.cents});
    if (IsSeat(maker) && held > Money{}) TransferMoney(0, maker, held);
    if (e.kind == kBuyOffer) {
        if (maker == 1 && IsSquare(wanted))
            PostPrompt(5301, wanted, owner + (m_bMortgaged[U(wanted)] ? 100 : 0));
        if (SendsFor(owner))
            SendGame("$|h|2|" + MonopolyTradeInt(owner) + "|" + MonopolyTradeInt(maker) + "|" + text + "|" +
                     MonopolyTradeInt(wanted) + "|0");
    } else if (e.kind == kExchangeOffer) {
        const int offered = e.arg / 100;
        if (IsSquare(offered)) m_bTradeable[U(offered)] = 1;
        InvalidateSquareCard();
        if (maker == 1 && IsSquare(wanted) && IsSquare(offered))
            PostPrompt(6301, e.arg, owner + 100 * (m_bMortgaged[U(wanted)] + 10 * m_bMortgaged[U(offered)]));
        if (SendsFor(owner))
            SendGame("$|h|5|" + MonopolyTradeInt(owner) + "|" + MonopolyTradeInt(maker) + "|" + text + "|" +
                     MonopolyTradeInt(wanted) + "|" + MonopolyTradeInt(offered));
    }
    RemoveOffer(owner, index);
}

void CMonopoly::AcceptBuyOffer(int buyer, int seller, double amount, int square) {
    if (!IsSeat(buyer) || !IsSquare(square)) return;
    AcceptOfferAt(seller, FindOffer(seller, kBuyOffer, buyer * 100 + square, OfferMoney(amount)));
}

void CMonopoly::RefuseBuyOffer(int buyer, int seller, double amount, int square) {
    if (!IsSeat(buyer) || !IsSquare(square)) return;
    RefuseOfferAt(seller, FindOffer(seller, kBuyOffer, buyer * 100 + square, OfferMoney(amount)));
}

// The exchange is found by its squares and amount; its maker is the offered square's owner.
void CMonopoly::AcceptExchange(int, int owner, double amount, int wantedSquare, int offeredSquare) {
    if (!IsSquare(wantedSquare) || !IsSquare(offeredSquare)) return;
    AcceptOfferAt(owner,
                  FindOffer(owner, kExchangeOffer, wantedSquare + 100 * offeredSquare, OfferMoney(amount)));
}

void CMonopoly::RefuseExchange(int, int owner, double amount, int wantedSquare, int offeredSquare) {
    if (!IsSquare(wantedSquare) || !IsSquare(offeredSquare)) return;
    RefuseOfferAt(owner,
                  FindOffer(owner, kExchangeOffer, wantedSquare + 100 * offeredSquare, OfferMoney(amount)));
}

void CMonopoly::CloseOffersForSquare(int seat, int square, int acceptedIndex) {
    if (!IsSeat(seat)) return;
    auto& list = m_aOfferList[U(seat)];
    if (acceptedIndex >= 0 && acceptedIndex < static_cast<int>(list.size()))
        list.erase(list.begin() + acceptedIndex);
    std::vector<OfferEntry> others;
    for (const OfferEntry& e : list)
        if ((e.kind == kBuyOffer || e.kind == kExchangeOffer) && e.arg % 100 == square) others.push_back(e);
    for (const OfferEntry& e : others)
        RefuseOfferAt(seat, FindOffer(seat, e.kind, e.arg, Money{e.cents}));
}

void CMonopoly::RefuseOffersForSquare(int square) {
    const auto forSquare = [&](const Prompt& p) { return p.IsOffer() && p.a % 100 == square; };
    const auto refuse = [&](const Prompt& p) { RefuseOfferAt(1, FindOffer(1, p.code, p.a, Money{p.b})); };
    for (std::size_t i = 0; i < m_aPromptQueue.size();) {
        if (!forSquare(m_aPromptQueue[i])) {
            ++i;
            continue;
        }
        const Prompt p = m_aPromptQueue[i];
        m_aPromptQueue.erase(m_aPromptQueue.begin() + static_cast<std::ptrdiff_t>(i));
        refuse(p);
    }
    if (forSquare(m_Prompt)) {
        const Prompt p = m_Prompt;
        NextPrompt();
        refuse(p);
    }
    InvalidatePrompt();
}

bool CMonopoly::OffersConsistent(std::string* why) const {
    const auto fail = [&](const std::string& text) {
        if (why) *why = text;
        return false;
    };
    std::array<int, kSquares + 1> offeredIn{};
    for (int owner = 1; owner <= kSeats; ++owner)
        for (const OfferEntry& e : m_aOfferList[U(owner)]) {
            const std::string what = "offer " + MonopolyTradeInt(e.kind) + "/" + MonopolyTradeInt(e.arg) +
                                     "/" + MonopolyTradeInt(e.cents) + " to seat " + MonopolyTradeInt(owner);
            if (e.kind != kBuyOffer && e.kind != kExchangeOffer) return fail(what + ": no offer kind");
            const int maker = OfferMaker(e);
            if (!m_bInGame[U(owner)] || !IsSeat(maker) || !m_bInGame[U(maker)] || maker == owner)
                return fail(what + ": a party out of the game");
            if (e.kind == kBuyOffer && e.cents <= 0) return fail(what + ": nothing held");
            if (e.kind == kExchangeOffer) {
                const int offered = e.arg / 100;
                if (m_bTradeable[U(offered)]) return fail(what + ": offered square not marked");
                ++offeredIn[U(offered)];
            }
        }
    for (int q = 1; q <= kSquares; ++q) {
        if (!m_bTradeable[U(q)] && offeredIn[U(q)] != 1)
            return fail("square " + MonopolyTradeInt(q) + " marked but offered " +
                        MonopolyTradeInt(offeredIn[U(q)]) + " times");
    }
    return true;
}

// ---- the amount selector -----------------------------------------------------------------------

void CMonopoly::BuildAmountList(double low, double high, double price) {
    auto& list = m_aOfferAmounts;
    list.clear();
    const double span = high - low;
    const auto add = [&](double v) { list.push_back({v, 0}); };
    const auto whole = [](double v) { return static_cast<std::int64_t>(v); };
    // Round steps of ten from the whole tens above `low`, with the price where it falls between two.
    const auto tensFromLow = [&](double below) {
        std::int64_t v = whole(low) - whole(low) % 10 + 10;
        for (; v < below; v += 10) {
            add(static_cast<double>(v));
            if (static_cast<double>(v) < price && price < static_cast<double>(v + 10)) add(price);
        }
    };
    const auto steps = [&](std::int64_t from, std::int64_t step, double below) {
        for (std::int64_t v = from; static_cast<double>(v) < below; v += step)
            add(static_cast<double>(v));
    };
    // A step of whole tens that grows with the range.
    const auto growing = [&](double range) { return whole(range / 500) - whole(range / 500) % 10 + 10; };
    add(low);
    if (low >= 0 && span < 10000) {
        if (span >= 10) tensFromLow(high);
    } else if (low >= 0) {
        tensFromLow(std::min(high, 1000.0));
        steps(1020, 20, std::min(high, 2000.0));
        steps(2000, growing(span), high);
    } else {
        const std::int64_t a = whole(-low);
        if (low < -10) {
            if (span < 10000 || low >= -5000) {
                steps(-(a - a % 10), 10, 0);
            } else {
                const std::int64_t t = growing(-low);
                steps(-(a - a % t), t, -2000);
                steps(-2000, 20, -1000);
                steps(-1000, 10, 0);
            }
        }
        add(0);
        if (high > 10) {
            if (span < 10000) {
                steps(10, 10, high);
            } else if (high > 5000) {
                steps(10, 10, 1000);
                steps(1000, 20, 2000);
                steps(2000, growing(high), high);
            } else {
                steps(0, 10, high);
            }
        }
    }
    add(high);
    const int width = m_nSliderWidth;
    for (std::size_t i = 0; i < list.size(); ++i)
        list[i].knob = i == 0 ? 0.0
                       : i + 1 == list.size()
                           ? static_cast<double>(width)
                           : static_cast<double>(whole((list[i].amount - low) * width / span));
}

void CMonopoly::SelectOfferAmount(int index) {
    if (index < 0 || index >= static_cast<int>(m_aOfferAmounts.size())) return;
    m_nOfferAmountIndex = index;
    m_fOfferAmount = static_cast<float>(m_aOfferAmounts[U(index)].amount);
    m_nOfferSliderPos = static_cast<int>(m_aOfferAmounts[U(index)].knob);
}

void CMonopoly::PrepareOfferAmounts(int offerer, int other, int square) {
    if (!IsSeat(offerer)) return;
    m_bAmountSelectorShown = 1;
    const double cash = m_fMoney[U(offerer)].Value();
    if (square > 0) {
        if (!IsSquare(square)) return;
        BuildAmountList(LeastBuyOffer(square).Value(), cash, m_fPrice[U(square)].Value());
        SelectOfferAmount(0);
        return;
    }
    const double otherCash = IsSeat(other) ? m_fMoney[U(other)].Value() : 0.0;
    BuildAmountList(otherCash <= 0 ? 0.0 : -otherCash, cash, 0);
    for (std::size_t i = 0; i < m_aOfferAmounts.size(); ++i)
        if (std::abs(m_aOfferAmounts[i].amount) < 0.001) {
            SelectOfferAmount(static_cast<int>(i));
            return;
        }
    SelectOfferAmount(0);
}

void CMonopoly::NextOfferAmount() {
    if (m_nOfferAmountIndex + 1 < static_cast<int>(m_aOfferAmounts.size()))
        SelectOfferAmount(m_nOfferAmountIndex + 1);
    InvalidatePrompt();
}

void CMonopoly::PrevOfferAmount() {
    if (m_nOfferAmountIndex > 0) SelectOfferAmount(m_nOfferAmountIndex - 1);
    InvalidatePrompt();
}
