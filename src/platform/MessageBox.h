#pragma once
// The standard message box of the desktop, used only where a box must not depend on the
// program's own dialogs (picture and start-up failures, refused login).
#include <string>

#include "platform/Types.h"

class CWnd;

namespace platform {

struct MessageBoxBackend {
    virtual ~MessageBoxBackend() = default;
    virtual int Show(CWnd* owner, const std::string& text, const std::string& caption, unsigned flags) = 0;
};

int MessageBox(CWnd* owner, const std::string& text, const std::string& caption, unsigned flags = MB_OK);
// The application title as caption.
int AfxMessageBox(const std::string& text, unsigned flags = MB_OK);
void SetAppTitle(const std::string& title);
const std::string& AppTitle();
void SetMessageBoxBackend(MessageBoxBackend* backend); // nullptr restores the desktop's

} // namespace platform
