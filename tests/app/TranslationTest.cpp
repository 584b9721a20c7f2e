// The translation files and their lookup, the languages, received texts, the window title with its
// ticker, the status texts of the server, the names of bids and the plural forms of counted words.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/Languages.h"
#include "app/Main.h"
#include "dialogs/DlgRezultat.h"
#include "dialogs/RubberResult.h"
#include "games/bridge/BridgeScoring.h"
#include "online/DlgOnline.h"
#include "platform/App.h"
#include "platform/System.h"
#include "platform/TextCodec.h"
#include "platform/Wnd.h"
#include "platform/testkit/TestKit.h"

namespace {

// A program folder of its own with translation files written by the test. The language goes back
// to "not chosen yet" afterwards so that other tests see the program's start state.
class Translations : public ::testing::Test {
protected:
    void SetUp() override { platform::SetProgramFolder(m_dir.path()); }
    void TearDown() override {
        platform::SetSystemCodePage(platform::kCodePageUtf8);
        CMain::SetLanguage("");
        platform::SetProgramFolder("");
    }
    void WriteTranslation(const std::string& folder, const std::string& content) {
        platform::MakeDirectories(m_dir.path() + "files/translations/" + folder);
        m_dir.Write("files/translations/" + folder + "/translations.js", content);
    }
    testkit::TempDir m_dir;
};

TEST_F(Translations, LookupFollowsTheFileFormat) {
    WriteTranslation("testish",
                     "{\n"
                     "\"New Game\": \"Nouvelle partie\",\n"
                     "    \"Long\": \"first half \n"
                     "       second half\",\n"
                     "\n"
                     "\"Two\\nlines\": \"Deux\\nlignes\",\r\n"
                     "\"Twice\": \"first\", \"Twice\": \"second\",\n"
                     "\"Empty\": \"\", \"After\": \"x\",\n"
                     "\"domain\": \"http://example.test\"\n"
                     "}\n");
    CMain::SetLanguage("Testish");
    struct Case {
        const char* key;
        const char* text;
    };
    const Case cases[] = {
        {"New Game", "Nouvelle partie"},
        {"new game", "new game"},                  // keys are case-sensitive
        {"Long", "first half second half"},        // lines join without the line end and indent
        {"Two\nlines", "Deux\nlignes"},            // line ends written as backslash-n both ways
        {"Twice", "first"},                        // the first entry wins
        {"Empty", "Empty"},                        // an empty value is no translation
        {"Missing\nkey", "Missing\nkey"},          // absent: the text comes back as it was passed
        {"domain", "http://example.test"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(CMain::Tr(c.key), c.text) << c.key;
    EXPECT_EQ(CMain::Lookup("Two\\nlines"), "Deux\\nlignes"); // the raw lookup keeps backslash-n
    EXPECT_EQ(CMain::Lookup("Absent"), "Absent");
}

TEST_F(Translations, TruncatedOrBrokenFilesGiveTheKeysBack) {
    const char* files[] = {
        "\"Cut\":",                 // ends right after the colon
        "\"Cut\": \"never closed",  // no closing quote
        "\"Cut\": \"",              // nothing after the opening quote
        "",                         // empty file
    };
    for (const char* content : files) {
        WriteTranslation("broken", content);
        CMain::SetLanguage("Broken");
        EXPECT_EQ(CMain::Tr("Cut"), "Cut") << content;
    }
    // Bytes that are not UTF-8 show as "?" rather than reaching the screen.
    WriteTranslation("broken", "\"Cut\": \"a\xFF" "b\"");
    CMain::SetLanguage("Broken");
    EXPECT_EQ(CMain::Tr("Cut"), "a?b");
}

TEST_F(Translations, SwitchingLanguageReloadsAndUnknownLanguagesShowEnglish) {
    WriteTranslation("english", "\"domain\": \"http://en.test\",\"Title2\": \"Welcome\"");
    WriteTranslation("bulgarian", "\"domain\": \"http://bg.test\",\"New Game\": \"Нова игра\"");
    CMain::SetLanguage("Bulgarian");
    EXPECT_EQ(CMain::GetLanguage(), "Bulgarian");
    EXPECT_EQ(CMain::Tr("New Game"), "Нова игра");
    EXPECT_EQ(CMain::Tr("domain"), "http://bg.test");

    // The same language again reads the file again.
    WriteTranslation("bulgarian", "\"New Game\": \"Нова партия\"");
    CMain::SetLanguage("Bulgarian");
    EXPECT_EQ(CMain::Tr("New Game"), "Нова партия");

    // A name without a folder (or not one of ours) shows English, web addresses included, and
    // keeps its own name.
    for (const char* name : {"Klingon", "bulgarian ", "../english", ""}) {
        CMain::SetLanguage(name);
        EXPECT_EQ(CMain::GetLanguage(), name);
        EXPECT_EQ(CMain::Tr("New Game"), "New Game") << name;
        if (*name) {
            EXPECT_EQ(CMain::Tr("domain"), "http://en.test") << name;
        }
        EXPECT_EQ(CMain::LanguageCodePage(), 1252) << name;
    }

    // Without any file every text is its own translation.
    platform::SetProgramFolder(testkit::TempDir().path());
    CMain::SetLanguage("Bulgarian");
    EXPECT_EQ(CMain::Tr("New Game"), "New Game");
    EXPECT_EQ(CMain::Tr("domain"), "domain");
}

TEST_F(Translations, LoadTranslationsKeepsWhatIsLoaded) {
    WriteTranslation("english", "\"New Game\": \"one\"");
    CMain::SetLanguage("English");
    WriteTranslation("english", "\"New Game\": \"two\"");
    CMain::LoadTranslations();
    EXPECT_EQ(CMain::Tr("New Game"), "one");
}

TEST_F(Translations, LanguageFileGivesTheFirstLanguage) {
    struct Case {
        const char* content; // nullptr: no file
        const char* word;
        const char* valid;
    };
    const Case cases[] = {
        {"Bulgarian", "Bulgarian", "Bulgarian"},
        {"install language:\n  German \n\n", "German", "German"},
        {"Klingon", "Klingon", "English"},
        {"german", "german", "English"}, // names are exact
        {"   \n\t", "", "English"},
        {"", "", "English"},
        {nullptr, "", "English"},
    };
    for (const auto& c : cases) {
        testkit::TempDir dir;
        if (c.content) dir.Write("language", c.content);
        platform::SetProgramFolder(dir.path());
        CMain::SetLanguage("");
        EXPECT_EQ(ReadLanguageFile(), c.word) << dir.path();
        EXPECT_EQ(CMain::GetValidLanguage(), c.valid) << c.word;
        EXPECT_EQ(CMain::GetLanguage(), c.word); // an empty language is taken from the file
    }
    // A language already chosen wins over the file.
    CMain::SetLanguage("Greek");
    EXPECT_EQ(CMain::GetValidLanguage(), "Greek");
}

TEST(Languages, TableHoldsTheTwentyFourLanguagesAndTheirCodePages) {
    std::set<std::string> names;
    std::set<int> commands;
    for (const auto& l : kLanguages) {
        names.insert(l.name);
        commands.insert(l.commandId);
        EXPECT_EQ(FindLanguageByCommand(l.commandId), &l);
    }
    EXPECT_EQ(names.size(), 24u);
    EXPECT_EQ(commands.size(), 24u);
    EXPECT_EQ(kLanguages.front().name, std::string("Arabic"));
    EXPECT_EQ(kLanguages.back().name, std::string("Turkish"));
    EXPECT_EQ(FindLanguageByCommand(32818)->name, std::string("Serbian"));
    EXPECT_EQ(FindLanguageByCommand(32837)->name, std::string("Slovenian"));
    EXPECT_EQ(FindLanguageByCommand(32819), nullptr);

    const std::pair<const char*, int> pages[] = {
        {"Bulgarian", 1251}, {"Macedonian", 1251}, {"Russian", 1251}, {"Greek", 1253}, {"Turkish", 1254},
        {"Hebrew", 1255},    {"Arabic", 1256},     {"Japanese", 932}, {"Serbian", 1252}, {"English", 1252},
        {"russian", 1252},   {"Klingon", 1252},    {"", 1252},
    };
    for (const auto& [name, cp] : pages) EXPECT_EQ(CMain::LanguageCodePageOf(name), cp) << name;
}

TEST(Transliteration, CyrillicBecomesLatinByTheTable) {
    EXPECT_EQ(CMain::Transliterate("Щастие, юнак и ябълка: Жоро чете шах."),
              "Shtastie, iunak i iabalka: Zoro chete shah.");
    EXPECT_EQ(CMain::Transliterate("ьЬ ъЪ йЙ цЦ хХ"), "iЬ aA iI cC hH");
    EXPECT_EQ(CMain::Transliterate("Ёё Ыы Ээ é 日"), "Ёё Ыы Ээ é 日"); // no entry: unchanged
    EXPECT_EQ(CMain::Transliterate("бг\xFF" "д"), "bg\xFF" "d");    // a stray byte stays itself
    EXPECT_EQ(CMain::TransliterateChar("Ч"), "Ch");
    EXPECT_EQ(CMain::TransliterateChar("x"), "x");
    EXPECT_EQ(CMain::TransliterateChar("Ь"), "Ь");
    EXPECT_EQ(CMain::TransliterateChar(""), "");
}

class ReceivedTexts : public ::testing::Test {
protected:
    void TearDown() override {
        platform::SetSystemCodePage(platform::kCodePageUtf8);
        CMain::SetLanguage("");
    }
};

TEST_F(ReceivedTexts, PlayersTextsAreDecodedFromTheirLanguage) {
    const std::string bulgarian1251 = "\xC7\xE4\xF0\xE0\xE2\xE5\xE9"; // Здравей
    const std::string french1252 = "Caf\xE9";
    EXPECT_EQ(CMain::ConvertFromPlayerLanguage(bulgarian1251, "Bulgarian"), "Здравей");
    EXPECT_EQ(CMain::ConvertFromPlayerLanguage(french1252, "French"), "Café");
    EXPECT_EQ(CMain::ConvertFromPlayerLanguage("Здравей", "Bulgarian"), "Здравей"); // sent as UTF-8
    EXPECT_EQ(CMain::ConvertFromPlayerLanguage("Why?", "Klingon"), "Why?");
    EXPECT_EQ(CMain::ConvertFromPlayerLanguage("", "Bulgarian"), "");

    // On a Western system Bulgarian comes out in Latin letters; French keeps its accents.
    platform::SetSystemCodePage(1252);
    EXPECT_EQ(CMain::ConvertFromPlayerLanguage(bulgarian1251, "Bulgarian"), "Zdravei");
    EXPECT_EQ(CMain::ConvertFromPlayerLanguage("Как си?", "Bulgarian"), "Kak si?");
    EXPECT_EQ(CMain::ConvertFromPlayerLanguage(french1252, "French"), "Café");
    EXPECT_EQ(CMain::ConvertFromPlayerLanguage("Ыы", "Russian"), "??"); // nothing left to show

    // The current language's code page for server texts.
    CMain::SetLanguage("Russian");
    platform::SetSystemCodePage(platform::kCodePageUtf8);
    EXPECT_EQ(CMain::ConvertFromLanguage("\xCF\xF0\xE8\xE2\xE5\xF2"), "Привет");
    CMain::SetLanguage("Japanese");
    EXPECT_EQ(CMain::ConvertFromLanguage("\x82\xA0!"), "あ!");
}

TEST_F(ReceivedTexts, HostileBytesGiveShowableText) {
    const std::string junk[] = {"\x98\x98\x98", "\xFF\xFE\x00\x01", "\x82", std::string(5000, '\xC0'),
                                "ok\xE2\x9C"};
    for (const auto& language : {"Bulgarian", "Japanese", "Hebrew", "Arabic", "French", "Nowhere"}) {
        for (const auto& t : junk) {
            EXPECT_TRUE(platform::IsValidUtf8(CMain::ConvertFromPlayerLanguage(t, language))) << language;
            CMain::SetLanguage(language);
            EXPECT_TRUE(platform::IsValidUtf8(CMain::ConvertFromLanguage(t))) << language;
        }
    }
}

// The window title on a top-level window that stands in for the main frame.
class WindowTitle : public ::testing::Test {
protected:
    void SetUp() override {
        m_previous = platform::MainWindow();
        ASSERT_TRUE(m_wnd.CreateChild(nullptr, CRect(0, 0, 200, 100), 0));
        platform::SetMainWindow(&m_wnd);
    }
    void TearDown() override {
        platform::SetMainWindow(m_previous);
        m_wnd.DestroyWindow();
    }
    CWnd* m_previous = nullptr;
    CWnd m_wnd;
};

TEST_F(WindowTitle, TickerMovesTwoCharactersAStep) {
    CMain game;
    game.SetWindowTitle("T", "abcdef");
    EXPECT_EQ(m_wnd.GetWindowText(), "T     <<   abcdef   >>");
    const char* even[] = {"cdefab", "efabcd", "abcdef"};
    for (const char* expected : even) {
        game.RefreshWindowTitle();
        EXPECT_EQ(game.m_Title2, expected);
        EXPECT_EQ(m_wnd.GetWindowText(), std::string("T     <<   ") + expected + "   >>");
    }
    // Seven characters come back after seven steps, not before.
    game.SetWindowTitle("T", "abcdefg");
    for (int step = 1; step <= 7; ++step) {
        game.RefreshWindowTitle();
        EXPECT_EQ(game.m_Title2 == "abcdefg", step == 7) << step;
    }
    // One character stays; Cyrillic moves by letters, never splitting one.
    game.SetWindowTitle("T", "x");
    game.RefreshWindowTitle();
    EXPECT_EQ(game.m_Title2, "x");
    game.SetWindowTitle("", "Здрасти");
    game.RefreshWindowTitle();
    EXPECT_EQ(game.m_Title2, "растиЗд");
    EXPECT_EQ(m_wnd.GetWindowText(), "     <<   растиЗд   >>");
}

TEST_F(WindowTitle, EmptyStatusLeavesTheTitleAlone) {
    CMain game;
    game.SetWindowTitle("Belote", "");
    m_wnd.SetWindowText("kept");
    game.RefreshWindowTitle();
    EXPECT_EQ(m_wnd.GetWindowText(), "kept");
    platform::SetMainWindow(nullptr); // no main window: nothing to show, nothing breaks
    game.SetWindowTitle("Belote", "ab");
    game.RefreshWindowTitle();
    EXPECT_EQ(game.m_Title2, "ab");
}

TEST_F(Translations, StatusTextsTranslateTheirKnownParts) {
    WriteTranslation("bulgarian", "\"Login\": \"Вход\",\"Connect to\": \"Свързване към\","
                                  "\"Backgammon\": \"Табла\",\"Backgammon - Tapa\": \"Табла - тапа\","
                                  "\"Poker\": \"Покер\",\"Watch Table\": \"Наблюдаване на маса\"");
    CMain::SetLanguage("Bulgarian");
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"<Login>", "<Вход>"},
        {"<Login> <Login>", "<Вход> <Вход>"},
        {"<Connect to Server1>", "<Свързване към Server1>"},
        {"Room: Backgammon - Tapa", "Room: Табла - тапа"},
        {"Room: Backgammon", "Room: Табла"},
        {"Room: Poker Omaha", "Room: Покер Omaha"},
        {"Backgammon without colon", "Backgammon without colon"},
        {"<Watch Table 5>", "<Наблюдаване на маса 5>"},
        {"<Logout>", "<Logout>"}, // no entry: unchanged
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(CMain::StateTitle(c.in), c.out) << c.in;
}

TEST_F(Translations, BidNamesCoverEveryCode) {
    WriteTranslation("bulgarian", "\"Pass\": \"Пас\",\"Club\": \"Спатия\",\"Clubs\": \"Спатии\","
                                  "\"No Trumps\": \"Без коз\"");
    CMain game;
    CMain::SetLanguage("Bulgarian");
    EXPECT_EQ(game.BidName(0), "Пас");
    EXPECT_EQ(game.BidName(1), "Спатия");
    EXPECT_EQ(game.BidName(11), "1 Спатия");
    EXPECT_EQ(game.BidName(12), "2 Спатии");
    EXPECT_EQ(game.BidName(57), "7 Без коз");

    CMain::SetLanguage("Nowhere"); // no file at all: every key shows in English
    platform::SetProgramFolder(testkit::TempDir().path());
    CMain::SetLanguage("Nowhere");
    const char* single[] = {"Pass", "Club", "Diamond", "Heart", "Spade", "No Trump", "Trumps", "Double", "Redouble"};
    for (int code = 0; code <= 8; ++code) EXPECT_EQ(game.BidName(code), single[code]) << code;
    const char* one[] = {"Club", "Diamond", "Heart", "Spade", "No Trump"};
    const char* many[] = {"Clubs", "Diamonds", "Hearts", "Spades", "No Trumps"};
    for (int strain = 1; strain <= 5; ++strain)
        for (int level = 1; level <= 7; ++level)
            EXPECT_EQ(game.BidName(10 * strain + level),
                      std::to_string(level) + " " + (level == 1 ? one[strain - 1] : many[strain - 1]));
    std::set<int> valid;
    for (int code = 0; code <= 8; ++code) valid.insert(code);
    for (int strain = 1; strain <= 5; ++strain)
        for (int level = 1; level <= 7; ++level) valid.insert(10 * strain + level);
    for (int code = -20; code <= 120; ++code)
        if (!valid.count(code)) {
            EXPECT_EQ(game.BidName(code), "") << code;
        }
    EXPECT_EQ(game.BidName(-2147483647 - 1), "");
    EXPECT_EQ(game.BidName(2147483647), "");
}

// The translation files that ship with the program, read from the build's own files/ folder.
class ShippedTranslations : public ::testing::Test {
protected:
    void TearDown() override { CMain::SetLanguage(""); }
};

TEST_F(ShippedTranslations, EveryLanguageHasTheWebSitesPages) {
    const char* keys[] = {"domain", "online_game_help", "registration_online", "about_author_online",
                          "about_games_online", "tournaments_online", "downloads_online", "results_page",
                          "rating_page", "online_page", "users_page", "rules_belot4_online",
                          "rules_belot3_online", "rules_belot2_online", "rules_swamp_online",
                          "rules_santase_online", "rules_bridge_online", "rules_svara_online",
                          "rules_backgammon_online", "rules_chess_online", "rules_okey_online",
                          "rules_monopoly_online", "rules_nssc_online", "rules_poker_online",
                          "rules_poker_omaha_online", "rules_draw_poker_online", "rules_blackjack_online",
                          "rules_domino_online", "Title2"};
    for (const auto& l : kLanguages) {
        std::string folder = l.name;
        for (char& c : folder) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        std::string raw;
        ASSERT_TRUE(platform::ReadFile(platform::ProgramFolder() + "files/translations/" + folder + "/translations.js", raw))
            << l.name;
        EXPECT_TRUE(platform::IsValidUtf8(raw)) << l.name;
        CMain::SetLanguage(l.name);
        for (const char* key : keys) {
            const std::string value = CMain::Tr(key);
            EXPECT_NE(value, key) << l.name << " " << key;
            if (std::string(key) != "Title2") {
                EXPECT_EQ(value.rfind("http://127.0.0.1:12280", 0), 0u) << key;
            }
        }
        EXPECT_EQ(CMain::Tr("New Game").find("???"), std::string::npos) << l.name;
    }
    CMain::SetLanguage("English");
    EXPECT_EQ(CMain::Tr("domain"), "http://127.0.0.1:12280"); // paths are appended with "/"
    EXPECT_EQ(CMain::Tr("rating_page").find('?') != std::string::npos, true); // takes "&game=..."
}

TEST_F(ShippedTranslations, BulgarianTranslatesEveryFoundationText) {
    const char* texts[] = {
        "Title2", "There is a newer version of Morvanti Games: (ver). Do you want to install it?",
        "Automatic Update Error. Please download the latest version of the game from the site.", "Yes", "No",
        "Information", "will be deducted from your account.", "New Game", "Options", "Online Game", "Help",
        "Select a Game", "Exit", "Players Names", "Open Cards", "Open Tiles", "Speed", "Cards", "Screen",
        "Sound", "Web Site", "Scoring", "scoring", "Author", "Create a game", "Connect to", "Login", "Logout",
        "Begin Game", "Watch Table", "Belote 4 Players", "Belote 3 Players", "Belote 2 Players",
        "Domino 4 Players", "Domino 3 Players", "Domino 2 Players", "Schnapsen (66)", "Backgammon - Tapa",
        "Backgammon - Gulbara", "Bridge Rubber", "Duplicate Bridge", "Chess", "Poker", "OKEY", "Ludo",
        "Sergeant Major (3-5-8)", "Backgammon", "Name", "Country", "City", "Language", "Sex", "Man", "Woman",
        "Age", "Description", "Rating", "Fun Money", "Players", "Bidding", "Pass", "Club", "Diamond", "Heart",
        "Spade", "No Trump", "Trumps", "Double", "Redouble", "Clubs", "Diamonds", "Hearts", "Spades",
        "No Trumps",
        // the words of a contract in the window title
        "A game of", "with", "declared by"};
    CMain::SetLanguage("Bulgarian");
    for (const char* text : texts) EXPECT_NE(CMain::Tr(text), text) << text;
    EXPECT_NE(CMain::Tr("There is a newer version of Morvanti Games: (ver). Do you want to install it?")
                  .find("(ver)"),
              std::string::npos);
    EXPECT_EQ(CMain::Tr("OK"), "OK");

    // On a system without Cyrillic the start-up test sees question marks.
    platform::SetSystemCodePage(1252);
    CMain::SetLanguage("Bulgarian");
    EXPECT_NE(CMain::Tr("New Game").find("???"), std::string::npos);
    platform::SetSystemCodePage(platform::kCodePageUtf8);
}

// Every language's plural rule, over the counts where the rules part ways; letters: zero, one,
// two, few, many, other.
TEST(PluralRules, EachLanguageSortsEveryCountIntoItsForm) {
    const long long counts[] = {0, 1, 2, 3, 5, 11, 12, 21, 22, 25, 100, 101, 102, 111, -1, -22};
    const struct {
        const char* language;
        const char* forms; // one letter per count above
    } rows[] = {
        {"English", "xoxxxxxxxxxxxxox"},  {"German", "xoxxxxxxxxxxxxox"},
        {"Japanese", "xxxxxxxxxxxxxxxx"}, {"Turkish", "xoxxxxxxxxxxxxox"},
        {"Hebrew", "xoxxxxxxxxxxxxox"},   {"Bulgarian", "xoxxxxxxxxxxxxox"},
        {"French", "ooxxxxxxxxxxxxox"},   {"Macedonian", "xoxxxxxoxxxoxxox"},
        {"Russian", "moffmmmofmmofmof"},  {"Polish", "moffmmmmfmmmfmof"},
        {"Czech", "xoffxxxxxxxxxxox"},    {"Croatian", "xoffxxxofxxofxof"},
        {"Serbian", "xoffxxxofxxofxof"},  {"Slovenian", "xotfxxxxxxxotxox"},
        {"Romanian", "fofffffxxxxfffox"}, {"Arabic", "zotffmmmmmxxxmom"},
        {"Nowhere", "xoxxxxxxxxxxxxox"},
    };
    const std::map<PluralCategory, char> letter = {{PluralCategory::Zero, 'z'}, {PluralCategory::One, 'o'},
                                                   {PluralCategory::Two, 't'},  {PluralCategory::Few, 'f'},
                                                   {PluralCategory::Many, 'm'}, {PluralCategory::Other, 'x'}};
    for (const auto& row : rows) {
        std::string got;
        for (long long n : counts)
            got += letter.at(PluralCategoryOf(row.language, n));
        EXPECT_EQ(got, row.forms) << row.language;
        // Every category a count reaches is one the file writes, or the singular or plural key.
        std::vector<PluralCategory> forms = PluralFormsOf(row.language);
        for (long long n : counts) {
            const PluralCategory c = PluralCategoryOf(row.language, n);
            EXPECT_TRUE(c == PluralCategory::One || c == PluralCategory::Other ||
                        std::find(forms.begin(), forms.end(), c) != forms.end())
                << row.language << " " << n;
        }
    }
    EXPECT_EQ(PluralCategoryOf("Russian", -9223372036854775807LL - 1), PluralCategory::Many);
}

// The word after a count, as the program composes it (the count, a blank, the word; the Draw Poker
// button "Change " before the count), in the shipped files, at counts that take every form.
TEST_F(ShippedTranslations, ACountReadsInTheFormItsLanguageGivesIt) {
    const int counts[] = {0, 1, 2, 5, 11, 21, 22, 25, 101};
    const struct {
        const char* language;
        const char* prefix; // a key before the count, or nullptr for none
        const char* one;
        const char* other;
        std::array<const char*, 9> texts;
    } rows[] = {
        {"Russian",
         "Change ",
         " Card",
         " Cards",
         {"Сменить 0 карт", "Сменить 1 карту", "Сменить 2 карты", "Сменить 5 карт", "Сменить 11 карт",
          "Сменить 21 карту", "Сменить 22 карты", "Сменить 25 карт", "Сменить 101 карту"}},
        {"Russian",
         nullptr,
         "trick",
         "tricks",
         {"0 взяток", "1 взятку", "2 взятки", "5 взяток", "11 взяток", "21 взятку", "22 взятки", "25 взяток",
          "101 взятку"}},
        {"Russian",
         nullptr,
         "Club",
         "Clubs",
         {"0 Треф", "1 Трефа", "2 Трефы", "5 Треф", "11 Треф", "21 Трефа", "22 Трефы", "25 Треф",
          "101 Трефа"}},
        {"Polish",
         "Change ",
         " Card",
         " Cards",
         {"Wymień 0 kart", "Wymień 1 kartę", "Wymień 2 karty", "Wymień 5 kart", "Wymień 11 kart",
          "Wymień 21 kart", "Wymień 22 karty", "Wymień 25 kart", "Wymień 101 kart"}},
        {"Polish",
         nullptr,
         "Card",
         "Cards",
         {"0 kart", "1 karta", "2 karty", "5 kart", "11 kart", "21 kart", "22 karty", "25 kart", "101 kart"}},
        {"Czech",
         nullptr,
         "Card",
         "Cards",
         {"0 karet", "1 karta", "2 karty", "5 karet", "11 karet", "21 karet", "22 karet", "25 karet",
          "101 karet"}},
        {"Czech",
         nullptr,
         "Club",
         "Clubs",
         {"0 Trefů", "1 Tref", "2 Trefy", "5 Trefů", "11 Trefů", "21 Trefů", "22 Trefů", "25 Trefů",
          "101 Trefů"}},
        {"Croatian",
         nullptr,
         "trick",
         "tricks",
         {"0 štihova", "1 štih", "2 štiha", "5 štihova", "11 štihova", "21 štih", "22 štiha", "25 štihova",
          "101 štih"}},
        {"Serbian",
         nullptr,
         "day",
         "days",
         {"0 dana", "1 dan", "2 dana", "5 dana", "11 dana", "21 dan", "22 dana", "25 dana", "101 dan"}},
        {"Slovenian",
         nullptr,
         "Card",
         "Cards",
         {"0 kart", "1 karta", "2 karti", "5 kart", "11 kart", "21 kart", "22 kart", "25 kart", "101 karta"}},
        {"Romanian",
         nullptr,
         "Card",
         "Cards",
         {"0 cărți", "1 carte", "2 cărți", "5 cărți", "11 cărți", "21 de cărți", "22 de cărți", "25 de cărți",
          "101 cărți"}},
        {"Arabic",
         nullptr,
         "day",
         "days",
         {"0 يوم", "1 يوم", "2 يومان", "5 أيام", "11 يومًا", "21 يومًا", "22 يومًا", "25 يومًا", "101 يوم"}},
        {"Arabic",
         nullptr,
         "Round",
         "Round",
         {"0 جولة", "1 جولة", "2 جولتان", "5 جولات", "11 جولة", "21 جولة", "22 جولة", "25 جولة", "101 جولة"}},
        {"French",
         nullptr,
         "Card",
         "Cards",
         {"0 Carte", "1 Carte", "2 Cartes", "5 Cartes", "11 Cartes", "21 Cartes", "22 Cartes", "25 Cartes",
          "101 Cartes"}},
        {"Macedonian",
         nullptr,
         "Card",
         "Cards",
         {"0 Карти", "1 карта", "2 Карти", "5 Карти", "11 Карти", "21 карта", "22 Карти", "25 Карти",
          "101 карта"}},
        // The languages with a singular and a plural read as before.
        {"English",
         "Change ",
         " Card",
         " Cards",
         {"Change 0 Cards", "Change 1 Card", "Change 2 Cards", "Change 5 Cards", "Change 11 Cards",
          "Change 21 Cards", "Change 22 Cards", "Change 25 Cards", "Change 101 Cards"}},
        {"Bulgarian",
         nullptr,
         "Card",
         "Cards",
         {"0 Карти", "1 карта", "2 Карти", "5 Карти", "11 Карти", "21 Карти", "22 Карти", "25 Карти",
          "101 Карти"}},
        // Japanese counts cards with a counter word, where "Cards" names them.
        {"Japanese",
         nullptr,
         "Card",
         "Cards",
         {"0 枚", "1 枚", "2 枚", "5 枚", "11 枚", "21 枚", "22 枚", "25 枚", "101 枚"}},
    };
    for (const auto& row : rows) {
        CMain::SetLanguage(row.language);
        for (std::size_t i = 0; i < 9; ++i) {
            const int n = counts[i];
            const std::string text =
                (row.prefix ? CMain::Tr(row.prefix) + std::to_string(n) : std::to_string(n) + " ") +
                CMain::TrCount(n, row.one, row.other);
            EXPECT_EQ(text, row.texts[i]) << row.language << " " << row.other << " " << n;
        }
    }
}

// The program's own compositions take the forms: bids, the rubber's over- and undertricks, the
// Belotes of a result, the Sergeant Major lengths and the VIP days.
TEST_F(ShippedTranslations, TheComposedCountsOfTheGamesTakeTheForms) {
    CMain game;
    CMain::SetLanguage("Russian");
    EXPECT_EQ(game.BidName(11), "1 Трефа");
    EXPECT_EQ(game.BidName(13), "3 Трефы");
    EXPECT_EQ(game.BidName(15), "5 Треф");
    EXPECT_EQ(game.BidName(27), "7 Бубен");
    EXPECT_EQ(game.BidName(36), "6 Червей");
    EXPECT_EQ(game.BidName(45), "5 Пик");
    EXPECT_EQ(game.BidName(55), "5 Без козырей");
    EXPECT_EQ(CRubberResult::UndertrickText(bridge::UndertrickCode(5, false, 0)),
              "Премия за подсад на 5 взяток");
    EXPECT_EQ(CRubberResult::UndertrickText(bridge::UndertrickCode(11, false, 0)),
              "Премия за подсад на 11 взяток");
    EXPECT_EQ(CRubberResult::UndertrickText(bridge::UndertrickCode(3, false, 0)),
              "Премия за подсад на 3 взятки");
    EXPECT_EQ(BeloteText(2), "2 белота");
    EXPECT_EQ(BeloteText(5), "5 белотов");
    EXPECT_EQ(CDlgOnline::GameTypeText("9"), "9 раундов");
    EXPECT_EQ(CDlgOnline::VipTimeText(5 * 1440 + 60), "Осталось: 5 дней и 1 ч.");
    EXPECT_EQ(CDlgOnline::VipTimeText(22 * 1440), "Осталось: 22 дня и 0 ч.");
    EXPECT_EQ(CDlgOnline::VipTimeText(101 * 1440), "Осталось: 101 день");

    CMain::SetLanguage("Polish");
    EXPECT_EQ(game.BidName(15), "5 Trefli");
    EXPECT_EQ(game.BidName(22), "2 Kara");
    EXPECT_EQ(CRubberResult::OvertrickText(bridge::OvertrickCode(2, false, 0)), "2 nadróbki");
    EXPECT_EQ(CRubberResult::OvertrickText(bridge::OvertrickCode(5, false, 0)), "5 nadróbek");

    CMain::SetLanguage("Czech");
    EXPECT_EQ(game.BidName(25), "5 Kár");
    EXPECT_EQ(CDlgOnline::GameTypeText("15"), "15 kol");

    CMain::SetLanguage("Arabic");
    EXPECT_EQ(CDlgOnline::GameTypeText("9"), "9 جولات");
    EXPECT_EQ(CDlgOnline::GameTypeText("15"), "15 جولة");

    CMain::SetLanguage("English");
    EXPECT_EQ(game.BidName(15), "5 Clubs");
    EXPECT_EQ(game.BidName(11), "1 Club");
    EXPECT_EQ(CRubberResult::UndertrickText(bridge::UndertrickCode(1, false, 0)),
              "Bonus for defeating contract by 1 trick");
    EXPECT_EQ(CDlgOnline::GameTypeText("9"), "9 Round");
}

// A file without a language's form shows the plural key rather than the form's key.
TEST_F(Translations, AMissingPluralFormFallsBackToThePlural) {
    WriteTranslation("russian", "\"Card\": \"карта\",\"Cards\": \"карты\",\"Cards|many\": \"карт\"");
    CMain::SetLanguage("Russian");
    EXPECT_EQ(CMain::TrCount(1, "Card", "Cards"), "карта");
    EXPECT_EQ(CMain::TrCount(3, "Card", "Cards"), "карты"); // no "Cards|few"
    EXPECT_EQ(CMain::TrCount(7, "Card", "Cards"), "карт");
    EXPECT_EQ(CMain::TrCount(7, "Trick", "Tricks"), "Tricks");
}

// A shipped file's entries, one a line as the format has them; what is not an entry is a problem.
struct ShippedEntries {
    std::vector<std::pair<std::string, std::string>> entries;
    std::vector<std::string> problems;
};

ShippedEntries ReadShippedEntries(const std::string& raw) {
    ShippedEntries out;
    std::set<std::string> seen;
    std::size_t pos = 0;
    int line = 0;
    while (pos <= raw.size()) {
        std::size_t end = raw.find('\n', pos);
        if (end == std::string::npos) end = raw.size();
        std::string s = raw.substr(pos, end - pos);
        pos = end + 1;
        ++line;
        while (!s.empty() && (s.back() == '\r' || s.back() == ' ' || s.back() == '\t')) s.pop_back();
        std::size_t b = 0;
        while (b < s.size() && (s[b] == ' ' || s[b] == '\t')) ++b;
        s.erase(0, b);
        if (s.empty() || s == "{" || s == "}") continue;
        if (s.back() == ',') s.pop_back();
        const std::size_t mid = s.find("\": \"");
        if (s.size() < 7 || s.front() != '"' || s.back() != '"' || mid == std::string::npos ||
            s.find('"', 1) != mid || s.find('"', mid + 4) != s.size() - 1) {
            out.problems.push_back("line " + std::to_string(line) + " is not one entry: " + s);
            continue;
        }
        std::string key = s.substr(1, mid - 1), value = s.substr(mid + 4, s.size() - mid - 5);
        if (value.empty()) out.problems.push_back("empty value of " + key);
        for (std::size_t k = value.find('\\'); k != std::string::npos; k = value.find('\\', k + 2))
            if (k + 1 >= value.size() || value[k + 1] != 'n') out.problems.push_back("a backslash in " + key);
        if (!seen.insert(key).second) out.problems.push_back("twice: " + key);
        out.entries.emplace_back(std::move(key), std::move(value));
    }
    return out;
}

// The program's placeholders in a text: "(m)", "(place1)", "(ver)" and the like, and "%d", in sorted
// order.
std::vector<std::string> Placeholders(const std::string& text) {
    std::vector<std::string> out;
    for (std::size_t p = text.find('%'); p != std::string::npos; p = text.find('%', p + 1))
        if (p + 1 < text.size() && (text[p + 1] == 'd' || text[p + 1] == 's')) out.push_back(text.substr(p, 2));
    for (std::size_t open = text.find('('); open != std::string::npos; open = text.find('(', open + 1)) {
        std::size_t k = open + 1;
        if (k >= text.size() || !std::islower(static_cast<unsigned char>(text[k]))) continue;
        while (k < text.size() && (std::islower(static_cast<unsigned char>(text[k])) ||
                                   std::isdigit(static_cast<unsigned char>(text[k]))))
            ++k;
        if (k < text.size() && text[k] == ')') out.push_back(text.substr(open, k - open + 1));
    }
    std::sort(out.begin(), out.end());
    return out;
}

// The plural form a key names ("Cards|few" names "few"), or empty for a key of its own.
std::string FormOfKey(const std::string& key) {
    const std::size_t bar = key.rfind('|');
    if (bar == std::string::npos) return "";
    const std::string form = key.substr(bar + 1);
    for (const char* name : {"zero", "two", "few", "many", "other"})
        if (form == name) return form;
    return "";
}

// Every file holds every text the program translates (English only its addresses and the texts
// that are not their own key), nothing that nothing asks for, and each value the placeholders of
// its key.
TEST_F(ShippedTranslations, EveryLanguageTranslatesEveryKeyOfTheProgramsList) {
    std::string list;
    ASSERT_TRUE(platform::ReadFile(MG_TRANSLATION_KEYS, list));
    std::set<std::string> keys;
    for (std::size_t pos = 0, end; pos < list.size(); pos = end + 1) {
        end = list.find('\n', pos);
        if (end == std::string::npos) end = list.size();
        if (end > pos) keys.insert(list.substr(pos, end - pos));
    }
    ASSERT_GT(keys.size(), 500u);
    const auto readLanguage = [](const std::string& name) {
        std::string folder = name, raw;
        for (char& c : folder) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        platform::ReadFile(platform::ProgramFolder() + "files/translations/" + folder + "/translations.js", raw);
        return ReadShippedEntries(raw);
    };
    const ShippedEntries english = readLanguage("English");
    ASSERT_TRUE(english.problems.empty()) << english.problems.front();
    std::set<std::string> own; // the keys that are not English texts: addresses, the welcome line, the money sign
    for (const auto& [key, value] : english.entries) own.insert(key);
    for (const auto& l : kLanguages) {
        SCOPED_TRACE(l.name);
        const ShippedEntries file = readLanguage(l.name);
        for (const std::string& p : file.problems) ADD_FAILURE() << p;
        std::set<std::string> held;
        int same = 0;
        for (const auto& [key, value] : file.entries) {
            held.insert(key);
            EXPECT_TRUE(keys.count(key)) << "nothing asks for " << key;
            if (!own.count(key)) {
                EXPECT_EQ(Placeholders(value), Placeholders(key)) << key << " -> " << value;
                same += value == key;
            }
        }
        const bool isEnglish = std::string(l.name) == "English";
        std::set<std::string> forms; // the plural forms this language writes as keys of their own
        for (PluralCategory c : PluralFormsOf(l.name))
            forms.insert(PluralCategoryName(c));
        for (const std::string& key : isEnglish ? own : keys) {
            const std::string form = FormOfKey(key);
            if (form.empty() || forms.count(form)) {
                EXPECT_TRUE(held.count(key)) << "missing " << key;
            } else {
                EXPECT_FALSE(held.count(key)) << "not a form of this language: " << key;
            }
        }
        // A language is written, not copied: most of its texts differ from the English ones.
        if (!isEnglish) {
            EXPECT_LT(same * 4, static_cast<int>(keys.size())) << same << " texts left in English";
        }
    }
}
} // namespace
