// The games' wire tests feed a client many bad messages at one moment of the manual clock and count
// its reports: the bound of a client's reports (tested in the online and kit tests) stays off here.
#include <gtest/gtest.h>

#include "games/table/Reports.h"

namespace {
class ReportBoundOff : public ::testing::Environment {
    void SetUp() override { table::ReportBound::SetDefaultPerSecond(0); }
};
const auto* const kReportBoundOff = ::testing::AddGlobalTestEnvironment(new ReportBoundOff);
} // namespace
