// The auction: making a call legal, applying it, and the declarer it leads to.
#include <algorithm>
#include <iostream>
#include <iterator>

#include "games/bridge/BridgeEngine.h"

using bridge::NextSeat;
using bridge::Partner;

void BridgeEngine::ReportFault(const std::string& text) { std::cerr << "bridge: " << text << '\n'; }

void BridgeEngine::NewAuction(int dealer) {
    m_bidCount = 0;
    m_passCount = 0;
    m_contract = 0;
    m_contractLevel = 0;
    m_contractBidder = 0;
    m_strain = 0;
    m_doubled = m_redoubled = 0;
    m_doubler = 0;
    m_declarer = 0;
    m_dummy = 0;
    m_titleSeat = 0;
    for (int& n : m_seatBidCount)
        n = 0;
    for (int& e : m_bidHistory)
        e = 0;
    for (HandModel& h : m_handModel)
        h = HandModel{};
    m_biddingSeat = dealer >= 1 && dealer <= 4 ? dealer : 1;
}

BridgeCall BridgeEngine::LegalizeCall(BridgeCall c) const {
    const BridgeCall pass{};
    const bool isBid = c.call == 0 && !(c.level == 0 && c.strain == 0);
    if (c.call < 0 || c.call > 2 || (isBid && (c.level < 1 || c.level > 7 || c.strain < 1 || c.strain > 5)))
        return pass;
    const int n = m_bidCount;
    const int* e = m_bidHistory;
    if (isBid) {
        const int code = c.level * 10 + c.strain;
        for (int i = 0; i < n; ++i)
            if (e[i] % 100 >= code)
                return pass;
        return c;
    }
    if (c.call == 1) {
        const bool stands = (n >= 1 && e[n - 1] % 100 > 0) ||
                            (n >= 3 && e[n - 3] % 100 > 0 && e[n - 2] % 1000 == 0 && e[n - 1] % 1000 == 0);
        return stands ? BridgeCall{0, 0, 1} : pass;
    }
    if (c.call == 2) {
        const bool stands = (n >= 1 && (e[n - 1] / 100) % 10 == 1) ||
                            (n >= 3 && (e[n - 3] / 100) % 10 == 1 && e[n - 2] % 1000 == 0 && e[n - 1] % 1000 == 0);
        return stands ? BridgeCall{0, 0, 2} : pass;
    }
    return pass;
}

void BridgeEngine::MakeBid(int level, int strain, int call, int seat) {
    const bool accepted = seat >= 1 && seat <= 4 && m_phase == 2 && !AuctionOver() && (seat != 1 || m_spectator == 1);
    if (accepted)
        ApplyCall(level, strain, call, seat, false);
    RestartTurnClock();
}

void BridgeEngine::ApplyPlayerCall(int level, int strain, int call) {
    if (m_phase == 2 && !AuctionOver())
        ApplyCall(level, strain, call, 1, true);
    RestartTurnClock();
}

void BridgeEngine::ApplyCall(int level, int strain, int call, int seat, bool own) {
    const BridgeCall asked{level, strain, call};
    const bool inRange = call >= 0 && call <= 2 &&
                         ((level == 0 && strain == 0) || (call > 0) ||
                          (level >= 1 && level <= 7 && strain >= 1 && strain <= 5));
    if (!inRange)
        ReportFault("call " + std::to_string(level) + "/" + std::to_string(strain) + "/" + std::to_string(call) +
                    " of seat " + std::to_string(seat) + " is no call; taken as a Pass");
    const BridgeCall c = LegalizeCall(asked);
    if (m_bidCount >= kMaxCalls) {
        ReportFault("auction full; call ignored");
        return;
    }
    const int code = c.Code();
    if (c.call == 0 && c.level > 0) {
        m_contract = c.strain;
        m_contractLevel = c.level;
    }
    if (code == 0) {
        m_passCount += 1;
    } else if (c.call == 1) {
        m_doubler = seat;
        m_doubled = 1;
        m_passCount = 0;
        m_titleSeat = seat;
    } else if (c.call == 2) {
        m_redoubled = 1;
        m_doubled = 0;
        m_passCount = 0;
        m_titleSeat = seat;
    } else {
        m_titleSeat = seat;
        m_doubled = 0;
        m_redoubled = 0;
        m_passCount = 0;
        int& count = m_seatBidCount[seat - 1];
        if (count < kMaxSeatBids) {
            m_seatBids[seat - 1][count] = {c.level, c.strain, 0};
            ++count;
        }
        m_contractBidder = seat;
        m_strain = c.strain;
    }
    m_declarer = FindDeclarer();
    const int entry = seat * 1000 + code;
    m_bidHistory[m_bidCount] = entry;
    const bool send = own || (seat >= 2 && m_host == 1 && m_personAtSeat[seat] == 0);
    ++m_bidCount;
    m_biddingSeat = NextSeat(seat);
    OnCallApplied(seat, entry, send);
}

int BridgeEngine::FindDeclarer() {
    if (m_contractBidder < 1 || m_contractBidder > 4)
        return 0;
    const int first = m_contractBidder % 2 == 1 ? 1 : 2;
    const int second = first + 2;
    auto firstLevel = [this](int seat) {
        for (int i = 0; i < m_seatBidCount[seat - 1]; ++i)
            if (m_seatBids[seat - 1][i].strain == m_strain)
                return m_seatBids[seat - 1][i].level;
        return 0;
    };
    const int l1 = firstLevel(first), l2 = firstLevel(second);
    const int declarer = (l1 > 0 && (l2 == 0 || l2 >= l1)) ? first : second;
    m_dummy = Partner(declarer);
    return declarer;
}
