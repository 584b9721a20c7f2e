// The bridge table's drawing (placeholder until the drawing lands).
#include "games/bridge/Bridge.h"

void CBridge::Draw(CDC* dc) {}

void CBridge::DrawScorePanel(CDC* dc) {}
