// The crash reporter, for Windows only. It knows the crash block by its offsets alone, and leaves what it got in the
// working directory: "block.bin", "report.zip", and a line in "reports.txt". With a file "reporter-gives-up" there, it
// exits without signalling.

#include "kernel/Wire.h"
#include "platform/Files.h"

#include <cstdio>
#include <cstdlib>

#include <windows.h>

namespace {

constexpr size_t PACKER_LIBRARY = 848;
constexpr size_t PACKER_OFFSET = 1368;

using Packer = int(int, int, int, const wchar_t* pszDump, int, char** ppArchive, unsigned* pnSize, int);

std::string ReadBlock(HANDLE hProcess, const void* pAddress)
{
    uint32_t nSize = 0;
    ReadProcessMemory(hProcess, pAddress, &nSize, sizeof(nSize), nullptr);
    std::string block(nSize, '\0');
    return ReadProcessMemory(hProcess, pAddress, block.data(), nSize, nullptr) ? block : "";
}

void SaveArchive(const std::string& block)
{
    const auto* pszLibrary = reinterpret_cast<const wchar_t*>(&block[PACKER_LIBRARY]);
    auto* pBase = reinterpret_cast<char*>(LoadLibraryExW(pszLibrary, nullptr, LOAD_WITH_ALTERED_SEARCH_PATH));
    auto* pfnPack = reinterpret_cast<Packer*>(pBase + ReadLE<uint32_t>(&block[PACKER_OFFSET]));
    char* pArchive = nullptr;
    unsigned nSize = 0;
    platform::WriteWholeFile("memory.dmp", "stand-in dump");
    if (pBase && pfnPack(0, 0, 0, L".\\memory.dmp", 0, &pArchive, &nSize, 0) == 1)
        platform::WriteWholeFile("report.zip", {pArchive, nSize});
    std::free(pArchive);
}

} // namespace

int main(int argc, char** argv)
{
    HANDLE hDone = nullptr;
    HANDLE hProcess = nullptr;
    void* pBlock = nullptr;
    unsigned long nProcessId = 0;
    if (argc != 2 || std::sscanf(argv[1], "/buginfo:%p:%p:%p:%lu", &hDone, &hProcess, &pBlock, &nProcessId) != 4)
        return 1;
    platform::AppendToFile("reports.txt", std::to_string(nProcessId) + '\n');
    const std::string block = ReadBlock(hProcess, pBlock);
    if (block.empty() || platform::PathExists("reporter-gives-up"))
        return 1;
    platform::WriteWholeFile("block.bin", block);
    SaveArchive(block);
    SetEvent(hDone);
    WaitForSingleObject(hProcess, INFINITE); // so that only the signal can have ended it
    return 0;
}
