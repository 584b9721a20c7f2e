// Dialogs from templates: keyboard rules, radio groups, data exchange, controls and their
// notifications, subclassed and owner-drawn controls, tooltips and dialog units.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/Dialog.h"
#include "platform/TextTranslator.h"
#include "platform/testkit/TestKit.h"

namespace {

constexpr int kStart = 9101;  // like the game start dialogs: no default button
constexpr int kValues = 9102; // a default OK button and one of each control

void RegisterTemplates() {
    using K = ControlKind;
    platform::RegisterDialogTemplate({kStart,
                                      119,
                                      111,
                                      "Belot",
                                      "MS Sans Serif",
                                      8,
                                      dlg::Caption | dlg::SysMenu,
                                      {{1003, K::PushButton, 7, 7, 50, 14, "Local Game", ctl::TabStop},
                                       {1002, K::PushButton, 62, 7, 50, 14, "Online Game", ctl::TabStop},
                                       {1060, K::GroupBox, 7, 26, 105, 52, "Players", 0},
                                       {1010, K::RadioButton, 15, 38, 30, 10, "2", ctl::Group | ctl::TabStop},
                                       {1011, K::RadioButton, 15, 50, 30, 10, "3", 0},
                                       {1012, K::RadioButton, 15, 62, 30, 10, "4", 0},
                                       {1082, K::PushButton, 34, 90, 50, 14, "Exit", ctl::TabStop},
                                       {-1, K::Static, 60, 38, 40, 8, "Length", 0},
                                       {1020, K::RadioButton, 60, 50, 20, 10, "A", ctl::Group},
                                       {1021, K::RadioButton, 80, 50, 20, 10, "B", 0},
                                       {1030, K::PushButton, 60, 62, 20, 10, "x", 0},
                                       {1031, K::RadioButton, 80, 62, 20, 10, "C", 0}}});
    platform::RegisterDialogTemplate(
        {kValues,
         200,
         160,
         "Values",
         "MS Sans Serif",
         8,
         dlg::Caption | dlg::SysMenu,
         {{IDOK, K::PushButton, 140, 7, 50, 14, "OK", ctl::Default | ctl::TabStop},
          {IDCANCEL, K::PushButton, 140, 24, 50, 14, "Cancel", ctl::TabStop},
          {1100, K::Edit, 7, 7, 60, 12, "", ctl::Number | ctl::TabStop},
          {1101, K::Edit, 7, 22, 60, 12, "", ctl::TabStop},
          {1104, K::Edit, 7, 37, 40, 12, "0", ctl::TabStop},
          {1105, K::Spin, 47, 37, 10, 12, "", ctl::AutoBuddy | ctl::SetBuddyInt},
          {1106, K::ComboBox, 7, 52, 60, 60, "", ctl::Sorted | ctl::TabStop},
          {1107, K::ListView, 7, 70, 120, 40, "", ctl::TabStop},
          {1108, K::Slider, 7, 112, 60, 12, "", ctl::TabStop},
          {1109, K::Static, 70, 112, 40, 10, "Label", ctl::Notify},
          {1110, K::Custom, 140, 44, 20, 20, "", ctl::OwnerDraw},
          {1111, K::PushButton, 165, 44, 25, 14, "Draw", ctl::OwnerDraw},
          {1112, K::PushButton, 140, 70, 50, 14, "Hidden", ctl::Hidden},
          {1113, K::PushButton, 140, 88, 50, 14, "Disabled", ctl::Disabled},
          {1114, K::CheckBox, 140, 106, 50, 10, "Check", ctl::TabStop},
          {1115, K::RadioButton, 140, 118, 50, 10, "Radio", ctl::Group | ctl::TabStop},
          {1116, K::Edit, 7, 126, 120, 30, "", ctl::Multiline | ctl::ReadOnly | ctl::VScroll}}});
}

class Dialogs : public ::testing::Test {
protected:
    void SetUp() override { RegisterTemplates(); }
};

struct TestDialog : CDialog {
    explicit TestDialog(int id) : CDialog(id) {}
    std::vector<std::string> events;
    int n = 5;
    std::string s = "abc";
    int radio = -1;
    std::function<bool(TestDialog&)> init;
    std::function<void(TestDialog&, int)> clicked;

