#pragma once
// Diagnostics go to standard error with a component tag. Never pass a password or other secret.
#include <string>
#include <string_view>

namespace platform {
void Log(std::string_view component, std::string_view message);
// Logs only the first time a given key is seen in this process (a picture that fails on every repaint).
void LogOnce(std::string_view key, std::string_view component, std::string_view message);
// Tests capture what was logged.
void SetLogCapture(std::string* sink);
} // namespace platform
