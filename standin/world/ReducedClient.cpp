/*
 * Writes the options, package list and package-to-map files, and names one map of each lacking
 * package.
 */
#include "standin/world/ReducedClient.h"

#include "platform/Files.h"

void InstallReducedClient(CHost& host, const std::string& strOptionsPath, uint16_t nPort)
{
    platform::WriteWholeFile(strOptionsPath, Format("[ClientDown]\r\nRedVersion=1\r\nPort1=%d\r\n", nPort));
    platform::MakeDirectory("ResPackage");
    platform::WriteWholeFile("ResPackage\\ResPackage.cfg", "1.pkg 2048\r\n");
    // The third field counts the map numbers after it.
    platform::WriteWholeFile("PkgToMap.txt", "1 village 1 1\r\n2 snow 2 21 22\r\n3 desert 3 31\r\n");
    host.resources.AddMap(21, "雪岭");
    host.resources.AddMap(31, "大漠");
}
