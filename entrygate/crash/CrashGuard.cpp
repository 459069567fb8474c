#include "entrygate/crash/CrashGuard.h"

#include "entrygate/crash/CrashArchive.h"
#include "entrygate/crash/CrashInfo.h"
#include "platform/Faults.h"
#include "platform/Files.h"
#include "platform/Process.h"
#include "platform/Profile.h"
#include "platform/WideText.h"

#include <algorithm>
#include <array>
#include <new>

namespace {

constexpr uint32_t CRASH_EXIT_CODE = 0x1234;
constexpr uint32_t LANGUAGE_SIMPLIFIED_CHINESE = 2052;
constexpr int32_t PLACEHOLDER_ACCOUNT = 4000;
constexpr const char* PROGRAM_NAME = "orbgame.exe";

/// Never freed: a crash may come at any moment of the shutdown.
stCrashInfo* g_pCrashInfo;

template <size_t Size>
void CopyWide(char16_t (&szField)[Size], std::u16string_view text)
{
    szField[text.copy(szField, Size - 1)] = u'\0';
}

template <size_t Size>
void CopyBytes(std::byte (&field)[Size], std::span<const std::byte> bytes)
{
    std::copy_n(bytes.begin(), std::min(Size, bytes.size()), field);
}

stCrashInfo DescribeProcess(const stClientVersion& version)
{
    const platform::stCodePlace packer = platform::LocateCode(reinterpret_cast<const void*>(&PackCrashDump));
    stCrashInfo info{.nProcessId = platform::CurrentProcessId(),
                     .nInstallingThreadId = platform::CurrentThreadId(),
                     .nProcessBlock = platform::ProcessBlockAddress(),
                     .nLanguage = LANGUAGE_SIMPLIFIED_CHINESE,
                     .nPackerOffset = packer.nOffset,
                     .nMajorVersion = version.nMajor,
                     .nMinorVersion = version.nMinor,
                     .nBuild = version.nBuild,
                     .abReporterOptions = {1, 1}};
    CopyWide(info.szPackerLibrary, packer.libraryPath);
    return info;
}

stCrashInfo* AllocateWithStrings(stCrashInfo info, const std::array<std::u16string, CRASH_STRING_COUNT>& strings)
{
    std::u16string tail;
    const auto sizeSoFar = [&] { return static_cast<uint32_t>(sizeof(info) + tail.size() * sizeof(char16_t)); };
    for (size_t i = 0; i < strings.size(); ++i) {
        info.anStringOffsets[i] = sizeSoFar();
        tail += strings[i] + u'\0';
    }
    info.nTotalSize = sizeSoFar();
    auto* pBlock = new (::operator new(info.nTotalSize)) stCrashInfo(info);
    tail.copy(reinterpret_cast<char16_t*>(pBlock + 1), tail.size());
    return pBlock;
}

void DescribeFault(stCrashInfo& info, const platform::stFault& fault)
{
    info.nOldStackBase = fault.nOldStackBase;
    info.nOldStackLimit = fault.nOldStackLimit;
    info.nCrashingThreadId = platform::CurrentThreadId();
    info.nThreadBlock = fault.nThreadBlock;
    info.nExceptionPointers = fault.nExceptionPointers;
    info.nReporterState = 0;
    CopyBytes(info.exceptionRecord, fault.exceptionRecord);
    CopyBytes(info.processorContext, fault.processorContext);
}

void ReportCrash(const platform::stFault& fault) noexcept
{
    platform::ReleaseNamedSemaphore(PROGRAM_NAME);
    PackClientLog();
    DescribeFault(*g_pCrashInfo, fault);
    platform::RunFaultReporter("faultmail.exe", "faultmail /buginfo:%p:%p:%p:%lu", g_pCrashInfo);
    platform::EndProcess(CRASH_EXIT_CODE);
}

} // namespace

stClientVersion ReadClientVersion()
{
    const std::string path = std::string(platform::DirectoryOf(platform::ProgramPath())) + "\\version.ini";
    const auto nRevision = static_cast<uint32_t>(platform::ProfileInt(path, "public", "Revision", 0));
    return {static_cast<uint16_t>(nRevision / 1'000'000), static_cast<uint16_t>(nRevision / 10'000 % 100),
            nRevision % 10'000};
}

void StartCrashGuard()
{
    InstallCrashGuard(platform::WorkingDirectory() + "\\patchrun.exe", ReadClientVersion());
    SetCrashAccount(PLACEHOLDER_ACCOUNT);
}

void InstallCrashGuard(const std::string& updaterPath, const stClientVersion& version)
{
    using platform::ToWide;
    if (g_pCrashInfo || !platform::HAS_FAULT_FILTER)
        return;
    g_pCrashInfo =
        AllocateWithStrings(DescribeProcess(version), {u"ZRNT", u"Kivo Lumora世界", ToWide(updaterPath),
                                                       ToWide(PROGRAM_NAME), ToWide(platform::ProgramPath())});
    platform::InstallFaultFilter(ReportCrash);
}

void RearmCrashGuard()
{
    platform::RearmFaultFilter();
}

void SetCrashAccount(int32_t nAccount)
{
    RearmCrashGuard();
    if (!g_pCrashInfo)
        return;
    g_pCrashInfo->nAccount = nAccount;
    CopyWide(g_pCrashInfo->szAccount, platform::ToWide(std::to_string(nAccount)));
}
