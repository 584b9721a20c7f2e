#pragma once
// A file name taken from server text (a banner, a user name in a picture name) may only name a file
// inside the folder it is put in.
#include <string>

// True for one plain file-name component: not empty, at most 255 bytes, no "/" or "\", no "..",
// not ".", and no control character.
bool IsSafeFileName(const std::string& name);
