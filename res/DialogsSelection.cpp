#include "res/Resources.h"

namespace res {

void RegisterSelectionDialogs() {}

} // namespace res
