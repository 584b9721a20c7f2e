// Every test program starts the offscreen GUI with the test kit's doubles, and puts the doubles
// back in their starting state before each test.
#include <gtest/gtest.h>

#include "platform/App.h"
#include "platform/testkit/TestKit.h"

namespace {
class ResetDoubles : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { testkit::ResetAll(); }
};
} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    testkit::InitTestApplication(argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetDoubles);
    const int rc = RUN_ALL_TESTS();
    // As the program does at its end: nothing of Qt's own threads outlives the objects.
    platform::EndBackgroundWork();
    return rc;
}
