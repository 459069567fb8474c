#include "tests/support/Allocations.h"

#include <cstdlib>
#include <new>

namespace {
thread_local size_t t_nAllocations = 0;
}

size_t AllocationCount()
{
    return t_nAllocations;
}

#ifdef _WIN32

// The run-time library's other forms of new call this one, and its delete calls free.
void* operator new(size_t nSize)
{
    ++t_nAllocations;
    if (void* pBlock = std::malloc(nSize ? nSize : 1))
        return pBlock;
    throw std::bad_alloc();
}

#else

#include <dlfcn.h>

namespace {

using TAllocate = void* (*)(size_t);

TAllocate FindReplaced(const char* szSymbol)
{
    return reinterpret_cast<TAllocate>(dlsym(RTLD_NEXT, szSymbol));
}

} // namespace

// The work is passed on to the replaced operators, so that the sanitizers still match each delete with its new.
void* operator new(size_t nSize)
{
    static const TAllocate allocate = FindReplaced("_Znwm");
    ++t_nAllocations;
    return allocate(nSize);
}

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// Only a sanitizer's new[] does not call new.
void* operator new[](size_t nSize)
{
    static const TAllocate allocate = FindReplaced("_Znam");
    ++t_nAllocations;
    return allocate(nSize);
}
#endif

#endif
