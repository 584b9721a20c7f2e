#pragma once
// Resource ids and the compiled-in resource tables (dialog templates, menus, strings).
#include <string>
#include <vector>

#include "platform/Frame.h"

namespace res {

// Strings.
constexpr int IDS_APP_TITLE = 57344;
constexpr int IDS_SOCKETS_INIT_FAILED = 105;
const char* String(int id); // "" for an unknown id

// Main menu, accelerators and document template.
constexpr int IDR_MAINFRAME = 128;
const std::vector<MenuItem>& MainMenu();
const std::vector<Accelerator>& MainAccelerators();

// Dialog templates.
constexpr int IDD_CHATBAR = 103;
constexpr int IDD_YESNO = 360;
constexpr int IDD_OK = 361;
constexpr int IDD_INFO = 396;
constexpr int IDD_INFOBAR = 436;
constexpr int IDD_YESNOCHIPS = 438;
// Online: connect, registration and password dialogs.
constexpr int IDD_CONNECT = 247;
constexpr int IDD_REGISTRATION = 344;
constexpr int IDD_CHANGE_PASSWORD = 351;
// (end of online login dialogs)

// Online: lobby, seat dialog, list editor, table password.
constexpr int IDD_DLGONLINE = 246;
constexpr int IDD_432PLAYERS = 249;
constexpr int IDD_PLAYERSFILTER = 348;
constexpr int IDD_NEWTABLEPASSWORD = 435;
// (end of online lobby dialogs)

// Controls of the message boxes.
constexpr int IDC_COUNTDOWN = 1189;
constexpr int IDC_MESSAGE = 1145;
constexpr int IDC_CHIPS_AMOUNT = 1316;
constexpr int IDC_CHIPS_DEDUCTED = 1319;

// Commands.
constexpr int ID_APP_EXIT = 57665;
constexpr int ID_APP_ABOUT = 57664;
constexpr int ID_SELECT_GAME = 32771;

// The style of a plain dialog box: a title bar and the close box.
inline constexpr unsigned kBox = dlg::Caption | dlg::SysMenu;

// Registers every dialog template with the platform (once; later calls do nothing).
void RegisterAll();
// The templates of the game dialogs, one group per file.
void RegisterSelectionDialogs(); // DialogsSelection.cpp: game selection and start dialogs
void RegisterSettingsDialogs();  // DialogsSettings.cpp: screen, cards, speed, sound, names, statistics
void RegisterResultDialogs();    // DialogsResults.cpp: result sheets
void RegisterBiddingDialogs();
void RegisterOnlineDialogs();    // DialogsOnline.cpp: connect, registration, password
void RegisterLobbyDialogs();     // DialogsLobby.cpp: lobby, seats, list editor, table password   // DialogsBidding.cpp: bidding boxes, announcements, exchange, blinds

} // namespace res
