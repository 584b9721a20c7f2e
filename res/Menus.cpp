#include "res/Resources.h"

namespace res {

// Menu 128. The update handlers of the view replace the item texts each time a pop-up opens,
// so the texts here are only what shows before any handler has run.
const std::vector<MenuItem>& MainMenu() {
    static const std::vector<MenuItem> menu = {
        {0, "New Game",
         {{32771, "Select a Game...\tF2", {}}, {0, "", {}}, {ID_APP_EXIT, "Exit\tAlt+F4", {}}}},
        {0, "Options",
         {{32772, "Players Names...", {}},
          {32780, "OpenCards\tF3", {}},
          {32773, "Speed...", {}},
          {32774, "Cards...", {}},
          {32778, "Screen...", {}},
          {32779, "Sound...", {}},
          {32819, "Automatic release", {}}}},
        {0, "Information",
         {{32777, "Web Site\tF6", {}},
          {32775, "Scoring...\tF4", {}},
          {32832, "Statistic...", {}},
          {32842, "Bidding...", {}},
          {ID_APP_ABOUT, "Author...", {}},
          {32823, "About Game...", {}}}},
        {0, "Language",
         {{32799, "Language1", {}},  {32800, "Language2", {}},  {32801, "Language3", {}},
          {32802, "Language4", {}},  {32803, "Language5", {}},  {32804, "Language6", {}},
          {32805, "Language7", {}},  {32806, "Language8", {}},  {32807, "Language9", {}},
          {32808, "Language10", {}}, {32809, "Language11", {}}, {32810, "Language12", {}},
          {32811, "Language13", {}}, {32812, "Language14", {}}, {32813, "Language15", {}},
          {32814, "Language16", {}}, {32815, "Language17", {}}, {32816, "Language18", {}},
          {32817, "Language19", {}}, {32818, "Language20", {}}, {32837, "Language21", {}},
          {32838, "Language22", {}}, {32839, "Language23", {}}, {32840, "Language24", {}}}},
        {0, "Online Game",
         {{32830, "Send Message...\tF7", {}},
          {32834, "Show Pictures", {}},
          {32835, "Show Rating", {}},
          {32836, "Ignore List", {}},
          {32841, "Friends List", {}},
          {32831, "Instructions", {}},
          {32833, "Tournaments", {}}}},
        {0, "Help", {{32798, "Help\tF1", {}}, {32822, "Rule\tF4", {}}, {32826, "Registration", {}}}},
    };
    return menu;
}

// The function keys are handled by the view's key handler. The framework's standard entries (new,
// open, save, undo, cut, copy, paste, next and previous pane) have no handler in this program;
// binding them would only take Ctrl+C and Ctrl+V from the chat input and F6 from the view's Web Site.
const std::vector<Accelerator>& MainAccelerators() {
    static const std::vector<Accelerator> table;
    return table;
}

} // namespace res
