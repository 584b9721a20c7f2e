// A closed table or a lost connection ends every modal dialog still open, innermost first.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Dialog.h"
#include "platform/testkit/TestKit.h"

namespace {

constexpr int kOuter = 9401;
constexpr int kInner = 9402;

void RegisterTemplates() {
    for (int id : {kOuter, kInner}) {
        platform::RegisterDialogTemplate({id, 100, 30, "Box", "MS Sans Serif", 8, dlg::Caption,
                                          {{IDOK, ControlKind::PushButton, 10, 10, 50, 14, "OK", ctl::Default}}});
    }
}

struct Box : CDialog {
    Box(int id, std::vector<std::string>& log, std::string name) : CDialog(id), m_log(log), m_name(std::move(name)) {}
    void OnOwnerGone() override {
        m_log.push_back(m_name);
        EndDialog(m_answer);
    }
    std::vector<std::string>& m_log;
    std::string m_name;
    int m_answer = IDCANCEL;
};

TEST(OwnerGone, EndsEveryRunningModalInnermostFirstWithEachBoxsOwnAnswer) {
    RegisterTemplates();
    std::vector<std::string> log;
    Box outer(kOuter, log, "outer");
    Box inner(kInner, log, "inner");
    inner.m_answer = IDOK; // a box that must still answer (a bid) ends with its answer
    int innerResult = 0;
    testkit::Script().Do(kOuter, [&](CDialog&) { innerResult = inner.DoModal(); });
    testkit::Script().Do(kInner, [&](CDialog&) {
        EXPECT_EQ(platform::RunningModalDialogs().size(), 2u);
        platform::EndModalDialogs();
    }, 100);
    EXPECT_EQ(outer.DoModal(), IDCANCEL);
    EXPECT_EQ(innerResult, IDOK);
    EXPECT_EQ(log, (std::vector<std::string>{"inner", "outer"}));
    EXPECT_TRUE(platform::RunningModalDialogs().empty());
    EXPECT_TRUE(testkit::Script().abandoned.empty());
}

TEST(OwnerGone, AFilterEndsOnlyTheDialogsItPicks) {
    RegisterTemplates();
    std::vector<std::string> log;
    Box outer(kOuter, log, "outer");
    Box inner(kInner, log, "inner");
    bool outerRunningAfter = false;
    testkit::Script().Do(kOuter, [&](CDialog& d) {
        inner.DoModal();
        outerRunningAfter = d.IsModalRunning();
        d.EndDialog(IDOK);
    });
    testkit::Script().Do(kInner, [&](CDialog&) {
        platform::EndModalDialogs([](CDialog& d) { return d.TemplateId() == kInner; });
    }, 100);
    EXPECT_EQ(outer.DoModal(), IDOK);
    EXPECT_TRUE(outerRunningAfter);
    EXPECT_EQ(log, std::vector<std::string>{"inner"});
}

} // namespace
