// Placeholder bodies: replaced as the file is written.
#include "games/belote/Belot.h"

int CBelot::FindAnnouncements(bool fullHand, int seat) { (void)fullHand; (void)seat;  return 0; }
int CBelot::AnnouncementValue(int code) { (void)code;  return 0; }
std::string CBelot::GetAnnouncementName(int code) { (void)code;  return {}; }
