// The program's own message boxes: count-down, answers, texts.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "app/INFO.h"
#include "app/Main.h"
#include "app/OK.h"
#include "app/YESNO.h"
#include "app/YESNOChips.h"
#include "platform/MessageBox.h"
#include "platform/TextTranslator.h"
#include "platform/testkit/TestKit.h"
#include "res/Resources.h"

namespace {

// Records what the count-down static shows after opening and after every tick.
template <class Box> class Watched : public Box {
public:
    std::vector<std::string> shown;
    bool OnInitDialog() override {
        const bool r = Box::OnInitDialog();
        shown.push_back(this->GetDlgItemText(res::IDC_COUNTDOWN));
        return r;
    }
    void OnTimer(unsigned id) override {
        Box::OnTimer(id);
        if (this->IsModalRunning()) shown.push_back(this->GetDlgItemText(res::IDC_COUNTDOWN));
    }
};

std::vector<std::string> CountdownTexts() {
    std::vector<std::string> v;
    for (int i = 15; i >= 1; --i) v.push_back(std::to_string(i));
    return v;
}

class MessageBoxes : public ::testing::Test {
protected:
    void SetUp() override { res::RegisterAll(); }
};

TEST_F(MessageBoxes, OkLeftAloneAnswersOkAfterFifteenSecondsCountingDown) {
    Watched<COK> box;
    box.SetText("Hello");
    const auto start = testkit::Clock().NowMs();
    EXPECT_EQ(box.DoModal(), IDOK);
    EXPECT_EQ(testkit::Clock().NowMs() - start, 15000u);
    EXPECT_EQ(box.shown, CountdownTexts());
}

TEST_F(MessageBoxes, YesNoLeftAloneAnswersNoAfterFifteenSeconds) {
    Watched<CYESNO> box;
    box.SetText("Install?");
    const auto start = testkit::Clock().NowMs();
    EXPECT_EQ(box.DoModal(), IDCANCEL);
    EXPECT_EQ(testkit::Clock().NowMs() - start, 15000u);
    EXPECT_EQ(box.shown, CountdownTexts());
}

TEST_F(MessageBoxes, InfoLeftAloneAnswersOkAndShowsItsMessageUnderTheTranslatedTitle) {
    Watched<CINFO> box;
    box.SetText("Table is full");
    std::string title, message;
    testkit::Script().Do(res::IDD_INFO, [&](CDialog& d) {
        title = d.GetWindowText();
        message = d.GetDlgItemText(res::IDC_MESSAGE);
    });
    EXPECT_EQ(box.DoModal(), IDOK);
    EXPECT_EQ(title, "Information");
    EXPECT_EQ(message, "Table is full");
    EXPECT_EQ(box.shown, CountdownTexts());
}

TEST_F(MessageBoxes, KeysAndButtonsGiveTheDocumentedResults) {
    struct Case {
        const char* what;
        std::function<void(CDialog&)> act;
        int expected;
    };
    const std::vector<Case> yesNo = {
        {"Enter", [](CDialog& d) { d.PressEnter(); }, IDOK},
        {"Escape", [](CDialog& d) { d.PressEscape(); }, IDCANCEL},
        {"Yes", [](CDialog& d) { d.ClickControl(IDOK); }, IDOK},
        {"No", [](CDialog& d) { d.ClickControl(IDCANCEL); }, IDCANCEL},
    };
    for (const auto& c : yesNo) {
        CYESNO box;
        box.SetText("Question");
        testkit::Script().Do(res::IDD_YESNO, c.act);
        EXPECT_EQ(box.DoModal(), c.expected) << c.what;
    }
    const std::vector<Case> ok = {
        {"Enter", [](CDialog& d) { d.PressEnter(); }, IDOK},
        {"Escape", [](CDialog& d) { d.PressEscape(); }, IDCANCEL},
        {"close box", [](CDialog& d) { d.PressCloseBox(); }, IDCANCEL},
    };
    for (const auto& c : ok) {
        COK box;
        testkit::Script().Do(res::IDD_OK, c.act);
        EXPECT_EQ(box.DoModal(), c.expected) << c.what;
    }
}

TEST_F(MessageBoxes, TheQuestionAndTheMessageStandInTheTitleBar) {
    std::string okTitle, yesNoTitle, yesText, noText;
    testkit::Script().Do(res::IDD_OK, [&](CDialog& d) { okTitle = d.GetWindowText(); d.PressEnter(); });
    testkit::Script().Do(res::IDD_YESNO, [&](CDialog& d) {
        yesNoTitle = d.GetWindowText();
        yesText = d.GetDlgItemText(IDOK);
        noText = d.GetDlgItemText(IDCANCEL);
        d.PressEnter();
    });
    COK ok;
    ok.SetText("Connection lost");
    ok.DoModal();
    CYESNO yn;
    yn.SetText("Leave the table?");
    yn.DoModal();
    EXPECT_EQ(okTitle, "Connection lost");
    EXPECT_EQ(yesNoTitle, "Leave the table?");
    EXPECT_EQ(yesText, "Yes");
    EXPECT_EQ(noText, "No");
}

TEST_F(MessageBoxes, OpeningTheSameBoxAgainCountsDownFromFifteenAgain) {
    Watched<COK> box;
    testkit::Script().Do(res::IDD_OK, [](CDialog& d) { d.PressEnter(); }, 4000);
    EXPECT_EQ(box.DoModal(), IDOK);
    box.shown.clear();
    EXPECT_EQ(box.DoModal(), IDOK);
    EXPECT_EQ(box.shown, CountdownTexts());
}

TEST_F(MessageBoxes, ChipsBoxWaitsForAnAnswerAndShowsTheAmountAsMoney) {
    CYESNOChips box;
    box.SetText("VIP", "Buy 30 days of VIP?", 250.0f);
    std::string title, question, amount, deducted;
    testkit::Script().Do(res::IDD_YESNOCHIPS, [&](CDialog& d) {
        title = d.GetWindowText();
        question = d.GetDlgItemText(res::IDC_MESSAGE);
        amount = d.GetDlgItemText(res::IDC_CHIPS_AMOUNT);
        deducted = d.GetDlgItemText(res::IDC_CHIPS_DEDUCTED);
        d.ClickControl(IDOK);
    }, 60000);
    const auto start = testkit::Clock().NowMs();
    EXPECT_EQ(box.DoModal(), IDOK);
    EXPECT_GE(testkit::Clock().NowMs() - start, 60000u); // no count-down ended it earlier
    EXPECT_EQ(title, "VIP");
    EXPECT_EQ(question, "Buy 30 days of VIP?");
    EXPECT_EQ(amount, "250.00");
    EXPECT_EQ(deducted, "will be deducted from your account.");
}

// The desktop's own box (start-up and picture failures) shows its standard buttons in the
// program's words for them, here Arabic, and answers by the button pressed.
TEST(DesktopMessageBox, StandardButtonsShowTheProgramsTranslations) {
    CMain::SetLanguage("Arabic");
    platform::SetTextTranslator(&CMain::Tr);
    platform::SetMessageBoxBackend(nullptr); // the next test's start puts the double back
    const struct {
        unsigned flags;
        std::vector<std::string> texts; // in the box's order
        int press;                      // index of the button pressed
        int expected;
    } cases[] = {
        {MB_OK, {"موافق"}, 0, IDOK},
        {MB_OKCANCEL | MB_ICONQUESTION, {"موافق", "إلغاء"}, 1, IDCANCEL},
        {MB_YESNO | MB_ICONWARNING, {"نعم", "لا"}, 0, IDYES},
        {MB_YESNO, {"نعم", "لا"}, 1, IDNO},
    };
    for (const auto& c : cases) {
        std::vector<std::string> shown;
        // Posted before the box's loop starts: runs inside it, once the box is up.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            std::vector<QAbstractButton*> buttons;
            for (QMessageBox::StandardButton b :
                 {QMessageBox::Ok, QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel})
                if (QAbstractButton* button = box->button(b)) buttons.push_back(button);
            for (QAbstractButton* button : buttons)
                shown.push_back(button->text().toStdString());
            if (c.press < static_cast<int>(buttons.size()))
                buttons[static_cast<std::size_t>(c.press)]->click();
        });
        EXPECT_EQ(platform::MessageBox(nullptr, "Error Loading cards", "Morvanti Games", c.flags), c.expected)
            << c.flags;
        EXPECT_EQ(shown, c.texts) << c.flags;
    }
    platform::SetTextTranslator(nullptr);
    CMain::SetLanguage("");
}

} // namespace
