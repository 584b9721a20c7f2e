// Placeholder bodies: replaced as the file is written.
#include "games/belote/Belot.h"

void CBelot::SendGame(const std::string& message) { (void)message; }
void CBelot::SendSeatMessages() {}
void CBelot::SendTableMessage(int seat) { (void)seat; }
void CBelot::SendDealMessages() {}
void CBelot::ReportToServer(const std::string& text) { (void)text; }
