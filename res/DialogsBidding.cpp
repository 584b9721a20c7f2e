#include "res/Resources.h"

namespace res {

void RegisterBiddingDialogs() {}

} // namespace res
