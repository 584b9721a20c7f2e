#include "online/OnlineRegistration.h"

COnlineRegistration::COnlineRegistration() : CDialog(0) {}
COnlineRegistration::~COnlineRegistration() = default;
