#pragma once
// The update downloader's dialog template and its control ids.

namespace res {

constexpr int IDD_PROGRESSEX = 439;
constexpr int IDI_APPICON = 128;
constexpr int IDC_UPDATE_FILE = 1320;     // the address being fetched
constexpr int IDC_UPDATE_PROGRESS = 1321; // bytes written
constexpr int IDC_UPDATE_PERCENT = 1322;
constexpr int IDC_UPDATE_STATUS = 1323;
constexpr int IDC_UPDATE_RATE = 1324;
constexpr int IDC_UPDATE_AMOUNT = 1325;
constexpr int IDC_UPDATE_EXIT = 1326;     // hidden and disabled; nothing shows them
constexpr int IDC_UPDATE_GETFILE = 1327;
constexpr int IDC_UPDATE_ICON = 1328;    // the application icon, painted by the dialog
constexpr int IDC_UPDATE_FILE_LABEL = 1329; // "File:", set in the language when the dialog opens

void RegisterUpdateDialogs();

} // namespace res
