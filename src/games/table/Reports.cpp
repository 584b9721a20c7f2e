#include "games/table/Reports.h"

#include "games/GameHost.h"
#include "platform/Log.h"

namespace table {

bool ReportBound::HasRoom(std::uint64_t nowMs) {
    // A second that slides rather than fixed windows: at a window's edge those would let twice as
    // many go within one second.
    while (!m_sent.empty() && nowMs >= m_sent.front() + 1000)
        m_sent.pop_front();
    return m_sent.size() < static_cast<std::size_t>(m_perSecond);
}

bool ReportBound::Admit(std::uint64_t nowMs) {
    if (m_perSecond <= 0) return true;
    if (HasRoom(nowMs)) {
        m_sent.push_back(nowMs);
        return true;
    }
    // The first left out after a count line: the next line is a second away.
    if (m_leftOut++ == 0 && m_countDue <= nowMs) m_countDue = nowMs + 1000;
    return false;
}

int ReportBound::LeftOut(std::uint64_t nowMs) {
    if (m_leftOut == 0 || nowMs < m_countDue) return 0;
    if (m_perSecond > 0) {
        if (!HasRoom(nowMs)) return 0; // counted on until the second has room for the line
        m_sent.push_back(nowMs);
    }
    const int n = m_leftOut;
    m_leftOut = 0;
    m_countDue = nowMs + 1000;
    return n;
}

std::string LeftOutReportsText(int count) {
    return std::to_string(count) + " report(s) of refused or unreadable messages left out";
}

void Report(CGameHost* host, std::string_view component, const std::string& text) {
    if (host)
        host->LogAndReport(component, text);
    else
        platform::Log(component, text);
}

} // namespace table
