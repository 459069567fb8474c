#include "entrygate/crash/CrashArchive.h"

#include "entrygate/crash/Archive.h"
#include "host/IKernel.h"
#include "kernel/Guard.h"
#include "kernel/Settings.h"
#include "kernel/Text.h"
#include "platform/Files.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

constexpr const char* LOG_ARCHIVE = "TempDump.dat";
constexpr const char* CRASH_ARCHIVE = "Dump.zip";
constexpr const char* LOG_ENTRY = "Client.log";
constexpr size_t MAX_DUMP_NAME_SIZE = 128;

std::atomic<IKernel*> g_pLogHost;

std::string_view HostLog()
{
    IKernel* pHost = g_pLogHost;
    ILogger* pLogger = pHost ? pHost->GetAssertLogger() : nullptr;
    return pLogger ? OrEmpty(pLogger->GetText()) : "CLoginMgr Singleton not exist, No Log...";
}

std::string EntryNameOf(std::u16string_view path)
{
    const std::u8string name = std::filesystem::path(path.substr(path.find_last_of(u"\\/") + 1)).u8string();
    size_t nSize = std::min(name.size(), MAX_DUMP_NAME_SIZE);
    while ((name[nSize] & 0xC0) == 0x80) // not in the middle of a character
        --nSize;
    return {reinterpret_cast<const char*>(name.data()), nSize};
}

/// By its wide path: the player's temporary folder may have a name that the ANSI code page lacks.
bool AddDump(CArchiveWriter& archive, std::u16string_view path)
{
    std::ifstream file(std::filesystem::path(path), std::ios::binary);
    if (file)
        archive.Add(EntryNameOf(path), std::string(std::istreambuf_iterator<char>(file), {}));
    return file.is_open();
}

void WriteCrashArchive(const char16_t* pszDumpPath)
{
    CArchiveWriter archive(CRASH_ARCHIVE, ReadSetting(SETTING_CRASH_ARCHIVE_PASSWORD));
    if (pszDumpPath)
        Guarded([&] { return AddDump(archive, pszDumpPath); }); // the log is worth sending without the dump
    if (const auto log = ReadArchiveEntry(LOG_ARCHIVE, ReadSetting(SETTING_LOG_ARCHIVE_PASSWORD), LOG_ENTRY))
        archive.Add(LOG_ENTRY, *log);
    platform::RemoveFile(LOG_ARCHIVE);
}

bool HandOutCrashArchive(void*& pArchive, uint32_t& nSize)
{
    const std::string bytes = platform::ReadWholeFile(CRASH_ARCHIVE).value_or("");
    platform::RemoveFile(CRASH_ARCHIVE);
    auto* pCopy = static_cast<char*>(bytes.empty() ? nullptr : std::malloc(bytes.size()));
    if (!pCopy)
        return false;
    nSize = static_cast<uint32_t>(bytes.copy(pCopy, bytes.size()));
    pArchive = pCopy;
    return true;
}

} // namespace

void SetClientLogHost(IKernel* pHost)
{
    g_pLogHost = pHost;
}

void PackClientLog() noexcept
{
    Guarded([] {
        platform::RemoveFile(LOG_ARCHIVE);
        CArchiveWriter(LOG_ARCHIVE, ReadSetting(SETTING_LOG_ARCHIVE_PASSWORD)).Add(LOG_ENTRY, HostLog());
        return true;
    });
}

int32_t PackCrashDump(uintptr_t, uintptr_t, uintptr_t, const char16_t* pszDumpPath, uintptr_t, void** ppArchive,
                      uint32_t* pnArchiveSize, uintptr_t) noexcept
{
    if (!ppArchive || !pnArchiveSize)
        return 0;
    return Guarded([&] {
        WriteCrashArchive(pszDumpPath);
        return HandOutCrashArchive(*ppArchive, *pnArchiveSize) ? 1 : 0;
    });
}
