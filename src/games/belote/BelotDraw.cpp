// Placeholder bodies: replaced as the file is written.
#include "games/belote/Belot.h"

void CBelot::Draw(CDC* dc) { (void)dc; }
void CBelot::DrawScoreBox(CDC* dc) { (void)dc; }
void CBelot::DrawTurnClock(CDC* dc) { (void)dc; }
void CBelot::DrawFirstPlayerArrow(CDC* dc) { (void)dc; }
void CBelot::DrawBidLabel(CDC* dc, int seat, int code, int index) { (void)dc; (void)seat; (void)code; (void)index; }
void CBelot::ShowAnnouncement(int seat, int code, int index, CDC* dc, bool voice) { (void)seat; (void)code; (void)index; (void)dc; (void)voice; }
void CBelot::ShowBelote(int seat, CDC* dc, bool voice) { (void)seat; (void)dc; (void)voice; }
void CBelot::InvalidateScoreBox() {}
void CBelot::InvalidateNameAreas() {}
void CBelot::InvalidateTable(const CRect& r, bool erase) { (void)r; (void)erase; }
