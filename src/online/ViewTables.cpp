// Creating, joining and watching online tables by lobby code.
#include "view/PlenvoView.h"

void CPlenvoView::CreateOnlineTable(const std::string&, const std::string&, const std::string&, const std::string&,
                                    const std::string&) {}
void CPlenvoView::JoinOnlineTable(const std::string&, const std::string&, const std::string&, const std::string&) {}
void CPlenvoView::WatchOnlineTable(const std::string&, const std::string&) {}
