#pragma once

// Tells the player when and from where the account was last used, so that a stranger's login stands out.

#include "entrygate/login/LoginMessages.h"
#include "platform/Socket.h"

#include <string>
#include <vector>

struct IVFile;

#pragma pack(push, 1)
struct stIpLocation {
    uint32_t nFirst;
    uint32_t nLast;
    char szRegion[7]; ///< "NULL" for none
    char szPlace[13];
};
#pragma pack(pop)
static_assert(sizeof(stIpLocation) == 28);

class CIpTable {
public:
    /// Without the module or the file the table is empty.
    void Load(IVFile* pFiles);
    /// Empty for an address that lies in no range.
    std::string FindIpLocation(platform::Ipv4 nAddress) const;

private:
    std::vector<stIpLocation> m_vecRanges; ///< sorted
};

struct stLastLogin {
    std::string strText;
    bool bAddressChanged = false;
};

stLastLogin DescribeLogins(const stLoginHistory& history, const CIpTable& places);
