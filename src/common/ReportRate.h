#pragma once
// The reports ("Y") of refused or unreadable messages a client sends at most in any one second,
// its count lines of those left out among them. The server's allowance beside a connection's budget
// is taken from the same figure.

namespace reportrate {

inline constexpr int kPerSecond = 5;
// What the server lets through a second: twice the client's figure, since a second's reports may
// reach it bunched with the next second's after a delay on the way.
inline constexpr int kServerPerSecond = 2 * kPerSecond;

} // namespace reportrate
