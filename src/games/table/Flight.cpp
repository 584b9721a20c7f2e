#include "games/table/Flight.h"

#include "app/Main.h"

void table::KeepFlight(FlightCopy& c, CMain& game, Keep keep) {
    keep(c.moving, game.m_Moving);
    keep(c.item, game.m_MoveItem);
    keep(c.x, game.m_MoveX);
    keep(c.y, game.m_MoveY);
    keep(c.stepX, game.m_MoveStepX);
    keep(c.stepY, game.m_MoveStepY);
    keep(c.target, game.m_MoveTarget);
}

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
