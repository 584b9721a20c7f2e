#pragma once
// Control ids the result dialogs' templates share.

namespace resultdlg {
inline constexpr int IDC_DETAILS = 1097; // opens the deal trick by trick
inline constexpr int IDC_TOTAL = 1095;
} // namespace resultdlg
