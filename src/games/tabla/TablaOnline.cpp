// The backgammon table online: the messages it sends and receives.
#include "games/GameHost.h"
#include "games/tabla/Tabla.h"

void CTabla::SendGame(const std::string& text) {
    if (m_View) m_View->SendGame(text);
}
