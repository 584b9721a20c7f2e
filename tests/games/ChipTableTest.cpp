// The chip tables' strict money field, which every amount from the network passes through; a
// person's own moves on their way through the server.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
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

// The table before the first own move on its way comes back only for the host's time-out move of
// that move's turn; the moves then on their way come back void, before any sent later.
TEST(ChipTableOwnMoves, TheTableGoesBackOnlyForTheTurnOfTheFirstMoveOnItsWay) {
    using Back = table::OwnMoves::Back;
    int stack = 100, turn = 1;
    table::OwnMoves own;
    EXPECT_EQ(own.CameBack(), Back::None);
    // A declined blind, back before the time-out move of the bet turn made before it was back.
    own.Keep(std::tie(stack, turn), 1, 1.0f);
    turn = 5;
    own.Sent();
    own.Keep(std::tie(stack, turn), 2, 0.0f);
    stack = 98, turn = 6;
    own.Sent();
    EXPECT_FALSE(own.TakeBack(2, 0.0f)) << "the blind is not back yet";
    EXPECT_EQ(own.CameBack(), Back::Taken);
    EXPECT_TRUE(own.TakeBack(2, 0.0f));
    EXPECT_EQ(std::tie(stack, turn), std::make_tuple(100, 5));
    EXPECT_EQ(own.CameBack(), Back::Void);
    stack = 100, turn = 1;
    own.Keep(std::tie(stack, turn), 2, 4.0f);
    stack = 96, turn = 2;
    own.Sent();
    // A second move before the first is back: the host's move for the first's turn takes both.
    own.Keep(std::tie(stack, turn), 4, 8.0f);
    stack = 90, turn = 3;
    own.Sent();
    EXPECT_TRUE(own.OnTheirWay());
    EXPECT_FALSE(own.TakeBack(4, 8.0f)) << "not the first move's turn";
    EXPECT_FALSE(own.TakeBack(2, 5.0f)) << "another bet to match";
    EXPECT_EQ(stack, 90);
    EXPECT_TRUE(own.TakeBack(2, 4.0f));
    EXPECT_EQ(std::tie(stack, turn), std::make_tuple(100, 1));
    EXPECT_FALSE(own.OnTheirWay());
    EXPECT_FALSE(own.TakeBack(2, 4.0f)) << "once";
    // A move made after it goes out behind the two void ones.
    own.Keep(std::tie(stack, turn), 2, 0.0f);
    own.Sent();
    EXPECT_EQ(own.CameBack(), Back::Void);
    EXPECT_EQ(own.CameBack(), Back::Void);
    EXPECT_TRUE(own.OnTheirWay());
    EXPECT_EQ(own.CameBack(), Back::Taken);
    EXPECT_FALSE(own.OnTheirWay());
    EXPECT_FALSE(own.TakeBack(2, 0.0f)) << "nothing on its way";
    // A new hand forgets what is on its way.
    own.Keep(std::tie(stack, turn), 6, 1.0f);
    own.Sent();
    own.Clear();
    EXPECT_FALSE(own.OnTheirWay());
    EXPECT_EQ(own.CameBack(), Back::None);
}

} // namespace
