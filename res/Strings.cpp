#include "res/Resources.h"

namespace res {

const char* String(int id) {
    switch (id) {
    case IDS_APP_TITLE: return "Morvanti Games";
    case IDS_SOCKETS_INIT_FAILED: return "Windows sockets initialization failed.";
    default: return "";
    }
}

} // namespace res