    bool OnInitDialog() override {
        bool r = CDialog::OnInitDialog();
        return init ? init(*this) : r;
    }
    void OnClicked(int id) override {
        events.push_back("clicked " + std::to_string(id));
        if (clicked)
            clicked(*this, id);
        else
            CDialog::OnClicked(id);
    }
    void OnOK() override {
        events.push_back("OnOK");
        CDialog::OnOK();
    }
    void OnCancel() override {
        events.push_back("OnCancel");
        CDialog::OnCancel();
    }
    void OnChanged(int id) override { events.push_back("changed " + std::to_string(id)); }
    void OnDrawItem(int id, CDC& dc, const CRect& rc, bool, bool, bool) override {
        events.push_back("draw " + std::to_string(id));
        dc.FillSolidRect(rc, RGB(0, 0, 200));
    }
    void OnDestroy() override { events.push_back("destroy"); }
    void DoDataExchange(CDataExchange* pDX) override {
        if (TemplateId() == kValues) {
            DDX_Text(pDX, 1100, n);
            DDV_MinMaxInt(pDX, n, 1, 10);
            DDX_Text(pDX, 1101, s);
            DDV_MaxChars(pDX, s, 5);
        } else {
            DDX_Radio(pDX, 1010, radio);
        }
    }
    bool Has(const std::string& e) const {
        return std::find(events.begin(), events.end(), e) != events.end();
    }
};

CPoint CenterOf(CDialog& d, int x, int y, int cx, int cy) {
    return d.MapDialogRect(CRect(x, y, x + cx, y + cy)).CenterPoint();
}

TEST_F(Dialogs, EnterPressesTheFocusedPushButtonElseTheDefaultButtonElseOk) {
    struct Case {
        int templ;
        int focus;
        int result;
        const char* clicked;
    };
    for (Case c : {Case{kValues, IDCANCEL, IDCANCEL, "clicked 2"}, Case{kValues, 1101, IDOK, "clicked 1"},
                   Case{kValues, 1114, IDOK, "clicked 1"}, Case{kValues, 1115, IDOK, "clicked 1"},
                   Case{kStart, 1011, IDOK, "clicked 1"}, Case{kStart, 1003, 50, "clicked 1003"}}) {
        TestDialog d(c.templ);
        d.n = 3;
        d.clicked = [](TestDialog& t, int id) {
            if (id == 1003)
                t.EndDialog(50);
            else
                t.CDialog::OnClicked(id);
        };
        testkit::Script().Do(c.templ, [&](CDialog& dlg) {
            dlg.GotoDlgCtrl(c.focus);
            EXPECT_EQ(dlg.GetFocusedControl(), c.focus);
            testkit::SendKey(dlg, VK_RETURN);
        });
        EXPECT_EQ(d.DoModal(), c.result) << c.templ << " focus " << c.focus;
        std::vector<std::string> clicks;
        for (const auto& e : d.events)
            if (e.rfind("clicked", 0) == 0) clicks.push_back(e);
        EXPECT_EQ(clicks, std::vector<std::string>{c.clicked}) << c.templ << " focus " << c.focus;
    }
}

TEST_F(Dialogs, EscapeAndTheCloseBoxCancelUnlessTheCancelButtonIsDisabled) {
    {
        TestDialog d(kValues);
        testkit::Script().Do(kValues, [](CDialog& dlg) { testkit::SendKey(dlg, VK_ESCAPE); });
        EXPECT_EQ(d.DoModal(), IDCANCEL);
        EXPECT_TRUE(d.Has("OnCancel"));
    }
    {
        TestDialog d(kValues);
        testkit::Script().Do(kValues, [](CDialog& dlg) { dlg.PressCloseBox(); });
        EXPECT_EQ(d.DoModal(), IDCANCEL);
    }
    {
        TestDialog d(kValues);
        testkit::Script().Do(kValues, [](CDialog& dlg) {
            dlg.EnableDlgItem(IDCANCEL, false);
            dlg.PressEscape();
            dlg.PressCloseBox();
            EXPECT_TRUE(dlg.IsModalRunning());
            dlg.EndDialog(77);
        });
        EXPECT_EQ(d.DoModal(), 77);
        EXPECT_FALSE(d.Has("OnCancel"));
    }
}

TEST_F(Dialogs, RadioGroupsFollowTemplateOrderAndMayHaveNoneSelected) {
    TestDialog d(kStart);
    ASSERT_TRUE(d.CreateModeless(nullptr));
    EXPECT_EQ(d.radio, -1) << "shown with none selected";
    EXPECT_EQ(d.GetCheckedRadioButton(1010, 1012), 0);

    d.CheckRadioButton(1020, 1021, 1020);
    d.CheckDlgButton(1031, BST_CHECKED);
    ASSERT_TRUE(d.ClickControl(1011));
    EXPECT_EQ(d.GetCheckedRadioButton(1010, 1012), 1011);
    EXPECT_EQ(d.IsDlgButtonChecked(1020), BST_CHECKED) << "another group";
    EXPECT_EQ(d.IsDlgButtonChecked(1031), BST_CHECKED) << "a push button ends a group";
    ASSERT_TRUE(d.ClickControl(1012));
    EXPECT_EQ(d.GetCheckedRadioButton(1010, 1012), 1012);
    ASSERT_TRUE(d.ClickControl(1012));
    EXPECT_EQ(d.IsDlgButtonChecked(1012), BST_CHECKED) << "clicking a checked radio keeps it";
    EXPECT_TRUE(d.UpdateData(true));
    EXPECT_EQ(d.radio, 2);

    d.CheckRadioButton(1010, 1012, 0);
    EXPECT_EQ(d.GetCheckedRadioButton(1010, 1012), 0);
    EXPECT_TRUE(d.UpdateData(true));
    EXPECT_EQ(d.radio, -1);

    d.radio = 0;
    d.UpdateData(false);
    EXPECT_EQ(d.GetCheckedRadioButton(1010, 1012), 1010);
    EXPECT_TRUE(d.Has("clicked 1011"));
    d.DestroyWindow();
}

TEST_F(Dialogs, FailedDataExchangeKeepsTheDialogOpenAndFocusesTheControl) {
    TestDialog d(kValues);
    testkit::Script().Do(kValues, [](CDialog& dlg) {
        struct Step {
            const char* number;
            const char* text;
            const char* message;
            int focus;
        };
        for (Step s : {Step{"42", "ok", "Please enter an integer between 1 and 10.", 1100},
                       Step{"abc", "ok", "Please enter an integer.", 1100},
                       Step{"", "ok", "Please enter an integer.", 1100},
                       Step{" 7 ", "toolong", "Please enter no more than 5 characters.", 1101}}) {
            testkit::Script().messageBoxes.clear();
            dlg.SetDlgItemText(1100, s.number);
            dlg.SetDlgItemText(1101, s.text);
            EXPECT_FALSE(dlg.UpdateData(true));
            dlg.ClickControl(IDOK);
            EXPECT_TRUE(dlg.IsModalRunning()) << s.number;
            ASSERT_EQ(testkit::Script().messageBoxes.size(), 2u);
            EXPECT_EQ(testkit::Script().messageBoxes[0], s.message);
            EXPECT_EQ(dlg.GetFocusedControl(), s.focus);
        }
        dlg.SetDlgItemText(1101, "fine");
        dlg.ClickControl(IDOK);
    });
    EXPECT_EQ(d.DoModal(), IDOK);
    EXPECT_EQ(d.n, 7);
    EXPECT_EQ(d.s, "fine");
}

// The warnings go through the application's translation; a translated text is filled in, never
// used as a printf format (a stray "%s" in a language file stays as it is).
std::string Pseudo(const std::string& english) {
    if (english == "Please enter an integer between %d and %d.") return "Zahl von %d bis %d, nicht %s!";
    if (english == "Please enter an integer.") return "Ganze Zahl bitte.";
    return english;
}

TEST_F(Dialogs, DataExchangeWarningsAreTranslated) {
    platform::SetTextTranslator(&Pseudo);
    TestDialog d(kValues);
    testkit::Script().Do(kValues, [](CDialog& dlg) {
        for (auto [number, message] :
             {std::pair{"42", "Zahl von 1 bis 10, nicht %s!"}, std::pair{"x", "Ganze Zahl bitte."}}) {
            testkit::Script().messageBoxes.clear();
            dlg.SetDlgItemText(1100, number);
            dlg.SetDlgItemText(1101, "ok");
            EXPECT_FALSE(dlg.UpdateData(true));
            ASSERT_FALSE(testkit::Script().messageBoxes.empty());
            EXPECT_EQ(testkit::Script().messageBoxes[0], message);
        }
        dlg.PressEscape();
    });
    d.DoModal();
    platform::SetTextTranslator(nullptr);
}

TEST_F(Dialogs, TheBaseInitShowsTheMembersAndFocusesTheFirstTabStop) {
    TestDialog d(kValues);
    d.n = 4;
    d.s = "hey";
    testkit::Script().Do(kValues, [](CDialog& dlg) {
        EXPECT_EQ(dlg.GetDlgItemText(1100), "4");
        EXPECT_EQ(dlg.GetDlgItemText(1101), "hey");
        EXPECT_EQ(dlg.GetFocusedControl(), IDOK);
        EXPECT_TRUE(dlg.IsWindowVisible());
        dlg.PressEscape();
    });
    EXPECT_EQ(d.DoModal(), IDCANCEL);
    EXPECT_TRUE(d.Has("destroy"));
    EXPECT_FALSE(d.IsWindow());
    EXPECT_EQ(d.GetDlgItem(1100), nullptr);
}

TEST_F(Dialogs, HiddenAndDisabledControlsCannotBeClicked) {
    TestDialog d(kValues);
    ASSERT_TRUE(d.CreateModeless(nullptr));
    EXPECT_FALSE(d.ClickControl(1112));
    EXPECT_FALSE(d.ClickControl(1113));
    d.EnableDlgItem(1113, true);
    EXPECT_TRUE(d.ClickControl(1113));
    EXPECT_TRUE(d.Has("clicked 1113"));
    EXPECT_FALSE(d.Has("clicked 1112"));
    d.DestroyWindow();
}

TEST_F(Dialogs, EditsReportChangesAndTypedKeysReachThem) {
    TestDialog d(kValues);
    ASSERT_TRUE(d.CreateModeless(nullptr));
    d.events.clear();
    d.GotoDlgCtrl(1101);
    d.SetDlgItemText(1101, "");
    testkit::SendKey(d, 'X');
    testkit::SendKey(d, 'Y', acc::Shift);
    EXPECT_EQ(d.GetDlgItemText(1101), "xY");
    EXPECT_TRUE(d.Has("changed 1101"));
    bool ok = false;
    d.SetDlgItemInt(1100, -12);
    EXPECT_EQ(d.GetDlgItemInt(1100, &ok), -12);
    EXPECT_TRUE(ok);
    d.SetDlgItemText(1100, "x");
    d.GetDlgItemInt(1100, &ok);
    EXPECT_FALSE(ok);
    d.DestroyWindow();
}

TEST_F(Dialogs, MultilineEditsKeepLineBreaksAndCountDisplayLines) {
    TestDialog d(kValues);
    ASSERT_TRUE(d.CreateModeless(nullptr));
    auto* edit = d.Item<CEdit>(1116);
    edit->SetWindowText("one\r\ntwo\r\nthree");
    EXPECT_EQ(edit->GetWindowText(), "one\r\ntwo\r\nthree");
    EXPECT_EQ(edit->GetLineCount(), 3);
    EXPECT_EQ(edit->GetLine(1), "two");
    EXPECT_EQ(edit->GetLine(7), "");
    edit->SetSel(0, -1);
    edit->ReplaceSel("x");
    EXPECT_EQ(edit->GetWindowText(), "x");
    d.DestroyWindow();
}

TEST_F(Dialogs, SpinButtonWithAutoBuddyWritesItsPositionIntoTheEdit) {
    TestDialog d(kValues);
    ASSERT_TRUE(d.CreateModeless(nullptr));
    auto* spin = d.Item<CSpinButtonCtrl>(1105);
    spin->SetRange(0, 5);
    spin->SetPos(3);
    EXPECT_EQ(d.GetDlgItemText(1104), "3");
    d.events.clear();
    ASSERT_TRUE(testkit::ClickSpin(d, 1105, true));
    EXPECT_EQ(d.GetDlgItemText(1104), "4");
    EXPECT_TRUE(d.Has("changed 1105"));
    EXPECT_TRUE(d.Has("changed 1104"));
    testkit::ClickSpin(d, 1105, true);
    d.events.clear();
    testkit::ClickSpin(d, 1105, true);
    EXPECT_EQ(d.GetDlgItemText(1104), "5");
    EXPECT_FALSE(d.Has("changed 1105")) << "no change at the top of the range";
    d.SetDlgItemText(1104, "1");
    testkit::ClickSpin(d, 1105, false);
    EXPECT_EQ(spin->GetPos(), 0) << "the position starts from what the user typed";
    d.DestroyWindow();
}

TEST_F(Dialogs, CombosListsAndSlidersChangeSilentlyWhenTheProgramChangesThem) {
    TestDialog d(kValues);
    ASSERT_TRUE(d.CreateModeless(nullptr));
    d.events.clear();
    auto* combo = d.Item<CComboBox>(1106);
    EXPECT_EQ(combo->AddString("pear"), 0);
    EXPECT_EQ(combo->AddString("Apple"), 0);
    EXPECT_EQ(combo->AddString("banana"), 1);
    EXPECT_EQ(combo->GetCurSel(), -1) << "a new list has no selection";
    EXPECT_EQ(combo->FindStringExact(-1, "BANANA"), 1);
    EXPECT_EQ(combo->SelectString(-1, "pe"), 2);
    EXPECT_EQ(d.GetDlgItemText(1106), "pear");
    combo->SetItemData(2, 99);
    EXPECT_EQ(combo->GetItemData(2), 99);
    EXPECT_EQ(combo->DeleteString(2), 2);
    EXPECT_EQ(combo->GetCurSel(), -1) << "deleting the selected item leaves none selected";
    EXPECT_EQ(combo->SetCurSel(7), -1);

    auto* list = d.Item<CListCtrl>(1107);
    list->InsertColumn(0, "Name", LVCFMT_LEFT, 60);
    list->InsertColumn(1, "Score", LVCFMT_RIGHT, 40);
    EXPECT_EQ(list->GetColumnCount(), 2);
    EXPECT_EQ(list->InsertItem(0, "ann"), 0);
    EXPECT_EQ(list->InsertItem(5, "bob"), 1);
    EXPECT_TRUE(list->SetItemText(1, 1, "12"));
    EXPECT_FALSE(list->SetItemText(1, 2, "x"));
    EXPECT_EQ(list->GetItemText(1, 1), "12");
    list->SetSelectedItem(1);
    EXPECT_EQ(list->GetSelectedItem(), 1);
    EXPECT_TRUE(list->DeleteItem(0));
    EXPECT_EQ(list->GetItemText(0, 0), "bob");

    auto* slider = d.Item<CSliderCtrl>(1108);
    slider->SetRange(0, 8);
    slider->SetPos(12);
    EXPECT_EQ(slider->GetPos(), 8);
    EXPECT_TRUE(d.events.empty()) << d.events.front();
    d.DestroyWindow();
}

struct Label : CStatic {
    int downs = 0;
    void OnPaint(CDC& dc) override { dc.FillSolidRect(GetClientRect(), RGB(10, 200, 30)); }
    void OnLButtonDown(unsigned, CPoint) override { ++downs; }
};

TEST_F(Dialogs, ASubclassedControlTakesItsPaintAndMouseAndLetsGoWhenDestroyed) {
    TestDialog d(kValues);
    ASSERT_TRUE(d.CreateModeless(nullptr));
    auto label = std::make_unique<Label>();
    ASSERT_TRUE(label->SubclassDlgItem(1109, &d));
    label->SetOwnerPaint(true);
    EXPECT_EQ(d.GetDlgItem(1109), label.get());
    EXPECT_EQ(testkit::WindowPixel(*label, 2, 2), RGB(10, 200, 30));

    CPoint at = CenterOf(d, 70, 112, 40, 10);
    testkit::ClickAt(d, at);
    EXPECT_EQ(label->downs, 1);
    EXPECT_TRUE(d.Has("clicked 1109"));

    label.reset();
    CControl* back = d.GetDlgItem(1109);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetWindowText(), "Label");
    testkit::ClickAt(d, at);
    testkit::WindowPixel(d, at.x, at.y);
    d.DestroyWindow();
}

