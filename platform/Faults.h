#pragma once

// The process's top-level exception filter. Linux has none: there, these calls do nothing.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace platform {

#ifdef _WIN32
inline constexpr bool HAS_FAULT_FILTER = true;
#else
inline constexpr bool HAS_FAULT_FILTER = false;
#endif

/// A crash. The addresses are those of a 32-bit process.
struct stFault {
    std::span<const std::byte> exceptionRecord;
    std::span<const std::byte> processorContext;
    uint32_t nExceptionPointers;
    uint32_t nThreadBlock;
    uint32_t nOldStackBase;  ///< of the stack that overflowed; 0 for any other fault
    uint32_t nOldStackLimit; ///< likewise
};

/// Runs once, on the first thread that crashes, and must end the process; a second crashing thread waits for that.
/// After a stack overflow it runs on a fresh stack of only 64 KB.
using FaultReporter = void (*)(const stFault& fault) noexcept;

/// Takes the top-level filter and keeps the rest of the process from replacing it, until this library unloads.
void InstallFaultFilter(FaultReporter pfnReport);
/// Takes the filter back if someone has lifted the lock on it. Otherwise it only compares five bytes.
void RearmFaultFilter();

uint32_t ProcessBlockAddress();

struct stCodePlace {
    std::u16string libraryPath;
    uint32_t nOffset = 0;
};

/// Where another process finds this code once it has loaded the library. Empty for code of the main program.
stCodePlace LocateCode(const void* pCode);

/// Nothing happens when there is no semaphore of that name.
void ReleaseNamedSemaphore(const char* pszName);

/// Starts the reporter, found on the program search path, and waits until it signals or exits. The format makes its
/// command line from an event handle, a handle of this process, the block's address and the process id.
void RunFaultReporter(const char* pszProgram, const char* pszCommandFormat, const void* pBlock);

} // namespace platform
