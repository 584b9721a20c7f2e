// Announcements: four of a kind and sequences found in a seat's cards (deal order, before the
// re-coding), their points and their names.
#include <initializer_list>
#include <string>
#include <vector>

#include "common/TrKey.h"
#include "games/belote/Belot.h"

namespace {

// Deal index (7 8 9 10 J Q K A = 1..8) of each four of a kind, in the order they are looked for.
struct Four {
    int index, code;
};
constexpr Four kFours[] = {{8, 34}, {7, 32}, {6, 31}, {5, 36}, {4, 33}, {3, 35}};

// A sequence code's lowest deal index and length: 1..6 three cards, 11..15 four, 21..24 five.
int RunStart(int code) {
    if (code >= 1 && code <= 6) return code;
    if (code >= 11 && code <= 15) return code - 10;
    if (code >= 21 && code <= 24) return code - 20;
    return 0;
}
int RunLength(int code) { return code < 10 ? 3 : code < 20 ? 4 : 5; }

} // namespace

int CBelot::FindAnnouncements(bool fullHand, int seat) {
    if (seat < 1 || seat >= belot::kSeats) return 0;
    auto& entry = m_Announce[static_cast<std::size_t>(seat)];
    entry.fill(0);
    const bool record = fullHand && m_Contract != belot::kNoTrumps;
    auto held = [&](int suit, int index) {
        return index >= 1 && index <= 8 && PlayerHasCard(suit * 10 + index, seat, record);
    };
    auto fourHeld = [&](int index) {
        for (int suit = 1; suit <= 4; ++suit)
            if (!held(suit, index)) return false;
        return true;
    };
    auto runHeld = [&](int suit, int code) {
        const int start = RunStart(code);
        for (int i = start; i < start + RunLength(code); ++i)
            if (!held(suit, i)) return false;
        return true;
    };
    // Exactly this sequence: neither neighbour of the suit is held.
    auto exactRunHeld = [&](int suit, int code) {
        const int start = RunStart(code);
        return runHeld(suit, code) && !held(suit, start - 1) && !held(suit, start + RunLength(code));
    };

    if (!record) {
        for (const Four& f : kFours)
            if (fourHeld(f.index)) return f.code;
        for (int code : {24, 23, 22, 21, 15, 14, 13, 12, 11, 6, 5, 4, 3, 2, 1})
            for (int suit = 1; suit <= 4; ++suit)
                if (runHeld(suit, code)) return code;
        return 0;
    }

    auto store = [&](int code) { entry[entry[0] == 0 ? 0 : 1] = code; };
    for (const Four& f : kFours)
        if (fourHeld(f.index)) store(f.code);

    if (entry[0] == 0) {
        for (int code : {1, 2, 3, 4, 5, 6, 11, 12, 13, 14, 15})
            for (int suit = 1; suit <= 4; ++suit)
                if (exactRunHeld(suit, code)) store(code);
        // Five or more in a row: a longer run is kept as its lowest five cards.
        if (entry[1] == 0) {
            const std::size_t target = entry[0] == 0 ? 0 : 1;
            for (int code : {24, 23, 22, 21})
                for (int suit = 1; suit <= 4; ++suit)
                    if (runHeld(suit, code)) entry[target] = code;
        }
    } else if (entry[1] == 0) {
        // Beside one four of a kind: the longest sequence that keeps clear of its rank.
        std::vector<int> runs;
        switch (entry[0]) {
        case 31: runs = {1, 2, 3, 11, 12}; break;
        case 32: runs = {1, 2, 3, 4, 11, 12, 13}; break;
        case 33: runs = {1, 5, 6, 15}; break;
        case 34: runs = {1, 2, 3, 4, 5, 11, 12, 13, 14}; break;
        case 35: runs = {4, 5, 6, 14, 15}; break;
        case 36: runs = {1, 2, 6, 11}; break;
        default: break;
        }
        for (int code : runs)
            for (int suit = 1; suit <= 4; ++suit)
                if (runHeld(suit, code)) entry[1] = code;
    }
    return 0;
}

int CBelot::AnnouncementValue(int code) {
    if (code >= 1 && code <= 6) return 20;
    if (code >= 11 && code <= 15) return 50;
    if (code >= 21 && code <= 34) return 100;
    if (code == 35) return 150;
    if (code == 36) return 200;
    return 0;
}

std::string CBelot::GetAnnouncementName(int code) {
    static const char* const kThree[] = {" 9", " 10", " J", " D", " K", " A"};
    static const char* const kFour[] = {" 10", " J", " D", " K", " A"};
    static const char* const kFive[] = {" J", " D", " K", " A"};
    static const char* const kKind[] = {" D", " K", " 10", " A", " 9", " J"};
    auto run = [](const char* word, const char* top) { return Tr(word) + " " + Tr("to") + top; };
    if (code >= 1 && code <= 6) return run(TrKey("Twenty"), kThree[code - 1]);
    if (code >= 11 && code <= 15) return run(TrKey("Fifty"), kFour[code - 11]);
    if (code >= 21 && code <= 24) return run(TrKey("Hundred"), kFive[code - 21]);
    if (code >= 31 && code <= 36) return Tr("Four") + kKind[code - 31];
    return {};
}
