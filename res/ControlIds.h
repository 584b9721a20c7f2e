#pragma once
// Control ids of the common controls' templates.

namespace res {

// The information bar's bidding list.
constexpr int IDC_INFOBAR_LIST = 1024;

} // namespace res
