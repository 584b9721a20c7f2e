// Templates of the online lobby: lobby, seat dialog, list editor and table password dialogs.
#include "res/Resources.h"

namespace res {

void RegisterLobbyDialogs() {}

} // namespace res
