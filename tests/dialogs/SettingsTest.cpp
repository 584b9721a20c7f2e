// The settings dialogs: the card-set config files, the Cards dialog's lists and back pictures, the
// speed ranges, and what the Screen, Sound and Player names dialogs store.
#include <gtest/gtest.h>

#include <string>

#include "app/Main.h"
#include "dialogs/DlgEkran.h"
#include "dialogs/DlgKarti.h"
#include "dialogs/DlgPlayerNames.h"
#include "dialogs/DlgSkorost.h"
#include "dialogs/DlgStatistika.h"
#include "dialogs/DlgZvuk.h"
#include "platform/Profile.h"
#include "platform/System.h"
#include "platform/testkit/TestKit.h"
#include "res/Resources.h"

namespace {

int Int(const char* key, int def = -999) { return platform::GetProfileInt("Options", key, def); }
std::string Str(const std::string& key) { return platform::GetProfileString("Options", key, "<none>"); }

class SettingsDialogs : public ::testing::Test {
protected:
    void SetUp() override { res::RegisterAll(); }
    testkit::TempSettings settings;
};

// A program folder of its own, with card sets written by the test.
class CardsDialog : public SettingsDialogs {
protected:
    void SetUp() override {
        SettingsDialogs::SetUp();
        m_previous = platform::ProgramFolder();
        platform::SetProgramFolder(m_dir.path());
    }
    void TearDown() override { platform::SetProgramFolder(m_previous); }
    void Set(const std::string& folder, const std::string& config) { m_dir.Write("files/cards/" + folder + "/config", config); }
    testkit::TempDir m_dir;
    std::string m_previous;
};

TEST(CardSetConfig, ReadsNameCountAndLabelsByTheirLineRules) {
    const struct {
        const char* text;
        const char* name;
        int count;
        const char* label1;
        const char* label5;
    } cases[] = {
        {"", "Undefined", 1, "Undefined", "Undefined"},
        {"cards-name=Classic\ncards-count=5\ncard1=Red\ncard5=Blue\n", "Classic", 5, "Red", "Blue"},
        {"cards-name=Old\r\ncards-name=New\r\n", "New", 1, "Undefined", "Undefined"}, // the last line counts
        {"\n\n   cards-name=Spaced\n\t card1=Lead\n", "Spaced", 1, "Lead", "Undefined"},
        {"cards-count=12\n", "Undefined", 8, "Undefined", "Undefined"},     // eight places, no more
        {"cards-count=-3\n", "Undefined", 0, "Undefined", "Undefined"},
        {"cards-count=abc\n", "Undefined", 0, "Undefined", "Undefined"},     // no digits give 0
        {"cards-count=99999999999999999999\n", "Undefined", 8, "Undefined", "Undefined"},
        {"cards-count=3 backs\n", "Undefined", 3, "Undefined", "Undefined"}, // its leading digits
        {"card9=Nine\ncard0=Zero\nunknown=1\n", "Undefined", 1, "Undefined", "Undefined"},
    };
    for (const auto& c : cases) {
        const CardSetConfig config = ParseCardSetConfig(c.text);
        EXPECT_EQ(config.name, c.name) << c.text;
        EXPECT_EQ(config.count, c.count) << c.text;
        EXPECT_EQ(config.label[1], c.label1) << c.text;
        EXPECT_EQ(config.label[5], c.label5) << c.text;
    }
    // A line above 4095 characters is read as several lines: a key after the cut still counts.
    const CardSetConfig longLine = ParseCardSetConfig(std::string(4095, 'x') + "cards-name=Cut\n");
    EXPECT_EQ(longLine.name, "Cut");
}

TEST_F(CardsDialog, ListsTheSetsWithConfigsAndSelectsTheOneInUseByPosition) {
    Set("cards_1", "cards-name=Classic Large\n");
    Set("cards_3", "cards-name=Classic\n");
    m_dir.Write("files/cards/cards_2/1.gif", "no config here");
    Set("cards_50", "cards-name=Beyond\n");
    Set("back_2", "cards-name=Blue\ncards-count=2\n");
    CDlgKarti dlg;
    dlg.m_strFaceSet = "cards_3";
    dlg.m_strBackSet = "back_2";
    dlg.m_nBackPicture = 1;
    int faceCount = 0, faceSel = -1, backSel = -1;
    std::string faceText;
    testkit::Script().Do(karti::IDD, [&](CDialog& d) {
        auto* face = d.Item<CComboBox>(karti::IDC_FACE_LIST);
        faceCount = face->GetCount();
        faceSel = face->GetCurSel();
        faceText = faceSel >= 0 ? face->GetLBText(faceSel) : "";
        backSel = d.Item<CComboBox>(karti::IDC_BACK_LIST)->GetCurSel();
        d.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(faceCount, 2);
    EXPECT_EQ(faceSel, 1); // "Classic", not the earlier "Classic Large" that begins with it
    EXPECT_EQ(faceText, "Classic");
    EXPECT_EQ(dlg.m_strFaceSets[2], "cards_3");
    EXPECT_EQ(backSel, 0);
}

TEST_F(CardsDialog, PlacesEveryBackWithinEightAndPicksOneByClick) {
    Set("cards_1", "cards-name=Faces\n");
    Set("back_1", "cards-name=Many\ncards-count=40\ncard5=Fifth\n");
    Set("back_2", "cards-name=Five\ncards-count=5\n");
    CDlgKarti dlg;
    dlg.m_strFaceSet = "cards_1";
    dlg.m_strBackSet = "back_1";
    dlg.m_nBackPicture = 99; // from a hand-edited setting
    std::string label5;
    CPoint fifth, eighth;
    testkit::Script().Do(karti::IDD, [&](CDialog& d) {
        auto& k = static_cast<CDlgKarti&>(d);
        CMemoryDC dc(400, 500);
        k.DrawPreviews(&dc);
        label5 = k.GetDlgItemText(karti::IDC_BACK_LABEL_1 + 4);
        fifth = k.m_ptBackPos[5];
        eighth = k.m_ptBackPos[8];
        // Press on picture 6, release elsewhere: it stays chosen and drawn at full size.
        k.OnLButtonDown(0, CPoint(fifth.x + 86 + 10, fifth.y + 10));
        EXPECT_EQ(k.m_nPressed, 6);
        k.OnLButtonUp(0, CPoint(5, 5));
        EXPECT_EQ(k.m_nPressed, 0);
        // Another back set makes picture 1 the chosen one.
        auto* back = k.Item<CComboBox>(karti::IDC_BACK_LIST);
        back->SetCurSel(1);
        k.OnChanged(karti::IDC_BACK_LIST);
        EXPECT_EQ(k.m_strBackSet, "back_2");
        EXPECT_EQ(k.m_nBackPicture, 1);
        k.DrawPreviews(&dc);
        EXPECT_EQ(k.m_ptBackPos[5], CPoint(20, 335));
        EXPECT_EQ(k.m_ptBackPos[6], CPoint(-1000, -1000));
        k.OnLButtonDown(0, CPoint(20 + 86 + 5, 202 + 5));
        d.ClickControl(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(label5, "Fifth");
    EXPECT_EQ(fifth, CPoint(20, 335));
    EXPECT_EQ(eighth, CPoint(278, 335));
    EXPECT_EQ(dlg.m_nBackPicture, 2);
    EXPECT_EQ(Str("grabnew"), "<none>"); // the dialog itself stores nothing
}

TEST_F(SettingsDialogs, CardsDialogScreenshotShowsTheSampleCards) {
    CDlgKarti dlg;
    dlg.m_strFaceSet = "cards_1";
    dlg.m_strBackSet = "back_1";
    dlg.m_nBackPicture = 2;
    bool saved = false;
    COLORREF sample = 0, frame = 0, background = 0;
    testkit::Script().Do(karti::IDD, [&](CDialog& d) {
        saved = testkit::SaveWindowPng(d, "/tmp/mg_cards_dialog.png");
        sample = testkit::WindowPixel(d, 20 + 28, 45 + 40);
        frame = testkit::WindowPixel(d, 20 + 86 - 4, 202 + 40);
        background = testkit::WindowPixel(d, 3, 3);
        d.EndDialog(IDCANCEL);
    });
    dlg.DoModal();
    EXPECT_TRUE(saved);
    EXPECT_NE(sample, background); // the ace of the face set is drawn there
    EXPECT_LT(GetRValue(frame) + GetGValue(frame), 20); // the dark blue frame of the chosen back
    EXPECT_GT(GetBValue(frame), 80);
}

TEST(SpeedSettings, StoredValuesClampToTheirRanges) {
    const struct {
        int index;
        int stored; // -1: absent
        int expected;
    } cases[] = {
        {0, -1, 80}, {0, 300, 200}, {0, 3, 15}, {0, 120, 120},
        {1, -1, 10}, {1, 70, 50}, {1, 0, 10},
        {2, -1, 10}, {2, -5, 10},
        {3, -1, 15}, {3, 3, 5}, {3, 2147483647, 50},
    };
    for (const auto& c : cases) {
        testkit::TempSettings fresh;
        if (c.stored != -1) platform::WriteProfileInt("Options", kSpeedSettings[c.index].key, c.stored);
        EXPECT_EQ(ReadSpeed(c.index), c.expected) << c.index << " " << c.stored;
    }
}

TEST_F(SettingsDialogs, SpeedShowsStoredValuesAndSaveReportsAndClampsEachEntry) {
    platform::WriteProfileInt("Options", "Speed[2]", 70);
    platform::WriteProfileInt("Options", "Speed[1]", 15);
    CDlgSkorost dlg;
    std::string shownBidding, label;
    testkit::Script().Do(skorost::IDD, [&](CDialog& d) {
        shownBidding = d.GetDlgItemText(skorost::IDC_BIDDING);
        label = d.GetDlgItemText(skorost::IDC_LIMIT);
        d.SetDlgItemText(skorost::IDC_ANIMATION, "300");
        d.SetDlgItemText(skorost::IDC_RELEASE, "abc"); // keeps its earlier value
        d.SetDlgItemText(skorost::IDC_GATHERING, "3");
        d.ClickControl(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(shownBidding, "70");
    EXPECT_EQ(label, "Min.");
    EXPECT_EQ(Int("Speed[1]"), 200);
    EXPECT_EQ(Int("Speed[2]"), 50);
    EXPECT_EQ(Int("Speed[3]"), 10);
    EXPECT_EQ(Int("Speed[4]"), 5);
    EXPECT_EQ(dlg.m_nAnimation, 200);
    const auto& boxes = testkit::Script().messageBoxes;
    ASSERT_EQ(boxes.size(), 4u);
    EXPECT_EQ(boxes[0], "Please enter an integer between 15 and 200.");
    EXPECT_EQ(boxes[1], "Please enter an integer between 10 and 50.");
    EXPECT_EQ(boxes[2], "Please enter an integer.");
    EXPECT_EQ(boxes[3], "Please enter an integer between 5 and 50.");
}

TEST_F(SettingsDialogs, SpeedLabelFollowsTheAnimationSpinner) {
    platform::WriteProfileInt("Options", "Speed[1]", 16);
    CDlgSkorost dlg;
    std::string atOpen, down, up;
    testkit::Script().Do(skorost::IDD, [&](CDialog& d) {
        atOpen = d.GetDlgItemText(skorost::IDC_LIMIT);
        testkit::ClickSpin(d, skorost::IDC_ANIMATION_SPIN, false);
        down = d.GetDlgItemText(skorost::IDC_LIMIT);
        testkit::ClickSpin(d, skorost::IDC_ANIMATION_SPIN, true);
        up = d.GetDlgItemText(skorost::IDC_LIMIT);
        d.PressEscape();
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(atOpen, "");
    EXPECT_EQ(down, "Min.");
    EXPECT_EQ(up, "");
    EXPECT_EQ(Int("Speed[1]"), 16); // cancel stores nothing
}

TEST(ScreenSettings, SizeChoiceAndTableSetFromStoredValues) {
    const struct {
        int ekran, width, choice;
    } sizes[] = {{0, 1280, 1}, {0, 1024, 1}, {0, 1023, 0}, {1, 1280, 0}, {2, 800, 1}, {7, 1280, 0}, {-1, 1280, 0}};
    for (const auto& c : sizes) EXPECT_EQ(ScreenSizeChoice(c.ekran, c.width), c.choice) << c.ekran << " " << c.width;

    auto onlyFive = [](int n) { return n == 1 || n == 5; };
    bool (*exists)(int) = +onlyFive;
    const struct {
        const char* stored;
        const char* shown;
    } sets[] = {{"default", "default"}, {"5", "5"}, {"1", "1"}, {"6", "1"},    {"18", "1"},
                {"05", "1"},            {"", "1"},  {"../../etc/x", "1"},     {"5x", "1"}, {"-5", "1"}};
    for (const auto& c : sets) EXPECT_EQ(ValidTableSet(c.stored, exists), c.shown) << c.stored;
}

TEST_F(SettingsDialogs, ScreenSaveStoresSizeColoursAndSkin) {
    testkit::Facts().screenW = 1280;
    platform::WriteProfileInt("Options", "R[2]", 300); // out of range in the settings
    platform::WriteProfileString("Options", "skin", "default");
    CDlgEkran dlg;
    int sliderRed = -1;
    std::string redValue, frameGreen;
    bool colorEnabled = false;
    testkit::Script().Do(ekran::IDD, [&](CDialog& d) {
        sliderRed = d.Item<CSliderCtrl>(ekran::IDC_RED)->GetPos();
        redValue = d.GetDlgItemText(ekran::IDC_RED_VALUE);
        colorEnabled = d.GetDlgItem(ekran::IDC_RED)->IsWindowEnabled();
        d.ClickControl(ekran::IDC_TARGET_FRAME);
        frameGreen = d.GetDlgItemText(ekran::IDC_GREEN_VALUE);
        d.ClickControl(ekran::IDC_SIZE_800);
        d.ClickControl(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(sliderRed, 255);
    EXPECT_EQ(redValue, "255");
    EXPECT_TRUE(colorEnabled);
    EXPECT_EQ(frameGreen, "70");
    EXPECT_EQ(dlg.m_nScreenSize, 0);
    EXPECT_EQ(Int("ekran"), 1);
    const struct {
        const char* key;
        int value;
    } colours[] = {{"R[0]", 129}, {"G[0]", 70}, {"B[0]", 10}, {"R[1]", 110}, {"G[1]", 100},
                   {"B[1]", 14},  {"R[2]", 255}, {"G[2]", 128}, {"B[2]", 0}};
    for (const auto& c : colours) EXPECT_EQ(Int(c.key), c.value) << c.key;
    EXPECT_EQ(Str("skin"), "default");
}

TEST_F(SettingsDialogs, ScreenWithAMissingTablePictureFallsBackToTableOne) {
    testkit::Facts().screenW = 1280;
    platform::WriteProfileString("Options", "skin", "17"); // no such picture
    CDlgEkran dlg;
    bool colorEnabled = true, table17Shown = true;
    testkit::Script().Do(ekran::IDD, [&](CDialog& d) {
        colorEnabled = d.GetDlgItem(ekran::IDC_RED)->IsWindowEnabled();
        table17Shown = d.GetDlgItem(ekran::kTableSetIds[17])->IsWindowVisible();
        d.ClickControl(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_FALSE(colorEnabled);
    EXPECT_FALSE(table17Shown);
    EXPECT_EQ(dlg.m_nTableSet, 1);
    EXPECT_EQ(Str("skin"), "1");
    EXPECT_EQ(Int("ekran"), 2); // the automatic size on a wide screen
}

TEST_F(SettingsDialogs, SoundSaveStoresTheSwitchAndNoStereo) {
    const struct {
        int stored; // -1: absent
        bool click;
        int sound;
    } cases[] = {{-1, false, 1}, {-1, true, 0}, {0, true, 1}, {5, false, 0}};
    for (const auto& c : cases) {
        testkit::TempSettings fresh;
        if (c.stored != -1) platform::WriteProfileInt("Options", "zvuk[0]", c.stored);
        CDlgZvuk dlg;
        bool onIcon = false, offIcon = false;
        testkit::Script().Do(zvuk::IDD, [&](CDialog& d) {
            if (c.click) d.ClickControl(zvuk::IDC_SOUND);
            onIcon = d.GetDlgItem(zvuk::IDC_ICON_ON)->IsWindowVisible();
            offIcon = d.GetDlgItem(zvuk::IDC_ICON_OFF)->IsWindowVisible();
            EXPECT_FALSE(d.GetDlgItem(zvuk::IDC_STEREO)->IsWindowVisible());
            d.ClickControl(IDOK);
        });
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(onIcon, c.sound == 1) << c.stored << c.click;
        EXPECT_EQ(offIcon, c.sound == 0);
        EXPECT_EQ(Int("zvuk[0]"), c.sound);
        EXPECT_EQ(Int("stereo"), 0);
        EXPECT_EQ(dlg.m_nSound, c.sound);
    }
}

TEST(PlayerNames, DefaultNameIsTheUserThenTheComputerThenPlayer1) {
    const struct {
        const char* user;
        const char* computer;
        const char* name;
    } cases[] = {{"alice", "box", "alice"}, {"", "box", "box"}, {"", "", "Player1"}, {"averyveryverylongname", "", "averyveryverylongname"}};
    for (const auto& c : cases) {
        testkit::Facts().user = c.user;
        testkit::Facts().computer = c.computer;
        EXPECT_EQ(CDlgPlayerNames::GetDefaultPlayerName(), c.name);
    }
}

TEST_F(SettingsDialogs, PlayerNamesSaveStoresAllTenRowsWithAlternatingVoices) {
    testkit::Facts().user = "alice";
    CDlgPlayerNames dlg;
    dlg.m_nRows = 4;
    bool row5Shown = true, row4Shown = false;
    testkit::Script().Do(playernames::IDD, [&](CDialog& d) {
        row5Shown = d.GetDlgItem(playernames::kRowIds[4].edit)->IsWindowVisible();
        row4Shown = d.GetDlgItem(playernames::kRowIds[3].edit)->IsWindowVisible();
        d.SetDlgItemText(playernames::kRowIds[1].edit, "Bob");
        d.ClickControl(playernames::kRowIds[0].woman);
        d.ClickControl(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_FALSE(row5Shown);
    EXPECT_TRUE(row4Shown);
    EXPECT_EQ(Str("Name[1]"), "alice");
    EXPECT_EQ(Str("Name[2]"), "Bob");
    EXPECT_EQ(Int("pl1s"), 1);
    for (int row = 3; row <= 10; ++row) {
        EXPECT_EQ(Str(PlayerNameKey(row)), "Computer" + std::to_string(row));
        EXPECT_EQ(Int(PlayerVoiceKey(row).c_str()), row % 2 == 0 ? 1 : 0) << row;
    }
    EXPECT_EQ(dlg.m_strName[1], "Bob");
}

TEST_F(SettingsDialogs, PlayerNamesValidateOnlyTheRowsShown) {
    platform::WriteProfileString("Options", "Name[7]", "AVeryLongHiddenName"); // hidden with two rows
    CDlgPlayerNames dlg;
    dlg.m_nRows = 2;
    testkit::Script().Do(playernames::IDD, [&](CDialog& d) { d.ClickControl(IDOK); });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(testkit::Script().messageBoxes.empty());
    EXPECT_EQ(Str("Name[7]"), "AVeryLongHiddenName");

    // A shown row over the limit keeps the dialog open and stores nothing.
    platform::WriteProfileString("Options", "Name[2]", "ElevenChars");
    platform::WriteProfileString("Options", "Name[7]", "");
    bool stillOpen = false;
    testkit::Script().Do(playernames::IDD, [&](CDialog& d) {
        d.ClickControl(IDOK);
        stillOpen = d.IsModalRunning();
        d.PressEscape();
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(stillOpen);
    ASSERT_EQ(testkit::Script().messageBoxes.size(), 1u);
    EXPECT_EQ(testkit::Script().messageBoxes[0], "Please enter no more than 10 characters.");
    EXPECT_EQ(Str("Name[7]"), "");
}

TEST(SettingsDialogsOfCMain, EveryCMainCarriesItsSixDialogsWithoutWindows) {
    CMain main;
    ASSERT_TRUE(main.m_DlgEkran && main.m_DlgKarti && main.m_DlgPlayerNames && main.m_DlgSkorost &&
                main.m_DlgStatistika && main.m_DlgZvuk);
    EXPECT_FALSE(main.m_DlgEkran->IsWindow());
    EXPECT_FALSE(main.m_DlgStatistika->IsWindow());
    EXPECT_EQ(main.m_DlgKarti->TemplateId(), karti::IDD);
}

} // namespace
