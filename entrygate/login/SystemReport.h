#pragma once

#include <cstdint>
#include <future>
#include <vector>

class CServerList;

enum EReportMode : uint32_t {
    REPORT_QUIT = 0,
    REPORT_ENTRY = 1,
};

/// Has the operator's reporting library note an entry or a quit, off the host's thread.
/// The destructor waits for the reports under way.
class CSystemReport {
public:
    static bool IsWanted();
    void Start(EReportMode eMode, uint32_t nAccount, const CServerList& servers);

private:
    std::vector<std::future<bool>> m_vecReports;
};
