#pragma once
// How long a test waits for the real server program to start, answer or stop.
inline constexpr int kWaitMs = 5000;
