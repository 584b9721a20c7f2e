// Ludo's game end and turn flow: the play step's computer turns and lapses, the host's next game,
// the online turn clock.
#include "games/nssc/NSSC.h"

namespace {
using table::U;
using namespace nssc;
} // namespace

void CNSSC::GameOver(int w) {
    (void)w;
    m_Phase = 2;
}

int CNSSC::GetPlace(int player) {
    ComputeRemainingDistances();
    int place = 1;
    for (int q = 1; q <= kPlayers; ++q)
        if (q != player && m_remaining[U(q - 1)] < m_remaining[U(player - 1)]) ++place;
    return place;
}

std::string CNSSC::StatisticsLine(std::int64_t, int, bool) const {
    return {};
}

bool CNSSC::AnyPersonSeat() const {
    for (int s = 2; s <= kPlayers; ++s)
        if (m_SeatPerson[U(s)]) return true;
    return false;
}

bool CNSSC::TurnClockRuns() const {
    return m_Online && !m_Watching && (AnyPersonSeat() || !m_TableCreator);
}

void CNSSC::PassUnplayableTurn() {}
bool CNSSC::LocalTimeRule() {
    return false;
}
void CNSSC::GameFlowStep() {}
void CNSSC::PlayStep() {}
void CNSSC::TurnClockTick() {}
unsigned CNSSC::StepsWithWork() const {
    return kAllStepWork;
}
