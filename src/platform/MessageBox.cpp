// The desktop's standard message box, or whatever backend the tests install.
#include "platform/MessageBox.h"

#include <QMessageBox>
#include <QPushButton>

#include "platform/App.h"
#include "platform/TextTranslator.h"
#include "platform/Wnd.h"
#include "platform/qt/QtWnd.h"

using platform::qt::ToQ;

namespace platform {
namespace {

MessageBoxBackend* g_messageBoxBackend = nullptr;

std::string& Title() {
    static auto* title = new std::string("Morvanti Games");
    return *title;
}

// Qt's texts for its standard buttons are English wherever its own translations lack the language
// (and they are not loaded at all): the buttons take the program's words instead.
const char* ButtonKey(QMessageBox::StandardButton button) {
    switch (button) {
    case QMessageBox::Ok:
        return "OK";
    case QMessageBox::Cancel:
        return "Cancel";
    case QMessageBox::Yes:
        return "Yes";
    case QMessageBox::No:
        return "No";
    case QMessageBox::Abort:
        return "Abort";
    case QMessageBox::Retry:
        return "Retry";
    case QMessageBox::Ignore:
        return "Ignore";
    default:
        return "";
    }
}

// A translated "&" is a letter, not a shortcut mark.
QString ButtonText(const char* key) {
    return ToQ(Translate(key)).replace(QLatin1Char('&'), QLatin1String("&&"));
}

int DesktopBox(CWnd* owner, const std::string& text, const std::string& caption, unsigned flags) {
    CWnd* o = owner ? owner : MainWindow();
    QWidget* parent = o && o->impl()->widget ? o->impl()->widget->window() : nullptr;
    QMessageBox box(parent);
    box.setWindowTitle(ToQ(caption));
    box.setTextFormat(Qt::PlainText);
    box.setText(ToQ(text));
    switch (flags & 0xF0u) {
    case MB_ICONERROR:
        box.setIcon(QMessageBox::Critical);
        break;
    case MB_ICONQUESTION:
        box.setIcon(QMessageBox::Question);
        break;
    case MB_ICONWARNING:
        box.setIcon(QMessageBox::Warning);
        break;
    case MB_ICONINFORMATION:
        box.setIcon(QMessageBox::Information);
        break;
    default:
        break;
    }
    struct Choice {
        QMessageBox::StandardButton button;
        int result;
    };
    std::vector<Choice> choices;
    switch (flags & 0xFu) {
    case MB_OKCANCEL:
        choices = {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}};
        break;
    case 2:
        choices = {
            {QMessageBox::Abort, IDABORT}, {QMessageBox::Retry, IDRETRY}, {QMessageBox::Ignore, IDIGNORE}};
        break;
    case 3:
        choices = {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}};
        break;
    case MB_YESNO:
        choices = {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}};
        break;
    case 5:
        choices = {{QMessageBox::Retry, IDRETRY}, {QMessageBox::Cancel, IDCANCEL}};
        break;
    default:
        choices = {{QMessageBox::Ok, IDOK}};
        break;
    }
    QMessageBox::StandardButtons buttons;
    for (const Choice& c : choices)
        buttons |= c.button;
    box.setStandardButtons(buttons);
    for (const Choice& c : choices)
        if (QAbstractButton* b = box.button(c.button)) b->setText(ButtonText(ButtonKey(c.button)));
    box.setDefaultButton(choices.front().button);
    int escape = choices.size() == 1 ? IDOK : IDCANCEL;
    if ((flags & 0xFu) == MB_YESNO) escape = IDNO;
    for (const Choice& c : choices)
        if (c.result == escape) box.setEscapeButton(c.button);
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    for (const Choice& c : choices)
        if (clicked && box.standardButton(clicked) == c.button) return c.result;
    return escape;
}

} // namespace

int MessageBox(CWnd* owner, const std::string& text, const std::string& caption, unsigned flags) {
    if (g_messageBoxBackend) return g_messageBoxBackend->Show(owner, text, caption, flags);
    return DesktopBox(owner, text, caption, flags);
}

int AfxMessageBox(const std::string& text, unsigned flags) {
    return MessageBox(MainWindow(), text, AppTitle(), flags);
}

void SetAppTitle(const std::string& title) {
    Title() = title;
}

const std::string& AppTitle() {
    return Title();
}

void SetMessageBoxBackend(MessageBoxBackend* backend) {
    g_messageBoxBackend = backend;
}

} // namespace platform
