// A radio group whose buttons each have a picture beside them (the lobby's watchers choice: radio,
// eye picture, radio, eye picture) is still one group.
#include <gtest/gtest.h>

#include "platform/Dialog.h"

namespace {

constexpr int kChoice = 9141;

struct ChoiceDialog : CDialog {
    ChoiceDialog() : CDialog(kChoice) {}
    int choice = 1;
    void DoDataExchange(CDataExchange* pDX) override { DDX_Radio(pDX, 1206, choice); }
};

TEST(RadioPictureGroup, APictureBetweenTwoRadioButtonsKeepsThemOneGroup) {
    using K = ControlKind;
    platform::RegisterDialogTemplate({kChoice,
                                      120,
                                      40,
                                      "Watchers",
                                      "MS Sans Serif",
                                      8,
                                      dlg::Caption,
                                      {{1206, K::RadioButton, 5, 5, 10, 8, "", ctl::Group | ctl::TabStop},
                                       {1317, K::Picture, 15, 6, 10, 5, "", ctl::OwnerDraw},
                                       {1207, K::RadioButton, 40, 5, 10, 8, "", 0},
                                       {1318, K::Picture, 50, 6, 10, 5, "", ctl::OwnerDraw},
                                       {1300, K::PushButton, 5, 20, 30, 12, "x", 0},
                                       {1301, K::RadioButton, 40, 20, 10, 8, "", 0}}});
    ChoiceDialog d;
    ASSERT_TRUE(d.CreateModeless(nullptr));
    // Shown: the second button of the group is the choice.
    EXPECT_EQ(d.IsDlgButtonChecked(1207), BST_CHECKED);
    EXPECT_EQ(d.IsDlgButtonChecked(1206), BST_UNCHECKED);
    ASSERT_TRUE(d.UpdateData(true));
    EXPECT_EQ(d.choice, 1);
    // A click moves the choice within the group; a push button still ends it.
    d.CheckDlgButton(1301, BST_CHECKED);
    ASSERT_TRUE(d.ClickControl(1206));
    EXPECT_EQ(d.IsDlgButtonChecked(1207), BST_UNCHECKED);
    EXPECT_EQ(d.IsDlgButtonChecked(1301), BST_CHECKED);
    ASSERT_TRUE(d.UpdateData(true));
    EXPECT_EQ(d.choice, 0);
    ASSERT_TRUE(d.ClickControl(1207));
    ASSERT_TRUE(d.UpdateData(true));
    EXPECT_EQ(d.choice, 1);
    d.DestroyWindow();
}

} // namespace
