#include "online/Dlg432Players.h"

CDlg432Players::CDlg432Players() : CDialog(0) {}
CDlg432Players::~CDlg432Players() = default;
void CDlg432Players::AddUser(const std::string&) {}
void CDlg432Players::Close() {}