constexpr int kQuick = 9103; // one of each control a player clicks in quick succession

// Two quick clicks as the window system delivers them: the second press comes as a double click.
void QuickPair(CDialog& d, CPoint at) {
    using M = testkit::Mouse;
    for (M m : {M::LeftDown, M::LeftUp, M::LeftDoubleClick, M::LeftUp})
        testkit::SendMouse(d, m, at);
}

TEST_F(Dialogs, TheSecondOfTwoQuickPressesIsAClickOnEveryButtonArrowAndSpin) {
    using K = ControlKind;
    platform::RegisterDialogTemplate(
        {kQuick,
         200,
         100,
         "Quick",
         "MS Sans Serif",
         8,
         dlg::Caption | dlg::SysMenu,
         {{1201, K::PushButton, 7, 7, 50, 14, "Push", ctl::TabStop},
          {1202, K::PushButton, 7, 25, 50, 14, "Drawn", ctl::OwnerDraw},
          {1203, K::PushButton, 7, 43, 50, 14, "Notify", ctl::Notify},
          {1204, K::Static, 70, 7, 40, 10, "Link", ctl::Notify},
          {1205, K::Picture, 70, 25, 20, 20, "", ctl::Notify},
          {1206, K::Static, 70, 50, 40, 10, "Own", ctl::Notify},
          {1207, K::Edit, 120, 7, 40, 12, "0", ctl::TabStop},
          {1208, K::Spin, 160, 7, 10, 24, "", ctl::AutoBuddy | ctl::SetBuddyInt}}});
    TestDialog d(kQuick);
    ASSERT_TRUE(d.CreateModeless(nullptr));
    d.ShowWindow(SW_SHOW); // lays out the spin's arrows
    struct Case {
        int id;
        int x, y, cx, cy;
    };
    for (const Case& c : {Case{1201, 7, 7, 50, 14}, Case{1202, 7, 25, 50, 14}, Case{1203, 7, 43, 50, 14},
                          Case{1204, 70, 7, 40, 10}, Case{1205, 70, 25, 20, 20}}) {
        d.events.clear();
        QuickPair(d, CenterOf(d, c.x, c.y, c.cx, c.cy));
        const std::string clicked = "clicked " + std::to_string(c.id);
        EXPECT_EQ(std::count(d.events.begin(), d.events.end(), clicked), 2) << c.id;
    }
    // A control of the program's own that takes the presses itself counts both as well.
    auto own = std::make_unique<Label>();
    ASSERT_TRUE(own->SubclassDlgItem(1206, &d));
    QuickPair(d, CenterOf(d, 70, 50, 40, 10));
    EXPECT_EQ(own->downs, 2);
    // Each arrow of the spin steps twice.
    auto* spin = d.Item<CSpinButtonCtrl>(1208);
    spin->SetRange(0, 10);
    spin->SetPos(5);
    QuickPair(d, CenterOf(d, 160, 7, 10, 6));
    EXPECT_EQ(spin->GetPos(), 7);
    QuickPair(d, CenterOf(d, 160, 25, 10, 6));
    EXPECT_EQ(spin->GetPos(), 5);
    own.reset();
    d.DestroyWindow();
}

