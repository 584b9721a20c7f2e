#include "platform/Shell.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

#include <climits>
#include <cstdlib>
#include <memory>

#include "platform/Log.h"
#include "platform/System.h"
#include "platform/qt/QtWnd.h"

namespace platform {
namespace {

bool HasControl(const std::string& s) {
    for (unsigned char c : s)
        if (c < 0x20 || c == 0x7f) return true;
    return false;
}

bool StartsWithNoCase(const std::string& s, const char* prefix) {
    for (std::size_t i = 0; prefix[i]; ++i) {
        if (i >= s.size()) return false;
        const char a = static_cast<char>(s[i] >= 'A' && s[i] <= 'Z' ? s[i] - 'A' + 'a' : s[i]);
        if (a != prefix[i]) return false;
    }
    return true;
}

std::string Canonical(const std::string& path) {
    char buf[PATH_MAX];
    if (!::realpath(path.c_str(), buf)) return {};
    return buf;
}

// The local file a page address names, or empty when it names none.
std::string LocalFileOf(const std::string& url) {
    if (StartsWithNoCase(url, "file:")) {
        const QUrl u(qt::ToQ(url));
        if (!u.isValid() || !u.isLocalFile()) return {};
        if (!u.host().isEmpty() && u.host().compare("localhost", Qt::CaseInsensitive) != 0) return {};
        return u.path(QUrl::FullyDecoded).toStdString();
    }
    if (url.find("://") != std::string::npos || url.find(':') == 1) return {};
    return url.front() == '/' ? url : ProgramFolder() + url;
}

// The canonical path of a file inside the program folder, or empty.
std::string FileInsideProgramFolder(const std::string& url) {
    const std::string file = LocalFileOf(url);
    if (file.empty()) return {};
    const std::string real = Canonical(file);
    std::string folder = Canonical(ProgramFolder());
    if (real.empty() || folder.empty()) return {};
    if (folder.back() != '/') folder += '/';
    return real.compare(0, folder.size(), folder) == 0 && real.size() > folder.size() ? real : std::string();
}

bool IsWebAddress(const std::string& url) {
    if (!StartsWithNoCase(url, "http://") && !StartsWithNoCase(url, "https://")) return false;
    if (url.find(' ') != std::string::npos) return false;
    const QUrl u(qt::ToQ(url));
    return u.isValid() && !u.host().isEmpty();
}

// Log lines show the refused address with its control characters escaped and its length capped.
std::string Printable(const std::string& s) {
    std::string out;
    for (unsigned char c : s.substr(0, 300)) {
        if (c < 0x20 || c == 0x7f) {
            static const char hex[] = "0123456789abcdef";
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    if (s.size() > 300) out += "...";
    return out;
}

class DesktopShell : public Shell {
public:
    bool OpenUrl(const std::string& url) override {
        if (url.empty()) return false;
        const QUrl u = url.front() == '/' ? QUrl::fromLocalFile(qt::ToQ(url)) : QUrl(qt::ToQ(url));
        if (QDesktopServices::openUrl(u)) return true;
        Log("shell", "the desktop could not open " + Printable(url));
        return false;
    }
};

Shell* g_shell = nullptr;

} // namespace

bool IsAllowedPageAddress(const std::string& url) {
    if (url.empty() || HasControl(url)) return false;
    return IsWebAddress(url) || !FileInsideProgramFolder(url).empty();
}

bool OpenWebPage(const std::string& url) {
    if (!url.empty() && !HasControl(url)) {
        if (IsWebAddress(url)) return CurrentShell().OpenUrl(url);
        // Files go by their resolved path, so what is opened is what was checked.
        if (const std::string file = FileInsideProgramFolder(url); !file.empty())
            return CurrentShell().OpenUrl(file);
    }
    Log("shell", "refused to open " + Printable(url));
    return false;
}

Shell& CurrentShell() {
    static DesktopShell desktop;
    return g_shell ? *g_shell : desktop;
}

void SetShell(Shell* shell) {
    g_shell = shell;
}

} // namespace platform
