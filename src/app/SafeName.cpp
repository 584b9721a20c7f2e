#include "app/SafeName.h"

bool IsSafeFileName(const std::string& name) {
    if (name.empty() || name.size() > 255 || name == ".") return false;
    if (name.find("..") != std::string::npos) return false;
    for (const char ch : name) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c == 0x7F || c == '/' || c == '\\') return false;
    }
    return true;
}
