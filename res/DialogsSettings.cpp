#include "res/Resources.h"

namespace res {

void RegisterSettingsDialogs() {}

} // namespace res
