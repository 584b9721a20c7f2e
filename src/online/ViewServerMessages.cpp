// The general server messages: one handler per code, each with its field counts and lengths.
#include "platform/Log.h"
#include "view/PlenvoView.h"

bool CPlenvoView::OnServerMessage(const std::string& code) {
    ReportToServer("Izpusnato e saobshtenie!View : " + code);
    platform::Log("online", "unknown server message code \"" + code + "\"");
    return true;
}
