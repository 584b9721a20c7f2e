#pragma once
// What the server tells a table of its seats, read alike at every four-seat table: a seat's ready
// notice (one letter a seat), the notice of a seat by its place ("k": its person or the computer,
// "o": ready or not) and a watcher's request for the table's state, which only the host serves.
// Each game keeps its own steps (its flags, its repaint, its state) as the callbacks.
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>

class CGameHost;

namespace table {

class FieldReader;

// The ready notice `letter` of the letters first..first+count-1, one a seat: the ready flag at
// entry firstEntry + (letter - first) of `ready` (the game's own numbering). False for another
// letter or an entry `ready` does not hold.
bool TakeReadyNotice(char letter, char first, int count, int firstEntry, std::span<bool> ready);

// The seat notice ("k" or "o") by its place code; a code out of range is reported and changes
// nothing; else `person` ("k") or `ready` ("o") runs with the seat number and the flag.
void ReceiveSeatNotice(char letter, FieldReader& in, const std::function<void(int seat, bool on)>& person,
                       const std::function<void(int seat, bool on)>& ready);

// A watcher's request for the table state: its number in 0..999, served (`serve`) only by the
// host (ServesWatcherState in Seating.h); elsewhere "<what> at a client that is not the host
// dropped" is reported.
void ReceiveWatcherRequest(FieldReader& in, CGameHost* host, bool tableCreator, bool watching,
                           const char* what, const std::function<void(int watcher)>& serve);

// A state only the host sends (a watcher's, a seat taker's) of at most `maxLength` characters;
// none at the host itself, where "<what> at the host dropped" is reported.
std::optional<std::string> ReceiveHostState(FieldReader& in, std::size_t maxLength, bool tableCreator,
                                            const char* what);

} // namespace table
