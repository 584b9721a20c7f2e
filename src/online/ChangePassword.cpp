#include "online/ChangePassword.h"

CChangePassword::CChangePassword(CWnd* parent) : CDialog(IDD, parent) {}
