#pragma once
// What a client says of the messages of others that it refused or could not read: a line in its
// own log and a report to the server ("Y|"). Another's burst of such messages must not become a
// burst of ours, on the wire or on the disk: at most kPerSecond lines in any one second, reports
// of any kind and the lines that count those left out together, a count line at most once a second.
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

#include "common/ReportRate.h"

class CGameHost;

namespace table {

class ReportBound {
public:
    static constexpr int kPerSecond = reportrate::kPerSecond;
    // The reports a second (0: no bound).
    void SetPerSecond(int n) { m_perSecond = n; }
    // What new bounds take (kPerSecond unless set): the wire tests, which feed a client many bad
    // messages at one moment of their clock and count its reports, lift it, and so do the test
    // peers of the end-to-end tests that read every refusal.
    static void SetDefaultPerSecond(int n) { s_defaultPerSecond = n; }
    // True when a report at `nowMs` goes out; else it is counted as left out. Ask LeftOut first, so
    // that a count line due takes its place before the next report.
    bool Admit(std::uint64_t nowMs);
    // Those left out since the last count line, once a second at most and only while the last second
    // has room for the line: 0 while none is due.
    int LeftOut(std::uint64_t nowMs);

private:
    // Forgets what went out a second or more before `nowMs`; true when one more line may go.
    bool HasRoom(std::uint64_t nowMs);

    static inline int s_defaultPerSecond = kPerSecond;
    int m_perSecond = s_defaultPerSecond;
    std::deque<std::uint64_t> m_sent; // when the lines of the last second went, oldest first
    int m_leftOut = 0;
    std::uint64_t m_countDue = 0; // the count line may go from then on
};

// The count line's text, for the log and the server alike.
std::string LeftOutReportsText(int count);

// A game's report of another's message it refused or could not read: logged under `component` and
// sent to the server, both within the program's bound.
void Report(CGameHost* host, std::string_view component, const std::string& text);

} // namespace table
