// Monopoly's pictures, texts, the drawing of the table and the mouse.
#include "games/monopoly/Monopoly.h"

// Seams until the drawing, the texts and the mouse land.
void CMonopoly::LoadPictures() {}
void CMonopoly::LoadBoardContentImage() {}
void CMonopoly::LoadPawnPictures(int shift) {
    m_nPawnShift = shift >= 1 && shift <= monopoly::kSeats ? shift : 1;
}
void CMonopoly::LoadDicePictures(int) {}
void CMonopoly::LoadSquareNames() {}
void CMonopoly::LoadLabels() {}
void CMonopoly::LoadMessages() {}
void CMonopoly::Draw(CDC*) {}
void CMonopoly::DrawPlayerNames(CDC*) {}
void CMonopoly::OnLButtonDown(CGameHost*, CPoint) {}
void CMonopoly::OnRButtonDown(CGameHost*, CPoint) {}
void CMonopoly::OnLButtonUp(CGameHost*, CPoint) {}
void CMonopoly::OnMouseMove(CGameHost*, CPoint) {}
CGameHost::HoverCursor CMonopoly::HoverAt(CPoint) {
    return CGameHost::HoverCursor::None;
}
