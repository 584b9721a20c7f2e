#include "dialogs/GameStatistics.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "app/Main.h"
#include "platform/Profile.h"

namespace {

std::string Two(int v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", v);
    return buf;
}

std::string SeatName(const SeatNames& names, int seat) {
    return CleanStatisticsName(names[static_cast<std::size_t>(seat)]);
}

// "N1 and N3 against N2 and N4 scoring : a - b"
std::string PairsText(const SeatNames& names, long long a, long long b, const StatisticsWords& w) {
    return SeatName(names, 1) + " " + w.andWord + " " + SeatName(names, 3) + " " + w.against + " " +
           SeatName(names, 2) + " " + w.andWord + " " + SeatName(names, 4) + " " + w.scoring + " : " +
           std::to_string(a) + " - " + std::to_string(b);
}

// "N1 against N2 [against N3 ...] scoring : s1 - s2 [- s3 ...]"
std::string AgainstText(const SeatNames& names, const std::vector<int>& scores, int seats, const StatisticsWords& w) {
    std::string text = SeatName(names, 1);
    for (int s = 2; s <= seats; ++s)
        text += " " + w.against + " " + SeatName(names, s);
    text += " " + w.scoring + " :";
    for (int s = 1; s <= seats; ++s) text += (s == 1 ? " " : " - ") + std::to_string(scores[static_cast<std::size_t>(s - 1)]);
    return text;
}

std::string FourNames(const SeatNames& names) {
    return SeatName(names, 1) + ", " + SeatName(names, 2) + ", " + SeatName(names, 3) + ", " +
           SeatName(names, 4);
}

// Seat 1 against the others: strictly ahead of each, or at least level with each.
bool Ahead(const std::vector<int>& s, int seats, bool strict) {
    for (int i = 1; i < seats; ++i)
        if (strict ? !(s[0] > s[static_cast<std::size_t>(i)]) : s[0] < s[static_cast<std::size_t>(i)]) return false;
    return true;
}

} // namespace

StatisticsTime LocalStatisticsTime(std::int64_t utcSeconds) {
    const std::time_t t = static_cast<std::time_t>(utcSeconds);
    std::tm local{};
    StatisticsTime out;
    if (!localtime_r(&t, &local)) return out;
    out.day = local.tm_mday;
    out.month = local.tm_mon + 1;
    out.year = local.tm_year + 1900;
    out.hour = local.tm_hour;
    out.minute = local.tm_min;
    return out;
}

std::string StatisticsTimeStamp(const StatisticsTime& t) {
    return "<" + Two(t.day) + "." + Two(t.month) + "." + std::to_string(t.year) + " " + Two(t.hour) + ":" +
           Two(t.minute) + ">";
}

std::string CleanStatisticsName(const std::string& name) {
    std::string out;
    out.reserve(name.size());
    for (char c : name)
        if (c != ';' && c != '<' && c != '>') out += c;
    return out;
}

StatisticsWords TranslatedStatisticsWords() {
    StatisticsWords w;
    w.andWord = CMain::Tr("and");
    w.against = CMain::Tr("against");
    w.scoring = CMain::Tr("scoring");
    return w;
}

bool ScoredStatisticsRecord(const std::string& key, const SeatNames& names, const std::vector<int>& s,
                            const StatisticsWords& w, StatisticsRecord& out) {
    auto need = [&](std::size_t n) { return s.size() >= n; };
    if ((key == "Belot4") && need(2)) {
        out = {PairsText(names, s[0], s[1], w), s[0] > s[1]};
    } else if ((key == "Belot2" || key == "Santase" || key == "Domino2") && need(2)) {
        out = {AgainstText(names, s, 2, w), Ahead(s, 2, true)};
    } else if ((key == "Belot3" || key == "Blato") && need(3)) {
        out = {AgainstText(names, s, 3, w), Ahead(s, 3, false)};
    } else if (key == "Domino3" && need(3)) {
        // As the two- and four-player games: only a score above every other one wins.
        out = {AgainstText(names, s, 3, w), Ahead(s, 3, true)};
    } else if (key == "Domino4" && need(4)) {
        out = {AgainstText(names, s, 4, w), Ahead(s, 4, true)};
    } else if (key == "Duplicate Bridge" && need(1)) {
        const long long imps = s[0];
        out = {PairsText(names, imps, -imps, w), imps > 0};
    } else if (key == "OKEY" && need(4)) {
        out = {FourNames(names) + " " + w.scoring + " - " + std::to_string(s[0]) + " : " + std::to_string(s[1]) +
                   " : " + std::to_string(s[2]) + " : " + std::to_string(s[3]),
               Ahead(s, 4, false)};
    } else {
        return false;
    }
    return true;
}

StatisticsRecord BridgeRubberRecord(const SeatNames& names, int ours, int theirs, bool won, const StatisticsWords& w) {
    return {PairsText(names, ours, theirs, w), won};
}

StatisticsRecord BackgammonRecord(const SeatNames& names, int ours, int theirs, bool won, const StatisticsWords& w) {
    return {SeatName(names, 1) + " " + w.against + " " + SeatName(names, 2) + " " + w.scoring + " : " +
                std::to_string(ours) + " : " + std::to_string(theirs),
            won};
}

StatisticsRecord LudoRecord(const SeatNames& names, int place, bool won) {
    return {FourNames(names) + " : " + std::to_string(place), won};
}

StatisticsRecord MonopolyRecord(const SeatNames& names, bool won) { return {FourNames(names) + " ", won}; }

std::string StatisticsEntry(const StatisticsTime& t, const StatisticsRecord& record) {
    // Only the names are free text; a game text that carries an entry's end anyway loses it.
    return StatisticsTimeStamp(t) + " " + CleanStatisticsName(record.text) + (record.won ? "w" : "l") + ";";
}

void AppendStatisticsEntry(const std::string& key, const std::string& entry) {
    std::string value = platform::GetProfileString(platform::kOptions, key, "") + entry;
    while (value.size() > kMaxStatisticsBytes) {
        const std::size_t end = value.find(';');
        if (end == std::string::npos || end + 1 >= value.size()) break;
        value.erase(0, end + 1);
    }
    platform::WriteProfileString(platform::kOptions, key, value);
}

void ListStatistics(const std::string& value, const std::string& title, StatisticsListing& out) {
    std::size_t start = 0;
    while (true) {
        const std::size_t p = value.find(';', start);
        if (p == std::string::npos) break; // text after the last ";" is no entry
        if (p > start) {
            const char result = value[p - 1];
            if (result == 'w') ++out.wins;
            if (result == 'l') ++out.losses;
            const std::string text = value.substr(start, p - 1 - start);
            out.lines.push_back(title.empty() ? text : title + " : " + text);
        }
        // An empty entry (";" at the start) lists nothing and counts as neither.
        start = p + 1;
    }
}

std::string StatisticsTitle(const StatisticsGame& game) {
    if (game.title) return CMain::Tr(game.title);
    return CMain::ThreeInOneName();
}
