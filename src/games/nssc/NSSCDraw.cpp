// Ludo's pictures, the drawing of the table and the mouse.
#include "games/nssc/NSSC.h"

void CNSSC::LoadPictures(int boardColour) {
    m_boardColour = boardColour;
}
void CNSSC::LoadDicePictures(int) {}
void CNSSC::InvalidateDice() {}
void CNSSC::Draw(CDC*) {}
void CNSSC::DrawDice(CDC*) {}
void CNSSC::DrawPauseInfo(CDC*) {}
void CNSSC::DrawTargetMark(CDC*) {}
void CNSSC::OnLButtonDown(CGameHost*, CPoint) {}
void CNSSC::OnMouseMove(CGameHost*, CPoint) {}
void CNSSC::OnLButtonUp(CGameHost*, CPoint) {
    m_pickUpPoint = CPoint(-1, -1);
    m_targetCode = -1;
    m_draggedPiece = 0;
}
void CNSSC::OnLButtonDblClk(CPoint) {}
void CNSSC::OnRButtonDown(CGameHost*, CPoint) {}
CGameHost::HoverCursor CNSSC::HoverAt(CPoint) {
    return CGameHost::HoverCursor::None;
}
bool CNSSC::PauseOffered() const {
    return m_Online && !m_Watching && (AnyPersonSeat() || !m_TableCreator);
}
