// Every text an English player reads is spelled and spaced right: each key the program translates,
// as the English file gives it (else the key itself), through Debian's hunspell and its English
// dictionary, with the games' own words beside it (english_words.txt).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QString>

#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/Main.h"
#include "platform/System.h"
#include "platform/testkit/TestKit.h"

namespace {

std::vector<std::string> ProgramKeys() {
    std::string list;
    platform::ReadFile(MG_TRANSLATION_KEYS, list);
    std::vector<std::string> keys;
    for (std::size_t pos = 0, end; pos < list.size(); pos = end + 1) {
        end = list.find('\n', pos);
        if (end == std::string::npos) end = list.size();
        if (end > pos) keys.push_back(list.substr(pos, end - pos));
    }
    return keys;
}

// A plural form of the languages with more than two ("Cards|few"): never read in English.
bool IsOtherLanguagesForm(const std::string& key) {
    const std::size_t bar = key.rfind('|');
    return bar != std::string::npos && key.find(' ', bar) == std::string::npos;
}

// The English text of a key as the player reads it, each placeholder ("(username)", "{currency}")
// turned to `stand`.
std::string ReadText(const std::string& key, const std::string& stand) {
    std::string english = key;
    for (std::size_t p; (p = english.find("\\n")) != std::string::npos;)
        english.replace(p, 2, "\n");
    std::string text = CMain::Tr(english), out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const char close = c == '(' ? ')' : c == '{' ? '}' : 0;
        if (close) {
            std::size_t k = i + 1;
            while (k < text.size() && (std::islower(static_cast<unsigned char>(text[k])) ||
                                       std::isdigit(static_cast<unsigned char>(text[k]))))
                ++k;
            if (k > i + 1 && k < text.size() && text[k] == close) {
                out += stand;
                i = k;
                continue;
            }
        }
        out += c;
    }
    return out;
}

// A mark of a sentence or a clause glued to the next word, a space before one, or two spaces (a
// line's end may stand between spaces).
bool BadlySpaced(const std::string& text) {
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        const char c = text[i], next = text[i + 1];
        const bool mark = c == '.' || c == ',' || c == '!' || c == '?' || c == ':' || c == ';';
        if (mark && std::isalpha(static_cast<unsigned char>(next))) return true;
        if (c == ' ' &&
            (next == ' ' || next == ',' || next == '.' || next == ':' || next == '!' || next == '?'))
            return true;
    }
    return false;
}

class EnglishTexts : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetProgramFolder(QCoreApplication::applicationDirPath().toStdString() + "/");
        CMain::SetLanguage("English");
    }
    void TearDown() override {
        CMain::SetLanguage("");
        platform::SetProgramFolder("");
    }
};

TEST_F(EnglishTexts, AreSpelledAndSpacedRight) {
    const std::vector<std::string> keys = ProgramKeys();
    ASSERT_GT(keys.size(), 500u);
    std::map<std::string, std::string> texts; // what the player reads, by key
    for (const std::string& key : keys) {
        if (IsOtherLanguagesForm(key)) continue;
        const std::string text = ReadText(key, " ");
        if (text.rfind("http", 0) == 0) continue; // a page's address
        texts[key] = text;
        const std::string named = ReadText(key, "Name");
        EXPECT_FALSE(BadlySpaced(named)) << key << " reads \"" << named << "\"";
    }
    std::string input;
    for (const auto& [key, text] : texts)
        input += text + "\n";

    QProcess hunspell;
    hunspell.start("hunspell",
                   {"-d", "en_US", "-p", QString(MG_SOURCE_DIR) + "/tests/app/english_words.txt", "-l"});
    ASSERT_TRUE(hunspell.waitForStarted(20000))
        << "hunspell (Debian's hunspell and hunspell-en-us) is needed";
    hunspell.write(input.data(), static_cast<qint64>(input.size()));
    hunspell.closeWriteChannel();
    ASSERT_TRUE(hunspell.waitForFinished(60000));
    ASSERT_EQ(hunspell.exitCode(), 0) << hunspell.readAllStandardError().toStdString();
    std::set<std::string> wrong;
    for (const QString& word :
         QString::fromUtf8(hunspell.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts))
        wrong.insert(word.toStdString());
    for (const std::string& word : wrong) {
        std::string where;
        for (const auto& [key, text] : texts)
            if (text.find(word) != std::string::npos) where += "\n  " + key;
        ADD_FAILURE() << "misspelled \"" << word << "\" in" << where;
    }
}

} // namespace
