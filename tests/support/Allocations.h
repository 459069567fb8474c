#pragma once

#include <cstddef>

/// How often this thread has called operator new. Lua's own heap is not counted.
size_t AllocationCount();

template <class TWork>
size_t AllocationsDuring(TWork&& work)
{
    const size_t nBefore = AllocationCount();
    work();
    return AllocationCount() - nBefore;
}
