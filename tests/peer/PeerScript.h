#pragma once
// The peer's script: one step a line ("login alice pw1"), "#" starts a comment line. Steps:
//   register NAME PASS EMAIL   login NAME PASS   guest        the road from the game selection
//   create B4   join HOST   watch HOST   seat-when-asked NAME    the lobby and the host's seats
//   join-kept                   the game's table that the server keeps open (no one creates it)
//   expect-seat N NAME   expect-watcher NAME   chat TEXT   expect-chat TEXT      at the table
//   leave   expect-lobby   expect-closed   quit
//   send-game TEXT              the text as the table's own game message
//   after-lead TEXT             the same, right after the play step's next own move that another
//                               seat's move follows (out of turn for sure; each game's peer names
//                               its moment)
//   burst N TEXT                the game message N times glued in one write, at once
//   after-lead-burst N TEXT     the same, at the after-lead moment
//   end-mid-turn                the next play step ends in the middle of the own turn
//   rest-while-seat N NAME      the next play step makes no move of its own (it is not polled)
//                               from when seat N comes to show NAME after another name until it
//                               shows another again, once: the table waits at the own turn
//   withhold PREFIX...          from now on the own program's next message beginning with each
//                               PREFIX in turn never goes out, once each ("withhold X| R|": the
//                               next score line, then the ready after it)
//   use-NAME   play-VERB DEALS SEAT   expect-watchers    each game's steps (PeerGame.h)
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
