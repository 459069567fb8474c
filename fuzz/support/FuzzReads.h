#pragma once

// What a caller does with the answers, texts and records that a module hands back, in a way that the compiler cannot
// leave out: a sanitizer then sees one that lies in freed or foreign memory, or a text that has no end.

#include <cstddef>
#include <cstdint>

void Use(intptr_t nValue);
void ReadText(const char* pszText);
void ReadBytes(const void* pData, size_t nSize);

template <class TRecord>
void ReadRecord(const TRecord* pRecord)
{
    if (pRecord)
        ReadBytes(pRecord, sizeof(TRecord));
}
