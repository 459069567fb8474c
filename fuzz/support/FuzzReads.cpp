/*
 * Reads texts and bytes from end to end and adds a result to s_nSink, whose volatile type obliges
 * the compiler to carry out the sum.
 */
#include "fuzz/support/FuzzReads.h"

#include <cstring>
#include <vector>

namespace {

volatile intptr_t s_nSink;

} // namespace

void Use(intptr_t nValue)
{
    s_nSink = s_nSink + nValue;
}

void Use(std::initializer_list<intptr_t> values)
{
    for (const intptr_t nValue : values)
        Use(nValue);
}

void ReadText(const char* pszText)
{
    if (pszText)
        Use(static_cast<intptr_t>(std::strlen(pszText)));
}

void ReadBytes(const void* pData, size_t nSize)
{
    std::vector<uint8_t> copy(nSize);
    std::memcpy(copy.data(), pData, nSize);
    Use(copy.empty() ? 0 : copy.back());
}
