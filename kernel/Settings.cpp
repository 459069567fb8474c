#include "kernel/Settings.h"

#include "platform/Files.h"
#include "platform/Profile.h"

std::string ReadSetting(const stSetting& setting)
{
    return platform::ProfileString("config\\modules.ini", setting.pszSection, setting.pszKey,
                                   Unscramble(setting.pszScrambledDefault));
}

bool IsMarkerPresent(const stSetting& marker)
{
    return platform::PathExists(ReadSetting(marker));
}
