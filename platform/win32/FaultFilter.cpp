#include "platform/Faults.h"

#include <array>
#include <atomic>
#include <cstring>
#include <optional>
#include <utility>

#include <windows.h>

namespace platform {
namespace {

constexpr size_t FRESH_STACK_SIZE = 0x10000;
static_assert(EXCEPTION_STACK_OVERFLOW == 0xC00000FD);

FaultReporter g_pfnReport;
CRITICAL_SECTION g_ReportLock;
std::atomic<bool> g_bHandling;

NT_TIB* ThreadBlock()
{
    NT_TIB* pBlock;
    asm("movl %%fs:0x18, %0" : "=r"(pBlock));
    return pBlock;
}

uint32_t AddressOf(const void* pData)
{
    return reinterpret_cast<uintptr_t>(pData);
}

/// Returns only to a thread that has crashed inside its own report.
LONG Report(EXCEPTION_POINTERS* pPointers, const void* pOldStackBase, const void* pOldStackLimit)
{
    EnterCriticalSection(&g_ReportLock); // never left
    if (!g_bHandling.exchange(true))
        g_pfnReport({std::as_bytes(std::span(pPointers->ExceptionRecord, 1)),
                     std::as_bytes(std::span(pPointers->ContextRecord, 1)), AddressOf(pPointers),
                     AddressOf(ThreadBlock()), AddressOf(pOldStackBase), AddressOf(pOldStackLimit)});
    return EXCEPTION_CONTINUE_SEARCH;
}

LONG WINAPI CrashFilter(EXCEPTION_POINTERS* pPointers)
{
    return Report(pPointers, nullptr, nullptr);
}

/// The top of a new stack. As much again stays reserved below it, so that running over faults instead of corrupting.
char* CommitFreshStack()
{
    auto* pRegion = static_cast<char*>(VirtualAlloc(nullptr, 2 * FRESH_STACK_SIZE, MEM_RESERVE, PAGE_NOACCESS));
    if (!pRegion || !VirtualAlloc(pRegion + FRESH_STACK_SIZE, FRESH_STACK_SIZE, MEM_COMMIT, PAGE_READWRITE))
        return nullptr;
    return pRegion + 2 * FRESH_STACK_SIZE;
}

LONG ReportOnStack(char* pTop, EXCEPTION_POINTERS* pPointers, const void* pOldBase, const void* pOldLimit)
{
    auto* pArguments = reinterpret_cast<const void**>(pTop) - 4;
    pArguments[0] = pPointers;
    pArguments[1] = pOldBase;
    pArguments[2] = pOldLimit;
    LONG nResult;
    asm volatile("xchgl %%esp, %%esi\n\t"
                 "call *%%edi\n\t"
                 "xchgl %%esp, %%esi"
                 : "=a"(nResult), "+S"(pArguments)
                 : "D"(&Report)
                 : "ecx", "edx", "memory", "cc");
    return nResult;
}

LONG WINAPI StackOverflowHandler(EXCEPTION_POINTERS* pPointers)
{
    if (pPointers->ExceptionRecord->ExceptionCode != EXCEPTION_STACK_OVERFLOW || g_bHandling)
        return EXCEPTION_CONTINUE_SEARCH;
    char* pTop = CommitFreshStack();
    if (!pTop)
        return EXCEPTION_CONTINUE_SEARCH;

    NT_TIB& thread = *ThreadBlock();
    void* pOldBase = std::exchange(thread.StackBase, pTop);
    void* pOldLimit = std::exchange(thread.StackLimit, pTop - FRESH_STACK_SIZE);
    const LONG nResult = ReportOnStack(pTop, pPointers, pOldBase, pOldLimit);
    thread.StackBase = pOldBase;
    thread.StackLimit = pOldLimit;
    return nResult;
}

/// Holds the filter, the overflow handler and the patch that locks SetUnhandledExceptionFilter; undoes all three.
class CFilterHold {
public:
    CFilterHold() : m_pfnPrevious(SetUnhandledExceptionFilter(CrashFilter))
    {
        SetErrorMode(SEM_NOGPFAULTERRORBOX);
        std::memcpy(m_Original.data(), m_pSetter, m_Original.size());
        Patch(RETURN_NULL);
        m_hHandler = AddVectoredExceptionHandler(FALSE, StackOverflowHandler);
    }

    ~CFilterHold()
    {
        RemoveVectoredExceptionHandler(m_hHandler);
        SetFilterUnlocked(m_pfnPrevious);
    }

    void Rearm()
    {
        if (std::memcmp(m_pSetter, RETURN_NULL.data(), RETURN_NULL.size()) == 0)
            return;
        SetFilterUnlocked(CrashFilter);
        Patch(RETURN_NULL);
    }

private:
    using Code = std::array<uint8_t, 5>;
    static constexpr Code RETURN_NULL = {0x33, 0xC0, 0xC2, 0x04, 0x00}; // xor eax, eax; ret 4

    void SetFilterUnlocked(LPTOP_LEVEL_EXCEPTION_FILTER pfnFilter)
    {
        Patch(m_Original);
        SetUnhandledExceptionFilter(pfnFilter);
    }

    void Patch(const Code& code)
    {
        DWORD nProtection = 0;
        if (!VirtualProtect(m_pSetter, code.size(), PAGE_EXECUTE_READWRITE, &nProtection))
            return;
        std::memcpy(m_pSetter, code.data(), code.size());
        VirtualProtect(m_pSetter, code.size(), nProtection, &nProtection);
        FlushInstructionCache(GetCurrentProcess(), m_pSetter, code.size());
    }

    void* m_pSetter =
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32"), "SetUnhandledExceptionFilter"));
    Code m_Original{};
    LPTOP_LEVEL_EXCEPTION_FILTER m_pfnPrevious;
    void* m_hHandler = nullptr;
};

std::optional<CFilterHold> g_Hold; // destroyed when the library unloads

} // namespace

void InstallFaultFilter(FaultReporter pfnReport)
{
    g_pfnReport = pfnReport;
    if (g_Hold)
        return;
    InitializeCriticalSection(&g_ReportLock);
    g_Hold.emplace();
}

void RearmFaultFilter()
{
    if (g_Hold)
        g_Hold->Rearm();
}

uint32_t ProcessBlockAddress()
{
    uint32_t nAddress;
    asm("movl %%fs:0x30, %0" : "=r"(nAddress));
    return nAddress;
}

} // namespace platform
