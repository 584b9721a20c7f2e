#include "games/table/Flight.h"

#include "app/Main.h"

bool table::StepFlight(CMain& game, bool withSound, const std::function<void(const CRect&)>& repaint) {
    if (!game.m_Moving) return false;
    const int item = game.m_MoveItem >= 0 && game.m_MoveItem < static_cast<int>(game.m_ItemPos.size()) ? game.m_MoveItem : 0;
    const auto rect = [&] {
        const CPoint p = game.m_ItemPos[static_cast<std::size_t>(item)];
        return CRect(p.x, p.y, p.x + game.m_CardWidth, p.y + game.m_CardHeight);
    };
    const CRect before = rect();
    game.StepMove(withSound);
    if (repaint) {
        repaint(before);
        repaint(rect());
    }
    return !game.m_Moving;
}
