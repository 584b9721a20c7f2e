// The send wrapper of every Belote message, and the host's seat names, table names and opening
// seat, each addressed to one receiver in that receiver's own seat numbering.
#include "games/belote/Belot.h"
#include "view/PlenvoView.h"

void CBelot::SendGame(const std::string& message) {
    // A lost send is not retried here: the connection either takes every byte or is gone.
    if (m_pView) m_pView->SendGame(message);
}

void CBelot::ReportToServer(const std::string& text) {
    if (m_pView) m_pView->ReportToServer(text);
}

namespace {
bool Remote(const CBelot& g, int seat) { return g.m_SeatPerson[static_cast<std::size_t>(seat)]; }
} // namespace

void CBelot::SendSeatMessages() {
    const auto N = [this](int seat) { return m_Name[static_cast<std::size_t>(seat)]; };
    // The receiver fills its seats 2, 3, ... in arrival order, so each list is in its seat order.
    const auto names = [&](const char* prefix, std::initializer_list<int> seats) {
        for (const int s : seats) SendGame(std::string(prefix) + N(s));
    };
    switch (m_PlayerCount) {
    case 4:
        if (Remote(*this, 2)) names("$|a|", {3, 4, 1});
        if (Remote(*this, 3)) names("$|d|", {4, 1, 2});
        if (Remote(*this, 4)) names("$|g|", {1, 2, 3});
        if (m_Watchers) SendGame("$|t|1|" + N(2) + "|" + N(3) + "|" + N(4));
        break;
    case 3:
        if (Remote(*this, 2)) names("$|a|", {3, 1});
        if (Remote(*this, 3)) names("$|d|", {1, 2});
        if (m_Watchers) SendGame("$|t|1|" + N(2) + "|" + N(3));
        break;
    case 2:
        if (Remote(*this, 2)) names("$|a|", {1});
        if (m_Watchers) SendGame("$|t|1|" + N(2));
        break;
    default: break;
    }
}

void CBelot::SendTableMessage(int seat) {
    const auto N = [this](int s) { return m_Name[static_cast<std::size_t>(s)]; };
    if (m_PlayerCount == 4 && seat >= 2 && seat <= 4) {
        // The names of the receiver's seats 2, 3 and 4, i.e. the host's seats after `seat`.
        std::string m = "$|t|" + std::to_string(seat) + "|";
        for (int k = 1; k <= 3; ++k) m += N((seat + k - 1) % 4 + 1) + (k < 3 ? "|" : "");
        SendGame(m);
    } else if (m_PlayerCount == 3 && seat >= 2 && seat <= 3) {
        SendGame("$|t|" + std::to_string(seat) + "|" + N(seat % 3 + 1) + "|" + N((seat + 1) % 3 + 1));
    }
}

void CBelot::SendDealMessages() {
    const int n = m_PlayerCount;
    if (n < 2 || n > 4) return;
    const int t = n == 2 ? m_FirstPlayer : m_SeatOnTurn;
    static const char* const kLetter[5] = {"", "", "$|b|", "$|e|", "$|h|"};
    for (int r = 2; r <= n; ++r)
        if (Remote(*this, r)) SendGame(kLetter[r] + std::to_string(belot::RotateSeat(t, r, n)));
    if (m_Watchers) SendGame("$|*|a|" + std::to_string(t));
}
