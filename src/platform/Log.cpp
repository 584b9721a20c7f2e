#include "platform/Log.h"

#include <cstdio>
#include <mutex>
#include <set>

namespace platform {
namespace {
std::mutex g_mutex;
std::string* g_capture = nullptr;
std::set<std::string, std::less<>>& SeenKeys() {
    static std::set<std::string, std::less<>> keys;
    return keys;
}

void WriteLocked(std::string_view component, std::string_view message) {
    std::string line;
    line.reserve(component.size() + message.size() + 4);
    line += '[';
    line += component;
    line += "] ";
    line += message;
    line += '\n';
    if (g_capture) {
        *g_capture += line;
        return;
    }
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
}
} // namespace

void Log(std::string_view component, std::string_view message) {
    std::lock_guard lock(g_mutex);
    WriteLocked(component, message);
}

void LogOnce(std::string_view key, std::string_view component, std::string_view message) {
    std::lock_guard lock(g_mutex);
    if (!SeenKeys().emplace(key).second) return;
    WriteLocked(component, message);
}

void SetLogCapture(std::string* sink) {
    std::lock_guard lock(g_mutex);
    g_capture = sink;
}
} // namespace platform
