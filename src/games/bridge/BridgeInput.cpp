// The bridge table's mouse input, bidding box and turn clock (placeholder until they land).
#include "games/bridge/Bridge.h"

void CBridge::OnLButtonDown(CPoint p) {}

void CBridge::OnRButtonDown(CGameHost* view, CPoint p) {}

CGameHost::HoverCursor CBridge::HoverAt(CPoint p) { return CGameHost::HoverCursor::None; }

void CBridge::AskPlayerCall() {
    m_BiddingBox.m_bPass = true;
    m_BiddingBox.m_bDouble = false;
    m_BiddingBox.m_bRedouble = false;
    m_BiddingBox.m_nLevel = m_contractLevel;
    m_BiddingBox.m_nStrain = m_contract;
    RunDialog(m_BiddingBox);
}

void CBridge::TurnClockTick() {}

void CBridge::DrawTurnCountdown(CDC* dc) {}
