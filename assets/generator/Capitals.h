#pragma once

#include <QString>

namespace gen {

// A text in capitals as its language writes them (the language by its translation folder's name).
// Greek capitals drop their accents and breathings, and a vowel that loses its accent before ι or
// υ gives that letter a diaeresis, so the two vowels stay apart ("Μάιος", "ΜΑΪΟΣ"); Turkish has a
// dotted capital İ for i and I for the dotless ı. Every other language takes Unicode's capitals.
inline QString LanguageUpper(const QString& text, const QString& language) {
    if (language == "turkish") {
        QString t = text;
        t.replace(QChar(0x69), QChar(0x130));
        t.replace(QChar(0x131), QChar(0x49));
        return t.toUpper();
    }
    if (language != "greek") return text.toUpper();
    const auto isMark = [](QChar c) { return c.unicode() >= 0x300 && c.unicode() <= 0x36F; };
    const auto dropped = [](QChar c) {
        // acute, grave, circumflex (perispomeni), breathings, tonos; the diaeresis and iota
        // subscript stay.
        const char16_t u = c.unicode();
        return u == 0x301 || u == 0x300 || u == 0x342 || u == 0x313 || u == 0x314 || u == 0x344;
    };
    const QString d = text.normalized(QString::NormalizationForm_D);
    QString out;
    bool accentedVowel = false; // the letter before lost an accent and may join the next
    for (qsizetype k = 0; k < d.size();) {
        const QChar base = d[k++];
        bool lost = false, diaeresis = false;
        QString marks;
        for (; k < d.size() && isMark(d[k]); ++k) {
            if (dropped(d[k]))
                lost = true;
            else
                marks += d[k];
            diaeresis = diaeresis || d[k].unicode() == 0x308;
        }
        const char16_t b = base.toLower().unicode();
        const bool joins = b == 0x3B9 || b == 0x3C5; // ι, υ
        out += base;
        if (accentedVowel && joins && !diaeresis) out += QChar(0x308);
        out += marks;
        accentedVowel = lost && (b == 0x3B1 || b == 0x3B5 || b == 0x3BF || b == 0x3C5); // α ε ο υ
    }
    return out.toUpper().normalized(QString::NormalizationForm_C);
}

} // namespace gen
