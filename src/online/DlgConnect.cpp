#include "online/DlgConnect.h"

CDlgConnect::CDlgConnect() : CDialog(0) {}
CDlgConnect::~CDlgConnect() = default;
