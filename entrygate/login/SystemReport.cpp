#include "entrygate/login/SystemReport.h"

#include "entrygate/login/ServerList.h"
#include "kernel/Guard.h"
#include "kernel/Scramble.h"
#include "kernel/Wire.h"
#include "platform/Library.h"
#include "platform/Profile.h"

namespace {

constexpr uint32_t REPORT_PRODUCT = 65567;
constexpr char TAG_SERVER = 33;
constexpr char TAG_CLIENT = 34;

struct stReportParam {
    uint32_t nMode;
    char szText[260];
    uint32_t nAccount;
    uint32_t nProduct;
};

using ReportEntry = int32_t(uint32_t nAccount, uint32_t nProduct, int32_t nLength, const char* pszText);
using ReportQuit = int32_t(uint32_t nAccount, uint32_t nProduct);

std::string Tagged(char cTag, const std::string& strValue)
{
    return std::string{cTag, static_cast<char>(strValue.size())} + strValue;
}

bool SendReport(const stReportParam& param)
{
    platform::CLibrary library(Unscramble(SCRAMBLED("report\\SysReport.dll")));
    auto* pfnEntry = library.Find<ReportEntry>(Unscramble(SCRAMBLED("ReportEntry")));
    auto* pfnQuit = library.Find<ReportQuit>(Unscramble(SCRAMBLED("ReportQuit")));
    library.KeepLoaded(); // it may go on sending after the call
    if (param.nMode == REPORT_QUIT)
        return pfnQuit && pfnQuit(param.nAccount, param.nProduct) == 0;
    const auto nLength = static_cast<int32_t>(TextOf(param.szText).size());
    return pfnEntry && pfnEntry(param.nAccount, param.nProduct, nLength, param.szText) == 0;
}

} // namespace

bool CSystemReport::IsWanted()
{
    return platform::ProfileInt(".\\config\\systemconfig.ini", "SystemConfig", "nIsSendRSInfo", 1) > 0;
}

void CSystemReport::Start(EReportMode eMode, uint32_t nAccount, const CServerList& servers)
{
    const std::string strServer =
        Format(Unscramble(SCRAMBLED("world=%s&zone=%s;")), servers.GetWorldName(), servers.GetZoneName());
    stReportParam param{eMode, {}, nAccount, REPORT_PRODUCT};
    CopyText(param.szText, Tagged(TAG_SERVER, strServer) + Tagged(TAG_CLIENT, Unscramble(SCRAMBLED("orbgame"))));

    std::erase_if(m_vecReports, [](const std::future<bool>& report) {
        return report.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    // A machine that has no thread to spare goes without the report.
    Guarded([&] {
        m_vecReports.push_back(std::async(std::launch::async, SendReport, param));
        return true;
    });
}
