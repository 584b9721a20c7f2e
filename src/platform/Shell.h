#pragma once
// Opening web pages and starting programs. Only http and https addresses and files inside the
// program folder are opened; anything else is refused and logged.
#include <string>

namespace platform {

struct Shell {
    virtual ~Shell() = default;
    virtual bool OpenUrl(const std::string& url) = 0;
};

// Checks the address, then hands it to the current shell. False when refused or failed.
bool OpenWebPage(const std::string& url);
// True for http:// and https:// addresses and for file paths inside the program folder.
bool IsAllowedPageAddress(const std::string& url);

Shell& CurrentShell();
void SetShell(Shell* shell); // nullptr restores the desktop's shell

} // namespace platform
