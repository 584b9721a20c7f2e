#pragma once
// What each side of a table recorded deal by deal ("record DEAL MOVES BODY" lines of the peer), and
// the check that two sides saw the same table.
#include <QRegularExpression>
#include <QString>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "online_e2e/RoadFixture.h"

namespace road {

// (deal, moves) -> what the side saw.
using DealRecords = std::map<int, std::map<int, std::string>>;
// A record turned to one seat numbering; empty: as recorded.
using RecordFrame = std::function<std::string(const std::string&)>;

inline DealRecords SeenDeals(const Peer& p, const RecordFrame& frame = {}) {
    DealRecords deals;
    static const QRegularExpression re("^record (\\d+) (\\d+) (.*)$");
    for (const std::string& line : p.Records()) {
        const QRegularExpressionMatch m = re.match(QString::fromStdString(line));
        if (!m.hasMatch()) continue;
        const std::string body = m.captured(3).toStdString();
        deals[m.captured(1).toInt()][m.captured(2).toInt()] = frame ? frame(body) : body;
    }
    return deals;
}

// Every state both sides saw of the same deal at the same move is the same; at least `least` of
// them were seen by both. A side that came later counts the deals from its first: its deal d is the
// other's d + shift for the shift (0..4) under which the most states agree.
inline void ExpectSameDeals(const Peer& a, const Peer& b, std::size_t least, const RecordFrame& frame = {}) {
    const DealRecords x = SeenDeals(a, frame), y = SeenDeals(b, frame);
    const auto compare = [&](int shift, std::vector<std::string>* differences) {
        std::size_t same = 0;
        for (const auto& [deal, states] : y) {
            const auto other = x.find(deal + shift);
            if (other == x.end()) continue;
            for (const auto& [moves, seen] : states) {
                const auto it = other->second.find(moves);
                if (it == other->second.end()) continue;
                if (it->second == seen)
                    ++same;
                else if (differences)
                    differences->push_back("deal " + std::to_string(deal) + " move " + std::to_string(moves) +
                                           ":\n  " + a.name + ": " + it->second + "\n  " + b.name + ": " +
                                           seen);
            }
        }
        return same;
    };
    int best = 0;
    std::size_t most = 0;
    for (int shift = 0; shift <= 4; ++shift)
        if (const std::size_t n = compare(shift, nullptr); n > most) {
            most = n;
            best = shift;
        }
    std::vector<std::string> differences;
    compare(best, &differences);
    for (std::size_t i = 0; i < differences.size() && i < 5; ++i)
        ADD_FAILURE() << differences[i];
    EXPECT_TRUE(differences.empty()) << differences.size() << " states differ";
    EXPECT_GE(most, least) << b.name << " printed:\n" << b.out.constData();
}

} // namespace road