TEST_F(Dialogs, OwnerDrawnControlsPaintThroughOnDrawItem) {
    TestDialog d(kValues);
    ASSERT_TRUE(d.CreateModeless(nullptr));
    CPoint custom = CenterOf(d, 140, 44, 20, 20);
    EXPECT_EQ(testkit::WindowPixel(d, custom.x, custom.y), RGB(0, 0, 200));
    EXPECT_TRUE(d.Has("draw 1110"));
    testkit::WindowPixel(d, CenterOf(d, 165, 44, 25, 14).x, CenterOf(d, 165, 44, 25, 14).y);
    EXPECT_TRUE(d.Has("draw 1111"));
    d.DestroyWindow();
}

TEST_F(Dialogs, TooltipsAnswerForControlsAndRectanglesWhileActive) {
    TestDialog d(kValues);
    ASSERT_TRUE(d.CreateModeless(nullptr));
    CToolTipCtrl tips;
    ASSERT_TRUE(tips.Create(&d));
    tips.AddTool(d.GetDlgItem(IDOK), "Press OK");
    tips.AddTool(5, CRect(0, 150, 30, 170), "Corner");
    CPoint ok = CenterOf(d, 140, 7, 50, 14);
    EXPECT_EQ(tips.TextAt(ok), "Press OK");
    EXPECT_EQ(tips.TextAt({3, 155}), "Corner");
    EXPECT_EQ(tips.TextAt({100, 100}), "");
    tips.UpdateTipText("Moved", 5);
    tips.SetToolRect(5, CRect(100, 100, 110, 110));
    EXPECT_EQ(tips.TextAt({105, 105}), "Moved");
    tips.Activate(false);
    EXPECT_EQ(tips.TextAt(ok), "");
    tips.Activate(true);
    tips.DelTool(5);
    EXPECT_EQ(tips.TextAt({105, 105}), "");
    d.DestroyWindow();
}

