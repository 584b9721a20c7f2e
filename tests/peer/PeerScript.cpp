#include "PeerScript.h"

#include <map>
#include <sstream>

#include "PeerGame.h"

namespace {

// Words after the verb: exact count, or -1 for "one text of any length".
const std::map<std::string, int>& Verbs() {
    static const std::map<std::string, int> verbs = {
        {"register", 3},
        {"login", 2},
        {"guest", 0},
        {"create", 1},
        {"join", 1},
        {"watch", 1},
        {"seat-when-asked", 1},
        {"expect-seat", 2},
        {"expect-watcher", 1},
        {"chat", -1},
        {"expect-chat", -1},
        {"leave", 0},
        {"expect-lobby", 0},
        {"expect-closed", 0},
        {"quit", 0},
        {"expect-watchers", 0},
        {"send-game", -1},
        {"after-lead", -1},
        {"end-mid-turn", 0},
        {"join-kept", 0},
        {"rest-while-seat", 2},
        {"withhold", -1},
        {"burst", -1},
        {"after-lead-burst", -1},
    };
    return verbs;
}

// Words after a verb, or -2 for an unknown verb: the fixed steps, then each game's use and play.
int WordsAfter(const std::string& verb) {
    if (const auto it = Verbs().find(verb); it != Verbs().end()) return it->second;
    for (const PeerGameEntry& e : PeerGames()) {
        if (verb == "use-" + e.name) return 0;
        if (verb == "play-" + e.play) return 2;
    }
    return -2;
}

std::string Trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    const auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

} // namespace

bool ParsePeerScript(const std::string& text, std::vector<PeerStep>& steps, std::string& error) {
    steps.clear();
    std::istringstream in(text);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        ++number;
        const std::string line = Trim(raw);
        if (line.empty() || line[0] == '#') continue;
        PeerStep step;
        step.line = line;
        const auto space = line.find(' ');
        step.verb = line.substr(0, space);
        step.rest = space == std::string::npos ? "" : Trim(line.substr(space + 1));
        std::istringstream words(step.rest);
        for (std::string w; words >> w;)
            step.args.push_back(w);
        const int want = WordsAfter(step.verb);
        if (want == -2) {
            error = "line " + std::to_string(number) + ": unknown step \"" + step.verb + "\"";
            return false;
        }
        if ((want < 0 && step.rest.empty()) || (want >= 0 && static_cast<int>(step.args.size()) != want)) {
            error = "line " + std::to_string(number) + ": \"" + step.verb + "\" takes " +
                    (want < 0 ? std::string("a text") : std::to_string(want) + " word(s)");
            return false;
        }
        steps.push_back(std::move(step));
    }
    return true;
}
