// The shared base's own services: construction from the settings, player records and name lists,
// message queues, seat details, server settings, the machine identifier, text tests, pens, picture
// and voice sets, movement and random numbers.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/Main.h"
#include "app/Random.h"
#include "platform/Profile.h"
#include "platform/System.h"
#include "platform/testkit/TestKit.h"

namespace {

void SetInt(const std::string& key, int value) { platform::WriteProfileInt("Options", key, value); }
void SetText(const std::string& key, const std::string& value) { platform::WriteProfileString("Options", key, value); }

// Points the program folder (and the current language) somewhere for one test.
class ProgramFolderScope {
public:
    explicit ProgramFolderScope(const std::string& folder) : m_language(CMain::GetLanguage()) {
        platform::SetProgramFolder(folder);
    }
    ~ProgramFolderScope() {
        platform::SetProgramFolder("");
        CMain::SetLanguage(m_language);
    }

private:
    std::string m_language;
};

std::array<std::string, 16> Record(const std::string& name, const std::string& language = "German",
                                   const std::string& build = "482", const std::string& account = "NOVIP",
                                   const std::string& amount = "12.5") {
    std::array<std::string, 16> f;
    f[0] = name;
    f[4] = language;
    f[8] = build;
    f[12] = account;
    f[15] = amount;
    return f;
}

// ---- construction ---------------------------------------------------------------------------------

TEST(MainInit, AbsentSettingsGiveTheDefaults) {
    auto m = std::make_unique<CMain>();
    EXPECT_EQ(m->m_SoundOn, 1);
    EXPECT_EQ(m->m_ShowPictures, 1);
    EXPECT_EQ(m->m_ShowRating, 1);
    EXPECT_EQ(m->m_AnimationStep, 80);
    EXPECT_FALSE(m->m_AutoRelease);
    EXPECT_FALSE(m->m_AutoDiceThrow);
    EXPECT_EQ(m->m_Red[2], 0);
    EXPECT_EQ(m->m_Green[2], 128);
    EXPECT_EQ(m->m_Blue[2], 0);
    EXPECT_EQ(m->m_TurnCountdown, 30);
    EXPECT_EQ(m->m_TurnLimit, 30);
    EXPECT_EQ(m->m_Title2, CMain::Tr("Title2"));
    EXPECT_EQ(m->m_ExtraTimeRect, CRect(676, 478, 700, 498));
    EXPECT_EQ(m->m_TimeoutLimit, 3);
    EXPECT_EQ(m->m_CardWidth, 57);
    EXPECT_EQ(m->m_CardHeight, 80);
    for (int s = 1; s < kSeatSlots; ++s) {
        EXPECT_EQ(m->m_InfoSex[s], -1) << s;
        EXPECT_FALSE(m->m_ShowInfo[s]) << s;
    }
    EXPECT_EQ(m->m_EmoticonCount, 75);
    EXPECT_EQ(m->m_EmoticonCode[0], ":)");
    EXPECT_EQ(m->m_EmoticonCode[42], "(:[");
    EXPECT_EQ(m->m_EmoticonCode[74], ":x");
    EXPECT_EQ(m->m_ExtraTimeBitmap.m_Width, 20);
    EXPECT_EQ(m->m_ExtraTimeBitmap.m_Height, 20);
    EXPECT_EQ(m->m_FramePicture.m_File, "files/frame.gif");
    EXPECT_EQ(m->m_Pen[6].color, RGB(255, 255, 255));
    EXPECT_EQ(m->m_Pen[7].color, RGB(64, 64, 64));
    EXPECT_EQ(m->m_Brush[7].color, RGB(255, 255, 225));
}

TEST(MainInit, ReadsTheSettingsAtEveryConstruction) {
    SetInt("zvuk[0]", 0);
    SetInt("show_rating", 0);
    SetInt("Speed[1]", 120);
    SetInt("automatic_release", 1);
    SetInt("automatic_td", 2); // only 1 switches it on
    SetInt("G[2]", 90);
    SetText("title2", "My table");
    auto m = std::make_unique<CMain>();
    EXPECT_EQ(m->m_SoundOn, 0);
    EXPECT_EQ(m->m_ShowRating, 0);
    EXPECT_EQ(m->m_AnimationStep, 120);
    EXPECT_TRUE(m->m_AutoRelease);
    EXPECT_FALSE(m->m_AutoDiceThrow);
    EXPECT_EQ(m->m_Green[2], 90);
    EXPECT_EQ(m->m_Title2, CMain::Tr("My table"));
    SetInt("Speed[1]", 40);
    EXPECT_EQ(std::make_unique<CMain>()->m_AnimationStep, 40);
}

TEST(MainInit, VoicesFollowTheInstalledVoiceSets) {
    struct Case {
        bool first, second;
        int sets;
        std::array<int, 10> voices;
    };
    // pl1s is set to 1 below; the others keep their defaults.
    const std::array<int, 10> fromSettings{1, 1, 0, 1, 1, 0, 0, 1, 0, 1};
    const Case cases[] = {
        {false, false, -1, fromSettings},
        {true, false, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {false, true, 1, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {true, true, 2, fromSettings},
    };
    for (const auto& c : cases) {
        testkit::TempDir dir;
        ProgramFolderScope scope(dir.path());
        if (c.first) dir.Write("Sound/English/1.wav", "RIFF");
        if (c.second) dir.Write("Sound/English/101.wav", "RIFF");
        CMain::SetLanguage("English");
        SetInt("pl1s", 1);
        EXPECT_EQ(CMain::GetVoiceSets(), c.sets);
        auto m = std::make_unique<CMain>();
        for (int s = 1; s <= 10; ++s) EXPECT_EQ(m->m_Voice[s], c.voices[s - 1]) << c.sets << " seat " << s;
    }
}

TEST(MainInit, BuildingAnObjectDoesNotReseedTheRandomNumbers) {
    rnd::Seed(7);
    std::vector<int> plain;
    for (int i = 0; i < 8; ++i) plain.push_back(rnd::Below(1000));
    rnd::Seed(7);
    std::vector<int> withObjects;
    for (int i = 0; i < 8; ++i) {
        auto m = std::make_unique<CMain>();
        withObjects.push_back(m->Random(1000));
    }
    EXPECT_EQ(plain, withObjects);
}

// ---- name lists, records, picture addresses -------------------------------------------------------------

TEST(NameLists, IgnoreListCountsFreeSlotsFriendsListDoesNot) {
    auto m = std::make_unique<CMain>();
    EXPECT_TRUE(m->IsIgnored(""));
    EXPECT_FALSE(m->IsFriend(""));
    m->m_IgnoreList.name[5] = "Spammer";
    m->m_FriendsList.name[7] = "Bob";
    EXPECT_TRUE(m->IsIgnored("sPAMMER"));
    EXPECT_FALSE(m->IsIgnored("Spam"));
    EXPECT_TRUE(m->IsFriend("BOB"));
    EXPECT_FALSE(m->IsFriend("Bobby"));
    for (auto& n : m->m_IgnoreList.name) n = "x";
    EXPECT_FALSE(m->IsIgnored(""));
}

TEST(PlayerRecords, LookupsByExactNameWithDefaultsForStrangers) {
    auto m = std::make_unique<CMain>();
    m->SetPlayerRecord(Record("Ann"));
    m->SetPlayerRecord(Record("Ann", "French", "490", "GUEST", "3.25"));
    m->SetPlayerRecord(Record("ann", "Dutch"));
    EXPECT_EQ(m->m_PlayerRecord.size(), 2u);
    EXPECT_EQ(m->GetPlayerLanguage("Ann"), "French");
    EXPECT_EQ(m->GetPlayerLanguage("ann"), "Dutch");
    EXPECT_EQ(m->GetPlayerAccountType("Ann"), "GUEST");
    EXPECT_EQ(m->GetPlayerNumberField("Ann"), 490);
    EXPECT_FLOAT_EQ(m->GetPlayerAmount("Ann"), 3.25f);

    EXPECT_EQ(m->GetPlayerAccountType("Nobody"), "VIP");
    EXPECT_EQ(m->GetPlayerLanguage("Nobody"), CMain::GetLanguage());
    EXPECT_EQ(m->GetPlayerNumberField("Nobody"), 0);
    EXPECT_EQ(m->GetPlayerAmount("Nobody"), 0.0f);

    m->SetPlayerRecord(Record("")); // nameless: nothing to key it by
    EXPECT_EQ(m->m_PlayerRecord.size(), 2u);
}

TEST(PlayerRecords, NumbersFromTheServerAreParsedWithBounds) {
    struct Case {
        const char* build;
        int number;
        const char* amount;
        float value;
    };
    const Case cases[] = {
        {"482abc", 482, "12.5 chips", 12.5f},  {"", 0, "", 0.0f},
        {"junk", 0, "junk", 0.0f},              {"99999999999999999999", 0, "1e999", 1.0f},
        {" -7", -7, "-2.5", -2.5f},             {"+12", 12, "9e40", 9.0f},
    };
    auto m = std::make_unique<CMain>();
    for (const auto& c : cases) {
        m->SetPlayerRecord(Record("P", "English", c.build, "VIP", c.amount));
        EXPECT_EQ(m->GetPlayerNumberField("P"), c.number) << c.build;
        EXPECT_FLOAT_EQ(m->GetPlayerAmount("P"), c.value) << c.amount;
    }
    m->SetPlayerRecord(Record("P", "English", "1", "VIP", std::string(400, '9')));
    EXPECT_EQ(m->GetPlayerAmount("P"), 0.0f); // beyond a float
}

TEST(PlayerRecords, AFullCacheEvictsTheOldestNameThatIsNeitherSeatedNorLoggedIn) {
    auto m = std::make_unique<CMain>();
    m->m_PlayerCount = 2;
    m->m_Name[2] = "p0";
    CMain::SetLoggedInUser("p1");
    for (int i = 0; i < 1000; ++i) m->SetPlayerRecord(Record("p" + std::to_string(i)));
    m->SetPlayerRecord(Record("newcomer"));
    m->SetPlayerRecord(Record("p5", "Greek")); // a refreshed record counts as new
    m->SetPlayerRecord(Record("late"));
    CMain::SetLoggedInUser("");
    EXPECT_EQ(m->m_PlayerRecord.size(), 1000u);
    EXPECT_EQ(m->GetPlayerAccountType("newcomer"), "NOVIP");
    EXPECT_EQ(m->GetPlayerAccountType("late"), "NOVIP");
    EXPECT_EQ(m->GetPlayerAccountType("p0"), "NOVIP"); // seated
    EXPECT_EQ(m->GetPlayerAccountType("p1"), "NOVIP"); // logged in
    EXPECT_EQ(m->GetPlayerAccountType("p2"), "VIP");   // oldest free name: gone
    EXPECT_EQ(m->GetPlayerAccountType("p3"), "VIP");
    EXPECT_EQ(m->GetPlayerLanguage("p5"), "Greek");
    EXPECT_EQ(m->GetPlayerAccountType("p4"), "NOVIP");
}

TEST(PictureAddresses, TheFirstAddressOfANameStays) {
    auto m = std::make_unique<CMain>();
    m->SetPictureAddress("Ann", "http://a/1.gif");
    m->SetPictureAddress("ANN", "http://a/2.gif");
    EXPECT_TRUE(m->HasPictureName("aNN"));
    EXPECT_EQ(m->GetPictureAddress("Ann"), "http://a/1.gif");
    EXPECT_EQ(m->GetPictureAddress("ANN"), "-");
    EXPECT_EQ(m->GetPictureAddress("Bob"), "-");
    EXPECT_FALSE(m->HasPictureName(""));
    m->SetPictureAddress("", "http://a/3.gif");
    EXPECT_EQ(m->m_PictureAddress.size(), 1u);
}

TEST(PictureAddresses, AFullTableEvictsTheOldestUnprotectedName) {
    auto m = std::make_unique<CMain>();
    m->m_PlayerCount = 1;
    m->m_Name[1] = "n0";
    for (int i = 0; i < 1000; ++i) m->SetPictureAddress("n" + std::to_string(i), "a" + std::to_string(i));
    m->SetPictureAddress("extra", "x");
    EXPECT_EQ(m->m_PictureAddress.size(), 1000u);
    EXPECT_EQ(m->GetPictureAddress("extra"), "x");
    EXPECT_EQ(m->GetPictureAddress("n0"), "a0");
    EXPECT_EQ(m->GetPictureAddress("n1"), "-");
    EXPECT_EQ(m->GetPictureAddress("n2"), "a2");
}

// ---- seat details ------------------------------------------------------------------------------------

TEST(SeatDetails, PlayerInfoFillsTheSeatsOfTheName) {
    auto m = std::make_unique<CMain>();
    m->m_PlayerCount = 3;
    m->m_Name[2] = "Eve";
    m->m_Name[3] = "Max";
    m->m_Voice[2] = 0;
    m->SetSeatPlayerInfo("Eve", "Eve S.", "BG", "Sofia", "Bulgarian", "2", "30", "hi", "482", "http://p/e.gif", "100");
    EXPECT_EQ(m->m_InfoName[2], "Eve S.");
    EXPECT_EQ(m->m_InfoCity[2], "Sofia");
    EXPECT_EQ(m->m_InfoSex[2], 2);
    EXPECT_EQ(m->m_Voice[2], 1);
    EXPECT_EQ(m->m_ClientBuild[2], 482);
    EXPECT_EQ(m->m_InfoFunMoney[2], "100");
    EXPECT_EQ(m->GetPictureAddress("Eve"), "http://p/e.gif");
    EXPECT_EQ(m->m_InfoName[3], "");

    struct Case {
        const char* sex;
        int stored;
    };
    // The value is kept as sent; only a value above 0 gives the voice, one less.
    for (const Case c : {Case{"0", 0}, Case{"7", 7}, Case{"-1", -1}, Case{"x", 0}, Case{"1", 1}}) {
        m->m_Voice[3] = 1;
        m->SetSeatPlayerInfo("Max", "Max", "", "", "", c.sex, "", "", "junk", "-", "");
        EXPECT_EQ(m->m_InfoSex[3], c.stored) << c.sex;
        EXPECT_EQ(m->m_Voice[3], c.stored > 0 ? c.stored - 1 : 1) << c.sex;
        EXPECT_EQ(m->m_ClientBuild[3], 0);
    }
    EXPECT_FALSE(m->HasPictureName("Max"));

    m->SetSeatRating("Max", 1500);
    m->SetSeatAmount("Max", 2.5f);
    m->SetSeatText("Max", "2.50");
    EXPECT_EQ(m->m_Rating[3], 1500);
    EXPECT_EQ(m->m_SeatAmount[3], 2.5f);
    EXPECT_EQ(m->m_InfoFunMoney[3], "2.50");
    EXPECT_EQ(m->m_Rating[2], 0);
}

TEST(SeatDetails, AllActiveSeatsDoneLooksAtSeatsTwoToTheCount) {
    auto m = std::make_unique<CMain>();
    m->m_PlayerCount = 3;
    m->m_SeatActive[1] = 1; // seat 1 is never asked
    EXPECT_TRUE(m->AllActiveSeatsDone());
    m->m_SeatActive[3] = 1;
    EXPECT_FALSE(m->AllActiveSeatsDone());
    m->m_SeatDone[3] = true;
    EXPECT_TRUE(m->AllActiveSeatsDone());
    m->m_SeatActive[4] = 1; // beyond the count
    EXPECT_TRUE(m->AllActiveSeatsDone());
}

// ---- message queues ------------------------------------------------------------------------------------

TEST(MessageQueues, ABurstBeyondAHundredKeepsEveryMessageInOrder) {
    auto m = std::make_unique<CMain>();
    std::string all;
    for (int i = 0; i < 150; ++i) {
        m->QueueMessage("m" + std::to_string(i) + "|");
        all += "m" + std::to_string(i) + "|";
    }
    m->QueueMessage2("bid");
    EXPECT_EQ(m->GetQueuedText(), all);
    EXPECT_EQ(m->GetQueuedText2(), "bid");
    for (int i = 0; i < 150; ++i) {
        ASSERT_TRUE(m->HasMessage());
        EXPECT_EQ(m->PopMessage(), "m" + std::to_string(i) + "|");
    }
    EXPECT_FALSE(m->HasMessage());
    EXPECT_EQ(m->PopMessage(), "");
    EXPECT_EQ(m->GetQueuedText(), "");
    EXPECT_TRUE(m->HasMessage2());
    EXPECT_EQ(m->PopMessage2(), "bid");
    EXPECT_FALSE(m->HasMessage2());

    m->QueueMessage(""); // an empty text would be a free slot in the middle
    m->QueueMessage("a");
    m->QueueMessage2("b");
    EXPECT_EQ(m->m_Queue.slot.size(), 1u);
    m->ClearMessages();
    EXPECT_FALSE(m->HasMessage());
    EXPECT_TRUE(m->HasMessage2());
    m->ClearMessages2();
    EXPECT_FALSE(m->HasMessage2());
}

TEST(MessageQueues, SlotPiecesStayInsideTheText) {
    auto m = std::make_unique<CMain>();
    m->QueueMessage("$|abc|");
    m->QueueMessage("xy");
    struct Case {
        int slot, a, b;
        const char* left;  // LeftText(slot, a)
        const char* from;  // TextFrom(slot, a)
        const char* field; // GetQueuedField(slot, a, b)
    };
    const Case cases[] = {
        {0, 2, 5, "$|", "abc|", "abc"},
        {0, 0, 99, "", "$|abc|", "$|abc|"},
        {0, 99, 100, "$|abc|", "", ""},
        {0, -3, 2, "", "$|abc|", "$|"},
        {0, 4, 4, "$|ab", "c|", ""},
        {0, 4, 1, "$|ab", "c|", ""},
        {1, 1, 2, "x", "y", "y"},
        {2, 1, 2, "", "", ""},
        {-1, 1, 2, "", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(m->LeftText(c.slot, c.a), c.left) << c.slot << "," << c.a;
        EXPECT_EQ(m->TextFrom(c.slot, c.a), c.from) << c.slot << "," << c.a;
        EXPECT_EQ(m->GetQueuedField(c.slot, c.a, c.b), c.field) << c.slot << "," << c.a << "," << c.b;
    }
}

TEST(MessageQueues, TurnTimeAndScramblingKeyZero) {
    auto m = std::make_unique<CMain>();
    m->SetTurnTime(20);
    EXPECT_EQ(m->m_TurnCountdown, 20);
    EXPECT_EQ(m->m_TurnLimit, 20);
    EXPECT_EQ(CMain::ScrambleText("$|a|", 0), "$|a|");
    EXPECT_EQ(CMain::UnscrambleText("$|a|", 0), "$|a|");
    const std::string bytes = std::string("\x00\xff\x80z", 4);
    EXPECT_NE(CMain::ScrambleText(bytes, 5), bytes);
    EXPECT_EQ(CMain::UnscrambleText(CMain::ScrambleText(bytes, 5), 5), bytes);
}

// ---- server settings and machine identifier --------------------------------------------------------------

TEST(ServerSettings, PortAndHostPerServerName) {
    struct Setting {
        const char* key;
        const char* text; // nullptr: an int
        int value;
    };
    struct Case {
        std::vector<Setting> settings;
        const char* name;
        int port;
        const char* host;
    };
    const Case cases[] = {
        {{}, "Server1", 12254, "127.0.0.1"},
        {{{"server_port", nullptr, 5000}}, "Server1", 5000, "127.0.0.1"},
        {{{"server2", "Beta", 0}, {"server2_port", nullptr, 7000}, {"server2_ip", "10.0.0.2", 0}}, "Beta", 7000,
         "10.0.0.2"},
        {{{"server1", "Alpha", 0}}, "Alpha", 12254, "127.0.0.1"},
        {{{"cserver", "Gamma", 0}, {"server_port", nullptr, 8000}}, "Gamma", 8000, "127.0.0.1"},
        {{{"cserver", "Gamma", 0}, {"server3", "Gamma", 0}, {"server3_ip", "10.0.0.3", 0}}, "Gamma", 12254,
         "10.0.0.3"},
        // The chosen entry's own port, not the default entry's.
        {{{"cserver", "Beta", 0}, {"server2", "Beta", 0}, {"server2_port", nullptr, 7000},
          {"server_port", nullptr, 5000}},
         "Beta", 7000, "127.0.0.1"},
        {{{"cserver", "Server1", 0}, {"server2", "Beta", 0}, {"server_port", nullptr, 5000}}, "Server1", 5000,
         "127.0.0.1"},
        {{}, "Unknown", 12254, "127.0.0.1"},
        {{{"default_host", "192.168.1.5", 0}}, "Unknown", 12254, "192.168.1.5"},
        {{}, "loopback", 12254, "loopback"},
    };
    for (const auto& c : cases) {
        testkit::TempSettings settings;
        for (const auto& s : c.settings) {
            if (s.text) SetText(s.key, s.text);
            else SetInt(s.key, s.value);
        }
        EXPECT_EQ(CMain::GetServerPort(c.name), c.port) << c.name;
        EXPECT_EQ(CMain::GetServerHost(c.name), c.host) << c.name;
    }
    EXPECT_EQ(CMain::GetDefaultServerName(), "Server1");
    EXPECT_EQ(CMain::GetDefaultPort(), 12254);
}

TEST(MachineId, FoldsTheSerialWithoutOverflowAndAppendsTheInstallation) {
    // v = | K - s + s/2 - s/1000 | in wrapping 32-bit arithmetic, s the signed serial, K = 1297044039.
    struct Case {
        std::uint32_t serial;
        const char* folded;
    };
    const Case cases[] = {
        {0u, "1297044039"},
        {1000u, "1297043538"},           // K - 1000 + 500 - 1
        {0xFFFFFC18u, "1297044540"},     // s = -1000: K + 1000 - 500 + 1
        {0x12345678u, "1144028672"},     // K - 305419896 + 152709948 - 305419
        {0x7FFFFFFFu, "221154732"},      // K - 2147483647 + 1073741823 - 2147483
        {0x80000000u, "1922033950"},     // K + 2^31 wraps to -850439609; - 2^30 + 2147483
        {2294967296u, "1995923257"},     // s = -2e9: K + 2e9 wraps to -997923257; - 1e9 + 2e6
    };
    for (const auto& c : cases) {
        testkit::Facts().serial = c.serial;
        EXPECT_EQ(CMain::GetVolumeSerial(), c.serial);
        EXPECT_EQ(CMain::GetMachineId(), std::string(c.folded) + "100000") << c.serial;
    }
    testkit::Facts().serial = 0;
    struct Install {
        int an;
        const char* suffix;
    };
    for (const Install i : {Install{123456, "123456"}, Install{999999, "999999"}, Install{99999, "100000"},
                            Install{1000000, "100000"}, Install{-5, "100000"}}) {
        SetInt("an", i.an);
        EXPECT_EQ(CMain::GetMachineId(), std::string("1297044039") + i.suffix) << i.an;
    }
    EXPECT_EQ(platform::GetProfileInt("Options", "an", 0), -5); // the setting is not corrected
}

TEST(Affiliate, ComesFromTheSettingOrTheAffiliateFile) {
    struct Case {
        const char* file; // nullptr: no file
        const char* id;
    };
    const Case cases[] = {
        {nullptr, "1"}, {"12345\n", "12345"}, {"x 0", "1"}, {"  \n", "1"}, {"first 77\n", "77"}, {"abc", "0"},
        {"123456", "123456"},
    };
    for (const auto& c : cases) {
        testkit::TempSettings settings;
        testkit::TempDir dir;
        ProgramFolderScope scope(dir.path());
        if (c.file) dir.Write("affiliate", c.file);
        EXPECT_EQ(LoadAffiliateId(), c.id) << (c.file ? c.file : "(none)");
    }
    // Once stored, the file is not read again.
    testkit::TempDir dir;
    ProgramFolderScope scope(dir.path());
    dir.Write("affiliate", "42");
    EXPECT_EQ(LoadAffiliateId(), "42");
    dir.Write("affiliate", "43");
    EXPECT_EQ(LoadAffiliateId(), "42");
}

TEST(TextTests, ChatAndLoginCharacters) {
    struct Case {
        const char* text;
        bool chat, login;
    };
    const Case cases[] = {
        {"", true, true},
        {"Hello_World-42", true, true},
        {"hello there.", true, false},
        {"a|b", false, false},
        {"~", false, false},
        {"{x}", false, false},
        {"50$", false, false},
        {"c:\\", false, false},
        {"a*b", false, false},
        {"#1 ^", false, false},
        {"\xd0\xb0\xd0\xb1", true, false}, // Cyrillic
        {"user.name", true, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CMain::IsValidChatText(c.text), c.chat) << c.text;
        EXPECT_EQ(CMain::IsValidLoginText(c.text), c.login) << c.text;
    }
}

// ---- pens, picture sets ---------------------------------------------------------------------------------

TEST(DrawingObjects, FixedAndSkinColours) {
    auto m = std::make_unique<CMain>();
    m->CreateGdiObjects();
    EXPECT_EQ(m->m_Pen[0].color, RGB(70, 70, 70));
    EXPECT_EQ(m->m_Pen[4].width, 0);
    EXPECT_EQ(m->m_Pen[9].color, RGB(0, 255, 0));
    EXPECT_EQ(m->m_Brush[5].color, RGB(11, 11, 100));
    m->m_Red = {200, 100, 0};
    m->m_Green = {50, 300, 128};
    m->m_Blue = {9, 20, 0};
    m->CreateSkinObjects();
    EXPECT_EQ(m->m_Brush[0].color, RGB(200, 50, 9));
    EXPECT_EQ(m->m_Brush[9].color, RGB(0, 128, 0));
    EXPECT_EQ(m->m_Brush[10].color, RGB(100, 300 % 256, 20));
    EXPECT_EQ(m->m_Brush[11].color, RGB(65, 195, 13));
    EXPECT_EQ(m->m_Pen[8].color, RGB(65, 195, 13));
    EXPECT_EQ(m->m_Pen[5].color, RGB(100, 25, 4));
    m->m_Red[2] = 10;
    m->ApplySkinColours();
    EXPECT_EQ(m->m_Brush[9].color, RGB(10, 128, 0));
}

TEST(PictureSets, NextInstalledSetWrapsToOne) {
    testkit::TempDir dir;
    ProgramFolderScope scope(dir.path());
    for (const char* f : {"files/backgammon/dice/1/1.gif", "files/backgammon/dice/3/1.gif",
                          "files/backgammon/dice/4/1.gif", "files/backgammon/board/7.gif",
                          "files/dominoes/tiles/2/0.gif", "files/backgammon/pools/20/wpool.gif"})
        dir.Write(f, "GIF89a");
    struct Case {
        int current;
        const char* kind;
        int next;
    };
    const Case cases[] = {
        {1, "dice", 3}, {3, "dice", 4}, {4, "dice", 1}, {20, "dice", 1}, {0, "dice", 1},
        {1, "board", 7}, {7, "board", 1}, {1, "tiles", 2}, {1, "pools", 20}, {1, "cards", 1},
    };
    for (const auto& c : cases) EXPECT_EQ(CMain::NextPictureSet(c.current, c.kind), c.next) << c.kind << c.current;
}

// ---- movement and random numbers ----------------------------------------------------------------------

TEST(Movement, StepsReachTheTargetAndSnap) {
    struct Case {
        CPoint at, from, to;
        std::vector<CPoint> steps; // positions after each step; the last one is the target
    };
    const Case cases[] = {
        {{0, 0}, {0, 0}, {200, 50}, {{80, 20}, {200, 50}}},
        {{100, 100}, {100, 100}, {100, 20}, {{100, 20}}},
        {{30, 30}, {30, 30}, {30, 30}, {{30, 30}}},
        {{0, 0}, {0, 0}, {60, 0}, {{60, 0}}},
        // Negative positions truncate toward zero.
        {{0, 0}, {0, 0}, {-300, -1}, {{-80, 0}, {-160, 0}, {-300, -1}}},
        // Halfway along its line: the same steps as from the start.
        {{80, 20}, {0, 0}, {400, 100}, {{160, 40}, {240, 60}, {400, 100}}},
        // Off the line of travel: it heads for the target instead of gliding past it for ever.
        {{0, 100}, {0, 0}, {200, 0}, {{80, 60}, {200, 0}}},
        // Beyond the target on its line.
        {{500, 0}, {0, 0}, {200, 0}, {{420, 0}, {340, 0}, {200, 0}}},
        // From and to the same point while the item sits elsewhere.
        {{0, 0}, {50, 50}, {50, 50}, {{50, 50}}},
    };
    auto m = std::make_unique<CMain>();
    for (const auto& c : cases) {
        m->m_ItemPos[7] = c.at;
        m->StartMove(c.from, c.to, 7);
        EXPECT_EQ(m->m_MoveItem, 7);
        EXPECT_EQ(m->m_MoveTarget, c.to);
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            ASSERT_TRUE(m->m_Moving) << c.to.x << "," << c.to.y << " step " << i;
            m->StepMove(false);
            EXPECT_EQ(m->m_ItemPos[7], c.steps[i]) << c.to.x << "," << c.to.y << " step " << i;
        }
        EXPECT_FALSE(m->m_Moving) << c.to.x << "," << c.to.y;
    }
}

TEST(Movement, ArrivalSoundsOnlyWithSoundOnAndAsked) {
    struct Case {
        int soundOn;
        bool withSound;
        bool heard;
    };
    for (const Case c : {Case{1, true, true}, Case{1, false, false}, Case{0, true, false}}) {
        testkit::Sounds().played.clear();
        auto m = std::make_unique<CMain>();
        m->m_SoundOn = c.soundOn;
        m->StartMove({0, 0}, {10, 10}, 0);
        m->StepMove(c.withSound);
        EXPECT_FALSE(m->m_Moving);
        ASSERT_EQ(testkit::Sounds().played.size(), c.heard ? 1u : 0u);
        if (c.heard) {
            EXPECT_EQ(testkit::Sounds().played[0].path, platform::ProgramFolder() + "Sound/effects/card.wav");
            EXPECT_FALSE(testkit::Sounds().played[0].wait);
        }
    }
}

TEST(RandomNumbers, StayInRangeAndCoverEverySeat) {
    rnd::Seed(12345);
    auto m = std::make_unique<CMain>();
    for (int i = 0; i < 50; ++i) EXPECT_EQ(m->RandomSeat(1), 1);
    std::set<int> seats, values;
    for (int i = 0; i < 400; ++i) {
        const int s = m->RandomSeat(4);
        ASSERT_GE(s, 1);
        ASSERT_LE(s, 4);
        seats.insert(s);
        const int v = m->Random(10);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 10);
        values.insert(v);
    }
    EXPECT_EQ(seats.size(), 4u);
    EXPECT_EQ(values.size(), 10u);
    EXPECT_EQ(m->Random(0), 0);
    EXPECT_EQ(m->Random(-3), 0);
    EXPECT_EQ(m->RandomSeat(0), 1);
}

} // namespace

TEST(DrawingObjects, ColourSettingsOutsideTheirRangeAreClampedWhereTheyAreRead) {
    platform::WriteProfileInt("Options", "R[2]", 300);
    platform::WriteProfileInt("Options", "G[2]", -5);
    platform::WriteProfileInt("Options", "B[2]", 77);
    auto m = std::make_unique<CMain>();
    EXPECT_EQ(m->m_Red[2], 255);
    EXPECT_EQ(m->m_Green[2], 0);
    EXPECT_EQ(m->m_Blue[2], 77);
    EXPECT_EQ(CMain::ReadColour("R[2]", 0), 255);
}

// A movement driven by a window timer, as the games drive it, on the manual clock.
TEST(Movement, ATimerDrivenMovementArrivesAfterItsStepsOfVirtualTime) {
    struct Mover : CWnd {
        CMain* main = nullptr;
        int ticks = 0;
        void OnTimer(unsigned) override {
            if (!main->m_Moving) return;
            ++ticks;
            main->StepMove(false);
        }
    };
    auto m = std::make_unique<CMain>();
    m->m_ItemPos[3] = {0, 0};
    m->StartMove({0, 0}, {400, 100}, 3);
    Mover mover;
    mover.main = m.get();
    mover.SetTimer(1, 16);
    testkit::Clock().Advance(16 * 10);
    EXPECT_FALSE(m->m_Moving);
    EXPECT_EQ(m->m_ItemPos[3], CPoint(400, 100));
    EXPECT_EQ(mover.ticks, 4); // 80, 160, 240, then the last stretch snaps to the target
    mover.KillTimer(1);
}
