// The server's settings text of "R": items "key=value", each ended by ";". The login road owns
// this parser with the account queries; this body stands until that one is merged in its place.
#include <array>
#include <cstdlib>

#include "view/PlenvoView.h"

int CPlenvoView::GetSettingValue(const std::string& key, const std::string& item) {
    const std::string head = key + "=";
    if (item.rfind(head, 0) != 0) return 0;
    // Optional sign and leading digits; 0 without them. Beyond the int range it stays at its edge.
    const long long v = std::strtoll(item.c_str() + head.size(), nullptr, 10);
    if (v > 2147483647LL) return 2147483647;
    if (v < -2147483647LL) return -2147483647;
    return static_cast<int>(v);
}

void CPlenvoView::ApplyServerSettings(const std::string& text) {
    CMain& m = *m_pHelper;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find(';', start)) != std::string::npos; start = end + 1) {
        const std::string item = text.substr(start, end - start);
        auto has = [&](const char* key) { return item.find(std::string(key) + "=") != std::string::npos; };
        if (has("client_log_min_ver")) m.m_ClientLogMinVer = GetSettingValue("client_log_min_ver", item);
        if (has("kick_price")) m.m_KickPrice = GetSettingValue("kick_price", item);
        if (has("vip_price")) m.m_VipPrice = GetSettingValue("vip_price", item);
        if (has("delete_statistic_price")) m.m_DeleteStatisticPrice = GetSettingValue("delete_statistic_price", item);
        if (has("poker_commission_bet_100"))
            m.m_PokerCommission100 = static_cast<float>(GetSettingValue("poker_commission_bet_100", item)) / 10;
        if (has("poker_commission_bet_10"))
            m.m_PokerCommission10 = static_cast<float>(GetSettingValue("poker_commission_bet_10", item)) / 10;
    }
}
