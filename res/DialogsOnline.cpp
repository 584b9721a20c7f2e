// Templates of the online connection: connect, registration and password dialogs.
#include "res/Resources.h"

namespace res {

void RegisterOnlineDialogs() {}

} // namespace res
