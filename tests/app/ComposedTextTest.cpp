// Texts put together from several translated words, as the shipped translation files compose them
// in languages whose grammar the English word order does not fit; and the board's capitals.
#include <gtest/gtest.h>

#include <string>

#include <QString>

#include "app/Main.h"
#include "assets/generator/Capitals.h"
#include "games/table/Seating.h"
#include "platform/System.h"
#include "platform/testkit/TestKit.h"

namespace {

class ComposedTexts : public ::testing::Test {
protected:
    void TearDown() override { CMain::SetLanguage(""); }
};

// The host's question when a person asks for a computer's seat: the noun after "with" in its case,
// the verb that means replacing, and a name that holds a placeholder's letters left as it is.
TEST_F(ComposedTexts, SeatQuestionReadsAsOneSentence) {
    struct Case {
        const char *language, *question;
    };
    const Case cases[] = {
        {"English", "Would you like to replace the computer ( Computer3 ) with user Ana / Rating: 1520?"},
        {"Russian", "Хотите заменить компьютер ( Computer3 ) на пользователя Ana / Рейтинг: 1520?"},
        {"Croatian", "Želite li zamijeniti računalo ( Computer3 ) korisnikom Ana / Rejting: 1520?"},
        {"Greek",
         "Θέλετε να αντικαταστήσετε τον υπολογιστή ( Computer3 ) με τον χρήστη Ana / Βαθμολογία: 1520;"},
        {"Danish", "Vil du erstatte computeren ( Computer3 ) med brugeren Ana / Rating: 1520?"},
        {"Turkish", "Ana adlı kullanıcı bilgisayarın ( Computer3 ) yerine geçsin mi? / Derece: 1520"},
    };
    for (const Case& c : cases) {
        CMain::SetLanguage(c.language);
        EXPECT_EQ(table::ReplaceComputerQuestion("Computer3", "Ana", "1520"), c.question) << c.language;
    }
    CMain::SetLanguage("Polish");
    EXPECT_EQ(table::ReplaceComputerQuestion("Computer2", "(rating)", "1520"),
              "Czy chcesz zastąpić komputer ( Computer2 ) użytkownikiem (rating) / Ranking: 1520?");
    EXPECT_EQ(table::ReplaceComputerQuestionUnrated("Computer2", "Ana"),
              "Czy chcesz zastąpić komputer ( Computer2 ) użytkownikiem Ana ?");
    CMain::SetLanguage("English");
    EXPECT_EQ(table::ReplaceComputerQuestionUnrated("Computer2", "Ana"),
              "Would you like to replace the computer ( Computer2 ) with user Ana?");
}

// The contract in the window title: the double's name after "with" in its case; without a double,
// and in Turkish's own order, the words as before.
TEST_F(ComposedTexts, ContractTitleTakesTheDoublesCase) {
    CMain game;
    struct Case {
        const char* language;
        int doubleBid;
        const char* title;
    };
    const Case cases[] = {
        {"English", 7, "A game of Heart with Double declared by Ana"},
        {"English", 0, "A game of Heart declared by Ana"},
        {"Croatian", 7, "Igra Herc s kontrom — licitira Ana"},
        {"Slovenian", 8, "Igra Srce z rekontro — licitira Ana"},
        {"Russian", 8, "Игра Черва с реконтрой — заявил Ana"},
        {"Czech", 7, "Hra: Srdce s kontrou – hlásí Ana"},
        {"Czech", 0, "Hra: Srdce – hlásí Ana"},
        {"Turkish", 7, "Ana ilan etti: Kontr Kupa"},
    };
    for (const Case& c : cases) {
        CMain::SetLanguage(c.language);
        EXPECT_EQ(game.ContractText(game.BidName(3), c.doubleBid, "Ana"), c.title) << c.language;
    }
}

// A translation file that lacks a sentence's own key still shows it, composed from its words; a name
// that holds a placeholder's letters is left as it is.
TEST_F(ComposedTexts, AFileWithoutTheSentenceComposesItFromItsWords) {
    testkit::TempDir dir;
    platform::SetProgramFolder(dir.path());
    platform::MakeDirectories(dir.path() + "files/translations/bulgarian");
    dir.Write(
        "files/translations/bulgarian/translations.js",
        "\"Would you like to replace the computer\": \"Искате ли да смените компютъра\",\"with\": \"с\","
        "\"user\": \"потребителя\",\"Rating\": \"Рейтинг\",\"Backgammon\": \"Табла\",\"in\": \"в\"");
    CMain::SetLanguage("Bulgarian");
    EXPECT_EQ(table::ReplaceComputerQuestion("Computer2", "(user)", "1500"),
              "Искате ли да смените компютъра ( Computer2 ) с потребителя (user) / Рейтинг: 1500?");
    EXPECT_EQ(CMain::ThreeInOneName(), "Табла 3 в 1");
    CMain::SetLanguage("");
    platform::SetProgramFolder("");
}

// The buildings after a Monopoly rent: "with" takes its case of the count's word, each count its
// form; no "+" in place of the word.
TEST_F(ComposedTexts, ShopsAfterWithTakeTheirCaseAndCount) {
    struct Case {
        const char* language;
        int shops;
        const char* text;
    };
    const Case cases[] = {
        {"English", 1, " with 1 Shop"},        {"English", 3, " with 3 Shops"},
        {"English", 5, " with a Supermarket"}, {"English", 0, ""},
        {"Russian", 1, " с 1 магазином"},      {"Russian", 2, " с 2 магазинами"},
        {"Russian", 4, " с 4 магазинами"},     {"Russian", 5, " с супермаркетом"},
        {"Polish", 1, " z 1 sklepem"},         {"Polish", 3, " z 3 sklepami"},
        {"Czech", 2, " s 2 obchody"},          {"Croatian", 1, " s 1 trgovinom"},
        {"Slovenian", 2, " z 2 trgovinama"},   {"Slovenian", 3, " s 3 trgovinami"},
        {"Hungarian", 2, " 2 bolttal"},        {"Arabic", 2, " مع 2 متجرين"},
    };
    for (const Case& c : cases) {
        CMain::SetLanguage(c.language);
        EXPECT_EQ(CMain::WithShopsText(c.shops), c.text) << c.language << " " << c.shops;
    }
}

// A file with the plural sentence but not its form shows the plural sentence; one without the
// sentence composes it from its words.
TEST_F(ComposedTexts, ACountSentenceFallsBackToThePluralThenToItsWords) {
    testkit::TempDir dir;
    platform::SetProgramFolder(dir.path());
    platform::MakeDirectories(dir.path() + "files/translations/russian");
    dir.Write("files/translations/russian/translations.js",
              "\"with (n) Shops\": \"с (n) магазинами\",\"with\": \"с\",\"Shop\": \"магазин\"");
    CMain::SetLanguage("Russian");
    EXPECT_EQ(CMain::WithShopsText(2), " с 2 магазинами");
    EXPECT_EQ(CMain::WithShopsText(1), " с 1 магазин");
    CMain::SetLanguage("");
    platform::SetProgramFolder("");
}

TEST_F(ComposedTexts, ThreeInOneIsTheLanguagesOwnName) {
    const std::pair<const char*, const char*> cases[] = {{"English", "Backgammon 3 in 1"},
                                                         {"Hungarian", "Ostábla 3 az 1-ben"},
                                                         {"Turkish", "Tavla 3'ü 1 arada"}};
    for (const auto& [language, name] : cases) {
        CMain::SetLanguage(language);
        EXPECT_EQ(CMain::ThreeInOneName(), name) << language;
    }
}

TEST(BoardCapitals, EachLanguageWritesItsOwnCapitals) {
    struct Case {
        const char *language, *text, *capitals;
    };
    const Case cases[] = {
        {"greek", "Μονόπολη", "ΜΟΝΟΠΟΛΗ"}, {"greek", "Έναρξη", "ΕΝΑΡΞΗ"},
        {"greek", "Φυλακή", "ΦΥΛΑΚΗ"},     {"greek", "Μάιος", "ΜΑΪΟΣ"}, // the two vowels stay apart
        {"greek", "Ταΐζω", "ΤΑΪΖΩ"},       {"turkish", "Hapishane", "HAPİSHANE"},
        {"turkish", "Kırık", "KIRIK"},     {"french", "Départ", "DÉPART"}, // French keeps its accents
        {"german", "Straße", "STRASSE"},   {"", "Jail", "JAIL"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(gen::LanguageUpper(QString::fromUtf8(c.text), c.language).toStdString(), c.capitals)
            << c.text;
}

} // namespace
