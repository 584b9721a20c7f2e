#pragma once
// What every settings dialog does when it opens, and the small text helpers they share.
#include <string>

class CDialog;

namespace dialogs {
// The program's dialog font on every control of the dialog.
void SetDialogFont(CDialog* dlg);
// Lays the dialog and its controls out at the dialog units of the template font as the original
// platform measured it (6 x 13 pixels for 4 x 8 units), for dialogs that draw pictures at fixed
// pixel places among their controls.
void LayOutAtReferenceUnits(CDialog* dlg);
// Makes a one-line label at least as high as a line of the dialog font, growing it downwards, so
// that its descenders are not cut off (templates sized for a smaller font hold 8 units).
void FitLabelHeight(CDialog* dlg, int id);
// The leading decimal digits of a text (blanks and a sign allowed); 0 when there are none, and the
// nearest int when the number does not fit.
int LeadingInt(const std::string& text);
} // namespace dialogs
