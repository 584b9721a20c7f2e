#include "games/table/Reports.h"

#include "games/GameHost.h"
#include "platform/Log.h"

namespace table {

bool ReportBound::Admit(std::uint64_t nowMs) {
    if (m_perSecond <= 0) return true;
    if (m_inWindow == 0 || nowMs - m_windowStart >= 1000) {
        m_windowStart = nowMs;
        m_inWindow = 0;
    }
    if (m_inWindow < m_perSecond) {
        ++m_inWindow;
        return true;
    }
    // The first left out after a count line: the next line is a second away.
    if (m_leftOut++ == 0 && m_countDue <= nowMs) m_countDue = nowMs + 1000;
    return false;
}

int ReportBound::LeftOut(std::uint64_t nowMs) {
    if (m_leftOut == 0 || nowMs < m_countDue) return 0;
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
