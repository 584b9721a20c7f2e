// Templates of the online connection: connect, registration and password dialogs.
#include "online/ChangePassword.h"
#include "online/DlgConnect.h"
#include "online/OnlineRegistration.h"
#include "res/Resources.h"

namespace res {
namespace {

using K = ControlKind;

DialogTemplate Connect() {
    using D = CDlgConnect;
    return {D::IDD, 317, 100, "Connect to Server", "MS Sans Serif", 8, kBox,
            {{D::IDC_USERNAME_LABEL, K::Static, 0, 3, 96, 14, "Username", ctl::Right | ctl::VCenter},
             {D::IDC_USERNAME, K::Edit, 101, 3, 86, 14, "", ctl::TabStop | ctl::Border},
             {D::IDC_PASSWORD_LABEL, K::Static, 0, 24, 96, 14, "Password", ctl::Right | ctl::VCenter},
             {D::IDC_PASSWORD, K::Edit, 101, 24, 86, 14, "", ctl::Password | ctl::TabStop | ctl::Border},
             {D::IDC_SERVER_LABEL, K::Static, 0, 45, 96, 14, "Server", ctl::Right | ctl::VCenter},
             {D::IDC_SERVER, K::ComboBox, 101, 45, 86, 48, "", ctl::Editable | ctl::VScroll | ctl::TabStop},
             {IDOK, K::PushButton, 101, 62, 86, 14, "Connect", ctl::Default | ctl::TabStop},
             {D::IDC_SAVE, K::CheckBox, 101, 80, 82, 10, "Save", ctl::TabStop},
             {D::IDC_HELP, K::PushButton, 193, 3, 120, 14, "Help", ctl::TabStop},
             {D::IDC_REGISTRATION, K::PushButton, 193, 24, 120, 14, "Registration", ctl::TabStop},
             {D::IDC_FORGOT, K::PushButton, 193, 45, 120, 14, "Forgot your password", ctl::TabStop},
             {D::IDC_GUEST, K::PushButton, 193, 63, 120, 14, "Login As Guest", ctl::TabStop},
             {IDCANCEL, K::PushButton, 193, 80, 120, 14, "Exit", ctl::TabStop},
             // Where no keyring runs: says why Save keeps only the user name.
             {D::IDC_NO_KEYRING, K::Static, 4, 64, 92, 32, "", ctl::Right | ctl::Hidden}}};
}

DialogTemplate Registration() {
    using D = COnlineRegistration;
    constexpr unsigned kOff = ctl::Hidden | ctl::Disabled;
    return {D::IDD, 215, 120, "Online Registration", "MS Sans Serif", 8, kBox,
            {{D::IDC_EMAIL_LABEL, K::Static, 5, 7, 93, 10, "Email", ctl::Right},
             {D::IDC_EMAIL, K::Edit, 105, 6, 102, 12, "", ctl::TabStop | ctl::Border},
             {D::IDC_USERNAME_LABEL, K::Static, 5, 26, 93, 10, "Username", ctl::Right},
             {D::IDC_USERNAME, K::Edit, 105, 25, 102, 12, "", ctl::TabStop | ctl::Border},
             {D::IDC_PASSWORD_LABEL, K::Static, 5, 45, 93, 10, "Password", ctl::Right},
             {D::IDC_PASSWORD, K::Edit, 105, 44, 102, 12, "", ctl::Password | ctl::TabStop | ctl::Border},
             {D::IDC_RETYPE_LABEL, K::Static, 5, 64, 93, 10, "Retype password", ctl::Right},
             {D::IDC_RETYPE, K::Edit, 105, 63, 102, 12, "", ctl::Password | ctl::TabStop | ctl::Border},
             {D::IDC_SERVER_LABEL, K::Static, 5, 83, 93, 10, "Server", ctl::Right},
             {D::IDC_SERVER, K::ComboBox, 105, 82, 102, 98, "", ctl::Editable | ctl::VScroll | ctl::TabStop},
             {IDOK, K::PushButton, 105, 100, 102, 14, "Registration", ctl::Default | ctl::Center | ctl::TabStop},
             {IDCANCEL, K::PushButton, 5, 100, 92, 14, "Exit", ctl::Center | ctl::TabStop},
             {D::IDC_FIRST_NAME_LABEL, K::Static, 5, 11, 93, 8, "First Name", ctl::Hidden},
             {D::IDC_FIRST_NAME, K::Edit, 105, 10, 102, 12, "", kOff | ctl::Border},
             {D::IDC_LAST_NAME_LABEL, K::Static, 5, 30, 93, 10, "Last Name", ctl::Hidden},
             {D::IDC_LAST_NAME, K::Edit, 105, 29, 102, 12, "", kOff | ctl::Border},
             {D::IDC_MACHINE_ID, K::Edit, 105, 7, 93, 14, "", kOff | ctl::ReadOnly | ctl::Border}}};
}

DialogTemplate ChangePassword() {
    using D = CChangePassword;
    constexpr unsigned kPw = ctl::Password | ctl::TabStop | ctl::Border;
    return {D::IDD, 156, 87, "Change Password", "MS Sans Serif", 8, kBox,
            {{D::IDC_OLD_LABEL, K::Static, 7, 7, 90, 12, "Old Password", 0},
             {D::IDC_OLD_PASSWORD, K::Edit, 100, 7, 49, 14, "", kPw},
             {D::IDC_NEW_LABEL, K::Static, 7, 29, 90, 12, "New Password", 0},
             {D::IDC_NEW_PASSWORD, K::Edit, 100, 27, 49, 14, "", kPw},
             {D::IDC_RETYPE_LABEL, K::Static, 7, 51, 90, 12, "Retype password", 0},
             {D::IDC_RETYPE_PASSWORD, K::Edit, 100, 47, 49, 14, "", kPw},
             {D::IDC_SAVE, K::PushButton, 99, 66, 50, 14, "Save", ctl::Default | ctl::TabStop},
             {IDCANCEL, K::PushButton, 7, 66, 50, 14, "Exit", ctl::TabStop}}};
}

} // namespace

void RegisterOnlineDialogs() {
    platform::RegisterDialogTemplate(Connect());
    platform::RegisterDialogTemplate(Registration());
    platform::RegisterDialogTemplate(ChangePassword());
}

} // namespace res
