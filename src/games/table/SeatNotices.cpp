#include "games/table/SeatNotices.h"

#include <string>

#include "games/table/Messages.h"
#include "games/table/Seating.h"

namespace table {

bool TakeReadyNotice(char letter, char first, int count, int firstEntry, std::span<bool> ready) {
    const int k = letter - first;
    if (k < 0 || k >= count) return false;
    const int entry = firstEntry + k;
    if (entry < 0 || static_cast<std::size_t>(entry) >= ready.size()) return false;
    ready[static_cast<std::size_t>(entry)] = true;
    return true;
}

void ReceiveSeatNotice(char letter, FieldReader& in, const std::function<void(int, bool)>& person,
                       const std::function<void(int, bool)>& ready) {
    const std::string f = in.Text();
    const auto notice = ReadPlaceNotice(f);
    if (!notice) {
        in.Report(std::string(1, letter) + " code out of range: " + Quoted(f));
        return;
    }
    const auto& step = letter == 'k' ? person : ready;
    if (step) step(notice->seat, notice->person);
}

void ReceiveWatcherRequest(FieldReader& in, CGameHost* host, bool tableCreator, bool watching,
                           const char* what, const std::function<void(int)>& serve) {
    const auto n = in.Number(0, 999, "watcher");
    if (!n) return;
    if (!ServesWatcherState(host, tableCreator, watching)) {
        in.Report(std::string(what) + " at a client that is not the host dropped");
        return;
    }
    if (serve) serve(*n);
}

std::optional<std::string> ReceiveHostState(FieldReader& in, std::size_t maxLength, bool tableCreator,
                                            const char* what) {
    auto text = in.Text(maxLength);
    if (!text) return std::nullopt;
    if (tableCreator) {
        in.Report(std::string(what) + " at the host dropped");
        return std::nullopt;
    }
    return text;
}

} // namespace table
