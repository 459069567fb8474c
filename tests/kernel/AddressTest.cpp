#include "kernel/Address.h"

#include <gtest/gtest.h>

namespace {

std::string Select(const char* pszList)
{
    char szAddress[12] = "unchanged";
    int32_t nPort = 1;
    const bool bChosen = SelectServerAddress(pszList, szAddress, sizeof(szAddress), &nPort);
    return (bChosen ? "" : "refused ") + std::string(szAddress) + ":" + std::to_string(nPort);
}

} // namespace

TEST(Address, ListGivesAddressAndPort)
{
    const std::pair<const char*, const char*> CASES[] = {
        {nullptr, "refused unchanged:1"},
        {"host:7000", "refused unchanged:1"},
        {"host:7000|10.0.0.1", "10.0.0.1:7000"},
        {"host:|100.100.100.100", "100.100.100:1"},
        {"host|10.0.0.1|", "10.0.0.1:1"},
        {"localhost:80|10.0.0.1|127.0.0.1", "127.0.0.1:80"},
        {"127.0.0.1|127.0.0.1|127.0.0.10", "127.0.0.1:1"},
    };
    for (int nRound = 0; nRound < 10; ++nRound) { // a choice by chance would not last
        for (const auto& [pszList, pszResult] : CASES)
            ASSERT_EQ(Select(pszList), pszResult);
    }
}

TEST(Address, WithoutAMatchBothAddressesGetPlayers)
{
    for (const char* pszList : {"127.0.0.1|a|b", "|a|b"}) {
        std::set<std::string> chosen;
        for (int i = 0; i < 64; ++i)
            chosen.insert(Select(pszList));
        EXPECT_EQ(chosen, (std::set<std::string>{"a:1", "b:1"}));
    }
}

TEST(Address, HostOfUrlIsTerminatedOrLeftOut)
{
    const std::pair<const char*, const char*> CASES[] = {
        {"TCP://gate:7000", "gate"}, {"tcp://gate", "gate"}, {"gate123", "gate123"}, {"a:b:1", "a:b"},
        {"gate1234:1", ""},
    };
    for (const auto& [pszUrl, pszHost] : CASES) {
        char szHost[8] = "xxxxxxx";
        GetHostFromUrl(pszUrl, szHost, sizeof(szHost));
        EXPECT_STREQ(szHost, pszHost);
    }
}
