#pragma once
// The shared base of every game and the carrier of the common services. This first step holds the
// services the message boxes and the start-up need; the translation loader, the player records,
// the downloads and the drawing helpers join it with their own code.
#include <string>

class CMain {
public:
    CMain() = default;
    virtual ~CMain() = default;
    CMain(const CMain&) = delete;
    CMain& operator=(const CMain&) = delete;

    // The English text in the current language; the text itself when no translation is loaded.
    static std::string Tr(const std::string& english);
    // The program folder, ending with "/".
    static std::string GetAppDir();
    static std::string GetAppFolder() { return GetAppDir(); }
    static std::string IntToStr(int value);
};

std::string IntToStr(int value);
// The money text with two decimals.
std::string FormatMoney(float amount);
// Seconds before COK, CINFO and CYESNO answer by themselves.
int GetDialogTimeout();
