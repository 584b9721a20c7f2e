// The end of a bridge deal and of a match (placeholder until the scoring lands: every deal is
// followed by the next one).
#include "games/bridge/Bridge.h"

void CBridge::EndOfDeal() {
    m_Phase = 9;
    if (m_LocalGame) NewDeal();
}

void CBridge::ResetMatch() {}

void CBridge::SendScoreSheet(int seat) {}

void CBridge::InvalidateScoreLine() {}

void CBridge::ShowScoreSheet() {}
