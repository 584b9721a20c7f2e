#pragma once
// The peer's script: one step a line ("login alice pw1"), "#" starts a comment line. Steps:
//   register NAME PASS EMAIL   login NAME PASS   guest        the road from the game selection
//   create B4   join HOST   watch HOST   seat-when-asked NAME    the lobby and the host's seats
//   expect-seat N NAME   expect-watcher NAME   chat TEXT   expect-chat TEXT      at the table
//   leave   expect-lobby   expect-closed   quit
//   use-belote                  the Belote game class for four-player tables, at a quick speed
//   use-belote3   use-belote2   the same for three- or two-player tables (join, watch, play-belote)
//   expect-watchers             the table's game knows that watchers are present
//   play-belote DEALS SEAT      plays (or watches) until DEALS deals are scored, then prints each
//                               deal as "record ..." in the table's numbering (SEAT: own seat in it)
#include <string>
#include <vector>

struct PeerStep {
    std::string line; // as written, for the report
    std::string verb;
    std::vector<std::string> args; // the words after the verb
    std::string rest;              // everything after the verb (the text of chat steps)
};

// False with a reason for an unknown verb or a wrong number of words.
bool ParsePeerScript(const std::string& text, std::vector<PeerStep>& steps, std::string& error);
