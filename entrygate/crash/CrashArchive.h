#pragma once

#include <cstdint>

struct IKernel;

/// Whose log is packed. The login manager sets its kernel at start-up, and null when it ends.
void SetClientLogHost(IKernel* pHost);

/// Packs the host's log into "TempDump.dat".
void PackClientLog() noexcept;

/// For the crash reporter, which loads this library and finds the function by the offset in the crash block.
/// Packs the dump file, when a path is given, and the log of "TempDump.dat" into an archive in memory.
/// Returns 1 with a buffer that the reporter frees with `free`, or 0. The unnamed arguments are the reporter's own.
int32_t PackCrashDump(uintptr_t, uintptr_t, uintptr_t, const char16_t* pszDumpPath, uintptr_t, void** ppArchive,
                      uint32_t* pnArchiveSize, uintptr_t) noexcept;
