#pragma once
// Whole seeded games written down and held to what was pinned: a change of a rule, of a computer
// or of the shuffle shows as a failing pin, at the first line that differs. With MG_SHOW_PINS set
// in the environment every transcript is printed whole, to be pinned again when the change is meant.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

// One pinned game: its seed, a choice of the test's own (a game length, a way of playing; 0 none)
// and the transcript, a raw string that starts on the line after its opening.
struct Pin {
    unsigned seed;
    int option;
    const char* transcript;
};

inline void ExpectPinned(const std::string& name, const std::string& actual, const std::string& pinned) {
    const std::string want = !pinned.empty() && pinned.front() == '\n' ? pinned.substr(1) : pinned;
    if (std::getenv("MG_SHOW_PINS")) std::printf("---- %s\n%s---- end\n", name.c_str(), actual.c_str());
    if (actual == want) return;
    std::istringstream a(actual), w(want);
    std::string la, lw;
    int line = 1;
    for (;; ++line) {
        const bool moreA = static_cast<bool>(std::getline(a, la)), moreW = static_cast<bool>(std::getline(w, lw));
        if (!moreA && !moreW) break;
        if (!moreA) la = "(the game ends here)";
        if (!moreW) lw = "(the pin ends here)";
        if (la != lw) break;
    }
    ADD_FAILURE() << name << " differs from its pin at line " << line << ":\n  pinned: " << lw << "\n  played: " << la
                  << "\n(run with MG_SHOW_PINS=1 to see the whole game)";
}
