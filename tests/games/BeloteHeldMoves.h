#pragma once
// A received card or bid put in the game's queue as the client that moves the seat on turn sent
// it: its person, else the host.
#include <optional>
#include <string>
#include <vector>

#include "games/belote/Belot.h"

inline void HoldFromMover(CBelot& g, const std::string& text, bool bid = false) {
    const int t = bid ? g.m_Bidder : g.m_SeatOnTurn;
    const bool person = g.IsPersonSeat(t);
    if (!person && g.HostSeat() == 0) g.m_HostSeat = t; // a player that was told no host seat yet
    const int sender = person ? t : g.HostSeat();
    if (bid)
        g.HoldBid(text, sender);
    else
        g.HoldCard(text, sender);
}
inline void HoldBidFromMover(CBelot& g, const std::string& text) {
    HoldFromMover(g, text, true);
}
// What waits in one of the game's queues, each move as "<kind><move> from <sender>" (kinds: D a
// bid, C a card, B a Belote, A an announcement).
inline std::vector<std::string> HeldMoves(const CBelot& g, bool bids = false) {
    const std::string all = bids ? g.GetQueuedText2() : g.GetQueuedText();
    std::vector<std::string> out;
    std::size_t at = 0;
    while (at < all.size()) {
        std::size_t end = all.find('#', at);
        if (end == std::string::npos) break;
        std::size_t next = end + 1;
        while (next < all.size() && all[next] >= '0' && all[next] <= '9')
            ++next;
        const std::optional<CBelot::HeldMove> m = CBelot::HeldMove::Read(all.substr(at, next - at));
        if (m) out.push_back(std::string(1, m->kind) + m->move + " from " + std::to_string(m->sender));
        at = next;
    }
    return out;
}
