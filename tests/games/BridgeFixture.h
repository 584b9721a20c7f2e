#pragma once
// Small fixtures for the bridge engine: hands written as text, auctions as call lists, and an engine
// that records its reports and applied calls.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "games/bridge/BridgeEngine.h"

class TestBridge : public BridgeEngine {
public:
    std::vector<std::string> reports;
    std::vector<int> sent; // entries this client would send
    int clockRestarts = 0;

    // "SAKQ H2 D- CT98": suit letter then ranks (A K Q J T 9..2), '-' for a void.
    static std::vector<int> Cards(const std::string& text) {
        std::vector<int> out;
        std::istringstream in(text);
        std::string word;
        while (in >> word) {
            const std::string suits = "CDHST";
            const int suit = static_cast<int>(suits.find(word[0])) + 1;
            for (size_t i = 1; i < word.size(); ++i) {
                const std::string ranks = "23456789TJQKA";
                const auto r = ranks.find(word[i]);
                if (r != std::string::npos)
                    out.push_back(suit * 100 + static_cast<int>(r) + 2);
            }
        }
        return out;
    }
    // Seat's slots from text; "T" as suit 5 gives trumps coded 500 + rank.
    void SetSeat(int seat, const std::string& text) {
        std::vector<int> c = Cards(text);
        std::sort(c.begin(), c.end());
        for (int i = 0; i < 13; ++i)
            m_hand[(seat - 1) * 13 + 1 + i] = i < static_cast<int>(c.size()) ? c[static_cast<size_t>(i)] : 0;
    }
    int Card(const std::string& text) { return Cards(text).at(0); }

    // Calls from the dealer on: "P", "X", "XX", "1C" .. "7N".
    void Calls(int dealer, const std::vector<std::string>& calls) {
        NewAuction(dealer);
        m_phase = 2;
        m_spectator = 1;
        for (const std::string& c : calls)
            Call(c);
    }
    void Call(const std::string& c) {
        const BridgeCall b = Parse(c);
        MakeBid(b.level, b.strain, b.call, m_biddingSeat);
        InferHandFromBids(bridge::PrevSeat(m_biddingSeat));
    }
    static BridgeCall Parse(const std::string& c) {
        if (c == "P")
            return {};
        if (c == "X")
            return {0, 0, 1};
        if (c == "XX")
            return {0, 0, 2};
        const std::string strains = "CDHSN";
        return {c[0] - '0', static_cast<int>(strains.find(c[1])) + 1, 0};
    }
    static std::string Name(const BridgeCall& b) {
        if (b.call == 1)
            return "X";
        if (b.call == 2)
            return "XX";
        if (b.level == 0)
            return "P";
        return std::to_string(b.level) + std::string(1, "CDHSN"[b.strain - 1]);
    }

    // A trick in progress: the leader and the cards already played, in order.
    void Trick(int leader, const std::vector<int>& cards) {
        m_trickCard1 = m_trickCard2 = m_trickCard3 = m_trickCard4 = 0;
        for (int& c : m_tableCard)
            c = 0;
        int* slots[4] = {&m_trickCard1, &m_trickCard2, &m_trickCard3, &m_trickCard4};
        int seat = leader;
        for (size_t i = 0; i < cards.size(); ++i) {
            *slots[i] = cards[i];
            m_tableCard[seat] = cards[i];
            seat = bridge::NextSeat(seat);
        }
        m_trickLeader = leader;
        m_seatOnTurn = seat;
    }
    // The contract for play tests: strain, level, declarer (its partner the dummy).
    void Contract(int strain, int level, int declarer) {
        m_strain = m_contract = strain;
        m_contractLevel = level;
        m_contractBidder = m_declarer = declarer;
        m_dummy = bridge::Partner(declarer);
        m_phase = 6;
    }
    // An end position: the four hands, the tricks played so far and how many the declarer won.
    void Position(int strain, int level, int declarer, const std::vector<std::string>& hands, int played,
                  int wonByDeclarer) {
        Contract(strain, level, declarer);
        for (int seat = 1; seat <= 4; ++seat)
            SetSeat(seat, hands[static_cast<size_t>(seat - 1)]);
        m_tricksPlayed = played;
        for (int t = 1; t <= 13; ++t)
            m_trickWinnerSide[t] = t > played ? 0 : t <= wonByDeclarer ? DeclaringSide() : 3 - DeclaringSide();
        Trick(1, {});
    }
    // The seat on turn plays after the cards on the table; the card it chose.
    int Choose(int leader, const std::vector<std::string>& trick) {
        std::vector<int> cards;
        for (const std::string& t : trick)
            cards.push_back(Card(t));
        Trick(leader, cards);
        const int seat = m_seatOnTurn;
        ComputerPlayCard(seat);
        return Played(seat);
    }
    // The card the seat on turn played last (its table card).
    int Played(int seat) const { return m_tableCard[seat]; }

protected:
    void OnCallApplied(int, int entry, bool send) override {
        if (send)
            sent.push_back(entry);
    }
    void RestartTurnClock() override { ++clockRestarts; }
    void ReportFault(const std::string& text) override { reports.push_back(text); }
};
