// Placeholder bodies: replaced as the file is written.
#include "games/belote/Belot.h"

void CBelot::LoadCardImages() {}
void CBelot::SetCardPicture(int code, int slot) { (void)code; (void)slot; }
void CBelot::DealPictures(bool contractKnown) { (void)contractKnown; }
