#include "app/Main.h"

#include <cstdio>
#include <cstring>

#include "platform/System.h"

std::string CMain::Tr(const std::string& english) { return english; }

std::string CMain::GetAppDir() { return platform::ProgramFolder(); }

std::string CMain::IntToStr(int value) { return ::IntToStr(value); }

std::string IntToStr(int value) { return std::to_string(value); }

int GetDialogTimeout() { return 15; }

std::string FormatMoney(float amount) {
    // The bias pushes values that sit just below a hundredth (float noise) over it. It is applied
    // away from zero so that negative amounts round like positive ones (-0.05 stays -0.05).
    const float a = amount < 0 ? amount - 0.0001f : amount + 0.0001f;
    int digits = 2;
    float t = a;
    while (t > 1) { t /= 10; ++digits; }
    while (t < -1) { t /= 10; ++digits; }

    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*g", digits, static_cast<double>(a));
    std::string s = buf;
    if (s.find('.') == std::string::npos) s += '.';
    if (a > 0 && a < 0.1f) {
        const int n = static_cast<int>(a * 100);
        s = n == 0 ? "0.00" : "0.0" + std::to_string(n);
    } else if (a > -0.1f && a < 0) {
        const int n = static_cast<int>(a * -100);
        s = n == 0 ? "0.00" : "-0.0" + std::to_string(n);
    }
    const std::size_t point = s.find('.');
    while (s.size() < point + 3) s += '0';
    return s;
}