TEST_F(Dialogs, DialogUnitsFollowTheTemplateFont) {
    CSize small = platform::DialogBaseUnits("MS Sans Serif", 8);
    CSize large = platform::DialogBaseUnits("MS Sans Serif", 10);
    EXPECT_GE(small.cx, 5);
    EXPECT_LE(small.cx, 7);
    EXPECT_GE(small.cy, 12);
    EXPECT_LE(small.cy, 14);
    EXPECT_GT(large.cy, small.cy);
    TestDialog d(kStart);
    EXPECT_EQ(d.MapDialogRect(CRect(0, 0, 4, 8)), CRect(0, 0, small.cx, small.cy));
    ASSERT_TRUE(d.CreateModeless(nullptr));
    CRect client = d.GetClientRect();
    EXPECT_EQ(client, d.MapDialogRect(CRect(0, 0, 119, 111)));
    d.DestroyWindow();
}

TEST_F(Dialogs, ModalRunsWithoutTemplateOrOutsideTheLoopAreRefusedQuietly) {
    TestDialog none(424242);
    EXPECT_EQ(none.DoModal(), -1);
    TestDialog d(kValues);
    d.EndDialog(5); // not running: nothing
    testkit::Script().Press(kValues, IDCANCEL);
    EXPECT_EQ(d.DoModal(), IDCANCEL);
}

