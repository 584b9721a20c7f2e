#include "res/Resources.h"

namespace res {

void RegisterResultDialogs() {}

} // namespace res
