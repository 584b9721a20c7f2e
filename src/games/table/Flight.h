#pragma once
// The flying-card step: the moving item (CMain's m_Moving, m_MoveItem) goes one step, and the
// card-sized rectangles it left and reached are repainted.
#include <functional>

#include "platform/Geometry.h"

class CMain;

namespace table {

// One step of the flight, when one is under way; `withSound` plays the landing sound. `repaint`
// gets table rectangles (the game's own invalidation). True when the card landed in this step.
bool StepFlight(CMain& game, bool withSound, const std::function<void(const CRect&)>& repaint);

} // namespace table
