// The chip tables' strict money field, which every amount from the network passes through.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "games/table/ChipTable.h"

namespace {

TEST(ChipTableMoney, AnAmountIsDigitsWithAtMostTwoDecimalsUpToAThousandMillion) {
    struct Case {
        std::string field;
        std::optional<float> amount;
    };
    const std::vector<Case> cases = {
        {"0", 0.0f},
        {"12", 12.0f},
        {"12.5", 12.5f}, // one decimal is tenths
        {"12.05", 12.05f},
        {"007.10", 7.1f},
        {"1000000000", 1e9f},
        {"1000000000.00", 1e9f},
        {"1000000000.01", std::nullopt},
        {"99999999999", std::nullopt}, // eleven digits
        {"", std::nullopt},
        {".5", std::nullopt},
        {"5.", std::nullopt},
        {"5.123", std::nullopt},
        {"1.2.3", std::nullopt},
        {"-5", std::nullopt},
        {"+5", std::nullopt},
        {" 5", std::nullopt},
        {"5 ", std::nullopt},
        {"1e3", std::nullopt},
        {"0x10", std::nullopt},
        {"nan", std::nullopt},
        {"inf", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto got = table::ParseAmount(c.field);
        ASSERT_EQ(got.has_value(), c.amount.has_value()) << '"' << c.field << '"';
        if (got) {
            EXPECT_FLOAT_EQ(*got, *c.amount) << c.field;
        }
    }
}

} // namespace
