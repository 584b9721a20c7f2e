// The server's settings text and the account types that the view answers from player records.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "app/Main.h"
#include "online/PlayersFilter.h"
#include "platform/testkit/TestKit.h"
#include "view/PlenvoView.h"

namespace {

class ServerSettings : public ::testing::Test {
protected:
    void SetUp() override { view = std::make_unique<CPlenvoView>(); }
    CMain& m() { return *view->m_pHelper; }
    std::unique_ptr<CPlenvoView> view;
};

TEST_F(ServerSettings, ItemsEndedBySemicolonSetTheirValues) {
    view->ApplyServerSettings("client_log_min_ver=482;kick_price=50;vip_price=300");
    EXPECT_EQ(m().m_ClientLogMinVer, 482);
    EXPECT_EQ(m().m_KickPrice, 50);
    EXPECT_EQ(m().m_VipPrice, 0); // no ";" after it

    view->ApplyServerSettings("poker_commission_bet_100=25;delete_statistic_price=-7;unknown=5;novalue;");
    EXPECT_FLOAT_EQ(m().m_PokerCommission100, 2.5f);
    EXPECT_FLOAT_EQ(m().m_PokerCommission10, 0.f);
    EXPECT_EQ(m().m_DeleteStatisticPrice, -7);
    EXPECT_EQ(m().m_KickPrice, 50); // kept until another value comes

    view->ApplyServerSettings("poker_commission_bet_10=3;poker_commission_bet_100=x;");
    EXPECT_FLOAT_EQ(m().m_PokerCommission10, 0.3f);
    EXPECT_FLOAT_EQ(m().m_PokerCommission100, 0.f); // not a number

    // A key further in than the start of its item sets 0.
    view->ApplyServerSettings(" kick_price=60;");
    EXPECT_EQ(m().m_KickPrice, 0);
}

TEST_F(ServerSettings, SettingValueReadsSignAndLeadingDigitsOnly) {
    const std::tuple<const char*, const char*, int> cases[] = {
        {"k", "k=12", 12},   {"k", "k=12ab", 12}, {"k", "k=-3", -3},  {"k", "k=", 0},
        {"k", "k=x1", 0},    {"k", " k=5", 0},    {"k", "kk=5", 0},   {"k", "k=99999999999", 2147483647},
        {"k", "k=-99999999999", -2147483647 - 1}, {"k", "k", 0},
    };
    for (const auto& [key, item, value] : cases) EXPECT_EQ(CPlenvoView::GetSettingValue(key, item), value) << item;
}

TEST_F(ServerSettings, AccountTypesComeFromThePlayerRecords) {
    EXPECT_TRUE(view->IsVip("nobody"));
    EXPECT_FALSE(view->IsGuest("nobody"));
    EXPECT_FALSE(view->IsNotVip("nobody"));
    for (const char* type : {"GUEST", "NOVIP", "VIP"}) {
        std::array<std::string, 16> record{};
        record[0] = std::string("u") + type;
        record[12] = type;
        m().SetPlayerRecord(record);
    }
    EXPECT_TRUE(view->IsGuest("uGUEST"));
    EXPECT_TRUE(view->IsNotVip("uNOVIP"));
    EXPECT_TRUE(view->IsVip("uVIP"));
    EXPECT_FALSE(view->IsVip("uGUEST"));
    EXPECT_FALSE(view->IsGuest("uguest")); // names are exact
}

} // namespace