TEST_F(Dialogs, ASmallDialogRendersToAPng) {
    testkit::TempDir dir;
    TestDialog d(kStart);
    std::string path = dir.path() + "start.png";
    bool saved = false;
    testkit::Script().Do(kStart, [&](CDialog& dlg) {
        dlg.CheckRadioButton(1010, 1012, 1012);
        saved = testkit::SaveWindowPng(dlg, path);
        dlg.PressEscape();
    });
    d.DoModal();
    ASSERT_TRUE(saved);
    std::ifstream in(path, std::ios::binary);
    std::string head(8, '\0');
    in.read(head.data(), 8);
    EXPECT_EQ(head, std::string("\x89PNG\r\n\x1a\n", 8));
    if (const char* keep = std::getenv("MG_KEEP_SCREENSHOTS")) {
        std::ifstream src(path, std::ios::binary);
        std::ofstream(std::string(keep) + "/start-dialog.png", std::ios::binary) << src.rdbuf();
        TestDialog v(kValues);
        ASSERT_TRUE(v.CreateModeless(nullptr));
        v.Item<CComboBox>(1106)->AddString("Apple");
        v.Item<CComboBox>(1106)->SetCurSel(0);
        auto* list = v.Item<CListCtrl>(1107);
        list->InsertColumn(0, "Name", LVCFMT_LEFT, 70);
        list->InsertColumn(1, "Score", LVCFMT_RIGHT, 50);
        list->InsertItem(0, "Ann");
        list->SetItemText(0, 1, "120");
        list->SetItemColor(0, RGB(200, 0, 0));
        v.Item<CEdit>(1116)->SetWindowText("First line\r\nSecond line");
        v.Item<CSliderCtrl>(1108)->SetPos(40);
        testkit::SaveWindowPng(v, std::string(keep) + "/values-dialog.png");
        v.DestroyWindow();
    }
}

} // namespace
