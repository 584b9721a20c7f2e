// Small foundation services: money text, fault texts, the dialog font.
#include <gtest/gtest.h>

#include <climits>

#include "app/Main.h"
#include "app/PlenvoApp.h"
#include "app/SeException.h"

namespace {

TEST(FormatMoney, WritesTwoDecimalsWithTheDocumentedRounding) {
    struct Case {
        float amount;
        const char* text;
    };
    const Case cases[] = {
        {0.0f, "0.00"},     {5.0f, "5.00"},   {10.0f, "10.00"},   {12.345f, "12.35"},
        {0.5f, "0.50"},     {0.05f, "0.05"},  {0.005f, "0.00"},   {9.999f, "10.00"},
        {-5.0f, "-5.00"},   {-0.05f, "-0.05"}, {-0.5f, "-0.50"},  {-12.345f, "-12.35"},
        {1000000.0f, "1000000.00"}, {0.1f, "0.10"}, {99.99f, "99.99"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatMoney(c.amount), c.text) << c.amount;
}

TEST(IntToStr, WritesTheWholeRangeOfSignedIntegers) {
    EXPECT_EQ(IntToStr(INT_MIN), "-2147483648");
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(CMain::IntToStr(482), "482");
}

TEST(SeException, NamesKnownFaultsWithCodeAndAddress) {
    SeExceptionPointers where{0x401000};
    CSeException e(0xC0000005u, &where);
    std::string text;
    EXPECT_TRUE(e.FormatMessageText(text));
    EXPECT_EQ(text, "Exception ACCESS_VIOLATION (0xc0000005) at address 0x00401000.");

    CSeException unknown(0x12345678u, &where);
    EXPECT_FALSE(unknown.FormatMessageText(text));
    EXPECT_EQ(text, "Unknown exception.");
}

TEST(SeException, ErrorMessageNeedsRoomForTheWholeText) {
    SeExceptionPointers where{0x10};
    CSeException e(0xC0000094u, &where);
    char small[10] = "xxxxxxxxx";
    unsigned help = 7;
    EXPECT_FALSE(e.GetErrorMessage(small, sizeof small, &help));
    EXPECT_STREQ(small, "");
    EXPECT_EQ(help, 0u);
    char big[128];
    EXPECT_TRUE(e.GetErrorMessage(big, sizeof big));
    EXPECT_STREQ(big, "Exception INT_DIVIDE_BY_ZERO (0xc0000094) at address 0x00000010.");
    EXPECT_EQ(e.ReportError(), 0);
}

TEST(SeException, TranslatorThrowsAPointerThatTheCatchSiteDeletes) {
    try {
        SeTranslator(0xC00000FDu, nullptr);
    } catch (CSeException* e) {
        EXPECT_EQ(e->m_nSeCode, 0xC00000FDu);
        e->Delete();
        return;
    }
    FAIL() << "nothing thrown";
}

TEST(DialogFont, TakesTheStatusBarHeightOrTheHeightAskedFor) {
    CDialogFont font("Arial");
    EXPECT_EQ(font.m_nHeight, -12);
    EXPECT_EQ(font.m_nLogicalHeight, 16);
    EXPECT_EQ(font.GetFont().face, "Arial");
    EXPECT_EQ(font.GetFont().height, -12);
    font.SetHeight(-13);
    EXPECT_EQ(font.GetFont().height, -13);
    font.SetHeight(9); // points
    EXPECT_EQ(font.GetFont().height, -12);
    font.SetHeight(0);
    EXPECT_EQ(font.GetFont().height, -12);
}

} // namespace
