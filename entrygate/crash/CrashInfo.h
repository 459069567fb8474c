#pragma once

#include <cstddef>
#include <cstdint>

enum CrashString {
    CRASH_STRING_PRODUCT_CODE,
    CRASH_STRING_PRODUCT_NAME,
    CRASH_STRING_UPDATER_PATH,
    CRASH_STRING_PROGRAM_NAME,
    CRASH_STRING_PROGRAM_PATH,
    CRASH_STRING_COUNT,
};

#pragma pack(push, 1)
/// What the crash reporter reads out of the crashed process. The strings follow it, in UTF-16 with terminators.
struct stCrashInfo {
    uint32_t nTotalSize; ///< with the strings
    uint32_t reservedAfterSize;
    uint32_t nOldStackBase; ///< this and the limit are set only by a stack overflow
    uint32_t nOldStackLimit;
    uint32_t nProcessId;
    uint32_t nInstallingThreadId;
    uint32_t nCrashingThreadId;
    int32_t nAccount;
    uint32_t nThreadBlock;
    uint32_t reservedAfterThreadBlock;
    uint32_t nProcessBlock;
    uint32_t nLanguage;
    std::byte exceptionRecord[80];
    std::byte processorContext[716];
    uint32_t nExceptionPointers;
    char16_t szPackerLibrary[260]; ///< where PackCrashDump is; empty for the main program
    uint32_t nPackerOffset;
    char16_t szAccount[60];
    uint32_t anStringOffsets[CRASH_STRING_COUNT];
    uint16_t nMajorVersion;
    uint16_t nMinorVersion;
    uint32_t nBuild;
    uint8_t abReporterOptions[2]; ///< both on
    uint16_t reservedAfterOptions;
    uint32_t nReporterState; ///< the reporter's own; 0 when it starts
};
#pragma pack(pop)
static_assert(offsetof(stCrashInfo, nOldStackBase) == 8 && offsetof(stCrashInfo, nOldStackLimit) == 12);
static_assert(offsetof(stCrashInfo, nProcessId) == 16 && offsetof(stCrashInfo, nInstallingThreadId) == 20);
static_assert(offsetof(stCrashInfo, nCrashingThreadId) == 24 && offsetof(stCrashInfo, nAccount) == 28);
static_assert(offsetof(stCrashInfo, nThreadBlock) == 32 && offsetof(stCrashInfo, nProcessBlock) == 40);
static_assert(offsetof(stCrashInfo, nLanguage) == 44 && offsetof(stCrashInfo, exceptionRecord) == 48);
static_assert(offsetof(stCrashInfo, processorContext) == 128 && offsetof(stCrashInfo, nExceptionPointers) == 844);
static_assert(offsetof(stCrashInfo, szPackerLibrary) == 848 && offsetof(stCrashInfo, nPackerOffset) == 1368);
static_assert(offsetof(stCrashInfo, szAccount) == 1372 && offsetof(stCrashInfo, anStringOffsets) == 1492);
static_assert(offsetof(stCrashInfo, anStringOffsets[CRASH_STRING_PRODUCT_NAME]) == 1496);
static_assert(offsetof(stCrashInfo, anStringOffsets[CRASH_STRING_UPDATER_PATH]) == 1500);
static_assert(offsetof(stCrashInfo, anStringOffsets[CRASH_STRING_PROGRAM_NAME]) == 1504);
static_assert(offsetof(stCrashInfo, anStringOffsets[CRASH_STRING_PROGRAM_PATH]) == 1508);
static_assert(offsetof(stCrashInfo, nMajorVersion) == 1512 && offsetof(stCrashInfo, nMinorVersion) == 1514);
static_assert(offsetof(stCrashInfo, nBuild) == 1516 && offsetof(stCrashInfo, abReporterOptions) == 1520);
static_assert(offsetof(stCrashInfo, abReporterOptions[1]) == 1521 &&
              offsetof(stCrashInfo, reservedAfterOptions) == 1522);
static_assert(offsetof(stCrashInfo, nReporterState) == 1524 && sizeof(stCrashInfo) == 1528);
